#pragma once
// The NF-e layer of the DANFE: every text the layouts compose from several fields of the note (item details of
// vehicles, medicines, weapons, fuels and traceability, approximate taxes, referenced documents, contingency
// notice, contingency protocol, SUFRAMA registration, payments, and the one block of additional information), the
// item discount and tax percentage, and the options every layout reads. Item texts take the zero-based index of
// the item; an index outside the list gives ''. Numbers are Brazilian (1.234,56), dates DD/MM/YYYY.

#include "DANFeReport.h"

#include <set>

namespace tavoren::nfe {

enum TDetVeiculo : std::uint8_t {
    dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie, dv_tpComb, dv_nMotor,
    dv_CMT, dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic, dv_espVeic, dv_VIN, dv_condVeic, dv_cMod,
    dv_cCorDENATRAN, dv_lota, dv_tpRest
};
enum TDetMedicamento : std::uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum TDetArmamento : std::uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
enum TDetCombustivel : std::uint8_t {
    dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE
};
enum TDetRastro : std::uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };
// Sets iterate in the order of their enumeration, the order the details print in.
using TDetVeiculos = std::set<TDetVeiculo>;
using TDetMedicamentos = std::set<TDetMedicamento>;
using TDetArmamentos = std::set<TDetArmamento>;
using TDetCombustiveis = std::set<TDetCombustivel>;
using TDetRastros = std::set<TDetRastro>;

class TVUVuNFeDANFEClass : public TVUVuDFeDANFeReport {
    Q_OBJECT
public:
    explicit TVUVuNFeDANFEClass(QObject* parent = nullptr);

    TImprimirUnidQtdeValor ImprimeValor = iuComercial;
    bool ImprimeDescPorPercentual = false;
    bool ImprimeDetalhamentoEspecifico = true;
    TdfeImprimeDescAcrescItem ImprimeDescAcrescItem = idaiSempre;
    TPosRecibo PosCanhoto = prCabecalho;
    TPosReciboLayout PosCanhotoLayout = prlPadrao;
    bool ExibeResumoCanhoto = true;
    QString TextoResumoCanhoto;
    bool ExibeCampoFatura = true;
    bool ExibeDadosISSQN = false;
    bool ExibeDadosDocReferenciados = true;
    bool ExibeDadosInscricaoSuframa = true;
    TDetVeiculos DetVeiculos{dv_chassi, dv_xCor, dv_nSerie, dv_tpComb, dv_nMotor, dv_anoMod, dv_anoFab};
    TDetMedicamentos DetMedicamentos{dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC};
    TDetArmamentos DetArmamentos{da_tpArma, da_nSerie, da_nCano, da_descr};
    TDetCombustiveis DetCombustiveis{dc_cProdANP, dc_CODIF,     dc_qTemp, dc_UFCons,
                                     dc_CIDE,     dc_qBCProd, dc_vAliqProd, dc_vCIDE};
    TDetRastros DetRastros{dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg};
    bool ExpandirDadosAdicionaisAuto = false;
    TdfeInformacoesDePagamento ExibeCampoDePagamento = eipNunca;
    bool Etiqueta = false;
    bool FormatarNumeroDocumento = true;
    bool ExibeCampoDuplicata = true;

    // The custom percentage is kept only while the basis is ptPersonalizado.
    TdfePercentualTributos TributosPercentual() const { return m_tributosPercentual; }
    void setTributosPercentual(TdfePercentualTributos v);
    double TributosPercentualPersonalizado() const { return m_tributosPersonalizado; }
    void setTributosPercentualPersonalizado(double v);

    // The base's item additional information, the approximate taxes, then (with ImprimeDetalhamentoEspecifico)
    // vehicle, medicines, traceability, weapons and fuel.
    QString TextoInfAdicionalItem(const TNFe& nfe, int indice) const override;
    virtual QString TextoValAproxTributosItem(const TNFe& nfe, int indice) const;
    virtual QString TextoVeiculo(const TNFe& nfe, int indice) const;
    virtual QString TextoMedicamentos(const TNFe& nfe, int indice) const;
    virtual QString TextoArmamentos(const TNFe& nfe, int indice) const;
    virtual QString TextoCombustivel(const TNFe& nfe, int indice) const;
    virtual QString TextoRastros(const TNFe& nfe, int indice) const;

    virtual QString TextoDocReferenciados(const TNFe& nfe) const;
    virtual QString TextoContingencia(const TNFe& nfe) const;
    QString TextoProtocoloAutorizacao(const TNFe& nfe) const;
    QString TextoInscricaoSuframa(const TNFe& nfe) const;
    QString TextoPagamentos(const TNFe& nfe) const;
    // Everything the "DADOS ADICIONAIS" box prints, the configured line break turned into "\r\n".
    QString MontarInformacoesComplementares(const TNFe& nfe) const;

    // The discount, or with ImprimeDescPorPercentual its percentage of quantity x unit value.
    virtual double ValorDescontoItem(double quantidade, double valorUnitario, double desconto) const;
    virtual double PercentualTributos(double valorNF, double valorProdutos, double valorTributos) const;
    bool ImprimirDescAcrescNoItem(double valor) const;
    // "000.000.000" with FormatarNumeroDocumento, else the plain digits.
    QString NumeroDocumento(int nNF) const;

private:
    TdfePercentualTributos m_tributosPercentual = ptValorProdutos;
    double m_tributosPersonalizado = 0;
};

} // namespace tavoren::nfe
