#pragma once
// The cash movement statement "Extrato de Movimentação de Caixa": the movements of one or several desks over a period
// with credit, debit and the running balance of each day from its opening balance, the opening and final balance of
// one desk, the totals, and the summaries by account, account group, cost centre and desk (UnExtratoCaixa.h). Prints
// through the report viewer ("tv_extrato_caixa", "tv_extrato_cx_layout_II", "tv_extrato_caixa_resumo") and exports
// the movements. Several desks, collection types, companies or cost centres may be chosen ("VÁRIOS").
// Reconciliation: the marked movements (double click) are reconciled by "&Conciliar", or undone by "&Desconciliar"
// (its caption while the radio shows the reconciled ones) for a user with "PERMITE_DESCONCILIAR_CXMV"; a bank account
// reconciled against its statement lines asks for them in TFormExtOFX, whose groups the panel "Extrato OFX" shows
// for one bank account.

#include "finance/services/UnExtratoCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>

class QAbstractButton;
class QProgressBar;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFrmExtrMovCx : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmExtrMovCx(QWidget* parent = nullptr);

    TQuery QueryMov, QueryContas, QueryGrupos, QueryCC, QueryCaixas, QueryOFX, QueryOFXLinhas;
    TDataSource DsMov, DsContas, DsGrupos, DsCC, DsCaixas, DsOFX, DsOFXLinhas;
    TConstrutorTela Componentes{this};
    QDateEdit *DTPDe = nullptr, *DTPAte = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditParCod = nullptr, *EditVlIni = nullptr,
              *EditVlFim = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *EditContaCod = nullptr,
              *EditDoc = nullptr, *EditEmpCod = nullptr, *EditEmpDes = nullptr, *EditCCCod = nullptr,
              *EditCCDes = nullptr, *EditSaldoInicial = nullptr, *EditSaldoFinal = nullptr, *EditEntradas = nullptr,
              *EditSaidas = nullptr, *EditDiferenca = nullptr;
    TDBGrid* DBGridMov = nullptr;
    QAbstractButton* bbConciliar = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* PanelOFX = nullptr;

    // The filters as typed.
    TFiltroExtrato Filtro() const;
    // "&Selecionar": the movements, the totals and the four summaries.
    void Selecionar();
    void bbImprimirClick();
    void bbResumoClick();
    void bbExportarClick();
    // "&Conciliar" / "&Desconciliar": every marked movement not yet reconciled / reconciled, then listed again.
    void bbConciliarClick();
    // The current movement reconciled, or its reconciliation undone when it has one. False when refused.
    // `PorExtrato`: whether each desk met so far reconciles through the bank statement, read once per desk.
    // `Feitos` counts the movements whose reconciliation was written or undone.
    bool Conciliar(QHash<int, bool>& PorExtrato, int& Feitos);
    void FormShow() override;

private:
    void imprimir(bool resumo);
    void atualizarTotais();
    void abrirExtratoBancario();
    void abrirLinhasExtratoBancario();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFrmExtrMovCx();

} // namespace tavoren
