/*
 * Works through single-value queries: it hands out order codes, checks a payment type against a
 * plan, and copies orders. The TPedido constructor loads the fiscal operation once and keeps it,
 * while the reference to another order is read from pv at each call. PodeSalvarComo therefore
 * joins a stored operation with the current reference.
 */
#include "UnPedido.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <QStringList>

namespace tavoren {

int ProximoCodigoPedido()
{
    return AbrirConsultaValor(QStringLiteral("Select nextval('pv_pvcod_seq')")).toInt();
}

int ProximoCodigoPedido(TDatabase& Banco)
{
    return AbrirConsultaValor(Banco, QStringLiteral("Select nextval('pv_pvcod_seq')")).toInt();
}

bool CobrancaValidaPlano(int TipoCobranca, int Plano)
{
    if (TipoCobranca <= 0 || Plano <= 0)
        return true;
    // The query looks for a mismatch, so no row means valid, also when either code does not exist.
    // With a range of 10 to null, an average term of 5 returns a row and gives false; a null term
    // counts as 0.
    return !ExisteRegistro(QStringLiteral("select 1 from tc, plpg where tccod = :0 and plpgcod = :1 and "
                                          "coalesce(plpgpzmedio, 0) not between coalesce(tcpzmediomin, 0) and "
                                          "coalesce(tcpzmediomax, 2147483647)"),
                           QVariantList{TipoCobranca, Plano});
}

TPedido::TPedido(int Pedido, int Empresa)
    : m_pedido(Pedido), m_empresa(Empresa)
{
    CarregarOperacaoFiscal(AbrirConsultaValor(QStringLiteral("select pvopnfcod from pv where pvcod = :0 and "
                                                             "pvempparcod = :1"),
                                              QVariantList{Pedido, Empresa})
                               .toInt(),
                           m_operacao);
}

bool TPedido::TemPedidoReferencia() const
{
    return AbrirConsultaValor(QStringLiteral("select pvrefpvcod from pv where pvcod = :0 and pvempparcod = :1 "),
                              QVariantList{m_pedido, m_empresa})
               .toInt()
        > 0;
}

bool TPedido::PodeSalvarComo() const
{
    static const QStringList vendas{QStringLiteral("VE"), QStringLiteral("VV"), QStringLiteral("VI"),
                                    QStringLiteral("BO")};
    // The reference is queried only for these types in status "C"; other operations are decided by
    // the code alone.
    if (vendas.contains(m_operacao.Tipo.trimmed()) && m_operacao.Status.trimmed() == QLatin1String("C"))
        return !TemPedidoReferencia() && m_pedido > 0;
    return m_pedido > 0;
}

QString TPedido::SalvarComo() const
{
    const QVariantList pedido =
        AbrirConsultaValor(QStringLiteral("select pvcod, coalesce(pvrefpvcod, 0) from pv where pvcod = :0 and "
                                          "pvempparcod = :1 "),
                           QVariantList{m_pedido, m_empresa})
            .toList();
    // A missing row leaves the list empty, and value(0) then reads as 0 instead of failing.
    if (pedido.value(0).toInt() <= 0)
        return QStringLiteral("Pedido ") + QString::number(m_pedido) + QStringLiteral(" não encontrado ");
    if (pedido.value(1).toInt() > 0)
        return QString();
    const QVariantList copia = AbrirConsultaValor(QStringLiteral("select * from f_pedido_salvar_como(:0,:1)"),
                                                  QVariantList{m_pedido, Sessao().Usuario})
                                   .toList();
    const int novo = copia.value(0).toInt();
    // The function's first column is the new code and its second the text shown; a code of 0 or
    // less gives an empty message.
    return novo > 0 ? copia.value(1).toString() + QStringLiteral(" - Novo pedido: ") + QString::number(novo) : QString();
}

} // namespace tavoren
