#pragma once
// "Imprimir / ReImprimir Notas Fiscais de Venda": outgoing sale invoices printed on pre-printed forms for the first
// time ('I') or again with a reason ('R'), chosen by range formulas of loads, orders and numbers (or all of the mode),
// handed as values to the form print dispatcher (printing/forms/ImpressaoFormulario.h), which binds them. The output is
// decided by the selection's first layout: a file for a series-G layout the company does not print, the layout's
// own printer for layouts 16, 41 and 42, otherwise the printer the user prepares. See docs/printing.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

struct TSelecaoNotasFormulario;
struct TOpcoesImpressaoFormulario;

class TFormImprNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprNF(QWidget* parent = nullptr);
    ~TFormImprNF() override;

    TConstrutorTela Componentes{this};
    QLineEdit *EditCar = nullptr, *EditPed = nullptr, *EditNum = nullptr, *EditSerie = nullptr, *EditAux = nullptr;
    QToolButton *bbLCar = nullptr, *bbLPed = nullptr, *bbLNum = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QCheckBox* CheckTodas = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupMemo = nullptr;
    QLabel* Panel1 = nullptr;

    // 'I' printing, 'R' reprint (the opener's "Tipo"; reprint when none).
    QChar Modo() const;

    void FormShow() override;
    void tbImprimirClick();
    void tbSairClick();
    void bbLCarClick();
    void bbLPedClick();
    void bbLNumClick();
    void CheckTodasClick();

    // The checks and the selection of a run (false, with its message shown, when a check refuses).
    bool MontarSelecao(TSelecaoNotasFormulario& Selecao, TOpcoesImpressaoFormulario& Opcoes);

private:
    void escolher(QLineEdit* Formula, const QString& SQL, QLineEdit* Serie = nullptr);
    QString statusFechamento() const;
};

const TDeclaracaoTela& DeclaracaoFormImprNF();

} // namespace tavoren
