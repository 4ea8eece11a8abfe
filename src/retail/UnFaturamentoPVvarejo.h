#pragma once
// A retail order saved approved ("AA") is finalised and invoiced at once on the workstation: "AA" becomes "FN"
// under the order's lock with its history (one transaction), the client-side invoicing (FaturarCarga, in a
// transaction of its own) bills it in the counter's modes, and a failed billing puts it back to "AA" with its history
// (one transaction). The invoice's installments stay open ('A') for the payment page. The prints that follow are the
// screen's (UnPVvarejoFaturamento.cpp). See docs/retail.md.

#include "framework/data/Database.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavoren {

// The invoice that holds an order's items, by its keys.
struct TNotaPedidoVarejo {
    int Codigo = 0; // nfcod
    int Numero = 0;
    QString Serie;
    int Parceiro = 0;
    int Empresa = 0;
};

// The bank slips of one invoice, not of every invoice of the company on no load: its installments (by number, series,
// client and company) in one run per bank layout, on the company's printer of the layout or the one chosen (a
// cancelled choice prints nothing for that bank).
void ImprimirBoletosNota(const TNotaPedidoVarejo& Nota);

class TFaturamentoPVvarejo {
public:
    TFaturamentoPVvarejo(int Pedido, int Empresa, TDatabase& Banco = dbkuo());

    // "AA" to "FN" with the order's attended value for loading, the open "AA" row closed and "Pedido Finalizado"
    // written, all under the order's lock. False, nothing written, when the order is no longer "AA" (another
    // workstation took it).
    bool Finalizar();
    // The billing mode of an operation's species: "balcao_ecf" for a coupon ("CF"), else "balcao_pvvarejo".
    static QString ModoFaturamento(const QString& Especie);
    // Bills the order (the invoicing shows its own error). On failure the order goes back to "AA" with "Pedido
    // retornado AA devido a um erro no faturamento", and false is returned.
    bool Faturar(const QString& Especie);
    // The same in the billing mode given ("balcao_ecf", "balcao_pvvarejo").
    bool FaturarNoModo(const QString& Modo);
    // The order's latest invoice not cancelled, by launch.
    std::optional<TNotaPedidoVarejo> Nota() const;
    // Every invoice of the order not cancelled, by launch (a billing may split an order over several).
    QList<TNotaPedidoVarejo> Notas() const;

private:
    // From `De` to `Para` with its history row, under the order's lock; false when the order is not in `De`.
    bool mudarStatus(const QString& De, const QString& Para, const QString& Observacao, bool AtendidoCarga);

    int m_pedido, m_empresa;
    TDatabase& m_banco;
};

} // namespace tavoren
