#pragma once
// "Devolução de Cliente": goods a customer gives back against one outgoing invoice. Novo picks the sale invoice
// (UnLNF.h, mode 'N') and proposes the return from its items and batches ("Total": what is left of each; "Parcial":
// nothing, the user types the quantities); the user chooses the return operation and reason and types per item and
// batch the quantity returned, the damaged part and the part for reprocessing. Gravar checks the return and saves
// it (UnDevolucaoCliente.h); Buscar shows a stored return (mode 'L') for printing or cancelling (Excluir). A stored
// return is never altered. See docs/returns.md.

#include "UnBaseNotaVenda.h"

#include "framework/data/EventosFiscais.h"

class QProgressBar;

namespace tavoren {

class TFormDevNF : public TFormBaseNotaVenda {
    Q_OBJECT
public:
    explicit TFormDevNF(QWidget* parent = nullptr);
    ~TFormDevNF() override;

    QToolButton* bbTDVNF = nullptr;
    QLineEdit *EditTDVNFDes = nullptr, *EditTDVNFPenalidade = nullptr, *EditChave = nullptr,
              *DBEditTDVNFCod = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr;
    QPlainTextEdit* Mobs2 = nullptr;
    QProgressBar* pBImportar = nullptr;

    RegistroOperacaoFiscal OperacaoDevolucao;
    QString StatusOperacaoDevolucao;
    QChar TipoDevolucao = u't';

    void FormClose(TCloseAction& Action) override;

    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbImprimirClick() override;
    void DsDevStateChange() override;
    void QueryDevAfterScroll() override;
    void DBEditOPNFCodChange(bool Saida);
    void DBEdit8Exit();
    void PageControl1Change(int Pagina) override;

protected:
    void AbrirSelecaoNota(QChar Modo) override;
    void QueryNFIDevBeforePost(TDataSet& d) override;
    void QueryNfiLoteDevBeforePost(TDataSet& d) override;
    void QueryNFIDevnfiqtdeValidate(TField& Campo) override;
    double RestanteItem(int Produto, int Embalagem) const override;
    double RestanteLote(int Produto, int Embalagem, int Lote) const override;

private:
    void MontarDevolucao(int Escolha);
    bool ValidarNF();
    // The checks before the save; false when the user stopped it (a refusal throws).
    bool ValidarDevolucao();
    void MostrarDevolucao(int Nota);
};

const TDeclaracaoTela& DeclaracaoFormDevNF();

} // namespace tavoren
