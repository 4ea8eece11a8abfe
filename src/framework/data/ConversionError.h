#pragma once
// The error raised when a text that must be a number (or a number that must fit a type) is not: the shared text
// routines raise it where the program has no sensible default, and the application-wide handler shows its message.

#include <QString>

#include <stdexcept>

namespace tavoren {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tavoren
