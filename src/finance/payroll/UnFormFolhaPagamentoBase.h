#pragma once
// What the two payroll screens "Manutenção de Folhas de Pagamento" share (TFormFolhaPagamento, the simple payroll;
// TFormFolhaPagamentoCompleta, the complete one): a CRUD screen over the payroll of its own data module, with the
// payroll's employees in a grid whose first column marks those the payroll pays.
//   "&Novo" picks one of the months still free (vw_folhasdisponiveis) and proposes the month's description and the
//     due date (CalcularVencimentoPadrao); "&Alterar", "&Gravar" (asked first; the payroll and its employees in one
//     transaction), "&Excluir" (asked first) work on an open payroll only; "&Gerar" turns a saved open payroll into
//     its payables in the processing window, after which the payroll is generated and neither changed nor deleted;
//     "&Buscar" lists the payrolls; "Imprimir" runs the payroll's report in the report viewer.
// The grid is written, and its input columns white, only while the payroll is being edited. The totals of the
// payroll's marked employees stand below the grid. See UnDMFolhaPagamentoBase.h and UnServicoGerarFolhaPagamento.h.

#include "UnDMFolhaPagamentoBase.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The declaration parts both screens show: the title band, the payroll panel (with the payment type on the simple
// screen) and the hidden month list; the totals panel with its labels.
std::vector<TItem> PainelFolhaPagamento(bool Cobranca);
std::vector<TItem> TotaisFolhaPagamento(std::initializer_list<const char*> Rotulos);

class TFormFolhaPagamentoBase : public TFormCRUD {
    Q_OBJECT
public:
    ~TFormFolhaPagamentoBase() override;

    virtual TDMFolhaPagamentoBase& Modulo() = 0;
    TDataSource* GetDataSourcePrincipal() override { return &Modulo().DsFolha; }

    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QComboBox* cbMes = nullptr;
    QLineEdit* EditMes = nullptr;
    QLineEdit* EditMesDisponivel = nullptr; // the month taken from the list ("2024 - 13")
    QDateEdit* DTPVencimento = nullptr;
    TDBGrid* DBGridItens = nullptr;
    QToolButton* tbGerar = nullptr;
    QList<QLabel*> LabelsTotais;

    // The year and month of the payroll last chosen or loaded.
    int Ano() const { return m_ano; }
    int Mes() const { return m_mes; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbGerarClick();
    void tbBuscarClick();
    void tbImprimirClick();
    // Opens the list of free months; true when one was taken.
    bool EscolherMesDisponivel();
    void FormShow() override;

protected:
    explicit TFormFolhaPagamentoBase(QWidget* parent = nullptr);
    // Builds the declaration over the module's data sources and wires the screen (the variant's constructor calls
    // it once its module exists).
    void Montar(const TDeclaracaoTela& Declaracao, QStringList Totais);

    // The variant's generation (run in the processing window), report and its parameter, input columns.
    virtual void GerarFolha() = 0;
    virtual QString Relatorio() const = 0;
    virtual QString ParametroRelatorio() const = 0;
    virtual QStringList CamposEntrada() const = 0;
    // The variant's steps when a payroll row becomes current and when the state changes.
    virtual void AoMudarDeRegistroFolha() {}
    virtual void AoMudarEstadoFolha(bool) {}
    // The progress line of a generation into the processing window.
    static void InformarProcesso(const QString& Texto, int Tipo);
    // The message of a refusal or failure, as the saves show it.
    static void MostrarErro(const std::exception& e);

private:
    void AoMudarDeRegistro();
    void AoMudarEstado();
    void AjustarColunasEditaveis(bool Editando);

    TGridCustomizado* m_grade = nullptr;
    int m_ano = 0, m_mes = 0;
};

} // namespace tavoren
