#pragma once
// The NF-e environment of a test or a run: the program's folder and INI file of its own (the run's company
// certificate, the tax authority stand-in's services and authority, homologation), the company's XML, PDF and
// install folders, the DANFE printer writing into a file, the NF-e data module and an observer that records every
// call. Made on a database where dbkuo() is open; the program's folder is given back when it goes.

#include "AutoridadeFiscalTeste.h"
#include "tests/nfe/NFeTeste.h"

#include "framework/data/EventosConsulta.h"
#include "invoicing/nfe/IObserverNFE.h"
#include "invoicing/nfe/IniNFe.h"
#include "invoicing/nfe/UnDMNFe.h"

#include "nfe/danfe/layouts/Relatorio.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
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

// Writes the program's INI file.
inline bool GravarIniNFe(const QString& texto)
{
    QFile f(ArquivoIniPrograma());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) >= 0;
}

// Points the program's folder (TAVOREN_HOME) at `home` with its XML, PDF and install folders, starts the stand-in
// into `sefaz`, writes the INI file (`copias` DANFE copies), the company's folders and state, and sends the DANFE
// printer into a file. '' when ready, otherwise what failed.
inline QString PrepararAmbienteNFe(const QTemporaryDir& home, const QString& copias,
                                   std::unique_ptr<AutoridadeFiscalTeste>& sefaz)
{
    qputenv("TAVOREN_HOME", QFile::encodeName(home.path()));
    for (const char* p : {"xml", "pdf", "inst"})
        QDir(home.path()).mkpath(QString::fromLatin1(p));
    nfe::teste::AssinaturaTeste& a = nfe::teste::AssinaturaTeste::Instancia();
    sefaz = std::make_unique<AutoridadeFiscalTeste>(a.Autoridade());
    if (!sefaz->Erro().isEmpty())
        return sefaz->Erro();
    const QString servicos =
        sefaz->GravarServicos(home.filePath(QStringLiteral("servicos.ini")), {QStringLiteral("SP"), QStringLiteral("DF")});
    if (!GravarIniNFe(QStringLiteral("[DFe]\r\nDadosPFX=%1\r\nSenha=%2\r\nArquivoCA=%3\r\n"
                                     "[NFe]\r\nIniServicos=%4\r\nPathSchemas=%5\r\nTimeout=15000\r\n"
                                     "[WebService]\r\nAmbiente=1\r\n[DANFE]\r\nnum_copias=%6\r\n")
                          .arg(QString::fromLatin1(a.Empresa().pfx.toBase64()),
                               QString::fromLatin1(a.Senha().toUtf8().toBase64()), sefaz->ArquivoCA(), servicos,
                               nfe::teste::PastaSchemasNFe(), copias)))
        return QStringLiteral("INI não gravado: ") + ArquivoIniPrograma();
    ExecutarComando(QStringLiteral("update conf set conf_dir_arq_xml = :0, conf_dir_arq_pdf = :1, confdirinst = :2, "
                                   "conf_nfe_uf = 'SP', conf_grava_xml_bd = 'S' where confempparcod = 1"),
                    QVariantList{home.filePath(QStringLiteral("xml")), home.filePath(QStringLiteral("pdf")),
                                 home.filePath(QStringLiteral("inst"))});
    rl::ImpressoraAtual().setOutputFileName(home.filePath(QStringLiteral("impressora.pdf")));
    return {};
}

// The environment as one object, for a run outside a test fixture; the program's folder given back when it goes.
class AmbienteNFeTeste {
public:
    AmbienteNFeTeste()
        : m_home(qgetenv("TAVOREN_HOME"))
    {
        m_erro = PrepararAmbienteNFe(home, QStringLiteral("1"), sefaz);
        if (!m_erro.isEmpty())
            return;
        dm = std::make_unique<TDMNFe>();
        dm->DefinirObservador(observador);
    }
    ~AmbienteNFeTeste()
    {
        dm.reset();
        sefaz.reset();
        qputenv("TAVOREN_HOME", m_home);
    }
    AmbienteNFeTeste(const AmbienteNFeTeste&) = delete;
    AmbienteNFeTeste& operator=(const AmbienteNFeTeste&) = delete;

    const QString& Erro() const { return m_erro; }

    QTemporaryDir home;
    std::unique_ptr<AutoridadeFiscalTeste> sefaz;
    std::shared_ptr<ObservadorGravador> observador = std::make_shared<ObservadorGravador>();
    std::unique_ptr<TDMNFe> dm;

private:
    QByteArray m_home;
    QString m_erro;
};

} // namespace tavoren::test
