#pragma once
// Invoicing of loads "Faturar Carregamento" (screen key "formfat"): one load of the company that is neither
// excluded nor invoiced is invoiced in one press. Every order of the load is first checked by the database
// (f_validar_faturamento); only when none is refused is each order invoiced by f_realizar_faturamento, all in one
// transaction, and the suite's NF-e issuer started. The screen writes nothing itself. See docs/loadinvoicing.md.

#include "UnDadosFaturamento.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QTimeEdit;

namespace tavoren {

class TFormFat : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFat(QWidget* parent = nullptr);
    ~TFormFat() override;

    // The load shown, its summary in calculated fields; this screen writes nothing of it.
    TQuery QueryCar;
    TDataSource DsCar;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* MemoMensagem = nullptr;
    QLabel* PanelCodigo = nullptr;
    QDateEdit *DEmi = nullptr, *DSaida = nullptr;
    QTimeEdit* HSaida = nullptr;
    QLineEdit *EditT = nullptr, *EditV = nullptr, *EditM = nullptr, *EditBol = nullptr;
    QToolButton *tbNovo = nullptr, *tbFaturar = nullptr, *tbImprRomaneio = nullptr, *tbSair = nullptr;
    QGroupBox* RGTipoDeFrete = nullptr;

    void tbNovoClick();
    void tbFaturarClick();
    void tbImprRomaneioClick();
    void tbSairClick();
    void EditVExit();
    void bbVClick();
    void QueryCarCalcFields(TDataSet& DataSet);
    void QueryCarAfterScroll(TDataSet& DataSet);

    // True while a load is taken for invoicing (the invoicing mode); false idle.
    bool EmFaturamento() const { return m_faturando; }
    // The invoicing data as typed.
    TDadosFaturamento DadosFaturamento() const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void definirModo(bool faturando);
    // The vehicle's driver into "Motorista" when it is empty.
    void trazerMotorista();
    // The run inside the transaction: false when orders were refused (logged, nothing invoiced).
    bool faturar(int carga);
    void faturarPedido(int pedido, int empresa, const TDadosFaturamento& dados, const QDateTime& saida);
    void log(const QString& linha);
    int carga() const;
    bool m_faturando = false;
};

const TDeclaracaoTela& DeclaracaoFormFat();

} // namespace tavoren
