#pragma once
// The base of the simple registers (a code, a description and a few columns of one table): the screen owns the
// data access - QueryCadastro with cached updates, USCadastro, DsCadastro - and the toolbar; the register's model
// (ModeloBase, UnModeloBase.h) says what differs. A register is a model class, a declaration of its components and
// a screen class that hands both over:
//
//     class TFormApp : public TFormBaseCadastro {
//     public:
//         explicit TFormApp(QWidget* parent = nullptr)
//             : TFormBaseCadastro(DeclaracaoFormApp(), "APLICAÇÃO DO PRODUTO", parent)
//         {
//             CriarModelo<ModeloApp>();
//             ProtegerExclusao("select estappcod from est where estappcod= :0 limit 1",
//                              "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!");
//         }
//     };
//
// The declaration's components are built on GroupBoxCadastro and its fields (lines without a source) are the
// query's. The model gives the query ("select * from <table> where <key> = :0"), the key's sequence, the search
// and listing statements and its hooks. Each post and each delete is applied at once in a transaction of its own.
// See docs/registers.md, "Registers over a model".

#include "framework/data/DataSet.h"
#include "framework/data/UnModeloBase.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/TextosLongos.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class TFormBaseCadastro : public TFormBase {
    Q_OBJECT
public:
    // FormCreate: the components, the declared fields and the user's rights on the current menu entry.
    TFormBaseCadastro(const TDeclaracaoTela& Declaracao, const QString& Titulo, QWidget* parent = nullptr);
    ~TFormBaseCadastro() override;

    // ---- components
    QWidget* ToolBar1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbAtualizar = nullptr, *tbListagem = nullptr, *tbCopiar = nullptr,
                *tbAjuda = nullptr, *tbSair = nullptr;
    QLabel* PanelTitulo = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* PanelCodigo = nullptr;
    QGroupBox* GroupBoxCadastro = nullptr;
    // The declaration's outer tab control (nullptr: none): a refused field's page comes forward on it.
    QTabWidget* Paginas = nullptr;
    TUpdateSQL USCadastro;
    TQuery QueryCadastro;
    TDataSource DsCadastro;
    TConstrutorTela Componentes{this};

    // ---- state
    bool PodeInserir() const { return m_inserir; }
    bool PodeAlterar() const { return m_alterar; }
    bool PodeExcluir() const { return m_excluir; }
    // The key value when the current edit started.
    QVariant CodigoInicioEdicao() const { return m_codigoInicioEdicao; }

    // ---- the model
    ModeloBase* Modelo() const { return m_modelo.get(); }
    // Takes the model: the query reads "select * from <table> where <key> = :0" and is written through statements
    // generated from the table and its unique key; the declaration's TextoLongo() memos become its long texts.
    void DefinirModelo(std::unique_ptr<ModeloBase> Modelo);
    template <class M> M* CriarModelo()
    {
        auto modelo = std::make_unique<M>(&DsCadastro);
        M* m = modelo.get();
        DefinirModelo(std::move(modelo));
        return m;
    }

    // A deletion guard: when the statement ("select ... limit 1", :0, :1 ... the record's key fields) finds a row,
    // `Mensagem` ("Exclusão Rejeitada. ...") is shown as information and nothing is deleted. Guards run in the
    // order given. `Tabela`: the referring table, whose foreign key refuses a deletion no statement looks for
    // (`SQL` may be empty then), named by `Mensagem` too.
    void ProtegerExclusao(const QString& SQL, const QString& Mensagem, const QString& Tabela = QString());
    // The deletion question comes first and a guard refuses after it, as a warning.
    bool RecusaAposPergunta = false;
    // tbCopiar is hidden unless a register shows it; its click copies the record into a new one (" - COPIA" after
    // its description) unless the register overrides tbCopiarClick.
    void MostrarBotaoCopiar(bool Mostrar);
    // Memo columns kept out of the row (TTextosLongos, on the model's table and key): loaded with each record,
    // written in the save's transaction when changed, editable only while editing.
    void GuardarTextosLongos(QList<QPair<QPlainTextEdit*, QString>> Textos);

    // ---- handlers
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    virtual void tbNovoClick();
    virtual void tbAlterarClick();
    void tbGravarClick();
    virtual void tbExcluirClick();
    void tbBuscarClick();
    virtual void tbListagemClick();
    void tbAtualizarClick();
    virtual void tbCopiarClick();
    void tbSairClick();

    // Overridable for a register's own rules (call the base's).
    virtual void DsCadastroStateChange(TDataSource& Sender);
    void QueryCadastroAfterCancel(TDataSet& DataSet);
    void QueryCadastroNewRecord(TDataSet& DataSet);
    void QueryCadastroAfterEdit(TDataSet& DataSet);
    void QueryCadastroBeforePost(TDataSet& DataSet);
    void QueryCadastroAfterPost(TDataSet& DataSet);
    void QueryCadastroBeforeDelete(TDataSet& DataSet);
    void QueryCadastroAfterDelete(TDataSet& DataSet);
    virtual void QueryCadastroAfterScroll(TDataSet& DataSet);

protected:
    // The record as stored again after a refused deletion.
    void RestaurarRegistro(const QVariant& Chave);

private:
    // Runs a button's work; an error is shown (TratarExcecaoAplicacao), an Abort silently.
    void Protegido(const std::function<void()>& acao);
    void AtualizarBarra();
    void CarregarTextosLongos();
    void VoltarEdicao();

    // The key fields' values of the current record, in the order of the model's key.
    QVariant ValoresChave() const;

    // The guards with the record's key as their parameters.
    QList<TGuardaExclusao> Guardas() const;

    QList<TGuardaExclusao> m_guardas;
    QHash<QString, QString> m_recusasTabela; // referring table -> refusal
    std::unique_ptr<ModeloBase> m_modelo;
    bool m_inserir = false, m_alterar = false, m_excluir = false;
    QVariant m_codigoInicioEdicao;
    std::unique_ptr<TTextosLongos> m_textos;
    QList<QPlainTextEdit*> m_memos;
};

} // namespace tavoren
