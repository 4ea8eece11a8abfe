/*
 * Sets up the client list as a print manager operation, with no viewer report named. The table
 * ties the operation's parameters to the screen's controls, the constructor sets the starting
 * values, and the click handler turns exceptions from the base form's printing into a message.
 */
#include "UnFormRelListaCliente.h"

#include "framework/widgets/EventosMensagem.h"

#include <exception>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_RCA", "EditRCA", C::Inteiro},
        {"P_LOC", "EditLoc", C::Inteiro},
        // the state's letters
        {"P_UF", "EditUF", C::TextoOuZero},
        {"P_MUN", "EditMun", C::Inteiro},
        {"P_ROTA", "EditRota", C::Inteiro},
        {"P_RA", "EditRA", C::Inteiro},
        {"P_GRUPOCLI", "EditGrupoCli", C::Inteiro},
        {"P_AV", "EditAV", C::Inteiro},
        {"P_CLIBLOQ", "cbSTACli", C::Indice},
        {"P_AGRUP", "cbGrupo", C::IndiceMais1},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_DTCAD", "cbCad", C::SimNao},
        {"P_DTCADDE", "dtCadDe", C::DataCurta},
        {"P_DTCADATE", "dtCadAte", C::DataCurta},
        {"P_DTCOMP", "cbComp", C::SimNao},
        {"P_DTCOMPDE", "dtCompDe", C::DataCurta},
        {"P_DTCOMPATE", "dtCompAte", C::DataCurta},
        {"P_FORN", "EditForn", C::Inteiro},
        {"P_PRO", "EditPro", C::Inteiro},
    };
    return p;
}

} // namespace

TFormRelListaCliente::TFormRelListaCliente(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelListaCliente(), Parametros(), {}, {}, nullptr, QStringLiteral("RELATORIO_CLIENTE"));
    Filtros.Iniciar({{"cbCad", 1}, {"cbComp", 1}});
}

void TFormRelListaCliente::bbImprimirClick()
{
    try {
        // Without the class name this would call itself without end.
        TFormBaseRelFiltros::bbImprimirClick();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
