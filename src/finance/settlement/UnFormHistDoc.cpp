/*
 * Shows the history of one title as a chain of queries: the entries linked to it, the moments at
 * which titles of the chosen entry changed status, and the titles as they stood before and after
 * the chosen moment. Moving in the entries reloads the moments, and moving in the moments reloads
 * the two title lists. When a level comes back empty, the next one is called directly, so that old
 * rows do not stay on the screen. The title is fixed at construction, and the company is read from
 * the session at each load.
 */
#include "UnFormHistDoc.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

namespace tavoren {

namespace {

// The titles linked to any entry of the opened title (:doc), of the company (:emp).
const char* const kTitulos =
    "d.docempparcod = :emp and d.doccod in (select c.cdedoccod from cde c where c.cdecprpgcprempparcod = :emp and "
    "c.cdecprpgcprcod in (select cdecprpgcprcod from cde where cdedoccod = :doc and cdecprpgcprempparcod = :emp))";

// One row per title of the moment (:momento, the timestamp as text): its status `status` and the rows kept by `condicao`.
QString Momento(const QString& status, const QString& condicao)
{
    // The exists test keeps one row per title even when docs holds several rows for it at the same
    // moment; a join would repeat the title. The text in condicao goes inside that test, so it
    // must refer to the docs row by the alias i. The three-argument arg() fills all the places in
    // one pass, and the named parameters stay in the text to be bound later.
    return QStringLiteral("select d.doccod, d.docv, d.docdvenc, %1 as status, d.doctccod, tc.tcdes, "
                          "d.docdevparcod as parcod, p.pardes from doc d left join tc on tc.tccod = d.doctccod "
                          "left join par p on p.parcod = d.docdevparcod where %2 and exists (select 1 from docs i "
                          "where i.docsdocempparcod = d.docempparcod and i.docsdoccod = d.doccod and "
                          "i.docsd = cast(:momento as timestamp) %3) order by d.doccod")
        .arg(status, QLatin1String(kTitulos), condicao);
}

// The status of the title at the moment (a row that is not 'LA' first), and the latest before it.
const char* const kStatusNoMomento =
    "(select h.docsdocsta from docs h where h.docsdocempparcod = d.docempparcod and h.docsdoccod = d.doccod and "
    "h.docsd = cast(:momento as timestamp) order by case when h.docsdocsta = 'LA' then 1 else 0 end limit 1)";
// The comparison is strict, so a change at the moment itself never counts as the earlier status.
// Rows with the same time are ordered with 'LA' last: if the latest earlier time has both an 'LA'
// row and another, the other one wins. A title with no earlier row gets null.
const char* const kStatusAntes =
    "(select h.docsdocsta from docs h where h.docsdocempparcod = d.docempparcod and h.docsdoccod = d.doccod and "
    "h.docsd < cast(:momento as timestamp) order by h.docsd desc, case when h.docsdocsta = 'LA' then 1 else 0 end limit 1)";

} // namespace

// Only prepares the queries, their events and the components; nothing is read from the database
// until FormShow.
TFormHistDoc::TFormHistDoc(int Documento, QWidget* parent)
    : TFormBase(parent), DsNotas(&QueryNotas, false), DsEtapas(&QueryEtapas, false), DsAntes(&QueryAntes, false),
      DsDepois(&QueryDepois, false), m_documento(Documento)
{
    // The distinct matters because an entry can be linked to the title through several of its
    // cprpg rows and must be listed once. The left join keeps an entry whose partner is not found.
    // Parameters are positional: the title first, then the company.
    QueryNotas.SetSQL(QStringLiteral(
        "select distinct cdecprpgcprcod, cprdocnum, cprdocserie, cprdevparcod, pardes from cde "
        "join cprpg on cprpgcprempparcod = cdecprpgcprempparcod and cprpgcprcod = cdecprpgcprcod and cprpgcod = cdecprpgcod "
        "join cpr on cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod left join par on parcod = cprdevparcod "
        "where cdedoccod = :0 and cdecprpgcprempparcod = :1 order by cdecprpgcprcod"));
    // The moment travels as the server's text of the timestamp, so that it is found again to the microsecond.
    QueryEtapas.SetSQL(QStringLiteral(
        "select distinct s.docsd, cast(s.docsd as text) as momento, d.docfunparcod, p.pardes from cde "
        "join doc d on d.doccod = cdedoccod and d.docempparcod = cdecprpgcprempparcod "
        "join docs s on s.docsdocempparcod = d.docempparcod and s.docsdoccod = d.doccod "
        "left join par p on p.parcod = d.docfunparcod "
        "where cdecprpgcprcod = :0 and d.docempparcod = :1 order by s.docsd"));
    QueryNotas.AfterScroll = [this](TDataSet&) { abrirEtapas(); };
    QueryEtapas.AfterScroll = [this](TDataSet&) { abrirMomento(); };
    // Declared once on the queries, although abrirMomento replaces their SQL at every moment.
    for (TQuery* q : {&QueryAntes, &QueryDepois})
        q->DeclararDinheiro({"docv"});
    // The keys of this map are the data source names that the grids in the declaration refer to,
    // so both sides must change together.
    Componentes.Construir(AreaCliente(), DeclaracaoFormHistDoc(),
                          {{"notas", &DsNotas}, {"etapas", &DsEtapas}, {"antes", &DsAntes}, {"depois", &DsDepois}});
}

void TFormHistDoc::FormShow()
{
    TFormBase::FormShow();
    if (m_documento <= 0)
        return;
    QueryNotas.Close();
    QueryNotas.SetParams(QVariantList{m_documento, Sessao().Empresa});
    AbrirDataSet(QueryNotas);
    // With no entry, this call carries the empty state down: abrirEtapas finds no moments and
    // calls abrirMomento, which empties both lists.
    if (QueryNotas.IsEmpty())
        abrirEtapas();
}

void TFormHistDoc::abrirEtapas()
{
    QueryEtapas.Close();
    // Without an entry, 0 is bound as its code, so the query still runs and replaces the moments
    // of the previous entry.
    QueryEtapas.SetParams(QVariantList{QueryNotas.IsEmpty() ? 0 : QueryNotas[u"cdecprpgcprcod"].AsInteger(),
                                       Sessao().Empresa});
    AbrirDataSet(QueryEtapas);
    if (QueryEtapas.IsEmpty())
        abrirMomento();
}

// Reloads both title lists for the current moment. They cover the titles of all entries linked to
// the opened title, not just those of the entry selected above.
void TFormHistDoc::abrirMomento()
{
    // The date in 1500 stands for "no moment": no docs row is expected to match it, so the count
    // is 0 and both lists open empty.
    const QString momento = QueryEtapas.IsEmpty() ? QStringLiteral("1500-01-01") : QueryEtapas[u"momento"].AsString();
    // The three statements use the same parameter names, so one helper binds them all; it has to
    // run after SetSQL, since the parameters belong to the text that was set.
    const auto parametros = [&](TQuery& q) {
        q.ParamByName(u"doc").Value = m_documento;
        q.ParamByName(u"emp").Value = Sessao().Empresa;
        q.ParamByName(u"momento").Value = momento;
    };
    // Two or more titles changing at one moment is a renegotiation: the titles it replaced before, the new ones after.
    TQuery contagem(QStringLiteral("select count(distinct d.doccod) from doc d join docs i on "
                                   "i.docsdocempparcod = d.docempparcod and i.docsdoccod = d.doccod and "
                                   "i.docsd = cast(:momento as timestamp) where ") +
                    QLatin1String(kTitulos));
    parametros(contagem);
    contagem.Open();
    // An aggregate without group by always returns one row, so the field can be read without
    // testing for empty. Because of the distinct, one title with two status rows at the moment
    // counts as 1 and is not taken for a renegotiation.
    const int titulos = contagem.Fields(0).AsInteger();
    const bool renegociacao = titulos >= 2;
    QueryAntes.Close();
    QueryAntes.SetSQL(Momento(QLatin1String(kStatusAntes), renegociacao ? QStringLiteral("and i.docsdocsta = 'RN'")
                                                                          : QString()));
    // The alias status cannot be used in the where of its own select, hence the outer one. It
    // drops titles with no earlier status, so a title created at this moment appears only in the
    // list after. The order is repeated because that of a subquery is not guaranteed.
    QueryAntes.SetSQL(QStringLiteral("select * from (") + QueryAntes.SQL() +
                      QStringLiteral(") a where coalesce(a.status, '') <> '' order by a.doccod"));
    parametros(QueryAntes);
    AbrirDataSet(QueryAntes);
    QueryDepois.Close();
    // For example, if titles 10 and 11 get 'RN' rows and 12 and 13 get other rows at the same
    // moment, the count is 4: the list before takes 10 and 11, this one 12 and 13. With a single
    // title changing, neither filter applies and the same title can appear in both lists, with its
    // old and new status.
    QueryDepois.SetSQL(Momento(QLatin1String(kStatusNoMomento),
                               renegociacao ? QStringLiteral("and i.docsdocsta <> 'RN'") : QString()));
    parametros(QueryDepois);
    AbrirDataSet(QueryDepois);
}

void TFormHistDoc::bbSairClick()
{
    close();
}

} // namespace tavoren
