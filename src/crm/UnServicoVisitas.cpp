/*
 * Writes the rows of visitas, where a null visitas_data_realizacao means the visit is open, and
 * proposes the next date from crit_agendamento. Races between workstations are settled in the
 * database, by row locks, by conditions inside the updates and by inserts that yield to a
 * conflict; a statement that returns no row then becomes false or EVisita. RealizarVisita relies
 * on the caller's transaction to hold its lock until the write, while AgendarOuReagendarVisita and
 * ExcluirVisita run through TControleTransacao.
 */
#include "UnServicoVisitas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// Optional codes are stored as null, not 0: Pedido 0 leaves visitas_cod_pedido null.
QVariant nuloSeZero(int Valor) { return Valor > 0 ? QVariant(Valor) : QVariant(); }

} // namespace

int VisitaAbertaCliente(TDatabase& Banco, int Cliente, bool Travar)
{
    // The row lock lasts only as long as the transaction, so Travar is of use only inside one that
    // also holds the later write.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select visitas_cod from visitas where visitas_cliparcod=:0 and "
                                             "(visitas_data_realizacao is null)")
                                  + (Travar ? QStringLiteral(" for update") : QString()),
                              QVariantList{Cliente})
        .toInt();
}

int RealizarVisita(TDatabase& Banco, const TRealizacaoVisita& r)
{
    // The column holds 'S' or null; an ordinary visit is not written as 'N'.
    const QVariant tentativa = r.Tentativa ? QVariant(QStringLiteral("S")) : QVariant();
    // Stays 0 when a visit has to be inserted: Visita 0 skips both look-ups, and -1 finds nothing
    // for a client without an open visit. With Visita 25, either 25 is closed or EVisita is
    // thrown, never an insert.
    int aberta = 0;
    if (r.Visita < 0) {
        aberta = VisitaAbertaCliente(Banco, r.Cliente, /*Travar*/ true);
    } else if (r.Visita > 0) {
        // A second workstation closing the same visit waits here on the lock, then finds the date
        // filled and gets no row.
        aberta = AbrirConsultaValor(Banco,
                                    QStringLiteral("select visitas_cod from visitas where visitas_cod = :0 and "
                                                   "visitas_data_realizacao is null for update"),
                                    QVariantList{r.Visita})
                     .toInt();
        if (aberta <= 0)
            throw EVisita(kVisitaJaRealizada);
    }
    if (aberta > 0) {
        // Scheduled date, scheduler, type and nature stay as they were agreed; r.Tipo counts only
        // for the insert below.
        ExecutarComando(Banco,
                        QStringLiteral("update visitas set visitas_cod_vendedor_realizou=:0, "
                                       "visitas_data_realizacao=now(), visitas_cod_pedido=:1, visitas_atend=:2, "
                                       "visitas_obs=:3, visitas_tentativa=:4, visitas_canal_atendimento=:5 "
                                       "where visitas_cod=:6"),
                        QVariantList{r.Vendedor, nuloSeZero(r.Pedido), r.Atendimento, r.Observacao, tentativa,
                                     nuloSeZero(r.Canal), aberta});
        return aberta;
    }
    // The row is born with its realisation date, so it falls outside the open-visit key and can be
    // inserted even while the client has an open visit. Both dates take the same now().
    return AbrirConsultaValor(
               Banco,
               QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
                              "visitas_cod_vendedor, visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_atend, "
                              "visitas_obs, visitas_tipo, visitas_nat, visitas_tentativa, visitas_canal_atendimento, "
                              "visitas_funparcod) values (:0, now(), now(), :1, :2, :3, :4, :5, :6, 'I', :7, :8, :9) "
                              "returning visitas_cod"),
               QVariantList{r.Cliente, r.Vendedor, r.Vendedor, nuloSeZero(r.Pedido), r.Atendimento, r.Observacao,
                            r.Tipo, tentativa, nuloSeZero(r.Canal), Sessao().Usuario})
        .toInt();
}

int AgendarVisita(TDatabase& Banco, const TAgendamentoVisita& a)
{
    // The open-visit key decides between two workstations: the loser's insert finds the conflict and inserts nothing.
    const int codigo =
        AbrirConsultaValor(Banco,
                           QStringLiteral("insert into visitas (visitas_cliparcod,visitas_data_agendamento,"
                                          "visitas_cod_vendedor,visitas_obs,visitas_tipo,visitas_nat,visitas_funparcod) "
                                          "values (:0,:1,:2,:3,:4,:5,:6) on conflict (visitas_cliparcod) where "
                                          "visitas_data_realizacao is null do nothing returning visitas_cod"),
                           QVariantList{a.Cliente, a.Data, a.Vendedor, a.Observacao, a.Tipo, a.Natureza,
                                        Sessao().Usuario})
            .toInt();
    // On a conflict the insert returns no row, which reads as 0.
    if (codigo <= 0)
        throw EVisita(kVisitaEmAberto);
    return codigo;
}

void ReagendarVisita(TDatabase& Banco, int Visita, const TAgendamentoVisita& a)
{
    // Testing the open state inside the update leaves no gap between check and write. A visit that
    // was removed also returns no row and gets the same refusal. The seller and nature in the
    // argument are not written.
    if (AbrirConsultaValor(Banco,
                           QStringLiteral("update visitas set visitas_data_agendamento=:0, visitas_obs=:1, "
                                          "visitas_tipo=:2 where visitas_cod=:3 and visitas_data_realizacao is null "
                                          "returning 1"),
                           QVariantList{a.Data, a.Observacao, a.Tipo, Visita})
            .toInt()
        != 1)
        throw EVisita(kVisitaJaRealizada);
}

bool MoverVisita(TDatabase& Banco, int Visita, const QDateTime& Data)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("update visitas set visitas_data_agendamento=:0 where visitas_cod=:1 and "
                                             "visitas_data_realizacao is null returning 1"),
                              QVariantList{Data, Visita})
               .toInt()
           == 1;
}

int AgendarOuReagendarVisita(TDatabase& Banco, const TAgendamentoVisita& a)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Two rounds at most: a visit inserted by another workstation between the look-up and the insert is found
        // (and locked) by the second look-up.
        for (int rodada = 0; rodada < 2; ++rodada) {
            const int aberta = VisitaAbertaCliente(Banco, a.Cliente, /*Travar*/ true);
            if (aberta > 0) {
                // The code alone is enough here: the look-up locked the row while it was open, so
                // nobody can close it before this update.
                ExecutarComando(Banco,
                                QStringLiteral("update visitas set visitas_data_agendamento=:0,visitas_cod_vendedor=:1,"
                                               "visitas_obs=:2,visitas_tipo=:3,visitas_nat=:4 where visitas_cod=:5"),
                                QVariantList{a.Data, a.Vendedor, a.Observacao, a.Tipo, a.Natureza, aberta});
                return aberta;
            }
            const int nova =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("insert into visitas (visitas_cliparcod,visitas_data_agendamento,"
                                                  "visitas_cod_vendedor,visitas_obs,visitas_tipo,visitas_nat,"
                                                  "visitas_funparcod) values (:0,:1,:2,:3,:4,:5,:6) on conflict "
                                                  "(visitas_cliparcod) where visitas_data_realizacao is null do nothing "
                                                  "returning visitas_cod"),
                                   QVariantList{a.Cliente, a.Data, a.Vendedor, a.Observacao, a.Tipo, a.Natureza,
                                                a.Vendedor})
                    .toInt();
            if (nova > 0)
                return nova;
        }
        // Reached when both inserts met a conflict but neither look-up found an open visit, as
        // when the other workstation's visit was closed again in between.
        throw EVisita(kVisitaEmAberto);
    });
}

bool AlterarVisita(TDatabase& Banco, int Visita, const TAlteracaoVisita& a)
{
    QStringList colunas;
    QVariantList valores;
    // Each placeholder takes its number from the values gathered so far, so the number must be
    // read before the value is appended. With only Tipo and Natureza given, the result is
    // visitas_tipo=:0,visitas_nat=:1 and the visit's code becomes :2. Column names go straight
    // into the statement, so they must stay fixed literals.
    const auto coluna = [&](const char* nome, const QVariant& valor) {
        colunas << QString::fromLatin1(nome) + QStringLiteral("=:") + QString::number(valores.size());
        valores << valor;
    };
    // An empty text clears the column to null, while an absent optional leaves it untouched.
    const auto texto = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    if (a.Tipo)
        coluna("visitas_tipo", texto(*a.Tipo));
    if (a.Atendimento)
        coluna("visitas_atend", texto(*a.Atendimento));
    if (a.Natureza)
        coluna("visitas_nat", texto(*a.Natureza));
    if (a.Agendamento)
        coluna("visitas_data_agendamento", *a.Agendamento);
    // An update with an empty set list is not valid SQL, so with nothing to change only the
    // visit's existence is answered.
    if (colunas.isEmpty())
        return ExisteRegistro(Banco, QStringLiteral("select 1 from visitas where visitas_cod=:0"), Visita);
    const QString sql = QStringLiteral("update visitas set ") + colunas.join(u',') + QStringLiteral(" where visitas_cod=:")
                        + QString::number(valores.size()) + QStringLiteral(" returning 1");
    // Appended only after the statement is built, because the size before this gives the code's
    // placeholder number.
    valores << Visita;
    return AbrirConsultaValor(Banco, sql, valores).toInt() == 1;
}

bool ExcluirVisita(TDatabase& Banco, int Visita)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The result speaks of the visit alone; comments deleted here do not turn it true.
        ExecutarComando(Banco, QStringLiteral("delete from visita_comentario where vc_visitas_cod = :0"), Visita);
        return AbrirConsultaValor(Banco, QStringLiteral("delete from visitas where visitas_cod = :0 returning 1"), Visita)
                   .toInt()
               == 1;
    });
}

QDate ProporDataProximaVisita(TDatabase& Banco, int Classe, double TotalVendas, const QDate& Hoje)
{
    // The total is sent as text with two decimals and compared as numeric, so a sum such as 0.1 +
    // 0.2 meets a limit of 0.30 exactly. Both limits are inclusive: with bands 0 to 1000 and 1000
    // to 5000, a total of 1000 takes the first, by the order on cra_valor1.
    const int prazo = AbrirConsultaValor(Banco,
                                         QStringLiteral("select cra_prazo from crit_agendamento where cra_cva_id=:0 "
                                                        "and cast(:1 as numeric) between cra_valor1 and cra_valor2 "
                                                        "order by cra_valor1 limit 1"),
                                         QVariantList{Classe, QString::number(TotalVendas, 'f', 2)})
                          .toInt();
    return Hoje.addDays(prazo);
}

QString CodigoItemVisita(const QString& Item)
{
    // Spaces are trimmed before the cut, so " retorno" gives "R" and a blank item gives an empty
    // text.
    return Item.trimmed().left(1).toUpper();
}

} // namespace tavoren
