/*
 * Edits production orders on screen and hands them over whole when saved. CarregarOrdem fills
 * QueryOPI with the items and QOpiMp with their raw materials, while QueryProMP holds the
 * composition of the one product on the panel. Choosing a product opens that composition,
 * CalcularQuantidades sets need against availability, and AdicionarItem moves the panel into the
 * two order queries. tbGravarClick packs those rows into a TOrdemProducao and reloads what was
 * stored. m_estado decides what is allowed at each moment, and every load puts it back to
 * Consulta.
 */
#include "UnOP.h"

#include "UnOPIncluiMPReprocesso.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnMensagemServico.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

namespace {

// The product's composition with each raw material's free stock and costs in the company (:1).
QString SQLMateriasPrimas()
{
    // The two zero casts only create the columns qtdedisp and qtdefin, which CalcularQuantidades
    // fills on the screen. The constant 'S' marks rows of the composition; rows appended later for
    // reprocessing carry 'N'.
    return QStringLiteral("select prompmpcod, %1 as estdisp, prodes, uvedes, prompmpqtde, proref, cast('S' as "
                          "varchar(1)) as fazpartedacomposicao, estcustocompra, estcustoreal, coalesce("
                          "estcustocompramedio, 0) as estcustocompramedio, coalesce(estcustorealmedio, 0) as "
                          "estcustorealmedio, cast(0 as numeric(15, 4)) as qtdedisp, cast(0 as numeric(15, 4)) as "
                          "qtdefin from promp join pro on procod = prompmpcod join uve on uveprocod = procod and "
                          "uvetipo = 'P' join marcas on promarcascod=marcascod join est on estprocod = prompmpcod "
                          "where prompprocod =:0 and estempparcod =:1 order by prompmpcod")
        .arg(SQLEstoqueDisponivel());
}

// The packaging comes by left join, so an item whose product has no 'P' packaging still appears,
// with an empty uvedes.
const char* const kItens =
    "select opi.*, prodes, proref, uvedes from opi join pro on procod = opiprocod left join uve on uveprocod = procod "
    "and uvetipo = 'P' where opiopcod = :0 order by opiprocod";
const char* const kMateriasPrimasOrdem =
    "select opimp.*, prodes, uvedes, proref from opimp join pro on procod = opimpprocod left join uve on uveprocod = "
    "procod and uvetipo = 'P' where opimpopiopcod = :0 order by opimpopiprocod, opimpprocod";

// Dots are removed as thousands separators, so "1.500" reads as 1500; empty or unreadable text
// gives 0, which the callers' checks for a positive quantity then refuse.
double Numero(const QLineEdit* e) { return StrToFloatDef(e->text().trimmed().remove(QLatin1Char('.')), 0); }

const QString kQtde = QStringLiteral("#,##0.000");

} // namespace

// Status is the text of a PostgreSQL array, such as "{AA,SP}", cast to text[] in the condition; a
// bare "AA" without braces would fail in that cast.
TConsultaBusca ListaOrdensProducao(int Empresa, const QString& Status)
{
    return TConsultaBusca({TColunaBusca("cast(opcod as varchar(20))", "opcod"), TColunaBusca("opempparcod"),
                           TColunaBusca("pardes", "usuario"), TColunaBusca("opcadhorario", "DtLanc"),
                           TColunaBusca("opsta", "status")},
                          QStringLiteral("op left join par on parcod = opcadusuparcod"),
                          QStringLiteral("opempparcod = :1 and opsta = any(cast(:2 as text[]))"),
                          QVariantList{Empresa, Status}, 0);
}

TFormOP::TFormOP(QWidget* parent)
    : TFormBase(parent), DsProMP(&QueryProMP, false), DsOPI(&QueryOPI, false), DsOpiMp(&QOpiMp, false)
{
    DefinirAjudaF1(this, 52);
    setObjectName(QStringLiteral("FormOP"));
    QueryProMP.Name = QStringLiteral("QueryProMP");
    QueryOPI.Name = QStringLiteral("QueryOPI");
    QOpiMp.Name = QStringLiteral("QOpiMp");
    for (TQuery* q : {&QueryProMP, &QueryOPI, &QOpiMp})
        q->SetCachedUpdates(true); // held on the screen; the save hands the order to GravarOrdemProducao
    // Set on AfterOpen because the query is opened again for each product put on the panel.
    QueryProMP.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"prompmpqtde", "qtdedisp", "qtdefin", "estdisp"})
            d[c].SetDisplayFormat(kQtde);
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormOP(),
                          {{"promp", &DsProMP}, {"opi", &DsOPI}, {"opimp", &DsOpiMp}});
    setWindowTitle(QStringLiteral("Manutenção de Ordens de Produção"));
    for (TDBGrid* g : {DBGridProMP, DBGrid1, DBGrid2})
        g->SetReadOnly(true);
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    LigarEnterDecimal(EditQtde, [this] { AdicionarItem(); });
    // textEdited fires for typing but not for setText, so code that fills EditQtde itself has to
    // call CalcularQuantidades afterwards, as TratarItemExistente does.
    connect(EditQtde, &QLineEdit::textEdited, this, [this] { CalcularQuantidades(); });
    // A double click on an item brings it back to the panel.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_estado == Consulta || QueryOPI.IsEmpty())
            return;
        PageControl1->setCurrentIndex(0);
        Editcodpro->setText(QueryOPI[u"opiprocod"].AsString());
        // Called by hand, since setText moves no focus and would not set off the exit handler.
        EditcodproExit();
    });
    connect(bbPro, &QAbstractButton::clicked, this, [this] {
        if (m_estado == Consulta)
            return;
        // Only gives the search a place to put the description; EditcodproExit reads the product
        // again and fills the visible fields.
        QLineEdit descricao;
        const TConsultaBusca lista(
            {TColunaBusca("procod", "Código"), TColunaBusca("prodes", "Descrição"), TColunaBusca("uvedes", "Embalagem"),
             TColunaBusca(SQLEstoqueDisponivel(), "Estoque")},
            QStringLiteral("pro join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod and "
                           "estempparcod = :1"),
            QStringLiteral("exists (select 1 from promp where prompprocod = procod)"), QVariantList{Sessao().Empresa},
            1);
        if (MostrarPesquisa(nullptr, {Editcodpro}, {&descricao}, lista, false, true, true)) {
            const QString modo = bbPro->text(); // the list gives a code, whatever the mode
            bbPro->setText(QStringLiteral("Pro."));
            EditcodproExit();
            bbPro->setText(modo);
        }
    });
    MostrarModoBuscaProduto(bbPro, TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto));
    // A space opens the list; a code takes digits only.
    TEventosControle::De(Editcodpro)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // Clearing Key swallows the space, so it opens the list without being typed into the code.
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            bbPro->click();
        } else if (bbPro->text() == QLatin1String("Pro.") && Key.isPrint() && !Key.isDigit()) {
            Key = QChar();
        }
    };
    connect(DBGridProMP, &QAbstractItemView::doubleClicked, this, [this] { DBGridProMPDblClick(); });
    // Order 0 is the empty screen: the form starts in Consulta with no order loaded.
    CarregarOrdem(0);
}

TFormOP::~TFormOP() = default;

void TFormOP::bbsetaClick()
{
    if (m_estado != Consulta)
        MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(bbPro->text()));
}

void TFormOP::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Serves both to load an order and to reset the screen. When no row matches, the list is empty and
// value() yields null variants, so the code becomes 0 and the texts blank. An order of another
// company is treated the same way, as the company is part of the condition.
void TFormOP::CarregarOrdem(int Ordem)
{
    const QVariantList o = AbrirConsultaValor(QStringLiteral("select opcod, opsta, to_char(opcadhorario, 'dd/mm/yyyy "
                                                             "hh24:mi'), pardes, opobs from op left join par on parcod "
                                                             "= opcadusuparcod where opcod = :0 and opempparcod = :1"),
                                              QVariantList{Ordem, Sessao().Empresa})
                               .toList();
    m_ordem = o.value(0).toInt();
    m_status = o.value(1).toString().trimmed();
    // The version is taken at load time and travels unchanged to the save in o.Versao, so it
    // describes the order as it was when this screen read it.
    m_versao = m_ordem > 0 ? VersaoOrdemProducao(dbkuo(), m_ordem) : QString();
    LabelCodigo->setText(QStringLiteral("Código: %1").arg(m_ordem > 0 ? QString::number(m_ordem) : QString()));
    EditData->setText(o.value(2).toString());
    EditPardes->setText(o.value(3).toString());
    MemoObs->setPlainText(o.value(4).toString());
    QueryOPI.Close();
    QueryOPI.SetSQL(QString::fromLatin1(kItens));
    // Opened with m_ordem, not with the parameter: an order that was not found in this company has
    // become 0 and must not show its items.
    QueryOPI.Open(m_ordem);
    QOpiMp.Close();
    QOpiMp.SetSQL(QString::fromLatin1(kMateriasPrimasOrdem));
    QOpiMp.Open(m_ordem);
    m_estado = Consulta;
    m_reservado.clear();
    LimparPainel();
    // Has to come last, because the buttons depend on m_ordem, m_status and m_estado, all set
    // above.
    AtualizarEstado();
}

void TFormOP::AtualizarEstado()
{
    const bool editando = m_estado != Consulta;
    // An order with any other status, such as PD, can be viewed, but Alterar, Excluir and Imprimir
    // stay disabled.
    const bool aberta = m_ordem > 0 && (m_status == QLatin1String("AA") || m_status == QLatin1String("SP"));
    tbNovo->setEnabled(!editando);
    tbBuscar->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && aberta);
    tbExcluir->setEnabled(!editando && aberta);
    tbImprimir->setEnabled(!editando && aberta);
    tbGravar->setEnabled(editando);
    PanelProduto->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
}

// The state is set after CarregarOrdem(0), which would otherwise put it back to Consulta, and the
// date and employee are filled after it for the same reason: the load blanks them. AtualizarEstado
// then runs a second time to enable editing.
void TFormOP::tbNovoClick()
{
    CarregarOrdem(0);
    m_estado = Insercao;
    EditData->setText(AbrirConsultaValor(QStringLiteral("select to_char(now(), 'dd/mm/yyyy hh24:mi')")).toString());
    EditPardes->setText(AbrirConsultaValor(QStringLiteral("select pardes from par where parcod =:0"), Sessao().Usuario)
                            .toString());
    AtualizarEstado();
    PageControl1->setCurrentIndex(0);
    // Qt ignores setFocus on a disabled widget, so this waits until AtualizarEstado has enabled
    // the panel.
    Editcodpro->setFocus();
}

void TFormOP::tbAlterarClick()
{
    if (m_ordem <= 0)
        return;
    // The stored status at this moment: another station may have produced the order since it was loaded.
    if (StatusOrdemProducao(dbkuo(), m_ordem) == QLatin1String("PD")) {
        MostrarMensagem(QStringLiteral("Esta Ordem de Produção já não está mais diponivel para alteração."),
                        tmAdvertencia);
        return;
    }
    // Loaded again so that editing starts from the stored rows and their current version. It also
    // empties m_reservado, which must happen before the loop below fills it.
    CarregarOrdem(m_ordem);
    // What the order reserves now is free again for its own items.
    TQuery q;
    // An item of 100 with 30 produced and 10 lost, using 2 of a material per unit, holds (100 - 30
    // - 10) * 2 = 120. greatest() keeps an item produced beyond its quantity from counting as
    // negative. Reprocessing rows, marked 'N', are left out, and a material used by several items
    // is summed.
    q.SetSQL(QStringLiteral("select m.opimpprocod, sum(greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0) * "
                            "m.opimpqtde) from opi i join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod "
                            "= i.opiprocod and m.opimpreprocesso <> 'N' where i.opiopcod = :0 group by m.opimpprocod"));
    q.Open(m_ordem);
    for (q.First(); !q.Eof(); q.Next())
        m_reservado.insert(q.Fields(0).AsInteger(), q.Fields(1).AsFloat());
    // Comes after the reload, which leaves the screen in Consulta.
    m_estado = Alteracao;
    AtualizarEstado();
}

// Closing QueryProMP is what marks the panel as having no product: CalcularQuantidades,
// AdicionarItem and the reprocessing methods test Active() before they work.
void TFormOP::LimparPainel()
{
    for (QLineEdit* e : {Editcodpro, EditProDes, EditEmbDes, EditProRef, EditEstoque, Editqtderes, EditqtdeBloq,
                         EditqtdeDisp, EditQtdeProAcab, EditQtde, EditQtdeAte})
        e->clear();
    QueryProMP.Close();
}

// Resolves what was typed into one product, then shows its stock and checks whether the order
// already has it. Besides the field's own exit it is called directly after a search or a double
// click. Blank text, or a code of zero, returns silently and leaves the panel as it was.
void TFormOP::EditcodproExit()
{
    // While the search window is open, losing focus to it must not start a lookup on half-typed
    // text.
    if (m_estado == Consulta || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    const QString modo = bbPro->text();
    QString texto = Editcodpro->text().trimmed();
    if (ColunaBuscaProduto(modo) == QLatin1String("procod")) {
        // Strips leading zeros but keeps the last character: "00012" becomes "12", and "000"
        // becomes "0", which the next test turns away.
        texto.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
        if (texto.toInt() <= 0)
            return;
    }
    if (texto.isEmpty())
        return;
    // By code, reference or bar code as the mode says, the text bound.
    const QVariantList p = AbrirConsultaValorPorNumero(
                               dbkuo(),
                               QStringLiteral("select procod, prodes, uvedes, proref from pro join uve on uveprocod = "
                                              "procod and uvetipo = 'P' join est on estprocod = procod and estempparcod "
                                              "= :1 where %1 and exists (select 1 from promp where prompprocod = "
                                              "procod) order by procod limit 1")
                                   .arg(CondicaoBuscaProduto(modo, QStringLiteral(":0"))),
                               QVariantList{texto, Sessao().Empresa})
                               .toList();
    // A reference or bar code is replaced by the product code, because the later steps read this
    // field with toInt().
    if (p.value(0).toInt() > 0)
        Editcodpro->setText(p.value(0).toString());
    if (p.value(0).toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Produto sem composição ou sem estoque nesta empresa."), tmAdvertencia);
        LimparPainel();
        return;
    }
    EditProDes->setText(p.value(1).toString());
    EditEmbDes->setText(p.value(2).toString());
    EditProRef->setText(p.value(3).toString());
    EditQtdeAte->setText(QStringLiteral("0"));
    // The order matters: this opens the composition and brings back the reprocessing rows, over
    // which TratarItemExistente recalculates when the user chooses to change the item.
    MostrarEstoqueProduto();
    TratarItemExistente();
}

// Fills the stock fields and rebuilds QueryProMP for the panel's product from two sources: the
// composition in the database, and the reprocessing rows kept in QOpiMp, which the composition
// query cannot return.
void TFormOP::MostrarEstoqueProduto()
{
    const int produto = Editcodpro->text().toInt();
    const QVariantList e = AbrirConsultaValor(QStringLiteral("select coalesce(estqtde, 0), coalesce(estqtderes, 0), "
                                                             "coalesce(estqtdebloq, 0), %1, coalesce((select "
                                                             "proacabqtde from proacabado where proacabprocod = "
                                                             "estprocod), 0) from est where estprocod = :0 and "
                                                             "estempparcod = :1")
                                                  .arg(SQLEstoqueDisponivel()),
                                              QVariantList{produto, Sessao().Empresa})
                               .toList();
    const QString inteiro = QStringLiteral("#0");
    EditEstoque->setText(FormatFloat(inteiro, e.value(0).toDouble()));
    Editqtderes->setText(FormatFloat(inteiro, e.value(1).toDouble()));
    EditqtdeBloq->setText(FormatFloat(inteiro, e.value(2).toDouble()));
    EditqtdeDisp->setText(FormatFloat(inteiro, e.value(3).toDouble()));
    const double acabada = e.value(4).toDouble();
    // With no positive finished quantity on record the field shows 1, which passes the check for
    // more than zero in AdicionarItem.
    EditQtdeProAcab->setText(acabada > 0 ? FloatToStr(acabada) : QStringLiteral("1"));
    QueryProMP.Close();
    QueryProMP.SetSQL(SQLMateriasPrimas());
    QueryProMP.Open(QVariantList{produto, Sessao().Empresa});
    // The item's reprocessing rows come back into the panel with their quantities.
    for (QOpiMp.First(); !QOpiMp.Eof(); QOpiMp.Next()) {
        // Rows other than 'N' are skipped because the composition query has just supplied them;
        // appending them too would list each material twice.
        if (QOpiMp[u"opimpopiprocod"].AsInteger() != produto
            || QOpiMp[u"opimpreprocesso"].AsString().trimmed() != QLatin1String("N"))
            continue;
        const int mp = QOpiMp[u"opimpprocod"].AsInteger();
        QueryProMP.Append();
        QueryProMP[u"prompmpcod"].SetAsInteger(mp);
        QueryProMP[u"prodes"].SetAsString(QOpiMp[u"prodes"].AsString());
        QueryProMP[u"uvedes"].SetAsString(QOpiMp[u"uvedes"].AsString());
        QueryProMP[u"proref"].SetAsString(QOpiMp[u"proref"].AsString());
        QueryProMP[u"prompmpqtde"].SetAsFloat(QOpiMp[u"opimpqtde"].AsFloat());
        QueryProMP[u"fazpartedacomposicao"].SetAsString(QStringLiteral("N"));
        // QOpiMp keeps the cost for the whole quantity, while the panel works with the unit cost.
        // A quantity of 2.5 with a cost of 10 gives 4 here, and AdicionarItem multiplies it back
        // to 10. A zero quantity gives cost 0 instead of a division by zero.
        const double q = QOpiMp[u"opimpqtde"].AsFloat();
        QueryProMP[u"estcustocompra"].SetAsFloat(q > 0 ? QOpiMp[u"opimpcustocompra"].AsFloat() / q : 0);
        QueryProMP[u"estcustoreal"].SetAsFloat(q > 0 ? QOpiMp[u"opimpcustoreal"].AsFloat() / q : 0);
        // Reprocessing rows draw on estqtdereprocesso, a separate balance from the free stock used
        // for the composition, and it is read afresh since QOpiMp does not carry it.
        QueryProMP[u"estdisp"].SetAsFloat(
            AbrirConsultaValor(QStringLiteral("select coalesce(estqtdereprocesso, 0) from est where estprocod = :0 and "
                                              "estempparcod = :1"),
                               QVariantList{mp, Sessao().Empresa})
                .toDouble());
        QueryProMP.Post();
    }
    CalcularQuantidades();
}

// Refreshes two columns on every row of the panel: qtdefin, what the typed quantity needs, and
// qtdedisp, what may be used. It runs after each change of product, quantity or reprocessing row.
// The Locate below moves the cursor of QueryOPI, so a caller has to locate its item again before
// writing to it, as AdicionarItem does.
void TFormOP::CalcularQuantidades()
{
    if (!QueryProMP.Active())
        return;
    const int produto = Editcodpro->text().toInt();
    const double qtde = Numero(EditQtde);
    // What the order's other items take of each raw material, as the panel's item is replaced.
    QMap<int, double> outros;
    for (QOpiMp.First(); !QOpiMp.Eof(); QOpiMp.Next()) {
        // The panel's own item is left out, as the quantity being typed takes the place of the one
        // in the order.
        if (QOpiMp[u"opimpopiprocod"].AsInteger() == produto)
            continue;
        // Stays 0 when the item is not found, so a raw material row without its item takes
        // nothing.
        double runs = 0;
        if (QueryOPI.Locate(QStringLiteral("opiprocod"), QOpiMp[u"opimpopiprocod"].AsInteger()))
            runs = QueryOPI[u"opiqtde"].AsFloat() - QueryOPI[u"opiqtdeate"].AsFloat()
                   - QueryOPI[u"opiqtdeperda"].AsFloat();
        // Another item of 50 with 20 produced and none lost, at 0.5 per unit, takes 15. qMax keeps
        // an item produced beyond its quantity from giving stock back.
        outros[QOpiMp[u"opimpprocod"].AsInteger()] += qMax(runs, 0.0) * QOpiMp[u"opimpqtde"].AsFloat();
    }
    TControlesDesligados semGrade(QueryProMP);
    for (QueryProMP.First(); !QueryProMP.Eof(); QueryProMP.Next()) {
        const int mp = QueryProMP[u"prompmpcod"].AsInteger();
        QueryProMP.Edit();
        QueryProMP[u"qtdefin"].SetAsFloat(TPoliticaProducao(QueryProMP[u"prompmpqtde"].AsFloat(), qtde)
                                              .CalcularQuantidade());
        // With 40 free in stock, 120 reserved by this order when it was opened for change and 15
        // taken by its other items, 145 can be used. Without the middle term the order would
        // compete with its own reservation.
        QueryProMP[u"qtdedisp"].SetAsFloat(QueryProMP[u"estdisp"].AsFloat() + ReservadoPelaOrdem(mp) - outros.value(mp));
        QueryProMP.Post();
    }
}

// A product not yet in the order returns at once, leaving the panel ready for a new item. For one
// already there the user chooses: changing keeps the panel filled, while deleting, a refused
// deletion and any other answer all end by clearing it.
void TFormOP::TratarItemExistente()
{
    const int produto = Editcodpro->text().toInt();
    if (!QueryOPI.Locate(QStringLiteral("opiprocod"), produto))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        EditQtde->setText(FloatToStr(QueryOPI[u"opiqtde"].AsFloat()));
        EditQtdeAte->setText(FloatToStr(QueryOPI[u"opiqtdeate"].AsFloat()));
        // Needed because setText does not fire textEdited, so the need of each material would
        // still reflect the empty quantity.
        CalcularQuantidades();
        EditQtde->setFocus();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // An item with any produced quantity has to stay in the order, so only a warning is shown.
        if (QueryOPI[u"opiqtdeate"].AsFloat() > 0) {
            MostrarMensagem(QStringLiteral("Não é possível excluir esse item pois já teve quantidade produzida.\r\n"
                                           "Qtde. Atendida: ")
                                + FormatFloat(QStringLiteral("#,##0.00"), QueryOPI[u"opiqtdeate"].AsFloat()),
                            tmAdvertencia);
        } else {
            // Each Delete changes the set, so the search starts over until no raw material of the
            // product is left; only then does the item itself go.
            while (QOpiMp.Locate(QStringLiteral("opimpopiprocod"), produto))
                QOpiMp.Delete();
            QueryOPI.Delete();
        }
    }
    LimparPainel();
}

// Checks the whole panel first and writes only when everything passes, so a refusal leaves
// QueryOPI and QOpiMp with their rows unchanged and the panel still filled for correction.
void TFormOP::AdicionarItem()
{
    if (m_estado == Consulta)
        return;
    // Returns nothing, which lets each check below warn and leave in a single return statement.
    const auto recusar = [this](const QString& texto) {
        MostrarMensagem(texto, tmAdvertencia);
        EditQtde->setFocus();
    };
    if (Editcodpro->text().toInt() <= 0 || !QueryProMP.Active())
        return recusar(QStringLiteral("Informe o produto."));
    if (!(Numero(EditQtdeProAcab) > 0))
        return recusar(QStringLiteral("A quantidade de produto acabado deve ser maior que zero"));
    // An empty field becomes a selected 0, ready to be typed over; the checks below then refuse
    // it.
    if (EditQtde->text().trimmed().isEmpty()) {
        EditQtde->setText(QStringLiteral("0"));
        EditQtde->selectAll();
    }
    const double qtde = Numero(EditQtde);
    // What was already produced is the lower limit: with 30 produced, 25 is refused and 30 is
    // accepted.
    if (qtde < Numero(EditQtdeAte))
        return recusar(QStringLiteral("A quantidade informada deve ser maior/igual à quantidade já atendida na entrada "
                                      "de produção!"));
    if (!(qtde > 0))
        return recusar(QStringLiteral("A quantidade deve ser maior que zero!"));
    // Recalculated so that the comparison below uses the quantity now in the field, including one
    // that was set by code.
    CalcularQuantidades();
    // Both sides are compared as whole ten-thousandths, so binary residue does not cause a
    // refusal: a need of 0.30000000000000004 and a stock of 0.3 both become 3000. The first
    // material that falls short stops the item.
    for (QueryProMP.First(); !QueryProMP.Eof(); QueryProMP.Next())
        if (std::llround(QueryProMP[u"qtdefin"].AsFloat() * 10000)
            > std::llround(QueryProMP[u"qtdedisp"].AsFloat() * 10000))
            return recusar(QStringLiteral("Não existe Matéria-Prima sufuciente para produzir essa quantidade de "
                                          "produto\r\nMatéria-Prima: %1\r\n Qtde Disp: %2\r\n Qtde Final:%3")
                               .arg(QueryProMP[u"prodes"].AsString(), QueryProMP[u"qtdedisp"].DisplayText(),
                                    QueryProMP[u"qtdefin"].DisplayText()));
    const int produto = Editcodpro->text().toInt();
    // Located again because CalcularQuantidades may have moved the cursor. Produced and lost
    // quantities are set to 0 only for a new item; an existing one keeps its own.
    if (QueryOPI.Locate(QStringLiteral("opiprocod"), produto)) {
        QueryOPI.Edit();
    } else {
        QueryOPI.Append();
        // In a new order this is 0, as the code exists only after the save.
        QueryOPI[u"opiopcod"].SetAsInteger(m_ordem);
        QueryOPI[u"opiprocod"].SetAsInteger(produto);
        QueryOPI[u"opiqtdeate"].SetAsFloat(0);
        QueryOPI[u"opiqtdeperda"].SetAsFloat(0);
    }
    QueryOPI[u"prodes"].SetAsString(EditProDes->text());
    QueryOPI[u"uvedes"].SetAsString(EditEmbDes->text());
    QueryOPI[u"proref"].SetAsString(EditProRef->text());
    QueryOPI[u"opiproacabqtde"].SetAsFloat(Numero(EditQtdeProAcab));
    QueryOPI[u"opiqtde"].SetAsFloat(qtde);
    QueryOPI.Post();
    // The item's raw materials are replaced as a whole, so a reprocessing row removed from the
    // panel also disappears from the order.
    while (QOpiMp.Locate(QStringLiteral("opimpopiprocod"), produto))
        QOpiMp.Delete();
    for (QueryProMP.First(); !QueryProMP.Eof(); QueryProMP.Next()) {
        const double q = QueryProMP[u"prompmpqtde"].AsFloat();
        QOpiMp.Append();
        QOpiMp[u"opimpopiopcod"].SetAsInteger(m_ordem);
        QOpiMp[u"opimpopiprocod"].SetAsInteger(produto);
        QOpiMp[u"opimpprocod"].SetAsInteger(QueryProMP[u"prompmpcod"].AsInteger());
        QOpiMp[u"opimpqtde"].SetAsFloat(q);
        QOpiMp[u"prodes"].SetAsString(QueryProMP[u"prodes"].AsString());
        QOpiMp[u"uvedes"].SetAsString(QueryProMP[u"uvedes"].AsString());
        QOpiMp[u"proref"].SetAsString(QueryProMP[u"proref"].AsString());
        // Costs are stored for the quantity per unit of product, not for the full item: 2.5 of a
        // material costing 4 gives 10. MostrarEstoqueProduto divides by the same quantity when the
        // row returns to the panel.
        QOpiMp[u"opimpcustocompra"].SetAsFloat(q * QueryProMP[u"estcustocompra"].AsFloat());
        QOpiMp[u"opimpcustomediocompra"].SetAsFloat(q * QueryProMP[u"estcustocompra"].AsFloat());
        QOpiMp[u"opimpcustoreal"].SetAsFloat(q * QueryProMP[u"estcustoreal"].AsFloat());
        QOpiMp[u"opimpcustomedioreal"].SetAsFloat(q * QueryProMP[u"estcustoreal"].AsFloat());
        QOpiMp[u"opimpreprocesso"].SetAsString(
            QueryProMP[u"fazpartedacomposicao"].AsString() == QLatin1String("N") ? QStringLiteral("N")
                                                                                 : QStringLiteral("S"));
        QOpiMp.Post();
    }
    // Index 3 is the fourth panel, hence the check for more than three.
    if (StatusBar1 && StatusBar1->QuantidadePaineis() > 3)
        StatusBar1->DefinirTextoPainel(3, QStringLiteral("Qtde de Ítens: %1").arg(QueryOPI.RecordCount()));
    // Must follow the loop above, since it closes QueryProMP, the source of the rows being copied.
    LimparPainel();
    PageControl1->setCurrentIndex(1);
}

// Called back by the reprocessing dialog with the chosen product and quantity. It returns true
// only when a row was written to the panel; each refusal leaves QueryProMP with its rows unchanged
// and returns false. The row reaches the order only when AdicionarItem runs.
bool TFormOP::IncluirMateriaPrimaReprocesso(int Produto, double Quantidade)
{
    if (m_estado == Consulta || !QueryProMP.Active())
        return false;
    if (Produto <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Produto"), tmAdvertencia);
        return false;
    }
    if (!(Quantidade > 0)) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade Equivalente"), tmAdvertencia);
        return false;
    }
    // Composition rows are fixed; a row already marked 'N' passes, so its quantity can be changed.
    if (QueryProMP.Locate(QStringLiteral("prompmpcod"), Produto)
        && QueryProMP[u"fazpartedacomposicao"].AsString() == QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Esse produto já faz parte da composição do produção e não pode ser alterado"),
                        tmAdvertencia);
        return false;
    }
    const QVariantList r = AbrirConsultaValorPorNumero(dbkuo(), QStringLiteral("select prodes, uvedes, proref, estqtdereprocesso, "
                                                             "estcustocompra, estcustoreal from pro join uve on "
                                                             "uveprocod = procod and uvetipo = 'P' join est on "
                                                             "estprocod = procod and estempparcod = :1 where procod = "
                                                             ":0 and estqtdereprocesso > 0"),
                                              QVariantList{Produto, Sessao().Empresa})
                               .toList();
    // The condition on estqtdereprocesso is part of the query, so an empty description stands for
    // both an unknown product and one without reprocessing stock.
    if (r.value(0).toString().isEmpty()) {
        MostrarMensagem(QStringLiteral("Produto sem estoque de reprocesso nesta empresa."), tmAdvertencia);
        return false;
    }
    // Including the same product twice replaces the quantity rather than adding to it: 2 and then
    // 3 leaves 3.
    if (QueryProMP.Locate(QStringLiteral("prompmpcod"), Produto))
        QueryProMP.Edit();
    else
        QueryProMP.Append();
    QueryProMP[u"prompmpcod"].SetAsInteger(Produto);
    QueryProMP[u"prodes"].SetAsString(r.value(0).toString());
    QueryProMP[u"uvedes"].SetAsString(r.value(1).toString());
    QueryProMP[u"proref"].SetAsString(r.value(2).toString());
    QueryProMP[u"estdisp"].SetAsFloat(r.value(3).toDouble());
    QueryProMP[u"prompmpqtde"].SetAsFloat(Quantidade);
    QueryProMP[u"fazpartedacomposicao"].SetAsString(QStringLiteral("N"));
    QueryProMP[u"estcustocompra"].SetAsFloat(r.value(4).toDouble());
    QueryProMP[u"estcustoreal"].SetAsFloat(r.value(5).toDouble());
    QueryProMP.Post();
    // Fills need and availability for the row just written, which so far has neither computed.
    CalcularQuantidades();
    EditQtde->setFocus();
    return true;
}

// Product 0 opens the dialog without filling it in, for a new row.
void TFormOP::bbMPReprocessoClick()
{
    if (m_estado != Consulta)
        AbrirMateriaPrimaReprocesso(0, 0);
}

// Lets the user change or delete a reprocessing row; double clicks on composition rows are ignored
// because only rows marked 'N' may be altered here.
void TFormOP::DBGridProMPDblClick()
{
    if (m_estado == Consulta || !QueryProMP.Active() || QueryProMP.IsEmpty()
        || QueryProMP[u"fazpartedacomposicao"].AsString() != QLatin1String("N"))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        AbrirMateriaPrimaReprocesso(QueryProMP[u"prompmpcod"].AsInteger(), QueryProMP[u"prompmpqtde"].AsFloat());
    } else if (resposta == QLatin1String("mrExcluir")) {
        QueryProMP.Delete();
        CalcularQuantidades();
    }
}

void TFormOP::AbrirMateriaPrimaReprocesso(int Produto, double Quantidade)
{
    if (m_estado == Consulta || !QueryProMP.Active())
        return;
    // The lambda keeps a pointer to this form, which is fine for a local dialog: it is gone before
    // this method returns.
    TFormOPIncluiMPReprocesso dialogo([this](int p, double q) { return IncluirMateriaPrimaReprocesso(p, q); }, this);
    if (Produto > 0)
        dialogo.Preencher(Produto, Quantidade);
    dialogo.ShowModal();
}

// Copies the screen's rows into a plain TOrdemProducao before any transaction starts. If the save
// throws, the message is shown and the state is not touched, so the user goes on editing the same
// rows.
void TFormOP::tbGravarClick()
{
    if (m_estado == Consulta)
        return;
    TOrdemProducao o;
    // Code 0 stands for a new order, and the same value decides below whether the notice is sent.
    o.Codigo = m_estado == Alteracao ? m_ordem : 0;
    o.Empresa = Sessao().Empresa;
    o.Usuario = Sessao().Usuario;
    o.Observacao = MemoObs->toPlainText();
    o.Versao = m_versao;
    {
        // The inner block limits how long both queries stay detached from their grids while the
        // loops move their cursors.
        TControlesDesligados semItens(QueryOPI), semMP(QOpiMp);
        for (QueryOPI.First(); !QueryOPI.Eof(); QueryOPI.Next()) {
            TItemOrdem i;
            i.Produto = QueryOPI[u"opiprocod"].AsInteger();
            i.Quantidade = QueryOPI[u"opiqtde"].AsFloat();
            i.QuantidadeAcabada = QueryOPI[u"opiproacabqtde"].AsFloat();
            // QOpiMp holds the materials of all items together, so it is walked once per item and
            // matched by product.
            for (QOpiMp.First(); !QOpiMp.Eof(); QOpiMp.Next())
                if (QOpiMp[u"opimpopiprocod"].AsInteger() == i.Produto)
                    i.MateriasPrimas << TMateriaPrimaOrdem{QOpiMp[u"opimpprocod"].AsInteger(),
                                                           QOpiMp[u"opimpqtde"].AsFloat(),
                                                           QOpiMp[u"opimpreprocesso"].AsString().trimmed()
                                                               != QLatin1String("N"),
                                                           QOpiMp[u"opimpcustocompra"].AsFloat(),
                                                           QOpiMp[u"opimpcustoreal"].AsFloat(),
                                                           QOpiMp[u"opimpcustomediocompra"].AsFloat(),
                                                           QOpiMp[u"opimpcustomedioreal"].AsFloat()};
            o.Itens << i;
        }
    }
    int codigo = 0;
    try {
        // The notice is sent inside the same transaction as the save, so an error while sending it
        // also leaves through the handlers below. codigo is captured by reference to bring the
        // stored number out.
        TControleTransacao::Executar(this, [&] {
            codigo = GravarOrdemProducao(dbkuo(), o);
            if (o.Codigo == 0)
                AvisarNovaOrdem(codigo);
        });
    } catch (const TRecusaProducao& e) {
        // Handlers are tried in order, so the specific refusal stands before std::exception. A
        // refusal of an order without items is shown as information, any other as a warning.
        MostrarMensagem(QString::fromUtf8(e.what()),
                        o.Itens.isEmpty() ? quint8(tmInformacao) : quint8(tmAdvertencia));
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reloading returns the screen to Consulta and picks up the stored code, rows and version for
    // the next change.
    CarregarOrdem(codigo);
}

void TFormOP::AvisarNovaOrdem(int Ordem)
{
    // The employees of the other users who hold a right on production entry.
    TQuery q;
    // distinct avoids sending the notice twice to an employee who matches through more than one
    // privilege or login.
    q.SetSQL(QStringLiteral("select distinct usufunparcod from priv join usu on usulogin = privusulogin where "
                            "privmenuform = 'formnfep' and usulogin <> :0 and usufunparcod > 0"));
    q.Open(Sessao().Login);
    QList<int> para;
    for (q.First(); !q.Eof(); q.Next())
        para << q.Fields(0).AsInteger();
    if (para.isEmpty())
        return;
    // The array has a fixed size of five lines; the last two are left blank.
    const QString linhas[5] = {QStringLiteral("Existe uma nova Ordem de Produção."),
                               QStringLiteral("Aguardando a impressão do mapa de separação:Ordem Numero %1").arg(Ordem),
                               QStringLiteral("\"%1\"").arg(MemoObs->toPlainText()), QString(), QString()};
    GravarMensagem(QStringLiteral("Ordem de Produção"), linhas, para);
}

void TFormOP::tbExcluirClick()
{
    if (m_ordem <= 0 || m_estado != Consulta)
        return;
    // Read from the database rather than from m_status, which dates from the load and may no
    // longer hold.
    const QString sta = StatusOrdemProducao(dbkuo(), m_ordem);
    if (sta == QLatin1String("PD") || sta == QLatin1String("EX")) {
        MostrarMensagem(sta == QLatin1String("PD")
                            ? QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já foi produzida.")
                            : QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída."),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa Ordem de Produção?"), tmConfirmacao) != mrYes)
        return;
    try {
        ExcluirOrdemProducao(dbkuo(), m_ordem, Sessao().Empresa);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Ordem de produção excluída com sucesso!"), tmAdvertencia);
    // The reload reads the status after the deletion, from which AtualizarEstado sets the buttons.
    CarregarOrdem(m_ordem);
}

void TFormOP::tbBuscarClick()
{
    if (m_estado != Consulta)
        return;
    // A local field that only receives the chosen code; it stays empty, and so reads as 0, when
    // nothing is picked.
    QLineEdit codigo;
    // Open and printed orders of the company only.
    if (MostrarPesquisaControles({&codigo}, {}, ListaOrdensProducao(Sessao().Empresa, QStringLiteral("{AA,SP}")), false,
                                 true, true)
        && codigo.text().toInt() > 0)
        CarregarOrdem(codigo.text().toInt());
}

void TFormOP::tbImprimirClick()
{
    if (m_ordem <= 0)
        return;
    // Only an order already marked SP asks for confirmation; the first printing goes straight on.
    if (StatusOrdemProducao(dbkuo(), m_ordem) == QLatin1String("SP")
        && MostrarMensagem(QStringLiteral("Essa ordem de produção já foi impressa.\r\nDeseja imprimir novamente?"),
                           tmConfirmacao)
               != mrYes)
        return;
    MostrarGerenciadorImpressao(QStringLiteral("ORDEM_PRODUCAO"),
                                QStringLiteral("P_OPCOD=%1&P_EMP=%2&").arg(m_ordem).arg(Sessao().Empresa));
    // Marked after the print manager call, then the status is read back instead of assumed, so the
    // buttons follow what the database holds.
    MarcarOrdemImpressa(dbkuo(), m_ordem, Sessao().Empresa);
    m_status = StatusOrdemProducao(dbkuo(), m_ordem);
    AtualizarEstado();
}

void TFormOP::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_estado != Consulta) {
        // Zeroing Key marks Escape as handled, whatever the answer; in Consulta the key goes on to
        // the base form instead.
        Key = 0;
        // Giving up a change reloads the stored order, while giving up a new one goes back to the
        // empty screen.
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CarregarOrdem(m_estado == Alteracao ? m_ordem : 0);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
