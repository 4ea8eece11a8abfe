#pragma once
// Fixture of the counter NF-e's tests: the support login, the program's folder and INI file of the test's own (the
// run's company certificate, the tax authority stand-in's services and authority, homologation), the company's
// XML, PDF and install folders, the DANFE printer writing into a file, and an observer that records every call.

#include "AutoridadeFiscalTeste.h"
#include "CadastroTest.h"
#include "NFeTeste.h"
#include "ScriptedAnswers.h"

#include "IObserverNFE.h"
#include "IniNFe.h"
#include "UnDMNFe.h"

#include "danfe/rl/Relatorio.h"

#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <thread>

namespace tavoren::test {

// Every call as one line: "<operation>|<arguments joined by '|'>"; whether each came on the test's thread.
class ObservadorGravador : public IObserverNFE {
public:
    QStringList chamadas;
    bool outraThread = false;
    int respostaConfirmacao = 6;

    int Mensagem(const QString& texto, quint8 flags, int id) override
    {
        Anotar(QStringLiteral("Mensagem|%1|%2|%3").arg(id).arg(flags).arg(texto));
        return id == 6 ? respostaConfirmacao : 1;
    }
    void Informar(const QString& texto, void*) override { Anotar(QStringLiteral("Informar|") + texto); }
    void NotaAtual(const QString& numero) override { Anotar(QStringLiteral("NotaAtual|") + numero); }
    void Progresso(const QString& texto, void*) override { Anotar(QStringLiteral("Progresso|") + texto); }
    void ResultadoDPEC(const QString& numero, const QString& chave, const QString& motivo,
                       const QString& status) override
    {
        Anotar(QStringList{QStringLiteral("ResultadoDPEC"), numero, chave, motivo, status}.join(u'|'));
    }
    void ResultadoNota(const QString& numero, const QString& chave, int cStat, const QString& motivo,
                       const QString& status) override
    {
        Anotar(QStringList{QStringLiteral("ResultadoNota"), numero, chave, QString::number(cStat), status, motivo}
                   .join(u'|'));
    }
    void LogComponente(const QString& texto, void*) override { Anotar(QStringLiteral("LogComponente|") + texto); }
    void ResultadoConsulta(const QString& numero, const QString& chave, const QString&, const QString& data,
                           const QString& protocolo, const QString& statusTexto, const QString& status) override
    {
        Anotar(QStringList{QStringLiteral("ResultadoConsulta"), numero, chave, data, protocolo, statusTexto, status}
                   .join(u'|'));
    }
    // The calls of one operation, without the operation's name.
    QStringList De(const QString& operacao) const
    {
        QStringList r;
        for (const QString& c : chamadas)
            if (c.startsWith(operacao + u'|'))
                r << c.mid(operacao.size() + 1);
        return r;
    }

private:
    void Anotar(const QString& linha)
    {
        if (std::this_thread::get_id() != m_thread)
            outraThread = true;
        chamadas << linha;
    }
    std::thread::id m_thread = std::this_thread::get_id();
};

// Over CadastroTest, or over the invoicing tests' fixture for invoices made by the invoicing paths.
template <class Base>
class NFeBalcaoTesteDe : public Base {
protected:
    using Base::sql;
    void SetUp() override
    {
        Base::SetUp();
        this->Entrar(2, QStringLiteral("tavoren"));
        m_home = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(home.path()));
        for (const char* p : {"xml", "pdf", "inst"})
            QDir(home.path()).mkpath(QString::fromLatin1(p));
        sefaz = std::make_unique<AutoridadeFiscalTeste>(nfe::teste::AssinaturaTeste::Instancia().Autoridade());
        ASSERT_EQ(sefaz->Erro(), QString());
        const QString servicos =
            sefaz->GravarServicos(home.filePath(QStringLiteral("servicos.ini")), {QStringLiteral("SP"), QStringLiteral("DF")});
        nfe::teste::AssinaturaTeste& a = nfe::teste::AssinaturaTeste::Instancia();
        Ini(QStringLiteral("[DFe]\r\nDadosPFX=%1\r\nSenha=%2\r\nArquivoCA=%3\r\n"
                           "[NFe]\r\nIniServicos=%4\r\nPathSchemas=%5\r\nTimeout=15000\r\n"
                           "[WebService]\r\nAmbiente=1\r\n[DANFE]\r\nnum_copias=%6\r\n")
                .arg(QString::fromLatin1(a.Empresa().pfx.toBase64()),
                     QString::fromLatin1(a.Senha().toUtf8().toBase64()), sefaz->ArquivoCA(), servicos,
                     nfe::teste::PastaSchemasNFe(), copias));
        sql(QStringLiteral("update conf set conf_dir_arq_xml = '%1', conf_dir_arq_pdf = '%2', confdirinst = '%3', "
                           "conf_nfe_uf = 'SP', conf_grava_xml_bd = 'S' where confempparcod = 1")
                .arg(home.filePath(QStringLiteral("xml")), home.filePath(QStringLiteral("pdf")),
                     home.filePath(QStringLiteral("inst")))
                .toUtf8()
                .constData());
        rl::ImpressoraAtual().setOutputFileName(home.filePath(QStringLiteral("impressora.pdf")));
        dm = std::make_unique<TDMNFe>();
        dm->DefinirObservador(observador);
    }
    void TearDown() override
    {
        dm.reset();
        sefaz.reset();
        qputenv("TAVOREN_HOME", m_home);
        Base::TearDown();
    }
    void Ini(const QString& texto)
    {
        QFile f(ArquivoIniPrograma());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    }
    bool Impresso() const { return QFile::exists(home.filePath(QStringLiteral("impressora.pdf"))); }

    QString copias = QStringLiteral("1");
    QTemporaryDir home;
    std::unique_ptr<AutoridadeFiscalTeste> sefaz;
    std::shared_ptr<ObservadorGravador> observador = std::make_shared<ObservadorGravador>();
    std::unique_ptr<TDMNFe> dm;
    ScriptedAnswers respostas;

private:
    QByteArray m_home;
};

using NFeBalcaoTeste = NFeBalcaoTesteDe<CadastroTest>;

} // namespace tavoren::test
