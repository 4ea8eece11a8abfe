#pragma once
// A total shown beside the rows it sums: a label (a status bar's panel among them) reading `Prefixo` and the sum of
// one field over the dataset's rows in view, in money's form. It listens to the dataset itself, so it is made again
// whenever the rows or their values change - a value typed or posted, a row added, deleted or cancelled, the
// dataset opened, closed or filtered - by whatever handler or routine changed them, and not when only the current
// row moves. Owned by the label it writes (found among the screen's children).

#include "framework/data/DataSet.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;

namespace tavoren {

class TTotalColuna : public QObject {
    Q_OBJECT
public:
    TTotalColuna(QLabel* Visor, TDataSet& DataSet, const QString& Campo, const QString& Prefixo = {});

    // Only the rows it accepts count (a marked row, a valid one); all of them when unset. Read with the row current.
    void DefinirFiltro(std::function<bool(TDataSet&)> Conta);
    // Called with each new total (a difference shown beside it).
    std::function<void(double Total)> AoMudar;

    TDataSet* DataSet() const { return m_fonte.DataSet(); }
    const QString& Campo() const { return m_campo; }
    QLabel* Visor() const;
    double Total() const { return m_total; }
    bool Conta(TDataSet& d) const { return !m_conta || m_conta(d); }
    // The text it shows for a total.
    QString Texto(double Total) const;

    // Made again now, whether or not the dataset says it changed.
    void Recalcular();

private:
    void Seguir();

    TDataSource m_fonte;
    QString m_campo, m_prefixo;
    std::function<bool(TDataSet&)> m_conta;
    double m_total = 0;
    quint64 m_versao = 0;
    bool m_feito = false;
};

} // namespace tavoren
