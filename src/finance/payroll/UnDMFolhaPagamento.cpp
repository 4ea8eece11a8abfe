#include "UnDMFolhaPagamento.h"

#include "UnPoliticaFolhaPagamento.h"
#include "framework/data/EventosConsulta.h"

#include <stdexcept>

namespace tavoren {

namespace {

std::vector<TFieldDef> CamposFolha()
{
    return {TFieldDef("folhacod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("000000")),
            TFieldDef("folhades").DisplayLabel(QStringLiteral("Descrição")).Size(80).Required(),
            TFieldDef("folhames").DisplayLabel(QStringLiteral("Mês")).Required(),
            TFieldDef("folhaano").DisplayLabel(QStringLiteral("Ano")).Required(),
            TFieldDef("folhasta").DisplayLabel(QStringLiteral("Status")).Size(1).Required(),
            TFieldDef("folhacontacod").DisplayLabel(QStringLiteral("Conta")),
            TFieldDef("folhatccod").DisplayLabel(QStringLiteral("Cobrança")).Required(),
            TFieldDef("folhadtvenc").DisplayLabel(QStringLiteral("Dt. Venc")).Required(),
            TFieldDef("folhacadusuparcod"), TFieldDef("folhacadhorario"), TFieldDef("folhaaltusuparcod"),
            TFieldDef("folhaalthorario")};
}

} // namespace

TDMFolhaPagamento::TDMFolhaPagamento(QObject* Dono)
    : TDMFolhaPagamentoBase(
          Dono,
          QStringLiteral("select folhacod, folhades, folhames, folhaano, folhasta, folhacontacod, folhatccod, "
                         "folhadtvenc, folhacadusuparcod, folhacadhorario, folhaaltusuparcod, folhaalthorario from "
                         "folha where folhacod = :0"),
          CamposFolha(),
          MontarSQLItens(ColunaValor("folhaisalario", "funfolhasalario", "funfolhasalario") + QStringLiteral(", ") +
                             ColunaValor("folhaiadicional", "funfolhaadicional", "funfolhaadicional") +
                             QStringLiteral(", ") +
                             ColunaValor("folhaiajudacusto", "funfolhaajudacusto", "funfolhaajudacusto") +
                             QStringLiteral(", ") +
                             ColunaValor("folhaidesconto", "funfolhadesconto", "funfolhadesconto"),
                         QString(), QStringLiteral("p.pardes")),
          [] {
              std::vector<TFieldDef> c = CamposItensComuns();
              c.push_back(CampoValor("funfolhasalario", "Salário Base"));
              c.push_back(CampoValor("funfolhaadicional", "Adicional Fixo"));
              c.push_back(CampoValor("funfolhaajudacusto", "Adicional Variável"));
              c.push_back(CampoValor("funfolhadesconto", "Desconto"));
              c.push_back(CampoValor("adiantsalario", "Adiantamentos"));
              c.push_back(CampoValor("adiantsalariocalculado", "Adiantamentos Calculados"));
              c.push_back(CampoCalculado("salarioLiq", "Salário Liq."));
              return c;
          }(),
          {{"folhaisalario", "funfolhasalario"},
           {"folhaiadicional", "funfolhaadicional"},
           {"folhaiajudacusto", "funfolhaajudacusto"},
           {"folhaidesconto", "funfolhadesconto"},
           {"folhaiadiantsalario", "adiantsalario"},
           {"folhaisalarioliq", "salarioLiq"}})
{
}

void TDMFolhaPagamento::CalcularItem(TDataSet& d)
{
    const TPoliticaFolhaPagamento p(d[u"funfolhasalario"].AsDecimal(), d[u"funfolhaadicional"].AsDecimal(),
                                    d[u"funfolhaajudacusto"].AsDecimal(), d[u"funfolhadesconto"].AsDecimal(),
                                    d[u"adiantsalario"].AsDecimal());
    d[u"salarioLiq"].SetAsDecimal(p.CalcularSalarioLiquido());
}

void TDMFolhaPagamento::AntesGravarFolha(TDataSet& d)
{
    const int conta = AbrirConsultaValor(QStringLiteral("select confcontafolhacontacod from confconta limit 1")).toInt();
    if (conta <= 0)
        throw std::runtime_error("A conta para folha de pagamento não está configurada");
    d[u"folhacontacod"].SetAsInteger(conta);
}

QStringList TDMFolhaPagamento::CamposTotais() const
{
    return {QStringLiteral("funfolhasalario"), QStringLiteral("funfolhaadicional"), QStringLiteral("funfolhaajudacusto"),
            QStringLiteral("funfolhadesconto"), QStringLiteral("adiantsalario"), QStringLiteral("salarioLiq")};
}

} // namespace tavoren
