/*
 * Creates, changes, deletes, prints and lists production orders of baskets. The order on screen
 * lives in m_itens, from which the grids are redrawn; adding or removing a basket changes that
 * list alone, and the database is written when the order is saved or deleted. A typed code passes
 * through EditcodproExit into the panel, AdicionarCesta checks the components and moves the basket
 * into m_itens, and tbGravarClick sends the whole list. CarregarOrdem resets everything and ends
 * in Consulta, so a handler that starts editing calls it first and sets m_estado afterwards. The
 * order listing runs apart, on three chained queries.
 */
#include "UnFormCestaOP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioNavegador.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// Up to three decimals, the same precision to which AdicionarCesta compares needed and available
// quantities.
const QString kQtde = QStringLiteral("#,##0.###");

// A typed number of baskets ("12", "1,5"); nullopt when it is no number.
std::optional<double> lerNumero(const QString& Texto)
{
    // Blank text is the number zero, not an error; AdicionarCesta then refuses it as not greater
    // than zero.
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Points are dropped as thousands separators before the comma becomes the decimal point:
    // "1.500,5" turns into "1500.5". In the opposite order the new decimal point would be removed
    // as well.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The basket by the panel's mode: its own composition, a main packaging for sale and a stock row in the company.
QString sqlCesta(const QString& Modo)
{
    // Marker :0 is the company and :1 the typed text, bound in that order. EditcodproExit reads
    // the columns by position, from the code at 0 to the available stock at 6, so a new column
    // belongs at the end. The cbi condition leaves out products without a composition, and the
    // limit keeps one row when several packagings match.
    return QStringLiteral("select procod, prodes, uvedes, estqtde, estqtderes, estqtdebloq, %1 from pro join est on "
                          "estprocod = procod and estempparcod = :0 join uve on uveprocod = procod and uvetipo = 'P' "
                          "and uvedispven = 'S' where %2 and exists (select 1 from cbi where cbicbprocod = procod) "
                          "limit 1")
        .arg(SQLEstoqueDisponivel(), CondicaoBuscaProduto(Modo, QStringLiteral(":1")));
}

// Free stock of a product in the company, in its main packagings.
double livreEmbalagens(int Produto)
{
    // Divides the available stock by the multiplier of the first 'P' packaging: 120 units in packs
    // of 12 give 10. A missing or zero multiplier counts as 1, which avoids a division by zero,
    // and a product without a stock row in the company gives 0.
    return AbrirConsultaValor(QStringLiteral("select coalesce((select (%1) / coalesce(nullif((select uvemult from uve "
                                             "where uveprocod = estprocod and uvetipo = 'P' order by uvecod limit 1), "
                                             "0), 1) from est where estprocod = :0 and estempparcod = :1), 0)")
                                  .arg(SQLEstoqueDisponivel()),
                              QVariantList{Produto, Sessao().Empresa})
        .toDouble();
}

QString descricao(int Produto)
{
    return AbrirConsultaValor(QStringLiteral("select prodes from pro where procod = :0"), Produto).toString().trimmed();
}

} // namespace

// The three in-memory datasets get their fields here, because no query describes them: Composicao
// feeds the panel, while Cestas and Componentes mirror m_itens. The data sources are created over
// them before the layout is built.
TFormCestaOP::TFormCestaOP(QWidget* parent)
    : TFormBase(parent),
      Composicao({TFieldDef("cbiitemprocod").DataType(TFieldType::ftInteger),
                  TFieldDef("prodes").DataType(TFieldType::ftString),
                  TFieldDef("cbiqtde").DataType(TFieldType::ftFloat).DisplayFormat(kQtde),
                  TFieldDef("qtdedisp").DataType(TFieldType::ftFloat).DisplayFormat(kQtde),
                  TFieldDef("qtdefin").DataType(TFieldType::ftFloat).DisplayFormat(kQtde)}),
      Cestas({TFieldDef("opiprocod").DataType(TFieldType::ftInteger), TFieldDef("prodes").DataType(TFieldType::ftString),
              TFieldDef("uvedes").DataType(TFieldType::ftString),
              TFieldDef("opiqtde").DataType(TFieldType::ftFloat).DisplayFormat(kQtde),
              TFieldDef("opiqtdeate").DataType(TFieldType::ftFloat).DisplayFormat(kQtde)}),
      Componentes({TFieldDef("opimpprocod").DataType(TFieldType::ftInteger),
                   TFieldDef("prodes").DataType(TFieldType::ftString),
                   TFieldDef("opimpqtde").DataType(TFieldType::ftFloat).DisplayFormat(kQtde),
                   TFieldDef("opimpvlven").DataType(TFieldType::ftFloat).Money()}),
      DsComposicao(&Composicao, false), DsCestas(&Cestas, false), DsComponentes(&Componentes, false),
      DsRelacao(&QueryRelacao, false), DsRelacaoCestas(&QueryRelacaoCestas, false),
      DsRelacaoItens(&QueryRelacaoItens, false)
{
    setObjectName(QStringLiteral("FormCestaOP"));
    Composicao.Name = QStringLiteral("Composicao");
    Cestas.Name = QStringLiteral("Cestas");
    Componentes.Name = QStringLiteral("Componentes");
    // Creates the widgets and fills the form's pointers, so it has to run before the code below
    // touches a grid, an edit or a button. The keys are the source names that the grids of the
    // layout refer to.
    Construtor.Construir(AreaCliente(), DeclaracaoFormCestaOP(),
                         {{"composicao", &DsComposicao}, {"cestas", &DsCestas}, {"componentes", &DsComponentes},
                          {"relacao", &DsRelacao}, {"relacaocestas", &DsRelacaoCestas},
                          {"relacaoitens", &DsRelacaoItens}});
    QueryRelacao.Name = QStringLiteral("QueryRelacao");
    QueryRelacaoCestas.Name = QStringLiteral("QueryRelacaoCestas");
    QueryRelacaoItens.Name = QStringLiteral("QueryRelacaoItens");
    QueryRelacaoCestas.DeclararDinheiro({"valor"});
    QueryRelacaoItens.DeclararDinheiro({"opimpvlven"});
    for (TDBGrid* g : {DBGridRelacao, DBGridRelacaoCestas, DBGridRelacaoItens})
        g->SetReadOnly(true);
    // First link of the listing: moving to another order closes both detail lists before opening
    // the new one's baskets. An empty list therefore leaves no details of an earlier order on
    // screen.
    QueryRelacao.AfterScroll = [this](TDataSet&) {
        QueryRelacaoItens.Close();
        QueryRelacaoCestas.Close();
        if (QueryRelacao.IsEmpty())
            return;
        // The value of a basket is the sum of opimpvlven over its components, and 0 when it has
        // none.
        QueryRelacaoCestas.SetSQL(QStringLiteral(
            "select opiprocod, prodes, opiqtde, coalesce((select sum(opimpvlven) from opimp where opimpopiopcod = "
            "opiopcod and opimpopiprocod = opiprocod), 0) as valor from opi join pro on procod = opiprocod where "
            "opiopcod = :0 order by opiprocod"));
        QueryRelacaoCestas.Open(QVariantList{QueryRelacao[u"opcod"].AsInteger()});
    };
    // Second link: the components belong to the pair of order and basket, so the order code is
    // taken from QueryRelacao and the basket code from this query.
    QueryRelacaoCestas.AfterScroll = [this](TDataSet&) {
        QueryRelacaoItens.Close();
        if (QueryRelacaoCestas.IsEmpty())
            return;
        QueryRelacaoItens.SetSQL(QStringLiteral("select opimpprocod, prodes, opimpqtde, opimpvlven from opimp join pro "
                                                "on procod = opimpprocod where opimpopiopcod = :0 and opimpopiprocod "
                                                "= :1 order by prodes"));
        QueryRelacaoItens.Open(QVariantList{QueryRelacao[u"opcod"].AsInteger(),
                                            QueryRelacaoCestas[u"opiprocod"].AsInteger()});
    };
    // The period starts as today by the database server's date, not the workstation's clock. The
    // text format must match the one SelecionarClick parses.
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    DTP1->setText(hoje);
    DTP2->setText(hoje);
    setWindowTitle(QStringLiteral("Produção de Cestas Básicas"));
    // Has to come before the CarregarOrdem(0) at the end, since atualizarEstado enables the
    // buttons from these rights.
    Permissoes = ObterPermissoesTela();
    for (TDBGrid* g : {DBGridProMP, DBGridOPI, DBGridOPIMP})
        g->SetReadOnly(true);
    for (TDataSet* d : {&Composicao, &Cestas, &Componentes})
        d->Open();
    // Keeps the component grid on the selected basket. It reads m_itens, not the database, so
    // baskets not yet saved show their components too.
    Cestas.AfterScroll = [this](TDataSet&) { mostrarComponentes(); };
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    LigarEnterDecimal(EditQtde, [this] { AdicionarCesta(); });
    // textEdited fires for the user's typing but not for setText, which is why EditcodproExit
    // calls calcularQuantidades itself after filling the quantity.
    connect(EditQtde, &QLineEdit::textEdited, this, [this] { calcularQuantidades(); });
    // A double click on a basket brings it back to the panel, with the question.
    connect(DBGridOPI, &QAbstractItemView::doubleClicked, this, [this] {
        // Outside editing the grid is for viewing, and with no basket there is no code to bring
        // back.
        if (m_estado == Consulta || Cestas.IsEmpty())
            return;
        PageControlOrdem->setCurrentIndex(0);
        Editcodpro->setText(Cestas[u"opiprocod"].AsString());
        // EditcodproExit searches by the mode written on the button. The grid supplies a product
        // code, so the mode is switched to "Pro." for the call and the user's choice is put back
        // afterwards.
        const QString modo = bbPro->text();
        bbPro->setText(QStringLiteral("Pro."));
        EditcodproExit();
        bbPro->setText(modo);
    });
    connect(bbPro, &QAbstractButton::clicked, this, [this] {
        if (m_estado == Consulta)
            return;
        QLineEdit nome;
        // Lists products with a composition, a main packaging for sale and a stock row in the
        // company, the same conditions sqlCesta applies; a looser list would offer baskets that
        // EditcodproExit then refuses.
        const TConsultaBusca lista(
            {TColunaBusca("procod", "Código"), TColunaBusca("prodes", "Descrição"), TColunaBusca("uvedes", "Embalagem"),
             TColunaBusca("estqtde", "Qtde"), TColunaBusca("estqtderes", "Qtde_res"),
             TColunaBusca("estqtdebloq", "Qtde_bloq"), TColunaBusca("estqtdediverg", "Qtde_diverg"),
             TColunaBusca(SQLEstoqueDisponivel(), "Estoque")},
            QStringLiteral("pro join uve on uveprocod = procod and uvetipo = 'P' and uvedispven = 'S' join est on "
                           "estprocod = procod and estempparcod = :1"),
            QStringLiteral("exists (select 1 from cbi where cbicbprocod = procod)"), QVariantList{Sessao().Empresa}, 1);
        if (MostrarPesquisa(nullptr, {Editcodpro}, {&nome}, lista, false, true, true)) {
            const QString modo = bbPro->text(); // the list gives a code, whatever the mode
            bbPro->setText(QStringLiteral("Pro."));
            EditcodproExit();
            bbPro->setText(modo);
        }
    });
    MostrarModoBuscaProduto(bbPro, TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto));
    TEventosControle::De(Editcodpro)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // The space never reaches the field: it opens the search list instead.
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            // In "Pro." mode only digits are accepted among printable characters. Control keys
            // such as Backspace are not printable and pass through, and the other modes take free
            // text.
            bbPro->click();
        } else if (bbPro->text() == QLatin1String("Pro.") && Key.isPrint() && !Key.isDigit()) {
            Key = QChar();
        }
    };
    // Starts with no order, an empty panel and the buttons of Consulta.
    CarregarOrdem(0);
}

TFormCestaOP::~TFormCestaOP() = default;

// The mode is stored as the button's own text, which sqlCesta receives as the search condition's
// mode. Changing it is refused in Consulta, when the panel is disabled.
void TFormCestaOP::bbsetaClick()
{
    if (m_estado != Consulta)
        MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(bbPro->text()));
}

// Replaces all that the screen holds with the stored order, or with nothing for 0; unsaved edits
// are dropped. Also used after saving, after deleting and when the user gives up, so the screen
// returns to what the database has.
void TFormCestaOP::CarregarOrdem(int Ordem)
{
    // The company is part of the condition: a code of another company finds no row, the list comes
    // back empty and the values below fall to 0 and blank, exactly as for no order.
    const QVariantList o =
        AbrirConsultaValor(QStringLiteral("select opcod, opsta, to_char(opcadhorario, 'dd/mm/yyyy hh24:mi'), pardes, "
                                          "opobs, opcbpropcod from op left join par on parcod = opcadusuparcod where "
                                          "opcod = :0 and opempparcod = :1"),
                           QVariantList{Ordem, Sessao().Empresa})
            .toList();
    m_ordem = o.value(0).toInt();
    m_status = o.value(1).toString().trimmed();
    // The version read with the order goes back to GravarOrdemProducao on saving, so it has to
    // belong to the same load as the items below.
    m_versao = m_ordem > 0 ? VersaoOrdemProducao(dbkuo(), m_ordem) : QString();
    LabelCodigo->setText(QStringLiteral("Código: %1").arg(m_ordem > 0 ? QString::number(m_ordem) : QString()));
    EditData->setText(o.value(2).toString());
    EditPardes->setText(o.value(3).toString().trimmed());
    MemoObs->setPlainText(o.value(4).toString());
    EditProposta->setText(o.value(5).toInt() > 0 ? o.value(5).toString() : QString());
    m_itens.clear();
    m_guardado.clear();
    m_atendida.clear();
    if (m_ordem > 0) {
        TQuery q;
        // The left join keeps a basket without components, as one row with a null opimpprocod.
        // Ordering by basket is required, because the loop starts a new item when the code differs
        // from the last one.
        q.SetSQL(QStringLiteral("select opiprocod, opiqtde, opiqtdeate, opimpprocod, opimpqtde, opimpvl, opimppercdesc, "
                                "opimpvlven, opimpreprocesso from opi left join opimp on opimpopiopcod = opiopcod "
                                "and opimpopiprocod = opiprocod where opiopcod = :0 order by opiprocod, opimpprocod"));
        q.Open(QVariantList{m_ordem});
        for (q.First(); !q.Eof(); q.Next()) {
            const int cesta = q[u"opiprocod"].AsInteger();
            // One row arrives per component, so the basket is created on its first row only. Two
            // baskets of three components give six rows, two items and two entries in m_atendida.
            if (m_itens.isEmpty() || m_itens.last().Produto != cesta) {
                TItemOrdem i;
                i.Produto = cesta;
                i.Quantidade = q[u"opiqtde"].AsFloat();
                m_itens << i;
                m_atendida.insert(cesta, q[u"opiqtdeate"].AsFloat());
            }
            // The row of a basket without components: the item stays, with an empty list.
            if (q[u"opimpprocod"].IsNull())
                continue;
            TMateriaPrimaOrdem m;
            m.Produto = q[u"opimpprocod"].AsInteger();
            m.Quantidade = q[u"opimpqtde"].AsFloat();
            // Anything but "N", a null included, counts as part of the composition; consumoSessao
            // adds up only the components marked so.
            m.Composicao = q[u"opimpreprocesso"].AsString().trimmed() != QLatin1String("N");
            // These three values stay unset when the column is null, so "no value" remains
            // distinct from zero when the order is saved again.
            if (!q[u"opimpvl"].IsNull())
                m.Valor = q[u"opimpvl"].AsFloat();
            if (!q[u"opimppercdesc"].IsNull())
                m.PercentualDesconto = q[u"opimppercdesc"].AsFloat();
            if (!q[u"opimpvlven"].IsNull())
                m.ValorVenda = q[u"opimpvlven"].AsFloat();
            m_itens.last().MateriasPrimas << m;
            // What this order already holds of each component, added over its baskets: 10 baskets
            // with 2 each and 5 with 1 each give 25. EditcodproExit adds it back to the free
            // stock, so that an order being changed does not compete with itself. In any other
            // status nothing is counted.
            if (m_status == QLatin1String("AA") || m_status == QLatin1String("SP"))
                m_guardado[m.Produto] += m.Quantidade * m_itens.last().Quantidade;
        }
    }
    // Set before the redraw and atualizarEstado, which derives the buttons from it. Callers that
    // want to edit change it after this method returns.
    m_estado = Consulta;
    limparPainel();
    mostrarItens();
    atualizarEstado();
}

// Sets buttons and fields from m_estado, m_ordem and the rights. It must be called after each
// change of m_estado, since nothing else refreshes them.
void TFormCestaOP::atualizarEstado()
{
    const bool editando = m_estado != Consulta;
    tbNovo->setEnabled(!editando && Permissoes.Inserir);
    tbAlterar->setEnabled(!editando && m_ordem > 0 && Permissoes.Alterar);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && m_ordem > 0 && Permissoes.Excluir);
    tbBuscar->setEnabled(!editando);
    tbImprMapa->setEnabled(!editando);
    tbImprProd->setEnabled(!editando);
    PanelProduto->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
}

void TFormCestaOP::limparPainel()
{
    // With no basket in the panel, AdicionarCesta refuses to add, and EditcodproExit searches
    // again even when the same code is typed.
    m_cesta = 0;
    for (QLineEdit* e : {Editcodpro, EditProDes, EditEmbDes, EditEstoque, Editqtderes, EditqtdeBloq, EditqtdeDisp,
                         EditQtde})
        e->clear();
    // Closing and reopening drops the rows of the in-memory dataset; the other redraws use the
    // same pair.
    Composicao.Close();
    Composicao.Open();
}

// Rebuilds the basket grid from m_itens, so any change to that list has to be followed by this
// call.
void TFormCestaOP::mostrarItens()
{
    Cestas.Close();
    Cestas.Open();
    for (const TItemOrdem& i : m_itens) {
        // A product without a 'P' packaging finds no row; it is still listed, with blank texts.
        const QVariantList r = AbrirConsultaValor(QStringLiteral("select prodes,uvedes from pro join uve on uveprocod "
                                                                 "= procod and uvetipo = 'P' where procod = :0"),
                                                  i.Produto)
                                   .toList();
        Cestas.Append();
        Cestas[u"opiprocod"].SetAsInteger(i.Produto);
        Cestas[u"prodes"].SetAsString(r.value(0).toString().trimmed());
        Cestas[u"uvedes"].SetAsString(r.value(1).toString().trimmed());
        Cestas[u"opiqtde"].SetAsFloat(i.Quantidade);
        // The quantity already attended comes from the loaded order; a basket added in this
        // session has no entry and shows 0.
        Cestas[u"opiqtdeate"].SetAsFloat(m_atendida.value(i.Produto));
        Cestas.Post();
    }
    Cestas.First();
    LabelItens->setText(QStringLiteral("Qtde de Ítens: %1").arg(m_itens.size()));
    // Called directly too, so that with no basket left the component grid is emptied.
    mostrarComponentes();
}

void TFormCestaOP::mostrarComponentes()
{
    Componentes.Close();
    Componentes.Open();
    // With no basket the code is 0, which matches no item, and the grid stays empty.
    const int cesta = Cestas.IsEmpty() ? 0 : Cestas[u"opiprocod"].AsInteger();
    for (const TItemOrdem& i : m_itens) {
        if (i.Produto != cesta)
            continue;
        for (const TMateriaPrimaOrdem& m : i.MateriasPrimas) {
            Componentes.Append();
            Componentes[u"opimpprocod"].SetAsInteger(m.Produto);
            Componentes[u"prodes"].SetAsString(descricao(m.Produto));
            Componentes[u"opimpqtde"].SetAsFloat(m.Quantidade);
            // An unset sale value leaves the field null instead of showing zero.
            if (m.ValorVenda)
                Componentes[u"opimpvlven"].SetAsFloat(*m.ValorVenda);
            Componentes.Post();
        }
    }
    Componentes.First();
}

// How much of a component the order's other baskets take, unsaved ones included. CestaExcluida is
// the basket in the panel, whose own use must not reduce what it may take. With 10 baskets of 2
// and 4 of 3 besides it, the result is 32.
double TFormCestaOP::consumoSessao(int Componente, int CestaExcluida) const
{
    double q = 0;
    for (const TItemOrdem& i : m_itens)
        if (i.Produto != CestaExcluida)
            for (const TMateriaPrimaOrdem& m : i.MateriasPrimas)
                if (m.Produto == Componente && m.Composicao)
                    q += i.Quantidade * m.Quantidade;
    return q;
}

void TFormCestaOP::calcularQuantidades()
{
    // Runs on each keystroke, so unreadable text counts as 0 without a message; AdicionarCesta is
    // where it is refused. For 10 baskets, a component of 2 per basket shows 20.
    const double cestas = lerNumero(EditQtde->text()).value_or(0);
    for (Composicao.First(); !Composicao.Eof(); Composicao.Next()) {
        Composicao.Edit();
        Composicao[u"qtdefin"].SetAsFloat(cestas * Composicao[u"cbiqtde"].AsFloat());
        Composicao.Post();
    }
    // Goes back to the first row, since the loop leaves the dataset at its end.
    Composicao.First();
}

// Finds the basket for the typed text and fills the panel with its stock and components. Nothing
// enters the order here, but an existing item can be removed from it.
void TFormCestaOP::EditcodproExit()
{
    if (m_estado == Consulta)
        return;
    const QString texto = Editcodpro->text().trimmed();
    if (texto.isEmpty()) {
        limparPainel();
        return;
    }
    // The basket the panel already shows: leaving its code again asks nothing.
    if (m_cesta > 0 && texto == QString::number(m_cesta))
        return;
    const QVariantList r =
        AbrirConsultaValor(sqlCesta(bbPro->text()), QVariantList{Sessao().Empresa, texto}).toList();
    if (r.isEmpty() || r.value(0).toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Cesta básica não encontrada (é preciso composição, embalagem principal à "
                                       "venda e estoque na empresa)."),
                        tmAdvertencia);
        limparPainel();
        Editcodpro->setFocus();
        return;
    }
    const int cesta = r.value(0).toInt();
    // A basket appears once per order. Typing it again asks what to do: remove it, change it, or,
    // with any other answer, clear the panel and leave the order as it was.
    auto existente = std::find_if(m_itens.begin(), m_itens.end(), [&](const TItemOrdem& i) { return i.Produto == cesta; });
    if (existente != m_itens.end()) {
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrExcluir")) {
            // Removed from the list in memory only; the stored order changes on saving. The method
            // returns at once because the iterator is no longer valid after the erase.
            m_itens.erase(existente);
            limparPainel();
            mostrarItens();
            return;
        }
        if (resposta != QLatin1String("mrAlterar")) {
            limparPainel();
            return;
        }
    }
    // Set only after the search and the question have passed, so m_cesta never names a refused
    // basket. The field then shows the product code, whatever text was searched.
    m_cesta = cesta;
    Editcodpro->setText(QString::number(cesta));
    EditProDes->setText(r.value(1).toString().trimmed());
    EditEmbDes->setText(r.value(2).toString().trimmed());
    const auto inteiro = [](const QVariant& v) { return FormatFloat(QStringLiteral("#0"), v.toDouble()); };
    EditEstoque->setText(inteiro(r.value(3)));
    Editqtderes->setText(inteiro(r.value(4)));
    EditqtdeBloq->setText(inteiro(r.value(5)));
    EditqtdeDisp->setText(inteiro(r.value(6)));
    // An item already in the order shows its own components; a new one its composition.
    QList<QPair<int, double>> componentes;
    // The order's own components are used because they may differ from the current composition in
    // cbi, and AdicionarCesta keeps them when it changes the quantity.
    if (existente != m_itens.end()) {
        EditQtde->setText(FormatFloat(QStringLiteral("0.###"), existente->Quantidade));
        for (const TMateriaPrimaOrdem& m : existente->MateriasPrimas)
            componentes << qMakePair(m.Produto, m.Quantidade);
    } else {
        TQuery q;
        q.SetSQL(QStringLiteral("select cbiitemprocod, cbiqtde from cbi join pro on cbiitemprocod = procod where "
                                "cbicbprocod = :0 order by prodes"));
        q.Open(QVariantList{cesta});
        for (q.First(); !q.Eof(); q.Next())
            componentes << qMakePair(q.Fields(0).AsInteger(), q.Fields(1).AsFloat());
    }
    Composicao.Close();
    Composicao.Open();
    for (const auto& [produto, quantidade] : componentes) {
        Composicao.Append();
        Composicao[u"cbiitemprocod"].SetAsInteger(produto);
        Composicao[u"prodes"].SetAsString(descricao(produto));
        Composicao[u"cbiqtde"].SetAsFloat(quantidade);
        // What is left for this basket: free stock, plus what the stored order holds, less the order's other baskets.
        Composicao[u"qtdedisp"].SetAsFloat(livreEmbalagens(produto) + m_guardado.value(produto)
                                           - consumoSessao(produto, cesta));
        Composicao.Post();
    }
    Composicao.First();
    // Fills qtdefin from the quantity now in the field: the item's own for an existing basket, 0
    // for a new one.
    calcularQuantidades();
    EditQtde->setFocus();
}

// Validates the panel and puts its basket into m_itens; each refusal returns before the list is
// touched. Enter in the quantity field leads here as well.
void TFormCestaOP::AdicionarCesta()
{
    if (m_estado == Consulta)
        return;
    if (m_cesta <= 0) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        Editcodpro->setFocus();
        return;
    }
    const std::optional<double> cestas = lerNumero(EditQtde->text());
    // Refuses unreadable text, zero and negative numbers. Written as a negated comparison, it also
    // refuses a NaN, for which any comparison is false.
    if (!cestas || !(*cestas > 0)) {
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior que zero!"), tmInformacao);
        EditQtde->setFocus();
        return;
    }
    // Baskets are assembled whole: a fraction would reserve and give back parts of a basket.
    if (std::floor(*cestas) != *cestas) {
        MostrarMensagem(QStringLiteral("A quantidade de cestas deve ser um número inteiro."), tmInformacao);
        EditQtde->setFocus();
        return;
    }
    // Brings qtdefin in line with the quantity just validated before the check reads it.
    calcularQuantidades();
    for (Composicao.First(); !Composicao.Eof(); Composicao.Next()) {
        const double disponivel = Composicao[u"qtdedisp"].AsFloat(), final = Composicao[u"qtdefin"].AsFloat();
        // Both sides are rounded to thousandths, so binary fractions do not cause a false
        // shortage: 3 times 0.1 is slightly above 0.3 as a double, yet both become 300. The first
        // component that falls short stops the whole addition.
        if (std::llround(final * 1000) > std::llround(disponivel * 1000)) {
            MostrarMensagem(QStringLiteral("Não existe Ítens de Cesta-Básica sufucientes para produzir essa quantidade "
                                           "de Cesta-Básica\r\nÍtem da Cesta: %1\r\nQtde Disp: %2\r\nQtde Final:%3")
                                .arg(Composicao[u"prodes"].AsString(), FormatFloat(kQtde, disponivel),
                                     FormatFloat(kQtde, final)),
                            tmAdvertencia);
            return;
        }
    }
    auto existente =
        std::find_if(m_itens.begin(), m_itens.end(), [&](const TItemOrdem& i) { return i.Produto == m_cesta; });
    if (existente != m_itens.end()) {
        // Only the number of baskets changes; the components keep their quantities, prices and
        // discounts.
        existente->Quantidade = *cestas;
    } else {
        TItemOrdem i;
        i.Produto = m_cesta;
        i.Quantidade = *cestas;
        // Copies the composition as shown in the panel. Quantidade is per basket (cbiqtde), not
        // the total in qtdefin, because consumoSessao and CarregarOrdem multiply it by the number
        // of baskets.
        for (Composicao.First(); !Composicao.Eof(); Composicao.Next()) {
            TMateriaPrimaOrdem m;
            m.Produto = Composicao[u"cbiitemprocod"].AsInteger();
            m.Quantidade = Composicao[u"cbiqtde"].AsFloat();
            i.MateriasPrimas << m;
        }
        m_itens << i;
    }
    // Clears the panel for the next basket and then shows the order's list with the one just
    // added.
    limparPainel();
    mostrarItens();
    PageControlOrdem->setCurrentIndex(1);
}

void TFormCestaOP::tbNovoClick()
{
    if (m_estado != Consulta || !Permissoes.Inserir)
        return;
    // Called before m_estado is set because it ends in Consulta; the other way round the new order
    // would not be editable.
    CarregarOrdem(0);
    m_estado = Insercao;
    atualizarEstado();
    PageControl->setCurrentIndex(0);
    PageControlOrdem->setCurrentIndex(0);
    Editcodpro->setFocus();
}

void TFormCestaOP::tbAlterarClick()
{
    if (m_estado != Consulta || m_ordem <= 0 || !Permissoes.Alterar)
        return;
    // Asks the database for the status again, since another user may have produced or deleted the
    // order after it was loaded here.
    const QString sta = StatusOrdemProducao(dbkuo(), m_ordem);
    if (sta == QLatin1String("PD")) {
        MostrarMensagem(QStringLiteral("Esta Ordem de Produção já não está mais diponivel para alteração."),
                        tmInformacao);
        return;
    }
    if (sta == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Esta Ordem de Produção foi excluída e não pode mais ser alterada."),
                        tmInformacao);
        return;
    }
    // Reloads so that editing starts from the stored items and their current version, not from
    // what was on screen. The state is set afterwards, as the load resets it.
    CarregarOrdem(m_ordem);
    m_estado = Alteracao;
    atualizarEstado();
    PageControl->setCurrentIndex(0);
}

void TFormCestaOP::tbGravarClick()
{
    if (m_estado == Consulta)
        return;
    if (m_itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."), tmInformacao);
        return;
    }
    TOrdemProducao o;
    // Code 0 asks for a new order; when changing, the loaded code and its version go along.
    o.Codigo = m_estado == Alteracao ? m_ordem : 0;
    o.Empresa = Sessao().Empresa;
    o.Usuario = Sessao().Usuario;
    o.Versao = m_versao;
    o.Observacao = MemoObs->toPlainText();
    // The whole list is sent, not the differences, so baskets removed on screen are simply absent
    // from it.
    o.Itens = m_itens;
    int codigo = 0;
    try {
        // A refusal shows its own text, and any other failure gets a general heading. Both return
        // still in editing, so the user can correct the order and save again without retyping.
        codigo = GravarOrdemProducao(dbkuo(), o);
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Problema na gravação!\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Shows what was stored, under the returned code, and leaves editing.
    CarregarOrdem(codigo);
}

void TFormCestaOP::tbExcluirClick()
{
    // The button follows the right, and so does the handler: a shortcut or a script never deletes without it.
    if (m_estado != Consulta || m_ordem <= 0 || !Permissoes.Excluir)
        return;
    // The status is read again here too: only "AA" and "SP" go on to the confirmation.
    const QString sta = StatusOrdemProducao(dbkuo(), m_ordem);
    if (sta == QLatin1String("PD")) {
        MostrarMensagem(QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já foi produzida."),
                        tmAdvertencia);
        return;
    }
    if (sta != QLatin1String("AA") && sta != QLatin1String("SP")) {
        MostrarMensagem(QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída."),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa Ordem de Produção?"), tmConfirmacao)
        != mrYes)
        return;
    try {
        ExcluirOrdemProducao(dbkuo(), m_ordem, Sessao().Empresa);
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Problema na exclusão!\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Ordem de produção excluída com sucesso!"), tmAdvertencia);
    // Reloads the same order rather than clearing, so the screen shows its state after the
    // deletion.
    CarregarOrdem(m_ordem);
}

void TFormCestaOP::tbBuscarClick()
{
    if (m_estado != Consulta)
        return;
    // Never shown: it only receives the code chosen in the search.
    QLineEdit codigo;
    // The proposal joined on the left: an order made on this screen is found as well.
    const TConsultaBusca lista({TColunaBusca("cast(opcod as varchar(254))", "opcod"), TColunaBusca("opempparcod"),
                                TColunaBusca("cbpropcod", "Proposta"), TColunaBusca("pardes", "usuario"),
                                TColunaBusca("opcadhorario", "DtLanc"), TColunaBusca("opsta", "status")},
                               QStringLiteral("op left join par on parcod = opcadusuparcod left join cbprop on "
                                              "cbpropcod = opcbpropcod"),
                               QStringLiteral("opempparcod = :1 and opsta = 'AA' and exists (select 1 from opi join "
                                              "est on estprocod = opiprocod and estempparcod = opempparcod join app "
                                              "on appcod = estappcod and appsigla = 'CB' where opiopcod = opcod)"),
                               QVariantList{Sessao().Empresa}, 0);
    // A cancelled search or a code that is no positive number leaves the current order on screen.
    if (MostrarPesquisaControles({&codigo}, {}, lista, false, true, true) && codigo.text().toInt() > 0)
        CarregarOrdem(codigo.text().toInt());
}

// Shared by both maps: it takes the report name and the two messages. Reports read the stored
// order by its code, so printing is refused while there are edits they would not contain.
void TFormCestaOP::imprimir(const QString& Relatorio, const char* MensagemEdicao, const char* MensagemSemOrdem)
{
    if (m_estado != Consulta) {
        MostrarMensagem(QString::fromUtf8(MensagemEdicao), tmInformacao);
        return;
    }
    if (m_ordem <= 0) {
        MostrarMensagem(QString::fromUtf8(MensagemSemOrdem), tmInformacao);
        return;
    }
    // The address is the report server's (f_retornar_url_jasperreader), opened in the program's report window; no
    // command line is built.
    AbrirRelatorioNavegador(Relatorio, MontarParametroURL(QStringLiteral("P_OPCOD"), QString::number(m_ordem)));
}

void TFormCestaOP::tbImprMapaClick()
{
    imprimir(QStringLiteral("ym_cb_mapa_separacao"),
             "É necessário gravar os dados antes de imprimir o mapa de separação.", "Busque uma ordem produção.");
}

void TFormCestaOP::tbImprProdClick()
{
    imprimir(QStringLiteral("ym_cb_mapa_producao"), "É necessário gravar os dados antes de imprimir o mapa de produção.",
             "Busque uma ordem de produção.");
}

void TFormCestaOP::SelecionarClick()
{
    // A refused filter lists nothing rather than the last list.
    QueryRelacaoItens.Close();
    // Details are closed before the order list they depend on.
    QueryRelacaoCestas.Close();
    QueryRelacao.Close();
    const QDate de = QDate::fromString(DTP1->text().trimmed(), QStringLiteral("dd/MM/yyyy")),
                ate = QDate::fromString(DTP2->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // With CBQData checked the period is ignored, so invalid dates matter only without it. Both
    // must be valid otherwise.
    if (!CBQData->isChecked() && (!de.isValid() || !ate.isValid())) {
        MostrarMensagem(QStringLiteral("Informe o período."), tmAdvertencia);
        DTP1->setFocus();
        return;
    }
    for (QLineEdit* e : {EditOpCod, EditOpPropCod}) {
        // toInt gives 0 for an empty field as for bad text; ok together with the emptiness test
        // tells them apart. Empty is accepted and means no filter, while "12a" is refused.
        bool ok = false;
        e->text().trimmed().toInt(&ok);
        if (!e->text().trimmed().isEmpty() && !ok) {
            MostrarMensagem(QStringLiteral("Informe um código numérico."), tmAdvertencia);
            e->setFocus();
            return;
        }
    }
    static const char* const ordens[] = {"opcadhorario", "opcod", "opcbpropcod", "opsta"};
    // Limits the index to the array, also when nothing is selected and it is -1. Column names
    // cannot be bound as values, so the sort column is taken from this fixed list and never from
    // typed text.
    const int ordem = std::clamp(cbOrdem->currentIndex(), 0, 3);
    // Every filter bound; an unused one is a null that switches its condition off.
    QueryRelacaoItens.Close();
    QueryRelacaoCestas.Close();
    QueryRelacao.Close();
    // The upper limit is "before the day after", so the last day counts in full: from 01/03 to
    // 01/03 takes in an order made at 23:50 on that day. The order code, as second sort key,
    // settles ties in the chosen column.
    QueryRelacao.SetSQL(
        QStringLiteral("select op.*, pardes from op left join par on parcod = opcadusuparcod where opempparcod = :0 "
                       "and (cast(:1 as integer) = 1 or (opcadhorario >= cast(:2 as date) and opcadhorario < "
                       "cast(:3 as date) + 1)) and (cast(:4 as text) = '' or opsta = :5) and (cast(:6 as integer) = 0 "
                       "or opcod = :7) and (cast(:8 as integer) = 0 or opcbpropcod = :9) order by %1 %2, opcod %2")
            .arg(QString::fromLatin1(ordens[ordem]),
                 cbCresc->isChecked() ? QStringLiteral("asc") : QStringLiteral("desc")));
    // Bound in the order the markers appear; a filter left empty switches its condition off.
    const int qualquer = CBQData->isChecked() ? 1 : 0;
    // Takes the place of both dates when the period is ignored, as the fields may then hold no
    // valid date; the condition does not look at it.
    const QDate hoje = QDate::currentDate();
    const QString status = cbSta->currentIndex() > 0 ? cbSta->currentText() : QString(QLatin1String(""));
    const int codigo = EditOpCod->text().trimmed().toInt(), proposta = EditOpPropCod->text().trimmed().toInt();
    QueryRelacao.Open(QVariantList{Sessao().Empresa, qualquer, qualquer ? hoje : de,
                                   qualquer ? hoje : ate, status, status, codigo, codigo, proposta, proposta});
}

void TFormCestaOP::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // While editing, Escape means giving up the edit. The key is consumed whatever the answer, so
    // the base form never acts on it. On confirmation a changed order is reloaded as stored and a
    // new one is cleared.
    if (Key == Qt::Key_Escape && m_estado != Consulta) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CarregarOrdem(m_estado == Alteracao ? m_ordem : 0);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
