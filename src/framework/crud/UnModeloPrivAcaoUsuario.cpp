/*
 * Answers whether the logged-in user may perform a named action, with one lookup in privesp behind
 * every answer except the support login's. The per-action functions are generated by a macro and
 * differ only in the name they pass to PossuiPrivilegio. Nothing is cached, so a right granted or
 * withdrawn counts from the next call.
 */
#include "UnModeloPrivAcaoUsuario.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

namespace tavoren {

bool ModeloPrivAcaoUsuario::PossuiPrivilegio(const QString& Acao)
{
    // Decided before the query, so support needs no rows in privesp.
    if (Sessao().Suporte())
        return true;
    // Only the column is trimmed: a stored name padded with blanks matches, but Acao itself must
    // come without them.
    return ExisteRegistro(
        QStringLiteral("select privespusucod from privesp where trim(privespacao) = :0 and privespusucod = :1"),
        QVariantList{Acao, Sessao().Usuario});
}

bool ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()
{
    const bool vendedor = ParceiroRepresentante(Sessao().Usuario);
    // Users who are not representatives pass without the privilege being looked up.
    return !vendedor || PossuiPrivilegio(QStringLiteral("VISUALIZAR_VENDA_DE_TERCEIROS"));
}

// Nome must be a string literal, as QStringLiteral requires.
#define TAVOREN_ACAO(Metodo, Nome) \
    bool ModeloPrivAcaoUsuario::Metodo() { return PossuiPrivilegio(QStringLiteral(Nome)); }

// The string, not the method name, is what must match the table;
// PermitirRenegociarAcimaPrazoMaximo, for one, asks for a longer name.
TAVOREN_ACAO(VisualizarVendaOutrasEmpresasCaixa, "VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA")
TAVOREN_ACAO(PermiteDesconciliarCxmv, "PERMITE_DESCONCILIAR_CXMV")
TAVOREN_ACAO(PermiteDescontoPvMax, "PERMITE_DESCONTO_PV_MAX")
TAVOREN_ACAO(AlterarPedidoMapeado, "ALTERAR_PEDIDO_MAPEADO")
TAVOREN_ACAO(AlterarPedidoMontado, "ALTERAR_PEDIDO_MONTADO")
TAVOREN_ACAO(AlterarDadoGerencialCliente, "ALTERAR_DADO_GERENCIAL_CLIENTE")
TAVOREN_ACAO(PermitirSelecionarCaixaEfetivacao, "PERMITIR_SELECIONAR_CAIXA_EFETIVACAO")
TAVOREN_ACAO(DesbloquearMotEfetPendente, "DESBLOQUEAR_MOT_EFET_PENDENTE")
TAVOREN_ACAO(AlterarClienteCaixaBalcao, "ALTERAR_CLIENTE_CAIXA_BALCAO")
TAVOREN_ACAO(AlterarPlpgCaixaBalcao, "ALTERAR_PLPG_CAIXA_BALCAO")
TAVOREN_ACAO(AlterarCobrancaCaixaBalcao, "ALTERAR_COBRANCA_CAIXA_BALCAO")
TAVOREN_ACAO(AlterarOpnfCaixaBalcao, "ALTERAR_OPNF_CAIXA_BALCAO")
TAVOREN_ACAO(PermitirAlterarCobrancaEfetivacao, "PERMITIR_ALTERAR_COBRANCA_EFETIVACAO")
TAVOREN_ACAO(NaoRecalcularPrecoTrocaPlano, "NAO_RECALCULAR_PRECO_TROCA_PLANO")
TAVOREN_ACAO(PermitirCancelarNF, "PERMITIR_CANCELAR_NF")
TAVOREN_ACAO(PermitirRenegociarAcimaPrazoMaximo, "PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE")
TAVOREN_ACAO(PermitirAcessoDadosFolhaPagamento, "PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO")
TAVOREN_ACAO(PermitirLancarContasAPagarPendente, "PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE")
TAVOREN_ACAO(PermitirAutorizarContasAPagarPendente, "PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE")
TAVOREN_ACAO(PermiteEscolherAtualizacaoCustoEntrada, "PERMITE_ESCOLHER_SIM_NAO_ATUALIZACAO_CUSTO_NA_ENTRADA")
TAVOREN_ACAO(PermitirVerCustoProduto, "PERMITIR_VER_CUSTO_PRODUTO")

#undef TAVOREN_ACAO

} // namespace tavoren
