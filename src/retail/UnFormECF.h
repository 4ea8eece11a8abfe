#pragma once
// The coupon sale "ECF - Emissor de Cupom Fiscal": a sale at the counter (channel "BL") to a client who is a natural
// person, keyed, saved, finalised, invoiced and printed at once on the workstation. It is the retail order's screen
// with the coupon sale's own header: only natural persons are found, a client brings its first collection type and
// principal rep, an automatic block (a returned cheque, an overdue installment) opens the client's analysis, and a
// typed rep is taken as typed (only the list checks it). Items, prices, the order discount, the save
// (TGravacaoPVvarejo) and the finalisation and billing (TFaturamentoPVvarejo) are the retail order's. No payment
// page: every invoice the billing made is printed on its form, or marked printed for a management operation when
// the company prints drafts automatically. See docs/retail.md.

#include "UnPVvarejo.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "sales/rules/UnAddCesta.h"

namespace tavoren {

class TFormECF : public TFormPVvarejo, public IPedidoCesta {
    Q_OBJECT
public:
    explicit TFormECF(QWidget* parent = nullptr);
    ~TFormECF() override;

    // A new sale: the user as rep and the first operation of type "VV".
    void AplicarPadroesVarejo() override;
    // A client chosen on a new sale: refused when blocked (by hand, or automatically with the client's analysis);
    // else its document, limits, fantasy name, first collection type and principal rep ("Não existe RCA
    // configurado para este cliente. Informe um!" without one), then the retail order's book and discount.
    void CarregarCliente(int Cliente) override;
    // Clears the client with its collection type, plan and descriptions.
    void LimparCliente();
    // "&Excluir": the deletion dialog on the order shown, as a counter order's ("formpvbalcao"); then the company's
    // reserved and blocked stock recomputed.
    void tbExcluirClick() override;
    // After a save that left the sale "AA": finalised and billed in the coupon mode, every invoice printed (or
    // marked printed), the screen emptied and the client marked for the automatic block.
    void FinalizarPedido() override;
    // "+": the client register, modally; a new sale's client is cleared afterwards.
    void sbCliClick();
    void MostrarPedido() override;
    void AtualizarEstadoControles() override;
    // "Cesta": the basket dialog on the sale being typed; its lines take their packaging and are served as typed.
    void sbCestaClick();
    TDataSet& CabecalhoCesta() override { return QueryPV; }
    TDataSet& ItensCesta() override { return QueryPVI; }
    double PesoTotalCesta() const override { return m_pesoCesta; }
    void DefinirPesoTotalCesta(double Peso) override;
    int CestaPedido() const override { return m_cesta; }
    void DefinirCestaPedido(int Cesta) override { m_cesta = Cesta; }
    // How the invoices are printed on their forms (empty: by their layouts; tests hand a double).
    TDespachanteFormulario Despachante;
    // "Lei. Fiscal": the fiscal memory read for the current month of the server's clock, its return code told.
    void tbLeiFiscalClick();

protected:
    QStringList statusBusca() const override;
    // The lines with the product's segment, brand and sub-segment and the unit of their own packaging, at the unit
    // value of the packaging's unit.
    QString sqlItensImpressao() const override;
    QString mascaraValorUnitario() const override { return QStringLiteral("#,##0.00"); }

private:
    void recusarCliente();
    // A client being loaded: the focus its messages move leaves the client's edit, which must not load it again.
    bool m_carregandoCliente = false;
    double m_pesoCesta = 0;
    int m_cesta = 0;
};

const TDeclaracaoTela& DeclaracaoFormECF();

// The message of the fiscal memory reading's return code.
QString MensagemLeituraMemoriaFiscal(int Codigo);

} // namespace tavoren
