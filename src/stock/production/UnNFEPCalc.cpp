/*
 * Turns a quantity counted in one packaging into another by dividing it by a multiplier. The
 * constructor reads that multiplier once and fills the two descriptions. Leaving the informed
 * field or pressing OK then runs the same calculation, whose result stays in QuantidadeCalculada
 * after the dialog closes.
 */
#include "UnNFEPCalc.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

TFormNFEPCalc::TFormNFEPCalc(int Produto, int SubSegmento, QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormNFEPCalc"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFEPCalc(), {});
    setWindowTitle(QStringLiteral("Calcular Quantidade Produzida"));
    if (Produto > 0 && SubSegmento > 0) {
        const QVariantList p = AbrirConsultaValor(QStringLiteral("select prodes,uvemult from vw_produto where procod "
                                                                 "=:0 and uvessegcod =:1"),
                                                  QVariantList{Produto, SubSegmento})
                                   .toList();
        EditEPProdes->setText(p.value(0).toString());
        // A missing row, a zero or a negative value becomes 1, so the division in EditQtdeInfoExit
        // has a positive divisor.
        m_multiplicador = p.value(1).toDouble() > 0 ? p.value(1).toDouble() : 1;
        EditEEProdes->setText(AbrirConsultaValor(QStringLiteral("select prodes from vw_produto where procod =:0 and "
                                                                "prossegcod = uvessegcod"),
                                                 Produto)
                                  .toString());
    }
}

void TFormNFEPCalc::EditQtdeInfoExit()
{
    // Dots are dropped as thousands separators: "1.200" reads as 1200, which a multiplier of 12
    // turns into 100. Unreadable text counts as 0.
    QuantidadeCalculada =
        StrToFloatDef(EditQtdeInfo->text().trimmed().remove(QLatin1Char('.')), 0) / m_multiplicador;
    EditQtdeCalc->setText(FormatFloat(QStringLiteral("#,##0.00"), QuantidadeCalculada));
}

void TFormNFEPCalc::bbOKClick()
{
    // Recalculates before closing, so the result matches the text even when the field's exit
    // handler has not run since the last edit.
    EditQtdeInfoExit();
    SetModalResult(mrOk);
}

void TFormNFEPCalc::bbCancelarClick() { SetModalResult(mrCancel); }

} // namespace tavoren
