#pragma once
// The wholesale product register "Cadastro de Produtos": one screen in which a product, its packagings, its
// suppliers in the logged-in company, its stock and tax row there, its disaggregation and conversion items and its
// consultations are kept, and saved together in one transaction. Each tab's panel writes rows into the cached lists
// of its own TDMProduto (the rules every row and the product must meet are the data module's, shared with the retail
// register); "&Gravar" saves the record through TServicoCRUDProduto (the stock row copied to every other company, the
// suppliers not). It is opened by the goods entry and purchasing screens (TFormPro::Abrir: one at a time). The
// components are declared in UnFormProTela.cpp.

#include "ConstrutorTela.h"
#include "ControlesDados.h"
#include "UnDMProduto.h"
#include "UnFormCRUD.h"
#include "UnServicoProduto.h"

#include <QLabel>
#include <QPointer>

#include <memory>

class QComboBox;
class QTabWidget;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TDBGrid;
class TFrameConsultaProduto;
class TPainelGRID;

class TFormPro : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPro(QWidget* parent = nullptr);
    ~TFormPro() override;

    // The open screen brought to the front (restored when minimised), or a new one.
    static TFormPro* Abrir();

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPro; }

    TDMProduto* DM;
    std::unique_ptr<TServicoCRUDProduto> Servico;
    TQuery QTribE; // the product's tax rules: its own, and its NCM's for what it has no rule of its own
    TDataSource DsTribE;
    TQuery QueryItens; // a basket's items, read-only
    TDataSource DsItens;
    TQuery QLote; // the product's lots with their stock in the company
    TDataSource DsLote;
    TQuery QueryEstLoteMv; // the movements of the current lot
    TDataSource DsEstLoteMv;
    TConstrutorTela Componentes{this};

    QToolButton* tbAtualizar = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBEdit *DBEditProcod = nullptr, *DBEdit7 = nullptr;
    QLineEdit* EditBuscaRapida = nullptr;
    QLabel* ImgFotoProduto = nullptr;
    QLineEdit* EditImagem = nullptr;
    TDBGrid *DBGridUVES = nullptr, *DBGridFPE = nullptr, *DBGridLote = nullptr, *DBGridLoteMv = nullptr,
            *DBGridDesagregacao = nullptr, *DBGridProConversao = nullptr;
    QComboBox *cbTipoUVE = nullptr, *cbFPETipo = nullptr;
    TDBEdit *DBEditEstPercCredICMS = nullptr, *DBEditEstVlCredICMS = nullptr;
    TFrameConsultaProduto* FrameConsultaProduto1 = nullptr;
    TPainelGRID *PainelCorte = nullptr, *PainelConversao = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbAtualizarClick();
    void tbListagemClick();
    // "&Duplicar" (only in consultation with a product): a new product with the source's columns (its code left to
    // the save), family, suppliers without their cost items and stock settings; no packaging, disaggregation or
    // conversion. The copy keeps the description, so the save refuses it until it is changed.
    void tbCopiarClick();
    void bbProcodClick();
    void DBEditProcodExit();
    void EditBuscaRapidaEnter();
    void EditBuscaRapidaExit();
    void BuscaRapida();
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

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    void MostrarImagem();
    // Copies the chosen picture into the company's image folder under the product's code and its first packaging
    // for the sales force, and points proarqfoto at the copy (before the save's transaction).
    void ArmazenarImagem();
    QLineEdit* E(const char* nome) const;

    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    QString m_codigoValidado;
    bool m_verCusto = false;
    bool m_paineisMontados = false; // the disaggregation and conversion panels bound to their lists' fields
};

const TDeclaracaoTela& DeclaracaoFormPro();

} // namespace tavoren
