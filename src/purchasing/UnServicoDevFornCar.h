#pragma once
// A return to a supplier by load: the products of a load map (the supplier's XML file, or a list typed in by hand)
// spread over the supplier's entry invoices that still hold returnable quantity, oldest first, and one return
// invoice (exit) per entry invoice drawn on. Quantities are compared in base units (a line's packages times its
// packaging's multiplier), whatever packaging the entry or the load names.
//
//     TMapaCarga mapa = CarregarMapaCarga(arquivo);          // refused when hostile or too large
//     TAlocacaoCarga a = AlocarDevolucaoCarga(db, empresa, fornecedor, operacao, itens);
//     TDevolucaoCarga d{...}; d.Linhas = a.Linhas;
//     QList<int> notas = GravarDevolucaoCarga(d);            // one transaction; throws with the user's message
//
// The save numbers every return (f_seqnf, the one numbering routine), then locks the entry invoices by code and
// reads again under those locks what each still has returnable, then locks the stock rows in product order and
// checks the free stock; each amount of a line is rounded once, the header's totals are their sums, and the goods
// leave through the stock functions, each exit with its movement row. See docs/returns.md.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tavoren {

class TDatabase;

inline constexpr const char* kTituloDevFornCar = "DEVOLUÇÃO FORNECEDOR CARREGAMENTO [v23.08.23.01]";
inline constexpr const char* kHistoricoDevFornCar = "DEVOLUÇÃO PARA FORNECEDOR POR CARREGAMENTO";
inline constexpr int kMaximoProdutosMapaCarga = 1999;

// The supplier's load map (root MAPA): load number, exit and issue dates, and its products by the supplier's code.
struct TProdutoMapaCarga {
    QString Codigo; // CODPROD, the supplier's product code
    QString Nome;   // NOMEPROD
    double Quantidade = 0;
};
struct TMapaCarga {
    QString Carregamento, DataSaida, DataEmissao;
    QList<TProdutoMapaCarga> Produtos;
};
// The map read from outside: above its kind's size, with a DOCTYPE, not well-formed, of another root, with more
// than kMaximoProdutosMapaCarga products or a quantity that is not a number, it is refused (std::runtime_error with
// the reason) and nothing of it is kept.
TMapaCarga LerMapaCarga(const QByteArray& Texto, const QString& Origem = {});
TMapaCarga CarregarMapaCarga(const QString& Arquivo);

// The company's product the supplier sells under that code, in its main packaging.
struct TProdutoFornecedor {
    int Produto = 0, Embalagem = 0;
    QString Descricao, Referencia, CodigoFornecedor;
};
std::optional<TProdutoFornecedor> ProdutoPorCodigoFornecedor(TDatabase& Banco, int Empresa, int Fornecedor,
                                                             const QString& Codigo);

// What a product has still returnable to the supplier in the company, in base units: its entry lines (operations
// "AR", "CO", "SR", invoices not excluded) less what returns not excluded took of them.
double QuantidadeDevolvivelFornecedor(TDatabase& Banco, int Empresa, int Fornecedor, int Produto);
// A product's free stock in the company, in base units.
double EstoqueLivreProduto(TDatabase& Banco, int Empresa, int Produto);

// A load item: the product and the quantity asked, in its main packaging; the allocation fills what all its source
// lines still offer (base units) and how many source invoices it drew on.
struct TItemCarga {
    int Produto = 0;
    QString Referencia, CodigoFornecedor, Descricao;
    double Quantidade = 0;
    double Disponivel = 0;
    int Notas = 0;
    QString Embalagem; // the main packaging's description, as the manual dialog lists it
};

// The return lines of a load: each a copy of a source entry line (nfi columns, prodes, proref, fpecodproforn) with
// the quantity taken from it (qtde_devol, in the line's packaging), its source invoice (nfdevolnfcod, with nfnum,
// nfserie, nfdtemi of the source) and a running seq; the ICMS already mapped to the return operation.
struct TAlocacaoCarga {
    QList<QVariantMap> Linhas;
    QStringList Avisos;       // lines dropped (no reverse CFOP, no return PIS/COFINS code), one message each
    QList<int> Removidos;     // products whose load item goes (no reverse CFOP)
};
// Spreads each item's quantity over its source lines, oldest issue first; the items' Disponivel and Notas are set.
TAlocacaoCarga AlocarDevolucaoCarga(TDatabase& Banco, int Empresa, int Fornecedor, int Operacao,
                                    QList<TItemCarga>& Itens);

struct TDevolucaoCarga {
    int Empresa = 0, Fornecedor = 0, Operacao = 0, Motivo = 0, Transportadora = 0, Veiculo = 0, Usuario = 0;
    QString TipoFrete = QStringLiteral("0"); // "0" Emitente, "1" Destinatário, "2" Outros, "9" Sem Frete
    QString Modelo = QStringLiteral("55");
    QString Observacao;
    QDate DataSaida;           // the exit date typed; none: the server's date
    QList<QVariantMap> Linhas; // from AlocarDevolucaoCarga
    // "Consolidado": every line in one return invoice, each line naming its own source entry (nfidevolnfcod).
    bool Consolidado = false;
};
// One return invoice per source invoice (or one for all, consolidated), in one transaction (on `Banco` when given: a
// second workstation's connection). Their nfcod in source-invoice order. Throws with the user's message; nothing is
// written then.
QList<int> GravarDevolucaoCarga(const TDevolucaoCarga& Devolucao, TDatabase* Banco = nullptr);

} // namespace tavoren
