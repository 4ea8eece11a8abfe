/*
 * Declares the layout of the benef screen as one static object, with the two rate reductions in
 * separate groups for entry and exit, which the form's constructor passes to its base class.
 */
#include "UnBenef.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormBenef()
{
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Built on the first call and shared by later ones. A Grupo holds what follows it up to its
    // Fim, so the two must stay paired when fields are moved.
    static const TDeclaracaoTela t{
        Tela("FormBenef", "Manutenção de Benefícios Tributários").Dimensoes(640, 320),
        Dado("benefcod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit1", "benefdes", "Descrição").Colunas(4).Tamanho(254).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Grupo("GroupBoxEntrada", "Entrada").Colunas(2),
          Campo("DBEdit2", "benefredaliqentrada", "Redução de Aliq. ICMS na Precificação").Exibicao("#,##0.00")
              .LarguraMaxima(90),
        Fim(),
        Grupo("GroupBoxSaida", "Saida").Colunas(2),
          Campo("DBEdit3", "benefredaliqsaida", "Redução de Aliq. ICMS na Precificação").Exibicao("#,##0.00")
              .LarguraMaxima(90),
        Fim(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
