#pragma once
// "Cancelameto de Cupom Fiscal" (key "formcancelarcupom"): the last coupon of the Bematech printer attached here,
// with the invoice of the company that carries its number, cancelled on the printer through the maker's library.
// It changes nothing in the database, so a coupon that an invoice still issued carries is refused here: coupon and
// invoice are cancelled together on the ECF utilities screen; only the coupon of a cancelled invoice is cancelled
// on the printer alone.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

class TFormCancelaCupomECF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCancelaCupomECF(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit *EditCupom = nullptr, *EditNota = nullptr, *EditSerie = nullptr, *EditParCod = nullptr,
              *EditParDes = nullptr, *EditValor = nullptr;
    QPlainTextEdit* MemoMotivo = nullptr;

    // The printer's last coupon and its invoice.
    void CarregarUltimoCupom();
    bool NotaEmitida = false; // the coupon's invoice is not cancelled
    void tbCancelarClick();
    void tbSairClick() { close(); }
};

const TDeclaracaoTela& DeclaracaoFormCancelaCupomECF();

} // namespace tavoren
