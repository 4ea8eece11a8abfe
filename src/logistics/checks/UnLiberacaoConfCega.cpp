/*
 * Loads the analysis of a check, spreads its counts over the order items and writes the release.
 * CarregarAnaliseConfCega fills a TAnaliseConfCega, which RatearItens and AlterarQuantidadeCarga
 * then change in memory only. LiberarConfCega validates that copy, locks the orders and the load,
 * reads everything again and writes only if the data the copy came from is unchanged. Products,
 * items and counts are matched throughout by product and packaging together.
 */
#include "UnLiberacaoConfCega.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// The check's attended items: :0 company, :1 1 per load, :2 the load or order.
const char* const kItens =
    "from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod where pvempparcod = :0 and ((:1 = 1 and "
    "pvcarcod = :2) or (:1 = 0 and pvcod = :2)) and pviqtdeate > 0";

QString Numero(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// Quantities compared to the ten-thousandth they are stored with.
bool Iguais(double a, double b) { return std::fabs(a - b) < 0.00005; }

// The order follows the markers :0, :1 and :2 of the queries. Those repeat :1 and :2, so the three
// values go through ValoresPorNumeroMarcador before a query is opened.
QVariantList Parametros(const TConfCega& c) { return {c.Empresa, c.PorCarregamento ? 1 : 0, c.Documento()}; }

// Maps each counted product and packaging to its quantity. A pair that was not counted has no
// entry, so a lookup gives a null variant, which stays distinct from a count of 0. The key is
// built exactly as in Chave, and the two must stay alike or lookups would miss.
QHash<quint64, QVariant> Contagens(TDatabase& Banco, int Checagem)
{
    QHash<quint64, QVariant> r;
    TQuery q(QStringLiteral("select cciprocod, cciuvecod, cciqtde from cci where ccicccod = :0"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{Checagem});
    for (q.First(); !q.Eof(); q.Next())
        r.insert(quint64(q[u"cciprocod"].AsInteger()) << 32 | quint32(q[u"cciuvecod"].AsInteger()),
                 q[u"cciqtde"].AsVariant());
    return r;
}

// Product in the high 32 bits, packaging in the low ones: product 3 with packaging 2 gives
// 12884901890. The quint32 cast keeps a negative packaging from spreading its sign over the
// product bits.
quint64 Chave(int Produto, int Embalagem) { return quint64(Produto) << 32 | quint32(Embalagem); }

} // namespace

QString TituloAnaliseConfCega() { return QStringLiteral("ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]"); }

// Campo tells how to read Linha: with "itens" it is an index into Analise.Itens, with "produto" an
// index into Analise.Produtos. The volume refusals give the order in Pedido instead.
TRecusaLiberacao::TRecusaLiberacao(const QString& Mensagem, const QString& Campo, int Pedido, int Linha)
    : TRecusaConfCega(Mensagem, Campo), Pedido(Pedido), Linha(Linha)
{
}

// Both queries return the company beside the check code because CarregarAnaliseConfCega asks for
// the two. The document code is cast to text so that :0 can be a like pattern.
TConsultaBusca BuscaAnaliseConfCega(bool PorCarregamento)
{
    // Every company's live checks, searched by the load or order, the newest check first.
    if (PorCarregamento)
        return QStringLiteral("select cccod, ccempparcod, carcod as Carregamento, carsta as Sta from confcega join car "
                              "on cccarcod = carcod and ccempparcod = carempparcod and ccsta <> 'EX' where "
                              "cast(carcod as varchar(254)) like :0 and carsta = 'MP' order by cccod desc");
    return QStringLiteral("select cccod, ccempparcod, pvcod as Pedido, pardes as Cliente, pvsta as Sta from confcega "
                          "join pv on ccpvcod = pvcod and ccempparcod = pvempparcod and ccsta <> 'EX' join par on "
                          "parcod = pvcliparcod where cast(pvcod as varchar(254)) like :0 and pvsta = 'MP' order by "
                          "cccod desc");
}

// Builds the whole analysis from the database without changing it. LiberarConfCega calls it a
// second time and compares the results by position, so the orderings of both queries are part of
// the contract.
TAnaliseConfCega CarregarAnaliseConfCega(TDatabase& Banco, int Checagem, int Empresa)
{
    TAnaliseConfCega a;
    a.Conf = LerConfCega(Banco, Checagem);
    // A code of 0 counts as not found; a check of another company or with status EX gets the same
    // answer.
    if (a.Conf.Codigo == 0 || a.Conf.Empresa != Empresa || a.Conf.Status == QLatin1String("EX"))
        throw TRecusaConfCega(QStringLiteral("Conferência não encontrada."));
    const QVariantList p = Parametros(a.Conf);

    // Sorting by order first is what lets the loop below collect the order numbers. The sequence
    // comes last so that repeated lines of one product keep a fixed place.
    TQuery itens(QStringLiteral("select pvipvcod, pviseq, pviprocod, pviuvecod, pvsta, pviqtde, pviqtdeate, "
                                "pviqtdeatecar ") +
                 QLatin1String(kItens) + QStringLiteral(" order by pvipvcod, pviprocod, pviuvecod, pviseq"));
    itens.SetDatabase(&Banco);
    itens.Open(ValoresPorNumeroMarcador(itens.SQL(), p));
    QList<int> pedidos;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        TItemAnalise i;
        i.Pedido = itens[u"pvipvcod"].AsInteger();
        i.Sequencia = itens[u"pviseq"].AsInteger();
        i.Produto = itens[u"pviprocod"].AsInteger();
        i.Embalagem = itens[u"pviuvecod"].AsInteger();
        i.Status = itens[u"pvsta"].AsString().trimmed();
        i.Pedida = itens[u"pviqtde"].AsFloat();
        i.Atendida = itens[u"pviqtdeate"].AsFloat();
        i.AtendidaCarga = itens[u"pviqtdeatecar"].AsFloat();
        // Comparing with the last number alone is enough because the rows are sorted by order: 10,
        // 10, 12 gives 10 and 12.
        if (pedidos.isEmpty() || pedidos.last() != i.Pedido)
            pedidos << i.Pedido;
        a.Itens << i;
    }
    // Volumes start at 0, which ValidarLiberacao refuses for a load, so each order's volume has to
    // be filled in before the release.
    for (int pedido : pedidos)
        a.Volumes << TPedidoVolume{pedido, 0};

    // The picking list: every item of the check's document (attended or not), by product and packaging.
    TQuery produtos(QStringLiteral("select uvecodbar, pviprocod, pviuvecod, prodes, uvedes, sum(pviqtdeate) as romaneio, "
                                   "sum(pviqtdeatecar) as carga from pvi join pv on pvcod = pvipvcod and pvempparcod = "
                                   "pvipvempparcod join pro on procod = pviprocod join uve on uveprocod = pviprocod and "
                                   "uvecod = pviuvecod where pvempparcod = :0 and ((:1 = 1 and pvcarcod = :2) or (:1 = 0 "
                                   "and pvcod = :2)) group by uvecodbar, pviprocod, pviuvecod, prodes, uvedes order by "
                                   "uvecodbar, pviprocod, pviuvecod"));
    produtos.SetDatabase(&Banco);
    produtos.Open(ValoresPorNumeroMarcador(produtos.SQL(), p));
    const QHash<quint64, QVariant> contagens = Contagens(Banco, Checagem);
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        TProdutoAnalise r;
        r.CodigoBarras = produtos[u"uvecodbar"].AsString();
        r.Produto = produtos[u"pviprocod"].AsInteger();
        r.Embalagem = produtos[u"pviuvecod"].AsInteger();
        r.Descricao = produtos[u"prodes"].AsString();
        r.DescricaoEmbalagem = produtos[u"uvedes"].AsString();
        r.Romaneio = produtos[u"romaneio"].AsFloat();
        // Stays null when the product was not counted.
        r.Separada = contagens.value(Chave(r.Produto, r.Embalagem));
        // The mark compares the count with the stored loaded quantity, not with Romaneio: 10 on
        // the list, 7 loaded and 7 counted is not marked.
        r.Diferente = !Iguais(r.Contada(), produtos[u"carga"].AsFloat());
        a.Produtos << r;
    }
    return a;
}

// Lowers each line in proportion to what is short and puts the remainder on the first line. With
// lines of 10 and 5 and a count of 11, f is -4/15: the cuts -2.67 and -1.33 truncate to -2 and -1,
// giving 8 and 4. That sums to 12, so the first line drops to 7 and the total is 11.
void RatearItens(TAnaliseConfCega& Analise)
{
    // Indices are added in the order of Itens, so the first line of a product belongs to its
    // lowest order number.
    QHash<quint64, QList<int>> porProduto;
    for (int i = 0; i < Analise.Itens.size(); ++i)
        porProduto[Chave(Analise.Itens[i].Produto, Analise.Itens[i].Embalagem)] << i;
    for (const TProdutoAnalise& p : Analise.Produtos) {
        const double S = p.Contada(), R = p.Romaneio;
        // A count above the list can't be spread, and a list of zero would divide by zero. Those
        // products keep the loaded quantities they were read with; ValidarLiberacao refuses the
        // excess.
        if (R < S || !(R > 0))
            continue;
        // Between -1, nothing counted, and 0, everything counted.
        const double f = (S - R) / R;
        const QList<int> linhas = porProduto.value(Chave(p.Produto, p.Embalagem));
        double soma = 0;
        for (int i : linhas) {
            TItemAnalise& item = Analise.Itens[i];
            // Int of the share, read to the millionth so that 10 × -0.3 is -3 and not -2.
            item.AtendidaCarga = item.Atendida + std::trunc(std::round(item.Atendida * f * 1e6) / 1e6);
            soma += item.AtendidaCarga;
        }
        // Truncation leaves whole-unit cuts whose sum may miss the count, and ValidarLiberacao
        // demands that they match.
        if (!linhas.isEmpty() && !Iguais(soma, S))
            Analise.Itens[linhas.first()].AtendidaCarga += S - soma;
    }
}

// Indice must be a valid position in Analise.Itens. The quantity may go from 0 to what the order
// attended, with half a ten-thousandth of tolerance. The total against the count is not tested
// here, so units can be moved between lines in two steps, passing through an unbalanced state.
void AlterarQuantidadeCarga(TAnaliseConfCega& Analise, int Indice, double Quantidade)
{
    TItemAnalise& item = Analise.Itens[Indice];
    if (Quantidade > item.Atendida + 0.00005 || Quantidade < 0)
        throw TRecusaLiberacao(QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida "
                                              "no pedido."),
                               QStringLiteral("itens"), item.Pedido, Indice);
    // Reached only after the test, so a refused quantity leaves the item as it was.
    item.AtendidaCarga = Quantidade;
}

// Works on the copy in memory and stops at the first refusal, volumes before products. A load
// needs a volume of at least 1 for each order in Volumes, that is, each order with attended items;
// a single order uses the typed text, which must not be blank.
void ValidarLiberacao(const TAnaliseConfCega& Analise, const QString& VolumePedido)
{
    if (Analise.Conf.PorCarregamento) {
        for (const TPedidoVolume& v : Analise.Volumes)
            if (v.Volume < 1)
                throw TRecusaLiberacao(QStringLiteral("Preencha o Volume do Pedido: %1").arg(v.Pedido),
                                       QStringLiteral("volume"), v.Pedido);
    } else if (VolumePedido.trimmed().isEmpty()) {
        throw TRecusaLiberacao(QStringLiteral("Preencha o Volume do Pedido."), QStringLiteral("volume"),
                               Analise.Conf.Pedido);
    }
    for (int l = 0; l < Analise.Produtos.size(); ++l) {
        const TProdutoAnalise& p = Analise.Produtos[l];
        // The last three texts go through one arg call, so a percent sign followed by a digit in a
        // description is not taken for a marker.
        const QString produto = QStringLiteral("\r\nProduto: %1 - %2 %3\r\nQtde Separada : %4\r\n")
                                    .arg(p.Produto)
                                    .arg(p.Descricao, p.DescricaoEmbalagem, Numero(p.Contada()));
        if (p.Romaneio < p.Contada())
            throw TRecusaLiberacao(QStringLiteral("A quantidade separada não pode ser maior que a quantidade pedida no "
                                                  "romaneio.") +
                                       produto + QStringLiteral("Qtde Romaneio: ") + Numero(p.Romaneio),
                                   QStringLiteral("produto"), 0, l);
        // A product without attended items sums to 0 and so passes only with a count of 0.
        double soma = 0;
        for (const TItemAnalise& i : Analise.Itens)
            if (i.Produto == p.Produto && i.Embalagem == p.Embalagem)
                soma += i.AtendidaCarga;
        // Catches manual changes left unbalanced: lines of 8 and 4 against a count of 11 are
        // refused with 12 as the informed quantity.
        if (!Iguais(soma, p.Contada()))
            throw TRecusaLiberacao(QStringLiteral("A quantidade separada não está rateada corretamente.") + produto +
                                       QStringLiteral("Qtde informada: ") + Numero(soma),
                                   QStringLiteral("produto"), 0, l);
    }
}

// Locks, checks and updates share one Executar block, so the data compared is still locked when it
// is written. Any refusal inside leaves the block as an exception before the first update.
void LiberarConfCega(TDatabase& Banco, const TAnaliseConfCega& Analise, int Usuario, const QString& VolumePedido)
{
    // Done before the transaction, so an incomplete analysis is refused without taking locks.
    ValidarLiberacao(Analise, VolumePedido);
    const TConfCega& c = Analise.Conf;
    const QString texto = QStringLiteral("ATUALIZACAO DE VALOR TOTAL - ") + TituloAnaliseConfCega();
    const QString jaLiberado = c.PorCarregamento ? QStringLiteral("Este carregamento já foi liberado.")
                                                 : QStringLiteral("Este pedido já foi liberado.");
    const QString alterado = QStringLiteral("A conferência foi alterada desde que foi carregada. Busque-a novamente.");
    TControleTransacao::Executar(Banco, [&] {
        // The lock order of every path: the orders in code order, then their load.
        TQuery pedidos(QStringLiteral("select pvcod, pv_conf_cega_liberado from pv where pvempparcod = :0 and ((:1 = 1 "
                                      "and pvcarcod = :2) or (:1 = 0 and pvcod = :2)) order by pvcod for update"));
        pedidos.SetDatabase(&Banco);
        pedidos.Open(ValoresPorNumeroMarcador(pedidos.SQL(), Parametros(c)));
        QList<int> lidos;
        // Collects every locked order of the document, including those without attended items. The
        // released flag is tested per order here only for a single-order check; a load has its own
        // flag below.
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
            if (!c.PorCarregamento && pedidos[u"pv_conf_cega_liberado"].AsString() == QLatin1String("S"))
                throw TRecusaConfCega(jaLiberado);
            lidos << pedidos[u"pvcod"].AsInteger();
        }
        // Anything but N refuses, so a missing load or a null flag counts as released too.
        if (c.PorCarregamento &&
            AbrirConsultaValorPorNumero(Banco, QStringLiteral("select car_conf_cega_liberado from car where carempparcod = :0 "
                                                     "and carcod = :1 for update"),
                               QVariantList{c.Empresa, c.Carga})
                    .toString() != QLatin1String("N"))
            throw TRecusaConfCega(jaLiberado);
        // The check itself may have been excluded or moved to another document since it was
        // loaded.
        const TConfCega agora = LerConfCega(Banco, c.Codigo);
        if (agora.Status == QLatin1String("EX") || agora.Documento() != c.Documento())
            throw TRecusaConfCega(alterado);
        // What the analysis was read from, read again under the locks.
        const TAnaliseConfCega relida = CarregarAnaliseConfCega(Banco, c.Codigo, c.Empresa);
        // Sizes are compared first, so the loops below can index both lists with the same
        // position.
        bool mudou = relida.Itens.size() != Analise.Itens.size() || relida.Produtos.size() != Analise.Produtos.size();
        for (int i = 0; !mudou && i < relida.Itens.size(); ++i) {
            const TItemAnalise &x = relida.Itens[i], &y = Analise.Itens[i];
            // AtendidaCarga is left out on purpose: RatearItens and the operator change it in
            // memory, so it would differ from the stored value without anyone else having touched
            // the data.
            mudou = x.Pedido != y.Pedido || x.Sequencia != y.Sequencia || !Iguais(x.Atendida, y.Atendida);
        }
        // Null is compared apart from the quantity, so a product that was uncounted and has since
        // been counted as 0 is a change.
        for (int i = 0; !mudou && i < relida.Produtos.size(); ++i)
            mudou = relida.Produtos[i].Separada.isNull() != Analise.Produtos[i].Separada.isNull() ||
                    !Iguais(relida.Produtos[i].Contada(), Analise.Produtos[i].Contada()) ||
                    !Iguais(relida.Produtos[i].Romaneio, Analise.Produtos[i].Romaneio);
        if (mudou)
            throw TRecusaConfCega(alterado);

        // Must come before the order updates below, whose totals are computed in the database from
        // pviqtdeatecar.
        for (const TItemAnalise& i : Analise.Itens)
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update pvi set pviqtdeatecar = :0 where pvipvcod = :1 and pvipvempparcod = "
                                           ":2 and pviseq = :3"),
                            QVariantList{i.AtendidaCarga, i.Pedido, c.Empresa, i.Sequencia});
        if (c.PorCarregamento)
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("Update car set car_conf_cega_liberado = 'S' where carempparcod = :0 and "
                                           "carcod = :1"),
                            QVariantList{c.Empresa, c.Carga});
        QHash<int, int> volumes;
        for (const TPedidoVolume& v : Analise.Volumes)
            volumes.insert(v.Pedido, v.Volume);
        // Any fraction is cut off. The value is used only when the check is for a single order.
        const int volumePedido = int(ConverterTextoNumero(VolumePedido));
        QSet<int> atendidos;
        for (const TItemAnalise& i : Analise.Itens)
            atendidos.insert(i.Pedido);
        for (int pedido : lidos) {
            // In a load, an order without attended items is neither flagged nor given a volume; a
            // single order is updated in any case.
            if (c.PorCarregamento && !atendidos.contains(pedido))
                continue;
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update pv set pv_conf_cega_liberado = 'S', pvvol = :0, pvvltotalatecar = "
                                           "(select coalesce(sum(pvivlven * pviqtdeatecar), 0) from pvi where "
                                           "pvipvcod = pvcod and pvipvempparcod = pvempparcod) where pvcod = :1 and "
                                           "pvempparcod = :2"),
                            QVariantList{c.PorCarregamento ? volumes.value(pedido) : volumePedido, pedido, c.Empresa});
            // Only lines whose total changes get the new user, time and text. The comparison
            // treats null as a value, so a line with no total yet is filled: a price of 2.50 with
            // 8 loaded gives 20.00, and a line already at 20.00 keeps its earlier record.
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update pvi set pvivltotal = pvivlven * pviqtdeatecar, "
                                           "pvialtusuparcod = :0, pvialthorario = now(), pviacao = :1 where pvipvcod = "
                                           ":2 and pvipvempparcod = :3 and pvivltotal is distinct from "
                                           "pvivlven * pviqtdeatecar"),
                            QVariantList{Usuario, texto, pedido, c.Empresa});
        }
    });
}

} // namespace tavoren
