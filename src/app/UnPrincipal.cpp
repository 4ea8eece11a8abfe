#include "UnPrincipal.h"

#include "Database.h"
#include "DataSet.h"
#include "EventosConsulta.h"
#include "EventosDataSet.h"
#include "EventosControle.h"
#include "EventosMensagem.h"
#include "EventosSistema.h"
#include "EventosTeclado.h"
#include "UnDMConf.h"
#include "UnFormConf.h"
#include "UnFormUsr.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormatoNumero.h"
#include "IPMaquina.h"
#include "IniFile.h"
#include "UnAlterarSenha.h"
#include "PastaPrograma.h"
#include "TelasCadastros.h"
#include "TelasProdutos.h"
#include "UnDMComp.h"
#include "UnDespacho.h"
#include "UnInicio.h"
#include "UnMenuArvore.h"
#include "UnModeloPrivAcaoUsuario.h"
#include "UnMenuPrincipal.h"
#include "Sessao.h"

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

std::function<void()>& Termino()
{
    static std::function<void()> t;
    return t;
}

std::function<QString()>& LeitorIP()
{
    static std::function<QString()> l;
    return l;
}

void Terminar()
{
    if (Termino())
        Termino()();
    else
        QCoreApplication::exit(0);
}

QString NomeClasse(const std::exception& e)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    return QString::fromLatin1(status == 0 && nome ? nome.get() : typeid(e).name());
}

// The relations a panel counts on; panels over tables their subsystem has not installed yet stay hidden.
bool RelacoesInstaladas(std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes)
        if (!AbrirConsultaValor(QStringLiteral("select to_regclass(:0) is not null"), QString::fromLatin1(nome))
                 .toBool())
            return false;
    return true;
}

int Contar(const QString& sql, const QVariant& parametros = Sessao().Empresa)
{
    return AbrirConsultaValor(sql, parametros).toInt();
}

QFrame* CriarPainel(QWidget* pai, const QString& nome)
{
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    p->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbe6; }").arg(nome));
    p->hide();
    return p;
}

} // namespace

// ---- TLabelLink ------------------------------------------------------------------------------------------------------

TLabelLink::TLabelLink(const QString& texto, QWidget* parent) : QLabel(texto, parent)
{
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
}

void TLabelLink::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}

// ---- the window --------------------------------------------------------------------------------------------------------

void TFormPrincipal::DefinirTermino(std::function<void()> terminar)
{
    Termino() = std::move(terminar);
}

void TFormPrincipal::DefinirLeitorIP(std::function<QString()> leitor)
{
    LeitorIP() = std::move(leitor);
}

TFormPrincipal::TFormPrincipal(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    CriarComponentes();

    // 1. the open-screen list and the recent-screen panels start empty
    LimparTelasAbertas(ListaTelasAbertas());
    InstalarListaTelas();
    m_paineisHist.clear();
    // 2. company settings
    CarregarConfiguracao();
    // 3. from now on this window shows every uncaught error
    InstalarManipuladorExcecao(&TFormPrincipal::TratarExcecaoAplicacao);
    // 4. company and connection
    LabelEmp->setText(QStringLiteral("Empresa: ")
                      + AbrirConsultaValor(QStringLiteral("select parfan from par where parcod =:0"), Sessao().Empresa)
                            .toString());
    LabelDB->setText(ObterDescricaoConexao());
    // 5. information area and recent screens
    AtualizarInformacoes();
    MontarHistoricoAcesso();
    // 6. logo
    const QString logo =
        AbrirConsultaValor(QStringLiteral("select confdirlogoinicial from conf where confempparcod=:0"), Sessao().Empresa)
            .toString();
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

    if (DMComp())
        DMComp()->Ganchos.FecharJanelaPrincipal = [self = QPointer<TFormPrincipal>(this)] {
            if (self)
                self->close();
        };
    TServicosJanelaPrincipal& servicos = ServicosJanelaPrincipal();
    servicos.RemontarMenu = [this] { Protegido([this] { MontarMenu(); }); };
    servicos.RemontarHistorico = [this] {
        LiberarPaineisHistorico();
        MontarHistoricoAcesso();
    };
    servicos.MostrarHistorico = [this] { Panel_hist->show(); };
}

TFormPrincipal::~TFormPrincipal()
{
    TimerCorreio->stop();
    TimerLogin->stop();
    LiberarPaineisHistorico();
    if (DMComp())
        DMComp()->Ganchos.FecharJanelaPrincipal = nullptr;
    ServicosJanelaPrincipal() = {};
}

void TFormPrincipal::CriarComponentes()
{
    setWindowTitle(QStringLiteral("Tavoren - Sistema Integrado de Gestão"));
    resize(1280, 800);
    auto* raiz = new QVBoxLayout(AreaCliente());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // top band
    auto* topo = new QFrame(AreaCliente());
    topo->setObjectName(QStringLiteral("PanelTopo"));
    topo->setStyleSheet(QStringLiteral("QFrame#PanelTopo { background: #1f3b5c; } QLabel { color: white; }"));
    auto* lt = new QHBoxLayout(topo);
    LabelEmp = new QLabel(topo);
    LabelEmp->setObjectName(QStringLiteral("LabelEmp"));
    QFont f = LabelEmp->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LabelEmp->setFont(f);
    LabelDB = new QLabel(topo);
    LabelDB->setObjectName(QStringLiteral("LabelDB"));
    lt->addWidget(LabelEmp);
    lt->addStretch();
    lt->addWidget(LabelDB);
    raiz->addWidget(topo);

    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // ---- menu panel
    PanelMenu = new QWidget(AreaCliente());
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    PanelMenu->setFixedWidth(400);
    auto* lm = new QVBoxLayout(PanelMenu);
    lm->setContentsMargins(4, 4, 4, 4);

    PanelInfoRotinas = new QFrame(PanelMenu);
    PanelInfoRotinas->setObjectName(QStringLiteral("PanelInfoRotinas"));
    auto* li = new QHBoxLayout(PanelInfoRotinas);
    auto* dica = new QLabel(QStringLiteral("Se você precisa acessar uma rotina que não está disponível no "
                                           "menu,  consulte seu gerente para que ele a libere."),
                            PanelInfoRotinas);
    dica->setWordWrap(true);
    li->addWidget(dica, 1);
    auto* fecharInfo = new TLabelLink(QStringLiteral("  X"), PanelInfoRotinas);
    fecharInfo->setObjectName(QStringLiteral("LabelFecharInfoRotinas"));
    connect(fecharInfo, &TLabelLink::clicked, PanelInfoRotinas, &QWidget::hide);
    li->addWidget(fecharInfo, 0, Qt::AlignTop);
    lm->addWidget(PanelInfoRotinas);

    PanelBuscaMenu = new QFrame(PanelMenu);
    PanelBuscaMenu->setObjectName(QStringLiteral("PanelBuscaMenu"));
    auto* lb = new QHBoxLayout(PanelBuscaMenu);
    lb->addWidget(new QLabel(QStringLiteral("Atalho"), PanelBuscaMenu));
    EditAtalho = new QLineEdit(PanelBuscaMenu);
    EditAtalho->setObjectName(QStringLiteral("EditAtalho"));
    EditAtalho->setToolTip(QStringLiteral("Atalho para a aplicação"));
    EditAtalho->setFixedWidth(70);
    lb->addWidget(EditAtalho);
    lb->addWidget(new QLabel(QStringLiteral("Nome"), PanelBuscaMenu));
    EditBusca = new QLineEdit(PanelBuscaMenu);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setToolTip(QStringLiteral("Nome da aplicação"));
    lb->addWidget(EditBusca, 1);
    Image9 = new TLabelLink(QString(), PanelBuscaMenu);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(20, 20));
    connect(Image9, &TLabelLink::clicked, this, &TFormPrincipal::Image9Click);
    lb->addWidget(Image9);
    lm->addWidget(PanelBuscaMenu);

    PanelInfoPesquisa = new QFrame(PanelMenu);
    PanelInfoPesquisa->setObjectName(QStringLiteral("PanelInfoPesquisa"));
    auto* lp = new QVBoxLayout(PanelInfoPesquisa);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(new QLabel(QStringLiteral("Resultado da Pesquisa por:"), PanelInfoPesquisa));
    Label_texto_da_pesquisa = new QLabel(PanelInfoPesquisa);
    Label_texto_da_pesquisa->setObjectName(QStringLiteral("Label_texto_da_pesquisa"));
    linha1->addWidget(Label_texto_da_pesquisa, 1);
    lp->addLayout(linha1);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(new QLabel(QStringLiteral("A pesquisa por:"), PanelInfoPesquisa));
    Label_texto_erro_pesquisa = new QLabel(PanelInfoPesquisa);
    Label_texto_erro_pesquisa->setObjectName(QStringLiteral("Label_texto_erro_pesquisa"));
    linha2->addWidget(Label_texto_erro_pesquisa);
    linha2->addWidget(new QLabel(QStringLiteral("não obteve nenhum resultado."), PanelInfoPesquisa), 1);
    lp->addLayout(linha2);
    lp->addWidget(new QLabel(QStringLiteral("Sugestões:\n* Verifique a ortografia\n* Tente usar nomes mais genéricos"),
                             PanelInfoPesquisa));
    PanelInfoPesquisa->setFixedHeight(0);
    lm->addWidget(PanelInfoPesquisa);

    TreeMenu = new QTreeWidget(PanelMenu);
    TreeMenu->setObjectName(QStringLiteral("TreeMenu"));
    TreeMenu->setHeaderHidden(true);
    TreeMenu->setIndentation(22);
    TreeMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeMenu->setExpandsOnDoubleClick(true);
    connect(TreeMenu, &QTreeWidget::itemDoubleClicked, this, [this] { TreeMenuDblClick(); });
    lm->addWidget(TreeMenu, 1);

    Panel_hist = new QFrame(PanelMenu);
    Panel_hist->setObjectName(QStringLiteral("Panel_hist"));
    auto* lh = new QVBoxLayout(Panel_hist);
    auto* cab = new QHBoxLayout;
    cab->addWidget(new QLabel(QStringLiteral("Últimas"), Panel_hist));
    EditLimRotinas = new QLineEdit(Panel_hist);
    EditLimRotinas->setObjectName(QStringLiteral("EditLimRotinas"));
    EditLimRotinas->setFixedWidth(36);
    cab->addWidget(EditLimRotinas);
    cab->addWidget(new QLabel(QStringLiteral("rotinas acessadas"), Panel_hist));
    cab->addStretch();
    lh->addLayout(cab);
    auto* limpar = new QHBoxLayout;
    limpar->addStretch();
    auto* Image15 = new TLabelLink(QString(), Panel_hist);
    Image15->setObjectName(QStringLiteral("Image15"));
    Image15->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16));
    connect(Image15, &TLabelLink::clicked, this, &TFormPrincipal::Image15Click);
    limpar->addWidget(Image15);
    auto* Label20 = new TLabelLink(QStringLiteral("Limpar histórico de acesso"), Panel_hist);
    Label20->setObjectName(QStringLiteral("Label20"));
    connect(Label20, &TLabelLink::clicked, this, &TFormPrincipal::Image15Click);
    limpar->addWidget(Label20);
    auto* fecharHist = new TLabelLink(QStringLiteral("  X"), Panel_hist);
    fecharHist->setObjectName(QStringLiteral("LabelFecharHist"));
    connect(fecharHist, &TLabelLink::clicked, this, [this, fecharHist] {
        if (fecharHist->text() == QLatin1String("  X"))
            Panel_hist->hide();
    });
    cab->addWidget(fecharHist);
    lh->addLayout(limpar);
    Panel_hist_acesso = new QScrollArea(Panel_hist);
    Panel_hist_acesso->setObjectName(QStringLiteral("Panel_hist_acesso"));
    Panel_hist_acesso->setWidgetResizable(true);
    m_conteudoHist = new QWidget;
    m_conteudoHist->setObjectName(QStringLiteral("Panel_hist_acesso_conteudo"));
    auto* lc = new QVBoxLayout(m_conteudoHist);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    lc->addStretch();
    Panel_hist_acesso->setWidget(m_conteudoHist);
    lh->addWidget(Panel_hist_acesso);
    lm->addWidget(Panel_hist);
    corpo->addWidget(PanelMenu);

    // ---- centre: the logo
    Image18 = new QLabel(AreaCliente());
    Image18->setObjectName(QStringLiteral("Image18"));
    Image18->setAlignment(Qt::AlignCenter);
    Image18->hide();
    auto* centro = new QVBoxLayout;
    centro->addWidget(Image18, 1);
    corpo->addLayout(centro, 1);

    // ---- right: information area
    Panel4 = new QWidget(AreaCliente());
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(380);
    auto* l4 = new QVBoxLayout(Panel4);

    auto* Panel3 = new QFrame(Panel4);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* l3 = new QHBoxLayout(Panel3);
    ImageCartaHabilitada = new QLabel(Panel3);
    ImageCartaHabilitada->setObjectName(QStringLiteral("ImageCartaHabilitada"));
    ImageCartaHabilitada->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ImageCartaDesabilitada = new QLabel(Panel3);
    ImageCartaDesabilitada->setObjectName(QStringLiteral("ImageCartaDesabilitada"));
    ImageCartaDesabilitada->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32, QIcon::Disabled));
    ImageCartaHabilitada->hide();
    l3->addWidget(ImageCartaHabilitada);
    l3->addWidget(ImageCartaDesabilitada);
    auto* lmsg = new QVBoxLayout;
    LabelMensagens = new QLabel(QStringLiteral("Não há mensagens novas para você"), Panel3);
    LabelMensagens->setObjectName(QStringLiteral("LabelMensagens"));
    lmsg->addWidget(LabelMensagens);
    auto* Label3 = new TLabelLink(QStringLiteral("Acessar Caixa de Entrada"), Panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    connect(Label3, &TLabelLink::clicked, this, [this] { Protegido([] { ExecutarItemMenu(QStringLiteral("UtilMensagem")); }); });
    lmsg->addWidget(Label3);
    l3->addLayout(lmsg, 1);
    l4->addWidget(Panel3);

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Informações de Suporte"), Panel4);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* lg1 = new QVBoxLayout(GroupBox1);
    // The support addresses are installation data (section "Suporte" of "suporte.ini" in the program's folder).
    const auto endereco = [](const char* chave) {
        const QString ini = ArquivoPastaPrograma(QStringLiteral("suporte.ini"));
        return QFile::exists(ini) ? IniFile(ini).readString(QStringLiteral("Suporte"), QString::fromLatin1(chave))
                                  : QString();
    };
    const struct {
        const char* nome;
        QString legenda;
        const char* chave;
    } links[] = {{"LabelAtendimento", QStringLiteral("Atendimento Online - Segunda a Sexta"), "Atendimento"},
                 {"LabelSite", endereco("Site"), "Site"},
                 {"LabelManuais", QStringLiteral("Manuais do Tavoren"), "Manuais"}};
    for (const auto& l : links) {
        auto* link = new TLabelLink(l.legenda, GroupBox1);
        link->setObjectName(QString::fromLatin1(l.nome));
        const QString url = endereco(l.chave);
        connect(link, &TLabelLink::clicked, this, [url] {
            if (!url.isEmpty())
                QDesktopServices::openUrl(QUrl::fromUserInput(url));
        });
        lg1->addWidget(link);
    }
    l4->addWidget(GroupBox1);

    GroupBoxNovidade = new QGroupBox(QStringLiteral("Novidades"), Panel4);
    GroupBoxNovidade->setObjectName(QStringLiteral("GroupBoxNovidade"));
    auto* ln = new QVBoxLayout(GroupBoxNovidade);
    ScrollBoxNovidades = new QScrollArea(GroupBoxNovidade);
    ScrollBoxNovidades->setObjectName(QStringLiteral("ScrollBoxNovidades"));
    ScrollBoxNovidades->setWidgetResizable(true);
    ScrollBoxNovidades->setWidget(new QWidget);
    ln->addWidget(ScrollBoxNovidades);
    l4->addWidget(GroupBoxNovidade);

    GroupBoxInformacoes = new QGroupBox(QStringLiteral("Informações Gerais"), Panel4);
    GroupBoxInformacoes->setObjectName(QStringLiteral("GroupBoxInformacoes"));
    auto* lgi = new QVBoxLayout(GroupBoxInformacoes);
    ScrollBoxInformacoes = new QScrollArea(GroupBoxInformacoes);
    ScrollBoxInformacoes->setObjectName(QStringLiteral("ScrollBoxInformacoes"));
    ScrollBoxInformacoes->setWidgetResizable(true);
    auto* area = new QWidget;
    CriarPaineisInformacao(area);
    ScrollBoxInformacoes->setWidget(area);
    lgi->addWidget(ScrollBoxInformacoes, 1);
    auto* Label11 = new TLabelLink(QStringLiteral("Clique aqui para atualizar as informações(F5)"), GroupBoxInformacoes);
    Label11->setObjectName(QStringLiteral("Label11"));
    connect(Label11, &TLabelLink::clicked, this, [this] { Protegido([this] { AtualizarInformacoes(); }); });
    lgi->addWidget(Label11);
    auto* catalogo = new TLabelLink(QStringLiteral("Catalogo de Produtos"), GroupBoxInformacoes);
    catalogo->setObjectName(QStringLiteral("LabelCatalogo"));
    connect(catalogo, &TLabelLink::clicked, this,
            [this] { Protegido([] { AbrirTela(QStringLiteral("TFormListaPrecoProduto")); }); });
    lgi->addWidget(catalogo);
    l4->addWidget(GroupBoxInformacoes, 1);

    auto* pRelease = new QFrame(Panel4);
    pRelease->setObjectName(QStringLiteral("pRelease"));
    auto* lr = new QHBoxLayout(pRelease);
    lr->addWidget(new QLabel(QStringLiteral("Versão:"), pRelease));
    LabelRelease = new QLabel(QString::fromLatin1(kLegendaRelease), pRelease);
    LabelRelease->setObjectName(QStringLiteral("LabelRelease"));
    lr->addWidget(LabelRelease, 1);
    l4->addWidget(pRelease);
    corpo->addWidget(Panel4);

    // ---- timers
    TimerCorreio = new QTimer(this);
    TimerCorreio->setObjectName(QStringLiteral("TimerCorreio"));
    TimerCorreio->setInterval(30000);
    connect(TimerCorreio, &QTimer::timeout, this, [this] { Protegido([this] { TimerCorreioTimer(); }); });
    TimerCorreio->start();
    TimerLogin = new QTimer(this);
    TimerLogin->setObjectName(QStringLiteral("TimerLogin"));
    TimerLogin->setInterval(30000);
    connect(TimerLogin, &QTimer::timeout, this, [this] { TimerLoginTimer(); });
    TimerLogin->start();

    // The window previews the release of Ctrl in any of its controls.
    qApp->installEventFilter(this);

    // ---- menu panel keys
    TEventosControle::De(EditAtalho)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    TEventosControle::De(EditLimRotinas)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    for (QLineEdit* e : {EditAtalho, EditBusca, EditLimRotinas}) {
        TEventosControle::De(e)->OnEnter = [](QWidget* w) { DestacarCorCampo(w); };
        TEventosControle::De(e)->OnExit = [](QWidget* w) { RestaurarCorCampo(w); };
    }
    EditAtalho->installEventFilter(this);
    EditBusca->installEventFilter(this);
    EditLimRotinas->installEventFilter(this);
    TreeMenu->installEventFilter(this);
    connect(EditBusca, &QLineEdit::textEdited, EditBusca, [this](const QString& t) {
        // lower-case input
        if (t != t.toLower()) {
            const int pos = EditBusca->cursorPosition();
            EditBusca->setText(t.toLower());
            EditBusca->setCursorPosition(pos);
        }
    });
}

void TFormPrincipal::CriarPaineisInformacao(QWidget* area)
{
    auto* l = new QVBoxLayout(area);
    l->setContentsMargins(2, 2, 2, 2);
    struct TLink {
        const char* legenda;
        std::function<void()> acao;
    };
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
    for (const auto& d : paineis) {
        const QString nome = QString::fromLatin1(d.nome);
        QFrame* p = CriarPainel(area, nome);
        auto* lp = new QVBoxLayout(p);
        lp->setContentsMargins(6, 2, 6, 2);
        lp->setSpacing(0);
        QLabel* texto = nullptr;
        int altura = 60;
        if (nome == QLatin1String("PanelCx") || nome == QLatin1String("PainelFatDia")) {
            auto* memo = new QPlainTextEdit(p);
            memo->setObjectName(nome == QLatin1String("PanelCx") ? QStringLiteral("MemoCx")
                                                                  : QStringLiteral("MemoFatDia"));
            memo->setReadOnly(true);
            memo->setFrameShape(QFrame::NoFrame);
            QFont mono(QStringLiteral("Monospace"));
            mono.setStyleHint(QFont::TypeWriter);
            mono.setPointSize(8);
            memo->setFont(mono);
            lp->addWidget(memo, 1);
            (nome == QLatin1String("PanelCx") ? MemoCx : MemoFatDia) = memo;
            altura = nome == QLatin1String("PainelFatDia") ? 100 : 0;
        } else {
            texto = new QLabel(p);
            texto->setObjectName(nome + QStringLiteral("_texto"));
            texto->setWordWrap(true);
            lp->addWidget(texto);
        }
        int i = 0;
        for (const TLink& link : d.links) {
            auto* rotulo = new TLabelLink(QString::fromUtf8(link.legenda), p);
            rotulo->setObjectName(nome + QStringLiteral("_link") + (i++ ? QString::number(i) : QString()));
            connect(rotulo, &TLabelLink::clicked, this, [this, acao = link.acao] { Protegido(acao); });
            lp->addWidget(rotulo);
        }
        m_paineis[nome] = {p, texto, altura};
        l->addWidget(p);
    }
    l->addStretch();
}

QFrame* TFormPrincipal::PainelInformacao(const QString& nome) const
{
    const auto it = m_paineis.find(nome);
    return it == m_paineis.end() ? nullptr : it->second.painel;
}

void TFormPrincipal::Protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        tavoren::TratarExcecaoAplicacao(this, e);
    }
}

void TFormPrincipal::CarregarConfiguracao()
{
    Sessao().Configuracao.NivelMaximoCentroCusto =
        AbrirConsultaValor(QStringLiteral("select conf_nivel_maximo_cc from conf where confempparcod =:0"), Sessao().Empresa)
            .toInt();
    TQuery q(QStringLiteral("select conf_faturar_end_cad,conf_parcdiasemana,conf_parcferiado,confefetivarauto,"
                            "conffatdsaid from conf where confempparcod=:0"));
    q.Open(Sessao().Empresa);
    const auto sim = [&q](const char* c) { return q[c].AsString() == QLatin1String("S"); };
    Sessao().Configuracao.FaturarEnderecoCadastro = sim("conf_faturar_end_cad");
    Sessao().Configuracao.ParcelasDiaSemana = sim("conf_parcdiasemana");
    Sessao().Configuracao.ParcelasFeriado = sim("conf_parcferiado");
    Sessao().Configuracao.EfetivarAutomatico = sim("confefetivarauto");
    Sessao().Configuracao.FaturamentoDataSaida = sim("conffatdsaid");
    Sessao().Configuracao.PermitirEfetivacaoAutomatica = true;
}

// ---- show, close, keys -------------------------------------------------------------------------------------------------

void TFormPrincipal::FormShow()
{
    TFormBase::FormShow();
    Protegido([this] { MontarMenu(); });
    setWindowTitle(QStringLiteral("Tavoren - Sistema Integrado de Gestão  -  [") + Sessao().Login.toUpper() + u']');
    const int modo =
        AbrirConsultaValor(QStringLiteral("select confmenu from conf where confempparcod =:0"), Sessao().Empresa).toInt();
    if (modo == 1) {
        if (BarraMenu) {
            BarraMenu->deleteLater();
            BarraMenu = nullptr;
        }
        PanelMenu->show();
    } else {
        if (!BarraMenu && MainMenu1()) {
            BarraMenu = MainMenu1()->CriarBarraMenu(this);
            static_cast<QVBoxLayout*>(layout())->setMenuBar(BarraMenu);
        }
        PanelMenu->hide();
    }
}

void TFormPrincipal::FormClose(TCloseAction& Action)
{
    if (!FecharTelasAbertas(ListaTelasAbertas())) {
        Action = TCloseAction::caNone;
        return;
    }
    LimparTelasAbertas(ListaTelasAbertas());
    Protegido([] {
        PodarHistoricoAcesso();
        ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 and usuonlineempparcod = :1 "),
                        QVariantList{Sessao().Usuario, Sessao().Empresa});
    });
    TimerCorreio->stop();
    TimerLogin->stop();
    Action = TCloseAction::caHide;
    Terminar();
}

void TFormPrincipal::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F5) {
        Protegido([this] { AtualizarInformacoes(); });
        return;
    }
    PressionarTeclaCtrl(Key);
    if (Key == Qt::Key_Escape)
        return; // Esc does not close the main window
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPrincipal::FormKeyPress(QChar&)
{
    // The menu panel's boxes and the tree use Enter themselves: no Enter-as-Tab here.
}

bool TFormPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Control
        && objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == this)
        SoltarTeclaCtrl(Qt::Key_Control);
    if (evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == EditAtalho || objeto == EditBusca) {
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
            Protegido([this] {
                LiberarPaineisHistorico();
                MontarHistoricoAcesso();
            });
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == TreeMenu) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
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
    const QString busca = EditBusca->text();
    const int linhas = MontarMenuArvore(Sessao().Login, TreeMenu, busca);
    if (!busca.isEmpty())
        MostrarResultadoPesquisa(busca, linhas == 0);
    else
        PanelInfoPesquisa->setFixedHeight(0);
}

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

void TFormPrincipal::TreeMenuDblClick()
{
    QTreeWidgetItem* no = TreeMenu->currentItem();
    if (!no)
        return;
    QString atalho, descricao;
    if (!SepararTextoRotina(no->text(0), atalho, descricao))
        return;
    Protegido([&] {
        AbrirRotinaMenu(descricao, atalho, [this] {
            LiberarPaineisHistorico();
            MontarHistoricoAcesso();
        });
    });
}

void TFormPrincipal::EditAtalhoEnter()
{
    const QString atalho = EditAtalho->text();
    EditBusca->clear();
    MontarMenu();
    TQuery& q = QMenu();
    for (q.First(); !q.Eof(); q.Next())
        if (q["menucod"].AsInteger() != q["menugrupo"].AsInteger() && q["menuatalho"].AsString() == atalho) {
            const QString descricao = q["menudes"].AsString();
            AbrirRotinaMenu(descricao, atalho, [this] {
                LiberarPaineisHistorico();
                MontarHistoricoAcesso();
            });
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
    if (EditLimRotinas->text().isEmpty())
        EditLimRotinas->setText(QStringLiteral("5"));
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
    q.Open(QVariantList{Sessao().Usuario, EditLimRotinas->text().toInt()});
    auto* layout = static_cast<QVBoxLayout*>(m_conteudoHist->layout());
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++n;
        const QString chave = q["menuform"].AsString();
        const QString nome = QStringLiteral("panel_") + chave;
        if (m_conteudoHist->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            continue;
        const QString dica = q["menuatalho"].AsString() + u'-' + q["menudes"].AsString();
        auto* painel = new QFrame(m_conteudoHist);
        painel->setObjectName(nome);
        painel->setFixedHeight(25);
        painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; }").arg(nome));
        painel->setToolTip(dica);
        auto* lp = new QHBoxLayout(painel);
        lp->setContentsMargins(0, 0, 0, 0);
        auto* imagem = new QLabel(painel);
        imagem->setObjectName(QStringLiteral("image_") + chave);
        imagem->setFixedWidth(40);
        imagem->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
        imagem->setToolTip(dica);
        lp->addWidget(imagem);
        auto* rotulo = new TLabelLink(
            RemoverAcentos(q["menuatalho"].AsString() + u'-' + q["descricao"].AsString()).toUpper(), painel);
        rotulo->setObjectName(QStringLiteral("label_") + chave);
        rotulo->setToolTip(dica);
        connect(rotulo, &TLabelLink::clicked, this, [this, rotulo] { executaClick(rotulo); });
        lp->addWidget(rotulo, 1);
        layout->insertWidget(layout->count() - 1, painel);
        RegistrarPainel(m_paineisHist, painel);
    }
    Panel_hist->setFixedHeight(n * 25 + 40 + 30);
}

void TFormPrincipal::LiberarPaineisHistorico()
{
    for (TipoPainel& p : m_paineisHist)
        delete p.Painel.data();
    m_paineisHist.clear();
}

void TFormPrincipal::executaClick(QWidget* Sender)
{
    const QString dica = Sender ? Sender->toolTip() : QString();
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

void TFormPrincipal::Image15Click()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"), tmConfirmacao)
        != mrYes)
        return;
    Protegido([this] {
        ExecutarComando(QStringLiteral("delete from hist_acesso where ha_usuparcod =:0"), Sessao().Usuario);
        LiberarPaineisHistorico();
        MontarHistoricoAcesso();
    });
}

// ---- information area ---------------------------------------------------------------------------------------------------------

bool TFormPrincipal::TemDireito(const QString& chave) const
{
    if (Sessao().Suporte())
        return true;
    if (!RelacoesInstaladas({"priv"}))
        return false;
    return ExisteRegistro(QStringLiteral("select privmenuform from priv where privmenuform = :0 and privusulogin =:1 "),
                          QVariantList{chave, Sessao().Login});
}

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

void TFormPrincipal::AtualizarInformacoes()
{
    TimerCorreioTimer();
    TimerLoginTimer();
    m_alturaCorrente = 60;
    const QString mappv =
        AbrirConsultaValor(QStringLiteral("select confmappv from conf where confempparcod=:0"), Sessao().Empresa).toString();

    // clients awaiting configuration
    {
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
        bool direito = RelacoesInstaladas({"rca", "cli", "sd.vw_fat"})
                       && AbrirConsultaValor(QStringLiteral("select rcaparcod from rca where rcaparcod=:0"), Sessao().Usuario)
                                  .toInt()
                              > 0;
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
    const QString sqlSeparacao = QStringLiteral(
        "select count(pvcod) as clicod from pv where pvsta%1 and pvbloq = 'N'  and pvsit = 'APROVADO'  and "
        "cast(pvdtprog as date)<=cast(now() as date) and pvempparcod = :0");
    // orders to separate
    {
        const bool direito = pv && mappv == QLatin1String("S") && TemDireito(QStringLiteral("formmapped"));
        AtualizarPainel(QStringLiteral("Panel_pedidos_para_separar"), direito,
                        direito ? Contar(sqlSeparacao.arg(QStringLiteral("='AA'"))) : 0,
                        QStringLiteral(" pedido(s) disponíveis para separação."));
    }
    // pending and waiting orders
    {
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
    AtualizarPainelCaixa(TemDireito(QStringLiteral("formfechcx")));
    AtualizarPainelFatDia(RelacoesInstaladas({"sd.vw_fat", "sd.vw_pv", "opnf"}) && TemDireito(QStringLiteral("formfat")));
    // stock below minimum
    {
        const bool direito = TemDireito(QStringLiteral("formnf")) || TemDireito(QStringLiteral("formpc"));
        AtualizarPainel(
            QStringLiteral("Panel_estoque_min"), direito,
            direito ? Contar(QStringLiteral("select count(estprocod) from est where estqtde<estqtdemin and estempparcod =:0"))
                    : 0,
            QStringLiteral(" produto(s) com estoque abaixo do estoque mínimo."));
    }
    // orders to invoice
    {
        const bool direito = pv && mappv == QLatin1String("S") && TemDireito(QStringLiteral("formfatped"));
        AtualizarPainel(QStringLiteral("Panel_faturar_pedido"), direito,
                        direito ? Contar(sqlSeparacao.arg(QStringLiteral(" in ('AA','MP')"))) : 0,
                        QStringLiteral(" pedido(s) disponíveis para serem faturados."));
    }
    // loads to invoice
    {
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
    m_alturaInformacoes = m_alturaCorrente;
    ScrollBoxInformacoes->widget()->setMinimumHeight(m_alturaInformacoes);
}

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
        altura += fechados.RecordCount() * 16 + 64;
    }
    TQuery nunca(QStringLiteral("select cxdes from cx where cxsta = 'A' and (select cxfdfech from cxf where "
                                "cxcod = cxfcxcod order by cxfdfech desc limit 1) is null order by cxcod"));
    nunca.Open();
    if (!nunca.IsEmpty()) {
        if (!linhas.isEmpty())
            linhas << QString(70, u'-');
        linhas << QString::number(nunca.RecordCount()) + QStringLiteral(" caixa(s) nunca foi(ram) fechado(s).")
               << QString();
        for (nunca.First(); !nunca.Eof(); nunca.Next())
            linhas << AlinharTexto(nunca["cxdes"].AsString(), 25, u'e', true);
        altura += nunca.RecordCount() * 16 + 64;
    }
    if (altura == 0) {
        p.painel->hide();
        return;
    }
    MemoCx->setPlainText(linhas.join(u'\n'));
    p.altura = altura + 35;
    p.painel->setFixedHeight(p.altura);
    p.painel->show();
    m_alturaCorrente += p.altura;
}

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
    const int n = AbrirConsultaValor(QStringLiteral("select count(distinct menspara_mens_cod) from mens_para where "
                                                    "menspara_dtreceb is null and menspara_dtexc is null and "
                                                    "menspara_para=:0"),
                                     Sessao().Usuario)
                      .toInt();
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
            TimerLogin->stop();
            TimerCorreio->stop();
            MostrarMensagem(QString::fromUtf8(kMensagemDesconectado), tmInformacao);
            Terminar();
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPrincipal::TratarExcecaoAplicacao(QObject*, const std::exception& E)
{
    if (dynamic_cast<const EAbort*>(&E))
        return;
    const QString mensagem = QString::fromUtf8(E.what());
    if (mensagem.contains(QLatin1String("Could not send Query(connection dead)"))
        || mensagem.contains(QLatin1String("Could not send Query to backend")))
        MostrarMensagem(QStringLiteral("A Conexão com o servidor foi perdida.\r\nFeche o programa e tente novamente.\r\n")
                            + mensagem,
                        tmAdvertencia);
    else
        MostrarMensagem(mensagem + QStringLiteral("\r\n") + NomeClasse(E), tmAdvertencia);
}

void TFormPrincipal::bloqueiaCliSemVenda()
{
    const QString arquivo = ArquivoPastaPrograma(QStringLiteral("confclisemvenda.ini"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (QFile::exists(arquivo)
        && IniFile(arquivo).readString(QStringLiteral("Bloqueio"), QStringLiteral("UltimaExecucao")) == hoje)
        return;
    const int dias =
        AbrirConsultaValor(QStringLiteral("select confbloqclisemvenda from conf where confempparcod = :0"), Sessao().Empresa)
            .toInt();
    if (dias > 0 && RelacoesInstaladas({"cli"}))
        ExecutarComando(QStringLiteral("update cli set clibloq = 'S' where ABS(COALESCE(cliducomp, CURRENT_DATE) - "
                                       "CURRENT_DATE) > :0"),
                        dias);
    IniFile ini(arquivo);
    ini.writeString(QStringLiteral("Bloqueio"), QStringLiteral("UltimaExecucao"), hoje);
}

// ---- start-up ----------------------------------------------------------------------------------------------------------------

namespace {

QHash<QString, std::function<QObject*(QObject*)>>& FabricasModulos()
{
    static QHash<QString, std::function<QObject*(QObject*)>> f;
    return f;
}

const char* const kModulosDados[] = {"TDMFeriado", "TDMVen", "TDMFin", "TDMConf", "TDMBG", "TDMRCA", "TDMCPRRel",
                                     "TDMMapa", "TDMLoc", "TDMImpressao", "TDMPVRel", "TDMEtiqueta",
                                     "TDMPVBalcaoBuscaPro", "TDMPVBuscaPro"};

} // namespace

void RegistrarModuloDados(const QString& classe, std::function<QObject*(QObject*)> fabrica)
{
    FabricasModulos()[classe] = std::move(fabrica);
}

void CriarModulosDadosPrograma(QObject* dono)
{
    // The menu bar's items live with the connection data module, whose handlers find open screens by class name.
    new TMenuPrincipal(DMComp() ? static_cast<QObject*>(DMComp()) : dono);
    if (DMComp() && !DMComp()->Ganchos.TelaAberta)
        DMComp()->Ganchos.TelaAberta = [](const QString& classe) { return TelaAberta(classe); };
    for (const char* c : kModulosDados) {
        const QString classe = QString::fromLatin1(c);
        QObject* modulo = nullptr;
        if (const auto f = FabricasModulos().value(classe))
            modulo = f(dono);
        else
            modulo = new QObject(dono);
        if (modulo->objectName().isEmpty())
            modulo->setObjectName(classe.mid(1));
    }
}

void InstalarJanelaPrincipal()
{
    // The screens of this library that the menus open.
    RegistrarClasseTela(QStringLiteral("TFrmAlterarSenha"), [] { return new TFrmAlterarSenha; });
    InstalarTelasCadastros();
    InstalarTelasProdutos();
    RegistrarClasseTela(QStringLiteral("TFormConf"), [] { return new TFormConf; });
    RegistrarClasseTela(QStringLiteral("TFormUsr"), [] { return new TFormUsr; });
    RegistrarModuloDados(QStringLiteral("TDMConf"), [](QObject* dono) -> QObject* { return new TDMConf(dono); });
    // A logo saved in the configuration screen shows at once in the main window (hidden when the file is missing).
    GanchosFormConf().MostrarLogoInicial = [](const QString& arquivo) {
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
    TEtapasInicio& e = EtapasInicio();
    e.CriarModulosDados = &CriarModulosDadosPrograma;
    e.CriarJanelaPrincipal = [] { return static_cast<QWidget*>(new TFormPrincipal); };
    e.LegendaRelease = [](QWidget* janela) {
        auto* label = janela ? janela->findChild<QLabel*>(QStringLiteral("LabelRelease")) : nullptr;
        return label ? label->text() : QString::fromLatin1(kLegendaRelease);
    };
    e.Encerrar = [](QWidget* janela) {
        for (QTimer* t : janela ? janela->findChildren<QTimer*>() : QList<QTimer*>())
            t->stop();
    };
}

} // namespace tavoren
