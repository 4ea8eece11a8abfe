#pragma once
// The wait window of the fiscal printer driver: a borderless panel over the program that shows the driver's wait
// message while a command or a report runs. Modal while the driver blocks the program's input, so the user cannot
// act on the program while the printer's answer is awaited. It refuses to close while its work runs; the exit key,
// when one is set, marks the work as cancelled.

#include <QWidget>

class QLabel;

namespace tavoren {

class TVUVuECFClass;

class TVUVuFormMsg : public QWidget {
    Q_OBJECT
public:
    TVUVuFormMsg(TVUVuECFClass& Driver, const QFont& Fonte, const QColor& Cor);

    // Shows the text, sized to it and centred on the program's main window.
    void Mostrar(const QString& Mensagem);
    QString Texto() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TVUVuECFClass& m_driver;
    QLabel* m_label;
};

// The program's main window, when one is shown (the wait window is never it).
QWidget* JanelaPrincipalVisivel();

} // namespace tavoren
