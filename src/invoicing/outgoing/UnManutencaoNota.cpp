/*
 * Ties an invoice's header, lines and NF-e row so that they are edited, cancelled and posted as
 * one. The header leads: its edit opens the NF-e row, its cancel drops the pending changes of the
 * other two, and its post is expected to call PostarNFeManutencao. The handlers keep references to
 * the queries, which must therefore outlive them.
 */
#include "UnManutencaoNota.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosTela.h"

#include <QWidget>

namespace tavoren {

void LigarManutencaoNota(TQuery& NF, TQuery& NFI, TQuery& NFe, std::function<void()> Recarregar)
{
    NF.AfterEdit = [&NFe](TDataSet&) {
        // The NF-e row may already be open; a second Append would start another row.
        if (NFe.IsEditing())
            return;
        if (NFe.IsEmpty())
            NFe.Append();
        else
            NFe.Edit();
    };
    NF.AfterCancel = [&NFI, &NFe, Recarregar](TDataSet&) {
        for (TQuery* q : {&NFI, &NFe}) {
            if (q->IsEditing())
                q->Cancel();
            q->CancelUpdates();
        }
        // Last, so that the screen reads the invoice with no pending change left.
        Recarregar();
    };
    NFe.OnNewRecord = [&NF](TDataSet& d) {
        for (auto [nfe, nf] : {std::pair{u"nfenfcod", u"nfcod"}, {u"nfenfempparcod", u"nfempparcod"},
                               {u"nfenfparcod", u"nfparcod"}, {u"nfenfnum", u"nfnum"}, {u"nfenfserie", u"nfserie"}})
            d[nfe].SetValue(NF[nf].Value());
        d[u"nfecadusuparcod"].SetAsInteger(Sessao().Usuario);
        d[u"nfecadhorario"].SetAsDateTime(ObterDataHoraServidor());
    };
    NFI.BeforeInsert = [](TDataSet&) { Abort(); };
    NFI.BeforeDelete = [](TDataSet&) { Abort(); };
}

void PostarNFeManutencao(TQuery& NFe, const QDateTime& Agora)
{
    if (!NFe.IsEditing())
        return;
    if (NFe.State() == TDataSetState::dsInsert && NFe[u"nfechave"].AsString().trimmed().isEmpty()) {
        NFe.Cancel(); // no key typed: no NF-e row made for it
        return;
    }
    // Compared with the loaded value: the same key typed again leaves the stamp as it was.
    if (NFe[u"nfechave"].AsString() != NFe[u"nfechave"].OldValue().toString()) {
        NFe[u"nfealtusuparcod"].SetAsInteger(Sessao().Usuario);
        NFe[u"nfealthorario"].SetAsDateTime(Agora);
    }
    NFe.Post();
}

bool PrepararTelaManutencao(QWidget* Tela, TQuery& NF)
{
    static const char marca[] = "ManutencaoNotaPreparada";
    if (Tela->property(marca).toBool())
        return false;
    Tela->setProperty(marca, true);
    PrepararTela(Tela, &NF);
    return true;
}

bool FecharTelaManutencao(QWidget* Tela, TQuery& NF, TQuery& NFI, TQuery& NFe)
{
    if (!FecharTela(Tela, &NF))
        return false;
    // Only after FecharTela agreed, since a refusal keeps the screen and its details in use.
    NFI.Close();
    NFe.Close();
    return true;
}

} // namespace tavoren
