/*
 * Lists the company's open cheques, lets the clerk mark and correct them in memory, and hands the
 * marked ones to the custody service. ToolButton3Click builds the query from the filters and opens
 * QueryDoc; its AfterOpen connects the field handlers that keep amount, discount, interest,
 * payment date and days late in step. Marks go through DBGrid1DblClick or MarcarTodos, and their
 * totals feed the status bar. custodiar collects the marked rows, validates, asks for
 * confirmation, records and lists again. m_recalculando and m_marcandoTodos tell the field
 * handlers who is making the change.
 */
#include "UnFormCustCheque.h"

#include "UnListaCheques.h"

#include "finance/collection/UnTitulosCobranca.h"
#include "finance/services/UnCustodiaCheques.h"
#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

namespace tavoren {

namespace {

// The company's open cheques with what the grid shows beside their codes, all from this one statement.
const char* const kSelecao =
    "select cast(' ' as varchar(1)) as check, d.docdevparcod, p.pardes, d.doccod, d.docempparcod, d.doctipo, "
    "d.docsta, cast(d.docdvenc as date) as docdvenc, d.docv, d.docnum, d.doctccod, d.docbancod, "
    "coalesce(d.docdescb, 0) as docdescb, coalesce(d.docjurosb, 0) as docjurosb, d.docdesc, d.docjuros, d.docdpag, "
    "d.docdbai, d.docag, d.doccc, cast(d.docdlan as date) as docdlan, d.docdsta, d.docfunparcod, d.doc_conta_id, "
    "d.doc_cc_id, d.doc_notafiscal, d.docv - coalesce(d.docdescb, 0) + coalesce(d.docjurosb, 0) as valor_pag, "
    "d.doccustoddt, cast(d.docobs as varchar(254)) as docobs, tc.tctdoc as cob, tc.tcdes as cobranca, "
    "b.bandes as banco, c.conta_descricao as conta, cc.cc_descricao as centro_custo, "
    "case when d.docdpag is null then greatest(current_date - cast(d.docdvenc as date), 0) "
    "     else cast(d.docdpag as date) - cast(d.docdvenc as date) end as dias_atraso "
    "from doc d join tc on tc.tccod = d.doctccod and tc.tctdoc = 'CH' "
    "left join par p on d.docdevparcod = p.parcod left join cli on cli.cliparcod = p.parcod "
    "left join cliente_grupo g on cli.cli_cg_codigo = g.cg_codigo left join ban b on b.bancod = d.docbancod "
    "left join conta c on c.conta_id = d.doc_conta_id left join centro_custo cc on cc.cc_id = d.doc_cc_id "
    "where d.doctipo in ('CRC','CRO') and d.docsta in ('LA') and d.docempparcod = :0";

// The columns the clerk may change; of these the service writes those he changed.
const char* const kEditaveis[] = {"check",  "doc_notafiscal", "docdescb",     "docjurosb", "valor_pag",
                                  "docdpag", "docnum",        "docbancod",    "docag",     "doccc",
                                  "doc_conta_id", "doctccod", "doc_cc_id",    "docobs"};

// Stands for a mark both in the "check" field of a row and in the title of the first column, where
// it means that the whole list was marked. An unmarked row holds a blank, as the query selects it.
const QString kMarca = QStringLiteral("X");



} // namespace

// The query's events are set before the screen is built, and the grid's own handlers before
// m_marcas and m_celulas are created. The handlers use those two only when an event arrives, by
// which time both exist.
TFormCustCheque::TFormCustCheque(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks and edits stay in the list: the custody is written by its service.
    QueryDoc.SetCachedUpdates(true);
    // The list holds cheques that already exist, so an insert from the grid is cancelled.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "valor_pag", "docdesc", "docjuros"});
    // Runs at each opening of the list: the read-only flags and change handlers are set again
    // every time, the cell lookups below only the first.
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        // The descriptions beside the codes are the cells' lookups' to write: read only in the grid alone.
        for (const char* nome : {"doctipo", "docdvenc", "pardes", "docv", "docdevparcod"})
            d[QString::fromLatin1(nome)].SetReadOnly(true);
        // The document kind depends on the collection type, so a new code typed in the cell brings
        // its kind along.
        d[u"doctccod"].OnChange = [&d](TField& f) { d[u"cob"].SetAsString(DocumentoTipoCobranca(f.Value())); };
        d[u"check"].OnChange = [this](TField&) { aoMudarMarca(); };
        d[u"docdescb"].OnChange = [this](TField&) { aoMudarValores(); };
        d[u"docjurosb"].OnChange = [this](TField&) { aoMudarValores(); };
        d[u"valor_pag"].OnChange = [this](TField&) { aoMudarValorPago(); };
        d[u"docdpag"].OnChange = [this](TField&) { aoMudarDataPagamento(); };
        // The code cells' lists (space bar) and checks on leaving, their descriptions beside them: once the fields
        // exist.
        if (m_celulasLigadas)
            return;
        // Set before the columns are added, so that later listings do not add the same lookups to
        // the grid a second time.
        m_celulasLigadas = true;
        const auto coluna = [this](const char* campo) {
            return DBGrid1->ColumnByFieldName(QString::fromLatin1(campo));
        };
        m_celulas->AdicionarColuna(coluna("docbancod"), {&d[u"banco"]}, Lookups::Banco);
        m_celulas->AdicionarColuna(coluna("doc_conta_id"), {&d[u"conta"]}, Lookups::ContaAtiva);
        m_celulas->AdicionarColuna(coluna("doctccod"), {&d[u"cobranca"]}, Lookups::TipoCobranca);
        m_celulas->AdicionarColuna(coluna("doc_cc_id"), {&d[u"centro_custo"]}, Lookups::CentroCustoNivelMaximo);
    };
    // Recording is possible only while the cursor stands in a list with rows.
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };

    Componentes.Construir(AreaCliente(), DeclaracaoFormCustCheque(), {{"doc", &DsDoc}});
    setWindowTitle(QStringLiteral("Custodia de Cheque"));
    DefinirColunasEditaveis(*DBGrid1, kEditaveis, Qt::white);

    // The grid's handlers before its helpers', which take only what is left: the mark needs its account first.
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    // The title of the mark column is taken over, since marking in bulk has to look at each row's
    // account; the other titles keep the helper's behaviour.
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (c.Index() == 0)
            MarcarTodos();
        else
            m_marcas->ClicarTitulo(c);
    };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        // In the mark column the space bar does the same as a double click, with the same checks.
        // The key is cleared so that the blank does not also reach the cell; in the other columns
        // it goes to the cell lookups.
        if (k == u' ' && DBGrid1->SelectedIndex() == 0) {
            k = QChar();
            DBGrid1DblClick();
            return;
        }
        m_celulas->TeclarGrade(k);
    };
    m_marcas = MarcasDocumentos(DBGrid1);
    m_marcas->AoTotalizar = [this](const TCatalogoCampo&) { totalizar(); };
    m_celulas = new TCriadorLookupGrid(DBGrid1);
    DBGrid1->SetReadOnly(true);

    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    ComboData->setCurrentIndex(0);
    // The company decides whether the custody may be grouped, and across collection types.
    const bool agrupa = ConfSim(QStringLiteral("conf_agrup_doc_baixa"));
    CheckAgrupLanc->setVisible(agrupa);
    CheckAgrupLanc->setChecked(agrupa);
    const bool outras = ConfSim(QStringLiteral("conf_permite_agrup_cob_dist"));
    CheckOutrasCob->setVisible(outras);
    // Mixing collection types starts off even where it is allowed; the clerk has to ask for it.
    CheckOutrasCob->setChecked(false);
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    PreencherCaixaUsuario(EditCxCod, Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes")));
    // The even panels hold the captions, and the odd one after each the figure that totalizar
    // writes.
    StatusLanc->DefinirTextoPainel(0, QStringLiteral("Qt Documentos selecionados"));
    StatusLanc->DefinirTextoPainel(2, QStringLiteral("Valor Total Documentos selecionados"));
    StatusLanc->DefinirTextoPainel(4, QStringLiteral("Valor Total Pago Documentos selecionados"));
    tbGravar->setEnabled(false);
    // Set with 1, the total of doccod is the number of marked cheques and not a sum of codes; the
    // two amounts below, with 0, are summed.
    m_marcas->AdicionarTotal(QStringLiteral("doccod"), 1);
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    m_marcas->AdicionarTotal(QStringLiteral("valor_pag"), 0);
}

void TFormCustCheque::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
}

// The total comes back as a double and is cut to an int, which loses nothing because it counts
// rows.
int TFormCustCheque::Quantidade() const
{
    return int(m_marcas->Catalogo().ObterTotal(QStringLiteral("doccod")));
}

// Sum of the face values of the marked cheques, before discount and interest.
double TFormCustCheque::TotalDocumentos() const
{
    return m_marcas->Catalogo().ObterTotal(QStringLiteral("docv"));
}

// Sum of what is received for the marked cheques: a cheque of 100.00 with 5.00 of discount adds
// 95.00 here and 100.00 to TotalDocumentos.
double TFormCustCheque::TotalPago() const
{
    return m_marcas->Catalogo().ObterTotal(QStringLiteral("valor_pag"));
}

// The marked rows' count and sums, as the grid's totals follow them.
void TFormCustCheque::totalizar()
{
    StatusLanc->DefinirTextoPainel(1, QString::number(Quantidade()));
    StatusLanc->DefinirTextoPainel(3, FormatFloat(QStringLiteral("#,#0.00"), TotalDocumentos()));
    StatusLanc->DefinirTextoPainel(5, FormatFloat(QStringLiteral("#,#0.00"), TotalPago()));
}

// Each filter is a fragment with its own parameters, numbered from :0 again, and is added only
// when it applies. The ordering goes in last because it must follow the conditions.
void TFormCustCheque::ToolButton3Click()
{
    TTrechoSQL s(QString::fromLatin1(kSelecao), {Sessao().Empresa});
    // A checked box leaves the period out. Otherwise entry 1 of the combo filters by due date and
    // the rest by entry date; the column name is one of two fixed texts, while the dates travel as
    // parameters.
    if (!CheckQData->isChecked())
        s += TTrechoSQL(QStringLiteral(" and cast(d.%1 as date) between :0 and :1")
                            .arg(ComboData->currentIndex() == 1 ? QStringLiteral("docdvenc") : QStringLiteral("docdlan")),
                        {DTPVenc1->date(), DTPVenc2->date()});
    s += FiltrosTitulos(EditTCCod, EditDev, EditDoc, EditNF);
    if (const int grupo = CodigoFiltro(EditGrupo); grupo > 0)
        s += TTrechoSQL(QStringLiteral(" and g.cg_codigo = :0"), {grupo});
    s += QStringLiteral(" order by d.docdvenc, d.docnum, d.doccod");
    // When the list could not be opened again, the grid and the focus are left as they are.
    if (!ReabrirDataSet(QueryDoc, s))
        return;
    MostrarLista(QueryDoc, *DBGrid1, tbGravar);
    if (!QueryDoc.IsEmpty()) {
        DBGrid1->SetSelectedIndex(0);
        DBGrid1->setFocus();
    }
}

// ---- marking and amounts ---------------------------------------------------------------------------------------------

void TFormCustCheque::DBGrid1DblClick()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    // Account and cost centre are asked for only when the row is about to be marked; taking a mark
    // off needs neither.
    if (QueryDoc[u"check"].AsString() != kMarca) {
        if (QueryDoc[u"doc_conta_id"].IsNull()) {
            MostrarMensagem(QStringLiteral("Esse documento não possui uma conta."), tmAdvertencia);
            return;
        }
        if (QueryDoc[u"doc_cc_id"].IsNull()) {
            MostrarMensagem(QStringLiteral("Esse documento não possui um Centro de Custo."), tmAdvertencia);
            return;
        }
    }
    m_marcas->AlternarMarcacao();
}

void TFormCustCheque::MarcarTodos()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGrid1->Columns(0);
    // The title remembers the last bulk action: showing the mark, this click clears the rows;
    // otherwise it marks them.
    const bool marcar = coluna->TitleCaption() != kMarca;
    // The server's time is read once for the whole pass. The field handlers use this value while
    // m_marcandoTodos is set, instead of asking the server again for each row.
    m_agora = ObterDataHoraServidor();
    m_marcandoTodos = true;
    try {
        // Keeps the bound controls from following the cursor while the loop runs through the list.
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            // A cheque without an account is passed over in silence, where a double click would
            // show a warning; a message for each row would stop the pass again and again.
            if (marcar && QueryDoc[u"doc_conta_id"].IsNull())
                continue;
            QueryDoc.Edit();
            QueryDoc[u"check"].SetAsString(marcar ? kMarca : QStringLiteral(" "));
            QueryDoc.Post();
        }
        QueryDoc.First();
    } catch (...) {
        // The flag must be lowered on failure too, or later single marks would take the date left
        // in m_agora.
        m_marcandoTodos = false;
        throw;
    }
    m_marcandoTodos = false;
    coluna->SetTitleCaption(marcar ? kMarca : QStringLiteral(" "));
}

// Marked: paid today (yesterday at this time when every row is marked at once), the cheque's number its invoice's
// when it has none; unmarked: no payment date.
void TFormCustCheque::aoMudarMarca()
{
    if (QueryDoc[u"check"].AsString() == kMarca) {
        // Writing the payment date sets off aoMudarDataPagamento, which brings the days late up to
        // date; clearing it in the other branch does the same.
        QueryDoc[u"docdpag"].SetAsDateTime(m_marcandoTodos ? m_agora.addDays(-1)
                                                           : ObterDataHoraServidor().date().startOfDay());
        if (QueryDoc[u"docnum"].AsString().trimmed().isEmpty())
            QueryDoc[u"docnum"].SetAsString(QueryDoc[u"doc_notafiscal"].AsString());
    } else {
        QueryDoc[u"docdpag"].Clear();
    }
}

// Discount or interest typed: the amount received follows.
void TFormCustCheque::aoMudarValores()
{
    // Writing valor_pag from here sets off aoMudarValorPago, which would split the amount again
    // while it is being computed; the flag makes that nested call return at once.
    if (m_recalculando)
        return;
    m_recalculando = true;
    CalcularValorPago(QueryDoc);
    m_recalculando = false;
}

// The amount received typed: below the face value the difference is a discount, above it interest.
void TFormCustCheque::aoMudarValorPago()
{
    // The same guard in the other direction: discount and interest written by RepartirValorPago
    // must not recompute the amount just typed. With a face value of 100.00, typing 95.00 means
    // 5.00 of discount and 108.00 means 8.00 of interest.
    if (m_recalculando)
        return;
    m_recalculando = true;
    RepartirValorPago(QueryDoc);
    m_recalculando = false;
}

// Keeps dias_atraso by the same rule as the query, so an edited row agrees with a freshly listed
// one.
void TFormCustCheque::aoMudarDataPagamento()
{
    const QDate vencimento = QueryDoc[u"docdvenc"].AsDate();
    const QDate pagamento = QueryDoc[u"docdpag"].IsNull() ? QDate() : QueryDoc[u"docdpag"].AsDate();
    const QDate hoje = m_marcandoTodos ? m_agora.date() : ObterDataHoraServidor().date();
    // A paid cheque may have negative days, an unpaid one not. Due on the 10th: paid on the 7th
    // gives -3, paid on the 15th gives 5, and unpaid on the 7th gives 0.
    const qint64 dias = pagamento.isValid() ? vencimento.daysTo(pagamento) : qMax<qint64>(0, vencimento.daysTo(hoje));
    QueryDoc[u"dias_atraso"].SetAsInteger(int(dias));
}

// Copies a cell's value to the marked rows, with its notices shown in the second panel of the
// status bar.
void TFormCustCheque::AtribuirMesmoValor()
{
    AtribuirValorMarcados(*DBGrid1, QStringLiteral("check"),
                          [this](const QString& aviso) { StatusBar1->DefinirTextoPainel(1, aviso); });
}

// ---- recording ---------------------------------------------------------------------------------------------------------

void TFormCustCheque::tbGravarClick()
{
    GravarAvisando([this] { custodiar(); });
}

// Nothing is recorded before CustodiarCheques: an empty choice, a failed validation or a
// confirmation not answered with yes ends the method with the marks and edits still in the list.
void TFormCustCheque::custodiar()
{
    if (!QueryDoc.Active())
        return;
    // Posts the row under edit, so that a value just typed is among those collected below.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    QList<TChequeCustodia> cheques;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != kMarca)
            return;
        TChequeCustodia c;
        c.Empresa = QueryDoc[u"docempparcod"].AsInteger();
        c.Codigo = QueryDoc[u"doccod"].AsInteger();
        c.DescontoB = QueryDoc[u"docdescb"].AsDecimal();
        c.JurosB = QueryDoc[u"docjurosb"].AsDecimal();
        // An invalid date stands for a cheque whose payment date was cleared after it was marked.
        c.Pagamento = QueryDoc[u"docdpag"].IsNull() ? QDate() : QueryDoc[u"docdpag"].AsDate();
        // Only the fields changed since the listing are passed on, apart from discount, interest
        // and payment date, which go in members of their own.
        c.Alterados = CamposAlterados(QueryDoc, {"docnum", "doctccod", "docbancod", "docag", "doccc", "doc_conta_id",
                                                 "doc_notafiscal"});
        c.Valor = QueryDoc[u"docv"].AsDecimal();
        c.Numero = QueryDoc[u"docnum"].AsString();
        c.Parceiro = QueryDoc[u"pardes"].AsString();
        c.Cobranca = QueryDoc[u"cobranca"].AsString();
        c.TipoCobranca = QueryDoc[u"doctccod"].AsInteger();
        cheques.append(c);
    });
    if (cheques.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    TOpcoesCustodia opcoes;
    opcoes.Caixa = CodigoFiltro(EditCxCod);
    opcoes.Usuario = Sessao().Usuario;
    opcoes.Agrupar = CheckAgrupLanc->isChecked();
    opcoes.CobrancasDistintas = CheckOutrasCob->isChecked();
    TDialogoCustodia dialogo;
    // The validation asks and warns through these functions, so it needs to know nothing of the
    // form; anything but yes counts as a refusal.
    dialogo.Confirmar = [](const QString& p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; };
    dialogo.Avisar = [](const QString& a) { MostrarMensagem(a, tmAdvertencia); };
    dialogo.Informar = [](const QString& a) { MostrarMensagem(a, tmInformacao); };
    TDatabase& banco = TControleTransacao::ObterDatabase();
    // Comes before the two questions, so that the clerk is not asked to confirm a choice that
    // cannot go on.
    if (!ValidarCustodia(banco, cheques, opcoes, dialogo))
        return;
    if (opcoes.Agrupar &&
        MostrarMensagem(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo "
                                       "Movimento de caixa?"),
                        tmConfirmacao) != mrYes)
        return;
    if (MostrarMensagem(QStringLiteral("Número de cheques para custódia: %1. Prosseguir com o procedimento de "
                                       "custodia?")
                            .arg(cheques.size()),
                        tmConfirmacao) != mrYes)
        return;
    CustodiarCheques(banco, cheques, opcoes);
    // Reading the list again drops the marks and edits held in memory and shows the cheques as
    // they now are in the database.
    ToolButton3Click();
}

void TFormCustCheque::tbSairClick()
{
    close();
}

void TFormCustCheque::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F9 is taken only when the grid itself has the focus, so it keeps its usual handling in the
    // filter edits. Setting Key to 0 marks it as used.
    if (Key == Qt::Key_F9 && DBGrid1->hasFocus()) {
        Key = 0;
        AtribuirMesmoValor();
        return;
    }
    // Comes before the base class, which gets the key only when this call has not dealt with it.
    if (SairListaTitulos(this, Key, QueryDoc))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
