#pragma once
// What the older register screens share: the user's rights on the open screen, the toolbar by dataset state and
// rights, the save builder (statements of the fields that really changed, values always bound), the extra steps
// of a party save, the record-edit marks of orders and clients, duplicating a record and the printable listing.
// See docs/rights.md. User-interface thread only.

#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tavoren {

// ---- rights ---------------------------------------------------------------------------------------------------

// The rights of the open older screen (filled by its constructor with ObterPermissoesTela) and read by
// AtualizarBarraFerramentasPermissoes.
struct TPermissoesTela {
    bool Inserir = false;
    bool Alterar = false;
    bool Excluir = false;
};
const TPermissoesTela& PermissoesTela();
void DefinirPermissoesTela(const TPermissoesTela& Permissoes);

// The screen key of the menu entry being opened (column menuform): the screen opener sets it before it creates
// the screen.
void DefinirMenuAtual(const QString& menuform);
QString MenuAtual();
// The menu query of the configuration data module, when it exists: its current row's priva / privi / prive are
// the rights of the entry being opened. Without it the rights are read from priv for Sessao().Login and MenuAtual().
void DefinirQueryMenu(TDataSet* QMenu);

// The rights of the current menu entry: everything for the support login; otherwise alter = priva "S",
// insert = privi "S", delete = prive "S". Then each letter withdraws a right: 'a' alter, 'i' insert, 'e' delete.
void ObterPermissoesTela(bool& Inserir, bool& Alterar, bool& Excluir, const QString& Letras = {});
// The same into PermissoesTela; returns it.
TPermissoesTela ObterPermissoesTela(const QString& Letras = {});
// The rights of a screen key for a login, read from priv (no row: none; the support login: all).
TPermissoesTela LerPermissoesTela(const QString& Login, const QString& MenuForm);
// A login and password checked for a company: the user's employee code (0: unknown login or wrong password), the
// company when the user has access to it (0: none) and the login as stored.
struct TUsuarioConferido {
    int Empresa = 0;
    int Funcionario = 0;
    QString Login;
};
TUsuarioConferido ConferirUsuario(TDatabase& Banco, int Empresa, const QString& Login, const QString& Senha);
// Whether the logged-in user may open the screen key at all: a priv row of Sessao().Login (the support login: yes).
bool PodeAbrirTela(const QString& MenuForm);
// Whether a login has a priv row for the screen key.
bool UsuarioTemRotina(const QString& Login, const QString& MenuForm);
// Every priv row of a login deleted.
void ExcluirDireitosUsuario(const QString& Login);
// Grants every program-wide right to the support login, then withdraws the letters.
void AjustarPermissoesTela(const QString& Letras = {});

// Toolbar buttons of `Form`, found by name and skipped when absent: tbNovo, tbAlterar, tbGravar, tbExcluir,
// tbBuscar, tbImprimir, tbSair (by the first field being null), then the status text.
void AtualizarBarraFerramentas(TDataSource* Fonte, QWidget* Form, bool Inserir, bool Alterar, bool Excluir);
// With PermissoesTela and the dataset's emptiness; tbListagem too.
void AtualizarBarraFerramentasPermissoes(TDataSource* Fonte, QWidget* Form);

// ---- save builder ---------------------------------------------------------------------------------------------

// BeforePost of a dataset with an update object. The first missing Required field (empty text, or NULL) is
// focused, "É obrigatório o preenchimento do campo \"<label>\"" shown as a warning and the post aborted (EAbort).
// Otherwise the update object writes, for each record, an update of the writable fields (not read-only, data,
// not blob, in the update) whose value differs from the one read - keyed by the old key values - or an insert
// of the writable fields that are not null. The written fields' texts are trimmed with runs of blanks collapsed
// (not "ususenha", not fields whose Tag is not 0). Table and key names must be plain identifiers.
void PrepararSQLGravacao(TDataSource& Fonte, const QString& Tabela, const QStringList& Chaves);
void PrepararSQLGravacao(TDataSet& DataSet, const QString& Tabela, const QStringList& Chaves);
// The first step of PrepararSQLGravacao on its own: the missing field focused, the warning, EAbort.
void VerificarCamposObrigatorios(TDataSet& DataSet);
// The statement PrepararSQLGravacao's update object writes for the dataset's active record ('' when none).
QString MontarSQLGravacao(const TDataSet& DataSet, TUpdateKind Tipo, const QString& Tabela,
                          const QStringList& Chaves);

// ---- party saves ------------------------------------------------------------------------------------------

// The role rows of the open party registers (PapelParceiro.h) around a save of the shared party dataset.
// Before its post: for each open role with an open row, the role's AntesGravar (while the row is edited) and the
// save builder for its table and key.
void PrepararGravacaoPapelParceiro();
// After its post, inside the party save transaction, for the role registered last: a new party's code into the
// role row's key, the role's pending updates applied, then the role's AposGravar. Throws on failure (the caller
// rolls back).
void GravarPapelParceiro(bool Inclusao, int NovoCodigo);
// The company register's step after a new company: its order, entry and purchase sequences (seq_pc<code>,
// seq_cpr<code>, seq_pv<code>), kept when they exist.
void CriarSequenciasEmpresa(int Empresa);
// The sales representative register's step after a save: the row's own columns written again by its code.
void GravarComplementoRCA(TDataSet& Rca);

// ---- record-edit marks --------------------------------------------------------------------------------------

// Kind "cliente": clients (cli.cliusuparcodalterando, clisessaoalterando); "nf": invoice headers in typing
// (nf.nfusuparcodalterando, nfsessaoalterando); any other text: sales orders (pv.pvusuparcodalterando,
// pvsessaoalterando). A mark is the user who holds the row and that user's login session
// (Sessao().Numero); it holds while the session's usuonline row is there and the server connection it names lives
// (f_marca_ativa), so the mark of a workstation that was killed is free as soon as the server closed its connection.
// A mark without a session (the support login) holds until released. The support login may free any mark, once
// confirmed (TMarcaAlteracao::Marcar).
// A login's session row (usuonline) for a user of a company at a workstation, on the server connection `Banco`
// (its backend's id and start, by which the session's marks die with the connection); its number.
qint64 RegistrarSessaoUsuario(int Empresa, int Usuario, const QString& Estacao, TDatabase& Banco = dbkuo());
// The login session (Sessao().Numero) moved to the connection opened again after a loss, so its edit marks hold
// again; false when its row is gone (the login was taken on another computer meanwhile): the user logs in again.
bool ReatarSessaoUsuario(TDatabase& Banco);
// Recovery from a lost connection on `Banco` for every screen: told and asked by message boxes, the login session
// carried over (ReatarSessaoUsuario), `Entrar` the program's login for when it must be done again (may be empty).
void AtivarRecuperacaoConexao(TDatabase& Banco, std::function<bool()> Entrar = {});
// Sets (Marcar, for this session) or clears the mark at once, whoever holds it.
void MarcarRegistroEmAlteracao(bool Marcar, const QString& Tipo, int Chave, int Usuario = 0);
// The user code holding the row; 0 when none (or the holder's session is gone).
int ObterUsuarioEmAlteracao(const QString& Tipo, int Chave, TDatabase& Banco = dbkuo());
// Test and mark in one statement: marks the row for `Usuario` and `NumeroSessao` when nobody holds it, when the
// holder's session is gone or when the holder is `Usuario` itself (a user takes back his own mark), and returns 0;
// otherwise returns the user who holds it and changes nothing. A missing row returns -1. Two stations asking at
// once: exactly one gets 0.
int MarcarRegistroSeLivre(const QString& Tipo, int Chave, int Usuario, qint64 NumeroSessao = Sessao().Numero,
                          TDatabase& Banco = dbkuo());
// Clears the mark only when `Usuario` and `NumeroSessao` hold it: a station never clears a mark another one took.
void LiberarRegistroMarcado(const QString& Tipo, int Chave, int Usuario, qint64 NumeroSessao = Sessao().Numero);

// The mark a screen holds on the row it alters: taken by Marcar, released by Liberar (on save and cancel) and
// when the object goes (the screen closes).
class TMarcaAlteracao {
public:
    explicit TMarcaAlteracao(QString tipo)
        : m_tipo(std::move(tipo)) {}
    ~TMarcaAlteracao();
    TMarcaAlteracao(const TMarcaAlteracao&) = delete;
    TMarcaAlteracao& operator=(const TMarcaAlteracao&) = delete;

    // 0 when the row is now marked for the logged-in user (ObterCodigoUsuario), else the user who holds it.
    int Marcar(int Chave);
    // Marcar, a refusal shown: when another user holds the row, `Recusa` + that user's name + "!" as information.
    // True when the row is now marked here; false when it is held or gone.
    bool MarcarOuAvisar(int Chave, const QString& Recusa);
    // Before a deletion: when any user holds the row's mark, `Recusa` + that user's name + "!" as information, and
    // true.
    bool EmAlteracao(int Chave, const QString& Recusa) const;
    void Liberar();
    // Inside a save's transaction: the mark goes with the save, but stays held here until Confirmar() after the
    // commit, so that a rolled-back save keeps it and the screen still releases it later.
    void LiberarNaGravacao();
    void Confirmar() { m_chave = 0; }
    bool Marcado() const { return m_chave != 0; }
    int Chave() const { return m_chave; }

private:
    QString m_tipo;
    int m_chave = 0;
    int m_usuario = 0;
    qint64 m_sessao = 0;
};

// ---- copy and listing -----------------------------------------------------------------------------------------

// How a register marks a copy: the field whose text the code memory takes, whether the second field (the
// description) gets " - COPIA", and the control whose text is kept as the remembered one (-1: none).
struct TMarcaCopia {
    int CampoMemorizado = 2;
    bool MarcarDescricao = true;
    int ControleGuardado = 0;
};

// Puts the dataset in insert with the values of the source row (the SELECT's non-null columns into the
// same-named fields) and marks the copy as `Marca` says (see docs/rights.md); the control texts are kept.
void CopiarRegistro(TDataSource& Fonte, const QList<QWidget*>& Controles, const QString& SQLOrigem,
                    const QVariant& Parametros = QVariant(), const TMarcaCopia& Marca = {});

// The printable listing: the preview screen "Visualizar Impressão" with one column per column of the SELECT
// (titles and widths from the data source's same-named fields), the heading "<company name>" /
// "Listagem de <title>      <server date and time>", shown modally.
void MostrarListagemImpressao(TDataSource* Fonte, const QString& Titulo, const QString& SQL,
                              const QVariant& Parametros = QVariant());

} // namespace tavoren
