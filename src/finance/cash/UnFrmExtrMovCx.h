#pragma once
// The cash movement statement "Extrato de Movimentação de Caixa": the movements of one or several desks over a period
// with credit, debit and the running balance of each day from its opening balance, the opening and final balance of
// one desk, the totals, and the summaries by account, account group, cost centre and desk (UnExtratoCaixa.h). Prints
// through the report viewer ("tv_extrato_caixa", "tv_extrato_cx_layout_II", "tv_extrato_caixa_resumo") and exports
// the movements. Several desks, collection types, companies or cost centres may be chosen ("VÁRIOS").

#include "ConstrutorTela.h"
#include "DataSet.h"
#include "UnBase.h"
#include "UnExtratoCaixa.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFrmExtrMovCx : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmExtrMovCx(QWidget* parent = nullptr);

    TQuery QueryMov, QueryContas, QueryGrupos, QueryCC, QueryCaixas;
    TDataSource DsMov, DsContas, DsGrupos, DsCC, DsCaixas;
    TConstrutorTela Componentes{this};
    QDateEdit *DTPDe = nullptr, *DTPAte = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditParCod = nullptr, *EditVlIni = nullptr,
              *EditVlFim = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *EditContaCod = nullptr,
              *EditDoc = nullptr, *EditEmpCod = nullptr, *EditEmpDes = nullptr, *EditCCCod = nullptr,
              *EditCCDes = nullptr, *EditSaldoInicial = nullptr, *EditSaldoFinal = nullptr, *EditEntradas = nullptr,
              *EditSaidas = nullptr, *EditDiferenca = nullptr;
    TDBGrid* DBGridMov = nullptr;

    // The filters as typed.
    TFiltroExtrato Filtro() const;
    // "&Selecionar": the movements, the totals and the four summaries.
    void Selecionar();
    void bbImprimirClick();
    void bbResumoClick();
    void bbExportarClick();
    void FormShow() override;

private:
    void imprimir(bool resumo);
    void atualizarTotais();
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFrmExtrMovCx();

} // namespace tavoren
