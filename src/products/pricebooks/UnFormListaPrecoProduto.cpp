/*
 * Lists the products of the company's own price book that match a typed text, with base, unit and
 * IPI-inclusive prices. Enter in the search field or a change of the stock option runs
 * AtualizarLista, which completes the fixed select with a stock condition and a final search
 * condition, binds the values and reopens the query. Busca then searches within the grid by
 * rewriting that last condition.
 */
#include "UnFormListaPrecoProduto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

namespace {

// The computed columns stand in parentheses, so that the search by one of them compares its expression's text.
const char* const kSelecao =
    "select procod, proref, prodesreduzida, uvecodbar, uvedes, uveun, uvedispven, estqtde, fprvlven as vlbase, "
    "(fprvlven / coalesce(nullif(uvemult, 0), 1)) as vlunit, estaliqipi as aliipi, "
    "(fprvlven + fprvlven * coalesce(fprindiceipi, 0)) as vl, prodes, uvemult "
    "from f_preco(:livro, null, null, null, null, cast(:texto as text), 200) "
    "join pro on procod = fprprocod "
    "join uve on uveprocod = fprprocod and uvecod = fprembcod "
    "join est on estprocod = fprprocod and estempparcod = :empresa "
    "where ";

// Only an explicit "N" hides the column: a null setting reads as "S", and a company without a conf
// row gives an empty text, which also counts as shown. The column name is placed in the text
// because names cannot be bound.
bool Exibir(const char* coluna)
{
    return AbrirConsultaValor(QStringLiteral("select coalesce(%1,'S') from conf where confempparcod =:0")
                                  .arg(QLatin1String(coluna)),
                              Sessao().Empresa)
               .toString()
           != QLatin1String("N");
}

} // namespace

TFormListaPrecoProduto::TFormListaPrecoProduto(QWidget* parent)
    : TFormBase(parent), DsListaPreco(&QueryListaPreco, false), Tela(this)
{
    setObjectName("FormListaPrecoProduto");
    setWindowTitle(QStringLiteral("Lista de Preço por Produto"));
    QueryListaPreco.Name = QStringLiteral("QueryListaPreco");
    Tela.Construir(AreaCliente(), DeclaracaoFormListaPrecoProduto(), {{"preco", &DsListaPreco}});
    findChild<QAbstractButton*>(QStringLiteral("rgEstoque_0"))->setChecked(true);
    DBGridPreco->SetReadOnly(true);
    DBGridPreco->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_exibeCodigoBarras = Exibir("conf_exibe_ean_tabela_preco");
    m_exibeIPI = Exibir("conf_exibe_ipi_tabela_preco");
    TCompCtrl::Create(EditParametro);
    // Enter in the search field is the search, not a move to the next field.
    EditParametro->setProperty("EnterComoTab", false);
    TEventosControle::De(EditParametro)->OnKeyPress = [this](QWidget* w, QChar& k) { EditParametroKeyPress(w, k); };
    // Created last, since rgEstoqueClick takes its presence as the sign that the screen is ready.
    Busca = new TBuscaIncrementalGrade(DBGridPreco, QueryListaPreco, StatusBar1);
}

void TFormListaPrecoProduto::AtualizarLista()
{
    // The select ends in "where ", so each stock condition has to end in "and ". In its computed
    // columns, a price of 60 with uvemult 12 gives vlunit 5, a null or zero uvemult divides by 1,
    // and an fprindiceipi of 0.10 gives vl 66.
    QString sql = QString::fromLatin1(kSelecao);
    switch (rgEstoque->property("ItemIndex").toInt()) {
    case 1: sql += QStringLiteral("estqtde > 0 and "); break;
    case 2: sql += QStringLiteral("estqtde <= 0 and "); break;
    default: break;
    }
    // The last condition is the one the grid's search rewrites.
    sql += QStringLiteral("cast(prodes as varchar(254)) like :0 order by procod desc, uvemult");
    // The user does not choose the book: it is the one set for the company in conf, or 0 when none
    // is set.
    const int livro =
        AbrirConsultaValor(QStringLiteral("select conflpcod from conf where confempparcod = :0"), Sessao().Empresa)
            .toInt();
    QueryListaPreco.Close();
    QueryListaPreco.SetSQL(sql);
    QueryListaPreco.ParamByName(u"livro").Value = livro;
    // The text is matched anywhere; an empty field gives "%%", which filters nothing out.
    QueryListaPreco.ParamByName(u"texto").Value = QStringLiteral("%") + EditParametro->text() + QStringLiteral("%");
    QueryListaPreco.ParamByName(u"empresa").Value = Sessao().Empresa;
    // The grid's search condition starts wide open, matching any description that is not null.
    QueryListaPreco.ParamByName(u"0").Value = QStringLiteral("%");
    Busca->Reiniciar();
    AbrirDataSet(QueryListaPreco);
    // Applied after each opening, from the settings read once in the constructor.
    DBGridPreco->ColumnByFieldName(QStringLiteral("uvecodbar"))->SetVisible(m_exibeCodigoBarras);
    DBGridPreco->ColumnByFieldName(QStringLiteral("aliipi"))->SetVisible(m_exibeIPI);
    QueryListaPreco.First();
    if (QueryListaPreco.IsEmpty())
        MostrarMensagem(QStringLiteral("Não existem produtos com estes parâmetros, tente outros filtros."),
                        tmAdvertencia);
}

void TFormListaPrecoProduto::EditParametroKeyPress(QWidget*, QChar& Key)
{
    if (Key == QChar(13)) {
        // Clearing the key consumes the Enter, so the edit does not handle it as well.
        Key = QChar();
        AtualizarLista();
    }
}

void TFormListaPrecoProduto::rgEstoqueClick()
{
    if (Busca) // not while the screen is built
        AtualizarLista();
}

} // namespace tavoren
