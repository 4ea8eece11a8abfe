/*
 * Lists advanced receivables, lets the clerk mark them and change the amount of each, and passes
 * the marked rows to the title service. All of it turns on QueryDoc: Selecionar opens it with the
 * filter typed, the grid edits it through DsDoc, mostrarTotal adds up its marked rows, and
 * tbGravarClick narrows it to those rows before calling the service. Edits stay in its cache, and
 * a new search discards them. The constructor must build the widgets before it sets them up, and
 * FormShow fills in the dates on the first showing.
 */
#include "UnFormEstAnt.h"

#include "finance/services/UnDMDoc.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

namespace tavoren {

namespace {

// Advanced receivables of every company of the group (their reversal takes each one's own account).
const char* const kTitulos =
    "select cast('' as varchar(1)) as check, doctipo, cast(docdlan as date) as docdlan, docdvenc, pardes, tctdoc, "
    "cast(case when doctipo in ('CRC','CRO') and trim(coalesce(docparc, '')) <> '' "
    "          then doc_notafiscal || '-' || docparc else doc_notafiscal end as varchar(254)) as doc_notafiscal, "
    "docdpag, docnum, docbancod, bandes, docag, doccc, doc_conta_id, conta_descricao, doctccod, tcdes, docsta, "
    "docdesc, docjuros, docdescb, docjurosb, docdbai, docdevparcod, docdsta, docfunparcod, doccod, docempparcod, "
    "cast(docobs as varchar(254)) as docobs, docv, docv as valor_pag, "
    "case when docdpag is null then current_date - cast(docdvenc as date) "
    "     else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso "
    "from doc left join tc on doctccod = tccod left join ban on docbancod = bancod "
    "left join conta on doc_conta_id = conta_id left join par on docdevparcod = parcod "
    "where doctipo in ('CRC','CRO') and docsta in ('AN')";

// In the order of the items of cbTipoData, whose index picks the column: 0 is the entry date, 3
// the settlement date. Change both lists together.
const char* const kColunasData[] = {"docdlan", "docdvenc", "docdpag", "docdbai"};

} // namespace

TFormEstAnt::TFormEstAnt(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    setProperty("Tipo", QStringLiteral("RECEBER"));
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks and amounts live in the list only: the reversal is the title service's.
    QueryDoc.SetCachedUpdates(true);
    // Rows come only from the query; an attempt to add one in the grid is dropped silently.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    // Checked whenever a row is posted, marked or not: an empty amount, 0 or a negative one is
    // refused, 0.01 passes. The field goes with the exception to tell which one is at fault.
    QueryDoc.BeforePost = [](TDataSet& d) {
        if (d[u"valor_pag"].IsNull() || d[u"valor_pag"].AsDecimal() <= TDecimal())
            throw TExcecaoDataSet(QStringLiteral("O valor do Estorno deve ser maior que zero."), &d[u"valor_pag"],
                                  false);
    };
    // A mark or an amount counts in the total only once its row is posted.
    QueryDoc.AfterPost = [this](TDataSet&) { mostrarTotal(); };
    QueryDoc.AfterOpen = [](TDataSet& d) {
        for (const char* nome : {"docv", "valor_pag", "docdesc", "docjuros", "docdescb", "docjurosb"})
            d[QString::fromLatin1(nome)].SetDisplayFormat(QString::fromLatin1(kFormatoDinheiro));
    };
    // Fills the members bound with Em(); until this call the edits, the combo and the button used
    // below are null pointers.
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstAnt(), {{"doc", &DsDoc}});
    // This grid has no Em() in the declaration and is found by its name, so the two names must
    // stay equal.
    DBGridDoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDoc"));
    // Only the mark and the amount can be edited, and white sets them apart. The grid's own
    // read-only switch, turned in Selecionar, applies on top of this.
    for (int i = 0; i < DBGridDoc->ColumnCount(); ++i) {
        TColumn* c = DBGridDoc->Columns(i);
        const bool editavel = c->FieldName == QLatin1String("check") || c->FieldName == QLatin1String("valor_pag");
        c->SetReadOnly(!editavel);
        if (editavel)
            c->SetColor(Qt::white);
    }
    m_marcas = new TGridCustomizado(DBGridDoc);
    // Relies on "check" being the first column declared for the grid.
    m_marcas->DefinirColunaMarcacao(DBGridDoc->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    TEventosControle::De(EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    // Starts on the due date, "Dt. Vencimento".
    cbTipoData->setCurrentIndex(1);
    tbGravar->setEnabled(false);
    DBGridDoc->SetReadOnly(true);
}

// The base runs at every showing, the rest only at the first, so a filter already typed survives
// hiding and showing the screen again.
void TFormEstAnt::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    setWindowTitle(QStringLiteral("Estorno de Custódia de Títulos a Receber"));
    // The server's date, so that a wrong clock on the workstation does not shift the period.
    const QDateTime agora = ObterDataHoraServidor();
    for (QDateEdit* d : {DTPInicio, DTPFim, DTPcompetencia})
        d->setDate(agora.date());
    // Only where the company lets the clerk date the reversal is the choice offered.
    const bool escolhe = ConfSim(QStringLiteral("conf_alt_comp_est_ant"));
    // Where no choice is offered the box is ticked and its group hidden, so tbGravarClick always
    // asks for the anticipation's own date.
    CBCompetencia->setChecked(!escolhe);
    GroupBoxEstorno->setVisible(escolhe);
    CBCompetenciaClick();
}

void TFormEstAnt::CBCompetenciaClick()
{
    DTPcompetencia->setEnabled(!CBCompetencia->isChecked());
}

void TFormEstAnt::mostrarTotal()
{
    TDecimal total;
    if (QueryDoc.Active()) {
        const int marca = QueryDoc[u"check"].Index(), valor = QueryDoc[u"valor_pag"].Index();
        for (int i = 0; i < QueryDoc.RecordCount(); ++i)
            if (QueryDoc.RecordValue(i, marca).toString() == QLatin1String("X"))
                total = total + TDecimal::DeTexto(QueryDoc.RecordValue(i, valor).toString()).value_or(TDecimal());
    }
    StatusBar1->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), total.Texto().toDouble()));
}

// Adds one condition per filter filled in; a blank one adds nothing. Reopening takes the marks and
// amounts afresh from the query (unmarked, amount equal to docv), so anything typed in the
// previous list is lost.
void TFormEstAnt::Selecionar()
{
    TTrechoSQL s{QString::fromLatin1(kTitulos)};
    // The column name comes from the fixed list and the dates are bound. The cast drops any time
    // of day, so a title entered at 15:00 on the last day still falls within the period. A null
    // date never matches: filtering by payment date leaves out unpaid titles.
    if (!CheckQData->isChecked())
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1")
                            .arg(QLatin1String(kColunasData[qBound(0, cbTipoData->currentIndex(), 3)])),
                        {DTPInicio->date(), DTPFim->date()});
    if (const QString tc = EditTCCod->text().trimmed(); !tc.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and doctccod = :0"), {tc.toInt()});
    if (const QString dev = EditDev->text().trimmed(); !dev.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {dev.toInt()});
    if (const QString doc = EditDoc->text().trimmed(); !doc.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and docnum like :0"), {PadraoContendo(doc)});
    if (const QString nf = EditNF->text().trimmed(); !nf.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(doc_notafiscal as varchar(254)) like :0"), {PadraoContendo(nf)});
    std::optional<TDecimal> valor;
    // Leaves before the query is reopened, so the list on screen stays as it was.
    if (!LerValorDigitado(EditValor, valor))
        return;
    if (valor)
        s += TTrechoSQL(QStringLiteral(" and docv = cast(:0 as numeric)"), {valor->Texto()});
    // doccod comes last to keep a fixed order among titles with the same due date and number.
    s += QStringLiteral(" order by docdvenc, docnum, doccod");
    ReabrirDataSet(QueryDoc, s);
    DBGridDoc->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    mostrarTotal();
    // An empty list turns the reversal off and selects whole rows; with titles in it, single cells
    // can be selected for editing.
    const bool vazio = QueryDoc.IsEmpty();
    tbGravar->setEnabled(!vazio);
    DBGridDoc->SetReadOnly(vazio);
    DBGridDoc->setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Runs the reversal over the marked rows only, after a confirmation.
void TFormEstAnt::tbGravarClick()
{
    // Posts the row still in edit so that its mark and amount count. It comes before the controls
    // are disabled, so a refused amount leaves the grid untouched.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    bool estornado = false;
    QueryDoc.DisableControls();
    // The service is handed QueryDoc itself, and this filter is what limits it to the marked
    // titles.
    QueryDoc.SetFilter(QStringLiteral("check= 'X'"));
    QueryDoc.SetFiltered(true);
    try {
        if (QueryDoc.IsEmpty())
            throw std::runtime_error("Selecione pelo menos um Documento");
        if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de antecipação dos documentos "
                                           "marcados?"),
                            tmConfirmacao) == mrYes) {
            TDMDoc doc(this);
            estornado = doc.EstornarAntecipacaoDocumentos(QueryDoc, CBCompetencia->isChecked(), DTPcompetencia->date());
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after a yes, a no or a reported error, so the full list always comes back.
    QueryDoc.SetFiltered(false);
    QueryDoc.EnableControls();
    // Only a completed reversal reloads the list; otherwise the marks and amounts remain for
    // another try.
    if (estornado)
        Selecionar();
}

} // namespace tavoren
