#include "UnLFApPISCOFINS.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QDateEdit>

namespace tavoren {

TFormLFApPISCOFINS::TFormLFApPISCOFINS(QWidget* parent) : TFormBase(parent)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    Componentes.Construir(AreaCliente(), DeclaracaoFormLFApPISCOFINS(), {});
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

void TFormLFApPISCOFINS::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

void TFormLFApPISCOFINS::tbGerarClick()
{
    // The period goes to the report as it was chosen, an end before the start included.
    TRelatorioVisualizador r(QStringLiteral("tv_apura_piscofins_resumo"));
    r.AdicionarParametroData(QStringLiteral("P_DTINI"), false, Dti->date().startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTFIM"), false, Dtf->date().startOfDay());
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), Sessao().Empresa);
    r.Executar(0);
}

} // namespace tavoren
