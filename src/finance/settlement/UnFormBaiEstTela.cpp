// The settlement reversal screens: every component, its caption and place. The behaviour is in UnFormBaiEst.cpp;
// how to read this: docs/screens.md.

#include "UnFormBaiEst.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using F = TFormEstornoBaixa;

// Builds the button row shared by the three screens, so a change here shows on payables,
// receivables and the general screen alike. The handlers are members of the base form, which lets
// one list serve all of them.
std::vector<TItem> Barra()
{
    // Only "tbGravar" is bound to a member with Em; the other buttons can be reached just by their
    // component name. Fim closes the panel opened at the top, so the two must stay paired.
    return {
        Painel("PanelBarra"),
          Botao("tbGravar", "&Estornar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::Selecionar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
    };
}

// The filter panel; `extras`: "N.Número" and "Obs.".
std::vector<TItem> Filtro(bool extras)
{
    // The period combo's positions run from 0 ("Dt. Lançamento") to 3 ("Dt. Baixa"). Code that
    // reads the index rather than the text depends on this order, so a new entry belongs at the
    // end.
    std::vector<TItem> itens{
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("cbTipoData", "", "Período")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento"), QStringLiteral("Dt. Pagamento"),
                      QStringLiteral("Dt. Baixa")})
              .Em(&F::cbTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Cobrança").Tamanho(3).LarguraMaxima(80).Em(&F::EditTCCod)
              .Lookup(Lookups::TipoCobranca, "sbTC", {{"EditTCDes", 3}}),
          Edit("EditDev", "Devedor").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(Lookups::Parceiro, "sbDev", {{"EditDevDes", 3}}),
          Linha(),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(120).Em(&F::EditDoc),
          Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
    };
    // With `extras` false, Editnn and EditObs are not declared here and keep the null default of
    // the header. Shared code has to test them before reading their text.
    if (extras) {
        itens.push_back(Edit("Editnn", "N.Número").LarguraMaxima(120).Em(&F::Editnn));
        itens.push_back(Edit("EditObs", "Obs.").Colunas(2).Em(&F::EditObs));
    }
    // The spacer and the Fim that closes the group come after the optional fields, so that
    // "N.Número" and "Obs." land inside the group box and on its last row.
    itens.push_back(Espaco());
    itens.push_back(Fim());
    itens.push_back(Linha());
    return itens;
}

// The list's columns; the general screen edits "Dt. Estorno", the others show the holding desk.
std::vector<TItem> Lista(bool geral)
{
    // This variant has "dtconciliacao" and leaves out "docdonocxcod" and "cxdes". Each entry
    // starts with the field name that the dataset behind "doc" has to supply, followed by the
    // column title.
    if (geral)
        return {tavoren::Grade("DBGridDoc", "doc",
                               {{"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Lanc", 80},
                                {"docdvenc", "Dt.Venc", 80}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
                                {"doc_notafiscal", "N.Fiscal", 90}, {"docnum", "Doc/Cheque", 90},
                                {"docv", "Valor", 80}, {"docdescb", "Desc.B", 70}, {"docjurosb", "Juros.B", 70},
                                {"valor_pag", "Valor Pag", 80}, {"docdpag", "Dt.Pag", 80},
                                {"dtconciliacao", "Dt. Estorno", 85}, {"dias_atraso", "Atraso", 50},
                                {"banco", "Banco", 120}, {"docag", "Agência", 60}, {"doccc", "Conta", 70},
                                {"conta", "Conta Ger.", 140}, {"cobranca", "Cobrança", 120}, {"docsta", "Sta", 30},
                                {"docdbai", "Dt.Baixa", 120}, {"docnn", "N.Número", 90}, {"docobs", "Obs.", 200},
                                {"doccod", "Cod.Doc", 70}})
                    .Esticada(),
                Linha()};
    // Same order as the general list up to "docdpag", then no editable reversal date. A column
    // wanted on all three screens must be added to both lists.
    return {tavoren::Grade("DBGridDoc", "doc",
                           {{"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Lanc", 80},
                            {"docdvenc", "Dt.Venc", 80}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
                            {"doc_notafiscal", "N.Fiscal", 90}, {"docnum", "Doc/Cheque", 90}, {"docv", "Valor", 80},
                            {"docdescb", "Desc.B", 70}, {"docjurosb", "Juros.B", 70},
                            {"valor_pag", "Valor Pag", 80}, {"docdpag", "Dt.Pag", 80},
                            {"dias_atraso", "Atraso", 50}, {"docdonocxcod", "ID.Caixa", 60},
                            {"cxdes", "Caixa", 120}, {"banco", "Banco", 120}, {"docag", "Agência", 60},
                            {"doccc", "Conta", 70}, {"conta", "Conta Ger.", 140}, {"cobranca", "Cobrança", 120},
                            {"docsta", "Sta", 30}, {"docdbai", "Dt.Baixa", 120}, {"docnn", "N.Número", 90},
                            {"docobs", "Obs.", 200}, {"doccod", "Cod.Doc", 70}})
                .Esticada(),
            Linha()};
}

} // namespace

// Payables: the filter with both extra fields and the list with the holding desk.
const TDeclaracaoTela& DeclaracaoFormBaiEstCP()
{
    // The static local is built on the first call and then shared, so the returned reference stays
    // valid for later forms. Juntar receives the blocks in screen order: title, buttons, filter,
    // list.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormBaiEstCP", "Estorno de baixas a pagar").Dimensoes(1000, 640).Margens(4).Fonte("doc"),
          Faixa("PanelTitulo", "ESTORNO DE BAIXAS A PAGAR"), Linha()},
         Barra(), Filtro(true), Lista(false)});
    return t;
}

// Receivables differ from payables in more than the captions: Filtro(false) leaves out "N.Número"
// and "Obs.".
const TDeclaracaoTela& DeclaracaoFormBaiEstCR()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormBaiEstCR", "Estorno de baixas a receber").Dimensoes(1000, 640).Margens(4).Fonte("doc"),
          Faixa("PanelTitulo", "ESTORNO DE BAIXAS A RECEBER"), Linha()},
         Barra(), Filtro(false), Lista(false)});
    return t;
}

// The general screen has a caption without a direction, because the direction reaches it at run
// time. It is the one that asks for the list with "Dt. Estorno".
const TDeclaracaoTela& DeclaracaoFormBaiEst()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormBaiEst", "Estorno de baixas").Dimensoes(1000, 640).Margens(4).Fonte("doc"),
          Faixa("PanelTitulo", "ESTORNO DE BAIXAS"), Linha()},
         Barra(), Filtro(true), Lista(true)});
    return t;
}

} // namespace tavoren
