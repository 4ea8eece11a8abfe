#pragma once
// "Devolução de Cliente": goods a customer gives back against one outgoing invoice. Novo picks the sale invoice
// (UnLNF.h, mode 'N') and proposes the return from its items and batches ("Total": what is left of each; "Parcial":
// nothing, the user types the quantities); the user chooses the return operation and reason and types per item and
// batch the quantity returned, the damaged part and the part for reprocessing. Gravar checks the return and saves
// it (UnDevolucaoCliente.h); Buscar shows a stored return (mode 'L') for printing or cancelling (Excluir). A stored
// return is never altered. See docs/returns.md.

#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TFormLNF;

class TFormDevNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDevNF(QWidget* parent = nullptr);
    ~TFormDevNF() override;

    TQuery QueryDev, QueryNFIDev, QueryNfiLoteDev, QueryNFV, QueryNFIV, QueryNFILoteV;
    TDataSource DsDev, DSNFIDev, DsNfiLotesDev, DSNFV;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbSair = nullptr, *bbOpnf = nullptr, *bbTDVNF = nullptr;
    QLabel* PanelTitulo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditPardes = nullptr, *EditOPNFDes = nullptr, *EditTDVNFDes = nullptr, *EditTDVNFPenalidade = nullptr,
              *EditChave = nullptr, *DBEditOPNFCod = nullptr, *DBEditTDVNFCod = nullptr, *DBEdit7 = nullptr,
              *DBEdit8 = nullptr;
    QPlainTextEdit *Mobs = nullptr, *Mobs2 = nullptr;
    QGroupBox* GroupBoxLotes = nullptr;
    QProgressBar* pBImportar = nullptr;
    TDBGrid *DBGridNFIDev = nullptr, *DBGridNfiLotes = nullptr;

    // The picker, made by AbrirSelecaoNota and shown modally; tests answer it.
    RegistroOperacaoFiscal OperacaoDevolucao;
    bool EdicaoUsuario = true;
    QString StatusOperacaoVenda, StatusOperacaoDevolucao;
    QChar TipoDevolucao = u't';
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
    void DsDevStateChange();
    void QueryDevAfterScroll();
    void QueryNFIDevAfterScroll();
    void DBEditOPNFCodChange(bool Saida);
    void DBEdit8Exit();
    void PageControl1Change(int Pagina);

private:
    void AbrirSelecaoNota(QChar Modo);
    void MontarDevolucao(int Escolha);
    bool ValidarNF();
    // The checks before the save; false when the user stopped it (a refusal throws).
    bool ValidarDevolucao();
    void QueryNFIDevCalcFields(TDataSet& d);
    void QueryNfiLoteDevCalcFields(TDataSet& d);
    void QueryNFIDevBeforePost(TDataSet& d);
    void QueryNfiLoteDevBeforePost(TDataSet& d);
    void nfiqtdeValidate(TField& Campo);
    void MostrarDevolucao(int Nota);
    int venda() const;
    // The stored return shown (0 while a new one is proposed or none is shown).
    int nota() const;
    bool m_inserir = false, m_excluir = false;
};

const TDeclaracaoTela& DeclaracaoFormDevNF();

} // namespace tavoren
