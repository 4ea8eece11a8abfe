#include "ItemNotaNFe.h"

#include "DataSet.h"
#include "EventosTexto.h"

#include "dfe/DFeConversao.h"
#include "model/NFe.h"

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

QString TColunasNota::L(const QString& texto)
{
    return RemoverAcentos(texto).trimmed();
}

namespace {

QString T(const TDataSet& q, const QString& c) { return q[c].AsString().trimmed(); }
double D(const TDataSet& q, const char* c) { return TColunasNota::D(q, c); }

} // namespace

void LerPisCofinsItem(TImposto& imposto, const TDataSet& q, const QString& colunaGrupoPis,
                      const QString& colunaGrupoCofins, const std::function<void(const QString&)>& erroCST)
{
    bool ok = false;
    const QString pisCst = T(q, QStringLiteral("pis_CST"));
    imposto.PIS.CST = StrToCSTPIS(ok, pisCst);
    if (!ok)
        erroCST(QStringLiteral("Erro ao encontrar o valor do CST PIS\r\nValor Buscado : ") + pisCst);
    const QString grupoPis = T(q, colunaGrupoPis);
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

} // namespace tavoren
