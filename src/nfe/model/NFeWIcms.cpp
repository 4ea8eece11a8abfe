// The item's ICMS group: one sub-group chosen by the situation code (CST for the normal regime, CSOSN for the
// Simples Nacional, the single-phase fuel groups for either).

#include "model/NFeW.h"

#include "dfe/DFeConversao.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

bool Positivo(Currency v) { return v.bruto() > 0; }

// Whether a "force the tag" option holds in the document's environment.
bool Forcar(TForcarGeracaoTag opcao, TdfeTipoAmbiente ambiente)
{
    switch (opcao) {
    case fgtSempre: return true;
    case fgtSomenteProducao: return ambiente == taProducao;
    case fgtSomenteHomologacao: return ambiente == taHomologacao;
    default: return false;
    }
}

// Record ID of an ICMS sub-group ("N" + its number); only the text form reads it.
QString IdGrupo(const TGerador& g, const QString& numero)
{
    return g.LayoutArquivoTXT.isEmpty() ? QString() : u"N"_s + numero;
}

// Writes the fields of one ICMS sub-group. Built per item; holds references only.
class EscritorICMS {
public:
    EscritorICMS(TNFeW& w, const TICMS& icms)
        : g(w.Gerador), icms(icms), versao(w.Versao()), aliquota(w.FormatoAliquota), tamanho(w.TamanhoAliquota)
    {
        const TNFe& nfe = w.NFe;
        forca938 = Forcar(w.Opcoes.ForcarGerarTagRejeicao938, nfe.Ide.tpAmb);
        forca906 = nfe.Ide.indFinal == cfConsumidorFinal && Forcar(w.Opcoes.ForcarGerarTagRejeicao906, nfe.Ide.tpAmb);
    }

    TGerador& g;
    const TICMS& icms;
    double versao;
    TdfeFormatoCampo aliquota;
    int tamanho;
    bool forca938 = false;
    bool forca906 = false;

    void Valor(const QString& ID, const QString& tag, Currency v, int occ, const QString& descricao)
    {
        g.GerarCampo(fcDec2, ID, tag, 1, 15, occ, v, descricao);
    }
    void Taxa(const QString& ID, const QString& tag, Currency v, int occ, const QString& descricao)
    {
        g.GerarCampo(aliquota, ID, tag, 1, tamanho, occ, v, descricao);
    }
    void Codigo(const QString& ID, const QString& tag, int max, int occ, const QString& codigo,
                const QString& descricao)
    {
        g.GerarCampo(fcTexto, ID, tag, 1, max, occ, codigo, descricao);
    }

    void Origem(int occ) { Codigo(u"N11"_s, u"orig"_s, 1, occ, OrigToStr(icms.orig), u"Origem da mercadoria"_s); }
    void CST()
    {
        g.GerarCampo(fcTexto, u"N12"_s, u"CST"_s, 2, 2, 1, CSTICMSToStr(icms.CST), u"Código da situação tributária "_s);
    }
    void ModBC()
    {
        Codigo(u"N13"_s, u"modBC"_s, 1, 1, ModBCToStr(icms.modBC), u"Modalidade de determinação da BC do ICMS"_s);
    }
    void VBC() { Valor(u"N15"_s, u"vBC"_s, icms.vBC, 1, u"Valor da BC do ICMS"_s); }
    void PRedBC(int occ) { Taxa(u"N14"_s, u"pRedBC"_s, icms.pRedBC, occ, u"Percentual da Redução de BC"_s); }
    void PICMS() { Taxa(u"N16"_s, u"pICMS"_s, icms.pICMS, 1, u"Alíquota do imposto"_s); }
    void VICMS(int occ = 1) { Valor(u"N17"_s, u"vICMS"_s, icms.vICMS, occ, u"Valor do ICMS"_s); }

    // vBCFCP, pFCP and vFCP of the own operation, from 4.00 and when any of them is filled.
    void FCP(const QString& id1, const QString& id2, const QString& id3, int occ)
    {
        if (versao < 4.00 || !(Positivo(icms.vBCFCP) || Positivo(icms.pFCP) || Positivo(icms.vFCP)))
            return;
        Valor(id1, u"vBCFCP"_s, icms.vBCFCP, occ, u"Valor da Base de Cálculo do FCP"_s);
        Taxa(id2, u"pFCP"_s, icms.pFCP, occ, u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
        Valor(id3, u"vFCP"_s, icms.vFCP, occ, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
    }

    void ST()
    {
        Codigo(u"N18"_s, u"modBCST"_s, 1, 1, ModBCSTToStr(icms.modBCST),
               u"Modalidade de determinação da BC do ICMS ST"_s);
        Taxa(u"N19"_s, u"pMVAST"_s, icms.pMVAST, 0, u"Percentual da margem de valor Adicionado do ICMS ST"_s);
        Taxa(u"N20"_s, u"pRedBCST"_s, icms.pRedBCST, 0, u"Percentual da Redução de BC do ICMS ST"_s);
        Valor(u"N21"_s, u"vBCST"_s, icms.vBCST, 1, u"Valor da BC do ICMS ST"_s);
        Taxa(u"N22"_s, u"pICMSST"_s, icms.pICMSST, 1, u"Alíquota do imposto do ICMS ST"_s);
        Valor(u"N23"_s, u"vICMSST"_s, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_s);
    }

    void FCPST(int occ)
    {
        if (versao < 4.00 || !(Positivo(icms.vBCFCPST) || Positivo(icms.pFCPST) || Positivo(icms.vFCPST)))
            return;
        Valor(u"N23a"_s, u"vBCFCPST"_s, icms.vBCFCPST, occ,
              u"Valor da Base de Cálculo do FCP por Substituição Tributária"_s);
        Taxa(u"N23b"_s, u"pFCPST"_s, icms.pFCPST, occ, u"Percentual do FCP retido por Substituição Tributária"_s);
        Valor(u"N23d"_s, u"vFCPST"_s, icms.vFCPST, occ, u"Valor do FCP retido por Substituição Tributária"_s);
    }

    void Desoneracao(double desde, const QString& id1, const QString& id2, const QString& id3)
    {
        if (versao < desde || !Positivo(icms.vICMSDeson))
            return;
        Valor(id1, u"vICMSDeson"_s, icms.vICMSDeson, 1, u"Valor do ICMS Desoneração"_s);
        Codigo(id2, u"motDesICMS"_s, 2, 1, MotDesICMSToStr(icms.motDesICMS), u"Motivo da desoneração do ICMS"_s);
        if (versao >= 4.00)
            Codigo(id3, u"indDeduzDeson"_s, 1, 0, IndicadorExToStr(icms.indDeduzDeson), {});
    }
    void Desoneracao(double desde = 3.10) { Desoneracao(desde, u"N27a"_s, u"N28"_s, u"N28b"_s); }

    void DesoneracaoST()
    {
        if (versao < 4.00 || !Positivo(icms.vICMSSTDeson))
            return;
        Valor(u"N33a"_s, u"vICMSSTDeson"_s, icms.vICMSSTDeson, 1, u"Valor do ICMS- ST desonerado"_s);
        Codigo(u"N33b"_s, u"motDesICMSST"_s, 2, 1, MotDesICMSToStr(icms.motDesICMSST),
               u"Motivo da desoneração do ICMS- ST"_s);
    }

    bool TemRetido() const
    {
        return Positivo(icms.vBCSTRet) || Positivo(icms.pST) || Positivo(icms.vICMSSubstituto) ||
               Positivo(icms.vICMSSTRet);
    }

    // ST withheld earlier; `idPST` differs in ICMSSN500.
    void Retido(const QString& descBC, const QString& idPST, int occPST)
    {
        Valor(u"N26"_s, u"vBCSTRet"_s, icms.vBCSTRet, 1, descBC);
        if (versao >= 4.00) {
            Taxa(idPST, u"pST"_s, icms.pST, occPST, u"Alíquota suportada pelo Consumidor Final"_s);
            Valor(u"N26b"_s, u"vICMSSubstituto"_s, icms.vICMSSubstituto, forca938 ? 1 : 0,
                  u"Valor do ICMS Substituto"_s);
        }
        Valor(u"N27"_s, u"vICMSSTRet"_s, icms.vICMSSTRet, 1, u"Valor do ICMS Substituição Tributaria Retido"_s);
    }

    void FCPSTRetido(const QString& id1, const QString& id2, const QString& id3, int occ, bool repasse)
    {
        if (!(Positivo(icms.vBCFCPSTRet) || Positivo(icms.pFCPSTRet) || Positivo(icms.vFCPSTRet)))
            return;
        Valor(id1, u"vBCFCPSTRet"_s, icms.vBCFCPSTRet, occ,
              repasse ? u"Valor da Base de Cálculo do FCP"_s
                      : u"Valor da Base de Cálculo do FCP por Substituição Tributária"_s);
        Taxa(id2, u"pFCPSTRet"_s, icms.pFCPSTRet, occ,
             repasse ? u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s
                     : u"Percentual do FCP retido anteriormente por Substituição Tributária"_s);
        Valor(id3, u"vFCPSTRet"_s, icms.vFCPSTRet, occ,
              repasse ? u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s
                      : u"Valor do FCP retido por Substituição Tributária"_s);
    }

    void Efetivo()
    {
        if (!(Positivo(icms.pRedBCEfet) || Positivo(icms.vBCEfet) || Positivo(icms.pICMSEfet) ||
              Positivo(icms.vICMSEfet) || forca906))
            return;
        Taxa(u"N34"_s, u"pRedBCEfet"_s, icms.pRedBCEfet, 1, u"Percentual de redução da base de cálculo efetiva"_s);
        Valor(u"N35"_s, u"vBCEfet"_s, icms.vBCEfet, 1, u"Valor da base de cálculo efetiva"_s);
        Taxa(u"N36"_s, u"pICMSEfet"_s, icms.pICMSEfet, 1, u"Alíquota do ICMS efetiva"_s);
        Valor(u"N37"_s, u"vICMSEfet"_s, icms.vICMSEfet, 1, u"Valor do ICMS efetivo"_s);
    }

    void CreditoSN()
    {
        Taxa(u"N29"_s, u"pCredSN"_s, icms.pCredSN, 1, u"Alíquota aplicável de cálculo do crédito (Simples Nacional)."_s);
        Valor(u"N30"_s, u"vCredICMSSN"_s, icms.vCredICMSSN, 1,
              u"Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"_s);
    }

    // CST 90 and CSOSN 900: the own operation and the substitution, each only when it holds a value.
    void Outros(bool pMVASTDuasCasas, bool comFCP)
    {
        if (Positivo(icms.vBC) || Positivo(icms.vICMS)) {
            ModBC();
            VBC();
            PRedBC(0);
            PICMS();
            VICMS();
            if (comFCP)
                FCP(u"N17a"_s, u"N17b"_s, u"N17c"_s, 0);
        }
        if (Positivo(icms.vBCST) || Positivo(icms.vICMSST)) {
            if (!pMVASTDuasCasas) {
                ST();
                return;
            }
            Codigo(u"N18"_s, u"modBCST"_s, 1, 1, ModBCSTToStr(icms.modBCST),
                   u"Modalidade de determinação da BC do ICMS ST"_s);
            g.GerarCampo(fcDec2, u"N19"_s, u"pMVAST"_s, 1, 5, 0, icms.pMVAST,
                         u"Percentual da margem de valor Adicionado do ICMS ST"_s);
            Taxa(u"N20"_s, u"pRedBCST"_s, icms.pRedBCST, 0, u"Percentual da Redução de BC do ICMS ST"_s);
            Valor(u"N21"_s, u"vBCST"_s, icms.vBCST, 1, u"Valor da BC do ICMS ST"_s);
            Taxa(u"N22"_s, u"pICMSST"_s, icms.pICMSST, 1, u"Alíquota do imposto do ICMS ST"_s);
            Valor(u"N23"_s, u"vICMSST"_s, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_s);
        }
    }

    void OperacaoPropriaPart()
    {
        if (icms.UFST.isEmpty() && icms.pBCOp.IsZero())
            return;
        Taxa(u"N25"_s, u"pBCOp"_s, icms.pBCOp, 1, u"Percentual da BC operação própria"_s);
        g.GerarCampo(fcTexto, u"N24"_s, u"UFST"_s, 2, 2, 1, icms.UFST, u"UF para qual é devido o ICMS ST"_s);
    }

    void GrupoCST();
    void GrupoCSOSN();
    void GrupoMonofasico();
};

void EscritorICMS::GrupoCST()
{
    const TdfeCSTIcms cst = icms.CST;
    QString grupo;
    switch (cst) {
    case cst00: grupo = u"ICMS00"_s; break;
    case cst10: grupo = u"ICMS10"_s; break;
    case cst20: grupo = u"ICMS20"_s; break;
    case cst30: grupo = u"ICMS30"_s; break;
    case cst40: case cst41: case cst50: grupo = u"ICMS40"_s; break;
    case cst51: grupo = u"ICMS51"_s; break;
    case cst60: grupo = u"ICMS60"_s; break;
    case cst70: grupo = u"ICMS70"_s; break;
    case cst80: grupo = u"ICMS80"_s; break;
    case cst81: grupo = u"ICMS81"_s; break;
    case cst90: grupo = u"ICMS90"_s; break;
    case cstPart10: case cstPart90: grupo = u"ICMSPart"_s; break;
    case cstRep41: grupo = u"ICMSST"_s; break;
    case cstRep60: grupo = versao >= 4.00 ? u"ICMSST"_s : u"ICMS60"_s; break;
    default: grupo = u"ICMS"_s; break; // 45, empty and codes without a group of their own
    }
    g.GerarGrupo(grupo, IdGrupo(g, CSTICMSToIdGrupo(cst)));
    Origem(1);
    CST();

    switch (cst) {
    case cst00:
        ModBC();
        VBC();
        PICMS();
        VICMS();
        if (versao >= 4.00 && (Positivo(icms.pFCP) || Positivo(icms.vFCP))) {
            Taxa(u"N17b"_s, u"pFCP"_s, icms.pFCP, 1,
                 u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
            Valor(u"N17c"_s, u"vFCP"_s, icms.vFCP, 1, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
        }
        break;
    case cst10:
    case cstPart10: {
        const bool part = cst == cstPart10;
        ModBC();
        VBC();
        if (part) // two places in every version
            g.GerarCampo(fcDec2, u"N14"_s, u"pRedBC"_s, 1, 5, 0, icms.pRedBC,
                         u"Percentual da Redução de BC"_s);
        PICMS();
        VICMS();
        if (!part)
            FCP(u"N17a"_s, u"N17b"_s, u"N17c"_s, 1);
        ST();
        FCPST(1);
        if (part)
            OperacaoPropriaPart();
        else
            DesoneracaoST();
        break;
    }
    case cst20:
        ModBC();
        PRedBC(1);
        VBC();
        PICMS();
        VICMS();
        FCP(u"N17a"_s, u"N17b"_s, u"N17c"_s, 1);
        Desoneracao();
        break;
    case cst30:
        ST();
        FCPST(1);
        Desoneracao();
        break;
    case cst40:
    case cst41:
    case cst50:
        if (versao < 3.10) {
            VICMS(0);
            if (Positivo(icms.vICMS))
                Codigo(u"N28"_s, u"motDesICMS"_s, 1, 0, MotDesICMSToStr(icms.motDesICMS),
                       u"Motivo da desoneração do ICMS"_s);
        } else {
            Desoneracao(3.10, u"N13a"_s, u"N13b"_s, u"N13c"_s);
        }
        break;
    case cst51:
        if (icms.modBC != dbiVazio)
            ModBC();
        PRedBC(1);
        g.GerarCampo(fcTexto, u"N14a"_s, u"cBenefRBC"_s, 8, 10, 0, icms.cBenefRBC,
                     u"Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."_s);
        VBC();
        PICMS();
        Valor(u"N16a"_s, u"vICMSOp"_s, icms.vICMSOp, 1, u"Valor do ICMS"_s);
        Taxa(u"N16b"_s, u"pDif"_s, icms.pDif, 1, u"Percentual do diferimento"_s);
        Valor(u"N16c"_s, u"vICMSDif"_s, icms.vICMSDif, 1, u"Valor do ICMS"_s);
        VICMS();
        FCP(u"N17a"_s, u"N17b"_s, u"N17c"_s, 1);
        if (versao >= 4.00 && (Positivo(icms.pFCPDif) || Positivo(icms.vFCPDif) || Positivo(icms.vFCPEfet))) {
            Taxa(u"N17d"_s, u"pFCPDif"_s, icms.pFCPDif, 1,
                 u"Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
            Valor(u"N17e"_s, u"vFCPDif"_s, icms.vFCPDif, 1,
                  u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"_s);
            Valor(u"N17f"_s, u"vFCPEfet"_s, icms.vFCPEfet, 0,
                  u"Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_s);
        }
        break;
    case cst60:
        if (versao >= 2.00) {
            if (TemRetido() || forca938)
                Retido(u"Valor da BC do ICMS ST Retido"_s, u"N26a"_s, 1);
            if (versao >= 4.00) {
                FCPSTRetido(u"N23a"_s, u"N27b"_s, u"N27d"_s, 1, false);
                Efetivo();
            }
        } else {
            Valor(u"N21"_s, u"vBCST"_s, icms.vBCST, 1, u"Valor da BC do ICMS ST"_s);
            Valor(u"N23"_s, u"vICMSST"_s, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_s);
        }
        break;
    case cst70:
        ModBC();
        PRedBC(1);
        VBC();
        PICMS();
        VICMS();
        FCP(u"N23a"_s, u"N23b"_s, u"N23d"_s, 1);
        ST();
        FCPST(1);
        Desoneracao(3.00);
        DesoneracaoST();
        break;
    case cst90:
    case cstPart90: {
        const bool part = cst == cstPart90;
        Outros(true, !part);
        FCPST(0);
        if (part) {
            OperacaoPropriaPart();
        } else {
            Desoneracao();
            DesoneracaoST();
        }
        break;
    }
    case cstRep41:
    case cstRep60:
        Valor(u"N26"_s, u"vBCSTRet"_s, icms.vBCSTRet, 1, u"BC do ICMS ST retido"_s);
        if (versao >= 4.00) {
            const int occ = forca938 ? 1 : 0;
            Taxa(u"N26a"_s, u"pST"_s, icms.pST, occ, u"Alíquota suportada pelo Consumidor Final"_s);
            Valor(u"N26b"_s, u"vICMSSubstituto"_s, icms.vICMSSubstituto, occ, u"Valor do ICMS Substituto"_s);
        }
        Valor(u"N27"_s, u"vICMSSTRet"_s, icms.vICMSSTRet, 1, u"Valor do ICMS Substituição Tributaria Retido"_s);
        FCPSTRetido(u"N27a"_s, u"N27b"_s, u"N27c"_s, 0, true);
        Valor(u"N31"_s, u"vBCSTDest"_s, icms.vBCSTDest, 1, u"BC do ICMS ST da UF de destino"_s);
        Valor(u"N32"_s, u"vICMSSTDest"_s, icms.vICMSSTDest, 1,
              u"Valor do ICMS Substituição Tributaria da UF de Destino"_s);
        Efetivo();
        break;
    default: // 80, 81, 45 and the rest: only origin and code
        break;
    }
    g.FecharGrupo(grupo);
}

void EscritorICMS::GrupoCSOSN()
{
    const TdfeCSOSNIcms csosn = icms.CSOSN;
    const QString grupo = u"ICMSSN"_s + CSOSNToGrupo(csosn);
    g.GerarGrupo(grupo, IdGrupo(g, CSOSNToIdGrupo(csosn)));
    const bool origemOpcional = csosn == csosn102 || csosn == csosn103 || csosn == csosn300 || csosn == csosn400 ||
                                csosn == csosn900;
    Origem(origemOpcional ? 0 : 1);
    g.GerarCampo(fcTexto, u"N12a"_s, u"CSOSN"_s, 3, 3, 1, CSOSNToStr(csosn),
                 u"Código de Situação da Operação – Simples Nacional"_s);
    switch (csosn) {
    case csosn101:
        CreditoSN();
        break;
    case csosn201:
        ST();
        FCPST(1);
        CreditoSN();
        break;
    case csosn202:
    case csosn203:
        ST();
        FCPST(1);
        break;
    case csosn500:
        if (TemRetido() || forca938)
            Retido(u"Valor da BC do ICMS ST Retido"_s, u"N26.1"_s, 1);
        if (versao >= 4.00) {
            FCPSTRetido(u"N27a"_s, u"N27b"_s, u"N27d"_s, 1, false);
            Efetivo();
        }
        break;
    case csosn900:
        Outros(false, false);
        FCPST(1);
        if (Positivo(icms.pCredSN))
            CreditoSN();
        break;
    default: // 102, 103, 300, 400 and the empty code
        break;
    }
    g.FecharGrupo(grupo);
}

void EscritorICMS::GrupoMonofasico()
{
    const TdfeCSTIcms cst = icms.CST;
    const QString grupo = u"ICMS"_s + CSTICMSToStr(cst);
    g.GerarGrupo(grupo, IdGrupo(g, CSTICMSToIdGrupo(cst)));
    Origem(1);
    CST();
    const auto quantidade = [this](const QString& tag, Currency v, int occ, const QString& descricao) {
        g.GerarCampo(fcDec4, u"N15"_s, tag, 1, 15, occ, v, descricao);
    };
    const auto adRem = [this](const QString& tag, Currency v, int occ, const QString& descricao) {
        g.GerarCampo(fcDec4, u"N15"_s, tag, 1, 5, occ, v, descricao);
    };
    const auto valor = [this](const QString& tag, Currency v, int occ, const QString& descricao) {
        Valor(u"N17"_s, tag, v, occ, descricao);
    };
    switch (cst) {
    case cst02:
    case cst15:
        quantidade(u"qBCMono"_s, icms.qBCMono, 1, u"Quantidade tributada"_s);
        adRem(u"adRemICMS"_s, icms.adRemICMS, 1, u"Alíquota ad rem do imposto"_s);
        valor(u"vICMSMono"_s, icms.vICMSMono, 1, u"Valor do ICMS próprio"_s);
        if (cst == cst15) {
            quantidade(u"qBCMonoReten"_s, icms.qBCMonoReten, 1, u"Quantidade tributada sujeita a retenção"_s);
            adRem(u"adRemICMSReten"_s, icms.adRemICMSReten, 1, u"Alíquota ad rem do imposto com retenção "_s);
            valor(u"vICMSMonoReten"_s, icms.vICMSMonoReten, 1, u"Valor do ICMS com retenção"_s);
            if (!icms.pRedAdRem.IsZero()) {
                g.GerarCampo(fcDec2, u"N17"_s, u"pRedAdRem"_s, 1, 5, 1, icms.pRedAdRem,
                             u"Percentual de redução do valor da alíquota adrem do ICMS"_s);
                Codigo(u"N33b"_s, u"motRedAdRem"_s, 1, 1, MotRedAdRemToStr(icms.motRedAdRem),
                       u"Motivo da redução do adrem"_s);
            }
        }
        break;
    case cst53:
        quantidade(u"qBCMono"_s, icms.qBCMono, 1, u"Quantidade tributada"_s);
        adRem(u"adRemICMS"_s, icms.adRemICMS, 0, u"Alíquota ad rem do imposto"_s);
        valor(u"vICMSMonoOp"_s, icms.vICMSMonoOp, 0, u"Valor do ICMS da operação"_s);
        g.GerarCampo(fcDec4, u"N17"_s, u"pDif"_s, 1, 15, 0, icms.pDif, u"Percentual do diferimento"_s);
        valor(u"vICMSMonoDif"_s, icms.vICMSMonoDif, 0, u"Valor do ICMS diferido"_s);
        valor(u"vICMSMono"_s, icms.vICMSMono, 0, u"Valor do ICMS próprio"_s);
        break;
    default: // 61
        quantidade(u"qBCMonoRet"_s, icms.qBCMonoRet, 1, u"Quantidade tributada retida anteriormente"_s);
        adRem(u"adRemICMSRet"_s, icms.adRemICMSRet, 1, u"Alíquota ad rem do imposto retido anteriormente"_s);
        valor(u"vICMSMonoRet"_s, icms.vICMSMonoRet, 1, u"Valor do ICMS retido anteriormente"_s);
        break;
    }
    g.FecharGrupo(grupo);
}

} // namespace

void TNFeW::GerarICMS(int i)
{
    EscritorICMS e(*this, NFe.Det[i].Imposto.ICMS);
    Gerador.GerarGrupo(u"ICMS"_s, u"N01"_s);
    switch (e.icms.CST) {
    case cst02: case cst15: case cst53: case cst61:
        // Single-phase fuel: the same groups whatever the regime.
        e.GrupoMonofasico();
        break;
    default:
        // The issuer's regime decides, not which of the two codes is filled in.
        if (NFe.Emit.CRT == crtSimplesNacional || NFe.Emit.CRT == crtMEI)
            e.GrupoCSOSN();
        else
            e.GrupoCST();
        break;
    }
    Gerador.GerarGrupo(u"/ICMS"_s);
}

} // namespace tavoren::nfe
