#pragma once
// "Venda Futura": the deliveries of a sale invoiced earlier under an operation with future delivery. Novo picks the
// sale (UnLNFVF.h, mode 'N') and builds the delivery from its items and lots ("Total": what remains of each;
// "Parcial": nothing, the user types the quantities); the user chooses the delivery operation and types per item and
// lot the quantity delivered. Gravar saves it (UnEntregaVendaFutura.h); Buscar shows a stored delivery (mode 'L') for
// printing its separation map or sending it to the invoice cancellation screen (Excluir). A saved delivery is never
// altered here.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormVendFut : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVendFut(QWidget* parent = nullptr);
    ~TFormVendFut() override;

    TQuery QueryDev, QueryNFIDev, QueryNfiLoteDev, QueryNFE, QueryNFV, QueryNFIV, QueryNFILoteV;
    TDataSource DsDev, DSNFIDev, DsNfiLotesDev, DSNFV;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbSair = nullptr, *bbOpnf = nullptr;
    QLabel* PanelTitulo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditPardes = nullptr, *EditOPNFDes = nullptr, *DBEditOPNFCod = nullptr;
    QPlainTextEdit* Mobs = nullptr;
    QGroupBox* GroupBoxLotes = nullptr;
    TDBGrid *DBGridNFIDev = nullptr, *DBGridNfiLotes = nullptr;

    // Set while the screen itself fills rows; clear while the user works.
    bool Preenchendo = false;
    QString StatusOperacaoVenda, StatusOperacaoEntrega;
    QString ObservacaoCarregada;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void tbNovoClick();
    void tbBuscarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbImprimirClick();
    void tbSairClick();
    void AbrirLancamento(QChar Modo);
    void PreencherEntrega(int Escolha);
    bool VerificarQuantidadesEntrega();
    void DsDevStateChange();
    void QueryDevAfterScroll();
    void QueryNFIDevAfterScroll();
    void PageControl1Change(int Pagina);

private:
    void QueryNFIDevCalcFields(TDataSet& d);
    void QueryNfiLoteDevCalcFields(TDataSet& d);
    void QueryNFIDevBeforePost(TDataSet& d);
    void QueryNfiLoteDevBeforePost(TDataSet& d);
    void QueryNFIDevnfiqtdeValidate(TField& Campo);
    void MostrarEntrega(int Nota);
    int venda() const;
    int nota() const;
    bool m_inserir = false, m_excluir = false;
};

const TDeclaracaoTela& DeclaracaoFormVendFut();

} // namespace tavoren
