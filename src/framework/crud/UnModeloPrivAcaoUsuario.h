#pragma once
// Special rights of single actions: the logged-in user holds an action when table privesp has a row of the
// user's code (Sessao().Usuario) with the action's name, compared without its trailing blanks. The support login
// holds every action. One function per action the screens ask for; a failing query passes on to the caller.
//
//     if (!ModeloPrivAcaoUsuario::PermitirCancelarNF())
//         return; // hide or refuse the action
//
// PossuiPrivilegioAcao (EventosAcesso.h) is the older check: exact names, no exception for the support login.

#include <QString>

namespace tavoren {

class ModeloPrivAcaoUsuario {
public:
    ModeloPrivAcaoUsuario() = delete;

    static bool PossuiPrivilegio(const QString& Acao);

    static bool VisualizarVendaOutrasEmpresasCaixa();
    static bool PermiteDesconciliarCxmv();
    static bool PermiteDescontoPvMax();
    static bool AlterarPedidoMapeado();
    static bool AlterarPedidoMontado();
    static bool AlterarDadoGerencialCliente();
    static bool PermitirSelecionarCaixaEfetivacao();
    static bool DesbloquearMotEfetPendente();
    // True for a user who is not a sales representative, or one who holds "VISUALIZAR_VENDA_DE_TERCEIROS": a
    // representative without it sees only the sales tied to himself.
    static bool VisualizarVendaDeTerceiros();
    static bool AlterarClienteCaixaBalcao();
    static bool AlterarPlpgCaixaBalcao();
    static bool AlterarCobrancaCaixaBalcao();
    static bool AlterarOpnfCaixaBalcao();
    static bool PermitirAlterarCobrancaEfetivacao();
    static bool NaoRecalcularPrecoTrocaPlano();
    static bool PermitirCancelarNF();
    static bool PermitirRenegociarAcimaPrazoMaximo();
    static bool PermitirAcessoDadosFolhaPagamento();
    static bool PermitirLancarContasAPagarPendente();
    static bool PermitirAutorizarContasAPagarPendente();
    static bool PermiteEscolherAtualizacaoCustoEntrada();
    static bool PermitirVerCustoProduto();
};

} // namespace tavoren
