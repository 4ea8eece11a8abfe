// The management balance's pages: every component, its caption and place. Behaviour: UnBalanco_Gerencial.cpp.

#include "UnBalanco_Gerencial.h"

#include "framework/widgets/DBGrid.h"

#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <vector>

namespace tavoren {

namespace {

// The sums by collection type (receivables, payables, overdue).
std::vector<TColunaGrade> ColunasCobranca()
{
    // These are the five fields that PorCobranca's statements in UnDMBG.cpp return, and a column
    // with another name would have no field behind it. The list serves five grids, so a change
    // here shows on the receivables, payables and overdue pages alike. The share is a percentage
    // of the selection's total, so it does not carry the money flag that valor has.
    return {{"tccod", "ID", 50}, {"tcdes", "Cobrança", 200}, {"tctdoc", "Tipo", 60},
            {"valor", "Valor", 110, ColunaDinheiro}, {"part", "%Part", 70}};
}

// The titles one by one; the payables' name their party and its type, the overdue ones the title's kind.
std::vector<TColunaGrade> ColunasTitulos(bool Pagar, bool Tipo)
{
    // Pagar may be true only for grids over DSCP_Det, because fortforcod is returned by the
    // payables' detail alone. The party's code and name are the same two fields in both cases, and
    // just their captions differ. The columns are gathered in display order: the party, then the
    // optional kind, then the common ones.
    std::vector<TColunaGrade> c;
    if (Pagar)
        c = {{"parcod", "ID.Parceiro", 70}, {"pardes", "Parceiro", 220}, {"fortforcod", "Tipo", 50}};
    else
        c = {{"parcod", "ID.Cliente", 70}, {"pardes", "Cliente", 220}};
    // Only the overdue detail returns doctipo. It mixes CRC and CRO titles in one list, so the
    // column tells them apart, while the other detail pages hold a single kind each.
    if (Tipo)
        c.push_back({"doctipo", "Tipo", 50});
    // The list's type is written out because nested braces alone give the loop no element type to
    // deduce. The ten common columns follow the party's, so a plain receivables grid has 2 + 10 =
    // 12 columns, and the payables and overdue grids have 13 each.
    for (const TColunaGrade& r : std::initializer_list<TColunaGrade>{
             {"tctdoc", "Cob", 50}, {"docsta", "Sta", 40}, {"docdlan", "Emissão", 80}, {"atraso", "Atraso", 55},
             {"docnum", "Documento", 90}, {"docbancod", "Banco", 50}, {"docag", "Agência", 60},
             {"doccc", "C.Corr", 80}, {"docv", "Valor", 100, ColunaDinheiro}, {"juros", "Juros", 90, ColunaDinheiro}})
        c.push_back(r);
    return c;
}

} // namespace

// Containers (Painel, Abas, Pagina, Grupo) stay open until their Fim, and what is listed in
// between goes inside them. The last two Fim close the eighth page and then PageControl1, so a Fim
// lost inside a page would shift everything after it into the wrong container.
const TDeclaracaoTela& DeclaracaoFormBalanco_Gerencial()
{
    using F = TFormBalanco_Gerencial;
    // Takes a pointer to a member and not to a label, so the declaration can be written before any
    // screen exists; Em ties the label built for a screen to that member. The text "Total" stands
    // only until Totalizar writes the sum over it.
    const auto total = [](const char* nome, QLabel* F::*membro) {
        return Rotulo(nome, "Total").Em(membro).Alinhamento(Qt::AlignRight | Qt::AlignVCenter).Colunas(2);
    };
    // The chart may stretch, but its width stays between 380 and 540. It has no data source: it is
    // empty until PageControl1Change draws into the member named here.
    const auto grafico = [](const char* nome, QChartView* F::*membro) {
        return Controle<QChartView>(nome).Em(membro).LarguraMinima(380).LarguraMaxima(540).Esticada();
    };
    // The order of the pages is a contract with PageControl1Change, which chooses its work by
    // index: TabSheet1 is 0 and TabSheet8 is 7. The second name of each grid must be a key of the
    // map that the screen's constructor passes to Construir. DSCR feeds the grids of both
    // receivables pages and DSCP those of both payables pages, so the grids of a pair hold the
    // same rows at any moment. Em appears where the screen's code uses the control; the other
    // grids are reached through their source alone.
    static const TDeclaracaoTela t{
        Tela("FormBalanco_Gerencial", "Balanço Gerencial").Dimensoes(1180, 700).Margens(4),
        Faixa("PanelTitulo", "BALANÇO GERENCIAL").Colunas(3),
        Linha(),
        Painel("ToolBar1").Colunas(3),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar([](QObject* tela, QWidget*) { static_cast<QWidget*>(tela)->close(); }),
          Espaco(),
          Rotulo("Panel12", "").Em(&F::Panel12).Alinhamento(Qt::AlignRight | Qt::AlignVCenter),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(3).Esticada(),
        Pagina("TabSheet1", "Vendas Acumuladas"),
          tavoren::Grade("DBGrid15", "DSVen",
                         {{"rca", "RCA", 200}, {"atendido", "Atendido", 95, ColunaDinheiro},
                          {"faturado", "Faturado", 95, ColunaDinheiro}, {"custo", "Custo", 95, ColunaDinheiro},
                          {"bonificado", "Bonificado", 90, ColunaDinheiro}, {"cancelado", "Cancelado", 90, ColunaDinheiro},
                          {"devolvido", "Devolvido", 90, ColunaDinheiro}, {"corte", "Corte", 90, ColunaDinheiro}})
              .LarguraMinima(600).Esticada(),
          grafico("DBChart1", &F::DBChart1),
          Linha(),
          total("Panel13", &F::Panel13),
        Fim(),
        Pagina("TabSheet2", "Caixas/Bancos"),
          Grupo("GroupBox1", "Caixa/Bancos").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid1", "DSCaixa",
                           {{"cxcod", "ID", 50}, {"cxdes", "Caixa", 220}, {"saldo", "Saldo", 110, ColunaDinheiro}})
                .Em(&F::DBGrid1).Esticada(),
          Fim(),
          grafico("DBChart2", &F::DBChart2),
          Linha(),
          Grupo("GroupBox15", "Extrato de Caixa/Bancos").Em(&F::GroupBox15).Colunas(2).Esticada(),
            tavoren::Grade("DBGrid8", "DSExtrato",
                           {{"cxmvcod", "ID", 70}, {"documento", "Doc/Cheque", 100}, {"doc_notafiscal", "N.Fiscal", 80},
                            {"conta_descricao", "Conta", 220}, {"pardes", "Parceiro", 220},
                            {"cxmvv", "Valor", 110, ColunaDinheiro}})
                .Em(&F::DBGrid8).Esticada(),
          Fim(),
          Linha(),
          total("Panel1", &F::Panel1),
        Fim(),
        Pagina("TabSheet3", "C.Receber"),
          Grupo("GroupBox2", "C.Receber por Tipo de Cobrança").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid2", "DSCR", ColunasCobranca()).Esticada(),
          Fim(),
          grafico("DBChart3", &F::DBChart3),
          Linha(),
          Grupo("GroupBox9", "C.Receber - Detalhe").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid9", "DSCR_Det", ColunasTitulos(false, false)).Esticada(),
          Fim(),
          Linha(),
          total("Panel2", &F::Panel2),
        Fim(),
        Pagina("TabSheet4", "C.Receber - Outras"),
          Grupo("GroupBox3", "C.Receber - Outras").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid3", "DSCR", ColunasCobranca()).Esticada(),
          Fim(),
          grafico("DBChart4", &F::DBChart4),
          Linha(),
          Grupo("GroupBox12", "C.Receber - Outras - Detalhe").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid12", "DSCR_Det", ColunasTitulos(false, false)).Esticada(),
          Fim(),
          Linha(),
          total("Panel3", &F::Panel3),
        Fim(),
        Pagina("TabSheet5", "Inadimplência"),
          Grupo("GroupBox13", "Inadimplência por Tipo de Cobrança").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid13", "DSInad", ColunasCobranca()).Esticada(),
          Fim(),
          grafico("DBChart5", &F::DBChart5),
          Linha(),
          Grupo("GroupBox14", "Inadimplência - Detalhe").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid14", "DSInad_Det", ColunasTitulos(false, true)).Em(&F::DBGrid14).Esticada(),
          Fim(),
          Linha(),
          total("Panel9", &F::Panel9),
        Fim(),
        Pagina("TabSheet6", "Estoque"),
          Grupo("GroupBox6", "Estoque por Departamento").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid6", "DSEst_Dep",
                           {{"deppcod", "ID", 50}, {"deppdes", "Departamento", 220},
                            {"custo", "Custo", 120, ColunaDinheiro}, {"part", "%Part", 70}})
                .Esticada(),
            Linha(),
            total("Panel7", &F::Panel7),
          Fim(),
          grafico("DBChart6", &F::DBChart6),
          Linha(),
          Grupo("GroupBox7", "Estoque por Fornecedor").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid7", "DSEst_Forn",
                           {{"parcod", "ID", 60}, {"pardes", "Fornecedor", 280},
                            {"custo", "Custo", 120, ColunaDinheiro}, {"part", "%Part", 70}})
                .Esticada(),
            Linha(),
            total("Panel8", &F::Panel8),
          Fim(),
        Fim(),
        Pagina("TabSheet7", "C.Pagar - Fornecedor"),
          Grupo("GroupBox4", "C.Pagar por Tipo de Cobrança").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid4", "DSCP", ColunasCobranca()).Esticada(),
          Fim(),
          grafico("DBChart7", &F::DBChart7),
          Linha(),
          Grupo("GroupBox10", "C.Pagar - Detalhe").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid10", "DSCP_Det", ColunasTitulos(true, false)).Esticada(),
          Fim(),
          Linha(),
          total("Panel4", &F::Panel4),
        Fim(),
        Pagina("TabSheet8", "C.Pagar - Outras"),
          Grupo("GroupBox5", "C.Pagar - Outras").Esticada(Qt::Horizontal),
            tavoren::Grade("DBGrid5", "DSCP", ColunasCobranca()).Esticada(),
          Fim(),
          grafico("DBChart8", &F::DBChart8),
          Linha(),
          Grupo("GroupBox11", "C.Pagar - Outras - Detalhe").Colunas(2).Esticada(),
            tavoren::Grade("DBGrid11", "DSCP_Det", ColunasTitulos(true, false)).Esticada(),
          Fim(),
          Linha(),
          total("Panel6", &F::Panel6),
        Fim(),
        Fim(),
    };
    // The object refers to no particular screen: it holds member pointers and a handler that is
    // given the screen when it runs. This is what lets one static declaration serve every screen
    // built from it.
    return t;
}

} // namespace tavoren
