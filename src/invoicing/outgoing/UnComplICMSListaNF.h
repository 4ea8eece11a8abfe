#pragma once
// "Lançamento de Complemento de ICMS": the list the complement screen picks its base invoice from, shown modally:
// the company's invoices of the complement's nature and operation status, neither excluded nor waiting ("NA"), of no
// adjustment or complement operation, and - for a complement the company issues - issued by the company; the lines
// of the one under the cursor below, each with the quantity still returnable. Enter or a double click takes the
// invoice (ModalResult OK), Esc leaves; a click on a title looks a value of that column up.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;

class TFormComplICMSListaNF : public TFormBase {
    Q_OBJECT
public:
    // `Natureza` "S" or "E"; `SomenteProprias`: only the company's own issue; `StatusOperacao`: the complement's
    // operation status, which the base invoice's operation must have.
    TFormComplICMSListaNF(const QString& Natureza, bool SomenteProprias, const QString& StatusOperacao,
                          QWidget* parent = nullptr, TDatabase* Banco = nullptr);

    TQuery QueryNF, QueryNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridNF = nullptr, *DBGridNFI = nullptr;

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void QueryNFAfterScroll();
    // Takes the invoice under the cursor when there is one.
    void DBGridNFDblClick();
    // Asks for a value of the column and moves to the first invoice that holds it.
    void DBGridNFTitleClick(int Coluna);

    // The invoice taken.
    int NotaEscolhida() const;
};

const TDeclaracaoTela& DeclaracaoFormComplICMSListaNF();

} // namespace tavoren
