#pragma once
// The desk's telesales order posted in one transaction on the caller's connection: the checks before the post, the
// order and its lines written, the served quantities, the status history, the commissions, the reservation and the
// texts. Locks are taken in the one order every order save takes them: an altered order's row (its status re-read
// under the lock), then its products' stock rows in product order, before any free stock is read; the reservation
// moves through the order reservation routines by relative statements, so two desks selling the last units are
// served one after the other. Any failure after the post rolls the whole save back and reaches the caller, who
// shows it; nothing of the order stays.

#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

namespace tavoren {

// A refusal of the post: the message to show (empty: the user declined a question and the order stays in edit)
// and its kind (4 warning, 8 information).
class ERecusaPedidoApoio : public std::runtime_error {
public:
    ERecusaPedidoApoio(const QString& Mensagem, int Tipo = 4)
        : std::runtime_error(Mensagem.toStdString()), m_mensagem(Mensagem), m_tipo(Tipo)
    {
    }
    QString Mensagem() const { return m_mensagem; }
    int Tipo() const { return m_tipo; }

private:
    QString m_mensagem;
    int m_tipo;
};

struct TItemPedidoApoio {
    int Produto = 0;
    int SubSegmento = 0;       // the packaging's sub-segment (pviuvessegcod)
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1;  // base units per packaging
    double Quantidade = 0;     // ordered, in packagings
    QString ValorTabela;       // table value of one packaging, decimal text ("12.50")
    QString ValorVenda;        // sale value of one packaging, decimal text
};

// One of the four texts of the order with the text it had when the order was shown (written only when changed).
struct TTextoPedidoApoio {
    QString Texto, Carregado;
};

struct TPedidoApoio {
    int Pedido = 0;            // 0: a new order
    int Empresa = 0;
    int Cliente = 0;
    int Vendedor = 0, VendedorAlternativo = 0;
    int Plano = 0, TipoCobranca = 0;
    int Operacao = 213;
    int CanalAtendimento = 0;
    QString Status;            // the status chosen in the status list
    QString CodigoRemoto, PedidoCliente;
    QDate Programado;
    QString Frete = QStringLiteral("0"), Seguro = QStringLiteral("0");
    QString TipoVenda = QStringLiteral("A"); // pv_tipo_venda of a new order; '' none
    bool RcaExterno = false;   // taken on an external visit (pv_rca_externo 'S')
    TTextoPedidoApoio Observacao, DadosCobranca, Comentario, ObservacaoMapa; // pvobs, pvdadoscob, pvobspv, pvobsmap
    QList<TItemPedidoApoio> Itens;
};

struct TResultadoPedidoApoio {
    int Pedido = 0;
    QString Status;            // as stored ("RE" when nothing could be served)
    QList<double> Atendidas;   // served quantity of each line, in the lines' order
    double ValorAtendido = 0;
    // The cuts report ('' when there is none: then "Pedido Gravado com Sucesso" is shown).
    QString Cortes;
};

// A question to the user (kind 16); true for Yes.
using TPerguntaApoio = std::function<bool(const QString&)>;

// The question the post asks about the order's plan ('' when none), so that a caller can ask it before it locks
// anything and answer the post with it.
QString PerguntaPlanoPedidoApoio(TDatabase& Banco, const TPedidoApoio& Pedido);

// Posts the order; throws ERecusaPedidoApoio for a refusal and lets database failures through, the transaction
// rolled back either way (when the call owns it).
TResultadoPedidoApoio GravarPedidoApoio(TDatabase& Banco, const TPedidoApoio& Pedido, const TPerguntaApoio& Perguntar);

// The status history rows of a new status of the order (NC, AP, CA, AA; others write none).
void RegistrarHistoricoStatusApoio(TDatabase& Banco, int Empresa, int Pedido, const QString& Status);

inline constexpr const char* kPedidoGravadoSucesso = "Pedido Gravado com Sucesso";

} // namespace tavoren
