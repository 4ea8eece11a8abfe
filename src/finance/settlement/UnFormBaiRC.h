#pragma once
// The settlement screen: the open titles of one direction ("Tipo": "RECEBER" or "PAGAR") under the filters, with
// interest and fine suggested by f_calc_juros when the company asks for it; the clerk marks titles, corrects
// amounts, payment date, bank, account and payment type in the grid, and settles the marked ones into the cash
// desk through the title service (TDMDoc: the check with its questions, then the settlement, the payroll's open
// advance vouchers with it, without movement). The second tab lists settled titles, prints their receipts and
// opens the reversal screens. Amounts are exact decimals; every filter value is bound.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

class TColumn;
class TCriadorLookupGrid;
class TDBGrid;

class TFormBaiRC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaiRC(QWidget* parent = nullptr);

    TQuery QueryDoc, QueryDocQui;
    TDataSource DsDoc, DsDocQui;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QComboBox *cbSituacao = nullptr, *cbTipoData = nullptr, *cbTipoDataQ = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr, *DTPInicioQ = nullptr, *DTPFimQ = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckQDataQ = nullptr, *CheckDescCheque = nullptr, *CheckAgrupa = nullptr,
              *CheckCobDist = nullptr;
    QLineEdit *EditTCCod = nullptr, *EditGrupo = nullptr, *EditDev = nullptr, *EditDoc = nullptr, *EditNF = nullptr,
              *EditNN = nullptr, *EditValor = nullptr, *EditConta = nullptr, *EditObs = nullptr, *EditObsBol = nullptr,
              *EditCxCod = nullptr, *EditCxDes = nullptr, *EditDevQ = nullptr, *EditDocQ = nullptr,
              *EditNFQ = nullptr;
    QAbstractButton* sbCx = nullptr;
    TDBGrid *DBGridDoc = nullptr, *DBGridDocQui = nullptr;

    // "RECEBER" or "PAGAR".
    QString Direcao() const;
    // Runs the list of the current tab.
    void tbSelecionarClick();
    void SelecionarAbertos();
    void SelecionarBaixados();
    // Settles the marked titles.
    void tbGravarClick();
    void tbSairClick();
    void bbImprimirReciboClick();
    void bbEstornarClick();
    void CheckAgrupaClick();
    void CheckCobDistClick();
    void CheckDescChequeClick();
    // Marks or unmarks the current open title (one without an account cannot be marked).
    void AlternarMarcacao();
    void MarcarTodos();
    // F9: one value for the current column in every marked row.
    void AtribuirMesmoValor();

    // Running totals of the marked titles.
    int Quantidade() const { return m_quantidade; }
    TDecimal TotalDocumentos() const { return m_totalDocumentos; }
    TDecimal TotalPago() const { return m_totalPago; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void lerConfiguracao();
    QDate dataSugerida() const;
    void marcar(bool marca);
    void totalizar();
    void aoMudarValores(TField& Campo);
    void aoMudarValorPago();
    void aoMudarDataPagamento();
    void buscar(TDataSet& Lista, TColumn& Coluna);
    QList<int> vales();

    bool m_sugValorJuros = false, m_sugVencPagar = false, m_sugVencReceber = false;
    bool m_recalculando = false;
    TCriadorLookupGrid* m_celulas = nullptr;
    bool m_celulasLigadas = false;
    int m_quantidade = 0;
    TDecimal m_totalDocumentos, m_totalPago;
    QDate m_hoje;
};

const TDeclaracaoTela& DeclaracaoFormBaiRC();

} // namespace tavoren
