/*
 * Turns a plan's condition text into dated and valued installments in one pass at construction:
 * the day list fixes how many there are, and days and amounts are then paired by position.
 */
#include "UnParcelamentoPlano.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"

namespace tavoren {

TParcelamentoPlano::TParcelamentoPlano(int Plano, TDecimal Valor) : Plano(Plano), Valor(Valor)
{
    DataBase = ObterDataHoraServidor();
    Condicao = AbrirConsultaValor(QStringLiteral("select plpgcondicao from plpg where plpgcod =:0"), Plano).toString();
    // A blank condition stays empty instead of becoming a lone ';', while "30;60" becomes
    // "30;60;".
    if (Condicao.trimmed().isEmpty())
        Condicao.clear();
    else if (!Condicao.endsWith(u';'))
        Condicao += u';';
    const QList<int> dias = LerDiasCondicao(Condicao);
    QuantidadeParcelas = int(dias.size());
    const QList<TDecimal> valores = RatearValor(QuantidadeParcelas, Valor);
    const auto& conf = Sessao().Configuracao;
    for (int i = 0; i < QuantidadeParcelas; ++i) {
        TParcela p(i + 1);
        p.Valor = valores[i];
        // With a base of 10 March, an item of 30 and 2 added days, the due date is 11 April, at
        // the base's time of day.
        p.Vencimento = DataBase.addDays(qint64(dias[i]) + Sessao().DiasAcrescimoParcelas);
        if (conf.ParcelasDiaSemana)
            p.Vencimento.setDate(ObterProximoDiaUtil(conf.ParcelasFeriado, p.Vencimento.date()));
        Parcelas.append(p);
    }
}

} // namespace tavoren
