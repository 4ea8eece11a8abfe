// The fiscal printer component's coupon and document operations on the simulated printer: the order of their steps,
// the paper-roll mirror (HTML and plain text against golden files), the footer composition, and what a refused
// argument, a handled error, a block of report lines and a failed daily closing do.

#include "ECFSimulado.h"
#include "tests/support/CaminhosTeste.h"

#include "framework/data/ConversionError.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The RFD writer as the component calls it: what it was told.
class TRFDRegistro : public IVUVuRFD {
public:
    // Calls in the order they arrive, each as one text, so a test can ask for the last one or for
    // a given one.
    QStringList chamadas;
    bool Ativo() const override { return true; }
    void Ativar() override {}
    void Desativar() override {}
    bool IgnoraEcfMfd() const override { return false; }
    void VerificaParametros() override { chamadas << QStringLiteral("VerificaParametros"); }
    void AbreCupom() override { chamadas << QStringLiteral("AbreCupom"); }
    // Keeps the code, the discount and the tax rate alone: "VendeItem 7 0 F1" is item 7 without
    // discount under rate F1. The description, quantity, unit price and unit are dropped, so no
    // test here can check them through this record.
    void VendeItem(const QString& c, const QString&, double, double, const QString&, double da,
                   const QString& aliquota) override
    {
        chamadas << QStringLiteral("VendeItem %1 %2 %3").arg(c, QString::number(da), aliquota);
    }
    void SubTotalizaCupom(double da) override { chamadas << QStringLiteral("SubTotalizaCupom %1").arg(da); }
    void EfetuaPagamento(const QString& d, double v) override
    {
        chamadas << QStringLiteral("EfetuaPagamento %1 %2").arg(d).arg(v);
    }
    void FechaCupom() override { chamadas << QStringLiteral("FechaCupom"); }
    void CancelaCupom(const QString& coo) override { chamadas << QStringLiteral("CancelaCupom ") + coo; }
    void Documento(const QString& d) override { chamadas << QStringLiteral("Documento ") + d; }
    void ReducaoZ(const QString&) override { chamadas << QStringLiteral("ReducaoZ"); }
};

// Adds to the simulated printer's bench a copy of the paper-roll mirror and a recording RFD
// writer. The writer takes part only in the tests that hand it over with SetRFD.
class VUVuECFCupomTest : public ECFSimulado {
protected:
    void SetUp() override
    {
        ECFSimulado::SetUp();
        // Each call adds one entry to both lists, so entry i of operacoes names the operation that
        // produced entry i of bobina.
        ecf.OnBobinaAdicionaLinhas = [this](const QString& l, const QString& o) {
            bobina << l;
            operacoes << o;
        };
    }
    // The mirror with the clock's date and time replaced, for comparing with a golden file.
    QString bobinaEstavel() const
    {
        // The text gets a final line break, so a golden file must end with one too.
        QString t = bobina.join(QStringLiteral("\n")) + QLatin1Char('\n');
        // Anything shaped like a date is replaced, wherever it came from, and the same goes for
        // times on the next line. A golden file must hold the placeholders in those places.
        t.replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d")), QStringLiteral("DD/MM/AAAA"));
        t.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("HH:MM:SS"));
        return t;
    }
    // A file that cannot be opened gives an empty text. The mirror's text has at least its final
    // line break, so a missing golden file fails the comparison instead of passing it.
    static QString golden(const QString& nome)
    {
        QFile f(CaminhoFonte(TAVOREN_GOLDEN_DEVICES "/") + nome);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Returns the first command sent that starts with the prefix, or an empty text when there is
    // none. An earlier match hides a later one, so callers clear the commands first or put the
    // item's code in the prefix.
    QString comando(const QString& prefixo) const
    {
        for (const QString& c : impressora.Comandos())
            if (c.startsWith(prefixo))
                return c;
        return {};
    }

    QStringList bobina, operacoes;
    TRFDRegistro rfd;  // outlives the component's deactivation at the end of each test
};

TEST_F(VUVuECFCupomTest, ACouponWithConsumerDiscountSubstitutionSubtotalChangeAndFooter)
{
    // The same coupon runs once for each mirror format. The commands, events and operation names
    // expected are the same both times; only the golden file differs.
    for (const char* formato : {"html", "txt"}) {
        SCOPED_TRACE(formato);
        bobina.clear();
        operacoes.clear();
        // Without this the second round's lookups would find the first round's commands.
        impressora.LimparComandos();
        QStringList layout = TVUVuECF::MemoParamsPadrao();
        // The mirror's format is one line of the layout parameters: HTML=1 becomes HTML=0 for
        // plain text, and the other lines stay as they are.
        if (QLatin1String(formato) == QLatin1String("txt"))
            layout.replaceInStrings(QStringLiteral("HTML=1"), QStringLiteral("HTML=0"));
        ecf.SetMemoParams(layout);
        QStringList eventos;
        // The handlers hold a reference to this round's list, so they are assigned anew in each
        // round.
        ecf.OnAntesAbreCupom = [&](const QString&, const QString&, const QString&) { eventos << "AntesAbreCupom"; };
        ecf.OnDepoisAbreCupom = [&](const QString&, const QString&, const QString&) { eventos << "DepoisAbreCupom"; };
        ecf.OnAntesVendeItem = [&](const QString& c, const QString&, const QString& a, double, double, double,
                                   const QString&, const QString&, const QString&) {
            eventos << QStringLiteral("AntesVendeItem %1 %2").arg(c, a);
        };
        // The mirror's size is noted as well, which shows that the item is already on the mirror
        // when the after event runs: 7 entries after the first item, 8 after the second.
        ecf.OnDepoisVendeItem = [&](const QString& c, const QString&, const QString& a, double, double, double,
                                    const QString&, const QString&, const QString&) {
            eventos << QStringLiteral("DepoisVendeItem %1 %2 (%3 itens na bobina)").arg(c, a).arg(bobina.size());
        };
        ecf.OnAntesSubtotalizaCupom = [&](double d, const QString& m) {
            eventos << QStringLiteral("AntesSubtotalizaCupom %1 %2").arg(d).arg(m);
        };
        ecf.OnAntesEfetuaPagamento = [&](const QString& c, double v, const QString&, bool) {
            eventos << QStringLiteral("AntesEfetuaPagamento %1 %2").arg(c).arg(v);
        };
        ecf.OnDepoisFechaCupom = [&](const QString&, int) { eventos << "DepoisFechaCupom"; };
        ecf.Ativar();

        ecf.AbreCupom(QStringLiteral("12345678909"), QStringLiteral("JOSÉ DA SILVA"));
        // The amounts: 2 x 5.50 less 10 % is 9.90, plus 8.00 is 17.90, less the subtotal's 5.00 is
        // 12.90, so the 20.00 paid below leaves 7.10 of change.
        ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 5.5, 10, QStringLiteral("UN"),
                      QString(), QString());
        ecf.VendeItem(QStringLiteral("2"), QStringLiteral("FEIJÃO"), QStringLiteral("ff"), 1, 8);
        // A '|' in a message stands for a line break. The before event still sees "a|b", while the
        // command carries two lines, and the closing repeats them ahead of the consumer's data.
        ecf.SubtotalizaCupom(-5, QStringLiteral("a|b"));
        ecf.EfetuaPagamento(QStringLiteral("01"), 20);
        ecf.FechaCupom();

        // Fields count from 0, so 3 is the rate's index: the "18" given to the sale has become
        // "01". The discount was given with neither its kind nor its direction, and it goes as a
        // percentage (%) and a discount (D).
        EXPECT_EQ(comando("VI|1").section(u'|', 3), QStringLiteral("01|2.000|5.500|10.000|UN|%|D"));  // 10 % off
        EXPECT_EQ(comando("VI|2").section(u'|', 3, 3), QStringLiteral("F1"));
        EXPECT_EQ(comando("SC|"), QStringLiteral("SC|-5.000|a\nb"));
        // The consumer, not printed by this printer at the opening, goes into the closing message.
        EXPECT_EQ(comando("FC|"), QStringLiteral("FC|a\nb\nCPF/CNPJ consumidor: 12345678909\nNome: JOS") + QChar(0x90)
                                      + QStringLiteral(" DA SILVA\n"));
        EXPECT_EQ(impressora.Estado().Estado, 'L');
        // The before event gets the index found in the printer's table (01, F1), the after event
        // the rate as the caller wrote it, in capitals (18, FF).
        EXPECT_EQ(eventos, (QStringList{"AntesAbreCupom", "DepoisAbreCupom", "AntesVendeItem 1 01",
                                        "DepoisVendeItem 1 18 (7 itens na bobina)", "AntesVendeItem 2 F1",
                                        "DepoisVendeItem 2 FF (8 itens na bobina)", "AntesSubtotalizaCupom -5 a|b",
                                        "AntesEfetuaPagamento 01 20", "DepoisFechaCupom"}));
        EXPECT_EQ(operacoes.first(), QStringLiteral("abrecupom"));
        EXPECT_EQ(operacoes.last(), QStringLiteral("fechacupom"));
        EXPECT_EQ(bobinaEstavel(), golden(QStringLiteral("cupom.") + QLatin1String(formato)));
        ecf.Desativar();
    }
}

TEST_F(VUVuECFCupomTest, ArgumentsAndErrorsAroundTheDriverCall)
{
    ecf.SetRFD(&rfd);
    ecf.Ativar();
    QStringList eventos;
    ecf.OnAntesVendeItem = [&](const QString&, const QString&, const QString&, double, double, double, const QString&,
                               const QString&, const QString&) { eventos << "AntesVendeItem"; };
    ecf.OnAntesEfetuaPagamento = [&](const QString&, double, const QString&, bool) { eventos << "AntesEfetuaPagamento"; };

    // A quantity that rounds to nothing and a form the printer lacks are refused before any event or command.
    impressora.LimparComandos();
    try {
        // 0.0004 is above zero but becomes 0.000 at the three decimals a quantity is sent with, so
        // the check has to look at the rounded value.
        ecf.VendeItem(QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("18"), 0.0004, 1);
        // FAIL records the failure and returns without throwing, so the catch below cannot take it
        // for the expected refusal. An exception of another type leaves the test and fails it.
        FAIL();
    } catch (const EVUVuECFCMDInvalido& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Quantidade deve ser superior a 0."));
    }
    try {
        ecf.EfetuaPagamento(QStringLiteral("99"), 10);
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Forma de Pagamento: 99 inválida"));
    }
    EXPECT_TRUE(eventos.isEmpty());
    // The refused sale must not have reached the line either; a command sent and then rejected by
    // the printer would show here.
    EXPECT_EQ(comando("VI|"), QString());

    // An error the handler takes lets the mirror, the after event and the RFD record run as if the printer had sold.
    bool tratado = false;
    // Setting t tells the component that the error is dealt with; tratado tells the test that the
    // handler ran. The sale fails because no coupon is open yet.
    ecf.OnErrorVendeItem = [&](bool& t) { t = tratado = true; };
    ecf.VendeItem(QStringLiteral("7"), QStringLiteral("SEM CUPOM"), QStringLiteral("F"), 1, 2);
    EXPECT_TRUE(tratado);
    EXPECT_EQ(operacoes.last(), QStringLiteral("vendeitem"));
    // The record carries the index the rate was resolved to, F1, not the "F" passed in.
    EXPECT_EQ(rfd.chamadas.last(), QStringLiteral("VendeItem 7 0 F1"));
    // With the handler gone, a failure in the sale below reaches the test instead of being
    // swallowed.
    ecf.OnErrorVendeItem = {};

    // A printer that truncates: 3 x 0.333 goes as 3.004 so the total is the rounded 1.00.
    ecf.AbreCupom();
    // 3 x 0.333 is 0.999, which a truncating printer totals as 0.99. 3.003 would still give
    // 0.999999, so 3.004 is the smallest quantity that reaches 1.00.
    ecf.SetArredondaPorQtd(true);
    ecf.VendeItem(QStringLiteral("3"), QStringLiteral("BALA"), QStringLiteral("18"), 3, 0.333);
    EXPECT_EQ(comando("VI|3").section(u'|', 4, 5), QStringLiteral("3.004|0.333"));
    ecf.CancelaCupom();
    EXPECT_TRUE(rfd.chamadas.contains(QStringLiteral("CancelaCupom 000101")));
}

TEST_F(VUVuECFCupomTest, ReportAndLinkedReceiptLinesInBlocksOfMaxLinhasBuffer)
{
    ecf.Ativar();
    ecf.SetMaxLinhasBuffer(2);
    const QString texto = QStringLiteral("L1\nL2\nL3\nL4\nL5");
    // The number of lines in each command with the prefix, in sending order. It counts line
    // breaks, which works because each line in a block ends with one.
    auto linhas = [this](const QString& prefixo) {
        QList<int> n;
        for (const QString& c : impressora.Comandos())
            if (c.startsWith(prefixo))
                n << int(c.count(QLatin1Char('\n')));
        return n;
    };
    ecf.AbreCupomVinculado(QStringLiteral("101"), QStringLiteral("01"), 10);
    ecf.LinhaCupomVinculado(texto);
    ecf.FechaRelatorio();
    EXPECT_EQ(linhas("LV|"), (QList<int>{1, 2, 2}));  // the first line alone, then blocks of two
    ecf.AbreRelatorioGerencial(1);
    ecf.LinhaRelatorioGerencial(texto);
    ecf.FechaRelatorio();
    EXPECT_EQ(linhas("LR|"), (QList<int>{2, 2, 1}));

    // A report the printer closed by itself is opened again and the block sent once more.
    ecf.AbreRelatorioGerencial(3);
    // The scripted answer refuses the next LR and puts the printer back in the free state, as if
    // it had closed the report on its own. It is set after the opening, so the report is really
    // open first.
    impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "ERRO:Relatorio fechado", 0,
                        [](TEstadoImpressoraSimulada& e) { e.Estado = 'L'; }, "LR"});
    // Drops the RG|3 of the first opening, so the one found below can only be the reopening.
    impressora.LimparComandos();
    ecf.LinhaRelatorioGerencial(QStringLiteral("X1\nX2"));
    // Only LR and RG commands are compared, so other commands sent in between do not matter. The
    // reopening must use the same report number, 3.
    EXPECT_EQ(impressora.Comandos().filter(QRegularExpression(QStringLiteral("^(LR|RG)"))),
              (QStringList{QStringLiteral("LR|X1\nX2\n"), QStringLiteral("RG|3"), QStringLiteral("LR|X1\nX2\n")}));
}

TEST_F(VUVuECFCupomTest, AFailedDailyClosingAfterThePrinterClosedTheDayIsStillRecorded)
{
    ecf.SetRFD(&rfd);
    ecf.Ativar();
    // The printer answers with an error but its state moves to 'B', the day closed. The caller
    // still gets the exception, yet the mirror and the RFD must have the closing, since it did
    // happen.
    impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "ERRO:Falha ao imprimir", 0,
                        [](TEstadoImpressoraSimulada& e) { e.Estado = 'B'; }, "RZ"});
    EXPECT_THROW(ecf.ReducaoZ(QDateTime::currentDateTime()), EVUVuECFSemResposta);
    EXPECT_TRUE(operacoes.contains(QStringLiteral("reducaoz")));
    EXPECT_EQ(rfd.chamadas.last(), QStringLiteral("ReducaoZ"));
}

TEST_F(VUVuECFCupomTest, FooterComposition)
{
    ecf.Ativar();
    // The footer's tax figures are worked out against this subtotal: 100 less 13.45 leaves 86,55
    // for the goods, and 30 of 100 is 30,0%.
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Subtotal = 100; });
    // dados fills a footer that was just reset; confere checks the text composed from it.
    struct Caso {
        const char* nome;
        std::function<void(TVUVuECFRodape&)> dados;
        std::function<void(const QString&)> confere;
    };
    const Caso casos[] = {
        {"all empty", [](TVUVuECFRodape&) {}, [](const QString& t) { EXPECT_EQ(t, QString()); }},
        {"MD-5 and pre-sale on one line",
         [](TVUVuECFRodape& r) {
             r.SetMD5(QStringLiteral("ABC"));
             r.PreVenda = QStringLiteral("12");
         },
         [](const QString& t) { EXPECT_EQ(t, QStringLiteral("MD-5:ABCPV12")); }},
        {"client account without conference",
         [](TVUVuECFRodape& r) {
             r.Restaurante.Imprimir = true;
             r.Restaurante.ContaCliente = true;
             r.Restaurante.Mesa = QStringLiteral("7");
         },
         [](const QString& t) { EXPECT_TRUE(t.endsWith(QStringLiteral("CONTA DE CLIENTE"))) << t.toStdString(); }},
        {"Cupom Mania wins over Minas Legal",
         [](TVUVuECFRodape& r) {
             r.CupomMania = true;
             r.MinasLegal = true;
         },
         [](const QString& t) {
             EXPECT_TRUE(t.startsWith(QStringLiteral("CUPOM MANIA, CONCORRA A PRÊMIOS")));
             EXPECT_FALSE(t.contains(QStringLiteral("MINAS LEGAL")));
         }},
        {"federal taxes only",
         [](TVUVuECFRodape& r) { r.Imposto.ValorAproximadoFederal = 13.45; },
         [](const QString& t) {
             EXPECT_EQ(t, QStringLiteral("Você pagou aproximadamente:\nR$ 13,45 de tributos federais\nR$ 86,55 pelos "
                                         "produtos/serviços"));
         }},
        {"the tax text as a format",
         [](TVUVuECFRodape& r) {
             r.Imposto.ValorAproximado = 30;
             // The text takes two values, the amount and then its percentage of the subtotal. Both
             // are written with a decimal comma, and %% prints one percent sign.
             r.Imposto.Texto = QStringLiteral("Tributos R$ %.2f (%.1f%%)");
         },
         [](const QString& t) { EXPECT_EQ(t, QStringLiteral("Tributos R$ 30,00 (30,0%)")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // This is the component's own footer, shared by all the cases, so whatever one case sets
        // stays for the next unless it is reset here.
        TVUVuECFRodape& r = ecf.InfoRodapeCupom();
        r.Clear();
        // Clear keeps the MD-5, so it is emptied by hand; the flags and the tax text below are
        // reset for the same reason, to let no case depend on the one before.
        r.SetMD5(QString());
        r.Restaurante.ContaCliente = r.CupomMania = r.MinasLegal = false;
        r.Imposto.Texto.clear();
        c.dados(r);
        c.confere(ecf.ComporRodape());
    }

    // A tax text that does not fit its amounts is refused before the printer closes anything.
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 1, 10);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento(QStringLiteral("01"), 10);
    ecf.InfoRodapeCupom().Imposto.ValorAproximado = 3;
    // %d and %s do not fit the amounts the text is filled with, so composing the footer must fail.
    ecf.InfoRodapeCupom().Imposto.Texto = QStringLiteral("Tributos %d %s");
    impressora.LimparComandos();
    EXPECT_THROW(ecf.FechaCupom(), ConversionError);
    EXPECT_EQ(comando("FC|"), QString());
    // The coupon is still in its payment state, not half closed.
    EXPECT_EQ(impressora.Estado().Estado, 'P');
}

} // namespace
