/*
 * Turns stock of one or more source products into stock of a final product, recorded as a
 * production order that is already complete. Quantities are screened first; then a single
 * transaction reads the multipliers, locks the stock, checks each source, writes the order, moves
 * the stock, sets the final product's costs and recalculates the reservations. The order's code is
 * needed by the raw-material rows and the movements, so the order is written before them. Refusals
 * are thrown as TRecusaProducao, before or inside the transaction.
 */
#include "UnServicoConversao.h"

#include "UnDMOP.h"
#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QMap>

#include <cmath>

namespace tavoren {

namespace {

// Quantities are compared as whole ten-thousandths, so binary rounding does not decide a check:
// 0.1 + 0.2 equals 0.3, and 0.00004 counts as zero.
long long Q4(double v) { return std::llround(v * 10000); }

// A product as read from the database. Quantidade and Multiplicador are not read with it: the
// conversion fills them for the sources, and they stay 0 for the final product.
struct TLinhaOrigem {
    int Produto = 0;
    double Quantidade = 0, Multiplicador = 0, Livre = 0;
    double CustoCompra = 0, CustoReal = 0, UltimaEntrada = 0;
    int Embalagem = 0;
    QString Descricao, DescricaoEmbalagem, Unidade;
};

// A product's main packaging, description, free stock and costs in the company, read under its stock lock.
TLinhaOrigem LerProduto(TDatabase& Banco, int Empresa, int Produto)
{
    // The lateral subquery takes the lowest packaging code, so several main packagings still give
    // one row. The left joins keep a product that has no packaging or no stock record, with its
    // amounts as zero.
    const QVariantList r =
        AbrirConsultaValorPorNumero(
            Banco,
            QStringLiteral("select p.prodes, u.uvecod, u.uvedes, u.uveun, coalesce(%1, 0), coalesce(e.estcustocompra, 0), "
                           "coalesce(e.estcustoreal, 0), coalesce(e.estvlnfultentr, 0) from pro p left join lateral "
                           "(select uvecod, uvedes, uveun from uve where uveprocod = p.procod and uvetipo = 'P' order by "
                           "uvecod limit 1) u on true left join est e on e.estprocod = p.procod and e.estempparcod = :1 "
                           "where p.procod = :0")
                .arg(SQLEstoqueDisponivel()),
            QVariantList{Produto, Empresa})
            .toList();
    // For an unknown product the list is empty and these fields come out blank or zero.
    TLinhaOrigem l;
    l.Produto = Produto;
    l.Descricao = r.value(0).toString();
    l.Embalagem = r.value(1).toInt();
    l.DescricaoEmbalagem = r.value(2).toString();
    l.Unidade = r.value(3).toString();
    l.Livre = r.value(4).toDouble();
    l.CustoCompra = r.value(5).toDouble();
    l.CustoReal = r.value(6).toDouble();
    l.UltimaEntrada = r.value(7).toDouble();
    return l;
}

TMovimentoEstoque Movimento(const TConversaoEstoque& c, const TLinhaOrigem& l, const QString& Direcao, double Qtde,
                            const QString& Historico, int Ordem)
{
    TMovimentoEstoque m;
    m.Empresa = c.Empresa;
    m.Produto = l.Produto;
    m.Embalagem = l.Embalagem;
    m.DescricaoEmbalagem = l.DescricaoEmbalagem;
    m.Unidade = l.Unidade;
    // This is the movement's own multiplier, not the conversion's. The conversion ratio is already
    // in the total passed as the final product's quantity, so another value here would apply a
    // factor twice.
    m.Multiplicador = 1;
    m.Quantidade = Qtde;
    m.Direcao = Direcao;
    m.Especie = QStringLiteral("GC");
    m.Historico = Historico;
    m.Documento = Ordem;
    m.Usuario = c.Usuario;
    m.Parceiro = c.Empresa;
    m.Operacao = 0;
    m.TipoOrigem = QStringLiteral("CONVERSÃO DE ESTOQUE");
    return m;
}

} // namespace

QString HistoricoSaidaConversao()
{
    return QStringLiteral("LANCAMENTO CONVERSÃO DE ESTOQUE  - Saida de Item de Conversão");
}
QString HistoricoEntradaConversao()
{
    return QStringLiteral("LANCAMENTO CONVERSÃO DE ESTOQUE  - Entrada de Item convertido");
}

// Throws TRecusaProducao when the conversion is refused. The result holds the sources really used,
// the total produced and the new order's code.
TResultadoConversao ConverterEstoque(TDatabase& Banco, const TConversaoEstoque& Conversao)
{
    TResultadoConversao res;
    // One negative quantity refuses the whole conversion, while zeros are just left out, so a
    // source the user did not fill in does not get in the way.
    for (const TOrigemConversao& o : Conversao.Origens) {
        if (Q4(o.Quantidade) < 0)
            throw TRecusaProducao(QStringLiteral("A quantidade deve ser maior que zero!"));
        if (Q4(o.Quantidade) > 0)
            res.Origens << o;
    }
    if (res.Origens.isEmpty())
        throw TRecusaProducao(QStringLiteral("Informe a quantidade em pelo menos um dos itens"));
    TControleTransacao::Executar(Banco, [&] {
        QMap<int, int> multiplicadores;
        TQuery m;
        m.SetDatabase(&Banco);
        m.SetSQL(QStringLiteral("select proconvertmpprocod, coalesce(proconvertmult, 0) from proconvert where "
                                "proconvertprocod = :0"));
        m.Open(Conversao.ProdutoFinal);
        for (m.First(); !m.Eof(); m.Next())
            multiplicadores.insert(m.Fields(0).AsInteger(), m.Fields(1).AsInteger());
        // The final product and the sources are locked in one call, before any stock is read, so
        // that the free quantities and costs read below still hold when the movements are written.
        QList<int> travar{Conversao.ProdutoFinal};
        for (const TOrigemConversao& o : res.Origens)
            travar << o.Produto;
        TravarEstoqueProdutos(Banco, Conversao.Empresa, travar);

        QList<TLinhaOrigem> origens;
        for (const TOrigemConversao& o : res.Origens) {
            TLinhaOrigem l = LerProduto(Banco, Conversao.Empresa, o.Produto);
            // A multiplier missing from the table or stored as null or zero is refused too. As
            // each source left has a positive quantity, this also keeps res.Total above zero for
            // the divisions further down.
            if (!multiplicadores.contains(o.Produto) || multiplicadores.value(o.Produto) <= 0)
                throw TRecusaProducao(QStringLiteral("O produto %1 - %2 não é origem de conversão deste produto.")
                                          .arg(o.Produto)
                                          .arg(l.Descricao));
            l.Quantidade = o.Quantidade;
            l.Multiplicador = multiplicadores.value(o.Produto);
            // Taking exactly the free quantity is allowed. With 10 free, 10.0001 is refused but
            // 10.00004 passes, as it rounds to the same ten-thousandths.
            if (Q4(l.Quantidade) > Q4(l.Livre))
                throw TRecusaProducao(QStringLiteral("Estoque insuficiente para a conversão.\r\nProduto: %1 - %2\r\n "
                                                     "Qtde: %3\r\n Qtde Disp: %4")
                                          .arg(l.Produto)
                                          .arg(l.Descricao, FormatFloat(QStringLiteral("#,##0.000"), l.Quantidade),
                                               FormatFloat(QStringLiteral("#,##0.000"), l.Livre)));
            origens << l;
            // The total is in units of the final product: 10 of a source with multiplier 2 and 5
            // of one with multiplier 4 give 20 + 20 = 40.
            res.Total += l.Quantidade * l.Multiplicador;
        }
        const TLinhaOrigem destino = LerProduto(Banco, Conversao.Empresa, Conversao.ProdutoFinal);

        // The order, already produced, with its one item of the total.
        TDMOP dm(Banco, Conversao.Empresa, Conversao.Usuario);
        dm.AbrirOrdem(0);
        dm.QOP.Insert();
        dm.QOP[u"opsta"].SetAsString(QStringLiteral("PD"));
        dm.QOPI.Insert();
        // A placeholder: the order's code is read only after QOP is posted, and the second Post of
        // the item replaces this 0.
        dm.QOPI[u"opiopcod"].SetAsInteger(0);
        dm.QOPI[u"opiprocod"].SetAsInteger(Conversao.ProdutoFinal);
        dm.QOPI[u"opiqtde"].SetAsFloat(res.Total);
        // Equal to the quantity ordered, so the item has nothing left to produce.
        dm.QOPI[u"opiqtdeate"].SetAsFloat(res.Total);
        dm.QOPI.Post();
        dm.QOP.Post();
        res.Ordem = dm.QOP[u"opcod"].AsInteger();
        dm.QOPI.Edit();
        dm.QOPI.Post(); // takes the order's code
        // Sends the order and its item before the inserts below, whose rows refer to them by code.
        dm.AplicarAlteracoes();
        // Here opimpqtde takes the whole quantity removed from the source.
        for (const TLinhaOrigem& l : origens)
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("insert into opimp (opimpopiopcod,opimpopiprocod,opimpprocod,"
                                                    "opimpqtde) values (:0,:1,:2,:3) "),
                                     QVariantList{res.Ordem, Conversao.ProdutoFinal, l.Produto, l.Quantidade});

        QList<TMovimentoEstoque> movimentos;
        double compra = 0, real = 0, ultima = 0;
        for (const TLinhaOrigem& l : origens) {
            movimentos << Movimento(Conversao, l, QStringLiteral("S"), l.Quantidade, HistoricoSaidaConversao(),
                                    res.Ordem);
            // Each source weighs by the final units it yields. In the example of 20 + 20 units,
            // purchase costs of 3.00 and 5.00 add up to 60 + 100 = 160, and 160 / 40 gives 4.00.
            const double peso = l.Quantidade * l.Multiplicador;
            compra += peso * l.CustoCompra;
            real += peso * l.CustoReal;
            ultima += peso * l.UltimaEntrada;
        }
        movimentos << Movimento(Conversao, destino, QStringLiteral("E"), res.Total, HistoricoEntradaConversao(),
                                res.Ordem);
        MoverEstoque(Banco, movimentos, Conversao.Rotina);
        // Runs after the movements, so these are the last costs written for the final product. Its
        // previous costs do not enter the average; they are replaced.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("update est set estcustocompra = :0, estcustoreal = :1, "
                                                "estvlnfultentr = :2 where estprocod =:3 and estempparcod = :4"),
                                 QVariantList{compra / res.Total, real / res.Total, ultima / res.Total,
                                              Conversao.ProdutoFinal, Conversao.Empresa});
        RecalcularReservas(Banco, Conversao.Empresa);
    });
    return res;
}

} // namespace tavoren
