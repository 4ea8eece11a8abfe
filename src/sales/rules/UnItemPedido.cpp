#include "UnItemPedido.h"

#include "EventosConsulta.h"

#include <QVariantList>

namespace tavoren {

QString ColunaBuscaProduto(const QString& Modo)
{
    if (Modo == QLatin1String("Ref."))
        return QStringLiteral("proref");
    if (Modo == QLatin1String("C.B."))
        return QStringLiteral("uvecodbar");
    return QStringLiteral("procod");
}

QString ProximoModoBuscaProduto(const QString& Modo)
{
    if (Modo == QLatin1String("Pro."))
        return QStringLiteral("Ref.");
    if (Modo == QLatin1String("Ref."))
        return QStringLiteral("C.B.");
    return QStringLiteral("Pro.");
}

TProdutoItem LocalizarProdutoItem(const QString& Modo, const QString& Texto, int Empresa)
{
    TProdutoItem r;
    const QString coluna = ColunaBuscaProduto(Modo);
    const QString texto = Texto.trimmed();
    bool numero = false;
    texto.toInt(&numero);
    if (texto.isEmpty() || (coluna == QLatin1String("procod") && !numero))
        return r;
    // The column is one of three names chosen above; the text is bound.
    const QString condicao = coluna == QLatin1String("procod") ? QStringLiteral("procod = cast(:2 as integer)")
                                                                : QStringLiteral("%1 = cast(:2 as varchar(254))").arg(coluna);
    const QString contagem = coluna == QLatin1String("uvecodbar") ? QStringLiteral(" and u.uvecodbar = cast(:0 as varchar(254))")
                                                                   : QStringLiteral(" and cast(:0 as text) is not null");
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("select prodes, uvecod, uvedes, (select count(*) from uve u where u.uveprocod "
                                          "= procod and u.uvedispven = 'S'%1), procod, coalesce(proembmaster,0), uveun "
                                          "from pro join uve on uveprocod = procod and uvedispven = 'S' join est on "
                                          "estprocod = uveprocod and estempparcod = :1 and estdispven = 'S' where %2 "
                                          "order by uvecod limit 1")
                               .arg(contagem, condicao),
                           QVariantList{texto, Empresa, texto})
            .toList();
    r.Produto = l.value(4).toInt();
    if (r.Produto <= 0)
        return r;
    r.Descricao = l.value(0).toString();
    r.Embalagem = l.value(1).toInt();
    r.EmbalagemDes = l.value(2).toString();
    r.Embalagens = l.value(3).toInt();
    r.Master = l.value(5).toInt();
    r.Unidade = l.value(6).toString();
    return r;
}

TPrecoItem LerPrecoItem(int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca, int Produto,
                        int Embalagem)
{
    TPrecoItem r;
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("select round(fprvltab,2)::text, round(fprvlven,2)::text, "
                                          "coalesce(fprpercdesc,0), 1 from f_preco(f_livro_do_cliente(:0,:1),:2,:3,:4,"
                                          ":5,:6,null) where fprprocod = :7 and fprembcod = :8"),
                           QVariantList{Cliente, Empresa, Representante, Cliente, Plano, TipoCobranca,
                                        QString::number(Produto), Produto, Embalagem})
            .toList();
    r.Encontrado = l.value(3).toInt() == 1;
    r.VlTabela = l.value(0).toString();
    r.VlVenda = l.value(1).toString();
    r.PercDesc = l.value(2).toDouble();
    return r;
}

int IncluirItemPedido(int Pedido, int Empresa, int Produto, int Embalagem, const QString& Quantidade,
                      const QString& VlTabela, const QString& VlVenda)
{
    return AbrirConsultaValor(
               QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, "
                              "pviuveun, pviuvemult, pviuvessegcod, pviqtde, pvivltab, pvivlven, pvivltotal) "
                              "select :0, :1, coalesce((select max(pviseq) from pvi where pvipvempparcod = :2 and "
                              "pvipvcod = :3),0) + 1, uveprocod, uvecod, uvedes, uveun, coalesce(uvemult,1), uvessegcod, "
                              "v.q, v.t, v.v, v.q * v.v from uve, (select cast(:4 as numeric) q, cast(:5 as numeric) t, "
                              "cast(:6 as numeric) v) v where uvecod = :7 and uveprocod = :8 returning pviseq"),
               QVariantList{Pedido, Empresa, Empresa, Pedido, Quantidade, VlTabela, VlVenda, Embalagem, Produto})
        .toInt();
}

void AlterarItemPedido(int Pedido, int Empresa, int Sequencia, const QString& Quantidade, const QString& VlTabela,
                       const QString& VlVenda)
{
    ExecutarComando(QStringLiteral("update pvi set pviqtde = v.q, pvivltab = v.t, pvivlven = v.v, pvivltotal = v.q * v.v "
                                   "from (select cast(:0 as numeric) q, cast(:1 as numeric) t, cast(:2 as numeric) v) v "
                                   "where pvipvempparcod = :3 and pvipvcod = :4 and pviseq = :5"),
                    QVariantList{Quantidade, VlTabela, VlVenda, Empresa, Pedido, Sequencia});
}

void ExcluirItemPedido(int Pedido, int Empresa, int Sequencia)
{
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0 and pvipvcod = :1 and pviseq = :2"),
                    QVariantList{Empresa, Pedido, Sequencia});
}

} // namespace tavoren
