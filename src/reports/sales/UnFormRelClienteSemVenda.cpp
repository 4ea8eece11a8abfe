/*
 * Feeds the report of clients without sales, where several filters accept more than one code. The
 * constructor gives the base the parameter table, the list of those fields and the
 * representative's field, then sets up the days edit.
 */
#include "UnFormRelClienteSemVenda.h"

#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"

#include <QLineEdit>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The rows coded Codigos or RepresentanteCodigos are exactly the fields listed in the
    // constructor as taking several codes; a field moved to or from that kind has to change in
    // both places.
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_SUP", "EditSup", C::Codigos},
        {"P_RCA", "EditRca", C::RepresentanteCodigos},
        {"P_CATRCA", "EditCR", C::Codigos},
        {"P_FORN", "EditForn", C::Codigos},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigos},
        {"P_LOC", "EditLoc", C::Codigos},
        {"P_AV", "EditAV", C::Codigos},
        {"P_DIAS", "EditDias", C::Inteiro},
        {"P_ATRASO", "rgAtraso", C::Indice},
        {"P_CLIBLOQ", "rgCliBloq", C::Indice},
        {"P_ORDEM", "rgOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelClienteSemVenda::TFormRelClienteSemVenda(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // "EditRca" appears twice: in the list as a field of several codes, and alone as the
    // representative's field that may be locked.
    MontarRelatorio(DeclaracaoFormRelClienteSemVenda(), Parametros(), QStringLiteral("tv_cliente_sem_venda"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditSup"), QStringLiteral("EditCR"),
                     QStringLiteral("EditRca"), QStringLiteral("EditAV"), QStringLiteral("EditGrupoCli"),
                     QStringLiteral("EditLoc"), QStringLiteral("EditForn")},
                    "EditRca");
    if (auto* dias = findChild<QLineEdit*>(QStringLiteral("EditDias"))) {
        // The report starts from one day without sales until the user types another number.
        dias->setText(QStringLiteral("1"));
        TEventosControle::De(dias)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    }
}

} // namespace tavoren
