#include "UnServicoEstornoLancamentoMovCaixa.h"

#include "EventosConsulta.h"
#include "Sessao.h"
#include "UnMovimentoCaixa.h"

#include <stdexcept>

namespace tavoren {

void TServicoEstornoLancamentoMovCaixa::Estornar(int Empresa, int Movimento, const QString& Observacao, int Motivo)
{
    EmTransacao(m_banco, [&] {
        estornarUm(Empresa, Movimento, Observacao, Motivo, false);
        return 0;
    });
}

void TServicoEstornoLancamentoMovCaixa::estornarUm(int Empresa, int Movimento, const QString& Observacao, int Motivo,
                                                   bool Vinculado)
{
    // The row locked before its state is judged: two reversals of one movement follow one another.
    const QVariantList m =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select cxmvsta, coalesce((select tcxmvsigla from tcxmv where tcxmvcod = "
                                          "cxmvtcxmvcod),''), coalesce(cxmvcxmvcodtransf,0), coalesce((select "
                                          "max(cxfdfech)::date from cxf where cxfcxempparcod = cxmvempparcod and "
                                          "cxfcxcod = cxmvcxcod) >= coalesce(cxmv_d_conc, cxmvdlanc::date), false), 1 "
                                          "from cxmv where cxmvempparcod = :0 and cxmvcod = :1 for update"),
                           QVariantList{Empresa, Movimento})
            .toList();
    if (m.value(4).toInt() != 1)
        throw std::runtime_error("Exclusão Rejeitada. Movimento não encontrado.");
    if (m.value(0).toString().trimmed() == QLatin1String("X")) {
        if (Vinculado)
            return;
        throw std::runtime_error("Exclusão Rejeitada. Movimento já estornado.");
    }
    if (m.value(3).toBool())
        throw std::runtime_error("Exclusão Rejeitada. Caixa fechado.");
    ExecutarComando(m_banco,
                    QStringLiteral("update cxmv set cxmvsta = 'X', cxmvtmecod = :0 where cxmvempparcod = :1 and "
                                   "cxmvcod = :2"),
                    QVariantList{Motivo, Empresa, Movimento});
    ExecutarComando(m_banco,
                    QStringLiteral("update cxmvs set cxmvsdhf = localtimestamp where cxmvscxmvempparcod = :0 and "
                                   "cxmvscxmvcod = :1 and cxmvsdhf is null"),
                    QVariantList{Empresa, Movimento});
    ExecutarComando(m_banco,
                    QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, "
                                   "cxmvsobs, cxmvsparcod) values (:0, :1, 'X', localtimestamp, :2, :3)"),
                    QVariantList{Empresa, Movimento, Observacao, Sessao().Usuario});
    const int vinculado = m.value(2).toInt();
    if (!Vinculado && m.value(1).toString().trimmed() == QLatin1String("TR") && vinculado > 0)
        estornarUm(Empresa, vinculado,
                   Observacao + QStringLiteral(" Estornado automaticamente pelo estorno do movimento: ")
                       + QString::number(Movimento),
                   Motivo, true);
}

} // namespace tavoren
