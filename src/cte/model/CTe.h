#pragma once
// One transport document in memory, in every variant the program handles: the CT-e (model 57) of layouts 2.00,
// 3.00 and 4.00, the CT-e OS (67), the GTV-e (64) and the simplified CT-e (model 57 with tpCTe 5 or 6). One
// object per group of the layout and one owning list per repeated group; where the versions differ the model
// carries the fields of all of them. It holds values only: checks, default codes and version branches live in
// the writer and the reader. Fields bear the names of the layout's tags.
//
// Types: text QString; integer int; amounts, quantities and rates Currency (four fixed places, exact); double
// where the layout writes six places (the pipeline's vTar) and for the layout version; dates, date-times and
// times QDateTime, a null one meaning "empty" (a time keeps only its time); codes the enumerations of
// model/CTeConversao.h and of the shared layer. A CNPJ or CPF is one text `CNPJCPF`: the writer tells them apart.
//
// Groups are members, always present, only empty; lists own their items and copy them, so a whole TCTe can be
// copied, and compared (every group's equality is its fields', member by member). The lists infQ, infNFe and seg also offer Add, which is New.
//
// Two group fields are capitalised, the names of the tags being taken by the language (`Compl`, `Emit`).

#include "CTeConversao.h"
#include "ProcCTe.h"
#include "dfe/Currency.h"
#include "dfe/DFeColecao.h"
#include "dfe/DFeGrupos.h"
#include "dfe/Signature.h"

#include <QDateTime>
#include <QString>

namespace tavoren::cte {

// ---- Header ---------------------------------------------------------------------------------------------------

struct TInfCTe {
    QString Id; // "CTe" + the 44-digit key, for every model
    double versao = 0;
    bool operator==(const TInfCTe&) const = default;
};

// The party address: enderToma, enderReme, enderExped, enderReceb, enderDest.
struct TEndereco {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    int cPais = 0; // 1058 is Brazil; the writer takes 0 as Brazil
    QString xPais;
    bool operator==(const TEndereco&) const = default;
};

// The issuer's address; also the GTV-e's origem and destino.
struct TEnderEmit {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    QString fone;
    bool operator==(const TEnderEmit&) const = default;
};

// The taker is one of the parties: toma03 (2.00), toma3 (CT-e 3.00/4.00), toma (GTV-e).
struct TToma03 {
    TTomadorCTe toma = tmRemetente;
    bool operator==(const TToma03&) const = default;
};

// The taker is another party: toma4, tomaTerceiro in a GTV-e.
struct TToma4 {
    TTomadorCTe toma = tmOutros; // the only code the group admits
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderToma;
    QString email;
    bool operator==(const TToma4&) const = default;
};

struct TinfPercursoCollectionItem {
    QString UFPer;
    bool operator==(const TinfPercursoCollectionItem&) const = default;
};
using TinfPercursoCollection = TVUVuObjectList<TinfPercursoCollectionItem>;

struct TIde {
    int cUF = 0;
    int cCT = 0;
    int CFOP = 0;
    QString natOp;
    TFormaPagamentoCTe forPag = fpPago; // 2.00
    int mod = 0;
    int serie = 0;
    int nCT = 0;
    QDateTime dhEmi;
    TdfeTipoImpressao tpImp = tiSemGeracao;
    TdfeTipoEmissao tpEmis = teNormal;
    int cDV = 0;
    TdfeTipoAmbiente tpAmb = taProducao;
    TTipoCTe tpCTe = tcNormal;
    TdfeProcessoEmissao procEmi = peAplicativoContribuinte;
    QString verProc;
    TdfeIndicador indGlobalizado = indNao; // 3.00 and 4.00, CT-e only
    QString refCTE;                        // 2.00
    int cMunEnv = 0;
    QString xMunEnv;
    QString UFEnv;
    TdfeModal modal = mdl01;
    TTipoServicoCTe tpServ = tsNormal;
    int cMunIni = 0;
    QString xMunIni;
    QString UFIni;
    int cMunFim = 0;
    QString xMunFim;
    QString UFFim;
    TRetiraCTe retira = rtSim;
    QString xDetRetira;
    TdfeIndicadorIEDest indIEToma = inContribuinte; // 3.00 and 4.00
    QDateTime dhSaidaOrig;                          // GTV-e
    QDateTime dhChegadaDest;                        // GTV-e
    TToma03 toma03;
    TToma4 toma4;
    TinfPercursoCollection infPercurso; // CT-e OS
    QDateTime dhCont;
    QString xJust;
    bool operator==(const TIde&) const = default;
};

// ---- Complement -----------------------------------------------------------------------------------------------

struct TPassCollectionItem {
    QString xPass;
    bool operator==(const TPassCollectionItem&) const = default;
};
using TPassCollection = TVUVuObjectList<TPassCollectionItem>;

struct TFluxo {
    QString xOrig;
    TPassCollection pass;
    QString xDest;
    QString xRota;
    bool operator==(const TFluxo&) const = default;
};

struct TSemData {
    TTipoDataPeriodoCTe tpPer = tdSemData;
    bool operator==(const TSemData&) const = default;
};
struct TComData {
    TTipoDataPeriodoCTe tpPer = tdSemData;
    QDateTime dProg;
    bool operator==(const TComData&) const = default;
};
struct TNoPeriodo {
    TTipoDataPeriodoCTe tpPer = tdSemData;
    QDateTime dIni;
    QDateTime dFim;
    bool operator==(const TNoPeriodo&) const = default;
};
struct TSemHora {
    TTipoHorarioCTe tpHor = thSemHorario;
    bool operator==(const TSemHora&) const = default;
};
struct TComHora {
    TTipoHorarioCTe tpHor = thSemHorario;
    QDateTime hProg;
    bool operator==(const TComHora&) const = default;
};
struct TNoInter {
    TTipoHorarioCTe tpHor = thSemHorario;
    QDateTime hIni;
    QDateTime hFim;
    bool operator==(const TNoInter&) const = default;
};

// The programmed delivery: TipoData and TipoHora choose which date group and which time group are carried.
struct TEntrega {
    TTipoDataPeriodoCTe TipoData = tdSemData;
    TTipoHorarioCTe TipoHora = thSemHorario;
    TSemData semData;
    TComData comData;
    TNoPeriodo noPeriodo;
    TSemHora semHora;
    TComHora comHora;
    TNoInter noInter;
    bool operator==(const TEntrega&) const = default;
};

// ObsCont and ObsFisco.
struct TObsContCollectionItem {
    QString xCampo; // the element's attribute
    QString xTexto;
    bool operator==(const TObsContCollectionItem&) const = default;
};
using TObsContCollection = TVUVuObjectList<TObsContCollectionItem>;
using TObsFiscoCollection = TObsContCollection;

struct TCompl {
    QString xCaracAd;
    QString xCaracSer;
    QString xEmi;
    TFluxo fluxo;
    TEntrega Entrega;
    QString origCalc;
    QString destCalc;
    QString xObs;
    TObsContCollection ObsCont;
    TObsFiscoCollection ObsFisco;
    bool operator==(const TCompl&) const = default;
};

// ---- Parties --------------------------------------------------------------------------------------------------

struct TEmit {
    QString CNPJ; // the issuer's CNPJ or CPF
    QString IE;
    QString IEST;
    QString xNome;
    QString xFant;
    TEnderEmit enderEmit;
    TCRTCTe CRT = crtNenhum;
    bool operator==(const TEmit&) const = default;
};

// The taker of the CT-e OS, GTV-e and simplified CT-e.
struct TToma {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderToma;
    QString email;
    TTomadorCTe toma = tmRemetente; // simplified CT-e
    TdfeIndicadorIEDest indIEToma = inContribuinte;
    bool operator==(const TToma&) const = default;
};

// The sender's pick-up place (locColeta) and the recipient's delivery place (locEnt).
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
    bool operator==(const TLocal&) const = default;
};
using TLocColeta = TLocal;
using TLocEnt = TLocal;

struct TRem {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderReme;
    QString email;
    TLocColeta locColeta;
    bool operator==(const TRem&) const = default;
};

struct TExped {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    TEndereco enderExped;
    QString email;
    bool operator==(const TExped&) const = default;
};

struct TReceb {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    TEndereco enderReceb;
    QString email;
    bool operator==(const TReceb&) const = default;
};

struct TDest {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    QString ISUF;
    TEndereco enderDest;
    QString email;
    TLocEnt locEnt;
    bool operator==(const TDest&) const = default;
};

// ---- Service value and taxes ----------------------------------------------------------------------------------

struct TCompCollectionItem {
    QString xNome;
    Currency vComp;
    bool operator==(const TCompCollectionItem&) const = default;
};
using TCompCollection = TVUVuObjectList<TCompCollectionItem>;

struct TVPrest {
    Currency vTPrest;
    Currency vRec;
    TCompCollection Comp;
    bool operator==(const TVPrest&) const = default;
};

struct TCST00 {
    TdfeCSTIcms CST = cst00;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    bool operator==(const TCST00&) const = default;
};

struct TCST20 {
    TdfeCSTIcms CST = cst00;
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    Currency vICMSDeson;
    QString cBenef;
    bool operator==(const TCST20&) const = default;
};

// CST 40, 41 and 51.
struct TCST45 {
    TdfeCSTIcms CST = cst00;
    Currency vICMSDeson;
    QString cBenef;
    bool operator==(const TCST45&) const = default;
};

struct TCST60 {
    TdfeCSTIcms CST = cst00;
    Currency vBCSTRet;
    Currency vICMSSTRet;
    Currency pICMSSTRet;
    Currency vCred;
    Currency vICMSDeson;
    QString cBenef;
    bool operator==(const TCST60&) const = default;
};

struct TCST90 {
    TdfeCSTIcms CST = cst00;
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    Currency vCred;
    Currency vICMSDeson;
    QString cBenef;
    bool operator==(const TCST90&) const = default;
};

// ICMS due to another state.
struct TICMSOutraUF {
    TdfeCSTIcms CST = cst00;
    Currency pRedBCOutraUF;
    Currency vBCOutraUF;
    Currency pICMSOutraUF;
    Currency vICMSOutraUF;
    Currency vICMSDeson;
    QString cBenef;
    bool operator==(const TICMSOutraUF&) const = default;
};

// Simples Nacional.
struct TICMSSN {
    TdfeCSTIcms CST = cst00;
    int indSN = 0;
    bool operator==(const TICMSSN&) const = default;
};

// SituacaoICMS chooses the one group the document carries.
struct TICMS {
    TdfeCSTIcms SituacaoICMS = cst00;
    TCST00 ICMS00;
    TCST20 ICMS20;
    TCST45 ICMS45;
    TCST60 ICMS60;
    TCST90 ICMS90;
    TICMSOutraUF ICMSOutraUF;
    TICMSSN ICMSSN;
    bool operator==(const TICMS&) const = default;
};

// Sharing with the destination state.
struct TICMSUFFim {
    Currency vBCUFFim;
    Currency pFCPUFFim;
    Currency pICMSUFFim;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFFim;
    Currency vICMSUFFim;
    Currency vICMSUFIni;
    bool operator==(const TICMSUFFim&) const = default;
};

// Federal taxes of the CT-e OS.
struct TinfTribFed {
    Currency vPIS;
    Currency vCOFINS;
    Currency vIR;
    Currency vINSS;
    Currency vCSLL;
    bool operator==(const TinfTribFed&) const = default;
};

struct TImp {
    TICMS ICMS;
    Currency vTotTrib;
    QString infAdFisco;
    TICMSUFFim ICMSUFFim;
    TinfTribFed infTribFed;
    bool operator==(const TImp&) const = default;
};

// ---- Cargo and documents --------------------------------------------------------------------------------------

struct TInfQCollectionItem {
    TdfeUnidMed cUnid = umd00;
    QString tpMed;
    Currency qCarga;
    bool operator==(const TInfQCollectionItem&) const = default;
};
using TInfQCollection = TColecaoComAdd<TInfQCollectionItem>;

struct TInfCarga {
    Currency vCarga;
    QString proPred;
    QString xOutCat;
    TInfQCollection infQ;
    Currency vCargaAverb;
    bool operator==(const TInfCarga&) const = default;
};

// A seal: lacUnidTransp, lacUnidCarga, the road's lacRodo, the container's lacre.
struct TLacreCollectionItem {
    QString nLacre;
    bool operator==(const TLacreCollectionItem&) const = default;
};
using TLacreCollection = TVUVuObjectList<TLacreCollectionItem>;

struct TinfUnidCargaCollectionItem {
    TdfeUnidCarga tpUnidCarga = ucg1;
    QString idUnidCarga;
    TLacreCollection lacUnidCarga;
    Currency qtdRat;
    bool operator==(const TinfUnidCargaCollectionItem&) const = default;
};
using TinfUnidCargaCollection = TVUVuObjectList<TinfUnidCargaCollectionItem>;

struct TinfUnidTranspCollectionItem {
    TdfeUnidTransp tpUnidTransp = utr1;
    QString idUnidTransp;
    TLacreCollection lacUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
    Currency qtdRat;
    bool operator==(const TinfUnidTranspCollectionItem&) const = default;
};
// The transport units of paper and electronic invoices, and of other documents: one item class.
using TinfUnidTranspNFCollection = TVUVuObjectList<TinfUnidTranspCollectionItem>;
using TinfUnidTranspOutrosCollection = TVUVuObjectList<TinfUnidTranspCollectionItem>;

struct TInfNFCollectionItem {
    QString nRoma;
    QString nPed;
    TModeloNF mod = moNF011AAvulsa;
    QString serie;
    QString nDoc;
    QDateTime dEmi;
    Currency vBC;
    Currency vICMS;
    Currency vBCST;
    Currency vST;
    Currency vProd;
    Currency vNF;
    int nCFOP = 0;
    Currency nPeso;
    QString PIN;
    QDateTime dPrev;
    TinfUnidTranspNFCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
    bool operator==(const TInfNFCollectionItem&) const = default;
};
using TInfNFCollection = TVUVuObjectList<TInfNFCollectionItem>;

// An electronic invoice; also a delivery leg's invoice in the simplified CT-e (written there as chNFe).
struct TInfNFeCollectionItem {
    QString chave;
    QString PIN;
    QDateTime dPrev;
    TinfUnidTranspNFCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
    bool operator==(const TInfNFeCollectionItem&) const = default;
};
using TInfNFeCollection = TColecaoComAdd<TInfNFeCollectionItem>;

struct TInfOutrosCollectionItem {
    TTipoDocumentoOutrosCTe tpDoc = toDeclaracao;
    QString descOutros;
    QString nDoc;
    QDateTime dEmi;
    Currency vDocFisc;
    QDateTime dPrev;
    TinfUnidTranspOutrosCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
    bool operator==(const TInfOutrosCollectionItem&) const = default;
};
using TInfOutrosCollection = TVUVuObjectList<TInfOutrosCollectionItem>;

struct TInfDoc {
    TInfNFCollection infNF;
    TInfNFeCollection infNFe;
    TInfOutrosCollection infOutros;
    bool operator==(const TInfDoc&) const = default;
};

struct TIdDocAntPapCollectionItem {
    TTipoDocumentoAnteriorCTe tpDoc = daTipo00;
    QString serie;
    QString subser;
    QString nDoc;
    QDateTime dEmi;
    bool operator==(const TIdDocAntPapCollectionItem&) const = default;
};
using TIdDocAntPapCollection = TVUVuObjectList<TIdDocAntPapCollectionItem>;

struct TIdDocAntEleCollectionItem {
    QString chave; // 2.00
    QString chCTe; // 3.00 and 4.00
    bool operator==(const TIdDocAntEleCollectionItem&) const = default;
};
using TIdDocAntEleCollection = TVUVuObjectList<TIdDocAntEleCollectionItem>;

struct TIdDocAntCollectionItem {
    TIdDocAntPapCollection idDocAntPap;
    TIdDocAntEleCollection idDocAntEle;
    bool operator==(const TIdDocAntCollectionItem&) const = default;
};
using TIdDocAntCollection = TVUVuObjectList<TIdDocAntCollectionItem>;

struct TEmiDocAntCollectionItem {
    QString CNPJCPF;
    QString IE;
    QString UF;
    QString xNome;
    TIdDocAntCollection idDocAnt;
    bool operator==(const TEmiDocAntCollectionItem&) const = default;
};
using TEmiDocAntCollection = TVUVuObjectList<TEmiDocAntCollectionItem>;

struct TDocAnt {
    TEmiDocAntCollection emiDocAnt;
    bool operator==(const TDocAnt&) const = default;
};

struct TSegCollectionItem {
    TResponsavelSeguroCTe respSeg = rsRemetente;
    QString xSeg;
    QString nApol;
    QString nAver;
    Currency vCarga;
    bool operator==(const TSegCollectionItem&) const = default;
};
using TSegCollection = TColecaoComAdd<TSegCollectionItem>;

// ---- Modals ---------------------------------------------------------------------------------------------------

struct TEmiOCC {
    QString CNPJ;
    QString cInt;
    QString IE;
    QString UF;
    QString fone;
    bool operator==(const TEmiOCC&) const = default;
};

struct TOccCollectionItem {
    QString serie;
    int nOcc = 0;
    QDateTime dEmi;
    TEmiOCC emiOcc;
    bool operator==(const TOccCollectionItem&) const = default;
};
using TOccCollection = TVUVuObjectList<TOccCollectionItem>;

struct TValePedCollectionItem {
    QString CNPJForn;
    QString nCompra;
    QString CNPJPg;
    Currency vValePed;
    bool operator==(const TValePedCollectionItem&) const = default;
};
using TValePedCollection = TVUVuObjectList<TValePedCollectionItem>;

struct TProp {
    QString CNPJCPF;
    QString RNTRC;
    QString xNome;
    QString IE;
    QString UF;
    TdfeTipoProprietario tpProp = tpp0;
    bool operator==(const TProp&) const = default;
};

struct TVeicCollectionItem {
    QString cInt;
    QString RENAVAM;
    QString placa;
    int tara = 0;
    int capKG = 0;
    int capM3 = 0;
    TTipoProprietarioCTe tpProp = tpProprio;
    TTipoVeiculoCTe tpVeic = tvTracao;
    TdfeTipoRodado tpRod = trd00;
    TdfeTipoCarroceria tpCar = tcr00;
    QString UF;
    TProp prop;
    bool operator==(const TVeicCollectionItem&) const = default;
};
using TVeicCollection = TVUVuObjectList<TVeicCollectionItem>;

struct TMotoCollectionItem {
    QString xNome;
    QString CPF;
    bool operator==(const TMotoCollectionItem&) const = default;
};
using TMotoCollection = TVUVuObjectList<TMotoCollectionItem>;

// Road modal. In 3.00 and 4.00 only RNTRC and occ are written.
struct TRodo {
    QString RNTRC;
    QDateTime dPrev;       // 2.00
    TLotacaoCTe lota = ltNao; // 2.00
    QString CIOT;          // 2.00
    TOccCollection occ;
    TValePedCollection valePed;  // 2.00
    TVeicCollection veic;        // 2.00
    TLacreCollection lacRodo;    // 2.00
    TMotoCollection moto;        // 2.00
    bool operator==(const TRodo&) const = default;
};

struct TPropOS {
    QString CNPJCPF;
    QString TAF;
    QString NroRegEstadual;
    QString xNome;
    QString IE;
    QString UF;
    TdfeTipoProprietario tpProp = tpp0;
    bool operator==(const TPropOS&) const = default;
};

struct TVeicOS {
    QString placa;
    QString RENAVAM;
    QString UF;
    TPropOS prop;
    bool operator==(const TVeicOS&) const = default;
};

struct TinfFretamento {
    TTipoFretamentoCTe tpFretamento = tfNenhum;
    QDateTime dhViagem;
    bool operator==(const TinfFretamento&) const = default;
};

// Road modal of the CT-e OS.
struct TRodoOS {
    QString TAF;
    QString NroRegEstadual;
    TVeicOS veic;
    TinfFretamento infFretamento;
    bool operator==(const TRodoOS&) const = default;
};

struct TTarifa {
    QString CL;
    QString cTar;
    Currency vTar;
    bool operator==(const TTarifa&) const = default;
};

struct TpInfManuCollectionItem {
    TInfManuseioCTe cInfManu = im01;
    bool operator==(const TpInfManuCollectionItem&) const = default;
};
using TpInfManuCollection = TVUVuObjectList<TpInfManuCollectionItem>;

struct TNatCarga {
    QString xDime;
    TpInfManuCollection cInfManu;
    QString cIMP; // 2.00
    bool operator==(const TNatCarga&) const = default;
};

// Dangerous goods (air modal and infCTeNorm).
struct TPeriCollectionItem {
    QString nONU;
    QString xNomeAE;
    QString xClaRisco;
    QString grEmb;
    QString qTotProd;
    QString qVolTipo;
    QString pontoFulgor;
    QString qTotEmb;
    TUnidadeArtigoPerigosoCTe uniAP = uaTipo1;
    bool operator==(const TPeriCollectionItem&) const = default;
};
using TPeriCollection = TVUVuObjectList<TPeriCollectionItem>;

// Air modal.
struct TAereo {
    int nMinu = 0;
    QString nOCA;
    QDateTime dPrevAereo;
    QString xLAgEmi; // 2.00
    QString IdT;     // 2.00
    TTarifa tarifa;
    TNatCarga natCarga;
    TPeriCollection peri; // 3.00 and 4.00
    bool operator==(const TAereo&) const = default;
};

struct TBalsaCollectionItem {
    QString xBalsa;
    bool operator==(const TBalsaCollectionItem&) const = default;
};
using TBalsaCollection = TVUVuObjectList<TBalsaCollectionItem>;

struct TInfNFAquavCollectionItem {
    QString serie;
    QString nDoc;
    Currency unidRat;
    bool operator==(const TInfNFAquavCollectionItem&) const = default;
};
using TInfNFAquavCollection = TVUVuObjectList<TInfNFAquavCollectionItem>;

struct TInfNFeAquavCollectionItem {
    QString chave;
    Currency unidRat;
    bool operator==(const TInfNFeAquavCollectionItem&) const = default;
};
using TInfNFeAquavCollection = TVUVuObjectList<TInfNFeAquavCollectionItem>;

struct TInfDocAquav {
    TInfNFAquavCollection infNF;
    TInfNFeAquavCollection infNFe;
    bool operator==(const TInfDocAquav&) const = default;
};

// A container.
struct TdetContCollectionItem {
    QString nCont;
    TLacreCollection lacre;
    TInfDocAquav infDoc;
    bool operator==(const TdetContCollectionItem&) const = default;
};
using TdetContCollection = TVUVuObjectList<TdetContCollectionItem>;

// Water modal.
struct TAquav {
    Currency vPrest;
    Currency vAFRMM;
    QString nBooking; // 2.00
    QString nCtrl;    // 2.00
    QString xNavio;
    TBalsaCollection balsa;
    QString nViag;
    TDirecaoCTe direc = drNorte;
    QString prtEmb;   // 2.00
    QString prtTrans; // 2.00
    QString prtDest;  // 2.00
    TdfeTipoNavegacao tpNav = tnv0;
    QString irin;
    TdetContCollection detCont;
    bool operator==(const TAquav&) const = default;
};

struct TTrafMut {
    TFerroviaCTe respFat = fvOrigem;
    TFerroviaCTe ferrEmi = fvOrigem;
    QString chCTeFerroOrigem; // 3.00 and 4.00
    bool operator==(const TTrafMut&) const = default;
};

struct TEnderFerro {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    bool operator==(const TEnderFerro&) const = default;
};

// A railway involved.
struct TFerroEnvCollectionItem {
    QString CNPJ;
    QString cInt;
    QString IE;
    QString xNome;
    TEnderFerro enderFerro;
    bool operator==(const TFerroEnvCollectionItem&) const = default;
};
using TFerroEnvCollection = TVUVuObjectList<TFerroEnvCollectionItem>;

// A wagon (2.00).
struct TDetVagCollectionItem {
    int nVag = 0;
    Currency cap;
    QString tpVag;
    Currency pesoR;
    Currency pesoBC;
    bool operator==(const TDetVagCollectionItem&) const = default;
};
using TDetVagCollection = TVUVuObjectList<TDetVagCollectionItem>;

// Rail modal. From 3.00 on vFrete and the railways are written inside trafMut.
struct TFerrov {
    TTipoTrafegoCTe tpTraf = ttProprio;
    TTrafMut trafMut;
    QString fluxo;
    QString idTrem; // 2.00
    Currency vFrete;
    TFerroEnvCollection ferroEnv;
    TDetVagCollection detVag; // 2.00
    bool operator==(const TFerrov&) const = default;
};

// Pipeline modal.
struct TDuto {
    double vTar = 0; // six places
    QDateTime dIni;
    QDateTime dFim;
    bool operator==(const TDuto&) const = default;
};

struct TMultimodal {
    QString COTM;
    TIndNegociavelCTe indNegociavel = inNaoNegociavel;
    // Written inside seg/infSeg.
    QString xSeg;
    QString CNPJ;
    QString nApol;
    QString nAver;
    bool operator==(const TMultimodal&) const = default;
};

// ---- Normal CT-e and CT-e OS content --------------------------------------------------------------------------

struct TVeicNovosCollectionItem {
    QString chassi;
    QString cCor;
    QString xCor;
    QString cMod;
    Currency vUnit;
    Currency vFrete;
    bool operator==(const TVeicNovosCollectionItem&) const = default;
};
using TVeicNovosCollection = TVUVuObjectList<TVeicNovosCollectionItem>;

using TFat = dfe::TFat;

using TDupCollectionItem = dfe::TDupCollectionItem;
using TDupCollection = TVUVuObjectList<TDupCollectionItem>;

struct TCobr {
    TFat fat;
    TDupCollection dup;
    bool operator==(const TCobr&) const = default;
};

struct TRefNF {
    QString CNPJCPF;
    QString mod;
    int serie = 0;
    int subserie = 0;
    int nro = 0;
    Currency valor;
    QDateTime dEmi;
    bool operator==(const TRefNF&) const = default;
};

struct TTomaICMS {
    QString refNFe;
    TRefNF refNF;
    QString refCte;
    bool operator==(const TTomaICMS&) const = default;
};

struct TTomaNaoICMS {
    QString refCteAnu;
    bool operator==(const TTomaNaoICMS&) const = default;
};

struct TInfCteSub {
    QString chCte;
    QString refCteAnu;
    TTomaICMS tomaICMS;
    TTomaNaoICMS tomaNaoICMS; // 2.00
    TdfeIndicador indAlteraToma = indNao;
    bool operator==(const TInfCteSub&) const = default;
};

struct TInfGlobalizado {
    QString xObs;
    bool operator==(const TInfGlobalizado&) const = default;
};

struct TInfCTeMultimodalCollectionItem {
    QString chCTeMultimodal;
    bool operator==(const TInfCTeMultimodalCollectionItem&) const = default;
};
using TInfCTeMultimodalCollection = TVUVuObjectList<TInfCTeMultimodalCollectionItem>;

struct TInfServVinc {
    TInfCTeMultimodalCollection infCTeMultimodal;
    bool operator==(const TInfServVinc&) const = default;
};

// The service of a CT-e OS.
struct TInfServico {
    QString xDescServ;
    Currency qCarga; // written inside infQ
    bool operator==(const TInfServico&) const = default;
};

struct TinfDocRefCollectionItem {
    QString nDoc;
    QString serie;
    QString subserie;
    QDateTime dEmi;
    Currency vDoc;
    QString chBPe;
    bool operator==(const TinfDocRefCollectionItem&) const = default;
};
using TinfDocRefCollection = TVUVuObjectList<TinfDocRefCollectionItem>;

struct TinfGTVeCompCollectionItem {
    TTipoComponenteGTVCTe tpComp = cgTipo1;
    Currency vComp;
    QString xComp;
    bool operator==(const TinfGTVeCompCollectionItem&) const = default;
};
using TinfGTVeCompCollection = TVUVuObjectList<TinfGTVeCompCollectionItem>;

struct TinfGTVeCollectionItem {
    QString chCTe;
    TinfGTVeCompCollection Comp;
    bool operator==(const TinfGTVeCollectionItem&) const = default;
};
using TinfGTVeCollection = TVUVuObjectList<TinfGTVeCollectionItem>;

// Only the modal that ide.modal names is meant; the others stay empty.
struct TInfCTeNorm {
    TInfCarga infCarga;
    TInfDoc infDoc;
    TDocAnt docAnt;
    TSegCollection seg;
    TRodo rodo;
    TRodoOS rodoOS;
    TAereo aereo;
    TAquav aquav;
    TFerrov ferrov;
    TDuto duto;
    TMultimodal multimodal;
    TPeriCollection peri;
    TVeicNovosCollection veicNovos;
    TCobr cobr;
    TInfCteSub infCteSub;
    TInfGlobalizado infGlobalizado;
    TInfServVinc infServVinc;
    TInfServico infServico;
    TinfDocRefCollection infDocRef;
    QString refCTeCanc;
    TinfGTVeCollection infGTVe;
    bool operator==(const TInfCTeNorm&) const = default;
};

// The complemented CT-e of 2.00 (written chave) and 3.00 (chCTe).
struct TInfCteComp {
    QString chCTe;
    bool operator==(const TInfCteComp&) const = default;
};

// One complemented CT-e of 4.00 (at most ten).
struct TInfCteCompCollectionItem {
    QString chCTe;
    bool operator==(const TInfCteCompCollectionItem&) const = default;
};
using TInfCteCompCollection = TVUVuObjectList<TInfCteCompCollectionItem>;

struct TInfCteAnu {
    QString chCte;
    QDateTime dEmi;
    bool operator==(const TInfCteAnu&) const = default;
};

// ---- GTV-e, simplified CT-e and closing groups ----------------------------------------------------------------

struct TinfEspecieCollectionItem {
    TTipoEspecieCTe tpEspecie = esTipo1;
    Currency vEspecie;
    TTipoNumerarioCTe tpNumerario = tnTipo1;
    QString xMoedaEstr;
    bool operator==(const TinfEspecieCollectionItem&) const = default;
};
using TinfEspecieCollection = TVUVuObjectList<TinfEspecieCollectionItem>;

struct TinfVeiculoCollectionItem {
    QString placa;
    QString UF;
    QString RNTRC;
    bool operator==(const TinfVeiculoCollectionItem&) const = default;
};
using TinfVeiculoCollection = TVUVuObjectList<TinfVeiculoCollectionItem>;

// Written in the order infEspecie, qCarga, infVeiculo.
struct TdetGTV {
    Currency qCarga;
    TinfEspecieCollection infEspecie;
    TinfVeiculoCollection infVeiculo;
    bool operator==(const TdetGTV&) const = default;
};

struct TinfNFeTranspParcialCollectionItem {
    QString chNFe;
    bool operator==(const TinfNFeTranspParcialCollectionItem&) const = default;
};
using TinfNFeTranspParcialCollection = TVUVuObjectList<TinfNFeTranspParcialCollectionItem>;

// A previous CT-e of a delivery leg.
struct TinfDocAntCollectionItem {
    QString chCTe;
    TTipoPrestacaoCTe tpPrest = tpTotal;
    TinfNFeTranspParcialCollection infNFeTranspParcial;
    bool operator==(const TinfDocAntCollectionItem&) const = default;
};
using TinfDocAntCollection = TVUVuObjectList<TinfDocAntCollectionItem>;

// One delivery leg of the simplified CT-e.
struct TdetCollectionItem {
    int cMunIni = 0;
    QString xMunIni;
    int cMunFim = 0;
    QString xMunFim;
    Currency vPrest;
    Currency vRec;
    TCompCollection Comp;
    TInfNFeCollection infNFe;
    TinfDocAntCollection infDocAnt;
    bool operator==(const TdetCollectionItem&) const = default;
};
using TdetCollection = TVUVuObjectList<TdetCollectionItem>;

// The modal of the simplified CT-e.
struct TinfModal {
    TRodo rodo;
    TAereo aereo;
    TAquav aquav;
    bool operator==(const TinfModal&) const = default;
};

struct Ttotal {
    Currency vTPrest;
    Currency vTRec;
    bool operator==(const Ttotal&) const = default;
};

using TautXMLCollectionItem = dfe::TautXMLCollectionItem;
using TautXMLCollection = TVUVuObjectList<TautXMLCollectionItem>;

// Filled by the reader; the writer writes idCSRT and hashCSRT from its own settings.
using TinfRespTec = dfe::TinfRespTec;

struct TinfCTeSupl {
    QString qrCodCTe; // written inside a CDATA section
    bool operator==(const TinfCTeSupl&) const = default;
};

// ---- The document ---------------------------------------------------------------------------------------------

class TCTe {
public:
    TInfCTe infCTe;
    TIde ide;
    TCompl Compl; // `compl` is a C++ operator token
    TEmit Emit;   // `emit` is a Qt keyword
    TToma toma;
    TRem rem;
    TExped exped;
    TReceb receb;
    TDest dest;
    TVPrest vPrest;
    TImp imp;
    TInfCTeNorm infCTeNorm;
    TInfCteComp infCteComp;
    TInfCteCompCollection infCteComp10;
    TInfCteAnu infCteAnu;
    TautXMLCollection autXML;
    TinfRespTec infRespTec;
    TinfCTeSupl infCTeSupl;
    TEnderEmit origem;
    TEnderEmit destino;
    TdetGTV detGTV;
    TProcCTe procCTe;
    TSignature signature;
    TInfCarga infCarga;
    TdetCollection det;
    TinfModal infModal;
    TCobr cobr;
    TInfCteSub infCteSub;
    Ttotal total;
    bool operator==(const TCTe&) const = default;
};

} // namespace tavoren::cte
