#pragma once
// The typed search of a screen's own grid over the screen's query (the search windows of FormL.h keep theirs):
// - a click on a column title makes that column the search column: "Busca por <TITLE>:" in the status bar's first
//   panel, the second cleared and sized to the field (MostrarColunaBusca), the statement rewritten to filter and sort
//   on the column (ReescreverSQLBusca: a computed column by its expression, the statement's own text and literals
//   untouched) and the list read again with '%';
// - typing in another column than the one searched does the same for it first (and, with EntrarSelecionaColuna,
//   entering a column);
// - the keys the search windows take (AceitaTeclaBusca) edit the text kept in the second panel, and after each of
//   them but Enter and Esc the query is opened again with :0 = the pattern (MontarPadraoBusca, or the text between
//   two '%'); Enter does nothing, Esc closes the query and the screen.
// The statement holds "<term> like :0" followed by an ORDER BY; its other values are the screen's own, under other
// markers (named ones keep their values across the rewrites). The typed text only ever reaches the server escaped,
// as the bound pattern.

#include "FormL.h"

#include <QObject>
#include <functional>
#include <QPointer>

namespace tavoren {

struct TOpcoesBuscaGrade {
    // On: blanks match anything, the pattern ends in '%' and a text column is matched anywhere unless it is declared
    // bcInicio (MontarPadraoBusca). Off: '%' + the text as typed, blanks kept, + '%', for every column.
    bool EspacosCuringa = true;
    // Entering a column (not only typing in it) makes it the search column.
    bool EntrarSelecionaColuna = false;
    // The statement's own direction (a " desc") kept when it is sorted by the searched column; off: ascending.
    bool ManterOrdem = false;
};

class TBuscaIncrementalGrade : public QObject {
    Q_OBJECT
public:
    // Takes the grid's title click, column entry and key press.
    TBuscaIncrementalGrade(TDBGrid* Grade, TQuery& Consulta, TBarraStatus* Barra, TOpcoesBuscaGrade Opcoes = {});

    // The screen built its statement anew: no column is searched yet and the typed text is cleared.
    void Reiniciar();
    // The list read with a statement built anew: its named markers :p1, :p2 ... take `Valores`, :0 the pattern
    // '%', and the typed search starts over.
    void Abrir(const QString& SQL, const QVariantList& Valores);
    // The column searched from now on, the list read again with '%' (a title click).
    void SelecionarColuna(int Coluna);
    // The grid's key press (the key is always swallowed: the grid itself types nothing).
    void Teclar(QChar& Key);

    int ColunaBusca() const { return m_coluna; }
    QString Texto() const;

    // A search dialog's grid: read only, typed into by the search made here (a child of the grid), Enter and a
    // double click choosing the row through `Escolher`.
    static TBuscaIncrementalGrade* LigarEscolha(TDBGrid* Grade, TQuery& Consulta, TBarraStatus* Barra,
                                                TOpcoesBuscaGrade Opcoes, std::function<void()> Escolher);

private:
    // Makes `Coluna` the search column: the status bar, the kind, the rewritten statement; false for a column
    // without a field or of a kind that is not searched (dates).
    bool Buscar(int Coluna);
    void Reabrir(const QString& Padrao);

    QPointer<TDBGrid> m_grade;
    TQuery& m_consulta;
    QPointer<TBarraStatus> m_barra;
    TOpcoesBuscaGrade m_opcoes;
    int m_coluna = -1;
    TTipoBusca m_tipo = TTipoBusca::tbTexto;
    bool m_inicio = false; // the column is matched from its start
};

} // namespace tavoren
