#pragma once
// The base of the party registers whose role is one table keyed by the party code (suppliers, representatives,
// employees ...): the role's query beside the party record (TCadastroParceiro), the declared components, and what
// every such register does alike - loading a record (the party follows the role row, the code panel, every
// lookup's description), new / alter / cancel moving both rows together, the save (the focused code checked, the
// party's and role's rules, one transaction, a failure kept for another attempt), the deletion (guards, the
// question, the role row deleted in a transaction of its own with what goes with it), the toolbar by state and
// rights, controls tagged "edicao" enabled while editing, the memos declared TextoLongo() loaded and written with
// the role row, the record-edit mark when the register takes one (Parceiro.UsarMarca), Esc and the close
// question. A register adds its declaration and its rules:
//
//     TFormPapel::TFormPapel(QWidget* parent)
//         : TFormCadastroParceiro({.Tabela = "<role table>", .Chave = "<party code column>",
//                                  .Declaracao = &DeclaracaoFormPapel(), .Classe = "TFormPapel",
//                                  .Substantivo = "o <Papel>"}, parent)
//     {
//     }
//
// Its required fields are marked in the declaration (`.Obrigatorio()`, or `Exigindo(TelefonesParceiro(), ...)` for
// shared lines) and collected when the register is built. The declaration names the party's source "par" and the role's "papel"; the register builds it, with the sources
// of its own datasets, first thing in its constructor (Montar). See docs/registers.md.

#include "CadastroParceiro.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/TextosLongos.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTabWidget;

namespace tavoren {

struct TConfiguracaoCadastroParceiro {
    QString Tabela;                     // the role table
    QString Chave;                      // its column with the party code
    QStringList ChaveUnica;             // the role row's key when the party code alone is not ('' : Chave)
    QChar Documento = u'A';             // the document it takes (PapelParceiro.h)
    const TDeclaracaoTela* Declaracao;  // sources "par" (the party) and "papel" (the role row)
    QString Classe;                     // the register's own class name: one instance of it open at a time
    QString Substantivo;                // the role with its article, in the deletion question
    int TipoMensagemExclusao = 8;       // how deletion refusals are shown (8 information, 4 warning)
    bool TodasGuardas = false;          // every refusal of a deletion is shown, not only the first
    bool FecharSemPerguntar = false;    // closing drops what is typed instead of asking
    bool TeclasSemPaginas = false;      // Ctrl+arrows do not move between the pages
    // The base's own "&Buscar", "&Listar" and "A&juda" (for registers that name them in their toolbar): the search
    // list (its first column the role's key, :0 the typed pattern; the document focused), the listing and its
    // title, the help context.
    QString SQLBusca;
    QString SQLListagem;
    QString TituloListagem;
    int Ajuda = 0;
};

// ---- declaration parts the party registers show alike (TDeclaracaoTela::Juntar) -------------------------------------

// The toolbar ("ToolBar1"): new, alter, save, delete, the register's search, its own buttons, exit, and the code
// panel.
std::vector<TItem> BarraCadastroParceiro(TItem Buscar, std::initializer_list<TItem> Proprios);
// The party's phones: area code and number of phone, fax and mobile (the area codes take digits).
std::vector<TItem> TelefonesParceiro();
// The party's e-mail and site (letters as typed; a double click opens them).
std::vector<TItem> InternetParceiro(int Colunas);
// Shared lines with the party fields a register requires marked so, each under the label its required-field message
// names it by ('' keeps the caption): Exigindo(TelefonesParceiro(), {{"pardddfone", ""}, {"parfone", ""}}).
std::vector<TItem> Exigindo(std::vector<TItem> Itens,
                            std::initializer_list<std::pair<const char*, const char*>> Campos);
// The group "Dados RG " of the party's identity card.
std::vector<TItem> GrupoRGParceiro(int Colunas);
// The group "Integração Dexion": the role's accounting code, history and sequence, and the party's export flag.
std::vector<TItem> GrupoDexionParceiro(const char* Codigo, const char* Historico, const char* Sequencia, int Colunas);
// The toolbar whose search, listing and help are the base's own (the configuration's SQLBusca, SQLListagem and
// Ajuda).
std::vector<TItem> BarraCadastroParceiro();

class TFormCadastroParceiro : public TFormBase {
    Q_OBJECT
public:
    TFormCadastroParceiro(TConfiguracaoCadastroParceiro Configuracao, QWidget* parent = nullptr);
    ~TFormCadastroParceiro() override;

    // ---- datasets: the role row and the party record
    TUpdateSQL UsPapel;
    TQuery QueryPapel; // "select * from <table> where <key> = :0", the declared fields, cached updates
    TDataSource DsPapel; // not auto-editing
    TCadastroParceiro Parceiro;
    TQuery& QueryPar;
    TDataSource& DsPar;

    TConstrutorTela Componentes{this};
    // The outermost tab control of the declaration ("PageControl1"); a refused field turns to its page.
    QTabWidget* PageControl1 = nullptr;

    bool PermiteIncluir = false, PermiteAlterar = false, PermiteExcluir = false;

    // The code of the party shown (0 when none).
    int Codigo() const;
    // Opens the register on a party (0: empty; the screen is cleared all the same).
    void Abrir(int Codigo);
    // Builds the declaration with the sources "papel", "par" and the register's own; then the controls the base
    // treats (the tab control, the long texts), the party's required fields the declaration marks (with their
    // captions; a register may name them again) and the role's registration.
    void Montar(const QList<TConstrutorTela::TFonte>& Outras = {});

    // ---- toolbar
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void tbSairClick();

    // ---- handlers
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void QueryPapelNewRecord(TDataSet& DataSet);
    void QueryPapelBeforePost(TDataSet& DataSet);
    void QueryPapelAfterScroll(TDataSet& DataSet);
    void QueryPapelAfterCancel(TDataSet& DataSet);
    void QueryParAfterScroll(TDataSet& DataSet);
    void DsPapelStateChange(TDataSource& Sender);

protected:
    // ---- what a register adds (each may stay as it is)
    // Defaults of a new role row that are not the declaration's (Padrao): its key is the party's code already.
    virtual void AoNovoPapel(TDataSet&) {}
    // The role row's own rules before it is posted (throw TExcecaoDataSet to refuse); then its required fields
    // and the save builder run.
    virtual void AntesGravarPapel(TDataSet&) {}
    // The party's rules that belong to the register: after the party's required fields, before its role row is
    // posted and a new party draws its code.
    virtual void RegrasPapel(TDataSet& Par, bool Inclusao);
    // Before the save's posts: what the screen holds outside the datasets goes into them; throws to refuse.
    virtual void AntesGravar() {}
    // Inside the save's transaction, after the party and role rows: what else the register writes.
    virtual void GravarDependentes(bool Inclusao, int Codigo);
    // The side datasets written with the party, completed with its code.
    virtual QList<TCadastroParceiro::TDetalhe> Detalhes() { return {}; }
    // After a save's commit (the datasets are marked applied by then).
    virtual void AposGravar() {}
    // A record was loaded (code 0: none).
    virtual void AoCarregar(int) {}
    // The role row's state changed.
    virtual void AoMudarEstado(bool) {}
    // The deletion's guards for a code, in order.
    virtual QList<TGuardaExclusao> GuardasExclusao(int) { return {}; }
    // The guard refusing a party that has account entries (cpr), with the register's own message.
    static TGuardaExclusao GuardaContasParceiro(int Codigo, const QString& Mensagem);
    // Inside the deletion's transaction, before the role row is deleted.
    virtual void AntesExcluir(int) {}

    TConfiguracaoCadastroParceiro m_config;
    // The memos declared TextoLongo(), following the role row.
    std::optional<TTextosLongos> m_textos;
};

} // namespace tavoren
