#pragma once
// The basket order's information pages, beside the order: "Débito/Crédito do Vendedor" (f_calc_debcred of the
// order's rep for "DCP", "PDC" and "FCC"), "Extrato Financeiro do Cliente" (the client's titles in "LA", "DD",
// "DR", "RE", "EP", "PT" with interest, and the purchase figures of the desk's statement) and "Histórico de Compras
// do Cliente" (the desk's invoice history and items), each read when it is shown; and "Mensagem de Gravação", the
// sales-force program's answer to the order, read with the order. Every value is bound.
// Layout: UnInformacoesPedidoCestaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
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
    QPlainTextEdit* MemoGravacao = nullptr;

    // The order whose pages are shown (rep and client); the page on display read again.
    void Mostrar(int Representante, int Cliente);
    void PageControl1Change();
    // The stored answer of the order of the logged-in company; emptied for 0 (an order being typed).
    void MostrarMensagemGravacao(int Pedido);

private:
    int m_rca = 0, m_cliente = 0;
};

// Puts the pages under the order screen's client area.
TInformacoesPedidoCesta* MontarInformacoesPedidoCesta(TFormPVCB& Tela);

} // namespace tavoren
