/*
 * Lists the cheques in custody and reverses the custody of those the clerk marks. The constructor
 * prepares the query, builds the controls from the screen's declaration and hooks up marks and
 * total; the first FormShow sets the dates and the competence choice. ToolButton3Click turns the
 * filters into one select and reopens QueryDoc, whose check column holds the marks in memory.
 * tbGravarClick copies the marked rows out, checks the competence date, asks, calls the service
 * for each cheque and runs the selection again. The query must be open before anything can be
 * reversed.
 */
#include "UnFormEstCustCheque.h"

#include "UnListaCheques.h"

#include "finance/services/UnCustodiaCheques.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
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

// Cheques in custody of every company, with what the grid shows beside their codes, from this one statement.
const char* const kSelecao =
    "select cast(' ' as varchar(1)) as check, d.docdevparcod, p.pardes, d.doccod, d.doctipo, d.docsta, "
    "cast(d.docdvenc as date) as docdvenc, d.docv, d.docnum, d.doctccod, d.docbancod, d.docdescb, d.docjurosb, "
    "d.docdesc, d.docjuros, d.docdpag, d.docdbai, d.docag, d.doccc, cast(d.docdlan as date) as docdlan, d.docdsta, "
    "d.docfunparcod, d.doc_conta_id, d.doc_notafiscal, d.docempparcod, tc.tctdoc as cob, "
    "d.docv - coalesce(d.docdescb, 0) + coalesce(d.docjurosb, 0) as valor_pag, tc.tcdes as cobranca, "
    "b.bandes as banco, c.conta_descricao as conta, "
    "case when d.docdpag is null then greatest(current_date - cast(d.docdvenc as date), 0) "
    "     else cast(d.docdpag as date) - cast(d.docdvenc as date) end as dias_atraso "
    "from doc d left join par p on d.docdevparcod = p.parcod left join tc on tc.tccod = d.doctccod "
    "left join ban b on b.bancod = d.docbancod left join conta c on c.conta_id = d.doc_conta_id "
    "where d.doctipo in ('CRC','CRO') and d.docsta in ('CS')";

// Same order as the items of ComboData in the screen's declaration: index 0 is Dt. Lançamento and
// docdlan, index 3 is Dt. Baixa and docdbai. A change to one list needs the same change in the
// other. The name goes into the SQL text itself, so it is taken from this fixed list.
const char* const kColunasData[] = {"docdlan", "docdvenc", "docdpag", "docdbai"};


} // namespace

// The order matters: tbGravar, DBGrid1 and the edits are null until Construir fills them, so
// whatever touches them directly comes after it. The AfterScroll handler is set earlier but runs
// only once the query moves.
TFormEstCustCheque::TFormEstCustCheque(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks only: the reversal is written by its service.
    QueryDoc.SetCachedUpdates(true);
    // Refuses new rows, so the list holds nothing but what the select returned.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "valor_pag", "docdesc", "docjuros"});
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstCustCheque(), {{"doc", &DsDoc}});
    // Column 0, the mark, is the one column left open to the clerk.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(i > 0);
    DBGrid1->Columns(0)->SetColor(Qt::white);
    m_marcas = MarcasDocumentos(DBGrid1);
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) { mostrarTotal(c.ObterTotal(QStringLiteral("valor_pag"))); };
    // valor_pag is worked out by the select as docv less docdescb plus docjurosb, with nulls taken
    // as 0: a cheque of 100.00 with a discount of 5.00 and no interest adds 95.00 to the total.
    m_marcas->AdicionarTotal(QStringLiteral("valor_pag"), 0);
    DBGrid1->SetReadOnly(true);

    TEventosControle::De(EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    // A cheque type typed and left lists its cheques at once.
    connect(EditTCCod, &QLineEdit::editingFinished, this, [this] {
        // An empty, zero or unknown code leaves the present list alone. The signal comes on Enter
        // as well as on leaving the field.
        if (const int tc = CodigoFiltro(EditTCCod); tc > 0 && Lookups::TipoCobrancaCheque.Existe(tc))
            ToolButton3Click();
    });
    ComboData->setCurrentIndex(1);
    tbGravar->setEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Total Documentos a Estornar"));
    mostrarTotal(0);
}

// The base class runs on every show, the rest on the first one only, so dates the clerk has
// changed survive hiding and showing the screen again.
void TFormEstCustCheque::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    setWindowTitle(QStringLiteral("Estorno de Custódia de cheque a Receber"));
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPVenc1, DTPVenc2, DTPcompetencia})
        d->setDate(hoje);
    // Only where the company lets the clerk date the reversal is the choice offered.
    const bool escolhe = ConfSim(QStringLiteral("conf_alt_comp_est_ant"));
    CBCompetencia->setChecked(!escolhe);
    GroupBoxEstorno->setVisible(escolhe);
    // Called by hand because setChecked emits no clicked signal; the date field would otherwise
    // keep its old enabled state.
    CBCompetenciaClick();
}

void TFormEstCustCheque::CBCompetenciaClick()
{
    DTPcompetencia->setEnabled(!CBCompetencia->isChecked());
}

void TFormEstCustCheque::mostrarTotal(double Total)
{
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), Total));
}

void TFormEstCustCheque::ToolButton3Click()
{
    TTrechoSQL s{QString::fromLatin1(kSelecao)};
    // The cast drops the time of day, so both end dates count in full: a cheque entered on the
    // 10th at 17:30 is found by a period ending on the 10th. qBound turns the -1 of a combo with
    // no choice into 0, which gives docdlan.
    if (!CheckQData->isChecked())
        s += TTrechoSQL(QStringLiteral(" and cast(d.%1 as date) between :0 and :1")
                            .arg(QLatin1String(kColunasData[qBound(0, ComboData->currentIndex(), 3)])),
                        {DTPVenc1->date(), DTPVenc2->date()});
    s += FiltrosTitulos(EditTCCod, EditDev, EditDoc, EditNF);
    std::optional<TDecimal> valor;
    // Leaves before the query is touched, so the list on screen and its marks remain.
    if (!LerValorDigitado(EditValor, valor))
        return;
    // The amount travels as decimal text and is cast to numeric, so 10.10 is compared exactly and
    // not as a binary fraction. With no amount, no condition is added.
    if (valor)
        s += TTrechoSQL(QStringLiteral(" and d.docv = cast(:0 as numeric)"), {valor->Texto()});
    // Company and code come last to settle ties, since cheques may share due date and number.
    s += QStringLiteral(" order by d.docdvenc, d.docnum, d.docempparcod, d.doccod");
    if (!ReabrirDataSet(QueryDoc, s))
        return;
    // Reopened rows all come with a blank check, so the total starts again from zero.
    mostrarTotal(0);
    MostrarLista(QueryDoc, *DBGrid1, tbGravar);
}

void TFormEstCustCheque::tbGravarClick()
{
    if (!QueryDoc.Active())
        return;
    // Posts the row still being edited, so that a mark just made is counted.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    // What is needed of each marked row is copied here, so the later steps do not depend on where
    // the query's cursor stands.
    struct TMarcado {
        int Empresa, Codigo;
        QString NotaFiscal;
        QDateTime Status;
    };
    QList<TMarcado> marcados;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
            marcados.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger(),
                             QueryDoc[u"doc_notafiscal"].AsString(), QueryDoc[u"docdsta"].AsDateTime()});
    });
    if (marcados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documento."), tmAdvertencia);
        return;
    }
    const bool mesmaData = CBCompetencia->isChecked();
    const QDate competencia = DTPcompetencia->date();
    // With a chosen date, the first cheque whose status date is later stops the whole batch before
    // anything is written. Only days are compared: status on the 12th against the 10th is refused,
    // status on the 10th at 18:00 against the 10th passes.
    if (!mesmaData)
        for (const TMarcado& m : marcados)
            if (m.Status.date() > competencia) {
                MostrarMensagem(QStringLiteral("Não é possivel estornar uma custódia de cheque usando uma data de "
                                               "competência anterior à data de competência da antecipação.\r\n"
                                               "O Documento %1 foi antecipado em  %2\r\n"
                                               "e a data selecionada para competência é %3")
                                    .arg(m.NotaFiscal, m.Status.toString(QStringLiteral("dd/MM/yyyy")),
                                         competencia.toString(QStringLiteral("dd/MM/yyyy"))),
                                tmInformacao);
                return;
            }
    if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de custódia dos cheques marcados?"),
                        tmConfirmacao) != mrYes)
        return;
    // One cheque at a time: a refusal is told and the next one follows.
    TDatabase& banco = TControleTransacao::ObterDatabase();
    for (const TMarcado& m : marcados) {
        try {
            EstornarCustodiaCheque(banco, {.Empresa = m.Empresa, .Codigo = m.Codigo, .MesmaData = mesmaData,
                                           .Competencia = competencia, .Usuario = Sessao().Usuario});
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    // Runs even after refusals. The select takes only 'CS', so cheques that left that status drop
    // out and the refused ones come back unmarked.
    ToolButton3Click();
}

void TFormEstCustCheque::tbSairClick()
{
    close();
}

} // namespace tavoren
