#pragma once
// The exchange of a component in an open basket production order ("Alterar Item de Produção de Cesta Básica"): one
// component of one basket replaced by one or more products whose sale total per basket is the component's, in exact
// cents. The order is read with its proposal's book, client, plan and collection type and its version; the exchange
// is saved through the stock's order save (GravarOrdemProducao: the order locked, refused when produced, deleted or
// changed since it was read, the reservations recomputed in base units and a shortage refused by name).

#include "stock/production/UnServicoProducao.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

// A refusal with its message and the edit to focus ("codigo", "qtde", "valorven"; '' none).
class ERecusaTrocaCesta : public std::runtime_error {
public:
    explicit ERecusaTrocaCesta(const QString& Mensagem, const QString& Campo = {})
        : std::runtime_error(Mensagem.toStdString()), m_campo(Campo)
    {
    }
    QString Campo() const { return m_campo; }

private:
    QString m_campo;
};

// A replacement line: values per unit in cents, the quantity per basket.
struct TLinhaTrocaCesta {
    int Produto = 0;
    QString Descricao, Embalagem;
    qint64 ValorTabela = 0, ValorVenda = 0;
    double Quantidade = 0;
};

// The line's total in cents: sale value times quantity, to the nearest cent with halves to even.
qint64 TotalLinhaTrocaCesta(qint64 ValorVenda, double Quantidade);
// A component's total in cents (opimpvlven x opimpqtde), as its group shows it.
qint64 TotalComponenteCesta(const TMateriaPrimaOrdem& Componente);
// In order: "Informe o produto", "Informe a Qtde que compoe o produto", "Informe o Valor que compoe o produto".
void ValidarLinhaTrocaCesta(const TLinhaTrocaCesta& Linha);
// "O valor total tem que ser maior que zero." / "O valor total lançado é diferente do valor total do item original."
void ValidarTotalTrocaCesta(qint64 Soma, qint64 Original);

// The component replaced in the basket by the lines: a product already a component takes the line's quantity and
// values in place of its own; the discount is (table - sale) / table x 100, 0 without a table value.
void AplicarTrocaCesta(TItemOrdem& Cesta, int Componente, const QList<TLinhaTrocaCesta>& Linhas);

struct TOrdemTrocaCesta {
    int Codigo = 0, Empresa = 0;
    QString Status, Versao, Data, Funcionario;
    int Livro = 0, Cliente = 0, Plano = 0, Cobranca = 0;
    QString LivroDes, ClienteDes, PlanoDes, CobrancaDes;
    QString Observacao;
    QList<TItemOrdem> Itens;
    QList<double> Atendidas; // opiqtdeate of each item
};

// The company's order with its proposal's header (an order of another company, or without a proposal, reads as
// none: Codigo 0).
TOrdemTrocaCesta CarregarOrdemTrocaCesta(TDatabase& Banco, int Ordem, int Empresa);

// The table value (cents) of a replacement in the proposal's book for its client, plan and collection type
// (f_preco, every argument bound), in the company's stock and for sale in its main packaging; 0 when none.
qint64 ValorTabelaTrocaCesta(TDatabase& Banco, const TOrdemTrocaCesta& Ordem, int Produto, int Usuario);

// A resale component ('RE') of the company with its main packaging: its description and packaging; empty when none.
QStringList ProdutoTrocaCesta(TDatabase& Banco, int Produto, int Empresa);

inline constexpr const char* kAcaoTrocaItemCesta = "TELA DE ALTERAR ITEM DE PRODUÇÃO DE CESTA BÁSICA - TROCA DE ITEM";

// The exchange saved (GravarOrdemProducao with the order's version). The order's code.
int GravarTrocaCesta(TDatabase& Banco, const TOrdemTrocaCesta& Ordem, int Usuario);

} // namespace tavoren
