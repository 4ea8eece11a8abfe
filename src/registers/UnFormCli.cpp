#include "UnFormCli.h"

#include "ClienteTabelasLateraisTela.h"

#include "ControlesDados.h"
#include "ConsultaCEP.h"
#include "EventosConsulta.h"
#include "EventosDataSet.h"
#include "EventosDocumento.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosPermissao.h"
#include "EventosPesquisa.h"
#include "EventosSistema.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormAguarde.h"
#include "FormConsultaCNPJReceita2.h"
#include "FormatoNumero.h"
#include "UnControleTransacao.h"
#include "UnCriadorLookup.h"
#include "UnDespacho.h"
#include "UnExcecaoDataSet.h"
#include "UnModeloConfig.h"
#include "UnValidacoesUtil.h"
#include "Sessao.h"
#include "VerificacoesDataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tavoren {

namespace {

const char* const kTitulo = "CADASTRO DE CLIENTES [v24.12.04.01]";
const char* const kNotaNovoCliente = "CLIENTE NAO ANALISADO PELO CREDITO";

bool confSim(const char* coluna) { return ModeloConfig::LerConf(QLatin1String(coluna)).toString() == QLatin1String("S"); }

QString textoVazio(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }

} // namespace

TPaginasCliente& PaginasCliente()
{
    static TPaginasCliente paginas;
    return paginas;
}

bool PossuiPrivilegioAcaoCliente(const QString& Acao)
{
    if (Sessao().Login == QLatin1String("tavoren"))
        return true;
    if (!ExisteRegistro(QStringLiteral("select 1 from pg_class where relname = 'privesp' and relkind = 'r'")))
        return false;
    return ExisteRegistro(
        QStringLiteral("select privespusucod from privesp where trim(privespacao) = :0 and privespusucod = :1"),
        QVariantList{Acao, Sessao().Usuario});
}

// ---- creation -------------------------------------------------------------------------------------------------

TFormCli::TFormCli(QWidget* parent)
    : TFormBase(parent),
      UsCli(TUpdateSQL::Table(QStringLiteral("cli"), {QStringLiteral("cliparcod")}, true)),
      QueryCli(
          "select * from cli where cliparcod = :0",
          {TFieldDef("cliparcod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("00000000")),
           TFieldDef("clista").DisplayLabel(QStringLiteral("Status")).Size(1).FixedChar().Required(),
           TFieldDef("cliparcodm").DisplayLabel(QStringLiteral("Matriz")),
           TFieldDef("clicontato").DisplayLabel(QStringLiteral("Contato")).Size(40),
           TFieldDef("cliruaent").DisplayLabel(QStringLiteral("Endereço de Entrega - Rua")).Size(60).Required().Tag(1),
           TFieldDef("clibaient").DisplayLabel(QStringLiteral("Bairro de Entrega")).Size(60).Required().Tag(1),
           TFieldDef("climuncodent").DisplayLabel(QStringLiteral("Município de Entrega")).Required().Tag(1)
               .EditFormat(QStringLiteral("000000")),
           TFieldDef("clicepent").DisplayLabel(QStringLiteral("CEP de Entrega")).Size(10).FixedChar().Tag(1),
           TFieldDef("clifoneent").DisplayLabel(QStringLiteral("Fone")).Size(15).Tag(1),
           TFieldDef("clifaxent").DisplayLabel(QStringLiteral("Fone 2")).Size(15).Tag(1),
           TFieldDef("clicontent").DisplayLabel(QStringLiteral("Contato Entrega")).Size(40).Tag(1),
           TFieldDef("cliruacob").DisplayLabel(QStringLiteral("Endereço de Cobrança - Rua ")).Size(60).Required().Tag(1),
           TFieldDef("clibaicob").DisplayLabel(QStringLiteral("Bairro de Cobrança")).Size(60).Required().Tag(1),
           TFieldDef("climuncodcob").DisplayLabel(QStringLiteral("Município de Cobrança")).Required().Tag(1)
               .EditFormat(QStringLiteral("000000")),
           TFieldDef("clicepcob").DisplayLabel(QStringLiteral("CEP de Cobrança")).Size(10).FixedChar().Tag(1),
           TFieldDef("clifonecob").DisplayLabel(QStringLiteral("Fone")).Size(15).Tag(1),
           TFieldDef("clifaxcob").DisplayLabel(QStringLiteral("Fone 2")).Size(15).Tag(1),
           TFieldDef("clicontcob").DisplayLabel(QStringLiteral("Contato Cobrança")).Size(40).Required().Tag(1),
           TFieldDef("clidnasc").DisplayLabel(QStringLiteral("Data de Nascimento")),
           TFieldDef("cliracod").DisplayLabel(QStringLiteral("Ramo de Atividade")).Required()
               .DisplayFormat(QStringLiteral("00000")),
           TFieldDef("clibloq").DisplayLabel(QStringLiteral("Bloqueado")).Size(1).FixedChar().Required().Tag(4),
           TFieldDef("clibloqd").DisplayLabel(QStringLiteral("Data Bloqueio")).Tag(4),
           TFieldDef("clilim").DisplayLabel(QStringLiteral("Valor")).DisplayFormat(QStringLiteral("#,##0.00")).Tag(4),
           TFieldDef("clilimd").DisplayLabel(QStringLiteral("Dt.Registro")).Tag(4),
           TFieldDef("clilimdvenc").DisplayLabel(QStringLiteral("Dt.Venc")).Tag(4),
           TFieldDef("cliemidup").Size(1).FixedChar(),
           TFieldDef("clipz").DisplayLabel(QStringLiteral("Prazo Máximo p/ Venda")).Tag(4),
           TFieldDef("cliloccod").DisplayLabel(QStringLiteral("Localidade")).Required().Tag(3),
           TFieldDef("clitccod").DisplayLabel(QStringLiteral("Tipo de Cobrança")),
           TFieldDef("clicontricms").Size(1).FixedChar(),
           TFieldDef("clibloqauto").DisplayLabel(QStringLiteral("Bloqueio Automático")).Size(1).FixedChar().Tag(4),
           TFieldDef("cliodesp").DisplayLabel(QStringLiteral("Outras Desp")).DisplayFormat(QStringLiteral("#,##0.00")).Tag(4),
           TFieldDef("clidespbol").DisplayLabel(QStringLiteral("Desp.Boleto")).DisplayFormat(QStringLiteral("#,##0.00")).Tag(4),
           TFieldDef("clilpcod").DisplayLabel(QStringLiteral("Livro de Preços")).Tag(3),
           TFieldDef("clipromparcod").DisplayLabel(QStringLiteral("Promotor")).Tag(3),
           TFieldDef("clihoraent").DisplayLabel(QStringLiteral("Horário de Entrega")).Size(40).Tag(1),
           TFieldDef("clientsab").DisplayLabel(QStringLiteral("Aceita Entrega no Sábado")).Size(1).FixedChar().Tag(1),
           TFieldDef("cli_aceita_visita").Size(1).FixedChar(),
           TFieldDef("cli_outra_atividade").DisplayLabel(QStringLiteral("Outra Atividade")).Size(254),
           TFieldDef("clinegociacao").DisplayLabel(QStringLiteral("Em Negociação")).Size(1).FixedChar().Tag(4),
           TFieldDef("cli_cabecas_gado").DisplayLabel(QStringLiteral("Número de Animais")),
           TFieldDef("cli_perc_desc_pontual_bol").DisplayLabel(QStringLiteral("%Desc.Pontual.Boleto")).Tag(4),
           TFieldDef("cli_valorminbol").DisplayLabel(QStringLiteral("Vl.Mín Boleto")).DisplayFormat(QStringLiteral("#,##0.00")).Tag(4),
           TFieldDef("cli_plano_pagamento").DisplayLabel(QStringLiteral("Plano de Pagamento")).Tag(4),
           TFieldDef("cli_av_codigo").DisplayLabel(QStringLiteral("Área de Venda")).Tag(3),
           TFieldDef("cli_cg_codigo").DisplayLabel(QStringLiteral("Grupo de Cliente")).Tag(3),
           TFieldDef("clircaparcod").DisplayLabel(QStringLiteral("Vendedor")).Tag(3),
           TFieldDef("cli_ie_ent").DisplayLabel(QStringLiteral("Inscr. Estatudal - End. de Entrega")).Size(254)
               .Required().Tag(1),
           TFieldDef("clirespabasfunparcod").DisplayLabel(QStringLiteral("Responsável pelo Abastecimento")),
           TFieldDef("clirespabas"),
           TFieldDef("clicodcliimpor").DisplayLabel(QStringLiteral("Cod. Cliente (Importação)")),
           TFieldDef("cli_valorminped").DisplayLabel(QStringLiteral("Vl.Mín Pedido")).DisplayFormat(QStringLiteral("#,##0.00")).Tag(4),
           TFieldDef("cli_usa_juros_desc").DisplayLabel(QStringLiteral("Usa Desc/juros")).Size(1).FixedChar().Tag(4),
           TFieldDef("cli_pv_juros").DisplayLabel(QStringLiteral("Juros(%)")).Tag(4),
           TFieldDef("cli_pv_desc").DisplayLabel(QStringLiteral("Desconto (%)")).Tag(4),
           TFieldDef("cli_fun_cad"),
           TFieldDef("cli_dt_cad").DisplayLabel(QStringLiteral("Dt.Cadastro")),
           TFieldDef("cli_fun_alt"),
           TFieldDef("cli_dt_alt"),
           TFieldDef("cli_ate_seg").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_ter").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_qua").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_qui").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_sex").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_sab").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_ate_dom").Size(1).FixedChar().Tag(3),
           TFieldDef("cli_perc_bon_troca_pv").DisplayLabel(QStringLiteral("% Bonif/Troca por Pedido")).Tag(4),
           TFieldDef("cli_simplesnacional").DisplayLabel(QStringLiteral("Simples Nacional")).Size(1).FixedChar(),
           TFieldDef("cli_tipo_visita"),
           TFieldDef("clicopiaendereco").Size(1).FixedChar(),
           TFieldDef("clilatitude").DisplayLabel(QStringLiteral("Latitude")).Size(20).Tag(1),
           TFieldDef("clilongitude").DisplayLabel(QStringLiteral("Longitude")).Size(20).Tag(1),
           TFieldDef("clibenefcod").DisplayLabel(QStringLiteral("Benefício")).Tag(4),
           TFieldDef("cliimprimeparcelasdanfe").DisplayLabel(QStringLiteral("Imprime Parcelas no DANFE")).Size(1)
               .FixedChar().Tag(4),
           TFieldDef("cliimprimedatahorasaidadanfe").Size(1).FixedChar().Tag(4),
           TFieldDef("clicalcdebcred").DisplayLabel(QStringLiteral("Calcula Débito/Crédito")).Size(1).FixedChar().Tag(4),
           TFieldDef("cliclicartcod").DisplayLabel(QStringLiteral("Carteira")).Tag(4),
           TFieldDef("clisuframa").DisplayLabel(QStringLiteral("Código SUFRAMA")).Size(10),
           TFieldDef("cliemailcob").DisplayLabel(QStringLiteral("E-mail")).Size(254).Tag(1),
           TFieldDef("cliobsnf").DisplayLabel(QStringLiteral("Observação da Nota Fiscal")).Size(254),
           TFieldDef("cliopnfcod").DisplayLabel(QStringLiteral("Operação da Nota Fiscal")).Tag(4),
           TFieldDef("cli_perc_fin").DisplayLabel(QStringLiteral("% Desc.Financeiro")).Tag(4),
           TFieldDef("clicodcont").DisplayLabel(QStringLiteral("Cód.Contábil")).Size(20).FixedChar().Tag(4),
           TFieldDef("clicodhistcont").DisplayLabel(QStringLiteral("Cód.Histórico Contábil")).Tag(4),
           TFieldDef("cliseqcont").DisplayLabel(QStringLiteral("Seq.Contábil")).Tag(4),
           TFieldDef("clidiavenc").DisplayLabel(QStringLiteral("Dia do vencimento")).Tag(4),
           TFieldDef("clidtnegociacao").DisplayLabel(QStringLiteral("Data Negociação")).Tag(4),
           TFieldDef("cli_tipo_perc_fin").Size(1).FixedChar().Tag(4),
           TFieldDef("clinroent").DisplayLabel(QStringLiteral("Número")).Size(10).FixedChar().Tag(1),
           TFieldDef("clinrocob").DisplayLabel(QStringLiteral("Número")).Size(10).FixedChar().Tag(1),
           TFieldDef("cliqtdelicencas").DisplayLabel(QStringLiteral("Qtde. Licenças")).Tag(4),
           TFieldDef("cliqtdercas").DisplayLabel(QStringLiteral("Qtde. RCAs")).Tag(4)},
          &UsCli),
      DsCli(&QueryCli, /*autoEdit*/ false),
      Parceiro({QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &QueryCli}, this),
      QueryPar(Parceiro.QueryPar),
      DsPar(Parceiro.DsPar)
{
    setObjectName(QStringLiteral("FormCli"));
    setWindowTitle(QStringLiteral("Clientes"));
    QueryCli.Name = QStringLiteral("QueryCli");
    QueryCli.SetCachedUpdates(true);

    // 1. From now on an error no handler catches is shown as a warning.
    InstalarManipuladorExcecao([](QObject*, const std::exception& e) {
        if (!dynamic_cast<const EAbort*>(&e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    });

    criarComponentes();

    QueryCli.OnNewRecord = [this](TDataSet& d) { QueryCliNewRecord(d); };
    QueryCli.BeforePost = [this](TDataSet& d) { QueryCliBeforePost(d); };
    QueryCli.AfterScroll = [this](TDataSet& d) { QueryCliAfterScroll(d); };
    QueryCli.AfterCancel = [this](TDataSet& d) { QueryCliAfterCancel(d); };
    QueryCli.AfterDelete = [this](TDataSet& d) { QueryCliAfterDelete(d); };
    DsCli.OnStateChange = [this](TDataSource& s) { DsCliStateChange(s); };
    // The party's own handlers run first.
    QueryPar.AfterScroll = [this, base = QueryPar.AfterScroll](TDataSet& d) {
        if (base)
            base(d);
        QueryParAfterScroll(d);
    };
    QueryPar.AfterCancel = [this, base = QueryPar.AfterCancel](TDataSet& d) {
        if (base)
            base(d);
        QueryParAfterCancel(d);
    };
    Parceiro.TextoMunicipio = [this] { return DBEditParMunCod->text(); };
    Parceiro.SituacaoEscolhida = [this] { return situacao(); };
    Parceiro.ExigirContribuinteICMS = true;
    Parceiro.Paginas = PageControl1;
    Parceiro.RegrasDocumento = [this](TDataSet& d, bool inclusao) { regrasDocumento(d, inclusao); };
    Parceiro.RegrasPapel = [this](TDataSet& d, bool inclusao) { regrasCliente(d, inclusao); };

    // 2. Rights of the screen and of the management data.
    const TPermissoesTela p = ObterPermissoesTela();
    PermiteAlterar = p.Alterar;
    PermiteIncluir = p.Inserir;
    PermiteExcluir = p.Excluir;
    DireitoGerencial = PossuiPrivilegioAcaoCliente(QStringLiteral("ALTERAR_DADO_GERENCIAL_CLIENTE"));

    // 3. The number of animals.
    PanelCabecasGado->setVisible(confSim("conf_usa_clicabecas_gado"));
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || !PanelMatriz->isHidden());

    criarLookups();

    RegistrarTelaGlobal(QStringLiteral("TFormCli"), this);
    RegistrarPapelParceiro(this, &Parceiro.PapelParceiro);
    MontarTabelasLateraisCliente(*this);
}

TFormCli::~TFormCli()
{
    // A mark still held (the screen freed without closing) is not left behind.
    try {
        liberarMarca();
    } catch (...) {
    }
    RegistrarPapelParceiro(this, nullptr);
}

// ---- components -----------------------------------------------------------------------------------------------

namespace {

// Builds rows of labelled controls in a grid.
class TGrade {
public:
    TGrade(QWidget* pagina, TDataSource* ds) : m_grade(new QGridLayout(pagina)), m_ds(ds) { m_grade->setSpacing(4); }
    explicit TGrade(QGridLayout* grade, TDataSource* ds) : m_grade(grade), m_ds(ds) {}

    QGridLayout* grade() const { return m_grade; }
    void linha() { ++m_linha, m_coluna = 0; }
    template <class T> T* por(T* w, const QString& rotulo, int largura = 1)
    {
        if (!rotulo.isEmpty()) {
            auto* l = new QLabel(rotulo);
            l->setObjectName(QStringLiteral("Label_") + w->objectName());
            m_grade->addWidget(l, m_linha, m_coluna++);
        }
        m_grade->addWidget(w, m_linha, m_coluna, 1, largura);
        m_coluna += largura;
        return w;
    }
    TDBEdit* edit(const char* nome, const char* campo, const QString& rotulo, int largura = 1, TDataSource* ds = nullptr)
    {
        auto* e = new TDBEdit;
        e->setObjectName(QLatin1String(nome));
        e->SetDataSource(ds ? ds : m_ds);
        e->SetDataField(QLatin1String(campo));
        return por(e, rotulo, largura);
    }
    QLineEdit* descricao(const char* nome, int largura = 1)
    {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFE1; }"));
        return por(e, QString(), largura);
    }
    QToolButton* botao(const char* nome, const QString& texto)
    {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setFocusPolicy(Qt::NoFocus);
        return por(b, QString());
    }
    TDBCheckBox* check(const char* nome, const char* campo, const QString& texto)
    {
        auto* c = new TDBCheckBox;
        c->setObjectName(QLatin1String(nome));
        c->setText(texto);
        c->SetDataSource(m_ds);
        c->SetDataField(QLatin1String(campo));
        return por(c, QString());
    }

private:
    QGridLayout* m_grade;
    TDataSource* m_ds;
    int m_linha = 0, m_coluna = 0;
};

QPlainTextEdit* memo(const char* nome)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(nome));
    m->setMaximumHeight(60);
    return m;
}

QWidget* pagina(QTabWidget* abas, const char* nome, const QString& legenda)
{
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(w);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    abas->addTab(rolagem, legenda);
    return w;
}

} // namespace

void TFormCli::criarComponentes()
{
    auto* raiz = new QVBoxLayout(AreaCliente());
    raiz->setContentsMargins(4, 4, 4, 4);

    auto* barra = new QHBoxLayout;
    auto botaoBarra = [&](QToolButton*& b, const char* nome, const QString& texto, void (TFormCli::*acao)()) {
        b = new QToolButton;
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(70);
        connect(b, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
        barra->addWidget(b);
    };
    botaoBarra(tbNovo, "tbNovo", QStringLiteral("&Novo"), &TFormCli::tbNovoClick);
    botaoBarra(tbAlterar, "tbAlterar", QStringLiteral("&Alterar"), &TFormCli::tbAlterarClick);
    botaoBarra(tbGravar, "tbGravar", QStringLiteral("&Gravar"), &TFormCli::tbGravarClick);
    botaoBarra(tbExcluir, "tbExcluir", QStringLiteral("&Excluir"), &TFormCli::tbExcluirClick);
    botaoBarra(tbBuscar, "tbBuscar", QStringLiteral("&Buscar"), &TFormCli::tbBuscarClick);
    botaoBarra(tbFicha, "tbFicha", QStringLiteral("Ficha"), &TFormCli::tbFichaClick);
    botaoBarra(tbSair, "tbSair", QStringLiteral("&Sair"), &TFormCli::tbSairClick);
    barra->addStretch();
    PanelCodigo = new QLabel;
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    PanelCodigo->setMinimumWidth(160);
    barra->addWidget(PanelCodigo);
    raiz->addLayout(barra);

    PanelTitulo = new QLabel(QString::fromUtf8(kTitulo));
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAlignment(Qt::AlignCenter);
    PanelTitulo->setStyleSheet(QStringLiteral("QLabel { background: #004080; color: white; font-weight: bold; padding: 4px; }"));
    raiz->addWidget(PanelTitulo);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    // ---- 0 "Cliente"
    {
        QWidget* p = pagina(PageControl1, "TabCliente", QStringLiteral("Cliente"));
        TGrade g(p, &DsPar);
        DBEditParCNPJCPF = g.edit("DBEditParCNPJCPF", "parcnpjcpf", QStringLiteral("C.N.P.J./C.P.F."), 2);
        DBEdit5 = g.edit("DBEdit5", "parierg", QStringLiteral("I.E./R.G."), 2);
        bbConsultarCNPJ = g.botao("bbConsultarCNPJ", QStringLiteral("Consultar"));
        g.linha();
        DBEditParDes = g.edit("DBEditParDes", "pardes", QStringLiteral("Razão / Nome"), 6);
        g.linha();
        DBEditParFan = g.edit("DBEditParFan", "parfan", QStringLiteral("Nome Fantasia"), 6);
        g.linha();
        DBEditParRua = g.edit("DBEditParRua", "parrua", QStringLiteral("Endereço"), 4);
        DBEditParNro = g.edit("DBEditParNro", "parnro", QStringLiteral("Número"));
        g.linha();
        DBEditParBai = g.edit("DBEditParBai", "parbai", QStringLiteral("Bairro"), 2);
        DBEdit13 = g.edit("DBEdit13", "parcep", QStringLiteral("CEP"), 2);
        g.linha();
        DBEditParMunCod = g.edit("DBEditParMunCod", "parmuncod", QStringLiteral("Município"));
        sbParMun = g.botao("sbParMun", QStringLiteral("..."));
        EditParMunDes = g.descricao("EditParMunDes", 3);
        EditParMunUf = g.descricao("EditParMunUf");
        g.linha();
        DBEditPaisCod = g.edit("DBEditPaisCod", "parpaiscod", QStringLiteral("País"));
        sbPais = g.botao("sbPais", QStringLiteral("..."));
        EditPaisDes = g.descricao("EditPaisDes", 3);
        g.linha();
        DBEditParDDDFone = g.edit("DBEditParDDDFone", "pardddfone", QStringLiteral("DDD"));
        DBEditParFone = g.edit("DBEditParFone", "parfone", QStringLiteral("Fone"));
        DBEditParDDDFax = g.edit("DBEditParDDDFax", "pardddfax", QStringLiteral("DDD"));
        DBEditParFax = g.edit("DBEditParFax", "parfax", QStringLiteral("Fax"));
        g.linha();
        DBEditParDDDCel = g.edit("DBEditParDDDCel", "pardddcel", QStringLiteral("DDD"));
        DBEditParCel = g.edit("DBEditParCel", "parcel", QStringLiteral("Celular"));
        DBEditParIM = g.edit("DBEditParIM", "parim", QStringLiteral("Inscr.Mun"), 3);
        g.linha();
        DBEdit10 = g.edit("DBEdit10", "paremail", QStringLiteral("E-mail"), 3);
        DBEdit10->setToolTip(QStringLiteral("Duplo clique para enviar e-mail"));
        DBEdit9 = g.edit("DBEdit9", "parwww", QStringLiteral("Site"), 2);
        DBEdit9->setToolTip(QStringLiteral("Duplo clique para acessar a página na Internet"));
        g.linha();
        DBEditCliContato = g.edit("DBEditCliContato", "clicontato", QStringLiteral("Contato"), 3, &DsCli);
        DBComboContrICMS = g.por(new TDBComboBox, QStringLiteral("Contribuinte ICMS"), 2);
        DBComboContrICMS->setObjectName(QStringLiteral("DBComboContrICMS"));
        DBComboContrICMS->SetItems({QStringLiteral("Contrib"), QStringLiteral("Não contrib"), QStringLiteral("Isento")},
                                   {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("I")});
        DBComboContrICMS->SetDataSource(&DsPar);
        DBComboContrICMS->SetDataField(QStringLiteral("parcontricms"));
        g.linha();
        TGrade c(g.grade(), &DsCli);
        for (int i = 0; i <= 11; ++i)
            c.linha();
        DBRGStatus = c.por(new TDBRadioGroup(QStringLiteral("Status")), QString(), 2);
        DBRGStatus->setObjectName(QStringLiteral("DBRGStatus"));
        DBRGStatus->SetItems({QStringLiteral("Matriz"), QStringLiteral("Filial")}, {QStringLiteral("M"), QStringLiteral("F")});
        DBRGStatus->SetDataSource(&DsCli);
        DBRGStatus->SetDataField(QStringLiteral("clista"));
        CliRGSituacao = c.por(new QGroupBox(QStringLiteral("Situação")), QString(), 2);
        CliRGSituacao->setObjectName(QStringLiteral("CliRGSituacao"));
        {
            auto* l = new QVBoxLayout(CliRGSituacao);
            int i = 0;
            for (const QString& t : {QStringLiteral("Ativo"), QStringLiteral("Inativo")}) {
                auto* b = new QRadioButton(t);
                b->setObjectName(QStringLiteral("CliRGSituacao_%1").arg(i));
                connect(b, &QRadioButton::toggled, this, [this] { CliRGSituacao->setProperty("ItemIndex", situacao()); });
                l->addWidget(b);
                ++i;
            }
        }
        DBCheckSimples = c.check("DBCheckSimples", "cli_simplesnacional", QStringLiteral("Simples Nacional"));
        DBCheckConsFinal = new TDBCheckBox;
        DBCheckConsFinal->setObjectName(QStringLiteral("DBCheckConsFinal"));
        DBCheckConsFinal->setText(QStringLiteral("Consumidor Final"));
        DBCheckConsFinal->SetDataSource(&DsPar);
        DBCheckConsFinal->SetDataField(QStringLiteral("parconsfinal"));
        c.por(DBCheckConsFinal, QString());
        c.linha();
        DBEditRA = c.edit("DBEditRA", "cliracod", QStringLiteral("Ramo de Atividade"));
        sbRA = c.botao("sbRA", QStringLiteral("..."));
        EditRADes = c.descricao("EditRADes", 2);
        bbCadRA = c.botao("bbCadRA", QStringLiteral("+"));
        c.linha();
        DBEditOutraAtividade = c.edit("DBEditOutraAtividade", "cli_outra_atividade", QStringLiteral("Outra Atividade"), 3);
        c.linha();
        LabelCodCliImpor = new QLabel(QStringLiteral("Cod. Cliente (Importação)"));
        LabelCodCliImpor->setObjectName(QStringLiteral("LabelCodCliImpor"));
        c.por(LabelCodCliImpor, QString());
        DBEditCodCliImpor = c.edit("DBEditCodCliImpor", "clicodcliimpor", QString());
        DBEditDtNasc = c.edit("DBEditDtNasc", "clidnasc", QStringLiteral("Dt.Nascimento"));
        DBEditSuframa = c.edit("DBEditSuframa", "clisuframa", QStringLiteral("Código SUFRAMA"));
        c.linha();
        DBEditDtCad = c.edit("DBEditDtCad", "cli_dt_cad", QStringLiteral("Dt.Cadastro"));
        DBEditDtCad->setReadOnly(true);
        DBEditDtAbertura = c.edit("DBEditDtAbertura", "par_dt_abertura_sefaz", QStringLiteral("Dt. de Abertura"), 1, &DsPar);
        c.linha();
        // The hidden strip: head office of a branch and number of animals.
        PanelOculto = new QWidget;
        PanelOculto->setObjectName(QStringLiteral("PanelOculto"));
        auto* oculto = new QHBoxLayout(PanelOculto);
        oculto->setContentsMargins(0, 0, 0, 0);
        PanelMatriz = new QWidget;
        PanelMatriz->setObjectName(QStringLiteral("PanelMatriz"));
        {
            TGrade m(new QGridLayout(PanelMatriz), &DsCli);
            m.grade()->setContentsMargins(0, 0, 0, 0);
            DBEditCliMat = m.edit("DBEditCliMat", "cliparcodm", QStringLiteral("Matriz"));
            sbCliMat = m.botao("sbCliMat", QStringLiteral("..."));
            EditCliMatDes = m.descricao("EditCliMatDes");
        }
        PanelCabecasGado = new QWidget;
        PanelCabecasGado->setObjectName(QStringLiteral("PanelCabecasGado"));
        {
            TGrade m(new QGridLayout(PanelCabecasGado), &DsCli);
            m.grade()->setContentsMargins(0, 0, 0, 0);
            DBEditCabecasGado = m.edit("DBEditCabecasGado", "cli_cabecas_gado", QStringLiteral("Número de Animais"));
        }
        oculto->addWidget(PanelMatriz);
        oculto->addWidget(PanelCabecasGado);
        c.por(PanelOculto, QString(), 6);
        PanelMatriz->hide();
        c.linha();
        GroupBoxAbastecimento = c.por(new QGroupBox(QStringLiteral("Responsável pelo Abastecimento")), QString(), 6);
        GroupBoxAbastecimento->setObjectName(QStringLiteral("GroupBoxAbastecimento"));
        {
            TGrade a(new QGridLayout(GroupBoxAbastecimento), &DsCli);
            DBRadioGroup1 = a.por(new TDBRadioGroup, QString());
            DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
            DBRadioGroup1->SetItems({QStringLiteral("Cliente"), QStringLiteral("Entregador"), QStringLiteral("Funcionário")},
                                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
            DBRadioGroup1->SetDataSource(&DsCli);
            DBRadioGroup1->SetDataField(QStringLiteral("clirespabas"));
            LabelRespAbas = a.por(new QLabel(QStringLiteral("Responsável")), QString());
            LabelRespAbas->setObjectName(QStringLiteral("LabelRespAbas"));
            DbEditRespAbasCod = a.edit("DbEditRespAbasCod", "clirespabasfunparcod", QString());
            sbRespAbas = a.botao("sbRespAbas", QStringLiteral("..."));
            EditRespAbasDes = a.descricao("EditRespAbasDes", 2);
        }
        c.linha();
        MemoObs = c.por(memo("MemoObs"), QStringLiteral("Observação"), 5);
        c.linha();
        DBEditObsNF = c.edit("DBEditObsNF", "cliobsnf", QStringLiteral("Observação da Nota Fiscal"), 5);
        g.grade()->setRowStretch(40, 1);
    }

    // ---- 1 "Endereços"
    {
        QWidget* p = pagina(PageControl1, "TabEnderecos", QStringLiteral("Endereços"));
        auto* v = new QVBoxLayout(p);
        auto endereco = [&](const QString& titulo, const char* nome) {
            auto* gb = new QGroupBox(titulo);
            gb->setObjectName(QLatin1String(nome));
            v->addWidget(gb);
            return new QGridLayout(gb);
        };
        {
            TGrade g(endereco(QStringLiteral("Endereço de Cobrança"), "GroupBoxCobranca"), &DsCli);
            DBEditRuaCob = g.edit("DBEditRuaCob", "cliruacob", QStringLiteral("Rua"), 3);
            DBEditNroCob = g.edit("DBEditNroCob", "clinrocob", QStringLiteral("Número"));
            g.linha();
            DBEditBaiCob = g.edit("DBEditBaiCob", "clibaicob", QStringLiteral("Bairro"), 2);
            DBEdit31 = g.edit("DBEdit31", "clicepcob", QStringLiteral("CEP"));
            g.linha();
            DBEditMunCodCob = g.edit("DBEditMunCodCob", "climuncodcob", QStringLiteral("Município"));
            sbMunCob = g.botao("sbMunCob", QStringLiteral("..."));
            EditMunDesCob = g.descricao("EditMunDesCob", 2);
            EditMunUfCob = g.descricao("EditMunUfCob");
            g.linha();
            DBEditFoneCob = g.edit("DBEditFoneCob", "clifonecob", QStringLiteral("Fone"));
            DBEditFaxCob = g.edit("DBEditFaxCob", "clifaxcob", QStringLiteral("Fone 2"));
            DBEditContCob = g.edit("DBEditContCob", "clicontcob", QStringLiteral("Contato"));
            g.linha();
            DBEditEmailCob = g.edit("DBEditEmailCob", "cliemailcob", QStringLiteral("E-mail"), 5);
            DBEditEmailCob->setToolTip(QStringLiteral(
                "Para inserir mais de um email válido separar os mesmo com (; ponto e vírgula).|"
                "Exemplo: cobranca@empresa.com.br;financeiro@empresa.com.br"));
            g.linha();
            MemoRefCob = g.por(memo("MemoRefCob"), QStringLiteral("Referência"), 5);
        }
        {
            TGrade g(endereco(QStringLiteral("Endereço de Entrega"), "GroupBoxEntrega"), &DsCli);
            DBEditRuaEnt = g.edit("DBEditRuaEnt", "cliruaent", QStringLiteral("Rua"), 3);
            DBEditNroEnt = g.edit("DBEditNroEnt", "clinroent", QStringLiteral("Número"));
            g.linha();
            DBEditBaiEnt = g.edit("DBEditBaiEnt", "clibaient", QStringLiteral("Bairro"), 2);
            DBEdit18 = g.edit("DBEdit18", "clicepent", QStringLiteral("CEP"));
            g.linha();
            DBEditMunCodEnt = g.edit("DBEditMunCodEnt", "climuncodent", QStringLiteral("Município"));
            sbMunEnt = g.botao("sbMunEnt", QStringLiteral("..."));
            EditMunDesEnt = g.descricao("EditMunDesEnt", 2);
            EditMunUfEnt = g.descricao("EditMunUfEnt");
            g.linha();
            DBEditFoneEnt = g.edit("DBEditFoneEnt", "clifoneent", QStringLiteral("Fone"));
            DBEditFaxEnt = g.edit("DBEditFaxEnt", "clifaxent", QStringLiteral("Fone 2"));
            DBEditContEnt = g.edit("DBEditContEnt", "clicontent", QStringLiteral("Contato"));
            g.linha();
            DBEditIEEnt = g.edit("DBEditIEEnt", "cli_ie_ent", QStringLiteral("Insc. Est. P/Endereço de Entrega"), 2);
            DBEditLatitude = g.edit("DBEditLatitude", "clilatitude", QStringLiteral("Latitude"));
            DBEditLongitude = g.edit("DBEditLongitude", "clilongitude", QStringLiteral("Longitude"));
            g.linha();
            MemoRefEnt = g.por(memo("MemoRefEnt"), QStringLiteral("Referência"), 5);
        }
        {
            auto* linha = new QGridLayout;
            v->addLayout(linha);
            TGrade g(linha, &DsCli);
            DBEditHoraEnt = g.edit("DBEditHoraEnt", "clihoraent", QStringLiteral("Horário de Entrega"));
            DBCheckEntSab = g.check("DBCheckEntSab", "clientsab", QStringLiteral("Aceita Entrega no Sábado"));
            ComboRepetir = g.por(new QComboBox, QStringLiteral("Repetir Endereço Comercial"));
            ComboRepetir->setObjectName(QStringLiteral("ComboRepetir"));
            ComboRepetir->addItems({QStringLiteral("Não Repetir"), QStringLiteral("Entrega"), QStringLiteral("Cobrança"),
                                    QStringLiteral("Entrega e Cobrança")});
            connect(ComboRepetir, qOverload<int>(&QComboBox::activated), this, [this] { ComboRepetirChange(); });
        }
        v->addStretch();
    }

    // ---- 2 "Outros Endereços" (the side tables' unit fills it)
    TabOutrosEnderecos = pagina(PageControl1, "TabOutrosEnderecos", QStringLiteral("Outros Endereços"));

    // ---- 3 "Dados da Carteira"
    {
        QWidget* p = pagina(PageControl1, "TabCarteira", QStringLiteral("Dados da Carteira"));
        TGrade g(p, &DsCli);
        auto codigo = [&](TDBEdit*& e, const char* nome, const char* campo, const QString& rotulo, QToolButton*& sb,
                          const char* nomeSb, QLineEdit*& des, const char* nomeDes, QToolButton** cad, const char* nomeCad) {
            e = g.edit(nome, campo, rotulo);
            sb = g.botao(nomeSb, QStringLiteral("..."));
            des = g.descricao(nomeDes, 3);
            if (cad)
                *cad = g.botao(nomeCad, QStringLiteral("+"));
            g.linha();
        };
        codigo(DBEditLocCod, "DBEditLocCod", "cliloccod", QStringLiteral("Localidade"), sbLoc, "sbLoc", EditLocDes,
               "EditLocDes", &bbCadLoc, "bbCadLoc");
        codigo(DBEditAVCod, "DBEditAVCod", "cli_av_codigo", QStringLiteral("Área de Venda"), sbAV, "sbAV", EditAVDes,
               "EditAVDes", &bbCadAV, "bbCadAV");
        codigo(DBEditRcaCod, "DBEditRcaCod", "clircaparcod", QStringLiteral("Vendedor"), sbRca, "sbRca", EditRcaDes,
               "EditRcaDes", &bbCadRCA, "bbCadRCA");
        codigo(DBEditPromCod, "DBEditPromCod", "clipromparcod", QStringLiteral("Promotor"), sbProm, "sbProm",
               EditPromDes, "EditPromDes", &bbCadProm, "bbCadProm");
        codigo(DBEditGrupoCliCod, "DBEditGrupoCliCod", "cli_cg_codigo", QStringLiteral("Grupo de Cliente"), sbGrupoCli,
               "sbGrupoCli", EditGrupoCliDes, "EditGrupoCliDes", &bbCadGrupoCli, "bbCadGrupoCli");
        DBEditLPCod = g.edit("DBEditLPCod", "clilpcod", QStringLiteral("Livro de Preços"));
        sbLP = g.botao("sbLP", QStringLiteral("..."));
        EditLPDes = g.descricao("EditLPDes", 2);
        EditLPUf = g.descricao("EditLPUf");
        for (QWidget* w : QList<QWidget*>{DBEditLPCod, sbLP, EditLPDes, EditLPUf,
                                          p->findChild<QLabel*>(QStringLiteral("Label_DBEditLPCod"))})
            w->hide(); // the books per company replace the single price book
        g.linha();
        auto* visita = g.por(new QGroupBox(QStringLiteral("Visita Clientes")), QString(), 6);
        visita->setObjectName(QStringLiteral("GroupBoxVisita"));
        auto* lv = new QHBoxLayout(visita);
        ComboVisita = new QComboBox;
        ComboVisita->setObjectName(QStringLiteral("ComboVisita"));
        ComboVisita->addItems({QStringLiteral("Semanal"), QStringLiteral("Quinzenal Ímpar"), QStringLiteral("Quinzenal Par")});
        lv->addWidget(ComboVisita);
        CheckBox8 = new QCheckBox(QStringLiteral("Todos"));
        CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
        connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });
        lv->addWidget(CheckBox8);
        const char* dias[][2] = {{"cli_ate_seg", "Seg"}, {"cli_ate_ter", "Ter"}, {"cli_ate_qua", "Qua"},
                                 {"cli_ate_qui", "Qui"}, {"cli_ate_sex", "Sex"}, {"cli_ate_sab", "Sáb"},
                                 {"cli_ate_dom", "Dom"}};
        for (const auto& d : dias) {
            auto* c = new TDBCheckBox;
            c->setObjectName(QStringLiteral("DBCheck_") + QLatin1String(d[0]));
            c->setText(QString::fromUtf8(d[1]));
            c->SetDataSource(&DsCli);
            c->SetDataField(QLatin1String(d[0]));
            lv->addWidget(c);
            DiasVisita << c;
        }
        g.linha();
        auto* alternativos = g.por(new QGroupBox(QStringLiteral("Vendedores Alternativos")), QString(), 6);
        alternativos->setObjectName(QStringLiteral("GroupBoxVendedoresAlternativos"));
        g.grade()->setRowStretch(20, 1);
    }

    // ---- 4 "Dados Gerenciais"
    {
        QWidget* p = pagina(PageControl1, "TabGerenciais", QStringLiteral("Dados Gerenciais"));
        TGrade g(p, &DsCli);
        auto* bloqueio = g.por(new QGroupBox(QStringLiteral("Bloqueio")), QString(), 8);
        bloqueio->setObjectName(QStringLiteral("GroupBoxBloqueio"));
        {
            TGrade b(new QGridLayout(bloqueio), &DsCli);
            DBCheckBloq = b.check("DBCheckBloq", "clibloq", QStringLiteral("Bloqueado"));
            DBCheckBloqAuto = b.check("DBCheckBloqAuto", "clibloqauto", QStringLiteral("Bloqueio Automático"));
            DBCheckNegociacao = b.check("DBCheckNegociacao", "clinegociacao", QStringLiteral("Em Negociação"));
            DBEditDtNegociacao = b.edit("DBEditDtNegociacao", "clidtnegociacao", QStringLiteral("Data Negociação"));
            b.linha();
            MemoBloqObs = b.por(memo("MemoBloqObs"), QStringLiteral("Obs"), 6);
        }
        g.linha();
        auto* limite = g.por(new QGroupBox(QStringLiteral("Limite de Crédito")), QString(), 8);
        limite->setObjectName(QStringLiteral("GroupBoxLimite"));
        {
            TGrade b(new QGridLayout(limite), &DsCli);
            DBEditLimite = b.edit("DBEditLimite", "clilim", QStringLiteral("Valor"));
            DBEditLimiteD = b.edit("DBEditLimiteD", "clilimd", QStringLiteral("Dt.Registro"));
            DBEditLimiteVenc = b.edit("DBEditLimiteVenc", "clilimdvenc", QStringLiteral("Dt.Venc"));
            EditLimiteDisp = b.descricao("EditLimiteDisp");
        }
        g.linha();
        DBEditVlMinPed = g.edit("DBEditVlMinPed", "cli_valorminped", QStringLiteral("Vl.Mín Pedido"));
        DBEditPrazo = g.edit("DBEditPrazo", "clipz", QStringLiteral("Prazo Máximo p/ Venda"));
        DBEditDespBol = g.edit("DBEditDespBol", "clidespbol", QStringLiteral("Desp.Boleto"));
        DBEditDescPontual = g.edit("DBEditDescPontual", "cli_perc_desc_pontual_bol", QStringLiteral("%Desc.Pontual.Boleto"));
        g.linha();
        DBEditOutrasDesp = g.edit("DBEditOutrasDesp", "cliodesp", QStringLiteral("Outras Desp"));
        DBEditVlMinBol = g.edit("DBEditVlMinBol", "cli_valorminbol", QStringLiteral("Vl.Mín Boleto"));
        DBCheckUsaJurosDesc = g.check("DBCheckUsaJurosDesc", "cli_usa_juros_desc", QStringLiteral("Usa Desc/juros"));
        g.linha();
        DBEditPvJuros = g.edit("DBEditPvJuros", "cli_pv_juros", QStringLiteral("Juros(%)"));
        DBEditPvDesc = g.edit("DBEditPvDesc", "cli_pv_desc", QStringLiteral("Desconto (%)"));
        DBEditPercBonTroca = g.edit("DBEditPercBonTroca", "cli_perc_bon_troca_pv", QStringLiteral("% Bonif/Troca por Pedido"));
        g.linha();
        DBEditPlPgCod = g.edit("DBEditPlPgCod", "cli_plano_pagamento", QStringLiteral("Plano de Pagamento"));
        sbPlPg = g.botao("sbPlPg", QStringLiteral("..."));
        EditPlPgDes = g.descricao("EditPlPgDes", 3);
        bbCadPlPg = g.botao("bbCadPlPg", QStringLiteral("+"));
        g.linha();
        DBEditCliBenefCod = g.edit("DBEditCliBenefCod", "clibenefcod", QStringLiteral("Benefício"));
        sbBenef = g.botao("sbBenef", QStringLiteral("..."));
        EditBenefDes = g.descricao("EditBenefDes", 3);
        g.linha();
        DBEditOpnfCod = g.edit("DBEditOpnfCod", "cliopnfcod", QStringLiteral("Operação da Nota Fiscal"));
        sbOpnf = g.botao("sbOpnf", QStringLiteral("..."));
        EditOpnfDes = g.descricao("EditOpnfDes", 3);
        g.linha();
        DBEditClassifFin = g.edit("DBEditClassifFin", "cliclicartcod", QStringLiteral("Carteira"));
        DBEditClassifFin->setToolTip(QStringLiteral("Classificação Financeira"));
        sbClassifFin = g.botao("sbClassifFin", QStringLiteral("..."));
        EditClassifFinDes = g.descricao("EditClassifFinDes", 3);
        g.linha();
        auto* nfe = g.por(new QGroupBox(QStringLiteral("NFE")), QString(), 8);
        nfe->setObjectName(QStringLiteral("GroupBoxNFE"));
        {
            TGrade b(new QGridLayout(nfe), &DsCli);
            DBCheckImpParcelas = b.check("DBCheckImpParcelas", "cliimprimeparcelasdanfe", QStringLiteral("Imprime Parcelas no DANFE"));
            DBCheckImpDataHora = b.check("DBCheckImpDataHora", "cliimprimedatahorasaidadanfe",
                                         QStringLiteral("Imprime Data/Hora de Saída no DANFE"));
            DBCheckCalcDebCred = b.check("DBCheckCalcDebCred", "clicalcdebcred", QStringLiteral("Calcula Débito/Crédito"));
        }
        g.linha();
        DBEditPercFin = g.edit("DBEditPercFin", "cli_perc_fin", QStringLiteral("% Desc.Financeiro"));
        DBComboTipoPercFin = g.por(new TDBComboBox, QString());
        DBComboTipoPercFin->setObjectName(QStringLiteral("DBComboTipoPercFin"));
        DBComboTipoPercFin->SetItems({QStringLiteral("Nota"), QStringLiteral("Produtos")}, {QStringLiteral("N"), QStringLiteral("P")});
        DBComboTipoPercFin->SetDataSource(&DsCli);
        DBComboTipoPercFin->SetDataField(QStringLiteral("cli_tipo_perc_fin"));
        g.linha();
        auto* mensalidade = g.por(new QGroupBox(QStringLiteral("Mensalidade")), QString(), 8);
        mensalidade->setObjectName(QStringLiteral("GroupBoxMensalidade"));
        {
            TGrade b(new QGridLayout(mensalidade), &DsCli);
            DBEditDiaVenc = b.edit("DBEditDiaVenc", "clidiavenc", QStringLiteral("Dia do vencimento"));
            DBEditQtdLicencas = b.edit("DBEditQtdLicencas", "cliqtdelicencas", QStringLiteral("Qtde. Licenças"));
            DBEditQtdRcas = b.edit("DBEditQtdRcas", "cliqtdercas", QStringLiteral("Qtde. RCAs"));
        }
        g.linha();
        DBEditCodCont = g.edit("DBEditCodCont", "clicodcont", QStringLiteral("Cód.Contábil"));
        DBEditCodHistCont = g.edit("DBEditCodHistCont", "clicodhistcont", QStringLiteral("Cód.Histórico Contábil"));
        DBEditSeqCont = g.edit("DBEditSeqCont", "cliseqcont", QStringLiteral("Seq.Contábil"));
        g.linha();
        auto* tipos = g.por(new QGroupBox(QStringLiteral("Tipos de Cobrança")), QString(), 8);
        tipos->setObjectName(QStringLiteral("GroupBoxTiposCobranca"));
        bbCadTC = new QToolButton(tipos);
        bbCadTC->setObjectName(QStringLiteral("bbCadTC"));
        bbCadTC->setText(QStringLiteral("+"));
        g.grade()->setRowStretch(30, 1);
    }

    // ---- 5 to 7: the side tables and the consultations fill them
    TabSocios = pagina(PageControl1, "TabSocios", QStringLiteral("Sócios"));
    TabReferencias = pagina(PageControl1, "TabReferencias", QStringLiteral("Referências"));
    TabConsulta = pagina(PageControl1, "TabConsulta", QStringLiteral("Consulta"));

    // ---- behaviour of single controls
    m_minusculas = {DBEdit9, DBEdit10, DBEditEmailCob};
    TEventosControle::De(DBEditParCNPJCPF)->OnExit = [this](QWidget*) { DBEditParCNPJCPFExit(); };
    TEventosControle::De(DBEdit5)->OnExit = [this](QWidget*) { DBEdit5Exit(); };
    DBEdit9->installEventFilter(this);
    DBEdit10->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        connect(DBRGStatus->Botao(i), &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                DBRGStatusChange();
        });
    for (int i = 0; i < 3; ++i)
        connect(DBRadioGroup1->Botao(i), &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                DBRadioGroup1Change();
        });
    const auto abrir = [this](QToolButton* b, const char* chave) {
        connect(b, &QToolButton::clicked, this, [chave] { AbrirMenuForm(QLatin1String(chave)); });
    };
    abrir(bbCadRA, "formra");
    abrir(bbCadLoc, "formloc");
    abrir(bbCadAV, "formarea_venda");
    abrir(bbCadRCA, "formrca");
    abrir(bbCadProm, "formprom");
    abrir(bbCadGrupoCli, "formcliente_grupo");
    abrir(bbCadTC, "formtc");
    abrir(bbCadPlPg, "formpp");
    connect(bbConsultarCNPJ, &QToolButton::clicked, this, [this] { bbConsultarCNPJClick(); });
    for (TDBEdit* cep : {DBEdit13, DBEdit18, DBEdit31})
        TEventosControle::De(cep)->OnExit = [this, cep](QWidget*) { ConsultarCEPEndereco(cep); };

    m_gerenciais = {DBEditLimite, DBEditVlMinPed, DBEditLimiteVenc, DBCheckBloq, DBCheckImpParcelas,
                    DBCheckImpDataHora, DBEditPrazo, DBEditDespBol, DBEditDescPontual, DBEditOutrasDesp,
                    DBEditVlMinBol, DBEditPlPgCod, DBEditClassifFin, DBEditCliBenefCod, DBCheckBloqAuto,
                    DBCheckNegociacao, DBEditPercFin};
    m_botoesEdicao = {sbParMun, sbMunEnt, sbMunCob, sbPais, sbCliMat, sbRA, bbCadRA, sbRespAbas, sbLoc, bbCadLoc, sbAV,
                      bbCadAV, sbRca, bbCadRCA, sbGrupoCli, bbCadGrupoCli, sbProm, bbCadProm, sbLP, bbConsultarCNPJ,
                      CheckBox8, DBRGStatus, ComboRepetir, ComboVisita, MemoRefEnt, MemoRefCob, MemoObs, MemoBloqObs};
    m_botoesGerenciais = {sbPlPg, sbBenef, sbClassifFin, sbOpnf, bbCadTC, bbCadPlPg, CliRGSituacao};

    resize(1000, 720);
}

bool TFormCli::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QString site = DBEdit9->text().trimmed(), email = DBEdit10->text().trimmed();
        if (watched == DBEdit9 && !site.isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(site));
        else if (watched == DBEdit10 && !email.isEmpty())
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + email));
    }
    return TFormBase::eventFilter(watched, event);
}

void TFormCli::criarLookups()
{
    const TObterSQLEvento sql = [this](QWidget* s, quint8 k, QString& q) { MontarSQLPesquisa(s, k, q); };
    new TCriadorLookup(DBEditPaisCod, {EditPaisDes}, sbPais, sql);
    new TCriadorLookup(DBEditParMunCod, {EditParMunDes, EditParMunUf}, sbParMun, sql);
    new TCriadorLookup(DBEditMunCodEnt, {EditMunDesEnt, EditMunUfEnt}, sbMunEnt, sql);
    new TCriadorLookup(DBEditMunCodCob, {EditMunDesCob, EditMunUfCob}, sbMunCob, sql);
    new TCriadorLookup(DBEditLocCod, {EditLocDes}, sbLoc, sql);
    new TCriadorLookup(DBEditAVCod, {EditAVDes}, sbAV, sql);
    new TCriadorLookup(DBEditRcaCod, {EditRcaDes}, sbRca, sql);
    new TCriadorLookup(DBEditPromCod, {EditPromDes}, sbProm, sql);
    new TCriadorLookup(DBEditGrupoCliCod, {EditGrupoCliDes}, sbGrupoCli, sql);
    new TCriadorLookup(DBEditLPCod, {EditLPDes, EditLPUf}, sbLP, sql);
    new TCriadorLookup(DBEditPlPgCod, {EditPlPgDes}, sbPlPg, sql);
    new TCriadorLookup(DBEditCliBenefCod, {EditBenefDes}, sbBenef, sql);
    new TCriadorLookup(DBEditClassifFin, {EditClassifFinDes}, sbClassifFin, sql);
    new TCriadorLookup(DBEditOpnfCod, {EditOpnfDes}, sbOpnf, sql);
    new TCriadorLookup(DBEditRA, {EditRADes}, sbRA, sql);
    new TCriadorLookup(DBEditCliMat, {EditCliMatDes}, sbCliMat, sql);
    new TCriadorLookup(DbEditRespAbasCod, {EditRespAbasDes}, sbRespAbas, sql);
}

void TFormCli::MontarSQLPesquisa(QWidget* Sender, quint8 Kind, QString& SQL) const
{
    if (Kind != 1 && Kind != 2)
        return;
    const bool codigo = Kind == 1;
    auto par = [&](const char* porCodigo, const char* listagem) { SQL = QString::fromUtf8(codigo ? porCodigo : listagem); };
    if (Sender == DBEditParMunCod || Sender == DBEditMunCodEnt || Sender == DBEditMunCodCob)
        par("select mundes,munufsigla from mun where muncod=:0",
            "select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes");
    else if (Sender == DBEditPaisCod)
        par("select paisdes as Descricao from pais where paiscod=:0",
            "select paiscod as Codigo,paisdes as Descricao from pais where paisdes like :0 order by paisdes");
    else if (Sender == DBEditCliMat)
        par("select pardes from cli join par on cliparcod =:0 and clista = 'M' and parcod=cliparcod",
            "select cliparcod,pardes as Descrição,parcnpjcpf as CNPJCPF,parfan as Fantasia from cli join par on "
            "pardes like :0 and cliparcod=parcod and clista = 'M' order by pardes");
    else if (Sender == DBEditRA)
        par("select rades from ra where racod =:0", "select racod,rades from ra where rades like :0 order by rades");
    else if (Sender == DBEditLocCod)
        par("select locdes from loc where loccod =:0",
            "select loccod,locdes from loc where locdes like :0 order by locdes");
    else if (Sender == DBEditLPCod)
        par("select lpdes,lpuf from lp where lpcod =:0",
            "select lpcod as Codigo,lpdes as Descricao,lpuf as UF from lp where lpdes like :0 order by lpdes");
    else if (Sender == DBEditAVCod)
        par("select av_descricao from area_venda where av_codigo=:0",
            "select av_codigo,av_descricao from area_venda where av_descricao like :0 order by av_descricao");
    else if (Sender == DBEditPromCod)
        par("select pardes from prom join par on promparcod=parcod and parsit='A' where parcod=:0",
            "select parcod,pardes from prom join par on promparcod=parcod and parsit='A' where pardes like :0 order by pardes");
    else if (Sender == DBEditRcaCod)
        par("select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0",
            "select parcod,pardes from rca join par on rcaparcod=parcod and parsit='A' where pardes like :0 order by pardes");
    else if (Sender == DBEditGrupoCliCod)
        par("select cg_descricao from cliente_grupo where cg_codigo=:0",
            "select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao");
    else if (Sender == DBEditPlPgCod)
        par("select plpgdes from plpg where plpgcod = :0 and plpgdisp='S'",
            "select plpgcod,plpgdes from plpg where plpgdes like :0 and plpgdisp='S' order by plpgdes");
    else if (Sender == DBEditOpnfCod) {
        const QString base = QStringLiteral(
            "from opnf join eol on eolopnfcod = opnfcod and eolempparcod = %1 "
            "where opnftopnfcod not in ('DF','TF','CT','SE','ST') and opnfsit = 'A' and opnfnat='S' ")
                                 .arg(Sessao().Empresa);
        SQL = codigo ? QStringLiteral("select opnfdes || ' - ' || opnfsta as Descricao ") + base + QStringLiteral("and opnfcod = :0")
                     : QStringLiteral("select opnfcod as Codigo, opnfdes || ' - ' || opnfsta as Descricao ") + base
                           + QStringLiteral("and opnfdes || ' - ' || opnfsta like :0 order by 2");
    } else if (Sender == DBEditCliBenefCod)
        par("select benefdes from benef where benefcod = :0",
            "select benefcod as Codigo,benefdes  as Descricao from benef where benefdes like :0 order by benefdes");
    else if (Sender == DbEditRespAbasCod) {
        const QString uniao = QStringLiteral(
            "select parcod, pardes from par where parsit = 'A' and parcod <> 272 and (exists (select 1 from fun where "
            "funparcod = parcod) or exists (select 1 from prom where promparcod = parcod) or exists (select 1 from mot "
            "where motparcod = parcod))");
        SQL = codigo ? QStringLiteral("select pardes from (%1) r where parcod = :0").arg(uniao)
                     : QStringLiteral("select parcod, pardes from (%1) r where pardes like :0 order by pardes").arg(uniao);
    } else if (Sender == DBEditClassifFin)
        par("select clicartdes as Descrição from clicart where clicartcod =:0",
            "select clicartcod as Código, clicartdes as Descrição from clicart where cast(clicartdes as varchar(254)) "
            "like :0 order by clicartdes");
}

// ---- showing and keys ----------------------------------------------------------------------------------------

void TFormCli::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    Parceiro.Abrir(0);
    GroupBoxAbastecimento->setVisible(confSim("conf_usa_abastecimento"));
    const bool importacao = confSim("conf_usa_clicodcliimpor");
    LabelCodCliImpor->setVisible(importacao);
    DBEditCodCliImpor->setVisible(importacao);
    PrepararTela(this, &QueryCli);
    DsCliStateChange(DsCli);
}

void TFormCli::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryPar, Key, Shift, this, nullptr);
}

void TFormCli::FormKeyPress(QChar& Key)
{
    // E-mail and web addresses keep their letters as typed; Enter still moves on.
    QWidget* ativo = focusWidget();
    if (ativo && m_minusculas.contains(ativo)) {
        if (Key == QChar(13)) {
            focusNextChild();
            Key = QChar();
        }
        return;
    }
    TFormBase::FormKeyPress(Key);
}

void TFormCli::FormClose(TCloseAction& Action)
{
    liberarMarca();
    TFormBase::FormClose(Action);
}

// ---- the party and client datasets ----------------------------------------------------------------------------

int TFormCli::CodigoCliente() const
{
    return QueryCli.Active() && !QueryCli.IsEmpty() ? QueryCli[u"cliparcod"].AsInteger() : 0;
}

int TFormCli::situacao() const
{
    for (int i = 0; i < 2; ++i)
        if (CliRGSituacao->findChild<QRadioButton*>(QStringLiteral("CliRGSituacao_%1").arg(i))->isChecked())
            return i;
    return -1;
}

void TFormCli::definirSituacao(int indice)
{
    for (int i = 0; i < 2; ++i)
        CliRGSituacao->findChild<QRadioButton*>(QStringLiteral("CliRGSituacao_%1").arg(i))->setChecked(i == indice);
}

void TFormCli::QueryCliNewRecord(TDataSet& d)
{
    d[u"cliparcod"].SetAsInteger(QueryPar.Active() ? QueryPar[u"parcod"].AsInteger() : 0);
    d[u"clista"].SetAsString(QStringLiteral("M"));
    d[u"clibloq"].SetAsString(QStringLiteral("S"));
    d[u"clibloqauto"].SetAsString(QStringLiteral("S"));
    d[u"clibloqd"].SetAsDateTime(ObterDataHoraServidor());
    d[u"clilim"].SetAsFloat(0);
    d[u"clientsab"].SetAsString(QStringLiteral("N"));
    d[u"clipz"].SetAsInteger(15);
    d[u"cli_simplesnacional"].SetAsString(QStringLiteral("N"));
    d[u"cliimprimeparcelasdanfe"].SetAsString(QStringLiteral("S"));
    d[u"cliimprimedatahorasaidadanfe"].SetAsString(QStringLiteral("S"));
}

void TFormCli::regrasDocumento(TDataSet& Par, bool)
{
    // The repeat choice is applied again so that a changed commercial address reaches the copied ones.
    if (QueryCli.IsEditing())
        aplicarRepeticao(ComboRepetir->currentIndex(), false);
    const QString doc = textoVazio(Par[u"parcnpjcpf"]);
    if (doc == QLatin1String("*") || !confSim("conf_permite_cpf_repetido"))
        return;
    TField& ieEnt = QueryCli[u"cli_ie_ent"];
    if (textoVazio(ieEnt).isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Preencha a Inscrição Estadual de Entrega."), &ieEnt, true);
    if (ExisteRegistro(QStringLiteral("select parcod from par join cli on cliparcod = parcod where parcnpjcpf =:0 and "
                                      "cli_ie_ent = :1 and parcod <> :2"),
                       QVariantList{doc, ieEnt.AsString(), Par[u"parcod"].AsInteger()}))
        throw TExcecaoDataSet(
            QStringLiteral("Já existe um cliente com mesmo CNPJ/CPF e mesma Inscrição Estadual de Entrega Informada."),
            &ieEnt, true);
}

void TFormCli::regrasCliente(TDataSet& Par, bool Inclusao)
{
    if (!Inclusao) {
        if (PaginasCliente().ValidarTabelasLaterais)
            PaginasCliente().ValidarTabelasLaterais(*this);
        TField& plano = QueryCli[u"cli_plano_pagamento"];
        if (plano.AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o plano de pagamento padrão"), &plano, true);
    }
    if (!DireitoGerencial && QueryCli.IsEditing()) {
        // A cash plan: its instalment text is "0" (or empty).
        const QString aVista = QStringLiteral(" from plpg where coalesce(plpgnumparc, '') <= '0' order by plpgcod limit 1");
        if (QueryCli[u"cli_plano_pagamento"].IsNull())
            QueryCli[u"cli_plano_pagamento"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgcod") + aVista));
        if (QueryCli[u"clipz"].IsNull())
            QueryCli[u"clipz"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgpzmedio") + aVista));
    }
    if (!QueryCli.IsEditing())
        return;
    if (QueryCli[u"clista"].AsString() == QLatin1String("M"))
        QueryCli[u"cliparcodm"].SetAsInteger(QueryCli[u"cliparcod"].AsInteger());
    else if (QueryCli[u"cliparcodm"].AsInteger() <= 0 && DBRGStatus->ItemIndex() == 1)
        throw TExcecaoDataSet(QStringLiteral("Informe a empresa matriz deste cliente."), &QueryCli[u"cliparcodm"], true);
    Q_UNUSED(Par);
    QueryCli.Post();
}

void TFormCli::QueryCliBeforePost(TDataSet& d)
{
    if (m_completandoChave)
        return;
    const bool inclusao = d.State() == TDataSetState::dsInsert || d.UpdateStatus() == TUpdateStatus::usInserted;
    ValidarCamposObrigatorios(d);

    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    if (doc.size() > 11) {
        // A company: the delivery state registration must be valid in the state of the delivery municipality.
        const QString uf = AbrirConsultaValor(QStringLiteral("select munufsigla from mun where muncod = :0"),
                                              d[u"climuncodent"].AsInteger())
                               .toString();
        const QString ie = d[u"cli_ie_ent"].AsString();
        if (InscricaoEstadualInvalida(ie, uf))
            throw TExcecaoDataSet(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado %1.").arg(uf),
                                  &d[u"cli_ie_ent"], true);
    } else if (confSim("conf_clidtnasc_required") && d[u"clidnasc"].IsNull()) {
        throw TExcecaoDataSet(QStringLiteral("Informe a data de nascimento."), &d[u"clidnasc"], true);
    }
    Validar::Intervalo(d[u"cli_perc_bon_troca_pv"],
                       QStringLiteral("O percentual de desconto para troca e bonificação não pode ultrapassar 100%."), 0,
                       100);
    if (GroupBoxAbastecimento->isVisibleTo(this) || confSim("conf_usa_abastecimento")) {
        if (d[u"clirespabas"].AsInteger() == 2 && d[u"clirespabasfunparcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o responsável pelo abastecimento."),
                                  &d[u"clirespabasfunparcod"], true);
    }
    d[u"cli_tipo_visita"].SetAsInteger(qMax(0, ComboVisita->currentIndex()));
    static const char* const copia[] = {"", "E", "C", "T"};
    const int escolha = qBound(0, ComboRepetir->currentIndex(), 3);
    if (escolha == 0)
        d[u"clicopiaendereco"].Clear();
    else
        d[u"clicopiaendereco"].SetAsString(QLatin1String(copia[escolha]));
    const QDateTime agora = ObterDataHoraServidor();
    if (inclusao) {
        d[u"cli_fun_cad"].SetAsInteger(Sessao().Usuario);
        d[u"cli_dt_cad"].SetAsDateTime(agora);
        if (MemoBloqObs->toPlainText().trimmed().isEmpty())
            MemoBloqObs->setPlainText(QString::fromLatin1(kNotaNovoCliente));
    } else {
        d[u"cli_fun_alt"].SetAsInteger(Sessao().Usuario);
        d[u"cli_dt_alt"].SetAsDateTime(agora);
    }
    const QString contr = QueryPar[u"parcontricms"].AsString();
    d[u"clicontricms"].SetAsString(contr == QLatin1String("I") ? QStringLiteral("N") : contr);
    const int dia = d[u"clidiavenc"].AsInteger();
    if (dia != 0 && (dia < 1 || dia > 31))
        throw TExcecaoDataSet(QStringLiteral("A data de vencimento deve estar entre 1 e 31."), &d[u"clidiavenc"], true);
    // Only the columns that changed are written, with their values bound.
    PrepararSQLGravacao(DsCli, QStringLiteral("cli"), {QStringLiteral("cliparcod")});
}

void TFormCli::QueryCliAfterScroll(TDataSet& d)
{
    const int codigo = d.IsEmpty() ? 0 : d[u"cliparcod"].AsInteger();
    carregarTextosLongos(codigo);
    if (!QueryPar.IsEditing()) {
        QueryPar.Close();
        QueryPar.Open(codigo);
        if (QueryPar.IsEmpty())
            QueryParAfterScroll(QueryPar);
    }
    const bool filial = !d.IsEmpty() && d[u"clista"].AsString() == QLatin1String("F");
    PanelMatriz->setVisible(filial);
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    if (PaginasCliente().AbrirTabelasLaterais)
        PaginasCliente().AbrirTabelasLaterais(*this, codigo);
    if (PaginasCliente().AbrirConsultas)
        PaginasCliente().AbrirConsultas(codigo);
    LivroPrecoCarregado = d.IsEmpty() ? 0 : d[u"clilpcod"].AsInteger();
    if (codigo > 0)
        AbrirCadastroParceiro(codigo);
    ComboVisita->setCurrentIndex(d.IsEmpty() ? 0 : qBound(0, d[u"cli_tipo_visita"].AsInteger(), 2));
    const QString copia = d.IsEmpty() ? QString() : d[u"clicopiaendereco"].AsString();
    ComboRepetir->setCurrentIndex(copia == QLatin1String("E")   ? 1
                                  : copia == QLatin1String("C") ? 2
                                  : copia == QLatin1String("T") ? 3
                                                                : 0);
    definirSituacao(!QueryPar.Active() || QueryPar.IsEmpty() || QueryPar[u"parsit"].AsString() == QLatin1String("A") ? 0 : 1);
    EditLimiteDisp->setText(codigo > 0 ? FormatFloat(QStringLiteral("#,##0.00"),
                                                     AbrirConsultaValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"),
                                                                        QVariantList{Sessao().Empresa, codigo})
                                                         .toDouble())
                                       : QString());
    CliDGLog.clilim = d.IsEmpty() ? 0 : d[u"clilim"].AsFloat();
    CliDGLog.clibloq = d.IsEmpty() ? QString() : d[u"clibloq"].AsString();
    CliDGLog.clinegociacao = d.IsEmpty() ? QString() : d[u"clinegociacao"].AsString();
    CliDGLog.cli_plano_pagamento = d.IsEmpty() ? 0 : d[u"cli_plano_pagamento"].AsInteger();
    CliDGLog.cli_pv_desc = d.IsEmpty() ? 0 : d[u"cli_pv_desc"].AsFloat();
    CliDGLog.cli_perc_bon_troca_pv = d.IsEmpty() ? 0 : d[u"cli_perc_bon_troca_pv"].AsFloat();
}

void TFormCli::QueryParAfterScroll(TDataSet& d)
{
    const int codigo = d.Active() && !d.IsEmpty() ? d[u"parcod"].AsInteger() : 0;
    MostrarCodigoRegistro(this, d);
    PreencherCamposConsulta(
        QStringLiteral(
            "Select (select pardes from par where parcod=cliparcodm),(select rades from ra where racod=cliracod),"
            "(select locdes from loc where loccod=cliloccod),(select pardes from par where parcod=clipromparcod),"
            "(select lpdes from lp where lpcod=clilpcod),(select lpuf from lp where lpcod=clilpcod),"
            "(select pardes from par where parcod=clircaparcod),"
            "(select cg_descricao from cliente_grupo where cg_codigo=cli_cg_codigo),"
            "(select plpgdes from plpg where plpgcod=cli_plano_pagamento),"
            "(select benefdes from benef where benefcod=clibenefcod),"
            "(select mundes from mun where muncod=parmuncod),(select munufsigla from mun where muncod=parmuncod),"
            "(select mundes from mun where muncod=climuncodent),(select munufsigla from mun where muncod=climuncodent),"
            "(select mundes from mun where muncod=climuncodcob),(select munufsigla from mun where muncod=climuncodcob),"
            "(select paisdes from pais where paiscod=parpaiscod),"
            "(select pardes from par r where r.parcod=clirespabasfunparcod),"
            "(select opnfdes || ' - ' || opnfsta from opnf where opnfcod=cliopnfcod) "
            "From cli join par on cliparcod = parcod and cliparcod = :0"),
        codigo,
        {EditCliMatDes, EditRADes, EditLocDes, EditPromDes, EditLPDes, EditLPUf, EditRcaDes, EditGrupoCliDes, EditPlPgDes,
         EditBenefDes, EditParMunDes, EditParMunUf, EditMunDesEnt, EditMunUfEnt, EditMunDesCob, EditMunUfCob, EditPaisDes,
         EditRespAbasDes, EditOpnfDes});
    EditClassifFinDes->setText(
        codigo > 0 ? AbrirConsultaValor(QStringLiteral("select clicartdes from clicart join cli on cliclicartcod = "
                                                       "clicartcod where cliparcod = :0"),
                                        codigo)
                         .toString()
                   : QString());
}

void TFormCli::QueryParAfterCancel(TDataSet&)
{
    liberarMarca();
}

void TFormCli::QueryCliAfterCancel(TDataSet& d)
{
    DsCliStateChange(DsCli);
    QueryCliAfterScroll(d);
}

void TFormCli::QueryCliAfterDelete(TDataSet&)
{
    AplicarAtualizacoesTransacao(DsCli);
}

void TFormCli::DsCliStateChange(TDataSource&)
{
    AtualizarBarraFerramentasPermissoes(&DsCli, this);
    const bool editando = QueryCli.IsEditing();
    for (QWidget* w : m_gerenciais) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!DireitoGerencial);
        else
            w->setEnabled(DireitoGerencial);
    }
    habilitarEdicao(editando);
}

void TFormCli::habilitarEdicao(bool editando)
{
    for (QWidget* w : m_botoesEdicao) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(!editando);
        else
            w->setEnabled(editando);
    }
    for (QWidget* w : m_botoesGerenciais)
        w->setEnabled(editando && DireitoGerencial);
}

// ---- controls that change client columns ----------------------------------------------------------------------

void TFormCli::copiarEndereco(bool entrega)
{
    TQuery& p = QueryPar;
    auto t = [&](const char* c) { return textoVazio(p[QString::fromLatin1(c)]); };
    auto por = [&](const char* c, const QVariant& v) { QueryCli[QString::fromLatin1(c)].SetValue(v); };
    const QVariant mun = p[u"parmuncod"].IsNull() ? QVariant() : QVariant(p[u"parmuncod"].AsInteger());
    if (entrega) {
        por("cliruaent", t("parrua"));
        por("clibaient", t("parbai"));
        por("clicepent", t("parcep"));
        por("climuncodent", mun);
        por("clifoneent", t("pardddfone") + t("parfone"));
        por("clifaxent", t("pardddfax") + t("parfax"));
        por("cli_ie_ent", t("parierg"));
        por("clinroent", t("parnro"));
        EditMunDesEnt->setText(EditParMunDes->text());
        EditMunUfEnt->setText(EditParMunUf->text());
    } else {
        por("cliruacob", t("parrua"));
        por("clibaicob", t("parbai"));
        por("clicepcob", t("parcep"));
        por("climuncodcob", mun);
        por("clifonecob", t("pardddfone") + t("parfone"));
        por("clifaxcob", t("pardddfax") + t("parfax"));
        por("cliemailcob", t("paremail"));
        por("clinrocob", t("parnro"));
        EditMunDesCob->setText(EditParMunDes->text());
        EditMunUfCob->setText(EditParMunUf->text());
    }
}

void TFormCli::limparEndereco(bool entrega)
{
    const QStringList entregaCols = {"clicepent", "cliruaent", "clinroent", "clibaient", "clilatitude", "clilongitude",
                                     "clifoneent", "clifaxent", "clicontent", "cli_ie_ent", "climuncodent"};
    const QStringList cobrancaCols = {"clicepcob", "cliruacob", "clinrocob", "clibaicob", "clifonecob", "clifaxcob",
                                      "clicontcob", "climuncodcob", "cliemailcob"};
    for (const QString& c : entrega ? entregaCols : cobrancaCols)
        QueryCli[c].Clear();
    if (entrega) {
        MemoRefEnt->clear();
        EditMunDesEnt->clear();
        EditMunUfEnt->clear();
    } else {
        MemoRefCob->clear();
        EditMunDesCob->clear();
        EditMunUfCob->clear();
    }
}

void TFormCli::aplicarRepeticao(int escolha, bool limpar)
{
    if (!QueryCli.IsEditing())
        return;
    // Typed text still in the focused edit reaches its field first.
    if (auto* e = qobject_cast<TDBEdit*>(focusWidget()))
        e->GravarCampo();
    switch (escolha) {
    case 1:
        copiarEndereco(true);
        if (limpar)
            limparEndereco(false);
        break;
    case 2:
        copiarEndereco(false);
        if (limpar)
            limparEndereco(true);
        break;
    case 3:
        copiarEndereco(true);
        copiarEndereco(false);
        break;
    default:
        if (limpar) {
            limparEndereco(true);
            limparEndereco(false);
        }
    }
}

void TFormCli::ComboRepetirChange() { aplicarRepeticao(ComboRepetir->currentIndex(), true); }

void TFormCli::CheckBox8Click()
{
    if (!QueryCli.IsEditing())
        return;
    const QString v = CheckBox8->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    for (TDBCheckBox* c : DiasVisita)
        c->Field()->SetAsString(v);
}

void TFormCli::DBRGStatusChange()
{
    if (!QueryCli.IsEditing())
        return;
    const bool filial = DBRGStatus->ItemIndex() == 1;
    PanelMatriz->setVisible(filial);
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    if (filial && QueryCli.State() == TDataSetState::dsEdit
        && ExisteRegistro(QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0"),
                          QueryCli[u"cliparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser filial, pois é matriz de outro cliente."), tmInformacao);
        DBRGStatus->Escolher(0);
        PanelMatriz->hide();
        focusNextChild();
    }
}

void TFormCli::DBRadioGroup1Change()
{
    const bool funcionario = DBRadioGroup1->ItemIndex() == 2;
    DbEditRespAbasCod->setEnabled(funcionario);
    sbRespAbas->setEnabled(funcionario);
    EditRespAbasDes->setEnabled(funcionario);
    LabelRespAbas->setStyleSheet(funcionario ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
    if (!funcionario && QueryCli.IsEditing()) {
        QueryCli[u"clirespabasfunparcod"].Clear();
        EditRespAbasDes->clear();
    }
}

void TFormCli::avisarDuplicado()
{
    if (!QueryPar.Active() || QueryPar.IsEmpty())
        return;
    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    const QString ie = textoVazio(QueryPar[u"parierg"]);
    if (doc.isEmpty() || ie.isEmpty() || doc == QLatin1String("*") || !confSim("conf_permite_cpf_repetido"))
        return;
    const QVariantList r = AbrirConsultaValor(
                               QStringLiteral("select cliparcod,pardes,parfan from cli join par on parcod = cliparcod and "
                                              "parcnpjcpf = :0 and parierg =:1 and parcod <> :2 limit 1"),
                               QVariantList{ExtrairDigitos(doc), ie, QueryPar[u"parcod"].AsInteger()})
                               .toList();
    if (r.value(0).toInt() > 0) {
        MostrarMensagem(QStringLiteral("Já existe um cliente com esse CNPJ e essa Inscrição Estadual.\r\nCodigo: %1\r\nRazão :%2")
                            .arg(r.value(0).toInt())
                            .arg(r.value(1).toString()),
                        tmAdvertencia);
        DBEdit5->setFocus();
    }
}

void TFormCli::DBEditParCNPJCPFExit()
{
    avisarDuplicado();
    if (QueryPar.Active() && !QueryPar.IsEmpty()) {
        if (QueryPar[u"parmuncod"].AsInteger() > 0)
            PreencherCamposConsulta(QStringLiteral("select mundes,munufsigla from mun where muncod=:0"),
                                    QueryPar[u"parmuncod"].AsInteger(), {EditParMunDes, EditParMunUf});
        if (QueryPar[u"parpaiscod"].AsInteger() > 0)
            PreencherCamposConsulta(QStringLiteral("select paisdes from pais where paiscod=:0"),
                                    QueryPar[u"parpaiscod"].AsInteger(), {EditPaisDes});
    }
}

void TFormCli::DBEdit5Exit() { avisarDuplicado(); }

void TFormCli::ConsultarCEPEndereco(TDBEdit* Cep)
{
    const bool comercial = Cep == DBEdit13, entrega = Cep == DBEdit18;
    TDataSet& ds = comercial ? static_cast<TDataSet&>(QueryPar) : QueryCli;
    if (!ds.IsEditing())
        return;
    const QString cep = comercial ? QStringLiteral("parcep") : entrega ? QStringLiteral("clicepent") : QStringLiteral("clicepcob");
    const QString rua = comercial ? QStringLiteral("parrua") : entrega ? QStringLiteral("cliruaent") : QStringLiteral("cliruacob");
    const QString bai = comercial ? QStringLiteral("parbai") : entrega ? QStringLiteral("clibaient") : QStringLiteral("clibaicob");
    const QString mun = comercial ? QStringLiteral("parmuncod") : entrega ? QStringLiteral("climuncodent") : QStringLiteral("climuncodcob");
    TDBEdit* munEdit = comercial ? DBEditParMunCod : entrega ? DBEditMunCodEnt : DBEditMunCodCob;
    QLineEdit* munDes = comercial ? EditParMunDes : entrega ? EditMunDesEnt : EditMunDesCob;
    QLineEdit* munUf = comercial ? EditParMunUf : entrega ? EditMunUfEnt : EditMunUfCob;
    try {
        Cep->GravarCampo();
        TField& campoCep = ds[cep];
        if (ds.State() == TDataSetState::dsEdit && campoCep.AsString() == campoCep.OldValue().toString())
            return;
        if (!textoVazio(ds[rua]).isEmpty())
            return;
        MostrarAguarde(2);
        struct Aguarde {
            ~Aguarde() { FecharAguarde(); }
        } fechar;
        TConsultaCEP consulta(campoCep.AsString());
        munDes->clear();
        munUf->clear();
        ds[rua].SetAsString(comercial ? consulta.Logradouro.toUpper() : consulta.Logradouro);
        ds[bai].SetAsString(comercial ? consulta.Bairro.toUpper() : consulta.Bairro);
        const int codigo = consulta.Ibge.trimmed().toInt();
        ds[mun].SetAsInteger(codigo);
        if (codigo > 0) {
            if (auto* ev = TEventosControle::Existente(munEdit); ev && ev->OnExit)
                ev->OnExit(munEdit);
        }
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormCli::bbConsultarCNPJClick()
{
    try {
        ConsultarCNPJReceita(QueryPar, QueryPar.State() == TDataSetState::dsInsert, EditParMunDes, EditParMunUf);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// ---- long texts and the record-edit mark ----------------------------------------------------------------------

void TFormCli::carregarTextosLongos(int codigo)
{
    QVariantList t;
    if (codigo > 0)
        t = AbrirConsultaValor(QStringLiteral("Select clirefent,clirefcob,clibloqobs,cliobs from cli where cliparcod = :0"),
                               codigo)
                .toList();
    m_refEnt = t.value(0).toString();
    m_refCob = t.value(1).toString();
    m_bloqObs = t.value(2).toString();
    m_obs = t.value(3).toString();
    MemoRefEnt->setPlainText(m_refEnt);
    MemoRefCob->setPlainText(m_refCob);
    MemoBloqObs->setPlainText(m_bloqObs);
    MemoObs->setPlainText(m_obs);
}

void TFormCli::gravarTextosLongos(int codigo, bool inclusao)
{
    struct Texto {
        QPlainTextEdit* memo;
        QString* lembrado;
        const char* sql;
    };
    const Texto textos[] = {{MemoRefEnt, &m_refEnt, "update cli set clirefent = :0 where cliparcod = :1"},
                            {MemoRefCob, &m_refCob, "update cli set clirefcob = :0 where cliparcod = :1"},
                            {MemoObs, &m_obs, "update cli set cliobs = :0 where cliparcod = :1"},
                            {MemoBloqObs, &m_bloqObs, "update cli set clibloqobs = :0 where cliparcod = :1"}};
    for (const Texto& t : textos) {
        QString texto = t.memo->toPlainText();
        if (inclusao && t.memo == MemoBloqObs && texto.trimmed().isEmpty())
            texto = QString::fromLatin1(kNotaNovoCliente);
        if (texto != *t.lembrado || (inclusao && t.memo == MemoBloqObs))
            ExecutarComando(QString::fromLatin1(t.sql), QVariantList{texto, codigo});
    }
}

void TFormCli::liberarMarca()
{
    if (m_marcado == 0)
        return;
    const int codigo = m_marcado;
    m_marcado = 0;
    if (dbkuo().Connected())
        LiberarRegistroMarcado(QStringLiteral("cliente"), codigo, m_marcaUsuario, m_marcaSessao);
}

bool TFormCli::dadosGerenciaisAlterados() const
{
    const TQuery& d = QueryCli;
    return !qFuzzyCompare(1 + d[u"clilim"].AsFloat(), 1 + CliDGLog.clilim) || d[u"clibloq"].AsString() != CliDGLog.clibloq
           || d[u"clinegociacao"].AsString() != CliDGLog.clinegociacao
           || d[u"cli_plano_pagamento"].AsInteger() != CliDGLog.cli_plano_pagamento
           || !qFuzzyCompare(1 + d[u"cli_pv_desc"].AsFloat(), 1 + CliDGLog.cli_pv_desc)
           || !qFuzzyCompare(1 + d[u"cli_perc_bon_troca_pv"].AsFloat(), 1 + CliDGLog.cli_perc_bon_troca_pv);
}

// ---- toolbar --------------------------------------------------------------------------------------------------

void TFormCli::tbNovoClick()
{
    ComboRepetir->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    Parceiro.Novo();
    carregarTextosLongos(0);
    DBEditParCNPJCPF->setFocus();
}

void TFormCli::tbAlterarClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0 || QueryCli.IsEditing())
        return;
    // Test and mark in one statement: two stations cannot both take the client.
    const int usuario = ObterCodigoUsuario().toInt();
    const int dono = MarcarRegistroSeLivre(QStringLiteral("cliente"), codigo, usuario);
    if (dono > 0) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :")
                            + AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), dono).toString()
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    if (dono < 0)
        return; // deleted meanwhile
    m_marcado = codigo;
    m_marcaUsuario = usuario;
    m_marcaSessao = Sessao().Numero;
    Parceiro.Alterar();
}

void TFormCli::tbGravarClick()
{
    if (!QueryPar.IsEditing() && !QueryCli.IsEditing())
        return;
    bool postado = false;
    try {
        // 1. The code typed in the focused edit must exist.
        QWidget* ativo = focusWidget();
        ValidarCodigoExistente(ativo, [this, ativo](int tipo) {
            QString sql;
            MontarSQLPesquisa(ativo, quint8(tipo), sql);
            return sql;
        });
        // 2. Party rules (with the client's, and the client row's post inside them).
        const bool inclusao = QueryCli.State() == TDataSetState::dsInsert
                              || QueryCli.UpdateStatus() == TUpdateStatus::usInserted;
        if (QueryPar.IsEditing())
            QueryPar.Post();
        else
            QueryCli.Post();
        postado = true;
        const bool tiposCobranca = PaginasCliente().TiposCobrancaAlterados && PaginasCliente().TiposCobrancaAlterados(*this);
        const bool registrarLog = dadosGerenciaisAlterados() || tiposCobranca;

        // 3. and 4. One transaction for everything of the save.
        MostrarAguarde(2);
        struct Aguarde {
            ~Aguarde() { FecharAguarde(); }
        } fechar;
        const int codigo = QueryPar[u"parcod"].AsInteger();
        TControleTransacao::Iniciar(this);
        try {
            QueryPar.ApplyUpdates();
            if (QueryCli[u"cliparcod"].AsInteger() != codigo) {
                m_completandoChave = true;
                try {
                    QueryCli.Edit();
                    QueryCli[u"cliparcod"].SetAsInteger(codigo);
                    if (QueryCli[u"clista"].AsString() == QLatin1String("M"))
                        QueryCli[u"cliparcodm"].SetAsInteger(codigo);
                    QueryCli.Post();
                } catch (...) {
                    m_completandoChave = false;
                    throw;
                }
                m_completandoChave = false;
            }
            QueryCli.ApplyUpdates();
            if (registrarLog)
                ExecutarComando(QStringLiteral(" insert into clidglog values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)"),
                                QVariantList{Sessao().Empresa, codigo, ObterDataHoraServidor(), Sessao().Usuario,
                                             std::round(QueryCli[u"clilim"].AsFloat()), QueryCli[u"clibloq"].AsString(),
                                             QueryCli[u"clinegociacao"].AsString(),
                                             QueryCli[u"cli_plano_pagamento"].Value(),
                                             tiposCobranca ? QStringLiteral("S") : QStringLiteral("N"),
                                             QueryCli[u"cli_pv_desc"].Value(), QueryCli[u"cli_perc_bon_troca_pv"].Value()});
            if (PaginasCliente().GravarTabelasLaterais)
                PaginasCliente().GravarTabelasLaterais(*this, codigo);
            gravarTextosLongos(codigo, inclusao);
            // A new client's defaults belong to its save: it is never left without them.
            if (inclusao)
                AbrirConsultaValor(QStringLiteral("select fccpmens from f_inserir_cliente_padrao(:0)"), codigo);
            LiberarRegistroMarcado(QStringLiteral("cliente"), codigo, m_marcaUsuario, m_marcaSessao);
            TControleTransacao::Confirmar(this);
        } catch (...) {
            TControleTransacao::Cancelar(this);
            throw;
        }
        m_marcado = 0;
        // 5. Marked applied, then the client is loaded again (with its defaults).
        QueryPar.CommitUpdates();
        QueryCli.CommitUpdates();
        if (PaginasCliente().TabelasLaterais)
            for (TDataSet* d : PaginasCliente().TabelasLaterais(*this))
                d->CommitUpdates();
        QueryCli.Close();
        QueryCli.Open(codigo);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing of the save reached the database: the client is back in edit as typed, to be saved again.
        if (postado && !QueryPar.IsEditing())
            QueryPar.Edit();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCli::tbExcluirClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0 || QueryCli.IsEditing())
        return;
    struct Guarda {
        const char* sql;
        const char* mensagem;
    };
    static const Guarda guardas[] = {
        {"select cliparcodm from cli where clista = 'F' and cliparcodm=:0 limit 1",
         "Exclusão Rejeitada. Cliente possui filial (is)!"},
        {"select pvcod from pv where pvcliparcod=:0 limit 1",
         "Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"},
        {"select cprcod from cpr where cprparcod=:0 limit 1",
         "Exclusão Rejeitada. Cliente está sendo utilizado em Contas a Pagar e a Receber!"},
    };
    for (const Guarda& g : guardas)
        if (ExisteRegistro(QString::fromUtf8(g.sql), codigo)) {
            MostrarMensagem(QString::fromUtf8(g.mensagem), tmInformacao);
            return;
        }
    if (const int dono = ObterUsuarioEmAlteracao(QStringLiteral("cliente"), codigo); dono != 0) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :")
                            + AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), dono).toString()
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    try {
        if (ConfirmarExcluirRegistro(DsCli, QueryPar[u"pardes"].AsString(), QStringLiteral("o Cliente")))
            Parceiro.Abrir(0);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        Parceiro.Abrir(codigo);
    }
}

void TFormCli::tbBuscarClick()
{
    if (QueryCli.IsEditing())
        return;
    MostrarPesquisaCampos(
        QStringLiteral("select cliparcod, cast(clibloq as varchar(1)) as Bloqueado, cast(parsit as varchar(1)) as Status, "
                       "parcnpjcpf as CNPJCPF, pardes as Descrição,parfan as Fantasia,mundes as Municipio,cliruaent as "
                       "Logradouro,clibaient as Bairro, munufsigla as UF from cli join par on cliparcod=parcod left join "
                       "mun on climuncodent=muncod where pardes like :0 order by pardes"),
        &DsCli, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)}, &QueryPar[u"parcnpjcpf"], true, false);
}

void TFormCli::tbFichaClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque um Cliente."), tmInformacao);
        return;
    }
    if (PaginasCliente().ImprimirFicha)
        PaginasCliente().ImprimirFicha(codigo);
}

void TFormCli::tbSairClick() { close(); }

} // namespace tavoren
