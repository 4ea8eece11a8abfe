/*
 * Answers from the database whether a driver has old unsettled loads and whether he is blocked,
 * and sets the block. Nothing is cached: each call queries the connection given to the
 * constructor, so within a transaction it sees that transaction's own changes.
 */
#include "UnModeloMotorista.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

ModeloMotorista::ModeloMotorista(int Motorista, TDatabase& Banco) : m_motorista(Motorista), m_banco(Banco) {}

// Compares dates without their time: with Dias 30 a load 30 days old doesn't count and one 31 days
// old does. An entry with installments of 100 and 200, of which only the 100 is "E", is pending
// because 300 > 100. Invoices without an entry worth 500, of which 300 are finalised, are pending
// because 500 > 300. No matching load gives no value, which reads as 0 and so false.
bool ModeloMotorista::PossuiPendenciaAcerto(int Dias) const
{
    if (Dias <= 0)
        return false;
    // The driver's loads with an unsettled group of outgoing invoices: by receivable entry, or the invoices without
    // one against those of them finalised.
    return AbrirConsultaValor(
               m_banco,
               QStringLiteral(
                   "select c.carcod from car c where c.carmotparcod = :0 and c.carsta <> 'EX' and "
                   "cast(now() as date) - cast(c.carcadhorario as date) > :1 and exists (select 1 from (select "
                   "n.nfvl, n.nfefetusuparcod, r.cprempparcod, r.cprcod from nf n join opnf o on o.opnfcod = "
                   "n.nfopnfcod and o.opnfnat = 'S' left join cpr r on r.cprnfcod = n.nfcod and r.cprempparcod = "
                   "n.nfempparcod where n.nfcarcod = c.carcod and coalesce(n.nfsta, '') <> 'EX') x group by "
                   "x.cprempparcod, x.cprcod having (x.cprcod is null and coalesce(sum(x.nfvl), 0) > "
                   "coalesce(sum(x.nfvl) filter (where x.nfefetusuparcod is not null), 0)) or (x.cprcod is not null "
                   "and (select coalesce(sum(p.cprpgv), 0) from cprpg p where p.cprpgcprempparcod = x.cprempparcod "
                   "and p.cprpgcprcod = x.cprcod) > (select coalesce(sum(p.cprpgv), 0) from cprpg p where "
                   "p.cprpgcprempparcod = x.cprempparcod and p.cprpgcprcod = x.cprcod and p.cprpgsta = 'E'))) "
                   "order by c.carcod limit 1"),
               QVariantList{m_motorista, Dias})
               .toInt()
           > 0;
}

bool ModeloMotorista::EstaBloqueado() const
{
    // A null flag or a driver without a mot row reads as empty text, hence not blocked.
    return AbrirConsultaValor(m_banco, QStringLiteral("select motbloqauto from mot where motparcod =:0"), m_motorista)
               .toString()
               .trimmed()
           == QLatin1String("S");
}

void ModeloMotorista::Bloquear() const
{
    ExecutarComando(m_banco, QStringLiteral("update mot set motbloqauto = 'S' where motparcod =:0"), m_motorista);
}

QString ModeloMotorista::MensagemPendencia(int Dias)
{
    return QStringLiteral("Este motorista possui pendências de acerto (efetivação) de ") + QString::number(Dias)
           + QStringLiteral(" dias.");
}

} // namespace tavoren
