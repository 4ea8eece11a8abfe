/*
 * Turns the print manager's filter into printed invoice drafts or a delivery manifest. Both
 * printing routines settle the filter first and ask for the printer next, so a refused name throws
 * before the choice appears and a cancelled choice prints nothing. For the drafts, one selection
 * and its bound values travel together, in marker order, to the routine the layout key picks.
 */
#include "EventosLayoutsNativos.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "printing/manager/UnImpressaoMatricial.h"
#include "printing/manifests/UnRomaneioTexto.h"
#include "reports/EventosRascunho.h"

#include <QMap>

namespace tavoren {

namespace {

// The markers CondicaoFiltro names ("f0", "f1" ...) in the order they appear.
void AcrescentarValores(const QMap<QString, QVariant>& Marcadores, QVariantList& Valores)
{
    // Looked up by index because the map sorts its keys as text: with eleven conditions "f10"
    // would come before "f2" and the values would bind to the wrong markers.
    for (int i = 0; i < Marcadores.size(); ++i)
        Valores << Marcadores.value(QStringLiteral("f%1").arg(i));
}

} // namespace

QString MontarSQLRascunhoNF(const TFiltroImpressao& Filtro, QVariantList& Valores)
{
    static const QMap<QString, QString> kColunas{
        {QStringLiteral("P_CARCOD"), QStringLiteral("p_carcod")},
        {QStringLiteral("P_NFCOD"), QStringLiteral("p_nfcod")},
        {QStringLiteral("P_PVCOD"), QStringLiteral("p_pvcod")},
        {QStringLiteral("P_STA"), QStringLiteral("p_sta")},
    };
    QMap<QString, QVariant> marcadores;
    const QString condicao = CondicaoFiltro(Filtro, kColunas, marcadores);
    // The company goes first because its marker stands ahead of the filter's in the statement;
    // P_CARCOD=15&P_PVCOD=12,13 gives the company, "15" and "12,13".
    Valores = {Sessao().Empresa};
    AcrescentarValores(marcadores, Valores);
    // The constant condition lets every filter condition start with " and " and keeps the
    // statement valid when the filter is empty.
    return SQLSelecaoRascunho(QStringLiteral("nfempparcod = :empresa")) + QStringLiteral("where 1 = 1\n") + condicao;
}

void ImprimirRascunhoNF(const QString& Chave, const TFiltroImpressao& Filtro)
{
    QVariantList valores;
    QString selecao = MontarSQLRascunhoNF(Filtro, valores);
    const QString porta = EscolherPortaImpressao();
    if (porta.isEmpty())
        return;
    const TAguarde aguarde(1);
    // The limit goes on a temporary copy, so selecao can still take the order clause below. An
    // unknown key is noticed only after this check, so without invoices it gets the message below
    // instead.
    if (!ExisteRegistro(selecao + QStringLiteral(" Limit 1;"), valores)) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    selecao += QStringLiteral(" Order by nfcarcod,nfparcod,nfnum ");
    if (Chave == QLatin1String("lay0001"))
        ImprimirRascunhoLay0001(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("lay0002"))
        ImprimirRascunhoLay0002(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("LAY_RASCUNHO_TEMBRAVI"))
        ImprimirRascunhoTembravi(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("LAY_RASCUNHO_MURKO"))
        ImprimirRascunhoMurko(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("LAY_RASCUNHO_QUENTARO"))
        ImprimirRascunhoQuentaro(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("lay0003"))
        ImprimirRascunhoLay0003(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("LAY_RASCUNHO_SOLMIRET"))
        ImprimirRascunhoSolmiret(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("LAY_RASCUNHO_DARNUPEL"))
        ImprimirRascunhoDarnupel(selecao, valores, porta, true);
    else
        MostrarMensagem(QStringLiteral("Layout: ") + Chave + QStringLiteral(" não configurado no sistema."),
                        tmAdvertencia);
}

void ImprimirRomaneioCarregamento(const TFiltroImpressao& Filtro)
{
    QList<int> cargas;
    // Repeated pairs add up here, while CondicaoFiltro would intersect them:
    // P_CARCOD=1,2&P_CARCOD=3 passes on loads 1, 2 and 3.
    for (const TCondicaoImpressao& c : Filtro) {
        if (c.Nome != QLatin1String("P_CARCOD"))
            throw EFiltroImpressao(c.Nome);
        for (qint64 v : c.Valores)
            cargas << int(v);
    }
    const QString porta = EscolherPortaImpressao();
    if (porta.isEmpty())
        return;
    const TAguarde aguarde(1);
    ImprimirRomaneioEntrega(cargas, porta);
}

} // namespace tavoren
