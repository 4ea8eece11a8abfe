/*
 * Settles payables against receivables, with a possible remainder becoming a new title. Two
 * parallel lists share one set of methods through an index, 0 for payables and 1 for receivables,
 * which selects the query, the grid, the cell helper and the totals. Marks and typed amounts stay
 * in the cached lists; totalizar sums the marked rows and calcularDiferenca turns the two sums
 * into the difference and the enabled controls. m_operacao says whether a payment is being put
 * together, and it gates the searches, the marks and the saving. Saving takes one snapshot of the
 * screen, validates it and then pays with that same snapshot.
 */
#include "UnPagDoc.h"

#include "UnBuscaDoc.h"

#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>

namespace tavoren {

namespace {

// The decimal's ten-thousandths are divided for display, 1530000 giving 153.0; the sums themselves
// are kept in TDecimal.
QString Dinheiro(TDecimal v)
{
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), double(v.Decimilesimos()) / 10000.0);
}

// Empty, non-numeric or overflowing text gives 0, so an unfilled code reaches the payment as 0.
int Inteiro(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The cells the clerk corrects; the others only show. The mark is the double click's and the space bar's.
const char* const kEditaveis[] = {"docnum",  "docdescb", "docjurosb",    "valor_pag", "docdpag",
                                  "docbancod", "docag",  "doccc", "doc_conta_id", "doctccod"};

} // namespace

// The lists are wired after the controls exist and before limparTela, whose totalizar goes through
// both queries and their labels.
TFormPagDoc::TFormPagDoc(QWidget* parent) : TFormBase(parent), DsDocPag(&QDocPag, false), DsDocRec(&QDocRec, false)
{
    DefinirAjudaBotao(this, 61);
    QDocPag.Name = QStringLiteral("QDocPag");
    QDocRec.Name = QStringLiteral("QDocRec");
    Componentes.Construir(AreaCliente(), DeclaracaoFormPagDoc(), {{"pag", &DsDocPag}, {"rec", &DsDocRec}});
    DBGrid1 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    DBGrid2 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2"));
    EditPagCxCod = Componentes.Controle<QLineEdit>(QStringLiteral("EditPagCxCod"));
    EditRecCxCod = Componentes.Controle<QLineEdit>(QStringLiteral("EditRecCxCod"));
    CheckPagAgrupLanc = Componentes.Controle<QCheckBox>(QStringLiteral("CheckPagAgrupLanc"));
    CheckRecAgrupLanc = Componentes.Controle<QCheckBox>(QStringLiteral("CheckRecAgrupLanc"));
    ligarLista(0);
    ligarLista(1);
    // The difference's account is of its direction: credit for a receivable, debit for a payable.
    if (auto* conta = EditConta->findChild<TCriadorLookup*>())
        conta->ValoresTela = [this] {
            return QVariantList{m_diferenca.Tipo == QLatin1String("CRO") ? QStringLiteral("RECEBER")
                                                                          : QStringLiteral("PAGAR")};
        };
    // A company setting, "S" for yes, read once per form; marcar uses it to propose the due date
    // as the payment date.
    m_sugVencimento = AbrirConsultaValor(QStringLiteral("select conf_sug_dtpag_venc from conf where confempparcod = :0"),
                                         Sessao().Empresa)
                          .toString() == QLatin1String("S");
    limparTela();
}

// Gives one list its hooks. The index is captured by value in the handlers, so both lists run the
// same code without knowing about each other.
void TFormPagDoc::ligarLista(int i)
{
    TQuery& q = lista(i);
    TDBGrid* g = grade(i);
    // The lists are never applied: the payment is the title services'.
    q.SetCachedUpdates(true);
    // Abort cancels an insert silently: rows come from the search and cannot be added in the grid.
    q.BeforeInsert = [](TDataSet&) { Abort(); };
    q.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docdescb"), QStringLiteral("docjurosb"),
                        QStringLiteral("valor_pag"), QStringLiteral("docdesc"), QStringLiteral("docjuros")});
    // Runs at every open, so the change handlers are attached again to the fields of the list just
    // opened.
    q.AfterOpen = [this, i, g](TDataSet& d) {
        for (const char* nome : {"docdescb", "docjurosb", "valor_pag"}) {
            const QString campo = QString::fromLatin1(nome);
            // The field's name goes along because recalcularValorPagar works in a different
            // direction for the amount than for discount and interest.
            d[campo].OnChange = [this, i, campo](TField&) { recalcularValorPagar(i, campo); };
        }
        // The code cells' lists (space bar) and checks on leaving; their descriptions follow.
        LigarCodigosBaixa(d, *g, *m_celulas[i], !m_celulasLigadas[i],
                          [i] { return i == 0 ? QStringLiteral("PAGAR") : QStringLiteral("RECEBER"); });
        // The negated flag passed above is true at the first open alone, so the cell helper is
        // told to do its one-time part once per grid while the rest is repeated.
        m_celulasLigadas[i] = true;
    };
    DefinirColunasEditaveis(*g, kEditaveis, Qt::white);
    g->ColumnByFieldName(QStringLiteral("valor_pag"))->SetFontBold(true);
    // Has to exist before the list is first opened, because AfterOpen dereferences it.
    m_celulas[i] = new TCriadorLookupGrid(g);
    g->OnDblClick = [this, i](TDBGrid&) { MarcarDocumento(i); };
    g->OnTitleClick = [this, i](TDBGrid&, TColumn& c) { MarcarTodosOuLocalizar(i, c); };
    g->OnDrawColumnCell = [this, i](TDBGrid& grid, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                    bool selecionada) {
        // Takes the status from the row being painted, not from the query's current record, which
        // would give every row the same colour.
        const QString status = lista(i).RecordValue(linha, lista(i)[u"docsta"].Index()).toString().trimmed();
        grid.DefaultDrawColumnCell(p, r, linha, c, selecionada, CorStatusTitulo(status));
    };
    // The space bar opens a code cell's list; on the mark it marks; anywhere else it is swallowed.
    TEventosControle* ev = TEventosControle::De(g);
    // The handler already on the grid is captured and runs first, so the cell helper's own
    // treatment of the key is kept.
    ev->OnKeyPress = [this, i, g, celulas = ev->OnKeyPress](QWidget* w, QChar& k) {
        if (celulas)
            celulas(w, k);
        if (k != u' ')
            return;
        // A null character swallows the space, so it does not start typing in an editable cell.
        k = QChar();
        if (g->SelectedIndex() == 0)
            MarcarDocumento(i);
    };
}

void TFormPagDoc::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
}

// ---- the screen's states ----------------------------------------------------------------------------------------

void TFormPagDoc::habilitarOperacao(bool ativa)
{
    // The flag is set before the controls because it is what the other methods test. A new payment
    // can start only while none is in progress.
    m_operacao = ativa;
    tbNovo->setEnabled(!ativa);
    for (const char* nome : {"bbSelPag", "bbSelRec", "GroupBoxBaixaPag", "GroupBoxBaixaRec"})
        Componentes.Controle<QWidget>(QString::fromLatin1(nome))->setEnabled(ativa);
    // A grid also needs rows: during an operation, a list not yet searched stays disabled.
    for (int i = 0; i < 2; ++i)
        grade(i)->setEnabled(ativa && lista(i).Active() && !lista(i).IsEmpty());
}

// Returns to the idle screen. The lists are not closed here, so callers that end a payment close
// them first; the totals then come out as zero.
void TFormPagDoc::limparTela()
{
    for (QLineEdit* e : {EditPagCxCod, EditRecCxCod, Editvalor, EditTCCod, EditConta, EditDifCxCod, EditCC_id,
                         MEditVenc, EditBanco, EditAgencia, EditContaCorrente, EditDocCheque})
        e->clear();
    for (const char* nome : {"EditPagCxDes", "EditRecCxDes", "EditTCDes", "EditContaDes", "EditDifCxDes", "EditCCDes"})
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->clear();
    CheckPagAgrupLanc->setChecked(false);
    CheckRecAgrupLanc->setChecked(false);
    m_totais[0] = m_totais[1] = {};
    // Must come before totalizar, since that ends in calcularDiferenca, which decides on the save
    // button from m_operacao.
    habilitarOperacao(false);
    totalizar();
}

// Fixes the server's day for the whole operation: marcar uses m_hoje for each row, so a payment
// put together around midnight keeps one date.
void TFormPagDoc::tbNovoClick()
{
    m_hoje = ObterDataHoraServidor().date();
    habilitarOperacao(true);
    MEditVenc->setText(m_hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The flag alone does not refresh the save button or the difference group; this call does.
    calcularDiferenca();
}

// With rows, the grid is editable cell by cell; without them, it is read-only and selects whole
// rows.
void TFormPagDoc::configurarGrade(int i)
{
    TDBGrid* g = grade(i);
    const bool linhas = lista(i).Active() && !lista(i).IsEmpty();
    g->SetReadOnly(!linhas);
    g->setSelectionBehavior(linhas ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    g->setEnabled(m_operacao && linhas);
    // The caption doubles as the mark-all switch, so a new list has to start from blank, meaning
    // not all marked.
    g->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    if (linhas)
        g->SetSelectedIndex(0);
}

// The search dialog receives the list and the grid directly. After a selection, the old totals no
// longer belong to the rows, so the grid is set up anew and the sums are taken again.
void TFormPagDoc::buscarDocumentos(int i)
{
    if (!m_operacao)
        return;
    auto* busca = new TFormBuscaDoc(lista(i), *grade(i), i == 0 ? QStringLiteral("FORNECEDOR") : QStringLiteral("CLIENTE"));
    busca->AposSelecionar = [this, i] {
        m_totais[i] = {};
        configurarGrade(i);
        totalizar();
    };
    busca->ShowModal();
}

void TFormPagDoc::bbSelPagClick() { buscarDocumentos(0); }

void TFormPagDoc::bbSelRecClick() { buscarDocumentos(1); }

// ---- marks, amounts and totals ----------------------------------------------------------------------------------

void TFormPagDoc::marcar(int i, bool marca)
{
    // Changes the current row alone and leaves the totals to the caller, so that marking a whole
    // list adds up once at the end and not once per row.
    TQuery& q = lista(i);
    q.Edit();
    if (marca) {
        q[u"check"].SetAsString(QStringLiteral("X"));
        // With the setting on, a payable due on the 20th and marked on the 12th gets the 20th; a
        // receivable, or a payable without a due date, gets the 12th.
        q[u"docdpag"].SetAsDate(i == 0 && m_sugVencimento && !q[u"docdvenc"].IsNull() ? q[u"docdvenc"].AsDate()
                                                                                       : m_hoje);
    } else {
        q[u"check"].SetAsString(QStringLiteral(" "));
        // An unmarked row keeps no payment date, so marking it again proposes one afresh.
        q[u"docdpag"].Clear();
    }
    q.Post();
}

// Flips the mark; a value other than "X", the blank included, counts as unmarked.
void TFormPagDoc::MarcarDocumento(int i)
{
    TQuery& q = lista(i);
    if (!m_operacao || !q.Active() || q.IsEmpty())
        return;
    marcar(i, q[u"check"].AsString() != QLatin1String("X"));
    totalizar();
}

// The first column marks or unmarks all rows, the others search for a text in their field.
void TFormPagDoc::MarcarTodosOuLocalizar(int i, TColumn& coluna)
{
    TQuery& q = lista(i);
    if (!m_operacao || !q.Active() || q.IsEmpty())
        return;
    if (coluna.Index() == 0) {
        TAguarde aguarde(2);
        // The caption tells what the last click did: anything but "X" marks everything, "X"
        // unmarks everything. Marks made one by one do not change it.
        const bool marca = coluna.TitleCaption() != QLatin1String("X");
        {
            // The guard lives in the inner block so that the controls are off just for the walk
            // and come back before the caption changes.
            TControlesDesligados guarda(q);
            for (q.First(); !q.Eof(); q.Next())
                marcar(i, marca);
            q.First();
        }
        coluna.SetTitleCaption(marca ? QStringLiteral("X") : QStringLiteral(" "));
    } else if (coluna.Field()) {
        QString texto;
        if (PerguntarTexto(QStringLiteral("Busca de Documentos"),
                           QStringLiteral("Informe (o/a) ") + coluna.TitleCaption() + QLatin1Char('.'), texto) &&
            !q.Locate(coluna.Field()->FieldName(), texto, loCaseInsensitive | loPartialKey))
            MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
    }
    totalizar();
}

// A discount or interest typed gives the amount to pay; an amount typed gives the discount (below the value) or the
// interest (above it): a title is always used in full.
void TFormPagDoc::recalcularValorPagar(int i, const QString& campo)
{
    // Setting a field below fires its OnChange, which comes back here; without this flag,
    // discount, interest and amount would keep recalculating each other.
    if (m_recalculando)
        return;
    TQuery& q = lista(i);
    m_recalculando = true;
    const TDecimal valor = q[u"docv"].AsDecimal();
    if (campo == QLatin1String("valor_pag")) {
        const TDecimal pago = q[u"valor_pag"].AsDecimal();
        // For a title of 100,00, an amount of 95,00 gives a discount of 5,00 and no interest;
        // 103,00 gives interest of 3,00 and no discount. The opposite field is zeroed so that the
        // three stay consistent.
        if (valor > pago) {
            q[u"docdescb"].SetAsDecimal(valor - pago);
            q[u"docjurosb"].SetAsDecimal({});
        } else {
            // Equal: neither discount nor interest, so what is shown is what is paid.
            q[u"docjurosb"].SetAsDecimal(pago - valor);
            q[u"docdescb"].SetAsDecimal({});
        }
    } else {
        // Both may be present in this direction: 100,00 with a discount of 2,00 and interest of
        // 3,00 gives 101,00 to pay.
        q[u"valor_pag"].SetAsDecimal(valor - q[u"docdescb"].AsDecimal() + q[u"docjurosb"].AsDecimal());
    }
    m_recalculando = false;
    totalizar();
}

// Recounts both lists from the rows each time instead of adjusting running sums, so no path of
// marking or editing can leave a stale amount behind. A closed list counts as zero.
void TFormPagDoc::totalizar()
{
    const char* const rotulos[2][2] = {{"LabelValorTotalPag", "LabelValorPagoPag"},
                                       {"LabelValorTotalRec", "LabelValorPagoRec"}};
    for (int i = 0; i < 2; ++i) {
        TQuery& q = lista(i);
        TTotais t;
        if (q.Active())
            q.VisitarRegistros([&](bool) {
                if (q[u"check"].AsString() != QLatin1String("X"))
                    return;
                t.Valor = t.Valor + q[u"docv"].AsDecimal();
                t.Pago = t.Pago + q[u"valor_pag"].AsDecimal();
            });
        m_totais[i] = t;
        Componentes.Controle<QLabel>(QString::fromLatin1(rotulos[i][0]))
            ->setText(QStringLiteral("Valor Total: ") + Dinheiro(t.Valor));
        Componentes.Controle<QLabel>(QString::fromLatin1(rotulos[i][1]))
            ->setText(QStringLiteral("Valor Total a ser Pago: ") + Dinheiro(t.Pago));
    }
    // The difference depends on both sums, so it follows after the loop has stored them.
    calcularDiferenca();
}

// Works on the amounts to pay, discount and interest included, not on the face values. An empty
// type means the two sides match and no new title arises.
void TFormPagDoc::calcularDiferenca()
{
    m_diferenca = CalcularDiferencaPagamento(m_totais[0].Pago, m_totais[1].Pago);
    // A difference title makes sense only when both lists have rows; saving, below, asks for just
    // one of them.
    const bool ambas = QDocPag.Active() && !QDocPag.IsEmpty() && QDocRec.Active() && !QDocRec.IsEmpty();
    if (m_diferenca.Tipo.isEmpty()) {
        GroupBoxDiferenca->setTitle(QStringLiteral("Diferença"));
        Editvalor->clear();
    } else {
        GroupBoxDiferenca->setTitle(m_diferenca.Tipo == QLatin1String("CPF")
                                        ? QStringLiteral("Diferença - Novo Documento a Pagar")
                                        : QStringLiteral("Diferença - Novo Documento a Receber"));
        if (ambas)
            Editvalor->setText(Dinheiro(m_diferenca.Valor));
    }
    const bool algumaLista = (QDocPag.Active() && !QDocPag.IsEmpty()) || (QDocRec.Active() && !QDocRec.IsEmpty());
    tbGravar->setEnabled(m_operacao && algumaLista);
    GroupBoxDiferenca->setEnabled(m_operacao && ambas && !Editvalor->text().isEmpty());
}

// ---- saving -----------------------------------------------------------------------------------------------------

QList<TDocumentoPagamento> TFormPagDoc::Marcados(int i)
{
    // The result follows the list's order and holds marked rows alone; mostrarRecusa relies on
    // this when it turns a position back into a row.
    TQuery& q = lista(i);
    QList<TDocumentoPagamento> r;
    if (!q.Active())
        return r;
    q.VisitarRegistros([&](bool) {
        if (q[u"check"].AsString() != QLatin1String("X"))
            return;
        TDocumentoPagamento d;
        d.Empresa = q[u"docempparcod"].AsInteger();
        d.Codigo = q[u"doccod"].AsInteger();
        d.Status = q[u"docsta"].AsString().trimmed();
        d.Numero = q[u"docnum"].AsString().trimmed();
        d.Parceiro = q[u"pardes"].AsString();
        d.Devedor = q[u"docdevparcod"].AsInteger();
        d.Valor = q[u"docv"].AsDecimal();
        d.DescontoB = q[u"docdescb"].AsDecimal();
        d.JurosB = q[u"docjurosb"].AsDecimal();
        // A blank payment date becomes an invalid QDate, so the validation can tell it from a real
        // day.
        d.DataPagamento = q[u"docdpag"].IsNull() ? QDate() : q[u"docdpag"].AsDate();
        d.Conta = q[u"doc_conta_id"].AsInteger();
        d.TipoCobranca = q[u"doctccod"].AsInteger();
        d.Banco = q[u"docbancod"].AsInteger();
        d.Agencia = q[u"docag"].AsString().trimmed();
        d.ContaCorrente = q[u"doccc"].AsString().trimmed();
        d.NotaFiscal = q[u"doc_notafiscal"].AsString();
        r << d;
    });
    return r;
}

// Copies the screen into plain data, so validation and payment no longer depend on the controls.
TPagamentoDocumentos TFormPagDoc::pagamento()
{
    TPagamentoDocumentos p;
    p.Pagar = {Marcados(0), Inteiro(EditPagCxCod), CheckPagAgrupLanc->isChecked()};
    p.Receber = {Marcados(1), Inteiro(EditRecCxCod), CheckRecAgrupLanc->isChecked()};
    TDocumentoDiferenca& d = p.Diferenca;
    d.TipoCobranca = Inteiro(EditTCCod);
    d.Conta = Inteiro(EditConta);
    d.CentroCusto = Inteiro(EditCC_id);
    d.Caixa = Inteiro(EditDifCxCod);
    // Text that is not a full date in this format gives an invalid QDate.
    d.Vencimento = QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy"));
    d.Numero = EditDocCheque->text().trimmed();
    d.Banco = Inteiro(EditBanco);
    d.Agencia = EditAgencia->text().trimmed();
    d.ContaCorrente = EditContaCorrente->text().trimmed();
    p.Empresa = Sessao().Empresa;
    p.Usuario = Sessao().Usuario;
    return p;
}

// A refusal shown where it belongs: the list's row and cell, or the difference's edit.
void TFormPagDoc::mostrarRecusa(const TRecusaPagamento& r)
{
    // Lists 0 and 1 are the grids and 2 is the difference. Linha counts marked rows from 0, so
    // with rows 2, 5 and 7 of the grid marked, Linha 1 means row 5.
    if (r.Lista < 2 && r.Linha >= 0) {
        TQuery& q = lista(r.Lista);
        // Starts at -1 so that the first marked row becomes 0. The break leaves the cursor on the
        // refused row.
        int marcado = -1;
        for (q.First(); !q.Eof(); q.Next())
            if (q[u"check"].AsString() == QLatin1String("X") && ++marcado == r.Linha)
                break;
        // A field without a column in the grid still gets its row shown, just without a selected
        // cell.
        if (TColumn* c = grade(r.Lista)->ColumnByFieldName(r.Campo))
            grade(r.Lista)->SetSelectedIndex(c->Index());
        grade(r.Lista)->setFocus();
    }
    MostrarMensagem(QString::fromUtf8(r.what()), r.Informacao ? tmInformacao : tmAdvertencia);
    // The focus is set after the message is dismissed, so the user lands in the field to be
    // corrected.
    if (r.Lista == 2)
        if (auto* e = Componentes.Controle<QLineEdit>(r.Campo))
            e->setFocus();
}

// Validation and payment are separate steps with separate handlers, and a refusal from either one
// goes to mostrarRecusa. The screen is cleared only after the payment has returned normally.
void TFormPagDoc::tbGravarClick()
{
    if (!m_operacao)
        return;
    // A cell still being edited is posted first, so its amount enters the snapshot.
    for (TQuery* q : {&QDocPag, &QDocRec})
        if (q->IsEditing())
            q->Post();
    const TPagamentoDocumentos p = pagamento();
    TDialogoBaixa dialogo;
    // The validation asks and warns through these callbacks, which keeps the message boxes in the
    // form.
    dialogo.Confirmar = [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    dialogo.Avisar = [](const QString& aviso) { MostrarMensagem(aviso, tmAdvertencia); };
    TDatabase& banco = TControleTransacao::ObterDatabase();
    try {
        // False ends the saving without a further message; refusals that need one arrive as
        // exceptions.
        if (!ValidarPagamentoDocumentos(banco, p, dialogo))
            return;
    } catch (const TRecusaPagamento& r) {
        mostrarRecusa(r);
        return;
    }
    try {
        PagarComDocumentos(banco, p);
    } catch (const TRecusaPagamento& r) {
        mostrarRecusa(r);
        return;
    } catch (const std::exception& e) {
        // Nothing was written: the marks and what was typed stay, to be corrected and saved again.
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // Closed before limparTela so that the totals and the grids' state are computed from no rows.
    QDocPag.Close();
    QDocRec.Close();
    limparTela();
    MostrarMensagem(QStringLiteral("Pagamento efetuado com sucesso."), tmInformacao);
}

// Esc gives up the payment in progress after a question. The key is consumed even when the answer
// is no, so the base class does not act on it as well.
void TFormPagDoc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_operacao) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            QDocPag.Close();
            QDocRec.Close();
            limparTela();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Pending means an operation with at least one marked title of value in either list. Cancelling
// just drops the flag, since the form is about to close; a refused closing sets caNone and skips
// the base class.
void TFormPagDoc::FormClose(TCloseAction& Action)
{
    TDadosTelaFuncoes dados;
    dados.edicaoPendente = [this] { return m_operacao && (m_totais[0].Valor > TDecimal() || m_totais[1].Valor > TDecimal()); };
    dados.cancelarEdicao = [this] { m_operacao = false; };
    dados.fechar = [this] {
        QDocPag.Close();
        QDocRec.Close();
    };
    if (!FecharTela(this, &dados)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
