/*
 * Builds and shows two listings of quantities, values and average prices from invoice items, one
 * per product and operation, the other per product and invoiced packaging with weight. The SQL
 * functions put shared fragments together, and each listing's rows and totals use the same source
 * fragment, so both obey the same filters. The base form runs the flow: read filters, open the
 * rows, fetch the totals, then print or export from the query left open. The derived forms add
 * their own filters and extra totals. They must call Montar before using their controls.
 */
#include "UnRelPrecMedio.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FiltrosConsulta.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace SQLPrecoMedio {

namespace {

using F = TFiltrosPrecoMedio;

// Zero or less means the filter is not set and gives an empty fragment. With 12, " and segcod ="
// becomes " and segcod = :0 " with 12 bound.
TTrechoSQL codigo(const char* condicao, int valor)
{
    return valor > 0 ? TTrechoSQL(QLatin1String(condicao) + QStringLiteral(" :0 "), {valor}) : TTrechoSQL();
}

// Products of the chosen main or alternative supplier; a link in several companies counts once.
TTrechoSQL fornecedores(const F& f)
{
    // With both suppliers chosen the two joins apply together, so a product must be linked to each
    // of them.
    TTrechoSQL s;
    if (f.Fornecedor > 0)
        s += TTrechoSQL(QStringLiteral(" join (select distinct fpeprocod from fpe where fpeforparcod = :0) fpe on "
                                       "fpeprocod = procod "),
                        {f.Fornecedor});
    if (f.FornecedorAlternativo > 0)
        s += TTrechoSQL(QStringLiteral(" join (select distinct faeprocod from fae where faeforparcod = :0) fae on "
                                       "faeprocod = procod "),
                        {f.FornecedorAlternativo});
    return s;
}

// The hierarchy from the segment up, each level with its filter.
TTrechoSQL hierarquia(const F& f, const char* subsegmento)
{
    // Unfiltered, a product outside the segments' tree (the retail register gives its department, section,
    // category and subcategory itself) is summed too, reached by its own columns.
    if (f.Segmento <= 0 && f.SubCategoria <= 0 && f.Categoria <= 0 && f.Secao <= 0 && f.Departamento <= 0)
        return QStringLiteral(" left join seg on prosegcod = segcod left join marcas on promarcascod = marcascod "
                              "left join sseg on ")
               + QLatin1String(subsegmento)
               + QStringLiteral(" = ssegcod left join scat on scatcod = coalesce(segscatcod, proscatcod) "
                                "left join cat on catcod = coalesce(scatcatcod, procatcod) "
                                "left join secp on secpcod = coalesce(catsecpcod, prosecpcod) "
                                "left join depp on deppcod = coalesce(secpdeppcod, prodeppcod) ");
    // Once a level is filtered the joins become inner ones, and a product without the full chain
    // from segment to department drops out. Each condition extends the "on" clause of the join
    // just before it, so the order of these lines matters.
    TTrechoSQL s(QStringLiteral(" join seg on prosegcod = segcod "));
    s += codigo(" and segcod =", f.Segmento);
    s += QStringLiteral(" join marcas on promarcascod = marcascod join sseg on ") + QLatin1String(subsegmento)
         + QStringLiteral(" = ssegcod join scat on segscatcod = scatcod ");
    s += codigo(" and scatcod =", f.SubCategoria);
    s += QStringLiteral(" join cat on scatcatcod = catcod ");
    s += codigo(" and catcod =", f.Categoria);
    s += QStringLiteral(" join secp on catsecpcod = secpcod ");
    s += codigo(" and secpcod =", f.Secao);
    s += QStringLiteral(" join depp on secpdeppcod = deppcod ");
    s += codigo(" and deppcod =", f.Departamento);
    return s;
}

// The index is held within the list, so -1 takes the first column and a number too high takes the
// last. Column names come from the caller's fixed list, never from typed text.
QString ordem(const F& f, const QStringList& colunas)
{
    return QStringLiteral(" order by ") + colunas.value(qBound(0, f.Ordem, int(colunas.size()) - 1))
           + (f.Crescente ? QString() : QStringLiteral(" desc"));
}

// An invoice is identified by number, series, company and party together; matching on the number
// alone would mix items of different invoices.
const char* const kItens = " join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfempparcod = nfempparcod and "
                           "nfinfparcod = nfparcod ";

// From the invoices to the department, without grouping: the items of the period once each.
TTrechoSQL origemPrecoMedio(const F& f)
{
    // The period on nfdemi applies in every case here, and invoices with status 'EX' are left out.
    TTrechoSQL s(QStringLiteral(" from nf join opnf on opnfcod = nfopnfcod and nfsta <> 'EX' join nfi on (nfdemi "
                                "between :0 and :1) and nfinfnum = nfnum and nfinfserie = nfserie and nfinfempparcod = "
                                "nfempparcod and nfinfparcod = nfparcod join pro on procod = nfipprocod"),
                 {f.De, f.Ate});
    // A chosen product's chosen packaging, one it buys; each item once however many.
    if (f.Produto > 0 && f.Embalagem > 0) {
        s += QStringLiteral(" and exists (select 1 from uve where uveprocod = procod and uvecom = 'S'");
        s += codigo(" and uvessegcod =", f.Embalagem);
        s += QStringLiteral(") ");
    }
    // This extends the "on" clause of the join with pro, so it has to come before the supplier
    // joins.
    s += codigo(" and procod =", f.Produto);
    s += fornecedores(f);
    // The description here uses the product's own packaging, prossegcod, not the invoiced one.
    s += hierarquia(f, "prossegcod");
    return s;
}

// The period's items summed per product and invoiced packaging first (the invoices' own conditions), then the
// products' registers joined to those sums: each item counts once and the registers are read once a group.
TTrechoSQL origemNotasItens(const F& f)
{
    // Two quantities are kept: qtde in the invoiced packaging and qbase multiplied out by
    // nfipuvemult. Two boxes of 12 give qtde 2 and qbase 24.
    TTrechoSQL s(QStringLiteral(" from (select nfipprocod, nfipuvessegcod, sum(nfiqtde) as qtde, sum(nfivt) as valor, "
                                "sum(nfiqtde * nfipuvemult) as qbase from nf join opnf on opnfcod = nfopnfcod and "
                                "opnftopnfcod <> 'AJ' and nfsta <> 'EX' "));
    // 1 selects operations marked 'S'; every other value selects 'E'.
    s += f.Natureza == 1 ? QStringLiteral(" and opnfnat = 'S' ") : QStringLiteral(" and opnfnat = 'E' ");
    // The combo box counts from 0 while the status choice is passed from 1 on, hence the shift.
    s += CondicaoTextos("opnfsta", StatusOperacaoEscolhidos(f.Especie + 1));
    // The state filter needs both a text and mode 1 (equal) or 2 (different). The city is reached
    // through cli for operations 'S' and through par for 'E'. Both are inner joins, so in either
    // mode an invoice with no city found is left out.
    if (!f.UF.trimmed().isEmpty() && (f.ModoUF == 1 || f.ModoUF == 2)) {
        const QString comparacao = f.ModoUF == 1 ? QStringLiteral(" = :0 ") : QStringLiteral(" <> :0 ");
        s += TTrechoSQL(f.Natureza == 1
                            ? QStringLiteral(" join cli on cliparcod = nfparcod join mun on climuncodent = muncod and "
                                             "munufsigla") + comparacao
                            : QStringLiteral(" join par on parcod = nfparcod join mun on parmuncod = muncod and "
                                             "munufsigla") + comparacao,
                        {f.UF.trimmed()});
    }
    s += QString::fromLatin1(kItens);
    // The date column is picked from a fixed list by index, 1 being nfdemi, and only the two dates
    // are bound. The cast makes the last day count in full.
    if (!f.QualquerData) {
        static const char* const colunas[] = {"nfdlan", "nfdemi", "nfdsai"};
        s += TTrechoSQL(QStringLiteral(" and (cast(%1 as date) between :0 and :1) ")
                            .arg(QLatin1String(colunas[qBound(0, f.ColunaData, 2)])),
                        {f.De, f.Ate});
    }
    // A packaging code only has effect together with a product.
    if (f.Produto > 0) {
        s += TTrechoSQL(QStringLiteral(" and nfipprocod = :0 "), {f.Produto});
        s += codigo(" and nfipuvessegcod =", f.Embalagem);
    }
    // The grouping closes before the registers are joined, so the supplier and hierarchy filters
    // below work on sums already made.
    s += QStringLiteral(" group by nfipprocod, nfipuvessegcod) i join pro on procod = i.nfipprocod ");
    s += fornecedores(f);
    // The invoiced packaging's weight, one packaging row a group.
    s += QStringLiteral(" join (select distinct on (uveprocod, uvessegcod) uveprocod as u_procod, uvessegcod as "
                        "u_ssegcod, uvepesobruto from uve order by uveprocod, uvessegcod, uvecod) u on u.u_procod = "
                        "procod and u.u_ssegcod = i.nfipuvessegcod ");
    // The invoiced packaging is passed here, so two packagings of one product get separate
    // descriptions.
    s += hierarquia(f, "i.nfipuvessegcod");
    return s;
}

} // namespace

// The average is weighted: 10 units for 50 and 30 units for 130 give 180 / 40 = 4.50. A zero
// quantity gives 0 through nullif and coalesce instead of a division error. Joining texts with a
// null gives null, so a product without segment, brand or packaging names falls back to
// pro.prodes.
TTrechoSQL PrecoMedio(const TFiltrosPrecoMedio& f)
{
    return QStringLiteral("select nfipprocod, coalesce(cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)), "
                          "pro.prodes) as prodes, nfopnfcod, sum(nfiqtde) as qtde, sum(nfivt) as valor, "
                          "coalesce(sum(nfivt) / nullif(sum(nfiqtde), 0), 0) as media, opnfdes, opnftopnfcod")
           + origemPrecoMedio(f)
           + QStringLiteral(" group by nfipprocod, segdes, marcasdes, ssegdes, pro.prodes, nfopnfcod, opnfdes, "
                            "opnftopnfcod")
           + ordem(f, {QStringLiteral("nfipprocod"), QStringLiteral("prodes"), QStringLiteral("nfopnfcod"),
                       QStringLiteral("opnftopnfcod"), QStringLiteral("qtde"), QStringLiteral("valor"),
                       QStringLiteral("media")});
}

// Without "group by" this returns one row even when nothing matches, and coalesce turns its nulls
// into zeros. The column order, quantity, value, average, is the order in which Totais is read.
TTrechoSQL TotaisPrecoMedio(const TFiltrosPrecoMedio& f)
{
    return QStringLiteral("select coalesce(sum(nfiqtde), 0) as qtde, coalesce(sum(nfivt), 0) as valor, "
                          "coalesce(sum(nfivt) / nullif(sum(nfiqtde), 0), 0) as media")
           + origemPrecoMedio(f);
}

// The average is per base unit: two boxes of 12 for 240 show quantity 2 and average 240 / 24 = 10.
// The weight multiplies the packaging's gross weight by the number of packagings. The last sort
// column keeps a product's packagings in a steady order.
TTrechoSQL NotasItens(const TFiltrosPrecoMedio& f)
{
    return QStringLiteral("select i.nfipprocod, coalesce(cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)), "
                          "pro.prodes) as prodes, i.qtde, i.valor, coalesce(i.valor / nullif(i.qbase, 0), 0) as media, "
                          "u.uvepesobruto * i.qtde as peso")
           + origemNotasItens(f)
           + ordem(f, {QStringLiteral("nfipprocod"), QStringLiteral("prodes"), QStringLiteral("qtde"),
                       QStringLiteral("valor"), QStringLiteral("media")})
           + QStringLiteral(", i.nfipuvessegcod");
}

// The total quantity adds base units, because packagings of different sizes cannot be added: two
// boxes of 12 and five single units give 29, not 7. The weight comes fourth, which is where
// TFrmRelNFI reads it.
TTrechoSQL TotaisNotasItens(const TFiltrosPrecoMedio& f)
{
    return QStringLiteral("select coalesce(sum(i.qbase), 0) as qtde, coalesce(sum(i.valor), 0) as valor, "
                          "coalesce(sum(i.valor) / nullif(sum(i.qbase), 0), 0) as media, "
                          "coalesce(sum(u.uvepesobruto * i.qtde), 0) as peso")
           + origemNotasItens(f);
}

} // namespace SQLPrecoMedio

namespace {

// A null value formats as zero.
QString dinheiro(const QVariant& v) { return FormatFloat(QStringLiteral("#,##0.00"), v.toDouble()); }

} // namespace

// Only the query is prepared here; the controls are built later by Montar, which the derived
// constructors call.
TFrmRelPrecoMedioBase::TFrmRelPrecoMedioBase(QWidget* parent, const TDeclaracaoTela& Declaracao)
    : TFormBase(parent), DSRelEst(&QRelEst, false), m_declaracao(Declaracao)
{
    DefinirAjudaBotao(this, 0);
    QRelEst.Name = QStringLiteral("QRelEst");
    // The formats are set after each opening because they belong to the fields of the opened
    // query. FindField is used because "peso" exists in only one of the two selections.
    QRelEst.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"valor", "media", "peso"})
            if (TField* campo = d.FindField(QString::fromLatin1(c)))
                campo->SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
}

// Builds the controls from the stored declaration and links the grid's source under the name
// "relest".
void TFrmRelPrecoMedioBase::Montar()
{
    Componentes.Construir(AreaCliente(), m_declaracao, {{"relest", &DSRelEst}});
    // Edit2 holds the packaging code. It is hidden from the user but still read with the other
    // filters.
    Edit2 = Componentes.Controle<QLineEdit>(QStringLiteral("Edit2"));
    Edit2->hide();
    CheckBox1->setChecked(true);
    ComboOrdem->setCurrentIndex(0);
    // Quantity, value, average and weight, in that order; TextoTotais and ParametrosImpressao read
    // them by position.
    Totais = {0, 0, 0, 0};
}

void TFrmRelPrecoMedioBase::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

// Starts from an empty filter set and stops at the first refused code. On false, f may be partly
// filled and must not be used.
bool TFrmRelPrecoMedioBase::LerFiltrosComuns(TFiltrosPrecoMedio& f)
{
    f = {};
    f.Empresa = Sessao().Empresa;
    // Each field is paired with the label used for it and the filter member it fills; the order
    // here decides which bad code is noticed first.
    const std::pair<QLineEdit*, std::pair<const char*, int*>> codigos[] = {
        {EditDeppCod, {"Departamento", &f.Departamento}},
        {EditSecpCod, {"Seção", &f.Secao}},
        {EditCatCod, {"Categoria", &f.Categoria}},
        {EditSCatCod, {"SubCategoria", &f.SubCategoria}},
        {EditSegCod, {"Segmento", &f.Segmento}},
        {EditPro, {"Produto", &f.Produto}},
        {Edit2, {"Embalagem", &f.Embalagem}},
        {EditForCod, {"Principal", &f.Fornecedor}},
        {EditForAltCod, {"Alternativo", &f.FornecedorAlternativo}}};
    for (const auto& [edit, alvo] : codigos)
        if (!LerCodigoRelatorio(edit, QString::fromUtf8(alvo.first), *alvo.second))
            return false;
    f.Ordem = ComboOrdem->currentIndex();
    f.Crescente = CheckBox1->isChecked();
    return true;
}

// The derived form supplies the filters and both statements. Rows and totals come from two queries
// built from the same f, so the totals are not added up from the grid.
void TFrmRelPrecoMedioBase::ToolButton1Click()
{
    TFiltrosPrecoMedio f;
    if (!LerFiltros(f))
        return;
    const TTrechoSQL s = Selecao(f);
    QRelEst.Close();
    QRelEst.SetSQL(s.Texto);
    QRelEst.Open(s.Parametros());
    const TTrechoSQL t = SelecaoTotais(f);
    Totais = AbrirConsultaValor(t.Texto, t.Parametros()).toList();
    Panel1->setText(TextoTotais());
}

// A position missing from Totais reads as zero, so the text can be made from a shorter list.
QString TFrmRelPrecoMedioBase::TextoTotais() const
{
    return QStringLiteral("Totais             Qtde: ") + FloatToStr(Totais.value(0).toDouble())
           + QStringLiteral("             Valor: ") + dinheiro(Totais.value(1))
           + QStringLiteral("             Média: ") + dinheiro(Totais.value(2));
}

// Names and values are parallel lists: the n-th value belongs to the n-th name. The drawing in
// tbImprimirClick looks them up by these exact names.
void TFrmRelPrecoMedioBase::ParametrosImpressao(QStringList& Nomes, QStringList& Valores) const
{
    Nomes << QStringLiteral("Data") << QStringLiteral("qtde") << QStringLiteral("valor") << QStringLiteral("media");
    Valores << LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"))
            << FormatFloat(QStringLiteral("#,##0"), Totais.value(0).toDouble()) << dinheiro(Totais.value(1))
            << dinheiro(Totais.value(2));
}

void TFrmRelPrecoMedioBase::tbImprimirClick()
{
    auto* botao = Componentes.Controle<QWidget>(QStringLiteral("tbImprimir"));
    botao->setEnabled(false);
    // The destructor enables the button again on every way out, including the early return below
    // and an exception.
    struct TVolta {
        QWidget* b;
        ~TVolta() { b->setEnabled(true); }
    } volta{botao};
    // Lets the disabled button be repainted before the longer work starts.
    QApplication::processEvents();
    // Printing uses the rows already opened and does not run the query itself.
    if (!QRelEst.Active() || QRelEst.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QStringList nomes, valores;
    ParametrosImpressao(nomes, valores);
    // The grid's columns as they are shown, the money ones on the right.
    QStringList titulos;
    QList<int> larguras;
    QList<QStringList> linhas;
    QStringList campos;
    for (int c = 0; c < DBGrid1->ColumnCount(); ++c) {
        TColumn* col = DBGrid1->Columns(c);
        campos << col->FieldName;
        titulos << col->TitleCaption();
        // Descriptions get the wide columns, 170 for the product and 90 for the operation; the
        // others get 48.
        larguras << (col->FieldName == QLatin1String("prodes") ? 170 : col->FieldName == QLatin1String("opnfdes") ? 90 : 48);
    }
    // The cells follow "campos", the same order as the headings, so each value falls under its own
    // title. DisplayText carries the formats set in AfterOpen.
    QRelEst.VisitarRegistros([&](bool) {
        QStringList l;
        for (const QString& c : campos)
            l << QRelEst[c].DisplayText();
        linhas << l;
    });
    // Drops a " - [" suffix from the window title; a title without one is kept whole.
    const QString titulo = windowTitle().section(QStringLiteral(" - ["), 0, 0);
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(titulo, true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        // Only TFrmRelNFI supplies "DataFiltro" and "peso"; when they come back empty, their text
        // is left out and the rest of the page stays the same.
        if (const QString filtro = e.Parametro(QStringLiteral("DataFiltro")); !filtro.isEmpty())
            pagina.Linha(filtro);
        pagina.Espaco(8);
        pagina.Tabela(larguras, titulos, linhas, 0, 8);
        pagina.Traco();
        QString totais = QStringLiteral("Totais   Qtde: ") + e.Parametro(QStringLiteral("qtde")) + QStringLiteral("   Valor: ")
                         + e.Parametro(QStringLiteral("valor")) + QStringLiteral("   Média: ")
                         + e.Parametro(QStringLiteral("media"));
        if (const QString peso = e.Parametro(QStringLiteral("peso")); !peso.isEmpty())
            totais += QStringLiteral("   Peso: ") + peso;
        pagina.Linha(totais, true);
    };
    DMImpressao().ExecutarProjetoRave(Projeto(), nomes, valores, desenho, int(linhas.size()));
}

// Exports the rows of the open query. The server's time, down to the second, goes into the
// suggested name so that successive exports differ.
void TFrmRelPrecoMedioBase::ToolButton4Click()
{
    if (!QRelEst.Active())
        return;
    MostrarExportacaoArquivo(QRelEst, ObterPastaDesktop() + QStringLiteral("\\PreçoMedio ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// The period opens on the server's current day at both ends.
TFrmRelPrecMedio::TFrmRelPrecMedio(QWidget* parent) : TFrmRelPrecoMedioBase(parent, DeclaracaoFrmRelPrecMedio())
{
    Montar();
    const QDate hoje = ObterDataHoraServidor().date();
    DTP1Qui->setDate(hoje);
    DTP2Qui->setDate(hoje);
}

// The common filters are read first because that call resets f; dates set before it would be lost.
bool TFrmRelPrecMedio::LerFiltros(TFiltrosPrecoMedio& f)
{
    if (!LerFiltrosComuns(f))
        return false;
    f.De = DTP1Qui->date();
    f.Ate = DTP2Qui->date();
    return true;
}

// Montar comes first, since the controls set below are created by it.
TFrmRelNFI::TFrmRelNFI(QWidget* parent) : TFrmRelPrecoMedioBase(parent, DeclaracaoFrmRelNFI())
{
    Montar();
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    ComboData->setCurrentIndex(0);
    ComboEspecie->setCurrentIndex(0);
    ComboUF->setCurrentIndex(0);
    // A click, unlike setting the checked state, also fires the button's clicked signal.
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("rdNatureza_0")))
        b->click();
}

// Adds the filters that only this listing has, after the common call has reset f.
bool TFrmRelNFI::LerFiltros(TFiltrosPrecoMedio& f)
{
    if (!LerFiltrosComuns(f))
        return false;
    f.QualquerData = CheckQData->isChecked();
    f.De = Dti->date();
    f.Ate = Dtf->date();
    f.ColunaData = ComboData->currentIndex();
    // A group with nothing selected may report a negative index, which is read as 0 and so selects
    // 'E'.
    f.Natureza = qMax(0, rdNatureza->property("ItemIndex").toInt());
    f.Especie = ComboEspecie->currentIndex();
    f.ModoUF = ComboUF->currentIndex();
    f.UF = EditUF->text();
    return true;
}

// The weight is the fourth total, which only this form's totals query supplies.
QString TFrmRelNFI::TextoTotais() const
{
    return TFrmRelPrecoMedioBase::TextoTotais() + QStringLiteral("                  Peso: ") + dinheiro(Totais.value(3));
}

// The base call fills the first four pairs and this adds two more. The conditional yields a single
// text, so names and values stay the same length.
void TFrmRelNFI::ParametrosImpressao(QStringList& Nomes, QStringList& Valores) const
{
    TFrmRelPrecoMedioBase::ParametrosImpressao(Nomes, Valores);
    Nomes << QStringLiteral("DataFiltro") << QStringLiteral("peso");
    Valores << (CheckQData->isChecked() ? QStringLiteral("De Qualquer Data")
                                        : QStringLiteral("De: ") + Dti->date().toString(QStringLiteral("dd/MM/yyyy"))
                                              + QStringLiteral(" até ") + Dtf->date().toString(QStringLiteral("dd/MM/yyyy")))
            << dinheiro(Totais.value(3));
}

} // namespace tavoren
