#pragma once
// The base of the report screens with a result page: "Filtros" (the output "Formato Saída" and the screen's own
// filters in Panel2) and "Resultado", where the report server's page is fetched and shown (TVisorRelatorio: the
// progress, then the page or the file in the desktop's viewer). A screen overrides tbGerarClick: the base's first
// (it shows the result page), then its request, ending in Exibir:
//
//     void TFormRelCliSemVen::tbGerarClick() {
//         TFormBaseRelJasper::tbGerarClick();
//         TRelatorioWebBrowser r(QStringLiteral("tv_cliente_sem_venda"));   // throws when no server is set
//         r.AdicionarParametro(...);
//         Exibir(r);
//     }
// The address edit shows only for the support login.

#include "UnVisorRelatorio.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TRelatorioWebBrowser;

class TFormBaseRelJasper : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseRelJasper(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *Panel2 = nullptr;
    QGroupBox* rgFormato = nullptr;
    QGroupBox* gbEndereco = nullptr;
    QLineEdit* EditEndereco = nullptr;
    TVisorRelatorio* Visor = nullptr;
    QLabel* lbPerc = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // "Visualizar(HTML)" 3, "PDF" 1, "Excel(XLS)" 2.
    int ObterTipoSaida() const;
    virtual void tbGerarClick();
    void tbSairClick() { close(); }

protected:
    // Fetches the request's address in the output kind and shows it on the result page.
    void Exibir(const TRelatorioWebBrowser& Requisicao);
};

} // namespace tavoren
