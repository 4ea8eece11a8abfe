/*
 * Turns the filters into one numbered-parameter select, keeps the resulting cheques in a cached
 * list, and hands the marked ones to the return service. The constructor prepares QueryDoc first,
 * then builds the components on it, then attaches marking, totals and the reason lookup to the
 * grid. QueryDoc is the state shared by all steps: listing replaces its rows, a double click marks
 * them, and saving narrows it to the marked rows while it checks and collects them. Whatever way
 * saving ends, that filter has to come off again, or the unmarked cheques would stay hidden.
 */
#include "UnFormDevDoc.h"

#include "finance/services/UnDevolucaoCheques.h"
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

#include <QApplication>

namespace tavoren {

namespace {

// The list's columns; every row keeps its company. The return date proposed is the screen's (:0).
const char* const kSelecao =
    "select cast(' ' as varchar(1)) as check, d.doccod, d.docempparcod, d.docdemi, d.doc_notafiscal, d.docsta, "
    "d.docdvenc, d.docv, d.docnum, d.docag, d.doccc, d.docbancod, d.docdevparcod, p.pardes as clides, "
    "cast(:0 as date) as doccheqdevdt, coalesce(d.doctdvchcod, 0) as doctdvchcod, "
    "cast(coalesce(m.tdvchdes, '') as varchar(40)) as linha, d.doctccod, tc.tcdes, d.docdesc, d.docjuros, d.docdpag, "
    "d.docdbai, d.docdonocxcod, d.docfunparcod, d.docdepositdt, d.docdepositusuparcod, d.doccustoddt, "
    "d.doccustodusuparcod, d.docantecipdt, d.docantecipusuparcod, cast(d.docobs as varchar(254)) as docobs "
    "from doc d join tc on d.doctccod = tc.tccod join par p on d.docdevparcod = p.parcod "
    "left join tdvch m on m.tdvchcod = d.doctdvchcod "
    "where d.doctipo in ('CRC','CRO') and d.docsta in ('BA','AN','CS') and tc.tctdoc in ('CH','CHDV')";

// The situations of the filter: the column whose date bounds it.
const char* const kColunaSituacao[] = {nullptr, "docdepositdt", "doccustoddt", "docantecipdt"};
// Indexed by the position in cbOrdem, so the entries must keep the combo's order. Company and
// document code end each one, which keeps cheques with the same number, date or name in a fixed
// sequence.
const char* const kOrdem[] = {" order by d.docnum, d.docempparcod, d.doccod",
                              " order by d.docdvenc, d.docempparcod, d.doccod",
                              " order by d.docdemi, d.docempparcod, d.doccod",
                              " order by p.pardes, d.docempparcod, d.doccod"};

// These names repeat the result columns of kSelecao, in the same order; a column added to or
// renamed in the select has to be changed here too.
std::vector<TFieldDef> CamposLista()
{
    std::vector<TFieldDef> campos;
    for (const char* nome :
         {"check", "doccod", "docempparcod", "docdemi", "doc_notafiscal", "docsta", "docdvenc", "docv", "docnum", "docag",
          "doccc", "docbancod", "docdevparcod", "clides", "doccheqdevdt", "doctdvchcod", "linha", "doctccod", "tcdes",
          "docdesc", "docjuros", "docdpag", "docdbai", "docdonocxcod", "docfunparcod", "docdepositdt",
          "docdepositusuparcod", "doccustoddt", "doccustodusuparcod", "docantecipdt", "docantecipusuparcod", "docobs"})
        campos.push_back(TFieldDef(nome));
    for (TFieldDef& c : campos)
        if (QStringList{QStringLiteral("docv"), QStringLiteral("docdesc"), QStringLiteral("docjuros")}.contains(c.FieldName()))
            c.Money();
    return campos;
}

} // namespace

// The fields for buttons, edits and grid are null until Construir runs, so everything that touches
// them comes after it.
TFormDevDoc::TFormDevDoc(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, true)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks, dates and reasons stay in the list: the return is written by its service.
    QueryDoc.SetCachedUpdates(true);
    QueryDoc.SetFieldDefs(CamposLista());
    // Abort raises EAbort, so the grid can't append a blank row that stands for no cheque.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    // tbGravar is read when the event runs, not now, so the dataset must not be opened before
    // Construir has filled that pointer.
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };

    Componentes.Construir(AreaCliente(), DeclaracaoFormDevDoc(), {{"doc", &DsDoc}});
    setWindowTitle(QStringLiteral("Devolução de Cheques"));
    // Just the mark (column 0), the return date and the reason accept typing, and white shows the
    // clerk which they are.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
        TColumn* c = DBGrid1->Columns(i);
        const bool editavel = i == 0 || c->FieldName == QLatin1String("doccheqdevdt")
                              || c->FieldName == QLatin1String("doctdvchcod");
        c->SetReadOnly(!editavel);
        if (editavel)
            c->SetColor(Qt::white);
    }
    m_marcas = new TGridCustomizado(DBGrid1);
    m_marcas->DefinirColunaMarcacao(DBGrid1->Columns(0));
    // The total follows docv, the cheque's value, and is written to the status bar whenever the
    // marking helper totals again.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) { mostrarTotal(c.ObterTotal(QStringLiteral("docv"))); };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    // The reason's cell: its list on the space bar, a typed code checked on leaving, its description beside it.
    m_motivos = new TCriadorLookupGrid(DBGrid1);
    m_motivos->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("doctdvchcod")), {&QueryDoc[u"linha"]},
                               Lookups::TipoDevolucaoCheque);
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    // Stays read-only until a selection brings rows; tbSelecionarClick lifts it.
    DBGrid1->SetReadOnly(true);

    for (QLineEdit* e : {EditCli, EditBanCod})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    cbSituacao->setCurrentIndex(0);
    cbOrdem->setCurrentIndex(0);
    // Connected after the combo got its first index, so that setting does not fire it. A new order
    // runs the whole selection again, which drops the marks and also takes in filters changed
    // since the last listing.
    connect(cbOrdem, &QComboBox::currentIndexChanged, this, [this] {
        if (QueryDoc.Active())
            tbSelecionarClick();
    });
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // proposed dates.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPVencDe, DTPVencAte, DTPConc, DtiSit, DtfSit})
        d->setDate(hoje);
    PreencherCaixaUsuario(EditCxCod, Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes")));
    tbGravar->setEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Total Cheques a Devolver"));
    mostrarTotal(0);
}

void TFormDevDoc::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormDevDoc::mostrarTotal(double Total)
{
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), Total));
}

// Parameter :0 is already taken by the return date inside kSelecao, so the filters count from :1.
// With the due dates bounded and client 57 typed, the dates become :1 and :2 and the client :3.
void TFormDevDoc::tbSelecionarClick()
{
    QString sql = QString::fromLatin1(kSelecao);
    QVariantList valores{DTPConc->date()};
    // Adds the value and returns the marker for the place it just took, so text and value stay
    // paired even if two calls in one expression run in either order.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    // The cast drops the time of day, so the last day counts in full.
    if (!cbQualquerdataDtVenc->isChecked())
        sql += QStringLiteral(" and cast(d.docdvenc as date) between ") + marcador(DTPVencDe->date())
               + QStringLiteral(" and ") + marcador(DTPVencAte->date());
    // Index 0, or no selection (-1), adds no condition, and the null first entry of
    // kColunaSituacao is never read. With any date accepted, the column must still be filled in.
    if (const int s = cbSituacao->currentIndex(); s > 0 && s < 4) {
        const QString coluna = QStringLiteral("d.") + QString::fromLatin1(kColunaSituacao[s]);
        sql += QStringLiteral(" and ") + coluna + QStringLiteral(" is not null");
        if (!cbQualquerDataSit->isChecked())
            sql += QStringLiteral(" and cast(") + coluna + QStringLiteral(" as date) between ")
                   + marcador(DtiSit->date()) + QStringLiteral(" and ") + marcador(DtfSit->date());
    }
    if (const QString t = EditCli->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docdevparcod = ") + marcador(t.toInt());
    // Finds the text anywhere in the number: 123 is sent as %123%. Bank, branch and account below
    // must match exactly.
    if (const QString t = EditNF->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.doc_notafiscal like ") + marcador(QStringLiteral("%") + EscaparLike(t) + u'%');
    if (const QString t = EditNumCheque->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docnum like ") + marcador(QStringLiteral("%") + EscaparLike(t) + u'%');
    if (const QString t = EditBanCod->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docbancod = ") + marcador(t.toInt());
    if (const QString t = EditAgencia->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.docag = ") + marcador(t);
    if (const QString t = EditContaCorrente->text().trimmed(); !t.isEmpty())
        sql += QStringLiteral(" and d.doccc = ") + marcador(t);
    // No selection gives -1, which qBound turns into the first order.
    sql += QString::fromLatin1(kOrdem[qBound(0, cbOrdem->currentIndex(), 3)]);
    try {
        QueryDoc.Close();
        QueryDoc.SetSQL(sql);
        QueryDoc.SetParams(valores);
        AbrirDataSet(QueryDoc);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    mostrarTotal(0);
    const bool vazio = QueryDoc.IsEmpty();
    tbGravar->setEnabled(!vazio);
    // An empty list selects whole rows and refuses typing; a filled one selects single cells, with
    // the cursor put on the reason, the value every marked cheque must have.
    DBGrid1->SetReadOnly(vazio);
    DBGrid1->setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (!vazio) {
        DBGrid1->SetSelectedIndex(DBGrid1->ColumnByFieldName(QStringLiteral("doctdvchcod"))->Index());
        DBGrid1->setFocus();
    }
}

// The reason is checked only when its own cell is the one clicked; from another column the mark is
// toggled without it, and devolverMarcados later refuses a marked cheque that has no reason.
void TFormDevDoc::DBGrid1DblClick()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TField* campo = DBGrid1->SelectedField();
    if (campo && campo->FieldName() == QLatin1String("doctdvchcod")) {
        const int motivo = campo->AsInteger();
        if (motivo <= 0) {
            MostrarMensagem(QStringLiteral("Informe a Alínea para reapresentar o cheque."), tmAdvertencia);
            return;
        }
        if (AbrirConsultaValor(QStringLiteral("select tdvchsigla from tdvch where tdvchcod=:0"), motivo)
                .toString()
                .trimmed()
            == QLatin1String("DR")) {
            MostrarMensagem(QStringLiteral("Alínea ") + Lookups::TipoDevolucaoCheque.Descricao(motivo)
                                + QStringLiteral(" não permite a reapresentação de cheques."),
                            tmAdvertencia);
            return;
        }
    }
    m_marcas->AlternarMarcacao();
}

// devolverMarcados can leave by an early return or an exception with its filter still on, so the
// filter is removed here for every outcome. EAbort ends the operation without a message.
void TFormDevDoc::tbGravarClick()
{
    try {
        devolverMarcados();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    QueryDoc.SetFiltered(false);
    QueryDoc.EnableControls();
}

void TFormDevDoc::devolverMarcados()
{
    // A mark or reason still being typed is posted first; otherwise the filter and the loop below
    // could miss it.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    QueryDoc.SetFilter(QStringLiteral("check = 'X'"));
    QueryDoc.SetFiltered(true);
    const QDateTime data(DTPConc->date(), QTime(0, 0));
    if (!ValidarDataCaixa(EditCxCod, data))
        return;
    if (QueryDoc.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Prosseguir devolução?"), tmConfirmacao) != mrYes)
        return;
    TDatabase& banco = TControleTransacao::ObterDatabase();
    // Both registrations are checked before any cheque is collected, so a missing one stops the
    // operation with nothing written.
    if (CobrancaChequeDevolvido(banco) < 1) {
        MostrarMensagem(QStringLiteral("Para essa operação é necessário cadastrar cobrança \"CHDV\" para cheque "
                                       "devolvido."),
                        tmAdvertencia);
        return;
    }
    if (TipoMovimentoChequeDevolvido(banco) < 1) {
        MostrarMensagem(QStringLiteral("Para essa operação é necessário cadastrar um tipo de movimentação de caixa com "
                                       "sigla \"CHDV\" para estorno de cheque por motivo de devolução."),
                        tmAdvertencia);
        return;
    }
    QList<TChequeDevolvido> cheques;
    // The filter leaves only marked rows to walk. One without a reason ends the whole operation,
    // including the cheques already collected, because the service has not been called yet.
    for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
        if (QueryDoc[u"doctdvchcod"].AsInteger() <= 0) {
            MostrarMensagem(QStringLiteral("Informe o motivo de devolução do documento ") + QueryDoc[u"docnum"].AsString()
                                + QStringLiteral("."),
                            tmInformacao);
            return;
        }
        // Each cheque carries the return date of its own row, which may differ from the DTPConc
        // date passed once for the whole operation.
        cheques.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger(),
                        QueryDoc[u"doctdvchcod"].AsInteger(), QueryDoc[u"doccheqdevdt"].AsDateTime().date()});
    }
    const QList<QString> devolvidos = DevolverCheques(
        banco, cheques, {.Caixa = EditCxCod->text().trimmed().toInt(), .Data = DTPConc->date(), .Usuario = Sessao().Usuario});
    // Told once the returns are committed, one cheque at a time.
    for (qsizetype i = 0; i < devolvidos.size(); ++i)
        MostrarMensagem(QStringLiteral("Cheque devolvido com sucesso."), tmInformacao);
    // The filter must go before the list is read again: the new rows come with blank marks, so
    // check = 'X' would hide them all and the list would look empty.
    QueryDoc.SetFiltered(false);
    tbSelecionarClick();
}

void TFormDevDoc::tbSairClick()
{
    close();
}

void TFormDevDoc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape is handled here with the list's dataset and then cleared, so the base form does not
    // act on it a second time.
    if (Key == Qt::Key_Escape) {
        TratarTeclasFormulario(&QueryDoc, Key, Shift, this);
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
