/*
 * Fetches a company's registration data by CNPJ and returns it as a table from member name to
 * text. ConsultarCNPJ checks the number, parses the JSON answer, turns a reported error into an
 * exception and copies the members listed by CamposConsultaCNPJ; that list is shared with the
 * dialog, which shows the values by position.
 */
#include "ConsultaCNPJ.h"

#include "ConsultaCEP.h"
#include "framework/data/EventosTexto.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavoren {

// The position of a name decides the edit that shows it: index 4, "nome", goes to the fifth result
// edit, Edit_Nome. Change both orders together.
const QStringList& CamposConsultaCNPJ()
{
    static const QStringList campos{
        QStringLiteral("cnpj"),       QStringLiteral("situacao"), QStringLiteral("data_situacao"),
        QStringLiteral("abertura"),   QStringLiteral("nome"),     QStringLiteral("fantasia"),
        QStringLiteral("logradouro"), QStringLiteral("numero"),   QStringLiteral("complemento"),
        QStringLiteral("cep"),        QStringLiteral("telefone"), QStringLiteral("email"),
        QStringLiteral("bairro"),     QStringLiteral("municipio"), QStringLiteral("uf")};
    return campos;
}

QHash<QString, QString> ConsultarCNPJ(const QString& cnpj, const TServicosConsulta& servicos)
{
    const QString digitos = ExtrairDigitos(cnpj);
    if (digitos.isEmpty())
        throw EConsultaServico(QStringLiteral("Informe o CNPJ."));
    if (digitos.size() != 14)
        throw EConsultaServico(QStringLiteral("O CNPJ deve ser composto por 14 dígitos."));

    const QByteArray corpo =
        ObterURL(MontarURLServico(servicos.EnderecoCNPJ, QStringLiteral("/v1/cnpj/") + digitos), servicos.Http);
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        throw EConsultaServico(QStringLiteral("Resposta inválida do serviço de consulta de CNPJ."));
    const QJsonObject objeto = documento.object();
    // The service reports an unknown or refused number in the answer itself, not with its HTTP status.
    if (objeto.value(QStringLiteral("status")).toString().compare(QStringLiteral("ERROR"), Qt::CaseInsensitive) == 0) {
        const QString mensagem = objeto.value(QStringLiteral("message")).toString().trimmed();
        throw EConsultaServico(mensagem.isEmpty() ? QStringLiteral("CNPJ não encontrado.") : mensagem);
    }
    // Each listed name gets an entry, with empty text for a missing member or a JSON number, since
    // toString does not convert other types.
    QHash<QString, QString> dados;
    for (const QString& campo : CamposConsultaCNPJ())
        dados.insert(campo, objeto.value(campo).toString());
    return dados;
}

} // namespace tavoren
