#pragma once
// The simplified DANFE of one NF-e on a narrow continuous form: a strip 90 mm wide as long as its content (key and
// its barcode, emitter, general data, recipient, two lines per item, totals, invoice, instalments, approximate
// taxes, additional information). With the print component's Etiqueta it prints the label: no items, invoice,
// instalments or tax line, and the note's total in their place.

#include "DFeReportFortes.h"

namespace tavoren::nfe {

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
public:
    TfrlDANFeRLSimplificado();

protected:
    void RLNFeBeforePrint(bool& imprimir) override;

private:
    void Construir();
    void Chave();
    void Emitente();
    void DadosGerais();
    void Destinatario();
    void Fatura();
    void Duplicatas();
    void PreencherItem();
    QString Endereco(const TEndereco& e) const;

    double W = 0;
    int m_item = -1;
    int m_qtdItens = 0;

    rl::TBanda* rlb01_Chave = nullptr;
    rl::TBanda* RLb02_Emitente = nullptr;
    rl::TBanda* RLb03_DadosGerais = nullptr;
    rl::TBanda* RLb04_Destinatario = nullptr;
    rl::TBanda* rlb05b_Desc_Itens = nullptr;
    rl::TBanda* subItens = nullptr;
    rl::TBanda* rlb05c_Lista_Itens = nullptr;
    rl::TBanda* RLb06a_Totais = nullptr;
    rl::TBanda* rlb06a_Totais_Etiqueta = nullptr;
    rl::TBanda* rlbFatura = nullptr;
    rl::TBanda* rlbDuplicatas = nullptr;
    rl::TBanda* RLb06b_Tributos = nullptr;
    rl::TBanda* rlbDadosAdicionais = nullptr;
    rl::TBanda* RLBand1 = nullptr;
};

} // namespace tavoren::nfe
