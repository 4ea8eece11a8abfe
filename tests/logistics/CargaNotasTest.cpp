// Loads by invoices, their expedition, removal from loads and the loads' prints: the assembly screen driven by its
// components through its cases (nothing marked, a new load's "MT" and "FT" rows, an invoice unmarked in an
// alteration, the invoices never offered, the map of invoice items against the text map); two workstations taking
// one invoice and expediting one load; the removals with a failure in the middle; the reprints' order text, an
// expedited load refused, the manifest's parameter and a list of loads printed load by load.
#include "tests/registers/RegistrosTest.h"

#include "logistics/loads/UnFormCarNf.h"
#include "logistics/loads/UnFormExped.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "logistics/loads/UnFormRetCar.h"
#include "logistics/loads/UnServicoCargaNotas.h"
#include "logistics/loads/UnServicoExpedicaoCarga.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "printing/maps/UnDMMapa.h"
#include "reports/UnDMImpressao.h"
#include "sales/datamodule/UnDMVen.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/Digitacao.h"
#include "tests/support/RespostasImpressao.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

#include <thread>

namespace tavoren::test {
namespace {

// Shared fixture of the tests below. SetUp seeds clients, orders and invoices, the helpers build
// service input or work the assembly list, and each test checks the outcome in the tables through
// linhas, whose text has commas between columns, semicolons between rows and t or f for booleans.
class CargaNotasTest : public RegistrosTest {
protected:
    // Rows go in from the referred to the referring: towns and partners, then driver, vehicle,
    // clients and operations, then orders, invoices and invoice items. Only nfi joins an invoice
    // to its order, through nfippcod, so a save that updates orders has to reach them by way of
    // the items.
    void SetUp() override
    {
        // The base fixture is prepared first, as the inserts below run through its sql helper and
        // use company 1, which is not inserted here.
        RegistrosTest::SetUp();
        // Clients 50 (Porto Alegre) and 51 (Canoas); driver 60, vehicle 1; a sale operation, an adjustment and an
        // entry; orders 20 to 24 by telesales, 25 at the counter. Exit invoices 101 (client 50, order 20), 102
        // (client 51, order 21), 103 cancelled (order 22), 104 of the counter order 25, 105 an adjustment (order
        // 23), 106 an entry (order 24); each of one item of product 100.
        sql("insert into mun (muncod, mundes, munufsigla) values (4314902, 'PORTO ALEGRE', 'RS'), (4304606, 'CANOAS', "
            "  'RS') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', '', 'A'),"
            "  (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181', 'A'),"
            "  (51, 'MERCADO CANOAS LTDA', 'CANOAS', '11222333000262', 'A');"
            "insert into mot (motparcod, motcnhvalidade) values (60, now() + interval '1 year');"
            "insert into vei (veicod, veides, veiplaca, vei_capacidade, vei_volume) values (1, 'CAMINHAO', 'ABC1234', "
            "  1000, 10);"
            "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, cliruacob, clibaicob) values "
            "  (50, 4314902, 'RUA A', 'CENTRO', 'RUA COBRANCA', 'BAIRRO'), (51, 4304606, 'RUA B', 'CENTRO', '', '');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'G', 'VE', 'S'),"
            "  (2, 'AJUSTE', 'G', 'AJ', 'S'), (3, 'COMPRA', 'G', 'CO', 'E');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvca) values (20, 1, 'FT', 1, 50, 'TA'),"
            "  (21, 1, 'FT', 1, 51, 'TA'), (22, 1, 'FT', 1, 50, 'TA'), (23, 1, 'FT', 2, 50, 'TA'),"
            "  (24, 1, 'FT', 3, 50, 'TA'), (25, 1, 'FT', 1, 50, 'BL');"
            "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfpesob, nfvol, "
            "  nfdemi) values (901, 1, 101, '1', 50, 1, 'N', 100, 10, 1, current_date), (902, 1, 102, '1', 51, 1, 'N', "
            "  50, 5, 2, current_date), (903, 1, 103, '1', 50, 1, 'EX', 10, 1, 1, current_date), (904, 1, 104, '1', 50, "
            "  1, 'N', 10, 1, 1, current_date), (905, 1, 105, '1', 50, 2, 'N', 10, 1, 1, current_date), (906, 1, 106, "
            "  '1', 50, 3, 'N', 10, 1, 1, current_date);"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfippcod, nfipprocod, "
            "  nfiqtde) values (901, 1, 101, '1', 50, 20, 100, 2), (902, 1, 102, '1', 51, 21, 100, 1), "
            "  (903, 1, 103, '1', 50, 22, 100, 1), (904, 1, 104, '1', 50, 25, 100, 1), (905, 1, 105, '1', 50, 23, 100, "
            "  1), (906, 1, 106, '1', 50, 24, 100, 1)");
    }
    // cargaLida is the load the invoice was on when the caller read it, 0 for none. Saving
    // compares it with the present load and refuses on a difference. The client is part of the
    // invoice's identity, so 102 needs parceiro 51 while 101 fits the default of 50.
    static TNotaCarga nota(int numero, int cargaLida = 0, int parceiro = 50)
    {
        return TNotaCarga{numero, QStringLiteral("1"), 1, parceiro, 0, cargaLida};
    }
    // No load code is set, so saving this creates a load; only Incluir is filled, with no invoice
    // to take off. Vehicle 1 and driver 60 are the ones seeded in SetUp.
    static TCargaNotas novaCarga(const QList<TNotaCarga>& notas)
    {
        TCargaNotas c;
        c.Empresa = 1;
        c.Veiculo = 1;
        c.Motorista = 60;
        c.Incluir = notas;
        return c;
    }
    // The list's row of an invoice made current and toggled as by a double click.
    static void alternar(TFormCarNf* f, int numero)
    {
        // The toggle works on the current row, so the invoice must be found first. In a helper the
        // ASSERT ends only the helper, not the test that called it; a missing invoice is reported
        // and left untoggled, and the test goes on.
        ASSERT_TRUE(f->QNotas.Locate(QStringLiteral("nfnum"), numero));
        f->Marcas->DuploClique();
    }
    // Gives the list in its displayed order, each number followed by its mark: 101 marked and 102
    // free read "101X,102". The mark is trimmed so that a blank one adds nothing. Rows are read by
    // index, without stepping the current row.
    static QString listadas(TFormCarNf* f)
    {
        QStringList r;
        for (int i = 0; i < f->QNotas.RecordCount(); ++i)
            r << f->QNotas.RecordValue(i, f->QNotas[u"nfnum"].Index()).toString()
                     + f->QNotas.RecordValue(i, f->QNotas[u"check"].Index()).toString().trimmed();
        return r.join(u',');
    }
};

// Follows one load through its life on the screen: a refused save, creation, an alteration and two
// map prints. The steps build on each other, so the counts of history rows further down depend on
// every save and print above them.
TEST_F(CargaNotasTest, TheAssemblyScreenBuildsAlterAndMapsALoadOfInvoices)
{
    respostas.AceitarAvisos();
    auto* f = abrir<TFormCarNf>("formcarnf");
    clicar(f, "tbNovo");
    // Counter, cancelled, entry and adjustment invoices are never offered.
    EXPECT_EQ(listadas(f), QStringLiteral("101,102"));

    // Vehicle and driver are filled in before the first save so that the missing mark is the one
    // thing left to refuse.
    digitar(f, "DBEditVei", "1");
    digitar(f, "DBEditMot", "60");
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("Marque ao menos uma nota fiscal"));
    // The refusal has to come before anything is written: not even an empty load may remain.
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("0"));

    // A fixed date and time, so that the start of both history rows can be compared as text below.
    const QDateTime data(QDate(2026, 12, 20), QTime(7, 30));
    f->DtIDataCar->setDateTime(data);
    alternar(f, 101);
    alternar(f, 102);
    // Invoice 101 is worth 100 and 102 is worth 50, so the two marks give a count of 2, padded to
    // five digits, and a total of 150,00.
    EXPECT_EQ(texto(f, "EditQtde"), QStringLiteral("00002"));
    EXPECT_EQ(texto(f, "EditValor"), QStringLiteral("150,00"));
    // Edit changes the current row, so 102 is located again first. Only 102 gets a delivery
    // position; 101 keeps none, which the query after the save shows as 0.
    ASSERT_TRUE(f->QNotas.Locate(QStringLiteral("nfnum"), 102));
    f->QNotas.Edit();
    f->QNotas[u"nf_car_ordenacao"].SetAsInteger(1);
    f->QNotas.Post();
    // Drops the notice of the refused save; otherwise the check for no messages after this save
    // would find it.
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    // The load's code is read back rather than assumed, since the expected history texts and links
    // below contain it.
    const QString carga = linhas("select carcod from car");
    EXPECT_EQ(linhas("select carnum, carsta, carveicod, carmotparcod from car"), QStringLiteral("1,FT,1,60"));
    // A new load gets two history rows at once, both starting at the date typed on the screen. MT
    // is already closed and FT is left open (carsdhf null), so FT is the current status although
    // both begin at the same moment.
    EXPECT_EQ(linhas("select carscarsta, carsdhi, carsdhf is null, carsobs from cars order by carscarsta"),
              QStringLiteral("FT,2026-12-20 07:30:00,t,Carregamento faturado.;MT,2026-12-20 07:30:00,f,Carregamento "
                             "Montado."));
    // The save copies the load's vehicle and driver onto each invoice, beside the link to the load
    // and the delivery position.
    EXPECT_EQ(linhas("select nfnum, nfpvcarcod = " + carga + ", nfveicod, nfmotcod, coalesce(nf_car_ordenacao, 0), "
                     "nf_trocacar from nf where nfpvcarcod is not null order by nfnum"),
              QStringLiteral("101,t,1,60,0,S;102,t,1,60,1,S"));
    EXPECT_EQ(linhas("select nfsnfnum, nfsobs from nfs order by nfsnfnum"),
              "101,Nota Fiscal inserida no carregamento " + carga + ";102,Nota Fiscal inserida no carregamento " + carga);
    // The orders behind the invoices are linked to the load as well: 20 through the item of 101
    // and 21 through the item of 102.
    EXPECT_EQ(linhas("select pvcod from pv where pvcarcod = " + carga + " order by pvcod"), QStringLiteral("20;21"));
    EXPECT_EQ(listadas(f), QStringLiteral("101X,102X"));
    EXPECT_FALSE(f->tbExcluir->isEnabled()) << "a load born invoiced is never open";
    EXPECT_EQ(texto(f, "EditQtde"), QStringLiteral("00002"));
    EXPECT_EQ(texto(f, "EditValor"), QStringLiteral("150,00"));
    FotografarTela(f, {.Textos = {{"DBGridNotas[0,0]", "X"}, {"DBEditMot", "60"}, {"DBEditNumero", "1"}, {"LabelDataCar", "Data do Carregamento"}}});

    // An alteration: 102 unmarked leaves the load; the free invoices offered stay untouched.
    clicar(f, "tbAlterar");
    EXPECT_EQ(listadas(f), QStringLiteral("101X,102X"));
    alternar(f, 102);
    EXPECT_EQ(texto(f, "EditQtde"), QStringLiteral("00001"));
    clicar(f, "tbGravar");
    // Leaving the load clears everything it had put on 102: the link, the vehicle and the position
    // 1 typed earlier. 101 keeps its load and vehicle.
    EXPECT_EQ(linhas("select nfnum, coalesce(nfpvcarcod, 0), coalesce(nfveicod, 0), coalesce(nf_car_ordenacao, 0) "
                     "from nf where nfnum in (101, 102) order by nfnum"),
              "101," + carga + ",1,0;102,0,0,0");
    // The row with no end date is the invoice's current one, so the removal must have closed the
    // insertion row before adding its own.
    EXPECT_EQ(linhas("select nfsobs from nfs where nfsnfnum = 102 and nfsdhf is null"),
              "Nota Fiscal Retirada do carregamento " + carga);
    EXPECT_EQ(linhas("select count(*) from nfs where nfsnfnum = 101"), QStringLiteral("2")) << "every save adds a row";
    // Order 21 is released together with its invoice 102, while order 20 stays because 101 does.
    EXPECT_EQ(linhas("select pvcod, coalesce(pvcarcod, 0) > 0 from pv where pvcod in (20, 21) order by pvcod"),
              QStringLiteral("20,t;21,f"));
    EXPECT_EQ(linhas("select count(*) from cars"), QStringLiteral("2")) << "an alteration writes no history";

    // The map: layout 5 is the report of the invoices' items; a text layout the text map to the printer chosen.
    sql("insert into seg (segcod, segdes) values (1, 'ARROZ');"
        "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE 5KG');"
        "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref) values (100, 'ARROZ', 1, "
        "  1, '10063021', 1, 'ARZ');"
        "insert into est (estempparcod, estprocod, estqtde, estend) values (1, 100, 50, 'A-01');"
        "update nfi set nfipuvessegcod = 1, nfipuveun = 'PC';"
        "update conf set confmapcarlay = 5 where confempparcod = 1");
    QString pdf;
    // The viewer is replaced so that the report's path is caught instead of a preview being shown.
    // The lambda holds a reference to the local pdf, so it is taken away right after the print;
    // left in place it would outlive the variable.
    DMImpressao().Visualizador = [&](const QString& arquivo) { pdf = arquivo; };
    clicar(f, "tbMapa");
    DMImpressao().Visualizador = nullptr;
    EXPECT_FALSE(pdf.isEmpty());
    // The map was built from invoice items and not from order items. It has one line because only
    // 101, with its single item of product 100, is still on the load.
    EXPECT_TRUE(DMMapa().ItensNotas);
    EXPECT_EQ(DMMapa().ItensImpressos(), 1);
    // Printing the map is what moves the load from FT to MP.
    EXPECT_EQ(linhas("select carsta from car"), QStringLiteral("MP"));
    AbridorArquivos abridor;
    // Supplies a printer choice that ends in a file, which abridor collects in abertos. The choice
    // is global, so it is reset to null once the map is printed.
    EscolherImpressoraArquivo();
    sql("update conf set confmapcarlay = 0 where confempparcod = 1");
    respostas.ResponderDialogo(int(mrOk));
    clicar(f, "tbMapa");
    DefinirFabricaEscolhaImpressora(nullptr);
    EXPECT_EQ(abridor.abertos.size(), 1) << respostas.TextosMensagens().join(u'|').toStdString();
    // Two maps were printed, a report and a text, yet the move to MP is recorded once: a load
    // already mapped gets no second row.
    EXPECT_EQ(linhas("select count(*) from cars where carscarsta = 'MP'"), QStringLiteral("1"));
}

TEST_F(CargaNotasTest, OtherInvoicesAreTakenOverFromTheSearchOnce)
{
    // Saved straight through the service, so that 102 already belongs to another load when the
    // screen opens. That is why the list offers only 101.
    const TCargaGravada outra = GravarCargaNotas(novaCarga({nota(102, 0, 51)}));
    respostas.AceitarAvisos();
    auto* f = abrir<TFormCarNf>("formcarnf");
    clicar(f, "tbNovo");
    EXPECT_EQ(listadas(f), QStringLiteral("101"));
    // The search by load finds 102 on the other load; taken twice, it is listed once, at the top, marked.
    for (int vez = 0; vez < 2; ++vez) {
        // The answer runs against the dialog once it is open. The cast is to a reference, so it
        // throws if some other dialog turned up instead of the search.
        respostas.ResponderDialogo([&outra](QWidget& w) {
            auto& b = dynamic_cast<TFormBuscaNotasCar&>(w);
            b.CheckQualquerData->setChecked(true);
            b.EditCarga->setText(QString::number(outra.Carga));
            b.bbSelecionarClick();
            // A click on the title of the mark column marks the rows found, here just 102.
            b.Marcas->ClicarTitulo(*b.DBGridBusca->Columns(0));
            b.bbIncluirClick();
            return 1;
        });
        f->bbOutrasNotasClick();
    }
    EXPECT_EQ(listadas(f), QStringLiteral("102X,101"));
    // The total is 50,00 and not 100,00, so taking 102 a second time neither listed it nor added
    // its value again.
    EXPECT_EQ(texto(f, "EditValor"), QStringLiteral("50,00"));
    EXPECT_TRUE(f->QNotas[u"nfnum"].ReadOnly()) << "the list's columns are read-only again";
    digitar(f, "DBEditVei", "1");
    digitar(f, "DBEditMot", "60");
    clicar(f, "tbGravar");
    // 102 now points to a load other than the one it came from: the save moved it, with no need to
    // remove it there first.
    EXPECT_EQ(linhas("select count(*) from nf where nfnum = 102 and nfpvcarcod <> " + QString::number(outra.Carga)),
              QStringLiteral("1"));
}

TEST_F(CargaNotasTest, TwoWorkstationsTakingOneInvoicePutItOnOneLoad)
{
    // Each thread gets its own connection, so the two saves run in separate transactions and
    // really compete for the invoice.
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    // Which thread wins is left to timing, so the race is run five times. The expectations hold
    // whichever side wins.
    for (int rodada = 0; rodada < 5; ++rodada) {
        QString erros[2];
        // An exception leaving a std::thread would end the whole program, so it is caught inside
        // and kept as text. Each thread writes only its own string and the test reads them after
        // both joins, so no lock is needed.
        const auto gravar = [](TDatabase& banco, QString& erro) {
            try {
                GravarCargaNotas(novaCarga({nota(101)}), banco);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        };
        std::thread t1([&] { gravar(a, erros[0]); });
        std::thread t2([&] { gravar(b, erros[1]); });
        t1.join();
        t2.join();
        // Adds two booleans: the sum is the number of saves that went through, and it must be
        // exactly 1.
        EXPECT_EQ(erros[0].isEmpty() + erros[1].isEmpty(), 1) << rodada;
        // One of the texts is empty, so joining them gives the loser's message without asking
        // which thread lost.
        EXPECT_EQ(erros[0] + erros[1], ENotasIndisponiveis::Mensagem({nota(101)}));
        // A single load row shows that the loser left no empty load behind.
        EXPECT_EQ(linhas("select count(*), count(distinct carnum) from car"), QStringLiteral("1,1"));
        EXPECT_EQ(linhas("select count(*) from nfs where nfsnfnum = 101"), QStringLiteral("1"));
        // Puts invoice 101 back on no load for the next round. Links and history go before the
        // load, so nothing refers to it when it is deleted.
        sql("update nf set nfpvcarcod = null; update pv set pvcarcod = null; delete from nfs; delete from cars; "
            "delete from car");
    }
    // Read on no load, moved to another since: the save names it and writes nothing.
    const TCargaGravada outra = GravarCargaNotas(novaCarga({nota(102, 0, 51)}));
    // 101 is free, but 102 was read as free and now sits on the other load. One such invoice
    // refuses the whole save, so the count stays at the one earlier load and 101 stays free.
    EXPECT_THROW(GravarCargaNotas(novaCarga({nota(101), nota(102, 0, 51)})), ENotasIndisponiveis);
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select coalesce(nfpvcarcod, 0) from nf where nfnum = 101"), QStringLiteral("0"));
    // Taken over from the other load, as the search screen lists it.
    GravarCargaNotas(novaCarga({nota(102, outra.Carga, 51)}));
    EXPECT_EQ(linhas("select count(distinct nfpvcarcod) from nf where nfnum = 102"), QStringLiteral("1"));
}

TEST_F(CargaNotasTest, TwoWorkstationsExpeditingOneLoadWriteOneRow)
{
    // The load is created and then moved to MP through the database function, without printing a
    // map. Both workstations start from this mapped load.
    const TCargaGravada c = GravarCargaNotas(novaCarga({nota(101)}));
    sql("select f_mudar_status_carga(1, " + QByteArray::number(c.Carga) + ", 'MP', 'Carregamento Mapeado.', 2)");
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    QString erros[2];
    const auto expedir = [&](TDatabase& banco, QString& erro) {
        try {
            ExpedirCarga(1, c.Carga, banco);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    };
    std::thread t1([&] { expedir(a, erros[0]); });
    std::thread t2([&] { expedir(b, erros[1]); });
    t1.join();
    t2.join();
    // Exactly one may fail: two failures would give this text twice, and none would give an empty
    // string.
    EXPECT_EQ(erros[0] + erros[1], QStringLiteral("Este carregamento já foi Expedido."));
    // Besides the single AT row, only one history row is open, so the expedition also closed the
    // MP row.
    EXPECT_EQ(linhas("select carsta, (select count(*) from cars where carscarsta = 'AT'), (select count(*) from cars "
                     "where carsdhf is null) from car"),
              QStringLiteral("AT,1,1"));

    // The screen on the shared load record: an expedited load is refused, also when asked on closing.
    TDMVen vendas;
    auto* f = abrir<TFormExped>("formexped");
    // The parameters are the load's code and then the company, the reverse of ExpedirCarga, which
    // takes the company first.
    vendas.QueryCar.Open(QVariantList{c.Carga, 1});
    respostas.Responder(mrYes).AceitarAvisos();
    f->close();
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'),
              QStringLiteral("Deseja expedir este carregamento antes de sair?|Este carregamento já foi Expedido."));
    // Closing the screen also closes the shared record, even though the expedition asked for on
    // the way out was refused.
    EXPECT_FALSE(vendas.QueryCar.Active());
}

TEST_F(CargaNotasTest, TheExpeditionScreenExpeditesTheShownLoad)
{
    const TCargaGravada c = GravarCargaNotas(novaCarga({nota(101)}));
    sql("select f_mudar_status_carga(1, " + QByteArray::number(c.Carga) + ", 'MP', 'Carregamento Mapeado.', 2)");
    TDMVen vendas;
    auto* f = abrir<TFormExped>("formexped");
    vendas.QueryCar.Open(QVariantList{c.Carga, 1});
    // The button follows the status of the record opened after the screen: enabled for this mapped
    // load, disabled once it is expedited.
    EXPECT_TRUE(f->tbExpedir->isEnabled());
    // The weight of 10,00 is that of invoice 101, the only one on the load.
    FotografarTela(f, {.Textos = {{"DBEditCarga", "1"}, {"DBEditPeso", "10,00"}, {"Label_DBEditCarga", "Carregamento"}}});
    respostas.AceitarAvisos();
    clicar(f, "tbExpedir");
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("Carregamento aguardando trânsito."));
    EXPECT_EQ(linhas("select carscarsta, carsobs from cars where carsdhf is null"),
              QStringLiteral("AT,Carregamento Expedido."));
    EXPECT_FALSE(f->tbExpedir->isEnabled());
}

TEST_F(CargaNotasTest, OrdersLeaveAnAssembledLoadInOneTransaction)
{
    // Orders 20 to 22 are put on load 10, then 22 alone returns to FT, so the load holds two
    // assembled orders and one invoiced.
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (10, 1, 1, 'MT');"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 10, 'MT', now());"
        "update pv set pvsta = 'MT', pvcarcod = 10 where pvcod in (20, 21, 22);"
        "update pv set pvsta = 'FT' where pvcod = 22");
    // The cases run in sequence on the same load, so the second starts where the first ended. With
    // "S" order 20 leaves and becomes AB; with "N" order 21 leaves and becomes AA, while 22, being
    // invoiced, is not taken off although it was asked for.
    const struct {
        const char* bloqueio;
        QList<TPedidoCarga> pedidos;
        const char* depois; // orders 20, 21, 22: status and whether on the load
        const char* carga;
    } casos[] = {
        {"S", {{1, 20}}, "AB,f;MT,t;FT,t", "MT"},
        {"N", {{1, 21}, {1, 22}}, "AB,f;AA,f;FT,t", "MT"},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update conf set conf_usa_bloq_pv = '%1'").arg(QLatin1String(c.bloqueio)).toUtf8().constData());
        const TRetiradaCarga r = RetirarPedidosCarga(1, 10, c.pedidos);
        EXPECT_FALSE(r.Excluida) << "an invoiced order keeps the load";
        EXPECT_EQ(linhas("select pvsta, coalesce(pvcarcod, 0) > 0 from pv where pvcod in (20, 21, 22) order by pvcod"),
                  QString::fromLatin1(c.depois));
        EXPECT_EQ(linhas("select carsta from car"), QString::fromLatin1(c.carga));
    }
    // A failure in the middle leaves every order on its load.
    sql("update pv set pvsta = 'MT', pvcarcod = 10 where pvcod in (20, 21); update pv set pvsta = 'MT' where pvcod = 22;"
        "alter table pv add constraint pv_falha check (pvcod <> 21 or pvcarcod is not null)");
    // The constraint rejects only order 21 leaving the load, the middle one of the three. A count
    // of 3 afterwards shows that 20 and 22 were not taken off on their own.
    EXPECT_ANY_THROW(RetirarPedidosCarga(1, 10, {{1, 20}, {1, 21}, {1, 22}}));
    EXPECT_EQ(linhas("select count(*) from pv where pvcarcod = 10"), QStringLiteral("3"));
    // Left in place, the constraint would also stop the screen's removal of order 21 below.
    sql("alter table pv drop constraint pv_falha");

    // The screen: "Não" changes nothing; the last orders taken off leave the load "EX" with its history row.
    auto* f = abrir<TFormRetPedCar>("formretpedcar");
    f->QueryCar.Open(QVariantList{10});
    respostas.Responder(mrNo);
    f->Marcas->ClicarTitulo(*f->DBGridLista->Columns(0));
    clicar(f, "tbRetirar");
    EXPECT_EQ(linhas("select count(*) from pv where pvcarcod = 10"), QStringLiteral("3"));
    respostas.Responder(mrYes).AceitarAvisos();
    // The marks survive the answer "Não", so the same click now takes off all three orders. None
    // is invoiced any longer, so the load is left empty.
    clicar(f, "tbRetirar");
    // The first two texts are the questions, one answered no and one yes; the notices of the
    // removal follow them.
    EXPECT_EQ(respostas.TextosMensagens().mid(2).join(u'|'),
              QStringLiteral("Pedidos removidos do carregamento com sucesso!|Carregamento excluido por não haver mais "
                             "podidos."));
    EXPECT_EQ(linhas("select carsta, (select carsobs from cars where carsdhf is null) from car"),
              QStringLiteral("EX,Carregamento excluido em 'Retirar pedido de Carregamento'. Não há mais pedidos nesse "
                             "carregamento."));
    EXPECT_FALSE(f->tbRetirar->isEnabled());
}

TEST_F(CargaNotasTest, InvoicesLeaveALoadWhileTheirReceivableIsOpen)
{
    const TCargaGravada c = GravarCargaNotas(novaCarga({nota(101), nota(102, 0, 51)}));
    // One receivable for each invoice, matched by number, series and client, with one instalment
    // in status A. Both invoices are therefore listed for removal.
    sql("insert into cpr (cprcod, cprempparcod, cprdocnum, cprdocserie, cprdevparcod) values (1, 1, 101, '1', 50), "
        "  (2, 1, 102, '1', 51);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta) values (1, 1, 1, 'A'), (1, 2, 1, 'A')");
    auto* f = abrir<TFormRetNFCar>("formretnfcar");
    f->QueryCar.Open(QVariantList{c.Carga});
    EXPECT_EQ(f->QLista.RecordCount(), 2);
    // 101 marked; 102 settled meanwhile: the removal is refused, named, and nothing changes.
    f->QLista.First();
    f->Marcas->AlternarMarcacao();
    f->QLista.Next();
    f->Marcas->AlternarMarcacao();
    // Changed after the rows were listed and marked, as another workstation could do. The removal
    // has to check the receivable again when it runs, not rely on the list.
    sql("update cprpg set cprpgsta = 'E' where cprpgcprcod = 2");
    respostas.Responder(mrYes).AceitarAvisos();
    clicar(f, "tbRetirar");
    // Text 0 is the question and text 1 the refusal. value gives an empty string when there is no
    // second text, so the check fails cleanly instead of reading past the end.
    EXPECT_EQ(respostas.TextosMensagens().value(1),
              QStringLiteral("As notas fiscais a seguir não estão mais disponíveis para retirada deste carregamento: "
                             "102/1"));
    // Both invoices stay, 101 included, though only 102 was no longer available.
    EXPECT_EQ(linhas("select count(*) from nf where nfpvcarcod = " + QString::number(c.Carga)), QStringLiteral("2"));

    // Some taken off: the load keeps its status; the last one: "EX" with its history row.
    RetirarNotasCarga(1, c.Carga, {{101, QStringLiteral("1"), 1, 50}});
    // 102 is still on the load, so it keeps FT; order 20 was released along with invoice 101.
    EXPECT_EQ(linhas("select carsta from car"), QStringLiteral("FT"));
    EXPECT_EQ(linhas("select coalesce(pvcarcod, 0) from pv where pvcod = 20"), QStringLiteral("0"));
    // Opens the receivables again, as 102 could not be taken off while its instalment was in
    // status E.
    sql("update cprpg set cprpgsta = 'A'");
    const TRetiradaCarga r = RetirarNotasCarga(1, c.Carga, {{102, QStringLiteral("1"), 1, 51}});
    EXPECT_TRUE(r.Excluida);
    EXPECT_EQ(linhas("select carsta, (select carsobs from cars where carsdhf is null and carscarsta = 'EX') from car"),
              QStringLiteral("EX,Carregamento excluido em 'Retirar nota de Carregamento'. Não há mais notas nesse "
                             "carregamento."));
}

// The reprint screen maps an invoiced load in each layout the company may choose, text (through the printer dialog,
// to the desktop file) or report (its preview): the load moves to "MP" with one history row, and a second reprint
// keeps that one row.
TEST_F(CargaNotasTest, TheReprintMapsALoadInEveryLayoutMarkingItOnce)
{
    sql("insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (5, 1, 1, 'FT', 1);"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 5, 'MT', now());"
        "update pv set pvcarcod = 5 where pvcod in (20, 21);"
        "insert into marcas (marcascod, marcasdes) values (1, 'TIO JOAO') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (1, 'ARROZ') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE 5KG') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem) values"
        "  (100, 'ARROZ TIO JOAO 5KG', 1, 1, '10063021', 1, 'ARZ-5', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estend) values (1, 100, 50, 'A-01');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviuveun, pviuvemult, pviqtde,"
        "  pviqtdeate, pviqtdeatecar, pvivvate) values (20, 1, 100, 1, 1, 'UN', 1, 2, 2, 2, 10),"
        "  (21, 1, 100, 1, 1, 'UN', 1, 1, 1, 1, 10)");
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.AceitarAvisos();
    int previas = 0;
    // Counts previews instead of showing them. It refers to the local previas, so it is removed at
    // the end of the test.
    DMImpressao().Visualizador = [&](const QString&) { ++previas; };
    TDMVen vendas;
    auto* r = abrir<TFormReImprMapa>("formreimprmapa");
    for (int layout : {1, 2, 3, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(layout);
        // Each layout starts from an invoiced load with no MP row. This stands outside the inner
        // loop on purpose: the second print must meet the load already mapped.
        sql(QStringLiteral("delete from cars where carscarsta = 'MP'; update car set carsta = 'FT' where carcod = 5;"
                           "update conf set confmapcarlay = %1 where confempparcod = 1")
                .arg(layout)
                .toUtf8()
                .constData());
        // Layouts 1, 2, 3 and 11 of this list print as text; 7, 8, 9 and 10 are reports.
        const bool texto = layout <= 3 || layout == 11;
        for (int vez = 0; vez < 2; ++vez) {
            respostas.Limpar();
            previas = 0;
            abridor.abertos.clear();
            // Only a text layout asks for a printer. An answer prepared for a report would stay
            // unused and fail the Pendentes check at the end of the round.
            if (texto)
                respostas.ResponderDialogo(int(mrOk));
            // Opened anew for each print, because printing closes the shared record.
            vendas.QueryCar.Open(QVariantList{5, 1});
            clicar(r, "tbReimprimir");
            EXPECT_EQ(linhas("select carsta || '/' || (select count(*) from cars where carscarcod = 5 and carscarsta = "
                             "'MP') from car where carcod = 5"),
                      QStringLiteral("MP/1"));
            EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QString());
            EXPECT_EQ(abridor.abertos.size(), texto ? 1 : 0);
            // A text layout shows no preview, a report shows one, and layout 9 shows two.
            EXPECT_EQ(previas, texto ? 0 : layout == 9 ? 2 : 1);
            EXPECT_FALSE(respostas.Pendentes());
        }
    }
    DMImpressao().Visualizador = nullptr;
    DefinirFabricaEscolhaImpressora(nullptr);
}

TEST_F(CargaNotasTest, ThePrintsPassTheirOrdersRefuseExpeditedLoadsAndTakeLists)
{
    // Loads 5, 8, 9, 10 and 12 are mapped and 11 is deleted, leaving gaps in the codes for the
    // range checks further down.
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (5, 1, 1, 'MP'), (8, 1, 2, 'MP'), "
        "  (9, 1, 3, 'MP'), (10, 1, 4, 'MP'), (11, 1, 5, 'EX'), (12, 1, 6, 'MP');"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) select 1, carcod, 'FT', now() from car;"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) select 1, carcod, 'MP', now() from car;"
        "update conf set confmapcarlay = 5 where confempparcod = 1");
    DMImpressao().Visualizador = [](const QString&) {};
    TDMVen vendas;
    respostas.AceitarAvisos();
    // The reprint of a mapped load passes "(" order ")"; the one of an invoiced load the order as typed.
    auto* r = abrir<TFormReImprMapa>("formreimprmapa");
    vendas.QueryCar.Open(QVariantList{5, 1});
    digitar(r, "EditPedido", "21");
    clicar(r, "tbReimprimir");
    EXPECT_EQ(DMMapa().PedidosMapa, QStringLiteral("(21)"));
    EXPECT_FALSE(vendas.QueryCar.Active()) << "the shared record is closed after printing";
    auto* n = abrir<TFormImprMapaNF>("formimprmapanf");
    // This screen has its own load query, unlike the reprint screen, which prints the record
    // shared through TDMVen.
    n->QueryCar.Open(QVariantList{8, 1});
    digitar(n, "EditPedido", "21");
    clicar(n, "tbImprimir");
    EXPECT_EQ(DMMapa().PedidosMapa, QStringLiteral("21"));
    EXPECT_EQ(DMMapa().CargasMapa, QStringLiteral("8"));
    // An expedited load is refused by both.
    sql("insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 9, 'AT', now())");
    respostas.Limpar();
    n->QueryCar.Open(QVariantList{9, 1});
    // Imprimir is called directly so that its result can be checked along with the notice.
    EXPECT_FALSE(n->Imprimir());
    vendas.QueryCar.Open(QVariantList{9, 1});
    EXPECT_FALSE(r->Imprimir());
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'),
              QStringLiteral("Este carregamento já foi Expedido.|Este carregamento já foi Expedido."));
    DMImpressao().Visualizador = nullptr;

    // The manifest: an empty field opens nothing; a load its parameter.
    QStringList gerenciador;
    // Stands in for the print manager: it records the report name and parameter and hands back an
    // empty widget. It refers to the local gerenciador, so it is reset after use.
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        gerenciador << o + u' ' + p;
        return std::make_unique<QWidget>();
    });
    respostas.ResponderDialogo(int(mrOk));
    auto* m = abrir<TFormImprRom>("formimprrom");
    respostas.Limpar();
    m->bbImprimirClick();
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("Informe o Carregamento ."));
    m->EditCarga->setText(QStringLiteral("12"));
    m->bbImprimirClick();
    DefinirFabricaGerenciadorImpressao(nullptr);
    // One entry after two clicks: the click with the empty field never reached the manager.
    EXPECT_EQ(gerenciador.join(u'|'), QStringLiteral("ROMANEIO P_CARCOD=12"));

    // Several loads: "5;8-10" names loads 5 and 8 to 10 (11 is deleted); a bad item or an empty list is refused.
    EXPECT_EQ(CargasDaFormula({QStringLiteral("5"), QStringLiteral("8-11")}), (QList<int>{5, 8, 9, 10}));
    // With an open end the bound itself is left out: "?-8" gives 5 but not 8, and "12-?" gives
    // nothing, since 12 is the highest load.
    EXPECT_EQ(CargasDaFormula({QStringLiteral("?-8"), QStringLiteral("12-?")}), (QList<int>{5}));
    auto* c = abrir<TFormImprMapaColeta>("formimprmapacoleta");
    // In "5;8-x" the first item is good, yet the list is refused as a whole with a single message.
    for (const char* lista : {"", "5;8-x"}) {
        respostas.Limpar();
        c->EditCargas->setText(QString::fromLatin1(lista));
        c->bbReImprimirClick();
        EXPECT_EQ(respostas.TextosMensagens().size(), 1) << lista;
    }
    // On a text layout each load of the list is printed in turn, to the one printer chosen.
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    sql("update conf set confmapcarlay = 0 where confempparcod = 1; update car set carsta = 'FT' where carcod <> 11");
    respostas.Limpar();
    // Only one dialog answer is prepared for the whole list, so the printer is asked for once and
    // not for each load.
    respostas.ResponderDialogo(int(mrOk));
    c->EditCargas->setText(QStringLiteral("5;8-10"));
    c->bbReImprimirClick();
    DefinirFabricaEscolhaImpressora(nullptr);
    // "5;8-10" names loads 5, 8, 9 and 10, so four files are opened, one for each load.
    EXPECT_EQ(abridor.abertos.size(), 4) << respostas.TextosMensagens().join(u'|').toStdString();
}

} // namespace
} // namespace tavoren::test
