/*
 * Lets the user pick a load, enter substitute products against its order lines and save them
 * together. Three queries feed the screen: the load, its items summed by product and segment, and
 * the order lines filtered to the current item. Scrolling the items refilters the lines, and
 * either scroll redraws the substitutes of the current line. An entry passes through
 * LocalizarSubstituto, which settles packaging, multiplier and stock, then AdicionarSubstituto,
 * which stores it in m_substitutos. That list stays in memory until Gravar hands it to
 * TrocarItensCarga and AbrirCarga reloads the load and empties it.
 */
#include "UnFormTrocaItem.h"

#include "UnFormPedidoCarga.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace tavoren {

// QueryItens groups by segment as well as product, so a product sold in two segments gives two
// rows, and its ssegcod lets the filter below find the matching lines. Its "order by 6, 2, 1"
// sorts by address, description and code, so moving a column in the select changes the sort.
TFormTrocaItem::TFormTrocaItem(QWidget* parent)
    : TFormBase(parent),
      QueryCar(QStringLiteral("select carcod, carempparcod, carsta, carveicod, carparcod, carmotparcod from car where "
                              "carcod = :0 and carempparcod = :1")),
      QueryItens(QStringLiteral(
          "select pviprocod as procod, trim(coalesce(segdes, prodes) || ' ' || coalesce(marcasdes, '')) as prodes, "
          "sum(pviqtdeate) as pviqtdeate, sum(pviqtdeatecar) as qtde, coalesce(ssegdes, '') as proemb, "
          "coalesce(estend, '') as estend, pviuvessegcod as ssegcod from pv join pvi on pvipvcod = pvcod and "
          "pvipvempparcod = pvempparcod join pro on procod = pviprocod left join seg on segcod = prosegcod left join "
          "marcas on marcascod = promarcascod left join sseg on ssegcod = pviuvessegcod left join est on estprocod = "
          "pviprocod and estempparcod = pvempparcod where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 group "
          "by pviprocod, segdes, prodes, marcasdes, ssegdes, estend, pviuvessegcod order by 6, 2, 1")),
      QueryIPV(QStringLiteral(
          "select pvipvcod, pvipvempparcod, pviprocod, pvsta, (select min(pvsdhi) from pvs where pvspvcod = pvcod and "
          "pvspvempparcod = pvempparcod and pvspvsta = 'L') as pvsdhi, pviqtde, pviqtdeate, pviqtdeatecar, "
          "pviuvessegcod, pvtccod, pvppcod from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
          "where pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 order by pvipvcod")),
      DsCar(&QueryCar, false),
      DsItens(&QueryItens, false),
      DsIPV(&QueryIPV, false)
{
    DefinirAjudaBotao(this, 0);
    QueryCar.Name = QStringLiteral("QueryCar");
    QueryItens.Name = QStringLiteral("QueryItens");
    QueryIPV.Name = QStringLiteral("QueryIPV");
    QueryCar.AfterOpen = [](TDataSet& d) { d[u"carcod"].SetDisplayFormat(QStringLiteral("0000000000")); };
    // A line is shown when both its product and its segment match the current item. While
    // QueryItens is closed or empty no line is accepted, which is why the lines must be refiltered
    // once the items are open.
    QueryIPV.OnFilterRecord = [this](TDataSet& d, bool& aceitar) {
        aceitar = QueryItens.Active() && !QueryItens.IsEmpty()
                  && d[u"pviprocod"].AsInteger() == QueryItens[u"procod"].AsInteger()
                  && d[u"pviuvessegcod"].AsInteger() == QueryItens[u"ssegcod"].AsInteger();
    };
    QueryIPV.SetFiltered(true);
    // The refilter comes first because mostrarSubstitutos reads the current line of QueryIPV,
    // which the filter may change.
    QueryItens.AfterScroll = [this](TDataSet&) {
        if (QueryIPV.Active())
            QueryIPV.Refilter();
        mostrarSubstitutos();
    };
    QueryIPV.AfterScroll = [this](TDataSet&) { mostrarSubstitutos(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormTrocaItem(),
                          {{"car", &DsCar}, {"itens", &DsItens}, {"ipv", &DsIPV}});
    // The group is found by its declared name, so this must follow Construir, as must the uses of
    // GridSubstitutos below. If it is not found, the focus watcher does nothing.
    m_grupoSubstitutos = findChild<QWidget*>(QStringLiteral("GroupBoxSubstitutos"));
    setWindowTitle(QStringLiteral("Trocar Itens do Carregamento"));
    resize(910, 660);
    GridSubstitutos->setColumnCount(3);
    GridSubstitutos->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Qtde.")});
    GridSubstitutos->horizontalHeader()->setStretchLastSection(true);
    GridSubstitutos->setColumnWidth(0, 70);
    GridSubstitutos->setColumnWidth(1, 220);
    GridSubstitutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSubstitutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Double-clicking an entered substitute looks its product up again, which leads to the
    // question whether to change or remove it. Column 0 holds the product code; outside editing
    // the click is ignored.
    connect(GridSubstitutos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        auto* item = GridSubstitutos->item(linha, 0);
        if (!item || !m_alterando)
            return;
        EditProduto->setText(item->text());
        m_ultimoProduto.clear();
        LocalizarSubstituto();
        EditProduto->setFocus();
    });
    // Leaving the substitutes group clears its entry fields.
    VigiarFoco(this, [this](QWidget* antes, QWidget* depois) {
        // Moving within the group keeps the fields, and so does a widget of another window taking
        // the focus, as a dialog would. Without that last test, a list opened by the lookup could
        // wipe the entry it is meant to complete.
        if (m_grupoSubstitutos && antes && m_grupoSubstitutos->isAncestorOf(antes)
            && !(depois && m_grupoSubstitutos->isAncestorOf(depois)) && !(depois && depois->window() != window()))
            limparEntrada();
    });
    // The lookup runs when the text differs from the last one looked up, so passing through the
    // field again does not repeat the query or its dialogs.
    TEventosControle::De(EditProduto)->OnExit = [this](QWidget*) {
        if (m_alterando && EditProduto->text() != m_ultimoProduto)
            LocalizarSubstituto();
    };
    // Enter is consumed here and adds the substitute. Other keys pass if they are a digit, the
    // decimal comma or backspace (8); the rest are blanked.
    TEventosControle::De(EditQuantidade)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            AdicionarSubstituto();
            return;
        }
        if (!k.isDigit() && k != QLatin1Char(',') && k != QChar(8))
            k = QChar();
    };
    mudarEstado(false);
}

// m_corrigido is set before the attempt, so the corrections run at most once per form, even when
// they fail or the form is shown again. A failure gives a warning and the screen still opens.
void TFormTrocaItem::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    if (!m_corrigido) {
        // Reservations and blocked stock brought to what the company's documents hold before anything is shown.
        m_corrigido = true;
        try {
            ExecutarComando(QStringLiteral("select f_corrige_res(:0)"), Sessao().Empresa);
            ExecutarComando(QStringLiteral("select f_corrige_bloq(:0)"), Sessao().Empresa);
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    mudarEstado(m_alterando);
}

// Returns 0 when no load is open, and callers use that as "no load".
int TFormTrocaItem::Carga() const
{
    return QueryCar.Active() && !QueryCar.IsEmpty() ? QueryCar[u"carcod"].AsInteger() : 0;
}

// Editing turns on Gravar and the fields marked "edicao" and turns off the other buttons, so
// another load can't be searched for from the toolbar while substitutes are being entered. A
// button name that is not found is skipped.
void TFormTrocaItem::mudarEstado(bool Alterando)
{
    m_alterando = Alterando;
    const auto habilitar = [this](const char* nome, bool ligado) {
        if (auto* b = findChild<QToolButton*>(QLatin1String(nome)))
            b->setEnabled(ligado);
    };
    habilitar("tbGravar", Alterando);
    for (const char* b : {"tbAlterar", "tbBuscar", "tbAjuda", "tbSair"})
        habilitar(b, !Alterando);
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao")))
        w->setEnabled(Alterando);
}

// Puts the screen on a load in the not-editing state and drops the substitutes entered, since they
// refer to lines of the load shown before. Calling it while editing therefore loses them.
void TFormTrocaItem::AbrirCarga(int Carga, int Empresa)
{
    QueryCar.Close();
    QueryCar.Open(QVariantList{Carga, Empresa});
    // The load is read with the company passed in, but its items and order lines with the
    // session's company. A load of another company can thus show lines of the session's company.
    const QVariantList p{Carga, Sessao().Empresa};
    QueryIPV.Close();
    QueryItens.Close();
    QueryIPV.Open(p);
    QueryItens.Open(p);
    // The lines were opened while QueryItens was closed, when the filter accepts none, so they are
    // filtered again now that there is a current item.
    QueryIPV.Refilter();
    m_substitutos.clear();
    limparEntrada();
    mostrarSubstitutos();
    mudarEstado(false);
}

void TFormTrocaItem::tbBuscarClick()
{
    if (m_alterando)
        return;
    // Offers loads not in status 'EX' whose history has an 'MP' entry and no 'FT' entry, newest
    // code first. The choice arrives through DsCar, so QueryCar holds the load afterwards.
    MostrarPesquisaDataSource(
        TConsultaBusca(QStringLiteral(
            "select carcod,carempparcod,carsta from car where cast(carcod as varchar(254)) like :0 and carsta<>'EX' "
            "and ((Select count(carscarsta) from cars where carscarcod = carcod and carscarempparcod = carempparcod "
            "and (carscarsta = 'MP')) > 0) and ((Select count(carscarsta) from cars where carscarcod = carcod and "
            "carscarempparcod = carempparcod and (carscarsta = 'FT')) = 0) order by carcod desc")),
        &DsCar, nullptr, true);
    // Both arguments are passed as plain integers, so they outlive the closing of QueryCar at the
    // start of AbrirCarga.
    if (Carga() > 0)
        AbrirCarga(Carga(), QueryCar[u"carempparcod"].AsInteger());
}

void TFormTrocaItem::tbAlterarClick()
{
    if (m_alterando || Carga() == 0)
        return;
    mudarEstado(true);
    EditProduto->setFocus();
}

// Empties the entry fields together with the lookup results behind them. The multiplier goes back
// to 1 and not 0 because EstoqueDisponivel divides by it, and clearing m_ultimoProduto makes the
// same code count as new when typed again.
void TFormTrocaItem::limparEntrada()
{
    for (QLineEdit* e : {EditProduto, EditProdutoDes, EditEmbalagem, EditEstoque, EditQuantidade})
        e->clear();
    m_embalagem = m_segmento = 0;
    m_multiplicador = 1;
    m_unidade.clear();
    m_ultimoProduto.clear();
}

// Rebuilds the grid from m_substitutos for the current order line, matched by order, product and
// segment. Entries with quantity 0 are the removed ones and stay hidden; with no current line the
// grid is left empty.
void TFormTrocaItem::mostrarSubstitutos()
{
    GridSubstitutos->setRowCount(0);
    if (!QueryIPV.Active() || QueryIPV.IsEmpty())
        return;
    const int pedido = QueryIPV[u"pvipvcod"].AsInteger(), produto = QueryIPV[u"pviprocod"].AsInteger(),
              segmento = QueryIPV[u"pviuvessegcod"].AsInteger();
    for (const TLinhaSubstituto& s : m_substitutos) {
        if (s.Troca.Pedido != pedido || s.Troca.ProdutoSubstituido != produto
            || s.Troca.SegmentoSubstituido != segmento || s.Troca.Quantidade <= 0)
            continue;
        const int l = GridSubstitutos->rowCount();
        GridSubstitutos->insertRow(l);
        GridSubstitutos->setItem(l, 0, new QTableWidgetItem(QString::number(s.Troca.Produto)));
        GridSubstitutos->setItem(l, 1, new QTableWidgetItem(s.Descricao));
        GridSubstitutos->setItem(l, 2, new QTableWidgetItem(FormatFloat(QStringLiteral("#0"), s.Troca.Quantidade)));
    }
}

// Resolves the typed product in stages: its sale packagings, a search if it has none here, a
// choice if one is not settled, then the check for an existing entry and the stock. The fields and
// the m_ members are filled on the way, and AdicionarSubstituto relies on them. A refusal or
// cancelled list clears the entry.
bool TFormTrocaItem::LocalizarSubstituto()
{
    int produto = EditProduto->text().toInt();
    // Remembered before any dialog opens, so leaving the field with the same text does not start a
    // second lookup. Empty or non-numeric text converts to 0 and ends just below.
    m_ultimoProduto = EditProduto->text();
    if (produto == 0) {
        EditEmbalagem->clear();
        EditProdutoDes->clear();
        m_embalagem = 0;
        return false;
    }
    // The product's sale packagings in the company.
    TQuery q(QStringLiteral(
        "select uvecod, coalesce(uvessegcod, 0) as ssegcod, coalesce(uvemult, 1) as uvemult, coalesce(uveun, '') as "
        "uveun, trim(coalesce(segdes, prodes) || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(uvedes, '')) as des "
        "from uve join pro on procod = uveprocod join est on estprocod = procod and estempparcod = :0 left join seg on "
        "segcod = prosegcod left join marcas on marcascod = promarcascod where uveprocod = :1 and uvecom = 'S' order "
        "by uvecod"));
    q.Open(QVariantList{Sessao().Empresa, produto});
    if (q.IsEmpty()) {
        // A code the company does not sell: its products with a sale packaging listed to choose one.
        m_embalagem = 0;
        if (!MostrarPesquisaControles(
                {EditProduto, EditEmbalagem}, {EditProdutoDes},
                TConsultaBusca({{"procod", "Código"},
                                {"uvecod", "Embalagem"},
                                {"trim(coalesce(segdes, prodes) || ' ' || coalesce(marcasdes, '') || ' ' || "
                                 "coalesce(uvedes, ''))",
                                 "Descrição"}},
                               QStringLiteral("uve join pro on procod = uveprocod join est on estprocod = procod "
                                              "left join seg on segcod = prosegcod left join marcas on marcascod = "
                                              "promarcascod"),
                               QStringLiteral("uvecom = 'S' and estempparcod = :1"), {Sessao().Empresa}, 2),
                false, true, true)) {
            limparEntrada();
            return false;
        }
        produto = EditProduto->text().toInt();
        m_ultimoProduto = EditProduto->text();
        m_embalagem = EditEmbalagem->text().toInt();
        // The query still holds the empty result of the typed code, so it is read again for the
        // product chosen in the search.
        q.Open(QVariantList{Sessao().Empresa, produto});
    }
    // A single packaging with none chosen yet is taken without asking. Otherwise a packaging
    // already set, as by the search above, is kept if the product has it, and if not the list is
    // shown.
    if (q.RecordCount() != 1 || m_embalagem != 0) {
        if (!(m_embalagem != 0 && q.Locate(QStringLiteral("uvecod"), m_embalagem))) {
            // None or several: the product's sale packagings listed to choose one.
            if (!MostrarPesquisaControles(
                    {EditEmbalagem}, {EditProdutoDes},
                    TConsultaBusca(QStringLiteral("select uvecod as Código, uvedes as Embalagem, prodes as Descrição, "
                                                  "uveun as UN, uvemult as Mult, proref as Referência from uve join "
                                                  "pro on procod = uveprocod where uvecom = 'S' and uveprocod = ")
                                   + QString::number(produto)
                                   + QStringLiteral(" and prodes like :0 order by uvedes")),
                    false, true, true)
                || !q.Locate(QStringLiteral("uvecod"), EditEmbalagem->text().toInt())) {
                limparEntrada();
                return false;
            }
        }
    }
    // By now the query stands on the chosen packaging, either as its single row or through Locate,
    // so the values below belong together.
    m_embalagem = q[u"uvecod"].AsInteger();
    m_segmento = q[u"ssegcod"].AsInteger();
    // A multiplier of zero or less is replaced by 1, since stock is later divided by it.
    m_multiplicador = q[u"uvemult"].AsFloat() > 0 ? q[u"uvemult"].AsFloat() : 1;
    m_unidade = q[u"uveun"].AsString();
    EditEmbalagem->setText(QString::number(m_embalagem));
    EditProdutoDes->setText(q[u"des"].AsString());
    // A substitute of this product and packaging for the current item already entered.
    if (QueryIPV.Active() && !QueryIPV.IsEmpty()) {
        // Removed entries, with quantity 0, are passed over, so a product taken out earlier can be
        // entered again without the question.
        for (int i = 0; i < m_substitutos.size(); ++i) {
            const TSubstituto& s = m_substitutos[i].Troca;
            if (s.Pedido != QueryIPV[u"pvipvcod"].AsInteger() || s.Produto != produto || s.Embalagem != m_embalagem
                || s.ProdutoSubstituido != QueryIPV[u"pviprocod"].AsInteger() || s.Quantidade <= 0)
                continue;
            // Yes puts the stored quantity back in the field for editing and goes on to the stock
            // check. No asks for confirmation and then removes the entry; any other answer leaves
            // it as it was. Both of these end the lookup.
            const int r = MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluir);
            if (r == mrYes) {
                EditQuantidade->setText(FormatFloat(QStringLiteral("#0"), s.Quantidade));
            } else {
                // Removal sets the quantity to 0 and keeps the entry in the list. The grid and
                // Gravar skip it, and it adds nothing to the stock counted as taken.
                if (r == mrNo && MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmaExclusao)
                                     == mrYes)
                    m_substitutos[i].Troca.Quantidade = 0;
                limparEntrada();
                mostrarSubstitutos();
                return false;
            }
            break;
        }
    }
    const double estoque = EstoqueDisponivel();
    EditEstoque->setText(FormatFloat(QStringLiteral("#0"), estoque));
    if (estoque <= 0) {
        MostrarMensagem(QStringLiteral("Não existe estoque deste produto."), tmAdvertencia);
        limparEntrada();
        return false;
    }
    return true;
}

// Converts what other entries took of the product into packages of the current size and subtracts
// it from the free stock. With 10 packages of 12 free and 3 packages of 6 taken by another entry,
// 18 units are 1.5 packages, and 8.5 is cut to 8. The result does not go below 0.
double TFormTrocaItem::EstoqueDisponivel() const
{
    const int produto = EditProduto->text().toInt();
    double livre = EstoqueLivreEmbalagem(dbkuo(), Sessao().Empresa, produto, m_multiplicador);
    if (m_multiplicador == 0)
        return livre;
    const int pedido = QueryIPV.Active() && !QueryIPV.IsEmpty() ? QueryIPV[u"pvipvcod"].AsInteger() : 0;
    const int substituido = QueryIPV.Active() && !QueryIPV.IsEmpty() ? QueryIPV[u"pviprocod"].AsInteger() : 0;
    double tomado = 0;
    for (const TLinhaSubstituto& s : m_substitutos) {
        if (s.Troca.Produto != produto)
            continue;
        // The entry being edited is left out, otherwise its own quantity would count against it
        // and it could not be confirmed unchanged when stock is tight.
        const bool editada = s.Troca.Pedido == pedido && s.Troca.Embalagem == m_embalagem
                             && s.Troca.ProdutoSubstituido == substituido;
        if (!editada)
            tomado += s.Troca.Quantidade * s.Multiplicador;
    }
    return std::max(0.0, std::trunc(livre - tomado / m_multiplicador));
}

// Checks run from product to packaging to quantity, and the first failure shows its message and
// puts the focus on the field to correct. The stock compared is the figure shown by the last
// lookup; it is not read again here.
bool TFormTrocaItem::AdicionarSubstituto()
{
    if (!m_alterando || !QueryIPV.Active() || QueryIPV.IsEmpty())
        return false;
    const auto recusar = [](QLineEdit* e, const QString& texto, quint8 tipo) {
        MostrarMensagem(texto, tipo);
        e->setFocus();
        return false;
    };
    if (EditProduto->text().toInt() == 0)
        return recusar(EditProduto, QStringLiteral("Informe o produto."), tmAdvertencia);
    if (m_embalagem == 0)
        return recusar(EditProduto, QStringLiteral("Informe a embalagem de venda."), tmAdvertencia);
    const QString texto = EditQuantidade->text().isEmpty() ? QStringLiteral("0") : EditQuantidade->text();
    // Read with Brazilian rules, so "1,5" gives 1.5. An empty field was turned into "0", which the
    // check for a positive quantity refuses.
    const double quantidade = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto);
    const double estoque = EditEstoque->text().toDouble();
    // Compares whole packages first; the later check catches the fraction. With a stock of 5, "6"
    // is refused here, while "5,5" passes as 5 and is refused below as insufficient.
    if (std::trunc(quantidade) > std::trunc(estoque))
        return recusar(EditQuantidade, QStringLiteral("Essa quantidade é maior que a quantidade disponivel."),
                       tmAdvertencia);
    if (quantidade <= 0)
        return recusar(EditQuantidade, QStringLiteral("A quantidade deve ser maior que zero!"), tmInformacao);
    if (quantidade > estoque)
        return recusar(EditQuantidade, QStringLiteral("Estoque insuficiente!"), tmInformacao);
    const TSubstituto novo{QueryIPV[u"pvipvcod"].AsInteger(),
                           QueryIPV[u"pviprocod"].AsInteger(),
                           QueryIPV[u"pviuvessegcod"].AsInteger(),
                           EditProduto->text().toInt(),
                           m_embalagem,
                           m_segmento,
                           quantidade};
    bool achou = false;
    // A match on order, product, packaging, replaced product and segment is overwritten, not added
    // to: entering 4 over 3 leaves 4. A removed entry also matches and comes back to life with the
    // new quantity.
    for (TLinhaSubstituto& s : m_substitutos)
        if (s.Troca.Pedido == novo.Pedido && s.Troca.Produto == novo.Produto && s.Troca.Embalagem == novo.Embalagem
            && s.Troca.ProdutoSubstituido == novo.ProdutoSubstituido
            && s.Troca.SegmentoSubstituido == novo.SegmentoSubstituido) {
            s.Troca.Quantidade = quantidade;
            achou = true;
        }
    // Description, unit and multiplier are copied now because limparEntrada resets them a few
    // lines below.
    if (!achou)
        m_substitutos << TLinhaSubstituto{novo, EditProdutoDes->text(), m_unidade, m_multiplicador};
    mostrarSubstitutos();
    limparEntrada();
    EditProduto->setFocus();
    return true;
}

// Sends the entries with a quantity above 0 in one call. If that throws, the screen stays in
// editing so the user can correct and save again; on success the reload shows the stored state and
// ends editing.
bool TFormTrocaItem::Gravar()
{
    if (!m_alterando)
        return false;
    QList<TSubstituto> trocas;
    for (const TLinhaSubstituto& s : m_substitutos)
        if (s.Troca.Quantidade > 0)
            trocas << s.Troca;
    try {
        TrocarItensCarga(Sessao().Empresa, Carga(), trocas, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    AbrirCarga(Carga(), QueryCar[u"carempparcod"].AsInteger());
    return true;
}

void TFormTrocaItem::tbGravarClick()
{
    Gravar();
}

// The quantity field has its own key handler, so the form's general handling is skipped while it
// has the focus.
void TFormTrocaItem::FormKeyPress(QChar& Key)
{
    if (QApplication::focusWidget() == EditQuantidade)
        return;
    TFormBase::FormKeyPress(Key);
}

// While editing, Escape is consumed by setting Key to 0 and leaves editing if DesistirAlteracao
// agrees. Otherwise the base form handles the key.
void TFormTrocaItem::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_alterando) {
        Key = 0;
        if (DesistirAlteracao())
            mudarEstado(false);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
