// The collector count screen driven as the scanner drives it (it types into the focused field): a main packaging's
// barcode identified and a quantity confirmed, an empty quantity becoming 1, a secondary packaging refused, a
// quantity that is no whole number refused, finishing that keeps the start time, an empty collection cancelled, and
// the open collection looked up by user and company.
#include "ContagemTeste.h"

#include "stock/counts/UnHoneyWell.h"
#include "stock/counts/UnServicoColetor.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ColetorTest : public ContagemTeste {
protected:
    // A barcode scanned and the quantity field entered, as the scanner's Enter moves on.
    static void Ler(TFormHoneyWell& t, const char* codigo)
    {
        FocarEDigitar(t.EditCodBar, QString::fromLatin1(codigo));
        t.EditQt->setFocus();
    }
    static void Confirmar(TFormHoneyWell& t, const char* qtde)
    {
        if (*qtde)
            Redigitar(t.EditQt, QString::fromLatin1(qtde));
        QTest::keyClick(t.EditQt, Qt::Key_Return);
    }
    QString linhas(int coleta)
    {
        return valor(QStringLiteral("select string_agg(contagiprocod || 'x' || contagiqtde || ' ' || contagiuvecod, ', ' "
                                    "order by contagicadhorario, contagiprocod) from contagemi where contagicontagcod = %1")
                         .arg(coleta));
    }
};

TEST_F(ColetorTest, ScansWriteLinesAndFinishingKeepsTheStart)
{
    ScriptedAnswers respostas;
    QPointer<TFormHoneyWell> tela = new TFormHoneyWell;
    MostrarAtiva(tela);
    EXPECT_TRUE(tela->bbIniciar->isVisible());
    EXPECT_FALSE(tela->bbFinalizar->isVisible());
    tela->bbIniciar->click();
    const int coleta = tela->Coleta();
    ASSERT_GT(coleta, 0);
    EXPECT_EQ(tela->LabelNum->text(), QString::fromUtf8("Nº: %1").arg(coleta));
    EXPECT_TRUE(tela->bbFinalizar->isVisible());
    sql(QStringLiteral("update contagem set contaginihorario = '2026-03-02 08:00' where contagcod = %1").arg(coleta).toUtf8().constData());

    // The main packaging: identified, an empty quantity offered as 1 and written with Enter.
    Ler(*tela, "7890000001000");
    EXPECT_EQ(tela->EditProDes->text(), "ARROZ");
    EXPECT_EQ(tela->EditQt->text(), "1");
    Confirmar(*tela, "");
    EXPECT_EQ(linhas(coleta), "100x1 1000");
    EXPECT_EQ(tela->LabelItens->text(), QString::fromUtf8("Nº Itens: 1"));
    EXPECT_TRUE(tela->EditCodBar->text().isEmpty());
    EXPECT_TRUE(tela->EditCodBar->hasFocus());

    const struct {
        const char* caso;
        const char* codigo;
        const char* qtde;
        const char* descricao;
        const char* mensagem; // empty: none shown
        const char* linhas;
    } leituras[] = {
        {"a typed quantity", "7890000001010", "3", "FEIJAO", "", "100x1 1000, 101x3 1010"},
        {"a secondary packaging is not identified", "7890000001001", "2", "PRODUTO NAO LOCALIZADO", "",
         "100x1 1000, 101x3 1010"},
        {"no whole number", "7890000001020", "2,5", "OLEO",
         "A quantidade deve ser um número inteiro maior que zero.", "100x1 1000, 101x3 1010"},
        {"zero", "7890000001020", "0", "OLEO", "A quantidade deve ser um número inteiro maior que zero.",
         "100x1 1000, 101x3 1010"},
    };
    for (const auto& l : leituras) {
        SCOPED_TRACE(l.caso);
        const int antes = respostas.Mensagens().size();
        if (*l.mensagem)
            respostas.Responder(mrOk);
        Redigitar(tela->EditCodBar, QString::fromLatin1(l.codigo));
        tela->EditQt->setFocus();
        EXPECT_EQ(tela->EditProDes->text(), QString::fromUtf8(l.descricao));
        Confirmar(*tela, l.qtde);
        EXPECT_EQ(respostas.Mensagens().size(), antes + (*l.mensagem ? 1 : 0));
        if (*l.mensagem)
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(l.mensagem));
        EXPECT_EQ(linhas(coleta), QString::fromLatin1(l.linhas));
    }
    FotografarTela(tela, TRetrato{.Textos = {{"EditCodBar", "7890000001020"}, {"EditProDes", "OLEO"},
                                             {"LabelItens", QString::fromUtf8("Nº Itens: 2")}}});

    respostas.Responder(mrYes).Responder(mrOk);
    tela->bbFinalizar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Contagem finalizada com sucesso.");
    EXPECT_EQ(valor(QStringLiteral("select contagsta || ' ' || to_char(contaginihorario, 'yyyy-mm-dd hh24:mi') || ' ' || "
                                   "(contagfimhorario > contaginihorario) from contagem where contagcod = %1")
                        .arg(coleta)),
              "FE 2026-03-02 08:00 true");
    EXPECT_TRUE(tela->bbIniciar->isVisible());
    delete tela;
}

TEST_F(ColetorTest, AnEmptyCollectionIsCancelledOrKeptAndTheOpenOneIsTheCompanys)
{
    ScriptedAnswers respostas;
    // Another company's open collection of the same user is not this company's.
    const int outra = IniciarColeta(dbkuo(), 2, 2);
    QPointer<TFormHoneyWell> tela = new TFormHoneyWell;
    MostrarAtiva(tela);
    EXPECT_EQ(tela->Coleta(), 0);
    tela->bbIniciar->click();
    const int coleta = tela->Coleta();
    ASSERT_NE(coleta, outra);

    // Finishing without lines: a No to the cancel keeps it open, a Yes deletes it.
    respostas.Responder(mrYes).Responder(mrNo);
    tela->bbFinalizar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QString::fromUtf8("Contagem não pode ser finalizada sem itens. Deseja CANCELAR contagem?"));
    EXPECT_EQ(StatusColeta(dbkuo(), coleta), "AB");
    // Reopened, the screen finds it again; closing asks, and a No to the cancel keeps the screen open.
    delete tela;
    tela = new TFormHoneyWell;
    MostrarAtiva(tela);
    EXPECT_EQ(tela->Coleta(), coleta);
    respostas.Responder(mrYes).Responder(mrNo);
    tela->close();
    EXPECT_EQ(respostas.Mensagens().at(respostas.Mensagens().size() - 2).mensagem,
              QString::fromUtf8("Deseja finalizar contagem antes de sair?"));
    EXPECT_TRUE(tela->isVisible());
    respostas.Responder(mrYes).Responder(mrYes).Responder(mrOk);
    tela->bbFinalizar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Contagem cancelada com sucesso."));
    EXPECT_EQ(StatusColeta(dbkuo(), coleta), "");
    EXPECT_EQ(StatusColeta(dbkuo(), outra), "AB");
    EXPECT_TRUE(tela->bbIniciar->isVisible());
    delete tela;
}

} // namespace
