#pragma once
// "Consulta Pedido de Venda Carregamento": the company's orders arranged as a load is put together - the routes, the
// localities of the route under the cursor and the orders of the locality under the cursor, each level with its
// totals (ConsultaPVCar.h, every typed value bound). Read-only: the orders of a locality are exported to a file and
// the whole selection printed as a route listing, a PDF drawn on the report layer. See
// docs/order-consultations.md.

#include "ConsultaPVCar.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPainter;
class QPdfWriter;

namespace tavoren {

class TFormConsultaPVCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPVCar(QWidget* parent = nullptr);
    ~TFormConsultaPVCar() override;

    TQuery QueryRota, QueryLoc, QueryPV;
    TDataSource DsRota, DsLoc, DsPV;
    TConstrutorTela Componentes{this};

    TFiltroConsultaPVCar Filtro() const;

    void ToolButton3Click();    // "&Selecionar"
    void ToolButton5Click();    // "Exportar"
    void ToolButton4Click();    // "Imprimir"
    void tbSairClick();
    void BitBtn3Click();        // "&Mais Filtros"
    // Leaving the product typed anew: one sale packaging of the company is taken at once, several are listed.
    void ConferirProduto();
    void bbProClick();
    void QueryRotaAfterScroll();
    void QueryLocAfterScroll();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    // Every route, its localities and their orders of the last selection, drawn on landscape pages.
    void RvConsRotaPrint(QPdfWriter& Pdf, QPainter& Pintor);
    QString texto(const char* controle) const;
    int indice(const char* controle) const;
    TFiltroConsultaPVCar m_filtro; // the filters of the last selection: the levels below and the print keep them
};

const TDeclaracaoTela& DeclaracaoFormConsultaPVCar();

} // namespace tavoren
