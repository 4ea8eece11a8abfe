#pragma once
// Gzip in Base64, as the authorities carry compressed batches (nfeDadosMsgZip) and distributed documents (docZip).

#include <QString>

namespace tavoren::dfe {

QString CompactarGzipBase64(const QString& texto);
// The bytes a Base64 gzip (or zlib) text packs; '' for a text that is not that. Unpacking stops past `limite`
// bytes: then '' and `excedeu` true, so a small text that unpacks to gigabytes never takes more than the limit.
QByteArray DescompactarGzipBase64(const QString& base64, qsizetype limite, bool* excedeu = nullptr);

} // namespace tavoren::dfe
