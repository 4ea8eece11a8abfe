/*
 * Checks the dates of an invoicing run, turns a typed code into a number and builds the refusal
 * text for a bank slip without a bank; each function stands alone and keeps no state.
 */
#include "UnDadosFaturamento.h"

#include "framework/data/CaminhoMenu.h"

#include <stdexcept>

namespace tavoren {

QString MensagemBoletoSemBanco()
{
    return QStringLiteral("Selecione em \"Boleto\" uma cobrança boleto vinculada a um banco para os possíveis "
                          "boletos genéricos (as cobranças e o seu banco ficam em ")
           + OndeInformar(QStringLiteral("formtc")) + QStringLiteral(").");
}

void ValidarDatasFaturamento(const QDate& Emissao, const QDate& Saida, const QDate& Hoje)
{
    const char* erro = nullptr;
    // The chain stops at the first failure. With today the 10th, issue on the 9th and exit on the
    // 14th pass (5 days apart); exit on the 15th fails (6).
    if (Saida < Hoje)
        erro = "A data de saída não pode ser anterior à data atual.";
    else if (Emissao < Hoje.addDays(-1))
        erro = "A data de emissão não pode ser anterior à data de ontem.";
    else if (Saida < Emissao)
        erro = "A data de Saída não pode ser anterior à data de Emissão.";
    else if (Emissao.daysTo(Saida) > 5)
        erro = "A data de Saída não pode ser cinco dias a mais do que data de Emissão.";
    if (erro)
        throw std::runtime_error(erro);
}

int CodigoDigitado(const QString& Texto)
{
    bool ok = false;
    const int codigo = Texto.trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

} // namespace tavoren
