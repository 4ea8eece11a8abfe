#pragma once
// "Escolha o Tipo de Impressora": whether a print goes to a dot-matrix or an inkjet printer. The screen that opens
// it receives the answer through ITipoImpressora ("MATRICIAL" or "JATO") on OK only; Enter or Esc closes it and
// leaves the screen's printer type as it was. EscolherTipoImpressora runs it for a screen.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

// A screen that keeps a printer type and prints by it.
class ITipoImpressora {
public:
    virtual ~ITipoImpressora() = default;
    virtual void DefinirTipoImpressora(const QString& Tipo) = 0;
};

class TFormEscolheImpr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEscolheImpr(ITipoImpressora& Destino, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QGroupBox* RadioGroup1 = nullptr; // items "Impressora Matricial" (0, chosen at first), "Impressora Jato de Tinta"
    QPushButton* bbOk = nullptr;

    void bbOkClick();
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    ITipoImpressora& m_destino;
};

// Shows the dialog modally for `Tela`; true when the user chose (Tela was given the type).
bool EscolherTipoImpressora(ITipoImpressora& Tela);

} // namespace tavoren
