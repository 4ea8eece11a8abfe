#pragma once
// The retail product register "Cadastro de Produtos Varejo" (dispatcher key "formproduto"): one product with its
// main packaging, its main supplier and its stock and tax row in the logged-in company, the stock movement
// statement, a quick search by barcode, the list of free codes for a typed code, and duplicate. Saving goes
// through TServicoCRUDProduto (one transaction). The components are declared in UnFormProdutoTela.cpp.

#include "UnFormProdutoBase.h"

class QComboBox;

namespace tavoren {

class TFormProduto : public TFormProdutoBase {
    Q_OBJECT
public:
    explicit TFormProduto(QWidget* parent = nullptr);
    ~TFormProduto() override;

    QAbstractButton* bbProcod = nullptr;
    TDBEdit* DBEditProdes = nullptr;
    QComboBox* cbOpcaoBusca = nullptr;
    QLabel* DBTextProArqFoto = nullptr;
    // "Percentual" / "Valor" of the supplier's freight, IPI, ST, other expenses and supplier's other expenses.
    QComboBox *cbFPEFreteTipo = nullptr, *cbFPEIPITipo = nullptr, *cbFPESTTipo = nullptr,
              *cbFPEOutrasDespTipo = nullptr, *cbFPEOutrasDespFornTipo = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbCopiarClick() override;
    // The picture: shown when not editing; chosen (or cleared) while editing.
    void DBTextProArqFotoClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void AoMudarDeRegistro(TDataSet& DataSet) override;
    void AoMudarDeEstado(TEstadoTela Estado) override;
    QWidget* EditDescricao() const override { return DBEditProdes; }
    void AposBuscaRapida() override;

private:
    void Duplicar();
    QList<QComboBox*> SeletoresCusto() const;
};

// The screen's components, one line each.
const TDeclaracaoTela& DeclaracaoFormProduto();

} // namespace tavoren
