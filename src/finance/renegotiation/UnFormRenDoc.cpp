/*
 * Replaces open titles with newly entered ones. A search fills QueryDoc with candidates, the user
 * ticks some, and the new titles are typed into QueryDocRen, an initially empty set whose rows
 * take defaults from the candidate under the cursor. Running totals of both sides feed the labels
 * and the amounts proposed for the next title. Saving posts the pending row, checks cash date,
 * fields, net sum and the user's percentage limits, then passes the old keys and new rows to
 * RenegociarTitulos. Until then both lists are only cached, so a search must come first and
 * repeating it discards whatever was entered.
 */
#include "UnFormRenDoc.h"

#include "finance/settlement/UnChequeDocumento.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/crud/EventosAcesso.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <cmath>

namespace tavoren {

namespace {

// Formats an amount in the Brazilian manner with two decimals. TDecimal counts ten-thousandths, so
// 12345000 is divided by 10000 and shown as 1.234,50. The double serves display only; comparisons
// use Centavos.
QString Moeda(TDecimal v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(v.Decimilesimos()) / 10000.0, 'f', 2);
}

// Lower limit for due dates, used both when defaults are filled in and when a typed date is
// validated.
const QDate kData1900(1900, 1, 1);

// The description columns of the new titles, not the title's own.
const char* const kDescricoes[] = {"clipz", "cobranca", "banco", "conta", "centro_custo", "carteira"};
// Money columns of the new titles. The list is used twice: to declare the columns as money in the
// dataset, and in tbGravarClick to send them as decimal text. A new money column must be added
// here to get both.
const char* const kValores[] = {"docv", "docdesc", "docjuros", "docdescb", "docjurosb", "doclanccredcli",
                                "docbaicredcli"};

} // namespace

// Wires the datasets before the screen is built. The handlers look controls up by name when they
// run, so no query may be opened before Componentes.Construir has created those controls.
TFormRenDoc::TFormRenDoc(const TPoliticaRenegociacao& Politica, TTextosRenegociacao Textos, QWidget* parent)
    : TFormBase(parent), DsDoc(&QueryDoc, false), DsDocRen(&QueryDocRen, true), m_politica(Politica),
      m_textos(std::move(Textos))
{
    DefinirAjuda(this, 61);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDocRen.Name = QStringLiteral("QueryDocRen");
    // The candidates are never written through the list; the new titles are written by the renegotiation.
    QueryDoc.SetCachedUpdates(true);
    // Each Post on the new titles stays in memory, so rows can be typed, corrected and dropped
    // without touching the database.
    QueryDocRen.SetCachedUpdates(true);
    // Abort raises EAbort, which cancels the insertion; the candidate list can only hold what the
    // search returned.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    // Saving is enabled only while the list has a current row. The totals are refreshed on each
    // move because, with no new title yet, the available credit is that of the party under the
    // cursor.
    QueryDoc.AfterScroll = [this](TDataSet&) {
        Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))
            ->setEnabled(QueryDoc.Active() && !QueryDoc.IsEmpty());
        totalizarLancados();
    };
    QueryDoc.DeclararDinheiro({"docv", "docdesc", "docjuros", "docdescb", "docjurosb"});
    QueryDocRen.DeclararDinheiro({std::begin(kValores), std::end(kValores)});
    // These settings need the fields, which can be reached only once the query is open, so they
    // are made on opening and not in the constructor body.
    QueryDocRen.AfterOpen = [this](TDataSet& d) {
        for (const char* nome : {"doc_d_competencia", "doc_cart_codigo", "doc_cc_id"})
            d[QString::fromLatin1(nome)].SetRequired(true);
        for (const char* nome : {"docdvenc", "docdemi"})
            d[QString::fromLatin1(nome)].SetEditMask(QStringLiteral("!99/99/0000;1;_"));
        // An empty date passes here and is refused later by antesGravarNovo. While m_criando is
        // set the check is skipped, otherwise a default date beyond the customer's term would
        // abort the insertion before the user could correct it.
        d[u"docdvenc"].OnValidate = [this](TField& f) {
            if (!f.IsNull() && !m_criando && !ValidarVencimento(f.AsDate()))
                Abort();
        };
        d[u"docnum"].OnValidate = [](TField& f) { DefinirUltimoNumeroDocumento(f.AsString()); };
        // The descriptions follow their codes.
        const auto descricao = [&d](const char* codigo, const char* alvo, const TLookup& lookup) {
            // The handler outlives this call and keeps references to the dataset and the lookup.
            // The lookup passed in must therefore be a lasting object, never a temporary one. A
            // code that becomes null clears its description.
            d[QString::fromLatin1(codigo)].OnChange = [&d, alvo, &lookup](TField& f) {
                d[QString::fromLatin1(alvo)].SetAsString(f.IsNull() ? QString() : lookup.Descricao(f.AsInteger()));
            };
        };
        descricao("doctccod", "cobranca", Lookups::TipoCobranca);
        descricao("docbancod", "banco", Lookups::Banco);
        descricao("doc_conta_id", "conta", Lookups::ContaAtiva);
        descricao("doc_cc_id", "centro_custo", Lookups::CentroCustoNivelMaximo);
        descricao("doc_cart_codigo", "carteira", Lookups::CarteiraTitulo);
        // Has to run with the query open, since it takes the addresses of the description fields.
        ligarColunasNovos();
    };
    // Runs before the row exists, so refusing here leaves nothing to undo. The EAbort raised
    // reaches InserirNovoTitulo, which swallows it because the message has already been shown.
    QueryDocRen.BeforeInsert = [this](TDataSet&) {
        // The title under the upper cursor gives the new one its party and defaults: it must be ticked.
        if (!QueryDoc.Active() || QueryDoc.IsEmpty() || QueryDoc[u"check"].AsString() != QLatin1String("X")) {
            MostrarMensagem(QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no "
                                           "registro desejado no Grid Documentos a Renegociar."),
                            tmInformacao);
            Abort();
        }
    };
    // Defaults are filled in on creation, checks run before each Post, and the totals are
    // recomputed after a post, a deletion or a cancellation. This keeps m_vLanc current for the
    // next title's proposed amount.
    QueryDocRen.OnNewRecord = [this](TDataSet& d) { aoCriarNovo(d); };
    QueryDocRen.BeforePost = [this](TDataSet& d) { antesGravarNovo(d); };
    QueryDocRen.AfterPost = [this](TDataSet&) { totalizarLancados(); };
    QueryDocRen.AfterDelete = [this](TDataSet&) { totalizarLancados(); };
    QueryDocRen.AfterCancel = [this](TDataSet&) { totalizarLancados(); };

    // The names "doc" and "ren" tie the grids of the screen declaration to their data sources.
    // Controls can be fetched by name only after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormRenDoc(), {{"doc", &DsDoc}, {"ren", &DsDocRen}});
    DBGrid1 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    DBGrid2 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2"));
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    // These columns are filled by the OnChange handlers of their codes, so typing in them would
    // let code and description drift apart.
    for (const char* nome : {"cobranca", "banco", "conta", "centro_custo", "carteira"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(nome))->SetReadOnly(true);
    for (const char* nome : {"docdesc", "docjuros"})
        DBGrid2->ColumnByFieldName(QString::fromLatin1(nome))->SetFontBold(true);
    DBGrid2->ColumnByFieldName(QStringLiteral("docjuros"))->SetFontColor(Qt::red);

    DBGrid1->OnDblClick = [this](TDBGrid&) { AlternarMarcacao(); };
    // The rows' font by status, as on every title list.
    DBGrid1->OnDrawColumnCell = [this](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                       bool selecionada) {
        // Reads the status of the row being painted and not of the current record, so painting
        // never moves the cursor. The value is trimmed because the status may carry padding.
        const QString status = QueryDoc.RecordValue(linha, QueryDoc[u"docsta"].Index()).toString().trimmed();
        const QColor cor = status == QLatin1String("AN")   ? QColor(Qt::blue)
                           : status == QLatin1String("DR") ? QColor(Qt::red)
                           : status == QLatin1String("AC") ? QColor(Qt::darkGreen)
                                                           : QColor(Qt::black);
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, cor);
    };
    // The first column holds the tick, so its title ticks or clears all rows; the title of another
    // column starts a search in that column.
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (c.Index() == 0)
            MarcarTodos();
        else
            buscar(c);
    };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        // The space bar toggles the tick only in the first column. Clearing the key keeps the grid
        // from handling the space as well.
        if (k == QLatin1Char(' ') && DBGrid1->SelectedIndex() == 0) {
            k = QChar();
            AlternarMarcacao();
        }
    };
    TEventosControle::De(DBGrid1)->OnKeyDown = [this](QWidget*, int& k, Qt::KeyboardModifiers) {
        // Insert is consumed in either case, so the grid never tries its own insertion, which
        // BeforeInsert would abort. A new title is created only if the save button is enabled,
        // that is, if the list has rows.
        if (k == Qt::Key_Insert) {
            k = 0;
            if (Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))->isEnabled())
                InserirNovoTitulo();
        }
    };
    // While the new titles are being typed the old list shows only the ticked rows.
    TEventosControle::De(DBGrid2)->OnEnter = [this](QWidget*) {
        // The filter hides only unticked rows, which the totals skip anyway, so the sums are not
        // affected. It also narrows the choice of the row that supplies the defaults to the ticked
        // ones.
        if (QueryDoc.Active()) {
            QueryDoc.SetFilter(QStringLiteral("check = 'X'"));
            QueryDoc.SetFiltered(true);
        }
    };
    TEventosControle::De(DBGrid2)->OnExit = [this](QWidget*) {
        if (QueryDoc.Active())
            QueryDoc.SetFiltered(false);
    };
    // Remembers the cell's text on entry. sairColunaNovos compares against it, so merely passing
    // through a column triggers no question or check.
    DBGrid2->OnColEnter = [this](TDBGrid& g) {
        // The handlers are installed before m_celulas is created a few lines below, hence the test
        // for null.
        if (m_celulas)
            m_celulas->EntrarColuna();
        TField* f = g.SelectedField();
        m_textoColuna = f ? f->Text() : QString();
    };
    DBGrid2->OnColExit = [this](TDBGrid&) { sairColunaNovos(); };
    m_celulas = new TCriadorLookupGrid(DBGrid2);

    TEventosControle::De(EditValorAb)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValorAb->text(), false, false);
    };
    for (QLineEdit* e : {EditNF, Editnn, EditDoc})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    for (QLineEdit* e : {EditObs, EditObsBoleto})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
            // The space goes round the letter filter, which would otherwise decide on it.
            // Upper-casing matches the search, which compares upper(...) of the column with
            // upper-cased text.
            if (k != QLatin1Char(' '))
                FiltrarTeclaLetra(k);
            k = k.toUpper();
        };
    // Index 1 selects the due date as the period's column, and index 0 of the order combo also
    // means due date. Both indexes are interpreted in tbSelecionarClick, so reordering the combos'
    // items requires a change there.
    ComboData->setCurrentIndex(1);
    CBOrdem->setCurrentIndex(0);
    CBCresc->setChecked(true);

    // A company setting: with "S" the new titles do not inherit docnn and doc_arq_remessa from the
    // title they are copied from. It is read once, so a change takes effect when the form is next
    // created.
    m_esvaziarNN = AbrirConsultaValor(QStringLiteral("select conf_esv_docnn from conf where confempparcod = :0"),
                                      Sessao().Empresa)
                       .toString() == QLatin1String("S");
    // The privilege is looked up only when the policy limits the customer's term at all. When
    // true, ValidarVencimento skips the term check but still applies the 1900 limit.
    m_acimaPrazo = m_politica.ValidaPrazoCliente && ModeloPrivAcaoUsuario::PossuiPrivilegio(QStringLiteral(
                                                        "PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE"));
}

// Rounds ten-thousandths to whole cents, halves away from zero. 12350 gives 12400 / 100 = 124 and
// 12349 gives 123. Integer division truncates towards zero, so a negative amount is rounded as a
// positive one and then negated: -12350 gives -124.
qint64 TFormRenDoc::Centavos(TDecimal v)
{
    const qint64 d = v.Decimilesimos();
    return d >= 0 ? (d + 50) / 100 : -((-d + 50) / 100);
}

// Attaches the in-cell lookups to the five code columns, each one writing its description into the
// matching field of QueryDocRen.
void TFormRenDoc::ligarColunasNovos()
{
    // QueryDocRen is reopened by each search and its AfterOpen calls this method again; without
    // the flag the columns would be added to m_celulas repeatedly.
    if (m_celulasLigadas)
        return;
    m_celulasLigadas = true;
    const auto coluna = [this](const char* campo) { return DBGrid2->ColumnByFieldName(QString::fromLatin1(campo)); };
    m_celulas->AdicionarColuna(coluna("doctccod"), {&QueryDocRen[u"cobranca"]}, Lookups::TipoCobranca);
    m_celulas->AdicionarColuna(coluna("docbancod"), {&QueryDocRen[u"banco"]}, Lookups::Banco);
    m_celulas->AdicionarColuna(coluna("doc_conta_id"), {&QueryDocRen[u"conta"]}, Lookups::ContaAtiva);
    m_celulas->AdicionarColuna(coluna("doc_cc_id"), {&QueryDocRen[u"centro_custo"]}, Lookups::CentroCustoNivelMaximo);
    m_celulas->AdicionarColuna(coluna("doc_cart_codigo"), {&QueryDocRen[u"carteira"]}, Lookups::CarteiraTitulo);
}

void TFormRenDoc::FormShow()
{
    TFormBase::FormShow();
    setWindowTitle(m_textos.Titulo);
    // The date comes from the server and not from the workstation clock. Both ends of the period
    // start on today, so a first search without changes covers a single day of due dates.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    PrepararTela(this);
    PreencherCaixaUsuario(EditCxCod, EditCxDes);
    // Support users and holders of the privilege may choose another cash register. For the rest
    // both the field and its search button are blocked, since blocking only one would leave a way
    // to change it.
    const bool escolhe = Sessao().Suporte() || PossuiPrivilegioAcao(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_RENEGOCIACAO"));
    EditCxCod->setReadOnly(!escolhe);
    Componentes.Controle<QAbstractButton>(QStringLiteral("sbCx"))->setEnabled(escolhe);
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbGravar"))->setEnabled(false);
    // No search has run yet, so this writes zeros into the labels.
    totalizarSelecao();
    totalizarLancados();
}

void TFormRenDoc::FormClose(TCloseAction& Action)
{
    // FecharTela receives the new titles, the only data that could be lost. If it returns false
    // the form stays open and QueryDoc must remain open too, which is why closing it comes after
    // this test.
    if (!FecharTela(this, &QueryDocRen)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryDoc.Close();
    TFormBase::FormClose(Action);
}

// ---- selection --------------------------------------------------------------------------------------------------

void TFormRenDoc::tbSelecionarClick()
{
    // The query is assembled from the filled-in filters. marcador appends a value and returns its
    // marker, whose number is the value's index: the first call gives :0, the second :1. User
    // input thus travels as a value and never becomes part of the SQL text.
    QVariantList valores;
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    // The check column does not exist in the table; it is a blank made up by the query and becomes
    // "X" when a row is ticked. The fixed conditions keep titles of the policy's types, not yet
    // settled (docdbai null), not in a closed status and belonging to the current company.
    QString sql = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, d.doccod, d.docempparcod, d.doctipo, d.docsta, d.docdvenc, "
        "d.doctccod, d.docv, d.docdesc, d.docjuros, d.docnum, d.docbancod, d.docag, d.doccc, d.docdevparcod, "
        "d.docdlan, d.docdsta, d.docfunparcod, d.docrcaparcod, d.docnn, d.docdescb, d.docjurosb, d.doc_cart_codigo, "
        "d.doc_d_competencia, d.doc_notafiscal, d.doc_conta_id, d.doc_cc_id, d.doc_arq_remessa, "
        "cast(substr(d.docobs, 1, 254) as varchar(254)) as docobs, d.docobsbol, d.doccxmvcod, d.docdemi, d.docparc, "
        "d.docdonocxcod, d.docdonousuparcod, d.docdonodt, d.doccarcod, tc.tcdes, p.pardes, c.conta_descricao, "
        "cc.cc_descricao, cli.clipz "
        "from doc d join tc on d.doctccod = tc.tccod join par p on d.docdevparcod = p.parcod "
        "left join centro_custo cc on d.doc_cc_id = cc.cc_id left join conta c on d.doc_conta_id = c.conta_id "
        "left join cli on cli.cliparcod = d.docdevparcod "
        "where d.doctipo = any(cast(%1 as text[])) and d.docdbai is null "
        "and not (trim(d.docsta) = any(cast(%2 as text[]))) and d.docempparcod = %3")
                      ;
    // Values in the order their markers appear.
    const QString tipos = marcador(QStringLiteral("{") + m_politica.Tipos.join(u',') + QLatin1Char('}'));
    const QString fechados = marcador(QStringLiteral("{") + m_politica.StatusFechados.join(u',') + QLatin1Char('}'));
    // The first two markers were taken in separate statements because C++ does not fix the order
    // in which arguments are evaluated. The result is :0 for the types, :1 for the closed statuses
    // and :2 for the company; optional filters continue from :3.
    sql = sql.arg(tipos, fechados, marcador(Sessao().Empresa));
    if (!m_politica.DocumentosCobranca.isEmpty())
        sql += QStringLiteral(" and trim(tc.tctdoc) = any(cast(") +
               marcador(QStringLiteral("{") + m_politica.DocumentosCobranca.join(u',') + QLatin1Char('}')) +
               QStringLiteral(" as text[]))");
    // The cast to date drops any time of day, so titles of the last day are included in full.
    // Index 0 of the combo picks docdlan, another index docdvenc.
    if (!CheckQData->isChecked())
        sql += QStringLiteral(" and cast(d.%1 as date) between ")
                   .arg(ComboData->currentIndex() == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")) +
               marcador(DTPVenc1->date()) + QStringLiteral(" and ") + marcador(DTPVenc2->date());
    if (const QString t = EditDev->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docdevparcod = ") + marcador(t.toInt());
    if (const QString t = EditTCCod->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.doctccod = ") + marcador(t.toInt());
    // Adds a "contains" condition for a filled field: typing 12 searches for %12% and so finds
    // 3124. The column name is pasted into the SQL and must remain a constant from the code.
    const auto parte = [&](QLineEdit* e, const char* coluna) {
        if (const QString t = e->text().trimmed(); !t.isEmpty())
            sql += QStringLiteral(" and %1 like ").arg(QLatin1String(coluna)) +
                   marcador(QLatin1Char('%') + t + QLatin1Char('%'));
    };
    parte(EditDoc, "d.docnum");
    parte(EditNF, "d.doc_notafiscal");
    parte(Editnn, "d.docnn");
    // Both sides are compared with two decimals, so a stored 10.004 is found by typing 10. The
    // number is sent as text with a decimal point and cast to numeric, which keeps the comparison
    // exact in the database.
    if (const QString t = EditValorAb->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and round(d.docv, 2) = cast(") + marcador(QString::number(ConverterTextoNumero(t), 'f', 2)) +
               QStringLiteral(" as numeric)");
    if (const QString t = EditObs->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and upper(d.docobs) like ") + marcador(QLatin1Char('%') + t.toUpper() + QLatin1Char('%'));
    if (const QString t = EditObsBoleto->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and upper(d.docobsbol) like ") +
               marcador(QLatin1Char('%') + t.toUpper() + QLatin1Char('%'));
    static const char* const kOrdens[] = {"cast(d.docdvenc as date)", "p.pardes", "d.docv", "d.doc_notafiscal",
                                          "d.docnum"};
    // A combo without a selection has index -1, which qBound turns into 0, so the table is never
    // read out of range. "desc" applies to the chosen column only; d.doccod settles ties and gives
    // a stable order.
    sql += QStringLiteral(" order by ") + QLatin1String(kOrdens[qBound(0, CBOrdem->currentIndex(), 4)]) +
           (CBCresc->isChecked() ? QString() : QStringLiteral(" desc")) + QStringLiteral(", d.doccod");
    QueryDoc.Close();
    QueryDoc.SetSQL(sql);
    QueryDoc.SetParams(valores);
    AbrirDataSet(QueryDoc);

    // Reopening the new titles throws away rows typed for the former selection, which would no
    // longer match the candidates.
    QueryDocRen.Close();
    // "where false" returns no rows but all the columns, giving an empty set to type into. The
    // null casts give the description columns a type and a width, as they have no source in this
    // query.
    QueryDocRen.SetSQL(QStringLiteral(
        "select d.docempparcod, d.doccod, d.doctipo, d.docsta, d.docdsta, d.docdlan, d.docdvenc, d.doctccod, d.docv, "
        "d.docdesc, d.docjuros, d.docnum, d.docbancod, d.docag, d.doccc, d.docdevparcod, d.docfunparcod, "
        "d.docrcaparcod, d.docnn, d.docdescb, d.docjurosb, d.doc_cart_codigo, d.doc_d_competencia, d.doc_notafiscal, "
        "d.doc_conta_id, d.doc_cc_id, d.doc_arq_remessa, d.docobs, d.docobsbol, d.doccxmvcod, d.docdemi, d.docparc, "
        "d.docdpag, d.docdbai, d.docdvenco, d.doclanccredcli, d.docbaicredcli, d.docrenparcod, d.docdonocxcod, "
        "d.docdonousuparcod, d.docdonodt, d.doccarcod, cli.clipz, cast(null as varchar(60)) as cobranca, "
        "cast(null as varchar(60)) as banco, cast(null as varchar(254)) as conta, "
        "cast(null as varchar(60)) as centro_custo, cast(null as varchar(60)) as carteira "
        "from doc d left join cli on cli.cliparcod = d.docdevparcod where false"));
    AbrirDataSet(QueryDocRen);
    // Instalment numbers start again from 1 with each search.
    m_contadorNovos = 0;
    // MarcarTodos reads this caption to know what the next click does, so it must be blank when
    // all rows come back unticked.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    totalizarSelecao();
    totalizarLancados();
    DBGrid1->setFocus();
}

// ---- ticking ------------------------------------------------------------------------------------------------------

void TFormRenDoc::AlternarMarcacao()
{
    // With no current row there is nothing to tick, and Edit would have no record to act on.
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    QueryDoc.Edit();
    QueryDoc[u"check"].SetAsString(QueryDoc[u"check"].AsString() == QLatin1String("X") ? QStringLiteral(" ")
                                                                                      : QStringLiteral("X"));
    QueryDoc.Post();
    // Ticking does not move the cursor, so AfterScroll cannot be relied on to refresh the totals.
    totalizarSelecao();
}

void TFormRenDoc::MarcarTodos()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGrid1->Columns(0);
    // The column title keeps the state: after "X" the next click clears, otherwise it ticks.
    // Single ticks do not change the title, so after ticking all and clearing one by hand the next
    // click clears the rest.
    const QString marca = coluna->TitleCaption() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    {
        // Keeps the screen controls quiet during the loop. The inner block ends the guard's life
        // before the title and labels are updated.
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            QueryDoc.Edit();
            QueryDoc[u"check"].SetAsString(marca);
            QueryDoc.Post();
        }
        QueryDoc.First();
    }
    coluna->SetTitleCaption(marca);
    totalizarSelecao();
}

void TFormRenDoc::buscar(TColumn& Coluna)
{
    // Columns without a field have nothing to search in.
    if (!QueryDoc.Active() || QueryDoc.IsEmpty() || !Coluna.Field())
        return;
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca de Documentos"),
                        QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QLatin1Char('.'), texto))
        return;
    // Matches the beginning of the value and ignores letter case, so a partial name is enough.
    if (!QueryDoc.Locate(Coluna.Field()->FieldName(), texto, loCaseInsensitive | loPartialKey))
        MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}

// ---- totals ---------------------------------------------------------------------------------------------------------

void TFormRenDoc::totalizarSelecao()
{
    // Recounts everything from zero and does not adjust the former totals, so it gives the right
    // result after any change. With the list closed the totals stay at zero.
    m_qtdSel = 0;
    m_vSel = m_descSel = m_jurosSel = {};
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([this](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            ++m_qtdSel;
            m_vSel = m_vSel + QueryDoc[u"docv"].AsDecimal();
            m_descSel = m_descSel + QueryDoc[u"docdesc"].AsDecimal();
            m_jurosSel = m_jurosSel + QueryDoc[u"docjuros"].AsDecimal();
        });
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtSel"))
        ->setText(QStringLiteral("Qt Doc. selecionados: %1").arg(m_qtdSel));
    Componentes.Controle<QLabel>(QStringLiteral("LabelValorSel"))
        ->setText(QStringLiteral("Valor Tot. Doc selecionados: ") + Moeda(m_vSel));
    Componentes.Controle<QLabel>(QStringLiteral("LabelDescSel"))->setText(QStringLiteral("Desconto Total: ") + Moeda(m_descSel));
    Componentes.Controle<QLabel>(QStringLiteral("LabelJurosSel"))->setText(QStringLiteral("Juros Total: ") + Moeda(m_jurosSel));
    // The difference labels subtract entered from selected amounts, so they are out of date as
    // soon as the selection changes.
    totalizarLancados();
}

void TFormRenDoc::totalizarLancados()
{
    m_qtdLanc = 0;
    m_vLanc = m_descLanc = m_jurosLanc = {};
    if (QueryDocRen.Active())
        QueryDocRen.VisitarRegistros([this](bool) {
            ++m_qtdLanc;
            // Credit granted within a title is taken off and customer credit used up is added. A
            // title of 80 that uses 20 of credit counts as 100 against the selected titles.
            m_vLanc = m_vLanc + QueryDocRen[u"docv"].AsDecimal() - QueryDocRen[u"doclanccredcli"].AsDecimal() +
                      QueryDocRen[u"docbaicredcli"].AsDecimal();
            m_descLanc = m_descLanc + QueryDocRen[u"docdesc"].AsDecimal();
            m_jurosLanc = m_jurosLanc + QueryDocRen[u"docjuros"].AsDecimal();
        });
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtLanc"))
        ->setText(QStringLiteral("Qt Documentos lançados: %1").arg(m_qtdLanc));
    Componentes.Controle<QLabel>(QStringLiteral("LabelValorLanc"))
        ->setText(QStringLiteral("Valor Tot. Doc lançados: ") + Moeda(m_vLanc));
    // Reads the customer's credit from the database on each call, and this method runs on each
    // move in the candidate list too.
    Componentes.Controle<QLabel>(QStringLiteral("LabelCredito"))
        ->setText(QStringLiteral("Crédito: ") + Moeda(CalcularCreditoDisponivel()));
    Componentes.Controle<QLabel>(QStringLiteral("LabelDescLanc"))->setText(QStringLiteral("Desconto Total: ") + Moeda(m_descLanc));
    Componentes.Controle<QLabel>(QStringLiteral("LabelJurosLanc"))->setText(QStringLiteral("Juros Total: ") + Moeda(m_jurosLanc));
    // The differences are selected minus entered: a positive figure is what remains to be
    // distributed, and zero means that side is matched.
    Componentes.Controle<QLabel>(QStringLiteral("LabelDifQtde"))
        ->setText(QStringLiteral("Diferença de Qtdes.: %1").arg(m_qtdSel - m_qtdLanc));
    Componentes.Controle<QLabel>(QStringLiteral("LabelDifTotal"))
        ->setText(QStringLiteral("Diferença dos Totais: ") + Moeda(m_vSel - m_vLanc));
    Componentes.Controle<QLabel>(QStringLiteral("LabelDifDesc"))->setText(QStringLiteral("Dif. Desc: ") + Moeda(m_descSel - m_descLanc));
    Componentes.Controle<QLabel>(QStringLiteral("LabelDifJuros"))
        ->setText(QStringLiteral("Dif. Juros: ") + Moeda(m_jurosSel - m_jurosLanc));
}

// ---- new titles ------------------------------------------------------------------------------------------------------

QString TFormRenDoc::ParcelaNovoTitulo()
{
    // Gives "1" to the first new title after a search. The number is used up even if the insertion
    // is then cancelled, so gaps are possible.
    return QString::number(++m_contadorNovos);
}

QString TFormRenDoc::ParcelasMarcadas()
{
    // A single ticked title returns its instalment unchanged. Several are joined with a leading
    // space and a comma each, and the last comma is cut off: 1 and 2 give " 1, 2". With none
    // ticked the result is empty, as chopping an empty string does nothing.
    QStringList parcelas;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
            parcelas << QueryDoc[u"docparc"].AsString();
    });
    if (parcelas.size() == 1)
        return parcelas.first();
    QString texto;
    for (const QString& p : parcelas)
        texto += QLatin1Char(' ') + p + QLatin1Char(',');
    texto.chop(1);
    return texto;
}

void TFormRenDoc::InserirNovoTitulo()
{
    // Tells aoCriarNovo that the title is created from the candidate list and not typed straight
    // into the lower grid, which decides where company, type, collection type and number come
    // from.
    m_criandoDaLista = true;
    try {
        // Append triggers BeforeInsert and then aoCriarNovo, the only place that reads the flag.
        // It is therefore cleared before Post, and in both handlers in case Append throws.
        QueryDocRen.Append();
        m_criandoDaLista = false;
        QueryDocRen.Post();
    } catch (const EAbort&) {
        m_criandoDaLista = false;
        // Reached when the insertion was refused or antesGravarNovo rejected a default. The
        // message has been shown, so the half-made row is dropped quietly.
        if (QueryDocRen.IsEditing())
            QueryDocRen.Cancel();
        return;
    } catch (const std::exception& e) {
        m_criandoDaLista = false;
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    DBGrid2->setFocus();
}

void TFormRenDoc::aoCriarNovo(TDataSet& d)
{
    // Suspends the due date check while the defaults are written.
    m_criando = true;
    const auto copiar = [&](const char* campo) {
        d[QString::fromLatin1(campo)].SetValue(QueryDoc[QString::fromLatin1(campo)].Value());
    };
    const QDateTime agora = ObterDataHoraServidor();
    d[u"doccod"].SetAsInteger(0);
    d[u"docsta"].SetAsString(QStringLiteral("LA"));
    d[u"docdsta"].SetAsDateTime(agora);
    d[u"docdlan"].SetAsDateTime(agora);
    // Copies from the candidate under the cursor, which BeforeInsert has made sure is ticked.
    // clipz, the term in days, and docdemi are among them because ValidarVencimento needs both.
    for (const char* campo : {"docdevparcod", "docrcaparcod", "docfunparcod", "doc_conta_id", "doc_cc_id",
                              "doc_cart_codigo", "doc_notafiscal", "docdemi", "doc_d_competencia", "clipz"})
        copiar(campo);
    d[u"docdescb"].SetAsDecimal({});
    d[u"docjurosb"].SetAsDecimal({});
    d[u"docrenparcod"].SetAsInteger(Sessao().Usuario);
    const QDate vencimento = QueryDoc[u"docdvenc"].AsDate();
    // A due date on or before 1 January 1900 is replaced by the issue date, and the user is told.
    // An empty date does not enter this branch and is copied as it is.
    if (vencimento.isValid() && vencimento <= kData1900) {
        const QDate emissao = QueryDoc[u"docdemi"].AsDate();
        MostrarMensagem(QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900.\r\nData Informada:") +
                            vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n") +
                            QStringLiteral("Foi sugerido a Data de Emissão:") +
                            emissao.toString(QStringLiteral("dd/MM/yyyy")),
                        tmAdvertencia);
        d[u"docdvenc"].SetAsDate(emissao);
    } else
        copiar("docdvenc");
    if (const QString parcela = ParcelaNovoTitulo(); !parcela.isEmpty())
        d[u"docparc"].SetAsString(parcela);
    if (!m_esvaziarNN) {
        copiar("docnn");
        copiar("doc_arq_remessa");
    }
    // From the list, the new title keeps the candidate's company, type, collection type and
    // number. Otherwise company and type come from the session and the policy, and the user fills
    // in the other two.
    if (m_criandoDaLista) {
        for (const char* campo : {"docempparcod", "doctipo", "doctccod", "docnum"})
            copiar(campo);
    } else {
        d[u"docempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"doctipo"].SetAsString(m_politica.TipoNovo);
    }
    // Proposes what is still missing. With 300 selected and one title of 100 already posted, the
    // next starts at 200; the first one starts with the whole sum. Once everything is distributed
    // the proposal is zero, and antesGravarNovo refuses it.
    d[u"docv"].SetAsDecimal(m_vSel - m_vLanc);
    d[u"docdesc"].SetAsDecimal(m_descSel - m_descLanc);
    d[u"docjuros"].SetAsDecimal(m_jurosSel - m_jurosLanc);
    m_criando = false;
}

void TFormRenDoc::antesGravarNovo(TDataSet& d)
{
    // Focuses the field before the message, so the user lands on it when the message closes. Abort
    // throws, so the checks below do not run and only the first problem is reported.
    const auto recusar = [](TField& f, const char* mensagem) {
        f.FocusControl();
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        Abort();
    };
    if (d[u"docdvenc"].IsNull())
        recusar(d[u"docdvenc"], "Informe a data de vencimento.");
    // A code of zero counts as missing, just like null; the same holds for the account.
    if (d[u"doctccod"].IsNull() || d[u"doctccod"].AsInteger() == 0)
        recusar(d[u"doctccod"], "Informe o Tipo de Cobrança.");
    if (d[u"doc_conta_id"].IsNull() || d[u"doc_conta_id"].AsInteger() == 0)
        recusar(d[u"doc_conta_id"], "Informe a Conta.");
    if (d[u"docv"].AsDecimal() <= TDecimal())
        recusar(d[u"docv"], "O valor do documento deve ser maior que R$0,00.");
    // Filled from the due date only while empty, so it keeps the date of the first accepted post
    // even if docdvenc is changed later.
    if (d[u"docdvenco"].IsNull())
        d[u"docdvenco"].SetAsDate(d[u"docdvenc"].AsDate());
}

// Applies the two limits on a due date and explains a refusal itself; the caller only has to
// abort. It reads issue date and term from the current new title, so it must be called with that
// row current.
bool TFormRenDoc::ValidarVencimento(QDate Vencimento)
{
    if (Vencimento < kData1900) {
        MostrarMensagem(QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900.\r\nData Informada:") +
                            Vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n"),
                        tmAdvertencia);
        return false;
    }
    // The 1900 limit holds for everyone. The customer's term applies only if the policy asks for
    // it and the user lacks the privilege.
    if (!m_politica.ValidaPrazoCliente || m_acimaPrazo)
        return true;
    const QDate emissao = QueryDocRen[u"docdemi"].AsDate();
    const int prazo = QueryDocRen[u"clipz"].AsInteger();
    // The last day of the term is accepted: issued on 1 March with a term of 30 days, the title
    // may fall due on 31 March but not on 1 April. Without an issue date the term cannot be
    // computed and the date passes.
    if (emissao.isValid() && Vencimento > emissao.addDays(prazo)) {
        MostrarMensagem(QStringLiteral("A Data de Vencimento informada excede o prazo máximo para esse Cliente.\r\n"
                                       "Dt. Emissão...:") +
                            emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\nPrazo.........:") +
                            QString::number(prazo) + QStringLiteral("\r\nDt. Venc. Máx.:") +
                            emissao.addDays(prazo).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n"),
                        tmAdvertencia);
        return false;
    }
    return true;
}

bool TFormRenDoc::confirmarVencimentoPassado(QDate Data)
{
    const QDate hoje = ObterDataHoraServidor().date();
    // Today and later dates pass without a question, and so does an empty date, which has its own
    // check before Post.
    if (!Data.isValid() || Data >= hoje)
        return true;
    return MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") +
                               hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral("). Continuar mesmo assim?"),
                           tmConfirmacao) == mrYes;
}

// A column of a new title left with a changed text.
void TFormRenDoc::sairColunaNovos()
{
    // The lookup cell finishes first, so that the field already holds its result when the text is
    // compared below.
    if (m_celulas)
        m_celulas->SairColuna();
    TField* f = DBGrid2->SelectedField();
    // Acts only on a row in edit mode whose cell text differs from the one remembered on entry.
    if (!f || !QueryDocRen.IsEditing() || f->Text() == m_textoColuna)
        return;
    const QString campo = f->FieldName();
    if (campo == QLatin1String("docdvenc")) {
        // Declining cancels the whole pending edit of the row and not just the date; a title not
        // yet posted disappears.
        if (!confirmarVencimentoPassado(f->AsDate()))
            QueryDocRen.Cancel();
    } else if (campo == QLatin1String("docv"))
        totalizarLancados();
    else if (campo == QLatin1String("doclanccredcli") || campo == QLatin1String("docbaicredcli"))
        ValidarCredito(*f);
    else if (campo == QLatin1String("docnum"))
        ValidarNumeroCheque(*f, QueryDocRen[u"doctccod"].AsInteger(), QueryDocRen[u"docbancod"], QueryDocRen[u"docag"],
                            QueryDocRen[u"doccc"]);
}

TDecimal TFormRenDoc::CalcularCreditoDisponivel()
{
    if (!QueryDocRen.Active())
        return {};
    // With no new title there is no party in QueryDocRen, so that of the candidate under the
    // cursor is used. This lets the label show the credit before the first title is created.
    const int parceiro = QueryDocRen.IsEmpty() && QueryDoc.Active() ? QueryDoc[u"docdevparcod"].AsInteger()
                                                                    : QueryDocRen[u"docdevparcod"].AsInteger();
    // The amount is fetched as text and converted to TDecimal, which avoids the rounding of a
    // double. A missing customer or an empty credit counts as zero.
    TDecimal credito = TDecimal::DeTexto(AbrirConsultaValor(QStringLiteral("select cast(clicred as varchar) from cli "
                                                                           "where cliparcod = :0"),
                                                            parceiro)
                                             .toString())
                           .value_or(TDecimal());
    // Takes off what the new titles already use, though nothing has been saved yet: a credit of
    // 500 with titles using 100 and 50 shows 350.
    QueryDocRen.VisitarRegistros([&](bool) { credito = credito - QueryDocRen[u"docbaicredcli"].AsDecimal(); });
    return credito;
}

bool TFormRenDoc::ValidarCredito(TField& Campo)
{
    // Sums the credit used by all new titles, since together they draw on one balance, and
    // compares the sum with the credit of the current title's party. Using it up exactly is
    // allowed.
    TDecimal usado;
    QueryDocRen.VisitarRegistros([&](bool) { usado = usado + QueryDocRen[u"docbaicredcli"].AsDecimal(); });
    const TDecimal credito =
        TDecimal::DeTexto(AbrirConsultaValor(QStringLiteral("select cast(clicred as varchar) from cli where cliparcod = :0"),
                                             QueryDocRen[u"docdevparcod"].AsInteger())
                              .toString())
            .value_or(TDecimal());
    if (usado <= credito) {
        totalizarLancados();
        return true;
    }
    MostrarMensagem(QStringLiteral("Crédito insuficiente para esse cliente. "), tmAdvertencia);
    // A field can be cleared only in edit mode, and the row may have been posted already. Only the
    // field passed in is emptied; the totals are then recomputed without it.
    if (!QueryDocRen.IsEditing())
        QueryDocRen.Edit();
    Campo.Clear();
    totalizarLancados();
    return false;
}

// ---- saving --------------------------------------------------------------------------------------------------------

bool TFormRenDoc::ValidarRenegociacao()
{
    // Runs the checks from the cheapest to correct to the final question: required fields,
    // something on both sides, equal net sums, the percentage limit, and only then the
    // confirmations. It relies on tbGravarClick having posted the row being typed.
    TDecimal liquidoNovo, brutoNovo;
    bool falhou = false;
    {
        TControlesDesligados guarda(QueryDocRen);
        // The loop moves the cursor on purpose: after a failure it stays on the faulty title, so
        // the user sees which one to complete.
        for (QueryDocRen.First(); !QueryDocRen.Eof() && !falhou; QueryDocRen.Next()) {
            const QString tipoDoc = DocumentoTipoCobranca(QueryDocRen[u"doctccod"].AsInteger());
            // Checks one field, and does nothing once an earlier one has failed, so only one
            // message appears per attempt. On failure it also clears both credit amounts of the
            // title, which therefore have to be entered again, and puts the focus on the missing
            // field.
            const auto exigir = [&](const char* campo, const char* mensagem) {
                if (falhou || !QueryDocRen[QString::fromLatin1(campo)].AsString().trimmed().isEmpty())
                    return;
                falhou = true;
                MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
                QueryDocRen.Edit();
                QueryDocRen[u"doclanccredcli"].Clear();
                QueryDocRen[u"docbaicredcli"].Clear();
                QueryDocRen.Post();
                QueryDocRen[QString::fromLatin1(campo)].FocusControl();
            };
            // The collection type decides what is needed: these four require a document number,
            // and "CH" also requires bank, branch and account.
            if (tipoDoc == QLatin1String("CH") || tipoDoc == QLatin1String("DP") || tipoDoc == QLatin1String("NP") ||
                tipoDoc == QLatin1String("BO"))
                exigir("docnum", "Informe o Documento.");
            if (tipoDoc == QLatin1String("CH")) {
                exigir("docbancod", "Informe o Banco.");
                exigir("docag", "Informe a Agência.");
                exigir("doccc", "Informe a Conta Corrente.");
            }
            if (falhou)
                break;
            // The same formula as in totalizarLancados; the two must stay equal, or the labels
            // would show a match that is refused here.
            const TDecimal bruto = QueryDocRen[u"docv"].AsDecimal() - QueryDocRen[u"doclanccredcli"].AsDecimal() +
                                   QueryDocRen[u"docbaicredcli"].AsDecimal();
            brutoNovo = brutoNovo + bruto;
            // Net is gross plus discount minus interest. An old title of 100 may become one of 110
            // with 10 of interest or one of 90 with 10 of discount: both net 100.
            liquidoNovo = liquidoNovo + bruto + QueryDocRen[u"docdesc"].AsDecimal() - QueryDocRen[u"docjuros"].AsDecimal();
        }
    }
    if (falhou)
        return false;
    TDecimal liquidoAntigo, brutoAntigo;
    int quantidade = 0;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
            return;
        ++quantidade;
        brutoAntigo = brutoAntigo + QueryDoc[u"docv"].AsDecimal();
        liquidoAntigo = liquidoAntigo + QueryDoc[u"docv"].AsDecimal() + QueryDoc[u"docdesc"].AsDecimal() -
                        QueryDoc[u"docjuros"].AsDecimal();
    });
    if (liquidoAntigo == TDecimal()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return false;
    }
    if (!QueryDocRen.Active() || QueryDocRen.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos um documento."), tmInformacao);
        return false;
    }
    // Compared in whole cents, so fractions below a cent left over from the stored amounts do not
    // block the renegotiation.
    if (Centavos(liquidoNovo) != Centavos(liquidoAntigo)) {
        MostrarMensagem(QStringLiteral("Soma total líquida das parcelas não confere com a soma total líquida dos "
                                       "documentos lançados.\r\nTotal líquido nas Contas Antigas : ") +
                            Moeda(liquidoAntigo) + QStringLiteral("\r\nTotal líquido nas Contas Geradas : ") +
                            Moeda(liquidoNovo) +
                            QStringLiteral("\r\nTodo e qualquer valor adicionado ou retirado do documento deve ser "
                                           "discriminado em desconto/juros e/ou na baixa/lançamento de crédito."),
                        tmInformacao);
        return false;
    }
    const qint64 novo = Centavos(brutoNovo), antigo = Centavos(brutoAntigo);
    // The net sums agree by now, so a gross difference is discount, interest or both. Equal sums
    // need no limit, and a former sum of zero would make the division below impossible.
    if (novo != antigo && antigo != 0) {
        const bool desconto = novo < antigo;
        // The difference as a percentage of the old sum, rounded to two decimals. From 100.00 to
        // 95.00 it is 500 / 10000 = 5.00 of discount. The direction decides which of the user's
        // two limits applies.
        const double percentual =
            std::round(double(desconto ? antigo - novo : novo - antigo) / double(antigo) * 100.0 * 100.0) / 100.0;
        // Rounded in the same way as the percentage, so a difference that equals the limit exactly
        // is accepted and not lost to binary fractions. An empty limit reads as 0 and allows no
        // measurable difference.
        const double limite =
            std::round(AbrirConsultaValor(QStringLiteral("select %1 from usu where usufunparcod =:0")
                                              .arg(desconto ? QStringLiteral("usu_ren_ef_desc")
                                                            : QStringLiteral("usu_ren_ef_juros")),
                                          Sessao().Usuario)
                           .toDouble() *
                       100.0) /
            100.0;
        if (percentual > limite) {
            const QLocale br(QLocale::Portuguese, QLocale::Brazil);
            MostrarMensagem(
                QStringLiteral("O percentual total de diferença entre as somas dos documentos está fora do intervalo "
                               "permitido.\r\nTotal bruto nas Contas Antigas : ") +
                    Moeda(brutoAntigo) + QStringLiteral("\r\n  Total bruto nas Contas Novas : ") + Moeda(brutoNovo) +
                    (desconto ? QStringLiteral("\r\n                   Perc. desc. : ")
                              : QStringLiteral("\r\n                  Perc. juros. : ")) +
                    br.toString(percentual, 'f', 2) +
                    (desconto ? QStringLiteral("\r\n         Perc. desc. permitido : ")
                              : QStringLiteral("\r\n        Perc. juros. permitido : ")) +
                    br.toString(limite, 'f', 2),
                tmInformacao);
            return false;
        }
    }
    // Questions come after the checks that can refuse, so the user is not asked to confirm
    // something that would then be turned down.
    if (!confirmarRemessa())
        return false;
    return MostrarMensagem(QStringLiteral("Número de documentos a renegociar: %1. Prosseguir renegociação?").arg(quantidade),
                           tmConfirmacao) == mrYes;
}

bool TFormRenDoc::confirmarRemessa()
{
    // Collects the ticked titles whose remittance file is filled in and lists invoice, amount and
    // file for each. If there are none the answer is yes without a question.
    QString blocos;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != QLatin1String("X") || QueryDoc[u"doc_arq_remessa"].AsString().isEmpty())
            return;
        blocos += QStringLiteral("\r\nNota Fiscal: ") + QueryDoc[u"doc_notafiscal"].AsString() +
                  QStringLiteral("\r\nValor: ") + Moeda(QueryDoc[u"docv"].AsDecimal()) + QStringLiteral("\r\nRemessa: ") +
                  QueryDoc[u"doc_arq_remessa"].AsString() + QStringLiteral("\r\n");
    });
    if (blocos.isEmpty())
        return true;
    return MostrarMensagem(QStringLiteral("Alguns títulos marcados para renegociação já foram enviados para o banco "
                                          "através da remessa.\r\nA renegociação desses títulos pode causar extravios "
                                          "e/ou cobranças indevidas.\r\nTem certeza que deseja prosseguir com a "
                                          "renegociação?\r\n") +
                               blocos,
                           tmConfirmacao) == mrYes;
}

void TFormRenDoc::tbGravarClick()
{
    if (!QueryDoc.Active() || !QueryDocRen.Active())
        return;
    try {
        // The row still being typed has to be posted first, or its last changes would be missing
        // from the checks. If antesGravarNovo refuses it, the message has been shown and saving
        // stops here.
        if (QueryDocRen.IsEditing())
            QueryDocRen.Post();
    } catch (const EAbort&) {
        return;
    }
    // The cash date is checked first; if it fails, ValidarRenegociacao and its questions do not
    // run.
    if (!ValidarDataCaixa(EditCxCod, ObterDataHoraServidor()) || !ValidarRenegociacao())
        return;
    TRenegociacao r;
    r.Empresa = Sessao().Empresa;
    r.Usuario = Sessao().Usuario;
    r.Caixa = EditCxCod->text().trimmed().toInt();
    QueryDoc.VisitarRegistros([&](bool) {
        // Only the keys of the old titles are passed on; their amounts are not.
        if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
            r.Antigos << QueryDoc[u"doccod"].AsInteger();
    });
    {
        TControlesDesligados guarda(QueryDocRen);
        for (QueryDocRen.First(); !QueryDocRen.Eof(); QueryDocRen.Next()) {
            // Each new title becomes a map from column name to value. Description columns are left
            // out because they belong to the screen, and null fields because a missing entry
            // already says there is no value.
            QVariantHash novo;
            for (int i = 0; i < QueryDocRen.FieldCount(); ++i) {
                TField& f = QueryDocRen.Fields(i);
                bool descricao = false;
                for (const char* d : kDescricoes)
                    descricao = descricao || f.FieldName() == QLatin1String(d);
                if (descricao || f.IsNull())
                    continue;
                bool valor = false;
                for (const char* v : kValores)
                    valor = valor || f.FieldName() == QLatin1String(v);
                // Money goes as decimal text so that it does not pass through a double; other
                // columns keep their own type.
                novo.insert(f.FieldName(), valor ? QVariant(f.AsDecimal().Texto()) : f.Value());
            }
            r.Novos << novo;
        }
    }
    try {
        // On failure the message is shown and both lists stay as they are, so the user can correct
        // the titles and try again.
        RenegociarTitulos(dbkuo(), m_politica, r);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Repeats the search with the same filters, which refreshes the candidates and empties the new
    // titles, ready for the next renegotiation.
    tbSelecionarClick();
    EditDev->setFocus();
    EditDev->selectAll();
}

// ---- settling instead ----------------------------------------------------------------------------------------------

void TFormRenDoc::ToolButton4Click()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty()) {
        // An empty text in m_textos means that this variant of the screen gives no message and
        // simply does nothing.
        if (!m_textos.SemTituloBaixa.isEmpty())
            MostrarMensagem(m_textos.SemTituloBaixa, tmInformacao);
        return;
    }
    AbrirBaixa();
}

void TFormRenDoc::AbrirBaixa()
{
    // Uses the title under the cursor, ticked or not. ToolButton4Click has checked that there is
    // one.
    const QVariantList chave{QueryDoc[u"doccod"].AsInteger(), QueryDoc[u"docempparcod"].AsInteger()};
    // The title is looked up again in the database because its status may have changed since the
    // search. %1 takes the list of statuses, always constants from the code, and the text serves
    // both tests below.
    const QString consulta = QStringLiteral(
        "select cdedoccod from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod "
        "where cdedoccod = :0 and cdecprpgcprempparcod = :1 and docsta in (%1) limit 1");
    if (ExisteRegistro(consulta.arg(QStringLiteral("'LA','AN'")), chave)) {
        if (MostrarMensagem(m_textos.PerguntaBaixa, tmConfirmacao) != mrYes)
            return;
        // Closes a settlement screen that is already open so that a fresh one is created. If it
        // refuses to close it is left alone. The QPointer becomes null if closing has already
        // destroyed the widget, and deleting null does nothing.
        if (m_textos.BaixaEmTelaNova)
            if (QPointer<QWidget> aberta = TelaAberta(QStringLiteral("TFormBaiRC")); aberta && aberta->close())
                delete aberta.data();
        auto* baixa = qobject_cast<TFormBaiRC*>(
            AbrirTelaModo(QStringLiteral("TFormBaiRC"), {{QStringLiteral("Tipo"), m_politica.Direcao}}));
        // The screen may fail to open or be of another class, in which case the cast gives null
        // and there is nothing to fill in.
        if (!baixa)
            return;
        // Narrows the settlement screen to this title by party, document number and the single day
        // of docdlan, then starts its search. The search must come last, since it reads these
        // fields.
        baixa->cbTipoData->setCurrentIndex(0);
        baixa->EditDev->setText(QString::number(QueryDoc[u"docdevparcod"].AsInteger()));
        baixa->EditNF->setText(QueryDoc[u"docnum"].AsString());
        baixa->DTPInicio->setDate(QueryDoc[u"docdlan"].AsDate());
        baixa->DTPFim->setDate(QueryDoc[u"docdlan"].AsDate());
        // Only a title already settled gets a message; in the remaining cases, such as another
        // status or no matching cde row, nothing happens.
        baixa->tbSelecionarClick();
    } else if (ExisteRegistro(consulta.arg(QStringLiteral("'BA'")), chave))
        MostrarMensagem(QStringLiteral("Documento já baixado!"), tmAdvertencia);
}

void TFormRenDoc::tbSairClick()
{
    close();
}

} // namespace tavoren
