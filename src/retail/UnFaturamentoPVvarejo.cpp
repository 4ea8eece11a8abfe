/*
 * Takes a retail order through finishing and invoicing, finds the invoices made from it and prints
 * their bank slips. Finalizar moves the order from "AA" to "FN"; Faturar comes after it, and when
 * invoicing fails it moves the order back. Both moves go through mudarStatus, which changes the
 * order and its status history in one transaction. ImprimirBoletosNota works apart from the class,
 * from the invoice record that Nota or Notas returns.
 */
#include "UnFaturamentoPVvarejo.h"

#include "finance/slips/UnImpressaoBoleto.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnReservaEstoque.h"

namespace tavoren {

TFaturamentoPVvarejo::TFaturamentoPVvarejo(int Pedido, int Empresa, TDatabase& Banco)
    : m_pedido(Pedido), m_empresa(Empresa), m_banco(Banco)
{
}

// Returns true only when the order was found in status De and was moved to Para; otherwise nothing
// is written.
bool TFaturamentoPVvarejo::mudarStatus(const QString& De, const QString& Para, const QString& Observacao,
                                       bool AtendidoCarga)
{
    bool feito = false;
    TControleTransacao::Executar(m_banco, this, [&] {
        // The status is read under a lock inside the transaction, so two stations cannot both move
        // the same order out of De.
        const TStatusPedidoTravado s = TravarStatusPedido(m_pedido, m_empresa, m_banco);
        if (!s.Encontrado || s.Status != De)
            return;
        ExecutarComando(m_banco,
                        AtendidoCarga ? QStringLiteral("update pv set pvvtatecar = pvvtate, pvsta = :0 where "
                                                       "pvempparcod = :1 and pvcod = :2")
                                      : QStringLiteral("update pv set pvsta = :0 where pvempparcod = :1 and pvcod = :2"),
                        QVariantList{Para, m_empresa, m_pedido});
        // Closes the open history row of the old status before the new one is inserted; the open
        // row is the one with a null pvsdhf.
        ExecutarComando(m_banco,
                        QStringLiteral("update pvs set pvsdhf = now() where pvspvempparcod = :0 and pvspvcod = :1 and "
                                       "pvspvsta = :2 and pvsdhf is null"),
                        QVariantList{m_empresa, m_pedido, De});
        // Inserting from a select copies pvtccod and pvppcod from the order as it stands in this
        // transaction.
        ExecutarComando(m_banco,
                        QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                       "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :0, :1, now(), :2, pvtccod, "
                                       "pvppcod from pv where pvempparcod = :3 and pvcod = :4"),
                        QVariantList{Sessao().Usuario, Para, Observacao, m_empresa, m_pedido});
        feito = true;
    });
    return feito;
}

bool TFaturamentoPVvarejo::Finalizar()
{
    return mudarStatus(QStringLiteral("AA"), QStringLiteral("FN"), QStringLiteral("Pedido Finalizado"), true);
}

// Case and outer spaces are ignored, so " cf " gives "balcao_ecf"; other values, the empty one
// included, give "balcao_pvvarejo".
QString TFaturamentoPVvarejo::ModoFaturamento(const QString& Especie)
{
    return Especie.trimmed().toUpper() == QLatin1String("CF") ? QStringLiteral("balcao_ecf")
                                                               : QStringLiteral("balcao_pvvarejo");
}

bool TFaturamentoPVvarejo::Faturar(const QString& Especie)
{
    return FaturarNoModo(ModoFaturamento(Especie));
}

// Success needs both a true result from FaturarCarga and an invoice that can be found for the
// order.
bool TFaturamentoPVvarejo::FaturarNoModo(const QString& Modo)
{
    // The invoicing leaves the installments open: the payment page settles them.
    if (FaturarCarga(0, m_empresa, {m_pedido}, TDadosFaturamento{}, Modo, false)
        && Nota().has_value())
        return true;
    // Has an effect only if the order is in "FN", which is why Finalizar has to come first.
    mudarStatus(QStringLiteral("FN"), QStringLiteral("AA"),
                QStringLiteral("Pedido retornado AA devido a um erro no faturamento"), false);
    return false;
}

std::optional<TNotaPedidoVarejo> TFaturamentoPVvarejo::Nota() const
{
    const QList<TNotaPedidoVarejo> notas = Notas();
    if (notas.isEmpty())
        return std::nullopt;
    return notas.first();
}

QList<TNotaPedidoVarejo> TFaturamentoPVvarejo::Notas() const
{
    // An invoice belongs to the order either directly or through one of its items. The exists
    // lists it once, however many of its items come from the order. Invoices with status 'EX' are
    // left out.
    TQuery q(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, nfempparcod from nf where nfempparcod = :0 "
                                     "and nfsta <> 'EX' and (nfpvcod = :1 or exists (select 1 from nfi where nfinfcod = "
                                     "nfcod and nfippcod = :2)) order by nfdlan, nfhlan desc, nfcod"));
    q.SetDatabase(&m_banco);
    q.Open(QVariantList{m_empresa, m_pedido, m_pedido});
    QList<TNotaPedidoVarejo> notas;
    for (q.First(); !q.Eof(); q.Next())
        notas << TNotaPedidoVarejo{q[u"nfcod"].AsInteger(), q[u"nfnum"].AsInteger(), q[u"nfserie"].AsString().trimmed(),
                                   q[u"nfparcod"].AsInteger(), q[u"nfempparcod"].AsInteger()};
    return notas;
}

// Prints one job per bank, since the slip layout and the printer port depend on the bank.
void ImprimirBoletosNota(const TNotaPedidoVarejo& Nota)
{
    TFiltrosBoleto f;
    f.Empresa = Nota.Empresa;
    f.Cliente = Nota.Parceiro;
    f.NotaFiscal = QString::number(Nota.Numero);
    // The installment's document starts with the invoice's number and series.
    const QString prefixo = QString::number(Nota.Numero) + u'-' + Nota.Serie + u'/';
    const TTrechoSQL selecao = TTrechoSQL(QStringLiteral("select * from (")) + SQLSelecaoBoletos(f) +
                               TTrechoSQL(QStringLiteral(") s where left(s.documento, :0) = :0"),
                                          {int(prefixo.size()), prefixo});
    TQuery parcelas(selecao.Texto);
    parcelas.Open(selecao.Parametros());
    QList<int> bancos;
    // Collects each bank once, in the order in which the installments first show it.
    for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
        if (const int b = parcelas[u"tcban"].AsInteger(); !bancos.contains(b))
            bancos << b;
    for (int banco : bancos) {
        // max() returns a row even when nothing matches; its null becomes an empty string, which
        // leads to the general printer port below.
        QString porta = AbrirConsultaValor(QStringLiteral("select max(esiimp) from esi where esilay = :0 and esiserv = "
                                                          "'BO' and esiempparcod = :1"),
                                           QVariantList{banco, Nota.Empresa})
                            .toString()
                            .trimmed();
        if (porta.isEmpty())
            porta = ObterPortaImpressora();
        // With no port at all, this bank's slips are skipped without a message and the loop goes
        // on to the next bank.
        if (porta.isEmpty())
            continue;
        TImpressaoTexto saida(porta, QStringLiteral("Boleto.txt"));
        saida.Preparar(SequenciaBoleto(), true);
        // The query stands at its end after the loop above, so it is rewound for each bank.
        parcelas.First();
        ImprimirBoletos(saida, parcelas, QString(), banco);
        saida.Fechar();
    }
}

} // namespace tavoren
