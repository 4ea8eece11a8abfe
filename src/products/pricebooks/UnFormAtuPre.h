#pragma once
// "Atualização de Preços" (dispatcher key "formatupre"): every row of tabelas_preco whose base price differs from one
// of its three channel prices gets all three set to the base price, in one statement and one transaction over every
// book of every company: other workstations see either all the old or all the new channel prices.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QLineEdit;

namespace tavoren {

class TFormAtuPre : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtuPre(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit* EditEmpDes = nullptr;
    QLabel* PanelCodigo = nullptr;

    void tbAtualizarClick();
    void tbSairClick();
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
};

const TDeclaracaoTela& DeclaracaoFormAtuPre();

} // namespace tavoren
