#pragma once
// A product registered from a supplier's invoice item, when the company asks goods entry to register the products
// it does not know (conf_cadastra_pro_nf_entr): the product with the item's description, NCM, CEST, reference and
// IPI rate, its packaging in the invoice's unit and barcode, its stock row in the company with the item's PIS/COFINS
// and IPI codes, and the supplier's link with multiplier 1 and the supplier's code, so that the next import of the
// invoice finds it. Written inside the caller's transaction (the stock row through f_est_travar, its quantities left
// to the stock functions); the new product's code is returned.

#include <QString>

namespace tavoren {

struct TProdutoFornecedorNovo {
    QString Descricao;     // xProd
    QString Referencia;    // the supplier's code (cProd)
    QString NCM;
    QString CEST;
    QString Especificacao; // infAdProd
    QString CodigoBarras;  // cEAN
    QString Unidade;       // uCom
    QString CSTPisCofins;
    QString CSTIPI;
    double AliquotaIPI = 0;
};

int CadastrarProdutoFornecedor(const TProdutoFornecedorNovo& Produto, int Fornecedor, int Empresa);

} // namespace tavoren
