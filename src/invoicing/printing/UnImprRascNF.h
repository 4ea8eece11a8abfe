#pragma once
// "Imprimir Rascunho": which issued invoices of the logged-in company get a draft - those of one load, of one
// invoiced order or one invoice (confirmed by its number or chosen from its list, which fill its series and key),
// of every kind, the drafts' kind ("RASCUNHO") or the DANFE's - handed to the print manager's "RASCUNHO_NF" as
// "P_CARCOD=<load>&P_NFCOD=<key>&P_PVCOD=<order>&P_STA=<kind>", where the layout is chosen (EventosRascunho.h).
// A code the user leaves out is 0, no condition; what cannot be one code (a pasted list, a range) and a number
// never confirmed are refused with a message before anything opens, so a print never takes more invoices than the
// user named. Prints nothing itself, writes nothing. See docs/printing.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TFormImprRascNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprRascNF(QWidget* parent = nullptr);
    ~TFormImprRascNF() override;

    TConstrutorTela Componentes{this};
    QLineEdit *EditCar = nullptr, *EditPed = nullptr, *EditNum = nullptr, *EditSerie = nullptr, *EditNFCod = nullptr;
    QToolButton *tbImprimir = nullptr, *tbSair = nullptr;
    QComboBox* CBModelo = nullptr;
    QWidget* Panel1 = nullptr;

    void tbImprimirClick();
    void tbSairClick();
    // Leaving a code edit: its code checked (filling the number's series and key, or opening the list), unless the
    // text cannot be one code - a list or a range, which the print refuses - so a pasted text is never sent to the
    // database as a code.
    void EditCarExit() { sairCodigo(EditCar); }
    void EditPedExit() { sairCodigo(EditPed); }
    void EditNumExit() { sairCodigo(EditNum); }

    // The edits' texts compacted and checked; false, with its message shown, when the print is refused.
    bool ValidarFiltros();
    // The print manager's parameter text of the checked edits.
    QString MontarParametros() const;

private:
    void sairCodigo(QLineEdit* Edit);
};

const TDeclaracaoTela& DeclaracaoFormImprRascNF();

} // namespace tavoren
