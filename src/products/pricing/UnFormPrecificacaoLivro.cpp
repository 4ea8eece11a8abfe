/*
 * Loads the products of one price book, with costs, taxes and prices, into a cached dataset, lets
 * the user change prices in two linked grids and saves them row by row. A selection builds the
 * query from the filters, a calculation event works out cost, ideal price and margins for a row,
 * and bulk actions run through one routine that walks the whole dataset. The screen is either
 * consulting or altering (m_consulta), and DefinirEstadoConsulta is where that changes. During
 * long walks Processando holds back the scroll handling, which is then run once at the end.
 */
#include "UnFormPrecificacaoLivro.h"

#include "UnContratoPrecoItem.h"
#include "UnFormPrecoItemLivro.h"
#include "UnFormPrecoSimulacao.h"
#include "UnFormRelLivroPreco.h"
#include "UnFrameFormPrecoFiltros.h"
#include "UnGradePrecificacao.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "products/policies/UnPoliticaCusto.h"
#include "products/policies/UnPoliticaPrecoVarejo.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPrecificacaoLivro();

namespace {

// The price grid's columns shown; the others hold what the item dialog and the save read.
const char* const kColunasVisiveis[] = {"estcustocompra", "custocontabil", "precoperccom", "precomarkupideal",
                                        "vlvendaideal",   "precovlvendafuturo", "precovlvendaatual", "margatual",
                                        "markupatual",    "precodesc"};

// Columns never typed into: the book, the last entry's figures, the credits and what the screen works out.
const char* const kColunasSomenteLeitura[] = {
    "chk", "lpcod", "lpdes", "lpuf", "estdtultentr", "estvlnfultentr", "estvlfreteultentr", "estvlipiultentr",
    "estvlstultentr", "estvloutrosultentr", "estvloutrosdespfornultentr", "estvldescultentr", "estcustocompra",
    "credicms", "custocontabil", "precopercoutrasdespvenda", "percfederal", "emppercirpj", "empperccsll", "pmz",
    "vlvendaideal", "margfuturo", "margatual", "markupatual"};

// One row per product stocked, not out of line, in the book's company, with its book row (or none yet), last entry,
// supplier rule, tax group and percentages; the filter columns for the price conditions.
TTrechoSQL selecao(const TFrameFormPrecoFiltros& f, int livro, bool apenasMarcados, const TTrechoSQL& condicoesPreco)
{
    // The rows are built in an inner select named t so that the price conditions, added at the
    // end, can use its column aliases. tem_trib is worked out here from the tax group: a gtcod
    // that is null or 0 gives 'N', which later locks the price grid on that row and keeps the item
    // dialog from writing to it.
    TTrechoSQL t(QStringLiteral(
        "select * from (select cast(case when p1.precodisp = 'S' then 'X' else '' end as varchar(1)) as chk, "
        "cast(case when coalesce(gt.gtcod, 0) > 0 then 'S' else 'N' end as varchar(1)) as tem_trib, "
        "lp.lpcod, lp.lpdes, lp.lpuf, coalesce(lp.lplpcod, 0) as lplpcod, lp.lpempparcod, pro.procod, pro.proref, "
        "pro.prodes, pro.proncm, uve.uvecodbar, uve.uvedes, uve.uveun, fam.famcod, fam.famdes, est.estqtde, "
        "case when coalesce(lp.lplpcod, 0) > 0 then 1 else 0 end as ordem, "
        "cast(case when coalesce(est.estcustoreal, 0) = 0 then 'N' else 'S' end as varchar(1)) as temcusto, "
        "p1.precoprocod, cast('S' as varchar(1)) as atualizado, "
        "est.estdtultentr, est.estnfultentr, est.estserieultentr, est.estforparcodultentr, est.estempparcod, "
        "est.estvlnfultentr, est.estvlfreteultentr, est.estvlipiultentr, est.estvlstultentr, est.estvloutrosultentr, "
        "est.estvloutrosdespfornultentr, est.estvldescultentr, est.estcustocompra, est.estaprovcredicms, "
        "est.estvlcredicmsultentr, est.estperccredicmsultentr, est.estvlcredpiscofinsultentr, "
        "est.estperccredpiscofinsultentr, est.estcustoreal, ") +
        ColunasRegraFornecedor() + QStringLiteral(
        "coalesce(p1.precoperccom, 0) as precoperccom, coalesce(p1.precoperccomercial, 0) as precoperccomercial, "
        "coalesce(p1.precopercoutrasdespvenda, 0) as precopercoutrasdespvenda, coalesce(lp.lppercfrete, 0) as lppercfrete, "
        "coalesce(gt.gtaliqefet, 0) as gtaliqefet, coalesce(gt.gtperccredicmsbenef, 0) as gtperccredicmsbenef, "
        "coalesce(cstpiscofins_aliq_pis, 0) as cstpiscofins_aliq_pis, "
        "coalesce(cstpiscofins_aliq_cofins, 0) as cstpiscofins_aliq_cofins, "
        "coalesce(emp.emppercdespfixa, 0) as emppercdespfixa, "
        "coalesce(p1.precopercdespfixa, emp.emppercdespfixa, 0) as precopercdespfixa, "
        "coalesce(emp.emppercirpj, 0) as emppercirpj, coalesce(emp.empperccsll, 0) as empperccsll, "
        "coalesce(p1.precomargideal, 0) as precomargideal, coalesce(p1.precomarkupideal, 0) as precomarkupideal, "
        "coalesce(p1.precodesc, 0) as precodesc, coalesce(p1.precoaum, 0) as precoaum, "
        "coalesce(p1.precopercncontr, 0) as precopercncontr, "
        "coalesce(p1.precovlvendafuturo, 0) as precovlvendafuturo, coalesce(p1.precovlvendaatual, 0) as precovlvendaatual, "
        "p1.precoalthorario, p1.precocadhorario, current_date as precoanthorario"));
    // The price conditions are tested outside t, so what they name has to be selected inside it.
    // That is why their text is handed over here, while the conditions themselves are added after
    // the closing parenthesis.
    t += ValoresFiltroPreco(QStringLiteral("coalesce(emp.emppercdespfixa, 0)"), false, condicoesPreco.Texto);
    // The inner joins decide which products appear: one without a 'P' packaging, a stock row in
    // the book's company or a matching cstpiscofins row for the company's regime (1 when null) is
    // left out. The supplier rule and the price row are left joins, so a product never priced in
    // this book still comes, with a null precoprocod and prices of 0 through coalesce.
    t += TTrechoSQL(QStringLiteral(
                        " from pro join uve on uve.uveprocod = pro.procod and uve.uvetipo = 'P'"
                        " join est on est.estprocod = pro.procod and coalesce(est.estforalinha, 'N') <> 'S'"
                        " join lp on lp.lpempparcod = est.estempparcod and lp.lpcod = :0"
                        " join emp on emp.empparcod = lp.lpempparcod"
                        " join par pe on pe.parcod = emp.empparcod left join mun origem on origem.muncod = pe.parmuncod"
                        " join cstpiscofins on cstpiscofins_cod = est.estcstpiscofinscod"
                        " and cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1)"
                        " left join fpe on fpe.fpeempparcod = est.estempparcod and fpe.fpeprocod = pro.procod"
                        " and fpe.fpeforparcod = est.estforparcodultentr"
                        " left join preco p1 on p1.precoprocod = pro.procod and p1.precolpcod = lp.lpcod"),
                    {livro});
    t += JuncaoTributacao(QStringLiteral("lp.lpuf"));
    t += QStringLiteral(" left join fam on fam.famcod = pro.profamcod where pro.procod > 0");
    t += f.CondicoesProduto(QStringLiteral("fpe.fpeforparcod"));
    t += f.CondicoesLivro();
    // The price row is left joined, so this test also drops products that have none: a null
    // precodisp does not equal 'S'.
    if (apenasMarcados)
        t += QStringLiteral(" and p1.precodisp = 'S'");
    // The constant condition gives the outer select a where clause even when there is no price
    // condition to add.
    t += QStringLiteral(") t where true");
    t += condicoesPreco;
    t += QStringLiteral(" order by prodes, ordem, lpdes");
    return t;
}

} // namespace

TFormPrecificacaoLivro::TFormPrecificacaoLivro(QWidget* parent)
    : TFormBase(parent), DsPreco(&QueryPreco, false), QuerySim(SQLSimulacaoEmbalagens()), DsSim(&QuerySim, false),
      Tela(this)
{
    setObjectName("FormPrecificacaoLivro");
    setWindowTitle(QStringLiteral("Precificação Livro"));
    QueryPreco.Name = QStringLiteral("QueryPreco");
    // With cached updates a Post stays in the dataset. Typed prices, marks and bulk changes are
    // thus held in memory until Gravar sends them, and closing the query drops them.
    QueryPreco.SetCachedUpdates(true);
    // The rows are led by the filtered products, each table then reached by the product or the book.
    QueryPreco.SetJuncoesNaOrdemEscrita(true);
    // These eight columns are not in the select. QueryPrecoCalcFields fills each of them by name,
    // so a column added or renamed here needs the same change there.
    std::vector<TFieldDef> calculados;
    for (const char* c : {"credicms", "custocontabil", "percfederal", "pmz", "vlvendaideal", "margfuturo", "margatual",
                          "markupatual"})
        calculados.push_back(TFieldDef(c).Calculated(TFieldType::ftFloat, 0));
    QueryPreco.SetFieldDefs(std::move(calculados));
    // Money shown so from its opening; the prices then take the company's places (AfterOpen).
    QueryPreco.DeclararDinheiro({"estcustocompra", "precovlvendafuturo", "precovlvendaatual", "vlvendaideal"});
    QuerySim.DeclararDinheiro(DinheiroSimulacaoEmbalagens());
    // The queries are given their definitions before this call binds them to the controls, and the
    // wiring below needs the grids and panels it creates, so neither side can be moved across it.
    Tela.Construir(AreaCliente(), DeclaracaoFormPrecificacaoLivro(), {{"preco", &DsPreco}, {"sim", &DsSim}});
    PanelProgress->hide();
    gbSimulacao->hide();
    DBGridSim->SetReadOnly(true);
    for (const char* r : {"rgPrecoBase_0", "rgFormato_0", "RGModImpr_0", "RGLay_0"})
        findChild<QAbstractButton*>(QString::fromLatin1(r))->setChecked(true);
    Tela.Controle<QLabel>(QStringLiteral("lbLegNaoTrib"))->setStyleSheet(QStringLiteral("color: red"));
    StatusBar1->DefinirTextoPainel(0, QStringLiteral(" [F8->Pr.Futuro = Pr.V.Atual] [F9->Mesmo Valor] "
                                                     "[F11->Ajuste em Percentual]"));
    StatusBar1->DefinirLarguraPainel(0, 490); // the whole key legend

    DBGrid1->OnDrawColumnCell = DBGrid2->OnDrawColumnCell = [](TDBGrid& g, QPainter& p, const QRect& r, int linha,
                                                               int, TColumn& c, bool s) {
        DesenharCelulaPrecificacao(g, p, r, linha, c, s);
    };
    // '.' is the decimal comma; Enter goes to the next editable column; in the product grid the space marks.
    TEventosControle::De(DBGrid2)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == u'.')
            Key = u',';
        AvancarColunaGrade(DBGrid2, Key);
    };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == u' ') {
            Key = QChar();
            AlternarMarca();
        } else if (Key == u'.') {
            Key = u',';
        }
    };
    LigarGradesPrecificacao(DBGrid1, DBGrid2);
    m_buscaProdutos = new TGridCustomizado(DBGrid1);
    m_buscaPrecos = new TGridCustomizado(DBGrid2);
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnDblClick = [this](TDBGrid&) { AlternarMarca(); };
    DBGrid1->OnTitleClick = [this](TDBGrid& g, TColumn& c) {
        // The first column is the mark, and clicking its title marks or clears the whole listing;
        // a click on another title searches that column instead.
        if (&c != g.Columns(0)) {
            m_buscaProdutos->BuscarRegistroColuna(c.Field());
            return;
        }
        if (m_consulta || !QueryPreco.Active())
            return;
        // The title itself remembers the last bulk action: showing "X", the next click clears the
        // rows and turns the title blank, and the click after that marks them again.
        const QString marca = c.TitleCaption() == QLatin1String("X") ? " " : "X";
        c.SetTitleCaption(marca);
        AplicarNasLinhas([this, marca] { QueryPreco["chk"].SetAsString(marca); });
    };
    DBGrid2->OnTitleClick = [this](TDBGrid&, TColumn& c) { m_buscaPrecos->BuscarRegistroColuna(c.Field()); };
    for (int i = 0; i < DBGrid2->ColumnCount(); ++i) {
        TColumn* c = DBGrid2->Columns(i);
        c->SetVisible(std::any_of(std::begin(kColunasVisiveis), std::end(kColunasVisiveis),
                                  [c](const char* v) { return c->FieldName == QLatin1String(v); }));
    }
    // These columns stay locked whatever the row. precomargideal and precovlvendafuturo are left
    // out of the list because QueryPrecoAfterScroll locks and unlocks them row by row, and the two
    // settings must not undo each other.
    for (const char* c : kColunasSomenteLeitura)
        DBGrid2->ColumnByFieldName(QString::fromLatin1(c))->SetReadOnly(true);

    // The grid never gains or loses rows: only prices change.
    QueryPreco.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPreco.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryPreco.AfterScroll = [this](TDataSet&) { QueryPrecoAfterScroll(); };
    // Rows arrive with atualizado 'S', and a Post that changed something turns it to 'N', the sign
    // of an unsaved row. While MarcarAlteracao is false, a Post leaves the flag as it is.
    QueryPreco.BeforePost = [this](TDataSet& q) {
        if (MarcarAlteracao && m_alteracao.Alterou(q))
            q["atualizado"].SetAsString(QStringLiteral("N"));
    };
    QueryPreco.OnCalcFields = [this](TDataSet&) { QueryPrecoCalcFields(); };
    // Prices with the company's number of decimals (two while it is not set), to show and to edit; the other
    // figures with two.
    const int casas = std::max(0, AbrirConsultaValor(QStringLiteral("select coalesce((select confnumcasadecpreco from conf "
                                                                     "where confempparcod = :0), 2)"),
                                                     Sessao().Empresa)
                                      .toInt());
    QueryPreco.AfterOpen = [casas](TDataSet& q) {
        // With 3 places the mask is "#,##0.000"; with 0 it is "#,##0", without a decimal separator
        // left at the end.
        const QString preco = casas > 0 ? QStringLiteral("#,##0.") + QString(casas, u'0') : QStringLiteral("#,##0");
        // The general format goes to all float fields first and the three prices are set after it.
        // In the opposite order this loop would overwrite the company's number of places.
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).DataType() == TFieldType::ftFloat)
                q.Fields(i).SetDisplayFormat(QString::fromLatin1(kFormatoDinheiro));
        for (const char* c : {"precovlvendafuturo", "precovlvendaatual", "vlvendaideal"}) {
            q[c].SetDisplayFormat(preco);
            q[c].SetEditFormat(preco);
        }
    };

    // Altering and saving need the alter right of the menu item.
    m_podeAlterar = ObterPermissoesTela().Alterar;
    // Called once the alter right is known, because the Alterar and Gravar buttons depend on it.
    // No query is open yet, so Alterar starts disabled.
    DefinirEstadoConsulta(true);
    // The lowest book to start with, described by its lookup; an installation without books starts empty (a
    // book 0 would only make its lookup say the listing is empty).
    const int primeiroLivro = AbrirConsultaValor(QStringLiteral("select lpcod from lp order by lpcod limit 1 ")).toInt();
    if (primeiroLivro > 0) {
        Filtros->EditLPCod->setText(QString::number(primeiroLivro));
        // Setting the text from code does not make the field lose focus, so its exit event is
        // raised by hand to fetch the book's description.
        TEventosControle::DispararExit(Filtros->EditLPCod);
    }
}

TFormPrecificacaoLivro::~TFormPrecificacaoLivro() = default;

// ---- selection and states -----------------------------------------------------------------------------------------

void TFormPrecificacaoLivro::bbSelClick()
{
    // A selection reopens the dataset and would throw away cached changes, so it is refused while
    // altering.
    if (!m_consulta)
        return;
    // Exactly one book: several chosen ("VÁRIOS") count as none.
    try {
        Validar::EditPreenchidoMaiorQueZero(Filtros->EditLPCod, QStringLiteral("Selecione o livro de preço base"), false);
    } catch (const TExcecaoEdit& e) {
        PageControl1->setCurrentIndex(0);
        e.Mostrar();
        return;
    }
    const int livro = int(ConverterTextoNumero(Filtros->EditLPCod->text()));
    const TTrechoSQL t = selecao(*Filtros, livro, Tela.Controle<QCheckBox>("cbPrecodisp")->isChecked(),
                                 Filtros->CondicoesPreco(ExpressoesPrecoFiltro()));
    // Raised before the dataset is closed, so that the scrolls caused by opening it and by First
    // touch neither the grid locks nor the simulation. DefinirEstadoConsulta below does that work
    // once, on the first row.
    Processando = true;
    m_gravacao.Esquecer();
    {
        TControlesDesligados c(QueryPreco);
        QueryPreco.Close();
        QueryPreco.SetSQL(t.Texto);
        QueryPreco.SetParams(t.Parametros());
        // A failed opening must lower Processando before the error goes on. Left raised, it would
        // make QueryPrecoAfterScroll return at once on later scrolls, and the locks would no
        // longer follow the row.
        try {
            AbrirDataSet(QueryPreco);
        } catch (...) {
            Processando = false;
            throw;
        }
        QueryPreco.First();
    }
    Processando = false;
    // The new rows carry their own marks, so the title goes back to blank and the first click on
    // it marks everything.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    // The state is already consulting, but the call is still needed: the Alterar button depends on
    // whether the new result has rows, and the first row's locks and simulation are set from here.
    DefinirEstadoConsulta(true);
    PageControl1->setCurrentIndex(1);
}

// Works out the buttons, the filters and the grid locks afresh from three things: the state, the
// alter right and whether there are rows. Without the right, Alterar and Gravar stay disabled in
// both states. It neither reloads nor saves, so rows in memory keep their values through a change
// of state.
void TFormPrecificacaoLivro::DefinirEstadoConsulta(bool Consulta)
{
    m_consulta = Consulta;
    const bool temLinhas = QueryPreco.Active() && !QueryPreco.IsEmpty();
    auto habilitar = [this](const char* nome, bool v) { Tela.Controle<QWidget>(QString::fromLatin1(nome))->setEnabled(v); };
    habilitar("tbAlterar", Consulta && temLinhas && m_podeAlterar);
    habilitar("bbSel", Consulta);
    habilitar("bbLimpar", Consulta);
    habilitar("tbSair", Consulta);
    habilitar("tbGravar", !Consulta && m_podeAlterar);
    // With AutoEdit off, typing in a bound control does not put the row in edit, which keeps the
    // data unchanged while consulting.
    DsPreco.AutoEdit = !Consulta;
    Filtros->HabilitarFiltros(Consulta);
    // The column locks depend on m_consulta too, so they are set again here without waiting for
    // the cursor to move.
    QueryPrecoAfterScroll();
}

// Sets what depends on the current row: the locks of the price grid and the packaging simulation.
// Besides the scroll event, changes of state and the end of a bulk action call it directly.
void TFormPrecificacaoLivro::QueryPrecoAfterScroll()
{
    // A walk over the rows (Processando) leaves the grid as its last row has it: set once when the walk ends.
    if (Processando)
        return;
    if (!QueryPreco.Active() || QueryPreco.IsEmpty()) {
        DBGrid2->SetReadOnly(true);
        return;
    }
    // A derived book's ideal margin and future price follow its base book; a product without taxation takes nothing.
    const bool derivado = QueryPreco["lplpcod"].AsInteger() > 0;
    // An untaxed row locks the whole grid, while a derived book locks only the two columns below.
    // With lplpcod 5, for instance, the future price is closed but the current price can still be
    // typed.
    DBGrid2->SetReadOnly(m_consulta || QueryPreco["tem_trib"].AsString() == QLatin1String("N"));
    for (const char* c : {"precomargideal", "precovlvendafuturo"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(c))->SetReadOnly(m_consulta || derivado);
    AtualizarSimulacao();
}

// Recalculates the derived columns from the row's own values, so that an edited price or
// percentage shows in the margins without a new query. The book cost is worked out first because
// the price policy below starts from it.
void TFormPrecificacaoLivro::QueryPrecoCalcFields()
{
    TDataSet& q = QueryPreco;
    auto n = [&q](const char* c) { return q[c].AsFloat(); };
    TPoliticaCustoContabil contabil;
    contabil.CustoCompra = n("estcustocompra");
    contabil.ValorICMS = n("estvlcredicmsultentr");
    // The percentage is applied to the last entry's invoice value: 4 % on 200.00 gives 8.00.
    contabil.ValorICMSEfetivo = n("gtperccredicmsbenef") / 100 * n("estvlnfultentr");
    contabil.ValorPisCofins = n("estvlcredpiscofinsultentr");
    // Only an exact 'S' takes the ICMS credit; a null or another letter counts as no credit. The
    // PIS/COFINS credit is not conditional.
    contabil.CreditaICMS = q["estaprovcredicms"].AsString() == QLatin1String("S");
    contabil.CreditaPisCofins = true;
    const double custo = contabil.CalcularCustoContabil();
    q["credicms"].SetAsFloat(contabil.ObterValorICMSCredito());
    q["custocontabil"].SetAsFloat(custo);

    // The ideal margin comes from the ideal markup, not from the row's stored margin.
    TPoliticaPrecoVarejo p;
    // The row's percentages and both costs are given to the policy before the markup is turned
    // into a margin, and the ideal price further down uses that margin.
    PercentuaisDaLinha(p, q);
    p.CustoCompra = n("estcustocompra");
    p.Custo = custo;
    p.DefinirMargemPorMarkup(n("precomarkupideal"));
    q["percfederal"].SetAsFloat(p.Impostos.CalcularPercFederal());
    // Both start at 0 and are worked out in this order on purpose: when only the ideal price is
    // impossible, the zero margin price is kept. With 70 % of expenses and taxes and a 35 %
    // margin, pmz has a value, while the ideal price adds up to 105 % and stays 0.
    double pmz = 0, ideal = 0;
    try {
        pmz = p.CalcularPrecoMargemZero();
        ideal = p.CalcularPrecoIdeal();
    } catch (const EPoliticaPreco&) {
        // 100 % or more of expenses, taxes and margin: no price (0), never a division by zero.
    }
    q["pmz"].SetAsFloat(pmz);
    q["vlvendaideal"].SetAsFloat(ideal);
    q["margfuturo"].SetAsFloat(p.CalcularMargemFutura());
    q["margatual"].SetAsFloat(p.CalcularMargemAtual());
    q["markupatual"].SetAsFloat(p.CalcularMarkupAtual());
}

void TFormPrecificacaoLivro::bbSimClick()
{
    // The group is toggled before the refresh, so that one just opened shows the packagings of the
    // row under the cursor.
    AlternarSimulacaoEmbalagens(gbSimulacao, Tela.Controle<QAbstractButton>(QStringLiteral("bbSim")));
    AtualizarSimulacao();
}

void TFormPrecificacaoLivro::rgPrecoBaseClick()
{
    AtualizarSimulacao();
}

void TFormPrecificacaoLivro::AtualizarSimulacao()
{
    AtualizarSimulacaoEmbalagens(gbSimulacao, QueryPreco, QuerySim, *DBGridSim);
}

// ---- editing ------------------------------------------------------------------------------------------------------

bool TFormPrecificacaoLivro::PodeAlterar() const
{
    // The common gate of the marks and the bulk changes. They can be reached by key as well as by
    // button, so a disabled button alone would not stop them.
    return !m_consulta && m_podeAlterar && QueryPreco.Active() && !QueryPreco.IsEmpty();
}

bool TFormPrecificacaoLivro::CampoPrecoEditavel(const QString& Campo)
{
    // The fields that bulk typing and percentage adjustment accept. Calculated columns such as
    // vlvendaideal are absent because the next recalculation would replace anything written to
    // them. Names are compared in lower case.
    static const QStringList campos{"precoperccom",       "precomargideal",    "precomarkupideal", "precovlvendafuturo",
                                    "precovlvendaatual",  "precodesc",         "precoaum",         "precopercncontr"};
    return campos.contains(Campo.toLower());
}

QString TFormPrecificacaoLivro::CampoSelecionado() const
{
    return CampoGrade(*DBGrid2);
}

// Runs one action on each row of the listing, not just the marked ones. Each row goes through Edit
// and Post, so BeforePost decides separately for each whether it became unsaved.
void TFormPrecificacaoLivro::AplicarNasLinhas(const std::function<void()>& acao)
{
    // Every row, posted: a row whose values changed becomes unsaved. The cursor stays on its row.
    const TBookmark atual = QueryPreco.GetBookmark();
    Processando = true;
    {
        // Keeps the grids from following the cursor through the whole listing. The bookmark is
        // restored inside this block, so they come back already on the row the user was on.
        TControlesDesligados c(QueryPreco);
        for (QueryPreco.First(); !QueryPreco.Eof(); QueryPreco.Next()) {
            QueryPreco.Edit();
            acao();
            QueryPreco.Post();
        }
        if (QueryPreco.BookmarkValid(atual))
            QueryPreco.GotoBookmark(atual);
    }
    Processando = false;
    QueryPrecoAfterScroll();
}

void TFormPrecificacaoLivro::AlternarMarca()
{
    if (!PodeAlterar())
        return;
    QueryPreco.Edit();
    // An unmarked row holds '' as it comes from the query and ' ' once cleared on screen. Both
    // differ from 'X', so either one becomes marked.
    QueryPreco["chk"].SetAsString(QueryPreco["chk"].AsString() == QLatin1String("X") ? " " : "X");
    QueryPreco.Post();
}

void TFormPrecificacaoLivro::MarcarLivros(bool Marcar)
{
    if (!PodeAlterar())
        return;
    const QString marca = Marcar ? QStringLiteral("X") : QStringLiteral(" ");
    // The title is kept in step with the keys: after F3 it shows "X", so a click on it clears the
    // rows instead of marking them a second time.
    DBGrid1->Columns(0)->SetTitleCaption(marca);
    AplicarNasLinhas([this, marca] { QueryPreco["chk"].SetAsString(marca); });
}

void TFormPrecificacaoLivro::AtribuirPrecoSugerido()
{
    // The right to alter is tested before the question, so nobody is asked to confirm something
    // that would not be done.
    if (PodeAlterar() && ConfirmarPrecoSugerido())
        AplicarNasLinhas([this] { AtribuirPrecoSugeridoLinha(QueryPreco); });
}

void TFormPrecificacaoLivro::AtribuirPrecoFuturoAtual()
{
    if (!PodeAlterar() || !ConfirmarPrecoFuturoAtual())
        return;
    // The counter is a member and keeps its value between runs, so it starts again from 0 each
    // time.
    FuturosVaziosIgnorados = 0;
    // The row function returns false for a row it skipped, and the negation turns that into 1:
    // three skipped rows out of ten leave 3 for the warning.
    AplicarNasLinhas([this] { FuturosVaziosIgnorados += !AtribuirPrecoFuturoAtualLinha(QueryPreco); });
    AvisarFuturosVazios(FuturosVaziosIgnorados);
}

void TFormPrecificacaoLivro::InformarMesmoValor()
{
    const QString campo = CampoSelecionado();
    double valor = 0;
    if (PodeAlterar() && CampoPrecoEditavel(campo) && PerguntarMesmoValor(TituloCampoGrade(*DBGrid2, campo), valor))
        AplicarNasLinhas([this, campo, valor] { QueryPreco[campo].SetAsFloat(valor); });
}

void TFormPrecificacaoLivro::AjustarPercentual()
{
    const QString campo = CampoSelecionado();
    double p = 0;
    // The percentage is asked for last, once the column is known to be adjustable and not locked
    // on the current row.
    if (PodeAlterar() && CampoPrecoEditavel(campo) && !CampoGradeSomenteLeitura(*DBGrid2, campo) &&
        PerguntarAjustePercentual(TituloCampoGrade(*DBGrid2, campo), p))
        AplicarNasLinhas([this, campo, p] { AjustarPercentualLinha(QueryPreco, campo, p); });
}

void TFormPrecificacaoLivro::AbrirSimulacaoPreco()
{
    if (QueryPreco.Active() && !QueryPreco.IsEmpty())
        MostrarSimulacaoPreco(this, QueryPreco);
}

void TFormPrecificacaoLivro::AbrirPrecificacaoItem()
{
    if (!QueryPreco.Active() || QueryPreco.IsEmpty())
        return;
    TFormPrecoItemLivro dialogo(this);
    // The dialog opens in both states. While consulting, or without the alter right, it is only a
    // simulation with OK disabled; otherwise its accepted figures are posted to the current row
    // and wait there for Gravar like the other changes.
    ExecutarPrecoItem(dialogo, QueryPreco, m_consulta || !m_podeAlterar);
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormPrecificacaoLivro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Setting Key to 0 marks the key as handled, and those cases return at once. Keys that break
    // out of the switch keep their value and go on to the base form.
    const int tecla = Key;
    switch (tecla) {
    case Qt::Key_Escape:
        if (m_consulta)
            break; // closes the screen
        // Escape is consumed while altering, so it cannot reach the base form and close the
        // screen. With a row still in edit nothing is asked.
        Key = 0;
        if (!QueryPreco.IsEditing() &&
            MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            DefinirEstadoConsulta(true);
        return;
    case Qt::Key_P:
        // A plain P is left to the base form; only Ctrl+P goes on to open the item dialog, as F2
        // does.
        if (!(Shift & Qt::ControlModifier))
            break;
        [[fallthrough]];
    case Qt::Key_F2: Key = 0; AbrirPrecificacaoItem(); return;
    case Qt::Key_F1: Key = 0; AbrirSimulacaoPreco(); return;
    case Qt::Key_F3: Key = 0; MarcarLivros(true); return;
    case Qt::Key_F4: Key = 0; MarcarLivros(false); return;
    case Qt::Key_F5: // as the key legend reads
    case Qt::Key_F6: Key = 0; DBGrid2->setFocus(); return;
    case Qt::Key_F7: Key = 0; AtribuirPrecoSugerido(); return;
    case Qt::Key_F8: Key = 0; AtribuirPrecoFuturoAtual(); return;
    case Qt::Key_F9: Key = 0; InformarMesmoValor(); return;
    case Qt::Key_F11: Key = 0; AjustarPercentual(); return;
    default: break;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPrecificacaoLivro::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    // The form can be shown more than once, and this test keeps the login from being added to the
    // title again each time.
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + u']');
}

// ---- tool bar -----------------------------------------------------------------------------------------------------

void TFormPrecificacaoLivro::tbAlterarClick()
{
    if (!m_podeAlterar || !QueryPreco.Active() || QueryPreco.IsEmpty())
        return;
    DefinirEstadoConsulta(false);
}

void TFormPrecificacaoLivro::bbLimparClick()
{
    // Only the filter fields are cleared; the rows already listed stay until the next selection.
    Filtros->LimparFiltros();
}

void TFormPrecificacaoLivro::tbImprimirClick()
{
    AbrirImpressaoLivroPreco(Filtros->EditLPCod, Filtros->EditLPDes);
}

void TFormPrecificacaoLivro::tbSairClick()
{
    close();
}

void TFormPrecificacaoLivro::tbGravarClick()
{
    if (m_consulta || !m_podeAlterar)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa precificação?"), tmConfirmacao) != mrYes)
        return;
    Gravar();
}

bool TFormPrecificacaoLivro::Gravar()
{
    // Row by row, each in its own transaction: a failure keeps the rows saved before it, and the next save goes on.
    bool falhou = false;
    QString falha;
    // Saving moves through the rows, so scroll handling is held back here too. The error is caught
    // inside, which lets the lines after the block restore the screen whether or not the save
    // succeeded.
    Processando = true;
    {
        TControlesDesligados c(QueryPreco);
        try {
            m_gravacao.Gravar(QueryPreco, MarcarAlteracao, {PanelProgress, lbPro, ProgressBar1});
        } catch (const std::exception& e) {
            // Failure and message are kept apart: an error already reported leaves falha empty, so
            // no second message appears, yet the method still returns false and FormClose keeps
            // the screen open.
            falhou = true;
            if (!ExcecaoJaAvisada(e)) // a lost connection was told by its recovery
                falha = QString::fromUtf8(e.what());
        }
    }
    Processando = false;
    PageControl1->setCurrentIndex(1);
    // The screen goes back to consulting after a failure as well. The dataset is not reopened, so
    // the rows keep their values and Alterar has to be pressed again to go on.
    DefinirEstadoConsulta(true);
    if (!falhou)
        return true;
    if (!falha.isEmpty())
        MostrarMensagem(falha, tmAdvertencia);
    return false;
}

void TFormPrecificacaoLivro::FormClose(TCloseAction& Action)
{
    // Gravar is enabled only while altering with the right to do so, and its state is used here as
    // that test. The question therefore comes even when no row was changed.
    if (Tela.Controle<QWidget>(QStringLiteral("tbGravar"))->isEnabled()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // A save that failed keeps the screen open with the rows it did not save.
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    // Reached after a successful save, after a "no", or when nothing was being altered. After a
    // "no" this close discards the cached changes.
    QueryPreco.Close();
    TFormBase::FormClose(Action);
}

// ---- reports ------------------------------------------------------------------------------------------------------

TRelatorioVisualizador TFormPrecificacaoLivro::RelatorioPrecos(bool Alteracao) const
{
    // The report takes its parameters from the filter fields as they stand now, not from the rows
    // loaded, so filters edited after the selection change what is printed.
    const TFrameFormPrecoFiltros& f = *Filtros;
    TRelatorioVisualizador r(QStringLiteral("tv_atualizacao_preco_produto"));
    auto texto = [&r](const char* nome, const QLineEdit* e) { r.AdicionarParametro(QString::fromLatin1(nome), e->text()); };
    auto data = [&r](const char* nome, const QDateEdit* d) {
        // A QDateTime made from a valid date and a null QTime starts at midnight.
        r.AdicionarParametroData(QString::fromLatin1(nome), false, QDateTime(d->date(), QTime()));
    };
    auto sn = [](bool v) { return QString::fromLatin1(v ? "S" : "N"); };
    // The dates are sent even when their check box is off, so its state travels separately as 'S'
    // or 'N', here and in P_UDTQD.
    r.AdicionarParametro(QStringLiteral("P_DTQD"), sn(f.CBQ->isChecked()));
    data("P_DTDE", f.DTI_Prod);
    data("P_DTATE", f.DTF_Prod);
    texto("P_FORN", f.EditForn);
    texto("P_LPCOD", f.EditLPCod);
    texto("P_FAMCOD", f.EditFamCod);
    texto("P_DEPPCOD", f.EditDepCod);
    texto("P_SECPCOD", f.EditSecpCod);
    texto("P_CATCOD", f.EditCatCod);
    texto("P_SCATCOD", f.EditScatCod);
    texto("P_MARCASCOD", f.EditMarcaCod);
    texto("P_UF", f.EditUFSigla);
    texto("P_EMPCOD", f.EditEmpCod);
    data("P_UDTDE", f.DTI_Preco);
    data("P_UDTATE", f.DTF_Preco);
    r.AdicionarParametro(QStringLiteral("P_UDTQD"), sn(f.checkUltAltPreco->isChecked()));
    r.AdicionarParametro(QStringLiteral("P_ALT"), sn(Alteracao));
    return r;
}

void TFormPrecificacaoLivro::Imprimir(bool alteracao)
{
    // The index is kept within the three formats: -1, when no option is chosen, becomes 0, and
    // anything above 2 becomes 2.
    const int formato = std::clamp(Tela.Controle<QWidget>(QStringLiteral("rgFormato"))->property("ItemIndex").toInt(), 0, 2);
    // When the report does not run, the method stops here and the export time below is not
    // recorded.
    if (!RelatorioPrecos(alteracao).Executar(formato))
        return;
    if (alteracao) {
        // When the price changes were last exported, on this workstation.
        TRegistroWindows registro;
        registro.GravarReal(QStringLiteral("DataHoraUltimaExportacaoPrecificacao"),
                            TRegistroWindows::DataParaReal(QDateTime::currentDateTime()));
        registro.Fechar();
    }
}

void TFormPrecificacaoLivro::bbImprListaClick()
{
    // The list is refused without rows on screen, although the report itself is driven by the
    // filter fields.
    if (!QueryPreco.Active() || QueryPreco.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmAdvertencia);
        return;
    }
    Imprimir(false);
}

void TFormPrecificacaoLivro::bbImprimirAlteracaoPrecoClick()
{
    // No selection is needed for the changes report, since its parameters come from the filters
    // alone.
    Imprimir(true);
}

} // namespace tavoren
