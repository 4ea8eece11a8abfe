// The import proposal item dialog's components; the behaviour is in UnFormPropImportacaoIncluiItem.cpp.

#include "UnFormPropImportacaoIncluiItem.h"
#include "framework/search/CatalogoLookups.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavoren {

// The list is built at the first call and the same object is returned by reference from then on.
// The order is not strictly alphabetical: MT, MS, MG and PR, PB, PA run backwards, so a state has
// to be found by comparing entries, not by a binary search. It holds neither "EX" nor an empty
// entry.
const QStringList& EstadosDesembaraco()
{
    static const QStringList e{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                               "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"};
    return e;
}

// The tree keeps pointers to members of F, not to controls, so it can be built before a dialog
// exists and one copy serves later openings too.
const TDeclaracaoTela& DeclaracaoFormPropImportacaoIncluiItem()
{
    using F = TFormPropImportacaoIncluiItem;
    using namespace Lookups;
    // Position decides the nesting: what follows a Grupo or Painel belongs to it until the
    // matching Fim, so moving a line across a Fim moves the control to another box. The three CST
    // edits get their buttons from Lookup, with no description edits to fill. The CFOP has a plain
    // button bound to a field instead, as the dialog answers it in bbCFOPClick. EditUveCod and
    // EditProRef are hidden and only carry values of the chosen product.
    static const TDeclaracaoTela t{
        Tela("FormPropImportacaoIncluiItem", "Incluir Item Importado").Dimensoes(720, 380).Margens(4),
        Faixa("PanelTitulo", "INCLUIR ITEM IMPORTADO [v17.06.06.01]").Colunas(8),
        Linha(),
        Grupo("GroupBoxProduto", "").Colunas(8),
          Edit("EditProCod", "Produto").LarguraMaxima(90).Em(&F::EditProCod),
          Botao("bbPro", "Pro.").Em(&F::bbPro),
          Botao("bbseta", ">").Em(&F::bbseta),
          Edit("EditProDes", "").SomenteLeitura().Colunas(3).Em(&F::EditProDes),
          Edit("EditUveDes", "").SomenteLeitura().Em(&F::EditUveDes),
          Edit("EditUveUn", "").SomenteLeitura().LarguraMaxima(40).Em(&F::EditUveUn),
          Edit("EditUveCod").Oculto().Em(&F::EditUveCod),
          Edit("EditProRef").Oculto().Em(&F::EditProRef),
          Linha(),
          Edit("EditMult", "Mult.").LarguraMaxima(70).Em(&F::EditMult),
          Edit("EditCST", "CST ICMS").Tamanho(3).LarguraMaxima(50).Em(&F::EditCST).Lookup(CSTICMS, "bbCST", {}),
          Edit("EditCFOP", "CFOP").Tamanho(4).LarguraMaxima(60).Em(&F::EditCFOP),
          Botao("bbCFOP", "...").Em(&F::bbCFOP),
          Edit("EditCSTIPI", "CST IPI").Tamanho(3).LarguraMaxima(50).Em(&F::EditCSTIPI)
              .Lookup(CSTIPIEntrada, "bbCSTIPI", {}),
          Edit("EditCSTPisCofins", "CST Pis/Cofins").Tamanho(3).LarguraMaxima(50).Em(&F::EditCSTPisCofins)
              .Lookup(CSTPisCofinsEntrada, "bbCSTPisCofins", {}),
        Fim(),
        Linha(),
        Grupo("GroupBoxDI", "Declaração de Importação").Colunas(2),
          Edit("EditCodExport", "Cod. Export.").Em(&F::EditCodExport),
        Fim(),
        Grupo("GroupBoxDesembaraco", "Desembaraço Aduaneiro").Colunas(6),
          Combo("cbUF", "", "UF").LarguraMaxima(70).Em(&F::cbUF),
          Edit("EditLocal", "Local").Colunas(3).Em(&F::EditLocal),
          Edit("EditData", "Data").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::EditData),
        Fim(),
        Linha(),
        Painel("PanelBotoes").Colunas(8),
          Espaco(),
          Comando("bbOK", "&OK").Em(&F::bbOK),
          Comando("bbCancelar", "&Cancelar").Em(&F::bbCancelar),
        Fim(),
    };
    return t;
}

} // namespace tavoren
