#pragma once
// The lots register "Manutenção de Lote": a lot of a product with its number, manufacture and expiry dates (date
// pickers written into the record) and laboratory; its description is composed from them while editing and may
// still be changed. A lot an invoice item names cannot be deleted. One open at a time. The model is ModeloLote
// (UnModelosProduto.h).

#include "framework/crud/UnBaseCadastro.h"

#include <QDateEdit>

namespace tavoren {

class TFormLote : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormLote(QWidget* parent = nullptr);

    QDateEdit* const DTPDtFab;
    QDateEdit* const DTPDtVenc;

    // The description from the lot's parts, stored only while the lot is inserted or altered.
    void MontarDescricao();

    void DsCadastroStateChange(TDataSource& Sender) override;
    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
};

const TDeclaracaoTela& DeclaracaoFormLote();

} // namespace tavoren
