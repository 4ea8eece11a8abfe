/*
 * Edits the tax group (gtcod) given to each combination of regime, origin state, destination state
 * and a key, which is a product in TFormTribPro and an NCM in TFormTrib. Both screens run the same
 * methods and differ only in their TVarianteTrib, which supplies the layout, the queries, the
 * table and the messages. Selecionar turns the filters into two queries: QueryProdutos lists the
 * keys, QueryRegras holds the combinations of them all, and the cursor of the first filters the
 * second. Edits stay in memory until tbGravarClick collects the rows marked in "alterado" and
 * GravarRegrasTributacao writes them in one transaction. MudarEstado switches between choosing and
 * editing, and reads the state of QueryProdutos, so a selection has to run before it.
 */
#include "UnFormTribPro.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace tavoren {

namespace {

// The rows of a selection: products stocked by a company, crossed with that company's price books, each with the
// rule of its regime and states (the same combination of several companies once). %1: the joins of the rules.
const char* const kOrigem =
    " from pro p"
    " join est e on e.estprocod = p.procod"
    " join emp em on em.empparcod = e.estempparcod"
    " join regtrib r on r.regtribcod = em.empregtribcod"
    " join par pe on pe.parcod = em.empparcod"
    " join mun mo on mo.muncod = pe.parmuncod"
    " join lp on lp.lpempparcod = em.empparcod"
    "%1"
    " left join gt g on g.gtcod = t.%2"
    " where 1=1";

// The filters as conditions, each typed value bound: first those on the products (and the situation and group of
// their rules), then those on the combinations, so the product ones alone take the first values.
struct TCondicoes {
    // Each text is a run of " and ..." pieces, empty when nothing was typed, which is why kOrigem
    // ends in "where 1=1".
    QString Produtos, Regras;
    QVariantList Valores;
    int ValoresProdutos = 0;
};

// Grupo is the group column of the rule table, tribprogtcod or tribgtcod. With Situacao 2,
// supplier 12, product 345 and destination "sp", Produtos gets the markers :0 and :1, Regras gets
// upper(:2), Valores is 12, 345, sp and ValoresProdutos is 2.
TCondicoes MontarCondicoes(const TFiltroTribPro& f, const QString& Grupo)
{
    TCondicoes c;
    // The lambda appends through this pointer, so redirecting it further down sends the later
    // conditions to Regras while the numbering of the markers runs on.
    QString* destino = &c.Produtos;
    // A blank value adds neither text nor marker, so an empty filter restricts nothing.
    const auto condicao = [&](const QString& texto, const QString& valor, const QString& forma = QString()) {
        if (valor.trimmed().isEmpty())
            return;
        // The marker number is the position the value is about to take in Valores, so it has to be
        // read before the append. Adding a value anywhere else would shift the numbers away from
        // their values.
        const QString marcador = QStringLiteral(":%1").arg(c.Valores.size());
        *destino += QStringLiteral(" and ") + QString(texto).replace(QStringLiteral("?"),
                                                                      forma.isEmpty() ? marcador : forma.arg(marcador));
        c.Valores << valor.trimmed();
    };
    // Values are bound as text, so those compared with integer columns are cast in the SQL. The
    // NCM and the states are compared as text and go without it.
    const QString inteiro = QStringLiteral("cast(%1 as integer)");
    // The rules come by a left join, so a combination with no rule has a null group and counts as
    // not taxed, just like a stored 0. Situacao 2 adds no condition.
    if (f.Situacao == 0)
        c.Produtos += QStringLiteral(" and (t.%1 is null or t.%1 = 0)").arg(Grupo);
    else if (f.Situacao == 1)
        c.Produtos += QStringLiteral(" and t.%1 > 0").arg(Grupo);
    // A group above 0 could never match together with the "not taxed" condition, so under Situacao
    // 0 the typed group is ignored.
    if (f.Situacao != 0)
        condicao(QStringLiteral("t.%1 = ?").arg(Grupo), f.Grupo, inteiro);
    // An exists instead of a join, so several fpe rows cannot multiply the result. The supplier
    // must be linked to the product in the same company whose stock row is being read.
    condicao(QStringLiteral("exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = e.estempparcod and "
                            "fpeforparcod = ?)"),
             f.Fornecedor, inteiro);
    condicao(QStringLiteral("p.proscatcod = ?"), f.SubCategoria, inteiro);
    condicao(QStringLiteral("p.procatcod = ?"), f.Categoria, inteiro);
    condicao(QStringLiteral("p.prosecpcod = ?"), f.Secao, inteiro);
    condicao(QStringLiteral("p.prodeppcod = ?"), f.Departamento, inteiro);
    condicao(QStringLiteral("p.procod = ?"), f.Produto, inteiro);
    condicao(QStringLiteral("e.estcecod = ?"), f.CategoriaComissao, inteiro);
    condicao(QStringLiteral("p.profamcod = ?"), f.Familia, inteiro);
    condicao(QStringLiteral("e.estappcod = ?"), f.Aplicacao, inteiro);
    condicao(QStringLiteral("p.proncm = ?"), f.NCM);
    // Must be taken before the first condition of Regras: a query that uses Produtos alone gets
    // exactly this many values, and its markers start at :0.
    c.ValoresProdutos = c.Valores.size();
    destino = &c.Regras;
    condicao(QStringLiteral("r.regtribcod = ?"), f.Regime, inteiro);
    condicao(QStringLiteral("mo.munufsigla = upper(?)"), f.UFOrigem);
    condicao(QStringLiteral("lp.lpuf = upper(?)"), f.UFDestino);
    return c;
}

// The variant keyed by product. GravarRegrasTributacao reads Colunas by position: regime, origin,
// destination, key and group. The first four are also the conflict key of its insert, so the order
// here must not change.
const TVarianteTrib kPorProduto{
    &DeclaracaoFormTribPro,
    QStringLiteral("procod"),
    QStringLiteral("integer"),
    QStringLiteral("tribpro"),
    {QStringLiteral("tribproregtribcod"), QStringLiteral("tribprouforig"), QStringLiteral("tribproufdest"),
     QStringLiteral("tribproprocod"), QStringLiteral("tribprogtcod")},
    QStringLiteral("Tem certeza que deseja repetir os valores desse Produto para os demais Produtos?"),
    QStringLiteral("Ctrl pressionado executa para todos os Produtos selecionados"),
    QStringLiteral("Deseja realmente desistir da operação?"),
    &MontarConsultaTribPro,
};

// The variant keyed by NCM, whose type is varchar, so a code with leading zeros keeps them when
// saved. CampoChave is proncm while the list starts with ncmnum; the join on ncm makes the two
// equal, so filtering one by the other works.
const TVarianteTrib kPorNCM{
    &DeclaracaoFormTrib,
    QStringLiteral("proncm"),
    QStringLiteral("varchar"),
    QStringLiteral("trib"),
    {QStringLiteral("tribregtribcod"), QStringLiteral("tribuforig"), QStringLiteral("tribufdest"),
     QStringLiteral("tribncm"), QStringLiteral("tribgtcod")},
    QStringLiteral("Tem certeza que deseja repetir os valores desse NCM para os demais NCMs?"),
    QStringLiteral("Ctrl pressionado executa para todos os NCM's selecionados"),
    QStringLiteral("Tem certeza que deseja desistir dessa operação?"),
    &MontarConsultaTrib,
};

} // namespace

// Both queries carry all the conditions, so one list of values serves the two and ValoresProdutos
// stays unset. A product with no combination left by the regime or state filters is therefore not
// listed.
TConsultaTribPro MontarConsultaTribPro(const TFiltroTribPro& f)
{
    const TCondicoes c = MontarCondicoes(f, QStringLiteral("tribprogtcod"));
    const QString origem = QString::fromLatin1(kOrigem)
                               .arg(QStringLiteral(" left join tribpro t on t.tribproregtribcod = r.regtribcod and "
                                                   "t.tribprouforig = mo.munufsigla and t.tribproufdest = lp.lpuf and "
                                                   "t.tribproprocod = p.procod"),
                                    QStringLiteral("tribprogtcod"))
                           + c.Produtos + c.Regras;
    // "presente" tests a column of the join key, which is filled in any rule that matched, so it
    // tells a stored rule without a group from no rule at all. The key has to be the first column
    // of the second query, because the rows are filtered by Fields(0).
    return {QStringLiteral("select distinct r.regtribcod, r.regtribdes, cast(mo.munufsigla as varchar(2)) as uforig,"
                           " cast(lp.lpuf as varchar(2)) as ufdest, t.tribprogtcod as gtcod, g.gtdes,"
                           " cast(case when t.tribproufdest is not null then 'S' else 'N' end as varchar(1)) as presente,"
                           " p.procod, cast('N' as varchar(1)) as alterado")
                + origem + QStringLiteral(" order by procod, regtribcod, uforig, ufdest"),
            QStringLiteral("select distinct p.procod, p.prodes, p.proncm") + origem + QStringLiteral(" order by prodes"),
            c.Valores};
}

// Looks at the tables as a whole, not at the filters, and returns an empty text when each step has
// some row. An empty selection then has another cause, such as filters that match nothing.
QString MotivoSemCombinacoes()
{
    // Each step of the selection's joins, in their order: the first one no row passes is the one to mend.
    const struct {
        const char* sql;
        const char* falta;
        const char* chave;
    } passos[] = {
        {"select 1 from est join emp on empparcod = estempparcod limit 1",
         "nenhum produto tem estoque numa empresa", "formproduto"},
        {"select 1 from emp join regtrib on regtribcod = empregtribcod limit 1",
         "nenhuma empresa tem o seu regime de tributação", "formemp"},
        {"select 1 from emp join par on parcod = empparcod join mun on muncod = parmuncod limit 1",
         "nenhuma empresa tem o seu município", "formemp"},
        {"select 1 from emp join lp on lpempparcod = empparcod limit 1",
         "nenhuma empresa tem livro de preço (os estados de destino são os dos livros)", "formlp"},
    };
    for (const auto& p : passos)
        if (!ExisteRegistro(QString::fromLatin1(p.sql))) {
            // Adds where the data is entered when the menu path is known; otherwise the reason
            // stands alone.
            const QString onde = OndeInformar(QString::fromLatin1(p.chave));
            return QString::fromUtf8(p.falta) + (onde.isEmpty() ? QString() : QStringLiteral(": ") + onde);
        }
    return {};
}

// Here the NCM list takes only the product conditions, so an NCM stays listed even if the regime
// or state filters leave it no combination. The inner join on ncm drops products whose code is not
// registered there. The count qtde_pro covers every product of the NCM, not just the filtered
// ones.
TConsultaTribPro MontarConsultaTrib(const TFiltroTribPro& f)
{
    const TCondicoes c = MontarCondicoes(f, QStringLiteral("tribgtcod"));
    const QString origem = QString::fromLatin1(kOrigem)
                               .arg(QStringLiteral(" join ncm n on n.ncmnum = p.proncm"
                                                   " left join trib t on t.tribregtribcod = r.regtribcod and "
                                                   "t.tribuforig = mo.munufsigla and t.tribufdest = lp.lpuf and "
                                                   "t.tribncm = p.proncm"),
                                    QStringLiteral("tribgtcod"))
                           + c.Produtos;
    return {QStringLiteral("select distinct n.ncmnum, n.ncmdes, r.regtribcod, r.regtribdes,"
                           " cast(mo.munufsigla as varchar(2)) as uforig, cast(lp.lpuf as varchar(2)) as ufdest,"
                           " t.tribgtcod as gtcod, g.gtdes,"
                           " cast(case when t.tribufdest is not null then 'S' else 'N' end as varchar(1)) as presente,"
                           " cast(t.tribncm as varchar(10)) as tribncm, cast(p.proncm as varchar(10)) as proncm,"
                           " cast('N' as varchar(1)) as alterado")
                + origem + c.Regras + QStringLiteral(" order by ncmdes, proncm, regtribcod, uforig, ufdest"),
            QStringLiteral("select n.ncmnum, n.ncmdes, (select count(*) from pro q where q.proncm = n.ncmnum) as qtde_pro"
                           " from ncm n where n.ncmnum in (select p.proncm")
                + origem + QStringLiteral(") order by ncmdes, ncmnum"),
            c.Valores, c.Valores.mid(0, c.ValoresProdutos)};
}

// The five lists are parallel: position i of each describes one row, so they must have equal
// lengths. For keys 10 and 11 with groups 3 and 0, the insert writes group 3 for key 10 and the
// delete removes the rule of key 11.
void GravarRegrasTributacao(const TVarianteTrib& v, const QList<int>& Regimes, const QStringList& Origens,
                            const QStringList& Destinos, const QStringList& Chaves, const QList<int>& Grupos)
{
    // Each changed key once, written over what another station saved meanwhile: a group above 0 upserted, the
    // others deleted; no key's row is removed to be inserted again.
    const QStringList& col = v.Colunas;
    // The same lists are bound to both commands; the condition on l.gt splits the rows between
    // them, so each row is handled by exactly one.
    const QVariantList linhas{ListaInteiros(Regimes), ListaTextos(Origens), ListaTextos(Destinos), ListaTextos(Chaves),
                              ListaInteiros(Grupos)};
    const QString tabela = QStringLiteral("unnest(cast(:0 as integer[]), cast(:1 as text[]), cast(:2 as text[]), "
                                          "cast(:3 as text[]), cast(:4 as integer[])) as l(reg, orig, dest, chave, gt)");
    // Keys travel as text for both variants and are cast back to the column's own type, so that
    // product 123 is compared as a number.
    const QString chave = QStringLiteral("cast(l.chave as %1)").arg(v.TipoChave);
    // PostgreSQL accepts this conflict target only with a unique index or key on these four
    // columns, and refuses a list that holds the same key twice.
    ExecutarComando(QStringLiteral("insert into %1 (%2,%3,%4,%5,%6) select l.reg, l.orig, l.dest, %7, l.gt from %8"
                                   " where l.gt > 0 on conflict (%2,%3,%4,%5) do update set %6 = excluded.%6")
                        .arg(v.Tabela, col[0], col[1], col[2], col[3], col[4], chave, tabela),
                    linhas);
    ExecutarComando(QStringLiteral("delete from %1 t using %2 where l.gt <= 0 and t.%3 = l.reg and t.%4 = l.orig and "
                                   "t.%5 = l.dest and t.%6 = %7")
                        .arg(v.Tabela, tabela, col[0], col[1], col[2], col[3], chave),
                    linhas);
}

TFormTribPro::TFormTribPro(QWidget* parent) : TFormTribPro(kPorProduto, parent) {}

TFormTrib::TFormTrib(QWidget* parent) : TFormTribPro(kPorNCM, parent) {}

// The order matters: Construir creates the controls that the grid rules, the lookup and the first
// state then use.
TFormTribPro::TFormTribPro(const TVarianteTrib& Variante, QWidget* parent)
    : TFormBase(parent), DsProdutos(&QueryProdutos, false), DsRegras(&QueryRegras, false), m_variante(Variante)
{
    QueryProdutos.Name = QStringLiteral("QueryProdutos");
    QueryRegras.Name = QStringLiteral("QueryRegras");
    // The combinations live in memory: the save writes the changed ones itself.
    QueryRegras.SetCachedUpdates(true);
    // The rows are the combinations found by the query, so the grid may change a group but neither
    // add nor remove a row.
    QueryRegras.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryRegras.BeforeDelete = [](TDataSet&) { Abort(); };
    Componentes.Construir(AreaCliente(), m_variante.Declaracao(), {{"produtos", &DsProdutos}, {"regras", &DsRegras}});
    EditGrupo = Componentes.Controle<QLineEdit>(QStringLiteral("EditGrupo"));
    StatusBar1->DefinirLarguraPainel(0, 520);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( "
                                                     "somente os não informados)"));
    StatusBar1->DefinirLarguraPainel(1, 420);
    StatusBar1->DefinirTextoPainel(1, m_variante.AvisoTodas);

    // Receives the field names that both queries must supply. "alterado" is read as 'N' from the
    // database, and the save takes only the rows where it has become 'S'.
    m_grade = new TGradeRegras(
        DBGridRegras, QueryRegras,
        {.CampoChave = m_variante.CampoChave,
         .CampoValor = QStringLiteral("gtcod"),
         .CampoDescricao = QStringLiteral("gtdes"),
         .CampoPresente = QStringLiteral("presente"),
         .CampoAlterado = QStringLiteral("alterado"),
         .CamposLinha = {QStringLiteral("regtribcod"), QStringLiteral("uforig"), QStringLiteral("ufdest")},
         .PerguntaChave = QStringLiteral("Tem certeza que deseja repetir os valores desse estado para os demais estados?"),
         .PerguntaTodas = m_variante.PerguntaTodas});
    QueryRegras.BeforePost = [this](TDataSet& d) { m_grade->AntesGravarLinha(d); };
    // Moving through the products or NCMs narrows the rules to the current key. The test skips an
    // empty list and the moments when the rules are closed.
    QueryProdutos.AfterScroll = [this](TDataSet& d) {
        if (d.Active() && !d.IsEmpty() && QueryRegras.Active())
            m_grade->FiltrarChave(d.Fields(0).Value());
    };
    m_lookupGrupo = new TCriadorLookupGrid(DBGridRegras);
    // Runs at each opening, hence at each selection. The flag lets the group lookup be attached
    // only once, since a second AdicionarColuna would add the same column again.
    QueryRegras.AfterOpen = [this](TDataSet& d) {
        for (int i = 0; i < DBGridRegras->ColumnCount(); ++i)
            DBGridRegras->Columns(i)->SetReadOnly(true);
        if (TColumn* c = DBGridRegras->ColumnByFieldName(QStringLiteral("gtcod")); c && !m_lookupColunaLigada) {
            m_lookupGrupo->AdicionarColuna(c, {&d[u"gtdes"]}, Lookups::GrupoTributacao);
            m_lookupColunaLigada = true;
        }
    };
    DBGridProdutos->SetReadOnly(true);
    // Chosen before MudarEstado, which reads the situation to decide on the group filter.
    EscolherSituacao(2);
    MudarEstado(false);
}

TFormTribPro::~TFormTribPro() = default;

// An edit that the screen does not have reads as empty, so the two layouts can share Filtro()
// without having the same fields.
QString TFormTribPro::TextoEdit(const char* Nome) const
{
    const auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
    return e ? e->text().trimmed() : QString();
}

TFiltroTribPro TFormTribPro::Filtro() const
{
    TFiltroTribPro f;
    f.Situacao = RGSituacao()->property("ItemIndex").toInt();
    f.Fornecedor = TextoEdit("EditFornecedor");
    f.NCM = TextoEdit("EditNCM");
    f.Familia = TextoEdit("EditFamilia");
    f.CategoriaComissao = TextoEdit("EditCatComissao");
    f.Aplicacao = TextoEdit("EditAplicacao");
    f.Departamento = TextoEdit("EditDepartamento");
    f.Secao = TextoEdit("EditSecao");
    f.Categoria = TextoEdit("EditCategoria");
    f.SubCategoria = TextoEdit("EditSubCategoria");
    f.Produto = TextoEdit("EditProduto");
    f.Regime = TextoEdit("EditRegime");
    f.UFOrigem = TextoEdit("EditUFOrigem");
    f.UFDestino = TextoEdit("EditUFDestino");
    f.Grupo = TextoEdit("EditGrupo");
    return f;
}

QWidget* TFormTribPro::RGSituacao() const { return Componentes.Controle<QWidget>(QStringLiteral("RGSituacao")); }

void TFormTribPro::EscolherSituacao(int Indice)
{
    // Clicking the button, rather than setting a value, runs whatever a user's click would. Qt
    // ignores the click on a disabled button, so this has no effect during editing.
    if (auto* b = RGSituacao()->findChild<QAbstractButton*>(QStringLiteral("RGSituacao_%1").arg(Indice)))
        b->click();
}

void TFormTribPro::SituacaoClick()
{
    // The group filter reads the rules: none under "Não tributado".
    EditGrupo->clear();
    // Situations 1 and 2 both leave the group filter enabled, though any change of situation
    // empties it.
    const bool comGrupo = RGSituacao()->property("ItemIndex").toInt() != 0;
    Componentes.Habilitar(QStringLiteral("grupo"), comGrupo);
}

// Rules are loaded before the products, so that a scroll of the new list finds the new rules
// already open.
void TFormTribPro::Selecionar()
{
    const TConsultaTribPro c = m_variante.Consulta(Filtro());
    TControlesDesligados regrasDesligadas(QueryRegras);
    QueryRegras.Close();
    // The filter of the previous key has to go first, so that the values read are stored for all
    // the combinations and not for one product.
    QueryRegras.SetFiltered(false);
    QueryRegras.SetSQL(c.Regras);
    QueryRegras.SetParams(c.Valores);
    QueryRegras.Open();
    m_grade->GuardarValoresLidos();
    QueryProdutos.Close();
    QueryProdutos.SetSQL(c.Produtos);
    // Only the NCM variant gives the list its own, shorter set of values; the product variant uses
    // the full one.
    QueryProdutos.SetParams(c.ValoresProdutos.value_or(c.Valores));
    QueryProdutos.Open();
    // An empty list needs no filter: the rules have the same joins and at least the same
    // conditions, so they are empty as well.
    if (!QueryProdutos.IsEmpty())
        m_grade->FiltrarChave(QueryProdutos.Fields(0).Value());
    // Counts products or NCMs, not combinations. The reason is looked up only when there are none.
    QString texto = QStringLiteral("Número de registros: %1").arg(QueryProdutos.RecordCount());
    if (QueryProdutos.IsEmpty())
        if (const QString motivo = MotivoSemCombinacoes(); !motivo.isEmpty())
            texto += QStringLiteral(" (") + motivo + QLatin1Char(')');
    LabelRegistros->setText(texto);
}

void TFormTribPro::tbSelecionarClick()
{
    Selecionar();
    PageControl1->setCurrentIndex(1);
    // Comes after Selecionar, because tbAlterar is enabled only if the list has rows.
    MudarEstado(false);
}

// While editing, the filters, the selection and the exit button are off, so a new query cannot
// replace the changed rows before they are saved or given up.
void TFormTribPro::MudarEstado(bool Editando)
{
    m_grade->DefinirEdicao(Editando);
    DsRegras.AutoEdit = Editando;
    DBGridRegras->SetReadOnly(!Editando);
    Componentes.Habilitar(QStringLiteral("filtro"), !Editando);
    RGSituacao()->setEnabled(!Editando);
    // Has to follow the enabling of the filters, so that the group filter stays off under
    // situation 0.
    if (!Editando && RGSituacao()->property("ItemIndex").toInt() == 0)
        Componentes.Habilitar(QStringLiteral("grupo"), false);
    tbSelecionar->setEnabled(!Editando);
    tbSair->setEnabled(!Editando);
    tbGravar->setEnabled(Editando);
    tbAlterar->setEnabled(!Editando && QueryProdutos.Active() && !QueryProdutos.IsEmpty());
}

void TFormTribPro::tbAlterarClick()
{
    // The button may still be enabled over an empty list: after a save the state is set before the
    // rows are read again, and rows filtered as not taxed disappear once they have a group.
    if (!QueryProdutos.Active() || QueryProdutos.IsEmpty())
        return;
    MudarEstado(true);
    PageControl1->setCurrentIndex(1);
    DBGridRegras->setFocus();
}

// Returns true only after the write. On a refusal or an error the screen stays in editing with its
// rows, so the user can correct them and save again.
bool TFormTribPro::tbGravarClick()
{
    if (!m_grade->Editando())
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir?"), tmConfirmacao) != mrYes)
        return false;
    try {
        // The row still being typed is posted first, or its value would be missed by the loop.
        // BeforePost may abort here, which ends the save.
        if (QueryRegras.IsEditing())
            QueryRegras.Post();
        QList<int> regimes, grupos;
        QStringList origens, destinos, chaves;
        {
            TControlesDesligados desligados(QueryRegras);
            // The grid shows one key at a time, so without lifting the filter only the changes of
            // the current product or NCM would be saved. Leaving the block restores the filter
            // first and then the controls.
            TFiltroDesligado semFiltro(QueryRegras);
            const TBookmark marca = QueryRegras.GetBookmark();
            for (QueryRegras.First(); !QueryRegras.Eof(); QueryRegras.Next()) {
                if (QueryRegras[u"alterado"].AsString() != QLatin1String("S"))
                    continue;
                regimes << QueryRegras[u"regtribcod"].AsInteger();
                origens << QueryRegras[u"uforig"].AsString();
                destinos << QueryRegras[u"ufdest"].AsString();
                chaves << QueryRegras[m_variante.CampoChave].AsString();
                // A cleared group becomes 0, which GravarRegrasTributacao treats as a rule to
                // delete.
                grupos << (QueryRegras[u"gtcod"].IsNull() ? 0 : QueryRegras[u"gtcod"].AsInteger());
            }
            if (QueryRegras.BookmarkValid(marca))
                QueryRegras.GotoBookmark(marca);
        }
        TAguarde aguarde(2);
        // The insert and the delete share one transaction, so a failure in either leaves the
        // stored rules as they were.
        TControleTransacao::Executar(this, [&] { GravarRegrasTributacao(m_variante, regimes, origens, destinos, chaves, grupos); });
    } catch (const EAbort&) {
        // An abort is a silent stop, so no message is shown for it.
        return false;
    } catch (const std::exception& e) {
        FecharAguarde();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    MudarEstado(false);
    // Reading again resets "alterado" and brings in what other stations saved meanwhile.
    Selecionar();
    MostrarMensagem(QStringLiteral("Tributação por Produto atualizada com sucesso!"), tmInformacao);
    return true;
}

void TFormTribPro::tbSairClick() { close(); }

void TFormTribPro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_grade->Editando()) {
        // The key is consumed whatever the answer, so the base form does not also act on Esc
        // during editing.
        Key = 0;
        if (MostrarMensagem(m_variante.PerguntaDesistir, tmConfirmacao) == mrYes) {
            if (QueryRegras.IsEditing())
                QueryRegras.Cancel();
            MudarEstado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormTribPro::FormClose(TCloseAction& Action)
{
    // Closing the rules first makes the AfterScroll handler skip its filtering if the list still
    // moves while it closes.
    QueryRegras.Close();
    QueryProdutos.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
