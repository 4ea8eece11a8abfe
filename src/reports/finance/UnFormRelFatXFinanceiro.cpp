/*
 * Collects the invoice filters and turns the operation kind into two parameters. Most filters go
 * from control to parameter by the table alone; the kind edit needs code, so the constructor hooks
 * Tipos() in for the rows coded Proprio. Tipos() returns either a flag or a quoted list, or
 * nothing when a code is refused.
 */
#include "UnFormRelFatXFinanceiro.h"

#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "CheckQData", C::SimNao},
        {"P_TPDT", "ComboData", C::Indice},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_FORN", "EditFornCod", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCliCod", C::Codigo},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_OPNF", "EditOpnfCod", C::Codigos},
        // "S" with no kind of operation, "N" with one or several
        {"P_TOPNFA", "EditTipoOpnfCod", C::Proprio},
        // the kinds as an IN list: '0', '0','VE' or 'VE','BO'
        {"P_TOPNF", "EditTipoOpnfCod", C::Proprio},
        {"P_PAR", "Editpar", C::Codigo},
        {"P_COB", "EditTCCod", C::Codigo},
        {"P_PLPG", "EditPPCod", C::Codigo},
        {"P_NFSTA", "RGEx", C::Indice},
        {"P_NF", "Editnfnum", C::Texto},
        {"P_SERIE", "EditSerie", C::Texto},
        {"P_ESPECIE", "EditNFEspecie", C::Texto},
        // the load the screen filters by
        {"P_CARCOD", "EditCarCod", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelFatXFinanceiro::TFormRelFatXFinanceiro(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelFatXFinanceiro(), Parametros(), QStringLiteral("tv_consulta_faturado_x_financeiro"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditOpnfCod"), QStringLiteral("EditTipoOpnfCod")});
    // Both Proprio rows read the same edit, so the parameter's name decides between flag and list.
    Filtros.ValorProprio = [this](const TParametroRelatorio& p) { return Tipos(QLatin1String(p.Nome) == u"P_TOPNFA"); };
}

std::optional<QString> TFormRelFatXFinanceiro::Tipos(bool Marca) const
{
    const QString texto = findChild<QLineEdit*>(QStringLiteral("EditTipoOpnfCod"))->text().trimmed();
    if (Marca)
        return texto.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    if (texto.isEmpty())
        return QStringLiteral("'0'");
    // VÁRIOS in the code edit means the codes themselves stand in the description edit, comma
    // separated: "VE, BO" loses its space and splits into VE and BO.
    const bool varios = texto == QStringLiteral("VÁRIOS");
    const QStringList tipos =
        varios ? findChild<QLineEdit*>(QStringLiteral("EditTipoOpnfCodDes"))->text().remove(u' ').split(u',', Qt::SkipEmptyParts)
               : QStringList{texto};
    // Letters and digits alone, four at most, so no quote or comma can get into the literals built
    // below.
    static const QRegularExpression letras(QStringLiteral("^[A-Za-z0-9]{1,4}$"));
    // A single code keeps the leading '0', so ve gives '0','VE'; several codes go without it.
    QStringList lista = varios ? QStringList() : QStringList{QStringLiteral("'0'")};
    for (const QString& t : tipos) {
        if (!letras.match(t).hasMatch()) {
            MostrarMensagem(QStringLiteral("O código informado em \"Tipo Operação\" não é válido: %1. Informe o código ou "
                                           "escolha-o na pesquisa.").arg(texto),
                            tmAdvertencia);
            // One bad code refuses the whole list; nullopt keeps that apart from the '0' of an
            // empty edit.
            return std::nullopt;
        }
        lista << QLatin1Char('\'') + t.toUpper() + QLatin1Char('\'');
    }
    return lista.join(QLatin1Char(','));
}

} // namespace tavoren
