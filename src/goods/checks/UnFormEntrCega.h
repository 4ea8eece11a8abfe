#pragma once
// "Entrada Cega" (TFormEntrCega, routine "formentrcega"): the receiving clerk finds an entry invoice whose blind
// check is pending, scans each product's barcode and types its counted and refused quantities without seeing the
// invoice's items; the grid lists only what was counted. "&Gravar" records the count, "&Aprovar" closes the check,
// "&Imprimir Espelho" prints its mirror. Counting goes through UnEntradaCega.h. Layout: UnFormEntrCegaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormEntrCega();

class TFormEntrCega : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEntrCega(QWidget* parent = nullptr);

    TQuery QEntrCegaI;
    TDataSource DsEntrCegaI;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridProdutos = nullptr;
    QAbstractButton *tbBuscar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbAprovar = nullptr,
                    *tbImprimir = nullptr;
    QWidget* PanelItem = nullptr;
    QLineEdit *EditNota = nullptr, *EditNumero = nullptr, *EditSerie = nullptr, *EditCliente = nullptr,
              *EditClienteDes = nullptr, *EditData = nullptr, *EditValor = nullptr, *EditProduto = nullptr,
              *EditProDes = nullptr, *EditUveDes = nullptr, *EditUveCod = nullptr, *EditQtdeDevol = nullptr,
              *EditQtdeConfer = nullptr;

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbAprovarClick();
    void tbImprimirClick();
    void tbSairClick();
    void EditProdutoExit();
    // Enter in "Qtde. Confer.".
    void LancarItem();
    void Carregar(int Checagem);
    int Checagem() const { return m_checagem; }
    bool Editando() const { return m_editando; }

    void FormShow() override;

private:
    void LimparPainel();
    void AtualizarEstado();
    int m_checagem = 0, m_nota = 0;
    bool m_editando = false;
};

void InstalarTelasEntradaCega();

} // namespace tavoren
