#pragma once
// The load finalisation screen "Efetivação de Carregamento": the loads with documents to finalise (tab 0), one
// load's invoices, service notes and transport documents, marked to finalise (tab 1), their open installments and
// the payment documents they are split into (tab 2, "Desdobramento"), and the printed consultation (tab 3). All
// writes go through the finalisation services (UnServicoEfetivacaoComContas.h). One instance at a time; the
// components are declared in UnEfTela.cpp; see docs/finalisation.md.

#include "finance/services/EventosEfetivacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

class TCodigosGrade;
class TDBGrid;
class TGridCustomizado;

class TFormEf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEf(QWidget* parent = nullptr);
    ~TFormEf() override;
    // The open instance, if any.
    static TFormEf* Instancia();

    // ---- data sets
    TQuery QueryCar;
    TDataSource DsCar;
    TQuery QueryNF;
    TDataSource DsNF;
    TQuery QueryNFResCobOrig;
    TDataSource DsNFResCobOrig;
    TQuery QueryNFResCobEfet;
    TDataSource DsNFResCobEfet;
    TQuery QueryNFResOp;
    TDataSource DsNFResOp;
    TQuery QueryCPRPG;
    TDataSource DSCPRPG;
    TQuery QueryDoc;
    TDataSource DsDoc;

    TConstrutorTela Componentes{this};

    // ---- components the handlers use
    QToolButton *tbSelecionar = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr,
                *bbCx = nullptr, *bbTC = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditCXCod = nullptr, *EditCXDes = nullptr, *EditCarCod = nullptr, *EditCarDes = nullptr,
              *EditTCCod = nullptr, *EditTCTDoc = nullptr, *EditTCDes = nullptr, *EditFCarCliCod = nullptr,
              *EdtNota = nullptr, *EditFCarEmpCod = nullptr, *EditMotCod = nullptr, *EditFiltroCarCod = nullptr;
    QComboBox *CBCarSituacao = nullptr, *CBSituacao = nullptr, *cbTipo = nullptr, *cbGrupo = nullptr,
              *CbFiltroSit = nullptr;
    TDBGrid *DBGridCar = nullptr, *DBGrid3 = nullptr, *DBGridCPRPG = nullptr, *DBGridDoc = nullptr;
    QLabel *LabelTotal = nullptr, *LabelTotalEfet = nullptr, *LabelTotalPendente = nullptr;

    // ---- handlers
    void tbSelecionarClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();
    void bbCarClick();
    // The collection-type search (also a typed code left): a type taken reloads the load's documents.
    void bbTCClick();
    void bbSelAbClick();
    void bbImprExtProClick();
    void PageControl1Change(int Indice);
    void DBGridCarDblClick();
    void DBGridCPRPGDblClick();
    void DBGridCPRPGTitleClick(int Coluna);
    // Leaving a payment document's cell while it is edited: a changed code is checked and its description filled
    // (an unknown one opens its list, CodigosDocumentos), a due date before today is confirmed, and the return
    // credit, the customer credit and the cheque number are checked, a refused cell cleared. The installments'
    // codes are checked alike (CodigosParcelas).
    void DBGridDocColExit();

    // ---- tab 1 checks on the marked documents (each throws with its message)
    void ValidarSelecao();
    void ValidarContaMista();
    void ValidarEmpresaUnica();
    void ValidarOrigemUnica();
    void ValidarDesdobramentoSemConta();
    void ValidarDesdobramentoDevolucao();
    // Documents of a company that issues electronic documents, not management-only, without authorisation
    // protocol, have not been sent to the tax authority: refused, by name.
    void ValidarEnviadosReceita();
    TTipoEfetivacao ObterTipoEfetivacao();

    // ---- tab 2
    void CarregarParcelas();
    void EfetivarTitulos();
    // Marks or unmarks the installment under the cursor.
    void AlternarMarcaParcela();
    void MarcarTodasParcelas(bool Marcar);
    int QuantidadeMarcada() const { return m_qtdeMarcada; }
    TDecimal ValorMarcado() const { return m_vlMarcado; }
    // "Diferença das Parcelas:": what the payment documents still have to cover.
    TDecimal DiferencaParcelas() const;
    TDecimal DiferencaDevolucao() const { return m_vlDevolucao - m_devolucaoLancada; }
    // The totals of the three status bars of tab 2, shown again.
    void AtualizarTotais();

protected:
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void SelecionarCarregamentos();
    void SelecionarDocumentos();
    void AtualizarBotaoImprimir();
    // The marked rows of QueryNF, read under the mark filter.
    struct TDocumentoMarcado {
        QString Tipo;
        int Codigo = 0, Empresa = 0, Numero = 0;
        bool TemConta = false;
        TDecimal CredDevol;
    };
    QList<TDocumentoMarcado> DocumentosMarcados();
    void ExigirPendentes();
    void QueryDocNewRecord(TDataSet& D);
    void QueryDocBeforeInsert(TDataSet& D);
    void QueryDocAfterInsert(TDataSet& D);
    void QueryDocBeforePost(TDataSet& D);
    void QueryCPRPGBeforePost(TDataSet& D);
    void DoctccodChange();
    bool ConferirCreditoDevolucao(TField& Celula);
    bool ConferirCreditoCliente(TField& Celula);

    QPointer<TGridCustomizado> m_gradeNF, m_buscaParcelas;
    QPointer<TCodigosGrade> m_codigosParcelas, m_codigosDocumentos;
    QDateTime m_hoje;
    int m_qtdeMarcada = 0;
    TDecimal m_vlMarcado;
    TDecimal m_vlDevolucao;       // return credit of the marked documents
    TDecimal m_devolucaoLancada;  // "DC" documents
    int m_documentosMarcados = 0; // distinct source documents of the installments loaded
    bool m_confirmouRetorno = false;
    TDecimal m_vlCarga, m_vlAbertoCarga;
    bool m_permitirAlterarCobranca = false;
    bool m_totalizando = false;
};

} // namespace tavoren
