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
#include "reports/ImpressaoPedidoTexto.h"

#include <QMap>

namespace tavoren {

namespace {

// The markers CondicaoFiltro names ("f0", "f1" ...) in the order they appear.
void AcrescentarValores(const QMap<QString, QVariant>& Marcadores, QVariantList& Valores)
{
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
    Valores = {Sessao().Empresa};
    AcrescentarValores(marcadores, Valores);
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
    if (!ExisteRegistro(selecao + QStringLiteral(" Limit 1;"), valores)) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    selecao += QStringLiteral(" Order by nfcarcod,nfparcod,nfnum ");
    static const QStringList kPorVir{QStringLiteral("LAY_RASCUNHO_TEMBRAVI"), QStringLiteral("LAY_RASCUNHO_MURKO"),
                                     QStringLiteral("LAY_RASCUNHO_QUENTARO"), QStringLiteral("LAY_RASCUNHO_SOLMIRET"),
                                     QStringLiteral("LAY_RASCUNHO_DARNUPEL")};
    if (Chave == QLatin1String("lay0001"))
        ImprimirRascunhoLay0001(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("lay0002"))
        ImprimirRascunhoLay0002(selecao, valores, porta, true, false);
    else if (Chave == QLatin1String("lay0003"))
        ImprimirRascunhoLay0003(selecao, valores, porta, true, false);
    else if (kPorVir.contains(Chave))
        MostrarMensagem(QStringLiteral("O layout \"%1\" ainda não está disponível.").arg(Chave), tmAdvertencia);
    else
        MostrarMensagem(QStringLiteral("Layout: ") + Chave + QStringLiteral(" não configurado no sistema."),
                        tmAdvertencia);
}

void ImprimirPedidoVenda(const QString& Chave, const TFiltroImpressao& Filtro)
{
    static const QMap<QString, QString> kColunas{{QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")},
                                                 {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")}};
    TFiltroImpressao filtro;
    for (const TCondicaoImpressao& c : Filtro)
        if (c.Nome != QLatin1String("P_USU"))
            filtro << c;
    QMap<QString, QVariant> marcadores;
    const QString condicao = CondicaoFiltro(filtro, kColunas, marcadores);
    const QString porta = EscolherPortaImpressao();
    if (porta.isEmpty())
        return;
    QVariantList valores{Sessao().Empresa};
    AcrescentarValores(marcadores, valores);
    TQuery pv(QStringLiteral(
                  "select pvcod, pvempparcod, pvdlanc, pvvt, vend.pardes as vendedor, plpgdes as ppdes, tcdes, opnfdes, "
                  "cli.parcod, cli.pardes as cliente, cli.parcnpjcpf, cli.parfan, cli.parierg from pv "
                  "join opnf on opnfcod = pvopnfcod join par cli on cli.parcod = pvcliparcod "
                  "left join par vend on vend.parcod = pvparcod left join tc on tccod = pvtccod "
                  "left join plpg on plpgcod = pvplpgcod where pvempparcod = :empresa")
              + condicao + QStringLiteral(" order by pvcod limit 1"));
    pv.Open(valores);
    if (pv.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    TQuery itens(QStringLiteral("select pviprocod, proref, prodes, pviuveun, pvivvate / nullif(pviuvemult, 0) as pvivunit, "
                                "pviqtde, pvivvate * pviqtde as pvivt from pvi join pro on procod = pviprocod where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"));
    itens.Open(QVariantList{pv[u"pvcod"].AsInteger(), pv[u"pvempparcod"].AsInteger()});
    QList<TItemPedidoTexto> linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas << TItemPedidoTexto{itens[u"pviprocod"].AsString(), itens[u"prodes"].AsString(),
                                   itens[u"pviuveun"].AsString(),
                                   FormatFloat(QStringLiteral("#,##0.00"), itens[u"pvivunit"].AsFloat()),
                                   FormatFloat(QStringLiteral("0.##########"), itens[u"pviqtde"].AsFloat()),
                                   FormatFloat(QStringLiteral("#,##0.00"), itens[u"pvivt"].AsFloat()),
                                   itens[u"proref"].AsString()};
    TImpressaoTexto saida(porta, QStringLiteral("Pedido.txt"));
    // "lay0002" is the print with the product's reference.
    EscreverPedidoTexto(saida, CidadeDataPedido(Sessao().Empresa), CabecalhoPedidoTexto(pv), linhas,
                        Chave == QLatin1String("lay0002"));
    saida.Fechar();
}

void ImprimirRomaneioCarregamento(const TFiltroImpressao& Filtro)
{
    QList<int> cargas;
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
