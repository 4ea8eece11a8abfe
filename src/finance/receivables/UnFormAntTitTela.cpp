// The anticipation of receivable titles: every component, its caption and place. The behaviour is in
// UnFormAntTit.cpp; how to read this: docs/screens.md.

#include "UnFormAntTit.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <string>

namespace tavoren {

namespace {

using F = TFormAntTit;

// The names of one tab's controls: the first tab's as they stand, the second's with "Ant" after them. Kept for the
// program's life, as the declaration's lines point at them.
const char* Nome(const char* base, bool antecipados)
{
    // Each string sits in its own heap allocation, so the pointer handed out stays valid when the
    // vector grows. In a vector of plain strings, a reallocation would move short texts and leave
    // earlier declaration lines pointing at freed memory.
    static std::vector<std::unique_ptr<std::string>> nomes;
    if (!antecipados)
        return base;
    // CBData becomes CBDataAnt. Every call for the second tab adds an entry, even for a base name
    // already asked for, so two results for one name have equal text but different addresses:
    // compare the text, not the pointers.
    nomes.push_back(std::make_unique<std::string>(std::string(base) + "Ant"));
    return nomes.back()->c_str();
}

// The columns of a kind's grid: every kind the same, the cheque's bank account and the card's operation fee and
// collection code added where they stand.
std::vector<TColunaGrade> Colunas(TTipoTituloAntecipacao tipo, bool antecipados)
{
    // The order of the inserts below is the order on screen. A cheque's grid on the first tab ends
    // with 21 columns: the mark, ten common ones, the net value, three for collection, number and
    // bank, two for the account and four for customer, code and note. A card's grid on the second
    // tab has 23.
    const bool cheque = tipo == TTipoTituloAntecipacao::Cheque, cartao = tipo == TTipoTituloAntecipacao::Cartao;
    std::vector<TColunaGrade> c;
    if (!antecipados)
        c.push_back({"check", " ", 22});
    // The day count is the one common column whose field depends on the tab: numdias for titles
    // still to anticipate, numdiasantecip for those already anticipated.
    c.insert(c.end(), {{"docempparcod", "Filial", 45}, {"docdlan", "Dt.Emissão", 80},
                       {"doc_notafiscal", "Nota Fiscal", 80}, {"docparc", "Parc.", 40},
                       {"docdvenc", "Dt.Vencimento", 85}, {"docantecipdt", "Dt.Antecipação", 95},
                       {antecipados ? "numdiasantecip" : "numdias", "Nº.Dias", 55},
                       {"docv", "Valor", 85, ColunaDinheiro},
                       {"doctaxaantecip", "%Taxa.Antecip", 90}, {"vltaxa", "Vl.Taxa.Antecip", 95, ColunaDinheiro}});
    // The card's operation fee goes in before vlliq, so that both fees stand to the left of the
    // net value.
    if (cartao)
        c.insert(c.end(), {{"doctaxacartao", "%Taxa.Oper", 80}, {"vltaxacartao", "Vl.Taxa.Oper", 90, ColunaDinheiro}});
    c.push_back({"vlliq", "Vl.Líquido", 90, ColunaDinheiro});
    if (cartao)
        c.push_back({"doctccod", "Cód.Cob", 60});
    c.insert(c.end(), {{"tcdes", "Cobrança", 120}, {"docnum", cheque ? "Nº.Cheque" : "Nº.Documento", 95},
                       {"docbancod", "Banco", 50}});
    if (cheque)
        c.insert(c.end(), {{"docag", "Agência", 60}, {"doccc", "C.Corrente", 80}});
    c.insert(c.end(), {{"docdevparcod", "Cód.Cli", 60}, {"pardes", "Cliente", 220}, {"doccod", "Cód.Doc", 65},
                       {"docobs", "Observação", 220}});
    if (antecipados)
        c.insert(c.end(), {{"docdonocxcod", "Caixa", 50}, {"docantecipusuparcod", "Usuário", 60}});
    return c;
}

// The grids of a tab, one page per kind, each with its status line.
std::vector<TItem> Grades(bool antecipados)
{
    // The loop index picks the entry in these four arrays and is also cast to
    // TTipoTituloAntecipacao for the columns, so their order must follow that type's values. A
    // further kind needs an entry in each array, a higher loop bound and larger Grades and Status
    // arrays in TFiltroAntTit.
    const char* const paginas[] = {"TabCheque", "TabBoleto", "TabCartao"};
    const char* const legendas[] = {"Cheque", "Boleto", "Cartão"};
    const char* const grades[] = {"DBGridCheque", "DBGridBoleto", "DBGridCartao"};
    const char* const status[] = {"StatusBarCheque", "StatusBarBoleto", "StatusBarCartao"};
    // The three grids of a tab name the same source, so they share one dataset and differ in their
    // columns only.
    const char* fonte = antecipados ? "antd" : "ant";
    std::vector<TItem> itens{Abas(Nome("PageControlTipo", antecipados)).Esticada()};
    for (int i = 0; i < 3; ++i) {
        itens.push_back(Pagina(Nome(paginas[i], antecipados), legendas[i]));
        itens.push_back(tavoren::Grade(Nome(grades[i], antecipados), fonte,
                                       Colunas(TTipoTituloAntecipacao(i), antecipados))
                            .Esticada());
        itens.push_back(Linha());
        itens.push_back(Rotulo(Nome(status[i], antecipados), ""));
        itens.push_back(Fim());
    }
    // Closes the tab set opened at the top of this function; each page was already closed by its
    // own Fim in the loop.
    itens.push_back(Fim());
    itens.push_back(Linha());
    return itens;
}

// A tab's filter; the first tab's with the rate, date and calculation of the anticipation.
std::vector<TItem> Filtro(bool antecipados)
{
    using namespace Lookups;
    // Controls present on both tabs take their name through n, or the two tabs would declare the
    // same name twice. Controls that exist on the first tab only keep a plain name.
    const auto n = [antecipados](const char* base) { return Nome(base, antecipados); };
    QStringList datas{QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")};
    // Added last, so the first two dates keep positions 0 and 1 on both tabs.
    if (antecipados)
        datas << QStringLiteral("Dt. Antecipação");
    std::vector<TItem> itens{
        Grupo(n("GroupBoxFiltro"), "Filtro"),
          Combo(n("CBData"), "", "Período").Itens(datas),
          SeletorData(n("DTP1")), Rotulo(n("LabelA"), "a"), SeletorData(n("DTP2")),
          Check(n("CBQData"), "", "Qualquer Data"),
          Edit(n("EditDoc"), "Doc/Cheque").LarguraMaxima(110),
          Edit(n("EditNF"), "N.Fiscal").LarguraMaxima(100),
          Edit(n("EditNN"), "N.Número").LarguraMaxima(110),
          Espaco(),
          Linha(),
          Edit(n("EditCli"), "Cliente").LarguraMaxima(80).Lookup(ParceiroDocumento, n("sbCli"), {{n("EditCliDes"), 3}}),
          Edit(n("EditGrupo"), "Grupo de Clientes").LarguraMaxima(80)
              .Lookup(GrupoCliente, n("sbGrupo"), {{n("EditGrupoDes"), 3}}),
          Espaco(),
          Linha(),
          Edit(n("EditTC"), "Tipo de Cobrança").LarguraMaxima(80)
              .Lookup(TipoCobrancaBaixa, n("sbTC"), {{n("EditTCDes"), 3}}),
    };
    // These fields exist once on the form, so Em can tie each one straight to its member. The
    // controls repeated on both tabs have no such tie and are found by name.
    if (!antecipados)
        itens.insert(itens.end(), {
          Edit("EditTaxaAntecip", "%Taxa (ao mês)").Tamanho(13).LarguraMaxima(90).Em(&F::EditTaxaAntecip),
          SeletorData("DtAntecipacao").Em(&F::DtAntecipacao), Rotulo("LabelDtAntecipacao", "Dt.Antecipação"),
        });
    itens.push_back(Espaco());
    itens.push_back(Linha());
    // The choices stand in the same order as the pages built in Grades: cheque, slip, card. Change
    // both together.
    itens.push_back(Opcoes(n("RGTipoTitulo"), "", "Tipo de Título")
                        .Itens({QStringLiteral("Cheque"), QStringLiteral("Boleto"), QStringLiteral("Cartão")})
                        .ColunasItens(3)
                        .Colunas(4));
    if (!antecipados)
        itens.push_back(Opcoes("RGTipoCalculo", "", "Tipo cálculo")
                            .Itens({QStringLiteral("Juros composto"), QStringLiteral("Juros simples")})
                            .ColunasItens(2)
                            .Colunas(3)
                            .Em(&F::RGTipoCalculo));
    // Both tabs have the same two buttons, and only the handler differs. The Fim after them closes
    // the GroupBoxFiltro group opened at the start of the list.
    itens.insert(itens.end(), {
          Comando(n("btnSelecionar"), "&Selecionar").AoClicar(antecipados ? &F::SelecionarAntecipados : &F::Selecionar),
          Comando(n("btnImprimir"), "&Imprimir").AoClicar(antecipados ? &F::ImprimirAntecipados : &F::Imprimir),
          Espaco(),
        Fim(), Linha(),
    });
    return itens;
}

} // namespace

// Joins the fragments into one flat list in which blocks opened in one fragment may close in a
// later one. TabAntecipar opens in the first and closes after the cash desk group; the last two
// Fim close TabAntecipados and PageControl1. Moving a fragment or dropping a Fim therefore shifts
// everything after it into another container.
const TDeclaracaoTela& DeclaracaoFormAntTit()
{
    // Built on the first call and kept, so the names made by Nome are created once and the
    // returned reference stays valid for later forms.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormAntTit", "Antecipação de Títulos").Dimensoes(1240, 720).Margens(4),
         Faixa("PanelTitulo", "ANTECIPAÇÃO DE TÍTULOS"), Linha(),
         Abas("PageControl1").Esticada().Em(&F::PageControl1),
         Pagina("TabAntecipar", "Títulos a Antecipar")},
        Filtro(false),
        Grades(false),
        {Grupo("GroupBoxAntecipacao", "Dados de Antecipação"),
           Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
               .Lookup(Lookups::Caixa, "sbCx", {{"EditCxDes", 3}}),
           Comando("btnAntecipar", "Antecipar").Em(&F::btnAntecipar).AoClicar(&F::btnAnteciparClick),
           Espaco(),
         Fim(),
         Fim(),
         Pagina("TabAntecipados", "Títulos Antecipados")},
        Filtro(true),
        Grades(true),
        {Fim(),
         Fim()},
    });
    return t;
}

} // namespace tavoren
