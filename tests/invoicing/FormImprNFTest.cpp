// The invoice print screen driven by its components: the formulas as one table of what they select (the screen's own
// example, compaction, refusals, a quote in the series, the load closed at the gatehouse or not), the printing and the
// reprint of two invoices to a queue against golden files, a printed invoice never offered again for printing, a
// cancelled printer dialog, and the layout's own printer taken without a question.
#include "FaturamentoTeste.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/printing/UnImprNF.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormImprNFTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        RegistrarDialogoImpressoras();
        // Sales of operation 500 print on the draft layout (6) of the company.
        sql("update conf set conflayrascunho = 1, conf_imprimenotag = 'S', confportaria = 'N' where confempparcod = 1;"
            "insert into lay (laycod, laydes) values (6, 'RASCUNHO'), (16, 'FORMULARIO PROPRIO')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "update eol set eollaycod = 6 where eolopnfcod = 500;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 6, 2000, '1',"
            " 'fila_teste', null), (1, 16, 0, '1', 'fila_teste', 10)");
    }
    void TearDown() override
    {
        delete f.data();
        DefinirFabricaEscolhaImpressora({});
        FaturamentoTeste::TearDown();
    }
    void abrir(const char* modo)
    {
        f = new TFormImprNF;
        f->setProperty("Tipo", QString::fromLatin1(modo));
        MostrarAtiva(f);
        f->FormShow();
    }
    // The numbers a run would print, and the formulas as the screen left them.
    QString selecionadas()
    {
        TSelecaoNotasFormulario s;
        TOpcoesImpressaoFormulario o;
        if (!f->MontarSelecao(s, o))
            return QStringLiteral("recusada: ") + respostas.Ultima().mensagem;
        const TSelecaoLayout filtro = FiltroNotasFormulario(s, o);
        return linhas(TTrechoSQL{QStringLiteral("select string_agg(n::text, ' ' order by n) from (select distinct nfnum as "
                                                "n ") + filtro.SQL + QStringLiteral(") x"),
                                 filtro.Parametros});
    }
    // What the queue received since the last call, against its golden file (the day's date written as <DATA>).
    void conferir(const char* arquivo)
    {
        QByteArray obtido = fila.Recebido().mid(m_lidos);
        m_lidos += obtido.size();
        obtido.replace(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), "<DATA>");
        obtido.replace(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")).toLatin1(), "<DATA>");
        obtido = QString::fromLatin1(obtido)
                     .replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("<HORA>"))
                     .toLatin1();
        ConferirGolden(obtido, CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(arquivo));
    }

    TFilaImpressaoDuplo fila;
    ScriptedAnswers respostas;
    QPointer<TFormImprNF> f;
    qsizetype m_lidos = 0;
};

// Invoices 1 to 30 of series "1" (30 on load 9, delivered), 7 of series "1'X" too.
TEST_F(FormImprNFTest, FormulasSelectWhatTheySay)
{
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao)"
        " select 5000 + n, 1, 50, n, '1', 500, 'FT', 'T' from generate_series(1, 30) n;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
        " (5100, 1, 50, 7, '1''X', 500, 'FT', 'T');"
        "update nf set nfpvcarcod = 9 where nfcod = 5030;"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 9, 'EF', now())");
    respostas.AceitarAvisos();
    abrir("I");
    const struct {
        const char *numero, *serie, *carga;
        const char* portaria;
        QString esperado;
        const char* compactada = nullptr;
    } casos[] = {
        {"?-4; 6; 12-20; 25-?", "1", "", "N", "1 2 3 6 12 13 14 15 16 17 18 19 20 26 27 28 29", "?-4;6;12-20;25-?"},
        {"5--7", "1", "", "N", "5 6 7", "5-7"},
        {"?" "?-3;;8", "", "", "N", "1 2 8", "?-3;8"},
        {"7", "1'X", "", "N", "7"},
        {"28-?", "1", "", "S", "29 30"},
        {"", "", "9", "N", ""},
        {"5-7-9", "1", "", "N", "recusada: Sintaxe da fórmula incorreta."},
        {"5-a", "1", "", "N", "recusada: Sintaxe da fórmula incorreta."},
        {"", "1", "", "N", "recusada: Informe a fórmula corretamente."},
    };
    for (const auto& c : casos) {
        respostas.Limpar();
        db().exec(QStringLiteral("update conf set confportaria = '%1'").arg(QLatin1String(c.portaria)).toUtf8().constData());
        f->EditNum->setText(QString::fromUtf8(c.numero));
        f->EditSerie->setText(QString::fromUtf8(c.serie));
        f->EditCar->setText(QString::fromUtf8(c.carga));
        f->EditPed->clear();
        EXPECT_EQ(selecionadas(), c.esperado) << c.numero;
        if (c.compactada) {
            EXPECT_EQ(f->EditNum->text(), QString::fromLatin1(c.compactada)) << c.numero;
        }
    }
    // "Todas": every invoice of the mode, whatever the formulas hold (30 is on its delivered load).
    f->CheckTodas->click();
    EXPECT_FALSE(f->EditNum->isEnabled());
    f->EditNum->setText(QStringLiteral("5-7-9"));
    sql("update conf set confportaria = 'N'");
    EXPECT_EQ(selecionadas().split(u' ').size(), 29);
}

// The day's two invoices printed to the queue; once printed no longer offered for printing, and reprinted by number
// and series with a reason.
TEST_F(FormImprNFTest, PrintAndReprintToTheQueue)
{
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}});
    pedido(2, 51, {{102, "2", "33.10"}});
    faturar(1);
    faturar(2);
    respostas.AceitarAvisos();
    abrir("I");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Imprimir Notas Fiscais de Venda"));
    EXPECT_EQ(f->tbImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_FALSE(f->GroupMemo->isVisible());
    EXPECT_TRUE(f->CheckTodas->isVisible());
    f->EditNum->setText(QStringLiteral("2001-2002"));
    f->EditSerie->setText(QStringLiteral("1"));
    // Cancel in the printer dialog: nothing printed, nothing said.
    respostas.ResponderDialogo(impressora(QString()));
    f->tbImprimir->click();
    EXPECT_TRUE(fila.Recebido().isEmpty());
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString()
        << linhas("select nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod from nf").toStdString();
    QString pergunta;
    respostas.ResponderDialogo(impressora(fila.Fila(), &pergunta));
    f->tbImprimir->click();
    EXPECT_EQ(pergunta, QStringLiteral("TAVOREN, prepare a impressora com o formulário: 6-RASCUNHO"));
    conferir("impressao_nf.prn");
    // The form layouts mark what they print; the draft leaves that to them: marked as a form layout leaves them.
    sql("update nfs set nfsdhf = now() where nfsdhf is null;"
        "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) select"
        " nfempparcod, nfparcod, nfnum, nfserie, 'IM', now(), 2 from nf");
    f->EditNum->setText(QStringLiteral("2001-2002"));
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));

    delete f.data();
    abrir("R");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ReImprimir Notas Fiscais de Venda"));
    EXPECT_TRUE(f->GroupMemo->isVisible());
    EXPECT_FALSE(f->CheckTodas->isVisible());
    f->EditNum->setText(QStringLiteral("2002"));
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Para reimprimir as notas fiscais é necessário informar o motivo da reimpressão."));
    f->Memo1->setPlainText(QStringLiteral("PAPEL ATOLOU"));
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Para reimprimir as notas fiscais pelo nº é necessário informar a série"));
    f->EditSerie->setText(QStringLiteral("1"));
    FotografarTela(f, {.Textos = {{"EditNum", QStringLiteral("2002")}, {"Memo1", QStringLiteral("PAPEL ATOLOU")}}});
    respostas.ResponderDialogo(impressora(fila.Fila()));
    f->tbImprimir->click();
    conferir("reimpressao_nf.prn");
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty()) << "the reason is cleared once printed";
}

// A layout with a printer of its own (16) prints there without asking.
TEST_F(FormImprNFTest, TheLayoutsOwnPrinterIsTakenWithoutAQuestion)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    faturar(1);
    sql("update eol set eollaycod = 16 where eolopnfcod = 500");
    respostas.AceitarAvisos();
    abrir("I");
    f->EditPed->setText(QStringLiteral("1"));
    f->tbImprimir->click();
    EXPECT_TRUE(respostas.Dialogos().isEmpty()) << "no printer question";
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Foi impressa 1 Nota Fiscal.")});
    EXPECT_TRUE(fila.Recebido().contains("Pedido Interno: 00000001")) << "printed on layout 16's form";
}

} // namespace
