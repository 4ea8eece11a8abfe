#pragma once
// "HoneyWell" (TFormHoneyWell, routine "formhoneywell"): a user's count on a hand-held collector whose scanner types
// into the focused field - start a collection, scan a barcode (only a product's main packaging identifies it),
// confirm or type a whole quantity and the line is written at once; finish it or, when empty, cancel it. The
// collection is the user's open one in the logged-in company (UnServicoColetor.h). Layout: UnHoneyWellTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormHoneyWell();

class TFormHoneyWell : public TFormBase {
    Q_OBJECT
public:
    explicit TFormHoneyWell(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditCodBar = nullptr, *EditQt = nullptr, *EditProDes = nullptr, *EditProDes2 = nullptr,
              *EditEmbDes = nullptr, *EditUn = nullptr, *EditMult = nullptr, *EditProCod = nullptr,
              *EditUveCod = nullptr;
    QLabel *LabelNum = nullptr, *LabelItens = nullptr;
    QAbstractButton *bbIniciar = nullptr, *bbFinalizar = nullptr;

    int Coleta() const { return m_coleta; }
    QString Status() const { return m_status; }

    void bbIniciarClick();
    void bbFinalizarClick();
    void EditCodBarExit();
    void EditCodBarChange();
    void EditQtEnter();
    void EditQtExit();
    // Enter in "Qtde": the scanned line written when the barcode was identified and the collection is open.
    void GravarItem();

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;

private:
    void CarregarColeta();
    void AtualizarRotulos();
    void LimparLeitura();
    void CorDescricao(bool NaoLocalizado);
    // The finishing steps: false when the user kept the empty collection open.
    bool Finalizar();
    int m_coleta = 0, m_itens = 0;
    QString m_status;
};

} // namespace tavoren
