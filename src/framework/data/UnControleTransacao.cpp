/*
 * Two pointers shared by the whole program hold the controller's database and the owner of its
 * transaction. Iniciar records an owner only when it starts a transaction itself, and Confirmar
 * and Cancelar act only for that same address. The Executar forms and the data set saves are built
 * on these three.
 */
#include "UnControleTransacao.h"

#include "DataSet.h"

#include <stdexcept>

namespace tavoren {

namespace {

TDatabase* g_database = nullptr;
const void* g_dono = nullptr;

} // namespace

void TControleTransacao::DefinirDatabase(TDatabase* database)
{
    g_database = database;
    // The recorded owner belonged to a transaction on the previous database.
    g_dono = nullptr;
}

TDatabase& TControleTransacao::ObterDatabase()
{
    return g_database ? *g_database : dbkuo();
}

void TControleTransacao::Iniciar(const void* dono)
{
    if (!dono)
        throw std::logic_error("TControleTransacao::Iniciar without an owner");
    TDatabase& db = ObterDatabase();
    if (db.InTransaction())
        return; // an owner's, or one started on the database directly: join it
    // An owner whose transaction is gone would otherwise make every later save run without one.
    g_dono = nullptr;
    // The owner is recorded only after a successful start, so if this throws, a later Cancelar
    // finds nothing to roll back.
    db.StartTransaction();
    g_dono = dono;
}

void TControleTransacao::Confirmar(const void* dono)
{
    if (!dono || dono != g_dono)
        return;
    g_dono = nullptr;
    ObterDatabase().Commit();
}

void TControleTransacao::Cancelar(const void* dono)
{
    if (!dono || dono != g_dono)
        return;
    g_dono = nullptr;
    ObterDatabase().Rollback();
}

bool TControleTransacao::EhDono(const void* dono)
{
    return dono && dono == g_dono;
}

const void* TControleTransacao::Dono()
{
    return g_dono;
}

void TControleTransacao::Executar(const void* dono, const std::function<void()>& trabalho)
{
    Iniciar(dono);
    try {
        trabalho();
        Confirmar(dono);
    } catch (...) {
        Cancelar(dono);
        throw;
    }
}

void TControleTransacao::Executar(TDatabase& banco, const void* dono, const std::function<void()>& trabalho)
{
    // Connections are compared by address. The recorded owner speaks only for the controller's
    // database, so another connection is handled below without it.
    if (&banco == &ObterDatabase()) {
        Executar(dono, trabalho);
        return;
    }
    if (banco.InTransaction()) {
        trabalho();
        return;
    }
    banco.StartTransaction();
    try {
        trabalho();
        banco.Commit();
    } catch (...) {
        banco.Rollback();
        throw;
    }
}

void TControleTransacao::AplicarAtualizacoes(const void* dono, std::initializer_list<TDataSet*> conjuntos)
{
    bool proprio = false;
    Executar(dono, [&] {
        // Read inside the work, because Confirmar clears the owner before Executar returns and
        // EhDono would then be false.
        proprio = EhDono(dono);
        for (TDataSet* d : conjuntos)
            d->ApplyUpdates();
    });
    if (proprio)
        for (TDataSet* d : conjuntos)
            d->CommitUpdates();
}

void TControleTransacao::GravarEmEdicao(const void* dono, std::initializer_list<TDataSet*> conjuntos)
{
    if (conjuntos.size() == 0)
        return;
    TDataSet& principal = **conjuntos.begin();
    // Posting comes before the transaction starts, so a post that throws leaves no transaction of
    // this call to undo.
    for (TDataSet* d : conjuntos)
        if (d->IsEditing())
            d->Post();
    Iniciar(dono);
    try {
        for (TDataSet* d : conjuntos)
            d->ApplyUpdates();
        Confirmar(dono);
    } catch (...) {
        Cancelar(dono);
        principal.RetomarEdicao();
        throw;
    }
    for (TDataSet* d : conjuntos)
        d->CommitUpdates();
    principal.Edit();
}

} // namespace tavoren
