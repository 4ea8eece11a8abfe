/*
 * Checks fields and datasets and throws when a rule is broken. The field checks end in Falhar,
 * which uses the caller's message or, when that is empty, a default one naming the field. The
 * exception carries the field, so whoever catches it can tell which one failed.
 */
#include "UnValidacoesUtil.h"

#include "DataSet.h"
#include "FormatoNumero.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavoren {

namespace {

[[noreturn]] void Falhar(TField& campo, const QString& mensagem, const QString& padrao)
{
    throw TExcecaoDataSet(mensagem.isEmpty() ? padrao : mensagem, &campo, true);
}

QString Preencha(const TField& f)
{
    return QStringLiteral("Preencha o campo: ") + f.DisplayName();
}

QString Numero(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

} // namespace

QString TextoControle(const QWidget* c)
{
    if (!c)
        return {};
    if (auto* e = qobject_cast<const QLineEdit*>(c))
        return e->text();
    if (auto* cb = qobject_cast<const QComboBox*>(c))
        return cb->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(c))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(c))
        return t->toPlainText();
    // Other widgets are read through their Qt property "text"; one without it gives an empty
    // string, like a null pointer.
    return c->property("text").toString();
}

void Validar::Preenchido(TField& Campo, const QString& Mensagem)
{
    if (Campo.AsString().isEmpty())
        Falhar(Campo, Mensagem, Preencha(Campo));
}

void Validar::NaoNulo(TField& Campo, const QString& Mensagem)
{
    // An empty text that is not null passes here; Preenchido refuses it.
    if (Campo.IsNull())
        Falhar(Campo, Mensagem, Preencha(Campo));
}

void Validar::MaiorQueZero(TField& Campo, const QString& Mensagem)
{
    if (Campo.AsFloat() <= 0)
        Falhar(Campo, Mensagem, QStringLiteral("O campo: ") + Campo.DisplayName() + QStringLiteral(" deve ser maior que zero"));
}

void Validar::NaoNuloMaiorQueZero(TField& Campo, const QString& Mensagem)
{
    // Null goes first, so an unfilled field is asked to be filled in and not to be greater than
    // zero.
    NaoNulo(Campo, Mensagem);
    MaiorQueZero(Campo, Mensagem);
}

void Validar::Intervalo(TField& Campo, const QString& Mensagem, double Minimo, double Maximo)
{
    // Both limits belong to the range: with 1 and 10, the values 1 and 10 pass, 0.99 and 10.01
    // fail.
    const double v = Campo.AsFloat();
    if (v < Minimo)
        Falhar(Campo, Mensagem,
               QStringLiteral("O valor de: ") + Campo.DisplayLabel() + QStringLiteral(" deve ser maior que ") + Numero(Minimo));
    if (v > Maximo)
        Falhar(Campo, Mensagem,
               QStringLiteral("O valor de: ") + Campo.DisplayLabel() + QStringLiteral(" deve ser menor que ") + Numero(Maximo));
}

void Validar::Tamanho(TField& Campo, const QString& Mensagem, int Minimo, int Maximo)
{
    // Counts the UTF-16 units of the field's text; both limits are allowed lengths.
    const qsizetype n = Campo.AsString().size();
    if (n < Minimo)
        Falhar(Campo, Mensagem,
               QStringLiteral("O valor de: ") + Campo.DisplayName() + QStringLiteral(" deve ser maior que ") + Numero(Minimo));
    if (n > Maximo)
        Falhar(Campo, Mensagem,
               QStringLiteral("O valor de: ") + Campo.DisplayName() + QStringLiteral(" deve ser menor que ") + Numero(Maximo));
}

void Validar::DataSetNaoVazio(TDataSet& DataSet, const QString& Mensagem)
{
    // No single field is at fault here and there is no default text: an empty message is thrown
    // empty.
    if (DataSet.IsEmpty())
        throw std::runtime_error(Mensagem.toStdString());
}

} // namespace tavoren
