#pragma once
// The cancellation of a payment with an own cheque (menu "Financeiro" > "Contas a Pagar" > "Cancelamento de
// Pagamento com Cheque"): an issued cheque whose titles all still wait for it to clear is found, its titles and data
// shown, and "&Cancelar" undoes the payment through CancelarPagamentoCheque (UnChequeProprio.h): the cheque row
// deleted, each title back to its earlier status, number and account, its share of the interest given back. The
// account's last cheque number and the cash movements stay as they are.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;

class TFrmCanCheque : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCanCheque(QWidget* parent = nullptr);

    TQuery QueryDoc, QueryCheque;
    TDataSource DsDoc, DsCheque;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditNCheque = nullptr, *EditAg = nullptr,
              *EditCC = nullptr, *EditEmitente = nullptr, *EditNominal = nullptr, *EditValor = nullptr,
              *EditJuros = nullptr;
    QLabel* LabelTotal = nullptr;
    TDBGrid* DBGridDoc = nullptr;

    // "&Buscar": the cheques whose titles (on the cheque's own account) all still wait for it to clear - none
    // renegotiated, settled or deleted -, newest first; the one chosen shown with its titles.
    void tbBuscarClick();
    void tbCancelarClick();
    void tbSairClick() { close(); }

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void mostrarCheque();
    void limparCheque();
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFrmCanCheque();

} // namespace tavoren
