#pragma once
// The counter order's rules that need no screen: the checks of "Gravar" made before its transaction (so that no row
// stays locked while the user reads a refusal), and the order left in typing by a user, found and discarded. See
// docs/counter.md.

#include "sales/rules/UnGravacaoPedido.h"

#include <QString>
#include <QVariant>

namespace tavoren {

// A refusal of the counter order's save naming the header field to focus.
class ERecusaPVBalcao : public EGravacaoPedido {
public:
    ERecusaPVBalcao(const QString& Campo, const QString& Mensagem)
        : EGravacaoPedido(Mensagem.toStdString()), Campo(Campo)
    {
    }
    QString Campo; // the pv column ('' for none)
};

// The header as typed (the lines are in the database already: they are written as they are taken).
struct TCabecalhoPVBalcao {
    int Pedido = 0, Empresa = 0;
    QString Status;             // the status being saved (the radio's, else the header's)
    int Representante = 0, Cliente = 0, TipoCobranca = 0, Plano = 0, Operacao = 0;
    QString NomeConsumidor;     // pvnomecliente
    QString DocumentoConsumidor; // pvecfcpf ('' for null)
    double Indice = 0;          // pvindice
};

// In order, the first refusal thrown: the payment type against the plan, rep, client, payment type and plan
// required, a line, a value above 0; for an order not saved as a budget the bank-slip minimums, the final consumer
// of the company's counter client and his document, and the price index only for management operations.
void ValidarGravacaoPVBalcao(const TCabecalhoPVBalcao& Cabecalho);

// An NFC-e (the company's layout for the operation of model "65") is issued only to a client registered in the
// company's state; refused naming the client.
void ValidarUFClienteNFCe(int Operacao, int Empresa, int Cliente);

// The newest counter order of the user in the company still in typing ("DIGITANDO", not "EX", with a client) whose
// typing session is gone (its edit mark no longer holds); 0 when none.
int ProcurarPedidoDigitacao(int Usuario, int Empresa);
// A draft the user declined to take up: excluded as "EX", the stock it held freed and its discount requests gone,
// in one transaction under the order's lock.
void DescartarPedidoDigitacao(int Pedido, int Empresa);

} // namespace tavoren
