// The CT-e settings and transmission screens driven by their component names. Settings: a company without them
// gets its row with the typed folder, certificate, environment and state; they show again when it is opened; a
// closing without "&Salvar" keeps the row as it was, and a save without environment is refused with nothing
// written. Transmission, opened from the entry screen's "CT-e" button: "&Enviar" against the tax authority
// stand-in authorises the CT-e (key and protocol stored, the log green, the day's log appended at each sending), a
// justification question given up leaves all as it was, "&Cancelar" cancels it at the stand-in; without settings
// the screen says so in red and the settings screen mends it.
#include "EmissaoCTeTeste.h"
#include "tests/registers/RegistrosTest.h"

#include "cte/issuing/UnDMCTe.h"
#include "cte/issuing/UnFormCTe.h"
#include "cte/issuing/UnFormCTeConfig.h"
#include "cte/issuing/UnFormCTeSefaz.h"
#include "framework/widgets/ControlesDados.h"

#include "cte/ws/VUVuCTe.h"

#include <QTextBlock>
#include <QTextEdit>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormCTeConfigTest : public RegistrosTest {
protected:
    // The screen shown, as its opener does (not modal: the test drives it).
    TFormCTeConfig* abrirConfig()
    {
        auto* f = new TFormCTeConfig;
        m_config.emplace_back(f);
        f->show();
        return f;
    }
    static void pressionar(QWidget* f, const char* nome) { Achar<QPushButton>(f, nome)->click(); }
    QString linha()
    {
        return valor(QStringLiteral("select concat_ws('|', confcte_dir_arq_xml, confcte_cert_num_serie, confcte_nfe_uf, "
                                    "confcte_ambiente) from confcte where confcteempparcod = 1"));
    }

private:
    std::vector<std::unique_ptr<TFormCTeConfig>> m_config;
};

TEST_F(FormCTeConfigTest, TheCompanysSettingsAreTypedSavedAndShownAgain)
{
    ASSERT_EQ(linha(), u"");
    TFormCTeConfig* f = abrirConfig();
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(Achar<QLabel>(f, "LabelAjudaCertificado")->text().startsWith(u"Informe o número de série"));
    EXPECT_EQ(f->ComboBoxAmbiente->currentIndex(), -1); // nothing stored yet
    digitar(f, "DBEditDirXml", QStringLiteral("/srv/cte/xml"));
    digitar(f, "DBEditNumSerie", QStringLiteral("3a 5f 01"));
    f->ComboBoxAmbiente->setCurrentIndex(1);
    Achar<TDBComboBox>(f, "DBComboBoxUF")->Escolher(Achar<TDBComboBox>(f, "DBComboBoxUF")->findText(QStringLiteral("SP")));
    pressionar(f, "bbSalvar");
    EXPECT_TRUE(f->Salvo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|2");

    // Opened again: the stored environment chosen; changed and closed without saving, the row stays.
    TFormCTeConfig* g = abrirConfig();
    EXPECT_EQ(g->ComboBoxAmbiente->currentText(), u"Homologação");
    EXPECT_EQ(texto(g, "DBEditDirXml"), u"/srv/cte/xml");
    EXPECT_EQ(Achar<QComboBox>(g, "DBComboBoxUF")->currentText(), u"SP");
    g->ComboBoxAmbiente->setCurrentIndex(0);
    digitar(g, "DBEditDirXml", QStringLiteral("/outra"));
    pressionar(g, "bbFechar");
    EXPECT_FALSE(g->Salvo());
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|2");

    // Production chosen and saved: 1.
    TFormCTeConfig* h = abrirConfig();
    h->ComboBoxAmbiente->setCurrentIndex(0);
    EXPECT_EQ(h->ComboBoxAmbiente->currentText(), u"Producão");
    pressionar(h, "bbSalvar");
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|1");
}

TEST_F(FormCTeConfigTest, ASaveWithoutEnvironmentIsRefusedAndWritesNothing)
{
    TFormCTeConfig* f = abrirConfig();
    digitar(f, "DBEditDirXml", QStringLiteral("/srv/cte/xml"));
    respostas.Responder(mrOk);
    pressionar(f, "bbSalvar");
    EXPECT_EQ(respostas.Ultima().mensagem, u"Selecione o Ambiente de Destino.");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_FALSE(f->Salvo());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(linha(), u"");
    // Chosen then, the same opening saves.
    f->ComboBoxAmbiente->setCurrentIndex(1);
    pressionar(f, "bbSalvar");
    EXPECT_EQ(linha(), u"/srv/cte/xml|2");
}

// The log's messages with their colour: "0|text" black, "1|text" red, "3|text" green (the time stamps left out).
QStringList Log(QTextEdit& log)
{
    QStringList r;
    for (QTextBlock b = log.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString t = f.text().trimmed();
            if (t.isEmpty() || (t.startsWith(u'[') && t.endsWith(u']')))
                continue;
            const QColor c = f.charFormat().foreground().color();
            r << (c == QColor(255, 0, 0) ? u"1|"_s : c == QColor(0, 128, 0) ? u"3|"_s : u"0|"_s) + t;
        }
    return r;
}

QStringList Vermelhas(QTextEdit& log)
{
    return Log(log).filter(QRegularExpression(u"^1\\|"_s));
}

class FormCTeSefazTest : public EmissaoCTeTest {
protected:
    void SetUp() override
    {
        EmissaoCTeTest::SetUp();
        CTe(900, 0);
        Nota(900, 501, 30, 3, 0, {{100, 5002, 15}});
    }
    void TearDown() override
    {
        m_telas.clear();
        EmissaoCTeTest::TearDown();
    }
    template <class T> T* mostrar(T* tela)
    {
        m_telas.emplace_back(tela);
        tela->show();
        return tela;
    }
    static void pressionar(QWidget* f, const char* nome) { Achar<QPushButton>(f, nome)->click(); }
    QString arquivoLog()
    {
        QFile f(TServicoCTe::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    ScriptedAnswers respostas;

private:
    std::vector<std::unique_ptr<QWidget>> m_telas;
};

TEST_F(FormCTeSefazTest, TheCTeIsSentAndCancelledFromItsTransmissionScreen)
{
    auto* entrada = mostrar(new TFormCTe);
    entrada->Abrir(900);
    auto* botao = Achar<QToolButton>(entrada, "tbCTE");
    ASSERT_TRUE(botao->isEnabled());

    QStringList enviado, reenviado;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& s = static_cast<TFormCTeSefaz&>(w);
        EXPECT_EQ(s.windowTitle(), u"CT- e [v16.08.24.01]");
        EXPECT_EQ(Log(*s.RichEdit1), QStringList()); // the settings loaded without a word
        pressionar(&s, "bbEnviar");
        enviado = Log(*s.RichEdit1);
        s.show();
        EXPECT_FALSE(s.RichEdit1->toPlainText().isEmpty());
        FotografarTela(&s, {.Textos = {{"RichEdit1", s.RichEdit1->toPlainText()}, {"bbEnviar", "&Enviar"}}});
        const QString texto = s.RichEdit1->toPlainText();
        EXPECT_TRUE(arquivoLog().endsWith(texto)) << qPrintable(arquivoLog());
        // Sent again: the authority refuses the number it holds; the day's log keeps both sendings.
        pressionar(&s, "bbEnviar");
        reenviado = Log(*s.RichEdit1);
        EXPECT_TRUE(arquivoLog().startsWith(texto));
        EXPECT_TRUE(arquivoLog().endsWith(s.RichEdit1->toPlainText()));
        for (QPushButton* b : s.findChildren<QPushButton*>())
            EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
        return int(mrOk);
    });
    botao->click();
    EXPECT_EQ(enviado.filter(QRegularExpression(u"^1\\|"_s)), QStringList());
    EXPECT_TRUE(enviado.contains(u"3|Arquivo Gerado"_s)) << qPrintable(enviado.join(u'\n'));
    EXPECT_EQ(enviado.value(enviado.size() - 1), u"0|Autorizado o uso do CT-e"_s);
    EXPECT_FALSE(reenviado.filter(QRegularExpression(u"^1\\|"_s)).isEmpty()) << qPrintable(reenviado.join(u'\n'));
    // Key and protocol stored; the entry screen shows the CT-e as it is now: numbered, no longer to be altered.
    EXPECT_EQ(linhas("select ctesta, ctenum, length(ctexmlchave), ctexml_infprot_cstat, length(ctexml_infprot_nprot) "
                     "from cte join ctexml on ctexmlctecod = ctecod"),
              u"FT,15,44,100,15");
    EXPECT_EQ(entrada->DM->QCTe[u"ctenum"].AsInteger(), 15);
    EXPECT_FALSE(Achar<QToolButton>(entrada, "tbAlterar")->isEnabled());

    // The justification asked and given up: nothing runs, the log stays empty.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& s = static_cast<TFormCTeSefaz&>(w);
        respostas.CancelarTexto();
        pressionar(&s, "bbCancelar");
        EXPECT_EQ(respostas.Entradas().value(respostas.Entradas().size() - 1).titulo, u"Justificativa"_s);
        EXPECT_EQ(Log(*s.RichEdit1), QStringList());
        return int(mrOk);
    });
    botao->click();
    EXPECT_EQ(linhas("select ctesta from cte"), u"FT");

    // Cancelled with a justification: the event registered at the stand-in, the CT-e and its receivable cancelled.
    QStringList cancelado;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& s = static_cast<TFormCTeSefaz&>(w);
        respostas.ResponderTexto(u"Frete lancado em duplicidade"_s);
        pressionar(&s, "bbCancelar");
        cancelado = Log(*s.RichEdit1);
        return int(mrOk);
    });
    botao->click();
    EXPECT_EQ(cancelado.value(cancelado.size() - 1), u"0|CTe cancelado com sucesso"_s)
        << qPrintable(cancelado.join(u'\n'));
    EXPECT_EQ(linhas("select ctesta, length(ctexml_infcanc_nprot) from cte join ctexml on ctexmlctecod = ctecod"),
              u"EX,15");
}

// Without settings the screen says so in red; the settings screen saved from it gives a row and the settings are
// loaded again: homologation chosen, the component works against it.
TEST_F(FormCTeSefazTest, WithoutSettingsTheSettingsScreenMendsIt)
{
    sql("delete from confcte");
    auto* s = mostrar(new TFormCTeSefaz(900));
    EXPECT_EQ(Vermelhas(*s->RichEdit1),
              (QStringList{u"1|Não foi encontrada nenhuma configuração de CT-e válida"_s,
                           u"1|Acesse \"Configuração\" e preencha os dados corretamente."_s}));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& c = static_cast<TFormCTeConfig&>(w);
        Redigitar(Achar(&c, "DBEditDirXml"), u"/srv/cte/xml"_s);
        c.ComboBoxAmbiente->setCurrentIndex(1);
        auto* uf = Achar<TDBComboBox>(&c, "DBComboBoxUF");
        uf->Escolher(uf->findText(u"SP"_s));
        Achar<QPushButton>(&c, "bbSalvar")->click();
        EXPECT_TRUE(c.Salvo());
        return c.result();
    });
    pressionar(s, "bbConfig");
    EXPECT_EQ(linhas("select confcte_ambiente, confcte_nfe_uf from confcte"), u"2,SP");
    EXPECT_EQ(Log(*s->RichEdit1), QStringList());
    EXPECT_EQ(s->Servico->Componente().Configuracoes().WebServices().Ambiente, dfe::taHomologacao);
    EXPECT_EQ(s->Servico->Componente().Configuracoes().Arquivos().PathCTe, u"/srv/cte/xml"_s);
}

} // namespace
} // namespace tavoren::test
