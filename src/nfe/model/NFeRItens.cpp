// NF-e reader: the items, each read from its own det element, with the product, its details and the item's taxes.

#include "model/NFeR.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

void TNFeR::LerDet()
{
    NFe.Det.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(1, u"det"_s, {}, n).isEmpty(); ++n) {
        // Items keep the number written ("01" is 1), in the order they stand.
        const int nItem = InteiroExigido(Leitor.LerAtributo(u"nItem"_s, u"det"_s), u"det/nItem"_s);
        TDetCollectionItem& det = *NFe.Det.New();
        det.Prod.nItem = nItem;
        det.infAdProd = Texto(u"infAdProd"_s);
        if (!Leitor.ExtrairGrupo(2, u"prod"_s).isEmpty())
            LerProd(det.Prod);
        if (!Leitor.ExtrairGrupo(2, u"imposto"_s).isEmpty())
            LerImposto(det.Imposto);
        if (!Leitor.ExtrairGrupo(2, u"impostoDevol"_s).isEmpty()) {
            det.pDevol = Real(u"pDevol"_s);
            if (!Leitor.ExtrairGrupo(3, u"IPI"_s).isEmpty())
                det.vIPIDevol = Real(u"vIPIDevol"_s);
        }
        if (!Leitor.ExtrairGrupo(2, u"obsItem"_s).isEmpty()) {
            if (!Leitor.ExtrairGrupo(3, u"obsCont"_s).isEmpty()) {
                det.obsCont.xCampo = Leitor.LerAtributo(u"xCampo"_s);
                det.obsCont.xTexto = Texto(u"xTexto"_s);
            }
            if (!Leitor.ExtrairGrupo(3, u"obsFisco"_s).isEmpty()) {
                det.obsFisco.xCampo = Leitor.LerAtributo(u"xCampo"_s);
                det.obsFisco.xTexto = Texto(u"xTexto"_s);
            }
        }
    }
}

// `Leitor` holds prod at level 2.
void TNFeR::LerProd(TProd& p)
{
    p.cProd = Texto(u"cProd"_s);
    p.cEAN = Texto(u"cEAN"_s);
    p.cBarra = Texto(u"cBarra"_s);
    p.xProd = Texto(u"xProd"_s);
    p.NCM = Texto(u"NCM"_s);
    p.CEST = Texto(u"CEST"_s);
    if (Desde(4.00)) {
        p.indEscala = Codigo(StrToIndEscala, u"indEscala"_s);
        p.CNPJFab = Texto(u"CNPJFab"_s);
        p.cBenef = Texto(u"cBenef"_s);
    }
    p.EXTIPI = Texto(u"EXTIPI"_s);
    p.CFOP = Leitor.LerCampo(fcDigitos, u"CFOP"_s).toString();
    p.uCom = Texto(u"uCom"_s);
    p.qCom = Real(u"qCom"_s);
    p.vUnCom = Real(u"vUnCom"_s);
    p.vProd = Real(u"vProd"_s);
    p.cEANTrib = Texto(u"cEANTrib"_s);
    p.cBarraTrib = Texto(u"cBarraTrib"_s);
    p.uTrib = Texto(u"uTrib"_s);
    p.qTrib = Real(u"qTrib"_s);
    p.vUnTrib = Real(u"vUnTrib"_s);
    p.vFrete = Real(u"vFrete"_s);
    p.vSeg = Real(u"vSeg"_s);
    p.vDesc = Real(u"vDesc"_s);
    p.vOutro = Real(u"vOutro"_s);
    bool ok = false;
    p.indTot = StrToIndTot(ok, QString::number(Real(u"indTot"_s)));
    p.xPed = Texto(u"xPed"_s);
    p.nItemPed = Texto(u"nItemPed"_s);
    p.nRECOPI = Texto(u"nRECOPI"_s);
    p.nFCI = Texto(u"nFCI"_s);

    // The groups inside prod, each cut at level 3.
    if (Desde(4.00)) {
        p.CredPresumido.Clear();
        for (int n = 1; !Leitor.ExtrairGrupo(3, u"gCred"_s, {}, n).isEmpty(); ++n) {
            TCredPresumidoCollectionItem& c = *p.CredPresumido.New();
            c.cCredPresumido = Texto(u"cCredPresumido"_s);
            c.pCredPresumido = Real(u"pCredPresumido"_s);
            c.vCredPresumido = Real(u"vCredPresumido"_s);
        }
    }
    p.NVE.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"NVE"_s, {}, n).isEmpty(); ++n)
        p.NVE.New()->NVE = Texto(u"NVE"_s);
    p.DI.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"DI"_s, {}, n).isEmpty(); ++n) {
        TDICollectionItem& di = *p.DI.New();
        di.nDI = Texto(u"nDI"_s);
        di.dDI = Data(u"dDI"_s);
        di.xLocDesemb = Texto(u"xLocDesemb"_s);
        di.UFDesemb = Texto(u"UFDesemb"_s);
        di.dDesemb = Data(u"dDesemb"_s);
        di.tpViaTransp = StrToTipoViaTransp(ok, QString::number(Inteiro(u"tpViaTransp"_s)));
        di.vAFRMM = Real(u"vAFRMM"_s);
        di.tpIntermedio = StrToTipoIntermedio(ok, QString::number(Inteiro(u"tpIntermedio"_s)));
        di.CNPJ = Leitor.LerCNPJCPF();
        di.UFTerceiro = Texto(u"UFTerceiro"_s);
        di.cExportador = Texto(u"cExportador"_s);
        for (int k = 1; !Leitor.ExtrairGrupo(4, u"adi"_s, {}, k).isEmpty(); ++k) {
            TAdiCollectionItem& a = *di.adi.New();
            a.nAdicao = Inteiro(u"nAdicao"_s);
            a.nSeqAdic = Inteiro(u"nSeqAdic"_s);
            a.cFabricante = Texto(u"cFabricante"_s);
            a.vDescDI = Real(u"vDescDI"_s);
            a.nDraw = Texto(u"nDraw"_s);
        }
    }
    p.detExport.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"detExport"_s, {}, n).isEmpty(); ++n) {
        TdetExportCollectionItem& e = *p.detExport.New();
        e.nDraw = Texto(u"nDraw"_s);
        if (!Leitor.ExtrairGrupo(4, u"exportInd"_s).isEmpty()) {
            e.nRE = Texto(u"nRE"_s);
            e.chNFe = Texto(u"chNFe"_s);
            e.qExport = Real(u"qExport"_s);
        }
    }
    p.rastro.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"rastro"_s, {}, n).isEmpty(); ++n) {
        TRastroCollectionItem& r = *p.rastro.New();
        r.nLote = Texto(u"nLote"_s);
        r.qLote = Real(u"qLote"_s);
        r.dFab = Data(u"dFab"_s);
        r.dVal = Data(u"dVal"_s);
        r.cAgreg = Texto(u"cAgreg"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"veicProd"_s).isEmpty()) {
        TveicProd& v = p.veicProd;
        v.tpOp = Codigo(StrToTpOp, u"tpOp"_s);
        v.chassi = Texto(u"chassi"_s);
        v.cCor = Texto(u"cCor"_s);
        v.xCor = Texto(u"xCor"_s);
        v.pot = Texto(u"pot"_s);
        v.cilin = Texto(u"cilin"_s);
        v.pesoL = Texto(u"pesoL"_s);
        v.pesoB = Texto(u"pesoB"_s);
        v.nSerie = Texto(u"nSerie"_s);
        v.tpComb = Texto(u"tpComb"_s);
        v.nMotor = Texto(u"nMotor"_s);
        v.CMT = Texto(u"CMT"_s);
        v.dist = Texto(u"dist"_s);
        v.anoMod = Inteiro(u"anoMod"_s);
        v.anoFab = Inteiro(u"anoFab"_s);
        v.tpPint = Texto(u"tpPint"_s);
        v.tpVeic = Inteiro(u"tpVeic"_s);
        v.espVeic = Inteiro(u"espVeic"_s);
        v.VIN = Texto(u"VIN"_s);
        v.condVeic = Codigo(StrToCondVeic, u"condVeic"_s);
        v.cMod = Texto(u"cMod"_s);
        v.cCorDENATRAN = Texto(u"cCorDENATRAN"_s);
        v.lota = Inteiro(u"lota"_s);
        v.tpRest = Inteiro(u"tpRest"_s);
    }
    p.med.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"med"_s, {}, n).isEmpty(); ++n) {
        TmedCollectionItem& m = *p.med.New();
        m.cProdANVISA = Texto(u"cProdANVISA"_s);
        m.xMotivoIsencao = Texto(u"xMotivoIsencao"_s);
        m.nLote = Texto(u"nLote"_s);
        m.qLote = Real(u"qLote"_s);
        m.dFab = Data(u"dFab"_s);
        m.dVal = Data(u"dVal"_s);
        m.vPMC = Real(u"vPMC"_s);
    }
    p.arma.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(3, u"arma"_s, {}, n).isEmpty(); ++n) {
        TarmaCollectionItem& a = *p.arma.New();
        a.tpArma = Codigo(StrToTpArma, u"tpArma"_s);
        a.nSerie = Texto(u"nSerie"_s);
        a.nCano = Texto(u"nCano"_s);
        a.descr = Texto(u"descr"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"comb"_s).isEmpty())
        LerComb(p.comb);
}

// `Leitor` holds comb at level 3.
void TNFeR::LerComb(TComb& c)
{
    c.cProdANP = Inteiro(u"cProdANP"_s);
    c.descANP = Texto(u"descANP"_s);
    c.pMixGN = Real(u"pMixGN"_s);
    c.pGLP = Real(u"pGLP"_s);
    c.pGNn = Real(u"pGNn"_s);
    c.pGNi = Real(u"pGNi"_s);
    c.vPart = Real(u"vPart"_s);
    c.CODIF = Leitor.LerCampo(fcDigitos, u"CODIF"_s).toString();
    c.qTemp = Real(u"qTemp"_s);
    c.UFcons = Texto(u"UFCons"_s);
    c.pBio = Real(u"pBio"_s);
    // The fuel's state of consumption, unless ICMSCons names its own.
    c.ICMSCons.UFcons = c.UFcons;
    c.origComb.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(4, u"origComb"_s, {}, n).isEmpty(); ++n) {
        TorigCombCollectionItem& o = *c.origComb.New();
        o.indImport = Codigo(StrToIndImport, u"indImport"_s);
        o.cUFOrig = Inteiro(u"cUFOrig"_s);
        o.pOrig = Real(u"pOrig"_s);
    }
    if (!Leitor.ExtrairGrupo(4, u"CIDE"_s).isEmpty()) {
        c.CIDE.qBCProd = Real(u"qBCProd"_s);
        c.CIDE.vAliqProd = Real(u"vAliqProd"_s);
        c.CIDE.vCIDE = Real(u"vCIDE"_s);
    }
    if (!Leitor.ExtrairGrupo(4, u"encerrante"_s).isEmpty()) {
        Tencerrante& e = c.encerrante;
        e.nBico = Inteiro(u"nBico"_s);
        e.nBomba = Inteiro(u"nBomba"_s);
        e.nTanque = Inteiro(u"nTanque"_s);
        e.vEncIni = Real(u"vEncIni"_s);
        e.vEncFin = Real(u"vEncFin"_s);
    }
    if (!Leitor.ExtrairGrupo(4, u"ICMSComb"_s).isEmpty()) {
        c.ICMSComb.vBCICMS = Real(u"vBCICMS"_s);
        c.ICMSComb.vICMS = Real(u"vICMS"_s);
        c.ICMSComb.vBCICMSST = Real(u"vBCICMSST"_s);
        c.ICMSComb.vICMSST = Real(u"vICMSST"_s);
    }
    if (!Leitor.ExtrairGrupo(4, u"ICMSInter"_s).isEmpty()) {
        c.ICMSInter.vBCICMSSTDest = Real(u"vBCICMSSTDest"_s);
        c.ICMSInter.vICMSSTDest = Real(u"vICMSSTDest"_s);
    }
    if (!Leitor.ExtrairGrupo(4, u"ICMSCons"_s).isEmpty()) {
        c.ICMSCons.vBCICMSSTCons = Real(u"vBCICMSSTCons"_s);
        c.ICMSCons.vICMSSTCons = Real(u"vICMSSTCons"_s);
        c.ICMSCons.UFcons = Texto(u"UFCons"_s);
    }
}

// `Leitor` holds imposto at level 2; each tax is cut at level 3.
void TNFeR::LerImposto(TImposto& imposto)
{
    bool ok = false;
    imposto.vTotTrib = Real(u"vTotTrib"_s);
    if (!Leitor.ExtrairGrupo(3, u"ICMS"_s).isEmpty())
        LerICMS(imposto.ICMS);
    if (!Leitor.ExtrairGrupo(3, u"ICMSUFDest"_s).isEmpty()) {
        TICMSUFDest& u = imposto.ICMSUFDest;
        u.vBCUFDest = Real(u"vBCUFDest"_s);
        u.vBCFCPUFDest = Real(u"vBCFCPUFDest"_s);
        u.pFCPUFDest = Real(u"pFCPUFDest"_s);
        u.pICMSUFDest = Real(u"pICMSUFDest"_s);
        u.pICMSInter = Real(u"pICMSInter"_s);
        u.pICMSInterPart = Real(u"pICMSInterPart"_s);
        u.vFCPUFDest = Real(u"vFCPUFDest"_s);
        u.vICMSUFDest = Real(u"vICMSUFDest"_s);
        u.vICMSUFRemet = Real(u"vICMSUFRemet"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"IPI"_s).isEmpty()) {
        TIPI& ipi = imposto.IPI;
        ipi.clEnq = Texto(u"clEnq"_s);
        ipi.CNPJProd = Texto(u"CNPJProd"_s);
        ipi.cSelo = Texto(u"cSelo"_s);
        ipi.qSelo = Inteiro(u"qSelo"_s);
        ipi.cEnq = Texto(u"cEnq"_s);
        // Without IPITrib or IPINT the code is the untaxed one of the opposite direction.
        ipi.CST = StrToCSTIPI(ok, NFe.Ide.tpNF == tnEntrada ? u"53"_s : u"03"_s);
        if (!Leitor.ExtrairGrupo(3, u"IPITrib"_s).isEmpty()) {
            ipi.CST = Codigo(StrToCSTIPI, u"CST"_s);
            ipi.vBC = Real(u"vBC"_s);
            ipi.qUnid = Real(u"qUnid"_s);
            ipi.vUnid = Real(u"vUnid"_s);
            ipi.pIPI = Real(u"pIPI"_s);
            ipi.vIPI = Real(u"vIPI"_s);
        }
        if (!Leitor.ExtrairGrupo(3, u"IPINT"_s).isEmpty())
            ipi.CST = Codigo(StrToCSTIPI, u"CST"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"II"_s).isEmpty()) {
        TII& ii = imposto.II;
        ii.vBC = Real(u"vBC"_s);
        ii.vDespAdu = Real(u"vDespAdu"_s);
        ii.vII = Real(u"vII"_s);
        ii.vIOF = Real(u"vIOF"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"PIS"_s).isEmpty()) {
        TPIS& p = imposto.PIS;
        p.CST = Codigo(StrToCSTPIS, u"CST"_s);
        p.vBC = Real(u"vBC"_s);
        p.pPIS = Real(u"pPIS"_s);
        p.vPIS = Real(u"vPIS"_s);
        p.qBCProd = Real(u"qBCProd"_s);
        p.vAliqProd = Real(u"vAliqProd"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"PISST"_s).isEmpty()) {
        TPISST& p = imposto.PISST;
        p.vBC = Real(u"vBC"_s);
        p.pPIS = Real(u"pPIS"_s);
        p.qBCProd = Real(u"qBCProd"_s);
        p.vAliqProd = Real(u"vAliqProd"_s);
        p.vPIS = Real(u"vPIS"_s);
        p.indSomaPISST = Codigo(StrToIndSomaPISST, u"indSomaPISST"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"COFINS"_s).isEmpty()) {
        TCOFINS& c = imposto.COFINS;
        c.CST = Codigo(StrToCSTCOFINS, u"CST"_s);
        c.vBC = Real(u"vBC"_s);
        c.pCOFINS = Real(u"pCOFINS"_s);
        c.qBCProd = Real(u"qBCProd"_s);
        c.vAliqProd = Real(u"vAliqProd"_s);
        c.vCOFINS = Real(u"vCOFINS"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"COFINSST"_s).isEmpty()) {
        TCOFINSST& c = imposto.COFINSST;
        c.vBC = Real(u"vBC"_s);
        c.pCOFINS = Real(u"pCOFINS"_s);
        c.qBCProd = Real(u"qBCProd"_s);
        c.vAliqProd = Real(u"vAliqProd"_s);
        c.vCOFINS = Real(u"vCOFINS"_s);
        c.indSomaCOFINSST = Codigo(StrToIndSomaCOFINSST, u"indSomaCOFINSST"_s);
    }
    if (!Leitor.ExtrairGrupo(3, u"ISSQN"_s).isEmpty()) {
        TISSQN& s = imposto.ISSQN;
        s.vBC = Real(u"vBC"_s);
        s.vAliq = Real(u"vAliq"_s);
        s.vISSQN = Real(u"vISSQN"_s);
        s.cMunFG = Inteiro(u"cMunFG"_s);
        s.cListServ = Texto(u"cListServ"_s);
        s.cSitTrib = Codigo(StrToCSitTrib, u"cSitTrib"_s);
        s.vDeducao = Real(u"vDeducao"_s);
        s.vOutro = Real(u"vOutro"_s);
        s.vDescIncond = Real(u"vDescIncond"_s);
        s.vDescCond = Real(u"vDescCond"_s);
        s.vISSRet = Real(u"vISSRet"_s);
        s.indISS = Codigo(StrToIndISS, u"indISS"_s);
        s.cServico = Texto(u"cServico"_s);
        s.cMun = Inteiro(u"cMun"_s);
        s.cPais = Inteiro(u"cPais"_s);
        s.nProcesso = Texto(u"nProcesso"_s);
        s.indIncentivo = Codigo(StrToIndIncentivo, u"indIncentivo"_s);
    }
}

// `Leitor` holds ICMS at level 3: the fields of whichever sub-group it carries.
void TNFeR::LerICMS(TICMS& i)
{
    bool ok = false;
    i.orig = Codigo(StrToOrig, u"orig"_s);
    i.CST = Codigo(StrToCSTICMS, u"CST"_s);
    i.modBC = Codigo(StrToModBC, u"modBC"_s);
    i.modBCST = Codigo(StrToModBCST, u"modBCST"_s);
    i.motDesICMS = Codigo(StrToMotDesICMS, u"motDesICMS"_s);
    i.motDesICMSST = Codigo(StrToMotDesICMS, u"motDesICMSST"_s);
    // An absent CSOSN reads "0", outside the table.
    i.CSOSN = StrToCSOSN(ok, QString::number(Inteiro(u"CSOSN"_s)));
    i.UFST = Texto(u"UFST"_s);
    i.cBenefRBC = Texto(u"cBenefRBC"_s);

    i.pRedBC = Real(u"pRedBC"_s);
    i.vBC = Real(u"vBC"_s);
    i.pICMS = Real(u"pICMS"_s);
    i.vICMSOp = Real(u"vICMSOp"_s);
    i.pDif = Real(u"pDif"_s);
    i.vICMSDif = Real(u"vICMSDif"_s);
    i.vICMS = Real(u"vICMS"_s);
    i.vBCFCP = Real(u"vBCFCP"_s);
    i.pFCP = Real(u"pFCP"_s);
    i.vFCP = Real(u"vFCP"_s);
    i.pMVAST = Real(u"pMVAST"_s);
    i.pRedBCST = Real(u"pRedBCST"_s);
    i.vBCST = Real(u"vBCST"_s);
    i.pICMSST = Real(u"pICMSST"_s);
    i.vICMSST = Real(u"vICMSST"_s);
    i.vBCFCPST = Real(u"vBCFCPST"_s);
    i.pFCPST = Real(u"pFCPST"_s);
    i.vFCPST = Real(u"vFCPST"_s);
    i.pBCOp = Real(u"pBCOp"_s);
    i.vBCSTRet = Real(u"vBCSTRet"_s);
    i.vICMSSTRet = Real(u"vICMSSTRet"_s);
    i.vICMSDeson = Real(u"vICMSDeson"_s);
    i.vBCFCPSTRet = Real(u"vBCFCPSTRet"_s);
    i.pFCPSTRet = Real(u"pFCPSTRet"_s);
    i.vFCPSTRet = Real(u"vFCPSTRet"_s);
    i.pST = Real(u"pST"_s);
    i.pCredSN = Real(u"pCredSN"_s);
    i.vCredICMSSN = Real(u"vCredICMSSN"_s);
    i.vBCSTDest = Real(u"vBCSTDest"_s);
    i.vICMSSTDest = Real(u"vICMSSTDest"_s);
    i.pRedBCEfet = Real(u"pRedBCEfet"_s);
    i.vBCEfet = Real(u"vBCEfet"_s);
    i.pICMSEfet = Real(u"pICMSEfet"_s);
    i.vICMSEfet = Real(u"vICMSEfet"_s);
    i.vICMSSTDeson = Real(u"vICMSSTDeson"_s);
    i.pFCPDif = Real(u"pFCPDif"_s);
    i.vFCPDif = Real(u"vFCPDif"_s);
    i.vFCPEfet = Real(u"vFCPEfet"_s);
    i.adRemICMS = Real(u"adRemICMS"_s);
    i.vICMSMono = Real(u"vICMSMono"_s);
    i.adRemICMSReten = Real(u"adRemICMSReten"_s);
    i.vICMSMonoReten = Real(u"vICMSMonoReten"_s);
    i.vICMSMonoDif = Real(u"vICMSMonoDif"_s);
    i.adRemICMSRet = Real(u"adRemICMSRet"_s);
    i.vICMSMonoRet = Real(u"vICMSMonoRet"_s);
    i.qBCMono = Real(u"qBCMono"_s);
    i.qBCMonoReten = Real(u"qBCMonoReten"_s);
    i.pRedAdRem = Real(u"pRedAdRem"_s);
    i.qBCMonoRet = Real(u"qBCMonoRet"_s);
    i.vICMSMonoOp = Real(u"vICMSMonoOp"_s);
    i.vICMSSubstituto = Real(u"vICMSSubstituto"_s);
    if (!i.pRedAdRem.IsZero())
        i.motRedAdRem = Codigo(StrToMotRedAdRem, u"motRedAdRem"_s);
    const QString deduz = Texto(u"indDeduzDeson"_s);
    i.indDeduzDeson = deduz == u"1"_s ? iexSim : deduz == u"0"_s ? iexNao : iexVazio;

    // The sub-group tells the variants that share a code: partition (10, 90) and ST passed on (41, 60).
    if (!Leitor.ExtrairGrupo(4, u"ICMSPart"_s).isEmpty()) {
        if (i.CST == cst10)
            i.CST = cstPart10;
        else if (i.CST == cst90)
            i.CST = cstPart90;
    } else if (!Leitor.ExtrairGrupo(4, u"ICMSST"_s).isEmpty()) {
        if (i.CST == cst41)
            i.CST = cstRep41;
        else if (i.CST == cst60)
            i.CST = cstRep60;
    }
}

} // namespace tavoren::nfe
