#pragma once
// "Relatório de Comissão por RCA": for a period, a company and a supervisor (0 or empty: all), every representative's
// commission on his invoiced sales, the commission lost on returns (with the return reason's penalty), his open
// vouchers due in the period and the commission to pay, computed in the database from sd.vw_fat and sd.vw_cpr
// (db/functions/faturamento.sql); below, the invoices of the current representative. Nothing is written. The summary
// prints through the print manager ("RELATORIO_COMISSAO_VENDEDOR"), one representative's invoices through the
// desktop viewer ("tv_comissao_vendedor_doc"). A representative without the right to see others' sales gets his
// own row only. Key "formrelcomissao".

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QDateEdit;
class QLineEdit;
class QTabWidget;

namespace tavoren {

// The summary's statement: :de, :ate the period (invoices by emission, vouchers by due date), :emp the company, :sup
// the supervisor, :rca the only representative (0: every one). Sums in numeric.
QString SQLComissaoResumo();
// The detail's statement: :de, :ate the period, :rca the representative, :emp the company.
QString SQLComissaoDetalhe();
// Binds the statements' markers by name (a name the statement lacks is left out).
void AtribuirParametrosComissao(TQuery& Query, const QDate& De, const QDate& Ate, int Empresa, int Supervisor,
                                int Representante);

class TFormRelComissao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelComissao(QWidget* parent = nullptr);

    TConstrutorTela Tela{this};
    TQuery QueryComissao, QueryComissaoDoc;
    TDataSource DsComissao{&QueryComissao, false}, DsComissaoDoc{&QueryComissaoDoc, false};
    QTabWidget* PageControl1 = nullptr;
    QWidget *Filtros = nullptr, *TabSheet2 = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditEmp = nullptr, *EditSup = nullptr;

    // The summary, then the page "Comissão".
    void bbSelecionarClick();
    void Selecionar();
    // The invoices of the summary's current representative.
    void SelecionarDoc();
    // The summary through the print manager; an error is said as a warning.
    void bbImprimirClick();
    // The current representative's invoices in the desktop viewer (P_RCA=0 with an empty summary).
    void bbImprimirDocClick();

private:
    // The edit's text as a whole number, 0 when empty or none.
    static int Numero(const QLineEdit* Edit);
    int m_representante = 0; // the locked representative, 0 when the user sees everyone
};

const TDeclaracaoTela& DeclaracaoFormRelComissao();

} // namespace tavoren
