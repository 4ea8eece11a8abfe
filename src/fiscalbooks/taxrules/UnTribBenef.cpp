/*
 * Finds products by a set of filters and edits, for the selected product, the tax group that
 * applies to each combination of regime, origin state, destination state and benefit. A search
 * fills QPro; scrolling it reopens QTribBenef with that product's combinations, and the regime
 * tabs filter those rows. Combinations without a rule appear with an empty group. Posting a row
 * writes straight to tribbenef in the before-post event, so the cached dataset has nothing to
 * apply later. The filters of the last search are kept in m_filtro and shared by both queries.
 */
#include "UnTribBenef.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Every regime, origin and destination of the companies, crossed with every benefit, with the product's rule.
const char* const kCombinacoes =
    " from regtrib r"
    " join emp em on em.empregtribcod = r.regtribcod"
    " join par pe on pe.parcod = em.empparcod"
    " join mun mo on mo.muncod = pe.parmuncod"
    " join lp on lp.lpempparcod = em.empparcod"
    " join benef b on true";

// Query text and its parameters, grown together: the marker :n in Texto always refers to position
// n of Valores. Adding to one without the other shifts the markers that follow.
struct TCondicoesBenef {
    QString Texto;
    QVariantList Valores;
};

// A blank value adds nothing, so an empty filter means no restriction. The marker takes its number
// from the count of values before the new one is appended. With one value already held,
// "r.regtribcod = ?" and "3" give " and r.regtribcod = cast(:1 as integer)". Values travel as
// text, hence the cast for integer columns; pass inteiro as false for text columns.
void Condicao(TCondicoesBenef& c, const QString& texto, const QString& valor, bool inteiro = true)
{
    if (valor.trimmed().isEmpty())
        return;
    const QString marcador = inteiro ? QStringLiteral("cast(:%1 as integer)").arg(c.Valores.size())
                                     : QStringLiteral(":%1").arg(c.Valores.size());
    c.Texto += QStringLiteral(" and ") + QString(texto).replace(QLatin1Char('?'), marcador);
    c.Valores << valor.trimmed();
}

// Used by both the product search and the rules query, so both must define the aliases t, r, mo
// and lp. Situation 0 keeps combinations without a group, 1 those with one, and any other value
// keeps both. The null test matters because the left join returns null where no rule row exists.
void CondicoesRegra(TCondicoesBenef& c, const TFiltroTribPro& f)
{
    if (f.Situacao == 0)
        c.Texto += QStringLiteral(" and (t.tribbenefgtcod is null or t.tribbenefgtcod = 0)");
    else if (f.Situacao == 1)
        c.Texto += QStringLiteral(" and t.tribbenefgtcod > 0");
    // Under situation 0 a group filter would contradict the condition above and return nothing, so
    // it is ignored.
    if (f.Situacao != 0)
        Condicao(c, QStringLiteral("t.tribbenefgtcod = ?"), f.Grupo);
    Condicao(c, QStringLiteral("r.regtribcod = ?"), f.Regime);
    Condicao(c, QStringLiteral("mo.munufsigla = upper(?)"), f.UFOrigem, false);
    Condicao(c, QStringLiteral("lp.lpuf = upper(?)"), f.UFDestino, false);
}

} // namespace

TFormTribBenef::TFormTribBenef(QWidget* parent)
    : TFormBase(parent), DsPro(&QPro, false), DsTribBenef(&QTribBenef, false)
{
    setObjectName(QStringLiteral("FormTribBenef"));
    QPro.Name = QStringLiteral("QPro");
    QTribBenef.Name = QStringLiteral("QTribBenef");
    // Each posted row is written by its before-post; the dataset itself applies nothing.
    QTribBenef.SetCachedUpdates(true);
    // The rows are combinations produced by the query, not records the user creates, so inserting
    // and deleting are both stopped. A rule is removed by clearing its group.
    QTribBenef.BeforeInsert = [](TDataSet&) { Abort(); };
    QTribBenef.BeforeDelete = [](TDataSet&) { Abort(); };
    QTribBenef.BeforePost = [this](TDataSet& d) { QTribBenefBeforePost(d); };
    QPro.AfterScroll = [this](TDataSet& d) { QProAfterScroll(d); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormTribBenef(), {{"pro", &DsPro}, {"tribbenef", &DsTribBenef}});
    setWindowTitle(QStringLiteral("Tributação por Benefício"));
    StatusBar1->DefinirLarguraPainel(0, 520);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( "
                                                     "somente os não informados)"));
    const QString pergunta = QStringLiteral("Tem certeza que deseja repetir os valores desse estado para os demais estados?");
    // Within one regime a row is identified by origin, destination and benefit, and the value
    // being edited is gtcod. The names are the column aliases of the query in QProAfterScroll and
    // must change along with them.
    m_grade = new TGradeRegras(DBGridTribBenef, QTribBenef,
                               {.CampoChave = QStringLiteral("regtribcod"),
                                .CampoValor = QStringLiteral("gtcod"),
                                .CampoDescricao = QStringLiteral("gtdes"),
                                .CampoPresente = QStringLiteral("presente"),
                                .CampoAlterado = QStringLiteral("alterado"),
                                .CamposLinha = {QStringLiteral("uforig"), QStringLiteral("ufdest"),
                                                QStringLiteral("benefcod")},
                                .PerguntaChave = pergunta,
                                .PerguntaTodas = pergunta});
    m_lookup = new TCriadorLookupGrid(DBGridTribBenef);
    // Runs at every opening, which happens for each product scrolled to. The columns are locked
    // again each time before the grid's editing is turned on, but the lookup is attached just
    // once, guarded by m_lookupLigado.
    QTribBenef.AfterOpen = [this](TDataSet& d) {
        for (int i = 0; i < DBGridTribBenef->ColumnCount(); ++i)
            DBGridTribBenef->Columns(i)->SetReadOnly(true);
        m_grade->DefinirEdicao(true);
        if (TColumn* c = DBGridTribBenef->ColumnByFieldName(QStringLiteral("gtcod")); c && !m_lookupLigado) {
            m_lookup->AdicionarColuna(c, {&d[u"gtdes"]}, Lookups::GrupoTributacao);
            m_lookupLigado = true;
        }
    };
    DBGridPro->SetReadOnly(true);
    // Connected before the pages exist, so adding the first tab already calls FiltrarPagina, which
    // returns at once because the rules are not open yet.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { FiltrarPagina(); });
    MontarPaginas();
    // Index 2 is neither of the two restricted situations, so the form starts without filtering by
    // situation.
    EscolherSituacao(2);
}

TFormTribBenef::~TFormTribBenef() = default;

// Each tab is added together with its code in m_regimes, so tab i belongs to m_regimes[i]. With
// regimes 1 and 3 in use, tab 1 stands for regime 3. Anything that adds, removes or moves a tab
// must do the same to the list.
void TFormTribBenef::MontarPaginas()
{
    // One page per regime some company is under, whatever its code.
    TQuery q(QStringLiteral("select distinct r.regtribcod, r.regtribdes from emp join regtrib r on r.regtribcod = "
                            "empregtribcod order by r.regtribcod"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        m_regimes << q[u"regtribcod"].AsInteger();
        PageControl2->addTab(new QWidget, QStringLiteral("%1 - %2").arg(q[u"regtribcod"].AsString(),
                                                                      q[u"regtribdes"].AsString()));
    }
}

// A regime that has no page leaves the current page as it is.
void TFormTribBenef::EscolherRegime(int Regime)
{
    const int i = m_regimes.indexOf(Regime);
    if (i >= 0)
        PageControl2->setCurrentIndex(i);
}

// Shows only the rows of the regime on the current tab. A row being edited is posted first, so its
// change is written before the filter is altered. If no tab matches a known regime, -1 is used as
// the key.
void TFormTribBenef::FiltrarPagina()
{
    if (!QTribBenef.Active())
        return;
    if (QTribBenef.IsEditing())
        QTribBenef.Post();
    const int i = PageControl2->currentIndex();
    m_grade->FiltrarChave(i >= 0 && i < m_regimes.size() ? m_regimes[i] : -1);
}

// Clicks the button instead of setting the index, so whatever is connected to a user's click also
// happens here.
void TFormTribBenef::EscolherSituacao(int Indice)
{
    if (auto* b = Componentes.Controle<QWidget>(QStringLiteral("RGSituacao"))
                      ->findChild<QAbstractButton*>(QStringLiteral("RGSituacao_%1").arg(Indice)))
        b->click();
}

// The group is cleared on every change of situation, not just when it becomes disabled, so a value
// typed under one situation does not carry over to the next.
void TFormTribBenef::SituacaoClick()
{
    // The group filter reads the rules: none under "Não tributado".
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditGTE")))
        e->clear();
    Componentes.Habilitar(QStringLiteral("grupo"),
                          Componentes.Controle<QWidget>(QStringLiteral("RGSituacao"))->property("ItemIndex").toInt() != 0);
}

// An edit that does not exist on the screen yields an empty text, which Condicao later treats as
// no filter.
TFiltroTribPro TFormTribBenef::Filtro() const
{
    const auto texto = [this](const char* nome) {
        const auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome));
        return e ? e->text().trimmed() : QString();
    };
    TFiltroTribPro f;
    f.Situacao = Componentes.Controle<QWidget>(QStringLiteral("RGSituacao"))->property("ItemIndex").toInt();
    f.Fornecedor = texto("EditForCod");
    f.NCM = texto("EditNcm");
    f.Familia = texto("EditRelFamCod");
    f.Departamento = texto("EditRelDepCod");
    f.Secao = texto("EditRelSecpCod");
    f.Categoria = texto("EditRelCatCod");
    f.SubCategoria = texto("EditRelScatCod");
    f.Produto = texto("EditProCod");
    f.CategoriaComissao = texto("EditRelCeCod");
    f.Aplicacao = texto("EditRelAppCod");
    f.Regime = texto("EditRegTrib");
    f.Grupo = texto("EditGTE");
    f.UFOrigem = texto("EditUFOrig");
    f.UFDestino = texto("EditUFDest");
    return f;
}

void TFormTribBenef::tbBuscarClick()
{
    // Kept as a snapshot: scrolling through the products uses the criteria of this search, even if
    // the user has since typed others without searching again.
    m_filtro = Filtro();
    TCondicoesBenef c;
    // Written as exists so that the supplier link adds no joined rows. The supplier must be linked
    // to the product in the same company whose stock row is being read.
    Condicao(c, QStringLiteral("exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = e.estempparcod "
                               "and fpeforparcod = ?)"),
             m_filtro.Fornecedor);
    Condicao(c, QStringLiteral("p.proscatcod = ?"), m_filtro.SubCategoria);
    Condicao(c, QStringLiteral("p.procatcod = ?"), m_filtro.Categoria);
    Condicao(c, QStringLiteral("p.prosecpcod = ?"), m_filtro.Secao);
    Condicao(c, QStringLiteral("p.prodeppcod = ?"), m_filtro.Departamento);
    Condicao(c, QStringLiteral("p.procod = ?"), m_filtro.Produto);
    Condicao(c, QStringLiteral("e.estcecod = ?"), m_filtro.CategoriaComissao);
    Condicao(c, QStringLiteral("p.profamcod = ?"), m_filtro.Familia);
    Condicao(c, QStringLiteral("e.estappcod = ?"), m_filtro.Aplicacao);
    Condicao(c, QStringLiteral("p.proncm = ?"), m_filtro.NCM, false);
    CondicoesRegra(c, m_filtro);
    {
        // Controls are detached while the previous rules close, and the inner block ends that
        // before the product query runs.
        TControlesDesligados desligados(QTribBenef);
        QTribBenef.Close();
    }
    QPro.Close();
    // The rule is matched in the join's on clause and not in where, so combinations without a rule
    // survive as nulls and situation 0 can find them. The distinct is needed because one product
    // matches many companies, states and benefits.
    QPro.SetSQL(QStringLiteral("select distinct p.procod, p.prodes") + QString::fromLatin1(kCombinacoes)
                + QStringLiteral(" join est e on e.estempparcod = em.empparcod join pro p on p.procod = e.estprocod"
                                 " left join tribbenef t on t.tribbenefregtribcod = r.regtribcod and t.tribbenefuforig ="
                                 " mo.munufsigla and t.tribbenefufdest = lp.lpuf and t.tribbenefbenefcod = b.benefcod"
                                 " and t.tribbenefprocod = p.procod where 1=1")
                + c.Texto + QStringLiteral(" order by p.procod"));
    QPro.SetParams(c.Valores);
    QPro.Open();
    LabelRegistros->setText(QStringLiteral("Número de registros: %1").arg(QPro.RecordCount()));
    PageControl1->setCurrentIndex(1);
    // An empty result has no row to scroll to, so the handler is run by hand; it closes the rules,
    // drops the page filter and stops there.
    if (QPro.IsEmpty())
        QProAfterScroll(QPro);
}

void TFormTribBenef::QProAfterScroll(TDataSet& DataSet)
{
    if (QTribBenef.IsEditing())
        QTribBenef.Post();
    TControlesDesligados desligados(QTribBenef);
    QTribBenef.Close();
    // The previous page filter is dropped before the new rows are read; FiltrarPagina sets it
    // again at the end.
    QTribBenef.SetFiltered(false);
    if (!DataSet.Active() || DataSet.IsEmpty())
        return;
    TCondicoesBenef c;
    // The product must go in first, because the join below names it literally as :0. The filters
    // then continue from :1.
    c.Valores << DataSet[u"procod"].AsInteger();
    CondicoesRegra(c, m_filtro);
    // Companies sharing a regime and states would repeat the same combination, hence the distinct.
    // The column presente starts as S where a rule has a group and N elsewhere, and alterado
    // starts as N on every row.
    QTribBenef.SetSQL(
        QStringLiteral("select distinct r.regtribcod, r.regtribdes, cast(mo.munufsigla as varchar(2)) as uforig,"
                       " cast(lp.lpuf as varchar(2)) as ufdest, t.tribbenefgtcod as gtcod, g.gtdes, b.benefcod,"
                       " b.benefdes, t.tribbenefprocod,"
                       " cast(case when t.tribbenefgtcod is not null then 'S' else 'N' end as varchar(1)) as presente,"
                       " cast('N' as varchar(1)) as alterado")
        + QString::fromLatin1(kCombinacoes)
        + QStringLiteral(" left join tribbenef t on t.tribbenefregtribcod = r.regtribcod and t.tribbenefuforig ="
                         " mo.munufsigla and t.tribbenefufdest = lp.lpuf and t.tribbenefbenefcod = b.benefcod"
                         " and t.tribbenefprocod = :0 left join gt g on g.gtcod = t.tribbenefgtcod where 1=1")
        + c.Texto + QStringLiteral(" order by regtribcod, uforig, ufdest, benefdes"));
    QTribBenef.SetParams(c.Valores);
    QTribBenef.Open();
    // The values read are stored while no page filter is on, before the rows are narrowed to one
    // regime.
    m_grade->GuardarValoresLidos();
    FiltrarPagina();
}

// Writes the row's rule to the database. A group of 7 inserts the rule or replaces its group;
// null, 0 or a negative number deletes it. An unknown group warns and aborts, so nothing is
// written.
void TFormTribBenef::QTribBenefBeforePost(TDataSet& d)
{
    const int grupo = d[u"gtcod"].IsNull() ? 0 : d[u"gtcod"].AsInteger();
    // A code set without leaving its cell has not been through the column's lookup.
    if (grupo > 0 && !Lookups::GrupoTributacao.Existe(grupo)) {
        MostrarMensagem(QStringLiteral("O grupo de tributação %1 não está cadastrado.").arg(grupo), tmAdvertencia);
        Abort();
    }
    const int produto = QPro[u"procod"].AsInteger();
    // The order must match :0 to :4 in both commands below. The insert adds the group after them
    // as :5.
    const QVariantList chave{d[u"regtribcod"].AsInteger(), d[u"uforig"].AsString(), d[u"ufdest"].AsString(), produto,
                             d[u"benefcod"].AsInteger()};
    if (grupo <= 0) {
        // Deleting a combination that never had a rule affects no rows and is not an error.
        ExecutarComando(QStringLiteral("delete from tribbenef where tribbenefregtribcod = :0 and tribbenefuforig = :1 "
                                       "and tribbenefufdest = :2 and tribbenefprocod = :3 and tribbenefbenefcod = :4"),
                        chave);
        // Turns a typed 0 into null, the same value a combination without a rule has when read.
        d[u"gtcod"].Clear();
    } else {
        // One statement: a failed write leaves the rule as it was.
        ExecutarComando(QStringLiteral("insert into tribbenef (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, "
                                       "tribbenefprocod, tribbenefbenefcod, tribbenefgtcod) values (:0, :1, :2, :3, :4, :5) "
                                       "on conflict (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, "
                                       "tribbenefprocod, tribbenefbenefcod) do update set tribbenefgtcod = "
                                       "excluded.tribbenefgtcod"),
                        chave + QVariantList{grupo});
        // Brings the row on screen in line with what was written, without reopening the query.
        d[u"gtdes"].SetAsString(Lookups::GrupoTributacao.Descricao(grupo));
        d[u"tribbenefprocod"].SetAsInteger(produto);
    }
    // Comes after the write, so a row whose command failed or was aborted never reaches the grid's
    // own bookkeeping.
    m_grade->AntesGravarLinha(d);
}

void TFormTribBenef::tbSairClick() { close(); }

} // namespace tavoren
