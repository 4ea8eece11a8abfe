#pragma once
// The transaction controller: one transaction at a time on the program's connection, owned by whoever asked for
// it first. Saving code is nested (a screen calls a data module that calls a service) and every level wants a
// transaction around its work; the owner rule lets every level write the same pattern:
//
//     TControleTransacao::Iniciar(this);
//     try {
//         ...work...
//         TControleTransacao::Confirmar(this);
//     } catch (...) {
//         TControleTransacao::Cancelar(this);
//         throw;
//     }
//
// The outermost caller owns the transaction; inner callers' Iniciar/Confirmar/Cancelar do nothing, so their work
// joins the outer transaction and is committed or rolled back by the owner. TControleTransacao::Executar runs
// that pattern around a function.

#include "Database.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace tavoren {

class TDataSet;

class TControleTransacao {
public:
    TControleTransacao() = delete;

    // The database transactions are started on; start-up records dbkuo(). Unset, dbkuo() is used.
    static void DefinirDatabase(TDatabase* database);
    static TDatabase& ObterDatabase();

    // Starts a transaction owned by `dono`, unless an owner is recorded or the database is already in a
    // transaction (started by anyone): then the caller joins it and owns nothing. An owner recorded for a
    // transaction that no longer runs (the connection was lost, or someone ended it on the database directly)
    // is stale: it is dropped and `dono` becomes the owner of a new transaction. A null owner throws
    // std::logic_error (no one could end its transaction).
    static void Iniciar(const void* dono);
    // Commits when `dono` is the owner (the owner is cleared first, so a failing commit leaves no owner behind);
    // otherwise nothing. A commit of a transaction in which a statement failed rolls back and throws. The commit
    // ends the transaction whatever it meets (a lost connection at any of its round trips too), so that no
    // transaction outlives the owner cleared here.
    static void Confirmar(const void* dono);
    // Rolls back when `dono` is the owner; otherwise nothing.
    static void Cancelar(const void* dono);

    // True when `dono` owns the running transaction.
    static bool EhDono(const void* dono);
    // The recorded owner (nullptr when none).
    static const void* Dono();

    // Iniciar(dono); trabalho(); Confirmar(dono); on any exception Cancelar(dono) and rethrow.
    static void Executar(const void* dono, const std::function<void()>& trabalho);
    // The same on any connection: the controller's database as above; another one (a second workstation's, in the
    // tests of concurrent saves) joins its running transaction or runs one of its own around the work.
    static void Executar(TDatabase& banco, const void* dono, const std::function<void()>& trabalho);
    // The same where the call itself is the owner (services that take a connection and may be called from inside
    // another service's transaction): `trabalho` joins the running transaction or runs in one of the call's own;
    // its result comes back once committed.
    template <class F>
    static auto Executar(TDatabase& banco, F&& trabalho)
    {
        const char dono = 0; // one per call: a nested call never ends its caller's transaction
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            Executar(banco, &dono, std::function<void()>([&] { trabalho(); }));
        } else {
            std::optional<std::invoke_result_t<F&>> resultado;
            Executar(banco, &dono, std::function<void()>([&] { resultado.emplace(trabalho()); }));
            return std::move(*resultado);
        }
    }

    // The cached updates of the data sets applied in one transaction: the running one, whose owner commits them
    // and then confirms the caches, or one of `dono`'s own, after whose commit the caches are confirmed here. A
    // failing apply rolls back (when `dono` owns it), leaves the caches pending and rethrows.
    static void AplicarAtualizacoes(const void* dono, std::initializer_list<TDataSet*> conjuntos);

    // A document typed in steps saved as it stands and kept in edit: each data set in edit posted, the cached
    // updates of all applied in one transaction and committed to their caches, the first one put back in edit.
    // A failing apply rolls back, leaves the caches pending and the first one in edit, and rethrows.
    static void GravarEmEdicao(const void* dono, std::initializer_list<TDataSet*> conjuntos);
};

} // namespace tavoren
