#include "UnDMFolhaPagamentoCompleta.h"

#include "EventosFolha.h"
#include "UnPoliticaFolhaPagamento.h"

namespace tavoren {

namespace {

// A value of the list: its field, caption, the folhai column it is saved in and the register's default (none: 0).
struct TValor {
    const char* Campo;
    const char* Rotulo;
    const char* Coluna;
    const char* Padrao;
};

const TValor kValores[] = {
    {"funfolhavlsalario", "R$ Salário", "folhaivlsalario", "funfolhavlsalario"},
    {"folhaivlsalariocivil", "R$ Salário Civil", "folhaivlsalariocivil", "funfolhavlsalario"},
    {"folhaivldescansosemanalremunera", "R$ Descanso Rem.", "folhaivldescansosemanalremunerado", nullptr},
    {"folhaivlcomissao", "R$ Comissão", "folhaivlcomissao", nullptr},
    {"funfolhavlsalariofam", "R$ Salário Família", "folhaivlsalariofam", "funfolhavlsalariofam"},
    {"funfolhavlgratificacao", "R$ Gratificação", "folhaivlgratificacao", "funfolhavlgratificacao"},
    {"funfolhavlquinquenio", "R$ Quinquenio", "folhaivlquinquenio", "funfolhavlquinquenio"},
    {"funfolhaajudacusto", "R$ Ajuda Custo", "folhaiajudacusto", "funfolhaajudacusto"},
    {"funfolhapercinsalubridade", "% Insalubridade", "folhaipercinsalubridade", "funfolhapercinsalubridade"},
    {"folhaivlhoraextra", "Vl.Hora.Extra", "folhaivlhoraextra", nullptr},
    {"folhaivlassiduidade", "Vl.Assiduidade", "folhaivlassiduidade", nullptr},
    {"folhaivladicionalnoturno", "Vl.Adic.Noturno", "folhaivladicionalnoturno", nullptr},
    {"folhaivlfalta", "R$ Falta", "folhaivlfalta", nullptr},
    {"funfolhapercinss", "% INSS", "folhaipercinss", "funfolhapercinss"},
    {"folhaipercinssempregador", "% INSS Empregador", "folhaipercinssempregador", nullptr},
    {"funfolhapercvaletransp", "% VT. Desc", "folhaipercvaletransp", "funfolhapercvaletransp"},
    {"folhaivlvaletranspempregador", "Vl VT Empregador", "folhaivlvaletranspempregador", nullptr},
    {"funfolhapercvaleref", "% VR. Desc", "folhaipercvaleref", "funfolhapercvaleref"},
    {"folhaivlvalerefempregador", "Vl VR Empregador", "folhaivlvalerefempregador", nullptr},
    {"funfolhapercvalealim", "% VA. Desc", "folhaipercvalealim", "funfolhapercvalealim"},
    {"folhaivlvalealimempregador", "Vl VA Empregador", "folhaivlvalealimempregador", nullptr},
    {"funfolhavlmensalidsind", "R$ Sindicato", "folhaivlmensalidsind", "funfolhavlmensalidsind"},
    {"folhaivldescirrf", "R$ Dedução IRRF", "folhaivldescirrf", "funfolhavldescirrf"},
    {"folhaivlpensaoalimenticia", "R$ Pensão Alim.", "folhaivlpensaoalimenticia", "funfolhaivlpensaoalimenticia"},
    {"folhaivldependirrf", "R$ Depend IRRF", "folhaivldependirrf", "funfolhavldependirrf"},
    {"funfolhapercirrf", "% IRRF", "folhaipercirrf", "funfolhapercirrf"},
    {"funfolhapercfgts", "% FGTS", "folhaipercfgts", "funfolhapercfgts"},
    {"folhaidesconto", "R$ Desconto", "folhaidesconto", nullptr},
};

// The computed values: field and caption.
const std::pair<const char*, const char*> kCalculados[] = {
    {"vlInsalubridade", "R$ Insalubridade"}, {"vlInss", "R$ INSS"},
    {"vlValeTransporte", "R$ VT. Desc"},     {"vlValeRef", "R$ VR. Desc"},
    {"vlValeAlim", "R$ VA. Desc"},           {"vlInssEmpregador", "R$ INSS Empregador"},
    {"vlIRRF", "R$ IRRF"},                   {"vlFGTS", "R$ FGTS"},
    {"salarioLiq", "Salário Liq."},          {"salarioGerencial", "Salário Gerencial"},
    {"vlRecebimentos", "R$ Recebimentos"},   {"vlDescontos", "R$ Descontos"},
};

} // namespace

TDMFolhaPagamentoCompleta::TDMFolhaPagamentoCompleta(QObject* Dono)
    : TDMFolhaPagamentoBase(
          Dono,
          QStringLiteral("select folhacod, folhades, folhames, folhaano, folhasta, cast(folhadtvenc as date) as "
                         "folhadtvenc, folhacadusuparcod, folhacadhorario, folhaaltusuparcod, folhaalthorario from "
                         "folha where folhacod = :0"),
          {TFieldDef("folhacod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("000000")),
           TFieldDef("folhades").DisplayLabel(QStringLiteral("Descrição")).Size(80).Required(),
           TFieldDef("folhames").DisplayLabel(QStringLiteral("Mês")).Required(),
           TFieldDef("folhaano").DisplayLabel(QStringLiteral("Ano")).Required(),
           TFieldDef("folhasta").DisplayLabel(QStringLiteral("Status")).Size(1).Required(),
           TFieldDef("folhadtvenc").DisplayLabel(QStringLiteral("Dt. Venc")), TFieldDef("folhacadusuparcod"),
           TFieldDef("folhacadhorario"), TFieldDef("folhaaltusuparcod"), TFieldDef("folhaalthorario")},
          [] {
              QStringList colunas{QStringLiteral("f.funempparcod"), QStringLiteral("f.fungerarfolha")};
              for (const TValor& v : kValores)
                  colunas << ColunaValor(v.Coluna, v.Padrao, v.Campo);
              return MontarSQLItens(colunas.join(QStringLiteral(", ")), QStringLiteral(" and f.fungerarfolha = 'S'"),
                                    QStringLiteral("f.funempparcod, p.pardes"));
          }(),
          [] {
              std::vector<TFieldDef> c = CamposItensComuns();
              c.push_back(TFieldDef("funempparcod").DisplayLabel(QStringLiteral("Empresa")));
              c.push_back(TFieldDef("fungerarfolha"));
              for (const TValor& v : kValores)
                  c.push_back(CampoValor(v.Campo, v.Rotulo));
              c.push_back(CampoValor("adiantsalario", "Adiantamentos"));
              c.push_back(CampoValor("adiantsalariocalculado", "Adiantamentos Calculados"));
              for (const auto& [campo, rotulo] : kCalculados)
                  c.push_back(CampoCalculado(campo, rotulo));
              return c;
          }(),
          [] {
              std::vector<TColunaItem> c;
              for (const TValor& v : kValores)
                  c.push_back({v.Coluna, v.Campo});
              c.push_back({"folhaiadiantsalario", "adiantsalario"});
              c.push_back({"folhaisalarioliq", "salarioLiq"});
              return c;
          }())
{
}

int TDMFolhaPagamentoCompleta::ObterMesReferencia(int Mes)
{
    return tavoren::ObterMesReferencia(Mes);
}

TValoresFolhaCompleta TDMFolhaPagamentoCompleta::ValoresLinha(const TDataSet& d)
{
    const auto v = [&d](const char16_t* campo) { return d[campo].AsDecimal(); };
    TValoresFolhaCompleta r;
    r.Salario = v(u"funfolhavlsalario");
    r.SalarioFamilia = v(u"funfolhavlsalariofam");
    r.Gratificacao = v(u"funfolhavlgratificacao");
    r.Quinquenio = v(u"funfolhavlquinquenio");
    r.AjudaCusto = v(u"funfolhaajudacusto");
    r.PercInsalubridade = v(u"funfolhapercinsalubridade");
    r.HoraExtra = v(u"folhaivlhoraextra");
    r.Assiduidade = v(u"folhaivlassiduidade");
    r.AdicionalNoturno = v(u"folhaivladicionalnoturno");
    r.DescansoRemunerado = v(u"folhaivldescansosemanalremunera");
    r.Comissao = v(u"folhaivlcomissao");
    r.PercINSS = v(u"funfolhapercinss");
    r.PercValeTransporte = v(u"funfolhapercvaletransp");
    r.PercValeRefeicao = v(u"funfolhapercvaleref");
    r.PercValeAlimentacao = v(u"funfolhapercvalealim");
    r.PercINSSEmpregador = v(u"folhaipercinssempregador");
    r.ValeTransporteEmpregador = v(u"folhaivlvaletranspempregador");
    r.ValeRefeicaoEmpregador = v(u"folhaivlvalerefempregador");
    r.ValeAlimentacaoEmpregador = v(u"folhaivlvalealimempregador");
    r.MensalidadeSindical = v(u"funfolhavlmensalidsind");
    r.PercIRRF = v(u"funfolhapercirrf");
    r.PercFGTS = v(u"funfolhapercfgts");
    r.DeducaoIRRF = v(u"folhaivldescirrf");
    r.DependentesIRRF = v(u"folhaivldependirrf");
    r.PensaoAlimenticia = v(u"folhaivlpensaoalimenticia");
    r.Faltas = v(u"folhaivlfalta");
    return r;
}

void TDMFolhaPagamentoCompleta::CalcularItem(TDataSet& d)
{
    const TPoliticaFolhaPagamentoCompleta p(ValoresLinha(d));
    const TRecebimentos& r = p.Recebimentos();
    const TDescontos& s = p.Descontos();
    const struct {
        const char16_t* campo;
        TDecimal valor;
    } calculados[] = {
        {u"vlInsalubridade", r.CalcularInsalubridade()},
        {u"vlInss", p.CalcularINSS()},
        {u"vlValeTransporte", s.CalcularValeTransporte()},
        {u"vlValeRef", s.CalcularValeRefeicao()},
        {u"vlValeAlim", s.CalcularValeAlimentacao()},
        {u"vlInssEmpregador", p.CalcularINSSEmpregador()},
        {u"vlIRRF", p.CalcularIRRF()},
        {u"vlFGTS", p.CalcularFGTS()},
        {u"salarioLiq", p.CalcularSalarioLiquido(d[u"adiantsalario"].AsDecimal())},
        {u"salarioGerencial", p.CalcularSalarioGerencial()},
        {u"vlRecebimentos", r.CalcularTotal()},
        {u"vlDescontos", p.CalcularDescontos()},
    };
    for (const auto& c : calculados)
        d[c.campo].SetAsDecimal(c.valor);
}

QStringList TDMFolhaPagamentoCompleta::CamposTotais() const
{
    return {QStringLiteral("funfolhavlsalario"), QStringLiteral("vlRecebimentos"), QStringLiteral("vlDescontos"),
            QStringLiteral("adiantsalario"), QStringLiteral("salarioLiq")};
}

} // namespace tavoren
