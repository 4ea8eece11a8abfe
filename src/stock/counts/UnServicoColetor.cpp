/*
 * Keeps a user's barcode collection in the database, from its opening through its scanned lines to
 * its end, with SQL that binds values to numbered markers. Adding a line, finishing and cancelling
 * run in a transaction that first locks the collection's row and requires status "AB", so they
 * take turns on one collection. The product found by IdentificarCodigoBarras is handed back to
 * GravarItemColeta with the quantity. A collection with lines can be finished but not cancelled,
 * and one without lines the reverse; refusals are thrown as TRecusaColeta.
 */
#include "UnServicoColetor.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QVariant>

namespace tavoren {

namespace {

// The collection's row locked: its status, with the refusal when it is not open.
void TravarColetaAberta(TDatabase& Banco, int Coleta)
{
    // The lock lasts until the caller's transaction ends, so the status cannot change between this
    // check and the caller's write; outside a transaction it would protect nothing. A missing row
    // gives an empty text and is refused like a finished collection.
    const QString sta = AbrirConsultaValorPorNumero(
                            Banco, QStringLiteral("select contagsta from contagem where contagcod = :0 for update"),
                            Coleta)
                            .toString()
                            .trimmed();
    if (sta != QLatin1String("AB"))
        throw TRecusaColeta("A contagem não está aberta.");
}

} // namespace

TColetaAberta ColetaAberta(TDatabase& Banco, int Empresa, int Usuario)
{
    // The lowest code wins if several are open. With no row the list is empty and both values read
    // as 0.
    const QVariantList r =
        AbrirConsultaValorPorNumero(
            Banco,
            QStringLiteral("select contagcod,(select count(contagiprocod) from contagemi where contagicontagcod="
                           "contagcod) from contagem where contagsta='AB' and contagusuparcod=:0 and "
                           "contagempparcod=:1 order by contagcod limit 1"),
            QVariantList{Usuario, Empresa})
            .toList();
    return TColetaAberta{r.value(0).toInt(), r.value(1).toInt()};
}

int IniciarColeta(TDatabase& Banco, int Empresa, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        const int codigo = int(ObterProximoValorSequencia(Banco, QStringLiteral("contagem_contagcod_seq")));
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("insert into contagem (contagcod, contagempparcod, contagusuparcod, "
                                                "contaginihorario, contagsta) values (:0, :1, :2, now(), 'AB')"),
                                 QVariantList{codigo, Empresa, Usuario});
        return codigo;
    });
}

QString StatusColeta(TDatabase& Banco, int Coleta)
{
    return AbrirConsultaValorPorNumero(Banco, QStringLiteral("select contagsta from contagem where contagcod = :0"),
                                       Coleta)
        .toString()
        .trimmed();
}

TProdutoColetado IdentificarCodigoBarras(TDatabase& Banco, const QString& CodigoBarras)
{
    // A barcode shared by several main packagings gives the one with the lowest uvecod.
    const QVariantList r =
        AbrirConsultaValorPorNumero(
            Banco,
            QStringLiteral("select procod,prodes,uvedes,uvecod,uvemult,uveun,uvecodbar,substr(prodes,35,200) from pro "
                           "join uve on procod=uveprocod and uvetipo='P' where uvecodbar=:0 order by uvecod limit 1"),
            CodigoBarras)
            .toList();
    TProdutoColetado p;
    p.Produto = r.value(0).toInt();
    p.Descricao = r.value(1).toString();
    p.DescricaoEmbalagem = r.value(2).toString();
    p.Embalagem = r.value(3).toInt();
    p.Multiplicador = r.value(4).toDouble();
    p.Unidade = r.value(5).toString();
    // The index skips 6, the barcode column, which is not copied. A description of 40 characters
    // leaves its last 6 here, characters 35 to 40.
    p.RestoDescricao = r.value(7).toString();
    return p;
}

int QuantidadeColetada(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return 1;
    bool ok = false;
    // " 12 " gives 12, while "2,5", "12x" and a number too large for int leave ok false; "0" and
    // "-3" convert but fail the second test.
    const int q = t.toInt(&ok);
    if (!ok || q <= 0)
        throw TRecusaColeta("A quantidade deve ser um número inteiro maior que zero.");
    return q;
}

int GravarItemColeta(TDatabase& Banco, int Coleta, const QString& CodigoBarras, const TProdutoColetado& Produto,
                     int Quantidade)
{
    if (Produto.Produto <= 0)
        throw TRecusaColeta("PRODUTO NAO LOCALIZADO");
    if (Quantidade <= 0)
        throw TRecusaColeta("A quantidade deve ser um número inteiro maior que zero.");
    return TControleTransacao::Executar(Banco, [&] {
        TravarColetaAberta(Banco, Coleta);
        // The packaging's description, unit and multiplier are copied into the line, which keeps
        // them as scanned if the packaging changes later.
        ExecutarComandoPorNumero(
            Banco,
            QStringLiteral("insert into contagemi (contagicontagcod, contagicodbar, contagiprocod, contagiqtde, "
                           "contagicadhorario, contagiuvecod, contagiuvedes, contagiuveun, contagiuvemult) values (:0, "
                           ":1, :2, :3, now(), :4, :5, :6, :7)"),
            QVariantList{Coleta, CodigoBarras, Produto.Produto, Quantidade, Produto.Embalagem,
                         Produto.DescricaoEmbalagem, Produto.Unidade, Produto.Multiplicador});
        return AbrirConsultaValorPorNumero(
                   Banco, QStringLiteral("select count(*) from contagemi where contagicontagcod = :0"), Coleta)
            .toInt();
    });
}

bool ColetaTemItens(TDatabase& Banco, int Coleta)
{
    return AbrirConsultaValorPorNumero(
               Banco, QStringLiteral("select contagicontagcod from contagemi where contagicontagcod=:0 limit 1"), Coleta)
               .toInt()
           > 0;
}

void FinalizarColeta(TDatabase& Banco, int Coleta)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarColetaAberta(Banco, Coleta);
        // Tested after the lock, which GravarItemColeta also takes, so the answer still holds when
        // the status is written.
        if (!ColetaTemItens(Banco, Coleta))
            throw TRecusaColeta("Contagem não pode ser finalizada sem itens.");
        ExecutarComandoPorNumero(
            Banco,
            QStringLiteral("update contagem set contagsta = 'FE', contagfimhorario = now() where contagcod = :0"),
            Coleta);
    });
}

void CancelarColeta(TDatabase& Banco, int Coleta)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarColetaAberta(Banco, Coleta);
        // Tested under the lock, so that a line being saved at the same moment is not left without
        // its collection.
        if (ColetaTemItens(Banco, Coleta))
            throw TRecusaColeta("A contagem tem itens e não pode ser cancelada.");
        ExecutarComandoPorNumero(Banco, QStringLiteral("delete from contagem where contagcod = :0"), Coleta);
    });
}

} // namespace tavoren
