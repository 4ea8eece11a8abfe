#pragma once
// "Busca - v13.11.05.1": the company's basket and counter orders, newest first, searched as typed in any column of
// the grid (TBuscaIncrementalGrade). The status boxes, the client, the rep, the load and the invoice number narrow the
// list, every value bound; an invoice number is matched by existence, so an order with two invoices is listed once.
// A rep who may not see other reps' orders (confvenvispedoutven "N" of the logged-in company) sees his own only. The
// caller reads the chosen order. The components are declared in UnFormPVCBBuscaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QColor;
class QLineEdit;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormPVCBBusca();

class TFormPVCBBusca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVCBBusca(QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    QCheckBox *cbOrcamento = nullptr, *cbVenda = nullptr, *cbSeparando = nullptr, *cbNoCaixa = nullptr,
              *cbFaturado = nullptr;
    QLineEdit *EditCliente = nullptr, *EditVendedor = nullptr, *EditCarregamento = nullptr, *EditNota = nullptr;
    QLineEdit *EditClienteDes = nullptr, *EditClienteFan = nullptr, *EditVendedorDes = nullptr,
              *EditMotorista = nullptr;
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The list built again from the boxes and filters (the typed search starts over).
    void Selecionar();
    // The code filters: a known code shows its names, an unknown one opens the list, and the list is read again.
    void EditClienteExit();
    void EditVendedorExit();
    void EditCarregamentoExit();
    void bbClienteClick();
    void bbVendedorClick();
    void bbCarregamentoClick();
    // The colour of a row by its status text; none for another status.
    static QColor CorStatus(const QString& Status);
    // The current row chosen (nothing on an empty list); the dialog closes either way.
    void DBGridBDblClick();

    int PedidoEscolhido() const { return m_escolhido; }

private:
    int m_escolhido = 0;
};

} // namespace tavoren
