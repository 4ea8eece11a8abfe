/*
 * Settles a chosen set of receivable titles. CarregarDocumentos turns a list of codes into a query
 * whose rows are edited in memory, and opening it hooks change handlers to the date, discount,
 * interest and paid value fields. Those handlers write to each other's fields, so they share the
 * m_recalculando flag, which makes a nested change return at once. bbBaixarClick then posts the
 * row being edited and hands the whole dataset to TDMDoc, which validates and settles it inside
 * one transaction. FormShow must run before settling, as it decides which cash desk counts.
 */
#include "UnFormBaixaCReceb.h"

#include "finance/services/UnDMDoc.h"
#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/crud/EventosAcesso.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QLabel>
#include <QRegularExpression>

namespace tavoren {

namespace {

// The title list of a settlement: with the company's interest suggestion, interest to this day from f_calc_juros
// and the paid value with it; the codes bound as one array.
QString SQLTitulos(bool sugereJuros)
{
    // The same expression goes into both places marked %1, the interest and the paid value, so the
    // two agree when the list opens. With a value of 100, a discount of 10 and interest of 2,
    // valor_pag starts at 92.
    const QString juros = sugereJuros ? QStringLiteral("f_calc_juros(docempparcod, docdvenc, docv, 'J')")
                                      : QStringLiteral("cast(0 as numeric(14,4))");
    // The inner joins leave out a title without a matching collection type or account, while a
    // missing bank or customer only leaves its name empty. Inside the dias_atraso case, docdpag is
    // the stored column and not today's date selected under that name: an unpaid title due in
    // three days shows 0 and one five days late shows 5, while a paid one shows the signed
    // difference.
    return QStringLiteral(
               "select docdevparcod, pardes, doccod, cast('' as char(1)) as check, doctipo, docsta, docdvenc, docv, "
               "docnum, doctccod, docbancod, coalesce(docdescb, 0) as docdescb, %1 as docjurosb, doc_notafiscal, "
               "docv - coalesce(docdescb, 0) + %1 as valor_pag, docnn, docsit, docdsit, docdesc, docjuros, "
               "cast(now() as date) as docdpag, docdbai, docag, doccc, cast(docobs as varchar(254)) as docobs, "
               "cast(docdlan as date) as docdlan, docdsta, docfunparcod, doc_conta_id, tctdoc as cob, "
               "tcdes as cobranca, bandes as banco, conta_descricao as conta, "
               "(case when docdpag is null then case when cast(now() as date) - cast(docdvenc as date) < 0 then 0 "
               "else cast(now() as date) - cast(docdvenc as date) end else cast(docdpag as date) - cast(docdvenc as "
               "date) end) as dias_atraso, docobsbol, "
               "cast((select pardes from par where parcod = docrcaparcod) as varchar(254)) as vend, docdemi, doc_cc_id, "
               "docempparcod "
               "from doc join tc on doctccod = tccod join conta on doc_conta_id = conta_id "
               "left join ban on docbancod = bancod left join par on docdevparcod = parcod "
               "where docempparcod = :0 and doccod = any(cast(:1 as int[])) order by docdvenc, docnum")
        .arg(juros);
}

// Columns of the grid that are not named here become read-only in the constructor. Each name must
// match the FieldName of a column exactly.
const char* const kEditaveis[] = {"doc_notafiscal", "docnum", "docdescb", "docjurosb", "valor_pag", "docdpag",
                                  "docbancod", "docag", "doccc", "doc_conta_id", "doctccod", "docobs"};
const char* const kValores[] = {"docdescb", "docjurosb", "valor_pag"};

// The conversion to double is for display only; sums are kept in TDecimal until they reach this
// point.
QString Moeda(TDecimal v) { return FormatFloat(QStringLiteral("##,#00.00"), v.Texto().toDouble()); }

} // namespace

// Sets up the dataset's events before the controls exist. The AfterOpen handler uses DBGridDoc and
// m_celulas, which are assigned further down, so the query must not be opened before this
// constructor has finished.
TFormBaixaCReceb::TFormBaixaCReceb(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    setProperty("Tipo", QStringLiteral("RECEBER"));
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Never applied: the title service writes the settlement.
    QueryDoc.SetCachedUpdates(true);
    // The list holds the loaded titles only, so the attempt to add a row is aborted.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    // Runs at every opening, so the change handlers are set again on each load. The flag passed to
    // LigarCodigosBaixa is true for the first opening only.
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        d[u"docdpag"].OnChange = [this](TField&) { aoMudarDataPagamento(); };
        d[u"docdescb"].OnChange = [this](TField&) { aoMudarDescontoJuros(); };
        d[u"docjurosb"].OnChange = [this](TField&) { aoMudarDescontoJuros(); };
        d[u"valor_pag"].OnChange = [this](TField&) { aoMudarValorPago(); };
        LigarCodigosBaixa(d, *DBGridDoc, *m_celulas, !m_celulasLigadas, [] { return QStringLiteral("RECEBER"); });
        m_celulasLigadas = true;
    };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "valor_pag", "docdesc", "docjuros"});
    Componentes.Construir(AreaCliente(), DeclaracaoFormBaixaCReceb(), {{"doc", &DsDoc}});
    DBGridDoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDoc"));
    sbCx = Componentes.Controle<QAbstractButton>(QStringLiteral("sbCx"));
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    // Read once and used in three places: the statement, the locked columns and the recalculation
    // on a new payment date. Reading it again elsewhere could let them disagree.
    m_sugValorJuros = ConfSim(QStringLiteral("conf_sug_valor_juros"));
    for (int i = 0; i < DBGridDoc->ColumnCount(); ++i) {
        TColumn* c = DBGridDoc->Columns(i);
        bool editavel = false;
        for (const char* nome : kEditaveis)
            editavel = editavel || c->FieldName == QLatin1String(nome);
        // With the interest suggestion the money columns follow the payment date only.
        for (const char* nome : kValores)
            if (m_sugValorJuros && c->FieldName == QLatin1String(nome)) {
                editavel = false;
                c->SetColor(QColor(255, 255, 225));
            }
        c->SetReadOnly(!editavel);
        if (c->FieldName == QLatin1String("valor_pag"))
            c->SetFontBold(true);
    }
    m_celulas = new TCriadorLookupGrid(DBGridDoc);
    m_grade = new TGridCustomizado(DBGridDoc);
    DBGridDoc->OnDrawColumnCell = [this](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                         bool selecionada) {
        // Reads the status by the number of the row being painted, since the dataset's current
        // record is usually another one.
        const QString status = QueryDoc.RecordValue(linha, QueryDoc[u"docsta"].Index()).toString().trimmed();
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, CorStatusTitulo(status));
    };
}

void TFormBaixaCReceb::CarregarDocumentos(const QString& Codigos)
{
    // Pieces that are no positive whole number are dropped: "12, x,,0,7" gives 12 and 7. If
    // nothing is left, the array matches no title and the list opens empty.
    QList<int> codigos;
    for (const QString& c : Codigos.split(u',', Qt::SkipEmptyParts))
        if (bool ok = false; c.trimmed().toInt(&ok) > 0 && ok)
            codigos << c.trimmed().toInt();
    // Closed first because the statement and its parameters are replaced before the query opens
    // again.
    QueryDoc.Close();
    QueryDoc.SetSQL(SQLTitulos(m_sugValorJuros));
    QueryDoc.SetParams(QVariantList{Sessao().Empresa, ListaInteiros(codigos)});
    AbrirDataSet(QueryDoc);
    totalizar();
}

// Walks the rows and reads both amounts from the row being visited. An empty list shows a quantity
// of 0.
void TFormBaixaCReceb::totalizar()
{
    int quantidade = 0;
    TDecimal total, pago;
    QueryDoc.VisitarRegistros([&](bool) {
        ++quantidade;
        total = total + QueryDoc[u"docv"].AsDecimal();
        pago = pago + QueryDoc[u"valor_pag"].AsDecimal();
    });
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtde"))->setText(QStringLiteral("Qtde. %1").arg(quantidade));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotal"))->setText(QStringLiteral("Valor Total ") + Moeda(total));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotalPago"))
        ->setText(QStringLiteral("Valor Total Pago ") + Moeda(pago));
}

void TFormBaixaCReceb::FormShow()
{
    TFormBase::FormShow();
    Componentes.AplicarConfiguracao();
    PrepararTela(this);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    PreencherCaixaUsuario(EditCxCod, EditCxDes);
    // Remembered before the user can type, because bbBaixarClick takes this value and not the
    // box's text when the user may not choose the desk.
    m_caixaUsuario = EditCxCod->text().trimmed().toInt();
    m_escolheCaixa =
        Sessao().Suporte() || PossuiPrivilegioAcao(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER"));
    EditCxCod->setReadOnly(!m_escolheCaixa);
    sbCx->setEnabled(m_escolheCaixa);
    // isVisibleTo tells whether the box itself is hidden, whether or not the form is on screen
    // yet. bbBaixarClick asks the same way, so a hidden box counts as unticked.
    if (CheckAgrupLanc->isVisibleTo(this))
        CheckAgrupLanc->setChecked(true);
}

void TFormBaixaCReceb::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F9 is taken only while the grid has the focus; otherwise it goes on to the base form. Key is
    // set to 0 to mark it as handled.
    if (Key == Qt::Key_F9 && DBGridDoc->hasFocus()) {
        Key = 0;
        m_grade->AtribuirValorColuna();
        return;
    }
    if (Key == Qt::Key_Escape) {
        Key = 0;
        // An empty list closes without a question, as the left side of the condition already
        // decides it.
        if (QueryDoc.IsEmpty() ||
            MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            close();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// ---- amounts --------------------------------------------------------------------------------------------------------

void TFormBaixaCReceb::aoMudarDataPagamento()
{
    // The assignments below change fields that have handlers of their own. Without this flag,
    // setting the interest would start aoMudarDescontoJuros and setting the paid value would start
    // aoMudarValorPago in the middle of this calculation.
    if (m_recalculando)
        return;
    m_recalculando = true;
    const QDate pagamento = QueryDoc[u"docdpag"].AsDate(), vencimento = QueryDoc[u"docdvenc"].AsDate();
    // The count is signed: a title due on the 10th gives 5 when paid on the 15th and -2 when paid
    // on the 8th. An invalid date leaves the days and amounts as they were.
    if (pagamento.isValid())
        QueryDoc[u"dias_atraso"].SetAsInteger(int(vencimento.daysTo(pagamento)));
    if (m_sugValorJuros && pagamento.isValid()) {
        // Passes the payment date typed in the row, where the list's statement gives no date and
        // gets interest to the current day.
        const QVariant juros = AbrirConsultaValor(
            QStringLiteral("select fcalcjurosvljuros from f_calc_juros(:0, cast(:1 as date), cast(:2 as numeric), :3, "
                           "cast(:4 as date))"),
            QVariantList{Sessao().Empresa, vencimento, QueryDoc[u"docv"].AsDecimal().Texto(), QStringLiteral("J"),
                         pagamento});
        // A result that cannot be read as a number counts as no interest. The discount is kept:
        // 100 less 10 plus 3 of interest gives 93 to pay.
        QueryDoc[u"docjurosb"].SetAsDecimal(TDecimal::DeTexto(juros.toString()).value_or(TDecimal()));
        QueryDoc[u"valor_pag"].SetAsDecimal(QueryDoc[u"docv"].AsDecimal() - QueryDoc[u"docdescb"].AsDecimal() +
                                            QueryDoc[u"docjurosb"].AsDecimal());
    }
    m_recalculando = false;
}

void TFormBaixaCReceb::aoMudarDescontoJuros()
{
    // Guards the opposite direction of aoMudarValorPago: here discount and interest lead and the
    // paid value follows, there the paid value leads. Without the flag one would set off the
    // other.
    if (m_recalculando)
        return;
    m_recalculando = true;
    CalcularValorPago(QueryDoc);
    m_recalculando = false;
}

// A paid value below the title's value is a discount, above it interest.
void TFormBaixaCReceb::aoMudarValorPago()
{
    if (m_recalculando)
        return;
    m_recalculando = true;
    RepartirValorPago(QueryDoc);
    m_recalculando = false;
}

void TFormBaixaCReceb::CheckAgrupLancClick()
{
    // Settling other collection types together depends on grouping, so removing the grouping
    // removes it too. This acts on unticking only and CheckOutrasCobClick on ticking only, so the
    // two cannot chase each other.
    if (!CheckAgrupLanc->isChecked())
        CheckOutrasCob->setChecked(false);
}

void TFormBaixaCReceb::CBDescChequeClick()
{
    if (!CBDescCheque->isChecked())
        CheckOutrasCob->setChecked(false);
}

void TFormBaixaCReceb::CheckOutrasCobClick()
{
    if (CheckOutrasCob->isChecked())
        CheckAgrupLanc->setChecked(true);
}

// ---- settling -------------------------------------------------------------------------------------------------------

void TFormBaixaCReceb::bbBaixarClick()
{
    try {
        // A value still being typed in the current row has to be posted first, or the settlement
        // would work without it.
        if (QueryDoc.IsEditing())
            QueryDoc.Post();
        if (!QueryDoc.Active() || QueryDoc.IsEmpty())
            throw std::runtime_error("Selecione ao menos um documento.");
        // Without the right to choose, the desk remembered in FormShow is used whatever the box
        // shows. Text that is no number becomes 0 and is refused below.
        const int caixa = m_escolheCaixa ? EditCxCod->text().trimmed().toInt() : m_caixaUsuario;
        if (caixa <= 0)
            throw std::runtime_error("Informe o Caixa.");
        const bool agrupar = CheckAgrupLanc->isVisibleTo(this) && CheckAgrupLanc->isChecked();
        const bool distintas = CheckOutrasCob->isVisibleTo(this) && CheckOutrasCob->isChecked();
        TAguarde aguarde(2);
        TDMDoc doc(this);
        // The service asks and warns through these callbacks, so it needs no message boxes of its
        // own; a question counts as accepted only when the answer is yes.
        doc.Dialogo.Confirmar = [](const QString& p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; };
        doc.Dialogo.Avisar = [](const QString& a) { MostrarMensagem(a, tmAdvertencia); };
        // The return inside the block below leaves the lambda only, not this method. This flag
        // carries a refused validation out, so that no success message follows and the form stays
        // open with its rows.
        bool baixou = false;
        TControleTransacao::Executar(this, [&] {
            // Validation runs in the same transaction as the settlement, and BaixarDocumentos is
            // reached only when it accepts.
            if (!doc.ValidarBaixaDocumentos(QueryDoc, caixa, agrupar, distintas))
                return;
            doc.BaixarDocumentos(QueryDoc, caixa, QStringLiteral("RECEBER"), CBDescCheque->isChecked(), agrupar, false);
            baixou = true;
        });
        if (!baixou)
            return;
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const EAbort&) {
        // An abort ends the operation without a message, unlike the other exceptions, whose text
        // is shown. In each case the form stays open.
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Baixa realizada com Sucesso."), tmInformacao);
    m_sucesso = true;
    // Reached only after a completed settlement. The result is set before closing, so a caller
    // that opened the form modally receives mrOk.
    SetModalResult(mrOk);
    close();
}

} // namespace tavoren
