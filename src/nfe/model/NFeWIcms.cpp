// The item's ICMS group: one sub-group chosen by the situation code (CST for the normal regime, CSOSN for the
// Simples Nacional, the single-phase fuel groups for either).

#include "NFeW.h"

#include "dfe/DFeConversao.h"

#include <algorithm>


namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {


// Writes one item's ICMS group through the writer's generator. GerarICMS sets up an EscritorICMS
// over the item's tax record, opens the outer group and picks one of three routines: single-phase
// codes first, then the issuer's regime decides between CSOSN and CST. The routine opens a
// sub-group, sends origin and code, adds the blocks its code calls for from shared helpers such as
// ST, FCP and Retido, and closes the sub-group under the same name. Fields reach the generator in
// call order, so moving a call moves a tag. The layout version and two forcing flags, read once at
// construction, decide many fields.
bool Positivo(Currency v) { return v.bruto() > 0; }

// The ICMS group's ID, "N" + its number, in `buf`.
QStringView IdGrupo(char16_t (&buf)[8], QStringView numero)
{
    // At most 7 characters of the number are kept, since the array holds 8 and the N takes the
    // first: "06" gives "N06". The view carries its own length, so no terminator is written. It
    // points into the caller's array, which must outlive its use.
    buf[0] = u'N';
    const qsizetype n = std::min<qsizetype>(numero.size(), std::size(buf) - 1);
    std::copy_n(numero.utf16(), n, buf + 1);
    return QStringView(buf, n + 1);
}

// Whether a "force the tag" option holds in the document's environment.
bool Forcar(TForcarGeracaoTag opcao, TdfeTipoAmbiente ambiente)
{
    // An option other than the three named gives false, so nothing is forced by default.
    // fgtSomenteHomologacao in a production document, for instance, gives false.
    switch (opcao) {
    case fgtSempre: return true;
    case fgtSomenteProducao: return ambiente == taProducao;
    case fgtSomenteHomologacao: return ambiente == taHomologacao;
    default: return false;
    }
}

// Writes the fields of one ICMS sub-group. Built per item; holds references only.
class EscritorICMS {
public:
    // The writer and the tax record must outlive this object. The version is copied here, and the
    // version tests in this class compare against that copy.
    EscritorICMS(TNFeW& w, const TICMS& icms) : w(w), g(w.Gerador), icms(icms), versao(w.Versao())
    {
        const TNFe& nfe = w.NFe;
        forca938 = Forcar(w.Opcoes.ForcarGerarTagRejeicao938, nfe.Ide.tpAmb);
        // This flag needs a final consumer as well as an option that holds in the environment,
        // while the 938 flag looks at the option alone. With both options at fgtSempre and another
        // kind of recipient, forca938 is true and forca906 false.
        forca906 = nfe.Ide.indFinal == cfConsumidorFinal && Forcar(w.Opcoes.ForcarGerarTagRejeicao906, nfe.Ide.tpAmb);
    }

    TNFeW& w;
    TGerador& g;
    const TICMS& icms;
    double versao;
    // When set, CST 60 (from 2.00) and CSOSN 500 write the withheld ST block even if its amounts
    // are all zero, and from 4.00 vICMSSubstituto is passed with occurrence 1 instead of 0.
    bool forca938 = false;
    // When set, Efetivo writes its four fields though none of them holds a value.
    bool forca906 = false;

    // The tag is fixed at compile time, while the ID is an argument because one field can carry
    // different IDs in different sub-groups, as vBCFCP does.
    template <TTextoFixo Tag>
    void Valor(QAnyStringView ID, Currency v, int occ, QAnyStringView descricao)
    {
        g.GerarCampo<fcDec2, Tag, 1, 15>(ID, occ, v, descricao);
    }
    // Rates go through the writer's GerarAliquota. A rate that must keep two places whatever the
    // version bypasses this helper and calls GerarCampo with fcDec2, as pMVAST does in Outros.
    template <TTextoFixo Tag>
    void Taxa(QAnyStringView ID, Currency v, int occ, QAnyStringView descricao)
    {
        w.GerarAliquota<Tag>(ID, occ, v, descricao);
    }
    template <TTextoFixo Tag, int Max>
    void Codigo(QAnyStringView ID, int occ, const QString& codigo, QAnyStringView descricao)
    {
        g.GerarCampo<fcTexto, Tag, 1, Max>(ID, occ, codigo, descricao);
    }

    void Origem(int occ) { Codigo<u"orig", 1>(u"N11"_v, occ, OrigToStr(icms.orig), u"Origem da mercadoria"_v); }
    void CST()
    {
        g.GerarCampo<fcTexto, u"CST", 2, 2>(u"N12"_v, 1, CSTICMSToStr(icms.CST),
                                            u"Código da situação tributária "_v);
    }
    void ModBC()
    {
        Codigo<u"modBC", 1>(u"N13"_v, 1, ModBCToStr(icms.modBC), u"Modalidade de determinação da BC do ICMS"_v);
    }
    void VBC() { Valor<u"vBC">(u"N15"_v, icms.vBC, 1, u"Valor da BC do ICMS"_v); }
    void PRedBC(int occ) { Taxa<u"pRedBC">(u"N14"_v, icms.pRedBC, occ, u"Percentual da Redução de BC"_v); }
    void PICMS() { Taxa<u"pICMS">(u"N16"_v, icms.pICMS, 1, u"Alíquota do imposto"_v); }
    void VICMS(int occ = 1) { Valor<u"vICMS">(u"N17"_v, icms.vICMS, occ, u"Valor do ICMS"_v); }

    // vBCFCP, pFCP and vFCP of the own operation, from 4.00 and when any of them is filled.
    void FCP(QAnyStringView id1, QAnyStringView id2, QAnyStringView id3, int occ)
    {
        // One filled value is enough to send all three: with pFCP at 2 and the others at 0, base
        // and amount are still passed, with the caller's occ. The IDs come from the caller because
        // CST 70 uses a different set.
        if (versao < 4.00 || !(Positivo(icms.vBCFCP) || Positivo(icms.pFCP) || Positivo(icms.vFCP)))
            return;
        Valor<u"vBCFCP">(id1, icms.vBCFCP, occ, u"Valor da Base de Cálculo do FCP"_v);
        Taxa<u"pFCP">(id2, icms.pFCP, occ, u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
        Valor<u"vFCP">(id3, icms.vFCP, occ, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
    }

    // Margin and reduction are passed with occurrence 0, the other four fields with 1. Nothing is
    // tested here, so a caller whose substitution is conditional must test first, as Outros does.
    // FCPST is a separate call, made after this one so that its fields follow vICMSST.
    void ST()
    {
        Codigo<u"modBCST", 1>(u"N18"_v, 1, ModBCSTToStr(icms.modBCST),
                              u"Modalidade de determinação da BC do ICMS ST"_v);
        Taxa<u"pMVAST">(u"N19"_v, icms.pMVAST, 0, u"Percentual da margem de valor Adicionado do ICMS ST"_v);
        Taxa<u"pRedBCST">(u"N20"_v, icms.pRedBCST, 0, u"Percentual da Redução de BC do ICMS ST"_v);
        Valor<u"vBCST">(u"N21"_v, icms.vBCST, 1, u"Valor da BC do ICMS ST"_v);
        Taxa<u"pICMSST">(u"N22"_v, icms.pICMSST, 1, u"Alíquota do imposto do ICMS ST"_v);
        Valor<u"vICMSST">(u"N23"_v, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_v);
    }

    void FCPST(int occ)
    {
        // The same rule as in FCP, applied to the substitution's own three values. CST 90 and
        // cstPart90 pass occ as 0, the other callers as 1, CSOSN 900 included.
        if (versao < 4.00 || !(Positivo(icms.vBCFCPST) || Positivo(icms.pFCPST) || Positivo(icms.vFCPST)))
            return;
        Valor<u"vBCFCPST">(u"N23a"_v, icms.vBCFCPST, occ,
                           u"Valor da Base de Cálculo do FCP por Substituição Tributária"_v);
        Taxa<u"pFCPST">(u"N23b"_v, icms.pFCPST, occ, u"Percentual do FCP retido por Substituição Tributária"_v);
        Valor<u"vFCPST">(u"N23d"_v, icms.vFCPST, occ, u"Valor do FCP retido por Substituição Tributária"_v);
    }

    // `desde` is the first version that gets the block, and the amount alone decides: a reason
    // filled without vICMSDeson is not written. With vICMSDeson at 5, a 3.10 document gets amount
    // and reason, and a 4.00 one passes indDeduzDeson as well.
    void Desoneracao(double desde, QAnyStringView id1, QAnyStringView id2, QAnyStringView id3)
    {
        if (versao < desde || !Positivo(icms.vICMSDeson))
            return;
        Valor<u"vICMSDeson">(id1, icms.vICMSDeson, 1, u"Valor do ICMS Desoneração"_v);
        Codigo<u"motDesICMS", 2>(id2, 1, MotDesICMSToStr(icms.motDesICMS), u"Motivo da desoneração do ICMS"_v);
        if (versao >= 4.00)
            Codigo<u"indDeduzDeson", 1>(id3, 0, IndicadorExToStr(icms.indDeduzDeson), {});
    }
    // Supplies the usual IDs. CST 70 changes only the version, while CST 40, 41 and 50 call the
    // four-argument form with IDs of their own.
    void Desoneracao(double desde = 3.10) { Desoneracao(desde, u"N27a"_v, u"N28"_v, u"N28b"_v); }

    // Depends on its own amount and not on vICMSDeson, so CST 70 and 90 can write both reliefs or
    // either one.
    void DesoneracaoST()
    {
        if (versao < 4.00 || !Positivo(icms.vICMSSTDeson))
            return;
        Valor<u"vICMSSTDeson">(u"N33a"_v, icms.vICMSSTDeson, 1, u"Valor do ICMS- ST desonerado"_v);
        Codigo<u"motDesICMSST", 2>(u"N33b"_v, 1, MotDesICMSToStr(icms.motDesICMSST),
                                   u"Motivo da desoneração do ICMS- ST"_v);
    }

    // Tells whether Retido has a value to write. Withheld FCP does not count, because FCPSTRetido
    // makes its own test.
    bool TemRetido() const
    {
        return Positivo(icms.vBCSTRet) || Positivo(icms.pST) || Positivo(icms.vICMSSubstituto) ||
               Positivo(icms.vICMSSTRet);
    }

    // ST withheld earlier; `idPST` differs in ICMSSN500.
    void Retido(QAnyStringView descBC, QAnyStringView idPST, int occPST)
    {
        Valor<u"vBCSTRet">(u"N26"_v, icms.vBCSTRet, 1, descBC);
        // Before 4.00 only the base and the withheld amount go out. The two newer fields are sent
        // between them, so this block cannot move below vICMSSTRet without changing the tag order.
        if (versao >= 4.00) {
            Taxa<u"pST">(idPST, icms.pST, occPST, u"Alíquota suportada pelo Consumidor Final"_v);
            Valor<u"vICMSSubstituto">(u"N26b"_v, icms.vICMSSubstituto, forca938 ? 1 : 0,
                                      u"Valor do ICMS Substituto"_v);
        }
        Valor<u"vICMSSTRet">(u"N27"_v, icms.vICMSSTRet, 1, u"Valor do ICMS Substituição Tributaria Retido"_v);
    }

    // Makes no version test: CST 60 and CSOSN 500 call it only from 4.00, while cstRep41 and
    // cstRep60 call it in every version. `repasse` selects descriptions and leaves the tags alone.
    void FCPSTRetido(QAnyStringView id1, QAnyStringView id2, QAnyStringView id3, int occ, bool repasse)
    {
        if (!(Positivo(icms.vBCFCPSTRet) || Positivo(icms.pFCPSTRet) || Positivo(icms.vFCPSTRet)))
            return;
        Valor<u"vBCFCPSTRet">(id1, icms.vBCFCPSTRet, occ,
                              repasse ? u"Valor da Base de Cálculo do FCP"_v
                              : u"Valor da Base de Cálculo do FCP por Substituição Tributária"_v);
        Taxa<u"pFCPSTRet">(id2, icms.pFCPSTRet, occ,
                           repasse ? u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v
                           : u"Percentual do FCP retido anteriormente por Substituição Tributária"_v);
        Valor<u"vFCPSTRet">(id3, icms.vFCPSTRet, occ,
                            repasse ? u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v
                            : u"Valor do FCP retido por Substituição Tributária"_v);
    }

    // One value above zero brings all four fields, each with occurrence 1. With forca906 set they
    // are passed even when all are zero.
    void Efetivo()
    {
        if (!(Positivo(icms.pRedBCEfet) || Positivo(icms.vBCEfet) || Positivo(icms.pICMSEfet) ||
              Positivo(icms.vICMSEfet) || forca906))
            return;
        Taxa<u"pRedBCEfet">(u"N34"_v, icms.pRedBCEfet, 1, u"Percentual de redução da base de cálculo efetiva"_v);
        Valor<u"vBCEfet">(u"N35"_v, icms.vBCEfet, 1, u"Valor da base de cálculo efetiva"_v);
        Taxa<u"pICMSEfet">(u"N36"_v, icms.pICMSEfet, 1, u"Alíquota do ICMS efetiva"_v);
        Valor<u"vICMSEfet">(u"N37"_v, icms.vICMSEfet, 1, u"Valor do ICMS efetivo"_v);
    }

    // Tests nothing, so a caller for which the credit is optional has to test first, as CSOSN 900
    // does. CSOSN 101 and 201 call it outright.
    void CreditoSN()
    {
        Taxa<u"pCredSN">(u"N29"_v, icms.pCredSN, 1,
                         u"Alíquota aplicável de cálculo do crédito (Simples Nacional)."_v);
        Valor<u"vCredICMSSN">(u"N30"_v, icms.vCredICMSSN, 1,
              u"Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"_v);
    }

    // CST 90 and CSOSN 900: the own operation and the substitution, each only when it holds a value.
    void Outros(bool pMVASTDuasCasas, bool comFCP)
    {
        // Either the base or the amount opens this block. With vBC and vICMS at 0 and vBCST at
        // 100, only the substitution fields are written. FCP sits inside the test and depends on
        // it too.
        if (Positivo(icms.vBC) || Positivo(icms.vICMS)) {
            ModBC();
            VBC();
            // The reduction follows the base here, whereas CST 20, 51 and 70 send it before the
            // base.
            PRedBC(0);
            PICMS();
            VICMS();
            if (comFCP)
                FCP(u"N17a"_v, u"N17b"_v, u"N17c"_v, 0);
        }
        if (Positivo(icms.vBCST) || Positivo(icms.vICMSST)) {
            // The lines after this branch repeat ST field by field, in the same order, only to
            // give pMVAST two places and a maximum length of 5. A field added to ST has to be
            // added there as well.
            if (!pMVASTDuasCasas) {
                ST();
                return;
            }
            Codigo<u"modBCST", 1>(u"N18"_v, 1, ModBCSTToStr(icms.modBCST),
                                  u"Modalidade de determinação da BC do ICMS ST"_v);
            g.GerarCampo<fcDec2, u"pMVAST", 1, 5>(u"N19"_v, 0, icms.pMVAST,
                                                  u"Percentual da margem de valor Adicionado do ICMS ST"_v);
            Taxa<u"pRedBCST">(u"N20"_v, icms.pRedBCST, 0, u"Percentual da Redução de BC do ICMS ST"_v);
            Valor<u"vBCST">(u"N21"_v, icms.vBCST, 1, u"Valor da BC do ICMS ST"_v);
            Taxa<u"pICMSST">(u"N22"_v, icms.pICMSST, 1, u"Alíquota do imposto do ICMS ST"_v);
            Valor<u"vICMSST">(u"N23"_v, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_v);
        }
    }

    void OperacaoPropriaPart()
    {
        // Left out only when both are unset; either one brings both fields. A filled UFST with
        // pBCOp at zero still passes the percentage, with occurrence 1.
        if (icms.UFST.isEmpty() && icms.pBCOp.IsZero())
            return;
        Taxa<u"pBCOp">(u"N25"_v, icms.pBCOp, 1, u"Percentual da BC operação própria"_v);
        g.GerarCampo<fcTexto, u"UFST", 2, 2>(u"N24"_v, 1, icms.UFST, u"UF para qual é devido o ICMS ST"_v);
    }

    void GrupoCST();
    void GrupoCSOSN();
    void GrupoMonofasico();
};

// Two switches run over the same code: the first fixes the sub-group's name, the second its
// fields. They must be kept in step, since a code known only to the first gets origin and code and
// nothing more, as 80 and 81 do.
void EscritorICMS::GrupoCST()
{
    const TdfeCSTIcms cst = icms.CST;
    QStringView grupo;
    switch (cst) {
    case cst00: grupo = u"ICMS00"_v; break;
    case cst10: grupo = u"ICMS10"_v; break;
    case cst20: grupo = u"ICMS20"_v; break;
    case cst30: grupo = u"ICMS30"_v; break;
    case cst40: case cst41: case cst50: grupo = u"ICMS40"_v; break;
    case cst51: grupo = u"ICMS51"_v; break;
    case cst60: grupo = u"ICMS60"_v; break;
    case cst70: grupo = u"ICMS70"_v; break;
    case cst80: grupo = u"ICMS80"_v; break;
    case cst81: grupo = u"ICMS81"_v; break;
    case cst90: grupo = u"ICMS90"_v; break;
    case cstPart10: case cstPart90: grupo = u"ICMSPart"_v; break;
    case cstRep41: grupo = u"ICMSST"_v; break;
    // Only the name depends on the version: a 3.10 document puts cstRep60 under ICMS60 and a 4.00
    // one under ICMSST. The second switch treats it like cstRep41 either way.
    case cstRep60: grupo = versao >= 4.00 ? u"ICMSST"_v : u"ICMS60"_v; break;
    default: grupo = u"ICMS"_v; break; // 45, empty and codes without a group of their own
    }
    // Declared here because the view from IdGrupo points into it and must still be valid when the
    // group is opened.
    char16_t id[8];
    g.GerarGrupo(grupo, IdGrupo(id, CSTICMSToIdGrupo(cst)));
    Origem(1);
    CST();

    switch (cst) {
    case cst00:
        ModBC();
        VBC();
        PICMS();
        VICMS();
        // FCP is not used because it would also send vBCFCP, which this sub-group goes without.
        // The base is left out of the test as well, so vBCFCP alone writes nothing.
        if (versao >= 4.00 && (Positivo(icms.pFCP) || Positivo(icms.vFCP))) {
            Taxa<u"pFCP">(u"N17b"_v, icms.pFCP, 1,
                          u"Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
            Valor<u"vFCP">(u"N17c"_v, icms.vFCP, 1, u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
        }
        break;
    case cst10:
    case cstPart10: {
        // cstPart10 shares the base and substitution fields of CST 10, but skips the own FCP, adds
        // the reduction after the base and ends with pBCOp and UFST instead of the ST relief.
        const bool part = cst == cstPart10;
        ModBC();
        VBC();
        if (part) // two places in every version
            g.GerarCampo<fcDec2, u"pRedBC", 1, 5>(u"N14"_v, 0, icms.pRedBC,
                                                  u"Percentual da Redução de BC"_v);
        PICMS();
        VICMS();
        if (!part)
            FCP(u"N17a"_v, u"N17b"_v, u"N17c"_v, 1);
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
        FCP(u"N17a"_v, u"N17b"_v, u"N17c"_v, 1);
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
        // Before 3.10 the relief is expressed through vICMS, with a one-character reason only if
        // that amount is above zero. From 3.10 vICMSDeson decides instead, and the reason may have
        // two characters.
        if (versao < 3.10) {
            VICMS(0);
            if (Positivo(icms.vICMS))
                Codigo<u"motDesICMS", 1>(u"N28"_v, 0, MotDesICMSToStr(icms.motDesICMS),
                                         u"Motivo da desoneração do ICMS"_v);
        } else {
            Desoneracao(3.10, u"N13a"_v, u"N13b"_v, u"N13c"_v);
        }
        break;
    case cst51:
        // An unset modBC leaves out the tag for CST 51. The other codes that write modBC do so
        // without this test.
        if (icms.modBC != dbiVazio)
            ModBC();
        PRedBC(1);
        g.GerarCampo<fcTexto, u"cBenefRBC", 8, 10>(u"N14a"_v, 0, icms.cBenefRBC,
                     u"Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."_v);
        VBC();
        PICMS();
        // The operation's tax, the deferred part and the tax due go out as filled. Nothing checks
        // them against each other, so amounts such as 100, 40 and 60 must already agree in the
        // item.
        Valor<u"vICMSOp">(u"N16a"_v, icms.vICMSOp, 1, u"Valor do ICMS"_v);
        Taxa<u"pDif">(u"N16b"_v, icms.pDif, 1, u"Percentual do diferimento"_v);
        Valor<u"vICMSDif">(u"N16c"_v, icms.vICMSDif, 1, u"Valor do ICMS"_v);
        VICMS();
        FCP(u"N17a"_v, u"N17b"_v, u"N17c"_v, 1);
        // Tested apart from FCP, so the deferred values can be written even when vBCFCP, pFCP and
        // vFCP are all zero. Of the three, only vFCPEfet has occurrence 0.
        if (versao >= 4.00 && (Positivo(icms.pFCPDif) || Positivo(icms.vFCPDif) || Positivo(icms.vFCPEfet))) {
            Taxa<u"pFCPDif">(u"N17d"_v, icms.pFCPDif, 1,
                             u"Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
            Valor<u"vFCPDif">(u"N17e"_v, icms.vFCPDif, 1,
                              u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"_v);
            Valor<u"vFCPEfet">(u"N17f"_v, icms.vFCPEfet, 0,
                               u"Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
        }
        break;
    case cst60:
        // Before 2.00 the withheld amounts travel as vBCST and vICMSST, and from 2.00 through
        // Retido. The withheld FCP and the effective values, from 4.00, stand outside the
        // TemRetido test and can appear without that block.
        if (versao >= 2.00) {
            if (TemRetido() || forca938)
                Retido(u"Valor da BC do ICMS ST Retido"_v, u"N26a"_v, 1);
            if (versao >= 4.00) {
                FCPSTRetido(u"N23a"_v, u"N27b"_v, u"N27d"_v, 1, false);
                Efetivo();
            }
        } else {
            Valor<u"vBCST">(u"N21"_v, icms.vBCST, 1, u"Valor da BC do ICMS ST"_v);
            Valor<u"vICMSST">(u"N23"_v, icms.vICMSST, 1, u"Valor do ICMS Substituição Tributaria"_v);
        }
        break;
    case cst70:
        ModBC();
        PRedBC(1);
        VBC();
        PICMS();
        VICMS();
        FCP(u"N23a"_v, u"N23b"_v, u"N23d"_v, 1);
        ST();
        FCPST(1);
        // Starts at 3.00 instead of the default 3.10, so a 3.00 document with vICMSDeson filled
        // gets the relief here but not under CST 20.
        Desoneracao(3.00);
        DesoneracaoST();
        break;
    case cst90:
    case cstPart90: {
        const bool part = cst == cstPart90;
        // cstPart90 gets no own FCP. FCPST runs after Outros and outside its tests, so it depends
        // on its own amounts and the version alone.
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
        // There is no TemRetido test, so base and amount are passed even at zero. Retido does not
        // fit because forca938 sets the occurrence of pST here too, while its callers fix that at
        // 1.
        Valor<u"vBCSTRet">(u"N26"_v, icms.vBCSTRet, 1, u"BC do ICMS ST retido"_v);
        if (versao >= 4.00) {
            const int occ = forca938 ? 1 : 0;
            Taxa<u"pST">(u"N26a"_v, icms.pST, occ, u"Alíquota suportada pelo Consumidor Final"_v);
            Valor<u"vICMSSubstituto">(u"N26b"_v, icms.vICMSSubstituto, occ, u"Valor do ICMS Substituto"_v);
        }
        Valor<u"vICMSSTRet">(u"N27"_v, icms.vICMSSTRet, 1, u"Valor do ICMS Substituição Tributaria Retido"_v);
        FCPSTRetido(u"N27a"_v, u"N27b"_v, u"N27c"_v, 0, true);
        Valor<u"vBCSTDest">(u"N31"_v, icms.vBCSTDest, 1, u"BC do ICMS ST da UF de destino"_v);
        Valor<u"vICMSSTDest">(u"N32"_v, icms.vICMSSTDest, 1,
                              u"Valor do ICMS Substituição Tributaria da UF de Destino"_v);
        Efetivo();
        break;
    default: // 80, 81, 45 and the rest: only origin and code
        break;
    }
    g.FecharGrupo(grupo);
}

// The name is built at run time and kept in a QString, because FecharGrupo needs the same text
// again at the end. The CST plays no part here: GerarICMS has already sent the single-phase codes
// elsewhere.
void EscritorICMS::GrupoCSOSN()
{
    const TdfeCSOSNIcms csosn = icms.CSOSN;
    const QString grupo = u"ICMSSN"_s + CSOSNToGrupo(csosn);
    char16_t id[8];
    g.GerarGrupo(grupo, IdGrupo(id, CSOSNToIdGrupo(csosn)));
    // For these codes the origin is passed with occurrence 0. CSOSN 101, 201, 202, 203 and 500
    // pass 1, and so does the empty code.
    const bool origemOpcional = csosn == csosn102 || csosn == csosn103 || csosn == csosn300 || csosn == csosn400 ||
                                csosn == csosn900;
    Origem(origemOpcional ? 0 : 1);
    g.GerarCampo<fcTexto, u"CSOSN", 3, 3>(u"N12a"_v, 1, CSOSNToStr(csosn),
                                          u"Código de Situação da Operação – Simples Nacional"_v);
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
        // With the four values at zero and forca938 set, Retido still runs and passes zeros on.
        // The withheld FCP and effective values below do not depend on this test.
        if (TemRetido() || forca938)
            Retido(u"Valor da BC do ICMS ST Retido"_v, u"N26.1"_v, 1);
        if (versao >= 4.00) {
            FCPSTRetido(u"N27a"_v, u"N27b"_v, u"N27d"_v, 1, false);
            Efetivo();
        }
        break;
    case csosn900:
        // Unlike CST 90, pMVAST takes the rate format through ST, and no own FCP is written. The
        // credit that follows depends on pCredSN alone: vCredICMSSN without a rate stays out.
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

// Expects CST 02, 15, 53 or 61, which Monofasico ensures before the call; another code would fall
// into the branch for 61.
void EscritorICMS::GrupoMonofasico()
{
    const TdfeCSTIcms cst = icms.CST;
    const QString grupo = u"ICMS"_s + CSTICMSToStr(cst);
    char16_t id[8];
    g.GerarGrupo(grupo, IdGrupo(id, CSTICMSToIdGrupo(cst)));
    Origem(1);
    CST();
    // These three lambdas take the tag as an ordinary argument, unlike Valor and Taxa, and fix ID
    // and format by kind of field: four places for quantities and ad rem rates, two for amounts.
    const auto quantidade = [this](QStringView tag, Currency v, int occ, QAnyStringView descricao) {
        g.GerarCampo(fcDec4, u"N15"_v, tag, 1, 15, occ, v, descricao);
    };
    const auto adRem = [this](QStringView tag, Currency v, int occ, QAnyStringView descricao) {
        g.GerarCampo(fcDec4, u"N15"_v, tag, 1, 5, occ, v, descricao);
    };
    const auto valor = [this](QStringView tag, Currency v, int occ, QAnyStringView descricao) {
        g.GerarCampo(fcDec2, u"N17"_v, tag, 1, 15, occ, v, descricao);
    };
    switch (cst) {
    case cst02:
    case cst15:
        quantidade(u"qBCMono"_v, icms.qBCMono, 1, u"Quantidade tributada"_v);
        adRem(u"adRemICMS"_v, icms.adRemICMS, 1, u"Alíquota ad rem do imposto"_v);
        valor(u"vICMSMono"_v, icms.vICMSMono, 1, u"Valor do ICMS próprio"_v);
        // CST 15 is CST 02 with the retention fields added after the shared three.
        if (cst == cst15) {
            quantidade(u"qBCMonoReten"_v, icms.qBCMonoReten, 1, u"Quantidade tributada sujeita a retenção"_v);
            adRem(u"adRemICMSReten"_v, icms.adRemICMSReten, 1, u"Alíquota ad rem do imposto com retenção "_v);
            valor(u"vICMSMonoReten"_v, icms.vICMSMonoReten, 1, u"Valor do ICMS com retenção"_v);
            // A zero reduction leaves out its reason too. Otherwise both are passed with
            // occurrence 1.
            if (!icms.pRedAdRem.IsZero()) {
                g.GerarCampo<fcDec2, u"pRedAdRem", 1, 5>(u"N17"_v, 1, icms.pRedAdRem,
                                                         u"Percentual de redução do valor da alíquota adrem do ICMS"_v);
                Codigo<u"motRedAdRem", 1>(u"N33b"_v, 1, MotRedAdRemToStr(icms.motRedAdRem),
                                          u"Motivo da redução do adrem"_v);
            }
        }
        break;
    case cst53:
        // The quantity is the one field of CST 53 with occurrence 1; the rate, the deferral and
        // the amounts carry 0.
        quantidade(u"qBCMono"_v, icms.qBCMono, 1, u"Quantidade tributada"_v);
        adRem(u"adRemICMS"_v, icms.adRemICMS, 0, u"Alíquota ad rem do imposto"_v);
        valor(u"vICMSMonoOp"_v, icms.vICMSMonoOp, 0, u"Valor do ICMS da operação"_v);
        g.GerarCampo<fcDec4, u"pDif", 1, 15>(u"N17"_v, 0, icms.pDif, u"Percentual do diferimento"_v);
        valor(u"vICMSMonoDif"_v, icms.vICMSMonoDif, 0, u"Valor do ICMS diferido"_v);
        valor(u"vICMSMono"_v, icms.vICMSMono, 0, u"Valor do ICMS próprio"_v);
        break;
    default: // 61
        quantidade(u"qBCMonoRet"_v, icms.qBCMonoRet, 1, u"Quantidade tributada retida anteriormente"_v);
        adRem(u"adRemICMSRet"_v, icms.adRemICMSRet, 1, u"Alíquota ad rem do imposto retido anteriormente"_v);
        valor(u"vICMSMonoRet"_v, icms.vICMSMonoRet, 1, u"Valor do ICMS retido anteriormente"_v);
        break;
    }
    g.FecharGrupo(grupo);
}

} // namespace

namespace {
// Keep this list in step with the cases of GrupoMonofasico. A code dropped here would go by the
// regime instead, and in GrupoCST would reach the default name with only origin and code.
bool Monofasico(const TICMS& icms)
{
    return icms.CST == cst02 || icms.CST == cst15 || icms.CST == cst53 || icms.CST == cst61;
}
// The issuer's regime decides, not which of the two codes is filled in.
bool Simples(const TNFe& nfe)
{
    // Other CRT values lead to the CST routine.
    return nfe.Emit.CRT == crtSimplesNacional || nfe.Emit.CRT == crtMEI;
}
} // namespace

// `i` is used as an index into NFe.Det without a test here. The writer refers to that item in
// place, so Det must not change during the call. The single-phase test has to come before the
// regime: a Simples issuer with CST 15 goes to GrupoMonofasico, not to GrupoCSOSN.
void TNFeW::GerarICMS(int i)
{
    EscritorICMS e(*this, NFe.Det[i].Imposto.ICMS);
    const bool monofasico = Monofasico(e.icms);
    const bool simples = Simples(NFe);
    Gerador.GerarGrupo<u"ICMS">(u"N01"_v);
    if (monofasico) // single-phase fuel: the same groups whatever the regime
        e.GrupoMonofasico();
    else if (simples)
        e.GrupoCSOSN();
    else
        e.GrupoCST();
    Gerador.GerarGrupo<u"/ICMS">();
}

} // namespace tavoren::nfe
