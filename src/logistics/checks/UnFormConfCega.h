#pragma once
// "Análise de Conferência Cega" (TFormConfCega, routine "formconfcega"): a supervisor takes a live check of any
// company, sees per product and packaging the picking list beside the count (differences marked), the count spread
// over the order items as their loaded quantity, corrects them, types each order's volumes and releases the order or
// load (UnLiberacaoConfCega.h) after confirming with the password. Layout: UnFormConfCegaTela.cpp.

#include "UnModeloConfCega.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormConfCega();

class TFormConfCega : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfCega(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    TAnaliseConfCega Analise;
    bool PorCarregamento = false;
    QAbstractButton *tbBuscar = nullptr, *tbLiberar = nullptr, *tbAjuda = nullptr;
    QWidget *GroupBoxCarregamento = nullptr, *GroupBoxPedido = nullptr;
    QTabWidget* PageControl = nullptr;
    QTableWidget *GridProdutos = nullptr, *GridItens = nullptr, *GridVolumes = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditData = nullptr, *EditStatus = nullptr, *EditFuncionario = nullptr,
              *EditDocumento = nullptr, *EditDocData = nullptr, *EditDocValor = nullptr, *EditDocSta = nullptr,
              *EditVolume = nullptr;

    void tbBuscarClick();
    void tbLiberarClick();
    void tbSairClick();
    // Loads the check with its analysis and spreads the counts (mode 2); 0 clears the screen (mode 1).
    void Carregar(int Checagem, int Empresa);

    void FormShow() override;

private:
    void MostrarItens();
    bool m_preenchendo = false;
};

} // namespace tavoren
