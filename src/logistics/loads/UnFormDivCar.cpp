/*
 * Records what a load really carried where it differs from what its orders attended, by product,
 * order line and lot. For the load held in the shared DM.QCar, QueryItens gives totals per product
 * and packaging; its scroll narrows QueryIPV to that product's order lines, whose scroll narrows
 * QPviLote to the line's lots. Line and lot edits stay cached, and quantities typed per product
 * are kept in m_digitadas. Gravar compares the two, hands old and new values to
 * GravarDivergenciasCarga and reads the load again.
 */
#include "UnFormDivCar.h"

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
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

namespace tavoren {

namespace {

constexpr double kTolerancia = 0.00005;

} // namespace

// Text keys tie the lists together: product 12 in packaging 3 gives "12/3" in QueryItens and
// QueryIPV, and its line in order 500 gives "500/12/3" as chavelote there and as chave in the
// lots. Parts and order must stay equal on both sides or the ranges match no row. In QueryItens,
// "order by 6" means the sixth selected column, estendresumido, so a column added before it
// changes the sort.
TFormDivCar::TFormDivCar(QWidget* parent)
    : TFormBase(parent),
      QueryItens(QStringLiteral(
          "select pviprocod as procod, prodes, sum(pviqtdeate) as pviqtdeate, sum(pviqtdeatecar) as qtde, "
          "coalesce(uvedes, '') as proemb, coalesce(estendresumido, '') as estendresumido, pviuvecod as uvecod, "
          "pviprocod || '/' || pviuvecod as chave from "
          "pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod join pro on procod = pviprocod left join "
          "uve on uvecod = pviuvecod left join est on estprocod = pviprocod and estempparcod = pvempparcod where "
          "pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 group by pviprocod, prodes, uvedes, "
          "estendresumido, pviuvecod order by 6, prodes, pviprocod")),
      QueryIPV(QStringLiteral(
          "select pvipvcod, pvsta, pvcadhorario, pviqtde, pviqtdeate, pviqtdeatecar, pviprocod, pviuvecod, prodes, "
          "pvivltotal, pvivlven, pvialtusuparcod, pvialthorario, cast(pviacao as varchar(60)) as pviacao, pviprocod "
          "|| '/' || pviuvecod as chave, pvipvcod || '/' || pviprocod || '/' || pviuvecod as chavelote from pv "
          "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod join pro on procod = pviprocod where "
          "pvcarcod = :0 and pvempparcod = :1 and pviqtdeate > 0 order by pvipvcod, pviprocod, pviuvecod")),
      QPviLote(QStringLiteral(
          "select pvilotepvipvcod, pviloteprocod, pviloteuvecod, pvilotelotecod, lotedes, pviloteqtde, "
          "pviloteqtdeatecar, pvilotepvipvcod || '/' || pviloteprocod || '/' || pviloteuvecod as chave from pv join "
          "pvilote on pvilotepvipvcod = pvcod and pvilotepvempparcod = pvempparcod "
          "join lote on lotecod = pvilotelotecod where pvcarcod = :0 and pvempparcod = :1 order by pvilotepvipvcod, "
          "pviloteprocod, pviloteuvecod, pvilotelotecod")),
      DsItens(&QueryItens, false),
      DsIPV(&QueryIPV, false),
      DsLote(&QPviLote, false)
{
    DefinirAjudaF1(this, 93);
    QueryItens.Name = QStringLiteral("QueryItens");
    QueryIPV.Name = QStringLiteral("QueryIPV");
    QPviLote.Name = QStringLiteral("QPviLote");
    for (TQuery* q : {&QueryIPV, &QPviLote}) {
        q->SetCachedUpdates(true);
        // Abort raises EAbort before a row is added, and the next handler does the same for
        // deletion, so the user can change quantities but not the set of lines and lots.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
        q->BeforeDelete = [](TDataSet&) { Abort(); };
    }
    // The items of the current product and packaging, the lots of the current item: ranges over a key column, so
    // moving and posting cost the rows shown, not the load's.
    QueryItens.AfterScroll = [this](TDataSet&) {
        if (QueryIPV.Active())
            QueryIPV.SetFaixa(QStringLiteral("chave"), QueryItens.Active() && !QueryItens.IsEmpty()
                                                           ? QueryItens[u"chave"].AsString()
                                                           : QString());
        mostrarProduto();
    };
    QueryIPV.AfterScroll = [this](TDataSet&) {
        // Passes over the lines with the controls off (the spreading) leave the lots until they are back on.
        if (!QPviLote.Active() || QueryIPV.ControlsDisabled())
            return;
        QPviLote.SetFaixa(QStringLiteral("chave"),
                          QueryIPV.Active() && !QueryIPV.IsEmpty() ? QueryIPV[u"chavelote"].AsString() : QString());
        // The lots box shows only while the current line has lots. It does not exist until
        // Construir has run, which is why the check for open lots has to come first.
        GroupBoxLotes->setVisible(!QPviLote.IsEmpty());
    };
    // The item check: never above the attended quantity; the value, user, time and action follow the quantity.
    QueryIPV.BeforePost = [this](TDataSet& d) {
        // An empty quantity is posted as it is; value, user, time and action then keep what they
        // had.
        if (d[u"pviqtdeatecar"].IsNull())
            return;
        if (d[u"pviqtdeatecar"].AsFloat() > d[u"pviqtdeate"].AsFloat() + kTolerancia) {
            MostrarMensagem(QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida "
                                           "no pedido."),
                            tmAdvertencia);
            Abort();
        }
        const int produto = d[u"pviprocod"].AsInteger(), embalagem = d[u"pviuvecod"].AsInteger();
        bool digitada = false;
        for (const TQtdeDigitada& t : m_digitadas)
            digitada = digitada || (t.Produto == produto && t.Embalagem == embalagem);
        // Changing a line by hand makes the product's listed total binding if none was typed. With
        // lines of 6 and 4, lowering the 6 to 5 records 10, and Gravar refuses the sum of 9 until
        // another line takes the difference or a new total is entered. The spreading is exempt
        // because AplicarQuantidade has already recorded its total.
        if (!digitada && !m_espalhando) {
            m_digitadas << TQtdeDigitada{produto, embalagem, QueryItens[u"qtde"].AsFloat()};
            EditQtde->setText(FormatFloat(QStringLiteral("#,##0"), QueryItens[u"qtde"].AsFloat()));
        }
        // The value is rounded to four decimals: 3 units at 1.23456 give 3.70368, stored as
        // 3.7037.
        d[u"pvivltotal"].SetAsFloat(std::round(d[u"pviqtdeatecar"].AsFloat() * d[u"pvivlven"].AsFloat() * 10000) / 10000);
        d[u"pvialtusuparcod"].SetAsInteger(Sessao().Usuario);
        d[u"pvialthorario"].SetAsDateTime(QDateTime::currentDateTime());
        d[u"pviacao"].SetAsString(QStringLiteral("ALTERADO PELO LANCAMENTO DE DIVERGENCIAS"));
    };
    // Construir creates the controls and fills the member pointers, so everything below that
    // touches a control has to come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormDivCar(),
                          {{"car", &DM.DsCar}, {"itens", &DsItens}, {"ipv", &DsIPV}, {"lote", &DsLote}});
    setWindowTitle(QStringLiteral("Lançamento de Divergências - Carregamento"));
    GroupBoxLotes->setVisible(false);
    CheckRatear->setChecked(true);
    // Enter in EditQtde ignores a text equal to the last one applied. Forgetting that text here
    // lets the same quantity be applied again after spreading is switched on or off.
    connect(CheckRatear, &QCheckBox::clicked, this, [this] { m_ultimoAplicado.clear(); });
    TEventosControle::De(EditLocalizar)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k != QChar(13))
            return;
        k = QChar();
        // Text that is not a number becomes 0; unless a product has that code, LocalizarProduto
        // then reports it missing and puts the current code back.
        const int produto = EditLocalizar->text().toInt();
        if (QueryItens.Active() && produto != QueryItens[u"procod"].AsInteger())
            LocalizarProduto(produto);
    };
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k != QChar(13))
            return;
        k = QChar();
        if (!m_alterando || EditQtde->text() == m_ultimoAplicado)
            return;
        bool ok = false;
        // Reads the number in Brazilian notation, so "1.234,5" is 1234.5. Text that does not parse
        // changes nothing.
        const double q = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(EditQtde->text(), &ok);
        if (ok)
            AplicarQuantidade(q);
    };
    mudarEstado(false);
}

int TFormDivCar::Carga() const
{
    // Zero stands for no load, and callers test for it before editing or reopening.
    return DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carcod"].AsInteger() : 0;
}

void TFormDivCar::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    mudarEstado(m_alterando);
}

void TFormDivCar::mudarEstado(bool Alterando)
{
    m_alterando = Alterando;
    const auto habilitar = [this](const char* nome, bool ligado) {
        // Buttons are found by object name and a missing one is passed over silently, so renaming
        // one in the screen's declaration would end its switching without an error.
        if (auto* b = findChild<QToolButton*>(QLatin1String(nome)))
            b->setEnabled(ligado);
    };
    habilitar("tbGravar", Alterando);
    habilitar("tbAlterar", !Alterando && Carga() > 0);
    habilitar("tbNovo", !Alterando);
    habilitar("tbSair", !Alterando);
    LiberarColunasCarga({DBGridIPV, DBGridLotes}, Alterando);
    EditQtde->setReadOnly(!Alterando);
    StatusBar1->DefinirTextoPainel(0, Alterando ? QStringLiteral("Alterando") : QString());
}

void TFormDivCar::lerListas()
{
    const QVariantList p{Carga(), Sessao().Empresa};
    // The details are opened before QueryItens, because its scroll sets their ranges and can do so
    // only on open lists.
    QPviLote.Close();
    QueryIPV.Close();
    QueryItens.Close();
    QPviLote.Open(p);
    QueryIPV.Open(p);
    QueryItens.Open(p);
    // Called by hand so that the ranges and the product boxes match the first row once all three
    // lists are open.
    QueryItens.AfterScroll(QueryItens);
}

void TFormDivCar::AbrirCarga(int Carga)
{
    DM.QCar.Close();
    DM.QCar.Open(QVariantList{Carga, Sessao().Empresa});
    // Must precede lerListas, whose scroll shows the product and would prefer a quantity typed for
    // the previous load.
    m_digitadas.clear();
    m_ultimoAplicado.clear();
    lerListas();
    mudarEstado(false);
}

void TFormDivCar::mostrarProduto()
{
    if (!QueryItens.Active() || QueryItens.IsEmpty()) {
        EditLocalizar->clear();
        EditQtde->clear();
        return;
    }
    const int produto = QueryItens[u"procod"].AsInteger(), embalagem = QueryItens[u"uvecod"].AsInteger();
    EditLocalizar->setText(QString::number(produto));
    double q = QueryItens[u"qtde"].AsFloat();
    // A typed quantity wins over the listed total, because QueryItens keeps the sums read from the
    // database until the lists are opened again.
    for (const TQtdeDigitada& t : m_digitadas)
        if (t.Produto == produto && t.Embalagem == embalagem)
            q = t.Quantidade;
    EditQtde->setText(FormatFloat(QStringLiteral("#,##0.####"), q));
    m_ultimoAplicado = EditQtde->text();
}

bool TFormDivCar::LocalizarProduto(int Produto)
{
    if (QueryItens.Active() && QueryItens.Locate(QStringLiteral("procod"), Produto))
        return true;
    MostrarMensagem(QStringLiteral("Não existe este produto pertencentes a este carregamento."), tmInformacao);
    mostrarProduto();
    return false;
}

bool TFormDivCar::AplicarQuantidade(double Q)
{
    if (!m_alterando || !QueryItens.Active() || QueryItens.IsEmpty())
        return false;
    // The limit is the product's attended total over all its orders; the limit of each line is
    // checked in BeforePost.
    if (Q > QueryItens[u"pviqtdeate"].AsFloat() + kTolerancia || Q < 0) {
        MostrarMensagem(QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde atendida no "
                                       "pedido."),
                        tmAdvertencia);
        EditQtde->setText(m_ultimoAplicado);
        return false;
    }
    const int produto = QueryItens[u"procod"].AsInteger(), embalagem = QueryItens[u"uvecod"].AsInteger();
    bool achou = false;
    for (TQtdeDigitada& t : m_digitadas)
        if (t.Produto == produto && t.Embalagem == embalagem) {
            t.Quantidade = Q;
            achou = true;
        }
    if (!achou)
        m_digitadas << TQtdeDigitada{produto, embalagem, Q};
    EditQtde->setText(FormatFloat(QStringLiteral("#,##0.####"), Q));
    m_ultimoAplicado = EditQtde->text();
    // Without spreading, only the total is recorded and the user distributes it over the lines;
    // Gravar later checks that they add up.
    if (!CheckRatear->isChecked())
        return true;
    // The product's lines in the list's order.
    // The grids follow once, after the spreading.
    QueryIPV.DisableControls();
    // The lines are copied first and RatearQuantidade sets Carregada in the copy. The second pass
    // pairs copy and line by position through i, so both passes must run over the same lines in
    // the same order.
    QList<TItemRateio> itens;
    for (QueryIPV.First(); !QueryIPV.Eof(); QueryIPV.Next())
        itens << TItemRateio{QueryIPV[u"pviqtdeate"].AsFloat(), QueryIPV[u"pviqtdeatecar"].AsFloat()};
    RatearQuantidade(itens, Q);
    m_espalhando = true;
    int i = 0;
    try {
        for (QueryIPV.First(); !QueryIPV.Eof(); QueryIPV.Next()) {
            const double nova = itens.value(i++).Carregada;
            // Unchanged lines are not posted, so they keep their last user, time and action.
            if (std::abs(nova - QueryIPV[u"pviqtdeatecar"].AsFloat()) < kTolerancia)
                continue;
            QueryIPV.Edit();
            QueryIPV[u"pviqtdeatecar"].SetAsFloat(nova);
            QueryIPV.Post();
        }
        QueryIPV.First();
    } catch (...) {
        // A refused post leaves through here: without this the grids would stay frozen and later
        // edits by hand would go unrecorded.
        m_espalhando = false;
        QueryIPV.EnableControls();
        throw;
    }
    m_espalhando = false;
    QueryIPV.EnableControls();
    // The line scroll does nothing while controls are disabled, so it is run once now, after
    // EnableControls, to bring the lots to the first line.
    QueryIPV.AfterScroll(QueryIPV);
    return true;
}

void TFormDivCar::tbNovoClick()
{
    if (m_alterando)
        return;
    // The listing's row re-opens the load record by its code and company.
    MostrarPesquisaDataSource(
        TConsultaBusca(QStringLiteral(
            "select distinct carcod as Número, carempparcod as Emp, carsta as Sta, carcadhorario as \"Data/Hora\", "
            "cast(carobs as varchar(254)) as Observação, m.parfan as Motorista, veides as Veículo from car join pv "
            "on pvcarcod = carcod and pvempparcod = carempparcod left join par m on m.parcod = carmotparcod left "
            "join vei on veicod = carveicod where carsta in ('MP', 'MT') and cast(carcod as varchar(254)) like :0 "
            "order by carcod desc")),
        &DM.DsCar, nullptr, true);
    // The search leaves the chosen load in DM.QCar; AbrirCarga then reads it again together with
    // its lists.
    if (Carga() > 0)
        AbrirCarga(Carga());
}

void TFormDivCar::tbAlterarClick()
{
    if (m_alterando || Carga() == 0)
        return;
    mudarEstado(true);
}

QList<TLinhaCarga> TFormDivCar::linhas() const
{
    QList<TLinhaCarga> r;
    auto& q = const_cast<TQuery&>(QueryIPV);
    if (!q.Active())
        return r;
    q.VisitarRegistros([&](bool) {
        // OldValue is the quantity as read from the database, kept by the cached updates, so the
        // save receives both sides of each change. Gravar sums the lines of all typed products
        // from this list, so it must not be limited to the product on screen.
        r << TLinhaCarga{q[u"pvipvcod"].AsInteger(), q[u"pviprocod"].AsInteger(), q[u"pviuvecod"].AsInteger(),
                         q[u"pviqtdeatecar"].OldValue().toDouble(), q[u"pviqtdeatecar"].AsFloat(),
                         q[u"prodes"].AsString().trimmed()};
    });
    return r;
}

QList<TLoteCarga> TFormDivCar::lotes() const
{
    QList<TLoteCarga> r;
    auto& q = const_cast<TQuery&>(QPviLote);
    if (!q.Active())
        return r;
    q.VisitarRegistros([&](bool) {
        r << TLoteCarga{q[u"pvilotepvipvcod"].AsInteger(), q[u"pviloteprocod"].AsInteger(),
                        q[u"pviloteuvecod"].AsInteger(), q[u"pvilotelotecod"].AsInteger(),
                        q[u"pviloteqtdeatecar"].OldValue().toDouble(), q[u"pviloteqtdeatecar"].AsFloat()};
    });
    return r;
}

bool TFormDivCar::Gravar()
{
    if (!m_alterando)
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações no carregamento?"), tmConfirmacao)
        != mrYes)
        return false;
    try {
        // A cell still being edited is posted first; otherwise linhas() and lotes() would miss it.
        // The post can also add to m_digitadas, so it has to come before the comparison.
        for (TQuery* q : {&QueryIPV, &QPviLote})
            if (q->IsEditing())
                q->Post();
        const QList<TLinhaCarga> ls = linhas();
        // Each typed quantity must be what its lines carry.
        for (const TQtdeDigitada& t : m_digitadas) {
            double soma = 0;
            QString descricao;
            for (const TLinhaCarga& l : ls)
                if (l.Produto == t.Produto && l.Embalagem == t.Embalagem) {
                    soma += l.Nova;
                    descricao = l.Descricao;
                }
            // With 8 typed and lines of 5 and 2, the sum is 7 and the save stops before anything
            // is written, with the list moved to that product.
            if (std::abs(soma - t.Quantidade) >= kTolerancia) {
                QueryItens.Locate(QStringLiteral("procod"), t.Produto);
                throw EDivergencia((QStringLiteral("O valor atendido no produto: \"") + descricao
                                    + QStringLiteral("\" não confere com a soma dos valores atendidos nos pedidos."))
                                       .toStdString());
            }
        }
        QList<int> produtos;
        for (const TQtdeDigitada& t : m_digitadas)
            produtos << t.Produto;
        GravarDivergenciasCarga(Sessao().Empresa, Carga(), ls, lotes(), produtos, Sessao().Usuario);
    } catch (const EAbort&) {
        // BeforePost has already shown its warning when it aborts, so no second message appears
        // and editing goes on.
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Carga() is evaluated before AbrirCarga closes DM.QCar; read after that, it would be 0.
    // Reopening also clears the typed quantities and ends editing.
    AbrirCarga(Carga());
    return true;
}

void TFormDivCar::tbGravarClick()
{
    Gravar();
}

void TFormDivCar::FormKeyPress(QChar& Key)
{
    const QWidget* foco = QApplication::focusWidget();
    // These two boxes handle Enter in their own OnKeyPress, so the form's general key handling is
    // skipped for them.
    if (foco == EditQtde || foco == EditLocalizar)
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormDivCar::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_alterando) {
        // Esc is consumed even when the user decides to go on editing, so the base never sees it
        // during a change.
        Key = 0;
        if (DesistirAlteracao()) {
            // Cleared before the lists are read again, or the product box would still show the
            // discarded quantity. Reopening the lists drops the cached edits.
            m_digitadas.clear();
            lerListas();
            mudarEstado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormDivCar::FormClose(TCloseAction& Action)
{
    // Gravar is passed as the way to save on closing; when the result is false, the window stays
    // open with the changes in place.
    if (!FecharComAlteracao(m_alterando, [this] { return Gravar(); })) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
