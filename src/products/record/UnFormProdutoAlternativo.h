#pragma once
// The two companion screens of the retail product register that keep what the register does not show: the
// alternative packagings (TFormProdutoUVE, "formprodutouve") and the alternative suppliers in the logged-in company
// (TFormProdutoFPE, "formprodutofpe"). Each has its own TDMProduto, a header with the product's code, description
// and reference, a read-only grid of the alternative rows and an entry panel under it (TPainelGRID) that adds or
// changes one row at a time; "&Buscar", "&Alterar", "&Gravar" and "&Sair" run through its service. The components
// are declared in UnFormProdutoAlternativoTela.cpp.

#include "UnDMProduto.h"
#include "UnServicoProduto.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <memory>

namespace tavoren {

class TDBGrid;
class TPainelGRID;

class TFormProdutoAlternativo : public TFormCRUD {
    Q_OBJECT
public:
    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPro; }

    TDMProduto* DM;
    TConstrutorTela Componentes{this};
    TPainelGRID* Painel = nullptr;

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();

    void FormKeyPress(QChar& Key) override;

protected:
    TFormProdutoAlternativo(const TDeclaracaoTela& Declaracao, const char* Grade, QWidget* parent);

    // The service's three operations.
    virtual bool Buscar() = 0;
    virtual void Alterar() = 0;
    virtual void Gravar() = 0;
    // The panel's controls, bound to the list's fields (called once the list is open).
    virtual void MontarPainel() = 0;
    // Every state change clears the panel; the screen sets its own defaults after that.
    virtual void AoLimparPainel() {}
    // Each product loaded: the list shows its alternative rows.
    virtual void FiltrarLista() = 0;

    TDBGrid* Grid = nullptr;
    QWidget* UltimoControle = nullptr; // Enter there adds the row

private:
    void AoMudarDeEstado(TEstadoTela Estado);
    bool m_painelMontado = false;
};

class TFormProdutoUVE : public TFormProdutoAlternativo {
    Q_OBJECT
public:
    explicit TFormProdutoUVE(QWidget* parent = nullptr);

    std::unique_ptr<TServicoCRUDProdutoUVE> Servico;

    // The empty packaging edit entered takes its default ("UN", "1", "0", "S" or "N"), selected.
    void PreencherPadrao(QLineEdit* Edit);
    // The panel's barcode against the other rows of the list (a row of another description), unless the company
    // allows repeated barcodes.
    void ValidarCodigoBarrasLista();

protected:
    bool Buscar() override { return Servico->Buscar(); }
    void Alterar() override { Servico->Alterar(); }
    void Gravar() override { Servico->Gravar(); }
    void MontarPainel() override;
    void FiltrarLista() override { DM->FiltrarEmbalagensAlternativas(); }
};

class TFormProdutoFPE : public TFormProdutoAlternativo {
    Q_OBJECT
public:
    explicit TFormProdutoFPE(QWidget* parent = nullptr);

    std::unique_ptr<TServicoCRUDProdutoFPE> Servico;

protected:
    bool Buscar() override { return Servico->Buscar(); }
    void Alterar() override { Servico->Alterar(); }
    void Gravar() override { Servico->Gravar(); }
    void MontarPainel() override;
    void AoLimparPainel() override;
    void FiltrarLista() override { DM->FiltrarFornecedoresAlternativos(); }
};

const TDeclaracaoTela& DeclaracaoFormProdutoUVE();
const TDeclaracaoTela& DeclaracaoFormProdutoFPE();

} // namespace tavoren
