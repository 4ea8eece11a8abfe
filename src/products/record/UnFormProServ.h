#pragma once
// The service items register "Cadastro de Serviços" (dispatcher key "formproserv"): the items that service invoices
// charge (table proserv), with description, unit, reference, NCM, price and notes; page "Relação" lists the items
// that match its filter, printed or exported. A save that fails keeps what was typed on screen, in alteration, so
// it can be corrected and saved again. The components are declared in UnFormProServTela.cpp.

#include "framework/crud/UnFormCRUD.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

class QLabel;
class QTabWidget;

namespace tavoren {

class TFormProServ : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormProServ(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DsProServ; }

    TUpdateSQL UsProServ;
    TQuery QProServ; // "select * from proserv where proservcod = :0"
    TDataSource DsProServ;
    TQuery QRelServ; // the "Relação" listing
    TDataSource DsRelServ;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QLabel* Panel20 = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    // Posts the item (its checks) and applies it in a transaction; a failure is rolled back and shown, and the item
    // stays in alteration with what was typed.
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    // "Relação": the service items whose description holds the filter's text, their count and the results page.
    void bbSelecionarClick();
    void bbImprimirClick();
    void bbExportarClick();

    void QProServNewRecord(TDataSet& DataSet);
    // Price above zero, audit columns, the trimmed description unused by another item, the new code.
    void QProServBeforePost(TDataSet& DataSet);

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
};

const TDeclaracaoTela& DeclaracaoFormProServ();

} // namespace tavoren
