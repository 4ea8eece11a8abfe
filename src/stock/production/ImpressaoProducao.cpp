/*
 * Prints three production documents: the order, its production entry and a product's composition.
 * Each printing function first checks that its order or product exists, then reads every row into
 * text tables, and only then starts the print execution, whose callback draws from those tables
 * without querying. The order and the entry share lerOrdem and cabecalhoOrdem, and the quantities
 * and money go through the same two formatters. InstalarImpressoesProducao connects the order and
 * the entry to the print manager, where an empty result becomes a message to the user.
 */
#include "ImpressaoProducao.h"

#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

namespace tavoren {

namespace {

using TLinhas = QList<QStringList>;

// Shows up to three decimals and drops the ones not needed: 2 prints without decimals and 2.5 with
// one.
QString qtde(double v) { return FormatFloat(QStringLiteral("#,##0.###"), v); }
// Keeps two decimals whatever the value, so 2.5 prints with its final zero.
QString dinheiro(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// Every row of a statement as text: the columns from `Numeros` on as quantities, the others as they stand.
TLinhas ler(const QString& Sql, const QVariantList& Valores, int Numeros, bool Dinheiro = false)
{
    // A query of its own for each call, so a caller may use this inside the loop of another open
    // query, as the order's printing does.
    TQuery q;
    q.SetSQL(Sql);
    q.Open(Valores);
    TLinhas r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        // With Numeros 2 and Dinheiro true, columns 0 and 1 are copied as text and column 2 is
        // formatted as money. The count has to follow the select list: a text column added in
        // front needs Numeros raised by one.
        for (int i = 0; i < q.FieldCount(); ++i)
            l << (i < Numeros ? q.Fields(i).AsString()
                  : Dinheiro  ? dinheiro(q.Fields(i).AsFloat())
                              : qtde(q.Fields(i).AsFloat()));
        r << l;
    }
    return r;
}

// An order's heading data; Ordem stays 0 when no order was found, and the printing functions test
// that before using the rest.
struct TCabecalhoOrdem {
    int Ordem = 0, Empresa = 0;
    QString Status, Lancamento, Funcionario, Observacao, ObservacaoEntrada;
};

// Reads the heading in one row. Empresa 0 accepts the order of whichever company; another value
// must be the order's own, so order 10 of company 3 is found with 0 or 3 and not with 2.
TCabecalhoOrdem lerOrdem(int Ordem, int Empresa)
{
    // The creator is joined left, so an order whose creator has no row in par is still found and
    // prints without the name.
    const QVariantList o = AbrirConsultaValor(QStringLiteral("select opcod, opempparcod, opsta, to_char(opcadhorario, "
                                                             "'dd/mm/yyyy hh24:mi'), pardes, opobs, opobsentrada from "
                                                             "op left join par on parcod = opcadusuparcod where opcod "
                                                             "= :0 and :1 in (0, opempparcod)"),
                                              QVariantList{Ordem, Empresa})
                               .toList();
    // The fields are taken by position in the select list. value() past the end of an empty list
    // gives an invalid QVariant, which converts to 0 or an empty text, so an order not found needs
    // no branch here.
    TCabecalhoOrdem c;
    c.Ordem = o.value(0).toInt();
    c.Empresa = o.value(1).toInt();
    c.Status = o.value(2).toString().trimmed();
    c.Lancamento = o.value(3).toString();
    c.Funcionario = o.value(4).toString();
    c.Observacao = o.value(5).toString();
    c.ObservacaoEntrada = o.value(6).toString();
    return c;
}

// The lines common to all three documents; company name and date come from the parameters of the
// execution, not from the database rows read before.
void cabecalho(TPaginaRelatorio& p, const TDMImpressao::TExecucao& e, const QString& Titulo)
{
    p.Linha(Titulo, true, 12);
    p.Linha(e.Parametro(QStringLiteral("EmpDes")) + QStringLiteral(" - ") + e.Parametro(QStringLiteral("Data")));
    p.Traco();
}

// The order's heading, with the observation of the order or of its entry.
void cabecalhoOrdem(TPaginaRelatorio& p, const TDMImpressao::TExecucao& e, const QString& Titulo,
                    const TCabecalhoOrdem& c, const QString& Observacao)
{
    cabecalho(p, e, Titulo);
    p.Linha(QStringLiteral("Lançamento: %1   Funcionário: %2   Situação: %3").arg(c.Lancamento, c.Funcionario, c.Status));
    // An observation made of blanks alone prints no line. simplified() turns line breaks and
    // repeated spaces into single spaces, so typed paragraphs come out as one running text.
    if (!Observacao.trimmed().isEmpty())
        p.Linha(QStringLiteral("Observação: ") + Observacao.simplified());
    p.Traco();
}

} // namespace

// Prints one order and returns its PDF, or an empty text when the order does not exist or belongs
// to another company than Empresa.
QString ImprimirOrdemProducao(int Ordem, int Empresa)
{
    const TCabecalhoOrdem c = lerOrdem(Ordem, Empresa);
    if (c.Ordem <= 0)
        return {};
    // Holds an item's finished title line and its two tables, so the drawing callback only walks
    // the list.
    struct TItem {
        QString Titulo;
        TLinhas MateriasPrimas, ItensCusto;
    };
    QList<TItem> itens;
    TQuery q;
    // The main packaging condition is in the join and not in the where, so an item without such a
    // packaging keeps its row and shows an empty text in its place.
    q.SetSQL(QStringLiteral("select i.opiprocod, p.prodes, coalesce(u.uvedes, ''), i.opiqtde, i.opiproacabqtde, "
                            "i.opiqtdeate, i.opiqtdeperda from opi i join pro p on p.procod = i.opiprocod left join uve "
                            "u on u.uveprocod = p.procod and u.uvetipo = 'P' where i.opiopcod = :0 order by "
                            "i.opiprocod"));
    q.Open(c.Ordem);
    for (q.First(); !q.Eof(); q.Next()) {
        const int produto = q.Fields(0).AsInteger();
        TItem i;
        i.Titulo = QStringLiteral("%1 - %2 (%3)   Qtde.: %4   Rendimento: %5   Já produzida: %6   Perda: %7")
                       .arg(QString::number(produto), q.Fields(1).AsString(), q.Fields(2).AsString(),
                            qtde(q.Fields(3).AsFloat()), qtde(q.Fields(4).AsFloat()), qtde(q.Fields(5).AsFloat()),
                            qtde(q.Fields(6).AsFloat()));
        // What the runs take of each raw material: per run times the runs ordered.
        i.MateriasPrimas = ler(QStringLiteral("select cast(m.opimpprocod as text), p.prodes, coalesce(u.uvedes, ''), "
                                              "case when m.opimpreprocesso = 'N' then 'Sim' else 'Não' end, "
                                              "m.opimpqtde, m.opimpqtde * i.opiqtde from opimp m join opi i on i.opiopcod = "
                                              "m.opimpopiopcod and i.opiprocod = m.opimpopiprocod join pro p on "
                                              "p.procod = m.opimpprocod left join uve u on u.uveprocod = p.procod and "
                                              "u.uvetipo = 'P' where m.opimpopiopcod = :0 and m.opimpopiprocod = :1 "
                                              "order by m.opimpprocod"),
                               QVariantList{c.Ordem, produto}, 4);
        // The first two columns are text and the value is money, hence 2 and true.
        i.ItensCusto = ler(QStringLiteral("select cast(opiicpicpcod as text), icpdes, opiicpicpv from opiicp join icp "
                                          "on icpcod = opiicpicpcod where opiicpopiopcod = :0 and opiicpopiprocod = :1 "
                                          "order by opiicpicpcod"),
                           QVariantList{c.Ordem, produto}, 2, true);
        itens << i;
    }
    // The parameters come from the order as read: a call with Empresa 0 still passes the order's
    // real company. The callback captures the local tables by reference, so it has to run before
    // this function returns.
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("ORDEM_PRODUCAO"), {QStringLiteral("P_OPCOD"), QStringLiteral("P_EMP")},
        {QString::number(c.Ordem), QString::number(c.Empresa)},
        [&](QPdfWriter& pdf, QPainter& pintor, const TDMImpressao::TExecucao& e) {
            TPaginaRelatorio p(pdf, pintor);
            cabecalhoOrdem(p, e, QStringLiteral("ORDEM DE PRODUÇÃO Nº %1").arg(c.Ordem), c, c.Observacao);
            for (const TItem& i : itens) {
                p.Linha(i.Titulo, true);
                p.Espaco(4);
                // The last argument equals the number of numeric columns at the end, here 2 of the
                // 6; it must agree with the 4 text columns given to ler for the same rows.
                p.Tabela({50, 200, 80, 50, 70, 70},
                         {QStringLiteral("Código"), QStringLiteral("Matéria-Prima"), QStringLiteral("Embalagem"),
                          QStringLiteral("Reproc."), QStringLiteral("Qtde. Produção"), QStringLiteral("Qtde. Total")},
                         i.MateriasPrimas, 2);
                // The cost table is left out for an item without cost items, while the raw
                // material table is drawn even with no rows.
                if (!i.ItensCusto.isEmpty())
                    p.Tabela({50, 200, 70}, {QStringLiteral("Código"), QStringLiteral("Item de Custo"),
                                             QStringLiteral("Valor")},
                             i.ItensCusto, 1);
            }
            p.Traco();
            p.Linha(QStringLiteral("Itens: %1").arg(itens.size()), true);
        },
        int(itens.size()));
    // Taken from the last execution, so no other printing may come between the call above and this
    // line.
    return DMImpressao().UltimaExecucao().Pdf;
}

// Prints what was produced against an order. No company is received, so lerOrdem gets 0 and finds
// the order by its number alone.
QString ImprimirEntradaProducao(int Ordem)
{
    const TCabecalhoOrdem c = lerOrdem(Ordem, 0);
    if (c.Ordem <= 0)
        return {};
    // The last column is what is left to produce: 100 ordered, 60 produced and 5 lost leave 35.
    // Three text columns come first, so the four quantities start at index 3.
    const TLinhas itens = ler(QStringLiteral("select cast(i.opiprocod as text), p.prodes, coalesce(u.uvedes, ''), "
                                             "i.opiqtde, i.opiqtdeate, i.opiqtdeperda, i.opiqtde - i.opiqtdeate - "
                                             "i.opiqtdeperda from opi i join pro p on p.procod = i.opiprocod left join "
                                             "uve u on u.uveprocod = p.procod and u.uvetipo = 'P' where i.opiopcod = "
                                             ":0 order by i.opiprocod"),
                              {c.Ordem}, 3);
    // Reversed entries stay in the list, marked "Sim", and are not subtracted here. The order is
    // that of the entry codes, and an entry whose user has no row in par shows an empty name.
    const TLinhas entradas = ler(QStringLiteral("select to_char(m.opmvcadhorario, 'dd/mm/yyyy hh24:mi'), "
                                                "coalesce(pa.pardes, ''), cast(m.opmvprocod as text), p.prodes, "
                                                "case when m.opmvestornado = 'S' then 'Sim' else 'Não' end, "
                                                "m.opmvqtde, m.opmvqtdeperda from opmv m join pro p on p.procod = m.opmvprocod "
                                                "left join par pa on pa.parcod = m.opmvcadusuparcod where m.opmvopcod = "
                                                ":0 order by m.opmvcod"),
                                 {c.Ordem}, 5);
    // The lot is joined left, so a quantity recorded for a lot code without its own row still
    // prints, with description and batch empty.
    const TLinhas lotes = ler(QStringLiteral("select cast(l.opiloteprocod as text), cast(l.opilotelotecod as text), "
                                             "coalesce(lo.lotedes, ''), coalesce(lo.lotepartida, ''), l.opiloteqtde "
                                             "from opilote l left join lote lo on lo.lotecod = l.opilotelotecod where "
                                             "l.opiloteopcod = :0 order by l.opiloteprocod, l.opilotelotecod"),
                              {c.Ordem}, 4);
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("ENTRADA_PRODUCAO"), {QStringLiteral("P_OPCOD")}, {QString::number(c.Ordem)},
        [&](QPdfWriter& pdf, QPainter& pintor, const TDMImpressao::TExecucao& e) {
            TPaginaRelatorio p(pdf, pintor);
            cabecalhoOrdem(p, e, QStringLiteral("ENTRADA DE PRODUÇÃO - ORDEM Nº %1").arg(c.Ordem), c,
                           c.ObservacaoEntrada);
            p.Tabela({50, 170, 70, 60, 60, 60, 60},
                     {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                      QStringLiteral("Solicitada"), QStringLiteral("Produzida"), QStringLiteral("Perda"),
                      QStringLiteral("Restante")},
                     itens, 4);
            p.Linha(QStringLiteral("Entradas"), true);
            p.Tabela({85, 110, 45, 130, 45, 55, 55},
                     {QStringLiteral("Data"), QStringLiteral("Funcionário"), QStringLiteral("Código"),
                      QStringLiteral("Produto"), QStringLiteral("Estornada"), QStringLiteral("Qtde."),
                      QStringLiteral("Perda")},
                     entradas, 2);
            // Title and table go together: an order without lots prints neither.
            if (!lotes.isEmpty()) {
                p.Linha(QStringLiteral("Lotes"), true);
                p.Tabela({60, 50, 160, 90, 70},
                         {QStringLiteral("Produto"), QStringLiteral("Lote"), QStringLiteral("Descrição"),
                          QStringLiteral("Partida"), QStringLiteral("Qtde. Prod.")},
                         lotes, 1);
            }
        },
        int(itens.size()));
    return DMImpressao().UltimaExecucao().Pdf;
}

// Prints a product's stored composition with its costs in the given company. Each row read feeds
// two lists, composicao with numbers for the totals and a text table for the page, so both must be
// filled in the same loop.
QString ImprimirComposicaoProduto(int Empresa, int Produto)
{
    // The subquery gives null when the product has no finished quantity recorded, and coalesce
    // turns that into 1.
    const QVariantList pro = AbrirConsultaValor(QStringLiteral("select procod, prodes, coalesce((select proacabqtde from "
                                                               "proacabado where proacabprocod = procod), 1) from pro "
                                                               "where procod = :0"),
                                                Produto)
                                 .toList();
    if (pro.value(0).toInt() <= 0)
        return {};
    TComposicao composicao;
    composicao.Produto = Produto;
    composicao.QuantidadeAcabada = pro.value(2).toDouble();
    TLinhas materias;
    TQuery q;
    // The stock row is joined left with the company in the join condition, so a raw material never
    // stocked in this company is still listed, at cost 0.
    q.SetSQL(QStringLiteral("select m.prompmpcod, p.prodes, coalesce(u.uvedes, ''), m.prompmpqtde, "
                            "coalesce(e.estcustoreal, 0) from promp m join pro p on p.procod = m.prompmpcod left join "
                            "uve u on u.uveprocod = p.procod and u.uvetipo = 'P' left join est e on e.estprocod = "
                            "p.procod and e.estempparcod = :0 where m.prompprocod = :1 order by m.prompmpcod"));
    // The company is :0 and the product :1, the order in which the statement uses them.
    q.Open(QVariantList{Empresa, Produto});
    for (q.First(); !q.Eof(); q.Next()) {
        const double quantidade = q.Fields(3).AsFloat(), custo = q.Fields(4).AsFloat();
        // The weight is passed as 0 because this page prints only the cost totals.
        composicao.MateriasPrimas << TMateriaPrimaComposicao{q.Fields(0).AsInteger(), quantidade, custo, 0};
        // The row's total is formatted from the full numbers and not from the rounded texts beside
        // it: 2.5 at a cost of 4 gives 10.
        materias << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                qtde(quantidade), dinheiro(custo),
                                dinheiro(custo * quantidade)};
    }
    TLinhas itensCusto;
    // The same query object serves the second statement, so it is closed before its SQL changes.
    q.Close();
    q.SetSQL(QStringLiteral("select proicpicpcod, icpdes, proicpv from proicp join icp on icpcod = proicpicpcod where "
                            "proicpprocod = :0 order by proicpicpcod"));
    q.Open(Produto);
    for (q.First(); !q.Eof(); q.Next()) {
        composicao.ItensCusto << TItemCustoComposicao{q.Fields(0).AsInteger(), q.Fields(2).AsFloat()};
        itensCusto << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), dinheiro(q.Fields(2).AsFloat())};
    }
    // The composition screen uses this same calculation, so a change to how costs add up reaches
    // the screen and the page together.
    const TTotaisComposicao t = CalcularTotaisComposicao(composicao);
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("tv_composicao_pro"), {QStringLiteral("P_EMP"), QStringLiteral("P_PRO")},
        {QString::number(Empresa), QString::number(Produto)},
        [&](QPdfWriter& pdf, QPainter& pintor, const TDMImpressao::TExecucao& e) {
            TPaginaRelatorio p(pdf, pintor);
            cabecalho(p, e, QStringLiteral("COMPOSIÇÃO DE PRODUTO"));
            p.Linha(QStringLiteral("Produto: %1 - %2   Qtde. Produto Acabado: %3")
                        .arg(pro.value(0).toString(), pro.value(1).toString(), qtde(composicao.QuantidadeAcabada)),
                    true);
            p.Espaco(4);
            p.Tabela({50, 190, 80, 70, 60, 70},
                     {QStringLiteral("Código"), QStringLiteral("Matéria-Prima"), QStringLiteral("Embalagem"),
                      QStringLiteral("Qtde."), QStringLiteral("Custo"), QStringLiteral("Custo Total")},
                     materias, 3);
            p.Linha(QStringLiteral("Custo das matérias-primas: R$ ") + dinheiro(t.CustoMateriasPrimas), true);
            p.Espaco(6);
            // Without cost items the table is skipped, and the production total below still
            // prints.
            if (!itensCusto.isEmpty())
                p.Tabela({50, 190, 70}, {QStringLiteral("Código"), QStringLiteral("Item de Custo"),
                                         QStringLiteral("Valor")},
                         itensCusto, 1);
            p.Traco();
            p.Linha(QStringLiteral("Custo total da produção: ") + dinheiro(t.CustoProducao), true);
        },
        int(materias.size()));
    return DMImpressao().UltimaExecucao().Pdf;
}

// Registers the order and the entry under the names their own printing uses. The composition is
// not registered here; its screen calls the printing function directly.
void InstalarImpressoesProducao()
{
    // Captured by value in both handlers, because they are kept by the registry and run after this
    // function has returned.
    const auto semDados = [] {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
    };
    RegistrarImpressaoNativa(QStringLiteral("ORDEM_PRODUCAO"), [semDados](const TFiltroImpressao& f) {
        const QList<qint64> ordem = ValoresFiltro(f, QStringLiteral("P_OPCOD")),
                            empresa = ValoresFiltro(f, QStringLiteral("P_EMP"));
        // Exactly one order and one company are required: a filter with none or with two orders
        // gets the message and prints nothing. The size tests come first, so first() is not called
        // on an empty list.
        if (ordem.size() != 1 || empresa.size() != 1
            || ImprimirOrdemProducao(int(ordem.first()), int(empresa.first())).isEmpty())
            semDados();
    });
    RegistrarImpressaoNativa(QStringLiteral("ENTRADA_PRODUCAO"), [semDados](const TFiltroImpressao& f) {
        const QList<qint64> ordem = ValoresFiltro(f, QStringLiteral("P_OPCOD"));
        // The company is not asked for, as the entry is found by the order's number alone.
        if (ordem.size() != 1 || ImprimirEntradaProducao(int(ordem.first())).isEmpty())
            semDados();
    });
}

} // namespace tavoren
