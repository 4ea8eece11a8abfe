#include "EventosMapeamento.h"

#include "QuadroMapaTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "printing/manager/UnImpressaoMatricial.h"

namespace tavoren {

namespace {

// The print manager's map: the product's description with its packaging's, the short address, the order's own
// observation for the map's print.
const TModeloMapaTexto& ModeloGerenciador()
{
    static const TModeloMapaTexto m{
        {19, 9, 15, 25, 88},
        TImpressaoMatricial::SequenciaInicial(),
        "estendresumido",
        "cast(prodes || coalesce(principal.uvedes, '') as varchar(100))",
        // The first principal packaging of each product of the map's orders.
        "left join marcas on marcascod = promarcascod left join (select distinct on (uveprocod) uveprocod, uvedes from "
        "uve where uvetipo = 'P' and uveprocod in (select pviprocod from pv join pvi on pvipvcod = pvcod and "
        "pvipvempparcod = pvempparcod where {onde}) order by uveprocod, uvecod) principal on principal.uveprocod = "
        "procod ",
        "procod, principal.uvedes",
        "proembmaster",
        "pvivlven",
        "pvobsped",
        false,
        false,
        true,
    };
    return m;
}

// The names the map takes and the columns of pv they stand for.
const QMap<QString, QString>& ColunasMapa()
{
    static const QMap<QString, QString> c{
        {QStringLiteral("P_CARCOD"), QStringLiteral("pvcarcod")},
        {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")},
        {QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")},
    };
    return c;
}

// The orders of the filters: the loads' when the load filter names one, otherwise the listed orders'. Neither: none.
std::optional<TAlvoMapa> Alvo(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    TAlvoMapa a;
    a.DeCarga = !ValoresFiltro(Cargas, QStringLiteral("P_CARCOD")).isEmpty();
    const TFiltroImpressao& filtro = a.DeCarga ? Cargas : Pedidos;
    a.Condicao = QStringLiteral("1 = 1") + CondicaoFiltro(filtro, ColunasMapa(), a.Valores);
    // The loads of the map's orders.
    a.CondicaoCarga = QStringLiteral("exists (select 1 from pv where pvcarcod = carcod and pvempparcod = carempparcod "
                                     "and pvempparcod = :empresa and (")
                      + a.Condicao + QStringLiteral("))");
    if (!a.DeCarga && ValoresFiltro(Pedidos, QStringLiteral("P_PVCOD")).isEmpty())
        return std::nullopt;
    return a;
}

} // namespace

QByteArray TextoMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos,
                                          const QString& Porta)
{
    const std::optional<TAlvoMapa> a = Alvo(Cargas, Pedidos);
    return a ? TextoMapaTexto(ModeloGerenciador(), *a, Porta) : QByteArray();
}

void ImprimirMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    const std::optional<TAlvoMapa> a = Alvo(Cargas, Pedidos);
    if (!a) {
        MostrarMensagem(QStringLiteral("Nenhum carregamento ou pedido para o mapa de separação."), tmAdvertencia);
        return;
    }
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid())
        return;
    ImprimirMapaTexto(ModeloGerenciador(), *a, escolha.toList().value(0).toString(), QStringLiteral("Mapa.txt"), true);
}

void ImprimirMapaSeparacaoPedido(const QString& Chave, const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    if (Chave == QLatin1String("tv_mapa_sep_ped_lay01"))
        ImprimirMapaSeparacaoCarregamento(Cargas, Pedidos);
    else if (Chave == QLatin1String("tv_mapa_sep_ped_lay02") || Chave == QLatin1String("tv_mapa_sep_ped_lay03")
             || Chave == QLatin1String("tv_mapa_sep_ped_lay04"))
        MostrarMensagem(QStringLiteral("O layout \"%1\" ainda não está disponível.").arg(Chave), tmAdvertencia);
}

} // namespace tavoren
