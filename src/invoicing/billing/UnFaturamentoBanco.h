#pragma once
// The invoicing screens' calls into the database, written once for the order and the load invoicing: the refusals
// of an order, invoicing it (f_realizar_faturamento, then the reservations), its index companion, a load made for
// an order, the checks of the invoicing dates and overdue titles, and the NF-e issuer started when it is not
// running. Every call runs on the transaction controller's database, inside the caller's transaction.
// See docs/invoicing.md.

#include "UnDadosFaturamento.h"
#include "framework/data/UnControleTransacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace tavoren {

struct TNotaFaturada {
    int Codigo = 0;         // nfcod
    int Numero = 0;         // nfnum
    QString Texto;          // the function's text
    // "Nota Fiscal: <number> - <text>", the log line.
    QString LinhaLog() const;
};

// The refusals of f_validar_faturamento for an order of a company (none: it may be invoiced).
QStringList RecusasFaturamento(int Empresa, int Pedido);

// What f_realizar_faturamento takes besides the order: the user, the bank-slip type, issue and exit (a date-time or
// the text "now"), carrier, vehicle and driver (0: none).
struct TArgumentosFaturamento {
    QVariant Usuario;
    int CobrancaBoleto = 0;
    QVariant Emissao;
    QVariant Saida;
    int Transportadora = 0;
    int Veiculo = 0;
    int Motorista = 0;
};

// The invoices (nfcod) of an order that are not cancelled, in code order.
QList<int> NotasPedido(TDatabase& Banco, int Empresa, int Pedido);

// What the company lacks for the order's invoice to be authorised, when its operation's layout in the company is an
// electronic one (NF-e 55, NFC-e 65) of the company's own issue and the operation is not management-only
// (MotivoEmitenteIncompleto); '' else.
QString RecusaEmitenteFaturamento(TDatabase& Banco, int Empresa, int Pedido);
// The first of the orders' refusals (''): the screens' checks before their run, which then writes nothing.
QString RecusaEmitenteFaturamento(int Empresa, const QList<int>& Pedidos);

// The one call of f_realizar_faturamento (every database invoicing: by order, by load, at the counter), refused first
// with RecusaEmitenteFaturamento's text (a code of 0, nothing written), on `Banco` inside its transaction: the invoice it made (its columns read by
// name), or a code of 0 or less with the refusal's text; the titles of its receivables at once when the company
// finalises automatically (LancarTitulosNotas). The reservations are the caller's (once per run).
TNotaFaturada RealizarFaturamento(TDatabase& Banco, int Empresa, int Pedido, const TArgumentosFaturamento& Argumentos);

// Invoices an order through RealizarFaturamento (the user, the run's bank-slip type, the server's clock as the issue,
// the run's exit date and time, carrier, vehicle, driver) and treats the company's reservations; a code of 0 or less
// throws std::runtime_error "Erro no Faturamento do Pedido: <order> - <text>".
TNotaFaturada FaturarPedidoBanco(int Empresa, int Pedido, const TDadosFaturamento& Dados);

// The companion order of an order whose index is above zero (f_gerar_pedido_indice); 0 when it has none.
int PedidoIndice(int Empresa, int Pedido);
// The companion order f_gerar_pedido_indice makes (or finds) for an order whose index is above zero.
int GerarPedidoIndice(int Pedido);

// A load in 'MT' made for one order (its number from the company's load numbering, ProximoNumeroCarga), the order
// tied to it; its code. The run takes the load numbering before its orders (TravarPedidosFaturamento).
int CriarCargaPedido(int Empresa, int Pedido, const QString& NomeCliente);

// The invoice numbering, the first lock of every invoicing (the number table el; `Comando` the statement that
// locks it), taken in the transaction running on `Banco`. While another workstation holds it the user is told, every
// few seconds (EsperaNumeracaoMs), that another workstation is invoicing and asked whether to keep waiting; giving
// up throws EAbort, nothing changed.
void TravarNumeracaoNotas(TDatabase& Banco,
                          const QString& Comando = QStringLiteral("lock table el in exclusive mode"));
// After the numbering: the run's orders (code order), their clients (code order) and then all the company's stock
// rows (product order), before the run writes any of them (the load run on the workstation takes them after
// writing its invoices, before their postings), as an order's save takes order, client and stock; so neither waits
// for the other in reverse.
void TravarPedidosFaturamento(int Empresa, const QList<int>& Pedidos,
                              TDatabase& Banco = TControleTransacao::ObterDatabase());

// The open titles of a client of a company past their due date.
int TitulosEmAtraso(int Empresa, int Cliente);
// The driver of a vehicle (0 when none).
int MotoristaVeiculo(int Veiculo);

// Starts an issuer program of the program's folder ("NFe.exe", the counter's "NFCe.exe") with the suite's command
// line and no extra argument, unless one runs already. '' when it runs or was started; the reason when it could not
// be (the connection data it is given are missing).
QString IniciarEmissor(const QString& Executavel);
// The NF-e issuer, "NFe.exe".
QString IniciarEmissorNFe();
// What the clerk must be told after invoices were made when the company has no digital certificate: the NF-e is
// neither signed nor sent, and where to give the certificate; '' when the company has one.
QString AvisoNFeSemCertificado();
// Logs that warning through `registrar` and shows it; nothing when the company has a certificate.
void AvisarNFeSemCertificado(const std::function<void(const QString&)>& registrar);

} // namespace tavoren
