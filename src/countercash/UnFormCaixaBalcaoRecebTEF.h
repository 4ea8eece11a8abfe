#pragma once
// "Recebimento Caixa Balcão": one counter order of the card-payment cash desk's list, billed one of three ways -
// invoiced with its draft printed ("1-&NF"), invoiced with its NF-e generated and sent ("2-&NFe"), or handed to the
// point-of-sale station for its fiscal coupon ("3-&Cupom Fiscal") - and then settled: the invoice's open
// installments marked, payment lines typed, and the finance services' finalisation of them when the lines cover
// them. It drives the fiscal printer module (TDMEcf) and the NF-e module (TDMNFe) and observes both. See
// docs/countercash.md.

#include "UnCaixaBalcaoTEF.h"
#include "devices/IObserverECF.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "invoicing/nfe/IObserverNFE.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace tavoren {

class TColumn;
class TDBGrid;
class TDMEcf;
class TDMNFe;
class TFormCaixaBalcaoTEF;
class TFormCaixaBalcaoRecebDetTEF;

class TFormCaixaBalcaoRecebTEF : public TFormBase, public IObserverECF, public IObserverNFE {
    Q_OBJECT
public:
    // The order chosen in the waiting list, which stays open meanwhile.
    TFormCaixaBalcaoRecebTEF(TFormCaixaBalcaoTEF& Lista, int Empresa, int Pedido, QWidget* parent = nullptr);
    ~TFormCaixaBalcaoRecebTEF() override;

    TFormCaixaBalcaoTEF& Lista;
    std::unique_ptr<TDMEcf> DMEcf;
    std::unique_ptr<TDMNFe> DMNFe;

    TQuery QueryNF;       // the invoice as the NF-e module reads it
    TQuery QueryCPRPG;    // the invoice's open installments
    TDataSource DsCPRPG;
    TQuery QueryDoc;      // the payment lines typed (cached, written by the finalisation)
    TDataSource DsDoc;
    TQuery QueryDocEF;    // the invoice's finalised titles
    TDataSource DsDocEF;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditPvCod = nullptr, *EditCliDes = nullptr, *EditRcaDes = nullptr, *EditPlPgDes = nullptr,
              *EditOpnf = nullptr, *EditNFCod = nullptr, *EditNFnum = nullptr, *EditHost = nullptr,
              *EditPorta = nullptr;
    QTextBrowser* wbBobina = nullptr;
    QPlainTextEdit *MemoLog = nullptr, *MemoLogTEF = nullptr, *MemoRetTCP = nullptr;
    QWidget* PanelNFe = nullptr;
    QPushButton* bbVoltar = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *EditDocV = nullptr,
              *EditDtVenc = nullptr, *EditBanco = nullptr, *EditAg = nullptr, *EditCC = nullptr, *EditDocNum = nullptr;
    TDBGrid *DBGridCPRPG = nullptr, *DBGridDoc = nullptr, *DBGridDocEF = nullptr;
    QLabel *LabelTotalParcelas = nullptr, *LabelTotalDocumentos = nullptr;
    QLineEdit *EditTotal = nullptr, *EditTotalPago = nullptr, *EditResta = nullptr, *EditTroco = nullptr;
    QLineEdit *EditTotalEf = nullptr, *EditTotalPagoEf = nullptr, *EditRestaEf = nullptr, *EditTrocoEf = nullptr;

    // How long the point-of-sale exchange waits (tests shorten it).
    TEsperaPDV EsperaPDV;

    // ---- billing (page 0)
    void bbNFClick();
    void bbNFeClick();
    void bbCupomClick();
    void bbCancelarClick();
    // The order invoiced by `Operacao` through the counter invoicing (order locked, only while it waits); false when
    // the cashier said No. The invoice's code and number into the edits.
    bool FaturarPedido(int Operacao);
    void EnviarNFe();
    void ConsultarNFe();
    void bbProximoClick();
    void bbCancelarNFeClick();
    // ---- settlement (page 2)
    void CarregarRecebimento();
    void SugerirProximaParcela();
    void AdicionarPagamento();
    bool ValidarPagamento();
    void InserirDocumento();
    void CarregarParcelasEfetivadas();
    void VerificarCobrancaCheque();
    void DBGridCPRPGDblClick();
    void DBGridCPRPGTitleClick(TColumn& Coluna);
    void DBGridDocDblClick();
    void bbChequeClick();
    void bbVoltarClick();
    void bbCancelarRecebimentoClick();
    void bbConcluirClick();

    // ---- progress view
    void AdicionarLinhaProgresso(const QString& Texto);
    void AdicionarResultado(const QStringList& Rotulos, const QStringList& Valores, const QString& Status);

    // ---- IObserverECF
    void AtualizarBobina(const QString& Linhas, const QString& Operacao) override;
    int ExibirMensagem(const QString& Texto, quint8 Flags, int Tipo) override;
    void RegistrarLog(const QString& Texto) override;
    void HabilitarTela(bool Habilitada) override;
    void MudouEstado(TVUVuECFEstado Anterior, TVUVuECFEstado Atual) override;
    void RestaurarFoco() override;
    // ---- IObserverNFE
    int Mensagem(const QString& texto, quint8 flags, int identificador) override;
    void Informar(const QString& texto, void* dados) override;
    void NotaAtual(const QString& numero) override;
    void Progresso(const QString& texto, void* dados) override;
    void ResultadoDPEC(const QString& numero, const QString& chave, const QString& motivo,
                       const QString& status) override;
    void ResultadoNota(const QString& numero, const QString& chave, int cStat, const QString& motivo,
                       const QString& status) override;
    void LogComponente(const QString& texto, void* dados) override;
    void ResultadoConsulta(const QString& numero, const QString& chave, const QString& resposta, const QString& data,
                           const QString& protocolo, const QString& statusTexto, const QString& status) override;

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    int Empresa() const { return m_empresa; }
    int Pedido() const { return m_pedido; }
    int CodigoNota() const;

private:
    void irPara(int Pagina);
    void montarQueryNF();
    void passoNFe(bool Enviar);
    void atualizarTotais();
    void marcar(bool Marcar);
    void excluirDocumento();
    void prepararLinha(TDecimal Valor);
    void limparLinha();
    TDecimal somaMarcadas() const;
    TDecimal somaDocumentos() const;
    void QueryDocCalcFields(TDataSet& D);

    int m_empresa, m_pedido;
    TDecimal m_total, m_totalPago;
    QString m_rotuloMarcadas = QStringLiteral("0");
    std::unique_ptr<TFormCaixaBalcaoRecebDetTEF> m_cheque;
    bool m_fechando = false;
};

} // namespace tavoren
