#pragma once
// Gzip in Base64, as the authorities carry compressed batches (nfeDadosMsgZip) and distributed documents (docZip).

#include <QString>

namespace tavoren::nfe {

QString CompactarGzipBase64(const QString& texto);
// '' for a text that is not Base64 of gzip, or that unpacks beyond 64 MB.
QString DescompactarGzipBase64(const QString& base64);

} // namespace tavoren::nfe
