/*
 * Declares the CEST screen: number and item share the first row, both limited to digits, and the
 * description lies below with an upper case filter. The declaration is built on the first call and
 * reused afterwards.
 */
#include "UnFormCEST.h"

#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCEST()
{
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    static const TDeclaracaoTela t{
        Tela("FormCEST", "Manutenção de CEST").Dimensoes(620, 300),
        Campo("DBEditNum", "cestnum", "Número").Tamanho(15).Obrigatorio().Ajuste(SoDigitos).LarguraMaxima(140),
        Campo("DBEditItem", "cestitem", "Item").Tamanho(10).Ajuste(SoDigitos).LarguraMaxima(100),
        Espaco(),
        Linha(),
        Campo("DBEditDes", "cestdes", "Descrição").Colunas(4).Tamanho(254).Ajuste(maiusculas),
    };
    return t;
}

} // namespace tavoren
