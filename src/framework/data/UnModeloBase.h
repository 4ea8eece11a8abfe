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
// Hooks are overridden where a register needs them (defaults in AoNovoRegistro, a refusal in AntesGravar). See
// docs/registers.md, "Registers over a model".

#include "DataSet.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tavoren {

struct TConfiguracaoModelo {
    QString Tabela;          // '' : the model's class name after "Modelo" (ModeloApp -> App)
    QStringList ChaveUnica;  // the WHERE columns of the generated update and delete
    QString Sequencia;       // where new keys come from ("seq_app")
    QString CampoChave;      // the key field ("appcod")
    QString CampoDescricao;  // the description field ("appdes")
    QString Substantivo;     // the noun with its article, in the deletion question ("a Aplicação")
    QString SQLListagem;     // the printable listing ('' : the register has none)
    QString SQLBusca;        // the search list, :0 receiving the typed pattern ('' : none)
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
    // The required-field check: one message per missing Required field, in field order ("É obrigatório o
    // preenchimento do campo \"<label>\""), the first one's control focused. True when no message was collected.
    virtual bool Validar();

    // The configured table, or the class name after "Modelo".
    QString GetNomeTabela() const;
    const TConfiguracaoModelo& Configuracao() const { return m_configuracao; }
    TDataSource* DataSource() const { return m_fonte; }
    TDataSet* DataSet() const { return m_dataSet; }

    // While inserting with the key field at 0: the key from the sequence.
    void GerarCodigo();
    // Validar; when it passes, GerarCodigo and Post, and true. False (the messages kept) when the check fails, and
    // without a data source.
    bool Gravar();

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
};

} // namespace tavoren
