/*
 * Receives payment of retail counter invoices and summarises what was and was not settled. Marking
 * an invoice makes MontarPagamentos read its open installments into QCPRPG and propose one title
 * for each in QDocEf; Receber then unlocks the titles for editing, and Gravar validates them and
 * passes everything to ReceberParcelasVarejo. The lists are edited in memory, and that one call
 * does the writing. m_recebendo says which half of the screen is open, and m_gravando silences the
 * running sum while titles are handled in bulk. The summary side runs its queries from one filter
 * and keeps the totals for printing.
 */
#include "UnFrmCxVarejo.h"

#include "finance/services/UnLancamentoTitulo.h"
#include "finance/services/UnRecebimentoVarejo.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnDMImpressao.h"
#include "sales/finalisation/GradesDesdobramento.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTabWidget>

namespace tavoren {

namespace {

constexpr int ColMarca = 0;
const char* const kSomenteLeitura = "background-color: #A0A0A4;"; // $A4A0A0, the classic BGR

// The company's counter invoices with an open installment.
const char* const kNotas =
    "select distinct cast('' as varchar(1)) as \"check\", pv_apelido, nfnum, nfserie, nfparcod, nfempparcod, nfvc "
    "from cpr join cprpg on cprpgsta = 'A' and cprpgcprcod = cprcod and cprempparcod = :0 "
    "and cprpgcprempparcod = cprempparcod "
    "join nf on nfnum = cprdocnum and nfserie = cprdocserie and nfparcod = cprparcod and nfempparcod = cprempparcod "
    "join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod "
    "join pv on nfippcod = pvcod and nfinfempparcod = pvempparcod and pvca = 'BL' "
    "order by nfnum, nfserie, nfparcod";

// %1 receives one bracketed condition per marked invoice, joined with or; left empty, the where
// would be invalid SQL, so the caller skips the query when nothing is marked. The order by decides
// which installment comes last, and novoTitulo copies from that one for titles added by hand.
const char* const kParcelas =
    "select distinct cprdemi, cprtipo, cprdocnum, cprdevparcod, cprrcaparcod, cprpgcprempparcod, cprpgcprcod, cprpgcod, "
    "cprpgdvenc, cprpgv, cpr_conta_id, cpr_cart_codigo, cpr_notafiscal, cprpgmultav, cprpgmultaperc, cprpgmoradiav, "
    "cprpgmoradiaperc, cprpgdescv, cprpgdescperc, cprpgtccod, cprpgnumdoc, cprpg_d_lanc, cprpg_d_competencia, "
    "cprpg_arq_remessa, cprpgnn "
    "from cpr join cprpg on cprpgsta = 'A' and cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
    "where %1 order by cprpgcprempparcod, cprpgcprcod, cprpgcod";

// Opened for its columns: MontarPagamentos appends the rows. The two null casts give the
// descriptions of charge type and bank a place in the row; they are not columns to be stored, and
// gravarTitulos drops them.
const char* const kTitulos =
    "select doc.*, cast(null as varchar(60)) as cobranca, cast(null as varchar(60)) as banco from doc "
    "where doccod = 0";

// The select starts with an empty text and unmarking writes a blank, so anything but X counts as
// unmarked.
bool Marcado(const TDataSet& d)
{
    return d[u"check"].AsString() == QLatin1String("X");
}

QString Reais(TDecimal v)
{
    return FormatarDecimal(v);
}

} // namespace

TFrmCxVarejo::TFrmCxVarejo(QWidget* parent)
    : TFormBase(parent), DsCliNota(&QCliNota, false), DsDocEf(&QDocEf, true), DsEf(&QueryEf, false),
      DsNef(&QueryNef, false), DsRes(&QueryRes, false)
{
    DefinirAjudaBotao(this, 54);
    QCliNota.Name = QStringLiteral("QCliNota");
    QCliNota.SetCachedUpdates(true);
    QCliNota.BeforeInsert = [](TDataSet&) { Abort(); };
    QCliNota.BeforeDelete = [](TDataSet&) { Abort(); };
    QCliNota.DeclararDinheiro({QStringLiteral("nfvc")});
    QCPRPG.Name = QStringLiteral("QCPRPG");
    QDocEf.Name = QStringLiteral("QDocEf");
    QDocEf.SetCachedUpdates(true);
    QDocEf.DeclararDinheiro({QStringLiteral("docv")});
    // These events keep titles and sum in step: a new row gets its defaults, a row without a
    // positive value is refused, and a post or delete adds the titles up again.
    QDocEf.OnNewRecord = [this](TDataSet& d) { novoTitulo(d); };
    QDocEf.BeforePost = [this](TDataSet& d) { docEfBeforePost(d); };
    QDocEf.AfterPost = [this](TDataSet&) { somarTitulos(); };
    QDocEf.AfterDelete = [this](TDataSet&) { somarTitulos(); };
    QDocEf.AfterOpen = [](TDataSet& d) { PrepararCamposDocumentos(d); };
    QueryEf.Name = QStringLiteral("QueryEf");
    QueryEf.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docjuros"), QStringLiteral("docdesc")});
    QueryNef.Name = QStringLiteral("QueryNef");
    QueryNef.DeclararDinheiro({QStringLiteral("cprpgv")});
    QueryRes.Name = QStringLiteral("QueryRes");
    QueryRes.DeclararDinheiro({QStringLiteral("sum")});

    // Fills the grid and box pointers, so the code that uses them has to come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmCxVarejo(),
                          {{"nota", &DsCliNota}, {"doc", &DsDocEf}, {"ef", &DsEf}, {"nef", &DsNef}, {"res", &DsRes}});
    setWindowTitle(QStringLiteral("Caixa Varejo"));
    for (int i = 0; i < DBGridCli->ColumnCount(); ++i)
        DBGridCli->Columns(i)->SetReadOnly(true);
    for (TDBGrid* g : {DBGridEf, DBGridNef, DBGridRes})
        g->SetReadOnly(true);
    DBGridCli->OnDblClick = [this](TDBGrid&) { DBGridCliDblClick(); };
    DBGridCli->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridCliTitleClick(c.Index()); };
    m_busca = BuscaParcelas(DBGridCli);

    for (const char* c : {"cobranca", "banco"})
        DBGridDoc->ColumnByFieldName(QString::fromLatin1(c))->SetReadOnly(true);
    // The entry text is kept apart from what m_codigos tracks, because docColExit passes it to the
    // due date check.
    DBGridDoc->OnColEnter = [this](TDBGrid& g) {
        m_codigos->EntrarColuna();
        TField* f = g.SelectedField();
        m_vencimentoEntrada = f ? f->AsString() : QString();
    };
    DBGridDoc->OnColExit = [this](TDBGrid&) { docColExit(); };
    m_codigos = new TCodigosGrade(DBGridDoc);
    m_codigos->AdicionarColuna(QStringLiteral("doctccod"), Lookups::TipoCobranca, {QStringLiteral("cobranca")});
    m_codigos->AdicionarColuna(QStringLiteral("docbancod"), Lookups::Banco, {QStringLiteral("banco")});

    TEventosControle::De(EditDesc)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u'\r') {
            RecalcularDiferencas();
            return;
        }
        FiltrarTeclaDecimal(k, EditDesc->text());
    };
    TEventosControle::De(EditValorPago)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u'\r') {
            RecalcularDiferencas();
            return;
        }
        FiltrarTeclaDecimal(k, EditValorPago->text());
    };

    // Enter (or leaving the box) recomputes; the form's Enter-as-Tab may take the key before the box sees it.
    for (QLineEdit* e : {EditDesc, EditValorPago})
        connect(e, &QLineEdit::editingFinished, this, &TFrmCxVarejo::RecalcularDiferencas);
    const QDate hoje = ObterDataHoraServidor().date();
    DTPI->setDate(hoje);
    DTPF->setDate(hoje);
    PageControl1->setCurrentIndex(0);
    modo(false);
    tbReceber->setEnabled(false);
}

TFrmCxVarejo::~TFrmCxVarejo() = default;

void TFrmCxVarejo::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
    m_gravando = false;
    carregarCaixa();
}

// Looks for the till assigned to the user and, if that gives no row in cx, for the one set for the
// company. With neither, both boxes are blank. Example: a null funcxcod reads as 0; if the lookup
// for 0 finds nothing, value(0) of the empty list also reads as 0, and conf_cx_pvvarejo is tried.
void TFrmCxVarejo::carregarCaixa()
{
    const QString sqlCaixa = QStringLiteral("select cxcod, cxdes from cx where cxcod = :0");
    const int caixaUsuario =
        AbrirConsultaValor(QStringLiteral("select funcxcod from fun where funparcod = :0"), Sessao().Usuario).toInt();
    QVariantList linha = AbrirConsultaValor(sqlCaixa, caixaUsuario).toList();
    if (linha.value(0).toInt() <= 0) {
        const int caixaConf = AbrirConsultaValor(QStringLiteral("select conf_cx_pvvarejo from conf where "
                                                                "confempparcod = :0"),
                                                 Sessao().Empresa)
                                  .toInt();
        linha = AbrirConsultaValor(sqlCaixa, caixaConf).toList();
    }
    const int caixa = linha.value(0).toInt();
    EditCxCod->setText(caixa > 0 ? QString::number(caixa) : QString());
    EditCxDes->setText(caixa > 0 ? linha.value(1).toString() : QString());
}

// Switches the screen between choosing invoices and typing the payment. Selecting and receiving
// are disabled while a payment is typed; saving, the titles grid and the three value boxes are
// enabled only then. Receber also needs a loaded invoice, so code that reloads the list sets that
// button again afterwards.
void TFrmCxVarejo::modo(bool Recebendo)
{
    m_recebendo = Recebendo;
    tbSelecionar->setEnabled(!Recebendo);
    tbReceber->setEnabled(!Recebendo && QCliNota.Active() && !QCliNota.IsEmpty());
    tbGravar->setEnabled(Recebendo);
    GBCliente->setEnabled(!Recebendo);
    DBGridDoc->SetReadOnly(!Recebendo);
    for (QLineEdit* e : {EditDesc, EditValorPago, EditTroco}) {
        DefinirSemDigitacao(e, !Recebendo,
                            QStringLiteral("Escolha a nota em \"Selecionar\" e clique em \"Receber\" para digitar o "
                                           "pagamento."));
        e->setStyleSheet(Recebendo ? QString() : QString::fromLatin1(kSomenteLeitura));
    }
}

// Also serves as cancel (Escape) and as the refresh after saving: it leaves receiving mode, drops
// the marks and the prepared titles, and reads the invoices again.
void TFrmCxVarejo::tbSelecionarClick()
{
    modo(false);
    QCliNota.Close();
    QDocEf.Close();
    QCPRPG.Close();
    limparValores();
    QCliNota.SetSQL(QString::fromLatin1(kNotas));
    QCliNota.SetParams(Sessao().Empresa);
    AbrirDataSet(QCliNota);
    tbReceber->setEnabled(QCliNota.Active() && !QCliNota.IsEmpty());
}

// The button is enabled as soon as invoices are listed, so this is where the lack of a mark is
// caught: QDocEf is opened only by MontarPagamentos, and only when something is marked.
void TFrmCxVarejo::tbReceberClick()
{
    if (!QDocEf.Active() || QDocEf.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as notas a receber."), tmInformacao);
        return;
    }
    modo(true);
}

void TFrmCxVarejo::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_recebendo) {
        Key = 0;
        // A title being typed is given up first; then the prepared titles with the receipt.
        if (QDocEf.IsEditing())
            QDocEf.Cancel();
        else
            tbSelecionarClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFrmCxVarejo::DBGridCliDblClick()
{
    if (!QCliNota.Active() || QCliNota.IsEmpty())
        return;
    QCliNota.Edit();
    QCliNota[u"check"].SetAsString(Marcado(QCliNota) ? QStringLiteral(" ") : QStringLiteral("X"));
    QCliNota.Post();
    MontarPagamentos();
}

// A click on another title searches in that column. On the mark column the title's own caption is
// the switch: a blank caption becomes X and marks each row, the next click turns it blank and
// clears them. Marks set row by row do not alter the caption.
void TFrmCxVarejo::DBGridCliTitleClick(int Coluna)
{
    if (!QCliNota.Active() || QCliNota.IsEmpty())
        return;
    if (Coluna != ColMarca) {
        if (TField* f = DBGridCli->Columns(Coluna)->Field())
            m_busca->BuscarRegistroColuna(f);
        return;
    }
    TAguarde aguarde(2); // "Processando Dados"
    TColumn* marca = DBGridCli->Columns(ColMarca);
    const QString novo = marca->TitleCaption() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    marca->SetTitleCaption(novo);
    // Controls stay off during the walk, so the grid does not follow the cursor, and the titles
    // are rebuilt once at the end and not once per row.
    QCliNota.DisableControls();
    for (QCliNota.First(); !QCliNota.Eof(); QCliNota.Next()) {
        QCliNota.Edit();
        QCliNota[u"check"].SetAsString(novo);
        QCliNota.Post();
    }
    QCliNota.First();
    QCliNota.EnableControls();
    MontarPagamentos();
}

// Starts over on each call: both sets are closed, the marked invoices are turned into conditions,
// and their open installments become the proposed titles. With nothing marked both sets stay
// closed and the value boxes show zero.
void TFrmCxVarejo::MontarPagamentos()
{
    QCPRPG.Close();
    QDocEf.Close();
    QStringList condicoes;
    QVariantList valores;
    QCliNota.VisitarRegistros([&](bool) {
        if (!Marcado(QCliNota))
            return;
        // Each invoice adds four values, so the size before adding is the number of its first
        // parameter: the first uses :0 to :3, the second :4 to :7. The values must be appended in
        // the same order as the columns in the condition.
        const int n = int(valores.size());
        condicoes << QStringLiteral("(cprdocnum = :%1 and cprdocserie = :%2 and cprparcod = :%3 and cprempparcod = :%4)")
                         .arg(n).arg(n + 1).arg(n + 2).arg(n + 3);
        valores << QCliNota[u"nfnum"].AsInteger() << QCliNota[u"nfserie"].AsString()
                << QCliNota[u"nfparcod"].AsInteger() << QCliNota[u"nfempparcod"].AsInteger();
    });
    TDecimal soma;
    if (!condicoes.isEmpty()) {
        QCPRPG.SetSQL(QString::fromLatin1(kParcelas).arg(condicoes.join(QStringLiteral(" or "))));
        QCPRPG.SetParams(valores);
        QCPRPG.Open();
        QDocEf.SetSQL(QString::fromLatin1(kTitulos));
        QDocEf.Open();
        m_gravando = true; // the sums once, after the proposal
        for (QCPRPG.First(); !QCPRPG.Eof(); QCPRPG.Next()) {
            // Append fires novoTitulo, which copies from the installment the loop stands on; only
            // fields it leaves out are filled here. Post then applies docEfBeforePost, so the
            // value has to be set first.
            QDocEf.Append();
            QDocEf[u"doctccod"].SetValue(QCPRPG[u"cprpgtccod"].Value());
            QDocEf[u"docv"].SetAsDecimal(QCPRPG[u"cprpgv"].AsDecimal());
            QDocEf[u"docdvenc"].SetValue(QCPRPG[u"cprpgdvenc"].Value());
            QDocEf[u"cobranca"].SetValue(
                AbrirConsultaValor(QStringLiteral("select tcdes from tc where tccod = :0"), QDocEf[u"doctccod"].Value()));
            QDocEf.Post();
            soma = soma + QCPRPG[u"cprpgv"].AsDecimal();
        }
        m_gravando = false;
        // Places the cursor where novoTitulo reads when the user adds a title.
        QCPRPG.Last();
        QDocEf.First();
    }
    // Three installments of 40, 40 and 20 put 100 in these three boxes; with no discount the
    // difference and the change both come out as zero.
    mostrarValor(EditValor, soma);
    mostrarValor(EditValorLan, soma);
    mostrarValor(EditValorPago, soma);
    mostrarValor(EditDesc, {});
    RecalcularDiferencas();
    tbReceber->setEnabled(!m_recebendo && QCliNota.Active() && !QCliNota.IsEmpty());
}

void TFrmCxVarejo::novoTitulo(TDataSet& d)
{
    // A title takes what its installment lends it: after the proposal, the last installment.
    const int usuario = Sessao().Usuario;
    d[u"doccod"].SetAsInteger(0);
    d[u"docsta"].SetAsString(QStringLiteral("LA"));
    d[u"docfunparcod"].SetAsInteger(usuario);
    // Zero and not null, so gravarTitulos, which skips null fields, sends them.
    for (const char* c : {"docdesc", "docjuros", "docdescb", "docjurosb"})
        d[c].SetAsDecimal({});
    // With no installment to copy from, the title keeps just the fixed values above.
    if (!QCPRPG.Active() || QCPRPG.IsEmpty())
        return;
    const TDataSet& p = QCPRPG;
    d[u"docdlan"].SetValue(p[u"cprdemi"].Value());
    d[u"docdemi"].SetValue(p[u"cprdemi"].Value());
    d[u"docdevparcod"].SetValue(p[u"cprdevparcod"].Value());
    d[u"docrcaparcod"].SetValue(p[u"cprrcaparcod"].Value());
    d[u"doc_conta_id"].SetValue(p[u"cpr_conta_id"].Value());
    d[u"doc_cart_codigo"].SetValue(p[u"cpr_cart_codigo"].Value());
    d[u"doc_notafiscal"].SetValue(p[u"cpr_notafiscal"].Value());
    d[u"doc_arq_remessa"].SetValue(p[u"cprpg_arq_remessa"].Value());
    d[u"doc_d_competencia"].SetValue(p[u"cprpg_d_competencia"].Value());
    d[u"docempparcod"].SetValue(p[u"cprpgcprempparcod"].Value());
    d[u"doctipo"].SetValue(p[u"cprtipo"].Value());
    d[u"docnn"].SetValue(p[u"cprpgnn"].Value());
    d[u"docnum"].SetValue(p[u"cprdocnum"].Value());
}

// Also stops Gravar, which posts a pending row first and returns when the post is aborted.
void TFrmCxVarejo::docEfBeforePost(TDataSet& d)
{
    if (d[u"docv"].AsDecimal() <= TDecimal()) {
        MostrarMensagem(QStringLiteral("Informe o valor do pagamento."), tmAdvertencia);
        Abort();
    }
}

void TFrmCxVarejo::docColExit()
{
    TField* f = DBGridDoc->SelectedField();
    if (!f || !QDocEf.IsEditing() || !m_codigos->CelulaAlterada())
        return;
    if (f->FieldName() == QLatin1String("docdvenc")) {
        if (!VencimentoConfirmado(*f, ObterDataHoraServidor().date(), m_vencimentoEntrada))
            throw EAbort();
        return;
    }
    m_codigos->SairColuna();
}

// Updates only the launched total; EditValor keeps the sum of the installments. If they add up to
// 100 and the titles are cut to 60, with no discount, the difference shows 40 until the rest is
// entered.
void TFrmCxVarejo::somarTitulos()
{
    if (m_gravando)
        return;
    TDecimal soma;
    if (QDocEf.Active())
        QDocEf.VisitarRegistros([&](bool) { soma = soma + QDocEf[u"docv"].AsDecimal(); });
    mostrarValor(EditValorLan, soma);
    RecalcularDiferencas();
}

// Keeps blank and unreadable apart: a blank box is zero, while text that is no number gives an
// empty optional, which callers must test before using the value. Avisar is false for boxes the
// form fills itself, and where the text was checked before.
std::optional<TDecimal> TFrmCxVarejo::valorCaixa(QLineEdit* Edit, bool Avisar) const
{
    const QString texto = Edit->text().trimmed();
    if (texto.isEmpty())
        return TDecimal();
    const std::optional<TDecimal> v = TDecimal::DeTextoDigitado(texto);
    if (!v && Avisar)
        MostrarMensagem(QStringLiteral("'%1' não é um valor válido.").arg(texto), tmAdvertencia);
    return v;
}

void TFrmCxVarejo::mostrarValor(QLineEdit* Edit, TDecimal Valor)
{
    Edit->setText(Reais(Valor));
}

// With a value of 100.00, titles of 99.50, a discount of 0.50 and 120.00 paid, the difference is
// 0.00 and the change 20.50. If one box cannot be read, both results keep their former text. A
// payment below the amount due gives negative change.
void TFrmCxVarejo::RecalcularDiferencas()
{
    const auto valor = valorCaixa(EditValor, false), lancado = valorCaixa(EditValorLan, false),
               desconto = valorCaixa(EditDesc), pago = valorCaixa(EditValorPago);
    if (!valor || !lancado || !desconto || !pago)
        return;
    mostrarValor(EditDif, *valor - *lancado - *desconto);
    mostrarValor(EditTroco, *pago + *desconto - *valor);
}

void TFrmCxVarejo::limparValores()
{
    for (QLineEdit* e : {EditValor, EditValorLan, EditDesc, EditDif, EditValorPago, EditTroco})
        e->clear();
}

// Recomputes the difference from the boxes rather than reading EditDif. Titles plus discount must
// equal the purchase exactly; a wrong difference and a wrong discount are both reported in one
// call.
bool TFrmCxVarejo::validarValores()
{
    const auto valor = valorCaixa(EditValor, false), lancado = valorCaixa(EditValorLan, false),
               desconto = valorCaixa(EditDesc);
    if (!valor || !lancado || !desconto)
        return false;
    const TDecimal dif = *valor - *lancado - *desconto;
    if (dif > TDecimal()) {
        MostrarMensagem(QStringLiteral("O valor lançado está INFERIOR ao valor da compra ."), tmAdvertencia);
    } else if (dif < TDecimal()) {
        MostrarMensagem(QStringLiteral("O valor lançado está SUPERIOR ao valor da compra ."), tmAdvertencia);
    }
    // A negative discount is refused too: 100 in installments, 101 in titles and a discount of -1
    // would give a difference of 0 and pass the first test.
    const bool descontoAlto = *desconto > kDescontoMaximoVarejo || *desconto < TDecimal();
    if (descontoAlto)
        MostrarMensagem(QStringLiteral("O Desconto não pode ser maior que R$ 0,99"), tmAdvertencia);
    return dif == TDecimal() && !descontoAlto;
}

// Stops at the first title that fails and shows that one reason. The due date and charge type are
// tested before the rest, since the type decides whether a document number is required.
bool TFrmCxVarejo::validarDocumentos()
{
    QString recusa;
    int tipoLido = -1;
    QString tdoc;
    QDocEf.DisableControls();
    for (QDocEf.First(); !QDocEf.Eof() && recusa.isEmpty(); QDocEf.Next()) {
        const TDataSet& d = QDocEf;
        if (d[u"docdvenc"].IsNull()) {
            recusa = QStringLiteral("Informe a data de vencimento");
            break;
        }
        if (d[u"doctccod"].IsNull()) {
            recusa = QStringLiteral("Informe o Tipo de Cobrança");
            break;
        }
        const int tipo = d[u"doctccod"].AsInteger();
        // Asks the database only when the type differs from the row before: types 3, 3, 5 cost two
        // queries.
        if (tipo != tipoLido) {
            tipoLido = tipo;
            tdoc = AbrirConsultaValor(QStringLiteral("select tctdoc from tc where tccod = :0"), tipo)
                       .toString()
                       .trimmed()
                       .toUpper();
        }
        const bool documento = tdoc == QLatin1String("CH") || tdoc == QLatin1String("DP") ||
                               tdoc == QLatin1String("NP");
        if (documento && d[u"docnum"].AsString().trimmed().isEmpty())
            recusa = QStringLiteral("Informe o Documento");
        else if (d[u"doc_conta_id"].IsNull() || d[u"doc_conta_id"].AsInteger() <= 0)
            recusa = QStringLiteral("Informe a Conta");
    }
    QDocEf.EnableControls();
    if (recusa.isEmpty())
        return true;
    MostrarMensagem(recusa, tmAdvertencia);
    return false;
}

// Posts the pending row, runs the checks, writes, and reloads the list, which also leaves
// receiving mode. A refusal on the way returns with the titles still in place.
void TFrmCxVarejo::tbGravarClick()
{
    if (!m_recebendo || !QDocEf.Active())
        return;
    try {
        // A row still being typed is posted before m_gravando is set, so that AfterPost updates
        // EditValorLan, which validarValores reads.
        if (QDocEf.IsEditing())
            QDocEf.Post();
    } catch (const EAbort&) {
        return;
    }
    m_gravando = true;
    // Clears the flag on each way out, early returns included; left set, somarTitulos would ignore
    // later edits.
    const auto limpar = qScopeGuard([this] { m_gravando = false; });
    if (!ValidarDataCaixa(EditCxCod, ObterDataHoraServidor()) || !validarValores() || !validarDocumentos())
        return;
    try {
        gravarTitulos();
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        // Refused or failed: nothing was written, the titles stay as prepared.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    QDocEf.Close();
    QCliNota.Close();
    limparValores();
    tbSelecionarClick();
}

// Gathers the receipt in memory and makes a single call to the service; an exception from it goes
// up to tbGravarClick.
void TFrmCxVarejo::gravarTitulos()
{
    TRecebimentoVarejo r;
    r.Empresa = Sessao().Empresa;
    r.Caixa = EditCxCod->text().trimmed().toInt();
    r.Usuario = Sessao().Usuario;
    r.Desconto = valorCaixa(EditDesc, false).value_or(TDecimal());
    // Covers the installments of the marked invoices, whatever titles now pay them; the two lists
    // need not match one to one.
    QCPRPG.VisitarRegistros([&](bool) {
        r.Parcelas.append({QCPRPG[u"cprpgcprempparcod"].AsInteger(), QCPRPG[u"cprpgcprcod"].AsInteger(),
                           QCPRPG[u"cprpgcod"].AsInteger()});
    });
    // Columns withheld from the service's input, among them the display-only cobranca and banco.
    // The names are in lower case because they are compared after toLower.
    static const QStringList kDoServico{QStringLiteral("docempparcod"), QStringLiteral("doccod"),
                                        QStringLiteral("docsta"),       QStringLiteral("cobranca"),
                                        QStringLiteral("banco"),        QStringLiteral("docdsta"),
                                        QStringLiteral("docdpag"),      QStringLiteral("docdbai"),
                                        QStringLiteral("docdvenco"),    QStringLiteral("doc_cx_ef")};
    QDocEf.VisitarRegistros([&](bool) {
        QVariantHash colunas;
        for (int i = 0; i < QDocEf.FieldCount(); ++i) {
            const TField& f = QDocEf.Fields(i);
            const QString nome = f.FieldName().toLower();
            if (kDoServico.contains(nome) || f.IsNull())
                continue;
            colunas.insert(nome, nome == QLatin1String("docv") ? QVariant(f.AsDecimal().Texto()) : f.Value());
        }
        r.Titulos.append(colunas);
    });
    ReceberParcelasVarejo(TControleTransacao::ObterDatabase(), r);
}

// ---- "Resumo" -------------------------------------------------------------------------------------------------------

TFiltroResumoCxVarejo TFrmCxVarejo::FiltroResumo() const
{
    // A blank or non-numeric code box reads as 0, since toInt returns 0 when it cannot convert.
    TFiltroResumoCxVarejo f;
    f.Empresa = Sessao().Empresa;
    f.Inicio = DTPI->date();
    f.Fim = DTPF->date();
    f.Vendedor = EditRCACod->text().trimmed().toInt();
    f.Caixa = EditResGCxCod->text().trimmed().toInt();
    f.Funcionario = EditFunCod->text().trimmed().toInt();
    return f;
}

void TFrmCxVarejo::BitBtn2Click()
{
    const TFiltroResumoCxVarejo f = FiltroResumo();
    const auto abrir = [&](TQuery& q, const QString& sql) {
        // The query is closed before its text and parameters change; the values are derived from
        // the same SQL they are bound to.
        q.Close();
        q.SetSQL(sql);
        q.SetParams(ValoresResumoCxVarejo(sql, f));
        AbrirDataSet(q);
    };
    abrir(QueryNef, SQLNaoEfetivadasCxVarejo());
    abrir(QueryEf, SQLEfetivadasCxVarejo());
    abrir(QueryRes, SQLResumoCxVarejo());
    DBGridRes->setFocus();
    const auto total = [&](const QString& sql) {
        // A total that comes back empty or unreadable counts as zero.
        return TDecimal::DeTexto(AbrirConsultaValor(sql, ValoresResumoCxVarejo(sql, f)).toString()).value_or(TDecimal());
    };
    // Kept in members because the report prints them later without querying again.
    m_totalEf = total(SQLTotalEfetivadoCxVarejo());
    m_totalNef = total(SQLTotalNaoEfetivadoCxVarejo());
    LbResEf->setText(QStringLiteral("Total Efetivado: ") + Reais(m_totalEf));
    LbResNef->setText(QStringLiteral("Total Não Efetivado: ") + Reais(m_totalNef));
    LbTotal->setText(QStringLiteral("Total: ") + Reais(m_totalEf + m_totalNef));
}

void TFrmCxVarejo::BbResImprClick()
{
    const auto vazio = [](const TQuery& q) { return !q.Active() || q.IsEmpty(); };
    if (vazio(QueryRes) && vazio(QueryEf) && vazio(QueryNef)) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    // The three lists, one after the other, as the report's data connections name them.
    const auto desenho = [this](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        const int margem = 36, largura = pdf.width() - 2 * margem, fundo = pdf.height() - margem;
        QFont fonte(QStringLiteral("Monospace"), 7);
        fonte.setStyleHint(QFont::TypeWriter);
        const int h = QFontMetrics(fonte).height();
        int y = margem;
        const auto linha = [&](const QString& texto, bool negrito = false) {
            // The test comes before drawing, so a line is moved whole. With a bottom of 806 and a
            // height of 10, a line at 796 still fits; the next, at 806, starts a new page.
            if (y + h > fundo) {
                pdf.newPage();
                y = margem;
            }
            // The font is shared between calls, so the weight is set each time or a heading would
            // leave the next lines bold.
            fonte.setBold(negrito);
            p.setFont(fonte);
            p.drawText(QRect(margem, y, largura, h), Qt::AlignLeft | Qt::AlignVCenter, texto);
            y += h;
        };
        linha(QStringLiteral("EFETIVADAS E NÃO EFETIVADAS DO CAIXA VAREJO"), true);
        for (const char* nome : {"EmpDes", "Data"})
            linha(e.Parametro(QString::fromLatin1(nome)));
        const auto lista = [&](const QString& titulo, TQuery& q, const QStringList& campos) {
            linha(QString());
            linha(titulo, true);
            if (!q.Active())
                return;
            QStringList cabeca;
            // Cut or padded to 14 characters so that headings and values align in the fixed-width
            // font; the eight fields of the first list take 8 * 14 + 7 blanks = 119 characters.
            for (const QString& c : campos)
                cabeca << q[c].DisplayLabel().left(14).leftJustified(14);
            linha(cabeca.join(u' '), true);
            q.VisitarRegistros([&](bool) {
                QStringList l;
                for (const QString& c : campos)
                    l << q[c].DisplayText().left(14).leftJustified(14);
                linha(l.join(u' '));
            });
        };
        lista(QStringLiteral("RvQEf - Efetivadas(ACERTADAS)"), QueryEf,
              {"parcod", "pardes", "pv_apelido", "docv", "docdlan", "docdvenc", "tcdes", "docnum"});
        lista(QStringLiteral("RvQueryNef - Não Efetivadas(PENDENTES)"), QueryNef,
              {"nfnum", "parcod", "pardes", "pv_apelido", "cprpgv", "cprpgdvenc", "tcdes"});
        lista(QStringLiteral("RvQRes - Resumo"), QueryRes, {"tccod", "tctdoc", "tcdes", "sum"});
        linha(QString());
        linha(QStringLiteral("Total Efetivado: ") + e.Parametro(QStringLiteral("TotalEfe")), true);
        linha(QStringLiteral("Total Não Efetivado: ") + e.Parametro(QStringLiteral("TotalNefe")), true);
        linha(QStringLiteral("Total: ") + e.Parametro(QStringLiteral("Total")), true);
    };
    try {
        const int linhas = (QueryEf.Active() ? QueryEf.RecordCount() : 0) +
                           (QueryNef.Active() ? QueryNef.RecordCount() : 0) +
                           (QueryRes.Active() ? QueryRes.RecordCount() : 0);
        // Names and values are paired by position; the drawing code reads the totals back by those
        // names.
        DMImpressao().ExecutarProjetoRave(
            QStringLiteral("EfRes.RAV"),
            {QStringLiteral("Data"), QStringLiteral("TotalEfe"), QStringLiteral("TotalNefe"), QStringLiteral("Total")},
            {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")), Reais(m_totalEf), Reais(m_totalNef),
             Reais(m_totalEf + m_totalNef)},
            desenho, linhas);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Offers one export for each list that is open; before the summary has run there is none, and
// nothing is offered.
void TFrmCxVarejo::BitBtn4Click()
{
    const QString pasta = ObterPastaDesktop();
    for (const auto& [q, nome] : {std::pair<TQuery*, const char*>{&QueryNef, "Nao Efetivadas"},
                                  {&QueryEf, "Efetivadas"},
                                  {&QueryRes, "Resumo"}})
        if (q->Active())
            MostrarExportacaoArquivo(*q, pasta + QStringLiteral("\\") + QString::fromLatin1(nome));
}

} // namespace tavoren
