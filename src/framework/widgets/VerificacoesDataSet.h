#pragma once
// Dataset checks and small save helpers that screens and data modules share: the required-field check, the opened
// query factory, the master key copied into detail rows, the older helpers that apply cached updates in a
// transaction of their own, the deletion questions and the way a field's validation error is shown.

#include "framework/data/CamposObrigatorios.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QTabWidget;
class QWidget;

namespace tavoren {

class TDataSet;
class TDataSource;
class TField;
class TQuery;

// The first Required field (in field order) that is missing is focused and TExcecaoDataSet is thrown with
// "É obrigatório o preenchimento do campo \"<label>\"". Text fields (string, fixed char, memo, blob) are missing
// when their text is empty, the others when NULL (a 0 is a value). Every field is checked, however many.
// The dataset's own check is the data layer's (CamposObrigatorios.h).
void ValidarCamposObrigatorios(TDataSource& DataSource);

// A new query on TControleTransacao::ObterDatabase() with `SQL`, opened through AbrirDataSet (wait cursor; a
// failure throws "Erro na abertura da tabela" with the message and the SQL). `Parametros` as the query routines.
std::unique_ptr<TQuery> CriarQueryAberta(const QString& SQL, const QVariant& Parametros = QVariant());

// When `DataSet` has pending cached updates: with its controls disabled and its filter off (both restored), every
// record whose `ChaveDetalhe` is 0 or less (NULL included) takes `ChaveMestre`'s value, then the cached updates are applied (joining a running
// transaction). The records stay pending until the caller's CommitUpdates. Nothing when nothing is pending.
void AplicarDetalheChaveMestre(TDataSet& DataSet, const TField& ChaveMestre, TField& ChaveDetalhe);

// Applies the dataset's cached updates in a transaction started directly on dbkuo() and commits, then commits
// the cached updates. On failure: rollback, the records stay pending, the error passes on. For older screens
// outside any controller transaction: inside a running transaction it throws EDatabaseError before touching it.
void AplicarAtualizacoesTransacao(TDataSource& DataSource);
void AplicarAtualizacoesTransacao(TDataSet& DataSet);
// The same, only when updates are pending; then, with `Disparar`, the dataset's AfterScroll handler runs. Meant for
// AfterPost: a refused apply takes the record up again (RetomarEdicao) before the refusal passes on.
void AplicarAtualizacoesPendentes(TDataSource& DataSource, bool Disparar);
void AplicarAtualizacoesPendentes(TDataSet& DataSet, bool Disparar);

// Unless the dataset is empty, asks "Tem certeza que deseja excluir?" (kind 1); on Yes runs `SQLExclusao`
// (values bound from `Parametros`) in a transaction on dbkuo(), commits, commits the cached updates and reopens
// the dataset. A failure is rolled back and shows nothing. True when the statement was committed.
bool ExcluirRegistroSQL(TDataSource& DataSource, const QString& SQLExclusao, const QVariant& Parametros = QVariant());

// Asks "tem certeza que deseja excluir <OQue>\r\n\"<NomeRegistro>\"?" (kind 1) and deletes the current record on
// Yes; an error of the deletion passes on. True when deleted.
bool ConfirmarExcluirRegistro(TDataSource& DataSource, const QString& NomeRegistro, const QString& OQue);
bool ConfirmarExcluirRegistro(TDataSet& DataSet, const QString& NomeRegistro, const QString& OQue);
// The same question and deletion; an error of the deletion is shown as a warning with its message and gives false.
bool ExcluirComConfirmacao(TDataSource& DataSource, const QString& NomeRegistro, const QString& OQue);

// A deletion guard: when `SQL` (with `Parametros`) finds a row, the deletion is refused with `Mensagem`
// ("Exclusão Rejeitada. ... está sendo utilizado em ...!").
struct TGuardaExclusao {
    QString SQL;
    QString Mensagem;
    QVariant Parametros;
};
// Runs the guards in their order: the first that finds a row shows its message (message box of kind `Tipo`) and
// the deletion is refused (true). With `Todas`, every guard runs and each one that finds a row shows its message.
bool ExclusaoRecusada(const QList<TGuardaExclusao>& Guardas, int Tipo, bool Todas = false);

// The lookup builder's SQL callback: kind 1 gives the SELECT by code (":0" the typed code), kind 2 the listing.
using TSQLConsultaCodigo = std::function<QString(int Tipo)>;
// Before a save: when the active control is a data-aware edit (TDBEdit) with a non-empty text and the callback's
// SELECT by code (kind 1, non-empty) finds no row for that text, throws std::runtime_error
// "Código \"<field's display name>\" inexistente!". Otherwise true.
bool ValidarCodigoExistente(QWidget* ControleAtivo, const TSQLConsultaCodigo& SQLConsulta);

// Fills `Controles` from the first row of `SQL`: column i goes to control i as text ('' for an empty value); a
// one-column result fills the first control. When the parameter (or any element of a QVariantList of them) is
// empty - unset, NULL, numeric 0, '', 01/01/1500 00:00 or 30/12/1899 00:00 - every control is cleared and no query
// runs. Controls: edits, labels, combo boxes, text edits, or anything with a "text" property.
void PreencherControlesConsulta(const QString& SQL, const QVariant& Parametros, const QList<QWidget*>& Controles);

// Shows a field's validation error: when `Paginas` is given and the field's Tag is one of its page indexes, that
// page is selected; the field is focused; the message is shown as a warning (kind 4).
void MostrarExcecaoDataSet(const TExcecaoDataSet& E, QTabWidget* Paginas = nullptr);
// Clears `Campo` (when its dataset is being edited), focuses the exception's field and shows the message as a
// warning.
void MostrarExcecaoLimparCampo(const TExcecaoDataSet& E, TField& Campo);

} // namespace tavoren
