#pragma once
// "Faturar Pedido": approved orders on no load are filtered, marked in the grid and invoiced in one transaction by
// the database's invoicing (f_validar_faturamento, f_realizar_faturamento), with a load made per order when the
// company loads that way; the refusals, the invoice numbers and the error go to the log; the NF-e issuer is started
// afterwards. The overdue-titles questions are asked before the transaction starts, never while it holds the number
// table. See docs/invoicing.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <memory>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimeEdit;
class QPushButton;

namespace tavoren {

class TColumn;
class TDBGrid;
class TGridCustomizado;

class TFormFatPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFatPed(QWidget* parent = nullptr);
    ~TFormFatPed() override;

    // The order list, read-only in the grid; its mark column "check" is the screen's.
    TQuery QPv;
    TDataSource DsPv;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    QDateEdit *DEmi = nullptr, *DSaida = nullptr, *PVDti = nullptr, *PVDtf = nullptr;
    QTimeEdit* HSaida = nullptr;
    QLineEdit *EditCliCod = nullptr, *EditRcaCod = nullptr, *EditTcCod = nullptr, *EditppCod = nullptr,
              *EditOpnfCod = nullptr, *EditT = nullptr, *EditV = nullptr, *EditM = nullptr, *EditBol = nullptr;
    QPushButton* bbFaturar = nullptr;

    void bbImprimirClick();   // "&Selecionar"
    void DBGrid1DblClick();
    void DBGrid1TitleClick(TColumn& Coluna);
    void bbFaturarClick();
    void ToolButton4Click();
    void tbSairClick();
    // A vehicle taken: its default driver replaces the driver typed.
    void VeiculoEscolhido();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    int QuantidadeMarcada() const { return m_quantidade; }
    double ValorMarcado() const { return m_valor; }

private:
    void mostrarTotais();
    void registrar(const QString& linha);
    void faturar();
    int m_quantidade = 0;
    double m_valor = 0;
    QString m_carregamento;  // confcarregpvsta
    bool m_confCega = false;
    std::unique_ptr<TGridCustomizado> m_grade;
};

const TDeclaracaoTela& DeclaracaoFormFatPed();

} // namespace tavoren
