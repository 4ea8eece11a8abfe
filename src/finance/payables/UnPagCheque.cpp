/*
 * Drives one cheque through three states, held in m_estado, and derives from that state which
 * buttons, fields and marks respond. Selecting reopens QueryDoc with open payables and starts an
 * entry; saving collects the marked rows and hands them to PagarComChequeProprio; the issued
 * cheque is then reread through QueryCheque, the same route a searched cheque takes into
 * mostrarCheque. The marks exist in QueryDoc's cache alone, and m_total is recomputed from them by
 * totalizar, so a change to the marks or the list has to be followed by that call. Both print
 * commands read the saved row in QueryCheque and refuse to run outside the issued state.
 */
#include "UnPagCheque.h"

#include "UnImpressaoCheque.h"

#include "finance/services/UnChequeProprio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QRegularExpression>

namespace tavoren {

namespace {

// TDecimal counts ten-thousandths, so 1530000 is divided into 153.0 before formatting. The double
// serves display alone; sums and comparisons in this form stay in TDecimal.
QString Dinheiro(TDecimal v)
{
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), double(v.Decimilesimos()) / 10000.0);
}

// An amount typed or shown ("153,00", "1.234,50"); 0 when it is none.
TDecimal Valor(const QLineEdit* e) { return TDecimal::DeTextoDigitado(e->text()).value_or(TDecimal()); }

// Blank text, letters or a number too large for int all give 0, which the callers treat as no
// code. " 000123 " gives 123, so the zero padding of a cheque number does no harm.
int Inteiro(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// The blank "check" column is made up by the query so that the grid has a field to mark. Both
// joins are inner: a title whose party or doctccod finds no row is not listed. Titles already
// settled (docdbai filled) or in one of the four excluded states are left out.
TTrechoSQL SQLTitulosPagarCheque(int Parceiro, bool QualquerData, QDate Inicio, QDate Fim)
{
    TTrechoSQL s(QStringLiteral(
        "select doccod, cast('' as varchar(1)) as check, docempparcod, doctipo, docsta, docdvenc, doctccod, tcdes, "
        "docv, docdesc, docjuros, docnum, docbancod, docag, doccc, docdevparcod, cast(docdlan as date) as docdlan, "
        "docdsta, docfunparcod, docrcaparcod, docdescb, docjurosb, doc_cart_codigo, doc_d_competencia, "
        "doc_notafiscal, pardes, cast(docobs as varchar(254)) as docobs "
        "from doc join par on docdevparcod = parcod join tc on doctccod = tccod "
        "where doctipo in ('CPF','CPO') and docdbai is null and docsta not in ('RN','BA','EX','AC')"));
    // Each optional piece counts its placeholders from :0 and brings its own values, so one
    // condition can be dropped without renumbering the other.
    if (Parceiro > 0)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {Parceiro});
    // Both dates are included by "between"; a start later than the end lists nothing.
    if (!QualquerData)
        s += TTrechoSQL(QStringLiteral(" and docdvenc between :0 and :1"), {Inicio, Fim});
    s += QStringLiteral(" order by docdvenc, doccod");
    return s;
}

// The order matters here: the queries get their hooks first, Construir then creates the controls
// and fills the member pointers, and what uses those pointers follows. The state is set last
// because mudarEstado touches the buttons and edits.
TFrmPagCheque::TFrmPagCheque(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false), DsCheque(&QueryCheque, false)
{
    DefinirAjudaBotao(this, 61);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryCheque.Name = QStringLiteral("QueryCheque");
    // Marks live in the list only: the payment is the title service's.
    QueryDoc.SetCachedUpdates(true);
    // Abort cancels the insert silently, so the grid cannot add a row that is not a title.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docdesc"), QStringLiteral("docjuros"),
                               QStringLiteral("docdescb"), QStringLiteral("docjurosb")});
    // Runs at every open and takes the mark's read-only flag from the state at that moment. That
    // is why tbSelecionarClick sets m_estado before it reopens the query.
    QueryDoc.AfterOpen = [this](TDataSet& d) { d[u"check"].SetReadOnly(m_estado != TEstado::Emissao); };
    QueryCheque.DeclararDinheiro({QStringLiteral("cheq_valor"), QStringLiteral("cheq_juros")});
    // A single cheque by id. The number is cast to integer here, while the search in tbBuscarClick
    // compares the column with "like".
    QueryCheque.SetSQL(QStringLiteral(
        "select cheq_id, cheq_dlanc, cheq_funparcod, cast(cheq_numero as integer) as cheq_numero, cheq_valor, "
        "cheq_ban_id, cheq_agencia, cheq_ccorr, cheq_emitente, cheq_nominal, cheq_juros from cheque "
        "where cheq_id = :0"));
    Componentes.Construir(AreaCliente(), DeclaracaoFrmPagCheque(), {{"doc", &DsDoc}});
    // The description edit is created by the lookup of EditCxCod and has no member bound in the
    // declaration, so it is fetched by name.
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    // Typing in the cells is off and whole rows are selected; marking goes through m_marcas
    // instead.
    DBGridDoc->SetReadOnly(true);
    DBGridDoc->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_marcas = new TGridCustomizado(DBGridDoc);
    m_marcas->DefinirColunaMarcacao(DBGridDoc->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // A total recalculated by the grid helper comes back to totalizar, which keeps m_total and the
    // label in step with the marks.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo&) { totalizar(); };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    // The title of the check column marks every row with the wait window up.
    DBGridDoc->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        // A title click before anything is listed has no rows to work on.
        if (!QueryDoc.Active() || QueryDoc.IsEmpty())
            return;
        if (c.Index() == 0) {
            TAguarde aguarde(2);
            m_marcas->ClicarTitulo(c);
            // Marking all walks the rows, so the cursor is put back on the first one.
            QueryDoc.First();
        } else {
            m_marcas->ClicarTitulo(c);
        }
    };

    // A desk chosen: its next number, agency and account, the company as issuer, no payee yet.
    connect(EditCxDes, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // Without a description there is no valid desk, so its number, agency and account go too.
        // Issuer and payee are left as they are.
        if (texto.isEmpty()) {
            for (QLineEdit* e : {EditNCheque, EditAg, EditCC})
                e->clear();
            return;
        }
        // The lookup's extra descriptions are taken by position: 1 the next number, 2 the agency,
        // 3 the account. value() gives an empty string when the list is shorter.
        const QStringList c = Lookups::CaixaCheque.Descricoes(Inteiro(EditCxCod));
        EditNCheque->setText(c.value(1));
        EditAg->setText(c.value(2).trimmed());
        EditCC->setText(c.value(3).trimmed());
        EditEmitente->setText(Lookups::Parceiro.Descricao(Sessao().Empresa));
        EditNominal->clear();
        // The number now shown is the proposal again, whatever was typed for the previous desk.
        m_numeroDigitado = false;
    });
    // textEdited fires for the user's typing and not for setText, so filling in the proposal does
    // not count as a typed number. tbGravarClick turns this flag into Proposto.
    connect(EditNCheque, &QLineEdit::textEdited, this, [this] { m_numeroDigitado = true; });
    TEventosControle::De(EditNCheque)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    // A party changed and left: its titles listed at once.
    TEventosControle::De(EditDev)->OnExit = [this, anterior = TEventosControle::De(EditDev)->OnExit](QWidget* w) {
        // The handler already installed on the edit is kept and runs first, since this assignment
        // would otherwise replace it.
        if (anterior)
            anterior(w);
        // ParceiroListado holds the party text of the last listing. Leaving the field unchanged
        // does not relist, which would discard the marks and the cheque being entered; an emptied
        // field does not list either.
        if (EditDev->property("ParceiroListado").toString() != EditDev->text().trimmed() &&
            !EditDev->text().trimmed().isEmpty())
            tbSelecionarClick();
    };
    if (auto* b = RGTipoImpressao->findChild<QRadioButton*>(QStringLiteral("RGTipoImpressao_0")))
        b->setChecked(true);
    mudarEstado(TEstado::Consulta);
}

// The set-up below runs at the first show alone, so showing the form again keeps the dates the
// user chose.
void TFrmPagCheque::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    // The filter and posting dates start from the server's day, not from the workstation's clock.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {dti, dtf, dtLan})
        d->setDate(hoje);
    totalizar();
}

// Sole place where the state and the controls change together. Entry enables saving, the cheque's
// fields and the marks; the issued state enables the two print buttons; browsing enables none of
// these.
void TFrmPagCheque::mudarEstado(TEstado Estado)
{
    m_estado = Estado;
    tbGravar->setEnabled(Estado == TEstado::Emissao);
    sbImprimirCheque->setEnabled(Estado == TEstado::Emitido);
    sbCopia->setEnabled(Estado == TEstado::Emitido);
    // An open list has to be switched here, because AfterOpen has already run; a closed one gets
    // its flag when it opens.
    if (QueryDoc.Active())
        QueryDoc[u"check"].SetReadOnly(Estado != TEstado::Emissao);
    // A blocked field carries the reason it takes no typing, which differs between a cheque
    // already issued and one not yet started.
    for (QLineEdit* e : {EditCxCod, EditNCheque, EditEmitente, EditNominal, EditValor})
        DefinirSemDigitacao(e, Estado != TEstado::Emissao,
                            Estado == TEstado::Emitido
                                ? QStringLiteral("Este cheque já foi emitido: clique em \"Selecionar\" para emitir outro.")
                                : QStringLiteral("Clique em \"Selecionar\" para listar os títulos a pagar e emitir o "
                                                 "cheque."));
    Componentes.Controle<QAbstractButton>(QStringLiteral("sbCx"))->setEnabled(Estado == TEstado::Emissao);
}

// Clearing EditCxDes fires its textChanged handler, which clears the number, agency and account as
// well; the repetition changes nothing. The typed flag goes back to false so that the next cheque
// starts with a proposed number.
void TFrmPagCheque::limparCheque()
{
    for (QLineEdit* e : {EditCxCod, EditCxDes, EditValor, EditJuros, EditNCheque, EditAg, EditCC, EditEmitente,
                         EditNominal})
        e->clear();
    m_numeroDigitado = false;
}

// The helper's total is a double, so 153.1 times 10000 is rounded to 1531000 before it becomes a
// TDecimal. Without the rounding, a binary remainder could upset the comparison with the cheque's
// value.
void TFrmPagCheque::totalizar()
{
    // The grid's total is rounded to cents: exact in ten-thousandths.
    m_total = TDecimal::DeDecimilesimos(qRound64(m_marcas->Catalogo().ObterTotal(QStringLiteral("docv")) * 10000));
    LabelTotal->setText(Dinheiro(m_total));
}

// Starts a new entry from any state, dropping the marks and the cheque on screen.
void TFrmPagCheque::tbSelecionarClick()
{
    dtLan->setDate(ObterDataHoraServidor().date());
    // Recorded before the listing so that leaving the party field afterwards does not list the
    // same party again.
    EditDev->setProperty("ParceiroListado", EditDev->text().trimmed());
    // Set ahead of the reopening because AfterOpen reads it; mudarEstado below then brings the
    // controls into line.
    m_estado = TEstado::Emissao;
    ReabrirDataSet(QueryDoc, SQLTitulosPagarCheque(Inteiro(EditDev), ChkQdata->isChecked(), dti->date(), dtf->date()));
    // The new list has no marks, so the check column's title must not keep a caption from the
    // previous one.
    DBGridDoc->Columns(0)->SetTitleCaption(QString());
    // The cheque shown before is released, leaving no saved row behind the entry for the print
    // commands.
    QueryCheque.Close();
    limparCheque();
    mudarEstado(TEstado::Emissao);
    totalizar();
}

// Rewrites the typed value in money format and derives the interest from m_total. With 100,00
// marked, 105,00 gives 5,00 of interest, while 95,00 gives 0,00 and is left for the check in
// tbGravarClick.
void TFrmPagCheque::EditValorExit()
{
    if (EditValor->text().trimmed().isEmpty()) {
        EditValor->setText(Dinheiro({}));
        EditJuros->setText(Dinheiro({}));
        return;
    }
    const TDecimal v = Valor(EditValor);
    EditValor->setText(Dinheiro(v));
    EditJuros->setText(Dinheiro(v > m_total ? v - m_total : TDecimal()));
}

// Everything is checked against the marks as they stand at this moment, then the service writes.
// Each early return leaves the entry open with its values.
void TFrmPagCheque::tbGravarClick()
{
    if (m_estado != TEstado::Emissao || !QueryDoc.Active())
        return;
    // A mark still being edited is posted first, so that it is part of the titles and of the
    // total.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    // A title is identified by company and code together, in that order.
    QList<std::pair<int, int>> titulos;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
            titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
    });
    totalizar();
    // Stops an empty selection, and also marked titles whose values add up to zero.
    if (m_total == TDecimal()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    // Marks may have changed since the value was left. If 105,00 was typed over 100,00 and another
    // 5,00 was then marked, the interest must drop from 5,00 to 0,00 before the comparison.
    EditValorExit();
    TNovoCheque c;
    c.Valor = Valor(EditValor);
    c.Juros = Valor(EditJuros);
    if (!ConfereValorCheque(c.Valor, c.Juros, m_total)) {
        MostrarMensagem(QStringLiteral("Soma total das parcelas não confere com o valor do cheque."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de documentos a serem pagos: %1. Prosseguir o pagamento?")
                            .arg(titulos.size()),
                        tmConfirmacao) != mrYes)
        return;
    const auto avisar = [](const QString& m, QWidget* foco) {
        MostrarMensagem(m, tmAdvertencia);
        if (foco)
            foco->setFocus();
    };
    // The number and value are checked after the confirmation; each refusal puts the focus on the
    // field to be filled.
    if (EditNCheque->text().trimmed().isEmpty())
        return avisar(QStringLiteral("Informe o número do cheque"), EditNCheque);
    if (c.Valor <= TDecimal())
        return avisar(QStringLiteral("Informe o valor do cheque"), EditValor);
    c.Caixa = Inteiro(EditCxCod);
    c.Numero = Inteiro(EditNCheque);
    // Tells the service whether the number is the desk's proposal or the user's own choice. The
    // number returned in e may differ from this one, and the message below handles that.
    c.Proposto = !m_numeroDigitado;
    c.Emitente = EditEmitente->text().trimmed();
    c.Nominal = EditNominal->text().trimmed();
    c.Usuario = Sessao().Usuario;
    TChequeEmitido e;
    try {
        // TRecusaCheque is caught ahead of std::exception because its text is shown as it is,
        // while other errors get a prefix saying that the saving failed.
        e = PagarComChequeProprio(TControleTransacao::ObterDatabase(), c, titulos);
    } catch (const TRecusaCheque& r) {
        MostrarMensagem(QString::fromUtf8(r.what()), tmAdvertencia);
        return;
    } catch (const std::exception& r) {
        // Nothing was written: the cheque stays in entry with its values.
        MostrarMensagem(QStringLiteral("Erro ao gravar o cheque.\r\n") + QString::fromUtf8(r.what()), tmAdvertencia);
        return;
    }
    QString mensagem = QStringLiteral("Pagamento efetuado com sucesso.");
    // Both numbers are shown with six digits, 123 as 000123, so the user can correct the paper
    // cheque if another station took the proposed number.
    if (e.Numero != c.Numero)
        mensagem += QStringLiteral("\r\nO cheque %1 foi emitido em outra estação: este cheque é o número %2.")
                        .arg(c.Numero, 6, 10, QLatin1Char('0'))
                        .arg(e.Numero, 6, 10, QLatin1Char('0'));
    MostrarMensagem(mensagem, tmInformacao);
    // The cheque just issued is shown, ready to be printed.
    QueryCheque.Close();
    // The cheque is reread by the id the service returned, so the screen shows what was stored and
    // not what was typed.
    QueryCheque.SetParams({e.Id});
    AbrirDataSet(QueryCheque);
    mostrarCheque();
}

// Cancelling the search, or a search that leaves QueryCheque without a row, returns before
// anything on the screen is changed.
void TFrmPagCheque::tbBuscarClick()
{
    if (!MostrarPesquisaDataSource(TConsultaBusca("select cheq_id, cheq_numero, cheq_valor, cheq_nominal, cheq_ban_id, "
                                                  "cheq_agencia, cheq_ccorr from cheque where cheq_numero like :0 "
                                                  "order by cheq_id desc"),
                                   &DsCheque, nullptr, true) ||
        !QueryCheque.Active() || QueryCheque.IsEmpty())
        return;
    mostrarCheque();
}

// Expects QueryCheque on the cheque's row. The titles are found by number, bank, agency and
// account, and the "X" passed to the query makes them arrive marked, so totalizar adds them up
// like marks made by hand.
void TFrmPagCheque::mostrarCheque()
{
    const QString numero = QueryCheque[u"cheq_numero"].AsString();
    ReabrirDataSet(QueryDoc, SQLTitulosCheque(numero, QueryCheque[u"cheq_ban_id"].AsInteger(),
                                              QueryCheque[u"cheq_agencia"].AsString(),
                                              QueryCheque[u"cheq_ccorr"].AsString(), QStringLiteral("X")));
    // Comes after the reopening: when an entry was in progress, AfterOpen still saw that state and
    // left the marks writable, and this call locks them.
    mudarEstado(TEstado::Emitido);
    totalizar();
    EditValor->setText(Dinheiro(QueryCheque[u"cheq_valor"].AsDecimal()));
    EditJuros->setText(Dinheiro(QueryCheque[u"cheq_juros"].AsDecimal()));
    // The row read by QueryCheque has no desk code, so the desk is looked up by bank, account and
    // agency, trimmed on both sides. If several match, the lowest code is taken; with none, both
    // desk fields stay empty.
    const QVariant caixa =
        AbrirConsultaValor(QStringLiteral("select cxcod from cx where cxbancod = :0 and trim(cxcc) = :1 and "
                                          "trim(cxag) = :2 order by cxcod limit 1"),
                           QVariantList{QueryCheque[u"cheq_ban_id"].AsInteger(),
                                        QueryCheque[u"cheq_ccorr"].AsString().trimmed(),
                                        QueryCheque[u"cheq_agencia"].AsString().trimmed()});
    // The code goes in before the description: setting the description fires the handler that
    // reads EditCxCod and proposes a next number, agency, account and issuer, and clears the
    // payee.
    EditCxCod->setText(caixa.toInt() > 0 ? caixa.toString() : QString());
    EditCxDes->setText(caixa.toInt() > 0 ? Lookups::CaixaCheque.Descricao(caixa) : QString());
    // This and the fields below must be set after the description, or that handler would overwrite
    // the saved cheque's data with the desk's proposals.
    EditNCheque->setText(QStringLiteral("%1").arg(QueryCheque[u"cheq_numero"].AsInteger(), 6, 10, QLatin1Char('0')));
    EditAg->setText(QueryCheque[u"cheq_agencia"].AsString());
    EditCC->setText(QueryCheque[u"cheq_ccorr"].AsString());
    EditEmitente->setText(QueryCheque[u"cheq_emitente"].AsString());
    EditNominal->setText(QueryCheque[u"cheq_nominal"].AsString());
}

// The company is itself a row of par, so its city is reached through parmuncod. A null result
// gives an empty string.
QString TFrmPagCheque::municipioEmpresa() const
{
    return AbrirConsultaValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"),
                              Sessao().Empresa)
        .toString();
}

// Gathers the saved cheque's data, not the edits on screen, and writes it to the chosen port.
void TFrmPagCheque::sbImprimirChequeClick()
{
    if (m_estado != TEstado::Emitido || !QueryCheque.Active() || QueryCheque.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhum cheque para ser impresso!"), tmInformacao);
        return;
    }
    const QString porta = ObterPortaImpressora();
    // No port chosen ends the command without a message.
    if (porta.isEmpty())
        return;
    TDadosImpressaoCheque d;
    d.Banco = QueryCheque[u"cheq_ban_id"].AsInteger();
    d.Valor = QueryCheque[u"cheq_valor"].AsDecimal();
    d.Nominal = QueryCheque[u"cheq_nominal"].AsString();
    d.Municipio = municipioEmpresa();
    // The date line takes the server's current day, so a cheque printed again later carries the
    // day of that printing.
    d.Data = ObterDataHoraServidor().date();
    // Checked before TImpressaoTexto is created, so a bank without a layout starts no print run.
    if (!LayoutChequeConfigurado(d.Banco)) {
        MostrarMensagem(QStringLiteral("O Layout de cheque para este banco Não está configurado!"), tmAdvertencia);
        return;
    }
    TImpressaoTexto impressao(porta, QStringLiteral("cheque.txt"));
    ImprimirChequeBanco(impressao, d);
    impressao.Fechar();
}

// The copy combines the saved cheque with the rows of QueryDoc. The amount in words is asked for
// as one line of 200 characters; its filler is lower-case x and hyphens, while the words are upper
// case, so the trailing pattern removes the filler alone.
void TFrmPagCheque::sbCopiaClick()
{
    if (m_estado != TEstado::Emitido || !QueryCheque.Active() || QueryCheque.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Keeps a second click from starting another copy while this one runs; both exits below enable
    // the button again.
    sbCopia->setEnabled(false);
    // Index 1 is the second option of the group, the one with the logo.
    const bool logo = RGTipoImpressao->property("ItemIndex").toInt() == 1;
    const QDate hoje = ObterDataHoraServidor().date();
    const QString data = municipioEmpresa() + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd")) +
                         QStringLiteral(" de ") + ObterNomeMes(hoje.month()) + QStringLiteral(" de ") +
                         QString::number(hoje.year());
    // Names and values are paired by position, so anything appended to one list must be appended
    // to the other, as with the logo below.
    QStringList nomes{QStringLiteral("Data"), QStringLiteral("BanDes")};
    QStringList valores{data, EditCxDes->text()};
    const QString imagem =
        AbrirConsultaValor(QStringLiteral("select conf_arq_logo from conf where confempparcod = :0"), Sessao().Empresa)
            .toString()
            .trimmed();
    if (logo) {
        nomes << QStringLiteral("imagem");
        valores << imagem;
    }
    // The copy: the cheque and the titles it pays, as the list shows them.
    const QStringList cheque{
        QStringLiteral("Cheque Nº ") + EditNCheque->text() + QStringLiteral("    Banco: ") +
            QueryCheque[u"cheq_ban_id"].AsString() + QStringLiteral("    Agência: ") + EditAg->text() +
            QStringLiteral("    C.Corr: ") + EditCC->text(),
        QStringLiteral("Valor: ") + Dinheiro(QueryCheque[u"cheq_valor"].AsDecimal()) + QStringLiteral("    Juros: ") +
            Dinheiro(QueryCheque[u"cheq_juros"].AsDecimal()),
        QStringLiteral("Emitente: ") + EditEmitente->text(), QStringLiteral("Nominal a: ") + EditNominal->text(),
        QStringLiteral("Por extenso: ") + MontarExtensoCheque(QueryCheque[u"cheq_valor"].AsDecimal(), 0, 200, 1)
                                              .value(0)
                                              .remove(QRegularExpression(QStringLiteral("[-x]+$")))};
    QList<QStringList> titulos;
    QueryDoc.VisitarRegistros([&](bool) {
        titulos << QStringList{QueryDoc[u"pardes"].AsString(), QString::number(QueryDoc[u"doccod"].AsInteger()),
                               QueryDoc[u"docdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                               QueryDoc[u"doc_notafiscal"].AsString(), QueryDoc[u"docnum"].AsString(),
                               Dinheiro(QueryDoc[u"docv"].AsDecimal())};
    });
    // Captures the locals by reference, so it may be called only while this method is running.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        // An empty path, or a file that does not load as an image, skips the logo and the rest of
        // the page is still drawn.
        if (logo && !imagem.isEmpty()) {
            const QImage figura(imagem);
            if (!figura.isNull())
                p.drawImage(QRect(pdf.width() - 36 - 120, 36, 120, 60), figura.scaled(120, 60, Qt::KeepAspectRatio));
        }
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Linha(e.Parametro(QStringLiteral("EmpEndereco")));
        pagina.Traco();
        pagina.Linha(QStringLiteral("CÓPIA DE CHEQUE"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("BanDes")));
        pagina.Espaco(4);
        for (const QString& l : cheque)
            pagina.Linha(l);
        pagina.Espaco(8);
        pagina.Linha(QStringLiteral("Títulos pagos"), true, 10);
        pagina.Tabela({180, 60, 75, 75, 75, 80}, {"Parceiro", "Cód.Doc", "Vencimento", "N.Fiscal", "Doc/Cheque", "Valor"},
                      titulos, 1);
        pagina.Espaco(24);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
    };
    try {
        DMImpressao().ExecutarProjetoRave(logo ? QStringLiteral("CopiaChequeLogon.RAV") : QStringLiteral("CopiaCheque.RAV"),
                                          nomes, valores, desenho, int(titulos.size()));
    } catch (...) {
        // The button is restored before the exception goes on to the caller; otherwise a failed
        // copy would leave it disabled.
        sbCopia->setEnabled(true);
        throw;
    }
    sbCopia->setEnabled(true);
}

// Esc during an entry belongs to this form: the key is consumed whatever the answer, so the base
// class does not act on it. Confirming closes the list before totalizar, which then works on no
// rows.
void TFrmPagCheque::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_estado == TEstado::Emissao) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            QueryDoc.Close();
            limparCheque();
            mudarEstado(TEstado::Consulta);
            totalizar();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// An entry counts as pending once the marked titles add up to more than zero; before that, closing
// discards nothing worth a question. If FecharTela refuses, caNone keeps the form open and the
// base class is not called.
void TFrmPagCheque::FormClose(TCloseAction& Action)
{
    TDadosTelaFuncoes dados;
    dados.edicaoPendente = [this] { return m_estado == TEstado::Emissao && m_total > TDecimal(); };
    dados.cancelarEdicao = [this] { mudarEstado(TEstado::Consulta); };
    dados.fechar = [this] {
        QueryDoc.Close();
        QueryCheque.Close();
    };
    if (!FecharTela(this, &dados)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
