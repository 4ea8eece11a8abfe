#pragma once
// The checks an order's typed line and header pass on the way to being written, shared by the order screens: the
// line's discount against its allowed rate, a special discount or its quantity band (an item request on the user's
// Yes), the increase, the operation's stock locks and the available stock, the packaging's fractions, the rep's
// flexible balance; the rep's balance at saving; the client's price book and its state; the client's address and
// document for an operation that issues NF-e. No widget: a refusal names the item-entry field to focus, the
// questions and warnings go through the caller's functions.

#include "UnGravacaoPedido.h"
#include "UnItemPedido.h"

#include <QList>
#include <QString>
#include <functional>

namespace tavoren {

// The refusal of a quantity typed with a fraction for a packaging that is not sold in fractions ('' when accepted).
QString RecusaQuantidadeFracionada(int Produto, int Embalagem, const QString& Quantidade);

// A refusal naming the item-entry field to focus ("EditQtde", "EditPercDescAplicado", ...; '' for none).
class ERecusaItemPedido : public EGravacaoPedido {
public:
    ERecusaItemPedido(const QString& Campo, const QString& Mensagem, bool Informacao = false)
        : EGravacaoPedido(Mensagem.toStdString()), Campo(Campo), Informacao(Informacao)
    {
    }
    QString Campo;
    bool Informacao = false; // shown as information rather than a warning
};

// The user holds a right to the special-discount screen ("formautorizdescespecial", the login bound); the support
// login holds every right.
bool DireitoDescontoEspecial(const QString& Login);
// The rep's flexible balance (dc_saldo of f_calc_debcred for the company and rep).
double SaldoFlexivelRepresentante(int Empresa, int Representante);

// The client's book refused for its state: the refusal keeps its words, `Detalhe` is what the screen's status line
// says - the book, its state (or that it has none) and where each is set.
class ERecusaLivroPreco : public EGravacaoPedido {
public:
    ERecusaLivroPreco(const QString& Mensagem, const QString& Detalhe)
        : EGravacaoPedido(Mensagem.toStdString()), Detalhe(Detalhe)
    {
    }
    QString Detalhe;
};

// The client's price book in the company (f_livro_do_cliente), whose state must be the client's delivery state.
// Throws EGravacaoPedido `SemLivro` (the counter's "Cliente sem livro de preço vinculado." unless another is given),
// or ERecusaLivroPreco "UF Venda difere da UF Livro de Preço. ..." for a book of another state or of none.
int LivroPrecoClientePedido(int Cliente, int Empresa, const char* SemLivro = "Cliente sem livro de preço vinculado.");
// An operation that issues NF-e needs the client's delivery street, district and a document other than '*'.
// Throws EGravacaoPedido.
void ValidarEnderecoNFeCliente(int Operacao, int Empresa, int Cliente);

// The rep's flexible balance at saving, read again: the order's stored discount given back before the discount
// typed (text, "12.50") is charged. Only for a client, a product (the line at hand) and a rep that take part in the
// flexible balance, an entry without quantity-discount policy or promotion, and a discount above 0. Throws
// ERecusaItemPedido("EditPercDescAplicado", "Saldo flexível RCA insuficiente!").
struct TSaldoFlexivelGravacao {
    int Pedido = 0, Empresa = 0, Cliente = 0, Representante = 0, TipoCobranca = 0, Produto = 0;
    int DescontoQtde = 0, Promocao = 0;
    QString Desconto = QStringLiteral("0");
};
void ValidarSaldoFlexivelGravacao(const TSaldoFlexivelGravacao& Saldo);

// The settings the line's checks follow.
struct TRegrasItemPedido {
    bool UsaCortes = false;          // conf_usa_cortes: no refusal for lack of available stock
    bool TravaLoja1 = false;         // conftravaprodutosemestoque
    bool TravaLoja2 = false;         // conftravaprodutosemestoquecont
    bool SolicitaAutorizacao = false; // confusasolicitautorizdesc
};

// A line as typed in the item entry, with the order's context.
struct TItemDigitado {
    int Pedido = 0, Empresa = 0, Cliente = 0, Representante = 0, Plano = 0;
    QString StatusOperacao;    // "G", "C", "GC"
    QString StatusEscolhido;   // the radio's status
    QString StatusPedido;      // the header's status
    int Produto = 0, Embalagem = 0;
    QString VlProduto, VlVenda, Quantidade; // as typed
    int DescontoQtde = 0, Promocao = 0;
    TPrecoItem Preco;
    QList<TFaixaDescontoQtde> Faixas;
    QString DescontoCabecalho = QStringLiteral("0"); // pvvldesc
    bool RepresentanteDebCred = false;
    double SaldoFlexivel = 0;
    bool DireitoDescontoEspecial = false;
    TRegrasItemPedido Regras;
    int Sequencia = 0;
};

struct TItemValidado {
    QString Quantidade;        // "1.5"
    qint64 Tabela = 0, Venda = 0; // cents
    double Aplicado = 0;       // negative for an increase
    bool Solicitar = false;    // an item request on the user's Yes
    int DescontoEspecial = 0;  // the special discount (descontopv) that covered the discount
};

// The line's checks in order, the first refusal thrown as ERecusaItemPedido: product, packaging and values filled;
// the discount limit (a matching special discount, the quantity band, else an item request on Yes to `Perguntar`
// with discount requests in use); the increase limit; the operation's stock lock over the quantity beyond what the
// order already attends (not for a budget being typed); the packaging's fractions; a quantity above 0; the available
// stock (unless the company works with cuts); the rep's flexible balance; the stock lock over the whole quantity
// (not for a budget). `Avisar` shows the quantity band's warnings.
TItemValidado ValidarItemPedido(const TItemDigitado& Item, const std::function<bool(const QString&)>& Perguntar,
                                const std::function<void(const QString&)>& Avisar = {});

// What the order's lines of the product have served so far, in all its packagings.
double QuantidadeAtendidaProduto(int Empresa, int Pedido, int Produto);

// The order's lines whose discount request is pending or denied, one a line: "code - description\r\n".
QString ItensComSolicitacaoPendente(int Pedido, int Empresa);
// The mean of the lines' allowed discount rates (pvidescflex), to two places; 0 without lines.
double MediaDescontoFlexivelItens(int Pedido, int Empresa);

// The discount detail of the refusals ("#,##0.00").
QString DetalheDesconto(double Permitido, double Aplicado, qint64 Produto, qint64 Venda, bool Aumento);

} // namespace tavoren
