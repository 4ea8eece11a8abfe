#pragma once
// "Imprimir Listagem de boletos": the company's open receivable titles paid by bank slip that the filters select
// (the load's titles when a load is given), every one marked at first; "&Imprimir" lists the marked ones through
// the report project "ListBolDoc.RAV" and, once the listing was made, records on each of them that it was printed
// (doc.docimpresso, through src/finance/services, in one transaction): a listing that fails marks nothing. Every
// filter value is bound.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

struct TFiltrosListagemBoletos {
    int Empresa = 0, Carga = 0, Devedor = 0;
    bool QualquerData = false;
    QDate Inicio, Fim;
    bool Impressos = false; // "Impressos"; otherwise "Não Impressos" (never printed: no mark, or "N")
};
// The open ("LA") titles of collection types of kind "BO", with the debtor's billing address, every row marked
// ("check" = 'X'); ordered by debtor and due date.
TTrechoSQL SQLListagemBoletos(const TFiltrosListagemBoletos& Filtros);

class TFrmRelBol : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelBol(QWidget* parent = nullptr);

    TQuery QBolDoc;
    TDataSource DsBolDoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditCar = nullptr, *EditDev = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox* CheckQualquerData = nullptr;
    QComboBox* ComboImpresso = nullptr;
    QAbstractButton* btnImprimir = nullptr;
    TDBGrid* DBGridBol = nullptr;

    TFiltrosListagemBoletos Filtros() const;
    void Selecionar();
    void Imprimir();
    void Sair();

    void FormClose(TCloseAction& Action) override;

private:
    TGridCustomizado* m_marcas = nullptr;
    bool m_imprimindo = false;
};

const TDeclaracaoTela& DeclaracaoFrmRelBol();

} // namespace tavoren
