#pragma once
// "Venda Futura": the deliveries of a sale invoiced earlier under an operation with future delivery. Novo picks the
// sale (UnLNFVF.h, mode 'N') and builds the delivery from its items and lots ("Total": what remains of each;
// "Parcial": nothing, the user types the quantities); the user chooses the delivery operation and types per item and
// lot the quantity delivered. Gravar saves it (UnEntregaVendaFutura.h); Buscar shows a stored delivery (mode 'L') for
// printing its separation map or sending it to the invoice cancellation screen (Excluir). A saved delivery is never
// altered here.

#include "invoicing/returns/UnBaseNotaVenda.h"

namespace tavoren {

class TFormVendFut : public TFormBaseNotaVenda {
    Q_OBJECT
public:
    explicit TFormVendFut(QWidget* parent = nullptr);
    ~TFormVendFut() override;

    TQuery QueryNFE;
    QString StatusOperacaoEntrega;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbImprimirClick() override;
    void PreencherEntrega(int Escolha);
    bool VerificarQuantidadesEntrega();
    void DsDevStateChange() override;
    void QueryDevAfterScroll() override;
    void PageControl1Change(int Pagina) override;

protected:
    void AbrirSelecaoNota(QChar Modo) override;
    void QueryNFIDevBeforePost(TDataSet& d) override;
    void QueryNfiLoteDevBeforePost(TDataSet& d) override;
    void QueryNFIDevnfiqtdeValidate(TField& Campo) override;
    double RestanteItem(int Produto, int Embalagem) const override;
    double RestanteLote(int Produto, int Embalagem, int Lote) const override;

private:
    // The item's CFOP for the delivery's operation and the sale's client; false (said) when the operation lacks it.
    bool DefinirCFOPItem(TDataSet& d);
    // The items given their quantity before the operation was chosen take its CFOP.
    void OperacaoMudou();
};

const TDeclaracaoTela& DeclaracaoFormVendFut();

} // namespace tavoren
