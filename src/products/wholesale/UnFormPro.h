#pragma once
// The wholesale product register "Cadastro de Produtos": one screen in which a product, its packagings, its
// suppliers in the logged-in company, its stock and tax row there, its disaggregation and conversion items and its
// consultations are kept, and saved together in one transaction. Each tab's panel writes rows into the cached lists
// of its own TDMProduto (the rules every row and the product must meet are the data module's, shared with the retail
// register); "&Gravar" saves the record through TServicoCRUDProduto (the stock row copied to every other company, the
// suppliers not). It is opened by the goods entry and purchasing screens (TFormPro::Abrir: one at a time). The
// components are declared in UnFormProTela.cpp.

#include "products/record/UnFormProdutoBase.h"

#include <QPointer>

class QComboBox;

namespace tavoren {

class TDBGrid;
class TPainelGRID;

class TFormPro : public TFormProdutoBase {
    Q_OBJECT
public:
    explicit TFormPro(QWidget* parent = nullptr);
    ~TFormPro() override;

    // The open screen brought to the front (restored when minimised), or a new one.
    static TFormPro* Abrir();

    TDataSource DsItens; // the basket's items, read-only
    TDataSource DsLote;  // the lots
    TQuery QueryEstLoteMv; // the movements of the current lot
    TDataSource DsEstLoteMv;
    TDBEdit* DBEdit7 = nullptr;
    QLabel* ImgFotoProduto = nullptr;
    QLineEdit* EditImagem = nullptr;
    TDBGrid *DBGridUVES = nullptr, *DBGridFPE = nullptr, *DBGridLote = nullptr, *DBGridLoteMv = nullptr,
            *DBGridDesagregacao = nullptr, *DBGridProConversao = nullptr;
    QComboBox *cbTipoUVE = nullptr, *cbFPETipo = nullptr;
    TPainelGRID *PainelCorte = nullptr, *PainelConversao = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    // "&Duplicar" (only in consultation with a product): a new product with the source's columns (its code left to
    // the save), family, suppliers without their cost items and stock settings; no packaging, disaggregation or
    // conversion. The copy keeps the description, so the save refuses it until it is changed.
    void tbCopiarClick() override;
    void sbSelecionarImagemClick();
    void sbLimparImagemClick();

    // ---- packagings: the panel under the grid
    // The description typed is a packaging of the list: alter (the panel filled), delete or cancel.
    void CarregarEmbalagem();
    // Enter in "Disp.FV": the panel's checks, then the row written into the list.
    void AdicionarEmbalagem();
    void LimparEmbalagem();
    void cbTipoUVEEnter();

    // ---- suppliers: the panel under the grid
    void CarregarFornecedor();
    // Enter in "Multiplicador": the panel's checks, then the row written into the list.
    void AdicionarFornecedor();
    void LimparFornecedor();
    void cbFPETipoEnter();

    // A double click on a lot: the lot register, unless a stock count is open in the company.
    void DBGridLoteDblClick();

    void FormKeyPress(QChar& Key) override;

protected:
    void AoMudarDeRegistro(TDataSet& DataSet) override;
    QWidget* EditDescricao() const override { return DBEdit7; }

private:
    void MostrarImagem();
    // Copies the chosen picture into the company's image folder under the product's code and its first packaging
    // for the sales force, and points proarqfoto at the copy (before the save's transaction).
    void ArmazenarImagem();
    QLineEdit* E(const char* nome) const;

    bool m_verCusto = false;
    bool m_paineisMontados = false; // the disaggregation and conversion panels bound to their lists' fields
};

const TDeclaracaoTela& DeclaracaoFormPro();

} // namespace tavoren
