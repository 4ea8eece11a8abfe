#pragma once
// "Ambiente Prosoft" (TFormProSoft, menu Utilitários > Ambiente ProSoft): writes the third-parties file for the
// Prosoft accounting system (TerceirosProsoft.h) of the period to "Terceiros.txt" on the desktop and opens it.
// Layout: UnFormProSoftTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QDateEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormProSoft();

class TFormProSoft : public TFormBase {
    Q_OBJECT
public:
    explicit TFormProSoft(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateEdit *dtpi = nullptr, *dtpf = nullptr;
    QAbstractButton* bbSelQui = nullptr;

    // Writes the file; its path ('' when it failed, told to the user).
    QString bbSelQuiClick();
    void tbSairClick();
    void FormShow() override;
};

} // namespace tavoren
