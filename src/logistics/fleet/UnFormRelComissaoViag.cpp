/*
 * Collects the filters of the trip commission report and hands them to the report viewer as named
 * parameters. The constructor builds the screen and sets its starting values; the print handler
 * reads the widgets at the moment of the click, so nothing is stored between two runs.
 */
#include "UnFormRelComissaoViag.h"

#include "framework/data/EventosConsulta.h"
#include "reports/UnRelatorioJasper.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

TFormRelComissaoViag::TFormRelComissaoViag(QWidget* parent) : TFormBase(parent)
{
    // Must come first: the widget members are null until Construir fills them through the
    // declaration's Em entries.
    Componentes.Construir(AreaCliente(), DeclaracaoFormRelComissaoViag(), {});
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    cbOrdem->setCurrentIndex(0);
}

void TFormRelComissaoViag::bbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_comissao_motorista"));
    // An invalid QTime makes QDateTime take midnight, so both ends of the period are sent as their
    // date at 00:00:00.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(Dti->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(Dtf->date(), QTime()));
    r.AdicionarParametro(QStringLiteral("P_EMP"), EditEmp->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_MOT"), EditMot->text().trimmed());
    // The combo counts from 0 and the report from 1: "Motorista" is index 0 and goes as 1,
    // "Carregamento" is index 5 and goes as 6.
    r.AdicionarParametroInteiro(QStringLiteral("P_CLASSIF"), cbOrdem->currentIndex() + 1);
    r.Executar(0);
}

} // namespace tavoren
