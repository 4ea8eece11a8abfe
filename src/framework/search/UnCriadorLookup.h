#pragma once
// The code lookup: ties a code edit, its description edits and a search button together. Leaving the edit looks
// the typed code up (the by-code SELECT) and fills the descriptions, or opens the search list when the code is
// unknown; the button or the space bar opens the list; the edit is coloured while focused. The screen supplies
// the two SELECTs through a callback (kind 1: by code, :0 = the typed code; kind 2: listing, :0 = a LIKE
// pattern), or through a TCriadorSQL built from a table, key and description columns.
//
//     auto* lk = new TCriadorLookup(EditBanco, {EditBancoDes}, BtnBanco, sqlBanco.Callback());
//     lk->FiltroNumerico = false;
//
// The lookup is a child of the code edit and lives as long as it. It takes the edit's OnEnter, OnExit and
// OnKeyPress only when the edit has none (EventosControle.h), and the button's click only when nothing is
// connected to it: a button that has its own click handler is clicked instead, also when the edit is left with a
// code (the button's property "RemetenteLookup" then names the code edit).

#include "EventosPesquisa.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>

namespace tavoren {

class TLookup;

// Kind 1: the by-code SELECT; kind 2: the listing SELECT. Any other kind, or an unknown Sender: SQL untouched.
using TObterSQLEvento = std::function<void(QWidget* Sender, quint8 Kind, QString& SQL)>;

// The code-edit conventions (SairCampoCodigo, GuardarTextosCampos, LimparDescricaoCodigoAlterado,
// AcionarPesquisaEspaco) are in EventosFormulario.h.

// ---- highlight rule and SQL builder ------------------------------------------------------------------------------

// Rows of the search list whose field, as text, equals the value are written in the colour.
struct TLookupDestaque {
    QString Campo;
    QString Valor;
    QColor Cor;
};

// Builds the two SELECTs of a lookup from a table, a key column (it may carry an alias: "cestnum as CEST") and
// the description columns, or from a whole SELECT whose first column is the key.
class TCriadorSQL {
public:
    TCriadorSQL(const QString& tabela, const QString& colunaChave, const QString& colunasDescricao);
    static TCriadorSQL CreateSelect(const QString& select);

    QString SQLCodigo() const { return m_sqlCodigo; }
    QString SQLListagem() const { return m_sqlListagem; }
    // The callback: kind 1 the by-code SELECT, kind 2 the listing SELECT, any other kind leaves SQL unchanged.
    void ObterSQL(QWidget* Sender, quint8 Kind, QString& SQL) const;
    TObterSQLEvento Callback() const;

private:
    TCriadorSQL() = default;
    QString m_tabela, m_chave, m_descricoes, m_sqlCodigo, m_sqlListagem;
};

// The SQL with a condition put first in its last WHERE (the old conditions follow after " and "), or a WHERE
// appended.
QString IncluirCondicaoWhere(const QString& sql, const QString& condicao);

// ---- the lookup --------------------------------------------------------------------------------------------------


class TCriadorLookup : public QObject {
    Q_OBJECT
public:
    // `codigo` is a QLineEdit or a TDBEdit (its data source's dataset is used); `botao` is required.
    TCriadorLookup(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                   TObterSQLEvento callback);
    // The same over an entry of the lookup catalogue (CatalogoLookups.h): its keyed SELECT, and its list searched
    // and sorted by its columns.
    TCriadorLookup(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                   const TLookup& lookup);
    TCriadorLookup* ObterInstancia() { return this; }

    // Switches set right after creation.
    bool FiltroNumerico = true;   // the edit takes digits, ',', Backspace and Enter only
    bool EscolhaMultipla = false; // the button opens the multiple-choice list
    bool ValidarPeloCodigo = true; // false: a typed code is looked up in the listing alone
    bool ValidarAoSair = true;     // false: a typed code is taken as typed; only the button's list checks a choice
    // A catalogue entry's condition takes the screen's values from here when set, read at each use (for an edit
    // bound to no record, such as a dialog's).
    std::function<QVariantList()> ValoresTela;
    // For an edit bound to no field: the source whose record the catalogue entry's condition and its missing-value
    // refusal read, as they read a bound edit's own.
    QPointer<TDataSource> Registro;
    // What the clerk reads when the list has no row at all: what its rows need and where they are registered,
    // instead of a bare "Listagem vazia!".
    std::function<QString()> ListaVazia;
    // Asked before the button's list (or a space's) opens: false leaves it closed, the screen having said why.
    std::function<bool()> AntesDaLista;
    // The connection the lookup's statements run on (nullptr: the program's); a lookup over text a user typed runs
    // on the reporting role's.
    TDatabase* Banco = nullptr;

    void DefinirCamposAdicionais(const QList<QLineEdit*>& edits);
    void DefinirDestaque(const QString& campo, const QString& valor, const QColor& cor);

    // The search action: Sender is the button or the code edit. True when the edits were filled from a row.
    bool Pesquisar(QObject* Sender);
    // The edit's text without leading zeros differs from the code seen when it was entered.
    bool VerificarCodigoAlterado() const;
    // The chosen codes ready for an SQL IN list: '12','15','20' (quotes inside a code doubled); '' when none.
    QString ObterCodigosSQL() const;
    QString ObterTextoCodigo() const;
    QString UltimoCodigo() const { return m_ultimoCodigo; }

    // Handlers installed on the controls (classic names).
    void EntrarCodigo();
    void AlterarCodigo();
    void SairCodigo();
    void TeclarCodigo(QChar& Key);
    void ClicarBotao(QObject* Sender);

    // The statements the lookup runs now (kind 1 by code, :0 the code and :1... Valores(); kind 2 the listing), as
    // the screen's edits make them: what a check of the schema executes.
    QString SQL(quint8 tipo) const;
    TConsultaBusca Listagem() const;
    QVariantList Valores() const;
    QLineEdit* Codigo() const { return m_codigo; }

private:
    TDataSet* DataSet() const;
    // The record the entry's values come from: the edit's own, or Registro's.
    TDataSet* RegistroValores() const;
    void LimparGrupo();
    bool Validar();
    bool ValidarCodigo(const QString& sqlCodigo, const TConsultaBusca& listagem);
    bool ValidarPelaListagem(TConsultaBusca listagem);
    // A lookup that needs a value its record lacks: the message, the code cleared, the field focused. True then.
    bool RecusarSemRegistro();
    bool MostrarPesquisaDestaque(const TConsultaBusca& listagem, bool moverProximo);
    TControles Descricoes() const;
    QList<QWidget*> Widgets(const QList<QPointer<QLineEdit>>& edits) const;

    QPointer<QLineEdit> m_codigo;
    QList<QPointer<QLineEdit>> m_descricoes;
    QList<QPointer<QLineEdit>> m_adicionais;
    QPointer<QAbstractButton> m_botao;
    TObterSQLEvento m_callback;
    const TLookup* m_lookup = nullptr;
    std::unique_ptr<TLookupDestaque> m_destaque;
    QString m_ultimoCodigo;
    bool m_botaoProprio = false; // the button had its own click handler
};

} // namespace tavoren
