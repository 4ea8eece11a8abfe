#pragma once
// The basket order's information pages, beside the order: "Débito/Crédito do Vendedor" (f_calc_debcred of the
// order's rep for "DCP", "PDC" and "FCC"), "Extrato Financeiro do Cliente" (the client's titles in "LA", "DD",
// "DR", "RE", "EP", "PT" with interest, and the purchase figures of the desk's statement) and "Histórico de Compras
// do Cliente" (the desk's invoice history and items). Each page is read when it is shown; every value is bound.
// Layout: UnInformacoesPedidoCestaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QWidget>

class QLineEdit;
class QTabWidget;

namespace tavoren {

class TFormPVCB;

const TDeclaracaoTela& DeclaracaoInformacoesPedidoCesta();

class TInformacoesPedidoCesta : public QWidget {
    Q_OBJECT
public:
    explicit TInformacoesPedidoCesta(QWidget* parent = nullptr);

    TQuery QueryExt, QueryNF, QueryNFI;
    TDataSource DsExt, DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditDebCredPedido = nullptr, *EditDebCredPrevisto = nullptr, *EditDebCredAcumulado = nullptr;

    // The order whose pages are shown (rep and client); the page on display read again.
    void Mostrar(int Representante, int Cliente);
    void PageControl1Change();

private:
    int m_rca = 0, m_cliente = 0;
};

// Puts the pages under the order screen's client area.
void MontarInformacoesPedidoCesta(TFormPVCB& Tela);

} // namespace tavoren
