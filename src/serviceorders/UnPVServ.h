#pragma once
// "Notas de Serviço" (dispatcher key "formpvserv"): a service order entered with its client, fiscal operation,
// services (one item per service) and negotiated installments. The client brings its plan and charge type and
// passes the automatic block; the installments are generated from the total and re-split when one is typed over or
// deleted. A save writes the order, its items, its observation and its installments in one transaction that locks
// the order (refused once it left "AA" or was saved elsewhere since it was loaded) and then the client, whose credit
// is read there. An operation of emission type "E" takes the typed note number and series, saves the order "SA" and
// invoices it at once. The components are declared in UnPVServTela.cpp.

#include "framework/crud/UnFormCRUD.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBEdit;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormPVServ();

class TFormPVServ : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPVServ(QWidget* parent = nullptr);
    ~TFormPVServ() override;

    TDataSource* GetDataSourcePrincipal() override { return &DsServ; }

    TUpdateSQL UsServ, UsServI;
    TQuery QServ;     // the order (never "EX")
    TQuery QServI;    // its items with the service's description
    TQuery QServPlpg; // its installments with the charge type's description; written whole by the save
    TQuery QNFeServ;  // its NF-e record, read only
    TQuery QNotas;    // the product invoices it carries; kept in memory, the links written by the save
    TDataSource DsServ, DsServI, DsServPlpg, DsNFeServ, DsNotas;
    TConstrutorTela Componentes{this};

    QTabWidget *PageControl1 = nullptr, *PageControlObs = nullptr;
    TDBEdit *DBEditCliCod = nullptr, *DBEditOPNFCod = nullptr, *DBEditNFNum = nullptr, *DBEditNFSerie = nullptr;
    QLineEdit *EditCliDes = nullptr, *EditFantasia = nullptr, *EditCNPJCPF = nullptr, *EditLimite = nullptr,
              *EditLimiteDisp = nullptr, *EditCliDesCab = nullptr, *EditFantasiaCab = nullptr, *EditTCDes = nullptr,
              *EditPlPgDes = nullptr, *EditOPNFDes = nullptr, *EditOPNFSta = nullptr;
    QLineEdit *EditProServCod = nullptr, *EditProServDes = nullptr, *EditVlTotal = nullptr, *EditQtde = nullptr,
              *EditObs = nullptr, *EditVlUnit = nullptr, *EditPrestCod = nullptr, *EditPrestDes = nullptr,
              *EditArea = nullptr, *EditDtPrest = nullptr, *EditCNAECod = nullptr, *EditLCCod = nullptr,
              *EditTribMunCod = nullptr;
    QLineEdit *EditCobCod = nullptr, *EditCobDes = nullptr, *EditDtVenc = nullptr, *EditQtParc = nullptr,
              *EditIntervalo = nullptr;
    QLabel *LabelTotalLancado = nullptr, *LabelDiferenca = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    TDBGrid *DBGrid2 = nullptr, *DBGridServPlpg = nullptr, *DBGridNotas = nullptr;
    QToolButton *tbFaturar = nullptr, *tbNFse40 = nullptr, *tbEnviar = nullptr, *ToolButton5 = nullptr;

    // The order of that code shown (nothing when it is cancelled or unknown).
    void Abrir(int Codigo);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbFaturarClick();
    // "Impr.Rasc.NF": the saved order's draft (two copies) in the report viewer.
    void ToolButton5Click();
    // The order's NF-e sent in its window (company issuing NF-e, operation not "G"); the order read again after.
    void tbEnviarClick();
    // The NFS-e program of the company's state ("NFSe" outside "DF", "NFseX" in it), started once.
    void tbNFseXClick();
    // Cancels the order: with a justification asked first unless the operation is "G".
    void tbExcluirClick();
    // The client's invoices chosen in "Incluir Notas" listed (each once); a double click removes one.
    void bbIncluirNotasClick();
    void DBGridNotasDblClick();
    // Inside the save's transaction: the order's links replaced by the listed invoices. An invoice another order
    // took meanwhile is refused and the whole save rolled back.
    void GravarNotasVinculadas(int Codigo);
    // The codes of the listed invoices.
    QStringList NotasListadas() const;
    // Saves; false (the message shown, the editing kept) when refused or failed.
    bool Gravar();
    // Invoices the order shown; `Perguntar` asks first (the button) and tells the success.
    bool Faturar(bool Perguntar);

    void CarregarCliente();
    void LimparCliente();
    void CarregarOperacao();
    void EditProServCodExit();
    void CarregarValorServico();
    void VerificarItemExistente();
    void IncluirItem();
    void LimparItem();
    void EditVlUnitEnter();
    void EditVlUnitExit();
    void EditDtPrestEnter();
    void DBGrid2DblClick();
    // Enter in the due-date edit: the installments from the panel over the order's total.
    void EditDtVencEnter();
    void GerarParcelas(int Quantidade, int Cobranca, int Intervalo, const QDateTime& Primeiro, double Total);
    void RedistribuirParcelas(int Numero);
    // The delete column's click: asks, deletes, renumbers and splits the total again.
    void ExcluirParcela();
    void CarregarObservacao();
    void GravarObservacao();
    // The available credit of the order's client, its own stored open value given back when it is altered.
    double ObterLimiteCliente();

    // The loaded operation's NF-e emission type is "E": the note is typed, saved "SA" and invoiced at once.
    bool EmissaoEntrada() const { return m_tipoEmissao == u"E"; }

    void FormKeyPress(QChar& Key) override;

private:
    void QServNewRecord(TDataSet& d);
    void QServAfterScroll();
    void QServBeforePost(TDataSet& d);
    void QServPlpgAfterEdit(TDataSet& d);
    void QServPlpgAfterPost(TDataSet& d);
    void ValidarDadosNFe(TDataSet& d);
    void ValidarCredito(TDataSet& d, double Disponivel);
    void AtualizarTotaisParcelas();
    void AtualizarBotoes();
    void GravarParcelas(int Codigo);
    int Codigo() const;
    double TotalPedido() const;

    QString m_statusOperacao, m_tipoEmissao, m_tipoOperacao, m_versao;
    bool m_operacaoCPR = false;
    bool m_empresaEmiteNFe = false, m_df = false;
    QString m_observacao;
    int m_clienteCarregado = 0;
    int m_codigoLido = 0; // the order as stored when shown; 0 for a new one
    bool m_gerando = false, m_redistribuindo = false, m_valorEditado = false, m_carregando = false;
    double m_valorAntes = 0;
};

// What the service invoice says of its NF-e, which invoicing neither builds nor sends.
QString AvisoNFeServico(bool EmpresaEmiteNFe);

} // namespace tavoren
