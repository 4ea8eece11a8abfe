#pragma once
// A total shown beside the rows it sums: a label (a status bar's panel among them) reading `Prefixo` and the sum of
// one field over the dataset's rows in view, in money's form, or the count of those rows. It listens to the dataset
// itself, so it is made again whenever the rows or their values change - a value typed or posted, a row added,
// deleted or cancelled, a row marked, the dataset opened, closed or filtered - by whatever handler or routine
// changed them, and not when only the current row moves. Owned by `Dono`; when that is a label, the total is
// written there (found among the screen's children), else the owner reads Total() or AoMudar.
//
// A value written to another field of the row leaves the total as it was (unless the summed or marking field is
// calculated, or the dataset changed unseen meanwhile): typing an item sets a score of fields, and only its own
// columns' totals are made again. Any other change sums the rows in view again: a pass over the dataset's records in
// memory, no events, no cursor moved.
// A marking grid tells a mark (its edit and post) as one change and marking every row as one at the end, so a mark
// costs one pass per total - some 8 ms over 50,000 invoices with four totals (bench_CargaNotasBench, ms_marca) - in
// place of the old running sums, which missed a value changed on a marked row.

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
    TTotalColuna(QObject* Dono, TDataSet& DataSet, const QString& Campo, const QString& Prefixo = {});

    // Only the rows whose `Campo` holds `Marca` count; all of them when unset.
    void DefinirMarca(const QString& Campo, const QString& Marca = QStringLiteral("X"));
    // Counts the rows instead of summing the field (shown as a whole number).
    void DefinirContagem();
    // Called with each new total (a difference shown beside it).
    std::function<void(double Total)> AoMudar;

    TDataSet* DataSet() const { return m_fonte.DataSet(); }
    const QString& Campo() const { return m_campo; }
    const QString& CampoMarca() const { return m_campoMarca; }
    const QString& Marca() const { return m_marca; }
    bool Contagem() const { return m_contagem; }
    QLabel* Visor() const;
    double Total() const { return m_total; }
    // Read with the row current: whether it counts, and what it adds (its value of `Campo`, or 1 when counting).
    bool Conta(TDataSet& d) const;
    double Parcela(const TField& Campo) const { return m_contagem ? 1 : Campo.AsFloat(); }
    // The text it shows for a total.
    QString Texto(double Total) const;

    // Made again now, whether or not the dataset says it changed.
    void Recalcular();

private:
    void Seguir(const TField* Mudado);
    // Whether a value written to `Mudado` on the current row can change the total.
    bool Depende(TDataSet& d, const TField& Mudado) const;

    TDataSource m_fonte;
    QString m_campo, m_prefixo, m_campoMarca, m_marca;
    bool m_contagem = false;
    double m_total = 0;
    quint64 m_versao = 0;
    bool m_feito = false;
};

} // namespace tavoren
