// The quantity discount policy screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnFormDescQtde.cpp; how to read this: docs/screens.md.

#include "UnFormDescQtde.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Components appear in reading order: Linha ends a row, and each Grupo runs to its own Fim, so
// moving a line across a Fim puts the component in another box. Em takes a pointer to a member of
// TFormDescQtde, not a widget, so one declaration serves any number of open screens. A member
// renamed in the header stops this from compiling, whereas a field, source or component name in
// quotes is plain text and compiles even when misspelt. Opcoes pairs captions with stored values
// by position: "Ativo" goes with "A" and "Inativo" with "I", so both lists must keep the same
// order and length.
const TDeclaracaoTela& DeclaracaoFormDescQtde()
{
    using F = TFormDescQtde;
    using namespace Lookups;
    // Tags: "pesquisa" the search buttons (enabled while inserting or altering), "numerico" digits and comma only.
    static const TDeclaracaoTela t{
        Tela("FormDescQtde", "Política de Desconto por Quantidade").Dimensoes(860, 640).Margens(6).Fonte("descqtde"),
        Faixa("PanelTitulo", "POLÍTICA DE DESCONTO POR QUANTIDADE [v23.09.28.01]").Colunas(8), Linha(),
        Grupo("GroupBox1", "").Colunas(8),
          Rotulo("PanelCodigo", "").Colunas(8).Em(&F::PanelCodigo), Linha(),
          Campo("DBEdit1", "dqdescricao", "Descrição").Colunas(7).Marca("maiusculas").Em(&F::DBEdit1), Linha(),
          Campo("DBEditProcod", "dqprocod", "Produto").TituloCampo("Produto").LarguraMaxima(90).Em(&F::DBEditProcod)
              .Marca("numerico").AoSair(&F::DBEditProcodExit),
          Botao("bbPro", "...").AoClicar(&F::bbProClick).Marca("pesquisa"),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
          Descricao("EditUveDes").Colunas(2).Em(&F::EditUveDes),
          Campo("DBEditEmb", "dquvecod", "").Oculto().Em(&F::DBEditEmb), Linha(),
          Grupo("GroupBoxVigencia", "Vigência").Colunas(3),
            SeletorData("DTPini").Em(&F::DTPini), Rotulo("LabelA", "a"),
            SeletorData("DTPfim").Em(&F::DTPfim),
          Fim(),
          Opcoes("DBRadioGroupStatus", "dqsta", "Status").Colunas(2).Itens({"Ativo", "Inativo"}, {"A", "I"}),
          Opcoes("DBRadioGroupTipo", "dqtipo", "Tipo").Colunas(2).Itens({"Automático"}, {"A"}), Linha(),
          Check("DBCheckBoxFV", "dqfv", "Disponível para Força de Vendas (Palm)").Colunas(4), Linha(),
          Campo("DBEditEmpCod", "dqempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90)
              .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
          Campo("DBEditPPCod", "dqplpgcod", "Plano de Pag.").LarguraMaxima(90)
              .Lookup(PlanoPagamento, "bbPP", {{"EditPPDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
          Campo("DBEdit2", "dqatepzmedio", "Prazo Médio").LarguraMaxima(90).Marca("numerico"), Linha(),
          Campo("DBEditLocCod", "dqloccod", "Localidade").LarguraMaxima(90)
              .Lookup(Localidade, "bbLoc", {{"EditLocDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
          Campo("DBEditPracCod", "dqpraccod", "Praça").LarguraMaxima(90).Oculto()
              .Lookup(Praca, "bbPrac", {{"EditPracDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
          Campo("DBEditLPCod", "dqlpcod", "Livro de Preços").LarguraMaxima(90)
              .Lookup(LivroPreco, "bbLP", {{"EditLPDes", 4}}).MarcaBotoes("pesquisa"),
        Fim(), Linha(),
        Grupo("GroupBoxCondicoes", "Condições").Colunas(8),
          Grupo("PanelItens", "Intervalo").Colunas(8),
            Edit("EditQtDE", "De (>=)").LarguraMaxima(80).Marca("numerico").Em(&F::EditQtDE),
            Edit("EditQtAte", "até (<=)").LarguraMaxima(80).Marca("numerico").Em(&F::EditQtAte)
                .AoSair(&F::EditQtAteExit),
            Edit("EditTaxa", "% Desconto").LarguraMaxima(80).Marca("numerico").Em(&F::EditTaxa),
            Edit("EditVl", "R$ Valor").LarguraMaxima(90).Marca("numerico").Em(&F::EditVl),
            Espaco(),
          Fim(), Linha(),
          Grade("DBGridItens", "descqtdei", {{"dqiqtde", "QT De (>=)", 100}, {"dqiqtate", "Qt Até (<=) ", 100},
                                             {"dqitaxa", "% Desconto", 100}, {"dqivl", "R$ Valor", 100}})
              .Colunas(8).SomenteLeitura(),
        Fim(),
        Esticar(),
    };
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the reference, and later calls return the same object. Nothing that depends on a record, a
    // user or a screen's state can go in it. The four edits of the "Intervalo" panel name no
    // field, and the grid of "descqtdei" is read-only, so a band typed there reaches the list only
    // through the form's code, not through data binding.
    return t;
}

} // namespace tavoren
