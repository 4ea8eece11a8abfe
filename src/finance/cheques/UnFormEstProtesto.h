#pragma once
// "Estorno de Protestos": the open receivable titles of every company in a protest status ('EP', 'PT', 'NE') under
// bound filters; "&Gravar" gives the marked ones back 'LA' through EstornarProtestos
// (finance/services/UnProtestoTitulos.h), with the date and employee of their latest 'LA' history row, their
// protest-status history rows deleted and the protest value and office the clerk corrected. A save that stops keeps
// nothing of itself. No screen of the program sets those statuses yet: the list fills once a flow writes them. See
// docs/cheques.md.

#include "UnListaCheques.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormEstProtesto : public TFormBase, public TControlesFiltro {
    Q_OBJECT
public:
    explicit TFormEstProtesto(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton* tbGravar = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusBar2 = nullptr;

    void ToolButton3Click();
    void tbGravarClick();
    void tbSairClick();

    void FormShow() override;

private:
    void gravar();

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormEstProtesto();

} // namespace tavoren
