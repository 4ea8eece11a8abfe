// The menu bar's handlers: the stock-count gate, the order-screen check, screens in a mode and the tax-group
// worksheet.

#include "JanelaTest.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/dispatch/UnDespacho.h"

#include <QFile>

namespace tavoren::test {
namespace {

using MenuPrincipalTest = JanelaTest;

// Menu items are run by name through Executar, or by form key through AbrirMenuForm, and
// TelaAberta then tells whether a screen of a class is open, giving null if not. Screens stay open
// between steps, so an earlier one can affect a later item. Here the counts in inventario go from
// another company's to a partial one and then a full one for company 1. A refused item shows a
// message, so its answer is queued before the item runs.
TEST_F(MenuPrincipalTest, StockCountGateRefusesTheGatedScreens)
{
    sql("insert into par (parcod, pardes) values (3, 'OUTRA')");
    sql("insert into emp values (3)");
    // A count of another company blocks nothing.
    sql("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (3, 'N', 'AB')");
    ASSERT_TRUE(MainMenu1()->Executar(QStringLiteral("confnf")));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormNF")), nullptr);
    TelaAberta(QStringLiteral("TFormNF"))->close();
    // A deferred delete waits for the event loop, which does not run here by itself. Without this
    // flush the closed TFormNF could still be found, and the next check would pass on the old
    // window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A partial count of the company blocks only the passive telemarketing order.
    sql("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (1, 'S', 'AB')");
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formnf")));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormNF")), nullptr);
    respostas.Responder(mrOk);
    MainMenu1()->Executar(QStringLiteral("venpvpvop"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemContagemAberta));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormPV")), nullptr);

    // A full count: information for the gated items, a warning for the invoicing by order.
    sql("update inventario set inv_parcial = 'N' where inv_empparcod = 1");
    // Each case names the screen class that must stay closed and the message type expected:
    // tmAdvertencia for venfatfatPed, tmInformacao for the rest.
    const struct {
        const char* item;
        const char* classe;
        quint8 tipo;
    } casos[] = {{"confmf", "TFormNFMF", tmInformacao},
                 {"venpvpvoa", "TFormPV", tmInformacao},
                 {"venfatfat", "TFormFat", tmInformacao},
                 {"venfatfatPed", "TFormFatPed", tmAdvertencia}};
    for (const auto& c : casos) {
        // Queued on each pass, since each refusal shows a message of its own.
        respostas.Responder(mrOk);
        MainMenu1()->Executar(QString::fromLatin1(c.item));
        EXPECT_EQ(respostas.Ultima().tipo, c.tipo) << c.item;
        EXPECT_EQ(TelaAberta(QString::fromLatin1(c.classe)), nullptr) << c.item;
    }
    // Ungated items still open.
    MainMenu1()->Executar(QStringLiteral("venmot"));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormMot")), nullptr);
}

TEST_F(MenuPrincipalTest, LoadInvoicingWaitsForTheOrderScreensToClose)
{
    MainMenu1()->Executar(QStringLiteral("venpvpvoa"));
    QWidget* pv = TelaAberta(QStringLiteral("TFormPV"));
    ASSERT_NE(pv, nullptr);
    // Tipo and Flag are read by name; property() returns an invalid QVariant for an unknown name,
    // which reads as an empty string or 0.
    EXPECT_EQ(pv->property("Tipo").toString(), "TL");
    EXPECT_EQ(pv->property("Flag").toInt(), 0);

    respostas.Responder(mrOk);
    // The open order screen holds back venfatfat, with a message other than the stock count's, but
    // not venfatfatPed, which opens below.
    MainMenu1()->Executar(QStringLiteral("venfatfat"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kMensagemTelaPedidoAberta));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormFat")), nullptr);
    MainMenu1()->Executar(QStringLiteral("venfatfatPed"));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormFatPed")), nullptr);
}

TEST_F(MenuPrincipalTest, OneScreenServesBothSidesAndKeepsTheFirstMode)
{
    MainMenu1()->Executar(QStringLiteral("finnbairc"));
    QWidget* baixa = TelaAberta(QStringLiteral("TFormBaiRC"));
    ASSERT_NE(baixa, nullptr);
    MainMenu1()->Executar(QStringLiteral("finnbaipg"));
    // The second item gets the window already open, and its Tipo stays at the RECEBER that the
    // first item gave it.
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormBaiRC")), baixa);
    EXPECT_EQ(baixa->property("Tipo").toString(), "RECEBER");

    // An item whose handler is not built yet says so under its caption and opens nothing.
    const int antes = telasAbertas();
    respostas.Responder(mrOk);
    // True means that the item exists and was run, not that a screen opened; the unknown name
    // below gives false.
    EXPECT_TRUE(MainMenu1()->Executar(QStringLiteral("caban")));
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{"A tela \"Bancos\" ainda não está disponível nesta versão do Tavoren."}));
    EXPECT_EQ(telasAbertas(), antes);
    EXPECT_FALSE(MainMenu1()->Executar(QStringLiteral("naoexiste")));
}

TEST_F(MenuPrincipalTest, OpenedScreensReadTheRightsOfTheirKey)
{
    // The key is given in capitals and MenuAtual returns it in lower case, so the case of the
    // argument does not matter.
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("FORMCLI")));
    EXPECT_EQ(MenuAtual(), "formcli");
    MainMenu1()->Item(QStringLiteral("confnf"))->trigger();
    EXPECT_EQ(MenuAtual(), "formnf");
    // The customer screen is already open at this point. Running its item must still switch the
    // key back from formnf, or the screen would be used with another screen's rights.
    MainMenu1()->Item(QStringLiteral("venclicli"))->trigger();
    EXPECT_EQ(MenuAtual(), "formcli");
}

TEST_F(MenuPrincipalTest, TaxGroupWorksheetPagesItsProducts)
{
    sql("update par set pardes = 'EMPRESA PADRAO', parierg = '0712345600', parcnpjcpf = '12345678000195' "
        "where parcod = 1");
    // 200 products missing a group, one with both and one without a sub-segment.
    sql("insert into marcas (marcascod) values (1)");
    sql("insert into depp (deppcod) values (1)");
    sql("insert into sseg (ssegcod) values (1)");
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prossegcod) "
        "select i, 'PRODUTO ' || i, 1, 1, '10063021', 1 from generate_series(1, 200) i "
        "union all values (999, 'COM GRUPOS', 1, 1, '10063021', 1), (1000, 'SEM SUBSEGMENTO', 1, 1, '10063021', null)");
    // Even codes get gtcode 5 and odd ones null, as the case has no else; gtcodi is not filled.
    // Product 1000 therefore lacks a group as well, and what keeps it out of the worksheet is its
    // null sub-segment.
    sql("insert into est (estempparcod, estprocod, estgtcode) select 1, procod, case when procod % 2 = 0 then 5 end "
        "from pro");
    // With both groups set, 999 has nothing missing and must not be listed.
    sql("update est set estgtcode = 5, estgtcodi = 6 where estprocod = 999");
    sql("insert into gt (gtcod, gtdes) values (5, 'SUBSTITUICAO'), (6, 'ISENTO')");

    const QString arquivo = pasta() + QStringLiteral("/TributacaoInv.txt");
    GerarPlanilhaTributacao(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray conteudo = f.readAll();
    ASSERT_TRUE(conteudo.startsWith(QByteArray("\x1bx\0\x1bP\x0f\x1b" "0", 7)));
    ASSERT_TRUE(conteudo.endsWith("\f"));
    conteudo = conteudo.mid(7);
    // The file ends in a form feed; without dropping it, split would return an empty seventh page.
    const QList<QByteArray> paginas = conteudo.chopped(1).split('\f');
    // 80 lines less 8 of header leave 72, or 36 products a page. Five pages take 180 products and
    // the sixth the remaining 20.
    ASSERT_EQ(paginas.size(), 6); // 200 products, two lines each, 8-line headers
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        const QList<QByteArray> linhas = paginas[i].split('\n');
        // The page number is on the fifth line, padded to six digits: 000001 on the first page.
        EXPECT_TRUE(linhas[4].contains(QStringLiteral("Folha : %1").arg(i + 1, 6, 10, QChar(u'0')).toLatin1()));
        // Each line ends in a newline, so the last piece of the split is what follows the final
        // one and is no line.
        const QList<QByteArray> cheias = linhas.mid(0, linhas.size() - 1);
        if (i + 1 < paginas.size()) {
            EXPECT_EQ(cheias.size(), 81) << i; // 80 lines and the closing dashes
            EXPECT_EQ(cheias.last(), QByteArray(133, '-') + "\r");
        }
        // The closing line has 133 dashes and a CR, 134 bytes, so it is left out of the width
        // check on full pages. The last page is checked whole.
        for (const QByteArray& l : cheias.mid(0, i + 1 < paginas.size() ? 80 : cheias.size()))
            EXPECT_EQ(l.size(), 136) << l.constData(); // 135 and the CR
    }
    // The fourteen stored digits get the CNPJ punctuation, and the ten-digit registration is
    // padded with 20 blanks to a width of 30.
    EXPECT_TRUE(conteudo.contains("| INSCRICAO ESTADUAL : 0712345600" + QByteArray(20, ' ') + "C.N.P.J. 12.345.678/0001-95"));
    // The space after the name keeps PRODUTO 10 or PRODUTO 100 from matching.
    EXPECT_TRUE(conteudo.contains("| 1-PRODUTO 1 "));
    EXPECT_FALSE(conteudo.contains("COM GRUPOS"));
    EXPECT_FALSE(conteudo.contains("SEM SUBSEGMENTO"));
    // Among these products group 6 is used just by 999, which is not listed, so the groups are
    // printed from gt and not gathered from the listed products.
    EXPECT_TRUE(conteudo.contains("|6         ISENTO"));
}

} // namespace
} // namespace tavoren::test
