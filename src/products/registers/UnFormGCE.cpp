/*
 * Connects the category managers screen to its TDMGCE module. The constructor builds the
 * components from the declaration, wires the toolbar and the state and record events, and only
 * then initialises the base. From there the state decides what can be edited, and each change of
 * record refills the descriptions. Saving goes through the base's control, with the module's
 * message for failures.
 */
#include "UnFormGCE.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>

namespace tavoren {

// The module is a child of the form, so it is destroyed with it.
TFormGCE::TFormGCE(QWidget* parent) : TFormCRUD(parent), DMGCE(new TDMGCE(this))
{
    // Comes before everything that touches a component: it creates bbFun and bbCat and fills
    // DBEdit6 and DBEdit3, which are null until then.
    Componentes.Construir(AreaCliente(), DeclaracaoFormGCE(), {{"", &DMGCE->DsGCE}});
    Componentes.Controle<QAbstractButton>(QStringLiteral("bbFun"))
        ->setToolTip(QStringLiteral("Listagem de Funcionários"));
    Componentes.Controle<QAbstractButton>(QStringLiteral("bbCat"))
        ->setToolTip(QStringLiteral("Listagem de Categorias dos Produtos"));
    // No deletion, no copy, no print; the help button does nothing.
    for (QToolButton* b : {tbExcluir, tbImprimir, tbCopiar})
        b->hide();
    DefinirAjudaBotao(this, kSemAjuda);
    connect(tbNovo, &QToolButton::clicked, this, &TFormGCE::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormGCE::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormGCE::tbGravarClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormGCE::tbBuscarClick);
    connect(tbListagem, &QToolButton::clicked, this, &TFormGCE::tbListagemClick);
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { EstadoCRUD1aoMudarDeEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { EstadoCRUD1aoMudarDeRegistro(d); };
    // The handlers are already in place here, and DMGCE exists for GetDataSourcePrincipal to
    // answer with.
    Inicializar();
    // Applies the starting state by hand, so that buttons and category match it even if no change
    // of state was announced.
    EstadoCRUD1aoMudarDeEstado(estadoAtual());
}

void TFormGCE::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

void TFormGCE::EstadoCRUD1aoMudarDeEstado(TEstadoTela Estado)
{
    // Insertion and alteration count alike as editing; only consultation locks the category and
    // its buttons.
    const bool editando = Estado != TEstadoTela::tetConsulta;
    for (QWidget* botao : Componentes.Marcados(QStringLiteral("edicao")))
        botao->setEnabled(editando);
    DBEdit3->setReadOnly(!editando);
}

void TFormGCE::EstadoCRUD1aoMudarDeRegistro(TDataSet&)
{
    Componentes.PreencherDescricoes();
}

void TFormGCE::tbNovoClick()
{
    Controle()->Novo();
}

void TFormGCE::tbAlterarClick()
{
    Controle()->Alterar();
    // A new row gets its focus from TDMGCE::QNewRecord; an altered one gets it here.
    DBEdit6->setFocus();
}

void TFormGCE::tbGravarClick()
{
    // Clicking a tool button need not move the focus, so the code being typed may not have been
    // checked yet; the field still in focus is validated as part of the save.
    GravarPeloControle([this] { Componentes.ValidarCodigoExistente(focusWidget()); }, &TDMGCE::MensagemErroGravacao);
}

// The first three columns are the record's key and must keep the order of the parameters in the
// TDMGCE query. The inner joins list only rows whose employee, category, section and department
// all exist.
void TFormGCE::tbBuscarClick()
{
    // The logged-in company's managers; the chosen row's employee, category and company open the record.
    const TConsultaBusca busca(
        {{"gcefunparcod"}, {"gcecatcod", "Cod_Categoria"}, {"gceempparcod", "Empresa"}, {"pardes", "Nome"},
         {"catdes", "Categoria"}, {"deppdes", "Departamento"}, {"secpdes", "Secao"}, {"gceddvcat", "Dias_de_Venda"},
         {"gcemgprevcat", "Margem_Prevista"}},
        QStringLiteral("gce join par on gcefunparcod = parcod join cat on catcod = gcecatcod join secp on secpcod = "
                       "catsecpcod join depp on deppcod = secpdeppcod"),
        QStringLiteral("gceempparcod = :1"), {Sessao().Empresa}, 3);
    MostrarPesquisaDataSource(busca, &DMGCE->DsGCE, &DMGCE->QGCE[u"gcefunparcod"], true);
}

// Prints one line per row of gce, so an employee in charge of three categories appears three
// times.
void TFormGCE::tbListagemClick()
{
    // Every company's managers.
    MostrarListagemImpressao(&DMGCE->DsGCE, QStringLiteral("Gerentes de Categorias"),
                             QStringLiteral("select gcefunparcod,pardes from gce,par where gcefunparcod=parcod "
                                            "order by pardes"));
}

} // namespace tavoren
