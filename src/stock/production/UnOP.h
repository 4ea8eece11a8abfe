#pragma once
// "Manutenção de Ordens de Produção" (TFormOP, routine "formop"): a production order of the company - products to
// make in runs of their compositions, each with the raw materials one run takes (the composition's, and
// reprocessing material the user adds) - created, altered, excluded and printed. The panel shows a product's stock
// and, per raw material, what the item needs against what is free for it (free stock, plus what this order reserved
// when it was loaded, less what its other items take); the save (GravarOrdemProducao) checks it again under the
// stock locks. A new order notifies the users of production entry. Layout: UnOPTela.cpp. See docs/production.md.

#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QMap>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormOP();

// The company's production orders of these statuses ("{AA,SP}") by code, as both production screens list them.
class TConsultaBusca;
TConsultaBusca ListaOrdensProducao(int Empresa, const QString& Status);

class TFormOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormOP(QWidget* parent = nullptr);
    ~TFormOP() override;

    // The panel's raw materials (never written), the order's items and all their raw materials.
    TQuery QueryProMP, QueryOPI, QOpiMp;
    TDataSource DsProMP, DsOPI, DsOpiMp;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridProMP = nullptr, *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                    *tbBuscar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr, *bbPro = nullptr,
                    *bbseta = nullptr, *bbMPReprocesso = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* PanelProduto = nullptr;
    QLabel* LabelCodigo = nullptr;
    QLineEdit *EditData = nullptr, *EditPardes = nullptr, *Editcodpro = nullptr, *EditProDes = nullptr,
              *EditEmbDes = nullptr, *EditProRef = nullptr, *EditEstoque = nullptr, *Editqtderes = nullptr,
              *EditqtdeBloq = nullptr, *EditqtdeDisp = nullptr, *EditQtdeProAcab = nullptr, *EditQtde = nullptr,
              *EditQtdeAte = nullptr;
    QPlainTextEdit* MemoObs = nullptr;

    enum TEstado { Consulta, Insercao, Alteracao };
    TEstado Estado() const { return m_estado; }
    int Ordem() const { return m_ordem; }
    QString Status() const { return m_status; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void EditcodproExit();
    // The product code's search mode: "Pro." -> "Ref." -> "C.B." -> "Pro.", shown on bbPro.
    void bbsetaClick();
    // The reprocessing dialog for a new row, or (a double click on a reprocessing row) to alter or drop that one.
    void bbMPReprocessoClick();
    void DBGridProMPDblClick();
    // The dialog shown for `Produto` (0: empty) and the accepted row written into the panel's grid.
    void AbrirMateriaPrimaReprocesso(int Produto, double Quantidade);
    // Enter in "Quantidade": the panel's product added to the order or replacing its item.
    void AdicionarItem();
    // A reprocessing raw material (a product with reprocessing stock) added to the panel's product with its
    // equivalent quantity per run; refused with the dialog's texts.
    bool IncluirMateriaPrimaReprocesso(int Produto, double Quantidade);
    void CarregarOrdem(int Ordem);
    // "Qtde.Final" and "Qtde.Disp" of the panel's raw materials for the quantity typed.
    void CalcularQuantidades();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void MostrarEstoqueProduto();
    void TratarItemExistente();
    void LimparPainel();
    void AtualizarEstado();
    void AvisarNovaOrdem(int Ordem);
    double ReservadoPelaOrdem(int MateriaPrima) const { return m_reservado.value(MateriaPrima); }
    TEstado m_estado = Consulta;
    int m_ordem = 0;
    QString m_status, m_versao;
    QMap<int, double> m_reservado; // what the order as loaded reserves of each raw material (base units)
};

} // namespace tavoren
