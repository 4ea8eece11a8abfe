/*
 * Builds the SQL of a stock-and-price report from a filter record and drives the screen that shows
 * it. Produto assembles the filtered product rows, and PorProduto, PorFornecedor and Totais each
 * wrap that same statement, so a condition added there reaches both grids and the totals line. On
 * selection, LerFiltros turns the controls into a TFiltrosRelEstPreco, the query of the current
 * result page is opened, and a second statement reads the totals. The controls exist only once the
 * constructor has built the screen declaration, whose component names and combo order this code
 * relies on.
 */
#include "UnRelEstPreco.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/FiltrosDigitadosRelatorio.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace SQLRelEstPreco {

// Grows one statement piece by piece, each piece numbering its own parameters from :0. The order
// matters: the supplier subquery is still open after the first piece, and the later conditions
// need the where that follows it.
TTrechoSQL Produto(const TFiltrosRelEstPreco& f)
{
    // The inner joins drop a product that has no packaging row of type 'P'. A product with two 'P'
    // suppliers gives two rows, because the supplier columns take part in the distinct. qtdedisp
    // is null as soon as one of its five quantities is null; with 100 in stock and 10, 5, 3 and 2
    // to subtract it is 80.
    TTrechoSQL s(QStringLiteral(
        "select distinct estprocod, proref, prodes, uvedes, uveun, estqtde, estqtdemin, estqtde - estqtderes - "
        "estqtdebloq - estqtdepend - estqtdediverg as qtdedisp, estqtde / nullif(proembmaster, 0) as embcompra, "
        "proembmaster, estcustocompra, estcustoreal, precovlvendaatual, estqtde * precovlvendaatual as total, "
        "fpeforparcod, par_forn_pardes from est join emp on empparcod = estempparcod join pro on estprocod = procod "
        "and estempparcod = :0 join uve on uveprocod = procod and uvetipo = 'P' join depp on deppcod = prodeppcod "
        "join regtrib on regtribcod = empregtribcod join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and "
        "cstpiscofins_regtribcod = regtribcod left join (select distinct fpeempparcod, fpeforparcod, par_forn.pardes "
        "as par_forn_pardes, fpeprocod from fpe join par par_forn on par_forn.parcod = fpeforparcod where fpetipo = "
        "'P' and fpeempparcod = :1"),
        {f.Empresa, f.Empresa});
    // Narrows the suppliers inside the subquery, so the joined columns can hold just the chosen
    // one. The left join would still keep products without that supplier, with nulls, which is why
    // fpeforparcod is tested again further down.
    if (f.Fornecedor > 0)
        s += TTrechoSQL(QStringLiteral(" and fpeforparcod = :0"), {f.Fornecedor});
    // Closes the subquery and opens the where clause. The inner join on preco leaves out products
    // without a price in the chosen book, and the coalesce keeps rows whose estforalinha is null.
    s += TTrechoSQL(QStringLiteral(") f on f.fpeempparcod = :0 and f.fpeprocod = procod join preco on precoprocod = "
                                   "estprocod and precolpcod = :1 where coalesce(estforalinha, 'N') <> 'S' "),
                    {f.Empresa, f.Livro});
    if (f.DisponiveisVenda)
        s += QStringLiteral(" and estdispven = 'S'");
    // A code of 0 or less means "no filter" and adds nothing.
    const auto codigo = [&s](const char* condicao, int valor) {
        if (valor > 0)
            s += TTrechoSQL(QLatin1String(condicao) + QStringLiteral(" :0"), {valor});
    };
    codigo(" and proscatcod =", f.SubCategoria);
    codigo(" and procatcod =", f.Categoria);
    codigo(" and prosecpcod =", f.Secao);
    codigo(" and prodeppcod =", f.Departamento);
    codigo(" and promarcascod =", f.Marca);
    codigo(" and fpeforparcod =", f.Fornecedor);
    static const char* const estoque[] = {"", " and (estqtde) > 0", " and (estqtde) = 0"};
    // Unlike the two other tables, this one has no empty entry, so an index outside 0 to 2 has to
    // skip the condition instead of being clamped.
    static const char* const minimo[] = {" and estqtde > estqtdemin", " and estqtde = estqtdemin",
                                         " and estqtde < estqtdemin"};
    static const char* const qtde[] = {"", " and estqtde > 0", " and estqtde = 0", " and estqtde < 0"};
    // An unselected combo gives -1, which the clamp turns into 0, the entry without a condition.
    s += QLatin1String(estoque[qBound(0, f.Estoque, 2)]);
    if (f.EstoqueMinimo >= 0 && f.EstoqueMinimo <= 2)
        s += QLatin1String(minimo[f.EstoqueMinimo]);
    // The comparison is strict: with 30 days, a row dated 30 days ago stays out and one dated 31
    // days ago comes in. Rows without a date are included.
    if (f.ComSemVenda)
        s += TTrechoSQL(QStringLiteral(" and ((cast(now() as date) - cast(estdtultentr as date)) > :0 or estdtultentr "
                                       "is null)"),
                        {f.DiasSemVenda});
    s += QLatin1String(qtde[qBound(0, f.Qtde, 3)]);
    // Index 1 selects the sale price and "less than"; other indexes fall to the real cost and
    // "greater than". A value equal to the limit matches neither direction.
    if (f.ComValor)
        s += TTrechoSQL(QString::fromLatin1(f.ValorColuna == 1 ? " and precovlvendaatual " : " and estcustoreal ")
                            + QString::fromLatin1(f.ValorSentido == 1 ? "< :0" : "> :0"),
                        {f.Valor});
    return s;
}

// Ordering by description adds the code as a tie-breaker, so products with the same description
// keep a fixed order.
TTrechoSQL PorProduto(const TFiltrosRelEstPreco& f)
{
    return QStringLiteral("select estprocod, proref, prodes, uvedes, uveun, estqtde, estqtdemin, qtdedisp, embcompra, "
                          "proembmaster, estcustocompra, estcustoreal, precovlvendaatual, total from (")
           + Produto(f) + (f.PorCodigo ? QStringLiteral(") p order by estprocod") : QStringLiteral(") p order by prodes, estprocod"));
}

// The two costs and the price are sums of unit values; only total is multiplied by the quantity. A
// product with two suppliers enters both groups: 10 units at 5.00 add 50.00 to each, while Totais
// counts 50.00 once. Products without a supplier share one group with a null code.
TTrechoSQL PorFornecedor(const TFiltrosRelEstPreco& f)
{
    return QStringLiteral("select fpeforparcod, par_forn_pardes, sum(estcustoreal) as estcustoreal, sum(estcustocompra) "
                          "as estcustocompra, sum(precovlvendaatual) as precovlvendaatual, sum(estqtde * "
                          "precovlvendaatual) as total from (")
           + Produto(f) + QStringLiteral(") tab1 group by fpeforparcod, par_forn_pardes order by fpeforparcod");
}

// The inner coalesce counts a missing cost or price as 0, and the outer one turns the null sum of
// an empty selection into 0. ToolButton1Click reads the columns by position, so their order must
// stay.
TTrechoSQL Totais(const TFiltrosRelEstPreco& f)
{
    // A product listed under several suppliers counts once.
    return QStringLiteral("select coalesce(sum(coalesce(estcustoreal, 0) * estqtde), 0) as tcustoreal, "
                          "coalesce(sum(coalesce(estcustocompra, 0) * estqtde), 0) as tcustocompra, "
                          "coalesce(sum(estqtde * coalesce(precovlvendaatual, 0)), 0) as total, count(*) as produtos "
                          "from (select distinct estprocod, estqtde, estcustoreal, estcustocompra, precovlvendaatual "
                          "from (")
           + Produto(f) + QStringLiteral(") j0) j1");
}

} // namespace SQLRelEstPreco

TFrmRelEstPreco::TFrmRelEstPreco(QWidget* parent)
    : TFormBase(parent), DSRelEstPro(&QRelEstPro, false), DsRelEstForn(&QRelEstForn, false)
{
    DefinirAjudaBotao(this, 0);
    QRelEstPro.Name = QStringLiteral("QRelEstPro");
    QRelEstForn.Name = QStringLiteral("QRelEstForn");
    // Labels and formats are set after each opening, when the fields of the result are there to
    // receive them.
    QRelEstPro.AfterOpen = [this](TDataSet& d) {
        static const std::pair<const char16_t*, const char*> rotulos[] = {
            {u"estprocod", "Código"},          {u"proref", "Referência"},     {u"prodes", "Descrição"},
            {u"uvedes", "Embalagem"},          {u"uveun", "UN"},              {u"estqtde", "Qtde"},
            {u"estqtdemin", "Estoque mínimo"}, {u"qtdedisp", "Qtde Disp"},    {u"embcompra", "Emb Compra"},
            {u"proembmaster", "Emb Master"},   {u"estcustocompra", "Custo Compra"}, {u"estcustoreal", "Custo Real"},
            {u"precovlvendaatual", "Vlr. Venda"}, {u"total", "Total"}};
        for (const auto& [campo, rotulo] : rotulos)
            d[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
        for (const char16_t* c : {u"estcustocompra", u"estcustoreal", u"precovlvendaatual", u"total"})
            d[c].SetDisplayFormat(QStringLiteral("#,#0.00"));
        habilitar();
    };
    QRelEstForn.AfterOpen = [this](TDataSet& d) {
        for (const char16_t* c : {u"estcustocompra", u"estcustoreal", u"precovlvendaatual", u"total"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        habilitar();
    };
    // Fills the control pointers declared in the class; code that uses them must come after this
    // call. The keys "pro" and "forn" are the ones the two grids name as their source.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelEstPreco(), {{"pro", &DSRelEstPro}, {"forn", &DsRelEstForn}});
    // These names must match the ones given to NIVEL in the screen declaration, from department
    // down to subcategory.
    static const char* const niveis[4][3] = {{"EditRelDepCod", "EditRelDepDes", "bbDepP"},
                                             {"EditRelSecpCod", "EditRelSecpDes", "bbSec"},
                                             {"EditRelCatCod", "EditRelCatDes", "bbCat"},
                                             {"EditRelScatCod", "EditRelScatDes", "bbSCat"}};
    TCriadorLookUpDepartamentalizacao::TNivel n[4];
    for (int i = 0; i < 4; ++i)
        n[i] = {Componentes.Controle<QLineEdit>(QString::fromLatin1(niveis[i][0])),
                Componentes.Controle<QLineEdit>(QString::fromLatin1(niveis[i][1])),
                Componentes.Controle<QAbstractButton>(QString::fromLatin1(niveis[i][2]))};
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(n[0], n[1], n[2], n[3]);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    // This combo has no "all" entry, so no selection (-1) is what leaves the minimum stock filter
    // off.
    ComboBox1->setCurrentIndex(-1);
    CheckDispVen->setChecked(true);
    // Connected after the pages are set to 0, so that building the screen does not count as a page
    // switch and the first list is ordered by description.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    habilitar();
}

void TFrmRelEstPreco::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

// Export is enabled only while the query of the current result page is open and has rows. It runs
// after each opening and page change, since the two pages hold separate results.
void TFrmRelEstPreco::habilitar()
{
    TQuery& q = PageControl1 && PageControl1->currentIndex() == 1 ? QRelEstForn : QRelEstPro;
    if (auto* w = Componentes.Controle<QWidget>(QStringLiteral("tbExportar")))
        w->setEnabled(q.Active() && !q.IsEmpty());
}

void TFrmRelEstPreco::PageControl1Change()
{
    // Stays set for the life of the form. It affects the next selection, not the rows already on
    // screen.
    m_paginaTrocada = true;
    habilitar();
}

// Returns false at the first refused entry, leaving the record partly filled, so the caller must
// not use it then.
bool TFrmRelEstPreco::LerFiltros(TFiltrosRelEstPreco& f)
{
    f = {};
    f.Empresa = Sessao().Empresa;
    const std::pair<QLineEdit*, std::pair<const char*, int*>> codigos[] = {
        {EditLP, {"Livro", &f.Livro}},
        {EditAV2, {"Fornecedor", &f.Fornecedor}},
        {EditRelDepCod, {"Departamento", &f.Departamento}},
        {EditRelSecpCod, {"Seção", &f.Secao}},
        {EditRelCatCod, {"Categoria", &f.Categoria}},
        {EditRelScatCod, {"SubCategoria", &f.SubCategoria}},
        {EditMarcasCod, {"Marcas", &f.Marca}}};
    for (const auto& [edit, alvo] : codigos)
        if (!LerCodigoRelatorio(edit, QString::fromUtf8(alvo.first), *alvo.second))
            return false;
    // The flag separates an empty box from a typed 0: empty means no condition, while 0 with
    // "Superior a :" asks for values above 0. The days box below works the same way.
    if (!EditValor->text().trimmed().isEmpty()) {
        if (!LerNumeroRelatorio(EditValor->text(), QStringLiteral("Valor"), f.Valor))
            return false;
        f.ComValor = true;
    }
    if (!EditSemVenda->text().trimmed().isEmpty()) {
        if (!LerCodigoRelatorio(EditSemVenda, QStringLiteral("Sem venda a:"), f.DiasSemVenda))
            return false;
        f.ComSemVenda = true;
    }
    f.ValorColuna = ComboV->currentIndex();
    f.ValorSentido = ComboFlagV->currentIndex();
    f.Qtde = ComboQtde->currentIndex();
    f.EstoqueMinimo = ComboBox1->currentIndex();
    f.Estoque = cbEstoque->currentIndex();
    f.DisponiveisVenda = CheckDispVen->isChecked();
    f.PorCodigo = m_paginaTrocada;
    return true;
}

void TFrmRelEstPreco::ToolButton1Click()
{
    if (EditLP->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos o livro de preço."), tmAdvertencia);
        return;
    }
    TFiltrosRelEstPreco f;
    if (!LerFiltros(f))
        return;
    const bool porFornecedor = PageControl1->currentIndex() == 1;
    TQuery& q = porFornecedor ? QRelEstForn : QRelEstPro;
    const TTrechoSQL s = porFornecedor ? SQLRelEstPreco::PorFornecedor(f) : SQLRelEstPreco::PorProduto(f);
    AreaCliente()->setEnabled(false);
    // The destructor enables the area again however the function ends, including by an exception
    // from a query.
    struct TVolta {
        QWidget* w;
        ~TVolta() { w->setEnabled(true); }
    } volta{AreaCliente()};
    q.Close();
    q.SetSQL(s.Texto);
    q.Open(s.Parametros());
    // Uses the same filter record as the grid, so the totals describe the selection just opened.
    const TTrechoSQL t = SQLRelEstPreco::Totais(f);
    // Positions are 0 real cost, 1 purchase cost, 2 sale value and 3 product count. A missing
    // position reads as an invalid QVariant and shows as 0.
    const QVariantList totais = AbrirConsultaValor(t.Texto, t.Parametros()).toList();
    const auto dinheiro = [&](int i) { return FormatFloat(QStringLiteral("#,##0.00"), totais.value(i).toDouble()); };
    Panel2->setText(QStringLiteral("Qtde de Produtos:") + QString::number(totais.value(3).toInt())
                    + QStringLiteral("     Custo Real: ") + dinheiro(0) + QStringLiteral("    Custo Compra: ")
                    + dinheiro(1) + QStringLiteral("        Vlr Venda * Qtde: ") + dinheiro(2));
    // Reached only when the queries have not thrown, so a failed selection leaves the user on the
    // current page.
    PageControl2->setCurrentIndex(1);
}

void TFrmRelEstPreco::tbExportarClick()
{
    // The time comes from the server and is written without colons, which Windows does not accept
    // in file names.
    const QString quando = ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
    if (PageControl1->currentIndex() == 0)
        MostrarExportacaoArquivo(QRelEstPro, ObterPastaDesktop() + QStringLiteral("\\RelatorioDeEstoqueProduto") + quando);
    else
        MostrarExportacaoArquivo(QRelEstForn,
                                 ObterPastaDesktop() + QStringLiteral("\\RelatorioDeEstoqueFornecedor ") + quando);
}

} // namespace tavoren
