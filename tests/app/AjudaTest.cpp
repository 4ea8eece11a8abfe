// The help and the outside programs of the menu: F1 and "Ajuda" open the context's or page's address under the
// installation's help address in the desktop's browser; without one, the clerk is told once which setting to fill
// (its picture); the menu routines whose work an outside program does name that program when it is missing.

#include "JanelaTest.h"
#include "app/AjudaAplicacao.h"
#include "fiscalbooks/accounting/UnAmbienteDexion.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormMens.h"
#include "tests/support/Digitacao.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace tavoren::test {
namespace {

class AjudaTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        respostas.AceitarAvisos();
        InstalarTelaAmbienteDexion();
        m_abridor = DefinirAbridorEndereco([this](const QUrl& u) { abertos << u.toString(); });
        InstalarAjudaAplicacao(ini());
    }
    void TearDown() override
    {
        DefinirAbridorEndereco(m_abridor);
        DefinirAjudaAplicacao({});
        JanelaTest::TearDown();
    }
    QString ini() const { return QDir(pasta()).filePath(QStringLiteral("instalacao.ini")); }
    void endereco(const QString& e)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Instalacao]\r\nSenhaBanco=abc\r\nEnderecoAjuda=" + e.toUtf8() + "\r\n");
    }
    // The Prosoft screen, opened from the menu; its "Ajuda" opens a page of its own.
    QWidget* prosoft()
    {
        EXPECT_TRUE(MainMenu1()->Executar(QStringLiteral("UtiProsoft")));
        return TelaAberta(QStringLiteral("TFormProSoft"));
    }

    QStringList abertos;
    TAbridorEndereco m_abridor;
};

TEST_F(AjudaTest, F1AndAjudaOpenTheInstallationsAddress)
{
    endereco(QStringLiteral("https://ajuda.exemplo.lan/tavoren/"));
    QWidget* tela = prosoft();
    ASSERT_TRUE(tela);
    tela->show();
    QTest::keyClick(tela, Qt::Key_F1);
    tela->findChild<QAbstractButton*>(QStringLiteral("tbAjuda"))->click();
    EXPECT_EQ(abertos, (QStringList{QStringLiteral("https://ajuda.exemplo.lan/tavoren/contexto/54"),
                                    QStringLiteral("https://ajuda.exemplo.lan/tavoren/help/FormProSoft.php")}));
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();

    // The address as the installation writes it; what is no address for the browser opens nothing.
    const struct {
        const char *escrito, *contexto;
    } casos[] = {{"ajuda.exemplo.lan", "http://ajuda.exemplo.lan/contexto/0"},
                 {"http://10.0.0.5:8080/ajuda//", "http://10.0.0.5:8080/ajuda/contexto/0"},
                 {"file:///opt/tavoren/ajuda", "file:///opt/tavoren/ajuda/contexto/0"},
                 {"javascript:alert(1)", ""},
                 {"ftp://ajuda.exemplo.lan", ""}};
    for (const auto& c : casos) {
        endereco(QString::fromUtf8(c.escrito));
        EXPECT_EQ(TAjudaAplicacao(ini()).EnderecoContexto(0).toString(), QString::fromUtf8(c.contexto)) << c.escrito;
    }
    endereco(QStringLiteral("https://ajuda.exemplo.lan"));
    EXPECT_EQ(TAjudaAplicacao(ini()).EnderecoPagina(QStringLiteral("help/a.php?x=1")).toString(),
              QStringLiteral("https://ajuda.exemplo.lan/help/a.php?x=1"));
    EXPECT_TRUE(TAjudaAplicacao(ini()).EnderecoPagina(QStringLiteral("//outro.lan/x")).isEmpty())
        << "a page never names another host";
    // The help by a screen's name; a keyword is a name, nothing that could leave the address.
    EXPECT_EQ(TAjudaAplicacao(ini()).EnderecoPalavraChave(QStringLiteral("FormForn")).toString(),
              QStringLiteral("https://ajuda.exemplo.lan/palavra-chave/FormForn"));
    for (const char* palavra : {"", "../contexto/1", "Form Forn", "FormForn?x=1"})
        EXPECT_TRUE(TAjudaAplicacao(ini()).EnderecoPalavraChave(QString::fromUtf8(palavra)).isEmpty()) << palavra;
}

// What the photographer shows of the message box the program builds, before the scripted answer closes it.
class FotografoMensagens : public TProvedorRespostas {
public:
    explicit FotografoMensagens(ScriptedAnswers& Respostas) : m_respostas(Respostas)
    {
        m_anterior = InstalarProvedorRespostas(this);
    }
    ~FotografoMensagens() override { InstalarProvedorRespostas(m_anterior); }
    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& m) override
    {
        if (!m_fotografada) {
            m_fotografada = true;
            janela.show();
            FotografarTela(&janela, TRetrato{nullptr, -1, {{"Memo1", janela.Memo1->toPlainText()}}, true,
                                             "ajuda-nao-instalada.png"});
            janela.hide();
        }
        return m_respostas.ExibirMensagem(janela, m);
    }
    bool ObterTexto(const QString& t, const QString& r, QString& v) override { return m_respostas.ObterTexto(t, r, v); }
    int ExecutarModal(QWidget& j) override { return m_respostas.ExecutarModal(j); }

private:
    ScriptedAnswers& m_respostas;
    TProvedorRespostas* m_anterior = nullptr;
    bool m_fotografada = false;
};

TEST_F(AjudaTest, WithoutAnAddressTheClerkIsToldOnceWhatToSet)
{
    QWidget* tela = prosoft();
    ASSERT_TRUE(tela);
    tela->show();
    {
        FotografoMensagens fotografo(respostas);
        QTest::keyClick(tela, Qt::Key_F1);
    }
    tela->findChild<QAbstractButton*>(QStringLiteral("tbAjuda"))->click();
    QTest::keyClick(tela, Qt::Key_F1);
    EXPECT_TRUE(abertos.isEmpty()) << abertos.join(u'|').toStdString();
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("A ajuda não está instalada: informe o endereço das páginas de ajuda em "
                                         "EnderecoAjuda, na seção [Instalacao] de %1.")
                              .arg(QDir::toNativeSeparators(ini()))});
    // An empty address is no address either.
    endereco(QString());
    EXPECT_TRUE(TAjudaAplicacao(ini()).EnderecoContexto(54).isEmpty());
}

// The routines whose work an outside program does name it, and the file they would start, when it is missing.
TEST_F(AjudaTest, OutsideProgramsAreNamedWhenMissing)
{
    const struct {
        const char *item, *mensagem;
    } casos[] = {
        {"venexportazerolt", "A rotina \"Exporta dados Zerolt (Força de Vendas)\" é feita pelo programa de exportação "
                             "para a força de vendas, que não faz parte do Tavoren e não está instalado: falta %1."},
        {"venfatimprbolLaser", "A rotina \"Imprimir Boletos Laser\" é feita pelo programa de impressão de boletos a "
                               "laser, que não faz parte do Tavoren e não está instalado: falta %1."},
        {"contexport", "A rotina \"Exportação\" é feita pelo programa de exportação contábil, que não faz parte do "
                       "Tavoren: informe o arquivo do programa em \"Executável Exportação:\" da configuração da "
                       "empresa."},
    };
    sql("update conf set confexeexport = ''");
    for (const auto& c : casos) {
        respostas.Limpar();
        MainMenu1()->Executar(QString::fromLatin1(c.item));
        EXPECT_EQ(respostas.TextosMensagens(),
                  QStringList{QString::fromUtf8(c.mensagem)
                                  .arg(QDir::toNativeSeparators(QDir(pasta()).filePath(QString::fromLatin1(c.item))))})
            << c.item;
    }
    // The accounting export's own file named in the configuration, missing too.
    sql("update conf set confexeexport = 'exportador'");
    respostas.Limpar();
    MainMenu1()->Executar(QStringLiteral("contexport"));
    EXPECT_TRUE(respostas.TextosMensagens().value(0).endsWith(
        QStringLiteral("não está instalado: falta %1.").arg(QDir::toNativeSeparators(QDir(pasta()).filePath("exportador")))))
        << respostas.TextosMensagens().join(u'|').toStdString();
}

} // namespace
} // namespace tavoren::test
