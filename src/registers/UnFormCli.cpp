/*
 * Drives the client screen over two cached datasets: QueryPar holds the party row and QueryCli the
 * client row, whose key cliparcod is the party's code. Scrolling QueryCli is the hub: it reloads
 * the party, the long texts, the side tables and the controls that are not bound to a column.
 * Changing an existing client first takes a record mark, given back on save, cancel or close.
 * Saving posts the party, whose rule hooks check and post the client, then applies both datasets,
 * the side tables and the long texts in one transaction and loads the client again.
 */
#include "UnFormCli.h"

#include "ClienteTabelasLateraisTela.h"

#include "CatalogoLookups.h"
#include "ConsultaCEP.h"
#include "ControlesDados.h"
#include "EventosConsulta.h"
#include "EventosDataSet.h"
#include "EventosDocumento.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosPermissao.h"
#include "EventosPesquisa.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormAguarde.h"
#include "FormConsultaCNPJReceita2.h"
#include "FormatoNumero.h"
#include "Sessao.h"
#include "UnControleTransacao.h"
#include "UnExcecaoDataSet.h"
#include "UnModeloConfig.h"
#include "UnModeloPrivAcaoUsuario.h"
#include "UnValidacoesUtil.h"
#include "VerificacoesDataSet.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace tavoren {

namespace {

const char* const kTitulo = "CADASTRO DE CLIENTES [v24.12.04.01]";
// Stands in for an empty block note when a client is new; QueryCliBeforePost shows it in the memo
// and gravarTextosLongos stores it.
const char* const kNotaNovoCliente = "CLIENTE NAO ANALISADO PELO CREDITO";

// Only an exact capital "S" counts as yes, so an empty setting means no.
bool confSim(const char* coluna) { return ModeloConfig::LerConf(QLatin1String(coluna)).toString() == QLatin1String("S"); }

// Null, empty and blank-only columns all come back as an empty string, so callers need a single
// isEmpty test.
QString textoVazio(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }

} // namespace

// One set of hooks shared by every client screen. A hook may be unset, so the code here tests each
// one before calling it; keep that test in new calls.
TPaginasCliente& PaginasCliente()
{
    // Built on the first call, so code that fills the hooks during start-up does not depend on the
    // order in which static objects are built.
    static TPaginasCliente paginas;
    return paginas;
}


// ---- creation -------------------------------------------------------------------------------------------------

TFormCli::TFormCli(QWidget* parent)
    : TFormBase(parent),
      UsCli(TUpdateSQL::Table(QStringLiteral("cli"), {QStringLiteral("cliparcod")}, true)),
      QueryCli("select * from cli where cliparcod = :0", {}, &UsCli),
      DsCli(&QueryCli, /*autoEdit*/ false),
      Parceiro({QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &QueryCli}, this),
      QueryPar(Parceiro.QueryPar),
      DsPar(Parceiro.DsPar)
{
    QueryCli.Name = QStringLiteral("QueryCli");
    QueryCli.SetFieldDefs(DeclaracaoFormCli().Campos(QStringLiteral("cli")));
    // With cached updates, Post only keeps the row in memory and ApplyUpdates sends it to the
    // database. tbGravarClick relies on this to run all checks before it opens its transaction.
    QueryCli.SetCachedUpdates(true);

    // 1. From now on an error no handler catches is shown as a warning.
    InstalarManipuladorExcecao([](QObject*, const std::exception& e) {
        // EAbort is the silent way to stop an action, so it shows no message.
        if (!dynamic_cast<const EAbort*>(&e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    });

    // Builds the controls and ties them to the two data sources under the names "cli" and "par".
    // The lines below use those controls, so this has to come first.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCli(), {{"cli", &DsCli}, {"par", &DsPar}});
    DBEdit9->installEventFilter(this);
    DBEdit10->installEventFilter(this);

    QueryCli.OnNewRecord = [this](TDataSet& d) { QueryCliNewRecord(d); };
    QueryCli.BeforePost = [this](TDataSet& d) { QueryCliBeforePost(d); };
    QueryCli.AfterScroll = [this](TDataSet& d) { QueryCliAfterScroll(d); };
    QueryCli.AfterCancel = [this](TDataSet& d) { QueryCliAfterCancel(d); };
    QueryCli.AfterDelete = [this](TDataSet& d) { QueryCliAfterDelete(d); };
    DsCli.OnStateChange = [this](TDataSource& s) { DsCliStateChange(s); };
    // The party's own handlers run first.
    QueryPar.AfterScroll = [this, base = QueryPar.AfterScroll](TDataSet& d) {
        // base is a copy of the handler that was there before this one replaced it; without the
        // call the party's own work on scroll would be lost.
        if (base)
            base(d);
        QueryParAfterScroll(d);
    };
    QueryPar.AfterCancel = [this, base = QueryPar.AfterCancel](TDataSet& d) {
        if (base)
            base(d);
        QueryParAfterCancel(d);
    };
    Parceiro.TextoMunicipio = [this] { return DBEditParMunCod->text(); };
    Parceiro.SituacaoEscolhida = [this] { return CliRGSituacao->property("ItemIndex").toInt(); };
    Parceiro.ExigirContribuinteICMS = true;
    Parceiro.Paginas = PageControl1;
    // These two hooks run while the party is being posted. regrasCliente also posts the client
    // row, so posting the party carries the client with it.
    Parceiro.RegrasDocumento = [this](TDataSet& d, bool inclusao) { regrasDocumento(d, inclusao); };
    Parceiro.RegrasPapel = [this](TDataSet& d, bool inclusao) { regrasCliente(d, inclusao); };

    // 2. Rights of the screen and of the management data.
    const TPermissoesTela p = ObterPermissoesTela();
    PermiteAlterar = p.Alterar;
    PermiteIncluir = p.Inserir;
    PermiteExcluir = p.Excluir;
    // Kept apart from the screen rights: a user may be allowed to change clients and still not
    // their management data. regrasCliente and the enabling of controls both read it.
    DireitoGerencial = ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente();

    // 3. The number of animals.
    PanelCabecasGado->setVisible(confSim("conf_usa_clicabecas_gado"));
    // The outer panel shows when at least one of its two inner panels does. isHidden is used
    // because it tells whether the panel itself was hidden; isVisible would be false for both
    // here, as the screen is not on display yet.
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || !PanelMatriz->isHidden());

    RegistrarTelaGlobal(QStringLiteral("TFormCli"), this);
    // Hands out a pointer into this object, so the destructor has to take it back.
    RegistrarPapelParceiro(this, &Parceiro.PapelParceiro);
    MontarTabelasLateraisCliente(*this);
}

TFormCli::~TFormCli()
{
    // A mark still held (the screen freed without closing) is not left behind.
    try {
        // Normally does nothing, since FormClose has already released the mark. It may reach the
        // database, and an exception leaving a destructor would end the program, hence the catch
        // of everything.
        liberarMarca();
    } catch (...) {
    }
    // Withdraws the pointer registered in the constructor while Parceiro still exists; members are
    // destroyed only after this body ends.
    RegistrarPapelParceiro(this, nullptr);
}

bool TFormCli::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QString site = DBEdit9->text().trimmed(), email = DBEdit10->text().trimmed();
        if (watched == DBEdit9 && !site.isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(site));
        else if (watched == DBEdit10 && !email.isEmpty())
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + email));
    }
    // The event still goes to the base class, so the edit also gets its normal double click.
    return TFormBase::eventFilter(watched, event);
}

// ---- showing and keys ----------------------------------------------------------------------------------------

void TFormCli::FormShow()
{
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    // Code 0 stands for "no client" throughout this screen: CodigoCliente returns it, and
    // carregarTextosLongos and the credit limit leave their controls blank for it.
    Parceiro.Abrir(0);
    GroupBoxAbastecimento->setVisible(confSim("conf_usa_abastecimento"));
    const bool importacao = confSim("conf_usa_clicodcliimpor");
    LabelCodCliImpor->setVisible(importacao);
    DBEditCodCliImpor->setVisible(importacao);
    PrepararTela(this, &QueryCli);
    // Called by hand so that the toolbar and the enabled controls are right at the start, even if
    // opening the data caused no change of state.
    DsCliStateChange(DsCli);
}

void TFormCli::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryPar, Key, Shift, this, nullptr);
}

void TFormCli::FormKeyPress(QChar& Key)
{
    // E-mail and web addresses keep their letters as typed; Enter still moves on.
    QWidget* ativo = focusWidget();
    // Controls tagged "minusculas" skip the base key handler altogether, so the step to the next
    // control on Enter (character 13) has to be repeated here.
    if (ativo && Componentes.Marcados(QStringLiteral("minusculas")).contains(ativo)) {
        if (Key == QChar(13)) {
            focusNextChild();
            // Key is passed by reference; emptying it tells the caller that the Enter has been
            // used up.
            Key = QChar();
        }
        return;
    }
    TFormBase::FormKeyPress(Key);
}

void TFormCli::FormClose(TCloseAction& Action)
{
    // Closing must not leave the client marked for other stations; with no mark held this does
    // nothing.
    liberarMarca();
    TFormBase::FormClose(Action);
}

// ---- the party and client datasets ----------------------------------------------------------------------------

int TFormCli::CodigoCliente() const
{
    // Gives 0 for a closed or empty dataset, so callers can test for "no client" with codigo <= 0
    // and need not look at the dataset first.
    return QueryCli.Active() && !QueryCli.IsEmpty() ? QueryCli[u"cliparcod"].AsInteger() : 0;
}

// Fills in a new client row. Its key is the party's code as it stands at this moment; if the party
// has another code by the time it is saved, tbGravarClick corrects the key.
void TFormCli::QueryCliNewRecord(TDataSet& d)
{
    d[u"cliparcod"].SetAsInteger(QueryPar.Active() ? QueryPar[u"parcod"].AsInteger() : 0);
    d[u"clista"].SetAsString(QStringLiteral("M"));
    // A new client starts blocked and with a credit limit of 0. The block date comes from the
    // server, so a station with a wrong clock does not affect it.
    d[u"clibloq"].SetAsString(QStringLiteral("S"));
    d[u"clibloqauto"].SetAsString(QStringLiteral("S"));
    d[u"clibloqd"].SetAsDateTime(ObterDataHoraServidor());
    d[u"clilim"].SetAsFloat(0);
    d[u"clientsab"].SetAsString(QStringLiteral("N"));
    d[u"clipz"].SetAsInteger(15);
    d[u"cli_simplesnacional"].SetAsString(QStringLiteral("N"));
    d[u"cliimprimeparcelasdanfe"].SetAsString(QStringLiteral("S"));
    d[u"cliimprimedatahorasaidadanfe"].SetAsString(QStringLiteral("S"));
}

// Keeps two clients with the same document apart by their delivery state registration. The
// repeated addresses are copied first because that copy may rewrite cli_ie_ent, which the test
// below reads.
void TFormCli::regrasDocumento(TDataSet& Par, bool)
{
    // The repeat choice is applied again so that a changed commercial address reaches the copied ones.
    if (QueryCli.IsEditing())
        aplicarRepeticao(ComboRepetir->currentIndex(), false);
    const QString doc = textoVazio(Par[u"parcnpjcpf"]);
    // The test applies only where the settings allow a repeated document; a document of "*" is
    // exempt.
    if (doc == QLatin1String("*") || !confSim("conf_permite_cpf_repetido"))
        return;
    TField& ieEnt = QueryCli[u"cli_ie_ent"];
    if (textoVazio(ieEnt).isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Preencha a Inscrição Estadual de Entrega."), &ieEnt, true);
    // The client's own code is left out, or saving an existing client again would find itself.
    // With one document, registrations 111 and 222 can live side by side, while a second 111 is
    // refused.
    if (ExisteRegistro(QStringLiteral("select parcod from par join cli on cliparcod = parcod where parcnpjcpf =:0 and "
                                      "cli_ie_ent = :1 and parcod <> :2"),
                       QVariantList{doc, ieEnt.AsString(), Par[u"parcod"].AsInteger()}))
        throw TExcecaoDataSet(
            QStringLiteral("Já existe um cliente com mesmo CNPJ/CPF e mesma Inscrição Estadual de Entrega Informada."),
            &ieEnt, true);
}

// Client part of the party's rules, run inside the party's post. It checks the row, fills gaps and
// finally posts QueryCli, so an exception here goes out through the party's post and ends the
// save.
void TFormCli::regrasCliente(TDataSet& Par, bool Inclusao)
{
    // A new client may be saved without a payment plan; from the first change onwards a plan is
    // required, and a null one counts as 0 and is refused.
    if (!Inclusao) {
        if (PaginasCliente().ValidarTabelasLaterais)
            PaginasCliente().ValidarTabelasLaterais(*this);
        TField& plano = QueryCli[u"cli_plano_pagamento"];
        if (plano.AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o plano de pagamento padrão"), &plano, true);
    }
    // A user without the management right cannot set these columns, so blanks are filled from a
    // cash plan. On a change a missing plan was already refused above, so the plan itself is
    // filled only for a new client.
    if (!DireitoGerencial && QueryCli.IsEditing()) {
        // A cash plan: its instalment text is "0" (or empty).
        const QString aVista = QStringLiteral(" from plpg where coalesce(plpgnumparc, '') <= '0' order by plpgcod limit 1");
        // Both reads end in the same text, which picks the lowest plan code, so the plan and its
        // mean term come from the same row when both are blank.
        if (QueryCli[u"cli_plano_pagamento"].IsNull())
            QueryCli[u"cli_plano_pagamento"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgcod") + aVista));
        if (QueryCli[u"clipz"].IsNull())
            QueryCli[u"clipz"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgpzmedio") + aVista));
    }
    if (!QueryCli.IsEditing())
        return;
    // A head office points to itself: client 120 with "M" gets cliparcodm 120. A branch must name
    // another client as its head office. Since the code may still change, tbGravarClick repeats
    // this when it replaces the key.
    if (QueryCli[u"clista"].AsString() == QLatin1String("M"))
        QueryCli[u"cliparcodm"].SetAsInteger(QueryCli[u"cliparcod"].AsInteger());
    else if (QueryCli[u"cliparcodm"].AsInteger() <= 0 && DBRGStatus->ItemIndex() == 1)
        throw TExcecaoDataSet(QStringLiteral("Informe a empresa matriz deste cliente."), &QueryCli[u"cliparcodm"], true);
    Q_UNUSED(Par);
    // Triggers QueryCliBeforePost with the remaining checks. It must stay last, as what is filled
    // in above has to be in the row by then.
    QueryCli.Post();
}

void TFormCli::QueryCliBeforePost(TDataSet& d)
{
    // Set while tbGravarClick posts the row a second time just to put in the final key. The checks
    // and stamps were done at the first post and are not repeated.
    if (m_completandoChave)
        return;
    // A new row that was posted but not applied, as after a failed save, comes back in dsEdit. Its
    // update status is still usInserted, so it keeps being treated as new.
    const bool inclusao = d.State() == TDataSetState::dsInsert || d.UpdateStatus() == TUpdateStatus::usInserted;
    ValidarCamposObrigatorios(d);

    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    // A CPF has 11 digits and a CNPJ 14, so a longer document means a company. The other branch,
    // for persons, may require a date of birth.
    if (doc.size() > 11) {
        // A company: the delivery state registration must be valid in the state of the delivery municipality.
        const QString uf = AbrirConsultaValor(QStringLiteral("select munufsigla from mun where muncod = :0"),
                                              d[u"climuncodent"].AsInteger())
                               .toString();
        const QString ie = d[u"cli_ie_ent"].AsString();
        if (InscricaoEstadualInvalida(ie, uf))
            throw TExcecaoDataSet(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado %1.").arg(uf),
                                  &d[u"cli_ie_ent"], true);
    } else if (confSim("conf_clidtnasc_required") && d[u"clidnasc"].IsNull()) {
        throw TExcecaoDataSet(QStringLiteral("Informe a data de nascimento."), &d[u"clidnasc"], true);
    }
    Validar::Intervalo(d[u"cli_perc_bon_troca_pv"],
                       QStringLiteral("O percentual de desconto para troca e bonificação não pode ultrapassar 100%."), 0,
                       100);
    if (GroupBoxAbastecimento->isVisibleTo(this) || confSim("conf_usa_abastecimento")) {
        // With the value 2 an employee's code becomes mandatory. DBRadioGroup1Change clears that
        // code when another choice is made.
        if (d[u"clirespabas"].AsInteger() == 2 && d[u"clirespabasfunparcod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o responsável pelo abastecimento."),
                                  &d[u"clirespabasfunparcod"], true);
    }
    // This combo and the repeat combo are not bound to columns: they are written here and read
    // back in QueryCliAfterScroll. A combo with nothing selected has index -1, which qMax turns
    // into 0.
    d[u"cli_tipo_visita"].SetAsInteger(qMax(0, ComboVisita->currentIndex()));
    // Letter by combo index: delivery, billing or both. Choice 2 stores "C", and
    // QueryCliAfterScroll turns "C" back into 2. Choice 0 stores null rather than an empty text.
    // Both places must change together.
    static const char* const copia[] = {"", "E", "C", "T"};
    // Keeps the index inside the array of four, also when nothing is selected (-1).
    const int escolha = qBound(0, ComboRepetir->currentIndex(), 3);
    if (escolha == 0)
        d[u"clicopiaendereco"].Clear();
    else
        d[u"clicopiaendereco"].SetAsString(QLatin1String(copia[escolha]));
    // Server time, so the stamps of different stations can be compared.
    const QDateTime agora = ObterDataHoraServidor();
    if (inclusao) {
        d[u"cli_fun_cad"].SetAsInteger(Sessao().Usuario);
        d[u"cli_dt_cad"].SetAsDateTime(agora);
        // Changes only what the memo shows; the text is not part of this row and is stored later
        // by gravarTextosLongos.
        if (MemoBloqObs->toPlainText().trimmed().isEmpty())
            MemoBloqObs->setPlainText(QString::fromLatin1(kNotaNovoCliente));
    } else {
        d[u"cli_fun_alt"].SetAsInteger(Sessao().Usuario);
        d[u"cli_dt_alt"].SetAsDateTime(agora);
    }
    const QString contr = QueryPar[u"parcontricms"].AsString();
    // The client row carries a copy of the party's choice, with "I" written as "N"; other values
    // pass unchanged.
    d[u"clicontricms"].SetAsString(contr == QLatin1String("I") ? QStringLiteral("N") : contr);
    const int dia = d[u"clidiavenc"].AsInteger();
    // 0, also read from a null column, means no fixed day and passes; 1 and 31 are accepted, 32 or
    // -1 is refused.
    if (dia != 0 && (dia < 1 || dia > 31))
        throw TExcecaoDataSet(QStringLiteral("A data de vencimento deve estar entre 1 e 31."), &d[u"clidiavenc"], true);
    // Only the columns that changed are written, with their values bound.
    PrepararSQLGravacao(DsCli, QStringLiteral("cli"), {QStringLiteral("cliparcod")});
}

// Brings the rest of the screen in line with the current client. It also runs for an empty
// dataset, where codigo is 0 and the controls must be emptied, so each read of d is guarded by
// IsEmpty.
void TFormCli::QueryCliAfterScroll(TDataSet& d)
{
    const int codigo = d.IsEmpty() ? 0 : d[u"cliparcod"].AsInteger();
    carregarTextosLongos(codigo);
    // While the party is being edited or inserted it is left alone; reopening it would throw away
    // what has been typed.
    if (!QueryPar.IsEditing()) {
        QueryPar.Close();
        QueryPar.Open(codigo);
        // Run by hand for a party that was not found, so that the code and descriptions of the
        // previous one do not stay on screen.
        if (QueryPar.IsEmpty())
            QueryParAfterScroll(QueryPar);
    }
    const bool filial = !d.IsEmpty() && d[u"clista"].AsString() == QLatin1String("F");
    PanelMatriz->setVisible(filial);
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    if (PaginasCliente().AbrirTabelasLaterais)
        PaginasCliente().AbrirTabelasLaterais(*this, codigo);
    if (PaginasCliente().AbrirConsultas)
        PaginasCliente().AbrirConsultas(codigo);
    LivroPrecoCarregado = d.IsEmpty() ? 0 : d[u"clilpcod"].AsInteger();
    if (codigo > 0)
        AbrirCadastroParceiro(codigo);
    // A stored value outside the range 0 to 2 is shown as the nearest entry, so 7 selects entry 2.
    ComboVisita->setCurrentIndex(d.IsEmpty() ? 0 : qBound(0, d[u"cli_tipo_visita"].AsInteger(), 2));
    const QString copia = d.IsEmpty() ? QString() : d[u"clicopiaendereco"].AsString();
    ComboRepetir->setCurrentIndex(copia == QLatin1String("E")   ? 1
                                  : copia == QLatin1String("C") ? 2
                                  : copia == QLatin1String("T") ? 3
                                                                : 0);
    // Without a party row the status falls back to active, which is the starting choice for a new
    // client.
    const bool ativo = !QueryPar.Active() || QueryPar.IsEmpty() || QueryPar[u"parsit"].AsString() == QLatin1String("A");
    // The buttons are looked up by object name and used without a test, so these names must match
    // the ones given when the group is built.
    CliRGSituacao->findChild<QRadioButton*>(ativo ? QStringLiteral("CliRGSituacao_0") : QStringLiteral("CliRGSituacao_1"))
        ->setChecked(true);
    // The available limit is worked out by a database function for the current company and client,
    // so it costs one query per scroll. Without a client the edit is left blank.
    EditLimiteDisp->setText(codigo > 0 ? FormatFloat(QStringLiteral("#,##0.00"),
                                                     AbrirConsultaValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"),
                                                                        QVariantList{Sessao().Empresa, codigo})
                                                         .toDouble())
                                       : QString());
    // Snapshot of the management data as loaded. dadosGerenciaisAlterados compares the row with it
    // at save time to decide whether a log line is written.
    CliDGLog.clilim = d.IsEmpty() ? 0 : d[u"clilim"].AsFloat();
    CliDGLog.clibloq = d.IsEmpty() ? QString() : d[u"clibloq"].AsString();
    CliDGLog.clinegociacao = d.IsEmpty() ? QString() : d[u"clinegociacao"].AsString();
    CliDGLog.cli_plano_pagamento = d.IsEmpty() ? 0 : d[u"cli_plano_pagamento"].AsInteger();
    CliDGLog.cli_pv_desc = d.IsEmpty() ? 0 : d[u"cli_pv_desc"].AsFloat();
    CliDGLog.cli_perc_bon_troca_pv = d.IsEmpty() ? 0 : d[u"cli_perc_bon_troca_pv"].AsFloat();
}

void TFormCli::QueryParAfterScroll(TDataSet& d)
{
    MostrarCodigoRegistro(this, d);
    Componentes.PreencherDescricoes();
}

void TFormCli::QueryParAfterCancel(TDataSet&)
{
    // Ends what tbAlterarClick began: cancelling the edit gives the client back to the other
    // stations.
    liberarMarca();
}

void TFormCli::QueryCliAfterCancel(TDataSet& d)
{
    DsCliStateChange(DsCli);
    // Cancel restores only the columns of the row. The memos, the combos and the status buttons
    // are not bound to it, so the scroll work is repeated to reload them.
    QueryCliAfterScroll(d);
}

void TFormCli::QueryCliAfterDelete(TDataSet&)
{
    // The deletion is cached like other changes; this is what sends it to the database.
    AplicarAtualizacoesTransacao(DsCli);
}

void TFormCli::DsCliStateChange(TDataSource&)
{
    AtualizarBarraFerramentasPermissoes(&DsCli, this);
    const bool editando = QueryCli.IsEditing();
    // These controls depend on the management right alone, not on whether the client is being
    // edited. A line edit becomes read-only instead of disabled, so its text can still be selected
    // and copied.
    for (QWidget* w : Componentes.Marcados(QStringLiteral("gerencial"))) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!DireitoGerencial);
        else
            w->setEnabled(DireitoGerencial);
    }
    habilitarEdicao(editando);
}

// Memos are made read-only rather than disabled outside an edit, so long texts can still be
// scrolled and copied.
void TFormCli::habilitarEdicao(bool editando)
{
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao"))) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(!editando);
        else
            w->setEnabled(editando);
    }
    // These need both conditions: an edit under way and the management right.
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicaoGerencial")))
        w->setEnabled(editando && DireitoGerencial);
}

// ---- controls that change client columns ----------------------------------------------------------------------

void TFormCli::copiarEndereco(bool entrega)
{
    // Copies the commercial address of the party into the delivery or the billing columns of the
    // client. QueryCli must be in edit, which aplicarRepeticao has checked.
    TQuery& p = QueryPar;
    auto t = [&](const char* c) { return textoVazio(p[QString::fromLatin1(c)]); };
    auto por = [&](const char* c, const QVariant& v) { QueryCli[QString::fromLatin1(c)].SetValue(v); };
    // A missing municipality stays null instead of turning into code 0.
    const QVariant mun = p[u"parmuncod"].IsNull() ? QVariant() : QVariant(p[u"parmuncod"].AsInteger());
    if (entrega) {
        por("cliruaent", t("parrua"));
        por("clibaient", t("parbai"));
        por("clicepent", t("parcep"));
        por("climuncodent", mun);
        // The party keeps area code and number apart while the client has one column: "11" and
        // "33334444" become "1133334444".
        por("clifoneent", t("pardddfone") + t("parfone"));
        por("clifaxent", t("pardddfax") + t("parfax"));
        por("cli_ie_ent", t("parierg"));
        por("clinroent", t("parnro"));
        // The municipality's name and state are plain edits without a column, so they are copied
        // from the screen to match the code just written.
        edit("EditMunDesEnt")->setText(edit("EditParMunDes")->text());
        edit("EditMunUfEnt")->setText(edit("EditParMunUf")->text());
    } else {
        por("cliruacob", t("parrua"));
        por("clibaicob", t("parbai"));
        por("clicepcob", t("parcep"));
        por("climuncodcob", mun);
        por("clifonecob", t("pardddfone") + t("parfone"));
        por("clifaxcob", t("pardddfax") + t("parfax"));
        por("cliemailcob", t("paremail"));
        por("clinrocob", t("parnro"));
        edit("EditMunDesCob")->setText(edit("EditParMunDes")->text());
        edit("EditMunUfCob")->setText(edit("EditParMunUf")->text());
    }
}

void TFormCli::limparEndereco(bool entrega)
{
    // Clearing covers more than copiarEndereco writes: the coordinates and the contact are emptied
    // here but never copied. A new address column has to be added to this list, and to the copy if
    // it should be repeated.
    const QStringList entregaCols = {"clicepent", "cliruaent", "clinroent", "clibaient", "clilatitude", "clilongitude",
                                     "clifoneent", "clifaxent", "clicontent", "cli_ie_ent", "climuncodent"};
    const QStringList cobrancaCols = {"clicepcob", "cliruacob", "clinrocob", "clibaicob", "clifonecob", "clifaxcob",
                                      "clicontcob", "climuncodcob", "cliemailcob"};
    for (const QString& c : entrega ? entregaCols : cobrancaCols)
        QueryCli[c].Clear();
    if (entrega) {
        // The reference memo is not a column of the dataset; the emptied text reaches the database
        // through gravarTextosLongos.
        MemoRefEnt->clear();
        edit("EditMunDesEnt")->clear();
        edit("EditMunUfEnt")->clear();
    } else {
        MemoRefCob->clear();
        edit("EditMunDesCob")->clear();
        edit("EditMunUfCob")->clear();
    }
}

// Choice 1 copies to delivery, 2 to billing, 3 to both and 0 to neither. limpar, set when the user
// changes the combo, also empties the side that is not copied. The save passes false: with choice
// 1 it refreshes delivery and leaves a billing address typed by hand as it is.
void TFormCli::aplicarRepeticao(int escolha, bool limpar)
{
    // Also protects stored addresses when the combo is set from code while a client is merely
    // shown.
    if (!QueryCli.IsEditing())
        return;
    // Typed text still in the focused edit reaches its field first.
    if (auto* e = qobject_cast<TDBEdit*>(focusWidget()))
        e->GravarCampo();
    switch (escolha) {
    case 1:
        copiarEndereco(true);
        if (limpar)
            limparEndereco(false);
        break;
    case 2:
        copiarEndereco(false);
        if (limpar)
            limparEndereco(true);
        break;
    case 3:
        copiarEndereco(true);
        copiarEndereco(false);
        break;
    default:
        if (limpar) {
            limparEndereco(true);
            limparEndereco(false);
        }
    }
}

void TFormCli::ComboRepetirChange() { aplicarRepeticao(ComboRepetir->currentIndex(), true); }

void TFormCli::CheckBox8Click()
{
    if (!QueryCli.IsEditing())
        return;
    const bool todos = Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox8"))->isChecked();
    // The cast is not checked, so the tag "dias" may be given only to controls of type
    // TDBCheckBox.
    for (QWidget* c : Componentes.Marcados(QStringLiteral("dias")))
        static_cast<TDBCheckBox*>(c)->Field()->SetAsString(todos ? QStringLiteral("S") : QStringLiteral("N"));
}

void TFormCli::DBRGStatusChange()
{
    if (!QueryCli.IsEditing())
        return;
    // Index 1 is the branch choice; only then is the head office asked for.
    const bool filial = DBRGStatus->ItemIndex() == 1;
    PanelMatriz->setVisible(filial);
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    // A client that is head office of others cannot become a branch. A new client has no branches
    // yet, so only dsEdit is tested. A head office also points to itself, but its own row has
    // clista 'M' and the 'F' in the query leaves it out.
    if (filial && QueryCli.State() == TDataSetState::dsEdit
        && ExisteRegistro(QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0"),
                          QueryCli[u"cliparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser filial, pois é matriz de outro cliente."), tmInformacao);
        // Puts the choice back to head office, so the refused value is not saved.
        DBRGStatus->Escolher(0);
        PanelMatriz->hide();
        focusNextChild();
    }
}

void TFormCli::DBRadioGroup1Change()
{
    const bool funcionario = DBRadioGroup1->ItemIndex() == 2;
    DbEditRespAbasCod->setEnabled(funcionario);
    Componentes.Controle(QStringLiteral("sbRespAbas"))->setEnabled(funcionario);
    edit("EditRespAbasDes")->setEnabled(funcionario);
    LabelRespAbas->setStyleSheet(funcionario ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
    // The employee is cleared only during an edit, since a field cannot be changed outside one and
    // merely showing a client must not alter it.
    if (!funcionario && QueryCli.IsEditing()) {
        QueryCli[u"clirespabasfunparcod"].Clear();
        edit("EditRespAbasDes")->clear();
    }
}

// Warns as soon as the user leaves the document or the registration edit. It only informs: it
// compares the party's own registration and stops nothing, while the refusal at save time comes
// from regrasDocumento, which looks at the delivery registration.
void TFormCli::avisarDuplicado()
{
    if (!QueryPar.Active() || QueryPar.IsEmpty())
        return;
    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    const QString ie = textoVazio(QueryPar[u"parierg"]);
    if (doc.isEmpty() || ie.isEmpty() || doc == QLatin1String("*") || !confSim("conf_permite_cpf_repetido"))
        return;
    // The three columns come back as a list, read by position below. The document is compared by
    // its digits alone, and the client's own code is left out.
    const QVariantList r = AbrirConsultaValor(
                               QStringLiteral("select cliparcod,pardes,parfan from cli join par on parcod = cliparcod and "
                                              "parcnpjcpf = :0 and parierg =:1 and parcod <> :2 limit 1"),
                               QVariantList{ExtrairDigitos(doc), ie, QueryPar[u"parcod"].AsInteger()})
                               .toList();
    // With no match the list is empty, value(0) is an invalid variant and toInt gives 0, so no
    // message appears.
    if (r.value(0).toInt() > 0) {
        MostrarMensagem(QStringLiteral("Já existe um cliente com esse CNPJ e essa Inscrição Estadual.\r\nCodigo: %1\r\nRazão :%2")
                            .arg(r.value(0).toInt())
                            .arg(r.value(1).toString()),
                        tmAdvertencia);
        DBEdit5->setFocus();
    }
}

void TFormCli::DBEditParCNPJCPFExit()
{
    avisarDuplicado();
    if (QueryPar.Active() && !QueryPar.IsEmpty())
        Componentes.PreencherDescricoes(&DsPar);
}

void TFormCli::DBEdit5Exit() { avisarDuplicado(); }

// Fills street, district and municipality from a postal code, for any of the three addresses. The
// edit that was left decides the dataset, the columns and the controls; whatever is neither
// DBEdit13 nor DBEdit18 is taken as billing.
void TFormCli::ConsultarCEPEndereco(TDBEdit* Cep)
{
    const bool comercial = Cep == DBEdit13, entrega = Cep == DBEdit18;
    TDataSet& ds = comercial ? static_cast<TDataSet&>(QueryPar) : QueryCli;
    if (!ds.IsEditing())
        return;
    const QString cep = comercial ? QStringLiteral("parcep") : entrega ? QStringLiteral("clicepent") : QStringLiteral("clicepcob");
    const QString rua = comercial ? QStringLiteral("parrua") : entrega ? QStringLiteral("cliruaent") : QStringLiteral("cliruacob");
    const QString bai = comercial ? QStringLiteral("parbai") : entrega ? QStringLiteral("clibaient") : QStringLiteral("clibaicob");
    const QString mun = comercial ? QStringLiteral("parmuncod") : entrega ? QStringLiteral("climuncodent") : QStringLiteral("climuncodcob");
    TDBEdit* munEdit = comercial ? DBEditParMunCod : entrega ? DBEditMunCodEnt : DBEditMunCodCob;
    QLineEdit* munDes = edit(comercial ? "EditParMunDes" : entrega ? "EditMunDesEnt" : "EditMunDesCob");
    QLineEdit* munUf = edit(comercial ? "EditParMunUf" : entrega ? "EditMunUfEnt" : "EditMunUfCob");
    try {
        // Moves the typed text into the field first, because the tests and the lookup below read
        // the field and not the control.
        Cep->GravarCampo();
        TField& campoCep = ds[cep];
        // In an existing record an unchanged code starts no lookup, so just passing through the
        // edit costs nothing.
        if (ds.State() == TDataSetState::dsEdit && campoCep.AsString() == campoCep.OldValue().toString())
            return;
        // A street already filled in is kept. To look up a new code, the street has to be emptied
        // first.
        if (!textoVazio(ds[rua]).isEmpty())
            return;
        MostrarAguarde(2);
        // Its destructor closes the waiting window on every way out, also when the lookup throws.
        struct Aguarde {
            ~Aguarde() { FecharAguarde(); }
        } fechar;
        TConsultaCEP consulta(campoCep.AsString());
        munDes->clear();
        munUf->clear();
        // The commercial address is stored in capitals, the other two as the lookup returns them.
        ds[rua].SetAsString(comercial ? consulta.Logradouro.toUpper() : consulta.Logradouro);
        ds[bai].SetAsString(comercial ? consulta.Bairro.toUpper() : consulta.Bairro);
        // Text that is not a number gives 0; the municipality's name and state, emptied above,
        // then stay blank.
        const int codigo = consulta.Ibge.trimmed().toInt();
        ds[mun].SetAsInteger(codigo);
        if (codigo > 0) {
            // Setting the field from code is not leaving the edit, so its exit handler is called
            // by hand to do what it would do after typing.
            if (auto* ev = TEventosControle::Existente(munEdit); ev && ev->OnExit)
                ev->OnExit(munEdit);
        }
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormCli::bbConsultarCNPJClick()
{
    try {
        ConsultarCNPJReceita(QueryPar, QueryPar.State() == TDataSetState::dsInsert, edit("EditParMunDes"),
                             edit("EditParMunUf"));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// ---- long texts and the record-edit mark ----------------------------------------------------------------------

void TFormCli::carregarTextosLongos(int codigo)
{
    // The four long texts are read apart from QueryCli, in the column order used below. Code 0 or
    // a client not found gives an empty list, so every memo is emptied.
    QVariantList t;
    if (codigo > 0)
        t = AbrirConsultaValor(QStringLiteral("Select clirefent,clirefcob,clibloqobs,cliobs from cli where cliparcod = :0"),
                               codigo)
                .toList();
    // The texts as loaded are remembered so that gravarTextosLongos can tell which ones were
    // changed.
    m_refEnt = t.value(0).toString();
    m_refCob = t.value(1).toString();
    m_bloqObs = t.value(2).toString();
    m_obs = t.value(3).toString();
    MemoRefEnt->setPlainText(m_refEnt);
    MemoRefCob->setPlainText(m_refCob);
    MemoBloqObs->setPlainText(m_bloqObs);
    MemoObs->setPlainText(m_obs);
}

// Stores the memos with direct updates. The client row must already be applied, or the updates
// would find no row for a new client; tbGravarClick calls this afterwards, inside the same
// transaction.
void TFormCli::gravarTextosLongos(int codigo, bool inclusao)
{
    struct Texto {
        QPlainTextEdit* memo;
        QString* lembrado;
        const char* sql;
    };
    const Texto textos[] = {{MemoRefEnt, &m_refEnt, "update cli set clirefent = :0 where cliparcod = :1"},
                            {MemoRefCob, &m_refCob, "update cli set clirefcob = :0 where cliparcod = :1"},
                            {MemoObs, &m_obs, "update cli set cliobs = :0 where cliparcod = :1"},
                            {MemoBloqObs, &m_bloqObs, "update cli set clibloqobs = :0 where cliparcod = :1"}};
    for (const Texto& t : textos) {
        QString texto = t.memo->toPlainText();
        if (inclusao && t.memo == MemoBloqObs && texto.trimmed().isEmpty())
            texto = QString::fromLatin1(kNotaNovoCliente);
        // Only changed texts are written, apart from a new client's block note, which always is.
        // The remembered texts are not updated here: after a rollback they still differ, so the
        // next save writes them again, and after a good save the reload renews them.
        if (texto != *t.lembrado || (inclusao && t.memo == MemoBloqObs))
            ExecutarComando(QString::fromLatin1(t.sql), QVariantList{texto, codigo});
    }
}

void TFormCli::liberarMarca()
{
    if (m_marcado == 0)
        return;
    const int codigo = m_marcado;
    // Forgotten before the database call, so a failure there does not lead to a second attempt on
    // closing or in the destructor.
    m_marcado = 0;
    // Without a connection nothing is sent. Otherwise the user and session noted when the mark was
    // taken are used, so the release names that same mark.
    if (dbkuo().Connected())
        LiberarRegistroMarcado(QStringLiteral("cliente"), codigo, m_marcaUsuario, m_marcaSessao);
}

bool TFormCli::dadosGerenciaisAlterados() const
{
    const TQuery& d = QueryCli;
    // qFuzzyCompare works relative to the size of its arguments and is of no use around 0, so 1 is
    // added to both sides: limits 0 and 0 compare as 1 and 1, while 0 against 500 compares 1 with
    // 501 and counts as a change.
    return !qFuzzyCompare(1 + d[u"clilim"].AsFloat(), 1 + CliDGLog.clilim) || d[u"clibloq"].AsString() != CliDGLog.clibloq
           || d[u"clinegociacao"].AsString() != CliDGLog.clinegociacao
           || d[u"cli_plano_pagamento"].AsInteger() != CliDGLog.cli_plano_pagamento
           || !qFuzzyCompare(1 + d[u"cli_pv_desc"].AsFloat(), 1 + CliDGLog.cli_pv_desc)
           || !qFuzzyCompare(1 + d[u"cli_perc_bon_troca_pv"].AsFloat(), 1 + CliDGLog.cli_perc_bon_troca_pv);
}

// ---- toolbar --------------------------------------------------------------------------------------------------

void TFormCli::tbNovoClick()
{
    // Reset before Parceiro.Novo, while the client is not in edit, so aplicarRepeticao has nothing
    // to clear.
    ComboRepetir->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    Parceiro.Novo();
    // Empties the memos and the remembered texts, so that each text typed for the new client
    // counts as changed.
    carregarTextosLongos(0);
    DBEditParCNPJCPF->setFocus();
}

void TFormCli::tbAlterarClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0 || QueryCli.IsEditing())
        return;
    // Test and mark in one statement: two stations cannot both take the client.
    const int usuario = ObterCodigoUsuario().toInt();
    // A positive result is the user who holds the client, a negative one means the row is gone,
    // and 0 means the mark is now ours.
    const int dono = MarcarRegistroSeLivre(QStringLiteral("cliente"), codigo, usuario);
    if (dono > 0) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :")
                            + Lookups::Parceiro.Descricao(dono)
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    if (dono < 0)
        return; // deleted meanwhile
    // Noted before the edit starts, so that cancelling, closing or saving can release exactly this
    // mark.
    m_marcado = codigo;
    m_marcaUsuario = usuario;
    m_marcaSessao = Sessao().Numero;
    Parceiro.Alterar();
}

void TFormCli::tbGravarClick()
{
    if (!QueryPar.IsEditing() && !QueryCli.IsEditing())
        return;
    // Tells a failure in the checks, where the rows are still in edit, from one after posting,
    // where they have to be put back into edit.
    bool postado = false;
    try {
        // 1. The code typed in the focused edit must exist.
        Componentes.ValidarCodigoExistente(focusWidget());
        // 2. Party rules (with the client's, and the client row's post inside them).
        const bool inclusao = QueryCli.State() == TDataSetState::dsInsert
                              || QueryCli.UpdateStatus() == TUpdateStatus::usInserted;
        // Posting the party also posts the client through regrasCliente; the client is posted
        // directly only when the party is not in edit. inclusao has to be read before this,
        // because Post ends the insert state.
        if (QueryPar.IsEditing())
            QueryPar.Post();
        else
            QueryCli.Post();
        postado = true;
        // Both answers are taken now, before anything is applied or reloaded, as the reload renews
        // the snapshot they are compared with.
        const bool tiposCobranca = PaginasCliente().TiposCobrancaAlterados && PaginasCliente().TiposCobrancaAlterados(*this);
        const bool registrarLog = dadosGerenciaisAlterados() || tiposCobranca;

        // 3. and 4. One transaction for everything of the save.
        MostrarAguarde(2);
        struct Aguarde {
            ~Aguarde() { FecharAguarde(); }
        } fechar;
        const int codigo = QueryPar[u"parcod"].AsInteger();
        TControleTransacao::Iniciar(this);
        try {
            // The party goes first, as the client's row takes its key from it.
            QueryPar.ApplyUpdates();
            // A new client was posted with the code the party had when the row was created. If
            // that differs from the final one, the key and a head office's pointer to itself are
            // corrected before the row is applied.
            if (QueryCli[u"cliparcod"].AsInteger() != codigo) {
                m_completandoChave = true;
                try {
                    QueryCli.Edit();
                    QueryCli[u"cliparcod"].SetAsInteger(codigo);
                    if (QueryCli[u"clista"].AsString() == QLatin1String("M"))
                        QueryCli[u"cliparcodm"].SetAsInteger(codigo);
                    QueryCli.Post();
                } catch (...) {
                    // Must be reset on failure too: left on, it would make the next save skip
                    // every check in QueryCliBeforePost.
                    m_completandoChave = false;
                    throw;
                }
                m_completandoChave = false;
            }
            QueryCli.ApplyUpdates();
            // The log line holds the new values. They are inserted by position, so their order
            // must follow the columns of clidglog. The limit is rounded to a whole number, so
            // 1500.75 is logged as 1501.
            if (registrarLog)
                ExecutarComando(QStringLiteral(" insert into clidglog values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)"),
                                QVariantList{Sessao().Empresa, codigo, ObterDataHoraServidor(), Sessao().Usuario,
                                             std::round(QueryCli[u"clilim"].AsFloat()), QueryCli[u"clibloq"].AsString(),
                                             QueryCli[u"clinegociacao"].AsString(),
                                             QueryCli[u"cli_plano_pagamento"].Value(),
                                             tiposCobranca ? QStringLiteral("S") : QStringLiteral("N"),
                                             QueryCli[u"cli_pv_desc"].Value(), QueryCli[u"cli_perc_bon_troca_pv"].Value()});
            // The side tables follow the client row, so the client they belong to is already
            // there.
            if (PaginasCliente().GravarTabelasLaterais)
                PaginasCliente().GravarTabelasLaterais(*this, codigo);
            gravarTextosLongos(codigo, inclusao);
            // A new client's defaults belong to its save: it is never left without them.
            if (inclusao)
                AbrirConsultaValor(QStringLiteral("select fccpmens from f_inserir_cliente_padrao(:0)"), codigo);
            LiberarRegistroMarcado(QStringLiteral("cliente"), codigo, m_marcaUsuario, m_marcaSessao);
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // Takes back the whole save and passes the error on to the handlers below, which show
            // it.
            TControleTransacao::Cancelar(this);
            throw;
        }
        // Cleared only after the commit; if the save fails, the screen still knows its mark and
        // can release it later.
        m_marcado = 0;
        // 5. Marked applied, then the client is loaded again (with its defaults).
        QueryPar.CommitUpdates();
        // The cached changes are dropped only now that the database has them. Done before the
        // commit, a rollback would leave nothing to save again.
        QueryCli.CommitUpdates();
        if (PaginasCliente().TabelasLaterais)
            for (TDataSet* d : PaginasCliente().TabelasLaterais(*this))
                d->CommitUpdates();
        // Reopening runs QueryCliAfterScroll, which reloads the whole screen and takes a new
        // snapshot of the management data.
        QueryCli.Close();
        QueryCli.Open(codigo);
    } catch (const TExcecaoDataSet& e) {
        // Carries the field at fault, and the page control is passed along so that the field can
        // be shown. This handler and the one for EAbort must stay ahead of std::exception, which
        // would otherwise catch them.
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing of the save reached the database: the client is back in edit as typed, to be saved again.
        if (postado && !QueryPar.IsEditing())
            QueryPar.Edit();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCli::tbExcluirClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0 || QueryCli.IsEditing())
        return;
    struct Guarda {
        const char* sql;
        const char* mensagem;
    };
    // Each entry is a query with the client's code as :0 and the message shown if it finds a row.
    // Another table that refers to clients needs just one more entry.
    static const Guarda guardas[] = {
        {"select cliparcodm from cli where clista = 'F' and cliparcodm=:0 limit 1",
         "Exclusão Rejeitada. Cliente possui filial (is)!"},
        {"select pvcod from pv where pvcliparcod=:0 limit 1",
         "Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"},
        {"select cprcod from cpr where cprparcod=:0 limit 1",
         "Exclusão Rejeitada. Cliente está sendo utilizado em Contas a Pagar e a Receber!"},
    };
    // Stops at the first obstacle, so the user sees one message at a time.
    for (const Guarda& g : guardas)
        if (ExisteRegistro(QString::fromUtf8(g.sql), codigo)) {
            MostrarMensagem(QString::fromUtf8(g.mensagem), tmInformacao);
            return;
        }
    // Any holder of the mark blocks the deletion, the current user included, who may have the
    // client open for change elsewhere.
    if (const int dono = ObterUsuarioEmAlteracao(QStringLiteral("cliente"), codigo); dono != 0) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :")
                            + Lookups::Parceiro.Descricao(dono)
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    try {
        // The deletion runs through DsCli, and QueryCliAfterDelete sends it to the database.
        // Afterwards the screen is emptied by opening code 0.
        if (ConfirmarExcluirRegistro(DsCli, QueryPar[u"pardes"].AsString(), QStringLiteral("o Cliente")))
            Parceiro.Abrir(0);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Loads the client again, since after a failed deletion the dataset may no longer show the
        // row that still exists.
        Parceiro.Abrir(codigo);
    }
}

void TFormCli::tbBuscarClick()
{
    // Choosing a result moves the dataset to another client, so the search does not open during an
    // edit.
    if (QueryCli.IsEditing())
        return;
    // The address columns of the list are those of delivery. The left join keeps clients without a
    // delivery municipality in the result, and rows with status "I" are shown in red.
    MostrarPesquisaCampos(
        QStringLiteral("select cliparcod, cast(clibloq as varchar(1)) as Bloqueado, cast(parsit as varchar(1)) as Status, "
                       "parcnpjcpf as CNPJCPF, pardes as Descrição,parfan as Fantasia,mundes as Municipio,cliruaent as "
                       "Logradouro,clibaient as Bairro, munufsigla as UF from cli join par on cliparcod=parcod left join "
                       "mun on climuncodent=muncod where pardes like :0 order by pardes"),
        &DsCli, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)}, &QueryPar[u"parcnpjcpf"], true, false);
}

void TFormCli::tbFichaClick()
{
    const int codigo = CodigoCliente();
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque um Cliente."), tmInformacao);
        return;
    }
    if (PaginasCliente().ImprimirFicha)
        PaginasCliente().ImprimirFicha(codigo);
}

void TFormCli::tbSairClick() { close(); }

} // namespace tavoren

