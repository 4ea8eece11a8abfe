#pragma once
// What an XML text from outside may be before it is parsed: the size its kind of document can reach, well-formed
// UTF-8 (or the encoding its declaration names), not empty, not UTF-16. Every reader of outside XML (supplier
// documents, the authorities' answers, the documents of the distribution, imported files) asks here first, so a
// file far beyond what its kind can be is refused before it costs time or memory, with a message that says why.
//
// Each start tag's attributes are bounded too, by the one parsing pass (TLeituraXML): the parser's cost grows with
// the square of one element's attributes.

#include <QByteArray>
#include <QString>

namespace tavoren::dfe {

enum class TTipoXML {
    NFe,                  // an NF-e or NFC-e, alone or in its nfeProc
    CTe,                  // a CT-e, alone or in its cteProc
    Evento,               // an event or its procEvento
    DeclaracaoImportacao, // an import declaration's file
    DocumentoDistribuido, // one document of a distribution answer, unpacked (summary, document or event)
    RespostaServico,      // an authority's answer (the SOAP envelope as it came)
    MapaCarga,            // a supplier's load map of goods to return (at most 1999 products)
};

// The largest text of that kind, in bytes.
qsizetype LimiteXML(TTipoXML tipo);
// The kind as the messages name it ("NF-e", "resposta do serviço" ...).
QString NomeTipoXML(TTipoXML tipo);
// The unpacked bytes that all documents of one distribution answer may add up to.
qsizetype LimiteRespostaDistribuicao();
// The most attributes (namespace declarations included) one start tag may carry.
constexpr int MaximoAtributosPorElemento = 64;

// Refuses (EVUVuDFeException) a text too large for its kind, an empty one and one in UTF-16; `origem` (a file
// name, a service) is named in the message when given.
void VerificarTamanhoXML(qsizetype tamanho, TTipoXML tipo, const QString& origem = {});
void VerificarXMLRecebido(const QByteArray& bytes, TTipoXML tipo, const QString& origem = {});
// Refuses a start tag with more than MaximoAtributosPorElemento attributes, in one scan of the bytes.
void VerificarAtributosXML(QByteArrayView bytes);
// Refuses bytes that are not valid UTF-8, naming the first bad byte's place.
void VerificarUtf8XML(QByteArrayView bytes, const QString& origem = {});

} // namespace tavoren::dfe
