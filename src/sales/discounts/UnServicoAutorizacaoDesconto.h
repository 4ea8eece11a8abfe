#pragma once
// Discount authorisation requests (descpv): a seller asks for more discount than the rules allow, or for an order
// below the client's minimum, and a supervisor approves or denies the request (the special authorisation screen)
// or concedes it at the order screen after signing in there. While an order has a request pending or denied it
// stays blocked. The service is the one place that creates, concedes and deletes requests and answers in which
// state an order's requests are; it also looks up and spends the special discounts granted beforehand
// (descontopv).
//
// One request per scope: an order's order-level request, one item-level request per product and line. Asking
// again replaces the earlier request, whatever its state, in one transaction; a partial unique index per scope
// keeps one row when two workstations ask at once (the later one replaces the earlier). A concession takes a user
// whose credentials were checked in the database (TAutorizadorDesconto, made only by AutenticarAutorizadorDesconto)
// and stamps the server's clock. See docs/orderrules.md.

#include "UnTiposAutorizacaoDesconto.h"
#include "framework/data/Database.h"

#include <QString>

#include <optional>

namespace tavoren {

// A user whose login and password matched usu, who may work in the company and holds the special authorisation
// screen's right: the only kind of user a concession takes.
class TAutorizadorDesconto {
public:
    int Usuario() const { return m_usuario; } // usufunparcod
    const QString& Login() const { return m_login; }

private:
    friend struct TAutenticacaoDesconto;
    TAutorizadorDesconto(int usuario, QString login) : m_usuario(usuario), m_login(std::move(login)) {}
    int m_usuario;
    QString m_login;
};

struct TAutenticacaoDesconto {
    enum TResultado { adAutorizado, adSenhaIncorreta, adSemAcessoEmpresa, adSemAcessoTela };
    TResultado Resultado = adSenhaIncorreta;
    std::optional<TAutorizadorDesconto> Autorizador;
    QString Mensagem; // what the screen shows; '' when authorised

    // Login and password checked in the database (both bound; the password through f_senha_confere), the
    // user's access to the company (any company for the product's support login) and the right to the screen
    // "formautorizdescespecial" (the support login holds every right).
    static TAutenticacaoDesconto Autenticar(int Empresa, const QString& Login, const QString& Senha,
                                            TDatabase& Banco = dbkuo());
};

// A special discount granted beforehand that fits an order.
struct TDescontoEspecial {
    int Codigo = 0; // descontopv.descpvcod, 0 when none fits
    double Percentual = 0;
};

class TServicoAutorizacaoDesconto {
public:
    explicit TServicoAutorizacaoDesconto(TDatabase& Banco = dbkuo()) : m_banco(Banco) {}

    // A new order-level request, replacing the order's earlier one; its key.
    int SolicitarAutorizacaoPedido(int Pedido, double Permitido, double Solicitado, double ValorMinimo,
                                   double ValorOferecido);
    // A new request for a line (product, sequence), replacing that line's earlier one; its key.
    int SolicitarAutorizacaoItem(int Pedido, int Produto, int Sequencia, double Permitido, double Solicitado);

    // Concedes each pending or denied request of the order, by its own key, to the authorising user with the
    // server's clock, in one transaction: action "CONCESSAO", the verdict cleared (a conceded request is neither
    // approved nor denied). The number conceded.
    int ConcederAutorizacao(int Pedido, const TAutorizadorDesconto& Autorizador);

    // The request of that key.
    void ExcluirSolicitacoesPedido(int Solicitacao);
    // Every request of the product in the order, of any line and kind.
    void ExcluirSolicitacoesProduto(int Pedido, int Produto);
    // The requests of one line of the order.
    void ExcluirSolicitacoesItem(int Pedido, int Produto, int Sequencia);
    // Every request of the order.
    void LimparSolicitacoesPedido(int Pedido);

    // The key of the order's order-level request that is pending or denied; 0 when none.
    int ObterSolicitacaoPedidoPendente(int Pedido);
    // True when a line's request of the order is pending or denied.
    bool ExisteSolicitacaoItemPendente(int Pedido);
    // 2 pending, 1 denied, 0 released: over the order-level requests and the requests of products still among the
    // order's lines (an order without lines is released).
    int ObterSituacaoAutorizacao(int Pedido);

    // The first available special discount whose client, representative and plan each equal the order's or are 0.
    TDescontoEspecial ObterDescontoEspecial(int Cliente, int Representante, int Plano);
    // Spends a special discount ('U') when an order that refers to it is saved; false when it was already spent.
    bool MarcarDescontoEspecialUtilizado(int Codigo);

private:
    int GravarSolicitacao(TTipoAutorizacaoDesconto Tipo, int Pedido, int Produto, int Sequencia, double Permitido,
                          double Solicitado, double ValorMinimo, double ValorOferecido);
    TDatabase& m_banco;
};

} // namespace tavoren
