/*
 * Changes the pending and divergent quantities of a product's stock row by recording movements
 * through database functions; no column of est is updated here directly. The entry points share
 * one path: lock the stock rows, read the quantity, compare it with the request, then have Mover
 * record a positive amount with a direction, 'E' for an increase and 'S' for a decrease. The read
 * must follow the lock, or the comparison could rest on an outdated value. Igual decides what
 * counts as a difference, so rounding noise in doubles causes neither a movement nor a refusal.
 */
#include "UnQuantidadesEstoque.h"

#include "UnMovimentoEstoque.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

// Stock quantities are kept to four places: differences below that are no change.
bool Igual(double a, double b) { return std::abs(a - b) < 0.00005; }

QString TextoQtde(double v) { return FormatFloat(QStringLiteral("0.####"), v); }

// One movement of a quantity column by its function: `Base` units in `Direcao`.
void Mover(TDatabase& Banco, const char* Funcao, int Empresa, int Produto, int Embalagem, const QString& Descricao,
           const QString& Unidade, double Multiplicador, const QString& Direcao, double Quantidade,
           const QString& Rotina, const QString& Historico, int Usuario)
{
    // A function name cannot be a bound value, so it goes into the SQL text and must be a literal
    // of this code. The thirteen values are bound by position: their order has to follow :0 to
    // :12.
    AbrirConsultaValorPorNumero(
        Banco,
        QStringLiteral("select %1(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),"
                       "cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)")
            .arg(QLatin1String(Funcao)),
        QVariantList{Empresa, Produto, Embalagem, Descricao, Unidade, Multiplicador, Direcao, QStringLiteral("GC"),
                     Quantidade, Rotina, Historico, 0, Usuario});
}

} // namespace

// A refusal at a later line comes after the movements of earlier lines were sent, so the caller
// has to roll its transaction back to undo them.
int LiberarEstoquePendente(TDatabase& Banco, int Empresa, QList<TLiberacaoPendente> Linhas, const QString& Rotina,
                           const QString& Historico, int Usuario)
{
    Linhas.erase(std::remove_if(Linhas.begin(), Linhas.end(),
                                [](const TLiberacaoPendente& l) { return Igual(l.Quantidade, 0); }),
                 Linhas.end());
    if (Linhas.isEmpty())
        return 0;
    // With one common order, two releases of the same products do not each hold a row the other
    // waits for. The stable sort keeps the lines of one product as the caller gave them.
    std::stable_sort(Linhas.begin(), Linhas.end(),
                     [](const TLiberacaoPendente& a, const TLiberacaoPendente& b) { return a.Produto < b.Produto; });
    QList<int> produtos;
    for (const TLiberacaoPendente& l : Linhas)
        produtos << l.Produto;
    TravarEstoqueProdutos(Banco, Empresa, produtos);
    int movimentos = 0;
    for (const TLiberacaoPendente& l : Linhas) {
        // Read again for each line, because one product may have several. With 20 pending and
        // lines of 12 and 10, the second line finds 8 and is refused.
        const double pendente =
            AbrirConsultaValor(Banco,
                               QStringLiteral("select coalesce(estqtdepend, 0) from est where estprocod = :0 and "
                                              "estempparcod = :1"),
                               QVariantList{l.Produto, Empresa})
                .toDouble();
        // Pending stock is held in base units: 3 packages of 12 are compared as 36.
        const double base = l.Quantidade * (l.Multiplicador == 0 ? 1 : l.Multiplicador);
        // A negative line would pass the comparison with the pending stock, so it is refused by
        // itself. Igual admits a base that exceeds it by rounding alone, as 3 * 0.1 does 0.3.
        if (l.Quantidade < 0 || (base > pendente && !Igual(base, pendente)))
            throw std::runtime_error(
                QStringLiteral("O produto %1 não tem mais essa quantidade pendente: outra liberação foi feita.\r\n"
                               "Pendente: %2\r\nLiberar: %3")
                    .arg(l.Produto)
                    .arg(TextoQtde(pendente), TextoQtde(base))
                    .toStdString());
        Mover(Banco, "f_insert_estpendmv", Empresa, l.Produto, l.Embalagem, l.DescricaoEmbalagem, l.Unidade,
              l.Multiplicador, QStringLiteral("S"), l.Quantidade, Rotina, Historico, Usuario);
        ++movimentos;
    }
    return movimentos;
}

double DefinirEstoquePendente(TDatabase& Banco, int Empresa, int Produto, double Quantidade, const QString& Rotina,
                              const QString& Historico, int Usuario)
{
    if (Quantidade < 0)
        throw std::runtime_error("Informe corretamente a quantidade.");
    TravarEstoqueProdutos(Banco, Empresa, {Produto});
    // The second value already has the present pending quantity taken out, so only the increase
    // must fit in it. With 100 in stock, 20 of them pending and nothing else held, 80 are free:
    // raising pending to 90 needs 70 and passes.
    const QVariantList linha =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select coalesce(estqtdepend, 0), coalesce(estqtde, 0) - coalesce(estqtderes, "
                                          "0) - coalesce(estqtdebloq, 0) - coalesce(estqtdepend, 0) - "
                                          "coalesce(estqtdediverg, 0) from est where estprocod = :0 and estempparcod = :1"),
                           QVariantList{Produto, Empresa})
            .toList();
    const double antes = linha.value(0).toDouble(), livre = linha.value(1).toDouble();
    const double diferenca = Quantidade - antes;
    if (Igual(diferenca, 0))
        return antes;
    if (diferenca > livre && !Igual(diferenca, livre))
        throw std::runtime_error(QStringLiteral("A quantidade disponível do produto (%1) não comporta mais %2 "
                                                "pendentes.")
                                     .arg(TextoQtde(livre), TextoQtde(diferenca))
                                     .toStdString());
    // Packaging 0 with multiplier 1 records base units. Going from 20 to 12 gives 'S' with 8.
    Mover(Banco, "f_insert_estpendmv", Empresa, Produto, 0, QString(), QString(), 1,
          diferenca > 0 ? QStringLiteral("E") : QStringLiteral("S"), std::abs(diferenca), Rotina, Historico, Usuario);
    return antes;
}

bool DefinirEstoqueDivergente(TDatabase& Banco, int Empresa, int Produto, double Lida, double Quantidade,
                              const QString& Rotina, const QString& Historico, int Usuario, double& Atual)
{
    if (Quantidade < 0)
        throw std::runtime_error("A quantidade divergente não pode ser negativa.");
    TravarEstoqueProdutos(Banco, Empresa, {Produto});
    Atual = AbrirConsultaValor(Banco,
                               QStringLiteral("select coalesce(estqtdediverg, 0) from est where estprocod = :0 and "
                                              "estempparcod = :1"),
                               QVariantList{Produto, Empresa})
                .toDouble();
    // If the screen read 5 and the row now holds 8, the caller gets false with 8 in Atual and can
    // show it before asking again.
    if (!Igual(Atual, Lida))
        return false;
    const double diferenca = Quantidade - Atual;
    if (!Igual(diferenca, 0))
        Mover(Banco, "f_insert_estdivergmv", Empresa, Produto, 0, QString(), QString(), 1,
              diferenca > 0 ? QStringLiteral("E") : QStringLiteral("S"), std::abs(diferenca), Rotina, Historico,
              Usuario);
    Atual = Quantidade;
    return true;
}

} // namespace tavoren
