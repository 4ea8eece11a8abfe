#pragma once
// The party record (`par`) as every party register edits it: the cached-update query on `par` with its fields,
// the role dataset of the screen (`cli`, `forn`, `rca` ... keyed by the party code), and the rules of the party
// row: document check and duplicates, display mask, protection of a valid document, save rules and the code from
// `seq_par`. The screen owns the role dataset and hands it in with its role (PapelParceiro.h); see
// docs/documents.md.
//
//     TCadastroParceiro Parceiro{{QStringLiteral("rep"), QStringLiteral("repparcod"), u'A', &QueryRep}};
//     Parceiro.Novo();  ... fill QueryPar / QueryRep ...  Parceiro.Gravar();
//
// A register's toolbar calls the record's operations (AlterarRegistro, Gravar with its own steps, ExcluirRegistro),
// and the record takes the register's record-edit mark when it has one (UsarMarca).
//
// Everything runs on the user-interface thread.

#include "EventosPermissao.h"
#include "PapelParceiro.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QList>
#include <QPair>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTabWidget;

namespace tavoren {

// ---- rules of the party row that every holder of a party dataset shares (this register and the connection
// data module)

// A new party: its document focused and unmasked, code 0, situation "A".
void IniciarParceiroNovo(TDataSet& Par);
// The role row follows the party row into `Estado`: inserted with a new party, edited with it, cancelled with it
// (dsBrowse). Nothing without an open role dataset.
void PapelAcompanhaParceiro(TDataSet* Papel, TDataSetState Estado);
// A valid document of a saved party being edited cannot change; an invalid one can be corrected, and so can the
// document of a new party whose save did not reach the database.
bool DocumentoParceiroProtegido(const TDataSet& Par, const TField& Documento,
                                const std::function<bool(const QString&)>& DocumentoValido);

// A party row saved as new: in insert, or a new party whose save failed (still a pending insert, saved again
// from edit with the code it already took).
bool ParceiroNovo(const TDataSet& Par);

// What a holder of a party dataset adds to the party's save rules. Each may stay empty.
struct TRegrasParceiro {
    // The number typed in the municipality edit: checked against `mun` as well as parmuncod.
    std::function<QString()> TextoMunicipio;
    // The situation chosen on the screen: 0 "A", 1 "I", anything else leaves parsit alone.
    std::function<int()> SituacaoEscolhida;
    // The party has no trade name of its own: parfan takes pardes.
    bool SemNomeFantasia = false;
    // The client register requires parcontricms.
    bool ExigirContribuinteICMS = false;
    // The new code's two modulo-11 check digits: always, or (false) when the company's conf_usa_dv_kuo_par is "S".
    bool DigitosSempre = false;
    // The role's own rules inside the party's: RegrasDocumento runs once the document is reduced to its digits
    // (before the duplicate test of document and state registration), RegrasPapel after the party's required
    // fields and before a new party draws its code (a register posts its role row there). Both throw to refuse.
    std::function<void(TDataSet& Par, bool Inclusao)> RegrasDocumento;
    std::function<void(TDataSet& Par, bool Inclusao)> RegrasPapel;
};

// The save rules of the party row, the one before-post of every holder of a party dataset, in order: the
// document reduced to its digits (unless "*" or read-only), RegrasDocumento, the state registration when the
// company lets a document repeat, pardua := the server's date and time and, for a new party, pardcad := the
// same, the situation, the trade name, the ICMS contributor, the municipality, the required fields, RegrasPapel
// and, for a new party without one, its code from `seq_par`. A refusal throws TExcecaoDataSet naming the field.
// Returns ParceiroNovo.
bool AntesGravarParceiro(TDataSet& Par, const TRegrasParceiro& Regras);

// Wires the party handlers of a holder of a party dataset (its QueryPar... and DsParStateChange members, named
// as the screens' handlers are) to its QueryPar and DsPar.
template <class Dono>
void LigarEventosParceiro(Dono& dono)
{
    Dono* d = &dono;
    dono.QueryPar.OnNewRecord = [d](TDataSet& ds) { d->QueryParNewRecord(ds); };
    dono.QueryPar.AfterInsert = [d](TDataSet& ds) { d->QueryParAfterInsert(ds); };
    dono.QueryPar.AfterEdit = [d](TDataSet& ds) { d->QueryParAfterEdit(ds); };
    dono.QueryPar.AfterCancel = [d](TDataSet& ds) { d->QueryParAfterCancel(ds); };
    dono.QueryPar.AfterScroll = [d](TDataSet& ds) { d->QueryParAfterScroll(ds); };
    dono.QueryPar.BeforePost = [d](TDataSet& ds) { d->QueryParBeforePost(ds); };
    dono.QueryPar[u"parcnpjcpf"].OnValidate = [d](TField& f) { d->QueryParparcnpjcpfValidate(f); };
    dono.DsPar.OnStateChange = [d](TDataSource& s) { d->DsParStateChange(s); };
}

// One party row by its code (:0), every column: the statement of the party datasets (the register's and the
// connection data module's).
QString SQLParceiroPorCodigo();

class TCadastroParceiro : public QObject, public TRegrasParceiro {
    Q_OBJECT
public:
    // `papel`: the screen's role, its dataset keyed by the party code; its situation and trade-name rule become
    // this record's.
    explicit TCadastroParceiro(TPapelParceiro papel, QObject* parent = nullptr);

    TUpdateSQL USPar;
    TQuery QueryPar; // "select * from par where parcod = :0", cached updates, Name "QueryPar"
    TDataSource DsPar; // not auto-editing

    TPapelParceiro PapelParceiro;
    TDataSet* Papel = nullptr; // PapelParceiro.DataSet

    // Pages of the screen: a refused save turns to the page that holds the field (the field's Tag).
    QTabWidget* Paginas = nullptr;

    // ---- the screen's operations
    // Closes both datasets and opens them on `codigo` (0: empty).
    void Abrir(int codigo);
    // New party (and through its after-insert a new role row).
    void Novo();
    // Party into edit (and the role with it).
    void Alterar();
    // Cancels the party (and the role with it).
    void Cancelar();
    // The party fields this register requires, each with the label its required-field message names it by (''
    // keeps the field's own); every other party field is optional.
    void DefinirObrigatorios(const QList<QPair<QString, QString>>& Campos);

    // A side dataset saved with the party (cached updates): its rows whose `Chave` field is 0 or less take the
    // party's code when it is written.
    struct TDetalhe {
        TDataSet* DataSet;
        QString Chave;
    };
    // Posts the party (its save rules) and the role, whose key takes the party's code, then, in one transaction of
    // the transaction controller: the party, the role, the role's AposGravar and the details, each completed with
    // the party's code; all are marked applied once it commits. A refused rule is shown (page, focus, warning)
    // and leaves everything in edit as typed. A failure while writing rolls everything back, is shown as a
    // warning and puts the party back in edit with everything typed (a new party keeps its code and is still
    // new), so that saving again writes it once. True when saved.
    bool Gravar(const QList<TDetalhe>& Detalhes = {});

    // What a register adds to the save (each may stay empty).
    struct TGravacao {
        // Checks before anything is posted (the focused code edit's, say); a throw refuses as a rule does.
        std::function<void()> Antes;
        // After the commit, everything marked applied (other datasets' caches ...). A failure is shown as the
        // save's are.
        std::function<void(int Codigo)> Depois;
        QList<TDetalhe> Detalhes;
        // The wait window ("Processando Dados") from the posts to the end.
        bool Aguarde = false;
    };
    // The save of a register: nothing unless the party or the role row is being edited; then Antes, and Gravar
    // above - the record-edit mark released at the end of its transaction, kept when it rolls back - and Depois
    // after it. Then the role row is read again on the party's code (what
    // the save's functions wrote comes with it; its after-scroll loads the rest).
    bool Gravar(const TGravacao& Gravacao);

    // ---- the register's toolbar
    // The code of the role row shown (0 when none).
    int Codigo() const;
    // Loading a role row: the party follows it, unless the party is being typed - reopened on `codigo`; without
    // such a party its after-scroll still runs once, so that the screen clears what it shows of it.
    void AcompanharPapel(int codigo);
    // A register whose row two stations must not alter at once holds a record-edit mark of this kind
    // (EventosPermissao.h): AlterarRegistro takes it, refusing with `RecusaAlteracao` + the holder's name; the
    // save releases it in its transaction, cancelling the party releases it; ExcluirRegistro refuses with
    // `RecusaExclusao` + the holder's name while any user holds it. The screen releases it when it closes
    // (LiberarMarca); so does the record when it goes.
    void UsarMarca(const QString& Tipo, const QString& RecusaAlteracao, const QString& RecusaExclusao);
    void LiberarMarca();
    // The row whose mark this record holds (0 when none).
    int Marcado() const { return m_marca ? m_marca->Chave() : 0; }
    // "Alterar": a row shown and not in edit goes into edit with its party, once marked when the register takes
    // marks. True when it did.
    bool AlterarRegistro();
    // "Excluir": a row shown and not in edit; refused by the first guard that finds a row (every one that does,
    // with TodasGuardas; shown as messages of kind `Tipo`) and, with a mark, while any user holds it. Then the
    // question (ConfirmarExcluirRegistro, naming the party's pardes and `OQue`), and in one transaction `Antes`
    // and the role row's deletion; the record is emptied, the party stays. A failure is shown as a warning and
    // the row is shown again. True when deleted.
    struct TExclusao {
        QList<TGuardaExclusao> Guardas;
        QString OQue;
        int Tipo = tmInformacao;
        bool TodasGuardas = false;
        std::function<void(int Codigo)> Antes;
    };
    bool ExcluirRegistro(const TExclusao& Exclusao);

    // ---- handlers (installed by the constructor)
    void QueryParNewRecord(TDataSet& DataSet);
    void QueryParAfterInsert(TDataSet& DataSet);
    void QueryParAfterEdit(TDataSet& DataSet);
    void QueryParAfterCancel(TDataSet& DataSet);
    void QueryParAfterScroll(TDataSet& DataSet);
    void QueryParparcnpjcpfValidate(TField& Sender);
    void DsParStateChange(TDataSource& Sender);
    // AntesGravarParceiro with this record's rules.
    void QueryParBeforePost(TDataSet& DataSet);
    // A party is never deleted through a register: "Exclusão Rejeitada. Não é possível excluir um parceiro!".
    void QueryParBeforeDelete(TDataSet& DataSet);

private:
    bool gravar(const TGravacao& Gravacao, bool Recarregar);

    std::optional<TMarcaAlteracao> m_marca;
    QString m_recusaAlteracao, m_recusaExclusao;
};

} // namespace tavoren
