/*
 * Searches the payable entries by filters and, inside the result, by text typed on a grid column;
 * the chosen entry is opened in the query the caller lent. Selecionar builds the statement from
 * the filters, ajustarColuna rewrites it for another column, and reabrir runs it with the typed
 * text. m_coluna, m_colunaTexto and m_texto describe the current column search and must agree with
 * the statement held by QueryLoc. Escolher ends the dialog with mrOk once the caller's query is
 * open.
 */
#include "UnFormCPagBusca.h"

#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QPainter>

namespace tavoren {

namespace {

const char* const kVersao = "v15.03.13.01";

// The live installments of payable entries; the filters go inside, the column search outside, on the names the
// inner list gives (written without "as", so the search never takes an inner expression for them).
const char* const kLista =
    "select distinct c.cprcod, c.cprempparcod, "
    "cast(cast(c.cprdocnum as varchar(20)) || case when coalesce(p.cprpgparc, '') <> '' "
    "then '-' || p.cprpgparc else '' end as varchar(20)) cprdocnum, "
    "c.cprdocserie, c.cprdlan, c.cprparcod, par.pardes razao, par.parfan fantasia, "
    "round(c.cprvt, 2) valor_total, round(p.cprpgv, 2) valor_parcela, p.cprpgdvenc, p.cprpgnn nossonumero, "
    "cast(c.cprobs as varchar(250)) cprobs, c.cpr_notafiscal, c.cprsta "
    "from cpr c join par on c.cprparcod = par.parcod "
    "join cprpg p on p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod "
    "and coalesce(p.cprpgsta, '') <> 'X' "
    "where c.cprtipo in ('CPF','CPO','CPV')";

// Indexed by the position chosen in cbTipoData: 0 filters by c.cprdlan, 1 by p.cprpgdvenc, 2 by
// c.cprdemi. The order must follow the combo's items.
const char* const kColunasData[] = {"c.cprdlan", "p.cprpgdvenc", "c.cprdemi"};

// Control characters and '%' fail this test, so a typed '%' does not enter the search text.
bool TeclaTexto(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral(" \"&,-./\\_").contains(c);
}

} // namespace

TFormCPagBusca::TFormCPagBusca(TQuery& Contas, QWidget* parent)
    : TFormBase(parent), DsLoc(&QueryLoc, false), m_contas(Contas)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.DeclararDinheiro({"valor_total", "valor_parcela"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormCPagBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca [") + QLatin1String(kVersao) + QLatin1Char(']'));
    DBGridLoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridLoc"));
    DBGridLoc->OnDblClick = [this](TDBGrid&) { Escolher(); };
    DBGridLoc->OnTitleClick = [this](TDBGrid&, TColumn& c) { SelecionarColunaBusca(c.Index()); };
    TEventosControle::De(DBGridLoc)->OnKeyPress = [this](QWidget*, QChar& k) { DBGridLocKeyPress(k); };
    // Entries pending approval in red.
    DBGridLoc->OnDrawColumnCell = [this](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                         bool selecionada) {
        // Reads the status by the number of the row being painted, because the query's current
        // record is the selected row and not the one being drawn.
        const bool pendente =
            QueryLoc.RecordValue(linha, QueryLoc[u"cprsta"].Index()).toString().trimmed() == QLatin1String("P");
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, pendente ? QColor(Qt::red) : QColor(Qt::black));
    };
    // A code edit left with another code than it had on entering selects again, once its lookup checked it.
    for (QLineEdit* e : {EditParceiro, EditEmpresa, EditUsuario, EditTC, EditConta}) {
        // Handlers already on the edit are kept and called from the new ones, since a plain
        // assignment would drop them. The text is compared after the old exit handler, which may
        // have changed it: entering with 12 and leaving with 12 runs nothing, leaving with 15
        // selects again.
        auto* eventos = TEventosControle::De(e);
        auto entrar = eventos->OnEnter;
        auto sair = eventos->OnExit;
        eventos->OnEnter = [e, entrar](QWidget* w) {
            e->setProperty("CodigoAoEntrar", e->text());
            if (entrar)
                entrar(w);
        };
        eventos->OnExit = [this, e, sair](QWidget* w) {
            if (sair)
                sair(w);
            if (e->text() != e->property("CodigoAoEntrar").toString())
                Selecionar();
        };
    }
    TEventosControle::De(EditNota)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    cbTipoData->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    // Both ends count, so the starting range covers eight days: today and the seven before it.
    DTPInicio->setDate(hoje.addDays(-7));
    DTPFim->setDate(hoje);
    if (auto* todos = rgTipo->findChild<QAbstractButton*>(QStringLiteral("rgTipo_0")))
        todos->setChecked(true);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por COD:"));
}

void TFormCPagBusca::Selecionar()
{
    QString sql = QString::fromLatin1(kLista);
    QVariantList valores;
    // Adds the value and returns the marker with its index: the first call returns ":0", the
    // second ":1". Values go through here so that typed text is not pasted into the SQL.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    if (!CheckQData->isChecked()) {
        // The cast to date drops the time of day, so an entry made at 18:00 on the last day is
        // still inside the range. A combo with nothing selected gives -1, which qBound turns into
        // 0.
        sql += QStringLiteral(" and (cast(%1 as date) between ")
                   .arg(QLatin1String(kColunasData[qBound(0, cbTipoData->currentIndex(), 2)])) +
               marcador(DTPInicio->date()) + QStringLiteral(" and ") + marcador(DTPFim->date()) + QLatin1Char(')');
    }
    if (const QString v = EditNota->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and c.cpr_notafiscal = ") + marcador(v);
    if (const QString v = EditDoc->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and cast(c.cprdocnum as varchar(20)) = ") + marcador(v);
    if (const QString v = EditNN->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and p.cprpgnn = ") + marcador(v);
    std::optional<TDecimal> valor;
    // A value that cannot be read ends the selection before QueryLoc is touched, so the previous
    // list stays on screen.
    if (!LerValorDigitado(EditValor, valor))
        return;
    if (valor)
        sql += QStringLiteral(" and p.cprpgv = cast(") + marcador(valor->Texto()) + QStringLiteral(" as numeric)");
    const auto codigo = [&](QLineEdit* e, const char* coluna) {
        // A blank edit adds no condition. Text that is not a number becomes 0 in toInt and filters
        // by code 0.
        if (const QString v = e->text().trimmed(); !v.isEmpty())
            sql += QStringLiteral(" and %1 = ").arg(QLatin1String(coluna)) + marcador(v.toInt());
    };
    // No company typed is the logged-in one: an entry chosen here is loaded into that company's screen.
    const QString empresa = EditEmpresa->text().trimmed();
    sql += QStringLiteral(" and c.cprempparcod = ") + marcador(empresa.isEmpty() ? Sessao().Empresa : empresa.toInt());
    codigo(EditParceiro, "c.cprparcod");
    codigo(EditTC, "p.cprpgtccod");
    codigo(EditUsuario, "c.cprfunparcod");
    codigo(EditConta, "c.cpr_conta_id");
    // Index 1 keeps status 'A' and 2 keeps 'P'. Any other index leaves the status out, so entries
    // holding neither letter are listed only then.
    switch (rgTipo->property("ItemIndex").toInt()) {
    case 1:
        sql += QStringLiteral(" and c.cprsta = 'A'");
        break;
    case 2:
        sql += QStringLiteral(" and c.cprsta = 'P'");
        break;
    default:
        break;
    }
    m_sqlBase = QStringLiteral("select * from (") + sql +
                QStringLiteral(") loc where upper(cast(cprcod as varchar(254))) like :0 order by cprcod desc");
    valores << QStringLiteral("%");
    QueryLoc.Close();
    QueryLoc.SetSQL(m_sqlBase);
    QueryLoc.SetParams(valores);
    // The statement just built searches by cprcod, so the state is first set to match it and then
    // moved to the column in use before. If that was razao, ajustarColuna rewrites the new
    // statement for razao; if it was cprcod, nothing is rewritten and the highest codes stay
    // first.
    const QString coluna = m_coluna;
    m_coluna = QStringLiteral("cprcod");
    m_colunaTexto = false;
    if (coluna != m_coluna)
        ajustarColuna(coluna);
    m_texto.clear();
    reabrir();
    mostrarColuna();
}

void TFormCPagBusca::ajustarColuna(const QString& Campo)
{
    // Leaves the query closed, so the caller has to run reabrir afterwards. The new order is
    // ascending, unlike the descending one Selecionar starts with.
    QueryLoc.Close();
    QueryLoc.SetSQL(ReescreverSQLBusca(QueryLoc.SQL(), Campo, TOrdemBusca::obAscendente));
    m_coluna = Campo;
    TField* f = QueryLoc.FindField(Campo);
    TTipoBusca tipo = TTipoBusca::tbTexto;
    // The order of the tests matters: TipoBuscaCampo fills tipo before it is compared. A field
    // that is not found, or whose type has no search kind, counts as text; the result decides
    // which keys are accepted and how the pattern is built.
    m_colunaTexto = !f || !TipoBuscaCampo(f->DataType(), tipo) || tipo == TTipoBusca::tbTexto;
}

// The search pattern is the statement's last marker (the filters' values come before it).
void TFormCPagBusca::reabrir()
{
    TControlesDesligados controles(QueryLoc);
    QueryLoc.Close();
    QueryLoc.Params(QueryLoc.ParamCount() - 1).Value =
        m_texto.isEmpty() ? QStringLiteral("%") : MontarPadraoBusca(m_texto, m_colunaTexto);
    AbrirDataSet(QueryLoc);
}

void TFormCPagBusca::mostrarColuna()
{
    TColumn* c = DBGridLoc->ColumnByFieldName(m_coluna);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por ") + (c ? c->TitleCaption().toUpper() : m_coluna.toUpper()) +
                                          QLatin1Char(':'));
    StatusBar1->DefinirTextoPainel(1, m_texto);
}

void TFormCPagBusca::SelecionarColunaBusca(int Coluna)
{
    if (Coluna < 0 || Coluna >= DBGridLoc->ColumnCount() || !QueryLoc.Active())
        return;
    m_texto.clear();
    ajustarColuna(DBGridLoc->Columns(Coluna)->FieldName);
    reabrir();
    mostrarColuna();
    // Selecting the clicked column makes the next key find the same column as m_coluna, so typing
    // goes on there instead of switching back.
    DBGridLoc->SetSelectedIndex(Coluna);
    DBGridLoc->setFocus();
}

void TFormCPagBusca::DBGridLocKeyPress(QChar& Key)
{
    QChar c = Key;
    // The key is consumed in every case, so the grid does not act on it as well.
    Key = QChar();
    if (c == QChar(13)) {
        Escolher();
        return;
    }
    if (c == QChar(27)) {
        QueryLoc.Close();
        close();
        return;
    }
    if (!QueryLoc.Active())
        return;
    const int indice = DBGridLoc->SelectedIndex();
    // Typing searches the column selected in the grid; with no valid selection the current search
    // column is kept.
    const QString campo = indice >= 0 && indice < DBGridLoc->ColumnCount() ? DBGridLoc->Columns(indice)->FieldName
                                                                           : m_coluna;
    if (campo != m_coluna) {
        ajustarColuna(campo);
        m_texto.clear();
    }
    // On an empty text chop(1) changes nothing and the whole list is read again.
    if (c == QChar(8)) {
        m_texto.chop(1);
    } else if (m_colunaTexto) {
        if (!TeclaTexto(c) || (c == u' ' && m_texto.isEmpty()))
            return;
        // Stored in upper case because the statement compares against upper(...) of the column.
        m_texto += c.toUpper();
    } else {
        // A decimal comma is taken as a point, so 12,5 is searched as 12.5.
        if (c == u',')
            c = u'.';
        if (!c.isDigit() && c != u'.')
            return;
        m_texto += c;
    }
    reabrir();
    mostrarColuna();
}

void TFormCPagBusca::Escolher()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // The list has a row per installment, so two rows with the same cprcod and company load the
    // same account. The caller's query must take the account code as its first parameter and the
    // company as its second, and must outlive this dialog, which holds it by reference.
    const QVariant conta = QueryLoc[u"cprcod"].Value(), empresa = QueryLoc[u"cprempparcod"].Value();
    m_contas.Close();
    m_contas.Params(0).Value = conta;
    m_contas.Params(1).Value = empresa;
    AbrirDataSet(m_contas);
    SetModalResult(mrOk);
}

void TFormCPagBusca::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Esc closes the list's query from whichever control has the focus, before the base form
    // handles the key.
    if (Key == Qt::Key_Escape)
        QueryLoc.Close();
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
