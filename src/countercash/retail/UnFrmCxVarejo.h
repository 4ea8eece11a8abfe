#pragma once
// "Caixa Varejo" (routine "frmcxvarejo"): the company's counter invoices with open installments; the cashier marks
// invoices, the screen proposes one title per open installment, the cashier adjusts them (type, value, due date,
// document, bank) and "&Gravar" receives the installments through the finance services (ReceberParcelasVarejo) in
// one transaction: titles with their history, every title linked to every installment, the installments "E", the
// money of the titles that settle at once posted to the desk at the server's time of the save. A discount of up to
// R$ 0,99 is taken. The page "Resumo" lists, for a period, the titles made, the installments still open and the
// titles per collection type, with their totals, prints them ("EfRes.RAV") and exports them. Marks and prepared
// titles live in the screen's cached data sets only. See docs/cxvarejo.md.

#include "UnResumoCxVarejo.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

class QTabWidget;

namespace tavoren {

class TCodigosGrade;
class TDBGrid;
class TGridCustomizado;

class TFrmCxVarejo : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCxVarejo(QWidget* parent = nullptr);
    ~TFrmCxVarejo() override;

    TQuery QCliNota; // the invoices, with the mark "check"; cached, never applied
    TQuery QCPRPG;   // the open installments of the marked invoices
    TQuery QDocEf;   // the titles being prepared; cached, never applied (the service writes them)
    TQuery QueryEf, QueryNef, QueryRes;
    TDataSource DsCliNota, DsDocEf, DsEf, DsNef, DsRes;
    TConstrutorTela Componentes{this};

    QToolButton *tbReceber = nullptr, *tbGravar = nullptr, *tbSelecionar = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr;
    QGroupBox* GBCliente = nullptr;
    TDBGrid *DBGridCli = nullptr, *DBGridDoc = nullptr;
    QLineEdit *EditValor = nullptr, *EditValorLan = nullptr, *EditDesc = nullptr, *EditDif = nullptr,
              *EditValorPago = nullptr, *EditTroco = nullptr;
    // "Resumo"
    QLineEdit *EditRCACod = nullptr, *EditResGCxCod = nullptr, *EditFunCod = nullptr;
    QDateEdit *DTPI = nullptr, *DTPF = nullptr;
    TDBGrid *DBGridEf = nullptr, *DBGridNef = nullptr, *DBGridRes = nullptr;
    QLabel *LbResEf = nullptr, *LbResNef = nullptr, *LbTotal = nullptr;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // Selecting: the invoices listed again, the prepared titles dropped.
    void tbSelecionarClick();
    void tbReceberClick();
    // The checks, then the receipt; refused, the screen stays receiving with the titles as they were.
    void tbGravarClick();
    void tbSairClick() { close(); }
    void DBGridCliDblClick();
    void DBGridCliTitleClick(int Coluna);
    // The titles proposed for the marked invoices: one per open installment, its type, value and due date.
    void MontarPagamentos();
    // Dif = Valor - ValorLan - Desc; Troco = ValorPago + Desc - Valor.
    void RecalcularDiferencas();
    bool Recebendo() const { return m_recebendo; }

    // "Resumo"
    void BitBtn2Click();
    void BbResImprClick();
    void BitBtn4Click();
    TFiltroResumoCxVarejo FiltroResumo() const;
    TDecimal TotalEfetivado() const { return m_totalEf; }
    TDecimal TotalNaoEfetivado() const { return m_totalNef; }

private:
    void modo(bool Recebendo);
    void carregarCaixa();
    void somarTitulos();
    void novoTitulo(TDataSet& d);
    void docEfBeforePost(TDataSet& d);
    void docColExit();
    // The amount of a value box; a text that is no amount is told and gives nothing.
    std::optional<TDecimal> valorCaixa(QLineEdit* Edit, bool Avisar = true) const;
    void mostrarValor(QLineEdit* Edit, TDecimal Valor);
    bool validarValores();
    bool validarDocumentos();
    void gravarTitulos();
    void limparValores();

    bool m_recebendo = false;
    bool m_gravando = false;
    TCodigosGrade* m_codigos = nullptr;
    TGridCustomizado* m_busca = nullptr;
    QString m_vencimentoEntrada;
    TDecimal m_totalEf, m_totalNef;
};

const TDeclaracaoTela& DeclaracaoFrmCxVarejo();

} // namespace tavoren
