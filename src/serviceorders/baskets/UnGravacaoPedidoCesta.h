#pragma once
// The basket order's save: the order, its basket line and the ordinary order items the line derives, written in one
// transaction through the order save the order, counter and retail screens share (TGravacaoPedido): the order row
// locked and its status re-read, the client locked, the items rebuilt from the line (a basket becomes its
// components, from the current composition or from the production order it was imported from), the stock rows
// locked in product order and the stock checked again under conftravaprodutosemestoque, and est.estqtderes moved by
// this order's difference. The edit mark is cleared only when the saving user holds it. Also the deletion's guard.

#include "UnRegistroPedidoCesta.h"

#include <QDate>
#include <QString>
#include <stdexcept>

namespace tavoren {

class TDatabase;

// A save refused before anything is written: the message and the field the screen focuses ('' none).
class ERecusaPedidoCesta : public std::runtime_error {
public:
    ERecusaPedidoCesta(const QString& Mensagem, const QString& Campo = {})
        : std::runtime_error(Mensagem.toStdString()), m_campo(Campo)
    {
    }
    QString Campo() const { return m_campo; }

private:
    QString m_campo;
};

// The header as the screen holds it at save.
struct TCabecalhoGravacaoCesta {
    int Empresa = 0;
    int Pedido = 0;               // 0: a new order, numbered by this save
    int Usuario = 0;              // the logged-in user's employee code
    QString Status = QStringLiteral("AA");
    QString StatusLembrado;       // the status when the alteration began
    int Representante = 0, Cliente = 0, Plano = 0, Cobranca = 0, Operacao = 213;
    int OrdemProducao = 0;        // pvcbopcod: the order was imported from this production order
    QDate DataProgramada;
    QString PedidoCliente;
    QString TipoFrete = QStringLiteral("C");
    qint64 Frete = 0, Seguro = 0; // millionths
    QString PercentualDesconto;   // the totals' "%Desc" as typed
    QString Indice;               // "Índice" as typed ('' none)
};

// The checks before anything is written, in the screen's order: the collection type, a line, the order discount
// within confpercdescpv. Throws ERecusaPedidoCesta.
void ValidarPedidoCesta(TDatabase& Banco, const TCabecalhoGravacaoCesta& Cabecalho, const TPedidoCesta& Pedido);

// The whole save in one transaction owned by `Dono` (or joined when one runs on `Banco`); the order's number.
// Refusals inside it (the order moved on, credit, stock) throw EGravacaoPedido; nothing of the save remains.
// The rows of `Pedido` take the order's number and company; `Observacoes` (may be null) are written when changed.
int GravarPedidoCesta(TDatabase& Banco, const TCabecalhoGravacaoCesta& Cabecalho, TPedidoCesta& Pedido,
                      TObservacoesPedidoCesta* Observacoes, const void* Dono);

// '' when the order may be deleted, else the refusal ("Não é permitido excluir pedido já faturado.").
QString RecusaExclusaoPedidoCesta(TDatabase& Banco, int Pedido, int Empresa);

} // namespace tavoren
