/*
 * Runs the entry invoice screen, where a header, its items, access key, expenses and installments
 * are edited in cached datasets. The header's operation drives the rest: AplicarOperacao loads it
 * into m_operacao, on which the searches and checks branch, so it is chosen first. An item goes
 * from the panel's edits through the product lookup, ValidarItem and GravarItem into LancarItem,
 * whose post fires the credit and tax steps. ValidarCabecalho tests the whole entry and completes
 * header fields. Dataset events keep controls, details and totals in step with the current
 * invoice.
 */
#include "UnFormNF.h"

#include "framework/search/ModoBuscaProduto.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "UnFormNFAjudantes.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "goods/services/UnChaveEntrada.h"
#include "invoicing/cancellation/UnGuardasNotaFiscal.h"
#include "invoicing/returns/UnDevolucaoCliente.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

// The accented letters are held as UTF-8 bytes, so FornecedorDefinido converts the text with
// fromUtf8. The fromLatin1 used for the plain ASCII column names would garble them.
const char* const kMensagemOperacao = "Informe a operação desta nota fiscal.";

// The item columns the screen reads and writes; the descriptions and the expected cost are calculated.
const char* const kColunasItem[] = {
    "nfinfcod", "nfinfempparcod", "nfinfparcod", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult",
    "nfiqtde", "nfiqtdedevolpend", "nfivl", "nfivlunit", "nfivltabunit", "nfivldesc", "nfivldespnrat",
    "nfivloutrasdespforn", "nfivloutrasdesp", "nficfopcod", "nficstcod", "nfialiqicms", "nfibcicms", "nfivlicms",
    "nfibcicmsst", "nfivlicmsst", "nfivlipi", "nfivlisento", "nfivloutros", "nfivlfrete", "nfivlseguro",
    "nfivlpis", "nfivlcofins", "nfivlfreteconhecfrete", "nfiaprovcredicms", "nfiaprovcredpiscofins",
    "nficadusuparcod", "nfialtusuparcod", "nficadhorario", "nfialthorario", "nfiforparcod", "nfipuvecod",
    "nfipuvedes", "nfipuveun", "nfipuvemult", "nfipqtde", "nfipvltabunit", "nfipvlunit", "nfiuvenf", "nfibasedebcred",
    // taxes of the panel, PIS/COFINS and what the taxation check keeps
    "nfivlpautaicms", "nfipercredbcicms", "nficsosncod", "nfialiqcredsn", "nfivlcredicmssn", "nfialiqicmsst",
    "nfivlpautaicmsst", "nfipercredbcicmsst", "nficstipicod", "nfialiqipi", "nfivlpautaipi", "nficstpiscofinscod",
    "nfibcpis", "nfialiqpis", "nfibccofins", "nfialiqcofins", "nfialiqicmsentr", "nfialiqicmsstentr", "nfiivaentr",
    "nfibcicmsefet", "nfialiqicmsefet", "nfivlicmsefet",
    // the poverty fund of an imported item
    "nfibcfcp", "nfifcpaliqicms", "nfifcpvlqicms", "nfibcfcpst", "nfifcpaliqicmsst", "nfifcpvlqicmsst",
    // what the save completes: the link to the invoice, the costs and the cost parts per base unit
    "nfiaprovcredipi", "nfiseq", "nfinfnum", "nfinfserie", "nficustocompra", "nficustoreal", "nfivlvensug", "nfivlfretecusto",
    "nfivlipicusto", "nfivlicmsstcusto", "nfivloutrasdespcusto", "nfivloutrasdespforncusto"};

// The eleven running totals beside the items and the item column each one sums.
const struct {
    // Object name of the label that shows the sum. The constructor skips an entry whose label the
    // screen does not have.
    const char* rotulo;
    // Must be one of the columns declared for QueryNFI, since the total is taken from that
    // dataset's rows.
    const char* coluna;
} kTotais[] = {{"lbTotalBCICMS", "nfibcicms"},       {"lbTotalVLICMS", "nfivlicms"},
               {"lbTotalBCICMSST", "nfibcicmsst"},   {"lbTotalVLICMSST", "nfivlicmsst"},
               {"lbTotalFrete", "nfivlfrete"},       {"lbTotalSeguro", "nfivlseguro"},
               {"lbTotalDesconto", "nfivldesc"},     {"lbTotalIsento", "nfivlisento"},
               {"lbTotalIPI", "nfivlipi"},           {"lbTotalVlProdutos", "nfivl"},
               {"lbTotalDespNaoRateadas", "nfivldespnrat"}};

} // namespace

// Sets the screen up in a fixed order: datasets and their fields, then dataset events, then the
// controls, and last the handlers and totals that need both. The columns given to each TUpdateSQL
// are the key by which a changed row is found again. An item is therefore known by invoice,
// product and packaging together, and one invoice must not hold two rows with the same product and
// packaging; LancarItem keeps to that.
TFormNF::TFormNF(QWidget* parent)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(QStringLiteral("nf"), {QStringLiteral("nfcod")})),
      UsNFI(TUpdateSQL::Table(QStringLiteral("nfi"),
                              {QStringLiteral("nfinfcod"), QStringLiteral("nfiprocod"), QStringLiteral("nfiuvecod")})),
      USNFE(TUpdateSQL::Table(QStringLiteral("nfe"), {QStringLiteral("nfenfcod")})),
      UsNFOD(TUpdateSQL::Table(QStringLiteral("nfod"), {QStringLiteral("nfodnfempparcod"), QStringLiteral("nfodforparcod"),
                                                        QStringLiteral("nfodnum"), QStringLiteral("nfodserie")})),
      QueryNF("select * from nf where nfcod=:0 ", {}, &UsNF),
      QueryNFI("select nfi.* from nfi where  nfinfcod = :0", {}, &UsNFI),
      QueryNFE("select * from nfe where nfenfcod=:0 ", {}, &USNFE),
      QueryNFOD("select * from nfod where (nfodnfnum = :0) and (nfodnfserie = :1) and (nfodnfparcod =:2) and "
                "(nfodnfempparcod = :3)",
                {}, &UsNFOD),
      QueryCPRPg("select cprpg.*, tcdes from cprpg left join tc on tccod = cprpgtccod where cprpgcprcod = :0 and "
                 "cprpgcprempparcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"),
      QueryNFIUE(SQLUltimaEntradaItem()),
      DsNF(&QueryNF, false),
      DsNFI(&QueryNFI, false),
      DsNFE(&QueryNFE, false),
      DsNFOD(&QueryNFOD, false),
      DsCPRPg(&QueryCPRPg, false),
      DsNFIUE(&QueryNFIUE, false),
      m_permissoes(ObterPermissoesTela())
{
    DefinirAjudaBotao(this, 53);
    setObjectName(QStringLiteral("FormNF"));
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QueryNFE.Name = QStringLiteral("QueryNFE");
    // The header's fields come from the screen declaration, so a column of nf that the code uses
    // has to be named there. This step precedes the OnChange handlers below, which are hung on
    // single fields.
    QueryNF.SetFieldDefs(DeclaracaoFormNF().Campos(QStringLiteral("nf")));
    // The item fields are the stored columns of kColunasItem plus the calculated ones added after
    // the loop. Although the query selects nfi.*, a new column that the item code is to read or
    // write has to be added to that list too.
    std::vector<TFieldDef> itens;
    // Money shown as money.
    static const QStringList dinheiro{QStringLiteral("nfivl"), QStringLiteral("nfivldesc"), QStringLiteral("nfibcicms"),
                                      QStringLiteral("nfivlicms"), QStringLiteral("nfivlicmsst"), QStringLiteral("nfivlipi")};
    for (const char* c : kColunasItem) {
        itens.emplace_back(c);
        if (dinheiro.contains(QLatin1String(c)))
            itens.back().Money();
    }
    // Calculated fields are filled by QueryNFICalcFields and do not belong in kColunasItem, which
    // would declare them as stored columns of nfi.
    itens.push_back(TFieldDef("prodes").Calculated(TFieldType::ftString, 254));
    itens.push_back(TFieldDef("uvedes").Calculated(TFieldType::ftString, 254));
    itens.push_back(TFieldDef("proref").Calculated(TFieldType::ftString, 254));
    itens.push_back(TFieldDef("vlCusto").Calculated(TFieldType::ftFloat).DisplayLabel(QStringLiteral("Custo Previsto"))
                        .DisplayFormat(QStringLiteral("#,##0.00")));
    QueryNFI.SetFieldDefs(itens);
    QueryNFE.SetFieldDefs({TFieldDef("nfenfcod"), TFieldDef("nfenfempparcod"), TFieldDef("nfenfnum"),
                           TFieldDef("nfenfserie"), TFieldDef("nfenfparcod"), TFieldDef("nfecadusuparcod"),
                           TFieldDef("nfecadhorario"), TFieldDef("nfechave").Size(60), TFieldDef("nfesituacao"),
                           // The authority's protocol of an imported file.
                           TFieldDef("nfe_infprot_nprot"), TFieldDef("nfe_infprot_dhrecbto"), TFieldDef("nfe_infprot_msg"),
                           TFieldDef("nfe_infprot_tpamb"), TFieldDef("nfe_infprot_veraplic"),
                           TFieldDef("nfe_infprot_digval"), TFieldDef("nfe_infprot_cstat")});
    QueryNFOD.Name = QStringLiteral("QueryNFOD");
    QueryCPRPg.Name = QStringLiteral("QueryCPRPg");
    QueryNFIUE.Name = QStringLiteral("QueryNFIUE");
    QueryCPRPg.DeclararDinheiro({"cprpgv"});
    QueryNFIUE.DeclararDinheiro({"nfivl"});
    QueryNFOD.SetFieldDefs(CamposDespesaNota());
    // Changes to these five sets stay in memory until they are applied. That is what lets a
    // cancelled entry drop its header, items, key, expenses and installments together through
    // CancelUpdates.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFE, &QueryNFOD, &QueryCPRPg})
        q->SetCachedUpdates(true);
    // The company is part of the update key of nfod, so a new expense takes it from the invoice
    // itself and not from the session.
    QueryNFOD.OnNewRecord = [this](TDataSet& d) { d[u"nfodnfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value()); };
    QueryNFOD.OnCalcFields = [](TDataSet& d) { DescreverDespesaNota(d); };
    // A new installment has payable code 0, the same 0 with which tbNovoClick opens the set. Its
    // status is P when confusaautorizacaocpag is on and E otherwise; the query lists both, as it
    // leaves out only D and X.
    QueryCPRPg.OnNewRecord = [](TDataSet& d) {
        d[u"cprpgcprempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"cprpgcprcod"].SetAsInteger(0);
        d[u"cprpgsta"].SetAsString(ConfSim(QStringLiteral("confusaautorizacaocpag")) ? QStringLiteral("P")
                                                                                      : QStringLiteral("E"));
        d[u"cprpgmoradiav"].SetAsFloat(0);
        d[u"cprpgdescv"].SetAsFloat(0);
        d[u"cprpg_d_lanc"].SetAsDateTime(ObterDataHoraServidor());
    };
    QueryNF.OnNewRecord = [this](TDataSet& d) { QueryNFNewRecord(d); };
    // The operation typed or chosen lays the screen out for it.
    QueryNF[u"nfopnfcod"].OnChange = [this](TField&) {
        // Outside an edit QueryNFAfterScroll lays the screen out, so this handler acts only on a
        // change made while the header is being edited.
        if (QueryNF.IsEditing())
            AplicarOperacao();
    };
    // A reason that handles damage sends every item to pending stock: the clerk is told at once.
    QueryNF[u"nfmotivdevolnfcod"].OnChange = [this](TField& f) {
        // The tests run from cheap to dear: the database is asked about the reason only during an
        // edit and only for a code above 0, so clearing the field neither queries nor warns.
        if (QueryNF.IsEditing() && f.AsInteger() > 0
            && MotivoTrataAvaria(dbkuo(), f.AsInteger()))
            MostrarMensagem(QStringLiteral("Foi selecionado um \"Motivo de devolução\" com a função de avaria "
                                           "selecionada.\r\nTodos os produtos serão laçados com o estoque \"Pendente\"."),
                            tmInformacao);
    };
    m_guardaFrete.Ligar(QueryNF, QStringLiteral("nftipofrete"), QueryNFOD, QStringLiteral("nfodopnfcod"));
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // A new entry given up takes its items and key with it.
    QueryNF.AfterCancel = [this](TDataSet&) {
        // A row still open for typing is cancelled before the cached changes are dropped, so no
        // half-typed item, expense or installment outlives the header it belonged to. A set that
        // is not open is passed over.
        for (TQuery* q : {&QueryNFI, &QueryNFE, &QueryNFOD, &QueryCPRPg})
            if (q->Active()) {
                if (q->IsEditing())
                    q->Cancel();
                q->CancelUpdates();
            }
        // Once the details are clean, the descriptions, observation and detail sets are read again
        // for the row the header is now on, and then the buttons and edits go back to the browsing
        // state.
        QueryNFAfterScroll();
        DsNFStateChange();
    };
    // A new item inherits the invoice's code, company and partner; the code is part of its update
    // key. The listed amounts start at 0 instead of null, so they hold a number even when the code
    // that fills the row leaves them alone.
    QueryNFI.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfcod"].SetValue(QueryNF[u"nfcod"].Value());
        d[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        for (const char* c : {"nfiqtde", "nfivl", "nfibcicms", "nfibcicmsst", "nfivlipi", "nfivloutrasdesp"})
            d[QString::fromLatin1(c)].SetAsFloat(0);
    };
    QueryNFI.OnCalcFields = [this](TDataSet& d) { QueryNFICalcFields(d); };
    QueryNFI.BeforePost = [this](TDataSet& d) { QueryNFIBeforePost(d); };
    QueryNFE.OnNewRecord = [](TDataSet& d) {
        for (const char* c : {"nfenfempparcod", "nfenfcod", "nfenfnum", "nfenfparcod", "nfecadusuparcod"})
            d[QString::fromLatin1(c)].SetAsInteger(0);
        d[u"nfenfserie"].SetAsString(QString());
        d[u"nfechave"].SetAsString(QString());
        d[u"nfecadhorario"].SetAsDateTime(ObterDataHoraServidor());
    };
    DsNF.OnStateChange = [this](TDataSource&) { DsNFStateChange(); };

    // The controls are built after the datasets are ready and before anything below touches them:
    // the rest of the constructor hangs handlers on them and fetches some by name. The short names
    // tie the data-bound controls of the declaration to their sources, so a name used there must
    // appear in this list.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNF(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfe", &DsNFE}, {"nfod", &DsNFOD}, {"cprpg", &DsCPRPg},
                           {"nfiue", &DsNFIUE}});
    // The lookups' own descriptions.
    EditOpNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes"));
    EditCentroCustoDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCentroCustoDes"));
    EditContaDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"));
    // The items' totals follow their rows, as do the expenses' and installments', the installments' difference to the
    // invoice with them.
    for (const auto& t : kTotais)
        if (auto* l = Componentes.Controle<QLabel>(QString::fromLatin1(t.rotulo)))
            new TTotalColuna(l, QueryNFI, QString::fromLatin1(t.coluna));
    new TTotalColuna(Componentes.Controle<QLabel>(QStringLiteral("lbTotalNFOD")), QueryNFOD, QStringLiteral("nfodvc"));
    m_totalParcelas =
        new TTotalColuna(Componentes.Controle<QLabel>(QStringLiteral("lbTotalParcelas")), QueryCPRPg, QStringLiteral("cprpgv"));
    m_totalParcelas->AoMudar = [this](double) { AtualizarDiferencaParcelas(); };

    MostrarModoBuscaProduto(bbPro, TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto));
    setToolTip(QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, "
                              "despesas rateadas manualmente, distribuídas entre os itens necessários"));
    // A space never enters the product edit: clearing k swallows it, and the search opens if its
    // button is enabled. In mode "Pro." the other keys pass a numeric filter, because the code is
    // then compared as an integer; the other modes compare text and take any character.
    TEventosControle::De(Edit10)->OnKeyPress = [this](QWidget* w, QChar& k) {
        if (k == QLatin1Char(' ')) {
            k = QChar();
            if (bbPro->isEnabled())
                bbProClick();
            return;
        }
        if (ModoBusca() == QLatin1String("Pro."))
            FiltrarTeclaNumerica(k);
        static_cast<void>(w);
    };
    // Another product typed leaves nothing of the former's packaging.
    connect(Edit10, &QLineEdit::textChanged, this, [this] {
        // Setting Edit10 from code fires this too whenever the text really changes. Code that
        // fills the panel must therefore write the product first and the packaging and
        // descriptions afterwards, as ValidarCodigoProduto and DBGrid2DblClick do; the other way
        // round, the packaging code would be wiped at once.
        for (QLineEdit* e : {EditUveCod, EditProDes, EditUveDes, EditUN})
            e->clear();
    });
    // Enter in the panel's last edit adds the item (the quantity's, for an adjustment).
    for (QLineEdit* e : {EditDespNRat, EditQtde}) {
        TEventosControle::De(e)->OnKeyPress = [this, e](QWidget*, QChar& k) {
            // True when this edit is the one that closes the panel for the current type. For AJ,
            // EditQtde gives true == true and EditDespNRat false == true, so the quantity is last;
            // for another type the results swap and EditDespNRat is last. The test runs at each
            // key press because the operation can change while the screen is open.
            const bool ultima = (e == EditQtde) == (m_operacao.Tipo == QLatin1String("AJ"));
            if (k == QChar(13)) {
                if (ultima) {
                    k = QChar();
                    IncluirItem();
                }
                return;
            }
            FiltrarTeclaDecimal(k, e->text());
        };
    }
    // Fixed here for this edit. The same property of EditQtde depends on the operation's type and
    // is set in AplicarOperacao.
    EditDespNRat->setProperty("EnterComoTab", false);
    DefinirAvisoEnter(EditDespNRat, AvisoEnterIncluiLinha(QStringLiteral("Desp. N Rateadas"), QStringLiteral("o item")));
    for (QLineEdit* e : {EditMult, EditValor, EditDesc, EditAliqICMS, EditBCICMS, EditVLICMS, EditBCST, EditVLICMSST,
                         EditVLIPI, EditVlIsento, EditVlOutros, EditQtdePend})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) {
            if (k != QChar(13))
                FiltrarTeclaDecimal(k, e->text());
        };
    // Leaving the item panel discards what was typed but not added. The expense and installment
    // panels get the same treatment further down, so Enter in the last edit is what keeps a line.
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("PanelProduto")), [this] { LimparPainelItem(); });
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2")))
        grade->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1")))
        grade->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridCPDblClick(); };
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridUltEnt")))
        grade->OnDblClick = [this](TDBGrid&) {
            EditQtde->setFocus();
            CopiarTributacaoUltimaEntrada();
        };
    // Enter in the due dates adds the expense and the installment.
    for (const char* nome : {"MKVencDesp", "MkVenc"}) {
        QLineEdit* e = Ed(nome);
        e->setProperty("EnterComoTab", false);
        // Both due-date edits share this handler, and the name decides once whether Enter adds an
        // expense or an installment. The comparison is exact, and the two names differ in case as
        // well as in their ending.
        const bool despesa = qstrcmp(nome, "MKVencDesp") == 0;
        DefinirAvisoEnter(e, AvisoEnterIncluiLinha(QStringLiteral("Vencimento"),
                                                   despesa ? QStringLiteral("a despesa") : QStringLiteral("a parcela")));
        TEventosControle::De(e)->OnKeyPress = [this, despesa](QWidget*, QChar& k) {
            if (k != QChar(13))
                return;
            k = QChar();
            if (despesa)
                IncluiDespesa();
            else
                IncluiCondicoes();
        };
    }
    TEventosControle::De(Ed("EditCprpgCod"))->OnExit = [this](QWidget*) { EditCprpgCodExit(); };
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("Panel5")), [this] { LimparPainelDespesa(); });
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("TabCondicoes")), [this] { LimparPainelCondicao(); });

    // The two margin limits and the PIS/COFINS credit flag are read once per window, so a change
    // to these settings takes effect the next time the screen is created.
    m_margemMinima = ValorConf(QStringLiteral("confmfitemaitemmin")).toDouble();
    m_margemMaxima = ValorConf(QStringLiteral("confmfitemaitemmax")).toDouble();
    m_creditaPisCofins = EmpresaAproveitaCreditoPisCofins();
    PageControl1->setCurrentIndex(0);
}

TFormNF::~TFormNF() = default;

// ---- showing, states ------------------------------------------------------------------------------------------------

void TFormNF::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryNF);
    // Opening with code 0 leaves the header and key sets open without choosing an invoice. A set
    // that is already open keeps its row, and the two calls at the end bring the controls in line
    // with whichever row that is.
    if (!QueryNF.Active())
        QueryNF.Open(0);
    if (!QueryNFE.Active())
        QueryNFE.Open(0);
    QueryNFAfterScroll();
    DsNFStateChange();
}

// Turns the header's state into enabled or locked controls. Update and freight entry are offered
// only outside an edit, since they work on other screens; the item, expense and edit groups are
// open only during one. AplicarOperacao comes last because it sets the finer rules, such as those
// for the purchase order and the installments, on top of this. Outside an edit QueryNFAfterScroll
// makes that call.
void TFormNF::DsNFStateChange()
{
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    AtualizarBarraFerramentas(&DsNF, this, m_permissoes.Inserir, m_permissoes.Alterar, m_permissoes.Excluir);
    if (auto* b = Componentes.Controle<QAbstractButton>(QStringLiteral("tbAtualizar")))
        b->setEnabled(!editando);
    if (auto* b = Componentes.Controle<QAbstractButton>(QStringLiteral("tbEntradaFrete")))
        b->setEnabled(!editando);
    if (auto* c = Componentes.Controle<QComboBox>(QStringLiteral("cbModelo")))
        c->setEnabled(editando);
    Componentes.Habilitar(QStringLiteral("item"), editando);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    Componentes.Habilitar(QStringLiteral("despesa"), editando);
    for (QLineEdit* e : {EditCNPJ, EditCentroCustoCod, EditContaCod})
        e->setReadOnly(!editando);
    if (auto* m = Componentes.Controle<QPlainTextEdit>(QStringLiteral("Mnfobs")))
        m->setReadOnly(!editando);
    if (editando)
        AplicarOperacao();
}

void TFormNF::QueryNFNewRecord(TDataSet& d)
{
    // The clock is read once for all the fields, so the entry time and both dates agree even if
    // midnight passes meanwhile.
    const QDateTime agora = ObterDataHoraServidor();
    d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    // Code 0 marks an entry not saved yet; QueryNFAfterScroll and tbAtualizarClick treat it as no
    // invoice.
    d[u"nfcod"].SetAsInteger(0);
    d[u"nfcadhorario"].SetAsDateTime(agora);
    d[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
    // Issue and exit dates start at midnight of the server's day. An entry created at 14:30 gets
    // 00:00 of that day here, while nfcadhorario keeps the time.
    d[u"nfdtemi"].SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d[u"nfdtsai"].SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d[u"nfpccod"].Clear();
    // A provisional value: ValidarCabecalho writes it again from the operation before the entry is
    // saved.
    d[u"nftipoemissao"].SetAsString(QStringLiteral("T"));
    m_guardaFrete.Lembrar();
}

// Brings everything that is not bound to the header row in line with it: partner, operation and
// return descriptions, observation, key and details. It is also called by hand after a search, a
// cancel and the first showing.
void TFormNF::QueryNFAfterScroll()
{
    // A closed set, an empty one and a new entry all give 0. The query then finds no invoice, the
    // list is empty, and value(n) on it yields a null QVariant, so the edits below are blanked
    // without further tests.
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    const QVariantList consulta =
        AbrirConsultaValor(QStringLiteral("select (select parcnpjcpf from par where parcod=nfparcod) as cnpj,"
                                          "       (select pardes from par where parcod=nfparcod) as pardes,"
                                          "       (select parfan from par where parcod=nfparcod) as parfan,"
                                          "       (select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as "
                                          "varchar(254)) from opnf where opnfcod=nfopnfcod) as opnfdes,"
                                          "       (select tdvnf_descricao from tdvnf where tdvnf_id = "
                                          "nfmotivdevolnfcod ) as tdvnf_descricao,"
                                          "       (select tdvnf_penalidade from tdvnf where "
                                          "tdvnf_id=nfmotivdevolnfcod) as tdvnf_penalidade,"
                                          "       (select pardes from par where parcod = nfrcaparcod) "
                                          "from nf where nfcod = :0 "),
                           nota)
            .toList();
    m_guardaFrete.Lembrar();
    EditCNPJ->setText(consulta.value(0).toString().trimmed());
    EditForDes->setText(consulta.value(1).toString());
    EditForFan->setText(consulta.value(2).toString());
    CarregarObservacao(nota);
    // For an entry not saved yet the stored row has no operation to describe, so the description
    // already on the screen is left standing.
    if (nota > 0)
        EditOpNFDes->setText(consulta.value(3).toString());
    // During an edit these descriptions belong to what the clerk has just chosen, while the query
    // still reads the saved row, so they are refreshed only outside one.
    if (!QueryNF.IsEditing()) {
        Componentes.Controle<QLineEdit>(QStringLiteral("EditTDVNFDes"))->setText(consulta.value(4).toString());
        Componentes.Controle<QLineEdit>(QStringLiteral("EditTDVNFPenalidade"))
            ->setText(consulta.value(4).isNull() ? QString() : DuasCasas(consulta.value(5).toDouble()));
        Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaDes"))->setText(consulta.value(6).toString());
    }
    // The key's row can hold a number typed or imported during the edit, and opening the set again
    // would lose it. It is therefore reloaded only when the header is at rest.
    if (!QueryNF.IsEditing() && QueryNFE.Active())
        QueryNFE.Open(nota);
    // The items are opened again whatever the state. Calling this method in the middle of an edit
    // therefore reloads them as well, which matters to anyone adding a new call.
    AbrirDetalhes(nota);
    GroupNFDev->setVisible(QueryNF.Active() && !QueryNF[u"nfmotivdevolnfcod"].IsNull());
    if (!QueryNF.IsEditing())
        AplicarOperacao();
}

void TFormNF::CarregarObservacao(int Nota)
{
    // The memo is not bound to a dataset, so it is cleared first and filled only for a saved
    // invoice.
    auto* memo = Componentes.Controle<QPlainTextEdit>(QStringLiteral("Mnfobs"));
    memo->clear();
    if (Nota > 0)
        memo->setPlainText(ObservacaoNota(Nota));
    // The copy is taken from the memo and not from the stored text, because QPlainTextEdit hands
    // line breaks back in its own form. Text saved with carriage returns would otherwise differ
    // from a memo nobody touched.
    m_observacao = memo->toPlainText();
}

void TFormNF::AbrirDetalhes(int Nota)
{
    QueryNFI.Open(Nota);
    AbrirDespesasParcelas();
}

// ---- the operation ------------------------------------------------------------------------------------------------

void TFormNF::AplicarOperacao()
{
    // Reloads m_operacao from the header's operation code and lays the screen out for it. The item
    // and header checks branch on m_operacao as loaded here, so a change to nfopnfcod has to pass
    // through this method before they run.
    const int codigo = QueryNF.Active() ? QueryNF[u"nfopnfcod"].AsInteger() : 0;
    CarregarOperacaoFiscal(codigo, m_operacao);
    // A fiscal-only operation is never checked against a purchase order.
    if (m_operacao.Status == QLatin1String("C"))
        m_operacao.CPed = false;
    const bool editando = QueryNF.IsEditing();
    if (auto* tf = Componentes.Controle<QWidget>(QStringLiteral("DBRadioGroupTf")))
        tf->setEnabled(!m_operacao.CPed);
    // The order number can be typed only during an edit and for an operation that checks against a
    // purchase order. Its label and search button follow the same flag.
    const bool pedido = m_operacao.Status != QLatin1String("C") && m_operacao.CPed && editando;
    if (auto* p = Componentes.Controle<QLineEdit>(QStringLiteral("DBEditPed")))
        p->setReadOnly(!pedido);
    for (const char* nome : {"LabelPed", "bbPed"})
        if (auto* w = Componentes.Controle<QWidget>(QString::fromLatin1(nome)))
            w->setEnabled(pedido);
    // Installments only for an operation that generates a payable.
    const bool conta = m_operacao.GeraCPR && editando;
    for (QWidget* w : Componentes.Marcados(QStringLiteral("parcela")))
        w->setEnabled(conta);
    for (const char* nome : {"bbTC", "LabelTotalParcelas", "LabelDifTotalNF"})
        if (auto* w = Componentes.Controle<QWidget>(QString::fromLatin1(nome)))
            w->setEnabled(conta);

    // The pending quantity is hidden and the quantity gets its full width before the type is
    // looked at, because the same window passes from one operation to another. Only the DC branch
    // below narrows it, from 117 to 58, to make room for the pending edit beside it.
    EditQtde->setMaximumWidth(117);
    EditQtdePend->setVisible(false);
    if (auto* l = Componentes.Controle<QWidget>(QStringLiteral("Label_EditQtdePend")))
        l->setVisible(false);
    const QString& tipo = m_operacao.Tipo;
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2")))
        if (TColumn* c = grade->ColumnByFieldName(QStringLiteral("nfiqtdedevolpend")))
            c->SetVisible(tipo == QLatin1String("DC"));
    // This caption is read back as data: bbFornClick and EditCNPJExit compare its text to choose
    // the register they search. Rewording it here without changing them would send the search to
    // the wrong register.
    if (tipo == QLatin1String("TR") || tipo == QLatin1String("SR") || tipo == QLatin1String("RM")) {
        LabelFor->setText(QStringLiteral("Parceiro"));
        GroupNFDev->setVisible(false);
    } else if (tipo == QLatin1String("DC")) {
        LabelFor->setText(QStringLiteral("Cliente"));
        GroupNFDev->setVisible(true);
        EditQtde->setMaximumWidth(58);
        EditQtdePend->setVisible(true);
        if (auto* l = Componentes.Controle<QWidget>(QStringLiteral("Label_EditQtdePend")))
            l->setVisible(true);
    } else {
        GroupNFDev->setVisible(false);
        LabelFor->setText(QStringLiteral("Fornecedor"));
    }
    // With AJ, Enter in the quantity adds the item and must not also act as Tab. For the other
    // types it moves on to the next edit.
    EditQtde->setProperty("EnterComoTab", tipo != QLatin1String("AJ"));

    // Each time an operation is applied during an edit, the cost centre and the account are
    // cleared and taken from it again, replacing what was in the edits. An operation without them
    // leaves the edits empty, and ValidarCabecalho then asks for both.
    if (codigo > 0 && editando) {
        for (QLineEdit* e : {EditCentroCustoCod, EditCentroCustoDes, EditContaCod, EditContaDes})
            e->clear();
        const QVariantList cc = AbrirConsultaValor(QStringLiteral("select distinct cc_id,cc_descricao from opnf      "
                                                                  "join centro_custo on opnf_cc_id = cc_id where opnfcod = :0"),
                                                   codigo)
                                    .toList();
        if (cc.value(0).toInt() > 0) {
            EditCentroCustoCod->setText(cc.value(0).toString());
            EditCentroCustoDes->setText(cc.value(1).toString());
        }
        const QVariantList conta = AbrirConsultaValor(QStringLiteral("select distinct conta_id,conta_descricao from opnf "
                                                                     "     join conta on opnf_conta_id  = conta_id where "
                                                                     "opnfcod = :0"),
                                                      codigo)
                                       .toList();
        if (conta.value(0).toInt() > 0) {
            EditContaCod->setText(conta.value(0).toString());
            EditContaDes->setText(conta.value(1).toString());
        }
    }
    // Number and series are typed only for a document the other party issued.
    const bool terceiro = m_operacao.TipoEmissao != 0;
    // TipoEmissao 0 is the case ValidarCabecalho stores as P. The company numbers such a document
    // itself, so the model returns to the first entry of the list.
    if (!terceiro)
        if (auto* c = Componentes.Controle<QComboBox>(QStringLiteral("cbModelo")))
            c->setCurrentIndex(0);
    // Each says why it takes no typing: the entry is not in edit, or the operation numbers the document itself.
    const QString motivo = !editando
        ? QStringLiteral("Clique em \"Novo\" para lançar uma nota ou em \"Alterar\" para mudar a nota mostrada.")
        : QStringLiteral("A operação %1 é de emissão própria: o número e a série vêm da numeração da empresa ao gravar. "
                         "A nota de um fornecedor, com o número e a série dele, entra por uma operação sem \"Emissão "
                         "Própria\" (%2).")
              .arg(codigo)
              .arg(OndeInformar(QStringLiteral("formopnf"), QStringLiteral("aba \"Configurações\"")));
    // Number and series are also open while no operation has been chosen (codigo 0), because
    // nothing yet says who numbers the document. When they are locked, motivo tells the clerk what
    // to do about it.
    for (const char* nome : {"DBEditNFNum", "DBEditNFSerie"})
        DefinirSemDigitacao(Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)),
                            !(editando && (terceiro || codigo == 0)), motivo);
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormNF::tbNovoClick()
{
    // Whatever the former entry left in the caches goes with it.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFE, &QueryNFOD, &QueryCPRPg}) {
        // QueryNF comes first for a reason: its Cancel runs the AfterCancel handler, which opens
        // the details again, and the later turns of this loop close them. With the header last in
        // the list, the details would be left open.
        if (q->Active()) {
            if (q->IsEditing())
                q->Cancel();
            q->CancelUpdates();
        }
        q->Close();
    }
    QueryNFIUE.Close();
    // The cost policies are cached per product and supplier. Emptying the cache makes the new
    // entry build them afresh and not reuse what an earlier one loaded.
    m_politicas.clear();
    m_vencimentoAnteriorAceito = false;
    LimparRelatorio();
    DescartarXMLImportado();
    if (auto* log = Componentes.Controle<QTextEdit>(QStringLiteral("RichEditXML")))
        log->clear();
    QueryNF.Open(0);
    QueryNFI.Open(0);
    QueryNFE.Open(0);
    QueryNFOD.Open(QVariantList{0, QString(), 0, 0});
    // The installments are opened for the session's company, the same value their OnNewRecord
    // writes into each new row.
    QueryCPRPg.Open(QVariantList{0, Sessao().Empresa});
    QueryNF.Append();
    // The key gets its row at once. ValidarCabecalho reports the key as missing when this set is
    // empty, and an edit bound to it needs a row to write to.
    QueryNFE.Append();
    EditOpNFDes->clear();
    for (QLineEdit* e : {EditCNPJ, EditForDes, EditForFan, EditCentroCustoCod, EditCentroCustoDes, EditContaCod,
                         EditContaDes})
        e->clear();
    if (auto* m = Componentes.Controle<QPlainTextEdit>(QStringLiteral("Mnfobs")))
        m->clear();
    AtualizarDiferencaParcelas();
    PageControl1->setCurrentIndex(0);
    // The focus goes to the operation because the partner search, the product search and the
    // layout all wait for it.
    FocarCampo(QueryNF[u"nfopnfcod"]);
}

void TFormNF::tbBuscarClick()
{
    // Lists this company's invoices whose operation has nature E, leaving out status EX. The
    // company is marked :1 and not :0, in line with the starting number 1 given after the values.
    const TConsultaBusca busca({{"nfcod"}, {"nfnum"}, {"nfserie"}, {"nfparcod"}, {"parcnpjcpf", "CNPJ"},
                                {"pardes", "Razao"}, {"nfcadhorario"}, {"nfvl"}, {"nfcadusuparcod"}},
                               QStringLiteral("nf join par on parcod = nfparcod "
                                              "join opnf on opnfcod = nfopnfcod and opnfnat = 'E'"),
                               QStringLiteral("nfempparcod = :1 and nfsta <> 'EX'"), {Sessao().Empresa}, 1);
    if (MostrarPesquisaDataSource(busca, &DsNF, nullptr, true))
        QueryNFAfterScroll();
    // Account and cost centre are kept with the payable, not with the invoice, so they are fetched
    // through cpr once the row is known. The inner joins return nothing when the invoice has no
    // payable.
    const QVariantList contas =
        AbrirConsultaValor(QStringLiteral("select distinct cpr_conta_id,conta_descricao,       cpr_cc_id,cc_descricao "
                                          "from nf      join cpr on cprnfcod = nfcod      join conta on conta_id = "
                                          "cpr_conta_id      join centro_custo on cc_id = cpr_cc_id  where nfcod = :0"),
                           QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0)
            .toList();
    // One flag governs all four edits. Without an account they are blanked together, so nothing of
    // the invoice shown before stays behind.
    const bool tem = contas.value(0).toInt() > 0;
    EditContaCod->setText(tem ? contas.value(0).toString() : QString());
    EditContaDes->setText(tem ? contas.value(1).toString() : QString());
    EditCentroCustoCod->setText(tem ? contas.value(2).toString() : QString());
    EditCentroCustoDes->setText(tem ? contas.value(3).toString() : QString());
}

void TFormNF::tbAtualizarClick()
{
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    if (nota <= 0) {
        MostrarMensagem(QStringLiteral("Selecione uma NFe."), tmAdvertencia);
        return;
    }
    // NA and SA are the two statuses ValidarCabecalho assigns. NA leads to the offer to open the
    // update screen and SA to a notice; with any other status the button ends silently.
    if (ExisteRegistro(QStringLiteral("select nfcod from nf where nfcod = :0 and nfsta = 'NA' "), nota)) {
        if (MostrarMensagem(QStringLiteral("Deseja abrir a rotina de atualização de NFe?"), tmConfirmacao) != mrYes)
            return;
        QWidget* tela = AbrirTela(QStringLiteral("TFormAtuEntr"));
        if (!tela)
            return;
        // The other screen is operated through its controls, found by object name. The date option
        // and the supplier must be set before the click, so that the selection runs with them. A
        // control that is not found is skipped.
        if (auto* c = tela->findChild<QAbstractButton*>(QStringLiteral("cbQualquerdata")))
            c->setChecked(true);
        if (auto* e = tela->findChild<QLineEdit*>(QStringLiteral("EditForCod")))
            e->setText(QueryNF[u"nfparcod"].AsString());
        if (auto* b = tela->findChild<QAbstractButton*>(QStringLiteral("tbSelecionar")))
            b->click();
        return;
    }
    if (ExisteRegistro(QStringLiteral("select nfcod from nf where nfcod = :0 and nfsta = 'SA' "), nota))
        MostrarMensagem(QStringLiteral("NFe já atualizada anteriormente."), tmAdvertencia);
}

void TFormNF::tbEntradaFreteClick()
{
    AbrirTela(QStringLiteral("TFrmCFrete"));
}

void TFormNF::tbSairClick()
{
    close();
}

void TFormNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    // The key is passed by reference and counts as used when it comes back as 0. Handing it on to
    // the base class regardless could make one press act twice.
    if (Key)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormNF::FormClose(TCloseAction& Action)
{
    // Whether the window may close is settled before any detail set is closed. On a refusal caNone
    // keeps it open with all its datasets as they were.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    for (TQuery* q : {&QueryNFE, &QueryNFI, &QueryNFOD, &QueryCPRPg, &QueryNFIUE})
        q->Close();
    TFormBase::FormClose(Action);
}

// ---- supplier ------------------------------------------------------------------------------------------------------

bool TFormNF::FornecedorDefinido()
{
    // Tests the operation, not the partner as the name suggests. The operation decides, through
    // LabelFor, which register the partner is looked for in, so a partner chosen before it is
    // cleared.
    if (QueryNF[u"nfopnfcod"].AsInteger() > 0)
        return true;
    MostrarMensagem(QString::fromUtf8(kMensagemOperacao), tmAdvertencia);
    QueryNF[u"nfparcod"].Clear();
    return false;
}

void TFormNF::bbFornClick()
{
    if (!QueryNF.IsEditing())
        return;
    // The partner is fixed once there are items, because they carry it in nfinfparcod and
    // nfiforparcod, and their product lookup and cost depended on it.
    if (!QueryNFI.IsEmpty()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        return;
    }
    if (!FornecedorDefinido())
        return;
    const QString rotulo = LabelFor->text();
    // The label set by AplicarOperacao selects the source: "Fornecedor" searches forn, "Cliente"
    // searches cli, and any other caption searches par as a whole.
    const QString origem = rotulo == QLatin1String("Fornecedor") ? QStringLiteral("forn join par on forparcod = parcod")
                           : rotulo == QLatin1String("Cliente")  ? QStringLiteral("cli join par on cliparcod = parcod")
                                                                 : QStringLiteral("par");
    const TConsultaBusca lista({{"parcod", "Código"}, {"pardes", "Descrição"}, {"parcnpjcpf", "CNPJ"}, {"parfan", "Fantasia"}},
                               origem);
    auto* codigo = Componentes.Controle<QLineEdit>(QStringLiteral("DBEdit1"));
    if (MostrarPesquisa(&DsNF, {codigo}, {EditForDes, EditCNPJ, EditForFan}, lista, false, true, true)) {
        // Remembering the chosen CNPJ makes EditCNPJExit see an unchanged text, so leaving the
        // edit does not look the same partner up again.
        m_cnpjAoEntrar = EditCNPJ->text();
        SeguirEscolhaFornecedor();
    }
}

void TFormNF::EditCNPJEnter()
{
    m_cnpjAoEntrar = EditCNPJ->text();
}

void TFormNF::AplicarFornecedor(int Parceiro, const QString& Descricao, const QString& Fantasia)
{
    QueryNF[u"nfparcod"].SetAsInteger(Parceiro);
    EditForDes->setText(Descricao);
    EditForFan->setText(Fantasia);
}

void TFormNF::SeguirEscolhaFornecedor()
{
    // Shared end of both ways to choose a partner. The order number is dropped so that one picked
    // for the former partner does not stay on the invoice. The duplicate check only informs at
    // this point, and stays quiet while the number or series is missing.
    QueryNF[u"nfpccod"].Clear();
    if (QueryNF[u"nfdtsai"].IsNull())
        QueryNF[u"nfdtsai"].SetValue(QueryNF[u"nfdtemi"].Value());
    ValidarNotaCadastrada(false);
    if (auto* tf = Componentes.Controle<QWidget>(QStringLiteral("DBRadioGroupTf")))
        tf->setFocus();
}

void TFormNF::EditCNPJExit()
{
    // A typed CNPJ changes the partner only on a new entry. On an existing invoice leaving this
    // edit has no effect.
    if (QueryNF.State() != TDataSetState::dsInsert)
        return;
    const QString texto = EditCNPJ->text().trimmed();
    if (texto.isEmpty()) {
        EditForDes->clear();
        EditForFan->clear();
        QueryNF[u"nfparcod"].Clear();
        return;
    }
    // An unchanged CNPJ ends here, so merely passing through the edit neither queries nor clears
    // the purchase order.
    if (texto == m_cnpjAoEntrar.trimmed())
        return;
    if (!FornecedorDefinido()) {
        EditCNPJ->clear();
        return;
    }
    if (!QueryNFI.IsEmpty()) {
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        // The change is undone by reading the former partner back through the digits of the CNPJ
        // remembered on entry, which restores the code and both names together with the text.
        const QVariantList antigo =
            AbrirConsultaValor(QStringLiteral("select parcod, pardes, parfan from par where parcnpjcpf=:0"),
                               ExtrairDigitos(m_cnpjAoEntrar))
                .toList();
        AplicarFornecedor(antigo.value(0).toInt(), antigo.value(1).toString(), antigo.value(2).toString());
        EditCNPJ->setText(m_cnpjAoEntrar);
        return;
    }
    // A typed CNPJ is looked up among suppliers under the caption "Fornecedor" and among customers
    // under any other. When nothing is found, the search window takes over.
    const QString sql = LabelFor->text() == QLatin1String("Fornecedor")
                            ? QStringLiteral("select parcod,pardes,parfan from forn join par on forparcod=parcod  and "
                                             "parcnpjcpf=:0")
                            : QStringLiteral("select parcod,pardes,parfan from cli join par on cliparcod=parcod and "
                                             "parcnpjcpf=:0");
    const QVariantList achado = AbrirConsultaValor(sql, ExtrairDigitos(texto)).toList();
    if (achado.value(0).toInt() > 0) {
        AplicarFornecedor(achado.value(0).toInt(), achado.value(1).toString(), achado.value(2).toString());
        m_cnpjAoEntrar = EditCNPJ->text();
        SeguirEscolhaFornecedor();
        return;
    }
    bbFornClick();
}

// ---- dates, number ----------------------------------------------------------------------------------------------------

void TFormNF::DBEdit6Exit()
{
    if (QueryNF.State() != TDataSetState::dsInsert || QueryNF[u"nfdtemi"].IsNull())
        return;
    // The limit is the entry date held in the header, not the clock at this moment. Only the days
    // count, so an issue date equal to the entry day passes.
    if (QueryNF[u"nfdtemi"].AsDateTime().date() > QueryNF[u"nfcadhorario"].AsDateTime().date()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        FocarCampo(QueryNF[u"nfdtemi"]);
        return;
    }
    // An empty exit date takes the issue date. A date already there is left alone.
    if (QueryNF[u"nfdtsai"].IsNull())
        QueryNF[u"nfdtsai"].SetValue(QueryNF[u"nfdtemi"].Value());
}

void TFormNF::DBEdit7Exit()
{
    if (!QueryNF.IsEditing() || QueryNF[u"nfdtemi"].IsNull() || QueryNF[u"nfdtsai"].IsNull())
        return;
    const QDate emissao = QueryNF[u"nfdtemi"].AsDateTime().date();
    const QDate saida = QueryNF[u"nfdtsai"].AsDateTime().date();
    QString aviso;
    // The two tests exclude each other: a date before the issue is reported first, and only
    // otherwise is it held against the entry day. With issue on the 10th and entry on the 12th,
    // the 10th to the 12th pass. Type EF may leave later than the entry day.
    if (emissao > saida)
        aviso = QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
    else if (saida > QueryNF[u"nfcadhorario"].AsDateTime().date() && m_operacao.Tipo != QLatin1String("EF"))
        aviso = QStringLiteral("A data de saída não pode ser posterior à data atual.");
    if (aviso.isEmpty())
        return;
    MostrarMensagem(aviso, tmAdvertencia);
    FocarCampo(QueryNF[u"nfdtsai"]);
}

void TFormNF::DBEditNFCadHorarioExit()
{
    if (QueryNF.State() != TDataSetState::dsInsert || QueryNF[u"nfcadhorario"].IsNull())
        return;
    // Here the full date and time are compared, so even a time some minutes ahead of the server on
    // the same day is refused.
    if (QueryNF[u"nfcadhorario"].AsDateTime() > ObterDataHoraServidor()) {
        MostrarMensagem(QStringLiteral("A data de lançamento não pode ser posterior à data atual."), tmAdvertencia);
        FocarCampo(QueryNF[u"nfcadhorario"]);
    }
}

void TFormNF::DBEditNFNumExit()
{
    ValidarNotaCadastrada(false);
}

// Looks for the same number, series, company and partner among entry invoices whose status is not
// EX. It applies to a new entry only, because a saved invoice would find itself. With number,
// partner or series missing there is nothing to compare and the answer is false. When the invoice
// exists the message is shown first; then Abortar decides between stopping the caller with EAbort
// and returning true.
bool TFormNF::ValidarNotaCadastrada(bool Abortar)
{
    if (QueryNF.State() != TDataSetState::dsInsert || QueryNF[u"nfnum"].AsInteger() <= 0
        || QueryNF[u"nfparcod"].AsInteger() <= 0 || QueryNF[u"nfserie"].AsString().trimmed().isEmpty())
        return false;
    const bool existe = ExisteRegistro(
        QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod from nf      join opnf on nfempparcod = :0 and       "
                       "            nfparcod    = :1 and                   nfnum       = :2 and                   "
                       "nfserie     = :3 and                   opnfnat     = 'E' and                   opnfcod     = "
                       "nfopnfcod and                   nfsta       <> 'EX' "),
        QVariantList{QueryNF[u"nfempparcod"].AsInteger(), QueryNF[u"nfparcod"].AsInteger(),
                     QueryNF[u"nfnum"].AsInteger(), QueryNF[u"nfserie"].AsString().trimmed()});
    if (!existe)
        return false;
    MostrarMensagem(QStringLiteral("Nota Fiscal já cadastrada."), tmInformacao);
    if (Abortar)
        throw EAbort();
    return true;
}

// For type DC during an edit, finds the sale being returned and copies its link and representative
// into the header. The sale must match in operation status, number, series, customer and company.
// Other types and other states are accepted unchanged.
bool TFormNF::ValidarNotaDevolucao()
{
    if (!QueryNF.IsEditing() || m_operacao.Tipo != QLatin1String("DC"))
        return true;
    TDataSet& nf = QueryNF;
    QString recusa;
    if (nf[u"nfopnfcod"].AsInteger() <= 0) {
        recusa = QStringLiteral("Informe a Operação.");
    } else if (nf[u"nfparcod"].AsInteger() <= 0) {
        recusa = QStringLiteral("Informe o Cliente.");
    } else {
        const int numero = nf[u"nfdevolnum"].AsInteger();
        const QString serie = nf[u"nfdevolserie"].AsString().trimmed();
        // The sale is required only if the operation asks for it. With no number, no series or no
        // such demand the method accepts without searching; the demand for a number and a series
        // comes in ValidarCabecalho.
        const bool confere = OperacaoValidaNotaDevolvida(nf[u"nfopnfcod"].AsInteger());
        if (numero <= 0 || serie.isEmpty() || !confere)
            return true;
        const QVariantList venda =
            AbrirConsultaValor(QStringLiteral("select nfcod ,parcod,pardes from nf join opnf on opnfcod = nfopnfcod "
                                              "and opnfsta = :0 and opnfnat = 'S' left join par on nfrcaparcod = parcod "
                                              "where nfnum = :1 and nfserie =:2 and nfparcod =:3 and nfempparcod =:4"),
                               QVariantList{m_operacao.Status, numero, serie, nf[u"nfparcod"].AsInteger(),
                                            nf[u"nfempparcod"].AsInteger()})
                .toList();
        if (venda.value(0).toInt() > 0) {
            // A link that is already set is kept. The representative is taken from the sale in
            // either case.
            if (nf[u"nfdevolnfcod"].AsInteger() < 1)
                nf[u"nfdevolnfcod"].SetValue(venda.value(0));
            nf[u"nfrcaparcod"].SetValue(venda.value(1));
            if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaDes")))
                e->setText(venda.value(2).toString());
            return true;
        }
        const int empresa = nf[u"nfempparcod"].AsInteger();
        recusa = QStringLiteral("Não foi possível encontrar a nota de saída informada.\r\nSta.Operação : %1\r\n"
                                "Número  : %2\r\nSérie   : %3\r\nParceiro: %4 - %5\r\nEmpresa : %6 - %7")
                     .arg(m_operacao.Status)
                     .arg(numero)
                     .arg(serie)
                     .arg(nf[u"nfparcod"].AsInteger())
                     .arg(EditForDes->text())
                     .arg(empresa)
                     .arg(NomeFantasiaParceiro(empresa));
    }
    MostrarMensagem(recusa, tmAdvertencia);
    // A refusal empties the return fields, including reason and representative, so data of a sale
    // that was not found cannot go on to the save.
    for (const char* c : {"nfdevolnum", "nfdevolserie", "nfmotivdevolnfcod", "nfrcaparcod"})
        nf[QString::fromLatin1(c)].Clear();
    return false;
}

// ---- the header's checks -----------------------------------------------------------------------------------------------

void TFormNF::ValidarCabecalho()
{
    TDataSet& nf = QueryNF;
    // The checks run in order and a refusal leaves by exception, so later steps can count on
    // earlier ones, such as an operation and a partner being present. Some steps write to the
    // header on the way (species, model, status), which means a refused save can still have
    // changed these fields.
    nf[u"nfespecie"].SetAsString(m_operacao.Especie);
    // Apportioning comes before the cost comparison and the checks on totals, which look at the
    // items. Placed after them, they would judge items that lack their share of the expenses.
    RatearDespesasItens();
    if (m_operacao.EstoquePendente == QLatin1String("S"))
        MostrarMensagem(QStringLiteral("Foi selecionado uma operação que trata avaria.\r\nTodos os produtos serão "
                                       "laçados com o estoque \"Pendente\"."),
                        tmInformacao);
    if (nf[u"nfopnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal."), &nf[u"nfopnfcod"], true);
    if (nf[u"nfparcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe o Parceiro da nota fiscal."), &nf[u"nfparcod"], true);
    if (Numero(EditCentroCustoCod) <= 0)
        Recusar(QStringLiteral("Informe o Centro de Custo."), EditCentroCustoCod);
    if (Numero(EditContaCod) <= 0)
        Recusar(QStringLiteral("Informe a Conta Gerencial."), EditContaCod);
    if (GroupNFDev->isVisible()) {
        if (nf[u"nfmotivdevolnfcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o Motivo da Devolução"), &nf[u"nfmotivdevolnfcod"], true);
        if (nf[u"nfrcaparcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o RCA da nota fiscal de venda."), &nf[u"nfrcaparcod"], true);
    }
    auto* modelo = Componentes.Controle<QComboBox>(QStringLiteral("cbModelo"));
    // The first two characters of the list's text are the model, so a choice starting with "55" is
    // stored as 55 and meets the key test below. Entries of that list must keep the code in front.
    nf[u"nfmodelo"].SetAsString(modelo->currentText().left(2));

    // The supplier's access key: its number and series must be the invoice's.
    const bool propria =
        AbrirConsultaValor(QStringLiteral("select opnftipoemissaonf from opnf where opnfcod=:0"), nf[u"nfopnfcod"].AsInteger())
            .toString()
            .trimmed() == QLatin1String("P");
    // The key is demanded only for model 55 issued by the other party, and not for operation
    // status G. A document the company issues itself (opnftipoemissaonf P) passes without one.
    if (m_operacao.Status != QLatin1String("G") && nf[u"nfmodelo"].AsString() == QLatin1String("55") && !propria) {
        auto* editChave = Componentes.Controle<QLineEdit>(QStringLiteral("DBEdit28"));
        // The key's page comes to the front, so that the refusal's focus lands on the key.
        const auto semChave = [&] {
            MostrarAbaDe(editChave);
            Recusar(QStringLiteral("Informe a chave da nota fiscal.\r\nA chave fica na aba \"Import.XML\", campo "
                                   "\"Chave\" (ou vem do XML da nota, por \"Capturar XML\")."),
                    editChave);
        };
        // A key typed just before "Gravar" (a toolbar button, the focus left in the key) is read as typed.
        if (QueryNFE.Active())
            QueryNFE.UpdateRecord();
        if (!QueryNFE.Active() || QueryNFE.IsEmpty())
            semChave();
        const QString chave = ExtrairDigitos(QueryNFE[u"nfechave"].AsString()).trimmed();
        if (chave.isEmpty())
            semChave();
        // The row may be at rest, and a field can be written only in an editing state. The key
        // goes back as digits only, so one typed with spaces or dots is stored without them, and
        // that same text is what gets compared with number and series.
        if (!QueryNFE.IsEditing())
            QueryNFE.Edit();
        QueryNFE[u"nfechave"].SetAsString(chave);
        const QString recusa = RecusaChaveNotaEntrada(chave, nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString());
        if (!recusa.isEmpty())
            Recusar(recusa, editChave);
    }
    const QString& tipo = m_operacao.Tipo;
    // Status C and the types AJ, PA and EF are stored as SA, the rest as NA. tbAtualizarClick
    // later offers the update screen only for NA.
    const bool atualizada = m_operacao.Status == QLatin1String("C") || tipo == QLatin1String("AJ")
                            || tipo == QLatin1String("PA") || tipo == QLatin1String("EF");
    nf[u"nfsta"].SetAsString(atualizada ? QStringLiteral("SA") : QStringLiteral("NA"));
    // Passing true turns the notice into a stop: after the message EAbort ends the save.
    ValidarNotaCadastrada(true);
    if (QueryNFI.IsEmpty())
        throw std::runtime_error("Informe os itens da nota fiscal.");

    // The entry cost of each item against the product's current cost, within the company's limit.
    if (m_operacao.CV) {
        // The limit is a percentage. Items beyond it are collected and not refused one by one, so
        // a single message shows the clerk all of them.
        const double limite = ValorConf(QStringLiteral("confdifcustoentrada")).toDouble();
        QStringList linhas;
        for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
            const double atual = Arredondar(
                AbrirConsultaValor(QStringLiteral("select estcustocompra from est where estprocod = :0 and "
                                                  "estempparcod =:1 "),
                                   QVariantList{QueryNFI[u"nfiprocod"].AsInteger(), Sessao().Empresa})
                    .toDouble(),
                4);
            // Per base unit, as the stock's cost is kept.
            const double mult = QueryNFI[u"nfiuvemult"].AsFloat() > 0 ? QueryNFI[u"nfiuvemult"].AsFloat() : 1;
            // An item of 10 boxes with multiplier 12 counts as 120 base units; if its entry cost
            // is 600, the cost per unit is 5.0000. A missing multiplier counts as 1, and a
            // quantity of 0 gives cost 0 without a division.
            const double quantidade = QueryNFI[u"nfiqtde"].AsFloat() * mult;
            const double custo = quantidade > 0
                                     ? Arredondar(CalcularCustoItemNota(&DsNF, &DsNFI, nf[u"nfcod"].AsInteger(),
                                                                        QueryNFI[u"nfiprocod"].AsInteger(), QLatin1Char('C'))
                                                          .toDouble()
                                                      / quantidade,
                                                  4)
                                     : 0;
            // A product with no current cost, as on its first entry, has nothing to be compared
            // with and is passed over, as is an item without a computed cost.
            if (atual <= 0 || custo <= 0)
                continue;
            // The difference is measured against the invoice's cost, not the current one. With
            // 4.50 now and 5.00 on the invoice it is 0.50 / 5.00, or 10%. A difference equal to
            // the limit still passes.
            const double diferenca = qAbs(atual - custo) / custo * 100;
            if (diferenca <= limite)
                continue;
            const QString quatro = QStringLiteral("#,##0.0000");
            linhas << QStringLiteral("-----------------------------------------")
                   << QStringLiteral("Produto       : ") + QueryNFI[u"prodes"].AsString()
                   << QStringLiteral("Custo Atual   : ") + FormatFloat(quatro, atual)
                   << QStringLiteral("Custo da Nota : ") + FormatFloat(quatro, custo)
                   << QStringLiteral("Diferença : ") + FormatFloat(quatro, diferenca) + QLatin1Char('%');
        }
        // The loop leaves the cursor behind the last row. It returns to the first one before a
        // possible refusal, so the grid is on a valid row either way; the row selected before the
        // loop is not restored.
        QueryNFI.First();
        if (!linhas.isEmpty())
            throw std::runtime_error(
                (QStringLiteral("Entrada não permitida.\r\nDiferença entre o custo atual e custo entrada fora dos "
                                "limites estabelecidos.\r\nLimite estabelecido: ")
                 + FormatFloat(QStringLiteral("#,##0.00"), limite) + QStringLiteral("%\r\n") + linhas.join(QStringLiteral("\r\n")))
                    .toStdString());
    }

    // A set that was never opened counts as having no installments, and the test comes before the
    // check of their total below.
    if (m_operacao.GeraCPR && (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty()))
        throw std::runtime_error("Informe as condições de pagamento.");

    const QDate emissao = nf[u"nfdtemi"].AsDateTime().date();
    // A missing exit date is treated as the issue date for these tests, which makes the interval 0
    // days. The field itself is filled only after they have passed.
    const QDate saida = nf[u"nfdtsai"].IsNull() ? emissao : nf[u"nfdtsai"].AsDateTime().date();
    const QDate hoje = ObterDataHoraServidor().date();
    if (saida < emissao)
        throw std::runtime_error("Data de emissão não pode ser posterior à data de saída.");
    if (emissao > hoje)
        throw std::runtime_error("Data de emissão não pode ser posterior à data atual.");
    if (saida > hoje && tipo != QLatin1String("EF"))
        throw std::runtime_error("A data de saída não pode ser posterior à data atual.");
    const qint64 dias = emissao.daysTo(saida);
    // The longer interval is tested first so that one question is asked, not two. Issued on the
    // 1st, an exit on the 8th (7 days) passes quietly, the 9th to the 11th (8 to 10 days) ask
    // whether the date is wrong, and from the 12th (11 days) on the stronger question appears.
    if (dias >= 11) {
        Confirmar(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar "
                                 "mesmo assim?"));
    } else if (dias >= 8) {
        Confirmar(QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja "
                                 "continuar?"));
    }
    ValidarDespesasNaoRateadas();
    if (m_operacao.GeraCPR)
        ValidarTotalParcelas();
    ValidarTotaisCabecalho();
    if (MovimentaEstoqueVenda(m_operacao.Status)) {
        if (nf[u"nftipofrete"].AsString().trimmed().isEmpty())
            throw TExcecaoDataSet(QStringLiteral("Informe o tipo de Frete"), &nf[u"nftipofrete"], true);
        // The missing freight expense is questioned only for freight type F and with
        // conf_critica_tfrete switched on. It is a question and not a refusal, as the transport
        // document can be entered later.
        if (nf[u"nftipofrete"].AsString().trimmed() == QLatin1String("F") && !ExisteDespesaConhecimento()
            && ConfSim(QStringLiteral("conf_critica_tfrete")))
            Confirmar(QStringLiteral("Nenhuma despesa com frete foi lançada.\r\nDeseja continuar para posterior "
                                     "lançamento de Conhecimento de Transporte?"));
    }
    if (nf[u"nfdtsai"].IsNull())
        nf[u"nfdtsai"].SetValue(nf[u"nfdtemi"].Value());
    // The supervisor is derived from the representative, so this has to follow the steps that can
    // set nfrcaparcod. It is written anew at each validation, and a changed representative brings
    // its own supervisor.
    if (tipo == QLatin1String("DC"))
        nf[u"nfsupparcod"].SetValue(SupervisorRepresentante(nf[u"nfrcaparcod"].AsInteger()));
    nf[u"nftipoemissao"].SetAsString(m_operacao.TipoEmissao == 0 ? QStringLiteral("P") : QStringLiteral("T"));
    if (tipo == QLatin1String("DC")) {
        if (nf[u"nfdevolnum"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o numero da nota de devolução."), &nf[u"nfdevolnum"], true);
        if (nf[u"nfdevolserie"].AsString().trimmed().isEmpty())
            throw TExcecaoDataSet(QStringLiteral("Informe a serie da nota de devolução."), &nf[u"nfdevolserie"], true);
        if (nf[u"nfmotivdevolnfcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o motivo de devolução."), &nf[u"nfmotivdevolnfcod"], true);
    }
}

// ---- items: the product ------------------------------------------------------------------------------------------------

QString TFormNF::ModoBusca() const
{
    // The button's caption is the search mode itself: "Pro.", "Ref." and "C.B." are compared as
    // text in the key filter and in ValidarCodigoProduto. Changing a caption changes which query
    // runs.
    return bbPro->text();
}

void TFormNF::bbsetaClick()
{
    const QString modo = ModoBusca();
    MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(modo));
}

QString TFormNF::SQLRestricaoFornecedor() const
{
    // Types listed here may take a product the partner does not supply. For the others the
    // returned join keeps only products linked to the supplier in fpe for this company.
    static const QStringList semRestricao{QStringLiteral("DC"), QStringLiteral("TR"), QStringLiteral("AJ"),
                                          QStringLiteral("PA"), QStringLiteral("EF"), QStringLiteral("SR")};
    if (semRestricao.contains(m_operacao.Tipo))
        return QString();
    // The markers :2 and :3 are fixed, so a query that adds this text must use :0 and :1 for its
    // own values and supply the supplier and then the company after them.
    return QStringLiteral(" join (select fpeprocod, fpeempparcod from fpe where fpeforparcod = :2 and fpeempparcod = :3) "
                          "as produto on produto.fpeprocod = procod and produto.fpeempparcod = estempparcod ");
}

bool TFormNF::FornecedorDoItem()
{
    if (QueryNF[u"nfparcod"].AsInteger() > 0)
        return true;
    Edit10->clear();
    MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
    EditCNPJ->setFocus();
    return false;
}

void TFormNF::Edit10Enter()
{
    // Leading zeros are removed here and again on leaving, so "007" retyped as "7" is recognised
    // as the same product.
    m_produtoAoEntrar = RemoverZerosEsquerda(Edit10->text());
    m_descricaoProdutoAoEntrar = EditProDes->text();
    DestacarCorCampo(Edit10);
}

void TFormNF::Edit10Exit()
{
    RestaurarCorCampo(Edit10);
    if (!QueryNF.IsEditing())
        return;
    if (!FornecedorDoItem())
        return;
    // An unchanged code keeps its description and skips the search, so tabbing through the edit
    // does not bring up the question about an existing item again. An empty remembered code never
    // counts as unchanged; LimparPainelItem and DBGrid2DblClick use that to force a lookup.
    if (RemoverZerosEsquerda(Edit10->text()) == m_produtoAoEntrar && !m_produtoAoEntrar.isEmpty()) {
        EditProDes->setText(m_descricaoProdutoAoEntrar);
        return;
    }
    if (ValidarCodigoProduto()) {
        // The order matters: the existing row is looked for first and may load the panel or empty
        // it, then the packaging data are read for the codes that remain, and last the earlier
        // entries are shown.
        LocalizarItemExistente();
        PreencherDadosEmbalagem();
        AbrirUltimaEntrada();
    }
}

bool TFormNF::ValidarCodigoProduto()
{
    // The product search takes the focus from Edit10 and can fire its exit again. Returning false
    // while a search is open keeps a second one from starting on top of it.
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    const QString texto = Edit10->text().trimmed();
    if (texto.isEmpty()) {
        for (QLineEdit* e : {EditUveCod, EditProDes, EditUveDes, EditUN, EditMult})
            e->clear();
        return false;
    }
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    const int parceiro = QueryNF[u"nfparcod"].AsInteger();
    const QVariantList valores{empresa, parceiro, empresa};
    const QString modo = ModoBusca();
    // A packaging code already present means the product was chosen before, for instance from the
    // grid. Only the description is read then, and the packaging is not asked for again.
    if (!EditUveCod->text().trimmed().isEmpty()) {
        EditProDes->setText(DescricaoProdutoEmbalagem(texto.toInt(), EditUveCod->text().toInt()));
        return true;
    }
    QVariantList linha;
    // In mode "Pro." a text that is not all digits cannot be cast to an integer in the query. It
    // skips the lookup, linha stays empty, and the search window opens below.
    if (modo != QLatin1String("Pro.") || SoDigitos(texto)) {
        const QString condicao = modo == QLatin1String("Ref.")   ? QStringLiteral("proref = :0")
                                 : modo == QLatin1String("C.B.") ? QStringLiteral("uvecodbar = :0")
                                                                 : QStringLiteral("procod = cast(:0 as integer)");
        // Besides the product, the query counts its packagings released for entry. In mode "C.B."
        // the count is narrowed to those with the typed bar code, so a code that belongs to one
        // packaging counts 1 even if the product has several.
        const QString sql =
            QStringLiteral("select prodes, uvecod, uvedes, (select cast(count(u.uvecod) as integer) from uve as u where "
                           "u.uveprocod = procod and ")
            + (modo == QLatin1String("C.B.") ? QStringLiteral("u.uvecodbar = :0 and ") : QString())
            + QStringLiteral("u.uvedispentr = 'S') as qtde, procod from pro join marcas on marcascod = promarcascod "
                             "join uve on procod = uveprocod and uvedispentr = 'S' join est on estprocod = uveprocod and "
                             "estempparcod = :1 ")
            + SQLRestricaoFornecedor() + QStringLiteral("where ") + condicao;
        // The supplier join is missing for some types, and with it the markers :2 and :3. The
        // values are therefore matched to the markers the finished text contains and not passed as
        // a fixed list.
        linha = AbrirConsultaValor(sql, ValoresPorNumeroMarcador(sql, {texto, empresa, parceiro, empresa})).toList();
    }
    const QList<QWidget*> alvos{Edit10, EditUveCod};
    const QList<QWidget*> extras{EditProDes};
    if (linha.value(4).toInt() <= 0)
        return MostrarPesquisa(&DsNFI, alvos, extras, ListaProdutosEntrada(m_operacao.Tipo, valores), false, true, true);
    const int produto = linha.value(4).toInt();
    // Writing the code clears the packaging and the descriptions through textChanged, so it must
    // come before the two writes that follow. It also replaces a typed reference or bar code with
    // the product code.
    Edit10->setText(QString::number(produto));
    EditProDes->setText(linha.value(0).toString());
    // With exactly one packaging there is nothing to choose and its code is taken. With more, the
    // search opens limited to this product.
    if (linha.value(3).toInt() == 1) {
        EditUveCod->setText(linha.value(1).toString());
        return true;
    }
    // In the list the values are numbered from 1: company, supplier and company are :1 to :3, and
    // the product appended as the fourth is :4. Adding a value before it would shift that number.
    return MostrarPesquisa(&DsNFI, alvos, extras,
                           ListaProdutosEntrada(m_operacao.Tipo, valores + QVariantList{produto},
                                                QStringLiteral("procod = :4")),
                           false, true, true);
}

void TFormNF::bbProClick()
{
    if (!QueryNF.IsEditing())
        return;
    if (!FornecedorDoItem())
        return;
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    if (MostrarPesquisa(&DsNFI, {Edit10, EditUveCod}, {EditProDes},
                        ListaProdutosEntrada(m_operacao.Tipo, {empresa, QueryNF[u"nfparcod"].AsInteger(), empresa}), false,
                        true, true)) {
        // The same three steps follow a product picked from the search as one typed into Edit10,
        // so both ways fill the panel alike.
        LocalizarItemExistente();
        PreencherDadosEmbalagem();
        AbrirUltimaEntrada();
    }
}

void TFormNF::LocalizarItemExistente()
{
    if (!SoDigitos(Edit10->text()) || !SoDigitos(EditUveCod->text()))
        return;
    EditQtde->setFocus();
    // The invoice holds one row per product and packaging, so the pair is looked up before
    // anything is typed. If the row exists, the clerk decides between changing it, deleting it and
    // giving up.
    if (!QueryNFI.Locate(QStringLiteral("nfiprocod;nfiuvecod"),
                         QVariantList{Edit10->text().toInt(), EditUveCod->text().toInt()}))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // Quantities and the multiplier are shown as stored, since two decimals would turn 0.125
        // into another number. Amounts go through DuasCasas.
        const auto texto = [this](const char* c) { return QueryNFI[QString::fromLatin1(c)].AsString(); };
        const auto valor = [this](const char* c) { return DuasCasas(QueryNFI[QString::fromLatin1(c)].AsFloat()); };
        EditQtde->setText(texto("nfiqtde"));
        EditQtdePend->setText(texto("nfiqtdedevolpend"));
        EditMult->setText(texto("nfiuvemult"));
        EditValor->setText(valor("nfivl"));
        EditDesc->setText(valor("nfivldesc"));
        EditCFOP->setText(texto("nficfopcod"));
        EditCST->setText(texto("nficstcod"));
        EditAliqICMS->setText(valor("nfialiqicms"));
        EditBCICMS->setText(valor("nfibcicms"));
        EditVLICMS->setText(valor("nfivlicms"));
        EditBCST->setText(valor("nfibcicmsst"));
        EditVLICMSST->setText(valor("nfivlicmsst"));
        EditVLIPI->setText(valor("nfivlipi"));
        EditVlIsento->setText(valor("nfivlisento"));
        EditVlOutros->setText(valor("nfivloutros"));
        EditVlOutrasDespForn->setText(valor("nfivloutrasdespforn"));
        EditDespNRat->setText(valor("nfivldespnrat"));
        return;
    }
    // Any answer other than mrAlterar ends with an empty panel. Otherwise the codes would stay
    // there and the next Enter would overwrite the row just found.
    if (resposta == QLatin1String("mrExcluir"))
        QueryNFI.Delete();
    LimparPainelItem();
    Edit10->setFocus();
}

void TFormNF::PreencherDadosEmbalagem()
{
    if (!SoDigitos(Edit10->text()) || !SoDigitos(EditUveCod->text()))
        return;
    const int produto = Edit10->text().toInt();
    const QVariantList uve =
        AbrirConsultaValor(QStringLiteral("Select uvecod,uvedes,uveun,uvemult,fpemult  from uve left join fpe on fpeprocod "
                                          "= uveprocod and fpeempparcod = :0 and fpeforparcod = :1 where uveprocod = :2 "
                                          "and uvecod =:3 "),
                           QVariantList{QueryNF[u"nfempparcod"].AsInteger(), QueryNF[u"nfparcod"].AsInteger(), produto,
                                        EditUveCod->text().toInt()})
            .toList();
    EditUveDes->setText(uve.value(1).toString());
    EditUN->setText(uve.value(2).toString());
    const bool devolucao = m_operacao.Tipo == QLatin1String("DC");
    // A return uses the multiplier of the packaging, other types the supplier's own from fpe. A
    // supplier with no fpe row gives 0, which ValidarItem refuses until a value is typed. For AJ a
    // multiplier already in the edit is kept, matching LimparPainelItem, which does not clear it
    // for that type.
    if (m_operacao.Tipo != QLatin1String("AJ") || EditMult->text().isEmpty())
        EditMult->setText(FormatFloat(QStringLiteral("0.####"), (devolucao ? uve.value(3) : uve.value(4)).toDouble()));
    if (!devolucao)
        return;
    const int cliente = QueryNF[u"nfparcod"].AsInteger();
    const int livro = LivroDoCliente(cliente, QueryNF[u"nfempparcod"].AsInteger());
    // A return is valued by the customer's price book. At 2.50 per base unit and multiplier 12,
    // the edit proposes 30.00, the price of one packaging and not of the quantity. With no price
    // the value is left alone and the clerk is told which book lacks it.
    const double preco = AbrirConsultaValor(QStringLiteral("select precovlvendaatual from preco where precolpcod = :0  "
                                                           "     and precoprocod =:1"),
                                            QVariantList{livro, produto})
                             .toDouble();
    if (preco > 0) {
        EditValor->setText(Dinheiro(Numero(EditMult) * preco));
        return;
    }
    MostrarMensagem(QStringLiteral("Esse produto não está precificado para o livro desse cliente.\r\nLivro: %1 %2")
                        .arg(livro)
                        .arg(DescricaoLivroPreco(livro)),
                    tmInformacao);
}

void TFormNF::EditValorExit()
{
    RestaurarCorCampo(EditValor);
    if (!QueryNF.IsEditing() || !SoDigitos(Edit10->text()))
        return;
    const double valor = Numero(EditValor);
    EditVlOutrasDespForn->setText(
        Dinheiro(CalcularOutrasDespesasFornecedor(QueryNF[u"nfparcod"].AsInteger(), Edit10->text().toInt(), valor)));
    // The header's discount is shared in proportion to value: with products of 1000.00, a discount
    // of 50.00 and an item of 200.00, the item gets 10.00. If either total is 0 the typed discount
    // stays, which also avoids dividing by zero.
    const double produtos = QueryNF[u"nfvlpro"].AsFloat();
    const double desconto = QueryNF[u"nfvldesc"].AsFloat();
    if (produtos > 0 && desconto > 0)
        EditDesc->setText(Dinheiro(valor / produtos * desconto));
    PreencherTributosUltimaEntrada();
}

// ---- items: checks and posting ----------------------------------------------------------------------------------------

void TFormNF::IncluirItem()
{
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal."), tmAdvertencia);
        return;
    }
    try {
        ValidarItem();
        const bool conferePedido = m_operacao.CPed && MovimentaEstoqueVenda(m_operacao.Status);
        // Type BO is held against the bonus quantity, and only when the operation checks orders
        // and moves sales stock. The other types go through ValidarItemPedido.
        if (m_operacao.Tipo == QLatin1String("BO")) {
            if (conferePedido)
                ValidarQuantidadeBonificada(Numero(EditQtde));
        } else {
            ValidarItemPedido();
        }
        GravarItem();
    } catch (const std::exception& e) {
        MostrarRecusa(e);
    }
}

// Checks the panel from product to taxes and leaves by exception at the first refusal. It also
// writes to the edits, computing the AJ value and rounding amounts to two decimals, so what
// GravarItem reads afterwards is what was checked here.
void TFormNF::ValidarItem()
{
    const bool ajuste = m_operacao.Tipo == QLatin1String("AJ");
    if (Edit10->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o produto deste item."), Edit10);
    if (MovimentaEstoqueVenda(m_operacao.Status) && m_operacao.CPed && QueryNF[u"nfpccod"].AsInteger() < 1) {
        PageControl1->setCurrentIndex(0);
        Recusar(QStringLiteral("Informe o pedido deste item."), Componentes.Controle<QLineEdit>(QStringLiteral("DBEditPed")));
    }
    if (Numero(EditQtde) <= 0)
        Recusar(QStringLiteral("A quantidade do item deve ser maior que zero!"), EditQtde);
    if (Numero(EditQtdePend) > Numero(EditQtde))
        Recusar(QStringLiteral("A quantidade pendente não pode ser maior do que a quantidade."), EditQtde);
    if (Numero(EditMult) <= 0)
        Recusar(QStringLiteral("O multiplicador do item deve ser maior que zero!"), EditMult);
    // An AJ item takes its value from the stock's real cost and not from the clerk: multiplier 12,
    // cost 2.00 and quantity 3 give 72.00. It is computed before the test for a positive value, so
    // a product without real cost is refused there.
    if (ajuste) {
        const double real =
            AbrirConsultaValor(QStringLiteral("select estcustoreal from est where estprocod = :0 and estempparcod = :1"),
                               QVariantList{Edit10->text().toInt(), QueryNF[u"nfempparcod"].AsInteger()})
                .toDouble();
        EditValor->setText(Dinheiro(Numero(EditMult) * real * Numero(EditQtde)));
    }
    if (Numero(EditValor) <= 0)
        Recusar(QStringLiteral("O valor total do item deve ser maior que zero!"), EditValor);
    // The amounts are rounded before they are added up below, so the comparison works on the
    // figures the clerk sees.
    for (QLineEdit* e : {EditDesc, EditAliqICMS, EditBCICMS, EditVlIsento, EditVlOutros})
        e->setText(DuasCasas(Numero(e)));
    // Base, exempt and other amounts should make up the value less the discount: 60.00 + 0.00 +
    // 30.00 matches 100.00 - 10.00. Both sides are rounded so that binary fractions do not raise a
    // false alarm. A mismatch can be accepted, because a product with a price schedule may differ
    // legitimately.
    if (!ajuste
        && Arredondar(Numero(EditBCICMS) + Numero(EditVlIsento) + Numero(EditVlOutros))
               != Arredondar(Numero(EditValor) - Numero(EditDesc))) {
        if (MostrarMensagem(QStringLiteral("O somatório da base de cálculo, valor isento e valor outros não coincide com "
                                           "o valor total do item, tirando o desconto, ou o produto possui pauta! Deseja "
                                           "lança-lo mesmo assim?"),
                            tmConfirmacao)
            != mrYes) {
            EditBCICMS->setFocus();
            throw EAbort();
        }
    }
    EditBCST->setText(DuasCasas(Numero(EditBCST)));
    // A substitution amount is accepted only with one of three CST codes. The comparison is
    // textual, so the leading zero matters: "10" is refused where "010" passes.
    if (Numero(EditVLICMSST) > 0) {
        const QString cst = EditCST->text().trimmed();
        if (cst != QLatin1String("010") && cst != QLatin1String("030") && cst != QLatin1String("070"))
            Recusar(QStringLiteral("Este item possui valor do ICMS de Substituição Tributária, portanto a CST deve estar "
                                   "entre ('010','030','070') ?"),
                    EditCST);
    }
    EditVLICMSST->setText(DuasCasas(Numero(EditVLICMSST)));
    EditVLIPI->setText(DuasCasas(Numero(EditVLIPI)));
    // An AJ item needs neither CST nor CFOP, which is why GravarItem can be reached with both
    // edits empty for that type.
    if (!ajuste) {
        if (EditCST->text().trimmed().isEmpty())
            Recusar(QStringLiteral("Informe a CST do ICMS!"), EditCST);
        if (EditCFOP->text().trimmed().isEmpty())
            Recusar(QStringLiteral("Informe o CFOP!"), EditCFOP);
    }
    EditDespNRat->setText(DuasCasas(Numero(EditDespNRat)));
    const int produto = Edit10->text().toInt();
    // The PIS/COFINS data are tested before a row is opened. GravarItem reads them again for its
    // calculation.
    ValidarCSTPisCofins(LerPisCofinsEntrada({produto}).value(produto), produto);
}

void TFormNF::GravarItem()
{
    const int produto = SoDigitos(Edit10->text()) ? Edit10->text().toInt() : 0;
    const int embalagem = SoDigitos(EditUveCod->text()) ? EditUveCod->text().toInt() : 0;
    // The lambda only fills the row; finding, stamping, posting and cancelling it are left to
    // LancarItem. It captures by reference, which works because LancarItem runs it before
    // returning.
    LancarItem(produto, embalagem, [&](TDataSet& i) {
        const double quantidade = Numero(EditQtde);
        const double valor = Numero(EditValor);
        i[u"nfiprocod"].SetAsInteger(produto);
        i[u"nfiuvecod"].SetAsInteger(embalagem);
        i[u"nfiuvedes"].SetAsString(EditUveDes->text());
        i[u"nfiuveun"].SetAsString(EditUN->text());
        i[u"nfiuvemult"].SetAsFloat(Numero(EditMult));
        i[u"nfiqtde"].SetAsFloat(quantidade);
        i[u"nfiqtdedevolpend"].SetAsFloat(Numero(EditQtdePend));
        i[u"nfivl"].SetAsFloat(valor);
        // The unit value is per packaging: 300.00 for 10 boxes gives 30.00. ValidarItem has
        // already refused a quantity of 0, so it must run before this method.
        i[u"nfivlunit"].SetAsFloat(valor / quantidade);
        i[u"nfivltabunit"].SetAsFloat(valor / quantidade);
        i[u"nfivldesc"].SetAsFloat(Numero(EditDesc));
        i[u"nfivldespnrat"].SetAsFloat(Numero(EditDespNRat));
        i[u"nfivloutrasdespforn"].SetAsFloat(Numero(EditVlOutrasDespForn));
        i[u"nficfopcod"].SetAsInteger(int(Numero(EditCFOP)));
        i[u"nficstcod"].SetAsString(EditCST->text().trimmed());
        i[u"nfialiqicms"].SetAsFloat(Numero(EditAliqICMS));
        i[u"nfibcicms"].SetAsFloat(Numero(EditBCICMS));
        i[u"nfivlicms"].SetAsFloat(Numero(EditVLICMS));
        i[u"nfibcicmsst"].SetAsFloat(Numero(EditBCST));
        i[u"nfivlicmsst"].SetAsFloat(Numero(EditVLICMSST));
        i[u"nfivlipi"].SetAsFloat(Numero(EditVLIPI));
        i[u"nfivlisento"].SetAsFloat(Numero(EditVlIsento));
        i[u"nfivloutros"].SetAsFloat(Numero(EditVlOutros));
        i[u"nfivlpautaicms"].SetAsFloat(Numero(Ed("EditPautaICMS")));
        i[u"nfipercredbcicms"].SetAsFloat(Numero(Ed("EditPercRedBCicms")));
        // An empty or non-numeric CSOSN is stored as null, not as 0, so that "none" is not
        // mistaken for a code. The explicit Clear also removes a former value when an existing row
        // is changed.
        if (SoDigitos(Ed("EditCSOSN")->text().trimmed()))
            i[u"nficsosncod"].SetAsInteger(Ed("EditCSOSN")->text().trimmed().toInt());
        else
            i[u"nficsosncod"].Clear();
        i[u"nfialiqcredsn"].SetAsFloat(Numero(Ed("EditAliqCredSN")));
        i[u"nfivlcredicmssn"].SetAsFloat(Numero(Ed("EditVlCredSN")));
        i[u"nfialiqicmsst"].SetAsFloat(Numero(Ed("EditAliqICMSST")));
        i[u"nfivlpautaicmsst"].SetAsFloat(Numero(Ed("EditPautaICMSST")));
        i[u"nfipercredbcicmsst"].SetAsFloat(Numero(Ed("EditPercRedBCST")));
        i[u"nficstipicod"].SetAsString(Ed("EditCSTIPI")->text().trimmed().left(2));
        i[u"nfialiqipi"].SetAsFloat(Numero(Ed("EditAliqIPI")));
        i[u"nfivlpautaipi"].SetAsFloat(Numero(Ed("EditPautaIPI")));
        CalcularPisCofinsItem(i, LerPisCofinsEntrada({produto}).value(produto));
        // The header's insurance and freight shared by value; the save rounds them when it apportions.
        const double produtos = QueryNF[u"nfvlpro"].AsFloat();
        // With a header freight of 50.00, products of 1000.00 and an item of 200.00, the item
        // carries 10.00. While the products' total is still 0 the share is 0 and no division takes
        // place.
        i[u"nfivlseguro"].SetAsFloat(produtos > 0 ? QueryNF[u"nfvlseguro"].AsFloat() * valor / produtos : 0);
        i[u"nfivlfrete"].SetAsFloat(produtos > 0 ? QueryNF[u"nfvlfrete"].AsFloat() * valor / produtos : 0);
        if (m_operacao.Tipo == QLatin1String("DC")) {
            // Runs after the assignments above because it reads the row's product, multiplier,
            // quantity and value. The base for the debit credit then takes the unit value set
            // above.
            PreencherEmbalagemPrincipal(i);
            i[u"nfibasedebcred"].SetValue(i[u"nfivlunit"].Value());
        }
    });
    LimparPainelItem();
    Edit10->setFocus();
}

// Single way into the item set: Preencher fills the row, and this method sees to the
// one-row-per-packaging rule, the stamps and the outcome. Posting product 7 in packaging 2 twice
// leaves one row with the second values, not the sum. A caller can pass one time in Agora for
// several items; an invalid one means the server's clock.
void TFormNF::LancarItem(int Produto, int Embalagem, const std::function<void(TDataSet&)>& Preencher,
                         const QDateTime& Agora)
{
    TDataSet& i = QueryNFI;
    if (i.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{Produto, Embalagem}))
        i.Edit();
    else
        i.Append();
    // Whatever fails, in the filling or in the checks fired by Post, cancels the open row and is
    // thrown on. Without the Cancel the set would stay in edit mode with a half-filled item.
    try {
        const QDateTime agora = Agora.isValid() ? Agora : ObterDataHoraServidor();
        Preencher(i);
        // The creation stamp is given to a new row only, while the change stamp is renewed on each
        // post. A corrected item therefore keeps who entered it first.
        if (i.State() == TDataSetState::dsInsert) {
            i[u"nficadusuparcod"].SetAsInteger(Sessao().Usuario);
            i[u"nficadhorario"].SetAsDateTime(agora);
        }
        i[u"nfialtusuparcod"].SetAsInteger(Sessao().Usuario);
        i[u"nfialthorario"].SetAsDateTime(agora);
        i[u"nfiforparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        i.Post();
    } catch (...) {
        i.Cancel();
        throw;
    }
}

void TFormNF::PreencherEmbalagemPrincipal(TDataSet& i)
{
    // Takes one packaging of type P for the product. When there is none, the principal packaging's
    // fields are left as they were.
    const QVariantList principal =
        AbrirConsultaValor(QStringLiteral("select uvecod,uvedes,uveun,uvemult         ,prouvenf                    from uve "
                                          "join pro on procod = uveprocod where uvetipo='P' and procod =:0 limit 1 "),
                           i[u"nfiprocod"].AsInteger())
            .toList();
    const double multiplicador = i[u"nfiuvemult"].AsFloat();
    if (principal.value(0).toInt() > 0) {
        i[u"nfipuvecod"].SetValue(principal.value(0));
        i[u"nfipuvedes"].SetValue(principal.value(1));
        i[u"nfipuveun"].SetValue(principal.value(2));
        i[u"nfipuvemult"].SetValue(principal.value(3));
        // By the multiplier itself: a packaging below one unit (0,5) has no whole part to divide by.
        const double quantidade = i[u"nfiqtde"].AsFloat() / multiplicador * principal.value(3).toDouble();
        i[u"nfipqtde"].SetAsFloat(quantidade);
        const double unitario = quantidade > 0 ? i[u"nfivl"].AsFloat() / quantidade : 0;
        i[u"nfipvltabunit"].SetAsFloat(unitario);
        i[u"nfipvlunit"].SetAsFloat(unitario);
    }
    // P says the item was entered in a packaging with the principal's multiplier, V that it was
    // not. The comparison uses the row's field and so also covers the case where no principal
    // packaging was found.
    i[u"nfiuvenf"].SetAsString(multiplicador == i[u"nfipuvemult"].AsFloat() ? QStringLiteral("P") : QStringLiteral("V"));
}

// Last step before an item enters the set, whichever way it was filled. It derives the credit
// flags, asks about pending quantity and has the taxation checked. An exception from here goes
// through the handler in LancarItem, which cancels the row.
void TFormNF::QueryNFIBeforePost(TDataSet& d)
{
    const int produto = d[u"nfiprocod"].AsInteger();
    // When readings for several items were gathered beforehand they are used, which saves a query
    // per row. A product not among them is still read from est, so a partial set of readings gives
    // the same result.
    if (m_leiturasItens && m_leiturasItens->CreditoICMS.contains(produto))
        d[u"nfiaprovcredicms"].SetValue(m_leiturasItens->CreditoICMS.value(produto));
    else
        d[u"nfiaprovcredicms"].SetValue(
            AbrirConsultaValor(QStringLiteral("select estaprovcredicms from est where estprocod =:0 and estempparcod =:1"),
                               QVariantList{produto, QueryNF[u"nfempparcod"].AsInteger()}));
    if (d[u"nfivlpis"].AsFloat() > 0)
        d[u"nfiaprovcredpiscofins"].SetAsString(QStringLiteral("S"));
    if (d[u"nfiqtdedevolpend"].AsFloat() > 0)
        Confirmar(QStringLiteral("O produto ") + d[u"prodes"].AsString()
                  + QStringLiteral(" foi marcado como pendente, deseja continuar mesmo assim?"));
    // A return from a customer (DC) is left out of the entry taxation check.
    if (m_operacao.Tipo != QLatin1String("DC"))
        VerificarTributacaoEntrada(d);
}

void TFormNF::QueryNFICalcFields(TDataSet& d)
{
    // A row just appended has no product yet. The method then returns early, leaving its
    // calculated fields empty and sparing the query.
    const int produto = d[u"nfiprocod"].AsInteger();
    if (produto <= 0)
        return;
    const QPair<int, int> chave(produto, d[u"nfiuvecod"].AsInteger());
    // The pair of product and packaging is the key, because the packaging's description differs
    // within one product. Prepared readings are preferred here too, as this runs whenever a row is
    // calculated.
    const QVariantList descricoes =
        m_leiturasItens && m_leiturasItens->Descricoes.contains(chave)
            ? m_leiturasItens->Descricoes.value(chave)
            : AbrirConsultaValor(QStringLiteral("select prodes,uvedes,proref from pro join uve on uveprocod = procod "
                                                "where procod = :0 and uvecod = :1 "),
                                 QVariantList{chave.first, chave.second})
                  .toList();
    d[u"prodes"].SetAsString(descricoes.value(0).toString());
    d[u"uvedes"].SetAsString(descricoes.value(1).toString());
    d[u"proref"].SetAsString(descricoes.value(2).toString());
    // The expected cost is divided by the quantity below, so without one the field stays empty
    // while the descriptions are already set.
    const double quantidade = d[u"nfiqtde"].AsFloat();
    if (quantidade <= 0)
        return;
    // The policy object is shared by all rows of the same product and supplier and still holds the
    // previous row's figures. Each input that varies by item must therefore be given again here;
    // one left out would carry over from another packaging.
    TPoliticaCusto& p = PoliticaCusto(produto, QueryNF.Active() ? QueryNF[u"nfparcod"].AsInteger() : 0);
    LerValoresItemEntrada(p, d);
    p.ValorDesconto = d[u"nfivldesc"].AsFloat();
    p.ValorFreteConhecimento = d[u"nfivlfreteconhecfrete"].AsFloat();
    p.InformarValorICMS(d[u"nfivlicms"].AsFloat());
    p.InformarValorPisCofins(d[u"nfivlpis"].AsFloat() + d[u"nfivlcofins"].AsFloat());
    p.InformarCreditaICMS(d[u"nfiaprovcredicms"].AsString().trimmed() == QLatin1String("S"));
    p.InformarCreditaPisCofins(m_creditaPisCofins);
    // The cost is per packaging unit: a purchase cost of 120.00 for 10 boxes shows 12.00.
    d[u"vlCusto"].SetAsFloat(p.CalcularCustoCompra() / quantidade);
}

// Keeps one policy per product and supplier, because recalculating the grid would otherwise build
// one for each row every time. tbNovoClick empties the cache.
TPoliticaCusto& TFormNF::PoliticaCusto(int Produto, int Fornecedor)
{
    // operator[] inserts an empty pointer for a new pair, which the next test fills. If the
    // constructor throws, the pointer stays empty and the next call tries again. The caller gets
    // the pointed-to object, which does not move when the map grows.
    auto& p = m_politicas[qMakePair(Produto, Fornecedor)];
    if (!p)
        p = std::make_shared<TPoliticaCusto>(Produto, Fornecedor);
    return *p;
}

void TFormNF::DBGrid2DblClick()
{
    // The double click works only while the product edit can be used, so browsing a saved invoice
    // does not load the panel.
    if (QueryNFI.IsEmpty() || QueryNFI[u"nfiprocod"].AsInteger() <= 0 || !Edit10->isEnabled()
        || Edit10->isReadOnly())
        return;
    // The product goes in before the packaging because a changed Edit10 clears EditUveCod.
    Edit10->setText(QueryNFI[u"nfiprocod"].AsString());
    EditUveCod->setText(QueryNFI[u"nfiuvecod"].AsString());
    // An empty remembered code keeps Edit10Exit from taking the product for unchanged. The call
    // then finds the row and puts the same question as when the code is typed.
    m_produtoAoEntrar.clear();
    Edit10Exit();
    Edit10->setFocus();
}

void TFormNF::LimparPainelItem()
{
    for (QLineEdit* e : {Edit10, EditProDes, EditUveDes, EditUveCod, EditUN, EditQtde, EditQtdePend, EditValor, EditDesc,
                         EditCFOP, EditCST, EditAliqICMS, EditBCICMS, EditVLICMS, EditBCST, EditVLICMSST, EditVLIPI,
                         EditVlIsento, EditVlOutros, EditVlOutrasDespForn, EditDespNRat})
        e->clear();
    for (const char* nome : {"EditPautaICMS", "EditPercRedBCicms", "EditCSOSN", "EditAliqCredSN", "EditVlCredSN",
                             "EditAliqICMSST", "EditPautaICMSST", "EditPercRedBCST", "EditCSTIPI", "EditAliqIPI",
                             "EditPautaIPI", "EditCSTPisCofins", "EditAliqPis", "EditPautaPis", "EditVlPis",
                             "EditAliqCofins", "EditPautaCofins", "EditVlCofins"})
        Ed(nome)->clear();
    // For AJ the multiplier stays for the next item, and PreencherDadosEmbalagem respects it while
    // the edit is not empty.
    if (m_operacao.Tipo != QLatin1String("AJ"))
        EditMult->clear();
    // Forgetting the code lets the same product be typed again right after it was added and still
    // be looked up.
    m_produtoAoEntrar.clear();
}

} // namespace tavoren
