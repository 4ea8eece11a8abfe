#pragma once
// "Utilitário ECF" (key "formecfutil"): the fiscal printer workbench of a workstation, over its own fiscal printer
// component (any model the program drives, the virtual printer included; the choice, port and speed kept per
// user: "Tipo" 0 Daruma and 1 Bematech, as the desk's module reads it, the other models after them): coupons
// printed for the company's
// invoices of series "ECF" still without one, the last coupon cancelled together with its invoice
// (TGerenteCancelamentoECF), the readings and reduction, the partial totals and the MFD through the maker's
// library, the CAT52 screen, the printer's SPED and Sintegra data imported into the fiscal-book tables, and tax
// rates and payment forms programmed.
//
// Printing takes each invoice's nfecf row under lock and checks again that it has no coupon, so two workstations
// listing the same invoice print it once. The cancellation writes only after the printer's coupon number moved on.

#include "devices/VUVuECF.h"
#include "devices/virtual/VUVuECFVirtual.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QCompleter;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTextBrowser;

namespace tavoren {

class TDBGrid;

class TFormECFUtil : public TFormBase {
    Q_OBJECT
public:
    explicit TFormECFUtil(QWidget* parent = nullptr);
    ~TFormECFUtil() override;

    TVUVuECF VUVuECF1;
    TQuery QueryNF, QNFI;
    TDataSource DsNF;
    TConstrutorTela Tela;

    QLineEdit *EditPorta = nullptr, *EditBaud = nullptr;
    // This machine's serial lines, offered under the port.
    QCompleter* ListaPortas = nullptr;
    QComboBox* cbTipo = nullptr;
    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    // Listing filters.
    QComboBox *cbTipoData = nullptr, *cbValor = nullptr;
    QDateEdit *dtpInicio = nullptr, *dtpFim = nullptr;
    QCheckBox* cbQualquerData = nullptr;
    QLineEdit *EditValor1 = nullptr, *EditValor2 = nullptr, *Editnfnum = nullptr, *Editpar = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    QPlainTextEdit* MemoSaidaECF = nullptr;
    QTextBrowser* wbBobina = nullptr;
    QLabel* StatusPanel2 = nullptr;
    // Cancellation page.
    QLineEdit *EditCupomCanc = nullptr, *EditSerieCanc = nullptr, *EditNFCodCanc = nullptr, *EditNFNumCanc = nullptr,
              *EditNFSerieCanc = nullptr, *EditParCodCanc = nullptr, *EditParDesCanc = nullptr,
              *EditValorCanc = nullptr;
    // Fiscal reports, SPED, Sintegra, rates, payment forms.
    QPlainTextEdit *Memo1 = nullptr, *MemoAliquotas = nullptr, *MemoCobrancas = nullptr;
    QComboBox *cbMesSPED = nullptr, *cbMFDSPED = nullptr, *cbMesSintegra = nullptr, *cbMFDSintegra = nullptr;
    QLineEdit *EditAnoSPED = nullptr, *EditArqSPED = nullptr, *EditAnoSintegra = nullptr, *EditArqSintegra = nullptr;
    QProgressBar* ProgressImportacao = nullptr;
    QLineEdit *EditAliq = nullptr, *EditTipoAliq = nullptr, *EditCobranca = nullptr;

    void PrepararECF();
    // The model chosen in "Tipo": every model the program drives, the virtual printer among them.
    TVUVuECFModelo ModeloEscolhido() const;
    void CarregarCupomCancelamento();
    void ExibirBobinaHTML();
    // Runs a reading or reduction on the printer and shows on the reports page what it printed (the paper roll's
    // lines the command added) and that it was done.
    void ExecutarRelatorioFiscal(const QString& Nome, const std::function<void()>& Comando);

    void bbSelecionarClick();
    void bbImprimirClick();
    void DBGrid2DblClick();
    void Button6Click();
    void Button1Click();
    void bbReducaoZClick();
    void bbLeituraXClick();
    void bbCat52Click();
    void cbMFDSPEDChange();
    void cbMFDSintegraChange();
    void bbImportarSPEDClick();
    void bbImportarSintegraClick();
    void Button4Click();
    void Button3Click();
    void Button5Click();
    void PageControl1Change(int Pagina);
    void tbSairClick() { close(); }
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    std::unique_ptr<TVUVuECFVirtual> m_virtual; // made when the virtual printer is chosen
    QString SQLListagem() const;
    void ListarAliquotas();
    void ListarCobrancas();
    // The month and year of a page; an invalid year raises.
    void Periodo(QComboBox* Mes, QLineEdit* Ano, int& M, int& A) const;
    void ImportarArquivoPagina(bool Sped);
    // One invoice's coupon under its nfecf row's lock; false when another workstation printed it first.
    bool ImprimirCupomNota();
};

const TDeclaracaoTela& DeclaracaoFormECFUtil();

} // namespace tavoren
