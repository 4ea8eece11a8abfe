/*
 * Expedites a chosen load, working on the load query of the sales data module, which the map
 * reprint screen uses too. The search fills that query, the "Expedir" button follows whether it
 * shows a load, and Expedir hands the load's code and company to ExpedirCarga. Leaving the form
 * with a load still shown first offers to expedite it. The data module must exist before the form
 * is constructed, or ven throws.
 */
#include "UnFormExped.h"

#include "UnServicoExpedicaoCarga.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "sales/datamodule/UnDMVen.h"

#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

TDMVen& ven()
{
    if (!DMVen())
        throw std::logic_error("TFormExped needs the sales data module");
    return *DMVen();
}

} // namespace

TFormExped::TFormExped(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaBotao(this, 24);
    Componentes.Construir(AreaCliente(), DeclaracaoFormExped(), {{"car", &ven().DsCar}});
    setWindowTitle(QStringLiteral("Expedição de Carregamentos"));
    // The data module's load record enables "Expedir" while it shows a load.
    RegistrarTelaGlobal(QStringLiteral("TFormExped"), this);
    tbExpedir->setEnabled(false);
}

void TFormExped::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &ven().QueryCar);
    // The shared query may already show a load when the screen opens, so the state is read again
    // here and not left as the constructor set it.
    tbExpedir->setEnabled(cargaMostrada());
}

bool TFormExped::cargaMostrada() const
{
    const TQuery& q = ven().QueryCar;
    // The order matters: a closed or empty query has no row to take the code from, so the field is
    // read last.
    return q.Active() && !q.IsEmpty() && q[u"carcod"].AsInteger() > 0;
}

void TFormExped::tbBuscarClick()
{
    // Invoiced and mapped loads of the company, never expedited.
    TConsultaBusca busca({{"carcod", "Carregamento"}, {"carempparcod", "Empresa"}, {"carsta", "Status"}},
                         QStringLiteral("car"),
                         QStringLiteral("carempparcod = :1 and carsta <> 'EX' and exists (select 1 from cars where "
                                        "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT') "
                                        "and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = "
                                        "carempparcod and carscarsta = 'MP') and not exists (select 1 from cars where "
                                        "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'AT')"),
                         {Sessao().Empresa}, 0);
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    MostrarPesquisaDataSource(busca, &ven().DsCar, &ven().QueryCar[u"carcod"], true);
    tbExpedir->setEnabled(cargaMostrada());
}

bool TFormExped::Expedir()
{
    if (!cargaMostrada())
        return false;
    TQuery& q = ven().QueryCar;
    const int carga = q[u"carcod"].AsInteger(), empresa = q[u"carempparcod"].AsInteger();
    // Asked again by key because the row on screen may have been read a while ago. This gives an
    // early, clear message; the deciding test is the one ExpedirCarga makes under the row lock.
    if (CargaExpedida(empresa, carga)) {
        MostrarMensagem(QStringLiteral("Este carregamento já foi Expedido."), tmAdvertencia);
        return false;
    }
    try {
        // The wait object lives in the try block alone, so it is destroyed before the success
        // message below is shown.
        const TAguarde aguarde(2);
        ExpedirCarga(empresa, carga);
    } catch (const std::exception& e) {
        // Another workstation expedited it meanwhile, or the database refused: the load keeps its status.
        FecharAguarde();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    tbExpedir->setEnabled(false);
    MostrarMensagem(QStringLiteral("Carregamento aguardando trânsito."), tmInformacao);
    // While the query is closed cargaMostrada is false, so FormClose does not ask about the load
    // just expedited.
    q.Close();
    q.ExecutarAposRolagem();
    return true;
}

void TFormExped::tbSairClick()
{
    close();
}

void TFormExped::FormClose(TCloseAction& Action)
{
    if (cargaMostrada()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja expedir este carregamento antes de sair?"),
                                      tmConfirmaGravacao);
        // Cancelling returns before the query is closed, so the form stays open with its load
        // still shown.
        if (r == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrYes)
            Expedir();
    }
    ven().QueryCar.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
