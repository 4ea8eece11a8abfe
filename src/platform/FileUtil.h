#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

namespace tavoren {

// Writes `data` to a temporary file beside `path` and renames it over `path`, so readers never see half a file.
// With ownerOnly the file is created with mode 0600 from the start (no window in which others may read it).
// `beforeRename`, when given, runs once the temporary file is whole and closed; an exception it throws removes the
// temporary file, leaves `path` as it was and goes on to the caller.
bool writeFileAtomically(const QString& path, const QByteArray& data, bool ownerOnly, QString* error = nullptr,
                         const std::function<void(const QString& temporary)>& beforeRename = {});

// Appends `data` to `path`, creating it when missing; the file is (and stays) readable and writable by its owner
// only - for logs that hold people's documents. False when it could not be written.
bool appendOwnerOnly(const QString& path, const QByteArray& data);

} // namespace tavoren
