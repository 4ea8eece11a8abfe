/*
 * Asks which type of printer to use and hands the answer to the calling screen through
 * ITipoImpressora. Only the OK click calls the interface; the closing keys leave the screen's type
 * untouched and give mrCancel, which EscolherTipoImpressora reports as false.
 */
#include "UnFormEscolheImpr.h"

#include "framework/widgets/ProvedorRespostas.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>

namespace tavoren {

// Keeps a reference to the destination, which must outlive the dialog.
TFormEscolheImpr::TFormEscolheImpr(ITipoImpressora& Destino, QWidget* parent) : TFormBase(parent), m_destino(Destino)
{
    using F = TFormEscolheImpr;
    setWindowFlag(Qt::Tool);
    static const TDeclaracaoTela tela{
        Tela("FormEscolheImpr", "Escolha o Tipo de Impressora"),
        Opcoes("RadioGroup1", "", "").Itens({QStringLiteral("Impressora Matricial"),
                                             QStringLiteral("Impressora Jato de Tinta")})
            .Em(&F::RadioGroup1),
        Linha(),
        Comando("bbOk", "OK").AoClicar(&F::bbOkClick).Em(&F::bbOk),
    };
    Componentes.Construir(AreaCliente(), tela);
    StatusBar1->hide();
    // Preselects the first option, so OK always has an answer to give.
    if (auto* matricial = RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_0")))
        matricial->setChecked(true);
}

void TFormEscolheImpr::FormShow()
{
    TFormBase::FormShow();
    // Centres within the area free of panels: 1920x1040 free and a 400x200 form give (959,519) -
    // (199,99) = (760,420).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TFormEscolheImpr::bbOkClick()
{
    // The position in the group decides the text handed over, so reordering the options means
    // changing this mapping too.
    const int i = RadioGroup1->property("ItemIndex").toInt();
    if (i == 0 || i == 1)
        m_destino.DefinirTipoImpressora(i == 0 ? QStringLiteral("MATRICIAL") : QStringLiteral("JATO"));
    SetModalResult(mrOk);
}

void TFormEscolheImpr::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Enter or Esc anywhere closes without an answer: only a click on OK answers.
    if (Key == Qt::Key_Escape || Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // Zeroing the key, passed by reference, tells the caller it was consumed.
        Key = 0;
        SetModalResult(mrCancel);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormEscolheImpr::FormKeyPress(QChar& Key)
{
    // Drops the carriage return, so Enter has no further effect as a typed character.
    if (Key == QChar(13))
        Key = QChar();
}

bool EscolherTipoImpressora(ITipoImpressora& Tela)
{
    TFormEscolheImpr dialogo(Tela);
    ProvedorRespostas().ExecutarModal(dialogo);
    return dialogo.ModalResult() == mrOk;
}

} // namespace tavoren
