#pragma once
// "Imprimir": the printer a text print goes to. The registered printers (impressora) come first, then the
// machine's print queues (ImpressorasTexto, ImpressaoTexto.h), each entry its name after three spaces; choosing one
// shows its port in "LabelPorta". "Imprimir em Arquivo" makes the port "<Arquivo>"; OK with no port says "Escolha a
// impressora." and stays open. With no printer listed the dialog says so, naming where printers are registered,
// and starts with the file chosen; a port the caller suggests (property "PortaSugerida") starts chosen when listed. The
// shared printer choice routine (MostrarEscolhaImpressora) opens it: start-up
// registers it (RegistrarDialogoImpressoras).

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace tavoren {

class TFormImpressoras : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImpressoras(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLabel* PanelMensagem = nullptr;
    QComboBox* ComboImpressoras = nullptr;
    QLabel* LabelPorta = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckArquivo = nullptr;
    QLabel* LabelSemImpressora = nullptr; // shown only when no printer is listed
    QPushButton* bbPropriedades = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancelar = nullptr;
    // The port of each entry of the list, in its order.
    QStringList Portas;

    void ComboImpressorasChange();
    void bbPropriedadesClick();
    void bbOkClick();
    void bbCancelarClick();
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    bool event(QEvent* e) override;
};

// Makes TFormImpressoras the window of the shared printer choice routine.
void RegistrarDialogoImpressoras();

} // namespace tavoren
