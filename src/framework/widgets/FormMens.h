#pragma once
// The window of the message box: icon, read-only text and up to three of four buttons, set up by MostrarMensagem
// (EventosMensagem.h) for one message and released after it.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tavoren {

class TFormMens : public QDialog {
    Q_OBJECT
public:
    explicit TFormMens(QWidget* parent = nullptr);
    ~TFormMens() override;

    // Sets text, icon, caption, buttons and the button to focus for a message of the given kind (flag bits).
    // The text is shown as given; MostrarMensagem puts the login line in front of it.
    void PrepararMensagem(const QString& texto, quint8 tipo);

    // The message as it is set up now (captions of the visible buttons left to right, the focused one ...).
    QStringList BotoesVisiveis() const;

    // Lines the text takes in the memo at its width (wrapped lines count), as the scroll-bar rule counts them.
    int LinhasTexto() const;

    QLabel* ImgExc;
    QLabel* ImgGrav;
    QLabel* ImgAdv;
    QLabel* ImgInfo;
    QLabel* ImgConf;
    QLabel* ImgResAEC;
    QPushButton* bbSim;
    QPushButton* bbNao;
    QPushButton* bbCancel;
    QPushButton* bbOk;
    QPlainTextEdit* Memo1;
    QTimer* Timer1;
    QPushButton* BotaoFoco = nullptr; // focused when the window is shown

    void reject() override; // Esc and the window's close button: Cancel

    // When shown: a vertical scroll bar from 8 lines of text on, the recorded button focused, the timer started.
    void FormShow();
    // Each second while open: asks for the user's attention (the taskbar entry flashes where the desktop can).
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AjustarBarraRolagem();
};

} // namespace tavoren
