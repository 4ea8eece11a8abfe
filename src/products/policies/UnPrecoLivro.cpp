#include "UnPrecoLivro.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/DataSet.h"
#include "framework/data/FilaComandos.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QSet>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace tavoren {

QString MensagemProdutoSemValorVenda()
{
    return QStringLiteral("Produto sem valor de venda.\r\nMarque-o (F3) no livro de preço e informe o seu preço em ")
           + OndeInformar(QStringLiteral("formpreco")) + QLatin1Char('.');
}

namespace {

const char* const kAcaoInsercao = "INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO";
const char* const kAcaoAlteracao = "ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO";

// Equal as stored: four decimals.
bool igual(double a, double b)
{
    // Most values compared are the same number: no rounding to see it.
    return a == b || ArredondarValor(a, 4) == ArredondarValor(b, 4);
}

// A column written with its value.
struct TColuna {
    const char* nome;
    QVariant valor;
};

// The price record's columns in the order of their TColunaPrecoLivro bits, each with the line's member holding its
// value (the availability is a flag: none).
struct TColunaPreco {
    const char* nome;
    double TLinhaPrecoLivro::*valor;
};
const TColunaPreco kColunasPreco[] = {
    {"precodisp", nullptr},
    {"precoperccom", &TLinhaPrecoLivro::PercComissao},
    {"precoperccomercial", &TLinhaPrecoLivro::PercComercial},
    {"precomargideal", &TLinhaPrecoLivro::MargemIdeal},
    {"precovlvendafuturo", &TLinhaPrecoLivro::PrecoFuturo},
    {"precovlvendaatual", &TLinhaPrecoLivro::PrecoAtual},
    {"precodesc", &TLinhaPrecoLivro::PercDesconto},
    {"precoaum", &TLinhaPrecoLivro::PercAumento},
    {"precopercdespfixa", &TLinhaPrecoLivro::PercDespFixa},
    {"precopercoutrasdespvenda", &TLinhaPrecoLivro::PercOutrasDespVenda},
    {"precopercncontr", &TLinhaPrecoLivro::PercNaoContribuinte},
    {"precomarkupideal", &TLinhaPrecoLivro::MarkupIdeal}};
constexpr size_t kDisponivel = 0, kDespFixa = 8;

// The row's value for the column of bit `i`, as written.
QVariant valorColuna(const TLinhaPrecoLivro& l, size_t i)
{
    if (i == kDisponivel)
        return QString::fromLatin1(l.Disponivel ? "S" : "N");
    // A fixed expense equal to the company's stays the company's.
    if (i == kDespFixa && igual(l.PercDespFixa, l.PercDespFixaEmpresa))
        return QVariant();
    return l.*kColunasPreco[i].valor;
}

// The columns a variant's rows write: the ideal markup is the book variant's alone.
unsigned colunasDaVariante(TVariantePrecoLivro variante)
{
    return variante == TVariantePrecoLivro::Livro ? cplTodas : cplTodas & ~cplMarkupIdeal;
}

// The row's columns to compare and write: those it names, within its variant's.
unsigned colunasAlteradas(const TLinhaPrecoLivro& l, TVariantePrecoLivro variante)
{
    return l.Alteradas & colunasDaVariante(variante);
}

// The bits of `colunas`, lowest first.
std::vector<size_t> bits(unsigned colunas)
{
    std::vector<size_t> b;
    for (size_t i = 0; i < std::size(kColunasPreco); ++i)
        if (colunas & (1u << i))
            b.push_back(i);
    return b;
}

// The columns an insert writes: all of the variant's.
std::vector<TColuna> colunasDaLinha(const TLinhaPrecoLivro& l, TVariantePrecoLivro variante)
{
    std::vector<TColuna> c;
    for (size_t i : bits(colunasDaVariante(variante)))
        c.push_back({kColunasPreco[i].nome, valorColuna(l, i)});
    return c;
}

// The stored row of the pair, its columns in the order of their bits (the fixed expense as the grid shows it: the
// row's own or the company's); an empty list when there is none.
QVariantList linhaGravada(int livro, int produto)
{
    QString colunas;
    for (size_t i = 0; i < std::size(kColunasPreco); ++i)
        colunas += i == kDespFixa ? QStringLiteral(", coalesce(precopercdespfixa, emppercdespfixa, 0)")
                                  : QStringLiteral(", ") + QLatin1String(kColunasPreco[i].nome);
    const QVariant r = AbrirConsultaValor(QStringLiteral("select precoprocod") + colunas +
                                              QStringLiteral(" from preco join lp on lpcod = precolpcod left join emp "
                                                             "on empparcod = lpempparcod where precolpcod = :0 and "
                                                             "precoprocod = :1"),
                                          QVariantList{livro, produto});
    const QVariantList linha = r.toList();
    return linha.value(0).toInt() == 0 ? QVariantList() : linha;
}

// Whether the stored row `g` holds the row's columns to compare, numbers at the stored scale.
bool mesmaLinha(const TLinhaPrecoLivro& l, TVariantePrecoLivro variante, const QVariantList& g)
{
    for (size_t i : bits(colunasAlteradas(l, variante))) {
        const QVariant& gravado = g.value(1 + int(i));
        if (i == kDisponivel ? (gravado.toString() == QLatin1String("S")) != l.Disponivel
                             : !igual(l.*kColunasPreco[i].valor, gravado.toDouble()))
            return false;
    }
    return true;
}

} // namespace

namespace {

// The row inserted (another workstation may store the pair between the read and this insert: then its row is
// updated).
void inserirLinha(const TLinhaPrecoLivro& Linha, TVariantePrecoLivro Variante)
{
    const std::vector<TColuna> colunas = colunasDaLinha(Linha, Variante);
    QVariantList valores;
    auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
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
    if (Variante == TVariantePrecoLivro::Livro)
        conflito << QStringLiteral("precoanthorario = case when preco.precovlvendaatual <> excluded.precovlvendaatual "
                                   "then excluded.precocadhorario else preco.precoanthorario end")
                 << QStringLiteral("precoantvlvenda = case when preco.precovlvendaatual <> excluded.precovlvendaatual "
                                   "then preco.precovlvendaatual else preco.precoantvlvenda end");
    ExecutarComando(QStringLiteral("insert into preco (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                        + marcadores.join(QStringLiteral(", "))
                        + QStringLiteral(") on conflict (precolpcod, precoprocod) do update set ")
                        + conflito.join(QStringLiteral(", ")),
                    valores);
}

// The stored rows of the lines locked in key order (two saves over the same rows take turns instead of each holding
// some) and those that differ at the stored scale in `Colunas` updated, in one statement (a row each of the arrays,
// one array a column, unnested side by side): the columns of `Colunas`, the fixed expense only where it changed,
// and in the book variant the previous price where the current one changed. Sent on `Fila`; its result is read by
// lerAtualizacao.
void enviarAtualizacao(TFilaComandos& Fila, const QList<const TLinhaPrecoLivro*>& Linhas, TVariantePrecoLivro Variante,
                       unsigned Colunas)
{
    const bool livro = Variante == TVariantePrecoLivro::Livro;
    const std::vector<size_t> escolhidas = bits(Colunas);
    const bool comDespFixa = Colunas & cplDespFixa, comAnterior = livro && (Colunas & cplPrecoAtual);
    QList<int> livros, produtos;
    std::vector<QVariantList> colunas(escolhidas.size());
    QVariantList despFixaGrade;
    std::vector<const TLinhaPrecoLivro*> porChave(Linhas.begin(), Linhas.end());
    std::sort(porChave.begin(), porChave.end(), [](const TLinhaPrecoLivro* a, const TLinhaPrecoLivro* b) {
        return std::pair(a->Livro, a->Produto) < std::pair(b->Livro, b->Produto);
    });
    for (const TLinhaPrecoLivro* linha : porChave) {
        const TLinhaPrecoLivro& l = *linha;
        livros << l.Livro;
        produtos << l.Produto;
        for (size_t k = 0; k < escolhidas.size(); ++k)
            colunas[k] << valorColuna(l, escolhidas[k]);
        if (comDespFixa)
            despFixaGrade << l.PercDespFixa;
    }
    // Markers bind in the order they stand: the values in the statement's order.
    QVariantList valores{ListaInteiros(livros), ListaInteiros(produtos)};
    QStringList arrays{QStringLiteral("cast(:0 as integer[])"), QStringLiteral("cast(:1 as integer[])")};
    QStringList nomes{QStringLiteral("livro"), QStringLiteral("produto")}, atribuicoes, iguais;
    auto array = [&](const QString& valor, const char* tipo) {
        valores << valor;
        arrays << QStringLiteral("cast(:%1 as %2[])").arg(valores.size() - 1).arg(QLatin1String(tipo));
    };
    // Equal as stored: four decimals, a stored null read as zero. The stored values are the row's own, so a row
    // another station changed meanwhile is compared as it now stands once its lock is granted.
    const QString despFixaGravada = QStringLiteral("coalesce(preco.precopercdespfixa, emp.emppercdespfixa, 0)");
    auto igualGravado = [](const QString& gravado, const QString& novo) {
        return QStringLiteral("round(coalesce(%1, 0), 4) = round(v.%2, 4)").arg(gravado, novo);
    };
    for (size_t i = 0; i < escolhidas.size(); ++i) {
        const QString nome = QLatin1String(kColunasPreco[escolhidas[i]].nome);
        const bool despFixa = escolhidas[i] == kDespFixa;
        nomes << nome;
        if (escolhidas[i] == kDisponivel) {
            QStringList t;
            for (const QVariant& v : colunas[i])
                t << v.toString();
            array(ListaTextos(t), "text");
            iguais << QStringLiteral("coalesce(preco.precodisp = 'S', false) = (v.precodisp = 'S')");
        } else {
            array(ListaNumerosOuNulos(colunas[i]), "numeric");
            if (!despFixa)
                iguais << igualGravado(QStringLiteral("preco.") + nome, nome);
        }
        atribuicoes << (despFixa
                            ? nome + QStringLiteral(" = case when round(v.despfixa_grade, 4) <> round(") +
                                  despFixaGravada + QStringLiteral(", 4) then v.") + nome +
                                  QStringLiteral(" else preco.") + nome + QStringLiteral(" end")
                            : nome + QStringLiteral(" = v.") + nome);
    }
    if (comDespFixa) {
        iguais << igualGravado(despFixaGravada, QStringLiteral("despfixa_grade"));
        array(ListaNumerosOuNulos(despFixaGrade), "numeric");
        nomes << QStringLiteral("despfixa_grade");
    }
    if (comAnterior) {
        // The previous price is the one this update replaces, as stored once its lock is granted (another
        // station's meanwhile included), not the one the screen loaded.
        const QString anterior =
            QStringLiteral("not (") +
            igualGravado(QStringLiteral("preco.precovlvendaatual"), QStringLiteral("precovlvendaatual")) + u')';
        atribuicoes << QStringLiteral("precoanthorario = case when %1 then now() else preco.precoanthorario end")
                           .arg(anterior)
                    << QStringLiteral("precoantvlvenda = case when %1 then preco.precovlvendaatual else "
                                      "preco.precoantvlvenda end")
                           .arg(anterior);
    }
    atribuicoes << QStringLiteral("precoaltusuparcod = :%1").arg(valores.size())
                << QStringLiteral("precoalthorario = now()") << QStringLiteral("acao = :%1").arg(valores.size() + 1);
    valores << Sessao().Usuario << QString::fromUtf8(kAcaoAlteracao);
    // Every stored row of the lines is locked in key order before the first is written (`t`, read once by the
    // update's condition), whatever order the update's plan walks them in: the keys sorted, each row then reached by
    // its key and locked in turn (a lateral lock is never reordered by a join). The pairs missing are those `t` did
    // not lock, found among the lines' own keys rather than by another pass over the book, and looked for only when
    // `t` locked fewer rows than there are lines (a key locks one row at most): most saves miss none.
    const QString q(QStringLiteral("with v as (select * from unnest(") + arrays.join(QStringLiteral(", ")) +
             QStringLiteral(") as v(") + nomes.join(QStringLiteral(", ")) +
             QStringLiteral(")), t as materialized (select p.* from (select livro, produto from v order by livro, "
                            "produto) k cross join lateral (select precolpcod, precoprocod from preco where "
                            "precolpcod = k.livro and precoprocod = k.produto for update) p), "
                            "u as (update preco set ") + atribuicoes.join(QStringLiteral(", ")) +
             QStringLiteral(" from v join lp on lpcod = v.livro left join emp on empparcod = lpempparcod "
                            "where preco.precolpcod = v.livro and preco.precoprocod = v.produto and "
                            "(select count(*) from t) >= 0 and not (") +
             iguais.join(QStringLiteral(" and ")) +
             QStringLiteral(") returning 1) select (select count(*) from u), f.livro, f.produto from (select 1) um "
                            "left join (select livro, produto from v where (select count(*) from t) < (select "
                            "count(*) from v) and not exists (select 1 from t where t.precolpcod = v.livro and "
                            "t.precoprocod = v.produto)) f on true"));
    Fila.Enviar(q, valores);
}

// The result of enviarAtualizacao's statement: how many rows were written, the pairs not stored into `Faltantes`
// (seldom any: only those are read back).
int lerAtualizacao(TFilaComandos& Fila, QSet<QPair<int, int>>& Faltantes)
{
    const pg::Result r = Fila.Receber();
    int escritas = 0;
    for (int i = 0; i < r.rows(); ++i) {
        escritas = r.text(i, 0).toInt();
        if (!r.isNull(i, 1))
            Faltantes.insert({r.text(i, 1).toInt(), r.text(i, 2).toInt()});
    }
    return escritas;
}

} // namespace

bool GravarPrecoLivro(const TLinhaPrecoLivro& Linha, TVariantePrecoLivro Variante)
{
    const QVariantList gravada = linhaGravada(Linha.Livro, Linha.Produto);
    if (!gravada.isEmpty() && mesmaLinha(Linha, Variante, gravada))
        return false;
    if (gravada.isEmpty()) {
        inserirLinha(Linha, Variante);
        return true;
    }
    // The update's statement is the queue's, which runs only inside a transaction: the caller's, or its own.
    TControleTransacao::Executar(dbkuo(), [&] {
        TFilaComandos fila;
        enviarAtualizacao(fila, {&Linha}, Variante, colunasAlteradas(Linha, Variante));
        QSet<QPair<int, int>> faltantes;
        lerAtualizacao(fila, faltantes);
    });
    return true;
}

namespace {

int gravarPrecos(const QList<TLinhaPrecoLivro>& Linhas, TVariantePrecoLivro Variante,
                 const std::function<void()>& Enquanto)
{
    // The rows by the columns they change, in the order met: most saves change one column of every row (a rise of
    // a price over the selection), one statement.
    std::vector<std::pair<unsigned, QList<const TLinhaPrecoLivro*>>> grupos;
    for (const TLinhaPrecoLivro& l : Linhas) {
        const unsigned colunas = colunasAlteradas(l, Variante);
        if (colunas == 0)
            continue;
        auto g = std::find_if(grupos.begin(), grupos.end(), [colunas](const auto& x) { return x.first == colunas; });
        if (g == grupos.end())
            g = grupos.insert(grupos.end(), {colunas, {}});
        g->second << &l;
    }
    if (grupos.empty()) {
        if (Enquanto)
            Enquanto();
        return 0;
    }
    // The statements sent together, and the caller's work done while the server runs them.
    TFilaComandos fila;
    if (grupos.size() > 1) {
        // Every stored row of the save locked in key order before a statement of a group locks its own (which it
        // then holds already): two saves over the same rows take turns whatever columns each changes.
        QList<int> livros, produtos;
        for (const auto& g : grupos)
            for (const TLinhaPrecoLivro* l : g.second) {
                livros << l->Livro;
                produtos << l->Produto;
            }
        fila.Enviar(QStringLiteral("select count(*) from (select * from unnest(cast(:0 as integer[]), "
                                   "cast(:1 as integer[])) as u(livro, produto) order by livro, produto) k cross "
                                   "join lateral (select 1 from preco where precolpcod = k.livro and "
                                   "precoprocod = k.produto for update) p"),
                    QVariantList{ListaInteiros(livros), ListaInteiros(produtos)});
    }
    for (const auto& g : grupos)
        enviarAtualizacao(fila, g.second, Variante, g.first);
    if (Enquanto)
        Enquanto();
    if (grupos.size() > 1)
        fila.Receber();
    QSet<QPair<int, int>> faltantes;
    int escritas = 0;
    for (size_t i = 0; i < grupos.size(); ++i)
        escritas += lerAtualizacao(fila, faltantes);
    for (const auto& g : grupos)
        for (const TLinhaPrecoLivro* l : g.second)
            if (faltantes.contains({l->Livro, l->Produto})) {
                inserirLinha(*l, Variante);
                ++escritas;
            }
    return escritas;
}

} // namespace

int GravarPrecosLivro(const QList<TLinhaPrecoLivro>& Linhas, TVariantePrecoLivro Variante,
                      const std::function<void()>& Enquanto)
{
    // The queue runs inside a transaction: the caller's (the pricing save's), or one of its own.
    return TControleTransacao::Executar(dbkuo(), [&] { return gravarPrecos(Linhas, Variante, Enquanto); });
}

} // namespace tavoren
