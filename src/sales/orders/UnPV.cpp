/*
 * Runs the sales order screen on top of TFormPedidoBase: a header row (QueryPV), its lines
 * (QueryPVI) and its negotiated installments (QPvPlpg), with the client's open titles and past
 * invoices beside them. The constructor wires the data set and control events, and a scroll of the
 * header leads to MostrarPedido, which refills the screen from that row. Item entry writes lines
 * straight to the database, then seguirLinhas reads them back and brings the header's totals into
 * line. The header and the installments stay in the update cache until tbGravarClick validates the
 * order and applies everything in one transaction. An existing order has to pass
 * colocarEmAlteracao, which takes the editing mark, before it can be changed; a new one gets its
 * stored header before its first line.
 */
#include "UnPV.h"

#include "UnFormPVImgPro.h"
#include "UnPVBuscaPro.h"
#include "UnPoliticaPVI.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "products/policies/UnPrecoLivro.h"
#include "registers/clients/ClienteConsultas.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QLocale>
#include <QMap>
#include <QSet>
#include <cmath>
#include <memory>
#include <QAbstractButton>
#include "UnPedido.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/UnTiposPedido.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "sales/admin/UnServicoSeparacaoPedido.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/widgets/EventosSistema.h"
#include "sales/consultation/UnPVBusca.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"

#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>

namespace tavoren {

namespace {

// Zero comes out with its two decimals, not as an empty text. Callers that want a blank field, as
// when there is no client or no table value, pass an empty QString instead of calling this.
QString dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// The name is looked up at run time among the line edits below the given widget. A name that
// matches nothing, or belongs to a control of another class, is passed over in silence, so a
// renamed field simply stops being filled.
void definirTexto(QWidget* tela, const char* nome, const QString& texto)
{
    if (auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome)))
        e->setText(texto);
}

// The order's negotiated installments with their payment type's description and the delete column.
constexpr const char* kSQLParcelas = "select pvplpg.*, tcdes, cast('' as varchar(1)) as botaoDelete from pvplpg left "
                                     "join tc on tccod = pvplpgtccod where pvplpgpvcod = :0 order by pvplpgparc";

// An invoice's lines of the client's history with their table and sold values and the discount between them.
constexpr const char* kSQLItensNota =
    "select nfiprocod, prodes, nfiqtde, round(coalesce(nfivltab, nfivl / nullif(nfiqtde, 0)), 2) as vltabela, "
    "round(nfivl / nullif(nfiqtde, 0), 2) as vlvendido, round(nfivl / nullif(nfiqtde, 0) - coalesce(nfivltab, nfivl / "
    "nullif(nfiqtde, 0)), 2) as vldesconto, case when coalesce(nfivltab, 0) > 0 then round((nfivl / nullif(nfiqtde, 0) "
    "- nfivltab) / nfivltab * 100, 2) else 0 end as percdesconto from nfi left join pro on procod = nfiprocod where "
    "nfinfcod = :0 order by nfiprocod";

} // namespace

// ---- creation ------------------------------------------------------------------------------------------------------

TFormPV::TFormPV(QWidget* parent)
    : TFormPedidoBase(
          DeclaracaoFormPV(),
          // Beside the base's columns: the reference, the unit value and whether the line asks more than the free
          // stock in its packaging's multiples.
          SQLItensPedido(QStringLiteral(
              "proref, round(pvivlven / coalesce(nullif(uvedivunit,0),1), 2) as vlunit, case when pviqtde > "
              "coalesce(pviqtdeate,0) + coalesce((select trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-"
              "estqtdediverg)/coalesce(nullif(uvemult,0),1)) from est where estprocod = pviprocod and estempparcod = "
              "pvipvempparcod),0) then 'S' else 'N' end as ultrapassaEstoqueDisponivel")),
          // Only pending, blocked and approved are the user's to choose; approving, a client's titles with a
          // guarantor count for its automatic block.
          {.UltimaEscolhivel = 2, .Aprovado = 2, .SemLembrado = {}, .TitulosComAvalista = true}, parent),
      UsPVI(TUpdateSQL::Table(QStringLiteral("pvi"),
                              {QStringLiteral("pvipvempparcod"), QStringLiteral("pvipvcod"), QStringLiteral("pviuvecod"),
                               QStringLiteral("pviseq")},
                              /*onlyChangedFields*/ true)),
      UsPvPlpg(TUpdateSQL::Table(QStringLiteral("pvplpg"), {QStringLiteral("pvplpgpvcod"), QStringLiteral("pvplpgparc")},
                                 true)),
      QPvPlpg(kSQLParcelas, {}, &UsPvPlpg),
      DsPvPlpg(&QPvPlpg, false),
      QueryExt(SQLTitulosAbertosCliente(/*ComAvalista*/ true)),
      DsExt(&QueryExt, false),
      DsNF(&QueryNF, false),
      QueryNFI(kSQLItensNota),
      DsNFI(&QueryNFI, false)
{
    // Changes made to the lines' data set stay in memory until ApplyUpdates in tbGravarClick, and
    // CancelUpdates throws them away. Lines taken in the item area don't go this way: they are
    // written at once and then read back.
    QueryPVI.SetUpdateObject(&UsPVI);
    QueryPVI.SetCachedUpdates(true);
    // The delete matches the product as it was read, besides the key the other statements use. If
    // the row under that sequence has come to hold another product, the statement finds nothing to
    // delete.
    UsPVI.DeleteSQL = QStringLiteral("delete from pvi where pvipvempparcod = :OLD_pvipvempparcod and pvipvcod = "
                                     ":OLD_pvipvcod and pviuvecod = :OLD_pviuvecod and pviseq = :OLD_pviseq and "
                                     "pviprocod = :OLD_pviprocod");
    QPvPlpg.Name = QStringLiteral("QPvPlpg");
    QPvPlpg.SetCachedUpdates(true);
    // What the lines and installments read beside their own columns is never written.
    QueryPVI.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"prodes", "marcasdes", "proref", "uvedivunit", "vlunit", "percdesc", "ultrapassaEstoqueDisponivel",
                              "descpvdesctab", "descpvdescsolicitado", "descpvcod", "descpvparecer"})
            d[c].SetInUpdate(false);
        FormatarLinhasPedido(d, {"pvivlst", "pvivlipi", "vlunit", "percdesc"});
    };
    QPvPlpg.AfterOpen = [](TDataSet& d) {
        // The description does change in memory, both when a payment type is typed and when
        // installments are generated. Left in the update, it would send a column of tc to a
        // statement on pvplpg.
        d[u"tcdes"].SetInUpdate(false);
        d[u"botaoDelete"].SetInUpdate(false);
    };
    QueryExt.Name = QStringLiteral("QueryExt");
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QPvPlpg.DeclararDinheiro({"pvplpgv"});
    QueryExt.DeclararDinheiro({"docv", "juros", "valorcomjuros"});
    QueryNF.DeclararDinheiro({"nfvl"});
    QueryNFI.DeclararDinheiro({"vltabela", "vlvendido", "vldesconto"});

    // The controls have to exist before the rest of the constructor, which looks many of them up
    // by name to attach handlers: the generation fields, the installments grid, the discount and
    // freight edits. The short names pair the declaration's sources with the data sources.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPV(),
                          {{"pv", &DsPV}, {"pvi", &DsPVI}, {"pvplpg", &DsPvPlpg}, {"ext", &DsExt}, {"nf", &DsNF},
                           {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    definirObservacoes({});

    QueryPV.OnNewRecord = [this](TDataSet& d) { QueryPVNewRecord(d); };
    QueryPV.BeforePost = [this](TDataSet& d) { QueryPVBeforePost(d); };
    QueryPV.AfterScroll = [this](TDataSet& d) { QueryPVAfterScroll(d); };
    QueryPV.AfterCancel = [this](TDataSet& d) { QueryPVAfterCancel(d); };
    DsPV.OnStateChange = [this](TDataSource& s) { DsPVStateChange(s); };
    QueryNF.AfterScroll = [this](TDataSet& d) { QueryNFAfterScroll(d); };
    DBGridItens->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    // A line beyond the free stock in red; one whose discount request was denied in maroon.
    DBGridItens->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                           TColumn& coluna, bool selecionada) {
        // Reads the row being painted without moving the cursor. QueryPVI's own fields would give
        // the current row's value for each painted row, so they serve here just to find the
        // column's index.
        const auto valor = [&](const char16_t* campo) {
            return QueryPVI.RecordValue(linha, QueryPVI[campo].Index()).toString().trimmed();
        };
        QColor cor;
        // The denied request is tested first and wins. A line with request 12 denied that also
        // goes beyond the free stock is painted maroon, not red. With neither case the colour
        // stays an invalid QColor, the same value the installments grid passes for its plain
        // cells.
        if (valor(u"descpvcod").toInt() > 0 && valor(u"descpvparecer") == QLatin1String("N"))
            cor = QColor(0x80, 0x00, 0x00);
        else if (valor(u"ultrapassaEstoqueDisponivel") == QLatin1String("S"))
            cor = QColor(Qt::red);
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, cor);
    };
    // Installments typed by hand: a new one takes the order and the next number; the value at the start of an edit is
    // kept to tell a changed value.
    QPvPlpg.OnNewRecord = [this](TDataSet& d) {
        // The number relies on the new row being in the count: with two installments there, the
        // count is now 3 and the new one becomes number 3.
        d[u"pvplpgpvcod"].SetAsInteger(CodigoPedido());
        d[u"pvplpgparc"].SetAsInteger(QPvPlpg.RecordCount()); // the new row is counted already
        // Starting from zero makes any value typed in the new row differ from the remembered one,
        // so QPvPlpgAfterPost spreads the rest of the total after it.
        m_valorParcelaEditada = 0;
    };
    QPvPlpg.BeforeEdit = [this](TDataSet& d) { m_valorParcelaEditada = d[u"pvplpgv"].AsFloat(); };
    QPvPlpg.AfterPost = [this](TDataSet& d) { QPvPlpgAfterPost(d); };
    // A payment type typed in the grid shows its description.
    QPvPlpg.BeforePost = [](TDataSet& d) {
        d[u"tcdes"].SetAsString(Lookups::TipoCobranca.Descricao(d[u"pvplpgtccod"].AsInteger()));
    };
    if (auto* vencimento = findChild<QLineEdit*>(QStringLiteral("EditGerVenc")))
        TEventosControle::De(vencimento)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                // The key is consumed, so Enter here generates the installments and does nothing
                // else. The main and the keypad Enter arrive as two different Qt keys, hence the
                // double test.
                Key = 0;
                GerarParcelasClick();
            }
        };
    if (auto* parcelas = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridParcelas"))) {
        // The number is given by the code, the description follows the payment type and the delete
        // cell is a button. None of them is for typing, while the value, the due date and the
        // payment type stay open.
        for (const char* c : {"pvplpgparc", "tcdes", "botaoDelete"})
            if (TColumn* col = parcelas->ColumnByFieldName(QString::fromLatin1(c)))
                col->SetReadOnly(true);
        // The delete column: a red " X " in a button's face.
        parcelas->OnDrawColumnCell = [](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                        TColumn& coluna, bool selecionada) {
            // Other columns are drawn as usual, with an invalid colour for no highlight. The
            // button face below is painted one pixel inside the cell on each side, so the cell's
            // edge stays visible.
            if (coluna.FieldName != QLatin1String("botaoDelete")) {
                grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, QColor());
                return;
            }
            canvas.fillRect(rect.adjusted(1, 1, -1, -1), QColor(0xE0, 0xE0, 0xE0));
            canvas.setPen(Qt::red);
            canvas.drawText(rect, Qt::AlignCenter, QStringLiteral(" X "));
        };
        connect(parcelas, &QTableView::clicked, this, [this, parcelas](const QModelIndex& i) {
            // The column is found again at each click instead of being remembered by position.
            // ExcluirParcela works on the data set's current row and receives no index, so it
            // depends on the grid having made the clicked row current.
            if (const TColumn* col = parcelas->ColumnByFieldName(QStringLiteral("botaoDelete"));
                col && i.isValid() && i.column() == col->Index())
                ExcluirParcela();
        });
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormPV::PageControl1Change);
    // The generation fields of the negotiated installments are cleared whenever the focus leaves their group.
    AoSairDoGrupo(Componentes.Controle(QStringLiteral("GroupBoxGerarParcelas")), [this] {
        // GerarParcelasClick reads these same fields, so it has to run while the focus is still
        // inside the group. Once they are cleared the payment type is empty, and generating is
        // refused as not being an integer.
        for (const char* nome : {"EditGerTc", "EditGerTcDes", "EditGerVenc", "EditGerQtde", "EditGerIntervalo"})
            Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->clear();
    });
    // Enter in the discount value and the freight checks the header before going on.
    for (const char* nome : {"DBEditVlDesc", "DBEditFrete"})
        TEventosControle::De(Componentes.Controle(QString::fromLatin1(nome)))->OnKeyDown =
            [this](QWidget*, int& Key, Qt::KeyboardModifiers) { ValidarCabecalhoAoTeclarEnter(Key); };
    // The operations of the order's company its client may buy under, by the statuses the order may switch to.
    if (auto* lookup = DBEditOpnfCod()->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] { return ValoresOperacao(); };
    // Overdue titles in red, titles with a guarantor in purple; the focused row in white.
    DBGridExt->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                         TColumn& column, bool selecionada) {
        QColor cor;
        // The guarantor is tested before the delay, so an overdue title that has a guarantor shows
        // in purple, not in red.
        if (QueryExt.RecordValue(linha, QueryExt[u"docavalistaparcod"].Index()).toInt() > 0)
            cor = QColor(0x80, 0x00, 0x80);
        else if (QueryExt.RecordValue(linha, QueryExt[u"dias"].Index()).toInt() > 0)
            cor = Qt::red;
        grade.DefaultDrawColumnCell(canvas, rect, linha, column, selecionada, cor);
    };

    // 1. Rights and the product search mode are the base's. 2. The first page of both page controls.
    PageControl1->setCurrentIndex(0);
    // The page handler is connected by this point, but it acts on page titles and does something
    // just for the lines, the seller's balance, the statement and the history.
    PageControlObs->setCurrentIndex(0);
    // 3. Configuration and special rights.
    lerConfiguracao();
    RegistrarTelaGlobal(QStringLiteral("TFormPV"), this);
    // 5. An order of this user left in typing.
    procurarPedidoDigitacao();
}

// Read from a dynamic property of the widget at each call, so whoever opens the screen has to set
// it before a new order starts. Unset, it is an empty text and QueryPVNewRecord leaves pvcanal
// alone.
QString TFormPV::Canal() const
{
    return property("Tipo").toString();
}

// True just when the widget's dynamic property holds 1; an unset property reads as 0. In that mode
// AtualizarEstadoControles keeps the header controls open for the whole edit, otherwise for an
// insertion alone.
bool TFormPV::ModoAdministrativo() const
{
    return property("Flag").toInt() == 1;
}

void TFormPV::lerConfiguracao()
{
    // The settings this class asks for through confSim and confInteiro are named here. A check on
    // another column of the company's configuration needs that column added to the list as well.
    lerConfiguracaoEmpresa({"conf_altera_pp", "confusasolicitautorizdesc", "conftravaprodutosemestoque",
                            "conftravaprodutosemestoquecont", "confbloqgrupocliente", "conf_usa_pv_orc",
                            "conf_cli_pvvarejo", "conf_rca_pvvarejo", "conf_opnf_pvvarejo", "conf_tc_pvvarejo",
                            "conf_pp_pvvarejo", "confdiasatraso", "conf_usa_qtde_frac", "conf_usa_bloq_pv",
                            "conf_usavalminped_desk", "conf_usa_cortes"});
    // These rights are remembered from the moment the configuration is read. tbExcluirClick, in
    // contrast, asks for its rights again at the time of the deletion.
    m_alterarMontado = ModeloPrivAcaoUsuario::AlterarPedidoMontado();
    m_naoRecalcularPreco = ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano();
    m_descontoMaximo = ModeloPrivAcaoUsuario::PermiteDescontoPvMax();
}

// Looks for the user's latest order abandoned in typing and asks what to do with it. A yes leaves
// it to be taken up when the form is shown, by retomarPedidoDigitacao; a no excludes it at once.
// At most one order is offered, the one with the highest number.
void TFormPV::procurarPedidoDigitacao()
{
    // Only an order whose typing session is gone (a workstation killed, a login taken over): one still typed on a
    // live workstation, even of this same user, is neither offered nor excluded when declined.
    const QVariantList achado =
        AbrirConsultaValor(QStringLiteral("select pvcod, pvempparcod from pv join par on parcod = pvcliparcod where "
                                          "pvsit = 'DIGITANDO' and pvempparcod = :0 and pvcadusuparcod = :1 and pvsta "
                                          "not in ('EX','FT') and pvcanal <> 'BL' and pvcliparcod > 0 and not "
                                          "f_marca_ativa(pvusuparcodalterando, pvsessaoalterando) order by pvcod "
                                          "desc limit 1"),
                           QVariantList{Sessao().Empresa, ObterCodigoUsuario()})
            .toList();
    // When the query finds no row the list is empty, and reading beyond its end gives an invalid
    // value that converts to 0. No abandoned order therefore ends in the return below without a
    // separate test.
    const int pedido = achado.value(0).toInt(), empresa = achado.value(1).toInt();
    if (pedido <= 0)
        return;
    const QVariantList dados =
        AbrirConsultaValor(QStringLiteral("select pvvltotal, cli.pardes || ' (Cód: ' || pvcliparcod || ')', "
                                          "emp.pardes || ' (Cód: ' || pvempparcod || ')' from pv join par cli on "
                                          "cli.parcod = pvcliparcod left join par emp on emp.parcod = pvempparcod "
                                          "where pvcod = :0"),
                           pedido)
            .toList();
    if (!perguntarRetomarPedido(pedido, empresa, dados.value(2).toString(), dados.value(1).toString(),
                                dados.value(0).toDouble()))
        excluirPedidoDigitacao(pedido, empresa);
}

// Excludes an order without deleting its row: the status becomes EX. The order of the steps
// matters: the reservations are recalculated last, when the order no longer stands among the
// active ones, so that the stock it held can be released.
void TFormPV::excluirPedidoDigitacao(int pedido, int empresa)
{
    TServicoAutorizacaoDesconto().LimparSolicitacoesPedido(pedido);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), pedido);
    RecalcularReservas(dbkuo(), empresa);
}

// ---- showing ------------------------------------------------------------------------------------------------------

void TFormPV::FormShow()
{
    // The base's own showing comes first; the steps below adjust and fill what it has set up.
    TFormBase::FormShow();
    // 1. The final consumer's panel is not this screen's.
    PanelConsumidor->hide();
    // 2. The product-code mode the user left on the last order screen.
    MostrarModoBusca();
    // 3. The common set-up: an empty order, the caption with login and company.
    PrepararTela(this, &QueryPV);
    // Called by hand so that the buttons match the empty order from the start, without depending
    // on a state change having been signalled. Taking up an abandoned order, which follows,
    // changes the state and the buttons again.
    DsPVStateChange(DsPV);
    // 4. The order left in typing, taken up in alteration.
    retomarPedidoDigitacao();
    // 5.
    m_permiteUveRepetida = AbrirConsultaValor(QStringLiteral("select confpvpermiteuverepetida from conf where "
                                                             "confempparcod = :0"),
                                              Sessao().Empresa)
                               .toString()
                           == QLatin1String("S");
}

// Opening or moving the header's data set is thereby enough to refill the screen. Code that
// changes the current order need not refresh lines, totals and descriptions one by one.
void TFormPV::QueryPVAfterScroll(TDataSet&)
{
    MostrarPedido();
}

// Refills the screen from the header row, whether or not there is one. Without a row the codes are
// 0 and the descriptions, client data and totals come out empty or zero, so nothing of the
// previous order lingers. tbExcluirClick and tbMapearClick also call it directly, after they
// reopen the order.
void TFormPV::MostrarPedido()
{
    const int pedido = CodigoPedido();
    // The pair of order and company is what finds the lines. With no row both are 0, which stands
    // for no order here as in the methods called below.
    const int empresa = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    // 1. The operation.
    m_opnftipo = lerOperacaoPedido(QueryPV.Active() ? QueryPV[u"pvopnfcod"].AsInteger() : 0);
    // 2. The observations and their snapshot.
    mostrarObservacoes(/*SemAcentos*/ false, "#FFFFC0");
    // 3. The code panel.
    MostrarCodigoPedido();
    // 4-7. Descriptions, credit, price book, delivery address, the sales-force answer.
    mostrarDescricoes();
    // 8. Lines and installments.
    QueryPVI.Open(QVariantList{pedido, empresa});
    // Opened before the totals on purpose: mostrarTotais sums the installments from this data
    // set's cache when it is open, so the old order's rows would otherwise enter the new order's
    // difference.
    QPvPlpg.Open(pedido);
    // 9. Totals; 10. the representative.
    m_planoLinhas = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvplpgcod"].AsInteger() : 0;
    // m_planoLinhas, set just above, is the plan the lines are taken to be priced under.
    // DBEditPlpgCodExit compares the typed plan with it to decide whether there is something to
    // recalculate.
    mostrarTotais();
    lerContextoVendedor();
}

// Fills the texts beside the codes. A numbered order has them read in one joined query; without a
// number they come from the lookups of whatever codes the row already holds, such as a new order's
// defaults.
void TFormPV::mostrarDescricoes()
{
    const int pedido = CodigoPedido();
    const int cliente = QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    const int empresa = QueryPV.Active() ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    // The query goes by the stored header, not by the fields on screen. A code changed in the edit
    // and not yet written would still show its old description here, which is why the exit
    // handlers fill descriptions through the lookups.
    if (pedido > 0) {
        const QVariantList d =
            AbrirConsultaValor(
                QStringLiteral(
                    "select pemp.pardes, prca.pardes, pcli.pardes, tcdes, cast(opnfdes||' - '||opnfsta as "
                    "varchar(254)), cliendrua, cliendbai, cliendinstituicao, eloc.locdes, emun.mundes, emun.munufsigla, "
                    "cliendcep, cliendfone from pv left join opnf on opnfcod = pvopnfcod left join tc on tccod = "
                    "pvtccod left join par pcli on pcli.parcod = pvcliparcod left join par prca on prca.parcod = "
                    "pvrcaparcod left join par pemp on pemp.parcod = pvempparcod left join cliend on cliendcod = "
                    "pvcliendcod left join mun emun on emun.muncod = cliendmuncod left join loc eloc on eloc.loccod = "
                    "cliendloccod where pvcod = :0"),
                pedido)
                .toList();
        // The texts are taken by position, from 0 for the company to 12 for the address's
        // telephone. A column added in the middle of the select shifts all those after it. With no
        // row found each position is empty and the fields are cleared.
        definirTexto(this, "EditEmpDes", d.value(0).toString());
        definirTexto(this, "EditRcaDes", d.value(1).toString());
        definirTexto(this, "EditCliDes", d.value(2).toString());
        definirTexto(this, "EditTcDes", d.value(3).toString());
        definirTexto(this, "EditOpnfDes", d.value(4).toString());
        definirTexto(this, "EditEntRua", d.value(5).toString());
        definirTexto(this, "EditEntBai", d.value(6).toString());
        definirTexto(this, "EditEntInst", d.value(7).toString());
        definirTexto(this, "EditEntLoc", d.value(8).toString());
        definirTexto(this, "EditEntMun", d.value(9).toString());
        definirTexto(this, "EditEntUF", d.value(10).toString());
        definirTexto(this, "EditEntCEP", d.value(11).toString());
        definirTexto(this, "EditEntFone", d.value(12).toString());
    } else {
        // Blanked before the lookups fill them, so that a code missing from the row leaves an
        // empty description and not the previous order's.
        for (const char* nome : {"EditEmpDes", "EditRcaDes", "EditCliDes", "EditTcDes", "EditOpnfDes"})
            definirTexto(this, nome, QString());
        Componentes.PreencherDescricoes(&DsPV);
    }
    // 5. The client's data and credit, the plan, the summary bar.
    mostrarCliente(cliente);
    // The client's name has to be in EditCliDes before mostrarCliente is called just above,
    // because that method copies it to the summary bar. Both branches of this method have filled
    // it by then.
    mostrarPlano(QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvplpgcod"].AsInteger() : 0);
    // The invoice's description is looked up within the order's client, and the field is emptied
    // when the order refers to no invoice.
    definirTexto(this, "EditRefNfDes", QueryPV.Active() && QueryPV[u"pvrefnfcod"].AsInteger() > 0
                                           ? Lookups::NotaFiscalCliente.Descricao(QueryPV[u"pvrefnfcod"].AsInteger(),
                                                                                  {cliente})
                                           : QString());
    // The proposal, the price book and whether the delivery address shows.
    const QString proposta =
        QueryPV.Active() && QueryPV[u"pvpropcod"].AsInteger() > 0 ? QueryPV[u"pvpropcod"].AsString() : QString();
    definirTexto(this, "EditResProposta", proposta);
    definirTexto(this, "EditPropCod", proposta);
    QString livro;
    if (cliente > 0) {
        // Shown as number and name joined by a dash: book 3 appears as "3-" followed by its
        // description. Without a client, or with no book for it in this company, the text stays
        // empty and clears the field.
        const int lp = LivroDoCliente(cliente, empresa);
        if (lp > 0)
            livro = QString::number(lp) + QStringLiteral("-") + Lookups::LivroPreco.Descricao(lp);
    }
    definirTexto(this, "EditResLivro", livro);
    mostrarEnderecoEntrega();
    // 6. The sales-force program's answer to the order.
    const QString remoto = QueryPV.Active() ? QueryPV[u"pvfvcodrem"].AsString().trimmed() : QString();
    // The remote code is kept as text in the order, so the numeric key on the other side is cast
    // to text for the comparison. An order that never got a remote code skips the query and shows
    // an empty message.
    MemoMensagem->setPlainText(
        remoto.isEmpty() ? QString()
                         : AbrirConsultaValor(QStringLiteral("select ped_obsretorno from zarvel.ped where "
                                                             "cast(ped_codigo as varchar) = :0"),
                                              remoto)
                               .toString());
}

// Shows the client's document, limit and address data, or clears them all when the code is 0 or
// has no row. preencherDadosCliente and the clearing in DBEditCliCodExit both rely on that double
// use.
void TFormPV::mostrarCliente(int Cliente)
{
    const QVariantList c =
        Cliente > 0 ? AbrirConsultaValor(QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(clilim, 0), "
                                                        "coalesce(parfan, ''), coalesce(clibaient, ''), "
                                                        "coalesce(locdes, '') from cli join par on parcod = cliparcod "
                                                        "left join loc on loccod = cliloccod where cliparcod = :0"),
                                         Cliente)
                          .toList()
                    : QVariantList();
    // Tells a client without a limit from no client at all: the first shows a zero limit, the
    // second blank fields. Testing the value instead would make the two look the same.
    const bool tem = !c.isEmpty();
    const QString documento = c.value(0).toString().trimmed();
    definirTexto(this, "EditCliCNPJ", documento.isEmpty() ? QString() : FormatarCPFCNPJ(documento));
    definirTexto(this, "EditLimite", tem ? dinheiro(c.value(1).toDouble()) : QString());
    definirTexto(this, "EditCliFan", c.value(2).toString());
    definirTexto(this, "EditBairro", c.value(3).toString());
    definirTexto(this, "EditLocalidade", c.value(4).toString());
    // The available limit depends on the order's company as well as the client, so it is
    // calculated apart from the registered limit above and has to be shown again when either
    // changes.
    definirTexto(this, "EditLimiteDisp",
                 tem ? dinheiro(LimiteDisponivelCliente(QueryPV[u"pvempparcod"].AsInteger(), Cliente)) : QString());
    definirTexto(this, "EditResCliCod", tem ? QString::number(Cliente) : QString());
    // Copied from the description edit, not read from the database. A caller has to refresh
    // EditCliDes before calling this, or the summary bar would keep the former client's name.
    definirTexto(this, "EditResCliDes", tem ? findChild<QLineEdit*>(QStringLiteral("EditCliDes"))->text() : QString());
    definirTexto(this, "EditResFan", c.value(2).toString());
}

// When no plan is found both fields are emptied, so clearing the plan's code and calling this with
// 0 is the way to blank them.
void TFormPV::mostrarPlano(int Plano)
{
    const std::optional<TPlanoPrazoMedio> p = ObterPlanoPrazoMedio(Plano);
    definirTexto(this, "EditPlpgDes", p ? p->Descricao : QString());
    definirTexto(this, "EditPzMedio", p ? QString::number(p->PrazoMedio) : QString());
}

// Shows the delivery address group when the order already has an address or when its client has at
// least one of type 'E'. The first condition stands by itself: an order keeps showing its address
// whatever the client's registered addresses are.
void TFormPV::mostrarEnderecoEntrega()
{
    const int cliente = QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    const bool mostrar = (QueryPV.Active() && QueryPV[u"pvcliendcod"].AsInteger() > 0)
                         || ExisteRegistro(QStringLiteral("select 1 from cliend where cliendcliparcod = :0 and "
                                                          "cliendtipo = 'E'"),
                                           cliente);
    GroupBoxEntrega->setVisible(mostrar);
}

void TFormPV::DBEditCliEndCodExit()
{
    // An address belongs to a client, so a code typed before the client is chosen is cleared with
    // a warning. The query that follows then runs with 0 and blanks the address fields.
    if (QueryPV.IsEditing() && QueryPV[u"pvcliendcod"].AsInteger() > 0 && QueryPV[u"pvcliparcod"].AsInteger() <= 0) {
        QueryPV[u"pvcliendcod"].Clear();
        MostrarMensagem(QStringLiteral("Selecione o Cliente"), tmAdvertencia);
    }
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("select cliendrua, cliendbai, cliendinstituicao, locdes, mundes, munufsigla, "
                                          "cliendcep, cliendfone from cliend left join loc on loccod = cliendloccod "
                                          "left join mun on muncod = cliendmuncod where cliendcod = :0"),
                           QueryPV.Active() ? QueryPV[u"pvcliendcod"].AsInteger() : 0)
            .toList();
    const char* const nomes[] = {"EditEntRua", "EditEntBai", "EditEntInst", "EditEntLoc",
                                 "EditEntMun", "EditEntUF",  "EditEntCEP",  "EditEntFone"};
    // The names stand in the same order as the columns of the select. A missing row gives empty
    // values for all eight, which clears what the previous address left.
    for (int i = 0; i < 8; ++i)
        definirTexto(this, nomes[i], d.value(i).toString());
}

// Mixes two sources on purpose: the line sums come from the database, where each line taken is
// stored at once, while discount, freight and insurance come from the header row, which may hold
// values not saved yet.
void TFormPV::mostrarTotais()
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    // Each line is rounded to cents before it is summed, so the totals equal what the user gets by
    // adding the lines shown. An order without lines yields null sums, which read as zero.
    const QVariantList s =
        AbrirConsultaValor(QStringLiteral("select sum(round(pvivltab * pviqtde,2)), sum(round(pvivlst,2)), "
                                          "sum(round(pvivlipi,2)), count(pvipvcod) from pvi where pvipvempparcod = :0 "
                                          "and pvipvcod = :1"),
                           QVariantList{empresa, pedido})
            .toList();
    const double tabela = s.value(0).toDouble(), st = s.value(1).toDouble(), ipi = s.value(2).toDouble();
    const double desconto = QueryPV.Active() ? QueryPV[u"pvvldesc"].AsFloat() : 0;
    const double total = QueryPV.Active() ? QueryPV[u"pvvltotal"].AsFloat() + QueryPV[u"pvvlseguro"].AsFloat() + st + ipi
                                          : 0;
    definirTexto(this, "EditVlTabela", dinheiro(tabela));
    definirTexto(this, "EditST", dinheiro(st));
    definirTexto(this, "EditIPI", dinheiro(ipi));
    definirTexto(this, "EditItens", FormatFloat(QStringLiteral("#0"), s.value(3).toDouble()));
    // The subtotal is the table value less the header's discount: 200.00 with 20.00 off gives
    // 180.00 here and 10.00 as the percentage below.
    definirTexto(this, "EditSubTotal", dinheiro(tabela - desconto));
    definirTexto(this, "EditTotal", dinheiro(total));
    // With no table value there is nothing to divide by, and the percentage is left blank instead
    // of showing a division by zero.
    definirTexto(this, "EditTotalPercDesc", tabela > 0 ? dinheiro(desconto / tabela * 100) : QString());
    // The installments as typed (the cache), in cents.
    qint64 lancadas = 0;
    // Summed as whole cents, so that no binary fraction builds up: 33.33, 33.33 and 33.34 become
    // 3333 + 3333 + 3334 = 10000. Walking the cache also counts rows typed but not yet applied,
    // which the query in the other branch can't see.
    if (QPvPlpg.Active())
        QPvPlpg.VisitarRegistros([&](bool) { lancadas += std::llround(QPvPlpg[u"pvplpgv"].AsFloat() * 100); });
    else
        lancadas = std::llround(
            AbrirConsultaValor(QStringLiteral("select sum(pvplpgv) from pvplpg where pvplpgpvcod =:0"), pedido).toDouble()
            * 100);
    definirTexto(this, "EditParcLancadas", dinheiro(lancadas / 100.0));
    // The total minus what is spread over installments: positive while something is still to be
    // typed, negative when too much was typed.
    definirTexto(this, "EditParcDiferenca", dinheiro((std::llround(total * 100) - lancadas) / 100.0));
}

// Reads the representative's flexible balance again and shows it. validarSaldoFlexivelItem later
// judges by the remembered m_saldoFlexivel, so a change of representative or of the discount has
// to pass through here before an item is checked.
void TFormPV::lerContextoVendedor()
{
    const int rca = QueryPV.Active() ? QueryPV[u"pvrcaparcod"].AsInteger() : 0;
    m_saldoFlexivel = rca > 0 ? AbrirConsultaValor(QStringLiteral("select dc_saldo from f_calc_debcred(null,:0,null,"
                                                                  "null,null) where dc_rca_cod = :1"),
                                                   QVariantList{rca, rca})
                                    .toDouble()
                              : 0;
    // The header's discount is what the order draws from the balance: with 500.00 of balance and
    // 80.00 of discount, 420.00 is shown as left. The remembered balance stays 500.00, since the
    // checks add the order's discount by themselves.
    const double flex = QueryPV.Active() ? QueryPV[u"pvvldesc"].AsFloat() : 0;
    definirTexto(this, "EditSaldo", dinheiro(m_saldoFlexivel));
    definirTexto(this, "EditDisponivel", dinheiro(m_saldoFlexivel - flex));
    definirTexto(this, "EditAcumulado", dinheiro(m_saldoFlexivel));
    definirTexto(this, "EditPrevisto", dinheiro(m_saldoFlexivel - flex));
}

// ---- new order ----------------------------------------------------------------------------------------------------

void TFormPV::gravarNovoPedido()
{
    StatusBar1->DefinirTextoPainel(2, QString());
    // A new order has no lines to sum, so the zeros are put in directly and the percentage is left
    // blank.
    definirTexto(this, "EditVlTabela", QStringLiteral("0,00"));
    definirTexto(this, "EditSubTotal", QStringLiteral("0,00"));
    definirTexto(this, "EditTotalPercDesc", QString());
    lerContextoVendedor();
    // The header is stored before a line can be entered. Lines are inserted straight into the
    // database under the order's number and company, and IncluirItem refuses to work while the
    // order has no number.
    GravarCabecalho();
}

// Reopens the header once the new order is stored. By then the row is in edit and no longer in
// insertion, a state in which AtualizarEstadoControles closes the header controls outside the
// administrative mode.
void TFormPV::aposNovoPedido()
{
    habilitarCabecalho(true);
    tbImportProp->setEnabled(true);
    DBEditRcaCod->setFocus();
}

void TFormPV::QueryPVNewRecord(TDataSet& d)
{
    DBEditRcaCod->setFocus();
    // A company that works with the orders as quotations starts them as AP, the status the screen
    // elsewhere calls pending; otherwise they start as AA.
    d[u"pvsta"].SetAsString(confSim("conf_usa_pv_orc") ? QStringLiteral("AP") : QStringLiteral("AA"));
    // The same situation colocarEmAlteracao writes when an order is taken up for changes.
    // tbGravarClick replaces it on saving, and an order that keeps it is what
    // procurarPedidoDigitacao looks for.
    d[u"pvsit"].SetAsString(ConverterTipoPedidoTexto(0));
    if (!Canal().isEmpty())
        d[u"pvcanal"].SetAsString(Canal());
    // The company's defaults, each as if typed: its description follows.
    if (const int rca = confInteiro("conf_rca_pvvarejo"); rca > 0)
        d[u"pvrcaparcod"].SetAsInteger(rca);
    if (const int op = confInteiro("conf_opnf_pvvarejo"); op > 0)
        d[u"pvopnfcod"].SetAsInteger(op);
    // The order belongs to the company of the session. Later steps take the company from this
    // field and not from the session, so an order of another company keeps its own when it is
    // opened.
    d[u"pvempparcod"].SetAsInteger(Sessao().Empresa);
    if (const int cli = confInteiro("conf_cli_pvvarejo"); cli > 0) {
        d[u"pvcliparcod"].SetAsInteger(cli);
        // The default payment type and plan count just together with a default client. Without one
        // they are ignored, and the client chosen by the user brings its own.
        if (const int tc = confInteiro("conf_tc_pvvarejo"); tc > 0)
            d[u"pvtccod"].SetAsInteger(tc);
        if (const int pp = confInteiro("conf_pp_pvvarejo"); pp > 0)
            d[u"pvplpgcod"].SetAsInteger(pp);
    }
    // Values set by code fire no exit handler, so the descriptions are filled here, after all the
    // default codes are in place.
    Componentes.PreencherDescricoes(&DsPV);
    zerarNovoPedido(d);
    definirTexto(this, "EditST", QStringLiteral("0,00"));
    definirTexto(this, "EditIPI", QStringLiteral("0,00"));
    definirTexto(this, "EditItens", QStringLiteral("0"));
}

// Runs at each Post of the header, the automatic ones included. The required fields are checked
// first, so a refused header throws before an order number is taken for it.
void TFormPV::QueryPVBeforePost(TDataSet& d)
{
    ValidarCamposObrigatorios(d);
    numerarNovoPedido(d);
    // Marks who first changed an existing order, and when. New orders are left out by m_pedidoNovo
    // even though they too are in edit after their first write, and a user already recorded is
    // kept. The time is the server's, so workstation clocks play no part.
    if (d.State() == TDataSetState::dsEdit && !m_pedidoNovo && d[u"pvaltusuparcod"].AsInteger() <= 0) {
        // The first alteration of an existing order is the one kept.
        d[u"pvaltusuparcod"].SetValue(ObterCodigoUsuario());
        d[u"pvalthorario"].SetAsDateTime(ObterDataHoraServidor());
    }
}

// Stores the header and lines while the user goes on typing. It is used when a new order begins,
// when the lines page is entered and after a change of plan has repriced the lines.
void TFormPV::GravarCabecalho()
{
    TControleTransacao::GravarEmEdicao(this, {&QueryPV, &QueryPVI});
}

// ---- alteration, save and giving up --------------------------------------------------------------------------------

bool TFormPV::colocarEmAlteracao()
{
    const int pedido = CodigoPedido();
    if (pedido <= 0)
        return false;
    try {
        // The status is read from the database, since another workstation may have moved the order
        // after it was shown here.
        const QString status = StatusPedido(pedido, Empresa());
        QString recusa;
        // Separated orders (MP, SP) and loaded ones (MT) each need a right of their own, and an
        // invoiced one (FT) is refused whatever the user's rights. The reason is gathered first,
        // so one warning and one exit serve all cases.
        if ((status == QLatin1String("MP") || status == QLatin1String("SP")) && !m_alterarMapeado)
            recusa = QStringLiteral("Pedido já foi Separado. Solicite ao supervisor a alteração do pedido.");
        else if (status == QLatin1String("MT") && !m_alterarMontado)
            recusa = QStringLiteral("Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido.");
        else if (status == QLatin1String("FT"))
            recusa = QStringLiteral("Pedido já foi Faturado.");
        if (!recusa.isEmpty()) {
            MostrarMensagem(recusa, tmAdvertencia);
            return false;
        }
        // Read and set in one statement: of two workstations asking at once, one takes the mark.
        const int dono = m_marca.Marcar(pedido);
        // The result has three cases: above zero it is the code of the user who holds the order,
        // below zero the order can't be taken any more, and zero means the mark is now held by
        // this screen. Just the last goes on.
        if (dono > 0) {
            MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                                + Lookups::Parceiro.Descricao(dono) + QStringLiteral("!"),
                            tmAdvertencia);
            return false;
        }
        if (dono < 0)
            return false; // excluded meanwhile
        // Written to the row itself, so that others see the order being typed, and read back: the screen's row then
        // holds it as read, so a save that puts the order back to the situation it had writes that as a change.
        GravarSituacaoPedido(dbkuo(), pedido, Empresa(), ConverterTipoPedidoTexto(0));
        QueryPV.Refresh();
        // Remembers the lines as they stand before any change. When the order is saved,
        // tbGravarClick hands this list over so that the lines removed since then can be
        // registered.
        capturarItensPedido();
        // The edit starts after the refresh, so the row being changed is the one just read, with
        // the situation this method has written.
        QueryPV.Edit();
        // What was just written is what the database holds.
        m_statusLembrado = status;
        // The row is in edit, not in insertion, and the state change has just closed the header
        // controls outside the administrative mode. They are opened here, after it.
        habilitarCabecalho(true);
        return true;
    } catch (const std::exception& e) {
        // An error after the edit began must not leave the screen open for changes, so the row
        // goes back to browsing before the message is shown.
        if (QueryPV.IsEditing())
            QueryPV.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

// Saves the order in four stages: check and ask, post the rows to the caches, apply everything in
// one transaction, and then clear the caches and reopen the order. A refusal in the checks reaches
// the handlers at the end as an exception, with nothing applied.
void TFormPV::tbGravarClick()
{
    if (!QueryPV.IsEditing())
        return;
    // Taken before anything is posted or reopened, because the steps after the transaction still
    // need the order's company.
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    try {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este pedido?"), tmConfirmacao) != mrYes)
            return;
        // A toolbar click may leave the focus in the field being typed, whose exit check has then
        // not run. The code in it is therefore tested here before the order is judged.
        Componentes.ValidarCodigoExistente(focusWidget());
        const QString status = QueryPV[u"pvsta"].AsString().trimmed();
        validarGravacao();
        perguntarAntesDeGravar();
        // Invoiced is not a status to be chosen by hand. A new order can't start with it, and an
        // existing one may carry it just when it had it when its status was remembered.
        if (status == QLatin1String("FT") && (m_pedidoNovo || m_statusLembrado.trimmed() != QLatin1String("FT")))
            throw EGravacaoPedido(m_pedidoNovo ? "O pedido não pode ter seu Status inicial como \"Faturado\"."
                                               : "Este pedido não pode ter seu Status mudado para \"Faturado\".");
        // Takes the order out of typing: a pending order (AP) gets situation 2, any other status
        // situation 1.
        QueryPV[u"pvsit"].SetAsString(ConverterTipoPedidoTexto(status == QLatin1String("AP") ? 2 : 1));
        // The three data sets are posted before the transaction because ApplyUpdates works from
        // the cache, and a row still open in edit has not reached it. The header's Post also runs
        // the required-field check and the numbering.
        QueryPV.Post();
        if (QueryPVI.IsEditing())
            QueryPVI.Post();
        if (QPvPlpg.IsEditing())
            QPvPlpg.Post();
        const int pedido = CodigoPedido();
        TGravacaoPedido gravacao(pedido, empresa, {status, m_statusLembrado, m_pedidoNovo, m_alterarMapeado});
        bool cortado = false;
        QString mensagemBloqueio;
        TControleTransacao::Executar(this, [&] {
            // The order's and client's rows locked, and the stored lines' reservation kept, before anything is
            // written: a second workstation's save of this order or client waits for this one.
            gravacao.Bloquear();
            // The header goes first, then the lines and installments that refer to it. The cached
            // rows stay pending after being applied, until CommitUpdates below, so a rollback does
            // not lose what was typed.
            QueryPV.ApplyUpdates();
            QueryPVI.ApplyUpdates();
            QPvPlpg.ApplyUpdates();
            // The steps from here on work on the rows just applied. The result tells whether lines
            // were cut, which is kept for a message after the transaction.
            cortado = gravacao.AtenderItens();
            gravacao.VerificarCredito();
            mensagemBloqueio = gravacao.AtualizarBloqueioESupervisor();
            gravarObservacoes(/*SemAcentos*/ false);
            // The editing mark is released inside the transaction and confirmed outside it. If the
            // save is rolled back, the release goes with it and the screen goes on holding the
            // order.
            m_marca.LiberarNaGravacao();
            MarcarBloqueioAutomaticoCliente(dbkuo(), QueryPV[u"pvcliparcod"].AsInteger());
            RatearFretePedido(dbkuo(), pedido);
            gravacao.AtualizarReserva();
            // Compares with the list captured when the alteration began, which is why that list is
            // freed just after the transaction has succeeded.
            gravacao.RegistrarItensExcluidos(m_itensCapturados);
        });
        LiberarListaItensPedido(m_itensCapturados);
        m_marca.Confirmar();
        // The caches are cleared once the database holds the changes for good. Done earlier, a
        // failure in the transaction would leave nothing pending for RetomarEdicao to bring back.
        QueryPV.CommitUpdates();
        QueryPVI.CommitUpdates();
        QPvPlpg.CommitUpdates();
        // The load for a counter sale has its own transaction and turns its errors into a message,
        // so a failure there leaves the saved order as it is.
        criarCarregamentoBalcao(status);
        RecalcularReservas(dbkuo(), empresa);
        // Lowered before the order is reopened, because the controls are set by it: the proposal
        // button, for one, is open just for a new order.
        m_pedidoNovo = false;
        m_statusLembrado = QueryPV[u"pvsta"].AsString();
        // Reads the row again, since the save may have changed it in the database, and leaves the
        // screen in browsing with fresh lines and totals.
        QueryPV.Open(QVariantList{pedido, empresa});
        // Told on the status line beside the order's weight, which the reopening wrote there.
        AvisarGravacao(this, QStringLiteral("Pedido %1 gravado. ").arg(pedido) + StatusBar1->TextoPainel(0));
        // The messages wait until the order is stored and shown. Inside the transaction a dialog
        // would hold the locked rows for as long as the user took to answer.
        if (cortado)
            MostrarMensagem(QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique "
                                           "a guia Itens para mais informações."),
                            tmInformacao);
        if (!mensagemBloqueio.isEmpty())
            MostrarMensagem(mensagemBloqueio, tmInformacao);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing was written: the order stays in edit as typed, to be saved again.
        if (!QueryPV.IsEditing() && QueryPV.UpdatesPending())
            QueryPV.RetomarEdicao();
        TratarExcecaoAplicacao(this, e);
    }
}

// Checks the whole order before it is written and throws at the first thing wrong, so the sequence
// of the checks decides which message the user sees. Besides posting an open installment and
// clearing a forbidden index, it leaves the order as typed.
void TFormPV::validarGravacao()
{
    const auto centavos = [](double v) { return qint64(std::llround(v * 100)); };
    const int plano = QueryPV[u"pvplpgcod"].AsInteger();
    // The negotiated installments: required and summing to the order total exactly when the plan is negotiated,
    // forbidden otherwise. Compared in cents.
    if (QPvPlpg.IsEditing())
        QPvPlpg.Post();
    // The sum and the presence of rows are kept apart because rows with no value also count. Under
    // a plan that isn't negotiated, one installment of 0.00 passes the test on the sum and is then
    // stopped by the check of each row's value.
    qint64 lancado = 0;
    bool temParcelas = false;
    if (QPvPlpg.Active())
        QPvPlpg.VisitarRegistros([&](bool) {
            temParcelas = true;
            lancado += centavos(QPvPlpg[u"pvplpgv"].AsFloat());
        });
    const qint64 totalPedido = centavos(QueryPV[u"pvvltotal"].AsFloat());
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // A plan that is not found gives an empty text and is treated as not negotiated.
    const bool negociado =
        AbrirConsultaValor(QStringLiteral("select plpgnegociado from plpg where plpgcod=:0"), plano).toString() == QLatin1String("S");
    if (!negociado && lancado > 0)
        throw EGravacaoPedido("Este pedido não tem um plano negociado mas há valores lançados na aba de plano negociado.");
    if (negociado && !temParcelas)
        throw EGravacaoPedido("Este pedido possui um plano negociado mas nao há valores lançados nas parcelas do plano.");
    // The match has to be exact to the cent: three installments of 33.33 make 9999 cents against
    // an order of 10000 and are refused.
    if (negociado && lancado != totalPedido)
        throw EGravacaoPedido((QStringLiteral("Este pedido tem um plano negociado mas o valor lançado difere do valor do "
                                              "pedido.\r\nValor Lançado: ")
                               + br.toString(lancado / 100.0, 'f', 2) + QStringLiteral("\r\nValor Pedido : ")
                               + br.toString(totalPedido / 100.0, 'f', 2))
                                  .toStdString());
    if (temParcelas) {
        // One server date serves all the rows, so a save around midnight can't judge two
        // installments by different days.
        const QDate hoje = ObterDataHoraServidor().date();
        QPvPlpg.VisitarRegistros([&](bool) {
            const QDate vencimento = QPvPlpg[u"pvplpgdtvenc"].AsDateTime().date();
            const QString documento = DocumentoTipoCobranca(QPvPlpg[u"pvplpgtccod"].AsInteger());
            if (QPvPlpg[u"pvplpgtccod"].AsInteger() <= 0)
                throw EGravacaoPedido("Informe a Cobrança.");
            // A missing date may show as a null field, as an invalid date or as a very early year.
            // The three count as not informed, so such a row isn't reported as overdue by the next
            // test.
            if (QPvPlpg[u"pvplpgdtvenc"].IsNull() || !vencimento.isValid() || vencimento.year() <= 1500)
                throw EGravacaoPedido("Informe a Data de Vencimento.");
            if (vencimento < hoje)
                throw EGravacaoPedido("O vencimento não pode ser anterior à data de hoje.");
            // Past dates were refused above, so what remains is today or later. Cash has to fall
            // due today and a boleto after today: a boleto dated today is refused, dated tomorrow
            // it passes.
            if (documento == QLatin1String("DH") && vencimento != hoje)
                throw EGravacaoPedido("Pagamentos em Dinheiro(DH) têm que ser à vista.");
            if (documento == QLatin1String("BO") && vencimento == hoje)
                throw EGravacaoPedido("Pagamentos em Boleto(BO) têm que ser à prazo.");
            if (centavos(QPvPlpg[u"pvplpgv"].AsFloat()) <= 0)
                throw EGravacaoPedido("Informe o Valor da Parcela.");
        });
    }
    // The plan's average term has to lie within the payment type's range, both ends included: with
    // a range of 0 to 45 days, an average of 45 is accepted and 46 refused.
    if (!ExisteRegistro(QStringLiteral("select tccod from plpg join tc on tccod = :0 and plpgpzmedio between "
                                       "tcpzmediomin and tcpzmediomax where plpgcod = :1"),
                        QVariantList{QueryPV[u"pvtccod"].AsInteger(), plano}))
        throw EGravacaoPedido("Cobrança inválida para esse plano de pagamento");
    // The pairs are tested in the order written, and just the first code missing is reported.
    for (const auto& [coluna, mensagem] :
         {std::pair{u"pvrcaparcod", "Informe o Vendedor (RCA)."}, {u"pvcliparcod", "Informe o Cliente."},
          {u"pvtccod", "Informe o Tipo de Cobrança."}, {u"pvplpgcod", "Informe o Plano de Pagamento."},
          {u"pvopnfcod", "Informe a Operação da Nota Fiscal."}})
        if (QueryPV[coluna].AsInteger() <= 0)
            throw EGravacaoPedido(mensagem);
    // The final consumer's document is optional. It is checked when something was typed, and the
    // focus goes to its field before the refusal, so the user lands where the correction is due.
    const QString consumidor = QueryPV[u"pvecfcpf"].AsString().trimmed();
    if (!consumidor.isEmpty() && !ValidarCPFCNPJ(consumidor, QLatin1Char('A'))) {
        if (auto* campo = findChild<QWidget*>(QStringLiteral("DBEditEcfCpf")))
            campo->setFocus();
        throw EGravacaoPedido("CNPJ/CPF - Consumidor Final Inválido.");
    }
    // Lines, and a value, as the lines stand in the database (each line taken is written at once).
    const QVariantList linhas =
        AbrirConsultaValor(QStringLiteral("select count(*), coalesce(sum(pviqtde*coalesce(pvivv,0)),0) > 0 from pvi where "
                                          "pvipvempparcod = :0 and pvipvcod = :1"),
                           QVariantList{QueryPV[u"pvempparcod"].AsInteger(), CodigoPedido()})
            .toList();
    // No lines and lines without value get separate messages. The comparison with zero is made in
    // the query, where the sum is exact, and comes back as a true or false.
    if (linhas.value(0).toInt() == 0)
        throw EGravacaoPedido("Um Pedido deve ter ao menos um Item lançado.");
    if (!linhas.value(1).toBool())
        throw EGravacaoPedido("O valor do pedido deve ser maior que zero.");
    validarSaldoFlexivelGravacao(QueryPV[u"pvsta"].AsString().trimmed());
    validarCabecalho();
    // An index only for management-only operations; any other has it cleared.
    if (QueryPV[u"pvindice"].AsFloat() > 0 && m_opnfsta.trimmed() != QLatin1String("G")) {
        // Cleared before the refusal is thrown, so the message tells the user what happened and a
        // second attempt to save goes on without the index.
        QueryPV[u"pvindice"].SetAsFloat(0);
        throw EGravacaoPedido("Não é permitido aplicar índice para o tipo de operação informado.");
    }
}

// Puts the questions that come after the checks. It may throw, when an order below the client's
// minimum goes without authorization, or change the status to AB, when the user asks for a blocked
// order.
void TFormPV::perguntarAntesDeGravar()
{
    const int pedido = CodigoPedido();
    const QString status = QueryPV[u"pvsta"].AsString().trimmed();
    // The minimum applies to orders that aren't pending, where the company uses it and for the
    // operation types VE, VV and VI. Other operations are saved whatever their value.
    if (status != QLatin1String("AP") && confSim("conf_usavalminped_desk")
        && QStringList{QStringLiteral("VE"), QStringLiteral("VV"), QStringLiteral("VI")}.contains(m_opnftipo.trimmed())) {
        // The order's value as the lines now stand, in numeric, against the client's minimum.
        const QVariantList v = AbrirConsultaValor(
                                   QStringLiteral("select t.total < m.minimo, t.total, m.minimo from (select "
                                                  "coalesce(sum(pviqtde*coalesce(pvivv,0)),0) + cast(:0 as numeric) as "
                                                  "total from pvi where pvipvempparcod = :1 and pvipvcod = :2) t, (select "
                                                  "coalesce(cli_valorminped,0) as minimo from cli where cliparcod = :3) m"),
                                   QVariantList{DeCentavos(qint64(std::llround(QueryPV[u"pvvlfrete"].AsFloat() * 100))),
                                                QueryPV[u"pvempparcod"].AsInteger(), pedido,
                                                QueryPV[u"pvcliparcod"].AsInteger()})
                                   .toList();
        // The query gives the verdict along with both amounts. Lines of 180.00 with 15.00 of
        // freight make 195.00, which is below a minimum of 200.00; exactly 200.00 would pass.
        // Without a row for the client the result is empty and reads as not below.
        if (v.value(0).toBool()) {
            const QLocale br(QLocale::Portuguese, QLocale::Brazil);
            const QString recusa =
                QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido, definido "
                               "nos Dados Gerenciais desse cliente .\r\nValor Mínimo para Pedido atual:")
                + br.toString(v.value(2).toDouble(), 'f', 2) + QStringLiteral(".");
            // Where the company doesn't work with authorizations the question isn't even asked and
            // the save is refused. Where it does, a no refuses it too, while a yes sends the
            // request and lets the save continue.
            if (!ConfSim(QStringLiteral("confusasolicitautorizdesc"))
                || MostrarMensagem(QStringLiteral("Valor do pedido menor que o valor minimo.\r\nValor do pedido: ")
                                       + br.toString(v.value(1).toDouble(), 'f', 2) + QStringLiteral("\r\nValor Minimo: ")
                                       + br.toString(v.value(2).toDouble(), 'f', 2)
                                       + QStringLiteral("\r\nDeseja requisitar autorização de desconto para esse pedido?"),
                                   tmConfirmacao)
                       != mrYes)
                throw EGravacaoPedido(recusa.toStdString());
            TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, 0, 0, v.value(2).toDouble(),
                                                                     v.value(1).toDouble());
        }
    }
    if (confSim("conf_usa_bloq_pv") && status != QLatin1String("AP")
        && MostrarMensagem(QStringLiteral("Deseja gravar pedido de venda bloqueado para separação?"), tmConfirmacao) == mrYes)
        QueryPV[u"pvsta"].SetAsString(QStringLiteral("AB"));
}

// Gives up the changes. A new order, already stored with a number, is excluded; an existing one
// just leaves the typing situation. Lines taken in the item area were written at once, so
// cancelling here drops just what is still in the caches.
void TFormPV::desistirPedido(int pedido, int empresa)
{
    if (m_pedidoNovo && pedido > 0) {
        excluirPedidoDigitacao(pedido, empresa);
    } else if (pedido > 0) {
        // The header may have been stored while it was being typed, so an existing order isn't let
        // go with a payment type that doesn't fit its plan. The method returns with the edit still
        // open for the user to correct it.
        if (!CobrancaValidaPlano(QueryPV[u"pvtccod"].AsInteger(), QueryPV[u"pvplpgcod"].AsInteger())) {
            MostrarMensagem(QStringLiteral("Cobrança inválida para esse plano de pagamento"), tmAdvertencia);
            return;
        }
        GravarSituacaoPedido(dbkuo(), pedido, empresa, ConverterTipoPedidoTexto(1));
    }
    QueryPV.Cancel();
    QueryPVI.CancelUpdates();
    QPvPlpg.CancelUpdates();
    // Reopened so that the screen shows the order as the database holds it after the cancellation.
    if (pedido > 0)
        QueryPV.Open(QVariantList{pedido, empresa});
}

// ---- search, keys and closing --------------------------------------------------------------------------------------

std::unique_ptr<TFormPVBuscaBase> TFormPV::criarBuscaPedido()
{
    return std::make_unique<TFormPVBusca>(QueryPV);
}

void TFormPV::bbCadCliClick()
{
    // A client screen already open is brought forward instead of opening a second one. In that
    // case an order still being inserted loses its client, and the user chooses it again
    // afterwards.
    if (QWidget* aberta = TelaAberta(QStringLiteral("TFormCli"))) {
        TrazerTelaFrente(aberta);
        if (QueryPV.State() == TDataSetState::dsInsert) {
            QueryPV[u"pvcliparcod"].Clear();
            definirTexto(this, "EditCliDes", QString());
        }
        return;
    }
    DefinirMenuAtual(QStringLiteral("venpvpvoa"));
    AbrirTela(QStringLiteral("TFormCli"));
}

void TFormPV::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F11 is taken here and consumed, so the base doesn't see it. Other keys keep the behaviour
    // the base gives them.
    if (Key == Qt::Key_F11) {
        Key = 0;
        MostrarImagemProduto();
        return;
    }
    TFormPedidoBase::FormKeyDown(Key, Shift);
}

// ---- controls by state, status and tabs ----------------------------------------------------------------------------

void TFormPV::DsPVStateChange(TDataSource&)
{
    AtualizarEstadoControles();
}

// The header controls are found by a mark in the screen's declaration, not listed here. A control
// added to the header needs the mark to be opened and closed with the others.
void TFormPV::habilitarCabecalho(bool habilitar)
{
    for (QWidget* w : Componentes.Marcados(QStringLiteral("cabecalho")))
        w->setEnabled(habilitar);
}

// Derives the controls' state from the data set's state, the status and the rights, without
// remembering anything between calls. Code that opens a control against these rules, as
// aposNovoPedido does with the header, has to do so after the state change that leads here.
void TFormPV::AtualizarEstadoControles()
{
    const bool editando = QueryPV.IsEditing();
    const bool inserindo = QueryPV.State() == TDataSetState::dsInsert;
    const bool temPedido = CodigoPedido() > 0;
    const QString status = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvsta"].AsString().trimmed() : QString();
    // Save is the opposite of the others: open just while editing, when starting, deleting,
    // searching and leaving are closed. That leaves two ways out of an edit, saving it or giving
    // it up.
    tbNovo->setEnabled(!editando && m_permissoes.Inserir);
    tbAlterar->setEnabled(!editando && temPedido && m_permissoes.Alterar);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && temPedido && m_permissoes.Excluir);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    AtualizarStatusTela(&DsPV, this);
    // The plan changes while editing only where the company allows it.
    const bool alteraPlano = editando && confSim("conf_altera_pp");
    DBEditPlpgCod->setReadOnly(!alteraPlano);
    if (auto* b = findChild<QWidget*>(QStringLiteral("bbPlpg")))
        b->setEnabled(alteraPlano);
    // An authorization refers to an order that is stored, so an insertion not yet written is left
    // out.
    tbAutorizacao->setEnabled(editando && !inserindo);
    // A proposal feeds a new order only, from its "Novo" on.
    tbImportProp->setEnabled(editando && m_pedidoNovo && temPedido);
    bbDetalhesBloq->setEnabled(temPedido);
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao")))
        w->setEnabled(editando);
    // With AutoEdit off, typing in the installments grid while the order is just being viewed
    // doesn't start an edit.
    DsPvPlpg.AutoEdit = editando;
    for (QPlainTextEdit* m : {MemoObsNF, MemoObsPed, MemoObsMapa})
        m->setReadOnly(!editando);
    // Separation is closed for orders already loaded (MT), invoiced (FT) or excluded (EX).
    // tbMapearClick checks the rest, reading the stored status again.
    tbMapear->setEnabled(!editando && temPedido && status != QLatin1String("MT") && status != QLatin1String("FT")
                         && status != QLatin1String("EX"));
    // The load and invoicing buttons, for who may open those screens, while no order is being edited.
    for (const auto& [botao, chave] : {std::pair{tbCarRota, "formcar"}, {tbCarPed, "formcarpv"}, {tbFatPed, "formfatped"}})
        botao->setVisible(!editando && PodeAbrirTela(QString::fromLatin1(chave)));
    // The client search: in administrative mode while editing, otherwise only while inserting.
    habilitarCabecalho(ModoAdministrativo() ? editando : inserindo);
    // The status can be chosen by hand just among AA, AB, AP and EX. An order in any other one,
    // such as separated or loaded, got it from its own process and the choice stays closed.
    RGSituacao->setEnabled(editando
                           && (status == QLatin1String("AA") || status == QLatin1String("AB")
                               || status == QLatin1String("AP") || status == QLatin1String("EX")));
}

// ---- the order's actions ------------------------------------------------------------------------------------------

void TFormPV::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    if (pedido <= 0)
        return;
    // Kept for the steps after the dialog, when the data set is closed and opened again by order
    // and company.
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    try {
        // The stored status, not the one shown: another workstation may have moved the order meanwhile.
        const QString status =
            AbrirConsultaValor(QStringLiteral("select pvsta from pv where pvcod=:0"), pedido).toString().trimmed();
        if (status == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado())
            throw std::runtime_error("Pedido já foi Separado. Solicite ao supervisor a exclusão do pedido.");
        if (status == QLatin1String("MT") && !ModeloPrivAcaoUsuario::AlterarPedidoMontado())
            throw std::runtime_error("Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido.");
        if (status == QLatin1String("FT"))
            throw std::runtime_error("Pedido já foi Faturado.");
        // An order that another active one refers to can't go first. If order 120 refers to order
        // 100, deleting 100 is refused with the number 120 in the message until 120 has been
        // excluded.
        const int referente =
            AbrirConsultaValor(QStringLiteral("select pvcod from pv where pvsta <> 'EX' and pvrefpvcod = :0 limit 1"),
                               pedido)
                .toInt();
        if (referente > 0)
            throw std::runtime_error((QStringLiteral("Este pedido esta referenciado ao pedido: ")
                                      + QString::number(referente) + QStringLiteral("\r\n")
                                      + QStringLiteral("É necessário primeiro excluir o pedido referenciado."))
                                         .toStdString());
    } catch (const std::exception& e) {
        // The refusals are thrown and caught within this method, so all end in one warning and
        // none gets as far as the question.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes)
        return;
    // The dialog asks for the reason and does the exclusion itself. It gives nothing back here, so
    // the steps that follow have to suit both outcomes.
    MostrarExclusaoComMotivo(QStringLiteral("formpv"), &DsPV);
    // Whatever the dialog did, the company's reservations follow the orders as they now stand.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
    // Closed and opened again to fetch the status left by the dialog, and followed by an explicit
    // MostrarPedido so that lines and totals are read anew too.
    QueryPV.Close();
    QueryPV.Open(QVariantList{pedido, empresa});
    MostrarPedido();
    // Comes last, because the state change caused by reopening an order enables this button again.
    tbExcluir->setEnabled(false);
}

void TFormPV::tbImprimirClick()
{
    // The report gets just the order's number and reads the rest by itself, so changes still in
    // the edit would be missing from the paper.
    if (QueryPV.IsEditing()) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir."), tmAdvertencia);
        return;
    }
    if (CodigoPedido() <= 0) {
        MostrarMensagem(QStringLiteral("Busque um pedido!"), tmAdvertencia);
        return;
    }
    // The parameters form one text of names and values joined by "&": order 123 printed by user 7
    // in company 1 gives "P_PVCOD=123&P_USU=7&P_EMP=1".
    MostrarGerenciadorImpressao(QStringLiteral("PEDIDO_VENDA"),
                                QStringLiteral("P_PVCOD=") + QString::number(CodigoPedido())
                                    + QStringLiteral("&P_USU=") + ObterCodigoUsuario().toString()
                                    + QStringLiteral("&P_EMP=") + QString::number(Sessao().Empresa));
}

void TFormPV::tbMapearClick()
{
    const int pedido = CodigoPedido();
    if (pedido <= 0) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido"), tmAdvertencia);
        return;
    }
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // Read again: a block or a status set elsewhere since the order was shown counts.
    TQuery atual(QStringLiteral("select coalesce(pvbloq, 'N'), pvsta from pv where pvcod = :0 and pvempparcod = :1"));
    atual.Open(QVariantList{pedido, empresa});
    // The pending discount authorization is tested before the status, so an order with both is
    // reported by its authorization. An order that isn't found passes both tests and is left for
    // MapearPedidos to judge.
    if (!atual.IsEmpty() && atual.Fields(0).AsString().trimmed() == QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Pedido pendente de autorização de desconto!"), tmAdvertencia);
        return;
    }
    if (!atual.IsEmpty() && atual.Fields(1).AsString().trimmed() == QLatin1String("AP")) {
        MostrarMensagem(QStringLiteral("Pedido com status PENDENTE, por favor mudar o status para APROVADO primeiro."),
                        tmAdvertencia);
        return;
    }
    atual.Close();
    // Only an order still approved moves; the map is printed for an order that really goes to separation.
    const TSeparacaoPedidos r = MapearPedidos(empresa, {pedido});
    // A list is returned even for this single order. If the order is in the refused part, the
    // reason is shown and no map is printed.
    if (!r.Recusados.isEmpty())
        MostrarMensagem(AvisoPedidosRecusados(r.Recusados, QStringLiteral("mapeado")), tmAdvertencia);
    else
        MostrarGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=") + QString::number(pedido));
    // The move to separation was made in the database and not in this data set, so the order is
    // read again to show its new status and set the buttons.
    QueryPV.Close();
    QueryPV.Open(QVariantList{pedido, empresa});
    MostrarPedido();
}

void TFormPV::tbCarRotaClick()
{
    AbrirMenuForm(QStringLiteral("formcar"));
}

void TFormPV::tbCarPedClick()
{
    AbrirMenuForm(QStringLiteral("formcarpv"));
}

void TFormPV::tbFatPedClick()
{
    AbrirMenuForm(QStringLiteral("formfatped"));
}

// The pages are recognised by their titles, so changing a tab's caption means changing it here as
// well. The data of the heavier pages is read when they are opened, not with each order.
void TFormPV::PageControl1Change(int pagina)
{
    const QString nome = PageControl1->tabText(pagina);
    try {
        if (nome == QLatin1String("Itens do Pedido") && QueryPV.IsEditing()) {
            // The lines are priced and stored by the order's client, plan and operation, so the
            // header is written before the user starts on them. A refusal by its checks is shown
            // by the handlers below.
            GravarCabecalho();
            const bool comPedCli = !QueryPV[u"pvpedcli"].AsString().trimmed().isEmpty();
            Q_UNUSED(comPedCli); // the line's client order number belongs to the item entry
        } else if (nome == QStringLiteral("Débito/Crédito do Vendedor")) {
            lerContextoVendedor();
        } else if (nome == QLatin1String("Extrato Financeiro do Cliente")) {
            abrirExtrato();
        } else if (nome == QStringLiteral("Histórico de Compras do Cliente")) {
            abrirHistorico();
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Fills the statement page: the grid with the client's titles and a summary of dates and amounts.
// Without a client it runs with 0, and the summary comes out blank or zero.
void TFormPV::abrirExtrato()
{
    const int cliente = QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    QueryExt.Open(cliente);
    // The values are used by position below. The largest delay is the greatest difference between
    // payment and due date: due on the 10th and paid on the 15th gives 5 days. Titles not paid yet
    // have no difference and don't enter it.
    const QVariantList r =
        AbrirConsultaValor(
            QStringLiteral("select parcod, pardes, clidpcomp, cliducomp, (select max(nfvl) from nf join opnf on opnfcod = "
                           "nfopnfcod where nfparcod = parcod and opnftopnfcod = 'VE' and coalesce(nfsta,'') <> 'EX'), "
                           "(select max(docdpag - docdvenco) from doc where docdevparcod = parcod and docsta <> 'EX'), "
                           "(select sum(docv) from doc where docdevparcod = parcod and docsta in "
                           "('LA','DD','DR','RE','EP','PT') and docdvenc <= current_date), clibloq, clibloqobs from par "
                           "join cli on cliparcod = parcod where parcod = :0"),
            cliente)
            .toList();
    const auto data = [](const QVariant& v) {
        const QDate d = v.toDate();
        // An empty date may come as an invalid one or as the framework's own empty date; both show
        // as blank instead of a date nobody typed.
        return d.isValid() && d != DataVazia() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    definirTexto(this, "EditExtCod", cliente > 0 ? QString::number(cliente) : QString());
    definirTexto(this, "EditExtCli", r.value(1).toString());
    definirTexto(this, "EditExtPrimCompra", data(r.value(2)));
    definirTexto(this, "EditExtUltCompra", data(r.value(3)));
    definirTexto(this, "EditExtMaiorCompra", dinheiro(r.value(4).toDouble()));
    definirTexto(this, "EditExtMaiorAtraso", QString::number(r.value(5).toInt()));
    definirTexto(this, "EditExtVencido", dinheiro(r.value(6).toDouble()));
    definirTexto(this, "EditExtBloq", r.value(7).toString());
    definirTexto(this, "EditExtObsBloq", r.value(8).toString());
}

void TFormPV::bbDetalhesBloqClick()
{
    mostrarSituacaoAutorizacao();
}

// Offers the usual terms when the quantity is left: first due date today, then every 30 days. What
// the user has already typed in either field is kept.
void TFormPV::EditGerQtdeExit()
{
    if (editItem("EditGerVenc")->text().trimmed().isEmpty())
        editItem("EditGerVenc")->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    if (editItem("EditGerIntervalo")->text().trimmed().isEmpty())
        editItem("EditGerIntervalo")->setText(QStringLiteral("30"));
}

void TFormPV::GerarParcelasClick()
{
    // Generates the negotiated installments for the whole order total, replacing what is in the
    // grid. Existing rows are reused, the surplus is deleted and missing ones are appended, all in
    // the cache until the order is saved.
    if (!QueryPV.IsEditing())
        return;
    try {
        const QString textoTc = editItem("EditGerTc")->text().trimmed();
        bool ok = false;
        const int tipoCobranca = textoTc.toInt(&ok);
        // The payment type is the one field without a default: blank or not a number, the
        // generation is refused. A bad quantity counts as 0, a bad interval as 30 days and a bad
        // date as today.
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(textoTc));
        // Negative quantities are raised to 0, and with 0 the deletion loop below empties the
        // grid.
        const int quantidade = qMax(editItem("EditGerQtde")->text().toInt(), 0);
        int intervalo = editItem("EditGerIntervalo")->text().toInt(&ok);
        if (!ok)
            intervalo = 30;
        QDate primeiro = QDate::fromString(editItem("EditGerVenc")->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!primeiro.isValid())
            primeiro = QDate::currentDate();
        // The total goes in as whole cents, 100.00 as 10000, so that the parts can add up to it
        // exactly. validarGravacao later demands the sum to match to the cent.
        const QList<TParcelaPedido> parcelas = GerarParcelas(
            quantidade, intervalo, primeiro, qint64(std::llround(QueryPV[u"pvvltotal"].AsFloat() * 100)));
        // A row still being typed is posted before the flag goes up and the cursor starts moving,
        // so the loops below begin with no edit open.
        if (QPvPlpg.IsEditing())
            QPvPlpg.Post();
        // While this is set, the Post of each row neither spreads the total again nor refreshes
        // the totals. Otherwise each value written here would change the rows after it.
        m_gerandoParcelas = true;
        // The guard lowers the flag even when a row throws; left up, it would stop the spreading
        // for later manual edits. The totals are then shown once for the whole set.
        auto fim = qScopeGuard([this] {
            m_gerandoParcelas = false;
            mostrarTotais();
        });
        // Removed from the end, so the rows that stay are the first ones: with five rows and three
        // asked for, the fifth and the fourth go.
        while (QPvPlpg.RecordCount() > quantidade) {
            QPvPlpg.Last();
            QPvPlpg.Delete();
        }
        const QString descricao =
            DescricaoTipoCobranca(tipoCobranca);
        QPvPlpg.First();
        // Walks the existing rows and appends when they run out: with two rows and three
        // installments, the first two are edited and the third is added. The number is written
        // again in each, whatever it held before.
        for (const TParcelaPedido& p : parcelas) {
            if (QPvPlpg.Eof())
                QPvPlpg.Append();
            else
                QPvPlpg.Edit();
            QPvPlpg[u"pvplpgpvcod"].SetAsInteger(CodigoPedido());
            QPvPlpg[u"pvplpgtccod"].SetAsInteger(tipoCobranca);
            QPvPlpg[u"tcdes"].SetAsString(descricao);
            QPvPlpg[u"pvplpgparc"].SetAsInteger(p.Numero);
            QPvPlpg[u"pvplpgv"].SetAsFloat(p.Centavos / 100.0);
            QPvPlpg[u"pvplpgdtvenc"].SetAsDate(p.Vencimento);
            QPvPlpg.Post();
            QPvPlpg.Next();
        }
        // Reached just when all went well. After an error the fields keep what was typed, so it
        // can be corrected.
        for (const char* nome : {"EditGerTc", "EditGerTcDes", "EditGerVenc", "EditGerQtde", "EditGerIntervalo"})
            editItem(nome)->clear();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- client choice -------------------------------------------------------------------------------------------------

void TFormPV::DBEditCliCodExit()
{
    // Judges the client just typed and, once accepted, brings what depends on it: plan, payment
    // type, price book, operation and representative. Each refusal clears the client, so no later
    // step works with one that was turned down.
    if (!QueryPV.IsEditing())
        return;
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    if (cliente <= 0)
        return;
    // Whether the order is pending enters the judgement, so the same client may be judged
    // differently in a pending order and in one with another status.
    const TRecusaCliente recusa =
        recusaCliente(cliente, QueryPV[u"pvsta"].AsString().trimmed() != QLatin1String("AP"), false);
    if (!recusa.Motivo.isEmpty()) {
        QueryPV[u"pvcliparcod"].Clear();
        MostrarMensagem(recusa.Motivo, tmAdvertencia);
        // Blocked by its titles: the client's analysis is shown before anything else is typed.
        if (recusa.PorTitulos)
            mostrarAnaliseCliente(cliente);
        return;
    }
    // Applies just where the company has the client-group rule switched on. The refusal is made
    // without a message from here, since the question belongs to aceitarGrupoCliente.
    if (confSim("confbloqgrupocliente") && !aceitarGrupoCliente(cliente)) {
        QueryPV[u"pvcliparcod"].Clear();
        return;
    }
    if (const int plano =
            AbrirConsultaValor(QStringLiteral("select coalesce(cli_plano_pagamento,0) from cli where cliparcod = :0"),
                               cliente)
                .toInt();
        plano > 0) {
        // The client's own plan replaces the one in the order. It has to be set before
        // preencherDadosCliente, which looks for a payment type that suits the plan's average
        // term.
        QueryPV[u"pvplpgcod"].SetAsInteger(plano);
        // With no lines there is nothing to price again, so the new plan counts as theirs. With
        // lines the old plan stays remembered, and DBEditPlpgCodExit then sees a difference and
        // recalculates them.
        if (!QueryPVI.Active() || QueryPVI.IsEmpty())
            m_planoLinhas = plano;
    }
    try {
        preencherDadosCliente(cliente);
    } catch (const std::exception& e) {
        // The client and what it brought are cleared.
        for (const char* coluna : {"pvcliparcod", "pvtccod", "pvplpgcod"})
            QueryPV[coluna].Clear();
        // The codes are gone, so the texts beside them are refreshed too; the calls with 0 blank
        // the client's data and the plan.
        Componentes.PreencherDescricoes(&DsPV);
        mostrarCliente(0);
        mostrarPlano(0);
        MostrarMensagem(QString::fromUtf8(e.what()), tmInformacao);
    }
}

// Fills the header from the client's registration. It throws when the client has no suitable
// payment type or no price book, possibly with some fields already set, and relies on
// DBEditCliCodExit to clear them.
void TFormPV::preencherDadosCliente(int Cliente)
{
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // The client's first payment type whose term range holds its plan's (or the order's plan's) average term.
    const int tc =
        AbrirConsultaValor(QStringLiteral("select tccod from clitc join tc on tccod = clitctccod join plpg on plpgcod = "
                                          ":0 where clitccliparcod = :1 and plpgpzmedio between tcpzmediomin and "
                                          "tcpzmediomax order by clitcseq limit 1"),
                           QVariantList{QueryPV[u"pvplpgcod"].AsInteger(), Cliente})
            .toInt();
    if (tc <= 0) {
        // The refusal keeps its words; the status line says what the client's collection types lack.
        StatusBar1->showMessage(MotivoClienteSemCobranca(Cliente, QueryPV[u"pvplpgcod"].AsInteger()));
        throw EGravacaoPedido("Esse cliente não possui Cobrança configurada");
    }
    // Removes the explanation an earlier refused client may have left on the status line.
    StatusBar1->clearMessage();
    QueryPV[u"pvtccod"].SetAsInteger(tc);
    // The price book, of the client's delivery state; a refusal's status line says which book and where it is set.
    int livro = 0;
    try {
        livro = LivroPrecoClientePedido(Cliente, empresa,
                                        "Nenhum livro de preço definido para esse cliente e para essa empresa.");
    } catch (const ERecusaLivroPreco& e) {
        // The detail goes to the status line, and the same exception travels on with its own
        // message, so the caller shows the short refusal and does the clearing.
        StatusBar1->showMessage(e.Detalhe);
        throw;
    }
    // The representative comes back as 0 when the client has none or when it is not active, so one
    // test further down covers both.
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("select coalesce(cliopnfcod,0), coalesce(cliobsnf,''), coalesce(parcnpjcpf,''), "
                                          "coalesce((select rcaparcod from rca join par r on r.parcod = rcaparcod and "
                                          "r.parsit = 'A' where rcaparcod = clircaparcod),0) from cli join par on parcod "
                                          "= cliparcod where cliparcod = :0"),
                           Cliente)
            .toList();
    // The client's own operation only when the operation lookup would offer it to this client (to a CPF only one
    // sold to a CPF): the approval would refuse the order later. Refused, it leaves the order's operation when that
    // one is offered, else an empty field for the user to choose an allowed one.
    if (const int operacao = d.value(0).toInt(); operacao > 0) {
        // ValoresOperacao takes the client and the company from the header row, so this works
        // because the client's code is already in its field. The lookup offers by the same values,
        // so what is accepted here is also what the user could have picked.
        if (Lookups::OperacaoSaidaCliente.Existe(operacao, ValoresOperacao()))
            QueryPV[u"pvopnfcod"].SetAsInteger(operacao);
        else if (!Lookups::OperacaoSaidaCliente.Existe(QueryPV[u"pvopnfcod"].AsInteger(), ValoresOperacao()))
            QueryPV[u"pvopnfcod"].Clear();
    }
    // On telemarketing the client's main representative, when the field is still empty.
    if (Canal() == QLatin1String("TL")) {
        if (d.value(3).toInt() > 0) {
            // A representative already in the order is kept. The balance is read either way, as it
            // belongs to whoever is now in the field.
            if (QueryPV[u"pvrcaparcod"].AsInteger() <= 0)
                QueryPV[u"pvrcaparcod"].SetAsInteger(d.value(3).toInt());
            lerContextoVendedor();
        } else {
            QueryPV[u"pvrcaparcod"].Clear();
        }
    }
    // The client's standing note for invoices replaces what is in the memo; a client without one
    // leaves the memo untouched.
    if (!d.value(1).toString().isEmpty())
        MemoObsNF->setPlainText(d.value(1).toString());
    // The fields set above by code had no exit handler to describe them. The descriptions come
    // before mostrarCliente, which copies the client's name from its edit.
    Componentes.PreencherDescricoes(&DsPV);
    mostrarCliente(Cliente);
    mostrarPlano(QueryPV[u"pvplpgcod"].AsInteger());
    definirTexto(this, "EditResLivro",
                 QString::number(livro) + QStringLiteral("-") + Lookups::LivroPreco.Descricao(livro));
}

void TFormPV::DBEditTcCodExit()
{
    if (!QueryPV.IsEditing() || QueryPV[u"pvtccod"].AsInteger() <= 0)
        return;
    const int tc = QueryPV[u"pvtccod"].AsInteger();
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const int plano = QueryPV[u"pvplpgcod"].AsInteger();
    try {
        // A payment type can be judged just against a client and a plan. When one is missing, the
        // type and its description are cleared and the message names the missing one, the client
        // first.
        if (cliente <= 0 || plano <= 0) {
            QueryPV[u"pvtccod"].Clear();
            definirTexto(this, "EditTcDes", QString());
            throw EGravacaoPedido(cliente <= 0 ? "Informe o Cliente" : "Informe o Plano de Pagamento");
        }
        const QVariantList b =
            AbrirConsultaValor(QStringLiteral("select coalesce((select trim(tctdoc) from tc where tccod = :0),''), "
                               "coalesce((select clidespbol from cli where cliparcod = :1),0) * coalesce((select "
                               "plpgnumparc from plpg where plpgcod = :2),0)"),
                               QVariantList{tc, cliente, plano})
                .toList();
        // Informs and doesn't refuse. The amount is the client's boleto value times the plan's
        // number of installments: 3.50 with 4 installments shows 14.00. Other types, and clients
        // without that value, show nothing.
        if (b.value(0).toString() == QLatin1String("BO") && b.value(1).toDouble() > 0)
            MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), b.value(1).toDouble()),
                            tmInformacao);
        // A type without a configured commission for the representative's category is refused. The
        // field is cleared and focused before the message, so the order can't go on with it.
        if (!ValidarComissaoTipoCobranca(QueryPV[u"pvrcaparcod"].AsInteger(), tc)) {
            QueryPV[u"pvtccod"].Clear();
            definirTexto(this, "EditTcDes", QString());
            if (auto* e = findChild<QWidget*>(QStringLiteral("DBEditTcCod")))
                e->setFocus();
            throw EGravacaoPedido("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a "
                                  "categoria deste R.C.A. e deste tipo de cobrança!");
        }
        // The special discounts already granted depend on plan and payment type, so they are moved
        // to the new pair, in one transaction for all of them.
        TControleTransacao::Executar(this, [&] {
            MoverPromocoesDescontoEspecial(CodigoPedido(), QueryPV[u"pvempparcod"].AsInteger(), plano, tc);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPV::DBEditOpnfCodExit()
{
    if (!QueryPV.IsEditing())
        return;
    DBEditOpnfCod()->GravarCampo(); // the edit writes what was typed only after its exit handler
    if (QueryPV[u"pvopnfcod"].AsInteger() <= 0)
        return;
    // Which operations are allowed depends on the client, so without one the code can't be judged
    // and is cleared.
    if (QueryPV[u"pvcliparcod"].AsInteger() <= 0) {
        QueryPV[u"pvopnfcod"].Clear();
        definirTexto(this, "EditOpnfDes", QString());
        MostrarMensagem(QStringLiteral("Informe o Cliente"), tmAdvertencia);
        return;
    }
    // Judged by the status of the operation the order had until now (an order with lines under one reserving no
    // stock may move to "C" or "GC" only) and by the client's document.
    const int operacao = QueryPV[u"pvopnfcod"].AsInteger();
    if (!Lookups::OperacaoSaidaCliente.Existe(operacao, ValoresOperacao())) {
        QueryPV[u"pvopnfcod"].Clear();
        definirTexto(this, "EditOpnfDes", QString());
        MostrarMensagem(QStringLiteral("Código \"%1\" inexistente!").arg(QueryPV[u"pvopnfcod"].DisplayName()),
                        tmAdvertencia);
        DBEditOpnfCod()->setFocus();
        return;
    }
    // Done just after the code is accepted. The test above goes by the former operation's data,
    // and reading the new one earlier would have the new operation judged by itself.
    m_opnftipo = lerOperacaoPedido(operacao);
}

// The values the operation lookup is filtered by, in the order it expects them: company, client,
// statuses and operation types. The lookup and the checks in DBEditOpnfCodExit and
// preencherDadosCliente share them, so what is offered and what is accepted agree. Without a
// header row the session's company and client 0 stand in.
QVariantList TFormPV::ValoresOperacao() const
{
    const bool temItens = QueryPVI.Active() && !QueryPVI.IsEmpty();
    const bool cabecalho = QueryPV.Active() && !QueryPV.IsEmpty();
    return {cabecalho ? QueryPV[u"pvempparcod"].AsInteger() : Sessao().Empresa,
            cabecalho ? QueryPV[u"pvcliparcod"].AsInteger() : 0, ObterFiltroStatusOperacao(m_opnfsta, temItens),
            QStringLiteral(" ('DF','TF','CT','SE','ST') ")};
}

TDBEdit* TFormPV::DBEditOpnfCod() const
{
    return Componentes.Controle<TDBEdit>(QStringLiteral("DBEditOpnfCod"));
}

void TFormPV::bbOrigemPrecoClick()
{
    // The price depends on representative, client and plan, so the explanation is asked for just
    // when these pass the check. The text shown is what the database's own price function says
    // about the product and packaging in the item area.
    if (!validarOrigemPreco(QueryPV[u"pvrcaparcod"].AsInteger(), QueryPV[u"pvcliparcod"].AsInteger(),
                            QueryPV[u"pvplpgcod"].AsInteger()))
        return;
    MostrarMensagem(AbrirConsultaValor(QStringLiteral("select fprmens from f_preco(f_livro_do_cliente(:0,:1),:2,:3,:4,:5,"
                                                      ":6,null) where fprprocod = :7 and fprembcod = :8"),
                                       QVariantList{QueryPV[u"pvcliparcod"].AsInteger(), QueryPV[u"pvempparcod"].AsInteger(),
                                                    QueryPV[u"pvrcaparcod"].AsInteger(), QueryPV[u"pvcliparcod"].AsInteger(),
                                                    QueryPV[u"pvplpgcod"].AsInteger(), QueryPV[u"pvtccod"].AsInteger(),
                                                    editItem("EditProCod")->text(),
                                                    editItem("EditProCod")->text().toInt(),
                                                    editItem("EditUVECod")->text().toInt()})
                        .toString(),
                    tmInformacao);
}

// Makes an order with lines follow a new plan: payment type, prices and special discounts. A plan
// equal to m_planoLinhas changes nothing, so just passing through the field costs nothing.
void TFormPV::DBEditPlpgCodExit()
{
    if (!QueryPV.IsEditing())
        return;
    const int plano = QueryPV[u"pvplpgcod"].AsInteger();
    if (plano <= 0 || plano == m_planoLinhas)
        return;
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    try {
        if (cliente <= 0) {
            // Cleared before the refusal, so the order isn't left with a plan that was never
            // judged against a client.
            QueryPV[u"pvplpgcod"].Clear();
            throw EGravacaoPedido("Informe o Cliente");
        }
        // 1. The payment type, when the client may no longer use it with this plan's average term.
        if (QueryPV[u"pvtccod"].AsInteger() > 0
            && !ExisteRegistro(QStringLiteral("select 1 from clitc join tc on tccod = clitctccod join plpg on plpgcod = "
                                              ":0 where clitccliparcod = :1 and clitctccod = :2 and tccom = 'S' and "
                                              "plpgpzmedio between tcpzmediomin and tcpzmediomax"),
                               QVariantList{plano, cliente, QueryPV[u"pvtccod"].AsInteger()})) {
            // The payment type stays when it is one of the client's, has 'S' in tccom and its
            // range holds the new plan's average term. Otherwise it is emptied and the user
            // chooses another.
            QueryPV[u"pvtccod"].Clear();
            definirTexto(this, "EditTcDes", QString());
        }
        // 2. The lines priced again; 3. the special discounts follow the plan.
        const bool temLinhas = PedidoTemLinhas(pedido, empresa);
        // Without the right not to recalculate, the lines are priced again with no question. With
        // it, the user is asked and a no keeps the prices as they are.
        if (temLinhas
            && (!m_naoRecalcularPreco
                || MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de "
                                                  "pagamento selecionado?"),
                                   tmConfirmacao)
                       == mrYes)) {
            TControleTransacao::Executar(this, [&] {
                RecalcularPrecosItens(pedido, empresa, cliente, QueryPV[u"pvrcaparcod"].AsInteger(), plano,
                                      QueryPV[u"pvtccod"].AsInteger());
            });
            // The prices were changed in the database, so the lines are read back and the header's
            // totals follow. The header is then stored too, which keeps the stored order
            // consistent while the edit goes on.
            seguirLinhas();
            GravarCabecalho();
        }
        // Runs even when the user kept the old prices, because the special discounts go with the
        // plan and not with the repricing.
        if (temLinhas)
            TControleTransacao::Executar(this, [&] {
                MoverPromocoesDescontoEspecial(pedido, empresa, plano, QueryPV[u"pvtccod"].AsInteger());
            });
        // Set at the end, so that an error above leaves the old plan remembered and leaving the
        // field again repeats the work. A refused recalculation gets here too and isn't asked
        // about again.
        m_planoLinhas = plano;
        mostrarPlano(plano);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmInformacao);
    }
}

// ---- item entry --------------------------------------------------------------------------------------------------

void TFormPV::bbProClick()
{
    PesquisarProduto(ColunaBuscaProduto(m_modoBusca), editItem("EditProCod")->text().trimmed());
}

// A product typed by hand starts as a new line. VerificarItemExistente then looks for one the
// order already has, once the product has been found and priced.
void TFormPV::EditProCodExit()
{
    m_seqAlterando = 0;
    if (!editItem("EditProCod")->text().trimmed().isEmpty() && ValidarProduto())
        VerificarItemExistente();
}

// When the product is already in the order, offers to change or remove that line. Having nothing
// to offer, or choosing to change it, leaves the item area filled for IncluirItem; the other
// answers end in seguirLinhas, which clears it.
void TFormPV::VerificarItemExistente()
{
    const int produto = editItem("EditProCod")->text().toInt();
    if (!QueryPV.IsEditing() || produto <= 0)
        return;
    // Where a product and packaging may repeat, one typed again is a new line: only a line picked is offered.
    if (m_permiteUveRepetida && m_seqEscolhida <= 0)
        return;
    const TLinhaOferecida linha = oferecerLinhaExistente(produto, m_seqEscolhida, /*EmCentavos*/ false);
    if (linha.Escolha.isEmpty() || linha.Escolha == QLatin1String("mrAlterar"))
        return;
    if (linha.Escolha == QLatin1String("mrExcluir")) {
        try {
            // The line is removed at once in the database. Its weight is taken off using the
            // packaging still in the item area, so seguirLinhas, which empties that area, has to
            // come afterwards.
            excluirLinha(produto, linha.Sequencia);
            somarPesoBruto(produto, editItem("EditUVECod")->text().toInt(), -linha.Quantidade);
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            return;
        }
    }
    seguirLinhas();
}

// Turns the typed text into a product with packaging and price. It returns true when the item area
// is ready and false when nothing was typed or the search ended without a choice.
bool TFormPV::ValidarProduto()
{
    const QString texto = editItem("EditProCod")->text().trimmed();
    // The former product's data goes first, so that a failed search can't leave its packaging
    // beside a new code.
    for (const char* nome : {"EditProDes", "EditEmbDes", "EditUn", "EditMaster", "EditUVECod"})
        editItem(nome)->clear();
    if (texto.isEmpty())
        return false;
    const TProdutoItem p = LocalizarProdutoItem(m_modoBusca, texto, QueryPV[u"pvempparcod"].AsInteger(),
                                                QueryPV[u"pvrcaparcod"].AsInteger());
    // Nothing found: the text is dropped and the search opens on all products, by code and without
    // a filter.
    if (p.Produto <= 0) {
        editItem("EditProCod")->clear();
        return PesquisarProduto(QStringLiteral("procod"), QString());
    }
    editItem("EditProDes")->setText(p.Descricao);
    // Exactly one packaging is filled in directly. With none or several the search opens on the
    // typed text and the choice is made there.
    if (p.Embalagens != 1)
        return PesquisarProduto(ColunaBuscaProduto(m_modoBusca), texto);
    editItem("EditProCod")->setText(QString::number(p.Produto));
    editItem("EditUVECod")->setText(QString::number(p.Embalagem));
    editItem("EditEmbDes")->setText(p.EmbalagemDes);
    editItem("EditUn")->setText(p.Unidade);
    editItem("EditMaster")->setText(QString::number(p.Master));
    CarregarPrecoProduto();
    return true;
}

// Opens the product search and takes the choice into the item area. The client, representative,
// plan and payment type go along because prices depend on them. An empty value passes no column
// either, which means no filter.
bool TFormPV::PesquisarProduto(const QString& Coluna, const QString& Valor)
{
    TContextoBuscaPro contexto;
    contexto.Cliente = QueryPV[u"pvcliparcod"].AsInteger();
    contexto.Representante = QueryPV[u"pvrcaparcod"].AsInteger();
    contexto.Plano = QueryPV[u"pvplpgcod"].AsInteger();
    contexto.TipoCobranca = QueryPV[u"pvtccod"].AsInteger();
    auto busca = std::make_unique<TFormPVBuscaPro>(contexto, Valor, Valor.isEmpty() ? QString() : Coluna,
                                                   QueryPV[u"pvempparcod"].AsInteger());
    busca->ShowModal();
    // Closing the search without a product leaves the method here, and the price of the item area
    // isn't touched.
    if (!preencherProdutoEscolhido(busca->Escolhido, Valor))
        return false;
    CarregarPrecoProduto();
    return true;
}

// Loads the price for the product and packaging in the item area, then the tax check, the
// quantity-discount bands and the taxes. It reads the edits, so they have to be filled before the
// call.
void TFormPV::CarregarPrecoProduto()
{
    const TPrecoItem preco = LerPrecoItem(QueryPV[u"pvempparcod"].AsInteger(), QueryPV[u"pvcliparcod"].AsInteger(),
                                          QueryPV[u"pvrcaparcod"].AsInteger(), QueryPV[u"pvplpgcod"].AsInteger(),
                                          QueryPV[u"pvtccod"].AsInteger(), editItem("EditProCod")->text().toInt(),
                                          editItem("EditUVECod")->text().toInt());
    // A price of zero cents counts as no price. The method stops before m_preco is replaced and
    // the value fields are filled.
    if (!preco.Encontrado || ParaCentavos(preco.VlVenda) == 0) {
        MostrarMensagem(MensagemProdutoSemValorVenda(), tmInformacao);
        return;
    }
    // Kept for the steps that follow: the tax calculation, the stock checks, the limit for an
    // increase and the price book stored with the line all read it from here.
    m_preco = preco;
    m_descontoQtdeAplicado = false;
    editItem("EditVlProduto")->setText(preco.VlTabela);
    editItem("EditVlVenda")->setText(preco.VlVenda);
    editItem("EditPercDesc")->setText(FormatFloat(QStringLiteral("#,##0.00"), preco.PercDesc));
    editItem("EditPercAum")->setText(FormatFloat(QStringLiteral("#,##0.00"), preco.PercAum));
    // The product's own discount or increase is already in the sale value; the percentage the user
    // applies starts from zero.
    editItem("EditPercDescAplicado")->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
    editItem("EditPromocao")->setText(preco.Promocao > 0 ? QString::number(preco.Promocao) : QString());
    editItem("EditDescQtdeCod")->clear();
    editItem("EditEstoqueGerencial")->setText(FormatFloat(QStringLiteral("#0.000"), preco.EstoqueGerencial));
    // A quantity typed before the product was chosen is kept, otherwise 1 is proposed, so the
    // values below have something to work with.
    if (editItem("EditQtde")->text().trimmed().isEmpty())
        editItem("EditQtde")->setText(QStringLiteral("1"));
    // A product without its tax data is refused at once, the item area keeping nothing of it.
    const int produto = editItem("EditProCod")->text().toInt();
    if (const QString recusa = RecusaTributacaoItem(QueryPV[u"pvempparcod"].AsInteger(), QueryPV[u"pvopnfcod"].AsInteger(),
                                                    QueryPV[u"pvcliparcod"].AsInteger(), preco.Livro, produto);
        !recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        limparAreaItem();
        return;
    }
    // The product's quantity-discount bands for the client's locality and praça, the plan and the book.
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select coalesce(cliloccod,0), coalesce(locpraccod,0), "
                                                             "coalesce((select plpgpzmedio from plpg where plpgcod = "
                                                             ":0),0) from cli left join loc on loccod = cliloccod where "
                                                             "cliparcod = :1"),
                                              QVariantList{QueryPV[u"pvplpgcod"].AsInteger(),
                                                           QueryPV[u"pvcliparcod"].AsInteger()})
                               .toList();
    // The bands depend on client locality, plan and book as well as the product, so they are read
    // again for each product and held in m_faixas. Changing the quantity then picks another band
    // without a new query.
    m_faixas = LerFaixasDescontoQuantidade({editItem("EditProCod")->text().toInt(),
                                            editItem("EditUVECod")->text().toInt(),
                                            QueryPV[u"pvempparcod"].AsInteger(), c.value(0).toInt(), QueryPV[u"pvplpgcod"].AsInteger(),
                                            c.value(1).toInt(), preco.Livro, c.value(2).toInt()});
    if (auto* b = findChild<QWidget*>(QStringLiteral("bbDescQtde")))
        b->setEnabled(!m_faixas.isEmpty());
    // The discount by quantity can change the sale value, so it is applied before the taxes, which
    // are calculated on that value.
    AplicarDescontoQuantidade();
    CalcularImpostosItem();
}

void TFormPV::EditVlVendaExit()
{
    try {
        const qint64 produto = ParaCentavos(editItem("EditVlProduto")->text());
        const qint64 venda = ParaCentavos(editItem("EditVlVenda")->text());
        if (produto > 0)
            editItem("EditPercDescAplicado")->setText(DeCentavos(MultiplicarDividir(produto - venda, 10000, produto)));
    } catch (const ConversionError&) {
        editItem("EditPercDescAplicado")->setText(QStringLiteral("0"));
    }
    CalcularImpostosItem();
}

// The inverse of EditVlVendaExit: the typed percentage sets the sale value. With table 200.00 and
// 10.00%, 20000 * (10000 - 1000) / 10000 = 18000 cents, or 180.00. It runs while the user types,
// so incomplete numbers have to be tolerated.
void TFormPV::EditPercDescAplicadoChange()
{
    try {
        const qint64 produto = ParaCentavos(editItem("EditVlProduto")->text());
        const qint64 percentual = ParaCentavos(editItem("EditPercDescAplicado")->text());
        if (produto > 0)
            editItem("EditVlVenda")->setText(DeCentavos(MultiplicarDividir(produto, 10000 - percentual, 10000)));
        CalcularImpostosItem();
    } catch (const ConversionError&) {
        // a percent half typed ("-", ",") leaves the value
    }
}

void TFormPV::bbIncluirClick()
{
    IncluirItem();
}

// Stores the item area as a line of the order, new or altered, and returns whether it did. The
// checks throw and the handler at the end turns that into a warning, with the item area left as
// typed for correction.
bool TFormPV::IncluirItem()
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    const int produto = editItem("EditProCod")->text().toInt();
    const int embalagem = editItem("EditUVECod")->text().toInt();
    try {
        if (pedido <= 0)
            return false;
        // Moves the focus to the field at fault and throws, so nothing after a call to it runs.
        const auto recusar = [&](const char* edit, const char* mensagem) {
            editItem(edit)->setFocus();
            throw EGravacaoPedido(mensagem);
        };
        if (produto <= 0)
            recusar("EditProCod", "Informe o produto.");
        if (embalagem <= 0)
            recusar("EditProCod", "Informe a embalagem de venda.");
        const QString textoVenda = editItem("EditVlVenda")->text().trimmed();
        if (textoVenda.isEmpty() || ParaCentavos(textoVenda) <= 0)
            recusar("EditVlVenda", "Este produto está sem valor.");
        if (editItem("EditPercDescAplicado")->text().trimmed().isEmpty())
            editItem("EditPercDescAplicado")->setText(QStringLiteral("0"));
        // The quantity is kept as text with a decimal point, "1,5" becoming "1.5", and goes to the
        // database in that form. The double beside it serves the comparisons and the weight.
        const QString quantidade = editItem("EditQtde")->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const double qtde = quantidade.toDouble();
        const qint64 tabela = ParaCentavos(editItem("EditVlProduto")->text());
        const qint64 venda = ParaCentavos(textoVenda);
        // The rate as shown ("2,50"), read back in the program's form.
        const double permitido = StrToFloatDef(editItem("EditPercDesc")->text().remove(SeparadorMilhar), 0);
        // Negative for an increase.
        const double aplicado = tabela > 0 ? double(tabela - venda) * 100.0 / double(tabela) : 0;
        const int descontoQtde = editItem("EditDescQtdeCod")->text().toInt();
        const int promocao = editItem("EditPromocao")->text().toInt();
        // The balance, the stock and the quantity are checked before any question is asked, so the
        // user isn't asked for an authorization for a line that couldn't be stored anyway. The
        // checks throw; validarQuantidade's returned number isn't needed here.
        validarSaldoFlexivelItem(produto, tabela, venda, qtde, aplicado, descontoQtde, promocao);
        validarEstoqueOperacao(produto, qtde);
        validarQuantidade(produto, embalagem);
        // Table 100.00 sold at 108.00 makes the applied discount -8. With an allowed increase of
        // 5.00, 8 > 5.005 and the line is refused. The 0.005 absorbs the rounding of percentages
        // shown with two decimals.
        if (!m_descontoMaximo && -aplicado > m_preco.PercAum + 0.005) {
            editItem("EditPercDescAplicado")->setFocus();
            throw EGravacaoPedido((QStringLiteral("Aumento não permitido.\r\n")
                                   + detalheDesconto(m_preco.PercAum, aplicado, tabela, venda, true))
                                      .toStdString());
        }
        bool solicitar = false;
        // A quantity-discount band sets its own limit and takes the place of the product's
        // permitted rate, so the two are not checked together.
        if (descontoQtde > 0) {
            solicitar = validarDescontoQuantidade(quantidade, aplicado);
        } else if (aplicado > permitido + 0.005 && !m_descontoMaximo) {
            // An order-level request pending or denied: no item request beside it, and no line below what it holds.
            const bool pedidoSolicitado =
                QueryPV[u"descpvcod"].AsInteger() > 0
                || ExisteRegistro(QStringLiteral("select 1 from descpv where descpvpvcod = :0 and descpvtipo = 'P' and "
                                                 "(coalesce(descpvparecerusuparcod,0) = 0 or descpvparecer = 'N')"),
                                  pedido);
            // With no request on the order as a whole, the user may ask for an authorization for
            // this line alone. If the company doesn't use them or the user declines, the line is
            // refused.
            if (!pedidoSolicitado) {
                solicitar = ConfSim(QStringLiteral("confusasolicitautorizdesc"))
                            && MostrarMensagem(QStringLiteral("Não é possível inserir este item com o desconto "
                                                              "informado.\r\nGostaria de solicitar uma autorização de "
                                                              "desconto para esse produto?"),
                                               tmConfirmacao)
                                   == mrYes;
                if (!solicitar)
                    throw EGravacaoPedido((QStringLiteral("Desconto não permitido.\r\n")
                                           + detalheDesconto(permitido, aplicado, tabela, venda, false))
                                              .toStdString());
            } else {
                // With a request on the order, a stored line may be taken again but not below its
                // present price. Stored at 90.00, it is accepted at 95.00 and refused at 85.00; a
                // product and packaging not yet in the order are refused outright.
                const QVariantList armazenado =
                    AbrirConsultaValor(QStringLiteral("select coalesce(max(pvivlven),0) > 0, coalesce(max(pvivlven),0) > "
                                                      "cast(:0 as numeric) from pvi where pvipvcod = :1 and pviprocod = "
                                                      ":2 and pviuvecod = :3"),
                                       QVariantList{DeCentavos(venda), pedido, produto, embalagem})
                        .toList();
                if (!armazenado.value(0).toBool())
                    throw EGravacaoPedido("Não é permitido dar um desconto no item maior que o permtido se o pedido já "
                                          "possui requisição de desconto para o cabeçalho");
                if (armazenado.value(1).toBool())
                    throw EGravacaoPedido("Não é permitido dar um desconto maior que o existente para esse item se o "
                                          "pedido já possui requisição de desconto para o cabeçalho");
            }
        }
        TComplementoItem complemento;
        complemento.Livro = m_preco.Livro;
        complemento.IndiceIPI = m_preco.IndiceIPI;
        complemento.Promocao = promocao;
        complemento.DescontoQuantidade = descontoQtde;
        complemento.PercDescFlex = QString::number(permitido, 'f', 2);
        double quantidadeAnterior = 0;
        // The line and its discount request are written together, so a request never remains
        // without its line. The sequence given to a new line is what ties the request to it.
        TControleTransacao::Executar(this, [&] {
            int sequencia = m_seqAlterando;
            if (sequencia > 0) {
                // The former quantity is read before the line is overwritten, because the order's
                // weight changes just by the difference.
                quantidadeAnterior = AbrirConsultaValor(QStringLiteral("select pviqtde from pvi where pvipvempparcod = "
                                                                       ":0 and pvipvcod = :1 and pviseq = :2"),
                                                        QVariantList{empresa, pedido, sequencia})
                                         .toDouble();
                AlterarItemPedido(pedido, empresa, sequencia, quantidade, DeCentavos(tabela), DeCentavos(venda),
                                  complemento);
                // A line taken again within its limits no longer needs its earlier request.
                const int anterior = AbrirConsultaValor(QStringLiteral("select coalesce(max(descpvcod),0) from descpv "
                                                                       "where descpvtipo = 'I' and descpvpvcod = :0 "
                                                                       "and descpvpviseq = :1"),
                                                        QVariantList{pedido, sequencia})
                                         .toInt();
                if (anterior > 0 && !solicitar)
                    TServicoAutorizacaoDesconto().ExcluirSolicitacoesPedido(anterior);
            } else {
                sequencia = IncluirItemPedido(pedido, empresa, produto, embalagem, quantidade, DeCentavos(tabela),
                                              DeCentavos(venda), complemento);
            }
            if (solicitar)
                TServicoAutorizacaoDesconto().SolicitarAutorizacaoItem(pedido, produto, sequencia, permitido, aplicado);
        });
        // Changing a line from 10 to 12 adds the weight of 2; for a new line the former quantity
        // is 0 and the whole weight is added. It comes after the transaction, so a failed write
        // leaves the weight alone.
        somarPesoBruto(produto, embalagem, qtde - quantidadeAnterior);
        if (solicitar)
            MostrarMensagem(QStringLiteral("Foi envidada uma solicitação para autorização de desconto.\r\nAguarde "
                                           "aprovação."),
                            tmInformacao);
        // Reads the lines back and empties the item area, which also ends the alteration of the
        // line picked before.
        seguirLinhas();
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

// Refuses a quantity the operation's stock can't cover. Pending orders are let through. Which
// stock counts depends on the operation's status: G the managerial one, C the accounting one and
// GC both, each just where the company has that rule switched on.
void TFormPV::validarEstoqueOperacao(int Produto, double Quantidade)
{
    if (QueryPV[u"pvsta"].AsString().trimmed() == QLatin1String("AP"))
        return;
    // Only what goes beyond the quantity the order already attends of the product.
    const double atendido = AbrirConsultaValor(QStringLiteral("select pviqtdeate from pvi where pvipvcod=:0 and "
                                                              "pviprocod=:1"),
                                               QVariantList{CodigoPedido(), Produto})
                                .toDouble();
    // Asking for 10 of a product of which the order already attends 6 needs 4 from the free stock.
    const double quantidade = Quantidade - atendido;
    const QString status = m_opnfsta.trimmed();
    const bool gerencial = (status == QLatin1String("G") || status == QLatin1String("GC")) && confSim("conftravaprodutosemestoque");
    const bool contabil =
        (status == QLatin1String("C") || status == QLatin1String("GC")) && confSim("conftravaprodutosemestoquecont");
    // The tiny margin keeps a fractional quantity equal to the stock from being refused over a
    // binary rounding difference.
    if (gerencial && quantidade > m_preco.EstoqueGerencial + 1e-9) {
        editItem("EditQtde")->setFocus();
        throw EGravacaoPedido("Estoque Loja I insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA).");
    }
    if (contabil && m_preco.EstoqueContabil + 1e-9 < quantidade) {
        editItem("EditQtde")->setFocus();
        throw EGravacaoPedido("Estoque Loja II insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA).");
    }
}

// Returns the quantity as a number or throws with the focus on its field. An empty field is shown
// as 0 first and then refused as not greater than zero.
double TFormPV::validarQuantidade(int Produto, int Embalagem)
{
    QLineEdit* edit = editItem("EditQtde");
    if (edit->text().trimmed().isEmpty()) {
        edit->setText(QStringLiteral("0"));
        edit->selectAll();
    }
    const QString texto = edit->text().trimmed();
    const auto recusar = [&](const QString& mensagem) {
        edit->setFocus();
        throw EGravacaoPedido(mensagem.toStdString());
    };
    // Whether fractions are accepted depends on the product and its packaging, and it is judged on
    // the text as typed, before the conversion.
    if (const QString recusa = RecusaQuantidadeFracionada(Produto, Embalagem, texto); !recusa.isEmpty())
        recusar(recusa);
    bool ok = false;
    const double quantidade = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || quantidade <= 0)
        recusar(QStringLiteral("A quantidade deve ser maior que zero!"));
    // Without the cuts in use, and unless the order is pending, the line has to fit in the free
    // stock. With them the quantity isn't limited here.
    if (!confSim("conf_usa_cortes") && QueryPV[u"pvsta"].AsString().trimmed() != QLatin1String("AP")) {
        if (m_preco.EstoqueGerencial <= 0)
            recusar(QStringLiteral("Este produto precisa ter estoque!"));
        if (m_preco.EstoqueGerencial + 1e-9 < quantidade)
            recusar(QStringLiteral("Estoque insuficiente!"));
    }
    return quantidade;
}

// Sets the gross weight, where somarPesoBruto adds to it, and writes it on the same panel of the
// status bar.
void TFormPV::DefinirPesoTotalCesta(double Peso)
{
    m_pesoBruto = Peso;
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Peso Bruto: ") + FormatFloat(QStringLiteral("#,##0.0000"), m_pesoBruto));
}

void TFormPV::sbCestaClick()
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // Lets the user add or remove baskets in a dialog that works on this screen's cached lines.
    // Afterwards the lines are compared with how they stood, the cache is dropped and the
    // differences are written to the database as item entry does.
    if (!QueryPV.IsEditing() || pedido <= 0) {
        MostrarMensagem(QStringLiteral("Inclua ou altere o pedido para lançar uma cesta."), tmInformacao);
        return;
    }
    // The lines as they stand, and the basket an order read again already carries.
    QMap<int, int> antes; // sequence -> product
    QueryPVI.VisitarRegistros([&](bool) {
        antes.insert(QueryPVI[u"pviseq"].AsInteger(), QueryPVI[u"pviprocod"].AsInteger());
        // The first basket number found among the lines is taken when none is known yet. A number
        // already set is kept.
        if (m_cesta < 1)
            m_cesta = std::max(m_cesta, QueryPVI[u"pvi_cesta_id"].AsInteger());
    });
    // Remembered because the dialog may change the weight while it is open, and closing it with
    // nothing included has to bring the former one back.
    const double peso = m_pesoBruto;
    {
        TFrmAddCesta dialogo(*this, this);
        dialogo.ShowModal();
    }
    struct TNova {
        int produto, subsegmento, cesta;
        QString qtde;
        QVariantList custos;
    };
    QList<TNova> novas;
    QSet<int> ficaram;
    // A positive sequence marks a line that was already stored. The others were added by the
    // dialog, and their data is copied out because the cache is about to be discarded.
    QueryPVI.VisitarRegistros([&](bool) {
        if (QueryPVI[u"pviseq"].AsInteger() > 0) {
            ficaram.insert(QueryPVI[u"pviseq"].AsInteger());
            return;
        }
        // The quantity is taken as decimal text, not as a double, so it reaches the database with
        // the digits it has in the line. The costs are carried as they are, nulls included.
        novas.append({QueryPVI[u"pviprocod"].AsInteger(), QueryPVI[u"pviuvessegcod"].AsInteger(),
                      QueryPVI[u"pvi_cesta_id"].AsInteger(), QueryPVI[u"pviqtde"].AsDecimal().Texto(),
                      {QueryPVI[u"pvivcre"].Value(), QueryPVI[u"pvivcfi"].Value(), QueryPVI[u"pvivcme"].Value(),
                       QueryPVI[u"pvivcmf"].Value(), QueryPVI[u"pvivccb"].Value()}});
    });
    // The remaining lines all come from those there before, so equal counts mean that none was
    // removed. With no new line either, nothing needs to be written.
    if (novas.isEmpty() && ficaram.size() == antes.size()) {
        m_pesoBruto = peso; // nothing included: the dialog was closed
        QueryPVI.CancelUpdates();
        return;
    }
    // The dialog's rows are written by the statements below. Left in the cache, they would be
    // applied a second time when the order is saved.
    QueryPVI.CancelUpdates();
    try {
        for (auto l = antes.constBegin(); l != antes.constEnd(); ++l)
            if (!ficaram.contains(l.key()))
                excluirLinha(l.value(), l.key());
        TControleTransacao::Executar(this, [&] {
            for (const TNova& n : novas) {
                // The dialog gives a sub-segment and not a packaging, so the packaging with the
                // lowest code of that sub-segment is used for the product.
                const int embalagem =
                    AbrirConsultaValor(QStringLiteral("select uvecod from uve where uveestempparcod = :0 and "
                                                      "uveestprocod = :1 and uvessegcod = :2 order by uvecod limit 1"),
                                       QVariantList{empresa, n.produto, n.subsegmento})
                        .toInt();
                // Inserted with zero prices; the sequence returned is then used to put the basket
                // number and the five costs into the same row.
                const int seq = IncluirItemPedido(pedido, empresa, n.produto, embalagem, n.qtde, QStringLiteral("0"),
                                                  QStringLiteral("0"));
                QVariantList v{n.cesta};
                // The values have to follow the statement's numbering: basket as :0, the five
                // costs as :1 to :5, then company, order and sequence as :6 to :8.
                v << n.custos << empresa << pedido << seq;
                ExecutarComando(QStringLiteral("update pvi set pvi_cesta_id = :0, pvivcre = :1, pvivcfi = :2, "
                                               "pvivcme = :3, pvivcmf = :4, pvivccb = :5 where pvipvempparcod = :6 "
                                               "and pvipvcod = :7 and pviseq = :8"),
                                v);
            }
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after a failure too, since the removals may already be in the database and the grid has
    // to show what is really there.
    seguirLinhas();
}

// Adds the weight of a quantity to the order's gross weight, or takes it off when the quantity is
// negative. Three units of 0.5 add 1.5. Both parts are rounded to four decimals, as many as the
// panel shows, so repeated changes don't build up a difference.
void TFormPV::somarPesoBruto(int Produto, int Embalagem, double Quantidade)
{
    const double peso = AbrirConsultaValor(QStringLiteral("select uvepesobruto from uve where uveprocod=:0 and uvecod=:1"),
                                           QVariantList{Produto, Embalagem})
                            .toDouble();
    m_pesoBruto = ArredondarValor(m_pesoBruto, 4) + ArredondarValor(Quantidade * peso, 4);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Peso Bruto: ") + FormatFloat(QStringLiteral("#,##0.0000"), m_pesoBruto));
}

void TFormPV::DBEditFreteChange()
{
    if (!QueryPV.IsEditing())
        return;
    try {
        // Runs while the value is being typed, so the text is first passed to the fields. A text
        // that isn't a number yet throws, and the totals stay as they were.
        for (const char* nome : {"DBEditFrete", "DBEditSeguro"})
            if (auto* e = findChild<TDBEdit*>(QString::fromLatin1(nome)))
                e->UpdateRecord();
    } catch (const std::exception&) {
        return; // a value half typed
    }
    // The freight goes into the order's totals, the insurance into the total shown only.
    const double linhas = AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtde*coalesce(pvivv,0)),0) from pvi "
                                                            "where pvipvempparcod = :0 and pvipvcod = :1"),
                                             QVariantList{QueryPV[u"pvempparcod"].AsInteger(), CodigoPedido()})
                              .toDouble();
    const double frete = QueryPV[u"pvvlfrete"].AsFloat();
    // Lines of 100.00 with 12.00 of freight make 112.00. The lines are summed again from the
    // database, so repeated keystrokes never add one freight to another.
    QueryPV[u"pvvltotal"].SetAsFloat(linhas + frete);
    QueryPV[u"pvvltotalate"].SetAsFloat(linhas + frete);
    QueryPV[u"pvvltotalatecar"].SetAsFloat(linhas + frete);
    mostrarTotais();
}

QString TFormPV::detalheDesconto(double Permitido, double Aplicado, qint64 Produto, qint64 Venda, bool Aumento) const
{
    return DetalheDesconto(Permitido, Aplicado, Produto, Venda, Aumento);
}

// Refuses a line whose discount the representative's flexible balance can't cover. Discounts by
// quantity or promotion don't draw on the balance, and neither does a line sold at or above its
// table value.
void TFormPV::validarSaldoFlexivelItem(int Produto, qint64 Tabela, qint64 Venda, double Quantidade, double Aplicado,
                                       int DescontoQtde, int Promocao)
{
    if (DescontoQtde > 0 || Promocao > 0 || Aplicado <= 0)
        return;
    // The client, the product's stock row and the representative must all take part in the flexible balance.
    const bool participa =
        AbrirConsultaValor(QStringLiteral("select coalesce((select clicalcdebcred from cli where cliparcod = :0),'N') = "
                                          "'S' and coalesce((select rcausadebcred from rca where rcaparcod = :1),'N') = "
                                          "'S' and coalesce((select coalesce(estcalcdebcred,'S') from est where "
                                          "estprocod= :2 and estempparcod = :3),'N') = 'S'"),
                           QVariantList{QueryPV[u"pvcliparcod"].AsInteger(), QueryPV[u"pvrcaparcod"].AsInteger(),
                                        Produto, QueryPV[u"pvempparcod"].AsInteger()})
            .toBool();
    if (!participa)
        return;
    // In cents: table 100.00 sold at 90.00, three units, gives 3000; with 5.00 of discount already
    // in the order the need is 3500. The line is refused when the balance is below 35.00.
    const qint64 desconto = std::llround(double(Tabela - Venda) * Quantidade)
                            + std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100);
    if (desconto > 0 && desconto > std::llround(m_saldoFlexivel * 100)) {
        editItem("EditPercDescAplicado")->setFocus();
        throw EGravacaoPedido("Saldo flexível insuficiente para incluir o item.");
    }
}

// Judges a line under a quantity-discount band. False means the band covers the discount, true
// that an authorization has to be requested, and it throws when neither is possible or when no
// band fits the quantity.
bool TFormPV::validarDescontoQuantidade(const QString& Quantidade, double Aplicado)
{
    const double qtde = Quantidade.toDouble();
    const TFaixaDescontoQtde* faixa = FaixaDaQuantidade(m_faixas, qtde);
    if (!faixa)
        throw EGravacaoPedido("Promoção Desconto por Quantidade informado, mas dados não foram encontrados.");
    // A band with a fixed value has no rate to compare. For the others the rate has to reach the
    // applied discount: a band of 5.00 covers 5.00 and not 7.00, with a margin for percentages
    // rounded to two decimals.
    if (faixa->ValorFixo() || faixa->Taxa >= Aplicado - 0.005)
        return false;
    if (ConfSim(QStringLiteral("confusasolicitautorizdesc")))
        return true;
    throw EGravacaoPedido(
        (QStringLiteral("Promoção Desconto por Quantidade.\r\nDesconto informado maior que o desconto da promoção para "
                        "essa quatidade.\r\nDesconto informado   : ")
         + editItem("EditPercDescAplicado")->text() + QStringLiteral("\r\nQuantidade informada : ")
         + editItem("EditQtde")->text() + QStringLiteral("\r\nDesc/Qtde : de ") + QString::number(faixa->De)
         + QStringLiteral(" à ") + QString::number(faixa->Ate) + QStringLiteral(" ") + dinheiro(faixa->Taxa)
         + QStringLiteral("% de desconto."))
            .toStdString());
}

void TFormPV::EditQtdeChange()
{
    // A text ending in a comma is a number still being typed, such as "1,", so the band isn't
    // chosen again until the next digit arrives.
    if (!editItem("EditQtde")->text().endsWith(QLatin1Char(',')))
        AplicarDescontoQuantidade();
    CalcularImpostosItem();
}

void TFormPV::AplicarDescontoQuantidade()
{
    aplicarFaixaQuantidade({.Texto = DeCentavos, .SemDesconto = "0,00", .ValorFixo = true});
}

// Shows the taxes and final values of the item being typed; nothing is stored. It is called again
// after each change of quantity, price or percentage, and anything that can't be read yet appears
// as zero.
void TFormPV::CalcularImpostosItem()
{
    const int produto = editItem("EditProCod")->text().toInt();
    TPoliticaPVI politica;
    QString st = QStringLiteral("0"), ipi = QStringLiteral("0");
    try {
        const QString quantidade = editItem("EditQtde")->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const QString venda = DeCentavos(ParaCentavos(editItem("EditVlVenda")->text()));
        bool ok = false;
        politica.Quantidade = quantidade.toDouble(&ok);
        if (produto > 0 && ok) {
            // Multiplied and rounded in the database as numeric, so the result is exact to the
            // cent: 2 units at 50.00 with an index of 0.05 give 5.00. The index multiplies the
            // value as it is, without a division by 100.
            ipi = AbrirConsultaValor(QStringLiteral("select round(cast(:0 as numeric) * cast(:1 as numeric) * cast(:2 "
                                                    "as numeric), 2)::text"),
                                     QVariantList{quantidade, venda, m_preco.IndiceIPI})
                      .toString();
            st = ValorSTItem(QueryPV[u"pvempparcod"].AsInteger(), m_preco.Livro, produto, quantidade, venda);
        }
        politica.ValorVenda = venda.toDouble();
        politica.ValorTabela = DeCentavos(ParaCentavos(editItem("EditVlProduto")->text())).toDouble();
    } catch (const std::exception&) {
        // a value half typed shows no taxes
    }
    // Filled outside the try, so the fields are rewritten even when the texts couldn't be read and
    // old taxes don't stay beside a new value.
    politica.DivisorUnidade = m_preco.DivisorUnidade;
    politica.ValorST = st.toDouble();
    politica.ValorIPI = ipi.toDouble();
    definirTexto(this, "EditPviVlST", dinheiro(politica.ObterValorST()));
    definirTexto(this, "EditPviVlIPI", dinheiro(politica.ObterValorIPI()));
    definirTexto(this, "EditPviVlFinal", FormatFloat(QStringLiteral("#,##0.0000"), politica.CalcularValorTotal()));
    definirTexto(this, "EditPviVlFinalUnit",
                 FormatFloat(QStringLiteral("#,##0.0000"), politica.CalcularValorFinalUnitario()));
    definirTexto(this, "EditVlUnit", FormatFloat(QStringLiteral("#0.00"), politica.CalcularValorUnitario()));
}

// Brings the chosen line into the item area to be changed or removed. The chosen sequence is set
// just for the duration of VerificarItemExistente and then cleared; kept, it would tie the next
// product typed to this line.
void TFormPV::DBGridItensDblClick()
{
    if (!QueryPV.IsEditing() || !QueryPVI.Active() || QueryPVI.IsEmpty())
        return;
    preencherProdutoDaLinha();
    m_seqEscolhida = QueryPVI[u"pviseq"].AsInteger();
    CarregarPrecoProduto();
    VerificarItemExistente();
    m_seqEscolhida = 0;
}

void TFormPV::MostrarImagemProduto()
{
    // The product in the item area comes first, and the current line serves when that area is
    // empty. With neither nothing opens.
    int produto = editItem("EditProCod")->text().toInt();
    if (produto <= 0 && QueryPVI.Active() && !QueryPVI.IsEmpty())
        produto = QueryPVI[u"pviprocod"].AsInteger();
    if (produto <= 0)
        return;
    TFormPVImgPro imagem;
    imagem.MostrarImagem(produto);
}

// Has to follow each change written directly to the lines. It reads them again, recomputes
// discount, volume and totals in the header row and empties the item area, so a caller that still
// needs something from that area must read it first.
void TFormPV::seguirLinhas()
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    m_seqAlterando = 0;
    // Opened again with the order and company it already had. The close makes it read the database
    // instead of keeping the rows in memory.
    QueryPVI.Close();
    QueryPVI.Open();
    // The header's totals follow the lines (the save sums them again in its transaction).
    const double linhas = AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtde*coalesce(pvivv,0)),0) from "
                                                            "pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                                             QVariantList{empresa, pedido})
                              .toDouble();
    // Two units with table value 50.00 sold at 45.00 put 100.00 - 90.00 = 10.00 into the discount
    // below. An order without lines gives 0, and so clears a discount left from removed lines.
    const double frete = QueryPV[u"pvvlfrete"].AsFloat();
    // The header's discount is what the lines give off their table values.
    QueryPV[u"pvvldesc"].SetAsFloat(
        AbrirConsultaValor(QStringLiteral("select coalesce(round(sum(pviqtde*pvivltab) - sum(pviqtde*pvivlven), 2),0) "
                                          "from pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                           QVariantList{empresa, pedido})
            .toDouble());
    QueryPV[u"pvmetrocubico"].SetAsFloat(
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(pvimetrocubico),0) from pvi where pvipvempparcod = :0 and "
                                          "pvipvcod = :1"),
                           QVariantList{empresa, pedido})
            .toDouble());
    QueryPV[u"pvvltotal"].SetAsFloat(linhas + frete);
    QueryPV[u"pvvltotalate"].SetAsFloat(linhas + frete);
    QueryPV[u"pvvltotalatecar"].SetAsFloat(linhas + frete + QueryPV[u"pvvlseguro"].AsFloat());
    mostrarTotais();
    limparAreaItem();
    // Comes after the discount was set, because the balance shown as available is reduced by it.
    lerContextoVendedor();
}

// Empties the price and the bands behind the edits along with the edits themselves. If they
// stayed, the next product's limits and taxes could be judged by the former one's data.
void TFormPV::limparAreaItem()
{
    for (const char* nome : {"EditProCod", "EditProDes", "EditUVECod", "EditEmbDes", "EditUn", "EditMaster",
                             "EditQtde", "EditVlProduto", "EditVlVenda", "EditPercDesc", "EditPercDescAplicado",
                             "EditPercAum", "EditDescQtdeCod", "EditPromocao", "EditEstoqueGerencial", "EditVlUnit",
                             "EditPviVlST", "EditPviVlIPI", "EditPviVlFinal", "EditPviVlFinalUnit"})
        editItem(nome)->clear();
    m_preco = {};
    m_faixas.clear();
    m_descontoQtdeAplicado = false;
}

// ---- the order's discount -----------------------------------------------------------------------------------------

void TFormPV::EditTotalPercDescEnter()
{
    // The text on entry is what the exit compares with and what a refused discount goes back to.
    // The percentage and the value edits share this variable, since just one of them has the focus
    // at a time.
    m_descontoEntrada = editItem("EditTotalPercDesc")->text();
}

void TFormPV::DBEditVlDescEnter()
{
    m_descontoEntrada = QueryPV.Active() ? QueryPV[u"pvvldesc"].AsString() : QString();
}

void TFormPV::EditTotalPercDescExit()
{
    QLineEdit* edit = editItem("EditTotalPercDesc");
    // Leaving the field as it was does nothing, so passing through it doesn't spread the discount
    // again over lines whose prices were typed one by one.
    if (!QueryPV.IsEditing() || edit->text() == m_descontoEntrada)
        return;
    julgarDescontoCabecalho(
        [&] {
            // The percentage is read in hundredths: "10,00" is 1000, and 10000 or more would be
            // the whole value and is refused. On a table value of 200.00 it gives 20000 * 1000 /
            // 10000 = 2000 cents, a discount of 20.00.
            const qint64 percentual = ParaCentavos(edit->text().isEmpty() ? QStringLiteral("0") : edit->text());
            if (percentual >= 10000)
                throw EGravacaoPedido("Só é possível conceder um desconto menor que 100%");
            const qint64 tabela = ParaCentavos(editItem("EditVlTabela")->text());
            return aplicarDescontoCabecalho(DeCentavos(MultiplicarDividir(tabela, percentual, 10000)),
                                            percentual / 100.0);
        },
        [&] {
            // Runs when the discount isn't accepted: the former text returns and the focus stays
            // for another try.
            edit->setText(m_descontoEntrada);
            edit->setFocus();
        });
}

void TFormPV::DBEditVlDescExit()
{
    if (!QueryPV.IsEditing())
        return;
    // Copied because aplicarDescontoCabecalho clears the shared variable on success, and because
    // the undo step below still needs the value the field had.
    const QString entrada = m_descontoEntrada;
    auto* edit = findChild<TDBEdit*>(QStringLiteral("DBEditVlDesc"));
    julgarDescontoCabecalho(
        [&] {
            if (edit)
                edit->UpdateRecord(); // the typed value is in the field before it is judged
            const qint64 valor = ParaCentavos(QueryPV[u"pvvldesc"].AsString().isEmpty()
                                                  ? QStringLiteral("0")
                                                  : QueryPV[u"pvvldesc"].AsString());
            // Compared in cents and not as text, so "10" and "10,00" count as the same value. The
            // answer is true because an unchanged discount is already accepted.
            if (valor == ParaCentavos(entrada.isEmpty() ? QStringLiteral("0") : entrada))
                return true;
            const qint64 tabela = ParaCentavos(editItem("EditVlTabela")->text());
            // The limit applies when there is a table value; a discount equal to it would leave
            // the order at zero and is refused as well.
            if (tabela > 0 && valor >= tabela)
                throw EGravacaoPedido("Só é possível conceder um desconto menor que o valor do pedido");
            const double percentual = tabela > 0 ? double(valor) * 100.0 / double(tabela) : 0;
            return aplicarDescontoCabecalho(DeCentavos(valor), percentual);
        },
        [&] {
            QueryPV[u"pvvldesc"].SetAsString(entrada.isEmpty() ? QStringLiteral("0") : entrada);
            if (edit)
                edit->setFocus();
        });
}

// Applies a discount to the order as a whole, given as value and as percentage. It returns false
// when the user declines to ask for the authorization a large discount needs, and throws when the
// order's lines don't allow it.
bool TFormPV::aplicarDescontoCabecalho(const QString& valor, double percentual)
{
    const int pedido = CodigoPedido();
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    exigirLinhasParaDesconto();
    // Lines waiting for (or denied) a discount request hold the header discount back.
    recusarDescontoComSolicitacoes();
    // The limit is the average flexible discount of the lines. With an average of 5.00 a header
    // discount of 5.00 passes and one of 6.00 needs a request.
    const double media = MediaDescontoFlexivelItens(pedido, empresa);
    const int solicitacao = QueryPV[u"descpvcod"].AsInteger();
    if (percentual > media + 0.005) {
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        if (MostrarMensagem(QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\n"
                                           "Percentual Desconto Informado: ")
                                + br.toString(percentual, 'f', 2) + QStringLiteral("\r\nMédia Itens: ")
                                + br.toString(media, 'f', 2)
                                + QStringLiteral("\r\nDeseja requisitar autorização de desconto para esse pedido?"),
                            tmConfirmacao)
            != mrYes)
            return false;
        TServicoAutorizacaoDesconto servico;
        // The earlier request is withdrawn before the new one is made, so the order doesn't keep
        // two, and the header keeps the number of the new one.
        if (solicitacao > 0)
            servico.ExcluirSolicitacoesPedido(solicitacao);
        QueryPV[u"descpvcod"].SetAsInteger(servico.SolicitarAutorizacaoPedido(pedido, media, percentual, 0, 0));
    } else if (solicitacao > 0) {
        // Within the average no authorization is needed, so a request left from a larger discount
        // is removed and the header's reference set to 0.
        TServicoAutorizacaoDesconto().ExcluirSolicitacoesPedido(solicitacao);
        QueryPV[u"descpvcod"].SetAsInteger(0);
    }
    TAguarde aguarde(2);
    // The header keeps the spread totals in edit until the order is saved.
    espalharDescontoCabecalho(valor);
    // The discount changed the prices of the lines, so the totals are shown again before the
    // balance is recalculated from the new discount.
    mostrarTotais();
    // The representative's balance left after this discount.
    lerContextoVendedor();
    m_descontoEntrada.clear();
    return true;
}

void TFormPV::bbSelecionarClick()
{
    try {
        abrirHistorico();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Lists the client's invoices, the latest first, narrowed by the filters that are filled in. The
// items of the current invoice follow through QueryNFAfterScroll.
void TFormPV::abrirHistorico()
{
    const int cliente = QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    QString sql = QStringLiteral(
        "select nfcod, nfnum, nfserie, nfdtemi, nfpvcod, pvpedcli, opnfdes, tcdes, plpgdes, nfvl from nf join par on "
        "parcod = nfparcod left join opnf on opnfcod = nfopnfcod left join tc on tccod = nftccod left join plpg on "
        "plpgcod = nfplpgcod left join pv on pvcod = nfpvcod where nfparcod = :0");
    QVariantList valores{cliente};
    // The filters are typed: their values are bound.
    const auto filtro = [&](QLineEdit* edit, const char* condicao) {
        // Just the digits of what was typed are used. A filter left empty, or holding no digit,
        // adds no condition, so with all of them blank the whole history is listed.
        const QString texto = ExtrairDigitos(edit->text());
        if (texto.isEmpty())
            return;
        sql += QLatin1Char(' ') + QString::fromLatin1(condicao);
        valores << texto;
    };
    filtro(EditHistNF, "and nfnum = :1");
    filtro(EditHistPed, "and nfpvcod = :2");
    filtro(EditHistPedCli, "and pvpedcli = :3");
    filtro(EditHistPro, "and exists (select 1 from nfi where nfinfcod = nfcod and nfiprocod = :4)");
    sql += QStringLiteral(" order by nfdtemi desc");
    // Closed before its text is replaced, since the conditions vary with the filters. The values
    // are given just after the text they belong to.
    QueryNF.Close();
    QueryNF.SetSQL(sql);
    QueryNF.SetParams(valores);
    AbrirDataSet(QueryNF);
    // With no invoice there is no row to follow, and the items of the former search would stay on
    // screen.
    if (QueryNF.IsEmpty())
        QueryNFI.Close();
}

void TFormPV::QueryNFAfterScroll(TDataSet& d)
{
    QueryNFI.Open(d[u"nfcod"].AsInteger());
}

// ---- the checks of "Gravar" ---------------------------------------------------------------------------------------

void TFormPV::validarSaldoFlexivelGravacao(const QString& Status)
{
    // Pending orders and those that reserve no stock don't draw on the representative's balance,
    // so they are saved without this check.
    if (Status == QLatin1String("AP") || !PedidoReservaEstoque(m_opnfsta, Status))
        return;
    // Not for a plan paid at once or cash.
    if (!ExisteRegistro(QStringLiteral("select 1 where coalesce((select plpgpzmedio from plpg where plpgcod = :0),0) > 0 "
                                       "and coalesce((select tctdoc from tc where tccod = :1),'') <> 'DH'"),
                        QVariantList{QueryPV[u"pvplpgcod"].AsInteger(), QueryPV[u"pvtccod"].AsInteger()}))
        return;
    // The discount by quantity and the promotion come from the item area, and the product from the
    // current line, or 0 when the order has none loaded. The discount travels as decimal text made
    // from whole cents.
    TSaldoFlexivelGravacao s;
    s.Pedido = CodigoPedido();
    s.Empresa = QueryPV[u"pvempparcod"].AsInteger();
    s.Cliente = QueryPV[u"pvcliparcod"].AsInteger();
    s.Representante = QueryPV[u"pvrcaparcod"].AsInteger();
    s.Produto = QueryPVI.Active() && !QueryPVI.IsEmpty() ? QueryPVI[u"pviprocod"].AsInteger() : 0;
    s.DescontoQtde = editItem("EditDescQtdeCod")->text().toInt();
    s.Promocao = editItem("EditPromocao")->text().toInt();
    s.Desconto = DeCentavos(std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100));
    try {
        ValidarSaldoFlexivelGravacao(s);
    } catch (const ERecusaItemPedido& e) {
        // The refusal is about a line's discount, so the page with index 1 and the percentage
        // field are brought up before the exception goes on to the save.
        PageControl1->setCurrentIndex(1);
        editItem("EditPercDescAplicado")->setFocus();
        throw;
    }
}

// The header's checks, shared by the save and by Enter in the discount and freight fields. The
// first missing code is the one reported. The representative's name in the message is taken from
// the label on screen, so both use the same word.
void TFormPV::validarCabecalho()
{
    const QString vendedor = findChild<QLabel*>(QStringLiteral("Label_DBEditRcaCod"))->text();
    if (QueryPV[u"pvrcaparcod"].AsInteger() <= 0)
        throw EGravacaoPedido((QStringLiteral("Informe o ") + vendedor + QStringLiteral(".")).toStdString());
    for (const auto& [coluna, mensagem] :
         {std::pair{u"pvcliparcod", "Informe o Cliente."}, {u"pvopnfcod", "Informe a Operação da Nota Fiscal."},
          {u"pvplpgcod", "Informe o Plano de Pagamento."}, {u"pvtccod", "Informe a Cobrança."}})
        if (QueryPV[coluna].AsInteger() <= 0)
            throw EGravacaoPedido(mensagem);
    // Comes last, because the address is judged by operation, company and client, and the first
    // and the last of these are known to be filled by now.
    validarEnderecoNFe();
}

void TFormPV::ValidarCabecalhoAoTeclarEnter(int& Key)
{
    // Just the two Enter keys lead to the check, and just while editing. When the header passes,
    // the key goes on and moves the focus as usual.
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || !QueryPV.IsEditing())
        return;
    try {
        validarCabecalho();
    } catch (const std::exception& e) {
        Key = 0; // refused: the focus stays (or is on the field at fault)
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// A refusal about the client's address brings the first page and the client's field into view. The
// exception then continues, so neither the save nor Enter goes any further.
void TFormPV::validarEnderecoNFe()
{
    try {
        ValidarEnderecoNFeCliente(QueryPV[u"pvopnfcod"].AsInteger(), QueryPV[u"pvempparcod"].AsInteger(),
                                  QueryPV[u"pvcliparcod"].AsInteger());
    } catch (const EGravacaoPedido&) {
        PageControl1->setCurrentIndex(0);
        DBEditCliCod->setFocus();
        throw;
    }
}

// Gives a counter order (channel BL) saved as AA a load of its own, since it goes through no
// loading screen. Any other order leaves at once.
void TFormPV::criarCarregamentoBalcao(const QString& Status)
{
    if (QueryPV[u"pvcanal"].AsString().trimmed() != QLatin1String("BL") || Status != QLatin1String("AA"))
        return;
    const int pedido = CodigoPedido();
    try {
        TControleTransacao::Executar(this, [&] {
            // The load numbering first, then the order: only an order still without a load, read under its lock,
            // gets one, so two saves never make two loads.
            const int empresa = QueryPV[u"pvempparcod"].AsInteger();
            BloquearNumeracaoCarga(empresa);
            // The lock makes a second save wait here. When it goes on, the order already has a
            // load, the row no longer matches, and it leaves without making another.
            if (!ExisteRegistro(QStringLiteral("select 1 from pv where pvcod = :0 and pvcarcod is null for update"), pedido))
                return;
            // The number is the next one of the company, taken under the lock above, while the
            // code comes from the sequence and is returned to be written into the order.
            const int carga = AbrirConsultaValor(
                                  QStringLiteral("insert into car (carempparcod,carcod,carnum,carsta,cartmecod,cartf,"
                                                 "carparcod,carveicod,carmotparcod,car_conf_cega_liberado,carobs) values "
                                                 "(:0,nextval('car_carcod_seq'),:1,'MT',null,'F',null,null,null,'N',"
                                                 "'Carregamento Balcão') returning carcod"),
                                  QVariantList{empresa, ProximoNumeroCarga(empresa)})
                                  .toInt();
            ExecutarComando(QStringLiteral("update pv set pvcarcod=:0 where pvcod=:1"), QVariantList{carga, pedido});
        });
    } catch (const std::exception& e) {
        // The order has been saved by the time this runs, so an error here is told and goes no
        // further.
        MostrarMensagem(QStringLiteral("Erro ao recuperar recuperar carregamento do pedido.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
}

// ---- installments typed by hand ------------------------------------------------------------------------------------

void TFormPV::QPvPlpgAfterPost(TDataSet& d)
{
    // Compared in cents with the value the row had when its edit began. Posting a row after
    // changing just its date or payment type leaves the other installments alone. The flags stop
    // the posts made by the spreading itself from starting another one.
    const bool alterado = std::llround(d[u"pvplpgv"].AsFloat() * 100) != std::llround(m_valorParcelaEditada * 100);
    if (alterado && !m_gerandoParcelas && !m_redistribuindo)
        redistribuirParcelas(false);
    if (!m_gerandoParcelas)
        mostrarTotais();
}

void TFormPV::redistribuirParcelas(bool Todas)
{
    // The rest of the order total after the rows up to the edited one, spread in cents over the rows after it (or the
    // whole total over every row).
    const qint64 total = std::llround(QueryPV[u"pvvltotal"].AsFloat() * 100);
    // The edited row is the boundary: it and the rows before it keep their values. With a total of
    // 100.00, four rows and 40.00 in the first two, editing the second leaves 6000 cents for the
    // other two, or 30.00 each.
    const int atual = QPvPlpg.RecNo();
    QList<qint64> valores;
    qint64 ate = 0;
    int linha = 0;
    QPvPlpg.VisitarRegistros([&](bool) {
        ++linha;
        if (!Todas && linha <= atual)
            ate += std::llround(QPvPlpg[u"pvplpgv"].AsFloat() * 100);
    });
    const int seguintes = Todas ? linha : linha - atual;
    // Nothing is changed when the edited row is the last or when the typed values already reach
    // the total. The difference then stays visible in the totals for the user to settle.
    if (seguintes <= 0 || (!Todas && total <= ate))
        return;
    valores = DividirParcelas(total - ate, seguintes);
    // Raised while rows are posted below, because each Post calls QPvPlpgAfterPost. The guard
    // lowers it on an error too and puts the cursor back on the row the user was editing.
    m_redistribuindo = true;
    auto fim = qScopeGuard([&] {
        m_redistribuindo = false;
        if (atual >= 1 && atual <= QPvPlpg.RecordCount())
            QPvPlpg.SetRecNo(atual);
    });
    int i = 0;
    linha = 0;
    for (QPvPlpg.First(); !QPvPlpg.Eof(); QPvPlpg.Next()) {
        ++linha;
        if (!Todas && linha <= atual)
            continue;
        QPvPlpg.Edit();
        // After a deletion the rows are numbered again from 1: installments 1 and 3 become 1 and
        // 2. In the other case the numbers don't change.
        if (Todas)
            QPvPlpg[u"pvplpgparc"].SetAsInteger(linha);
        // The parts are taken in sequence just by the rows that are rewritten, so the skipped ones
        // don't use any up.
        QPvPlpg[u"pvplpgv"].SetAsFloat(valores.value(i++) / 100.0);
        QPvPlpg.Post();
    }
}

void TFormPV::ExcluirParcela()
{
    // Removes the current installment and spreads the order total over those that remain: of four
    // rows of 25.00, the three left share the whole 100.00 again.
    if (!QueryPV.IsEditing() || !QPvPlpg.Active() || QPvPlpg.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa parcela?"), tmConfirmacao) != mrYes)
        return;
    try {
        // A row being typed is only given up: the cursor would otherwise land on another row and delete it.
        if (QPvPlpg.State() == TDataSetState::dsInsert) {
            QPvPlpg.Cancel();
            mostrarTotais();
            return;
        }
        // An edit in progress is dropped before the deletion, so its half-typed values aren't
        // posted and no spreading starts from them.
        if (QPvPlpg.IsEditing())
            QPvPlpg.Cancel();
        QPvPlpg.Delete();
        if (!QPvPlpg.IsEmpty()) {
            QPvPlpg.First();
            // With every row included, the values typed by hand are replaced as well. When the
            // last installment was deleted there is nothing to spread, and the totals alone are
            // shown.
            redistribuirParcelas(true);
            if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridParcelas")))
                grade->SetSelectedIndex(0);
        }
        mostrarTotais();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
