#pragma once
// "Manutenção de visitas" (dispatcher key "frmmanvisitas"): picks clients by commercial, geographic and purchase
// criteria, lists their visits with running totals, and schedules a visit for every marked client - or moves the
// client's open visit to the new date, since a client keeps one open visit. The statements come from
// UnSelecaoVisitas.h (every typed value bound); the marked clients are scheduled in one transaction, in code
// order, through AgendarOuReagendarVisita (UnServicoVisitas.h). The components are declared in
// UnFrmManVisitasTela.cpp.

#include "crm/UnSelecaoVisitas.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tavoren {

class TColumn;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFrmManVisitas();

class TFrmManVisitas : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmManVisitas(QWidget* parent = nullptr);
    ~TFrmManVisitas() override;

    TQuery QueryVisitas, QueryClientes;
    TDataSource DsVisitas, DsClientes;

    // ---- components
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    // Cliente
    QLineEdit* EditLocalidade = nullptr;
    QLineEdit* EditArea = nullptr;
    QLineEdit* EditVendedor = nullptr;
    QLineEdit* EditVendedorAlt = nullptr;
    QLineEdit* EditUF = nullptr;
    QLineEdit* EditMunicipio = nullptr;
    QWidget* RGEndereco = nullptr;
    QLineEdit* EditRamo = nullptr;
    QLineEdit* EditGrupo = nullptr;
    QLineEdit* EditCliente = nullptr;
    QCheckBox* CheckSemVisita = nullptr;
    QComboBox* ComboAnimais = nullptr;
    QLineEdit* EditAnimais1 = nullptr;
    QLineEdit* EditAnimais2 = nullptr;
    QComboBox* ComboOrdemClientes = nullptr;
    QWidget* RGOrdemClientes = nullptr;
    QLineEdit* EditLimite = nullptr;
    // Acumulado de Compras
    QDateEdit* DataCompraIni = nullptr;
    QDateEdit* DataCompraFim = nullptr;
    QCheckBox* CheckCompraQualquer = nullptr;
    QComboBox* ComboValor = nullptr;
    QLineEdit* EditValor1 = nullptr;
    QLineEdit* EditValor2 = nullptr;
    // Visita
    QWidget* RGPeriodo = nullptr;
    QDateEdit* DataVisitaIni = nullptr;
    QDateEdit* DataVisitaFim = nullptr;
    QCheckBox* CheckVisitaQualquer = nullptr;
    QComboBox* ComboSituacao = nullptr;
    QComboBox* ComboTipo = nullptr;
    QLineEdit* EditQtdeRealizadas = nullptr;
    QLineEdit* EditVendedorVisita = nullptr;
    QComboBox* ComboOrdemVisitas = nullptr;
    QWidget* RGOrdemVisitas = nullptr;
    // Visitas
    TDBGrid* DBGridVisitas = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QLabel* LabelVisitasSelecionadas = nullptr;
    QLabel* LabelVisitasPendentes = nullptr;
    QLabel* LabelVisitasRealizadas = nullptr;
    QLabel* LabelClientesSelecionados = nullptr;
    QLabel* LabelProspects = nullptr;
    QLabel* LabelClientesCompraram = nullptr;
    QLabel* LabelPedidos = nullptr;
    QLabel* LabelValorPedidos = nullptr;
    // Lançamento de Visitas
    TDBGrid* DBGridClientes = nullptr;
    QLabel* LabelQtdeClientes = nullptr;
    QPlainTextEdit* MemoTexto = nullptr;
    QComboBox* ComboNatureza = nullptr;
    QDateTimeEdit* DataAgendamento = nullptr;
    QPushButton* BtnIncluirVisita = nullptr;

    // The criteria as typed.
    TFiltroManVisitas Filtro() const;

    // ---- handlers
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void tbSelecionarClick();
    void BtnIncluirVisitaClick();
    void AlternarMarca();
    void DBGridClientesTitleClick(TColumn& Coluna);
    void VisualizarClick();
    void AtualizarFaixas();
    // The second item of the visit grid's menu: "Expurgar" for a prospect, "Lista Marrom" for an active client.
    QString SegundoItemMenu() const;

protected:
    // The eight totals under the visit list, counted again.
    void CalcularTotais();

private:
    void AbrirClientes();
    void AtualizarLancamento();
    void MostrarMenuVisitas(const QPoint& Posicao);

    TTrechoSQL m_sqlClientes;
};

} // namespace tavoren
