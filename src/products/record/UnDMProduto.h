#pragma once
// The product data module: one cached-update query per table of the product record (product, suppliers in the
// company, packagings, the company's stock row, cuts, conversions, further barcodes) and the rules each row must
// meet before it is posted into its cache: unique descriptions, references, codes and barcodes, the stock row's
// required values, one main supplier, and the guards that refuse to delete a product or a packaging in use.
// Saving the record in one transaction, numbering packagings and copying rows to the other companies belong to
// the product services (UnServicoProduto.h). Each screen creates its own instance. See docs/products.md.

#include "UnTiposProduto.h"
#include "framework/data/DataSet.h"
#include "framework/search/ConsultaBusca.h"

#include <QObject>

namespace tavoren {

class TDMProduto : public QObject {
    Q_OBJECT
public:
    explicit TDMProduto(QObject* parent = nullptr);

    // The logged-in company takes PIS/COFINS credit on entries (emp.empaprovcredpiscofins = 'S'), read at creation.
    bool CreditaPisCofins = false;

    TUpdateSQL UsPro;
    TQuery QPro; // "select * from pro where procod = :0"
    TDataSource DsPro;
    TUpdateSQL UsFPE;
    TQuery QFPE; // the product's suppliers in the company, with the supplier's name (pardes)
    TDataSource DsFPE;
    TUpdateSQL UsUVE;
    TQuery QUVE; // the product's packagings; calculated "tipo"
    TDataSource DsUVE;
    TUpdateSQL USEst;
    TQuery QEst; // the stock row in the company, with qtdedisp; calculated "custorealCalculado"
    TDataSource DsEst;
    TUpdateSQL USProCorte;
    TQuery QProCorte; // cuts of the product, with the item's description (prodes)
    TDataSource DsProCorte;
    TUpdateSQL UsProConversao;
    TQuery QProConversao; // conversions of the product, with the other product's description (prodes)
    TDataSource DsProConversao;
    TUpdateSQL UsCB;
    TQuery QCB; // further barcodes
    TDataSource DsCB;

    // The list of free product codes for a typed code: between 1 and seq_pro's last value, used by no product and
    // no stock row, the highest first, 50 at most, :0 the typed pattern. The database walks down from the sequence
    // and stops at 50 (f_codigos_livres_produto), reading no more codes than it must.
    static TConsultaBusca ListagemCodigosLivres();
    // The typed code is free (as above).
    static bool CodigoLivre(int Codigo);
    // The product of a packaging's barcode (bound, taken as text); 0 when none.
    static int ProdutoPorCodigoBarras(const QString& CodigoBarras);

    // Opens the packagings of the current product when closed and shows only those of the type.
    void FiltrarEmbalagens(TTipoEmbalagem Tipo);
    void FiltrarEmbalagensPrincipais() { FiltrarEmbalagens(TTipoEmbalagem::tePrincipal); }
    void FiltrarEmbalagensAlternativas() { FiltrarEmbalagens(TTipoEmbalagem::teAlternativa); }
    // The same for the suppliers.
    void FiltrarFornecedores(TTipoFPE Tipo);
    void FiltrarFornecedoresPrincipais() { FiltrarFornecedores(TTipoFPE::tfPrincipal); }
    void FiltrarFornecedoresAlternativos() { FiltrarFornecedores(TTipoFPE::tfAlternativo); }

    // Re-opens a detail query with :0 the current product code (and :1 the logged-in company when it has it).
    void ReabrirDetalhe(TQuery& Query);
    // The current product's code; 0 for a new one that has none yet.
    int CodigoProduto() const;

    // The barcode of the current packaging row: refused (TExcecaoDataSet on uvecodbar) when another packaging,
    // of this product or another, has it, unless the company allows repeated barcodes.
    void ValidarCodigoBarras();
    // A new supplier row that reads as main: refused when the list (whatever its filter) holds another supplier
    // that reads as main.
    void ValidarFornecedorPrincipal();
    // The record's packagings and suppliers, whatever the lists' filters: at least one of each, and a main one
    // of each ("Informe a(s) embalagem(s) de Saída deste produto." ...).
    void ValidarEmbalagensFornecedores();
    // A packaging's unit: at most two letters (the column's width), refused by name instead of cut.
    static void ValidarUnidade(const QString& Unidade);
    // A new supplier row whose supplier the list (whatever its filter) already holds: refused by name, so that the
    // main supplier added again as an alternative one is told apart from a database error.
    void ValidarFornecedorRepetido();

    // ---- handlers (installed by the constructor)
    void QProAfterInsert(TDataSet& DataSet);
    void QProAfterEdit(TDataSet& DataSet);
    void QProBeforePost(TDataSet& DataSet);
    void QProBeforeDelete(TDataSet& DataSet);
    void QProAfterDelete(TDataSet& DataSet);
    void QProAfterScroll(TDataSet& DataSet);
    void QFPEBeforePost(TDataSet& DataSet);
    void QFPENewRecord(TDataSet& DataSet);
    void QUVEBeforePost(TDataSet& DataSet);
    void QUVEBeforeDelete(TDataSet& DataSet);
    void QUVECalcFields(TDataSet& DataSet);
    void QUVENewRecord(TDataSet& DataSet);
    void QEstCalcFields(TDataSet& DataSet);
    void QEstNewRecord(TDataSet& DataSet);
    void QProCorteBeforePost(TDataSet& DataSet);
    // The wholesale register takes a cut item of 0 % or none; the retail one wants a percentage above zero.
    bool CorteSemPercentual = false;
    void QProConversaoBeforePost(TDataSet& DataSet);
    void QCBNewRecord(TDataSet& DataSet);

private:
    int m_codigoExcluido = 0; // the product whose deletion is being applied
};

} // namespace tavoren
