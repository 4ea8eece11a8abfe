/*
 * Lets a clerk enter the lots of a supplier invoice's lot-controlled lines and saves them together
 * once their quantities agree with the lines. QueryNF drives the rest: scrolling it reloads lines
 * and lots, and CarregarNota puts it in edit state, after checking that the invoice still
 * qualifies, which is what enables the lot panel. Typed lots are posted by EditQtdeEnter into
 * QueryNFILote and stay there as cached changes. Saving runs ConferirQuantidades, hands the lots
 * to GravarEntrLote and reopens the invoice; cancelling drops the cached lots and reads the lists
 * again.
 */
#include "UnEntrLote.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>

#include <cmath>
#include <utility>

namespace tavoren {

namespace {

const QString kQuantidade = QStringLiteral("#,##0.00");

// The invoices this screen takes (nf as "nf"): the company's (:1) supplier-issued entries, adjustments apart, waiting
// for their release, with a line of a product the company controls by lot.
const char* const kNotasComLote =
    "nf.nfempparcod = :1 and nf.nftipoemissao = 'T' and nf.nfsta = 'NA' and opnf.opnfnat = 'E' and "
    "opnf.opnftopnfcod <> 'AJ' and exists (select 1 from nfi join est on estprocod = nfiprocod and estempparcod = "
    "nf.nfempparcod where nfinfcod = nf.nfcod and estusacontrolelote = 'S')";

// A line's quantities by product and packaging: lines of one product and packaging count together, as the release
// checks them.
using TItemChave = QPair<int, int>;

bool Iguais(double a, double b) { return std::abs(a - b) < 0.00005; }

} // namespace

QString TFormEntrLote::Rotina() { return QStringLiteral("ENTRADA DE LOTE [v15.02.06.01]"); }

// The line query joins est on the invoice's company with estusacontrolelote = 'S', so lines of
// products without lot control never reach the grid or the quantity check. Its embdes, embun and
// embmult take the line's own packaging data first and fall back from there; EditQtdeEnter copies
// them into a new lot.
TFormEntrLote::TFormEntrLote(QWidget* parent)
    : TFormBase(parent),
      QueryNF("select * from nf where nfcod = :0"),
      QueryNFI("select nfi.*, prodes, proref, coalesce(nfi.nfiuvedes, uve.uvedes) as embdes, "
               "coalesce(nfi.nfiuveun, nfi.nfipuveun, uve.uveun) as embun, "
               "coalesce(nullif(nfi.nfiuvemult, 0), nullif(nfi.nfipuvemult, 0), 1) as embmult "
               "from nfi join nf on nfcod = nfinfcod join pro on procod = nfi.nfiprocod "
               "join est on estprocod = nfi.nfiprocod and estempparcod = nfempparcod and estusacontrolelote = 'S' "
               "left join uve on uvecod = nfi.nfiuvecod where nfinfcod = :0 order by nfiseq"),
      QueryNFILote("select * from nfilote where nfilotenfcod = :0 and nfilotelotecod is not null "
                   "order by nfiloteprocod, nfilotelotecod",
                   {TFieldDef("lotedes").Calculated(TFieldType::ftString, 200),
                    TFieldDef("lotepartida").Calculated(TFieldType::ftString, 40)}),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFILote(&QueryNFILote, false)
{
    setObjectName(QStringLiteral("FormEntrLote"));
    ObterPermissoesTela();
    for (auto [q, n] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFILote, "QueryNFILote"}}) {
        q->Name = QString::fromLatin1(n);
        // Nothing is written through them: the header only shows, the lots go to GravarEntrLote.
        q->SetCachedUpdates(true);
    }
    QueryNF.SetFieldDefs(DeclaracaoFormEntrLote().Campos(QStringLiteral("nf")));
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // Cancelling the header abandons the lots too: they are cached in a dataset of their own,
    // which the header's cancel does not touch. The lists are then read again from the database
    // and the half-typed panel is emptied.
    QueryNF.AfterCancel = [this](TDataSet&) {
        if (QueryNFILote.Active())
            QueryNFILote.CancelUpdates();
        AbrirListas();
        LimparPainel();
        AtualizarEstado();
    };
    // The lines belong to the invoice and are only shown here, so the grid must not start a new
    // one.
    QueryNFI.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryNFI.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"nfiqtde", "nfiqtdedevolpend"})
            d[c].SetDisplayFormat(kQuantidade);
    };
    QueryNFI.AfterScroll = [this](TDataSet&) { QueryNFIAfterScroll(); };
    QueryNFILote.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"nfiloteqtde", "nfiloteqtdedevolpend"})
            d[c].SetDisplayFormat(kQuantidade);
    };
    // The description and partida of a lot are not columns of nfilote, so they are looked up once
    // per lot code and kept in m_lotes. Without that cache each recalculation of a row would run a
    // query. A lot that is not found is cached too, with empty texts.
    QueryNFILote.OnCalcFields = [this](TDataSet& d) {
        const int lote = d[u"nfilotelotecod"].AsInteger();
        auto l = m_lotes.constFind(lote);
        if (l == m_lotes.constEnd()) {
            const QVariantList r = AbrirConsultaValor(QStringLiteral("select lotedes,lotepartida from lote where "
                                                                     "lotecod = :0"),
                                                      lote)
                                       .toList();
            l = m_lotes.insert(lote, {r.value(0).toString(), r.value(1).toString()});
        }
        d[u"lotedes"].SetAsString(l->first);
        d[u"lotepartida"].SetAsString(l->second);
    };

    Componentes.Construir(AreaCliente(), DeclaracaoFormEntrLote(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfilote", &DsNFILote}});
    setWindowTitle(QStringLiteral("Manutenção de Entrada de Lote"));
    // Fetched by name from the built screen, so this has to come after Construir.
    EditLoteDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditLoteDes"));
    // The header only shows the invoice: its lookups fill the descriptions, their buttons choose nothing.
    Componentes.Habilitar(QStringLiteral("cabecalho"), false);
    DBGridNFI->SetReadOnly(true);
    DBGridNFILote->SetReadOnly(true);
    DBGridNFILote->OnDblClick = [this](TDBGrid&) { DBGridNFILoteDblClick(); };
    for (QLineEdit* e : {EditQtde, EditQtdePend})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& Key) {
            if (Key != QChar(13))
                FiltrarTeclaDecimal(Key, e->text());
        };
    // Enter in the quantity adds the lot; the form's keys leave that edit alone.
    EditQtde->setProperty("EnterComoTab", false);
    // This handler takes the place of the one the loop above gave EditQtde, so the decimal filter
    // has to be repeated in its else branch.
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            // The key is cleared before the lot is added, so Enter is not processed further as a
            // typed character.
            Key = QChar();
            EditQtdeEnter();
        } else {
            FiltrarTeclaDecimal(Key, EditQtde->text());
        }
    };
    // Entering or leaving edit state on the header is what enables or disables the lot panel, so
    // the controls follow that change wherever it comes from.
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { AtualizarEstado(); });
}

void TFormEntrLote::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryNF);
    // Opened on code 0 so that the header is an active dataset before an invoice is chosen. One
    // already loaded, as when CarregarNota ran before the form was shown, is left as it is.
    if (!QueryNF.Active())
        QueryNF.Open(0);
    AbrirListas();
    MostrarPendentes();
    AtualizarEstado();
}

// Reloads lots and lines for the header's current invoice, or for code 0 when there is none. The
// lots are opened first because QueryNFIAfterScroll, which opening the lines can trigger, returns
// without setting a filter while the lots are closed. The closing call sets the filter in either
// case. Lots typed but not saved are lost here, so it must not run in the middle of an edit.
void TFormEntrLote::AbrirListas()
{
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    // Emptied before the lots are opened, so that descriptions changed since the last load, for
    // instance in the lot screen, are read again.
    m_lotes.clear();
    QueryNFILote.Close();
    QueryNFILote.Open(nota);
    QueryNFI.Close();
    QueryNFI.Open(nota);
    QueryNFIAfterScroll();
}

void TFormEntrLote::AtualizarEstado()
{
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    AtualizarBarraFerramentas(&DsNF, this, false, false, false);
    // Lots can be typed only while the invoice is in edit and has a lot-controlled line to receive
    // them. The edit colours below follow the panel's resulting state.
    PanelLote->setEnabled(editando && QueryNFI.Active() && !QueryNFI.IsEmpty());
    for (QLineEdit* e : {EditLoteCod, EditQtdePend, EditQtde})
        e->setStyleSheet(PanelLote->isEnabled() ? QStringLiteral("background-color: white") : QString());
}

// Shows the pending-return quantities only for an invoice whose operation type is "DC", as held in
// m_devolucao. The columns are found by the ending of their field name, which covers both
// nfiqtdedevolpend and nfiloteqtdedevolpend.
void TFormEntrLote::MostrarPendentes()
{
    const bool d = Devolucao();
    for (TDBGrid* g : {DBGridNFI, DBGridNFILote})
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i)->FieldName.endsWith(QLatin1String("qtdedevolpend")))
                g->Columns(i)->SetVisible(d);
    EditQtdePend->setVisible(d);
    if (QWidget* rotulo = Componentes.Controle(QStringLiteral("Label_EditQtdePend")))
        rotulo->setVisible(d);
    // Without the pending quantity the lot's description takes its room.
    EditLoteDes->setMinimumWidth(d ? 220 : 320);
}

void TFormEntrLote::QueryNFAfterScroll()
{
    // During an edit the lists hold lots that are not saved yet, and reloading them would throw
    // those away.
    if (QueryNF.IsEditing())
        return;
    // Read once per invoice and kept, since Devolucao() is asked again by the panel and its
    // checks. It must be set before MostrarPendentes, which decides visibility from it.
    m_devolucao = QueryNF.Active() && !QueryNF.IsEmpty()
                  && AbrirConsultaValor(QStringLiteral("select trim(opnftopnfcod) from opnf where opnfcod = :0"),
                                        QueryNF[u"nfopnfcod"].AsInteger())
                             .toString()
                         == QLatin1String("DC");
    Componentes.PreencherDescricoes(&DsNF);
    AbrirListas();
    MostrarPendentes();
    LimparPainel();
    AtualizarEstado();
}

void TFormEntrLote::QueryNFIAfterScroll()
{
    if (!QueryNFILote.Active())
        return;
    // The current line's lots: its product and packaging, and the product's lots written without one.
    if (QueryNFI.Active() && !QueryNFI.IsEmpty()) {
        // For a line of product 7 in packaging 3 the filter becomes "nfiloteprocod = 7 and
        // (nfiloteuvecod = 3 or nfiloteuvecod is null)". A line without packaging shows the lots
        // of its product whatever their packaging.
        QString f = QStringLiteral("nfiloteprocod = %1").arg(QueryNFI[u"nfiprocod"].AsInteger());
        if (QueryNFI[u"nfiuvecod"].AsInteger() > 0)
            f += QStringLiteral(" and (nfiloteuvecod = %1 or nfiloteuvecod is null)").arg(QueryNFI[u"nfiuvecod"].AsInteger());
        QueryNFILote.SetFilter(f);
    } else {
        // With no current line the filter is moved to product 0, so the lots of the line shown
        // before do not stay in the grid.
        QueryNFILote.SetFilter(QStringLiteral("nfiloteprocod = 0"));
    }
    QueryNFILote.SetFiltered(true);
    AtualizarEstado();
}

void TFormEntrLote::LimparPainel()
{
    for (QLineEdit* e : {EditLoteCod, EditLoteDes, EditQtde, EditQtdePend})
        e->clear();
}

// ---- toolbar -------------------------------------------------------------------------------------------------------

void TFormEntrLote::tbBuscarClick()
{
    if (QueryNF.IsEditing())
        return;
    // The value in money's form ("1.234,50"): the list shows its columns as the statement gives them.
    TConsultaBusca lista({{"nf.nfcod", "nfcod", bcQualquerParte, "Código"}, {"nf.nfnum", "nfnum"},
                          {"nf.nfserie", "nfserie"}, {"nf.nfparcod", "Parceiro"}, {"par.pardes", "Razao"},
                          {"nf.nfdtlan", "Dt_Lanc"},
                          {"translate(to_char(nf.nfvl, 'FM999,999,999,990.00'), ',.', '.,')", "valor"}},
                         QStringLiteral("nf join par on par.parcod = nf.nfparcod join opnf on opnf.opnfcod = nf.nfopnfcod"),
                         QString::fromLatin1(kNotasComLote), {Sessao().Empresa}, 0);
    lista.BuscarPor(0, TOrdemBusca::obDescendente);
    // The search loads the chosen invoice into QueryNF itself; CarregarNota then checks it again
    // and puts it in edit.
    if (!MostrarPesquisaDataSource(lista, &DsNF, nullptr, true) || !QueryNF.Active() || QueryNF.IsEmpty())
        return;
    CarregarNota(QueryNF[u"nfcod"].AsInteger());
}

// Brings an invoice into edit by its code, from the search or from a caller, and returns false
// with a warning when it no longer meets kNotasComLote. An edit in progress is cancelled first,
// which drops its unsaved lots even if the new invoice is then refused.
bool TFormEntrLote::CarregarNota(int Nota)
{
    if (QueryNF.IsEditing())
        QueryNF.Cancel();
    // The same condition text serves the search and this check, so its :1 must stay the company;
    // the invoice code takes :0.
    if (!ExisteRegistro(QStringLiteral("select 1 from nf join opnf on opnf.opnfcod = nf.nfopnfcod where nf.nfcod = :0 "
                                       "and ") +
                            QString::fromLatin1(kNotasComLote),
                        QVariantList{Nota, Sessao().Empresa})) {
        MostrarMensagem(QStringLiteral("A nota fiscal não está pendente de lançamento de lotes (já liberada, de outra "
                                       "empresa ou sem produtos com controle de lote)."),
                        tmAdvertencia);
        return false;
    }
    // After a search the invoice is already loaded and is not opened a second time.
    if (!QueryNF.Active() || QueryNF.IsEmpty() || QueryNF[u"nfcod"].AsInteger() != Nota) {
        QueryNF.Close();
        QueryNF.Open(Nota);
    }
    // The edit state only marks that lots are being entered; no header field is changed or written
    // by it.
    QueryNF.Edit();
    AtualizarEstado();
    if (PanelLote->isEnabled())
        EditLoteCod->setFocus();
    return true;
}

void TFormEntrLote::tbGravarClick()
{
    if (!QueryNF.IsEditing())
        return;
    if (ConferirQuantidades())
        GravarLotes();
}

void TFormEntrLote::tbSairClick() { close(); }

// Turns the cached lot rows into the list used both by the quantity check and by the save, so what
// is checked is what is written. A lot without packaging comes out with Embalagem 0, which
// ConferirQuantidades relies on.
QList<TNFILote> TFormEntrLote::LotesNota()
{
    QList<TNFILote> lotes;
    TDataSet& l = QueryNFILote;
    l.VisitarRegistros([&](bool) {
        TNFILote r;
        r.Produto = l[u"nfiloteprocod"].AsInteger();
        r.Lote = l[u"nfilotelotecod"].AsInteger();
        r.Quantidade = l[u"nfiloteqtde"].AsFloat();
        r.QuantidadePendente = l[u"nfiloteqtdedevolpend"].AsFloat();
        r.Embalagem = l[u"nfiloteuvecod"].AsInteger();
        r.DescricaoEmbalagem = l[u"nfiloteuvedes"].AsString();
        r.Unidade = l[u"nfiloteuveun"].AsString();
        r.Multiplicador = l[u"nfiloteuvemult"].AsFloat();
        lotes << r;
    });
    return lotes;
}

// Compares quantity and pending quantity per product and packaging, stopping at the first
// difference. Two lines of product 7 in packaging 3 with 10 and 5 make 15: lots of 9 and 6 pass,
// while lots of 9 and 5 give 14 and are refused with both totals shown. A lot of product 7 without
// packaging adds its whole quantity to packaging 3 and also to packaging 4 if the invoice has
// both.
bool TFormEntrLote::ConferirQuantidades()
{
    // The lines by product and packaging, then each lot on its line (one without packaging on every line of its
    // product).
    QMap<TItemChave, QPair<double, double>> itens, lotes;
    QueryNFI.VisitarRegistros([&](bool) {
        auto& q = itens[{QueryNFI[u"nfiprocod"].AsInteger(), QueryNFI[u"nfiuvecod"].AsInteger()}];
        q.first += QueryNFI[u"nfiqtde"].AsFloat();
        q.second += QueryNFI[u"nfiqtdedevolpend"].AsFloat();
    });
    for (const TNFILote& l : LotesNota())
        for (auto i = itens.constBegin(); i != itens.constEnd(); ++i)
            if (i.key().first == l.Produto && (l.Embalagem == 0 || l.Embalagem == i.key().second)) {
                lotes[i.key()].first += l.Quantidade;
                lotes[i.key()].second += l.QuantidadePendente;
            }
    for (auto i = itens.constBegin(); i != itens.constEnd(); ++i) {
        // A line with no lots has no entry in the map and reads as 0 and 0, so it is refused
        // unless its own quantities are zero as well.
        const QPair<double, double> l = lotes.value(i.key());
        if (!Iguais(i->first, l.first)) {
            MostrarMensagem(QStringLiteral("A quantidade em lotes lançada difere com a quantidade do item.\r\nQtde Item: ") +
                                FormatFloat(kQuantidade, i->first) + QStringLiteral("\r\n") +
                                QStringLiteral("Qtde Lotes: ") + FormatFloat(kQuantidade, l.first),
                            tmAdvertencia);
            return false;
        }
        if (!Iguais(i->second, l.second)) {
            MostrarMensagem(QStringLiteral("A quantidade pendente em lotes lançada difere com a quantidade pendente do "
                                           "item.\r\nQtde Pend. Item: ") +
                                FormatFloat(kQuantidade, i->second) + QStringLiteral("\r\n") +
                                QStringLiteral("Qtde Pend. Lotes: ") + FormatFloat(kQuantidade, l.second),
                            tmAdvertencia);
            return false;
        }
    }
    return true;
}

// Expects the quantities to have been checked by the caller. When GravarEntrLote throws, its text
// is shown and the header stays in edit with the typed lots still cached, so the clerk can correct
// them and save again.
bool TFormEntrLote::GravarLotes()
{
    const int nota = QueryNF[u"nfcod"].AsInteger();
    try {
        GravarEntrLote(TControleTransacao::ObterDatabase(), {nota, LotesNota(), Rotina(), Sessao().Usuario});
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // The invoice again as it stands: header, lines and the saved lots.
    QueryNF.Cancel();
    QueryNF.Close();
    // The header had to leave edit state before this, because QueryNFAfterScroll does nothing
    // while editing and the lists would keep the old cached rows.
    QueryNF.Open(nota);
    MostrarMensagem(QStringLiteral("Lotes gravados com sucesso!"), tmInformacao);
    return true;
}

// ---- the lot panel -------------------------------------------------------------------------------------------------

void TFormEntrLote::bbLoteClick() { AbrirTela(QStringLiteral("TFormLote")); }

void TFormEntrLote::EditLoteCodExit()
{
    // The catalogue's lookup first: the description of a known lot, the product's list for an unknown one.
    if (auto* lookup = EditLoteCod->findChild<TCriadorLookup*>())
        lookup->SairCodigo();
    if (!QueryNF.IsEditing() || EditLoteCod->text().trimmed().isEmpty())
        return;
    ConferirLoteExistente();
}

// Asks what to do when the typed lot is already listed. Altering loads its quantities into the
// panel, and EditQtdeEnter later writes them back to the same row. Excluding deletes the row. Any
// answer but altering ends with an empty panel and the focus back on the lot code. The row found
// by Locate stays current, and the reads and the delete act on it.
void TFormEntrLote::ConferirLoteExistente()
{
    // "00045" is read as lot 45; text that is not a number becomes 0 and is left for the checks in
    // EditQtdeEnter.
    const int lote = RemoverZerosEsquerda(EditLoteCod->text().trimmed()).toInt();
    if (lote <= 0 || !QueryNFILote.Locate(QStringLiteral("nfilotelotecod"), lote))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // Loaded with up to four decimals and no thousands separator, unlike the grid's two
        // decimals, so that saving an unchanged 1.2345 does not round it.
        EditQtde->setText(FormatFloat(QStringLiteral("0.####"), QueryNFILote[u"nfiloteqtde"].AsFloat()));
        EditQtdePend->setText(FormatFloat(QStringLiteral("0.####"), QueryNFILote[u"nfiloteqtdedevolpend"].AsFloat()));
        // What the clerk types next replaces the quantity loaded, even if the edit took the focus before it.
        QLineEdit* proximo = Devolucao() ? EditQtdePend : EditQtde;
        proximo->setFocus();
        proximo->selectAll();
        return;
    }
    // Removes the row from the cached dataset only; the database changes when the invoice is
    // saved, and cancelling brings the lot back.
    if (r == QLatin1String("mrExcluir"))
        QueryNFILote.Delete();
    LimparPainel();
    EditLoteCod->setFocus();
}

void TFormEntrLote::DBGridNFILoteDblClick()
{
    if (!QueryNF.IsEditing() || !QueryNFILote.Active() || QueryNFILote.IsEmpty())
        return;
    // The panel is filled from the row because this path does not go through the lookup that fills
    // the description when the code edit is left.
    EditLoteCod->setText(QueryNFILote[u"nfilotelotecod"].AsString());
    EditLoteDes->setText(QueryNFILote[u"lotedes"].AsString());
    ConferirLoteExistente();
}

// Adds the typed lot to the current line, or changes it when already there, after checking the
// panel. Each refusal shows one warning, puts the focus on the edit to correct and leaves the
// typed values in place. The total against the line is not checked here, since a line is often
// split over several lots; that waits for the save.
void TFormEntrLote::EditQtdeEnter()
{
    if (!QueryNF.IsEditing() || !QueryNFI.Active() || QueryNFI.IsEmpty())
        return;
    const int lote = RemoverZerosEsquerda(EditLoteCod->text().trimmed()).toInt();
    if (EditLoteCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Lote."), tmAdvertencia);
        EditLoteCod->setFocus();
        return;
    }
    if (EditQtde->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        EditQtde->setFocus();
        return;
    }
    const double qtde = ConverterTextoNumero(EditQtde->text());
    // Outside a return the pending edit is hidden, so its text is ignored and 0 is stored.
    const double pendente = Devolucao() ? ConverterTextoNumero(EditQtdePend->text()) : 0;
    if (qtde <= 0) {
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior do que zero."), tmAdvertencia);
        EditQtde->setFocus();
        return;
    }
    // The pending part is contained in the quantity: 5 pending of 5 is accepted, 6 of 5 is
    // refused.
    if (pendente > qtde) {
        MostrarMensagem(QStringLiteral("A quantidade pendente não pode ser maior do que a quantidade."), tmAdvertencia);
        EditQtdePend->setFocus();
        return;
    }
    const int produto = QueryNFI[u"nfiprocod"].AsInteger();
    // The lot must belong to the current line's product; a code that exists only for another
    // product is refused here.
    if (!Lookups::LoteProduto.Existe(lote, QVariantList{produto})) {
        MostrarMensagem(QStringLiteral("O lote informado não é um lote do produto do item."), tmAdvertencia);
        EditLoteCod->setFocus();
        return;
    }
    TDataSet& l = QueryNFILote;
    const TDataSet& i = QueryNFI;
    const TDataSet& nf = QueryNF;
    // A lot the line has already is edited, keeping its row's keys; a new one takes the line's packaging.
    if (l.Locate(QStringLiteral("nfilotelotecod"), lote)) {
        // The quantity typed replaces the row's and is not added to it: lot 45 held with 10 and
        // entered again with 4 ends with 4.
        l.Edit();
    } else {
        l.Append();
        l[u"nfilotenfcod"].SetValue(nf[u"nfcod"].Value());
        l[u"nfilotenfempparcod"].SetValue(nf[u"nfempparcod"].Value());
        l[u"nfilotenfparcod"].SetValue(nf[u"nfparcod"].Value());
        l[u"nfilotenfnum"].SetValue(nf[u"nfnum"].Value());
        l[u"nfilotenfserie"].SetValue(nf[u"nfserie"].Value());
        l[u"nfiloteprocod"].SetAsInteger(produto);
        // Left null when the line has no packaging, the form that the line filter and
        // ConferirQuantidades read as a lot without one.
        if (i[u"nfiuvecod"].AsInteger() > 0)
            l[u"nfiloteuvecod"].SetAsInteger(i[u"nfiuvecod"].AsInteger());
        l[u"nfiloteuvedes"].SetAsString(i[u"embdes"].AsString());
        l[u"nfiloteuveun"].SetAsString(i[u"embun"].AsString());
        // The line query already settled this: an nfiuvemult of 0 with an nfipuvemult of 12 gives
        // 12, and when both are 0 or null it gives 1, so the multiplier is not stored as 0 for
        // lack of data.
        l[u"nfiloteuvemult"].SetAsFloat(i[u"embmult"].AsFloat());
        l[u"nfilotelotecod"].SetAsInteger(lote);
    }
    // User and time are stamped on a changed lot as well as on a new one, with the time taken from
    // the server so that workstation clocks do not matter.
    l[u"nfilotecadusuparcod"].SetAsInteger(Sessao().Usuario);
    l[u"nfilotecadhorario"].SetAsDateTime(ObterDataHoraServidor());
    l[u"nfiloteqtde"].SetAsFloat(qtde);
    l[u"nfiloteqtdedevolpend"].SetAsFloat(pendente);
    l.Post();
    LimparPainel();
    EditLoteCod->setFocus();
}

// Only warns: the date stays as it is and the focus is not held. An exit date equal to the issue
// date or to nfdtlan passes, a missing one of these skips its comparison, and at most one message
// is shown.
void TFormEntrLote::DBEdit6Exit()
{
    const TDataSet& nf = QueryNF;
    if (!nf.Active() || nf.IsEmpty() || nf[u"nfdtsai"].IsNull())
        return;
    const QDate saida = nf[u"nfdtsai"].AsDate();
    if (!nf[u"nfdtemi"].IsNull() && nf[u"nfdtemi"].AsDate() > saida)
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
    else if (!nf[u"nfdtlan"].IsNull() && saida > nf[u"nfdtlan"].AsDate())
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
}

// ---- frame ---------------------------------------------------------------------------------------------------------

void TFormEntrLote::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, nullptr);
    // A key already handled comes back as 0 and must not be passed to the base form, which could
    // act on it a second time.
    if (Key)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormEntrLote::FormClose(TCloseAction& Action)
{
    // When FecharTela refuses, the form stays open and the lists are left untouched, so the typed
    // lots survive. The queries are closed only once closing is certain.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFILote.Close();
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

// Has to run before the screen is opened by its class name; each opening then builds a new form
// through the registered function.
void InstalarTelasEntradaLote()
{
    RegistrarClasseTela(QStringLiteral("TFormEntrLote"), [] { return new TFormEntrLote; });
}

} // namespace tavoren
