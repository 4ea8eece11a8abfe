#pragma once
// Running totals over a dataset's rows: the entry panel adds a row when it is written and takes it out when it is
// replaced or deleted; its totals, and a marking grid's, reach the screen through a read-only catalogue.

#include "DataSet.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace tavoren {

// Kind 0: sum of the field; kind 1: count of rows.
struct TCampoTotal {
    TDataSet* DataSet = nullptr;
    QString Campo; // the field's name (fields of a reopened dataset are found again by name)
    double Total = 0;
    quint8 Tipo = 0;
};

class TGerenciadorTotais {
public:
    // A field that already has a total keeps it (and its kind).
    void AdicionarCampo(TField* Campo, quint8 Tipo);
    void Somar();    // every total takes in the dataset's current row
    void Subtrair(); // ... or gives it back
    void Zerar();
    const std::vector<TCampoTotal>& Campos() const { return m_campos; }

private:
    void Mover(double sinal);
    std::vector<TCampoTotal> m_campos;
};

// The totals as the screen's totals event sees them (valid during that call).
class TCatalogoCampo {
public:
    explicit TCatalogoCampo(const std::vector<TCampoTotal>& campos) : m_campos(campos) {}
    double ObterTotal(const TField* Campo) const; // 0 when the field has no total
    double ObterTotal(const QString& Campo) const;

private:
    const std::vector<TCampoTotal>& m_campos;
};

using TTotalizarEvento = std::function<void(const TCatalogoCampo& Catalogo)>;

} // namespace tavoren
