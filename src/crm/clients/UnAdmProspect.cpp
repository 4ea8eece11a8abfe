/*
 * Selects the clients that are still prospects and removes the marked ones. The select is a chain
 * of inner joins without a where clause: each filter extends the "on" of the join before it, so
 * the position of a piece matters. The removal repeats the prospect test for each client, because
 * the list may be outdated by then. It then either inactivates the party or deletes the rows. One
 * client that fails the test undoes the whole run.
 */
#include "UnAdmProspect.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <algorithm>

namespace tavoren {

namespace {

// What makes a client no prospect: the area, or any document naming it.
const char* const kNaoProspect =
    "select case when coalesce(cli_av_codigo, 0) <> 1 then 'a área de venda' "
    "when exists (select 1 from nf where nfparcod = cliparcod) then 'uma nota fiscal' "
    "when exists (select 1 from pv where pvcliparcod = cliparcod) then 'um pedido' "
    "when exists (select 1 from pc where pcforparcod = cliparcod) then 'um pedido de compra' "
    "when exists (select 1 from cpr where cprparcod = cliparcod) then 'um lançamento financeiro' "
    "when exists (select 1 from doc where docdevparcod = cliparcod) then 'um título' else '' end "
    "from cli where cliparcod = :0";

} // namespace

// The position in this list is what TFiltroProspect stores in Ordem, and SQLProspects uses it as
// an index into its column table. Both must keep the same length and sequence: index 6, "Ramo de
// Atividade", sorts by "Ramo".
const QStringList& OrdensProspects()
{
    static const QStringList o{QStringLiteral("Código"),           QStringLiteral("Razão"),
                               QStringLiteral("Qtde. Animais"),    QStringLiteral("Valor Acumulado"),
                               QStringLiteral("Data Ult. Compra"), QStringLiteral("Qtde Dias de Atraso"),
                               QStringLiteral("Ramo de Atividade"), QStringLiteral("Município"),
                               QStringLiteral("UF"),               QStringLiteral("Localidade")};
    return o;
}

// Each piece writes its markers as ":0" and lists its values in the order the markers stand, also
// where it has two.
TTrechoSQL SQLProspects(const TFiltroProspect& f)
{
    TTrechoSQL s(QStringLiteral(
        "select Cast(' ' as char(1)) as check,parcnpjcpf,cliracod,cliparcod,pardes,cli_av_codigo,cliloccod,Cast((select "
        "pardes from par where clircaparcod=parcod) as varchar(254)) as vendedor,Cast((select locdes from loc where "
        "loccod=cliloccod) as varchar(254)) as locdes,mundes,munufsigla,cast(rades as varchar(54)) as Ramo,"
        "cli_cabecas_gado from cli join par on cliparcod = parcod"));
    if (f.Cliente)
        s += TTrechoSQL(QStringLiteral(" and cliparcod = :0"), {*f.Cliente});
    if (f.Vendedor)
        s += TTrechoSQL(QStringLiteral(" and clircaparcod = :0"), {*f.Vendedor});
    // An inner join, so clients without a link to this representative drop out.
    if (f.VendedorAlternativo)
        s += TTrechoSQL(QStringLiteral(" join clirca on cliparcod=clircacliparcod and clircarcaparcod = :0"),
                        {*f.VendedorAlternativo});
    // The optional tests that follow end in "and" and rely on the muncod comparison to close the
    // condition, so that comparison is added in either case and nothing may be put between them. A
    // client without a matching municipality is left out.
    s += QStringLiteral(" join mun on ");
    if (f.Municipio)
        s += TTrechoSQL(QStringLiteral("muncod = :0 and "), {*f.Municipio});
    if (!f.UF.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral("munufsigla = :0 and "), {f.UF.trimmed().toUpper()});
    s += f.EnderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = parmuncod ");
    if (f.Grupo)
        s += TTrechoSQL(QStringLiteral(" and cli_cg_codigo = :0"), {*f.Grupo});
    if (!f.QualquerData)
        // The whole of each day: from its start to the next day's.
        s += TTrechoSQL(QStringLiteral(" and (pardcad >= :0 and pardcad < :0)"),
                        {QDateTime(f.CadastroDe, QTime(0, 0)), QDateTime(f.CadastroAte.addDays(1), QTime(0, 0))});
    if (f.Localidade)
        s += TTrechoSQL(QStringLiteral(" and cliloccod = :0"), {*f.Localidade});
    // An unknown number of animals counts as 0, so such a client passes "below 10".
    const QString animais = QStringLiteral(
        " and cast(case when cli_cabecas_gado is null then 0 else cli_cabecas_gado end as numeric(14,4))");
    // One filled side is enough for the range, and the empty one counts as 0: only a second value
    // of 30 gives "between 0 and 30". The single comparisons include the value in ">=" and exclude
    // it in "<", so a client never meets both.
    if (f.ComparacaoAnimais == 2 && (f.Animais1 || f.Animais2))
        s += TTrechoSQL(animais + QStringLiteral(" between :0 and :0"), {f.Animais1.value_or(0), f.Animais2.value_or(0)});
    else if (f.Animais1 && f.ComparacaoAnimais == 0)
        s += TTrechoSQL(animais + QStringLiteral(" >= :0"), {*f.Animais1});
    else if (f.Animais1 && f.ComparacaoAnimais == 1)
        s += TTrechoSQL(animais + QStringLiteral(" < :0"), {*f.Animais1});
    if (f.Documento == 1)
        s += QStringLiteral(" and length(parcnpjcpf)<=11 ");
    else if (f.Documento == 2)
        s += QStringLiteral(" and length(parcnpjcpf)>11 ");
    // Also an inner join: a client without a matching row in ra does not appear.
    s += QStringLiteral(" join ra on racod = cliracod ");
    if (f.Ramo)
        s += TTrechoSQL(QStringLiteral(" and cliracod = :0"), {*f.Ramo});
    // Starts from the clients of area 1 and takes away those named in any of the five document
    // tables. Null codes in those tables do no harm with "except", while with "not in" they would
    // empty the result. The tables match those tested by kNaoProspect, and the two must change
    // together.
    s += QStringLiteral(" join  (select cliparcod as clicod from cli where cli_av_codigo = 1 except ( (select distinct "
                        "nfparcod as p from nf ) union (select distinct pvcliparcod as p from pv ) union (select "
                        "distinct pcforparcod as p from pc ) union (select distinct cprparcod  as p from cpr ) union "
                        "(select distinct docdevparcod from doc ) ) ) as u on clicod = cliparcod ");
    // Only the columns the list has: a prospect has no purchases nor titles, so those two orders go by name.
    static const char* const colunas[] = {"cliparcod", "pardes", "cli_cabecas_gado", "pardes", "pardes",
                                          "pardes",    "Ramo",   "mundes",           "munufsigla", "locdes"};
    // An index outside 0 to 9 falls back to the name instead of reading past the table.
    const int ordem = f.Ordem >= 0 && f.Ordem < 10 ? f.Ordem : 1;
    s += QStringLiteral(" order by ") + QLatin1String(colunas[ordem]) + (f.Decrescente ? QStringLiteral(" desc") : QString());
    // The absence of a value means no limit; a 0 that is present is sent and returns no rows.
    if (f.Limite)
        s += TTrechoSQL(QStringLiteral(" limit :0"), {*f.Limite});
    return s;
}

// Expects each client once in the list: a second entry for a deleted client would find no row and
// raise EProspect, undoing everything.
int ExcluirProspects(TDatabase& Banco, QList<TProspect> Prospects)
{
    // Sorting by code gives concurrent runs the same locking order, so they wait for each other
    // instead of deadlocking.
    std::sort(Prospects.begin(), Prospects.end(), [](const TProspect& a, const TProspect& b) { return a.Cliente < b.Cliente; });
    return TControleTransacao::Executar(Banco, [&] {
        for (const TProspect& p : Prospects) {
            const QString nome = QStringLiteral("%1 - %2").arg(p.Cliente).arg(p.Nome);
            // The client locked before the test: an order saving meanwhile holds it, and is seen once it commits.
            if (!ExisteRegistro(Banco, QStringLiteral("select 1 from cli where cliparcod = :0 for update"), p.Cliente))
                throw EProspect(QStringLiteral("O prospect %1 não está mais cadastrado.").arg(nome).toStdString());
            // The query gives the first reason that holds, so a client with both an invoice and an
            // order is reported for the invoice.
            const QString motivo = AbrirConsultaValor(Banco, QString::fromLatin1(kNaoProspect), p.Cliente).toString();
            if (!motivo.isEmpty())
                throw EProspect(QStringLiteral("O cliente %1 não é mais um prospect: %2 o identifica como cliente. "
                                               "Nenhum prospect foi excluído.")
                                    .arg(nome, motivo)
                                    .toStdString());
            // The document tested is the one passed in by the caller, not read again from the
            // table. When it is valid the rows stay and only the party's status changes, so the
            // deletes below are skipped.
            if (ValidarCPFCNPJ(p.Documento, u'A')) {
                ExecutarComando(Banco, QStringLiteral("update par set parsit = 'I' where parcod =:0"), p.Cliente);
                continue;
            }
            // The comments go first because they are found through the visits; with those already
            // deleted, the subselect would return nothing and the comments would remain. The
            // client row then goes before the party row it belongs to.
            ExecutarComando(Banco,
                            QStringLiteral("delete from visita_comentario where vc_visitas_cod in (select visitas_cod "
                                           "from visitas where visitas_cliparcod = :0)"),
                            p.Cliente);
            ExecutarComando(Banco, QStringLiteral("delete from visitas where visitas_cliparcod = :0"), p.Cliente);
            ExecutarComando(Banco, QStringLiteral("delete from cli where cliparcod =:0 "), p.Cliente);
            ExecutarComando(Banco, QStringLiteral("delete from par where parcod =:0 "), p.Cliente);
        }
        // Counts inactivated and deleted prospects alike; it is reached only when none of them
        // raised an error.
        return int(Prospects.size());
    });
}

} // namespace tavoren
