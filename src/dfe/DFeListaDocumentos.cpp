/*
 * Prepares one document's text for keeping and signing, and takes the signature's values back out
 * of it. The functions share no state: each works on the text or certificate handed to it.
 */
#include "DFeListaDocumentos.h"

#include "DFeDocumentos.h"
#include "DFeUtil.h"
#include "Leitor.h"

#include "platform/DocumentoFiscal.h"

#include <QRegularExpression>

namespace tavoren::dfe {

using namespace Qt::StringLiterals;

QString ComDeclaracaoUTF8(const QString& xml)
{
    static const QRegularExpression declaracao(QStringLiteral(R"(^\s*<\?xml[^>]*\?>)"));
    static const QRegularExpression utf8(QStringLiteral(R"(encoding\s*=\s*["']utf-8["'])"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString nova = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;
    QString texto = xml;
    // The mark goes first: the pattern is anchored at the start and would not find a declaration
    // behind it.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    const QRegularExpressionMatch m = declaracao.match(texto);
    if (!m.hasMatch())
        texto.prepend(nova);
    else if (!utf8.match(m.captured(0)).hasMatch())
        texto.replace(m.capturedStart(0), m.capturedLength(0), nova);
    return texto;
}

bool TemAssinatura(const QString& xml)
{
    return xml.contains(u"<signature"_s, Qt::CaseInsensitive);
}

QString ProgramaEmissor()
{
    return u"Tavoren " TAVOREN_VERSAO ""_s;
}

QString ConferirEmitenteCertificado(TDFeSSL& ssl, const QString& cnpjEmitente)
{
    const QString documento = SomenteDigitos(cnpjEmitente);
    const QString certificado = SomenteDigitos(ssl.CertCNPJ());
    // Only two 14-digit numbers are compared; an 11-digit CPF or a certificate without CNPJ passes
    // with no message.
    if (documento.size() != 14 || certificado.size() != 14)
        return {};
    if (!ValidarCNPJ(documento))
        return u"Erro CNPJ Documento: CNPJ "_s + documento::formatarCpfCnpj(documento) + u" inválido"_s;
    // The first eight digits are the company's root, so a branch may sign with the head office's
    // certificate: 12345678 matches whatever six digits follow.
    if (documento.left(8) != certificado.left(8))
        return u"O CNPJ do Documento é diferente do CNPJ do Certificado Digital"_s;
    return {};
}

void LerValoresAssinatura(const QString& xmlAssinado, TSignature& s)
{
    TLeitor leitor;
    leitor.Arquivo = xmlAssinado;
    leitor.ExtrairGrupo(1, u"Signature"_s);
    s.URI = leitor.LerAtributo(u"URI"_s, u"Reference"_s);
    s.DigestValue = leitor.LerCampo(fcTexto, u"DigestValue"_s).toString();
    s.SignatureValue = leitor.LerCampo(fcTexto, u"SignatureValue"_s).toString();
    s.X509Certificate = leitor.LerCampo(fcTexto, u"X509Certificate"_s).toString();
}

} // namespace tavoren::dfe
