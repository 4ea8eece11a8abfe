#pragma once
// What the desk's attendance reads and writes besides the order, without widgets: the visit lists' statements
// (every value bound), the client record's save rules and its side rows, and the visit rows of a saved
// attendance. The writes run on the caller's connection inside its transaction, after the client's row is locked
// (the one lock order of the desk: order, client, stock rows).

#include "crm/UnServicoVisitas.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace tavoren {

class TDataSet;

// ---- the visit lists

// "Visitas": the user's own visits, pending (scheduled for the user, by scheduling date) or realised (by the user,
// newest realisation first), in a date range, optionally of one sales area, client group and register city.
struct TFiltroVisitasApoio {
    int Usuario = 0;
    bool Realizadas = false;
    QDate Inicio, Fim;
    int Area = 0, Grupo = 0, Cidade = 0; // 0: any
};
TTrechoSQL SQLVisitasApoio(const TFiltroVisitasApoio& Filtro);

// "Prospect - Retorno": the visits of the active clients still in sales area 1, by the chosen date column
// (0 launch, 1 scheduling, 2 realisation), pending or realised, optionally of one seller (who was scheduled, or who
// realised them) and one delivery city.
struct TFiltroProspectsApoio {
    int ColunaData = 0;
    bool Realizadas = false;
    QDate Inicio, Fim;
    int Vendedor = 0, Cidade = 0; // 0: any
};
TTrechoSQL SQLProspectsApoio(const TFiltroProspectsApoio& Filtro);

// ---- the client record

// The parties holding a document (digits), for the list "Cadastros Já Existentes".
TTrechoSQL SQLCadastrosExistentesApoio(const QString& Documento);
// The client row of a party chosen in that list, made at once when it has none ('P', area 1, group 1). Two desks
// choosing the same supplier at once make one row; the second finds it made.
void GarantirClienteApoio(int Parte);
// The desk's rules of the party and client rows before the party is posted (a TExcecaoDataSet names the field):
// the document, state registration, trade name, activity branch and addresses of a client past the prospect area,
// the duplicate of document, state registration and producer registration (bound, matched as text), the name,
// phone and city, and a person's birth date when the company requires it.
void ValidarClienteApoio(TDataSet& Par, TDataSet& Cli);
// The locality named like the state of the city (0 when none).
int LocalidadeEstadoMunicipio(int Municipio);
// The side rows of a client being written: a row whose client field is 0 or less takes the client, one whose key is
// 0 or less the next key given.
void CompletarLinhasCliente(TDataSet& Linhas, const char16_t* CampoCliente, int Cliente, const char16_t* CampoChave,
                            const std::function<int()>& ProximaChave);
// The client's new references (clircod 0 or less) numbered after its highest one, under the client's row lock
// (taken here): two desks adding references to one client never draw the same number.
void NumerarReferenciasCliente(TDatabase& Banco, int Cliente, TDataSet& Referencias);

// ---- the visit rows of a saved attendance

struct TVisitasAtendimentoApoio {
    int Cliente = 0, Usuario = 0, Pedido = 0, Canal = 0;
    int Visita = 0;              // the scheduled visit served; 0 when the attendance did not start from one
    QString Status;              // "Realizada", "Tentativa" or "Reagendar"
    QString Atendimento;         // "A" or "P"
    QString Observacao;
    // "Reagendar" of a served visit: its new date, text and type, answered before the transaction.
    std::optional<TAgendamentoVisita> Reagendamento;
    // The next visit, answered before the transaction; none when the client had an open visit then, or the user
    // gave it up.
    std::optional<TAgendamentoVisita> Proxima;
};
// True when a next visit was asked for: a "Tentativa", or a "Reagendar" without a served visit.
bool AgendaProximaVisita(const TVisitasAtendimentoApoio& Visitas);
// Writes the attendance's visits under the client's row lock (taken here) and points the client at its last
// visit. The next visit is scheduled through the visit service, whose key refuses a second open visit: false when
// it was refused (another desk scheduled one meanwhile; the save goes on), true otherwise.
bool GravarVisitasAtendimentoApoio(TDatabase& Banco, const TVisitasAtendimentoApoio& Visitas);
// The client's row locked to the end of the transaction.
void TravarClienteApoio(TDatabase& Banco, int Cliente);

} // namespace tavoren
