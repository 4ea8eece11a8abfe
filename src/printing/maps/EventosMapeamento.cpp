/*
 * Ties the print manager's map requests to the shared text-map routines.
 * TextoMapaSeparacaoCarregamento returns the bytes and ImprimirMapaSeparacaoCarregamento asks for
 * a printer and prints; both resolve the filters through AlvoFiltrosMapa and pass the same fixed
 * model, so preview and print share their query and columns. ImprimirMapaSeparacaoPedido picks by
 * key between this map and the per-order layouts.
 */
#include "EventosMapeamento.h"

#include "MapaPedidoTexto.h"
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
    // The subselect reads "linhas", a name the frame's query has to provide. Its distinct on
    // leaves one packaging per product, so the join cannot multiply the map's lines, and the
    // coalesce keeps the description of a product that has no principal packaging, since a null
    // would blank the whole concatenation.
    static const TModeloMapaTexto m{
        {19, 9, 15, 25, 88},
        TImpressaoMatricial::SequenciaInicial(),
        "estendresumido",
        "cast(prodes || coalesce(principal.uvedes, '') as varchar(100))",
        // The first principal packaging of each product of the map's lines.
        "left join marcas on marcascod = promarcascod left join (select distinct on (uveprocod) uveprocod, uvedes from "
        "uve where uvetipo = 'P' and uveprocod in (select pviprocod from linhas) order by uveprocod, uvecod) principal "
        "on principal.uveprocod = procod ",
        "",
        "proembmaster",
        "pvivlven",
        "pvobsped",
        false,
        false,
        true,
    };
    return m;
}

} // namespace

QByteArray TextoMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos,
                                          const QString& Porta)
{
    const std::optional<TAlvoMapa> a = AlvoFiltrosMapa(Cargas, Pedidos);
    return a ? TextoMapaTexto(ModeloGerenciador(), *a, Porta) : QByteArray();
}

void ImprimirMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    // Resolved before the dialog, so a run with nothing to map ends in the warning without asking
    // for a printer.
    const std::optional<TAlvoMapa> a = AlvoFiltrosMapa(Cargas, Pedidos);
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
    else if (Chave == QLatin1String("tv_mapa_sep_ped_lay02"))
        ImprimirMapaPedidoLay02(Cargas, Pedidos);
    else if (Chave == QLatin1String("tv_mapa_sep_ped_lay03"))
        ImprimirMapaPedidoLay03(Cargas, Pedidos);
    else if (Chave == QLatin1String("tv_mapa_sep_ped_lay04"))
        ImprimirMapaPedidoLay04(Cargas, Pedidos);
}

} // namespace tavoren
