#pragma once
// A grid with a check column: "X" marks a row (space on the first column, double click, or a click on the check
// column's title for all rows), totals over the marked rows handed to the screen, search by a clicked column title,
// and one value written into a whole column. Created by the screen over its grid; it takes the grid's double click,
// title click and key press only when the grid has no handler for them. The totals are TTotalColuna totals filtered
// by the mark: they follow the marks and every change of the marked rows' values, whoever makes it.

#include "framework/data/UnGerenciadorTotais.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace tavoren {

class TColumn;
class TDBGrid;
class TTotalColuna;

// F9 of the lists that act on marked rows: asks "Atribuir para <column> o Valor: " (box "Mesmo valor") and writes the
// answer, as text, into the selected column's field of every row whose `CampoMarca` holds "X", posting each; then
// the list is on its first row. `Aviso` shows "Atribuindo para <column> o Valor: <value>" meanwhile and gets '' at the
// end. Nothing on a read-only column, an empty list or a cancelled answer.
void AtribuirValorMarcados(TDBGrid& Grade, const QString& CampoMarca,
                           const std::function<void(const QString&)>& Aviso = {});

class TGridCustomizado : public QObject {
    Q_OBJECT
public:
    explicit TGridCustomizado(TDBGrid* Grid);

    void DefinirColunaMarcacao(TColumn* Coluna);
    // A total of the marked rows of the grid's dataset, declared by the field's name before the dataset opens: kind
    // 0 sums the field, kind 1 counts the rows. A field that already has a total keeps it (and its kind).
    void AdicionarTotal(const QString& Campo, quint8 Tipo);
    // Marks or unmarks the current row (when the check field may change and the dataset is not empty).
    void AlternarMarcacao();
    // Asks a value and writes it into the selected column's field of every row (screens call it on F9).
    void AtribuirValorColuna();
    // Asks the start of a value and goes to the first row whose field starts with it (case ignored; a number or
    // a date by the start of its text). The question names the field by `Rotulo`, or by its display label.
    void BuscarRegistroColuna(TField* Campo, const QString& Rotulo = {});

    bool MarcacaoAtiva() const { return m_marcacao; }
    TField* CampoMarcacao() const;
    const QString& NomeCampoMarcacao() const { return m_campoMarcacao; }
    // The totals as they stand.
    TCatalogoCampo Catalogo() const { return TCatalogoCampo(m_campos); }

    // Called with the totals each time one of them changes.
    TTotalizarEvento AoTotalizar;
    // The search by a column title: the input box's caption and the information shown when no row starts with
    // the answer.
    QString TituloBusca = QStringLiteral("Busca");
    QString MensagemNaoEncontrado = QStringLiteral("Registro não encontrado.");
    // The question names the column by its title instead of its field's display label.
    bool PerguntarPeloTitulo = false;

    // Handlers installed on the grid.
    void TeclarGrade(QChar& Key);
    void DuploClique();
    void ClicarTitulo(TColumn& Coluna);

private:
    void Totalizar();
    bool CampoMarcacaoEditavel() const;
    void MarcarTodos(TColumn& Coluna);

    QPointer<TDBGrid> m_grid;
    bool m_marcacao = false;
    QString m_campoMarcacao;
    std::vector<TCampoTotal> m_campos; // what each total last showed, in the order added
    std::vector<TTotalColuna*> m_colunas;
};

} // namespace tavoren
