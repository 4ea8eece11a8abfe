#pragma once
// The values a screen hands a native print layout, read from its parameter text ("P_CARCOD=15&P_EMP=1",
// "P_PVCOD=0,12,13"): each pair a name and its whole numbers, never SQL. A layout maps the names it knows to its own
// columns and binds the numbers (CondicaoFiltro); the text itself never reaches a statement.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace tavoren {

// One condition: a name ("P_CARCOD") and its numbers (one: equal to it; several: one of them).
struct TCondicaoImpressao {
    QString Nome;
    QList<qint64> Valores;
    bool operator==(const TCondicaoImpressao&) const = default;
};
using TFiltroImpressao = QList<TCondicaoImpressao>;

// A pair no layout may take: its text is what the user is shown.
class EFiltroImpressao : public std::invalid_argument {
public:
    explicit EFiltroImpressao(const QString& par);
    const QString& Par() const { return m_par; }

private:
    QString m_par;
};

// One pair: none for a piece without "=" or with the value "0"; a name of "P_" and letters, digits or '_', and a
// value of whole numbers separated by commas, or EFiltroImpressao.
std::optional<TCondicaoImpressao> MontarCondicaoSQL(const QString& Par);
// Every piece of the text cut at '&', in order.
TFiltroImpressao MontarFiltroSQL(const QString& Parametros);

// The message a refused pair shows: "Parâmetro de impressão inválido: <pair>".
QString MensagemFiltroInvalido(const EFiltroImpressao& e);

// The filter as conditions on a layout's columns: for each condition, " and <column> = any(cast(string_to_array(
// :<marker>, ',') as bigint[]))", the marker's value put into `Valores`. A name the layout does not map is refused
// (EFiltroImpressao), so a pair meant for another layout never prints a wider list than asked.
QString CondicaoFiltro(const TFiltroImpressao& Filtro, const QMap<QString, QString>& Colunas,
                       QMap<QString, QVariant>& Valores);

// The numbers of one name of the filter (empty when it has none).
QList<qint64> ValoresFiltro(const TFiltroImpressao& Filtro, const QString& Nome);

} // namespace tavoren
