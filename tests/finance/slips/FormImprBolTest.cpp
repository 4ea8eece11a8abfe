// The bank-slip printing screen offscreen: the load's installments selected and marked, two banks printed each in
// its own run with only its marked rows, an unmarked row kept back; an expedited load refused; a quote typed in the
// invoice filter taken as text; the listing through the report project; a cancelled printer choice printing
// nothing; a failing port giving the load field back.

#include "finance/slips/UnFormImprBol.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"
#include "tests/finance/slips/DadosBoletos.h"
#include "tests/support/Digitacao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class FormImprBolTest : public BoletosTest {
protected:
    void SetUp() override
    {
        BoletosTest::SetUp();
        RegistrarDialogoImpressoras();
    }
    void TearDown() override
    {
        DefinirFabricaEscolhaImpressora({});
        BoletosTest::TearDown();
    }
    QPointer<TFormImprBol> abrir(int carga)
    {
        QPointer<TFormImprBol> f = new TFormImprBol;
        MostrarAtiva(f);
        if (carga) {
            Redigitar(f->EditCar, QString::number(carga));
            f->EditNf->setFocus(); // leaving the code fills the load's fields
        }
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        return f;
    }
    static QString documentos(TFormImprBol* f)
    {
        QStringList d;
        for (f->QBol.First(); !f->QBol.Eof(); f->QBol.Next())
            d << f->QBol[u"documento"].AsString().trimmed() + u':' + f->QBol[u"chk"].AsString();
        return d.join(u' ');
    }
    TFilaImpressaoDuplo fila{QStringLiteral("BOLETOS")};
    ScriptedAnswers respostas;
};

TEST_F(FormImprBolTest, TwoBanksMarkedEachRunPrintsItsOwnRows)
{
    QPointer<TFormImprBol> f = abrir(700);
    EXPECT_EQ(documentos(f), QStringLiteral("1002-1/1:X 1002-1/2:X 1001-1/1:X 1001-1/2:X"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qtde: 4"));
    EXPECT_TRUE(f->btnImprimir->isEnabled());
    // The second installment of 237 kept back.
    ASSERT_TRUE(f->QBol.Locate(QStringLiteral("documento"), QStringLiteral("1001-1/2")));
    f->DBGridBol->OnDblClick(*f->DBGridBol);
    EXPECT_NE(f->QBol[u"chk"].AsString(), QStringLiteral("X"));

    respostas.ResponderDialogo(impressora(fila.Fila())).Responder(mrOk).Responder(mrOk).Responder(mrOk);
    f->btnImprimir->click();
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Coloque o Layout do \"BOLETO BB\" na impressora e clique \"OK\""),
                           QStringLiteral("Coloque o Layout do \"BOLETO BRADESCO\" na impressora e clique \"OK\""),
                           QStringLiteral("Coloque o Layout do \"BOLETO OUTRO\" na impressora e clique \"OK\"")}));
    // Three runs, each with its set-up: bank 1 the one slip of client 51, bank 237 the marked one of client 50, the
    // bank without a layout nothing.
    const QString recebido = QString::fromLatin1(fila.Recebido());
    const QString preparo = QString::fromLatin1(SequenciaBoleto());
    const QStringList partes = recebido.split(preparo);
    ASSERT_EQ(partes.size(), 4) << qPrintable(recebido.left(200));
    EXPECT_TRUE(partes[1].contains(QStringLiteral("1002-1/1")) && !partes[1].contains(QStringLiteral("1001-1/")));
    EXPECT_TRUE(partes[2].contains(QStringLiteral("1001-1/1")) && !partes[2].contains(QStringLiteral("1001-1/2")) &&
                !partes[2].contains(QStringLiteral("1002-1/")));
    EXPECT_EQ(partes[3], QString());
    EXPECT_EQ(partes[1].count(u'\f') + partes[2].count(u'\f'), 2);
    EXPECT_TRUE(f->EditCar->isEnabled());
    // Printing marked nothing in the database.
    EXPECT_EQ(valor("select count(*) from cprpg where cprpgsta = 'A'"), QStringLiteral("5"));
    delete f.data();
}

TEST_F(FormImprBolTest, RefusalsAndFiltersTakenAsTyped)
{
    // An expedited load: refused before the printer is asked.
    QPointer<TFormImprBol> f = abrir(0);
    f->EditCar->setText(QStringLiteral("701"));
    respostas.Responder(mrOk);
    f->btnImprimir->click();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Este carregamento já foi expedido!")});
    EXPECT_EQ(fila.Recebido(), QByteArray());

    // A quote in the invoice filter is a character of the number, in either list: nothing found, nothing broken.
    for (int efetivada : {0, 1}) {
        Achar<QRadioButton>(f, efetivada ? "RGEfet_1" : "RGEfet_0")->setChecked(true);
        f->EditCar->clear();
        f->EditNf->setText(QStringLiteral("1001' or '1'='1"));
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        EXPECT_EQ(f->QBol.RecordCount(), 0) << efetivada;
        EXPECT_FALSE(f->btnImprimir->isEnabled());
        f->EditNf->setText(QStringLiteral("1001"));
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        EXPECT_EQ(f->QBol.RecordCount(), efetivada ? 0 : 2) << "the invoice's installments; no titles yet";
    }

    // A cancelled printer choice prints nothing; a port that fails gives the load field back.
    Achar<QRadioButton>(f, "RGEfet_0")->setChecked(true);
    f->EditNf->clear();
    f->EditCar->setText(QStringLiteral("700"));
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    respostas.Limpar();
    respostas.ResponderDialogo(impressora(QString()));
    f->btnImprimir->click();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList());
    sql("insert into impressora (impr_nome, impr_porta) values ('QUEBRADA', '/dev/full')");
    respostas.ResponderDialogo(impressora(QStringLiteral("/dev/full"))).Responder(mrOk);
    EXPECT_THROW(f->Imprimir(), std::runtime_error);
    EXPECT_TRUE(f->EditCar->isEnabled());
    EXPECT_TRUE(Achar<QAbstractButton>(f, "bbCar")->isEnabled());
    delete f.data();
}

TEST_F(FormImprBolTest, TheListingRunsTheProjectWithTheSelection)
{
    DMImpressao().Visualizador = [](const QString&) {};
    QPointer<TFormImprBol> f = abrir(700);
    f->btnListagem->click();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("ListBol.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Qtde")), QStringLiteral("4"));
    EXPECT_EQ(e.Linhas, 4);
    EXPECT_TRUE(f->btnListagem->isEnabled());
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qtde: 4"));
    FotografarTela(f, {.Textos = {{"DBGridBol[0,4]", QStringLiteral("250,50")},
                                  {"EditCarSta", QStringLiteral("FT")}}});
    delete f.data();
}

} // namespace
} // namespace tavoren::test
