#pragma once
// A collapsible group box: Alternar (screens call it on Ctrl+F) slides the box between its collapsed and expanded
// heights in steps of 10 pixels and marks its caption " + " (collapsed) or " - " (expanded). A worker thread
// sequences the steps; every change of the box is carried out on the user-interface thread.

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class QGroupBox;

namespace tavoren {

class TPainelResizer : public QObject {
    Q_OBJECT
public:
    // Lives as long as the box (its child). Sets the box to the collapsed height with " + " before its caption.
    TPainelResizer(QGroupBox* GroupBox, int AlturaRecolhida, int AlturaExpandida);
    ~TPainelResizer() override;

    // Starts one slide in a worker; ignored while a slide is still running.
    void Alternar();

    bool EmAndamento() const;
    bool Expandido() const;
    int AlturaAtual() const;
    // Pause between two steps (the slide's pace); 0 runs the steps back to back.
    void DefinirIntervaloPasso(int milissegundos);

    struct Estado;

signals:
    void Alternado(bool expandido); // on the user-interface thread, after the last step

private:
    std::shared_ptr<Estado> m_estado;
};

// The worker of one slide; frees itself when done.
class TMyThread : public QThread {
    Q_OBJECT
public:
    explicit TMyThread(std::shared_ptr<TPainelResizer::Estado> estado);

protected:
    void run() override;

private:
    std::shared_ptr<TPainelResizer::Estado> m_estado;
};

} // namespace tavoren
