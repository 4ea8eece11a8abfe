#pragma once
// The base of the data modules that each manage one table through one query (cash movements and desks, titles,
// installments, account entries ...). A descendant hands its query, its fields and its update statements; the
// module reads its table, key fields and sequence from them, opens with parameters or with a filter, checks the
// required fields, takes new keys from the table's sequence and saves its cached updates inside the transaction of
// TControleTransacao - joining the caller's when one runs. Any number of instances may live at once.
//
//     class TDMCxmv : public TDataModuleBase {
//     public:
//         explicit TDMCxmv(QObject* Dono = nullptr)
//             : TDataModuleBase({"select * from cxmv where cxmvcod = :0",
//                                {TFieldDef("cxmvcod"), TFieldDef("cxmvdes").Required(), TFieldDef("cxmvvl")},
//                                TUpdateSQL::Table("cxmv", {"cxmvcod"})},
//                               Dono) {}
//     };
//
// See docs/datamodules.md.

#include "DataSet.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavoren {

// Who watches a data module's dataset (none by default: every notification is skipped then). Each operation
// receives the module's dataset, the first its data source.
class IObservadorDataModule {
public:
    virtual ~IObservadorDataModule() = default;
    virtual void EstadoMudou(TDataSource&) {}  // the data source's state changed
    virtual void AposCancelar(TDataSet&) {}
    virtual void AposExcluir(TDataSet&) {}
    virtual void AposEditar(TDataSet&) {}
    virtual void AposGravar(TDataSet&) {}     // after each post, and again at the end of Gravar
    virtual void AposRolar(TDataSet&) {}
    virtual void AntesExcluir(TDataSet&) {}
    virtual void AntesGravar(TDataSet&) {}    // before the required-field check of a post
};

// What a descendant hands over: its query text, its fields and how its records are written - statements written
// out (":OLD_<key>" in the modify statement names the key fields) or generated (TUpdateSQL::Table).
struct TDefinicaoDataModule {
    QString SQL;
    std::vector<TFieldDef> Campos;
    TUpdateSQL Atualizacao;
};

class TDataModuleBase : public QObject {
    Q_OBJECT
public:
    // Configures the module from the definition (ConfigurarPelaSQL). Throws std::invalid_argument when the table or
    // a key field read from the statements is not a plain identifier, or when no field is declared.
    explicit TDataModuleBase(TDefinicaoDataModule Definicao, QObject* Dono = nullptr);
    ~TDataModuleBase() override;

    TUpdateSQL US;
    TQuery Q;     // cached updates, written through US
    TDataSource Ds; // does not start editing by itself

    const QStringList& CamposChave() const { return m_camposChave; }
    const QString& NomeTabela() const { return m_tabela; }
    const QString& NomeSequencia() const { return m_sequencia; }
    const QString& CampoChave() const { return m_campoChave; }
    const QString& CampoDescricao() const { return m_campoDescricao; }
    const QString& SQLListagem() const { return m_sqlListagem; }
    const QString& SQLBusca() const { return m_sqlBusca; }
    const QString& SQLBase() const { return m_sqlBase; }
    // The messages of the last Validar.
    const QStringList& Mensagens() const { return m_mensagens; }

    void DefinirObservador(IObservadorDataModule* Observador) { m_observador = Observador; }
    IObservadorDataModule* Observador() const { return m_observador; }

    // The base SQL again, opened with the parameters (a QVariantList fills them by position, one value the first).
    void Abrir(const QVariant& Parametros = QVariant());
    // The base SQL with its outer WHERE replaced by `Condicao` (SubstituirCondicaoWhere), opened with `Parametros`
    // bound to its markers in order; Abrir goes back to the base SQL.
    void AbrirComFiltro(const QString& Condicao, const QVariant& Parametros = QVariant());
    // One message per missing Required field of the active record; true when none.
    bool Validar();
    // Validar (false, nothing posted, when it fails); a pending edit posted; pending cached updates applied
    // (AplicarAtualizacoes); the observer's after-post; with `DispararAposRolagem`, Q's AfterScroll. Errors reach
    // the caller.
    bool Gravar(bool DispararAposRolagem = false);
    // Applies the cached updates and AposAplicarAtualizacoes inside a transaction of TControleTransacao owned by
    // the module - or inside the caller's, which then commits. After the module's own commit the changes are
    // forgotten (CommitUpdates); on failure the transaction is rolled back when the module owns it, the changes
    // stay and the error passes on.
    void AplicarAtualizacoes();
    // Opens the query when closed (no row), then Insert.
    void Novo();
    // Edit, unless already editing or inserting.
    void Alterar();

    // ---- handlers wired to Q and Ds (descendants override and call these)
    virtual void DsStateChange(TDataSource& Sender);
    virtual void QAfterCancel(TDataSet& DataSet);
    virtual void QAfterEdit(TDataSet& DataSet);
    virtual void QAfterDelete(TDataSet& DataSet);
    virtual void QAfterScroll(TDataSet& DataSet);
    virtual void QBeforeDelete(TDataSet& DataSet);
    // The observer; the required-field check of a post (TExcecaoDataSet on the first missing field, focused); a
    // new record with its key at 0 takes the next value of the sequence.
    virtual void QBeforePost(TDataSet& DataSet);
    virtual void QAfterPost(TDataSet& DataSet);
    // The description empty, the key 0 and every numeric field 0.
    virtual void QNewRecord(TDataSet& DataSet);

protected:
    // Inside the transaction, right after the cached updates were applied and before the commit: dependent rows
    // saved in the same transaction.
    virtual void AposAplicarAtualizacoes() {}
    // After the module's own transaction committed: the caches of the dependent modules its apply ran (they joined
    // that transaction, so their changes were left pending) confirmed.
    virtual void AposConfirmarAtualizacoes() {}
    // The sequence a new record's key 0 is drawn from ("seq_<table>" at first); '' draws none, the caller numbers
    // its records. A module whose sequence depends on the record (per company) sets it before the post.
    void DefinirSequencia(const QString& Sequencia) { m_sequencia = Sequencia; }

private:
    void ConfigurarPelaSQL();
    void AbrirComParametros(const QVariant& Parametros);

    QStringList m_camposChave;
    QString m_tabela, m_campoChave, m_campoDescricao, m_sqlListagem, m_sqlBusca, m_sequencia, m_sqlBase;
    QStringList m_mensagens;
    IObservadorDataModule* m_observador = nullptr;
};

} // namespace tavoren
