#pragma once
#include <QByteArray>
#include <QString>

namespace tavoren {

// Writes `data` to a temporary file beside `path` and renames it over `path`, so readers never see half a file.
// With ownerOnly the file is created with mode 0600 from the start (no window in which others may read it).
bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly, QString* error = nullptr);

// Appends `data` to `path`, creating it when missing; the file is (and stays) readable and writable by its owner
// only - for logs that hold people's documents. False when it could not be written.
bool appendOwnerOnly(const QString& path, const QByteArray& data);

} // namespace tavoren
