/*
 * Selects the sold packagings of one price book and sales channel, lets the user mark rows and
 * retype prices in the grid, and prints or exports the marked ones. Selecionar checks the typed
 * codes, finds the price table and column, and opens QSugCad with the text SQLSugCad composes.
 * QSugCad's cache is the state the rest shares: the clicks change its x field, the price handlers
 * keep vun and vcx in step, and both outputs read it back. Each opening relabels the fields and
 * sets the two output buttons through habilitar.
 */
#include "UnSugCad.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "products/policies/UnTabelasPrecoCanal.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace tavoren {

// Each fragment numbers its placeholders from :0 and carries its own values, so a filter can be
// appended without counting the ones before it. Table and column names cannot be bound, which is
// why they are checked and put in by arg(). Throws std::invalid_argument before any text is built
// when the table or the column's prefix is wrong.
TTrechoSQL SQLSugCad(const TFiltrosSugCad& f)
{
    // Names from data enter the text only after their checks.
    if (!TabelaPrecoCanalValida(f.Tabela) || !f.Coluna.startsWith(QLatin1String("tp_cl_")))
        throw std::invalid_argument("price table or column not checked");
    ExigirIdentificadorSQL(f.Coluna);
    // Every row starts marked through the constant 'X'. The table price is the box price, and the
    // unit price divides it by uvedivunit: 24.00 with 12 gives 2.00, while a divisor of 0 gives
    // null instead of a division error.
    TTrechoSQL s(QStringLiteral(
                     "select cast('X' as char(1)) as x, marcasdes, scatcod, scatdes, uve_cod_barras, cast(segdes||' '||"
                     "marcasdes||' '||ssegdes as varchar(254)) as prodes, proref, uvemult, t.%1 / nullif(uvedivunit, 0) "
                     "as vun, t.%1 as vcx, uveprocod as uveestprocod, uvessegcod, uveun, uveestempparcod, marcascod from "
                     "uve join est on estprocod = uveprocod and estdispven = 'S' and uveestempparcod = :0 and "
                     "estempparcod = uveestempparcod join app on estappcod = appcod and appcom = 'S' join pro on "
                     "procod = uveprocod ")
                     .arg(f.Coluna),
                 {f.Empresa});
    // A supplier can be linked to a product through fpe or fae; the union drops duplicates, so a
    // product found in both still joins once and its rows are not doubled. Zero leaves the join
    // out.
    if (f.Fornecedor > 0)
        s += TTrechoSQL(QStringLiteral(" join (select distinct fpeprocod from fpe where fpeforparcod = :0 union select "
                                       "distinct faeprocod from fae where faeforparcod = :1) as forn on forn.fpeprocod = "
                                       "procod "),
                        {f.Fornecedor, f.Fornecedor});
    // Per product its sold boxes (multiplier above 1), or its sold unit when it has no box.
    s += QStringLiteral(
        " join seg on segcod = prosegcod join marcas on marcascod = promarcascod join scat on scatcod = segscatcod join "
        "cat on catcod = scatcatcod join secp on secpcod = catsecpcod join (select uveprocod as cprocod, uvemult as "
        "cmult from uve where uvecom = 'S' and uvemult > 1 union select cprocod, 1 from (select uveprocod as cprocod "
        "from uve where uvecom = 'S' and uvemult = 1 except select uveprocod from uve where uvecom = 'S' and uvemult > "
        "1) um) c on c.cprocod = uveprocod and c.cmult = uvemult join sseg on ssegcod = uvessegcod ");
    // This fragment refers to ssegcod, so it must follow the sseg join, and it opens the where
    // clause that the filters below extend with "and". Being an inner join, it drops packagings
    // with no price row in this book.
    s += TTrechoSQL(QStringLiteral(" join %1 t on t.tp_cl_lpcod = :0 and t.tp_cl_procod = procod and t.tp_cl_ssegcod = "
                                   "ssegcod where uvecom = 'S'")
                        .arg(f.Tabela),
                    {f.Livro});
    // A code of 0 means no filter. Only the fixed condition enters the text; the number is bound.
    const auto codigo = [&s](const char* condicao, int valor) {
        if (valor > 0)
            s += TTrechoSQL(QLatin1String(condicao) + QStringLiteral(" :0"), {valor});
    };
    codigo(" and secpdeppcod =", f.Departamento);
    codigo(" and secpcod =", f.Secao);
    codigo(" and catcod =", f.Categoria);
    codigo(" and scatcod =", f.SubCategoria);
    codigo(" and segcod =", f.Segmento);
    codigo(" and promarcascod =", f.Marca);
    // tbImprimirClick depends on this order: it draws a caption whenever brand or subcategory
    // changes from one row to the next, so unsorted rows would repeat captions.
    s += QStringLiteral(" order by marcasdes, scatdes, prodes, uveseq");
    return s;
}

// The dataset's handlers are set first, then Construir creates the controls and fills the pointers
// declared with Em, so anything touching DBGrid1 or the other controls has to come after it.
TFrmSugCad::TFrmSugCad(QWidget* parent) : TFormBase(parent), DSSugCad(&QSugCad, false)
{
    DefinirAjudaBotao(this, 0);
    QSugCad.Name = QStringLiteral("QSugCad");
    // Marks and retyped prices stay in the cache for the print; they are never applied.
    QSugCad.SetCachedUpdates(true);
    QSugCad.BeforeInsert = [](TDataSet&) { Abort(); };
    QSugCad.AfterOpen = [this](TDataSet& d) {
        static const std::pair<const char16_t*, const char*> rotulos[] = {
            {u"x", "X"},           {u"marcasdes", "Marca"},       {u"scatcod", "Cod.SubCategoria"},
            {u"scatdes", "Sub.Categoria"}, {u"uve_cod_barras", "Código de Barras"}, {u"prodes", "Produto"},
            {u"proref", "Referência"}, {u"uvemult", "Mult"},      {u"vun", "Preço UN"},
            {u"vcx", "Preço CX"},  {u"uveestprocod", "Cod.Prod"}, {u"uvessegcod", "Emb."},
            {u"uveun", "UN"},      {u"uveestempparcod", "Empresa"}};
        for (const auto& [campo, rotulo] : rotulos)
            d[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
        for (const char16_t* c : {u"vun", u"vcx"}) {
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
            d[c].SetEditFormat(QStringLiteral("#,##0.00"));
        }
        // A retyped unit price sets the box price, and the other way round.
        d[u"vun"].OnChange = [this](TField& campo) {
            // Setting the other price fires that field's OnChange in turn; the flag makes this
            // nested call return at once. With a multiplier of 12, typing 2.50 as unit price sets
            // the box to 30.00 and stops there.
            if (m_alterandoPreco)
                return;
            m_alterandoPreco = true;
            QSugCad[u"vcx"].SetAsFloat(campo.AsFloat() * QSugCad[u"uvemult"].AsFloat());
            m_alterandoPreco = false;
        };
        d[u"vcx"].OnChange = [this](TField& campo) {
            if (m_alterandoPreco)
                return;
            m_alterandoPreco = true;
            const double mult = QSugCad[u"uvemult"].AsFloat();
            QSugCad[u"vun"].SetAsFloat(mult != 0 ? campo.AsFloat() / mult : 0);
            m_alterandoPreco = false;
        };
        habilitar();
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFrmSugCad(), {{"sugcad", &DSSugCad}});
    EditLPDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditLPDes"));
    static const char* const editaveis[] = {"x", "vun", "vcx"};
    DefinirColunasEditaveis(*DBGrid1, editaveis, QColor(Qt::white));
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGrid1TitleClick(c.Index()); };
    ComboBoxTitulo->setCurrentIndex(-1);
    checkContribuinte->setChecked(true);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("RgCanal_0")))
        b->click();
    habilitar();
}

void TFrmSugCad::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

// Called at construction, when nothing is open, and after each opening. An empty result keeps both
// buttons off, as a closed dataset does.
void TFrmSugCad::habilitar()
{
    const bool linhas = QSugCad.Active() && !QSugCad.IsEmpty();
    for (const char* b : {"tbImprimir", "tbExportar"})
        if (auto* w = Componentes.Controle<QWidget>(QString::fromLatin1(b)))
            w->setEnabled(linhas);
}

void TFrmSugCad::ToolButton1Click()
{
    if (EditLP->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos o livro de preço."), tmAdvertencia);
        return;
    }
    Selecionar();
}

void TFrmSugCad::Selecionar()
{
    TFiltrosSugCad f;
    f.Empresa = Sessao().Empresa;
    // Each edit is paired with its label and the filter it fills. The first code refused ends the
    // selection before QSugCad is touched, so the previous list stays in the grid.
    const std::pair<QLineEdit*, std::pair<const char*, int*>> codigos[] = {
        {EditLP, {"Livro", &f.Livro}},           {EditDepCod, {"Departamento", &f.Departamento}},
        {EditSecpCod, {"Seção", &f.Secao}},       {EditCatCod, {"Categoria", &f.Categoria}},
        {EditScatCod, {"SubCategoria", &f.SubCategoria}}, {EditSegCod, {"Segmento", &f.Segmento}},
        {EditMarca, {"Marca", &f.Marca}},         {EditFor, {"Fornecedor", &f.Fornecedor}}};
    for (const auto& [edit, alvo] : codigos)
        if (!LerCodigoRelatorio(edit, QString::fromUtf8(alvo.first), *alvo.second))
            return;
    static const char* const canais[] = {"TL", "BL", "AV"};
    // The index picks from three codes, so it is kept between 0 and 2: an index of -1 becomes 0
    // and reads "TL".
    const int canal = qBound(0, RgCanal->property("ItemIndex").toInt(), 2);
    f.Tabela = TabelaPrecoCanal(QString::fromLatin1(canais[canal]), !checkContribuinte->isChecked());
    // The price book's payment condition with the fewest days names the price column.
    const QVariant condicao = AbrirConsultaValor(QStringLiteral("select lpclpclpcod from lpclp join clp on lpclplpcod = "
                                                                ":0 and lpclpclpcod = clpcod order by clpqtdedias, "
                                                                "clpcod limit 1"),
                                                 f.Livro);
    // toInt() turns a missing value into 0, which would look like a condition code, so existence
    // is asked separately before the column is sought.
    const bool temCondicao = ExisteRegistro(QStringLiteral("select 1 from lpclp join clp on lpclplpcod = :0 and "
                                                          "lpclpclpcod = clpcod"),
                                           f.Livro);
    if (!temCondicao) {
        MostrarMensagem(QStringLiteral("O livro de preço ") + QString::number(f.Livro)
                            + QStringLiteral(" não tem condição de pagamento: não há coluna de preço a mostrar."),
                        tmAdvertencia);
        return;
    }
    f.Coluna = ObterColunaPrecoTabela(f.Tabela, condicao.toInt());
    if (f.Coluna.isEmpty()) {
        MostrarMensagem(QStringLiteral("A tabela de preços ") + f.Tabela + QStringLiteral(" não tem a coluna da condição ")
                            + condicao.toString() + QStringLiteral("."),
                        tmAdvertencia);
        return;
    }
    const TTrechoSQL s = SQLSugCad(f);
    // The client area is disabled while the query runs; the guard's destructor enables it again on
    // return and also when Open throws.
    AreaCliente()->setEnabled(false);
    struct TVolta {
        QWidget* w;
        ~TVolta() { w->setEnabled(true); }
    } volta{AreaCliente()};
    QSugCad.Close();
    QSugCad.SetSQL(s.Texto);
    QSugCad.Open(s.Parametros());
    // The new rows all come marked, so the title's state must say "X" too; otherwise the first
    // click on it could mark them again instead of clearing them.
    m_marcaTitulo = QStringLiteral("X");
}

void TFrmSugCad::DBGrid1DblClick()
{
    if (!QSugCad.Active() || QSugCad.IsEmpty())
        return;
    QSugCad.Edit();
    QSugCad[u"x"].SetAsString(QSugCad[u"x"].AsString() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"));
    QSugCad.Post();
}

// The mark column's title flips every row at once; any other title asks for a text and moves to
// the first row whose value in that column starts with it, ignoring case.
void TFrmSugCad::DBGrid1TitleClick(int Coluna)
{
    if (!QSugCad.Active() || QSugCad.IsEmpty())
        return;
    TColumn* c = DBGrid1->Columns(Coluna);
    if (c->FieldName == QLatin1String("x")) {
        m_marcaTitulo = m_marcaTitulo == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
        c->SetTitleCaption(m_marcaTitulo);
        for (QSugCad.First(); !QSugCad.Eof(); QSugCad.Next()) {
            QSugCad.Edit();
            QSugCad[u"x"].SetAsString(m_marcaTitulo);
            QSugCad.Post();
        }
        QSugCad.First();
        return;
    }
    QString valor;
    if (!PerguntarTexto(QStringLiteral("Busca de Produto"), QStringLiteral("Informe (o/a) ") + c->TitleCaption() + u'.', valor))
        return;
    const int antes = QSugCad.RecNo();
    for (QSugCad.First(); !QSugCad.Eof(); QSugCad.Next())
        if (QSugCad[c->FieldName].AsString().startsWith(valor, Qt::CaseInsensitive))
            return;
    QSugCad.SetRecNo(antes);
    MostrarMensagem(QStringLiteral("Produto não encontrado."), tmInformacao);
}

// Only marked rows reach the export, through a filter the guard switches off afterwards, even on
// an exception, so the grid shows the whole list again. The server's time, down to the second,
// keeps successive file names apart.
void TFrmSugCad::tbExportarClick()
{
    if (!QSugCad.Active())
        return;
    QSugCad.SetFilter(QStringLiteral("x = 'X'"));
    QSugCad.SetFiltered(true);
    struct TVolta {
        TQuery& q;
        ~TVolta() { q.SetFiltered(false); }
    } volta{QSugCad};
    MostrarExportacaoArquivo(QSugCad, ObterPastaDesktop() + QStringLiteral("\\Sugestao De Cadastro ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

namespace {

// Gives exactly largura characters, cutting or padding on the right: "ABCDEF" at 4 is "ABCD", and
// "AB" gets two spaces.
QString ajustado(const QString& t, int largura) { return t.left(largura).leftJustified(largura, u' '); }

} // namespace

// Copies the marked rows first and draws from the copy, page by page, with the lambdas sharing y,
// the page number and the current brand and subcategory by reference. With nothing marked the page
// still comes out, with empty captions and a total of 0.
void TFrmSugCad::tbImprimirClick()
{
    if (!QSugCad.Active())
        return;
    struct TItem {
        QString Barras, Produto, Referencia, Mult, Un, Cx, Marca, SubCategoria;
    };
    QList<TItem> itens;
    // The marked rows with the prices as they stand in the grid.
    QSugCad.VisitarRegistros([&](bool) {
        if (QSugCad[u"x"].AsString() != QLatin1String("X"))
            return;
        itens.append({QSugCad[u"uve_cod_barras"].AsString(), QSugCad[u"prodes"].AsString(), QSugCad[u"proref"].AsString(),
                      QSugCad[u"uvemult"].DisplayText(), FormatFloat(QStringLiteral("#,##0.00"), QSugCad[u"vun"].AsFloat()),
                      FormatFloat(QStringLiteral("#,##0.00"), QSugCad[u"vcx"].AsFloat()), QSugCad[u"marcasdes"].AsString(),
                      QSugCad[u"scatdes"].AsString()});
    });
    const QString titulo = ComboBoxTitulo->currentIndex() >= 0 ? ComboBoxTitulo->currentText() : QString();
    const QString livro = EditLP->text().trimmed() + QStringLiteral(" - ") + EditLPDes->text();
    const QString quando = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    const QString logo = ArquivoPastaPrograma(QStringLiteral("Logo.bmp"));
    DMImpressao().ExecutarRelatorioA4(QStringLiteral("SugestaoCadastro"), [&](QPdfWriter& pdf, QPainter& p) {
        TPaginaRelatorio pg(pdf, p);
        const double pontos = pdf.resolution() / 2.54;
        double y = 0.3;
        int pagina = 1, contados = 0;
        // Starting from the first row's group makes the first page's header show the right
        // captions and lets that row print without a change of group.
        QString marca = itens.isEmpty() ? QString() : itens.first().Marca;
        QString sub = itens.isEmpty() ? QString() : itens.first().SubCategoria;
        const auto proxima = [&] { y += pg.AlturaLinhaCm(); };
        const auto regra = [&] {
            pg.TracoCm(0.3, 20.8, y);
            proxima();
        };
        const auto regraDupla = [&] {
            pg.TracoCm(0.3, 20.8, y);
            y += 0.05;
            pg.TracoCm(0.3, 20.8, y);
            y += 0.07;
        };
        // Declared before it is assigned because the calls form a ring: novaPagina calls
        // cabecalho, which writes through texto, which may call novaPagina. The header's reset of
        // y to 0.3 is what ends it.
        std::function<void()> cabecalho;
        const auto novaPagina = [&] {
            regra();
            ++pagina;
            pg.NovaPagina();
            cabecalho();
        };
        // A text on the current line; one whose line reached 30 cm first turns the page.
        const auto texto = [&](double x, const QString& t, int largura, bool negrito, bool direita = false) {
            if (y >= 30)
                novaPagina();
            pg.FonteCm(9, negrito);
            const QString a = ajustado(t, largura);
            // For right alignment x is the right edge and the padding is trimmed, since it would
            // widen the text: 2 cm of text at 20.8 starts at 18.8.
            pg.TextoCm(direita ? x - pg.LarguraCm(a.trimmed()) : x, y, direita ? a.trimmed() : a);
        };
        const auto legendaSubCategoria = [&] {
            regra();
            // Centres the caption around 10.3 cm by counting 0.2 cm per character: seven letters
            // start at 9.6.
            texto(10.3 - 0.1 * sub.size(), sub, 20, false);
            y += pg.AlturaLinhaCm() - 0.3;
            regra();
        };
        const auto legendaMarca = [&] {
            regra();
            y += pg.AlturaLinhaCm() - 0.2;
            texto(10.3 - 0.1 * marca.size(), marca, 20, true);
            y += pg.AlturaLinhaCm() - 0.3;
            legendaSubCategoria();
        };
        cabecalho = [&] {
            y = 0.3;
            regra();
            if (QFileInfo::exists(logo))
                p.drawImage(QRectF(1.2 * pontos, 0.3 * pontos, 4.3 * pontos, 1.0 * pontos), QImage(logo));
            texto(21.3, quando, 40, false, true);
            proxima();
            texto(8.3, titulo, 30, true);
            proxima();
            texto(20.8, QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0')), 15, false, true);
            proxima();
            texto(0.6, QStringLiteral("Livro de preço: "), 15, true);
            texto(4.3, livro, 15, true);
            proxima();
            static const std::pair<double, const char*> titulos[] = {{0.6, "Cód. Barra"}, {2.8, "Descrição"},
                                                                     {13.0, "Cod. Pro."}, {15.1, "Emb."},
                                                                     {16.3, "Preço Un."}, {18.3, "Preço Cx"}};
            for (const auto& [x, t] : titulos)
                texto(x, QString::fromUtf8(t), x == 18.3 ? 15 : x == 2.8 ? 20 : 10, true);
            y += pg.AlturaLinhaCm() - 0.3;
            regraDupla();
            legendaMarca();
        };
        cabecalho();
        for (const TItem& i : itens) {
            // Each pass either prints the row and leaves, or takes one step and tests again. At y
            // 28.5 with the same group, 30.5 is past the limit, so the page turns and the next
            // pass prints. With a new subcategory at 28.5 the caption is drawn first, and the page
            // turns on the following pass.
            for (;;) {
                if (y + 2 < 30 && i.Marca == marca && i.SubCategoria == sub) {
                    texto(0.6, i.Barras, 20, false);
                    texto(3.5, i.Produto, 50, false);
                    texto(13.0, i.Referencia, 10, false);
                    texto(15.1, i.Mult, 10, false);
                    texto(16.3, i.Un, 10, false);
                    texto(18.3, i.Cx, 10, false);
                    proxima();
                    ++contados;
                    break;
                }
                if ((i.Marca == marca || y >= 30) && (i.SubCategoria == sub || y >= 30))
                    novaPagina();
                else if (i.Marca == marca) {
                    sub = i.SubCategoria;
                    legendaSubCategoria();
                } else {
                    marca = i.Marca;
                    sub = i.SubCategoria;
                    legendaMarca();
                }
            }
        }
        // The totals need 3 cm: at y 27.4 they would reach 30.4, so they go to a new page.
        if (y + 3 >= 30)
            novaPagina();
        regra();
        y += pg.AlturaLinhaCm() - 0.2;
        texto(0.6, QStringLiteral("Totais:"), 10, true);
        texto(2.3, QString::number(contados) + QStringLiteral(" Ítens"), 15, true);
        y += pg.AlturaLinhaCm() - 0.3;
        regra();
    });
}

} // namespace tavoren
