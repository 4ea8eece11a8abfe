/*
 * Lists the company's entry invoices by status, supplier and period, shows the items of the
 * current one per base unit, and releases the marked ones into stock. The list query drives the
 * item query through its scroll event, and both situation buttons discard the two result sets.
 * Marks exist only in the list's cached rows; releasing and printing narrow the list to them with
 * a filter that is removed afterwards. The release itself is done by a service object that
 * receives the marked invoices one by one, after which the list is read again.
 */
#include "UnAtuEntr.h"

#include "UnServicoAtualizarEntrada.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace tavoren {

namespace {

// Grey marks invoices whose tempendencialote is 'S'.
const QColor kCinza(0x80, 0x80, 0x80);

// The lines of one invoice per base unit, against the previous cost and the price suggestion.
QString sqlItens()
{
    // Turns a line total into a value per base unit: freight of 60 on 10 packs of 12 gives 60 /
    // (10 x 12) = 0.50. A null or zero pack factor counts as 1, and a missing or zero quantity
    // yields 0 instead of a division by zero. The column argument is spliced into the SQL as text,
    // so it may be a whole expression but must come from constants in the code.
    const auto unitario = [](const char* coluna, const char* nome) {
        return QStringLiteral("case when coalesce(nfiqtde, 0) > 0 then coalesce(%1, 0) / (nfiqtde * "
                              "coalesce(nullif(nfiuvemult, 0), 1)) else 0 end as %2, ")
            .arg(QLatin1String(coluna), QLatin1String(nome));
    };
    // The left joins keep items that have no unit, stock row or price suggestion. Both variation
    // percentages are absolute: a cost of 1320 for 120 base units is 11.00, which against a
    // previous 10.00 gives 10, and a fall to 9.00 gives 10 as well. The direction shows only in
    // the colour of the item grid. A missing or zero previous value gives 0.
    return QStringLiteral("select nfiprocod, prodes, proref, uvedes, uveun, nfiqtde * coalesce(nullif(nfiuvemult, 0), 1) "
                          "as qtde, nfivl, nfsta, ") +
           unitario("nfivlfrete", "vlfrete") + unitario("nfivlfreteconhecfrete", "vlfreteconhecfrete") +
           unitario("nfivlipi", "vlipi") + unitario("nfivlicmsst", "vlst") +
           unitario("nfivloutrasdesp", "vloutrasdesp") + unitario("nfivloutrasdespforn", "vloutrasdespforn") +
           unitario("nfivldesc", "nfivldesc") + unitario("nficustocompra", "nficustocompra") +
           unitario("nfivlicms", "vlcredicmsunit") +
           unitario("coalesce(nfivlpis, 0) + coalesce(nfivlcofins, 0)", "vlcredpiscofinsunit") +
           unitario("nficustoreal", "nficustoreal") +
           QStringLiteral(
               "case when coalesce(nfiuvemult, 0) > 0 then nfivlunit / nfiuvemult else nfivlunit end as vlnf, "
               "nfisugprcustocompraant, nfisugprstp, nfisugprmargatual, nfisugprvlvendasug, nfisugprvlvendaatual, "
               "case when coalesce(nfisugprcustocompraant, 0) > 0 and coalesce(nfiqtde, 0) > 0 then abs(1 - "
               "(nficustocompra / (nfiqtde * coalesce(nullif(nfiuvemult, 0), 1))) / nfisugprcustocompraant) * 100 "
               "else 0 end as percvariacaocustocompra, "
               "case when coalesce(nfisugprvlvendaatual, 0) > 0 then abs(1 - nfisugprvlvendasug / "
               "nfisugprvlvendaatual) * 100 else 0 end as percvariacaoprecovenda "
               "from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod <> 'AJ' "
               "join nfi on nfinfcod = nfcod join pro on procod = nfiprocod left join uve on uvecod = nfiuvecod "
               "left join est on estprocod = nfiprocod and estempparcod = nfempparcod "
               "left join nfisugpr on nfisugprnfcod = nfcod and nfisugprprocod = nfiprocod and "
               "nfisugpruvecod = nfiuvecod where nfinfcod = :0 order by nfcod, nfiseq");
}

} // namespace

// Events and formats are attached to the datasets first, then Construir receives both data sources
// under the names nf and nfi. The grids, buttons and check boxes are touched only after that call.
TFormAtuEntr::TFormAtuEntr(QWidget* parent)
    : TFormBase(parent), DsFornNF(&QueryFornNF, false), DsNFI(&QNFI, false)
{
    QueryFornNF.Name = QStringLiteral("QueryFornNF");
    QNFI.Name = QStringLiteral("QNFI");
    QueryFornNF.SetCachedUpdates(true); // the marks only: never written
    // Rows come only from the query, so an insertion started from the grid is cancelled.
    QueryFornNF.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryFornNF.DeclararDinheiro({"nfvl"});
    QueryFornNF.AfterOpen = [](TDataSet& d) { d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy")); };
    // The item query is closed before the test, so an empty list does not keep showing the items
    // of the invoice that was current before.
    QueryFornNF.AfterScroll = [this](TDataSet& d) {
        QNFI.Close();
        if (d.Active() && !d.IsEmpty()) {
            QNFI.SetSQL(sqlItens());
            QNFI.Open(d[u"nfcod"].AsInteger());
        }
    };
    QNFI.DeclararDinheiro({"nfivl", "vlnf", "vlfrete", "vlfreteconhecfrete", "vlipi", "vlst", "vloutrasdesp",
                           "vloutrasdespforn", "nfivldesc", "nficustocompra", "nfisugprcustocompraant",
                           "vlcredicmsunit", "vlcredpiscofinsunit", "nficustoreal", "nfisugprvlvendasug",
                           "nfisugprvlvendaatual"});
    // Its quantities and rates with two places too.
    QNFI.AfterOpen = [](TDataSet& d) {
        // The product code is numeric too but is left out, since this mask would show it with
        // thousands separators and decimals.
        for (int i = 0; i < d.FieldCount(); ++i)
            if (TField& f = d.Fields(i); f.IsNumeric() && f.FieldName() != QLatin1String("nfiprocod"))
                f.SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormAtuEntr(), {{"nf", &DsFornNF}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Atualização de Entradas"));
    // Starts at 1 because column 0 holds the mark and has to stay editable.
    for (int i = 1; i < DBGridFornNF->ColumnCount(); ++i)
        DBGridFornNF->Columns(i)->SetReadOnly(true);
    m_marcas = new TGridCustomizado(DBGridFornNF);
    m_marcas->DefinirColunaMarcacao(DBGridFornNF->Columns(0));
    DBGridItens->SetReadOnly(true);
    // Cells are painted for every visible row while the cursor stays on one, so values are read by
    // row number; moving the cursor here would reopen the item query. The pending lot test comes
    // first, so a row that also has sitdestaque of 1 or more is grey, not red.
    DBGridFornNF->OnDrawColumnCell = [this](TDBGrid& g, QPainter& c, const QRect& r, int linha, int, TColumn& col,
                                            bool selecionada) {
        QColor cor = Qt::black;
        const int lote = QueryFornNF[u"tempendencialote"].Index();
        const int destaque = QueryFornNF[u"sitdestaque"].Index();
        const int registro = linha;
        if (QueryFornNF.RecordValue(registro, lote).toString() == QLatin1String("S"))
            cor = kCinza;
        else if (QueryFornNF.RecordValue(registro, destaque).toInt() >= 1)
            cor = Qt::red;
        g.DefaultDrawColumnCell(c, r, linha, col, selecionada, cor);
    };
    // Both costs are per base unit, so they compare directly. With a previous cost of 10.00, 11.00
    // is painted red, 9.00 green and 10.00 black. A null or zero previous cost is black as well,
    // there being nothing to compare with.
    DBGridItens->OnDrawColumnCell = [](TDBGrid& g, QPainter& c, const QRect& r, int linha, int, TColumn& col,
                                       bool selecionada) {
        TDataSet& d = *g.DataSource()->DataSet();
        const int registro = linha;
        const double custo = d.RecordValue(registro, d[u"nficustocompra"].Index()).toDouble();
        const double anterior = d.RecordValue(registro, d[u"nfisugprcustocompraant"].Index()).toDouble();
        const QColor cor = anterior <= 0 || custo == anterior ? QColor(Qt::black)
                           : custo > anterior                 ? QColor(Qt::red)
                                                              : QColor(0, 0x80, 0);
        g.DefaultDrawColumnCell(c, r, linha, col, selecionada, cor);
    };
    cbAtualizarCustos->setChecked(true);
    // Hiding the box leaves it checked, so a user who may not choose still releases with the cost
    // update.
    cbAtualizarCustos->setVisible(ModeloPrivAcaoUsuario::PermiteEscolherAtualizacaoCustoEntrada());
    // Clicked before the handlers below are connected, so this initial choice does not run them.
    findChild<QAbstractButton*>(QStringLiteral("rgSituacao_0"))->click();
    // The rows belong to the situation they were read for. If they stayed after a switch, a list
    // read with "SA" would enable the release button as soon as situation 0 was chosen.
    for (const char* n : {"rgSituacao_0", "rgSituacao_1"})
        connect(findChild<QAbstractButton*>(QLatin1String(n)), &QAbstractButton::clicked, this, [this] {
            QueryFornNF.Close();
            QNFI.Close();
            HabilitarBotoes();
        });
    HabilitarBotoes();
}

// Today comes from the server, so a wrong workstation clock does not shift the default period.
void TFormAtuEntr::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

// 0 lists status "NA" and permits releasing; the other choice lists "SA".
int TFormAtuEntr::Situacao() const { return findChild<QWidget*>(QStringLiteral("rgSituacao"))->property("ItemIndex").toInt(); }

// Derives the button states from m_liberando, the list and the situation, so it has to run again
// after any of them changes.
void TFormAtuEntr::HabilitarBotoes()
{
    const bool lista = QueryFornNF.Active() && !QueryFornNF.IsEmpty();
    tbLiberar->setEnabled(!m_liberando && lista && Situacao() == 0);
    // Reads the state just given to tbLiberar, so it must stay below that line. Situation 1 cannot
    // release but still allows the report.
    tbSugestao->setEnabled(tbLiberar->isEnabled() || (!m_liberando && Situacao() == 1));
    tbSelecionar->setEnabled(!m_liberando);
    Componentes.Habilitar(QStringLiteral("fornecedor"), !m_liberando);
}

void TFormAtuEntr::tbSelecionarClick()
{
    // An empty or non-numeric supplier code converts to 0 and means all suppliers.
    const bool porFornecedor = EditForCod->text().trimmed().toInt() > 0, porPeriodo = !cbQualquerdata->isChecked();
    const QString sql = SQLListaEntradas(porFornecedor, porPeriodo);
    // The values must follow the order of the placeholders in SQLListaEntradas: company, status,
    // supplier, start and end date. With supplier and period there are five, with neither just
    // two.
    QVariantList p{Sessao().Empresa, Situacao() == 0 ? QStringLiteral("NA") : QStringLiteral("SA")};
    if (porFornecedor)
        p << EditForCod->text().trimmed().toInt();
    if (porPeriodo)
        p << Dti->date() << Dtf->date();
    QNFI.Close();
    QueryFornNF.Close();
    QueryFornNF.SetSQL(sql);
    // A failed open is reported and the method goes on, so the buttons are still brought in line
    // with the list at the end.
    try {
        QueryFornNF.Open(p);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    if (QueryFornNF.Active() && QueryFornNF.IsEmpty()) {
        QueryFornNF.Close();
        MostrarMensagem(QStringLiteral("Nenhuma nota disponível para atualização."), tmInformacao);
    } else if (QueryFornNF.Active()) {
        QueryFornNF.First();
    }
    HabilitarBotoes();
}

// Whoever turns the filter on must turn it off on every path, or the unmarked invoices stay hidden
// from the user.
void TFormAtuEntr::MarcarSomente(bool marcadas)
{
    QueryFornNF.SetFilter(marcadas ? QStringLiteral("check = 'X'") : QString());
    QueryFornNF.SetFiltered(marcadas);
}

// Both confirmations come before the filter, so a refusal returns with nothing to undo. From there
// on, success and failure share the code after the catch, which resets the flag and the filter and
// lists again.
void TFormAtuEntr::tbLiberarClick()
{
    if (!cbAtualizarCustos->isChecked() &&
        MostrarMensagem(QStringLiteral("A opção ") + cbAtualizarCustos->text() + QStringLiteral(" está desmarcada.") +
                            QStringLiteral("\r\nDessa forma apenas o estoque será atualizado, o custo do produto será "
                                           "mantido.\r\nTem certeza que deseja liberar a(s) nota(s) selecionada(s) "
                                           "sem atualizar o custo?"),
                        tmConfirmacao) != mrYes)
        return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente liberar o estoque dos produtos?"), tmConfirmacao) != mrYes)
        return;
    MarcarSomente(true);
    bool liberou = false, semLiberar = false;
    QString aviso;
    try {
        // Thrown rather than shown here, so that the message and the clean-up below are the same
        // as for a service failure.
        if (QueryFornNF.IsEmpty())
            throw std::runtime_error("Marque as entradas que serão liberadas.");
        if (QNFI.Active() && !QNFI.IsEmpty() && QNFI[u"nfsta"].AsString() == QLatin1String("EX"))
            throw std::runtime_error("A nota a ser liberada encontra-se excluída.");
        TServicoAtualizacaoEntrada servico(QStringLiteral("ATUALIZAÇÃO DE ENTRADAS"));
        // Under the filter the loop meets only marked rows.
        for (QueryFornNF.First(); !QueryFornNF.Eof(); QueryFornNF.Next())
            servico.AdicionarNota(QueryFornNF[u"nfcod"].AsInteger(), QueryFornNF[u"nfnum"].AsInteger(),
                                  QueryFornNF[u"opnftopnfcod"].AsString(), QueryFornNF[u"nfopnfcod"].AsInteger(),
                                  QueryFornNF[u"nfparcod"].AsInteger(), QueryFornNF[u"nfserie"].AsString());
        // While this is set, HabilitarBotoes keeps selection, release, report and supplier
        // disabled, so no second action starts during the update.
        m_liberando = true;
        HabilitarBotoes();
        TAguarde aguarde(2);
        // The wait window may not exist, hence the test. repaint draws at once, without waiting
        // for control to return to the event loop.
        servico.AoAtualizarNota = [](const TNota& n, int i, int total) {
            if (TFormAguarde* a = FormAguarde()) {
                a->Label2->setText(QStringLiteral("Nota %1 (%2 de %3)").arg(n.Numero).arg(i).arg(total));
                a->repaint();
            }
        };
        const int liberadas = servico.Atualizar(cbAtualizarCustos->isChecked(), true);
        // An invoice another workstation released first is released once, one it deleted meanwhile not at all, and
        // this one is told so.
        const auto numeros = [](const QList<TNota>& notas) {
            QStringList n;
            for (const TNota& nota : notas)
                n << QString::number(nota.Numero);
            return n.join(QStringLiteral(", "));
        };
        QStringList avisos;
        if (!servico.LiberadasPorOutra().isEmpty())
            avisos << QStringLiteral("Nota(s) já liberada(s) por outra estação: ") + numeros(servico.LiberadasPorOutra())
                          + QLatin1Char('.');
        if (!servico.ExcluidasPorOutra().isEmpty())
            avisos << QStringLiteral("Nota(s) excluída(s) por outra estação: ") + numeros(servico.ExcluidasPorOutra())
                          + QLatin1Char('.');
        // If another workstation took every marked invoice, the text opens with "Nenhuma nota
        // liberada." and is shown as a warning. If some were released here, it is appended to
        // "Estoque liberado!" instead.
        if (!avisos.isEmpty())
            aviso = (liberadas > 0 ? QString() : QStringLiteral("Nenhuma nota liberada.\r\n"))
                    + avisos.join(QStringLiteral("\r\n"));
        liberou = true;
        semLiberar = liberadas == 0 && !avisos.isEmpty();
    } catch (const std::exception& e) {
        FecharAguarde();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Must be cleared before the list is read again, because that call ends by recomputing the
    // buttons from it.
    m_liberando = false;
    MarcarSomente(false);
    if (liberou) {
        FecharAguarde();
        if (semLiberar)
            MostrarMensagem(aviso, tmAdvertencia);
        else
            MostrarMensagem(QStringLiteral("Estoque liberado!") + (aviso.isEmpty() ? QString() : QStringLiteral("\r\n") + aviso),
                            tmInformacao);
        // With the supplier cleared, the new list covers all suppliers; after a failure the filter
        // is kept.
        EditForCod->clear();
        Componentes.PreencherDescricoes();
        QNFI.Close();
        QueryFornNF.Close();
    }
    // Runs after a failure too, and reading the rows again drops the marks, which were never
    // stored.
    tbSelecionarClick();
}

void TFormAtuEntr::tbSugestaoClick()
{
    MarcarSomente(true);
    if (QueryFornNF.IsEmpty()) {
        MarcarSomente(false);
        MostrarMensagem(QStringLiteral("Selecione ao menos uma entrada."), tmInformacao);
        return;
    }
    TRelatorioVisualizador r(chkLevantamentoST->isChecked() ? QStringLiteral("tv_levantamento_st")
                                                            : QStringLiteral("tv_sugestao_preco"));
    r.AdicionarParametro(QStringLiteral("P_EMP"), QString::number(Sessao().Empresa));
    // Takes the invoice that is current under the filter, so it has to be read before the filter
    // is removed; afterwards the current row need not be a marked one.
    r.AdicionarParametro(QStringLiteral("P_NFCOD"), QueryFornNF[u"nfcod"].AsString());
    MarcarSomente(false);
    r.Executar(0);
}

// Ties the class name to a factory that builds a new form on each call.
void InstalarTelasEstoqueEntrada()
{
    RegistrarClasseTela(QStringLiteral("TFormAtuEntr"), [] { return new TFormAtuEntr; });
}

} // namespace tavoren
