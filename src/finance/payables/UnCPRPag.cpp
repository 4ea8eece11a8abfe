/*
 * Drives the entry form for accounts payable, where an account, its installments and its
 * apportionment over cost centres are edited together. The constructor wires queries, controls and
 * events; scrolling to an account loads its dependents, and the edit state of QueryCPR decides
 * what is enabled. Saving posts the account first, which runs the checks in QueryCPRBeforePost,
 * and then writes everything in one transaction before reloading it. When the company uses
 * authorisation, a pending account takes a different path from an authorised one. Once titles
 * exist, their statuses decide whether the account can be edited, renegotiated or settled.
 */
#include "UnCPRPag.h"

#include "UnFormCPagBusca.h"
#include "finance/renegotiation/UnFormRenDoc.h"
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "finance/services/UnContaParcelas.h"
#include "finance/services/UnDMCPR.h"
#include "finance/services/UnImpressaoConta.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "finance/settlement/UnDivParc.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLocale>
#include <QRadioButton>

#include <stdexcept>

namespace tavoren {

namespace {

// An account is identified by its code together with its company, so both are parameters. The
// status column is computed text for display; cprsta is the stored value.
const char* const kSQLConta =
    "select cprcod, cprempparcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdocserie, cprprev, cprdemi, cprdlan, "
    "cprvt, cprvtpg, cprfunparcod, cprnat, cprdevparcod, cprobs, cprrcaparcod, cpr_cart_codigo, cpr_conta_id, "
    "cast(cpr_notafiscal as varchar(254)) as cpr_notafiscal, cpr_cc_id, cprnfcod, cprctecod, "
    "cast(case when cprsta = 'A' then 'AUTORIZADO' else 'PENDENTE' end as varchar(15)) as status, cprsta, "
    "cast(cprprovisionado as character(1)) as cprprovisionado from cpr where cprcod=:0 and cprempparcod=:1";
// The coalesce keeps installments whose status is null: "null not in (...)" is not true in SQL,
// and those rows would vanish from the grid.
const char* const kSQLParcelas =
    "select p.*, tc.tcdes as TCDes from cprpg p left join tc on tc.tccod = p.cprpgtccod "
    "where p.cprpgcprcod = :0 and p.cprpgcprempparcod = :1 and coalesce(p.cprpgsta, '') not in ('D', 'X') "
    "order by p.cprpgcod";
// The left join keeps an apportionment row even when its cost centre is not found.
const char* const kSQLRateio =
    "select r.rc_id, r.rc_cprcod, r.rc_cprempparcod, r.rc_conta_id, r.rc_cc_id, r.rc_perc, r.rc_vl, r.rc_doccod, "
    "r.rc_obs, cc.cc_descricao from rateio_conta r left join centro_custo cc on cc.cc_id = r.rc_cc_id "
    "where r.rc_cprcod = :0 and r.rc_cprempparcod = :1 order by r.rc_id";

// Brazilian format whatever the system locale is: 1234.5 gives "1.234,50".
QString Dinheiro(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// Amounts compared as the screen shows them: to the cent.
QString DuasCasas(double v)
{
    // Sums of doubles carry tiny errors: 0.1 + 0.2 is not equal to 0.3, but both give "0.30" here.
    return QString::number(v, 'f', 2);
}

// Text that does not form a date gives an invalid QDate, so callers must test isValid before using
// it.
QDate LerData(const QString& texto)
{
    return QDate::fromString(CompletarData(texto), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString ConverterStatusCPRTexto(TStatusCPR Status)
{
    switch (Status) {
    case TStatusCPR::scAutorizado:
        return QStringLiteral("A");
    case TStatusCPR::scPendente:
        return QStringLiteral("P");
    }
    return QString();
}

// Only "P", in either case and with blanks around it, is pending. Every other text, the empty one
// included, counts as authorised.
TStatusCPR ConverterTextoStatusCPR(const QString& Texto)
{
    return Texto.trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0 ? TStatusCPR::scPendente
                                                                                   : TStatusCPR::scAutorizado;
}

TFormCPRPag::TFormCPRPag(QWidget* parent)
    : TFormContaEntrada(TDirecaoContaEntrada::Pagar(),
                        {.Conta = QString::fromLatin1(kSQLConta),
                         .Parcelas = QString::fromLatin1(kSQLParcelas),
                         .Rateio = QString::fromLatin1(kSQLRateio),
                         .SoAlterados = true},
                        parent)
{
    // The declared fields are the ones written to cpr. The three added here are read by the form
    // but kept out of the update: status is computed by the select, and the other two only tell
    // whether the account came from another routine.
    std::vector<TFieldDef> campos = DeclaracaoFormCPRPag().Campos(QStringLiteral("cpr"));
    for (const char* nome : {"cprnfcod", "cprctecod", "status"})
        campos.push_back(TFieldDef(QString::fromLatin1(nome)).NoUpdate());
    QueryCPR.SetFieldDefs(campos);
    // TCDes comes from the joined table, so it must not take part in the update of the
    // installments. The same holds below for cc_descricao in the apportionment.
    QueryCPRPg.AfterOpen = [](TDataSet& d) {
        d[u"TCDes"].SetInUpdate(false);
        d[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryRateio.AfterOpen = [](TDataSet& d) {
        d[u"cc_descricao"].SetInUpdate(false);
        d[u"rc_vl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryCPR.OnNewRecord = [this](TDataSet& d) { QueryCPRNewRecord(d); };
    QueryCPR.BeforePost = [this](TDataSet& d) { QueryCPRBeforePost(d); };
    // The party is kept as it was before the edit, so that QueryCPRBeforePost can tell whether it
    // was changed.
    QueryCPR.BeforeEdit = [this](TDataSet& d) { m_parceiroAntesEdicao = d[u"cprparcod"].AsInteger(); };
    DsCPR.OnStateChange = [this](TDataSource&) { DsCPRStateChange(); };

    // The controls looked up by name further down exist only after this call, so the wiring has to
    // follow it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCPRPag(),
                          {{"cpr", &DsCPR}, {"cprpg", &DsCPRPg}, {"rateio", &DSRateio}});
    LigarPainelParcela({.Quantidade = EditQtParc, .Parcela = EditParcela, .Valor = EditValorParc,
                        .Cobranca = EditTCCod, .DescricaoCobranca = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes")),
                        .Vencimento = EditVenc, .Competencia = EditComp,
                        .Grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridParc")), .ConfirmarExclusao = true});
    const auto botao = [this](const char* nome) { return Componentes.Controle<QAbstractButton>(QString::fromLatin1(nome)); };
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    // The party's alternative code is reduced to digits before the query, so a CNPJ typed with
    // punctuation matches. The account and cost centre codes below are compared as typed, since
    // their dots belong to the code.
    LigarCodigoAlternativo({edit("DBEditPar"), botao("sbPar"), QStringLiteral("Codigo"), QStringLiteral("CNPJ/CPF"),
                            QStringLiteral("select parcod from par where parcnpjcpf = :0"), true},
                           botao("sbParForma"));
    LigarCodigoAlternativo({edit("DBEditConta"), botao("sbConta"), QStringLiteral("Sist."), QStringLiteral("Cont."),
                            QStringLiteral("select conta_id from conta where conta_conta_contabil = :0"), false},
                           botao("sbContaForma"));
    LigarCodigoAlternativo({edit("DBEditCC"), botao("sbCC"), QStringLiteral("Sist."), QStringLiteral("Cont."),
                            QStringLiteral("select cc_id from centro_custo where trim(cc_codigo) = :0"), false},
                           botao("sbCCForma"));
    TEventosControle::De(EditRatValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditRatValor->text(), false, false);
    };
    // Enter in the note records the apportionment.
    // The cost centre's lookup checks the code first; then an existing row of it is offered.
    {
        auto* eventos = TEventosControle::De(EditRatCC);
        // The handlers already installed are kept and called from the new ones; simply replacing
        // them would switch off the lookup of the cost centre.
        auto entrar = eventos->OnEnter;
        auto sair = eventos->OnExit;
        eventos->OnEnter = [this, entrar](QWidget* w) {
            // The text on entry is remembered so that passing through the field without changing
            // it does not ask about the existing row again.
            m_centroAoEntrar = EditRatCC->text();
            if (entrar)
                entrar(w);
        };
        eventos->OnExit = [this, sair](QWidget* w) {
            if (sair)
                sair(w);
            EditRatCCExit();
        };
    }
    auto* gradeRateio = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridRateio"));
    // Centre and value are not typed in the grid. They are changed through the panel, which
    // LancarRateio writes back.
    for (const char* campo : {"rc_cc_id", "rc_vl"})
        if (TColumn* c = gradeRateio->ColumnByFieldName(QString::fromLatin1(campo)))
            c->SetReadOnly(true);
    gradeRateio->OnColExit = [this](TDBGrid& g) {
        if (TColumn* c = g.SelectedColumn())
            DBGridRateioColExit(c->FieldName);
    };
    gradeRateio->OnDblClick = [this](TDBGrid&) {
        if (!QueryCPR.IsEditing() || QueryRateio.IsEmpty())
            return;
        // Clearing the remembered text makes EditRatCCExit see the centre as newly typed;
        // otherwise a second double click on the same row could do nothing.
        m_centroAoEntrar.clear();
        EditRatCC->setText(QueryRateio[u"rc_cc_id"].AsString());
        EditRatCCExit();
    };
    TEventosControle::De(MemoRatObs)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // The key is swallowed so that Enter does not also put a line break in the note.
            k = QChar();
            LancarRateio();
        }
    };

    // Any value other than "S", or no configuration row at all, leaves authorisation off.
    m_usaAutorizacao =
        AbrirConsultaValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toString()
            .trimmed() == QLatin1String("S");
    m_lancarPendente = ModeloPrivAcaoUsuario::PermitirLancarContasAPagarPendente();
    m_autorizar = ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente();
    // The status choice is shown only where authorisation is in use, and can be changed only by a
    // user allowed to authorise.
    rgSituacao->setVisible(m_usaAutorizacao);
    rgSituacao->setEnabled(m_autorizar);
    if (auto* g = qobject_cast<TDBRadioGroup*>(rgSituacao))
        for (int i = 0; g->Botao(i); ++i)
            connect(g->Botao(i), &QRadioButton::clicked, this, [this] { rgSituacaoClick(); });
    PageControl1->setCurrentIndex(0);
    FrameFormCPRPagResumo1->DefinirDirecao(QStringLiteral("PAGAR"));
}

// ---- showing, loading ----------------------------------------------------------------------------------------------

void TFormCPRPag::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryCPR);
    // An account loaded before the form is shown is kept; only a form with no open query is loaded
    // with key 0, 0.
    if (!QueryCPR.Active())
        CarregarConta(0, 0);
    PageControl2->setCurrentIndex(0);
    DsCPRStateChange();
}

void TFormCPRPag::AposRolarConta()
{
    // Zero stands for "no account" and empties the label. Codes are padded to four digits: 42
    // shows as 0042, while 12345 is shown whole.
    const int conta = QueryCPR.Active() && !QueryCPR.IsEmpty() ? QueryCPR[u"cprcod"].AsInteger() : 0;
    if (auto* codigo = Componentes.Controle<QLabel>(QStringLiteral("PanelCodigo")))
        codigo->setText(conta > 0 ? QStringLiteral(" Código => %1").arg(conta, 4, 10, QLatin1Char('0')) : QString());
    AbrirDependentesConta();
    // This is the status the account had when it was loaded. rgSituacaoClick compares against it,
    // because by then the field itself may already hold the new choice.
    m_statusScroll = QueryCPR.Active() && !QueryCPR.IsEmpty() ? QueryCPR[u"cprsta"].AsString() : QString();
}

void TFormCPRPag::DsCPRStateChange()
{
    const bool editando = QueryCPR.IsEditing();
    const bool inserindo = QueryCPR.State() == TDataSetState::dsInsert;
    AtualizarBarraConta();
    // An account that came from an invoice or a transport document keeps its header once saved.
    const bool deOutraRotina = QueryCPR.Active() && !QueryCPR.IsEmpty() &&
                               (QueryCPR[u"cprnfcod"].AsInteger() > 0 || QueryCPR[u"cprctecod"].AsInteger() > 0);
    // For an account from another routine the header opens only during insertion. Installments and
    // apportionment follow the other two groups and remain editable in a later edit.
    Componentes.Habilitar(QStringLiteral("cabecalho"), deOutraRotina ? inserindo : editando);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    Componentes.Habilitar(QStringLiteral("entrada"), editando);
    DSRateio.AutoEdit = editando; // the apportionment grid's note is typed only while the account is
    EditQtParc->setReadOnly(!editando);
    // The approval button needs both a record that is not being edited and the right to open that
    // screen.
    if (auto* b = Componentes.Controle<QAbstractButton>(QStringLiteral("tbAprovacaoContasAPagar"))) {
        b->setVisible(!editando && PodeAbrirTela(QStringLiteral("formcpagaprov")));
    }
}

// ---- alternative codes ------------------------------------------------------------------------------------------------

void TFormCPRPag::LigarCodigoAlternativo(const TCodigoAlternativo& c, QAbstractButton* forma)
{
    auto* dbEdit = qobject_cast<TDBEdit*>(c.Edit);
    auto* lookup = c.Edit ? c.Edit->findChild<TCriadorLookup*>() : nullptr;
    if (!dbEdit || !lookup || !c.Botao || !forma)
        return;
    c.Botao->setText(c.Codigo);
    // The lookup's own key filter is remembered so that going back to the system code restores it
    // exactly.
    const bool numerico = lookup->FiltroNumerico;
    const auto formaCodigo = [c, lookup, numerico] {
        c.Botao->setText(c.Codigo);
        lookup->FiltroNumerico = numerico;
    };
    // The arrow switches the form; an alternative code takes any key (an accounting code has dots).
    connect(forma, &QAbstractButton::clicked, this, [c, lookup, formaCodigo] {
        if (c.Botao->text() == c.Alternativo) {
            formaCodigo();
        } else {
            c.Botao->setText(c.Alternativo);
            lookup->FiltroNumerico = false;
        }
    });
    // The search button translates first and then looks the code up; nothing found lists them.
    disconnect(c.Botao, &QAbstractButton::clicked, lookup, nullptr);
    connect(c.Botao, &QAbstractButton::clicked, this, [this, c, lookup] {
        // Exceptions are handled here because Qt does not support letting them escape from a slot.
        try {
            if (TraduzirCodigoAlternativo(c) && !c.Edit->text().isEmpty())
                lookup->Pesquisar(c.Edit);
            else
                lookup->Pesquisar(c.Botao);
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(c.Botao, e);
        }
    });
    // The field takes the system code, whether the edit is left or the record posted with it focused.
    auto* eventos = TEventosControle::De(c.Edit);
    // Translation comes before the earlier handler, so whatever runs on leaving the field already
    // sees the system code.
    eventos->AntesDeSair = [this, c, antes = eventos->AntesDeSair] {
        TraduzirCodigoAlternativo(c);
        if (antes)
            antes();
    };
    // Posting with the edit still focused writes the field without leaving it, so the translation
    // is repeated here. The second call does nothing when the first has already put the code in
    // the field.
    dbEdit->Ligacao().Gravar = [this, c, gravar = dbEdit->Ligacao().Gravar] {
        TraduzirCodigoAlternativo(c);
        if (gravar)
            gravar();
    };
    // A space goes back to the code form before it opens the list.
    eventos->OnKeyPress = [c, formaCodigo, tecla = eventos->OnKeyPress](QWidget* w, QChar& k) {
        if (k == u' ' && c.Botao->text() == c.Alternativo)
            formaCodigo();
        if (tecla)
            tecla(w, k);
    };
}

// Returns true when a query was made, even if it found nothing, and false when there was nothing
// to translate. Callers that need to know whether a record was found must look at the text of the
// edit.
bool TFormCPRPag::TraduzirCodigoAlternativo(const TCodigoAlternativo& c)
{
    // Only a code typed since it was last looked up and not yet in the field is an alternative one.
    auto* lookup = c.Edit->findChild<TCriadorLookup*>();
    auto* dbEdit = qobject_cast<TDBEdit*>(c.Edit);
    if (c.Botao->text() != c.Alternativo || !lookup || !lookup->VerificarCodigoAlterado() ||
        (dbEdit && dbEdit->Field() && dbEdit->Field()->Text() == c.Edit->text()))
        return false;
    // For a party "11.222.333/0001-44" becomes "11222333000144"; the other codes only lose the
    // blanks around them.
    const QString texto = c.SoDigitos ? ExtrairDigitos(c.Edit->text()) : c.Edit->text().trimmed();
    if (texto.isEmpty())
        return false;
    const QVariant codigo = AbrirConsultaValor(c.SQL, QVariantList{texto});
    // A code that is not found clears both the field and the edit, so an alternative code is not
    // stored as if it were a system code. The empty text also makes the search button open the
    // list.
    const QString sistema = VarianteVazia(codigo) ? QString() : codigo.toString();
    DefinirTextoControle(c.Edit, sistema); // the field, while the record is edited
    c.Edit->setText(sistema);
    return true;
}

// ---- new, alter ------------------------------------------------------------------------------------------------------

void TFormCPRPag::tbNovoClick()
{
    // The refusal applies only where authorisation is in use and the user has neither right; one
    // of the two is enough to go on.
    if (m_usaAutorizacao && !m_lancarPendente && !m_autorizar) {
        MostrarMensagem(QStringLiteral("Você não possui autorização para lançar contas a pagar"), tmAdvertencia);
        return;
    }
    NovaConta();
}

void TFormCPRPag::QueryCPRNewRecord(TDataSet& d)
{
    PreencherNovaConta(d);
    // With authorisation in use, the right to enter pending accounts takes precedence: a user who
    // also may authorise still starts at "P" and can then change it.
    d[u"cprsta"].SetAsString(m_usaAutorizacao && m_lancarPendente ? QStringLiteral("P") : QStringLiteral("A"));
    d[u"cprprovisionado"].SetAsString(QStringLiteral("N"));
}

// The map's keys are the statuses of the account's titles. One title that is neither "EX" nor "BA"
// sends the account to renegotiation, even beside settled ones: with "BA" and "AN" the
// renegotiation opens. With "BA" and no such title the change is refused. Without titles, or with
// only "EX", the account is edited directly.
void TFormCPRPag::tbAlterarClick()
{
    if (!QueryCPR.Active() || QueryCPR.IsEmpty())
        return;
    const QMap<QString, int> titulos = StatusTitulos();
    bool vivo = false;
    for (auto it = titulos.cbegin(); it != titulos.cend(); ++it)
        vivo = vivo || (it.key() != QLatin1String("EX") && it.key() != QLatin1String("BA"));
    if (vivo) {
        AbrirRenegociacaoConta();
        return;
    }
    if (titulos.contains(QStringLiteral("BA"))) {
        MostrarMensagem(QStringLiteral("Documento já baixado!"), tmAdvertencia);
        return;
    }
    QueryCPR.Edit();
}

// ---- status guard --------------------------------------------------------------------------------------------------

void TFormCPRPag::rgSituacaoClick()
{
    if (!m_usaAutorizacao || !rgSituacao->isEnabled() || !QueryCPR.IsEditing())
        return;
    // The click has already written the field, so the new choice is read from it and the old one
    // from m_statusScroll. An authorised account may not go back to pending; a new one may still
    // switch freely. An empty earlier status counts as authorised and is put back as "A".
    if (QueryCPR[u"cprsta"].AsString() == QLatin1String("P") &&
        ConverterTextoStatusCPR(m_statusScroll) == TStatusCPR::scAutorizado &&
        QueryCPR.State() != TDataSetState::dsInsert) {
        MostrarMensagem(QStringLiteral("Uma conta a pagar não pode ter seu status alterado depois de autorizada"),
                        tmAdvertencia);
        QueryCPR[u"cprsta"].SetAsString(m_statusScroll.isEmpty() ? QStringLiteral("A") : m_statusScroll);
    }
}

// ---- value checks ----------------------------------------------------------------------------------------------------

void TFormCPRPag::DBEditValorExit()
{
    VerificarValorConta();
}

void TFormCPRPag::DBEditDemiExit()
{
    VerificarEmissao();
}

// ---- installments ----------------------------------------------------------------------------------------------------

void TFormCPRPag::AoEscreverParcela(TDataSet& d)
{
    // The description comes from a join that runs only when the query is opened, so a row written
    // in memory needs it filled in by hand.
    d[u"TCDes"].SetAsString(Lookups::TipoCobranca.Descricao(d[u"cprpgtccod"].AsInteger()));
}

// Each failed check puts the focus where the correction is needed and leaves the panel as typed.
// Nothing is written to the installments until both dates are valid and the due date has been
// accepted.
void TFormCPRPag::GravarParcela()
{
    if (!ValidarPainelParcela())
        return;
    const QDate competencia = LerData(EditComp->text());
    const QDate vencimento = LerData(EditVenc->text());
    if (!competencia.isValid()) {
        ValidarData(EditComp->text());
        EditComp->setFocus();
        return;
    }
    if (!vencimento.isValid()) {
        ValidarData(EditVenc->text());
        EditVenc->setFocus();
        return;
    }
    if (!VencimentoConfirmado(vencimento, EditComp))
        return;
    // A refusal while writing the row is shown as a warning and the panel is not left, so the
    // installment can be corrected.
    try {
        EscreverParcela(vencimento, competencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    EditParcela->setFocus();
}

void TFormCPRPag::GerarParcelasDivididas(int Quantidade, int Cobranca, QDate Primeiro, int Intervalo, bool MesmoDia)
{
    // The amount divided is the account's total, so that value has to be typed before the
    // installments are generated. The qualified name selects the free function of the namespace.
    const QList<TParcelaGerada> parcelas =
        tavoren::GerarParcelas(Quantidade, QueryCPR[u"cprvt"].AsDecimal(), Primeiro, Intervalo, MesmoDia);
    AcrescentarParcelas(parcelas, Cobranca);
    // The count shown is that of the installments really generated, not the one asked for.
    EditQtParc->setText(QString::number(parcelas.size()));
}

void TFormCPRPag::LimparPainel()
{
    // The base class clears the installment panel, so finishing an apportionment row empties that
    // one as well.
    TFormContaEntrada::LimparPainel();
    for (QLineEdit* e : {EditRatCC, EditRatValor})
        e->clear();
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditRatCCDes")))
        e->clear();
    MemoRatObs->clear();
}

// ---- apportionment -----------------------------------------------------------------------------------------------

void TFormCPRPag::EditRatCCExit()
{
    // Asks what to do when the centre just typed already has a row. Locate does more than test: it
    // moves the cursor to that row, which the reads and the deletion below depend on.
    const QString texto = EditRatCC->text().trimmed();
    if (texto.isEmpty() || texto == m_centroAoEntrar.trimmed() || !QueryCPR.IsEditing() ||
        !QueryRateio.Locate(QStringLiteral("rc_cc_id"), texto.toInt()))
        return;
    // Remembered before the question is shown, so that losing focus to the dialog does not ask a
    // second time.
    m_centroAoEntrar = texto;
    const QString escolha = PerguntarRegistroExistente();
    // Altering only loads the row into the panel; LancarRateio finds the same centre again and
    // updates it. Any answer other than alter or delete clears the panel and leaves the row as it
    // was.
    if (escolha == QLatin1String("mrAlterar")) {
        EditRatValor->setText(QueryRateio[u"rc_vl"].AsString());
        MemoRatObs->setPlainText(QueryRateio[u"rc_obs"].AsString());
    } else if (escolha == QLatin1String("mrExcluir")) {
        QueryRateio.Delete();
        LimparPainel();
    } else {
        LimparPainel();
    }
}

void TFormCPRPag::LancarRateio()
{
    if (EditRatCC->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Centro de Custo."), tmAdvertencia);
        EditRatCC->setFocus();
        return;
    }
    if (EditRatValor->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o valor."), tmAdvertencia);
        EditRatValor->setFocus();
        return;
    }
    const int centro = EditRatCC->text().trimmed().toInt();
    try {
        // A centre has one row: an existing one is edited, and a new one is appended only when
        // none is found.
        if (QueryRateio.Locate(QStringLiteral("rc_cc_id"), centro))
            QueryRateio.Edit();
        else
            QueryRateio.Append();
        QueryRateio[u"rc_cc_id"].SetAsInteger(centro);
        QueryRateio[u"rc_vl"].SetText(EditRatValor->text().trimmed()); // "1.234,50" as shown
        const double total = QueryCPR[u"cprvt"].AsFloat();
        // The share is kept unrounded: 250 of 1000 gives 25, and 100 of 300 gives 33.333..., so
        // three such rows still add up to 100.00. With no total yet the share is 0 instead of a
        // division by zero.
        QueryRateio[u"rc_perc"].SetAsFloat(total > 0 ? QueryRateio[u"rc_vl"].AsFloat() * 100 / total : 0);
        QueryRateio[u"rc_obs"].SetAsString(MemoRatObs->toPlainText());
        QueryRateio[u"cc_descricao"].SetAsString(Lookups::CentroCustoNivelMaximo.Descricao(centro));
        QueryRateio.Post();
    } catch (const std::exception& e) {
        // A row that failed halfway is cancelled, so that it does not stay open in the grid with
        // only some of its fields set.
        if (QueryRateio.IsEditing())
            QueryRateio.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    LimparPainel();
    EditRatCC->setFocus();
}

void TFormCPRPag::DBGridRateioColExit(const QString& Campo)
{
    // An account of no value yet gives no share: both are left until its value is typed (the value would be lost).
    const double total = QueryCPR.Active() ? QueryCPR[u"cprvt"].AsFloat() : 0;
    if (!QueryRateio.IsEditing() || total <= 0)
        return;
    // Each column works from the other: with a total of 1200, leaving the note turns a value of
    // 300 into 25 percent, and leaving the value column turns 25 percent into 300.
    if (Campo == QLatin1String("rc_obs"))
        QueryRateio[u"rc_perc"].SetAsFloat(QueryRateio[u"rc_vl"].AsFloat() * 100 / total);
    else if (Campo == QLatin1String("rc_vl"))
        QueryRateio[u"rc_vl"].SetAsFloat(QueryRateio[u"rc_perc"].AsFloat() / 100 * total);
}

void TFormCPRPag::AtualizarTotaisRateio()
{
    // With the query closed both sums stay at zero and the labels show "0,00".
    double perc = 0, valor = 0;
    if (QueryRateio.Active())
        QueryRateio.VisitarRegistros([&](bool) {
            perc += QueryRateio[u"rc_perc"].AsFloat();
            valor += QueryRateio[u"rc_vl"].AsFloat();
        });
    LabelTotalPerc->setText(Dinheiro(perc));
    LabelTotalValor->setText(Dinheiro(valor));
}

// ---- saving ------------------------------------------------------------------------------------------------------------

void TFormCPRPag::QueryCPRBeforePost(TDataSet& d)
{
    // Runs before the account is posted, and an exception from here stops the post. Inexpensive
    // corrections come first, then the checks on installments and apportionment, then the
    // questions and the new code.
    const bool novo = d.State() == TDataSetState::dsInsert;
    if (d[u"cpr_notafiscal"].IsNull() || d[u"cpr_notafiscal"].AsString().isEmpty())
        d[u"cpr_notafiscal"].SetAsString(d[u"cprdocnum"].AsString());
    // A row still being typed in the grid is posted first, so that the sums below include it.
    if (QueryRateio.IsEditing())
        QueryRateio.Post();
    VerificarParcelasConta();
    double rateio = 0, percentual = 0;
    bool primeiroComValor = false;
    QueryRateio.First();
    if (!QueryRateio.IsEmpty())
        primeiroComValor = QueryRateio[u"rc_vl"].AsFloat() > 0;
    QueryRateio.VisitarRegistros([&](bool) {
        rateio += QueryRateio[u"rc_vl"].AsFloat();
        percentual += QueryRateio[u"rc_perc"].AsFloat();
    });
    // The sum is compared to the cent with the account's value, and only when the first row has a
    // value, so an account without apportionment passes.
    if (primeiroComValor && DuasCasas(rateio) != DuasCasas(d[u"cprvt"].AsFloat()))
        throw std::runtime_error("Valor total do rateio não confere com o valor total das parcelas.");
    // Percentages are checked after rounding to two places: a total of 99.996 passes as 100.00,
    // while 99.99 is refused. A total of zero means no shares were given and is accepted.
    if (DuasCasas(percentual).toDouble() > 0 && DuasCasas(percentual) != QLatin1String("100.00"))
        throw std::runtime_error("O Rateio não está totalizando 100%");
    if (novo && !ContaDuplicadaConfirmada())
        throw std::runtime_error("Operation aborted");
    ValidarCamposObrigatorios(d);
    // The second party code follows the first on a new account or when the party changed;
    // otherwise the stored one is kept.
    if (novo || d[u"cprparcod"].AsInteger() != m_parceiroAntesEdicao)
        d[u"cprdevparcod"].SetValue(d[u"cprparcod"].Value());
    // The number is taken last, so a save refused by the checks above does not use up a value of
    // the sequence.
    if (novo)
        d[u"cprcod"].SetAsLargeInt(ObterProximoValorSequencia(SequenciaContas(d[u"cprempparcod"].AsInteger())));
}

QString TFormCPRPag::RotuloParcela(int Numero, int Total) const
{
    return QStringLiteral("%1 / %2").arg(Numero).arg(Total);
}

// One title per installment row, in the grid's order; each installment that gets one is 'E' (an authorised
// account has no pending installment beside its title).
void TFormCPRPag::GerarTitulos()
{
    // The installment codes are gathered in the current order of the dataset and handed over in a
    // single call. The loop leaves the cursor at the end of the installments.
    QList<int> parcelas;
    for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next())
        parcelas << QueryCPRPg[u"cprpgcod"].AsInteger();
    GerarTitulosContaPagar(TControleTransacao::ObterDatabase(), QueryCPR[u"cprempparcod"].AsInteger(),
                           QueryCPR[u"cprcod"].AsInteger(), parcelas, Sessao().Usuario);
}

void TFormCPRPag::tbGravarClick()
{
    if (!QueryCPR.IsEditing())
        return;
    try {
        // Clicking a toolbar button need not take the focus from the edit, so its code may not
        // have been checked yet; it is checked here before anything is posted.
        Componentes.ValidarCodigoExistente(focusWidget());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Tells a failure inside Post, where the dataset is still being edited, from one after it,
    // where the edit has to be resumed.
    bool postado = false;
    try {
        QueryCPR.Post();
        postado = true;
        const bool pendente = ConverterTextoStatusCPR(QueryCPR[u"cprsta"].AsString()) == TStatusCPR::scPendente;
        // The two flags are opposites: the first is true only for a pending account under
        // authorisation, the second in every other case. Without authorisation the status has no
        // effect on them.
        GravarContaNaTransacao(pendente && m_usaAutorizacao, !m_usaAutorizacao || !pendente);
        // The key is read before the reload, which replaces the current record.
        const int conta = QueryCPR[u"cprcod"].AsInteger(), empresa = QueryCPR[u"cprempparcod"].AsInteger();
        CarregarConta(conta, empresa);
    } catch (const TExcecaoDataSet& e) {
        if (postado && !QueryCPR.IsEditing())
            QueryCPR.RetomarEdicao();
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing of the save reached the database: the account stays as typed, to be corrected and saved again.
        if (postado && !QueryCPR.IsEditing())
            QueryCPR.RetomarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- cancelling ------------------------------------------------------------------------------------------------------

void TFormCPRPag::tbExcluirClick()
{
    // An account being edited cannot be cancelled; the edit has to be saved or dropped first.
    if (!QueryCPR.Active() || QueryCPR.IsEmpty() || QueryCPR.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmConfirmacao) != mrYes)
        return;
    const int conta = QueryCPR[u"cprcod"].AsInteger(), empresa = QueryCPR[u"cprempparcod"].AsInteger();
    try {
        const TCancelamentoContaPagar r =
            CancelarContaPagar(TControleTransacao::ObterDatabase(), empresa, conta, Sessao().Usuario);
        const bool baixada = r.Baixada;
        const QStringList& outros = r.Outros;
        // Settled installments are reported before other obstacles, since their settlement has to
        // be reversed first. In both cases the form keeps the account on screen without reloading
        // it.
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esse Conta a pagar possui parcelas que já foram baixadas.\r\nPrimeiro, "
                                           "deve-se estornar a baixa destas parcelas!"),
                            tmInformacao);
            return;
        }
        if (!outros.isEmpty()) {
            MostrarMensagem(QStringLiteral("Esta conta a pagar possui títulos que não podem ser cancelados:\r\n") +
                                outros.join(QStringLiteral("\r\n")),
                            tmAdvertencia);
            return;
        }
        // Reloading by the same key shows the account as the cancellation left it.
        CarregarConta(conta, empresa);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- hand-offs -------------------------------------------------------------------------------------------------------

void TFormCPRPag::tbBaixarClick()
{
    if (!QueryCPR.Active() || QueryCPR.IsEmpty())
        return;
    const QMap<QString, int> titulos = StatusTitulos();
    // One title in "LA" or "AN" is enough to open the settlement, even if others are already "BA".
    // With only "BA" a message is shown, and with no titles or other statuses nothing happens.
    if (titulos.contains(QStringLiteral("LA")) || titulos.contains(QStringLiteral("AN"))) {
        AbrirBaixaConta(false, QueryCPR[u"cprdlan"].AsDate());
        return;
    }
    if (titulos.contains(QStringLiteral("BA")))
        MostrarMensagem(QStringLiteral("Documento já baixado!"), tmAdvertencia);
}

void TFormCPRPag::ToolButton3Click()
{
    // The search receives the form's own account query, so it acts on this screen's dataset and
    // not on a copy. ShowModal returns only once the window is closed, so it can be deleted right
    // after.
    auto* busca = new TFormCPagBusca(QueryCPR);
    busca->ShowModal();
    delete busca;
}

void TFormCPRPag::tbAprovacaoContasAPagarClick()
{
    AbrirTela(QStringLiteral("TFormCpagAprov"));
}

} // namespace tavoren
