#pragma once
// The wait window "Processando": shown (not modal) while the program prints or processes, closed when done.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace tavoren {

class TFormAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TFormAguarde(QWidget* parent = nullptr);

    QLabel* Label1;          // "Imprimindo Relatório" / "Processando Dados"
    QLabel* Label2;          // "Aguarde..."
    QProgressBar* Animate1;  // the busy animation: runs while the window is shown
    int Tag = 0;             // 1 once FecharAguarde closed it

    void FormShow();         // starts the animation
    void FormClose();        // stops it

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// The wait window while it exists, else nullptr.
TFormAguarde* FormAguarde();

// Creates (once) and shows the wait window, painted at once: flag 1 sets "Imprimindo Relatório", flag 2
// "Processando Dados".
void MostrarAguarde(int Flags);
// Closes and releases the wait window when it exists; otherwise does nothing.
void FecharAguarde();

// The wait window over a scope: shown when made, closed however the scope ends.
class TAguarde {
public:
    explicit TAguarde(int Flags) { MostrarAguarde(Flags); }
    ~TAguarde() { FecharAguarde(); }
    TAguarde(const TAguarde&) = delete;
    TAguarde& operator=(const TAguarde&) = delete;
};

} // namespace tavoren
