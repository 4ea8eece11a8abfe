#pragma once
// "Manutenção de Volumes" of an issued invoice (screen key "formmanvol", also from the order invoicing): volumes,
// gross and net weight and species of one invoice of the company's own issue, and one label per volume - graphic
// through the print manager ("ETIQUETA_VOLUME"), matrix text to the port the printer dialog gives (56-character
// columns of the general label layout's column count), or thermal through the label layouts (TDMEtiqueta). An NF-e
// with an authorisation protocol is never changed (checked on "Alterar" and again by the save's update).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

class TFormManVol : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManVol(QWidget* parent = nullptr);
    ~TFormManVol() override;

    TQuery QNF, QNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    QToolButton *tbBuscar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr,
                *tbSair = nullptr;
    QComboBox* ComboModo = nullptr; // 0 graphic, 1 matrix, 2 thermal
    QLineEdit* EditLayout = nullptr;      // general label layouts (confgetiq): graphic and matrix
    QLineEdit* EditLayoutZebra = nullptr; // the company's label printer layouts (layetiq)
    QCheckBox* CheckPrimeira = nullptr;
    QPlainTextEdit* MemoLog = nullptr;

    // Loads the invoice (nfcod).
    void Abrir(int Nota);
    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();
    void ComboModoChange();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void atualizarBotoes();
    void imprimirMatricial();
    void imprimirTermica();
};

const TDeclaracaoTela& DeclaracaoFormManVol();

} // namespace tavoren
