/*
 * Drives the screen that delivers goods of a future sale, from choosing the sale to saving,
 * cancelling and printing the delivery. AbrirSelecaoNota takes an invoice from the chooser and
 * either shows a stored delivery or builds a new one in memory through PreencherEntrega. While it
 * is edited, field and row events check quantities against what remains and give items their CFOP.
 * tbGravarClick collects header, items and lots into one structure and hands it to
 * GravarEntregaVendaFutura. The flag Preenchendo is shared by these steps: while it is set, the
 * quantity checks before posting are skipped.
 */
#include "UnVendFut.h"

#include "UnEntregaVendaFutura.h"
#include "UnLNFVF.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"
#include "reports/UnRelatorioJasper.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// The sale item columns a delivery item starts from.
const char* const kColunasItemVenda[] = {
    "nfinfempparcod", "nfinfparcod", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nfipuvecod",
    "nfipuvedes", "nfipuveun", "nfipuvemult", "nfipvltabunit", "nfipvlunit", "nfialiqpis", "nfivlpautapis",
    "nfivlpis", "nfibcpis", "nfibcqtpis", "nfialiqcofins", "nfivlpautacofins", "nfivlcofins", "nfibccofins",
    "nfibcqtcofins", "nficustoreal", "nficustocompra", "nfivltabunit", "nfivlunit", "nfivlfrete", "nfivldesc",
    "nfivldesprat", "nfivldespnrat", "nficsosncod", "nfivlpautaicms", "nfivlpautaicmsst", "nfivlpautaipi",
    "nfialiqcredsn", "nfialiqicms", "nfialiqiva", "nfialiqipi", "nfipercredbcicms", "nfipercredbcicmsst"};

// A delivery is an exit: its CFOP is the operation's own for the client's case when the operation uses its own (the
// message names the one missing), else the exit of goods sold for future delivery, 5117 inside the company's state
// and 6117 to another. The sale item's return CFOP, an entry code, never goes on a delivery.
constexpr int kCFOPEntregaEstadual = 5117;
constexpr int kCFOPEntregaInterestadual = 6117;

// Caso is the second column of the query in DefinirCFOPItem, so "Estadual" yields a message asking
// for the "C.F.O.P. Estadual". The last two texts go in through one arg call, which keeps a
// percent sign inside either from being taken as a placeholder.
QString MensagemCFOPEntrega(int Operacao, const QString& Caso)
{
    return QStringLiteral("A operação %1 usa C.F.O.P. próprios (\"Utilizar\" na aba \"Tributação\") e não tem o "
                          "\"C.F.O.P. %2\" que esta entrega pede: informe-o em %3.")
        .arg(Operacao)
        .arg(Caso, OndeInformar(QStringLiteral("formopnf"), QStringLiteral("aba \"Tributação\"")));
}
} // namespace

TFormVendFut::TFormVendFut(QWidget* parent)
    : TFormBaseNotaVenda(parent, "#,##0.##", false), QueryNFE("select * from nfe where nfenfcod = :0")
{
    QueryNFE.Name = QStringLiteral("QueryNFE");
    // The delivery's rows stay in memory until the save writes them (UnEntregaVendaFutura.h).
    QueryDev.OnNewRecord = [](TDataSet& d) {
        // Placeholders until the save: the row exists only in memory, and the real code, number
        // and series are known when GravarEntregaVendaFutura has run.
        d[u"nfcod"].SetAsInteger(0);
        d[u"nfnum"].SetAsInteger(0);
        d[u"nfempparcod"].SetAsInteger(0);
        d[u"nfserie"].SetAsString(QString());
    };
    QueryNFV.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    // Connected here so that picking or changing the operation at any time recalculates the CFOP
    // of items already filled.
    QueryDev[u"nfopnfcod"].OnChange = [this](TField&) { OperacaoMudou(); };

    Componentes.Construir(AreaCliente(), DeclaracaoFormVendFut(),
                          {{"dev", &DsDev}, {"nfv", &DSNFV}, {"nfi", &DSNFIDev}, {"lote", &DsNfiLotesDev}});
    setWindowTitle(QStringLiteral("Venda Futura"));
    PrepararGrades({QStringLiteral("nfiqtde")}, {QStringLiteral("nfiloteqtde")});
    bbOpnf->setToolTip(QStringLiteral("Listagem de Operações da Nota Fiscal"));
    Concluir();
}

TFormVendFut::~TFormVendFut() = default;

void TFormVendFut::FormShow()
{
    TFormBaseNotaVenda::FormShow();
    // Code 0 stands for no invoice chosen; QueryDevAfterScroll reopens the query with the code of
    // the invoice shown.
    QueryNFE.Open(0);
}

void TFormVendFut::FormClose(TCloseAction& Action)
{
    // When closing is refused the action becomes caNone and the method leaves before touching a
    // query, so the delivery being typed stays as it was.
    if (!FecharTela(this, &QueryDev)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFE.Close();
    TFormBase::FormClose(Action);
}

void TFormVendFut::DsDevStateChange()
{
    TFormBaseNotaVenda::DsDevStateChange();
    // The observation is filled by hand in QueryDevAfterScroll and compared on saving, so its
    // read-only state has to follow the header's editing state here.
    Mobs->setReadOnly(!QueryDev.IsEditing());
}

// Mode 'L' shows a delivery already stored; any other mode starts a new delivery from the chosen
// sale. Closing the chooser without mrOk, or with an empty list, leaves the screen unchanged.
void TFormVendFut::AbrirSelecaoNota(QChar Modo)
{
    // The chooser is created without a parent, so this method owns it and deletes it on both the
    // normal and the exception path. QPointer turns null if the form is destroyed meanwhile, and
    // deleting a null pointer does nothing.
    QPointer<TFormLNFVF> l = new TFormLNFVF;
    try {
        l->Modo = Modo;
        l->SomenteEmissaoPropria = true;
        l->FiltroNFe = JuncaoNFeVigentes();
        if (l->ShowModal() == mrOk && l && l->QueryNF.Active() && !l->QueryNF.IsEmpty()) {
            // Code and choice are copied out before any dataset of this screen is cancelled or
            // reopened, so the steps below no longer depend on the chooser.
            const int escolhida = l->QueryNF[u"nfcod"].AsInteger();
            const int escolha = l->TipoEntrega();
            if (QueryDev.IsEditing())
                QueryDev.Cancel();
            QueryNFV.Close();
            if (Modo == u'L') {
                EditPardes->clear();
                EditOPNFDes->clear();
                MostrarNota(escolhida, "nfvendfutnfcod");
            } else {
                // The sale must be open before PreencherEntrega runs: the remaining quantities and
                // the CFOP are both worked out from it.
                QueryNFV.Open(escolhida);
                QueryDev.Close();
                QueryDev.Open(QueryNFV[u"nfvendfutnfcod"].AsInteger());
                StatusOperacaoVenda = AbrirConsultaValor(QStringLiteral("Select opnfsta from opnf where opnfcod = :0"),
                                                         QueryNFV[u"nfopnfcod"].AsInteger())
                                          .toString()
                                          .left(2)
                                          .trimmed();
                PreencherEntrega(escolha);
            }
        }
    } catch (...) {
        delete l.data();
        throw;
    }
    delete l.data();
}

// Each pair reads sale column, then delivery column: a sale numbered 4501 puts 4501 in
// nfvendfutnum, while the delivery's own nfnum is left for the save. The three nfvendfut columns
// are the link by which the delivery is later tied to its sale. The table is static and built on
// the first call.
void TFormVendFut::PreencherEntrega(int Escolha)
{
    static const TCopiaVenda copia{{{"nftipofrete", "nftipofrete"}, {"nfnum", "nfvendfutnum"},
                                    {"nfserie", "nfvendfutserie"}, {"nfcod", "nfvendfutnfcod"},
                                    {"nfrcaparcod", "nfrcaparcod"}, {"nfrcaauxparcod", "nfrcaauxparcod"},
                                    {"nfsupparcod", "nfsupparcod"}, {"nfpvcod", "nfpvcod"}},
                                   "Nota de venda futura",
                                   {std::begin(kColunasItemVenda), std::end(kColunasItemVenda)}};
    MontarDaVenda(Escolha, copia);
}

// With 10 sold and 4 in deliveries not cancelled, 6 remain. The figure serves the screen only;
// another workstation may deliver meanwhile, so the save reads it again under its lock.
double TFormVendFut::RestanteItem(int Produto, int Embalagem) const
{
    return QuantidadeRestanteEntrega(TControleTransacao::ObterDatabase(), venda(), QueryNFV[u"nfempparcod"].AsInteger(),
                                     Produto, Embalagem);
}

double TFormVendFut::RestanteLote(int Produto, int Embalagem, int Lote) const
{
    return QuantidadeRestanteLoteEntrega(TControleTransacao::ObterDatabase(), venda(), Produto, Embalagem, Lote);
}

void TFormVendFut::QueryDevAfterScroll()
{
    Componentes.PreencherDescricoes(&DsDev);
    // With no invoice, the code becomes 0, the descriptions are cleared and the detail queries are
    // still reopened, so rows of the previous invoice do not linger.
    const bool vazia = !QueryDev.Active() || QueryDev.IsEmpty();
    const int codigo = vazia ? 0 : QueryDev[u"nfcod"].AsInteger();
    Mobs->clear();
    if (!vazia) {
        // Description and observation are looked up by number, series, client and company, not by
        // nfcod; the order of this list must match :0 to :3 in both queries.
        const QVariantList chave{QueryDev[u"nfnum"].Value(), QueryDev[u"nfserie"].Value(), QueryDev[u"nfparcod"].Value(),
                                 QueryDev[u"nfempparcod"].Value()};
        EditOPNFDes->setText(
            AbrirConsultaValor(QStringLiteral("select (select opnfdes from opnf where opnfcod = nfopnfcod ) as opnfdes "
                                              "from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and "
                                              "nfempparcod = :3"),
                               chave)
                .toString());
        Mobs->setPlainText(AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfnum=:0 and nfserie=:1 and "
                                                             "nfparcod=:2 and nfempparcod=:3"),
                                              chave)
                               .toString());
    }
    EditPardes->setText(vazia ? QString()
                              : AbrirConsultaValor(QStringLiteral("select pardes from par where parcod=:0"),
                                                   QueryDev[u"nfparcod"].AsInteger())
                                    .toString());
    // Kept as the point of comparison for tbGravarClick, so it must be taken after the box has its
    // final text.
    ObservacaoCarregada = Mobs->toPlainText();
    QueryNFIDev.Close();
    QueryNFIDev.Open(codigo);
    QueryNfiLoteDev.Close();
    QueryNfiLoteDev.Open(codigo);
    QueryNFE.Close();
    QueryNFE.Open(codigo);
    QueryNFIDevAfterScroll();
}

void TFormVendFut::QueryNFIDevnfiqtdeValidate(TField& Campo)
{
    (void)Campo;
    TDataSet& d = QueryNFIDev;
    if (!d.IsEditing())
        return;
    // Without a CFOP the entry is dropped by Abort. DefinirCFOPItem has already told the user why,
    // so nothing more is shown here.
    if (!DefinirCFOPItem(d)) {
        d[u"nficfopcod"].Clear();
        Abort();
    }
}

// Finds the CFOP by operation, client and state, writes it to the current item and returns true;
// otherwise it shows the message and returns false without changing the item. The dataset must
// already be in edit or insert state.
bool TFormVendFut::DefinirCFOPItem(TDataSet& d)
{
    // The company is the sale's, not the session's, since its state decides between the in-state
    // and interstate codes.
    const int empresa = QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfempparcod"].AsInteger() : 0;
    const int operacao = QueryDev.Active() ? QueryDev[u"nfopnfcod"].AsInteger() : 0;
    // The client's case: a non-contributor, or a contributor in the company's state or in another.
    const QVariantList v = AbrirConsultaValorPorNumero(
                               TControleTransacao::ObterDatabase(),
                               QStringLiteral(
                                   "select case when coalesce(o.opnfcfop, 'N') = 'S' then case when "
                                   "coalesce(pc.parcontricms, 'S') <> 'S' then o.opnfcfopcodincontricms when "
                                   "me.munufsigla = mc.munufsigla then o.opnfcfopcode else o.opnfcfopcodi end when "
                                   "me.munufsigla = mc.munufsigla then :3 else :4 end as cfop, case when "
                                   "coalesce(o.opnfcfop, 'N') <> 'S' then '' when coalesce(pc.parcontricms, 'S') <> 'S' "
                                   "then 'InterEstadual para cliente não contribuinte' when me.munufsigla = "
                                   "mc.munufsigla then 'Estadual' else 'InterEstadual' end as caso from nf n "
                                   "left join par pe on pe.parcod = :2 left join mun me on me.muncod = pe.parmuncod "
                                   "left join par pc on pc.parcod = n.nfparcod left join mun mc on mc.muncod = "
                                   "pc.parmuncod left join opnf o on o.opnfcod = :0 where n.nfcod = :1"),
                               QVariantList{operacao, venda(), empresa, kCFOPEntregaEstadual,
                                            kCFOPEntregaInterestadual})
                               .toList();
    // For an operation without its own codes, a company and client both in SP give 5117, and a
    // client in RJ gives 6117. With its own codes, the non-contributor case is tested first and
    // wins even inside the state. An unknown state never compares equal, so it counts as
    // interstate. A blank code on the operation, or no sale row, becomes 0 and is refused below.
    const int cfop = v.value(0).toInt();
    if (cfop <= 0) {
        MostrarMensagem(MensagemCFOPEntrega(operacao, v.value(1).toString()), tmInformacao);
        return false;
    }
    d[u"nficfopcod"].SetAsInteger(cfop);
    return true;
}

void TFormVendFut::OperacaoMudou()
{
    // The items filled before the operation was chosen take the CFOP of the one chosen.
    if (!QueryDev.IsEditing() || !QueryNFIDev.Active() || QueryNFIDev.IsEmpty())
        return;
    // The previous value is put back at the end instead of false, because this may run while the
    // screen is already being filled. Setting it keeps the posts below from triggering the
    // quantity checks.
    const bool preenchendo = Preenchendo;
    Preenchendo = true;
    bool dito = false;
    QueryNFIDev.VisitarRegistros([&](bool) {
        // Rows whose quantity is still null have not been filled, so they are left untouched.
        if (QueryNFIDev[u"nfiqtde"].IsNull())
            return;
        QueryNFIDev.Edit();
        // The operation's refusal is said once; the item is left without a CFOP, which the save refuses.
        if (dito || !DefinirCFOPItem(QueryNFIDev)) {
            // With three items and an operation lacking its code, the first item shows the message
            // and the other two are cleared without a new query or message.
            dito = true;
            QueryNFIDev[u"nficfopcod"].Clear();
        }
        QueryNFIDev.Post();
    });
    Preenchendo = preenchendo;
}

void TFormVendFut::QueryNFIDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    const auto recusar = [&](const QString& mensagem) { RecusarQuantidade(DBGridNFIDev, "nfiqtde", mensagem); };
    const double qtde = d[u"nfiqtde"].AsFloat();
    // The tiny margin absorbs binary rounding: 0.1 + 0.2 is stored slightly above 0.3 and must
    // still pass when 0.3 remains, while 0.31 is refused.
    if (qtde > d[u"qtde_restante"].AsFloat() + 1e-9)
        recusar(QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida."));
    // The quantity has to cover the pending part: with 5 pending, 4 is refused and 5 passes. The
    // reprocessing part below is held to the same rule on its own.
    if (qtde < d[u"nfiqtdedevolpend"].AsFloat())
        recusar(QStringLiteral("A Quantidade entregar pendente não pode ser maior que a quantidade vendida."));
    if (qtde < d[u"nfiqtdedevolreprocesso"].AsFloat())
        recusar(QStringLiteral("A Quantidade entregar para Reprocesso não pode ser maior que a quantidade vendida."));
}

void TFormVendFut::QueryNfiLoteDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    // Same margin as for items, but measured against what remains of this one lot. That the lots
    // add up to their item is checked in the save, not here.
    if (d[u"nfiloteqtde"].AsFloat() > d[u"qtde_restante"].AsFloat() + 1e-9)
        RecusarQuantidade(DBGridNfiLotes, "nfiloteqtde",
                          QStringLiteral("Não se pode devolver mais do que a quantidade restante."));
}

// True as soon as one item has a quantity above 0; a closed item query or only zero and null
// quantities give false.
bool TFormVendFut::VerificarQuantidadesEntrega()
{
    bool algum = false;
    if (QueryNFIDev.Active())
        QueryNFIDev.VisitarRegistros([&](bool) {
            if (QueryNFIDev[u"nfiqtde"].AsFloat() > 0)
                algum = true;
        });
    return algum;
}

void TFormVendFut::PageControl1Change(int Pagina)
{
    // The first page holds no restriction, and neither does a delivery that is only being viewed.
    // Returning on page 0 also ends the call that moving back to it may cause.
    if (Pagina == 0 || !QueryDev.IsEditing() || !DBEditOPNFCod->text().trimmed().isEmpty())
        return;
    PageControl1->setCurrentIndex(0);
    MostrarMensagem(QStringLiteral("Informe a Operação para prosseguir."), tmInformacao);
}

void TFormVendFut::tbGravarClick()
{
    // Only a new delivery can be written; one that is already stored is ignored by this button.
    if (QueryDev.State() != TDataSetState::dsInsert)
        return;
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        // Text still in the controls and rows still open in the grids must reach the datasets
        // first, otherwise the collection below would miss the user's last edit.
        QueryDev.UpdateRecord();
        QueryNFIDev.CheckBrowseMode();
        QueryNfiLoteDev.CheckBrowseMode();
        const int operacao = QueryDev[u"nfopnfcod"].AsInteger();
        CarregarOperacaoFiscalAtual(operacao);
        PageControl1->setCurrentIndex(0);
        if (operacao <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal de venda futura."),
                                  &QueryDev[u"nfopnfcod"], true);
        // Every item delivered carries the exit CFOP of the operation chosen.
        bool semCFOP = false;
        QueryNFIDev.VisitarRegistros([&](bool) {
            // Items without a quantity may lack a CFOP, since the save leaves them out.
            if (!semCFOP && QueryNFIDev[u"nfiqtde"].AsFloat() > 0 && QueryNFIDev[u"nficfopcod"].AsInteger() <= 0)
                semCFOP = true;
        });
        if (semCFOP) {
            // Running the assignment again either fills the codes or shows what the operation
            // lacks. The save stops in both cases, and the EAbort is swallowed below because the
            // user has been told; a second click saves if the codes were filled.
            OperacaoMudou();
            throw EAbort();
        }
        StatusOperacaoEntrega = StatusOperacaoNota(dbkuo(), operacao).left(2);
        const TAguarde aguarde(1);
        TEntregaVendaFutura e;
        e.Cabecalho = RegistroDevolucao(QueryDev);
        e.Usuario = Sessao().Usuario;
        // Only a text changed since loading is passed on; left empty, the save writes no
        // observation.
        if (Mobs->toPlainText() != ObservacaoCarregada)
            e.Observacao = Mobs->toPlainText();
        QueryNFIDev.VisitarRegistros([&](bool) { e.Itens << RegistroDevolucao(QueryNFIDev); });
        const bool filtrado = QueryNfiLoteDev.Filtered();
        // A filter would hide part of the lots from the visit, and items would then reach the save
        // without all their lots. It is lifted just for the collection and its former state put
        // back.
        QueryNfiLoteDev.SetFiltered(false);
        QueryNfiLoteDev.VisitarRegistros([&](bool) { e.Lotes << RegistroDevolucao(QueryNfiLoteDev); });
        QueryNfiLoteDev.SetFiltered(filtrado);
        // Nothing is written if this throws, so the typed delivery stays on screen with the
        // message and can be corrected and saved again.
        const int n = GravarEntregaVendaFutura(e);
        Preenchendo = false;
        // The stored delivery is loaded from the database by its new code, replacing the rows held
        // in memory and showing the number the save gave it.
        MostrarNota(n, "nfvendfutnfcod");
        AvisarGravacao(this, QStringLiteral("Entrega gravada."));
    } catch (const TExcecaoDataSet& e) {
        // Handled before the general case so that an error tied to a field, such as the missing
        // operation, can be shown together with its page.
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormVendFut::tbExcluirClick()
{
    const int n = nota();
    if (n <= 0)
        return;
    // The status is read from the database again, not from the screen, as the invoice may have
    // been cancelled elsewhere since it was loaded.
    if (AbrirConsultaValor(QStringLiteral("select nfsta from nf where nfcod = :0 "), n).toString().trimmed()
        == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Esta nota fical já está cancelada"), tmInformacao);
        return;
    }
    // A delivery gives the sale no return credit, so none is checked here; the cancellation screen keeps its own
    // checks.
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    // Nothing is cancelled in this method; after the confirmation it only opens the cancellation
    // screen.
    AbrirTela(QStringLiteral("TFormCancNF"));
}

void TFormVendFut::tbImprimirClick()
{
    const int n = nota();
    // A delivery not yet saved has code 0 and nothing in the database to print, so the report is
    // not started.
    if (n <= 0)
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_mapa_sep_nf"));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), n);
    r.Executar(0);
}

} // namespace tavoren
