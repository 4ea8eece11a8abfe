#include "UnPrecoLivro.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tavoren {

namespace {

const char* const kAcaoInsercao = "INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO";
const char* const kAcaoAlteracao = "ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO";

// Equal as stored: four decimals.
bool igual(double a, double b)
{
    return ArredondarValor(a, 4) == ArredondarValor(b, 4);
}

// A column written with its value.
struct TColuna {
    const char* nome;
    QVariant valor;
};

// The columns a grid row writes, in both the insert and the update.
std::vector<TColuna> colunasDaLinha(const TLinhaPrecoLivro& l, TVariantePrecoLivro variante)
{
    // A fixed expense equal to the company's stays the company's.
    const QVariant despFixa = igual(l.PercDespFixa, l.PercDespFixaEmpresa) ? QVariant() : QVariant(l.PercDespFixa);
    std::vector<TColuna> c{{"precodisp", QString::fromLatin1(l.Disponivel ? "S" : "N")},
                           {"precoperccom", l.PercComissao},
                           {"precoperccomercial", l.PercComercial},
                           {"precomargideal", l.MargemIdeal},
                           {"precovlvendafuturo", l.PrecoFuturo},
                           {"precovlvendaatual", l.PrecoAtual},
                           {"precodesc", l.PercDesconto},
                           {"precoaum", l.PercAumento},
                           {"precopercdespfixa", despFixa},
                           {"precopercoutrasdespvenda", l.PercOutrasDespVenda},
                           {"precopercncontr", l.PercNaoContribuinte}};
    if (variante == TVariantePrecoLivro::Livro)
        c.push_back({"precomarkupideal", l.MarkupIdeal});
    return c;
}

// The stored row of the pair, in the order compared below; an empty list when there is none.
QVariantList linhaGravada(int livro, int produto)
{
    const QVariant r = AbrirConsultaValor(
        QStringLiteral("select precoprocod, precodisp, precomargideal, precovlvendafuturo, precovlvendaatual, "
                       "precodesc, precoaum, precoperccom, precoperccomercial, "
                       "coalesce(precopercdespfixa, emppercdespfixa, 0), precopercoutrasdespvenda, precopercncontr, "
                       "precomarkupideal "
                       "from preco join lp on lpcod = precolpcod left join emp on empparcod = lpempparcod "
                       "where precolpcod = :0 and precoprocod = :1"),
        QVariantList{livro, produto});
    const QVariantList linha = r.toList();
    return linha.value(0).toInt() == 0 ? QVariantList() : linha;
}

bool mesmaLinha(const TLinhaPrecoLivro& l, TVariantePrecoLivro variante, const QVariantList& g)
{
    const bool disponivel = g.value(1).toString() == QLatin1String("S");
    const double valores[] = {l.MargemIdeal,  l.PrecoFuturo,   l.PrecoAtual,    l.PercDesconto,
                              l.PercAumento,  l.PercComissao,  l.PercComercial, l.PercDespFixa,
                              l.PercOutrasDespVenda, l.PercNaoContribuinte, l.MarkupIdeal};
    const int quantos = variante == TVariantePrecoLivro::Livro ? 11 : 10;
    if (disponivel != l.Disponivel)
        return false;
    for (int i = 0; i < quantos; ++i)
        if (!igual(valores[i], g.value(2 + i).toDouble()))
            return false;
    return true;
}

} // namespace

bool GravarPrecoLivro(const TLinhaPrecoLivro& Linha, TVariantePrecoLivro Variante)
{
    const QVariantList gravada = linhaGravada(Linha.Livro, Linha.Produto);
    if (!gravada.isEmpty() && mesmaLinha(Linha, Variante, gravada))
        return false;

    const std::vector<TColuna> colunas = colunasDaLinha(Linha, Variante);
    const bool livro = Variante == TVariantePrecoLivro::Livro;
    QVariantList valores;
    auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };

    if (gravada.isEmpty()) {
        // Another workstation may store the pair between the read and this insert: then its row is updated.
        QStringList nomes{QStringLiteral("precolpcod"), QStringLiteral("precoprocod")};
        QStringList marcadores{marcador(Linha.Livro), marcador(Linha.Produto)};
        QStringList conflito;
        for (const TColuna& c : colunas) {
            nomes << QLatin1String(c.nome);
            marcadores << marcador(c.valor);
            conflito << QStringLiteral("%1 = excluded.%1").arg(QLatin1String(c.nome));
        }
        nomes << QStringLiteral("precocadusuparcod") << QStringLiteral("precocadhorario") << QStringLiteral("acao");
        marcadores << marcador(Sessao().Usuario) << QStringLiteral("now()") << marcador(QString::fromUtf8(kAcaoInsercao));
        conflito << QStringLiteral("precoaltusuparcod = excluded.precocadusuparcod")
                 << QStringLiteral("precoalthorario = excluded.precocadhorario")
                 << QStringLiteral("acao = ") + marcador(QString::fromUtf8(kAcaoAlteracao));
        if (livro)
            conflito << QStringLiteral("precoanthorario = case when preco.precovlvendaatual <> excluded.precovlvendaatual "
                                       "then excluded.precocadhorario else preco.precoanthorario end")
                     << QStringLiteral("precoantvlvenda = case when preco.precovlvendaatual <> excluded.precovlvendaatual "
                                       "then preco.precovlvendaatual else preco.precoantvlvenda end");
        ExecutarComando(QStringLiteral("insert into preco (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                            + marcadores.join(QStringLiteral(", "))
                            + QStringLiteral(") on conflict (precolpcod, precoprocod) do update set ")
                            + conflito.join(QStringLiteral(", ")),
                        valores);
        return true;
    }

    QStringList atribuicoes;
    for (const TColuna& c : colunas) {
        // The fixed expense is written only when it changed: an unchanged one keeps being the company's or the row's.
        if (QLatin1String(c.nome) == QLatin1String("precopercdespfixa") && igual(Linha.PercDespFixa, gravada.value(9).toDouble()))
            continue;
        atribuicoes << QLatin1String(c.nome) + QStringLiteral(" = ") + marcador(c.valor);
    }
    atribuicoes << QStringLiteral("precoaltusuparcod = ") + marcador(Sessao().Usuario)
                << QStringLiteral("precoalthorario = now()")
                << QStringLiteral("acao = ") + marcador(QString::fromUtf8(kAcaoAlteracao));
    if (livro && !igual(Linha.PrecoAtual, gravada.value(4).toDouble()))
        atribuicoes << QStringLiteral("precoanthorario = now()")
                    << QStringLiteral("precoantvlvenda = ") + marcador(Linha.PrecoAtualCarregado);
    const QString livroCondicao = marcador(Linha.Livro);
    const QString produtoCondicao = marcador(Linha.Produto);
    ExecutarComando(QStringLiteral("update preco set ") + atribuicoes.join(QStringLiteral(", "))
                        + QStringLiteral(" where precolpcod = ") + livroCondicao
                        + QStringLiteral(" and precoprocod = ") + produtoCondicao,
                    valores);
    return true;
}

} // namespace tavoren
