/*
 * Declares the layout of the beneficios screen, from the key and description through the benefit
 * code and its validity dates to the observation, as one static object shared by the forms that
 * use it.
 */
#include "UnFormBenf.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormBenf()
{
    // Captures nothing, so the copies held by the declaration stay valid after this function
    // returns.
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // The key is read-only because the model draws it from seq_beneficios.
    static const TDeclaracaoTela t{
        Tela("FormBenf", "Manutenção de Benefícios Tributários do Produto").Dimensoes(640, 420),
        Campo("DBEditCod", "ben_id", "Código").Exibicao("0000").SomenteLeitura().LarguraMaxima(80),
        Espaco(),
        Linha(),
        Campo("DBEditDes", "ben_des", "Descrição").Colunas(4).Tamanho(80).Ajuste(maiusculas),
        Linha(),
        Campo("DBEditCBenef", "ben_cbenef", "Código do benefício").Tamanho(10).Ajuste(maiusculas).LarguraMaxima(120),
        Campo("DTPDtIni", "ben_dtini", "Dt.Inicio").Exibicao("dd/mm/yyyy").LarguraMaxima(100),
        Campo("DTPDtFim", "ben_dtfim", "Dt.Fim").Exibicao("dd/mm/yyyy").LarguraMaxima(100),
        Linha(),
        Memo("MemoObs", "ben_obs", "Observação").Tamanho(254).Colunas(4).Esticada(),
    };
    return t;
}

} // namespace tavoren
