#pragma once
// What the goods entry screen's units share: numbers read from the panels' edits, money rounded and formatted,
// and the refusals and questions of its adding and saving flows.

#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnExcecaoEdit.h"

#include <QLineEdit>

#include <exception>

namespace tavoren::nfentrada {

inline double Numero(const QLineEdit* e)
{
    return e ? ConverterTextoNumero(e->text()) : 0;
}

// Money and rates to `casas` decimals, a tie to the even digit on the value's decimal text (5,005 -> 5,00).
inline double Arredondar(double valor, int casas = 2)
{
    return ArredondarValor(valor, casas);
}

inline QString Dinheiro(double valor)
{
    return FormatFloat(QStringLiteral("#,##0.00"), Arredondar(valor));
}

inline QString DuasCasas(double valor)
{
    return FormatFloat(QStringLiteral("#0.00"), Arredondar(valor));
}

inline bool SoDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

inline void Recusar(const QString& mensagem, QWidget* controle)
{
    throw TExcecaoEdit(mensagem, controle);
}

// Whether a customer return under the operation is checked against the sale invoice it returns, whose credit then
// takes the return's surplus (opnfnaovalidanfentrada "N").
inline bool OperacaoValidaNotaDevolvida(int operacao)
{
    return AbrirConsultaValor(QStringLiteral("select opnfnaovalidanfentrada from opnf where opnfcod = :0"), operacao)
               .toString()
               .trimmed()
           == QLatin1String("N");
}

// A question answered anything but Yes stops the flow silently.
inline void Confirmar(const QString& pergunta)
{
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
        throw EAbort();
}

// A refusal of an adding or saving flow shown as the warning it is (the silent abort's own text included); an
// empty message was already answered.
inline void MostrarRecusa(const std::exception& e)
{
    if (const auto* edit = dynamic_cast<const TExcecaoEdit*>(&e)) {
        edit->Mostrar();
        return;
    }
    const QString mensagem = QString::fromUtf8(e.what());
    if (!mensagem.isEmpty())
        MostrarMensagem(mensagem, tmAdvertencia);
}

} // namespace tavoren::nfentrada
