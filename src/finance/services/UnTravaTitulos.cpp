/*
 * Locks a list of titles and checks each one as the lock read it. TravarTitulos sorts and
 * deduplicates the keys, locks the rows with a single statement in that same order, then walks
 * keys and rows side by side to find missing titles and those that fail the caller's
 * TCondicaoTitulos. CondicaoTitulosPagamento builds the condition for payments from
 * StatusTitulosBaixaveis.
 */
#include "UnTravaTitulos.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/EventosConsulta.h"

#include <algorithm>

namespace tavoren {

const QStringList& StatusTitulosBaixaveis()
{
    static const QStringList status{QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("CS"),
                                    QStringLiteral("DR"), QStringLiteral("EP"), QStringLiteral("LA"),
                                    QStringLiteral("NE"), QStringLiteral("PT"), QStringLiteral("RE")};
    return status;
}

// Leaves out one state: with 'AC' the other eight remain. A text that is not in the list leaves
// all nine.
TCondicaoTitulos CondicaoTitulosPagamento(const QString& Exceto)
{
    TCondicaoTitulos c;
    for (const QString& s : StatusTitulosBaixaveis())
        if (s != Exceto)
            c.Status << s;
    c.SemBaixa = true;
    c.Mensagem = [](const TTituloTravado& t) {
        return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em aberto (situação %3): foi alterado em "
                              "outra estação. Pagamento cancelado.")
            .arg(t.Numero)
            .arg(t.Codigo)
            .arg(t.Status);
    };
    return c;
}

QList<TTituloTravado> TravarTitulos(TDatabase& Banco, QList<std::pair<int, int>> Chaves,
                                    const TCondicaoTitulos& Condicao)
{
    // Tested before anything is read, so a misuse shows even when the list is empty.
    if (!Banco.InTransaction())
        throw std::logic_error("TravarTitulos: os títulos só se travam dentro de uma transação.");
    // Code order, as every path locks titles.
    std::sort(Chaves.begin(), Chaves.end(),
              [](const auto& a, const auto& b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    // unique drops only equal neighbours, hence after the sort: (1,50), (2,40), (1,50) becomes
    // (2,40), (1,50).
    Chaves.erase(std::unique(Chaves.begin(), Chaves.end()), Chaves.end());
    // Two parallel arrays, which unnest pairs up again by position; the same index in both must
    // belong to the same title.
    QList<int> empresas, codigos;
    for (const auto& [empresa, codigo] : Chaves) {
        empresas << empresa;
        codigos << codigo;
    }
    // One statement: the lock is taken row by row in the sort's order.
    const pg::Result r = ExecutarSQL(
        Banco,
        QStringLiteral("select d.docempparcod, d.doccod, trim(coalesce(d.docsta, '')), d.docdbai is null, "
                       "coalesce(d.docnum, ''), trim(coalesce(d.doctipo, '')) "
                       "from doc d join unnest(cast(:0 as int[]), cast(:1 as int[])) as k(e, c) "
                       "on d.docempparcod = k.e and d.doccod = k.c "
                       "order by d.doccod, d.docempparcod for update of d"),
        {ListaInteiros(empresas), ListaInteiros(codigos)});

    QList<TTituloTravado> titulos;
    // Keys and rows share one order, so a single index is enough and moves only on a match. With
    // keys 40, 50, 60 and rows 40, 60, key 50 meets row 60 and is reported as missing. Changing
    // the sort or the "order by" alone would make existing titles look missing.
    int linha = 0;
    for (const auto& [empresa, codigo] : Chaves) {
        const bool existe =
            linha < r.rows() && r.text(linha, 0).toInt() == empresa && r.text(linha, 1).toInt() == codigo;
        if (!existe) {
            TTituloTravado t;
            t.Empresa = empresa;
            t.Codigo = codigo;
            throw TRecusaTitulo(QStringLiteral("O Documento de código %1 não existe.").arg(codigo), t);
        }
        TTituloTravado t;
        t.Empresa = empresa;
        t.Codigo = codigo;
        t.Status = r.text(linha, 2);
        // PostgreSQL gives a boolean as the text "t" or "f".
        t.SemBaixa = r.text(linha, 3) == QLatin1String("t");
        t.Numero = r.text(linha, 4);
        t.Tipo = r.text(linha, 5);
        ++linha;
        // An empty state list lets any state through; the settlement date is a separate test, so a
        // title in an allowed state is still refused if it has one.
        if ((!Condicao.Status.isEmpty() && !Condicao.Status.contains(t.Status)) || (Condicao.SemBaixa && !t.SemBaixa)) {
            const QString mensagem =
                Condicao.Mensagem ? Condicao.Mensagem(t)
                                  : QStringLiteral("O Documento: %1 (Cod.Lanc %2) está na situação %3 e não pode ser "
                                                   "alterado.")
                                        .arg(t.Numero)
                                        .arg(t.Codigo)
                                        .arg(t.Status);
            // Thrown with the rows still locked; they are released when the caller ends its
            // transaction.
            throw TRecusaTitulo(mensagem, t);
        }
        titulos.append(t);
    }
    return titulos;
}

} // namespace tavoren
