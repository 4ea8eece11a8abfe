#pragma once
// "Conhecimento de Transporte" (dispatcher key "formcte"): an outgoing CT-e entered with its client, operation,
// insurer and value, the client's invoices it carries and its installments. The operation's tax group (the
// company's state against the client's delivery state) gives CST, CFOP and rates; the ICMS follows the value; the
// installments come from the payment plan or the manual panel. A save writes the CT-e, its electronic record, its
// installments and the invoices' link in one transaction, refused when the CT-e left "AA" or was sent meanwhile.
// A CT-e can be altered while it is "AA" without protocol. The components are declared in UnFormCTeTela.cpp.

#include "framework/crud/UnFormCRUD.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/search/PainelParcelas.h"
#include "framework/widgets/ConstrutorTela.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimeEdit;

namespace tavoren {

class TDBEdit;
class TDBGrid;
class TDMCTe;
class TPainelGRID;

const TDeclaracaoTela& DeclaracaoFormCTe();
// The installments' columns of the manual installment panel.
inline constexpr TColunasParcela kParcelasCTe{"cteplpgparc", "cteplpgtccod", "cteplpgv", "cteplpgdtvenc"};

class TFormCTe : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCTe(QWidget* parent = nullptr);
    ~TFormCTe() override;

    TDataSource* GetDataSourcePrincipal() override;

    TDMCTe* DM;
    // The invoices the CT-e carries (cached, never applied: the save links them).
    TQuery QueryNF;
    TDataSource DsNF;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QTimeEdit* DateTimePickerHrSai = nullptr;
    QComboBox* ComboBoxRespSeguro = nullptr;
    TDBEdit *DBEditCli = nullptr, *DBEditOpNF = nullptr, *DBEdit5 = nullptr;
    QLineEdit *EditOpNFDes = nullptr, *EditOpNFSta = nullptr;
    QLineEdit *EditParcela = nullptr, *EditTCParc = nullptr, *EditTCParcDes = nullptr, *EditValorParc = nullptr,
              *EditVencimento = nullptr;
    TDBGrid *DBGridNotas = nullptr, *DBGridCP = nullptr;
    QToolButton* tbCTE = nullptr;

    // The CT-e of that code shown, consulting.
    void Abrir(int CTe);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbCTEClick();
    void bbIncluirNotasClick();
    void DBGridNotasDblClick();
    void DBEdit5Exit();

    // The operation's tax group into the CT-e (CST, CFOP, rate, reduction); a refusal shown, the operation cleared.
    void AplicarOperacao();
    // ICMS base and value from the value, rate and reduction, exact.
    void CalcularICMS();
    // The installments from the payment plan, when there are none yet.
    void GerarParcelas();
    // Saves; false (the message shown, the editing kept) when refused or failed.
    bool Gravar();

    // The operation creates receivables (its installments are kept).
    bool GeraReceber() const { return m_operacao.GeraCPR; }

    void FormKeyPress(QChar& Key) override;

protected:
    void AoInicializar() override;

private:
    void EstadoMudou(TEstadoTela Estado);
    void RegistroMudou();
    void AbrirNotas();
    void AtualizarBotoes();
    void CarregarOperacao();
    QStringList NotasNaGrade() const;

    std::unique_ptr<TPainelGRID> m_painel;
    RegistroOperacaoFiscal m_operacao;
    bool m_aplicando = false;
};

} // namespace tavoren
