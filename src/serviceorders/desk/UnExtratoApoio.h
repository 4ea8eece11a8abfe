#pragma once
// The desk's client statement ("Extrato do Cliente"): the client's open titles and purchase figures, invoices,
// order history and pending orders in every company, read only; the sales total of the logged-in company
// ("Acumulado") and the days since the client's latest order in it ("Dias sem comprar"). Every value is bound.
// The available limit is the client register's (LimiteDisponivelCliente, registers/clients/ClienteConsultas.h); its
// other consultations are of one company and of other columns (the register's title view, left-joined sellers and
// plans), so the desk's every-company statements are these.

#include <QString>

#include <optional>

namespace tavoren {

// The statements of the pages; :0 the client unless said otherwise.
QString SQLTitulosAbertosApoio();       // open receivable titles, with atraso, juros and montante
QString SQLDadosComprasApoio();         // maior_compra, maior_atraso, vencido; the client at each of :0, :1, :2
QString SQLNotasApoio();                // every invoice of the party, newest first
QString SQLItensNotaApoio();            // :0 party, :1 number, :2 series, :3 company
QString SQLPedidosApoio(bool Historico); // "FT", "EX", "RJ", "RE" or every other status
QString SQLItensPedidoApoio();          // :0 order, :1 company

// The client's sales invoices of the company, summed; nullopt when the client has none.
std::optional<double> AcumuladoClienteApoio(int Cliente, int Empresa);
// Whole days from the client's latest order in the company (budgets, deleted and rejected ones aside) to now;
// nullopt when the client has no other order there.
std::optional<int> DiasSemComprarApoio(int Cliente, int Empresa);

} // namespace tavoren
