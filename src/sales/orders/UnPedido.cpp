#include "UnPedido.h"

#include "EventosConsulta.h"

namespace tavoren {

int ProximoCodigoPedido()
{
    return AbrirConsultaValor(QStringLiteral("Select nextval('pv_pvcod_seq')")).toInt();
}

void TratarReserva(int Empresa)
{
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), Empresa);
}

void ExcluirSolicitacoesDescontoPedido(int Pedido)
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0"), Pedido);
}

bool CobrancaValidaPlano(int TipoCobranca, int Plano)
{
    if (TipoCobranca <= 0 || Plano <= 0)
        return true;
    return !ExisteRegistro(QStringLiteral("select 1 from tc, plpg where tccod = :0 and plpgcod = :1 and "
                                          "coalesce(plpgpzmedio, 0) not between coalesce(tcpzmediomin, 0) and "
                                          "coalesce(tcpzmediomax, 2147483647)"),
                           QVariantList{TipoCobranca, Plano});
}

} // namespace tavoren
