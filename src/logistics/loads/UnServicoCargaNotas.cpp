/*
 * Saves a load put together from invoices: creates or updates the load row, moves the chosen
 * invoices onto it and takes the unmarked ones off. GravarCargaNotas fixes the load's code first,
 * since the invoice updates, the history texts and the order links all use it. Each invoice update
 * doubles as a check, because its conditions repeat what the list showed and a row comes back only
 * when they still hold. Invoices that fail are gathered and thrown together as
 * ENotasIndisponiveis, from inside the transaction, so the load row goes back with them.
 */
#include "UnServicoCargaNotas.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/admin/UnServicoMontagemCarga.h"

#include <QStringList>

namespace tavoren {

namespace {

// A code, or a typed NULL for none.
QVariant codigo(int c)
{
    // Zero and negative codes become NULL, so "none" is stored as an absent value and not as code
    // 0; the type is kept for the parameter binding.
    return c > 0 ? QVariant(c) : QVariant(QMetaType::fromType<int>());
}

QVariantList chave(const TNotaCarga& n)
{
    // The order matters: number, series, company and partner are bound by position to :0 to :3.
    return {n.Numero, n.Serie, n.Empresa, n.Parceiro};
}

// The invoice's sales order (its first item's), put on the load or taken off it; 0 when it has none.
void ligarPedido(TDatabase& Banco, const TNotaCarga& n, int Carga, bool Ligar)
{
    // An invoice may have items from several orders; the lowest order code above 0 is taken, so
    // items with orders 0, 52 and 48 link order 48. No matching item gives 0.
    const int pedido = AbrirConsultaValor(Banco,
                                          QStringLiteral("select nfippcod from nfi where nfinfnum =:0 and nfinfserie =:1 "
                                                         "and nfinfempparcod =:2 and nfinfparcod =:3 and nfippcod > 0 "
                                                         "order by nfippcod limit 1"),
                                          chave(n))
                           .toInt();
    if (pedido <= 0)
        return;
    // The order of the invoice's own company; taken off only while it is still on this load.
    if (Ligar)
        ExecutarComando(Banco, QStringLiteral("update pv set pvcarcod = :0 where pvcod =:1 and pvempparcod =:2"),
                        QVariantList{Carga, pedido, n.Empresa});
    else
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvcarcod = null where pvempparcod =:0 and pvcod =:1 and pvcarcod "
                                       "= :2"),
                        QVariantList{n.Empresa, pedido, Carga});
}

} // namespace

// The text is built by a static function because the base class needs it before m_notas exists.
ENotasIndisponiveis::ENotasIndisponiveis(const QList<TNotaCarga>& Notas)
    : ECarregamento(Mensagem(Notas).toStdString()), m_notas(Notas)
{
}

QString ENotasIndisponiveis::Mensagem(const QList<TNotaCarga>& Notas)
{
    QStringList nomes;
    // Each invoice is named as number/series with the padding of the series removed, such as
    // 123/1.
    for (const TNotaCarga& n : Notas)
        nomes << QString::number(n.Numero) + u'/' + n.Serie.trimmed();
    if (nomes.size() == 1)
        return QStringLiteral("A nota fiscal ") + nomes.first()
               + QStringLiteral(" foi alterada por outra estação desde a seleção e não foi incluída. Selecione as notas "
                                "novamente e clique em \"Gravar\".");
    return QStringLiteral("As notas fiscais ") + nomes.join(QStringLiteral(", "))
           + QStringLiteral(" foram alteradas por outra estação desde a seleção e não foram incluídas. Selecione as "
                            "notas novamente e clique em \"Gravar\".");
}

TCargaGravada GravarCargaNotas(const TCargaNotas& Carga, TDatabase& Banco)
{
    // Checked before the transaction opens. A save that only takes invoices off is refused too,
    // since Retirar does not count as a choice.
    if (Carga.Incluir.isEmpty())
        throw ECarregamento("Marque ao menos uma nota fiscal");
    TCargaGravada r;
    r.Carga = Carga.Carga;
    const int usuario = Sessao().Usuario;
    static const char dono = 0;
    TControleTransacao::Executar(Banco, &dono, [&] {
        // One server time is read for the whole save, so all the invoices' history rows carry the
        // same moment whatever the workstation's clock says.
        const QDateTime agora = ObterDataHoraServidor(Banco);
        if (Carga.Carga <= 0) {
            // The numbering lock first, then the load and its invoices.
            r.Numero = ProximoNumeroCarga(Carga.Empresa, Banco);
            // The number is counted per company and shown to the user, while this code is what
            // invoices and orders refer to; both go back in the result.
            r.Carga = NovoCodigoCarga(Banco);
            // The date given dates the new load and its history rows; without a valid one the
            // server's time stands in. An existing load does not use it.
            const QDateTime data = Carga.DataCarregamento.isValid() ? Carga.DataCarregamento : agora;
            // The carrier in both columns the load's readers take it from (the invoicing's and the assembly's).
            ExecutarComando(Banco,
                            QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, caracao, carveicod, "
                                           "carparcod, cartranspparcod, carmotparcod, carcadusuparcod, carcadhorario) "
                                           "values (:0, :1, :2, 'MT', 'INSERT-TELA MONTAGEM DE CARREGAMENTO POR NOTAS', "
                                           ":3, :4, :5, :6, :7, :8)"),
                            QVariantList{r.Carga, Carga.Empresa, r.Numero, codigo(Carga.Veiculo),
                                         codigo(Carga.Transportadora), codigo(Carga.Transportadora),
                                         codigo(Carga.Motorista), usuario, data});
            // Both steps are recorded with the same date, "MT" before "FT", so the load passes
            // through assembled and ends as invoiced.
            for (const auto& [status, texto] : {std::pair{"MT", "Carregamento Montado."}, {"FT", "Carregamento faturado."}})
                ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, :2, :3, :4, :5)"),
                                QVariantList{Carga.Empresa, r.Carga, QString::fromLatin1(status),
                                             QString::fromUtf8(texto), usuario, data});
        } else {
            // The row stays locked until the transaction ends, so the status judged below cannot
            // change while the invoices are moved.
            const QVariantList atual =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("select trim(carsta), carnum from car where carcod = :0 and "
                                                  "carempparcod = :1 for update"),
                                   QVariantList{Carga.Carga, Carga.Empresa})
                    .toList();
            // When no row matches the code and company, the list is empty and value(0) yields an
            // empty text, which the next test refuses.
            const QString status = atual.value(0).toString();
            if (status.isEmpty() || status == QLatin1String("EX") || status == QLatin1String("AT"))
                throw ECarregamento("Este carregamento não mais está disponível para alteração.");
            r.Numero = atual.value(1).toInt();
            // Unlike a new load, an existing one keeps its number and status; only these columns
            // change. A code of 0 clears its column to NULL and does not keep the former vehicle,
            // carrier or driver.
            ExecutarComando(Banco,
                            QStringLiteral("update car set carveicod = :0, carparcod = :1, cartranspparcod = :2, "
                                           "carmotparcod = :3 where carcod = :4 and carempparcod = :5"),
                            QVariantList{codigo(Carga.Veiculo), codigo(Carga.Transportadora),
                                         codigo(Carga.Transportadora), codigo(Carga.Motorista), Carga.Carga,
                                         Carga.Empresa});
        }
        const QString carga = QString::number(r.Carga);
        // An invoice moves only while it is where the list saw it: on no load (0) or on the load it was listed with.
        const QString incluir = QStringLiteral(
            "update nf set nfpvcarcod = :0, nftranspcod = :1, nfveicod = :2, nfmotcod = :3, nf_car_ordenacao = :4, "
            "nf_trocacar = 'S' where nfnum = :5 and nfserie = :6 and nfempparcod = :7 and nfparcod = :8 and "
            "coalesce(nfpvcarcod, 0) = :9 and nfsta <> 'EX' returning nfsta");
        // Refusals are collected and not thrown at the first one, so the user gets all the lost
        // invoices in one message.
        QList<TNotaCarga> recusadas;
        for (const TNotaCarga& n : Carga.Incluir) {
            TQuery q(incluir);
            q.SetDatabase(&Banco);
            // CargaLida is the value compared in the last condition: 0 matches an invoice whose
            // load is NULL or 0, and 30 matches only one still on load 30. An invoice already on
            // this load matches as well and gets the new carrier, vehicle, driver and order.
            q.Open(QVariantList{r.Carga, codigo(Carga.Transportadora), codigo(Carga.Veiculo), codigo(Carga.Motorista),
                                codigo(n.Ordem), n.Numero, n.Serie, n.Empresa, n.Parceiro, n.CargaLida});
            // No returned row means the update touched nothing, so the invoice has changed since
            // it was listed.
            if (q.IsEmpty()) {
                recusadas << n;
                continue;
            }
            // The update does not alter nfsta, so the history row repeats the invoice's current
            // status and only adds the text about the load.
            RegistrarStatusNotaFiscal(Banco, n.Empresa, usuario, n.Numero, n.Serie, n.Parceiro, agora,
                                      QStringLiteral("Nota Fiscal inserida no carregamento ") + carga,
                                      q[u"nfsta"].AsString().trimmed());
            ligarPedido(Banco, n, r.Carga, true);
        }
        // Thrown inside the transaction on purpose: the invoices already moved, their history rows
        // and a newly inserted load are undone with it.
        if (!recusadas.isEmpty())
            throw ENotasIndisponiveis(recusadas);
        // Taken off only while still on this load: one another workstation moved meanwhile stays where it went.
        const QString retirar = QStringLiteral(
            "update nf set nfpvcarcod = null, nftranspcod = null, nfveicod = null, nfmotcod = null, nf_car_ordenacao = "
            "null where nfnum = :0 and nfserie = :1 and nfempparcod = :2 and nfparcod = :3 and nfpvcarcod = :4 "
            "returning nfsta");
        // Runs after the inclusions and tests against r.Carga, so the two lists must not share an
        // invoice: one present in both would be put on the load and then taken off again.
        for (const TNotaCarga& n : Carga.Retirar) {
            TQuery q(retirar);
            q.SetDatabase(&Banco);
            q.Open(QVariantList{n.Numero, n.Serie, n.Empresa, n.Parceiro, r.Carga});
            // An invoice no longer on this load is passed over without an error, a history row or
            // a change to its order.
            if (q.IsEmpty())
                continue;
            RegistrarStatusNotaFiscal(Banco, n.Empresa, usuario, n.Numero, n.Serie, n.Parceiro, agora,
                                      QStringLiteral("Nota Fiscal Retirada do carregamento ") + carga,
                                      q[u"nfsta"].AsString().trimmed());
            ligarPedido(Banco, n, r.Carga, false);
        }
    });
    return r;
}

} // namespace tavoren
