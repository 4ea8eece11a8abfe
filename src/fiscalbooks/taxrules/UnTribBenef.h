#pragma once
// "Tributação por Benefício" (TFormTribBenef, key "formtribbenef"): the tax group a product takes under a tax benefit
// (tribbenef), per regime, origin state (the town of a company under that regime) and destination (the states of
// that company's price books). "&Selecionar" lists the products the filters find; under the product at the cursor,
// one row per regime, states and benefit, on one page per regime the companies are under. There is no edit mode:
// each posted row is written at once by its key (one upsert, so a failed write keeps the rule it had), a group of 0
// or none deleting it (the row turns red). F7/F8 repeat the group over the page's rows (TGradeRegras).
// Layout: UnTribBenefTela.cpp.

#include "UnFormTribPro.h"
#include "UnGradeRegras.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TCriadorLookupGrid;

const TDeclaracaoTela& DeclaracaoFormTribBenef();

class TFormTribBenef : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribBenef(QWidget* parent = nullptr);
    ~TFormTribBenef() override;

    TQuery QPro, QTribBenef;
    TDataSource DsPro, DsTribBenef;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbBuscar = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr; // one (empty) page per regime of the companies, over the rules grid
    TDBGrid *DBGridPro = nullptr, *DBGridTribBenef = nullptr;
    QLabel* LabelRegistros = nullptr;

    TGradeRegras* Grade() const { return m_grade; }
    // The regimes of the pages, in their order.
    QList<int> Regimes() const { return m_regimes; }
    void EscolherRegime(int Regime);
    void EscolherSituacao(int Indice);
    TFiltroTribPro Filtro() const;

    void tbBuscarClick();
    void tbSairClick();
    void SituacaoClick();

private:
    void MontarPaginas();
    void FiltrarPagina();
    void QProAfterScroll(TDataSet& DataSet);
    void QTribBenefBeforePost(TDataSet& DataSet);

    TGradeRegras* m_grade = nullptr;
    TCriadorLookupGrid* m_lookup = nullptr;
    bool m_lookupLigado = false;
    QList<int> m_regimes;
    TFiltroTribPro m_filtro;
};

} // namespace tavoren
