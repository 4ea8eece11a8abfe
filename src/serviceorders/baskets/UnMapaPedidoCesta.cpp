/*
 * Requests the separation map of an order's load and marks the order as mapped once the map has
 * arrived. Mapear checks the status and starts the request; the outcome comes later through the
 * viewer's Concluido signal, whose handler updates the order and then calls AoConcluir. The order,
 * company and user wait in members between the two steps. The status is tested again inside the
 * update, since it may have changed while the map was being fetched.
 */
#include "UnMapaPedidoCesta.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioJasper.h"
#include "reports/UnVisorRelatorio.h"

namespace tavoren {

// "EX" passes this test; Mapear and the update refuse it themselves. "MP" passes everywhere, so a
// mapped order can be mapped again.
bool StatusMapeavelPedidoCesta(const QString& Status)
{
    const QString s = Status.trimmed();
    return s != QLatin1String("AP") && s != QLatin1String("MT") && s != QLatin1String("FT");
}

QString EnderecoMapaPedidoCesta(int Carga)
{
    TRelatorioWebBrowser r(QStringLiteral("ym_mapa_sep_pv_balcao"));
    r.AdicionarParametroInteiro(QStringLiteral("P_CAR"), Carga);
    return r.MontarURL(1);
}

// The update returns the order's number only if a row matched, and comparing it with Pedido turns
// that into the result. The coalesce matters: with a null status, "not in" would yield null and
// the row would never match.
bool MarcarPedidoCestaMapeado(TDatabase& Banco, int Pedido, int Empresa, int Usuario)
{
    return AbrirConsultaValorPorNumero(Banco,
                                       QStringLiteral("update pv set pvusuparcod=:0, pvhorarioacao=now(), pvsta='MP' "
                                                      "where pvempparcod=:1 and pvcod=:2 and coalesce(pvsta, '') not in "
                                                      "('AP', 'MT', 'FT', 'EX') returning pvcod"),
                                       QVariantList{Usuario, Empresa, Pedido})
               .toInt()
           == Pedido;
}

TMapaPedidoCesta::TMapaPedidoCesta(QWidget* Tela) : QObject(Tela)
{
    Visor = new TVisorRelatorio(Tela);
    Visor->setObjectName(QStringLiteral("VisorMapa"));
    Visor->hide();
    connect(Visor, &TVisorRelatorio::Concluido, this, [this](bool sucesso) {
        // The && keeps a failed fetch from touching the database.
        const bool mapeado = sucesso && MarcarPedidoCestaMapeado(dbkuo(), m_pedido, m_empresa, m_usuario);
        if (sucesso && !mapeado)
            MostrarMensagem(QStringLiteral("Pedido não pode ser mapeado!"), tmInformacao);
        if (AoConcluir)
            AoConcluir(mapeado);
    });
}

bool TMapaPedidoCesta::Mapear(int Pedido, int Empresa, int Usuario)
{
    const QVariantList p = AbrirConsultaValor(QStringLiteral("select pvsta, coalesce(pvcarcod, 0) from pv where "
                                                             "pvcod=:0 and pvempparcod=:1"),
                                              QVariantList{Pedido, Empresa})
                               .toList();
    if (p.isEmpty() || !StatusMapeavelPedidoCesta(p.value(0).toString()) || p.value(0).toString().trimmed() == u"EX") {
        MostrarMensagem(QStringLiteral("Pedido não pode ser mapeado!"), tmInformacao);
        return false;
    }
    QString endereco;
    // A server that isn't configured is caught before the members are set, so no request starts.
    try {
        endereco = EnderecoMapaPedidoCesta(p.value(1).toInt());
    } catch (const ERelatorioNaoConfigurado& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Stored before loading starts, because the completion handler reads them. The true returned
    // below means only that the request was made.
    m_pedido = Pedido;
    m_empresa = Empresa;
    m_usuario = Usuario;
    Visor->Carregar(endereco);
    return true;
}

} // namespace tavoren
