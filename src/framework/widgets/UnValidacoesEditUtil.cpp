#include "UnValidacoesEditUtil.h"

#include "framework/data/EventosTexto.h"

namespace tavoren {

namespace {

QString Dica(const QWidget* c)
{
    return c ? c->toolTip() : QString();
}

} // namespace

void Validar::EditPreenchido(QWidget* Controle, const QString& Mensagem, bool Focar)
{
    if (TextoControle(Controle).isEmpty())
        throw TExcecaoEdit(Mensagem.isEmpty() ? QStringLiteral("Preencha o campo: ") + Dica(Controle) : Mensagem, Controle,
                           Focar);
}

void Validar::EditMaiorQueZero(QWidget* Controle, const QString& Mensagem, bool Focar)
{
    if (ConverterTextoNumero(TextoControle(Controle)) <= 0)
        throw TExcecaoEdit(Mensagem.isEmpty()
                               ? QStringLiteral("O campo: ") + Dica(Controle) + QStringLiteral(" deve ser maior que zero")
                               : Mensagem,
                           Controle, Focar);
}

void Validar::EditPreenchidoMaiorQueZero(QWidget* Controle, const QString& Mensagem, bool Focar)
{
    EditPreenchido(Controle, Mensagem, Focar);
    EditMaiorQueZero(Controle, Mensagem, Focar);
}

void Validar::EditSimNao(QWidget* Controle, const QString& Rotulo)
{
    const QString t = TextoControle(Controle);
    if (t != QLatin1String("S") && t != QLatin1String("N"))
        throw TExcecaoEdit(QStringLiteral("Informe o valor para \"") + Rotulo +
                               QStringLiteral("\", \"S\" para Sim ou \"N\" para Não"),
                           Controle, true);
}

} // namespace tavoren
