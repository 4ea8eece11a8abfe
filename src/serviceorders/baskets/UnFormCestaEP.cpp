/*
 * Records the production of a basket order, cancels such an entry, and offers the dialog that
 * picks the open order. An order goes from the dialog to CarregarOrdem, which fills an in-memory
 * list; the user types the produced quantities there, and tbGravarClick turns the rows into a
 * request for the stock routine. Three flags, m_lancando, m_podeExcluir and m_impresso, hold the
 * state of the screen, and atualizarBarra derives buttons and editable cells from them. Since
 * CarregarOrdem ends by calling atualizarBarra, the flags are normally set before loading.
 */
#include "UnFormCestaEP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "stock/production/UnEntradaProducaoCesta.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace tavoren {

// The same text goes with the entry and with its reversal, so both reach the stock routines under
// one routine name.
QString RotinaEntradaProducaoCesta()
{
    return QStringLiteral("ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]");
}

// ---- TFormCestaEP -------------------------------------------------------------------------------------------

TFormCestaEP::TFormCestaEP(QWidget* parent)
    : TFormBase(parent),
      QueryOPI({TFieldDef("opiprocod").DataType(TFieldType::ftInteger),
                TFieldDef("prodes").DataType(TFieldType::ftString),
                TFieldDef("uvedes").DataType(TFieldType::ftString),
                TFieldDef("opiqtde").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0")),
                TFieldDef("opiqtdeate").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0")),
                TFieldDef("custo").DataType(TFieldType::ftFloat).Money()}),
      DsOPI(&QueryOPI, true)
{
    // "Ajuda" opens the production context; F1 the general help.
    DefinirAjudaBotao(this, 85);
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormCestaEP"));
    QueryOPI.Name = QStringLiteral("QueryOPI");
    // The controls exist only after this call, so everything that touches tbSair, DBGrid3 or the
    // edits has to come later. The key "opi" is the one the grid's declaration asks for.
    Construtor.Construir(AreaCliente(), DeclaracaoFormCestaEP(), {{"opi", &DsOPI}});
    setWindowTitle(QStringLiteral("Entrada de Produção"));
    QueryOPI.Open();
    // The grid adds and removes no basket: only the screen fills the list.
    QueryOPI.BeforeInsert = [this](TDataSet&) {
        // CarregarOrdem raises m_carregando around its own Append calls; at other times an insert,
        // such as one started from the grid, is aborted.
        if (!m_carregando)
            Abort();
    };
    // Refused even while loading: the list is emptied by closing and reopening it, not by deleting
    // rows.
    QueryOPI.BeforeDelete = [](TDataSet&) { Abort(); };
    // A produced quantity above the plan is refused as the cell is left; equal is accepted.
    QueryOPI.BeforePost = [](TDataSet& d) {
        // With 100 planned, 100 passes and 101 shows the message and aborts the Post, so the row
        // is not stored with that quantity. tbGravarClick relies on this check and does not repeat
        // it.
        if (d[u"opiqtdeate"].AsFloat() > d[u"opiqtde"].AsFloat()) {
            MostrarMensagem(QStringLiteral("A quantidade produzida não pode ser maior que a quantidade que se planejava "
                                           "produzir"),
                            tmInformacao);
            Abort();
        }
    };
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    // Order 0 runs no query: it blanks the fields, empties the list and sets the buttons for an
    // idle screen.
    CarregarOrdem(0);
}

// Must run after any change to the flags or to m_ordem, since nothing else refreshes the buttons.
// During an entry only saving stays available among the buttons handled here; outside it the
// product group is disabled and the grid is read-only.
void TFormCestaEP::atualizarBarra()
{
    tbNovo->setEnabled(!m_lancando);
    tbGravar->setEnabled(m_lancando);
    tbExcluir->setEnabled(!m_lancando && m_podeExcluir && m_ordem > 0);
    tbImprimir->setEnabled(!m_lancando && m_impresso);
    tbBuscar->setEnabled(!m_lancando);
    tbAjuda->setEnabled(!m_lancando);
    GroupProdutos->setEnabled(m_lancando);
    DBGrid3->SetReadOnly(!m_lancando);
    for (int i = 0; i < DBGrid3->ColumnCount(); ++i) {
        TColumn* c = DBGrid3->Columns(i);
        // The produced quantity is the one column that can be typed, and only during an entry;
        // white marks it, while an invalid QColor() takes the colour away from the others.
        const bool digitavel = m_lancando && c->FieldName == QLatin1String("opiqtdeate");
        c->SetReadOnly(!digitavel);
        c->SetColor(digitavel ? QColor(Qt::white) : QColor());
    }
}

// Reads the order by code and company together, so a code that belongs to another company counts
// as not found. Callers must test m_ordem afterwards: it is 0 when nothing was loaded.
void TFormCestaEP::CarregarOrdem(int Ordem)
{
    const int empresa = Sessao().Empresa;
    const QVariantList op = Ordem > 0 ? AbrirConsultaValor(QStringLiteral("select opcod, to_char(opcadhorario, "
                                                                          "'dd/mm/yyyy hh24:mi'), opcadusuparcod from "
                                                                          "op where opcod = :0 and opempparcod = :1"),
                                                           QVariantList{Ordem, empresa})
                                            .toList()
                                      : QVariantList{};
    // QList::value past the end gives an invalid QVariant, which reads as 0 or empty text. Order 0
    // and an order not found therefore take the same path and leave the fields blank.
    m_ordem = op.value(0).toInt();
    EditCodigo->setText(m_ordem > 0 ? QString::number(m_ordem) : QString());
    EditData->setText(op.value(1).toString());
    EditFuncionario->setText(op.value(2).toInt() > 0 ? QStringLiteral("%1 - %2").arg(op.value(2).toInt()).arg(
                                                           NomeParceiro(op.value(2).toInt()))
                                                     : QString());
    QueryOPI.Close();
    QueryOPI.Open();
    m_carregando = true;
    // The guard lowers m_carregando however the function is left; if a query threw and the flag
    // stayed up, inserts from the grid would be let through.
    const auto fim = qScopeGuard([this] { m_carregando = false; });
    if (m_ordem > 0) {
        // The packaging is that of the lowest uvecod of type 'P', or empty text when the product
        // has none, so a missing packaging does not drop the basket from the list.
        TQuery q(QStringLiteral("select opiprocod, prodes, coalesce((select uvedes from uve where uveprocod = opiprocod "
                                "and uvetipo = 'P' order by uvecod limit 1), ''), opiqtde, opiqtdeate from opi join pro "
                                "on procod = opiprocod where opiopcod = :0 order by opiprocod"));
        q.Open(m_ordem);
        for (q.First(); !q.Eof(); q.Next()) {
            QueryOPI.Append();
            QueryOPI[u"opiprocod"].SetAsInteger(q.Fields(0).AsInteger());
            QueryOPI[u"prodes"].SetAsString(q.Fields(1).AsString().trimmed());
            QueryOPI[u"uvedes"].SetAsString(q.Fields(2).AsString().trimmed());
            QueryOPI[u"opiqtde"].SetAsFloat(q.Fields(3).AsFloat());
            QueryOPI[u"opiqtdeate"].SetAsFloat(q.Fields(4).AsFloat());
            // The cost is not a column of the query: it is worked out by a separate call for each
            // basket of the order.
            QueryOPI[u"custo"].SetAsFloat(CustoCestaOrdem(dbkuo(), m_ordem, empresa, q.Fields(0).AsInteger()));
            QueryOPI.Post();
        }
        QueryOPI.First();
    }
    atualizarBarra();
}

// Starts an entry: picks an open order in the dialog, loads it and only then raises m_lancando. A
// cancelled dialog leaves the screen as it was.
void TFormCestaEP::tbNovoClick()
{
    if (m_lancando)
        return;
    int escolhida = 0;
    {
        // The inner block destroys the dialog before the order is loaded; just the chosen code
        // outlives it.
        TFormCestaEPBusca busca(this);
        busca.ShowModal();
        escolhida = busca.OrdemEscolhida();
    }
    if (escolhida <= 0)
        return;
    // Cleared before loading, so that rights left from the previous order do not carry over to
    // this one.
    m_podeExcluir = false;
    m_impresso = false;
    CarregarOrdem(escolhida);
    // The chosen order may no longer be found; the screen then stays blank and no entry begins.
    if (m_ordem <= 0)
        return;
    Mobs->setReadOnly(false);
    m_lancando = true;
    atualizarBarra();
    DBGrid3->setFocus();
}

// Stores a cell still being edited, which also runs the BeforePost check; without it the last
// quantity typed would be missing from the save.
void TFormCestaEP::postarItem()
{
    if (QueryOPI.IsEditing())
        QueryOPI.Post();
}

// Saves in a fixed order: pending cell, check of each row, confirmation, stock routine, reload.
// Every early return leaves m_lancando up, so the typed quantities remain and the user can correct
// them and try again.
void TFormCestaEP::tbGravarClick()
{
    if (!m_lancando)
        return;
    try {
        // BeforePost has already told the user about a quantity above the plan, so the EAbort it
        // raises ends the save without a second message.
        postarItem();
    } catch (const EAbort&) {
        return;
    }
    TEntradaProducaoCesta en;
    en.Ordem = m_ordem;
    en.Empresa = Sessao().Empresa;
    en.Usuario = ObterCodigoUsuario().toInt();
    en.Rotina = RotinaEntradaProducaoCesta();
    for (QueryOPI.First(); !QueryOPI.Eof(); QueryOPI.Next()) {
        // Each basket needs some production, though not the full plan: with 50 planned, 30 goes on
        // and 0 stops the save. The return leaves the list on the row that was refused.
        if (!(QueryOPI[u"opiqtdeate"].AsFloat() > 0)) {
            MostrarMensagem(QStringLiteral("Não foi informada nenhuma quantidade produzida para o produto: %1 - %2!")
                                .arg(QueryOPI[u"prodes"].AsString(), QueryOPI[u"uvedes"].AsString()),
                            tmAdvertencia);
            return;
        }
        en.Itens << TItemEntradaCesta{QueryOPI[u"opiprocod"].AsInteger(), QueryOPI[u"opiqtdeate"].AsFloat()};
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar essa ordem de produção?"), tmConfirmacao)
        != mrYes)
        return;
    try {
        // A refusal is shown in its own words, while another exception gets the text about a
        // failed write in front. The more specific catch has to stay first.
        LancarEntradaProducaoCesta(dbkuo(), en);
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Ocorreu um erro na gravação dessa Entrada de produção!\r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return;
    }
    // Set before CarregarOrdem, whose refresh then locks the grid and enables cancelling and
    // printing for the order just saved.
    m_lancando = false;
    m_podeExcluir = true;
    m_impresso = true;
    CarregarOrdem(en.Ordem);
    MostrarMensagem(QStringLiteral("Entrada de produção gravada com sucesso!"), tmInformacao);
}

// Repeats the conditions that enable tbExcluir, so a call that does not come from the button is
// held to the same rule.
void TFormCestaEP::tbExcluirClick()
{
    if (m_lancando || !m_podeExcluir || m_ordem <= 0)
        return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta entrada de produção?"), tmConfirmacao) != mrYes)
        return;
    try {
        // The wait object belongs to the try block, so it is destroyed before either message below
        // is shown.
        TAguarde aguarde(2);
        EstornarEntradaProducaoCesta(dbkuo(), m_ordem, Sessao().Empresa, ObterCodigoUsuario().toInt(),
                                     RotinaEntradaProducaoCesta());
    } catch (const std::exception& e) {
        // The refusal or failure is told: nothing was moved.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    m_podeExcluir = false;
    m_impresso = true;
    CarregarOrdem(m_ordem);
    Mobs->setReadOnly(true);
    MostrarMensagem(QStringLiteral("Entrada de Produção cancelada."), tmInformacao);
}

// Lists the company's orders with status 'PD' that have no live pv row. The 'EX' test sits in the
// join and not in the where, so an order whose pv rows are all 'EX' still finds no match and is
// listed.
void TFormCestaEP::tbBuscarClick()
{
    if (m_lancando)
        return;
    // Local edits that are never shown: they receive the result of the search, and only the code
    // is used.
    QLineEdit codigo, empresa;
    const TConsultaBusca lista(
        {TColunaBusca("opcod", "opcod", bcInicio, "Código"), TColunaBusca("opempparcod", "Empresa"),
         TColunaBusca("cbpropcod", "CodProp"), TColunaBusca("cbpropdes", "Cesta"),
         TColunaBusca("coalesce(cbpropclinome,coalesce(c.parfan,c.pardes))", "Cliente"),
         TColunaBusca("v.pardes", "Vendedor"), TColunaBusca("opcadhorario", "Horario"), TColunaBusca("opsta", "status")},
        QStringLiteral("op join par v on v.parcod = opcadusuparcod left join cbprop on opcbpropcod = cbpropcod left "
                       "join par c on c.parcod = cbpropcliparcod left join pv on opcod = pvcbopcod and opempparcod = "
                       "pvempparcod and coalesce(pvsta, '') <> 'EX'"),
        QStringLiteral("opempparcod = :1 and pvcbopcod is null and opsta = 'PD'"), QVariantList{Sessao().Empresa}, 1);
    if (!MostrarPesquisaControles({&codigo, &empresa}, {}, lista, false, true, true) || codigo.text().toInt() <= 0)
        return;
    CarregarOrdem(codigo.text().toInt());
    // Here the flags come after loading, because the right to cancel depends on the order having
    // been found. CarregarOrdem has already refreshed the bar with the old values, hence the
    // second refresh.
    m_podeExcluir = m_ordem > 0;
    m_impresso = false;
    atualizarBarra();
}

void TFormCestaEP::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // During an entry Escape is consumed here, so the base form does not also act on it. "Yes"
    // drops the typed quantities, which exist only in memory until saved; any other answer returns
    // to the entry.
    if (Key == Qt::Key_Escape && m_lancando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_lancando = false;
            m_podeExcluir = false;
            CarregarOrdem(0);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// ---- TFormCestaEPBusca ----------------------------------------------------------------------------------------

TFormCestaEPBusca::TFormCestaEPBusca(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    // Applied on every opening, because each change of filter opens the query again.
    QueryLoc.AfterOpen = [](TDataSet& d) {
        d[u"cbproppercdesc"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"cbpropcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    };
    QueryLoc.DeclararDinheiro({"cbpropvl", "cbpropvlven"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormCestaEPBusca(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca Ordem de Produção"));
    EditCliDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCliDes"));
    for (QLineEdit* e : {EditProCod, EditCliCod})
        e->setValidator(new QIntValidator(0, 999999999, e));
    cbProposta->setChecked(true);
    cbMinhas->setChecked(true);
    // Selecionar uses Busca without testing it, so this assignment must come before the connect
    // below and before the first search.
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    connect(EditCliDes, &QLineEdit::textChanged, this, [this] { Selecionar(); });
    Selecionar();
}

// "Mine" filters by a column of the proposal, which is null for an order without one. It is
// therefore unticked and disabled along with cbProposta; left on, it would still hide those
// orders.
void TFormCestaEPBusca::cbPropostaClick()
{
    cbMinhas->setChecked(cbProposta->isChecked());
    cbMinhas->setEnabled(cbProposta->isChecked());
    Selecionar();
}

// The name is found only for a product that the company stocks under the 'CB' application. For
// anything else it is left empty, which makes Selecionar ignore the code.
void TFormCestaEPBusca::EditProCodExit()
{
    const int cesta = EditProCod->text().trimmed().toInt();
    EditProDes->setText(cesta > 0 ? AbrirConsultaValor(QStringLiteral("select prodes from est join app on estappcod=appcod "
                                                                      "and appsigla='CB' join pro on estprocod=procod "
                                                                      "where procod=:0 and estempparcod = :1 limit 1"),
                                                       QVariantList{cesta, Sessao().Empresa})
                                        .toString()
                                        .trimmed()
                                  : QString());
    Selecionar();
}

// Rebuilds the whole query from the current filters and opens it. The :0 of the like gets no value
// here; the numbered values start at :p1.
void TFormCestaEPBusca::Selecionar()
{
    QVariantList valores;
    // Only the logged-in company's orders: the one chosen is read by its code and that company.
    QString sql = QStringLiteral(
        "select cbpropcod, opcod, cbpropcadhorario, cbpropdes, cbpropvl, cbproppercdesc, cbpropvlven, (select "
        "count(cbpropiprocod) from cbpropi where cbpropicbpropcod=cbpropcod) as qtitens, cast(coalesce(coalesce(c.parfan,"
        "c.pardes),cbpropclinome) as varchar(100)) as cliente, cast(v.parfan as varchar(100)) as vendedor from op left "
        "join cbprop on opcbpropcod=cbpropcod left join par c on cbpropcliparcod=c.parcod left join par v on "
        "cbpropcadusuparcod=v.parcod where opsta='AA' and opempparcod = :p1 and cast(opcod as varchar(30)) like :0");
    // Must be the first value, since the text above already refers to the company as :p1.
    valores << Sessao().Empresa;
    // The value is added before the number is taken, so the list size is its position: with the
    // company as p1, a user filter becomes p2 and a basket p3; without the user filter the basket
    // becomes p2.
    const auto condicao = [&](const QString& Texto, const QVariant& Valor) {
        valores << Valor;
        sql += Texto.arg(valores.size());
    };
    // With or without a proposal the grid's typed search filters by its own column; ticked, only orders of one.
    if (cbProposta->isChecked())
        sql += QStringLiteral(" and cbpropcod is not null");
    if (cbMinhas->isChecked())
        condicao(QStringLiteral(" and cbpropcadusuparcod = :p%1"), ObterCodigoUsuario());
    // Code and name are both required, so an unknown code leaves the list unfiltered instead of
    // empty. The client below follows the same rule.
    if (const int cesta = EditProCod->text().trimmed().toInt(); cesta > 0 && !EditProDes->text().isEmpty())
        condicao(QStringLiteral(" and cbpropcbprocod = :p%1"), cesta);
    if (const int cliente = EditCliCod->text().trimmed().toInt(); cliente > 0 && !EditCliDes->text().isEmpty())
        condicao(QStringLiteral(" and cbpropcliparcod = :p%1"), cliente);
    // The limit applies after sorting: the 50 latest proposals come first, and orders without a
    // proposal fill only the places left.
    sql += QStringLiteral(" order by cbpropcadhorario desc nulls last, opcod desc limit 50");
    Busca->Abrir(sql, valores);
}

// Also the action handed to the incremental search. On an empty list no order is taken, and the
// result is mrCancel unless one had been chosen before.
void TFormCestaEPBusca::DBGridBDblClick()
{
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhida = QueryLoc[u"opcod"].AsInteger();
    SetModalResult(m_escolhida > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
