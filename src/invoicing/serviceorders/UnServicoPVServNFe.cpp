/*
 * Issues, files, sends, consults, prints and cancels the NF-e of one service order. Gerar reads
 * the order with one wide query, lets TMontador turn the rows into a note in the component's list,
 * signs and validates it, and records its key in nfeserv. Enviar needs that list filled, whereas
 * Consultar, Imprimir and Cancelar start from the recorded key. CodigoServico and the session's
 * company select the records throughout, and Configurar has to come before the actions. Errors are
 * thrown, and progress and web requests go through two optional callbacks.
 */
#include "UnServicoPVServNFe.h"

#include "framework/data/ConversionError.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "invoicing/nfe/ItemNotaNFe.h"
#include "serviceorders/EventosServ.h"
#include "serviceorders/UnServicoPVServEfetivar.h"

#include "dfe/DFeConversao.h"
#include "nfe/model/NFeConversao.h"
#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/NFeEvento.h"
#include "nfe/ws/NFeWebServices.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace tavoren {

using namespace nfe;
using namespace dfe;

namespace {

// Tells a denied note from a rejected one. Sending only reports a denial, while Consultar also
// stores its protocol through GravarDenegacao.
bool Denegacao(int cStat)
{
    return cStat == 110 || cStat == 301 || cStat == 302;
}

QString DataHoraBanco(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

QString Data(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Builds SQL that replaces a null or blank column by a fixed text. Vazio("transp_mun.mundes", ".")
// gives '.' when the order has no carrier, because the left join then leaves the column null. The
// default is pasted between quotes, so it must not contain a quote itself.
QString Vazio(const QString& coluna, const QString& padrao)
{
    return QStringLiteral("case when %1 is null or trim(%1)='' then '%2' else %1 end").arg(coluna, padrao);
}

// Builds the columns of one tax, PIS or COFINS, from the single tax situation code both share.
// With code '01' the group is 'Aliq', the base is the item's total and the quantity columns are 0.
// With '03' the group is 'Qtde', base and rate are 0, and the quantity and value per unit are
// filled. With '06' the group is 'NT' and all of these are 0. The tax amount itself is taken from
// the order in every case.
QString PisCofins(const QString& prefixo, const QString& grupo, const QString& aliquota, const QString& pauta,
                  const QString& valor, const QString& tag)
{
    const QString cst = QStringLiteral("servicstpiscofinscod");
    const QString aliq = QStringLiteral("%1 in ('01','02','50','73','98','99')").arg(cst);
    return QStringLiteral("case when %1 then 'Aliq' when %2 in ('03') then 'Qtde' "
                          "when %2 in ('04','05','06','07','08','09') then 'NT' else '' end as %3_%4_Grupo,\n")
               .arg(aliq, cst, prefixo, grupo) +
           QStringLiteral("       %1 as %2_CST,\n").arg(cst, prefixo) +
           QStringLiteral("       case when %1 then round(servivltotal,2) else 0 end as %2_vBC,\n").arg(aliq, prefixo) +
           QStringLiteral("       case when %1 then round(%2,2) else 0 end as %3_p%4,\n").arg(aliq, aliquota, prefixo, tag) +
           QStringLiteral("       case when %1 in ('03') then round(serviqtde,4) else 0 end as %2_qBCProd,\n")
               .arg(cst, prefixo) +
           QStringLiteral("       case when %1 in ('03') then round(%2,4) else 0 end as %3_vAliqProd,\n")
               .arg(cst, pauta, prefixo) +
           QStringLiteral("       round(%1,2) as %2_v%3").arg(valor, prefixo, tag);
}

} // namespace

TServicoPVServNFe::TServicoPVServNFe() = default;

void TServicoPVServNFe::Configurar()
{
    DMVuvuNFE.Configurar();
}

// Without a callback the text is dropped, so the service also works with no window, as in the
// cancellation installed by InstalarNFeServico.
void TServicoPVServNFe::InformarProgresso(const QString& Texto, int Tipo)
{
    if (AoProgresso)
        AoProgresso(Texto, Tipo);
}

// Returns only when the request has ended, in either branch. Callers rely on this: their lambdas
// capture locals by reference and they read the results in the next statement. An executor that
// returned early would break them. Requests must not touch the database, since they may run on
// another thread.
void TServicoPVServNFe::Requisitar(const std::function<void()>& Requisicao)
{
    if (ExecutorRequisicoes)
        ExecutorRequisicoes(Requisicao);
    else
        Requisicao();
}

// A configuration column that does not exist reads as empty text, so callers see it as a setting
// not made.
QString TServicoPVServNFe::ValorConf(const char* Coluna) const
{
    const TField* f = DMConfig.QConf.FindField(QString::fromLatin1(Coluna));
    return f ? f->AsString().trimmed() : QString();
}

// The record holds "NFe" followed by the key, and this returns the digits alone. Statements that
// search by nfeservchave therefore have to put the prefix back, while file names and web requests
// use the bare digits.
QString TServicoPVServNFe::ChaveGravada() const
{
    return ExtrairDigitos(AbrirConsultaValor(QStringLiteral("select nfeservchave from nfeserv where nfeservservcod = :0 "
                                                            "and nfeservnfempparcod = :1"),
                                             QVariantList{CodigoServico, Sessao().Empresa})
                              .toString());
}

// ---- the build statement -----------------------------------------------------------------------------------------

QString TServicoPVServNFe::MontarConsulta()
{
    // The aliases are the contract with TMontador, which reads the columns by these names, so a
    // renamed alias must be changed there too. Each row is one item of the order with the header
    // data repeated. For indPag, an operation outside 'VE', 'VV' and 'VI' gives 2; a 'VE' sale
    // whose plan has an average term of 30 gives 1; and without a plan the comparison with null
    // fails and gives 0.
    const QStringList c{
        QStringLiteral("servcod as cNF"),
        QStringLiteral("opnfdes as natOp"),
        QStringLiteral("case when opnftopnfcod not in ('VE','VV','VI') then 2 when (plpgpzmedio > 0) then 1 else 0 "
                       "end as indPag"),
        QStringLiteral("servnfserie as serie"),
        QStringLiteral("servnfnum as nNF"),
        QStringLiteral("servcadhorario as dEmi"),
        QStringLiteral("cast(servcadhorario as date) as dSaiEnt"),
        QStringLiteral("servcadhorario as hSaiEnt"),
        QStringLiteral("case when opnfnat='E' then 0 else 1 end as tpNF"),
        QStringLiteral("emi_uf.ufcodibge as emi_cUF"),
        QStringLiteral("dest_uf.ufcodibge as dest_cUF"),
        QStringLiteral("emi_mun.muncodibge as emi_cMun"),
        QStringLiteral("emi_par.parcnpjcpf as emi_CNPJ"),
        QStringLiteral("emi_par.pardes as emi_xNome"),
        QStringLiteral("emi_par.parfan as emi_xFant"),
        QStringLiteral("emi_par.parrua as emi_xLgr"),
        QStringLiteral("'.' as emi_nro"),
        QStringLiteral("'.' as emi_xCpl"),
        QStringLiteral("emi_par.parbai as emi_xBairro"),
        QStringLiteral("emi_mun.mundes as emi_xMun"),
        QStringLiteral("emi_uf.ufsigla as emi_UF"),
        QStringLiteral("emi_par.parcep as emi_CEP"),
        QStringLiteral("1058 as emi_cPais"),
        QStringLiteral("'BRASIL' as emi_xPais"),
        QStringLiteral("emi_par.pardddfone as emi_dddfone"),
        QStringLiteral("emi_par.parfone as emi_fone"),
        QStringLiteral("emi_par.parierg as emi_IE"),
        QStringLiteral("dest_par.parcnpjcpf as dest_CNPJ"),
        QStringLiteral("cast(dest_par.pardes as varchar(60)) as dest_xNome"),
        QStringLiteral("dest_par.parrua as dest_xLgr"),
        QStringLiteral("'*' as dest_nro"),
        QStringLiteral("'*' as dest_xCpl"),
        QStringLiteral("dest_par.parbai as dest_xBairro"),
        QStringLiteral("dest_mun.muncodibge as dest_cMun"),
        QStringLiteral("dest_mun.mundes as dest_xMun"),
        QStringLiteral("dest_uf.ufsigla as dest_UF"),
        QStringLiteral("dest_par.parcep as dest_CEP"),
        QStringLiteral("1058 as dest_cPais"),
        QStringLiteral("'BRASIL' as dest_xPais"),
        QStringLiteral("dest_par.pardddfone as dest_dddfone"),
        QStringLiteral("dest_par.parfone as dest_fone"),
        QStringLiteral("cast(dest_par.paremail as varchar(60)) as dest_email"),
        QStringLiteral("i.cli_ie_ent as dest_IE"),
        QStringLiteral("serviproservcod as cProd_cod"),
        QStringLiteral("proservdes as xProd"),
        QStringLiteral("serviobs as infAdProd"),
        QStringLiteral("proservncm as servncm"),
        QStringLiteral("servicfopcod as CFOP"),
        QStringLiteral("round(serviqtde,4) as qCom"),
        QStringLiteral("round(servivltotal/serviqtde,4) as vUnCom"),
        QStringLiteral("round(servivltotal,2) as vProd"),
        QStringLiteral("round(servvltotal,2) as vNF"),
        QStringLiteral("round(servibasecalc,2) as issqn_vBC"),
        QStringLiteral("round(servialiqissqn,2) as issqn_vAliq"),
        QStringLiteral("round(servivlissqn,2) as issqn_vISSQN"),
        QStringLiteral("emi_mun.muncodibge as issqn_cMunFG"),
        QStringLiteral("cast('01.01' as varchar(10)) as issqn_cListServ"),
        QStringLiteral("cast('N' as varchar(1)) as issqn_cSitTrib"),
        QStringLiteral("1058 as issqn_cPais"),
        QStringLiteral("serviproservcod as issqn_cServico"),
        QStringLiteral("emi_mun.muncodibge as issqn_cMun"),
        QStringLiteral("cast(servcadhorario as date) as issqn_dtCompet"),
        PisCofins(QStringLiteral("pis"), QStringLiteral("PIS"), QStringLiteral("servialiqpis"),
                  QStringLiteral("servivlpautapis"), QStringLiteral("servivlpis"), QStringLiteral("PIS")),
        PisCofins(QStringLiteral("cofins"), QStringLiteral("COFINS"), QStringLiteral("servialiqcofins"),
                  QStringLiteral("servivlpautacofins"), QStringLiteral("servivlcofins"), QStringLiteral("COFINS")),
        QStringLiteral("cast(coalesce(servtipofrete,'0') as integer) as modFrete"),
        Vazio(QStringLiteral("transp_par.parcnpjcpf"), QStringLiteral("0")) + QStringLiteral(" as transp_CNPJ"),
        Vazio(QStringLiteral("transp_par.parierg"), QString()) + QStringLiteral(" as transp_IE"),
        Vazio(QStringLiteral("transp_par.pardes"), QStringLiteral(".")) + QStringLiteral(" as transp_xNome"),
        Vazio(QStringLiteral("transp_par.parrua"), QStringLiteral(".")) + QStringLiteral(" as transp_xEnder"),
        Vazio(QStringLiteral("transp_mun.mundes"), QStringLiteral(".")) + QStringLiteral(" as transp_xMun"),
        Vazio(QStringLiteral("transp_uf.ufsigla"), QStringLiteral(".")) + QStringLiteral(" as transp_UF"),
        QStringLiteral("veiplaca as vei_placa"),
        QStringLiteral("veiufplaca as vei_UF"),
        QStringLiteral("tctdoc as pag_tctdoc"),
        QStringLiteral("servobs as obs"),
    };
    // The plain joins decide whether there is a note at all: an order without items, or with an
    // operation of another status or of type 'AJ', gives no rows, which PreencherTotais later
    // reports. Plan, collection type and vehicle are left joins, so their absence only leaves
    // nulls. The ordering keeps an order's rows together, as Linha needs.
    return QStringLiteral("select ") + c.join(QStringLiteral(",\n       ")) +
           QStringLiteral(
               "\nfrom serv\n"
               "     join opnf on servopnfcod = opnfcod\n"
               "                  and opnfsta in ('C','GC')\n"
               "                  and opnftopnfcod <> 'AJ'\n"
               "     join servi  on  servcod = serviservcod\n"
               "     join proserv on serviproservcod = proservcod\n"
               "     left join plpg on servplpgcod   = plpgcod\n")
           + JuncoesEmitenteDestinatario(QStringLiteral("servempparcod"), QStringLiteral("servcliparcod"))
           + QStringLiteral("     left join tc on servtccod = tccod\n")
           + JuncoesTransportadora(QStringLiteral("servtranspcod"))
           + QStringLiteral(
               "     left join vei on servveicod = veicod\n"
               "where servcod in (:0) and servempparcod=:1\n"
               "order by servnfnum,cProd_cod");
}

// ---- building the note -----------------------------------------------------------------------------------------

class TServicoPVServNFe::TMontador : private TColunasNota {
public:
    // Reads the issuer's tax regime once for the whole build. Only 'SN' selects Simples Nacional;
    // another value, or a company with no regime linked, counts as the normal regime.
    TMontador(TServicoPVServNFe& s, const QString& chaveGravada)
        : m_s(s)
        , m_chaveGravada(chaveGravada)
    {
        const QString regime =
            AbrirConsultaValor(QStringLiteral("select regtribtipo from regtrib join emp on empregtribcod = regtribcod "
                                              "and empparcod =:0"),
                               Sessao().Empresa)
                .toString()
                .trimmed();
        m_crt = regime == QLatin1String("SN") ? crtSimplesNacional : crtRegimeNormal;
    }

    // Works as a control break on the order's code. For two rows of order 57, the first differs
    // from the starting "0", so a header is made and the item added; the second matches, so only
    // its item is added. A row with another code would first close the note before it. Rows of one
    // order must therefore arrive together.
    void Linha(const TDataSet& q)
    {
        const QString cNF = q[u"cNF"].AsString();
        if (cNF != m_anterior) {
            if (m_anterior != QLatin1String("0"))
                PreencherTotais();
            PreencherCabecalho(q);
        }
        LerItem(q);
        m_anterior = cNF;
    }

    // Writes the totals, carrier, payment and observation gathered from the rows, then closes the
    // note. The last note has no following row to trigger this, so MontarNotas calls it once more
    // after the loop.
    void PreencherTotais();

private:
    void PreencherCabecalho(const TDataSet& q);
    static void LerEndereco(TEndereco& e, const TDataSet& q, const char* prefixo);
    void Cobranca(const QString& cNF);
    void LerItem(const TDataSet& q);
    void AdicionarItem(const TDataSet& q);

    TServicoPVServNFe& m_s;
    // Digits of the key recorded earlier, or something shorter when there is none. In a 44-digit
    // key the state (2), year and month (4), CNPJ (14), model (2), series (3), number (9) and
    // issuing form (1) take 35 digits, so the numeric code is the 8 digits from offset 35,
    // followed by the check digit.
    QString m_chaveGravada;
    TdfeCRT m_crt = crtRegimeNormal;
    // The note being filled, owned by the component's list. It is null before the first header and
    // after the totals, and PreencherTotais takes null to mean that no row came.
    NotaFiscal* m_nota = nullptr;
    // Code of the order in the previous row; "0" means no row has been read yet.
    QString m_anterior = QStringLiteral("0");
    // Running sums over the items, except m_vNF, which is the order's own total repeated in each
    // row.
    double m_vProd = 0, m_vBC = 0, m_vISS = 0, m_vPIS = 0, m_vCOFINS = 0, m_vNF = 0;
    QDate m_competencia;
    TTransporteNota m_tr;
    QString m_obs, m_tcDoc;
    int m_indPag = 0;
};

// Starts a note from the first row of an order. The sums and texts of a previous note are cleared
// first, or they would flow into this one's totals.
void TServicoPVServNFe::TMontador::PreencherCabecalho(const TDataSet& q)
{
    m_vProd = m_vBC = m_vISS = m_vPIS = m_vCOFINS = m_vNF = 0;
    m_competencia = {};
    m_tr = {};
    m_obs.clear();
    m_nota = &m_s.DMVuvuNFE.VUVuNFe1.NotasFiscais().Add();
    TNFe& n = m_nota->NFe;
    const TConfiguracoesNFe& conf = m_s.DMVuvuNFE.VUVuNFe1.Configuracoes();
    bool ok = false;

    TIde& ide = n.Ide;
    ide.cUF = I(q, "emi_cUF");
    ide.natOp = T(q, "natOp");
    m_indPag = I(q, "indPag");
    // The range check guards the cast: a number outside 0 to 2 would make an enumerator that does
    // not exist, so the component's default stays instead.
    if (m_indPag >= 0 && m_indPag <= 2)
        ide.indPag = TdfeIndicadorPagamento(m_indPag);
    const QString serie = T(q, "serie");
    // toInt alone would turn an unreadable series into 0 and the note would go out under that
    // series. With the check, an empty series or one like "1A" stops the build.
    ide.serie = serie.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(serie));
    ide.nNF = I(q, "nNF");
    // The numeric code is drawn once, never the note's number; a note built again takes it back from the key
    // recorded for the order, so its key does not change.
    ide.cNF = m_chaveGravada.size() == 44 ? m_chaveGravada.mid(35, 8).toInt() : 0;
    // When the column gives no valid date and time, the date part at noon is used, so the note
    // still has a complete moment of issue.
    QDateTime emissao = q[u"dEmi"].AsDateTime();
    if (!emissao.isValid())
        emissao = QDateTime(q[u"dSaiEnt"].AsDate(), QTime(12, 0));
    ide.dEmi = emissao;
    ide.dSaiEnt = q[u"hSaiEnt"].AsDateTime();
    ide.tpNF = I(q, "tpNF") == 0 ? tnEntrada : tnSaida;
    ide.cMunFG = I(q, "emi_cMun");
    // Compares the IBGE state codes of issuer and recipient; different codes make the operation
    // interstate.
    ide.idDest = I(q, "emi_cUF") == I(q, "dest_cUF") ? doInterna : doInterestadual;
    ide.finNFe = fnNormal;
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal; // whatever issuing form the INI names: a service note is never in contingency
    ide.tpAmb = conf.WebServices().Ambiente;
    ide.procEmi = peAplicativoContribuinte;
    ide.indPres = pcOutros;

    TEmit& e = n.Emit;
    e.CNPJCPF = T(q, "emi_CNPJ");
    e.xNome = L(T(q, "emi_xNome"));
    e.xFant = L(T(q, "emi_xFant"));
    LerEndereco(e.EnderEmit, q, "emi");
    e.IE = ExtrairDigitos(T(q, "emi_IE"));
    // The Federal District has no municipalities, so the same registration serves as the municipal
    // one there. Issuers in other states send no municipal registration.
    if (T(q, "emi_UF") == QLatin1String("DF"))
        e.IM = ExtrairDigitos(T(q, "emi_IE"));
    e.CRT = m_crt;

    TDest& d = n.Dest;
    d.CNPJCPF = T(q, "dest_CNPJ");
    d.xNome = L(T(q, "dest_xNome"));
    LerEndereco(d.EnderDest, q, "dest");
    d.email = T(q, "dest_email");
    // Three outcomes follow. "ISENTO" makes an exempt recipient, a text with digits such as
    // "123.456" makes a contributor registered as 123456, and a text without digits makes a
    // non-contributor. Only the last is marked as final consumer below.
    const QString ie = T(q, "dest_IE");
    if (ie == QLatin1String("ISENTO")) {
        d.indIEDest = inIsento;
    } else {
        d.IE = ExtrairDigitos(ie);
        // A recipient without any registration is no contributor: 1 would ask the authority for the registration.
        d.indIEDest = d.IE.isEmpty() ? inNaoContribuinte : inContribuinte;
    }
    ide.indFinal = d.indIEDest == inNaoContribuinte ? cfConsumidorFinal : cfNao;
    m_tcDoc = T(q, "pag_tctdoc");

    // Loads the installments now because PreencherTotais chooses the payment form and term by
    // whether the note has any.
    Cobranca(q[u"cNF"].AsString());
}

// The issuer's and the recipient's addresses are the same columns under their prefix ("emi_", "dest_").
void TServicoPVServNFe::TMontador::LerEndereco(TEndereco& e, const TDataSet& q, const char* prefixo)
{
    // Returns a temporary whose characters live only until the end of the full expression. The two
    // readers below use it inside a single call, and the pointer must not be kept longer.
    const auto coluna = [prefixo](const char* nome) { return QByteArray(prefixo) + '_' + nome; };
    const auto t = [&](const char* nome) { return T(q, coluna(nome).constData()); };
    const auto i = [&](const char* nome) { return I(q, coluna(nome).constData()); };
    e.xLgr = L(t("xLgr"));
    e.nro = L(t("nro"));
    e.xCpl = L(t("xCpl"));
    e.xBairro = L(t("xBairro"));
    e.cMun = i("cMun");
    e.xMun = L(t("xMun"));
    e.UF = L(t("UF"));
    // The postal code becomes a number, so a leading zero is not kept: "01234-567" is stored as
    // 1234567. A text without digits gives 0.
    e.CEP = ExtrairDigitos(t("CEP")).toInt();
    e.cPais = i("cPais");
    e.xPais = t("xPais");
    e.fone = L(t("dddfone") + t("fone"));
}

void TServicoPVServNFe::TMontador::Cobranca(const QString& cNF)
{
    // Takes the order's installments in this company, leaving out those with status 'X'. The
    // number joins document and installment, so document 120 and installment 2 read "120/2".
    TQuery cpr(QStringLiteral("select cprdocnum||'/'||cprpgcod as numero,cprpgdvenc,cprpgv,cprpgtccod\n"
                              "from cpr\n"
                              "join cprpg on cprcod=cprpgcprcod and cprpgcprempparcod = cprempparcod\n"
                              "where cprservcod = :0 and cprempparcod = :1 and cprpgsta <> 'X'\n"
                              "order by cprpgdvenc, cprpgcod"));
    cpr.Open(QVariantList{cNF.toInt(), Sessao().Empresa});
    TCobr& cobr = m_nota->NFe.Cobr;
    for (cpr.First(); !cpr.Eof(); cpr.Next()) {
        TDupCollectionItem& dup = *cobr.Dup.Add();
        dup.nDup = cpr[u"numero"].AsString().trimmed();
        dup.dVenc = QDateTime(cpr[u"cprpgdvenc"].AsDate(), QTime(0, 0));
        dup.vDup = cpr[u"cprpgv"].AsFloat();
        // Original and net value grow by the same amount, because no discount is recorded: two
        // installments of 150.00 give 300.00 in both. An order without installments leaves the
        // bill untouched.
        cobr.Fat.vOrig = double(cobr.Fat.vOrig) + cpr[u"cprpgv"].AsFloat();
        cobr.Fat.vLiq = double(cobr.Fat.vLiq) + cpr[u"cprpgv"].AsFloat();
    }
}

// Adds one row to the running sums and creates its item. Carrier, date and observation belong to
// the order and are the same in each of its rows, so keeping the last one read is enough.
void TServicoPVServNFe::TMontador::LerItem(const TDataSet& q)
{
    m_vProd += D(q, "vProd");
    m_vPIS += D(q, "pis_vPIS");
    m_vCOFINS += D(q, "cofins_vCOFINS");
    m_vBC += D(q, "issqn_vBC");
    m_vISS += D(q, "issqn_vISSQN");
    // Assigned, not added: with three items, summing would count the order's total three times.
    m_vNF = D(q, "vNF");
    m_tr.Ler(q);
    m_competencia = q[u"issqn_dtCompet"].AsDate();
    m_obs = q[u"obs"].AsString();
    AdicionarItem(q);
}

void TServicoPVServNFe::TMontador::AdicionarItem(const TDataSet& q)
{
    TNFe& n = m_nota->NFe;
    TDetCollectionItem& item = *n.Det.Add();
    TProd& p = item.Prod;
    // Read after Add, so the first item gets number 1.
    p.nItem = n.Det.Count();
    p.cProd = T(q, "cProd_cod");
    p.xProd = L(T(q, "xProd"));
    // A service item without an NCM goes as a service, which the note marks "00".
    p.NCM = L(T(q, "servncm")).trimmed();
    if (p.NCM.isEmpty())
        p.NCM = QStringLiteral("00");
    p.CFOP = QString::number(I(q, "CFOP"));
    p.uCom = QStringLiteral("UN");
    p.uTrib = QStringLiteral("UN");
    p.qCom = D(q, "qCom");
    // The taxable unit is the same "UN" as the commercial one, so quantity and unit price must be
    // the same too.
    p.qTrib = p.qCom;
    p.vUnCom = D(q, "vUnCom");
    p.vUnTrib = p.vUnCom;
    p.vProd = D(q, "vProd");
    p.indTot = itSomaTotalNFe;
    item.infAdProd = L(T(q, "infAdProd"));
    // Works on the text made from the integer above, so the comparison does not depend on how the
    // column was formatted. The state of consumption comes from the recipient's address, which the
    // header step has already filled.
    if (p.CFOP == QLatin1String("6661")) {
        p.comb.cProdANP = 650101001;
        p.comb.UFcons = n.Dest.EnderDest.UF;
    }

    TISSQN& iss = item.Imposto.ISSQN;
    iss.vBC = D(q, "issqn_vBC");
    iss.vAliq = D(q, "issqn_vAliq");
    iss.vISSQN = D(q, "issqn_vISSQN");
    iss.cMunFG = I(q, "issqn_cMunFG");
    iss.cListServ = T(q, "issqn_cListServ");
    bool ok = false;
    // The conversion reports failure through ok; in that case the component's default stays in
    // place of an unknown situation.
    const TdfeISSQNcSitTrib situacao = StrToCSitTrib(ok, T(q, "issqn_cSitTrib"));
    if (ok)
        iss.cSitTrib = situacao;
    iss.cServico = T(q, "issqn_cServico");
    iss.cMun = I(q, "issqn_cMun");
    iss.cPais = I(q, "issqn_cPais");

    // The two group names must match the aliases PisCofins builds. A problem found while reading
    // the taxes arrives through the callback and is thrown, which stops the build before anything
    // is signed.
    LerPisCofinsItem(item.Imposto, q, QStringLiteral("pis_PIS_Grupo"), QStringLiteral("cofins_COFINS_Grupo"),
                     [](const QString& erro) { throw std::runtime_error(erro.toStdString()); });
}

void TServicoPVServNFe::TMontador::PreencherTotais()
{
    // No header was made, meaning the query returned nothing. The message lists the conditions its
    // joins impose.
    if (!m_nota)
        throw std::runtime_error("Nenhuma nota de serviço a gerar: o serviço não existe nesta empresa, não tem itens, "
                                 "sua operação não é fiscal (ou é de ajuste) ou falta o município do emitente ou do "
                                 "destinatário.");
    TNFe& n = m_nota->NFe;
    // The note's total comes from the order, while the service totals below are the sums of the
    // items. Nothing here compares the two.
    n.Total.ICMSTot.vNF = m_vNF;
    TISSQNtot& t = n.Total.ISSQNtot;
    t.vServ = m_vProd;
    t.vBC = m_vBC;
    t.vISS = m_vISS;
    t.vPIS = m_vPIS;
    t.vCOFINS = m_vCOFINS;
    t.dCompet = QDateTime(m_competencia, QTime(0, 0));

    bool ok = false;
    // An unknown freight code leaves the component's default, as with the item's tax situation.
    const TdfeModalidadeFrete modalidade = StrToModFrete(ok, m_tr.modFrete);
    if (ok)
        n.Transp.modFrete = modalidade;
    // An order without a carrier brings the query's default "0", which is one character long and
    // skips the block. A CPF has 11 digits and a CNPJ 14, so both pass.
    if (m_tr.CNPJ.trimmed().size() > 10) {
        TTransporta& tr = n.Transp.Transporta;
        tr.CNPJCPF = ExtrairDigitos(m_tr.CNPJ);
        tr.xNome = L(m_tr.Nome);
        tr.IE = L(m_tr.IE);
        tr.xEnder = L(m_tr.Ender);
        tr.xMun = L(m_tr.Mun);
        tr.UF = L(m_tr.UF);
    }
    if (!m_tr.placa.isEmpty()) {
        n.Transp.veicTransp.placa = L(m_tr.placa);
        n.Transp.veicTransp.UF = L(m_tr.placaUF);
    }

    // The 4.00 layout names the payment in pag: the order's collection type, instalments when it has any.
    TpagCollectionItem& pag = *n.pag.New();
    pag.tPag = TdfeFormaPagamento(FormaPagamentoNota(QString(), m_tcDoc, n.Cobr.Dup.Count() > 0, fpOutro));
    // The generic payment form says nothing by itself, so it goes with a description; the other
    // forms carry none.
    if (pag.tPag == fpOutro)
        pag.xPag = QStringLiteral("SERVICO");
    // The condition is the whole "or". Installments, or a plan with an average term, make it a
    // term payment. Everything else is a cash payment, including an operation whose indPag is 2
    // and that has no installments.
    pag.indPag = n.Cobr.Dup.Count() > 0 || m_indPag == 1 ? ipPrazo : ipVista;
    pag.vPag = m_vNF;

    const QString obs = m_obs.trimmed();
    // A lone "." or "0" counts as no observation, so such fillers are not printed on the note.
    if (!(obs.isEmpty() || obs == QLatin1String(".") || obs == QLatin1String("0"))) {
        QString texto = m_obs;
        // The pair is replaced before the single characters; otherwise each Windows line end would
        // turn into two spaces.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
        texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // Text is wrapped at a width of 55 and at most nine lines are taken, so the rest of a long
        // observation is not sent.
        const QStringList linhas = QuebrarTextoLinhas(texto, 55, true, false);
        for (int i = 0; i < linhas.size() && i < 9; ++i)
            n.InfAdic.infCpl += linhas[i].trimmed();
    }
    // Marks the note as closed. The next one needs a header first, and calling this method again
    // without one throws.
    m_nota = nullptr;
}

// Rebuilds the list from the database, discarding what it held. The certificate is chosen here
// because signing follows in Gerar. The recorded key is read before GravarArquivos writes to it,
// so a rebuilt note can reuse its numeric code.
void TServicoPVServNFe::MontarNotas()
{
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    notas.Clear();
    DMVuvuNFE.VUVuNFe1.Configuracoes().Certificados().setNumeroSerie(ValorConf("conf_cert_num_serie"));
    TQuery q(MontarConsulta());
    q.Open(QVariantList{CodigoServico, Sessao().Empresa});
    TMontador montador(*this, ChaveGravada());
    for (q.First(); !q.Eof(); q.Next())
        montador.Linha(q);
    montador.PreencherTotais();
}

// Runs the steps in an order that matters: build, generate, sign, validate and only then file. An
// exception in one step skips the rest, so a failure before filing leaves the recorded key as it
// was.
void TServicoPVServNFe::Gerar()
{
    // Returns the reason the company's data cannot issue a note; empty text means it can. Checking
    // first avoids building a note only to have it refused.
    if (const QString emitente = MotivoEmitenteIncompleto(Sessao().Empresa); !emitente.isEmpty())
        throw std::runtime_error(emitente.toStdString());
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    notas.Clear();
    MontarNotas();
    InformarProgresso(QStringLiteral("Gerando..."));
    notas.GerarNFe();
    // The schemas ask for the signature, so the note is signed before it is validated.
    InformarProgresso(QStringLiteral("Assinando..."));
    notas.Assinar();
    InformarProgresso(QStringLiteral("Validando..."));
    notas.Validar();
    GravarArquivos();
    InformarProgresso(QStringLiteral("Arquivo Gerado"), 3);
}

// ---- filing ----------------------------------------------------------------------------------------------------

// The order's NF-e record, made from the order when it has none: the key written next must not be lost.
void TServicoPVServNFe::GarantirLinhaNFeServ()
{
    // An update alone would change no row, and report nothing, for an order without a record. The
    // conflict clause leaves an existing record as it is, with its key and protocol, so this can
    // run before each filing.
    ExecutarComando(QStringLiteral("insert into nfeserv (nfeservservcod, nfeservnfempparcod, nfeservnfparcod, "
                                   "nfeservnfnum, nfeservnfserie) "
                                   "select servcod, servempparcod, servcliparcod, servnfnum, servnfserie from serv "
                                   "where servcod = :0 and servempparcod = :1 "
                                   "on conflict (nfeservservcod) do nothing"),
                    QVariantList{CodigoServico, Sessao().Empresa});
}

// Files the signed note and then records it. The file is written first and a failed write throws,
// so the record does not receive the key of a note that was not saved here.
void TServicoPVServNFe::GravarArquivos()
{
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    QString instalacao = ValorConf("confdirinst");
    instalacao.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (int i = 0; i < notas.Count(); ++i) {
        NotaFiscal& nota = notas[i];
        const QDate emissao = nota.NFe.Ide.dEmi.date();
        // The folder follows the note's issue date and not the current day. For company 3 and a
        // note issued in March, the file goes under XML_AUTOMATICO/3, then the year, then the name
        // NomeMes gives for month 3.
        const QString ano = instalacao + QStringLiteral("/XML_AUTOMATICO/") + QString::number(Sessao().Empresa) +
                            QLatin1Char('/') + QString::number(emissao.year());
        const QString mes = ano + QLatin1Char('/') + NomeMes(emissao.month());
        // Creates missing parent folders as well. Its result is not looked at, because a folder
        // that could not be made shows up as a failed write below.
        QDir().mkpath(mes);
        const QString id = nota.NFe.infNFe.Id;
        if (!nota.GravarXML(id + QStringLiteral("-nfe.xml"), mes))
            throw std::runtime_error(
                ("Não foi possível gravar o arquivo " + QDir(mes).filePath(id + QStringLiteral("-nfe.xml")))
                    .toStdString());

        InformarProgresso(QStringLiteral("Atualizando Chave...") + id);
        // Must come before the update, which needs a row to change.
        GarantirLinhaNFeServ();
        ExecutarComando(QStringLiteral("update nfeserv set nfeservchave = :0,nfeserv_xml_id =:1 "
                                       "where nfeservservcod =:2 and nfeservnfempparcod =:3 "),
                        QVariantList{id, id, CodigoServico, Sessao().Empresa});

        // The XML text goes into the database only when the switch is "S", the configured folder
        // exists and it already holds this note's file. That file is named by digits alone, unlike
        // the one written above, whose name keeps the "NFe" prefix.
        const QString pastaXml = ValorConf("conf_dir_arq_xml");
        if (ValorConf("conf_grava_xml_bd") == QLatin1String("S") && !pastaXml.isEmpty() &&
            QFileInfo(pastaXml).isDir() &&
            QFileInfo::exists(QDir(pastaXml).filePath(ExtrairDigitos(id) + QStringLiteral("-nfe.xml"))))
            ExecutarComando(QStringLiteral("update nfeserv set nfeserv_texto_xml = :0 where nfeservservcod= :1 "
                                           "and nfeservnfempparcod = :2"),
                            QVariantList{nota.XMLAssinado(), CodigoServico, Sessao().Empresa});
    }
}

// ---- sending -----------------------------------------------------------------------------------------------------

void TServicoPVServNFe::Enviar()
{
    // The list is filled by Gerar in this same object and is empty after Imprimir, so a note that
    // has been generated and then printed must be generated again before it can be sent.
    if (DMVuvuNFE.VUVuNFe1.NotasFiscais().Count() == 0)
        throw std::runtime_error("Gere o XML da nota antes de enviá-la.");
    // False means the batch's answer was not final and has been reported already; there is no
    // protocol to treat yet.
    if (!EnviarLote())
        return;
    TratarRetornoEnvio();
}

// Checks the service's status, delivers the batch and asks for its result. Failure of the first
// two throws, so nothing is delivered while the service is reported down. A batch that was
// delivered but not yet processed returns false instead, since the note may still be authorised
// and Consultar can find out.
bool TServicoPVServNFe::EnviarLote()
{
    TWebServices& ws = DMVuvuNFE.VUVuNFe1.WebServices();
    bool ok = false;
    Requisitar([&] { ok = ws.StatusServico.Executar(); });
    if (!ok)
        throw std::runtime_error(("STATUS: " + ws.StatusServico.Msg).toStdString());
    ws.Enviar.Lote = QStringLiteral("0");
    // Asynchronous delivery answers with a receipt, not with protocols. The receipt is passed on
    // to Retorno, whose request brings the result.
    ws.Enviar.Sincrono = false;
    Requisitar([&] { ok = ws.Enviar.Executar(); });
    if (!ok)
        throw std::runtime_error(("ENVIAR:" + ws.Enviar.Msg).toStdString());
    ws.Retorno.Recibo = ws.Enviar.GetRecibo();
    Requisitar([&] { ws.Retorno.Executar(); });
    // A processed batch (104) carries each note's protocol, whatever it says.
    if (ws.Retorno.NFeRetorno.cStat != 104) {
        InformarProgresso(QStringLiteral("RETORNO:") + ws.Retorno.Msg, 1);
        return false;
    }
    return true;
}

void TServicoPVServNFe::TratarRetornoEnvio()
{
    TWebServices& ws = DMVuvuNFE.VUVuNFe1.WebServices();
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    InformarProgresso(QStringLiteral("Obtendo retorno"));
    // A service order has one note; its protocol is found by its key.
    const QString chave = notas.Count() > 0 ? notas[0].NumID() : QString();
    const TProtDFeCollectionItem* protocolo = nullptr;
    for (const TProtDFeCollectionItem& p : ws.Retorno.NFeRetorno.ProtDFe)
        if (p.chDFe == chave)
            protocolo = &p;
    // Without a protocol number nothing is recorded. The reason is shown if the answer named this
    // note, and otherwise the method ends quietly.
    if (!protocolo || protocolo->nProt.isEmpty()) {
        if (protocolo)
            InformarProgresso(QString::number(protocolo->cStat) + QStringLiteral(" - ") + protocolo->xMotivo, 1);
        return;
    }
    if (Denegacao(protocolo->cStat)) {
        InformarProgresso(QString::number(protocolo->cStat) + QStringLiteral(" - ") + protocolo->xMotivo, 1);
        return;
    }
    if (!TVUVuNFe::CstatConfirmada(protocolo->cStat)) {
        InformarProgresso(QString::number(protocolo->cStat) + QStringLiteral(" - ") + protocolo->xMotivo, 1);
        return;
    }
    // Takes a copy, so the following steps do not depend on a pointer into the web service's
    // answer.
    const TProtDFeCollectionItem autorizado = *protocolo;
    // The order matters. Imprimir reads the status from the order's record, so the protocol must
    // be stored first. If printing throws, the order is not finalised here, but the protocol is
    // already saved and Consultar can finalise it later.
    GravarProtocoloEnvio(autorizado);
    Imprimir();
    EfetivarServico();
}

// Stores what the authority answered to a send, including the receipt. The row is found by the key
// with its "NFe" prefix, exactly as GravarArquivos wrote it.
void TServicoPVServNFe::GravarProtocoloEnvio(const dfe::TProtDFeCollectionItem& Protocolo)
{
    TWebServices& ws = DMVuvuNFE.VUVuNFe1.WebServices();
    InformarProgresso(QStringLiteral("Gravando protocolo de envio..."));
    if (Protocolo.nProt.isEmpty())
        return;
    InformarProgresso(QStringLiteral("Dt.:") + Data(Protocolo.dhRecbto));
    InformarProgresso(QStringLiteral("Protocolo.:") + Protocolo.nProt);
    InformarProgresso(QStringLiteral("Msg:") + Protocolo.xMotivo);
    ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infprot_dhrecbto = :0, nfeserv_infprot_nprot = :1, "
                                   "nfeserv_infprot_msg = :2, nfeserv_infprot_recibo = :3, nfeserv_infprot_id = :4, "
                                   "nfeserv_infprot_tpAmb = :5, nfeserv_infprot_verAplic = :6, "
                                   "nfeserv_infprot_digVal = :7, nfeserv_infprot_cStat = :8 "
                                   "where nfeservchave =:9 and nfeservnfempparcod = :10"),
                    QVariantList{DataHoraBanco(Protocolo.dhRecbto), Protocolo.nProt, Protocolo.xMotivo,
                                 ws.Enviar.GetRecibo(), Protocolo.Id, TpAmbToStr(ws.Retorno.NFeRetorno.tpAmb),
                                 ws.Retorno.NFeRetorno.verAplic, Protocolo.digVal,
                                 QString::number(ws.Retorno.NFeRetorno.cStat), QStringLiteral("NFe") + Protocolo.chDFe,
                                 Sessao().Empresa});
}

// Finalises the order and passes the progress callback on, so its messages appear in the same log.
void TServicoPVServNFe::EfetivarServico()
{
    TServicoPVServEfetivar efetivar(CodigoServico);
    efetivar.AoProgresso = AoProgresso;
    efetivar.Efetivar();
}

// ---- consulting ------------------------------------------------------------------------------------------------

void TServicoPVServNFe::Consultar()
{
    // Works from the recorded key, so it does not need the note in memory and can be used after
    // the window was closed and reopened.
    const QString chave = ChaveGravada();
    if (chave.isEmpty())
        throw std::runtime_error("CHAVE INVÁLIDA / SEM XML");
    TNFeConsulta& c = DMVuvuNFE.VUVuNFe1.WebServices().Consulta;
    // Setting the key and sending form one request, and both run through the executor. The answer
    // is read only after it has returned.
    Requisitar([&] {
        c.SetNFeChave(chave);
        c.Executar();
    });
    if (Denegacao(c.cStat)) {
        GravarDenegacao(chave, c.Protocolo, c.xMotivo, c.DhRecbto);
    } else if (TVUVuNFe::CstatConfirmada(c.cStat)) {
        // The protocol is stored only when the answer brings its number, but a confirmed status
        // finalises the order either way. This completes a send that was interrupted after the
        // authority accepted the note.
        if (!c.protNFe.nProt.isEmpty())
            GravarProtocolo(c.protNFe);
        EfetivarServico();
    } else if (TVUVuNFe::CstatCancelada(c.cStat) && !c.Protocolo.isEmpty()) {
        // What the authority holds is recorded; a cancelled note finalises nothing.
        GravarCancelamento(c.Protocolo, c.xMotivo, c.DhRecbto, true);
    }
    // Shown for each status, including those that match no branch above and so change nothing.
    InformarProgresso(QString::number(c.cStat));
    InformarProgresso(c.xMotivo);
    InformarProgresso(Data(c.DhRecbto));
}

// Stores the protocol found by a consultation. Receipt and protocol id are left alone, because a
// consultation has no receipt and would erase what the send recorded.
void TServicoPVServNFe::GravarProtocolo(const dfe::TProtDFeCollectionItem& Protocolo)
{
    ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infprot_dhrecbto = :0, nfeserv_infprot_nprot = :1, "
                                   "nfeserv_infprot_msg = :2, nfeserv_infprot_tpAmb = :3, "
                                   "nfeserv_infprot_verAplic = :4, nfeserv_infprot_digVal = :5, "
                                   "nfeserv_infprot_cStat = :6 where nfeservchave =:7 and nfeservnfempparcod = :8"),
                    QVariantList{DataHoraBanco(Protocolo.dhRecbto), Protocolo.nProt, Protocolo.xMotivo,
                                 TpAmbToStr(Protocolo.tpAmb), Protocolo.verAplic, Protocolo.digVal,
                                 QString::number(Protocolo.cStat), QStringLiteral("NFe") + Protocolo.chDFe,
                                 Sessao().Empresa});
}

void TServicoPVServNFe::GravarDenegacao(const QString& Chave, const QString& Protocolo, const QString& Mensagem,
                                        const QDateTime& Data_)
{
    // The first denial stays: when its protocol is already recorded, consulting again changes
    // nothing. The key arrives as digits, hence the added prefix.
    const QString gravado =
        AbrirConsultaValor(QStringLiteral("select nfeserv_infdeneg_nprot from nfeserv where nfeservchave = :0 and "
                                          "nfeservnfempparcod = :1"),
                           QVariantList{QStringLiteral("NFe") + Chave, Sessao().Empresa})
            .toString()
            .trimmed();
    if (!gravado.isEmpty())
        return;
    ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infdeneg_dhrecbto =:0, nfeserv_infdeneg_nprot = :1, "
                                   "nfeserv_infdeneg_msg = :2 where nfeservchave =:3 and nfeservnfempparcod = :4"),
                    QVariantList{Data(Data_), Protocolo, Mensagem, QStringLiteral("NFe") + Chave, Sessao().Empresa});
}

// Finds the record by order and company, not by key. Consultar passes true, so asking again does
// not overwrite a recorded cancellation; Cancelar passes false, because it has the newest answer.
// The added condition uses no parameter, so the value list fits both forms.
void TServicoPVServNFe::GravarCancelamento(const QString& Protocolo, const QString& Mensagem, const QDateTime& Data_,
                                           bool SomenteSeVazio)
{
    ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infCanc_dhrecbto =:0, nfeserv_infCanc_nprot = :1, "
                                   "nfeserv_infCanc_msg = :2 where nfeservservcod =:3 and nfeservnfempparcod = :4") +
                        (SomenteSeVazio ? QStringLiteral(" and coalesce(trim(nfeserv_infcanc_nprot),'') = ''")
                                        : QString()),
                    QVariantList{Data(Data_), Protocolo, Mensagem, CodigoServico, Sessao().Empresa});
}

// ---- printing --------------------------------------------------------------------------------------------------

void TServicoPVServNFe::CarregarXML(const QString& Chave)
{
    // The file is sought in the configured folder under the key's digits. With no recorded key the
    // name is only "-nfe.xml", which ends in the not-found error when no such file exists.
    const QString arquivo = QDir(ValorConf("conf_dir_arq_xml")).filePath(Chave + QStringLiteral("-nfe.xml"));
    if (!QFileInfo::exists(arquivo))
        throw std::runtime_error(("Arquivo: " + arquivo + " não encontrado").toStdString());
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    // Emptied first, so that index 0 below is the loaded note and not one built earlier.
    notas.Clear();
    notas.LoadFromFile(arquivo);
    InformarProgresso(QStringLiteral("Carregando Arquivo XML"));
    if (notas.Count() == 0)
        throw std::runtime_error(("Arquivo: " + arquivo + " não contém uma NF-e").toStdString());
    // The protocol's status the DANFE shows, from the order's own record (the recipient's document may be stored
    // with punctuation the loaded note does not carry).
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select nfeserv_infprot_nprot,nfeserv_infprot_cstat,nfeserv_infprot_dhrecbto "
                                          "from nfeserv where nfeservservcod = :0 and nfeservnfempparcod = :1"),
                           QVariantList{CodigoServico, Sessao().Empresa})
            .toList();
    bool ok = false;
    // Only the second column is used. When the order has no record, the missing element reads as
    // empty text, the conversion fails and the status becomes 0.
    const int status = r.value(1).toString().trimmed().toInt(&ok);
    notas[0].NFe.procNFe.cStat = ok ? status : 0;
}

// Prints from the saved file, so the paper shows the filed note and not one in memory. Loading
// replaces the list, and the last step empties it.
void TServicoPVServNFe::Imprimir()
{
    const QString chave = ChaveGravada();
    CarregarXML(chave);
    TNotasFiscais& notas = DMVuvuNFE.VUVuNFe1.NotasFiscais();
    // Copied because the list, and the note with it, is cleared at the end.
    const QString fantasia = notas[0].NFe.Emit.xFant;
    InformarProgresso(QStringLiteral("Imprimindo Nota: ") + fantasia);
    notas.Imprimir();
    InformarProgresso(QStringLiteral("Salvando PDF: ") + fantasia);
    notas.ImprimirPDF();
    notas.Clear();
}

// ---- cancelling ------------------------------------------------------------------------------------------------

void TServicoPVServNFe::ValidarCancelamento(const QString& Status, const QString& Motivo)
{
    // Status 'EX' means the order is cancelled already, so a second request ends here.
    if (Status == QLatin1String("EX"))
        throw std::runtime_error("Esta Nota de serviço já está cancelada!");
    // Only an invoiced order has a note to cancel. With another status neither key nor reason is
    // asked for, and Cancelar then cancels the order alone.
    if (Status != QLatin1String("FT"))
        return;
    ValidarCancelamentoServico(CodigoServico);
    if (ChaveGravada().size() != 44)
        throw std::runtime_error("Informe uma chave válida!");
    // The length is counted without surrounding spaces, so 14 letters and a trailing space are
    // refused. Cancelar sends the text trimmed in the same way.
    const QString motivo = Motivo.trimmed();
    if (motivo.isEmpty())
        throw std::runtime_error("Informe o motivo do cancelamento desta nota de Serviço");
    // The authority takes a justification of 15 to 255 characters and refuses any other.
    if (motivo.size() < 15 || motivo.size() > 255)
        throw std::runtime_error("O motivo do cancelamento deve ter de 15 a 255 caracteres.");
}

void TServicoPVServNFe::Cancelar(const QString& Motivo)
{
    const QString status =
        AbrirConsultaValor(QStringLiteral("select servsta from serv where servcod = :0 and servempparcod = :1"),
                           QVariantList{CodigoServico, Sessao().Empresa})
            .toString()
            .trimmed();
    const QString protocolo =
        AbrirConsultaValor(QStringLiteral("select nfeserv_infprot_nprot from nfeserv where nfeservservcod = :0 and "
                                          "nfeservnfempparcod = :1 "),
                           QVariantList{CodigoServico, Sessao().Empresa})
            .toString()
            .trimmed();
    // Checks before anything is sent or changed, so a refusal leaves both the order and the
    // authority's record as they were.
    ValidarCancelamento(status, Motivo);
    if (status != QLatin1String("FT")) {
        CancelarServico(CodigoServico);
        return;
    }
    // The authority is asked first because a cancellation may have been registered there without
    // reaching this database. Sending a second event would then fail and the order could not be
    // cancelled.
    const QString chave = ChaveGravada();
    TNFeConsulta& c = DMVuvuNFE.VUVuNFe1.WebServices().Consulta;
    Requisitar([&] {
        c.SetNFeChave(chave);
        c.Executar();
    });
    if (TVUVuNFe::CstatCancelada(c.cStat) && !c.Protocolo.isEmpty()) {
        // Already cancelled at the authority: recorded, and the order cancelled without a new event.
        GravarCancelamento(c.Protocolo, c.xMotivo, c.DhRecbto, false);
        CancelarServico(CodigoServico);
        return;
    }
    EnviarEventoCancelamento(chave, protocolo, Motivo.trimmed());
}

// Builds a single cancellation event, sends it and checks two answers in turn: that of the batch
// and that of the event. Either failing throws, and the order then stays uncancelled.
void TServicoPVServNFe::EnviarEventoCancelamento(const QString& Chave, const QString& Protocolo, const QString& Motivo)
{
    TVUVuNFe& componente = DMVuvuNFE.VUVuNFe1;
    // The event is checked against the documents of the list when it has any: it is for a filed note.
    componente.NotasFiscais().Clear();
    TEventoNFe& eventos = componente.EventoNFe();
    // Leftover events would be sent along, and the answer is read from index 0, which must be this
    // event.
    eventos.Evento.Clear();
    eventos.idLote = 0;
    TInfEvento& e = eventos.Evento.New()->InfEvento;
    e.chNFe = Chave;
    e.CNPJ = ExtrairDigitos(
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par where parcod =:0"), Sessao().Empresa).toString());
    // Uses the server's clock, so a wrong clock on the user's machine does not date the event.
    e.dhEvento = ObterDataHoraServidor();
    e.tpEvento = teCancelamento;
    e.detEvento.nProt = Protocolo;
    e.detEvento.xJust = RemoverAcentos(Motivo);
    bool ok = false;
    Requisitar([&] { ok = componente.EnviarEvento(0); });
    TNFeEnvEvento& envio = componente.WebServices().EnvEvento;
    // The batch as a whole failed. The list of event answers may be empty in that case, so it is
    // tested before its first element is read for the message.
    if (!ok)
        throw std::runtime_error(
            (QStringLiteral("Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: ") + QString::number(envio.idLote) +
             QStringLiteral("\r\nAmbiente: ") + TpAmbToStr(envio.TpAmb) + QStringLiteral("\r\nOrgao: ") +
             QString::number(envio.EventoRetorno.retEvento.IsEmpty() ? 0 : envio.EventoRetorno.retEvento[0].cOrgao) +
             QStringLiteral("\r\n\r\nStatus: ") + QString::number(envio.cStat) + QStringLiteral("\r\nMotivo: ") +
             envio.xMotivo)
                .toStdString());
    const TRetInfEvento& r = eventos.Evento[0].RetInfEvento;
    // 135 registered; 155 registered past the deadline: a cancellation all the same.
    if (r.cStat != 135 && r.cStat != 155)
        throw std::runtime_error((QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\n"
                                                 "Código: ") +
                                  QString::number(r.cStat) + QStringLiteral("\r\nMotivo: ") + r.xMotivo)
                                     .toStdString());
    // Recorded before the order is cancelled. If CancelarServico throws, the authority's protocol
    // is kept, and the next attempt finds the note cancelled there and only has to cancel the
    // order.
    GravarCancelamento(r.nProt, r.xMotivo, r.dhRegEvento, false);
    CancelarServico(CodigoServico);
}

} // namespace tavoren
