// The load closing report read back from its PDF by pdftotext (installments counted once, an invoice without any,
// a locality total carried to the next page, two loads each under its own header and totals, the refusals), and the
// load listing (a load never mapped or deleted refused, another company's invoices showing no client).
#include "tests/registers/RegistrosTest.h"

#include "logistics/loads/UnFormLCar.h"
#include "logistics/loads/UnFormRelFechCarga.h"
#include "logistics/loads/UnRelFechCarga.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/TextoPdf.h"
#include "tests/support/Digitacao.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace tavoren::test {
namespace {

// The fixture writes its rows straight into the tables through nota and parcelas, prints with
// imprimir and reads the PDF back with paginas. Expected totals in the tests are sums of the
// values inserted here, so changing a row changes them too.
class FechamentoCargaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Company 1: load 700 (vehicle "CAMINHAO BAU", invoices 201 and 202 of clients 50 and 51 in locality 10,
        // 203 of client 52 in locality 11) and load 701 (invoice 204); company 2: load 702 (invoice 205) and a
        // receivable entry under the same code as company 1's first, whose installment never shows.
        sql("insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);");
        // The rows of cars decide two things. Load 700 has no 'MP' row, which keeps it out of the
        // load listing, while 701 and 702 have one. Its two rows fall on different days, and the
        // report is expected to print the earlier, 05/12/2026. Load 701 has no vehicle, for the
        // blank vehicle header, and 703 gets no invoice, for the refusal to print. Order 20
        // carries the plan '30/60/90', which reaches the report through the invoice items.
        sql("insert into par (parcod, pardes, parfan, parfone, parcel, parcnpjcpf, parsit) values "
            "  (60, 'JOSE MOTORISTA', 'JOSE', '', '', '', 'A'), (80, 'JOAO REPRESENTANTE', 'REP JOAO', '', "
            "  '51999990000', '', 'A'), (50, 'MERCADO BOA VISTA', 'BOA VISTA', '5133330000', '', '', 'A'),"
            "  (51, 'MERCADO CANOAS', 'CANOAS', '', '', '', 'A'), (52, 'MERCADO NORTE', 'NORTE', '', '', '', 'A');"
            "insert into loc (loccod, locdes) values (10, 'CENTRO'), (11, 'BAIRRO NORTE');"
            "insert into cli (cliparcod, cliloccod) values (50, 10), (51, 10), (52, 11);"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO BAU', 'ABC1234');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'G', 'VE', 'S');"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BO');"
            "insert into pp (ppcod, ppdes) values (1, '30/60/90');"
            "insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (700, 1, 1, 'FT', 1), "
            "  (701, 1, 2, 'FT', null), (702, 2, 1, 'FT', null), (703, 1, 3, 'MT', null);"
            "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 700, 'MT', '2026-12-05 "
            "  08:00'), (1, 700, 'FT', '2026-12-06 09:00'), (1, 701, 'FT', '2026-12-07 10:00'), (1, 701, 'MP', "
            "  '2026-12-07 09:00'), (2, 702, 'MP', '2026-12-07 09:00');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvppcod) values (20, 1, 'FT', 1, 50, 1);"
            "insert into seg (segcod, segdes) values (1, 'ARROZ');"
            "insert into marcas (marcascod, marcasdes) values (1, 'TIO');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'FARDO 10X1');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod, proncm, proref) values (100, 'ARROZ TIO "
            "  10X1', 1, 1, 1, '10063021', 'REF-100')");
        nota(1, 201, 50, 700, 1);
        nota(1, 202, 51, 700, 2);
        nota(1, 203, 52, 700, 3);
        nota(1, 204, 50, 701, 1);
        nota(2, 205, 50, 702, 1);
        // Invoice 202 gets no entry on purpose. Locality 10 therefore adds up to 10 + 20 + 30.5 =
        // 60.50 over two invoices, and load 700 to 60.50 + 40 = 100.50 over three.
        parcelas(1, 1, 201, 50, {10, 20, 30.5});
        parcelas(1, 2, 203, 52, {40});
        parcelas(1, 3, 204, 50, {5});
        // Entry code 1 is repeated under company 2, so a join on the code without the company
        // would bring 999 into the report of invoice 201.
        parcelas(2, 1, 205, 50, {999});
    }
    // Adds one invoice with a single item: 3 'FD' of product 100, tied to order 20. Series '1',
    // driver 60 and representative 80 are fixed, so the expected lines can name them whatever the
    // invoice. No installment is created here; that takes a call to parcelas.
    void nota(int empresa, int numero, int cliente, int carga, int ordem)
    {
        sql(qPrintable(QStringLiteral("insert into nf (nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfpvcarcod, "
                           "nfmotcod, nfrcaparcod, nf_car_ordenacao) values (%1, %2, '1', %3, 1, 'N', 10, %4, 60, 80, "
                           "%5);"
                           "insert into nfi (nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, nfipprocod, "
                           "nfiqtde, nfipuveun, nfipuvessegcod) values (%1, %2, '1', %3, 20, 100, 3, 'FD', 1)")
                .arg(empresa)
                .arg(numero)
                .arg(cliente)
                .arg(carga)
                .arg(ordem)));
    }
    // Adds one entry for the invoice and one installment for each value, numbered from 1. Number,
    // series and client must match those given to nota. Due dates are 2027-01-10 plus 30 days per
    // installment number: the first falls on 09/02/2027, the second on 11/03/2027, the third on
    // 10/04/2027.
    void parcelas(int empresa, int cpr, int numero, int cliente, const QList<double>& valores)
    {
        sql(qPrintable(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprdocnum, cprdocserie) values (%1, %2, "
                           "%3, %4, '1')")
                .arg(cpr)
                .arg(empresa)
                .arg(cliente)
                .arg(numero)));
        for (int i = 0; i < valores.size(); ++i)
            sql(qPrintable(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, "
                               "cprpgtccod) values (%1, %2, %3, date '2027-01-10' + %3 * 30, %4, 1)")
                    .arg(empresa)
                    .arg(cpr)
                    .arg(i + 1)
                    .arg(valores[i])));
    }
    // The pages of the report's PDF, one text each.
    static QStringList paginas(const QString& pdf, int quantas)
    {
        QStringList r;
        // The same page is passed as first and last, so each text holds one page and a test can
        // tell on which page a line fell. Page 1 is at index 0.
        for (int p = 1; p <= quantas; ++p)
            r << TextoPdf(pdf, p, p);
        return r;
    }
    // Prints with a viewer that does nothing, then clears it so that it does not stay set for
    // later printing. The PDF remains on disk, and the caller removes it after reading.
    static TResultadoFechamento imprimir(const QList<int>& cargas)
    {
        DMImpressao().Visualizador = [](const QString&) {};
        const TResultadoFechamento r = ImprimirFechamentoCarga(cargas, 1);
        DMImpressao().Visualizador = nullptr;
        return r;
    }
};

TEST_F(FechamentoCargaTest, TheReportCountsEachInstallmentOnceAndEachLoadUnderItsOwnHeader)
{
    const TResultadoFechamento r = imprimir({700, 701});
    // Three invoices of load 700 and one of 701. These two checks stop the test, since the pages
    // indexed below depend on them.
    ASSERT_EQ(r.Notas, 4);
    ASSERT_EQ(r.Paginas, 2) << "each load on its own page";
    const QStringList p = paginas(r.Pdf, 2);
    // Each expected text is a whole printed line or a part of one, so a value in the wrong column
    // or a repeated installment changes the match or the totals. The count includes invoice 202,
    // which adds nothing to the value.
    for (const char* esperado :
         {"Romaneio de entrega", "Carregamento: 0000700", "Data: 05/12/2026", "Motorista: JOSE MOTORISTA",
          "Veículo: CAMINHAO BAU", "10 - CENTRO", "CLIENTE NF COB. Dt. Venc. Valor Plano pagto. R.C.A.",
          // Three installments: each value once, the first on the invoice's line with its plan and representative.
          "50 MERCADO BOA VISTA 5133330000 201 BO 09/02/2027 10,00 30/60/90 80 REP JOAO 51999990000",
          "BO 11/03/2027 20,00", "BO 10/04/2027 30,50",
          // No installment: the line without collection, date or value, counted without a value.
          "51 MERCADO CANOAS 202 30/60/90 80 REP JOAO", "Total da Localidade : 2 nota(s) 60,50", "11 - BAIRRO NORTE",
          "Total da Localidade : 1 nota(s) 40,00", "Total do Carregamento 3 100,50"})
        EXPECT_TRUE(p[0].contains(QString::fromUtf8(esperado))) << esperado << "\n" << p[0].toStdString();
    EXPECT_FALSE(p[0].contains(QStringLiteral("999,00"))) << "another company's installments";
    EXPECT_FALSE(p[0].contains(QStringLiteral("0000701")));
    for (const char* esperado : {"Carregamento: 0000701", "Data: 07/12/2026", "Veículo:", "10 - CENTRO",
                                 "Total da Localidade : 1 nota(s) 5,00", "Total do Carregamento 1 5,00"})
        EXPECT_TRUE(p[1].contains(QString::fromUtf8(esperado))) << esperado << "\n" << p[1].toStdString();
    EXPECT_FALSE(p[1].contains(QStringLiteral("CAMINHAO"))) << "the load's own vehicle, none";
    QFile::remove(r.Pdf);
}

TEST_F(FechamentoCargaTest, ALocalityTotalAtThePageFootGoesToTheNextPageUnderTheHeader)
{
    // Invoices of one locality are added until the page fills exactly up to the total: its invoices all on the
    // first page, the total alone after the header of the second.
    sql("delete from nf where nfpvcarcod <> 701");
    bool achado = false;
    // Here n is the number of invoices on the load, starting at 2 because 204 is already there.
    // The added ones have no installments, so the value stays at 5,00 while the count grows. The
    // search ends when the case is found, when a third page appears, or after 60 invoices.
    for (int n = 2; n <= 60 && !achado; ++n) {
        nota(1, 1000 + n, 50, 701, 1);
        const TResultadoFechamento r = imprimir({701});
        ASSERT_EQ(r.Notas, n);
        if (r.Paginas == 2) {
            const QStringList p = paginas(r.Pdf, 2);
            // Two pages are not enough: the second may also hold invoice lines. Only a second page
            // with the locality total and no client name is the case wanted.
            if (!p[1].contains(QStringLiteral("MERCADO BOA VISTA")) && p[1].contains(QStringLiteral("Total da Localidade"))) {
                achado = true;
                const QString esperado = QStringLiteral("Total da Localidade : %1 nota(s) 5,00").arg(n);
                EXPECT_FALSE(p[0].contains(QStringLiteral("Total da Localidade")));
                EXPECT_TRUE(p[1].contains(QStringLiteral("Romaneio de entrega")));
                // A missing total gives index -1 and fails this comparison as well.
                EXPECT_TRUE(p[1].indexOf(QStringLiteral("Carregamento: 0000701")) < p[1].indexOf(esperado))
                    << p[1].toStdString();
                EXPECT_TRUE(p[1].contains(QStringLiteral("Total do Carregamento %1 5,00").arg(n))) << p[1].toStdString();
            }
        }
        QFile::remove(r.Pdf);
        if (r.Paginas > 2)
            break;
    }
    // Without this the test would pass when no invoice count ever produced the case.
    EXPECT_TRUE(achado);
}

TEST_F(FechamentoCargaTest, TheScreenRefusesAnEmptyListABadOneAndAnotherCompanysLoad)
{
    respostas.AceitarAvisos();
    auto* f = abrir<TFormRelFechCarga>("formrelfechcarga");
    // Load 702 exists but belongs to company 2, and 703 belongs to company 1 but has no invoice.
    // Both end in the same message.
    const struct {
        const char* lista;
        const char* mensagem;
    } casos[] = {{"", "Informe a fórmula corretamente."},
                 {"7-8-9", "Sintaxe da fórmula incorreta."},
                 {"702", "Não existe nada a ser impresso."},
                 {"703", "Não existe nada a ser impresso."}};
    for (const auto& c : casos) {
        // The messages are cleared and acceptance is set again for each case, so the joined text
        // holds this case's messages alone and a second message would fail the comparison.
        respostas.Limpar();
        respostas.AceitarAvisos();
        f->EditCargas->setText(QString::fromLatin1(c.lista));
        EXPECT_FALSE(f->Imprimir()) << c.lista;
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QString::fromUtf8(c.mensagem)) << c.lista;
        EXPECT_TRUE(f->isEnabled());
    }
    // Typed keys: only the list's characters pass.
    f->EditCargas->clear();
    // The letters a and x are dropped, while digits, semicolon, hyphen and question mark stay.
    FocarEDigitar(f->EditCargas, QStringLiteral("7a0;0x-?"));
    EXPECT_EQ(f->EditCargas->text(), QStringLiteral("70;0-?"));
    QString pdf;
    // This viewer keeps the path of the PDF, which shows that printing reached it and lets the
    // test remove the file.
    DMImpressao().Visualizador = [&pdf](const QString& p) { pdf = p; };
    respostas.Limpar();
    f->EditCargas->setText(QStringLiteral("?-700; 701"));
    EXPECT_TRUE(f->Imprimir());
    DMImpressao().Visualizador = nullptr;
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_FALSE(pdf.isEmpty());
    QFile::remove(pdf);
}

TEST_F(FechamentoCargaTest, TheLoadListingShowsWhatGoesToWhomOnAMappedLoad)
{
    // 700 was never mapped, 702 is another company's; 701 is mapped.
    EXPECT_FALSE(Lookups::CarregamentoMapeado.Existe(700));
    EXPECT_FALSE(Lookups::CarregamentoMapeado.Existe(702));
    // Loads 700 and 701 both have carsta 'FT'; what sets 701 apart is its 'MP' row in cars.
    EXPECT_TRUE(Lookups::CarregamentoMapeado.Existe(701));
    // The 'MP' row is still there, so the refusal comes from carsta alone. The status is put back
    // below because the screen needs this load.
    sql("update car set carsta = 'EX' where carcod = 701");
    EXPECT_FALSE(Lookups::CarregamentoMapeado.Existe(701)) << "a deleted load";
    sql("update car set carsta = 'FT' where carcod = 701");

    auto* f = abrir<TFormLCar>("formlcar");
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - [TAVOREN]"))) << f->windowTitle().toStdString();
    // A refused code clears the listing: the search offered instead is given up.
    respostas.ResponderDialogo([](QWidget& w) {
        auto* l = dynamic_cast<TFormL*>(&w);
        // A fatal assertion cannot be used in a lambda that returns a value, hence the separate
        // test of the pointer.
        EXPECT_NE(l, nullptr);
        if (l) {
            EXPECT_EQ(l->QueryLoc.RecordCount(), 1) << "only the mapped load is offered";
            l->QueryLoc.Close();
        }
        return int(mrCancel);
    });
    digitar(f, "EditCarga", QStringLiteral("700"));
    // The focus leaves the code field before the outcome is read.
    f->DBGridClientes->setFocus();
    EXPECT_EQ(f->Carga(), 0);
    EXPECT_FALSE(f->QClientes.Active());

    digitar(f, "EditCarga", QStringLiteral("701"));
    f->DBGridClientes->setFocus();
    // These two checks stop the test, as the field reads below need a current row.
    ASSERT_EQ(f->Carga(), 701);
    ASSERT_EQ(f->QClientes.RecordCount(), 1);
    EXPECT_EQ(f->QClientes[u"pardes"].AsString(), QStringLiteral("MERCADO BOA VISTA"));
    EXPECT_EQ(f->QItens.RecordCount(), 1);
    // The description joins segment 'ARROZ', brand 'TIO' and subsegment 'FARDO 10X1'; the
    // product's own name, 'ARROZ TIO 10X1', is not what shows.
    EXPECT_EQ(f->QItens[u"descricao"].AsString(), QStringLiteral("ARROZ TIO FARDO 10X1"));
    EXPECT_EQ(f->QItens[u"nfipuveun"].AsString().trimmed(), QStringLiteral("FD"));
    EXPECT_EQ(f->QItens[u"nfiqtde"].AsFloat(), 3);
    // The number shown is carnum, 2, as distinct from the load's code, 701.
    FotografarTela(f, {.Textos = {{"DBGridClientes[0,0]", "50"}, {"DBGridItens[0,0]", "204"}, {"EditCarga", "701"}, {"EditCargaNumero", "2"}}});

    // Another company's invoices on a load of this company's code show no client.
    f->MostrarCarga(702);
    // Calling MostrarCarga directly goes past the lookup that refuses 702. The client query opens
    // empty, and with no client the item query stays closed.
    EXPECT_TRUE(f->QClientes.Active());
    EXPECT_EQ(f->QClientes.RecordCount(), 0);
    EXPECT_FALSE(f->QItens.Active());
}

} // namespace
} // namespace tavoren::test
