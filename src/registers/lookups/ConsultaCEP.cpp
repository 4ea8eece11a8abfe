/*
 * Asks for a CEP as soon as the object is constructed and turns the XML answer into address
 * fields, or throws. Consultar validates the digits, fetches the answer, has LerFilhos flatten it
 * into name and text pairs, and copies the known names to the fields at the very end. Because of
 * that order a refused lookup leaves the previous field values in place.
 */
#include "ConsultaCEP.h"

#include "framework/data/EventosTexto.h"

#include <QList>
#include <QPair>
#include <QXmlStreamReader>

namespace tavoren {

namespace {

const QString& RespostaInvalida()
{
    static const QString texto = QStringLiteral("Resposta inválida do serviço de CEP.");
    return texto;
}

// The child elements of the document element with their texts, in order. A DTD is refused: the service has no
// reason to send one, and it is the door to entity expansion.
QList<QPair<QString, QString>> LerFilhos(const QByteArray& xml)
{
    QXmlStreamReader leitor(xml);
    QList<QPair<QString, QString>> filhos;
    int nivel = 0;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw EConsultaServico(RespostaInvalida());
        case QXmlStreamReader::StartElement:
            // nivel is 0 before the document element and 1 inside it. readElementText consumes a
            // child's end tag as well, so a child leaves nivel at 1 and it is the document
            // element's own end that lowers it.
            if (nivel == 1) {
                const QString nome = leitor.name().toString();
                const QString texto = leitor.readElementText(QXmlStreamReader::SkipChildElements);
                // This break leaves the switch alone; the reader is then at its end, and the check
                // after the loop throws.
                if (leitor.hasError())
                    break;
                filhos.append({nome, texto.trimmed()});
            } else {
                ++nivel;
            }
            break;
        case QXmlStreamReader::EndElement:
            --nivel;
            break;
        default:
            break;
        }
    }
    if (leitor.hasError())
        throw EConsultaServico(RespostaInvalida());
    return filhos;
}

} // namespace

TConsultaCEP::TConsultaCEP(const QString& cep, TServicosConsulta servicos)
    : Cep(ExtrairDigitos(cep))
    , m_servicos(std::move(servicos))
{
    Consultar();
}

void TConsultaCEP::Consultar()
{
    // After a lookup Cep holds the service's spelling, so a second call may meet "01001-000" and
    // has to reduce it to 01001000.
    const QString cep = QString(Cep).remove(u'-').trimmed();
    if (cep.isEmpty())
        throw EConsultaServico(QStringLiteral("Informe o número do cep."));
    if (cep.size() != 8)
        throw EConsultaServico(QStringLiteral("O número do CEP deve ser composto por 8 bytes."));
    for (QChar c : cep)
        if (c < u'0' || c > u'9') // only digits are ever put into the address
            throw EConsultaServico(QStringLiteral("O número do CEP deve ser composto por 8 bytes."));

    const QByteArray resposta =
        ObterURL(MontarURLServico(m_servicos.EnderecoCEP, QStringLiteral("/ws/") + cep + QStringLiteral("/xml/")),
                 m_servicos.Http);
    const QList<QPair<QString, QString>> filhos = LerFilhos(resposta);
    if (filhos.isEmpty())
        throw EConsultaServico(RespostaInvalida());
    if (filhos.first().second == u"true") // the service's error element
        throw EConsultaServico(QStringLiteral("Cep não encontrado."));

    QString campos[6];
    // An answer without a cep element is unreadable; the other five may be missing and come out
    // empty.
    bool temCep = false;
    static const char* const nomes[6] = {"cep", "logradouro", "bairro", "localidade", "uf", "ibge"};
    for (const auto& [nome, texto] : filhos)
        for (int i = 0; i < 6; ++i)
            if (nome == QLatin1String(nomes[i])) {
                campos[i] = texto;
                temCep = temCep || i == 0;
            }
    if (!temCep)
        throw EConsultaServico(RespostaInvalida());
    Cep = campos[0];
    Logradouro = campos[1];
    Bairro = campos[2];
    Localidade = campos[3];
    Uf = campos[4];
    Ibge = campos[5];
}

} // namespace tavoren
