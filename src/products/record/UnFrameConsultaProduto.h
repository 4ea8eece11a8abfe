#pragma once
// The consultation tab of both product registers (the retail TFormProduto and the wholesale TFormPro): "Relação",
// the company's products with their main packaging, supplier, hierarchy and internal ICMS data, filtered, printed
// ("RelPro.RAV") and exported; "Extrato movimentação", the stock movement statement frame; and "Extrato
// movimentação de lote", the invoices of a period that moved the product with the lots of each item. Nothing here
// changes data. The host writes the product whenever one is opened (DefinirProduto).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QFrame>

class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TFrameFormProConsultaExtratoMovimentacao;

class TFrameConsultaProduto : public QFrame {
    Q_OBJECT
public:
    explicit TFrameConsultaProduto(QWidget* parent = nullptr);

    void DefinirProduto(int Codigo);
    int CodigoProduto() const { return m_produto; }

    TQuery QRelPro;
    TDataSource DsRelPro;
    TQuery QueryExtLote;
    TDataSource DsExtLote;
    QTabWidget *PageControl3 = nullptr, *PageControl4 = nullptr;
    QComboBox *cbTipoForn = nullptr, *cbDispVenda = nullptr;
    QLabel* Panel20 = nullptr;
    QDateEdit *DTPExtLoteIni = nullptr, *DTPExtLoteFim = nullptr;
    TFrameFormProConsultaExtratoMovimentacao* FrameFormProConsultaExtratoMovimentacao1 = nullptr;

    // The listing's statement and its values for the filters as they stand (:0 the company, then one per filled
    // filter). The supplier type chooses which supplier row is joined: "Alternativo" the alternative ones,
    // "Principal" the main one, "Todos" the main one or, with a supplier given, that supplier's row of any type.
    QString SQLListagem(QVariantList& Valores) const;
    // "&Selecionar": the listing, "Qtde Total: " and the results page.
    void bbSelVendClick();
    // "Imprimir": the report project "RelPro.RAV" with "Total", or the information that there is nothing to print.
    void BitBtn2Click();
    // "&Exportar": the export dialog over the listing, named after the desktop and the server's time.
    void BitBtn1Click();
    // The lot statement of the period, or the warning that no product is on screen.
    void bbSelExtLoteClick();
    // The print manager for "EXTRATO_LOTE".
    void bbImprExtLoteClick();

private:
    TConstrutorTela Componentes{this};
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    int m_produto = 0;
};

const TDeclaracaoTela& DeclaracaoFrameConsultaProduto();

} // namespace tavoren
