/*
 * Exchanges components of a basket production order in memory and writes the order when the user
 * saves. `TFormCestaTroca` loads the order into `m_ordem` and shows its baskets and the current
 * basket's components in two datasets rebuilt from it. A double click on a component opens
 * `TFormCestaTrocaItem`, which collects replacement lines in cents and checks their sum against
 * the component's total. Finished lines go into `m_ordem` through `AplicarTrocaCesta`, and
 * `tbGravarClick` passes the whole order to `GravarTrocaCesta`. While rows are being rebuilt,
 * `m_mostrando` mutes the dataset events that would otherwise react to them.
 */
#include "UnCestaTroca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <cmath>

namespace tavoren {

namespace {

const QString kDinheiro = QStringLiteral("#,##0.00");

// A typed decimal ("1.234,50"); 0 for anything that is not a number.
double numero(const QString& Texto)
{
    QString t = Texto.trimmed();
    // Dots go first and the comma then becomes the decimal point: "1.234,50" turns into "1234.50".
    // A dot is thus a thousands mark wherever it stands, and "1.5" reads as 15.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}
// Rounded, not truncated: "0,29" times 100 is 28.999... in binary floating point and would lose a
// cent if cut.
qint64 centavos(const QString& Texto) { return std::llround(numero(Texto) * 100.0); }
QString dinheiro(qint64 Centavos) { return FormatFloat(kDinheiro, double(Centavos) / 100.0); }

QStringList descricaoProduto(int Produto)
{
    // The left join keeps a product that has no 'P' packaging, and of several packagings the one
    // with the lowest `uvecod` is taken.
    const QVariantList r = AbrirConsultaValor(QStringLiteral("select prodes, uvedes, uveun from pro left join uve on "
                                                             "uveprocod = procod and uvetipo = 'P' where procod = :0 "
                                                             "order by uvecod limit 1"),
                                              Produto)
                               .toList();
    // `value` past the end gives an empty value, so callers get three strings even for a product
    // that was not found.
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed()};
}

} // namespace

// ---- TFormCestaTrocaBusca -------------------------------------------------------------------------------------

TFormCestaTrocaBusca::TFormCestaTrocaBusca(QWidget* parent) : TFormCestaEPBusca(parent)
{
    setObjectName(QStringLiteral("FormCestaTrocaBusca"));
    // Only orders of proposals can be exchanged: the proposal gives the book and client of the prices.
    cbProposta->setChecked(true);
    // Hidden so that the user cannot untick it; `Selecionar` runs after the box is set.
    cbProposta->setVisible(false);
    Selecionar();
}

// ---- TFormCestaTrocaItem --------------------------------------------------------------------------------------

TFormCestaTrocaItem::TFormCestaTrocaItem(const TOrdemTrocaCesta& Ordem, const TMateriaPrimaOrdem& Componente,
                                         const QString& Descricao, const QString& Embalagem, QWidget* parent)
    : TFormBase(parent),
      QueryItens({TFieldDef("codigo").DataType(TFieldType::ftInteger), TFieldDef("prodes").DataType(TFieldType::ftString),
                  TFieldDef("uvedes").DataType(TFieldType::ftString),
                  TFieldDef("valortab").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("valorven").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("qtde").DataType(TFieldType::ftFloat).DisplayFormat(kDinheiro),
                  TFieldDef("total").DataType(TFieldType::ftFloat).Money()}),
      DsItens(&QueryItens, false), m_ordem(Ordem)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormCestaTrocaItem"));
    QueryItens.Name = QStringLiteral("QueryItens");
    Construtor.Construir(AreaCliente(), DeclaracaoFormCestaTrocaItem(), {{"itens", &DsItens}});
    setWindowTitle(QStringLiteral("Alterar Item"));
    DBGridItens->SetReadOnly(true);
    QueryItens.Open();
    // The component's total in cents is kept as the figure `FinalizarTroca` compares the lines
    // with.
    m_original = TotalComponenteCesta(Componente);
    EditOrigCodigo->setText(QString::number(Componente.Produto));
    EditOrigDes->setText(Descricao);
    EditOrigEmb->setText(Embalagem);
    // A component without a value or sale price is shown with 0.
    EditOrigVlTab->setText(FormatFloat(kDinheiro, Componente.Valor.value_or(0)));
    EditOrigVlVen->setText(FormatFloat(kDinheiro, Componente.ValorVenda.value_or(0)));
    EditOrigQtde->setText(FormatFloat(kDinheiro, Componente.Quantidade));
    EditOrigTotal->setText(dinheiro(m_original));
    EditProCod->setMaxLength(3);
    // Only typing fires `textEdited`. Code that fills these edits with `setText` has to call
    // `atualizarTotal` itself, as `EditProCodExit` does.
    for (QLineEdit* e : {EditVlVen, EditQtde})
        connect(e, &QLineEdit::textEdited, this, [this] { atualizarTotal(); });
    // Enter leads from the sale price to the quantity, and from the quantity to adding the line.
    LigarEnterDecimal(EditVlVen, [this] { EditQtde->setFocus(); });
    LigarEnterDecimal(EditQtde, [this] { AdicionarLinha(); });
    TEventosControle::De(EditProCod)->OnEnter = [this](QWidget*) { m_codigoEntrada = EditProCod->text().trimmed(); };
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            bbProClick();
        } else if (Key.isPrint() && !Key.isDigit()) {
            Key = QChar();
        }
    };
    connect(DBGridItens, &QAbstractItemView::doubleClicked, this, [this] {
        if (QueryItens.IsEmpty())
            return;
        // Forgetting the entry code makes `EditProCodExit` handle the row's product as newly typed
        // and ask what to do with the existing line.
        m_codigoEntrada.clear();
        EditProCod->setText(QueryItens[u"codigo"].AsString());
        EditProCodExit();
    });
    mostrarLinhas();
}

qint64 TFormCestaTrocaItem::Soma() const
{
    qint64 s = 0;
    // Adds up the same per-line totals that the grid shows, so the "Valor" label, the total column
    // and the final check agree to the cent.
    for (const TLinhaTrocaCesta& l : m_linhas)
        s += TotalLinhaTrocaCesta(l.ValorVenda, l.Quantidade);
    return s;
}

void TFormCestaTrocaItem::mostrarLinhas()
{
    QueryItens.Close();
    QueryItens.Open();
    for (const TLinhaTrocaCesta& l : m_linhas) {
        QueryItens.Append();
        QueryItens[u"codigo"].SetAsInteger(l.Produto);
        QueryItens[u"prodes"].SetAsString(l.Descricao);
        QueryItens[u"uvedes"].SetAsString(l.Embalagem);
        // Prices are held in cents and divided by 100 only for display: 1250 is shown as 12.50.
        QueryItens[u"valortab"].SetAsFloat(double(l.ValorTabela) / 100.0);
        QueryItens[u"valorven"].SetAsFloat(double(l.ValorVenda) / 100.0);
        QueryItens[u"qtde"].SetAsFloat(l.Quantidade);
        QueryItens[u"total"].SetAsFloat(double(TotalLinhaTrocaCesta(l.ValorVenda, l.Quantidade)) / 100.0);
        QueryItens.Post();
    }
    QueryItens.First();
    LabelNumItens->setText(QStringLiteral("Núm.Itens: ") + FormatFloat(QStringLiteral("#,##0"), m_linhas.size()));
    LabelValor->setText(QStringLiteral("Valor: ") + (m_linhas.isEmpty() ? QString() : dinheiro(Soma())));
}

void TFormCestaTrocaItem::limparEntrada()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditEmb, EditVlTab, EditVlVen, EditQtde, EditTotal})
        e->clear();
    m_codigoEntrada.clear();
}

void TFormCestaTrocaItem::atualizarTotal()
{
    // Uses the same line total as the stored lines, so the preview equals what will be added. Text
    // that is not a number counts as 0.
    EditTotal->setText(dinheiro(TotalLinhaTrocaCesta(centavos(EditVlVen->text()), numero(EditQtde->text()))));
}

void TFormCestaTrocaItem::bbProClick()
{
    // The list is limited to the company of the order, the same one `EditProCodExit` and
    // `AdicionarLinha` check the product against.
    const TConsultaBusca lista(
        {TColunaBusca("procod", "Código"), TColunaBusca("cast(prodes as varchar(100))", "Descrição"),
         TColunaBusca("uvedes", "Embalagem"),
         TColunaBusca("trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult, 0))", "Estoque"),
         TColunaBusca("uveun", "Un"), TColunaBusca("uvemult", "Mult")},
        QStringLiteral("est join app on estappcod=appcod and appsigla='RE' join pro on estprocod=procod join marcas on "
                       "promarcascod=marcascod join uve on estprocod=uveprocod and uvetipo='P'"),
        QStringLiteral("estempparcod = :1"), QVariantList{m_ordem.Empresa}, 1);
    if (MostrarPesquisaControles({EditProCod, EditProDes}, {}, lista, false, true, true))
        EditProCodExit();
}

void TFormCestaTrocaItem::EditProCodExit()
{
    QString texto = EditProCod->text().trimmed();
    // "012" is looked up as "12", and a code of zeros alone ends as empty text and is ignored.
    while (texto.startsWith(QLatin1Char('0')))
        texto.remove(0, 1);
    if (texto.isEmpty() || texto == m_codigoEntrada)
        return;
    const int produto = texto.toInt();
    const QStringList p = ProdutoTrocaCesta(dbkuo(), produto, m_ordem.Empresa);
    // An unknown product opens the list, and a choice made there runs through this method again.
    if (p.isEmpty()) {
        EditProDes->clear();
        bbProClick();
        return;
    }
    m_codigoEntrada = texto;
    EditProDes->setText(p.value(0));
    EditEmb->setText(p.value(1));
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].Produto != produto)
            continue;
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrAlterar")) {
            // The line is copied into the edits and stays in `m_linhas`; the change takes effect
            // when `AdicionarLinha` replaces it. The description and packaging were already filled
            // above.
            const TLinhaTrocaCesta& l = m_linhas[i];
            EditVlTab->setText(dinheiro(l.ValorTabela));
            EditVlVen->setText(dinheiro(l.ValorVenda));
            EditQtde->setText(FormatFloat(QStringLiteral("0.####"), l.Quantidade));
            atualizarTotal();
            EditQtde->setFocus();
            return;
        }
        if (resposta == QLatin1String("mrExcluir")) {
            // Removing inside the loop is possible because the method returns below without using
            // the index again.
            m_linhas.removeAt(i);
            mostrarLinhas();
        }
        limparEntrada();
        EditProCod->setFocus();
        return;
    }
    // Reached only for a product not yet among the lines. The table price is filled in, and the
    // sale price is left for the user to type.
    EditVlTab->setText(dinheiro(ValorTabelaTrocaCesta(dbkuo(), m_ordem, produto, ObterCodigoUsuario().toInt())));
    EditVlVen->setFocus();
}

void TFormCestaTrocaItem::AdicionarLinha()
{
    TLinhaTrocaCesta l;
    bool ok = false;
    l.Produto = EditProCod->text().trimmed().toInt(&ok);
    // The code is looked up again, since its text may differ from what was checked on leaving the
    // field. A code that is not a number or not a product of the company goes on to the validation
    // as 0.
    if (!ok || ProdutoTrocaCesta(dbkuo(), l.Produto, m_ordem.Empresa).isEmpty())
        l.Produto = 0;
    l.Descricao = EditProDes->text();
    l.Embalagem = EditEmb->text();
    l.ValorTabela = centavos(EditVlTab->text());
    l.ValorVenda = centavos(EditVlVen->text());
    l.Quantidade = numero(EditQtde->text());
    try {
        ValidarLinhaTrocaCesta(l);
    } catch (const ERecusaTrocaCesta& e) {
        // A refusal that names neither the code nor the quantity puts the focus on the sale price.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        (e.Campo() == QLatin1String("codigo") ? EditProCod : e.Campo() == QLatin1String("qtde") ? EditQtde : EditVlVen)
            ->setFocus();
        return;
    }
    bool trocada = false;
    // Entering a product a second time replaces its line instead of adding to it, so a product has
    // one line. `EditProCodExit` relies on this when it stops at the first match.
    for (TLinhaTrocaCesta& x : m_linhas)
        if (x.Produto == l.Produto) {
            x = l;
            trocada = true;
        }
    if (!trocada)
        m_linhas << l;
    mostrarLinhas();
    limparEntrada();
    EditProCod->setFocus();
}

void TFormCestaTrocaItem::FinalizarTroca()
{
    try {
        // A refused total leaves the dialog open with its lines, so they can be adjusted.
        ValidarTotalTrocaCesta(Soma(), m_original);
    } catch (const ERecusaTrocaCesta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The caller reads this flag through `Finalizada()`. Any other way of closing leaves it unset,
    // and the lines are then dropped.
    m_finalizada = true;
    SetModalResult(mrOk);
    close();
}

void TFormCestaTrocaItem::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // With lines entered, Escape offers to discard them but keeps the dialog open. Without lines
    // the key goes to the base form.
    if (Key == Qt::Key_Escape && !m_linhas.isEmpty()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_linhas.clear();
            mostrarLinhas();
            limparEntrada();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// ---- TFormCestaTroca ------------------------------------------------------------------------------------------

TFormCestaTroca::TFormCestaTroca(QWidget* parent)
    : TFormBase(parent),
      QueryOPI({TFieldDef("opiprocod").DataType(TFieldType::ftInteger), TFieldDef("prodes").DataType(TFieldType::ftString),
                TFieldDef("uvedes").DataType(TFieldType::ftString),
                TFieldDef("opiqtde").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0")),
                TFieldDef("opiqtdeate").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0"))}),
      QueryOPIMP({TFieldDef("opimpprocod").DataType(TFieldType::ftInteger),
                  TFieldDef("prodes").DataType(TFieldType::ftString), TFieldDef("uvedes").DataType(TFieldType::ftString),
                  TFieldDef("uveun").DataType(TFieldType::ftString),
                  TFieldDef("opimpqtde").DataType(TFieldType::ftFloat).DisplayFormat(kDinheiro),
                  TFieldDef("opimpvl").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("opimppercdesc").DataType(TFieldType::ftFloat).DisplayFormat(kDinheiro),
                  TFieldDef("opimpvlven").DataType(TFieldType::ftFloat).Money(),
                  TFieldDef("original").DataType(TFieldType::ftString)}),
      DsOPI(&QueryOPI, false), DsOPIMP(&QueryOPIMP, false)
{
    // "Ajuda" opens the production context; F1 the general help.
    DefinirAjudaBotao(this, 85);
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormCestaTroca"));
    QueryOPI.Name = QStringLiteral("QueryOPI");
    QueryOPIMP.Name = QStringLiteral("QueryOPIMP");
    // Both datasets are bound here by the names "opi" and "opimp", and the widget pointers used
    // below are filled, so this precedes them.
    Construtor.Construir(AreaCliente(), DeclaracaoFormCestaTroca(), {{"opi", &DsOPI}, {"opimp", &DsOPIMP}});
    setWindowTitle(QStringLiteral("Alterar Item de Produção de Cesta Básica"));
    DBGrid3->SetReadOnly(true);
    QueryOPI.Open();
    QueryOPIMP.Open();
    // Moving to another basket redraws its components. During `mostrarCestas` the appended rows
    // also move the cursor, and the flag avoids a redraw for each.
    QueryOPI.AfterScroll = [this](TDataSet&) {
        if (!m_mostrando)
            mostrarComponentes();
    };
    // A quantity or value typed into a component while editing; new rows come only from an exchange, and a row
    // goes only by Ctrl+Delete.
    QueryOPIMP.BeforeInsert = [this](TDataSet&) {
        if (!m_mostrando)
            Abort();
    };
    // No exception is needed for rebuilding, which closes and reopens the dataset, nor for
    // `ExcluirComponente`, which removes the component from `m_ordem` and redraws.
    QueryOPIMP.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryOPIMP.AfterPost = [this](TDataSet& d) {
        // The grid is only a view, so a typed value must be copied into `m_ordem` to be saved. The
        // posts made while rebuilding are skipped, as they come from `m_ordem` in the first place.
        if (m_mostrando || !m_editando)
            return;
        for (TItemOrdem& i : m_ordem.Itens)
            if (i.Produto == cestaAtual())
                for (TMateriaPrimaOrdem& m : i.MateriasPrimas)
                    if (m.Produto == d[u"opimpprocod"].AsInteger()) {
                        m.Quantidade = d[u"opimpqtde"].AsFloat();
                        m.Valor = d[u"opimpvl"].AsFloat();
                        m.PercentualDesconto = d[u"opimppercdesc"].AsFloat();
                        m.ValorVenda = d[u"opimpvlven"].AsFloat();
                    }
    };
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    // Components not read from the database (an exchange's) in red.
    DBGrid1->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int, TColumn& coluna,
                                       bool selecionada) {
        // The mark is read for the row being painted, not for the dataset's current row; otherwise
        // one colour would spread over the whole grid.
        const bool original = QueryOPIMP.RecordValue(linha, QueryOPIMP[u"original"].Index()).toString() == u"S";
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, original ? QColor(Qt::black) : QColor(Qt::red));
    };
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    CarregarOrdem(0);
}

int TFormCestaTroca::cestaAtual() const
{
    // 0 stands for no basket. The product code returned is the key by which the other methods find
    // the basket in `m_ordem.Itens`.
    return QueryOPI.Active() && !QueryOPI.IsEmpty() ? QueryOPI[u"opiprocod"].AsInteger() : 0;
}

void TFormCestaTroca::atualizarBarra()
{
    DBGrid1->SetReadOnly(!m_editando);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
        TColumn* c = DBGrid1->Columns(i);
        // Editing opens the quantity, the two values and the discount percentage. The other
        // columns stay read-only even then, since code and descriptions come from the exchange.
        const bool digitavel = m_editando && QStringList{"opimpqtde", "opimpvl", "opimppercdesc", "opimpvlven"}.contains(
                                                 c->FieldName);
        c->SetReadOnly(!digitavel);
    }
    tbGravar->setEnabled(m_editando);
    tbNovo->setEnabled(!m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbAjuda->setEnabled(!m_editando);
}

void TFormCestaTroca::CarregarOrdem(int Ordem)
{
    m_ordem = Ordem > 0 ? CarregarOrdemTrocaCesta(dbkuo(), Ordem, Sessao().Empresa) : TOrdemTrocaCesta{};
    // The pairs loaded with the order are what `mostrarComponentes` compares with to mark
    // exchanged components. The key includes the basket because the same component can occur in
    // more than one. The set changes only on loading, so the marks last until the next load.
    m_originais.clear();
    for (const TItemOrdem& i : m_ordem.Itens)
        for (const TMateriaPrimaOrdem& m : i.MateriasPrimas)
            m_originais.insert({i.Produto, m.Produto});
    EditCodigo->setText(m_ordem.Codigo > 0 ? QString::number(m_ordem.Codigo) : QString());
    EditData->setText(m_ordem.Data);
    EditFuncionario->setText(m_ordem.Funcionario);
    // Gives "5 - Name" for code 5, and blank text for code 0 instead of "0 - ".
    const auto par = [](int c, const QString& d) { return c > 0 ? QStringLiteral("%1 - %2").arg(c).arg(d) : QString(); };
    EditCliente->setText(par(m_ordem.Cliente, m_ordem.ClienteDes));
    EditLivro->setText(par(m_ordem.Livro, m_ordem.LivroDes));
    EditPlano->setText(par(m_ordem.Plano, m_ordem.PlanoDes));
    EditCobranca->setText(par(m_ordem.Cobranca, m_ordem.CobrancaDes));
    // Every load ends editing; `tbNovoClick` turns it on again afterwards, and an order opened by
    // `tbBuscarClick` stays for viewing. It is set before `atualizarBarra`, which reads it.
    m_editando = false;
    mostrarCestas();
    atualizarBarra();
}

void TFormCestaTroca::mostrarCestas()
{
    // The current basket is noted before the dataset is closed, so that the cursor can return to
    // it.
    const int atual = cestaAtual();
    m_mostrando = true;
    QueryOPI.Close();
    QueryOPI.Open();
    int linha = 1;
    for (int i = 0; i < m_ordem.Itens.size(); ++i) {
        const TItemOrdem& c = m_ordem.Itens[i];
        const QStringList d = descricaoProduto(c.Produto);
        QueryOPI.Append();
        QueryOPI[u"opiprocod"].SetAsInteger(c.Produto);
        QueryOPI[u"prodes"].SetAsString(d.value(0));
        QueryOPI[u"uvedes"].SetAsString(d.value(1));
        QueryOPI[u"opiqtde"].SetAsFloat(c.Quantidade);
        // `Atendidas` runs parallel to `Itens` by position; `value` gives a default where it has
        // no entry.
        QueryOPI[u"opiqtdeate"].SetAsFloat(m_ordem.Atendidas.value(i));
        QueryOPI.Post();
        if (c.Produto == atual)
            linha = i + 1;
    }
    if (!QueryOPI.IsEmpty())
        QueryOPI.SetRecNo(linha);
    // The flag is cleared before the components are drawn once for the row finally selected, as
    // the scroll events were muted until now.
    m_mostrando = false;
    mostrarComponentes();
}

void TFormCestaTroca::mostrarComponentes()
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    // The guard puts the flag back as it was found on every way out, including an exception from
    // the description queries. A flag left set would keep later edits from reaching `m_ordem`.
    const auto fim = qScopeGuard([this, antes] { m_mostrando = antes; });
    QueryOPIMP.Close();
    QueryOPIMP.Open();
    const int cesta = cestaAtual();
    for (const TItemOrdem& c : m_ordem.Itens) {
        if (c.Produto != cesta)
            continue;
        for (const TMateriaPrimaOrdem& m : c.MateriasPrimas) {
            const QStringList d = descricaoProduto(m.Produto);
            QueryOPIMP.Append();
            QueryOPIMP[u"opimpprocod"].SetAsInteger(m.Produto);
            QueryOPIMP[u"prodes"].SetAsString(d.value(0));
            QueryOPIMP[u"uvedes"].SetAsString(d.value(1));
            QueryOPIMP[u"uveun"].SetAsString(d.value(2));
            QueryOPIMP[u"opimpqtde"].SetAsFloat(m.Quantidade);
            QueryOPIMP[u"opimpvl"].SetAsFloat(m.Valor.value_or(0));
            QueryOPIMP[u"opimppercdesc"].SetAsFloat(m.PercentualDesconto.value_or(0));
            QueryOPIMP[u"opimpvlven"].SetAsFloat(m.ValorVenda.value_or(0));
            // "N" marks a component that was not in this basket when the order was loaded; the
            // grid's drawing handler turns it into red.
            QueryOPIMP[u"original"].SetAsString(m_originais.contains({c.Produto, m.Produto}) ? QStringLiteral("S")
                                                                                            : QStringLiteral("N"));
            QueryOPIMP.Post();
        }
    }
    QueryOPIMP.First();
}

void TFormCestaTroca::tbNovoClick()
{
    if (m_editando)
        return;
    int escolhida = 0;
    {
        // The block destroys the search form before the order is loaded, and only the chosen code
        // outlives it.
        TFormCestaTrocaBusca busca(this);
        busca.ShowModal();
        escolhida = busca.OrdemEscolhida();
    }
    if (escolhida <= 0)
        return;
    CarregarOrdem(escolhida);
    // Set after the load, which switches editing off, and only if an order really came back.
    m_editando = m_ordem.Codigo > 0;
    atualizarBarra();
}

void TFormCestaTroca::DBGrid1DblClick()
{
    if (!m_editando || QueryOPIMP.IsEmpty())
        return;
    const int cesta = cestaAtual(), componente = QueryOPIMP[u"opimpprocod"].AsInteger();
    TItemOrdem* item = nullptr;
    for (TItemOrdem& i : m_ordem.Itens)
        if (i.Produto == cesta)
            item = &i;
    if (!item)
        return;
    // Looked up in `m_ordem` rather than taken from the grid, because the dialog needs the
    // component itself, with its optional values.
    const TMateriaPrimaOrdem* atual = nullptr;
    for (const TMateriaPrimaOrdem& m : item->MateriasPrimas)
        if (m.Produto == componente)
            atual = &m;
    if (!atual)
        return;
    QList<TLinhaTrocaCesta> linhas;
    {
        TFormCestaTrocaItem dialogo(m_ordem, *atual, QueryOPIMP[u"prodes"].AsString(), QueryOPIMP[u"uvedes"].AsString(),
                                    this);
        dialogo.ShowModal();
        // Leaving the dialog without finishing changes nothing in the order.
        if (!dialogo.Finalizada())
            return;
        // The lines are copied out because the dialog ends with this block.
        linhas = dialogo.Linhas();
    }
    // `atual` points into the list that the exchange changes, so it must not be used after this
    // call; `componente` holds the code by value.
    AplicarTrocaCesta(*item, componente, linhas);
    mostrarComponentes();
}

void TFormCestaTroca::ExcluirComponente()
{
    if (!m_editando || QueryOPIMP.IsEmpty())
        return;
    const int cesta = cestaAtual(), componente = QueryOPIMP[u"opimpprocod"].AsInteger();
    for (TItemOrdem& i : m_ordem.Itens)
        if (i.Produto == cesta)
            for (int k = 0; k < i.MateriasPrimas.size(); ++k)
                if (i.MateriasPrimas[k].Produto == componente) {
                    // Removed from the order in memory, and lasting only once `tbGravarClick`
                    // saves. The loop stops there because the positions after `k` have shifted.
                    i.MateriasPrimas.removeAt(k);
                    break;
                }
    mostrarComponentes();
}

void TFormCestaTroca::tbGravarClick()
{
    if (!m_editando)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações nessa ordem de produção?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // If this throws, editing stays on and `m_ordem` keeps the changes, so the user can try
        // again or give up with Escape.
        GravarTrocaCesta(dbkuo(), m_ordem, ObterCodigoUsuario().toInt());
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Ocorreu um erro na Troca de itens dessa Ordem de produção!\r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return;
    }
    // Reloading ends editing and takes the saved components as the new originals, so the exchanged
    // ones are no longer red.
    CarregarOrdem(m_ordem.Codigo);
    MostrarMensagem(QStringLiteral("Troca de Itens da Ordem de Produção gravada com sucesso!"), tmInformacao);
}

void TFormCestaTroca::tbBuscarClick()
{
    if (m_editando)
        return;
    QLineEdit codigo;
    // Lists the company's orders with status 'PD'. The left joins keep orders without a proposal
    // or client, and the client shown is the proposal's own name, else `parfan`, else `pardes`.
    const TConsultaBusca lista(
        {TColunaBusca("opcod", "OP", bcInicio), TColunaBusca("cbpropcod", "CodProp"), TColunaBusca("cbpropdes", "Cesta"),
         TColunaBusca("coalesce(cbpropclinome,coalesce(c.parfan,c.pardes))", "Cliente"),
         TColunaBusca("v.pardes", "Vendedor"), TColunaBusca("opcadhorario", "Horario"), TColunaBusca("opsta", "status")},
        QStringLiteral("op join par v on opcadusuparcod = v.parcod left join cbprop on opcbpropcod=cbpropcod left join "
                       "par c on cbpropcliparcod=c.parcod"),
        QStringLiteral("opempparcod = :1 and opsta='PD'"), QVariantList{Sessao().Empresa}, 1);
    // A cancelled search leaves the text empty, which reads as 0 and loads nothing.
    if (MostrarPesquisaControles({&codigo}, {}, lista, false, true, true) && codigo.text().toInt() > 0)
        CarregarOrdem(codigo.text().toInt());
}

void TFormCestaTroca::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Confirming drops the changes by loading an empty order, not by reading the same one again.
    // The key is consumed whatever the answer.
    if (Key == Qt::Key_Escape && m_editando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CarregarOrdem(0);
        return;
    }
    // The focus test leaves Ctrl+Delete to its usual meaning while another control has the focus.
    if (Key == Qt::Key_Delete && (Shift & Qt::ControlModifier) && DBGrid1->hasFocus()) {
        Key = 0;
        ExcluirComponente();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
