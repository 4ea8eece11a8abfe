#pragma once
// The standard DANFE of one NF-e on A4 portrait: receipt stub, emitter block with the DANFE box, the access key and
// its barcode; on the first page the recipient, pick-up and delivery places, invoice, instalments, payments, tax
// totals and transport boxes; the item list running over as many pages as it needs, each page repeating the
// emitter block and the item header; the additional information at the bottom of the first page, continued after
// the last item when it does not fit. The landscape layout is the same form laid out across an A4 landscape page
// (TfrlDANFeRLPaisagem), so both live here and differ where the landscape flag says.

#include "DFeReportFortes.h"

namespace tavoren::nfe {

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
public:
    TfrlDANFeRLRetrato() : TfrlDANFeRLRetrato(false) {}

protected:
    explicit TfrlDANFeRLRetrato(bool paisagem);
    void RLNFeBeforePrint(bool& imprimir) override;

private:
    struct TCelula {
        QString nome;
        QString titulo;
        double peso;
        rl::TAlinhamento alinhamento = rl::TAlinhamento::Esquerda;
    };
    struct TColuna {
        QString id;
        QString titulo;
        double largura;
        rl::TAlinhamento alinhamento;
        double x = 0;
        bool visivel = true;
    };

    // ---- laying out ----
    void Construir();
    void ConstruirCanhoto();
    void ConstruirCanhotoLateral();
    void ConstruirEmitente();
    rl::TBanda* NovaCaixa(rl::TTipoBanda tipo, const QString& nome, const QString& titulo,
                          const QString& tituloVertical, int linhas);
    void AjustarTituloCaixa(rl::TBanda* b);
    double InicioLinhas() const { return m_paisagem ? 0 : 12; }
    // A row of framed cells (title above, value on the lower line) over the box's width, widths by weight.
    void LinhaGrade(rl::TBanda* b, double y, const std::vector<TCelula>& celulas, double altura = -1);
    void ConstruirDestinatario();
    void ConstruirLocal(const QString& nome, const QString& titulo, const QString& vertical, const QString& prefixo);
    void ConstruirFatura();
    void ConstruirImposto();
    void ConstruirTransporte();
    void ConstruirItens();
    void ConstruirRodape();

    // ---- filling ----
    void AplicarMarcas();
    void DadosCabecalho();
    void Emitente();
    void Destinatario();
    void Locais();
    void Fatura();
    void Duplicatas();
    void Pagamentos();
    // A grid of slots under the box's title (four a row, five in landscape), each with its titles and values,
    // as many rows as the values need.
    void GradeDeSlots(rl::TBanda* b, const QString& prefixo, const QStringList& titulos,
                      const std::vector<QStringList>& valores, const QString& tituloCurto, const QString& tituloLongo);
    void Imposto();
    void ISSQN();
    void Transporte();
    void ColunasItens();
    void PreencherItem();
    void AplicarFontes();
    void DadosAdicionais();
    void ControlePagina(int pagina);
    QString Endereco(const QString& xLgr, const QString& nro, const QString& xCpl) const;

    const bool m_paisagem;
    double W = 0;         // the page's width between the margins
    double m_alt = 30;    // AltLinhaComun
    double m_xGrade = 0;  // where a box's rows start (after a vertical title)
    int m_valorTag = 703; // tag of the value fields
    int m_item = -1;
    int m_qtdItens = 0;
    double m_alturaItem = 12;
    double m_larguraCanhoto = 0; // landscape: the stub strip and its divider on page 1
    QString m_textoRecebemos;
    std::vector<TColuna> m_colunas;

    rl::TBanda* rlbReciboHeader = nullptr;
    rl::TBanda* rlbReciboHeaderBarra = nullptr;
    rl::TBanda* rlbDivisaoRecibo = nullptr;
    rl::TBanda* rlbCanhotoLateral = nullptr;
    rl::TBanda* rlbEmitente = nullptr;
    rl::TBanda* rlbDestinatario = nullptr;
    rl::TBanda* rlbRetirada = nullptr;
    rl::TBanda* rlbEntrega = nullptr;
    rl::TBanda* rlbFatura = nullptr;
    rl::TBanda* rlbDuplicatas = nullptr;
    rl::TBanda* rlbPagamento = nullptr;
    rl::TBanda* rlbImposto = nullptr;
    rl::TBanda* rlbTransportadora = nullptr;
    rl::TBanda* rlbCancelada = nullptr;
    rl::TBanda* rlbAvisoContingencia = nullptr;
    rl::TBanda* rlbCabecalhoItens = nullptr;
    rl::TBanda* subItens = nullptr;
    rl::TBanda* rlbItens = nullptr;
    rl::TBanda* rlbObsItem = nullptr;
    rl::TBanda* rlbContinuacaoInformacoesComplementares = nullptr;
    rl::TBanda* rlbISSQN = nullptr;
    rl::TBanda* rlbDadosAdicionais = nullptr;
    rl::TBanda* rlbMarcaDagua = nullptr;
};

} // namespace tavoren::nfe
