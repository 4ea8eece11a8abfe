/*
 * Finds an order, shows it and puts it back to pending, refusing one that was already invoiced.
 * The search works on DsPv, QPV holds the chosen order, and the scroll and state events keep the
 * code label and the reversal button in step with it. tbEstornarClick only asks and reports; the
 * static EstornarPedido makes the checks and the writes inside one transaction and needs no open
 * screen. After a success the query is closed, which leaves the screen empty for the next search.
 */
#include "UnFormEstPed.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "sales/orders/UnPedido.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QLabel>
#include <QToolButton>

namespace tavoren {

// Construir has to run before tbEstornar is touched, because the declaration's Em() fills that
// pointer. The two handlers are attached after it, so neither can meet a null button. QPV is
// declared before DsPv in the class and therefore exists when its address is passed on.
TFormEstPed::TFormEstPed(QWidget* parent)
    : TFormBase(parent),
      QPV("select pvcod ,pardes , pvsta ,pvvt,pvempparcod from par join pv on pvcliparcod = parcod and pvcod =:0 and "
          "pvempparcod = :1"),
      DsPv(&QPV, false)
{
    DefinirAjudaBotao(this, 38);
    QPV.Name = QStringLiteral("QPV");
    QPV.SetFieldDefs(DeclaracaoFormEstPed().Campos(QStringLiteral("pv")));
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstPed(), {{"pv", &DsPv}});
    setWindowTitle(QStringLiteral("ESTORNO DE PEDIDOS"));
    QPV.AfterScroll = [this](TDataSet& d) { QPVAfterScroll(d); };
    DsPv.OnStateChange = [this](TDataSource& s) { DsPvStateChange(s); };
    tbEstornar->setEnabled(false);
}

TFormEstPed::~TFormEstPed() = default;

void TFormEstPed::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QPV);
    DsPvStateChange(DsPv);
}

void TFormEstPed::FormClose(TCloseAction& Action)
{
    // When FecharTela answers false the form stays open: caNone is set and the base class's close
    // is skipped.
    if (!FecharTela(this, &QPV)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormEstPed::QPVAfterScroll(TDataSet& d)
{
    // The label is found by its object name, as the class keeps no pointer to it. Code 42 reads
    // "000042"; a closed or empty query clears the text.
    if (auto* painel = findChild<QLabel*>(QStringLiteral("PanelCodigo")))
        painel->setText(d.Active() && !d.IsEmpty()
                            ? QStringLiteral(" Código => ") + FormatFloat(QStringLiteral("000000"), d[u"pvcod"].AsInteger())
                            : QString());
    DsPvStateChange(DsPv);
}

void TFormEstPed::DsPvStateChange(TDataSource&)
{
    // The order of the tests matters: the field is read only once the query is known to be open
    // and to have a row.
    tbEstornar->setEnabled(QPV.Active() && !QPV.IsEmpty() && !QPV[u"pardes"].AsString().isEmpty());
}

void TFormEstPed::tbBuscarClick()
{
    // The logged-in company's orders past typing that were never invoiced.
    const QString sql =
        QStringLiteral("select pvcod as Código, pvempparcod as Empresa, pardes as Cliente, pvvt as Valor from pv join "
                       "par on pvcliparcod = parcod where (pardes like :0) and pvempparcod = ")
        + QString::number(Sessao().Empresa)
        + QStringLiteral(" and (pvsta not in ('FT','AP','NC')) and (pvcod not in (select distinct pvspvcod from pvs "
                         "where pvspvsta='FT')) order by pardes");
    // The company number is already joined into the text, which leaves :0, the client name
    // pattern, as the only parameter.
    MostrarPesquisaDataSource(TConsultaBusca(sql), &DsPv, nullptr, true);
}

bool TFormEstPed::EstornarPedido(int Pedido, QString& Motivo)
{
    const int empresa = Sessao().Empresa;
    // Turns true only after the last statement has run, so each early return from the lambda
    // reports a refusal.
    bool feito = false;
    // A static method has no `this` to name the transaction's owner, so the address of this static
    // byte serves as a stable identity.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The order's row locked and read there: an order invoiced meanwhile is refused, not reported done.
        const TStatusPedidoTravado pv = TravarStatusPedido(Pedido, empresa);
        if (!pv.Encontrado) {
            Motivo = QStringLiteral("Pedido não encontrado.");
            return;
        }
        const QString& status = pv.Status;
        // The history counts as well: an order whose current status is not "FT" but which has an
        // "FT" row in pvs is refused too.
        if (status == QLatin1String("FT")
            || ExisteRegistro(QStringLiteral("select 1 from pvs where pvspvempparcod = :0 and pvspvcod = :1 and "
                                             "pvspvsta = 'FT'"),
                              QVariantList{empresa, Pedido})) {
            Motivo = QStringLiteral("Este pedido já foi faturado e não pode ser estornado.");
            return;
        }
        // What the order held is freed: "AP" holds no stock.
        if (PedidoReservaEstoque(pv.StatusOperacao, status))
            LiberarReservaPedidos(TControleTransacao::ObterDatabase(), empresa, {Pedido}, false, false,
                                  QStringLiteral("ESTORNO DE PEDIDO"), QStringLiteral("LIBERACAO DA RESERVA DO PEDIDO"),
                                  Sessao().Usuario);
        // A row whose pvspvsta is null also stays, because NOT IN yields null for it.
        ExecutarComando(QStringLiteral("delete from pvs where pvspvempparcod =:0 and pvspvcod =:1 and (pvspvsta not in "
                                       "('AP','NC','FT'))"),
                        QVariantList{empresa, Pedido});
        ExecutarComando(QStringLiteral("update pv set pvsta='AP' where pvempparcod =:0 and pvcod =:1 and pvsta<>'FT' "),
                        QVariantList{empresa, Pedido});
        feito = true;
    });
    return feito;
}

void TFormEstPed::tbEstornarClick()
{
    if (!QPV.Active() || QPV.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem Certeza que deseja Estornar esse Pedido ?"), tmConfirmacao) != mrYes)
        return;
    QString motivo;
    try {
        // A refusal comes back as false with its text in motivo, an exception through the catch;
        // both leave the query open on the order.
        if (!EstornarPedido(QPV[u"pvcod"].AsInteger(), motivo)) {
            MostrarMensagem(motivo, tmAdvertencia);
            return;
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Pedido Estornado com sucesso."), tmInformacao);
    QPV.Close();
    // Called by hand so that the label and the button follow the closed query: the text clears and
    // the button goes off.
    QPVAfterScroll(QPV);
}

void TFormEstPed::tbSairClick()
{
    close();
}

} // namespace tavoren
