#pragma once
// The program's menu bar `MainMenu1` (14 groups, "Cadastros" to "Gerencial") and its handlers. The items live as
// QActions named after the menu items; the main window builds its menu bar from them (CriarBarraMenu) and the
// screen dispatcher runs them by name (ExecutarItemMenu, UnDespacho.h). See docs/mainwindow.md.

#include <QAction>
#include <QHash>
#include <QObject>
#include <QString>

class QMenuBar;
class QWidget;

namespace tavoren {

enum class TAcaoMenu { Grupo, Submenu, Nenhuma, Tela, Especial };

// The stock-count gate before a screen opens.
enum class TPortao {
    Nenhum,
    Completa,          // a full count of the company open: information message
    QualquerContagem,  // any count of the company open, partial ones too: information message
    Aviso,             // a full count open: the same message as a warning
};

struct TItemMenuPrincipal {
    const char* nome;    // the item's name
    const char* pai;     // the group or submenu it hangs under ("" for a group)
    const char* legenda; // its caption
    TAcaoMenu acao;
    const char* classe = "";  // the screen opened
    TPortao portao = TPortao::Nenhum;
    const char* tipo = "";    // the mode text stored in the screen ("Tipo")
    int flag = -1;            // the mode flag ("Flag"), -1 none
};

inline constexpr const char* kMensagemContagemAberta =
    "Esta tela não pode ser aberta!\r\nEnquanto estiver aberto o processo de contagem de estoque.";
inline constexpr const char* kMensagemTelaPedidoAberta =
    "Esta tela não pode ser aberta enquanto houver alguma tela de pedido aberta.\r\nFeche as telas de pedido e "
    "tente novamente.";

class TMenuPrincipal : public QObject {
    Q_OBJECT
public:
    // Creates the items and installs them as the dispatcher's menu handlers (while this object lives).
    explicit TMenuPrincipal(QObject* parent = nullptr);
    ~TMenuPrincipal() override;

    // The item of that name, or nullptr.
    QAction* Item(const QString& nome) const { return m_itens.value(nome); }
    // Runs the item's handler as if chosen; false when there is no such item.
    bool Executar(const QString& nome);
    // A menu bar with the groups, submenus and items, for the main window.
    QMenuBar* CriarBarraMenu(QWidget* pai) const;

    // The handlers with their own logic.
    void Sair1Click();
    void vencardivClick();
    void venfatfatClick();
    void venfatimprnfClick();
    void relwsyncClick();
    void tribinv1Click();
    void ProgramaClick(const QString& item);

    // True when the gate refuses (the message was shown).
    static bool ContagemEstoqueAberta(TPortao portao);

private:
    void ExecutarItem(const TItemMenuPrincipal& item);

    QHash<QString, QAction*> m_itens;
    QHash<QString, const TItemMenuPrincipal*> m_definicoes;
};

// The program's menu bar while one exists.
TMenuPrincipal* MainMenu1();
// The definition of the menu item of that name (its screen class, caption and action), or nullptr.
const TItemMenuPrincipal* ItemMenuPrincipal(const QString& nome);

// The tax-group worksheet ("Tributação dos Produtos") written to `arquivo` for a matrix printer.
void GerarPlanilhaTributacao(const QString& arquivo);

} // namespace tavoren
