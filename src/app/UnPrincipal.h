#pragma once
// The program's main window: the menu bar or the menu panel (tree, search and shortcut boxes, recent screens), the
// information area (messages, support links, news, "Informações Gerais" panels, release) and the two 30-second
// checks (unread messages; the login row, whose loss ends the program). See docs/mainwindow.md.

#include "framework/data/DataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/UnBase.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <map>

class QFrame;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QTreeWidget;

namespace tavoren {

class TDBGrid;

// A label that acts as a link: clicked on a left press.
class TLabelLink : public QLabel {
    Q_OBJECT
public:
    explicit TLabelLink(const QString& texto, QWidget* parent = nullptr);
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
};

inline constexpr const char* kMensagemDesconectado = "O usuário foi desconectado do banco de dados!";

class TFormPrincipal : public TFormBase {
    Q_OBJECT
public:
    // FormCreate: the steps of the window's creation, in their order.
    explicit TFormPrincipal(QWidget* parent = nullptr);
    ~TFormPrincipal() override;

    // How the program ends (the login row gone, the window closed): default QCoreApplication::exit(0).
    static void DefinirTermino(std::function<void()> terminar);
    // This machine's IPv4 address as the login records it in usuonline (default the session's workstation, Sessao().Estacao()).
    static void DefinirLeitorIP(std::function<QString()> leitor);

    // ---- components
    QLabel* LabelEmp;
    QLabel* LabelDB;
    QWidget* PanelMenu;
    QWidget* PanelInfoRotinas;
    QWidget* PanelBuscaMenu;
    QLineEdit* EditAtalho;
    QLineEdit* EditBusca;
    TLabelLink* Image9;
    QWidget* PanelInfoPesquisa;
    QLabel* Label_texto_da_pesquisa;
    QLabel* Label_texto_erro_pesquisa;
    QTreeWidget* TreeMenu;
    QWidget* Panel_hist;
    QLineEdit* EditLimRotinas;
    QScrollArea* Panel_hist_acesso;
    QWidget* Panel4;
    QLabel* ImageCartaHabilitada;
    QLabel* ImageCartaDesabilitada;
    QLabel* LabelMensagens;
    QGroupBox* GroupBoxNovidade;
    QScrollArea* ScrollBoxNovidades;
    QGroupBox* GroupBoxInformacoes;
    QScrollArea* ScrollBoxInformacoes;
    QLabel* LabelRelease;
    QLabel* Image18;
    QTimer* TimerCorreio;
    QTimer* TimerLogin;
    QPlainTextEdit* MemoCx;
    QPlainTextEdit* MemoFatDia;
    QMenuBar* BarraMenu = nullptr; // MainMenu1 of the menu bar mode, nullptr in tree mode
    // The visit comments and answers waiting for the logged-in user (hidden when none).
    QGroupBox* GroupBoxComentarios = nullptr;
    TDBGrid* DBGridComentariosVisita = nullptr;
    TQuery QueryComentariosVisita;
    TDataSource DsComentariosVisita{&QueryComentariosVisita, false};

    // The information panel of that name (Panel_pedidos_pendentes ... PainelFatDia), or nullptr.
    QFrame* PainelInformacao(const QString& nome) const;
    // The scroll range the last refresh gave the information area.
    int AlturaInformacoes() const { return m_alturaInformacoes; }

    // ---- handlers
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

    void AtualizarInformacoes();
    // The visit comment notices read again; "Visualizar" opens the visit of the notice under the cursor: a new
    // comment for the seller (mode "V"), an answer for the comment's author (mode "G", the answer marked read).
    void AtualizarComentariosVisita();
    void Visualizar1Click();
    void TimerCorreioTimer();
    void TimerLoginTimer();
    static void TratarExcecaoAplicacao(QObject* Sender, const std::exception& E);
    void bloqueiaCliSemVenda();

    // menu panel
    void MontarMenu(); // the tree with the search box's text, and the search strip
    void MostrarResultadoPesquisa(const QString& texto, bool nadaEncontrado);
    void TreeMenuDblClick();
    void EditAtalhoEnter();
    void EditBuscaEnter();
    void Image9Click();

    // recent screens
    void MontarHistoricoAcesso();
    void LiberarPaineisHistorico();
    void executaClick(QWidget* Sender);
    void Image15Click();
    void FecharHistClick();
    // information area
    void FecharInfoRotinasClick() { PanelInfoRotinas->hide(); }
    void Label3Click();
    void Label11Click();
    void LabelCatalogoClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarComponentes();
    // The lines of the information panels (Panel_pedidos_pendentes ... PainelFatDia), each hidden until it has news.
    std::vector<TItem> LinhasPaineisInformacao();
    void CarregarConfiguracao();
    void AtualizarPainel(const QString& nome, bool direito, int contagem, const QString& sufixo);
    void AtualizarPainelCaixa(bool direito);
    void AtualizarPainelFatDia(bool direito);
    bool TemDireito(const QString& chave) const;
    void Protegido(const std::function<void()>& acao);

    struct TPainel {
        QFrame* painel;
        QLabel* texto;
        int altura;
    };
    std::map<QString, TPainel> m_paineis;
    TConstrutorTela Componentes{this};
    QWidget* m_conteudoHist = nullptr;
    int m_linhaHist = 0; // the history's next row
    // The box whose Enter was pressed while it had the focus: its release runs it. The release of an Enter that
    // closed a message box over the window reaches the box without its press and does nothing.
    QObject* m_enterPressionado = nullptr;
    TListaPaineis m_paineisHist;
    int m_alturaInformacoes = 0;
    int m_alturaCorrente = 0;
};

// Start-up's steps of this window and the long-lived data modules (EtapasInicio, UnInicio.h).
void InstalarJanelaPrincipal();

// The long-lived data modules in the order start-up creates them. A module whose class is not built yet is a plain
// QObject named after it; a built one registers its factory here.
void RegistrarModuloDados(const QString& classe, std::function<QObject*(QObject* dono)> fabrica);
void CriarModulosDadosPrograma(QObject* dono);

} // namespace tavoren
