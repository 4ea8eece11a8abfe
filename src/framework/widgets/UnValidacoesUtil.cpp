#include "UnValidacoesUtil.h"

#include "framework/data/DataSet.h"
#include "framework/data/FormatoNumero.h"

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

// A measure of the field (its value, its length) outside [Minimo, Maximo] refuses it, naming the bound it broke.
void ExigirLimites(TField& campo, const QString& mensagem, double medida, double Minimo, double Maximo)
{
    const QString prefixo = QStringLiteral("O valor de: ") + campo.DisplayName();
    if (medida < Minimo)
        Falhar(campo, mensagem, prefixo + QStringLiteral(" deve ser maior que ") + Numero(Minimo));
    if (medida > Maximo)
        Falhar(campo, mensagem, prefixo + QStringLiteral(" deve ser menor que ") + Numero(Maximo));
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
    return c->property("text").toString();
}

void Validar::Preenchido(TField& Campo, const QString& Mensagem)
{
    if (Campo.AsString().isEmpty())
        Falhar(Campo, Mensagem, Preencha(Campo));
}

void Validar::NaoNulo(TField& Campo, const QString& Mensagem)
{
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
    NaoNulo(Campo, Mensagem);
    MaiorQueZero(Campo, Mensagem);
}

void Validar::Intervalo(TField& Campo, const QString& Mensagem, double Minimo, double Maximo)
{
    ExigirLimites(Campo, Mensagem, Campo.AsFloat(), Minimo, Maximo);
}

void Validar::Tamanho(TField& Campo, const QString& Mensagem, int Minimo, int Maximo)
{
    ExigirLimites(Campo, Mensagem, double(Campo.AsString().size()), Minimo, Maximo);
}

void Validar::DataSetNaoVazio(TDataSet& DataSet, const QString& Mensagem)
{
    if (DataSet.IsEmpty())
        throw std::runtime_error(Mensagem.toStdString());
}

} // namespace tavoren
