/*
 * Fills a TCTe from the XML of a CT-e, a CT-e OS, a GTV-e or a simplified CT-e. LerXml checks Id
 * and version, reads ide, and lets the type and model found there choose the group readers that
 * follow. The readers share one cursor, Leitor: Grupo and Filho cut an element at a numbered
 * level, and Texto, Inteiro and the other field helpers read from the latest cut. A group's own
 * fields are therefore read before its children are cut, and a child is cut at its parent's level
 * plus one.
 */
#include "CTeR.h"

#include "dfe/DFeException.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;

TCTeR::TCTeR(TCTe& cte) : CTe(cte) {}

// ---- cuts and fields ------------------------------------------------------------------------------------------

bool TCTeR::Grupo(int nivel, const char* tag, int ocorrencia)
{
    // An empty cut counts as absent, which is what ends the occurrence loops. Level 1 groups are
    // looked up by name, so imp and, after it, ICMS00 are both cut at level 1.
    return !Leitor.ExtrairGrupo(nivel, QLatin1String(tag), {}, ocorrencia).isEmpty();
}

bool TCTeR::Filho(int nivel, const char* tag, int ocorrencia)
{
    // The child is sought in the cut held at nivel - 1, so that parent must still be in place:
    // Filho(3, "pass", n) works only while level 2 holds fluxo.
    return !Leitor.ExtrairFilho(nivel, QLatin1String(tag), ocorrencia).isEmpty();
}

QString TCTeR::Texto(const char* tag, const char* parar)
{
    // parar names the tag where the search ends, and null becomes an empty string, meaning no
    // stop. It keeps a missing field from being filled by a nested group's field of the same name.
    return Leitor.LerCampo(fcTexto, QLatin1String(tag), parar ? QString(QLatin1String(parar)) : QString()).toString();
}

int TCTeR::Inteiro(const char* tag)
{
    return Leitor.LerCampo(fcInteiro, QLatin1String(tag)).toInt();
}

Currency TCTeR::Decimal(const char* tag)
{
    // Amounts are read as fcDec4 and end in a Currency; Real below asks for fcDec10 and stays a
    // double, which LerModais uses for the vTar of duto.
    return Leitor.LerCampo(fcDec4, QLatin1String(tag)).toDouble();
}

double TCTeR::Real(const char* tag)
{
    return Leitor.LerCampo(fcDec10, QLatin1String(tag)).toDouble();
}

QDateTime TCTeR::Data(const char* tag)
{
    return Leitor.LerCampo(fcData, QLatin1String(tag)).toDateTime();
}

QDateTime TCTeR::DataHora(const char* tag)
{
    return Leitor.LerCampo(fcDataHora, QLatin1String(tag)).toDateTime();
}

QDateTime TCTeR::Hora(const char* tag)
{
    return Leitor.LerCampo(fcHora, QLatin1String(tag)).toDateTime();
}

QString TCTeR::CNPJCPF(const char* parar)
{
    return Leitor.LerCNPJCPF(parar ? QString(QLatin1String(parar)) : QString());
}

// ---- the document ---------------------------------------------------------------------------------------------

bool TCTeR::LerXml()
{
    bool ok = false;
    Grupo(1, "infCte");
    const QString id = Leitor.LerAtributo(u"Id"_s, u"infCte"_s);
    // One digit anywhere is enough: "CTe" alone throws and "CTe123" passes. An empty attribute
    // throws as well.
    if (!std::any_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); }))
        throw EVUVuDFeExceptionSemId(u"Não encontrei o atributo: Id"_s);
    CTe.infCTe.Id = id;
    const QString versao = Leitor.LerAtributo(u"versao"_s, u"infCte"_s);
    // An unreadable versao is reported with the same words as a missing one. Id is already stored
    // in the document when this throws.
    const std::optional<double> numero = NumeroDecimal(versao);
    if (!numero)
        throw EVUVuDFeException(u"Não encontrei o atributo: versao"_s);
    CTe.infCTe.versao = *numero;
    // VersaoDF has to be set before LerIde: from there on Desde picks tags and groups by layout
    // version, such as forPag before 3.00 and indIEToma from it.
    VersaoDF = DblToVersaoCTe(ok, *numero);

    // ide comes first because its tpCTe and mod decide which groups are read below; without it the
    // branches would go by whatever the document object held before.
    LerIde();
    const TTipoCTe tipo = CTe.ide.tpCTe;
    // The GTV-e has origem and destino addresses and a detGTV; values, taxes and infCTeNorm are
    // not read for it.
    if (tipo == tcGTVe) {
        LerCompl();
        LerEmit();
        LerRem();
        LerDest();
        LerEnderEmit(0, "origem", CTe.origem);
        LerEnderEmit(0, "destino", CTe.destino);
        LerDetGTV();
    } else if (tipo == tcCTeSimp || tipo == tcSubstCTeSimp) {
        // The simplified types keep infCarga, infModal, cobr and infCteSub outside infCTeNorm, so
        // they are cut at level 1 and their readers get nivel 1. The normal layout has the last
        // three and its cargo one level lower, and LerInfCTeNorm passes 2.
        LerCompl();
        LerEmit();
        LerToma();
        if (Grupo(1, "infCarga"))
            LerInfCarga(1, CTe.infCarga);
        LerDet();
        if (Grupo(1, "infModal"))
            LerModais(1, CTe.infModal.rodo, CTe.infModal.aereo, CTe.infModal.aquav);
        if (Grupo(1, "cobr"))
            LerCobr(1, CTe.cobr);
        if (Grupo(1, "infCteSub"))
            LerInfCteSub(1, CTe.infCteSub);
        LerImp();
        LerTotal();
    } else {
        // Model 57 reads four parties: rem, exped, receb and dest. Another model, such as the CT-e
        // OS with 67, reads the single toma instead and skips infCteAnu.
        const bool cte = CTe.ide.mod == 57;
        LerCompl();
        LerEmit();
        if (cte) {
            LerRem();
            LerExpedOuReceb("exped", "enderExped", CTe.exped, CTe.exped.enderExped);
            LerExpedOuReceb("receb", "enderReceb", CTe.receb, CTe.receb.enderReceb);
            LerDest();
        } else {
            LerToma();
        }
        LerVPrest();
        LerImp();
        LerInfCTeNorm();
        LerInfCteComp();
        if (cte)
            LerInfCteAnu();
    }
    // The closing groups are common to the three branches. The signature and protocol readers
    // return at once when their group is missing, so an unsigned or unauthorised document still
    // gives true; a failure is told by exception, not by the result.
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerAssinatura();
    LerProtCTe();
    return true;
}

// ---- ide ------------------------------------------------------------------------------------------------------

void TCTeR::LerIde()
{
    if (!Grupo(1, "ide"))
        return;
    bool ok = false;
    TIde& ide = CTe.ide;
    ide.cUF = Inteiro("cUF");
    ide.cCT = Inteiro("cCT");
    ide.CFOP = Inteiro("CFOP");
    ide.natOp = Texto("natOp");
    if (!Desde(ve300)) {
        const QString forPag = Texto("forPag");
        // An empty forPag leaves the field as it was instead of handing empty text to the
        // converter; retira below is treated the same way.
        if (!forPag.isEmpty())
            ide.forPag = StrToFormaPagamento(ok, forPag);
    }
    ide.mod = Inteiro("mod");
    ide.serie = Inteiro("serie");
    ide.nCT = Inteiro("nCT");
    ide.dhEmi = DataHora("dhEmi");
    ide.tpImp = StrToTpImp(ok, Texto("tpImp"));
    ide.tpEmis = StrToTpEmis(ok, Texto("tpEmis"));
    ide.cDV = Inteiro("cDV");
    ide.tpAmb = StrToTpAmb(ok, Texto("tpAmb"));
    ide.tpCTe = StrToTpCTe(ok, Texto("tpCTe"));
    ide.procEmi = StrToProcEmi(ok, Texto("procEmi"));
    ide.verProc = Texto("verProc");
    if (Desde(ve300)) {
        // Only "1" gives indSim: "0", an empty tag and a missing one all give indNao.
        ide.indGlobalizado = Texto("indGlobalizado") == u"1" ? indSim : indNao;
        ide.indIEToma = StrToIndIEDest(ok, Texto("indIEToma"));
    }
    ide.refCTE = Texto("refCTE");
    ide.cMunEnv = Inteiro("cMunEnv");
    ide.xMunEnv = Texto("xMunEnv");
    ide.UFEnv = Texto("UFEnv");
    ide.modal = StrToModal(ok, Texto("modal"));
    ide.tpServ = StrToTpServ(ok, Texto("tpServ"));
    ide.cMunIni = Inteiro("cMunIni");
    ide.xMunIni = Texto("xMunIni");
    ide.UFIni = Texto("UFIni");
    ide.cMunFim = Inteiro("cMunFim");
    ide.xMunFim = Texto("xMunFim");
    ide.UFFim = Texto("UFFim");
    const QString retira = Texto("retira");
    if (!retira.isEmpty())
        ide.retira = StrToRetira(ok, retira);
    ide.xDetRetira = Texto("xDetRetira");
    ide.dhCont = DataHora("dhCont");
    ide.xJust = Texto("xJust");
    ide.dhSaidaOrig = DataHora("dhSaidaOrig");
    ide.dhChegadaDest = DataHora("dhChegadaDest");

    // Clearing first keeps a second reading into the same TCTe from adding to the entries of the
    // first.
    ide.infPercurso.Clear();
    for (int n = 1; Filho(2, "infPercurso", n); ++n)
        ide.infPercurso.New()->UFPer = Texto("UFPer");
    // LerToma03e4 cuts ide afresh and then its children, so the fields above must have been read
    // by now.
    LerToma03e4();
}

void TCTeR::LerToma03e4()
{
    bool ok = false;
    TIde& ide = CTe.ide;
    // Each name is tried from a fresh cut of ide, and the first group holding a toma child ends
    // the search. With only a toma3 group present, the first round finds nothing, the second
    // stores the code and breaks, and "toma" is not tried.
    for (const char* grupo : {"toma03", "toma3", "toma"}) {
        // The GTV-e's group is named as its field: the code is the group's child.
        if (Grupo(1, "ide") && Filho(2, grupo) && Filho(3, "toma")) {
            ide.toma03.toma = StrToTpTomador(ok, Texto("toma"));
            break;
        }
    }
    // tomaTerceiro is looked for only when toma4 is absent. With neither, toma4 is left untouched
    // and toma03 keeps what the loop found.
    if (!Grupo(1, "ide") || !(Filho(2, "toma4") || Filho(2, "tomaTerceiro")))
        return;
    TToma4& t = ide.toma4;
    t.toma = StrToTpTomador(ok, Texto("toma"));
    // Copied so that toma03.toma holds the taker's code in both forms; it overwrites a code the
    // loop may have stored.
    ide.toma03.toma = t.toma;
    t.CNPJCPF = CNPJCPF();
    t.IE = Texto("IE");
    t.xNome = Texto("xNome");
    t.xFant = Texto("xFant");
    t.fone = Texto("fone");
    t.email = Texto("email");
    LerEndereco(2, "enderToma", t.enderToma);
}

// ---- compl ----------------------------------------------------------------------------------------------------

void TCTeR::LerCompl()
{
    if (!Grupo(1, "compl"))
        return;
    TCompl& c = CTe.Compl;
    c.xCaracAd = Texto("xCaracAd");
    c.xCaracSer = Texto("xCaracSer");
    c.xEmi = Texto("xEmi");
    c.origCalc = Texto("origCalc");
    c.destCalc = Texto("destCalc");
    c.xObs = Texto("xObs");
    TEntrega& e = c.Entrega;
    // Reset before the search for Entrega, so that a compl without it reports neither date nor
    // hour, and one with only a date group reports no hour.
    e.TipoData = tdNaoInformado;
    e.TipoHora = thNaoInformado;
    bool ok = false;
    if (Filho(2, "Entrega")) {
        // The three date groups are tested independently, and so are the three hour groups. Were
        // two of a kind present, both would be filled and the later test would set the type:
        // noPeriodo over comData, noInter over comHora.
        if (Filho(3, "semData")) {
            e.TipoData = tdSemData;
            e.semData.tpPer = StrToTpDataPeriodo(ok, Texto("tpPer"));
        }
        if (Filho(3, "comData")) {
            e.TipoData = tdNaData;
            e.comData.tpPer = StrToTpDataPeriodo(ok, Texto("tpPer"));
            e.comData.dProg = Data("dProg");
        }
        if (Filho(3, "noPeriodo")) {
            e.TipoData = tdNoPeriodo;
            e.noPeriodo.tpPer = StrToTpDataPeriodo(ok, Texto("tpPer"));
            e.noPeriodo.dIni = Data("dIni");
            e.noPeriodo.dFim = Data("dFim");
        }
        if (Filho(3, "semHora")) {
            e.TipoHora = thSemHorario;
            e.semHora.tpHor = StrToTpHorario(ok, Texto("tpHor"));
        }
        if (Filho(3, "comHora")) {
            e.TipoHora = thNoHorario;
            e.comHora.tpHor = StrToTpHorario(ok, Texto("tpHor"));
            e.comHora.hProg = Hora("hProg");
        }
        if (Filho(3, "noInter")) {
            e.TipoHora = thNoIntervalo;
            e.noInter.tpHor = StrToTpHorario(ok, Texto("tpHor"));
            e.noInter.hIni = Hora("hIni");
            e.noInter.hFim = Hora("hFim");
        }
    }
    if (Filho(2, "fluxo")) {
        TFluxo& f = c.fluxo;
        f.xOrig = Texto("xOrig");
        f.xDest = Texto("xDest");
        f.xRota = Texto("xRota");
        f.pass.Clear();
        for (int n = 1; Filho(3, "pass", n); ++n)
            f.pass.New()->xPass = Texto("xPass");
    }
    // One body serves both lists, which a braced list requires to be of the same type. grupo is
    // used twice: as the child to cut and as the tag whose xCampo attribute is read.
    for (auto [grupo, lista] : {std::pair{"ObsCont", &c.ObsCont}, std::pair{"ObsFisco", &c.ObsFisco}}) {
        lista->Clear();
        for (int n = 1; Filho(2, grupo, n); ++n) {
            TObsContCollectionItem* o = lista->New();
            o->xCampo = Leitor.LerAtributo(u"xCampo"_s, QLatin1String(grupo));
            o->xTexto = Texto("xTexto");
        }
    }
}

// ---- issuer and parties ---------------------------------------------------------------------------------------

void TCTeR::LerEmit()
{
    if (!Grupo(1, "emit"))
        return;
    TEmit& e = CTe.Emit;
    e.CNPJ = CNPJCPF();
    e.IE = Texto("IE");
    e.IEST = Texto("IEST");
    e.xNome = Texto("xNome");
    e.xFant = Texto("xFant");
    const QString crt = Texto("CRT");
    bool ok = false;
    // A missing CRT keeps the field's present value; only a code that was given is converted.
    if (!crt.isEmpty())
        e.CRT = StrToCRTCTe(ok, crt);
    LerEnderEmit(1, "enderEmit", e.enderEmit);
}

void TCTeR::LerEndereco(int pai, const char* grupo, TEndereco& e)
{
    // pai is the level of the group that owns the address, and the cut goes one lower. LerDest
    // passes 1 and enderDest is cut at 2; LerToma passes 2 and enderToma is cut at 3. A missing
    // address leaves e unchanged.
    if (!Filho(pai + 1, grupo))
        return;
    // The part common to the address types is read through this object, from the cut just made.
    // The country is added here, while LerEnderEmit adds a phone in its place.
    dfe::TGruposLeitor<TCTeR>::Endereco(*this, e);
    e.CEP = Inteiro("CEP");
    e.UF = Texto("UF");
    e.cPais = Inteiro("cPais");
    e.xPais = Texto("xPais");
}

void TCTeR::LerEnderEmit(int pai, const char* grupo, TEnderEmit& e)
{
    // Zero marks a group with no parent cut to start from: origem and destino are found by name at
    // level 1. With 1, as LerEmit passes, enderEmit is cut as a child at level 2.
    if (!(pai == 0 ? Grupo(1, grupo) : Filho(pai + 1, grupo)))
        return;
    dfe::TGruposLeitor<TCTeR>::Endereco(*this, e);
    e.CEP = Inteiro("CEP");
    e.UF = Texto("UF");
    e.fone = Texto("fone");
}

void TCTeR::LerLocal(int pai, const char* grupo, TLocal& l)
{
    if (!Filho(pai + 1, grupo))
        return;
    dfe::TGruposLeitor<TCTeR>::Local(*this, l);
}

void TCTeR::LerToma()
{
    // The taker of the CT-e OS and of the simplified CT-e is a group of infCte, not ide's.
    if (!Desde(ve300) || !Grupo(1, "infCte") || !Filho(2, "toma"))
        return;
    bool ok = false;
    // Going through infCte makes toma its direct child; a search by name alone could stop at the
    // toma inside ide, which comes earlier in the document.
    TToma& t = CTe.toma;
    t.indIEToma = StrToIndIEDest(ok, Texto("indIEToma"));
    t.CNPJCPF = CNPJCPF();
    t.IE = Texto("IE");
    t.xNome = Texto("xNome");
    t.xFant = Texto("xFant");
    t.fone = Texto("fone");
    t.email = Texto("email");
    // The address is cut at level 3 and leaves level 2 on the outer toma, so the code below is
    // still looked for in the right group.
    LerEndereco(2, "enderToma", t.enderToma);
    // The simplified CT-e's code is a child named as its group.
    if (Filho(3, "toma"))
        t.toma = StrToTpTomador(ok, Texto("toma"));
}

void TCTeR::LerRem()
{
    if (!Grupo(1, "rem"))
        return;
    TRem& r = CTe.rem;
    // The pick-up place carries the same tags: the sender's own come before it.
    r.CNPJCPF = CNPJCPF("locColeta");
    // A sender without an IE gets an empty one here, not the IE of locColeta; the same stop guards
    // the fields down to email.
    r.IE = Texto("IE", "locColeta");
    r.xNome = Texto("xNome", "locColeta");
    r.xFant = Texto("xFant", "locColeta");
    r.fone = Texto("fone", "locColeta");
    r.email = Texto("email", "locColeta");
    LerEndereco(1, "enderReme", r.enderReme);
    // Address and pick-up place are both children of rem, hence the same parent level 1; either
    // may be missing without affecting the other.
    LerLocal(1, "locColeta", r.locColeta);
}

// The expeditor and the receiver: the same fields under their own group names.
template <typename Parte>
void TCTeR::LerExpedOuReceb(const char* grupo, const char* endereco, Parte& p, TEndereco& e)
{
    if (!Grupo(1, grupo))
        return;
    // Parte is deduced from the party passed in. The address comes as a separate argument because
    // its member is named differently in each, enderExped and enderReceb.
    p.CNPJCPF = CNPJCPF();
    p.IE = Texto("IE");
    p.xNome = Texto("xNome");
    p.fone = Texto("fone");
    p.email = Texto("email");
    LerEndereco(1, endereco, e);
}

void TCTeR::LerDest()
{
    if (!Grupo(1, "dest"))
        return;
    TDest& d = CTe.dest;
    // The delivery place carries the same tags: the recipient's own come before it.
    d.CNPJCPF = CNPJCPF("locEnt");
    d.IE = Texto("IE", "locEnt");
    d.xNome = Texto("xNome", "locEnt");
    d.fone = Texto("fone", "locEnt");
    d.ISUF = Texto("ISUF", "locEnt");
    d.email = Texto("email", "locEnt");
    LerEndereco(1, "enderDest", d.enderDest);
    LerLocal(1, "locEnt", d.locEnt);
}

// ---- value and taxes ------------------------------------------------------------------------------------------

void TCTeR::LerVPrest()
{
    if (!Grupo(1, "vPrest"))
        return;
    CTe.vPrest.vTPrest = Decimal("vTPrest");
    CTe.vPrest.vRec = Decimal("vRec");
    // Called after the two totals are read, since it moves the current cut from vPrest to the Comp
    // items.
    LerComp(1, CTe.vPrest.Comp);
}

void TCTeR::LerComp(int pai, TCompCollection& lista)
{
    // pai is the level of the group that holds the components. It is 1 both for vPrest and for a
    // det of the simplified CT-e, so each Comp is cut at level 2.
    lista.Clear();
    for (int n = 1; Filho(pai + 1, "Comp", n); ++n) {
        TCompCollectionItem* c = lista.New();
        c->xNome = Texto("xNome");
        c->vComp = Decimal("vComp");
    }
}

void TCTeR::LerImp()
{
    if (!Grupo(1, "imp"))
        return;
    bool ok = false;
    TImp& imp = CTe.imp;
    // Read while imp is the current cut: each tax group below takes its place at level 1.
    imp.vTotTrib = Decimal("vTotTrib");
    imp.infAdFisco = Texto("infAdFisco");
    TICMS& icms = imp.ICMS;
    // Reads the CST of whichever group is current at the moment of the call, so a block has to
    // call it before anything else is cut.
    const auto cst = [this, &ok]() { return StrToCSTICMS(ok, Texto("CST")); };
    // Group and code have to agree: an ICMS00 group with another CST is passed over and
    // SituacaoICMS keeps its earlier value. The tests are not exclusive, so were several to match,
    // the last one would set SituacaoICMS.
    if (Grupo(1, "ICMS00") && Texto("CST") == u"00") {
        icms.SituacaoICMS = cst00;
        icms.ICMS00.CST = cst();
        icms.ICMS00.vBC = Decimal("vBC");
        icms.ICMS00.pICMS = Decimal("pICMS");
        icms.ICMS00.vICMS = Decimal("vICMS");
    }
    if (Grupo(1, "ICMS20") && Texto("CST") == u"20") {
        icms.SituacaoICMS = cst20;
        TCST20& g = icms.ICMS20;
        g.CST = cst();
        g.pRedBC = Decimal("pRedBC");
        g.vBC = Decimal("vBC");
        g.pICMS = Decimal("pICMS");
        g.vICMS = Decimal("vICMS");
        g.vICMSDeson = Decimal("vICMSDeson");
        g.cBenef = Texto("cBenef");
    }
    if (Grupo(1, "ICMS45")) {
        const QString codigo = Texto("CST");
        // One group serves three codes, so the situation comes from the converted code and not
        // from a constant. CST 41 puts the same converted value in SituacaoICMS and ICMS45.CST; a
        // code outside the three fills nothing.
        if (codigo == u"40" || codigo == u"41" || codigo == u"51") {
            icms.SituacaoICMS = cst();
            icms.ICMS45.CST = icms.SituacaoICMS;
            icms.ICMS45.vICMSDeson = Decimal("vICMSDeson");
            icms.ICMS45.cBenef = Texto("cBenef");
        }
    }
    if (Grupo(1, "ICMS60") && Texto("CST") == u"60") {
        icms.SituacaoICMS = cst60;
        TCST60& g = icms.ICMS60;
        g.CST = cst();
        g.vBCSTRet = Decimal("vBCSTRet");
        g.vICMSSTRet = Decimal("vICMSSTRet");
        g.pICMSSTRet = Decimal("pICMSSTRet");
        g.vCred = Decimal("vCred");
        g.vICMSDeson = Decimal("vICMSDeson");
        g.cBenef = Texto("cBenef");
    }
    if (Grupo(1, "ICMS90") && Texto("CST") == u"90") {
        icms.SituacaoICMS = cst90;
        TCST90& g = icms.ICMS90;
        g.CST = cst();
        g.pRedBC = Decimal("pRedBC");
        g.vBC = Decimal("vBC");
        g.pICMS = Decimal("pICMS");
        g.vICMS = Decimal("vICMS");
        g.vCred = Decimal("vCred");
        g.vICMSDeson = Decimal("vICMSDeson");
        g.cBenef = Texto("cBenef");
    }
    if (Grupo(1, "ICMSOutraUF") && Texto("CST") == u"90") {
        // CST 90 is shared with the ICMS90 group, so the group's name tells the two apart:
        // SituacaoICMS becomes cstICMSOutraUF while the CST field keeps the converted 90.
        icms.SituacaoICMS = cstICMSOutraUF;
        TICMSOutraUF& g = icms.ICMSOutraUF;
        g.CST = cst();
        g.pRedBCOutraUF = Decimal("pRedBCOutraUF");
        g.vBCOutraUF = Decimal("vBCOutraUF");
        g.pICMSOutraUF = Decimal("pICMSOutraUF");
        g.vICMSOutraUF = Decimal("vICMSOutraUF");
        g.vICMSDeson = Decimal("vICMSDeson");
        g.cBenef = Texto("cBenef");
    }
    // The group's presence alone decides here, with no code to match; its CST is read only from
    // 3.00 on.
    if (Grupo(1, "ICMSSN")) {
        icms.SituacaoICMS = cstICMSSN;
        if (Desde(ve300))
            icms.ICMSSN.CST = cst();
        icms.ICMSSN.indSN = Inteiro("indSN");
    }
    // ICMSUFFim and infTribFed are read besides the ICMS groups, not as one of them, and leave
    // SituacaoICMS alone.
    if (Grupo(1, "ICMSUFFim")) {
        TICMSUFFim& f = imp.ICMSUFFim;
        f.vBCUFFim = Decimal("vBCUFFim");
        f.pFCPUFFim = Decimal("pFCPUFFim");
        f.pICMSUFFim = Decimal("pICMSUFFim");
        f.pICMSInter = Decimal("pICMSInter");
        f.pICMSInterPart = Decimal("pICMSInterPart");
        f.vFCPUFFim = Decimal("vFCPUFFim");
        f.vICMSUFFim = Decimal("vICMSUFFim");
        f.vICMSUFIni = Decimal("vICMSUFIni");
    }
    if (Grupo(1, "infTribFed")) {
        TinfTribFed& t = imp.infTribFed;
        t.vPIS = Decimal("vPIS");
        t.vCOFINS = Decimal("vCOFINS");
        t.vIR = Decimal("vIR");
        t.vINSS = Decimal("vINSS");
        t.vCSLL = Decimal("vCSLL");
    }
}

// ---- infCTeNorm -----------------------------------------------------------------------------------------------

void TCTeR::LerInfCTeNorm()
{
    if (!Grupo(1, "infCTeNorm"))
        return;
    bool ok = false;
    TInfCTeNorm& n = CTe.infCTeNorm;
    n.refCTeCanc = Texto("refCTeCanc");
    // Level 1 stays on infCTeNorm for the rest of the method. The readers called from here cut at
    // level 2 or deeper, so each later Filho(2, ...) starts from infCTeNorm again, however deep
    // the previous reader went.
    if (Filho(2, "infServico")) {
        n.infServico.xDescServ = Texto("xDescServ");
        n.infServico.qCarga = Decimal("qCarga");
    }
    n.infDocRef.Clear();
    for (int i = 1; Filho(2, "infDocRef", i); ++i) {
        TinfDocRefCollectionItem* d = n.infDocRef.New();
        d->nDoc = Texto("nDoc");
        d->serie = Texto("serie");
        d->subserie = Texto("subserie");
        d->dEmi = Data("dEmi");
        d->vDoc = Decimal("vDoc");
        d->chBPe = Texto("chBPe");
    }
    // Two conventions meet below. LerInfCarga, LerInfDoc, LerDocAnt, LerModais, LerCobr and
    // LerInfCteSub take the level of a group already cut, hence 2. LerSeg and LerPeri take the
    // level of the parent, hence 1, and cut their items themselves.
    if (Filho(2, "infCarga"))
        LerInfCarga(2, n.infCarga);
    if (Filho(2, "infDoc"))
        LerInfDoc(2);
    if (Filho(2, "docAnt"))
        LerDocAnt(2);
    LerSeg(1);
    if (Filho(2, "infModal"))
        LerModais(2, n.rodo, n.aereo, n.aquav);
    LerPeri(1, n.peri);
    n.veicNovos.Clear();
    for (int i = 1; Filho(2, "veicNovos", i); ++i) {
        TVeicNovosCollectionItem* v = n.veicNovos.New();
        v->chassi = Texto("chassi");
        v->cCor = Texto("cCor");
        v->xCor = Texto("xCor");
        v->cMod = Texto("cMod");
        v->vUnit = Decimal("vUnit");
        v->vFrete = Decimal("vFrete");
    }
    if (Filho(2, "cobr"))
        LerCobr(2, n.cobr);
    if (Filho(2, "infCteSub"))
        LerInfCteSub(2, n.infCteSub);
    n.infGTVe.Clear();
    for (int i = 1; Filho(2, "infGTVe", i); ++i) {
        TinfGTVeCollectionItem* g = n.infGTVe.New();
        g->chCTe = Texto("chCTe");
        // The inner list starts with the item just created. Level 3 works because level 2 still
        // holds this infGTVe, and the next round of the outer loop replaces it.
        for (int j = 1; Filho(3, "Comp", j); ++j) {
            TinfGTVeCompCollectionItem* c = g->Comp.New();
            c->tpComp = StrToTpComponenteGTV(ok, Texto("tpComp"));
            c->vComp = Decimal("vComp");
            c->xComp = Texto("xComp");
        }
    }
    if (Filho(2, "infGlobalizado"))
        n.infGlobalizado.xObs = Texto("xObs");
    if (Filho(2, "infServVinc")) {
        n.infServVinc.infCTeMultimodal.Clear();
        for (int i = 1; Filho(3, "infCTeMultimodal", i); ++i)
            n.infServVinc.infCTeMultimodal.New()->chCTeMultimodal = Texto("chCTeMultimodal");
    }
}

void TCTeR::LerInfCarga(int nivel, TInfCarga& carga)
{
    bool ok = false;
    carga.vCarga = Decimal("vCarga");
    carga.proPred = Texto("proPred");
    carga.xOutCat = Texto("xOutCat");
    carga.vCargaAverb = Decimal("vCargaAverb");
    carga.infQ.Clear();
    // nivel is 1 for the simplified CT-e and 2 under infCTeNorm, which puts the infQ items at
    // level 2 or 3.
    for (int n = 1; Filho(nivel + 1, "infQ", n); ++n) {
        TInfQCollectionItem* q = carga.infQ.Add();
        q->cUnid = StrToCUnid(ok, Texto("cUnid"));
        q->tpMed = Texto("tpMed");
        q->qCarga = Decimal("qCarga");
    }
}

void TCTeR::LerInfDoc(int nivel)
{
    bool ok = false;
    TInfDoc& d = CTe.infCTeNorm.infDoc;
    d.infNF.Clear();
    for (int n = 1; Filho(nivel + 1, "infNF", n); ++n) {
        TInfNFCollectionItem* nf = d.infNF.New();
        nf->nRoma = Texto("nRoma");
        nf->nPed = Texto("nPed");
        nf->mod = StrToModeloNF(ok, Texto("mod"));
        nf->serie = Texto("serie");
        nf->nDoc = Texto("nDoc");
        nf->dEmi = Data("dEmi");
        nf->vBC = Decimal("vBC");
        nf->vICMS = Decimal("vICMS");
        nf->vBCST = Decimal("vBCST");
        nf->vST = Decimal("vST");
        nf->vProd = Decimal("vProd");
        nf->vNF = Decimal("vNF");
        nf->nCFOP = Inteiro("nCFOP");
        nf->nPeso = Decimal("nPeso");
        nf->PIN = Texto("PIN");
        nf->dPrev = Data("dPrev");
        // The note sits at nivel + 1 and becomes the level to search below: with nivel 2 the note
        // is at 3, infUnidTransp at 4 and the infUnidCarga inside it at 5. Called last, because it
        // moves the cut away from the note's own fields.
        LerUnidades(nivel + 1, nf->infUnidCarga, nf->infUnidTransp);
    }
    LerInfNFe(nivel, d.infNFe);
    d.infOutros.Clear();
    for (int n = 1; Filho(nivel + 1, "infOutros", n); ++n) {
        TInfOutrosCollectionItem* o = d.infOutros.New();
        o->tpDoc = StrToTpDocumentoOutros(ok, Texto("tpDoc"));
        o->descOutros = Texto("descOutros");
        o->nDoc = Texto("nDoc");
        o->dEmi = Data("dEmi");
        o->vDocFisc = Decimal("vDocFisc");
        o->dPrev = Data("dPrev");
        LerUnidades(nivel + 1, o->infUnidCarga, o->infUnidTransp);
    }
}

void TCTeR::LerInfNFe(int nivel, TInfNFeCollection& lista)
{
    lista.Clear();
    // A CT-e may carry hundreds of keys: the items are walked over the parsed elements, each field found among its
    // own item's elements as a cut of the item would find it (any depth, the letter case aside); the elements of a
    // name are looked up once for the whole list and walked along with the items. Only an item with units is cut.
    const TNoXML pai = Leitor.NoDoNivel(nivel);
    // With no node at this level there is nothing to walk, and the list stays empty.
    if (!pai)
        return;
    const TDocumentoXML& doc = *pai.Documento();
    // Elements are numbered in document order, so an element and its descendants fill one unbroken
    // range that ends at ultimoDescendente. Comparing an index with two bounds is then enough to
    // tell whether it lies inside the list or inside an item.
    const int fimLista = doc.Elementos()[size_t(pai.Indice())].ultimoDescendente;
    struct TCampo {
        std::vector<int> elementos;
        size_t proximo = 0;
        // The first of them inside [primeiro, ultimo], -1 when none; ranges are asked in document order.
        int Em(int primeiro, int ultimo)
        {
            // With hits 12, 20 and 31, Em(15, 25) skips 12 and returns 20; Em(26, 30) skips 20 and
            // returns -1, leaving 31 for a later item. The cursor does not go back, so a range
            // before the last one asked would miss its hits. Asking twice for the same range gives
            // the same answer.
            while (proximo < elementos.size() && elementos[proximo] < primeiro)
                ++proximo;
            return proximo < elementos.size() && elementos[proximo] <= ultimo ? elementos[proximo] : -1;
        }
    };
    const auto campo = [&](QByteArrayView nome, bool ignorarCaixa) {
        // The search is limited to the parent's range, so that one det of the simplified CT-e does
        // not pick up the keys of another.
        return TCampo{doc.Procurar(nome, pai.Indice(), fimLista, ignorarCaixa)};
    };
    // The text fields are found whatever their letter case, while the two unit groups must match
    // exactly.
    TCampo chave = campo("chave", true), chNFe = campo("chNFe", true), pin = campo("PIN", true),
           dPrev = campo("dPrev", true), transporte = campo("infUnidTransp", false), carga = campo("infUnidCarga", false);
    const auto texto = [&doc](int i) { return i < 0 ? QString() : TLeitor::ConteudoDe(doc, i); };
    // Only direct children named infNFe become items; siblings such as infNF or infOutros are
    // passed over.
    for (TNoXML item = pai.PrimeiroFilho(); item; item = item.Proximo()) {
        if (!TDocumentoXML::NomeIgual(item, "infNFe"))
            continue;
        const int primeiro = item.Indice();
        const int ultimo = doc.Elementos()[size_t(primeiro)].ultimoDescendente;
        TInfNFeCollectionItem* nfe = lista.Add();
        // "chave" until the simplified CT-e named it chNFe.
        nfe->chave = texto(chave.Em(primeiro, ultimo));
        // chNFe is asked for only when chave gave nothing. Leaving it out for some items does no
        // harm, since its cursor catches up at the next call.
        if (nfe->chave.isEmpty())
            nfe->chave = texto(chNFe.Em(primeiro, ultimo));
        nfe->PIN = texto(pin.Em(primeiro, ultimo));
        // Minus one means no date, and dPrev keeps the new item's default. An element that is
        // present but empty still goes through the converter.
        const int data = dPrev.Em(primeiro, ultimo);
        if (data >= 0)
            nfe->dPrev = ConverterCampo(fcData, u"dPrev"_s, texto(data), Leitor.FloatIsIntString).toDateTime();
        if (transporte.Em(primeiro, ultimo) >= 0 || carga.Em(primeiro, ultimo) >= 0) {
            // LerUnidades works from cuts, so the item is first made the current one at nivel + 1.
            // Items without units skip this step and keep their unit collections as created.
            Leitor.CortarNo(nivel + 1, item);
            LerUnidades(nivel + 1, nfe->infUnidCarga, nfe->infUnidTransp);
        }
    }
}

void TCTeR::LerUnidades(int nivel, TinfUnidCargaCollection& carga, TinfUnidTranspNFCollection& transporte)
{
    bool ok = false;
    transporte.Clear();
    for (int n = 1; Filho(nivel + 1, "infUnidTransp", n); ++n) {
        TinfUnidTranspCollectionItem* u = transporte.New();
        u->tpUnidTransp = StrToTpUnidTransp(ok, Texto("tpUnidTransp"));
        u->idUnidTransp = Texto("idUnidTransp");
        // The unit's own qtdRat follows its cargo units, which carry qtdRat too: it is the last one of the unit's
        // text when that comes after the last cargo unit.
        const QString& texto = Leitor.Grupo;
        // With the last </infUnidCarga> at 300, a last </qtdRat> at 280 belongs to that cargo unit
        // and the result stays 0; at 330 it is the transport unit's own. Without cargo units
        // fimCarga is -1, below every position found.
        const qsizetype fimCarga = texto.lastIndexOf(u"</infUnidCarga>"_s);
        const qsizetype fimRateio = texto.lastIndexOf(u"</qtdRat>"_s);
        u->qtdRat = 0;
        if (fimRateio >= 0 && fimCarga < fimRateio) {
            // The 8 is the length of "<qtdRat>". An opening tag at 310 and a closing one at 322
            // leave 322 - 310 - 8 = 4 characters from 318 on, such as 1.50. Text that is not a
            // number gives 0.
            const qsizetype inicio = texto.lastIndexOf(u"<qtdRat>"_s, fimRateio);
            if (inicio >= 0)
                u->qtdRat = NumeroDecimal(QStringView(texto).mid(inicio + 8, fimRateio - inicio - 8)).value_or(0.0);
        }
        // The search for qtdRat has to be finished here: texto refers to Leitor.Grupo, which
        // follows the cuts made from now on.
        for (int m = 1; Filho(nivel + 2, "lacUnidTransp", m); ++m)
            u->lacUnidTransp.New()->nLacre = Texto("nLacre");
        LerInfUnidCarga(nivel + 1, u->infUnidCarga);
    }
    // Cargo units straight under the document only when it has no transport unit.
    carga.Clear();
    if (transporte.Count() == 0)
        LerInfUnidCarga(nivel, carga);
}

void TCTeR::LerInfUnidCarga(int pai, TinfUnidCargaCollection& lista)
{
    bool ok = false;
    lista.Clear();
    // The same loop serves units inside a transport unit and units straight under the document;
    // only pai differs. The seals are one level further down, at pai + 2, and are numbered afresh
    // for each unit.
    for (int n = 1; Filho(pai + 1, "infUnidCarga", n); ++n) {
        TinfUnidCargaCollectionItem* u = lista.New();
        u->tpUnidCarga = StrToTpUnidCarga(ok, Texto("tpUnidCarga"));
        u->idUnidCarga = Texto("idUnidCarga");
        u->qtdRat = Decimal("qtdRat");
        for (int m = 1; Filho(pai + 2, "lacUnidCarga", m); ++m)
            u->lacUnidCarga.New()->nLacre = Texto("nLacre");
    }
}

void TCTeR::LerDocAnt(int nivel)
{
    bool ok = false;
    TEmiDocAntCollection& emissores = CTe.infCTeNorm.docAnt.emiDocAnt;
    emissores.Clear();
    // Issuer, idDocAnt and the paper or electronic entries sit at nivel + 1, + 2 and + 3; with
    // nivel 2 that is 3, 4 and 5. Each loop cuts again from the level above, which the inner loops
    // leave in place.
    for (int n = 1; Filho(nivel + 1, "emiDocAnt", n); ++n) {
        TEmiDocAntCollectionItem* e = emissores.New();
        // The stop at idDocAnt limits these fields to the issuer's own part, before its documents
        // begin.
        e->CNPJCPF = CNPJCPF("idDocAnt");
        e->IE = Texto("IE", "idDocAnt");
        e->UF = Texto("UF", "idDocAnt");
        e->xNome = Texto("xNome", "idDocAnt");
        for (int m = 1; Filho(nivel + 2, "idDocAnt", m); ++m) {
            TIdDocAntCollectionItem* id = e->idDocAnt.New();
            for (int k = 1; Filho(nivel + 3, "idDocAntPap", k); ++k) {
                TIdDocAntPapCollectionItem* p = id->idDocAntPap.New();
                p->tpDoc = StrToTpDocumentoAnterior(ok, Texto("tpDoc"));
                p->serie = Texto("serie");
                p->subser = Texto("subser");
                p->nDoc = Texto("nDoc");
                p->dEmi = Data("dEmi");
            }
            for (int k = 1; Filho(nivel + 3, "idDocAntEle", k); ++k) {
                TIdDocAntEleCollectionItem* el = id->idDocAntEle.New();
                // The key changed its tag with 3.00, and each tag has its own field: only one of
                // chCTe and chave is filled for a document, so a caller has to look at the one its
                // version uses.
                if (Desde(ve300))
                    el->chCTe = Texto("chCTe");
                else
                    el->chave = Texto("chave");
            }
        }
    }
}

void TCTeR::LerSeg(int pai)
{
    bool ok = false;
    TSegCollection& lista = CTe.infCTeNorm.seg;
    lista.Clear();
    for (int n = 1; Filho(pai + 1, "seg", n); ++n) {
        TSegCollectionItem* s = lista.Add();
        s->respSeg = StrToRespSeguro(ok, Texto("respSeg"));
        s->xSeg = Texto("xSeg");
        s->nApol = Texto("nApol");
        s->nAver = Texto("nAver");
        s->vCarga = Decimal("vCarga");
    }
}

void TCTeR::LerPeri(int pai, TPeriCollection& lista)
{
    bool ok = false;
    // Serves two parents with separate lists: infCTeNorm at level 1 and the aereo group at its own
    // level.
    lista.Clear();
    for (int n = 1; Filho(pai + 1, "peri", n); ++n) {
        TPeriCollectionItem* p = lista.New();
        p->nONU = Texto("nONU");
        p->xNomeAE = Texto("xNomeAE");
        p->xClaRisco = Texto("xClaRisco");
        p->grEmb = Texto("grEmb");
        // The quantities stay as the text written in the XML; they are not converted to numbers
        // like the amounts elsewhere.
        p->qTotProd = Texto("qTotProd");
        p->qVolTipo = Texto("qVolTipo");
        p->pontoFulgor = Texto("pontoFulgor");
        p->qTotEmb = Texto("qTotEmb");
        const QString uniAP = Texto("uniAP");
        p->uniAP = StrToUniArtigoPerigoso(ok, uniAP);
    }
}

void TCTeR::LerCobr(int nivel, TCobr& cobr)
{
    // fat and dup do not depend on each other: a cobr with only dup entries fills the list and
    // leaves fat untouched.
    if (Filho(nivel + 1, "fat")) {
        cobr.fat.nFat = Texto("nFat");
        cobr.fat.vOrig = Decimal("vOrig");
        cobr.fat.vDesc = Decimal("vDesc");
        cobr.fat.vLiq = Decimal("vLiq");
    }
    cobr.dup.Clear();
    for (int n = 1; Filho(nivel + 1, "dup", n); ++n) {
        TDupCollectionItem* d = cobr.dup.New();
        d->nDup = Texto("nDup");
        d->dVenc = Data("dVenc");
        d->vDup = Decimal("vDup");
    }
}

void TCTeR::LerInfCteSub(int nivel, TInfCteSub& sub)
{
    bool ok = false;
    sub.chCte = Texto("chCte");
    if (Desde(ve300))
        sub.refCteAnu = Texto("refCteAnu", "tomaICMS");
    const QString altera = Texto("indAlteraToma");
    // Without the tag the indicator keeps its present value, since empty text is not handed to the
    // converter.
    if (!altera.isEmpty())
        sub.indAlteraToma = StrToIndicador(ok, altera);
    if (Filho(nivel + 1, "tomaICMS")) {
        TTomaICMS& t = sub.tomaICMS;
        t.refNFe = Texto("refNFe");
        t.refCte = Texto("refCte");
        // The two keys above are read first, because this cut makes refNF the current group. Its
        // own fields then come from nivel + 2.
        if (Filho(nivel + 2, "refNF")) {
            TRefNF& r = t.refNF;
            r.CNPJCPF = CNPJCPF();
            r.mod = Texto("mod");
            r.serie = Inteiro("serie");
            r.subserie = Inteiro("subserie");
            r.nro = Inteiro("nro");
            r.valor = Decimal("valor");
            r.dEmi = Data("dEmi");
        }
    }
    if (Filho(nivel + 1, "tomaNaoICMS"))
        sub.tomaNaoICMS.refCteAnu = Texto("refCteAnu");
}

// ---- modals ---------------------------------------------------------------------------------------------------

void TCTeR::LerModais(int nivel, TRodo& rodo, TAereo& aereo, TAquav& aquav)
{
    // Each group is read when present, whatever ide.modal says.
    if (Filho(nivel + 1, "rodo"))
        LerRodo(nivel + 1, rodo);
    // rodo, aereo and aquav go where the caller says, CTe.infModal or infCTeNorm. The remaining
    // groups, rodoOS, ferrov, duto and multimodal, go to infCTeNorm whichever caller it was.
    if (Filho(nivel + 1, "rodoOS"))
        LerRodoOS(nivel + 1);
    if (Filho(nivel + 1, "aereo"))
        LerAereo(nivel + 1, aereo);
    if (Filho(nivel + 1, "aquav"))
        LerAquav(nivel + 1, aquav);
    if (Filho(nivel + 1, "ferrov"))
        LerFerrov(nivel + 1);
    if (Filho(nivel + 1, "duto")) {
        TDuto& d = CTe.infCTeNorm.duto;
        // Real and not Decimal: this value is read as fcDec10 and is not narrowed to Currency.
        d.vTar = Real("vTar");
        d.dIni = Data("dIni");
        d.dFim = Data("dFim");
    }
    if (Filho(nivel + 1, "multimodal")) {
        bool ok = false;
        TMultimodal& m = CTe.infCTeNorm.multimodal;
        m.COTM = Texto("COTM");
        m.indNegociavel = StrToIndNegociavel(ok, Texto("indNegociavel"));
        m.xSeg = Texto("xSeg");
        m.CNPJ = Texto("CNPJ");
        m.nApol = Texto("nApol");
        m.nAver = Texto("nAver");
    }
}

void TCTeR::LerRodo(int nivel, TRodo& rodo)
{
    bool ok = false;
    // RNTRC also occurs in the owner of a vehicle; the search ends where the occ groups begin.
    rodo.RNTRC = Texto("RNTRC", "occ");
    rodo.dPrev = Data("dPrev");
    const QString lota = Texto("lota");
    if (!lota.isEmpty())
        rodo.lota = StrToLotacao(ok, lota);
    rodo.CIOT = Texto("CIOT");
    rodo.occ.Clear();
    for (int n = 1; Filho(nivel + 1, "occ", n); ++n) {
        TOccCollectionItem* o = rodo.occ.New();
        o->serie = Texto("serie");
        o->nOcc = Inteiro("nOcc");
        o->dEmi = Data("dEmi");
        // serie, nOcc and dEmi are read before this cut, after which IE, UF and the rest are those
        // of the order's issuer.
        if (Filho(nivel + 2, "emiOcc")) {
            o->emiOcc.CNPJ = Texto("CNPJ");
            o->emiOcc.cInt = Texto("cInt");
            o->emiOcc.IE = Texto("IE");
            o->emiOcc.UF = Texto("UF");
            o->emiOcc.fone = Texto("fone");
        }
    }
    rodo.valePed.Clear();
    for (int n = 1; Filho(nivel + 1, "valePed", n); ++n) {
        TValePedCollectionItem* v = rodo.valePed.New();
        v->CNPJForn = Texto("CNPJForn");
        v->nCompra = Texto("nCompra");
        v->CNPJPg = Texto("CNPJPg");
        v->vValePed = Decimal("vValePed");
    }
    rodo.veic.Clear();
    for (int n = 1; Filho(nivel + 1, "veic", n); ++n) {
        TVeicCollectionItem* v = rodo.veic.New();
        v->cInt = Texto("cInt");
        v->RENAVAM = Texto("RENAVAM");
        v->placa = Texto("placa");
        v->tara = Inteiro("tara");
        v->capKG = Inteiro("capKG");
        v->capM3 = Inteiro("capM3");
        // Two values share the tag tpProp: this one is the vehicle's and is searched for only up
        // to prop, the one below is the owner's, and each has its own converter. A vehicle without
        // the tag passes on empty text, not the owner's code. UF is kept apart by the same stop.
        v->tpProp = StrToTpProprietario(ok, Texto("tpProp", "prop"));
        v->tpVeic = StrToTpVeiculo(ok, Texto("tpVeic"));
        v->tpRod = StrToTpRod(ok, Texto("tpRod"));
        v->tpCar = StrToTpCar(ok, Texto("tpCar"));
        v->UF = Texto("UF", "prop");
        if (Filho(nivel + 2, "prop")) {
            TProp& p = v->prop;
            p.CNPJCPF = CNPJCPF();
            p.RNTRC = Texto("RNTRC");
            p.xNome = Texto("xNome");
            p.IE = Texto("IE");
            p.UF = Texto("UF");
            p.tpProp = StrToTpProp(ok, Texto("tpProp"));
        }
    }
    rodo.lacRodo.Clear();
    for (int n = 1; Filho(nivel + 1, "lacRodo", n); ++n)
        rodo.lacRodo.New()->nLacre = Texto("nLacre");
    rodo.moto.Clear();
    for (int n = 1; Filho(nivel + 1, "moto", n); ++n) {
        TMotoCollectionItem* m = rodo.moto.New();
        m->xNome = Texto("xNome");
        m->CPF = Texto("CPF");
    }
}

void TCTeR::LerRodoOS(int nivel)
{
    bool ok = false;
    TRodoOS& r = CTe.infCTeNorm.rodoOS;
    // TAF and NroRegEstadual occur again in the vehicle's owner; stopping at veic keeps the
    // owner's values out when the outer ones are missing.
    r.TAF = Texto("TAF", "veic");
    r.NroRegEstadual = Texto("NroRegEstadual", "veic");
    if (Filho(nivel + 1, "veic")) {
        TVeicOS& v = r.veic;
        v.placa = Texto("placa");
        v.RENAVAM = Texto("RENAVAM");
        // The vehicle's UF follows its owner's group, which has one too: the child of the vehicle.
        v.UF = Filho(nivel + 2, "UF") ? Texto("UF") : QString();
        // Cut from veic, still held at nivel + 1, although the look for UF has just used level
        // nivel + 2.
        if (Filho(nivel + 2, "prop")) {
            TPropOS& p = v.prop;
            p.CNPJCPF = CNPJCPF();
            p.TAF = Texto("TAF");
            p.NroRegEstadual = Texto("NroRegEstadual");
            p.xNome = Texto("xNome");
            p.IE = Texto("IE");
            p.UF = Texto("UF");
            p.tpProp = StrToTpProp(ok, Texto("tpProp"));
        }
    }
    if (Filho(nivel + 1, "infFretamento")) {
        r.infFretamento.tpFretamento = StrToTpFretamento(ok, Texto("tpFretamento"));
        r.infFretamento.dhViagem = DataHora("dhViagem");
    }
}

void TCTeR::LerAereo(int nivel, TAereo& a)
{
    bool ok = false;
    a.nMinu = Inteiro("nMinu");
    a.nOCA = Texto("nOCA");
    a.dPrevAereo = Data("dPrevAereo");
    a.xLAgEmi = Texto("xLAgEmi");
    a.IdT = Texto("IdT");
    if (Filho(nivel + 1, "tarifa")) {
        a.tarifa.CL = Texto("CL");
        a.tarifa.cTar = Texto("cTar");
        a.tarifa.vTar = Decimal("vTar");
    }
    if (Filho(nivel + 1, "natCarga")) {
        a.natCarga.xDime = Texto("xDime");
        a.natCarga.cIMP = Texto("cIMP");
        a.natCarga.cInfManu.Clear();
        for (int n = 1; Filho(nivel + 2, "cInfManu", n); ++n) {
            // The cut is the cInfManu element itself, so its text is read under its own name.
            // Layouts before 3.00 use another set of codes, hence the second converter below.
            const QString codigo = Texto("cInfManu");
            a.natCarga.cInfManu.New()->cInfManu =
                Desde(ve300) ? StrToInfManuseio(ok, codigo) : StrToInfManuseioV2(ok, codigo);
        }
    }
    // Starts again from the aereo group, still at nivel after tarifa and natCarga were cut below
    // it.
    LerPeri(nivel, a.peri);
}

void TCTeR::LerAquav(int nivel, TAquav& a)
{
    bool ok = false;
    a.vPrest = Decimal("vPrest");
    a.vAFRMM = Decimal("vAFRMM");
    a.nBooking = Texto("nBooking");
    a.nCtrl = Texto("nCtrl");
    a.xNavio = Texto("xNavio");
    a.nViag = Texto("nViag");
    a.direc = StrToDirecao(ok, Texto("direc"));
    a.prtEmb = Texto("prtEmb");
    a.prtTrans = Texto("prtTrans");
    a.prtDest = Texto("prtDest");
    a.tpNav = StrToTpNav(ok, Texto("tpNav"));
    a.irin = Texto("irin");
    a.balsa.Clear();
    for (int n = 1; Filho(nivel + 1, "balsa", n); ++n)
        a.balsa.New()->xBalsa = Texto("xBalsa");
    a.detCont.Clear();
    // The container is at nivel + 1, its seals and infDoc at + 2, the documents at + 3. Under
    // infCTeNorm nivel is 3, which makes them 4, 5 and 6. infDoc takes over the level of the
    // seals, so their loop must be finished first.
    for (int n = 1; Filho(nivel + 1, "detCont", n); ++n) {
        TdetContCollectionItem* c = a.detCont.New();
        c->nCont = Texto("nCont");
        for (int m = 1; Filho(nivel + 2, "lacre", m); ++m)
            c->lacre.New()->nLacre = Texto("nLacre");
        if (Filho(nivel + 2, "infDoc")) {
            // Both loops start from the same infDoc cut and count from 1, so the order of the two
            // kinds in the XML does not matter.
            for (int m = 1; Filho(nivel + 3, "infNF", m); ++m) {
                TInfNFAquavCollectionItem* nf = c->infDoc.infNF.New();
                nf->serie = Texto("serie");
                nf->nDoc = Texto("nDoc");
                nf->unidRat = Decimal("unidRat");
            }
            for (int m = 1; Filho(nivel + 3, "infNFe", m); ++m) {
                TInfNFeAquavCollectionItem* nfe = c->infDoc.infNFe.New();
                nfe->chave = Texto("chave");
                nfe->unidRat = Decimal("unidRat");
            }
        }
    }
}

void TCTeR::LerFerrov(int nivel)
{
    bool ok = false;
    TFerrov& f = CTe.infCTeNorm.ferrov;
    f.tpTraf = StrToTpTrafego(ok, Texto("tpTraf"));
    f.fluxo = Texto("fluxo");
    f.idTrem = Texto("idTrem");
    // The list is a child of trafMut from 3.00 on and of ferrov before it, so the caller gives the
    // level to cut at. The address is always one level below that.
    const auto ferroEnv = [this, &f](int nivelDaLista) {
        f.ferroEnv.Clear();
        for (int n = 1; Filho(nivelDaLista, "ferroEnv", n); ++n) {
            TFerroEnvCollectionItem* e = f.ferroEnv.New();
            e->CNPJ = Texto("CNPJ");
            e->cInt = Texto("cInt");
            e->IE = Texto("IE");
            e->xNome = Texto("xNome");
            if (Filho(nivelDaLista + 1, "enderFerro")) {
                TEnderFerro& a = e->enderFerro;
                a.xLgr = Texto("xLgr");
                a.nro = Texto("nro");
                a.xCpl = Texto("xCpl");
                a.xBairro = Texto("xBairro");
                a.cMun = Inteiro("cMun");
                a.xMun = Texto("xMun");
                a.CEP = Inteiro("CEP");
                a.UF = Texto("UF");
            }
        }
    };
    // From 3.00 on the freight value and the ferroEnv list are inside trafMut; without that group
    // only tpTraf, fluxo and idTrem are read. detVag is read for the earlier layouts alone.
    if (Desde(ve300)) {
        if (Filho(nivel + 1, "trafMut")) {
            f.trafMut.respFat = StrToFerrovia(ok, Texto("respFat"));
            f.trafMut.ferrEmi = StrToFerrovia(ok, Texto("ferrEmi"));
            f.vFrete = Decimal("vFrete");
            f.trafMut.chCTeFerroOrigem = Texto("chCTeFerroOrigem");
            ferroEnv(nivel + 2);
        }
        return;
    }
    // In the earlier layouts vFrete stands in ferrov itself, so it is read before trafMut becomes
    // the current cut.
    f.vFrete = Decimal("vFrete");
    if (Filho(nivel + 1, "trafMut")) {
        f.trafMut.respFat = StrToFerrovia(ok, Texto("respFat"));
        f.trafMut.ferrEmi = StrToFerrovia(ok, Texto("ferrEmi"));
    }
    ferroEnv(nivel + 1);
    f.detVag.Clear();
    for (int n = 1; Filho(nivel + 1, "detVag", n); ++n) {
        TDetVagCollectionItem* v = f.detVag.New();
        v->nVag = Inteiro("nVag");
        v->cap = Decimal("cap");
        v->tpVag = Texto("tpVag");
        v->pesoR = Decimal("pesoR");
        v->pesoBC = Decimal("pesoBC");
    }
}

// ---- complement, annulment, GTV-e, simplified CT-e --------------------------------------------------------------

void TCTeR::LerInfCteComp()
{
    // From 4.00 on the group may repeat and each key goes to the list infCteComp10. Earlier
    // layouts fill the single infCteComp, from the tag chCTe in 3.00 and from chave before it.
    if (Desde(ve400)) {
        CTe.infCteComp10.Clear();
        for (int n = 1; Grupo(1, "infCteComp", n); ++n)
            CTe.infCteComp10.New()->chCTe = Texto("chCTe");
        return;
    }
    if (Grupo(1, "infCteComp"))
        CTe.infCteComp.chCTe = Desde(ve300) ? Texto("chCTe") : Texto("chave");
}

void TCTeR::LerInfCteAnu()
{
    if (!Grupo(1, "infCteAnu"))
        return;
    CTe.infCteAnu.chCte = Texto("chCte");
    CTe.infCteAnu.dEmi = Data("dEmi");
}

void TCTeR::LerDetGTV()
{
    if (!Grupo(1, "detGTV"))
        return;
    bool ok = false;
    TdetGTV& d = CTe.detGTV;
    d.qCarga = Decimal("qCarga");
    d.infEspecie.Clear();
    // This loop and the next both cut at level 2, one after the other, and rely on level 1 staying
    // on detGTV.
    for (int n = 1; Filho(2, "infEspecie", n); ++n) {
        TinfEspecieCollectionItem* e = d.infEspecie.New();
        e->tpEspecie = StrToTpEspecie(ok, Texto("tpEspecie"));
        e->vEspecie = Decimal("vEspecie");
        e->tpNumerario = StrToTpNumerario(ok, Texto("tpNumerario"));
        e->xMoedaEstr = Texto("xMoedaEstr");
    }
    d.infVeiculo.Clear();
    for (int n = 1; Filho(2, "infVeiculo", n); ++n) {
        TinfVeiculoCollectionItem* v = d.infVeiculo.New();
        v->placa = Texto("placa");
        v->UF = Texto("UF");
        v->RNTRC = Texto("RNTRC");
    }
}

void TCTeR::LerDet()
{
    bool ok = false;
    CTe.det.Clear();
    // Each det is cut at level 1, so LerComp and LerInfNFe, called with 1, see the children of one
    // det at a time. The place names and values are read before those calls move the cut.
    for (int n = 1; Grupo(1, "det", n); ++n) {
        TdetCollectionItem* d = CTe.det.New();
        d->cMunIni = Inteiro("cMunIni");
        d->xMunIni = Texto("xMunIni");
        d->cMunFim = Inteiro("cMunFim");
        d->xMunFim = Texto("xMunFim");
        d->vPrest = Decimal("vPrest");
        d->vRec = Decimal("vRec");
        LerComp(1, d->Comp);
        LerInfNFe(1, d->infNFe);
        // LerInfNFe may have cut items at level 2, but level 1 still holds this det. The partial
        // keys of each previous document are one level further down, at 3.
        for (int m = 1; Filho(2, "infDocAnt", m); ++m) {
            TinfDocAntCollectionItem* a = d->infDocAnt.New();
            a->chCTe = Texto("chCTe");
            a->tpPrest = StrToTpPrestacao(ok, Texto("tpPrest"));
            for (int k = 1; Filho(3, "infNFeTranspParcial", k); ++k)
                a->infNFeTranspParcial.New()->chNFe = Texto("chNFe");
        }
    }
}

void TCTeR::LerTotal()
{
    if (!Grupo(1, "total"))
        return;
    CTe.total.vTPrest = Decimal("vTPrest");
    CTe.total.vTRec = Decimal("vTRec");
}

// ---- closing groups, signature, protocol ----------------------------------------------------------------------

void TCTeR::LerAutXML()
{
    // No group is cut beforehand here, while the shared readers for infRespTec, the signature and
    // the protocol are called with their group as the current cut.
    dfe::TGruposLeitor<TCTeR>::AutXML(*this, CTe.autXML);
}

void TCTeR::LerInfRespTec()
{
    if (!Grupo(1, "infRespTec"))
        return;
    dfe::TGruposLeitor<TCTeR>::InfRespTec(*this, CTe.infRespTec);
}

void TCTeR::LerInfCTeSupl()
{
    if (!Grupo(1, "infCTeSupl"))
        return;
    QString qr = Texto("qrCodCTe");
    // The address may come wrapped as character data: "<![CDATA[abc]]>" becomes "abc", and text
    // without the marks passes unchanged.
    qr.remove(u"<![CDATA["_s);
    qr.remove(u"]]>"_s);
    CTe.infCTeSupl.qrCodCTe = qr;
}

void TCTeR::LerAssinatura()
{
    if (!Grupo(1, "Signature"))
        return;
    TSignature& s = CTe.signature;
    // The URI is an attribute of Reference, out of reach of the field helpers; the shared reader
    // fills in the rest of the signature.
    s.URI = Leitor.LerAtributo(u"URI"_s, u"Reference"_s);
    dfe::TGruposLeitor<TCTeR>::Assinatura(*this, s);
}

void TCTeR::LerProtCTe()
{
    // Without protCTe, as in a document not yet authorised, procCTe keeps what it had.
    if (!Grupo(1, "protCTe"))
        return;
    bool ok = false;
    TProcCTe& p = CTe.procCTe;
    p.tpAmb = StrToTpAmb(ok, Texto("tpAmb"));
    p.verAplic = Texto("verAplic");
    p.chCTe = Texto("chCTe");
    dfe::TGruposLeitor<TCTeR>::Protocolo(*this, p);
    // This is the Id of infProt inside the protocol, kept apart from the document's own Id that
    // LerXml stores in infCTe.
    p.Id = Leitor.LerAtributo(u"Id"_s, u"infProt"_s);
}

} // namespace tavoren::cte
