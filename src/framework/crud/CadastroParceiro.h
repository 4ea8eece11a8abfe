#pragma once
// The party record (`par`) as every party register edits it: the cached-update query on `par` with its fields,
// the role dataset of the screen (`cli`, `forn`, `rca` ... keyed by the party code), and the rules of the party
// row: document check and duplicates, display mask, protection of a valid document, save rules and the code from
// `seq_par`. The screen owns the role dataset and hands it in; see docs/documents.md.
//
//     TCadastroParceiro Parceiro{"FormRep", &QueryRep};   // QueryRep.Name == "QueryRep"
//     Parceiro.Novo();  ... fill QueryPar / QueryRep ...  Parceiro.Gravar();
//
// Everything runs on the user-interface thread.

#include "DataSet.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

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

class TCadastroParceiro : public QObject {
    Q_OBJECT
public:
    // `nomeTela`: the screen's name as the document check knows it ("FormCli", "FormFun", "FormEmp" ...);
    // `papel`: the screen's role dataset, named "Query" + role table, whose first field is the party code.
    TCadastroParceiro(QString nomeTela, TDataSet* papel, QObject* parent = nullptr);

    TUpdateSQL USPar;
    TQuery QueryPar; // "select * from par where parcod = :0", cached updates, Name "QueryPar"
    TDataSource DsPar; // not auto-editing

    QString NomeTela;
    TDataSet* Papel = nullptr;

    // ---- what the screen adds to the rules (each may stay empty)
    // The number typed in the municipality edit: checked against `mun` as well as parmuncod.
    std::function<QString()> TextoMunicipio;
    // The situation chosen on the screen: 0 "Ativo", 1 "Inativo", anything else leaves parsit alone.
    std::function<int()> SituacaoEscolhida;
    // The client register requires parcontricms.
    bool ExigirContribuinteICMS = false;
    // Pages of the screen: a refused save turns to the page that holds the field (the field's Tag).
    QTabWidget* Paginas = nullptr;
    // The role's own rules inside the party's: RegrasDocumento runs once the document is reduced to its digits
    // (before the duplicate test of document and state registration), RegrasPapel after the party's required
    // fields and before a new party draws its code (a register posts its role row there). Both throw to refuse.
    std::function<void(TDataSet& Par, bool Inclusao)> RegrasDocumento;
    std::function<void(TDataSet& Par, bool Inclusao)> RegrasPapel;

    // ---- the screen's operations
    // Closes both datasets and opens them on `codigo` (0: empty).
    void Abrir(int codigo);
    // New party (and through its after-insert a new role row).
    void Novo();
    // Party into edit (and the role with it).
    void Alterar();
    // Cancels the party (and the role with it).
    void Cancelar();
    // Posts the party (its save rules) and the role (which takes the party code), then applies the cached
    // updates of the party, the role and `outros` in one transaction of the transaction controller and marks
    // them applied once it commits. A refused rule is shown (page, focus, warning) and leaves everything in edit
    // as typed; a failure while applying rolls everything back and is shown as a warning. True when saved.
    bool Gravar(const QList<TDataSet*>& outros = {});

    // ---- handlers (installed by the constructor)
    void QueryParNewRecord(TDataSet& DataSet);
    void QueryParAfterInsert(TDataSet& DataSet);
    void QueryParAfterEdit(TDataSet& DataSet);
    void QueryParAfterCancel(TDataSet& DataSet);
    void QueryParAfterScroll(TDataSet& DataSet);
    void QueryParparcnpjcpfValidate(TField& Sender);
    void DsParStateChange(TDataSource& Sender);
    // The save rules, in order; a refusal throws TExcecaoDataSet naming the field.
    void QueryParBeforePost(TDataSet& DataSet);
};

} // namespace tavoren
