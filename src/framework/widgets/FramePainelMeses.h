#pragma once
// A month and year selector: twelve month buttons and arrows for the previous and next month and year. The
// period is always one whole month; changing it fires AoMudarPeriodo with its first and last day.

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace tavoren {

class TFramePainelMeses : public QFrame {
    Q_OBJECT
public:
    explicit TFramePainelMeses(QWidget* parent = nullptr);

    QLabel* lbAno;
    QToolButton* sb[13]; // sb[1] .. sb[12]: "Jan" .. "Dez" (objectNames "sb1" .. "sb12")
    QToolButton* sbAntAno;
    QToolButton* sbProxAno;
    QToolButton* sbAntMes;
    QToolButton* sbProxMes;

    QDate DataInicial() const { return m_inicio; }
    QDate DataFinal() const { return m_fim; }

    // The period becomes the month of Data; the event is not fired.
    void DefinirMes(const QDate& Data);
    void HabilitarPainel(bool Enabled);

    std::function<void(const QDate& Inicio, const QDate& Fim)> AoMudarPeriodo;

    void sb1Click(int mes);
    void sbAntMesClick();
    void sbProxMesClick();
    void sbAntAnoClick();
    void sbProxAnoClick();

private:
    void Periodo(const QDate& qualquerDia);
    void MarcarMes(int mes);
    void MostrarAno();
    void NotificarPeriodo();
    QDate m_inicio, m_fim;
};

} // namespace tavoren
