#pragma once
// "Administração de Clientes" (menu Comercial > Administração de Carteiras, key "formadmcarteira"): selects clients
// by many criteria with their purchase figures, and applies one set of changes to every marked client. The
// statement and the apply come from UnAdmCarteira.h (every typed value bound; the apply in one transaction, the
// clients locked in code order). The components are declared in UnFormAdmCarteiraTela.cpp.

#include "crm/clients/UnAdmCarteira.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TColumn;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormAdmCarteira();

class TFormAdmCarteira : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmCarteira(QWidget* parent = nullptr);
    ~TFormAdmCarteira() override;

    TQuery QueryCli, QueryVendedores;
    TDataSource DsCli, DsVendedores;

    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QToolButton* tbExportar = nullptr;
    // Filtro
    QLineEdit *EditFLoc = nullptr, *EditFRota = nullptr, *EditFArea = nullptr, *EditFSup = nullptr,
              *EditFRCA = nullptr, *EditFRCAAlt = nullptr, *EditFUF = nullptr, *EditFMun = nullptr,
              *EditFRamo = nullptr, *EditFGrupo = nullptr, *EditFCli = nullptr, *EditFProm = nullptr,
              *EditFLP = nullptr, *EditFCart = nullptr;
    QWidget* RGEndereco = nullptr;
    QComboBox* ComboSituacao = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox* CheckQualquerData = nullptr;
    QComboBox* ComboAnimais = nullptr;
    QLineEdit *EditAnimais1 = nullptr, *EditAnimais2 = nullptr;
    QComboBox* ComboCompra = nullptr;
    QLineEdit *EditCompra1 = nullptr, *EditCompra2 = nullptr;
    QComboBox* ComboBusca = nullptr;
    QLineEdit* EditBusca = nullptr;
    QComboBox *ComboTipoPessoa = nullptr, *ComboSemVenda = nullptr, *ComboOrdem = nullptr;
    QCheckBox* CheckCrescente = nullptr;
    QLineEdit* EditLimite = nullptr;
    // Clientes
    TDBGrid *DBGridCli = nullptr, *DBGridVendedores = nullptr;
    // Aplicar
    QLineEdit *EditALoc = nullptr, *EditARota = nullptr, *EditAArea = nullptr, *EditARCA = nullptr,
              *EditARCAAlt = nullptr, *EditARamo = nullptr, *EditAGrupo = nullptr, *EditAProm = nullptr,
              *EditALP = nullptr, *EditATC = nullptr, *EditACart = nullptr, *EditValorMinBol = nullptr,
              *EditValorMinPed = nullptr, *EditLimiteCred = nullptr, *EditPercBonif = nullptr;
    QCheckBox *CheckApagarRCAAlt = nullptr, *CheckApagarProm = nullptr, *CheckApagarLP = nullptr,
              *CheckApagarTC = nullptr, *CheckInativar = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    TFiltroCarteira Filtro() const;
    TAplicacaoCarteira Valores() const;
    // The marked clients in the grid's order.
    QList<int> Marcados();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void tbSelecionarClick();
    void bbAplicarClick();
    void tbImprimirClick();
    void tbExportarClick();
    void EditFUFKeyUp();
    void AlternarMarca();
    void DBGridCliTitleClick(TColumn& Coluna);
    void AtualizarFaixas();
};

} // namespace tavoren
