// The financial report screen in its two modes (accounts by mode, the second value edits, a second opening brought
// to the front, "&Gerar" saying it has no report) and the total of sales to individuals: its four sums against
// parties with a CPF, a CNPJ and no document, a base of 0, and the page read back.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "reports/finance/UnFormRelFin.h"
#include "reports/sales/UnRelTotalVenCpf.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TextoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>

#include <memory>

namespace tavoren::test {
namespace {

class RelatorioFinanceiroCPFTest : public CadastroTest {
protected:
    ScriptedAnswers respostas;
};

TEST_F(RelatorioFinanceiroCPFTest, TheFinancialReportInItsTwoModes)
{
    sql("insert into conta (conta_id, conta_descricao, conta_tipo, conta_showtela_cpr, conta_status) values "
        "(901, 'VENDAS', 'R', 'S', 'A'), (902, 'ALUGUEL', 'D', 'S', 'A')");
    InstalarTelasFiltrosRelatorio();
    QPointer<QWidget> pagar = AbrirTelaModo(QStringLiteral("TFormRelFin"), {{QStringLiteral("Tipo"), QStringLiteral("PAGAR")}});
    ASSERT_TRUE(pagar);
    auto* f = qobject_cast<TFormRelFin*>(pagar.data());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().section(QStringLiteral(" - ["), 0, 0), QStringLiteral("Relatório Financeiro - Contas A Pagar"));
    EXPECT_EQ(Achar<QLabel>(f, "Panel5")->text(), QStringLiteral("RELATORIO FINANCEIRO - CONTAS A PAGAR"));
    EXPECT_EQ(f->ComboBoxParceiro->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(f->ComboBoxTc->itemText(0), QStringLiteral("Todos"));
    EXPECT_EQ(f->DTP1Ab->date(), ObterDataHoraServidor().date());
    const auto contas = [](TFormRelFin* tela) {
        const QVariantList modo = tela->EditContaCod->findChild<TCriadorLookup*>()->ValoresTela();
        return QString::number(Lookups::ContaTituloDirecao.Existe(901, modo)) +
               QString::number(Lookups::ContaTituloDirecao.Existe(902, modo));
    };
    EXPECT_EQ(contas(f), QStringLiteral("01")) << "payables: the debit accounts only";
    // "Entre:" shows the second edit and its "e"; another item hides them.
    EXPECT_TRUE(f->Edit5->isHidden());
    f->ComboFlagVNF->setCurrentIndex(2);
    EXPECT_FALSE(f->Edit5->isHidden());
    EXPECT_FALSE(f->Lblentre->isHidden());
    f->ComboFlagVNF->setCurrentIndex(1);
    EXPECT_TRUE(f->Edit5->isHidden());
    f->ComboFlagDias->setCurrentIndex(2);
    EXPECT_FALSE(f->Edit7->isHidden());
    // The receivables entry while the payables screen is open: the same screen, in front, its mode kept.
    EXPECT_EQ(AbrirTelaModo(QStringLiteral("TFormRelFin"), {{QStringLiteral("Tipo"), QStringLiteral("RECEBER")}}), f);
    EXPECT_EQ(f->Modo(), QStringLiteral("PAGAR"));
    // "&Gerar" has no report to run: said, nothing else.
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(f, "tbImprimir")->click();
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("nada foi gerado"))) << respostas.Ultima().mensagem.toStdString();
    f->close();
    delete pagar.data();

    QPointer<QWidget> receber = AbrirTelaModo(QStringLiteral("TFormRelFin"), {{QStringLiteral("Tipo"), QStringLiteral("RECEBER")}});
    auto* r = qobject_cast<TFormRelFin*>(receber.data());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle().section(QStringLiteral(" - ["), 0, 0),
              QStringLiteral("Relatório Financeiro - Contas A Receber"));
    EXPECT_EQ(r->ComboBoxParceiro->currentText(), QStringLiteral("Clientes"));
    EXPECT_EQ(contas(r), QStringLiteral("10")) << "receivables: the credit accounts only";
    delete receber.data();
}

class TotalVendaCPFTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Three clients: an 11-digit CPF, a CNPJ, no document. Invoices of 100, 300 and 600 today; an order of
        // 50 each, approved; a deleted invoice and an invoice of another species in none of the figures.
        sql("insert into par (parcod, pardes, parcnpjcpf) values (61, 'JOSE', '12345678901'), "
            "(62, 'MERCADO', '11444777000161'), (63, 'SEM DOC', '') on conflict (parcod) do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
            "(500, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (501, 'VENDA CUPOM', 'S', 'A', 'VE', 'GC', 'CF');"
            "insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfopnfcod, nfvl, nfdtlan) values "
            "(300, 1, 300, 61, 'FT', 500, 100, current_date), (301, 1, 301, 62, 'FT', 500, 300, current_date),"
            "(302, 1, 302, 63, 'FT', 500, 600, current_date), (303, 1, 303, 61, 'EX', 500, 999, current_date),"
            "(304, 1, 304, 61, 'FT', 501, 999, current_date);"
            "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvopnfcod, pvvtate) values "
            "(800, 1, 61, 'AA', 500, 50), (801, 1, 62, 'MT', 500, 50), (802, 1, 61, 'FT', 500, 999)");
    }
};

TEST_F(TotalVendaCPFTest, TheFourSumsAndTheirShares)
{
    const QDate hoje = ObterDataHoraServidor().date();
    const struct {
        const char* caso;
        QDate de, ate;
        double t1, t2, t3, t4;
    } casos[] = {
        // The CPF and the empty document count as individuals, the CNPJ only in the totals.
        {"today", hoje, hoje, 1000, 700, 100, 50},
        // The orders do not depend on the period.
        {"an empty period", hoje.addDays(1), hoje.addDays(2), 0, 0, 100, 50},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TTotaisVendaCPF t = LerTotaisVendaCPF(c.de, c.ate, 1);
        EXPECT_DOUBLE_EQ(t.T1, c.t1);
        EXPECT_DOUBLE_EQ(t.T2, c.t2);
        EXPECT_DOUBLE_EQ(t.T3, c.t3);
        EXPECT_DOUBLE_EQ(t.T4, c.t4);
    }
    EXPECT_EQ(PercentualCPF(700, 1000), QStringLiteral("70,00 %"));
    EXPECT_EQ(PercentualCPF(0, 0), QStringLiteral("0,00 %")) << "a base of 0 prints no division";
}

TEST_F(TotalVendaCPFTest, ThePageReadBack)
{
    QStringList pdf;
    DMImpressao().Visualizador = [&pdf](const QString& p) { pdf << p; };
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { DMImpressao().Visualizador = {}; });
    TFormRelTotalVenCPF f;
    f.DtmI->setDate(f.DtmI->date().addDays(1)); // no invoice: T1 = 0
    f.DtmF->setDate(f.DtmI->date());
    Achar<QAbstractButton>(&f, "ToolButton1")->click();
    ASSERT_EQ(pdf.size(), 1);
    const QString texto = TextoPdf(pdf.first());
    for (const char* linha : {"Relatório Total de Vendas para CPF", "Pagina: 0001",
                              "Total de Notas Fiscais Faturadas para CPF: 0,00 0,00 %",
                              "Total de Pedidos Aprovados até o momento: 100,00",
                              "Total de Pedidos Aprovados até o momento para CPF: 50,00 50,00 %",
                              "Previsão de Faturamento até o momento para CPF: 50,00 50,00 %"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha << "\n" << texto.toStdString();
}

} // namespace
} // namespace tavoren::test
