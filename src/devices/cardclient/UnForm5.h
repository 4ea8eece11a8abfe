#pragma once
// A field the card client (CliSiTef) asks for: a title, the answer's edit and "&OK", "&Cancelar", "&Reiniciar".
// Amounts and cheque lines take digits and the decimal comma only; the edit stops at the field's maximum; OK below
// the field's minimum says so and keeps the dialog open.

#include "tef/VUVuTEFD.h"

#include "UnFormClienteTEF.h"

class QLineEdit;

namespace tavoren {

class TForm5 : public TFormClienteTEF {
    Q_OBJECT
public:
    TForm5(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, TVUVuTEFDCliSiTefOperacaoCampo Operacao,
           const QString& Resposta, QWidget* parent = nullptr);

    QLineEdit* Edit1;

    // Shows the field modally: OK gives the typed text and `Digitado`, Reiniciar sets `VoltarMenu`.
    void Executar(QString& Resposta, bool& Digitado, bool& VoltarMenu);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn1Click();
    int m_minimo, m_maximo;
    TVUVuTEFDCliSiTefOperacaoCampo m_operacao;
};

} // namespace tavoren
