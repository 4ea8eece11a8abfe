// Internal messages between users, the recipient picker and the news of the main window.

#include "app/UnMensagem.h"
#include "framework/data/UnMensagemServico.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Sends messages through TMensagem and through the form, then checks both the screen and the rows
// in mensagem and mens_para. The user set by Entrar acts as sender and as reader, so a test
// changes user before it sends or opens the list. Dialogs are answered through respostas, which
// must hold the answer before the click that raises the question. The news test builds its list in
// bare widgets and checks novusu, the table that ties a news item to a user.
class MensagensTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(7, QStringLiteral("ana"));
        // Person 30 is the one row added to rca, which the picker's representative filter is later
        // measured against. For 30 pardes and parfan differ ('RCA' and 'Vendedor Um'), so a check
        // can tell which of the two a screen shows.
        sql("insert into par (parcod, pardes, parfan, parsit) values (7, 'ANA', 'Ana', 'A'), (8, 'BETO', 'Beto', 'A'),"
            " (9, 'CAIO', 'Caio', 'A'), (20, 'SUP', 'Chefe', 'A'), (30, 'RCA', 'Vendedor Um', 'A');"
            "insert into supervisor values (20); insert into rca (rcaparcod) values (30);"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7), ('beto', 8)");
    }
    ScriptedAnswers respostas;
};

TEST_F(MensagensTest, ARecipientGivenTwiceGetsOneRow)
{
    TMensagem m;
    m.Assunto = QStringLiteral("Reunião");
    m.Texto3 = QStringLiteral("às 10h");
    // The second 8 comes after two other recipients, so comparing with just the previous one would
    // not catch it.
    for (int para : {8, 9, 30, 8})
        m.AdicionarDestinatario(para);
    m.Enviar();
    EXPECT_GT(m.Codigo, 0);
    // A second row for 8 would give 8,8,9,30. The order is numeric, since sorting as text would
    // put 30 first.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(menspara_para::text, ',' order by menspara_para) from mens_para "
                                   "where menspara_mens_cod = %1").arg(m.Codigo)),
              "8,9,30");
    // The test sets no sender; 7 is the user that SetUp logged in.
    EXPECT_EQ(valor(QStringLiteral("select mens_de || ':' || mens_texto3 from mensagem where mens_cod = %1").arg(m.Codigo)),
              QString::fromUtf8("7:às 10h"));
}

TEST_F(MensagensTest, ReadDeleteSendAndPick)
{
    // Two messages to Ana: opening the list marks the current one read.
    Entrar(8, QStringLiteral("beto"));
    // Each message goes to 7 and 9, so mens_para gets four rows, two for each recipient.
    for (const char* assunto : {"Primeira", "Segunda"}) {
        TMensagem m;
        m.Assunto = QString::fromLatin1(assunto);
        m.Texto1 = QStringLiteral("oi");
        m.AdicionarDestinatario(7);
        m.AdicionarDestinatario(9);
        m.Enviar();
    }
    Entrar(7, QStringLiteral("ana"));
    // The form has no parent, so the test owns it and deletes it at the end. QPointer turns null
    // if the form is destroyed earlier, and deleting null does nothing.
    QPointer<TFormMensagem> f = new TFormMensagem;
    MostrarAtiva(f);
    ASSERT_EQ(f->QueryRecebida.RecordCount(), 2);
    EXPECT_EQ(f->QueryRecebida[u"despara"].AsString(), "ana; caio");
    EXPECT_EQ(valor("select count(*) from mens_para where menspara_para = 7 and menspara_dtreceb is not null"), "1");
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridRecebidas[0,0]", "Beto"}, {"DBEditDesPara", "ana; caio"}}});

    // Deleting hides it for Ana only.
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "bbRecebidasExcluir")->click();
    EXPECT_EQ(f->QueryRecebida.RecordCount(), 1);
    // Caio shares both messages with Ana and keeps both rows without a deletion date, so a
    // deletion is recorded per recipient and not on the message.
    EXPECT_EQ(valor("select count(*) from mens_para where menspara_para = 9 and menspara_dtexc is null"), "2");

    // A new message: each check in turn, then the picker's representatives.
    f->PageControl1->setCurrentIndex(2);
    respostas.AceitarAvisos();
    // Nothing is filled in yet, and the click stops at the recipient. The later clicks supply one
    // field at a time, which pins the order of the checks: recipient, subject, text.
    Achar<QAbstractButton>(f, "bbEnviarMens")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Informe o destinário!"));
    // Registered before bbPara is clicked, because the dialog is handled while that click is still
    // running. The static_cast is unchecked, so the next dialog to open must be TFormMensagemPara.
    respostas.ResponderDialogo([](QWidget& w) {
        Achar<QCheckBox>(&w, "CheckVendedor")->setChecked(true);
        Achar<QAbstractButton>(&w, "BitBtn2")->click();
        auto& p = static_cast<TFormMensagemPara&>(w);
        EXPECT_EQ(p.QueryDest.RecordCount(), 1);
        Achar<TDBGrid>(&w, "DBGrid1")->ClicarTitulo(0); // marks all
        Achar<QAbstractButton>(&w, "BitBtn1")->click();
        return int(mrOk);
    });
    Achar<QAbstractButton>(f, "bbPara")->click();
    // The memo shows parfan; pardes would give RCA.
    EXPECT_EQ(f->MemoPara->toPlainText(), "Vendedor Um");
    Achar<QAbstractButton>(f, "bbEnviarMens")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Informe o assunto!"));
    Redigitar(f->EditAssunto, QStringLiteral("Metas"));
    Achar<QAbstractButton>(f, "bbEnviarMens")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Informe o texto da mensagem!"));
    // One text field is enough to pass the text check; the test leaves the others empty.
    Redigitar(Achar<QLineEdit>(f, "EditTexto3"), QStringLiteral("bater a meta"));
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "bbEnviarMens")->click();
    // Filtering on sender 7 leaves out Beto's two messages. The subject typed as Metas is stored
    // in capitals.
    EXPECT_EQ(valor("select mens_assunto || ':' || menspara_para from mensagem join mens_para on menspara_mens_cod = "
                    "mens_cod where mens_de = 7"),
              "METAS:30");
    EXPECT_TRUE(f->EditAssunto->text().isEmpty());
    delete f.data();
}

TEST_F(MensagensTest, NewsListAndNotShowingAgain)
{
    sql("insert into novidades values (1, 'Nova tela de feriados com calendário'), (2, 'Mensagens'), (3, 'Três'),"
        " (4, 'Quatro'); insert into novusu values (1, 7), (2, 7), (3, 7), (4, 7), (1, 8)");
    // Declared before lista, its child, so that lista is destroyed first and detaches itself. In
    // the opposite order grupo would delete a child that lives on the stack.
    QGroupBox grupo;
    QScrollArea lista(&grupo);
    MontarNovidades(&grupo, &lista, [](int) {});
    EXPECT_EQ(grupo.height(), 80);
    // Four items need more height than the group's 80, so the content has to scroll.
    EXPECT_EQ(lista.widget()->minimumHeight(), 120);
    auto* rotulo = lista.findChild<QLabel*>(QStringLiteral("label_nov_1"));
    ASSERT_NE(rotulo, nullptr);
    // The label keeps the first 30 of the title's 36 characters and adds the dots.
    EXPECT_EQ(rotulo->text(), "Nova tela de feriados com cale ... ");

    // Closed with "Não mostrar novamente": the item leaves the user's list and the window's.
    respostas.ResponderDialogo([](QWidget& w) {
        EXPECT_TRUE(Achar<QPlainTextEdit>(&w, "Memo1")->toPlainText().startsWith(QStringLiteral("Olá ana!\n\nNova tela")));
        Achar<QCheckBox>(&w, "CheckNaoMostrar")->setChecked(true);
        Achar<QAbstractButton>(&w, "Label1")->click();
        return int(mrOk);
    });
    AbrirNovidade(&lista, 1);
    // findChild still finds a child that merely waits for deleteLater, so the panel must have left
    // the list by the time AbrirNovidade returns.
    EXPECT_EQ(lista.findChild<QWidget*>(QStringLiteral("panel_nov_1")), nullptr);
    // Item 1 started with two rows, for users 7 and 8; one left means the other user still gets
    // the news.
    EXPECT_EQ(valor("select count(*) from novusu where novusunovcod = 1"), "1");
}

} // namespace
} // namespace tavoren::test
