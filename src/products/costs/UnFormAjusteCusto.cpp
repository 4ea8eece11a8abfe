/*
 * Lets the user pick stock rows by filter, type new real and purchase costs in a grid and write
 * them all in one transaction. SQLSelecao turns the filter fields into the query, and
 * tbSelecionarClick loads it. The typed costs stay in the query's cached updates, and BeforePost
 * marks each row in "alterado" as changed or not. HaAlteracoes and bbAplicarClick both rely on
 * that mark, so a row still being edited must be posted before they read it. The dataset never
 * saves the costs itself: bbAplicarClick collects the marked rows and passes them to
 * GravarEstoqueConferido.
 */
#include "UnFormAjusteCusto.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "products/pricing/UnGravacaoPrecificacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <map>

namespace tavoren {

namespace {

// The rows of a product and company: what the filters keep.
const char* const kSelecao =
    "select distinct cast(' ' as char(1)) as chk, procod, proref, prodes, uveun, uvedes, estcustoreal, "
    "estcustocompra, cast(null as numeric(14,4)) as ncustoreal, cast(null as numeric(14,4)) as ncustocompra, "
    "estempparcod, e.pardes as empdes, cast('' as varchar(1)) as alterado "
    "from pro join est on procod = estprocod";

// Kept apart from kSelecao because the company condition goes between them, as part of the join on
// est. A product needs a brand, a packaging and a supplier row of type 'P' and a department to be
// listed; section, category, sub-category and tax data may be missing.
const char* const kJuncoes =
    " join marcas on promarcascod = marcascod"
    " join uve on procod = uveprocod and uvetipo = 'P'"
    " join fpe on fpeprocod = procod and fpetipo = 'P'"
    " join par pf on fpeforparcod = pf.parcod"
    " join par e on estempparcod = e.parcod"
    " join depp on prodeppcod = deppcod"
    " left join secp on secpcod = prosecpcod left join cat on catcod = procatcod left join scat on scatcod = proscatcod"
    " left join tribpro on tribproprocod = procod left join trib on tribncm = proncm";

// The column the "Trecho" begins, by "Campo".
const char* const kCamposBusca[] = {"prodes", "uvedes", "proncm", "estnatreceita"};

QString textoDe(const QLineEdit* e)
{
    return e->text().trimmed();
}

// A typed code as a number (0 when not one).
qint64 codigoDe(const QLineEdit* e)
{
    return textoDe(e).toLongLong();
}

// A new cost that differs from the current one (four decimals).
bool custoNovo(const TField& novo, const TField& atual)
{
    // Null means nothing was typed, so a typed 0 counts as a cost. Rounding both sides hides
    // differences too small to store: 12.34561 against 12.3456 is no change, 12.3457 is one.
    return !novo.IsNull() && ArredondarValor(novo.AsFloat(), 4) != ArredondarValor(atual.AsFloat(), 4);
}

} // namespace

TFormAjusteCusto::TFormAjusteCusto(QWidget* parent)
    : TFormBase(parent), QueryPro(QString::fromLatin1(kSelecao)), DSPro(&QueryPro, true), Tela(this)
{
    setObjectName("FormAjusteCusto");
    setWindowTitle(QStringLiteral("Ajuste de Custos"));
    QueryPro.Name = QStringLiteral("QueryPro");
    // Posted rows stay in memory, which lets the user edit many before applying and keeps each
    // value as read available through OldValue.
    QueryPro.SetCachedUpdates(true);
    QueryPro.DeclararDinheiro({QStringLiteral("estcustoreal"), QStringLiteral("estcustocompra"),
                               QStringLiteral("ncustoreal"), QStringLiteral("ncustocompra")});
    // The controls come from the declaration, so this has to run before any of them is fetched or
    // set up below.
    Tela.Construir(AreaCliente(), DeclaracaoFormAjusteCusto(), {{"pro", &DSPro}});
    EditEmpDes = Tela.Controle<QLineEdit>(QStringLiteral("EditEmpDes"));
    EditNumRegistros->setText(QStringLiteral("1000"));
    TEventosControle::De(EditNumRegistros)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // The rows are the selection's: none added or removed; only the new costs are typed.
    QueryPro.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPro.BeforeDelete = [](TDataSet&) { Abort(); };
    // Judged again on every post: typing the current cost back in turns the row to "N" again.
    QueryPro.BeforePost = [](TDataSet& q) {
        const bool mudou = custoNovo(q["ncustoreal"], q["estcustoreal"]) || custoNovo(q["ncustocompra"], q["estcustocompra"]);
        q["alterado"].SetAsString(mudou ? QStringLiteral("S") : QStringLiteral("N"));
    };
    QueryPro.AfterOpen = [this](TDataSet& q) {
        for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
            if (TField* f = q.FindField(DBGrid1->Columns(i)->FieldName))
                f->SetDisplayLabel(DBGrid1->Columns(i)->TitleCaption());
    };
    // Every column but the two new costs is locked; the white cells show where typing is possible.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
        TColumn* c = DBGrid1->Columns(i);
        const bool editavel = c->FieldName == QLatin1String("ncustoreal") || c->FieldName == QLatin1String("ncustocompra");
        c->SetReadOnly(!editavel);
        if (editavel)
            c->SetColor(Qt::white);
    }
    m_busca = new TGridCustomizado(DBGrid1);
    m_busca->TituloBusca = QStringLiteral("Busca de Produtos");
    m_busca->MensagemNaoEncontrado = QStringLiteral("Produto não encontrado.");
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (TField* f = c.Field(); f && !f->Calculated())
            m_busca->BuscarRegistroColuna(f);
    };
    // The company filter starts with the logged-in company.
    EditEmpCod->setText(QString::number(Sessao().Empresa));
    EditEmpDes->setText(NomeParceiro(Sessao().Empresa));
}

void TFormAjusteCusto::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
}

void TFormAjusteCusto::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // While the grid or its cell editor has the focus, the form's own key handling is skipped and
    // the keys are left to the grid.
    if (DBGrid1->hasFocus() || DBGrid1->isAncestorOf(focusWidget()))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormAjusteCusto::FormClose(TCloseAction& Action)
{
    QueryPro.Close();
    TFormBase::FormClose(Action);
}

// Both users of this lock the screen before working and must unlock it on every way out, errors
// included, or the grid and buttons stay dead.
void TFormAjusteCusto::Habilitar(bool Habilitado)
{
    for (const char* nome : {"tbSelecionar", "bbAplicar"})
        Tela.Controle<QWidget>(QString::fromLatin1(nome))->setEnabled(Habilitado);
    DBGrid1->setEnabled(Habilitado);
}

TTrechoSQL TFormAjusteCusto::SQLSelecao() const
{
    TTrechoSQL s(QString::fromLatin1(kSelecao));
    // This extends the "on" clause that ends kSelecao, so it must come before kJuncoes. Each piece
    // starts its own values at :0, and TTrechoSQL keeps them apart when pieces are joined.
    if (!textoDe(EditEmpCod).isEmpty())
        s += TTrechoSQL(QStringLiteral(" and estempparcod = :0"), {codigoDe(EditEmpCod)});
    s += QString::fromLatin1(kJuncoes);
    // The supplier serves the product in the logged-in company, whatever company the rows are of.
    TTrechoSQL fornecedores(QStringLiteral(" left join (select distinct fpeempparcod, fpeforparcod, fpeprocod from fpe "
                                           "where fpeempparcod = :0"),
                            {Sessao().Empresa});
    // Without a supplier filter this left join only repeats rows: a product served by suppliers 3
    // and 7 comes twice, and "distinct" folds the two because no column of f is selected. With
    // supplier 7 typed, the condition on f after the "where" also drops the products that have no
    // match.
    const bool comFornecedor = !textoDe(EditFForCod).isEmpty();
    if (comFornecedor)
        fornecedores += TTrechoSQL(QStringLiteral(" and fpeforparcod = :0"), {codigoDe(EditFForCod)});
    fornecedores += TTrechoSQL(QStringLiteral(") f on f.fpeempparcod = :0 and f.fpeprocod = procod"), {Sessao().Empresa});
    s += fornecedores;
    // Always true, so that each optional filter can begin with "and" whichever of them are filled
    // in.
    s += QStringLiteral(" where 1=1");
    if (comFornecedor)
        s += TTrechoSQL(QStringLiteral(" and f.fpeforparcod = :0"), {codigoDe(EditFForCod)});
    if (cbNCM->currentIndex() == 1)
        s += QStringLiteral(" and (proncm is not null)");
    else if (cbNCM->currentIndex() == 2)
        s += QStringLiteral(" and (proncm is null)");
    // Compared as text, like the PIS code further down; read as a number, a code such as "06"
    // would lose its zero.
    if (!textoDe(EditFNCMCod).isEmpty())
        s += TTrechoSQL(QStringLiteral(" and proncm = :0"), {textoDe(EditFNCMCod)});
    const struct {
        const QLineEdit* edit;
        const char* condicao;
    } codigos[] = {{EditFDepCod, " and prodeppcod = :0"}, {EditFSecpCod, " and prosecpcod = :0"},
                   {EditFCatCod, " and procatcod = :0"},  {EditFScatCod, " and proscatcod = :0"},
                   {EditFCECod, " and estcecod = :0"},    {EditFApCod, " and estappcod = :0"}};
    // An empty field adds no condition, but text that is not a number does: it filters by code 0.
    for (const auto& c : codigos)
        if (!textoDe(c.edit).isEmpty())
            s += TTrechoSQL(QString::fromLatin1(c.condicao), {codigoDe(c.edit)});
    if (!textoDe(EditFGTCod).isEmpty())
        s += TTrechoSQL(QStringLiteral(" and (tribprogtcod = :0 or tribgtcod = :0)"),
                        {codigoDe(EditFGTCod), codigoDe(EditFGTCod)});
    if (!textoDe(EditFCSTPISCod).isEmpty())
        s += TTrechoSQL(QStringLiteral(" and estcstpiscofinscod = :0"), {textoDe(EditFCSTPISCod)});
    if (!textoDe(EditFFamCod).isEmpty())
        s += TTrechoSQL(QStringLiteral(" and profamcod = :0"), {codigoDe(EditFFamCod)});
    if (const QString trecho = EditFBusca->text().trimmed(); !trecho.isEmpty()) {
        // With nothing chosen the index is -1 and becomes 0, the description. The column name
        // cannot be bound as a value, so it comes from the fixed table; the typed text is bound,
        // "tom" as "TOM%".
        const int campo = std::clamp(CBFCampo->currentIndex(), 0, 3);
        s += TTrechoSQL(QStringLiteral(" and ") + QLatin1String(kCamposBusca[campo]) + QStringLiteral(" like :0"),
                        {trecho.toUpper() + u'%'});
    }
    s += QStringLiteral(" order by prodes");
    // Applied after the sorting and the "distinct", so 1000 keeps the first 1000 rows by
    // description. An empty field means no limit; 0 returns no rows.
    if (const qint64 limite = codigoDe(EditNumRegistros); !textoDe(EditNumRegistros).isEmpty())
        s += TTrechoSQL(QStringLiteral(" limit :0"), {limite});
    return s;
}

bool TFormAjusteCusto::HaAlteracoes()
{
    if (!QueryPro.Active())
        return false;
    // Posting runs BeforePost; without it a cost typed in the current row but not yet left would
    // be missed.
    if (QueryPro.IsEditing())
        QueryPro.Post();
    bool ha = false;
    QueryPro.VisitarRegistros([&](bool) { ha = ha || QueryPro["alterado"].AsString() == QLatin1String("S"); });
    return ha;
}

void TFormAjusteCusto::tbSelecionarClick()
{
    if (HaAlteracoes() &&
        MostrarMensagem(QStringLiteral("Algumas ações não foram aplicadas, tem certeza que deseja dispensá-las?"),
                        tmConfirmacao) != mrYes)
        return;
    Habilitar(false);
    try {
        // The pending costs are dropped before the reload, which the user has just agreed to if
        // there were any.
        QueryPro.CancelUpdates();
        ReabrirDataSet(QueryPro, SQLSelecao());
    } catch (...) {
        // The error goes on to the caller after unlocking, and the page with the filters stays in
        // front.
        Habilitar(true);
        throw;
    }
    Habilitar(true);
    PageControl1->setCurrentIndex(1);
}

void TFormAjusteCusto::bbAplicarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as modificações nos Custos?"), tmConfirmacao) !=
        mrYes)
        return;
    Habilitar(false);
    try {
        if (QueryPro.IsEditing())
            QueryPro.Post();
        // One line per stock row (a product listed twice, with two main packagings, is one row).
        std::map<std::pair<int, int>, TLinhaConferida> linhas;
        // Keyed by company and product, so the lines also come out in that order.
        QueryPro.VisitarRegistros([&](bool) {
            const TDataSet& q = QueryPro;
            if (q["alterado"].AsString() != QLatin1String("S"))
                return;
            const int produto = q["procod"].AsInteger(), empresa = q["estempparcod"].AsInteger();
            TLinhaConferida& l = linhas[{empresa, produto}];
            l.Chave = {empresa, produto};
            l.Produto = produto;
            l.Empresa = empresa;
            const auto custo = [&](const char* novo, const char* atual) {
                if (!custoNovo(q[novo], q[atual]))
                    return;
                // A product listed under two packagings may have a new cost in both rows. The
                // earlier entry is removed first, so the column appears once and the row visited
                // last wins: 10 and then 11 writes 11.
                l.Colunas.removeIf([&](const TColunaPrecificacao& c) { return c.Coluna == QLatin1String(atual); });
                // The cost as it was read goes along with the new one, so the writer has both.
                l.Colunas << TColunaPrecificacao{QString::fromLatin1(atual), q[novo].AsFloat(), q[atual].OldValue()};
            };
            custo("ncustoreal", "estcustoreal");
            custo("ncustocompra", "estcustocompra");
        });
        QList<TLinhaConferida> lista;
        for (auto& [chave, l] : linhas)
            lista << std::move(l);
        // The transaction opens only after the question is answered and the list is built. If it
        // fails, the query is left as it was, and the typed costs are still there for another try.
        TControleTransacao::Executar(this, [&] { GravarEstoqueConferido(lista); });
    } catch (const std::exception& e) {
        Habilitar(true);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The costs are already written, so the cached copies are discarded. Closing also makes
    // HaAlteracoes answer false, and the next selection asks nothing.
    QueryPro.CancelUpdates();
    QueryPro.Close();
    Habilitar(true);
    MostrarMensagem(QStringLiteral("Custo aplicado com sucesso."), tmInformacao);
}

} // namespace tavoren
