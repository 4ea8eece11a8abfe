#pragma once
// The base of every NF-e print component: the link to one NF-e component, the print entry points a concrete print
// component implements (DANFE, DANFE as cancelled, summary DANFE, events, disablement; to the printer, to PDF
// files and into a stream), the options deciding what a DANFE shows, and the small texts every DANFE layout
// composes the same way. QtCore only: the NF-e component refers to its print component through this class, and
// the layouts (src/nfe/danfe/layouts) derive from it.

#include "dfe/DFeReport.h"
#include "nfe/model/NFe.h"

#include <QPointer>

class QIODevice;

namespace tavoren::nfe {

enum TdfeTributos : std::uint8_t { trbNenhum, trbNormal, trbSeparadamente };
enum TinfAdcProd : std::uint8_t { infNenhum, infDescricao, infSeparadamente };

class TVUVuDFeDANFeReport;
class TEventoNFe;
struct TinutNFe;

// What a print component asks of the NF-e component it is linked to. The NF-e component (TVUVuNFe, a TVUVuDFe)
// implements it: its configuration's line break and folders come from TVUVuDFe::Configuracoes, the rest from here.
class TComponenteNFeDANFe {
public:
    virtual ~TComponenteNFeDANFe() = default;

    // The linked print component (TVUVuNFe.DANFE). Setting it sets the print component's VUVuNFe back and clears
    // the link of a print component that pointed here before; setting the current one does nothing.
    virtual TVUVuDFeDANFeReport* DANFE() const = 0;
    virtual void setDANFE(TVUVuDFeDANFeReport* danfe) = 0;
    // The document list (TNotasFiscais): how many documents, and the model of document i.
    virtual int NotasFiscaisCount() const = 0;
    virtual TNFe& NotaFiscalNFe(int indice) = 0;
    // The NF-e file configuration's EmissaoPathNFe: folders dated by the emission instead of today.
    virtual bool EmissaoPathNFe() const = 0;
    // The events and the disablement the component holds, which the event and disablement prints print.
    virtual TEventoNFe& EventoNFe() = 0;
    virtual TinutNFe& InutNFe() = 0;
};

// The 36 digits of a contingency form's second barcode: state, emission form, recipient's CNPJ/CPF, vNF in cents,
// ICMS and ST flags, day of emission, check digit. The NF-e component's GerarChaveContingencia gives the same.
QString GerarChaveContingencia(const TNFe& nfe);

class TVUVuDFeDANFeReport : public dfe::TVUVuDFeReport {
    Q_OBJECT
public:
    explicit TVUVuDFeDANFeReport(QObject* parent = nullptr);
    ~TVUVuDFeDANFeReport() override;

    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = false;
    TdfeTributos ImprimeTributos = trbNormal;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TinfAdcProd ExibeInforAdicProduto = infDescricao;
    bool ImprimeCodigoEan = false;
    bool ImprimeInfContr = true;
    bool ImprimeNomeFantasia = false;
    bool ImprimeXPedNItemPed = false;
    // When set, the layouts print it instead of the note's own protocol.
    QString Protocolo;

    // The linked NF-e component: a TVUVuDFe implementing TComponenteNFeDANFe, or nothing. Anything else raises
    // EVUVuNFeException "VUVuDANFE.NFE deve ser do tipo TVUVuNFe" and keeps the link. Cleared when the component
    // is destroyed.
    QObject* VUVuNFe() const { return m_componente; }
    void setVUVuNFe(QObject* componente);
    TComponenteNFeDANFe* ComponenteNFe() const;

    TdfeTipoImpressao TipoDANFE() const { return m_tipoDANFE; }
    virtual void setTipoDANFE(TdfeTipoImpressao v);
    // True only while ImprimirComoCancelada runs.
    bool Cancelada() const { return m_cancelada; }

    // Print entry points. No note: every document of the linked component's list. The base raises
    // EVUVuNFeException "<name> não implementado em: <class>".
    virtual void ImprimirDANFE(TNFe* nfe = nullptr);
    virtual void ImprimirComoCancelada(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumido(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirEVENTO(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAO(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe = nullptr);

    // The linked component's configured line break (WebServices.QuebradeLinha), "|" without one.
    QString QuebraLinhaConfigurada() const;

    virtual QString TextoSeparadorDetalhe() const;
    virtual QString TextoCodigoProduto(const QString& ean, const QString& codigo) const;
    virtual QString TextoNomeEmitente(const QString& nome, const QString& fantasia) const;
    virtual QString TextoDuasLinhas(const QString& primeira, const QString& segunda) const;
    virtual QString TextoQuantidades(double comercial, double tributavel);
    virtual QString TextoValoresUnitarios(double comercial, double tributavel);
    virtual QString TextoInfFisco(const TNFe& nfe) const;
    virtual QString TextoRotuloDocumento(const QString& documento) const;
    virtual QString TextoInfAdicionalItem(const TNFe& nfe, int indice) const;
    virtual QString TextoPedidoItem(const TNFe& nfe, int indice) const;
    virtual QString TextoInfComplementar(const TNFe& nfe) const;
    virtual QString TextoObsContribuinte(const TNFe& nfe) const;
    virtual QString TextoObsFisco(const TNFe& nfe) const;
    virtual QString TextoProcessosReferenciados(const TNFe& nfe) const;
    virtual QString TextoValorTotal(double bruto, double desconto) const;
    virtual QString TextoCodigoSituacao(TdfeCRT regime, TdfeCSOSNIcms csosn, TdfeCSTIcms cst) const;
    virtual QString TextoTributosItem(double valor) const;
    // xProd, the item's additional information, the customer's order; '' for an index outside the list.
    QString TextoDescricaoItem(const TNFe& nfe, int indice) const;

    // The linked component's storage folders for the current document (by issuer, model, date and literal).
    QString ComplementarPathPDF(const QString& pasta) override;

protected:
    [[noreturn]] void NaoImplementado(const char* operacao) const;
    static bool IndiceValido(const TNFe& nfe, int indice) { return indice >= 0 && indice < nfe.Det.Count(); }
    // The configured line break replaced by `por` (compared without case when asked).
    QString TrocarQuebraLinha(const QString& texto, const QString& por, Qt::CaseSensitivity cs) const;

private:
    QPointer<QObject> m_componente;
    TdfeTipoImpressao m_tipoDANFE = tiRetrato;
    bool m_cancelada = false;
};

// Brazilian forms the prints use whatever the machine's locale.
QString FormatarDataBR(const QDateTime& data);     // DD/MM/YYYY, '' for an empty date
QString FormatarDataHoraBR(const QDateTime& data); // DD/MM/YYYY hh:nn:ss, '' for an empty date
QString FormatarCEP(int cep);                      // 99999-999, '' for 0
QString FormatarFone(const QString& fone);         // (99)9999-9999 and the like, by the count of digits
QString FormatarCNPJCPF(const QString& documento); // by the count of digits (14 CNPJ, 11 CPF)

} // namespace tavoren::nfe
