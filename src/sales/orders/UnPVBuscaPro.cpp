/*
 * Runs the order's product search: it builds one select of priced packagings with their free
 * stock, binds the order's codes to it and colours the rows. The constructor lays out the grid and
 * the legend, FormShow runs the first search, and typed keys then pass through DBGridBKeyPress to
 * the base search, with Reabrir binding a new pattern to the open statement. Pesquisar rebuilds
 * the statement whenever a check box that filters changes. The query and the last grid column live
 * in the data module, so they outlast the form: the opener reads the chosen row there and a later
 * opening can go on from it.
 */
#include "UnPVBuscaPro.h"

#include "UnDMPVBuscaPro.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QLayout>

#include <stdexcept>

namespace tavoren {

namespace {

// Free stock counted in whole packagings: with estqtde 50, the four other quantities adding up to
// 3 and uvemult 12, 47/12 is cut to 3. MontarSQL repeats the expression in its where clause
// because a select alias such as estdisp cannot be used there. If one of the quantities is null
// the result is null, and the row passes neither the "> 0" nor the "<= 0" condition.
const char* const kDisponivel = "trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/uvemult)";

} // namespace

// Hands the order's own columns to the protected constructor. Each field name must be a column or
// alias of the select in MontarSQL, and the order counts: FormShow starts a new search on index 1,
// here proref.
TFormPVBuscaPro::TFormPVBuscaPro(const TContextoBuscaPro& Contexto, const QString& ValorFiltro,
                                 const QString& ColunaFiltro, int Empresa)
    : TFormPVBuscaPro(QStringLiteral("Busca Produto - [v17.06.21.01]"),
                      {{"procod", "Código"},
                       {"proref", "Referência"},
                       {"uvecodbar", "Cod. Barras"},
                       {"prodes", "Produto"},
                       {"uvedes", "Embalagem"},
                       {"proembmaster", "Master"},
                       {"estdisp", "Estoque Loja 1"},
                       {"estqtdecont", "Estoque Loja 2"},
                       {"vlven", "Pr.Venda"},
                       {"vlvenunit", "Pr.Unit"},
                       {"percdesc", "%Flex"}},
                      Contexto, ValorFiltro, ColunaFiltro, Empresa)
{
}

// A negative Empresa, the default of the public constructor, means the session's company; 0 is
// kept as given. The filter column is put in lower case before it is checked, so "UVECODBAR" is
// accepted as uvecodbar.
TFormPVBuscaPro::TFormPVBuscaPro(const QString& Caption, std::initializer_list<TColunaGrade> Colunas,
                                 const TContextoBuscaPro& Contexto, const QString& ValorFiltro,
                                 const QString& ColunaFiltro, int Empresa)
    : TFormPesquisa(Caption, 1000), m_contexto(Contexto), m_valorFiltro(ValorFiltro),
      m_colunaFiltro(ColunaFiltro.toLower()), m_empresa(Empresa < 0 ? Sessao().Empresa : Empresa)
{
    static const QStringList colunasFiltro{QStringLiteral("procod"), QStringLiteral("proref"),
                                           QStringLiteral("uvecodbar"), QStringLiteral("uvecod")};
    // MontarSQL joins the column name into the statement as text, since a name cannot be bound, so
    // nothing outside this list may get through. With an empty filter value the column is never
    // used, and so it is not checked.
    if (!m_valorFiltro.isEmpty() && !colunasFiltro.contains(m_colunaFiltro))
        throw std::invalid_argument("Coluna de filtro inválida na busca de produtos: " + ColunaFiltro.toStdString());
    setObjectName(QStringLiteral("FormPVBuscaPro"));
    DsLoc->SetDataSet(&Consulta());
    DBGridB->SetDataSource(DsLoc);
    // Titles carry accents and are read as UTF-8; field names are plain ASCII.
    for (const auto& c : Colunas)
        DBGridB->AdicionarColuna(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));

    using F = TFormPVBuscaPro;
    // Only the first two boxes have a click handler, and they are the two MontarSQL reads; ticking
    // one of the others leaves the list as it is. The declaration is static and holds member
    // pointers, not widgets, so one copy serves every form built.
    static const TDeclaracaoTela legenda{
        Tela("", "").Margens(4),
        Check("cbSemEstoque", "", "Sem estoque").Estilo("color: maroon;").Em(&F::cbSemEstoque)
            .AoClicar(&F::cbSemEstoqueClick),
        Check("cbPromocao", "", "Promoção").Estilo("color: blue;").Em(&F::cbPromocao).AoClicar(&F::cbSemEstoqueClick),
        Check("cbCampanha", "", "Campanha").Estilo("color: teal;").Em(&F::cbCampanha),
        Check("cbBrinde", "", "Brinde").Estilo("color: green;").Em(&F::cbBrinde),
        Check("cbDescFlex", "", "%Desc Flexível").Em(&F::cbDescFlex),
        Espaco(),
    };
    Panel2->setMinimumHeight(0);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    // Panel2 comes with its layout: the legend is a widget of its own inside it.
    QWidget* areaLegenda = Panel2;
    if (Panel2->layout()) {
        areaLegenda = new QWidget(Panel2);
        areaLegenda->setObjectName(QStringLiteral("PanelLegenda"));
        Panel2->layout()->addWidget(areaLegenda);
    }
    // Building the legend is what fills cbSemEstoque and cbPromocao through Em. MontarSQL
    // dereferences both, so no search may run before this line.
    TConstrutorTela(this).Construir(areaLegenda, legenda);
    // Looked up once per form. A representative with at least one row in rcapro sees only the
    // products listed there; one without rows, or code 0, sees all of them. With 0 the query is
    // not even run.
    m_restricaoRepresentante =
        m_contexto.Representante > 0
        && ExisteRegistro(QStringLiteral("select rcaprorcaparcod from rcapro where rcaprorcaparcod =:0"),
                          m_contexto.Representante);
}

TQuery& TFormPVBuscaPro::Consulta()
{
    // The query belongs to the data module and not to the form, which is why FormShow may find it
    // already active from an earlier opening.
    return DMPVBuscaPro().QueryPro;
}

QString TFormPVBuscaPro::MontarSQL() const
{
    // %1 takes the free stock expression and %2 the picture column or nothing. In vlvenunit a null
    // or zero uvedivunit counts as 1: a price of 24.00 gives 2.00 for a divisor of 12 and 24.00
    // for 0. campanha is the code of one campaign running today that has the product, or null.
    QString sql = QStringLiteral(
        "select  procod, cast(prodes as varchar(100)) as prodes, uvedes, uveun, uvecod, proembmaster,proref,uvecodbar,"
        "%1 as estdisp,estqtdecont,"
        "round(fprvlven,2) as vlven, round(fprvlven,2)/cast(coalesce(nullif(uvedivunit,0),1) as numeric) as vlvenunit,"
        "fprpercdesc as percdesc, fprpromcod as promocao,"
        "(select brindeibrindecod from brinde join brindei on brindecod=brindeibrindecod where date(now()) between "
        "date(brindedtini) and date(brindedtfim) and brindeiprocod=procod limit 1) as campanha,"
        "0 as brinde%2 from pro "
        "join est on procod = estprocod and estempparcod = :empresa and coalesce(estdispven,'S') <> 'N' "
        "and coalesce(estforalinha,'N') <> 'S' "
        "join uve on procod = uveprocod and uvedispven='S' ")
                      .arg(QLatin1String(kDisponivel), m_comFoto ? QStringLiteral(",proarqfoto") : QString());
    // Reuses the :rca marker that f_preco below needs anyway, so Pesquisar binds the same names
    // with or without this join.
    if (m_restricaoRepresentante)
        sql += QStringLiteral("join rcapro on rcaproprocod = procod and rcaprorcaparcod = :rca ");
    // An inner join on product and packaging: what f_preco returns no price for drops out of the
    // list. nullif turns an empty :texto into null, the form textoPreco relies on to ask for every
    // product.
    sql += QStringLiteral(
        "join (select fprprocod, fprembcod, fprvltab, fprpercdesctab, fprpercaumtab, fprvlven, fprpercdesc, fprpromcod, "
        "fprmens from f_preco(f_livro_do_cliente(:cli, :empresa), :rca, :cli, :plpg, :tc, nullif(:texto, ''), 100)) as preco on "
        "procod = fprprocod and uvecod = fprembcod "
        "where 1 = 1 and cast(prodes as varchar(30)) like :padrao ");
    // The :filtro marker exists only under this condition, and Pesquisar tests the same one before
    // binding it; the two must change together. The comparison is of whole text, cut at 20
    // characters on the column's side.
    if (!m_valorFiltro.isEmpty())
        sql += QStringLiteral("and cast(") + m_colunaFiltro + QStringLiteral(" as varchar(20)) = :filtro ");
    // Three cases: box clear, only packagings with stock; box ticked, only those without; box
    // ticked with m_semEstoqueTodos set, no stock condition at all.
    if (!cbSemEstoque->isChecked())
        sql += QStringLiteral("and ") + QLatin1String(kDisponivel) + QStringLiteral(" > 0 ");
    else if (!m_semEstoqueTodos)
        sql += QStringLiteral("and ") + QLatin1String(kDisponivel) + QStringLiteral(" <= 0 ");
    if (cbPromocao->isChecked())
        sql += QStringLiteral("and fprpromcod > 0 ");
    return sql + QStringLiteral("order by prodes , uvemult limit 100 ");
}

QString TFormPVBuscaPro::MontarSQLColuna(const QString& Campo) const
{
    return ReescreverSQLBusca(MontarSQL(), Campo, TOrdemBusca::obManter);
}

void TFormPVBuscaPro::Pesquisar(const QString& Texto)
{
    TQuery& q = Consulta();
    {
        // Keeps the grid detached while the query is closed and given a new statement. The block
        // ends before AbrirDataSet, so the controls are back when the rows arrive.
        TControlesDesligados controles(q);
        q.Close();
        q.SetSQL(MontarSQL());
        // Must come before the values below: with no search column, textoPreco returns the
        // opener's filter or an empty text and never the typed one. The new statement is also not
        // yet rewritten for a column, which -1 records.
        m_colunaBusca = -1;
        StatusBar1->DefinirTextoPainel(1, QString());
        const std::pair<const char*, QVariant> valores[] = {
            {"empresa", m_empresa},
            {"cli", m_contexto.Cliente},
            {"rca", m_contexto.Representante},
            {"plpg", m_contexto.Plano},
            {"tc", m_contexto.TipoCobranca},
            {"texto", textoPreco(Texto)},
            {"padrao", Texto},
            {"filtro", m_valorFiltro},
        };
        // Skips "filtro" when no filter was passed, as the statement then has no such marker. The
        // string_view makes this a comparison of characters rather than of pointers.
        for (const auto& [nome, valor] : valores)
            if (nome != std::string_view("filtro") || !m_valorFiltro.isEmpty())
                q.ParamByName(QString::fromLatin1(nome)).Value = valor;
    }
    AbrirDataSet(q);
    for (const char* campo : {"vlven", "vlvenunit", "percdesc"})
        if (TField* f = q.FindField(QString::fromLatin1(campo)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

QString TFormPVBuscaPro::textoPreco(const QString& padrao) const
{
    // f_preco narrows by its text (a code, reference or bar code as it stands, a description by a pattern) and to
    // 100 products: the opener's filter, or the pattern of a description search; any other search prices every
    // product ('', null in the statement) and the list narrows and limits.
    if (!m_valorFiltro.isEmpty())
        return m_valorFiltro;
    // The index is checked first because m_colunaBusca is -1 until a search by column has been
    // made.
    const bool descricao = m_colunaBusca >= 0 && m_colunaBusca < DBGridB->ColumnCount()
        && DBGridB->Columns(m_colunaBusca)->FieldName.compare(QLatin1String("prodes"), Qt::CaseInsensitive) == 0;
    // A lone "%" matches everything, so it is sent as empty and leaves f_preco unrestricted. A
    // pattern such as "ARR%" goes through only when the description is the search column.
    return descricao && padrao != QLatin1String("%") ? padrao : QString();
}

// Runs the current statement again for a new pattern. Only the two markers that depend on the
// typed text are bound; company, client, plan and the rest keep what Pesquisar gave them, so
// Pesquisar must have run before.
void TFormPVBuscaPro::Reabrir(const QString& padrao)
{
    TQuery& q = Consulta();
    {
        TControlesDesligados controles(q);
        q.Close();
        q.ParamByName(u"texto").Value = textoPreco(padrao);
        q.ParamByName(u"padrao").Value = padrao;
    }
    AbrirDataSet(q);
}

void TFormPVBuscaPro::DefinirColunaBusca(int Coluna)
{
    // An index outside the grid is ignored, leaving the present search column and list alone.
    if (Coluna < 0 || Coluna >= DBGridB->ColumnCount())
        return;
    BuscarPorColuna(Coluna);
}

void TFormPVBuscaPro::DBGridBKeyPress(QChar& Key)
{
    // A description is searched from its third letter on.
    const QChar c = Key;
    const int coluna = DBGridB->SelectedIndex();
    const bool descricao = coluna >= 0 && coluna < DBGridB->ColumnCount()
        && DBGridB->Columns(coluna)->FieldName.compare(QLatin1String("prodes"), Qt::CaseInsensitive) == 0;
    // Works out what the text would be after this key, without storing it. Enter and Esc are left
    // to the base class, backspace takes off the last letter, and a space at the start adds
    // nothing.
    if (descricao && AceitaTecla(c) && c != QChar(13) && c != QChar(27)) {
        QString texto = TextoBusca();
        if (c == QChar(8))
            texto.chop(1);
        else if (!(c == u' ' && texto.isEmpty()))
            texto += c.toUpper();
        // Short texts are only shown in the status bar, and clearing Key ends the keystroke here.
        // With "AR" typed, an "r" makes three letters and the key goes on to the base class; a
        // backspace on "ARR" stops here, so the list stays as the last search left it.
        if (texto.size() < 3) {
            Key = QChar();
            StatusBar1->DefinirTextoPainel(1, texto);
            return;
        }
    }
    TFormPesquisa::DBGridBKeyPress(Key);
}

void TFormPVBuscaPro::DBGridBDblClick()
{
    TQuery& q = Consulta();
    // With no row there is nothing to choose, so Escolhido stays false and the form stays open.
    if (!q.Active() || q.IsEmpty())
        return;
    // Set before closing, since the opener trusts the query's current row only when this flag is
    // true.
    Escolhido = true;
    SetModalResult(mrOk);
    if (isVisible())
        close();
}

QColor TFormPVBuscaPro::DBGridBDrawColumnCell(int linha, int)
{
    TQuery& q = Consulta();
    if (!q.Active() || q.IsEmpty())
        return {};
    // Reads the row being painted by its number instead of the current record. A null, such as
    // campanha with no campaign running, becomes 0 and fails the tests below.
    const auto numero = [&](const char16_t* campo) { return q.RecordValue(linha, q[campo].Index()).toDouble(); };
    // The first condition met decides the colour: a packaging with no stock is maroon even when it
    // is also on promotion, and a promotion hides a campaign.
    if (numero(u"estdisp") <= 0)
        return QColor(0x80, 0x00, 0x00);
    if (numero(u"promocao") > 0)
        return QColor(Qt::blue);
    if (numero(u"campanha") > 0)
        return QColor(0x00, 0x80, 0x80);
    if (numero(u"brinde") > 0)
        return QColor(0x00, 0x80, 0x00);
    return numero(u"percdesc") > 0 ? palette().color(QPalette::WindowText) : QColor(Qt::black);
}

// Serves both the stock and the promotion box, since each changes the statement and not just its
// values. The search starts again from "%", dropping the typed text. Exceptions are caught here
// because they must not escape from a Qt signal handler.
void TFormPVBuscaPro::cbSemEstoqueClick()
{
    try {
        Pesquisar(QStringLiteral("%"));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVBuscaPro::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    try {
        // A query still open from an earlier opening is shown again as it stands, unless a filter
        // value was passed, which always needs its own statement.
        const bool novaBusca = !Consulta().Active() || !m_valorFiltro.isEmpty();
        if (novaBusca)
            Pesquisar(QStringLiteral("%"));
        const int coluna = novaBusca ? 1 : DMPVBuscaPro().ColunaSelecionada;
        // The saved column may come from a search with another set of columns, so it is brought
        // into range: 14 in a grid of 11 columns becomes 10, and -1 becomes 0.
        DBGridB->SetSelectedIndex(qBound(0, coluna, DBGridB->ColumnCount() - 1));
        DBGridBColEnter();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVBuscaPro::FormClose(TCloseAction& Action)
{
    // Kept in the data module because the next opening may be a new form; FormShow reads it when
    // it reuses the open query.
    DMPVBuscaPro().ColunaSelecionada = DBGridB->SelectedIndex();
    TFormPesquisa::FormClose(Action);
}

} // namespace tavoren
