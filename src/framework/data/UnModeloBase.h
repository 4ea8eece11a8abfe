#pragma once
// The model of a simple register: what differs between registers built on TFormBaseCadastro (UnBaseCadastro.h) -
// the table, its key and sequence, the description column, the noun of the deletion question, the listing and
// search statements, the required-field check and the hooks of new records, saving and deleting. The screen owns
// the data access; the model works on the screen's dataset.
//
// A register's model is one class; most are only their configuration:
//
//     class ModeloApp : public ModeloBase {
//     public:
//         explicit ModeloApp(TDataSource* Fonte)
//             : ModeloBase(Fonte, {.Tabela = "app", .ChaveUnica = {"appcod"}, .Sequencia = "seq_app",
//                                  .CampoChave = "appcod", .CampoDescricao = "appdes", .Substantivo = "a Aplicação",
//                                  .SQLListagem = "select appcod,appdes from app order by appdes",
//                                  .SQLBusca = "select appcod,appdes from app where appdes like :0 order by appdes"}) {}
//     };
//
// Hooks are overridden where a register needs them (defaults in AoNovoRegistro, a refusal in AntesGravar). A
// register whose description must be unique names the statement that finds another row with it. See
// docs/registers.md, "Registers over a model".

#include "DataSet.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavoren {

struct TConfiguracaoModelo {
    QString Tabela;          // '' : the model's class name after "Modelo" (ModeloApp -> App)
    QStringList ChaveUnica;  // the record's key: the WHERE columns of its query (:0, :1 ... in this order) and of
                             // the generated update and delete
    QString Sequencia;       // where new keys come from ("seq_app"); '' : the key is typed or the model gives it
    QString CampoChave;      // the key field ("appcod")
    QString CampoDescricao;  // the description field ("appdes")
    QString Substantivo;     // the noun with its article, in the deletion question ("a Aplicação")
    QString SQLListagem;     // the printable listing ('' : the register has none)
    QString SQLBusca;        // the search list, :0 receiving the typed pattern ('' : none)
    QString TituloListagem;  // the listing's title ('' : the screen's title band)
    bool BuscaLimitada = true; // the search list shows at most 200 rows
    QString CampoFoco;       // the field a new record focuses ('' : the description)
    bool ChaveTexto = false; // the key is text: the query compares it with its parameter read as text
    // Another row with the same description ('' : descriptions may repeat): :0 the key as read (0 on a new row), :1
    // the description. Its refusal; "%1" takes the description.
    QString SQLUnicidade;
    QString MensagemUnicidade;
    // The table's unique keys by name, each with the message a save shows when the server refuses a row by it
    // (another workstation saved the same value first, a row moved onto a taken one).
    std::vector<std::pair<QString, QString>> ChavesUnicas = {};
};

class ModeloBase {
public:
    // Works on `Fonte`'s dataset (neither is owned). Without a data source the model creates and owns a query of
    // its own (models of screens that are no register).
    ModeloBase(TDataSource* Fonte, TConfiguracaoModelo Configuracao);
    virtual ~ModeloBase();
    ModeloBase(const ModeloBase&) = delete;
    ModeloBase& operator=(const ModeloBase&) = delete;

    // ---- hooks, empty here
    // The screen's new record, after its key was set to 0: defaults.
    virtual void AoNovoRegistro(TDataSet& DataSet);
    // After the saved record was applied to the database.
    virtual void AposGravar(TDataSet& DataSet);
    // Before a record is deleted.
    virtual void AntesExcluir(TDataSet& DataSet);
    // First step of the screen's before-post: add messages (the screen shows the first and goes on) or refuse the
    // save with a message and Abort().
    virtual void AntesGravar(TDataSet& DataSet);
    // Inside the save's transaction, before the posted record is written: what must be read and decided under
    // the transaction's locks (a number within its parent, say). Changes to the record go through Completar.
    virtual void AntesAplicar(TDataSet& DataSet);
    // The required-field check: the first missing Required field (in field order) is refused with
    // TExcecaoDataSet naming it ("É obrigatório o preenchimento do campo \"<label>\""), its control focused; when
    // they are filled, the uniqueness of the description. True when no message was collected. A refused save
    // draws no key.
    virtual bool Validar();
    // The message of the unique key `e` says the server refused a saved row by ('' for any other error).
    virtual QString MensagemChaveUnica(const std::exception& e) const;
    // Another row has the current row's description (the configured uniqueness statement), and its refusal.
    bool DescricaoRepetida() const;
    QString RecusaUnicidade() const;

    // The configured table, or the class name after "Modelo".
    QString GetNomeTabela() const;
    const TConfiguracaoModelo& Configuracao() const { return m_configuracao; }
    TDataSource* DataSource() const { return m_fonte; }
    TDataSet* DataSet() const { return m_dataSet; }

    // While inserting with the key field at 0: the key from the sequence, past keys already used (none
    // configured: nothing).
    virtual void GerarCodigo();
    // Validar; when it passes, GerarCodigo and Post, and true. False (the messages kept) when the check fails, and
    // without a data source; a missing required field throws TExcecaoDataSet with the field (Validar).
    bool Gravar();

    // Writes the dataset's pending changes in a transaction of TControleTransacao (joining a running one), with
    // AntesAplicar first, then marks them applied - inside a caller's transaction the caller does, once it
    // commits. The screen's after-post.
    void Aplicar();
    // Writes into the posted record (AntesAplicar): the record is edited and posted again without the screen's
    // save steps; `Completando()` is true meanwhile.
    void Completar(const std::function<void(TDataSet&)>& Alteracao);
    bool Completando() const { return m_completando; }

    // The messages collected so far, handed to the caller; the model starts a new empty list.
    QStringList RetirarMensagens();
    const QStringList& Mensagens() const { return m_mensagens; }

protected:
    void AdicionarMensagem(const QString& Mensagem) { m_mensagens << Mensagem; }

private:
    TConfiguracaoModelo m_configuracao;
    TDataSource* m_fonte;
    std::unique_ptr<TQuery> m_queryPropria;
    TDataSet* m_dataSet;
    QStringList m_mensagens;
    bool m_completando = false;
};

} // namespace tavoren
