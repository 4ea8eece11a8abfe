// The virtual fiscal printer: its state file (first activation, the conversion of older tables, the day change, the
// read and write handlers, long tables, the decimal comma), its fiscal operations and coupon as tables of cases, a
// whole coupon through the fiscal printer component against its golden mirror, a write that fails after the
// temporary file, and the link between the two components.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/virtual/VUVuECFVirtual.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"
#include "platform/VUVuException.h"
#include "tests/devices/ECFSimulado.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Runs f and gives back the text of the error it raises, so a refusal can be compared in one line.
// The result is empty when nothing is thrown, so a refusal that does not come fails the
// comparison. Errors of other types pass through to the test.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuECFErro& e) {
        return e.Mensagem();
    } catch (const EVUVuException& e) {
        return e.message();
    }
    return {};
}

// A file that cannot be opened reads as empty, the same as an empty file, so a test that compares
// two readings must first make sure the earlier one is not empty.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file, in UTF-8 and with the line ends as given in the text. The folder must
// already exist. A failed open marks the test as failed but returns from this function alone; the
// caller goes on.
void gravar(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

// A state file of a printer in the middle of a coupon: the tables of a new printer and `itens` items of 1,00 at F1.
QString arquivoComItens(int itens, const QDate& dia)
{
    // Estado holds the number of the state; 3 is a coupon with items being sold. The day must be
    // that of the test's clock, or the activation would find a day change instead of an open
    // coupon.
    QString t = QStringLiteral("[Variaveis]\r\nEstado=3\r\nNumCupom=1\r\nNumCCF=1\r\nDiaMovimento=%1\r\n")
                    .arg(dia.toString(QStringLiteral("dd/MM/yyyy")));
    t += QStringLiteral("[Cupom_Items]\r\n");
    // Keys count from 0 in three digits while the item's number counts from 1: the first line is
    // 000=1|1|ITEM|1|1|0|UN|0|0| and the 999th has key 998.
    for (int i = 0; i < itens; ++i)
        t += QStringLiteral("%1=%2|%2|ITEM|1|1|0|UN|0|0|\r\n").arg(i, 3, 10, QLatin1Char('0')).arg(i + 1);
    // Each item is worth 1,00 and falls on the first rate, so the coupon's total on that rate
    // equals the number of items. The two must agree, since the subtotal is checked after the file
    // is read.
    t += QStringLiteral("[Cupom_Aliquotas]\r\n00=0|0|%1|0|T|\r\n").arg(itens);
    t += QStringLiteral("[Formas_Pagamento]\r\n00=00|TROCO|0|0|30/12/1899||\r\n01=01|DINHEIRO|0|0|30/12/1899||\r\n"
                        "[Relatorios_Gerenciais]\r\n00=01|DIVERSOS|0\r\n"
                        "[Comprovantes_nao_Fiscais]\r\n00=01|SANGRIA|-1||0|0|\r\n01=02|SUPRIMENTO|-1||0|0|\r\n"
                        "[Aliquotas]\r\n");
    // All six standard rates are written, and the payment forms above start at 00 TROCO, so the
    // conversion of older tables has nothing to do here. The first three rows are of type T, the
    // last three of type S: 03=4|FS1|0|S|0|.
    const char* indices[] = {"F1", "I1", "N1", "FS1", "IS1", "NS1"};
    for (int i = 0; i < 6; ++i)
        t += QStringLiteral("%1=%2|%3|0|%4|0|\r\n")
                 .arg(i, 2, 10, QLatin1Char('0'))
                 .arg(i + 1)
                 .arg(QLatin1String(indices[i]))
                 .arg(QChar(i < 3 ? u'T' : u'S'));
    return t;
}

// Gives each test a clock it can move and a data folder of its own, so the state file of one test
// is not seen by another or by the user's real program. The printer is created but not activated;
// tests do that after preparing the file.
class VUVuECFVirtualTest : public ::testing::Test {
protected:
    // The clock and the saved variable come first, because novaPasta already changes the variable
    // and creates a printer.
    void SetUp() override
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        dadosAnterior = qgetenv("XDG_DATA_HOME");
        novaPasta();
    }
    void TearDown() override
    {
        // The printer goes before the folder and the clock are put back, so that nothing it does
        // while closing touches the real data folder. The clock must be uninstalled here, as it is
        // a member of the fixture and dies with it.
        virt.reset();
        qputenv("XDG_DATA_HOME", dadosAnterior);
        InstalarRelogioDispositivo(anterior);
    }
    // A fresh data folder and a fresh virtual printer over it.
    void novaPasta()
    {
        // The old printer is destroyed while the variable still points to its own folder. Earlier
        // folders stay in the list and are removed from disk with the fixture, not here.
        virt.reset();
        pastas.push_back(std::make_unique<QTemporaryDir>());
        qputenv("XDG_DATA_HOME", QFile::encodeName(pastas.back()->path()));
        virt = std::make_unique<TVUVuECFVirtual>();
    }
    // Worked out again on each call, because the folder changes with novaPasta.
    QString arquivo() const { return ArquivoPastaDados(QStringLiteral("vuvuecf001.ini")); }
    // The reference lasts until the next novaPasta or virt.reset(). The tables of cases call d()
    // inside their lambdas for this reason: a reference taken when the table is built would point
    // to a destroyed driver.
    TVUVuECFVirtualClass& d() { return virt->Driver(); }
    // A new reader for each check, so that it sees what the driver wrote last and not values kept
    // from an earlier reading.
    IniFile estado() const { return IniFile(arquivo()); }
    // A coupon of the items given (code, rate, quantity, price), opened on the active printer.
    void cupom(std::initializer_list<std::tuple<const char*, const char*, double, double>> itens)
    {
        // The coupon is left open and without a subtotal; the case goes on from there. For example
        // {"1", "F1", 3, 5} leaves a subtotal of 15,00.
        d().AbreCupom();
        for (const auto& [codigo, aliquota, qtd, preco] : itens)
            d().VendeItem(QLatin1String(codigo), QStringLiteral("PRODUTO ") + QLatin1String(codigo),
                          QLatin1String(aliquota), qtd, preco, 0, QStringLiteral("UN"), QStringLiteral("%"),
                          QStringLiteral("D"), 0);
    }

    // Tests move agora to change the day. novaPasta does not set it back, so days added in one
    // case remain for the cases after it in the same test.
    TRelogioCalendario relogio;
    const IRelogioDispositivo* anterior = nullptr;
    QByteArray dadosAnterior;
    std::vector<std::unique_ptr<QTemporaryDir>> pastas;
    std::unique_ptr<TVUVuECFVirtual> virt;
};

// Each case gets a fresh folder, prepares the file or the handlers, activates the printer and
// checks the result. The order matters: the file is read at activation, so a preparation made
// later would not be seen.
TEST_F(VUVuECFVirtualTest, StateFileCases)
{
    const struct {
        const char* caso;
        std::function<void()> preparar;  // before the activation, on a fresh folder
        std::function<void()> conferir;  // after it
    } casos[] = {
        {"the first activation makes the file with the new printer's tables", {},
         [&] {
             ASSERT_TRUE(QFile::exists(arquivo()));
             EXPECT_EQ(QFileInfo(arquivo()).fileName(), QStringLiteral("vuvuecf001.ini"));
             QStringList aliquotas, formas;
             for (auto* a : *d().Aliquotas())
                 aliquotas << a->Indice + a->Tipo();
             for (auto* f : *d().FormasPagamento())
                 formas << f->Indice + QLatin1Char(' ') + f->Descricao;
             EXPECT_EQ(aliquotas.join(u','), QStringLiteral("F1T,I1T,N1T,FS1S,IS1S,NS1S"));
             EXPECT_EQ(formas.join(u','), QStringLiteral("00 TROCO,01 DINHEIRO"));
             EXPECT_EQ(d().ComprovantesNaoFiscais()->Count(), 2);
             EXPECT_EQ((*d().ComprovantesNaoFiscais())[1]->Descricao, QStringLiteral("SUPRIMENTO"));
             EXPECT_EQ(d().RelatoriosGerenciais()->Count(), 1);
             EXPECT_EQ(d().GetNumSerie(), QStringLiteral("VUVU01NF020326093015 "));
             EXPECT_EQ(d().GetEstado(), estLivre);
             // The file keeps the state as its number: 2 is the free state, the same value the
             // files written by hand below start from.
             EXPECT_EQ(estado().readString(QStringLiteral("Variaveis"), QStringLiteral("Estado")), QStringLiteral("2"));
         }},
        {"three rates of an older file and a first form other than 00 are converted, totals kept",
         [&] {
             // The older layout: only F1, I1 and N1 before the programmed rates, and money at key
             // 00, where the change (TROCO) now stands. The totals differ from row to row, so a
             // total moved to the wrong row shows.
             gravar(arquivo(), QStringLiteral("[Variaveis]\r\nEstado=2\r\nDiaMovimento=02/03/2026\r\n"
                                              "[Formas_Pagamento]\r\n00=01|DINHEIRO|0|12,5|30/12/1899||\r\n"
                                              "01=02|CARTAO|-1|3|30/12/1899||\r\n"
                                              "[Aliquotas]\r\n00=1|F1|0|T|5,5|\r\n01=2|I1|0|T|2|\r\n02=3|N1|0|T|3|\r\n"
                                              "03=4|01|18|T|7|\r\n04=5|02|12|T|0|\r\n"));
         },
         [&] {
             QStringList aliquotas, formas;
             for (auto* a : *d().Aliquotas())
                 aliquotas << QStringLiteral("%1 %2 %3").arg(a->Indice).arg(a->Aliquota).arg(a->Total);
             for (auto* f : *d().FormasPagamento())
                 formas << QStringLiteral("%1 %2 %3").arg(f->Indice, f->Descricao).arg(f->Total);
             // FS1, IS1 and NS1 go in after the third rate and push the programmed ones three
             // places down, so index 01 becomes 07 and 02 becomes 08. Their totals, 7 and 0, move
             // with them.
             EXPECT_EQ(aliquotas.join(u','),
                       QStringLiteral("F1 0 5.5,I1 0 2,N1 0 3,FS1 0 0,IS1 0 0,NS1 0 0,07 18 7,08 12 0"));
             EXPECT_EQ(formas.join(u','), QStringLiteral("00 TROCO 0,01 DINHEIRO 12.5,02 CARTAO 3"));
             // The converted table is already in the file after the activation, with no fiscal
             // operation in between: the old row 03=4|01 is now 06=7|07.
             EXPECT_EQ(estado().readString(QStringLiteral("Aliquotas"), QStringLiteral("06")),
                       QStringLiteral("7|07|18|T|7|"));
         }},
        {"a day change while free asks for the Z, while blocked for the X, and is written", {},
         [&] {
             d().ReducaoZ();
             EXPECT_EQ(d().GetEstado(), estBloqueada);
             relogio.agora = relogio.agora.addDays(1);
             // Nothing tells the driver that the clock has moved. Asking for the state is what
             // finds the new day, changes the state and writes it, as the next line confirms in
             // the file.
             EXPECT_EQ(d().GetEstado(), estRequerX);
             EXPECT_EQ(estado().readInteger(QStringLiteral("Variaveis"), QStringLiteral("Estado")), int(estRequerX));
             d().LeituraX();
             EXPECT_EQ(d().GetEstado(), estLivre);
             EXPECT_EQ(d().COOInicial, d().NumCupom - 1);
             relogio.agora = relogio.agora.addDays(1);
             EXPECT_EQ(d().GetEstado(), estRequerZ);
             EXPECT_EQ(estado().readInteger(QStringLiteral("Variaveis"), QStringLiteral("Estado")), int(estRequerZ));
             d().ReducaoZ();
             EXPECT_EQ(d().GetEstado(), estLivre);  // the Z of a past day starts the new one at once
         }},
        {"a read handler that supplies an empty state keeps the counters and rebuilds the standard tables",
         [&] {
             // Set before the activation, so that a counter lost or set back to zero while reading
             // an empty state would show.
             d().NumCupom = 41;
             virt->SetQuandoLerArqINI([](QStringList&, bool& tratado) { tratado = true; });
         },
         [&] {
             EXPECT_EQ(d().NumCupom, 41);
             EXPECT_EQ(d().Aliquotas()->Count(), 6);
             EXPECT_EQ(d().FormasPagamento()->Count(), 2);
             // Only the rates and the payment forms are made again when the state read has none.
             // These two tables stay empty, unlike on a first activation, which gives one report
             // and two receipts.
             EXPECT_EQ(d().RelatoriosGerenciais()->Count(), 0);
             EXPECT_EQ(d().ComprovantesNaoFiscais()->Count(), 0);
         }},
        {"a write handler that handles the state suppresses the file", [&] {
             // The list is searched for a whole line. If the handler were given something other
             // than the state's lines, tratado would stay false, the file would be written and the
             // check would fail.
             virt->SetQuandoGravarArqINI([](const QStringList& l, bool& tratado) {
                 tratado = l.contains(QStringLiteral("[Variaveis]"));
             });
         },
         [&] { EXPECT_FALSE(QFile::exists(arquivo())); }},
        {"a table of more than a hundred entries is written with keys 100 and up and read back whole", {},
         [&] {
             // The 110 forms follow the two standard ones, so the last, FORMA 109, stands at
             // position 111. Keys have two digits up to 99 and three from 100, and both the order
             // and the count must survive the reading.
             for (int i = 0; i < 110; ++i) {
                 QString descricao = QStringLiteral("FORMA %1").arg(i);
                 d().ProgramaFormaPagamento(descricao);
             }
             EXPECT_EQ(estado().readString(QStringLiteral("Formas_Pagamento"), QStringLiteral("111")),
                       QStringLiteral("111|FORMA 109|-1|0|30/12/1899||"));
             d().Desativar();
             d().Ativar();
             EXPECT_EQ(d().FormasPagamento()->Count(), 112);
             EXPECT_EQ((*d().FormasPagamento())[111]->Descricao, QStringLiteral("FORMA 109"));
         }},
        {"numbers follow the program's decimal comma; another separator is not converted",
         [&] {
             // One number with a point and one with a comma. 1234.5 is not read as a number and
             // gives 0, while 12,75 gives 12.75.
             gravar(arquivo(), QStringLiteral("[Variaveis]\r\nEstado=2\r\nGrandeTotal=1234.5\r\nVendaBruta=12,75\r\n"
                                              "DiaMovimento=02/03/2026\r\n"));
         },
         [&] {
             EXPECT_EQ(d().GrandeTotal, 0);
             EXPECT_EQ(d().VendaBruta, 12.75);
             // Any operation that writes the state would do here; it makes the file be written
             // again, so that the comma can be checked on the way out as well.
             d().MudaHorarioVerao();
             EXPECT_EQ(estado().readString(QStringLiteral("Variaveis"), QStringLiteral("VendaBruta")),
                       QStringLiteral("12,75"));
             EXPECT_EQ(estado().readString(QStringLiteral("Variaveis"), QStringLiteral("HorarioVerao")),
                       QStringLiteral("1"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novaPasta();
        // A case with nothing to prepare has an empty function, and calling it would throw
        // std::bad_function_call.
        if (c.preparar)
            c.preparar();
        d().Ativar();
        c.conferir();
    }
}

// Each case drives an active printer through an operation and checks the coupon, the day's totals
// and the refusals. The loop at the end then activates the printer again and compares what was
// read from the file with what was in memory, so a change that is not written fails here even if
// the case itself passed.
TEST_F(VUVuECFVirtualTest, FiscalOperationCases)
{
    const QString pronto = QStringLiteral("Total pago já foi atingido Cupom deve ser encerrado");
    const struct {
        const char* caso;
        std::function<void()> conferir;  // on an active printer of a fresh folder
    } casos[] = {
        {"a 10 % discount given with the item",
         [&] {
             d().AbreCupom();
             d().VendeItem("1", "ARROZ", "F1", 1, 10, 10, "UN", "%", "D", 0);
             const auto& item = *d().Cupom().Itens()[0];
             EXPECT_EQ(item.TotalBruto(), 10);
             EXPECT_EQ(item.DescAcres, -1);
             EXPECT_EQ(d().GetSubTotal(), 9);
             // The grand total and the gross sale take the item before its discount, 10,00. The
             // subtotal and the rate's total take it after, 9,00. The discount is negative on the
             // item but is added up as a positive amount.
             EXPECT_EQ(d().GrandeTotal, 10);
             EXPECT_EQ(d().VendaBruta, 10);
             EXPECT_EQ(d().TotalDescontos, 1);
             EXPECT_EQ((*d().Aliquotas())[0]->Total, 9);
         }},
        {"a discount of 100 % is refused, 99,99 % accepted",
         [&] {
             cupom({{"1", "F1", 1, 100}});
             EXPECT_EQ(mensagem([&] { d().DescontoAcrescimoItemAnterior(100, "D", "%", 0); }),
                       QStringLiteral("DESCONTO maior do que 99,99%"));
             // The refused discount must leave no trace on the item. If it did, the next one would
             // be refused as a second discount.
             EXPECT_EQ(d().Cupom().Itens()[0]->DescAcres, 0);
             // Item 0 means the last item sold. 99,99 % of 100,00 is 99,99, which leaves one cent.
             d().DescontoAcrescimoItemAnterior(99.99, "D", "%", 0);
             EXPECT_DOUBLE_EQ(d().GetSubTotal(), 0.01);
             EXPECT_EQ(mensagem([&] { d().DescontoAcrescimoItemAnterior(1, "D", "$", 1); }),
                       QStringLiteral("Item (001) já recebeu Desconto."));
         }},
        {"20,00 paid on 15,00 gives the change and refuses a further payment",
         [&] {
             cupom({{"1", "F1", 3, 5}});
             d().SubtotalizaCupom(0);
             d().EfetuaPagamento("01", 20);
             const auto& p = d().Cupom().Pagamentos();
             ASSERT_EQ(p.Count(), 2);
             EXPECT_EQ(std::tuple(p[0]->PosFPG, p[0]->Valor), std::tuple(1, 20.0));
             // The change is a payment entry of its own on form 0, TROCO, with 20,00 - 15,00 =
             // 5,00. It does not lower the total paid, which stays at 20,00.
             EXPECT_EQ(std::tuple(p[1]->PosFPG, p[1]->Valor, p[1]->Observacao), std::tuple(0, 5.0, QString("TROCO")));
             EXPECT_EQ((*d().FormasPagamento())[0]->Total, 5);
             EXPECT_EQ(d().GetTotalPago(), 20);
             EXPECT_EQ(mensagem([&] { d().EfetuaPagamento("01", 1); }), pronto);
             d().FechaCupom();
             EXPECT_EQ(d().GetEstado(), estLivre);
         }},
        {"closing one cent short is refused",
         [&] {
             cupom({{"1", "F1", 3, 5}});
             d().SubtotalizaCupom(0);
             d().EfetuaPagamento("01", 14.99);
             EXPECT_EQ(mensagem([&] { d().FechaCupom(); }), QStringLiteral("Total Pago é inferior ao Total do Cupom"));
             // The coupon stays open for payment, so the missing cent can still be paid.
             EXPECT_EQ(d().GetEstado(), estPagamento);
         }},
        {"cancelling: the closed coupon with a new number, the open one with its own, a non-fiscal receipt",
         [&] {
             cupom({{"1", "F1", 3, 5}});
             d().SubtotalizaCupom(0);
             d().EfetuaPagamento("01", 15);
             d().FechaCupom();
             // Read before cancelling, because the cancellation of a closed coupon is a document
             // with its own number and moves the counter on by one.
             const int coo = d().NumCupom;
             d().CancelaCupom();
             EXPECT_EQ(std::tuple(d().CuponsCancelados, d().CuponsCanceladosTotal, d().NumCupom),
                       std::tuple(1, 15.0, coo + 1));
             EXPECT_EQ((*d().FormasPagamento())[1]->Total, 0);
             cupom({{"2", "I1", 1, 4}});
             // Here the coupon is still open, so the cancellation closes that same document and
             // the number must not move. It also goes to a counter of its own, apart from the
             // closed coupon's.
             const int aberto = d().NumCupom;
             d().CancelaCupom();
             EXPECT_EQ(std::tuple(d().CuponsCanceladosEmAberto, d().CuponsCanceladosEmAbertoTotal, d().NumCupom),
                       std::tuple(1, 4.0, aberto));
             d().AbreNaoFiscal();
             d().RegistraItemNaoFiscal("02", 50);
             d().CancelaCupom();
             EXPECT_EQ(std::tuple(d().CNFCancelados, d().CNFCanceladosTotal), std::tuple(1, 50.0));
             EXPECT_EQ(d().GetNumCFC(), QStringLiteral("000002"));
             // The last document is now the cancelled non-fiscal receipt, so there is no coupon
             // left to cancel, although coupons came before it.
             EXPECT_EQ(mensagem([&] { d().CancelaCupom(); }), QStringLiteral("Último Documento não é Cupom"));
         }},
        {"cancelling a discounted item counts its gross value; cancelling a discount takes it back",
         [&] {
             d().AbreCupom();
             d().VendeItem("1", "ARROZ", "F1", 1, 10, 1, "UN", "$", "D", 0);
             d().VendeItem("2", "FEIJAO", "F1", 1, 8, 1, "UN", "$", "D", 0);
             EXPECT_EQ(d().TotalDescontos, 2);
             d().CancelaItemVendido(1);
             // The item's gross 10,00 is counted, not the 9,00 it was sold for, and its discount
             // of 1,00 leaves the day's discounts, which go from 2,00 to 1,00.
             EXPECT_EQ(d().CuponsCanceladosEmAbertoTotal, 10);
             EXPECT_EQ(d().TotalDescontos, 1);
             EXPECT_EQ(d().GrandeTotal, 18);  // the grand total keeps a cancelled item
             // Item 0 is the last one, FEIJAO. Without its discount the subtotal goes from 7,00 to
             // 8,00.
             d().CancelaDescontoAcrescimoItem(0, "D");
             EXPECT_EQ(d().TotalDescontos, 0);
             EXPECT_EQ(d().GetSubTotal(), 8);
             EXPECT_EQ(d().GetNumUltimoItem(), 2);  // cancelled items still count
             EXPECT_EQ(mensagem([&] { d().CancelaItemVendido(1); }), QStringLiteral("Item (001) já foi cancelado."));
         }},
        {"a subtotal discount of 1,00 over 2,00 and 1,00 is shared -0,67 and -0,33",
         [&] {
             cupom({{"1", "F1", 1, 2}, {"2", "I1", 1, 1}});
             d().SubtotalizaCupom(-1);
             const auto& e = d().Cupom().AliquotasCupom();
             // Two thirds of 1,00 is 0,666 and one third is 0,333. The shares in whole cents must
             // add up to the 1,00 given, or the rates' totals would not match the coupon's.
             EXPECT_DOUBLE_EQ(e[0]->DescAcres, -0.67);
             EXPECT_DOUBLE_EQ(e[1]->DescAcres, -0.33);
             EXPECT_DOUBLE_EQ(d().GetSubTotal(), 2);
             EXPECT_DOUBLE_EQ((*d().Aliquotas())[0]->Total, 1.33);
             EXPECT_EQ(d().TotalDescontos, 1);
             // This method takes the amount in ten-thousandths: -10000 is the same -1,00 already
             // given, and -5000 below is -0,50, a different amount and so refused.
             d().Cupom().AplicaDescAcresSubtotal(-10000);  // the same value again: nothing
             EXPECT_EQ(mensagem([&] { d().Cupom().AplicaDescAcresSubtotal(-5000); }),
                       QStringLiteral("Desconto/Acrescimo de SubTotal já foi informado"));
         }},
        {"the 1000th item is refused and memory stays as written",
         [&] {
             // The loop has already activated the printer. It must be inactive while the file is
             // replaced, so that the next activation reads the 999 items.
             d().Desativar();
             gravar(arquivo(), arquivoComItens(999, relogio.agora.date()));
             d().Ativar();
             ASSERT_EQ(d().GetNumUltimoItem(), 999);
             EXPECT_EQ(d().GetSubTotal(), 999);
             EXPECT_EQ(mensagem([&] { d().VendeItem("X", "MAIS UM", "F1", 1, 1, 0, "UN", "%", "D", 0); }),
                       QStringLiteral("Máximo de Itens já atingido (999)"));
             EXPECT_EQ(d().GetNumUltimoItem(), 999);
             // The file written by hand has no grand total, so it starts at 0. It would show 1,00
             // if the sale were added before the limit was checked.
             EXPECT_EQ(d().GrandeTotal, 0);
         }},
        {"a linked receipt after a coupon paid in money only is refused",
         [&] {
             cupom({{"1", "F1", 1, 5}});
             d().SubtotalizaCupom(0);
             d().EfetuaPagamento("01", 5);
             d().FechaCupom();
             EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado(d().GetNumCupom(), "01", "", 5); }),
                       QStringLiteral("Forma de Pagamento: 01-DINHEIRO não permite Vinculado"));
             QString cartao = QStringLiteral("CARTAO");
             // The new form comes after 00 and 01 and so gets index 02. The flag lets it have a
             // linked receipt, so the refusal that follows is for another reason: the last coupon
             // was not paid with it.
             d().ProgramaFormaPagamento(cartao, true);
             EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado("7", "02", "", 5); }),
                       QStringLiteral("Forma de Pagamento: CARTAO não foi utilizada no Cupom anterior"));
         }},
        {"a withdrawal is a non-fiscal receipt of its kind; the Z sets the day's totals back",
         [&] {
             d().Sangria(30, "", "SANGRIA", "DINHEIRO");
             EXPECT_EQ((*d().ComprovantesNaoFiscais())[0]->Total, 30);
             EXPECT_EQ(d().GetEstado(), estLivre);
             // TROCO exists as a payment form but not as a non-fiscal receipt, and the name is
             // looked up among the receipts.
             EXPECT_EQ(mensagem([&] { d().Sangria(30, "", "TROCO", "DINHEIRO"); }),
                       QStringLiteral("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"TROCO\" "));
             cupom({{"1", "F1", 1, 5}});
             EXPECT_EQ(mensagem([&] { d().ReducaoZ(); }),
                       QStringLiteral("O Estado não é \"LIVRE\" Cancele o último Documento"));
             d().CancelaCupom();
             d().ReducaoZ();
             EXPECT_EQ(std::tuple(d().VendaBruta, d().CuponsCanceladosEmAberto, d().ReducoesZ), std::tuple(0.0, 0, 1));
             EXPECT_EQ((*d().ComprovantesNaoFiscais())[0]->Total, 0);
             // The Z clears the day's totals but not the grand total, which still holds the
             // cancelled sale of 5,00. The withdrawal of 30,00 never entered it.
             EXPECT_EQ(d().GrandeTotal, 5);
             EXPECT_EQ(mensagem([&] { d().ReducaoZ(); }), QStringLiteral("Dia já foi fechado. Redução Z já emitida"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novaPasta();
        d().Ativar();
        c.conferir();
        // Whatever happened, the file holds what memory holds.
        const QDateTime dia = d().DiaMovimento;
        // The tuple holds copies of the values, taken before the deactivation, so the second
        // activation cannot change them.
        auto antes = std::tuple(d().NumCupom, d().GrandeTotal, d().GetNumUltimoItem(), d().GetSubTotal());
        d().Desativar();
        d().Ativar();
        EXPECT_EQ(antes, std::tuple(d().NumCupom, d().GrandeTotal, d().GetNumUltimoItem(), d().GetSubTotal()));
        // Only the dates are compared, because the state file gives the movement day without a
        // time, as in 02/03/2026.
        EXPECT_EQ(d().DiaMovimento.date(), dia.date());
    }
}

// A lone 5 in the third place goes to the even cent: 1,225 gives 1,22 and 1,235 gives 1,24. With
// anything after the 5 it goes up, so 1,22502 gives 1,23. Truncation cuts towards zero, so -1,235
// gives -1,23. The sum 0,1 + 0,2, slightly above 0,3 in binary, must give 0,3 both ways.
TEST(VUVuECFVirtualArredondamentoTest, ValuesRoundByTheRuleAndTruncateWithoutIt)
{
    TVUVuECFVirtual virt;
    TVUVuECFVirtualClass& d = virt.Driver();
    const struct {
        double valor, arredondado, truncado;
    } casos[] = {{1.234, 1.23, 1.23},   {1.236, 1.24, 1.23},   {1.225, 1.22, 1.22}, {1.235, 1.24, 1.23},
                 {1.22502, 1.23, 1.22}, {-1.235, -1.24, -1.23}, {9.999, 10, 9.99},   {0.1 + 0.2, 0.3, 0.3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        d.ArredondaItemMFD = true;
        EXPECT_DOUBLE_EQ(d.ArredondaValor(c.valor), c.arredondado);
        d.ArredondaItemMFD = false;
        EXPECT_DOUBLE_EQ(d.ArredondaValor(c.valor), c.truncado);
    }
}

TEST_F(VUVuECFVirtualTest, AWholeCouponThroughTheComponentMatchesItsGoldenMirror)
{
    TVUVuECF ecf;
    QStringList bobina;
    // Set before the activation, so the list holds the tape from its first line.
    ecf.OnBobinaAdicionaLinhas = [&](const QString& l, const QString&) { bobina << l; };
    QStringList layout = TVUVuECF::MemoParamsPadrao();
    layout.replaceInStrings(QStringLiteral("HTML=1"), QStringLiteral("HTML=0"));
    ecf.SetMemoParams(layout);
    // The link comes before the model is chosen, because the virtual model works through the
    // driver of the linked printer.
    virt->SetECF(&ecf);
    ecf.SetModelo(ecfECFVirtual);
    ecf.SetArredondaItemMFD(true);
    ecf.Ativar();
    EXPECT_EQ(ecf.ModeloStr(), QStringLiteral("ECFVirtual"));
    ecf.AbreCupom(QStringLiteral("12345678909"), QStringLiteral("JOSE DA SILVA"));
    // 2 × 5,50 is 11,00, less 10 % is 9,90. With the 8,00 of the next item the subtotal is 17,90,
    // and 16,90 after the discount of 1,00, so the payment of 20,00 gives 3,10 of change.
    ecf.VendeItem(QStringLiteral("100"), QStringLiteral("ARROZ 5KG"), QStringLiteral("FF"), 2, 5.5, 10);
    ecf.VendeItem(QStringLiteral("101"), QStringLiteral("FEIJAO"), QStringLiteral("II"), 1, 8);
    ecf.SubtotalizaCupom(-1);
    ecf.EfetuaPagamento(QStringLiteral("01"), 20);
    ecf.FechaCupom(QStringLiteral("Obrigado"));
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCupom(), QStringLiteral("000001"));
    // Gross values again: 11,00 + 8,00. The discounts below are 1,10 on the item and 1,00 on the
    // subtotal.
    EXPECT_EQ(ecf.GrandeTotal(), 19);
    EXPECT_EQ(ecf.TotalDescontos(), 2.1);
    // The exact share is 9,90 / 17,90 = 0,553, so 0,56 is not plain rounding. It fits shares cut
    // to 0,55 and 0,44, with the cent left over put on the larger.
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), 9.34);  // 9,90 less the larger share, 0,56
    ConferirGolden((bobina.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                   CaminhoFonte(TAVOREN_GOLDEN_DEVICES "/cupom_virtual.txt"));
    // Deactivated while the handler's list still exists: bobina is declared after ecf and so is
    // destroyed before it.
    ecf.Desativar();
}

// A driver whose state file cannot replace the old one once armed: the temporary file is whole, the rename fails.
class TVirtualFalhaGravacao : public TVUVuECFVirtual {
public:
    class DriverFalho : public TVUVuECFVirtualClass {
    public:
        using TVUVuECFVirtualClass::TVUVuECFVirtualClass;
        // Off at the start, so that the activation and the first sale write normally; the test
        // turns it on for one sale.
        bool falhar = false;
        QStringList temporarios;

    protected:
        // Called with the temporary file's path once that file is written and before it takes the
        // place of the state file. Throwing here stops the replacement. The path is noted first,
        // so the test can look for the file after the failure.
        void AntesDeSubstituirArquivoINI(const QString& t) override
        {
            temporarios << t;
            if (falhar)
                throw EVUVuECFErro(QStringLiteral("disco cheio"));
        }
    };
    // Iniciar is called from this constructor because a virtual call made in the base class's
    // constructor would not reach the override of CriarECFVirtualClass, and the driver would be
    // the ordinary one.
    TVirtualFalhaGravacao() { Iniciar(); }
    // The cast holds because CriarECFVirtualClass below creates no other type of driver.
    DriverFalho& driver() { return static_cast<DriverFalho&>(Driver()); }

protected:
    std::unique_ptr<TVUVuECFVirtualClass> CriarECFVirtualClass() override { return std::make_unique<DriverFalho>(this); }
};

TEST_F(VUVuECFVirtualTest, AWriteFailingAfterTheTemporaryFileLeavesTheFileAndMemoryAsTheyWere)
{
    TVirtualFalhaGravacao falha;
    auto& d = falha.driver();
    d.Ativar();
    d.AbreCupom();
    d.VendeItem("1", "ARROZ", "F1", 1, 10, 0, "UN", "%", "D", 0);
    // The file as it stands with one item sold. The check that it is not empty matters, since a
    // failed reading is empty too and would make the later comparison meaningless.
    const QByteArray antes = ler(arquivo());
    ASSERT_FALSE(antes.isEmpty());
    d.falhar = true;
    EXPECT_EQ(mensagem([&] { d.VendeItem("2", "FEIJAO", "F1", 1, 8, 0, "UN", "%", "D", 0); }),
              QStringLiteral("disco cheio"));
    EXPECT_EQ(ler(arquivo()), antes);
    EXPECT_FALSE(QFile::exists(d.temporarios.last()));
    // No temporary file left behind; the lock is held while the printer is active.
    EXPECT_EQ(QDir(QFileInfo(arquivo()).path()).entryList(QDir::Files),
              QStringList({QStringLiteral("vuvuecf001.ini"), QStringLiteral("vuvuecf001.ini.lock")}));
    // The sale had already been worked out when the write failed, so memory must go back as well:
    // one item and 10,00, not two and 18,00.
    EXPECT_EQ(d.GetNumUltimoItem(), 1);
    EXPECT_EQ(d.GrandeTotal, 10);
    EXPECT_EQ((*d.Aliquotas())[0]->Total, 10);
    d.falhar = false;
    // The same sale, given again, is counted once: 10,00 + 8,00. Anything left from the failed
    // attempt would show in the subtotal.
    d.VendeItem("2", "FEIJAO", "F1", 1, 8, 0, "UN", "%", "D", 0);
    EXPECT_EQ(d.GetSubTotal(), 18);
}

TEST_F(VUVuECFVirtualTest, ASecondPrinterOnTheSameStateFileIsRefusedWhileTheFirstIsActive)
{
    d().Ativar();
    // Same data folder and same default file name, so both printers want the same state file.
    TVUVuECFVirtual outro;
    EXPECT_TRUE(mensagem([&] { outro.Driver().Ativar(); }).contains(QStringLiteral("já está ativa em outro programa")));
    EXPECT_FALSE(outro.Driver().Ativo());
    // The file is held from activation to deactivation, not for the life of the object: the first
    // printer still exists when the second gets in.
    d().Desativar();
    outro.Driver().Ativar();
    EXPECT_TRUE(outro.Driver().Ativo());
}

TEST_F(VUVuECFVirtualTest, TheEmulatedPrintersFileUnderThisNameIsRefusedAndLeftAlone)
{
    // What a folder blind to case shows as "vuvuecf001.ini" when the emulated printer wrote "VUVuECF001.INI".
    gravar(arquivo(), QStringLiteral("[Variaveis]\r\nEstado=2\r\nNumCupom=7\r\n[Cabecalho_Item]\r\nLIN000=ITEM\r\n"
                                     "[Impressora]\r\nColunas=48\r\n[Aliquota00]\r\nDescricao=FF\r\n"));
    // Kept to compare byte by byte: the refusal must come before anything is written, or the other
    // printer's state would be lost.
    const QByteArray antes = ler(arquivo());
    EXPECT_TRUE(mensagem([&] { d().Ativar(); }).contains(QStringLiteral("impressora emulada")));
    EXPECT_FALSE(d().Ativo());
    EXPECT_EQ(ler(arquivo()), antes);
}

TEST_F(VUVuECFVirtualTest, TheTwoComponentsLinkBothWaysAndAFreedPrinterLeavesNoModel)
{
    TVUVuECF ecf;
    QObject outro;
    // SetECF accepts a QObject, so a wrong component is found only when the program runs.
    EXPECT_EQ(mensagem([&] { virt->SetECF(&outro); }), QStringLiteral("VUVuVirtual.ECF deve ser do tipo TVUVuECF"));
    // Linking from one side must fill in the other: the printer learns its component, and its
    // driver gets the component's device.
    ecf.SetECFVirtual(virt.get());
    EXPECT_EQ(virt->ECF(), &ecf);
    EXPECT_EQ(virt->Driver().Device(), &ecf.Device());
    ecf.SetModelo(ecfECFVirtual);
    EXPECT_TRUE(ecf.UsaDriver(&virt->Driver()));
    ecf.SetPorta(QString());
    // A port name is required even for the virtual model, so the test gives COM1 before
    // activating.
    EXPECT_EQ(mensagem([&] { ecf.Ativar(); }), QStringLiteral("Porta não definida"));
    ecf.SetPorta(QStringLiteral("COM1"));
    ecf.Ativar();
    EXPECT_EQ(mensagem([&] { ecf.SetECFVirtual(nullptr); }),
              QStringLiteral("Não é possível mudar VUVuECF.ECFVirtual com o componente ativo"));
    // Destroyed while the component is active and using its driver. The component must deactivate,
    // drop the model and clear its pointer, or its next call would go to a driver that no longer
    // exists.
    virt.reset();
    EXPECT_FALSE(ecf.Ativo());
    EXPECT_EQ(ecf.Modelo(), ecfNenhum);
    EXPECT_EQ(ecf.ECFVirtual(), nullptr);
}

} // namespace
} // namespace tavoren::test
