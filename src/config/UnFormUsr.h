#pragma once
// The users screen ("Manutenção de Usuários"): a user is an employee with a login and a password, the companies
// the user may enter (usuemp), the rights on every screen of the menu (priv, by login) and the special rights of
// single actions (privesp, by the employee's code). The save writes all of it in one transaction; a deletion
// takes the user's rights and companies with it. See docs/users.md.
//
// Opened by the dispatcher keys "formusr" and "formusu".

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/UnBase.h"

#include <QString>

#include <vector>

class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavoren {

class TDBEdit;
class TDBGrid;
class TGridCustomizado;

class TFormUsr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormUsr(QWidget* parent = nullptr);
    ~TFormUsr() override;

    // ---- datasets: the user row, the special rights (every action with the mark "X" of those held) and the
    // companies (every company with the mark "X" of those the user enters)
    TUpdateSQL UsUsr;
    TQuery QueryUsr;
    TDataSource DSUsr;
    TQuery QueryPrivEsp;
    TDataSource DSPrivEsp;
    TQuery QUsuEmp;
    TDataSource DSUsuEmp;

    // One entry per screen of the rights tree (key, the node's position, owner login, letters); rebuilt with it.
    std::vector<TEntradaPrivilegio> Privilegios;

    bool PermiteAlterar = false, PermiteIncluir = false, PermiteExcluir = false;
    // The logged-in login's rights were saved: the main window's menu tree is built again when the screen closes.
    bool RemontarMenu = false;

    // ---- the components (every one is found by name in Componentes)
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    TDBEdit *DBEditFunCod = nullptr, *DBEdit2 = nullptr;
    QLineEdit *EditSenha = nullptr, *EditConfirmaSenha = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QListWidget* ChkListUsu = nullptr;
    QWidget* Panel3 = nullptr; // the group "Permissões"
    TDBGrid *DBGridPrivEsp = nullptr, *DBGridUsuEmp = nullptr;
    TGridCustomizado *GradePrivEsp = nullptr, *GradeUsuEmp = nullptr;

    // ---- toolbar
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbDuplicarClick();
    void tbCopiarClick();
    void tbSairClick();

    // ---- handlers
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;
    void TreeView1Change();
    void TreeView1KeyDown(int& Key);
    void TreeView1DblClick();
    void ChkListUsuClick();
    void EditSenhaEnter();
    void EditConfirmaSenhaExit();
    void DBEdit2Enter();
    void DBEdit2Exit();
    void Image15Click();
    void Label20Click() { Image15Click(); }
    void Label9Click();
    void DSUsrStateChange(TDataSource& Sender);
    void QueryUsrNewRecord(TDataSet& DataSet);
    void QueryUsrBeforePost(TDataSet& DataSet);
    void QueryUsrAfterScroll(TDataSet& DataSet);
    void QueryUsrAfterCancel(TDataSet& DataSet);
    void QueryUsrBeforeDelete(TDataSet& DataSet);
    void QueryUsrAfterDelete(TDataSet& DataSet);

    // The rights tree for a login: every active screen of the menu and the user reports, marked where the login
    // has a priv row; the rights list rebuilt with it.
    void MontarArvore(const QString& Login);
    // The user shown: its usuid (0 for none or a new one).
    int CodigoUsuario() const;

private:
    void marcarNo(QTreeWidgetItem* no);
    void liberarLista();
    void reabrirGrades(int funcionario);
    void habilitarEdicao(bool editando);
    // The rows of a grid's marked records (its column, after the user's code) written again into the table.
    void gravarMarcados(TQuery& Grade, const QString& Coluna, const QString& Tabela, const QString& Chave,
                        int Funcionario, int Anterior);
    void gravarDireitosTelas(const QString& login);
    bool empresaMarcada();
    TEntradaPrivilegio* entrada(const QTreeWidgetItem* no);

    bool m_ajustandoPermissoes = false; // the check list is being set from an entry, not clicked
    int m_excluidoFuncionario = 0;      // the user being deleted
    QString m_excluidoLogin;
};

// The screen's components (UnFormUsrTela.cpp).
const TDeclaracaoTela& DeclaracaoFormUsr();

} // namespace tavoren
