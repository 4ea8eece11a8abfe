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

} // namespace tavoren
