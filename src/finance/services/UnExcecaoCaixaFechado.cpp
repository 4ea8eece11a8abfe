/*
 * Builds the message once, in the constructor, from the two dates and keeps both as fields, so a
 * handler can show what() or read the days themselves.
 */
#include "UnExcecaoCaixaFechado.h"

#include <QString>

namespace tavoren {

namespace {
QString Mensagem(const QDateTime& Lancamento, const QDateTime& Fechamento)
{
    const QString f = QStringLiteral("dd/MM/yyyy");
    // Only the days are shown; any time of day is dropped.
    return QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:") +
           Fechamento.toString(f) + QStringLiteral("\r\nData Lançamento  :") + Lancamento.toString(f);
}
} // namespace

TExcecaoCaixaFechado::TExcecaoCaixaFechado(const QDateTime& DataLancamento, const QDateTime& UltimoFechamento)
    : std::runtime_error(Mensagem(DataLancamento, UltimoFechamento).toStdString()),
      UltimoFechamento(UltimoFechamento), DataLancamento(DataLancamento)
{
}

} // namespace tavoren
