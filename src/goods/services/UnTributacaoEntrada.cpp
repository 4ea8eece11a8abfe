#include "UnTributacaoEntrada.h"

#include "DataSet.h"
#include "Database.h"
#include "EventosConsulta.h"

namespace tavoren {

namespace {

const char* const kColunasRegra = "tribentraliqicms,tribentrcfopcod,tribentrcsticms,tribentraliqicmsst,"
                                  "tribentriva,tribentrprocod,tribentropnfcod,tribentraliqicmsenef";

TRegraTributacaoEntrada Regra(const QVariantList& r)
{
    TRegraTributacaoEntrada regra;
    regra.Existe = r.value(5).toInt() > 0;
    regra.AliqICMS = r.value(0).toDouble();
    regra.CFOP = r.value(1).toInt();
    regra.CST = r.value(2).toString().trimmed();
    regra.AliqICMSST = r.value(3).toDouble();
    regra.IVA = r.value(4).toDouble();
    regra.AliqICMSEfetiva = r.value(7).toDouble();
    return regra;
}

} // namespace

TRegraTributacaoEntrada LerRegraTributacaoEntrada(int Empresa, int Produto, int Fornecedor, int Operacao)
{
    return Regra(AbrirConsultaValor(QStringLiteral("select ") + QLatin1String(kColunasRegra)
                                        + QStringLiteral(" from tribentr where tribentrempparcod = :0 and "
                                                         "tribentrprocod = :1 and tribentrforparcod = :2 and "
                                                         "tribentropnfcod = :3"),
                                    QVariantList{Empresa, Produto, Fornecedor, Operacao})
                     .toList());
}

QHash<int, TRegraTributacaoEntrada> LerRegrasTributacaoEntrada(int Empresa, const QList<int>& Produtos, int Fornecedor,
                                                               int Operacao)
{
    QHash<int, TRegraTributacaoEntrada> regras;
    TQuery q;
    q.SetSQL(QStringLiteral("select ") + QLatin1String(kColunasRegra)
             + QStringLiteral(" from tribentr where tribentrempparcod = :0 and tribentrprocod = any(cast(:1 as "
                              "integer[])) and tribentrforparcod = :2 and tribentropnfcod = :3"));
    q.Open(QVariantList{Empresa, ListaInteiros(Produtos), Fornecedor, Operacao});
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList r;
        for (int c = 0; c < q.FieldCount(); ++c)
            r << q.Fields(c).Value();
        regras.insert(q.Fields(5).AsInteger(), Regra(r));
    }
    return regras;
}

QList<int> CadastrarTributacaoEntrada(TDatabase& Banco, int Empresa, int Fornecedor, int Operacao,
                                      const QList<TItemTributacaoEntrada>& Itens)
{
    QList<int> criados;
    for (const TItemTributacaoEntrada& i : Itens) {
        if (i.Produto <= 0 || criados.contains(i.Produto))
            continue;
        // The key's clash waits for the other entry's transaction and then leaves its rule in place.
        const int novos =
            AbrirConsultaValor(Banco,
                               QStringLiteral("with novo as (insert into tribentr(tribentrempparcod, tribentrprocod, "
                                              "tribentrforparcod, tribentraliqicms, tribentrcfopcod, tribentrcsticms, "
                                              "tribentraliqicmsst,tribentropnfcod) VALUES (:0, :1, :2, :3, :4, :5, :6,:7) "
                                              "on conflict do nothing returning 1) select cast(count(*) as integer) from "
                                              "novo"),
                               QVariantList{Empresa, i.Produto, Fornecedor, i.AliqICMS, i.CFOP, i.CST, i.AliqICMSST,
                                            Operacao})
                .toInt();
        if (novos > 0)
            criados << i.Produto;
    }
    return criados;
}

QList<int> CadastrarTributacaoEntrada(int Empresa, int Fornecedor, int Operacao, const QList<TItemTributacaoEntrada>& Itens)
{
    return CadastrarTributacaoEntrada(dbkuo(), Empresa, Fornecedor, Operacao, Itens);
}

} // namespace tavoren
