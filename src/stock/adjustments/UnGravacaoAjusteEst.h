#pragma once
// The save of a stock adjustment (TFormAjusteEst), in one transaction on the connection handed in (joining the
// caller's when one runs): the products' stock rows locked in product order (TravarEstoqueProdutos), every line
// checked against the stock read under those locks, in base units (the line's packages times its multiplier against
// the product's physical, reserved, blocked and pending stock, the lines of one product counted together), then
// the header with its key from the sequence, the lines, and one movement a line (MoverEstoque: f_insert_estmv of the
// header's kind, "G", "C" or "GC") in the lines' order. So of two workstations taking the last units of a product
// the second sees the first's exit and is refused. A refusal or any failure leaves nothing of the adjustment
// written. See docs/stock.md.

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

QString RotinaAjusteEstoque(); // "AJUSTE DE ESTOQUE [v24.01.17.01]", every movement's routine text

struct TItemAjusteEstoque {
    int Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1;
    QString Natureza = QStringLiteral("E"); // "E" entry, "S" exit
    double Quantidade = 0;                  // packages
};

struct TAjusteEstoque {
    int Empresa = 0, Usuario = 0;
    QString Motivo;
    QString Especie = QStringLiteral("G"); // "G", "C" or "GC"
    QList<TItemAjusteEstoque> Itens;
};

// Refused with the user's text; `Linha` the line at fault (-1: the header), `Campo` the field to focus.
class TRecusaAjusteEstoque : public std::runtime_error {
public:
    TRecusaAjusteEstoque(const QString& Mensagem, int Linha = -1, const QString& Campo = QString());
    int Linha = -1;
    QString Campo;
};

// A product's stock in the company in base units: physical, and reserved + blocked + pending.
struct TEstoqueAjuste {
    double Atual = 0, Utilizado = 0;
};
TEstoqueAjuste LerEstoqueAjuste(TDatabase& Banco, int Empresa, int Produto);
// The stock a line leaves (base units): Atual plus or minus its packages times the multiplier.
double EstoquePrevistoAjuste(const TEstoqueAjuste& Estoque, const TItemAjusteEstoque& Item);
// Refuses (TRecusaAjusteEstoque on "Quantidade") a line that is not above zero or that leaves the stock below the
// used stock; the forecast equal to it passes.
void ConferirItemAjuste(const TEstoqueAjuste& Estoque, const TItemAjusteEstoque& Item, int Linha = -1);

// Saves the adjustment and posts its movements. Its key.
int GravarAjusteEstoque(TDatabase& Banco, const TAjusteEstoque& Ajuste);

} // namespace tavoren
