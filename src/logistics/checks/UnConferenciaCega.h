#pragma once
// The blind check of a picked order or load (confcega, cci) on the connection handed in: the checker scans what was
// separated without seeing the picking list, and the count is kept per product and packaging (cci's key). A check
// is of the kind and counting mode its company had when it was opened (conf_tipo_conf_cega 0 per order, 1 per
// load; conf_modo_produto 0 typed, 1 one unit a scan). Every write runs in its own transaction (joining a running
// one) under the check's row lock, so two scanners on one load add up exactly and the count is tested against the
// attended quantity under that lock. An order or a load has at most one live check (not "EX"). A refusal writes
// nothing and carries the user's text and the control to focus.

#include "framework/data/ProdutoCodigoBarras.h"
#include "framework/search/ConsultaBusca.h"

#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

QString TituloLancConfCega(); // "LANÇAMENTO DE CONFERÊNCIA CEGA [v15.10.07.01]"

class TRecusaConfCega : public std::runtime_error {
public:
    explicit TRecusaConfCega(const QString& Mensagem, const QString& Campo = QString());
    QString Campo; // "documento", "produto", "quantidade", "volume"
};

struct TConfiguracaoConfCega {
    bool EmUso = false;           // conf_usa_conf_cega
    bool PorCarregamento = false; // conf_tipo_conf_cega 1
    bool AcumulaQuantidade = false; // conf_modo_produto 1
};
TConfiguracaoConfCega LerConfiguracaoConfCega(TDatabase& Banco, int Empresa);

struct TConfCega {
    int Codigo = 0, Empresa = 0, Carga = 0, Pedido = 0;
    QString Status;
    bool PorCarregamento = false, AcumulaQuantidade = false;
    int Documento() const { return PorCarregamento ? Carga : Pedido; }
};
TConfCega LerConfCega(TDatabase& Banco, int Codigo);

// Novo: a check of the company's kind and mode, "AA", both codes 0, the checker the user. Its code.
int AbrirConfCega(TDatabase& Banco, int Empresa, int Usuario);
// The lookups of the header code in the company: loads "MP" not released and without a live check; orders "MP"
// of an operation moving management stock, not released and without a live check.
TConsultaBusca PesquisaDocumentoConfCega(bool PorCarregamento, int Empresa);
// The company's live checks, for the counting screen's search.
TConsultaBusca BuscaConfCega(bool PorCarregamento, int Empresa);
// The load or order of the check: refused once the check has a counted row, and for a code its lookup does not
// offer (another live check, released, not "MP").
void DefinirDocumentoConfCega(TDatabase& Banco, int Checagem, int Codigo, int Usuario);

// Embalagem 0: several sale packagings with the barcode, one is chosen.
using TProdutoConfCega = TProdutoCodigoBarras;
// The first product with the barcode among the items of the check's order or load's orders (in that packaging, a
// sale packaging, its company stock row open for sale).
TProdutoConfCega LocalizarProdutoRomaneio(TDatabase& Banco, int Checagem, const QString& CodigoBarras);
TProdutoConfCega LerEmbalagemRomaneio(TDatabase& Banco, int Checagem, int Produto, int Embalagem);

// The attended quantity of the product and packaging in the check's order or load.
double QuantidadeRequisitada(TDatabase& Banco, const TConfCega& Conf, int Produto, int Embalagem);
// Counts Quantidade of the product and packaging: added to the row in the accumulating mode, replacing it
// otherwise; refused above the attended quantity. The row's new quantity.
double LancarItemConfCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, double Quantidade, int Usuario);
void ExcluirItemConfCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem);
// Gravar: refused without a counted row; every product and packaging of the items not counted gets a row at 0.
void GravarConfCega(TDatabase& Banco, int Checagem, int Usuario);
// Excluir: "EX"; the counted rows stay, the order or load may get a new check.
void ExcluirConfCega(TDatabase& Banco, int Checagem, int Empresa);

} // namespace tavoren
