#pragma once
// "Relatório Clientes X Produto." (key "frmrelcliqtdeanimais"): clients with their head of cattle, contact data, the
// total of their sales invoices and the items of their latest sales invoice, printed through "CliQtdeAnimais.RAV".
// A client is listed once, with its latest sales invoice by issue date (the highest number, series and company break
// a tie; deleted invoices are no sales, there nor in the total); the items of every listed invoice are read in one statement. The client code and the number of animals are
// bound; a number of animals that is not a number is refused with a message. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;

namespace tavoren {

struct TFiltrosCliQtdeAnimais {
    int Cliente = 0;
    bool ComAnimais = false;
    int Comparacao = 0; // "Superior a :" 0, "Inferior a   :" 1, "Igual a :" 2
    double Animais = 0;
};

namespace SQLCliQtdeAnimais {
TTrechoSQL Clientes(const TFiltrosCliQtdeAnimais& Filtros);
// The items of every listed client's latest sales invoice, with the product's description as prodes.
TTrechoSQL Itens(const TFiltrosCliQtdeAnimais& Filtros);
} // namespace SQLCliQtdeAnimais

class TFrmRelCliQtdeAnimais : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelCliQtdeAnimais(QWidget* parent = nullptr);

    TQuery QCli, QPro;
    TDataSource DSCli, DSPro;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCli = nullptr, *EditQtdeAnimais = nullptr;
    QComboBox* ComboFlagV = nullptr;

    void ToolButton1Click();
    void tbSairClick() { close(); }
    void tbNada() {}
};

const TDeclaracaoTela& DeclaracaoFrmRelCliQtdeAnimais();

} // namespace tavoren
