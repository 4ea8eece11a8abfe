#pragma once
// Code lookups inside grid columns: a code typed into a lookup column is validated when the column is left (its
// descriptions fill other fields of the row; an unknown code opens the search list, and choosing nothing keeps
// the grid on the cell), and the space bar opens the list. Enter moves through the grid's editable columns. The
// grid's column handlers and key press are taken only when the grid has none; the dataset's AfterScroll is always
// taken and the screen's own runs after it. A column may name an entry of the lookup catalogue instead of its
// SELECTs: its keyed SELECT and its list, searched and sorted by its columns, with the condition's values the
// screen gives (read at each use) or else the entry's own.

#include "ConsultaBusca.h"
#include "framework/data/DataSet.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class TColumn;
class TDBGrid;
class TLookup;

// Kind 1: the by-code SELECT (:0 the code); kind 2: the listing SELECT (:0 a LIKE pattern).
using TObterSQLColunaEvento = std::function<void(TDBGrid* Sender, int ColumnIndex, quint8 Kind, QString& SQL)>;

struct TColunaLookup {
    QPointer<TColumn> Coluna;
    QStringList CamposAlvo; // the fields that take the chosen row's columns
    TObterSQLColunaEvento ObterSQL;
    const TLookup* Lookup = nullptr;
    std::function<QVariantList()> ValoresTela;
};

class TCriadorLookupGrid : public QObject {
    Q_OBJECT
public:
    explicit TCriadorLookupGrid(TDBGrid* Grid);

    TColunaLookup* AdicionarColuna(TColumn* Coluna, const QList<TField*>& CamposAlvo, TObterSQLColunaEvento ObterSQL);
    TColunaLookup* AdicionarColuna(TColumn* Coluna, const QList<TField*>& CamposAlvo, const TLookup& Lookup,
                                   std::function<QVariantList()> ValoresTela = {});

    // Handlers (classic names).
    void AposRolar(TDataSet& DataSet);
    void SairColuna();
    void EntrarColuna();
    void TeclarGrade(QChar& Key);

    bool DeixouInalterado() const { return m_deixouInalterado; }

private:
    TColunaLookup* ColunaLookup(int indice) const;
    QList<TField*> Alvos(const TColunaLookup& c) const;
    QString SQL(const TColunaLookup& c, quint8 tipo) const;
    QVariantList Valores(const TColunaLookup& c) const;
    TConsultaBusca Listagem(const TColunaLookup& c) const;

    QPointer<TDBGrid> m_grid;
    bool m_deixouInalterado = false;
    TDataSet* m_dataSet = nullptr;
    std::vector<std::unique_ptr<TColunaLookup>> m_colunas;
    TDataSetNotifyEvent m_aposRolarTela;
};

} // namespace tavoren
