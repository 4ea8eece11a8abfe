// NF-e reader: the document frame, the header and party groups, and the closing groups after the items. The
// items are in NFeRItens.cpp.

#include "model/NFeR.h"

#include "dfe/DFeException.h"
#include "dfe/DFeSSL.h"
#include "dfe/DFeXml.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

TNFeR::TNFeR(TNFe& nfe) : NFe(nfe) {}

// ---- field readers ------------------------------------------------------------------------------------------

QString TNFeR::Texto(const QString& tag)
{
    return Leitor.LerCampo(fcTexto, tag).toString();
}

int TNFeR::Inteiro(const QString& tag)
{
    return Leitor.LerCampo(fcInteiro, tag).toInt();
}

double TNFeR::Real(const QString& tag)
{
    return Leitor.LerCampo(fcDec10, tag).toDouble();
}

QDateTime TNFeR::Data(const QString& tag)
{
    return Leitor.LerCampo(fcData, tag).toDateTime();
}

QDateTime TNFeR::Hora(const QString& tag)
{
    return Leitor.LerCampo(fcHora, tag).toDateTime();
}

QDateTime TNFeR::DataHora(const QString& tag)
{
    const QString texto = Texto(tag);
    const QDateTime relogio = ConverterCampo(fcDataHora, tag, texto, false).toDateTime();
    // The clock time as written, and the instant when the offset was written with it.
    static const QRegularExpression offset(QStringLiteral(R"(([+-])(\d\d):(\d\d)$|Z$)"));
    const QRegularExpressionMatch m = offset.match(texto, 19);
    if (!relogio.isValid() || !m.hasMatch())
        return relogio;
    const int segundos = m.capturedLength(1) == 0
                             ? 0
                             : (m.captured(1) == u"-"_s ? -1 : 1) *
                                   (m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60);
    return QDateTime(relogio.date(), relogio.time(), QTimeZone(segundos));
}

int TNFeR::InteiroExigido(const QString& texto, const QString& campo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuDFeException(u"Valor inteiro inválido em "_s + campo + u": \""_s + texto + u"\""_s);
    return n;
}

// ---- loading --------------------------------------------------------------------------------------------------

bool TNFeR::CarregarArquivo(const QString& nomeArquivo)
{
    return CarregarXml(LerArquivoXML(nomeArquivo));
}

bool TNFeR::CarregarXml(const QByteArray& bytes)
{
    XMLOriginal = bytes;
    Assinatura = saNaoVerificada;
    MotivoAssinatura.clear();
    const QString texto = TextoXML(bytes);
    // One reading of the text serves the model and the signature check.
    const auto documento = std::make_shared<const TDocumentoXML>(texto.toUtf8(), "Id");
    Leitor.DefinirArquivo(texto, documento);
    LerXml();

    if (NFe.signature.SignatureValue.isEmpty() && NFe.signature.DigestValue.isEmpty()) {
        Assinatura = saAusente;
    } else {
        dfe::TDFeSSL verificador;
        Assinatura = verificador.VerificarAssinatura(*documento, MotivoAssinatura, u"infNFe"_s) ? saValida
                                                                                                 : saInvalida;
    }
    return true;
}

// ---- the document -----------------------------------------------------------------------------------------------

bool TNFeR::LerXml()
{
    // Id and version belong to infNFe: an enclosing nfeProc or NFe with a version of its own does not count.
    Leitor.ExtrairGrupo(1, u"infNFe"_s);
    const QString id = Leitor.LerAtributo(u"Id"_s, u"infNFe"_s);
    static const QRegularExpression digito(QStringLiteral("\\d"));
    if (!id.contains(digito))
        throw EVUVuDFeException(u"Não encontrei o atributo: Id"_s);
    NFe.infNFe.Id = id;
    const std::optional<double> versao = NumeroDecimal(Leitor.LerAtributo(u"versao"_s, u"infNFe"_s));
    if (!versao)
        throw EVUVuDFeException(u"Não encontrei o atributo: versao"_s);
    NFe.infNFe.versao = *versao;
    m_versao = *versao;

    LerIde();
    LerEmit();
    LerAvulsa();
    LerDest();
    LerLocal(u"retirada"_s, NFe.Retirada);
    LerLocal(u"entrega"_s, NFe.Entrega);
    LerAutXML();
    LerDet();
    LerTotal();
    LerTransp();
    LerCobr();
    LerPag();

    if (!Leitor.ExtrairGrupo(1, u"infIntermed"_s).isEmpty()) {
        NFe.infIntermed.CNPJ = Texto(u"CNPJ"_s);
        NFe.infIntermed.idCadIntTran = Texto(u"idCadIntTran"_s);
    }
    LerInfAdic();
    if (!Leitor.ExtrairGrupo(1, u"exporta"_s).isEmpty()) {
        TExporta& e = NFe.exporta;
        e.UFEmbarq = Texto(u"UFEmbarq"_s);
        e.xLocEmbarq = Texto(u"xLocEmbarq"_s);
        e.UFSaidaPais = Texto(u"UFSaidaPais"_s);
        e.xLocExporta = Texto(u"xLocExporta"_s);
        e.xLocDespacho = Texto(u"xLocDespacho"_s);
    }
    if (!Leitor.ExtrairGrupo(1, u"compra"_s).isEmpty()) {
        NFe.compra.xNEmp = Texto(u"xNEmp"_s);
        NFe.compra.xPed = Texto(u"xPed"_s);
        NFe.compra.xCont = Texto(u"xCont"_s);
    }
    LerCana();
    if (!Leitor.ExtrairGrupo(1, u"infRespTec"_s).isEmpty()) {
        TinfRespTec& r = NFe.infRespTec;
        r.CNPJ = Texto(u"CNPJ"_s);
        r.xContato = Texto(u"xContato"_s);
        r.email = Texto(u"email"_s);
        r.fone = Texto(u"fone"_s);
        r.idCSRT = Inteiro(u"idCSRT"_s);
        r.hashCSRT = Texto(u"hashCSRT"_s);
    }
    LerAssinatura();
    if (!Leitor.ExtrairGrupo(1, u"infNFeSupl"_s).isEmpty()) {
        // A CDATA section is read as its text: its markers are gone already.
        NFe.infNFeSupl.qrCode = Texto(u"qrCode"_s);
        NFe.infNFeSupl.urlChave = Texto(u"urlChave"_s);
    }
    LerAgropecuario();
    LerProtNFe();
    return true;
}

// ---- ide ----------------------------------------------------------------------------------------------------

void TNFeR::LerIde()
{
    if (Leitor.ExtrairGrupo(1, u"ide"_s).isEmpty())
        return;
    TIde& ide = NFe.Ide;
    ide.cUF = Inteiro(u"cUF"_s);
    const int cNF = Inteiro(u"cNF"_s);
    ide.cNF = cNF == 0 ? -2 : cNF; // the writer draws a code for a document without one
    ide.natOp = Texto(u"natOp"_s);
    ide.indPag = Codigo(StrToIndPag, u"indPag"_s);
    ide.modelo = Inteiro(u"mod"_s);
    ide.serie = Inteiro(u"serie"_s);
    ide.nNF = Inteiro(u"nNF"_s);
    if (Desde(3.00)) {
        ide.dEmi = DataHora(u"dhEmi"_s);
        ide.dSaiEnt = DataHora(u"dhSaiEnt"_s);
    } else {
        ide.dEmi = Data(u"dEmi"_s);
        ide.dSaiEnt = Data(u"dSaiEnt"_s);
        ide.hSaiEnt = Hora(u"hSaiEnt"_s);
    }
    ide.tpNF = Codigo(StrToTpNF, u"tpNF"_s);
    if (Desde(3.00))
        ide.idDest = Codigo(StrToDestinoOperacao, u"idDest"_s);
    ide.cMunFG = Inteiro(u"cMunFG"_s);
    ide.tpImp = Codigo(StrToTpImp, u"tpImp"_s);
    ide.tpEmis = Codigo(StrToTpEmis, u"tpEmis"_s);
    ide.cDV = Inteiro(u"cDV"_s);
    ide.tpAmb = Codigo(StrToTpAmb, u"tpAmb"_s);
    ide.finNFe = Codigo(StrToFinNFe, u"finNFe"_s);
    if (Desde(3.00)) {
        ide.indFinal = Codigo(StrToConsumidorFinal, u"indFinal"_s);
        ide.indPres = Codigo(StrToPresencaComprador, u"indPres"_s);
    }
    if (Desde(4.00))
        ide.indIntermed = Codigo(StrToIndIntermed, u"indIntermed"_s);
    ide.procEmi = Codigo(StrToProcEmi, u"procEmi"_s);
    ide.verProc = Texto(u"verProc"_s);
    ide.dhCont = DataHora(u"dhCont"_s);
    ide.xJust = Texto(u"xJust"_s);

    ide.NFref.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"NFref"_s, {}, n).isEmpty(); ++n) {
        TNFrefCollectionItem& r = *ide.NFref.New();
        r.refNFe = Leitor.LerCampo(fcDigitos, u"refNFe"_s).toString();
        r.refNFeSig = Leitor.LerCampo(fcDigitos, u"refNFeSig"_s).toString();
        r.refCTe = Leitor.LerCampo(fcDigitos, u"refCTe"_s).toString();
        if (!Leitor.LerCampo(fcDigitos, u"refNF"_s).toString().trimmed().isEmpty()) {
            TRefNF& nf = r.RefNF;
            nf.cUF = Inteiro(u"cUF"_s);
            nf.AAMM = Leitor.LerCampo(fcDigitos, u"AAMM"_s).toString();
            nf.CNPJ = Leitor.LerCampo(fcDigitos, u"CNPJ"_s).toString();
            nf.modelo = Inteiro(u"mod"_s);
            nf.serie = Inteiro(u"serie"_s);
            nf.nNF = Inteiro(u"nNF"_s);
        }
        if (!Leitor.LerCampo(fcDigitos, u"refNFP"_s).toString().trimmed().isEmpty()) {
            TRefNFP& nfp = r.RefNFP;
            nfp.cUF = Inteiro(u"cUF"_s);
            nfp.AAMM = Leitor.LerCampo(fcDigitos, u"AAMM"_s).toString();
            nfp.CNPJCPF = Leitor.LerCNPJCPF();
            nfp.IE = Leitor.LerCampo(fcDigitos, u"IE"_s).toString();
            nfp.modelo = QString::number(Inteiro(u"mod"_s));
            nfp.serie = Inteiro(u"serie"_s);
            nfp.nNF = Inteiro(u"nNF"_s);
        }
        // A reference to another kind of document leaves the coupon's texts empty and its model at the default.
        r.RefECF.modelo = Codigo(StrToModECF, u"mod"_s);
        r.RefECF.nECF = Texto(u"nECF"_s);
        r.RefECF.nCOO = Texto(u"nCOO"_s);
    }
}

// ---- parties --------------------------------------------------------------------------------------------------

void TNFeR::LerEndereco(TEndereco& e)
{
    e.xLgr = Texto(u"xLgr"_s);
    e.nro = Texto(u"nro"_s);
    e.xCpl = Texto(u"xCpl"_s);
    e.xBairro = Texto(u"xBairro"_s);
    e.cMun = Inteiro(u"cMun"_s);
    e.xMun = Texto(u"xMun"_s);
    e.UF = Texto(u"UF"_s);
    e.CEP = Inteiro(u"CEP"_s);
    e.cPais = Inteiro(u"cPais"_s);
    if (e.cPais == 0)
        e.cPais = 1058;
    e.xPais = Texto(u"xPais"_s);
    if (e.xPais.isEmpty())
        e.xPais = u"BRASIL"_s;
    e.fone = Texto(u"fone"_s);
}

void TNFeR::LerEmit()
{
    if (Leitor.ExtrairGrupo(1, u"emit"_s).isEmpty())
        return;
    TEmit& e = NFe.Emit;
    e.CNPJCPF = Leitor.LerCNPJCPF();
    e.xNome = Texto(u"xNome"_s);
    e.xFant = Texto(u"xFant"_s);
    e.IE = Texto(u"IE"_s);
    e.IEST = Texto(u"IEST"_s);
    e.IM = Texto(u"IM"_s);
    e.CNAE = Texto(u"CNAE"_s);
    e.CRT = Codigo(StrToCRT, u"CRT"_s);
    if (!Leitor.ExtrairGrupo(2, u"enderEmit"_s).isEmpty())
        LerEndereco(e.EnderEmit);
}

void TNFeR::LerAvulsa()
{
    if (Leitor.ExtrairGrupo(1, u"avulsa"_s).isEmpty())
        return;
    TAvulsa& a = NFe.Avulsa;
    a.CNPJ = Texto(u"CNPJ"_s);
    a.xOrgao = Texto(u"xOrgao"_s);
    a.matr = Texto(u"matr"_s);
    a.xAgente = Texto(u"xAgente"_s);
    a.fone = Texto(u"fone"_s);
    a.UF = Texto(u"UF"_s);
    a.nDAR = Texto(u"nDAR"_s);
    a.dEmi = Data(u"dEmi"_s);
    a.vDAR = Real(u"vDAR"_s);
    a.repEmi = Texto(u"repEmi"_s);
    a.dPag = Data(u"dPag"_s);
}

void TNFeR::LerDest()
{
    TDest& d = NFe.Dest;
    if (Leitor.ExtrairGrupo(1, u"dest"_s).isEmpty()) {
        // An NFC-e to a consumer not identified.
        bool ok = false;
        d.indIEDest = StrToIndIEDest(ok, u"9"_s);
        return;
    }
    d.CNPJCPF = Leitor.LerCNPJCPF();
    if (Desde(3.00))
        d.idEstrangeiro = Texto(u"idEstrangeiro"_s);
    d.xNome = Texto(u"xNome"_s);
    if (Desde(3.00))
        d.indIEDest = Codigo(StrToIndIEDest, u"indIEDest"_s);
    d.IE = Texto(u"IE"_s);
    d.ISUF = Texto(u"ISUF"_s);
    if (Desde(3.00))
        d.IM = Texto(u"IM"_s);
    d.email = Texto(u"email"_s);
    if (!Leitor.ExtrairGrupo(2, u"enderDest"_s).isEmpty())
        LerEndereco(d.EnderDest);
}

void TNFeR::LerLocal(const QString& grupo, TLocal& l)
{
    if (Leitor.ExtrairGrupo(1, grupo).isEmpty())
        return;
    l.CNPJCPF = Leitor.LerCNPJCPF();
    l.xNome = Texto(u"xNome"_s);
    l.xLgr = Texto(u"xLgr"_s);
    l.nro = Texto(u"nro"_s);
    l.xCpl = Texto(u"xCpl"_s);
    l.xBairro = Texto(u"xBairro"_s);
    l.cMun = Inteiro(u"cMun"_s);
    l.xMun = Texto(u"xMun"_s);
    l.UF = Texto(u"UF"_s);
    l.CEP = Inteiro(u"CEP"_s);
    l.cPais = Inteiro(u"cPais"_s);
    l.xPais = Texto(u"xPais"_s);
    l.fone = Texto(u"fone"_s);
    l.email = Texto(u"email"_s);
    l.IE = Texto(u"IE"_s);
}

void TNFeR::LerAutXML()
{
    NFe.autXML.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(1, u"autXML"_s, {}, n).isEmpty(); ++n)
        NFe.autXML.New()->CNPJCPF = Leitor.LerCNPJCPF();
}

// ---- total, transp, cobr, pag -----------------------------------------------------------------------------------

void TNFeR::LerTotal()
{
    if (Leitor.ExtrairGrupo(1, u"total"_s).isEmpty())
        return;
    if (!Leitor.ExtrairGrupo(2, u"ICMSTot"_s).isEmpty()) {
        TICMSTot& t = NFe.Total.ICMSTot;
        t.vBC = Real(u"vBC"_s);
        t.vICMS = Real(u"vICMS"_s);
        t.vICMSDeson = Real(u"vICMSDeson"_s);
        t.vFCPUFDest = Real(u"vFCPUFDest"_s);
        t.vICMSUFDest = Real(u"vICMSUFDest"_s);
        t.vICMSUFRemet = Real(u"vICMSUFRemet"_s);
        t.vFCP = Real(u"vFCP"_s);
        t.vBCST = Real(u"vBCST"_s);
        t.vST = Real(u"vST"_s);
        t.vFCPST = Real(u"vFCPST"_s);
        t.vFCPSTRet = Real(u"vFCPSTRet"_s);
        t.qBCMono = Real(u"qBCMono"_s);
        t.vICMSMono = Real(u"vICMSMono"_s);
        t.qBCMonoReten = Real(u"qBCMonoReten"_s);
        t.vICMSMonoReten = Real(u"vICMSMonoReten"_s);
        t.qBCMonoRet = Real(u"qBCMonoRet"_s);
        t.vICMSMonoRet = Real(u"vICMSMonoRet"_s);
        t.vProd = Real(u"vProd"_s);
        t.vFrete = Real(u"vFrete"_s);
        t.vSeg = Real(u"vSeg"_s);
        t.vDesc = Real(u"vDesc"_s);
        t.vII = Real(u"vII"_s);
        t.vIPI = Real(u"vIPI"_s);
        t.vIPIDevol = Real(u"vIPIDevol"_s);
        t.vPIS = Real(u"vPIS"_s);
        t.vCOFINS = Real(u"vCOFINS"_s);
        t.vOutro = Real(u"vOutro"_s);
        t.vNF = Real(u"vNF"_s);
        t.vTotTrib = Real(u"vTotTrib"_s);
    }
    if (!Leitor.ExtrairGrupo(2, u"ISSQNtot"_s).isEmpty()) {
        TISSQNtot& t = NFe.Total.ISSQNtot;
        t.vServ = Real(u"vServ"_s);
        t.vBC = Real(u"vBC"_s);
        t.vISS = Real(u"vISS"_s);
        t.vPIS = Real(u"vPIS"_s);
        t.vCOFINS = Real(u"vCOFINS"_s);
        if (Desde(3.00)) {
            t.dCompet = Data(u"dCompet"_s);
            t.vDeducao = Real(u"vDeducao"_s);
            t.vOutro = Real(u"vOutro"_s);
            t.vDescIncond = Real(u"vDescIncond"_s);
            t.vDescCond = Real(u"vDescCond"_s);
            t.vISSRet = Real(u"vISSRet"_s);
            const QString regime = Texto(u"cRegTrib"_s);
            bool ok = false;
            t.cRegTrib = StrToRegTribISSQN(ok, regime.isEmpty() ? u"0"_s : regime);
        }
    }
    if (!Leitor.ExtrairGrupo(2, u"retTrib"_s).isEmpty()) {
        TretTrib& t = NFe.Total.retTrib;
        t.vRetPIS = Real(u"vRetPIS"_s);
        t.vRetCOFINS = Real(u"vRetCOFINS"_s);
        t.vRetCSLL = Real(u"vRetCSLL"_s);
        t.vBCIRRF = Real(u"vBCIRRF"_s);
        t.vIRRF = Real(u"vIRRF"_s);
        t.vBCRetPrev = Real(u"vBCRetPrev"_s);
        t.vRetPrev = Real(u"vRetPrev"_s);
    }
}

void TNFeR::LerTransp()
{
    if (Leitor.ExtrairGrupo(1, u"transp"_s).isEmpty())
        return;
    TTransp& t = NFe.Transp;
    t.modFrete = Codigo(StrToModFrete, u"modFrete"_s);
    t.vagao = Texto(u"vagao"_s);
    t.balsa = Texto(u"balsa"_s);
    if (!Leitor.ExtrairGrupo(2, u"transporta"_s).isEmpty()) {
        TTransporta& p = t.Transporta;
        p.CNPJCPF = Leitor.LerCNPJCPF();
        p.xNome = Texto(u"xNome"_s);
        p.IE = Texto(u"IE"_s);
        p.xEnder = Texto(u"xEnder"_s);
        p.xMun = Texto(u"xMun"_s);
        p.UF = Texto(u"UF"_s);
    }
    if (!Leitor.ExtrairGrupo(2, u"retTransp"_s).isEmpty()) {
        TretTransp& r = t.retTransp;
        r.vServ = Real(u"vServ"_s);
        r.vBCRet = Real(u"vBCRet"_s);
        r.pICMSRet = Real(u"pICMSRet"_s);
        r.vICMSRet = Real(u"vICMSRet"_s);
        r.CFOP = Leitor.LerCampo(fcDigitos, u"CFOP"_s).toString();
        r.cMunFG = InteiroExigido(Texto(u"cMunFG"_s), u"retTransp/cMunFG"_s);
    }
    if (!Leitor.ExtrairGrupo(2, u"veicTransp"_s).isEmpty()) {
        t.veicTransp.placa = Texto(u"placa"_s);
        t.veicTransp.UF = Texto(u"UF"_s);
        t.veicTransp.RNTC = Texto(u"RNTC"_s);
    }
    t.Reboque.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"reboque"_s, {}, n).isEmpty(); ++n) {
        TreboqueCollectionItem& r = *t.Reboque.New();
        r.placa = Texto(u"placa"_s);
        r.UF = Texto(u"UF"_s);
        r.RNTC = Texto(u"RNTC"_s);
    }
    t.Vol.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"vol"_s, {}, n).isEmpty(); ++n) {
        TVolCollectionItem& v = *t.Vol.New();
        v.qVol = Inteiro(u"qVol"_s);
        v.esp = Texto(u"esp"_s);
        v.marca = Texto(u"marca"_s);
        v.nVol = Texto(u"nVol"_s);
        v.pesoL = Real(u"pesoL"_s);
        v.pesoB = Real(u"pesoB"_s);
        for (int k = 1; !Leitor.ExtrairGrupo(3, u"lacres"_s, {}, k).isEmpty(); ++k)
            v.Lacres.New()->nLacre = Texto(u"nLacre"_s);
    }
}

void TNFeR::LerCobr()
{
    if (Leitor.ExtrairGrupo(1, u"cobr"_s).isEmpty())
        return;
    if (!Leitor.ExtrairGrupo(2, u"fat"_s).isEmpty()) {
        TFat& f = NFe.Cobr.Fat;
        f.nFat = Texto(u"nFat"_s);
        f.vOrig = Real(u"vOrig"_s);
        f.vDesc = Real(u"vDesc"_s);
        f.vLiq = Real(u"vLiq"_s);
    }
    NFe.Cobr.Dup.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"dup"_s, {}, n).isEmpty(); ++n) {
        TDupCollectionItem& d = *NFe.Cobr.Dup.New();
        d.nDup = Texto(u"nDup"_s);
        d.dVenc = Data(u"dVenc"_s);
        d.vDup = Real(u"vDup"_s);
    }
}

void TNFeR::LerPag()
{
    if (!Desde(3.00))
        return;
    NFe.pag.Clear();
    QString lista = u"pag"_s;
    if (Desde(4.00)) {
        if (!Leitor.ExtrairGrupo(1, u"pag"_s).isEmpty())
            NFe.pag.vTroco = Real(u"vTroco"_s);
        lista = u"detPag"_s;
    }
    for (int n = 1; !Leitor.ExtrairGrupo(1, lista, {}, n).isEmpty(); ++n) {
        TpagCollectionItem& p = *NFe.pag.New();
        p.indPag = Codigo(StrToIndPag, u"indPag"_s);
        p.tPag = Codigo(StrToTPag, u"tPag"_s);
        p.xPag = Texto(u"xPag"_s);
        p.vPag = Real(u"vPag"_s);
        p.dPag = Data(u"dPag"_s);
        p.CNPJPag = Texto(u"CNPJPag"_s);
        p.UFPag = Texto(u"UFPag"_s);
        if (!Leitor.ExtrairGrupo(2, u"card"_s).isEmpty()) {
            p.tpIntegra = Codigo(StrToTpIntegra, u"tpIntegra"_s);
            p.CNPJ = Texto(u"CNPJ"_s);
            p.tBand = Codigo(StrToTBand, u"tBand"_s);
            p.cAut = Texto(u"cAut"_s);
            p.CNPJReceb = Texto(u"CNPJReceb"_s);
            p.idTermPag = Texto(u"idTermPag"_s);
        }
    }
}

// ---- infAdic, cana, signature, agropecuario, protocol -------------------------------------------------------------

void TNFeR::LerInfAdic()
{
    if (Leitor.ExtrairGrupo(1, u"infAdic"_s).isEmpty())
        return;
    TInfAdic& a = NFe.InfAdic;
    a.infAdFisco = Texto(u"infAdFisco"_s);
    a.infCpl = Texto(u"infCpl"_s);
    a.obsCont.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"obsCont"_s, {}, n).isEmpty(); ++n) {
        TobsContCollectionItem& o = *a.obsCont.New();
        o.xCampo = Leitor.LerAtributo(u"xCampo"_s);
        o.xTexto = Texto(u"xTexto"_s);
    }
    a.obsFisco.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"obsFisco"_s, {}, n).isEmpty(); ++n) {
        TobsFiscoCollectionItem& o = *a.obsFisco.New();
        o.xCampo = Leitor.LerAtributo(u"xCampo"_s);
        o.xTexto = Texto(u"xTexto"_s);
    }
    a.procRef.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"procRef"_s, {}, n).isEmpty(); ++n) {
        TprocRefCollectionItem& p = *a.procRef.New();
        p.nProc = Texto(u"nProc"_s);
        p.indProc = Codigo(StrToIndProc, u"indProc"_s);
        p.tpAto = Codigo(StrToTipoAto, u"tpAto"_s);
    }
}

void TNFeR::LerCana()
{
    if (Leitor.ExtrairGrupo(1, u"cana"_s).isEmpty())
        return;
    TCana& c = NFe.cana;
    c.safra = Texto(u"safra"_s);
    c.ref = Texto(u"ref"_s);
    c.qTotMes = Real(u"qTotMes"_s);
    c.qTotAnt = Real(u"qTotAnt"_s);
    c.qTotGer = Real(u"qTotGer"_s);
    c.vFor = Real(u"vFor"_s);
    c.vTotDed = Real(u"vTotDed"_s);
    c.vLiqFor = Real(u"vLiqFor"_s);
    c.forDia.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"forDia"_s, {}, n).isEmpty(); ++n) {
        TForDiaCollectionItem& f = *c.forDia.New();
        f.dia = InteiroExigido(Leitor.LerAtributo(u"dia"_s), u"forDia/dia"_s);
        f.qtde = Real(u"qtde"_s);
    }
    c.deduc.Clear();
    for (int n = 1; !Leitor.ExtrairGrupo(2, u"deduc"_s, {}, n).isEmpty(); ++n) {
        TDeducCollectionItem& d = *c.deduc.New();
        d.xDed = Texto(u"xDed"_s);
        d.vDed = Real(u"vDed"_s);
    }
}

void TNFeR::LerAssinatura()
{
    // An unsigned document leaves the four values empty.
    Leitor.ExtrairGrupo(1, u"Signature"_s);
    TSignature& s = NFe.signature;
    s.URI = Leitor.LerAtributo(u"URI"_s, u"Reference"_s);
    s.DigestValue = Texto(u"DigestValue"_s);
    s.SignatureValue = Texto(u"SignatureValue"_s);
    s.X509Certificate = Texto(u"X509Certificate"_s);
}

void TNFeR::LerAgropecuario()
{
    if (Leitor.ExtrairGrupo(1, u"agropecuario"_s).isEmpty())
        return;
    Tagropecuario& a = NFe.agropecuario;
    if (!Leitor.ExtrairGrupo(2, u"defensivo"_s).isEmpty()) {
        a.defensivo.nReceituario = Texto(u"nReceituario"_s);
        a.defensivo.CPFRespTec = Texto(u"CPFRespTec"_s);
    } else if (!Leitor.ExtrairGrupo(2, u"guiaTransito"_s).isEmpty()) {
        TguiaTransito& g = a.guiaTransito;
        g.UFGuia = Texto(u"UFGuia"_s);
        try {
            g.tpGuia = StrToTtpGuia(Texto(u"tpGuia"_s));
        } catch (const EVUVuException& e) {
            throw EVUVuDFeException(e.message()); // the reader's failures are all of one kind
        }
        g.serieGuia = Texto(u"serieGuia"_s);
        g.nGuia = QString::number(Inteiro(u"nGuia"_s));
    }
}

void TNFeR::LerProtNFe()
{
    if (Leitor.ExtrairGrupo(1, u"protNFe"_s).isEmpty())
        return;
    TProcNFe& p = NFe.procNFe;
    p.Versao = Leitor.LerAtributo(u"versao"_s, u"protNFe"_s);
    p.tpAmb = Codigo(StrToTpAmb, u"tpAmb"_s);
    p.verAplic = Texto(u"verAplic"_s);
    p.chNFe = Texto(u"chNFe"_s);
    p.dhRecbto = DataHora(u"dhRecbto"_s);
    p.nProt = Texto(u"nProt"_s);
    p.digVal = Texto(u"digVal"_s);
    p.cStat = Inteiro(u"cStat"_s);
    p.xMotivo = Texto(u"xMotivo"_s);
    p.cMsg = Inteiro(u"cMsg"_s);
    p.xMsg = Texto(u"xMsg"_s);
}

} // namespace tavoren::nfe
