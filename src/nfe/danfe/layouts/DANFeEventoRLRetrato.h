#pragma once
// The print of one NF-e event (cancellation, correction letter, recipient manifestation, EPEC, delivery proof and
// the others) on an A4 portrait page: a header with the logo and the event's title, the NF-e it refers to with its
// key's barcode, the event's registration, and the event's own text (justification, conditions of use and
// correction, description); with the note, its issuer and recipient too.

#include "DFeReportFortes.h"

namespace tavoren::nfe {

class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
public:
    // The roles the controls' tags give them: fonts are set by role.
    enum TPapel { tpRotulo = 10, tpCabecalho = 30, tpTitulo = 40, tpValor = 70 };

protected:
    void RLEventoBeforePrint(bool& imprimir) override;

private:
    void Construir();
    // A framed box: its caption above, its value label below.
    void Caixa(rl::TBanda* b, const QString& nome, const QString& titulo, const QRectF& r);
    void Pessoa(rl::TBanda* b, const QString& prefixo, const QString& cabecalho);
    void Preparacao();
    void Preenchimento();
    void PreencherPessoa(const QString& prefixo, const QString& nome, const QString& documento,
                         const TEndereco& endereco, const QString& IE);
    void TextosDoEvento();
    void PosicionarMarcaDagua();

    double W = 0;
    int m_tipo = 0; // the event's code, 110110 ...
    rl::TBanda* rlbCabecalho = nullptr;
    rl::TBanda* rlbNFe = nullptr;
    rl::TBanda* rlbEvento = nullptr;
    rl::TBanda* rlbJustificativa = nullptr;
    rl::TBanda* rlbEmitente = nullptr;
    rl::TBanda* rlbDestinatario = nullptr;
    rl::TBanda* rlbCondUso = nullptr;
    rl::TBanda* rlbCorrecao = nullptr;
    rl::TBanda* rlbUsuario = nullptr;
    rl::TBanda* rlbMarcaDagua = nullptr;
};

} // namespace tavoren::nfe
