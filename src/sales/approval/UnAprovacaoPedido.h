#pragma once
// The part of an approval's save that runs inside its transaction: the order's row locked and its status gate
// re-read there, the stock rows of its products locked before any free stock is read, each line served from the
// stock left free (plus what this order already holds), the status and the served totals written, the decision
// recorded in the order's history, the commission rates stamped and est.estqtderes moved by the order's
// difference. Two approvers serving the same last units are thereby served one after the other: the second reads
// free stock only after the first one's reservation committed. See docs/approval.md.

#include "framework/data/Database.h"

#include <QList>
#include <QMap>
#include <QString>
#include <stdexcept>

namespace tavoren {

// A save refused inside the transaction (the order moved on, credit or bank-slip minimum): the caller rolls back,
// shows it and keeps the order in edit.
class EAprovacaoPedido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The approver's decision (the radio "Situação").
enum class TDecisaoAprovacao { Aprovado, Pendente, Rejeitado };

// "AA", "AP", "RJ".
QString StatusDecisao(TDecisaoAprovacao Decisao);

struct TOpcoesAprovacao {
    TDecisaoAprovacao Decisao = TDecisaoAprovacao::Aprovado;
    bool Novo = false;                    // created on the approval screen
    double ValorAtendidoAnterior = 0;     // pvvtate when editing began (0 for a new order)
};

// One line served short, for the cut report.
struct TCorteItem {
    int Produto = 0;
    QString Descricao;
    double Pedida = 0, Atendida = 0;
};

struct TResultadoAprovacao {
    QString Status;                 // pvsta written
    int ItensAtendidos = 0;         // lines with something served
    double ValorPedido = 0;         // pvvt
    double ValorAtendido = 0;       // pvvtate
    QList<TCorteItem> Cortes;       // lines whose served quantity differs from the ordered one
};

class TAprovacaoPedido {
public:
    TAprovacaoPedido(int Pedido, int Empresa, const TOpcoesAprovacao& Opcoes, TDatabase& Banco = dbkuo());

    // First, before the screen writes anything (a new order: after its row is inserted): locks the order's row and
    // re-reads its status; an existing order no longer in "AP", "AA" or "MP" is refused with "Este pedido não mais
    // está disponível para alteração.". Keeps the status, the operation's status and the reservation as stored.
    void Bloquear();
    // After the screen has written the order and its lines: serves the lines, sets the status, checks credit and
    // the bank-slip minimum for an approval, records the history, stamps the commissions and moves the
    // reservation. Throws EAprovacaoPedido (or EAbort after a message of its own) and leaves the rollback to the
    // caller.
    TResultadoAprovacao Gravar();

    // The status stored when Bloquear ran ('' for a new order).
    QString StatusAnterior() const { return m_statusAnterior; }

private:
    // Serves each line and writes pviqtdeate/pviqtdeatecar; fills the result's counts, values and cuts.
    void atender(TResultadoAprovacao& r);
    void verificarAprovacao(const TResultadoAprovacao& r);
    void registrarHistorico(const TResultadoAprovacao& r);
    void gravarComissoes();
    void atualizarReserva(const TResultadoAprovacao& r);

    int m_pedido, m_empresa;
    TOpcoesAprovacao m_opcoes;
    TDatabase& m_banco;
    bool m_bloqueado = false;
    QString m_statusAnterior, m_statusOperacaoAnterior;
    // What the order held as stored, in base units per product.
    QMap<int, double> m_reservaAnterior;
    // The order as written by the screen.
    int m_cliente = 0, m_rca = 0, m_rcaAlternativo = 0, m_cobranca = 0, m_plano = 0;
    QString m_statusOperacao, m_tipoOperacao;
    // Per product, the free stock read under its lock (base units).
    QMap<int, double> m_livre;
};

} // namespace tavoren
