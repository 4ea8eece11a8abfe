/*
 * Turns a list of loads into picking maps drawn on A4 PDF pages. The public print methods have
 * itensMapa write the item query, bind the company and the load list beside it, clear the last
 * run's results and hand the report runner a callback. That callback calls a drawing function,
 * which opens the query, places cells through a TQuadroMapa and returns the number of item rows
 * drawn. The drawing functions read the query, its values and the loads and orders texts from the
 * TDMMapa they receive, so these must be set before the runner starts.
 */
#include "UnDMMapa.h"

#include "QuadroMapa.h"
#include "UnMapaSeparacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "reports/UnDMImpressao.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace tavoren {

// The module is built on the first call and lives until the program ends. Callers share one set of
// texts and results, so a second run replaces what the first left there.
TDMMapa& DMMapa()
{
    static TDMMapa modulo;
    return modulo;
}

namespace {

// The page header's values every layout shares.
QString valorCabecalho(QStringView nome, const TQuadroMapa& q, const TDMMapa& mapa, const QString& emissao)
{
    // The names answer the placeholders in the header cells of layouts 5 and 6. A name with no
    // branch here yields an empty string, so a new placeholder needs its own branch.
    if (nome == u"empresa")
        return ObterNomeFantasiaEmpresa();
    if (nome == u"pagina")
        return FormatFloat(QStringLiteral("0000"), q.Pagina);
    if (nome == u"cargas")
        return mapa.CargasMapa;
    // The label is 8 characters and the date 10, so 18 of the 21 asked of AlinharTexto are taken
    // before "Usuario:" follows. The login gets a width of 10.
    if (nome == u"emissao")
        return AlinharTexto(QStringLiteral("Emissao:") + emissao, 21, QLatin1Char('e'), false) + QStringLiteral("Usuario:")
               + AlinharTexto(Sessao().Login.toUpper(), 10, QLatin1Char('d'), false);
    return QString();
}

QString emissao()
{
    // The date comes from ObterDataHoraServidor, not from the local clock.
    return ObterDataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
}

// The given orders' line: "Pedidos: " and the list, wrapped at `largura`.
void pedidosInformados(TQuadroMapa& q, const TDMMapa& mapa, int largura, double x)
{
    // Each wrapped piece is drawn as a cell of its own with the end-of-line flag set, so a long
    // list runs down the page from the same x.
    for (const QString& l : QuebrarTextoLinhas(QStringLiteral("Pedidos: ") + mapa.PedidosMapa, largura, true, true))
        q.Celula(l, 10, false, true, x);
}

// Layout 5 is one flat list: page header, one line per query row, a rule, the given orders and the
// item count. It has no groups and opens no query besides the item one.
int desenharLayout5(QPdfWriter& pdf, QPainter& pintor, const TDMMapa& mapa, QList<TTextoMapa>& textos)
{
    // Taken once, before drawing, so the headers of all pages carry the same date even when a run
    // passes midnight.
    const QString data = emissao();
    TQuery itens(mapa.SQLMapa);
    itens.Open(mapa.ValoresMapa);
    TQuadroMapa q(pdf, pintor, textos, 0.3);
    // The header reads c.Pagina when it is called instead of capturing a number, so one callback
    // serves all pages. It captures locals by reference, which is sound because q lives no longer
    // than this function.
    q.Cabecalho = [&](TQuadroMapa& c) {
        // A step lists text, x, size, bold and end of line, while Celula takes text, size, bold,
        // end of line and x. A null text stands for a rule, where the report layouts call Traco.
        // Steps need not go from left to right: x alone places them.
        c.Passos({{nullptr, 0, 0, false, true},
                  {"{empresa}", 0.7, 10, false, false},
                  {"Pagina: {pagina}", 17.8, 10, false, true},
                  {"Mapa de separacao - Carregamento: {cargas}", 0.7, 10, true, false},
                  {"{emissao}", 13.2, 10, false, true},
                  {nullptr, 0, 0, false, true},
                  {"Qtde", 0.7, 8, true, false},
                  {"UN", 2.0, 8, true, false},
                  {"Produto", 2.9, 8, true, false},
                  {"Embalagem", 16.3, 8, true, false},
                  {"Referência", 15.0, 8, true, true},
                  {"Codigo", 19.0, 8, true, true}},
                 [&](QStringView n) { return valorCabecalho(n, c, mapa, data); });
    };
    q.Iniciar();
    int total = 0;
    // The lambda reads whatever row the query stands on, so one instance serves the whole loop.
    // Only quantity and product code need a format; another placeholder is taken as the column of
    // the same name, so {proun} prints the proun column.
    const TValores item = [&](QStringView n) {
        if (n == u"qtde")
            return FormatFloat(QStringLiteral("#0"), itens[u"qtde"].AsFloat());
        // The format pads to at least four digits: 37 prints as 0037, while 12345 keeps its five
        // digits.
        if (n == u"procod")
            return FormatFloat(QStringLiteral("#0000"), itens[u"procod"].AsInteger());
        return itens[n.toString()].AsString();
    };
    for (; !itens.Eof(); itens.Next()) {
        // The bottom test runs once before the row and not between its cells, so a row's cells are
        // not parted by it.
        q.TestarFim();
        q.Passos({{"{qtde}", 0.7, 8, false, false},
                  {"{proun}", 2.0, 8, false, false},
                  {"{prodes}", 2.9, 8, false, false},
                  {"{embalagem}", 16.3, 8, false, false},
                  {"{procod}", 19.0, 8, false, true}},
                 item);
        // Counts rows, not units: three rows with quantities 10, 5 and 2 make 3, not 17.
        ++total;
    }
    q.TestarFim();
    q.Traco();
    // This layout prints orders only when the dispatcher gave their text; it does not look up the
    // orders of the loads as the other layouts do.
    if (!mapa.PedidosMapa.isEmpty())
        pedidosInformados(q, mapa, 100, 0.3);
    // The whole count, past four digits too: a cut one reads as another number.
    q.Celula(QStringLiteral("Qtde de Itens:  ") + FormatFloat(QStringLiteral("#0000"), total), 10, false, true, 0.3);
    q.Traco();
    return total;
}

// The orders of the loads (bound at :0 company, :1 loads) for layout 6's blocks.
const char* const kPedidosCargas = " where pvsta <> 'EX' and pvempparcod = :0 and pvcarcod = any(cast(string_to_array(:1, "
                                   "',') as integer[]))";

// Layout 6 draws in a fixed course: routes and vehicles, items with a header and footer per stock
// address, the load's summary, its orders, then the lines to fill in and sign. The blocks around
// the items run queries of their own on the same company and loads.
int desenharLayout6(QPdfWriter& pdf, QPainter& pintor, const TDMMapa& mapa, QList<TTextoMapa>& textos)
{
    const QString data = emissao();
    const bool fracionado = ConfSim(QStringLiteral("conf_usa_qtde_frac"));
    // The second bound value of the item query is the comma-separated load list, and it is reused
    // here. The order company first, loads second must therefore match both the print methods and
    // the :0 and :1 of the queries below.
    const QVariantList cargas{Sessao().Empresa, mapa.ValoresMapa.value(1)};
    TQuery itens(mapa.SQLMapa);
    itens.Open(mapa.ValoresMapa);
    TQuadroMapa q(pdf, pintor, textos, 1.0);
    q.Cabecalho = [&](TQuadroMapa& c) {
        c.Passos({{nullptr, 0, 0, false, true},
                  {"{empresa}", 0.9, 10, false, false},
                  {"Pagina: {pagina}", 17.8, 10, false, true},
                  {"MAPA DE SEPARAÇÃO - CARREGAMENTO: {cargas}", 0.9, 10, true, false},
                  {"{emissao}", 13.2, 10, false, true},
                  {nullptr, 0, 0, false, true}},
                 [&](QStringView n) { return valorCabecalho(n, c, mapa, data); });
    };
    q.Iniciar();

    // Routes and vehicle, once.
    q.Celula(QStringLiteral("Rota(s)/Localidade(s): "), 10, false, false, 0.9);
    // The distinct folds many orders for one locality into a single line. The joins are inner, so
    // an order whose client has no locality, or whose locality has no route, adds nothing here.
    // The condition appended after the joins begins with a space, which keeps it apart from the
    // last join.
    TQuery rotas(QStringLiteral("select distinct rotacod, rotades, loccod, locdes from pv join opnf on opnfcod = "
                                "pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join cli on pvcliparcod = "
                                "cliparcod join loc on loccod = cliloccod join rota on locrotacod = rotacod")
                 + QLatin1String(kPedidosCargas) + QStringLiteral(" order by loccod, locdes"));
    for (rotas.Open(cargas); !rotas.Eof(); rotas.Next())
        q.Celula(rotas[u"rotacod"].AsString() + QStringLiteral(" - ") + rotas[u"rotades"].AsString() + u'/'
                     + rotas[u"loccod"].AsString() + QStringLiteral(" - ") + rotas[u"locdes"].AsString(),
                 10, false, true, 5.5);
    // Joining the orders repeats a load once per order, and the distinct undoes that: one load
    // with eight orders gives one line. Vehicle and driver are left joins, so a load without them
    // still prints its line.
    TQuery veiculos(QStringLiteral("select distinct carveicod, veides, veimotcod, veiplaca, pardes from car join pv on "
                                   "pvcarcod = carcod and pvempparcod = carempparcod left join vei on veicod = carveicod "
                                   "left join par on veimotcod = parcod where pvempparcod = :0 and pvcarcod = "
                                   "any(cast(string_to_array(:1, ',') as integer[])) order by carveicod"));
    for (veiculos.Open(cargas); !veiculos.Eof(); veiculos.Next())
        q.Passos({{"Veiculo: {carveicod} - {veides}", 0.9, 10, false, false},
                  {"placa: {veiplaca}", 10.0, 10, false, false},
                  {"Motorista : {veimotcod} - {pardes}", 14.0, 10, false, true}},
                 [&](QStringView n) { return veiculos[n.toString()].AsString(); });
    q.Traco();

    // Starting from the first row's address keeps the first pass of the loop from seeing a change
    // and closing a group that has no rows. With no items the address is empty, and one header and
    // one footer with zero counts are still drawn.
    QString grupo = itens.Eof() ? QString() : itens[u"estend"].AsString();
    int itensGrupo = 0, total = 0;
    double volumeGrupo = 0, volume = 0;
    // The lambda captures the address by reference and prints its current value, so grupo must be
    // assigned before the call.
    const auto cabecalhoGrupo = [&] {
        q.TestarFim();
        q.Celula(QStringLiteral("Endereçamento:"), 8, true, false, 0.9);
        q.Celula(grupo, 8, false, true, 4.0);
        q.Linha();
        // These cells hold no placeholders, so an empty value function is passed.
        q.Passos({{"Codigo", 0.9, 8, true, false},
                  {"Referencia", 3.0, 8, true, false},
                  {"Qtde", 5.0, 8, true, false},
                  {"Qtde. Sep.", 6.0, 8, true, false},
                  {"UN", 8.0, 8, true, false},
                  {"Produto", 9.0, 8, true, true}},
                 {});
    };
    // Prints the group's totals and then clears them, so it has to run before the next group's
    // first row is added. The volume is the plain sum of the quantities, whatever their sale
    // units.
    const auto rodapeGrupo = [&] {
        q.TestarFim();
        q.Linha();
        q.Celula(QString::number(itensGrupo) + QStringLiteral(" iten(s) do endereço - ") + FloatToStr(volumeGrupo)
                     + QStringLiteral(" volume(s) "),
                 8, false, true, 0.9);
        q.Traco();
        itensGrupo = 0;
        volumeGrupo = 0;
    };
    // The format touches only the printed quantity, while the sums use the raw value. With "#0",
    // two rows of 1.4 print as 1 and 1, yet the footer adds up 2.8.
    const QString formato = fracionado ? QStringLiteral("#,##0.00") : QStringLiteral("#0");
    const TValores item = [&](QStringView n) {
        if (n == u"procod")
            return FormatFloat(QStringLiteral("#0000"), itens[u"procod"].AsInteger());
        if (n == u"qtde")
            return FormatFloat(formato, itens[u"qtde"].AsFloat());
        if (n == u"proref") {
            // A product without a reference passes a single space, so the cell does not receive an
            // empty text.
            const QString r = itens[u"proref"].AsString();
            return r.isEmpty() ? QStringLiteral(" ") : r;
        }
        return itens[n.toString()].AsString();
    };
    cabecalhoGrupo();
    for (; !itens.Eof(); itens.Next()) {
        q.TestarFim();
        // A group ends when the address differs from the row before, so this relies on the query
        // being sorted by estend first. Addresses A, A, B give a header for A, two rows, a footer
        // of 2, then a header for B. The footer comes first because it clears the counts, and the
        // header last because it prints the new address.
        if (itens[u"estend"].AsString() != grupo) {
            rodapeGrupo();
            grupo = itens[u"estend"].AsString();
            cabecalhoGrupo();
        }
        // The underscores leave a blank where the picked quantity is written by hand.
        q.Passos({{"{procod}", 0.9, 8, false, false},
                  {"{proref}", 3.0, 8, false, false},
                  {"{qtde}", 5.0, 8, false, false},
                  {"_______", 6.0, 8, true, false},
                  {"{proun}", 8.0, 8, false, false},
                  {"{prodes}", 9.0, 8, false, true}},
                 item);
        // Counting comes after the group change, so the row that opens a new group is counted in
        // that group and not in the one just closed.
        ++itensGrupo;
        ++total;
        volumeGrupo += itens[u"qtde"].AsFloat();
        volume += itens[u"qtde"].AsFloat();
    }
    // No later row triggers the last group's footer, so it is drawn here.
    rodapeGrupo();

    // The summary.
    q.TestarFim();
    q.Linha();
    // The weight is the loaded quantity times the gross weight of the product's sale unit: 10
    // units at 1.5 and 4 at 2.0 give 23. It is read from the orders even when the item rows come
    // from invoices. With no matching rows the sum is null and becomes 0.
    const double peso =
        AbrirConsultaValor(QStringLiteral("select sum(pviqtdeatecar * uvepesobruto) as pesobruto from pv join pvi on "
                                          "pvipvcod = pvcod and pvipvempparcod = pvempparcod join opnf on opnfcod = "
                                          "pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join uve on "
                                          "uveestprocod = pviprocod and uvessegcod = pviuvessegcod and uveestempparcod "
                                          "= pvipvempparcod")
                               + QLatin1String(kPedidosCargas),
                           cargas)
            .toDouble();
    // Every order of the loads, whatever its status, and those of a sale.
    TQuery contagem(QStringLiteral("select count(pvcod) as pedidos, sum(case when opnftopnfcod in ('VE') then 1 else 0 "
                                   "end) as entregas from pv join opnf on opnfcod = pvopnfcod where pvempparcod = :0 and "
                                   "pvcarcod = any(cast(string_to_array(:1, ',') as integer[]))"));
    // An aggregate without a group by returns exactly one row, so the counts are read without an
    // end-of-data test.
    contagem.Open(cargas);
    // Labels and values alternate, and the loop below takes them in pairs, so the list must keep
    // an even length. The item count shares the two-decimal format of the volumes and the weight.
    const QStringList resumo{
        QStringLiteral("Itens na carga:  "), FormatFloat(QStringLiteral("#,##0.00"), total),
        QStringLiteral("Volumes na carga:  "), FormatFloat(QStringLiteral("#,##0.00"), volume),
        QStringLiteral("Peso Bruto na carga:  "), FormatFloat(QStringLiteral("#,##0.00"), peso) + QStringLiteral(" Kg."),
        QStringLiteral("Qtde Pedidos:  "), QString::number(contagem[u"pedidos"].AsInteger()),
        QStringLiteral("Qtde Entregas:  "), QString::number(contagem[u"entregas"].AsInteger())};
    for (qsizetype i = 0; i < resumo.size(); i += 2) {
        q.Celula(resumo[i].left(50), 10, true, false, 0.9);
        q.Celula(resumo[i + 1].left(50), 10, false, true, 7.0);
    }
    q.Linha();
    // Orders given by the dispatcher replace the whole block below: neither the loads' own orders
    // nor their map notes are then queried.
    if (!mapa.PedidosMapa.isEmpty())
        pedidosInformados(q, mapa, 60, 0.9);
    else {
        TQuery pedidos(QStringLiteral("select pvcod, pvobsmap from pv join opnf on opnfcod = pvopnfcod and opnfnat = 'S' "
                                      "and opnfsta in ('GC','G') where pvempparcod = :0 and pvcarcod = "
                                      "any(cast(string_to_array(:1, ',') as integer[])) order by pvcod"));
        // One pass over the orders fills both lists, because the codes must be complete before
        // they are wrapped into lines and the notes are drawn beneath them. An order without a
        // note adds only its code.
        QStringList codigos, notas;
        for (pedidos.Open(cargas); !pedidos.Eof(); pedidos.Next()) {
            codigos << pedidos[u"pvcod"].AsString();
            if (!pedidos[u"pvobsmap"].AsString().isEmpty())
                notas << QStringLiteral("Obs pedido ") + pedidos[u"pvcod"].AsString() + QStringLiteral(" :")
                             + pedidos[u"pvobsmap"].AsString();
        }
        for (const QString& l : QuebrarTextoLinhas(QStringLiteral("Pedidos constantes nessa carga:  ") + codigos.join(QStringLiteral(", ")),
                                                   100, true, true))
            q.Celula(l, 10, false, true, 0.9);
        q.Linha();
        for (const QString& n : notas)
            q.Celula(n, 10, false, true, 0.9);
    }
    q.Linha();
    q.Celula(QStringLiteral("Qtde. de caixas:______________"), 10, false, true, 0.9);
    q.Celula(QStringLiteral("Qtde. de caixas devolvidas:______________"), 10, false, true, 0.9);
    q.Linha();
    q.Linha();
    // Two signature rules share a line, from 4 to 10 cm and from 12 to 18 cm. The captions below
    // start at 6 and 14 cm, 2 cm inside each rule, so the two pairs of positions should move
    // together.
    q.Traco(false, 4, 10);
    q.Traco(false, 12, 18);
    q.Linha();
    q.Linha();
    q.Celula(QStringLiteral("Ass. Estoquista"), 10, false, false, 6.0);
    q.Celula(QStringLiteral("Ass. Motorista"), 10, false, true, 14.0);
    q.Linha();
    q.Traco();
    return total;
}

// What layouts 7, 8 and 10 draw differently on layout 6's course.
struct TLayoutRelatorio {
    // The table in executarRelatorio fills these fields by position. A field added or moved here
    // must change in its rows too; two flags in the wrong order would still compile and only
    // switch the wrong parts on.
    int Layout;
    int Tamanho;       // the page header's and the summary's texts
    int TamanhoItem;   // the groups' texts
    double XEmissao, XRotas;
    double XRotulo, XValor; // the summary's labels and values
    bool PorPedido;    // groups by order (layout 8), else by stock address
    // False forces whole quantities whatever the setting says; true leaves the choice to the
    // setting.
    bool Fracao;       // quantities by conf_usa_qtde_frac, else "#0"
    bool Referencia;   // the item's reference column
    bool Horarios;     // the load's assembly and mapping lines and its observation (layout 10)
    bool ResumoCompleto; // the five lines of layout 6, else items, volumes and weight
    // These are the widths given to QuebrarTextoLinhas. A LarguraCarga of 0 is not a width: it
    // selects the single cut line instead of wrapping.
    int LarguraPedidos, LarguraCarga; // wrapping of the given orders and of the load's orders
};

// One routine serves three layouts. It follows the course of layout 6, but positions, type sizes,
// the grouping column and the optional blocks come from L. Cells are placed one by one instead of
// through step tables where a column or a caption depends on L.
int desenharLayoutRelatorio(QPdfWriter& pdf, QPainter& pintor, const TDMMapa& mapa, QList<TTextoMapa>& textos,
                            const TLayoutRelatorio& L)
{
    // One moment serves the whole run, so the emission in the headers and the moments that fall
    // back to it agree to the second.
    const QDateTime agora = ObterDataHoraServidor();
    const bool fracionado = L.Fracao && ConfSim(QStringLiteral("conf_usa_qtde_frac"));
    const QVariantList cargas{Sessao().Empresa, mapa.ValoresMapa.value(1)};
    const int T = L.Tamanho, TI = L.TamanhoItem;
    // Layout 10's assembly and mapping moments: the load's latest history row of the status, else the emission.
    const auto momento = [&](const char* status) {
        // The max yields one row even without history, so a missing status shows as a null and not
        // as an empty result. The status is written into the query text, not bound, so it has to
        // stay a fixed code like the two passed below.
        TQuery h(QStringLiteral("select max(carsdhi) as momento from cars where carscarempparcod = :0 and carscarcod = "
                                "any(cast(string_to_array(:1, ',') as integer[])) and carscarsta = '")
                 + QLatin1String(status) + QStringLiteral("'"));
        h.Open(cargas);
        return (h[u"momento"].IsNull() ? agora : h[u"momento"].AsDateTime()).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    };
    // Both moments are fetched before drawing starts and kept for every page's header. Layouts
    // without them skip the queries.
    const QString montagem = L.Horarios ? momento("MT") : QString();
    const QString mapeamento = L.Horarios ? momento("MP") : QString();
    TQuery itens(mapa.SQLMapa);
    itens.Open(mapa.ValoresMapa);
    TQuadroMapa q(pdf, pintor, textos, 0.3);
    q.Cabecalho = [&](TQuadroMapa& c) {
        // With times, the emission carries the hour as well and is not padded; the other layouts
        // print the date alone, aligned to a width of 21.
        const QString emissao =
            L.Horarios ? QStringLiteral("Emissao: ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                             + QStringLiteral("Usuario:") + Sessao().Login.toUpper()
                       : AlinharTexto(QStringLiteral("Emissao:") + agora.toString(QStringLiteral("dd/MM/yyyy")), 21,
                                      QLatin1Char('e'), false)
                             + QStringLiteral("Usuario:") + Sessao().Login.toUpper();
        c.Traco();
        c.Celula(ObterNomeFantasiaEmpresa(), T, false, false, 0.7);
        c.Celula(QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), c.Pagina), T, false, true, 17.8);
        c.Celula(QStringLiteral("Mapa de separacao - Carregamento: ") + mapa.CargasMapa, T, true, false, 0.7);
        c.Celula(emissao, T, false, true, L.XEmissao);
        if (L.Horarios) {
            c.Celula(QStringLiteral("Data/hora Montagem:   ") + montagem, T, false, true, 0.7);
            c.Celula(QStringLiteral("Data/hora Mapeamento: ") + mapeamento, T, false, true, 0.7);
        }
        c.Traco();
    };
    q.Iniciar();

    // Routes and vehicle, once; the vehicles of the company's loads only.
    q.Celula(QStringLiteral("Rota(s)/Localidade(s): "), T, false, false, 0.7);
    TQuery rotas(QStringLiteral("select distinct rotacod, rotades, loccod, locdes from pv join opnf on opnfcod = "
                                "pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join cli on pvcliparcod = "
                                "cliparcod join loc on loccod = cliloccod join rota on locrotacod = rotacod")
                 + QLatin1String(kPedidosCargas) + QStringLiteral(" order by loccod, locdes"));
    for (rotas.Open(cargas); !rotas.Eof(); rotas.Next())
        q.Celula(rotas[u"rotacod"].AsString() + QStringLiteral(" - ") + rotas[u"rotades"].AsString() + u'/'
                     + rotas[u"loccod"].AsString() + QStringLiteral(" - ") + rotas[u"locdes"].AsString(),
                 T, false, true, L.XRotas);
    TQuery veiculos(QStringLiteral("select distinct carveicod, veides, veimotcod, veiplaca, pardes from car join pv on "
                                   "pvcarcod = carcod and pvempparcod = carempparcod left join vei on veicod = carveicod "
                                   "left join par on veimotcod = parcod where carempparcod = :0 and pvcarcod = "
                                   "any(cast(string_to_array(:1, ',') as integer[])) order by carveicod"));
    for (veiculos.Open(cargas); !veiculos.Eof(); veiculos.Next())
        q.Passos({{"Veiculo: {carveicod} - {veides}", 0.7, T, false, false},
                  {"placa: {veiplaca}", 7.0, T, false, false},
                  {"Motorista : {veimotcod} - {pardes}", 13.0, T, false, true}},
                 [&](QStringView n) { return veiculos[n.toString()].AsString(); });
    q.Traco();

    // The pvcod column exists in the item query only when itensMapa was called with PorPedido set,
    // so the query and this flag must come from the same layout row.
    const char16_t* chave = L.PorPedido ? u"pvcod" : u"estend";
    QString grupo = itens.Eof() ? QString() : itens[chave].AsString();
    int itensGrupo = 0, total = 0;
    double volumeGrupo = 0, volume = 0;
    const auto cabecalhoGrupo = [&] {
        q.TestarFim();
        if (L.PorPedido) {
            // The order's client and representative, of the company's order only.
            TQuery p(QStringLiteral("select pvcod, pvcliparcod, c.pardes as clides, pvparcod, r.parfan as rcafan from pv "
                                    "join par c on c.parcod = pvcliparcod join par r on r.parcod = pvparcod where pvcod "
                                    "= :0 and pvempparcod = :1"));
            // With no items grupo is empty and toInt gives 0. When no order is found, or its
            // client or representative has no record, the two names below stay blank and the
            // section is still drawn.
            p.Open(QVariantList{grupo.toInt(), Sessao().Empresa});
            q.Celula(QStringLiteral("Cliente: "), TI, true, false, 0.7);
            q.Celula(p.IsEmpty() ? QString() : p[u"clides"].AsString() + QStringLiteral(" - ") + p[u"pvcliparcod"].AsString(),
                     TI, false, false, 2.0);
            q.Celula(QStringLiteral("R.C.A.: "), TI, true, false, 10.0);
            q.Celula(p.IsEmpty() ? QString() : p[u"rcafan"].AsString() + QStringLiteral(" - ") + p[u"pvparcod"].AsString(),
                     TI, false, false, 11.5);
            q.Celula(QStringLiteral("Pedido: "), TI, true, false, 17.0);
            q.Celula(grupo, TI, false, true, 19.0);
        } else {
            q.Celula(QStringLiteral("Endereçamento:"), TI, true, false, 0.7);
            q.Celula(grupo, TI, false, true, 4.0);
            q.Linha();
        }
        q.Celula(QStringLiteral("Qtde"), TI, true, false, 0.7);
        q.Celula(QStringLiteral("Qtde. Sep."), TI, true, false, 2.0);
        q.Celula(QStringLiteral("UN"), TI, true, false, 4.0);
        q.Celula(QStringLiteral("Produto"), TI, true, false, 4.9);
        if (L.Referencia)
            q.Celula(QStringLiteral("Referencia"), TI, true, false, 15.0);
        q.Celula(QStringLiteral("Codigo"), TI, true, true, 19.0);
    };
    const auto rodapeGrupo = [&] {
        q.TestarFim();
        q.Linha();
        q.Celula(QString::number(itensGrupo)
                     + (L.PorPedido ? QStringLiteral(" iten(s) do pedido - ") : QStringLiteral(" iten(s) do endereço - "))
                     + FloatToStr(volumeGrupo) + QStringLiteral(" volume(s) "),
                 TI, false, true, 0.7);
        q.Traco();
        itensGrupo = 0;
        volumeGrupo = 0;
    };
    const QString formato = fracionado ? QStringLiteral("#,##0.00") : QStringLiteral("#0");
    cabecalhoGrupo();
    for (; !itens.Eof(); itens.Next()) {
        q.TestarFim();
        // By order, a section closes whenever the order differs from the row before, although the
        // rows are sorted by address and description. Orders 7, 7, 9, 7 give three sections of 2,
        // 1 and 1 rows, with order 7 heading two of them.
        if (itens[chave].AsString() != grupo) {
            rodapeGrupo();
            grupo = itens[chave].AsString();
            cabecalhoGrupo();
        }
        // The x positions here repeat those of the column titles in cabecalhoGrupo, so a column
        // moves only when both are changed.
        q.Celula(FormatFloat(formato, itens[u"qtde"].AsFloat()), TI, false, false, 0.7);
        q.Celula(QStringLiteral("_______"), TI, true, false, 2.0);
        q.Celula(itens[u"proun"].AsString(), TI, false, false, 4.0);
        q.Celula(itens[u"prodes"].AsString(), TI, false, false, 4.9);
        if (L.Referencia) {
            const QString r = itens[u"proref"].AsString();
            q.Celula(r.isEmpty() ? QStringLiteral(" ") : r, TI, false, false, 15.0);
        }
        q.Celula(FormatFloat(QStringLiteral("#0000"), itens[u"procod"].AsInteger()), TI, false, true, 19.0);
        ++itensGrupo;
        ++total;
        volumeGrupo += itens[u"qtde"].AsFloat();
        volume += itens[u"qtde"].AsFloat();
    }
    rodapeGrupo();

    // The summary.
    q.TestarFim();
    q.Linha();
    // Among several loads the query takes the observation of the lowest code; layout 10 passes one
    // load a run. An empty observation leaves out both caption and text, and a long one is cut at
    // 250 characters.
    if (L.Horarios) {
        const QString obs =
            AbrirConsultaValor(QStringLiteral("select carobs from car where carempparcod = :0 and carcod = any(cast("
                                              "string_to_array(:1, ',') as integer[])) order by carcod limit 1"),
                               cargas)
                .toString();
        if (!obs.isEmpty()) {
            q.Celula(QStringLiteral("Observação: ").left(50), T, true, false, 0.7);
            q.Celula(obs.left(250), T, false, true, 6.4);
        }
    }
    const double peso =
        AbrirConsultaValor(QStringLiteral("select sum(pviqtdeatecar * uvepesobruto) as pesobruto from pv join pvi on "
                                          "pvipvcod = pvcod and pvipvempparcod = pvempparcod join opnf on opnfcod = "
                                          "pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join uve on "
                                          "uveestprocod = pviprocod and uvessegcod = pviuvessegcod and uveestempparcod "
                                          "= pvipvempparcod")
                               + QLatin1String(kPedidosCargas),
                           cargas)
            .toDouble();
    QStringList resumo{QStringLiteral("Itens na carga:  "), FormatFloat(QStringLiteral("#,##0.00"), total),
                       QStringLiteral("Volumes na carga:  "), FormatFloat(QStringLiteral("#,##0.00"), volume),
                       QStringLiteral("Peso Bruto na carga:  "),
                       FormatFloat(QStringLiteral("#,##0.00"), peso) + QStringLiteral(" Kg.")};
    // Two more label and value pairs are appended, which the loop below prints like the first
    // three. Without the flag the summary ends at the weight and this query is not run.
    if (L.ResumoCompleto) {
        TQuery contagem(QStringLiteral("select count(pvcod) as pedidos, sum(case when opnftopnfcod in ('VE') then 1 else 0 "
                                       "end) as entregas from pv join opnf on opnfcod = pvopnfcod where pvempparcod = :0 and "
                                       "pvcarcod = any(cast(string_to_array(:1, ',') as integer[]))"));
        contagem.Open(cargas);
        resumo << QStringLiteral("Qtde Pedidos:  ") << QString::number(contagem[u"pedidos"].AsInteger())
               << QStringLiteral("Qtde Entregas:  ") << QString::number(contagem[u"entregas"].AsInteger());
    }
    for (qsizetype i = 0; i < resumo.size(); i += 2) {
        q.Celula(resumo[i].left(50), T, true, false, L.XRotulo);
        q.Celula(resumo[i + 1].left(50), T, false, true, L.XValor);
    }
    q.Linha();
    if (!mapa.PedidosMapa.isEmpty()) {
        for (const QString& l : QuebrarTextoLinhas(QStringLiteral("Pedidos: ") + mapa.PedidosMapa, L.LarguraPedidos, true, true))
            q.Celula(l, T, false, true, 0.3);
    } else {
        TQuery pedidos(QStringLiteral("select pvcod, pvobsmap from pv join opnf on opnfcod = pvopnfcod and opnfnat = 'S' "
                                      "and opnfsta in ('GC','G') where pvempparcod = :0 and pvcarcod = "
                                      "any(cast(string_to_array(:1, ',') as integer[])) order by pvcod"));
        QStringList codigos, notas;
        for (pedidos.Open(cargas); !pedidos.Eof(); pedidos.Next()) {
            codigos << pedidos[u"pvcod"].AsString();
            if (!pedidos[u"pvobsmap"].AsString().isEmpty())
                notas << QStringLiteral("Obs pedido ") + pedidos[u"pvcod"].AsString() + QStringLiteral(" :")
                             + pedidos[u"pvobsmap"].AsString();
        }
        // The leading space is part of the text and counts towards the cut to 200 below.
        const QString lista = QStringLiteral(" ") + codigos.join(QStringLiteral(", "));
        if (L.LarguraCarga == 0) { // layout 7: the caption cut to 30, the list on one line cut to 200
            // The caption has 32 characters, so the cut to 30 drops its colon and final space. For
            // the list, 25 codes of six digits still fit: 1 for the leading space, 150 for digits
            // and 48 for separators make 199.
            q.Celula(QStringLiteral("Pedidos constantes nessa carga: ").left(30), T, true, false, 0.3);
            q.Celula(lista.left(200), T, false, true, 7.0);
        } else
            for (const QString& l :
                 QuebrarTextoLinhas(QStringLiteral("Pedidos constantes nessa carga: ") + lista, L.LarguraCarga, true, true))
                q.Celula(l, T, false, true, 0.3);
        q.Linha();
        for (const QString& n : notas)
            q.Celula(n, T, false, true, 0.3);
    }
    q.Traco();
    return total;
}

// The items of the loads (bound at :0 company, :1 loads), one row per product, sale unit and packaging: what their
// orders loaded or, with `Notas` (a load built from invoices), what its invoices of the company carry.
QString itensMapa(bool Notas, const char* Descricao, const char* Ordem, bool PorPedido = false)
{
    // These are the grouping columns both branches share. A column used in Descricao or in the
    // ordering has to be among them, or be an alias built from them, because PostgreSQL refuses an
    // ungrouped column in such a query.
    const QString grupo = (PorPedido ? QStringLiteral("pvcod, ") : QString())
                          + QStringLiteral("segdes, marcasdes, ssegdes, estend, proref, proqem, ");
    // Both branches return the same column names (qtde, proun, procod, proref, estend), so the
    // drawing functions need not know the source. Here pvcod is just an output name for nfippcod,
    // which is why the group list is copied and that name replaced. Descricao and Ordem go
    // straight into the text and so must be fixed strings, as the callers pass.
    if (Notas)
        return QStringLiteral("select ") + (PorPedido ? QStringLiteral("nfippcod as pvcod, ") : QString())
               + QStringLiteral("sum(nfiqtde) as qtde, nfipuveun as proun, ") + QLatin1String(Descricao)
               + QStringLiteral(
                   ", nfipprocod as procod, proref, estend from nf join nfi on nfsta <> 'EX' and nfempparcod = :0 and "
                   "nfpvcarcod = any(cast(string_to_array(:1, ',') as integer[])) and nfinfnum = nfnum and nfinfserie = "
                   "nfserie and nfinfempparcod = nfempparcod and nfinfparcod = nfparcod join opnf on opnfcod = nfopnfcod "
                   "and opnfnat = 'S' and opnfsta in ('GC','G') join pro on nfipprocod = procod join est on estprocod = "
                   "procod and estempparcod = nfempparcod join marcas on marcascod = promarcascod join seg on segcod = "
                   "prosegcod join sseg on ssegcod = nfipuvessegcod group by ")
               + QString(grupo).replace(QStringLiteral("pvcod, "), QStringLiteral("nfippcod, "))
               + QStringLiteral("nfipprocod, nfipuveun, nfipuvemult order by ") + QLatin1String(Ordem);
    // Items with nothing loaded are left out. Quantities 10 and 5 of one product in two orders
    // give one row of 15, or two rows when PorPedido adds the order to the grouping. The unit's
    // multiple is grouped but not returned, so one unit with multiples 6 and 12 gives two rows.
    return QStringLiteral("select ") + (PorPedido ? QStringLiteral("pvcod, ") : QString())
           + QStringLiteral("sum(pviqtdeatecar) as qtde, pviuveun as proun, ") + QLatin1String(Descricao)
           + QStringLiteral(", pviprocod as procod, proref, estend from pv join pvi on pvsta <> 'EX' and "
                            "pvempparcod = :0 and pvcarcod = any(cast(string_to_array(:1, ',') as integer[])) and "
                            "pvempparcod = pvipvempparcod and pvcod = pvipvcod and pviqtdeatecar > 0 join opnf on opnfcod "
                            "= pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') join pro on pviprocod = procod join "
                            "est on estprocod = procod and estempparcod = pvempparcod join marcas on marcascod = "
                            "promarcascod join seg on segcod = prosegcod join sseg on ssegcod = pviuvessegcod group by ")
           + grupo + QStringLiteral("pviprocod, pviuveun, pviuvemult order by ") + QLatin1String(Ordem);
}

} // namespace

// Here alone the packaging is a column of its own; the other layouts join it to the segment and
// brand in one description.
void TDMMapa::ImprimirMapaSeparacaoLayout5()
{
    // One row per product, sale unit and packaging of the loads, by stock address; the loads bound as one array.
    SQLMapa = itensMapa(ItensNotas, "cast(segdes as varchar(254)) as prodes, cast(ssegdes as varchar(254)) as embalagem",
                        "estend, prodes");
    ValoresMapa = QVariantList{Sessao().Empresa, ListaCodigos(CargasMapa)};
    // Cleared before the runner is called, so results of an earlier run do not remain if the
    // callback is not reached.
    m_itens = 0;
    m_textos.clear();
    DMImpressao().ExecutarRelatorioA4(QStringLiteral("RvSysMapa"), [this](QPdfWriter& pdf, QPainter& pintor) {
        m_itens = desenharLayout5(pdf, pintor, *this, m_textos);
    });
}

// Shared by layout 6 and the first report of layout 9, which differ only in ordering. Ordem must
// begin with estend, since the drawing opens a new section at each change of address.
void TDMMapa::executarLayout6(const char* Ordem)
{
    SQLMapa = itensMapa(ItensNotas, "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as prodes",
                        Ordem);
    ValoresMapa = QVariantList{Sessao().Empresa, ListaCodigos(CargasMapa)};
    m_itens = 0;
    m_textos.clear();
    DMImpressao().ExecutarRelatorioA4(QStringLiteral("RvSysMapa2"), [this](QPdfWriter& pdf, QPainter& pintor) {
        m_itens = desenharLayout6(pdf, pintor, *this, m_textos);
    });
}

void TDMMapa::ImprimirMapaSeparacaoLayout6()
{
    executarLayout6("estend, proref, prodes");
}

// Produces two reports in a row from the same loads, and its results cover both.
void TDMMapa::ImprimirMapaSeparacaoLayout9()
{
    executarLayout6("estend, prodes");
    // Then the map per order; the texts drawn are both reports', the first one's before.
    QList<TTextoMapa> primeiro = m_textos;
    // The second report clears the count and the texts, so both are copied first. Rows of 30 and
    // 34 end as a count of 64: an item is counted once in each report.
    const int itens = m_itens;
    ImprimirMapaSeparacaoLayout8();
    m_textos = primeiro + m_textos;
    m_itens += itens;
}

void TDMMapa::executarRelatorio(int Layout)
{
    // The rows are static, so the reference taken below and captured by the callback stays valid.
    // In the row for layout 8 the flags read: by order, fractions allowed, no reference column, no
    // times, full summary; both wrapping widths are 100.
    static const TLayoutRelatorio layouts[] = {
        {7, 10, 8, 13.2, 5.0, 0.3, 5.0, false, false, false, false, false, 100, 0},
        {8, 10, 8, 13.2, 5.0, 0.3, 5.0, true, true, false, false, true, 100, 100},
        {10, 12, 10, 11.2, 5.5, 0.7, 6.4, false, true, true, true, true, 60, 70},
    };
    // Any number other than 7 or 8 takes the row of layout 10, and the report name below follows
    // the same rule. A new layout needs its own case in both places.
    const TLayoutRelatorio& L = Layout == 7 ? layouts[0] : Layout == 8 ? layouts[1] : layouts[2];
    // The order flag passed here is the one the drawing later uses to choose its grouping column,
    // so both must come from the same L.
    SQLMapa = itensMapa(ItensNotas, "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as prodes",
                        "estend, prodes", L.PorPedido);
    ValoresMapa = QVariantList{Sessao().Empresa, ListaCodigos(CargasMapa)};
    m_itens = 0;
    m_textos.clear();
    const QString nome = Layout == 7 ? QStringLiteral("RvSysMapa3")
                         : Layout == 8 ? QStringLiteral("RvSysMapa4")
                                       : QStringLiteral("RvSysMapaDunevaro");
    DMImpressao().ExecutarRelatorioA4(nome, [this, &L](QPdfWriter& pdf, QPainter& pintor) {
        m_itens = desenharLayoutRelatorio(pdf, pintor, *this, m_textos, L);
    });
}

void TDMMapa::ImprimirMapaSeparacaoLayout7()
{
    executarRelatorio(7);
}

void TDMMapa::ImprimirMapaSeparacaoLayout8()
{
    executarRelatorio(8);
}

void TDMMapa::ImprimirMapaSeparacaoLayout10()
{
    // One load a run: its assembly, mapping and observation are one load's; a list maps each load in turn.
    const QString todas = CargasMapa;
    QList<TTextoMapa> textos;
    int itens = 0;
    // Empty parts are skipped, so "12,,15" gives two reports and an empty list gives none, leaving
    // the texts empty and the count at 0. An orders text given by the dispatcher is not split and
    // appears in the report of each load.
    for (const QString& carga : ListaCodigos(todas).split(u',', Qt::SkipEmptyParts)) {
        CargasMapa = carga;
        executarRelatorio(10);
        // Each run clears the module's results, so they are gathered in locals and stored back at
        // the end. The query and its bound values are not gathered and remain those of the last
        // load.
        textos += m_textos;
        itens += m_itens;
    }
    CargasMapa = todas;
    m_textos = textos;
    m_itens = itens;
}

} // namespace tavoren
