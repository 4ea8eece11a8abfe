/*
 * Runs the finalisation of a delivery load on three tabs: the loads, the documents of the chosen
 * load, and the installments with the payment documents that settle them. Control moves from left
 * to right: a load chosen on tab 0 fills EditCarCod, marked documents on tab 1 pass a chain of
 * checks on the way to tab 2, and EfetivarTitulos hands the marked installments and typed
 * documents to the finalisation service. Marks and typed rows live in cached data sets, while the
 * counters m_qtdeMarcada and m_vlMarcado must follow each change of a mark. After a finalisation
 * the loads are read again before the documents.
 */
#include "UnEf.h"

#include "GradesDesdobramento.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "finance/services/UnServicoEfetivacaoSemContas.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "registers/clients/ClienteConsultas.h"
#include "reports/UnRelatorioJasper.h"

#include <QDateEdit>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

#include <set>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormEf();

namespace {

// A QPointer turns null by itself when the widget is destroyed, so Instancia() can be tested
// against null at any time.
QPointer<TFormEf> s_instancia;

// The load's source documents: its invoices, and the service notes and transport documents reached through them,
// each with its installments summed (qttit, qttitefet, vl, vlaberto, vlefet; a document without entry counts as one
// title of its own total, finalised once stamped).
const char* const DocumentosCarga =
    "select d.*, coalesce(p.qttit, 1) as qttit, "
    "coalesce(p.qttitefet, case when d.efetusu is null then 0 else 1 end) as qttitefet, "
    "coalesce(p.vl, d.vltotal) as vl, "
    "coalesce(p.vlaberto, case when d.efetusu is null then d.vltotal else 0 end) as vlaberto, "
    "coalesce(p.vlefet, case when d.efetusu is null then 0 else d.vltotal end) as vlefet, "
    "case when p.qttit is null then 'N' else 'S' end as temconta "
    "from (select 'NF' as tipo, nfcod as codigo, nfnum as numero, nfsta as sta, nfdtemi as dtemi, "
    "             nfempparcod as empparcod, nfvlcreddevol as creddevol, nfe_infprot_nprot as nprotocolo, "
    "             nfvl as vltotal, nfparcod as parcod, nfplpgcod as plpgcod, nftccod as tccod, nfopnfcod as opnfcod, "
    "             nfcarcod as carga, nfefetusuparcod as efetusu "
    "        from nf left join nfe on nfe_nfcod = nfcod "
    "      union "
    "      select 'SE', servcod, servnfnum, servsta, servcadhorario, servempparcod, 0, nfeserv_infprot_nprot, "
    "             servvltotal, servcliparcod, servplpgcod, servtccod, servopnfcod, n.nfcarcod, servefetusuparcod "
    "        from nf n join serv on servcod = n.nfservcod left join nfeserv on nfeservservcod = servcod "
    "      union "
    "      select 'CT', ctecod, ctenum, ctesta, ctecadhorario, cteempparcod, 0, ctexml_infprot_nprot, ctevl, "
    "             ctedestparcod, cteplpgcod, ctetccod, cteopnfcod, n.nfcarcod, cteefetusuparcod "
    "        from nf n join cte on ctecod = n.nfctecod left join ctexml on ctexmlctecod = ctecod) d "
    "join opnf o on o.opnfcod = d.opnfcod and o.opnfnat = 'S' "
    "left join lateral (select count(*) as qttit, count(*) filter (where cprpgsta = 'E') as qttitefet, "
    "       sum(cprpgv) as vl, coalesce(sum(cprpgv) filter (where cprpgsta = 'A'), 0) as vlaberto, "
    "       coalesce(sum(cprpgv) filter (where cprpgsta = 'E'), 0) as vlefet "
    "  from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
    " where cprempparcod = d.empparcod and cprpgsta <> 'X' "
    "   and ((d.tipo = 'NF' and cprnfcod = d.codigo) or (d.tipo = 'SE' and cprservcod = d.codigo) "
    "        or (d.tipo = 'CT' and cprctecod = d.codigo)) "
    "having count(*) > 0) p on true ";

// One row per load, summed over DocumentosCarga. A load is pending as soon as one document has
// more value than finalised value: documents of 100/100 and 50/20 make it PENDENTE, although the
// first is done. In the number, client and company filters 0 means no filter. Invoice number and
// client are tested with exists, and not on the joined rows, so a load found by one invoice still
// shows the totals of all its documents.
QString SQLCarregamentos()
{
    return QStringLiteral(
               "select carcod, carempparcod, carcadhorario, carsta, mot.parfan as motorista, carobs, "
               "sum(x.qttit) as qttit, sum(x.qttitefet) as qttitefet, sum(x.vl) as vl, sum(x.vlaberto) as vlaberto, "
               "sum(x.vlefet) as vlefet, case when bool_or(x.vl > x.vlefet) then 'PENDENTE' else 'EFETIVADO' end "
               "as situacao "
               "from car join (") +
           QString::fromLatin1(DocumentosCarga) +
           QStringLiteral(" where coalesce(d.sta, '') <> 'EX') x on x.carga = car.carcod "
                          "and x.empparcod = car.carempparcod "
                          "left join par mot on mot.parcod = car.carmotparcod "
                          "where car.carsta <> 'EX' and (:emp = 0 or car.carempparcod = :emp) "
                          "and (:nota = 0 or exists (select 1 from nf where nfcarcod = carcod and nfnum = :nota)) "
                          "and (:cli = 0 or exists (select 1 from nf where nfcarcod = carcod and nfparcod = :cli)) "
                          "group by carcod, carempparcod, carcadhorario, carsta, mot.parfan, carobs "
                          "having (:sit = 0 and bool_or(x.vl > x.vlefet)) or (:sit = 1 and not bool_or(x.vl > "
                          "x.vlefet)) or :sit not in (0, 1) "
                          "order by carcod desc");
}

// The situation is worked out in an inner query so that the outer where can filter on it.
// Cancellation is tested first, so a cancelled document with an open amount shows CANCELADO and
// not PENDENTE. Unlike the loads query this one keeps cancelled documents, so the rows listed can
// add up to more than the load's total. The empty chk column exists to carry the user's mark.
QString SQLDocumentos()
{
    return QStringLiteral("select cast('' as varchar(1)) as chk, x.tipo, x.codigo, x.numero, x.sta, x.dtemi, "
                          "x.empparcod, x.creddevol, x.nprotocolo, x.vltotal, x.parcod, par.parfan, x.temconta, "
                          "cast(o.opnftopnfcod || '-' || o.opnfcod as varchar(20)) as natureza, plpgdes, tcdes, tctdoc, "
                          "o.opnfsta, o.opnfesp, x.qttit, x.qttitefet, x.vl, x.vlefet, x.situacao from "
                          "(select d2.*, case when coalesce(d2.sta, '') = 'EX' then 'CANCELADO' "
                          "when d2.vl > d2.vlefet then 'PENDENTE' else 'EFETIVADO' end as situacao from (") +
           QString::fromLatin1(DocumentosCarga) +
           QStringLiteral(") d2) x join opnf o on o.opnfcod = x.opnfcod left join par on par.parcod = x.parcod "
                          "left join plpg on plpg.plpgcod = x.plpgcod left join tc on tc.tccod = x.tccod "
                          "where x.carga = :car and (:emp = 0 or x.empparcod = :emp) "
                          "and ((:sit = 0 and x.situacao = 'PENDENTE') or (:sit = 1 and x.situacao = 'EFETIVADO') "
                          "or (:sit = 2 and x.situacao = 'CANCELADO') or :sit not in (0, 1, 2)) "
                          "and ((:ori = 1 and x.tipo = 'NF') or (:ori = 2 and x.tipo = 'SE') or "
                          "(:ori = 3 and x.tipo = 'CT') or :ori not in (1, 2, 3)) "
                          "and (:tc = 0 or x.tccod = :tc) order by x.tipo, x.codigo, x.numero");
}

// The installments of the load's documents not cancelled, and what became of them.
const char* const ParcelasCarga =
    "select d.tipo, d.codigo, d.empparcod, d.opnfcod, cprempparcod, cprcod, cprpgcod, cprpgsta, cprpgv, cprpgtccod "
    "from (select 'NF' as tipo, nfcod as codigo, nfempparcod as empparcod, nfopnfcod as opnfcod, nfcarcod as carga, "
    "             nfsta as sta from nf "
    "      union select 'SE', servcod, servempparcod, servopnfcod, n.nfcarcod, servsta from nf n "
    "        join serv on servcod = n.nfservcod "
    "      union select 'CT', ctecod, cteempparcod, cteopnfcod, n.nfcarcod, ctesta from nf n "
    "        join cte on ctecod = n.nfctecod) d "
    "join cpr on cprempparcod = d.empparcod and ((d.tipo = 'NF' and cprnfcod = d.codigo) or "
    "     (d.tipo = 'SE' and cprservcod = d.codigo) or (d.tipo = 'CT' and cprctecod = d.codigo)) "
    "join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
    "where d.carga = :0 and coalesce(d.sta, '') <> 'EX' and cprpgsta <> 'X'";

QString Moeda(TDecimal v, const char* mascara = "#,##0.00")
{
    return FormatarDecimal(v, QString::fromLatin1(mascara));
}

// Goes through four decimals of text, so 12.34567 becomes 12.3457 and binary noise beyond that is
// dropped. A null value converts to 0.
TDecimal DecimalDe(const QVariant& v)
{
    return TDecimal::DeTexto(QString::number(v.toDouble(), 'f', 4)).value_or(TDecimal());
}

// The decimal counts ten-thousandths: 123450 stands for 12.345. Meant for fields that are set as
// floating point, not for further arithmetic.
double ParaDouble(TDecimal v)
{
    return double(v.Decimilesimos()) / 10000.0;
}

// An absent control, a blank and a text that isn't a number all give 0, which the consultations
// take as "no filter" and the checks as "not filled in".
int NumeroDe(const QLineEdit* e)
{
    return e ? e->text().trimmed().toInt() : 0;
}

// Amounts of a data set shown as money.
void FormatarValores(TDataSet& d, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (TField* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

// A name without a matching edit is ignored, so a box left out of the screen doesn't stop the
// totals from being shown.
void DefinirTexto(QWidget* raiz, const char* nome, const QString& texto)
{
    if (auto* e = raiz->findChild<QLineEdit*>(QLatin1String(nome)))
        e->setText(texto);
}

} // namespace

// Null before the screen is created and after it is destroyed. With several created it is the
// latest one.
TFormEf* TFormEf::Instancia()
{
    return s_instancia;
}

// The three summary queries share ParcelasCarga and take the load as their one parameter. The
// summary by finalised collection type first reduces the rows to distinct payment documents,
// because the join yields one row per installment settled: a document of 300 that settles three
// installments would otherwise count as 900.
TFormEf::TFormEf(QWidget* parent)
    : TFormBase(parent),
      QueryCar(SQLCarregamentos()), DsCar(&QueryCar, false),
      QueryNF(SQLDocumentos()), DsNF(&QueryNF, false),
      QueryNFResCobOrig(QStringLiteral("select coalesce(tctdoc, '') as tctdoc, coalesce(tcdes, '') as tcdes, "
                                       "count(*) as qt, count(*) filter (where cprpgsta = 'E') as qtefet, "
                                       "sum(cprpgv) as vl, coalesce(sum(cprpgv) filter (where cprpgsta = 'E'), 0) "
                                       "as vlefet from (") +
                        QString::fromLatin1(ParcelasCarga) +
                        QStringLiteral(") p left join tc on tccod = p.cprpgtccod group by 1, 2 order by 1, 2")),
      DsNFResCobOrig(&QueryNFResCobOrig, false),
      QueryNFResCobEfet(QStringLiteral("select coalesce(tctdoc, '') as tctdoc, coalesce(tcdes, '') as tcdes, "
                                       "count(distinct doccod) as qt, sum(docv) as vl from (select distinct "
                                       "doccod, docv, doctccod from (") +
                        QString::fromLatin1(ParcelasCarga) +
                        QStringLiteral(") p join cde on cdecprpgcprempparcod = p.cprempparcod and cdecprpgcprcod = "
                                       "p.cprcod and cdecprpgcod = p.cprpgcod join doc on docempparcod = "
                                       "p.cprempparcod and doccod = cdedoccod) t left join tc on tccod = t.doctccod "
                                       "group by 1, 2 order by 1, 2")),
      DsNFResCobEfet(&QueryNFResCobEfet, false),
      QueryNFResOp(QStringLiteral("select cast(opnftopnfcod || '-' || opnf.opnfcod as varchar(20)) as natureza, "
                                  "count(*) as qt, count(*) filter (where cprpgsta = 'E') as qtefet, sum(cprpgv) as "
                                  "vl, coalesce(sum(cprpgv) filter (where cprpgsta = 'E'), 0) as vlefet from (") +
                   QString::fromLatin1(ParcelasCarga) +
                   QStringLiteral(") p join opnf on opnf.opnfcod = p.opnfcod group by 1 order by 1")),
      DsNFResOp(&QueryNFResOp, false),
      DSCPRPG(&QueryCPRPG, true),
      QueryDoc(SQLDocumentosEfetivacao()), DsDoc(&QueryDoc, true)
{
    s_instancia = this;
    QueryCar.Name = QStringLiteral("QueryCar");
    QueryNF.Name = QStringLiteral("QueryNF");
    // The three editable queries hold their posted rows in memory. That is what allows marking
    // documents and installments, and posting a half-typed payment document, before the user
    // decides to finalise.
    QueryNF.SetCachedUpdates(true);
    QueryCPRPG.Name = QStringLiteral("QueryCPRPG");
    QueryCPRPG.SetCachedUpdates(true);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDoc.SetCachedUpdates(true);

    // The controls have to exist before anything else in the constructor, which fetches some by
    // name and hangs handlers on the others.
    Componentes.Construir(AreaCliente(), DeclaracaoFormEf(),
                          {{"car", &DsCar}, {"nf", &DsNF}, {"resorig", &DsNFResCobOrig}, {"resefet", &DsNFResCobEfet},
                           {"resop", &DsNFResOp}, {"cprpg", &DSCPRPG}, {"doc", &DsDoc}});
    setWindowTitle(QStringLiteral("Efetivação de Carregamento"));

    // 1. The right to offer every collection type.
    m_permitirAlterarCobranca = ModeloPrivAcaoUsuario::PermitirAlterarCobrancaEfetivacao();
    (m_permitirAlterarCobranca ? Lookups::TipoCobrancaDocumento : Lookups::TipoCobrancaPublica)
        .Ligar(EditTCCod, {EditTCTDoc, EditTCDes}, bbTC);
    // 2. The user's cash desk.
    const QVariantList caixa = AbrirConsultaValor(QStringLiteral("select cxcod,cxdes from usu      join fun on "
                                                                 "usufunparcod=funparcod      join cx on "
                                                                 "funcxcod=cxcod where usufunparcod=:0"),
                                                  Sessao().Usuario)
                                   .toList();
    // Both joins are inner, so a user without an employee record or without a cash desk gives no
    // row, and the code stays empty. EfetivarTitulos then refuses until a desk is filled in.
    if (caixa.value(0).toInt() > 0) {
        EditCXCod->setText(caixa.value(0).toString());
        DefinirTexto(this, "EditCXDes", caixa.value(1).toString());
    }
    const bool escolherCaixa = ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao();
    EditCXCod->setReadOnly(!escolherCaixa);
    bbCx = Componentes.Controle<QToolButton>(QStringLiteral("bbCx"));
    if (bbCx)
        bbCx->setEnabled(escolherCaixa);
    // 3. The consultation's period.
    const QDate hoje = ObterDataHoraServidor().date();
    for (const char* d : {"DTPDe", "DTPAte"})
        Componentes.Controle<QDateEdit>(QLatin1String(d))->setDate(hoje);
    // 4. The documents' mark column.
    DBGridCar->SetReadOnly(true);
    DBGrid3->SetReadOnly(true);
    // The mark is kept in the first column, which has to stay bound to chk: the validations and
    // DocumentosMarcados read that field.
    m_gradeNF = new TGridCustomizado(DBGrid3);
    m_gradeNF->DefinirColunaMarcacao(DBGrid3->Columns(0));
    new TGridCustomizado(DBGridCar); // a title click searches its column
    DBGridCar->OnDblClick = [this](TDBGrid&) { DBGridCarDblClick(); };
    DBGridCar->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                         TColumn& coluna, bool selecionada) {
        // The value is read for the row being painted. The field's own value belongs to the
        // current record and would give the whole grid one colour.
        const bool pendente = QueryCar.RecordValue(linha, QueryCar[u"situacao"].Index()).toString() ==
                              QLatin1String("PENDENTE");
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, pendente ? QColor(Qt::red) : QColor());
    };
    DBGrid3->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        QColor cor;
        const QString situacao = QueryNF.RecordValue(linha, QueryNF[u"situacao"].Index()).toString();
        // Having no receivables outranks the situation, so such a document is blue even when it is
        // pending or cancelled.
        if (QueryNF.RecordValue(linha, QueryNF[u"temconta"].Index()).toString() == QLatin1String("N"))
            cor = Qt::blue;
        else if (situacao == QLatin1String("PENDENTE"))
            cor = Qt::red;
        else if (situacao == QLatin1String("CANCELADO"))
            cor = Qt::gray;
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, cor);
    };
    // 5. The installments: marked by double click, space or the mark column's title; never added nor removed.
    DBGridCPRPG->OnDblClick = [this](TDBGrid&) { DBGridCPRPGDblClick(); };
    DBGridCPRPG->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridCPRPGTitleClick(c.Index()); };
    m_codigosParcelas = CodigosParcelas(DBGridCPRPG, [this] { AlternarMarcaParcela(); });
    m_buscaParcelas = BuscaParcelas(DBGridCPRPG);
    PrepararParcelas(QueryCPRPG);
    QueryCPRPG.BeforePost = [this](TDataSet& d) { QueryCPRPGBeforePost(d); };
    // 6. The payment documents.
    DBGridDoc->OnColExit = [this](TDBGrid&) { DBGridDocColExit(); };
    m_codigosDocumentos = CodigosDocumentos(DBGridDoc);
    MostrarMarcadasAoDigitarDocumentos(DBGridDoc, QueryCPRPG);
    // Adding a document passes through these handlers in turn: the confirmations, the filling from
    // the current installment, then an immediate post, which runs the checks and refreshes the
    // totals. An Abort in the first two cancels the insertion.
    QueryDoc.BeforeInsert = [this](TDataSet& d) { QueryDocBeforeInsert(d); };
    QueryDoc.OnNewRecord = [this](TDataSet& d) { QueryDocNewRecord(d); };
    QueryDoc.AfterInsert = [this](TDataSet& d) { QueryDocAfterInsert(d); };
    QueryDoc.BeforePost = [this](TDataSet& d) { QueryDocBeforePost(d); };
    QueryDoc.AfterPost = [this](TDataSet&) { AtualizarTotais(); };
    QueryDoc.AfterDelete = [this](TDataSet&) { AtualizarTotais(); };
    QueryCar.AfterOpen = [](TDataSet& d) { FormatarValores(d, {"vl", "vlefet", "vlaberto"}); };
    QueryNF.AfterOpen = [](TDataSet& d) { FormatarValores(d, {"vltotal", "vl", "vlefet", "creddevol"}); };
    for (TQuery* q : {&QueryNFResCobOrig, &QueryNFResCobEfet, &QueryNFResOp})
        q->AfterOpen = [](TDataSet& d) { FormatarValores(d, {"vl", "vlefet"}); };
    // CarregarParcelas closes and reopens this query, so the formats and the field handlers are
    // set on each opening and not once here.
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        PrepararCamposDocumentos(d);
        d[u"doctccod"].OnChange = [this](TField&) { DoctccodChange(); };
    };
    QueryDoc.Open();
    // 7. The company filter, and tab 0.
    EditFCarEmpCod->setText(QString::number(Sessao().Empresa));
    DefinirTexto(this, "EditFCarEmpDes", Lookups::Empresa.Descricao(Sessao().Empresa));
    // Qt emits currentChanged just when the index really changes, so choosing tab 0 while it is
    // already current starts no consultation. FormShow reads the loads for the first display.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormEf::PageControl1Change);
    PageControl1->setCurrentIndex(0);
    AtualizarBotaoImprimir();
}

TFormEf::~TFormEf()
{
    // A newer screen may have registered itself meanwhile; the old one must not wipe that entry.
    if (s_instancia == this)
        s_instancia = nullptr;
}

// Takes the server's time into m_hoje, which later serves as payment date of marked installments
// and as "today" for due dates; places that use it ask the server again if it is not valid. The
// mark counters are reset before the totals are displayed, and the loads are read if their tab is
// in front.
void TFormEf::FormShow()
{
    TFormBase::FormShow();
    m_hoje = ObterDataHoraServidor();
    PrepararTela(this, &QueryDoc);
    m_qtdeMarcada = 0;
    m_vlMarcado = {};
    AtualizarTotais();
    if (PageControl1->currentIndex() == 0)
        SelecionarCarregamentos();
}

void TFormEf::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The vertical arrows are returned untouched so that they go on moving within the grids and
    // lists.
    if (Key == Qt::Key_Up || Key == Qt::Key_Down)
        return;
    // Insert on the installments starts a payment document, provided the save button is enabled.
    // Setting Key to 0 marks the key as used, so it isn't handled a second time.
    if (Key == Qt::Key_Insert && DBGridCPRPG->hasFocus() && tbGravar->isEnabled()) {
        bbImprExtProClick();
        Key = 0;
        return;
    }
    if (Key == Qt::Key_F1) {
        TFormBase::FormKeyDown(Key, Shift); // help context 54
        return;
    }
    // Esc abandons a payment document being typed (after the question) or closes; Ctrl+arrows change tabs.
    TratarTeclasFormulario(&QueryDoc, Key, Shift, this, PageControl1);
}

// Two questions in sequence, each able to keep the window open through caNone: installments of the
// load that are still open, then a payment document still being edited. Without a company filter
// the session's company is the one examined.
void TFormEf::FormClose(TCloseAction& Action)
{
    // Asked of the database now: the list's open total is stale once an installment is settled here.
    if (!FecharComParcelasDaCarga(NumeroDe(EditCarCod), NumeroDe(EditFCarEmpCod) > 0 ? NumeroDe(EditFCarEmpCod)
                                                                                      : Sessao().Empresa)) {
        Action = TCloseAction::caNone;
        return;
    }
    if (!FecharTela(this, &QueryDoc)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

// ---- tabs 0 and 1 ---------------------------------------------------------------------------------------------

void TFormEf::SelecionarCarregamentos()
{
    // The query is closed before its parameters change. The situation goes in as the combo's
    // index: 0 selects pending loads, 1 finalised ones, and any other index both.
    QueryCar.Close();
    QueryCar.ParamByName(u"emp").Value = NumeroDe(EditFCarEmpCod);
    QueryCar.ParamByName(u"sit").Value = CBCarSituacao->currentIndex();
    QueryCar.ParamByName(u"nota").Value = NumeroDe(EdtNota);
    QueryCar.ParamByName(u"cli").Value = NumeroDe(EditFCarCliCod);
    AbrirDataSet(QueryCar);
}

void TFormEf::SelecionarDocumentos()
{
    const int carga = NumeroDe(EditCarCod);
    // Zero is refused here because the load isn't an optional filter in this query: it would find
    // no documents.
    if (carga <= 0) {
        MostrarMensagem(QStringLiteral("Informe o carregamento."), 4);
        EditCarCod->setFocus();
        return;
    }
    QueryNF.Close();
    // Removes the "marked only" filter that CarregarParcelas leaves on the documents, which would
    // otherwise hide the newly read, unmarked rows.
    QueryNF.SetFiltered(false);
    QueryNF.ParamByName(u"car").Value = carga;
    QueryNF.ParamByName(u"sit").Value = CBSituacao->currentIndex();
    QueryNF.ParamByName(u"ori").Value = cbTipo->currentIndex();
    QueryNF.ParamByName(u"tc").Value = NumeroDe(EditTCCod);
    QueryNF.ParamByName(u"emp").Value = NumeroDe(EditFCarEmpCod);
    AbrirDataSet(QueryNF);
    // The summaries depend on the load alone. The situation, origin and collection filters narrow
    // the documents' list but not these figures.
    for (TQuery* q : {&QueryNFResCobOrig, &QueryNFResCobEfet, &QueryNFResOp})
        q->Open(carga);
    // The load's totals as the loads list gives them.
    m_vlCarga = m_vlAbertoCarga = {};
    TDecimal efetivado;
    // The list row is used as it stands, so after a finalisation the loads must be read again
    // before this method runs, or the labels show the old amounts. The query in the other branch
    // covers a load typed by hand or filtered out of the list. Without documents its sums are null
    // and come out as 0.
    if (QueryCar.Active() && QueryCar.Locate(QStringLiteral("carcod"), carga)) {
        m_vlCarga = DecimalCampo(QueryCar, QStringLiteral("vl"));
        m_vlAbertoCarga = DecimalCampo(QueryCar, QStringLiteral("vlaberto"));
        efetivado = DecimalCampo(QueryCar, QStringLiteral("vlefet"));
    } else {
        const QVariantList t = AbrirConsultaValor(QStringLiteral("select sum(vl), sum(vlaberto), sum(vlefet) from (") +
                                                      QString::fromLatin1(DocumentosCarga) +
                                                      QStringLiteral(" where coalesce(d.sta, '') <> 'EX' and "
                                                                     "d.carga = :0) x"),
                                                  carga)
                                   .toList();
        m_vlCarga = DecimalDe(t.value(0));
        m_vlAbertoCarga = DecimalDe(t.value(1));
        efetivado = DecimalDe(t.value(2));
    }
    LabelTotal->setText(QStringLiteral("Total: ") + Moeda(m_vlCarga));
    LabelTotalEfet->setText(QStringLiteral("Total Efet: ") + Moeda(efetivado));
    LabelTotalPendente->setText(QStringLiteral("Total Pendente: ") + Moeda(m_vlAbertoCarga));
}

// Refreshes whatever tab is in front. On the installments' tab an empty result means nothing is
// left to settle for the marked documents, so the user is taken back to the loads. An EAbort is
// swallowed because it stands for a cancellation and not for an error to report.
void TFormEf::tbSelecionarClick()
{
    try {
        switch (PageControl1->currentIndex()) {
        case 0: SelecionarCarregamentos(); break;
        case 1: SelecionarDocumentos(); break;
        case 2:
            CarregarParcelas();
            if (QueryCPRPG.IsEmpty()) {
                PageControl1->setCurrentIndex(0);
                SelecionarCarregamentos();
            }
            break;
        default: break;
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
}

void TFormEf::DBGridCarDblClick()
{
    if (!QueryCar.Active() || QueryCar.IsEmpty())
        return;
    // The load's number is set before the tab changes, since the print button is enabled by tab
    // and number together. Changing to tab 1 reads no documents by itself, hence the explicit
    // tbSelecionarClick at the end.
    EditCarCod->setText(QueryCar[u"carcod"].AsString());
    EditCarDes->setText(QueryCar[u"motorista"].AsString());
    PageControl1->setCurrentIndex(1);
    AtualizarBotaoImprimir();
    tbSelecionarClick();
}

// Chooses the collection type filter through the lookup attached to the edit, then repeats the
// consultation. A cancelled search leaves the list as it is, and an error clears the code so that
// a wrong one doesn't remain as a filter.
void TFormEf::bbTCClick()
{
    auto* lookup = EditTCCod->findChild<TCriadorLookup*>();
    if (!lookup)
        return;
    // Left with a typed code the lookup names the edit as the sender; the button otherwise.
    QObject* remetente = bbTC->property("RemetenteLookup").value<QObject*>();
    try {
        if (!lookup->Pesquisar(remetente ? remetente : bbTC))
            return;
    } catch (const std::exception& e) {
        EditTCCod->clear();
        TratarExcecaoAplicacao(EditTCCod, e);
        return;
    }
    tbSelecionarClick();
}

void TFormEf::bbCarClick()
{
    if (!MostrarPesquisaControles({EditCarCod}, {},
                                  TConsultaBusca(QStringLiteral(
                                      "select carcod as Número,carcadhorario as Horário,carempparcod as Empresa,carsta "
                                      "as Sta,pardes as Motorista from car left join par on carparcod=parcod where "
                                      "cast(carcod as varchar(10)) like :0 order by Número desc ")),
                                  false, true, true))
        return;
    // The search fills in just the number, so the driver's name is read separately for it. A load
    // without a driver gives an empty text.
    EditCarDes->setText(AbrirConsultaValor(QStringLiteral("select pardes from car join par on carparcod = parcod "
                                                          "where carcod = :0 limit 1"),
                                           NumeroDe(EditCarCod))
                            .toString());
}

// Collects the marked rows as plain values, so callers can go through them without moving the
// documents' cursor. CheckBrowseMode comes first so that a mark still in edit is counted. It is
// computed anew on each call; a caller that needs the result after the list is read again has to
// keep it beforehand.
QList<TFormEf::TDocumentoMarcado> TFormEf::DocumentosMarcados()
{
    QList<TDocumentoMarcado> lista;
    if (!QueryNF.Active())
        return lista;
    QueryNF.CheckBrowseMode();
    QueryNF.VisitarRegistros([&](bool) {
        if (QueryNF[u"chk"].AsString() != QLatin1String("X"))
            return;
        TDocumentoMarcado d;
        d.Tipo = QueryNF[u"tipo"].AsString();
        d.Codigo = QueryNF[u"codigo"].AsInteger();
        d.Empresa = QueryNF[u"empparcod"].AsInteger();
        d.Numero = QueryNF[u"numero"].AsInteger();
        d.TemConta = QueryNF[u"temconta"].AsString() == QLatin1String("S");
        d.CredDevol = DecimalCampo(QueryNF, QStringLiteral("creddevol"));
        lista.append(d);
    });
    return lista;
}

// The checks from here on report by throwing, and the tab change and the save button show the
// text. This one has to run first: tbGravarClick later takes first() of the marked list, which
// needs at least one element.
void TFormEf::ValidarSelecao()
{
    if (DocumentosMarcados().isEmpty())
        throw std::runtime_error("Selecione pelo menos um item para efetivação");
}

// Index 0 is the "pending" choice. The tab is brought to the front before the focus is set,
// because the combo is on the documents' tab and the check can be reached from another one.
void TFormEf::ExigirPendentes()
{
    if (CBSituacao->currentIndex() != 0) {
        PageControl1->setCurrentIndex(1);
        CBSituacao->setFocus();
        throw std::runtime_error("Selecione apenas Notas pendentes.");
    }
}

// The set holds at most the two values true and false, so a size above 1 means both kinds are
// marked. The two kinds go through different services, and callers decide by the first document
// alone once this has passed.
void TFormEf::ValidarContaMista()
{
    ExigirPendentes();
    std::set<bool> contas;
    for (const TDocumentoMarcado& d : DocumentosMarcados())
        contas.insert(d.TemConta);
    if (contas.size() > 1)
        throw std::runtime_error("Não é possível efetivar notas Com contas e Sem contas simultaneamente.");
}

// Compares with the first marked document. first() is evaluated inside the loop, so an empty
// selection doesn't reach it.
void TFormEf::ValidarEmpresaUnica()
{
    ExigirPendentes();
    const QList<TDocumentoMarcado> m = DocumentosMarcados();
    for (const TDocumentoMarcado& d : m)
        if (d.Empresa != m.first().Empresa)
            throw std::runtime_error("Não é possível efetivar notas de Empresas diferentes.");
}

// ObterTipoEfetivacao reads the origin of the first document and applies it to the whole
// selection, so a mix of NF and CT would be processed as whichever came first.
void TFormEf::ValidarOrigemUnica()
{
    const QList<TDocumentoMarcado> m = DocumentosMarcados();
    for (const TDocumentoMarcado& d : m)
        if (d.Tipo != m.first().Tipo)
            throw std::runtime_error(
                "Selecione apenas documentos de uma mesma origem. (Somente Notas, somente CTe, somente Serviços)");
}

// Looking at the first document is enough because ValidarContaMista has already ensured that the
// marked ones are alike in this respect. The order of the two calls in PageControl1Change matters
// for that reason.
void TFormEf::ValidarDesdobramentoSemConta()
{
    const QList<TDocumentoMarcado> m = DocumentosMarcados();
    if (!m.isEmpty() && !m.first().TemConta)
        throw std::runtime_error(
            "Não é possível desdobrar notas Sem contas (Bonificação/Simples Remessa/Troca).");
}

// Documents are told apart by number. Numbers 10 and 11 with a return credit of 50 on either one
// are refused, number 10 alone with that credit passes, and so do both when neither has any
// credit.
void TFormEf::ValidarDesdobramentoDevolucao()
{
    std::set<int> numeros;
    bool devolucao = false;
    for (const TDocumentoMarcado& d : DocumentosMarcados()) {
        numeros.insert(d.Numero);
        devolucao = devolucao || d.CredDevol > TDecimal();
    }
    if (numeros.size() > 1 && devolucao)
        throw std::runtime_error("Não é possível desdobrar notas com Devolução simultaneamente.");
}

// A document of a company that issues electronic documents (every company when no company filter is given), of an
// operation that is not management-only and of its own species, without an authorisation protocol was not sent.
void TFormEf::ValidarEnviadosReceita()
{
    // Gathers all offending documents before throwing, so the user sees the complete list, such as
    // "NF: 1234", in one message. The company setting is looked up once per company and remembered
    // for the other rows.
    const bool todas = NumeroDe(EditFCarEmpCod) <= 0;
    QStringList naoEnviados;
    QHash<int, bool> usaNFe;
    QueryNF.CheckBrowseMode();
    QueryNF.VisitarRegistros([&](bool) {
        if (QueryNF[u"chk"].AsString() != QLatin1String("X"))
            return;
        const int empresa = QueryNF[u"empparcod"].AsInteger();
        if (!usaNFe.contains(empresa))
            usaNFe.insert(empresa, ValorConf(QStringLiteral("conf_usa_nfe"), empresa)
                                           .toString()
                                           .trimmed() == QLatin1String("S"));
        const QString tipo = QueryNF[u"tipo"].AsString();
        if ((todas || usaNFe.value(empresa)) && QueryNF[u"opnfsta"].AsString().trimmed() != QLatin1String("G") &&
            QueryNF[u"opnfesp"].AsString().trimmed() == tipo && QueryNF[u"nprotocolo"].AsString().trimmed().isEmpty())
            naoEnviados << tipo + QStringLiteral(": ") + QueryNF[u"numero"].AsString();
    });
    if (!naoEnviados.isEmpty())
        throw std::runtime_error((QStringLiteral("Não é possível efetivar Itens que ainda não foram enviadas para "
                                                 "receita.\r\n") +
                                  naoEnviados.join(QStringLiteral("\r\n")))
                                     .toStdString());
}

// The origin of the first marked document stands for the selection, so the single-origin check
// belongs before it. An origin without a matching type stops the operation with the code in the
// message.
TTipoEfetivacao TFormEf::ObterTipoEfetivacao()
{
    const QList<TDocumentoMarcado> m = DocumentosMarcados();
    const QString codigo = m.isEmpty() ? QString() : m.first().Tipo;
    bool ok = false;
    const TTipoEfetivacao t = StrToTipoEfetivacao(codigo, ok);
    if (!ok)
        throw std::runtime_error(
            (QStringLiteral("Não foi possível encontrar o tipo de efetivação para: ") + codigo).toStdString());
    return t;
}

// Runs after the tab has already changed, so refusing entry to the installments means going back
// to tab 1. That step calls this handler again with index 1, which does no more than update the
// print button. The filter is lifted too, because CarregarParcelas may have narrowed the documents
// before it failed. The checks are ordered: the selection must be non-empty and of one kind before
// the later ones rely on its first document.
void TFormEf::PageControl1Change(int Indice)
{
    try {
        if (Indice == 0) {
            SelecionarCarregamentos();
        } else if (Indice == 2) {
            ValidarSelecao();
            ValidarContaMista();
            ValidarEmpresaUnica();
            ValidarOrigemUnica();
            ValidarDesdobramentoSemConta();
            ValidarDesdobramentoDevolucao();
            ValidarEnviadosReceita();
            CarregarParcelas();
        }
    } catch (const std::exception& e) {
        QueryNF.SetFiltered(false);
        PageControl1->setCurrentIndex(1);
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
    AtualizarBotaoImprimir();
}

void TFormEf::AtualizarBotaoImprimir()
{
    // The report needs a load number and belongs to the documents' tab; callers refresh this after
    // a change of either.
    tbImprimir->setEnabled(PageControl1->currentIndex() == 1 && NumeroDe(EditCarCod) > 0);
}

void TFormEf::tbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_demonstrativo_efetivacao"));
    r.AdicionarParametro(QStringLiteral("P_CAR"), EditCarCod->text().trimmed());
    r.Executar(0);
}

void TFormEf::bbSelAbClick()
{
    const auto data = [this](const char* nome) {
        return Componentes.Controle<QDateEdit>(QLatin1String(nome))->date().toString(QStringLiteral("yyyy-MM-dd"));
    };
    // The report's options count from 1 and the combos from 0, so the first entry is sent as 1.
    // Dates go as year, month and day, independent of the regional format.
    const QString p = MontarParametroURL(QStringLiteral("P_DTDE"), data("DTPDe")) +
                      MontarParametroURL(QStringLiteral("P_DTATE"), data("DTPAte")) +
                      MontarParametroURL(QStringLiteral("P_MOT"), EditMotCod->text().trimmed()) +
                      MontarParametroURL(QStringLiteral("P_CAR"), EditFiltroCarCod->text().trimmed()) +
                      MontarParametroURL(QStringLiteral("P_GRUPO"), QString::number(cbGrupo->currentIndex() + 1)) +
                      MontarParametroURL(QStringLiteral("P_SITUACAO"), QString::number(CbFiltroSit->currentIndex() + 1));
    MostrarGerenciadorImpressao(QStringLiteral("EFETIVACAO"), p);
}

void TFormEf::tbSairClick()
{
    close();
}

// The save button's meaning depends on the tab. On the installments it finalises them. On the
// documents it finalises those without receivables directly, or moves on to the installments with
// all of them marked, so that a second press completes the common case.
// ValidarDesdobramentoSemConta is not among the checks here, since documents without receivables
// are accepted on this tab.
void TFormEf::tbGravarClick()
{
    try {
        if (PageControl1->currentIndex() == 2) {
            EfetivarTitulos();
            return;
        }
        if (PageControl1->currentIndex() != 1)
            return;
        ValidarSelecao();
        ValidarContaMista();
        ValidarEmpresaUnica();
        ValidarDesdobramentoDevolucao();
        ValidarOrigemUnica();
        ValidarEnviadosReceita();
        if (DocumentosMarcados().first().TemConta) {
            // The tab change runs PageControl1Change before it returns, and a failed check there
            // puts tab 1 back. The index is therefore read again: marking goes ahead only if the
            // installments really were loaded.
            PageControl1->setCurrentIndex(2);
            if (PageControl1->currentIndex() == 2)
                MarcarTodasParcelas(true);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar as notas sem conta selecionadas?"), 16) !=
            mrYes)
            return;
        // Counted beforehand, because reading the documents again afterwards loses the marks the
        // number comes from.
        const qsizetype notas = DocumentosMarcados().size();
        TServicoEfetivacaoSemContas(ObterTipoEfetivacao()).Efetivar(DsNF);
        PageControl1->setCurrentIndex(1);
        SelecionarCarregamentos(); // the load's totals come from the loads list
        tbSelecionarClick();
        StatusBar1->DefinirTextoPainel(0, QStringLiteral("Efetivação gravada: %1 nota(s) sem conta").arg(notas));
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
}

// ---- tab 2: installments and payment documents ----------------------------------------------------------------

void TFormEf::CarregarParcelas()
{
    // Prepares tab 2 for the current selection. The confirmation about titles returned by the bank
    // is forgotten, so it is asked again for the new installments, and all counters start from
    // zero because no installment is marked yet.
    m_confirmouRetorno = false;
    QueryNF.CheckBrowseMode();
    // Limits the documents to the marked ones while the installments are shown. It stays on after
    // this method, and the way back to tab 1 has to lift it.
    QueryNF.SetFilter(QStringLiteral(" chk = 'X' "));
    QueryNF.SetFiltered(true);
    const QList<TDocumentoMarcado> marcados = DocumentosMarcados();
    ValidarSelecao();
    const TTipoEfetivacao tipo = ObterTipoEfetivacao();
    m_qtdeMarcada = 0;
    m_vlMarcado = {};
    m_vlDevolucao = {};
    m_devolucaoLancada = {};
    QList<int> codigos;
    // Origin and code together identify a document, as an invoice and a service may have equal
    // codes. The number of distinct pairs decides whether QueryDocBeforeInsert asks for
    // confirmation.
    std::set<std::pair<QString, int>> distintos;
    for (const TDocumentoMarcado& d : marcados) {
        codigos << d.Codigo;
        distintos.insert({d.Tipo, d.Codigo});
        m_vlDevolucao = m_vlDevolucao + d.CredDevol;
    }
    m_documentosMarcados = int(distintos.size());
    // The title of the mark column doubles as the "all marked" flag that DBGridCPRPGTitleClick
    // reads; blank makes the next click mark everything.
    if (DBGridCPRPG->ColumnCount())
        DBGridCPRPG->Columns(0)->SetTitleCaption(QString());
    QueryCPRPG.Close();
    QueryCPRPG.SetSQL(SQLParcelasEfetivacao(tipo, codigos));
    AbrirDataSet(QueryCPRPG);
    // Reopened so that documents typed for an earlier selection aren't settled against these
    // installments.
    QueryDoc.Close();
    QueryDoc.Open();
    AtualizarTotais();
    DBGridCPRPG->setFocus();
}

// Keeps the marked count and sum by adding or subtracting the current installment: with 3 marked
// for 300, removing one of 100 leaves 2 and 200. This holds as long as each change of check goes
// through here or through MarcarTodasParcelas. The payment date follows the mark and is cleared
// with it.
void TFormEf::AlternarMarcaParcela()
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    const bool marcar = QueryCPRPG[u"check"].AsString() != QLatin1String("X");
    QueryCPRPG.Edit();
    QueryCPRPG[u"check"].SetAsString(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    const TDecimal v = DecimalCampo(QueryCPRPG, QStringLiteral("cprpgv"));
    if (marcar) {
        m_vlMarcado = m_vlMarcado + v;
        ++m_qtdeMarcada;
        QueryCPRPG[u"cprpgdpag"].SetAsDateTime(m_hoje.isValid() ? m_hoje : ObterDataHoraServidor());
    } else {
        m_vlMarcado = m_vlMarcado - v;
        --m_qtdeMarcada;
        QueryCPRPG[u"cprpgdpag"].Clear();
    }
    QueryCPRPG.Post();
    AtualizarTotais();
}

void TFormEf::DBGridCPRPGDblClick()
{
    AlternarMarcaParcela();
}

// Counts from zero while it walks the rows, and doesn't add to the current figures, so
// installments already marked aren't counted twice. Unmarking leaves both counters at 0.
void TFormEf::MarcarTodasParcelas(bool Marcar)
{
    if (!QueryCPRPG.Active())
        return;
    MostrarAguarde(2);
    {
        // The inner block bounds the life of `controles`: it covers the loop and the return to the
        // saved row, and ends before the wait window closes.
        TControlesDesligados controles(QueryCPRPG);
        const TBookmark b = QueryCPRPG.GetBookmark();
        m_qtdeMarcada = 0;
        m_vlMarcado = {};
        // Taken once before the loop, so all installments get the same payment date and the server
        // is asked at most once.
        const QDateTime hoje = m_hoje.isValid() ? m_hoje : ObterDataHoraServidor();
        for (QueryCPRPG.First(); !QueryCPRPG.Eof(); QueryCPRPG.Next()) {
            QueryCPRPG.Edit();
            QueryCPRPG[u"check"].SetAsString(Marcar ? QStringLiteral("X") : QStringLiteral(" "));
            if (Marcar) {
                m_vlMarcado = m_vlMarcado + DecimalCampo(QueryCPRPG, QStringLiteral("cprpgv"));
                ++m_qtdeMarcada;
                QueryCPRPG[u"cprpgdpag"].SetAsDateTime(hoje);
            } else {
                QueryCPRPG[u"cprpgdpag"].Clear();
            }
            QueryCPRPG.Post();
        }
        if (QueryCPRPG.BookmarkValid(b))
            QueryCPRPG.GotoBookmark(b);
    }
    FecharAguarde();
    if (DBGridCPRPG->ColumnCount())
        DBGridCPRPG->Columns(0)->SetTitleCaption(Marcar ? QStringLiteral("X") : QString());
    AtualizarTotais();
}

void TFormEf::DBGridCPRPGTitleClick(int Coluna)
{
    // The first column toggles all the marks by its title: "X" means they are set and the click
    // removes them. Other columns open the search on their field.
    if (Coluna == 0) {
        MarcarTodasParcelas(DBGridCPRPG->Columns(0)->TitleCaption() != QLatin1String("X"));
        return;
    }
    m_buscaParcelas->BuscarRegistroColuna(QueryCPRPG.FindField(DBGridCPRPG->Columns(Coluna)->FieldName));
}

void TFormEf::QueryCPRPGBeforePost(TDataSet& D)
{
    // An installment without a document number of its own takes its invoice number; one already
    // filled in is kept.
    if (D[u"cprpgnumdoc"].AsString().isEmpty())
        D[u"cprpgnumdoc"].SetAsString(D[u"cpr_notafiscal"].AsString());
}

// What the documents still leave uncovered of the marked installments. With 300 marked and one
// document of 120 that launches 20 of credit and uses 10, the cover is 120 - 20 + 10 = 110 and the
// result 190, which QueryDocNewRecord offers as the next document's value. It turns negative when
// the documents exceed the installments.
TDecimal TFormEf::DiferencaParcelas() const
{
    TDecimal documentos;
    if (QueryDoc.Active())
        const_cast<TQuery&>(QueryDoc).VisitarRegistros([&](bool) {
            documentos = documentos + DecimalCampo(QueryDoc, QStringLiteral("docv")) -
                         DecimalCampo(QueryDoc, QStringLiteral("doclanccredcli")) +
                         DecimalCampo(QueryDoc, QStringLiteral("docbaicredcli"));
        });
    return m_vlMarcado - documentos;
}

// Recomputes every total from the rows instead of adjusting it, so it can be called after any
// change to a document. m_totalizando stops a nested call, should an event during the walk lead
// back here.
void TFormEf::AtualizarTotais()
{
    if (m_totalizando)
        return;
    m_totalizando = true;
    int documentos = 0;
    TDecimal total, creditoUsado;
    m_devolucaoLancada = {};
    int cliente = 0;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            ++documentos;
            total = total + DecimalCampo(QueryDoc, QStringLiteral("docv")) -
                    DecimalCampo(QueryDoc, QStringLiteral("doclanccredcli")) +
                    DecimalCampo(QueryDoc, QStringLiteral("docbaicredcli"));
            creditoUsado = creditoUsado + DecimalCampo(QueryDoc, QStringLiteral("docbaicredcli"));
            if (QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("DC"))
                m_devolucaoLancada = m_devolucaoLancada + DecimalCampo(QueryDoc, QStringLiteral("docv"));
            // The customer is the debtor of the first document that has one, and failing that the
            // one of the current installment. With neither, the balance counts as 0.
            if (!cliente)
                cliente = QueryDoc[u"docdevparcod"].AsInteger();
        });
    if (!cliente && QueryCPRPG.Active() && !QueryCPRPG.IsEmpty())
        cliente = QueryCPRPG[u"cprdevparcod"].AsInteger();
    const TDecimal saldo =
        cliente ? DecimalDe(CreditoCliente(cliente))
                : TDecimal();
    DefinirTexto(this, "EditQtdeParcelas", FormatFloat(QStringLiteral("##,#00"), m_qtdeMarcada));
    DefinirTexto(this, "EditTotalParcelas", Moeda(m_vlMarcado, "##,#00.00"));
    DefinirTexto(this, "EditVlDevolucao", Moeda(m_vlDevolucao));
    DefinirTexto(this, "EditQtdeDocumentos", QString::number(documentos));
    DefinirTexto(this, "EditTotalDocumentos", Moeda(total));
    // Shows what remains after the credit used by the documents on screen, which isn't yet
    // deducted from the customer's balance.
    DefinirTexto(this, "EditCreditoCliente", Moeda(saldo - creditoUsado));
    DefinirTexto(this, "EditDevolucaoLancada", Moeda(m_devolucaoLancada));
    DefinirTexto(this, "EditDifQtde", FormatFloat(QStringLiteral("##,#00"), m_qtdeMarcada - documentos));
    DefinirTexto(this, "EditDifParcelas", Moeda(m_vlMarcado - total, "##,#0.00"));
    DefinirTexto(this, "EditDifDevolucao", Moeda(m_vlDevolucao - m_devolucaoLancada, "##,#0.00"));
    m_totalizando = false;
}

// Append sets off the chain of handlers that confirm, fill and post the document. A cancellation
// inside it has already been explained to the user or was chosen by them, so it ends quietly here.
void TFormEf::bbImprExtProClick()
{
    try {
        QueryDoc.Append();
        DBGridDoc->setFocus();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
}

void TFormEf::QueryDocBeforeInsert(TDataSet&)
{
    // Asked again for each new document while more than one source document is selected; a refusal
    // cancels the insertion.
    if (m_documentosMarcados > 1 &&
        ConfirmarAcaoSenha(QStringLiteral("Você selecionou mais de um Item para desdobrar ao mesmo tempo.\r\nTem certeza "
                                          "que deseja realmente desdobrar esses títulos?")) != mrYes)
        Abort();
    // Looks for a link in cde between the installment under the cursor and an existing document.
    // Once confirmed it isn't asked again until CarregarParcelas loads another selection.
    if (!m_confirmouRetorno && QueryCPRPG.Active() && !QueryCPRPG.IsEmpty() &&
        ExisteRegistro(QStringLiteral("select 1 from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 "
                                      "and cdecprpgcod = :2"),
                       QVariantList{QueryCPRPG[u"cprpgcprempparcod"].AsInteger(),
                                    QueryCPRPG[u"cprpgcprcod"].AsInteger(), QueryCPRPG[u"cprpgcod"].AsInteger()})) {
        if (ConfirmarAcaoSenha(QStringLiteral("Você selecionou um título que já foi processado via retorno.\r\nTem certeza "
                                              "que deseja realmente desdobrar esses títulos?")) != mrYes)
            Abort();
        m_confirmouRetorno = true;
    }
}

// The new document is posted at once, so it counts in the totals (the next one defaults to what is still to cover),
// and put back in edit for typing. Refused by the checks before posting (shown there), it stays in insert.
void TFormEf::QueryDocAfterInsert(TDataSet& D)
{
    try {
        D.Post();
    } catch (const EAbort&) {
        return;
    }
    D.Edit();
}

void TFormEf::QueryDocNewRecord(TDataSet& D)
{
    TDataSet& p = QueryCPRPG;
    // Comes before any field is written, so a refused document doesn't get half of its data.
    ExigirParcelaMarcada(p);
    PreencherDocumentoDaParcela(D, p, ObterDataHoraServidor());
    if (p[u"cprpgbancod"].AsInteger() > 0)
        D[u"docbancod"].SetAsInteger(p[u"cprpgbancod"].AsInteger());
    D[u"banco"].SetAsString(p[u"bandes"].AsString());
    // The labels of the marked installments, in grid order.
    QStringList parcelas;
    // A single marked installment gives its label unchanged, for instance 1/3. Several are joined
    // with a space before and a comma after each and the last comma is cut: 1/3 and 2/3 give "
    // 1/3, 2/3", with the leading space kept.
    p.VisitarRegistros([&](bool) {
        if (p[u"check"].AsString() == QLatin1String("X"))
            parcelas << p[u"cprpgparc"].AsString();
    });
    if (parcelas.size() == 1) {
        D[u"docparc"].SetAsString(parcelas.first());
    } else {
        QString texto;
        for (const QString& s : parcelas)
            texto += QLatin1Char(' ') + s + QLatin1Char(',');
        texto.chop(1);
        D[u"docparc"].SetAsString(texto);
    }
    D[u"docnn"].Clear();
    D[u"doc_arq_remessa"].Clear();
    D[u"doctccod"].SetValue(p[u"cprpgtccod"].Value());
    D[u"cobranca"].SetAsString(p[u"tcdes"].AsString());
    D[u"tctdoc"].SetAsString(p[u"tctdoc"].AsString());
    D[u"doctipo"].SetAsString(p[u"cprtipo"].AsString());
    D[u"docnum"].SetAsString(p[u"cprdocnum"].AsString());
    D[u"docv"].SetAsFloat(ParaDouble(DiferencaParcelas()));
}

void TFormEf::DoctccodChange()
{
    // A change outside an edit isn't the user's choice and must not write to the record.
    if (!QueryDoc.IsEditing())
        return;
    // A return-credit document takes at most what is left of the marked documents' return credit.
    if (PreencherCobrancaDocumento(QueryDoc) == QLatin1String("DC")) {
        // With a return credit of 200 and other "DC" documents of 150, 50 is left: a value of 80
        // is lowered to 50, while 30 stays as typed. The current row is skipped in the sum, or its
        // own value would be counted against it.
        TDecimal outros;
        QueryDoc.VisitarRegistros([&](bool corrente) {
            if (!corrente && QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("DC"))
                outros = outros + DecimalCampo(QueryDoc, QStringLiteral("docv"));
        });
        const TDecimal resta = m_vlDevolucao - outros;
        if (DecimalCampo(QueryDoc, QStringLiteral("docv")) > resta)
            QueryDoc[u"docv"].SetAsFloat(ParaDouble(resta));
    }
}

// The checks of a payment document before it is kept: refused with a warning, the document stays in edit. Return
// credit and customer credit are checked when their cells are left (DBGridDocColExit) and again, against the stored
// balances, by the finalisation itself; not here, where the finalisation's own posting of the rows passes too.
void TFormEf::QueryDocBeforePost(TDataSet& D)
{
    // Abort throws, so the checks end at the first refusal and the cursor lands on the field
    // concerned. The order of the calls below is the order in which the user is asked to complete
    // the document.
    const auto recusar = [](TField& campo, const QString& mensagem) {
        MostrarMensagem(mensagem, 4);
        campo.FocusControl();
        Abort();
    };
    if (D[u"docdvenc"].IsNull())
        recusar(D[u"docdvenc"], QStringLiteral("Informe a data de vencimento."));
    if (D[u"doctccod"].AsInteger() <= 0)
        recusar(D[u"doctccod"], QStringLiteral("Informe o Tipo de Cobrança."));
    if (D[u"doc_conta_id"].AsInteger() <= 0)
        recusar(D[u"doc_conta_id"], QStringLiteral("Informe a Conta."));
    if (D[u"doc_cc_id"].AsInteger() <= 0)
        recusar(D[u"doc_cc_id"], QStringLiteral("Informe o Centro de Custo."));
    // A value of 0 is accepted when customer credit is used, as the document then covers its part
    // through the credit alone.
    if (DecimalCampo(D, QStringLiteral("docv")) <= TDecimal() && DecimalCampo(D, QStringLiteral("docbaicredcli")) <= TDecimal())
        recusar(D[u"docv"], QStringLiteral("O valor do Documento deve ser maior que zero."));
    // Filled just while empty, so it keeps the first due date when docdvenc is changed later.
    if (D[u"docdvenco"].IsNull())
        D[u"docdvenco"].SetValue(D[u"docdvenc"].Value());
    // Read again from the collection type, so the document kind that the credit rules and totals
    // depend on agrees with the code being posted. A "BO" document without a number takes the
    // invoice number.
    const QString tdoc = DocumentoTipoCobranca(D[u"doctccod"].AsInteger());
    D[u"tctdoc"].SetAsString(tdoc);
    if (tdoc == QLatin1String("BO") && D[u"docnum"].AsString().isEmpty())
        D[u"docnum"].SetAsString(D[u"doc_notafiscal"].AsString());
}

// The "DC" documents may use up to the marked documents' return credit.
bool TFormEf::ConferirCreditoDevolucao(TField& Celula)
{
    // Adds up all "DC" documents, the current one included. With 200 available, 150 and 80 make
    // 230 and the cell is cleared; exactly 200 passes. The cell handed in is the amount to clear,
    // which need not be the one the user has just left.
    TDecimal lancado;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("DC"))
            lancado = lancado + DecimalCampo(QueryDoc, QStringLiteral("docv"));
    });
    if (lancado > m_vlDevolucao) {
        MostrarMensagem(QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: ") + Moeda(m_vlDevolucao) +
                            QStringLiteral("\r\nValor Lançado   : ") + Moeda(lancado),
                        4);
        Celula.Clear();
        return false;
    }
    AtualizarTotais();
    return true;
}

// Customer credit is not used beside return credit, and never beyond the customer's balance.
bool TFormEf::ConferirCreditoCliente(TField& Celula)
{
    // One "DC" document anywhere among the rows is enough to refuse customer credit, not just on
    // the row being typed. The credit used is the sum over all documents, compared with the
    // balance of the current document's debtor.
    bool devolucao = false;
    TDecimal usado;
    QueryDoc.VisitarRegistros([&](bool) {
        devolucao = devolucao || QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("DC");
        usado = usado + DecimalCampo(QueryDoc, QStringLiteral("docbaicredcli"));
    });
    QString recusa;
    if (devolucao)
        recusa = QStringLiteral("Não possível utilizar crédiito de cliente em cobranças de devolução.");
    else if (usado > DecimalDe(CreditoCliente(QueryDoc[u"docdevparcod"].AsInteger())))
        recusa = QStringLiteral("Crédito insuficiente para esse cliente. ");
    if (recusa.isEmpty()) {
        AtualizarTotais();
        return true;
    }
    MostrarMensagem(recusa, 4);
    Celula.Clear();
    return false;
}

// Checks the cell being left, by its field, and does nothing if its content wasn't changed. The
// rules that depend on other rows are applied here and not at posting, so the user learns of a
// problem beside the value that caused it.
void TFormEf::DBGridDocColExit()
{
    if (!m_codigosDocumentos->CelulaAlterada())
        return;
    TField* f = DBGridDoc->SelectedField();
    const QString nome = f->FieldName();
    bool aceito = true;
    try {
        if (nome == QLatin1String("docdvenc")) {
            const QDate hoje = (m_hoje.isValid() ? m_hoje : ObterDataHoraServidor()).date();
            aceito = VencimentoConfirmado(*f, hoje, m_codigosDocumentos->TextoCelula);
        } else if (nome == QLatin1String("doctccod")) {
            // The code is validated first, since it decides whether the document is a "DC" one.
            // Its amount may then start to count against the return credit even though the amount
            // itself didn't change.
            m_codigosDocumentos->ValidarCodigo(*f);
            aceito = ConferirCreditoDevolucao(QueryDoc[u"docv"]);
        } else if (nome == QLatin1String("docv")) {
            aceito = ConferirCreditoDevolucao(*f);
        } else if (nome == QLatin1String("doclanccredcli") || nome == QLatin1String("docbaicredcli")) {
            aceito = ConferirCreditoCliente(*f);
        } else if (nome == QLatin1String("docnum")) {
            // A cheque's number has six digits.
            static const QRegularExpression seis(QStringLiteral("^\\d{6}$"));
            // Applies to cheques alone: 001234 is accepted, 1234 is cleared. Leading zeros matter,
            // so the number is compared as text.
            if (QueryDoc[u"tctdoc"].AsString().trimmed() == QLatin1String("CH") &&
                !seis.match(f->AsString().trimmed()).hasMatch()) {
                MostrarMensagem(QStringLiteral("O Número do cheque deve ter um formato de 6 dígitos - 000000."), 4);
                f->Clear();
                aceito = false;
            }
        } else {
            m_codigosDocumentos->ValidarCodigo(*f);
        }
    } catch (const EAbort&) {
        aceito = false;
    }
    // Records the accepted text as the new starting point: it is what VencimentoConfirmado puts
    // back if the next due date is refused.
    m_codigosDocumentos->TextoCelula = aceito ? f->AsString() : QStringLiteral("0");
}

// Settles the marked installments, either as they are or through the typed payment documents, and
// then returns to the refreshed documents' tab. Each requirement is checked before the service is
// called, and a failure leaves the marks and documents on screen for correction.
void TFormEf::EfetivarTitulos()
{
    if (MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), 16) != mrYes)
        return;
    try {
        // Edits still open are posted first, so that the service gets the values shown. Posting
        // the document runs its checks, and a refusal there ends the operation through EAbort with
        // nothing finalised.
        QueryCPRPG.CheckBrowseMode();
        if (QueryDoc.IsEditing())
            QueryDoc.Post();
        if (m_qtdeMarcada <= 0)
            throw std::runtime_error("Selecione pelo menos uma parcela.");
        Validar::EditPreenchidoMaiorQueZero(EditCarCod, QStringLiteral("Selecione o Carregamento."), false);
        Validar::EditPreenchidoMaiorQueZero(EditCXCod, QStringLiteral("Selecione o Caixa."));
        const TTipoEfetivacao tipo = ObterTipoEfetivacao();
        const int caixa = NumeroDe(EditCXCod), carga = NumeroDe(EditCarCod);
        TServicoEfetivacaoComContas servico(tipo);
        // Without payment documents the installments themselves are finalised; with at least one,
        // the documents replace them.
        if (QueryDoc.IsEmpty()) {
            servico.Efetivar(caixa, carga, DSCPRPG);
        } else {
            // Titles a bank return already made for the installment under the cursor.
            QList<int> retornados;
            // The company and the linked titles are read before the finalisation, so the list
            // holds just the links that existed beforehand. They belong to the installment under
            // the cursor, not to every marked one, and are passed on once the documents are saved.
            const int empresaParcela = QueryCPRPG.IsEmpty() ? 0 : QueryCPRPG[u"cprpgcprempparcod"].AsInteger();
            if (!QueryCPRPG.IsEmpty()) {
                auto q = CriarQueryAberta(QStringLiteral(" select cdedoccod  from cde  where cdecprpgcprempparcod = :0 "
                                                         " and cdecprpgcprcod = :1  and cdecprpgcod = :2 "),
                                          QVariantList{QueryCPRPG[u"cprpgcprempparcod"].AsInteger(),
                                                       QueryCPRPG[u"cprpgcprcod"].AsInteger(),
                                                       QueryCPRPG[u"cprpgcod"].AsInteger()});
                for (q->First(); !q->Eof(); q->Next())
                    retornados << q->Fields(0).AsInteger();
            }
            // For invoices the marked installments must be able to absorb the return credit still
            // to be split: 100 marked against 150 outstanding is refused. Equal amounts pass.
            if (tipo == TTipoEfetivacao::NF && m_vlMarcado < DiferencaDevolucao())
                throw std::runtime_error(
                    (QStringLiteral("O valor restante das parcelas não efetivadas é menor que o valor da devolução que "
                                    "ainda deve ser desdobrada.\r\nVl não efetivada: ") +
                     Moeda(m_vlMarcado) + QStringLiteral("\r\nVl devolução    : ") + Moeda(DiferencaDevolucao()))
                        .toStdString());
            servico.EfetivarComDocumentos(caixa, carga, DSCPRPG, DsDoc);
            servico.AvalizarTitulos(empresaParcela, retornados, Sessao().Empresa);
        }
        // The text is put together before the counters are cleared, as it quotes both.
        const QString feito = QStringLiteral("Efetivação gravada: %1 parcela(s), total %2").arg(m_qtdeMarcada).arg(Moeda(m_vlMarcado));
        m_qtdeMarcada = 0;
        m_vlMarcado = {};
        // Lifted before the tab is shown, because the documents are still narrowed to the ones
        // that were marked.
        QueryNF.SetFiltered(false);
        PageControl1->setCurrentIndex(1);
        // The loads list read again first: the load's totals come from it.
        SelecionarCarregamentos();
        SelecionarDocumentos();
        AtualizarTotais();
        StatusBar1->DefinirTextoPainel(0, feito);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromStdString(e.what()), 4);
    }
    // Reached after success and after a handled failure alike. It removes the "marked only" filter
    // that entering the documents' grid puts on the installments, so that all of them are visible
    // again.
    QueryCPRPG.SetFiltered(false);
}

} // namespace tavoren
