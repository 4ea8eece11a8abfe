/*
 * Runs the screen that maintains the rows of table cbo, a code and a description. The constructor
 * builds the declared fields over the data source of DMCBO and connects the toolbar buttons to
 * their handlers. New, alter and save pass through Controle(), while delete, search and listing
 * hand the same data source to shared helpers.
 */
#include "UnFormCBO.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCBO()
{
    using F = TFormCBO;
    // Built on the first call and kept, so later calls return the same declaration.
    // Em(&F::DBEdit2) names the member that receives the description edit, which tbNovoClick
    // needs.
    static const TDeclaracaoTela t{
        Tela("FormCBO", "Manutenção de C.B.O.s - Códigos Brasileiros de Ocupações").Dimensoes(640, 260),
        Faixa("PanelTitulo", "Código Brasileiro de Ocupações").Colunas(4),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(4),
        Linha(),
        Campo("DBEdit1", "cbocod", "Código").LarguraMaxima(100)
            .Ajuste(SoDigitos),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "cbodes", "Descrição").Colunas(3).Tamanho(200).Em(&F::DBEdit2)
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Esticar(),
    };
    return t;
}

TFormCBO::TFormCBO(QWidget* parent) : TFormCRUD(parent)
{
    DefinirAjudaBotao(this, 27);
    Componentes.Construir(AreaCliente(), DeclaracaoFormCBO(), {{"", &DMCBO.Ds}});
    // These two buttons get no handler in this class.
    for (QToolButton* b : {tbImprimir, tbCopiar})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormCBO::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormCBO::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormCBO::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormCBO::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormCBO::tbBuscarClick);
    connect(tbListagem, &QToolButton::clicked, this, &TFormCBO::tbListagemClick);
    Inicializar();
}

void TFormCBO::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

void TFormCBO::tbNovoClick()
{
    Controle()->Novo();
    // Typing a new record starts at the description, not at the code.
    DBEdit2->setFocus();
}

void TFormCBO::tbAlterarClick()
{
    Controle()->Alterar();
}

void TFormCBO::tbGravarClick()
{
    GravarPeloControle({}, &TDMCBO::MensagemErroGravacao);
}

void TFormCBO::tbExcluirClick()
{
    TQuery& q = DMCBO.Q;
    // Without a current row, or with one still being edited, nothing is deleted and no question is
    // asked.
    if (!Controle()->TemRegistro() || q.IsEditing())
        return;
    // Cancels only when the deletion did not go through and a change is still waiting in the
    // dataset.
    if (!ExcluirComConfirmacao(DMCBO.Ds, q[u"cbodes"].AsString(), QStringLiteral("o C.B.O."))
        && q.UpdatesPending())
        q.CancelUpdates(); // a deletion the database refused: the code comes back
}

void TFormCBO::tbBuscarClick()
{
    MostrarPesquisaDataSource(TConsultaBusca("select cbocod,cbodes from cbo where cbodes like :0 order by cbodes"),
                              &DMCBO.Ds, &DMCBO.Q[u"cbocod"], true);
}

void TFormCBO::tbListagemClick()
{
    MostrarListagemImpressao(&DMCBO.Ds, QStringLiteral("Códigos Brasileiros de Ocupações"),
                             QStringLiteral("select cbocod,cbodes from cbo order by cbodes"));
}

} // namespace tavoren
