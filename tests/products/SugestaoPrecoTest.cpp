// The price suggestions: the highlight and price cases as one table; then offscreen, over entry invoices saved by
// the goods entry screen, the period's last second included and the next day left out, an item whose stock row
// lacks a PIS/COFINS situation listed at rate 0, the suggestion of each item as the table computes it, and nothing
// written by the screen. The printouts: the text's bytes against golden files (a port and the file, an invoice over a
// page, a total pushed to the next page), two copies on a port that is a pseudo-terminal, a port that fails, the
// landscape report read back with its highlighted item in bold, and the printer type reaching this screen while an
// order screen is open.
#include "products/costs/UnFormSugestao_Preco.h"

#include "TelaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"
#include "sales/orders/UnPV.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/goods/EntradaTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace tavoren::test {
namespace {

TEST(SugestaoPreco, HighlightAndPricesAsTheCostsMove)
{
    struct Caso {
        double entrada, atual, destaque;
        bool destacar;
    };
    const Caso casos[] = {
        {10.00, 9.00, 10, true},     // a rise of 10 % of the entry cost
        {10.00, 9.10, 10, false},    // 9 %
        {9.00, 10.00, 10, true},     // a fall of 10 % of the current cost
        {9.00, 10.00, 10.5, false},
        {10.004, 10.001, 0, false},  // the same cents: never
        {10.006, 10.001, 0, true},   // a cent apart: any move with 0 %
    };
    for (const Caso& c : casos) {
        TEntradaSugestaoPreco e;
        e.CustoEntrada = c.entrada;
        e.CustoAtual = c.atual;
        e.PercDestaque = c.destaque;
        EXPECT_EQ(CalcularSugestaoPreco(e).Destacar, c.destacar) << c.entrada << " " << c.atual << " " << c.destaque;
    }

    // Cost 10, freight 2, commission 3, ICMS 12, PIS 1.65 + COFINS 7.6 + IPI 10.75 (20), fixed 5, margin 8.
    TEntradaSugestaoPreco e{.CustoEntrada = 10, .PercFrete = 2, .PercComissao = 3, .AliqICMS = 12, .AliqIPI = 10.75,
                            .AliqPis = 1.65, .AliqCofins = 7.6, .PercDespFixa = 5, .MargemIdeal = 8,
                            .PrecoFuturo = 0, .PrecoAtual = 25};
    TSugestaoPreco s = CalcularSugestaoPreco(e);
    EXPECT_DOUBLE_EQ(s.PercFederal, 20);
    EXPECT_DOUBLE_EQ(*s.PrecoMargemZero, 10 / 0.58);
    EXPECT_DOUBLE_EQ(*s.PrecoIdeal, 10 / 0.50);
    EXPECT_DOUBLE_EQ(s.MargemFutura, 0) << "no future price: no negative margin";
    EXPECT_DOUBLE_EQ(s.MargemAtual, 100 - (40 + 42));
    // No price record: the ideal price is the zero-margin price.
    e.MargemIdeal = 0;
    s = CalcularSugestaoPreco(e);
    EXPECT_DOUBLE_EQ(*s.PrecoIdeal, *s.PrecoMargemZero);
    // 100 % or more of the price in costs and taxes: no price.
    e.MargemIdeal = 58;
    s = CalcularSugestaoPreco(e);
    EXPECT_TRUE(s.PrecoMargemZero.has_value());
    EXPECT_FALSE(s.PrecoIdeal.has_value());
    e.PercDespFixa = 70;
    EXPECT_FALSE(CalcularSugestaoPreco(e).PrecoMargemZero.has_value());
}

// A fixed run of invoices: the first with two installments, a freight document and a highlighted item, the second
// with `itens` items.
QList<TNotaSugestaoImpressao> notasExemplo(int itens, bool comSecoes = true)
{
    TNotaSugestaoImpressao a{"501-1", "31/03/2026 23:59:59", "60", "FORNECEDOR SUL LTDA", "500", "COMPRA", "1.250,00"};
    a.Parcelas = {{"1", "1 - BOLETO", "625,00", "30/04/2026"}, {"2", "1 - BOLETO", "625,00", "30/05/2026"}};
    a.Documentos = {{"TRANSPORTES NORTE", "510 - FRETE", "80,00", "15/04/2026"}};
    a.Itens = {{{"ARZ5", "100", "ARROZ", "FARDO 5KG", "0", "6", "10", "2,50", "10,00", "10,00", "28,00", "15,38"}, true},
               {{"FJ1", "101", "FEIJAO", "CAIXA", "12", "12", "5", "4,00", "4,10", "8,00", "9,00", "6,10"}, false}};
    TNotaSugestaoImpressao b{"502-1", "31/03/2026 10:00:00", "60", "FORNECEDOR SUL LTDA", "500", "COMPRA", "99,00"};
    if (comSecoes)
        b.Parcelas = {{"1", "1 - BOLETO", "99,00", "30/04/2026"}};
    for (int i = 1; i <= itens; ++i)
        b.Itens.append({{"R" + QString::number(i), QString::number(1000 + i), "PRODUTO " + QString::number(i), "UN",
                         "1", "1", "1", "1,00", "1,00", "10,00", "2,00", "2,00"},
                        false});
    return comSecoes ? QList<TNotaSugestaoImpressao>{a, b} : QList<TNotaSugestaoImpressao>{b};
}

const TCabecalhoSugestaoImpressao kCabecalho{"DISTRIBUIDORA ORVANE LTDA", "LIVRO SP", "01/03/2026", "31/03/2026",
                                             "ana", "01/04/2026", "08:30:00"};

// The run checks its port against the settings' printers: a database of its own.
class SugestaoPrecoTextoTest : public CadastroTest {};

TEST_F(SugestaoPrecoTextoTest, TheTextPrintoutAgainstItsGoldenFiles)
{
    TFilaImpressaoDuplo fila;
    AbridorArquivos abridor;
    const auto imprimir = [&](const QList<TNotaSugestaoImpressao>& notas, bool porta) {
        return TextoImpressao(porta ? fila.Fila() : QString::fromLatin1(kPortaArquivo), QStringLiteral("sugestao.txt"),
                              [&](TImpressaoTexto& run) { ImprimirSugestaoPreco(run, kCabecalho, notas); });
    };
    const struct {
        const char* arquivo;
        int itens;
        bool secoes, porta;
    } casos[] = {
        {"sugestao_porta.prn", 2, true, true},    // set-up codes, a form feed after each invoice
        {"sugestao_arquivo.txt", 2, true, false}, // neither
        {"sugestao_longa.prn", 70, true, true},   // the second invoice over three pages, its heading repeated
        {"sugestao_total.prn", 49, false, true},  // the total alone on a second page (line count 59)
    };
    for (const auto& c : casos) {
        const QByteArray texto = imprimir(notasExemplo(c.itens, c.secoes), c.porta);
        QFile golden(CaminhoFonte(TAVOREN_GOLDEN) + QLatin1Char('/') + QLatin1String(c.arquivo));
        if (qEnvironmentVariableIsSet("TAVOREN_GRAVAR_GOLDEN") && golden.open(QIODevice::WriteOnly))
            golden.write(texto);
        golden.close();
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << c.arquivo;
        EXPECT_EQ(texto, golden.readAll()) << c.arquivo;
        EXPECT_EQ(texto.startsWith("\x1bx"), c.porta) << c.arquivo;
        EXPECT_EQ(texto.count("\x0c\r\n"), c.porta ? (c.secoes ? 2 : 1) : 0) << c.arquivo;
    }
    // The file keeps the form feeds of the page breaks inside an invoice, and each page its heading.
    const QByteArray longa = imprimir(notasExemplo(70), false);
    EXPECT_EQ(longa.count('\x0c'), 1);
    EXPECT_EQ(longa.count("Pagina: 0003"), 1);
    EXPECT_EQ(longa.count("N.Fiscal"), 3) << "the invoice's block on every page";
    EXPECT_EQ(longa.count("Tipo de Cobran" "\xe7" "a"), 3) << "the installments repeated with it, Windows-1252";
    const QByteArray total = imprimir(notasExemplo(49, false), true);
    const qsizetype quebra = total.lastIndexOf('\x0c', total.indexOf("Total da Nota"));
    EXPECT_GT(quebra, total.indexOf("PRODUTO 49")) << "the total starts the new page";
}

class SugestaoPrecoTelaTest : public CadastroTest, public TelaTeste {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181');"
            "insert into forn (forparcod) values (60);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id, opnfcpr) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901, 'S');"
            "update conf set confusaautorizacaocpag = 'N', confusaratualizentrada = 'S' where confempparcod = 1;");
        sql(kCadastrosEntrada);
        sql("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 60, 'P', 6), "
            "(1, 101, 60, 'P', 12)");
        // The book of company 1 with 2 % freight; 100 priced in it (commission 3, margin 10, prices 30 and 28).
        sql("update emp set emppercdespfixa = 5 where empparcod = 1;"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (1, 'LIVRO SP', 'SP', 1, 2);"
            "insert into preco (precolpcod, precoprocod, precoperccom, precomargideal, precovlvendafuturo, "
            "  precovlvendaatual) values (1, 100, 3, 10, 30, 28)");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        Fechar();
        DMImpressao().Visualizador = {};
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // The screen over one saved entry of the day, its invoice marked, the rice's cost far below the entry's.
    TFormSugestao_Preco* telaComNotaMarcada()
    {
        salvarEntrada(501);
        sql("update est set estcustoreal = 0.5 where estprocod = 100 and estempparcod = 1");
        auto* f = new TFormSugestao_Preco;
        Mostrar(f);
        f->EditLPCod->setText(QStringLiteral("1"));
        f->EditLPDes->setText(QStringLiteral("LIVRO SP")); // as the book's lookup leaves it
        clicar("tbSelecionar");
        EXPECT_EQ(f->QueryNF.RecordCount(), 1);
        f->QueryNF.Edit();
        f->QueryNF["check"].SetAsString(QStringLiteral("X"));
        f->QueryNF.Post();
        return f;
    }
    // The printer type dialog answered with an item (0 matrix, 1 inkjet) and OK.
    static std::function<int(QWidget&)> tipo(int item)
    {
        return [item](QWidget& janela) {
            auto& d = dynamic_cast<TFormEscolheImpr&>(janela);
            janela.findChild<QRadioButton*>(item == 0 ? QStringLiteral("RadioGroup1_0") : QStringLiteral("RadioGroup1_1"))
                ->setChecked(true);
            d.bbOk->click();
            return d.ModalResult();
        };
    }
    static std::function<int(QWidget&)> impressora(const QString& porta, int copias)
    {
        return [porta, copias](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            if (porta == QLatin1String("<Arquivo>"))
                d.CheckArquivo->setChecked(true);
            else
                d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(porta));
            d.SpinEdit1->setValue(copias);
            d.bbOk->click();
            return d.ModalResult();
        };
    }
    // An entry of the rice saved by the goods entry screen; its key.
    int salvarEntrada(int numero)
    {
        auto* f = new TFormNF;
        MostrarAtiva(f);
        NovaEntrada(f, 500, "11222333000181");
        ItemEntrada(f, "100", "10", "100,00");
        CabecalhoEntrada(f, numero, {{1, "100,00"}});
        Achar<QAbstractButton>(f, "tbGravar")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
        const int nota = f->QueryNF[u"nfcod"].AsInteger();
        delete f;
        return nota;
    }
    QString banco()
    {
        return valor("select string_agg(t, ';') from (select nfcod || nfsta || nfcadhorario as t from nf union all "
                     "select estprocod || ':' || estcustoreal from est union all select precoprocod || ':' || "
                     "precovlvendafuturo from preco order by 1) x");
    }
};

TEST_F(SugestaoPrecoTelaTest, TheSavedEntriesOfThePeriodAndTheirItemsSuggestions)
{
    const QDate dia(2026, 3, 31);
    const int ultima = salvarEntrada(501), seguinte = salvarEntrada(502);
    // Registered at the period's last second, and at the next midnight; the rice's stock row later loses its
    // PIS/COFINS situation, and its current cost lies far below its entry cost.
    sql(QStringLiteral("update nf set nfcadhorario = '2026-03-31 23:59:59.6' where nfcod = %1;"
                       "update nf set nfcadhorario = '2026-04-01 00:00' where nfcod = %2;"
                       "update est set estcstpiscofinscod = '77', estcustoreal = 0.5 where estprocod = 100 and "
                       "estempparcod = 1")
            .arg(ultima)
            .arg(seguinte)
            .toUtf8()
            .constData());
    const QString antes = banco();

    auto* f = new TFormSugestao_Preco;
    Mostrar(f);
    EXPECT_TRUE(f->CheckSomente->isChecked());
    EXPECT_FALSE(achar<QAbstractButton>("tbImprimir")->isEnabled());
    f->Dinicio->setDate(dia);
    f->Dfim->setDate(dia.addDays(-1));
    f->EditLPCod->setText(QStringLiteral("1"));
    respostas.Responder(mrOk);
    clicar("tbSelecionar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A data de início deve ser igual ou anterior a data final."));
    f->Dfim->setDate(dia);
    clicar("tbSelecionar");
    ASSERT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNF["nfcod"].AsInteger(), ultima);
    EXPECT_TRUE(achar<QAbstractButton>("tbImprimir")->isEnabled());

    ASSERT_EQ(f->QueryNFI.RecordCount(), 1) << "the rice without a PIS/COFINS situation stays";
    TDataSet& i = f->QueryNFI;
    EXPECT_EQ(i["nfiprocod"].AsInteger(), 100);
    EXPECT_DOUBLE_EQ(i["cstpiscofins_aliq_pis"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(i["cstpiscofins_aliq_cofins"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(i["precoperccom"].AsFloat(), 3);
    // The line's real cost per unit: what the stock's cost compares with.
    ASSERT_GT(i["nfiqtde"].AsFloat() * i["nfiuvemult"].AsFloat(), 1) << "a line of more than one unit";
    const double custo = i["nficustoreal"].AsFloat() / (i["nfiqtde"].AsFloat() * i["nfiuvemult"].AsFloat());
    ASSERT_GT(custo, 0.5);
    TEntradaSugestaoPreco e{.CustoEntrada = custo, .CustoAtual = 0.5, .PercFrete = 2, .PercComissao = 3,
                            .PercDespFixa = 5, .MargemIdeal = 10,
                            .PrecoFuturo = 30, .PrecoAtual = 28, .PercDestaque = 10};
    const TSugestaoPreco s = CalcularSugestaoPreco(e);
    EXPECT_NEAR(i["vlvendaideal"].AsFloat(), *s.PrecoIdeal, 1e-9);
    EXPECT_NEAR(i["margatual"].AsFloat(), s.MargemAtual, 1e-9);
    EXPECT_EQ(i["destacar"].AsString(), QStringLiteral("S"));
    FotografarTela(f, {.Textos = {{"DBGridNFI[0,0]", "100"}, {"DBGridNF[0,1]", "501"}, {"EditLPCod", "1"}, {"EditPerc", "10"}, {"LabelPeriodo", "Período"}}});

    // The entries already released come too when asked, and the screen wrote nothing.
    sql(QStringLiteral("update nf set nfsta = 'SA' where nfcod = %1").arg(ultima).toUtf8().constData());
    const QString liberada = banco();
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryNF.RecordCount(), 0);
    f->CheckSomente->setChecked(false);
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(banco(), liberada);
    EXPECT_NE(antes, liberada);
}

TEST_F(SugestaoPrecoTelaTest, TwoCopiesToAPortTheFileAndAPortThatFails)
{
    RegistrarDialogoImpressoras();
    TImpressoraEtiquetaSimulada matricial;
    QTemporaryDir pasta;
    const QString comum = pasta.filePath(QStringLiteral("comum.txt"));
    sql(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('MATRICIAL', '%1'), ('ARQUIVO', '%2')")
            .arg(matricial.Porta(), comum)
            .toUtf8()
            .constData());
    TFormSugestao_Preco* f = telaComNotaMarcada();

    respostas.ResponderDialogo(tipo(0)).ResponderDialogo(impressora(matricial.Porta(), 2));
    clicar("tbImprimir");
    const QByteArray recebido = matricial.Recebido();
    ASSERT_EQ(recebido.size() % 2, 0);
    const QByteArray copia = recebido.left(recebido.size() / 2);
    EXPECT_EQ(recebido, copia + copia) << "each copy the whole run from page 0001";
    EXPECT_TRUE(copia.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b+B", 14)));
    EXPECT_EQ(copia.count("Pagina: 0001"), 1);
    EXPECT_TRUE(copia.contains("Sugestao de Preco: LIVRO SP"));
    EXPECT_TRUE(copia.contains("ARZ5    100      ARROZ"));
    EXPECT_TRUE(copia.endsWith("\x0c\r\n"));
    EXPECT_EQ(f->TipoImpressora, QStringLiteral("MATRICIAL"));

    // The type stays chosen; "<Arquivo>" writes sugestao.txt on the desktop without the printer's codes.
    respostas.ResponderDialogo(tipo(0)).ResponderDialogo(impressora(QStringLiteral("<Arquivo>"), 1));
    clicar("tbImprimir");
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/sugestao.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    EXPECT_FALSE(texto.contains('\x1b'));
    EXPECT_FALSE(texto.contains('\x0c'));
    EXPECT_EQ(texto.count("Pagina: 0001"), 1);
    EXPECT_TRUE(texto.contains("ARZ5    100      ARROZ"));

    // A port that cannot be printed to is said, and the buttons come back.
    respostas.ResponderDialogo(tipo(0)).ResponderDialogo(impressora(comum, 1)).Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("não é um dispositivo nem uma fila")))
        << qPrintable(respostas.Ultima().mensagem);
    EXPECT_FALSE(QFile::exists(comum));
    EXPECT_TRUE(achar<QAbstractButton>("tbImprimir")->isEnabled());
    EXPECT_TRUE(achar<QAbstractButton>("tbSair")->isEnabled());
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_FALSE(f->QueryNF.Filtered());

    // Nothing marked: nothing printed, no dialog.
    f->QueryNF.Edit();
    f->QueryNF["check"].SetAsString(QStringLiteral(" "));
    f->QueryNF.Post();
    clicar("tbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Marque as notas que serão impressas."));
}

TEST_F(SugestaoPrecoTelaTest, TheLandscapeReportHighlightsInBoldAndTheTypeReachesThisScreenBesideAnOrderScreen)
{
    QString pdf;
    DMImpressao().Visualizador = [&](const QString& p) { pdf = p; };
    QPointer<TFormPV> pedido = new TFormPV; // an order screen open at the same time
    pedido->show();
    TFormSugestao_Preco* f = telaComNotaMarcada();
    ASSERT_EQ(f->QueryNFI["destacar"].AsString(), QStringLiteral("S"));
    respostas.ResponderDialogo(tipo(1));
    clicar("tbImprimir");
    EXPECT_EQ(f->TipoImpressora, QStringLiteral("JATO"));
    ASSERT_FALSE(pdf.isEmpty());
    const auto ler = [](const QStringList& argumentos) {
        QProcess p;
        p.start(argumentos.first(), argumentos.mid(1));
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString texto = ler({"pdftotext", "-layout", pdf, "-"});
    for (const char* esperado : {"Sugestao de Preco: LIVRO SP", "Pagina: 0001", "N.Fiscal", "Total da Nota : 100,00",
                                 "Nº Parcela", "ARROZ", "Pr. Ideal"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << qPrintable(texto);
    EXPECT_TRUE(ler({"pdfinfo", pdf}).contains(QStringLiteral("842 x 595"))) << "landscape A4";
    // The highlighted rice in bold, with its price cut to nine characters.
    const QString xml = ler({"pdftohtml", "-xml", "-i", "-stdout", pdf});
    EXPECT_TRUE(xml.contains(QStringLiteral("<b>ARROZ</b>"))) << qPrintable(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("<b>N.Fiscal</b>")));
    delete pedido.data();
}

} // namespace
} // namespace tavoren::test
