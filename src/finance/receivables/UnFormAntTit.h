#pragma once
// The anticipation of receivable titles (menu "Financeiro" > "Contas a Receber" > "Antecipação de Títulos"): the
// company's open cheques, bank slips or card receivables listed under the filter with their anticipation fees (and
// card operation fees), marked, and anticipated into a cash desk by the title service (AnteciparTitulos,
// UnAntecipacaoTitulos.h), which locks them, computes their amounts again from their rows and writes everything in
// one transaction. A second tab lists the titles already anticipated with the fees their anticipation posted. Both
// print through the report viewer. Every filter value is bound.
//
// The list's fees come with its statement, computed by the expressions the anticipation uses; a row whose rate, date
// or card rate is typed computes its own again. F9 in a grid writes one value into a column of the marked rows.

#include "finance/services/UnAntecipacaoTitulos.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// What the two lists select by. Codes 0 and empty texts add no condition.
struct TFiltrosAntecipacao {
    int Empresa = 0;
    TTipoTituloAntecipacao Tipo = TTipoTituloAntecipacao::Cheque;
    bool QualquerData = false;
    int TipoData = 0;            // "Dt. Lançamento", "Dt. Vencimento", "Dt. Antecipação" (the anticipated ones)
    QDate Inicio, Fim;
    QString NotaFiscal, Documento, NossoNumero; // "N.Número" goes to the reports only
    int Cliente = 0, Grupo = 0, Cobranca = 0;
    // The titles to anticipate: the rate typed (% a month, 0 when it is no number), the date and the calculation.
    TDecimal Taxa;
    QDate DataAntecipacao;
    bool Compostos = true;
};

// The open titles of the kind with their amounts at the rate and date given, in due-date order.
TTrechoSQL SQLTitulosAntecipar(const TFiltrosAntecipacao& Filtros);
// The titles anticipated, with the fees their anticipation posted.
TTrechoSQL SQLTitulosAntecipados(const TFiltrosAntecipacao& Filtros);

// The controls of one tab's filter, found by the names the declaration gives them with the tab's suffix.
struct TFiltroAntTit {
    QComboBox* CBData = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QCheckBox* CBQData = nullptr;
    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditCli = nullptr, *EditNN = nullptr, *EditGrupo = nullptr,
              *EditTC = nullptr, *EditTCDes = nullptr;
    QGroupBox* RGTipoTitulo = nullptr;
    QTabWidget* Abas = nullptr;  // one page per kind
    TDBGrid* Grades[3] = {};
    QLabel* Status[3] = {};
};

class TFormAntTit : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAntTit(QWidget* parent = nullptr);

    TQuery QueryAnt, QueryAntd;
    TDataSource DsAnt, DsAntd;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    TFiltroAntTit Antecipar, Antecipados;
    QLineEdit *EditTaxaAntecip = nullptr, *EditCxCod = nullptr;
    QDateEdit* DtAntecipacao = nullptr;
    QGroupBox* RGTipoCalculo = nullptr;
    QAbstractButton* btnAntecipar = nullptr;

    // The kind chosen on a tab.
    TTipoTituloAntecipacao Tipo(const TFiltroAntTit& Filtro) const;
    TFiltrosAntecipacao Filtros(const TFiltroAntTit& Filtro) const;
    // The grid of the kind shown on the first tab.
    TDBGrid* GradeAtual() const;

    void Selecionar();           // "&Selecionar" of the first tab
    void SelecionarAntecipados(); // "&Selecionar" of the second tab
    void btnAnteciparClick();
    void Imprimir();             // "&Imprimir" of the first tab
    void ImprimirAntecipados();  // "&Imprimir" of the second tab
    // F9: asks one value and writes it into the selected column of the marked rows.
    void AtribuirMesmoValor();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void ligarFiltro(TFiltroAntTit& Filtro, const QString& Sufixo, TDataSource& Fonte);
    void mostrarTipo(TFiltroAntTit& Filtro);
    void mostrarTotais();
    void recalcularLinha();
    void imprimir(const TFiltroAntTit& Filtro, bool Antecipados);

    TGridCustomizado* m_marcas[3] = {};
    bool m_mostrada = false;
    bool m_recalculando = false;
};

const TDeclaracaoTela& DeclaracaoFormAntTit();

} // namespace tavoren
