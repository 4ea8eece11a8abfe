// The item's taxes other than ICMS (IPI, II, PIS, COFINS and their substitution groups, ISSQN, the destination
// state's share of ICMS) and, outside imposto, the returned taxes and the item's observations.

#include "model/NFeW.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeUtil.h"


namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {


constexpr QStringView kDescCST = u"Código da situação tributária "_v;
constexpr QStringView kDescVBC = u"Valor da BC do ICMS"_v;
constexpr QStringView kDescQBCProd = u"BC da CIDE"_v;
constexpr QStringView kDescVAliqProd = u"Valor da alíquota (em reais)"_v;
const QString kConteudoInvalido = u"Conteúdo inválido"_s;

bool Positivo(Currency v) { return v.bruto() > 0; }
// Sum of two amounts above zero, as the layout's "a + b > 0" rules read.
bool SomaPositiva(Currency a, Currency b) { return a.bruto() + b.bruto() > 0; }

// Whether `s` is empty or only blanks (what trimming would leave empty).
bool SoBrancos(QStringView s)
{
    for (const QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// An import: the CFOP's first digit, other characters skipped, is 3.
bool ImportacaoPeloCFOP(const QString& cfop)
{
    for (const QChar c : cfop)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            return c.unicode() == u'3';
    return false;
}

// Field helpers over the writer's generator and rate kind.
struct Campos {
    TNFeW& w;
    void Valor(QAnyStringView ID, QStringView tag, Currency v, QAnyStringView descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(fcDec2, ID, tag, 1, 15, occ, v, descricao);
    }
    void Taxa(QAnyStringView ID, QStringView tag, Currency v, QAnyStringView descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(w.FormatoAliquota, ID, tag, 1, w.TamanhoAliquota, occ, v, descricao);
    }
    void Quatro(QAnyStringView ID, QStringView tag, Currency v, int max, QAnyStringView descricao)
    {
        w.Gerador.GerarCampo(fcDec4, ID, tag, 1, max, 1, v, descricao);
    }
    void Codigo(QAnyStringView ID, QStringView tag, int min, int max, const QString& codigo,
                QAnyStringView descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(fcTexto, ID, tag, min, max, occ, codigo, descricao);
    }
};

// PIS and COFINS share their procedure; only tags, IDs and texts differ, constants of each tax.
struct RotulosPIS {
    static constexpr QStringView grupo = u"PIS"_v, idGrupo = u"Q01"_v, fechar = u"/PIS"_v;
    static constexpr QStringView aliq = u"PISAliq"_v, qtde = u"PISQtde"_v, nt = u"PISNT"_v, outr = u"PISOutr"_v;
    static constexpr QStringView idAliq = u"Q02"_v, idQtde = u"Q03"_v, idNT = u"Q04"_v, idOutr = u"Q05"_v;
    static constexpr QStringView idCST = u"Q06"_v, idVBC = u"Q07"_v, idAliquota = u"Q08"_v, idQBCProd = u"Q10"_v,
                                 idVAliqProd = u"Q11"_v, idValor = u"Q09"_v;
    static constexpr QStringView tagAliquota = u"pPIS"_v, tagValor = u"vPIS"_v;
    static constexpr QStringView descAliquota = u"Alíquota do PIS (em percentual)"_v, descValor = u"Valor do PIS"_v;
    static constexpr QStringView mensagemOutr =
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descOutr = u"Grupo PIS outras operações"_v;
};

struct RotulosCOFINS {
    static constexpr QStringView grupo = u"COFINS"_v, idGrupo = u"S01"_v, fechar = u"/COFINS"_v;
    static constexpr QStringView aliq = u"COFINSAliq"_v, qtde = u"COFINSQtde"_v, nt = u"COFINSNT"_v,
                                 outr = u"COFINSOutr"_v;
    static constexpr QStringView idAliq = u"S02"_v, idQtde = u"S03"_v, idNT = u"S04"_v, idOutr = u"S05"_v;
    static constexpr QStringView idCST = u"S06"_v, idVBC = u"S07"_v, idAliquota = u"S08"_v, idQBCProd = u"S09"_v,
                                 idVAliqProd = u"S10"_v, idValor = u"S11"_v;
    static constexpr QStringView tagAliquota = u"pCOFINS"_v, tagValor = u"vCOFINS"_v;
    static constexpr QStringView descAliquota = u"Alíquota da COFINS (em percentual)"_v,
                                 descValor = u"Valor do COFINS"_v;
    static constexpr QStringView mensagemOutr =
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descOutr = u"Grupo COFINS outras operações"_v;
};

struct ValoresPisCofins {
    int cst;                            // ordinal of the CST enumeration (01 = 0 ... 99 = 32)
    QString codigo;
    Currency vBC, aliquota, valor, qBCProd, vAliqProd;
};

// Ordinals of the PIS/COFINS CST enumerations: 01, 02 at 0-1, 03 at 2, 04-09 at 3-8, 49-99 from 9 on.
template <typename R>
void GerarPisCofins(TNFeW& w, const ValoresPisCofins& v)
{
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
    const auto aliquota = [&] {
        c.Codigo(R::idCST, u"CST"_v, 2, 2, v.codigo, kDescCST);
        c.Valor(R::idVBC, u"vBC"_v, v.vBC, kDescVBC);
        c.Taxa(R::idAliquota, R::tagAliquota, v.aliquota, R::descAliquota);
        c.Valor(R::idValor, R::tagValor, v.valor, R::descValor);
    };
    const auto quantidade = [&] {
        c.Codigo(R::idCST, u"CST"_v, 2, 2, v.codigo, kDescCST);
        c.Quatro(R::idQBCProd, u"qBCProd"_v, v.qBCProd, 16, kDescQBCProd);
        c.Quatro(R::idVAliqProd, u"vAliqProd"_v, v.vAliqProd, 15, kDescVAliqProd);
        c.Valor(R::idValor, R::tagValor, v.valor, R::descValor);
    };

    w.Gerador.GerarGrupo(R::grupo, R::idGrupo);
    QStringView sub;
    if (v.cst <= 1) {
        sub = R::aliq;
        w.Gerador.GerarGrupo(sub, R::idAliq);
        aliquota();
    } else if (v.cst == 2) {
        sub = R::qtde;
        w.Gerador.GerarGrupo(sub, R::idQtde);
        quantidade();
    } else if (v.cst <= 8) {
        sub = R::nt;
        w.Gerador.GerarGrupo(sub, R::idNT);
        c.Codigo(R::idCST, u"CST"_v, 2, 2, v.codigo, kDescCST);
    } else {
        sub = R::outr;
        const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
        if (SomaPositiva(v.aliquota, v.vBC) && porQuantidade)
            w.Gerador.AdicionarAlerta(R::idOutr, sub, R::descOutr, R::mensagemOutr.toString());
        w.Gerador.GerarGrupo(sub, R::idOutr);
        if (porQuantidade)
            quantidade();
        else
            aliquota();
    }
    w.Gerador.FecharGrupo(sub);
    w.Gerador.GerarGrupo(R::fechar);
}

struct RotulosPISST {
    static constexpr QStringView grupo = u"PISST"_v, id = u"R01"_v;
    static constexpr QStringView idVBC = u"R02"_v, idAliquota = u"R03"_v, idQBCProd = u"R04"_v,
                                 idVAliqProd = u"R05"_v, idValor = u"R06"_v, idIndSoma = u"R07"_v;
    static constexpr QStringView tagAliquota = u"pPIS"_v, tagValor = u"vPIS"_v, tagIndSoma = u"indSomaPISST"_v;
    static constexpr QStringView descAliquota = u"Alíquota do PIS (em percentual)"_v, descValor = u"Valor do PIS"_v,
                                 descIndSoma = u"Indica se o valor do PIS ST compõe o valor total da NF-e"_v;
    static constexpr QStringView mensagem =
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descGrupo = u"Grupo de PIS Substituição Tributária"_v;
};

struct RotulosCOFINSST {
    static constexpr QStringView grupo = u"COFINSST"_v, id = u"T01"_v;
    static constexpr QStringView idVBC = u"T02"_v, idAliquota = u"T03"_v, idQBCProd = u"T04"_v,
                                 idVAliqProd = u"T05"_v, idValor = u"T06"_v, idIndSoma = u"T07"_v;
    static constexpr QStringView tagAliquota = u"pCOFINS"_v, tagValor = u"vCOFINS"_v,
                                 tagIndSoma = u"indSomaCOFINSST"_v;
    static constexpr QStringView descAliquota = u"Alíquota da COFINS (em percentual)"_v,
                                 descValor = u"Valor do COFINS"_v,
                                 descIndSoma = u"Indica se o valor da COFINS ST compõe o valor total da NF-e"_v;
    static constexpr QStringView mensagem =
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_v;
    static constexpr QStringView descGrupo = u"Grupo de COFINS Substituição Tributária"_v;
};

struct ValoresST {
    Currency vBC, aliquota, qBCProd, vAliqProd, valor;
};

// The group is written only when one of its amounts is filled.
bool Preenchido(const ValoresST& v)
{
    return Positivo(v.vBC) || Positivo(v.aliquota) || Positivo(v.qBCProd) || Positivo(v.vAliqProd) ||
           Positivo(v.valor);
}

// `indSoma` gives the indicator's code ('' when unset).
template <typename R, typename IndSoma>
void GerarPisCofinsST(TNFeW& w, const ValoresST& v, IndSoma codigoIndSoma)
{
    Campos c{w};
    const bool porAliquota = SomaPositiva(v.aliquota, v.vBC);
    const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
    if (porAliquota && porQuantidade)
        w.Gerador.AdicionarAlerta(R::id, R::grupo, R::descGrupo, R::mensagem.toString());
    const QString indSoma = codigoIndSoma();
    const auto gerarIndSoma = [&] {
        if (w.Versao() >= 4.00 && !indSoma.isEmpty())
            c.Codigo(R::idIndSoma, R::tagIndSoma, 1, 1, indSoma, R::descIndSoma);
    };
    // Both forms filled: both groups are written, after the alert.
    if (porAliquota) {
        w.Gerador.GerarGrupo(R::grupo, R::id);
        c.Valor(R::idVBC, u"vBC"_v, v.vBC, kDescVBC);
        c.Taxa(R::idAliquota, R::tagAliquota, v.aliquota, R::descAliquota);
        c.Valor(R::idValor, R::tagValor, v.valor, R::descValor);
        gerarIndSoma();
        w.Gerador.FecharGrupo(R::grupo);
    }
    if (porQuantidade) {
        w.Gerador.GerarGrupo(R::grupo, R::id);
        c.Quatro(R::idQBCProd, u"qBCProd"_v, v.qBCProd, 16, kDescQBCProd);
        c.Quatro(R::idVAliqProd, u"vAliqProd"_v, v.vAliqProd, 15, kDescVAliqProd);
        c.Valor(R::idValor, R::tagValor, v.valor, R::descValor);
        gerarIndSoma();
        w.Gerador.FecharGrupo(R::grupo);
    }
}

} // namespace

namespace {
bool IPITributado(const TIPI& ipi)
{
    return ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
}
} // namespace

void TNFeW::GerarIPI(int i)
{
    if (NFe.Ide.modelo != 55) // an NFC-e never carries IPI
        return;
    TIPI& ipi = NFe.Det[i].Imposto.IPI;
    const bool tributado = IPITributado(ipi);
    if (!tributado && !Opcoes.GerarTagIPIparaNaoTributado())
        return;
    // An IPI left at its defaults.
    const bool semEnquadramento = SoBrancos(ipi.cEnq);
    if (semEnquadramento && ipi.CST == ipi00 && ipi.vBC.IsZero() && ipi.qUnid.IsZero() && ipi.vUnid.IsZero() &&
        ipi.pIPI.IsZero() && ipi.vIPI.IsZero())
        return;
    if (semEnquadramento)
        ipi.cEnq = u"999"_s;
    const QString cst = CSTIPIToStr(ipi.CST);
    Campos c{*this};
    Gerador.GerarGrupo(u"IPI"_v, u"O01"_v);
    if (Versao() < 4.00)
        c.Codigo(u"O02"_v, u"clEnq"_v, 1, 5, ipi.clEnq, u"Classe de enquadramento do IPI para Cigarros e Bebidas"_v, 0);
    c.Codigo(u"O03"_v, u"CNPJProd"_v, 14, 14, ipi.CNPJProd,
             u"CNPJ do produtor da mercadoria, quando diferente do emitente"_v, 0);
    c.Codigo(u"O04"_v, u"cSelo"_v, 1, 60, ipi.cSelo, u"Código do selo"_v, 0);
    Gerador.GerarCampo(fcInteiro, u"O05"_v, u"qSelo"_v, 1, 12, 0, ipi.qSelo, u"Quantidade de selo de controle"_v);
    c.Codigo(u"O06"_v, u"cEnq"_v, 3, 3, ipi.cEnq, u"Código de Enquadramento Legal do IPI"_v);

    if (!tributado) {
        Gerador.GerarGrupo(u"IPINT"_v, u"O08"_v);
        c.Codigo(u"O09"_v, u"CST"_v, 2, 2, cst, kDescCST);
        Gerador.GerarGrupo(u"/IPINT"_v);
    } else {
        const bool porUnidade = SomaPositiva(ipi.vUnid, ipi.qUnid);
        if (SomaPositiva(ipi.pIPI, ipi.vBC) && porUnidade)
            Gerador.AdicionarAlerta(u"O07"_v, u"IPITrib"_v, u"IPI Tributável"_v,
                                    u"As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"_s);
        Gerador.GerarGrupo(u"IPITrib"_v, u"O07"_v);
        c.Codigo(u"O09"_v, u"CST"_v, 2, 2, cst, kDescCST);
        if (porUnidade) { // the unit form wins when both are filled
            c.Quatro(u"O11"_v, u"qUnid"_v, ipi.qUnid, 16,
                     u"Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)"_v);
            c.Quatro(u"O12"_v, u"vUnid"_v, ipi.vUnid, 15, u"Valor por Unidade Tributável"_v);
        } else {
            c.Valor(u"O10"_v, u"vBC"_v, ipi.vBC, kDescVBC);
            c.Taxa(u"O13"_v, u"pIPI"_v, ipi.pIPI, u"Alíquota do IPI"_v);
        }
        c.Valor(u"O14"_v, u"vIPI"_v, ipi.vIPI, u"Valor do Imposto sobre Produtos Industrializados"_v);
        Gerador.GerarGrupo(u"/IPITrib"_v);
    }
    Gerador.GerarGrupo(u"/IPI"_v);
}

void TNFeW::GerarII(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    const TII& ii = det.Imposto.II;
    if (!(Positivo(ii.vBC) || Positivo(ii.vDespAdu) || Positivo(ii.vII) || Positivo(ii.vIOF) ||
          ImportacaoPeloCFOP(det.Prod.CFOP)))
        return;
    Campos c{*this};
    Gerador.GerarGrupo(u"II"_v, u"P01"_v);
    c.Valor(u"P02"_v, u"vBC"_v, ii.vBC, kDescVBC);
    c.Valor(u"P03"_v, u"vDespAdu"_v, ii.vDespAdu, u"Valor das despesas aduaneiras"_v);
    c.Valor(u"P04"_v, u"vII"_v, ii.vII, u"Valor do Imposto de Importação"_v);
    c.Valor(u"P04"_v, u"vIOF"_v, ii.vIOF, u"Valor do Imposto sobre operações Financeiras"_v);
    Gerador.GerarGrupo(u"/II"_v);
}

namespace {
ValoresPisCofins Valores(const TPIS& p)
{
    return {int(p.CST), CSTPISToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd};
}
ValoresPisCofins Valores(const TCOFINS& p)
{
    return {int(p.CST), CSTCOFINSToStr(p.CST), p.vBC, p.pCOFINS, p.vCOFINS, p.qBCProd, p.vAliqProd};
}
} // namespace

void TNFeW::GerarPIS(int i)
{
    GerarPisCofins<RotulosPIS>(*this, Valores(NFe.Det[i].Imposto.PIS));
}

void TNFeW::GerarCOFINS(int i)
{
    GerarPisCofins<RotulosCOFINS>(*this, Valores(NFe.Det[i].Imposto.COFINS));
}

void TNFeW::GerarPISST(int i)
{
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    const ValoresST v{p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS};
    if (Preenchido(v))
        GerarPisCofinsST<RotulosPISST>(*this, v, [&p] { return IndSomaPISSTToStr(p.indSomaPISST); });
}

void TNFeW::GerarCOFINSST(int i)
{
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    const ValoresST v{p.vBC, p.pCOFINS, p.qBCProd, p.vAliqProd, p.vCOFINS};
    if (Preenchido(v))
        GerarPisCofinsST<RotulosCOFINSST>(*this, v, [&p] { return IndSomaCOFINSSTToStr(p.indSomaCOFINSST); });
}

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
    Gerador.GerarGrupo(u"ISSQN"_v, u"U01"_v);
    c.Valor(u"U02"_v, u"vBC"_v, iss.vBC, u"Valor da Base de Cálculo do ISSQN"_v);
    c.Taxa(u"U03"_v, u"vAliq"_v, iss.vAliq, u"Alíquota"_v);
    c.Valor(u"U04"_v, u"vISSQN"_v, iss.vISSQN, u"Valor do Imposto sobre Serviço de Qualquer Natureza"_v);
    constexpr QStringView descMun = u"Código do Município FG"_v;
    Gerador.GerarCampo(fcInteiro, u"U05"_v, u"cMunFG"_v, 7, 7, 1, iss.cMunFG, descMun);
    if (!ValidarCodigoMunicipio(iss.cMunFG))
        Gerador.AdicionarAlerta(u"U05"_v, u"cMunFG"_v, descMun, kConteudoInvalido);

    constexpr QStringView descLista = u"Lista Prestação de Serviços"_v;
    if (versao < 3.10)
        c.Codigo(u"U06"_v, u"cListServ"_v, 3, 4, iss.cListServ, descLista);
    else
        c.Codigo(u"U06"_v, u"cListServ"_v, 5, 5, iss.cListServ, descLista);
    if (Opcoes.ValidarListaServicos() && !iss.cListServ.isEmpty()) {
        // From 3.10 the item is written "01.01": its number is the digits around the point.
        const QString numero = versao < 3.10 ? iss.cListServ : iss.cListServ.mid(0, 2) + iss.cListServ.mid(3, 2);
        bool ok = false;
        int item = numero.toInt(&ok);
        if (!ok)
            item = 0;
        if (!ValidarCListServ(item))
            Gerador.AdicionarAlerta(u"U06"_v, u"cListServ"_v, descLista, kConteudoInvalido);
    }

    if (versao >= 2.00 && versao < 3.00)
        c.Codigo(u"U07"_v, u"cSitTrib"_v, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib), u"Código de Tributação do ISSQN"_v);
    if (versao >= 3.10) {
        c.Valor(u"U07"_v, u"vDeducao"_v, iss.vDeducao, u"Valor da Dedução"_v, 0);
        c.Valor(u"U08"_v, u"vOutro"_v, iss.vOutro, u"Valor Outras Deduções"_v, 0);
        c.Valor(u"U09"_v, u"vDescIncond"_v, iss.vDescIncond, u"Valor Desconto Incondicionado"_v, 0);
        c.Valor(u"U10"_v, u"vDescCond"_v, iss.vDescCond, u"Valor Desconto Condicionado"_v, 0);
        c.Valor(u"U12"_v, u"vISSRet"_v, iss.vISSRet, u"Valor Retenção ISS"_v, 0);
        c.Codigo(u"U13"_v, u"indISS"_v, 1, 1, IndISSToStr(iss.indISS), u"Indicador da Exigibilidade do ISS"_v);
        c.Codigo(u"U14"_v, u"cServico"_v, 1, 20, iss.cServico, u"Código do Serviço"_v, 0);
        Gerador.GerarCampo(fcInteiro, u"U15"_v, u"cMun"_v, 1, 7, 0, iss.cMun, u"Código IBGE do município"_v);
        Gerador.GerarCampo(fcInteiro, u"U16"_v, u"cPais"_v, 1, 4, 0, iss.cPais, u"Código do País"_v);
        c.Codigo(u"U17"_v, u"nProcesso"_v, 1, 30, iss.nProcesso, u"Número do Processo"_v, 0);
        c.Codigo(u"U18"_v, u"indIncentivo"_v, 1, 1, IndIncentivoToStr(iss.indIncentivo),
                 u"Indicador de Incentivo Fiscal"_v);
    }
    Gerador.GerarGrupo(u"/ISSQN"_v);
}

void TNFeW::GerarICMSUFDest(int i)
{
    const TICMSUFDest& u = NFe.Det[i].Imposto.ICMSUFDest;
    Campos c{*this};
    Gerador.GerarGrupo(u"ICMSUFDest"_v, u"NA01"_v);
    c.Valor(u"NA03"_v, u"vBCUFDest"_v, u.vBCUFDest, u"Valor da BC do ICMS na UF do destinatário"_v);
    if (Versao() >= 4.00)
        c.Valor(u"NA04"_v, u"vBCFCPUFDest"_v, u.vBCFCPUFDest, u"Valor da BC FCP na UF de destino"_v);
    c.Taxa(u"NA05"_v, u"pFCPUFDest"_v, u.pFCPUFDest, u"Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"_v);
    c.Taxa(u"NA07"_v, u"pICMSUFDest"_v, u.pICMSUFDest, u"Alíquota interna da UF do destinatário"_v);
    // Two places in every version; the layout knows three rates.
    constexpr QStringView descInter = u"Alíquota interestadual das UF envolvidas"_v;
    Gerador.GerarCampo(fcDec2, u"NA09"_v, u"pICMSInter"_v, 1, 5, 1, u.pICMSInter, descInter);
    const qint64 inter = u.pICMSInter.bruto();
    if (inter != Currency(4).bruto() && inter != Currency(7).bruto() && inter != Currency(12).bruto())
        Gerador.AdicionarAlerta(u"NA09"_v, u"pICMSInter"_v, descInter, kConteudoInvalido);
    c.Taxa(u"NA11"_v, u"pICMSInterPart"_v, u.pICMSInterPart, u"Percentual provisório de partilha entre os Estados"_v);
    c.Valor(u"NA13"_v, u"vFCPUFDest"_v, u.vFCPUFDest, u"Valor do ICMS realtivo ao Fundo de Combate à Pobreza"_v);
    c.Valor(u"NA15"_v, u"vICMSUFDest"_v, u.vICMSUFDest, u"Valor do ICMS de partilha para a UF do destinatário"_v);
    c.Valor(u"NA17"_v, u"vICMSUFRemet"_v, u.vICMSUFRemet, u"Valor do ICMS de partilha para a UF do remetente"_v);
    Gerador.GerarGrupo(u"/ICMSUFDest"_v);
}

void TNFeW::GerarImpostoDevol(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    Gerador.GerarGrupo(u"impostoDevol"_v, u"U50"_v);
    Gerador.GerarCampo(fcDec2, u"U51"_v, u"pDevol"_v, 1, 5, 1, det.pDevol,
                       u"Percentual da Mercadoria Devolvida"_v);
    Gerador.GerarGrupo(u"IPI"_v, u"U60"_v);
    Gerador.GerarCampo(fcDec2, u"U61"_v, u"vIPIDevol"_v, 1, 15, 1, det.vIPIDevol,
                       u"Valor do IPI Devolvido"_v);
    Gerador.GerarGrupo(u"/IPI"_v);
    Gerador.GerarGrupo(u"/impostoDevol"_v);
}

// One observation of the item; the field name is an attribute, escaped like every value from outside.
static void GerarObservacaoItem(TGerador& g, const QString& grupo, const TobsItem& obs, QAnyStringView idGrupo,
                                QAnyStringView idAlerta, QAnyStringView idTexto)
{
    g.GerarGrupo(grupo + AtributoXML(u"xCampo"_s, obs.xCampo), idGrupo);
    const QString campo = obs.xCampo.trimmed();
    constexpr QStringView descricao = u"Identificação do Campo"_v;
    if (campo.size() > 20)
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, descricao, u"Tamanho maior que o máximo permitido"_s);
    else if (campo.isEmpty())
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, descricao, u"Nenhum valor informado"_s);
    g.GerarCampo(fcTexto, idTexto, u"xTexto"_v, 1, 60, 1, obs.xTexto, u"Conteúdo do Campo"_v);
    g.FecharGrupo(grupo);
}

void TNFeW::GerarObsItem(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    if (det.obsCont.xTexto.isEmpty() && det.obsFisco.xTexto.isEmpty())
        return;
    Gerador.GerarGrupo(u"obsItem"_v, u"VA01"_v);
    if (!det.obsCont.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsCont"_s, det.obsCont, u"VA02"_v, u"VA03"_v, u"VA04"_v);
    if (!det.obsFisco.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsFisco"_s, det.obsFisco, u"VA05"_v, u"VA06"_v, u"VA07"_v);
    Gerador.GerarGrupo(u"/obsItem"_v);
}

} // namespace tavoren::nfe
