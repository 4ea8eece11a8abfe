/*
 * Checks a counter order before it is saved, and finds or drops orders left in typing. The save
 * check reads the header's codes first, then sums over the lines in pvi, then the operation and
 * company settings, and stops at the first failure with an ERecusaPVBalcao that carries the column
 * to focus. The NFC-e state check is a separate entry point that the save check does not call. The
 * draft search returns the order code that the discard takes.
 */
#include "UnPedidoBalcao.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "sales/orders/UnPedido.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnItemPedido.h"

namespace tavoren {

void ValidarGravacaoPVBalcao(const TCabecalhoPVBalcao& c)
{
    // Runs before either code is known to be filled in, so an order lacking its payment type or
    // plan reaches CobrancaValidaPlano first, and a refusal there wins over the "Informe" messages
    // below.
    if (!CobrancaValidaPlano(c.TipoCobranca, c.Plano))
        throw ERecusaPVBalcao(QStringLiteral("pvtccod"), QStringLiteral("Cobrança inválida para esse plano de pagamento"));
    if (c.Representante <= 0)
        throw ERecusaPVBalcao(QStringLiteral("pvrcaparcod"), QStringLiteral("Informe o Vendedor (RCA)."));
    if (c.Cliente <= 0)
        throw ERecusaPVBalcao(QStringLiteral("pvcliparcod"), QStringLiteral("Informe o Cliente."));
    if (c.TipoCobranca <= 0)
        throw ERecusaPVBalcao(QStringLiteral("pvtccod"), QStringLiteral("Informe o Tipo de Cobrança."));
    if (c.Plano <= 0)
        throw ERecusaPVBalcao(QStringLiteral("pvplpgcod"), QStringLiteral("Informe o Plano de Pagamento."));
    // One row of aggregates: line count, ordered value, attended value. A line with null
    // pviqtdeate counts at its full pviqtde. Take 10 units at 5.00 with 4 attended, and 2 units at
    // 3.00 with none recorded: the row is 2, 56.00 and 26.00.
    const QVariantList linhas =
        AbrirConsultaValor(QStringLiteral("select count(*), coalesce(sum(pviqtde * coalesce(pvivv,0)),0), "
                                          "coalesce(sum(coalesce(pviqtdeate,pviqtde) * coalesce(pvivv,0)),0) from pvi "
                                          "where pvipvempparcod = :0 and pvipvcod = :1"),
                           QVariantList{c.Empresa, c.Pedido})
            .toList();
    if (linhas.value(0).toInt() == 0)
        throw ERecusaPVBalcao(QString(), QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    // What is attended is settled inside the save's transaction; a budget's lines hold nothing yet.
    const double total = linhas.value(1).toDouble();
    // With nothing attended yet the sum is 0, so the ordered total stands in for it in the minimum
    // check below.
    const double atendido = linhas.value(2).toDouble() > 0 ? linhas.value(2).toDouble() : total;
    if (total <= 0)
        throw ERecusaPVBalcao(QStringLiteral("pvvltotal"), QStringLiteral("O valor do pedido deve ser maior que zero."));
    if (c.Status.trimmed() == QLatin1String("AP"))
        return;

    const QVariantList op = AbrirConsultaValor(QStringLiteral("select coalesce(opnfcpr,''), coalesce(opnfsta,'') from "
                                                              "opnf where opnfcod = :0"),
                                               c.Operacao)
                                .toList();
    try {
        ValidarValorMinimoBoleto(op.value(0).toString().trimmed() == QLatin1String("S"), c.TipoCobranca, c.Cliente,
                                 atendido, total, c.Plano);
    } catch (const EGravacaoPedido&) {
        // Has to stay ahead of the runtime_error handler: a refusal that already has its own type
        // leaves unchanged, and only plain errors are turned into one that focuses the payment
        // type.
        throw;
    } catch (const std::runtime_error& e) {
        throw ERecusaPVBalcao(QStringLiteral("pvtccod"), QString::fromUtf8(e.what()));
    }
    const QVariantList conf = AbrirConsultaValor(QStringLiteral("select coalesce(conf_cli_pvvarejo,0), "
                                                                "coalesce(conf_apel_obrig_pvvarejo,'N') from conf "
                                                                "where confempparcod = :0"),
                                                 c.Empresa)
                                  .toList();
    // The client is known to be above 0 here, so a company without a counter client, read as 0,
    // can never match.
    if (c.Cliente == conf.value(0).toInt() && conf.value(1).toString().trimmed() == QLatin1String("S")
        && c.NomeConsumidor.trimmed().isEmpty())
        throw ERecusaPVBalcao(QStringLiteral("pvnomecliente"), QStringLiteral("É necessário informar o Consumidor Final."));
    if (!c.DocumentoConsumidor.trimmed().isEmpty() && !ValidarCPFCNPJ(c.DocumentoConsumidor, QLatin1Char('A')))
        throw ERecusaPVBalcao(QStringLiteral("pvecfcpf"), QStringLiteral("CNPJ/CPF - Consumidor Final Inválido."));
    if (c.Indice > 0 && op.value(1).toString().trimmed() != QLatin1String("G"))
        throw ERecusaPVBalcao(QStringLiteral("pvindice"),
                              QStringLiteral("Não é permitido aplicar índice para o tipo de operação informado."));
}

int ProcurarPedidoDigitacao(int Usuario, int Empresa)
{
    // Under SQL's rules a null pvsta does not satisfy the <> test, so such an order is not
    // offered.
    return AbrirConsultaValor(QStringLiteral("select pvcod from pv where pvsit = 'DIGITANDO' and pvsta <> 'EX' and "
                                             "trim(pvcanal) = 'BL' and pvcliparcod > 0 and pvcadusuparcod = :0 and "
                                             "pvempparcod = :1 and not f_marca_ativa(pvusuparcodalterando, "
                                             "pvsessaoalterando) order by pvcod desc limit 1"),
                              QVariantList{Usuario, Empresa})
        .toInt();
}

void DescartarPedidoDigitacao(int Pedido, int Empresa)
{
    // Nothing here tests that the order is still a draft; pass a code that ProcurarPedidoDigitacao
    // returned.
    ExcluirPedido(Pedido, Empresa, 0, QStringLiteral("PEDIDO BALCAO EM DIGITACAO DESCARTADO"));
}

void ValidarUFClienteNFCe(int Operacao, int Empresa, int Cliente)
{
    const QString modelo = AbrirConsultaValor(QStringLiteral("select laymodelo from eol join lay on eollaycod = laycod "
                                                             "where eolopnfcod = :0 and eolempparcod = :1"),
                                              QVariantList{Operacao, Empresa})
                               .toString()
                               .trimmed();
    // An operation with no layout for the company gives a model other than "65" too, and so
    // carries no state restriction.
    if (modelo != QLatin1String("65"))
        return;
    if (UFParceiro(Cliente).trimmed() != UFParceiro(Empresa).trimmed())
        throw ERecusaPVBalcao(QStringLiteral("pvcliparcod"),
                              QStringLiteral("UF do cliente diferente da UF da empresa para emissão de NFCe."));
}

} // namespace tavoren
