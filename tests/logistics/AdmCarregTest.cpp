// The load administration driven by its components: the filters (each typed value bound, the entry operations only
// under "Entrada" and "Todas", the load's creation day), the targets as one table of cases (off any load, a target
// load alone, a new load with its message, a new load without its vehicle), and a failure in the middle leaving
// every invoice as it was.
#include "tests/registers/RegistrosTest.h"

#include "logistics/loads/UnFormAdmCarreg.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "tests/support/Digitacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace tavoren::test {
namespace {

// Drives the load screen through its component names and reads the outcome back from the database.
// Set-up fills invoices, orders and loads; the helpers open the screen, press its buttons, read
// the list and mark invoices in it. estado() takes a text snapshot of invoices and orders, which
// the tests compare before and after a change. A list has to be selected before anything can be
// marked, and marks have to be set before the changes are applied.
class AdmCarregTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        // Has to run first: company 1 is used throughout the rows below, yet only company 2 is
        // inserted here.
        RegistrosTest::SetUp();
        // Company 1: exit invoices 101 (client 50, order 20, on no load) and 102 (client 51, order 21, on load 500
        // with driver 60, vehicle 1 and carrier 70), the entry invoice 103 (on no load); company 2 has an order 30
        // and an invoice 104 of its own. Load 500 was made on 01/12/2026, load 501 today.
        sql("insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
            "insert into tforn (tforcod, tfordes) values ('TR', 'TRANSPORTADORA') on conflict do nothing");
        // The parties come before the drivers, carriers and clients that carry their codes. Loads
        // 500 and 501 have numbers 7 and 8, so the next one of company 1 is 9. Order 30 of company
        // 2 names load 900, which is not among the loads, so any change to that order is easy to
        // see. Invoice 102 alone starts with load, driver, vehicle and carrier, which lets a case
        // show which of them are kept.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', '', "
            "  'A'), (61, 'PEDRO MOTORISTA', 'PEDRO', '', 'A'), (70, 'TRANSPORTES SUL', 'SUL', '', 'A'),"
            "  (71, 'TRANSPORTES NORTE', 'NORTE', '', 'A'), (50, 'MERCADO BOA VISTA', 'BOA VISTA', '', 'A'),"
            "  (51, 'MERCADO CANOAS', 'CANOAS', '', 'A');"
            "insert into mot (motparcod, motcnhvalidade) values (60, now() + interval '1 year'), (61, now() + interval "
            "  '1 year');"
            "insert into forn (forparcod, fortforcod) values (70, 'TR'), (71, 'TR');"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234'), (2, 'VAN', 'DEF5678');"
            "insert into cli (cliparcod, cliruaent, clibaient) values (50, 'RUA A', 'CENTRO'), (51, 'RUA B', 'CENTRO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values (1, 'VENDA', 'G', "
            "  'VE', 'S', 'A'), (3, 'COMPRA', 'G', 'CO', 'E', 'A');"
            "insert into eol (eolopnfcod, eolempparcod) values (1, 1), (3, 1);"
            "insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) values "
            "  (500, 1, 7, 'FT', 1, 60, '2026-12-01 10:00'), (501, 1, 8, 'FT', 1, 60, now());"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcarcod) values (20, 1, 'FT', 1, 50, "
            "  null), (21, 1, 'FT', 1, 51, 500), (30, 2, 'FT', 1, 50, 900);"
            "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvl, nfpesobruto, nfvol, "
            "  nfdtemi, nfcadhorario, nfpvcod, nfcarcod, nfmotparcod, nfveicod, nftranspcod) values "
            "  (901, 1, 101, '1', 50, 1, 'N', 100, 10, 1, current_date, now(), 20, 0, null, null, null),"
            "  (902, 1, 102, '1', 51, 1, 'N', 50.5, 5, 2, current_date, now(), 21, 500, 60, 1, 70),"
            "  (903, 1, 103, '1', 50, 3, 'N', 10, 1, 1, current_date, now(), 0, 0, null, null, null),"
            "  (904, 2, 104, '1', 50, 1, 'N', 10, 1, 1, current_date, now(), 30, 0, null, null, null)");
    }
    TFormAdmCarreg* abrirTela()
    {
        auto* f = abrir<TFormAdmCarreg>("formadmcarreg");
        f->CheckQualquerData->setChecked(true);
        return f;
    }
    static void apertar(QWidget* f, const char* nome)
    {
        // A name that is not found presses nothing, and the expectations after the call then see
        // that nothing happened.
        if (auto* b = Achar<QPushButton>(f, nome))
            b->click();
    }
    static QString listadas(TFormAdmCarreg* f)
    {
        // A closed list reads as an empty text. The numbers keep the order of the rows, so
        // comparing the text checks the sorting too.
        QStringList r;
        for (int i = 0; f->QNotas.Active() && i < f->QNotas.RecordCount(); ++i)
            r << f->QNotas.RecordValue(i, f->QNotas[u"nfnum"].Index()).toString();
        return r.join(u',');
    }
    static void marcar(TFormAdmCarreg* f, int numero)
    {
        // The double click acts on the current row, so the row must be located first. A failed
        // ASSERT leaves just this helper: the calling test records the failure and goes on.
        ASSERT_TRUE(f->QNotas.Locate(QStringLiteral("nfnum"), numero));
        f->Marcas->DuploClique();
    }
    // What the invoices and orders hold: number, load (both names), driver, vehicle, carrier; order, company, load.
    QString estado()
    {
        // Null and 0 both read as 0 here, so the snapshot does not tell "no load" written in one
        // way from the other. nfpvcarcod is not written by the set-up or by the resets, yet the
        // expected rows show it equal to nfcarcod: they count on it being kept in step when
        // nfcarcod is written.
        return linhas("select nfnum, coalesce(nfcarcod, 0), coalesce(nfpvcarcod, 0), coalesce(nfmotparcod, 0), "
                      "coalesce(nfveicod, 0), coalesce(nftranspcod, 0) from nf order by nfnum")
               + u'|'
               + linhas("select pvcod, pvempparcod, coalesce(pvcarcod, 0) from pv order by pvempparcod, pvcod");
    }
};

TEST_F(AdmCarregTest, FiltersListTheInvoicesWithEveryTypedValueBound)
{
    auto* f = abrirTela();
    // The state before anything is listed: no marks, and exits chosen in the box.
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("Qtde Notas : 0"));
    EXPECT_EQ(f->LabelValor->text(), QStringLiteral("Valor : 0,00"));
    EXPECT_EQ(f->ComboNatureza->currentText(), QStringLiteral("Saída"));
    // One search and the invoice numbers it must list, in order. A null edit means that no code is
    // typed; natureza is the index in the box: 0 entries, 1 exits, 2 both. Under "both", 101 and
    // 103 come before 102 because they are on no load and 102 is on load 500. Invoice 104 is in no
    // list, as it belongs to company 2.
    const struct {
        const char* caso;
        const char* edit; // typed code
        const char* valor;
        int natureza;
        bool semCarga;
        const char* lista;
    } casos[] = {
        {"exits only by default", nullptr, nullptr, 1, false, "101,102"},
        {"entries under Entrada", nullptr, nullptr, 0, false, "103"},
        {"both under Todas, by load", nullptr, nullptr, 2, false, "101,103,102"},
        {"an invoice number", "EditNota", "102", 1, false, "102"},
        {"an order", "EditPedido", "20", 1, false, "101"},
        {"a load", "EditCarga", "500", 1, false, "102"},
        {"a client", "EditCliente", "51", 1, false, "102"},
        {"a driver", "EditMotorista", "60", 1, false, "102"},
        {"a carrier", "EditTransp", "70", 1, false, "102"},
        {"a vehicle", "EditVeiculo", "1", 1, false, "102"},
        {"Sem Carregamento", nullptr, nullptr, 2, true, "101,103"},
    };
    for (const auto& c : casos) {
        // One screen serves all the cases, so the codes typed before must go. Left in place,
        // invoice number 102 together with order 20 would find nothing, since order 20 belongs to
        // invoice 101.
        for (const char* e : {"EditNota", "EditPedido", "EditCarga", "EditCliente", "EditMotorista", "EditTransp",
                              "EditVeiculo"})
            Achar(f, e)->clear();
        if (c.edit)
            digitar(f, c.edit, QString::fromLatin1(c.valor));
        f->ComboNatureza->setCurrentIndex(c.natureza);
        f->CheckSemCarga->setChecked(c.semCarga);
        apertar(f, "bbSelecionar");
        EXPECT_EQ(listadas(f), QString::fromLatin1(c.lista)) << c.caso;
    }
    // None of the searches may have shown a message.
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();

    // Typed values never reach the statement's text.
    TFiltroAdmCarreg filtro;
    // Numbers picked so that finding them in the statement can only mean a typed value was written
    // into it. The statement is built here but not run.
    filtro.Nota = 4242;
    filtro.Motorista = 4343;
    QVariantList valores;
    const QString sql = SQLNotasAdmCarreg(filtro, valores);
    EXPECT_FALSE(sql.contains(QStringLiteral("4242")) || sql.contains(QStringLiteral("4343"))) << sql.toStdString();
    // Together with the line above, this shows the values were bound and not simply dropped.
    EXPECT_TRUE(valores.contains(4242) && valores.contains(4343));

    // The load's creation day reaches the loads: only 102's load was made on 01/12/2026.
    f->CheckSemCarga->setChecked(false);
    // With entries and exits both admitted and no "without load" filter, the day alone narrows the
    // list. Invoices 101 and 103 drop out because they are on no load.
    f->ComboNatureza->setCurrentIndex(2);
    f->CheckQualquerDataCarga->setChecked(false);
    // Load 500 was made at 10:00 on this day, so the filter has to take in the whole day and not
    // just its first instant.
    f->DTPDataCarga->setDate(QDate(2026, 12, 1));
    apertar(f, "bbSelecionar");
    EXPECT_EQ(listadas(f), QStringLiteral("102"));

    // Marks add up under the grid.
    marcar(f, 102);
    // A count of one is shown with two digits, while the screen with nothing marked reads a plain
    // 0.
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("Qtde Notas : 01"));
    // Value 50.5 and volume 2 are those of invoice 102, the one marked.
    EXPECT_EQ(f->LabelValor->text(), QStringLiteral("Valor : 50,50"));
    EXPECT_EQ(f->LabelVolume->text(), QStringLiteral("Volume : 2,00"));
}

TEST_F(AdmCarregTest, ApplyingMovesTheMarkedInvoicesAndTheirOrders)
{
    // Taken once before the cases; each of them must start from it again.
    const QString inicial = estado();
    // What is marked, which targets are given and what must come of it. A null target is not typed
    // and has to leave that column alone: with carrier 71 and driver 61, invoice 102 keeps load
    // 500 and vehicle 1. In mensagem and depois "%1" stands for the new load's code. An empty
    // depois means that nothing may be written.
    const struct {
        const char* caso;
        QList<int> marcadas;
        const char* transp;
        const char* motorista;
        const char* veiculo;
        const char* carga;
        bool semCarga, novaCarga;
        const char* mensagem; // "%1": the new load's code
        const char* depois;   // invoices 101 and 102 (number, load, load, driver, vehicle, carrier) | orders
    } casos[] = {
        {"off any load: load, driver and vehicle 0, the carrier kept", {102}, nullptr, nullptr, nullptr, nullptr, true,
         false, "", "101,0,0,0,0,0;102,0,0,0,0,70"},
        {"a target load alone changes only the load", {101}, nullptr, nullptr, nullptr, "501", false, false, "",
         "101,501,501,0,0,0;102,500,500,60,1,70"},
        {"a carrier and a driver alone", {101, 102}, "71", "61", nullptr, nullptr, false, false, "",
         "101,0,0,61,0,71;102,500,500,61,1,71"},
        {"a new load with its driver and vehicle", {101, 102}, nullptr, "61", "2", nullptr, false, true,
         "As notas selecionadas foram associadas ao novo carregamento: %1", "101,%1,%1,61,2,0;102,%1,%1,61,2,70"},
        {"a new load without its vehicle writes nothing", {101}, nullptr, "61", nullptr, nullptr, false, true,
         "É obrigatório o preenchimento do campo \"Veículo\"", ""},
        {"nothing marked", {}, "71", nullptr, nullptr, nullptr, false, false, "Marque as Notas para alteração.", ""},
    };
    for (const auto& c : casos) {
        // Removes the loads made by an earlier case, the cars rows before the car rows they name,
        // and puts back the columns the screen may have changed. nova below counts on this: any
        // load other than 500 and 501 is one this case made.
        sql("delete from cars where carscarcod not in (500, 501); delete from car where carcod not in (500, 501);"
            "update nf set nfcarcod = 0, nfmotparcod = null, nfveicod = null, nftranspcod = null where nfcod = 901;"
            "update nf set nfcarcod = 500, nfmotparcod = 60, nfveicod = 1, nftranspcod = 70 where nfcod = 902;"
            "update pv set pvcarcod = null where pvcod = 20 and pvempparcod = 1;"
            "update pv set pvcarcod = 500 where pvcod = 21");
        // Goes no further if the reset missed something, since the cases after it would be
        // measured against a wrong start.
        ASSERT_EQ(estado(), inicial);
        // Cleared first, so that the messages read after the click belong to this case.
        respostas.Limpar();
        respostas.AceitarAvisos();
        auto* f = abrirTela();
        apertar(f, "bbSelecionar");
        for (int n : c.marcadas)
            marcar(f, n);
        f->CheckSemCargaAlvo->setChecked(c.semCarga);
        // setChecked does not emit clicked, so the box's click handler is called by hand; the same
        // goes for the new load's box below.
        f->CheckSemCargaAlvoClick();
        f->CheckNovaCarga->setChecked(c.novaCarga);
        f->CheckNovaCargaClick();
        const std::pair<const char*, const char*> alvos[] = {{"EditTranspAlvo", c.transp},
                                                             {"EditMotoristaAlvo", c.motorista},
                                                             {"EditVeiculoAlvo", c.veiculo},
                                                             {"EditCargaAlvo", c.carga}};
        // Typed after both boxes have been handled, and just for the targets the case gives.
        for (const auto& [edit, valor] : alvos)
            if (valor)
                digitar(f, edit, QString::fromLatin1(valor));
        // The answer has to be ready before the click, because the question is asked while the
        // click is still running.
        respostas.Responder(mrYes);
        apertar(f, "bbAplicar");
        // Gives 0 when no load was made, which the cases that write nothing check for.
        const QString nova = linhas("select coalesce(max(carcod), 0) from car where carcod not in (500, 501)");
        // A text without "%1" comes back from arg unchanged, so fixed messages and the one with
        // the load's code go through the same line.
        const QString mensagem = QString::fromUtf8(c.mensagem).arg(nova);
        QStringList vistas = respostas.TextosMensagens();
        // The confirmation is taken out before comparing, so one table can hold cases that are
        // applied as well as cases that are refused.
        vistas.removeAll(QStringLiteral("Deseja realmente aplicar as alterações?"));
        EXPECT_EQ(vistas.join(u'|'), mensagem) << c.caso;
        if (QString::fromLatin1(c.depois).isEmpty()) {
            // Refused cases end here: invoices and orders as they were, and no load left behind.
            EXPECT_EQ(estado(), inicial) << c.caso;
            EXPECT_EQ(nova, QStringLiteral("0")) << c.caso;
            continue;
        }
        const QString pedidos = linhas("select pvcod, pvempparcod, coalesce(pvcarcod, 0) from pv order by "
                                       "pvempparcod, pvcod");
        EXPECT_EQ(linhas("select nfnum, coalesce(nfcarcod, 0), coalesce(nfpvcarcod, 0), coalesce(nfmotparcod, 0), "
                         "coalesce(nfveicod, 0), coalesce(nftranspcod, 0) from nf where nfnum in (101, 102) order by "
                         "nfnum"),
                  QString::fromLatin1(c.depois).arg(nova))
            << c.caso;
        // The orders follow their invoices' load; company 2's order is never touched.
        EXPECT_TRUE(pedidos.endsWith(QStringLiteral("30,2,900"))) << c.caso << pedidos.toStdString();
        if (c.novaCarga) {
            // Number 9 follows 7 and 8, and vehicle 2 and driver 61 are the targets typed.
            EXPECT_EQ(linhas("select carempparcod, carnum, carsta, carveicod, carmotparcod from car where carcod = "
                             + nova),
                      QStringLiteral("1,9,FT,2,61"));
            // The new load gets a single cars row, with the load's own status FT and carsdhf left
            // null.
            EXPECT_EQ(linhas("select carscarsta, carsdhf is null from cars where carscarcod = " + nova),
                      QStringLiteral("FT,t"));
            // Orders 20 and 21 belong to invoices 101 and 102, both marked in this case, so both
            // move to the new load.
            EXPECT_EQ(pedidos, "20,1," + nova + ";21,1," + nova + ";30,2,900");
        }
        // The targets and boxes cleared, the list closed.
        if (mensagem.isEmpty() || c.novaCarga) {
            EXPECT_TRUE(Achar(f, "EditMotoristaAlvo")->text().isEmpty()) << c.caso;
            EXPECT_FALSE(f->CheckNovaCarga->isChecked() || f->CheckSemCargaAlvo->isChecked()) << c.caso;
            EXPECT_FALSE(f->QNotas.Active()) << c.caso;
        }
        f->close();
    }
}

TEST_F(AdmCarregTest, AFailureInTheMiddleLeavesEveryInvoiceAsItWas)
{
    // The second invoice's write fails after the new load and the first invoice were written.
    sql("create function f_falha_nf() returns trigger language plpgsql as $$ begin if new.nfcod = 902 then raise "
        "exception 'nota bloqueada'; end if; return new; end $$;"
        "create trigger nf_falha before update on nf for each row execute function f_falha_nf()");
    // Taken after the trigger exists; the trigger acts on updates alone and has changed nothing by
    // itself.
    const QString antes = estado();
    respostas.AceitarAvisos();
    auto* f = abrirTela();
    apertar(f, "bbSelecionar");
    // The trigger looks at the invoice's code, 902, which is the invoice with number 102. Marking
    // 101 as well gives the screen a write that succeeds and has to be undone.
    marcar(f, 101);
    marcar(f, 102);
    f->CheckNovaCarga->setChecked(true);
    f->CheckNovaCargaClick();
    digitar(f, "EditMotoristaAlvo", "61");
    digitar(f, "EditVeiculoAlvo", "2");
    respostas.Responder(mrYes);
    apertar(f, "bbAplicar");
    // The text raised by the server has to reach the user. It is searched for in all the messages,
    // as the confirmation is among them.
    EXPECT_TRUE(respostas.TextosMensagens().join(u'|').contains(QStringLiteral("nota bloqueada")))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(estado(), antes);
    // Loads 500 and 501 alone remain and cars is as empty as the set-up left it: the new load was
    // undone along with the first invoice.
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("2"));
    EXPECT_EQ(linhas("select count(*) from cars"), QStringLiteral("0"));
    // The marks stay for another try.
    EXPECT_TRUE(f->QNotas.Active());
    EXPECT_EQ(f->LabelQtde->text(), QStringLiteral("Qtde Notas : 02"));
    // The mark in the first row, the driver's code typed and the name found for it are still on
    // the screen after the failure.
    FotografarTela(f, {.Textos = {{"DBGridNotas[0,0]", "X"}, {"EditMotoristaAlvo", "61"}, {"EditMotoristaAlvoDes", "PEDRO MOTORISTA"}, {"LabelDataCarga", "Data do Carregamento"}, {"ComboNatureza", "Saída"}}});
}

} // namespace
} // namespace tavoren::test
