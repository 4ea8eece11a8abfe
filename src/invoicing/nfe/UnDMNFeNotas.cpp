// The note statement and the documents built from its rows: one document per invoice (the rows sharing one cNF),
// one item per row.
#include "UnDMNFe.h"

#include "ItemNotaNFe.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"

#include "dfe/DFeConversao.h"
#include "nfe/model/NFeConversao.h"
#include "nfe/model/NotasFiscais.h"

#include <stdexcept>

namespace tavoren {

using namespace nfe;
using namespace dfe;

namespace {

// The two-digit ICMS CST of the item, and the lists its columns are decided by.
const QString kCst = QStringLiteral("substr(nficstcod,2,2)");

// The list goes into the SQL as it stands, so it must hold quoted literals separated by commas:
// Em("'10','30'") gives substr(nficstcod,2,2) in ('10','30').
QString Em(const QString& lista)
{
    return kCst + QStringLiteral(" in (") + lista + QLatin1Char(')');
}

// The four lists form two pairs, and each pair splits the same eleven codes: kTributada with
// kSemBase for the ICMS proper, kComST with kSemST for the substitution. A code added to one list
// of a pair must stay out of the other, and a code left out of both falls to the 9 or 999 that
// marks an unknown situation. Code 30 shows why there are two pairs: it has no base of its own but
// does carry substitution.
const QString kTributada = QStringLiteral("'00','10','20','51','70'");
const QString kSemBase = QStringLiteral("'30','40','41','50','60','90'");
const QString kComST = QStringLiteral("'10','30','70'");
const QString kSemST = QStringLiteral("'00','20','40','41','50','51','60','90'");

// Yields one of three results for a row: the rounded value for a code in `tributada`, 0 for one in
// `zeros`, and the marker 9 for the rest, a null code included. The three-argument arg fills %1 to
// %3 and leaves %5 open; the second arg takes the lowest marker still there, so the number of
// decimals lands in it.
QString PorCst(const QString& tributada, const QString& valor, const QString& zeros, int casas)
{
    return QStringLiteral("case when %1 then round(%2,%5) when %3 then 0 else 9 end")
        .arg(Em(tributada), valor, Em(zeros))
        .arg(casas);
}

// Floors a column at zero before PorCst rounds it. A null is not less than zero, so it passes
// through as null.
QString NaoNegativo(const QString& coluna)
{
    return QStringLiteral("case when %1 < 0 then 0 else %1 end").arg(coluna);
}

// Replaces null or empty text by a default, which is written between single quotes and so must
// contain none. The optional joins give nulls when an invoice has no carrier or driver; the "."
// and "0" put in their place are the values Completar and Observacoes later recognise as nothing
// to print.
QString PadraoSeVazio(const QString& coluna, const QString& padrao)
{
    return QStringLiteral("case when %1 is null or %1='' then '%2' else %1 end").arg(coluna, padrao);
}

// Builds the seven columns of one contribution; with prefix pis and tag PIS they run from
// pis_pis_Grupo to pis_vPIS. PIS and COFINS are both decided by the single code
// nficstpiscofinscod. Codes 01 and 02 fill the base and the percentage, code 03 fills the quantity
// and the value per unit, and the pair not used is 0. For code 03 and 10 units, pis_vBC is 0 and
// pis_qBCProd is 10. The final amount is taken whatever the code.
QString PisCofins(const QString& prefixo, const QString& aliquota, const QString& pauta, const QString& valor,
                  const QString& tag)
{
    const QString cst = QStringLiteral("nficstpiscofinscod");
    return QStringLiteral("case when %1 in ('01','02') then 'Aliq' when %1 = '03' then 'Qtde' "
                          "when %1 in ('04','05','06','07','08','09') then 'NT' else '' end as %2_%2_Grupo, ")
               .arg(cst, prefixo) +
           cst + QStringLiteral(" as %1_CST, ").arg(prefixo) +
           QStringLiteral("case when %1 in ('01','02') then round(nfivl,2) else 0 end as %2_vBC, ").arg(cst, prefixo) +
           QStringLiteral("case when %1 in ('01','02') then round(%3,2) else 0 end as %2_p%4, ")
               .arg(cst, prefixo, aliquota, tag) +
           QStringLiteral("case when %1 = '03' then round(nfiqtde,4) else 0 end as %2_qBCProd, ").arg(cst, prefixo) +
           QStringLiteral("case when %1 = '03' then round(%3,4) else 0 end as %2_vAliqProd, ")
               .arg(cst, prefixo, pauta) +
           QStringLiteral("round(%1,2) as %2_v%3").arg(valor, prefixo, tag);
}

} // namespace

// Each row carries one item plus the whole header of its invoice, repeated. The aliases are the
// contract with TMontador, which reads the columns by name, so renaming one means changing its
// reader too. Parameter :0 takes the chosen invoice keys joined by character 31 and :1 the
// company.
QString TDMNFe::SQLNotas(int OrdemItens, bool MostrarDescontoItens)
{
    // Company, partner, number and series run together as text identify the invoice. The same four
    // parts are rebuilt in the where clause below and, from the receivable's columns, in Cobranca,
    // so a change to their order or casts has to be made in all three places.
    const QString chaveNota = QStringLiteral("cast(nfempparcod as varchar)||cast(nfparcod as varchar)||"
                                             "cast(nfnum as varchar)||cast(nfserie as varchar)");
    QStringList c;
    c << chaveNota + QStringLiteral(" as cNF") << QStringLiteral("nfcod") << QStringLiteral("nfdevolnfcod")
      << QStringLiteral("nfe_atual.nfechave as nfechave_gravada") << QStringLiteral("round(nfvl,2) as vNF")
      << QStringLiteral("round(nfivloutrasdesp,2) as vOutro") << QStringLiteral("opnfdes as natOp")
      << QStringLiteral("opnfcpr")
      << QStringLiteral("case when opnftopnfcod = 'DF' then 'S' else 'N' end as ehDevolucaoFornecedor")
      << QStringLiteral("nfserie as serie") << QStringLiteral("nfnum as nNF") << QStringLiteral("nfdtemi as dEmi")
      << QStringLiteral("cast(nfdtsai as date) as dSaiEnt") << QStringLiteral("nfhrsai as hSaiEnt")
      << QStringLiteral("case when opnfnat='E' then 0 else 1 end as tpNF")
      << QStringLiteral("emi_uf.ufcodibge as emi_cUF") << QStringLiteral("emi_mun.muncodibge as emi_cMun")
      << QStringLiteral("emi_par.parcnpjcpf as emi_CNPJ") << QStringLiteral("emi_par.pardes as emi_xNome")
      << QStringLiteral("emi_par.parfan as emi_xFant") << QStringLiteral("emi_par.parrua as emi_xLgr")
      << QStringLiteral("emi_par.parbai as emi_xBairro") << QStringLiteral("emi_mun.mundes as emi_xMun")
      << QStringLiteral("emi_uf.ufsigla as emi_UF") << QStringLiteral("emi_par.parcep as emi_CEP")
      << QStringLiteral("emi_par.parfone as emi_fone") << QStringLiteral("emi_par.pardddfone as emi_dddfone")
      << QStringLiteral("emi_par.parierg as emi_IE") << QStringLiteral("dest_par.parcnpjcpf as dest_CNPJ")
      << QStringLiteral("cast(dest_par.pardes as varchar(60)) as dest_xNome")
      << QStringLiteral("dest_par.parfan as dest_xFant") << QStringLiteral("dest_par.parcod as dest_xParcod")
      << QStringLiteral("dest_par.parrua as dest_xLgr") << QStringLiteral("dest_par.parbai as dest_xBairro")
      << QStringLiteral("dest_mun.muncodibge as dest_cMun") << QStringLiteral("dest_mun.mundes as dest_xMun")
      << QStringLiteral("dest_uf.ufsigla as dest_UF") << QStringLiteral("dest_par.parcep as dest_CEP")
      << QStringLiteral("dest_par.parfone as dest_fone") << QStringLiteral("dest_par.pardddfone as dest_dddfone")
      << QStringLiteral("cast(dest_par.paremail as varchar(60)) as dest_email")
      << QStringLiteral("i.cli_ie_ent as dest_IE") << QStringLiteral("nfiprocod as cProd_cod")
      << QStringLiteral("proref as cProd_ref") << QStringLiteral("(prodes||' '||uvedes) as xProd")
      << QStringLiteral("cast(proncm as varchar(8)) as proncm")
      << QStringLiteral("cast(uvecodbar as varchar(254)) as cEAN") << QStringLiteral("nficfopcod as CFOP")
      << QStringLiteral("nfiuveun as uCom") << QStringLiteral("round(nfiqtde,4) as qCom");
    // Shows the discount by comparing the list total with the charged total. With nfivv 10,
    // nfiqtde 3 and nfivt 27 the difference is 3, so the item goes out at 10 each, 30 in all, with
    // a discount of 3. With nfivt 33 the difference is -3, so the unit price becomes 11, the total
    // 33, and the discount comes from nfivdesc.
    if (MostrarDescontoItens) {
        c << QStringLiteral("case when round((nfivv*nfiqtde)-nfivt,4)>0 then round(nfivv,4) "
                            "else round(nfivt/nfiqtde,4) end as vUnCom")
          << QStringLiteral("case when round((nfivv*nfiqtde)-nfivt,2)>0 then round(nfivv*nfiqtde,2) "
                            "else round(nfivt,2) end as vProd")
          << QStringLiteral("case when round((nfivv*nfiqtde)-nfivt,2)>0 then round((nfivv*nfiqtde)-nfivt,2) "
                            "when round((nfivv*nfiqtde)-nfivt,2)<0 then round(nfivdesc,2) else 0 end as vDesc");
    } else {
        // Without the item discount display, the unit price, total and discount are the recorded
        // nfivlunit, nfivl and nfivldesc, merely rounded.
        c << QStringLiteral("round(nfivlunit,4) as vUnCom") << QStringLiteral("round(nfivl,2) as vProd")
          << QStringLiteral("round(nfivldesc,2) as vDesc");
    }
    // The code splits into origin (first digit) and CST (next two): '041' gives origin 0, CST 41
    // and group 40, since 40, 41 and 50 share one group. The pattern test keeps the cast from
    // failing on text that is not two digits; that text gets group 999. In icms_modBC, 1 means a
    // price-list value and 3 the operation's value, and in icms_modBCST 5 and 4 play the same
    // parts; 9 and 99 mean no base, 999 an unknown code.
    c << QStringLiteral("nfivlfrete as frete_vFrete")
      << QStringLiteral("cast(substr(nficstcod,1,1) as integer) as icms_orig") << kCst + QStringLiteral(" as icms_CST")
      << QStringLiteral("case when %1 then 40 when %2 ~ '^[0-9][0-9]$' then cast(%2 as integer) else 999 end "
                        "as icms_CST_Grupo")
             .arg(Em(QStringLiteral("'40','41','50'")), kCst)
      << QStringLiteral("case when %1 then case when nfivlpautaicms > 0 then 1 else 3 end when %2 then 9 else 999 "
                        "end as icms_modBC")
             .arg(Em(kTributada), Em(kSemBase))
      << PorCst(QStringLiteral("'20','51','70'"), QStringLiteral("nfipercredbcicms"),
                QStringLiteral("'00','10','30','40','41','50','60','90'"), 4) +
             QStringLiteral(" as icms_pRedBC")
      << PorCst(kTributada, QStringLiteral("nfibcicms"), kSemBase, 2) + QStringLiteral(" as icms_vBC")
      << PorCst(kTributada, QStringLiteral("nfialiqicms"), kSemBase, 2) + QStringLiteral(" as icms_pICMS")
      << PorCst(kTributada, QStringLiteral("nfivlicms"), kSemBase, 2) + QStringLiteral(" as icms_vICMS")
      << QStringLiteral("case when %1 then case when nfivlpautaicmsst > 0 then 5 else 4 end when %2 then 99 "
                        "else 999 end as icms_modBCST")
             .arg(Em(kComST), Em(kSemST))
      << QStringLiteral("0 as icms_pMVAST")
      << PorCst(kComST, NaoNegativo(QStringLiteral("nfipercredbcicmsst")), kSemST, 4) +
             QStringLiteral(" as icms_pRedBCST")
      << PorCst(kComST, NaoNegativo(QStringLiteral("nfibcicmsst")), kSemST, 2) + QStringLiteral(" as icms_vBCST")
      << PorCst(kComST, NaoNegativo(QStringLiteral("nfialiqicmsst")), kSemST, 2) + QStringLiteral(" as icms_pICMSST")
      << PorCst(kComST, NaoNegativo(QStringLiteral("nfivlicmsst")), kSemST, 2) + QStringLiteral(" as icms_vICMSST")
      << QStringLiteral("nficsosncod as CSOSN") << QStringLiteral("nfialiqCredSN as icms_pCredSN")
      << QStringLiteral("nfivlCredICMSSN as icms_vCredICMSSN") << QStringLiteral("'50' as ipi_CST")
      << QStringLiteral("round(nfivl,2) as ipi_vBC") << QStringLiteral("round(nfialiqipi,2) as ipi_pIPI")
      << QStringLiteral("round(nfivlipi,2) as ipi_vIPI")
      << PisCofins(QStringLiteral("pis"), QStringLiteral("nfialiqpis"), QStringLiteral("nfivlpautapis"),
                   QStringLiteral("nfivlpis"), QStringLiteral("PIS"))
      << PisCofins(QStringLiteral("cofins"), QStringLiteral("nfialiqcofins"), QStringLiteral("nfivlpautacofins"),
                   QStringLiteral("nfivlcofins"), QStringLiteral("COFINS"))
      << QStringLiteral("case when nftipofrete='C' then 0 else 1 end as modFrete")
      << PadraoSeVazio(QStringLiteral("transp_par.parcnpjcpf"), QStringLiteral("0")) + QStringLiteral(" as transp_CNPJ")
      << PadraoSeVazio(QStringLiteral("transp_par.parierg"), QStringLiteral("0")) + QStringLiteral(" as transp_IE")
      << PadraoSeVazio(QStringLiteral("transp_par.pardes"), QStringLiteral(".")) + QStringLiteral(" as transp_xNome")
      << PadraoSeVazio(QStringLiteral("transp_par.parrua"), QStringLiteral(".")) + QStringLiteral(" as transp_xEnder")
      << PadraoSeVazio(QStringLiteral("transp_mun.mundes"), QStringLiteral(".")) + QStringLiteral(" as transp_xMun")
      << PadraoSeVazio(QStringLiteral("transp_uf.ufsigla"), QStringLiteral(".")) + QStringLiteral(" as transp_UF")
      << QStringLiteral("veiplaca as vei_placa") << QStringLiteral("veiufplaca as vei_UF")
      << QStringLiteral("vei_rntc as vei_rntc")
      << PadraoSeVazio(QStringLiteral("mot_par.pardes"), QStringLiteral(".")) + QStringLiteral(" as mot_xNome")
      << PadraoSeVazio(QStringLiteral("mot_par.parcnpjcpf"), QStringLiteral("0")) + QStringLiteral(" as mot_CPF")
      // The invoice's own weights and volumes, taken once per document; without them the items' packaging
      // weights times their quantities.
      << QStringLiteral("coalesce(round(nfpesobruto,2),0) as nfpesobruto")
      << QStringLiteral("coalesce(round(nfpesoliq,2),0) as nfpesoliq")
      << QStringLiteral("round(coalesce(uvepesobruto,0)*nfiqtde,2) as item_pesobruto")
      << QStringLiteral("round(coalesce(uvepesoliq,0)*nfiqtde,2) as item_pesoliq")
      // The volumes kept on the volumes' screen (nfvol) before those recorded at invoicing (nfnumvol), as that
      // screen shows them and the CT-e reads them: a correction there reaches the document.
      << QStringLiteral("case when nfvol > 0 then round(nfvol,0) when nfnumvol > 0 then round(nfnumvol,0) else 1 "
                        "end as nfvol")
      << QStringLiteral("case when nfcarcod is null then 0 else nfcarcod end as carregamento")
      << QStringLiteral("case when pvcod is null then 0 else pvcod end as pvcod")
      << QStringLiteral("case when rca_par.pardes is null then '.' else rca_par.pardes end as rcades")
      << QStringLiteral("case when rca_par.parcel is null or trim(rca_par.parcel)='' then '.' else rca_par.parcel "
                        "end as rcacel")
      << QStringLiteral("case when pvpedcli is null or trim(pvpedcli)='' then '0' else pvpedcli end as pedcli")
      << QStringLiteral("case when nfobs is null or trim(nfobs)='' then '.' else nfobs end as nfobs")
      << QStringLiteral("case when plpgdes is null then '.' else plpgdes end as plano")
      << QStringLiteral("pv_tc.tctipo as pag_tctipo") << QStringLiteral("pv_tc.tctdoc as pag_tctdoc");

    // The plain joins also filter: an invoice whose operation fails the opnf conditions, or an
    // item lacking its uve, est, pro or marcas row, returns nothing and raises no error. Payment
    // plan, driver, vehicle, order, seller and recorded key are left joins, so their absence never
    // drops an item. The keys arrive as one text split into an array, which keeps the statement
    // the same for one invoice or many.
    QString sql = QStringLiteral("select ") + c.join(QStringLiteral(",\n       ")) +
                  QStringLiteral("\n"
                                 "from nf\n"
                                 "     join opnf on nfopnfcod = opnfcod and\n"
                                 "                  opnfesp   = 'NF' and\n"
                                 "                  opnfsta in ('C','GC') and\n"
                                 "                  opnftopnfcod <> 'AJ' and\n"
                                 "                  nftipoemissao = 'P'\n"
                                 "     join nfi on  nfcod = nfinfcod\n"
                                 "     join uve on nfiprocod = uveprocod and\n"
                                 "                 nfiuvecod = uvecod\n"
                                 "     join est on nfiprocod = estprocod and\n"
                                 "                 estempparcod = nfempparcod\n"
                                 "     join pro on nfiprocod = procod\n"
                                 "     join marcas on promarcascod = marcascod\n"
                                 "     left join plpg on nfplpgcod   = plpgcod\n")
                  + JuncoesEmitenteDestinatario(QStringLiteral("nfempparcod"), QStringLiteral("nfparcod"))
                  + JuncoesTransportadora(QStringLiteral("nftranspcod"))
                  + QStringLiteral("     left join par as mot_par on nfmotparcod = mot_par.parcod\n"
                                 "     left join mun mot_mun on mot_par.parmuncod=mot_mun.muncod\n"
                                 "     left join uf mot_uf on mot_mun.munufsigla=mot_uf.ufsigla\n"
                                 "     left join vei on nfveicod=veicod\n"
                                 "     left join pv             on nfpvcod     = pvcod and\n"
                                 "                                 pvempparcod = nfinfempparcod\n"
                                 "     left join par as rca_par on pvrcaparcod = rca_par.parcod\n"
                                 "     left join tc on pvtccod=tccod\n"
                                 "     left join tc as pv_tc on pvtccod=pv_tc.tccod\n"
                                 "     left join nfe as nfe_atual on nfe_atual.nfenfcod = nfcod\n"
                                 "where cast(cast(nfempparcod as varchar)||cast(nfparcod as varchar)||"
                                 "cast(nfnum as varchar)||nfserie as varchar(20)) = "
                                 "any(string_to_array(cast(:0 as text), chr(31))) and nfempparcod = :1\n");
    // Invoice number and code lead each ordering because Linha closes a document as soon as the
    // key changes; rows of two invoices mixed together would split them into several documents.
    // The third column sets the order inside the invoice, and with it the item numbers given by
    // AdicionarItem.
    switch (OrdemItens) {
    case 1: sql += QStringLiteral("order by nfnum,nfcod,xProd"); break;
    case 2: sql += QStringLiteral("order by nfnum,nfcod,cProd_ref"); break;
    case 3: sql += QStringLiteral("order by nfnum,nfcod,CFOP"); break;
    case 0: sql += QStringLiteral("order by nfnum,nfcod,cProd_cod"); break;
    // Without a known order the rows of one invoice must still come together.
    default: sql += QStringLiteral("order by nfnum,nfcod"); break;
    }
    return sql;
}

// ---- the building of one document --------------------------------------------------------------------------------

class TDMNFe::TMontador : private TColunasNota {
public:
    // Keeps a reference to the data module, which must therefore outlive the builder. The emission
    // type is counted from zero; Iniciar adds one to reach the code.
    TMontador(TDMNFe& dm, int tipoEmissao, const QDateTime& contingencia, const QString& justificativa)
        : m_dm(dm)
        , m_tipoEmissao(tipoEmissao)
        , m_contingencia(contingencia)
        , m_justificativa(justificativa)
    {
        // The tax regime is held in two forms: the typed value goes into the issuer's data, and
        // the raw text chooses the branch in Icms.
        const int empresa = Sessao().Empresa;
        bool ok = false;
        m_crt = StrToCRT(ok, AbrirConsultaValor(QStringLiteral("select emp_crt from emp where empparcod =:0"), empresa)
                                 .toString()
                                 .trimmed());
        // A regime that cannot be converted counts as the normal one.
        if (!ok)
            m_crt = crtRegimeNormal;
        // The text is kept as recorded, even when empty, because Icms handles an empty regime like
        // "3", while "2" and "4" write no ICMS data at all.
        m_crtTexto = AbrirConsultaValor(QStringLiteral("select emp_crt from emp where empparcod =:0"), empresa)
                         .toString()
                         .trimmed();
        // Both settings are read once here and hold for the whole load: the layout picks the set
        // of observations, and the other picks whether the product's reference or its code is
        // printed.
        m_layoutDanfe = m_dm.ValorConf("conf_danfe_lay").toInt();
        m_refProduto = m_dm.ValorConf("conf_nfe_cof_ref_prod") == QLatin1String("1");
    }

    // Takes one row and groups by change of key. For rows A, A, B the first opens A and adds its
    // item, the second adds another, and the third completes A before opening B. Nothing follows
    // the last row to close its invoice, so the caller must call Completar after the loop.
    void Linha(const TDataSet& q)
    {
        const QString cNF = q[u"cNF"].AsString();
        // The old document has to be completed first, since Iniciar clears the totals and points
        // m_nota at the new one.
        if (!m_nota || cNF != m_cNF) {
            Completar();
            Iniciar(q);
        }
        AdicionarItem(q);
    }

    void Completar();

private:
    void Iniciar(const TDataSet& q);
    void Referencia(const TDataSet& q);
    // One reference (its access key, or the model-1 invoice) to the entry `Nota`.
    void ReferenciaNota(int Nota);
    void Cobranca();
    void AdicionarItem(const TDataSet& q);
    void Icms(TDetCollectionItem& item, const TDataSet& q);
    void Observacoes();
    void Observacao(const QString& rotulo, const QString& texto);

    TDMNFe& m_dm;
    int m_tipoEmissao;
    QDateTime m_contingencia;
    QString m_justificativa;
    TdfeCRT m_crt = crtRegimeNormal;
    QString m_crtTexto;
    int m_layoutDanfe = 0;
    bool m_refProduto = false;

    // Points at the document being built, which belongs to the NotasFiscais collection. It is null
    // before the first row and after Completar, and the other building methods rely on it being
    // set.
    NotaFiscal* m_nota = nullptr;
    // The grouping key of the open invoice as text, not the eight-digit numeric code stored in
    // Ide.cNF.
    QString m_cNF;
    // Amounts and item weights are summed row by row, while pesoB, pesoL and volumes are set once
    // from the header in Iniciar. Reset for each invoice.
    struct Totais {
        double vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vProd = 0, vFrete = 0, vDesc = 0, vIPI = 0, vPIS = 0,
               vCOFINS = 0, vOutro = 0, pesoB = 0, pesoL = 0, itemPesoB = 0, itemPesoL = 0;
        int volumes = 0;
    } m_t;
    // The invoice total as recorded in the header, not a sum of the items.
    double m_vNF = 0;
    TTransporteNota m_tr;
    QString m_rntc, m_motNome, m_motCPF;
    // Except for m_cobranca, which Cobranca sets, these texts are rewritten by each row. They come
    // from header columns equal in all rows of an invoice, so the last write changes nothing.
    QString m_carregamento, m_fantasia, m_rca, m_rcaCel, m_pedido, m_plano, m_pedCli, m_obs, m_cobranca;
    // Collection type first taken from the order, then replaced by the one on the billing when
    // Cobranca finds it.
    QString m_tcTipo, m_tcDoc;
    // Whether the operation creates a receivable (opnfcpr is 'S'); without it the collection and
    // payment plan observations are left out.
    bool m_criaReceber = false;
};

// Opens a document from the first row of an invoice and fills all that does not depend on the
// items. The order matters: the key and m_nota must be set before Referencia and Cobranca use
// them, and issuer and recipient before the fields derived from comparing them.
void TDMNFe::TMontador::Iniciar(const TDataSet& q)
{
    // One builder serves all invoices of a load, so whatever is summed, or may stay unset for an
    // invoice, is cleared here. The remaining texts are overwritten by the AdicionarItem call that
    // follows at once.
    m_t = {};
    m_tr.CNPJ.clear();
    m_tr.placa.clear();
    m_motNome.clear();
    m_cobranca.clear();
    m_cNF = q[u"cNF"].AsString();
    m_criaReceber = T(q, "opnfcpr") == QLatin1String("S");
    m_t.pesoB = D(q, "nfpesobruto");
    m_t.pesoL = D(q, "nfpesoliq");
    m_t.volumes = I(q, "nfvol");
    m_tcTipo = T(q, "pag_tctipo");
    m_tcDoc = T(q, "pag_tctdoc");
    m_nota = &m_dm.VUVuNFe1.NotasFiscais().Add();
    // Pushed together with the new document, so position i in this list is the nf code of document
    // i in the collection.
    m_dm.m_codigosNotas.push_back(I(q, "nfcod"));
    TNFe& n = m_nota->NFe;
    bool ok = false;

    TIde& ide = n.Ide;
    ide.cUF = I(q, "emi_cUF");
    ide.natOp = L(T(q, "natOp"));
    // The series is stored as text but the document needs a number. A series that is not an
    // integer throws, and the exception leaves the load instead of sending the invoice out with
    // series 0.
    const QString serie = T(q, "serie");
    ide.serie = serie.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(serie));
    ide.nNF = I(q, "nNF");
    // The numeric code is drawn by the writer once; a note built again takes it back from the key recorded for it,
    // so its key never changes.
    const QString gravada = ExtrairDigitos(T(q, "nfechave_gravada"));
    // An access key has 44 digits: state 2, year and month 4, CNPJ 14, model 2, series 3, number
    // 9, emission type 1, then the numeric code 8 and a check digit. The first seven parts add up
    // to 35, hence mid(35, 8). Any other length leaves 0, meaning no code yet.
    ide.cNF = gravada.size() == 44 ? gravada.mid(35, 8).toInt() : 0;
    QDateTime emissao = q[u"dEmi"].AsDateTime();
    // A time of exactly midnight is taken as a date recorded without a time, and noon is used.
    if (emissao.time() == QTime(0, 0))
        emissao.setTime(QTime(12, 0));
    ide.dEmi = emissao;
    const QDate saida = q[u"dSaiEnt"].AsDate();
    // A missing exit date, or one up to the year 1900, leaves the field unset. With a date but no
    // valid time, noon is assumed.
    if (saida.isValid() && saida.year() > 1900) {
        const QTime hora = q[u"hSaiEnt"].AsTime();
        ide.dSaiEnt = QDateTime(saida, hora.isValid() ? hora : QTime(12, 0));
        // The exit may not precede the issue. An invoice issued at 14:30 with the same exit date
        // and no time would get 12:00, and is moved to 14:30.
        if (ide.dSaiEnt < ide.dEmi)
            ide.dSaiEnt = ide.dEmi;
    }
    ide.tpNF = I(q, "tpNF") == 0 ? tnEntrada : tnSaida;
    ide.cMunFG = I(q, "emi_cMun");
    // Needs m_nota, and adds its references straight into this Ide.
    Referencia(q);
    ide.tpImp = tiRetrato;
    // Type 0 becomes code "1". Any result other than normal emission also carries the start and
    // the reason of the contingency, the same for all documents of the load.
    ide.tpEmis = StrToTpEmis(ok, QString::number(m_tipoEmissao + 1));
    if (ide.tpEmis != teNormal) {
        ide.dhCont = m_contingencia;
        ide.xJust = m_justificativa;
    }
    ide.finNFe = fnNormal;
    ide.procEmi = peAplicativoContribuinte;
    ide.indPres = pcPresencial;

    TEmit& e = n.Emit;
    e.CNPJCPF = ExtrairDigitos(T(q, "emi_CNPJ"));
    e.xNome = L(T(q, "emi_xNome"));
    e.xFant = L(T(q, "emi_xFant"));
    e.EnderEmit.xLgr = L(T(q, "emi_xLgr"));
    // The statement selects no street number, so a fixed mark fills the field; the recipient's
    // address below does the same with "*".
    e.EnderEmit.nro = QStringLiteral(".");
    e.EnderEmit.xCpl = QString();
    e.EnderEmit.xBairro = L(T(q, "emi_xBairro"));
    e.EnderEmit.cMun = I(q, "emi_cMun");
    e.EnderEmit.xMun = L(T(q, "emi_xMun"));
    e.EnderEmit.UF = L(T(q, "emi_UF"));
    e.EnderEmit.CEP = ExtrairDigitos(T(q, "emi_CEP")).toInt();
    e.EnderEmit.fone = ExtrairDigitos(T(q, "emi_dddfone") + T(q, "emi_fone"));
    e.IE = ExtrairDigitos(T(q, "emi_IE"));
    e.CRT = m_crt;

    TDest& d = n.Dest;
    // Outside production the recipient's name and tax number are replaced by the fixed test
    // identity and the state registration is cleared, which in turn makes the recipient a
    // non-contributor and final consumer below. The address stays the real one, so the in-state or
    // interstate choice comes out as it would in production.
    if (m_dm.m_ambiente != 0) {
        d.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
        d.CNPJCPF = QStringLiteral("99999999000191");
        d.IE.clear();
    } else {
        d.CNPJCPF = ExtrairDigitos(T(q, "dest_CNPJ"));
        d.xNome = L(T(q, "dest_xNome"));
        d.IE = ExtrairDigitos(T(q, "dest_IE"));
    }
    // The registration alone decides here: empty means non-contributor, which further down also
    // means final consumer.
    d.indIEDest = d.IE.isEmpty() ? inNaoContribuinte : inContribuinte;
    d.EnderDest.xLgr = L(T(q, "dest_xLgr"));
    d.EnderDest.nro = QStringLiteral("*");
    d.EnderDest.xCpl = QString();
    d.EnderDest.xBairro = L(T(q, "dest_xBairro"));
    d.EnderDest.cMun = I(q, "dest_cMun");
    d.EnderDest.xMun = L(T(q, "dest_xMun"));
    d.EnderDest.UF = L(T(q, "dest_UF"));
    d.EnderDest.CEP = ExtrairDigitos(T(q, "dest_CEP")).toInt();
    d.EnderDest.fone = ExtrairDigitos(T(q, "dest_dddfone") + T(q, "dest_fone"));
    d.email = T(q, "dest_email");
    // Compares the two states just filled in, so it must come after both addresses.
    ide.idDest = d.EnderDest.UF == e.EnderEmit.UF ? doInterna : doInterestadual;
    ide.indFinal = d.indIEDest == inNaoContribuinte ? cfConsumidorFinal : cfNao;

    // Runs after the order's collection type was stored above, because the billing's type, when
    // there is one, must replace it.
    Cobranca();
}

void TDMNFe::TMontador::Referencia(const TDataSet& q)
{
    // The header decides whether the invoice is a return at all. The returned entries named by the
    // lines are looked at only when the header names one; union and distinct then keep an entry
    // named in both places from being referenced twice.
    if (q[u"nfdevolnfcod"].IsNull())
        return;
    // Every entry the invoice returns: the header's, and each line's own (a consolidated return gathers several).
    TQuery fontes(QStringLiteral("select distinct f from (select cast(:0 as integer) as f union select nfidevolnfcod "
                                 "from nfi where nfinfcod = :1 and nfidevolnfcod is not null) x order by f"));
    fontes.Open(QVariantList{q[u"nfdevolnfcod"].AsInteger(), q[u"nfcod"].AsInteger()});
    for (fontes.First(); !fontes.Eof(); fontes.Next())
        ReferenciaNota(fontes.Fields(0).AsInteger());
}

void TDMNFe::TMontador::ReferenciaNota(int Nota)
{
    // The list follows the select: 0 state code, 1 issue date, 2 CNPJ, 3 number, 4 series, 5
    // access key. The joins require an nfe row for the entry, and the entry must belong to the
    // current company.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select ufcodibge,nfdtemi,parcnpjcpf,nfnum,cast(nfserie as int4),nfechave "
                                          "from nf join nfe on nfenfcod = nfcod join par on parcod = nfparcod "
                                          "join mun on muncod = parmuncod join uf on ufsigla = munufsigla "
                                          "where nfcod =:0 and nfempparcod =:1"),
                           QVariantList{Nota, Sessao().Empresa})
            .toList();
    // When nothing was found, value(3) is an empty variant and converts to 0. Leaving before Add
    // keeps an empty reference out of the document.
    if (r.value(3).toInt() <= 0)
        return;
    TNFrefCollectionItem& ref = *m_nota->NFe.Ide.NFref.Add();
    const QString chave = ExtrairDigitos(r.value(5).toString());
    // The access key identifies the note by itself, so the model-1 fields are filled only for an
    // entry without one.
    if (!chave.isEmpty()) {
        ref.refNFe = chave;
        return;
    }
    const QDate emissao = r.value(1).toDateTime().date();
    ref.RefNF.cUF = r.value(0).toInt();
    // Year and month with two digits each: 15 March 2024 gives "2403".
    ref.RefNF.AAMM = emissao.toString(QStringLiteral("yyMM"));
    ref.RefNF.CNPJ = ExtrairDigitos(r.value(2).toString());
    ref.RefNF.modelo = 1;
    ref.RefNF.serie = r.value(4).toInt();
    ref.RefNF.nNF = r.value(3).toInt();
}

// Turns the receivable's installments into the document's duplicates and settles which collection
// type the payment is named by. The receivable is found through the invoice's text key, rebuilt
// from the cpr columns, so m_cNF must already be that of the open invoice.
void TDMNFe::TMontador::Cobranca()
{
    std::unique_ptr<TQuery> cpr = std::make_unique<TQuery>(QStringLiteral(
        "select cprdocnum||'/'||cprpgcod as numero,cprpgdvenc,cprpgv,cprpgtccod from cpr "
        "join cprpg on cprcod=cprpgcprcod and cprpgcprempparcod = cprempparcod "
        "where cast(cast(cprempparcod as varchar)||cast(cprparcod as varchar)||cast(cprdocnum as varchar)||"
        "cprdocserie as varchar(20)) = :0 order by cprpgdvenc, cprpgcod"));
    cpr->Open(m_cNF);
    // Without installments the order's collection type stands, m_cobranca stays empty, and
    // Completar marks the payment as cash down because no duplicate exists.
    if (cpr->IsEmpty())
        return;
    // Read before the loop, so the installment that falls due first speaks for the whole billing.
    const int tc = (*cpr)[u"cprpgtccod"].AsInteger();
    // With no collection type the "." makes Observacao skip the text, and the order's type and
    // document are kept.
    if (tc < 1) {
        m_cobranca = QStringLiteral(".");
    } else {
        const QVariantList t =
            AbrirConsultaValor(QStringLiteral("select (case when tcdes is null then '.' else tcdes end) as tcdes, "
                                              "tctipo, tctdoc from tc where tccod =:0"),
                               tc)
                .toList();
        m_cobranca = t.value(0).toString();
        m_tcTipo = t.value(1).toString().trimmed();
        m_tcDoc = t.value(2).toString().trimmed();
    }
    TCobr& cobr = m_nota->NFe.Cobr;
    double total = 0;
    // The number joins document and installment, so installment 2 of document 1234 becomes
    // "1234/2". The values are summed along the way, and the invoice total of the billing is that
    // sum, with original and net value equal.
    for (cpr->First(); !cpr->Eof(); cpr->Next()) {
        TDupCollectionItem& dup = *cobr.Dup.Add();
        dup.nDup = (*cpr)[u"numero"].AsString().trimmed();
        dup.dVenc = QDateTime((*cpr)[u"cprpgdvenc"].AsDate(), QTime(0, 0));
        dup.vDup = (*cpr)[u"cprpgv"].AsFloat();
        total += (*cpr)[u"cprpgv"].AsFloat();
    }
    cobr.Fat.vOrig = total;
    cobr.Fat.vLiq = total;
}

// Adds one row to the running totals and one item to the open document. Header-level values are
// simply stored again at each row; they reach the document in Completar, after the last item.
void TDMNFe::TMontador::AdicionarItem(const TDataSet& q)
{
    m_carregamento = T(q, "carregamento");
    m_fantasia = T(q, "dest_xParcod") + QStringLiteral(" - ") + T(q, "dest_xFant");
    m_rca = T(q, "rcades");
    m_rcaCel = T(q, "rcacel");
    m_pedido = T(q, "pvcod");
    m_plano = T(q, "plano");
    m_pedCli = T(q, "pedcli");
    m_obs = L(T(q, "nfobs"));

    // A situation outside the statement's lists carries 9 in its ICMS columns: never summed into the totals.
    if (I(q, "icms_modBC") != 999) {
        m_t.vBC += D(q, "icms_vBC");
        m_t.vICMS += D(q, "icms_vICMS");
    }
    // Tested apart from the base above since a code may have one and not the other: code 30 has
    // icms_modBC 9 with a base of 0, and icms_modBCST 4 or 5 with real substitution values.
    if (I(q, "icms_modBCST") != 999) {
        m_t.vBCST += D(q, "icms_vBCST");
        m_t.vST += D(q, "icms_vICMSST");
    }
    m_t.vProd += D(q, "vProd");
    m_t.vFrete += D(q, "frete_vFrete");
    m_t.vDesc += D(q, "vDesc");
    m_t.vIPI += D(q, "ipi_vIPI");
    m_t.vPIS += D(q, "pis_vPIS");
    m_t.vCOFINS += D(q, "cofins_vCOFINS");
    m_t.vOutro += D(q, "vOutro");
    // Used by Completar only where the invoice itself records no weight.
    m_t.itemPesoB += D(q, "item_pesobruto");
    m_t.itemPesoL += D(q, "item_pesoliq");
    // Assigned, not added: the column is the invoice total repeated on each row, and summing it
    // would multiply it by the number of items.
    m_vNF = D(q, "vNF");
    m_tr.Ler(q);
    m_rntc = T(q, "vei_rntc");
    m_motNome = T(q, "mot_xNome");
    m_motCPF = T(q, "mot_CPF");

    TNFe& n = m_nota->NFe;
    TDetCollectionItem& item = *n.Det.Add();
    TProd& p = item.Prod;
    // Taken after Add, so the count already includes this item and numbering starts at 1 in the
    // statement's order.
    p.nItem = n.Det.Count();
    p.cProd = m_refProduto ? T(q, "cProd_ref") : T(q, "cProd_cod");
    p.xProd = L(T(q, "xProd"));
    p.NCM = L(T(q, "proncm"));
    const QString ean = T(q, "cEAN");
    // Without a bar code both fields are left as they were created.
    if (!ean.isEmpty()) {
        p.cEAN = ean;
        p.cEANTrib = ean;
    }
    p.CFOP = T(q, "CFOP");
    p.uCom = L(T(q, "uCom"));
    // The taxable unit, quantity and price repeat the commercial ones, so the two sets agree on
    // the item's value.
    p.uTrib = p.uCom;
    p.qCom = D(q, "qCom");
    p.qTrib = D(q, "qCom");
    p.vUnCom = D(q, "vUnCom");
    p.vUnTrib = p.vUnCom;
    p.vProd = D(q, "vProd");
    p.vDesc = D(q, "vDesc");
    p.vFrete = D(q, "frete_vFrete");
    p.vOutro = D(q, "vOutro");
    p.indTot = itSomaTotalNFe;
    // This CFOP also needs the fuel data. The state of consumption is the recipient's, which
    // Iniciar has already filled.
    if (p.CFOP == QLatin1String("6661")) {
        p.comb.cProdANP = 650101001;
        p.comb.UFcons = n.Dest.EnderDest.UF;
    }

    Icms(item, q);

    // The two group columns, made by PisCofins, tell which form of each contribution the row
    // carries. An error is handed to the callback and shown to the user.
    LerPisCofinsItem(item.Imposto, q, QStringLiteral("pis_pis_Grupo"), QStringLiteral("cofins_cofins_Grupo"),
                     [](const QString& erro) { MostrarMensagem(erro, 4); });
    bool ok = false;
    // An item without an IPI amount gets no IPI data. An unknown code only shows a message and the
    // rest is still filled, unlike an unknown CSOSN, which stops the load.
    if (D(q, "ipi_vIPI") > 0) {
        const QString ipiCst = T(q, "ipi_CST");
        item.Imposto.IPI.CST = StrToCSTIPI(ok, ipiCst);
        if (!ok)
            MostrarMensagem(QStringLiteral("Erro ao encontrar o valor do CST IPI\r\nValor Buscado : ") + ipiCst, 4);
        item.Imposto.IPI.cEnq = QStringLiteral("999");
        item.Imposto.IPI.vBC = D(q, "ipi_vBC");
        item.Imposto.IPI.pIPI = D(q, "ipi_pIPI");
        item.Imposto.IPI.vIPI = D(q, "ipi_vIPI");
    }
}

// Chooses by the company's regime text: "1" fills the CSOSN form, empty or "3" the CST form. Only
// one of the two is written for an item, and each code receives only the fields its case below
// lists.
void TDMNFe::TMontador::Icms(TDetCollectionItem& item, const TDataSet& q)
{
    TICMS& icms = item.Imposto.ICMS;
    bool ok = false;
    if (m_crtTexto == QLatin1String("1")) {
        icms.orig = oe0;
        QString csosn = T(q, "CSOSN");
        // A return to a supplier may have a CST but no CSOSN. It is sent as 900, the case that
        // copies both the item's own ICMS and its substitution values.
        if (T(q, "ehDevolucaoFornecedor") == QLatin1String("S") && !T(q, "icms_CST").isEmpty() && csosn.isEmpty())
            csosn = QStringLiteral("900");
        icms.CSOSN = StrToCSOSN(ok, csosn);
        if (!ok) {
            MostrarMensagem(QStringLiteral("Erro ao obter CSOSN: ") + csosn + QStringLiteral("?"), 4);
            // The exception passes through Linha and ends the load, so later rows are not read.
            throw std::runtime_error("Operation aborted");
        }
        // The simplified regime's credit rate and amount, shared by the codes that grant credit.
        const auto credito = [&] {
            icms.pCredSN = D(q, "icms_pCredSN");
            icms.vCredICMSSN = D(q, "icms_vCredICMSSN");
        };
        // Writes the substitution fields with explicit zeros for the codes that take them without
        // values from the row.
        const auto stZero = [&] {
            icms.modBCST = dbisMargemValorAgregado;
            icms.pMVAST = 0;
            icms.pRedBCST = 0;
            icms.vBCST = 0;
            icms.pICMSST = 0;
            icms.vICMSST = 0;
        };
        // A code without a case of its own keeps only origin and CSOSN.
        switch (icms.CSOSN) {
        case csosn101:
            icms.modBC = dbiMargemValorAgregado;
            icms.vBC = D(q, "icms_vBC");
            icms.pRedBC = D(q, "icms_pRedBC");
            icms.pICMS = D(q, "icms_pICMS");
            icms.vICMS = D(q, "icms_vICMS");
            credito();
            break;
        case csosn102: credito(); break;
        case csosn201:
            stZero();
            credito();
            break;
        case csosn202: stZero(); break;
        case csosn500:
            icms.vBCSTRet = 0;
            icms.vICMSSTRet = 0;
            break;
        case csosn900:
            icms.modBC = dbiMargemValorAgregado;
            icms.vBC = D(q, "icms_vBC");
            icms.pRedBC = D(q, "icms_pRedBC");
            icms.pICMS = D(q, "icms_pICMS");
            icms.vICMS = D(q, "icms_vICMS");
            icms.modBCST = dbisMargemValorAgregado;
            icms.pMVAST = D(q, "icms_pMVAST");
            icms.pRedBCST = D(q, "icms_pRedBCST");
            icms.vBCST = D(q, "icms_vBCST");
            icms.pICMSST = D(q, "icms_pICMSST");
            icms.vICMSST = D(q, "icms_vICMSST");
            credito();
            break;
        default: break;
        }
        return;
    }
    if (!(m_crtTexto.isEmpty() || m_crtTexto == QLatin1String("3")))
        return; // "2" and "4": no ICMS data
    icms.CST = StrToCSTICMS(ok, T(q, "icms_CST"));
    const int orig = I(q, "icms_orig");
    // The number is cast straight to the enumeration, so only 0 to 2 are let through; another
    // origin leaves the field as it was created.
    if (orig >= 0 && orig <= 2)
        icms.orig = TdfeOrigemMercadoria(orig);
    // The item's own ICMS. Mode 1 from the statement is the price-list value; whatever else
    // arrives is treated as the operation's value.
    const auto base = [&] {
        icms.modBC = I(q, "icms_modBC") == 1 ? dbiPauta : dbiValorOperacao;
        icms.vBC = D(q, "icms_vBC");
        icms.pICMS = D(q, "icms_pICMS");
        icms.vICMS = D(q, "icms_vICMS");
    };
    // Mode 4 is the added-value margin, which brings its margin and base reduction along;
    // otherwise the base is the price-list one and those two fields are left out.
    const auto st = [&] {
        if (I(q, "icms_modBCST") == 4) {
            icms.modBCST = dbisMargemValorAgregado;
            icms.pMVAST = D(q, "icms_pMVAST");
            icms.pRedBCST = D(q, "icms_pRedBCST");
        } else {
            icms.modBCST = dbisPauta;
        }
        icms.vBCST = D(q, "icms_vBCST");
        icms.pICMSST = D(q, "icms_pICMSST");
        icms.vICMSST = D(q, "icms_vICMSST");
    };
    // Works on the group and not on the code, so 40, 41 and 50 all arrive as 40. That group, 90
    // and 999 have no case and keep only the CST and the origin set above.
    switch (I(q, "icms_CST_Grupo")) {
    case 0: base(); break;
    case 10:
        base();
        st();
        break;
    case 20:
    case 51:
        base();
        icms.pRedBC = D(q, "icms_pRedBC");
        break;
    case 30: st(); break;
    // The statement lists 60 among the codes without substitution, so both values arrive here as
    // 0.
    case 60:
        icms.vBCSTRet = D(q, "icms_vBCST");
        icms.vICMSSTRet = D(q, "icms_vICMSST");
        break;
    case 70:
        base();
        icms.pRedBC = D(q, "icms_pRedBC");
        st();
        break;
    default: break;
    }
}

// Closes the open document with what could not be known before its last item: totals, transport,
// volume, payment and observations. With no document open it does nothing, so it can be called
// before the first invoice and after an empty result.
void TDMNFe::TMontador::Completar()
{
    if (!m_nota)
        return;
    TNFe& n = m_nota->NFe;
    TICMSTot& t = n.Total.ICMSTot;
    t.vBC = m_t.vBC;
    t.vICMS = m_t.vICMS;
    t.vBCST = m_t.vBCST;
    t.vST = m_t.vST;
    t.vProd = m_t.vProd;
    t.vFrete = m_t.vFrete;
    t.vSeg = 0;
    t.vDesc = m_t.vDesc;
    t.vII = 0;
    t.vIPI = m_t.vIPI;
    t.vPIS = m_t.vPIS;
    t.vCOFINS = m_t.vCOFINS;
    t.vOutro = m_t.vOutro;
    // The recorded total is used as it is and is not recomputed from the sums above.
    t.vNF = m_vNF;

    bool ok = false;
    n.Transp.modFrete = StrToModFrete(ok, m_tr.modFrete);
    // The statement turns a missing tax number into "0", and Iniciar clears the field, so neither
    // reaches this length, while a CPF of 11 digits and a CNPJ of 14 do. The vehicle goes inside
    // the same test: without an identified carrier its plate is not written.
    if (m_tr.CNPJ.trimmed().size() > 10) {
        n.Transp.Transporta.CNPJCPF = ExtrairDigitos(m_tr.CNPJ);
        n.Transp.Transporta.xNome = L(m_tr.Nome);
        n.Transp.Transporta.IE = ExtrairDigitos(m_tr.IE);
        n.Transp.Transporta.xEnder = L(m_tr.Ender);
        n.Transp.Transporta.xMun = L(m_tr.Mun);
        n.Transp.Transporta.UF = L(m_tr.UF);
        n.Transp.veicTransp.placa = L(m_tr.placa);
        n.Transp.veicTransp.UF = L(m_tr.placaUF);
        n.Transp.veicTransp.RNTC = L(m_rntc);
    }
    TVolCollectionItem& vol = *n.Transp.Vol.Add();
    vol.qVol = m_t.volumes;
    vol.esp = QStringLiteral("VOLUMES");
    vol.marca = QStringLiteral("DIVERSOS");
    vol.nVol = QStringLiteral("N/A");
    // The invoice's weight wins when it is above zero, otherwise the items' sum is used: with 0 in
    // the header and items of 12.5 and 7.5, the volume weighs 20. Net and gross are decided
    // separately.
    vol.pesoL = m_t.pesoL > 0 ? m_t.pesoL : m_t.itemPesoL;
    vol.pesoB = m_t.pesoB > 0 ? m_t.pesoB : m_t.itemPesoB;

    // Layout 4.00 names the payment: by the collection type of the billing, or of the order.
    TpagCollectionItem& pag = *n.pag.New();
    pag.tPag = TdfeFormaPagamento(FormaPagamentoNota(m_tcTipo, m_tcDoc, n.Cobr.Dup.Count() > 0, fpDinheiro));
    // A single installment is enough to count as a term payment, whatever its due date.
    pag.indPag = n.Cobr.Dup.Count() > 0 ? ipPrazo : ipVista;
    pag.vPag = m_vNF;

    // Must run while m_nota is still set, since Observacao writes through it.
    Observacoes();
    // Marks the document as finished, so a second call does nothing and the next row opens a new
    // one.
    m_nota = nullptr;
}

// Adds one labelled observation unless its text is empty or one of the placeholders "." and "0".
// At most nine fit, so with many texts the order of the calls in Observacoes decides which get in.
// The label loses accents, dots and spaces: "Ped.Interno" becomes "PedInterno".
void TDMNFe::TMontador::Observacao(const QString& rotulo, const QString& texto)
{
    TInfAdic& adic = m_nota->NFe.InfAdic;
    const QString t = texto.trimmed();
    if (adic.obsCont.Count() >= 9 || t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("0"))
        return;
    QString campo = RemoverAcentos(rotulo);
    campo.replace(QLatin1Char('.'), QLatin1Char(' '));
    campo.remove(QLatin1Char(' '));
    TobsContCollectionItem& o = *adic.obsCont.Add();
    o.xCampo = campo;
    o.xTexto = t;
}

void TDMNFe::TMontador::Observacoes()
{
    const QStringList linhas = QuebrarTextoLinhas(m_obs, 55, true, false);
    // This layout prints just the invoice's free text, as Obs1, Obs2 and so on, until Observacao's
    // limit of nine is reached.
    if (m_layoutDanfe == 7) {
        for (int i = 0; i < linhas.size(); ++i)
            Observacao(QStringLiteral("Obs") + QString::number(i + 1), linhas[i].trimmed());
        return;
    }
    Observacao(QStringLiteral("Carregamento"), m_carregamento);
    if (m_criaReceber)
        Observacao(QStringLiteral("Cobranca"), m_cobranca);
    Observacao(QStringLiteral("Fantasia"), m_fantasia);
    // Tested here because the phone is appended to the seller's name, and a placeholder joined to
    // other text would no longer be recognised by Observacao. The seller's name is checked first
    // for the same reason.
    const bool celular = !(m_rcaCel.isEmpty() || m_rcaCel == QLatin1String(".") || m_rcaCel == QLatin1String("0"));
    if (!(m_rca.isEmpty() || m_rca == QLatin1String(".") || m_rca == QLatin1String("0")))
        Observacao(QStringLiteral("RCA"), celular ? m_rca + QStringLiteral(" cel: ") + m_rcaCel : m_rca);
    Observacao(QStringLiteral("Ped.Interno"), m_pedido);
    // value() returns an empty string past the end of the list, so a short or missing text simply
    // adds no observation.
    Observacao(QStringLiteral("Obs1"), linhas.value(0));
    Observacao(QStringLiteral("Obs2"), linhas.value(1));
    const QString motorista = L(m_motNome);
    // Checked before the CPF is appended: a driver of "." would otherwise become ". - CPF: 0" and
    // be printed. Layouts 4 and 5 take the name without the CPF.
    if (!(motorista.isEmpty() || motorista == QLatin1String(".") || motorista == QLatin1String("0")))
        Observacao(QStringLiteral("Motorista"), m_layoutDanfe == 4 || m_layoutDanfe == 5
                                                    ? motorista
                                                    : motorista + QStringLiteral(" - CPF: ") + m_motCPF);
    Observacao(QStringLiteral("Ped.Cliente"), m_pedCli);
    if (m_criaReceber)
        Observacao(QStringLiteral("Plano Pag."), m_plano);
}

// ---- loading ------------------------------------------------------------------------------------------------------

void TDMNFe::CarregarNotas(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                           const QString& Justificativa)
{
    // Keys of the ticked invoices. Each must have the form built in the statement's where clause:
    // company, partner, number and series run together.
    QStringList chaves;
    {
        // The caller's own dataset is walked under a temporary filter on the ticked rows. Its
        // controls are held still meanwhile, and the filter text and state saved first are put
        // back after the loop, with filtering switched off while the text is exchanged.
        Query.DisableControls();
        const QString filtro = Query.Filter();
        const bool filtrado = Query.Filtered();
        Query.SetFilter(QStringLiteral("check= 'X'"));
        Query.SetFiltered(true);
        for (Query.First(); !Query.Eof(); Query.Next())
            chaves << Query[u"nfchave"].AsString().trimmed();
        Query.SetFiltered(false);
        Query.SetFilter(filtro);
        Query.SetFiltered(filtrado);
        Query.EnableControls();
    }
    // Leaves before anything is cleared, so the documents of an earlier load stay in place.
    if (chaves.isEmpty()) {
        MostrarMensagem(QStringLiteral("\r\nSelecione a(s) NF(s) para gerar o arquivo!"), 8);
        return;
    }
    const QString sql = SQLNotas(ValorConf("conf_nfe_ordem_default").toInt(),
                                 AbrirConsultaValor(QStringLiteral("select conf_mostra_desc_itens_nfe from conf "
                                                                   "where confempparcod=:0"),
                                                    Sessao().Empresa)
                                         .toString()
                                         .trimmed() == QLatin1String("S"));
    if (MostrarSQL)
        Mensagem(sql, 8, 4);
    // Cleared together with the list of codes, because the two are matched by position.
    VUVuNFe1.NotasFiscais().Clear();
    m_codigosNotas.clear();
    VUVuNFe1.Configuracoes().Certificados().setNumeroSerie(ValorConf("conf_cert_num_serie"));

    TQuery notas(sql);
    // Character 31 must be the separator here because the statement splits the text on chr(31).
    notas.Open(QVariantList{chaves.join(QChar(31)), Sessao().Empresa});
    TMontador montador(*this, TipoEmissao, DataHoraContingencia, Justificativa);
    for (notas.First(); !notas.Eof(); notas.Next())
        montador.Linha(notas);
    // Closes the last invoice, which no change of key has completed. If the statement returned no
    // row, nothing is open and the collection stays empty.
    montador.Completar();
}

} // namespace tavoren
