#pragma once
// The two registers that limit what may be sold: the quantity restrictions of a company (restrvenda: per product
// and packaging, the largest quantity one client may order within a window of days) and the products a
// representative may sell (rcapro; none listed: every product). Each list is written whole in one transaction on
// the caller's connection (joining the running one); a failure leaves the register as it was. A product listed
// twice is refused naming it, before anything is written. The order saves read both (src/sales/rules).

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

namespace tavoren {

class ERestricaoVenda : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TRestricaoVenda {
    int Produto = 0, Embalagem = 0;
    QString Descricao, DescricaoEmbalagem; // for the refusal's text
    TDecimal Quantidade;
    int Dias = 0;
};
// The company's restrictions replaced by the list.
void GravarRestricoesVenda(TDatabase& Banco, int Empresa, const QList<TRestricaoVenda>& Lista);

struct TProdutoRCA {
    int Produto = 0;
    QString Descricao;
    bool Permitido = false;
};
// The products changed on the screen: each one's row removed, then the allowed ones written with the user and the
// server's time.
void GravarProdutosRCA(TDatabase& Banco, int Rca, int Usuario, const QList<TProdutoRCA>& Alterados);

} // namespace tavoren
