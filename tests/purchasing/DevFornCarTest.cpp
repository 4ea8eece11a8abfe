// The supplier return by load: the screen opened from the menu panel, then driven offscreen over entry invoices of
// supplier 60 laid down by SQL. The load's cases (a quantity spread over two invoices, a line partly returned
// before, the values of a partial return, a critique, lines and reason of the written invoices), hostile maps, the
// manual dialog's checks, and two connections returning the last units of one line.
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/cancellation/UnValidadorCancelamentoNotaFiscal.h"
#include "purchasing/UnDevFornCar.h"
#include "purchasing/UnDevFornCarInserir.h"
#include "purchasing/UnFormPedCompra.h"
#include "purchasing/UnServicoDevFornCar.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <chrono>
#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture lays down a supplier, two products and their operations by SQL, then drives the
// screen through its own widgets. A test first writes entry invoices with entrada(), then calls
// nova() for the header and importar() for a map made by mapa(), and saves with tbGravar. What the
// screen holds is read from its datasets, what was written is read back by query, and messages
// come from respostas. The entries must exist before the import, because the import is what
// allocates the quantities asked over them.
class DevFornCarTest : public CadastroTest {
public:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // A failed assertion here leaves SetUp before the seed runs, and GoogleTest then skips the
        // test body but still calls TearDown.
        ASSERT_TRUE(pasta.isValid());
        // Supplier 60 delivers coffee (200, its code 777) and sugar (201, code 778), both sold by the unit; the
        // purchase operation 500, the return 700 numbered by layout 5 from 300.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181');"
            "insert into forn (forparcod) values (60);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
            " (200, 'CAFE', 'CF1', 1, 1, '09012100'), (201, 'ACUCAR', 'AC1', 1, 1, '17019900');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvedispven) values"
            " (20, 200, 'P', 'PACOTE', 'UN', 1, 'S', 'S'), (21, 201, 'P', 'PACOTE', 'UN', 1, 'S', 'S');"
            "insert into est (estempparcod, estprocod, estqtde) values (1, 200, 100), (1, 201, 100);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values"
            " (1, 200, 60, 'P', 1, '777'), (1, 201, 60, 'P', 1, '778');"
            "insert into regtrib (regtribcod) values (1) on conflict do nothing;"
            "update emp set empregtribcod = 1 where empparcod = 1;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat, cstpiscofins_cstdevol)"
            " values ('50', 1, 'E', '98'), ('98', 1, 'S', null) on conflict (cstpiscofins_cod, cstpiscofins_regtribcod)"
            " do update set cstpiscofins_cstdevol = excluded.cstpiscofins_cstdevol;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcfopcode,"
            " opnfcfopcodi) values (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', null, null),"
            " (700, 'DEVOLUCAO A FORNECEDOR', 'S', 'A', 'DF', 'GC', 'NF', 5202, 6202);"
            "insert into lay (laycod, laydes) values (5, 'DEVOLUCAO FORNECEDOR')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 5, 300, '1');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 5);"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA', 'E'), (5202, 'DEVOLUCAO DE COMPRA', 'S'),"
            " (6202, 'DEVOLUCAO INTERESTADUAL', 'S') on conflict (cfopcod) do nothing;"
            "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values"
            " (40, 'MERCADORIA FORA DO PEDIDO', 0, 'N');");
        // Set once for the whole test: the cases below read a message with Ultima() and queue no
        // answer of their own for it.
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        // The form goes before the base class tears down what lies under it. When no form was
        // opened the pointer is null and the delete does nothing.
        delete f.data();
        CadastroTest::TearDown();
    }

    // An entry invoice of supplier 60 issued that day, with lines {product, quantity, value}; ICMS at 12 %, PIS
    // 1,65 % and COFINS 7,6 % of the value, real cost a quarter of it and a Simples Nacional credit of 3 %.
    void entrada(int nfcod, const char* data, std::initializer_list<std::pair<int, double>> linhas, double valor = 10)
    {
        // The marker %1 stands twice, so one argument gives the invoice both its code and its
        // number; tests can then look for 9001 in either column. No stock is touched here: the
        // seeded 100 units stay whatever the entries say.
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi) "
                           "values (%1, 1, 60, %1, '1', 500, 'SA', '%2')")
                .arg(nfcod)
                .arg(QLatin1String(data))
                .toUtf8()
                .constData());
        // Incremented before use, so the lines of an invoice are numbered from 1.
        int seq = 0;
        for (const auto& [produto, qtde] : linhas) {
            // With the default value of 10, a quantity of 6 gives a line of 60: ICMS 7,20, PIS
            // 0,99, COFINS 4,56, real cost 15 and credit 1,80.
            const double v = qtde * valor;
            // Each arg() fills the lowest marker left, so the order of the arguments is the order
            // of the numbers, not of the columns. The marker %6 serves twice: the ICMS base equals
            // the line's value. A product other than 200 gets packaging 21, so pass 200 or 201.
            sql(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, "
                               "nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivl, nfivlunit, "
                               "nfibcicms, nfialiqicms, nfivlicms, nfivlpis, nfivlcofins, nficustoreal, nfivlcredicmssn, "
                               "nficstcod, nficfopcod, nficstpiscofinscod) values (%1, %2, 1, 60, %1, '1', %3, %4, "
                               "'PACOTE', 'UN', 1, %5, %6, %7, %6, 12, %8, %9, %10, %11, %12, '000', 1102, '50')")
                    .arg(nfcod)
                    .arg(++seq)
                    .arg(produto)
                    .arg(produto == 200 ? 20 : 21)
                    .arg(qtde)
                    .arg(v)
                    .arg(valor)
                    .arg(v * 0.12)
                    .arg(v * 0.0165)
                    .arg(v * 0.076)
                    .arg(v / 4)
                    .arg(v * 0.03)
                    .toUtf8()
                    .constData());
        }
    }
    // Replaces the current screen, so neither header, items nor edit state of an earlier case
    // carry over.
    void abrir()
    {
        delete f.data();
        f = new TFormDevFornCar;
        MostrarAtiva(f);
    }
    // Types a code and moves the focus away, as a user tabbing on would. Qt delivers focus changes
    // to the active window, which is why abrir() shows the form through MostrarAtiva.
    void codigo(QLineEdit* e, int valor)
    {
        Redigitar(e, QString::number(valor));
        f->memoObs->setFocus(); // leaving validates it
    }
    void nova()
    {
        // The guarded pointer is null before the first opening and after a deletion. A screen that
        // is already open is kept, so a second load can follow a save on the same form.
        if (!f)
            abrir();
        // The click comes first because the header edits are disabled until then. Operation,
        // supplier and reason follow, all before a map is imported.
        f->tbNovo->click();
        codigo(f->EditOpnfCod, 700);
        codigo(f->EditFornCod, 60);
        codigo(f->EdittdvnfCod, 40);
    }
    // Writes a load map under the test's folder and returns its path. The prologue lands between
    // the XML declaration and the root element, the place where a DOCTYPE belongs. The load number
    // and dates are the same in all maps made here; a name used again overwrites the earlier file.
    QString mapa(const QString& nome, const QString& produtos, const QString& prologo = {})
    {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        // EXPECT and not ASSERT: GoogleTest's fatal assertions need a function returning void.
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + prologo +
                       QStringLiteral("<MAPA><NUMCAR>5501</NUMCAR><DTSAIDA>10/01/2027</DTSAIDA><DTEMISS>09/01/2027"
                                      "</DTEMISS>") +
                       produtos + QStringLiteral("</MAPA>"))
                          .toUtf8());
        return caminho;
    }
    // The texts go in unescaped and unconverted, so a test can pass a decimal comma as in "7,5" or
    // an entity reference as in "&q;".
    static QString produto(const char* codigo, const char* quantidade)
    {
        return QStringLiteral("<PRODUTO><CODPROD>%1</CODPROD><NOMEPROD>PRODUTO %1</NOMEPROD><QUANT>%2</QUANT></PRODUTO>")
            .arg(QLatin1String(codigo), QLatin1String(quantidade));
    }
    void importar(const QString& caminho)
    {
        // The choice is queued before the click, since the click itself asks for the file and goes
        // on to read it.
        respostas.EscolherArquivo(caminho);
        f->bbCarregarXML->click();
    }
    // The load items as "product:asked:available:invoices" joined by '|'.
    QString itensCarga()
    {
        QStringList r;
        // Walks the set from first to last and leaves it at its end; a test that reads the current
        // item afterwards must position it again. The order of the result is the order of the set.
        for (f->QueryItensCar.First(); !f->QueryItensCar.Eof(); f->QueryItensCar.Next())
            r << QStringLiteral("%1:%2:%3:%4")
                     .arg(f->QueryItensCar[u"nfiprocod"].AsInteger())
                     .arg(f->QueryItensCar[u"nfiqtde"].AsFloat())
                     .arg(f->QueryItensCar[u"qtde_disponivel"].AsFloat())
                     .arg(f->QueryItensCar[u"qtde_nf_ref"].AsInteger());
        return r.join(u'|');
    }
    QString estoque(int produto)
    {
        // The cast drops the decimals so that the balance compares as "90"; a fraction of a unit
        // would be rounded away.
        return valor(QStringLiteral("select estqtde::numeric(15,0) from est where estempparcod = 1 and estprocod = %1")
                         .arg(produto));
    }

    // The temporary directory is deleted with its maps when the fixture is destroyed, after
    // TearDown has removed the form.
    QTemporaryDir pasta;
    // A member of the fixture, so it is still alive while TearDown deletes the form.
    ScriptedAnswers respostas;
    // Becomes null by itself when the form is deleted, which nova() relies on to decide whether to
    // open one.
    QPointer<TFormDevFornCar> f;
};

} // namespace

TEST_F(DevFornCarTest, OpenedFromTheMenuPanel)
{
    // The purchasing screens are installed before the menu is asked to open one of them.
    InstalarTelasCompras();
    TMenuTeste menu;
    auto* tela = menu.Rotina<TFormDevFornCar>("Devolução para Fornecedor por Carregamento", "74", "TFormDevFornCar");
    // Fatal, because the checks after it dereference the screen.
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->tbNovo->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    EXPECT_FALSE(tela->EditOpnfCod->isEnabled()) << "the header waits for Novo";
}

// 10 asked of invoices with 6 and 8 (oldest first): 6 and 4 taken, two return invoices written, each numbered by the
// layout, with its lines 1 to n, the reason, the values scaled and the goods out of stock with a movement each.
TEST_F(DevFornCarTest, ALoadSpreadOverTwoInvoices)
{
    // The dates differ so that the oldest-first order is visible: coffee is drawn from 9001 until
    // its 6 are gone, then from 9002.
    entrada(9001, "2026-11-02", {{200, 6}, {201, 3}});
    entrada(9002, "2026-12-01", {{200, 8}});
    nova();
    importar(mapa(QStringLiteral("mapa.xml"), produto("777", "10") + produto("778", "2")));
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as informações na "
                             "tela e clique em gravar."));
    EXPECT_EQ(f->EditCarCod->text(), QStringLiteral("5501"));
    // Coffee: 10 asked, 6 + 8 = 14 available in two invoices. Sugar: 2 asked, 3 available in one.
    // The third figure is what could be returned, not what this load takes.
    EXPECT_EQ(itensCarga(), QStringLiteral("200:10:14:2|201:2:3:1"));
    // One header row for each entry invoice drawn on. QueryNFI shows the lines of the header row
    // that is current, so its count depends on the position of QueryCab.
    EXPECT_EQ(f->QueryCab.RecordCount(), 2);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2) << "the first invoice's coffee and sugar";
    // Moving to the second entry changes the lines shown: the 4 coffees that the first entry could
    // not supply, 10 - 6.
    f->QueryCab.Last();
    // Fatal, since the next check reads the current line.
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"qtde_devol"].AsFloat(), 4);
    // Captured before the save, while the grid still shows the allocated load.
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridItensCar[0,0]", QStringLiteral("200")}}});

    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Cadastrada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // The layout stood at 300, so the first return takes 301 and the second 302. Values: 6 coffees
    // and 2 sugars at 10 make 80, with ICMS of 9,60; 4 coffees make 40, with 4,80.
    EXPECT_EQ(linhas("select nfdevolnfcod, nfnum, nfsta, nfmotivdevolnfcod, nfvl, nfvlpro, nfbcicms, nfvlicms from nf "
                     "where nfopnfcod = 700 order by nfnum"),
              QStringLiteral("9001,301,FT,40,80.0000,80.0000,80.0000,9.6000;"
                             "9002,302,FT,40,40.0000,40.0000,40.0000,4.8000"));
    // The line sequence starts again in the second invoice. CFOP 5202 is the operation's
    // opnfcfopcode, and CST 98 is what the seeded table gives as the return code for the entry's
    // CST 50.
    EXPECT_EQ(linhas("select d.nfnum, i.nfiseq, i.nfiprocod, i.nfiqtde, i.nficfopcod, i.nficstpiscofinscod from nf d join "
                     "nfi i on i.nfinfcod = d.nfcod where d.nfopnfcod = 700 order by d.nfnum, i.nfiseq"),
              QStringLiteral("301,1,200,6.0000,5202,98;301,2,201,2.0000,5202,98;302,1,200,4.0000,5202,98"));
    // The text starts with a line break, and the date is the entry's issue date written day first.
    EXPECT_EQ(valor("select nfobs from nf where nfnum = 302 and nfopnfcod = 700"),
              QStringLiteral("\r\nRetorno referente à Nota: 9002  Serie:1  De : 01/12/2026"));
    // One nfe row is written for each of the two returns.
    EXPECT_EQ(valor("select count(*) from nfe join nf on nfcod = nfenfcod where nfopnfcod = 700"), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from nf where nfopnfcod = 700 and nfpvcod is not null"), QStringLiteral("0"))
        << "a return belongs to no sales order";
    // 100 - 10 coffees and 100 - 2 sugars.
    EXPECT_EQ(estoque(200), QStringLiteral("90"));
    EXPECT_EQ(estoque(201), QStringLiteral("98"));
    // One movement per invoice line and not per product: the 10 coffees appear as 4 and 6.
    // Quantities are positive although the goods leave. The pattern ends in a wildcard, so only
    // the start of the routine's text is compared.
    EXPECT_EQ(linhas("select estmvprocod, estmvqtde::numeric(15,0) from estmv where estmvrotina like 'DEVOLUÇÃO FORNECEDOR "
                     "CARREGAMENTO%' order by estmvprocod, estmvqtde"),
              QStringLiteral("200,4;200,6;201,2"));
    // A successful save ends the editing state; compare the refused save in the last test, which
    // keeps it.
    EXPECT_FALSE(f->Editando());
}

// "Consolidado": the same load in one return invoice numbered once, each line naming the entry it returns; what the
// entries still have returnable, the guard against cancelling a returned entry and the observation read each line's
// own source.
TEST_F(DevFornCarTest, AConsolidatedLoadIsOneInvoiceWhoseLinesNameTheirEntries)
{
    entrada(9001, "2026-11-02", {{200, 6}, {201, 3}});
    entrada(9002, "2026-12-01", {{200, 8}});
    nova();
    importar(mapa(QStringLiteral("mapa.xml"), produto("777", "10") + produto("778", "2")));
    // The button is found by its object name and clicked, so the group changes its index as it
    // does for a user. The next assertion makes sure it did before anything is saved.
    f->rgTDev->findChild<QAbstractButton*>(QStringLiteral("rgTDev_1"))->click();
    ASSERT_EQ(f->rgTDev->property("ItemIndex").toInt(), 1);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Cadastrada com sucesso."))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // The header can name one entry only and carries the first, 9001. Its value covers both: 80 +
    // 40 = 120.
    EXPECT_EQ(linhas("select nfnum, nfdevolnfcod, nfvl from nf where nfopnfcod = 700"),
              QStringLiteral("301,9001,120.0000"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("301")) << "numbered once";
    // Here the sequence runs on over both entries, and nfidevolnfcod tells which entry a line
    // gives back.
    EXPECT_EQ(linhas("select i.nfiseq, i.nfiprocod, i.nfiqtde, i.nfidevolnfcod from nf d join nfi i on i.nfinfcod = "
                     "d.nfcod where d.nfopnfcod = 700 order by i.nfiseq"),
              QStringLiteral("1,200,6.0000,9001;2,201,2.0000,9001;3,200,4.0000,9002"));
    // The observation has one sentence for each entry, though the header refers to 9001 alone.
    EXPECT_EQ(valor("select nfobs from nf where nfopnfcod = 700"),
              QStringLiteral("\r\nRetorno referente à Nota: 9001  Serie:1  De : 02/11/2026"
                             "\r\nRetorno referente à Nota: 9002  Serie:1  De : 01/12/2026"));
    EXPECT_EQ(estoque(200), QStringLiteral("90"));
    // The next load finds 4 coffees left, all of the second entry, and 1 sugar of the first.
    nova();
    importar(mapa(QStringLiteral("mapa2.xml"), produto("777", "5") + produto("778", "1")));
    // Of 9001's 6 coffees none remain and of 9002's 8 there are 4, so 5 asked find 4 in one
    // invoice; sugar has 3 - 2 = 1. Charging all lines to the header's entry would count the 10
    // coffees against 9001 and leave 9002 untouched.
    EXPECT_EQ(itensCarga(), QStringLiteral("200:5:4:1|201:1:1:1"));
    // The second entry, returned only by the consolidated invoice's third line, cannot be cancelled before it.
    struct TValidador : TValidadorCancelamentoNotaFiscal {
        using TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal;
        void Devolucoes() { ValidarNotasDevolucao(); }
    } validador(9002, 1);
    // Only the start of the message is compared, up to the number of the return that stands in the
    // way.
    EXPECT_TRUE(MensagemFalha([&] { validador.Devolucoes(); })
                    .startsWith(QStringLiteral("Para inutilizar/cancelar uma nota, é necessário primeiramente cancelar "
                                               "quaisquer notas de devolução.\r\nNúmero  : 301")));
}

// An operation that gives a return inside the state its interstate CFOP: the save refuses it before a number is
// taken, and nothing is written.
TEST_F(DevFornCarTest, ACFOPThatDoesNotSuitTheSuppliersStateIsRefusedBeforeANumberIsTaken)
{
    // Company and supplier get the same municipality, so the return stays inside one state, while
    // the code used for such returns is set to the interstate 6202.
    sql("update par set parmuncod = 5300108 where parcod in (1, 60); update opnf set opnfcfopcode = 6202 where "
        "opnfcod = 700");
    entrada(9001, "2026-11-02", {{200, 6}});
    nova();
    importar(mapa(QStringLiteral("mapa.xml"), produto("777", "2")));
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Produto 200: O CFOP 6202 é de operação com outro estado, mas o destinatário está no estado "
                             "da empresa (DF): informe um CFOP iniciado por 5."));
    // The three checks together show that the refusal left no trace: the layout still stands at
    // 300, no return exists and the stock is whole.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("300"));
    EXPECT_EQ(valor("select count(*) from nf where nfopnfcod = 700"), QStringLiteral("0"));
    EXPECT_EQ(estoque(200), QStringLiteral("100"));
}

// "&Imprimir" sends the lines drawn, invoice by invoice, to the printer chosen (here the desktop file); nothing drawn
// or the choice cancelled prints nothing. "A&juda" and F1 open the screen's own help.
TEST_F(DevFornCarTest, PrintAndHelp)
{
    RegistrarDialogoImpressoras();
    AbridorArquivos abridor;
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/DevolucaoCarregamento.txt");
    // A file left by an earlier run would make the check after the cancelled choice fail.
    QFile::remove(arquivo);
    entrada(9301, "2026-10-01", {{200, 6}});
    entrada(9302, "2026-10-05", {{200, 5}});
    nova();
    // No map has been imported yet, so there are no lines to print.
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    // The quantity uses a decimal comma: 7,5 takes the 6 of 9301 and 1,5 of 9302.
    importar(mapa(QStringLiteral("mapa.xml"), produto("777", "7,5")));
    // The answer is registered before the click that brings up the printer dialog, and a new one
    // is given for the next attempt.
    respostas.ResponderDialogo(impressora(QString()));
    f->tbImprimir->click();
    EXPECT_FALSE(QFile::exists(arquivo)) << "cancelled";
    respostas.ResponderDialogo(impressora(QString::fromLatin1(kPortaArquivo)));
    f->tbImprimir->click();
    // The finished file is also handed to the opener, exactly once: the two earlier attempts
    // opened nothing.
    EXPECT_EQ(abridor.abertos, QStringList{arquivo});
    QFile impresso(arquivo);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
    // The file holds one byte per character, so it has to be read as Latin-1 for "Série" to match
    // below.
    const QString texto = QString::fromLatin1(impresso.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Carregamento: 5501"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Fornecedor: 60 - FORNECEDOR SUL LTDA")));
    // The two headings cut the text into sections, so a quantity is looked for under its own
    // invoice and not just somewhere on the page.
    const qsizetype primeira = texto.indexOf(QStringLiteral("NF: 9301  Série: 1")),
                    segunda = texto.indexOf(QStringLiteral("NF: 9302  Série: 1"));
    // Fatal, because the sections below are cut at these positions.
    ASSERT_GE(primeira, 0);
    ASSERT_GT(segunda, primeira);
    EXPECT_TRUE(texto.mid(primeira, segunda - primeira).contains(QStringLiteral("6,00")));
    EXPECT_TRUE(texto.mid(segunda).contains(QStringLiteral("1,50")));
    EXPECT_EQ(valor("select count(*) from nf where nfopnfcod = 700"), QStringLiteral("0")) << "printing saves nothing";

    QList<int> contextos;
    DefinirAjudaAplicacao([&](int c) { contextos << c; });
    f->tbAjuda->click();
    int tecla = Qt::Key_F1;
    f->FormKeyDown(tecla, Qt::NoModifier);
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    DefinirAjudaAplicacao({});
    // The button and the key lead to the same help context.
    EXPECT_EQ(contextos, (QList<int>{53, 53}));
    QFile::remove(arquivo);
}

// "Dt.Saída" as typed is the return's exit date; a date that is none is refused and nothing is saved.
TEST_F(DevFornCarTest, TheTypedExitDateIsTheReturnsExitDate)
{
    entrada(9001, "2026-11-02", {{200, 6}});
    // The accepted date comes last. The query below gathers the returns of all cases so far, so
    // the refused ones must leave it empty.
    const struct {
        const char* digitada;
        const char* gravada; // '' refused
    } casos[] = {
        {"31/02/2027", ""},
        {"", ""},
        {"15/01/2027", "2027-01-15"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitada);
        nova();
        importar(mapa(QStringLiteral("mapa.xml"), produto("777", "1")));
        // Typed after the import, because the map brings an exit date of its own, 10/01/2027; the
        // saved date shows that the typed one counts.
        Redigitar(f->EditDataSaida, QString::fromLatin1(c.digitada));
        f->tbGravar->click();
        if (*c.gravada) {
            EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Cadastrada com sucesso."));
        } else {
            EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe uma data de saída válida (dd/mm/aaaa)."));
            abrir(); // a fresh screen for the next case
        }
        EXPECT_EQ(valor("select string_agg(nfdtsai::date::text, ',') from nf where nfopnfcod = 700"),
                  QLatin1String(c.gravada));
    }
}

// The allocation's cases, each from a fresh screen.
TEST_F(DevFornCarTest, WhatALoadTakes)
{
    // 12 bought, 5 of them returned before: 7 offered.
    entrada(9101, "2026-10-01", {{200, 12}});
    // This earlier return names its entry in the header and has no nfidevolnfcod on its line. It
    // must reduce what is left all the same: 12 - 5 = 7.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdevolnfcod) values"
        " (9190, 1, 60, 290, '1', 700, 'FT', 9101);"
        "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde) values"
        " (9190, 1, 1, 200, 20, 1, 5)");
    // 10 units worth 100,00, 4 returned: unit 10,0000 and every amount scaled to 4/10.
    entrada(9102, "2026-10-02", {{201, 10}});
    // The last figure of each item is the quantity asked: 9 coffees, more than the 7 left, and 4
    // sugars.
    QList<TItemCarga> itens{{200, {}, {}, {}, 9}, {201, {}, {}, {}, 4}};
    // The items are updated in place with what is available and in how many invoices; the
    // allocation returned holds the lines to give back.
    const TAlocacaoCarga a = AlocarDevolucaoCarga(dbkuo(), 1, 60, 700, itens);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].Disponivel, 7);
    EXPECT_EQ(itens[0].Notas, 1);
    ASSERT_EQ(a.Linhas.size(), 2);
    EXPECT_EQ(a.Linhas[0].value("qtde_devol").toDouble(), 7) << "no more than the 7 left";

    TDevolucaoCarga d;
    d.Empresa = 1, d.Fornecedor = 60, d.Operacao = 700, d.Motivo = 40, d.Usuario = 2;
    // Only the sugar line is saved, so the single invoice written holds the partial return and
    // nothing else.
    d.Linhas = {a.Linhas[1]};
    const QList<int> notas = GravarDevolucaoCarga(d);
    ASSERT_EQ(notas.size(), 1);
    // The entry's line is 100 with ICMS 12, PIS 1,65, COFINS 7,60, real cost 25 and credit 3.
    // Times 4/10 this gives the amounts expected, while the unit value stays 10.
    EXPECT_EQ(linhas(QStringLiteral("select nfiqtde, nfivlunit, nfivl, nfibcicms, nfivlicms, nfivlpis, nfivlcofins, "
                                    "nficustoreal, nfivlcredicmssn from nfi where nfinfcod = %1")
                         .arg(notas[0])),
              QStringLiteral("4.0000,10.0000,40.0000,40.0000,4.8000,0.6600,3.0400,10.0000,1.2000"))
        << "PIS, COFINS, the Simples credit and the real cost prorated as the other values";
}

// A map naming a product the supplier does not deliver is a critique: the load items stay as they were. Hostile or
// oversized maps are refused with a message before anything of them is read.
TEST_F(DevFornCarTest, MapsRefusedOrCriticised)
{
    entrada(9201, "2026-10-01", {{200, 5}});
    nova();
    // A good map first, so that the refusals below have items they could disturb.
    importar(mapa(QStringLiteral("bom.xml"), produto("777", "2")));
    ASSERT_EQ(itensCarga(), QStringLiteral("200:2:5:1"));

    // No fpe row of supplier 60 carries the code 999. The critique is written to the text box,
    // where the product and the count of critiques are checked.
    importar(mapa(QStringLiteral("critica.xml"), produto("999", "1")));
    EXPECT_TRUE(f->RichEditXML->toPlainText().contains(QStringLiteral("NAO CADASTR")));
    EXPECT_TRUE(f->RichEditXML->toPlainText().contains(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 1")));
    EXPECT_EQ(itensCarga(), QStringLiteral("200:2:5:1")) << "a critique keeps the items";

    QString muitos;
    // One product above the limit, all with a valid code, so that the count alone is the reason
    // for refusal.
    for (int i = 0; i < kMaximoProdutosMapaCarga + 1; ++i)
        muitos += produto("777", "1");
    // The files are written while this table is built, before the loop starts; the lambdas are
    // called on the spot and yield the path.
    const struct {
        const char* caso;
        QString arquivo;
        const char* trecho;
    } casos[] = {
        {"a DOCTYPE entity",
         mapa(QStringLiteral("entidade.xml"), produto("777", "&q;"),
              QStringLiteral("<!DOCTYPE MAPA [<!ENTITY q \"3\">]>")),
         "DOCTYPE"},
        {"2000 products", mapa(QStringLiteral("muitos.xml"), muitos), "mais de 1999 produtos"},
        {"another root", [&] {
             const QString c = pasta.filePath(QStringLiteral("outro.xml"));
             QFile a(c);
             EXPECT_TRUE(a.open(QIODevice::WriteOnly));
             a.write("<CARGA><NUMCAR>1</NUMCAR></CARGA>");
             return c;
         }(),
         "MAPA"},
        {"beyond its size", [&] {
             const QString c = pasta.filePath(QStringLiteral("grande.xml"));
             QFile a(c);
             EXPECT_TRUE(a.open(QIODevice::WriteOnly));
             // Growing the empty file gives it 3 MiB without writing any XML, so the size is what
             // gets it refused.
             EXPECT_TRUE(a.resize(qint64(3) * 1024 * 1024));
             return c;
         }(),
         "mapa de carregamento"},
    };
    for (const auto& c : casos) {
        // Set again before each import, so a load number taken from a refused map would show. The
        // map with another root carries the number 1.
        f->EditCarCod->setText(QStringLiteral("5501"));
        importar(c.arquivo);
        EXPECT_TRUE(respostas.Ultima().mensagem.contains(QString::fromUtf8(c.trecho)))
            << c.caso << ": " << respostas.Ultima().mensagem.toStdString();
        EXPECT_EQ(itensCarga(), QStringLiteral("200:2:5:1")) << c.caso;
        EXPECT_EQ(f->EditCarCod->text(), QStringLiteral("5501")) << c.caso << ": nothing read";
    }
}

// The manual dialog: the supplier's code finds the product; a quantity equal to the free stock and to what is
// returnable is taken, one more is refused with the matching message; OK hands the list to the screen.
TEST_F(DevFornCarTest, TheManualDialog)
{
    entrada(9301, "2026-10-01", {{200, 8}});
    // Stock of 6 lies below the 8 returnable, so for coffee the free stock is the limit. Sugar is
    // the other way round, with 100 in stock and 4 returnable, and this brings out the second
    // message.
    sql("update est set estqtde = 6 where estempparcod = 1 and estprocod = 200");
    entrada(9302, "2026-10-01", {{201, 4}});
    nova();
    // For each product the refused quantity comes before the accepted one. The count of two items
    // after the loop shows that a refusal added nothing.
    const struct {
        const char* codigo;
        const char* qtde;
        const char* mensagem; // nullptr: taken
    } casos[] = {
        {"777", "7", "A quantidade informada é maior que a quantidade disponível."},
        {"777", "6", nullptr},
        {"778", "5", "A quantidade informada é maior que a quantidade disponível para Devolução ."},
        {"778", "4", nullptr},
    };
    // Runs in place of the user when the dialog comes up, so it is registered before the button is
    // clicked. The cast holds as long as this is the dialog opened.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormDevFornCarInserir&>(w);
        d.show();
        for (const auto& c : casos) {
            Redigitar(d.EditProCod, QString::fromLatin1(c.codigo));
            // Called directly: the supplier's code 777 is replaced in the edit by product 200, and
            // 778 by 201.
            d.EditProCodExit();
            EXPECT_EQ(d.EditProCod->text(), QString::fromLatin1(c.codigo) == QLatin1String("777") ? "200" : "201")
                << "the supplier's code gives the product's own";
            Redigitar(d.EditQtdeEntr, QString::fromLatin1(c.qtde));
            const bool tomado = d.IncluiPro();
            EXPECT_EQ(tomado, c.mensagem == nullptr) << c.codigo << " " << c.qtde;
            if (c.mensagem)
                EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(d.Itens().size(), 2);
        EXPECT_EQ(d.QueryProd.RecordCount(), 2);
        EXPECT_EQ(d.QueryProd[u"nfiuvedes"].AsString(), QStringLiteral("PACOTE")) << "the packaging listed";
        // The value returned is the dialog's result, here the acceptance that passes the list on
        // to the screen.
        return 1;
    });
    f->bbInserirManual->click();
    // The available figure is the 8 still returnable, not the stock of 6 that limited the
    // quantity.
    EXPECT_EQ(itensCarga(), QStringLiteral("200:6:8:1|201:4:4:1"));
}

// Two connections return the last units of one line: the first saves, the second reads them again under its locks
// and is refused, its number given back.
TEST_F(DevFornCarTest, TwoConnectionsReturnTheLastUnits)
{
    entrada(9401, "2026-10-01", {{200, 5}});
    nova();
    importar(mapa(QStringLiteral("mapa.xml"), produto("777", "5")));
    ASSERT_EQ(itensCarga(), QStringLiteral("200:5:5:1"));

    // A connection of its own to the same database, so its transaction is separate from the one
    // the screen saves in.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    TDevolucaoCarga d;
    d.Empresa = 1, d.Fornecedor = 60, d.Operacao = 700, d.Motivo = 40, d.Usuario = 2;
    // The very lines that the screen has allocated, so both sides want the same 5 units.
    d.Linhas = f->Linhas();
    // Written but not committed: stock, number and lines stay locked for the other connection
    // until the thread commits.
    ASSERT_EQ(GravarDevolucaoCarga(d, &outra).size(), 1);
    std::latch largada(1);
    // The commit needs a second thread because the click below blocks this one while it waits for
    // the locks. The main thread leaves the connection alone until the join.
    std::thread confirmar([&] {
        largada.count_down();
        // Time for the save to reach the locks. Should it arrive later, it reads the committed
        // return and is refused just the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    largada.wait();
    f->tbGravar->click();
    // Joined before the checks, so the first return is committed by then and the locals captured
    // by reference outlive the thread.
    confirmar.join();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("A quantidade a devolver do produto 200 é maior que a disponível para devolução")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select nfnum, nfiqtde from nf join nfi on nfinfcod = nfcod where nfopnfcod = 700"),
              QStringLiteral("301,5.0000"));
    // The counter stands at 301, the number of the first return; the refused save did not leave it
    // at 302.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("301"));
    // The 5 units left the stock once: 100 - 5.
    EXPECT_EQ(estoque(200), QStringLiteral("95"));
    EXPECT_TRUE(f->Editando()) << "the working sets stay for a retry";
}
