/*
 * Looks up a postal code's address in two halves split by thread: the request and the parsing of
 * its name=value answer may run anywhere, the municipality query belongs to the user-interface
 * thread. Failures derived from std::exception become Erro with Encontrado false in both halves.
 * TThreadBuscadorEndereco runs the first half in run() and, once finished() is delivered, the
 * second half and the callback in Entregar, so the two threads use the finder one after the other
 * and need no lock.
 */
#include "BuscadorEndereco.h"

#include "ConsultaCEP.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosTela.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include <exception>

namespace tavoren {

namespace {

// A percent-decoded piece of the answer: UTF-8 when it is valid UTF-8, otherwise Latin-1 (the service's
// historical encoding).
QString Decodificar(QByteArray parte)
{
    // Done before percent-decoding, so that an encoded plus (%2B) survives as a plus.
    // "S%E3o+Paulo" becomes the Latin-1 bytes of "São Paulo", which are not valid UTF-8, and so
    // takes the fallback.
    parte.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(parte);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

// name=value pairs of the answer, names in upper case. Each pair is split before decoding, so an encoded '&' or
// '=' inside a value stays in it.
QHash<QString, QString> LerPares(const QByteArray& corpo)
{
    QHash<QString, QString> pares;
    for (const QByteArray& par : corpo.trimmed().split('&')) {
        const qsizetype igual = par.indexOf('=');
        // A piece without '=' or with nothing before it is dropped; of repeated names the first
        // one is kept.
        if (igual <= 0)
            continue;
        const QString nome = Decodificar(par.left(igual)).trimmed().toUpper();
        if (!pares.contains(nome))
            pares.insert(nome, Decodificar(par.mid(igual + 1)).trimmed());
    }
    return pares;
}

} // namespace

TBuscadorEndereco::TBuscadorEndereco(int cep, TServicosConsulta servicos)
    : Cep(cep)
    , m_servicos(std::move(servicos))
{
}

bool TBuscadorEndereco::Buscar()
{
    if (BuscarEndereco())
        BuscarMunicipio();
    return Encontrado;
}

bool TBuscadorEndereco::BuscarEndereco()
{
    // Just the outcome is reset: after a failed request the address fields keep their former
    // values, so read them when Encontrado is true.
    Encontrado = false;
    Erro.clear();
    try {
        if (Cep <= 0)
            throw EConsultaServico(QStringLiteral("Informe o número do cep."));
        const QByteArray corpo = ObterURL(
            MontarURLServico(m_servicos.EnderecoCEPTexto, QStringLiteral("/web_cep.php?cep=") + QString::number(Cep)
                                                             + QStringLiteral("&formato=query_string")),
            m_servicos.Http);
        const QHash<QString, QString> pares = LerPares(corpo);
        const auto resultado = pares.constFind(QStringLiteral("RESULTADO"));
        if (resultado == pares.cend())
            throw EConsultaServico(QStringLiteral("Resposta inválida do serviço de CEP."));
        if (*resultado != u"1")
            throw EConsultaServico(QStringLiteral("Cep não encontrado."));
        Logradouro = (pares.value(QStringLiteral("TIPO_LOGRADOURO")) + u' ' + pares.value(QStringLiteral("LOGRADOURO")))
                         .trimmed();
        Bairro = pares.value(QStringLiteral("BAIRRO"));
        Cidade = pares.value(QStringLiteral("CIDADE"));
        Uf = pares.value(QStringLiteral("UF"));
        Encontrado = true;
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8(e.what());
    }
    return Encontrado;
}

void TBuscadorEndereco::BuscarMunicipio()
{
    if (!Encontrado)
        return;
    try {
        // The service writes the city without accents, the register as the reference does.
        CodigoMunicipio = CodigoMunicipioPorNome(Cidade, Uf);
    } catch (const std::exception& e) {
        // A failing query withdraws the address already found; a city that merely yields code 0
        // leaves Encontrado true.
        CodigoMunicipio = 0;
        Encontrado = false;
        Erro = QString::fromUtf8(e.what());
    }
}

TThreadBuscadorEndereco::TThreadBuscadorEndereco(int Cep, QWidget* Controle, TRetorno Retorno,
                                                 TServicosConsulta Servicos)
    : m_retorno(std::move(Retorno))
    , m_buscador(Cep, std::move(Servicos))
    , m_controle(Controle)
{
    // Created on the user-interface thread, this object lives there: the end of run() is delivered there.
    Q_ASSERT(thread() == QCoreApplication::instance()->thread());
    // Connected before start(), so that the end of a quick run cannot be missed.
    connect(this, &QThread::finished, this, &TThreadBuscadorEndereco::Entregar, Qt::QueuedConnection);
    start();
}

void TThreadBuscadorEndereco::run()
{
    m_buscador.BuscarEndereco();
}

void TThreadBuscadorEndereco::Entregar()
{
    try {
        m_buscador.BuscarMunicipio();
        if (m_controle && m_retorno)
            m_retorno(m_buscador, m_controle.data());
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    // Reached after a reported exception too, so the worker is freed on both paths; deferred
    // because this method still runs on the object.
    deleteLater();
}

} // namespace tavoren
