/*
 * Shows one order with its items and, where the screen asks for them, the lots of the current
 * item, and lets only the load quantities be changed. AbrirPedido reads everything and ends in
 * viewing mode, mudarEstado switches controls between viewing and altering, and Gravar posts
 * pending edits, calls the derived screen's Salvar and reads the order again. Edits stay in cached
 * queries until then, which also keeps the quantity first read next to the new one. The flag
 * m_alterando decides what the buttons, Esc and closing may do.
 */
#include "UnFormPedidoCarga.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

TFormPedidoCarga::TFormPedidoCarga(const TDeclaracaoTela& Declaracao, const QString& SQLPedido,
                                   const QString& SQLNomes, const QString& SQLItens, bool ComLotes, QWidget* parent)
    : TFormBase(parent),
      QueryPV(SQLPedido),
      QueryNomes(SQLNomes),
      QueryPVI(SQLItens),
      QPviLote(QStringLiteral(
          "select pvilotepvipvcod, pviloteprocod, pviloteuvecod, pvilotelotecod, lotedes, pviloteqtde, "
          "pviloteqtdeatecar from pvilote join lote on lotecod = pvilotelotecod where pvilotepvipvcod = :0 and "
          "pvilotepvempparcod = :1 order by pviloteprocod, pviloteuvecod, pvilotelotecod")),
      DsPV(&QueryPV, false),
      DsNomes(&QueryNomes, false),
      DsPVI(&QueryPVI, false),
      DsLote(&QPviLote, false),
      m_comLotes(ComLotes)
{
    DefinirAjudaF1(this, 93);
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPVI.Name = QStringLiteral("QueryPVI");
    QPviLote.Name = QStringLiteral("QPviLote");
    // The screens' own saves write the changes: the caches only hold them until then.
    for (TQuery* q : {&QueryPVI, &QPviLote}) {
        // With cached updates a Post stays in memory, and OldValue still gives the quantity as
        // read, which Linhas and Lotes pass on.
        q->SetCachedUpdates(true);
        // Abort stops the operation by exception, so rows can be changed but not added or removed
        // from the grids.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
        q->BeforeDelete = [](TDataSet&) { Abort(); };
    }
    QueryPVI.BeforePost = [this](TDataSet& d) {
        // The margin absorbs floating-point noise: with pviqtdeate 10, a load quantity of 10.00004
        // passes and 10.0001 is refused.
        if (d[u"pviqtdeatecar"].AsFloat() > d[u"pviqtdeate"].AsFloat() + 0.00005) {
            MostrarMensagem(AvisoQuantidade(), tmAdvertencia);
            Abort();
        }
        // Reached only when the quantity was accepted, and still before the row is posted; derived
        // screens hook in here.
        ItemPostado(d);
    };
    // The lots of the current item only.
    QPviLote.OnFilterRecord = [this](TDataSet& d, bool& aceitar) {
        // With no current item no lot is accepted. Otherwise both pviprocod and pviuvecod have to
        // match, since the same product can appear under another pviuvecod.
        aceitar = QueryPVI.Active() && !QueryPVI.IsEmpty()
                  && d[u"pviloteprocod"].AsInteger() == QueryPVI[u"pviprocod"].AsInteger()
                  && d[u"pviloteuvecod"].AsInteger() == QueryPVI[u"pviuvecod"].AsInteger();
    };
    QPviLote.SetFiltered(true);
    QueryPVI.AfterScroll = [this](TDataSet&) {
        if (!m_comLotes || !QPviLote.Active())
            return;
        // The filter reads the current item, so a move to another item has to run it again; the
        // group is then hidden for an item without lots.
        QPviLote.Refilter();
        if (GroupBoxLotes)
            GroupBoxLotes->setVisible(!QPviLote.IsEmpty());
    };
    Componentes.Construir(AreaCliente(), Declaracao, {{"pv", &DsPV}, {"nomes", &DsNomes}, {"pvi", &DsPVI},
                                                      {"lote", &DsLote}});
    if (GroupBoxLotes)
        GroupBoxLotes->setVisible(false);
    // Must follow Construir, because it looks for the buttons and grids that Construir creates.
    mudarEstado(false);
}

// Zero stands for "no order", whether the query is closed or empty; callers test for it.
int TFormPedidoCarga::Pedido() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcod"].AsInteger() : 0;
}

void TFormPedidoCarga::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Applies the current mode again after PrepararTela instead of forcing viewing mode.
    mudarEstado(m_alterando);
}

void TFormPedidoCarga::mudarEstado(bool Alterando)
{
    m_alterando = Alterando;
    const auto habilitar = [this](const char* nome, bool ligado) {
        // Buttons are found by object name, so a screen that lacks one is simply skipped.
        if (auto* b = findChild<QToolButton*>(QLatin1String(nome)))
            b->setEnabled(ligado);
    };
    const bool temItens = QueryPVI.Active() && !QueryPVI.IsEmpty();
    habilitar("tbGravar", Alterando);
    // Needs at least one item and an order in "MP"; the status is trimmed because the field may
    // come padded with blanks.
    habilitar("tbAlterar", !Alterando && temItens && QueryPV.Active()
                               && QueryPV[u"pvsta"].AsString().trimmed() == QLatin1String("MP"));
    habilitar("tbBuscar", !Alterando);
    habilitar("tbSair", !Alterando);
    LiberarColunasCarga({DBGridItens, DBGridLotes}, Alterando);
    StatusBar1->DefinirTextoPainel(0, Alterando ? QStringLiteral("Alterando") : QString());
}

// Takes the order code from QueryPV, so that query has to be opened first. EditCNPJ is not bound
// to a field and is filled by hand with the formatted document.
void TFormPedidoCarga::lerNomes()
{
    QueryNomes.Close();
    QueryNomes.Open(QVariantList{Pedido(), Sessao().Empresa});
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditCNPJ")))
        e->setText(TextoDocumento(QueryNomes[u"cnpj"].AsString()));
}

void TFormPedidoCarga::AbrirPedido(int Pedido)
{
    QueryPV.Close();
    QueryPV.Open(QVariantList{Pedido, Sessao().Empresa});
    lerNomes();
    // Lots are opened before items: the AfterScroll handler of the items does nothing while the
    // lots are closed.
    QPviLote.Close();
    if (m_comLotes)
        QPviLote.Open(QVariantList{Pedido, Sessao().Empresa});
    QueryPVI.Close();
    QueryPVI.Open(QVariantList{Pedido, Sessao().Empresa});
    mudarEstado(false);
}

void TFormPedidoCarga::tbBuscarClick()
{
    if (m_alterando)
        return;
    MostrarPesquisaDataSource(TConsultaBusca(SQLBusca()), &DsPV, nullptr, true);
    // Opens whichever order QueryPV holds after the search, so if the shown order is still there
    // it is just read again.
    if (Pedido() > 0)
        AbrirPedido(Pedido());
}

void TFormPedidoCarga::tbAlterarClick()
{
    if (m_alterando || Pedido() == 0)
        return;
    mudarEstado(true);
    if (DBGridItens)
        DBGridItens->setFocus();
}

QList<TLinhaCarga> TFormPedidoCarga::Linhas() const
{
    QList<TLinhaCarga> r;
    if (!QueryPVI.Active())
        return r;
    auto& q = const_cast<TQuery&>(QueryPVI);
    q.VisitarRegistros([&](bool) {
        // Passes the read and the current quantity together: an item read with 10 and changed to 8
        // gives 10 and 8, which lets the save notice a line changed elsewhere.
        r << TLinhaCarga{Pedido(), q[u"pviprocod"].AsInteger(), q[u"pviuvecod"].AsInteger(),
                         q[u"pviqtdeatecar"].OldValue().toDouble(), q[u"pviqtdeatecar"].AsFloat(),
                         q[u"prodes"].AsString().trimmed()};
    });
    return r;
}

QList<TLoteCarga> TFormPedidoCarga::Lotes() const
{
    QList<TLoteCarga> r;
    // A screen without lots returns an empty list here.
    if (!m_comLotes || !QPviLote.Active())
        return r;
    auto& q = const_cast<TQuery&>(QPviLote);
    q.VisitarRegistros([&](bool) {
        r << TLoteCarga{Pedido(), q[u"pviloteprocod"].AsInteger(), q[u"pviloteuvecod"].AsInteger(),
                        q[u"pvilotelotecod"].AsInteger(), q[u"pviloteqtdeatecar"].OldValue().toDouble(),
                        q[u"pviloteqtdeatecar"].AsFloat()};
    });
    return r;
}

bool TFormPedidoCarga::Gravar()
{
    if (!m_alterando)
        return false;
    // An empty question skips the prompt; any answer other than yes leaves the screen altering
    // with its edits kept.
    if (const QString p = PerguntaGravar(); !p.isEmpty() && MostrarMensagem(p, tmConfirmacao) != mrYes)
        return false;
    try {
        // A quantity still being typed is not in the record until it is posted. Items go first,
        // and a refusal by their BeforePost ends the save before Salvar is called.
        for (TQuery* q : {&QueryPVI, &QPviLote})
            if (q->Active() && (q->IsEditing()))
                q->Post();
        Salvar(Pedido());
    } catch (const EAbort&) {
        // The quantity check has already shown its warning before aborting, so no second message
        // is given.
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Written: what the database holds now is shown.
    AbrirPedido(Pedido());
    return true;
}

void TFormPedidoCarga::tbGravarClick()
{
    Gravar();
}

void TFormPedidoCarga::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_alterando) {
        // The key is consumed whatever the answer, so the base handler does not see an Esc typed
        // while altering. Giving up reads the order again, which drops the edits.
        Key = 0;
        if (DesistirAlteracao())
            AbrirPedido(Pedido());
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormPedidoCarga::FormClose(TCloseAction& Action)
{
    // Gravar is passed as a callback, so it runs only if the user chooses to save; a failed save
    // keeps the screen open.
    if (!FecharComAlteracao(m_alterando, [this] { return Gravar(); })) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void LiberarColunasCarga(std::initializer_list<TDBGrid*> Grades, bool Alterando)
{
    for (TDBGrid* g : Grades) {
        // Null grids are allowed, for screens that have no lots grid.
        if (!g)
            continue;
        // The grid flag follows the mode while the column flags stay the same in both modes, so
        // other columns remain locked even while altering.
        g->SetReadOnly(!Alterando);
        for (int i = 0; i < g->ColumnCount(); ++i) {
            const bool editavel = g->Columns(i)->FieldName == QLatin1String("pviqtdeatecar")
                                  || g->Columns(i)->FieldName == QLatin1String("pviloteqtdeatecar");
            g->Columns(i)->SetReadOnly(!editavel);
            if (editavel)
                g->Columns(i)->SetColor(Alterando ? QColor(Qt::white) : QColor(0xec, 0xe9, 0xd8));
        }
    }
}

bool DesistirAlteracao()
{
    return MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes;
}

bool FecharComAlteracao(bool Alterando, const std::function<bool()>& Gravar)
{
    if (!Alterando)
        return true;
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
    // Cancel gives false; no gives true without saving; yes gives the result of Gravar, so a
    // refused save also stops the closing.
    return r != mrCancel && (r != mrYes || Gravar());
}

} // namespace tavoren
