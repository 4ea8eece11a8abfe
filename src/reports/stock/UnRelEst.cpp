/*
 * Runs the stock report screen: typed filters become a query for the grid, and the same filters
 * can go to a printed report. LerFiltros turns the boxes into TFiltrosRelEst, SQLRelEst turns that
 * into SQL with bound values, and ToolButton1Click opens it in QRelEst. Opening the query sets the
 * column captions and, through habilitar, decides whether export and print are enabled. Printing
 * does not use the grid's rows; it reads the boxes again.
 */
#include "UnRelEst.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace tavoren {

// Puts the statement together from fragments that carry their own bound values. The order matters:
// joins, then "where 1=1", which lets the later conditions start with "and", then the sort at the
// very end.
TTrechoSQL SQLRelEst(const TFiltrosRelEst& f)
{
    // Quantities in alternative packaging ('A') are divided by the packaging's multiplier: 30
    // units with a multiplier of 12 show as 2.5. nullif turns a multiplier of 0 into null, so the
    // quantity comes out null instead of the division failing. A product with no packaging row
    // takes the else branch and is only rounded.
    const auto convertida = [](const char* q, const char* nome) {
        return QStringLiteral("case when uvetipo = 'A' then round(%1 / nullif(uvemult, 0), 2) else round(%1, 2) end "
                              "as %2, ")
            .arg(QLatin1String(q), QLatin1String(nome));
    };
    TTrechoSQL s(QStringLiteral("select parcod, pardes, estprocod, prodes, proref, uvecod, uvedes, ")
                 + convertida("estqtde", "estqtde") + convertida("estqtdecont", "estqtdecont")
                 + convertida("(estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)", "qtdedisp")
                 + QStringLiteral("round(estqtdemin, 1) as estqtdemin from pro join est on estprocod = procod left "
                                  "join marcas on marcascod = promarcascod left join uve on uveprocod = procod "));
    // With a supplier chosen, its link is joined whatever its type; otherwise only the 'P' link
    // is, so that a product's other suppliers do not repeat its rows.
    if (f.Fornecedor > 0)
        s += TTrechoSQL(QStringLiteral("left join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and "
                                       "fpeforparcod = :0 "),
                        {f.Fornecedor});
    else
        s += QStringLiteral("left join fpe on fpeprocod = estprocod and fpeempparcod = estempparcod and fpetipo = 'P' ");
    // Products out of line, and rows whose flag is not set, are left out.
    s += QStringLiteral("left join par on fpeforparcod = parcod where 1=1 and estforalinha <> 'S' ");
    // Adds a condition only for a code above 0, so 0 means no filter.
    const auto codigo = [&s](const char* condicao, int valor) {
        if (valor > 0)
            s += TTrechoSQL(QLatin1String(condicao) + QStringLiteral(" :0 "), {valor});
    };
    codigo("and estprocod =", f.Produto);
    codigo("and estempparcod =", f.Empresa);
    if (f.DisponiveisVenda)
        s += QStringLiteral("and estdispven = 'S' ");
    // This condition also drops the products without a link to the chosen supplier, which the left
    // join alone would keep.
    codigo("and fpeforparcod =", f.Fornecedor);
    codigo("and prodeppcod =", f.Departamento);
    codigo("and prosecpcod =", f.Secao);
    codigo("and procatcod =", f.Categoria);
    codigo("and proscatcod =", f.SubCategoria);
    codigo("and promarcascod =", f.Marca);
    codigo("and profamcod =", f.Familia);
    // The position in these tables is the list item's index, and entry 0 is empty, so it filters
    // nothing. Table, screen list and the qBound limit below must change together.
    static const char* const minimo[] = {"", "and estqtde > estqtdemin ", "and estqtde = estqtdemin ",
                                         "and estqtde < estqtdemin "};
    static const char* const situacao[] = {"", "and estqtdebloq > 0 ", "and estqtdepend > 0 "};
    static const char* const qtde[] = {"", "and estqtde > 0 ", "and estqtde <= 0 "};
    static const char* const embalagem[] = {"", "and uvetipo = 'P' ", "and uvetipo = 'A' "};
    // Rows of one product, company and packaging keep a fixed order under every choice.
    static const char* const ordem[] = {"order by estprocod, estempparcod, uvecod ", "order by prodes, estempparcod, uvecod ",
                                        "order by proref, estempparcod, uvecod ", "order by estqtde, estempparcod, uvecod "};
    // qBound keeps the index inside the table: a combo with nothing selected gives -1, which
    // becomes 0. For example, Qtde 2 selects "estqtde <= 0".
    s += QLatin1String(minimo[qBound(0, f.EstoqueMinimo, 3)]);
    s += QLatin1String(situacao[qBound(0, f.Situacao, 2)]);
    s += QLatin1String(qtde[qBound(0, f.Qtde, 2)]);
    s += QLatin1String(embalagem[qBound(0, f.Embalagem, 2)]);
    s += QLatin1String(ordem[qBound(0, f.Ordem, 3)]);
    return s;
}

TFrmRelEst::TFrmRelEst(QWidget* parent) : TFormBase(parent), DSRelEst(&QRelEst, false)
{
    DefinirAjudaBotao(this, 0);
    QRelEst.Name = QStringLiteral("QRelEst");
    // Runs after each opening of the query, so captions and buttons follow the new result.
    QRelEst.AfterOpen = [this](TDataSet& d) {
        static const std::pair<const char16_t*, const char*> rotulos[] = {
            {u"estprocod", "Produto"}, {u"prodes", "Descrição"}, {u"proref", "Ref"}, {u"uvedes", "Embalagem"},
            {u"estqtde", "Qtde"}, {u"estqtdecont", "Qtde Cont."}, {u"qtdedisp", "Qtde Disp"},
            {u"estqtdemin", "Qtde Mín."}};
        for (const auto& [campo, rotulo] : rotulos)
            d[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
        habilitar();
    };
    // Must come before the lines below, which use the component pointers without a null check.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelEst(), {{"relest", &DSRelEst}});
    // Item 1 sorts by description, the same default as TFiltrosRelEst::Ordem.
    ComboOrdem->setCurrentIndex(1);
    CheckDispVen->setChecked(true);
    cbZebrar->setChecked(true);
    // The levels go from department down to subcategory, each with its code box, description box
    // and search button; the lookup receives them in that order.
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
    // The box stays ticked while hidden, so the stripes remain on.
    cbZebrar->hide();
    // Striped rows: every even record on $99CCCC unless selected.
    DBGrid1->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        // linha 1, 3 and 5 give an even linha + 1 and are striped. A selected row is left out so
        // that its highlight shows.
        const bool listra = cbZebrar->isChecked() && (linha + 1) % 2 == 0 && !selecionada;
        // The colour in the comment above is in blue-green-red order, hence red CC, green CC and
        // blue 99 here.
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, {}, false,
                                    listra ? QColor(0xCC, 0xCC, 0x99) : QColor());
    };
    habilitar();
}

void TFrmRelEst::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
    // Fills in the session's company only when the box is empty, so a company already typed
    // survives the form being shown again.
    if (EditEmp->text().isEmpty()) {
        EditEmp->setText(QString::number(Sessao().Empresa));
        if (auto* des = Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpDes")))
            des->setText(Lookups::Empresa.Descricao(Sessao().Empresa));
    }
}

// Export and print need an open query with at least one row. Active() is tested first, so
// IsEmpty() is not asked of a closed query.
void TFrmRelEst::habilitar()
{
    const bool linhas = QRelEst.Active() && !QRelEst.IsEmpty();
    for (const char* b : {"tbExportar", "tbImprimir"})
        if (auto* w = Componentes.Controle<QWidget>(QString::fromLatin1(b)))
            w->setEnabled(linhas);
}

// Clears f, then reads the codes in turn and stops at the first one refused. On false f may be
// partly filled, so the callers return without using it.
bool TFrmRelEst::LerFiltros(TFiltrosRelEst& f)
{
    f = {};
    // Pairs each box with its name and the field that receives the number; the pointers lead into
    // f, so the loop writes straight to the caller's struct.
    const std::pair<QLineEdit*, std::pair<const char*, int*>> codigos[] = {
        {EditEmp, {"Empresa", &f.Empresa}},           {EditProCod, {"Produto", &f.Produto}},
        {EditForn, {"Fornecedor", &f.Fornecedor}},     {EditRelDepCod, {"Departamento", &f.Departamento}},
        {EditRelSecpCod, {"Seção", &f.Secao}},         {EditRelCatCod, {"Categoria", &f.Categoria}},
        {EditRelScatCod, {"SubCategoria", &f.SubCategoria}}, {EditMarcasCod, {"Marcas", &f.Marca}},
        {EditFam, {"Família", &f.Familia}}};
    for (const auto& [edit, alvo] : codigos)
        if (!LerCodigoRelatorio(edit, QString::fromUtf8(alvo.first), *alvo.second))
            return false;
    f.Qtde = ComboQtde->currentIndex();
    f.EstoqueMinimo = ComboBox1->currentIndex();
    f.Situacao = cbSituacao->currentIndex();
    f.Ordem = ComboOrdem->currentIndex();
    f.Embalagem = ComboUve->currentIndex();
    f.DisponiveisVenda = CheckDispVen->isChecked();
    return true;
}

void TFrmRelEst::ToolButton1Click()
{
    TFiltrosRelEst f;
    // Returning before the query is closed leaves the previous rows in the grid when a code is
    // refused.
    if (!LerFiltros(f))
        return;
    const TTrechoSQL s = SQLRelEst(f);
    // The grid is disabled while the query is closed, changed and reopened, and enabled again once
    // the count is shown.
    DBGrid1->setEnabled(false);
    QRelEst.Close();
    QRelEst.SetSQL(s.Texto);
    QRelEst.Open(s.Parametros());
    QRelEst.First();
    contadorRegistro->setText(QStringLiteral("Nº registros: ") + QString::number(QRelEst.RecordCount()));
    DBGrid1->setEnabled(true);
}

void TFrmRelEst::tbExportarClick()
{
    if (!QRelEst.Active())
        return;
    // The server's time makes the file name differ from one second to the next. It is written
    // without colons, which Windows file names do not allow: 14:09:07 ends as 140907.
    MostrarExportacaoArquivo(QRelEst, ObterPastaDesktop() + QStringLiteral("\\RelatorioDeEstoque ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFrmRelEst::tbImprimirClick()
{
    // Here LerFiltros only checks the codes: f is not used afterwards, and the report gets the
    // trimmed text of the boxes. The filters are those on screen now, which may differ from the
    // ones behind the grid's rows.
    TFiltrosRelEst f;
    if (!LerFiltros(f))
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_relacao_estoque"));
    const auto texto = [](QLineEdit* e) { return e->text().trimmed(); };
    r.AdicionarParametro(QStringLiteral("P_EMP"), texto(EditEmp));
    r.AdicionarParametro(QStringLiteral("P_PRO"), texto(EditProCod));
    r.AdicionarParametro(QStringLiteral("P_FORN"), texto(EditForn));
    r.AdicionarParametro(QStringLiteral("P_DEPP"), texto(EditRelDepCod));
    r.AdicionarParametro(QStringLiteral("P_SECP"), texto(EditRelSecpCod));
    r.AdicionarParametro(QStringLiteral("P_CAT"), texto(EditRelCatCod));
    r.AdicionarParametro(QStringLiteral("P_SCAT"), texto(EditRelScatCod));
    r.AdicionarParametro(QStringLiteral("P_MARCA"), texto(EditMarcasCod));
    r.AdicionarParametro(QStringLiteral("P_FAM"), texto(EditFam));
    // The lists go as plain indexes from 0, the same numbering SQLRelEst uses for its tables.
    r.AdicionarParametroInteiro(QStringLiteral("P_QTDE"), ComboQtde->currentIndex());
    r.AdicionarParametroInteiro(QStringLiteral("P_ESTMIN"), ComboBox1->currentIndex());
    r.AdicionarParametro(QStringLiteral("P_DISPVENDA"), CheckDispVen->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"), ComboOrdem->currentIndex());
    r.AdicionarParametroInteiro(QStringLiteral("P_SIT"), cbSituacao->currentIndex());
    r.AdicionarParametroInteiro(QStringLiteral("P_UVE"), ComboUve->currentIndex());
    r.Executar(0);
}

} // namespace tavoren
