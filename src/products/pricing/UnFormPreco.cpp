/*
 * Runs a pricing screen over two datasets: QueryPro lists the filtered products and QueryPreco
 * holds the book rows of all of them, narrowed by a range on procod to the product under the
 * cursor. bbSelClick fills both, the product codes just read feeding the book query. The commands
 * then rewrite rows in memory through AplicarNasLinhas until Gravar stores them, while the instant
 * variants update the table directly and select again. m_consulta separates viewing from editing,
 * Processando silences the row refresh during walks, and MarcarAlteracao tells whether a post may
 * mark a row unsaved. Code that lifts the product range must set it again before the grids are
 * used.
 */
#include "UnFormPreco.h"

#include "UnContratoPrecoItem.h"
#include "UnFormPrecoCopiaLivro.h"
#include "UnFormPrecoItem.h"
#include "UnFormPrecoItemold.h"
#include "UnFormPrecoSimulacao.h"
#include "UnFormRelLivroPreco.h"
#include "UnFrameFormPrecoFiltros.h"
#include "UnGradePrecificacao.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnPoliticaPreco.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "products/policies/UnPoliticaCusto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPreco();

// Sets up the datasets first, then the widgets, then the event handlers, and enters the viewing
// state last. The order matters: the handlers refer to grids that exist only once the screen is
// built, and the button states depend on the user's rights.
TFormPreco::TFormPreco(QWidget* parent)
    : TFormBase(parent), DsPro(&QueryPro, false), DsPreco(&QueryPreco, false), QuerySim(SQLSimulacaoEmbalagens()),
      DsSim(&QuerySim, false), Tela(this)
{
    DefinirAjudaBotao(this, 108);
    setObjectName("FormPreco");
    setWindowTitle(QStringLiteral("Precificação"));
    QueryPro.Name = QStringLiteral("QueryPro");
    QueryPreco.Name = QStringLiteral("QueryPreco");
    // With cached updates a Post changes only the row in memory. That lets a function key rewrite
    // thousands of rows without a statement for each, and leaves the table untouched by grid edits
    // until Gravar runs.
    QueryPreco.SetCachedUpdates(true);
    // The product list is led by the filtered products, the book rows by the listed products' codes, each table
    // then reached by its key: a thousand products of eleven thousand read a thousand packagings and stock rows.
    for (TQuery* q : {&QueryPro, &QueryPreco}) {
        q->SetJuncoesNaOrdemEscrita(true);
        q->SetTabelasPelaChave(true);
    }
    QueryPreco.DeclararDinheiro({"estvlnfultentr", "estvlfreteultentr", "estvlipiultentr", "estvlstultentr",
                                 "estvloutrosultentr", "estvloutrosdespfornultentr", "estvldescultentr",
                                 "estcustocompra", "estvlcredpiscofinsultentr", "precovlvendafuturo",
                                 "precovlvendaatual"});
    QuerySim.DeclararDinheiro(DinheiroSimulacaoEmbalagens());
    // These six fields are not in the select; QueryPrecoCalcFields fills them from the row's own
    // figures. They must be declared before the query opens, because the AfterOpen handler looks
    // them up by name.
    QueryPreco.SetFieldDefs({TFieldDef("custocontabil").Calculated(TFieldType::ftFloat, 0),
                             TFieldDef("percfederal").Calculated(TFieldType::ftFloat, 0),
                             TFieldDef("pmz").Calculated(TFieldType::ftFloat, 0),
                             TFieldDef("vlvendaideal").Calculated(TFieldType::ftFloat, 0),
                             TFieldDef("margfuturo").Calculated(TFieldType::ftFloat, 0),
                             TFieldDef("margatual").Calculated(TFieldType::ftFloat, 0)});
    // The keys "pro", "preco" and "sim" are the source names the declared grids refer to. The
    // widget pointers used from here on are set by this call, so no line above it may use them.
    Tela.Construir(AreaCliente(), DeclaracaoFormPreco(), {{"pro", &DsPro}, {"preco", &DsPreco}, {"sim", &DsSim}});
    PanelProgress->hide();
    gbSimulacao->hide();
    DBGridSim->SetReadOnly(true);
    findChild<QAbstractButton*>(QStringLiteral("rgPrecoBase_0"))->setChecked(true);
    Tela.Controle<QLabel>(QStringLiteral("lbLegNaoTrib"))->setStyleSheet(QStringLiteral("color: red"));
    DBGrid1->OnDrawColumnCell = DBGrid2->OnDrawColumnCell = [](TDBGrid& g, QPainter& p, const QRect& r, int linha,
                                                               int, TColumn& c, bool s) {
        DesenharCelulaPrecificacao(g, p, r, linha, c, s);
    };
    // The pop-up menu of both book grids.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto* detalhado = PopupMenu2->addAction(QStringLiteral("Exibir Imposto Detalhado"), this, [this] { Detalhado1Click(); });
    detalhado->setObjectName(QStringLiteral("Detalhado1"));
    auto* entrada = PopupMenu2->addAction(QStringLiteral("Exibir Dados da Ultima Entrada"), this,
                                          [this] { ExibirDadosdaUltimaEntrada1Click(); });
    entrada->setObjectName(QStringLiteral("ExibirDadosdaUltimaEntrada1"));
    for (TDBGrid* g : {DBGrid1, DBGrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& ponto) { PopupMenu2->popup(g->mapToGlobal(ponto)); });
    }
    // Typing in the price grid: numbers only. In the book grid the space bar marks, '.' is the decimal comma.
    TEventosControle::De(DBGrid2)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // The space bar runs the grid's double-click handler, so both ways of marking obey the same
    // conditions. The handler is looked up when the key is pressed, since it is assigned further
    // down. Clearing Key keeps the blank itself from being typed into the cell.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == u' ') {
            Key = QChar();
            if (DBGrid1->OnDblClick)
                DBGrid1->OnDblClick(*DBGrid1);
        } else if (Key == u'.') {
            Key = u',';
        }
    };
    m_buscaLivros = new TGridCustomizado(DBGrid1);
    m_buscaPrecos = new TGridCustomizado(DBGrid2);
    LigarGradesPrecificacao(DBGrid1, DBGrid2);
    DBGrid6->SetReadOnly(true);
    DBGrid1->SetReadOnly(true);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral(" [F8->Pr.Futuro = Pr.V.Atual] [F9->Mesmo Valor] "
                                                     "[F11->Ajuste em Percentual]"));
    StatusBar1->DefinirTextoPainel(1, QStringLiteral("[CTRL + Tecla -> p/ todos produtos selecionados]"));
    new TGridCustomizado(DBGrid6);

    // No rows are added or removed here: only prices change.
    QueryPro.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPro.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryPreco.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPreco.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryPro.AfterScroll = [this](TDataSet&) { QueryProAfterScroll(); };
    QueryPreco.AfterScroll = [this](TDataSet&) { QueryPrecoAfterScroll(); };
    QueryPreco.BeforePost = [this](TDataSet&) { QueryPrecoBeforePost(); };
    QueryPreco.OnCalcFields = [this](TDataSet&) { QueryPrecoCalcFields(); };
    QueryPreco.AfterOpen = [this](TDataSet& q) {
        // Prices with the company's number of decimals (two while it is not set), percentages and costs with two.
        const int casas = std::max(1, AbrirConsultaValor(QStringLiteral("select coalesce((select confnumcasadecpreco "
                                                                         "from conf where confempparcod = :0), 2)"),
                                                         Sessao().Empresa)
                                          .toInt());
        // Builds the price mask from the number of decimals: 3 gives "#,##0.000". The coalesce
        // surrounds the whole subselect, so a missing conf row gives 2 just as a null value does,
        // and std::max turns a configured 0 into 1, so the mask never ends in a bare point.
        const QString preco = QStringLiteral("#,##0.") + QString(casas, u'0');
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).DataType() == TFieldType::ftFloat)
                q.Fields(i).SetDisplayFormat(QStringLiteral("#,##0.00"));
        // Must follow the loop above, which gives every float field two decimals; here the three
        // price fields get their own mask in its place.
        for (const char* c : {"precovlvendafuturo", "precovlvendaatual", "vlvendaideal"})
            q[c].SetDisplayFormat(preco);
        for (const char* c : {"custocontabil", "percfederal", "pmz", "vlvendaideal", "margfuturo", "margatual",
                              "lpcod", "lpdes", "lpuf", "emppercirpj", "empperccsll",
                              "precopercoutrasdespvenda", "estdtultentr"})
            q[c].SetReadOnly(true);
    };
    // Marks or unmarks one book, only in the editing state. Whatever is not "X" counts as unmarked
    // and becomes "X". Posting at once runs BeforePost, which decides whether the row is now
    // unsaved.
    DBGrid1->OnDblClick = [this](TDBGrid&) {
        if (!m_consulta && QueryPreco.Active() && !QueryPreco.IsEmpty()) {
            QueryPreco.Edit();
            QueryPreco["chk"].SetAsString(QueryPreco["chk"].AsString() == QLatin1String("X") ? " " : "X");
            QueryPreco.Post();
        }
    };
    // A click on the first title marks or clears all rows in the current range, which are the
    // books of one product; any other title starts a search. The caption itself remembers the last
    // action: after a click has set it to "X", the next one writes a blank to the title and to the
    // rows. Marking single rows does not change it.
    DBGrid1->OnTitleClick = [this](TDBGrid& g, TColumn& c) {
        if (&c != g.Columns(0)) {
            m_buscaLivros->BuscarRegistroColuna(c.Field());
            return;
        }
        if (m_consulta)
            return;
        const QString marca = c.TitleCaption() == QLatin1String("X") ? " " : "X";
        c.SetTitleCaption(marca);
        AplicarNasLinhas([this, marca] { QueryPreco["chk"].SetAsString(marca); });
    };
    DBGrid2->ColumnByFieldName(QStringLiteral("atualizado"))->SetReadOnly(true);
    // A click on any other title of the book grids searches that column among the product's books.
    DBGrid2->OnDblClick = [](TDBGrid&) {};
    DBGrid2->OnTitleClick = [this](TDBGrid&, TColumn& c) { m_buscaPrecos->BuscarRegistroColuna(c.Field()); };
    // The columns are taken by position, so these ten must stay the first ones of DBGrid2.
    // ExibirDadosdaUltimaEntrada1Click uses the same ten and reads column 0 to learn whether they
    // are shown.
    for (int i = 0; i < 10; ++i) // the last entry's columns, shown on request
        DBGrid2->Columns(i)->SetVisible(false);
    for (const char* c : {"gtaliqefet", "cstpiscofins_aliq_pis", "cstpiscofins_aliq_cofins"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(c))->SetVisible(false);

    // No action of the screen is left ungated: altering, saving, the book copy and the instant updates need the
    // alter right.
    m_podeAlterar = ObterPermissoesTela().Alterar;
    // Runs after m_podeAlterar is known, because the states of the alter, save and copy buttons
    // are computed from it.
    DefinirEstadoConsulta(true);
    Tela.Controle<QWidget>("tbAlterar")->setEnabled(false);
    Tela.Controle<QWidget>("bbCopiarLivro")->setEnabled(false);
}

TFormPreco::~TFormPreco() = default;

// ---- selection ----------------------------------------------------------------------------------------------

namespace {

// The product list: products with a brand, a stock packaging and a stock row not out of line whose PIS/COFINS
// is known in its company's regime, with the filters; one row per product. The books, their prices and the taxes
// are outer joins that choose no product: they are read only for a price condition or the books' mark, so a
// selection without either reads one row per stock row instead of one per book with its price figures.
TTrechoSQL listaProdutos(const TFrameFormPrecoFiltros& f, bool apenasMarcados, const TTrechoSQL& condicoesPreco)
{
    // This one flag governs the price columns, the joins that supply them and the grouping. The
    // three must go together: a price condition without the joins would name columns that do not
    // exist, and the joins without the grouping would repeat a product once for each book with
    // different prices.
    const bool precos = apenasMarcados || !condicoesPreco.Texto.isEmpty();
    // The statement has three levels. The innermost gathers distinct products with their filter
    // figures, the middle one applies the price conditions and folds the rows to one a product,
    // and the outer one adds the stock of the session's company.
    TTrechoSQL t(QStringLiteral(
        "select procod, proref, prodes, uvedes, proncm, marcasdes, uvecodbar, coalesce(e.estqtde, 0) as qtdetotal "
        "from (select procod, proref, prodes, uvedes, proncm, marcasdes, uvecodbar "
        "from (select distinct pro.procod, pro.proref, pro.prodes, uve.uvedes, pro.proncm, marcasdes, uve.uvecodbar"));
    if (precos)
        t += QStringLiteral(
                 ", coalesce(p1.precovlvendafuturo, 0) as precovlvendafuturo, coalesce(p1.precovlvendaatual, 0) as "
                 "precovlvendaatual, coalesce(p1.precomargideal, 0) as precomargideal, p1.precoalthorario, "
                 "p1.precocadhorario") +
             ValoresFiltroPreco(QStringLiteral("coalesce(p1.precopercdespfixa, emp.emppercdespfixa, 0)"), true,
                                condicoesPreco.Texto);
    t += QStringLiteral(" from pro join marcas on marcascod = pro.promarcascod"
                        " join uve on uve.uveprocod = pro.procod and uve.uvetipo = 'P'"
                        " join est on est.estprocod = pro.procod and coalesce(est.estforalinha, 'N') <> 'S'"
                        " join emp on emp.empparcod = est.estempparcod"
                        " join par pe on pe.parcod = emp.empparcod"
                        " join cstpiscofins on cstpiscofins_cod = est.estcstpiscofinscod"
                        " and cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1)");
    if (precos)
        t += QStringLiteral(" left join mun origem on origem.muncod = pe.parmuncod"
                            " left join lp on lp.lpempparcod = est.estempparcod"
                            " left join preco p1 on p1.precoprocod = pro.procod and p1.precolpcod = lp.lpcod") +
             JuncaoTributacao(QStringLiteral("lp.lpuf"));
    // A product may have several suppliers, and each gives a joined row. No supplier column is
    // selected, so the distinct above folds them again: a product stocked by two companies with
    // three suppliers each makes six joined rows and, with no prices read, one result row. The
    // "where true" lets each later condition begin with " and".
    t += QStringLiteral(" left join fpe on fpe.fpeempparcod = est.estempparcod and fpe.fpeprocod = pro.procod"
                        " where true");
    t += f.CondicoesProduto(QStringLiteral("fpeforparcod"));
    if (apenasMarcados)
        t += QStringLiteral(" and p1.precodisp = 'S'");
    t += QStringLiteral(") x where true");
    // The price conditions go outside the subselect because they test names that it creates, such
    // as the computed price figures, and a where clause on the same level cannot see the aliases
    // of its own select list.
    t += condicoesPreco;
    // A row a product (a row a book and price before it when prices are read), then the session company's stock
    // row joined to it: one at most, by the stock's key (company, product), so no grouping sums it.
    if (precos)
        t += QStringLiteral(" group by procod, proref, prodes, uvedes, proncm, marcasdes, uvecodbar");
    // The join is a left one and the quantity passes through coalesce, so a product stocked only
    // by another company stays in the list with quantity 0. The fragment numbers its parameter
    // from :0 and carries its value along, as the other TTrechoSQL pieces do, so pieces with
    // values must be added as TTrechoSQL and not as plain text.
    t += TTrechoSQL(QStringLiteral(") y left join est e on e.estprocod = y.procod and e.estempparcod = :0"),
                    {Sessao().Empresa});
    t += QStringLiteral(" order by prodes");
    return t;
}

// The book rows: every book of a company that stocks a listed product (`produtos`, the codes the product list read),
// with the price formation's figures.
TTrechoSQL linhasLivros(const TFrameFormPrecoFiltros& f, const QList<int>& produtos, const TTrechoSQL& condicoesPreco)
{
    const QString despFixa = QStringLiteral("coalesce(emp.emppercdespfixa, 0)");
    // Several columns are worked out here. gtaliqefet is the rate after its reduction: 18 with a
    // reduction of 10 gives 18 - 1.8 = 16.2, while gtaliqefetorig keeps 18. indicest is the tax
    // substitution as a fraction of the price: with no base reduction, a gtstiva of 40, a
    // gtstaliqicms of 18 and a gtaliqicms of 12 it is (1.40 * 18 - 12) / 100 = 0.132. ordem is 0
    // for a book with its own prices and 1 for a linked one, which sorts linked books after the
    // others of the same product.
    TTrechoSQL t(QStringLiteral(
        "select * from (select lp.lpcod, lp.lpdes, lp.lpuf, coalesce(lp.lplpcod, 0) as lplpcod, lp.lpempparcod, "
        "pro.procod, pro.proref, pro.prodes, pro.proncm, p.uvedes, p.uvecodbar, p1.precoprocod, est.estempparcod, "
        "cast(case when p1.precodisp = 'S' then 'X' else ' ' end as varchar(1)) as chk, "
        "cast(case when coalesce(gt.gtcod, 0) > 0 then 'S' else 'N' end as varchar(1)) as tem_trib, "
        "cast(case when coalesce(est.estcustoreal, 0) = 0 then 'N' else 'S' end as varchar(1)) as temcusto, "
        "cast('S' as varchar(1)) as atualizado, "
        "case when coalesce(lp.lplpcod, 0) > 0 then 1 else 0 end as ordem, ") +
        ColunasRegraFornecedor() + QStringLiteral(
        "coalesce(p1.precoperccom, 0) as precoperccom, coalesce(p1.precoperccomercial, 0) as precoperccomercial, "
        "coalesce(p1.precopercoutrasdespvenda, 0) as precopercoutrasdespvenda, "
        "coalesce(p1.precopercdespfixa, emp.emppercdespfixa, 0) as precopercdespfixa, "
        "coalesce(p1.precomargideal, 0) as precomargideal, coalesce(p1.precovlvendafuturo, 0) as precovlvendafuturo, "
        "coalesce(p1.precovlvendaatual, 0) as precovlvendaatual, coalesce(p1.precodesc, 0) as precodesc, "
        "coalesce(p1.precoaum, 0) as precoaum, coalesce(p1.precopercncontr, 0) as precopercncontr, "
        "p1.precoalthorario, p1.precocadhorario, "
        "lp.lppercfrete, coalesce(emp.emppercdespfixa, 0) as emppercdespfixa, coalesce(emp.emppercirpj, 0) as emppercirpj, "
        "coalesce(emp.empperccsll, 0) as empperccsll, emp.empaprovcredpiscofins, "
        "case when coalesce(gt.gtbenefredaliqsaida, 0) > 0 then gt.gtaliqefet - gt.gtaliqefet * gt.gtbenefredaliqsaida / 100 "
        "else coalesce(gt.gtaliqefet, 0) end as gtaliqefet, coalesce(gt.gtaliqefet, 0) as gtaliqefetorig, "
        "coalesce(cstpiscofins_aliq_pis, 0) as cstpiscofins_aliq_pis, "
        "coalesce(cstpiscofins_aliq_cofins, 0) as cstpiscofins_aliq_cofins, coalesce(est.estaliqipi, 0) as estaliqipi, "
        "case when coalesce(gt.gtstaliqicms, 0) > 0 then (((100 - coalesce(gt.gtstpercredbc, 0)) + (100 - "
        "coalesce(gt.gtstpercredbc, 0)) * gt.gtstiva / 100) / 100 * gt.gtstaliqicms - gt.gtaliqicms) / 100 else 0 end "
        "as indicest, "
        "coalesce(nullif(est.estperccredicmsefetultentr, 0), gt.gtperccredicmsbenef, 0) as gtperccredicmsbenef, "
        "est.estdtultentr, est.estnfultentr, est.estserieultentr, est.estforparcodultentr, est.estvlnfultentr, "
        "est.estvlfreteultentr, est.estvlipiultentr, est.estvlstultentr, est.estvloutrosultentr, "
        "est.estvloutrosdespfornultentr, est.estvldescultentr, est.estcustocompra, est.estcustocompramedio, "
        "est.estcustoreal, est.estaprovcredicms, est.estvlcredicmsultentr, est.estperccredicmsultentr, "
        "case when coalesce(gt.gtbenefredaliqentrada, 0) > 0 then est.estvlcredicmsultentr - est.estvlcredicmsultentr "
        "* gt.gtbenefredaliqentrada / 100 else est.estvlcredicmsultentr end as vlcredicmsefet, "
        "case when coalesce(gt.gtbenefredaliqentrada, 0) > 0 then est.estperccredicmsultentr - "
        "est.estperccredicmsultentr * gt.gtbenefredaliqentrada / 100 else est.estperccredicmsultentr end "
        "as perccredicmsefet, "
        "est.estvlcredpiscofinsultentr, est.estperccredpiscofinsultentr, est.estaprovcredipi, est.estvlcredipiultentr, "
        "est.estperccredipiultentr, est.estvlsiscomexultentr, est.estvlmarmercultentr, est.estvliiultentr, "
        "est.estvlcredpisultentr, est.estvlcredcofinsultentr, est.estvlicmsultentr"));
    t += ValoresFiltroPreco(despFixa, true, condicoesPreco.Texto);
    t += QStringLiteral(" from lp join emp on emp.empparcod = lp.lpempparcod"
                        " join par pe on pe.parcod = emp.empparcod left join mun origem on origem.muncod = pe.parmuncod"
                        " join (select uveprocod as procod, uvedes, uvecodbar from unnest(");
    // The listed products by their codes, which drive the join (each product's rows reached by its code rather than
    // every packaging filtered against the list): the product list is not run a second time inside this one.
    t += TTrechoSQL(QStringLiteral("cast(:0 as integer[])) as l(codigo) join uve on uve.uveprocod = l.codigo "
                                   "where uve.uvetipo = 'P'"), {ListaInteiros(produtos)});
    // "on true" pairs every book with every listed product, and the join to est then keeps only
    // the pairs whose product is stocked by the book's company. The price row is an outer join, so
    // a book without a price for the product still appears, its prices read as 0.
    t += QStringLiteral(") p on true join pro on pro.procod = p.procod"
                        " join est on est.estprocod = p.procod and est.estempparcod = lp.lpempparcod"
                        " and est.estforalinha <> 'S'"
                        " join cstpiscofins on cstpiscofins_cod = est.estcstpiscofinscod"
                        " and cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1)"
                        " left join fpe on fpe.fpeempparcod = est.estempparcod"
                        " and fpe.fpeforparcod = est.estforparcodultentr and fpe.fpeprocod = p.procod"
                        " left join preco p1 on p1.precolpcod = lp.lpcod and p1.precoprocod = p.procod");
    // A single book's price rows are read as that book's alone: with the book a constant the plan reads its rows only
    // (by their key or in one scan), not every book's rows of the listed products each filtered against it (with a
    // dozen books, about three tenths of the statement).
    const QList<int> livros = TFrameFormPrecoFiltros::Codigos(f.EditLPCod, f.EditLPDes);
    if (livros.size() == 1)
        t += TTrechoSQL(QStringLiteral(" and p1.precolpcod = :0"), {livros.first()});
    // The condition on procod removes nothing the list needs and gives the filter fragments a
    // where clause to add their " and" to. QueryProAfterScroll also relies on it: no row can have
    // code 0.
    t += JuncaoTributacao(QStringLiteral("lp.lpuf")) + QStringLiteral(" where p.procod > 0");
    t += f.CondicoesLivro();
    t += TFrameFormPrecoFiltros::CondicaoCodigos(QStringLiteral("estempparcod"),
                                                 TFrameFormPrecoFiltros::Codigos(f.EditEmpCod, f.EditEmpDes));
    t += QStringLiteral(") b where true");
    t += condicoesPreco;
    // A single book gives one row a product: the products' order is the rows' order, and the plan's (the list is
    // reached by the product's code) needs no sort of the wide rows, which cost a sixth of the statement.
    t += livros.size() == 1 ? QStringLiteral(" order by procod") : QStringLiteral(" order by procod, ordem, lpdes");
    return t;
}

} // namespace

// Reads the selection anew from the filters and shows it in the viewing state. The product list
// has to open first, because the book rows are requested by the codes it returned. Both statements
// receive the same price conditions, so a product and its book rows are chosen by the same rule.
void TFormPreco::bbSelClick()
{
    const bool marcados = Tela.Controle<QCheckBox>("cbPrecodisp")->isChecked();
    const TTrechoSQL preco = Filtros->CondicoesPreco(ExpressoesPrecoFiltro());
    const TTrechoSQL produtos = listaProdutos(*Filtros, marcados, preco);

    // Opening and walking the datasets moves their cursors; while this is set the row handlers do
    // not adjust the grid or refresh the simulation for each move.
    Processando = true;
    m_gravacao.Esquecer();
    {
        // The controls are detached for the life of these two objects, which is why the work sits
        // in its own block: the closing brace attaches them again before the screen is refreshed
        // below.
        TControlesDesligados p(QueryPro), l(QueryPreco);
        QueryPreco.Close();
        QueryPro.Close();
        QueryPro.SetSQL(produtos.Texto);
        QueryPro.SetParams(produtos.Parametros());
        try {
            AbrirDataSet(QueryPro);
            QList<int> codigos;
            codigos.reserve(QueryPro.RecordCount());
            // The field is looked up once and always reads the record being visited, which spares
            // a search by name for each of possibly thousands of products.
            const TField& produto = QueryPro["procod"];
            QueryPro.VisitarRegistros([&](bool) { codigos << produto.AsInteger(); });
            const TTrechoSQL livros = linhasLivros(*Filtros, codigos, preco);
            QueryPreco.SetSQL(livros.Texto);
            QueryPreco.SetParams(livros.Parametros());
            AbrirDataSet(QueryPreco);
        } catch (...) {
            // Without this reset a failed query would leave the row handlers silenced for as long
            // as the form is open. The exception then goes on to the caller.
            Processando = false;
            AjustarGradeLinha();
            throw;
        }
        // Remembers the product and book of every row read, before a product range narrows the
        // dataset. The instant updates work on exactly these pairs, so they reach the rows the
        // user saw selected even if the stored data would now satisfy the filters differently.
        ClausulaSelecao.clear();
        const TField &produto = QueryPreco["procod"], &livro = QueryPreco["lpcod"];
        QueryPreco.VisitarRegistros([&](bool) { ClausulaSelecao << qMakePair(produto.AsInteger(), livro.AsInteger()); });
    }
    Processando = false;
    lbQtdeProd->setText(QString::number(QueryPro.RecordCount()) + QStringLiteral(" produto(s) seleionado(s)"));
    DefinirEstadoConsulta(true);
    // After a save the list returns to the product that was current then; 0 means that nothing has
    // been saved yet on this form.
    if (UltimoProdutoGravado > 0)
        QueryPro.Locate(QStringLiteral("procod"), UltimoProdutoGravado);
    // Called directly because QueryPreco was closed while the product list opened, so the scroll
    // handler returned without setting the range. Without this call the grid could show the books
    // of all products together.
    QueryProAfterScroll();
    PageControl1->setCurrentIndex(1);
}

// Used after statements that changed the table behind the grid. It returns to viewing and reads
// everything again, so edits not yet saved are lost, as the question before the instant updates
// warns.
void TFormPreco::RecarregarSelecao()
{
    DefinirEstadoConsulta(true);
    bbSelClick();
}

// ---- states and scrolling --------------------------------------------------------------------------------------

void TFormPreco::DefinirEstadoConsulta(bool Consulta)
{
    // Set before anything else because the last call of this method leads to AjustarGradeLinha,
    // which reads it. Altering, selecting, copying, clearing and leaving belong to the viewing
    // state and saving to the editing state, so the filters cannot change under unsaved rows.
    m_consulta = Consulta;
    const bool temLinhas = QueryPreco.Active() && !QueryPreco.IsEmpty();
    auto habilitar = [this](const char* nome, bool v) { Tela.Controle<QWidget>(QString::fromLatin1(nome))->setEnabled(v); };
    habilitar("tbAlterar", Consulta && temLinhas && m_podeAlterar);
    habilitar("bbSel", Consulta);
    habilitar("bbCopiarLivro", Consulta && m_podeAlterar && QueryPro.Active() && !QueryPro.IsEmpty());
    habilitar("bbLimpar", Consulta);
    habilitar("tbSair", Consulta);
    habilitar("tbGravar", !Consulta && m_podeAlterar);
    // With AutoEdit off, typing in a grid does not put the row into edit mode, which complements
    // the read-only setting below.
    DsPreco.AutoEdit = !Consulta;
    DBGrid2->SetReadOnly(Consulta);
    Filtros->HabilitarFiltros(Consulta);
    if (QueryPreco.Active())
        QueryPrecoAfterScroll();
}

// Narrows the book rows to the product now current; they are already in memory, so moving through
// the list does not run the book query again. An empty list uses code 0, which no book row has,
// and so shows nothing.
void TFormPreco::QueryProAfterScroll()
{
    if (!QueryPreco.Active())
        return;
    QueryPreco.SetFaixa(QStringLiteral("procod"), QueryPro.IsEmpty() ? 0 : QueryPro["procod"].AsInteger());
    Tela.Controle<QWidget>("tbAlterar")->setEnabled(m_consulta && m_podeAlterar && !QueryPreco.IsEmpty());
    // Only while viewing: during an edit, reading the linked books back would overwrite values
    // that have not been saved.
    if (m_consulta && !Processando)
        AtualizarLivrosVinculados();
}

void TFormPreco::AtualizarLivrosVinculados()
{
    // A derived book's prices follow its base book: its rows show what is stored. Reading them back is no change.
    const bool marcar = MarcarAlteracao;
    // Each Post below passes through QueryPrecoBeforePost, which would mark the row as unsaved.
    // The previous value is put back at the end, not simply true, so a caller that had already
    // switched marking off keeps it off.
    MarcarAlteracao = false;
    for (QueryPreco.First(); !QueryPreco.Eof(); QueryPreco.Next()) {
        if (QueryPreco["lplpcod"].AsInteger() <= 0)
            continue;
        // Runs one query for each linked book of the product. Rows whose lplpcod is 0 hold their
        // own prices and were skipped above.
        const QVariantList v = AbrirConsultaValor(
                                   QStringLiteral("select precovlvendaatual, precovlvendafuturo, precomargideal, precodesc, "
                                                  "precoaum, precoperccom from preco where precolpcod = :0 and precoprocod = :1"),
                                   QVariantList{QueryPreco["lpcod"].AsInteger(), QueryPreco["procod"].AsInteger()})
                                   .toList();
        QueryPreco.Edit();
        int i = 0;
        // The names repeat the order of the select's columns, and i moves along both, so the two
        // lists must be changed together. Should the list be shorter, v.value() gives an empty
        // QVariant and the field receives 0.
        for (const char* c : {"precovlvendaatual", "precovlvendafuturo", "precomargideal", "precodesc", "precoaum",
                              "precoperccom"})
            QueryPreco[c].SetAsFloat(v.value(i++).toDouble());
        QueryPreco.Post();
    }
    MarcarAlteracao = marcar;
    QueryPreco.First();
}

void TFormPreco::QueryPrecoAfterScroll()
{
    // A walk over the rows (Processando) leaves the grid as its last row has it: set once when the walk ends.
    if (Processando)
        return;
    AjustarGradeLinha();
    AtualizarSimulacao();
}

// Sets again what may be typed, because it depends on the row and not just on the state. It
// therefore runs at each scroll outside a walk, and once when a walk ends.
void TFormPreco::AjustarGradeLinha()
{
    if (!QueryPreco.Active() || QueryPreco.IsEmpty())
        return;
    // Rows of linked books take no typed ideal margin or future price; rows without taxation nothing.
    const bool vinculado = QueryPreco["lplpcod"].AsInteger() > 0;
    const bool semTributacao = QueryPreco["tem_trib"].AsString() == QLatin1String("N");
    DBGrid2->SetReadOnly(m_consulta || semTributacao);
    for (const char* c : {"precomargideal", "precovlvendafuturo"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(c))->SetReadOnly(m_consulta || vinculado);
    // The price in force is never typed into the grid, even while editing. It changes through F8,
    // which copies the future price, or through F9, which makes an exception for this column.
    DBGrid2->ColumnByFieldName(QStringLiteral("precovlvendaatual"))->SetReadOnly(true);
}

void TFormPreco::bbSimClick()
{
    AlternarSimulacaoEmbalagens(gbSimulacao, Tela.Controle<QAbstractButton>(QStringLiteral("bbSim")));
    AtualizarSimulacao();
}

void TFormPreco::rgPrecoBaseClick()
{
    AtualizarSimulacao();
}

void TFormPreco::AtualizarSimulacao()
{
    AtualizarSimulacaoEmbalagens(gbSimulacao, QueryPreco, QuerySim, *DBGridSim);
}

void TFormPreco::Detalhado1Click()
{
    // The visibility of the single federal column serves as the state. While it is shown, a click
    // hides it and shows the three separate rates, and the next click does the reverse. The menu
    // text names what the following click will do.
    TColumn* federal = DBGrid2->ColumnByFieldName(QStringLiteral("percfederal"));
    const bool detalhar = federal->Visible();
    federal->SetVisible(!detalhar);
    for (const char* c : {"gtaliqefet", "cstpiscofins_aliq_pis", "cstpiscofins_aliq_cofins"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(c))->SetVisible(detalhar);
    findChild<QAction*>(QStringLiteral("Detalhado1"))
        ->setText(QString::fromLatin1(detalhar ? "Ocultar" : "Exibir") + QStringLiteral(" Imposto Detalhado"));
}

void TFormPreco::ExibirDadosdaUltimaEntrada1Click()
{
    const bool exibir = !DBGrid2->Columns(0)->Visible();
    for (int i = 0; i < 10; ++i)
        DBGrid2->Columns(i)->SetVisible(exibir);
    findChild<QAction*>(QStringLiteral("ExibirDadosdaUltimaEntrada1"))
        ->setText(QString::fromLatin1(exibir ? "Ocultar" : "Exibir") + QStringLiteral(" dados da Última Entrada"));
}

// Rows arrive with atualizado = "S" and become "N" here, inside the same post, so no second edit
// is needed. Nothing is marked while MarcarAlteracao is false, as when linked books are read back.
void TFormPreco::QueryPrecoBeforePost()
{
    if (MarcarAlteracao && m_marca.Alterou(QueryPreco))
        QueryPreco["atualizado"].SetAsString(QStringLiteral("N"));
}

// Computes the derived columns of one row in two stages: first the accounting cost from the last
// entry's amounts and tax credits, then the prices and margins built on that cost. It reads only
// the row itself, so it can run for each row without a query.
void TFormPreco::QueryPrecoCalcFields()
{
    TDataSet& q = QueryPreco;
    auto n = [&q](const char* c) { return q[c].AsFloat(); };
    auto sim = [&q](const char* c) { return q[c].AsString() == QLatin1String("S"); };
    TPoliticaCusto custo(0, 0);
    custo.ValorItem = n("estvlnfultentr");
    custo.ValorIPI = n("estvlipiultentr");
    custo.ValorFrete = n("estvlfreteultentr");
    custo.ValorOutrasDesp = n("estvloutrosultentr");
    custo.ValorOutrasDespForn = n("estvloutrosdespfornultentr");
    custo.ValorDesconto = n("estvldescultentr");
    custo.ValorST = n("estvlstultentr");
    custo.InformarValorICMS(n("estvlcredicmsultentr"));
    // Turns the effective credit percentage into an amount on the invoice value: 7 % of 200.00
    // gives 14.00. The plain credit amount is passed just above, and both are given to the cost
    // policy.
    custo.InformarValorICMSEfetivo(n("gtperccredicmsbenef") / 100 * n("estvlnfultentr"));
    custo.InformarValorPisCofins(n("estvlcredpiscofinsultentr"));
    custo.InformarValorIPI(n("estvlcredipiultentr"));
    custo.InformarCreditaICMS(sim("estaprovcredicms"));
    custo.InformarCreditaPisCofins(sim("empaprovcredpiscofins"));
    custo.InformarCreditaIPI(sim("estaprovcredipi"));
    const double contabil = custo.CalcularCustoContabil();
    q["custocontabil"].SetAsFloat(contabil);

    // The price policy starts from the accounting cost found above, so this part cannot move ahead
    // of it. PercentuaisDaLinha is called with the policy and the row before the cost, the taxes
    // and the ideal margin are set one by one.
    TPoliticaPreco p;
    PercentuaisDaLinha(p, q);
    p.Custo = contabil;
    p.Impostos.PercIPI = n("estaliqipi");
    p.Impostos.IndiceST = n("indicest");
    p.MargemIdeal = n("precomargideal");
    q["percfederal"].SetAsFloat(p.Impostos.CalcularPercFederal());
    // pmz is written before the ideal price is tried, so it may already hold a value when the
    // second calculation throws. That is why the handler clears both fields.
    try {
        q["pmz"].SetAsFloat(p.CalcularCustoTotal());
        q["vlvendaideal"].SetAsFloat(p.CalcularPrecoIdeal());
    } catch (const EPoliticaPreco&) {
        // 100 % or more of expenses, taxes and margin: no ideal price (0), never an infinite one.
        q["pmz"].SetAsFloat(0);
        q["vlvendaideal"].SetAsFloat(0);
    }
    // Kept outside the try block's result: the two margins are worked out even for a row that has
    // no ideal price.
    q["margfuturo"].SetAsFloat(p.CalcularMargemFutura());
    q["margatual"].SetAsFloat(p.CalcularMargemAtual());
}

// ---- editing ----------------------------------------------------------------------------------------------------

bool TFormPreco::CampoPrecoEditavel(const QString& Campo)
{
    // The only columns the mass edits F9 and F11 may write. The comparison ignores case because
    // the argument is lowered first, so a new entry must be written in lower case to be found.
    static const QStringList campos{"precoperccom",      "precomargideal", "precovlvendafuturo", "precovlvendaatual",
                                    "precodesc",         "precoaum",       "precopercncontr"};
    return campos.contains(Campo.toLower());
}

QString TFormPreco::CampoSelecionado() const
{
    return CampoGrade(*DBGrid2);
}

bool TFormPreco::CampoSomenteLeitura(const QString& campo) const
{
    return CampoGradeSomenteLeitura(*DBGrid2, campo);
}

QString TFormPreco::TituloCampo(const QString& campo) const
{
    return TituloCampoGrade(*DBGrid2, campo);
}

// The common walk behind the mass edits. Each row of the current range is edited, changed by
// `acao` and posted, which runs the calculated fields and the unsaved mark as if the user had
// typed. `depois` runs while the cursor is still on the posted row. The walk ends on the first
// row, so callers must not expect their position back.
void TFormPreco::AplicarNasLinhas(const std::function<void()>& acao, const std::function<void()>& depois)
{
    const bool processando = Processando;
    Processando = true;
    for (QueryPreco.First(); !QueryPreco.Eof(); QueryPreco.Next()) {
        QueryPreco.Edit();
        acao();
        QueryPreco.Post();
        if (depois)
            depois();
    }
    QueryPreco.First();
    // Restores the caller's value because walks can be nested: ExecutarPorProduto sets the flag
    // before calling, finds it still set afterwards and adjusts the grid itself at the end. Called
    // on its own, this method does so here.
    Processando = processando;
    if (!Processando)
        AjustarGradeLinha();
}

void TFormPreco::ExecutarPorProduto(const std::function<void()>& acao, bool Todos)
{
    if (!Todos) {
        AplicarNasLinhas(acao);
        return;
    }
    // The book rows read are those of every listed product: walked once with the product's range lifted, rather
    // than product by product, each product's range rebuilt; the grids are not repainted meanwhile.
    Processando = true;
    PanelProgress->show();
    {
        TControlesDesligados p(QueryPro), l(QueryPreco);
        // Lifted before the count, so that the bar's maximum covers the rows of all products and
        // not just those of the current one.
        QueryPreco.CancelarFaixa();
        ProgressBar1->setRange(0, QueryPreco.RecordCount());
        ProgressBar1->setValue(0);
        // The progress is painted a few times a second rather than row by row (a bar that moves a pixel paints
        // at once, which costs more than the row); the clerk's keys and clicks wait until the walk ends.
        int feitas = 0;
        QElapsedTimer desdePintura;
        desdePintura.start();
        AplicarNasLinhas(acao, [&] {
            ++feitas;
            // With 100 ms between paints there are at most about ten a second. The last rows
            // usually fall inside such an interval, so the bar is set once more after the walk.
            if (desdePintura.elapsed() >= 100) {
                ProgressBar1->setValue(feitas);
                lbPro->setText(QueryPreco["prodes"].AsString());
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                desdePintura.restart();
            }
        });
        ProgressBar1->setValue(feitas);
        QueryPro.First();
        // The list goes back to its first product and the range follows it. Set here explicitly,
        // since QueryPro may already have been on that product, and while the controls are still
        // detached, so the grid does not show the unfiltered rows.
        QueryPreco.SetFaixa(QStringLiteral("procod"), QueryPro.IsEmpty() ? 0 : QueryPro["procod"].AsInteger());
    }
    PanelProgress->hide();
    Processando = false;
    AjustarGradeLinha();
}

bool TFormPreco::ConfirmarTodos(bool todos, const QString& mensagem)
{
    return !todos || ConfirmarAcaoSenha(mensagem) == mrYes;
}

bool TFormPreco::PodeAlterar()
{
    if (!m_consulta && m_podeAlterar && QueryPreco.Active() && !QueryPreco.IsEmpty())
        return true;
    return false;
}

// Opens the item dialog on the current row in either state; the last argument tells it whether
// changes are ruled out, which is so while viewing or without the alter right.
void TFormPreco::AbrirPrecificacaoItem(bool SempreItem)
{
    if (!QueryPreco.Active() || QueryPreco.IsEmpty())
        return;
    std::unique_ptr<TFormPrecoItemBase> dialogo;
    // Ctrl+P always takes dialog 1 without reading the setting, and F2 takes the one the company
    // has configured. A null setting converts to 0 and gives the first kind, while a number
    // outside 0 to 2 opens nothing.
    const int tipo = SempreItem ? 1
                                : AbrirConsultaValor(QStringLiteral("select confformpreco from conf where confempparcod = :0"),
                                                     Sessao().Empresa)
                                      .toInt();
    switch (tipo) {
    case 0: dialogo = std::make_unique<TFormPrecoItemold>(this); break;
    case 1: dialogo = std::make_unique<TFormPrecoItem>(this); break;
    case 2: dialogo = std::make_unique<TFormPrecoItemDRE>(this); break;
    default: return;
    }
    ExecutarPrecoItem(*dialogo, QueryPreco, m_consulta || !m_podeAlterar);
}

void TFormPreco::MarcarLivros(bool Marcar, bool Todos)
{
    if (!PodeAlterar())
        return;
    if (!ConfirmarTodos(Todos, QStringLiteral("Tem certeza que deseja ") + (Marcar ? "marcar" : "desmarcar") +
                                   " todos os produtos selecionados em todos os livros?"))
        return;
    // The same two values the select creates for chk: "X" where precodisp is 'S' and a blank
    // otherwise.
    const QString marca = Marcar ? QStringLiteral("X") : QStringLiteral(" ");
    ExecutarPorProduto([this, marca] { QueryPreco["chk"].SetAsString(marca); }, Todos);
}

void TFormPreco::AtribuirPrecoSugerido()
{
    if (!PodeAlterar() || !ConfirmarPrecoSugerido())
        return;
    // The tracked Ctrl key decides the reach: without it only the current product's books receive
    // the suggested price, with it the whole selection does once the password question is
    // answered.
    const bool todos = TeclaCtrlPressionada();
    if (!ConfirmarTodos(todos, QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro para "
                                              "todos os produtos e livros selecionados?")))
        return;
    ExecutarPorProduto([this] { AtribuirPrecoSugeridoLinha(QueryPreco); }, todos);
}

void TFormPreco::AtribuirPrecoFuturoAtual()
{
    if (!PodeAlterar() || !ConfirmarPrecoFuturoAtual())
        return;
    const bool todos = TeclaCtrlPressionada();
    if (!ConfirmarTodos(todos, QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual para "
                                              "todos os produtos e livros selecionados?")))
        return;
    // An empty future price never becomes the price in force: such rows keep theirs and are counted.
    FuturosVaziosIgnorados = 0;
    // AtribuirPrecoFuturoAtualLinha returns false for a row it leaves alone, and the negation adds
    // 1 for it. Of three rows with future prices 10, 0 and 12, two are changed and the counter
    // ends at 1. It is reset before the walk so that the notice counts this run only.
    ExecutarPorProduto([this] { FuturosVaziosIgnorados += !AtribuirPrecoFuturoAtualLinha(QueryPreco); }, todos);
    AvisarFuturosVazios(FuturosVaziosIgnorados);
}

namespace {

// The pairs as two arrays for "unnest": products, books.
QVariantList paresSelecao(const QList<QPair<int, int>>& pares)
{
    // Builds two PostgreSQL array literals of equal length, matched by position: the pairs (10, 1)
    // and (10, 2) become "{10,10}" and "{1,2}". An empty selection gives "{}" twice, which matches
    // no row.
    QStringList produtos, livros;
    for (const auto& p : pares) {
        produtos << QString::number(p.first);
        livros << QString::number(p.second);
    }
    return {QStringLiteral("{") + produtos.join(u',') + u'}', QStringLiteral("{") + livros.join(u',') + u'}'};
}

// Compares product and book as a pair. Two separate lists would also match combinations that were
// not selected, such as the first product in the second product's book.
const QString kSelecao = QStringLiteral(
    " (precoprocod, precolpcod) in (select * from unnest(cast(:0 as integer[]), cast(:1 as integer[])))");

} // namespace

// Works on the stored prices and not on the grid, so values typed but not saved play no part, and
// the selection is read again afterwards.
void TFormPreco::AtribuirPrecoFuturoAtualInstantaneo()
{
    if (!PodeAlterar() || !ConfirmarPrecoFuturoAtual())
        return;
    if (ConfirmarAcaoSenha(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual para todos os "
                                          "produtos e livros selecionados?")) != mrYes)
        return;
    const QVariantList pares = paresSelecao(ClausulaSelecao);
    // The count and the update use opposite conditions on the same pairs, so each selected price
    // row is either counted or changed. One transaction keeps the two together: if the update
    // fails, nothing is stored.
    TControleTransacao::Executar(this, [&] {
        FuturosVaziosIgnorados = AbrirConsultaValor(QStringLiteral("select count(*) from preco where") + kSelecao +
                                                        QStringLiteral(" and coalesce(precovlvendafuturo, 0) <= 0"),
                                                    pares)
                                     .toInt();
        ExecutarComando(QStringLiteral("update preco set precovlvendaatual = precovlvendafuturo where") + kSelecao +
                            QStringLiteral(" and coalesce(precovlvendafuturo, 0) > 0"),
                        pares);
    });
    AvisarFuturosVazios(FuturosVaziosIgnorados);
    RecarregarSelecao();
}

// Writes one typed value into the selected column of the chosen rows, in memory only. The column
// is read once at the start, so the dialogs that follow cannot change which field is written.
void TFormPreco::InformarMesmoValor()
{
    const QString campo = CampoSelecionado();
    if (!PodeAlterar() || !CampoPrecoEditavel(campo))
        return;
    // AjustarGradeLinha keeps the current price read-only for typing, yet F9 is meant to set it,
    // so that one column passes. Other read-only columns, such as the future price on a linked
    // book's row, are refused with a message.
    if (CampoSomenteLeitura(campo) && campo != QLatin1String("precovlvendaatual")) {
        MostrarMensagem(QStringLiteral("O campo: ") + TituloCampo(campo) + QStringLiteral(" não pode ser alterado."),
                        tmAdvertencia);
        return;
    }
    double valor = 0;
    if (!PerguntarMesmoValor(TituloCampo(campo), valor))
        return;
    const bool todos = TeclaCtrlPressionada();
    if (!ConfirmarTodos(todos, QStringLiteral("Tem certeza que deseja aplicar mesmo valor para todos os produtos e "
                                              "livros selecionados?")))
        return;
    ExecutarPorProduto([this, campo, valor] { QueryPreco[campo].SetAsFloat(valor); }, todos);
}

void TFormPreco::InformarMesmoValorInstantaneo()
{
    const QString campo = CampoSelecionado();
    // The field name becomes part of the statement's text, since a column cannot be passed as a
    // parameter. Only names from the fixed list get beyond this point.
    if (!PodeAlterar() || !CampoPrecoEditavel(campo))
        return;
    double valor = 0;
    if (!PerguntarMesmoValor(TituloCampo(campo), valor))
        return;
    if (ConfirmarAcaoSenha(QStringLiteral("Tem certeza que deseja aplicar mesmo valor para todos os produtos e livros "
                                          "selecionados?")) != mrYes)
        return;
    ExecutarComando(QStringLiteral("update preco set ") + ExigirIdentificadorSQL(campo) +
                        QStringLiteral(" = round(cast(:0 as numeric), 4) where") + kSelecao,
                    QVariantList{valor} + paresSelecao(ClausulaSelecao));
    RecarregarSelecao();
}

void TFormPreco::AjustarPercentual()
{
    const QString campo = CampoSelecionado();
    // Unlike F9, there is no exception for the current price: a read-only column ends the command
    // silently.
    if (!PodeAlterar() || !CampoPrecoEditavel(campo) || CampoSomenteLeitura(campo))
        return;
    double p = 0;
    if (!PerguntarAjustePercentual(TituloCampo(campo), p))
        return;
    const bool todos = TeclaCtrlPressionada();
    if (!ConfirmarTodos(todos, QStringLiteral("Tem certeza que deseja aplicar ") + FormatFloat("#,##0.00", p) +
                                   QStringLiteral(" à todos os produtos filtrados?")))
        return;
    ExecutarPorProduto([this, campo, p] { AjustarPercentualLinha(QueryPreco, campo, p); }, todos);
}

void TFormPreco::AjustarPercentualInstantaneo()
{
    const QString campo = CampoSelecionado();
    if (!PodeAlterar() || !CampoPrecoEditavel(campo) || CampoSomenteLeitura(campo))
        return;
    double p = 0;
    if (!PerguntarAjustePercentual(TituloCampo(campo), p))
        return;
    if (ConfirmarAcaoSenha(QStringLiteral("Tem certeza que deseja aplicar ") + FormatFloat("#,##0.00", p) +
                           QStringLiteral(" à todos os produtos filtrados?")) != mrYes)
        return;
    // The name is used three times in the statement, which computes f + f * p / 100 rounded to
    // four places: 12.50 raised by 10 becomes 13.75. The base is the stored value, so repeating
    // the command compounds the change.
    const QString f = ExigirIdentificadorSQL(campo);
    ExecutarComando(QStringLiteral("update preco set ") + f + QStringLiteral(" = f_arredondar(") + f +
                        QStringLiteral(" + ") + f + QStringLiteral(" * cast(:0 as numeric) / 100, 4) where") + kSelecao,
                    QVariantList{p} + paresSelecao(ClausulaSelecao));
    RecarregarSelecao();
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormPreco::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The state of Ctrl is recorded on its own because the commands run later, some after a
    // dialog, and ask for it through TeclaCtrlPressionada. The modifier is checked as well, to
    // cover a Ctrl that went down while another window had the focus.
    PressionarTeclaCtrl(Key);
    const bool ctrl = Shift & Qt::ControlModifier;
    if (ctrl)
        PressionarTeclaCtrl(Qt::Key_Control);
    auto instantaneo = [](const char* pergunta) {
        return MostrarMensagem(QString::fromUtf8(pergunta) +
                                   QStringLiteral("(Qualquer alteração não salva será perdida)\r\nDesse modo o processo "
                                                  "é mais rápido."),
                               tmConfirmacao) == mrYes;
    };
    switch (Key) {
    case Qt::Key_Escape:
        // While editing, Escape is used up here whatever the answer, so it never reaches the base
        // form. In the viewing state it leaves the switch and the base form handles it.
        if (!m_consulta) {
            Key = 0;
            if (QueryPreco.IsEditing())
                return;
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
                DefinirEstadoConsulta(true);
            return;
        }
        break;
    case Qt::Key_F1:
        Key = 0;
        if (QueryPreco.Active() && !QueryPreco.IsEmpty())
            MostrarSimulacaoPreco(this, QueryPreco);
        return;
    case Qt::Key_F6:
        // The reference's search on the product list, then the fixed expense of the price grid.
        Key = 0;
        DBGrid6->ClicarTitulo(1);
        DBGrid2->setFocus();
        // The column is looked for by field name, so reordering the grid does not break the key.
        // When no column has that name the selection stays where it was.
        for (int i = 0; i < DBGrid2->ColumnCount(); ++i)
            if (DBGrid2->Columns(i)->FieldName == QLatin1String("emppercdespfixa"))
                DBGrid2->SetSelectedIndex(i);
        return;
    case Qt::Key_F2:
        Key = 0;
        AbrirPrecificacaoItem(false);
        return;
    case Qt::Key_P:
        if (ctrl) {
            Key = 0;
            AbrirPrecificacaoItem(true);
            return;
        }
        break;
    case Qt::Key_F3:
    case Qt::Key_F4:
        // Key is both tested and passed on here, so it can be cleared only afterwards.
        MarcarLivros(Key == Qt::Key_F3, ctrl);
        Key = 0;
        return;
    case Qt::Key_F5:
        // Switches between the product list and the price grid. From any widget other than the
        // product list, the focus goes to the product list.
        Key = 0;
        (DBGrid6->hasFocus() ? static_cast<QWidget*>(DBGrid2) : DBGrid6)->setFocus();
        return;
    case Qt::Key_F7:
        Key = 0;
        AtribuirPrecoSugerido();
        // Released by hand because the command may have opened dialogs, and a Ctrl let go there
        // never reaches this form's keyReleaseEvent. The next function key would otherwise act as
        // if Ctrl were still down.
        SoltarTeclaCtrl(Qt::Key_Control);
        return;
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F11: {
        // The same value for the marked rows: with Ctrl, written at once (asked first) instead of into the grid.
        struct TAtribuicao {
            int Tecla;
            bool SoCampoEditavel; // the selected column must be a price the user may change
            const char* Pergunta;
            void (TFormPreco::*Instantanea)();
            void (TFormPreco::*NaGrade)();
        };
        // One row for each key, giving the question, the direct update and the grid version. F8
        // works on fixed columns and so does not care which one is selected; F9 and F11 act on the
        // selected column and check it first.
        static const TAtribuicao kAtribuicoes[] = {
            {Qt::Key_F8, false, "Deseja fazer a atualização de forma instantânea?",
             &TFormPreco::AtribuirPrecoFuturoAtualInstantaneo, &TFormPreco::AtribuirPrecoFuturoAtual},
            {Qt::Key_F9, true, "Deseja fazer a atualização desse campo de forma instantânea?",
             &TFormPreco::InformarMesmoValorInstantaneo, &TFormPreco::InformarMesmoValor},
            {Qt::Key_F11, true, "Deseja fazer a atualização desse campo de forma instantânea?",
             &TFormPreco::AjustarPercentualInstantaneo, &TFormPreco::AjustarPercentual},
        };
        // The search cannot fail only because the case labels above are exactly the keys in the
        // table. A new label without a row here would dereference the end of the array.
        const TAtribuicao& a = *std::find_if(std::begin(kAtribuicoes), std::end(kAtribuicoes),
                                             [Key](const TAtribuicao& c) { return c.Tecla == Key; });
        Key = 0;
        if (TeclaCtrlPressionada()) {
            // The conditions are tested before the question, so the user is not asked about a
            // command that could not run. Answering no ends the command; it does not fall back to
            // changing the grid.
            if (PodeAlterar() && (!a.SoCampoEditavel || CampoPrecoEditavel(CampoSelecionado()))
                && instantaneo(a.Pergunta))
                (this->*a.Instantanea)();
        } else {
            (this->*a.NaGrade)();
        }
        SoltarTeclaCtrl(Qt::Key_Control);
        return;
    }
    default:
        break;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPreco::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    // The test keeps the login from being added again each time the same window is shown.
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + u']');
}

void TFormPreco::keyReleaseEvent(QKeyEvent* event)
{
    // The counterpart of PressionarTeclaCtrl in FormKeyDown: without it a single Ctrl press would
    // widen every later command.
    SoltarTeclaCtrl(event->key());
    TFormBase::keyReleaseEvent(event);
}

// ---- tool bar -------------------------------------------------------------------------------------------------

void TFormPreco::tbAlterarClick()
{
    if (!m_podeAlterar || !QueryPreco.Active() || QueryPreco.IsEmpty())
        return;
    DefinirEstadoConsulta(false);
}

void TFormPreco::bbLimparClick()
{
    Filtros->LimparFiltros();
}

void TFormPreco::tbSairClick()
{
    close();
}

void TFormPreco::tbGravarClick()
{
    if (m_consulta || !m_podeAlterar)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa precificação?"), tmConfirmacao) != mrYes)
        return;
    Gravar();
}

// Stores the unsaved rows of all products and then returns the cursor to where the user was. It
// succeeds only as a whole in what the screen shows: a failure leaves the form in the editing
// state, so the save can be tried again.
void TFormPreco::Gravar()
{
    // A cell still being edited is posted first; its value would not be part of the row otherwise,
    // and the post also gives the row its unsaved mark.
    if (QueryPreco.IsEditing())
        QueryPreco.Post();
    // Both codes are noted before the walk moves the cursors; 0 stands for no current row and
    // skips the Locate below.
    const int produtoAtual = QueryPro.Active() && !QueryPro.IsEmpty() ? QueryPro["procod"].AsInteger() : 0;
    const int livroAtual = QueryPreco.Active() && !QueryPreco.IsEmpty() ? QueryPreco["lpcod"].AsInteger() : 0;
    UltimoProdutoGravado = produtoAtual;

    // Row by row, each in its own transaction: a failure keeps the rows saved before it, and the next save goes on.
    bool falhou = false;
    QString falha;
    Processando = true;
    {
        TControlesDesligados p(QueryPro), l(QueryPreco);
        // The range of the current product is lifted so that the save reaches the rows of every
        // product in the selection.
        QueryPreco.CancelarFaixa();
        try {
            m_gravacao.Gravar(QueryPreco, MarcarAlteracao, {PanelProgress, lbPro, ProgressBar1});
        } catch (const std::exception& e) {
            // Two facts are kept: that the save failed, and the text to show. The text stays empty
            // when the error has already been told, and then the method ends without a second
            // message.
            falhou = true;
            if (!ExcecaoJaAvisada(e)) // a lost connection was told by its recovery
                falha = QString::fromUtf8(e.what());
        }
        if (produtoAtual > 0)
            QueryPro.Locate(QStringLiteral("procod"), produtoAtual);
        // The order matters: the product is found first, then the range is limited to it, and only
        // then is the book looked for, since the same book code occurs under many products.
        QueryPreco.SetFaixa(QStringLiteral("procod"), produtoAtual);
        if (livroAtual > 0)
            QueryPreco.Locate(QStringLiteral("lpcod"), livroAtual);
    }
    Processando = false;
    AjustarGradeLinha();
    if (falhou) {
        if (!falha.isEmpty())
            MostrarMensagem(falha, tmAdvertencia);
        return;
    }
    PageControl1->setCurrentIndex(1);
    DefinirEstadoConsulta(true);
    DBGrid6->setFocus();
    AvisarGravacao(this, QStringLiteral("Precificação gravada."));
}

// Replaces the prices of the listed products in the target books with those of a base book. It is
// offered only while viewing, so no unsaved grid edits exist for the reload at the end to discard.
void TFormPreco::bbCopiarLivroClick()
{
    if (!m_consulta || !m_podeAlterar || !QueryPro.Active())
        return;
    TFormPrecoCopiaLivro d(this);
    d.lbQtdeProd->setText(QStringLiteral("Aplicar ao(s) ") + QString::number(QueryPro.RecordCount()) +
                          QStringLiteral(" selecionado(s)"));
    ProvedorRespostas().ExecutarModal(d);
    if (!d.Confirmado)
        return;
    QStringList produtos, alvos;
    // Takes the whole product list and not just the current product, the same number that the
    // dialog announces.
    QueryPro.VisitarRegistros([&](bool) { produtos << QString::number(QueryPro["procod"].AsInteger()); });
    for (int l : d.LivrosAlvo)
        alvos << QString::number(l);
    const QString arrProdutos = u'{' + produtos.join(u',') + u'}';
    const QString arrAlvos = u'{' + alvos.join(u',') + u'}';
    try {
        // Deleting and inserting share one transaction: if the insert fails, the target books keep
        // their earlier prices. The insert joins each target book to each base row, so two targets
        // and fifty priced products give a hundred rows.
        TControleTransacao::Executar(this, [&] {
            ExecutarComando(QStringLiteral("delete from preco where precoprocod = any(cast(:0 as integer[])) "
                                           "and precolpcod = any(cast(:1 as integer[]))"),
                            QVariantList{arrProdutos, arrAlvos});
            ExecutarComando(
                QStringLiteral("insert into preco (precocadusuparcod, precocadhorario, acao, precolpcod, precoprocod, "
                               "precodisp, precoperccom, precomargideal, precovlvendafuturo, precovlvendaatual, precodesc, "
                               "precoaum) "
                               "select :0, now(), :1, l.lpcod, b.precoprocod, b.precodisp, b.precoperccom, "
                               "b.precomargideal, b.precovlvendafuturo, b.precovlvendaatual, b.precodesc, b.precoaum "
                               "from lp l join preco b on b.precolpcod = :2 "
                               "and b.precoprocod = any(cast(:3 as integer[])) "
                               "where l.lpcod = any(cast(:4 as integer[])) order by l.lpcod, b.precoprocod"),
                QVariantList{Sessao().Usuario, QStringLiteral("PRECIFICAÇÃO - CÓPIA DE LIVRO"), d.LivroBase, arrProdutos,
                             arrAlvos});
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Livro Copiado com Sucesso."), tmInformacao);
    RecarregarSelecao();
}

void TFormPreco::ToolButton1Click()
{
    if (!QueryPreco.Active() || QueryPreco.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmAdvertencia);
        return;
    }
    // The current product is noted so that its range can be set again after the export, which
    // lifts it to write the rows of every selected product and not just the visible ones.
    const QVariant produto = QueryPro.IsEmpty() ? QVariant(0) : QVariant(QueryPro["procod"].AsInteger());
    QueryPreco.CancelarFaixa();
    // The time in the name is written without separators because Windows does not accept a colon
    // in a file name.
    MostrarExportacaoArquivo(QueryPreco, ObterPastaDesktop() + QStringLiteral("\\Listagem de Produtos ") +
                                             ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
    QueryPreco.SetFaixa(QStringLiteral("procod"), produto);
}

void TFormPreco::tbImprimirClick()
{
    AbrirImpressaoLivroPreco(Filtros->EditLPCod, Filtros->EditLPDes);
}

void TFormPreco::FormClose(TCloseAction& Action)
{
    // Only the editing state asks. Cancel turns the close into caNone and returns early, so the
    // query stays open and the form usable; no closes without saving.
    if (!m_consulta) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (r == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrYes)
            Gravar();
    }
    QueryPro.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
