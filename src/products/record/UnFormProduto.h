#pragma once
// The retail product register "Cadastro de Produtos Varejo" (dispatcher key "formproduto"): one product with its
// main packaging, its main supplier and its stock and tax row in the logged-in company, the stock movement
// statement, a quick search by barcode, the list of free codes for a typed code, and duplicate. Saving goes
// through TServicoCRUDProduto (one transaction). The components are declared in UnFormProdutoTela.cpp.

#include "ConstrutorTela.h"
#include "ControlesDados.h"
#include "UnDMProduto.h"
#include "UnFormCRUD.h"
#include "UnServicoProduto.h"

#include <QLabel>

#include <memory>

class QComboBox;
class QTabWidget;

namespace tavoren {

class TCriadorLookUpDepartamentalizacao;
class TFrameConsultaProduto;

class TFormProduto : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormProduto(QWidget* parent = nullptr);
    ~TFormProduto() override;

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPro; }

    TDMProduto* DM;
    std::unique_ptr<TServicoCRUDProduto> Servico;
    // The product's tax rules: its own, and its NCM's where it has none for the same regime and states.
    TQuery QTribE;
    TDataSource DsTribE;
    // The product's lots with their stock in the company, and a basket's items: re-opened for each product.
    TQuery QLote;
    TQuery QueryItens;
    TConstrutorTela Componentes{this};
    QToolButton* tbAtualizar = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEditProcod = nullptr;
    QAbstractButton* bbProcod = nullptr;
    TDBEdit* DBEditProdes = nullptr;
    QLineEdit* EditBuscaRapida = nullptr;
    QComboBox* cbOpcaoBusca = nullptr;
    QLabel* DBTextProArqFoto = nullptr;
    // The last entry's ICMS credit, enabled only when the product takes the credit.
    TDBEdit *DBEditEstPercCredICMS = nullptr, *DBEditEstVlCredICMS = nullptr;
    // "Percentual" / "Valor" of the supplier's freight, IPI, ST, other expenses and supplier's other expenses.
    QComboBox *cbFPEFreteTipo = nullptr, *cbFPEIPITipo = nullptr, *cbFPESTTipo = nullptr,
              *cbFPEOutrasDespTipo = nullptr, *cbFPEOutrasDespFornTipo = nullptr;
    // "Consulta": the listing, the stock movement statement and the lot statement.
    TFrameConsultaProduto* FrameConsultaProduto1 = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbAtualizarClick();
    void tbListagemClick();
    void tbCopiarClick();
    // The free codes (50 at most, the highest first); the chosen one goes into the code edit.
    void bbProcodClick();
    void DBEditProcodExit();
    void EditBuscaRapidaEnter();
    void EditBuscaRapidaExit();
    // The product of the barcode typed in the quick search.
    void BuscaRapida();
    // The picture: shown when not editing; chosen (or cleared) while editing.
    void DBTextProArqFotoClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    void Duplicar();
    QList<QComboBox*> SeletoresCusto() const;

    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    QString m_codigoValidado; // the code last found free
};

// The screen's components, one line each.
const TDeclaracaoTela& DeclaracaoFormProduto();

} // namespace tavoren
