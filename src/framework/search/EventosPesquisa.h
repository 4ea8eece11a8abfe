#pragma once
// Search dialogs and code validation: the routines that run a SELECT into a search window (FormL.h), show it
// modally and copy the chosen row into the caller's edits or fields, and the validation of a code edit when it
// is left (a keyed SELECT fills the descriptions; an unknown code opens the list).
//
// Every list's statement (TConsultaBusca: written out, or in parts as a lookup of the catalogue gives it) has the
// parameter :0, its LIKE pattern; the routines open it with '%' and the window replaces it as the user types. The
// keyed SELECTs of the validations take the typed code as :0 and `valores` as :1, :2 ... Targets are edits
// (QLineEdit: the text is written) or data-aware edits (TDBEdit: its field is written; DefinirTextoControle,
// EventosFormulario.h); an empty list, or one whose first element is null, stands for no controls.

#include "ConsultaBusca.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavoren {

class TDatabase;

class TFormPesquisa;

using TControles = QList<QWidget*>;

// ---- the search state (TFormPesquisa::Memoria(), FormL.h) ----------------------------------------------------

// Sets TFormPesquisa::Memoria().LookupConcluido and the code-edit remember flag (EventosFormulario.h): the next code edit entered takes its
// code and descriptions as remembered.
void ConcluirLookup();

// ---- limits ------------------------------------------------------------------------------------------------------

// Drops a final ';' and, when asked, appends " limit <n>;" unless the text already holds " limit " (lower case,
// as written by the screens).
QString AjustarLimiteSQL(QString sql, bool limitar, int limite);

// ---- search routines ---------------------------------------------------------------------------------------------

// The search list (TFormL, 50 rows): true when a row was taken. `fonte`: where column titles and widths come
// from (may be null). `doPrimeiro`: targets take the first columns and extras the next; otherwise the extras take
// the last columns and the targets those just before. `moverProximo`: after a choice the focus moves on.
bool MostrarPesquisa(TDataSource* fonte, const TControles& alvos, const TControles& extras, const TConsultaBusca& sql,
                     bool moverProximo, bool doPrimeiro, bool limitar);
// The same without a data source; true when a target's text changed.
bool MostrarPesquisaControles(const TControles& alvos, const TControles& extras, const TConsultaBusca& sql,
                              bool moverProximo, bool doPrimeiro, bool limitar);
// The same with rows whose field equals a value drawn in a colour; true when a target's text changed.
bool MostrarPesquisaFiltro(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                           const TConsultaBusca& sql, bool moverProximo, bool doPrimeiro, const QString& campoDestaque,
                           const QString& valorDestaque, const QColor& corDestaque, bool limitar);
// As MostrarPesquisaFiltro over the query of TDMLoc (TFormL4): the result set is reused while the SELECT does not
// change, and the last typed text and column come back.
bool MostrarPesquisaFiltroEdits(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                                const QString& sql, bool moverProximo, bool doPrimeiro,
                                const QString& campoDestaque, const QString& valorDestaque,
                                const QColor& corDestaque, bool limitar);
// Multiple choice (TFormLAvanc): one marked row fills code and descriptions; several write "VÁRIOS" into the first
// target and the codes joined by ',' into the first extra.
bool MostrarPesquisaMultipla(TDataSource* fonte, const TControles& alvos, const TControles& extras,
                             const TConsultaBusca& sql, bool moverProximo, bool doPrimeiro, bool limitar);
// A grid cell: the selected field and the target fields take the chosen row; true when the cell changed.
bool MostrarPesquisaGrade(TDBGrid* grade, const QList<TField*>& alvos, const TConsultaBusca& sql, bool avancarColuna,
                          bool doPrimeiro);
// Listings of a screen's own records (TFormL2, 200 rows): the chosen row re-opens the data source's dataset.
// `MostrarPesquisaCampos` colours rows by the value of `campoCor`; its legend of the red rows ("*Linha em vermelho
// INATIVOS*") shows only when they are the inactive ones (`vermelhoInativos`), a plain listing shows none.
bool MostrarPesquisaDataSource(const TConsultaBusca& sql, TDataSource* fonte, TField* focar, bool limitar);
// The listing dialog of a screen's own records (the search form "Pesquisar", TFormL2): a final ';' dropped and,
// with `Limitar`, " limit 200;" appended unless " limit " is there; :0 = '%'; one left-aligned column per result
// field, titled and sized after the same-named field of `DataSource` (else from the name and type), the last one
// widened to fill the grid. The chosen row re-opens the data source's dataset. `Focar` (may be null) receives the
// focus afterwards. True when the dialog closed with OK.
bool MostrarListagem(const QString& SQL, TDataSource& DataSource, TField* Focar, bool Limitar);
bool MostrarPesquisaCampos(const TConsultaBusca& sql, TDataSource* fonte, const QString& campoCor,
                           const QStringList& valores, const QList<QColor>& cores, TField* focar, bool limitar,
                           bool layoutFixo, bool vermelhoInativos = true);

// ---- code validation ---------------------------------------------------------------------------------------------

// The keyed lookup of a typed code, the common first step of the validations and the code lookups: an empty code
// blanks the descriptions (false); a code whose keyed SELECT gives a non-empty result fills them, column i into
// description i (true); otherwise nothing is written and nothing is returned (the caller opens its list). A
// result sets TFormPesquisa::Memoria().LookupConcluido.
// `banco`: the connection the SELECT runs on (nullptr: the program's).
std::optional<bool> PreencherDescricoesCodigo(const QString& codigo, const TControles& descricoes,
                                              const QString& sqlChave, const QVariantList& valores = {},
                                              TDatabase* banco = nullptr);

// On leaving a code edit: an empty code blanks the descriptions (false); a known code fills them (true); an
// unknown one opens the search list (its result). Nothing while a list is open.
bool ValidarCodigoCampo(TDataSource* fonte, QWidget* codigo, const TControles& descricoes, const QString& sqlChave,
                        const TConsultaBusca& sqlPesquisa, QAbstractButton* botao, bool doPrimeiro, bool limitar,
                        const QVariantList& valores = {});
// The same for a code edit that may hold several codes ("VÁRIOS"): the text is reduced to its digits first; no
// digit left opens the multiple-choice list.
bool ValidarCodigoCampoMultiplo(TDataSource* fonte, QWidget* codigo, const TControles& descricoes,
                                const QString& sqlChave, const TConsultaBusca& sqlPesquisa, QAbstractButton* botao,
                                bool doPrimeiro, bool limitar, const QVariantList& valores = {});
// The selected cell of a grid; an unknown code opens MostrarPesquisaGrade, and choosing nothing aborts (EAbort).
bool ValidarCodigoGrade(TDBGrid* grade, const QList<TField*>& alvos, const QString& sqlChave,
                        const TConsultaBusca& sqlPesquisa, bool doPrimeiro, const QVariantList& valores = {});

// ---- helpers -----------------------------------------------------------------------------------------------------

// Title of a list column: the caption of the data source's field of that name (a label other than its bare name),
// else the column's declared caption (DefinirTituloColuna, FormL.h), else the name with its first letter upper-cased
// and '_' as blanks.
QString ObterTituloCampo(TDataSource* fonte, const QString& campo);
// The title of a search list's column `coluna` (the field `campo` of its result): the caption of the caller's field
// of that name, else the caption of the statement's column (its title, its name's declared caption - DefinirTituloColuna,
// FormL.h -, or the name it is selected as), else, in a
// statement in parts such as a lookup's, "Código" for the first column and "Descrição" for the second; else
// ObterTituloCampo.
QString TituloColunaPesquisa(const TConsultaBusca& busca, int coluna, TDataSource* fonte, const QString& campo);
// The grid columns of a list from its open query: titles by TituloColunaPesquisa, widths from the caller's data
// source, else from the field's size (`regraTamanho`) or type; the last column widened to fill the grid.
void MontarColunas(TFormPesquisa& form, TDataSource* fonte, bool regraTamanho, bool alinharEsquerda,
                   int primeira = 0, const QStringList& largurasFixas60 = {});
// Display width of the data source's field of that name; 0 when there is none.
int ObterLarguraCampo(TDataSource* fonte, const QString& campo);
// Default width (in characters) of a column type.
int ObterLarguraTipoCampo(TFieldType tipo);
// A value as the lists show it: integers "#0", floats "#,##0.00", dates "dd/MM/yyyy[ hh:mm:ss]", booleans
// "Verdadeiro"/"Falso", null ''.
QString ConverterVarianteTexto(const QVariant& valor);
// ConverterVarianteTexto of a value, or of every element of a list.
QVariant ConverterResultadoTexto(const QVariant& valor);
// The code edit's text, or, when it reads "VÁRIOS", the list edit's text (prefixed with ',' when asked).
QString ObterTextoFiltroVarios(QLineEdit* codigo, QLineEdit* lista, bool virgula);

// True when a keyed lookup's result, as text, is a typed empty value (the code does not exist).
bool ResultadoVazio(const QVariant& textos);
// Moves the focus from a control to the next one of its window.
void FocarProximoControle(QWidget* controle);

} // namespace tavoren
