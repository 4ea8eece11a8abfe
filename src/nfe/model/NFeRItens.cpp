// NF-e reader: the items, each read from its own det element, with the product, its details and the item's taxes.

#include "NFeR.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

// Refills NFe.Det from the document held at level 0. Level 1 holds the current det for the whole
// pass: the helpers cut levels 2 to 4 and leave it alone, which the loop's step depends on, as it
// resumes one past that det's last position. A det ending at position 5000 makes the next search
// start at 5001. LerProd and LerImposto read from the group just cut, so a cut and the call after
// it belong together.
void TNFeR::LerDet()
{
    // Loading again with the same object would otherwise append to the items already there.
    NFe.Det.Clear();
    // Each det is looked for after the one before, not counted from the start again.
    for (TFaixa resto = m_niveis[0]; Cortar(1, Procurar("det", resto, false)); resto.primeiro = m_niveis[1].ultimo + 1) {
        // Items keep the number written ("01" is 1), in the order they stand.
        const int nItem = InteiroExigido(Atributo("nItem", "det"), u"det/nItem"_s);
        // The item exists before its groups are looked for, so a det without prod or imposto still
        // yields an item, numbered and with default values in the rest.
        TDetCollectionItem& det = *NFe.Det.New();
        det.Prod.nItem = nItem;
        det.infAdProd = Texto("infAdProd");
        // infAdProd was read while det itself was the current group. From here on the cuts at
        // level 2 replace one another (prod, imposto, impostoDevol, obsItem), and the field
        // readers, which name no level, follow the last cut.
        if (Grupo(2, "prod"))
            LerProd(det.Prod);
        if (Grupo(2, "imposto"))
            LerImposto(det.Imposto);
        // With impostoDevol at level 2, the IPI looked for at level 3 is the returned one, not the
        // ordinary IPI group inside imposto. pDevol stands beside that IPI, so it is read before
        // the second cut.
        if (Grupo(2, "impostoDevol")) {
            det.pDevol = Real("pDevol");
            if (Grupo(3, "IPI"))
                det.vIPIDevol = Real("vIPIDevol");
        }
        // Both observations are cut at level 3 under the same obsItem. The second cut replaces the
        // first and leaves level 2 untouched, so either may stand without the other.
        if (Grupo(2, "obsItem")) {
            if (Grupo(3, "obsCont")) {
                det.obsCont.xCampo = Atributo("xCampo");
                det.obsCont.xTexto = Texto("xTexto");
            }
            if (Grupo(3, "obsFisco")) {
                det.obsFisco.xCampo = Atributo("xCampo");
                det.obsFisco.xTexto = Texto("xTexto");
            }
        }
    }
}

// `Leitor` holds prod at level 2.
void TNFeR::LerProd(TProd& p)
{
    // Reads the plain fields of prod first and the repeated or nested groups afterwards. The order
    // matters: once a DI or a rastro has been cut, the field readers look inside that group, so a
    // plain field moved below the first level 3 cut would be sought in the wrong element.
    p.cProd = Texto("cProd");
    p.cEAN = Texto("cEAN");
    p.cBarra = Texto("cBarra");
    p.xProd = Texto("xProd");
    p.NCM = Texto("NCM");
    p.CEST = Texto("CEST");
    // In a file of an earlier layout these fields keep their defaults, even if the tags should be
    // there.
    if (Desde(4.00)) {
        p.indEscala = Codigo(StrToIndEscala, "indEscala");
        p.CNPJFab = Texto("CNPJFab");
        p.cBenef = Texto("cBenef");
    }
    p.EXTIPI = Texto("EXTIPI");
    p.CFOP = Texto("CFOP");
    p.uCom = Texto("uCom");
    p.qCom = Real("qCom");
    p.vUnCom = Real("vUnCom");
    p.vProd = Real("vProd");
    p.cEANTrib = Texto("cEANTrib");
    p.cBarraTrib = Texto("cBarraTrib");
    p.uTrib = Texto("uTrib");
    p.qTrib = Real("qTrib");
    p.vUnTrib = Real("vUnTrib");
    p.vFrete = Real("vFrete");
    p.vSeg = Real("vSeg");
    p.vDesc = Real("vDesc");
    p.vOutro = Real("vOutro");
    // The code converters demand this flag, but its value is not looked at in this method: an
    // unknown code ends as the converter's default and the reading goes on.
    bool ok = false;
    // Read as a number ("1.0" counts); its codes are 0 and 1, anything else takes the default.
    const double indTot = Real("indTot");
    // "1.0" gives 1 and so the code "1"; a 2 gives an empty text, which no code matches. Comparing
    // the double with == is exact here, since 0 and 1 have exact representations.
    p.indTot = StrToIndTot(ok, indTot == 1 ? u"1"_s : indTot == 0 ? u"0"_s : QString());
    p.xPed = Texto("xPed");
    p.nItemPed = Texto("nItemPed");
    p.nRECOPI = Texto("nRECOPI");
    p.nFCI = Texto("nFCI");

    // The groups inside prod, each cut at level 3.
    if (Desde(4.00)) {
        p.CredPresumido.Clear();
        // Occurrences count from 1 and the loop ends at the first number that is not found. The
        // other repeated groups of the product follow the same pattern: clear the collection, cut
        // the nth element, then fill a new entry from it.
        for (int n = 1; Grupo(3, "gCred", n); ++n) {
            TCredPresumidoCollectionItem& c = *p.CredPresumido.New();
            c.cCredPresumido = Texto("cCredPresumido");
            c.pCredPresumido = Real("pCredPresumido");
            c.vCredPresumido = Real("vCredPresumido");
        }
    }
    p.NVE.Clear();
    // NVE is a plain repeated field, not a group. It is cut like one because repeated elements are
    // reached by their occurrence number, and then its text is asked for under the same name.
    for (int n = 1; Grupo(3, "NVE", n); ++n)
        p.NVE.New()->NVE = Texto("NVE");
    p.DI.Clear();
    // Import declarations hold a list of their own: the adi loop cuts level 4 inside the DI kept
    // at level 3. The fields of the DI are read before that loop, because after it the current
    // group is an adi.
    for (int n = 1; Grupo(3, "DI", n); ++n) {
        TDICollectionItem& di = *p.DI.New();
        di.nDI = Texto("nDI");
        di.dDI = Data("dDI");
        di.xLocDesemb = Texto("xLocDesemb");
        di.UFDesemb = Texto("UFDesemb");
        di.dDesemb = Data("dDesemb");
        // Passing through an integer drops leading zeros, so "07" is looked up as "7". The same
        // holds for tpIntermedio below.
        di.tpViaTransp = StrToTipoViaTransp(ok, QString::number(Inteiro("tpViaTransp")));
        di.vAFRMM = Real("vAFRMM");
        di.tpIntermedio = StrToTipoIntermedio(ok, QString::number(Inteiro("tpIntermedio")));
        di.CNPJ = CNPJCPF();
        di.UFTerceiro = Texto("UFTerceiro");
        di.cExportador = Texto("cExportador");
        for (int k = 1; Grupo(4, "adi", k); ++k) {
            TAdiCollectionItem& a = *di.adi.New();
            a.nAdicao = Inteiro("nAdicao");
            a.nSeqAdic = Inteiro("nSeqAdic");
            a.cFabricante = Texto("cFabricante");
            a.vDescDI = Real("vDescDI");
            a.nDraw = Texto("nDraw");
        }
    }
    p.detExport.Clear();
    // exportInd is a nested group in the file but has no type of its own here: its three fields
    // land in the same entry as nDraw. An entry without exportInd keeps their defaults.
    for (int n = 1; Grupo(3, "detExport", n); ++n) {
        TdetExportCollectionItem& e = *p.detExport.New();
        e.nDraw = Texto("nDraw");
        if (Grupo(4, "exportInd")) {
            e.nRE = Texto("nRE");
            e.chNFe = Texto("chNFe");
            e.qExport = Real("qExport");
        }
    }
    p.rastro.Clear();
    for (int n = 1; Grupo(3, "rastro", n); ++n) {
        TRastroCollectionItem& r = *p.rastro.New();
        r.nLote = Texto("nLote");
        r.qLote = Real("qLote");
        r.dFab = Data("dFab");
        r.dVal = Data("dVal");
        r.cAgreg = Texto("cAgreg");
    }
    // A vehicle appears at most once per product, so it fills a member in place instead of a
    // collection entry. The same is true of comb below.
    if (Grupo(3, "veicProd")) {
        TveicProd& v = p.veicProd;
        v.tpOp = Codigo(StrToTpOp, "tpOp");
        v.chassi = Texto("chassi");
        v.cCor = Texto("cCor");
        v.xCor = Texto("xCor");
        v.pot = Texto("pot");
        v.cilin = Texto("cilin");
        v.pesoL = Texto("pesoL");
        v.pesoB = Texto("pesoB");
        v.nSerie = Texto("nSerie");
        v.tpComb = Texto("tpComb");
        v.nMotor = Texto("nMotor");
        v.CMT = Texto("CMT");
        v.dist = Texto("dist");
        v.anoMod = Inteiro("anoMod");
        v.anoFab = Inteiro("anoFab");
        v.tpPint = Texto("tpPint");
        v.tpVeic = Inteiro("tpVeic");
        v.espVeic = Inteiro("espVeic");
        v.VIN = Texto("VIN");
        v.condVeic = Codigo(StrToCondVeic, "condVeic");
        v.cMod = Texto("cMod");
        v.cCorDENATRAN = Texto("cCorDENATRAN");
        v.lota = Inteiro("lota");
        v.tpRest = Inteiro("tpRest");
    }
    p.med.Clear();
    // nLote, qLote, dFab and dVal are also the names of fields in rastro. What keeps the two sets
    // apart is the level 3 cut, which confines the readers to this med.
    for (int n = 1; Grupo(3, "med", n); ++n) {
        TmedCollectionItem& m = *p.med.New();
        m.cProdANVISA = Texto("cProdANVISA");
        m.xMotivoIsencao = Texto("xMotivoIsencao");
        m.nLote = Texto("nLote");
        m.qLote = Real("qLote");
        m.dFab = Data("dFab");
        m.dVal = Data("dVal");
        m.vPMC = Real("vPMC");
    }
    p.arma.Clear();
    for (int n = 1; Grupo(3, "arma", n); ++n) {
        TarmaCollectionItem& a = *p.arma.New();
        a.tpArma = Codigo(StrToTpArma, "tpArma");
        a.nSerie = Texto("nSerie");
        a.nCano = Texto("nCano");
        a.descr = Texto("descr");
    }
    // The fuel group has inner groups as well; LerComb cuts them at level 4 and relies on level 3
    // still holding comb.
    if (Grupo(3, "comb"))
        LerComb(p.comb);
}

// `Leitor` holds comb at level 3.
void TNFeR::LerComb(TComb& c)
{
    // The fuel's own fields are read while comb is the current group. The groups below are cut at
    // level 4, each replacing the one before, so their order among themselves is free but they
    // must stay after this block.
    c.cProdANP = Inteiro("cProdANP");
    c.descANP = Texto("descANP");
    c.pMixGN = Real("pMixGN");
    c.pGLP = Real("pGLP");
    c.pGNn = Real("pGNn");
    c.pGNi = Real("pGNi");
    c.vPart = Real("vPart");
    c.CODIF = Texto("CODIF");
    c.qTemp = Real("qTemp");
    // The element is spelled UFCons and the field UFcons. XML names are case-sensitive, so the
    // text looked up has to keep the capital C.
    c.UFcons = Texto("UFCons");
    c.pBio = Real("pBio");
    // The fuel's state of consumption, unless ICMSCons names its own.
    c.ICMSCons.UFcons = c.UFcons;
    c.origComb.Clear();
    // One entry per origin of the fuel, cut at level 4 since level 3 is taken by comb itself.
    for (int n = 1; Grupo(4, "origComb", n); ++n) {
        TorigCombCollectionItem& o = *c.origComb.New();
        o.indImport = Codigo(StrToIndImport, "indImport");
        o.cUFOrig = Inteiro("cUFOrig");
        o.pOrig = Real("pOrig");
    }
    if (Grupo(4, "CIDE")) {
        c.CIDE.qBCProd = Real("qBCProd");
        c.CIDE.vAliqProd = Real("vAliqProd");
        c.CIDE.vCIDE = Real("vCIDE");
    }
    if (Grupo(4, "encerrante")) {
        Tencerrante& e = c.encerrante;
        e.nBico = Inteiro("nBico");
        e.nBomba = Inteiro("nBomba");
        e.nTanque = Inteiro("nTanque");
        e.vEncIni = Real("vEncIni");
        e.vEncFin = Real("vEncFin");
    }
    if (Grupo(4, "ICMSComb")) {
        c.ICMSComb.vBCICMS = Real("vBCICMS");
        c.ICMSComb.vICMS = Real("vICMS");
        c.ICMSComb.vBCICMSST = Real("vBCICMSST");
        c.ICMSComb.vICMSST = Real("vICMSST");
    }
    if (Grupo(4, "ICMSInter")) {
        c.ICMSInter.vBCICMSSTDest = Real("vBCICMSSTDest");
        c.ICMSInter.vICMSSTDest = Real("vICMSSTDest");
    }
    // When the group is there, its UFCons replaces the fuel's state copied above; when it is not,
    // the copy stands. The copy must therefore come first.
    if (Grupo(4, "ICMSCons")) {
        c.ICMSCons.vBCICMSSTCons = Real("vBCICMSSTCons");
        c.ICMSCons.vICMSSTCons = Real("vICMSSTCons");
        c.ICMSCons.UFcons = Texto("UFCons");
    }
}

// `Leitor` holds imposto at level 2; each tax is cut at level 3.
void TNFeR::LerImposto(TImposto& imposto)
{
    // Hands ICMS to LerICMS and reads the other taxes itself. They are siblings cut at level 3
    // under imposto, each cut replacing the last, so a tax that is not in the file simply leaves
    // its member at the defaults. vTotTrib belongs to imposto itself and has to be read before the
    // first cut.
    bool ok = false;
    imposto.vTotTrib = Real("vTotTrib");
    if (Grupo(3, "ICMS"))
        LerICMS(imposto.ICMS);
    if (Grupo(3, "ICMSUFDest")) {
        TICMSUFDest& u = imposto.ICMSUFDest;
        u.vBCUFDest = Real("vBCUFDest");
        u.vBCFCPUFDest = Real("vBCFCPUFDest");
        u.pFCPUFDest = Real("pFCPUFDest");
        u.pICMSUFDest = Real("pICMSUFDest");
        u.pICMSInter = Real("pICMSInter");
        u.pICMSInterPart = Real("pICMSInterPart");
        u.vFCPUFDest = Real("vFCPUFDest");
        u.vICMSUFDest = Real("vICMSUFDest");
        u.vICMSUFRemet = Real("vICMSUFRemet");
    }
    if (Grupo(3, "IPI")) {
        // The default CST set below depends on NFe.Ide.tpNF, so ide must have been read before the
        // items: an entry note gives "53", any other "03". IPITrib or IPINT then overwrites it
        // with the code written in the file.
        TIPI& ipi = imposto.IPI;
        ipi.clEnq = Texto("clEnq");
        ipi.CNPJProd = Texto("CNPJProd");
        ipi.cSelo = Texto("cSelo");
        ipi.qSelo = Inteiro("qSelo");
        ipi.cEnq = Texto("cEnq");
        // Without IPITrib or IPINT the code is the untaxed one of the opposite direction.
        ipi.CST = StrToCSTIPI(ok, NFe.Ide.tpNF == tnEntrada ? u"53"_s : u"03"_s);
        // This cut takes level 3 away from IPI, which is why clEnq to cEnq are read above it. The
        // search starts from imposto at level 2, so IPINT can still be looked for afterwards.
        if (Grupo(3, "IPITrib")) {
            ipi.CST = Codigo(StrToCSTIPI, "CST");
            ipi.vBC = Real("vBC");
            ipi.qUnid = Real("qUnid");
            ipi.vUnid = Real("vUnid");
            ipi.pIPI = Real("pIPI");
            ipi.vIPI = Real("vIPI");
        }
        if (Grupo(3, "IPINT"))
            ipi.CST = Codigo(StrToCSTIPI, "CST");
    }
    if (Grupo(3, "II")) {
        TII& ii = imposto.II;
        ii.vBC = Real("vBC");
        ii.vDespAdu = Real("vDespAdu");
        ii.vII = Real("vII");
        ii.vIOF = Real("vIOF");
    }
    // The variant of the tax is not asked for: rate fields (vBC, pPIS) and quantity fields
    // (qBCProd, vAliqProd) are both read, and those the file does not carry stay without a value.
    // PISST, COFINS and COFINSST are read the same way.
    if (Grupo(3, "PIS")) {
        TPIS& p = imposto.PIS;
        p.CST = Codigo(StrToCSTPIS, "CST");
        p.vBC = Real("vBC");
        p.pPIS = Real("pPIS");
        p.vPIS = Real("vPIS");
        p.qBCProd = Real("qBCProd");
        p.vAliqProd = Real("vAliqProd");
    }
    if (Grupo(3, "PISST")) {
        TPISST& p = imposto.PISST;
        p.vBC = Real("vBC");
        p.pPIS = Real("pPIS");
        p.qBCProd = Real("qBCProd");
        p.vAliqProd = Real("vAliqProd");
        p.vPIS = Real("vPIS");
        p.indSomaPISST = Codigo(StrToIndSomaPISST, "indSomaPISST");
    }
    if (Grupo(3, "COFINS")) {
        TCOFINS& c = imposto.COFINS;
        c.CST = Codigo(StrToCSTCOFINS, "CST");
        c.vBC = Real("vBC");
        c.pCOFINS = Real("pCOFINS");
        c.qBCProd = Real("qBCProd");
        c.vAliqProd = Real("vAliqProd");
        c.vCOFINS = Real("vCOFINS");
    }
    if (Grupo(3, "COFINSST")) {
        TCOFINSST& c = imposto.COFINSST;
        c.vBC = Real("vBC");
        c.pCOFINS = Real("pCOFINS");
        c.qBCProd = Real("qBCProd");
        c.vAliqProd = Real("vAliqProd");
        c.vCOFINS = Real("vCOFINS");
        c.indSomaCOFINSST = Codigo(StrToIndSomaCOFINSST, "indSomaCOFINSST");
    }
    if (Grupo(3, "ISSQN")) {
        TISSQN& s = imposto.ISSQN;
        s.vBC = Real("vBC");
        s.vAliq = Real("vAliq");
        s.vISSQN = Real("vISSQN");
        s.cMunFG = Inteiro("cMunFG");
        s.cListServ = Texto("cListServ");
        s.cSitTrib = Codigo(StrToCSitTrib, "cSitTrib");
        s.vDeducao = Real("vDeducao");
        s.vOutro = Real("vOutro");
        s.vDescIncond = Real("vDescIncond");
        s.vDescCond = Real("vDescCond");
        s.vISSRet = Real("vISSRet");
        s.indISS = Codigo(StrToIndISS, "indISS");
        s.cServico = Texto("cServico");
        s.cMun = Inteiro("cMun");
        s.cPais = Inteiro("cPais");
        s.nProcesso = Texto("nProcesso");
        s.indIncentivo = Codigo(StrToIndIncentivo, "indIncentivo");
    }
}

// `Leitor` holds ICMS at level 3: the fields of whichever sub-group it carries.
void TNFeR::LerICMS(TICMS& i)
{
    // Reads the union of the fields of the ICMS variants straight from the ICMS element, without
    // finding out first which sub-group is inside. The sub-group's name matters at the end only,
    // to tell apart variants that write the same CST, and it is cut at level 4 after the last
    // field has been read.
    bool ok = false;
    i.orig = Codigo(StrToOrig, "orig");
    i.CST = Codigo(StrToCSTICMS, "CST");
    i.modBC = Codigo(StrToModBC, "modBC");
    i.modBCST = Codigo(StrToModBCST, "modBCST");
    i.motDesICMS = Codigo(StrToMotDesICMS, "motDesICMS");
    i.motDesICMSST = Codigo(StrToMotDesICMS, "motDesICMSST");
    // An absent CSOSN reads "0", outside the table.
    i.CSOSN = StrToCSOSN(ok, QString::number(Inteiro("CSOSN")));
    i.UFST = Texto("UFST");
    i.cBenefRBC = Texto("cBenefRBC");

    i.pRedBC = Real("pRedBC");
    i.vBC = Real("vBC");
    i.pICMS = Real("pICMS");
    i.vICMSOp = Real("vICMSOp");
    i.pDif = Real("pDif");
    i.vICMSDif = Real("vICMSDif");
    i.vICMS = Real("vICMS");
    i.vBCFCP = Real("vBCFCP");
    i.pFCP = Real("pFCP");
    i.vFCP = Real("vFCP");
    i.pMVAST = Real("pMVAST");
    i.pRedBCST = Real("pRedBCST");
    i.vBCST = Real("vBCST");
    i.pICMSST = Real("pICMSST");
    i.vICMSST = Real("vICMSST");
    i.vBCFCPST = Real("vBCFCPST");
    i.pFCPST = Real("pFCPST");
    i.vFCPST = Real("vFCPST");
    i.pBCOp = Real("pBCOp");
    i.vBCSTRet = Real("vBCSTRet");
    i.vICMSSTRet = Real("vICMSSTRet");
    i.vICMSDeson = Real("vICMSDeson");
    i.vBCFCPSTRet = Real("vBCFCPSTRet");
    i.pFCPSTRet = Real("pFCPSTRet");
    i.vFCPSTRet = Real("vFCPSTRet");
    i.pST = Real("pST");
    i.pCredSN = Real("pCredSN");
    i.vCredICMSSN = Real("vCredICMSSN");
    i.vBCSTDest = Real("vBCSTDest");
    i.vICMSSTDest = Real("vICMSSTDest");
    i.pRedBCEfet = Real("pRedBCEfet");
    i.vBCEfet = Real("vBCEfet");
    i.pICMSEfet = Real("pICMSEfet");
    i.vICMSEfet = Real("vICMSEfet");
    i.vICMSSTDeson = Real("vICMSSTDeson");
    i.pFCPDif = Real("pFCPDif");
    i.vFCPDif = Real("vFCPDif");
    i.vFCPEfet = Real("vFCPEfet");
    i.adRemICMS = Real("adRemICMS");
    i.vICMSMono = Real("vICMSMono");
    i.adRemICMSReten = Real("adRemICMSReten");
    i.vICMSMonoReten = Real("vICMSMonoReten");
    i.vICMSMonoDif = Real("vICMSMonoDif");
    i.adRemICMSRet = Real("adRemICMSRet");
    i.vICMSMonoRet = Real("vICMSMonoRet");
    i.qBCMono = Real("qBCMono");
    i.qBCMonoReten = Real("qBCMonoReten");
    i.pRedAdRem = Real("pRedAdRem");
    i.qBCMonoRet = Real("qBCMonoRet");
    i.vICMSMonoOp = Real("vICMSMonoOp");
    i.vICMSSubstituto = Real("vICMSSubstituto");
    // The reason for the reduction has a meaning beside a reduction percentage; with pRedAdRem
    // zero the field keeps its default and the tag is not looked at.
    if (!i.pRedAdRem.IsZero())
        i.motRedAdRem = Codigo(StrToMotRedAdRem, "motRedAdRem");
    // Three states are kept: "1" is yes, "0" is no, and an absent tag or another text is iexVazio,
    // so that "not informed" does not turn into "no".
    const QString deduz = Texto("indDeduzDeson");
    i.indDeduzDeson = deduz == u"1"_s ? iexSim : deduz == u"0"_s ? iexNao : iexVazio;

    // The sub-group tells the variants that share a code: partition (10, 90) and ST passed on (41, 60).
    if (Grupo(4, "ICMSPart")) {
        // CST 90 inside ICMSPart becomes cstPart90, while the same 90 in the ordinary sub-group
        // stays cst90. A code other than 10 or 90 is kept as it was read.
        if (i.CST == cst10)
            i.CST = cstPart10;
        else if (i.CST == cst90)
            i.CST = cstPart90;
    } else if (Grupo(4, "ICMSST")) {
        // CST 60 inside ICMSST becomes cstRep60, telling ST passed on from the plain 60. Here too
        // a code outside the pair stays unchanged.
        if (i.CST == cst41)
            i.CST = cstRep41;
        else if (i.CST == cst60)
            i.CST = cstRep60;
    }
}

} // namespace tavoren::nfe
