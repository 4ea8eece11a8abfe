#include "AutoridadeFiscalTeste.h"

#include <QFile>
#include <QTextStream>

namespace tavoren::test {

namespace {

// The services file keys with the layouts' namespace and SOAP action of each (version 4.00; events 1.00).
struct ServicoIni {
    const char* chave;
    const char* versao;
    // Added to the portal's prefix to make the namespace; the SOAP action is that namespace, a
    // slash and `operacao`.
    const char* wsdl;
    const char* operacao;
};
const ServicoIni kServicos[] = {
    {"NfeStatusServico", "4.00", "NFeStatusServico4", "nfeStatusServicoNF"},
    {"NfeAutorizacao", "4.00", "NFeAutorizacao4", "nfeAutorizacaoLote"},
    {"NfeRetAutorizacao", "4.00", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote"},
    {"NfeConsultaProtocolo", "4.00", "NFeConsultaProtocolo4", "nfeConsultaNF"},
    {"NfeInutilizacao", "4.00", "NFeInutilizacao4", "nfeInutilizacaoNF"},
    {"NfeConsultaCadastro", "4.00", "CadConsultaCadastro4", "consultaCadastro"},
    {"RecepcaoEvento", "1.00", "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
    {"EventoEPEC", "1.00", "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
    {"NFeDistribuicaoDFe", "1.00", "NFeDistribuicaoDFe", "nfeDistDFeInteresse"},
};

} // namespace

// A failure does not throw: it leaves the reason in m_erro and the port at 0, so a test has to
// look at Erro() before it sends requests.
AutoridadeFiscalTeste::AutoridadeFiscalTeste(AutoridadeTeste& ca, const QString& schemas)
{
    const auto [certificado, chave] = ca.CertificadoServidor();
    const QString arqCertificado = m_pasta.filePath(QStringLiteral("servidor.pem"));
    const QString arqChave = m_pasta.filePath(QStringLiteral("servidor.key"));
    // The program receives these files as paths on its command line, so they must be on disk
    // before it starts.
    if (!GravarArquivoTeste(arqCertificado, certificado) || !GravarArquivoTeste(arqChave, chave) ||
        !GravarArquivoTeste(ArquivoCA(), ca.CertificadoPem())) {
        m_erro = QStringLiteral("não gravou os certificados em ") + m_pasta.path();
        return;
    }
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    m_processo.setReadChannel(QProcess::StandardOutput);
    // What the stand-in reports about its own faults shows in the test's output.
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(CaminhoCompilacao(TAVOREN_AUTORIDADE),
                     {QStringLiteral("--certificado"), arqCertificado, QStringLiteral("--chave"), arqChave,
                      QStringLiteral("--ca"), ArquivoCA(), QStringLiteral("--schemas"), schemas,
                      QStringLiteral("--schemas-cte"), CaminhoFonte(TAVOREN_AUTORIDADE_SCHEMAS_CTE)});
    if (!m_processo.waitForStarted(10000)) {
        m_erro = QStringLiteral("tavoren_autoridade não iniciou: ") + m_processo.errorString();
        return;
    }
    // A read may bring part of a line, so it waits until a whole one is there. Ten seconds without
    // new data, or the end of the process, leaves the loop, and the prefix check below then
    // reports what was read.
    while (!m_processo.canReadLine() && m_processo.waitForReadyRead(10000))
        ;
    const QString linha = QString::fromUtf8(m_processo.readLine()).trimmed();
    if (!linha.startsWith(QStringLiteral("porta "))) {
        m_erro = QStringLiteral("tavoren_autoridade não informou a porta: ") + linha;
        return;
    }
    // "porta " has six characters: from "porta 45123" this takes 45123.
    m_porta = quint16(linha.mid(6).toUInt());
}

// End of input asks the child to stop. One still running after 5 s is killed and waited for, so
// that it is gone before m_pasta, declared ahead of m_processo and thus destroyed after it,
// removes the certificates.
AutoridadeFiscalTeste::~AutoridadeFiscalTeste()
{
    // Covers a constructor that returned before starting the program as well as a child that has
    // already ended.
    if (m_processo.state() == QProcess::NotRunning)
        return;
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(5000)) {
        m_processo.kill();
        m_processo.waitForFinished(2000);
    }
}

QString AutoridadeFiscalTeste::Base() const
{
    return QStringLiteral("https://127.0.0.1:") + QString::number(m_porta);
}

// The namespaces and actions are written once, in [WSDL] and [SOAP]; the sections of the states
// and shared authorities point to them by name and hold just addresses.
QString AutoridadeFiscalTeste::GravarServicos(const QString& arquivo, const QStringList& ufs) const
{
    QString texto;
    QTextStream s(&texto);
    const QString portal = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
    s << "[WSDL]\n";
    for (const ServicoIni& v : kServicos)
        s << v.chave << '_' << v.versao << '=' << portal << v.wsdl << '\n';
    s << "\n[SOAP]\n";
    for (const ServicoIni& v : kServicos)
        s << v.chave << '_' << v.versao << '=' << portal << v.wsdl << '/' << v.operacao << '\n';
    QStringList secoes = ufs;
    secoes << QStringLiteral("SVC-AN") << QStringLiteral("SVC-RS") << QStringLiteral("AN") << QStringLiteral("SVRS");
    for (const char* modelo : {"NFe", "NFCe"}) {
        for (const QString& secao : secoes) {
            for (const char* ambiente : {"P", "H"}) {
                const QString nome = QString::fromLatin1(modelo) + u'_' + secao + u'_' + QLatin1String(ambiente);
                s << "\n[" << nome << "]\nWSDL=WSDL\nSoapAction=SOAP\n";
                for (const ServicoIni& v : kServicos) {
                    // The version is left out of the address: NfeStatusServico_4.00 and
                    // NfeStatusServico_3.10 of section NFe_SP_H both lead to Base() +
                    // "/NFe_SP_H/NfeStatusServico".
                    const QString url = Base() + u'/' + nome + u'/' + QLatin1String(v.chave);
                    s << v.chave << '_' << v.versao << '=' << url << '\n';
                    // QLatin1String compares the characters; comparing the two const char*
                    // directly would compare pointers. Services at 1.00 get no 3.10 key.
                    if (QLatin1String(v.versao) == QLatin1String("4.00"))
                        s << v.chave << "_3.10=" << url << '\n';
                }
                if (QLatin1String(modelo) == QLatin1String("NFCe")) {
                    const QString consulta = QStringLiteral("https://nfce.autoridade.teste/") + secao;
                    s << "URL-QRCode=" << consulta << "/qrcode\nURL-QRCode_2.00=" << consulta << "/qrcode\n"
                      << "URL-ConsultaNFCe=" << consulta << "/consulta\nURL-ConsultaNFCe_2.00=" << consulta
                      << "/consulta\n";
                }
            }
        }
    }
    s.flush();
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(texto.toUtf8());
    return arquivo;
}

// Unlike GravarServicos, the keys here already carry their versions, and no namespace or action
// sections are written.
QString AutoridadeFiscalTeste::GravarServicosCTe(const QString& arquivo, const QStringList& ufs) const
{
    static const char* const kChaves[] = {
        "CTeRecepcao_3.00",         "CTeRetRecepcao_3.00",       "CTeInutilizacao_3.00", "CTeConsultaProtocolo_3.00",
        "CTeConsultaProtocolo_4.00", "CTeStatusServico_3.00",     "CTeStatusServico_4.00", "CTeConsultaCadastro_2.00",
        "RecepcaoEvento_3.00",      "RecepcaoEvento_4.00",       "RecepcaoEventoAN_3.00", "RecepcaoEventoAN_4.00",
        "CTeRecepcaoOS_3.00",       "CTeRecepcaoOS_4.00",        "CTeRecepcaoSinc_3.00", "CTeRecepcaoSinc_4.00",
        "CTeRecepcaoGTVe_3.00",     "CTeRecepcaoGTVe_4.00",      "CTeRecepcaoSimp_4.00", "CTeDistribuicaoDFe_1.00"};
    // The registry is the NF-e's service, whose message is of its layout 2.00; events (CTeRecepcaoEvento) and the
    // disablement (CTeInutilizacao) are scripted by those names.
    QString texto;
    QTextStream s(&texto);
    QStringList secoes = ufs;
    secoes << QStringLiteral("SVRS") << QStringLiteral("SVC-RS") << QStringLiteral("SVC-SP") << QStringLiteral("AN");
    for (const char* modelo : {"CTe", "CTeOS", "GTVe", "CTeSimp"}) {
        for (const QString& secao : secoes) {
            for (const char* ambiente : {"P", "H"}) {
                const QString nome = QString::fromLatin1(modelo) + u'_' + secao + u'_' + QLatin1String(ambiente);
                s << "\n[" << nome << "]\n";
                // The part before the underscore names the service in the address, so
                // CTeRecepcaoSinc_3.00 and CTeRecepcaoSinc_4.00 both end in "/CTeRecepcaoSinc".
                for (const char* chave : kChaves)
                    s << chave << '=' << Base() << '/' << nome << '/' << QString::fromLatin1(chave).section(u'_', 0, 0)
                      << '\n';
                const QString pagina = QStringLiteral("https://cte.autoridade.teste/") + secao;
                s << "URL-QRCode=" << pagina << "/qrcode\nURL-ConsultaCTe=" << pagina << "/consulta\n";
            }
        }
    }
    s.flush();
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(texto.toUtf8());
    return arquivo;
}

// Blocks until the answer is complete and returns its lines with the closing "ok" or "erro" last.
// On a timeout the lines received so far are kept and an "erro" line is added, so callers can
// judge the outcome by the last line alone.
QStringList AutoridadeFiscalTeste::Conversar(const QString& linha)
{
    QStringList resposta;
    if (m_processo.state() != QProcess::Running)
        return {QStringLiteral("erro tavoren_autoridade não está em execução: ") + m_erro};
    m_processo.write(linha.toUtf8() + '\n');
    m_processo.waitForBytesWritten(5000);
    for (;;) {
        while (!m_processo.canReadLine())
            if (!m_processo.waitForReadyRead(10000))
                return resposta << QStringLiteral("erro sem resposta de tavoren_autoridade");
        // Takes off just the line feed. Trimming would also remove trailing tabs, which stand for
        // empty fields at the end of a record.
        const QString l = QString::fromUtf8(m_processo.readLine()).chopped(1);
        resposta << l;
        if (l == QLatin1String("ok") || l.startsWith(QLatin1String("erro")))
            return resposta;
    }
}

QString AutoridadeFiscalTeste::Comando(const QString& linha)
{
    const QStringList resposta = Conversar(linha);
    const QString ultima = resposta.isEmpty() ? QStringLiteral("erro sem resposta") : resposta.last();
    return ultima == QLatin1String("ok") ? QString() : ultima;
}

// The first arg() fills %1 and %2 together and the second fills %3, giving for example "falha
// NfeAutorizacao descartar 1". The answer is not passed on; a test that needs it calls Comando.
void AutoridadeFiscalTeste::Falhar(const QString& servico, const QString& tipo, int vezes)
{
    Comando(QStringLiteral("falha %1 %2 %3").arg(servico, tipo).arg(vezes));
}

QList<AutoridadeFiscalTeste::Registro> AutoridadeFiscalTeste::Registros()
{
    QList<Registro> r;
    for (const QString& linha : Conversar(QStringLiteral("registro"))) {
        // Records are marked by "| "; this passes over the closing "ok" or "erro" line.
        if (!linha.startsWith(QLatin1String("| ")))
            continue;
        const QStringList c = linha.mid(2).split(u'\t');
        Registro g;
        g.tipo = c.value(0);
        // The second field is the reason in a refused handshake but the path in a request. value()
        // gives an empty string for a field that is absent, so a short line does not read out of
        // range.
        if (g.tipo == QLatin1String("recusa")) {
            g.detalhe = c.value(1);
        } else {
            g.caminho = c.value(1);
            g.acao = c.value(2);
            g.servico = c.value(3);
            g.cabecalho = c.value(4) == QLatin1String("cabecalho");
            g.resultado = c.value(5);
            g.detalhe = c.value(6);
            g.cnpj = c.value(7);
        }
        r << g;
    }
    return r;
}

QList<AutoridadeFiscalTeste::Registro> AutoridadeFiscalTeste::Pedidos()
{
    QList<Registro> r;
    for (const Registro& g : Registros())
        if (g.tipo == QLatin1String("pedido"))
            r << g;
    return r;
}

} // namespace tavoren::test
