/*
 * Prints which clients bought which products, either way round, and exports either list to a file.
 * The screen's fields are read into one filter structure, from which the SQL functions assemble
 * statements out of small fragments that carry their own parameters. A printed report runs a
 * master and a detail query, groups the detail rows in memory by the master's code and draws from
 * those lists. The export runs one query, chosen by whether a client was given. The queries are
 * members shared by these paths, so each is closed before its SQL is replaced.
 */
#include "UnRelCliCompPro.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>

namespace tavoren {

namespace SQLCliCompPro {

namespace {

using F = TFiltrosCliCompPro;

// Only the chosen supplier's products; a product linked to it in several companies counts once.
TTrechoSQL fornecedor(const F& f)
{
    // A code of zero or less means no filter, here and for the client and the product; the empty
    // fragment adds nothing to the statement.
    if (f.Fornecedor <= 0)
        return {};
    // This is a join on procod, so it must come after pro is joined and before fragments that
    // begin with "and".
    return {QStringLiteral(" join (select distinct fpeprocod from fpe where fpeforparcod = :0) fpe on fpeprocod = procod "),
            {f.Fornecedor}};
}
TTrechoSQL data(const F& f)
{
    if (f.QualquerData)
        return {};
    // Both ends are included.
    return {QStringLiteral(" and (nfdemi between :0 and :1) "), {f.Inicio, f.Fim}};
}
TTrechoSQL cliente(const F& f)
{
    return f.Cliente > 0 ? TTrechoSQL(QStringLiteral(" and nfparcod = :0 "), {f.Cliente}) : TTrechoSQL();
}
TTrechoSQL produto(const F& f)
{
    return f.Produto > 0 ? TTrechoSQL(QStringLiteral(" and nfipprocod = :0 "), {f.Produto}) : TTrechoSQL();
}
// The product's supplier "f", one name even when it has several links: the company's principal one first. Joined
// laterally on the product, so the planner looks it up once a product and keeps it (a sub-select in the column list
// ran once a row).
TTrechoSQL fornecedorDoProduto(const F& f)
{
    // With company 1, its 'P' link to supplier 90 comes before company 2's link to supplier 12;
    // without such a link the lowest supplier code wins. The left join keeps products that have no
    // supplier.
    return {QStringLiteral(" left join lateral (select p.pardes from fpe join par p on p.parcod = fpeforparcod where "
                           "fpeprocod = n.nfipprocod order by (fpeempparcod = :0 and fpetipo = 'P') desc, fpeforparcod "
                           "limit 1) f on true"),
            {f.Empresa}};
}

// An item reaches its invoice through nfinfcod, the header's nfcod that its trigger takes from the item's natural key
// (number, party, company, series). Joined on those four correlated columns the planner takes them as independent and
// expects a handful of items where there are thousands, and a plan made for a handful (nested loops over the products
// and segments) wins on the slightest change of the statistics.
const char* const kNotaItens = " join nfi on nfinfcod = nfcod ";
const char* const kProduto = " join pro on nfipprocod = procod ";
// The segment comes from the product but the subsegment from the item, so one product sold in two
// packings can carry two descriptions.
const char* const kSegmentos = " join seg on prosegcod = segcod join sseg on nfipuvessegcod = ssegcod ";

// Sums sold items by product and description, or by client as well when porCliente is set;
// "mestre" is then the client's code, used to attach the rows to the master list.
TTrechoSQL produtos(const F& f, bool porCliente, bool comFornecedor)
{
    // Each fragment numbers its placeholders from :0, so they must be joined as TTrechoSQL, which
    // keeps the values with them. Joining the bare texts would mix up the parameters.
    TTrechoSQL s(QString::fromLatin1(porCliente ? "select nfparcod as mestre, " : "select ")
                 + QStringLiteral("nfipprocod as cod, produto, sum(qtde) as qtde, sum(valor) as valor"));
    if (comFornecedor)
        s += QStringLiteral(", cast(f.pardes as varchar(254)) as fornecedor");
    // Only 'VE' operations count, and invoices marked 'EX' are left out. The bonus is taken off
    // the quantity, so 10 with a bonus of 2 counts as 8; the value is used as it stands.
    s += QStringLiteral(" from (select nfparcod, nfipprocod, cast(segdes||' '||ssegdes as varchar(254)) as produto, "
                        "nfiqtde - nfi_qtde_bon as qtde, nfivt as valor from opnf join nf on opnftopnfcod = 'VE' and "
                        "opnfcod = nfopnfcod and nfsta <> 'EX' ");
    // Continues the ON condition of nf, so it has to come before the items are joined.
    s += cliente(f);
    s += QString::fromLatin1(kNotaItens) + QString::fromLatin1(kProduto);
    // The supplier's join goes first; the product and date conditions then extend the ON of the
    // last join, whether that is fpe or pro. As these are inner joins, they filter as a WHERE
    // would.
    s += fornecedor(f) + produto(f) + data(f);
    s += QString::fromLatin1(kSegmentos);
    s += QStringLiteral(") n");
    // Placed after the subquery is closed, because the lateral join refers to its alias n.
    if (comFornecedor)
        s += fornecedorDoProduto(f);
    s += QString::fromLatin1(porCliente ? " group by nfparcod, nfipprocod, produto" : " group by nfipprocod, produto");
    // The name is selected, so it must be grouped; a product has one at most, so the groups do not
    // split.
    if (comFornecedor)
        s += QStringLiteral(", f.pardes");
    s += QString::fromLatin1(porCliente ? " order by mestre, produto" : " order by produto");
    return s;
}

} // namespace

// With PorProduto the sums are kept by client and product and "mestre" is the product's code;
// otherwise there is one row per client.
TTrechoSQL Clientes(const TFiltrosCliCompPro& f, bool PorProduto)
{
    // The items are summed per client before the client's register is joined, so its rows are read once a client
    // and not once an item.
    TTrechoSQL s(QString::fromLatin1(PorProduto ? "select t.nfipprocod as mestre, " : "select ")
                 + QStringLiteral("parcod as codigo, pardes as nome, parfone as telefone, cliducomp as dtultcompra, "
                                  "mundes as cidade, munufsigla as uf, t.qtde, t.valor, cli_cabecas_gado as "
                                  "cabecas_gado, cli_av_codigo as area_venda, cast((select v.pardes from par v where "
                                  "v.parcod = clircaparcod) as varchar(254)) as vendedor from (select nfparcod, ")
                 + QString::fromLatin1(PorProduto ? "nfipprocod, " : "")
                 + QStringLiteral("sum(nfiqtde - nfi_qtde_bon) as qtde, sum(nfivt) as valor from nf join opnf on "
                                  "opnftopnfcod = 'VE' and opnfcod = nfopnfcod and nfsta <> 'EX'"));
    s += QString::fromLatin1(kNotaItens) + QString::fromLatin1(kProduto);
    // The supplier's join leads again, since the other three fragments only extend an ON
    // condition.
    s += fornecedor(f) + produto(f) + cliente(f) + data(f);
    // No column of these tables is selected, but the inner joins leave out the same items as in
    // the products' query, so both sides add up over the same rows.
    s += QString::fromLatin1(kSegmentos);
    s += QString::fromLatin1(PorProduto ? " group by nfparcod, nfipprocod) t" : " group by nfparcod) t");
    // Inner joins: a client without a register row or a municipality drops out of the list.
    s += QStringLiteral(" join cli on cliparcod = t.nfparcod join par on parcod = cliparcod join mun on parmuncod = "
                        "muncod");
    s += PorProduto ? QStringLiteral(" order by mestre, nome") : QStringLiteral(" order by nome");
    return s;
}

TTrechoSQL Produtos(const TFiltrosCliCompPro& f, bool PorCliente) { return produtos(f, PorCliente, true); }

TTrechoSQL ProdutosDoCliente(const TFiltrosCliCompPro& Filtros)
{
    // Works on a copy, so the caller's filters keep the product.
    F f = Filtros;
    // The export lists what the client bought in the period, even when a product is typed in; the
    // supplier filter still applies.
    f.Produto = 0;
    return produtos(f, false, false);
}

// The client filter is not used here, as the export calls this only when no client is given. Rows
// are summed by client, product and packing.
TTrechoSQL ClientesDoProduto(const TFiltrosCliCompPro& f)
{
    TTrechoSQL s(QStringLiteral(
        "select cliente, numanimais, dtultcompra, fone, fax, mundes as municipio, munufsigla as uf, produto, embalagem, "
        "sum(qtde) as qtdetotal, sum(venda) as valortotal, vendedor from (select c.pardes as cliente, "
        "cli_cabecas_gado as numanimais, cliducomp as dtultcompra, c.parfone as fone, c.parfax as fax, segdes as "
        "produto, ssegdes as embalagem, nfiqtde - nfi_qtde_bon as qtde, nfivt as venda, v.pardes as vendedor, "
        "c.parmuncod as municipio_cliente from par c join cli on cliparcod = c.parcod join nf on "));
    // The period opens the ON condition of nf, so this fragment ends with "and" instead of
    // starting with it.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral("(nfdemi between :0 and :1) and "), {f.Inicio, f.Fim});
    s += QStringLiteral("nfparcod = cliparcod join opnf on nfopnfcod = opnfcod and opnftopnfcod = 'VE' and "
                        "opnfsta <> 'C' and nfsta <> 'EX'");
    s += QString::fromLatin1(kNotaItens);
    // The packing counts only together with a product.
    if (f.Produto > 0) {
        s += TTrechoSQL(QStringLiteral(" and (nfipprocod = :0) "), {f.Produto});
        if (f.Embalagem > 0)
            s += TTrechoSQL(QStringLiteral(" and (nfipuvessegcod = :0) "), {f.Embalagem});
    }
    // The test is on each item and strict, before the sum: above 8, items of 5 and 6 are both left
    // out although they total 11.
    if (f.ComQuantidade)
        s += TTrechoSQL(QStringLiteral(" and ((nfiqtde - nfi_qtde_bon) > :0) "), {f.QuantidadeAcima});
    s += QStringLiteral(" join pro on nfipprocod = procod ");
    s += fornecedor(f);
    s += QString::fromLatin1(kSegmentos);
    // The left join keeps clients without a representative. The client's municipality has its own
    // alias because both par rows have a parmuncod.
    s += QStringLiteral(" left join par v on clircaparcod = v.parcod) a join mun on muncod = municipio_cliente "
                        "group by cliente, numanimais, dtultcompra, fone, fax, mundes, munufsigla, produto, embalagem, "
                        "vendedor order by cliente");
    return s;
}

} // namespace SQLCliCompPro

namespace {

QString dinheiro(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }
QString texto(TDataSet& d, const char16_t* campo) { return d[campo].AsString(); }

// One handler serves queries with different columns, so a name the query lacks is skipped.
void formatos(TDataSet& d)
{
    for (const char* c : {"valor", "qtde", "valortotal", "qtdetotal"})
        if (TField* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("#,#0.00"));
}

} // namespace

TFrmRelCliCompPro::TFrmRelCliCompPro(QWidget* parent)
    : TFormBase(parent), DSCli(&QCli, false), DSPro(&QPro, false)
{
    QCli.Name = QStringLiteral("QCli");
    QPro.Name = QStringLiteral("QPro");
    // Set before any query is opened, so that the first opening is formatted too.
    for (TQuery* q : {&QCli, &QPro, &QDetalhe, &QExportacao})
        q->AfterOpen = formatos;
    // The controls must be built before they can be looked up by name or given values below.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelCliCompPro(), {{"cli", &DSCli}, {"pro", &DSPro}});
    EditCliDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCliDes"));
    EditProDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditProDes"));
    Edit2 = Componentes.Controle<QLineEdit>(QStringLiteral("Edit2"));
    EditForDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditForDes"));
    // Hidden from the user but still read by LerFiltros as the packing's code.
    Edit2->hide();
    // The period opens on the server's current month.
    const QDate hoje = ObterDataHoraServidor().date();
    // On 15/02/2024 this gives 01/02/2024 to 29/02/2024.
    Dti->setDate(QDate(hoje.year(), hoje.month(), 1));
    Dtf->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
}

void TFrmRelCliCompPro::FormShow()
{
    TFormBase::FormShow();
    // The test keeps the login from being added again each time the form is shown.
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + QStringLiteral("]"));
}

// An unset property converts to 0, which selects "Clientes X Produtos".
int TFrmRelCliCompPro::ItemTipo() const { return RadioGroup1->property("ItemIndex").toInt(); }

// Stops at the first field that can't be read and returns false with f only partly filled, so
// callers must then drop it. The company is taken from the session and serves to prefer its own
// principal supplier.
bool TFrmRelCliCompPro::LerFiltros(TFiltrosCliCompPro& f, bool ComQuantidade)
{
    f = {};
    f.Empresa = Sessao().Empresa;
    if (!LerCodigoRelatorio(EditCli, QStringLiteral("Cliente"), f.Cliente)
        || !LerCodigoRelatorio(EditPro, QStringLiteral("Produto"), f.Produto)
        || !LerCodigoRelatorio(Edit2, QStringLiteral("Embalagem"), f.Embalagem)
        || !LerCodigoRelatorio(EditForCod, QStringLiteral("Fornecedor"), f.Fornecedor))
        return false;
    f.QualquerData = CheckQualquerData->isChecked();
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    // A blank box means no limit. The separate flag lets a typed 0 still act as a filter, keeping
    // only items above zero.
    if (ComQuantidade && !Edit3->text().trimmed().isEmpty()) {
        if (!LerNumeroRelatorio(Edit3->text(), QStringLiteral("Qtde Acima de :"), f.QuantidadeAcima))
            return false;
        f.ComQuantidade = true;
    }
    return true;
}

void TFrmRelCliCompPro::ToolButton1Click()
{
    TFiltrosCliCompPro f;
    if (!LerFiltros(f, false))
        return;
    if (ItemTipo() == 0)
        ImprimirClientesXProdutos(f);
    else
        ImprimirProdutosXClientes(f);
}

void TFrmRelCliCompPro::ImprimirClientesXProdutos(const TFiltrosCliCompPro& f)
{
    // Master and detail are built from the same filters, so the products listed under a client
    // match its sums.
    const TTrechoSQL mestre = SQLCliCompPro::Clientes(f);
    QCli.Close();
    QCli.SetSQL(mestre.Texto);
    QCli.Open(mestre.Parametros());
    // Every client's products in one statement, keyed by the client.
    const TTrechoSQL detalhe = SQLCliCompPro::Produtos(f, true);
    QDetalhe.Close();
    QDetalhe.SetSQL(detalhe.Texto);
    QDetalhe.Open(detalhe.Parametros());
    // Keyed by the client's code; the lists keep the query's order, by product description.
    QMap<int, QList<QStringList>> produtos;
    int linhas = 0;
    QDetalhe.VisitarRegistros([&](bool) {
        produtos[QDetalhe[u"mestre"].AsInteger()]
            << QStringList{texto(QDetalhe, u"cod"), texto(QDetalhe, u"produto"), texto(QDetalhe, u"fornecedor"),
                           dinheiro(QDetalhe[u"qtde"].AsFloat()), dinheiro(QDetalhe[u"valor"].AsFloat())};
        ++linhas;
    });
    struct TCliente {
        QString Titulo, Dados;
        QList<QStringList> Produtos;
    };
    // The rows are copied out in full, so the drawing depends on these lists and not on the
    // position of a dataset.
    QList<TCliente> clientes;
    // The closing totals are the listed clients' own sums, so they carry the lists' conditions.
    double qtde = 0, valor = 0;
    QCli.VisitarRegistros([&](bool) {
        qtde += QCli[u"qtde"].AsFloat();
        valor += QCli[u"valor"].AsFloat();
        // An invalid date, or one in the year 1500 or earlier, is printed as blank.
        const QDate ult = QCli[u"dtultcompra"].AsDateTime().date();
        // The values go in a single arg call, so a "%2" inside a client's data is not taken for a
        // placeholder. A client with no detail rows gets an empty list from value().
        clientes.append({texto(QCli, u"codigo") + QStringLiteral(" - ") + texto(QCli, u"nome"),
                         QStringLiteral("Fone: %1   Cidade: %2/%3   Últ. compra: %4   Cabeças: %5   Área: %6   "
                                        "Vendedor: %7")
                             .arg(texto(QCli, u"telefone"), texto(QCli, u"cidade"), texto(QCli, u"uf"),
                                  ult.isValid() && ult.year() > 1500 ? ult.toString(QStringLiteral("dd/MM/yyyy"))
                                                                     : QString(),
                                  texto(QCli, u"cabecas_gado"), texto(QCli, u"area_venda"), texto(QCli, u"vendedor")),
                         produtos.value(QCli[u"codigo"].AsInteger())});
    });
    // Names and values are paired by position. "EmpDes", which the drawing also reads, is not
    // among them.
    const QStringList nomes{QStringLiteral("Data"), QStringLiteral("QtdeFinal"), QStringLiteral("ValorFinal")};
    const QStringList valores{LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")), dinheiro(qtde),
                              dinheiro(valor)};
    // Captures the local lists by reference, so it may run only while this method is still active.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(QStringLiteral("Clientes X Produtos"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        pagina.Espaco(8);
        for (const TCliente& c : clientes) {
            pagina.Linha(c.Titulo, true, 10);
            pagina.Linha(c.Dados, false, 8);
            // Widths, headings and the row lists built above share one column order, five of each;
            // change them together.
            pagina.Tabela({55, 210, 150, 60, 70},
                          {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Fornecedor"),
                           QStringLiteral("Qtde"), QStringLiteral("Valor")},
                          c.Produtos, 2);
        }
        pagina.Traco();
        pagina.Linha(QStringLiteral("Qtde Total: ") + e.Parametro(QStringLiteral("QtdeFinal"))
                         + QStringLiteral("    Valor Total: ") + e.Parametro(QStringLiteral("ValorFinal")),
                     true);
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("CliXPro.RAV"), nomes, valores, desenho, linhas);
    QDetalhe.Close();
    QPro.Close();
    QCli.Close();
}

// The reverse report: products as the master, with their clients below, and no closing totals.
void TFrmRelCliCompPro::ImprimirProdutosXClientes(const TFiltrosCliCompPro& f)
{
    const TTrechoSQL mestre = SQLCliCompPro::Produtos(f);
    QPro.Close();
    QPro.SetSQL(mestre.Texto);
    QPro.Open(mestre.Parametros());
    // Every product's clients in one statement, keyed by the product; a product's clients are all those that
    // bought it under the period, whoever the master list was narrowed to.
    TFiltrosCliCompPro d = f;
    // Cleared in a copy only, so the master list stays limited to the chosen client's products.
    d.Cliente = 0;
    const TTrechoSQL detalhe = SQLCliCompPro::Clientes(d, true);
    QDetalhe.Close();
    QDetalhe.SetSQL(detalhe.Texto);
    QDetalhe.Open(detalhe.Parametros());
    QMap<int, QList<QStringList>> clientesProduto;
    QDetalhe.VisitarRegistros([&](bool) {
        clientesProduto[QDetalhe[u"mestre"].AsInteger()]
            << QStringList{texto(QDetalhe, u"codigo"), texto(QDetalhe, u"nome"), texto(QDetalhe, u"telefone"),
                           texto(QDetalhe, u"cidade"), texto(QDetalhe, u"uf"), dinheiro(QDetalhe[u"qtde"].AsFloat()),
                           dinheiro(QDetalhe[u"valor"].AsFloat())};
    });
    struct TProduto {
        QString Titulo;
        QList<QStringList> Clientes;
    };
    QList<TProduto> produtos;
    int linhas = 0;
    QPro.VisitarRegistros([&](bool) {
        // Counted here and not in the detail loop, because the detail may hold products that the
        // client filter kept out of the master list; only printed rows are counted.
        const QList<QStringList> c = clientesProduto.value(QPro[u"cod"].AsInteger());
        linhas += int(c.size());
        produtos.append({texto(QPro, u"cod") + QStringLiteral(" - ") + texto(QPro, u"produto")
                             + QStringLiteral("   Fornecedor: ") + texto(QPro, u"fornecedor"),
                         c});
    });
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(QStringLiteral("Produtos X Clientes"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        pagina.Espaco(8);
        for (const TProduto& pr : produtos) {
            pagina.Linha(pr.Titulo, true, 10);
            // Seven widths, seven headings and seven values per row, in the same order.
            pagina.Tabela({50, 180, 80, 110, 25, 50, 60},
                          {QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Telefone"),
                           QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("Qtde"),
                           QStringLiteral("Valor")},
                          pr.Clientes, 2);
        }
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("ProXCli.RAV"), {QStringLiteral("Data")},
                                      {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"))}, desenho, linhas);
    QDetalhe.Close();
    QPro.Close();
    QCli.Close();
}

void TFrmRelCliCompPro::tbExportarClick()
{
    // "Qtde Acima de :" counts in the clients' export only, so it is read only for it.
    TFiltrosCliCompPro f;
    if (!LerFiltros(f, false))
        return;
    // A given client decides the export, even when a product is given as well. Otherwise the
    // filters are read again with the quantity, and nothing is exported if that fails.
    if (f.Cliente > 0)
        ExportarProdutosDoCliente(f);
    else if (LerFiltros(f, true))
        ExportarClientesDoProduto(f);
}

namespace {

// Dates use hyphens because a slash can't be part of a file name: " no periodo 01-02-2024 e
// 29-02-2024".
QString periodoArquivo(const TFiltrosCliCompPro& f, const char* qualquer, const char* periodo)
{
    if (f.QualquerData)
        return QString::fromUtf8(qualquer);
    return QString::fromUtf8(periodo) + f.Inicio.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" e ")
           + f.Fim.toString(QStringLiteral("dd-MM-yyyy"));
}

void exportar(TQuery& q, const TTrechoSQL& s, const QString& nome)
{
    // Closed first, as the same query runs both exports with different SQL.
    q.Close();
    q.SetSQL(s.Texto);
    q.Open(s.Parametros());
    // The completion message only after a file was written (an empty list or a cancelled dialog writes none).
    if (!MostrarExportacaoArquivo(q, nome).isEmpty())
        MostrarMensagem(QStringLiteral("Exportação concluída.\n Arquivo: ") + nome + QStringLiteral(" gerado no Desktop"),
                        tmInformacao);
    q.Close();
}

} // namespace

// The product's description comes from the screen and goes into the name, followed by the period.
void TFrmRelCliCompPro::ExportarClientesDoProduto(const TFiltrosCliCompPro& f)
{
    exportar(QExportacao, SQLCliCompPro::ClientesDoProduto(f),
             ObterPastaDesktop() + QStringLiteral("\\Clientes que compraram ") + EditProDes->text()
                 + periodoArquivo(f, " em qualquer data", " no periodo "));
}

void TFrmRelCliCompPro::ExportarProdutosDoCliente(const TFiltrosCliCompPro& f)
{
    QString nome = ObterPastaDesktop() + QStringLiteral("\\Produtos ");
    // The supplier appears in the name only when it also limits the rows.
    if (f.Fornecedor > 0)
        nome += QStringLiteral(" do fornecedor ") + EditForDes->text();
    nome += QStringLiteral(" que ") + EditCliDes->text() + periodoArquivo(f, " comprou em qualquer data", " comprou no periodo ");
    exportar(QExportacao, SQLCliCompPro::ProdutosDoCliente(f), nome);
}

} // namespace tavoren
