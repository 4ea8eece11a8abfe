/*
 * Builds the stock turnover filters from a parameter table and a screen declaration, then fills in
 * the session's company as the starting choice.
 */
#include "UnFormRelGiroEstoque.h"

#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"

#include <QLineEdit>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // P_EMP alone is coded as Codigos, matching the EditEmp entry given to MontarRelatorio for
    // several companies.
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_CONDICAO", "cbCondicao", C::Indice},
    };
    return p;
}

} // namespace

TFormRelGiroEstoque::TFormRelGiroEstoque(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelGiroEstoque(), Parametros(), QStringLiteral("tv_giro_estoque"),
                    {QStringLiteral("EditEmp")});
    // Has to follow MontarRelatorio, which creates the field. Setting text does not emit
    // editingFinished, so the lookup's SairCodigo is called directly.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditEmp"))) {
        e->setText(QString::number(Sessao().Empresa));
        if (auto* l = e->findChild<TCriadorLookup*>())
            l->SairCodigo();
    }
}

} // namespace tavoren
