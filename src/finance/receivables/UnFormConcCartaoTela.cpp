// The card reconciliation: every component, its caption and place. The behaviour is in UnFormConcCartao.cpp; how
// to read this: docs/screens.md.

#include "UnFormConcCartao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

using F = TFormConcCartao;

// One list serves both cbOrdem and cbOrdemConc, so a position means the same order on either page:
// index 0 is the due date and index 2 the invoice on both. Moving or inserting an entry shifts the
// meaning of every later index for both combos at once.
const QStringList& Ordens()
{
    // Built on the first call and kept until the program ends, which is why a reference can be
    // returned.
    static const QStringList o{QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"),
                               QStringLiteral("Nota Fiscal"), QStringLiteral("Nº Documento"),
                               QStringLiteral("Cliente")};
    return o;
}

// Builds the columns of both grids: `false` for the documents still to reconcile (DBGrid1), `true`
// for those already reconciled (DBGrid2). The open list gets 18 columns and the reconciled one 17,
// since only the first can be marked. The two also differ in the field behind "Vl.Líquido" (vlliq
// against vlpag) and in the spelling of one caption.
std::vector<TColunaGrade> Colunas(bool conciliados)
{
    std::vector<TColunaGrade> c;
    // Pushed before the shared columns so that the mark is column 0 of the open list. In the
    // reconciled list column 0 is the company, so code that goes by column position cannot treat
    // the two grids alike.
    if (!conciliados)
        c.push_back({"check", " ", 22});
    // The first text of each entry is the field name and must match the grid's dataset; the second
    // is only the caption. Money columns carry ColunaDinheiro, while the operator's rate, a
    // percentage, does not.
    c.insert(c.end(), {{"docempparcod", "Filial", 45}, {"docdemi", "Dt.Emissão", 80},
                       {"doc_notafiscal", "Nota Fiscal", 85}, {"docdvenc", "Dt.Vencimento", 85},
                       {"docv", "Valor", 85, ColunaDinheiro}, {"doctaxacartao", "%Taxa.Oper", 80},
                       {"vltaxa", "Vl.Taxa.Oper", 90, ColunaDinheiro},
                       {conciliados ? "vlpag" : "vlliq", "Vl.Líquido", 90, ColunaDinheiro},
                       {"docdpag", "Dt.Pagamento", 85}, {"docdbai", conciliados ? "Dt.Baixa" : "Dt. Baixa", 85},
                       {"doctccod", "Cód.Cob", 60}, {"tcdes", "Cobrança", 120}, {"docnum", "Nº.Documento", 95},
                       {"docbancod", "Cód.Banco", 65}, {"docdevparcod", "Cód.Cli", 60}, {"pardes", "Cliente", 220},
                       {"doccod", "Cód.Doc", 65}});
    return c;
}

} // namespace

// The screen is a flat list whose nesting comes from order alone: Abas, Pagina and Grupo each open
// a container that a later Fim() closes. The last three Fim() close, in turn, the second filter
// group... the reconciled page and the tab control, with the grid standing between the first and
// the second of them. A Fim() added or dropped moves everything after it into another container.
const TDeclaracaoTela& DeclaracaoFormConcCartao()
{
    using namespace Lookups;
    // The declaration is shared by every instance of the form, so it holds no widget: Em() and
    // AoClicar() take pointers to members, and the status bar comes from a lambda that makes a new
    // one at each call. Both pages live in one form, hence the distinct names on the second
    // (LabelA2, bbDevConc). The grids read the sources "doc" and "docconc". ComboData and
    // ComboData2 agree on indexes 0 and 1, but index 2, the reconciliation date, exists only on
    // the second page.
    static const TDeclaracaoTela t{
        Tela("FormConcCartao", "Conciliação de Documentos").Dimensoes(1240, 720).Margens(4),
        Faixa("PanelTitulo", "CONCILIAÇÃO DE DOCUMENTOS [v24.05.21.01]"), Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
        Pagina("TabConciliar", "Documentos a Conciliar"),
          Grupo("GroupBoxFiltro", "Filtro"),
            Combo("ComboData", "", "Data").Itens({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento")})
                .Em(&F::ComboData),
            SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
            Edit("EditDoc", "Documento").LarguraMinima(100).LarguraMaxima(110).Em(&F::EditDoc),
            Edit("EditNF", "N.Fiscal").LarguraMinima(90).LarguraMaxima(100).Em(&F::EditNF),
            Espaco(),
            Linha(),
            Edit("EditDev", "Cliente").LarguraMaxima(80).Em(&F::EditDev)
                .Lookup(ParceiroDocumento, "bbDev", {{"EditDevDes", 3}}),
            Edit("EditGrupo", "Grupo de Cliente").LarguraMaxima(80).Em(&F::EditGrupo)
                .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 3}}),
            Espaco(),
            Linha(),
            Edit("EditTCCod", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTCCod)
                .Lookup(TipoCobrancaBaixa, "bbTC", {{"EditTCDes", 3}}),
            Combo("cbOrdem", "", "Ordenação").Itens(Ordens()).Em(&F::cbOrdem),
            Espaco(),
            Linha(),
            Opcoes("rgTipo", "", "Tipo").Itens({QStringLiteral("Cartão"), QStringLiteral("Factory")})
                .ColunasItens(2).Colunas(4).Em(&F::rgTipo),
            Comando("btnSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
            Espaco(),
            Linha(),
            Rotulo("LabelF5", "(F5) para aplicar automaticamente a data de pagamento para todos os títulos "
                              "selecionados.").Colunas(8),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("DBGrid1", "doc", Colunas(false)).Esticada().Em(&F::DBGrid1),
          Linha(),
          Grupo("GroupBoxConciliacao", "Dados de Conciliação"),
            Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
                .Lookup(CaixaBanco, "bbCx", {{"EditCxDes", 3}}),
            Comando("btnConciliar", "Conciliar").Em(&F::btnConciliar).AoClicar(&F::btnConciliarClick),
            Comando("btnImprimir", "&Imprimir").AoClicar(&F::Imprimir),
            Espaco(),
          Fim(), Linha(),
          Controle("StatusLanc", [] { return new TBarraStatus(nullptr, {160, 260, 260}); }).Em(&F::StatusLanc),
        Fim(),
        Pagina("TabConciliados", "Documentos Conciliados"),
          Grupo("GroupBoxFiltroConc", "Filtro"),
            Combo("ComboData2", "", "Data")
                .Itens({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento"),
                        QStringLiteral("Dt.Conciliação")})
                .Em(&F::ComboData2),
            SeletorData("DTConc1").Em(&F::DTConc1), Rotulo("LabelA2", "a"), SeletorData("DTConc2").Em(&F::DTConc2),
            Check("CheckQData2", "", "Qualquer Data").Em(&F::CheckQData2),
            Edit("EditDocConc", "Documento").LarguraMinima(100).LarguraMaxima(110).Em(&F::EditDocConc),
            Edit("EditNFConc", "N.Fiscal").LarguraMinima(90).LarguraMaxima(100).Em(&F::EditNFConc),
            Espaco(),
            Linha(),
            Edit("EditDevConc", "Cliente").LarguraMaxima(80).Em(&F::EditDevConc)
                .Lookup(ParceiroDocumento, "bbDevConc", {{"EditDevConcDes", 3}}),
            Edit("EditGrupoConc", "Grupo de Cliente").LarguraMaxima(80).Em(&F::EditGrupoConc)
                .Lookup(GrupoCliente, "bbGrupoConc", {{"EditGrupoConcDes", 3}}),
            Espaco(),
            Linha(),
            Edit("EditTCConc", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTCConc)
                .Lookup(TipoCobrancaBaixa, "bbTCConc", {{"EditTCConcDes", 3}}),
            Edit("EditCxBaixa", "Caixa da Baixa").LarguraMaxima(80).Em(&F::EditCxBaixa)
                .Lookup(Caixa, "bbCxBaixa", {{"EditCxBaixaDes", 3}}),
            Espaco(),
            Linha(),
            Edit("EditFuncB", "Funcionário da Baixa").LarguraMaxima(80).Em(&F::EditFuncB)
                .Lookup(Funcionario, "bbFuncB", {{"EditFuncBDes", 3}}),
            Combo("cbOrdemConc", "", "Ordenação").Itens(Ordens()).Em(&F::cbOrdemConc),
            Comando("btnSelecionarConc", "&Selecionar").AoClicar(&F::SelecionarConciliados),
            Comando("btnImprimirConc", "&Imprimir").AoClicar(&F::ImprimirConciliados),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("DBGrid2", "docconc", Colunas(true)).Esticada().Em(&F::DBGrid2),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
