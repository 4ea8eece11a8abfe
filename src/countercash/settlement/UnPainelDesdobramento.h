#pragma once
// Page "Desdobramento" of the counter cash desk: the open receivable installments of the counter invoices, checked
// and settled through the finalisation services (one title each, or the payment documents typed below them), and,
// on a second tab, the invoices of operations without receivables. The logged-in company's only. The components
// are declared in UnPainelDesdobramentoTela.cpp; see docs/countercash.md.

#include "countercash/IPainelDesdobramento.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QTabWidget;

namespace tavoren {

class TBarraStatus;
class TCodigosGrade;
class TDBGrid;
class TGridCustomizado;

// Halves to even at the cent (x / 0,01, to the nearest whole number, ties to even, x 0,01): how the counter cash
// desk rounds money.
TDecimal ArredondarCentavosBalcao(TDecimal Valor);

class TPainelDesdobramento : public QWidget, public IPainelDesdobramento {
    Q_OBJECT
public:
    TPainelDesdobramento(QWidget* parent, TContextoCaixaBalcao* Contexto);
    ~TPainelDesdobramento() override;

    // ---- the screen's side
    QWidget* Widget() override { return this; }
    // Totals zeroed, first tab, period the last seven days of the workstation's date.
    void AoMostrar(const QDateTime& Servidor) override;
    void FiltrarCliente(int Cliente, const QString& Nome, const QString& Fantasia) override;
    // "&Selecionar": the installments, or on the second tab the invoices without receivables.
    void Selecionar() override;
    bool HaParcelasListadas() const override;
    // "&Gravar": the settlement, or on the second tab the invoices' refresh.
    void Gravar() override;
    // With a load in the load filter whose installments are not all settled, asks whether to close anyway.
    bool PodeFechar() override;
    // A document being typed: "Deseja salvar alterações antes de sair?" (false: stay).
    bool FecharDados() override;
    IDadosTela* DadosDocumentos() override;

    // ---- data sets
    TQuery QueryCPRPG;
    TDataSource DsCPRPG;
    TQuery QueryDoc;
    TDataSource DsDoc;
    TQuery QNF;
    TDataSource DsNF;

    TConstrutorTela Componentes{this};

    // ---- components the handlers use
    QLineEdit *EditDev = nullptr, *EditCarCod = nullptr, *EditRca = nullptr, *EditNota = nullptr,
              *EditCxCod = nullptr;
    QTabWidget* PageControl2 = nullptr;
    TDBGrid *DBGridCPRPG = nullptr, *DBGridDoc = nullptr, *DBGridNF = nullptr;
    TBarraStatus *StatusBar2 = nullptr, *StatusBar3 = nullptr, *StatusBar4 = nullptr, *StatusBar5 = nullptr;

    // ---- operations
    void SelecionarParcelas();
    void SelecionarNotasSemContas();
    void EfetivarParcelas();
    // The difference panels: checked installments less documents, in count and value.
    void AtualizarDiferencas();
    // The documents' count and what they cover (value - change - credit launched + credit used).
    void TotalizarDocumentos();
    // The debtor's credit balance less the credit the documents use.
    TDecimal CalcularCreditoDisponivel();
    // False, with "Crédito insuficiente para esse cliente. " and the cell emptied, when the documents use more
    // credit than the debtor has.
    bool VerificarCreditoCliente(TField& Celula);
    // Only a cheque gives change: any other document's change is cleared; the "Troco" column shows for cheques.
    void AjustarColunaTroco();

    // ---- handlers
    void DBGridCPRPGDblClick();
    void DBGridCPRPGTitleClick(int Coluna);
    void DBGridNFDblClick();
    void DBGridNFTitleClick(int Coluna);
    // Insert on the installments: a document from the current installment, posted, and the documents focused.
    void InserirDocumentoParcela();

    int QuantidadeMarcada() const { return m_qtde; }
    TDecimal ValorMarcado() const { return m_soma; }
    // What the documents still have to cover ("Diferença dos Totais").
    TDecimal Diferenca() const;

private:
    void MarcarLinha(TQuery& Q, bool Marcar, bool Parcela);
    void AlternarMarca(TQuery& Q, bool Parcela);
    void MarcarTodas(TQuery& Q, TDBGrid* Grade, bool Marcar, bool Parcela);
    void AtualizarTotaisMarcados();
    void AtualizarGravar();
    bool NotasSemContas() const;
    void QueryCPRPGBeforePost(TDataSet& D);
    void QueryDocNewRecord(TDataSet& D);
    void QueryDocBeforePost(TDataSet& D);
    void DoctccodChange();
    void DBGridDocColExit();
    // The invoices (key, species) of the checked installments, read before the settlement.
    QList<std::pair<int, QString>> NotasMarcadas();

    TContextoCaixaBalcao* m_ctx;
    TContextoCaixaBalcao m_ctxProprio;
    QPointer<TGridCustomizado> m_buscaParcelas, m_buscaNotas;
    QPointer<TCodigosGrade> m_codigosParcelas, m_codigosDocumentos;
    QDateTime m_servidor;
    int m_qtde = 0;
    TDecimal m_soma;
    int m_qtdeNotas = 0;
    TDecimal m_somaNotas;
    bool m_novoDaParcela = false;
    bool m_totalizando = false;
};

} // namespace tavoren
