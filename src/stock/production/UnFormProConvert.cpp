/*
 * Runs a stock conversion in two modes: entry, where quantities are typed per origin, and rest,
 * where nothing can be edited. Choosing a product opens QueryPro, whose scroll event loads the
 * origins into QProConvert; Navegar then switches the buttons and the grid to entry. The
 * quantities stay in the cached rows of QProConvert until the save copies them into a
 * TConversaoEstoque for ConverterEstoque. The summary is built from those same rows, so they must
 * not be reloaded between the conversion and the summary.
 */
#include "UnFormProConvert.h"

#include "UnServicoConversao.h"
#include "UnServicoProducao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tavoren {

namespace {

// The inner join on est requires a stock row in the company given as :1; without one the query is
// empty and EscolherProduto returns false.
const char* const kProduto =
    "select procod,prodes,proref,uvedes ,uvecod,uveun,uvemult,estqtde,estcustocompra,estcustoreal from pro join uve "
    "on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod left join marcas on marcascod = "
    "promarcascod where procod =:0 and estempparcod = :1";
// Here the company is :0 and the final product :1, the reverse of kProduto. The company test sits
// in the join condition, so an origin with no stock row is still listed, with a stock of 0. The
// constant qtde column gives the grid a field to type into.
const char* const kOrigens =
    "select procod, proref, prodes, uvedes, uvecod, uveun, uvemult, coalesce(estqtde, 0) as estqtde, proconvertmult, "
    "cast(0 as numeric(15, 4)) as qtde, estcustocompra, estcustoreal, estvlnfultentr from proconvert join pro on "
    "procod = proconvertmpprocod join uve on uveprocod = procod and uvetipo = 'P' left join est on estprocod = procod "
    "and estempparcod = :0 where proconvertprocod = :1 order by procod";

QString Html(const QString& t) { return t.toHtmlEscaped(); }

} // namespace

TFormProConvert::TFormProConvert(QWidget* parent)
    : TFormBase(parent),
      QProConvert(QString(), {TFieldDef("estCalculado").Calculated(TFieldType::ftFloat)}),
      DsProConvert(&QProConvert, true)
{
    setObjectName(QStringLiteral("FormProConvert"));
    QueryPro.Name = QStringLiteral("QueryPro");
    QProConvert.Name = QStringLiteral("QProConvert");
    QProConvert.SetCachedUpdates(true); // the typed quantities are handed to ConverterEstoque
    // The rows are exactly the origins the query returned; aborting here and in BeforeDelete keeps
    // the grid from adding or removing any.
    QProConvert.BeforeInsert = [](TDataSet&) { Abort(); };
    QProConvert.BeforeDelete = [](TDataSet&) { Abort(); };
    // Typed quantity times the origin's multiplier: 10 typed with a multiplier of 0.5 shows 5.
    QProConvert.OnCalcFields = [](TDataSet& d) {
        d[u"estCalculado"].SetAsFloat(d[u"qtde"].AsFloat() * d[u"proconvertmult"].AsFloat());
    };
    QProConvert.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"estqtde", "qtde", "estCalculado"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.0000"));
    };
    QueryPro.AfterScroll = [this](TDataSet&) { AbrirOrigens(); };
    // Construir fills the widget pointers named in the layout, so everything below that uses one,
    // Navegar included, must come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormProConvert(), {{"proconvert", &DsProConvert}});
    setWindowTitle(QStringLiteral("Conversão de Estoque"));
    // With the tabs hidden, the page changes by code: 0 on choosing a product, 1 after a save.
    PageControl1->tabBar()->hide();
    RichEdit1->setReadOnly(true);
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    Navegar(false);
}

void TFormProConvert::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Sets entry or rest mode in one place: Novo and Sair are enabled exactly when Gravar is not, and
// qtde is the one column opened for typing.
void TFormProConvert::Navegar(bool Entrada)
{
    m_entrada = Entrada;
    tbNovo->setEnabled(!Entrada);
    tbSair->setEnabled(!Entrada);
    tbGravar->setEnabled(Entrada);
    static const char* const editaveis[] = {"qtde"};
    if (Entrada) {
        DBGrid1->SetReadOnly(false);
        DefinirColunasEditaveis(*DBGrid1, editaveis, QColor(Qt::white));
    } else {
        DBGrid1->SetReadOnly(true);
        DefinirColunasEditaveis(*DBGrid1, {}, QColor());
        // At rest no column is editable, so qtde gets the palette's tooltip colour here to stay
        // recognisable as the quantity column.
        for (int c = 0; c < DBGrid1->ColumnCount(); ++c)
            if (DBGrid1->Columns(c)->FieldName == QLatin1String("qtde"))
                DBGrid1->Columns(c)->SetColor(QApplication::palette().color(QPalette::ToolTipBase));
    }
}

void TFormProConvert::bbProClick()
{
    // Choosing another product during entry would reload the origins and lose the quantities typed
    // so far.
    if (m_entrada)
        return;
    QLineEdit codigo, descricao, embalagem;
    if (MostrarPesquisa(nullptr, {&codigo, &descricao, &embalagem}, {},
                        Lookups::ProdutoFinalConversao.Listagem(), false, true, true))
        EscolherProduto(codigo.text().trimmed().toInt());
}

bool TFormProConvert::EscolherProduto(int Produto)
{
    // Codes of zero or less, which is also what toInt gives for text that is no number, are
    // refused before any query is touched.
    if (Produto <= 0 || !Lookups::ProdutoFinalConversao.Existe(Produto))
        return false;
    QueryPro.Close();
    QueryPro.SetSQL(QString::fromLatin1(kProduto));
    QueryPro.Open(QVariantList{Produto, Sessao().Empresa});
    if (QueryPro.IsEmpty())
        return false;
    EditPro->setText(QueryPro[u"procod"].AsString());
    EditProDes->setText(QueryPro[u"prodes"].AsString());
    EditEmbDes->setText(QueryPro[u"uvedes"].AsString());
    EditProRef->setText(QueryPro[u"proref"].AsString());
    EditEstQtde->setText(FormatFloat(QStringLiteral("#,##0.0000"), QueryPro[u"estqtde"].AsFloat()));
    EditEstCusto->setText(QString::number(QueryPro[u"estcustocompra"].AsFloat(), 'f', 4));
    // Entry mode starts only after the product row is found and its fields are shown, because the
    // save reads the product from QueryPro.
    Navegar(true);
    PageControl1->setCurrentIndex(0);
    DBGrid1->setFocus();
    return true;
}

void TFormProConvert::AbrirOrigens()
{
    QProConvert.Close();
    QProConvert.SetSQL(QString::fromLatin1(kOrigens));
    // With no product row the key 0 is used, so the query still opens and its columns exist.
    QProConvert.Open(QVariantList{Sessao().Empresa, QueryPro.IsEmpty() ? 0 : QueryPro[u"procod"].AsInteger()});
}

// Writes through Edit and Post like a grid edit, so the value lands in the cached row the save
// reads; an unknown origin is ignored.
void TFormProConvert::DigitarQuantidade(int Origem, double Quantidade)
{
    if (!QProConvert.Locate(QStringLiteral("procod"), Origem))
        return;
    QProConvert.Edit();
    QProConvert[u"qtde"].SetAsFloat(Quantidade);
    QProConvert.Post();
}

void TFormProConvert::tbGravarClick()
{
    if (!m_entrada)
        return;
    const QString pergunta =
        QStringLiteral("Tem certeza que deseja realizar a conversão de estoque dos produtos listados para o produto :")
        + EditPro->text() + QLatin1Char(' ') + EditProDes->text() + QLatin1Char(' ') + EditEmbDes->text()
        + QLatin1Char('?');
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
        return;
    // Entry mode is left only after ConverterEstoque returns. If it throws, the typed quantities
    // stay on screen for another try; an EAbort ends the attempt without a message.
    try {
        // Posts an edit still open in the grid, so the last quantity typed is part of the
        // conversion.
        QProConvert.CheckBrowseMode();
        TConversaoEstoque c;
        c.Empresa = Sessao().Empresa;
        c.Usuario = Sessao().Usuario;
        c.ProdutoFinal = QueryPro[u"procod"].AsInteger();
        c.Rotina = RotinaConversaoEstoque();
        // Origins left at 0 are handed over too; the filtering by quantity in this class concerns
        // the summary alone.
        for (QProConvert.First(); !QProConvert.Eof(); QProConvert.Next())
            c.Origens << TOrigemConversao{QProConvert[u"procod"].AsInteger(), QProConvert[u"qtde"].AsFloat()};
        TResultadoConversao r;
        {
            // The inner block ends the wait window before the summary and the message appear.
            TAguarde aguarde(2);
            r = ConverterEstoque(dbkuo(), c);
        }
        m_ordem = r.Ordem;
        MostrarResumo(r.Total);
        Navegar(false);
        PageControl1->setCurrentIndex(1);
        MostrarMensagem(QStringLiteral("Conversão executada com sucesso."), tmInformacao);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProConvert::MostrarResumo(double Total)
{
    // Texts from the database are escaped because the result is read as HTML. The single arg call
    // with several values replaces all markers in one pass, so a %1 inside a description stays as
    // it is.
    QString html = QStringLiteral("<font color=\"#008000\">%1 %2 %3 Recebeu:%4</font><br><br>")
                       .arg(Html(QueryPro[u"procod"].AsString()), Html(QueryPro[u"prodes"].AsString()),
                            Html(QueryPro[u"uvedes"].AsString()), FormatFloat(QStringLiteral("#0"), Total));
    for (QProConvert.First(); !QProConvert.Eof(); QProConvert.Next()) {
        // Origins with nothing typed lost nothing and get no line.
        if (!(QProConvert[u"qtde"].AsFloat() > 0))
            continue;
        html += QStringLiteral("<font color=\"#ff0000\">%1 %2 %3 Perdeu:%4</font><br>")
                    .arg(Html(QProConvert[u"procod"].AsString()), Html(QProConvert[u"prodes"].AsString()),
                         Html(QProConvert[u"uvedes"].AsString()),
                         FormatFloat(QStringLiteral("#0.####"), QProConvert[u"qtde"].AsFloat()));
    }
    RichEdit1->setHtml(html);
}

void TFormProConvert::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        if (!m_entrada) {
            close();
        } else if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Reloading the origins after leaving entry drops the cached rows, and the query
            // brings qtde back as 0.
            Navegar(false);
            AbrirOrigens();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
