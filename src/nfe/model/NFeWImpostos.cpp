// The item's taxes other than ICMS (IPI, II, PIS, COFINS and their substitution groups, ISSQN, the destination
// state's share of ICMS) and, outside imposto, the returned taxes and the item's observations.

#include "model/NFeW.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeUtil.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

const QString kDescCST = u"Código da situação tributária "_s;
const QString kDescVBC = u"Valor da BC do ICMS"_s;
const QString kDescQBCProd = u"BC da CIDE"_s;
const QString kDescVAliqProd = u"Valor da alíquota (em reais)"_s;
const QString kConteudoInvalido = u"Conteúdo inválido"_s;

bool Positivo(Currency v) { return v.bruto() > 0; }
// Sum of two amounts above zero, as the layout's "a + b > 0" rules read.
bool SomaPositiva(Currency a, Currency b) { return a.bruto() + b.bruto() > 0; }

// Field helpers over the writer's generator and rate kind.
struct Campos {
    TNFeW& w;
    void Valor(const QString& ID, const QString& tag, Currency v, const QString& descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(fcDec2, ID, tag, 1, 15, occ, v, descricao);
    }
    void Taxa(const QString& ID, const QString& tag, Currency v, const QString& descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(w.FormatoAliquota, ID, tag, 1, w.TamanhoAliquota, occ, v, descricao);
    }
    void Quatro(const QString& ID, const QString& tag, Currency v, int max, const QString& descricao)
    {
        w.Gerador.GerarCampo(fcDec4, ID, tag, 1, max, 1, v, descricao);
    }
    void Codigo(const QString& ID, const QString& tag, int min, int max, const QString& codigo,
                const QString& descricao, int occ = 1)
    {
        w.Gerador.GerarCampo(fcTexto, ID, tag, min, max, occ, codigo, descricao);
    }
};

// PIS and COFINS share their procedure; only tags, IDs and texts differ.
struct RotulosPisCofins {
    QString grupo, idGrupo;             // PIS Q01
    QString aliq, qtde, nt, outr;       // PISAliq, PISQtde, PISNT, PISOutr
    QString idAliq, idQtde, idNT, idOutr;
    QString fechar;                     // "/PIS"
    QString idCST, idVBC, idAliquota, idQBCProd, idVAliqProd, idValor;
    QString tagAliquota, tagValor;      // pPIS, vPIS
    QString descAliquota, descValor;
    QString mensagemOutr, descOutr;
};

struct ValoresPisCofins {
    int cst;                            // ordinal of the CST enumeration (01 = 0 ... 99 = 32)
    QString codigo;
    Currency vBC, aliquota, valor, qBCProd, vAliqProd;
};

// Ordinals of the PIS/COFINS CST enumerations: 01, 02 at 0-1, 03 at 2, 04-09 at 3-8, 49-99 from 9 on.
void GerarPisCofins(TNFeW& w, const RotulosPisCofins& r, const ValoresPisCofins& v)
{
    Campos c{w};
    if (w.NFe.Ide.modelo != 55) {
        // An NFC-e leaves out a taxed group that holds nothing.
        const bool semValores = !Positivo(v.vBC) && !Positivo(v.aliquota) && !Positivo(v.valor) &&
                                !Positivo(v.qBCProd) && !Positivo(v.vAliqProd);
        const bool cstSemValores = v.cst >= 3 && v.cst <= 9;   // 04..09 and 49
        const bool cst99 = v.cst == 32;
        if (semValores && !cstSemValores && !cst99)
            return;
    }

    const auto aliquota = [&] {
        c.Codigo(r.idCST, u"CST"_s, 2, 2, v.codigo, kDescCST);
        c.Valor(r.idVBC, u"vBC"_s, v.vBC, kDescVBC);
        c.Taxa(r.idAliquota, r.tagAliquota, v.aliquota, r.descAliquota);
        c.Valor(r.idValor, r.tagValor, v.valor, r.descValor);
    };
    const auto quantidade = [&] {
        c.Codigo(r.idCST, u"CST"_s, 2, 2, v.codigo, kDescCST);
        c.Quatro(r.idQBCProd, u"qBCProd"_s, v.qBCProd, 16, kDescQBCProd);
        c.Quatro(r.idVAliqProd, u"vAliqProd"_s, v.vAliqProd, 15, kDescVAliqProd);
        c.Valor(r.idValor, r.tagValor, v.valor, r.descValor);
    };

    w.Gerador.GerarGrupo(r.grupo, r.idGrupo);
    QString sub;
    if (v.cst <= 1) {
        sub = r.aliq;
        w.Gerador.GerarGrupo(sub, r.idAliq);
        aliquota();
    } else if (v.cst == 2) {
        sub = r.qtde;
        w.Gerador.GerarGrupo(sub, r.idQtde);
        quantidade();
    } else if (v.cst <= 8) {
        sub = r.nt;
        w.Gerador.GerarGrupo(sub, r.idNT);
        c.Codigo(r.idCST, u"CST"_s, 2, 2, v.codigo, kDescCST);
    } else {
        sub = r.outr;
        const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
        if (SomaPositiva(v.aliquota, v.vBC) && porQuantidade)
            w.Gerador.AdicionarAlerta(r.idOutr, sub, r.descOutr, r.mensagemOutr);
        w.Gerador.GerarGrupo(sub, r.idOutr);
        if (porQuantidade)
            quantidade();
        else
            aliquota();
    }
    w.Gerador.FecharGrupo(sub);
    w.Gerador.GerarGrupo(r.fechar);
}

struct RotulosST {
    QString grupo, id;                 // PISST R01
    QString idVBC, idAliquota, idQBCProd, idVAliqProd, idValor, idIndSoma;
    QString tagAliquota, tagValor, tagIndSoma;
    QString descAliquota, descValor, descIndSoma;
    QString mensagem, descGrupo;
};

struct ValoresST {
    Currency vBC, aliquota, qBCProd, vAliqProd, valor;
    QString indSoma;                   // '' when unset
};

void GerarPisCofinsST(TNFeW& w, const RotulosST& r, const ValoresST& v)
{
    if (!(Positivo(v.vBC) || Positivo(v.aliquota) || Positivo(v.qBCProd) || Positivo(v.vAliqProd) ||
          Positivo(v.valor)))
        return;
    Campos c{w};
    const bool porAliquota = SomaPositiva(v.aliquota, v.vBC);
    const bool porQuantidade = SomaPositiva(v.vAliqProd, v.qBCProd);
    if (porAliquota && porQuantidade)
        w.Gerador.AdicionarAlerta(r.id, r.grupo, r.descGrupo, r.mensagem);
    const auto indSoma = [&] {
        if (w.Versao() >= 4.00 && !v.indSoma.isEmpty())
            c.Codigo(r.idIndSoma, r.tagIndSoma, 1, 1, v.indSoma, r.descIndSoma);
    };
    // Both forms filled: both groups are written, after the alert.
    if (porAliquota) {
        w.Gerador.GerarGrupo(r.grupo, r.id);
        c.Valor(r.idVBC, u"vBC"_s, v.vBC, kDescVBC);
        c.Taxa(r.idAliquota, r.tagAliquota, v.aliquota, r.descAliquota);
        c.Valor(r.idValor, r.tagValor, v.valor, r.descValor);
        indSoma();
        w.Gerador.FecharGrupo(r.grupo);
    }
    if (porQuantidade) {
        w.Gerador.GerarGrupo(r.grupo, r.id);
        c.Quatro(r.idQBCProd, u"qBCProd"_s, v.qBCProd, 16, kDescQBCProd);
        c.Quatro(r.idVAliqProd, u"vAliqProd"_s, v.vAliqProd, 15, kDescVAliqProd);
        c.Valor(r.idValor, r.tagValor, v.valor, r.descValor);
        indSoma();
        w.Gerador.FecharGrupo(r.grupo);
    }
}

} // namespace

void TNFeW::GerarIPI(int i)
{
    if (NFe.Ide.modelo != 55) // an NFC-e never carries IPI
        return;
    TIPI& ipi = NFe.Det[i].Imposto.IPI;
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    if (!tributado && !Opcoes.GerarTagIPIparaNaoTributado())
        return;
    // An IPI left at its defaults.
    if (QStringView(ipi.cEnq).trimmed().isEmpty() && ipi.CST == ipi00 && ipi.vBC.IsZero() && ipi.qUnid.IsZero() &&
        ipi.vUnid.IsZero() && ipi.pIPI.IsZero() && ipi.vIPI.IsZero())
        return;

    Campos c{*this};
    Gerador.GerarGrupo(u"IPI"_s, u"O01"_s);
    if (Versao() < 4.00)
        c.Codigo(u"O02"_s, u"clEnq"_s, 1, 5, ipi.clEnq, u"Classe de enquadramento do IPI para Cigarros e Bebidas"_s, 0);
    c.Codigo(u"O03"_s, u"CNPJProd"_s, 14, 14, ipi.CNPJProd,
             u"CNPJ do produtor da mercadoria, quando diferente do emitente"_s, 0);
    c.Codigo(u"O04"_s, u"cSelo"_s, 1, 60, ipi.cSelo, u"Código do selo"_s, 0);
    Gerador.GerarCampo(fcInteiro, u"O05"_s, u"qSelo"_s, 1, 12, 0, ipi.qSelo, u"Quantidade de selo de controle"_s);
    if (QStringView(ipi.cEnq).trimmed().isEmpty())
        ipi.cEnq = u"999"_s;
    c.Codigo(u"O06"_s, u"cEnq"_s, 3, 3, ipi.cEnq, u"Código de Enquadramento Legal do IPI"_s);

    const QString cst = CSTIPIToStr(ipi.CST);
    if (!tributado) {
        Gerador.GerarGrupo(u"IPINT"_s, u"O08"_s);
        c.Codigo(u"O09"_s, u"CST"_s, 2, 2, cst, kDescCST);
        Gerador.GerarGrupo(u"/IPINT"_s);
    } else {
        const bool porUnidade = SomaPositiva(ipi.vUnid, ipi.qUnid);
        if (SomaPositiva(ipi.pIPI, ipi.vBC) && porUnidade)
            Gerador.AdicionarAlerta(u"O07"_s, u"IPITrib"_s, u"IPI Tributável"_s,
                                    u"As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"_s);
        Gerador.GerarGrupo(u"IPITrib"_s, u"O07"_s);
        c.Codigo(u"O09"_s, u"CST"_s, 2, 2, cst, kDescCST);
        if (porUnidade) { // the unit form wins when both are filled
            c.Quatro(u"O11"_s, u"qUnid"_s, ipi.qUnid, 16,
                     u"Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)"_s);
            c.Quatro(u"O12"_s, u"vUnid"_s, ipi.vUnid, 15, u"Valor por Unidade Tributável"_s);
        } else {
            c.Valor(u"O10"_s, u"vBC"_s, ipi.vBC, kDescVBC);
            c.Taxa(u"O13"_s, u"pIPI"_s, ipi.pIPI, u"Alíquota do IPI"_s);
        }
        c.Valor(u"O14"_s, u"vIPI"_s, ipi.vIPI, u"Valor do Imposto sobre Produtos Industrializados"_s);
        Gerador.GerarGrupo(u"/IPITrib"_s);
    }
    Gerador.GerarGrupo(u"/IPI"_s);
}

void TNFeW::GerarII(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    const TII& ii = det.Imposto.II;
    const bool importacao = SomenteDigitos(det.Prod.CFOP).startsWith(QLatin1Char('3'));
    if (!(Positivo(ii.vBC) || Positivo(ii.vDespAdu) || Positivo(ii.vII) || Positivo(ii.vIOF) || importacao))
        return;
    Campos c{*this};
    Gerador.GerarGrupo(u"II"_s, u"P01"_s);
    c.Valor(u"P02"_s, u"vBC"_s, ii.vBC, kDescVBC);
    c.Valor(u"P03"_s, u"vDespAdu"_s, ii.vDespAdu, u"Valor das despesas aduaneiras"_s);
    c.Valor(u"P04"_s, u"vII"_s, ii.vII, u"Valor do Imposto de Importação"_s);
    c.Valor(u"P04"_s, u"vIOF"_s, ii.vIOF, u"Valor do Imposto sobre operações Financeiras"_s);
    Gerador.GerarGrupo(u"/II"_s);
}

void TNFeW::GerarPIS(int i)
{
    static const RotulosPisCofins r{
        u"PIS"_s, u"Q01"_s, u"PISAliq"_s, u"PISQtde"_s, u"PISNT"_s, u"PISOutr"_s, u"Q02"_s, u"Q03"_s, u"Q04"_s, u"Q05"_s, u"/PIS"_s,
        u"Q06"_s, u"Q07"_s, u"Q08"_s, u"Q10"_s, u"Q11"_s, u"Q09"_s,
        u"pPIS"_s, u"vPIS"_s, u"Alíquota do PIS (em percentual)"_s, u"Valor do PIS"_s,
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_s,
        u"Grupo PIS outras operações"_s};
    const TPIS& p = NFe.Det[i].Imposto.PIS;
    GerarPisCofins(*this, r, {int(p.CST), CSTPISToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd});
}

void TNFeW::GerarCOFINS(int i)
{
    static const RotulosPisCofins r{
        u"COFINS"_s, u"S01"_s, u"COFINSAliq"_s, u"COFINSQtde"_s, u"COFINSNT"_s, u"COFINSOutr"_s, u"S02"_s, u"S03"_s, u"S04"_s, u"S05"_s, u"/COFINS"_s,
        u"S06"_s, u"S07"_s, u"S08"_s, u"S09"_s, u"S10"_s, u"S11"_s,
        u"pCOFINS"_s, u"vCOFINS"_s, u"Alíquota da COFINS (em percentual)"_s, u"Valor do COFINS"_s,
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_s,
        u"Grupo COFINS outras operações"_s};
    const TCOFINS& p = NFe.Det[i].Imposto.COFINS;
    GerarPisCofins(*this, r,
                   {int(p.CST), CSTCOFINSToStr(p.CST), p.vBC, p.pCOFINS, p.vCOFINS, p.qBCProd, p.vAliqProd});
}

void TNFeW::GerarPISST(int i)
{
    static const RotulosST r{
        u"PISST"_s, u"R01"_s, u"R02"_s, u"R03"_s, u"R04"_s, u"R05"_s, u"R06"_s, u"R07"_s,
        u"pPIS"_s, u"vPIS"_s, u"indSomaPISST"_s,
        u"Alíquota do PIS (em percentual)"_s, u"Valor do PIS"_s,
        u"Indica se o valor do PIS ST compõe o valor total da NF-e"_s,
        u"As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_s,
        u"Grupo de PIS Substituição Tributária"_s};
    const TPISST& p = NFe.Det[i].Imposto.PISST;
    GerarPisCofinsST(*this, r, {p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS, IndSomaPISSTToStr(p.indSomaPISST)});
}

void TNFeW::GerarCOFINSST(int i)
{
    static const RotulosST r{
        u"COFINSST"_s, u"T01"_s, u"T02"_s, u"T03"_s, u"T04"_s, u"T05"_s, u"T06"_s, u"T07"_s,
        u"pCOFINS"_s, u"vCOFINS"_s, u"indSomaCOFINSST"_s,
        u"Alíquota da COFINS (em percentual)"_s, u"Valor do COFINS"_s,
        u"Indica se o valor da COFINS ST compõe o valor total da NF-e"_s,
        u"As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"_s,
        u"Grupo de COFINS Substituição Tributária"_s};
    const TCOFINSST& p = NFe.Det[i].Imposto.COFINSST;
    GerarPisCofinsST(*this, r,
                     {p.vBC, p.pCOFINS, p.qBCProd, p.vAliqProd, p.vCOFINS, IndSomaCOFINSSTToStr(p.indSomaCOFINSST)});
}

void TNFeW::GerarISSQN(int i)
{
    const TISSQN& iss = NFe.Det[i].Imposto.ISSQN;
    if (!(Positivo(iss.vBC) || Positivo(iss.vAliq) || Positivo(iss.vISSQN) || iss.cMunFG >= 1 ||
          !iss.cListServ.isEmpty()))
        return;
    const double versao = Versao();
    Campos c{*this};
    Gerador.GerarGrupo(u"ISSQN"_s, u"U01"_s);
    c.Valor(u"U02"_s, u"vBC"_s, iss.vBC, u"Valor da Base de Cálculo do ISSQN"_s);
    c.Taxa(u"U03"_s, u"vAliq"_s, iss.vAliq, u"Alíquota"_s);
    c.Valor(u"U04"_s, u"vISSQN"_s, iss.vISSQN, u"Valor do Imposto sobre Serviço de Qualquer Natureza"_s);
    const QString descMun = u"Código do Município FG"_s;
    Gerador.GerarCampo(fcInteiro, u"U05"_s, u"cMunFG"_s, 7, 7, 1, iss.cMunFG, descMun);
    if (!ValidarCodigoMunicipio(iss.cMunFG))
        Gerador.AdicionarAlerta(u"U05"_s, u"cMunFG"_s, descMun, kConteudoInvalido);

    const QString descLista = u"Lista Prestação de Serviços"_s;
    if (versao < 3.10)
        c.Codigo(u"U06"_s, u"cListServ"_s, 3, 4, iss.cListServ, descLista);
    else
        c.Codigo(u"U06"_s, u"cListServ"_s, 5, 5, iss.cListServ, descLista);
    if (Opcoes.ValidarListaServicos() && !iss.cListServ.isEmpty()) {
        // From 3.10 the item is written "01.01": its number is the digits around the point.
        const QString numero = versao < 3.10 ? iss.cListServ : iss.cListServ.mid(0, 2) + iss.cListServ.mid(3, 2);
        bool ok = false;
        int item = numero.toInt(&ok);
        if (!ok)
            item = 0;
        if (!ValidarCListServ(item))
            Gerador.AdicionarAlerta(u"U06"_s, u"cListServ"_s, descLista, kConteudoInvalido);
    }

    if (versao >= 2.00 && versao < 3.00)
        c.Codigo(u"U07"_s, u"cSitTrib"_s, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib), u"Código de Tributação do ISSQN"_s);
    if (versao >= 3.10) {
        c.Valor(u"U07"_s, u"vDeducao"_s, iss.vDeducao, u"Valor da Dedução"_s, 0);
        c.Valor(u"U08"_s, u"vOutro"_s, iss.vOutro, u"Valor Outras Deduções"_s, 0);
        c.Valor(u"U09"_s, u"vDescIncond"_s, iss.vDescIncond, u"Valor Desconto Incondicionado"_s, 0);
        c.Valor(u"U10"_s, u"vDescCond"_s, iss.vDescCond, u"Valor Desconto Condicionado"_s, 0);
        c.Valor(u"U12"_s, u"vISSRet"_s, iss.vISSRet, u"Valor Retenção ISS"_s, 0);
        c.Codigo(u"U13"_s, u"indISS"_s, 1, 1, IndISSToStr(iss.indISS), u"Indicador da Exigibilidade do ISS"_s);
        c.Codigo(u"U14"_s, u"cServico"_s, 1, 20, iss.cServico, u"Código do Serviço"_s, 0);
        Gerador.GerarCampo(fcInteiro, u"U15"_s, u"cMun"_s, 1, 7, 0, iss.cMun, u"Código IBGE do município"_s);
        Gerador.GerarCampo(fcInteiro, u"U16"_s, u"cPais"_s, 1, 4, 0, iss.cPais, u"Código do País"_s);
        c.Codigo(u"U17"_s, u"nProcesso"_s, 1, 30, iss.nProcesso, u"Número do Processo"_s, 0);
        c.Codigo(u"U18"_s, u"indIncentivo"_s, 1, 1, IndIncentivoToStr(iss.indIncentivo),
                 u"Indicador de Incentivo Fiscal"_s);
    }
    Gerador.GerarGrupo(u"/ISSQN"_s);
}

void TNFeW::GerarICMSUFDest(int i)
{
    const TICMSUFDest& u = NFe.Det[i].Imposto.ICMSUFDest;
    Campos c{*this};
    Gerador.GerarGrupo(u"ICMSUFDest"_s, u"NA01"_s);
    c.Valor(u"NA03"_s, u"vBCUFDest"_s, u.vBCUFDest, u"Valor da BC do ICMS na UF do destinatário"_s);
    if (Versao() >= 4.00)
        c.Valor(u"NA04"_s, u"vBCFCPUFDest"_s, u.vBCFCPUFDest, u"Valor da BC FCP na UF de destino"_s);
    c.Taxa(u"NA05"_s, u"pFCPUFDest"_s, u.pFCPUFDest, u"Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"_s);
    c.Taxa(u"NA07"_s, u"pICMSUFDest"_s, u.pICMSUFDest, u"Alíquota interna da UF do destinatário"_s);
    // Two places in every version.
    Gerador.GerarCampo(fcDec2, u"NA09"_s, u"pICMSInter"_s, 1, 5, 1, u.pICMSInter,
                       u"Alíquota interestadual das UF envolvidas"_s);
    c.Taxa(u"NA11"_s, u"pICMSInterPart"_s, u.pICMSInterPart, u"Percentual provisório de partilha entre os Estados"_s);
    c.Valor(u"NA13"_s, u"vFCPUFDest"_s, u.vFCPUFDest, u"Valor do ICMS realtivo ao Fundo de Combate à Pobreza"_s);
    c.Valor(u"NA15"_s, u"vICMSUFDest"_s, u.vICMSUFDest, u"Valor do ICMS de partilha para a UF do destinatário"_s);
    c.Valor(u"NA17"_s, u"vICMSUFRemet"_s, u.vICMSUFRemet, u"Valor do ICMS de partilha para a UF do remetente"_s);
    Gerador.GerarGrupo(u"/ICMSUFDest"_s);
}

void TNFeW::GerarImpostoDevol(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    Gerador.GerarGrupo(u"impostoDevol"_s, u"U50"_s);
    Gerador.GerarCampo(fcDec2, u"U51"_s, u"pDevol"_s, 1, 5, 1, det.pDevol,
                       u"Percentual da Mercadoria Devolvida"_s);
    Gerador.GerarGrupo(u"IPI"_s, u"U60"_s);
    Gerador.GerarCampo(fcDec2, u"U61"_s, u"vIPIDevol"_s, 1, 15, 1, det.vIPIDevol,
                       u"Valor do IPI Devolvido"_s);
    Gerador.GerarGrupo(u"/IPI"_s);
    Gerador.GerarGrupo(u"/impostoDevol"_s);
}

// One observation of the item; the field name is an attribute, escaped like every value from outside.
static void GerarObservacaoItem(TGerador& g, const QString& grupo, const TobsItem& obs, const QString& idGrupo,
                                const QString& idAlerta, const QString& idTexto)
{
    g.GerarGrupo(grupo + AtributoXML(u"xCampo"_s, obs.xCampo), idGrupo);
    const QString campo = obs.xCampo.trimmed();
    const QString descricao = u"Identificação do Campo"_s;
    if (campo.size() > 20)
        g.AdicionarAlerta(idAlerta, u"xCampo"_s, descricao, u"Tamanho maior que o máximo permitido"_s);
    else if (campo.isEmpty())
        g.AdicionarAlerta(idAlerta, u"xCampo"_s, descricao, u"Nenhum valor informado"_s);
    g.GerarCampo(fcTexto, idTexto, u"xTexto"_s, 1, 60, 1, obs.xTexto, u"Conteúdo do Campo"_s);
    g.FecharGrupo(grupo);
}

void TNFeW::GerarObsItem(int i)
{
    const TDetCollectionItem& det = NFe.Det[i];
    if (det.obsCont.xTexto.isEmpty() && det.obsFisco.xTexto.isEmpty())
        return;
    Gerador.GerarGrupo(u"obsItem"_s, u"VA01"_s);
    if (!det.obsCont.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsCont"_s, det.obsCont, u"VA02"_s, u"VA03"_s, u"VA04"_s);
    if (!det.obsFisco.xTexto.isEmpty())
        GerarObservacaoItem(Gerador, u"obsFisco"_s, det.obsFisco, u"VA05"_s, u"VA06"_s, u"VA07"_s);
    Gerador.GerarGrupo(u"/obsItem"_s);
}

} // namespace tavoren::nfe
