/*
 * Lists the clients of one sales area, or of all areas when the code is 0, and hands the open
 * query either to the export dialog or to the report module. Both buttons read EditArea at the
 * click and pass it twice, as :0 and :1, to a SELECT of their own. Nothing is kept between clicks.
 */
#include "UnFrmExportCart.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnDMImpressao.h"

#include <QLineEdit>

namespace tavoren {

// Left joins keep clients with no sale or no dated visit, with those columns null, while the inner
// join on mun drops a client without a municipality. Invoices with the same nfdemi are settled by
// the higher nfcod. The visit is the one with the highest visitas_cod among those that have a
// date.
QString SQLExportacaoCarteira()
{
    // The latest sale invoice read once per client, so its date and value are of the same invoice.
    return QStringLiteral(
        "select parcod as codigo,pardes as nome,parfone as telefone,parcel as celular,mundes as cidade,munufsigla as "
        "UF,cli_cabecas_gado as cabecas_gado,cli_av_codigo as area_venda, (select av_descricao from area_venda where "
        "av_codigo=cli_av_codigo) as Descricao,u.dt as Dt_Ultima_Compra,u.vc as Valor_Ultima_Compra,"
        "cast(visitas_data_realizacao as date) as DTUltimaVisita from cli join par on (cast(:0 as integer) = 0 or "
        "cli_av_codigo = :1) and cliparcod=parcod join mun on parmuncod=muncod "
        "left join lateral (select Cast(nfdemi as date) as dt, cast(nfvc as double precision) as vc from nf join opnf "
        "on opnftopnfcod='VE' and opnfnat='S' and opnfcod=nfopnfcod and nfsta<>'EX' and nfparcod = cliparcod order by "
        "nfdemi desc, nfcod desc limit 1) u on true "
        "left join (select visitas_cliparcod,max(visitas_cod) as mvisit from visitas where visitas_data_realizacao is "
        "not null group by visitas_cliparcod) as v on visitas_cliparcod=cliparcod left join visitas on "
        "visitas_cod=mvisit order by nome");
}

QString SQLImpressaoCarteira()
{
    // Takes the same two parameters as the export list, but reads the representative's name and
    // neither invoices nor visits.
    return QStringLiteral("select parcod as codigo,pardes as nome,parfone as telefone,parcel as celular,mundes as "
                          "cidade,munufsigla as UF,cli_cabecas_gado as cabecas_gado,cli_av_codigo as area_venda, "
                          "Cast((select pardes from par where parcod = clircaparcod) as varchar(254)) as vendedor from "
                          "cli join par on (cast(:0 as integer) = 0 or cli_av_codigo = :1) and cliparcod=parcod join mun "
                          "on parmuncod=muncod order by nome");
}

TFrmExportCart::TFrmExportCart(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFrmExportCart());
}

void TFrmExportCart::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

QString TFrmExportCart::tbExportarClick()
{
    // An empty edit converts to 0, which the SQL takes as every area.
    const int area = EditArea->text().trimmed().toInt();
    TQuery q(SQLExportacaoCarteira());
    q.Open(QVariantList{area, area});
    const QString arquivo = MostrarExportacaoArquivo(q, ObterPastaDesktop() + QStringLiteral("\\Carteira"));
    // An empty name means that no file was written, so nothing is announced.
    if (!arquivo.isEmpty())
        MostrarMensagem(QStringLiteral("Exportação concluída. Arquivo ") + arquivo.section(u'/', -1) +
                            QStringLiteral(" gerado no Desktop"),
                        tmInformacao);
    return arquivo;
}

void TFrmExportCart::tbImprimirClick()
{
    const int area = EditArea->text().trimmed().toInt();
    TQuery q(SQLImpressaoCarteira());
    q.Open(QVariantList{area, area});
    if (q.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Names and values pair by position: "Data" gets the date, "QtdeClientes" the row count. The
    // report receives a pointer to q, which must stay open during the call.
    DMImpressao().ExecutarProjetoRave(QStringLiteral("Carteira.RAV"), {QStringLiteral("Data"), QStringLiteral("QtdeClientes")},
                                      {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")),
                                       QString::number(q.RecordCount())},
                                      &q);
    q.First();
}

} // namespace tavoren
