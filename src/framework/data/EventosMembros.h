#pragma once
// A dataset's handlers named as member functions of their owner (a screen, a data module), instead of one lambda
// per event written out in its constructor:
//
//     LigarEventos(this, DsPapel, {.OnNewRecord = &B::QueryPapelNewRecord,
//                                  .BeforePost = &B::QueryPapelBeforePost,
//                                  .AfterScroll = &B::QueryPapelAfterScroll,
//                                  .OnStateChange = &B::DsPapelStateChange});
//
// The members are named in the order below (designated initializers). Each runs after the handler the dataset
// already has, so that a record object's own handlers (the party record's, the long texts') run first.

#include "DataSet.h"

#include <utility>

namespace tavoren {

template <class Dono>
struct TEventosMembros {
    using TEvento = void (Dono::*)(TDataSet&);
    TEvento AfterOpen = nullptr;
    TEvento OnNewRecord = nullptr;
    TEvento AfterInsert = nullptr;
    TEvento AfterEdit = nullptr;
    TEvento BeforePost = nullptr;
    TEvento AfterPost = nullptr;
    TEvento AfterCancel = nullptr;
    TEvento BeforeDelete = nullptr;
    TEvento AfterDelete = nullptr;
    TEvento AfterScroll = nullptr;
    // The data source's (the overload on a TDataSource only).
    void (Dono::*OnStateChange)(TDataSource&) = nullptr;
};

// Adds `depois` after what `evento` already runs.
template <class Evento, class F>
void EncadearEvento(Evento& evento, F depois)
{
    if (!evento) {
        evento = std::move(depois);
        return;
    }
    evento = [antes = std::move(evento), depois = std::move(depois)](auto&... argumentos) {
        antes(argumentos...);
        depois(argumentos...);
    };
}

template <class Dono>
void LigarEventos(Dono* dono, TDataSet& DataSet, const TEventosMembros<Dono>& e)
{
    const std::pair<TDataSetNotifyEvent TDataSet::*, void (Dono::*)(TDataSet&)> eventos[] = {
        {&TDataSet::AfterOpen, e.AfterOpen},       {&TDataSet::OnNewRecord, e.OnNewRecord},
        {&TDataSet::AfterInsert, e.AfterInsert},   {&TDataSet::AfterEdit, e.AfterEdit},
        {&TDataSet::BeforePost, e.BeforePost},     {&TDataSet::AfterPost, e.AfterPost},
        {&TDataSet::AfterCancel, e.AfterCancel},   {&TDataSet::BeforeDelete, e.BeforeDelete},
        {&TDataSet::AfterDelete, e.AfterDelete},   {&TDataSet::AfterScroll, e.AfterScroll}};
    for (const auto& [evento, membro] : eventos)
        if (membro)
            EncadearEvento(DataSet.*evento, [dono, membro](TDataSet& d) { (dono->*membro)(d); });
}

// The same on a data source: its dataset's handlers and its own state change.
template <class Dono>
void LigarEventos(Dono* dono, TDataSource& Fonte, const TEventosMembros<Dono>& e)
{
    if (TDataSet* ds = Fonte.DataSet())
        LigarEventos(dono, *ds, e);
    if (auto membro = e.OnStateChange)
        EncadearEvento(Fonte.OnStateChange, [dono, membro](TDataSource& s) { (dono->*membro)(s); });
}

} // namespace tavoren
