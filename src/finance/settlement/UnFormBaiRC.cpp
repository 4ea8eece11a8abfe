/*
 * Lists the open titles of one direction, lets the clerk mark and correct them in memory, and
 * settles the marked ones through the title service. Opening the list attaches change handlers to
 * its fields, which keep discount, interest, fine, paid value and totals in step, with
 * m_recalculando stopping them from setting each other off. Saving narrows the list to the marked
 * rows, adds the related payroll vouchers, validates everything and writes it in one transaction,
 * then reads the list again. A second tab lists settled titles for printing receipts, and another
 * button opens the reversal screen. The "Tipo" property decides the direction throughout and is
 * read afresh at each use.
 */
#include "UnFormBaiRC.h"

#include "UnCelulasBaixa.h"

#include "finance/services/UnDMDoc.h"
#include "framework/crud/EventosAcesso.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QLabel>
#include <QLocale>

namespace tavoren {

namespace {

// Shown in brackets at the end of the window title and of the title band.
const char* const kVersao = "v23.04.24.01";

// Formats an amount for the labels and the status bar, in Brazilian style: 1234.5 becomes
// "1.234,50".
QString Moeda(TDecimal v)
{
    // The exact decimal turns into a double only for display; sums and stored values stay in
    // TDecimal.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.Texto().toDouble(), 'f', 2);
}

// The columns the clerk corrects; the others are read only.
const char* const kEditaveis[] = {"docdescb", "docjurosb", "docmultab", "valor_pag", "docdpag", "docnum",
                                  "docbancod", "docag", "doccc", "doc_conta_id", "doctccod", "docobs"};

} // namespace

// Wires everything once. The order matters: the widgets exist only after Construir, so whatever
// touches a grid or a filter field follows it, while the handlers that name them earlier run only
// when a query opens.
TFormBaiRC::TFormBaiRC(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false), DsDocQui(&QueryDocQui, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDocQui.Name = QStringLiteral("QueryDocQui");
    // The list is never applied: the settlement is written by the title service.
    QueryDoc.SetCachedUpdates(true);
    // Abort cancels the insert, so both lists hold only rows that their queries brought in.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDocQui.BeforeInsert = [](TDataSet&) { Abort(); };
    // Runs at every opening, since each search reopens the query. The field handlers are simply
    // assigned again, whereas m_celulasLigadas tells the cell binding whether this is the first
    // time.
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        for (const char* nome : {"docdescb", "docjurosb", "docmultab"})
            d[QString::fromLatin1(nome)].OnChange = [this](TField& f) { aoMudarValores(f); };
        // The paid value and the payment date have handlers of their own because they work the
        // other way round: the paid value sets discount and interest, and the date can set
        // interest and fine.
        d[u"valor_pag"].OnChange = [this](TField&) { aoMudarValorPago(); };
        d[u"docdpag"].OnChange = [this](TField&) { aoMudarDataPagamento(); };
        // The code cells' lists (space bar) and checks on leaving; their descriptions follow.
        LigarCodigosBaixa(d, *DBGridDoc, *m_celulas, !m_celulasLigadas, [this] { return Direcao(); });
        m_celulasLigadas = true;
    };
    QueryDoc.DeclararDinheiro({"docv", "docdescb", "docjurosb", "docmultab", "valor_pag", "docdesc", "docjuros"});
    QueryDocQui.DeclararDinheiro({"docv", "docdescb", "docjurosb", "montante"});
    // The keys "doc" and "qui" tie the two data sources to the grids that the declaration names
    // with them.
    Componentes.Construir(AreaCliente(), DeclaracaoFormBaiRC(), {{"doc", &DsDoc}, {"qui", &DsDocQui}});
    DBGridDoc = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDoc"));
    DBGridDocQui = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocQui"));
    sbCx = Componentes.Controle<QAbstractButton>(QStringLiteral("sbCx"));
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    // Applied to the grid, not the dataset, so code can still write columns such as "check" and
    // "dias_atraso" that the clerk can't type into.
    DefinirColunasEditaveis(*DBGridDoc, kEditaveis);
    DBGridDoc->ColumnByFieldName(QStringLiteral("valor_pag"))->SetFontBold(true);
    // Must exist before the first opening of QueryDoc, because the AfterOpen handler dereferences
    // it.
    m_celulas = new TCriadorLookupGrid(DBGridDoc);
    // The filter lists the accounts of the screen's direction only.
    if (auto* conta = EditConta->findChild<TCriadorLookup*>())
        conta->ValoresTela = [this] { return QVariantList{Direcao()}; };
    DBGridDoc->OnDblClick = [this](TDBGrid&) { AlternarMarcacao(); };
    // The first column is the mark, so its title marks or unmarks the whole list; a click on
    // another title starts a search in that column.
    DBGridDoc->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (c.Index() == 0)
            MarcarTodos();
        else
            buscar(QueryDoc, c);
    };
    // The status is fetched by the row being painted and not from the current record, since
    // painting covers the other rows too. Moving the cursor here would disturb the clerk's
    // position.
    DBGridDoc->OnDrawColumnCell = [this](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                         bool selecionada) {
        const QString status = QueryDoc.RecordValue(linha, QueryDoc[u"docsta"].Index()).toString().trimmed();
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, CorStatusTitulo(status));
    };
    // Marks a settled title for the receipt. Nothing else follows from the mark on this tab, so
    // there is no account check and no total to refresh.
    DBGridDocQui->OnDblClick = [this](TDBGrid&) {
        if (!QueryDocQui.Active() || QueryDocQui.IsEmpty())
            return;
        QueryDocQui.Edit();
        QueryDocQui[u"check"].SetAsString(QueryDocQui[u"check"].AsString() == QLatin1String("X") ? QStringLiteral(" ")
                                                                                                : QStringLiteral("X"));
        QueryDocQui.Post();
    };
    DBGridDocQui->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (!QueryDocQui.Active() || QueryDocQui.IsEmpty())
            return;
        // Titles other than the mark column search and leave the marks as they are.
        if (c.Index() > 0) {
            buscar(QueryDocQui, c);
            return;
        }
        // The title caption holds the state: an "X" there means the last click marked everything,
        // so this one clears.
        const QString marca = c.TitleCaption() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
        // Keeps the bound controls from following the cursor through the list while the loop walks
        // it.
        TControlesDesligados guarda(QueryDocQui);
        for (QueryDocQui.First(); !QueryDocQui.Eof(); QueryDocQui.Next()) {
            QueryDocQui.Edit();
            QueryDocQui[u"check"].SetAsString(marca);
            QueryDocQui.Post();
        }
        QueryDocQui.First();
        c.SetTitleCaption(marca);
    };
    for (QLineEdit* e : {EditNF, EditNFQ})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // The text already typed goes along with the key, so the filter can judge the key in its
    // context.
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    // The starting filter is every open status by due date on the first tab, and "docdlan" on the
    // second.
    cbSituacao->setCurrentIndex(0);
    cbTipoData->setCurrentIndex(1);
    cbTipoDataQ->setCurrentIndex(0);
    lerConfiguracao();
}

// Only the exact text "PAGAR" selects payables. A missing property or another spelling gives
// "RECEBER".
QString TFormBaiRC::Direcao() const
{
    return property("Tipo").toString() == QLatin1String("PAGAR") ? QStringLiteral("PAGAR") : QStringLiteral("RECEBER");
}

// Loads the company's suggestions once, at construction; a change in the table shows when the
// screen is opened again.
void TFormBaiRC::lerConfiguracao()
{
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select conf_sug_dtpag_venc, conf_sug_dtpag_venc_receber, "
                                                             "conf_agrup_doc_baixa, conf_sug_valor_juros "
                                                             "from conf where confempparcod = :0"),
                                              Sessao().Empresa)
                               .toList();
    // The index follows the column order of the select above. A null or absent value reads as
    // empty text, which is not "S", so the option is off.
    const auto sim = [&c](int i) { return c.value(i).toString() == QLatin1String("S"); };
    m_sugVencPagar = sim(0);
    m_sugVencReceber = sim(1);
    CheckAgrupa->setChecked(sim(2));
    m_sugValorJuros = sim(3);
}

void TFormBaiRC::FormShow()
{
    TFormBase::FormShow();
    // The title is set here and not in the constructor because it depends on the direction, which
    // can be given to the form after it is built.
    const QString titulo = (Direcao() == QLatin1String("RECEBER") ? QStringLiteral("Baixa de Títulos a Receber - [")
                                                                   : QStringLiteral("Baixa de Títulos a Pagar - [")) +
                           QLatin1String(kVersao) + QLatin1Char(']');
    setWindowTitle(titulo);
    if (auto* faixa = Componentes.Controle<QLabel>(QStringLiteral("PanelTitulo")))
        faixa->setText(titulo);
    Componentes.AplicarConfiguracao();
    PrepararTela(this);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    // Fills in the user's desk before the field may be locked below, so a user who can't choose
    // still has a desk to settle with.
    PreencherCaixaUsuario(EditCxCod, EditCxDes);
    // The desk is the user's own unless he may choose it for this direction.
    const bool escolhe = Sessao().Suporte() ||
                         PossuiPrivilegioAcao(Direcao() == QLatin1String("PAGAR")
                                                  ? QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_PAGAR")
                                                  : QStringLiteral("PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER"));
    EditCxCod->setReadOnly(!escolhe);
    sbCx->setEnabled(escolhe);
    // Today comes from the database server, so a wrong workstation clock does not shift suggested
    // payment dates or days late.
    m_hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPInicio, DTPFim, DTPInicioQ, DTPFimQ})
        d->setDate(m_hoje);
}

// Setting Key to 0 marks the key as used. F9 acts only while the list has the focus; elsewhere it
// goes to the base form.
void TFormBaiRC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F9 && DBGridDoc->hasFocus()) {
        Key = 0;
        AtribuirMesmoValor();
        return;
    }
    // With titles on screen, Escape asks before closing, as marks and corrections live only in
    // memory. Whatever the answer, the key stops here. With an empty list the base form handles
    // it.
    if (Key == Qt::Key_Escape && QueryDoc.Active() && !QueryDoc.IsEmpty()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            close();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Works on the current row of QueryDoc, so the caller must already stand on the title. For one due
// on 10 March it gives 10 March if the direction's flag is on, otherwise the server's date.
QDate TFormBaiRC::dataSugerida() const
{
    const bool vencimento = Direcao() == QLatin1String("PAGAR") ? m_sugVencPagar : m_sugVencReceber;
    return vencimento ? QueryDoc[u"docdvenc"].AsDate() : m_hoje;
}

// One button serves both tabs: page 1 lists settled titles, any other page the open ones.
void TFormBaiRC::tbSelecionarClick()
{
    if (PageControl1->currentIndex() == 1)
        SelecionarBaixados();
    else
        SelecionarAbertos();
}

void TFormBaiRC::SelecionarAbertos()
{
    // These expressions are fixed text, placed both in their own column and inside valor_pag, so
    // the two agree when the list opens. A value of 100 with discount 5, interest 2 and fine 1
    // shows 98 to pay. Without the suggestion, interest starts at 0 and the stored fine is used.
    const QString juros =
        m_sugValorJuros ? QStringLiteral("coalesce(j.fcalcjurosvljuros, 0)") : QStringLiteral("cast(0 as numeric)");
    const QString multa =
        m_sugValorJuros ? QStringLiteral("coalesce(j.fcalcjurosvlmora, 0)") : QStringLiteral("d.docmultab");
    // The lateral join is a left join on true, so a title stays listed when the function returns
    // no row, while the inner joins demand a matching tc and conta. Invoice 123 with instalment 2
    // shows as "123-2" on receivables and with two spaces between on payables. Days late stop at 0
    // for a title without a payment date, but can be negative for one paid early.
    QString sql = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, d.docdevparcod, p.pardes, d.doccod, d.doctipo, d.docsta, "
        "d.docdvenc, d.docv, d.docnum, d.doctccod, d.docbancod, d.docdescb, %1 as docjurosb, %2 as docmultab, "
        "d.docv - coalesce(d.docdescb, 0) + %1 + %2 as valor_pag, d.docnn, d.docsit, d.docdsit, d.docdesc, "
        "d.docjuros, d.docdpag, d.docdbai, d.docag, d.doccc, cast(d.docobs as varchar(254)) as docobs, "
        "cast(d.docdlan as date) as docdlan, d.docdsta, d.docfunparcod, d.doc_conta_id, "
        "cast(case when d.doctipo in ('CRC','CRO') and trim(coalesce(d.docparc,'')) <> '' "
        "          then d.doc_notafiscal || '-' || d.docparc "
        "          when d.doctipo in ('CPF','CPO') and trim(coalesce(d.docparc,'')) <> '' "
        "          then d.doc_notafiscal || '  ' || d.docparc else d.doc_notafiscal end as varchar(254)) "
        "  as doc_notafiscal, "
        "tc.tctdoc as cob, tc.tcdes as cobranca, b.bandes as banco, c.conta_descricao as conta, "
        "case when d.docdpag is null then greatest(current_date - d.docdvenc, 0) "
        "     else cast(d.docdpag as date) - d.docdvenc end as dias_atraso, "
        "cast(d.docobsbol as varchar(254)) as docobsbol, v.pardes as vend, d.docdemi, d.doc_cc_id, d.docempparcod, "
        "d.docprovisionado "
        "from doc d join tc on tc.tccod = d.doctccod join conta c on c.conta_id = d.doc_conta_id "
        "left join ban b on b.bancod = d.docbancod left join par p on p.parcod = d.docdevparcod "
        "left join cli on cli.cliparcod = d.docdevparcod left join par v on v.parcod = d.docrcaparcod "
        "left join lateral f_calc_juros(d.docempparcod, d.docdvenc, d.docv, 'J', current_date) j on true "
        "where d.docempparcod = :0 and d.doctipo in (%3)")
                      .arg(juros, multa,
                           Direcao() == QLatin1String("RECEBER") ? QStringLiteral("'CRC','CRO'")
                                                                 : QStringLiteral("'CPF','CPO'"));
    // The company is :0. Each later value is appended and gets its position as its placeholder, so
    // number and value stay paired even if two calls in one expression run in either order.
    QVariantList valores{Sessao().Empresa};
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    // Indexed by the combo's position, so both must keep the same order. Position 0, or no
    // selection, never reads the table and takes every status except the four excluded below.
    static const char* const kSituacoes[] = {"", "LA", "AC", "AN", "DR", "CS"};
    if (cbSituacao->currentIndex() <= 0)
        sql += QStringLiteral(" and d.docsta not in ('EX','RN','BA','DD')");
    else
        sql += QStringLiteral(" and d.docsta = ") + marcador(QString::fromLatin1(kSituacoes[cbSituacao->currentIndex()]));
    // Both ends are included, and the cast drops a time of day that would otherwise leave out
    // entries made during the last day.
    if (!CheckQData->isChecked())
        sql += QStringLiteral(" and cast(d.%1 as date) between ")
                   .arg(cbTipoData->currentIndex() == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")) +
               marcador(DTPInicio->date()) + QStringLiteral(" and ") + marcador(DTPFim->date());
    // An empty field adds no condition. Text that is not a number converts to 0 and searches for
    // code 0. The column name goes into the SQL as text, so it must stay a literal from this
    // method.
    const auto codigo = [&](QLineEdit* e, const char* coluna) {
        if (const QString t = e->text().trimmed(); !t.isEmpty())
            sql += QStringLiteral(" and %1 = ").arg(QLatin1String(coluna)) + marcador(t.toInt());
    };
    // Matches the text anywhere in the column, and a typed % or _ acts as a wildcard. With
    // `maiusculas` the column passed in must already be wrapped in upper(), as the two notes
    // fields are.
    const auto parte = [&](QLineEdit* e, const char* coluna, bool maiusculas) {
        if (QString t = e->text().trimmed(); !t.isEmpty())
            sql += QStringLiteral(" and %1 like ").arg(QLatin1String(coluna)) +
                   marcador(QLatin1Char('%') + (maiusculas ? t.toUpper() : t) + QLatin1Char('%'));
    };
    codigo(EditTCCod, "d.doctccod");
    codigo(EditGrupo, "cli.cli_cg_codigo");
    codigo(EditDev, "d.docdevparcod");
    codigo(EditConta, "d.doc_conta_id");
    parte(EditDoc, "d.docnum", false);
    parte(EditNF, "d.doc_notafiscal", false);
    parte(EditNN, "d.docnn", false);
    parte(EditObs, "upper(d.docobs)", true);
    parte(EditObsBol, "upper(d.docobsbol)", true);
    // An amount that can't be read ends the search here, before the query is closed, so the list
    // on screen and its marks survive.
    std::optional<TDecimal> valor;
    if (!LerValorDigitado(EditValor, valor))
        return;
    // Sent as text and cast to numeric, so the comparison is exact to the cent and no binary
    // fraction gets in.
    if (valor)
        sql += QStringLiteral(" and round(d.docv, 2) = cast(") + marcador(valor->Texto()) + QStringLiteral(" as numeric)");
    sql += QStringLiteral(" order by d.docdvenc, d.docnum");
    QueryDoc.Close();
    QueryDoc.SetSQL(sql);
    QueryDoc.SetParams(valores);
    AbrirDataSet(QueryDoc);
    // The new rows come in unmarked, so this brings the labels back to zero.
    totalizar();
    // An empty list offers nothing to edit, so the grid turns read only and selects whole rows;
    // with rows it goes back to single cells.
    const bool vazio = QueryDoc.IsEmpty();
    DBGridDoc->SetReadOnly(vazio);
    DBGridDoc->setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Fills the second tab with titles in status 'BA'. Its filters are separate from those of the
// first tab, and the totals are left alone because they belong to the open list.
void TFormBaiRC::SelecionarBaixados()
{
    // Here "montante" is value plus interest minus discount: 100 with interest 2 and discount 5
    // gives 97. The join to the partner is an inner one, so a title needs a partner row to be
    // listed.
    QString sql = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, d.doccod, d.docdvenc, d.docdpag, d.docdbai, d.docdemi, "
        "cast(d.docdlan as date) as docdlan, d.docv, p.pardes, p.parfone, tc.tctdoc as cob, d.docnum, d.docbancod, "
        "d.docag, d.doccc, d.docsta, (d.docv + d.docjurosb - d.docdescb) as montante, "
        "f_atraso(cast(d.docdbai as date), d.docdvenc, cast(d.docdpag as date)) as atraso, d.docjurosb, d.docdescb, "
        "cast(d.docobs as varchar(254)) as docobs, cast(d.doc_notafiscal as varchar(254)) as doc_notafiscal, "
        "d.docnn, cast(d.docobsbol as varchar(254)) as docobsbol, p.parcnpjcpf, d.docrcaparcod, d.docsit, "
        "r.rotacod, r.rotades, m.muncod, m.mundes "
        "from doc d join par p on p.parcod = d.docdevparcod join tc on tc.tccod = d.doctccod "
        "left join mun m on m.muncod = p.parmuncod left join cli on cli.cliparcod = d.docdevparcod "
        "left join loc l on l.loccod = cli.cliloccod left join rota r on r.rotacod = l.locrotacod "
        "where d.docempparcod = :0 and d.docsta in ('BA') and d.doctipo in (%1)")
                      .arg(Direcao() == QLatin1String("RECEBER") ? QStringLiteral("'CRC','CRO'")
                                                                 : QStringLiteral("'CPF','CPO'"));
    QVariantList valores{Sessao().Empresa};
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    // In the order of the combo's entries. With nothing selected the index is -1, which qMax turns
    // into 0, so "docdlan" is used.
    static const char* const kDatas[] = {"docdlan", "docdvenc", "docdbai", "docdpag", "docdemi"};
    if (!CheckQDataQ->isChecked())
        sql += QStringLiteral(" and cast(d.%1 as date) between ")
                   .arg(QLatin1String(kDatas[qMax(0, cbTipoDataQ->currentIndex())])) +
               marcador(DTPInicioQ->date()) + QStringLiteral(" and ") + marcador(DTPFimQ->date());
    if (const QString t = EditDevQ->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docdevparcod = ") + marcador(t.toInt());
    if (const QString t = EditDocQ->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docnum like ") + marcador(QLatin1Char('%') + t + QLatin1Char('%'));
    if (const QString t = EditNFQ->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.doc_notafiscal like ") + marcador(QLatin1Char('%') + t + QLatin1Char('%'));
    sql += QStringLiteral(" order by d.docdvenc");
    QueryDocQui.Close();
    QueryDocQui.SetSQL(sql);
    QueryDocQui.SetParams(valores);
    AbrirDataSet(QueryDocQui);
}

// ---- marking and amounts --------------------------------------------------------------------------------------------

void TFormBaiRC::marcar(bool marca)
{
    // Changes the current row only and leaves the totals to the caller. Setting or clearing the
    // payment date fires aoMudarDataPagamento, which redoes the days late and, where suggested,
    // interest, fine and paid value.
    QueryDoc.Edit();
    if (marca) {
        QueryDoc[u"check"].SetAsString(QStringLiteral("X"));
        QueryDoc[u"docdpag"].SetAsDate(dataSugerida());
        // A title without a document number takes the invoice text shown in the list; a number
        // already there is kept.
        if (QueryDoc[u"docnum"].AsString().trimmed().isEmpty())
            QueryDoc[u"docnum"].SetAsString(QueryDoc[u"doc_notafiscal"].AsString());
    } else {
        QueryDoc[u"check"].SetAsString(QStringLiteral(" "));
        QueryDoc[u"docdpag"].Clear();
    }
    QueryDoc.Post();
}

void TFormBaiRC::AlternarMarcacao()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    // An account is required to mark but not to unmark, so a row whose account was emptied after
    // marking can still be released.
    const bool marcado = QueryDoc[u"check"].AsString() == QLatin1String("X");
    if (!marcado && QueryDoc[u"doc_conta_id"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Esse documento não possui uma conta."), tmAdvertencia);
        return;
    }
    marcar(!marcado);
    totalizar();
}

// Unlike a double click, this passes over titles without an account and shows no message.
void TFormBaiRC::MarcarTodos()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGridDoc->Columns(0);
    // As on the other tab, the caption remembers the last action, and this click does the
    // opposite.
    const bool marcar_ = coluna->TitleCaption() != QLatin1String("X");
    {
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            const bool marcado = QueryDoc[u"check"].AsString() == QLatin1String("X");
            // Rows already marked are skipped, because marking again would replace a payment date
            // the clerk typed.
            if (marcar_ && !marcado && QueryDoc[u"doc_conta_id"].AsInteger() > 0)
                marcar(true);
            else if (!marcar_ && marcado)
                marcar(false);
        }
        QueryDoc.First();
    }
    coluna->SetTitleCaption(marcar_ ? QStringLiteral("X") : QStringLiteral(" "));
    totalizar();
}

// Counts and sums the marked rows from scratch each time, so no running total can drift. The
// results also feed the message shown after a settlement. A closed query gives zeros.
void TFormBaiRC::totalizar()
{
    m_quantidade = 0;
    m_totalDocumentos = {};
    m_totalPago = {};
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([this](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            ++m_quantidade;
            m_totalDocumentos = m_totalDocumentos + QueryDoc[u"docv"].AsDecimal();
            m_totalPago = m_totalPago + QueryDoc[u"valor_pag"].AsDecimal();
        });
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtde"))
        ->setText(QStringLiteral("Qt Documentos selecionados: %1").arg(m_quantidade));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotal"))
        ->setText(QStringLiteral("Valor Total Documentos selecionados: ") + Moeda(m_totalDocumentos));
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotalPago"))
        ->setText(QStringLiteral("Valor Total Pago Documentos selecionados: ") + Moeda(m_totalPago));
}

// Discount, interest or fine changed: the paid value follows.
void TFormBaiRC::aoMudarValores(TField&)
{
    // Writing the paid value fires its own handler. Without the flag, a title of 100 with discount
    // 5, interest 2 and fine 1, paid 98, would be rewritten there as a discount of 2 with no
    // interest.
    if (m_recalculando)
        return;
    m_recalculando = true;
    QueryDoc[u"valor_pag"].SetAsDecimal(QueryDoc[u"docv"].AsDecimal() - QueryDoc[u"docdescb"].AsDecimal() +
                                        QueryDoc[u"docjurosb"].AsDecimal() + QueryDoc[u"docmultab"].AsDecimal());
    m_recalculando = false;
    totalizar();
}

// The paid value typed: below the value of a title that is not provisioned, the difference is a discount; above
// it, interest.
void TFormBaiRC::aoMudarValorPago()
{
    if (m_recalculando)
        return;
    m_recalculando = true;
    const TDecimal valor = QueryDoc[u"docv"].AsDecimal(), pago = QueryDoc[u"valor_pag"].AsDecimal();
    // Only "N" counts as not provisioned; a blank or any other value is treated as provisioned.
    const bool provisionado = QueryDoc[u"docprovisionado"].AsString() != QLatin1String("N");
    // A title of 100 paid at 90 gets a discount of 10 and its interest is cleared.
    if (pago < valor && !provisionado) {
        QueryDoc[u"docdescb"].SetAsDecimal(valor - pago);
        QueryDoc[u"docjurosb"].SetAsDecimal({});
    } else if (pago <= valor) {
        // Reached when the amounts are equal, or when a provisioned title is paid below its value:
        // 90 on 100 then records no discount.
        QueryDoc[u"docjurosb"].SetAsDecimal({});
        QueryDoc[u"docdescb"].SetAsDecimal({});
    } else {
        // Paid at 120, the title of 100 gets interest of 20 and its discount is cleared, whether
        // provisioned or not.
        QueryDoc[u"docjurosb"].SetAsDecimal(pago - valor);
        QueryDoc[u"docdescb"].SetAsDecimal({});
    }
    m_recalculando = false;
    totalizar();
}

// A new payment date: the days late, and the interest and fine to that day when the company suggests them.
void TFormBaiRC::aoMudarDataPagamento()
{
    if (m_recalculando)
        return;
    // Unmarking clears the date, which makes it invalid here; the tests below rely on that.
    const QDate pagamento = QueryDoc[u"docdpag"].AsDate();
    const QDate vencimento = QueryDoc[u"docdvenc"].AsDate();
    m_recalculando = true;
    // With a date the count can be negative: due on the 10th and paid on the 8th gives -2. Without
    // one it runs to the server's today and stops at 0.
    QueryDoc[u"dias_atraso"].SetAsInteger(pagamento.isValid() ? int(vencimento.daysTo(pagamento))
                                                              : int(qMax<qint64>(0, vencimento.daysTo(m_hoje))));
    if (m_sugValorJuros && pagamento.isValid() && QueryDoc[u"docprovisionado"].AsString() == QLatin1String("N")) {
        // Asks the same function as the list does, but to the chosen payment date instead of the
        // current day. The value travels as text to keep its exact decimals.
        const QVariantList r =
            AbrirConsultaValor(QStringLiteral("select fcalcjurosvljuros, coalesce(fcalcjurosvlmora, 0) from "
                                              "f_calc_juros(:0, cast(:1 as date), cast(:2 as numeric), :3, "
                                              "cast(:4 as date))"),
                               QVariantList{Sessao().Empresa, vencimento, QueryDoc[u"docv"].AsDecimal().Texto(),
                                            QStringLiteral("J"), pagamento})
                .toList();
        // A result that gives no number counts as zero, so the sum below always has both parts.
        QueryDoc[u"docjurosb"].SetAsDecimal(TDecimal::DeTexto(r.value(0).toString()).value_or(TDecimal()));
        QueryDoc[u"docmultab"].SetAsDecimal(TDecimal::DeTexto(r.value(1).toString()).value_or(TDecimal()));
        // The discount already on the row is kept: 200 with no discount, interest 3.20 and fine 4
        // gives 207.20.
        QueryDoc[u"valor_pag"].SetAsDecimal(QueryDoc[u"docv"].AsDecimal() - QueryDoc[u"docdescb"].AsDecimal() +
                                            QueryDoc[u"docjurosb"].AsDecimal() + QueryDoc[u"docmultab"].AsDecimal());
    }
    m_recalculando = false;
    totalizar();
}

// A column title clicked: the first row whose value starts with what the clerk types.
void TFormBaiRC::buscar(TDataSet& Lista, TColumn& Coluna)
{
    // A column without a field has nothing to search, so the click is ignored.
    if (!Lista.Active() || Lista.IsEmpty() || !Coluna.Field())
        return;
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca de Documentos"),
                        QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QLatin1Char('.'), texto))
        return;
    // Case is ignored and the start of the value is enough: "sil" finds "Silva". If nothing
    // matches, the clerk is told.
    if (!Lista.Locate(Coluna.Field()->FieldName(), texto.toUpper(), loCaseInsensitive | loPartialKey))
        MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}

void TFormBaiRC::AtribuirMesmoValor()
{
    // The helper reports through the callback; an empty notice puts the usual F9 hint back in the
    // status bar.
    AtribuirValorMarcados(*DBGridDoc, QStringLiteral("check"), [this](const QString& aviso) {
        StatusBar1->DefinirTextoPainel(0, aviso.isEmpty() ? QStringLiteral("[F9] Atribuir mesmo valor para o campo")
                                                          : aviso);
    });
}

void TFormBaiRC::CheckAgrupaClick()
{
    // CheckCobDist may be on only together with CheckAgrupa. This is one half of that rule:
    // switching the grouping off takes the other option with it.
    if (!CheckAgrupa->isChecked())
        CheckCobDist->setChecked(false);
}

void TFormBaiRC::CheckCobDistClick()
{
    // The other half: switching it on brings the grouping along. The two can't chase each other,
    // since each acts on the opposite state.
    if (CheckCobDist->isChecked())
        CheckAgrupa->setChecked(true);
}

void TFormBaiRC::CheckDescChequeClick()
{
    // Only clearing has an effect; ticking this option leaves the other two as they are.
    if (!CheckDescCheque->isChecked())
        CheckCobDist->setChecked(false);
}

// ---- settling ---------------------------------------------------------------------------------------------------------

// The open advance vouchers of the payrolls the marked titles belong to.
QList<int> TFormBaiRC::vales()
{
    // Gathers the codes first and sends them as one array parameter. With no marked title the
    // array is empty and no voucher is found.
    QList<int> codigos;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
            codigos << QueryDoc[u"doccod"].AsInteger();
    });
    // The inner select goes from the marked titles to their payrolls, skipping a payroll code of 0
    // or null, and the outer one from those payrolls to their 'CRV' titles still open. Distinct
    // keeps a voucher with several matching rows from being settled twice.
    TQuery q(QStringLiteral(
        "select distinct v.doccod from doc v "
        "join cde cv on cv.cdedoccod = v.doccod and cv.cdecprpgcprempparcod = v.docempparcod "
        "join cpr fv on fv.cprempparcod = cv.cdecprpgcprempparcod and fv.cprcod = cv.cdecprpgcprcod "
        "where v.doctipo = 'CRV' and v.docsta not in ('BA','RN','EX','DD') and fv.cprfolhacod in ("
        "  select f.cprfolhacod from cpr f join cde c on c.cdecprpgcprempparcod = f.cprempparcod "
        "   and c.cdecprpgcprcod = f.cprcod where f.cprfolhacod > 0 and c.cdedoccod = any(cast(:0 as int[]))) "
        "order by v.doccod"));
    q.Open(ListaInteiros(codigos));
    QList<int> lista;
    for (q.First(); !q.Eof(); q.Next())
        lista << q[u"doccod"].AsInteger();
    return lista;
}

void TFormBaiRC::tbGravarClick()
{
    // Asks before anything else. The marks, the desk and the rules of the service are checked only
    // after a yes.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir com a baixa?"), tmConfirmacao) != mrYes)
        return;
    if (!QueryDoc.Active())
        return;
    TDMDoc doc(this);
    doc.Dialogo.Confirmar = [](const QString& p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; };
    doc.Dialogo.Avisar = [](const QString& a) { MostrarMensagem(a, tmAdvertencia); };
    TQuery vale;
    // What the clerk is told once the settlement is written (the selection's count and amount, as its labels show).
    const int quantidade = m_quantidade;
    const TDecimal pago = m_totalPago;
    // Stays false when a validation returns false without throwing, so no success text is shown
    // then.
    bool baixou = false;
    try {
        // Lives in the try block, so it is destroyed before a catch block shows its message.
        TAguarde aguarde(2);
        // A cell still being edited is not in the row yet; posting it first brings the last typed
        // value into the settlement.
        if (QueryDoc.IsEditing())
            QueryDoc.Post();
        // The service receives the whole dataset, so the filter is what limits it to marked
        // titles. Each way out from here must switch it off again.
        QueryDoc.SetFilter(QStringLiteral("check = 'X'"));
        QueryDoc.SetFiltered(true);
        if (QueryDoc.IsEmpty())
            throw std::runtime_error("Selecione ao menos um documento.");
        // Empty or non-numeric text converts to 0 and is refused just below.
        const int caixa = EditCxCod->text().trimmed().toInt();
        if (caixa <= 0)
            throw std::runtime_error("Informe o Caixa.");
        const QList<int> codigosVales = vales();
        if (!codigosVales.isEmpty()) {
            QStringList c;
            for (int v : codigosVales)
                c << QString::number(v);
            // Gives the vouchers the field names the service reads from the marked titles. They
            // count as paid on their due date, at value less discount: 300 with discount 20 pays
            // 280. The codes in the text are integers read from the database.
            vale.SetSQL(QStringLiteral("select v.doccod, v.docempparcod, v.docnum, v.docv, v.docdescb, "
                                       "v.docjurosb, v.docv - v.docdescb as valor_pag, v.docdvenc as docdpag, "
                                       "v.doc_conta_id, v.doc_cc_id, v.doctccod, v.docbancod, v.docag, v.doccc, "
                                       "cast(v.docobs as varchar(254)) as docobs, p.pardes from doc v "
                                       "left join par p on p.parcod = v.docdevparcod where v.doccod in (") +
                        c.join(u',') + QStringLiteral(") order by v.doccod"));
            vale.Open();
        }
        // Reading is done by now; the validations and both settlements share this transaction, so
        // titles and vouchers are written together or not at all.
        TControleTransacao::Iniciar(this);
        try {
            // Both sets are validated before either is written, so a refused voucher also holds
            // back the titles. Without vouchers the second validation is skipped, as that query
            // was never opened.
            if (doc.ValidarBaixaDocumentos(QueryDoc, caixa, CheckAgrupa->isChecked(), CheckCobDist->isChecked()) &&
                (codigosVales.isEmpty() ||
                 doc.ValidarBaixaDocumentos(vale, caixa, CheckAgrupa->isChecked(), CheckCobDist->isChecked()))) {
                doc.BaixarDocumentos(QueryDoc, caixa, Direcao(), CheckDescCheque->isChecked(),
                                     CheckAgrupa->isChecked(), false);
                // Always "RECEBER", whatever the screen's direction, because the vouchers are
                // 'CRV' titles even when the payroll is a payable.
                if (!codigosVales.isEmpty())
                    doc.BaixarDocumentos(vale, caixa, QStringLiteral("RECEBER"), CheckDescCheque->isChecked(),
                                         CheckAgrupa->isChecked(), true);
                baixou = true;
            }
            // Also reached when a validation returned false; in that case neither settlement call
            // has run.
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // Undoes the transaction for any kind of exception, then passes it on to the handlers
            // below, which choose the message.
            TControleTransacao::Cancelar(this);
            throw;
        }
    } catch (const TExcecaoDataSet& e) {
        // This kind of failure keeps the list as it is, so the clerk can correct a row and save
        // again with the marks in place.
        QueryDoc.SetFiltered(false);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        // Other failures, including the missing selection or desk above, read the list again,
        // which drops the marks and corrections made in it.
        QueryDoc.SetFiltered(false);
        SelecionarAbertos();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The filter goes first, or the freshly read rows, none of them marked, would all be hidden.
    // The reload also resets the totals, which is why the message uses the copies taken at the
    // start.
    QueryDoc.SetFiltered(false);
    SelecionarAbertos();
    if (baixou)
        StatusBar1->DefinirTextoPainel(0, QStringLiteral("Baixa gravada: %1 documento(s), total pago %2")
                                              .arg(quantidade)
                                              .arg(Moeda(pago)));
}

void TFormBaiRC::bbImprimirReciboClick()
{
    // Each code is followed by a comma and a final 0 closes the list: titles 12 and 15 give
    // "P_DOCCOD=12,15,0". The text being empty is also the test for nothing marked.
    QString parametros;
    if (QueryDocQui.Active())
        QueryDocQui.VisitarRegistros([&](bool) {
            if (QueryDocQui[u"check"].AsString() == QLatin1String("X"))
                parametros += QString::number(QueryDocQui[u"doccod"].AsInteger()) + QLatin1Char(',');
        });
    if (parametros.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documento."), tmInformacao);
        return;
    }
    MostrarGerenciadorImpressao(Direcao() == QLatin1String("RECEBER") ? QStringLiteral("RECIBO_CRECEB")
                                                                      : QStringLiteral("RECIBO_CPAG"),
                                QStringLiteral("P_DOCCOD=") + parametros + QLatin1Char('0'));
}

void TFormBaiRC::bbEstornarClick()
{
    // Unlike this screen, the reversal has a class for each direction, so the choice is made by
    // class name and no property is passed.
    AbrirTela(Direcao() == QLatin1String("RECEBER") ? QStringLiteral("TFormBaiEstCR") : QStringLiteral("TFormBaiEstCP"));
}

void TFormBaiRC::tbSairClick()
{
    // Closes without the question that Escape asks.
    close();
}

} // namespace tavoren
