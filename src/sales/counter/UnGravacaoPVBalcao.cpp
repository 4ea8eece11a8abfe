/*
 * Saves a counter order inside one transaction: locks, the screen's own changes, attendance of the
 * lines, credit, status, freight, reservation, load and hand-over, in that order. Later steps read
 * what earlier ones stored, so the sequence matters as much as the steps. The local status starts
 * as the user's choice and may become "AB" before it is written; the hand-over may then turn the
 * stored one into "MP". An exception from a step leaves the whole lambda.
 */
#include "UnGravacaoPVBalcao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnReservaEstoque.h"

namespace tavoren {

// The save's rules and the screen's check before the save both use this list, so a kind added here
// skips the credit check in both places.
QStringList TiposCobrancaSemCredito()
{
    return {QStringLiteral("DH"), QStringLiteral("DEB"), QStringLiteral("PIX"), QStringLiteral("POSD"),
            QStringLiteral("POSC")};
}

TGravacaoPVBalcao::TGravacaoPVBalcao(int Pedido, int Empresa, const TOpcoesGravacaoBalcao& Opcoes, TDatabase& Banco)
    : m_pedido(Pedido), m_empresa(Empresa), m_opcoes(Opcoes), m_banco(Banco)
{
}

TResultadoGravacaoBalcao TGravacaoPVBalcao::Gravar(const std::function<void()>& AplicarAlteracoes)
{
    // An invoiced status is refused before the transaction starts, so the refusal takes no lock.
    const QString escolhido = m_opcoes.StatusEscolhido.trimmed();
    if (escolhido == QLatin1String("FT"))
        throw EGravacaoPedido(m_opcoes.Novo ? "O pedido não pode ter seu Status inicial como \"Faturado\"."
                                            : "Este pedido não pode ter seu Status mudado para \"Faturado\".");
    TOpcoesGravacaoPedido regras;
    regras.StatusEscolhido = escolhido;
    regras.StatusLembrado = m_opcoes.StatusLembrado;
    regras.Novo = m_opcoes.Novo;
    regras.AlterarMapeado = m_opcoes.AlterarMapeado;
    regras.AtenderParcial = true;
    regras.TiposSemCredito = TiposCobrancaSemCredito();

    TResultadoGravacaoBalcao r;
    // Only the address of this variable matters: it identifies this save to the transaction
    // control.
    static const char dono = 0;
    TControleTransacao::Executar(m_banco, &dono, [&] {
        TGravacaoPedido gravacao(m_pedido, m_empresa, regras, m_banco);
        // A save that may make the counter load takes the load numbering first, as every path takes a numbering
        // before the order, client and stock rows.
        if (escolhido == QLatin1String("AA") && !m_opcoes.BloquearSeparacao)
            BloquearNumeracaoCarga(m_empresa, m_banco);
        // Locks first: a second workstation saving this order, this client or these products waits for this save.
        gravacao.Bloquear();
        // The callback may be empty. It runs once the locks are held and before the lines are
        // attended.
        if (AplicarAlteracoes)
            AplicarAlteracoes();
        r.CortadoRestricao = gravacao.AtenderItens();
        // Compared after the attendance, since that is what sets pviqtdeate: 10 ordered and 7
        // attended raise the flag, and a null counts as 0.
        r.CortadoEstoque = ExisteRegistro(m_banco,
                                          QStringLiteral("select 1 from pvi where pvipvempparcod = :0 and pvipvcod = "
                                                         ":1 and coalesce(pviqtdeate,0) < coalesce(pviqtde,0)"),
                                          QVariantList{m_empresa, m_pedido});
        // A budget skips the credit check and the discount block and only has its supervisor
        // assigned.
        QString status = escolhido;
        if (status != QLatin1String("AP")) {
            if (!m_opcoes.CreditoAutorizado)
                gravacao.VerificarCredito();
            r.MensagemBloqueio = gravacao.AtualizarBloqueioESupervisor();
            // "AB" replaces the chosen status here, so the two steps at the end make neither a
            // load nor a hand-over for it.
            if (m_opcoes.BloquearSeparacao)
                status = QStringLiteral("AB");
        } else {
            AtribuirSupervisorPedido(m_banco, m_pedido, m_empresa);
        }
        // The same update clears the user marked as altering the order, so status and mark change
        // together.
        ExecutarComando(m_banco,
                        QStringLiteral("update pv set pvsta = :0, pvsit = :1, pvusuparcodalterando = 0 where pvcod = "
                                       ":2 and pvempparcod = :3"),
                        QVariantList{status,
                                     status == QLatin1String("AP") ? QStringLiteral("BLOQUEADO")
                                                                   : QStringLiteral("APROVADO"),
                                     m_pedido, m_empresa});
        ExecutarComando(m_banco,
                        QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = (select pvdescpvcod "
                                       "from pv where pvcod = :0 and pvempparcod = :1 and pvdescpvcod > 0)"),
                        QVariantList{m_pedido, m_empresa});
        RatearFretePedido(m_banco, m_pedido);
        // The reservation follows the status now stored ("AB" and "MP" hold stock as "AA" does).
        gravacao.AtualizarReserva();
        gravacao.RegistrarItensExcluidos(m_opcoes.ItensCapturados);
        // The load comes before the hand-over and is decided on the status written above, "AA",
        // not on the "MP" that may follow.
        r.Carga = criarCarregamentoBalcao(status);
        r.Mapear = enviarPedidoSeparacao(status);
        // Read back last, because the hand-over may have moved the order to "MP" or, when it is
        // blocked, left it at "AA".
        r.Status = StatusPedido(m_pedido, m_empresa, m_banco);
    });
    return r;
}

// Returns the new load's code, or 0 when the status is not "AA", the order is not from the counter
// channel or it already has a load.
int TGravacaoPVBalcao::criarCarregamentoBalcao(const QString& Status)
{
    if (Status != QLatin1String("AA"))
        return 0;
    // The order's row is locked since Bloquear: pvcarcod read here cannot change before the commit, so two saves
    // never make two loads.
    if (!ExisteRegistro(m_banco,
                        QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 and trim(pvcanal) = "
                                       "'BL' and pvcarcod is null"),
                        QVariantList{m_pedido, m_empresa}))
        return 0;
    // The numbering was locked at the start of Gravar for this case, before the order's row.
    const int numero = ProximoNumeroCarga(m_empresa, m_banco);
    const int carga =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("insert into car (carcadusuparcod, carcadhorario, caracao, carempparcod, "
                                          "carcod, carsta, cartmecod, cartf, carparcod, carveicod, carmotparcod, "
                                          "car_conf_cega_liberado, carobs, carnum) values (:0, now(), 'CARREGAMENTO "
                                          "VIA PEDIDO BALCAO', :1, nextval('car_carcod_seq'), 'MT', null, 'F', null, "
                                          "null, null, 'N', 'Carregamento Balcão', :2) returning carcod"),
                           QVariantList{Sessao().Usuario, m_empresa, numero})
            .toInt();
    // Needs the code returned by the insert, so the load exists before its status is set.
    ExecutarComando(m_banco,
                    QStringLiteral("select f_mudar_status_carga(:0, :1, 'MT', 'CARREGAMENTO VIA PEDIDO BALCAO', :2)"),
                    QVariantList{m_empresa, carga, Sessao().Usuario});
    LigarPedidoCarga(carga, m_pedido, m_empresa, m_banco);
    return carga;
}

bool TGravacaoPVBalcao::enviarPedidoSeparacao(const QString& Status)
{
    // A budget, an invoiced order and one blocked for separation stay where they are; so does one whose discount
    // requests wait for authorisation.
    if (Status == QLatin1String("AP") || Status == QLatin1String("FT") || Status == QLatin1String("AB"))
        return false;
    // One statement tests, moves and counts: 1 means the order was moved, 0 that its block or its
    // stored status kept it out. The aggregates return a row even when nothing was updated.
    const int movidos =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("with m as (update pv set pvaltusuparcod = :0, pvalthorario = now(), pvsta "
                                          "= 'MP' where pvcod = :1 and pvempparcod = :2 and coalesce(pvbloq,'N') <> "
                                          "'S' and pvsta not in ('AP','FT','AB','EX') returning pvtccod, pvppcod) "
                                          "select count(*), max(pvtccod), max(pvppcod) from m"),
                           QVariantList{Sessao().Usuario, m_pedido, m_empresa})
            .toList()
            .value(0)
            .toInt();
    if (movidos != 1)
        return false;
    // The history: the open status row closed, the hand-over's opened.
    FecharStatusAbertoPedido(m_banco, m_empresa, m_pedido);
    // Copied from the order after the update, and after the open row was closed, so that the new
    // row stays the open one.
    ExecutarComando(m_banco,
                    QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                   "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :0, 'MP', now(), 'PEDIDO "
                                   "BALCAO', pvtccod, pvppcod from pv where pvcod = :1 and pvempparcod = :2"),
                    QVariantList{Sessao().Usuario, m_pedido, m_empresa});
    return true;
}

} // namespace tavoren
