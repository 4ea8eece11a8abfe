#pragma once
// A product made by another register from defaults of its own (a food basket from the company's basket defaults):
// written through the product register's data module and save (TDMProduto, TServicoCRUDProduto::Gravar), so that
// it meets the register's rules and gets what a product typed there gets: a free code from seq_pro, the reduced
// description, the stock row's register defaults, a packaging code and, when the company asks for them, barcodes.
// Joins the running transaction (or runs in one of its own); a refused rule throws (TExcecaoDataSet or
// std::runtime_error with the register's message) before anything is written. Returns the product's code.

#include <QString>
#include <QVariant>

#include <functional>

namespace tavoren {

struct TProdutoPadrao {
    QString Descricao;
    QString Embalagem, Unidade; // proemb, proun
    double EmbalagemMaster = 1;
    QString NCM;
    QVariant Marca, Departamento, Secao, Categoria, SubCategoria; // 0 or null: none
    // the stock row in the logged-in company
    QVariant Aplicacao, CategoriaComissao;
    QString DisponivelVenda = QStringLiteral("S"), DisponivelForcaVendas = QStringLiteral("S");
    // the main packaging
    QString EmbalagemDescricao, EmbalagemUnidade;
    double EmbalagemMultiplo = 1, EmbalagemDivisor = 1;
    // the main supplier; the supplier's code of the product is the product's own code when empty
    int Fornecedor = 0;
    QString CodigoFornecedor;
    // The fiscal codes the register asks of its user (CST PIS/COFINS) are not required: the defaults carry none,
    // and the product is completed in the register.
    bool SemCodigosFiscais = true;
};

int CadastrarProdutoPadrao(const TProdutoPadrao& Produto);

} // namespace tavoren
