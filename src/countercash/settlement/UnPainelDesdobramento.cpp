/*
 * Lists what the counter can settle on two tabs, open receivable installments and outgoing
 * invoices without receivables, lets the user check rows, takes the payment documents for the
 * checked installments and passes both to the settlement service. Selecionar fills the list of the
 * tab showing; checking rows keeps a running count and sum per list, and the documents are weighed
 * against the installments' sum to give the difference still to be covered. A new document is
 * filled from the current installment and is tested before it is posted. Gravar settles the
 * installments, opens the invoices' issuers when the context uses the split, and reads the list
 * again, which starts marks, totals and documents afresh. Dataset and grid events drive most of
 * this, so a Post or a scroll made in code runs the same handlers as the user's own.
 */
#include "UnPainelDesdobramento.h"

#include "countercash/UnCaixaBalcao.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "finance/settlement/UnChequeDocumento.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/finalisation/GradesDesdobramento.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolTip>

#include <stdexcept>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoPainelDesdobramento();

namespace {

// The open receivable installments of the invoices of counter orders (channels "BL" and "BR", and "FV" unless the
// company keeps sales-force orders away from the cash desk) of the logged-in company; every filter is bound, one
// of 0 is not applied.
const char* const SQLParcelas =
    "select cast('' as varchar(1)) as \"check\", cprpgdvenc, cprpgv, cprpgdescv, cprpgtccod, tc.tcdes, "
    "coalesce(trim(tc.tctdoc), '') as tctdoc, coalesce(trim(tc.tctipo), '') as tctipo, "
    "cast(substr(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod, 1, 10) as varchar(10)) "
    "as parcela, cprdevparcod, dev.pardes as devdes, dev.parfan as devfan, cprpgnumdoc, cprpgbancod, cprpgag, "
    "cprpgcc, cprpgnn, cprpg_d_competencia, cpr_cart_codigo, cprrcaparcod, cprtipo, cprdocnum, "
    "cast(cpr_notafiscal as varchar(60)) as cpr_notafiscal, cprpgcprcod, cprpgcod, cprpgcprempparcod, "
    "cpr_conta_id, (select conta_descricao from conta where conta_id = cpr_conta_id) as contades, cpr_cc_id, "
    "(select cc_descricao from centro_custo where cc_id = cpr_cc_id) as ccdes, cprpgsta, cprpgfunparcod, "
    "cprpgdvenco, cprdemi, cprpg_arq_remessa, cprpgparc, cprpgdpag, nfcarcod, nfnum, opnfsta, opnfesp, "
    "nfe_infprot_nprot, cprnfcod, (select bandes from ban where bancod = cprpgbancod) as bandes "
    "from cpr join cprpg on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
    "join nf on cprnfcod = nfcod "
    "join pv on nfpvcod = pvcod and pvempparcod = nfempparcod "
    "join opnf on opnfcod = nfopnfcod "
    "left join nfe on nfe_nfcod = nfcod "
    "left join tc on tc.tccod = cprpgtccod "
    "left join par dev on dev.parcod = cprdevparcod "
    "where cprtipo in ('CRC','CRO') and cprempparcod = :emp "
    "and (:qdata = 1 or cast(cprdlan as date) between cast(:de as date) and cast(:ate as date)) "
    "and (pvcanal in ('BL','BR') or (:fv = 1 and pvcanal = 'FV')) "
    "and cprpgsta in ('A') "
    "and (:cli = 0 or cprdevparcod = :cli) and (:car = 0 or nfcarcod = :car) "
    "and (:rca = 0 or nfrcaparcod = :rca) and (:nota = 0 or cprdocnum = :nota) "
    "order by cprdocnum, cprpgdvenc, cprpgcprcod, cprpgcod";

// The logged-in company's outgoing invoices of operations without receivables; a filter given (any number, 0 too)
// is applied.
const char* const SQLNotasSemContas =
    "select cast('' as varchar(1)) as \"check\", nfvl, nfnum, nfserie, nfparcod, nfempparcod, opnftopnfcod, "
    "nfrcaparcod, nfdtemi, nfcarcod, pardes, nfcod "
    "from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and opnfcpr = 'N' and opnftopnfcod <> 'AJ' "
    "join par on parcod = nfparcod join cli on parcod = cliparcod "
    "where nfempparcod = :emp "
    "and (:comcar = 0 or nfcarcod = :car) and (:comrca = 0 or nfrcaparcod = :rca) "
    "and (:comcli = 0 or nfparcod = :cli) and (:comnota = 0 or nfnum = :nota) "
    "order by nfempparcod, nfnum, nfserie, nfparcod";

// Null and text that is not a number both count as zero, so one bad value never stops a sum.
TDecimal ParaDecimal(const QVariant& v)
{
    return v.isNull() ? TDecimal() : TDecimal::DeTexto(v.toString()).value_or(TDecimal());
}

// The decimal is held in ten-thousandths: 12.34 is 123400 and comes back as 12.34. For display and
// for float fields only; sums stay in TDecimal.
double ParaDouble(TDecimal v)
{
    return double(v.Decimilesimos()) / 10000.0;
}

// Rounds to cents before formatting, so that a half cent follows the desk's own rule and not that
// of the format function.
QString Moeda(TDecimal v, const char* mascara = "#,##0.00")
{
    return FormatFloat(QString::fromLatin1(mascara), ParaDouble(ArredondarCentavosBalcao(v)));
}

// A whole number above 0 typed in a filter edit, else 0 (a text or "0" is no filter).
int Filtro(const QLineEdit* e)
{
    bool ok = false;
    const int n = e ? e->text().trimmed().toInt(&ok) : 0;
    return ok && n > 0 ? n : 0;
}

// A name the dataset does not have is skipped.
void FormatarValores(TDataSet& d, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (TField* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

// A row just read holds an empty text and an unchecked one a space; both count as not checked.
bool Marcado(const TDataSet& d)
{
    return d[u"check"].AsString() == QLatin1String("X");
}

} // namespace

// Half a cent goes to the even cent: 0.125 is 1250 ten-thousandths, 12 cents and a rest of 50, and
// stays 0.12, while 0.135 has 13 cents, an odd number, and becomes 0.14. The sign is set aside
// first, so -0.135 gives -0.14, the mirror of the positive value.
TDecimal ArredondarCentavosBalcao(TDecimal Valor)
{
    const qint64 d = Valor.Decimilesimos();
    const qint64 a = d < 0 ? -d : d;
    qint64 centavos = a / 100;
    const qint64 resto = a % 100;
    if (resto > 50 || (resto == 50 && centavos % 2 == 1))
        ++centavos;
    return TDecimal::DeDecimilesimos((d < 0 ? -centavos : centavos) * 100);
}

// Without a context from the caller the panel uses its own, so m_ctx always points to one; its
// callbacks may still be empty and are tested before each call.
TPainelDesdobramento::TPainelDesdobramento(QWidget* parent, TContextoCaixaBalcao* Contexto)
    : QWidget(parent),
      QueryCPRPG(QString::fromLatin1(SQLParcelas)), DsCPRPG(&QueryCPRPG, true),
      QueryDoc(SQLDocumentosEfetivacao()), DsDoc(&QueryDoc, true),
      QNF(QString::fromLatin1(SQLNotasSemContas)), DsNF(&QNF, false),
      m_ctx(Contexto ? Contexto : &m_ctxProprio)
{
    QueryCPRPG.Name = QStringLiteral("QueryCPRPG");
    QueryCPRPG.SetCachedUpdates(true);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDoc.SetCachedUpdates(true);
    QNF.Name = QStringLiteral("QNF");
    QNF.SetCachedUpdates(true);

    // The status bars below are looked up by name among the controls built here, so the build has
    // to come first. The three names tie the declaration's grids to their data sources.
    Componentes.Construir(this, DeclaracaoPainelDesdobramento(), {{"cprpg", &DsCPRPG}, {"doc", &DsDoc}, {"nf", &DsNF}});
    StatusBar2 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar2"));
    StatusBar3 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar3"));
    StatusBar4 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar4"));
    StatusBar5 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar5"));
    for (TBarraStatus* b : {StatusBar2, StatusBar3, StatusBar4, StatusBar5})
        b->setSizeGripEnabled(false);
    // Even panels hold the captions, written once here; the odd ones hold the figures that
    // AtualizarTotaisMarcados, TotalizarDocumentos and AtualizarDiferencas write.
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Qtde de documentos:"));
    StatusBar2->DefinirTextoPainel(2, QStringLiteral("Total Parcelas a Efetivar:"));
    StatusBar3->DefinirTextoPainel(0, QStringLiteral("Qtde de documentos:"));
    StatusBar3->DefinirTextoPainel(2, QStringLiteral("Total Parcelas:"));
    StatusBar3->DefinirTextoPainel(4, QStringLiteral("Crédito:"));
    StatusBar4->DefinirTextoPainel(0, QStringLiteral("Diferença de Qtdes.:"));
    StatusBar4->DefinirTextoPainel(2, QStringLiteral("Diferença dos Totais:"));
    StatusBar5->DefinirTextoPainel(0, QStringLiteral("Qtde de documentos:"));
    StatusBar5->DefinirTextoPainel(2, QStringLiteral("Total Parcelas a Efetivar:"));

    // The settlement cash desk: the user's, chosen freely only with the right.
    const QVariantList caixa = AbrirConsultaValor(QStringLiteral("select cxcod, cxdes from fun join cx on cxcod = funcxcod "
                                                                 "where funparcod = :0"),
                                                  Sessao().Usuario)
                                   .toList();
    // A user without a cash desk gives an empty list, whose first value reads as 0; the desk edits
    // are then left as they are.
    if (caixa.value(0).toInt() > 0) {
        EditCxCod->setText(caixa.value(0).toString());
        if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes")))
            d->setText(caixa.value(1).toString());
    }
    const bool escolherCaixa = ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao();
    EditCxCod->setReadOnly(!escolherCaixa);
    if (auto* b = Componentes.Controle<QWidget>(QStringLiteral("bbCx")))
        b->setEnabled(escolherCaixa);

    // The installments: checked by double click, space or the check column's title; never added nor removed. The
    // codes, bank data and numbers may be corrected before the settlement; the rest is read-only.
    for (int c : {0, 3, 4, 5, 7, 8, 9, 15, 17, 19, 20, 21, 22})
        DBGridCPRPG->Columns(c)->SetReadOnly(true);
    DBGridNF->SetReadOnly(true);
    // The read-only columns of the documents take the tooltip's background colour, to tell them
    // from those that can be typed in.
    const QColor dica = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int c : {2, 10, 16, 18}) {
        DBGridDoc->Columns(c)->SetReadOnly(true);
        DBGridDoc->Columns(c)->SetColor(dica);
    }
    DBGridCPRPG->OnDblClick = [this](TDBGrid&) { DBGridCPRPGDblClick(); };
    DBGridCPRPG->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridCPRPGTitleClick(c.Index()); };
    m_codigosParcelas = CodigosParcelas(DBGridCPRPG, [this] { DBGridCPRPGDblClick(); });
    // Insert on an installment makes a payment document out of it. The key is zeroed so that it is
    // not also taken as an insert into the list of installments.
    TEventosControle::De(DBGridCPRPG)->OnKeyDown = [this](QWidget*, int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_Insert) {
            k = 0;
            InserirDocumentoParcela();
        }
    };
    DBGridNF->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c.Index()); };
    // Space does the same as a double click; the character is cleared so that it is not typed into
    // the grid as well.
    TEventosControle::De(DBGridNF)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QLatin1Char(' ')) {
            k = QChar();
            DBGridNFDblClick();
        }
    };
    m_buscaParcelas = BuscaParcelas(DBGridCPRPG);
    m_buscaNotas = new TGridCustomizado(DBGridNF);
    m_buscaNotas->TituloBusca = QStringLiteral("Busca de Notas");
    m_buscaNotas->MensagemNaoEncontrado = QStringLiteral("Nota não encontrada.");
    PrepararParcelas(QueryCPRPG);
    // Runs at every Post of an installment, so also each time MarcarLinha checks or unchecks one,
    // not only after a correction typed by the user.
    QueryCPRPG.BeforePost = [this](TDataSet& d) { QueryCPRPGBeforePost(d); };
    QueryCPRPG.AfterScroll = [this](TDataSet&) { AtualizarGravar(); };
    // Abort ends the operation without a message: the list of invoices can be checked but not
    // added to or deleted from.
    QNF.BeforeInsert = [](TDataSet&) { Abort(); };
    QNF.BeforeDelete = [](TDataSet&) { Abort(); };
    QNF.AfterScroll = [this](TDataSet&) { AtualizarGravar(); };
    QNF.AfterOpen = [](TDataSet& d) { FormatarValores(d, {"nfvl"}); };

    // The payment documents. While they are typed the installments show only the checked ones, so the current
    // installment, whose data a new document takes, is always a checked one.
    DBGridDoc->OnColEnter = [this](TDBGrid&) {
        m_codigosDocumentos->EntrarColuna();
        AjustarColunaTroco();
    };
    DBGridDoc->OnColExit = [this](TDBGrid&) { DBGridDocColExit(); };
    m_codigosDocumentos = CodigosDocumentos(DBGridDoc);
    MostrarMarcadasAoDigitarDocumentos(DBGridDoc, QueryCPRPG);
    QueryDoc.OnNewRecord = [this](TDataSet& d) { QueryDocNewRecord(d); };
    QueryDoc.BeforePost = [this](TDataSet& d) { QueryDocBeforePost(d); };
    QueryDoc.AfterPost = [this](TDataSet&) { TotalizarDocumentos(); };
    QueryDoc.AfterDelete = [this](TDataSet&) { TotalizarDocumentos(); };
    QueryDoc.AfterScroll = [this](TDataSet&) { AjustarColunaTroco(); };
    // A cancelled document fires neither AfterPost nor AfterDelete; the return to browsing is what
    // brings the totals up to date then.
    DsDoc.OnStateChange = [this](TDataSource&) {
        if (QueryDoc.State() == TDataSetState::dsBrowse)
            TotalizarDocumentos();
    };
    // SelecionarParcelas closes and opens this query for every new list, so the field handlers are
    // attached at each opening and not just once here.
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        PrepararCamposDocumentos(d);
        d[u"doctccod"].OnChange = [this](TField&) { DoctccodChange(); };
        // The bank's name follows its code, however the code came (typed, read from a cheque band).
        d[u"docbancod"].OnChange = [this](TField& f) {
            // Written only while the document is being edited. A code of 0 or less clears the
            // name, so no former bank's name stays beside it.
            if (QueryDoc.IsEditing())
                QueryDoc[u"banco"].SetAsString(f.AsInteger() > 0 ? Lookups::Banco.Descricao(f.AsInteger()) : QString());
        };
        d[u"docnum"].OnValidate = [](TField& f) { DefinirUltimoNumeroDocumento(f.AsString()); };
    };
    // Opened only after its handlers are set, as AfterOpen prepares the fields that the other
    // handlers work with.
    QueryDoc.Open();

    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { AtualizarGravar(); });
    m_servidor = ObterDataHoraServidor();
    AtualizarTotaisMarcados();
    TotalizarDocumentos();
}

TPainelDesdobramento::~TPainelDesdobramento() = default;

// ---- the screen's side ------------------------------------------------------------------------------------------

void TPainelDesdobramento::AoMostrar(const QDateTime& Servidor)
{
    // An invalid moment from the caller is replaced by the server's own. It becomes the payment
    // date of the installments checked from here on.
    m_servidor = Servidor.isValid() ? Servidor : ObterDataHoraServidor();
    m_qtde = 0;
    m_soma = {};
    m_qtdeNotas = 0;
    m_somaNotas = {};
    PageControl2->setCurrentIndex(0);
    // The period offered ends today by this machine's clock, not the server's, and starts seven
    // days back: on the 10th it runs from the 3rd to the 10th, both included.
    const QDate hoje = QDate::currentDate();
    Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc2"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc1"))->setDate(hoje.addDays(-7));
    AtualizarTotaisMarcados();
    TotalizarDocumentos();
}

// Only fills the edits; the filter takes effect at the next listing. A code of 0 or less empties
// the edit, which means no client filter.
void TPainelDesdobramento::FiltrarCliente(int Cliente, const QString& Nome, const QString& Fantasia)
{
    EditDev->setText(Cliente > 0 ? QString::number(Cliente) : QString());
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditDevDes")))
        e->setText(Nome);
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditDevFan")))
        e->setText(Fantasia);
}

// The tab showing decides which list Selecionar, Gravar and AtualizarGravar work on, so the
// invoices' page has to stay the second one.
bool TPainelDesdobramento::NotasSemContas() const
{
    return PageControl2->currentIndex() == 1;
}

void TPainelDesdobramento::Selecionar()
{
    // An EAbort means the user has already been told or has given up, so it ends here without a
    // message; the other errors caught are shown and the screen goes on.
    try {
        if (NotasSemContas())
            SelecionarNotasSemContas();
        else
            SelecionarParcelas();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
}

bool TPainelDesdobramento::HaParcelasListadas() const
{
    return QueryCPRPG.Active() && !QueryCPRPG.IsEmpty();
}

IDadosTela* TPainelDesdobramento::DadosDocumentos()
{
    return &QueryDoc;
}

// The documents are asked about only if the installments agreed to close; a refusal by either
// keeps the screen open.
bool TPainelDesdobramento::FecharDados()
{
    return FecharTela(window(), &QueryCPRPG) && FecharTela(window(), &QueryDoc);
}

bool TPainelDesdobramento::PodeFechar()
{
    // With no load typed, or with text that is no number above 0, the load passed on is 0.
    return FecharComParcelasDaCarga(Filtro(EditCarCod), Sessao().Empresa);
}

// ---- listing ------------------------------------------------------------------------------------------------------

void TPainelDesdobramento::SelecionarParcelas()
{
    // Only an "N" keeps the sales-force orders out: a blank setting, or a company without a row in
    // conf, lets them in.
    const bool fv = AbrirConsultaValor(QStringLiteral("select coalesce(trim(confusafvnocaixabalcao), '') from conf "
                                                      "where confempparcod = :0"),
                                       Sessao().Empresa)
                        .toString() != QLatin1String("N");
    QueryCPRPG.Close();
    // While documents are typed only the checked installments are shown. A new list has none
    // checked, so a filter left on would make it look empty.
    QueryCPRPG.SetFiltered(false);
    QueryCPRPG.ParamByName(u"emp").Value = Sessao().Empresa;
    // A checked box sets qdata to 1, which makes the query pass over the period; the two dates are
    // bound all the same.
    QueryCPRPG.ParamByName(u"qdata").Value = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked() ? 1 : 0;
    // Bound as year-month-day text, which the statement casts to a date.
    QueryCPRPG.ParamByName(u"de").Value =
        Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc1"))->date().toString(QStringLiteral("yyyy-MM-dd"));
    QueryCPRPG.ParamByName(u"ate").Value =
        Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc2"))->date().toString(QStringLiteral("yyyy-MM-dd"));
    QueryCPRPG.ParamByName(u"fv").Value = fv ? 1 : 0;
    QueryCPRPG.ParamByName(u"cli").Value = Filtro(EditDev);
    QueryCPRPG.ParamByName(u"car").Value = Filtro(EditCarCod);
    QueryCPRPG.ParamByName(u"rca").Value = Filtro(EditRca);
    QueryCPRPG.ParamByName(u"nota").Value = Filtro(EditNota);
    AbrirDataSet(QueryCPRPG);
    // Documents typed so far were meant for the former list, so they are started afresh. Opening
    // also totals them while m_soma still holds the old sum, which is why the totals are worked
    // out again below, once count and sum are zero.
    QueryDoc.Close();
    QueryDoc.Open();
    // The title of the check column doubles as the "all checked" state that the title click reads,
    // so it has to be blank for a list with nothing checked.
    DBGridCPRPG->Columns(0)->SetTitleCaption(QString());
    m_qtde = 0;
    m_soma = {};
    AtualizarTotaisMarcados();
    TotalizarDocumentos();
    AtualizarGravar();
    if (isVisible())
        DBGridCPRPG->setFocus();
}

void TPainelDesdobramento::SelecionarNotasSemContas()
{
    // Any text typed is a filter here, "0" too.
    const auto filtro = [this](const char* uso, const char* valor, const QLineEdit* e) {
        // A blank edit sends flag 0 and no filter. "0" sends flag 1 and value 0 and lists the
        // invoices whose code is 0; text that is no number sends the same. Filtro, used for the
        // installments, would take both as no filter.
        const QString t = e->text().trimmed();
        QNF.ParamByName(QString::fromLatin1(uso)).Value = t.isEmpty() ? 0 : 1;
        QNF.ParamByName(QString::fromLatin1(valor)).Value = t.toInt();
    };
    QNF.Close();
    QNF.ParamByName(u"emp").Value = Sessao().Empresa;
    filtro("comcar", "car", EditCarCod);
    filtro("comrca", "rca", EditRca);
    filtro("comcli", "cli", EditDev);
    filtro("comnota", "nota", EditNota);
    AbrirDataSet(QNF);
    DBGridNF->Columns(0)->SetTitleCaption(QString());
    m_qtdeNotas = 0;
    m_somaNotas = {};
    AtualizarTotaisMarcados();
    AtualizarGravar();
    if (isVisible())
        DBGridNF->setFocus();
}

// ---- checking -----------------------------------------------------------------------------------------------------

// The current row marked or not; a marked installment is paid today (the server's date).
void TPainelDesdobramento::MarcarLinha(TQuery& Q, bool Marcar, bool Parcela)
{
    // Works on the row under the cursor, which the callers make sure exists. It leaves the count
    // and the sum alone; those are the caller's to keep.
    Q.Edit();
    Q[u"check"].SetAsString(Marcar ? QStringLiteral("X") : QStringLiteral(" "));
    // The invoices' query has no payment date, so only installments get one; unchecking takes it
    // away again.
    if (Parcela) {
        if (Marcar)
            Q[u"cprpgdpag"].SetAsDateTime(m_servidor);
        else
            Q[u"cprpgdpag"].Clear();
    }
    Q.Post();
}

void TPainelDesdobramento::AlternarMarca(TQuery& Q, bool Parcela)
{
    if (!Q.Active() || Q.IsEmpty())
        return;
    // Mark and value are read before the Post, so they belong to the row being toggled.
    const bool marcar = !Marcado(Q);
    const TDecimal v = ParaDecimal(Q[Parcela ? u"cprpgv" : u"nfvl"].Value());
    // References, so the lines below change the members of the right list: its count and its sum.
    int& qtde = Parcela ? m_qtde : m_qtdeNotas;
    TDecimal& soma = Parcela ? m_soma : m_somaNotas;
    MarcarLinha(Q, marcar, Parcela);
    // Changed only once the row is posted: if the Post fails, the totals still match the marks.
    // With 2 rows and 100.00 checked, checking one of 25.50 gives 3 and 125.50, and unchecking it
    // gives 2 and 100.00 again.
    qtde += marcar ? 1 : -1;
    soma = marcar ? soma + v : soma - v;
    AtualizarTotaisMarcados();
}

void TPainelDesdobramento::MarcarTodas(TQuery& Q, TDBGrid* Grade, bool Marcar, bool Parcela)
{
    if (!Q.Active())
        return;
    // Count and sum start again from zero and are built row by row, so it does not matter which
    // rows were checked before: three rows with one already checked end at 3, not at 4.
    int& qtde = Parcela ? m_qtde : m_qtdeNotas;
    TDecimal& soma = Parcela ? m_soma : m_somaNotas;
    qtde = 0;
    soma = {};
    {
        // Both objects last until the end of this block: the wait display and the detached
        // controls are undone before the title and the totals are written.
        TAguarde aguarde(2);
        TControlesDesligados controles(Q);
        for (Q.First(); !Q.Eof(); Q.Next()) {
            MarcarLinha(Q, Marcar, Parcela);
            if (Marcar) {
                ++qtde;
                soma = soma + ParaDecimal(Q[Parcela ? u"cprpgv" : u"nfvl"].Value());
            }
        }
        Q.First();
    }
    // Remembers what was done last, so that the next click on the title does the opposite.
    Grade->Columns(0)->SetTitleCaption(Marcar ? QStringLiteral("X") : QString());
    AtualizarTotaisMarcados();
}

void TPainelDesdobramento::DBGridCPRPGDblClick()
{
    AlternarMarca(QueryCPRPG, true);
}

void TPainelDesdobramento::DBGridNFDblClick()
{
    AlternarMarca(QNF, false);
}

// The check column's title checks or unchecks the whole list, any other title searches by its
// column. Toggling single rows leaves the title as it is: after "check all" and one row unchecked
// by hand, the next click unchecks the rest.
void TPainelDesdobramento::DBGridCPRPGTitleClick(int Coluna)
{
    if (Coluna == 0) {
        MarcarTodas(QueryCPRPG, DBGridCPRPG, DBGridCPRPG->Columns(0)->TitleCaption() != QLatin1String("X"), true);
        return;
    }
    if (QueryCPRPG.Active())
        m_buscaParcelas->BuscarRegistroColuna(QueryCPRPG.FindField(DBGridCPRPG->Columns(Coluna)->FieldName));
}

void TPainelDesdobramento::DBGridNFTitleClick(int Coluna)
{
    if (Coluna == 0) {
        MarcarTodas(QNF, DBGridNF, DBGridNF->Columns(0)->TitleCaption() != QLatin1String("X"), false);
        return;
    }
    if (QNF.Active())
        m_buscaNotas->BuscarRegistroColuna(QNF.FindField(DBGridNF->Columns(Coluna)->FieldName));
}

void TPainelDesdobramento::AtualizarTotaisMarcados()
{
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00"), m_qtde));
    StatusBar2->DefinirTextoPainel(3, Moeda(m_soma, "##,#00.00"));
    StatusBar5->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00"), m_qtdeNotas));
    StatusBar5->DefinirTextoPainel(3, Moeda(m_somaNotas, "##,#00.00"));
    // The difference depends on the installments' sum, so it has to follow every change of the
    // marks.
    AtualizarDiferencas();
}

void TPainelDesdobramento::AtualizarGravar()
{
    // A list with rows is enough to allow recording; whether anything is checked is tested only
    // when recording starts.
    const TQuery& q = NotasSemContas() ? QNF : QueryCPRPG;
    if (m_ctx->HabilitarGravar)
        m_ctx->HabilitarGravar(q.Active() && !q.IsEmpty());
}

void TPainelDesdobramento::QueryCPRPGBeforePost(TDataSet& D)
{
    // An installment without a document number takes the invoice's number.
    if (D[u"cprpgnumdoc"].AsString().isEmpty())
        D[u"cprpgnumdoc"].SetAsString(D[u"cpr_notafiscal"].AsString());
    if (D[u"cprdocnum"].IsNull())
        D[u"cprdocnum"].SetAsString(D[u"cpr_notafiscal"].AsString());
    // Comes last so that the number masked is the one that will be kept, be it typed or just taken
    // from the invoice.
    if (TipoCobrancaCartao(D[u"tctipo"].AsString()))
        D[u"cprpgnumdoc"].SetAsString(MascararNumeroCartao(D[u"cprpgnumdoc"].AsString()));
}

// ---- payment documents --------------------------------------------------------------------------------------------

TDecimal TPainelDesdobramento::Diferenca() const
{
    // What the checked installments still need: 150.00 checked and documents covering 100.00 leave
    // 50.00. Zero means fully covered, a negative value more than covered. The cast is there
    // because CoberturaDocumentos takes a query that is not const; this method changes no document
    // itself.
    return ArredondarCentavosBalcao(m_soma - CoberturaDocumentos(const_cast<TQuery&>(QueryDoc)));
}

void TPainelDesdobramento::AtualizarDiferencas()
{
    // Installments less documents: three checked and one document show 2. A closed query counts as
    // no documents.
    const int documentos = QueryDoc.Active() ? QueryDoc.RecordCount() : 0;
    StatusBar4->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00"), m_qtde - documentos));
    StatusBar4->DefinirTextoPainel(3, Moeda(Diferenca(), "##,#0.00"));
}

void TPainelDesdobramento::TotalizarDocumentos()
{
    // Called from several events of the documents; one that fires while the totals are being
    // worked out returns here instead of starting the count again from within.
    if (m_totalizando)
        return;
    m_totalizando = true;
    int documentos = 0;
    const TDecimal total = CoberturaDocumentos(QueryDoc, &documentos);
    StatusBar3->DefinirTextoPainel(1, QString::number(documentos));
    StatusBar3->DefinirTextoPainel(3, Moeda(total));
    StatusBar3->DefinirTextoPainel(5, Moeda(CalcularCreditoDisponivel()));
    AtualizarDiferencas();
    m_totalizando = false;
}

TDecimal TPainelDesdobramento::CalcularCreditoDisponivel()
{
    return CreditoRestanteDocumentos(QueryDoc, QueryCPRPG);
}

bool TPainelDesdobramento::VerificarCreditoCliente(TField& Celula)
{
    // Credit used up to the last cent is accepted; only a negative rest is refused. The cell just
    // typed is then cleared before the new total, so that the credit shown no longer includes it.
    if (CalcularCreditoDisponivel() >= TDecimal()) {
        TotalizarDocumentos();
        return true;
    }
    MostrarMensagem(QStringLiteral("Crédito insuficiente para esse cliente. "), 4);
    Celula.Clear();
    TotalizarDocumentos();
    return false;
}

// Only a cheque may be larger than what it pays, with change given back: every other document's change is
// cleared (a change on cash or a card would post money out of the desk that never came in).
void TPainelDesdobramento::AjustarColunaTroco()
{
    if (!QueryDoc.Active())
        return;
    // Reads the type held in the document's own row, so tctdoc has to be up to date before this is
    // called.
    const bool cheque = QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("CH");
    // Also called on a mere scroll, so it writes only to a document in editing, and only if there
    // is change to clear; otherwise it just shows or hides the column.
    if (!cheque && QueryDoc.IsEditing() && !QueryDoc[u"doctroco"].IsNull() &&
        DecimalCampo(QueryDoc, QStringLiteral("doctroco")) != TDecimal())
        QueryDoc[u"doctroco"].SetAsFloat(0);
    DBGridDoc->Columns(7)->SetVisible(cheque);
}

void TPainelDesdobramento::InserirDocumentoParcela()
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    try {
        // QueryDocNewRecord runs inside Append and gets no argument from here; the flag tells it
        // to copy type and number from the installment too.
        m_novoDaParcela = true;
        QueryDoc.Append();
        m_novoDaParcela = false;
        QueryDoc.Post();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
    // Covers an Append that failed, after which the flag would still be on and the next document
    // typed by hand would be filled as if it came from an installment. If it was the Post that was
    // refused, the document stays in editing and the focus goes to it.
    m_novoDaParcela = false;
    DBGridDoc->setFocus();
}

void TPainelDesdobramento::QueryDocNewRecord(TDataSet& D)
{
    TDataSet& p = QueryCPRPG;
    // Comes before anything is copied, as the fields below come from the current installment.
    ExigirParcelaMarcada(p);
    PreencherDocumentoDaParcela(D, p, m_servidor.isValid() ? m_servidor : ObterDataHoraServidor());
    D[u"doc_arq_remessa"].SetValue(p[u"cprpg_arq_remessa"].Value());
    D[u"docnn"].SetValue(p[u"cprpgnn"].Value());
    if (m_novoDaParcela) {
        // Setting the type goes through its OnChange, so DoctccodChange fills in what depends on
        // it, just as when the user types it.
        D[u"doctccod"].SetValue(p[u"cprpgtccod"].Value());
        D[u"doctipo"].SetAsString(p[u"cprtipo"].AsString());
        D[u"docnum"].SetAsString(p[u"cprdocnum"].AsString());
    } else {
        D[u"doctipo"].SetAsString(QStringLiteral("CRC"));
    }
    // Proposes what is still to be covered: with 300.00 checked and 200.00 in documents, the new
    // one starts at 100.00. When nothing is left the value is zero or less, and BeforePost refuses
    // it until the user types another.
    D[u"docv"].SetAsFloat(ParaDouble(Diferenca()));
    // The installment text of the last checked installment, in list order.
    QString parcela;
    p.VisitarRegistros([&](bool) {
        if (Marcado(p))
            parcela = p[u"cprpgparc"].AsString();
    });
    D[u"docparc"].SetAsString(parcela);
    AjustarColunaTroco();
}

void TPainelDesdobramento::DoctccodChange()
{
    // PreencherCobrancaDocumento fills fields of the document, which is done only while it is
    // being edited.
    if (!QueryDoc.IsEditing())
        return;
    PreencherCobrancaDocumento(QueryDoc);
    AjustarColunaTroco();
}

// The checks of a document before it is kept, in order; the first refusal is shown, its field focused, and the
// document stays in editing.
void TPainelDesdobramento::QueryDocBeforePost(TDataSet& D)
{
    // Abort throws, so nothing after a refusal runs and each check can count on those before it.
    const auto recusar = [](TField& campo, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), 4);
        campo.FocusControl();
        Abort();
    };
    if (D[u"docdvenc"].IsNull())
        recusar(D[u"docdvenc"], "Informe a data de vencimento.");
    if (D[u"doctccod"].AsInteger() <= 0)
        recusar(D[u"doctccod"], "Informe o Tipo de Cobrança.");
    // Read again by code, so that the checks rest on the type's present data and not on what the
    // row holds. A code that is not found gives blanks and gets neither the cheque's checks nor
    // the card's mask.
    const QVariantList tc = AbrirConsultaValor(QStringLiteral("select coalesce(trim(tctdoc), ''), "
                                                              "coalesce(trim(tctipo), '') from tc where tccod=:0"),
                                               D[u"doctccod"].AsInteger())
                                .toList();
    const QString tdoc = tc.value(0).toString();
    D[u"tctdoc"].SetAsString(tdoc);
    // For this type a blank number is filled from the invoice instead of being refused.
    if (tdoc == QLatin1String("BO") && D[u"docnum"].AsString().isEmpty())
        D[u"docnum"].SetAsString(D[u"doc_notafiscal"].AsString());
    if (tdoc == QLatin1String("CH")) {
        if (D[u"docbancod"].AsInteger() <= 0)
            recusar(D[u"docbancod"], "Informe o Banco.");
        if (D[u"docag"].AsString().trimmed().isEmpty())
            recusar(D[u"docag"], "Informe a Agência.");
        if (D[u"doccc"].AsString().trimmed().isEmpty())
            recusar(D[u"doccc"], "Informe a Conta Corrente.");
        if (D[u"docnum"].AsString().trimmed().isEmpty())
            recusar(D[u"docnum"], "Informe o número do cheque.");
    }
    if (D[u"doc_conta_id"].AsInteger() <= 0)
        recusar(D[u"doc_conta_id"], "Informe a Conta.");
    if (D[u"doc_cc_id"].AsInteger() <= 0)
        recusar(D[u"doc_cc_id"], "Informe o Centro de Custo.");
    // docdvenc was checked above, so docdvenco is never left blank.
    if (D[u"docdvenco"].IsNull())
        D[u"docdvenco"].SetValue(D[u"docdvenc"].Value());
    if (DecimalCampo(D, QStringLiteral("docv")) <= TDecimal())
        recusar(D[u"docv"], "O valor do Documento deve ser maior que zero.");
    // Done after the number may have been filled in, so that a card's number is posted only in its
    // masked form.
    if (TipoCobrancaCartao(tc.value(1).toString()))
        D[u"docnum"].SetAsString(MascararNumeroCartao(D[u"docnum"].AsString()));
    // Relies on tctdoc as set above: a document that is no cheque loses its change before it is
    // posted.
    AjustarColunaTroco();
}

void TPainelDesdobramento::DBGridDocColExit()
{
    // Passing through a cell without altering it checks nothing.
    if (!m_codigosDocumentos->CelulaAlterada())
        return;
    TField* f = DBGridDoc->SelectedField();
    const QString nome = f->FieldName();
    try {
        if (nome == QLatin1String("docdvenc")) {
            const QDate hoje = (m_servidor.isValid() ? m_servidor : ObterDataHoraServidor()).date();
            // A date not confirmed leaves at once, so TextoCelula keeps the text from before.
            if (!VencimentoConfirmado(*f, hoje, m_codigosDocumentos->TextoCelula))
                return;
        } else if (nome == QLatin1String("doctccod")) {
            m_codigosDocumentos->ValidarCodigo(*f);
            AjustarColunaTroco();
        } else if (nome == QLatin1String("docv")) {
            TotalizarDocumentos();
        } else if (nome == QLatin1String("doclanccredcli") || nome == QLatin1String("docbaicredcli") ||
                   nome == QLatin1String("doctroco")) {
            // Change that the type does not allow is cleared first, so that the credit is worked
            // out without it.
            AjustarColunaTroco();
            VerificarCreditoCliente(*f);
        } else if (nome == QLatin1String("docnum")) {
            const int tc = QueryDoc[u"doctccod"].AsInteger();
            // The cheque's check gets the number as typed; a card's number is masked only
            // afterwards.
            ValidarNumeroCheque(*f, tc, QueryDoc[u"docbancod"], QueryDoc[u"docag"], QueryDoc[u"doccc"]);
            const QString tipo = AbrirConsultaValor(QStringLiteral("select coalesce(trim(tctipo), '') from tc "
                                                                   "where tccod = :0"),
                                                    tc)
                                     .toString();
            if (TipoCobrancaCartao(tipo))
                f->SetAsString(MascararNumeroCartao(f->AsString()));
        } else {
            m_codigosDocumentos->ValidarCodigo(*f);
        }
    } catch (const EAbort&) {
    }
    // Reached after a check that ended in Abort as well, so the text kept is what the cell holds
    // now, corrected or cleared.
    m_codigosDocumentos->TextoCelula = f->AsString();
}

// ---- recording ----------------------------------------------------------------------------------------------------

void TPainelDesdobramento::Gravar()
{
    try {
        if (NotasSemContas()) {
            if (!QNF.Active() || QNF.IsEmpty()) {
                MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), 4);
                return;
            }
            // The list has rows but none is checked.
            if (m_qtdeNotas <= 0) {
                MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), 8);
                return;
            }
            // Nothing is recorded for an invoice without receivables here: the list is read again.
            SelecionarNotasSemContas();
            return;
        }
        // Only an empty list is stopped here; whether any installment is checked is tested in
        // EfetivarParcelas, after pending edits are posted.
        if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty()) {
            MostrarMensagem(QStringLiteral("Selecione pelo menos uma parcela."), 4);
            return;
        }
        EfetivarParcelas();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
}

// The invoices of the checked installments, each once and in list order, with the kind that
// decides the issuer: installments of invoices 10, 10 and 12 give two entries. Rows without an
// invoice are passed over.
QList<std::pair<int, QString>> TPainelDesdobramento::NotasMarcadas()
{
    QList<std::pair<int, QString>> notas;
    QList<int> vistas;
    QueryCPRPG.VisitarRegistros([&](bool) {
        const int nota = QueryCPRPG[u"cprnfcod"].AsInteger();
        if (Marcado(QueryCPRPG) && nota > 0 && !vistas.contains(nota))
            vistas << nota;
    });
    // The kinds are looked up after the walk, so no other query runs while the list is being
    // visited.
    for (int nota : vistas)
        notas.append({nota, EspecieNota(dbkuo(), nota)});
    return notas;
}

void TPainelDesdobramento::EfetivarParcelas()
{
    m_servidor = ObterDataHoraServidor();
    // Edits still open are posted before anything is read from the rows. Posting the document runs
    // its checks: a refusal throws, Gravar ends quietly and nothing is settled.
    QueryCPRPG.CheckBrowseMode();
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    if (m_qtde <= 0) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma parcela."), 8);
        return;
    }
    // A blank or unreadable desk becomes 0 and is passed on as such.
    const int caixa = EditCxCod->text().trimmed().toInt();
    // The load of the installment under the cursor when it is checked, else of the first checked one.
    int carga = -1;
    // -1 means no checked row found yet, which keeps it apart from a load of 0: if the first
    // checked installment has load 0, later ones do not replace it. The service gets 0 in both
    // cases.
    if (Marcado(QueryCPRPG))
        carga = QueryCPRPG[u"nfcarcod"].AsInteger();
    else
        QueryCPRPG.VisitarRegistros([&](bool) {
            if (carga < 0 && Marcado(QueryCPRPG))
                carga = QueryCPRPG[u"nfcarcod"].AsInteger();
        });
    // Gathered before the settlement, while the marks are still as the user left them.
    const QList<std::pair<int, QString>> notas = NotasMarcadas();
    TServicoEfetivacaoComContas servico(TTipoEfetivacao::NF);
    // Without documents the installments settle with their own data, and the user is asked first;
    // typed documents are taken as the answer.
    if (QueryDoc.IsEmpty()) {
        if (MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), 16) != mrYes)
            return;
        servico.Efetivar(caixa, qMax(carga, 0), DsCPRPG);
    } else {
        servico.EfetivarComDocumentos(caixa, qMax(carga, 0), DsCPRPG, DsDoc);
    }
    // With the split, each settled invoice goes to its issuer now. The settlement is recorded: a hand-over that
    // fails is told, and the list is read again all the same.
    if (m_ctx->UsaDesdobramento && m_ctx->AbrirEmissor)
        for (const auto& [nota, especie] : notas) {
            // Each invoice has its own try, so one that cannot be handed over does not hold back
            // the next.
            try {
                m_ctx->AbrirEmissor(especie, nota);
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                MostrarMensagem(QString::fromStdString(e.what()), 4);
            }
        }
    // The query takes only installments of status "A", so those no longer open drop out of the
    // list.
    SelecionarParcelas();
}

} // namespace tavoren
