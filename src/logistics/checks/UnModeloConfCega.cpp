/*
 * Fills new blind checks with defaults, gathers the header values of a check's load or order, and
 * hands releases on to LiberarConfCega. The configuration is read into m_conf on construction, and
 * AoNovoRegistro copies the kind and mode from there into each new row. The header comes from one
 * of two queries, chosen by the kind held in the check itself and not by m_conf. Both release
 * methods work on the connection they are given, and the one for loads first puts the volumes into
 * its own copy of the analysis.
 */
#include "UnModeloConfCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

ModeloConfCega::ModeloConfCega(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("confcega"),
                         .ChaveUnica = {QStringLiteral("cccod"), QStringLiteral("ccempparcod")},
                         .Sequencia = QStringLiteral("confcega_cccod_seq"),
                         .CampoChave = QStringLiteral("cccod"),
                         .CampoDescricao = QStringLiteral("cccod"),
                         .Substantivo = QStringLiteral("a Conferência")})
{
    Configurar();
}

void ModeloConfCega::Configurar()
{
    m_conf = LerConfiguracaoConfCega(TControleTransacao::ObterDatabase(), Sessao().Empresa);
}

void ModeloConfCega::AoNovoRegistro(TDataSet& d)
{
    d[u"ccempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"ccdata"].SetAsDateTime(ObterDataHoraServidor());
    d[u"ccsta"].SetAsString(QStringLiteral("AA"));
    d[u"ccfunparcod"].SetAsInteger(Sessao().Usuario);
    // The row keeps the kind and mode as m_conf held them when it was created; a later change of
    // the company's configuration reaches new rows only after another Configurar.
    d[u"cc_tipo_conf_cega"].SetAsInteger(m_conf.PorCarregamento ? 1 : 0);
    d[u"cc_modo_produto"].SetAsInteger(m_conf.AcumulaQuantidade ? 1 : 0);
    d[u"cccarcod"].SetAsInteger(0);
    d[u"ccpvcod"].SetAsInteger(0);
}

QVariantMap ModeloConfCega::ObterCabecalho(TDatabase& Banco, const TConfCega& Conf)
{
    QVariantMap r;
    if (Conf.Documento() <= 0)
        return r;
    QVariantList v;
    QStringList nomes;
    if (Conf.PorCarregamento) {
        // The names pair with the selected columns by position, so a column added or moved in the
        // query needs the same change here. Weight and volume are the unit's figure times the
        // quantity attended for the load: 4 units of 2.5 add 10. The coalesce gives 0 instead of
        // null when no line qualifies.
        nomes = {"carcadhorario", "qtdepv", "valorate", "pesob", "vol", "QtdeEntrega", "carsta"};
        v = AbrirConsultaValorPorNumero(
                Banco,
                QStringLiteral(
                    "select carcadhorario, (select count(*) from pv where pvempparcod = carempparcod and pvcarcod = carcod "
                    "and pvvltotalatecar > 0), (select coalesce(sum(pvvltotalatecar), 0) from pv where pvempparcod = "
                    "carempparcod and pvcarcod = carcod and pvvltotalatecar > 0), (select coalesce(sum(uvepesobruto * "
                    "pviqtdeatecar), 0) from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod join uve "
                    "on uveprocod = pviprocod and uvecod = pviuvecod where pvempparcod = carempparcod and pvcarcod = "
                    "carcod and pviqtdeatecar > 0), (select coalesce(sum(uvevolume * pviqtdeatecar), 0) from pv join "
                    "pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod join uve on uveprocod = pviprocod and "
                    "uvecod = pviuvecod where pvempparcod = carempparcod and pvcarcod = carcod and pviqtdeatecar > 0), "
                    "(select count(*) from pv join opnf on opnfcod = pvopnfcod and trim(opnftopnfcod) = 'VE' where "
                    "pvempparcod = carempparcod and pvcarcod = carcod and pvvltotalatecar > 0), carsta from car where "
                    "carcod = :0 and carempparcod = :1"),
                QVariantList{Conf.Carga, Conf.Empresa})
                .toList();
    } else {
        nomes = {"pvcliparcod", "pardes", "pvcadhorario", "pvvltotalate", "pvsta"};
        v = AbrirConsultaValorPorNumero(Banco,
                               QStringLiteral("select pvcliparcod, pardes, pvcadhorario, pvvltotalate, pvsta from pv join "
                                              "par on parcod = pvcliparcod where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{Conf.Pedido, Conf.Empresa})
                .toList();
    }
    // Stops at the shorter list, so a result with fewer values leaves names out instead of reading
    // past its end.
    for (int i = 0; i < nomes.size() && i < v.size(); ++i)
        r.insert(nomes[i], v[i]);
    return r;
}

QVariantMap ModeloConfCega::ObterCabecalho() const
{
    if (!DataSet() || !DataSet()->Active() || DataSet()->IsEmpty())
        return {};
    TDatabase& banco = TControleTransacao::ObterDatabase();
    // Only the code is taken from the current row; the rest of the check is read again through the
    // connection.
    return ObterCabecalho(banco, LerConfCega(banco, (*DataSet())[u"cccod"].AsInteger()));
}

void ModeloConfCega::LiberarPedido(TDatabase& Banco, const TAnaliseConfCega& Analise, const QString& Volume,
                                   int Usuario)
{
    LiberarConfCega(Banco, Analise, Usuario, Volume);
}

void ModeloConfCega::LiberarCarregamento(TDatabase& Banco, TAnaliseConfCega Analise,
                                         const QList<TPedidoVolume>& Volumes, int Usuario)
{
    // Matches by order number, not by position. With typed volumes 10→3 and 12→5 and an analysis
    // of orders 10 and 11, order 10 gets 3, order 11 keeps the volume it had and 12 is ignored.
    // Analise is a copy, so the caller's analysis stays unchanged.
    for (TPedidoVolume& v : Analise.Volumes)
        for (const TPedidoVolume& t : Volumes)
            if (t.Pedido == v.Pedido)
                v.Volume = t.Volume;
    LiberarConfCega(Banco, Analise, Usuario);
}

} // namespace tavoren
