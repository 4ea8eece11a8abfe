#pragma once
// A posting into a cash desk on or before its last closing day.

#include <QDateTime>

#include <stdexcept>

namespace tavoren {

class TExcecaoCaixaFechado : public std::runtime_error {
public:
    TExcecaoCaixaFechado(const QDateTime& DataLancamento, const QDateTime& UltimoFechamento);
    QDateTime UltimoFechamento;
    QDateTime DataLancamento;
};

} // namespace tavoren
