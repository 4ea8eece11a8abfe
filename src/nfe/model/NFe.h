/*
 * Plain value types that nest into one another and meet in TNFe at the end; small groups come
 * first because a member needs its complete type. A reader or caller fills the fields, and a
 * writer then walks the finished object. Nothing here computes, so totals, the key in infNFe.Id
 * and the item numbers stay as last set when the fields behind them change. A group member exists
 * even when the document has no such group, so absence can show only in its values. Some codes
 * start at an empty member, others at a real code that an untouched object already states.
 */
#pragma once
// One NF-e or NFC-e in memory: one object per group of the layout and one owning list per repeated group. The
// model holds values only: every check, default code and version branch lives in the writer and the reader.
// Fields bear the names of the layout's tags; group objects the names of their groups (`Ide` for ide).
//
// Types: text QString; integer int; decimal Currency (four fixed places: amounts, quantities, rates); double
// where the layout needs more places (unit values); date-time QDateTime, a null one meaning "empty" (the
// writer leaves such optional dates out); codes the enumerations of the conversion units.
//
// Value semantics: groups are members, lists copy their items, so a whole TNFe can be copied. Repeated groups
// are TVUVuObjectList<Item> (New, Items/[], Count, Clear, Delete, range-for); the five lists the layout's
// callers fill most (det, NFref, vol, dup, obsCont) also offer Add, which is New.

#include "NFeConversao.h"
#include "ProcNFe.h"
#include "dfe/Currency.h"
#include "dfe/DFeColecao.h"
#include "dfe/DFeGrupos.h"
#include "dfe/Signature.h"
#include "platform/VUVuObjectList.h"

#include <QDateTime>
#include <QString>

namespace tavoren::nfe {

// ---- Header ---------------------------------------------------------------------------------------------------

struct TInfNFe {
    // The key repeats parts of Ide, among them cUF, serie, nNF and cNF, as fixed-width digits.
    // Changing one of those fields leaves this text as it was, so the key has to be built again.
    // With its prefix the text is 3 + 44 = 47 characters long.
    QString Id; // "NFe" + the 44-digit key
    // Compare it with double literals: "3.10" read as a double equals 3.1, but the float 3.1f
    // widened to double does not, since 3.1 has no exact binary form.
    double versao = 0;
};

struct TinfNFeSupl {
    QString qrCode;
    QString urlChave;
};

struct TRefNF {
    int cUF = 0;
    // Text keeps the leading zero of the year: May 2003 is 0305, which an int would turn into 305.
    QString AAMM;
    QString CNPJ;
    // A number here, while TRefNFP.modelo is text: model 01 is held as 1 and needs its zero put
    // back when written, whereas TRefNFP can hold 04 as it stands.
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
};

struct TRefNFP {
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;
    int serie = 0;
    int nNF = 0;
};

struct TRefECF {
    TdfeECFModRef modelo = ecfVazio;
    QString nECF;
    QString nCOO;
};

// One entry names one referenced document. The ways of naming it are alternatives in the layout
// but stand side by side here, so fill one of them per entry and take a new entry for the next
// document; the untouched ones keep their empty defaults.
struct TNFrefCollectionItem {
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
};
using TNFrefCollection = TColecaoComAdd<TNFrefCollectionItem>;

struct TIde {
    int cUF = 0;
    // The key takes this as eight digits. As an int, 00012345 is held as 12345, so the zeros have
    // to be put back wherever the number is placed in the key.
    int cNF = 0;
    QString natOp;
    // Independent of TpagCollectionItem.indPag, though both start at ipVista: setting one does not
    // touch the other.
    TdfeIndicadorPagamento indPag = ipVista;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    // dEmi, dSaiEnt and dhCont also carry dhEmi, dhSaiEnt and dhCont of the layouts with a zone offset.
    QDateTime dEmi;
    QDateTime dSaiEnt;
    // Kept apart from dSaiEnt so that a departure date can stand without a time: null means no
    // time was given, while midnight remains a real value.
    QDateTime hSaiEnt;
    TdfeTipoNFe tpNF = tnEntrada;
    TdfeDestinoOperacao idDest = doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TdfeTipoImpressao tpImp = tiSemGeracao;
    TdfeTipoEmissao tpEmis = teNormal;
    int cDV = 0;
    // A new document counts as a production one until this is set; a test document must change it
    // explicitly.
    TdfeTipoAmbiente tpAmb = taProducao;
    TdfeFinalidadeNFe finNFe = fnNormal;
    TdfeConsumidorFinal indFinal = cfNao;
    TdfePresencaComprador indPres = pcNao;
    TdfeIndIntermed indIntermed = iitVazio;
    TdfeProcessoEmissao procEmi = peAplicativoContribuinte;
    QString verProc;
    // Goes with xJust and a tpEmis other than teNormal. Setting tpEmis alone leaves both empty, so
    // the three have to be changed together, also when going back to normal emission.
    QDateTime dhCont;
    QString xJust;
};

// Address of the issuer and of the recipient (TenderEmit, TenderDest).
struct TEndereco {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    // An int drops the leading zero of a postal code: 01310100 is held as 1310100 and has to be
    // padded to eight digits again on output.
    int CEP = 0;
    // Code and name of the country are two separate defaults that describe the same one; an
    // address abroad has to replace both. TLocal starts with neither, so code moved from one type
    // to the other cannot count on them.
    int cPais = 1058;
    QString xPais = QStringLiteral("BRASIL");
    QString fone;
};
using TenderEmit = TEndereco;
using TenderDest = TEndereco;

struct TEmit {
    // One text for either number, told apart by length: 11 digits for a CPF, 14 for a CNPJ.
    // Leading zeros must therefore stay, as a CPF cut to 10 digits would be neither.
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TdfeCRT CRT = crtRegimeNormal;
};

struct TAvulsa {
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDateTime dEmi;
    Currency vDAR;
    QString repEmi;
    QDateTime dPag;
};

struct TDest {
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TenderDest EnderDest;
    // The default goes with a filled IE; a recipient without a registration needs another code
    // here.
    TdfeIndicadorIEDest indIEDest = inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString email;
};

// Pick-up and delivery places (TRetirada, TEntrega).
struct TLocal {
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString email;
    QString IE;
};
using TRetirada = TLocal;
using TEntrega = TLocal;

using TautXMLCollectionItem = dfe::TautXMLCollectionItem;
using TautXMLCollection = TVUVuObjectList<TautXMLCollectionItem>;

// ---- Items: product -------------------------------------------------------------------------------------------

struct TCredPresumidoCollectionItem {
    QString cCredPresumido;
    // Rate and amount are doubles, unlike most rates and amounts of an item. Sums of them carry
    // binary error (0.1 + 0.2 is not exactly 0.3), so compare them after rounding to the places
    // written.
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
using TCredPresumidoCollection = TVUVuObjectList<TCredPresumidoCollectionItem>;

struct TAdiCollectionItem {
    int nAdicao = 0;
    int nSeqAdic = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
using TAdiCollection = TVUVuObjectList<TAdiCollectionItem>;

struct TDICollectionItem {
    QString nDI;
    QDateTime dDI;
    QString xLocDesemb;
    QString UFDesemb;
    QDateTime dDesemb;
    TdfeTipoViaTransp tpViaTransp = tvt1;
    Currency vAFRMM;
    TdfeTipoIntermedio tpIntermedio = tim1;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    // The additions belong to this declaration: deleting it from the DI list removes them too, and
    // copying it copies them.
    TAdiCollection adi;
};
using TDICollection = TVUVuObjectList<TDICollectionItem>;

struct TNVECollectionItem {
    QString NVE;
};
using TNVECollection = TVUVuObjectList<TNVECollectionItem>;

struct TdetExportCollectionItem {
    QString nDraw;
    QString nRE;
    QString chNFe;
    Currency qExport;
};
using TdetExportCollection = TVUVuObjectList<TdetExportCollectionItem>;

struct TRastroCollectionItem {
    QString nLote;
    Currency qLote;
    QDateTime dFab;
    QDateTime dVal;
    QString cAgreg;
};
using TRastroCollection = TVUVuObjectList<TRastroCollectionItem>;

struct TveicProd {
    TdfeTipoOperacao tpOp = toVendaConcessionaria;
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString cilin; // written as CM3 before layout 2.00
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT; // written as CMKG before layout 2.00
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TdfeCondicaoVeiculo condVeic = cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;
};

struct TmedCollectionItem {
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    Currency qLote;
    QDateTime dFab;
    QDateTime dVal;
    Currency vPMC;
};
using TmedCollection = TVUVuObjectList<TmedCollectionItem>;

struct TarmaCollectionItem {
    TdfeTipoArma tpArma = tarUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
using TarmaCollection = TVUVuObjectList<TarmaCollectionItem>;

struct TCIDE {
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCIDE;
};

struct TICMSComb {
    Currency vBCICMS;
    Currency vICMS;
    Currency vBCICMSST;
    Currency vICMSST;
};

struct TICMSInter {
    Currency vBCICMSSTDest;
    Currency vICMSSTDest;
};

struct TICMSCons {
    Currency vBCICMSSTCons;
    Currency vICMSSTCons;
    QString UFcons;
};

struct Tencerrante {
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    Currency vEncIni;
    Currency vEncFin;
};

struct TorigCombCollectionItem {
    TdfeIndicadorImportacao indImport = iimNacional;
    int cUFOrig = 0;
    Currency pOrig;
};
using TorigCombCollection = TVUVuObjectList<TorigCombCollectionItem>;

struct TComb {
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP;
    Currency pGNn;
    Currency pGNi;
    Currency vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMSComb;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
};

struct TProd {
    QString cProd;
    // A stored number, not the position in Det. Deleting the second of three items leaves 1 and 3,
    // so the items must be numbered again after a deletion or insertion.
    int nItem = 0; // the item number written in det
    QString cEAN;
    QString xProd;
    // Text because codes may begin with zero: 01012100 would lose a digit as an int.
    QString NCM;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    // Held in ten-thousandths: 2.5 is 25,000 in bruto(), and a fifth decimal place has nowhere to
    // go.
    Currency qCom;
    // Four places would be too coarse for cheap units: 1,000,000 units at 0.0012345678 come to
    // 1,234.57, but at 0.0012 only to 1,200.00.
    double vUnCom = 0;
    Currency vProd;
    QString cEANTrib;
    QString uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vOutro;
    TdfeIndicadorTotal indTot = itSomaTotalNFe;
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    // A single object where med and arma are lists, so an item describes one vehicle and a second
    // vehicle takes a second item.
    TveicProd veicProd;
    TmedCollection med;
    TarmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    TNVECollection NVE;
    QString CEST;
    TdfeIndEscala indEscala = ieVazio;
    QString CNPJFab;
    QString cBenef;
    QString cBarra;
    QString cBarraTrib;
    TCredPresumidoCollection CredPresumido;
};

// ---- Items: taxes ---------------------------------------------------------------------------------------------

struct TICMS {
    TdfeOrigemMercadoria orig = oe0;
    // An untouched object already states cst00, while CSOSN starts at csosnVazio; this agrees with
    // TEmit.CRT, which starts at crtRegimeNormal. An issuer using CSOSN has to set both that field
    // and CRT. The amounts below serve all situations in one flat object, so switching the code
    // leaves those of the former situation in place until they are reset.
    TdfeCSTIcms CST = cst00;
    TdfeCSOSNIcms CSOSN = csosnVazio;
    TdfeDeterminacaoBaseIcms modBC = dbiMargemValorAgregado;
    TdfeDeterminacaoBaseIcmsST modBCST = dbisPrecoTabelado;
    TdfeMotivoDesoneracaoICMS motDesICMS = mdi1;
    // Set separately from motDesICMS: this one explains vICMSSTDeson, the other vICMSDeson.
    TdfeMotivoDesoneracaoICMS motDesICMSST = mdi1;
    TdfeMotivoReducaoAdRem motRedAdRem = mra1;
    TdfeIndicadorEx indDeduzDeson = iexVazio;
    QString UFST;
    QString cBenefRBC;

    // Own operation.
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    Currency vICMSOp;
    Currency pBCOp;
    // Fund against poverty.
    Currency vBCFCP;
    Currency pFCP;
    Currency vFCP;
    // Tax substitution.
    Currency pMVAST;
    Currency pRedBCST;
    Currency vBCST;
    Currency pICMSST;
    Currency vICMSST;
    Currency vBCFCPST;
    Currency pFCPST;
    Currency vFCPST;
    Currency vICMSSTDeson;
    // Withheld earlier by substitution.
    Currency vBCSTRet;
    Currency pST;
    Currency vICMSSubstituto;
    Currency vICMSSTRet;
    Currency vBCFCPSTRet;
    Currency pFCPSTRet;
    Currency vFCPSTRet;
    Currency vBCSTDest;
    Currency vICMSSTDest;
    // Relief.
    Currency vICMSDeson;
    // Deferral.
    Currency pDif;
    Currency vICMSDif;
    Currency pFCPDif;
    Currency vFCPDif;
    Currency vFCPEfet;
    // Effective values.
    Currency pRedBCEfet;
    Currency vBCEfet;
    Currency pICMSEfet;
    Currency vICMSEfet;
    // Simples Nacional credit.
    Currency pCredSN;
    Currency vCredICMSSN;
    // Single-phase fuels.
    Currency qBCMono;
    // An amount per unit, not a percentage: qBCMono 1,000 at 1.3721 gives 1,372.10, whereas pICMS
    // 18 on a vBC of 1,000.00 gives 180.00.
    Currency adRemICMS;
    Currency vICMSMono;
    Currency vICMSMonoOp;
    Currency vICMSMonoDif;
    Currency qBCMonoReten;
    Currency adRemICMSReten;
    Currency vICMSMonoReten;
    Currency pRedAdRem;
    Currency qBCMonoRet;
    Currency adRemICMSRet;
    Currency vICMSMonoRet;
};

struct TIPI {
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TdfeCstIpi CST = ipi00;
    Currency vBC;
    Currency qUnid;
    Currency vUnid;
    Currency pIPI;
    Currency vIPI;
};

struct TII {
    Currency vBC;
    Currency vDespAdu;
    Currency vII;
    Currency vIOF;
};

// Holds two ways of reaching vPIS: by value, where 1,000.00 at 1.65 percent gives 16.50, or by
// quantity, where 200 units at 0.0500 give 10.00. The fields of both are always present and vPIS
// is not derived from either, so the caller sets it to match the one used.
struct TPIS {
    TdfeCstPis CST = pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
};

struct TPISST {
    Currency vBC;
    Currency pPIS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
    TdfeIndicadorSomaPISST indSomaPISST = ispVazio;
};

struct TCOFINS {
    TdfeCstCofins CST = cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
};

struct TCOFINSST {
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
    TdfeIndicadorSomaCOFINSST indSomaCOFINSST = iscVazio;
};

struct TISSQN {
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TdfeISSQNcSitTrib cSitTrib = istVazio;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    TdfeIndicadorISS indISS = iss1;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TdfeIndicadorIncentivo indIncentivo = iiSim;
};

struct TICMSUFDest {
    Currency vBCUFDest;
    Currency vBCFCPUFDest;
    Currency pFCPUFDest;
    Currency pICMSUFDest;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
};

// Each item carries all of these tax objects, used or not. ICMS and ISSQN are both members, so the
// type itself does not stop an item from filling the two at once.
struct TImposto {
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
};

// One obsItem observation (obsCont or obsFisco of an item).
struct TobsItem {
    QString xCampo;
    QString xTexto;
};

struct TDetCollectionItem {
    TProd Prod;
    TImposto Imposto;
    // A percentage of the goods returned, not a fraction: 3 units out of 12 are 25, not 0.25.
    Currency pDevol;    // impostoDevol
    Currency vIPIDevol; // impostoDevol
    QString infAdProd;
    // One observation of each sort per item, while TInfAdic holds lists of them for the whole
    // document.
    TobsItem obsCont;
    TobsItem obsFisco;
};
using TDetCollection = TColecaoComAdd<TDetCollectionItem>;

// ---- Closing groups -------------------------------------------------------------------------------------------

struct TICMSTot {
    Currency vBC;
    Currency vICMS;
    Currency vICMSDeson;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
    Currency vFCP;
    Currency vBCST;
    Currency vST;
    Currency vFCPST;
    Currency vFCPSTRet;
    Currency vProd;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vII;
    Currency vIPI;
    // Its item values come from TDetCollectionItem.vIPIDevol, which lies beside Imposto; a loop
    // over the Imposto objects alone misses them.
    Currency vIPIDevol;
    Currency vPIS;
    Currency vCOFINS;
    Currency vOutro;
    Currency vNF;
    Currency vTotTrib;
    Currency vICMSMono;
    Currency vICMSMonoReten;
    Currency vICMSMonoRet;
    Currency qBCMono;
    Currency qBCMonoReten;
    Currency qBCMonoRet;
};

struct TISSQNtot {
    Currency vServ;
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    QDateTime dCompet;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    TdfeRegTribISSQN cRegTrib = rti1;
};

struct TretTrib {
    Currency vRetPIS;
    Currency vRetCOFINS;
    Currency vRetCSLL;
    Currency vBCIRRF;
    Currency vIRRF;
    Currency vBCRetPrev;
    Currency vRetPrev;
};

// No total follows the items. With two items whose ICMS.vBC are 100.00 and 50.00, ICMSTot.vBC must
// be set to 150.00 by the caller, and set again after an item is changed or deleted.
struct TTotal {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};

struct TTransporta {
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};

struct TretTransp {
    Currency vServ;
    Currency vBCRet;
    Currency pICMSRet;
    Currency vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

struct TveicTransp {
    QString placa;
    QString UF;
    QString RNTC;
};

struct TLacresCollectionItem {
    QString nLacre;
};
using TLacresCollection = TVUVuObjectList<TLacresCollectionItem>;

struct TVolCollectionItem {
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    Currency pesoL;
    Currency pesoB;
    // Seals belong to their volume and go with it when the volume is deleted.
    TLacresCollection Lacres;
};
using TVolCollection = TColecaoComAdd<TVolCollectionItem>;

struct TreboqueCollectionItem {
    QString placa;
    QString UF;
    QString RNTC;
};
using TreboqueCollection = TVUVuObjectList<TreboqueCollectionItem>;

struct TTransp {
    // Starts at a real code rather than an empty one, so a document without freight has to say so
    // here.
    TdfeModalidadeFrete modFrete = mfContaRemetente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TreboqueCollection Reboque;
    QString vagao;
    QString balsa;
};

using TFat = dfe::TFat;

using TDupCollectionItem = dfe::TDupCollectionItem;
using TDupCollection = TColecaoComAdd<TDupCollectionItem>;

// The types of Fat and of the Dup items come from the dfe namespace, so changing them also reaches
// their users outside this model.
struct TCobr {
    TFat Fat;
    TDupCollection Dup;
};

struct TpagCollectionItem {
    TdfeIndicadorPagamento indPag = ipVista;
    TdfeFormaPagamento tPag = fpDinheiro;
    QString xPag;
    Currency vPag;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    TdfeTipoIntegracaoPagamento tpIntegra = tipVazio;
    QString CNPJ;
    TdfeBandeiraCartao tBand = bc01;
    QString cAut;
    QString CNPJReceb;
    QString idTermPag;
};

// Change belongs to the payments as a whole, hence a field on the list instead of on an item.
// Passing the object by value as a plain TVUVuObjectList copies the items and drops vTroco.
class TpagCollection : public TVUVuObjectList<TpagCollectionItem> {
public:
    // Not an item, so the list's own Clear and Delete leave it alone; reset it separately when the
    // payments are entered anew.
    Currency vTroco;
};

struct TinfIntermed {
    QString CNPJ;
    QString idCadIntTran;
};

struct TobsContCollectionItem {
    // An attribute of the group in the layout, not a child tag. GerarGrupo writes attributes as
    // given, so this text must pass through AtributoXML first or a quote or ampersand in it breaks
    // the XML.
    QString xCampo;
    QString xTexto;
};
using TobsContCollection = TColecaoComAdd<TobsContCollectionItem>;

struct TobsFiscoCollectionItem {
    QString xCampo;
    QString xTexto;
};
using TobsFiscoCollection = TVUVuObjectList<TobsFiscoCollectionItem>;

struct TprocRefCollectionItem {
    QString nProc;
    TdfeIndicadorProcesso indProc = iprSEFAZ;
    // Starts empty, unlike indProc just above, which already states a real code.
    TdfeTipoAtoConcessorio tpAto = tacVazio;
};
using TprocRefCollection = TVUVuObjectList<TprocRefCollectionItem>;

struct TInfAdic {
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

struct TExporta {
    QString UFEmbarq;
    QString xLocEmbarq;
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
};

struct TCompra {
    QString xNEmp;
    QString xPed;
    QString xCont;
};

struct TForDiaCollectionItem {
    int dia = 0;
    Currency qtde;
};
using TForDiaCollection = TVUVuObjectList<TForDiaCollectionItem>;

struct TDeducCollectionItem {
    QString xDed;
    Currency vDed;
};
using TDeducCollection = TVUVuObjectList<TDeducCollectionItem>;

struct TCana {
    QString safra;
    QString ref;
    TForDiaCollection forDia;
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    Currency vFor;
    // Not summed from deduc: after entries of 100.00 and 50.00 are added it still holds its old
    // value, and so does vLiqFor. Both have to be set along with the list.
    Currency vTotDed;
    Currency vLiqFor;
};

using TinfRespTec = dfe::TinfRespTec;

struct Tdefensivo {
    QString nReceituario;
    QString CPFRespTec;
};

struct TguiaTransito {
    QString UFGuia;
    TtpGuia tpGuia = tgVazio;
    QString serieGuia;
    QString nGuia;
};

struct Tagropecuario {
    Tdefensivo defensivo;
    TguiaTransito guiaTransito;
};

// ---- The document ---------------------------------------------------------------------------------------------

class TNFe {
public:
    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    // Adjusting a field covered by the signature does not clear it here, so sign after the last
    // change. Copying a TNFe brings signature, procNFe and infNFe.Id along; a copy meant as the
    // start of a new document must have all three replaced.
    TSignature signature;
    TProcNFe procNFe;
    TautXMLCollection autXML;
    TinfNFeSupl infNFeSupl;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
};

} // namespace tavoren::nfe
