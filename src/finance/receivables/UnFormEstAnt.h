#pragma once
// The reversal of anticipations (menu "Financeiro" > "Contas a Receber" > "Estorno de Antecipação", direction
// "RECEBER"): advanced receivables ('AN') of every company of the group listed under the filter, marked, the amount
// to reverse adjusted per title, and handed to the title service (TDMDoc.EstornarAntecipacaoDocumentos), which posts
// an 'EL' debit of that amount on each title's desk and company's reversal account and puts the titles back to
// their earlier status, all in one transaction. The anticipation's own movements stay. Every filter value is bound.
// With the company's "conf_alt_comp_est_ant" the clerk may date the reversal; otherwise it takes the anticipation's
// date.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormEstAnt : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstAnt(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QComboBox* cbTipoData = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr, *DTPcompetencia = nullptr;
    QCheckBox *CheckQData = nullptr, *CBCompetencia = nullptr;
    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditTCCod = nullptr, *EditDev = nullptr, *EditValor = nullptr;
    QGroupBox* GroupBoxEstorno = nullptr;
    TDBGrid* DBGridDoc = nullptr;
    QAbstractButton* tbGravar = nullptr;

    // "&Selecionar" (ToolButton3Click): the list under the filter.
    void Selecionar();
    // "&Estornar" (tbGravarClick): the marked titles' anticipations reversed.
    void tbGravarClick();
    void tbSairClick() { close(); }
    void CBCompetenciaClick();
    void FormShow() override;

private:
    void mostrarTotal();

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormEstAnt();

} // namespace tavoren
