#pragma once
// "Impr.&Mapa" of the basket sales order: the separation map of the order's load ("ym_mapa_sep_pv_balcao", P_CAR)
// asked of the company's report server as PDF (TRelatorioWebBrowser) and fetched by TVisorRelatorio, which hands the
// PDF to the desktop's viewer and shows a failure as a warning. Only once the server answered with the map does the
// order move to "MP", by an update that matches only an order still mappable; a silent or failing server leaves its
// status as it was.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace tavoren {

class TDatabase;
class TVisorRelatorio;

// A budget ("AP"), an order at the cash desk ("MT") or an invoiced one ("FT") is not mapped.
bool StatusMapeavelPedidoCesta(const QString& Status);
// The map's address on the report server (throws ERelatorioNaoConfigurado without one).
QString EnderecoMapaPedidoCesta(int Carga);
// "MP" with the user and the server's time, only while the order is still mappable; false when it no longer was.
bool MarcarPedidoCestaMapeado(TDatabase& Banco, int Pedido, int Empresa, int Usuario);

class TMapaPedidoCesta : public QObject {
    Q_OBJECT
public:
    // The fetch lives in a hidden viewer under `Tela`, so that closing the screen cancels it.
    explicit TMapaPedidoCesta(QWidget* Tela);

    TVisorRelatorio* Visor = nullptr;
    // Told when the request ended: the order moved to "MP" or not.
    std::function<void(bool Mapeado)> AoConcluir;

    // Refused with "Pedido não pode ser mapeado!" (information) for a status not mappable; otherwise the request is
    // made and the screen goes on. False when nothing was asked.
    bool Mapear(int Pedido, int Empresa, int Usuario);

private:
    int m_pedido = 0, m_empresa = 0, m_usuario = 0;
};

} // namespace tavoren
