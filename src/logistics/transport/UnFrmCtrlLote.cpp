/*
 * Shows one invoice with its items and records a lot for each item along with the invoice's exit
 * date, weights and volumes. Abrir or the search loads QNF, and each scroll of QNF reopens QNFI
 * with the invoice's four-part key. Item edits are allowed only while QNF is in edit state.
 * tbGravarClick gathers the changed lots, writes everything through GravarLotesNota, then drops
 * the cached edits and reloads, whether or not the write succeeded.
 */
#include "UnFrmCtrlLote.h"

#include "logistics/transport/UnServicoTransporte.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnDMImpressao.h"

#include <QToolButton>

namespace tavoren {

// The invoice query uses left joins, so an invoice with no matching carrier, representative or
// operation still appears, with those names blank. Items are ordered by product and then
// nfipuvessegcod, the pair that tbGravarClick sends to identify an item.
TFrmCtrlLote::TFrmCtrlLote(QWidget* parent)
    : TFormBase(parent),
      QNF("select nfnum, nfserie, nfparcod, nfempparcod, c.pardes as clides, nfdemi, nfdsai, nfopnfcod, opnfdes, "
          "nfpesob, nfpesol, nfvol, nfpvcarcod, nfrcaparcod, r.pardes as rcades, nftranspcod, t.pardes as transpdes, "
          "nftf from nf left join par c on c.parcod = nfparcod left join opnf on opnfcod = nfopnfcod left join par r "
          "on r.parcod = nfrcaparcod left join par t on t.parcod = nftranspcod where nfnum = :0 and nfserie = cast(:1 as "
          "varchar(10)) and nfparcod = :2 and nfempparcod = :3"),
      QNFI("select nfipprocod, proref, cast(trim(coalesce(segdes, '') || ' ' || coalesce(ssegdes, '')) as "
           "varchar(130)) as descricao, nfipuveun, nfiqtde, nfi_lote, nfipuvessegcod from nfi join pro on procod = "
           "nfipprocod left join seg on segcod = prosegcod left join sseg on ssegcod = nfipuvessegcod where nfinfnum = "
           ":0 and nfinfserie = cast(:1 as varchar(10)) and nfinfparcod = :2 and nfinfempparcod = :3 order by "
           "nfipprocod, nfipuvessegcod"),
      DsNF(&QNF, true), DsNFI(&QNFI, true)
{
    QNF.Name = QStringLiteral("QNF");
    QNFI.Name = QStringLiteral("QNFI");
    // Edits in both sets stay in memory. The database is written by GravarLotesNota, not by
    // posting these sets.
    QNF.SetCachedUpdates(true);
    QNFI.SetCachedUpdates(true);
    QNF.SetFieldDefs(DeclaracaoFrmCtrlLote().Campos(QStringLiteral("nf")));
    for (TDataSet* d : {static_cast<TDataSet*>(&QNF), static_cast<TDataSet*>(&QNFI)}) {
        d->BeforeInsert = [](TDataSet&) { Abort(); };
        d->BeforeDelete = [](TDataSet&) { Abort(); };
    }
    // Only the lot, and only while the invoice is being changed.
    QNFI.BeforeEdit = [this](TDataSet&) {
        if (!QNF.IsEditing())
            Abort();
    };
    // Set again at each opening, so the lot is the only item field that accepts typing for
    // whichever invoice is shown.
    QNFI.AfterOpen = [](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != u"nfi_lote");
    };
    QNF.AfterScroll = [this](TDataSet& d) {
        // Closed before the check, so that no items of the previous invoice remain when the search
        // or Abrir finds nothing.
        QNFI.Close();
        if (d.Active() && !d.IsEmpty())
            QNFI.Open(QVariantList{d[u"nfnum"].AsInteger(), d[u"nfserie"].AsString(), d[u"nfparcod"].AsInteger(),
                                   d[u"nfempparcod"].AsInteger()});
        atualizarBotoes();
    };
    DsNF.OnStateChange = [this](TDataSource&) { atualizarBotoes(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFrmCtrlLote(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Controle de Lote"));
    atualizarBotoes();
}

TFrmCtrlLote::~TFrmCtrlLote() = default;

void TFrmCtrlLote::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QNF);
    atualizarBotoes();
}

void TFrmCtrlLote::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QNF, Key, Shift, this, nullptr);
}

void TFrmCtrlLote::FormClose(TCloseAction& Action)
{
    // A false result means the close was not accepted; caNone keeps the window open and the base
    // class is not called.
    if (!FecharTela(this, &QNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFrmCtrlLote::atualizarBotoes()
{
    // State changes can arrive before Construir has bound the buttons, while the pointers are
    // still null.
    if (!tbAlterar)
        return;
    const bool ha = QNF.Active() && !QNF.IsEmpty(), editando = QNF.IsEditing();
    tbAlterar->setEnabled(ha && !editando);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
}

void TFrmCtrlLote::Abrir(int Numero, const QString& Serie, int Parceiro, int Empresa)
{
    QNF.Close();
    QNF.Open(QVariantList{Numero, Serie, Parceiro, Empresa});
}

void TFrmCtrlLote::recarregar()
{
    // The key is read from the current row, so without one there is nothing to load again.
    if (!QNF.Active() || QNF.IsEmpty())
        return;
    Abrir(QNF[u"nfnum"].AsInteger(), QNF[u"nfserie"].AsString(), QNF[u"nfparcod"].AsInteger(),
          QNF[u"nfempparcod"].AsInteger());
}

void TFrmCtrlLote::tbBuscarClick()
{
    // Limited to outgoing invoices (opnfnat = 'S') of the session's company. The number is cast to
    // text so that like can match part of it: the pattern 12% finds both 12 and 120.
    const QString sql =
        QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, pardes, nfdlan, nfvc from nf join par on parcod "
                       "= nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'S' where nfempparcod = %1 and "
                       "cast(nfnum as varchar(20)) like :0 order by nfnum")
            .arg(Sessao().Empresa);
    MostrarPesquisaDataSource(TConsultaBusca(sql), &DsNF, nullptr, true);
    atualizarBotoes();
}

void TFrmCtrlLote::tbAlterarClick()
{
    if (QNF.Active() && !QNF.IsEmpty())
        QNF.Edit();
}

void TFrmCtrlLote::tbGravarClick()
{
    if (!QNF.IsEditing())
        return;
    try {
        // An item still being typed is posted first, so that its lot counts as modified in the
        // visit below.
        if (QNFI.IsEditing())
            QNFI.Post();
        QNF.Post();
        QList<TLoteItem> lotes;
        // Items whose lot was not touched are left out; the list is empty when only the invoice's
        // own data changed.
        QNFI.VisitarRegistros([&](bool) {
            if (QNFI.UpdateStatus() == TUpdateStatus::usModified)
                lotes << TLoteItem{QNFI[u"nfipprocod"].AsInteger(), QNFI[u"nfipuvessegcod"].AsInteger(),
                                   QNFI[u"nfi_lote"].AsString()};
        });
        // TChaveNota takes company, partner, number and series, an order different from Abrir's
        // number, series, partner and company. Three of the four are integers, so a swap would
        // still compile.
        TChaveNota n{QNF[u"nfempparcod"].AsInteger(), QNF[u"nfparcod"].AsInteger(), QNF[u"nfnum"].AsInteger(),
                     QNF[u"nfserie"].AsString()};
        GravarLotesNota(n, QNF[u"nfdsai"].Value(), QNF[u"nfpesob"].Value(), QNF[u"nfpesol"].Value(),
                        QNF[u"nfvol"].Value(), lotes);
    } catch (const std::exception& e) {
        // The user sees the save failed, and then what the database keeps.
        MostrarMensagem(QStringLiteral("As alterações não foram gravadas: ") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
    // Reached after success and failure alike. After a success the values are already stored, so
    // the cached copies are no longer needed; after a failure the typed values are discarded.
    // Reloading then shows what the database holds.
    QNF.CancelUpdates();
    QNFI.CancelUpdates();
    recarregar();
}

void TFrmCtrlLote::tbImprimirClick()
{
    if (!QNF.Active() || QNF.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Blocks a second click while the sheet is produced. The line after the catch enables it again
    // on both paths, and the early return above happens before it is disabled.
    tbImprimir->setEnabled(false);
    try {
        const QStringList nomes{QStringLiteral("Data"), QStringLiteral("Vorizira1"), QStringLiteral("Vorizira2"),
                                QStringLiteral("Vorizira3"), QStringLiteral("Vorizira4")};
        // Names and values pair up by position: the date goes with "Data", and the header lines
        // follow for the numbered names.
        const QStringList valores =
            QStringList{LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"))} + CabecalhoVorizira();
        // The number of items decides which layout is used, and QNFI supplies the sheet's rows.
        DMImpressao().ExecutarProjetoRave(ProjetoControleLote(QNFI.RecordCount()), nomes, valores, &QNFI);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    tbImprimir->setEnabled(true);
}

void TFrmCtrlLote::tbSairClick()
{
    close();
}

} // namespace tavoren
