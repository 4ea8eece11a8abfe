/*
 * Builds and runs the main window (menu tree or menu bar, recent screens, a column of counters
 * with links) and registers what start-up needs to create it. InstalarJanelaPrincipal registers
 * screen and data-module factories and fills the start-up steps, which later create the modules
 * and the window. The window declares its controls as a list of items; building that list fills
 * the member pointers and m_paineis that the other methods use, so CriarComponentes comes first in
 * the constructor. Tree, shortcut box and history open routines through AbrirRotinaMenu, passing a
 * callback that rebuilds the history. Two timers poll the messages and the login row, and
 * Protegido turns exceptions from handlers into messages.
 */
#include "UnPrincipal.h"

#include "UnDMFeriado.h"
#include "UnFormBckUp.h"
#include "UnFormCalendarioFeriado.h"
#include "UnFormImportPC.h"
#include "UnFormValidaQuery.h"
#include "UnMensagem.h"
#include "platform/PgConnection.h"

#include "UnAlterarSenha.h"
#include "UnDMComp.h"
#include "UnInicio.h"
#include "UnMenuArvore.h"
#include "UnMenuPrincipal.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "config/UnFormUsr.h"
#include "countercash/TelasCaixaBalcao.h"
#include "retail/TelasVarejo.h"
#include "serviceorders/TelasServicos.h"
#include "crm/TelasCRM.h"
#include "crm/UnFrmManVisitasVisu.h"
#include "crm/UnServicoComentariosVisita.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/serviceorders/UnFormPVServSefaz.h"
#include "cte/issuing/TelasCTe.h"
#include "cte/freight/TelasCFrete.h"
#include "finance/TelasFinanceiro.h"
#include "fiscalbooks/TelasLivrosFiscais.h"
#include "devices/ecfutilities/TelasUtilitariosECF.h"
#include "devices/labelprinting/TelasEtiquetas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/DataSet.h"
#include "app/TraducaoExcecao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/IPMaquina.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "goods/TelasEntrada.h"
#include "goods/orders/UnNFPedCompra.h"
#include "invoicing/TelasFaturamento.h"
#include "logistics/TelasLogistica.h"
#include "platform/IniFile.h"
#include "products/TelasProdutos.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/managerial/UnDMBG.h"
#include "purchasing/UnFormPedCompra.h"
#include "registers/TelasCadastros.h"
#include "printing/forms/FormulariosRelatorio.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "printing/manager/UnGerImpr.h"
#include "sales/TelasVendas.h"
#include "sales/counter/UnDMPVBalcaoBuscaPro.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/orders/UnDMPVBuscaPro.h"
#include "stock/adjustments/UnFormAjusteEst.h"
#include "stock/maintenance/UnManEstPend.h"
#include "stock/transfers/UnFormTransfEstoque.h"
#include "stock/production/UnCompPro.h"
#include "stock/counts/UnCtrlContagemEst.h"
#include "stock/lots/UnEntrLote.h"
#include "stock/release/UnAtuEntr.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace tavoren {

namespace {

// Holds the replaceable action that ends the program, set by DefinirTermino and run by Terminar.
// The function-local static is created on first use, so it can be set before any window exists,
// and one value serves the whole process.
std::function<void()>& Termino()
{
    static std::function<void()> t;
    return t;
}

// Holds the replaceable source of the machine address used in the login check. While it is empty,
// TimerLoginTimer uses Sessao().Estacao() instead.
std::function<QString()>& LeitorIP()
{
    static std::function<QString()> l;
    return l;
}

// The common way out for FormClose and for a session whose login row has gone. With no action set,
// it leaves the Qt event loop with exit code 0; with one set, ending the program is left entirely
// to that action.
void Terminar()
{
    if (Termino())
        Termino()();
    else
        QCoreApplication::exit(0);
}

// Gives the readable C++ name of the exception's dynamic type, which the error messages append.
// typeid looks at the real object because std::exception is polymorphic, so a derived class is
// named even through the base reference.
QString NomeClasse(const std::exception& e)
{
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, so the unique_ptr must release it
    // with std::free and not with delete.
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails, the raw mangled name is shown, so the message still identifies the
    // type.
    return QString::fromLatin1(status == 0 && nome ? nome.get() : typeid(e).name());
}

// The relations a panel counts on; panels over tables their subsystem has not installed yet stay hidden.
bool RelacoesInstaladas(std::initializer_list<const char*> nomes)
{
    // to_regclass yields null for a relation that does not exist instead of raising an error, so
    // the test itself cannot fail on a missing table. There is one query per name, and the first
    // missing one ends the loop.
    for (const char* nome : nomes)
        if (!AbrirConsultaValor(QStringLiteral("select to_regclass(:0) is not null"), QString::fromLatin1(nome))
                 .toBool())
            return false;
    // Reached when no name was missing; an empty list therefore counts as installed.
    return true;
}

// Runs a query that returns one number. The default argument is evaluated at each call, so it
// binds the session's company at that moment. Pass QVariant() for a query without parameters, or a
// QVariantList for several.
int Contar(const QString& sql, const QVariant& parametros = Sessao().Empresa)
{
    // A value that cannot be read as a number, such as a null, becomes 0, which AtualizarPainel
    // treats as nothing to show.
    return AbrirConsultaValor(sql, parametros).toInt();
}

// A label that acts as a link.
TItem Link(const char* nome, const char* texto)
{
    // The caption is converted and captured by value now, because the widget is created later,
    // when the factory runs. The factory then no longer depends on the caller's character buffer.
    return Controle(nome, [t = QString::fromUtf8(texto)] { return static_cast<QWidget*>(new TLabelLink(t)); });
}

} // namespace

// ---- TLabelLink ------------------------------------------------------------------------------------------------------

TLabelLink::TLabelLink(const QString& texto, QWidget* parent) : QLabel(texto, parent)
{
    // A plain QLabel gives no sign that it can be clicked, so the hand cursor and the underlined
    // blue text do it.
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
}

// Fires on the press of any mouse button, not on its release. Nothing touches the object after the
// signal, yet a slot that frees the label must still defer this, as executaClick does, because Qt
// is still delivering the event to it.
void TLabelLink::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}

// ---- the window --------------------------------------------------------------------------------------------------------

void TFormPrincipal::DefinirTermino(std::function<void()> terminar)
{
    // Replaces the ending action. Passing an empty function brings back the default exit in
    // Terminar.
    Termino() = std::move(terminar);
}

// Replaces the address source; an empty function returns the login check to the session's station
// name.
void TFormPrincipal::DefinirLeitorIP(std::function<QString()> leitor)
{
    LeitorIP() = std::move(leitor);
}

// The numbered steps depend on their order: the controls must exist before any label is written,
// and the company settings are loaded before the information area is filled. The steps run outside
// Protegido, so an exception here leaves the constructor.
TFormPrincipal::TFormPrincipal(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    CriarComponentes();

    // 1. the open-screen list and the recent-screen panels start empty
    LimparTelasAbertas(ListaTelasAbertas());
    // Prepares the screen list that the two steps around it belong to; the panels' own list
    // m_paineisHist is emptied next, before MontarHistoricoAcesso adds to it.
    InstalarListaTelas();
    m_paineisHist.clear();
    // 2. company settings
    CarregarConfiguracao();
    // 3. from now on this window shows every uncaught error
    InstalarManipuladorExcecao(&TFormPrincipal::TratarExcecaoAplicacao);
    // A device that cannot go on ends the program through this window: every open screen is asked to close first.
    DefinirEncerramentoPrograma([janela = QPointer<TFormPrincipal>(this)] {
        // The QPointer turns null when the window is destroyed, so a late call does nothing.
        // close() follows only if FecharTodasTelasAbertas returns true; otherwise the window stays
        // open.
        if (janela && FecharTodasTelasAbertas(ListaTelasAbertas()))
            janela->close();
    });
    // 4. company and connection
    LabelEmp->setText(QStringLiteral("Empresa: ") + ObterNomeFantasiaEmpresa());
    LabelDB->setText(ObterDescricaoConexao());
    // 5. information area and recent screens
    AtualizarInformacoes();
    // Also fills the news box, as AtualizarInformacoes has just done, because both end with
    // MontarNovidades.
    MontarHistoricoAcesso();
    // 6. logo
    const QString logo =
        ValorConf(QStringLiteral("confdirlogoinicial"))
            .toString();
    // Image18 is declared hidden, so an empty setting or a path without a file leaves the centre
    // blank.
    if (!logo.isEmpty() && QFile::exists(logo)) {
        Image18->setPixmap(QPixmap(logo));
        Image18->show();
    }
    // 7. the movable holidays belong to the holiday module, which refreshes them when it is created.
    // 8. balloon hints
    PrepararDicasBalao(this);
    // 9. the daily block of clients without purchases
    bloqueiaCliSemVenda();
    // 10.
    RestaurarSeparadores();

    // DMComp() may be null, hence the test here and again in the destructor. The hook holds a
    // QPointer, so it can outlive the window without calling into a destroyed object.
    if (DMComp())
        DMComp()->Ganchos.FecharJanelaPrincipal = [self = QPointer<TFormPrincipal>(this)] {
            if (self)
                self->close();
        };
    // These services let other screens refresh the window without knowing its class. They capture
    // a plain this, so the destructor must empty the structure; otherwise a later call would reach
    // freed memory.
    TServicosJanelaPrincipal& servicos = ServicosJanelaPrincipal();
    servicos.RemontarMenu = [this] { Protegido([this] { MontarMenu(); }); };
    // Old rows are released first, because MontarHistoricoAcesso skips a screen whose row already
    // exists and would keep the old order. This lambda has no Protegido, so a database error
    // reaches the caller.
    servicos.RemontarHistorico = [this] {
        LiberarPaineisHistorico();
        MontarHistoricoAcesso();
    };
    servicos.MostrarHistorico = [this] { Panel_hist->show(); };
    servicos.ContarMensagens = [this] { Protegido([this] { TimerCorreioTimer(); }); };
    servicos.MostrarEmpresa = [this] {
        Protegido([this] { LabelEmp->setText(QStringLiteral("Empresa: ") + ObterNomeFantasiaEmpresa()); });
    };
}

// Disconnects the window from everything that could still call it. The timers stop first, then the
// rows are freed while m_paineisHist still exists, and last the global hooks that point here are
// cleared.
TFormPrincipal::~TFormPrincipal()
{
    TimerCorreio->stop();
    TimerLogin->stop();
    LiberarPaineisHistorico();
    DefinirEncerramentoPrograma({});
    if (DMComp())
        DMComp()->Ganchos.FecharJanelaPrincipal = nullptr;
    // Assigning an empty structure drops every service lambda at once, so a service added in the
    // constructor is covered here without a further line.
    ServicosJanelaPrincipal() = {};
}

// Declares the window as a flat list in which a container item stays open until its matching
// Fim(). Em(&F::X) names the member that receives the widget, so these pointers are valid only
// after Construir has run. An extra or missing Fim() shifts everything that follows into another
// container.
void TFormPrincipal::CriarComponentes()
{
    using F = TFormPrincipal;
    // The support addresses are installation data (section "Suporte" of "suporte.ini" in the program's folder).
    const auto endereco = [](const char* chave) {
        // Without suporte.ini the address is the empty text, and the link made from it stays
        // visible but does nothing when clicked.
        const QString ini = ArquivoPastaPrograma(QStringLiteral("suporte.ini"));
        return QFile::exists(ini) ? IniFile(ini).readString(QStringLiteral("Suporte"), QString::fromLatin1(chave))
                                  : QString();
    };
    // Returns a click handler holding its own copy of the address. The address is read while the
    // window is being built, so a change to the ini file shows up in the next window created.
    const auto abrir = [](const QString& url) {
        return [url] {
            if (!url.isEmpty())
                QDesktopServices::openUrl(QUrl::fromUserInput(url));
        };
    };
    // The site's address serves twice: as the caption of LabelSite and as the target it opens. The
    // named byte array keeps the characters alive while the list is put together.
    const QByteArray site = endereco("Site").toUtf8();
    const auto quebrar = [](QWidget* w) { static_cast<QLabel*>(w)->setWordWrap(true); };
    std::vector<TItem> linhas{
        Tela("", "Tavoren - Sistema Integrado de Gestão").Dimensoes(1280, 800).Margens(0).Espacamento(0),
        Painel("PanelTopo").Margens(-1).Estilo("QFrame#PanelTopo { background: #1f3b5c; } QLabel { color: white; }"),
          Rotulo("LabelEmp", "").Em(&F::LabelEmp),
          Espaco(),
          Rotulo("LabelDB", "").Em(&F::LabelDB),
        Fim(),
        Linha(),
        Painel("").Margens(0).Esticada(),
          // ---- menu panel
          Painel("PanelMenu").Largura(400).Margens(4).Em(&F::PanelMenu),
            Painel("PanelInfoRotinas").Margens(-1).Em(&F::PanelInfoRotinas),
              Rotulo("", "Se você precisa acessar uma rotina que não está disponível no menu,  consulte seu gerente "
                         "para que ele a libere.").Ajuste(quebrar).Esticada(Qt::Horizontal),
              Link("LabelFecharInfoRotinas", "  X").Alinhamento(Qt::AlignTop).AoClicar(&F::FecharInfoRotinasClick),
            Fim(),
            Linha(),
            Painel("PanelBuscaMenu").Margens(-1).Em(&F::PanelBuscaMenu),
              Rotulo("", "Atalho"),
              Edit("EditAtalho").Dica("Atalho para a aplicação").Largura(70).Em(&F::EditAtalho),
              Rotulo("", "Nome"),
              Edit("EditBusca").Dica("Nome da aplicação").Em(&F::EditBusca),
              Link("Image9", "").AoClicar(&F::Image9Click).Em(&F::Image9),
            Fim(),
            Linha(),
            Painel("PanelInfoPesquisa").Margens(-1).Em(&F::PanelInfoPesquisa),
              Painel(""),
                Rotulo("", "Resultado da Pesquisa por:"),
                Rotulo("Label_texto_da_pesquisa", "").Em(&F::Label_texto_da_pesquisa),
                Espaco(),
              Fim(),
              Linha(),
              Painel(""),
                Rotulo("", "A pesquisa por:"),
                Rotulo("Label_texto_erro_pesquisa", "").Em(&F::Label_texto_erro_pesquisa),
                Rotulo("", "não obteve nenhum resultado."),
                Espaco(),
              Fim(),
              Linha(),
              Rotulo("", "Sugestões:\n* Verifique a ortografia\n* Tente usar nomes mais genéricos"),
            Fim(),
            Linha(),
            Controle<QTreeWidget>("TreeMenu").Esticada().Em(&F::TreeMenu),
            Linha(),
            Painel("Panel_hist").Margens(-1).Em(&F::Panel_hist),
              Painel(""),
                Rotulo("", "Últimas"),
                Edit("EditLimRotinas").Largura(36).Em(&F::EditLimRotinas),
                Rotulo("", "rotinas acessadas"),
                Espaco(),
                Link("LabelFecharHist", "  X").AoClicar(&F::FecharHistClick),
              Fim(),
              Linha(),
              Painel(""),
                Espaco(),
                Link("Image15", "").AoClicar(&F::Image15Click),
                Link("Label20", "Limpar histórico de acesso").AoClicar(&F::Image15Click),
              Fim(),
              Linha(),
              // The recent screens, one row each (MontarHistoricoAcesso).
              Painel("Panel_hist_acesso_conteudo").Rolagem("Panel_hist_acesso").Espacamento(0),
              Fim(),
            Fim(),
          Fim(),
          // ---- centre: the logo
          Rotulo("Image18", "").Alinhamento(Qt::AlignCenter).Oculto().Em(&F::Image18),
          // ---- right: information area
          Painel("Panel4").Largura(380).Margens(-1).Em(&F::Panel4),
            Painel("Panel3").Margens(-1),
              Rotulo("ImageCartaHabilitada", "").Oculto().Em(&F::ImageCartaHabilitada),
              Rotulo("ImageCartaDesabilitada", "").Em(&F::ImageCartaDesabilitada),
              Painel("").Esticada(Qt::Horizontal),
                Rotulo("LabelMensagens", "Não há mensagens novas para você").Em(&F::LabelMensagens),
                Linha(),
                Link("Label3", "Acessar Caixa de Entrada").AoClicar(&F::Label3Click),
              Fim(),
            Fim(),
            Linha(),
            Grupo("GroupBox1", "Informações de Suporte"),
              Link("LabelAtendimento", "Atendimento Online - Segunda a Sexta").AoClicar(abrir(endereco("Atendimento"))),
              Linha(),
              Link("LabelSite", site.constData()).AoClicar(abrir(endereco("Site"))),
              Linha(),
              Link("LabelManuais", "Manuais do Tavoren").AoClicar(abrir(endereco("Manuais"))),
            Fim(),
            Linha(),
            Grupo("GroupBoxNovidade", "Novidades").Em(&F::GroupBoxNovidade),
              Painel("").Rolagem("ScrollBoxNovidades").AlturaMinima(90), Fim(),
            Fim(),
            Linha(),
            Grupo("GroupBoxComentarios", "Comentários de Visitas").Oculto().Em(&F::GroupBoxComentarios),
              Grade("DBGridComentariosVisita", "comentarios",
                    {{"tipo", "T", 24}, {"razao", "Cliente", 150}, {"de", "De", 100}, {"data", "Data", 80}})
                  .AlturaMaxima(110).Em(&F::DBGridComentariosVisita),
            Fim(),
            Linha(),
            Grupo("GroupBoxInformacoes", "Informações Gerais").Esticada().Em(&F::GroupBoxInformacoes),
              Painel("").Rolagem("ScrollBoxInformacoes").Margens(2).Esticada(),
    };
    // The counters' panels go in here because the list above ends with the container of
    // ScrollBoxInformacoes still open. The block below starts by filling the rest and closing it,
    // so the order of these two loops matters.
    for (TItem& i : LinhasPaineisInformacao())
        linhas.push_back(std::move(i));
    // The elements of an initializer list are const, so the loop takes each as a copy and then
    // moves that copy into the list.
    for (TItem i : {Esticar(), Fim(), Linha(),
                    Link("Label11", "Clique aqui para atualizar as informações(F5)").AoClicar(&F::Label11Click),
                    Linha(),
                    Link("LabelCatalogo", "Catalogo de Produtos").AoClicar(&F::LabelCatalogoClick),
                    Fim(), Linha(),
                    Painel("pRelease").Margens(-1), Rotulo("", "Versão:"),
                    Rotulo("LabelRelease", kLegendaRelease).Em(&F::LabelRelease), Espaco(), Fim(),
                    Fim(), Fim()})
        linhas.push_back(std::move(i));
    // Creates the widgets and ties the grid's source name "comentarios" to DsComentariosVisita.
    // Every use of a member control has to come after this call.
    Componentes.Construir(AreaCliente(), TDeclaracaoTela(std::move(linhas)),
                          {{"comentarios", &DsComentariosVisita}});
    QueryComentariosVisita.Name = QStringLiteral("QueryComentariosVisita");
    // Double click and the context menu's action lead to the same method, which itself checks that
    // there is a row to show.
    DBGridComentariosVisita->OnDblClick = [this](TDBGrid&) { Protegido([this] { Visualizar1Click(); }); };
    // With this policy Qt builds the context menu from the actions added to the grid, so no
    // handler for the menu request is needed.
    DBGridComentariosVisita->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* visualizar = new QAction(QStringLiteral("Visualizar"), DBGridComentariosVisita);
    visualizar->setObjectName(QStringLiteral("Visualizar1"));
    connect(visualizar, &QAction::triggered, this, [this] { Protegido([this] { Visualizar1Click(); }); });
    DBGridComentariosVisita->addAction(visualizar);

    // Rolagem gives the scroll area a name of its own, apart from the panel inside it, so the
    // areas are fetched by name. m_conteudoHist is that inner panel, where the history rows are
    // placed.
    Panel_hist_acesso = Componentes.Controle<QScrollArea>(QStringLiteral("Panel_hist_acesso"));
    ScrollBoxNovidades = Componentes.Controle<QScrollArea>(QStringLiteral("ScrollBoxNovidades"));
    ScrollBoxInformacoes = Componentes.Controle<QScrollArea>(QStringLiteral("ScrollBoxInformacoes"));
    m_conteudoHist = Componentes.Controle(QStringLiteral("Panel_hist_acesso_conteudo"));
    QFont f = LabelEmp->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LabelEmp->setFont(f);
    Image9->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(20, 20));
    Componentes.Controle<QLabel>(QStringLiteral("Image15"))
        ->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16));
    ImageCartaHabilitada->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ImageCartaDesabilitada->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32, QIcon::Disabled));
    // Height 0 keeps the search result collapsed without hiding it; MontarMenu and
    // MostrarResultadoPesquisa change the height from then on.
    PanelInfoPesquisa->setFixedHeight(0);
    TreeMenu->setHeaderHidden(true);
    TreeMenu->setIndentation(22);
    TreeMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click both expands a node and calls TreeMenuDblClick. On a node whose text
    // SepararTextoRotina cannot split, that method returns early and just the expanding remains.
    TreeMenu->setExpandsOnDoubleClick(true);
    connect(TreeMenu, &QTreeWidget::itemDoubleClicked, this, [this] { TreeMenuDblClick(); });
    // m_paineis was filled by the Ajuste callbacks during Construir, so this loop cannot move
    // above it. The style selector uses the panel's object name, which keeps the background off
    // the labels inside. The panels stay hidden until a refresh finds something to show.
    for (const auto& [nome, painel] : m_paineis) {
        painel.painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbe6; }").arg(nome));
        painel.painel->hide();
    }

    // ---- timers
    TimerCorreio = new QTimer(this);
    TimerCorreio->setObjectName(QStringLiteral("TimerCorreio"));
    // Checks for messages every 30 seconds. The tick goes through Protegido because
    // TimerCorreioTimer lets a failed query throw.
    TimerCorreio->setInterval(30000);
    connect(TimerCorreio, &QTimer::timeout, this, [this] { Protegido([this] { TimerCorreioTimer(); }); });
    TimerCorreio->start();
    TimerLogin = new QTimer(this);
    TimerLogin->setObjectName(QStringLiteral("TimerLogin"));
    TimerLogin->setInterval(30000);
    // No Protegido here: TimerLoginTimer has its own catch blocks, which report a failure in a
    // different way.
    connect(TimerLogin, &QTimer::timeout, this, [this] { TimerLoginTimer(); });
    TimerLogin->start();

    // The window previews the release of Ctrl in any of its controls.
    qApp->installEventFilter(this);

    // ---- menu panel keys
    TEventosControle::De(EditAtalho)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    TEventosControle::De(EditLimRotinas)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // Enter and leave events colour the box that has the focus and put its colour back afterwards.
    for (QLineEdit* e : {EditAtalho, EditBusca, EditLimRotinas}) {
        TEventosControle::De(e)->OnEnter = [](QWidget* w) { DestacarCorCampo(w); };
        TEventosControle::De(e)->OnExit = [](QWidget* w) { RestaurarCorCampo(w); };
    }
    // These four also get the window as their own filter, besides the application-wide one above.
    // See eventFilter for what being called twice means.
    EditAtalho->installEventFilter(this);
    EditBusca->installEventFilter(this);
    EditLimRotinas->installEventFilter(this);
    TreeMenu->installEventFilter(this);
    // setText does not emit textEdited, which reports user input alone, so changing the text
    // inside its own handler does not recurse.
    connect(EditBusca, &QLineEdit::textEdited, EditBusca, [this](const QString& t) {
        // lower-case input
        if (t != t.toLower()) {
            // setText moves the cursor to the end; without restoring it, typing a capital in the
            // middle of a word would make the next letter land at the end.
            const int pos = EditBusca->cursorPosition();
            EditBusca->setText(t.toLower());
            EditBusca->setCursorPosition(pos);
        }
    });
}

// Hides the panel while the link still shows its declared caption, two spaces and an X. The
// literal must match the declaration in CriarComponentes exactly. MostrarHistorico brings the
// panel back.
void TFormPrincipal::FecharHistClick()
{
    if (Componentes.Controle<QLabel>(QStringLiteral("LabelFecharHist"))->text() == QLatin1String("  X"))
        Panel_hist->hide();
}

void TFormPrincipal::Label3Click()
{
    Protegido([] { ExecutarItemMenu(QStringLiteral("UtilMensagem")); });
}

// Same refresh as F5 in FormKeyDown.
void TFormPrincipal::Label11Click()
{
    Protegido([this] { AtualizarInformacoes(); });
}

void TFormPrincipal::LabelCatalogoClick()
{
    Protegido([] { AbrirTela(QStringLiteral("TFormListaPrecoProduto")); });
}

// Returns the declarations of the counter panels; nothing is created until Construir runs the
// Ajuste callbacks. The names in the table are the keys that AtualizarInformacoes looks up with
// m_paineis.at, which throws for an unknown key, so a panel renamed here must be renamed there
// too.
std::vector<TItem> TFormPrincipal::LinhasPaineisInformacao()
{
    struct TLink {
        const char* legenda;
        std::function<void()> acao;
    };
    // Two kinds of target: item runs a menu item by name, tela opens a screen by class name.
    // Capturing the bare pointer is sound because the arguments are string literals, which live as
    // long as the program.
    const auto item = [](const char* nome) { return [nome] { ExecutarItemMenu(QString::fromLatin1(nome)); }; };
    const auto tela = [](const char* classe) { return [classe] { AbrirTela(QString::fromLatin1(classe)); }; };
    const struct {
        const char* nome;
        std::vector<TLink> links;
    } paineis[] = {
        {"Panel_clientes_novos", {{"Clique aqui para acessar Clientes", item("venclicli")}}},
        {"Panel_clientes_sem_venda",
         {{"Clique aqui para acessar Clientes sem venda", tela("TFormRelClienteSemVenda")}}},
        {"Panel_pedidos_para_separar", {{"Clique aqui para acessar Pedidos", tela("TFormMapPed")}}},
        {"Panel_pedidos_pendentes", {{"Clique aqui para acessar Pedidos", item("venpvpvoa")}}},
        {"Panel_pedidos_em_espera", {{"Clique aqui para acessar Pedidos", item("venpvpvoa")}}},
        {"Panel_notas_para_atualizar",
         {{"Clique aqui para acessar atualização de Entrada", tela("TFormAtuEntr")},
          {"Clique aqui para acessar Sugestão de Preço", tela("TFormSugestao_Preco")}}},
        {"Panel_notas_nao_enviadas",
         {{"Clique aqui para acessar Nota Fiscal Eletrônica", [] { AbrirMenuForm(QStringLiteral("nfe40")); }}}},
        {"PanelCx", {{"Clique aqui para acessar Fechamento de Caixa", tela("TFormFechCX")}}},
        {"PainelFatDia", {}},
        {"Panel_estoque_min", {{"Clique aqui para acessar Relatório de Estoque", item("relEst")}}},
        {"Panel_faturar_pedido",
         {{"Clique aqui para acessar o \"Faturamento por pedido\"", tela("TFormFatPed")}}},
        {"Panel_faturar_caregamento",
         {{"Clique aqui para acessar o \"Faturamento por carregamento\"", tela("TFormFat")}}},
        {"Panel_pedidos_em_separacao", {{"Clique aqui para acessar Pedidos", tela("TFormPV")}}},
    };
    // Each panel: its text (the cash and the day's invoicing: a memo) and its links; kept in m_paineis.
    std::vector<TItem> linhas;
    for (const auto& d : paineis) {
        const QString nome = QString::fromLatin1(d.nome);
        // These two panels show several lines in a memo and have their own refresh methods; the
        // others have one label that AtualizarPainel writes.
        const bool memo = nome == QLatin1String("PanelCx") || nome == QLatin1String("PainelFatDia");
        // Fixed heights in pixels: 100 for PainelFatDia and 60 for the panels with a label.
        // PanelCx starts at 0 because AtualizarPainelCaixa works out its height from the number of
        // tills listed.
        const int altura = nome == QLatin1String("PainelFatDia") ? 100 : memo ? 0 : 60;
        const QByteArray nomeTexto = memo ? QByteArray(nome == QLatin1String("PanelCx") ? "MemoCx" : "MemoFatDia")
                                          : QByteArray(d.nome) + "_texto";
        // nome and altura are captured by value since the callback runs after this loop has ended.
        // It stores the whole entry with a null text pointer, so it must run before the label's
        // callback below, which fills that pointer in.
        linhas.push_back(Painel(d.nome).Moldura().Espacamento(0).Ajuste([this, nome, altura](QWidget* p) {
            static_cast<QGridLayout*>(p->layout())->setContentsMargins(6, 2, 6, 2);
            m_paineis[nome] = {static_cast<QFrame*>(p), nullptr, altura};
        }));
        if (memo)
            linhas.push_back(Memo(nomeTexto.constData(), "").SomenteLeitura().Esticada().Ajuste([this, nome](QWidget* w) {
                auto* m = static_cast<QPlainTextEdit*>(w);
                m->setFrameShape(QFrame::NoFrame);
                // A fixed-width font is needed because the till list lines up its columns by
                // counting characters with AlinharTexto.
                QFont mono(QStringLiteral("Monospace"));
                mono.setStyleHint(QFont::TypeWriter);
                mono.setPointSize(8);
                m->setFont(mono);
                (nome == QLatin1String("PanelCx") ? MemoCx : MemoFatDia) = m;
            }));
        else
            linhas.push_back(Rotulo(nomeTexto.constData(), "").Ajuste([this, nome](QWidget* w) {
                static_cast<QLabel*>(w)->setWordWrap(true);
                // Memo panels never get this pointer, so AtualizarPainel, which writes through it,
                // must not be used for them.
                m_paineis[nome].texto = static_cast<QLabel*>(w);
            }));
        int i = 0;
        for (const TLink& link : d.links) {
            // i++ tests the old value and then uses the new one: the first link gets the suffix
            // "_link", the second "_link2". Panel_notas_para_atualizar is the panel with both.
            const QByteArray nomeLink = QByteArray(d.nome) + "_link" + (i++ ? QByteArray::number(i) : QByteArray());
            linhas.push_back(Linha());
            // The action is copied out of the table, which is gone when the click comes, and runs
            // inside Protegido.
            linhas.push_back(Link(nomeLink.constData(), link.legenda).AoClicar([this, acao = link.acao] { Protegido(acao); }));
        }
        linhas.push_back(Fim());
        linhas.push_back(Linha());
    }
    return linhas;
}

// Unlike the refresh methods, which use at, this lookup returns nullptr for a name that is not in
// m_paineis.
QFrame* TFormPrincipal::PainelInformacao(const QString& nome) const
{
    const auto it = m_paineis.find(nome);
    return it == m_paineis.end() ? nullptr : it->second.painel;
}

// Runs an action and keeps its exceptions from escaping into Qt, whose event delivery does not
// support exceptions passing through it. EAbort is the quiet cancel and ends without a message, so
// it must be caught before std::exception.
void TFormPrincipal::Protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // The namespace has to be written out: inside the class the plain name would find the
        // static member TratarExcecaoAplicacao and call it directly.
        tavoren::TratarExcecaoAplicacao(this, e);
    }
}

// Copies the company's settings into the session, where the rest of the program reads them. It
// runs once per window, so a change in conf is not picked up here until the window is created
// again.
void TFormPrincipal::CarregarConfiguracao()
{
    Sessao().Configuracao.NivelMaximoCentroCusto =
        AbrirConsultaValor(QStringLiteral("select conf_nivel_maximo_cc from conf where confempparcod =:0"), Sessao().Empresa)
            .toInt();
    TQuery q(QStringLiteral("select conf_faturar_end_cad,conf_parcdiasemana,conf_parcferiado,confefetivarauto,"
                            "conffatdsaid from conf where confempparcod=:0"));
    q.Open(Sessao().Empresa);
    // Only the exact text S means yes; any other content counts as no. The lambda refers to q, so
    // it is valid while q lives.
    const auto sim = [&q](const char* c) { return q[c].AsString() == QLatin1String("S"); };
    Sessao().Configuracao.FaturarEnderecoCadastro = sim("conf_faturar_end_cad");
    Sessao().Configuracao.ParcelasDiaSemana = sim("conf_parcdiasemana");
    Sessao().Configuracao.ParcelasFeriado = sim("conf_parcferiado");
    Sessao().Configuracao.EfetivarAutomatico = sim("confefetivarauto");
    Sessao().Configuracao.FaturamentoDataSaida = sim("conffatdsaid");
    // Set to true for each new window, without consulting conf.
    Sessao().Configuracao.PermitirEfetivacaoAutomatica = true;
}

// ---- show, close, keys -------------------------------------------------------------------------------------------------

void TFormPrincipal::FormShow()
{
    // Chooses the kind of menu each time the window is shown: confmenu 1 gives the tree panel, any
    // other value, including a missing one read as 0, gives the menu bar. The tree is filled in
    // both cases.
    TFormBase::FormShow();
    Protegido([this] { MontarMenu(); });
    setWindowTitle(QStringLiteral("Tavoren - Sistema Integrado de Gestão  -  [") + Sessao().Login.toUpper() + u']');
    const int modo =
        AbrirConsultaValor(QStringLiteral("select confmenu from conf where confempparcod =:0"), Sessao().Empresa).toInt();
    if (modo == 1) {
        if (BarraMenu) {
            // deleteLater lets any event the bar is still handling finish first. The pointer is
            // cleared at once so that a later show in the other mode creates a new bar.
            BarraMenu->deleteLater();
            BarraMenu = nullptr;
        }
        PanelMenu->show();
    } else {
        // The bar is created on the first show that needs it and kept for later ones; without this
        // test, each show would build another.
        if (!BarraMenu && MainMenu1()) {
            BarraMenu = MainMenu1()->CriarBarraMenu(this);
            static_cast<QVBoxLayout*>(layout())->setMenuBar(BarraMenu);
        }
        PanelMenu->hide();
    }
}

// Closes the program through the window. The open screens are asked first, and a refusal cancels
// the close before anything has changed: timers keep running and the login row stays.
void TFormPrincipal::FormClose(TCloseAction& Action)
{
    if (!FecharTelasAbertas(ListaTelasAbertas())) {
        Action = TCloseAction::caNone;
        return;
    }
    LimparTelasAbertas(ListaTelasAbertas());
    // The clean-up is wrapped so that a database error is reported but does not keep the program
    // from ending. If pruning the history fails, the delete after it is skipped as well.
    Protegido([] {
        PodarHistoricoAcesso();
        ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 and usuonlineempparcod = :1 "),
                        QVariantList{Sessao().Usuario, Sessao().Empresa});
    });
    // The login row has just been deleted, so a further tick of TimerLogin would report a
    // disconnection.
    TimerCorreio->stop();
    TimerLogin->stop();
    // The window is just hidden here; ending the program is Terminar's part.
    Action = TCloseAction::caHide;
    Terminar();
}

// F5 refreshes and returns before the Ctrl handling and the base class see the key.
void TFormPrincipal::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F5) {
        Protegido([this] { AtualizarInformacoes(); });
        return;
    }
    // The matching SoltarTeclaCtrl is called from eventFilter, which sees the release in whichever
    // control of this window has the focus.
    PressionarTeclaCtrl(Key);
    if (Key == Qt::Key_Escape)
        return; // Esc does not close the main window
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPrincipal::FormKeyPress(QChar&)
{
    // The menu panel's boxes and the tree use Enter themselves: no Enter-as-Tab here.
}

// The boxes and the tree can pass here twice for one event: first through the application-wide
// filter, then through their own. Returning true in the first pass stops the event, so an Enter
// runs its action once. Whatever returns false, such as noting a press or moving the focus, must
// tolerate being repeated.
bool TFormPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // The application-wide filter also sees other windows and objects that are not widgets.
    // isWidgetType has to come before the cast, and window() == this limits the call to this
    // window's controls.
    if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Control
        && objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == this)
        SoltarTeclaCtrl(Qt::Key_Control);
    if (evento->type() == QEvent::KeyPress && (objeto == EditAtalho || objeto == EditBusca || objeto == EditLimRotinas)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Remembers which box received the press, so that its release can be told from one whose
        // press went elsewhere.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            m_enterPressionado = objeto;
    }
    if (evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        // Only the boxes' own release counts: the window's copy of it (a real display hands the release to the
        // window first) leaves the noted press alone.
        if (enter && !static_cast<QKeyEvent*>(evento)->isAutoRepeat()
            && (objeto == EditAtalho || objeto == EditBusca || objeto == EditLimRotinas)) {
            // Example: a message is closed by pressing Enter, the focus returns to EditBusca, and
            // the release arrives there. No press was noted for the box, so the release is
            // swallowed and no search starts. Clearing the note makes each press count for one
            // release.
            enter = m_enterPressionado == objeto;
            m_enterPressionado = nullptr;
            if (!enter)
                return true; // the Enter of another window
        }
        if (objeto == EditAtalho || objeto == EditBusca) {
            // Arrow down moves from the boxes into the tree; returning false lets the box still
            // process the key.
            if (tecla == Qt::Key_Down) {
                TreeMenu->setFocus();
                return false;
            }
            if (enter) {
                if (objeto == EditAtalho)
                    Protegido([this] { EditAtalhoEnter(); });
                else
                    Protegido([this] { EditBuscaEnter(); });
                return true;
            }
        } else if (objeto == EditLimRotinas && enter) {
            // A new limit needs a full rebuild, since existing rows would be kept otherwise.
            Protegido([this] {
                LiberarPaineisHistorico();
                MontarHistoricoAcesso();
            });
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == TreeMenu) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // The tree acts on the press, while the boxes act on the release. The event is consumed so
        // the tree does not also apply its own meaning to these keys.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            TreeMenuDblClick();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

// ---- menu panel ------------------------------------------------------------------------------------------------------------

void TFormPrincipal::MontarMenu()
{
    // Fills the tree, narrowed by the text in EditBusca, and shows or collapses the result panel.
    // The returned row count matters only during a search, where 0 means nothing was found.
    const QString busca = EditBusca->text();
    const int linhas = MontarMenuArvore(Sessao().Login, TreeMenu, busca);
    if (!busca.isEmpty())
        MostrarResultadoPesquisa(busca, linhas == 0);
    else
        PanelInfoPesquisa->setFixedHeight(0);
}

// The panel's lines are fixed and its height decides what is seen: 35 pixels reveal the first line
// with the searched text, 170 also the "nothing found" line and the suggestions.
void TFormPrincipal::MostrarResultadoPesquisa(const QString& texto, bool nadaEncontrado)
{
    PanelInfoPesquisa->setVisible(true);
    Label_texto_da_pesquisa->setText(u'"' + texto + u'"');
    if (nadaEncontrado) {
        Label_texto_erro_pesquisa->setText(u'"' + texto + u'"');
        PanelInfoPesquisa->setFixedHeight(170);
    } else {
        PanelInfoPesquisa->setFixedHeight(35);
    }
}

// Works on the current item and not on a clicked one, which lets the keys in eventFilter use it
// too.
void TFormPrincipal::TreeMenuDblClick()
{
    QTreeWidgetItem* no = TreeMenu->currentItem();
    if (!no)
        return;
    QString atalho, descricao;
    // False means the text is not that of a routine, so there is nothing to open.
    if (!SepararTextoRotina(no->text(0), atalho, descricao))
        return;
    // Capturing by reference is fine because Protegido runs the action before returning. The inner
    // callback captures just this, so it does not depend on these locals.
    Protegido([&] {
        AbrirRotinaMenu(descricao, atalho, [this] {
            LiberarPaineisHistorico();
            MontarHistoricoAcesso();
        });
    });
}

// Finds the routine by its typed shortcut in the menu query. The search box is emptied first,
// since a leftover filter would restrict the rows that MontarMenu loads. Exceptions are caught by
// the caller in eventFilter.
void TFormPrincipal::EditAtalhoEnter()
{
    const QString atalho = EditAtalho->text();
    EditBusca->clear();
    MontarMenu();
    TQuery& q = QMenu();
    // Rows whose menucod equals their menugrupo are the groups themselves and are skipped. The
    // shortcut is compared as text, so a typed "07" does not match a stored "7". The first match
    // is used.
    for (q.First(); !q.Eof(); q.Next())
        if (q["menucod"].AsInteger() != q["menugrupo"].AsInteger() && q["menuatalho"].AsString() == atalho) {
            const QString descricao = q["menudes"].AsString();
            AbrirRotinaMenu(descricao, atalho, [this] {
                LiberarPaineisHistorico();
                MontarHistoricoAcesso();
            });
            // The box is cleared after a match; when nothing is found, the typed shortcut stays so
            // it can be corrected.
            EditAtalho->clear();
            return;
        }
    MostrarMensagem(QStringLiteral("Não foi possível encontrar a rotina ") + atalho, tmInformacao);
}

void TFormPrincipal::EditBuscaEnter()
{
    MontarMenu();
}

void TFormPrincipal::Image9Click()
{
    Protegido([this] { MontarMenu(); });
}

// ---- recent screens --------------------------------------------------------------------------------------------------------

void TFormPrincipal::MontarHistoricoAcesso()
{
    // Adds a row for each recent screen. Callers that refresh must run LiberarPaineisHistorico
    // first; the constructor need not, as there are no rows yet. An empty limit becomes 5, and the
    // box shows it.
    if (EditLimRotinas->text().isEmpty())
        EditLimRotinas->setText(QStringLiteral("5"));
    // Joins the history with the normal menu and with the personalised reports, newest access
    // first. The limit applies to the joined result, so both sources compete for the same places.
    TQuery q(QStringLiteral(
        "select * from ("
        " select distinct f.menuatalho, f.menudes, f.menuform, upper(p.menudes) || ' => ' || f.menudes as descricao,"
        "        h.ha_data"
        " from menu f join hist_acesso h on h.ha_menuform = f.menuform and h.ha_usuparcod = :usuario"
        " left join menu p on p.menucod = f.menugrupo"
        " where f.menuativo = 'S'"
        " union"
        " select distinct f.menuatalho, f.menudes, f.menuform, 'RELATÓRIOS PERSONALIZADOS => ' || f.menudes,"
        "        h.ha_data"
        " from menurel f join hist_acesso h on h.ha_menuform = f.menuform and h.ha_usuparcod = :usuario"
        " where f.menuativo = 'S'"
        ") t order by ha_data desc limit :limite"));
    // The user's placeholder occurs twice but takes one value, so the list has two entries: user,
    // then limit.
    q.Open(QVariantList{Sessao().Usuario, EditLimRotinas->text().toInt()});
    auto* grade = static_cast<QGridLayout*>(m_conteudoHist->layout());
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++n;
        const QString chave = q["menuform"].AsString();
        const QString nome = QStringLiteral("panel_") + chave;
        // Two menu entries can share one menuform and so give two rows. The panel is named after
        // menuform, so the first, more recent one stays and the repeat is skipped.
        if (m_conteudoHist->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            continue;
        // The tooltip is data as well as a hint: executaClick reads it back to learn the shortcut
        // and description. The visible caption cannot serve, because it carries the group's name
        // and loses accents and case.
        const QByteArray dica = (q["menuatalho"].AsString() + u'-' + q["menudes"].AsString()).toUtf8();
        const QByteArray texto =
            RemoverAcentos(q["menuatalho"].AsString() + u'-' + q["descricao"].AsString()).toUpper().toUtf8();
        // The declarations take character pointers, so the names are kept in local variables that
        // live until the row has been built.
        const QByteArray imagem = ("image_" + chave).toUtf8(), rotulo = ("label_" + chave).toUtf8();
        const TDeclaracaoTela linha{
            Rotulo(imagem.constData(), "").Largura(40).Dica(dica.constData()),
            Link(rotulo.constData(), texto.constData()).Dica(dica.constData()).Ajuste([this](QWidget* w) {
                connect(static_cast<TLabelLink*>(w), &TLabelLink::clicked, this, [this, w] { executaClick(w); });
            }),
        };
        // Every row has a builder of its own, so the controls are looked up within this row.
        TConstrutorTela construtor(this);
        QWidget* painel = construtor.ConstruirParte(linha);
        painel->setObjectName(nome);
        painel->setFixedHeight(25);
        painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; }").arg(nome));
        painel->setToolTip(QString::fromUtf8(dica));
        static_cast<QGridLayout*>(painel->layout())->setColumnStretch(1, 1);
        construtor.Controle<QLabel>(QString::fromUtf8(imagem))
            ->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
        // The rows stand one under the other, the free height below the last.
        grade->setRowStretch(m_linhaHist, 0);
        grade->addWidget(painel, m_linhaHist++, 0);
        grade->setRowStretch(m_linhaHist, 1);
        // Notes the row so that LiberarPaineisHistorico can free it.
        RegistrarPainel(m_paineisHist, painel);
    }
    // 25 pixels for each row read, the height fixed on the rows above, plus 70 for the rest of the
    // panel: 5 rows give 5 * 25 + 40 + 30 = 195.
    Panel_hist->setFixedHeight(n * 25 + 40 + 30);
    MontarNovidades(GroupBoxNovidade, ScrollBoxNovidades, [this](int c) { AbrirNovidade(ScrollBoxNovidades, c); });
}

// Frees the rows at once, which is why it must not run while one of their labels is still handling
// a click. Resetting m_linhaHist makes the next build start at the top of the grid again.
void TFormPrincipal::LiberarPaineisHistorico()
{
    for (TipoPainel& p : m_paineisHist)
        delete p.Painel.data();
    m_paineisHist.clear();
    m_linhaHist = 0;
}

// The tooltip is copied before the delay, since the label may be gone when the action runs. A null
// sender gives an empty text.
void TFormPrincipal::executaClick(QWidget* Sender)
{
    const QString dica = Sender ? Sender->toolTip() : QString();
    // A zero-delay timer runs once control is back in the event loop. Passing this as context
    // cancels it if the window is destroyed first.
    QTimer::singleShot(0, this, [this, dica] {
        // Run after the click: a successful opening rebuilds the area and frees the clicked entry.
        Protegido([this, dica] {
            MontarMenu();
            QString atalho, descricao;
            SepararTextoRotina(dica, atalho, descricao);
            AbrirRotinaMenu(descricao, atalho, [this] {
                LiberarPaineisHistorico();
                MontarHistoricoAcesso();
            });
        });
    });
}

// Any answer other than yes leaves the history as it is. After emptying it in the database, the
// rows are rebuilt from there, so the panel shows what is really stored.
void TFormPrincipal::Image15Click()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"), tmConfirmacao)
        != mrYes)
        return;
    Protegido([this] {
        EsvaziarHistoricoAcesso(Sessao().Usuario);
        LiberarPaineisHistorico();
        MontarHistoricoAcesso();
    });
}

// ---- information area ---------------------------------------------------------------------------------------------------------

bool TFormPrincipal::TemDireito(const QString& chave) const
{
    // Outside a support session, a database without the priv table grants nothing, and
    // PodeAbrirTela is not asked.
    if (!Sessao().Suporte() && !RelacoesInstaladas({"priv"}))
        return false;
    return PodeAbrirTela(chave);
}

// Shows or hides a panel that has one line of text. A count of 3 with the suffix " pedido(s)
// pendente(s)." reads "Existe(m) 3 pedido(s) pendente(s)."; the suffix brings its own leading
// space. Hidden panels add nothing to m_alturaCorrente, which the caller resets before the first
// panel.
void TFormPrincipal::AtualizarPainel(const QString& nome, bool direito, int contagem, const QString& sufixo)
{
    TPainel& p = m_paineis.at(nome);
    if (!direito || contagem <= 0) {
        p.painel->hide();
        return;
    }
    p.texto->setText(QStringLiteral("Existe(m) ") + QString::number(contagem) + sufixo);
    p.painel->setFixedHeight(p.altura);
    p.painel->show();
    m_alturaCorrente += p.altura;
}

void TFormPrincipal::AtualizarComentariosVisita()
{
    const TTrechoSQL sql = SQLAvisosComentariosVisita(Sessao().Usuario);
    // Closed before the table check, so that when the table is missing the query stays inactive
    // and Visualizar1Click finds nothing to open.
    QueryComentariosVisita.Close();
    if (!RelacoesInstaladas({"visita_comentario"})) {
        GroupBoxComentarios->hide();
        return;
    }
    QueryComentariosVisita.SetSQL(sql.Texto);
    QueryComentariosVisita.Open(sql.Parametros());
    GroupBoxComentarios->setVisible(!QueryComentariosVisita.IsEmpty());
}

// Opens the visit behind the selected comment, then refreshes the list.
void TFormPrincipal::Visualizar1Click()
{
    if (!QueryComentariosVisita.Active() || QueryComentariosVisita.IsEmpty())
        return;
    // A row of type R is a reply. It is marked as read only when vc_c_usuparcod is the current
    // user; another user who looks at it leaves the mark alone.
    const bool resposta = QueryComentariosVisita[u"tipo"].AsString() == u"R";
    const int visita = QueryComentariosVisita[u"vc_visitas_cod"].AsInteger();
    if (resposta && QueryComentariosVisita[u"vc_c_usuparcod"].AsInteger() == Sessao().Usuario)
        MarcarRespostaLida(dbkuo(), QueryComentariosVisita[u"vc_id"].AsInteger());
    // The viewer takes the visit maintenance's rights.
    DefinirMenuAtual(QStringLiteral("frmmanvisitas"));
    // The QPointer turns null if the screen is destroyed while it is shown, and the delete below
    // then does nothing.
    QPointer<TFrmManVisitasVisu> v = new TFrmManVisitasVisu;
    v->Abrir(visita, resposta ? QStringLiteral("G") : QStringLiteral("V"));
    v->ShowModal();
    delete v.data();
    AtualizarComentariosVisita();
}

// Refreshes the whole right-hand column; used by the constructor, F5 and the link. Each block
// works out the right first and runs its count only if granted, because a query on a table that is
// not installed would fail. Panels hidden in this pass may return in the next.
void TFormPrincipal::AtualizarInformacoes()
{
    TimerCorreioTimer();
    TimerLoginTimer();
    AtualizarComentariosVisita();
    // Starting height for the scrolled area, to which each visible panel adds its own. Two panels
    // of 60 and the daily invoicing of 100 give 60 + 60 + 60 + 100 = 280.
    m_alturaCorrente = 60;
    const bool mapeiaPedidos = ConfSim(QStringLiteral("confmappv"));

    // clients awaiting configuration
    {
        // Counts unblocked clients with at least one gap: no clitc, neither limit field set, or no
        // payment plan. A client with several gaps counts once. The query has no company, hence
        // the empty QVariant.
        const bool direito = ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente() && RelacoesInstaladas({"cli"});
        AtualizarPainel(QStringLiteral("Panel_clientes_novos"), direito,
                        direito ? Contar(QStringLiteral(
                                             "select count(distinct cliparcod) from cli where clibloq = 'N' and "
                                             "(coalesce(clitc::text, '') in ('', '0') or (clilimd is null and "
                                             "coalesce(clilim, 0) <= 0) or coalesce(cli_plano_pagamento, 0) <= 0)"),
                                         QVariant())
                                : 0,
                        QStringLiteral(" cliente(s) aguardando configuração de Créd./Cob."));
    }
    // clients without sales
    {
        // Meant for representatives: it counts active clients assigned to the current user whose
        // last sale is 30 days old or more. A sale 30 days ago counts, one 29 days ago does not,
        // and a client without a sale counts because the left join leaves the days null.
        bool direito = RelacoesInstaladas({"rca", "cli", "sd.vw_fat"})
                       && ParceiroRepresentante(Sessao().Usuario);
        AtualizarPainel(
            QStringLiteral("Panel_clientes_sem_venda"), direito,
            direito ? Contar(QStringLiteral(
                                 "select count(*) from (select c.parcod, v.v_diasultcomp from cli "
                                 " join par c on c.parcod = cli.cliparcod "
                                 " left join (select fat_par_cod, current_date - max(fat_nf_dtemi)::date as v_diasultcomp "
                                 "   from sd.vw_fat where fat_opnftipo_cod in ('VE','VI','VV') and fat_nf_sta <> 'EX' "
                                 "   and fat_emp_cod = :empresa and fat_rca_cod = :usuario group by fat_par_cod) v "
                                 "   on v.fat_par_cod = c.parcod "
                                 " where c.parsit = 'A' and cli.clircaparcod = :usuario "
                                 " and case when v_diasultcomp is null then 1=1 else v_diasultcomp>=30 end) t"),
                             QVariantList{Sessao().Empresa, Sessao().Usuario})
                    : 0,
            QStringLiteral(" cliente(s) sem venda a 30 dias ou mais."));
    }
    const bool pv = RelacoesInstaladas({"pv"});
    // Template shared by three panels; %1 is the whole comparison on pvsta, operator included. It
    // takes approved, unblocked orders scheduled up to today. An order in AA appears both under
    // orders to separate and under orders to invoice, since the latter accepts AA and MP.
    const QString sqlSeparacao = QStringLiteral(
        "select count(pvcod) as clicod from pv where pvsta%1 and pvbloq = 'N'  and pvsit = 'APROVADO'  and "
        "cast(pvdtprog as date)<=cast(now() as date) and pvempparcod = :0");
    // orders to separate
    {
        // Besides the right, this needs confmappv switched on; the panel for orders in separation
        // further down does not.
        const bool direito = pv && mapeiaPedidos && TemDireito(QStringLiteral("formmapped"));
        AtualizarPainel(QStringLiteral("Panel_pedidos_para_separar"), direito,
                        direito ? Contar(sqlSeparacao.arg(QStringLiteral("='AA'"))) : 0,
                        QStringLiteral(" pedido(s) disponíveis para separação."));
    }
    // pending and waiting orders
    {
        // One right covers both panels, which differ in the status counted: AP or EP.
        const bool direito = pv && TemDireito(QStringLiteral("formpvtl"));
        AtualizarPainel(QStringLiteral("Panel_pedidos_pendentes"), direito,
                        direito ? Contar(QStringLiteral("select count(pvcod) from pv where pvsta = 'AP' and pvempparcod =:0"))
                                : 0,
                        QStringLiteral(" pedido(s) pendente(s)."));
        AtualizarPainel(QStringLiteral("Panel_pedidos_em_espera"), direito,
                        direito ? Contar(QStringLiteral("select count(pvcod) from pv where pvsta = 'EP' and pvempparcod =:0"))
                                : 0,
                        QStringLiteral(" pedido(s) em espera(s)."));
    }
    // entries to update
    {
        // Counts notes in status NA whose operation has nature E, leaving out adjustment
        // operations (AJ).
        const bool direito = RelacoesInstaladas({"nf", "opnf"}) && TemDireito(QStringLiteral("formatuentr"));
        AtualizarPainel(QStringLiteral("Panel_notas_para_atualizar"), direito,
                        direito ? Contar(QStringLiteral("select count(nfnum) from nf join opnf on opnfnat='E' and "
                                                        "opnftopnfcod<>'AJ' and nfopnfcod=opnfcod and nfempparcod = :0 "
                                                        "and nfsta = 'NA' "))
                                : 0,
                        QStringLiteral(" nota(s) para atualizar a entrada."));
    }
    // NF-e not sent
    {
        // A note counts when all three protocol columns are empty; a value in any one of them
        // takes it out. The inner join leaves out notes that have no row in nfe.
        const bool direito = RelacoesInstaladas({"nf", "nfe", "opnf"}) && TemDireito(QStringLiteral("nfe40"));
        AtualizarPainel(
            QStringLiteral("Panel_notas_nao_enviadas"), direito,
            direito ? Contar(QStringLiteral(
                          "select count(nfnum) from nf join nfe on nfe_nfcod = nfcod join opnf on nfopnfcod = opnfcod "
                          "where opnfesp = 'NF' and opnfsta in ('C','GC') and opnftopnfcod <> 'AJ' and "
                          "nftipoemissao = 'P' and nfsta <> 'EX' and nfempparcod = :0 and "
                          "coalesce(nfe_infprot_nprot, '') = '' and coalesce(nfe_infinut_nprot, '') = '' and "
                          "coalesce(nfe_infdeneg_nprot, '') = ''"))
                    : 0,
            QStringLiteral(" nota(s) não enviadas ou não protocoladas."));
    }
    // The two memo panels have their own methods but add to the same running height.
    AtualizarPainelCaixa(TemDireito(QStringLiteral("formfechcx")));
    AtualizarPainelFatDia(RelacoesInstaladas({"sd.vw_fat", "sd.vw_pv", "opnf"}) && TemDireito(QStringLiteral("formfat")));
    // stock below minimum
    {
        // Either right is enough to see the stock warning.
        const bool direito = TemDireito(QStringLiteral("formnf")) || TemDireito(QStringLiteral("formpc"));
        AtualizarPainel(
            QStringLiteral("Panel_estoque_min"), direito,
            direito ? Contar(QStringLiteral("select count(estprocod) from est where estqtde<estqtdemin and estempparcod =:0"))
                    : 0,
            QStringLiteral(" produto(s) com estoque abaixo do estoque mínimo."));
    }
    // orders to invoice
    {
        const bool direito = pv && mapeiaPedidos && TemDireito(QStringLiteral("formfatped"));
        AtualizarPainel(QStringLiteral("Panel_faturar_pedido"), direito,
                        direito ? Contar(sqlSeparacao.arg(QStringLiteral(" in ('AA','MP')"))) : 0,
                        QStringLiteral(" pedido(s) disponíveis para serem faturados."));
    }
    // loads to invoice
    {
        // Where the company uses the blind check, a load counts once it has been released; where
        // the setting holds another value, the release does not matter.
        const bool direito = TemDireito(QStringLiteral("formfat"));
        AtualizarPainel(QStringLiteral("Panel_faturar_caregamento"), direito,
                        direito ? Contar(QStringLiteral(
                                      "select count(carcod) from car join conf on confempparcod = carempparcod "
                                      "where carempparcod = :0 and carsta not in ('EX','FT') and "
                                      "(conf_usa_conf_cega <> 'S' or car_conf_cega_liberado = 'S')"))
                                : 0,
                        QStringLiteral(" carregamento(s) disponíveis para serem faturados."));
    }
    // orders in separation
    {
        const bool direito = pv && TemDireito(QStringLiteral("formmapped"));
        AtualizarPainel(QStringLiteral("Panel_pedidos_em_separacao"), direito,
                        direito ? Contar(sqlSeparacao.arg(QStringLiteral("='MP'"))) : 0,
                        QStringLiteral(" pedido(s) em separação."));
    }
    // The minimum height makes the scroll area offer scrolling when the visible panels need more
    // room than it has. It is set last, after every panel has added its share.
    m_alturaInformacoes = m_alturaCorrente;
    ScrollBoxInformacoes->widget()->setMinimumHeight(m_alturaInformacoes);
    MontarNovidades(GroupBoxNovidade, ScrollBoxNovidades, [this](int c) { AbrirNovidade(ScrollBoxNovidades, c); });
}

// Lists the open tills that have not been closed lately and those without any closing, and sizes
// the panel to fit the text.
void TFormPrincipal::AtualizarPainelCaixa(bool direito)
{
    TPainel& p = m_paineis.at(QStringLiteral("PanelCx"));
    MemoCx->clear();
    if (!direito) {
        p.painel->hide();
        return;
    }
    int altura = 0;
    QStringList linhas;
    // Takes tills whose last closing is before yesterday: on the 10th, one closed on the 8th is
    // listed and one closed on the 9th is not. For a till not in status A the inner query finds
    // nothing, and the null drops it.
    TQuery fechados(QStringLiteral(
        "select * from(select cxcod,cxdes,(select cxfdfech from cxf where cxcod = cxfcxcod and cxsta = 'A' "
        "order by cxfdfech desc limit 1) as fechamento from cx) as t where fechamento is not null and "
        "fechamento < cast(now() - interval '1 days ' as date) "));
    fechados.Open();
    if (!fechados.IsEmpty()) {
        linhas << QString::number(fechados.RecordCount()) + QStringLiteral(" caixa(s) ainda está(ão) aberto(s).")
               << QString();
        for (fechados.First(); !fechados.Eof(); fechados.Next())
            linhas << AlinharTexto(QStringLiteral("Últ. fech.: ") + fechados["fechamento"].AsDate().toString(
                                                                       QStringLiteral("dd/MM/yyyy")),
                                   25, u'e', false)
                          + QStringLiteral(" - ") + AlinharTexto(fechados["cxdes"].AsString(), 25, u'e', true);
        // Estimates 16 pixels per till plus 64 for the block's heading and spacing. Three tills
        // give 112, and with the 35 added at the end the panel is 147 high.
        altura += fechados.RecordCount() * 16 + 64;
    }
    TQuery nunca(QStringLiteral("select cxdes from cx where cxsta = 'A' and (select cxfdfech from cxf where "
                                "cxcod = cxfcxcod order by cxfdfech desc limit 1) is null order by cxcod"));
    nunca.Open();
    if (!nunca.IsEmpty()) {
        // The dashed line separates the two blocks, so it is left out when the first one is empty.
        if (!linhas.isEmpty())
            linhas << QString(70, u'-');
        linhas << QString::number(nunca.RecordCount()) + QStringLiteral(" caixa(s) nunca foi(ram) fechado(s).")
               << QString();
        for (nunca.First(); !nunca.Eof(); nunca.Next())
            linhas << AlinharTexto(nunca["cxdes"].AsString(), 25, u'e', true);
        altura += nunca.RecordCount() * 16 + 64;
    }
    // Each filled block adds at least 80, so 0 means that both lists were empty.
    if (altura == 0) {
        p.painel->hide();
        return;
    }
    MemoCx->setPlainText(linhas.join(u'\n'));
    // The entry starts with height 0 and gets a new one at each refresh, because the number of
    // tills listed changes.
    p.altura = altura + 35;
    p.painel->setFixedHeight(p.altura);
    p.painel->show();
    m_alturaCorrente += p.altura;
}

// Shows the day's sales so far, invoiced and not yet invoiced. Unlike the counters, this panel
// appears for anyone with the right even when both totals are zero.
void TFormPrincipal::AtualizarPainelFatDia(bool direito)
{
    TPainel& p = m_paineis.at(QStringLiteral("PainelFatDia"));
    MemoFatDia->clear();
    if (!direito) {
        p.painel->hide();
        return;
    }
    const double faturado = AbrirConsultaValor(QStringLiteral(
        "select sum(round(fat_vl,2)) as faturado from sd.vw_fat join opnf on opnfcod=fat_opnf_cod where "
        "fat_opnftipo_cod='VE' and opnfsta<>'C' and fat_nf_sta<>'EX' and fat_nf_dtlan between "
        "cast(to_char(now(),'yyyy-MM-dd 00:00:00 ') as timestamp) and cast(to_char(now(),'yyyy-MM-dd HH24:MI:ss') as "
        "timestamp)")).toDouble();
    const double naoFaturado = AbrirConsultaValor(QStringLiteral(
        "select sum(round(pv_vl,2)) as faturado from sd.vw_pv join opnf on opnfcod=pv_opnf_cod where "
        "pv_opnftipo_cod='VE' and opnfsta<>'C' and pv_sta in ('AA','MP','MT') and pv_dtlan between "
        "cast(to_char(now(),'yyyy-MM-dd 00:00:00 ') as timestamp) and cast(to_char(now(),'yyyy-MM-dd HH24:MI:ss') as "
        "timestamp)")).toDouble();
    MemoFatDia->setPlainText(QStringLiteral("Informações de Faturamento diário:\n\nTotal faturado: ")
                             + FormatFloat(QStringLiteral("#,##0.00"), faturado)
                             + QStringLiteral("\nTotal não faturado: ")
                             + FormatFloat(QStringLiteral("#,##0.00"), naoFaturado));
    p.altura = 100;
    p.painel->setFixedHeight(100);
    p.painel->show();
    m_alturaCorrente += 100;
}

// ---- timers -------------------------------------------------------------------------------------------------------------------

void TFormPrincipal::TimerCorreioTimer()
{
    // Counts messages neither received nor deleted for the user; distinct keeps a message with
    // several rows from counting twice. A failed query throws, so the timer and the
    // ContarMensagens service call this through Protegido.
    const int n = AbrirConsultaValor(QStringLiteral("select count(distinct menspara_mens_cod) from mens_para where "
                                                    "menspara_dtreceb is null and menspara_dtexc is null and "
                                                    "menspara_para=:0"),
                                     Sessao().Usuario)
                      .toInt();
    // The label's font is copied, changed in one of the branches and set once at the end.
    QFont f = LabelMensagens->font();
    if (n <= 0) {
        LabelMensagens->setText(QStringLiteral("Não há mensagens novas pra você."));
        f.setBold(false);
        LabelMensagens->setStyleSheet(QStringLiteral("color: #808080;"));
        ImageCartaHabilitada->hide();
        ImageCartaDesabilitada->show();
    } else {
        LabelMensagens->setText(n == 1 ? QStringLiteral("Há 1 nova mensagem pra você.")
                                       : QStringLiteral("Há ") + QString::number(n)
                                             + QStringLiteral(" novas mensagens pra você."));
        f.setBold(true);
        LabelMensagens->setStyleSheet(QStringLiteral("color: blue;"));
        ImageCartaDesabilitada->hide();
        ImageCartaHabilitada->show();
    }
    LabelMensagens->setFont(f);
}

// Checks that the session still has its row in usuonline for this company, user and address. When
// the row is gone, the user is told and the program ends. Support sessions run the query but are
// exempt from the consequence.
void TFormPrincipal::TimerLoginTimer()
{
    try {
        const QString sql = QStringLiteral("select usuonlineip,usuonlineempparcod,usuonlineusuparcod,usuonlinedt "
                                           "from usuonline where usuonlineempparcod = :0 and usuonlineusuparcod =:1 "
                                           "and usuonlineip =:2");
        const QVariantList parametros{Sessao().Empresa, Sessao().Usuario, LeitorIP() ? LeitorIP()() : Sessao().Estacao()};
        // the address column reads as the empty text when the row is missing
        const QString linha = AbrirConsultaValor(sql, parametros).toList().value(0).toString();
        if (!Sessao().Suporte() && linha.isEmpty()) {
            // Both timers stop before the message appears; while it waits for an answer the event
            // loop keeps running, and another tick would put up a second message.
            TimerLogin->stop();
            TimerCorreio->stop();
            MostrarMensagem(QString::fromUtf8(kMensagemDesconectado), tmInformacao);
            Terminar();
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // A failed check gives a warning and the session goes on; just a successful query without
        // a row counts as a disconnection.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Chooses the wording for an uncaught error, from the most specific case to the most general. It
// is static because it is installed as a plain function and needs no window.
void TFormPrincipal::TratarExcecaoAplicacao(QObject*, const std::exception& E)
{
    if (ExcecaoJaAvisada(E))
        return;
    // A lost connection is recognised by its text before any type is tested, so the advice to
    // restart appears whichever exception class carries it.
    const QString mensagem = QString::fromUtf8(E.what());
    if (mensagem.contains(QLatin1String("Could not send Query(connection dead)"))
        || mensagem.contains(QLatin1String("Could not send Query to backend")))
        MostrarMensagem(QStringLiteral("A Conexão com o servidor foi perdida.\r\nFeche o programa e tente novamente.\r\n")
                            + mensagem,
                        tmAdvertencia);
    else if (const auto* d = dynamic_cast<const EDatabaseError*>(&E); d && d->Texto() != d->message())
        MostrarMensagem(d->Texto(), tmAdvertencia); // a field's refusal, in the clerk's words
    else if (dynamic_cast<const pg::PgError*>(&E)) {
        // A condition the translation table knows is told in Portuguese; the server's own sentences otherwise.
        const TMensagemExcecao m = TraduzirExcecao(E);
        if (!m.Texto.startsWith(QLatin1String("Ocorreu o seguinte erro:")))
            MostrarMensagem(m.Texto, m.Tipo);
        else
            MostrarMensagem(pg::ServerSentences(mensagem) + QStringLiteral("\r\n") + NomeClasse(E), tmAdvertencia);
    } else
        MostrarMensagem(mensagem + QStringLiteral("\r\n") + NomeClasse(E), tmAdvertencia);
}

// Blocks clients who have not bought for a configured number of days, at most once a day for each
// program folder, because the date of the last run is kept in an ini file there.
void TFormPrincipal::bloqueiaCliSemVenda()
{
    const QString arquivo = ArquivoPastaPrograma(QStringLiteral("confclisemvenda.ini"));
    // The date is compared as text, so it must be written and read in this same format.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (QFile::exists(arquivo)
        && IniFile(arquivo).readString(QStringLiteral("Bloqueio"), QStringLiteral("UltimaExecucao")) == hoje)
        return;
    // A missing or zero setting switches the blocking off. The date is still written below, so a
    // number entered later that day takes effect on the next day.
    const int dias =
        AbrirConsultaValor(QStringLiteral("select confbloqclisemvenda from conf where confempparcod = :0"), Sessao().Empresa)
            .toInt();
    // With 90 days, a last purchase 91 days ago blocks the client and one 90 days ago does not. A
    // client without a purchase date is given today's date, a difference of 0, and so is not
    // blocked.
    if (dias > 0 && RelacoesInstaladas({"cli"}))
        ExecutarComando(QStringLiteral("update cli set clibloq = 'S' where ABS(COALESCE(cliducomp, CURRENT_DATE) - "
                                       "CURRENT_DATE) > :0"),
                        dias);
    // Written after the update, so if the update throws, the day does not count as done and the
    // next start tries again.
    IniFile ini(arquivo);
    ini.writeString(QStringLiteral("Bloqueio"), QStringLiteral("UltimaExecucao"), hoje);
}

// ---- start-up ----------------------------------------------------------------------------------------------------------------

namespace {

// Maps a module's class name to the function that creates it. The function-local static exists
// from first use, whatever the order of registration.
QHash<QString, std::function<QObject*(QObject*)>>& FabricasModulos()
{
    static QHash<QString, std::function<QObject*(QObject*)>> f;
    return f;
}

// Modules are created in this order. A registered factory whose class is not in this list is not
// used by CriarModulosDadosPrograma.
const char* const kModulosDados[] = {"TDMFeriado", "TDMVen", "TDMFin", "TDMConf", "TDMBG", "TDMRCA", "TDMCPRRel",
                                     "TDMMapa", "TDMLoc", "TDMImpressao", "TDMPVRel", "TDMEtiqueta",
                                     "TDMPVBalcaoBuscaPro", "TDMPVBuscaPro"};

} // namespace

// A second registration under the same class name replaces the first, and it must come before the
// modules are created to have any effect.
void RegistrarModuloDados(const QString& classe, std::function<QObject*(QObject*)> fabrica)
{
    FabricasModulos()[classe] = std::move(fabrica);
}

void CriarModulosDadosPrograma(QObject* dono)
{
    // The menu bar's items live with the connection data module, whose handlers find open screens by class name.
    new TMenuPrincipal(DMComp() ? static_cast<QObject*>(DMComp()) : dono);
    // Set only when nobody has supplied a lookup yet, so a hook installed earlier is kept.
    if (DMComp() && !DMComp()->Ganchos.TelaAberta)
        DMComp()->Ganchos.TelaAberta = [](const QString& classe) { return TelaAberta(classe); };
    // Each name gives an object: from its factory if one is registered, otherwise an empty QObject
    // standing under the module's name. The owner is passed as parent, which then frees it.
    for (const char* c : kModulosDados) {
        const QString classe = QString::fromLatin1(c);
        QObject* modulo = nullptr;
        if (const auto f = FabricasModulos().value(classe))
            modulo = f(dono);
        else
            modulo = new QObject(dono);
        // The default object name is the class without its first letter, so TDMVen becomes DMVen.
        // A name set by the module itself is kept.
        if (modulo->objectName().isEmpty())
            modulo->setObjectName(classe.mid(1));
    }
}

// Registers and wires; it creates neither the window nor the data modules, which come later
// through EtapasInicio. It must run before those steps, because a module without a registered
// factory at that point gets an empty object instead.
void InstalarJanelaPrincipal()
{
    // The screens of this library that the menus open.
    RegistrarClasseTela(QStringLiteral("TFrmAlterarSenha"), [] { return new TFrmAlterarSenha; });
    RegistrarClasseTela(QStringLiteral("TFormMensagem"), [] { return new TFormMensagem; });
    RegistrarClasseTela(QStringLiteral("TFormCalendarioFeriado"), [] { return new TFormCalendarioFeriado; });
    RegistrarClasseTela(QStringLiteral("TFormBckUp"), [] { return new TFormBckUp; });
    RegistrarClasseTela(QStringLiteral("TFormImportPC"), [] { return new TFormImportPC; });
    RegistrarClasseTela(QStringLiteral("TFormValidaQuery"), [] { return new TFormValidaQuery; });
    RegistrarModuloDados(QStringLiteral("TDMFeriado"), [](QObject* dono) -> QObject* { return new TDMFeriado(dono); });
    InstalarTelasCadastros();
    InstalarTelasProdutos();
    InstalarTelasVendas();
    InstalarTelasFinanceiro();
    InstalarTelasFaturamento();
    InstalarTelasCaixaBalcao();
    InstalarTelasVarejo();
    InstalarTelasLogistica();
    InstalarTelasCTe();
    InstalarTelasCFrete();
    InstalarTelasEntrada();
    InstalarTelasEstoqueEntrada();
    InstalarTelasEntradaLote();
    InstalarTelasContagemEstoque();
    InstalarTelasAjusteEstoque();
    InstalarTelasManutencaoEstoque();
    InstalarTelasTransferenciaEstoque();
    InstalarTelasProducao();
    InstalarTelasCompras();
    InstalarTelasEntradaPedido();
    InstalarTelasLivrosFiscais();
    InstalarTelasUtilitariosECF();
    InstalarTelasEtiquetas();
    InstalarTelasServicos();
    InstalarTelasCRM();
    InstalarTelasFiltrosRelatorio();
    InstalarNFeServico();
    InstalarGerenciadorImpressao();
    // Hands over the function that prints the report of notes, so the code that asks for it need
    // not depend on the printing forms.
    DefinirRelatorioNotas(&ImprimirNotasRelatorio);
    RegistrarModuloDados(QStringLiteral("TDMVen"), [](QObject* dono) -> QObject* { return new TDMVen(dono); });
    RegistrarModuloDados(QStringLiteral("TDMPVBuscaPro"),
                         [](QObject* dono) -> QObject* { return new TDMPVBuscaPro(dono); });
    RegistrarModuloDados(QStringLiteral("TDMPVBalcaoBuscaPro"),
                         [](QObject* dono) -> QObject* { return new TDMPVBalcaoBuscaPro(dono); });
    RegistrarClasseTela(QStringLiteral("TFormConf"), [] { return new TFormConf; });
    RegistrarClasseTela(QStringLiteral("TFormUsr"), [] { return new TFormUsr; });
    RegistrarModuloDados(QStringLiteral("TDMConf"), [](QObject* dono) -> QObject* { return new TDMConf(dono); });
    RegistrarModuloDados(QStringLiteral("TDMBG"), [](QObject* dono) -> QObject* { return new TDMBG(dono); });
    // A logo saved in the configuration screen shows at once in the main window (hidden when the file is missing).
    GanchosFormConf().MostrarLogoInicial = [](const QString& arquivo) {
        // The window is searched for at each call instead of being captured, so the hook stays
        // valid before a main window exists and after it has gone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TFormPrincipal*>(w)) {
                if (arquivo.isEmpty()) {
                    p->Image18->hide();
                } else {
                    p->Image18->setPixmap(QPixmap(arquivo));
                    p->Image18->show();
                }
            }
    };
    // Start-up calls these functions when their turn comes; assigning them here runs nothing yet.
    TEtapasInicio& e = EtapasInicio();
    e.CriarModulosDados = &CriarModulosDadosPrograma;
    e.CriarJanelaPrincipal = [] { return static_cast<QWidget*>(new TFormPrincipal); };
    // The caption the window's LabelRelease shows.
    e.LegendaRelease = [] { return QString::fromLatin1(kLegendaRelease); };
    // Stops every timer below the window, those of nested children too, since findChildren
    // searches recursively. A null window gives an empty list and nothing happens.
    e.Encerrar = [](QWidget* janela) {
        for (QTimer* t : janela ? janela->findChildren<QTimer*>() : QList<QTimer*>())
            t->stop();
    };
}

} // namespace tavoren
