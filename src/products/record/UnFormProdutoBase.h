#pragma once
// What the retail product register (TFormProduto) and the wholesale one (TFormPro) share: one product with its stock
// and tax row in the logged-in company in a TDMProduto of its own, saved through TServicoCRUDProduto; the code edit
// shown while inserting with its free codes, the quick search by barcode (F3), the department hierarchy, the toolbar's
// refresh, duplicate, delete and listing, the lots, basket items and tax rules of the product shown, and the warnings
// of a refused save. Each register declares and builds its own components (the names below are found there).

#include "UnDMProduto.h"
#include "UnServicoProduto.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/ControlesDados.h"

#include <QLabel>

#include <functional>
#include <memory>

class QTabWidget;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TFrameConsultaProduto;

class TFormProdutoBase : public TFormCRUD {
    Q_OBJECT
public:
    ~TFormProdutoBase() override;

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPro; }

    TDMProduto* DM;
    std::unique_ptr<TServicoCRUDProduto> Servico;
    // The product's tax rules (its own and its NCM's), its basket's items and its lots with their stock in the company:
    // re-opened for each product.
    TQuery QTribE;
    TDataSource DsTribE;
    TQuery QueryItens;
    TQuery QLote;
    TConstrutorTela Componentes{this};

    QToolButton* tbAtualizar = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEditProcod = nullptr;
    QLineEdit* EditBuscaRapida = nullptr;
    // The last entry's ICMS credit, enabled only when the product takes the credit.
    TDBEdit *DBEditEstPercCredICMS = nullptr, *DBEditEstVlCredICMS = nullptr;
    TFrameConsultaProduto* FrameConsultaProduto1 = nullptr;

    void tbExcluirClick();
    void tbAtualizarClick();
    void tbListagemClick();
    // "&Duplicar": the register's own copy (only in consultation with a product).
    virtual void tbCopiarClick() = 0;
    // The free codes (50 at most, the highest first); the chosen one goes into the code edit.
    void bbProcodClick();
    void DBEditProcodExit();
    void EditBuscaRapidaEnter();
    void EditBuscaRapidaExit();
    // The product of the barcode typed in the quick search; an empty search goes to the description.
    void BuscaRapida();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

protected:
    // The register's statements of the tax rules and the lots (:0 company, :1 product).
    TFormProdutoBase(QWidget* parent, const char* Tributacao, const char* Lotes);

    // After the components are built and the toolbar wired: the numeric filters, help, "&Duplicar" and "Atualizar",
    // and the hierarchy over the four levels' code edit, description and button names.
    void MontarProduto(const char* const (&Niveis)[4][3]);
    // The state hooks hooked and the screen started in consultation.
    void IniciarProduto();

    // A new record or the same one re-read: the lookups' descriptions and the hierarchy's, the lists of the product,
    // the credit edits and the consultations.
    virtual void AoMudarDeRegistro(TDataSet& DataSet);
    // The code edit while inserting, the code panel otherwise; the edit-only controls.
    virtual void AoMudarDeEstado(TEstadoTela Estado);
    // The edit the focus goes to when a product is opened or started.
    virtual QWidget* EditDescricao() const = 0;
    // A product opened by the quick search, before the focus goes to the description.
    virtual void AposBuscaRapida() {}

    // Runs a save or a copy: a refused rule shows its page and field, any other failure a warning.
    void ExecutarMostrandoFalha(const std::function<void()>& Acao);
    // Saves the record after the focused code edit's check and the register's own preparation.
    void GravarProduto(const std::function<void()>& Preparar = {});
    // A new product with the shown one's columns, family, stamps and suppliers: `Descricoes` the description edits
    // beside codes kept as they are, `Ajustar` the register's changes to the copy's row.
    void DuplicarProduto(const QStringList& Descricoes, const std::function<void()>& Ajustar);

    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    QString m_codigoValidado; // the code last found free

private:
    const char* const (*m_niveis)[3] = nullptr;
};

// ---- declaration parts both registers show alike (TDeclaracaoTela::Juntar)

// Fills a cost item's kind list: "Percentual", "Valor".
void TiposValorCusto(QWidget* Combo);
// The stock row's address group.
std::vector<TItem> EnderecoEstoque();
// The product's kind and the packaging the DANFE prints, one line.
std::vector<TItem> TipoProduto();
// The last entry's PIS/COFINS and ICMS credits, one line (the ICMS credit's edits are the base's members).
std::vector<TItem> CreditosUltimaEntrada();
// The last entry's real cost beside the current one.
std::vector<TItem> CustoRealUltimaEntrada();

} // namespace tavoren
