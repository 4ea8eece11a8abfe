#pragma once
// The renegotiation of payable titles: the renegotiation screen with the payables' policy (titles 'CPF' and 'CPO',
// advanced ones listed too; new titles 'CPF'; the value stored as typed; the party's credit never moved; no term
// on due dates). A new row's installment text is the ticked titles' ("2 / 3", or " 1 / 3, 2 / 3" of several);
// "&Baixar" says so when nothing is listed and always opens a fresh settlement screen in its payable mode.

#include "finance/renegotiation/UnFormRenDoc.h"

namespace tavoren {

class TFormRenDocCPag : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocCPag(QWidget* parent = nullptr);

    void tbBaixarClick() { ToolButton4Click(); }

protected:
    QString ParcelaNovoTitulo() override;
};

} // namespace tavoren
