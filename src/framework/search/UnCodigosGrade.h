#pragma once
// Code columns of a grid bound to entries of the lookup catalogue, each with the fields of the row its descriptions
// go to, for grids whose rows are corrected in place. Leaving a code column checks its code only when the row is
// being edited and the cell's text changed since the column was entered: a known code fills the descriptions, an
// unknown one opens the entry's list, and choosing nothing lets the grid move on with the cell as typed. Space on a
// code column opens its list, elsewhere it is the screen's (AoEspaco); Enter moves through the editable columns.
// The grid's OnColEnter, OnColExit and key press are taken only when empty: a screen with handlers of its own calls
// EntrarColuna / CelulaAlterada / ValidarCodigo from them. Unlike TCriadorLookupGrid, nothing keeps the grid on a
// cell.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace tavoren {

class TDBGrid;
class TField;
class TLookup;

class TCodigosGrade : public QObject {
    Q_OBJECT
public:
    explicit TCodigosGrade(TDBGrid* Grade);

    // The column of field `Campo` takes its codes from `Lookup`; its descriptions go to the row's fields named, in
    // the order of the entry's descriptions. `ValoresTela`, when given, hands the entry's condition the screen's
    // values at each use (a CFOP's origin, say); otherwise the entry's own.
    void AdicionarColuna(const QString& Campo, const TLookup& Lookup, const QStringList& Descricoes,
                         std::function<QVariantList()> ValoresTela = {});
    // The entry bound to a field of the grid's dataset, or nullptr.
    const TLookup* LookupDoCampo(const QString& Campo) const;

    // Space on a column without a lookup (empty: the key goes on to the grid).
    std::function<void()> AoEspaco;
    // The selected cell's text when its column was entered (a screen's own exit handler may set it).
    QString TextoCelula;

    // Entering a column: its text remembered.
    void EntrarColuna();
    // The selected cell of a row being edited whose text is not the one remembered.
    bool CelulaAlterada() const;
    // Leaving a column: a changed code checked.
    void SairColuna();
    // A code column's code checked and its descriptions filled; an unknown code opens the list, choosing nothing
    // throws EAbort. Any other field: nothing.
    void ValidarCodigo(TField& Campo);
    void TeclarGrade(QChar& Key);

private:
    struct TColuna {
        QString Campo;
        const TLookup* Lookup;
        QStringList Descricoes;
        std::function<QVariantList()> ValoresTela;
        QVariantList Valores() const;
    };
    const TColuna* Coluna(const QString& campo) const;
    QList<TField*> Descricoes(const TColuna& c) const;

    QPointer<TDBGrid> m_grade;
    std::vector<TColuna> m_colunas;
};

} // namespace tavoren
