#pragma once
// The message of what a call raised, "(nada)" when it raised nothing: one text a table of cases compares.

#include <QString>

#include <exception>
#include <functional>

namespace tavoren::test {

inline QString MensagemFalha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nada)");
}

} // namespace tavoren::test
