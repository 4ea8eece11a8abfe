#pragma once
// "Impressão de Cartas de Prorrogações de Vencimentos": the entry invoices launched between two dates whose due
// dates were extended (nf.nfqtdediasp > 0), optionally only the invoice numbers of typed ranges ("6; 12-20"); one
// letter per invoice to the supplier on a matrix printer, the dialog's number of copies (UnCartaProrrogacao.h).
// The ranges are bound values. The screen reads only.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>

class QAbstractButton;
class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;

class TFormECartaPr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormECartaPr(QWidget* parent = nullptr);

    TQuery QNF;
    TDataSource DsNF;
    TConstrutorTela Componentes{this};

    QDateEdit *Dinicio = nullptr, *Dfim = nullptr;
    QGroupBox* RGImpr = nullptr;
    QLineEdit* Edit1 = nullptr;
    QAbstractButton* btnImprimir = nullptr;
    TDBGrid* DBGridNF = nullptr;
    // The letters' date: the server's clock at the last selection.
    QDateTime DataCartas;

    // Rebuilds the selection; false (after its message) when the filters do not make one.
    bool Selecionar();
    void Imprimir();
    void Sair();
    void RGImprClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
};

const TDeclaracaoTela& DeclaracaoFormECartaPr();

} // namespace tavoren
