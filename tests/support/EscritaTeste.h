#pragma once
// What the fiscal-document families' tests share: a writer run with its result, and a document validated against
// an official schema file.

#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren::teste {

// One run of a document writer: its result, the text it wrote and its alerts.
struct TEscrito {
    bool ok = false;
    QString xml;
    QStringList alertas;
};

// Runs writer `W` (a class with Gerador and GerarXml) over `documento`, `ajustar` setting its options first.
template <typename W, typename D>
TEscrito EscreverCom(D& documento, const std::function<void(W&)>& ajustar)
{
    W w(documento);
    if (ajustar)
        ajustar(w);
    TEscrito e;
    e.ok = w.GerarXml();
    e.xml = w.Gerador.ArquivoFormatoXML;
    e.alertas = w.Gerador.ListaDeAlertas;
    return e;
}

// Empty when `xml` is valid against the schema file `arquivo`; otherwise the validator's messages. A missing
// file is an error, never valid. One validator serves the run, so each schema is parsed once.
QString ErrosSchemaArquivo(const QString& xml, const QString& arquivo);

} // namespace tavoren::teste
