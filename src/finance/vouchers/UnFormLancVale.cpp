/*
 * Enters, edits, saves and removes a voucher, held as one cpr row of type CRV with a single
 * instalment, number 1, in cprpg. The datasets of DM carry these rows; the charge type, desk, due
 * date and reconciliation date live in plain edits that QueryCPRAfterScroll fills from the
 * database and the save reads back. DsCPRStateChange enables the controls by dataset state. gravar
 * checks the entry, posts both rows and leaves the writing to GravarVale; m_gravando holds off the
 * reload meanwhile, and m_novoPendente remembers that a failed insertion is still new.
 */
#include "UnFormLancVale.h"

#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnLancamentoVale.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

namespace tavoren {

namespace {

// The index is shared: kGrupos[1], kRotulos[1] and the button RGGrupo_1 belong together. Another
// group needs both arrays, the limit of 2 in the qBound calls and the mapping in
// QueryCPRAfterScroll changed together.
const char* const kGrupos[] = {"FUN", "RCA", "MOT"};
const char* const kRotulos[] = {"Funcionário", "R.C.A.", "Motorista"};

// An invalid date, such as the one a null column converts to, becomes blank text.
QString TextoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Text that still forms no dd/MM/yyyy date after completion gives an invalid QDate, so callers
// must test isValid.
QDate LerData(const QString& texto)
{
    return QDate::fromString(CompletarData(texto), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TFormLancVale::TFormLancVale(QWidget* parent) : TFormBase(parent), DM(new TDMCprCprpg(this))
{
    DefinirAjuda(this, 98);
    m_permissoes = ObterPermissoesTela();
    // The voucher's save checks its own titles under their locks.
    DM->VerificarEdicao = [](const TDataSet&) {};
    TQuery& cpr = DM->QCPR;
    cpr[u"cprvt"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    cpr[u"cprvt"].SetEditFormat(QStringLiteral("#0.00"));
    // The save's message about an unknown party names the field by its display name; DefinirGrupo
    // replaces the one of cprparcod as the group changes.
    for (const auto& [campo, rotulo] : {std::pair{u"cprparcod", "Funcionário"}, std::pair{u"cpr_conta_id", "Conta"},
                                        std::pair{u"cpr_cc_id", "Centro de Custo"}, std::pair{u"cprvt", "Valor Total"}}) {
        cpr[campo].SetRequired(true);
        cpr[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
    }
    // A handler the data module may already have set is kept and called first; assigning the event
    // alone would lose it.
    const TDataSetNotifyEvent abrirParcelas = cpr.AfterScroll;
    cpr.AfterScroll = [this, abrirParcelas](TDataSet& d) {
        if (abrirParcelas)
            abrirParcelas(d);
        QueryCPRAfterScroll();
    };
    DM->DsCPR.OnStateChange = [this](TDataSource&) { DsCPRStateChange(); };

    // The controls used from here on exist only after this call, so the lookup hook, the key
    // filters and DefinirGrupo have to follow it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormLancVale(),
                          {{"cpr", &DM->DsCPR}, {"ab", &DsDocAb}, {"qui", &DsDocQui}});
    prepararListas();
    setWindowTitle(QStringLiteral("Lançamento de Vales"));
    // The party's list is the chosen group's.
    if (auto* lookup = DBEditParCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] { return QVariantList{grupo()}; };
    if (auto* valor = Componentes.Controle<QWidget>(QStringLiteral("DBEdit8")))
        TCompCtrl::Create(valor)->FiltrarDecimal();
    if (auto* obs = Componentes.Controle<QWidget>(QStringLiteral("DBEdit11")))
        TCompCtrl::Create(obs)->FiltrarMaiuscula();
    DefinirGrupo(0);
    PageControl1->setCurrentIndex(0);
}

QString TFormLancVale::grupo() const
{
    // An index outside 0 to 2 is brought to the nearest end: -1 gives FUN and 5 gives MOT.
    return QString::fromLatin1(kGrupos[qBound(0, Grupo(), 2)]);
}

bool TFormLancVale::editando() const
{
    return DM->QCPR.IsEditing();
}

int TFormLancVale::Grupo() const
{
    return RGGrupo->property("ItemIndex").toInt();
}

void TFormLancVale::DefinirGrupo(int g)
{
    // Checking the button can fire the group's click handler. RGGrupoClick returns at once while
    // this flag is set, so showing a saved voucher does not clear its party.
    m_mostrando = true;
    if (auto* b = RGGrupo->findChild<QRadioButton*>(QStringLiteral("RGGrupo_%1").arg(g)))
        b->setChecked(true);
    m_mostrando = false;
    const QString rotulo = QString::fromUtf8(kRotulos[qBound(0, g, 2)]);
    if (auto* l = Componentes.Controle<QLabel>(QStringLiteral("Label_DBEditParCod")))
        l->setText(rotulo);
    // A message about cprparcod then names the party by its group, "R.C.A." for g = 1.
    DM->QCPR[u"cprparcod"].SetDisplayLabel(rotulo);
}

void TFormLancVale::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &DM->QCPR);
    // Opened with code 0 only when closed, so a voucher already loaded is kept.
    if (!DM->QCPR.Active())
        DM->Abrir(0);
    const QDate hoje = ObterDataHoraServidor().date();
    // The proposed due date is the first of next month. Going to day 1 before adding the month
    // makes 15/01 and 31/01 both give 01/02.
    MEditVenc->setText(TextoData(QDate(hoje.year(), hoje.month(), 1).addMonths(1)));
    for (const char* nome : {"DTP1Ab", "DTP2Ab", "DTP1Qui", "DTP2Qui"})
        Componentes.Controle<QDateEdit>(QString::fromLatin1(nome))->setDate(hoje);
    // Called directly so that edits and buttons match the dataset even when it was already open
    // and no event fires.
    QueryCPRAfterScroll();
    DsCPRStateChange();
}

// ---- showing --------------------------------------------------------------------------------------------------------

void TFormLancVale::QueryCPRAfterScroll()
{
    TQuery& cpr = DM->QCPR;
    MostrarCodigoRegistro(this, cpr[u"cprcod"]);
    Componentes.PreencherDescricoes(&DM->DsCPR);
    // During a save the edits hold what is about to be written; a reload here would replace it
    // with the old values.
    if (m_gravando)
        return;
    const bool vale = cpr.Active() && !cpr.IsEmpty() && cpr[u"cprcod"].AsInteger() > 0;
    // Finds instalment 1 if its charge type is of kind VL, then the linked title with the lowest
    // doccod whose docsta is neither EX nor RN, then that title's cash movement and desk. The left
    // joins keep the row when there is no such title, and the desk and reconciliation date come
    // back null.
    const QVariantList p =
        vale ? AbrirConsultaValor(
                   QStringLiteral(
                       "select p.cprpgtccod, tc.tcdes, p.cprpgdvenc, m.cxmvcxcod, x.cxdes, m.cxmv_d_conc, d.doc_vale "
                       "from cprpg p join tc on tc.tccod = p.cprpgtccod and tc.tctdoc = 'VL' "
                       "left join lateral (select doc.* from cde join doc on doccod = cdedoccod and docempparcod = "
                       "cdecprpgcprempparcod where cdecprpgcprempparcod = p.cprpgcprempparcod and cdecprpgcprcod = "
                       "p.cprpgcprcod and cdecprpgcod = p.cprpgcod and trim(docsta) not in ('EX','RN') order by doccod "
                       "limit 1) d on true left join cxmv m on m.cxmvempparcod = d.docempparcod and m.cxmvcod = "
                       "d.doccxmvcod left join cx x on x.cxcod = m.cxmvcxcod "
                       "where p.cprpgcprempparcod = :0 and p.cprpgcprcod = :1 and p.cprpgcod = 1"),
                   QVariantList{cpr[u"cprempparcod"].AsInteger(), cpr[u"cprcod"].AsInteger()})
                   .toList()
             : QVariantList{};
    // An empty result gives 0 here too, and the edits are cleared. MEditVenc is left out of the
    // clearing, so the due date proposed in FormShow survives for a new voucher.
    if (p.value(0).toInt() > 0) {
        EditTCCod->setText(p.value(0).toString());
        Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"))->setText(p.value(1).toString());
        MEditVenc->setText(TextoData(p.value(2).toDate()));
        EditCX->setText(p.value(3).isNull() ? QString() : p.value(3).toString());
        Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"))->setText(p.value(4).toString());
        MEConciliacao->setText(TextoData(p.value(5).toDate()));
        const QString grupo = p.value(6).toString().trimmed();
        // Whatever is neither FUN nor RCA, a missing title included, shows as group 2.
        DefinirGrupo(grupo == QLatin1String("FUN") ? 0 : grupo == QLatin1String("RCA") ? 1 : 2);
    } else {
        for (QLineEdit* e : {EditTCCod, EditCX, MEConciliacao})
            e->clear();
        for (const char* nome : {"EditTCDes", "EditCxDes"})
            Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->clear();
    }
}

void TFormLancVale::DsCPRStateChange()
{
    const TDataSetState estado = DM->QCPR.State();
    const bool edicao = estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert;
    const bool insercao = estado == TDataSetState::dsInsert;
    AtualizarBarraFerramentas(&DM->DsCPR, this, m_permissoes.Inserir, m_permissoes.Alterar, m_permissoes.Excluir);
    // A search would move to another voucher, so it is off while one is being edited.
    ToolButton3->setEnabled(!edicao);
    Componentes.Habilitar(QStringLiteral("edicao"), edicao);
    // These controls open only for a new voucher; in an edit of a saved one they stay locked while
    // the "edicao" set is open.
    Componentes.Habilitar(QStringLiteral("insercao"), insercao);
    Componentes.Habilitar(QStringLiteral("parcela"), edicao);
    if (auto* l = Componentes.Controle<QLabel>(QStringLiteral("Label_MEditVenc")))
        l->setEnabled(edicao);
}

// ---- the toolbar ----------------------------------------------------------------------------------------------------

void TFormLancVale::tbNovoClick()
{
    if (editando() || !m_permissoes.Inserir)
        return;
    try {
        // Taken once and reused for the emission and entry dates, the proposed reconciliation
        // date, the instalment and the desk check, so a voucher saved after midnight still carries
        // the day it was begun.
        m_dataTrabalho = ObterDataHoraServidor();
        m_novoPendente = false;
        TQuery& cpr = DM->QCPR;
        if (!cpr.Active())
            DM->Abrir(0);
        cpr.Insert();
        cpr[u"cprtipo"].SetAsString(QStringLiteral("CRV"));
        cpr[u"cprmodg"].SetAsString(QStringLiteral("MA"));
        cpr[u"cprdemi"].SetAsDateTime(m_dataTrabalho);
        cpr[u"cprdlan"].SetAsDateTime(m_dataTrabalho);
        cpr[u"cprdocnum"].SetAsInteger(0);
        cpr[u"cprdocserie"].SetAsString(QStringLiteral("0"));
        cpr[u"cpr_cart_codigo"].SetAsInteger(1);
        // The account and the cost centre are only proposals. Without a value above 0 the field is
        // left unset, and the clerk has to fill it: the account field is required, and gravar
        // refuses a missing centre.
        if (const int conta = AbrirConsultaValor(QStringLiteral("select confcontavalecontacod from confconta limit 1"))
                                  .toInt();
            conta > 0)
            cpr[u"cpr_conta_id"].SetAsInteger(conta);
        if (const int centro = AbrirConsultaValor(QStringLiteral("select funcentrocustocod from fun where funparcod = :0 "),
                                                  Sessao().Usuario)
                                   .toInt();
            centro > 0)
            cpr[u"cpr_cc_id"].SetAsInteger(centro);
        // Fills the descriptions that go with the account and centre just proposed.
        Componentes.PreencherDescricoes(&DM->DsCPR);
        MEConciliacao->setText(TextoData(m_dataTrabalho.date()));
        DBEditParCod->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormLancVale::RGGrupoClick()
{
    if (m_mostrando)
        return;
    DefinirGrupo(Grupo());
    // The party belongs to the former group's list, so its code is cleared while editing, and its
    // description in any case.
    if (DM->QCPR.IsEditing())
        DM->QCPR[u"cprparcod"].Clear();
    Componentes.Controle<QLineEdit>(QStringLiteral("EditParDes"))->clear();
}

void TFormLancVale::tbAlterarClick()
{
    TQuery& cpr = DM->QCPR;
    if (editando() || !m_permissoes.Alterar || !cpr.Active() || cpr.IsEmpty() || cpr[u"cprcod"].AsInteger() <= 0)
        return;
    // An empty answer allows the edit; other text is the reason against it. It is asked before
    // Edit, so a refused voucher does not enter the edit state.
    const QString recusa =
        RecusaAlteracaoVale(TControleTransacao::ObterDatabase(), cpr[u"cprempparcod"].AsInteger(),
                            cpr[u"cprcod"].AsInteger());
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    // An edit takes a new working time, which prepararParcela writes to cprpgdvenco and
    // cprpg_d_competencia.
    m_dataTrabalho = ObterDataHoraServidor();
    try {
        cpr.Edit();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// False tells gravar to stop before anything is posted. Vencimento is to be used only after true,
// as it is already set when the clerk declines a past date.
bool TFormLancVale::validarLancamento(QDate& Vencimento)
{
    if (AbrirConsultaValor(QStringLiteral("Select tcxmvcod from tcxmv where tcxmvsigla = 'VL'")).toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Não existe um tipo de movimentação com a sigla \"VL\"."), tmAdvertencia);
        return false;
    }
    if (EditTCCod->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o tipo de cobrança da parcela."), tmAdvertencia);
        EditTCCod->setFocus();
        return false;
    }
    const TField& valor = DM->QCPR[u"cprvt"];
    // Null, zero and negative values are all refused, since TDecimal() is zero.
    if (valor.IsNull() || !(valor.AsDecimal() > TDecimal())) {
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
        return false;
    }
    MEditVenc->setText(CompletarData(MEditVenc->text()));
    if (!ValidarData(MEditVenc->text()) || !LerData(MEditVenc->text()).isValid()) {
        MEditVenc->setFocus();
        return false;
    }
    Vencimento = LerData(MEditVenc->text());
    // A past due date is allowed after a Yes. On 10/05, a due date of 09/05 brings the question
    // and 10/05 does not.
    if (ObterDataHoraServidor().date() > Vencimento
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual. Deseja realmente lançar esta "
                                          "parcela?"),
                           tmConfirmacao)
               != mrYes) {
        MEditVenc->setFocus();
        return false;
    }
    return true;
}

void TFormLancVale::prepararParcela(QDate Vencimento)
{
    TQuery& p = DM->QCPRPg;
    // Instalment 1 is edited when it exists and inserted otherwise, so saving again after a
    // failure does not add a second one.
    if (p.Locate(QStringLiteral("cprpgcod"), 1)) {
        p.Edit();
    } else {
        p.Insert();
        p[u"cprpgcod"].SetAsInteger(1);
    }
    // The single instalment carries the whole voucher, so its value is copied again on each save
    // in case cprvt has changed.
    p[u"cprpgv"].SetAsDecimal(DM->QCPR[u"cprvt"].AsDecimal());
    p[u"cprpgdvenc"].SetAsDate(Vencimento);
    p[u"cprpgdvenco"].SetAsDate(m_dataTrabalho.date());
    p[u"cprpgtccod"].SetAsInteger(EditTCCod->text().trimmed().toInt());
    p[u"cprpgmoradiav"].SetAsFloat(0);
    p[u"cprpgdescv"].SetAsFloat(0);
    p[u"cprpg_d_competencia"].SetAsDate(m_dataTrabalho.date());
    p.Post();
}

// Throws when a check or the write fails and returns quietly when validarLancamento refuses;
// tbGravarClick turns the exceptions into messages. The checks stand before m_gravando and the
// posts, so a refusal leaves the voucher in the editor.
void TFormLancVale::gravar()
{
    TQuery& cpr = DM->QCPR;
    // Checks the code in the control that has the focus, which has not been left yet.
    Componentes.ValidarCodigoExistente(QApplication::focusWidget());
    MEConciliacao->setText(CompletarData(MEConciliacao->text()));
    const QDate conciliacao = LerData(MEConciliacao->text());
    if (!conciliacao.isValid())
        throw std::runtime_error(("'" + MEConciliacao->text() + "' não é uma data válida.").toStdString());
    if (EditCX->text().trimmed().toInt() <= 0) {
        EditCX->setFocus();
        throw std::runtime_error("Informe o Caixa.");
    }
    if (DBEditCCCod->text().trimmed().toInt() <= 0) {
        DBEditCCCod->setFocus();
        throw std::runtime_error("Informe o Centro de custo.");
    }
    // The party must be one of the group chosen, whichever control has the focus.
    if (const int parceiro = cpr[u"cprparcod"].AsInteger();
        parceiro > 0 && !Lookups::ParceiroVale.Existe(parceiro, QVariantList{grupo()}))
        throw TExcecaoDataSet(QStringLiteral("Código \"%1\" inexistente!").arg(cpr[u"cprparcod"].DisplayName()),
                              &cpr[u"cprparcod"], true);
    const int caixa = EditCX->text().trimmed().toInt();
    // The desk is checked against the reconciliation date at midnight; a fresh insertion is
    // checked below against its working time as well.
    ConferirDataCaixa(caixa, QDateTime(conciliacao, QTime(0, 0)));
    // Taking the focus out of the current edit lets its leaving events run before
    // validarLancamento reads the values.
    PageControl1->setFocus();
    QDate vencimento;
    if (!validarLancamento(vencimento))
        return;
    // The flag covers a second attempt: after a failed first save the row may no longer be in the
    // insert state, yet the voucher still has to be written as new.
    const bool novo = cpr.State() == TDataSetState::dsInsert || m_novoPendente;
    if (cpr.State() == TDataSetState::dsInsert)
        ConferirDataCaixa(caixa, m_dataTrabalho);

    m_gravando = true;
    // The destructor runs on a return and on a throw alike. Were m_gravando to stay set,
    // QueryCPRAfterScroll would stop loading the details of the next vouchers.
    struct TFim {
        TFormLancVale* f;
        ~TFim()
        {
            f->DM->QCPR.EnableControls();
            f->DM->QCPRPg.EnableControls();
            f->m_gravando = false;
        }
    } fim{this};
    cpr.DisableControls();
    DM->QCPRPg.DisableControls();
    prepararParcela(vencimento);
    if (cpr.IsEditing())
        cpr.Post();
    // Set before the write, so it outlives a throw from GravarVale; it is cleared only after the
    // write has returned.
    m_novoPendente = novo;
    const TDadosVale dados{.Caixa = caixa,
                           .Conciliacao = conciliacao,
                           .Grupo = grupo(),
                           .Data = m_dataTrabalho,
                           .Usuario = Sessao().Usuario};
    try {
        GravarVale(TControleTransacao::ObterDatabase(), *DM, dados, novo);
    } catch (...) {
        // The voucher stays as typed, to be saved again.
        cpr.RetomarEdicao();
        // Passed on so that tbGravarClick shows the message, with fim still restoring the controls
        // on the way out.
        throw;
    }
    m_novoPendente = false;
    cpr.EnableControls();
    DM->QCPRPg.EnableControls();
    // m_gravando is still set here, so only the code and the descriptions are refreshed and the
    // edits keep what was just saved.
    QueryCPRAfterScroll();
}

void TFormLancVale::tbGravarClick()
{
    if (!editando())
        return;
    try {
        // An EAbort ends the save without a message. A TExcecaoDataSet is shown through its own
        // routine, which also receives the page control.
        gravar();
    } catch (const EAbort&) {
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after success and failure alike, so the buttons follow whichever state the save has
    // left.
    DsCPRStateChange();
}

void TFormLancVale::tbExcluirClick()
{
    TQuery& cpr = DM->QCPR;
    if (editando() || !m_permissoes.Excluir || !cpr.Active() || cpr.IsEmpty() || cpr[u"cprcod"].AsInteger() <= 0)
        return;
    const int empresa = cpr[u"cprempparcod"].AsInteger(), codigo = cpr[u"cprcod"].AsInteger();
    // One settled title (docsta BA) is enough to refuse the removal. The test comes before the
    // question, so the clerk is not asked to confirm what would be refused.
    if (ExisteRegistro(QStringLiteral("select cdecprpgcprcod from cde join doc on cdecprpgcprcod=:0 and "
                                      "cdecprpgcprempparcod=:1 and doccod=cdedoccod and docempparcod=cdecprpgcprempparcod "
                                      "and docsta='BA' limit 1"),
                       QVariantList{codigo, empresa})) {
        MostrarMensagem(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                       "primeiro, deve-se estornar a baixa destas parcelas !"),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir este Vale?"), tmConfirmacao) != mrYes)
        return;
    try {
        ExcluirVale(TControleTransacao::ObterDatabase(), empresa, codigo, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The removed voucher must leave the screen: the instalments are closed, QCPR is opened again
    // with code 0, and the edits are refreshed from that. A failed removal returns earlier and
    // leaves all of it as it was.
    DM->QCPRPg.Close();
    DM->Abrir(0);
    QueryCPRAfterScroll();
}

void TFormLancVale::ToolButton3Click()
{
    if (editando())
        return;
    // Limits the search to CRV rows of the logged-in company that have an instalment whose charge
    // type is of kind VL, the same kind QueryCPRAfterScroll asks for.
    const TConsultaBusca busca(
        {{"cprcod", "cprcod"},
         {"cprempparcod", "cprempparcod"},
         {"cprdocnum", "cprdocnum"},
         {"cprdocserie", "cprdocserie"},
         {"cprdlan", "cprdlan"},
         {"cprparcod", "cprparcod"},
         {"pardes", "pardes"},
         {"parfan", "parfan"},
         {"to_char(cprvt, '9G999G990D99')", "cprvt"},
         {"cast(cprobs as varchar(250))", "cprobs"},
         {"cpr_notafiscal", "cpr_notafiscal"}},
        QStringLiteral("cpr join par on parcod = cprparcod"),
        QStringLiteral("cprtipo = 'CRV' and cprempparcod = :1 and exists (select 1 from cprpg join tc on tccod = "
                       "cprpgtccod where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and tctdoc = 'VL')"),
        {Sessao().Empresa}, 0);
    // Once a row is chosen, its code is read from QCPR and the voucher is opened by that code. The
    // pending flag is dropped because the voucher found is already in the database.
    if (MostrarPesquisaDataSource(busca, &DM->DsCPR, nullptr, true)) {
        m_novoPendente = false;
        DM->Abrir(DM->QCPR[u"cprcod"].AsInteger());
        QueryCPRAfterScroll();
    }
}

void TFormLancVale::tbSairClick()
{
    close();
}

// ---- keys, closing --------------------------------------------------------------------------------------------------

void TFormLancVale::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Esc is used up here in both cases: it closes the screen when nothing is being edited and
        // otherwise asks first. A No leaves the edit as it was.
        Key = 0;
        if (!editando()) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração no Vale?"), tmConfirmacao) == mrYes) {
            // Cancel drops the open edit, and the two CancelUpdates drop rows already posted but
            // not written, such as those left by a failed save. The pending flag goes with them,
            // and the edits are then read again.
            DM->QCPR.Cancel();
            DM->QCPR.CancelUpdates();
            DM->QCPRPg.CancelUpdates();
            m_novoPendente = false;
            QueryCPRAfterScroll();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormLancVale::FormClose(TCloseAction& Action)
{
    // A refusal from FecharTela returns before any dataset is closed, so the screen stays open and
    // usable with its voucher.
    if (!FecharTela(this, &DM->QCPR)) {
        Action = TCloseAction::caNone;
        return;
    }
    DM->QCPRPg.Close();
    QueyDocAb.Close();
    QueryDocQui.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
