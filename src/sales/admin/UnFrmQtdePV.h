#pragma once
// "Qtde de Pedidos e Venda" (key "frmqtdepv"): a small tool window counting the orders of fiscal operation 213 that
// are neither excluded, refused nor rejected, by month of launch, newest first, with their total in the status bar.
// Every company's orders are counted: the count is the operation's, not the logged-in company's.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;

class TFrmQtdePV : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmQtdePV(QWidget* parent = nullptr);

    TQuery QueryQtde;
    TDataSource DsQtde;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
};

const TDeclaracaoTela& DeclaracaoFrmQtdePV();

} // namespace tavoren
