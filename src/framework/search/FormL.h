#pragma once
// The search windows: a read-only grid filled by one SELECT, narrowed as the user types, searched and sorted by
// the column the user moves to or clicks, and a row taken with Enter or a double click.
//   TFormL      "Pesquisar"   search list of the code lookups and search routines (the routine copies the row)
//   TFormL2     "Pesquisar"   listing of a screen's own records (the chosen row re-opens the screen's dataset)
//   TFormL4     "Pesquisar"   list over the query of TDMLoc, remembering the last text and column
//   TFormLAvanc "Localização" multiple choice: rows marked "X" in the check column
// The routines that open them are in EventosPesquisa.h.
//
// The typed text reaches the server only as the bound pattern :0, with '%', '_' and '\' escaped, so what the
// user types is found literally; blanks between words match anything.

#include "ConsultaBusca.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnBase.h"

#include <QColor>
#include <QLabel>
#include <QTimer>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tavoren {

// ---- what the search lists remember -------------------------------------------------------------------------

// The column the shared title click last sorted by: its name (upper case) and whether it holds text.
struct TColunaPesquisa {
    QString nome;
    bool texto = true;
};

// The search state that passes from one list to the next; the search windows keep it (TFormPesquisa::Memoria()).
struct TMemoriaPesquisa {
    // The last search column chosen on TFormL2, TFormL4, TFormLAvanc or by the shared title click of any search
    // grid (SelecionarColunaBusca, below); the next list starts on it.
    int ColunaBuscaLembrada = 0;
    TColunaPesquisa ColunaPesquisa;
    bool BuscaEmAndamento = false; // set by screens before a search or listing; cleared when one closes
    QString UltimaBuscaTexto;      // text and column of the last TFormL4, given back to the next one
    int UltimaBuscaColuna = 0;
    bool PesquisaAberta = false;   // a search list is open: no code validation and no second list start
    bool LookupConcluido = false;  // a routine just wrote (or cleared) the caller's controls
    QString UltimaBuscaSQL;        // the SELECT of the last MostrarPesquisaFiltroEdits
    // Set by screens before a list of periods or dates (TFormL, TFormL2): it opens in its statement's order, the
    // latest first, instead of on the remembered column; cleared when a list opens.
    bool OrdemDoComando = false;
};

enum class TTipoBusca { tbTexto, tbNumero };

// ---- the SQL of the column search ------------------------------------------------------------------------------

// How a column search changes the sort: kept (typed search), reset to ascending, or descending.
enum class TOrdemBusca { obManter, obAscendente, obDescendente };

// Rewrites a search SELECT (a filter "<term> LIKE :0" followed by an ORDER BY, maybe a " limit ") so that it
// filters on UPPER(cast(<column> as varchar(254))) and sorts by the column; a column declared bcSemAcento (below)
// is filtered and sorted in its comparable form, the pattern too ("f_texto_comparavel(:0)"). A column that is an
// alias in the select list ("cast(x as varchar(100)) as descricao") is searched by its expression. `coluna` must
// be a plain name (letters, digits, '_'); the statement's own text (literals included) keeps its case. Throws
// EDatabaseError when the statement has no LIKE or ORDER BY, or the name is not a plain name.
QString ReescreverSQLBusca(const QString& sql, const QString& coluna, TOrdemBusca ordem);

// The pattern of a typed search: the text escaped for LIKE, each blank a '%', a final '%', and a leading '%' when
// the column matches anywhere (`qualquerPosicao`).
QString MontarPadraoBusca(const QString& texto, bool qualquerPosicao);
// How the written statements search a column (TBuscaColuna flags; a statement in parts says it of its own
// columns). Declared once at start-up by the libraries that own such columns; names compare without regard to
// case. An undeclared column: bcQualquerParte.
void DefinirBuscaColuna(const QString& coluna, unsigned busca);
unsigned BuscaColuna(const QString& coluna);
// The caption of a column a list shows without a caption of its caller's (a key the screen keeps, a column of a
// listing): declared once at start-up by the library that owns the column; names compare without regard to case.
// '' when none was declared.
void DefinirTituloColuna(const QString& coluna, const QString& titulo);
QString TituloColuna(const QString& coluna);
// A table of them: each column with its caption.
void DefinirTitulosColunas(std::initializer_list<std::pair<const char*, const char*>> titulos);
// '\', '%' and '_' preceded by '\' (LIKE's escape character), so that the text matches itself.
QString EscaparLike(const QString& texto);
// The pattern of a filter "contains the text" (its '%', '_' and '\' found as themselves): '%' + escaped + '%'.
QString PadraoContendo(const QString& texto);

// Closes a search query, sets :0 to the pattern and opens it again (AbrirDataSet), its controls disabled
// meanwhile.
void ReabrirPesquisa(TQuery& q, const QString& padrao);

// The search kind of a field type (text - an unmapped type read as text too -, number), or nothing for dates,
// times, booleans.
bool TipoBuscaCampo(TFieldType tipo, TTipoBusca& tipoBusca);

// The keys a typed search takes: Backspace, Enter and Esc always; digits, ',' and '.'; on a text column letters and
// the signs " & - / \ _ % ' and the blank; on a number column letters only when `numeroAceitaLetras`.
bool AceitaTeclaBusca(QChar c, TTipoBusca tipo, bool numeroAceitaLetras = false);
// An accepted key applied to the typed text: Backspace removes the last character, a blank is dropped while the text
// is empty, any other character is appended upper-cased (',' as '.' on a number column). False when the text did
// not change (Enter, Esc, that first blank).
bool EditarTextoBusca(QString& texto, QChar c, TTipoBusca tipo);

// ---- the lists ---------------------------------------------------------------------------------------------------

class TFormPesquisa : public TFormBase {
    Q_OBJECT
public:
    ~TFormPesquisa() override;

    // What the search lists remember from one to the next.
    static TMemoriaPesquisa& Memoria();

    QWidget* Panel1;
    TDBGrid* DBGridB;
    QWidget* Panel2;
    QTimer* Timer1;
    TDataSource* DsLoc;

    // The query the list shows.
    virtual TQuery& Consulta() = 0;

    // Rows whose highlight field, as text, equals the value are written in the highlight colour.
    QString CampoDestaque;
    QString ValorDestaque;
    QColor CorDestaque;
    bool DestaqueAtivo = false;

    // Alignment of each column's text (missing: numbers right, the rest left).
    std::vector<Qt::Alignment> Alinhamentos;

    TTipoBusca TipoBusca = TTipoBusca::tbTexto;
    // The column the query filters and sorts on now.
    virtual int ColunaBusca() const { return Memoria().ColunaBuscaLembrada; }
    // Text typed so far (status panel 1).
    QString TextoBusca() const { return StatusBar1->TextoPainel(1); }

    // The typed search: switches to the column without changing the sort direction.
    void BuscarPorColuna(int coluna);

    // The list's statement: Consulta() takes it with the condition's values. One in parts is searched and sorted
    // by composing it again from its columns; a written one (or a query whose SQL was set directly) by rewriting
    // its text.
    void DefinirBusca(const TConsultaBusca& busca);
    const TConsultaBusca& Busca() const { return m_busca; }
    // A title click's sort of a statement in parts (OrdenarPesquisaColuna): the same column twice turns the order
    // around. False, and nothing done, for a written statement.
    bool OrdenarBusca(const QString& coluna, bool mesmaColuna);

    // Handlers wired to the grid (classic names).
    virtual void DBGridBColEnter();
    virtual void DBGridBKeyPress(QChar& Key);
    virtual void DBGridBDblClick() = 0;
    // The shared column selection (SelecionarColunaBusca, below); TFormL sorts by its own rule.
    virtual void DBGridBTitleClick(int coluna);
    virtual QColor DBGridBDrawColumnCell(int linha, int coluna);
    virtual void Timer1Timer();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

protected:
    explicit TFormPesquisa(const QString& titulo, int largura);
    // Records the search column (TFormL keeps its own, the others ColunaBuscaLembrada).
    virtual void GuardarColunaBusca(int coluna) { Memoria().ColunaBuscaLembrada = coluna; }
    // A number column also takes letters (TFormL only).
    virtual bool NumeroAceitaLetras() const { return false; }
    // Esc: leave without a choice.
    virtual void Desistir();
    // Enter on the list.
    virtual void Confirmar() { DBGridBDblClick(); }
    // Reopens the query with the pattern, the grid's controls disabled meanwhile (a list whose statement takes the
    // pattern in more than one place binds them itself).
    virtual void Reabrir(const QString& padrao);
    void Rescrever(int coluna, TOrdemBusca ordem);
    void MostrarColunaNoStatus(int coluna);
    void DesenharCelula(TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int coluna, TColumn& column,
                        bool selecionada);
    bool AceitaTecla(QChar c) const;

private:
    TConsultaBusca m_busca;
};

class TFormL : public TFormPesquisa {
    Q_OBJECT
public:
    TFormL();

    TQuery QueryLoc;
    TQuery& Consulta() override { return QueryLoc; }

    // Start on ColunaBuscaLembrada when shown (switched off before a list that must stay on its key column).
    bool IniciarNaColunaLembrada = true;
    int ColunaBusca() const override { return m_colunaBusca; }

    // Switches the query to filter and sort on an expression (a column of the select list) before it is opened.
    void BuscarPelaColunaChave(const QString& coluna);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void DBGridBDblClick() override;
    void DBGridBTitleClick(int coluna) override;

protected:
    void GuardarColunaBusca(int coluna) override { m_colunaBusca = coluna; }
    bool NumeroAceitaLetras() const override { return true; }

private:
    // The statement's initial text (TConsultaBusca::ComTextoInicial) as if typed on its search column; false when
    // there is none or it finds nothing (the list then opens as always).
    bool AbrirComTextoInicial();
    bool m_escolhida = false; // a row was taken
    int m_colunaBusca = 0;
};

class TFormL2 : public TFormPesquisa {
    Q_OBJECT
public:
    TFormL2();

    QLabel* Label2;
    QLabel* LabelVazia;
    TQuery QueryLoc;
    // The listing opened without rows: the caller's reason shown above its empty grid ('' hides it).
    void MostrarVazia(const QString& Motivo);
    TQuery& Consulta() override { return QueryLoc; }

    // The calling screen's data source: its dataset is reopened on the chosen row, each parameter taking the
    // value of the row's field of the same position.
    TDataSource* FonteChamador = nullptr;

    // Rows coloured by the value of a column: pairs of value and colour, up to seven, ending at the first
    // empty value. A row matching none is black.
    QString CampoCor;
    bool ColorirLinhas = false;
    bool LayoutFixo = false;
    QStringList ValoresCor;
    QList<QColor> CoresValor;
    QColor ObterCorLinha(int linha) const;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void DBGridBDblClick() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;
};

// The lookup data module: one query kept for the whole run, shown by TFormL4.
class TDMLoc {
public:
    TQuery QueryLoc;
    TDataSource DsLoc{&QueryLoc};
};
TDMLoc& DMLoc();

class TFormL4 : public TFormPesquisa {
    Q_OBJECT
public:
    TFormL4();

    TQuery& Consulta() override { return DMLoc().QueryLoc; }
    bool Escolhido = false;

    void FormClose(TCloseAction& Action) override;
    void DBGridBDblClick() override;
    QColor DBGridBDrawColumnCell(int linha, int coluna) override;

protected:
    void Desistir() override;
};

class TFormLAvanc : public TFormPesquisa {
    Q_OBJECT
public:
    TFormLAvanc();

    TUpdateSQL UsLoc; // marks stay in memory: the cached query is never applied
    TQuery QueryLoc;
    TQuery& Consulta() override { return QueryLoc; }
    bool Escolhido = false; // the twin of PesquisaEscolhida

    // Toggles the current row's mark.
    void AlternarMarca();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void DBGridBDblClick() override;
    void DBGridBKeyPress(QChar& Key) override;
    void DBGridBTitleClick(int coluna) override;

protected:
    void Confirmar() override;
};

// ---- search lists ---------------------------------------------------------------------------------------------

// A search form: its listing query (the search forms of the program implement this).
class IFormPesquisa {
public:
    virtual ~IFormPesquisa() = default;
    virtual TQuery* QueryLoc() = 0;
};

// OnTitleClick of a search grid (the search windows' own title click too): re-sorts the form's search query by
// the column (when it has a field name), shows it in the status bar (MostrarColunaBusca) and remembers it.
void SelecionarColunaBusca(TColumn& Column, QWidget* Form);
// "Busca por <TITLE>:" in panel 0 of the form's "StatusBar1"; panel 1 cleared and sized to the field's display
// width x 14 px (at least 20).
void MostrarColunaBusca(const TColumn& Column, QWidget* Form);
void MostrarColunaBusca(const TColumn& Column, TBarraStatus* Barra);
// Re-sorts the search query of the form by a column (ReordenarSQLPesquisa) and reopens it with :0 = '%'.
void OrdenarPesquisaColuna(const QString& Coluna, QWidget* Form);
// The rewrite of ReescreverSQLBusca (FormL.h) for a title click: descending when it is the remembered column and
// the ORDER BY holds no " DESC ", otherwise ascending (so a third click is ascending again). Throws as it does.
QString ReordenarSQLPesquisa(const QString& SQL, const QString& Coluna, bool MesmaColuna);
// Runs the grid's OnTitleClick for the remembered column, sorting it ascending; a remembered column below
// `PrimeiraColuna` or beyond the grid's columns gives `PrimeiraColuna`. With `Origem` holding a record whose first
// field is not empty, positions the grid's dataset on the record whose first field equals it.
void ReaplicarOrdemPesquisa(TDBGrid* Grade, TDataSource* Origem = nullptr, int PrimeiraColuna = 0);
// Where the query of the search list comes from when it is not the form's "QueryLoc" (the search data module
// and the price list screen install this).
void DefinirLocalizadorQueryPesquisa(std::function<TQuery*(QWidget* form)> localizador);

} // namespace tavoren
