#pragma once
// The client visits' writes: a visit served (the client's open visit closed, or one inserted already closed), an
// open visit moved, the next one scheduled, and the date the scheduling criteria propose. A client has at most one
// open visit: the database's partial unique index keeps it, so two workstations scheduling at once get one visit
// and one refusal. Every write runs on the caller's connection and joins its transaction.

#include "framework/data/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

namespace tavoren {

class EVisita : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kVisitaEmAberto =
    "Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.";

struct TRealizacaoVisita {
    int Cliente = 0;
    int Vendedor = 0;          // who served it (visitas_cod_vendedor_realizou); also the scheduler of a visit inserted
    int Pedido = 0;            // the order taken; 0: none
    QString Atendimento;       // "A" active, "P" passive
    QString Observacao;
    bool Tentativa = false;    // an unsuccessful attempt
    int Canal = 0;             // attendance channel; 0: none
    QString Tipo = QStringLiteral("N"); // the type of a visit inserted closed
    // The visit closed: -1 the client's open one (one inserted closed when it has none), 0 always one inserted
    // closed, above 0 that visit (refused, EVisita, when it was realised meanwhile).
    int Visita = -1;
};

// The client's open visit (0 when none); with `Travar` its row stays locked to the end of the transaction.
int VisitaAbertaCliente(TDatabase& Banco, int Cliente, bool Travar = false);
// Closes the client's open visit with the served data (now), or inserts one already closed when it has none. The
// visit's code.
int RealizarVisita(TDatabase& Banco, const TRealizacaoVisita& Realizacao);

struct TAgendamentoVisita {
    int Cliente = 0;
    QDateTime Data;
    int Vendedor = 0;
    QString Observacao;
    QString Tipo = QStringLiteral("N");     // "N", "R" or "P"
    QString Natureza = QStringLiteral("I"); // "I" internal, "E" external
};
// A new open visit; refused (EVisita, kVisitaEmAberto) while the client has one. The visit's code.
int AgendarVisita(TDatabase& Banco, const TAgendamentoVisita& Agendamento);
// A scheduled visit given a new date, text and type ("Reagendar" at the desk); refused (EVisita) when it was
// realised meanwhile.
void ReagendarVisita(TDatabase& Banco, int Visita, const TAgendamentoVisita& Agendamento);
inline constexpr const char* kVisitaJaRealizada = "Esta visita já foi realizada.";
// An open visit moved to a new date; false when the visit was closed (or removed) meanwhile.
bool MoverVisita(TDatabase& Banco, int Visita, const QDateTime& Data);

// The maintenance screen's scheduling of one client: the client's open visit, locked, restated with the date,
// scheduler, text, type and nature; without one a new visit under the open-visit key. When another workstation's
// visit takes the key first, that one is restated instead, so the client keeps one open visit. The visit's code.
int AgendarOuReagendarVisita(TDatabase& Banco, const TAgendamentoVisita& Agendamento);

// The viewer's alteration of a visit, open or closed: only the columns given change.
struct TAlteracaoVisita {
    std::optional<QString> Tipo, Atendimento, Natureza; // '' clears the column
    std::optional<QDateTime> Agendamento;
};
// False when the visit no longer exists.
bool AlterarVisita(TDatabase& Banco, int Visita, const TAlteracaoVisita& Alteracao);
// The visit and its comments in one transaction (the caller's, or one of its own). False when it no longer existed.
bool ExcluirVisita(TDatabase& Banco, int Visita);

// The date of the next visit: today plus the days of the scheduling class's band holding the client's sales total
// (crit_agendamento); today when no band holds it.
QDate ProporDataProximaVisita(TDatabase& Banco, int Classe, double TotalVendas, const QDate& Hoje);

// The first letter of a type, nature or attendance item ("Normal" -> "N"); '' for none.
QString CodigoItemVisita(const QString& Item);

} // namespace tavoren
