/*
 * Gathers the fiscal printer's utilities on one tabbed screen, reaching the hardware by two
 * routes: the VUVuECF1 component and the maker's library. Work through the component goes through
 * PrepararECF first, which copies the connection fields into it and activates it if needed.
 * Selecting fills QueryNF, the marks in it choose what is printed, and recording the coupon in
 * nfecf takes the invoice out of the next listing. Cancellation works on the invoice loaded when
 * its page opens. Imports read a chosen file or one produced from the printer.
 */
#include "UnFormECFUtil.h"

#include "UnFormCat52.h"
#include "devices/UnDMEcf.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "fiscalbooks/printerimports/LeituraArquivoImpressora.h"
#include "fiscalbooks/printerimports/UnImportacaoSPEDECF.h"
#include "fiscalbooks/printerimports/UnImportacaoSintegraECF.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "invoicing/cancellation/UnGerenteCancelamentoECF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include <stdexcept>

namespace tavoren {

namespace {

// Positions of the pages in PageControl1. They are compared with the index the tab widget reports,
// so this order must follow the order of the tabs.
enum { pgImpressao, pgCancelamento, pgRelatorios, pgSPED, pgSintegra, pgMFD, pgAliquotas, pgCobrancas };

// The columns outside a sum must also be covered by kAgrupamentoNF, so a change here usually needs
// one there. The total nfvl is grouped and not summed: an invoice of 90 with three items shows 90,
// not 270. The literal 'X' makes every listed invoice start marked for printing.
const QString kColunasNF = QStringLiteral(
    "cast('X' as varchar(1)) as check, nfcod, nfnum, nfempparcod, nfserie, nfparcod, nfsta, nfdtemi, nfdtsai, "
    "nfcadhorario, nfopnfcod, nfvl, sum(nfibcicms) as bcicms, sum(nfvlicms) as vlicms, sum(nfbcicmsst) as bcicmsst, "
    "sum(nfvlicmsst) as vlicmsst, sum(nfivlfrete) as frete, sum(nfvlseguro) as seguro, sum(nfivloutrasdesp) as "
    "outrasdesp, sum(nfivlipi) as vlipi, sum(nfivlisento) as isento, sum(nfivloutros) as outros, sum(nfvldesc) as "
    "desc, nfvlpro, nftipofrete, nfpesobruto, nfpesoliq, nfvol, nfcadusuparcod, opnftopnfcod, cast(nfobs as "
    "varchar(254)) as nfobs, opnfdes, parierg, parcnpjcpf, parfan, pardes, tccod, tcdes, plpgcod, plpgdes, nfcarcod, "
    "nfpvcod, nfpccod, (select m.pardes from par m where m.parcod = nfmotparcod) as motpardes, nfmotparcod, "
    "pvnomecliente, pvcod, coalesce(pvecfcpf, parcnpjcpf) as pvecfcpf");
// Grouping by nfcod and the other plain columns folds the item rows of the join back into one row
// per invoice. The final order by nfcadhorario is also the order in which bbImprimirClick prints.
const QString kAgrupamentoNF = QStringLiteral(
    " group by nfcod, nfnum, nfempparcod, nfserie, nfparcod, nfsta, nfdtemi, nfdtsai, nfcadhorario, nfopnfcod, nfvl, "
    "nfvlpro, nftipofrete, nfpesobruto, nfpesoliq, nfvol, nfcadusuparcod, opnftopnfcod, cast(nfobs as varchar(254)), "
    "opnfdes, parierg, parcnpjcpf, parfan, pardes, tccod, tcdes, plpgcod, plpgdes, nfcarcod, nfpvcod, nfpccod, "
    "nfmotparcod, pvnomecliente, pvcod, pvecfcpf order by nfcadhorario");

// Reads a number typed the Brazilian way: dots are dropped as thousands separators and the comma
// becomes the decimal point, so "1.234,56" gives 1234.56. Blank or unreadable text gives 0, which
// callers cannot tell from a typed zero.
double NumeroEdit(const QLineEdit* e)
{
    bool ok = false;
    const double v = QString(e->text().trimmed()).replace(u'.', QString()).replace(u',', u'.').toDouble(&ok);
    return ok ? v : 0;
}

// What printing needs of a marked invoice, read before the list is touched.
struct TNotaCupom {
    int nfcod;
    QString tcdes, cpf, nome;
    double valor;
};

} // namespace

TFormECFUtil::TFormECFUtil(QWidget* parent)
    : TFormBase(parent),
      QNFI(QStringLiteral("select nfiprocod, prodes, nfiqtde, nfivlunit, nfiuveun, nfialiqicms, nficstcod from nfi "
                          "join pro on procod = nfiprocod join uve on uvecod = nfiuvecod join est on estprocod = "
                          "nfiprocod and estempparcod = nfinfempparcod where nfinfcod = :0 and estempparcod = :1 "
                          "order by nfiseq, nfiprocod")),
      DsNF(&QueryNF, false), Tela(this)
{
    setObjectName(QStringLiteral("FormECFUtil"));
    setWindowTitle(QStringLiteral("Utilitário ECF"));
    QueryNF.Name = QStringLiteral("QueryNF");
    // The column check exists in no table, being a literal of the select. With cached updates the
    // marks posted by DBGrid2DblClick stay in the dataset in memory, where the print filter reads
    // them.
    QueryNF.SetCachedUpdates(true);
    QueryNF.DeclararDinheiro({"nfvl", "bcicms", "vlicms", "bcicmsst", "vlicmsst", "frete", "seguro", "outrasdesp",
                              "vlipi", "isento", "outros", "desc", "nfvlpro"});

    // The screen's stored settings of its printer.
    VUVuECF1.SetModelo(ecfBematech);
    // Starting values only: PrepararECF replaces the model, port and command interval with its own
    // before the component is activated. The time limit, messages, code page and handshake are not
    // set again there.
    VUVuECF1.SetPorta(QStringLiteral("COM1"));
    VUVuECF1.SetTimeOut(6);
    VUVuECF1.SetIntervaloAposComando(50);
    VUVuECF1.SetExibeMensagem(false);
    VUVuECF1.SetBloqueiaMouseTeclado(false);
    VUVuECF1.SetMsgAguarde(QStringLiteral("Aguardando a resposta da Impressora: %d segundos"));
    VUVuECF1.SetMsgTrabalhando(QStringLiteral("Impressora está trabalhando"));
    VUVuECF1.SetMsgRelatorio(QStringLiteral("Imprimindo %s  %dª Via "));
    VUVuECF1.SetMsgPausaRelatorio(QStringLiteral("Destaque a %dª via, <ENTER> proxima, %d seg."));
    VUVuECF1.SetPaginaDeCodigo(850);
    VUVuECF1.QuebraLinhaRodape = false;
    VUVuECF1.Device().HandShake = hsRTS_CTS;
    VUVuECF1.Device().HardFlow = true;
    VUVuECF1.SetArqLOG(ArquivoPastaDados(QStringLiteral("erro.txt")));

    Tela.Construir(AreaCliente(), DeclaracaoFormECFUtil(), {{"nf", &DsNF}});
    // This has to follow Construir, which creates the memo. The component writes its roll as HTML
    // into MemoSaidaECF, and the callback shows it rendered in wbBobina as lines arrive.
    VUVuECF1.SetMemoBobina(MemoSaidaECF);
    VUVuECF1.OnBobinaAdicionaLinhas = [this](const QString&, const QString&) { ExibirBobinaHTML(); };
    DBGrid2->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };

    const QDateTime agora = ObterDataHoraServidor();
    for (QDateEdit* d : {dtpInicio, dtpFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(agora.date());
    }
    EditAnoSPED->setText(QString::number(agora.date().year()));
    EditAnoSintegra->setText(QString::number(agora.date().year()));
    cbMesSPED->setCurrentIndex(agora.date().month() - 1);
    cbMesSintegra->setCurrentIndex(agora.date().month() - 1);
    EditTipoAliq->setText(QStringLiteral("T"));
    PageControl1->setCurrentIndex(pgImpressao);
    PageControl2->setCurrentIndex(0);

    // The machine's serial lines offered as a list; a new installation starts on the first one present.
    const QStringList portas = TVUVuDevice::AcharPortasSeriais();
    // The list opens on the Down arrow in the field (typing a path of its own opens nothing).
    ListaPortas = new QCompleter(portas, EditPorta);
    ListaPortas->setWidget(EditPorta);
    ListaPortas->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    connect(ListaPortas, qOverload<const QString&>(&QCompleter::activated), EditPorta, &QLineEdit::setText);
    const QString porta = LerValorRegistro(QStringLiteral("ecf_porta"));
    // The stored port wins even when it is not among those found now; without one, the first
    // serial line present is used, and /dev/ttyS0 when there is none.
    EditPorta->setText(!porta.isEmpty() ? porta : portas.isEmpty() ? QStringLiteral("/dev/ttyS0") : portas.first());
    bool ok = false;
    const int tipo = LerValorRegistro(QStringLiteral("ecf_tipo")).trimmed().toInt(&ok);
    // The stored type is a position in the combo, accepted only from 0 to count - 1. With five
    // entries a stored 7, like text that is no number, selects the first.
    cbTipo->setCurrentIndex(ok && tipo >= 0 && tipo < cbTipo->count() ? tipo : 0);
    const QString baud = LerValorRegistro(QStringLiteral("ecf_velocidade"));
    EditBaud->setText(baud.isEmpty() ? QStringLiteral("9600") : baud);

    // Connected last, so that building the tabs and choosing the first page cannot start
    // PageControl1Change, which for some pages activates the printer.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int p) { PageControl1Change(p); });
}

TFormECFUtil::~TFormECFUtil()
{
    // The three settings are stored on every close, whether or not a command was run with them;
    // the next constructor reads them back under the same keys.
    GravarValorRegistro(QStringLiteral("ecf_porta"), EditPorta->text());
    GravarValorRegistro(QStringLiteral("ecf_tipo"), QString::number(cbTipo->currentIndex()));
    GravarValorRegistro(QStringLiteral("ecf_velocidade"), EditBaud->text());
    // An exception leaving a destructor would end the program, so a failure while releasing the
    // printer is dropped here.
    try {
        VUVuECF1.Desativar();
    } catch (...) {
    }
}

void TFormECFUtil::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Down in the port field opens the list of ports. The empty prefix is paired with the
    // unfiltered mode so that the text already typed does not narrow the list, and Key is zeroed
    // to mark the key as used.
    if (Key == Qt::Key_Down && EditPorta->hasFocus()) {
        ListaPortas->setCompletionPrefix(QString());
        ListaPortas->complete();
        Key = 0;
        return;
    }
    // Up and Down are kept from the base class's handler; all other keys get its usual treatment.
    if (Key != Qt::Key_Up && Key != Qt::Key_Down)
        TFormBase::FormKeyDown(Key, Shift);
}

TVUVuECFModelo TFormECFUtil::ModeloEscolhido() const
{
    const TVUVuECFModelo m = ModeloECFPorNome(cbTipo->currentText());
    // A name in the combo that matches no model falls back to Daruma, so callers do not receive
    // ecfNenhum.
    return m == ecfNenhum ? ecfDaruma : m;
}

// Called before each piece of work through the component, and cheap to repeat: the fields are
// copied in on every call, but connecting and loading happen only while the component is inactive.
// An exception from activation goes to the caller, so what follows there does not run.
void TFormECFUtil::PrepararECF()
{
    const TVUVuECFModelo modelo = ModeloEscolhido();
    // The virtual printer is created the first time that model is chosen and then kept. It is
    // linked to the component before the model is set and activation starts.
    if (modelo == ecfECFVirtual && !m_virtual) {
        m_virtual = std::make_unique<TVUVuECFVirtual>();
        m_virtual->SetECF(&VUVuECF1);
    }
    VUVuECF1.SetModelo(modelo);
    VUVuECF1.SetPorta(EditPorta->text());
    bool ok = false;
    const int baud = EditBaud->text().trimmed().toInt(&ok);
    // Text that is not a whole number gives speed 0.
    VUVuECF1.Device().Baud = ok ? baud : 0;
    VUVuECF1.SetIntervaloAposComando(10);
    if (!VUVuECF1.Ativo()) {
        VUVuECF1.Ativar();
        // The rates and payment forms are read once per activation; ListarAliquotas and
        // ListarCobrancas read them again when their pages are shown.
        VUVuECF1.CarregaAliquotas();
        VUVuECF1.CarregaFormasPagamento();
    }
}

void TFormECFUtil::ExibirBobinaHTML()
{
    // The memo holds HTML source as plain text, so its text is what gets rendered. Processing
    // events repaints the roll while a command is still running, and moving the cursor to the end
    // keeps the latest lines in view.
    wbBobina->setHtml(MemoSaidaECF->toPlainText());
    QCoreApplication::processEvents();
    wbBobina->moveCursor(QTextCursor::End);
}

void TFormECFUtil::PageControl1Change(int Pagina)
{
    // These three pages read the printer each time they are opened, so their content is current
    // but opening them needs a reachable printer. The other pages load nothing.
    if (Pagina == pgCancelamento)
        CarregarCupomCancelamento();
    else if (Pagina == pgAliquotas)
        ListarAliquotas();
    else if (Pagina == pgCobrancas)
        ListarCobrancas();
}

// ---- listing and printing ------------------------------------------------------------------------------------

QString TFormECFUtil::SQLListagem() const
{
    // The inner joins also act as filters: an invoice needs items, its pv row, an nfecf row still
    // without a coupon, and an outgoing operation other than 'AJ' in series 'ECF'. tc and plpg are
    // left joins, so an invoice without them is still listed. The text ends in a blank because the
    // where clause is appended directly.
    return QStringLiteral("select ") + kColunasNF
           + QStringLiteral(" from nf join nfi on nfinfcod = nfcod "
                            "join pv on pvcod = nfpvcod and pvempparcod = nfempparcod "
                            "join nfecf on nfecfnfcod = nfcod and nfecfcupom is null "
                            "join opnf on nfopnfcod = opnfcod and opnftopnfcod <> 'AJ' and opnfnat in ('S') "
                            "and nfserie = 'ECF' "
                            "join par on parcod = nfparcod left join tc on tccod = nftccod "
                            "left join plpg on plpgcod = nfplpgcod ");
}

void TFormECFUtil::bbSelecionarClick()
{
    QString where = QStringLiteral("where nfempparcod = :0 and nfsta <> 'EX' ");
    QVariantList p{ObterCodigoEmpresa()};
    // Appends the value and returns the placeholder for its position. The company is already :0,
    // so the first filter gets :1. Number and value are paired inside one call, so the pairing
    // holds whichever order an expression evaluates its calls in.
    auto marcador = [&](const QVariant& v) {
        p << v;
        return QStringLiteral(":%1").arg(p.size() - 1);
    };
    if (!Editpar->text().trimmed().isEmpty())
        where += QStringLiteral("and nfparcod = ") + marcador(Editpar->text().trimmed().toInt()) + u' ';
    if (!cbQualquerData->isChecked()) {
        static const char* const colunas[] = {"nfcadhorario", "nfdtemi", "nfdtsai"};
        // The column name comes from this fixed array, never from typed text, and the bound keeps
        // an index of -1 (nothing chosen) on the first entry.
        const QString coluna = QLatin1String(colunas[qBound(0, cbTipoData->currentIndex(), 2)]);
        where += QStringLiteral("and cast(%1 as date) between ").arg(coluna) + marcador(dtpInicio->date())
                 + QStringLiteral(" and ") + marcador(dtpFim->date()) + u' ';
    }
    const QString valor = QStringLiteral("cast(coalesce(nfvl, 0) as numeric(14,4))");
    const bool temPrimeiro = !EditValor1->text().trimmed().isEmpty();
    // Index 0 means from the first value up, 1 below it, and 2 between both. For a range one
    // filled field is enough and a blank reads as 0: blank and 100 gives 0 to 100. With the other
    // two, a blank first value means no filter.
    if (cbValor->currentIndex() == 2 && (temPrimeiro || !EditValor2->text().trimmed().isEmpty()))
        where += QStringLiteral("and %1 between ").arg(valor) + marcador(NumeroEdit(EditValor1))
                 + QStringLiteral(" and ") + marcador(NumeroEdit(EditValor2)) + u' ';
    else if (temPrimeiro && cbValor->currentIndex() == 0)
        where += QStringLiteral("and %1 >= ").arg(valor) + marcador(NumeroEdit(EditValor1)) + u' ';
    else if (temPrimeiro && cbValor->currentIndex() == 1)
        where += QStringLiteral("and %1 < ").arg(valor) + marcador(NumeroEdit(EditValor1)) + u' ';
    if (!Editnfnum->text().trimmed().isEmpty())
        where += QStringLiteral("and nfnum = ") + marcador(Editnfnum->text().trimmed().toInt()) + u' ';

    const QString listagem = SQLListagem() + where + kAgrupamentoNF;
    QueryNF.Close();
    QueryNF.SetSQL(listagem);
    QueryNF.SetParams(p);
    QueryNF.Open();
    QueryNF.First();
    // The totals wrap the very same listing with the same parameters, so they cover exactly the
    // rows shown. Position 3 is sum(nfvl); with no rows the sum is null and is shown as 0,00.
    const QVariantList somas =
        AbrirConsultaValor(QStringLiteral("select sum(nfvlpro),sum(isento),sum(outros),sum(nfvl) from ( ") + listagem
                               + QStringLiteral(") as t "),
                           p)
            .toList();
    StatusPanel2->setText(QStringLiteral("Numero de Notas: ") + QString::number(QueryNF.RecordCount())
                          + QStringLiteral(" Valor Total: ")
                          + FormatFloat(QStringLiteral("#,##0.00"), somas.value(3).toDouble()));
    PageControl2->setCurrentIndex(0);
}

void TFormECFUtil::DBGrid2DblClick()
{
    if (QueryNF.IsEmpty())
        return;
    // The mark toggles between 'X' and a blank, and bbImprimirClick filters on exactly 'X'.
    // Selecting again rebuilds the rows and marks them all.
    const bool marcada = QueryNF.FieldByName(u"check").AsString() == QLatin1String("X");
    QueryNF.Edit();
    QueryNF.FieldByName(u"check").SetAsString(marcada ? QStringLiteral(" ") : QStringLiteral("X"));
    QueryNF.Post();
}

bool TFormECFUtil::ImprimirCupomNota()
{
    // The row read by the caller: the coupon is printed and recorded inside one transaction holding the invoice's
    // nfecf row, and only while that row still has no coupon.
    const int nota = QueryNF.FieldByName(u"nfcod").AsInteger();
    // The row's values are copied before the printer is used, so the steps below do not depend on
    // the list's current row.
    const TNotaCupom n{nota, QueryNF.FieldByName(u"tcdes").AsString(), QueryNF.FieldByName(u"pvecfcpf").AsString(),
                       QueryNF.FieldByName(u"pvnomecliente").AsString(), QueryNF.FieldByName(u"nfvl").AsFloat()};
    bool impresso = false;
    TControleTransacao::Executar(dbkuo(), [&] {
        const QVariant cupom = AbrirConsultaValor(
            QStringLiteral("select coalesce(nfecfcupom, '') from nfecf where nfecfnfcod = :0 for update"), nota);
        // An invalid result means there is no nfecf row, and a non-empty one means a coupon was
        // recorded since the listing. Either way the lambda ends with impresso still false and
        // nothing is printed. The "for update" lock makes a second station wait here until this
        // transaction ends.
        if (!cupom.isValid() || !cupom.toString().isEmpty())
            return;
        // The payment form is settled before the coupon opens, so a failure here leaves no open
        // coupon on the printer.
        const QString forma = TDMEcf::GarantirFormaPagamento(VUVuECF1, n.tcdes);
        QString documento, nome;
        // The customer's name goes on the coupon only together with a valid CPF or CNPJ; otherwise
        // both stay empty and the coupon is issued without identification.
        if (ValidarCPFCNPJ(n.cpf, u'A')) {
            documento = n.cpf;
            nome = n.nome;
        }
        VUVuECF1.AbreCupom(documento, nome, QString(), false);
        QNFI.Close();
        QNFI.SetParams(QVariantList{nota, ObterCodigoEmpresa()});
        QNFI.Open();
        // Items go out in the order of nfiseq set by the query.
        for (QNFI.First(); !QNFI.Eof(); QNFI.Next())
            VUVuECF1.VendeItem(QNFI.FieldByName(u"nfiprocod").AsString(), QNFI.FieldByName(u"prodes").AsString(),
                               TDMEcf::AliquotaItem(QNFI.FieldByName(u"nfialiqicms").AsFloat(),
                                                    QNFI.FieldByName(u"nficstcod").AsString()),
                               QNFI.FieldByName(u"nfiqtde").AsFloat(), QNFI.FieldByName(u"nfivlunit").AsFloat(), 0,
                               QNFI.FieldByName(u"nfiuveun").AsString(), QStringLiteral("%"), QStringLiteral("D"),
                               -1);
        VUVuECF1.SubtotalizaCupom(0, QStringLiteral("SubTotal Cupom"));
        VUVuECF1.EfetuaPagamento(forma, n.valor, QString(), false);
        VUVuECF1.FechaCupom(QStringLiteral("Obrigado pela preferencia"));
        // Recorded only after the coupon has closed. An exception in any printer step skips this
        // update, so nfecfcupom stays empty. The number and serial stored here are what
        // CarregarCupomCancelamento searches by.
        ExecutarComando(QStringLiteral("update nfecf set nfecfcupom =:0, nfecfnumserie =:1, nfecfalthorario =:2 "
                                       "where nfecfnfcod =:3"),
                        QVariantList{VUVuECF1.NumCupom(), VUVuECF1.NumSerie(), ObterDataHoraServidor(), nota});
        impresso = true;
    });
    return impresso;
}

void TFormECFUtil::bbImprimirClick()
{
    PageControl2->setCurrentIndex(1);
    // The destructor runs on every way out, including the early returns and an exception. It
    // removes the 'X' filter and, if a listing is open, selects again, which drops the invoices
    // just printed and returns PageControl2 to the list.
    struct TRestaurar {
        TFormECFUtil* f;
        ~TRestaurar()
        {
            f->QueryNF.SetFiltered(false);
            if (f->QueryNF.Active())
                f->bbSelecionarClick();
        }
    } restaurar{this};
    if (!QueryNF.Active()) {
        MostrarMensagem(QStringLiteral("Nenhum cupom foi impresso: clique em \"Selecionar\" para listar as notas e "
                                       "marque as que imprimir."),
                        tmAdvertencia);
        return;
    }
    QueryNF.SetFilter(QStringLiteral("check = 'X' "));
    QueryNF.SetFiltered(true);
    if (QueryNF.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota para imprimir Cupom"), tmAdvertencia);
        return;
    }
    PrepararECF();
    // The serial number is only known once PrepararECF has connected. A printer not registered in
    // ecf for the current company prints nothing.
    if (!ExisteRegistro(QStringLiteral("select ecfcod from ecf where ecfempparcod =:0 and ecfserie =:1 limit 1"),
                        QVariantList{ObterCodigoEmpresa(), VUVuECF1.NumSerie()})) {
        MostrarMensagem(QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."),
                        tmAdvertencia);
        return;
    }
    // An invoice that already received a coupon is passed over and the loop goes on; an exception
    // stops it, leaving the coupons recorded so far in place.
    for (QueryNF.First(); !QueryNF.Eof(); QueryNF.Next())
        ImprimirCupomNota();
}

// ---- cancellation ------------------------------------------------------------------------------------------------

void TFormECFUtil::CarregarCupomCancelamento()
{
    // Cleared before the printer is read, so a failure or a coupon without an invoice cannot leave
    // the previous invoice in EditNFCodCanc, which Button6Click takes as the one to cancel.
    for (QLineEdit* e : {EditCupomCanc, EditSerieCanc, EditNFCodCanc, EditNFNumCanc, EditNFSerieCanc, EditParCodCanc,
                         EditParDesCanc, EditValorCanc})
        e->clear();
    PrepararECF();
    EditCupomCanc->setText(VUVuECF1.NumCupom());
    EditSerieCanc->setText(VUVuECF1.NumSerie());
    if (EditCupomCanc->text().isEmpty())
        return;
    // Two printers can reach the same coupon number, so the serial is part of the search. No match
    // converts to 0 and leaves the invoice fields blank, which later blocks the cancellation.
    const int nota = AbrirConsultaValor(QStringLiteral("select nfecfnfcod from nfecf where nfecfcupom = :0       and "
                                                       "nfecfnumserie =:1 "),
                                        QVariantList{EditCupomCanc->text(), EditSerieCanc->text()})
                         .toInt();
    if (nota <= 0)
        return;
    const QVariantList nf = AbrirConsultaValor(QStringLiteral("select nfcod, nfnum , nfserie , nfparcod , pardes , "
                                                              "nfvl from nf      join par on parcod = nfparcod where "
                                                              "nfcod =:0"),
                                               nota)
                                .toList();
    if (nf.isEmpty())
        return;
    EditNFCodCanc->setText(nf.value(0).toString());
    EditNFNumCanc->setText(nf.value(1).toString());
    EditNFSerieCanc->setText(nf.value(2).toString());
    EditParCodCanc->setText(nf.value(3).toString());
    EditParDesCanc->setText(nf.value(4).toString());
    EditValorCanc->setText(FormatFloat(QStringLiteral("#,##0.00"), nf.value(5).toDouble()));
}

void TFormECFUtil::Button6Click()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja Cancelar o último cupom?"), tmConfirmacao) != 6)
        return;
    try {
        const int nota = EditNFCodCanc->text().trimmed().toInt();
        if (nota <= 0)
            throw std::runtime_error("O último cupom não se refere à uma venda.\r\nNão é possível realizar o "
                                     "cancelamento");
        auto gerente = TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoECF>(
            nota, QStringLiteral("Cancelamento de ECF"));
        // The invoice is validated before the printer is touched, since a coupon cancelled on
        // paper cannot be brought back by a refusal in the database.
        gerente->Validar();
        PrepararECF();
        VUVuECF1.CancelaCupom();
        // The printer's current number is compared with the one loaded on the page. If it has not
        // changed, the cancellation is taken as not done: the invoice stays as it is and the
        // fields remain filled.
        if (VUVuECF1.NumCupom() == EditCupomCanc->text())
            return;
        // The database side comes last, once the printer's number has moved on. An exception from
        // here or from any step above ends in the warning below, with the fields untouched.
        gerente->Cancelar();
        for (QLineEdit* e : {EditCupomCanc, EditSerieCanc, EditNFCodCanc, EditNFNumCanc, EditNFSerieCanc,
                             EditParCodCanc, EditParDesCanc, EditValorCanc})
            e->clear();
        PageControl1->setCurrentIndex(pgImpressao);
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Erro ao cancelar cupom.\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- fiscal reports and the MFD ----------------------------------------------------------------------------------

void TFormECFUtil::Button1Click()
{
    Memo1->clear();
    QString totais;
    // The totals come from the maker's library and not from VUVuECF1, so the connection fields of
    // this screen are not applied to this reading.
    if (MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().VerificaTotalizadoresParciais(totais)))
        Memo1->setPlainText(totais);
    else
        Memo1->setPlainText(QStringLiteral("Erro ao obter Totalizadores"));
}

void TFormECFUtil::bbReducaoZClick()
{
    // The question comes before anything connects, so declining leaves the printer untouched.
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas "
                                       "12Horas!\r\rContinuar ?"),
                        tmConfirmacao)
        != 6)
        return;
    ExecutarRelatorioFiscal(QStringLiteral("Redução Z"), [this] { VUVuECF1.ReducaoZ(QDateTime()); });
}

void TFormECFUtil::bbLeituraXClick()
{
    ExecutarRelatorioFiscal(QStringLiteral("Leitura X"), [this] { VUVuECF1.LeituraX(); });
}

void TFormECFUtil::ExecutarRelatorioFiscal(const QString& Nome, const std::function<void()>& Comando)
{
    Memo1->clear();
    PrepararECF();
    // Measured after PrepararECF, so anything activation writes to the roll is left out. With 1200
    // characters before and 1500 after the command, only the last 300 are taken as this report. If
    // the command throws, the closing "feita" line is not written.
    const qsizetype antes = MemoSaidaECF->toPlainText().size();
    Comando();
    // The roll is kept as the printer's layout writes it (HTML); the memo shows its text.
    QTextDocument rolo;
    rolo.setHtml(MemoSaidaECF->toPlainText().mid(antes));
    const QString impresso = rolo.toPlainText().trimmed();
    if (!impresso.isEmpty())
        Memo1->setPlainText(impresso + QStringLiteral("\n"));
    Memo1->appendPlainText(QStringLiteral("%1 feita na impressora %2 (porta %3).")
                               .arg(Nome, cbTipo->currentText(), EditPorta->text()));
}

void TFormECFUtil::bbCat52Click()
{
    // The dialog lives on the stack and is released on return; it has its own route to the printer
    // through the maker's library.
    TFormCat52 cat52;
    cat52.ShowModal();
}

void TFormECFUtil::Button4Click()
{
    Memo1->clear();
    // The library's files go to the program's data folder, never to a fixed drive.
    const QString mfd = ArquivoPastaDados(QStringLiteral("DOWNLOAD.MFD"));
    const QString saida = ArquivoPastaDados(QStringLiteral("SAIDA.TXT"));
    IBibliotecaImpressoraFiscal& b = BibliotecaImpressoraFiscal();
    const int r = b.DownloadMFD(mfd, QStringLiteral("0"), QString(), QString(), QString());
    // The formatting step reads the file this download writes, so a failure ends here with its
    // code shown in the memo.
    if (!MostrarRetornoImpressoraFiscal(r)) {
        Memo1->setPlainText(QString::number(r) + QStringLiteral(" Erro ao gerar MFD."));
        return;
    }
    Memo1->appendPlainText(QString::number(r) + QStringLiteral(" MFD gerado com sucesso"));
    const int f = b.FormatoDadosMFD(mfd, saida, QStringLiteral("0"), QStringLiteral("0"), QString(), QString(),
                                    QString());
    Memo1->appendPlainText(QString::number(f) + (MostrarRetornoImpressoraFiscal(f)
                                                     ? QStringLiteral(" MFD Formatado com sucesso")
                                                     : QStringLiteral(" Erro ao formataar MFD")));
}

// ---- SPED and Sintegra ---------------------------------------------------------------------------------------

void TFormECFUtil::cbMFDSPEDChange()
{
    // Any change of mode discards the earlier path. Only position 1 asks for a file; position 0
    // takes the data from the printer and needs no path.
    EditArqSPED->clear();
    if (cbMFDSPED->currentIndex() == 1)
        EditArqSPED->setText(EscolherArquivoAbrir(this, {}, QStringLiteral("Selecione o arquivo SPED"),
                                                  PastaPrograma() + u'/'));
}

void TFormECFUtil::cbMFDSintegraChange()
{
    EditArqSintegra->clear();
    if (cbMFDSintegra->currentIndex() == 1)
        EditArqSintegra->setText(EscolherArquivoAbrir(this, {}, QStringLiteral("Selecione o arquivo Sintegra"),
                                                      PastaPrograma() + u'/'));
}

void TFormECFUtil::Periodo(QComboBox* Mes, QLineEdit* Ano, int& M, int& A) const
{
    bool ok = false;
    A = Ano->text().trimmed().toInt(&ok);
    // The year must have four digits: "24" is refused, 1900 and 9999 are accepted. The exception
    // is caught in ImportarArquivoPagina and shown as its error message.
    if (!ok || A < 1900 || A > 9999)
        throw std::runtime_error(QStringLiteral("'%1' não é um ano válido").arg(Ano->text()).toStdString());
    // The combo counts from 0, so January at position 0 becomes month 1.
    M = Mes->currentIndex() + 1;
}

// Serves both import pages; Sped picks the controls and the importer. Two choices decide the path:
// whether the model is Bematech, which uses the maker's library, and whether the data comes from
// the printer (position 0) or from a chosen file (position 1).
void TFormECFUtil::ImportarArquivoPagina(bool Sped)
{
    QComboBox* modo = Sped ? cbMFDSPED : cbMFDSintegra;
    QLineEdit* arquivo = Sped ? EditArqSPED : EditArqSintegra;
    const QString nome = Sped ? QStringLiteral("SPED") : QStringLiteral("Sintegra");
    if (modo->currentIndex() == 1 && arquivo->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo ") + nome, tmAdvertencia);
        return;
    }
    try {
        int mes = 0, ano = 0;
        Periodo(Sped ? cbMesSPED : cbMesSintegra, Sped ? EditAnoSPED : EditAnoSintegra, mes, ano);
        const TProgressoImportacao progresso = [this](qint64 lidos, qint64 total) {
            ProgressImportacao->setMaximum(100);
            // Shown as a percentage: 250 of 1000 gives 25, and an unknown or zero total shows 100.
            // User input is held back while events are processed, so a second import cannot be
            // clicked during this one.
            ProgressImportacao->setValue(total > 0 ? int(lidos * 100 / total) : 100);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        auto importar = [&](const QString& f, const QString& serie) {
            // A path with no file behind it ends quietly, without calling an importer.
            if (!QFileInfo::exists(f))
                return;
            if (Sped)
                ImportarArquivoSPED(mes, ano, f, serie, progresso);
            else
                ImportarArquivoSintegra(mes, ano, f, serie, progresso);
        };
        if (ModeloEscolhido() == ecfBematech) {
            if (modo->currentIndex() == 0) {
                // The component lets go of the printer before the maker's library addresses it;
                // the next PrepararECF activates it again.
                VUVuECF1.Desativar();
                if (Sped) {
                    ImportarSPEDImpressora(mes, ano, progresso);
                } else {
                    // The maker's library writes the month's report into a private work folder, read from there.
                    QString serie;
                    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().NumeroSerie(serie)))
                        return;
                    // The folder object stays in scope until importar below has finished reading
                    // the report.
                    TPastaTrabalho pasta;
                    IBibliotecaImpressoraFiscal::TParametrosSintegra p;
                    p.Arquivo = pasta.Arquivo(QStringLiteral("SINTEGRA.TXT"));
                    p.Mes = QString::number(mes);
                    p.Ano = QString::number(ano);
                    p.RazaoSocial = AlinharTexto(NomeParceiro(ObterCodigoEmpresa()), 35, u'e', true).trimmed();
                    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().RelatorioSintegraMFD(p))) {
                        MostrarMensagem(QStringLiteral("Ocorreu um erro na geração do relatório sintegra."),
                                        tmAdvertencia);
                        return;
                    }
                    importar(p.Arquivo, serie);
                }
            } else {
                PrepararECF();
                // A chosen file is imported under the serial of the printer connected now, so the
                // printer is needed even when the data is already on disk.
                importar(arquivo->text(), VUVuECF1.NumSerie());
            }
        } else {
            PrepararECF();
            QString f = arquivo->text();
            if (modo->currentIndex() == 0) {
                f = ArquivoPastaPrograma(QStringLiteral("arquivos/") + (Sped ? QStringLiteral("SPED.TXT")
                                                                             : QStringLiteral("SINTEGRA.TXT")));
                // The period runs from the first to the last day of the month: for February 2024,
                // one month on is 1 March and one day back is 29 February, so month lengths and
                // leap years need no table.
                const QDate inicio(ano, mes, 1);
                VUVuECF1.ArquivoMFD_DLL(QDateTime(inicio, QTime(0, 0)),
                                        QDateTime(inicio.addMonths(1).addDays(-1), QTime(0, 0)), f,
                                        TVUVuECFTipoDocumentoSet{docTodos}, Sped ? finSPED : finSintegra);
            }
            importar(f, VUVuECF1.NumSerie());
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Erro ao Importar ") + nome + QStringLiteral(": \r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
}

void TFormECFUtil::bbImportarSPEDClick()
{
    ImportarArquivoPagina(true);
}

void TFormECFUtil::bbImportarSintegraClick()
{
    ImportarArquivoPagina(false);
}

// ---- rates and payment forms ---------------------------------------------------------------------------------

void TFormECFUtil::ListarAliquotas()
{
    PrepararECF();
    MemoAliquotas->clear();
    // Read again although activation may just have loaded them, so that a rate programmed by
    // Button3Click appears in the list.
    VUVuECF1.CarregaAliquotas();
    for (TVUVuECFAliquota* a : *VUVuECF1.Aliquotas())
        MemoAliquotas->appendPlainText(QStringLiteral("Indice: ") + a->Indice + QStringLiteral(" - Tipo  : ")
                                       + a->Tipo() + QStringLiteral(" - Aliq  : ")
                                       + FormatFloat(QStringLiteral("#,##0.00"), a->Aliquota));
}

void TFormECFUtil::ListarCobrancas()
{
    PrepararECF();
    MemoCobrancas->clear();
    // Reloaded for the same reason as the rates: Button5Click may have just added a form.
    VUVuECF1.CarregaFormasPagamento();
    for (TVUVuECFFormaPagamento* f : *VUVuECF1.FormasPagamento())
        MemoCobrancas->appendPlainText(QStringLiteral("Indice: ") + f->Indice + QStringLiteral(" - Tipo  : ")
                                       + f->Descricao);
}

void TFormECFUtil::Button3Click()
{
    const double aliquota = NumeroEdit(EditAliq);
    // An empty type reads as taxed by ICMS, the printer's own default.
    const QChar tipo = EditTipoAliq->text().trimmed().isEmpty() ? u'T' : EditTipoAliq->text().trimmed().at(0);
    PrepararECF();
    TVUVuECFAliquota* existente = VUVuECF1.AchaICMSAliquota(aliquota, u' ');
    // An entry without an index counts as missing. Only then is the rate programmed and the fields
    // cleared; a rate that already exists leaves the typed values in place, and the list is
    // refreshed either way.
    if (!existente || existente->Indice.isEmpty()) {
        VUVuECF1.ProgramaAliquota(aliquota, tipo, QString());
        EditAliq->clear();
        EditTipoAliq->clear();
    }
    ListarAliquotas();
}

void TFormECFUtil::Button5Click()
{
    PrepararECF();
    QString descricao = EditCobranca->text();
    TVUVuECFFormaPagamento* forma = VUVuECF1.AchaFPGDescricao(descricao, false, true, false);
    // Programmed only when the search finds no form with an index, so pressing the button again
    // for a form already there adds nothing.
    if (!forma || forma->Indice.isEmpty()) {
        VUVuECF1.ProgramaFormaPagamento(descricao, true, QString());
        EditCobranca->clear();
    }
    ListarCobrancas();
}

} // namespace tavoren
