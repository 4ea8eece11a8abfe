#pragma once
// "Lançamento de Conferência Cega" (TFormLancConfCega, routine "formlancconfcega"): the checker opens a check of
// the company's kind (per load or per order), chooses the picked load or order, and scans what was separated:
// one unit a scan in the accumulating mode, or the typed quantity. The picking list is never shown; the grid lists
// what was counted. Counting goes through UnConferenciaCega.h. Layout: UnFormLancConfCegaTela.cpp.

#include "UnModeloConfCega.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <memory>

class QAbstractButton;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormLancConfCega();

class TFormLancConfCega : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLancConfCega(QWidget* parent = nullptr);

    TQuery QConfCega, QCCI;
    TDataSource DsConfCega, DsCCI;
    TConstrutorTela Componentes{this};
    std::unique_ptr<ModeloConfCega> Modelo;
    TDBGrid* DBGridProdutos = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                    *tbBuscar = nullptr;
    QWidget *GroupBoxCarregamento = nullptr, *GroupBoxPedido = nullptr, *PanelItem = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditCarData = nullptr, *EditCarPedidos = nullptr, *EditCarValor = nullptr,
              *EditCarPeso = nullptr, *EditCarSta = nullptr, *EditCarEntregas = nullptr, *EditPvCod = nullptr,
              *EditPvCli = nullptr, *EditPvCliDes = nullptr, *EditPvData = nullptr, *EditPvValor = nullptr,
              *EditPvSta = nullptr, *EditProduto = nullptr, *EditProDes = nullptr, *EditUveDes = nullptr,
              *EditUveCod = nullptr, *EditQtde = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbSairClick();
    void EditDocumentoExit();
    void EditProdutoExit();
    // Enter in "Quantidade" (informed mode), or each identified scan (accumulating mode).
    void LancarItem();
    void Carregar(int Checagem);
    int Checagem() const { return m_checagem; }

    void FormShow() override;

private:
    QLineEdit* EditDocumento() const { return Modelo->PorCarregamento() ? EditCarCod : EditPvCod; }
    void MostrarCabecalho();
    void LimparPainel();
    void AtualizarEstado();
    int m_checagem = 0;
    bool m_editando = false;
};

void InstalarTelasConferenciaCega();

} // namespace tavoren
