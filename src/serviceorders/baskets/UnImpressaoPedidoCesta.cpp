/*
 * Prints one basket order, either as plain text for a matrix printer or through a report project.
 * ImprimirPedidoCesta is the entry from the screen: it checks that the order can be read, asks for
 * the printer type, and hands over to the text or the graphic print. Both prints receive only the
 * order and company numbers and open the header and items again in queries of their own, through
 * the same two opening functions, so that both show the same columns. Those functions fill a query
 * owned by the caller, which has to outlive the print that reads it.
 */
#include "UnImpressaoPedidoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "reports/ImpressaoPedidoTexto.h"
#include "reports/UnDMImpressao.h"

#include <QCoreApplication>

namespace tavoren {

namespace {

// The basket order's plan is a plpg row (pvplpgcod).
const char* const kCabecalho =
    "select pvempparcod, pvcod, pvdlanc, cast(vend.pardes as varchar(80)) as vendedor, cast(tcdes as varchar(40)) as "
    "tcdes, cast(opnfdes as varchar(40)) as opnfdes, cast(cli.pardes as varchar(80)) as cliente, "
    "cast(cli.parfan as varchar(80)) as parfan, cast(cli.parcnpjcpf as varchar(18)) as parcnpjcpf, cli.parierg, "
    "cli.parcod, pvvt, cast((select plpgdes from plpg where plpgcod = pvplpgcod) as varchar(254)) as ppdes "
    "from pv join tc on pvtccod = tccod join par cli on cli.parcod = pvcliparcod "
    "join par vend on vend.parcod = pvparcod join opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod = :1";

// The derived items carry the packaging's code, not its sub-segment: the unit is that packaging's.
const char* const kItens =
    "select procod, cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) "
    "as varchar(254)) as prodes, uveun, pviqtde, (pvivvate / nullif(pviuvemult, 0)) as valorunit, "
    "(pvivvate * pviqtde) as total from pvi join pro on procod = pviprocod left join uve on uvecod = pviuvecod "
    "left join seg on prosegcod = segcod left join marcas on promarcascod = marcascod left join sseg on ssegcod = "
    "uvessegcod where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq";

} // namespace

// The client, rep, document type and operation are inner joins, so a missing one removes the row.
// The payment plan is a scalar subquery instead: an order without a plan still prints, with ppdes
// null.
void AbrirCabecalhoPedidoCesta(TQuery& c, int Pedido, int Empresa)
{
    c.Close();
    c.SetSQL(QString::fromLatin1(kCabecalho));
    c.Open(QVariantList{Pedido, Empresa});
}

// Packaging, segment, brand and sub-segment are left joins, so an item lacking them keeps its
// line. An item whose packaging multiplier is 0 gets a null unit value through nullif, not a
// division error. With pvivvate 24, pviuvemult 12 and pviqtde 2, valorunit is 2 and total is 48:
// the total uses the packaging's price, not the unit's.
void AbrirItensPedidoCesta(TQuery& i, int Pedido, int Empresa)
{
    i.Close();
    i.SetSQL(QString::fromLatin1(kItens));
    i.Open(QVariantList{Pedido, Empresa});
}

void ImprimirPedidoCestaTexto(int Pedido, int Empresa, const QString& Porta)
{
    TQuery pv, itens;
    AbrirCabecalhoPedidoCesta(pv, Pedido, Empresa);
    // ImprimirPedidoCesta has already refused an empty header; this covers a direct call, before
    // the output is created.
    if (pv.IsEmpty())
        return;
    AbrirItensPedidoCesta(itens, Pedido, Empresa);
    const QString dinheiro = QStringLiteral("#,##0.00");
    QList<TItemPedidoTexto> linhas;
    // The values become text here, so the writer receives finished strings. Money has two fixed
    // decimals; the quantity's mask shows decimals only where there are some, up to ten.
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas.append({itens[u"procod"].AsString(), itens[u"prodes"].AsString(), itens[u"uveun"].AsString(),
                       FormatFloat(dinheiro, itens[u"valorunit"].AsFloat()),
                       FormatFloat(QStringLiteral("0.##########"), itens[u"pviqtde"].AsFloat()),
                       FormatFloat(dinheiro, itens[u"total"].AsFloat())});
    TImpressaoTexto saida(Porta, QStringLiteral("Pedido.txt"));
    EscreverPedidoTexto(saida, CidadeDataPedido(Empresa), CabecalhoPedidoTexto(pv), linhas);
    saida.Fechar();
}

void ImprimirPedidoCestaGrafico(int Pedido, int Empresa)
{
    TQuery pv, itens;
    AbrirCabecalhoPedidoCesta(pv, Pedido, Empresa);
    AbrirItensPedidoCesta(itens, Pedido, Empresa);
    // The header's parcod is the client's, so this is the client's city, while CidadeDataPedido
    // below is given the company.
    const QString cidade = AbrirConsultaValor(QStringLiteral("select mundes from par join mun on parcod=:0 and "
                                                             "parmuncod=muncod"),
                                              pv[u"parcod"].AsInteger())
                               .toString();
    // Names and values are paired by position, so a new parameter goes at the same place in both
    // lists. The items travel as a pointer to a local query, valid only until this function
    // returns.
    DMImpressao().ExecutarProjetoRave(QStringLiteral("PV.RAV"),
                                      {QStringLiteral("Cidade"), QStringLiteral("Data"), QStringLiteral("FormaPag")},
                                      {cidade, CidadeDataPedido(Empresa), pv[u"ppdes"].AsString()}, &itens);
}

bool ImprimirPedidoCesta(ITipoImpressora& Tela, const QString& Tipo, int Pedido, int Empresa)
{
    TQuery pv;
    AbrirCabecalhoPedidoCesta(pv, Pedido, Empresa);
    // Tested before the dialog, so the user isn't asked for a printer when there is nothing to
    // print.
    if (Pedido <= 0 || pv.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return false;
    }
    if (!EscolherTipoImpressora(Tela))
        return false;
    QCoreApplication::processEvents();
    // Tipo is a reference and is read only now, after the dialog has closed; a copy taken earlier
    // would miss the answer. Any text other than "MATRICIAL", an empty one included, takes the
    // graphic path.
    if (Tipo != QLatin1String("MATRICIAL")) {
        ImprimirPedidoCestaGrafico(Pedido, Empresa);
        return true;
    }
    const QString login =
        AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), Sessao().Usuario).toString();
    const QVariant escolha = MostrarEscolhaImpressora(login.toUpper() + QStringLiteral(", prepare a impressora:"));
    // A choice arrives as a list whose first element is the port. Anything else, or an empty list,
    // ends without printing.
    if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
        return false;
    TAguarde aguarde(1);
    ImprimirPedidoCestaTexto(Pedido, Empresa, escolha.toList().first().toString());
    return true;
}

} // namespace tavoren
