// The voucher entry screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnFormLancVale.cpp; how to read this: docs/screens.md.

#include "UnFormLancVale.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"

namespace tavoren {

namespace {

// A list tab: its filters, "&Selecionar", "Imprimir", the grid and its summary. The settled list also filters on
// the collection type and on the settlement day; names end in "Ab" or "Qui".
std::vector<TItem> PaginaLista(bool Quitados)
{
    using F = TFormLancVale;
    using namespace Lookups;
    // Appends the tab's suffix to a base name, as Sufixo does for the code that looks the controls
    // up: "EditObs" becomes "EditObsQui" or "EditObsAb". Both sides must agree, or the lookup by
    // name finds no such control.
    const auto n = [Quitados](const char* base) {
        // Static so that the bytes outlive the lambda call; a pointer into a local QByteArray
        // would dangle as soon as it returned. When the list grows, it moves the QByteArray
        // handles but not the text they own, so pointers handed out earlier stay valid. Names are
        // only added, and the list stays small because the screen declaration is built once.
        static QList<QByteArray> nomes; // read while the item is made: the builder copies them
        nomes.append(QByteArray(base) + (Quitados ? "Qui" : "Ab"));
        return nomes.last().constData();
    };
    // The items of CBData and CBOrd are tied by position to kDatas and kOrdens in SelecionarLista:
    // "Valor", index 2 of CBOrd, sorts by d.docv. Adding or moving an item here needs the same
    // change there. The Fim near the end closes the filter group only; the page remains open for
    // the grid and the summary.
    std::vector<TItem> itens{
        Pagina(Quitados ? "TabQuitados" : "TabAbertos", Quitados ? "Vales Quitados" : "Vales Abertos"),
        Grupo(n("GroupBoxFiltro"), "Filtro"),
          Edit(n("EditObs"), "Obs").Tamanho(250).Colunas(3),
          Edit(n("EditValor"), "Valor").LarguraMaxima(100),
          Linha(),
          Edit(n("EditParCod"), "Parceiro").LarguraMaxima(80)
              .Lookup(ParceiroRazaoFantasia, n("bbPar"), {{n("EditParDes"), 2}, {n("EditParDesFan"), 2}}),
          Linha(),
          Combo(n("CBData"), "", "Data")
              .Itens(Quitados ? QStringList{QStringLiteral("D.Lanc"), QStringLiteral("D.Venc"), QStringLiteral("D.Baixa")}
                              : QStringList{QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")}),
          SeletorData(n("DTP1")), Rotulo(n("LabelA"), "a"), SeletorData(n("DTP2")),
          Check(n("CBQData"), "", "Qualquer Data"),
          Linha(),
          Combo(n("CBOrd"), "", "Ordenar por")
              .Itens({QStringLiteral("Dt.Venc"), QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                      QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque")}),
          Check(n("CBCresc"), "", "Crescente"),
          Espaco(),
          Comando(Quitados ? "bbSelQui" : "bbSelAb", "&Selecionar")
              .AoClicar(Quitados ? &F::bbSelQuiClick : &F::bbSelAbClick),
          Comando(Quitados ? "bbImprTitCob" : "BitBtn1", "Imprimir")
              .AoClicar(Quitados ? &F::bbImprTitCobClick : &F::BitBtn1Click),
        Fim(),
        Linha(),
    };
    // Position 5 is the party edit: page 0, group 1, notes 2, value 3, line break 4. The
    // collection type therefore goes in just before the party, on the same row. An item added or
    // removed above that point changes this number.
    if (Quitados)
        itens.insert(itens.begin() + 5, Edit("EditTCCodQui", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(60)
                                            .Lookup(TipoCobrancaBaixa, "bbTCQui", {{"EditTCDesQui", 2}}));
    // Each column names a field of the select in SelecionarLista, so a field removed there must go
    // from here too. The position of docv matters as well: prepararListas formats column 3 of this
    // grid and column 1 of the open one as money.
    if (Quitados)
        itens.push_back(tavoren::Grade("DBGridDocqui", "qui",
                                       {{"docdvenc", "Dt.Venc", 80}, {"docdpag", "Dt. Pag.", 80}, {"atraso", "Atraso", 50},
                                        {"docv", "Valor", 80}, {"pardes", "Devedor", 220}, {"parfone", "Fone", 100},
                                        {"tctdoc", "COB", 40}, {"docsta", "Status", 40}, {"docobs", "Obs", 220},
                                        {"docdlan", "Dt. Lanc", 80}})
                            .SomenteLeitura().Esticada());
    else
        itens.push_back(tavoren::Grade("DBGridDocAb", "ab",
                                       {{"docdvenc", "Dt.Venc", 80}, {"docv", "Valor", 80}, {"pardes", "Devedor", 220},
                                        {"parfone", "Fone", 100}, {"tctdoc", "COB", 40}, {"docsta", "Status", 40},
                                        {"docobs", "Obs", 220}, {"docdlan", "Dt.Lanc", 80}})
                            .SomenteLeitura().Esticada());
    itens.push_back(Linha());
    // SelecionarLista replaces this text after each selection. The starting caption has the same
    // form as the result of an empty selection.
    itens.push_back(Rotulo(Quitados ? "PanelSumarioQui" : "PanelSumarioAb", "Qt.Títulos: 00              Total: 0,00"));
    // Closes the page opened by the first item, so each list tab is complete in itself and can be
    // joined to the others in any number.
    itens.push_back(Fim());
    return itens;
}

} // namespace

// Builds the declaration on the first call and returns the same object afterwards, so the
// reference stays valid while the program runs. Juntar joins four pieces: the tool bar with the
// entry page, the two list pages, and a last Fim that closes the tab control left open by the
// first piece. The entry page must come first, since AbrirValeTitulo returns to page 0, and the
// items of RGGrupo must keep the order of the numbers used by Grupo(). Edits made with Campo name
// a field of cpr; those made with Edit name none.
const TDeclaracaoTela& DeclaracaoFormLancVale()
{
    using F = TFormLancVale;
    using namespace Lookups;
    // Tags: "edicao" the searches usable while inserting or editing; "insercao" the group and the desk, usable while
    // inserting only; "parcela" the installment's due date and collection type.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormLancVale", "Lançamento de Vales").Dimensoes(860, 520).Margens(4).Fonte("cpr"),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(64).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("ToolButton3", "&Buscar").LarguraMinima(64).AoClicar(&F::ToolButton3Click).Em(&F::ToolButton3),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "LANÇAMENTO DE VALES"),
        Rotulo("PanelCodigo", " Código => ").LarguraMinima(140),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabLancamento", "Lançamento"),
          Opcoes("RGGrupo", "", "Grupo")
              .Itens({QStringLiteral("Funcionário"), QStringLiteral("R.C.A."), QStringLiteral("Motorista")})
              .Colunas(2).Marca("insercao").Em(&F::RGGrupo).AoMudar(&F::RGGrupoClick),
          Espaco(),
          Linha(),
          Campo("DBEditParCod", "cprparcod", "Funcionário").LarguraMaxima(90).Em(&F::DBEditParCod)
              .Lookup(ParceiroVale, "bbPar", {{"EditParDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditContaCod", "cpr_conta_id", "Conta").LarguraMaxima(90)
              .Lookup(ContaVale, "bbConta", {{"EditContaDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditCCCod", "cpr_cc_id", "Centro de Custo").LarguraMaxima(90).Em(&F::DBEditCCCod)
              .Lookup(CentroCustoNivelMaximo, "bbCC", {{"EditCCDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEdit8", "cprvt", "Valor Total").LarguraMaxima(120),
          Espaco(),
          Linha(),
          Campo("DBEdit11", "cprobs", "Observação").Tamanho(250).Colunas(5),
          Linha(),
          Grupo("GroupBoxParcela", "Parcela").Colunas(6),
            Edit("EditTCCod", "Cob").Tamanho(3).LarguraMaxima(60).Marca("parcela").Em(&F::EditTCCod)
                .Lookup(TipoCobrancaVale, "bbTC", {{"EditTCDes", 2}}).MarcaBotoes("edicao"),
            Edit("MEditVenc", "Dt.Vencimento").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Marca("parcela")
                .Em(&F::MEditVenc),
            Linha(),
            Edit("EditCX", "Caixa").Tamanho(3).LarguraMaxima(60).Marca("insercao").Em(&F::EditCX)
                .Lookup(Caixa, "bbCx", {{"EditCxDes", 2}}).MarcaBotoes("insercao"),
            Edit("MEConciliacao", "Dt.Conciliação").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::MEConciliacao),
          Fim(),
          Esticar(),
        Fim()},
        PaginaLista(false),
        PaginaLista(true),
        {Fim()},
    });
    return t;
}

} // namespace tavoren
