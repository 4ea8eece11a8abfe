#pragma once
// "Reltório Total de Vendas para CPF": for the session's company, the invoices of the period and the approved
// orders against their part sold to individuals (a CPF/CNPJ of at most 11 characters) and the billing forecast of
// both, on one landscape A4 page drawn by the program (TDMImpressao::ExecutarRelatorioA4). A base total of 0
// prints its percentage as "0,00 %".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QDateEdit;
class QPainter;
class QPdfWriter;

namespace tavoren {

// The four sums: invoiced (T1), invoiced to individuals (T2), approved orders (T3) and orders to individuals (T4);
// the orders whatever their date. Every value is bound.
struct TTotaisVendaCPF {
    double T1 = 0, T2 = 0, T3 = 0, T4 = 0;
};
TTotaisVendaCPF LerTotaisVendaCPF(const QDate& De, const QDate& Ate, int Empresa);
// "12,50 %": the part over the base; "0,00 %" when the base is 0.
QString PercentualCPF(double Parte, double Base);

class TFormRelTotalVenCPF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelTotalVenCPF(QWidget* parent = nullptr);

    TConstrutorTela Tela{this};
    QDateEdit *DtmI = nullptr, *DtmF = nullptr;

    // "&Imprimir": the sums, then the page.
    void ToolButton1Click();
    void tbSairClick() { close(); }

private:
    void Desenhar(QPdfWriter& Pdf, QPainter& Pintor, const TTotaisVendaCPF& T);
};

const TDeclaracaoTela& DeclaracaoFormRelTotalVenCPF();

} // namespace tavoren
