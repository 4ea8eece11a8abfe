#pragma once
// "Cliente Sem Vendas": the clients without sales in the last days, by the report server ("tv_cliente_sem_venda") on
// the result page of TFormBaseRelJasper. The filters and their table are the family's (UnFormBaseRelFiltros.h); a
// representative without the right to see others' sales has his own code locked in "Vendedor". Key
// "formrelclisemven".

#include "framework/widgets/ConstrutorTela.h"
#include "reports/UnFormBaseRelFiltros.h"
#include "reports/UnFormBaseRelJasper.h"

namespace tavoren {

class TFormRelCliSemVen : public TFormBaseRelJasper {
    Q_OBJECT
public:
    explicit TFormRelCliSemVen(QWidget* parent = nullptr);

    TConstrutorTela Tela{this};
    TFiltrosRelatorio Filtros;

    // The result page, then the report server's page of the filters; no server configured: said, nothing shown.
    void tbGerarClick() override;
};

const TDeclaracaoTela& DeclaracaoFormRelCliSemVen();

} // namespace tavoren
