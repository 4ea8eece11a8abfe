/*
 * Takes one counter order from billing to settled installments. The first page invoices it, with
 * or without an NF-e, or sends it to the PDV, which ends the screen; an NF-e goes through the
 * progress page until its protocol is stored. The settlement page marks installments and collects
 * payment lines in cached queries until they cover the marked sum, and then hands both sets to the
 * settlement service. EditNFCod holds the invoice code that links the steps, so billing must fill
 * it before the NF-e or settlement queries run.
 */
#include "UnFormCaixaBalcaoRecebTEF.h"

#include "UnCaixaBalcao.h"
#include "UnFormCaixaBalcaoRecebDetTEF.h"
#include "UnFormCaixaBalcaoTEF.h"
#include "devices/UnDMEcf.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "invoicing/nfe/UnDMNFe.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCaixaBalcaoRecebTEF();

namespace {

// These values are passed to PageControl1 as page indexes, so they have to follow the order in
// which the pages are declared.
enum Pagina { PgFaturamento = 0, PgProgresso = 1, PgRecebimento = 2, PgEfetivadas = 3 };
// The operations the three billings take.
constexpr int OperacaoNF = 211, OperacaoNFe = 213, OperacaoCupom = 214;

const QString kDinheiro = QStringLiteral("#,##0.00");

QString dinheiro(TDecimal v)
{
    return FormatarDecimal(v, kDinheiro);
}

// Only the exact text "X" counts as marked; an empty check means unmarked.
bool marcada(const TDataSet& q)
{
    return q.FieldByName(u"check").AsString() == QLatin1String("X");
}

} // namespace

// The sources are tied to their queries and the queries configured before Construir runs, because
// the declared grids are bound to those sources. Lista is called again after an order goes to the
// PDV, so the list screen has to outlive this one.
TFormCaixaBalcaoRecebTEF::TFormCaixaBalcaoRecebTEF(TFormCaixaBalcaoTEF& Lista, int Empresa, int Pedido,
                                                   QWidget* parent)
    : TFormBase(parent), Lista(Lista), DsCPRPG(&QueryCPRPG, false), DsDoc(&QueryDoc, true),
      DsDocEF(&QueryDocEF, false), m_empresa(Empresa), m_pedido(Pedido)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryCPRPG.Name = QStringLiteral("QueryCPRPG");
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDocEF.Name = QStringLiteral("QueryDocEF");
    // Posting a mark or a payment line only changes the cache. The two sets are handed over
    // together, as DsCPRPG and DsDoc, when AdicionarPagamento calls the settlement service.
    QueryCPRPG.SetCachedUpdates(true);
    // Installments come from the invoice, so an insert started on this query is stopped by a
    // silent abort.
    QueryCPRPG.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryDoc.SetCachedUpdates(true);
    QueryDoc.SetSQL(SQLDocumentosEfetivacao());
    QueryCPRPG.DeclararDinheiro({"cprpgv"});
    for (TQuery* q : {&QueryDoc, &QueryDocEF})
        q->DeclararDinheiro({"docv"});

    Componentes.Construir(AreaCliente(), DeclaracaoFormCaixaBalcaoRecebTEF(),
                          {{"cprpg", &DsCPRPG}, {"doc", &DsDoc}, {"docef", &DsDocEF}});
    setWindowTitle(QStringLiteral("Recebimento Caixa Balcão"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // The pages are moved by the steps, never by the cashier.
    PageControl1->tabBar()->hide();
    PageControl1->setCurrentIndex(PgFaturamento);
    // Cells are not typed into. A mark changes through a double click or a click on the title, and
    // both go through marcar(), which keeps the payment date and the total in step.
    for (TDBGrid* g : {DBGridCPRPG, DBGridDoc, DBGridDocEF})
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCPRPG->OnDblClick = [this](TDBGrid&) { DBGridCPRPGDblClick(); };
    DBGridCPRPG->OnTitleClick = [this](TDBGrid&, TColumn& coluna) { DBGridCPRPGTitleClick(coluna); };
    DBGridDoc->OnDblClick = [this](TDBGrid&) { DBGridDocDblClick(); };
    TEventosControle::De(EditDocV)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // The Enter is consumed before the payment is added, so that it does not go on as an
            // ordinary key.
            k = QChar();
            AdicionarPagamento();
        }
    };
    // Leaving the payment line drops what was typed in it; a line is only ever added from inside it.
    if (QWidget* painel = Componentes.Controle<QWidget>(QStringLiteral("PanelCobranca")))
        AoSairDoGrupo(painel, [this] { limparLinha(); });
    // A charge type found (typed or listed): a cheque keeps its bank data, anything else drops it.
    if (auto* descricao = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes")))
        connect(descricao, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!t.isEmpty())
                VerificarCobrancaCheque();
        });

    // The modules of the printer and of the NF-e, both observed by this screen.
    DMEcf = std::make_unique<TDMEcf>();
    DMEcf->RegistrarObservador(this);
    // A failure to create the NF-e module does not stop the screen from opening: the reason goes
    // to the log, DMNFe stays null and passoNFe reports it when an NF-e is asked for. The other
    // two billings do not use the module.
    try {
        DMNFe = std::make_unique<TDMNFe>();
        // The shared_ptr has a deleter that does nothing, because the form is not owned by the
        // module that observes it through this pointer. With the default deleter, releasing the
        // last reference would delete the form.
        DMNFe->DefinirObservador(std::shared_ptr<IObserverNFE>(static_cast<IObserverNFE*>(this), [](IObserverNFE*) {}));
    } catch (const std::exception& e) {
        DMNFe.reset();
        RegistrarLog(QString::fromStdString(e.what()));
    }

    // The client's name is the one typed on the order, else the trade name, else the registered
    // name; blank texts count as absent. The seller and the plan are left joins, so an order
    // without them still shows its client.
    const QVariantList cab =
        AbrirConsultaValor(QStringLiteral("select pvcod, coalesce(nullif(trim(pvnomecliente), ''), "
                                          "nullif(trim(p1.parfan), ''), p1.pardes), "
                                          "coalesce(nullif(trim(p2.parfan), ''), p2.pardes), plpgdes from pv "
                                          "join par p1 on p1.parcod = pvcliparcod "
                                          "left join par p2 on p2.parcod = pvrcaparcod "
                                          "left join plpg on plpgcod = pvplpgcod where pvcod = :0 and pvempparcod =:1"),
                           QVariantList{m_pedido, m_empresa})
            .toList();
    // value() gives an empty entry for a position that is not there, so an order that is not found
    // leaves these fields blank.
    EditPvCod->setText(cab.value(0).toString());
    EditCliDes->setText(cab.value(1).toString());
    EditRcaDes->setText(cab.value(2).toString());
    EditPlPgDes->setText(cab.value(3).toString());
    for (QLineEdit* e : {EditCliDes, EditRcaDes, EditPlPgDes})
        e->setCursorPosition(0);
    EditHost->setText(LerValorRegistro(QStringLiteral("formcaixabalcaorecebtef_host")));
    EditPorta->setText(LerValorRegistro(QStringLiteral("formcaixabalcaorecebtef_porta")));
}

TFormCaixaBalcaoRecebTEF::~TFormCaixaBalcaoRecebTEF() = default;

// The screen field is the only place this class reads the invoice code from. Empty text, as before
// billing, gives 0.
int TFormCaixaBalcaoRecebTEF::CodigoNota() const
{
    return EditNFCod->text().toInt();
}

void TFormCaixaBalcaoRecebTEF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F2) {
        // Zeroing the key marks F2 as handled, and the return keeps the base form from seeing it.
        Key = 0;
        bbChequeClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCaixaBalcaoRecebTEF::FormClose(TCloseAction& Action)
{
    // DMEcf is null once the screen has been closed, so a second close skips the shutdown. The two
    // device calls have separate try blocks because a failure of the first must not prevent the
    // second, nor keep the screen from closing.
    if (DMEcf) {
        try {
            DMEcf->VUVuTEFD1.DesInicializar(DMEcf->VUVuTEFD1.GPAtual());
        } catch (...) {
        }
        try {
            DMEcf->VUVuECF1.Desativar();
        } catch (...) {
        }
    }
    // Both modules hold this form as their observer, so they are released here, while the form
    // still exists to receive a last call.
    DMEcf.reset();
    DMNFe.reset();
    GravarValorRegistro(QStringLiteral("formcaixabalcaorecebtef_host"), EditHost->text());
    GravarValorRegistro(QStringLiteral("formcaixabalcaorecebtef_porta"), EditPorta->text());
    TFormBase::FormClose(Action);
}

// Moves to a page and, for the settlement page, prepares it as well. Once the settled page is
// showing, the call does nothing, so a late step cannot take the cashier back to a finished
// invoice.
void TFormCaixaBalcaoRecebTEF::irPara(int Pagina)
{
    if (PageControl1->currentIndex() == PgEfetivadas)
        return;
    PageControl1->setCurrentIndex(Pagina);
    if (Pagina != PgRecebimento)
        return;
    // The cashier's own cash desk, checked as typed; none: the list.
    const QString caixa = AbrirConsultaValor(QStringLiteral("select funcxcod from fun where funparcod = :0"),
                                             Sessao().Usuario)
                              .toString();
    // A user without a cash desk gives an empty text, which converts to 0 and leaves the field
    // blank. The lookup list is then opened instead of the typed-code check.
    EditCxCod->setText(caixa.toInt() > 0 ? caixa : QString());
    if (!EditCxCod->text().isEmpty())
        TEventosControle::DispararExit(EditCxCod);
    else if (auto* lista = Componentes.Controle<QAbstractButton>(QStringLiteral("bbCx")))
        lista->click();
    // Back to the NF-e's panel only when it was left on it (the panel's own flag: its page is no longer shown).
    bbVoltar->setVisible(!PanelNFe->isHidden());
    // Comes last because it may itself change the page: with no open installments left it goes on
    // to PgEfetivadas.
    CarregarRecebimento();
}

// ---- billing ---------------------------------------------------------------------------------------------------

bool TFormCaixaBalcaoRecebTEF::FaturarPedido(int Operacao)
{
    // Declining returns false and leaves the order untouched. A failed invoicing is not reported
    // through the result: it throws, and the button handlers show the message.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja realizar o faturamento?"), tmConfirmacao) != mrYes)
        return false;
    // The counter invoicing: the order's row locked, its operation written and the order invoiced in one
    // transaction, only while it still waits, so two cashiers never invoice one order twice.
    const TNotaBalcao nota = FaturarPedidoBalcao(dbkuo(), m_empresa, m_pedido, QString(), Sessao().Usuario,
                                                 Sessao().Empresa, Operacao);
    // Reached only after the invoicing succeeded. From here on CodigoNota() returns this invoice,
    // which the NF-e query and the settlement page depend on.
    EditOpnf->setText(QString::number(Operacao));
    EditNFCod->setText(QString::number(nota.NfCod));
    EditNFnum->setText(AbrirConsultaValor(QStringLiteral("select nfnum from nf where nfcod = :0"), nota.NfCod).toString());
    return true;
}

void TFormCaixaBalcaoRecebTEF::bbNFClick()
{
    try {
        if (!FaturarPedido(OperacaoNF))
            return;
        MostrarGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=") + EditNFCod->text());
        // Hidden before irPara, which decides from this panel's flag whether bbVoltar is offered;
        // this billing has no NF-e step to go back to.
        PanelNFe->hide();
        irPara(PgRecebimento);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), tmAdvertencia);
    }
}

void TFormCaixaBalcaoRecebTEF::bbNFeClick()
{
    try {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja imprimir Nota Fiscal Eletrônica?"), tmConfirmacao)
            != mrYes)
            return;
        if (!FaturarPedido(OperacaoNFe))
            return;
        PanelNFe->hide();
        // The page is changed before sending, so that the lines written while the NF-e is
        // processed can be seen.
        PageControl1->setCurrentIndex(PgProgresso);
        EnviarNFe();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), tmAdvertencia);
    }
}

void TFormCaixaBalcaoRecebTEF::bbCupomClick()
{
    try {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja imprimir Cupom Fiscal?"), tmConfirmacao) != mrYes)
            return;
        // The order is marked before the station is contacted. When the marking fails nothing has
        // been sent, and the screen stays open for another choice.
        MarcarPedidoNoPDV(dbkuo(), m_empresa, m_pedido, OperacaoCupom);
        EditOpnf->setText(QString::number(OperacaoCupom));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), tmAdvertencia);
        return;
    }
    {
        TAguarde aguarde(2);
        try {
            const TRespostaPDV r = EnviarPedidoPDV(EditHost->text(), EditPorta->text(), EsperaPDV);
            for (const QString& l : r.Linhas)
                MemoRetTCP->appendPlainText(l);
            FecharAguarde();
            // An answer without Fim is not treated as a failure: the station may have received the
            // order, so the mark stays and the cashier is asked to check. Only an exception hands
            // the order back.
            if (r.Fim)
                MostrarMensagem(QStringLiteral("Favor efetivar pedido no PDV."), tmInformacao);
            else
                MostrarMensagem(QStringLiteral("O PDV não confirmou o recebimento do pedido (\"fim\"). Confira o "
                                               "pedido no PDV."),
                                tmAdvertencia);
        } catch (const std::exception& e) {
            // The station was never reached: the order waits at the cash desk again instead of vanishing.
            FecharAguarde();
            // A second failure while handing the order back is swallowed, so that the message
            // below still shows why the sending failed.
            try {
                DevolverPedidoDoPDV(dbkuo(), m_empresa, m_pedido);
            } catch (...) {
            }
            MostrarMensagem(QString::fromStdString(e.what()), tmAdvertencia);
        }
    }
    // Sent, unconfirmed or handed back, the order may have changed state, so the list is read
    // again. This path ends here without a settlement page.
    Lista.CarregarPedidos();
    close();
}

void TFormCaixaBalcaoRecebTEF::bbCancelarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar essa ação?"), tmConfirmacao) == mrYes)
        close();
}

// Selects the current invoice in the shape the NF-e module is given. The left join on nfe keeps an
// invoice that has no NF-e row yet, while the inner join on opnf drops one whose operation does
// not fit, leaving the query empty. The column nfnum joins number and series, so number 120 of
// series 1 reads "120-1"; numero holds the bare number. The registration falls back from the
// client's to the party's and then to ISENTO.
void TFormCaixaBalcaoRecebTEF::montarQueryNF()
{
    QueryNF.Close();
    QueryNF.SetSQL(QStringLiteral(
        "select cast('X' as varchar(1)) as check, "
        "cast(cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||nfserie as varchar(20)) "
        "as nfchave, nfnum||'-'||nfserie as nfnum, nfcod, nfparcod, pardes, mundes, munufsigla as ufsigla, nfdtemi, "
        "round(nfvl,2) as nfvl, nfnum as numero, "
        "coalesce(nullif((select cli_ie_ent from cli where cliparcod = nfparcod), ''), nullif(parierg, ''), 'ISENTO') "
        "as inscricao, parcnpjcpf, nfe_xml_id, nfe_xml_id_dpec, nfe_xml_id_fsda, nfserie, nfempparcod, paremail, "
        "nfe_infprot_nprot, nfe_infprot_dhrecbto, nfechave, nfechave_dpec, nfechave_fsda, nfe_infprot_msg, "
        "nfe_infcanc_nprot, nfe_infcanc_dhrecbto, nfe_infcanc_msg, nfe_infdeneg_nprot, nfe_infdeneg_dhrecbto, "
        "nfe_infdeneg_msg, nfe_infinut_nprot, nfe_infinut_dhrecbto, nfe_infinut_msg, "
        "opnfcod || ' - ' || opnftopnfcod as operacao, nfsta "
        "from nf left join nfe on nfenfcod = nfcod "
        "join opnf on opnfcod = nfopnfcod and opnfesp='NF' and opnfsta in ('C','GC') and opnftopnfcod <> 'AJ' "
        "and nftipoemissao='P' "
        "join par on parcod = nfparcod "
        "left join mun on muncod = coalesce((select climuncodent from cli where cliparcod = nfparcod), parmuncod) "
        "where nfcod = :0 and nfempparcod = :1 limit 1"));
    QueryNF.SetParams(QVariantList{CodigoNota(), m_empresa});
    QueryNF.Open();
}

void TFormCaixaBalcaoRecebTEF::EnviarNFe()
{
    passoNFe(true);
}

void TFormCaixaBalcaoRecebTEF::ConsultarNFe()
{
    passoNFe(false);
}

// The invoice's NF-e generated, then sent or consulted; the settlement once the authority's protocol is stored,
// else the panel to try again.
void TFormCaixaBalcaoRecebTEF::passoNFe(bool Enviar)
{
    try {
        montarQueryNF();
        MemoLog->clear();
        // Thrown only to reach the catch below, which shows the text in the progress view and
        // brings up the panel for another try.
        if (!DMNFe)
            throw std::runtime_error("O módulo da NF-e não pôde ser configurado.");
        // Generation also runs before a consultation, so both buttons start from the same point.
        // When it fails nothing is sent or consulted.
        if (!DMNFe->GerarNFes(QueryNF, 0, false, {}, {})) {
            PanelNFe->show();
            return;
        }
        // Opened again so that the row handed on holds whatever the generation stored for this
        // invoice, such as its key or XML id; the row read before would still have the old values.
        montarQueryNF();
        if (!(Enviar ? DMNFe->EnviarNFes(QueryNF, 0, false, {}, {}) : DMNFe->ConsultarNFes(QueryNF))) {
            PanelNFe->show();
            return;
        }
    } catch (const std::exception& e) {
        PanelNFe->show();
        AdicionarLinhaProgresso(QString::fromStdString(e.what()).toHtmlEscaped());
        return;
    }
    // The stored protocol decides the next step, not the success of the call. A call that returns
    // true but leaves the protocol empty or blank keeps the cashier on this page with the panel
    // visible.
    const QString protocolo =
        AbrirConsultaValor(QStringLiteral("select nfe_infprot_nprot from nfe where nfenfcod =:0 "), CodigoNota())
            .toString()
            .trimmed();
    PanelNFe->setVisible(protocolo.isEmpty());
    if (!protocolo.isEmpty())
        irPara(PgRecebimento);
}

void TFormCaixaBalcaoRecebTEF::bbProximoClick()
{
    // The panel is not hidden when the step is skipped, so the settlement page offers bbVoltar and
    // the NF-e can still be sent or consulted from there.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja pular essa etapa?\r\nEssa nota ainda precisa ser "
                                       "enviada ou consultada."),
                        tmConfirmacao)
        == mrYes)
        irPara(PgRecebimento);
}

void TFormCaixaBalcaoRecebTEF::bbCancelarNFeClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar essa ação?\r\nEssa nota ainda precisa ser "
                                       "enviada, consultada ou cancelada."),
                        tmConfirmacao)
        == mrYes)
        close();
}

// ---- progress view ---------------------------------------------------------------------------------------------

void TFormCaixaBalcaoRecebTEF::AdicionarLinhaProgresso(const QString& Texto)
{
    // The NF-e module reports from inside its own calls, so pending events are handled here to let
    // the window repaint between lines.
    QCoreApplication::processEvents();
    // MemoLog keeps the HTML source, and the browser is given all of it again for each line. That
    // is why a tag opened in one line can be closed in a later one, and why callers must escape
    // plain text before passing it.
    MemoLog->appendPlainText(Texto + QStringLiteral("<br>"));
    MostrarHTMLNavegador(wbBobina, MemoLog->toPlainText());
    QCoreApplication::processEvents();
    RolarNavegadorFim(wbBobina);
}

// Writes one result as a coloured block, pairing labels and values by position; a label without a
// value is shown alone.
void TFormCaixaBalcaoRecebTEF::AdicionarResultado(const QStringList& Rotulos, const QStringList& Valores,
                                                  const QString& Status)
{
    // A status other than these two, an empty one included, is shown in red.
    const QString cor = Status == QLatin1String("confirmada") ? QStringLiteral("green")
                        : Status == QLatin1String("denegada") ? QStringLiteral("#FF9933")
                                                              : QStringLiteral("red");
    AdicionarLinhaProgresso(QStringLiteral("<font color = '") + cor + QStringLiteral("'>"));
    AdicionarLinhaProgresso(QStringLiteral("<p>"));
    // What the authority sends is text, never markup of the view.
    for (int i = 0; i < Rotulos.size(); ++i)
        AdicionarLinhaProgresso(Rotulos[i].toHtmlEscaped() + QLatin1Char(' ') + Valores.value(i).toHtmlEscaped());
    AdicionarLinhaProgresso(QStringLiteral("</p>"));
    AdicionarLinhaProgresso(QStringLiteral("</font>"));
}

// ---- the observers ---------------------------------------------------------------------------------------------

void TFormCaixaBalcaoRecebTEF::AtualizarBobina(const QString& Linhas, const QString&)
{
    // The printer's paper roll goes into the progress view.
    MemoLog->appendPlainText(Linhas);
    MostrarHTMLNavegador(wbBobina, MemoLog->toPlainText());
    RolarNavegadorFim(wbBobina);
}

int TFormCaixaBalcaoRecebTEF::ExibirMensagem(const QString& Texto, quint8 Flags, int Tipo)
{
    // The NF-e module's own confirmation and count are answered here without a dialog.
    if (Tipo == 6)
        return mrYes;
    if (Tipo == 7)
        return 0;
    return MostrarMensagem(Texto, Flags);
}

void TFormCaixaBalcaoRecebTEF::RegistrarLog(const QString& Texto)
{
    MemoLogTEF->appendPlainText(Texto);
}

void TFormCaixaBalcaoRecebTEF::HabilitarTela(bool Habilitada)
{
    setEnabled(Habilitada);
}

void TFormCaixaBalcaoRecebTEF::MudouEstado(TVUVuECFEstado Anterior, TVUVuECFEstado Atual)
{
    MemoLogTEF->appendPlainText(QStringLiteral("Anterior: ") + NomeEstado(Anterior));
    MemoLogTEF->appendPlainText(QStringLiteral("Atual: ") + NomeEstado(Atual));
}

void TFormCaixaBalcaoRecebTEF::RestaurarFoco()
{
    raise();
    activateWindow();
}

// The NF-e observer's questions take the same route as the printer's, so the answers given without
// a dialog apply here too.
int TFormCaixaBalcaoRecebTEF::Mensagem(const QString& texto, quint8 flags, int identificador)
{
    return ExibirMensagem(texto, flags, identificador);
}

void TFormCaixaBalcaoRecebTEF::Informar(const QString& texto, void*)
{
    AdicionarLinhaProgresso(texto.toHtmlEscaped());
}

void TFormCaixaBalcaoRecebTEF::NotaAtual(const QString&) {}

void TFormCaixaBalcaoRecebTEF::Progresso(const QString& texto, void*)
{
    AdicionarLinhaProgresso(texto.toHtmlEscaped());
}

void TFormCaixaBalcaoRecebTEF::ResultadoDPEC(const QString&, const QString&, const QString&, const QString&) {}

void TFormCaixaBalcaoRecebTEF::ResultadoNota(const QString& numero, const QString& chave, int, const QString& motivo,
                                             const QString& status)
{
    AdicionarResultado({QStringLiteral("      Numero :"), QStringLiteral("      Chave  :"), QStringLiteral("      Status :"),
                        QStringLiteral("      Motivo :")},
                       {numero, chave, status, motivo}, status);
}

void TFormCaixaBalcaoRecebTEF::LogComponente(const QString& texto, void*)
{
    AdicionarLinhaProgresso(texto.toHtmlEscaped());
}

void TFormCaixaBalcaoRecebTEF::ResultadoConsulta(const QString& numero, const QString& chave, const QString&,
                                                 const QString&, const QString&, const QString& statusTexto,
                                                 const QString& status)
{
    AdicionarResultado({QStringLiteral("      Numero   :"), QStringLiteral("      Chave    :"),
                        QStringLiteral("      Status   :"), QStringLiteral("      Motivo   :")},
                       {numero, chave, status, statusTexto}, status);
}

// ---- settlement ------------------------------------------------------------------------------------------------

TDecimal TFormCaixaBalcaoRecebTEF::somaMarcadas() const
{
    // The mark is tested on each row, so the sum is the same with or without the filter that
    // AdicionarPagamento sets. The cast is needed because walking the rows is not a const
    // operation.
    TDecimal soma;
    const_cast<TQuery&>(QueryCPRPG).VisitarRegistros([&](bool) {
        if (marcada(QueryCPRPG))
            soma = soma + DecimalCampo(QueryCPRPG, QStringLiteral("cprpgv"));
    });
    return soma;
}

TDecimal TFormCaixaBalcaoRecebTEF::somaDocumentos() const
{
    TDecimal soma;
    const_cast<TQuery&>(QueryDoc).VisitarRegistros([&](bool) { soma = soma + DecimalCampo(QueryDoc, QStringLiteral("docv")); });
    return soma;
}

void TFormCaixaBalcaoRecebTEF::atualizarTotais()
{
    const TDecimal resta = m_total > m_totalPago ? m_total - m_totalPago : TDecimal();
    const TDecimal troco = m_total <= m_totalPago ? m_totalPago - m_total : TDecimal();
    EditTotal->setText(dinheiro(m_total));
    EditTotalPago->setText(dinheiro(m_totalPago));
    EditResta->setText(dinheiro(resta));
    EditTroco->setText(dinheiro(troco));
}

void TFormCaixaBalcaoRecebTEF::CarregarRecebimento()
{
    const int nota = CodigoNota();
    // A missing or unreadable total counts as zero, so the screen still opens.
    m_total = TDecimal::DeTexto(AbrirConsultaValor(QStringLiteral("select cprvt from cpr where cprnfcod =:0 and "
                                                                  "cprempparcod =:1"),
                                                   QVariantList{nota, m_empresa})
                                    .toString())
                  .value_or(TDecimal());
    // The documents are chosen with "in" rather than joined, so that each is summed once. A single
    // document of 100.00 that settles two installments would count as 200.00 in a plain join.
    m_totalPago =
        TDecimal::DeTexto(
            AbrirConsultaValor(QStringLiteral("select coalesce(sum(docv),0) from doc where doccod in (select cdedoccod "
                                              "from cde join cpr on cprcod = cdecprpgcprcod and cprempparcod = "
                                              "cdecprpgcprempparcod where cprnfcod =:0 and       cprempparcod =:1)"),
                               QVariantList{nota, m_empresa})
                .toString())
            .value_or(TDecimal());
    atualizarTotais();
    LabelTotalParcelas->setText(QStringLiteral("0"));
    LabelTotalDocumentos->setText(QStringLiteral("0"));
    QueryCPRPG.Close();
    QueryCPRPG.SetSQL(SQLParcelasEfetivacao(TTipoEfetivacao::NF, {nota}));
    AbrirDataSet(QueryCPRPG);
    // Closing and reopening drops the payment lines still held in the cache, so each load starts a
    // new collection.
    QueryDoc.Close();
    AbrirDataSet(QueryDoc);
    // No open installment is left for this invoice, so there is nothing to suggest and the screen
    // goes to its last page.
    if (QueryCPRPG.IsEmpty()) {
        PageControl1->setCurrentIndex(PgEfetivadas);
        return;
    }
    SugerirProximaParcela();
}

// Emptying the description does not set off the cheque check, because its handler ignores an empty
// text.
void TFormCaixaBalcaoRecebTEF::limparLinha()
{
    for (QLineEdit* e : {EditDtVenc, EditTCCod, EditBanco, EditDocV})
        e->clear();
    if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes")))
        d->clear();
}

// Suggests the next payment line from the current installment, so the cursor must stand on a row.
// A bank code of 0 or less becomes an empty field, which InserirDocumento then leaves out of the
// document.
void TFormCaixaBalcaoRecebTEF::prepararLinha(TDecimal Valor)
{
    EditDtVenc->setText(QueryCPRPG[u"cprpgdvenc"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    EditBanco->setText(QueryCPRPG[u"cprpgbancod"].AsInteger() > 0 ? QueryCPRPG[u"cprpgbancod"].AsString() : QString());
    EditDocV->setText(dinheiro(Valor));
}

// Marks the first installment and proposes its full value, so that in the simplest case the
// cashier only has to press Enter.
void TFormCaixaBalcaoRecebTEF::SugerirProximaParcela()
{
    if (QueryCPRPG.IsEmpty())
        return;
    QueryCPRPG.First();
    if (!marcada(QueryCPRPG))
        marcar(true);
    EditTCCod->setText(QueryCPRPG[u"cprpgtccod"].AsString());
    // Has to come before prepararLinha: finding the charge type can run VerificarCobrancaCheque,
    // which clears the bank of a type that is not a cheque and would wipe out the suggested one.
    TEventosControle::DispararExit(EditTCCod);
    prepararLinha(DecimalCampo(QueryCPRPG, QStringLiteral("cprpgv")));
    EditDocV->setFocus();
}

// The mark, the payment date and the displayed sum change together. The date comes from the server
// and not from the station's clock, and unmarking sets it back to null.
void TFormCaixaBalcaoRecebTEF::marcar(bool Marcar)
{
    QueryCPRPG.Edit();
    QueryCPRPG[u"check"].SetAsString(Marcar ? QStringLiteral("X") : QString());
    if (Marcar)
        QueryCPRPG[u"cprpgdpag"].SetAsDateTime(ObterDataHoraServidor());
    else
        QueryCPRPG[u"cprpgdpag"].Clear();
    QueryCPRPG.Post();
    LabelTotalParcelas->setText(dinheiro(somaMarcadas()));
}

void TFormCaixaBalcaoRecebTEF::DBGridCPRPGDblClick()
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    marcar(!marcada(QueryCPRPG));
}

void TFormCaixaBalcaoRecebTEF::DBGridCPRPGTitleClick(TColumn& Coluna)
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    if (Coluna.FieldName == QLatin1String("check")) {
        TAguarde aguarde(2);
        // The title itself remembers the last action: a caption of "X" means that the previous
        // click marked the rows, so this one unmarks them.
        const bool marcar = Coluna.TitleCaption() != QLatin1String("X");
        Coluna.SetTitleCaption(marcar ? QStringLiteral("X") : QStringLiteral(" "));
        // Rows already in the wanted state are skipped, so an installment marked earlier keeps its
        // payment date.
        for (QueryCPRPG.First(); !QueryCPRPG.Eof(); QueryCPRPG.Next())
            if (marcada(QueryCPRPG) != marcar)
                this->marcar(marcar);
        return;
    }
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca de Parcelas"),
                        QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QLatin1Char('.'), texto))
        return;
    // Compares only the start of the text, without regard to case, and leaves the cursor on the
    // first match. An empty search text matches the first row.
    for (QueryCPRPG.First(); !QueryCPRPG.Eof(); QueryCPRPG.Next())
        if (QueryCPRPG[Coluna.FieldName].AsString().startsWith(texto, Qt::CaseInsensitive))
            return;
    QueryCPRPG.First();
    MostrarMensagem(QStringLiteral("Parcela não encontrada."), tmInformacao);
}

// A cheque is recognised by "CH" anywhere in the type's document code. For other types the bank,
// agency and account are cleared, so that data from a cheque entered before does not go into this
// payment, and the focus moves on to the value.
void TFormCaixaBalcaoRecebTEF::VerificarCobrancaCheque()
{
    const bool cheque = ExisteRegistro(QStringLiteral("select tccod from tc where tctdoc like '%CH%' and tccod =:0"),
                                       EditTCCod->text().toInt());
    if (!cheque) {
        EditBanco->clear();
        EditAg->clear();
        EditCC->clear();
        EditDocV->setFocus();
    }
}

// Checks the fields one at a time and stops at the first refusal, with the focus on the field
// concerned; a disabled field is not focused. AdicionarPagamento depends on this running before a
// document is created.
bool TFormCaixaBalcaoRecebTEF::ValidarPagamento()
{
    auto recusar = [](QWidget* campo, const QString& mensagem) {
        MostrarMensagem(mensagem, tmAdvertencia);
        if (campo->isEnabled())
            campo->setFocus();
        return false;
    };
    if (EditCxCod->text().trimmed().isEmpty())
        return recusar(EditCxCod, QStringLiteral("Informe o Caixa."));
    if (EditTCCod->text().trimmed().isEmpty())
        return recusar(EditTCCod, QStringLiteral("Informe o Tipo de Cobrança."));
    // Only digits count as a typed date, so a text made up of the date's slashes alone is refused
    // as empty.
    if (QString(EditDtVenc->text()).remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty())
        return recusar(EditDtVenc, QStringLiteral("Informe a Data de Vencimento da Cobrança."));
    double valor = 0;
    // Suggested values are written with thousand separators, so these are removed before the
    // conversion. Unreadable text, zero and negative values get the same refusal.
    if (!TryStrToFloat(QString(EditDocV->text()).remove(SeparadorMilhar), valor) || valor <= 0) {
        EditDocV->setText(QStringLiteral("0"));
        return recusar(EditDocV, QStringLiteral("O valor da parcela deve ser maior que zero."));
    }
    return true;
}

// Adds one payment line to the cached documents. What the cashier does not type, such as debtor,
// seller and accounts, is copied from the current installment, so QueryCPRPG has to stand on a
// marked row.
void TFormCaixaBalcaoRecebTEF::InserirDocumento()
{
    const QDateTime agora = ObterDataHoraServidor();
    const QDate vencimento = QDate::fromString(EditDtVenc->text(), QStringLiteral("dd/MM/yyyy"));
    // Converted straight from text to decimal, not through the double used in the validation, so
    // that cents are not subject to binary rounding.
    const TDecimal valor =
        TDecimal::DeTexto(QString(EditDocV->text()).remove(SeparadorMilhar)).value_or(TDecimal());
    const int cobranca = EditTCCod->text().toInt();
    TDataSet& p = QueryCPRPG;
    TDataSet& d = QueryDoc;
    d.Append();
    d[u"doccod"].SetAsInteger(0);
    d[u"docsta"].SetAsString(QStringLiteral("LA"));
    d[u"docdsta"].SetValue(agora);
    d[u"docdlan"].SetValue(agora);
    d[u"docdemi"].SetValue(p[u"cprdemi"].Value());
    d[u"docdvenc"].SetValue(QDateTime(vencimento, QTime(0, 0)));
    d[u"doc_d_competencia"].SetValue(QDateTime(vencimento, QTime(0, 0)));
    d[u"docdevparcod"].SetValue(p[u"cprdevparcod"].Value());
    d[u"docrcaparcod"].SetValue(p[u"cprrcaparcod"].Value());
    d[u"docv"].SetAsDecimal(valor);
    for (const char16_t* zero : {u"docdesc", u"docjuros", u"docdescb", u"docjurosb"})
        d[zero].SetAsFloat(0);
    d[u"doc_notafiscal"].SetValue(p[u"cpr_notafiscal"].Value());
    d[u"doc_arq_remessa"].SetValue(p[u"cprpg_arq_remessa"].Value());
    d[u"docnn"].SetValue(p[u"cprpgnn"].Value());
    d[u"doc_cart_codigo"].SetValue(p[u"cpr_cart_codigo"].Value());
    d[u"doc_conta_id"].SetValue(p[u"cpr_conta_id"].Value());
    d[u"doc_cc_id"].SetValue(p[u"cpr_cc_id"].Value());
    d[u"docfunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"docempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"doctipo"].SetValue(p[u"cprtipo"].Value());
    d[u"doctccod"].SetAsInteger(EditTCCod->text().toInt());
    const TTipoCobranca tc = LerTipoCobranca(cobranca);
    d[u"cobranca"].SetAsString(tc.Descricao);
    d[u"tctdoc"].SetAsString(tc.Documento);
    // A blank bank leaves the field unset; converting the empty text would have stored bank 0.
    if (!EditBanco->text().trimmed().isEmpty())
        d[u"docbancod"].SetAsInteger(EditBanco->text().toInt());
    d[u"docag"].SetAsString(EditAg->text());
    d[u"doccc"].SetAsString(EditCC->text());
    // The number goes through the masking before it reaches the row, so the full text typed in the
    // field is not what the document keeps.
    d[u"docnum"].SetAsString(MascararNumeroCartao(EditDocNum->text()));
    d.Post();
}

// Removes the current payment line and proposes what is missing again. With 300.00 marked and
// lines of 100.00 and 50.00, deleting the second leaves 100.00 paid and suggests 200.00.
void TFormCaixaBalcaoRecebTEF::excluirDocumento()
{
    QueryDoc.Delete();
    const TDecimal lancado = somaDocumentos();
    LabelTotalDocumentos->setText(dinheiro(lancado));
    const TDecimal falta = somaMarcadas() - lancado;
    prepararLinha(falta);
    EditDtVenc->setFocus();
}

void TFormCaixaBalcaoRecebTEF::DBGridDocDblClick()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    // A document paid by TEF is refused before the confirmation is asked, so it cannot be removed
    // by this double click.
    if (EhTipoDocumentoTEF(QueryDoc[u"tctdoc"].AsString())) {
        MostrarMensagem(QStringLiteral("Não é possível excluir um documento pago com TEF."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse documento?"), tmConfirmacao) == mrYes)
        excluirDocumento();
}

void TFormCaixaBalcaoRecebTEF::AdicionarPagamento()
{
    if (!ValidarPagamento())
        return;
    TAguarde aguarde(2);
    // While the filter is on, the settlement service receives only the marked installments through
    // DsCPRPG. The guard below removes the filter on every way out, including the early return and
    // an exception.
    QueryCPRPG.SetFilter(QStringLiteral("check = 'X'"));
    QueryCPRPG.SetFiltered(true);
    struct SemFiltro {
        TQuery& q;
        ~SemFiltro() { q.SetFiltered(false); }
    } semFiltro{QueryCPRPG};
    // Puts the cursor on the first marked installment, from which InserirDocumento copies the
    // invoice's data.
    QueryCPRPG.First();
    InserirDocumento();
    const TDecimal lancado = somaDocumentos();
    LabelTotalDocumentos->setText(dinheiro(lancado));
    const TDecimal marcadas = somaMarcadas();
    // Still short of the marked sum: the line is cleared for another form of payment and nothing
    // is settled yet. An equal or higher sum goes on to the settlement.
    if (marcadas > lancado) {
        EditTCCod->clear();
        if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes")))
            d->clear();
        EditAg->clear();
        EditCC->clear();
        EditDocNum->clear();
        prepararLinha(marcadas - lancado);
        EditDtVenc->setFocus();
        return;
    }
    try {
        // The finance services' finalisation: one invoice's installments, with the invoice's load when it has one
        // (a counter order saved on the counter order screen goes with its counter load), else without.
        const int carga = AbrirConsultaValor(QStringLiteral("select coalesce(nfcarcod, 0) from nf where nfcod = :0"),
                                             CodigoNota())
                              .toInt();
        TServicoEfetivacaoComContas servico(TTipoEfetivacao::NF);
        servico.EfetivarComDocumentos(EditCxCod->text().toInt(), carga, DsCPRPG, DsDoc);
    } catch (const std::exception& e) {
        // The line added last is the one that started the settlement, so it alone is taken back.
        // Earlier lines stay, and the missing amount is suggested again for another try.
        QueryDoc.Last();
        excluirDocumento();
        FecharAguarde();
        MostrarMensagem(QString::fromStdString(e.what()), tmAdvertencia);
        return;
    }
    // The guard would remove the filter only at the end of the method, which is too late:
    // installments reloaded without a mark would be hidden, and the invoice would look fully
    // settled.
    QueryCPRPG.SetFiltered(false);
    EditTCCod->clear();
    EditDocV->clear();
    EditDtVenc->clear();
    CarregarRecebimento();
    // CarregarRecebimento has already changed to the settled page when nothing is left open. The
    // totals are copied after it because it has just recalculated them.
    if (QueryCPRPG.IsEmpty()) {
        CarregarParcelasEfetivadas();
        EditTotalEf->setText(EditTotal->text());
        EditTotalPagoEf->setText(EditTotalPago->text());
        EditRestaEf->setText(EditResta->text());
        EditTrocoEf->setText(EditTroco->text());
    }
}

// Lists the documents that settled this invoice. The installment code is part of the distinct row,
// so one document covering two installments appears twice, once for each.
void TFormCaixaBalcaoRecebTEF::CarregarParcelasEfetivadas()
{
    QueryDocEF.Close();
    QueryDocEF.SetSQL(QStringLiteral(
        "select distinct docempparcod, doccod, doctipo, docsta, docdvenc, docv, doctccod, docnum, docdlan, "
        "docdevparcod, tcdes, tctdoc, cprpgcod "
        "from doc join tc on tccod = doctccod "
        "join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
        "join cprpg on cprpgcprempparcod = cdecprpgcprempparcod and cprpgcprcod = cdecprpgcprcod and "
        "cprpgcod = cdecprpgcod "
        "join cpr on cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod "
        "where cprnfcod = :0 and cprempparcod =:1 order by doccod"));
    QueryDocEF.SetParams(QVariantList{CodigoNota(), m_empresa});
    AbrirDataSet(QueryDocEF);
}

void TFormCaixaBalcaoRecebTEF::bbChequeClick()
{
    // Created without a parent, so m_cheque alone owns the dialog and it is destroyed only once.
    // Keeping it also spares building it again for each cheque.
    if (!m_cheque)
        m_cheque = std::make_unique<TFormCaixaBalcaoRecebDetTEF>();
    // Either sign is enough to accept the details: the modal result or the dialog's own flag. The
    // line stays as it was only when both say no.
    if (m_cheque->ShowModal() != mrOk && !m_cheque->Confirmado())
        return;
    EditDocNum->setText(m_cheque->EditNumCheque->text());
    EditBanco->setText(m_cheque->EditBanco->text());
    EditAg->setText(m_cheque->EditAg->text());
    EditCC->setText(m_cheque->EditConta->text());
    // A cheque's own date, when typed, is the line's due date.
    if (QDate::fromString(m_cheque->EditDtVenc->text(), QStringLiteral("dd/MM/yyyy")).isValid())
        EditDtVenc->setText(m_cheque->EditDtVenc->text());
    EditDocV->setFocus();
}

void TFormCaixaBalcaoRecebTEF::bbVoltarClick()
{
    // Changes the page directly and reloads nothing, so marks and payment lines already collected
    // remain in the cache.
    PageControl1->setCurrentIndex(PgProgresso);
}

void TFormCaixaBalcaoRecebTEF::bbCancelarRecebimentoClick()
{
    // Closing does not undo the billing: the invoice exists already and its unsettled installments
    // stay open, hence the question.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar essa ação?\r\nAlgumas parcelas ainda precisam "
                                       "ser efetivadas."),
                        tmConfirmacao)
        == mrYes)
        close();
}

void TFormCaixaBalcaoRecebTEF::bbConcluirClick()
{
    close();
}

} // namespace tavoren
