#pragma once
// "Devolução de Notas Fiscais p/ Fornecedor" (purchasing menu "Devolução para fornecedor", closed while a stock count
// is open): an outgoing return invoice sending back all or part of the goods of one of a supplier's entry invoices.
// Novo, then in this order: the supplier, a return operation, the entry invoice (UnLNF.h, mode 'F': the supplier's
// entries not cancelled nor waiting for release), whose returnable items and batches are listed with their values
// and taxes mapped to the return (UnDevolucaoFornecedor.h); once items are listed the supplier and the operation
// stay. The user types per item and batch the quantity returned and its part leaving the pending stock, the reason
// and, when the company allows it and the operation makes accounts, the installments the supplier owes back. Gravar
// saves it in one transaction (UnDevolucaoFornecedor.h); Buscar shows a saved return, which is never altered here;
// "Imprimir Mapa" prints its map. See docs/returns.md.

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

class TFormNFDev : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFDev(QWidget* parent = nullptr);
    ~TFormNFDev() override;

    TQuery QueryNF, QueryNFI, QueryNFILote, QueryCPR, QueryCPRPg;
    TDataSource DsNF, DsNFI, DsNFILotes, DsCPR, DsCPRPg;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbBuscar = nullptr,
                *tbSair = nullptr, *bbForn = nullptr, *bbOpNF = nullptr, *bbLnf = nullptr, *bbTDVNF = nullptr,
                *bbTC = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit22 = nullptr, *DBEdit24 = nullptr, *DBEdit8 = nullptr,
              *EditFornDes = nullptr, *EditOpNFDes = nullptr, *EditTDVNFDes = nullptr, *EditTDVNFPenalidade = nullptr,
              *Edit16 = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *Edit17 = nullptr, *MkVenc = nullptr;
    QPlainTextEdit* Mnfobs = nullptr;
    QGroupBox *GroupBoxNFILotes = nullptr, *PanelCPRPG = nullptr;
    TDBGrid *DBGridNFEntr = nullptr, *DBGridNFGerada = nullptr, *DBGridNFILotesEntr = nullptr,
            *DBGridNFILotesGerado = nullptr, *DBGridCP = nullptr;

    // Set while the user types: cleared while the program fills or trims the items and batches.
    bool EdicaoUsuario = true;
    // The chosen operation: status (opnfsta), whether it makes accounts (opnfcpr) and takes the goods from the
    // blocked stock (opnfbloqest).
    QString StatusOperacao;
    bool OperacaoGeraContas = false;
    bool PermiteContaReceber = false;   // conf_perm_cpr_nfdev
    bool DestacaIPIST = false;          // empdestacaripistdevolforn

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

    void tbNovoClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void tbSairClick();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void bbLnfClick();
    void DBEdit22KeyPress(QChar& Key);
    void MkVencKeyPress(QChar& Key);
    void PanelCPRPGExit();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    void QueryNFIAfterScroll();
    // The entry invoice's returnable items and batches in the item and batch data sets.
    void CarregarItensDevolucao();
    // The saved return `Nota` shown.
    void MostrarDevolucao(int Nota);

private:
    void AplicarOperacao();
    bool SelecionarNotaEntrada();
    bool ValidarParcela();
    void GravarParcela();
    void LancarParcela();
    void RenumerarParcelas();
    void CarregarObservacao();
    void QueryNFIBeforePost(TDataSet& d);
    void QueryNFILoteBeforePost(TDataSet& d);
    void QueryNFICalcFields(TDataSet& d);
    void FiltrarLotes();
    int nota() const;
    bool itensListados() const;
    bool m_inserir = false;
    QString m_fornecedor, m_fornecedorDes, m_operacao, m_operacaoDes; // on entering the edits
    QString m_observacao; // the observation as read (written back only when it differs)
};

const TDeclaracaoTela& DeclaracaoFormNFDev();

} // namespace tavoren
