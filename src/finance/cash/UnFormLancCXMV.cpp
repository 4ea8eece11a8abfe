/*
 * Runs the screen for manual cash movements on top of the generic register form, adding the rules
 * for when a movement may be altered or reversed. The declaration builds the controls, the
 * constructor ties the model to the reconciliation date picker, and the overridden button handlers
 * test the current record before handing over to the base class or the deletion dialog. The picker
 * is not bound to a column, so the form copies cxmv_d_conc into it by hand and the model reads it
 * back through a callback. Changes of dataset state go through habilitarCampos, which decides
 * whether desk and partner can be edited.
 */
#include "UnFormLancCXMV.h"

#include "framework/crud/EventosAcesso.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <stdexcept>

namespace tavoren {

// The Dado entries carry a column but no control name. The handlers below rely on them:
// cxmvdoccod, cxmvcheckdt, cxmvempparcod and cxmv_d_conc are read from QueryCadastro, so removing
// one as unseen would break the checks. DTPConciliacao has a name and no column, which is why its
// date is moved by hand.
const TDeclaracaoTela& DeclaracaoFormLancCXMV()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormLancCXMV", "Manutenção de Lançamentos no Caixa").Dimensoes(760, 560),
        Campo("DBEditCod", "cxmvcod", "Código").Exibicao("00000").SomenteLeitura(),
        Dado("cxmvempparcod").TituloCampo("Empresa"), Dado("cxmvsta"), Dado("cxmvtipo"), Dado("cxmvfunparcod"), Dado("cxmvdsis"),
        Dado("cxmv_d_conc"), Dado("cxmvdoccod"), Dado("cxmvcheckdt"),
        Campo("DBEditDLanc", "cxmvdlanc", "Lançamento").Exibicao("dd/mm/yyyy hh:nn").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditCx", "cxmvcxcod", "Caixa").Exibicao("00000").Obrigatorio()
            .Lookup(Caixa, "sbCx", {{"EditCxDes", 3}}),
        Linha(),
        Campo("DBEditTipo", "cxmvtcxmvcod", "Tipo de Movimentação do Caixa").Exibicao("00").Obrigatorio()
            .Lookup(TipoMovimentoCaixa, "sbTipo", {{"EditTipoDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditValor", "cxmvv", "Valor").Exibicao("#,##0.00").Tamanho(9).Obrigatorio().Ajuste(SoDecimal),
        Campo("DBEditDoc", "cxmvnumdoc", "Documento").Tamanho(18).Colunas(2),
        Linha(),
        Campo("DBEditConta", "cxmv_conta_id", "Conta").Obrigatorio()
            .Lookup(ContaMovimentoCaixa, "sbConta", {{"EditContaDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Rotulo("LabelConciliacao", "Data de Conciliação"),
        SeletorData("DTPConciliacao").Marca("edicao"),
        Espaco(),
        Linha(),
        Campo("DBEditCC", "cxmv_cc_id", "Centro de Custo").Obrigatorio()
            .Lookup(CentroCustoNivelMaximo, "sbCC", {{"EditCCDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditPar", "cxmvparcod", "Parceiro")
            .Lookup(ParceiroMovimentoCaixa, "sbPar", {{"EditParDes", 3}}),
        Linha(),
        Memo("MemoObs", "cxmvobs", "Observação").Colunas(4).Marca("edicao"),
        Esticar(),
    };
    return t;
}

TFormLancCXMV::TFormLancCXMV(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormLancCXMV(), QStringLiteral("LANÇAMENTOS NO CAIXA"), parent)
{
    auto* modelo = CriarModelo<ModeloLancCXMV>();
    // The declaration gives the picker no member pointer, so it is fetched by its name. This has
    // to come before the date is set and before the model can call DataConciliacao, as both go
    // through the pointer.
    DTPConciliacao = Componentes.Controle<QDateEdit>(QStringLiteral("DTPConciliacao"));
    DTPConciliacao->setDate(ObterDataHoraServidor().date());
    // The callback reads the picker at the moment the model asks, so the model gets the date then
    // on screen and not the one set here.
    modelo->DataConciliacao = [this] { return DTPConciliacao->date(); };
    // The right is read once and kept for the life of the form. It must be known before
    // habilitarCampos runs at the end of the constructor.
    m_selecionarCaixa = PossuiPrivilegioAcao(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_LANCCX"));
    DefinirAjuda(this, 63);
    tbExcluir->setText(QStringLiteral("&Estornar"));
    tbExcluir->setToolTip(QStringLiteral("Estorna o movimento"));
    tbListagem->hide();
    tbAtualizar->hide();
    habilitarCampos();
}

void TFormLancCXMV::tbNovoClick()
{
    // The base call comes first because the lines below write into the record it opens.
    TFormBaseCadastro::tbNovoClick();
    // The user's own cash desk.
    const QVariantList caixa =
        AbrirConsultaValor(QStringLiteral("select cxcod,cxdes from cx join fun on cxcod=funcxcod where funparcod=:0"),
                           Sessao().Usuario)
            .toList();
    // A user without a desk gives an empty list; value(0) is then an invalid variant, which
    // converts to 0, and the desk is left for the user to choose.
    if (caixa.value(0).toInt() > 0) {
        QueryCadastro[u"cxmvcxcod"].SetAsInteger(caixa.value(0).toInt());
        Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"))->setText(caixa.value(1).toString());
    }
    // Brings the unbound picker to the date the new record carries; otherwise it would go on
    // showing the date of the record viewed before.
    DTPConciliacao->setDate(QueryCadastro[u"cxmv_d_conc"].AsDate());
}

// Every test that fails throws inside the try, so one handler shows the reason as a warning and
// leaves the record unaltered. The base class starts the edit only when all of them pass.
void TFormLancCXMV::tbAlterarClick()
{
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty())
        return;
    const bool titulo = QueryCadastro[u"cxmvdoccod"].AsInteger() > 0;
    // The type's short code is looked up because the record holds only its number. It is trimmed
    // so that a value padded with blanks still equals "TR".
    const QString sigla = AbrirConsultaValor(QStringLiteral("select tcxmvsigla from tcxmv where tcxmvcod = :0"),
                                             QueryCadastro[u"cxmvtcxmvcod"].AsInteger())
                              .toString()
                              .trimmed();
    try {
        // The transfer test must precede the general title test, since both need cxmvdoccod above
        // zero. With cxmvdoccod 15 and type "TR" the user reads the transfer message; with 15 and
        // another type, on an open day, the title message. In the opposite order a transfer would
        // be reported as a title.
        if (titulo && sigla == QLatin1String("TR"))
            throw std::runtime_error("Não é possível alterar movimentos de transferência entre caixas");
        ValidarDiaAbertoCaixa(QueryCadastro[u"cxmvempparcod"].AsInteger(), QueryCadastro[u"cxmvcxcod"].AsInteger(),
                              QueryCadastro[u"cxmv_d_conc"].AsDate());
        if (titulo)
            throw std::runtime_error("Não será permitido alterar o caixa do movimento pois o mesmo pertence a um "
                                     "lançamento de contas pagar/receber.\r\nSe necessário faça o estorno de baixa");
        // A filled cxmvcheckdt marks the movement as reconciled, so only a null value lets the
        // edit go on.
        if (!QueryCadastro[u"cxmvcheckdt"].IsNull())
            throw std::runtime_error("Não é possível alterar movimentos que já foram conciliados!\r\nSe necessário "
                                     "faça o estorno da conciliação.");
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    TFormBaseCadastro::tbAlterarClick();
}

void TFormLancCXMV::tbExcluirClick()
{
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    // Both keys are copied before the dialog opens, because the query is closed afterwards and its
    // fields can no longer be asked for them.
    const int empresa = QueryCadastro[u"cxmvempparcod"].AsInteger();
    const int codigo = QueryCadastro[u"cxmvcod"].AsInteger();
    ValidarDiaAbertoCaixa(empresa, QueryCadastro[u"cxmvcxcod"].AsInteger(), QueryCadastro[u"cxmv_d_conc"].AsDate());
    const QString sigla = AbrirConsultaValor(QStringLiteral("select tcxmvsigla from tcxmv where tcxmvcod = :0"),
                                             QueryCadastro[u"cxmvtcxmvcod"].AsInteger())
                              .toString()
                              .trimmed();
    // The question is put only for a movement that has a document and is of type "TR", since
    // reversing it reverses its counterpart too. Any answer but yes leaves both as they are.
    if (QueryCadastro[u"cxmvdoccod"].AsInteger() > 0 && sigla == QLatin1String("TR")
        && MostrarMensagem(QStringLiteral("Este movimento é referente a uma transferência entre caixas.\r\nSe estornado, "
                                          "o outro movimento referente a essa transferência entre caixa também será "
                                          "estornado.\r\nDeseja continuar?"),
                           tmConfirmacao)
               != mrYes)
        return;
    MostrarExclusaoComMotivo(QStringLiteral("formlanccx"), &DsCadastro);
    // Observation and descriptions as they are now.
    QueryCadastro.Close();
    // The parameters go in the order code, company, and bring back the same movement instead of an
    // empty form.
    QueryCadastro.Open(QVariantList{codigo, empresa});
}

void TFormLancCXMV::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    habilitarCampos();
}

// Recomputes everything from the dataset state, so it can be called at any time and in any order.
// On insert, desk and partner are open; on edit, the partner is closed and the desk follows
// m_selecionarCaixa; in other states both are closed. The lookup button is switched along with its
// edit, or a closed code could still be changed through the search.
void TFormLancCXMV::habilitarCampos()
{
    const TDataSetState estado = QueryCadastro.State();
    const bool inserindo = estado == TDataSetState::dsInsert;
    const bool editando = estado == TDataSetState::dsEdit;
    // The desk: chosen on a new movement; on an altered one only with the special right.
    const bool caixa = inserindo || (editando && m_selecionarCaixa);
    auto* edit = Componentes.Controle<QLineEdit>(QStringLiteral("DBEditCx"));
    edit->setReadOnly(!caixa);
    // An empty style sheet takes the grey away again and gives the edit its normal look.
    edit->setStyleSheet(caixa ? QString() : QStringLiteral("background-color: palette(tooltip-base);"));
    Componentes.Controle<QAbstractButton>(QStringLiteral("sbCx"))->setEnabled(caixa);
    // The partner is given when the movement is posted.
    Componentes.Controle<QLineEdit>(QStringLiteral("DBEditPar"))->setReadOnly(!inserindo);
    Componentes.Controle<QAbstractButton>(QStringLiteral("sbPar"))->setEnabled(inserindo);
}

void TFormLancCXMV::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    // A null date is not copied, so the picker then keeps the date it had.
    if (DataSet.Active() && !DataSet.IsEmpty() && !DataSet[u"cxmv_d_conc"].IsNull())
        DTPConciliacao->setDate(DataSet[u"cxmv_d_conc"].AsDate());
}

} // namespace tavoren
