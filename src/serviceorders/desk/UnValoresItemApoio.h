#pragma once
// The values of the desk order's items, exact: money in cents, percentages in hundredths of a percent (10,00 % is
// 1000), quantities in thousandths. Every rounding is to the nearest cent, halves away from zero (the order rules'
// MultiplicarDividir). The prices themselves come from the order rules (CalcularPrecoVendaProduto) on the desk's
// channel.

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

// The desk sells on the telesales channel: its price table "tp_tl" ("tp_tl_ncontr" for a client that is not an ICMS
// taxpayer) and the telesales price of tabelas_preco.
QString CanalPrecoApoio();

struct TValorItemApoio {
    qint64 Quantidade = 0;   // thousandths
    qint64 ValorTabela = 0;  // pvivv, cents
    qint64 ValorVenda = 0;   // pvivvate and pvi_val_vendido, cents
    qint64 Total() const;    // quantity x sale value, cents
    qint64 TotalTabela() const;
};

// The discount a sale value gives over the table value (negative for an increase); 0 for a table value of 0.
qint64 DescontoValorVendaApoio(qint64 ValorTabela, qint64 ValorVenda);
// The sale value of a discount over the table value.
qint64 ValorVendaDescontoApoio(qint64 ValorTabela, qint64 Desconto);

// True when the typed discount is not allowed: above the user's own limit when it has one (above 0), else above the
// largest of the price book's discount and the seller's and the user's region limits.
bool DescontoAcimaPermitido(qint64 Desconto, qint64 LimiteUsuario, qint64 DescontoTabela, qint64 RegiaoVendedor,
                            qint64 RegiaoUsuario);

// A header discount rate spread over the items: each sale value is its table value less the rate; what the
// rounding leaves goes to the first item whose quantity divides it (the first item when none does). Returns the
// header discount (pvdesc): Σ table - Σ sale, exactly what the items lost.
qint64 RatearDescontoItensApoio(QList<TValorItemApoio>& Itens, qint64 Percentual);

// Every item priced again (`NovoPreco` gives the item's new table value), keeping its discount rate. Returns the
// header discount (pvdesc).
qint64 ReprecificarItensApoio(QList<TValorItemApoio>& Itens, const std::function<qint64(int Indice)>& NovoPreco);

} // namespace tavoren
