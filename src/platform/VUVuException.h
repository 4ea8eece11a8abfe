#pragma once
// Base exception of the fiscal-automation stand-ins (fiscal documents, fiscal printers, TEF): one message text.

#include <QString>

#include <exception>

namespace tavoren {

class EVUVuException : public std::exception {
public:
    explicit EVUVuException(QString msg) : m_msg(std::move(msg)), m_utf8(m_msg.toUtf8()) {}
    const QString& message() const noexcept { return m_msg; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_msg;
    QByteArray m_utf8;
};

} // namespace tavoren
