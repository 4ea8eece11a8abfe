// The item's taxes other than ICMS (IPI, II, PIS, COFINS and their substitution groups, ISSQN, the destination
// state's share of ICMS) and, outside imposto, the returned taxes and the item's observations.

#include "NFeW.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeUtil.h"


namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {


// Turns one item's tax records into XML groups, with one TNFeW method per group, each taking the
// item's index. Most methods first decide whether the group is due, then open it, send its fields
// in order and close it. PIS and COFINS are copied into common value structures and run through
// shared templates, one for the plain form and one for ST, with a label structure supplying tags,
// IDs and texts. Conflicting or invalid values raise an alert in the generator but do not stop the
// writing. GerarIPI also changes the document, filling in a blank cEnq.
constexpr QStringView kDescCST = u"Código da situação tributária "_v;
constexpr QStringView kDescVBC = u"Valor da BC do ICMS"_v;
constexpr QStringView kDescQBCProd = u"BC da CIDE"_v;
constexpr QStringView kDescVAliqProd = u"Valor da alíquota (em reais)"_v;
// A QString, unlike the views above, because it is passed to AdicionarAlerta as the message; the
// messages held as views in the label structures are converted with toString() for that.
const QString kConteudoInvalido = u"Conteúdo inválido"_s;

// Zero and negative amounts both count as not filled. The test for an untouched record in GerarIPI
// uses IsZero instead, so there a negative amount does count.
bool Positivo(Currency v) { return v.bruto() > 0; }
// Sum of two amounts above zero, as the layout's "a + b > 0" rules read.
bool SomaPositiva(Currency a, Currency b) { return a.bruto() + b.bruto() > 0; }

// Whether `s` is empty or only blanks (what trimming would leave empty).
bool SoBrancos(QStringView s)
{
    // An empty string never enters the loop and so counts as blank. The first other character ends
    // the search.
    for (const QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// An import: the CFOP's first digit, other characters skipped, is 3.
bool ImportacaoPeloCFOP(const QString& cfop)
{
    // The first digit settles the answer: "3102" and "3.102" give true, "5102" gives false. A CFOP
    // that is empty or has no digit gives false.
    for (const QChar c : cfop)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            return c.unicode() == u'3';
    return false;
}

// Field helpers over the writer's generator and rate kind.
struct Campos {
    // In the helpers below the occurrence comes last and defaults to 1, so the calls that want 0
    // have to say so. Quatro offers no choice and passes 1.
    TNFeW& w;
    template <TTextoFixo Tag>
    void Valor(QAnyStringView ID, Currency v, QAnyStringView descricao, int occ = 1)
    {
        w.Gerador.GerarCampo<fcDec2, Tag, 1, 15>(ID, occ, v, descricao);
    }
    template <TTextoFixo Tag>
    void Taxa(QAnyStringView ID, Currency v, QAnyStringView descricao, int occ = 1)
    {
        w.GerarAliquota<Tag>(ID, occ, v, descricao);
    }
    // Four decimal places, for quantities and values per unit. The callers differ in the maximum
    // length: 16 for quantities, 15 for unit values.
    template <TTextoFixo Tag, int Max>
    void Quatro(QAnyStringView ID, Currency v, QAnyStringView descricao)
    {
        w.Gerador.GerarCampo<fcDec4, Tag, 1, Max>(ID, 1, v, descricao);
    }
    // Min and Max are template arguments, so a length that depends on the layout version needs a
    // call for each case, as cListServ does in GerarISSQN.
    template <TTextoFixo Tag, int Min, int Max>
    void Codigo(QAnyStringView ID, const QString& codigo, QAnyStringView descricao, int occ = 1)
    {
        w.Gerador.GerarCampo<fcTexto, Tag, Min, Max>(ID, occ, codigo, descricao);
    }
};

// PIS and COFINS share their procedure; only tags, IDs and texts differ, constants of each tax.
struct RotulosPIS {
    // One name a declaration: each deduces its own length.
    static constexpr TTextoFixo grupo = u"PIS";
    static constexpr TTextoFixo aliq = u"PISAliq";
    static constexpr TTextoFixo qtde = u"PISQtde";
    static constexpr TTextoFixo nt = u"PISNT";
    static constexpr TTextoFixo outr = u"PISOutr";
    // Used as template arguments in GerarPisCofins, so they have to be compile-time constants.
    static constexpr TTextoFixo tagAliquota = u"pPIS", tagValor = u"vPIS";
    static constexpr QStringView idGrupo = u"Q01"_v;
    static constexpr QStringView idAliq = u"Q02"_v, idQtde = u"Q03"_v, idNT = u"Q04"_v, idOutr = u"Q05"_v;
    static constexpr QStringView idCST = u"Q06"_v, idVBC = u"Q07"_v, idAliquota = u"Q08"_v, idQBCProd = u"Q10"_v,
                                 idVAliqProd = u"Q11"_v, idValor = u"Q09"_v;
    static constexpr QStringView descAliquota = u"Alíquota do PIS (em percentual)"_v, descValor = u"Valor do PIS"_v;
    static constexpr QStringView mensagemOutr =
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descOutr = u"Grupo PIS outras operações"_v;
};

// Must offer the member names of RotulosPIS, since GerarPisCofins reads them through its parameter
// R. The ID numbers do not run in parallel: the tax amount is Q09 in PIS, ahead of qBCProd at Q10,
// but S11 in COFINS, after qBCProd at S09.
struct RotulosCOFINS {
    static constexpr TTextoFixo grupo = u"COFINS";
    static constexpr TTextoFixo aliq = u"COFINSAliq";
    static constexpr TTextoFixo qtde = u"COFINSQtde";
    static constexpr TTextoFixo nt = u"COFINSNT";
    static constexpr TTextoFixo outr = u"COFINSOutr";
    static constexpr TTextoFixo tagAliquota = u"pCOFINS", tagValor = u"vCOFINS";
    static constexpr QStringView idGrupo = u"S01"_v;
    static constexpr QStringView idAliq = u"S02"_v, idQtde = u"S03"_v, idNT = u"S04"_v, idOutr = u"S05"_v;
    static constexpr QStringView idCST = u"S06"_v, idVBC = u"S07"_v, idAliquota = u"S08"_v, idQBCProd = u"S09"_v,
                                 idVAliqProd = u"S10"_v, idValor = u"S11"_v;
    static constexpr QStringView descAliquota = u"Alíquota da COFINS (em percentual)"_v,
                                 descValor = u"Valor do COFINS"_v;
    static constexpr QStringView mensagemOutr =
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descOutr = u"Grupo COFINS outras operações"_v;
};

// Common shape for TPIS and TCOFINS, so that one template serves both. The Valores overloads fill
// it by position, and the five amounts share a type: reordering them here would still compile and
// put values under the wrong tags.
struct ValoresPisCofins {
    int cst;                            // ordinal of the CST enumeration (01 = 0 ... 99 = 32)
    // Text of the same CST as the ordinal. The ordinal picks the sub-group and this goes into the
    // tag, so both must come from one value.
    QString codigo;
    Currency vBC, aliquota, valor, qBCProd, vAliqProd;
};

// Ordinals of the PIS/COFINS CST enumerations: 01, 02 at 0-1, 03 at 2, 04-09 at 3-8, 49-99 from 9 on.
template <typename R>
void GerarPisCofins(TNFeW& w, const ValoresPisCofins& v)
{
    // Model 55 skips this test and gets its group even with zeros. In other models CST 01 (ordinal
    // 0) with nothing filled returns here, while CST 06 (ordinal 5) is written, as its sub-group
    // carries no amounts anyway. CST 49 and 99 are kept too and go out in the percentage form with
    // zeros.
    if (w.NFe.Ide.modelo != 55) {
        // An NFC-e leaves out a taxed group that holds nothing.
        const bool semValores = !Positivo(v.vBC) && !Positivo(v.aliquota) && !Positivo(v.valor) &&
                                !Positivo(v.qBCProd) && !Positivo(v.vAliqProd);
        const bool cstSemValores = v.cst >= 3 && v.cst <= 9;   // 04..09 and 49
        const bool cst99 = v.cst == 32;
        if (semValores && !cstSemValores && !cst99)
            return;
    }
    Campos c{w};
    // The percentage form, used by the Aliq sub-group and by Outr. It is a lambda, like the
    // quantity form below, because Outr can take either of them.
    const auto aliquota = [&] {
        c.Codigo<u"CST", 2, 2>(R::idCST, v.codigo, kDescCST);
        c.Valor<u"vBC">(R::idVBC, v.vBC, kDescVBC);
        c.Taxa<R::tagAliquota>(R::idAliquota, v.aliquota, R::descAliquota);
        c.Valor<R::tagValor>(R::idValor, v.valor, R::descValor);
    };
    const auto quantidade = [&] {
        c.Codigo<u"CST", 2, 2>(R::idCST, v.codigo, kDescCST);
        c.Quatro<u"qBCProd", 16>(R::idQBCProd, v.qBCProd, kDescQBCProd);
        c.Quatro<u"vAliqProd", 15>(R::idVAliqProd, v.vAliqProd, kDescVAliqProd);
        c.Valor<R::tagValor>(R::idValor, v.valor, R::descValor);
    };

    TGerador& g = w.Gerador;
    g.GerarGrupo<R::grupo>(R::idGrupo);
    // The branches compare ordinals, not codes, and so rest on the order of the enumeration: 02 is
    // 1 and takes Aliq, 03 is 2 and takes Qtde, 09 is 8 and takes NT, 49 is 9 and takes Outr. A
    // value inserted there would shift the limits that follow, including those in the test for
    // empty groups above.
    if (v.cst <= 1) {
        g.GerarGrupo<R::aliq>(R::idAliq);
        aliquota();
        g.FecharGrupo<R::aliq>();
    } else if (v.cst == 2) {
        g.GerarGrupo<R::qtde>(R::idQtde);
        quantidade();
        g.FecharGrupo<R::qtde>();
    } else if (v.cst <= 8) {
        g.GerarGrupo<R::nt>(R::idNT);
        c.Codigo<u"CST", 2, 2>(R::idCST, v.codigo, kDescCST);
        g.FecharGrupo<R::nt>();
    } else {
        // With aliquota 1.65, vBC 100, vAliqProd 0.50 and qBCProd 10, both sums are above zero:
        // the alert is raised and only the quantity form is written. With all four at zero the
        // percentage form is used.
        const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
        if (SomaPositiva(v.aliquota, v.vBC) && porQuantidade)
            g.AdicionarAlerta(R::idOutr, R::outr.view(), R::descOutr, R::mensagemOutr.toString());
        g.GerarGrupo<R::outr>(R::idOutr);
        if (porQuantidade)
            quantidade();
        else
            aliquota();
        g.FecharGrupo<R::outr>();
    }
    g.FecharGrupo<R::grupo>();
}

// Labels for GerarPisCofinsST. There are no names for sub-groups as in RotulosPIS, because the
// percentage or quantity fields go straight into the group.
struct RotulosPISST {
    static constexpr TTextoFixo grupo = u"PISST";
    static constexpr TTextoFixo tagAliquota = u"pPIS", tagValor = u"vPIS";
    static constexpr TTextoFixo tagIndSoma = u"indSomaPISST";
    static constexpr QStringView id = u"R01"_v;
    static constexpr QStringView idVBC = u"R02"_v, idAliquota = u"R03"_v, idQBCProd = u"R04"_v,
                                 idVAliqProd = u"R05"_v, idValor = u"R06"_v, idIndSoma = u"R07"_v;
    static constexpr QStringView descAliquota = u"Alíquota do PIS (em percentual)"_v, descValor = u"Valor do PIS"_v,
                                 descIndSoma = u"Indica se o valor do PIS ST compõe o valor total da NF-e"_v;
    static constexpr QStringView mensagem =
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descGrupo = u"Grupo de PIS Substituição Tributária"_v;
};

// Keeps the member names of RotulosPISST, which the template reads through R. Here the two sets of
// IDs do run in parallel, R02 to R07 and T02 to T07.
struct RotulosCOFINSST {
    static constexpr TTextoFixo grupo = u"COFINSST";
    static constexpr TTextoFixo tagAliquota = u"pCOFINS", tagValor = u"vCOFINS";
    static constexpr TTextoFixo tagIndSoma = u"indSomaCOFINSST";
    static constexpr QStringView id = u"T01"_v;
    static constexpr QStringView idVBC = u"T02"_v, idAliquota = u"T03"_v, idQBCProd = u"T04"_v,
                                 idVAliqProd = u"T05"_v, idValor = u"T06"_v, idIndSoma = u"T07"_v;
    static constexpr QStringView descAliquota = u"Alíquota da COFINS (em percentual)"_v,
                                 descValor = u"Valor do COFINS"_v,
                                 descIndSoma = u"Indica se o valor da COFINS ST compõe o valor total da NF-e"_v;
    static constexpr QStringView mensagem =
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descGrupo = u"Grupo de COFINS Substituição Tributária"_v;
};

// The tax amount comes last here, but ahead of the quantity in ValoresPisCofins. Callers fill this
// by position with values of one type, so mixing up the two orders would still compile.
struct ValoresST {
    Currency vBC, aliquota, qBCProd, vAliqProd, valor;
};

// The group is written only when one of its amounts is filled.
bool Preenchido(const ValoresST& v)
{
    // Checked by GerarPISST and GerarCOFINSST before they enter the template, which does not
    // repeat it and looks at the two pairs of values instead.
    return Positivo(v.vBC) || Positivo(v.aliquota) || Positivo(v.qBCProd) || Positivo(v.vAliqProd) ||
           Positivo(v.valor);
}

// `indSoma` gives the indicator's code ('' when unset).
template <typename R, typename IndSoma>
void GerarPisCofinsST(TNFeW& w, const ValoresST& v, IndSoma codigoIndSoma)
{
    Campos c{w};
    // Each pair is tested by its sum, so a rate of 2 with a base of 0 still selects the percentage
    // form and passes vBC as zero.
    const bool porAliquota = SomaPositiva(v.aliquota, v.vBC);
    const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
    if (porAliquota && porQuantidade)
        w.Gerador.AdicionarAlerta(R::id, R::grupo.view(), R::descGrupo, R::mensagem.toString());
    // Read once, ahead of both groups, since either may need it. The conversion comes in as a
    // callable because the two taxes use different conversion functions for their indicators.
    const QString indSoma = codigoIndSoma();
    const auto gerarIndSoma = [&] {
        // An unset indicator leaves out the tag in 4.00 too, and a filled one is not written in
        // earlier versions.
        if (w.Versao() >= 4.00 && !indSoma.isEmpty())
            c.Codigo<R::tagIndSoma, 1, 1>(R::idIndSoma, indSoma, R::descIndSoma);
    };
    // Both forms filled: both groups are written, after the alert.
    if (porAliquota) {
        // This and the quantity form are two separate tests, not a choice as in GerarPisCofins.
        // The tax amount and the indicator belong to both forms and are sent in each group
        // written.
        w.Gerador.GerarGrupo<R::grupo>(R::id);
        c.Valor<u"vBC">(R::idVBC, v.vBC, kDescVBC);
        c.Taxa<R::tagAliquota>(R::idAliquota, v.aliquota, R::descAliquota);
        c.Valor<R::tagValor>(R::idValor, v.valor, R::descValor);
        gerarIndSoma();
        w.Gerador.FecharGrupo<R::grupo>();
    }
    if (porQuantidade) {
        w.Gerador.GerarGrupo<R::grupo>(R::id);
        c.Quatro<u"qBCProd", 16>(R::idQBCProd, v.qBCProd, kDescQBCProd);
        c.Quatro<u"vAliqProd", 15>(R::idVAliqProd, v.vAliqProd, kDescVAliqProd);
        c.Valor<R::tagValor>(R::idValor, v.valor, R::descValor);
        gerarIndSoma();
        w.Gerador.FecharGrupo<R::grupo>();
    }
}

} // namespace

namespace {
// These four codes go into IPITrib with base or unit values. The others go into IPINT, which holds
// the code alone.
bool IPITributado(const TIPI& ipi)
{
    return ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
}
} // namespace

// Three tests can end this with nothing written: the model, a code that is not taxed while the
// option for it is off, and a record still at its defaults. All of them come before cEnq is filled
// in, so a skipped item leaves the document as it was.
void TNFeW::GerarIPI(int i)
{
    if (NFe.Ide.modelo != 55) // an NFC-e never carries IPI
        return;
    // Not const, because a blank cEnq is filled in below, in the document itself.
    TIPI& ipi = NFe.Det[i].Imposto.IPI;
    const bool tributado = IPITributado(ipi);
    if (!tributado && !Opcoes.GerarTagIPIparaNaoTributado())
        return;
    // An IPI left at its defaults.
    const bool semEnquadramento = SoBrancos(ipi.cEnq);
    // ipi00 is part of the default state, so a record of zeros with CST 50 and a blank cEnq is
    // still written. Putting "999" into cEnq before this test would make an untouched record look
    // filled.
    if (semEnquadramento && ipi.CST == ipi00 && ipi.vBC.IsZero() && ipi.qUnid.IsZero() && ipi.vUnid.IsZero() &&
        ipi.pIPI.IsZero() && ipi.vIPI.IsZero())
        return;
    // The value stays in the document after the call. Generating again gives the same result,
    // because untouched records have already returned above with cEnq still blank.
    if (semEnquadramento)
        ipi.cEnq = u"999"_s;
    const QString cst = CSTIPIToStr(ipi.CST);
    Campos c{*this};
    Gerador.GerarGrupo<u"IPI">(u"O01"_v);
    // From 4.00 the tag is left out even if clEnq is filled.
    if (Versao() < 4.00)
        c.Codigo<u"clEnq", 1, 5>(u"O02"_v, ipi.clEnq, u"Classe de enquadramento do IPI para Cigarros e Bebidas"_v, 0);
    c.Codigo<u"CNPJProd", 14, 14>(u"O03"_v, ipi.CNPJProd,
                                  u"CNPJ do produtor da mercadoria, quando diferente do emitente"_v, 0);
    c.Codigo<u"cSelo", 1, 60>(u"O04"_v, ipi.cSelo, u"Código do selo"_v, 0);
    Gerador.GerarCampo<fcInteiro, u"qSelo", 1, 12>(u"O05"_v, 0, ipi.qSelo, u"Quantidade de selo de controle"_v);
    c.Codigo<u"cEnq", 3, 3>(u"O06"_v, ipi.cEnq, u"Código de Enquadramento Legal do IPI"_v);

    // Reached only with GerarTagIPIparaNaoTributado on; otherwise the method has already returned.
    if (!tributado) {
        Gerador.GerarGrupo<u"IPINT">(u"O08"_v);
        c.Codigo<u"CST", 2, 2>(u"O09"_v, cst, kDescCST);
        Gerador.GerarGrupo<u"/IPINT">();
    } else {
        // With qUnid 10, vUnid 0.50 and vBC 100 the alert is raised, qUnid and vUnid are written,
        // and vBC and pIPI are left out. With everything at zero the percentage form is used. vIPI
        // follows in either case.
        const bool porUnidade = SomaPositiva(ipi.vUnid, ipi.qUnid);
        if (SomaPositiva(ipi.pIPI, ipi.vBC) && porUnidade)
            Gerador.AdicionarAlerta(u"O07"_v, u"IPITrib"_v, u"IPI Tributável"_v,
                                    u"As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"_s);
        Gerador.GerarGrupo<u"IPITrib">(u"O07"_v);
        c.Codigo<u"CST", 2, 2>(u"O09"_v, cst, kDescCST);
        if (porUnidade) { // the unit form wins when both are filled
            c.Quatro<u"qUnid", 16>(u"O11"_v, ipi.qUnid,
                     u"Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)"_v);
            c.Quatro<u"vUnid", 15>(u"O12"_v, ipi.vUnid, u"Valor por Unidade Tributável"_v);
        } else {
            c.Valor<u"vBC">(u"O10"_v, ipi.vBC, kDescVBC);
            c.Taxa<u"pIPI">(u"O13"_v, ipi.pIPI, u"Alíquota do IPI"_v);
        }
        c.Valor<u"vIPI">(u"O14"_v, ipi.vIPI, u"Valor do Imposto sobre Produtos Industrializados"_v);
        Gerador.GerarGrupo<u"/IPITrib">();
    }
    Gerador.GerarGrupo<u"/IPI">();
}

// An import gets the group even with its four amounts at zero: CFOP 3102 with zeros writes it,
// 5102 with zeros does not. Under another CFOP one amount above zero is enough.
void TNFeW::GerarII(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    const TII& ii = det.Imposto.II;
    if (!(Positivo(ii.vBC) || Positivo(ii.vDespAdu) || Positivo(ii.vII) || Positivo(ii.vIOF) ||
          ImportacaoPeloCFOP(det.Prod.CFOP)))
        return;
    Campos c{*this};
    Gerador.GerarGrupo<u"II">(u"P01"_v);
    c.Valor<u"vBC">(u"P02"_v, ii.vBC, kDescVBC);
    c.Valor<u"vDespAdu">(u"P03"_v, ii.vDespAdu, u"Valor das despesas aduaneiras"_v);
    c.Valor<u"vII">(u"P04"_v, ii.vII, u"Valor do Imposto de Importação"_v);
    c.Valor<u"vIOF">(u"P04"_v, ii.vIOF, u"Valor do Imposto sobre operações Financeiras"_v);
    Gerador.GerarGrupo<u"/II">();
}

namespace {
// Hands on the ordinal of the CST as an int, which ties the order of the enumeration to the
// branches of GerarPisCofins. The initialisers follow the member order of ValoresPisCofins, with
// the tax amount before the quantity.
ValoresPisCofins Valores(const TPIS& p)
{
    return {int(p.CST), CSTPISToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd};
}
// Same positions as for PIS, with pCOFINS as the rate and vCOFINS as the amount.
ValoresPisCofins Valores(const TCOFINS& p)
{
    return {int(p.CST), CSTCOFINSToStr(p.CST), p.vBC, p.pCOFINS, p.vCOFINS, p.qBCProd, p.vAliqProd};
}
} // namespace

// The record's type picks the Valores overload, but nothing ties the label structure to it: both
// must be chosen for the same tax.
void TNFeW::GerarPIS(int i)
{
    GerarPisCofins<RotulosPIS>(*this, Valores(NFe.Det[i].Imposto.PIS));
}

void TNFeW::GerarCOFINS(int i)
{
    GerarPisCofins<RotulosCOFINS>(*this, Valores(NFe.Det[i].Imposto.COFINS));
}

// vPIS goes last, as ValoresST expects. The lambda holds a reference to the item's record, which
// is enough because the template calls it before returning.
void TNFeW::GerarPISST(int i)
{
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    const ValoresST v{p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS};
    if (Preenchido(v))
        GerarPisCofinsST<RotulosPISST>(*this, v, [&p] { return IndSomaPISSTToStr(p.indSomaPISST); });
}

// Takes the same steps as GerarPISST with another record, label structure and indicator
// conversion, so a change of rule in one normally belongs in the other.
void TNFeW::GerarCOFINSST(int i)
{
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    const ValoresST v{p.vBC, p.pCOFINS, p.qBCProd, p.vAliqProd, p.vCOFINS};
    if (Preenchido(v))
        GerarPisCofinsST<RotulosCOFINSST>(*this, v, [&p] { return IndSomaCOFINSSTToStr(p.indSomaCOFINSST); });
}

// One of the three amounts, a city code of 1 or more, or a service code makes the group due. Other
// fields do not count: a record with only vISSRet filled leads to the alert and no group.
void TNFeW::GerarISSQN(int i)
{
    const TISSQN& iss = NFe.Det[i].Imposto.ISSQN;
    if (!(Positivo(iss.vBC) || Positivo(iss.vAliq) || Positivo(iss.vISSQN) || iss.cMunFG >= 1 ||
          !iss.cListServ.isEmpty())) {
        // A service item carries this group in place of ICMS.
        AlertarGrupoVazio(u"U01"_s, u"ISSQN"_s, u"Grupo do ISSQN"_s);
        return;
    }
    const double versao = Versao();
    Campos c{*this};
    Gerador.GerarGrupo<u"ISSQN">(u"U01"_v);
    c.Valor<u"vBC">(u"U02"_v, iss.vBC, u"Valor da Base de Cálculo do ISSQN"_v);
    c.Taxa<u"vAliq">(u"U03"_v, iss.vAliq, u"Alíquota"_v);
    c.Valor<u"vISSQN">(u"U04"_v, iss.vISSQN, u"Valor do Imposto sobre Serviço de Qualquer Natureza"_v);
    constexpr QStringView descMun = u"Código do Município FG"_v;
    Gerador.GerarCampo<fcInteiro, u"cMunFG", 7, 7>(u"U05"_v, 1, iss.cMunFG, descMun);
    // Checked whenever the group is written, while the service list below is checked only if its
    // option is on. The field has been generated by then, and the alert does not take it back.
    if (!ValidarCodigoMunicipio(iss.cMunFG))
        Gerador.AdicionarAlerta(u"U05"_v, u"cMunFG"_v, descMun, kConteudoInvalido);

    constexpr QStringView descLista = u"Lista Prestação de Serviços"_v;
    // The lengths are template arguments, hence two calls: 3 or 4 characters before 3.10, as in
    // "1401", and exactly 5 from there on, as in "14.01".
    if (versao < 3.10)
        c.Codigo<u"cListServ", 3, 4>(u"U06"_v, iss.cListServ, descLista);
    else
        c.Codigo<u"cListServ", 5, 5>(u"U06"_v, iss.cListServ, descLista);
    // For the newer form, mid(3, 2) steps over the point: "14.01" becomes "1401" and item 1401,
    // while "01.01" becomes "0101" and item 101. An empty code is not checked here.
    if (Opcoes.ValidarListaServicos() && !iss.cListServ.isEmpty()) {
        // From 3.10 the item is written "01.01": its number is the digits around the point.
        const QString numero = versao < 3.10 ? iss.cListServ : iss.cListServ.mid(0, 2) + iss.cListServ.mid(3, 2);
        bool ok = false;
        int item = numero.toInt(&ok);
        // A text that is not a number is checked as item 0.
        if (!ok)
            item = 0;
        if (!ValidarCListServ(item))
            Gerador.AdicionarAlerta(u"U06"_v, u"cListServ"_v, descLista, kConteudoInvalido);
    }

    // cSitTrib goes out from 2.00 up to, but not including, 3.00. The block below starts at 3.10,
    // so a 3.00 document gets neither.
    if (versao >= 2.00 && versao < 3.00)
        c.Codigo<u"cSitTrib", 1, 1>(u"U07"_v, ISSQNcSitTribToStr(iss.cSitTrib), u"Código de Tributação do ISSQN"_v);
    // Within this block indISS and indIncentivo are passed with occurrence 1, and the amounts and
    // other fields with 0.
    if (versao >= 3.10) {
        c.Valor<u"vDeducao">(u"U07"_v, iss.vDeducao, u"Valor da Dedução"_v, 0);
        c.Valor<u"vOutro">(u"U08"_v, iss.vOutro, u"Valor Outras Deduções"_v, 0);
        c.Valor<u"vDescIncond">(u"U09"_v, iss.vDescIncond, u"Valor Desconto Incondicionado"_v, 0);
        c.Valor<u"vDescCond">(u"U10"_v, iss.vDescCond, u"Valor Desconto Condicionado"_v, 0);
        c.Valor<u"vISSRet">(u"U12"_v, iss.vISSRet, u"Valor Retenção ISS"_v, 0);
        c.Codigo<u"indISS", 1, 1>(u"U13"_v, IndISSToStr(iss.indISS), u"Indicador da Exigibilidade do ISS"_v);
        c.Codigo<u"cServico", 1, 20>(u"U14"_v, iss.cServico, u"Código do Serviço"_v, 0);
        Gerador.GerarCampo<fcInteiro, u"cMun", 1, 7>(u"U15"_v, 0, iss.cMun, u"Código IBGE do município"_v);
        Gerador.GerarCampo<fcInteiro, u"cPais", 1, 4>(u"U16"_v, 0, iss.cPais, u"Código do País"_v);
        c.Codigo<u"nProcesso", 1, 30>(u"U17"_v, iss.nProcesso, u"Número do Processo"_v, 0);
        c.Codigo<u"indIncentivo", 1, 1>(u"U18"_v, IndIncentivoToStr(iss.indIncentivo),
                                        u"Indicador de Incentivo Fiscal"_v);
    }
    Gerador.GerarGrupo<u"/ISSQN">();
}

// Makes no test for filled values, so a call yields the group even with zeros. Whether the item
// needs it has to be settled before the call.
void TNFeW::GerarICMSUFDest(int i)
{
    const TICMSUFDest& u = NFe.Det[i].Imposto.ICMSUFDest;
    Campos c{*this};
    Gerador.GerarGrupo<u"ICMSUFDest">(u"NA01"_v);
    c.Valor<u"vBCUFDest">(u"NA03"_v, u.vBCUFDest, u"Valor da BC do ICMS na UF do destinatário"_v);
    // The FCP base goes out only from 4.00, while its rate and amount are written in every
    // version.
    if (Versao() >= 4.00)
        c.Valor<u"vBCFCPUFDest">(u"NA04"_v, u.vBCFCPUFDest, u"Valor da BC FCP na UF de destino"_v);
    c.Taxa<u"pFCPUFDest">(u"NA05"_v, u.pFCPUFDest, u"Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"_v);
    c.Taxa<u"pICMSUFDest">(u"NA07"_v, u.pICMSUFDest, u"Alíquota interna da UF do destinatário"_v);
    // Two places in every version; the layout knows three rates.
    constexpr QStringView descInter = u"Alíquota interestadual das UF envolvidas"_v;
    Gerador.GerarCampo<fcDec2, u"pICMSInter", 1, 5>(u"NA09"_v, 1, u.pICMSInter, descInter);
    // Raw values are compared, so the match is exact: 12 passes, while 12.5 and 0 raise the alert.
    // The field has already been generated as filled and stays in the output.
    const qint64 inter = u.pICMSInter.bruto();
    if (inter != Currency(4).bruto() && inter != Currency(7).bruto() && inter != Currency(12).bruto())
        Gerador.AdicionarAlerta(u"NA09"_v, u"pICMSInter"_v, descInter, kConteudoInvalido);
    c.Taxa<u"pICMSInterPart">(u"NA11"_v, u.pICMSInterPart, u"Percentual provisório de partilha entre os Estados"_v);
    c.Valor<u"vFCPUFDest">(u"NA13"_v, u.vFCPUFDest, u"Valor do ICMS realtivo ao Fundo de Combate à Pobreza"_v);
    c.Valor<u"vICMSUFDest">(u"NA15"_v, u.vICMSUFDest, u"Valor do ICMS de partilha para a UF do destinatário"_v);
    c.Valor<u"vICMSUFRemet">(u"NA17"_v, u.vICMSUFRemet, u"Valor do ICMS de partilha para a UF do remetente"_v);
    Gerador.GerarGrupo<u"/ICMSUFDest">();
}

// Tests nothing and writes the group whenever it is called, zeros included. The IPI group nested
// here takes its one amount from the item itself, not from Imposto.IPI, so the conditions in
// GerarIPI do not apply to it.
void TNFeW::GerarImpostoDevol(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    Gerador.GerarGrupo<u"impostoDevol">(u"U50"_v);
    // Sent with fcDec2 and not through GerarAliquota, which fixes the percentage at two places.
    Gerador.GerarCampo<fcDec2, u"pDevol", 1, 5>(u"U51"_v, 1, det.pDevol,
                                                u"Percentual da Mercadoria Devolvida"_v);
    Gerador.GerarGrupo<u"IPI">(u"U60"_v);
    Gerador.GerarCampo<fcDec2, u"vIPIDevol", 1, 15>(u"U61"_v, 1, det.vIPIDevol,
                                                    u"Valor do IPI Devolvido"_v);
    Gerador.GerarGrupo<u"/IPI">();
    Gerador.GerarGrupo<u"/impostoDevol">();
}

// One observation of the item; the field name is an attribute, escaped like every value from outside.
static void GerarObservacaoItem(TGerador& g, const QString& grupo, const TobsItem& obs, QAnyStringView idGrupo,
                                QAnyStringView idAlerta, QAnyStringView idTexto)
{
    // The attribute belongs to the opening name only. The group is closed with the bare name, so
    // the joined text is not stored back in `grupo`.
    g.GerarGrupo(grupo + AtributoXML(u"xCampo"_s, obs.xCampo), idGrupo);
    // xCampo is an attribute and does not pass through GerarCampo, so its length is checked here.
    // Trimming serves this check alone; the attribute above was built from the text as given. A
    // name of 20 characters passes, 21 raise the first alert, and an empty or blank name raises
    // the second. The group is written in each case.
    const QString campo = obs.xCampo.trimmed();
    constexpr QStringView descricao = u"Identificação do Campo"_v;
    if (campo.size() > 20)
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, descricao, u"Tamanho maior que o máximo permitido"_s);
    else if (campo.isEmpty())
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, descricao, u"Nenhum valor informado"_s);
    g.GerarCampo<fcTexto, u"xTexto", 1, 60>(idTexto, 1, obs.xTexto, u"Conteúdo do Campo"_v);
    g.FecharGrupo(grupo);
}

// Only xTexto decides: an observation with a field name but no text is left out, and with both
// texts empty obsItem itself is not opened. When both are present, obsCont goes before obsFisco.
void TNFeW::GerarObsItem(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    if (det.obsCont.xTexto.isEmpty() && det.obsFisco.xTexto.isEmpty())
        return;
    Gerador.GerarGrupo<u"obsItem">(u"VA01"_v);
    if (!det.obsCont.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsCont"_s, det.obsCont, u"VA02"_v, u"VA03"_v, u"VA04"_v);
    if (!det.obsFisco.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsFisco"_s, det.obsFisco, u"VA05"_v, u"VA06"_v, u"VA07"_v);
    Gerador.GerarGrupo<u"/obsItem">();
}

} // namespace tavoren::nfe
