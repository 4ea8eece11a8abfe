/*
 * Checks what the user typed into an edit and fills or searches controls by code. The data library
 * does the parsing and the queries; the functions here add the warning through MostrarMensagem
 * and, where a correction is expected, the focus, so that a caller has just a bool to test. They
 * keep no state between calls.
 */
#include "EventosEdicao.h"

#include "EventosMensagem.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace tavoren {

bool ValidarData(const QString& texto)
{
    if (DataTextoValida(texto))
        return true;
    MostrarMensagem(QStringLiteral("A data está incorreta."), tmAdvertencia);
    return false;
}

bool LerValorDigitado(QLineEdit* Edit, std::optional<TDecimal>& Valor)
{
    // Emptied first, so a true result can still mean "nothing typed": the caller has to test Valor
    // before using it.
    Valor.reset();
    const QString texto = Edit->text().trimmed();
    if (texto.isEmpty())
        return true;
    Valor = TDecimal::DeTexto(texto);
    if (Valor)
        return true;
    MostrarMensagem(QStringLiteral("'%1' não é um valor válido.").arg(texto), tmAdvertencia);
    Edit->setFocus();
    return false;
}

int LocalizarCodigoCombo(const QComboBox* combo, const QString& codigo)
{
    if (!combo)
        return -1;
    // Codes are compared as text, so "7" does not find an item whose code part is "07".
    for (int i = 0; i < combo->count(); ++i)
        if (ExtrairCodigoTexto(combo->itemText(i)) == codigo)
            return i;
    return -1;
}

bool ValidarDataCaixa(QLineEdit* Edit, const QDateTime& Data)
{
    bool ok = false;
    const int caixa = Edit ? Edit->text().trimmed().toInt(&ok) : 0;
    try {
        ConferirDataCaixa(ok ? caixa : 0, Data);
    } catch (const std::runtime_error& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // The focus moves when the code itself is missing or not a number; a refused date leaves
        // it where it is.
        if (caixa <= 0 && Edit && Edit->isEnabled() && !Edit->isReadOnly())
            Edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void PreencherCaixaUsuario(QLineEdit* EditCodigo, QLineEdit* EditDescricao)
{
    const QVariantList linha =
        AbrirConsultaValor(
            QStringLiteral("select cxcod, cxdes from fun left join cx on funcxcod=cxcod where funparcod=:0"),
            Sessao().Usuario)
            .toList();
    // The left join gives an employee without a desk a row of nulls, which reads as code 0 and
    // leaves both edits untouched.
    if (linha.size() < 2 || linha[0].toInt() <= 0)
        return;
    if (EditCodigo)
        EditCodigo->setText(QString::number(linha[0].toInt()));
    if (EditDescricao)
        EditDescricao->setText(linha[1].toString());
}

} // namespace tavoren
