#pragma once
// TNFeW writes one TNFe as the XML of the published NF-e/NFC-e layout (models 55 and 65, layout versions 2.00,
// 3.00, 3.10 and 4.00) through its own TGerador. It never raises for bad data: each failed check is one line of
// Gerador.ListaDeAlertas and GerarXml is true only when that list stayed empty.
//
// The class is split over two sources: NFeW.cpp (the document, header and closing groups) and NFeWItens.cpp
// (the items, their product details and their taxes).

#include "NFe.h"
#include "dfe/Gerador.h"

#include <QString>
#include <QStringList>

namespace tavoren::nfe {

// Options of the NF-e writer (not the generator's own TGeradorOpcoes: qualify as nfe::TGeradorOpcoes where both
// namespaces are in use).
class TGeradorOpcoes {
public:
    bool GerarTagIPIparaNaoTributado() const { return m_gerarTagIPIparaNaoTributado; }
    bool ValidarInscricoes() const { return m_validarInscricoes; }
    bool ValidarListaServicos() const { return m_validarListaServicos; }
    // The three read-only options are set by the document list from its configuration.
    void setGerarTagIPIparaNaoTributado(bool v) { m_gerarTagIPIparaNaoTributado = v; }
    void setValidarInscricoes(bool v) { m_validarInscricoes = v; }
    void setValidarListaServicos(bool v) { m_validarListaServicos = v; }

    bool GerarTXTSimultaneamente = false;
    // Complete municipality codes and names from the localities list in PathArquivoMunicipios.
    bool NormatizarMunicipios = false;
    TdfeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;

private:
    bool m_gerarTagIPIparaNaoTributado = true;
    bool m_validarInscricoes = false;
    bool m_validarListaServicos = false;
};

// Gives the record layout of the text form for a layout version ("4.00") as one text, a template a line (LayoutTXT,
// NFeLayoutTXT.h); used when GerarTXTSimultaneamente is set. Registered once while the program initialises.
using TLayoutTXTNFe = QString (*)(const QString& versao);
void RegistrarLayoutTXTNFe(TLayoutTXTNFe layout);

class TNFeW {
public:
    // The writer refers to the document; it never owns nor frees it.
    explicit TNFeW(TNFe& nfe);
    TNFeW(const TNFeW&) = delete;
    TNFeW& operator=(const TNFeW&) = delete;

    TGerador Gerador;
    TNFe& NFe;
    TGeradorOpcoes Opcoes;
    // Responsible technician's security code and its identifier (infRespTec's hashCSRT; never written itself).
    int IdCSRT = 0;
    QString CSRT;

    // Writes the whole document into Gerador.ArquivoFormatoXML (and ArquivoFormatoTXT with the text form on).
    // Writes back infNFe.Id, Ide.cNF, Ide.cDV, Dest.indIEDest before 3.10 and empty barcodes as "SEM GTIN"
    // from 4.00. True when no alert was raised.
    bool GerarXml();

    // Municipality code, name and UF to write for an address of country `cPais`: abroad 9999999/"EXTERIOR"/"EX";
    // with NormatizarMunicipios a missing code or name comes from the localities list. The model is not changed.
    void AjustarMunicipioUF(int cPais, int cMun, const QString& xMun, const QString& UF, int& cMunOut,
                            QString& xMunOut, QString& UFOut) const;

    // ---- state of the current run, set by GerarXml and read by every group ----------------------------------
    bool Usar_tcDe4 = true;                         // layout 3.10 or later
    TdfeFormatoCampo FormatoAliquota = fcDec4;      // percentages: fcDec4 from 3.10, fcDec2 before
    int TamanhoAliquota = 7;                        // maximum size of percentages: 7 from 3.10, 5 before
    TdfeFormatoCampo FormatoValor4ou10 = fcDec10;   // unit values: fcDec10 from 2.00, fcDec4 before
    QString VersaoDF;                               // "4.00"
    QString ChaveNFe;                               // the 44 digits of the access key
    QDateTime EmissaoNaUF;                          // the emission on the state's clock: the key's and dhEmi's

    // ---- document and header groups (NFeW.cpp) ----------------------------------------------------------------
    void GerarInfNFe();
    void GerarIde();
    void GerarIdeNFref();
    void GerarRefNFe(int i);
    void GerarRefNF(int i);
    void GerarRefNFP(int i);
    void GerarRefCTe(int i);
    void GerarRefECF(int i);
    void GerarEmit();
    void GerarEnderEmit();
    void GerarAvulsa();
    void GerarDest();
    // `UF` receives the state written in enderDest ('' when the group was not written).
    void GerarEnderDest(QString& UF);
    void GerarRetirada();
    void GerarEntrega();
    void GerarAutXML();
    void GerarAgropecuario();
    void GerarInfNFeSupl();
    void GerarProtNFe();

    // ---- items, product details and item taxes (NFeWItens.cpp); `i` is the zero-based index in NFe.Det ----
    void GerarDet();
    void GerarDetProd(int i);
    void GerarDetProdNVE(int i);
    void GerarDetProdgCred(int i);
    void GerarDetProdDI(int i);
    void GerarDetProdDIadi(int i, int j);
    void GerarDetProddetExport(int i);
    void GerarDetProdRastro(int i);
    void GerarDetProdVeicProd(int i);
    void GerarDetProdMed(int i);
    void GerarDetProdArma(int i);
    void GerarDetProdComb(int i);
    void GerarDetProdCombCIDE(int i);
    void GerarDetProdCombEncerrante(int i);
    void GerarDetProdCombOrigComb(int i);
    void GerarDetProdCombICMS(int i);
    void GerarDetProdCombICMSInter(int i);
    void GerarDetProdCombICMSCons(int i);
    void GerarDetImposto(int i);
    void GerarICMS(int i);
    void GerarIPI(int i);
    void GerarII(int i);
    void GerarPIS(int i);
    void GerarPISST(int i);
    void GerarCOFINS(int i);
    void GerarCOFINSST(int i);
    void GerarISSQN(int i);
    void GerarICMSUFDest(int i);
    void GerarImpostoDevol(int i);
    void GerarObsItem(int i);

    // ---- totals, transport, billing, payment and closing groups (NFeW.cpp) ----------------------------------
    void GerarTotal();
    void GerarICMSTot();
    void GerarISSQNtot();
    void GerarRetTrib();
    void GerarTransp();
    void GerarTransporta();
    void GerarRetTransp();
    void GerarVeicTransp();
    void GerarReboque();
    void GerarVol();
    void GerarLacres(int i);
    void GerarCobr();
    void GerarFat();
    void GerarDup();
    void GerarPag();
    void GerarInfIntermed();
    void GerarInfAdic();
    void GerarObsCont();
    void GerarObsFisco();
    void GerarProcRef();
    void GerarExporta();
    void GerarCompra();
    void GerarCana();
    void GerarForDia();
    void GerarDeduc();
    void GerarInfRespTec();

    // ---- helpers shared by both sources ------------------------------------------------------------------------
    // A percentage in FormatoAliquota up to TamanhoAliquota characters (min 1), and a unit value in
    // FormatoValor4ou10 up to 21 (min 0): the kinds of the layout version, each written as a field fixed where
    // the call is made.
    template <TTextoFixo Tag, typename V>
    void GerarAliquota(QAnyStringView ID, int ocorrencias, const V& valor, QAnyStringView descricao)
    {
        if (FormatoAliquota == fcDec4 && TamanhoAliquota == 7)
            Gerador.GerarCampo<fcDec4, Tag, 1, 7>(ID, ocorrencias, valor, descricao);
        else if (FormatoAliquota == fcDec2 && TamanhoAliquota == 5)
            Gerador.GerarCampo<fcDec2, Tag, 1, 5>(ID, ocorrencias, valor, descricao);
        else
            Gerador.GerarCampo(FormatoAliquota, ID, Tag.view(), 1, TamanhoAliquota, ocorrencias, valor, descricao);
    }
    template <TTextoFixo Tag, typename V>
    void GerarValorUnitario(QAnyStringView ID, int ocorrencias, const V& valor, QAnyStringView descricao)
    {
        if (FormatoValor4ou10 == fcDec10)
            Gerador.GerarCampo<fcDec10, Tag, 0, 21>(ID, ocorrencias, valor, descricao);
        else if (FormatoValor4ou10 == fcDec4)
            Gerador.GerarCampo<fcDec4, Tag, 0, 21>(ID, ocorrencias, valor, descricao);
        else
            Gerador.GerarCampo(FormatoValor4ou10, ID, Tag.view(), 0, 21, ocorrencias, valor, descricao);
    }
    double Versao() const { return NFe.infNFe.versao; }
    // A date-time of this machine's clock on the state's clock, as yyyy-mm-ddThh:nn:ss with the state's offset (25
    // characters).
    QString DataHoraComFusoUF(const QDateTime& dataHora) const;
    // The repetition-limit alert: "Número de ocorrências maior que o máximo permitido - Máximo <limite>".
    void AlertarLimite(const QString& ID, const QString& tag, const QString& descricao, int limite);
    // A group the layout requires that has nothing to hold: "Nenhum valor informado", so that the document is
    // never reported as written when the layout refuses it.
    void AlertarGrupoVazio(const QString& ID, const QString& tag, const QString& descricao);
};

} // namespace tavoren::nfe
