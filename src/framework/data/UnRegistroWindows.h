#pragma once
// Per-user values of screens (their last choices) under the program's settings ("Tavoren"/"Tavoren"). Texts are
// texts, integers 32-bit integers, dates floating-point days since 30/12/1899 (the time of day the fraction).
// Create, read or write, Fechar.

#include <QDateTime>
#include <QString>

#include <memory>

class QSettings;

namespace tavoren {

class TRegistroWindows {
public:
    TRegistroWindows();
    ~TRegistroWindows();

    QString LerTexto(const QString& Nome) const;  // '' when missing
    int LerInteiro(const QString& Nome) const;     // 0 when missing
    // The stored date; missing or unreadable: the default text as dd/MM/yyyy, or the server's now when it is empty.
    QDateTime LerData(const QString& Nome, const QString& Padrao) const;
    void GravarTexto(const QString& Nome, const QString& Texto);
    void GravarInteiro(const QString& Nome, int Valor);
    void GravarReal(const QString& Nome, double Valor);
    void Fechar();

    // A date-time as the floating-point days the dates are written with, and back.
    static double DataParaReal(const QDateTime& Data);
    static QDateTime RealParaData(double Valor);

private:
    std::unique_ptr<QSettings> m_chave;
};

} // namespace tavoren
