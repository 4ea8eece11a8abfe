#pragma once
// The processing log window "Processamento" and TProcessamento, which opens it, runs a screen's processing event
// and leaves the log on screen until the user closes it. The event writes into the open window through
// FormProcesso()->EscreverMensagem.

#include "EventosControle.h"

#include <QWidget>

#include <functional>

class QColor;
class QPushButton;
class QTextEdit;

namespace tavoren {

// One line of a time-stamped log: " [hh:mm:ss]" in black, regular, then " " + Texto + a line break in Cor; the
// log scrolls to it.
void EscreverLinhaLog(QTextEdit& Log, const QString& Texto, const QColor& Cor);

class TFormProcesso : public QWidget, public IPreviaTeclado {
    Q_OBJECT
public:
    explicit TFormProcesso(QWidget* parent = nullptr);
    ~TFormProcesso() override;

    // Appends " [hh:mm:ss]" in black and " " + Texto + a line break in the colour of Tipo: 0 black, 1 red,
    // 2 maroon, 3 green; the window is repainted and pending events run.
    void EscreverMensagem(const QString& Texto, int Tipo);

    QTextEdit* RichEdit1;
    QPushButton* bbFechar;

    // Keys: Esc asks "Deseja realmente desistir da operação?" and closes on Yes; Up / Down move the focus to the
    // previous / next control; F1 opens the help at context 0.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // "&Fechar": closes the window.
    void bbFecharClick();

    bool PreviaTecladoAtiva() const override { return true; }
    void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) override { FormKeyDown(Key, Shift); }
    void CaracterePrevia(QChar&) override {}
};

// The processing window while one exists, else nullptr.
TFormProcesso* FormProcesso();

class TProcessamento {
public:
    // Throws std::invalid_argument "O evento de processamento não foi informado" without an event.
    explicit TProcessamento(std::function<void()> Evento);

    // Opens the window (its close button disabled and its border icons removed), runs the event, then gives the
    // window back its close button and icons; it stays open until the user closes it. When the event throws, the
    // window is closed and the exception goes on to the caller.
    void Executar();

private:
    std::function<void()> m_evento;
};

} // namespace tavoren
