/*
 * Holds what the order screens share: the header query QueryPV, the lines query QueryPVI, and the
 * steps from a new or found order to its saving, giving up or closing. A new header is stored at
 * once and marked as being altered, and the mark is let go on cancel or close. Removed lines of an
 * existing order are only set apart, so that a cancel can bring them back. Derived screens supply
 * the declaration, the lines' SQL and the status rule, and fill in steps such as storing, altering
 * and giving up.
 */
#include "UnFormPedidoBase.h"

#include "framework/search/ModoBuscaProduto.h"
#include "UnDMPVBuscaPro.h"
#include "UnFormInfoGrupoCliente.h"
#include "UnPedido.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/ConversionError.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "registers/clients/UnFormExt.h"
#include "sales/consultation/UnPVBuscaBase.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include <utility>

namespace tavoren {

namespace {

// The latest discount request of the order (descpvtipo 'P', no line) or of a line ('I') still pending or denied.
constexpr const char* kSolicitacaoVigente = "(coalesce(descpvparecerusuparcod,0) = 0 or descpvparecer = 'N') order by "
                                            "descpvcod desc limit 1";

// The subselect gives the order's own discount request, or 0 when none is pending or denied. The
// shared condition ends in "order by ... limit 1", so it has to stay the last thing inside the
// parentheses.
QString sqlCabecalhoPedido()
{
    return QStringLiteral("select pv.*, coalesce((select descpvcod from descpv where descpvtipo = 'P' and descpvpvcod = "
                          "pvcod and coalesce(descpvpviprocod,0) = 0 and coalesce(descpvpviseq,0) = 0 and %1), 0) as "
                          "descpvcod from pv where pvcod = :0 and pvempparcod = :1")
        .arg(QLatin1String(kSolicitacaoVigente));
}

} // namespace

// Colunas is placed after a comma and right before "from", so it must name at least one column or
// the SQL is invalid. The lateral join is a left join on true, so a line without a discount
// request still appears, with descpvcod 0. percdesc is the discount against the table price: 200
// sold at 150 gives (200 - 150) / 200 * 100 = 25.00, and a table price of 0 gives 0 instead of a
// division by zero.
QString TFormPedidoBase::SQLItensPedido(const QString& Colunas)
{
    // Both texts go through one arg call, which fills the places in a single pass, so a percent
    // sign inside Colunas is not taken for another place.
    return QStringLiteral("select pvi.*, prodes, marcasdes, uvedivunit, case when pvivltab > 0 then round((pvivltab - "
                          "pvivlven) / pvivltab * 100, 2) else 0 end as percdesc, coalesce(d.descpvcod, 0) as "
                          "descpvcod, d.descpvparecer, d.descpvdesctab, d.descpvdescsolicitado, %1 from pvi left join "
                          "pro on procod = pviprocod left join marcas on marcascod = promarcascod left join uve on "
                          "uvecod = pviuvecod left join lateral (select descpvcod, descpvparecer, descpvdesctab, "
                          "descpvdescsolicitado from descpv where descpvtipo = 'I' and descpvpvcod = pvipvcod and "
                          "descpvpviprocod = pviprocod and descpvpviseq = pviseq and %2) d on true where pvipvcod = :0 "
                          "and pvipvempparcod = :1 order by pviseq")
        .arg(Colunas, QLatin1String(kSolicitacaoVigente));
}

// Overdue days never go below zero: a title due 10 days ago gives 10, one due tomorrow gives 0.
// ComAvalista fills two places that depend on each other, the columns read from av and the join
// that defines av, so neither may be changed alone.
QString TFormPedidoBase::SQLTitulosAbertosCliente(bool ComAvalista)
{
    return QStringLiteral("select docdvenc, docdlan, docsta, tctdoc, docv, case when current_date - docdvenc > 0 then "
                          "current_date - docdvenc else 0 end as dias, f_calc_juros(docempparcod,docdvenc,docv,'J') as "
                          "juros, f_calc_juros(docempparcod,docdvenc,docv,'M') as valorcomjuros, docbancod, docag, "
                          "doccc%1 from doc left join tc on tccod = doctccod%2 where docdevparcod = :0 and docsta in "
                          "('LA','DD','DR','RE','EP','PT') order by docdvenc")
        .arg(ComAvalista ? QStringLiteral(", av.pardes as avalista, coalesce(docavalistaparcod, 0) as docavalistaparcod")
                         : QString(),
             ComAvalista ? QStringLiteral(" left join par av on av.parcod = docavalistaparcod") : QString());
}

// Dinheiro names further money columns that only the calling screen's SQL brings. Quantities take
// up to three decimals and show none when whole, unlike the money columns with their fixed two.
void TFormPedidoBase::FormatarLinhasPedido(TDataSet& d, std::initializer_list<const char*> Dinheiro)
{
    for (const char* c : {"pvivltab", "pvivlven", "pvivltotal"})
        d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    for (const char* c : Dinheiro)
        d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    for (const char* c : {"pviqtde", "pviqtdeate"})
        d[c].SetDisplayFormat(QStringLiteral("#,##0.###"));
}

// The header's key for updates is pvcod, and only changed columns are written, so columns this
// screen leaves alone are not overwritten with the values it read. Both data sources have autoEdit
// off: typing in a control does not by itself put the order into alteration, which has to go
// through the screen's own steps.
TFormPedidoBase::TFormPedidoBase(const TDeclaracaoTela& Declaracao, const QString& SQLItens,
                                 TRegraSituacao RegraSituacao, QWidget* parent)
    : TFormBase(parent),
      UsPV(TUpdateSQL::Table(QStringLiteral("pv"), {QStringLiteral("pvcod")}, /*onlyChangedFields*/ true)),
      QueryPV(sqlCabecalhoPedido(), {}, &UsPV),
      DsPV(&QueryPV, /*autoEdit*/ false),
      QueryPVI(SQLItens),
      DsPVI(&QueryPVI, false),
      m_regraSituacao(std::move(RegraSituacao))
{
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPVI.Name = QStringLiteral("QueryPVI");
    std::vector<TFieldDef> campos = Declaracao.Campos(QStringLiteral("pv"));
    // descpvcod is computed by the header's subselect and is no column of pv, so it must stay out
    // of the update statement.
    campos.push_back(TFieldDef("descpvcod").NoUpdate());
    QueryPV.SetFieldDefs(std::move(campos));
    // With cached updates a posted header is held back until it is applied, which is what lets
    // QueryPVAfterCancel drop it with CancelUpdates.
    QueryPV.SetCachedUpdates(true);
    m_permissoes = ObterPermissoesTela();
    m_modoBusca = TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto);
}

TFormPedidoBase::~TFormPedidoBase() = default;

// ---- the order shown ------------------------------------------------------------------------------------------------

int TFormPedidoBase::CodigoPedido() const
{
    // 0 stands for "no order shown", both with the query closed and with it empty. The other
    // methods test for it before they touch the database.
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcod"].AsInteger() : 0;
}

void TFormPedidoBase::MostrarCodigoPedido()
{
    if (QueryPV.Active())
        MostrarCodigoRegistro(this, QueryPV[u"pvcod"]);
}

// Without an order, or while its company is not filled in yet, the session's company stands in, so
// callers can bind the result directly.
int TFormPedidoBase::Empresa() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() && QueryPV[u"pvempparcod"].AsInteger() > 0
               ? QueryPV[u"pvempparcod"].AsInteger()
               : Sessao().Empresa;
}

int TFormPedidoBase::Cliente() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
}

int TFormPedidoBase::Representante() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvrcaparcod"].AsInteger() : 0;
}

int TFormPedidoBase::Plano() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvplpgcod"].AsInteger() : 0;
}

int TFormPedidoBase::TipoCobranca() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvtccod"].AsInteger() : 0;
}

// ---- settings -------------------------------------------------------------------------------------------------------

void TFormPedidoBase::lerConfiguracaoEmpresa(std::initializer_list<const char*> Colunas)
{
    // Replaces the whole settings object, so confSim and confInteiro answer from the columns named
    // in the latest call. It has to run before either of them is asked.
    m_conf = TConfiguracaoEmpresa(Colunas);
    m_alterarMapeado = ModeloPrivAcaoUsuario::AlterarPedidoMapeado();
}

bool TFormPedidoBase::confSim(const char* Coluna) const
{
    return m_conf.Sim(Coluna);
}

int TFormPedidoBase::confInteiro(const char* Coluna) const
{
    return m_conf.Inteiro(Coluna);
}

// ---- the order left in typing ---------------------------------------------------------------------------------------

bool TFormPedidoBase::perguntarRetomarPedido(int Pedido, int Empresa, const QString& Empresas, const QString& Cliente,
                                            double Valor)
{
    // Only remembers the order on a Yes and opens nothing. retomarPedidoDigitacao does the opening
    // later, and any other answer leaves the remembered order as it was.
    const QString pergunta = QStringLiteral("Pedido ") + QString::number(Pedido) + QStringLiteral("\r\nEmpresa ")
                             + Empresas + QStringLiteral("\r\nCliente ") + Cliente + QStringLiteral("\r\nR$")
                             + FormatFloat(QStringLiteral("#,##0.00"), Valor)
                             + QStringLiteral("\r\nesta em digitação, deseja recuperar?");
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
        return false;
    m_retomarPedido = Pedido;
    m_retomarEmpresa = Empresa;
    return true;
}

void TFormPedidoBase::retomarPedidoDigitacao()
{
    if (m_retomarPedido <= 0)
        return;
    // Both values are reset to 0 as they are read, so a second call finds nothing to take up and
    // returns at the guard above.
    const int pedido = std::exchange(m_retomarPedido, 0);
    QueryPV.Open(QVariantList{pedido, std::exchange(m_retomarEmpresa, 0)});
    if (colocarEmAlteracao()) {
        // Taken up as a new order: its lines as first stored are not known, nothing is logged.
        m_pedidoNovo = true;
        LiberarListaItensPedido(m_itensCapturados);
    }
}

void TFormPedidoBase::capturarItensPedido()
{
    // Lines an alteration left set apart without being saved or given up (the program ended in between) are still
    // the order's.
    DevolverItensSeparados(CodigoPedido(), Empresa());
    // Read after the set-apart lines are back, so the list includes them. It is the picture of the
    // order before the alteration, and it is replaced by nothing on a new order, where
    // retomarPedidoDigitacao frees it instead.
    TQuery itens(QStringLiteral("select pviprocod, pviuvecod, pviuvessegcod, pviqtde, pvivv from pvi where "
                                "pvipvempparcod = :0 and pvipvcod = :1 order by pviseq"));
    itens.Open(QVariantList{Empresa(), CodigoPedido()});
    CapturarItensPedido(m_itensCapturados, itens);
}

// ---- alike on both screens ------------------------------------------------------------------------------------------

// ---- new, search, giving up ----------------------------------------------------------------------------------------

void TFormPedidoBase::tbNovoClick()
{
    // An edit in progress must not be replaced by a new record, so the button does nothing until
    // that edit is saved or given up.
    if (!m_permissoes.Inserir || QueryPV.IsEditing())
        return;
    try {
        PageControl1->setCurrentIndex(0);
        // An insert needs an open query. The key 0, 0 opens it just to have the columns, without
        // bringing up an existing order.
        if (!QueryPV.Active())
            QueryPV.Open(QVariantList{0, 0});
        QueryPV.Insert();
        // Typed under this session's edit mark from its first write: while this workstation lives no other one, of
        // another user or of this same user, takes it up as an order left in typing. A header that reads the mark
        // columns carries it (its later writes then keep it); the others leave them to the mark below.
        if (TField* usuario = QueryPV.FindField(u"pvusuparcodalterando"))
            usuario->SetAsInteger(ObterCodigoUsuario().toInt());
        if (TField* sessao = QueryPV.FindField(u"pvsessaoalterando"))
            sessao->SetValue(Sessao().Numero);
        // The header stored at once: the order's key exists while its lines are typed.
        gravarNovoPedido();
        // The mark is this screen's: released when the order is saved or given up, or the screen closes.
        m_marca.Marcar(CodigoPedido());
        // Set only after the header is stored. From here on excluirLinha deletes removed lines at
        // once instead of setting them apart.
        m_pedidoNovo = true;
        // RGSituacaoClick puts this status back when the user picks one that may not be chosen by
        // hand.
        m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
        MostrarPedido();
        aposNovoPedido();
    } catch (const TExcecaoDataSet& e) {
        // Data errors are shown on the page control. An EAbort is swallowed by its own handler
        // because it means the step was stopped on purpose, and that handler must stay ahead of
        // the general one, which would report it.
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPedidoBase::tbBuscarClick()
{
    if (QueryPV.IsEditing())
        return;
    // The derived screen creates the search window and may return none, in which case nothing is
    // searched but aposBuscarPedido still runs.
    const std::unique_ptr<TFormPVBuscaBase> busca = criarBuscaPedido();
    if (busca && busca->ShowModal() == mrOk) {
        // After an accepted search QueryPV is read as the chosen order. Its status becomes the
        // remembered one, and the order counts as existing, so its removed lines will be set
        // apart.
        m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
        m_pedidoNovo = false;
    }
    // Runs after a cancelled search too, so an override cannot assume that another order was
    // chosen.
    aposBuscarPedido();
}

void TFormPedidoBase::Desistir()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
        return;
    try {
        // The derived screen decides what giving up means for the order. An error there is
        // reported and the window stays as it is.
        desistirPedido(CodigoPedido(), Empresa());
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

QString TFormPedidoBase::lerOperacaoPedido(int Operacao)
{
    // One read yields two results: the operation's type is returned, and its status is left in
    // m_opnfsta for later use. Calling this for another operation overwrites that status.
    const TOperacaoPedido op = LerOperacaoPedido(Operacao);
    m_opnfsta = op.Status;
    return op.Tipo;
}

void TFormPedidoBase::tbAlterarClick()
{
    // The toolbar state is not relied on: the right to alter, an order on screen and no edit in
    // progress are checked again here.
    if (!m_permissoes.Alterar || CodigoPedido() <= 0 || QueryPV.IsEditing())
        return;
    colocarEmAlteracao();
}

void TFormPedidoBase::tbSairClick()
{
    close();
}

void TFormPedidoBase::tbAutorizacaoClick()
{
    const int pedido = CodigoPedido();
    // The F12 key reaches this method as well as the button, and a derived screen may have no such
    // button, so the pointer is tested before its state.
    if (pedido <= 0 || !tbAutorizacao || !tbAutorizacao->isEnabled())
        return;
    QString login, senha;
    // Wrong credentials lead back to the prompt, and the loop ends when the user cancels it. Once
    // someone is authenticated there is a single attempt: an error while granting is shown and the
    // method returns without asking again.
    while (PedirCredenciaisSupervisor(login, senha)) {
        // Login and password bound, the password compared in the database (f_senha_confere), the right read by the
        // typed login bound too.
        const TAutenticacaoDesconto autenticacao = TAutenticacaoDesconto::Autenticar(Empresa(), login, senha);
        senha.fill(QLatin1Char(' '));
        if (!autenticacao.Autorizador) {
            MostrarMensagem(autenticacao.Mensagem, tmAdvertencia);
            continue;
        }
        try {
            TServicoAutorizacaoDesconto().ConcederAutorizacao(pedido, *autenticacao.Autorizador);
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
        return;
    }
}

// Asks the discount service where the order's authorisation stands. 0 means authorised and
// unblocks the order, 1 shows the stored block remark, and any other answer is told as still
// waiting.
void TFormPedidoBase::mostrarSituacaoAutorizacao()
{
    const int pedido = CodigoPedido();
    if (pedido <= 0)
        return;
    const int empresa = Empresa();
    // Read again only when not being edited: re-opening would drop what was typed and the edit mark.
    const auto reabrir = [&] {
        if (!QueryPV.IsEditing())
            QueryPV.Open(QVariantList{pedido, empresa});
    };
    switch (TServicoAutorizacaoDesconto().ObterSituacaoAutorizacao(pedido)) {
    case 0:
        MostrarMensagem(QStringLiteral("Pedido autorizado com sucesso"), tmInformacao);
        // The unblocking is written straight to the table, because the header may not be in edit
        // at this moment and then has no save coming.
        ExecutarComando(QStringLiteral("update pv set pvbloq = 'N' where pvcod = :0 and pvempparcod = :1"),
                        QVariantList{pedido, empresa});
        // While the header is being edited reabrir does nothing, so the field is set by hand.
        // Otherwise the screen would go on showing the old value until the next read.
        if (QueryPV.IsEditing())
            QueryPV[u"pvbloq"].SetAsString(QStringLiteral("N"));
        reabrir();
        break;
    case 1:
        MostrarMensagem(AbrirConsultaValor(QStringLiteral("select pvbloqobs from pv where pvcod =:0 and pvempparcod = :1"),
                                           QVariantList{pedido, empresa})
                            .toString(),
                        tmInformacao);
        reabrir();
        break;
    default:
        MostrarMensagem(QStringLiteral("Aguardando autorização"), tmInformacao);
    }
}

void TFormPedidoBase::bbsetaClick()
{
    // Each click moves to the next search mode, and the button is redrawn from m_modoBusca, so the
    // two cannot drift apart.
    m_modoBusca = ProximoModoBuscaProduto(m_modoBusca);
    MostrarModoBusca();
}

void TFormPedidoBase::MostrarModoBusca()
{
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("bbPro")))
        MostrarModoBuscaProduto(b, m_modoBusca);
}

void TFormPedidoBase::bbDescQtdeClick()
{
    // Each band gives one line: from 10 to 20 at a rate of 5 reads as de 10 à 20 with 5 per cent.
    // An empty text therefore means the product has no bands, and the fixed message takes its
    // place.
    QString texto;
    for (const TFaixaDescontoQtde& f : m_faixas)
        texto += QStringLiteral("\r\n de ") + QString::number(f.De) + QStringLiteral(" à ") + QString::number(f.Ate)
                 + QStringLiteral(" quantidades => ") + FormatFloat(QStringLiteral("#,##0.00"), f.Taxa)
                 + QStringLiteral("% de desconto ");
    MostrarMensagem(texto.isEmpty() ? QStringLiteral("Nenhum desconto por quantidade encontrado para esse produto.")
                                    : texto,
                    tmInformacao);
}

QLineEdit* TFormPedidoBase::editItem(const char* Nome) const
{
    // The callers in this class use the result without a null check, so every edit name they pass
    // has to exist in the derived screen's declaration.
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
}

void TFormPedidoBase::zerarNovoPedido(TDataSet& d)
{
    // The 0 is what numerarNovoPedido takes as "not numbered yet". The totals start at 0 rather
    // than null, so they can be added up and shown from the first line on.
    d[u"pvcod"].SetAsInteger(0);
    for (const char* c : {"pvvltotal", "pvvltotalate", "pvvltotalatecar", "pvvldesc", "pvvlfrete", "pvvlseguro"})
        d[c].SetAsFloat(0);
    d[u"pvcol"].SetAsInteger(0);
    d[u"pvdtprog"].SetAsDateTime(ObterDataHoraServidor());
    d[u"pvbloq"].SetAsString(QStringLiteral("N"));
    d[u"pvtipofrete"].SetAsString(QStringLiteral("0"));
}

void TFormPedidoBase::numerarNovoPedido(TDataSet& d)
{
    // Runs only for an insert that has no number, so calling it twice on the same record neither
    // draws a second number nor changes who registered the order and when.
    if (d.State() != TDataSetState::dsInsert || d[u"pvcod"].AsInteger() > 0)
        return;
    // The same number goes into pvcod and pvnumped, so it is drawn once and reused.
    const int codigo = ProximoCodigoPedido();
    d[u"pvcod"].SetAsInteger(codigo);
    d[u"pvnumped"].SetAsInteger(codigo);
    d[u"pvcadusuparcod"].SetValue(ObterCodigoUsuario());
    d[u"pvcadhorario"].SetAsDateTime(ObterDataHoraServidor());
}

// Copies the memo pointers, so it must run after the screen's controls have been built. The first
// three entries keep a fixed order, pedido, mapa and nota fiscal, because mostrarObservacoes reads
// them by position. A screen's own remarks may only follow them.
void TFormPedidoBase::definirObservacoes(std::initializer_list<TObservacaoPedido> Proprias)
{
    m_observacoes = {{MemoObsPed, "pvobsped", {}}, {MemoObsMapa, "pvobsmapa", {}}, {MemoObsNF, "pvobsnf", {}}};
    for (const TObservacaoPedido& o : Proprias)
        m_observacoes << o;
}

void TFormPedidoBase::mostrarObservacoes(bool SemAcentos, const char* Cor)
{
    QStringList colunas;
    for (const TObservacaoPedido& o : m_observacoes)
        colunas << QString::fromLatin1(o.Coluna);
    const int pedido = CodigoPedido();
    // The remarks are read from the table and not from QueryPV, in the order of m_observacoes.
    // Without an order the list is empty, value(i) yields empty text and every memo is cleared.
    const QVariantList obs =
        pedido > 0 ? AbrirConsultaValor(QStringLiteral("select ") + colunas.join(u',')
                                            + QStringLiteral(" from pv where pvcod = :0 and pvempparcod = :1"),
                                        QVariantList{pedido, Empresa()})
                         .toList()
                   : QVariantList{};
    for (qsizetype i = 0; i < m_observacoes.size(); ++i) {
        TObservacaoPedido& o = m_observacoes[i];
        // Keeps the text exactly as it is put in the memo, accents already removed if so asked.
        // gravarObservacoes compares against it, so both methods should be called with the same
        // SemAcentos, or an untouched remark with accents would count as changed.
        o.Mostrada = SemAcentos ? RemoverAcentos(obs.value(i).toString()) : obs.value(i).toString();
        o.Memo->setPlainText(o.Mostrada);
    }
    // The positions follow definirObservacoes, while the tabs below are in another order: entry 2
    // (nota fiscal) goes to tab 0, entry 0 (pedido) to tab 1 and entry 1 (mapa) to tab 2.
    const QString& ped = m_observacoes[0].Mostrada;
    const QString& mapa = m_observacoes[1].Mostrada;
    const QString& nf = m_observacoes[2].Mostrada;
    const QString nova = QStringLiteral(" - NOVA OBSERVAÇÃO");
    PageControlObs->setTabText(0, QStringLiteral("Observação da Nota Fiscal") + (nf.isEmpty() ? QString() : nova));
    PageControlObs->setTabText(1, QStringLiteral("Observação do Pedido") + (ped.isEmpty() ? QString() : nova));
    PageControlObs->setTabText(2, QStringLiteral("Obeservação do Mapeamento") + (mapa.isEmpty() ? QString() : nova));
    // Only the three common remarks colour the pane. One added by a derived screen is shown and
    // saved but does not count here.
    const bool comObs = !(nf.isEmpty() && ped.isEmpty() && mapa.isEmpty());
    PageControlObs->setStyleSheet(comObs ? QStringLiteral("QTabWidget::pane { background: %1; }").arg(QLatin1String(Cor))
                                         : QString());
}

void TFormPedidoBase::gravarObservacoes(bool SemAcentos)
{
    for (const TObservacaoPedido& o : m_observacoes) {
        const QString texto = SemAcentos ? RemoverAcentos(o.Memo->toPlainText()) : o.Memo->toPlainText();
        // An untouched remark is not written, so a change made elsewhere to that column since it
        // was shown is not overwritten.
        if (texto == o.Mostrada)
            continue;
        // A column name cannot be a bound parameter, so it is put into the SQL text. It comes from
        // the constants in the list, while the typed remark itself is bound.
        ExecutarComando(QStringLiteral("update pv set %1 = :0 where pvcod = :1 and pvempparcod = :2")
                            .arg(QLatin1String(o.Coluna)),
                        QVariantList{texto, CodigoPedido(), Empresa()});
    }
}

bool TFormPedidoBase::validarOrigemPreco(int Representante, int Cliente, int Plano)
{
    // Only the first missing item is told, in the order in which the user fills in the screen. An
    // edit that is empty or not a number converts to 0 and is refused like a missing one.
    const char* recusa = nullptr;
    if (Representante <= 0)
        recusa = "Selecione o RCA.";
    else if (Cliente <= 0)
        recusa = "Selecione o Cliente.";
    else if (Plano <= 0)
        recusa = "Selecione o plano de pagamento.";
    else if (editItem("EditProCod")->text().toInt() <= 0)
        recusa = "Selecione o Produto.";
    else if (editItem("EditUVECod")->text().toInt() <= 0)
        recusa = "Selecione a Embalagem.";
    if (recusa)
        MostrarMensagem(QString::fromUtf8(recusa), tmAdvertencia);
    return !recusa;
}

// Returns whether a product now stands in the edits. Without a choice, product and package codes
// are cleared and the focus goes back to the product, so that validarOrigemPreco cannot accept the
// codes of an earlier one.
bool TFormPedidoBase::preencherProdutoEscolhido(bool Escolhido, const QString& Valor)
{
    if (!Escolhido) {
        for (const char* nome : {"EditProCod", "EditUVECod"})
            editItem(nome)->clear();
        editItem("EditProCod")->setFocus();
        return false;
    }
    TQuery& q = DMPVBuscaPro().QueryPro;
    editItem("EditProCod")->setText(q[u"procod"].AsString());
    editItem("EditProDes")->setText(q[u"prodes"].AsString());
    editItem("EditUVECod")->setText(q[u"uvecod"].AsString());
    editItem("EditEmbDes")->setText(q[u"uvedes"].AsString());
    editItem("EditUn")->setText(q[u"uveun"].AsString());
    editItem("EditMaster")->setText(q[u"proembmaster"].AsString());
    // The edits above read the query's current record, so it may be closed only after them. With
    // an empty Valor it stays open.
    if (!Valor.isEmpty())
        q.Close();
    return true;
}

void TFormPedidoBase::preencherProdutoDaLinha()
{
    // Names and unit come from the order line, not from a new product search. The package
    // description and unit are the ones stored on the line, while the product's name comes from
    // the join in SQLItensPedido.
    editItem("EditProCod")->setText(QueryPVI[u"pviprocod"].AsString());
    editItem("EditUVECod")->setText(QueryPVI[u"pviuvecod"].AsString());
    editItem("EditProDes")->setText(QueryPVI[u"prodes"].AsString());
    editItem("EditEmbDes")->setText(QueryPVI[u"pviuvedes"].AsString());
    editItem("EditUn")->setText(QueryPVI[u"pviuveun"].AsString());
}

void TFormPedidoBase::excluirLinha(int Produto, int Sequencia)
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // The same button has two effects. On an existing order the line stays in the database, set
    // apart, and the return keeps the code below from deleting it before the order is saved.
    if (!m_pedidoNovo) {
        // Removing a line of an existing order belongs to its save: until then the line is set apart, and giving
        // the alteration up brings it back with its reservation.
        SepararItemPedido(pedido, empresa, Sequencia);
        return;
    }
    // A new order given up is excluded whole: its line goes at once.
    TControleTransacao::Executar(this, [&] {
        // The discount requests and the line are removed in one transaction, so a failure on the
        // line does not leave it without its requests.
        TServicoAutorizacaoDesconto().ExcluirSolicitacoesProduto(pedido, Produto);
        ExcluirItemPedido(pedido, empresa, Sequencia);
    });
}

void TFormPedidoBase::recusarDescontoComSolicitacoes()
{
    // A discount on the header changes the lines' prices, so it is refused while a line still
    // waits for an answer on its own discount. The products concerned are listed in the
    // exception's text.
    const QString pendentes = ItensComSolicitacaoPendente(CodigoPedido(), Empresa());
    if (!pendentes.isEmpty())
        throw EGravacaoPedido((QStringLiteral("O desconto no cabeçalho não pode ser informado pois os seguintes produtos "
                                              "possuem autorização de desconto pendente.\r\n")
                               + pendentes)
                                  .toStdString());
}

void TFormPedidoBase::exigirLinhasParaDesconto()
{
    // The discount is spread over the lines, so there must be at least one to take it.
    if (!PedidoTemLinhas(CodigoPedido(), Empresa()))
        throw EGravacaoPedido("Não há nenhum valor a ser descontado");
}

// Aplicar returns true when the discount stands. On false, or on an exception, whose text is shown
// as a warning, Voltar restores the earlier state. A false shows no message here, so Aplicar has
// to have told the reason itself.
void TFormPedidoBase::julgarDescontoCabecalho(const std::function<bool()>& Aplicar, const std::function<void()>& Voltar)
{
    try {
        if (Aplicar())
            return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Outside the try on purpose of order: it runs after the warning is closed, and an exception
    // from Voltar goes on to the caller.
    Voltar();
}

void TFormPedidoBase::aplicarFaixaQuantidade(const TTextoFaixa& t)
{
    // Amounts are handled as whole cents. A price that cannot be read counts as 0, so leaving the
    // quantity field raises no error while the price is still being typed.
    const qint64 produto = [&] {
        try {
            return ParaCentavos(editItem("EditVlProduto")->text());
        } catch (const ConversionError&) {
            return qint64(0);
        }
    }();
    // The bands work on whole quantities, so the fraction is cut off, not rounded: 9,9 counts as 9
    // and does not reach a band starting at 10.
    const int q = int(editItem("EditQtde")->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    const TFaixaDescontoQtde* faixa = FaixaDaQuantidade(m_faixas, q);
    if (!faixa) {
        // The price goes back to the product's own only if a band had lowered it before. Otherwise
        // a sale price typed by the user would be lost on each change of quantity.
        if (m_descontoQtdeAplicado) {
            editItem("EditPercDescAplicado")->setText(QString::fromLatin1(t.SemDesconto));
            editItem("EditVlVenda")->setText(t.Texto(produto));
        }
        m_descontoQtdeAplicado = false;
        editItem("EditDescQtdeCod")->clear();
        return;
    }
    qint64 venda = 0;
    // A band can fix the price itself. The percentage shown is then worked out backwards in
    // hundredths: a product at 100.00 with a band price of 90.00 gives (10000 - 9000) * 10000 /
    // 10000 = 1000, that is 10.00. A product price of 0 would divide by zero, so the text is
    // simply 0.
    if (t.ValorFixo && faixa->ValorFixo()) {
        venda = ParaCentavos(faixa->Valor);
        editItem("EditPercDescAplicado")
            ->setText(produto > 0 ? t.Texto(MultiplicarDividir(produto - venda, 10000, produto)) : QStringLiteral("0"));
    } else {
        // The rate is turned into hundredths of a per cent, so the price is computed on integers.
        // With 5 per cent on 100.00, taxa is 500 and venda is 10000 - 10000 * 500 / 10000 = 9500,
        // that is 95.00.
        const qint64 taxa = std::llround(faixa->Taxa * 100);
        venda = produto - MultiplicarDividir(produto, taxa, 10000);
        editItem("EditPercDescAplicado")->setText(t.Texto(taxa));
    }
    editItem("EditVlVenda")->setText(t.Texto(venda));
    editItem("EditDescQtdeCod")->setText(QString::number(faixa->Politica));
    // Remembers that the price now comes from a band, so that a later quantity outside the bands
    // takes the discount back.
    m_descontoQtdeAplicado = true;
}

void TFormPedidoBase::espalharDescontoCabecalho(const QString& Valor)
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    // The lines and totals are changed in the database within one transaction. The screen's copies
    // are refreshed only afterwards, from what was stored, so they also show any rounding made
    // there.
    TControleTransacao::Executar(this, [&] { AplicarDescontoCabecalho(pedido, empresa, Valor); });
    const QVariantList t = AbrirConsultaValor(QStringLiteral("select pvvldesc, pvvltotal, pvvltotalate, pvvltotalatecar "
                                                             "from pv where pvcod = :0 and pvempparcod = :1"),
                                              QVariantList{pedido, empresa})
                               .toList();
    // The four totals are copied field by field, because reopening QueryPV would drop what has
    // been typed in the header and its edit state.
    QueryPV[u"pvvldesc"].SetAsFloat(t.value(0).toDouble());
    QueryPV[u"pvvltotal"].SetAsFloat(t.value(1).toDouble());
    QueryPV[u"pvvltotalate"].SetAsFloat(t.value(2).toDouble());
    QueryPV[u"pvvltotalatecar"].SetAsFloat(t.value(3).toDouble());
    // The lines are not edited in place, so closing and opening them again is enough to bring
    // their new prices.
    QueryPVI.Close();
    QueryPVI.Open(QVariantList{pedido, empresa});
}

// Looks for a line of the same product and package already in the order and asks what to do with
// it. With mrAlterar the line is loaded into the edits here. For other answers the caller gets the
// choice, the line's number and its quantity and acts on them itself.
TFormPedidoBase::TLinhaOferecida TFormPedidoBase::oferecerLinhaExistente(int Produto, int Escolhida, bool EmCentavos)
{
    // Escolhida 0 accepts any matching line and takes the one with the lowest pviseq, while
    // another value accepts only that line. It is bound twice, once for each place. trim_scale
    // drops trailing zeros, so 2.500 comes back as 2.5.
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("select pviseq, trim_scale(pviqtde)::text, round(pvivltab, 2)::text, "
                                          "round(pvivlven, 2)::text, coalesce(pvidescqtdecod,0), coalesce(pvipromcod,0) "
                                          "from pvi where pvipvempparcod = :0 and pvipvcod = :1 and pviprocod = :2 and "
                                          "pviuvecod = :3 and (:4 = 0 or pviseq = :5) order by pviseq limit 1"),
                           QVariantList{Empresa(), CodigoPedido(), Produto, editItem("EditUVECod")->text().toInt(),
                                        Escolhida, Escolhida})
            .toList();
    if (l.value(0).toInt() <= 0)
        return {};
    const TLinhaOferecida linha{PerguntarRegistroExistente(), l.value(0).toInt(), l.value(1).toDouble()};
    if (linha.Escolha != QLatin1String("mrAlterar"))
        return linha;
    // The database's text has a decimal point. EmCentavos passes it through whole cents and
    // formats it with two decimals: 12.50 becomes 1250, then 12.5, then the formatted text.
    // Without it the text is used as it came.
    const auto valor = [EmCentavos](const QVariant& v) {
        return EmCentavos ? FormatFloat(QStringLiteral("#0.00"), ParaCentavos(v.toString()) / 100.0) : v.toString();
    };
    // Tells the later save which line is being altered, so it must be set whenever an existing
    // line is loaded into the edits.
    m_seqAlterando = linha.Sequencia;
    editItem("EditQtde")->setText(EmCentavos ? l.value(1).toString().replace(QLatin1Char('.'), QLatin1Char(','))
                                             : l.value(1).toString());
    editItem("EditVlProduto")->setText(valor(l.value(2)));
    editItem("EditVlVenda")->setText(valor(l.value(3)));
    // Code 0 means no quantity discount, and the edit is left blank rather than showing 0. The
    // promotion below follows the same rule.
    editItem("EditDescQtdeCod")->setText(l.value(4).toInt() > 0 ? l.value(4).toString() : QString());
    editItem("EditPromocao")->setText(l.value(5).toInt() > 0 ? l.value(5).toString() : QString());
    // Setting the text by code does not leave the field, so its exit step is called by hand with
    // all edits already filled. The focus is set after it, so that the user ends up on the sale
    // price.
    EditVlVendaExit();
    editItem("EditVlVenda")->setFocus();
    editItem("EditVlVenda")->selectAll();
    return linha;
}

// ---- the client ------------------------------------------------------------------------------------------------------

TFormPedidoBase::TRecusaCliente TFormPedidoBase::recusaCliente(int Cliente, bool VerificarTitulos,
                                                               bool TitulosComAvalista) const
{
    // An empty Motivo in the result means the client is accepted. PorTitulos tells the two
    // refusals apart, and RGSituacaoClick opens the client's analysis only for the one caused by
    // titles.
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select clibloq, clibloqobs, clibloqauto, clinegociacao from "
                                                             "cli where cliparcod = :0"),
                                              Cliente)
                               .toList();
    // A block set on the client comes first and cannot be answered away, whatever the flags for
    // titles say.
    if (c.value(0).toString() == QLatin1String("S"))
        return {QStringLiteral("Cliente Bloqueado.\r\n") + c.value(1).toString(), false};
    // The titles are looked at only if the caller asks for it and the client is subject to
    // automatic blocking. In other cases the client passes here without a question.
    if (!VerificarTitulos || c.value(2).toString() != QLatin1String("S"))
        return {};
    const QString motivo = MotivoBloqueioAutomaticoCliente(Cliente, Empresa(), TitulosComAvalista);
    // The order of the conditions matters: the question appears only if there is a reason to
    // refuse and the client is marked with clinegociacao S. Yes accepts the client, while any
    // other answer falls through to the refusal.
    if (motivo.isEmpty()
        || (c.value(3).toString() == QLatin1String("S")
            && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para "
                                              "aceitar pedidos nessa situação. Deseja continuar?"),
                               tmConfirmacao)
                   == mrYes))
        return {};
    return {motivo, true};
}

void TFormPedidoBase::mostrarAnaliseCliente(int Cliente)
{
    auto tela = std::make_unique<TFormExt>();
    tela->CarregarCliente(Cliente);
    tela->ShowModal();
}

bool TFormPedidoBase::aceitarGrupoCliente(int Cliente)
{
    auto analise = std::make_unique<TFormInfoGrupoCliente>();
    analise->Carregar(Cliente);
    // A group without overdue titles is accepted without opening a window.
    if (!analise->TemPendencia())
        return true;
    analise->ShowModal();
    // A group the user has just blocked is refused at once, and the && keeps the question from
    // appearing. Otherwise the user decides, and anything but Yes refuses the client.
    return !analise->GrupoBloqueado
           && MostrarMensagem(QStringLiteral("Deseja continuar com a venda para esse cliente?"), tmConfirmacao) == mrYes;
}

void TFormPedidoBase::RGSituacaoClick()
{
    if (!QueryPV.IsEditing())
        return;
    // The options up to UltimaEscolhivel may be picked by hand. With a limit of 1, picking the
    // option at index 2 is refused and the field returns to the remembered status, or to
    // SemLembrado if nothing is remembered and the rule provides one.
    if (RGSituacao->ItemIndex() > m_regraSituacao.UltimaEscolhivel) {
        MostrarMensagem(QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"),
                        tmAdvertencia);
        QueryPV[u"pvsta"].SetAsString(m_statusLembrado.isEmpty() && !m_regraSituacao.SemLembrado.isEmpty()
                                          ? m_regraSituacao.SemLembrado
                                          : m_statusLembrado);
        return;
    }
    // The status chosen stays; the client field is focused.
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    if (cliente <= 0)
        return;
    // Titles count only when the order is being set to approved. For the other options just a
    // block on the client can refuse it.
    const TRecusaCliente recusa = recusaCliente(cliente, RGSituacao->ItemIndex() == m_regraSituacao.Aprovado,
                                                m_regraSituacao.TitulosComAvalista);
    if (recusa.Motivo.isEmpty())
        return;
    DBEditCliCod->setFocus();
    MostrarMensagem(recusa.Motivo, recusa.PorTitulos ? tmAdvertencia : tmInformacao);
    if (recusa.PorTitulos)
        mostrarAnaliseCliente(cliente);
}

// ---- keys, cancelling, closing --------------------------------------------------------------------------------------

void TFormPedidoBase::QueryPVAfterCancel(TDataSet&)
{
    // The header as it is stored: a cancelled edit leaves nothing pending; the lines removed meanwhile come back
    // (before the mark goes, so no one else alters the order in between).
    QueryPV.CancelUpdates();
    // The mark still holds the key of the order being altered and is let go only below, so it must
    // be read first. Without a mark there is no alteration of this screen whose lines could come
    // back.
    if (m_marca.Marcado())
        DevolverItensSeparados(m_marca.Chave(), Empresa());
    LiberarListaItensPedido(m_itensCapturados);
    m_marca.Liberar();
    AtualizarEstadoControles();
}

// Escape gives up an edit in progress, after the question in Desistir, and closes the window only
// when nothing is being edited. Setting Key to 0 marks the key as handled, and keys not treated
// here go on to the base form.
void TFormPedidoBase::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        if (QueryPV.IsEditing())
            Desistir();
        else
            close();
        return;
    }
    // With the button missing or disabled F12 is not consumed and reaches the base form like any
    // other key.
    if (Key == Qt::Key_F12 && tbAutorizacao && tbAutorizacao->isEnabled()) {
        Key = 0;
        tbAutorizacaoClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Works only on what it is given, with no member of the form. If FecharTela refuses, the window
// stays open with caNone and the mark and the lines are left untouched, since the order is still
// in use. The mark is let go only once closing is certain.
bool FecharTelaPedido(QWidget* Tela, TQuery& Pedido, TQuery& Itens, TMarcaAlteracao& Marca, TCloseAction& Action)
{
    if (!FecharTela(Tela, &Pedido)) {
        Action = TCloseAction::caNone;
        return false;
    }
    Marca.Liberar();
    Itens.Close();
    return true;
}

void TFormPedidoBase::FormClose(TCloseAction& Action)
{
    // The base form's closing runs only when the order let go, so a refused close keeps the caNone
    // set above.
    if (FecharTelaPedido(this, QueryPV, QueryPVI, m_marca, Action))
        TFormBase::FormClose(Action);
}

} // namespace tavoren
