/*
 * Shows one sales order with its items and lets the volume count and the two weights be changed.
 * Abrir or the search loads QPV, and each scroll of QPV reopens QPVI for that order, looks up the
 * customer's name and refreshes the buttons. tbAlterarClick puts QPV in edit state, and
 * tbGravarClick asks for confirmation, writes through GravarVolumesPedido and loads the order
 * again.
 */
#include "UnFormManVolumePedido.h"

#include "logistics/transport/UnServicoTransporte.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

TFormManVolumePedido::TFormManVolumePedido(QWidget* parent)
    : TFormBase(parent),
      QPV(SQLVolumesPedido()),
      QPVI("select pvcod, procod, prodes, uvedes, pviqtde, pvivlven, pvivltotal, pviprocod, pviuvecod from pv join pvi "
           "on pvipvcod = pvcod and pvipvempparcod = pvempparcod join pro on procod = pviprocod left join uve on uvecod "
           "= f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod) where pvcod = :0 and "
           "pvempparcod = :1 order by prodes"),
      DsPV(&QPV, true), DsPVI(&QPVI, false)
{
    DefinirAjudaF1(this, 38);
    QPV.Name = QStringLiteral("QPV");
    QPVI.Name = QStringLiteral("QPVI");
    QPV.SetCachedUpdates(true);
    QPV.SetFieldDefs(DeclaracaoFormManVolumePedido().Campos(QStringLiteral("pv")));
    // The screen only changes existing orders, so a new or deleted row is stopped before it
    // reaches the cached set.
    QPV.BeforeInsert = [](TDataSet&) { Abort(); };
    QPV.BeforeDelete = [](TDataSet&) { Abort(); };
    QPVI.DeclararDinheiro({"pvivlven", "pvivltotal"});
    // The items are closed first, so an empty result leaves the grid blank instead of showing the
    // previous order's lines. EditCliente is used here without a null check, so QPV must not be
    // opened before Construir has bound it.
    QPV.AfterScroll = [this](TDataSet& d) {
        QPVI.Close();
        const bool ha = d.Active() && !d.IsEmpty();
        if (ha)
            QPVI.Open(QVariantList{d[u"pvcod"].AsInteger(), d[u"pvempparcod"].AsInteger()});
        EditCliente->setText(ha ? AbrirConsultaValor(QStringLiteral("select pardes from par where parcod =:0 "),
                                                     d[u"pvcliparcod"].AsInteger())
                                      .toString()
                                : QString());
        atualizarBotoes();
    };
    DsPV.OnStateChange = [this](TDataSource&) { atualizarBotoes(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormManVolumePedido(), {{"pv", &DsPV}, {"pvi", &DsPVI}});
    setWindowTitle(QStringLiteral("Manutenção de Volumes"));
    atualizarBotoes();
}

TFormManVolumePedido::~TFormManVolumePedido() = default;

void TFormManVolumePedido::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QPV);
    atualizarBotoes();
}

void TFormManVolumePedido::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QPV, Key, Shift, this, nullptr);
}

void TFormManVolumePedido::FormClose(TCloseAction& Action)
{
    if (!FecharTela(this, &QPV)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormManVolumePedido::atualizarBotoes()
{
    // The button pointers stay null until Construir binds them, and DsPV's state handler is set
    // before that.
    if (!tbAlterar)
        return;
    const bool ha = QPV.Active() && !QPV.IsEmpty(), editando = QPV.IsEditing();
    tbAlterar->setEnabled(ha && !editando);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
}

void TFormManVolumePedido::Abrir(int Pedido)
{
    QPV.Close();
    QPV.Open(QVariantList{Pedido, Sessao().Empresa});
}

void TFormManVolumePedido::tbBuscarClick()
{
    MostrarPesquisaDataSource(TConsultaBusca(SQLBuscaVolumesPedido(Sessao().Empresa)), &DsPV, nullptr, true);
    atualizarBotoes();
}

void TFormManVolumePedido::tbAlterarClick()
{
    if (QPV.Active() && !QPV.IsEmpty())
        QPV.Edit();
}

void TFormManVolumePedido::tbGravarClick()
{
    if (!QPV.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar? "), tmConfirmacao) != mrYes)
        return;
    // The key is copied now because QPV is closed before it is opened again with these two values.
    const int pedido = QPV[u"pvcod"].AsInteger(), empresa = QPV[u"pvempparcod"].AsInteger();
    try {
        QPV.Post();
        // Post comes first so that the typed values are the row's values when they are read here.
        // CommitUpdates is reached only if the write did not throw; after an error the message is
        // shown and the order is not reloaded.
        GravarVolumesPedido(pedido, empresa, QPV[u"pvvol"].AsFloat(), QPV[u"f_pvpesobruto"].AsFloat(),
                            QPV[u"f_pvpesoliq"].AsFloat());
        QPV.CommitUpdates();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmInformacao);
        return;
    }
    QPV.Close();
    QPV.Open(QVariantList{pedido, empresa});
}

void TFormManVolumePedido::tbSairClick()
{
    close();
}

} // namespace tavoren
