/*
 * Supplies the client's part of a register whose toolbar flow, party row and transaction belong to
 * the base class TFormCadastroParceiro. AoCarregar fills the controls that have no column behind
 * them and remembers the values a later save compares against. On a save, the rules check and
 * complete the row, reporting a refusal as a TExcecaoDataSet that carries the field at fault, and
 * GravarDependentes then writes the log and hands over to the side tables and consultations. Those
 * are reached through the hooks of PaginasCliente, each tested before its call because it may be
 * empty. The address repeat is shared by its combo and by the save, so both copy by the same
 * table.
 */
#include "UnFormCli.h"

#include "ClienteConsultas.h"
#include "ClienteTabelasLateraisTela.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "reports/UnRelatorioJasper.h"

#include <QRadioButton>

#include <cmath>

namespace tavoren {

namespace {

// AntesGravarPapel both writes this text and later compares the memo with it to decide whether to
// clear it. If the wording changes, notes already saved with the old wording no longer match and
// stay in the memo after the client is released.
const char* const kNotaNovoCliente = "CLIENTE NAO ANALISADO PELO CREDITO";

// Null, empty and blank-only columns all come out as an empty text, so callers need a single
// isEmpty test, and padding around a value does not spoil a comparison.
QString textoVazio(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }

// Repeating the commercial address: the party's column (a phone joins two) into the delivery and the billing
// address's; a row without a party column is only cleared.
struct TRepeticao {
    // de2 is appended to de without a separator. A null entrega or cobranca means that address has
    // no such column, so the row is skipped for it.
    const char *de, *de2, *entrega, *cobranca;
};
// The state registration goes to the delivery address alone and the e-mail to the billing address
// alone. Contact, latitude and longitude have no source: a copy leaves what was typed there, while
// blanking clears them. An address column added to the screen needs a row here too, or the repeat
// would leave its old value beside the new address.
const TRepeticao kRepeticao[] = {
    {"parrua", nullptr, "cliruaent", "cliruacob"},          {"parbai", nullptr, "clibaient", "clibaicob"},
    {"parcep", nullptr, "clicepent", "clicepcob"},          {"parmuncod", nullptr, "climuncodent", "climuncodcob"},
    {"pardddfone", "parfone", "clifoneent", "clifonecob"}, {"pardddfax", "parfax", "clifaxent", "clifaxcob"},
    {"parierg", nullptr, "cli_ie_ent", nullptr},           {"paremail", nullptr, nullptr, "cliemailcob"},
    {"parnro", nullptr, "clinroent", "clinrocob"},          {nullptr, nullptr, "clicontent", "clicontcob"},
    {nullptr, nullptr, "clilatitude", nullptr},            {nullptr, nullptr, "clilongitude", nullptr}};

} // namespace

TPaginasCliente& PaginasCliente()
{
    // Built on the first call, so a unit can plug in its hooks whatever the order in which the
    // units are initialised. There is one set of hooks for the program, which is why each hook
    // receives the form it must work on.
    static TPaginasCliente paginas;
    return paginas;
}


// ---- creation -------------------------------------------------------------------------------------------------

TFormCli::TFormCli(QWidget* parent)
    : TFormCadastroParceiro({.Tabela = QStringLiteral("cli"),
                             .Chave = QStringLiteral("cliparcod"),
                             .Declaracao = &DeclaracaoFormCli(),
                             .Classe = QStringLiteral("TFormCli"),
                             .Substantivo = QStringLiteral("o Cliente"),
                             .FecharSemPerguntar = true,
                             .TeclasSemPaginas = true},
                            parent)
{
    QueryCli.Name = QStringLiteral("QueryCli");
    // From now on an error no handler catches is shown as a warning.
    InstalarManipuladorExcecao(MostrarExcecaoAplicacao);
    // Creates the declared components and fills the pointers bound with Em. It has to come before
    // the two Montar calls at the end, which place their panels on pages created here.
    Montar();
    // The lambdas here capture the screen and read its controls when called, so the base gets what
    // is on the screen at that moment and not what was there at construction.
    Parceiro.TextoMunicipio = [this] { return DBEditParMunCod->text(); };
    // This choice has no column of its own in the declaration: AoCarregar sets it from parsit, and
    // the base reads the chosen index back through this hook (0 Ativo, 1 Inativo).
    Parceiro.SituacaoEscolhida = [this] { return CliRGSituacao->property("ItemIndex").toInt(); };
    Parceiro.ExigirContribuinteICMS = true;
    Parceiro.RegrasDocumento = [this](TDataSet& d, bool) { regrasDocumento(d); };
    Parceiro.UsarMarca(QStringLiteral("cliente"),
                       QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :"),
                       QStringLiteral("Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :"));
    // Read once per screen, before the side tables are built, since their panels are enabled by
    // it. A right granted or withdrawn while the register is open takes effect when the screen is
    // created again.
    DireitoGerencial = ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente();
    MontarTabelasLateraisCliente(*this);
    MontarConsultasCliente(*this);
}

// ---- the client row ------------------------------------------------------------------------------------------

void TFormCli::AoNovoPapel(TDataSet& d)
{
    // A new client starts blocked, because clibloq is declared with the default "S"; this gives
    // that block its date, taken from the server's clock and not from the workstation's.
    d[u"clibloqd"].SetAsDateTime(ObterDataHoraServidor());
}

// Refuses a second client with the same document and the same delivery state registration. With
// conf_permite_cpf_repetido on, a document may repeat as long as that registration differs: two
// clients may share one CNPJ with registrations 111 and 222, but not both with 111. The address
// repeat runs first because it may itself fill cli_ie_ent from parierg, and the checks below must
// see the copied value.
void TFormCli::regrasDocumento(TDataSet& Par)
{
    // The repeat choice is applied again so that a changed commercial address reaches the copied ones.
    if (QueryCli.IsEditing())
        aplicarRepeticao(ComboRepetir->currentIndex(), false);
    // A document of "*" is exempt from the duplicate rule, and so is every document when the
    // setting is off; in both cases the delivery registration is not demanded here either.
    const QString doc = textoVazio(Par[u"parcnpjcpf"]);
    if (doc == QLatin1String("*") || !ConfSim(QStringLiteral("conf_permite_cpf_repetido")))
        return;
    TField& ieEnt = QueryCli[u"cli_ie_ent"];
    if (textoVazio(ieEnt).isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Preencha a Inscrição Estadual de Entrega."), &ieEnt, true);
    // The party's own code is left out of the search, otherwise saving an existing client again
    // would find itself.
    if (ExisteRegistro(QStringLiteral("select parcod from par join cli on cliparcod = parcod where parcnpjcpf =:0 and "
                                      "cli_ie_ent = :1 and parcod <> :2"),
                       QVariantList{doc, ieEnt.AsString(), Par[u"parcod"].AsInteger()}))
        throw TExcecaoDataSet(
            QStringLiteral("Já existe um cliente com mesmo CNPJ/CPF e mesma Inscrição Estadual de Entrega Informada."),
            &ieEnt, true);
}

// Checks and completes the client row before posting it. The side tables and the payment plan are
// checked for an existing client even when its client row is not being edited; the rest needs the
// row in edit.
void TFormCli::RegrasPapel(TDataSet&, bool Inclusao)
{
    if (!Inclusao) {
        if (PaginasCliente().ValidarTabelasLaterais)
            PaginasCliente().ValidarTabelasLaterais(*this);
        TField& plano = QueryCli[u"cli_plano_pagamento"];
        if (plano.AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o plano de pagamento padrão"), &plano, true);
    }
    // With the client row not in edit there is nothing to complete or post, and setting fields on
    // it would be out of place.
    if (!QueryCli.IsEditing())
        return;
    // The plan and the term are management data, which a user without the right cannot type, so
    // empty ones are filled here. Both queries share the same ending and so read the same plan:
    // with plans 3 (no term), 5 (0) and 8 (30), both take plan 3. Values already present are kept.
    if (!DireitoGerencial) {
        // A cash plan: one instalment due at once (average term 0).
        const QString aVista = QStringLiteral(" from plpg where coalesce(plpgpzmedio, 0) <= 0 order by plpgcod limit 1");
        if (QueryCli[u"cli_plano_pagamento"].IsNull())
            QueryCli[u"cli_plano_pagamento"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgcod") + aVista));
        if (QueryCli[u"clipz"].IsNull())
            QueryCli[u"clipz"].SetValue(AbrirConsultaValor(QStringLiteral("select plpgpzmedio") + aVista));
    }
    // A branch must name its head office. Both the column and the radio button are consulted, so
    // the message appears when the user has Filial chosen on the screen.
    if (QueryCli[u"clista"].AsString() != QLatin1String("M") && QueryCli[u"cliparcodm"].AsInteger() <= 0
        && DBRGStatus->ItemIndex() == 1)
        throw TExcecaoDataSet(QStringLiteral("Informe a empresa matriz deste cliente."), &QueryCli[u"cliparcodm"], true);
    QueryCli.Post();
}

// Last completion of the client row before it is stored: derived columns, controls without a
// column, and the checks that need the final values. An exception from any check stops the row
// from being stored.
void TFormCli::AntesGravarPapel(TDataSet& d)
{
    // A new row that was posted to the cache and is then edited again is in dsEdit but still has
    // the status usInserted. Testing both keeps it counted as an inclusion, so it gets the
    // creation stamp and not the change stamp.
    const bool inclusao = d.State() == TDataSetState::dsInsert || d.UpdateStatus() == TUpdateStatus::usInserted;
    // A head office is its own: also once a new party's code reaches the row.
    if (d[u"clista"].AsString() == QLatin1String("M"))
        d[u"cliparcodm"].SetAsInteger(d[u"cliparcod"].AsInteger());
    ValidarCamposObrigatorios(d);

    // A CPF has 11 digits and a CNPJ 14, so more than 11 characters means a company. An empty
    // document or "*" takes the other branch and is asked for the birth date when the setting
    // requires it.
    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    // Description 1 of the municipality lookup is its state, the same value the screen shows in
    // EditMunUfEnt; an unknown municipality gives an empty state.
    if (doc.size() > 11) {
        // A company: the delivery state registration must be valid in the state of the delivery municipality.
        const QString uf = Lookups::Municipio.Descricoes(d[u"climuncodent"].AsInteger()).value(1);
        const QString ie = d[u"cli_ie_ent"].AsString();
        if (InscricaoEstadualInvalida(ie, uf))
            throw TExcecaoDataSet(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado %1.").arg(uf),
                                  &d[u"cli_ie_ent"], true);
    } else if (ConfSim(QStringLiteral("conf_clidtnasc_required")) && d[u"clidnasc"].IsNull()) {
        throw TExcecaoDataSet(QStringLiteral("Informe a data de nascimento."), &d[u"clidnasc"], true);
    }
    Validar::Intervalo(d[u"cli_perc_bon_troca_pv"],
                       QStringLiteral("O percentual de desconto para troca e bonificação não pode ultrapassar 100%."), 0,
                       100);
    // Option 2 is Funcionário, the one choice that needs an employee's code; DBRadioGroup1Change
    // clears that code for the other two.
    if (ConfSim(QStringLiteral("conf_usa_abastecimento"))
        && d[u"clirespabas"].AsInteger() == 2 && d[u"clirespabasfunparcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe o responsável pelo abastecimento."), &d[u"clirespabasfunparcod"],
                              true);
    // The combo has no column of its own, so its index is stored by hand. No selection is -1 in Qt
    // and is stored as 0, Semanal.
    d[u"cli_tipo_visita"].SetAsInteger(qMax(0, ComboVisita->currentIndex()));
    // Indexed by the position in ComboRepetir: 1 Entrega gives "E", 2 Cobrança "C", 3 both "T".
    // AoCarregar turns the letter back through the text "ECT", so the two orders must change
    // together; position 0 is stored as null.
    static const char* const copia[] = {"", "E", "C", "T"};
    const int escolha = qBound(0, ComboRepetir->currentIndex(), 3);
    if (escolha == 0)
        d[u"clicopiaendereco"].Clear();
    else
        d[u"clicopiaendereco"].SetAsString(QLatin1String(copia[escolha]));
    const QDateTime agora = ObterDataHoraServidor();
    // The creation columns are written while the row is an inclusion and the change columns
    // afterwards, so a later save does not overwrite who registered the client and when.
    d[inclusao ? u"cli_fun_cad" : u"cli_fun_alt"].SetAsInteger(Sessao().Usuario);
    d[inclusao ? u"cli_dt_cad" : u"cli_dt_alt"].SetAsDateTime(agora);
    // A note typed by the user is kept; the standard one fills an empty memo of a new client.
    if (inclusao && MemoBloqObs->toPlainText().trimmed().isEmpty())
        MemoBloqObs->setPlainText(QString::fromLatin1(kNotaNovoCliente));
    // Released, a client is no longer one the credit department has not analysed: that note goes with the block.
    else if (!inclusao && d[u"clibloq"].AsString() == QLatin1String("N")
             && MemoBloqObs->toPlainText().trimmed() == QLatin1String(kNotaNovoCliente))
        MemoBloqObs->clear();
    // The party distinguishes S, N and I (Isento), while the client's copy keeps exempt clients
    // together with non-contributors: "I" is stored as "N", the other values unchanged.
    const QString contr = QueryPar[u"parcontricms"].AsString();
    d[u"clicontricms"].SetAsString(contr == QLatin1String("I") ? QStringLiteral("N") : contr);
    // 0 stands for no due day and passes; otherwise the day must be from 1 to 31, so 32 and -1 are
    // refused.
    const int dia = d[u"clidiavenc"].AsInteger();
    if (dia != 0 && (dia < 1 || dia > 31))
        throw TExcecaoDataSet(QStringLiteral("A data de vencimento deve estar entre 1 e 31."), &d[u"clidiavenc"], true);
}

// Writes what hangs on the client row, in this order: the management log, the side tables, the
// consultations' changes and, for a new client, the defaults. The code comes as a parameter
// because a new client's rows need the code given to it by this save.
void TFormCli::GravarDependentes(bool inclusao, int codigo)
{
    // Worked out before the condition and not inside it: the answer is also a column of the log
    // row, and the || would skip the question whenever one of the watched columns had already
    // changed.
    const bool tiposCobranca = PaginasCliente().TiposCobrancaAlterados && PaginasCliente().TiposCobrancaAlterados(*this);
    // One log row is written when any column watched by CliDGLog differs from its loaded value or
    // the collection types changed. The insert names no columns, so the eleven values must follow
    // the table's own column order. The credit limit is logged in whole units: 1500.60 is written
    // as 1501.
    if (CliDGLog.Alterados(QueryCli) || tiposCobranca)
        ExecutarComando(QStringLiteral(" insert into clidglog values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10)"),
                        QVariantList{Sessao().Empresa, codigo, ObterDataHoraServidor(), Sessao().Usuario,
                                     std::round(QueryCli[u"clilim"].AsFloat()), QueryCli[u"clibloq"].AsString(),
                                     QueryCli[u"clinegociacao"].AsString(), QueryCli[u"cli_plano_pagamento"].Value(),
                                     tiposCobranca ? QStringLiteral("S") : QStringLiteral("N"),
                                     QueryCli[u"cli_pv_desc"].Value(), QueryCli[u"cli_perc_bon_troca_pv"].Value()});
    if (PaginasCliente().GravarTabelasLaterais)
        PaginasCliente().GravarTabelasLaterais(*this, codigo);
    // The last argument tells whether the price book differs from the one remembered by
    // AoCarregar: loaded with book 4 and saved with 7 gives true, saved with 4 again gives false.
    if (PaginasCliente().GravarConsultas)
        PaginasCliente().GravarConsultas(*this, codigo, QueryCli[u"clilpcod"].AsInteger() != LivroPrecoCarregado);
    // A new client's defaults belong to its save: it is never left without them.
    if (inclusao)
        AbrirConsultaValor(QStringLiteral("select fccpmens from f_inserir_cliente_padrao(:0)"), codigo);
}

// Applying the rows is the work of GravarTabelasLaterais. This step makes the cached changes the
// datasets' accepted state, so that a later save does not send the same rows again.
void TFormCli::AposGravar()
{
    // The side tables' cache is marked applied; the client is loaded again (with its defaults) after this.
    if (PaginasCliente().TabelasLaterais)
        for (TDataSet* d : PaginasCliente().TabelasLaterais(*this))
            d->CommitUpdates();
}

// Brings the screen into line with the client just loaded. Code 0 means no client: the row may be
// empty, so each read below has a value for that case.
void TFormCli::AoCarregar(int codigo)
{
    TDataSet& d = QueryCli;
    const bool filial = !d.IsEmpty() && d[u"clista"].AsString() == QLatin1String("F");
    PanelMatriz->setVisible(filial);
    // The strip is shown when at least one of its two panels has something to show. isHidden is
    // used because it reports the panel's own setting; isVisible would also be false whenever the
    // surrounding strip or page is not showing, and the strip could then not be brought back by
    // it.
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    if (PaginasCliente().AbrirTabelasLaterais)
        PaginasCliente().AbrirTabelasLaterais(*this, codigo);
    if (PaginasCliente().AbrirConsultas)
        PaginasCliente().AbrirConsultas(*this, codigo);
    // Kept for GravarDependentes, which compares it with the book being saved.
    LivroPrecoCarregado = d.IsEmpty() ? 0 : d[u"clilpcod"].AsInteger();
    if (codigo > 0)
        AbrirCadastroParceiro(codigo);
    // Codes outside 0 to 2 are brought to the nearest of the three visit options, so a null or
    // unexpected value still selects one.
    ComboVisita->setCurrentIndex(d.IsEmpty() ? 0 : qBound(0, d[u"cli_tipo_visita"].AsInteger(), 2));
    const QString copia = d.IsEmpty() ? QString() : d[u"clicopiaendereco"].AsString();
    // Reverses the letters stored by AntesGravarPapel: "T" is at position 2, so the combo goes to
    // 3. A letter not in the list gives -1 + 1 = 0, Não Repetir. The length test is needed because
    // an empty text is found at position 0 and would select Entrega.
    ComboRepetir->setCurrentIndex(copia.size() == 1 ? QStringLiteral("ECT").indexOf(copia) + 1 : 0);
    // With no party row loaded the situation shows as Ativo, which is what a new client starts
    // from.
    const bool ativo = !QueryPar.Active() || QueryPar.IsEmpty() || QueryPar[u"parsit"].AsString() == QLatin1String("A");
    CliRGSituacao->findChild<QRadioButton*>(ativo ? QStringLiteral("CliRGSituacao_0") : QStringLiteral("CliRGSituacao_1"))
        ->setChecked(true);
    // Calculated for the company of the session each time a client is loaded; typing another limit
    // does not refresh it until the next load.
    EditLimiteDisp->setText(
        codigo > 0 ? FormatFloat(QStringLiteral("#,##0.00"), LimiteDisponivelCliente(Sessao().Empresa, codigo))
                   : QString());
    // Takes the values the next save is compared with. Without it the comparison would use the
    // previous client's values.
    CliDGLog.Guardar(d);
}

// Fields tagged "gerencial" follow the right alone, whatever the state, while controls tagged
// "edicaoGerencial" need both the right and an edit in progress.
void TFormCli::AoMudarEstado(bool editando)
{
    Componentes.Habilitar(QStringLiteral("gerencial"), DireitoGerencial);
    Componentes.Habilitar(QStringLiteral("edicaoGerencial"), editando && DireitoGerencial);
}

// Each guard is a query, the message shown when it finds a row, and its parameter. The first one
// must ask for clista = 'F': a head office carries its own code in cliparcodm, so without that
// test it would count as its own branch and could not be deleted.
QList<TGuardaExclusao> TFormCli::GuardasExclusao(int codigo)
{
    return {{QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Cliente possui filial (is)!"), codigo},
            {QStringLiteral("select pvcod from pv where pvcliparcod=:0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"), codigo},
            GuardaContasParceiro(
                codigo, QStringLiteral("Exclusão Rejeitada. Cliente está sendo utilizado em Contas a Pagar e a Receber!"))};
}

// ---- controls that change client columns ----------------------------------------------------------------------

void TFormCli::repetirEndereco(bool entrega, bool copiar)
{
    // Completes the names of the screen's description edits, such as EditMunDesEnt and
    // EditMunUfCob, which must keep these endings in the declaration.
    const QString sufixo = entrega ? QStringLiteral("Ent") : QStringLiteral("Cob");
    for (const TRepeticao& r : kRepeticao) {
        const char* coluna = entrega ? r.entrega : r.cobranca;
        if (!coluna || (copiar && !r.de))
            continue;
        // With copiar true the source column is known to exist here, because rows without one were
        // skipped above. A numeric source, such as a code, is copied as an integer and a null one
        // stays null instead of becoming 0. Text is trimmed and joined: area code "47" and phone
        // "33445566" give "4733445566".
        TField& f = QueryCli[QString::fromLatin1(coluna)];
        if (!copiar)
            f.Clear();
        else if (const TField& de = QueryPar[QString::fromLatin1(r.de)]; de.IsNumeric())
            f.SetValue(de.IsNull() ? QVariant() : QVariant(de.AsInteger()));
        else
            f.SetValue(textoVazio(de) + (r.de2 ? textoVazio(QueryPar[QString::fromLatin1(r.de2)]) : QString()));
    }
    // The municipality's name and state are plain edits filled by the lookup, not columns, so
    // copying the code does not change them. They are taken from the commercial address's edits,
    // or blanked with the code.
    edit(("EditMunDes" + sufixo).toLatin1())->setText(copiar ? edit("EditParMunDes")->text() : QString());
    edit(("EditMunUf" + sufixo).toLatin1())->setText(copiar ? edit("EditParMunUf")->text() : QString());
    if (!copiar)
        (entrega ? MemoRefEnt : MemoRefCob)->clear();
}

// With limpar true, as the combo calls it, the address not chosen is blanked. With limpar false,
// as the save calls it, that address is left as typed, so saving does not erase an address the
// user filled by hand.
void TFormCli::aplicarRepeticao(int escolha, bool limpar)
{
    if (!QueryCli.IsEditing())
        return;
    // Typed text still in the focused edit reaches its field first.
    if (auto* e = qobject_cast<TDBEdit*>(focusWidget()))
        e->GravarCampo();
    // Position 1 is Entrega, 2 Cobrança and 3 both. Choosing 1 in the combo copies into the
    // delivery address and blanks the billing one; choosing 0 blanks both. On a save, 1 refreshes
    // the delivery address and 0 changes nothing.
    const bool entrega = escolha == 1 || escolha == 3, cobranca = escolha == 2 || escolha == 3;
    if (entrega || limpar)
        repetirEndereco(true, entrega);
    if (cobranca || limpar)
        repetirEndereco(false, cobranca);
}

void TFormCli::ComboRepetirChange() { aplicarRepeticao(ComboRepetir->currentIndex(), true); }

void TFormCli::CheckBox8Click()
{
    if (!QueryCli.IsEditing())
        return;
    // Sets the visit days to S or N together through their fields, so that they are saved with the
    // row. The cast below relies on the tag "dias" being put on column-bound check boxes and on no
    // other kind of control.
    const bool todos = Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox8"))->isChecked();
    for (QWidget* c : Componentes.Marcados(QStringLiteral("dias")))
        static_cast<TDBCheckBox*>(c)->Field()->SetAsString(todos ? QStringLiteral("S") : QStringLiteral("N"));
}

void TFormCli::DBRGStatusChange()
{
    if (!QueryCli.IsEditing())
        return;
    const bool filial = DBRGStatus->ItemIndex() == 1;
    PanelMatriz->setVisible(filial);
    PanelOculto->setVisible(!PanelCabecasGado->isHidden() || filial);
    // A client that other clients name as head office cannot itself become a branch. The search is
    // made in dsEdit alone, since a client still being inserted has no branches yet.
    if (filial && QueryCli.State() == TDataSetState::dsEdit
        && ExisteRegistro(QStringLiteral("select cliparcodm from cli where clista = 'F' and cliparcodm=:0"),
                          QueryCli[u"cliparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Este cliente não pode ser filial, pois é matriz de outro cliente."), tmInformacao);
        DBRGStatus->Escolher(0);
        PanelMatriz->hide();
        focusNextChild();
    }
}

// The employee's code, its button and its description are usable while option 2 (Funcionário) is
// chosen. Leaving that option during an edit also clears the code, so that the row does not keep
// an employee who is no longer responsible; while browsing, the stored code is left alone.
void TFormCli::DBRadioGroup1Change()
{
    const bool funcionario = DBRadioGroup1->ItemIndex() == 2;
    DbEditRespAbasCod->setEnabled(funcionario);
    Componentes.Controle(QStringLiteral("sbRespAbas"))->setEnabled(funcionario);
    edit("EditRespAbasDes")->setEnabled(funcionario);
    LabelRespAbas->setStyleSheet(funcionario ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
    if (!funcionario && QueryCli.IsEditing()) {
        QueryCli[u"clirespabasfunparcod"].Clear();
        edit("EditRespAbasDes")->clear();
    }
}

// An early warning as the user leaves the document or the registration, which does not stop the
// save. It compares the party's registration (parierg), while regrasDocumento refuses the save on
// the delivery one. Nothing is asked until both values are filled.
void TFormCli::avisarDuplicado()
{
    if (!QueryPar.Active() || QueryPar.IsEmpty())
        return;
    const QString doc = textoVazio(QueryPar[u"parcnpjcpf"]);
    const QString ie = textoVazio(QueryPar[u"parierg"]);
    if (doc.isEmpty() || ie.isEmpty() || doc == QLatin1String("*")
        || !ConfSim(QStringLiteral("conf_permite_cpf_repetido")))
        return;
    const QVariantList r = AbrirConsultaValor(
                               QStringLiteral("select cliparcod,pardes,parfan from cli join par on parcod = cliparcod and "
                                              "parcnpjcpf = :0 and parierg =:1 and parcod <> :2 limit 1"),
                               QVariantList{ExtrairDigitos(doc), ie, QueryPar[u"parcod"].AsInteger()})
                               .toList();
    // With no match the list is empty and value(0) gives 0, so no message is shown; client codes
    // are above 0.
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

// ---- toolbar --------------------------------------------------------------------------------------------------

void TFormCli::tbNovoClick()
{
    // Reset before the new row exists, so no address is copied or blanked for it. A choice left
    // from the previous client would otherwise be applied when the new one is saved.
    ComboRepetir->setCurrentIndex(0);
    TFormCadastroParceiro::tbNovoClick();
}

void TFormCli::tbBuscarClick()
{
    // Picking a row in the search moves the screen to another client, so it is not offered while
    // the current one is being edited.
    if (QueryCli.IsEditing())
        return;
    // Searched and sorted by the name first; any column the user picks.
    static const TConsultaBusca busca({"cliparcod", {"cast(clibloq as varchar(1))", "Bloqueado"},
                                       {"cast(parsit as varchar(1))", "Status"}, {"parcnpjcpf", "CNPJCPF"},
                                       {"pardes", "Descrição"}, {"parfan", "Fantasia"}, {"mundes", "Municipio"},
                                       {"cliruaent", "Logradouro"}, {"clibaient", "Bairro"}, {"munufsigla", "UF"}},
                                      "cli join par on cliparcod = parcod left join mun on climuncodent = muncod", {}, {},
                                      4);
    // Rows whose Status is "I" are shown in red. The 4 that ends the search's definition is the
    // position of the name, counting from 0 at cliparcod, so a column inserted before pardes
    // shifts it.
    MostrarPesquisaCampos(busca, &DsCli, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
                          &QueryPar[u"parcnpjcpf"], true, false);
}

void TFormCli::tbFichaClick()
{
    // The report is selected by this code alone and reads the database, so changes typed on the
    // screen and not yet saved do not appear in it.
    const int codigo = CodigoCliente();
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque um Cliente."), tmInformacao);
        return;
    }
    TRelatorioVisualizador ficha(QStringLiteral("tv_ficha_cliente"));
    ficha.AdicionarParametroInteiro(QStringLiteral("P_PARCOD"), codigo);
    ficha.Executar(0);
}

} // namespace tavoren

