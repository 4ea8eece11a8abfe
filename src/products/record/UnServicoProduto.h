#pragma once
// The product services over one TDMProduto that the calling screen owns: start a new product, put one in editing,
// save the whole record in one transaction (with its packaging codes, barcodes and the rows of the other companies),
// search products, and copy a product's suppliers and stock settings onto a duplicate. None of them owns the data
// module. See docs/products.md.
//
//     TDMProduto dm;
//     TServicoCRUDProduto servico(dm);
//     servico.Novo();  ... fill dm.QPro, dm.QEst, dm.QUVE, dm.QFPE ...  servico.Gravar();

#include <functional>

namespace tavoren {

class TDMProduto;

// A new packaging's code (uve_uvecod_seq).
int NovoCodigoEmbalagem();

class TServicoProdutoBase {
public:
    explicit TServicoProdutoBase(TDMProduto& DM) : m_dm(DM) {}
    TServicoProdutoBase(const TServicoProdutoBase&) = delete;
    TServicoProdutoBase& operator=(const TServicoProdutoBase&) = delete;

    // When packagings are pending: every one without a code (below 1) takes the next of uve_uvecod_seq and the
    // product's code, whatever the list's filter; then the packagings are applied (joining the running
    // transaction).
    void GerarCodigosEmbalagens();
    // When the company asks for automatic barcodes (confgerarcodbarauto = 'S'): every packaging of every product
    // still without a barcode receives one from f_gerar_codbar, made from its packaging code.
    void GerarCodigosBarras();

protected:
    TDMProduto& m_dm;
};

class TServicoCRUDProduto : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;

    // The suppliers shown are copied to the companies that have none of the product (the retail register); the
    // wholesale register copies only the stock row.
    bool ReplicarFornecedores = true;
    // The stock row (and suppliers) copied to the other companies at all; a product made from one company's
    // defaults stays in it.
    bool ReplicarEmpresas = true;
    // Runs after the record is posted (its code given) and before the transaction starts.
    std::function<void()> AntesDaTransacao;

    // The search list over the company's products (those with a stock row in it); the chosen product becomes
    // current, with its packagings and suppliers filtered to the main ones. True when one was chosen.
    bool Buscar();
    // A new product with a new stock row, packaging and supplier, in insertion.
    void Novo();
    // The current product, its stock row, packaging and supplier in editing (a new row where there is none).
    void Alterar();
    // Checks the record, posts it and saves it in one transaction of the transaction controller (joining one the
    // caller holds): product, barcodes, stock row, suppliers, cuts and conversions (detail rows without a product
    // take its code), packaging codes, automatic barcodes and the copy to the other companies. Then the lists are
    // re-opened. A refused rule throws before anything is written; a failure while saving rolls everything back
    // and passes on, with the record still pending so it can be corrected and saved again.
    void Gravar();
};

// The alternative packagings of a product (TFormProdutoUVE): the list shows the packagings of type "A"; saving
// numbers the new ones and gives them barcodes in one transaction. The product row is posted (its rules) but not
// written.
class TServicoCRUDProdutoUVE : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;

    bool Buscar();
    void Alterar();
    void Gravar();
};

// The alternative suppliers of a product in the logged-in company (TFormProdutoFPE): as above for the supplier rows.
class TServicoCRUDProdutoFPE : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;

    bool Buscar();
    void Alterar();
    void Gravar();
};

// Copies a new product's stock row and suppliers into every other company of the group.
class TServicoProdutoEmpresa {
public:
    TServicoProdutoEmpresa(TDMProduto& DM, int Empresa) : m_dm(DM), m_empresa(Empresa) {}

    // For every company but `Empresa`: a stock row copied from `Empresa`'s row of the product (application,
    // commission category, flags, classification and address; the rest takes the column defaults) when it has
    // none; and, when it has no supplier row of the product at all, the rows the supplier list shows (supplier,
    // type, multiplier, supplier's code). Companies that have them are left as they are. Joins the running
    // transaction.
    void Replicar(bool Fornecedores = true);

private:
    TDMProduto& m_dm;
    int m_empresa;
};

// Fills the product being copied on the screen (already in insertion) with the source product's suppliers and
// stock settings in the logged-in company. Nothing is written: Gravar saves the copy.
class TServicoDuplicarProduto {
public:
    // The source is the product current now.
    explicit TServicoDuplicarProduto(TDMProduto& DM);

    void Duplicar();

private:
    TDMProduto& m_dm;
    int m_origem;
};

} // namespace tavoren
