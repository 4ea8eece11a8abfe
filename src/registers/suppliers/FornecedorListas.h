#pragma once
// The supplier's side lists: its products with the entry tax group to apply to each (fpt), its representatives
// (fornrep), and the reverse mappings that turn the codes of the supplier's invoice into the codes of the
// company's entry (cfop_reverso, cst_reverso, cst_ipi_reverso). Each list is a cached dataset, changed while the
// supplier is edited and written inside the supplier's save (TCadastroParceiro::Gravar, in this order), rows of a
// new supplier taking its code there. The entry panels and the representatives' grid rules are here too; the
// supplier register places them (UnFormFornTela.cpp).

#include "framework/crud/CadastroParceiro.h"
#include "framework/data/DataSet.h"
#include "registers/PainelEntrada.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TLookup;

class TFornecedorListas : public QObject {
    Q_OBJECT
public:
    explicit TFornecedorListas(QObject* parent = nullptr);

    // The supplier shown (0 for a new one) and whether it is being edited: set by the register.
    std::function<int()> Fornecedor;
    std::function<bool()> Editando;

    TUpdateSQL USFTP, USFornRep, USCFOP, USCST, USCSTIPI;
    TQuery QueryFTP;            // fpt: products and their entry tax group; prodes, gtentr_des calculated
    TQuery QFornRep;            // fornrep joined with the representative's party (rep_des ... rep_email)
    TQuery QueryCFOP_Reverso;   // of the session's company and the supplier; cfopdes, cfop_reverso_des calculated
    TQuery QueryCST_Reverso;    // cstdes, cst_reverso_des calculated
    TQuery QueryCSTIPI_Reverso; // cst_ipi_cst_des, cst_ipi_cst_reverso_des calculated
    TDataSource DsFTP, DsFornRep, DsCFOP, DsCST, DsCSTIPI;

    // Every list opened again on the supplier (the reverse mappings on the session's company too).
    void Abrir(int Fornecedor);
    // The lists in the order the save writes them, each with its supplier column.
    QList<TCadastroParceiro::TDetalhe> Detalhes();

    // ---- the representatives' rows
    void QFornRepBeforeInsert(TDataSet& DataSet);
    void QFornRepNewRecord(TDataSet& DataSet);
    void QFornRepBeforePost(TDataSet& DataSet);
    void QFornRepBeforeDelete(TDataSet& DataSet);
};

// The product group ("Produtos do Fornecedor"): product, its entry tax group, the list of the supplier's products.
class TPainelProdutoFornecedor : public TPainelEntrada {
    Q_OBJECT
public:
    TPainelProdutoFornecedor(TFornecedorListas& l, QWidget* parent = nullptr);
    QLineEdit *EditProCod = nullptr, *EditGtentrCod = nullptr;

protected:
    QVariantList ValoresLookup() const override;
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;

private:
    TFornecedorListas& L;
};

// A reverse mapping: the code of the supplier's invoice and the code of the entry.
struct TDefinicaoReverso {
    const char* grupo;    // the group box's name
    const char* titulo;
    const char* colunaEmpresa, *colunaFornecedor, *colunaNota, *colunaEntrada;
    const char* descricaoNota, *descricaoEntrada; // the list's calculated descriptions
    const char* editNota, *editNotaDes, *botaoNota, *legendaNota;
    const char* editEntrada, *editEntradaDes, *botaoEntrada, *legendaEntrada;
    const char* botaoInserir, *grade, *tituloNota, *tituloEntrada;
    const char* mensagemNota, *mensagemEntrada; // an empty code
    const TLookup* lookupNota;
    const TLookup* lookupEntrada;
    const TLookup* descricao; // the list's descriptions
    bool codigoNumerico;      // CFOP codes are numbers, situation codes text
};
const TDefinicaoReverso& ReversoCFOP();
const TDefinicaoReverso& ReversoCST();
const TDefinicaoReverso& ReversoCSTIPI();

class TPainelReverso : public TPainelEntrada {
    Q_OBJECT
public:
    TPainelReverso(const TDefinicaoReverso& d, TFornecedorListas& l, TQuery& lista, TDataSource& fonte,
                   QWidget* parent = nullptr);
    QLineEdit *EditNota = nullptr, *EditEntrada = nullptr;

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;

private:
    const TDefinicaoReverso& D;
    TFornecedorListas& L;
    TQuery& Q;
};

} // namespace tavoren
