// The approval screen's print of the order shown: the report project "PV.RAV" fed by the order's header and items,
// or the text for a matrix printer (reports/ImpressaoPedidoTexto.h). Nothing is written to the database.

#include "UnPVAprov.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "reports/UnDMImpressao.h"
#include "reports/ImpressaoPedidoTexto.h"

#include <QCoreApplication>

#include <memory>

namespace tavoren {

namespace {

// QAuxPV: the order with its names.
const char* const kCabecalho =
    "select pvempparcod, pvcod, pvdlanc, cast(vend.pardes as varchar(80)) as vendedor, cast(tcdes as varchar(40)) as "
    "tcdes, cast(opnfdes as varchar(40)) as opnfdes, cast(cli.pardes as varchar(80)) as cliente, "
    "cast(cli.parfan as varchar(80)) as parfan, cast(cli.parcnpjcpf as varchar(18)) as parcnpjcpf, cli.parierg, "
    "cli.parcod, cast(cli.par_inscr_produtor as varchar(50)) as par_inscr_produtor, pvvt, "
    "cast((select ppdes from pp where ppcod = pvppcod) as varchar(254)) as ppdes "
    "from pv join tc on pvtccod = tccod join par cli on cli.parcod = pvcliparcod "
    "join par vend on vend.parcod = pvparcod join opnf on opnfcod = pvopnfcod and pvcod = :0 and pvempparcod = :1";

// QAuxPVI: one row per item, whatever the registers hold: the unit is the item's sub-segment's packaging of the
// product in the order's company (one, however many companies pack it), and an item whose product lacks a segment,
// brand or sub-segment prints with what it has instead of dropping out of the print.
const char* const kItens =
    "select procod, cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) "
    "as varchar(254)) as prodes, (select uveun from uve where uveprocod = procod and uvessegcod = pviuvessegcod and "
    "coalesce(uveestempparcod, pvipvempparcod) = pvipvempparcod order by uveestempparcod nulls last, uvecod limit 1) "
    "as uveun, pviqtde, (pvivvate / nullif(pviuvemult, 0)) as valorunit, (pvivvate * pviqtde) as total from pvi "
    "join pro on procod = pviprocod left join seg on prosegcod = segcod left join marcas on promarcascod = marcascod "
    "left join sseg on ssegcod = pviuvessegcod where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq";

} // namespace

void TFormPVAprov::tbImprimirClick()
{
    const int pedido = CodigoPedido();
    TQuery cabecalho(QString::fromLatin1(kCabecalho));
    cabecalho.Open(QVariantList{pedido, Sessao().Empresa});
    if (pedido <= 0 || cabecalho.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    tbImprimir->setEnabled(false);
    // Given back however the print ends, a refused or failed one too.
    const std::shared_ptr<void> devolver(nullptr, [this](void*) { tbImprimir->setEnabled(true); });
    m_tipoImpressora.clear();
    if (!EscolherTipoImpressora(*this))
        return;
    QCoreApplication::processEvents();
    try {
        if (m_tipoImpressora != QLatin1String("MATRICIAL")) {
            TQuery itens(QString::fromLatin1(kItens));
            itens.Open(QVariantList{pedido, Sessao().Empresa});
            DMImpressao().ExecutarProjetoRave(QStringLiteral("PV.RAV"), {QStringLiteral("Data"), QStringLiteral("FormaPag")},
                                              {CidadeDataPedido(Sessao().Empresa), cabecalho[u"ppdes"].AsString()},
                                              &itens);
            return;
        }
        const QString login =
            AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), Sessao().Usuario)
                .toString();
        const QVariant escolha = MostrarEscolhaImpressora(login.toUpper() + QStringLiteral(", prepare a impressora:"));
        if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
            return;
        TAguarde aguarde(1);
        ImprimirPedidoTexto(pedido, escolha.toList().first().toString());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVAprov::ImprimirPedidoTexto(int Pedido, const QString& Porta)
{
    TQuery pv(QString::fromLatin1(kCabecalho));
    pv.Open(QVariantList{Pedido, Sessao().Empresa});
    if (pv.IsEmpty())
        return;
    TQuery itens(QString::fromLatin1(kItens));
    itens.Open(QVariantList{Pedido, Sessao().Empresa});
    const QString dinheiro = QStringLiteral("#,##0.00");
    const TCabecalhoPedidoTexto c = CabecalhoPedidoTexto(pv);
    QList<TItemPedidoTexto> linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas.append({itens[u"procod"].AsString(), itens[u"prodes"].AsString(), itens[u"uveun"].AsString(),
                       FormatFloat(dinheiro, itens[u"valorunit"].AsFloat()),
                       FormatFloat(QStringLiteral("0.##########"), itens[u"pviqtde"].AsFloat()),
                       FormatFloat(dinheiro, itens[u"total"].AsFloat())});
    TImpressaoTexto saida(Porta, QStringLiteral("Pedido.txt"));
    EscreverPedidoTexto(saida, CidadeDataPedido(Sessao().Empresa), c, linhas);
    saida.Fechar();
}

} // namespace tavoren
