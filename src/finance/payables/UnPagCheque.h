#pragma once
// The payment of payables with an own cheque (menu "Financeiro" > "Contas a Pagar" > "&Pagamento com Cheque"): the
// open payables of a party listed under the filter, the titles the cheque pays marked, the account chosen (which
// proposes its next cheque number, its agency and account and the company as issuer), the value and payee typed;
// "&Gravar" issues the cheque and puts the titles 'AC' through PagarComChequeProprio (UnChequeProprio.h), which
// numbers the cheque under the account's lock. A saved cheque - the one just issued, or one found by "&Buscar" -
// prints on a matrix printer in its bank's layout and as a copy through the report projects.
//
// States: browsing (after show, after Esc on a cheque being entered), entering a cheque (after "&Selecionar":
// marking on, "&Gravar" on) and showing a saved cheque (printing on).

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The open payables a cheque may pay: of the party (0: any) and, unless `QualquerData`, due between the dates.
TTrechoSQL SQLTitulosPagarCheque(int Parceiro, bool QualquerData, QDate Inicio, QDate Fim);

class TFrmPagCheque : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmPagCheque(QWidget* parent = nullptr);

    enum class TEstado { Consulta, Emissao, Emitido };

    TQuery QueryDoc, QueryCheque;
    TDataSource DsDoc, DsCheque;
    TConstrutorTela Componentes{this};

    QLineEdit *EditDev = nullptr, *EditCxCod = nullptr, *EditCxDes = nullptr, *EditNCheque = nullptr,
              *EditAg = nullptr, *EditCC = nullptr, *EditEmitente = nullptr, *EditNominal = nullptr,
              *EditValor = nullptr, *EditJuros = nullptr;
    QDateEdit *dti = nullptr, *dtf = nullptr, *dtLan = nullptr;
    QCheckBox* ChkQdata = nullptr;
    QGroupBox* RGTipoImpressao = nullptr;
    QLabel* LabelTotal = nullptr;
    TDBGrid* DBGridDoc = nullptr;
    QAbstractButton *tbGravar = nullptr, *sbImprimirCheque = nullptr, *sbCopia = nullptr;

    TEstado Estado() const { return m_estado; }
    // The marked titles' docv, exact.
    TDecimal Total() const { return m_total; }

    void tbSelecionarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick() { close(); }
    // "Valor" left: "Juros" is the part of the value above the marked titles' total.
    void EditValorExit();
    void sbImprimirChequeClick();
    void sbCopiaClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void mudarEstado(TEstado Estado);
    void limparCheque();
    void totalizar();
    // The saved cheque of QueryCheque on the screen, with its titles marked.
    void mostrarCheque();
    QString municipioEmpresa() const;

    TGridCustomizado* m_marcas = nullptr;
    TEstado m_estado = TEstado::Consulta;
    TDecimal m_total;
    bool m_numeroDigitado = false;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFrmPagCheque();

} // namespace tavoren
