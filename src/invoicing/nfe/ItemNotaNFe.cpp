/*
 * Turns rows of a note statement into parts of an NF-e: column readers, the PIS and COFINS groups
 * and the carrier data. It also supplies the SQL joins that such a statement needs for issuer,
 * recipient and carrier, and picks the payment form. Nothing is kept between calls except in the
 * objects the caller passes or owns.
 */
#include "ItemNotaNFe.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"

#include "dfe/DFeConversao.h"
#include "nfe/model/NFe.h"

namespace tavoren {

using namespace nfe;
using namespace dfe;

QString TColunasNota::T(const TDataSet& q, const char* coluna)
{
    return q[QString::fromLatin1(coluna)].AsString().trimmed();
}

double TColunasNota::D(const TDataSet& q, const char* coluna)
{
    return q[QString::fromLatin1(coluna)].AsFloat();
}

int TColunasNota::I(const TDataSet& q, const char* coluna)
{
    return q[QString::fromLatin1(coluna)].AsInteger();
}

// Accents go first and the trim last, so blanks at either end are gone from the final text.
QString TColunasNota::L(const QString& texto)
{
    return RemoverAcentos(texto).trimmed();
}

namespace {

QString T(const TDataSet& q, const QString& c) { return q[c].AsString().trimmed(); }
double D(const TDataSet& q, const char* c) { return TColunasNota::D(q, c); }

} // namespace

// The two taxes are read independently, each with its own CST and group column. When erroCST
// returns instead of throwing, reading goes on with the amounts of the group, so the caller
// decides whether a bad code stops the note.
void LerPisCofinsItem(TImposto& imposto, const TDataSet& q, const QString& colunaGrupoPis,
                      const QString& colunaGrupoCofins, const std::function<void(const QString&)>& erroCST)
{
    bool ok = false;
    const QString pisCst = T(q, QStringLiteral("pis_CST"));
    imposto.PIS.CST = StrToCSTPIS(ok, pisCst);
    if (!ok)
        erroCST(QStringLiteral("Erro ao encontrar o valor do CST PIS\r\nValor Buscado : ") + pisCst);
    const QString grupoPis = T(q, colunaGrupoPis);
    // The group names are compared exactly, after trimming. "Aliq" fills base, percentage and
    // value; "Qtde" fills quantity, value per unit and value; the fields of the group not chosen
    // keep what they had.
    if (grupoPis == QLatin1String("Aliq")) {
        imposto.PIS.vBC = D(q, "pis_vBC");
        imposto.PIS.pPIS = D(q, "pis_pPIS");
        imposto.PIS.vPIS = D(q, "pis_vPIS");
    } else if (grupoPis == QLatin1String("Qtde")) {
        imposto.PIS.qBCProd = D(q, "pis_qBCProd");
        imposto.PIS.vAliqProd = D(q, "pis_vAliqProd");
        imposto.PIS.vPIS = D(q, "pis_vPIS");
    }
    const QString cofinsCst = T(q, QStringLiteral("cofins_CST"));
    imposto.COFINS.CST = StrToCSTCOFINS(ok, cofinsCst);
    if (!ok)
        erroCST(QStringLiteral("Erro ao encontrar o valor do CST COFINS\r\nValor Buscado : ") + cofinsCst);
    const QString grupoCofins = T(q, colunaGrupoCofins);
    if (grupoCofins == QLatin1String("Aliq")) {
        imposto.COFINS.vBC = D(q, "cofins_vBC");
        imposto.COFINS.pCOFINS = D(q, "cofins_pCOFINS");
        imposto.COFINS.vCOFINS = D(q, "cofins_vCOFINS");
    } else if (grupoCofins == QLatin1String("Qtde")) {
        imposto.COFINS.qBCProd = D(q, "cofins_qBCProd");
        imposto.COFINS.vAliqProd = D(q, "cofins_vAliqProd");
        imposto.COFINS.vCOFINS = D(q, "cofins_vCOFINS");
    }
}

// All nine fields are replaced on each call, so a later row with blank carrier columns also clears
// what an earlier row gave.
void TTransporteNota::Ler(const TDataSet& q)
{
    modFrete = TColunasNota::T(q, "modFrete");
    CNPJ = TColunasNota::T(q, "transp_CNPJ");
    Nome = TColunasNota::T(q, "transp_xNome");
    Ender = TColunasNota::T(q, "transp_xEnder");
    Mun = TColunasNota::T(q, "transp_xMun");
    UF = TColunasNota::T(q, "transp_UF");
    IE = TColunasNota::T(q, "transp_IE");
    placa = TColunasNota::T(q, "vei_placa");
    placaUF = TColunasNota::T(q, "vei_UF");
}

QString JuncoesEmitenteDestinatario(const QString& colunaEmpresa, const QString& colunaParceiro)
{
    // The two derived tables give one source per party: a client's row from cli, or the party's
    // own data when it has no cli row. All joins are inner, so a note whose issuer or recipient
    // lacks a matching municipality or state returns no rows. The column names are pasted in as
    // SQL text and must be names written in the code.
    return QStringLiteral("     join par emi_par on %1 = emi_par.parcod\n"
                          "     join mun emi_mun on emi_par.parmuncod = emi_mun.muncod\n"
                          "     join uf emi_uf on emi_mun.munufsigla=emi_uf.ufsigla\n"
                          "     join par as dest_par on %2=dest_par.parcod\n"
                          "     join (select climuncodent,cliparcod from cli union\n"
                          "          (select parmuncod,p.parcod from par as p join\n"
                          "          (select parcod from par except select cliparcod from cli) as p2 on "
                          "p.parcod=p2.parcod)) as m on m.cliparcod=dest_par.parcod\n"
                          "     join mun dest_mun on m.climuncodent=dest_mun.muncod\n"
                          "     join uf dest_uf on dest_mun.munufsigla=dest_uf.ufsigla\n"
                          "     join (select cli_ie_ent,cliparcod from cli union\n"
                          "          (select parierg,p.parcod from par as p join\n"
                          "          (select parcod from par except select cliparcod from cli) as p2 on "
                          "p.parcod=p2.parcod)) as i on i.cliparcod=dest_par.parcod\n")
        .arg(colunaEmpresa, colunaParceiro);
}

QString JuncoesTransportadora(const QString& colunaTransportadora)
{
    // Left joins keep the note's rows when it has no carrier; the carrier columns are then null.
    return QStringLiteral("     left join par as transp_par on %1=transp_par.parcod\n"
                          "     left join mun transp_mun on transp_par.parmuncod=transp_mun.muncod\n"
                          "     left join uf transp_uf on transp_mun.munufsigla=transp_uf.ufsigla\n")
        .arg(colunaTransportadora);
}

// The order of the tests decides when both arguments say something. Type "CARTAO_CREDITO" with
// document "CH" gives credit card, but the same type with document "DH" gives cash, because the
// first test looks at both.
int FormaPagamentoNota(const QString& tipoCobranca, const QString& documento, bool comDuplicatas, int semOutra)
{
    // Only the collection type is compared without regard to case; a document code in lower case
    // matches none of the tests.
    const QString tipo = tipoCobranca.toUpper();
    if (tipo == QLatin1String("DINHEIRO") || documento == QLatin1String("DH"))
        return nfe::fpDinheiro;
    if (tipo == QLatin1String("CARTAO_CREDITO"))
        return nfe::fpCartaoCredito;
    if (tipo == QLatin1String("CARTAO_DEBITO"))
        return nfe::fpCartaoDebito;
    if (documento == QLatin1String("CH"))
        return nfe::fpCheque;
    if (documento == QLatin1String("BO"))
        return nfe::fpBoletoBancario;
    // Reached only when neither type nor document decided; instalments alone then make it a trade
    // bill.
    return comDuplicatas ? nfe::fpDuplicataMercantil : semOutra;
}

} // namespace tavoren
