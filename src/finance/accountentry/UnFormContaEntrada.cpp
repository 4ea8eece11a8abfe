/*
 * Enters one account, payable or receivable, with its installments and its apportionment. Three
 * queries hold them with cached updates, so edits stay in memory until GravarContaNaTransacao
 * sends account, installments, apportionment and, if asked, titles in one transaction.
 * Installments come from the typed panel or from splitting the total; both write to the same
 * query. Rows added to a new account carry account code 0 until saving gives them the real one.
 * What differs between the two directions (codes, questions, screen names, print project) comes
 * from TDirecaoContaEntrada.
 */
#include "UnFormContaEntrada.h"

#include "finance/renegotiation/UnFormRenDoc.h"
#include "finance/services/UnAtualizacaoConta.h"
#include "finance/services/UnContaParcelas.h"
#include "finance/services/UnImpressaoConta.h"
#include "finance/settlement/UnDivParc.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>

#include <stdexcept>

namespace tavoren {

namespace {

// Brazilian format with two decimals: 1234.5 gives "1.234,50". VerificarParcelasConta also
// compares totals through it, so changing the decimals changes that check.
QString Dinheiro(double v)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(v, 'f', 2);
}

} // namespace

namespace {

// The screens of a direction are named alike: "Contas a Receber", "Contas a Pagar".
TDirecaoContaEntrada Direcao(const char* Tipo, const char* Baixa, const QString& Contas, const char* Renegociacao,
                             const char* Projeto, const char* Titulo, int Ajuda)
{
    // Contas fills the %1 of both questions: "Contas a Pagar" gives "Deseja abrir a rotina Baixa
    // de Contas a Pagar para realizar a operação?". The char texts go through fromLatin1, so they
    // must stay plain ASCII; accented text belongs in a QStringLiteral.
    return {.Tipo = QString::fromLatin1(Tipo),
            .Baixa = QString::fromLatin1(Baixa),
            .PerguntaBaixa = QStringLiteral("Deseja abrir a rotina Baixa de %1 para realizar a operação?").arg(Contas),
            .TelaRenegociacao = QString::fromLatin1(Renegociacao),
            .PerguntaRenegociacao = QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento.\r\n"
                                                   "Deseja abrir a rotina Renegociação de %1 para realizar a alteração?")
                                        .arg(Contas),
            .ProjetoImpressao = QString::fromLatin1(Projeto),
            .TituloImpressao = QString::fromLatin1(Titulo),
            .Ajuda = Ajuda};
}

} // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. "CRO" is
// what a new account gets in cprtipo; "RECEBER" is the Tipo handed to the settlement screen.
const TDirecaoContaEntrada& TDirecaoContaEntrada::Receber()
{
    static const TDirecaoContaEntrada d = Direcao("CRO", "RECEBER", QStringLiteral("Contas a Receber"),
                                                  "TFormRenDocCReceb", "ContaReceber.RAV", "CONTA A RECEBER", 98);
    return d;
}

// The payable side of the same set, with "CPO" and "PAGAR" in those two roles.
const TDirecaoContaEntrada& TDirecaoContaEntrada::Pagar()
{
    static const TDirecaoContaEntrada d = Direcao("CPO", "PAGAR", QStringLiteral("Contas a Pagar"), "TFormRenDocCPag",
                                                  "ContaPagar.RAV", "CONTA A PAGAR", 9);
    return d;
}

// The queries take the address of the update objects, and the data sources that of the queries.
// C++ initialises members in the order the header declares them, whatever the order written here.
TFormContaEntrada::TFormContaEntrada(const TDirecaoContaEntrada& Direcao, const TConsultasContaEntrada& c,
                                     QWidget* parent)
    : TFormBase(parent),
      USCPR(AtualizacaoConta(c.SoAlterados)),
      USCPRPg(AtualizacaoParcelasConta(c.SoAlterados)),
      USRateio(TUpdateSQL::Table(QStringLiteral("rateio_conta"), {QStringLiteral("rc_id")}, c.SoAlterados)),
      QueryCPR(c.Conta, {}, &USCPR),
      QueryCPRPg(c.Parcelas, {}, &USCPRPg),
      QueryRateio(c.Rateio, {}, &USRateio),
      DsCPR(&QueryCPR, false),
      DsCPRPg(&QueryCPRPg, false),
      DSRateio(&QueryRateio, false),
      m_direcao(Direcao),
      m_permissoes(ObterPermissoesTela())
{
    DefinirAjuda(this, m_direcao.Ajuda);
    QueryCPR.Name = QStringLiteral("QueryCPR");
    QueryCPRPg.Name = QStringLiteral("QueryCPRPg");
    QueryRateio.Name = QStringLiteral("QueryRateio");
    // The field definitions are set when the derived screen supplies them; an empty list leaves
    // the query without this call.
    if (!c.CamposParcelas.empty())
        QueryCPRPg.SetFieldDefs(c.CamposParcelas);
    if (!c.CamposRateio.empty())
        QueryRateio.SetFieldDefs(c.CamposRateio);
    // With cached updates a Post or Delete stays in memory, which lets Escape drop the edits and
    // lets the save send everything in one transaction.
    for (TQuery* q : {&QueryCPR, &QueryCPRPg, &QueryRateio})
        q->SetCachedUpdates(true);
    QueryCPR.AfterScroll = [this](TDataSet&) { AposRolarConta(); };
    QueryCPRPg.OnNewRecord = [this](TDataSet& d) {
        d[u"cprpgcprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
        // Account code 0 marks the installment as new: gravarParcelasNovas gives the account's
        // code to the rows that have 0 here and passes over the rest.
        d[u"cprpgcprcod"].SetAsInteger(0);
        d[u"cprpgmoradiav"].SetAsFloat(0);
        d[u"cprpgdescv"].SetAsFloat(0);
        // An installment of an invoice's account is born advanced.
        d[u"cprpgsta"].SetAsString(QueryCPR[u"cprnfcod"].AsInteger() > 0 ? QStringLiteral("A") : QStringLiteral("E"));
        d[u"cprpg_d_lanc"].SetValue(QueryCPR[u"cprdlan"].Value());
    };
    // Runs on every Post, also those made while saving, so the row keeps the session user who last
    // wrote it.
    QueryCPRPg.BeforePost = [](TDataSet& d) { d[u"cprpgfunparcod"].SetAsInteger(Sessao().Usuario); };
    QueryRateio.OnNewRecord = [this](TDataSet& d) {
        d[u"rc_cprcod"].SetValue(QueryCPR[u"cprcod"].Value());
        d[u"rc_cprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
        d[u"rc_conta_id"].SetValue(QueryCPR[u"cpr_conta_id"].Value());
        // An id of 0 means none was drawn yet; gravarRateio takes one from the sequence when
        // saving.
        d[u"rc_id"].SetAsInteger(0);
    };
    // The save posts the rows one after another; m_gravandoRateio keeps the totals from being
    // worked out again for each of them. The delete handler below follows the same flag.
    QueryRateio.AfterPost = [this](TDataSet&) {
        if (!m_gravandoRateio)
            AtualizarTotaisRateio();
    };
    QueryRateio.AfterDelete = [this](TDataSet&) {
        if (!m_gravandoRateio)
            AtualizarTotaisRateio();
    };
}

void TFormContaEntrada::FormClose(TCloseAction& Action)
{
    // When FecharTela returns false the screen stays open, and its installments and apportionment
    // must stay open too, so they are closed after this test.
    if (!FecharTela(this, &QueryCPR)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryCPRPg.Close();
    QueryRateio.Close();
    TFormBase::FormClose(Action);
}

void TFormContaEntrada::AtualizarBarraConta()
{
    AtualizarBarraFerramentas(&DsCPR, this, m_permissoes.Inserir, m_permissoes.Alterar, m_permissoes.Excluir);
}

void TFormContaEntrada::tbSairClick()
{
    close();
}

void TFormContaEntrada::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key != Qt::Key_Escape) {
        TFormBase::FormKeyDown(Key, Shift);
        return;
    }
    // Clearing the key marks Escape as used up. It then undoes the innermost edit first: the
    // apportionment, else the account, else it closes the screen. Answering no leaves the edit as
    // it was and does not go on to the next level.
    Key = 0;
    if (QueryRateio.IsEditing()) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"), tmConfirmacao) == mrYes)
            QueryRateio.Cancel();
    } else if (QueryCPR.IsEditing()) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração na conta?"), tmConfirmacao) ==
            mrYes) {
            // Cancel undoes the account's record alone; the cached installments and apportionment
            // rows have to be dropped separately. AposRolarConta is then called outright, without
            // relying on the cancel to cause a scroll.
            QueryCPR.Cancel();
            QueryCPRPg.CancelUpdates();
            QueryRateio.CancelUpdates();
            AposRolarConta();
        }
    } else {
        close();
    }
}

void TFormContaEntrada::tbImprimirClick()
{
    // An account not saved yet has code 0, so it counts as nothing to print, like a closed or
    // empty query.
    if (!QueryCPR.Active() || QueryCPR.IsEmpty() || QueryCPR[u"cprcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    auto* botao = Componentes.Controle<QAbstractButton>(QStringLiteral("tbImprimir"));
    // Disabled while printing, so a second click cannot start another print. The catch below turns
    // a failure into a message, and the code that enables the button again is still reached.
    if (botao)
        botao->setEnabled(false);
    try {
        ImprimirConta(m_direcao.ProjetoImpressao, m_direcao.TituloImpressao, QueryCPR, QueryCPRPg, QueryRateio);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    if (botao)
        botao->setEnabled(true);
}

// ---- loading, a new account, its header's checks ------------------------------------------------------------------

void TFormContaEntrada::CarregarConta(int Conta, int Empresa)
{
    // The parameters go in the order account, company.
    QueryCPR.Close();
    QueryCPR.SetParams(QVariantList{Conta, Empresa});
    AbrirDataSet(QueryCPR);
    // With no record found there may be no scroll to set off AposRolarConta, so it is called here
    // and the screen does not keep showing the previous account.
    if (QueryCPR.IsEmpty())
        AposRolarConta();
}

// Opens the installments and the apportionment of the current account. Without a saved account the
// key is 0, 0: the lists still open, so that a new account can receive rows.
void TFormContaEntrada::AbrirDependentesConta()
{
    const bool conta = QueryCPR.Active() && !QueryCPR.IsEmpty() && QueryCPR[u"cprcod"].AsInteger() > 0;
    // Account first, company second: account 15 of company 2 gives {15, 2}. The count further down
    // names the company first, which is why it takes chave[1] before chave[0].
    const QVariantList chave{conta ? QueryCPR[u"cprcod"].AsInteger() : 0,
                             conta ? QueryCPR[u"cprempparcod"].AsInteger() : 0};
    Componentes.PreencherDescricoes(&DsCPR);
    for (TQuery* q : {&QueryCPRPg, &QueryRateio}) {
        q->Close();
        q->SetParams(chave);
        AbrirDataSet(*q);
    }
    // Every installment counts, cancelled ones too.
    if (m_painel.Quantidade)
        m_painel.Quantidade->setText(
            conta ? AbrirConsultaValor(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod=:0 and "
                                                      "cprpgcprcod=:1"),
                                       QVariantList{chave[1], chave[0]})
                        .toString()
                  : QString());
    AtualizarTotaisRateio();
}

void TFormContaEntrada::NovaConta()
{
    // Append needs an open query; loading account 0 of company 0 opens it without bringing an
    // existing account.
    if (!QueryCPR.Active())
        CarregarConta(0, 0);
    QueryCPR.Append();
    // Called after the Append, when the current record is the new one without a code above zero,
    // so the lists no longer show the former account's rows.
    AbrirDependentesConta();
    LimparPainel();
    FocarCampo(QueryCPR[u"cprempparcod"]);
}

void TFormContaEntrada::PreencherNovaConta(TDataSet& d)
{
    // The server's clock is read once, so issue and launch start equal and VerificarEmissao finds
    // no issue later than the launch.
    const QDateTime agora = ObterDataHoraServidor();
    d[u"cprcod"].SetAsInteger(0);
    d[u"cprempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"cprfunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"cprprev"].SetAsString(QStringLiteral("N"));
    d[u"cprtipo"].SetAsString(m_direcao.Tipo);
    // The lowest cart_codigo is the default.
    d[u"cpr_cart_codigo"].SetValue(
        AbrirConsultaValor(QStringLiteral("select cart_codigo from carteiras order by cart_codigo limit 1 ")));
    d[u"cprdemi"].SetAsDateTime(agora);
    d[u"cprdlan"].SetAsDateTime(agora);
    d[u"cprmodg"].SetAsString(QStringLiteral("MA"));
    d[u"cprnat"].SetAsString(QStringLiteral("A"));
    d[u"cprdevparcod"].SetAsInteger(0);
}


bool TFormContaEntrada::VerificarValorConta()
{
    // Passes when the account is not being edited. Otherwise a null, zero or negative total is set
    // to 0, reported, and given the focus.
    if (!QueryCPR.IsEditing() || (!QueryCPR[u"cprvt"].IsNull() && QueryCPR[u"cprvt"].AsFloat() > 0))
        return true;
    QueryCPR[u"cprvt"].SetAsFloat(0);
    MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
    FocarCampo(QueryCPR[u"cprvt"]);
    return false;
}

void TFormContaEntrada::VerificarEmissao()
{
    // Applies to a new account with an issue date. It warns and moves the focus but returns
    // nothing, so a caller cannot use it to stop a save.
    if (QueryCPR.State() != TDataSetState::dsInsert || QueryCPR[u"cprdemi"].IsNull())
        return;
    if (QueryCPR[u"cprdemi"].AsDateTime() > QueryCPR[u"cprdlan"].AsDateTime()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        FocarCampo(QueryCPR[u"cprdemi"]);
    }
}

void TFormContaEntrada::verificarQuantidadeParcelas()
{
    QLineEdit* quantidade = m_painel.Quantidade;
    // Compared with the text the box had on entering, so passing through it unchanged raises no
    // message.
    if (QueryCPR.State() != TDataSetState::dsInsert || quantidade->text() == m_quantidadeAoEntrar)
        return;
    m_quantidadeAoEntrar = quantidade->text();
    if (QueryCPR[u"cprvt"].IsNull() || QueryCPR[u"cprvt"].AsFloat() <= 0) {
        QueryCPR[u"cprvt"].SetAsFloat(0);
        quantidade->clear();
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero"), tmAdvertencia);
        FocarCampo(QueryCPR[u"cprvt"]);
    }
}

// ---- installments ------------------------------------------------------------------------------------------------

void TFormContaEntrada::LigarPainelParcela(const TPainelParcela& p)
{
    // Kept first, because the handlers set below reach the widgets through m_painel when they run.
    m_painel = p;
    // Dates typed as their digits, the slashes coming in by themselves (InstalarDespachoTeclado); empty, they show
    // nothing, not the mask's "__/__/____".
    for (QLineEdit* e : {p.Vencimento, p.Competencia})
        e->setProperty("Mascara", QStringLiteral("!99/99/9999;1;_"));
    TEventosControle::De(p.Parcela)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(p.Valor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, m_painel.Valor->text(), false, false);
    };
    // The number on entering is remembered so that leaving the field unchanged does not ask about
    // the installment again.
    TEventosControle::De(p.Parcela)->OnEnter = [this](QWidget*) { m_parcelaAoEntrar = m_painel.Parcela->text(); };
    TEventosControle::De(p.Parcela)->OnExit = [this](QWidget*) { OferecerParcelaExistente(); };
    p.Grade->OnDblClick = [this](TDBGrid&) {
        if (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty())
            return;
        m_painel.Parcela->setText(QString::number(QueryCPRPg[u"cprpgcod"].AsInteger()));
        // The number just put in the box may equal the one remembered, which would make
        // OferecerParcelaExistente leave at once; clearing it makes the double click always count
        // as a change.
        m_parcelaAoEntrar.clear();
        OferecerParcelaExistente();
    };
    // Enter records the panel (in the competence date) or splits the value (in the quantity), never moves on.
    TEventosControle::De(p.Competencia)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            LancarPainelParcela();
        }
    };
    p.Competencia->setProperty("EnterComoTab", false);
    TEventosControle::De(p.Quantidade)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            DividirValorConta();
        } else {
            FiltrarTeclaNumerica(k);
        }
    };
    p.Quantidade->setProperty("EnterComoTab", false);
    TEventosControle::De(p.Quantidade)->OnEnter = [this](QWidget*) {
        m_quantidadeAoEntrar = m_painel.Quantidade->text();
    };
    TEventosControle::De(p.Quantidade)->OnExit = [this](QWidget*) { verificarQuantidadeParcelas(); };
}

void TFormContaEntrada::LimparPainel()
{
    // The quantity of installments is left out on purpose of this loop: it belongs to the account,
    // not to the installment being typed.
    for (QLineEdit* e : {m_painel.Parcela, m_painel.Valor, m_painel.Cobranca, m_painel.DescricaoCobranca})
        if (e)
            e->clear();
    // The dates go back to the server's today instead of blank, so the next installment starts
    // with valid ones.
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    m_painel.Vencimento->setText(hoje);
    m_painel.Competencia->setText(hoje);
}

void TFormContaEntrada::DividirValorConta()
{
    // Splitting is for new accounts. The total is checked before the dialog opens, since it is the
    // amount to be divided.
    if (QueryCPR.State() != TDataSetState::dsInsert)
        return;
    if (!VerificarValorConta()) {
        m_painel.Quantidade->clear();
        return;
    }
    TFormDivParc dialogo;
    if (dialogo.ShowModal() != mrOk)
        return;
    // Text that is not a whole number converts to 0, so an empty quantity or charge type is passed
    // on as 0.
    GerarParcelasDivididas(m_painel.Quantidade->text().trimmed().toInt(), dialogo.EditTCCod->text().trimmed().toInt(),
                           dialogo.DtVenc->date(), dialogo.Intervalo(), dialogo.CheckMesmodia->isChecked());
}

void TFormContaEntrada::OferecerParcelaExistente()
{
    const QString texto = RemoverZerosEsquerda(m_painel.Parcela->text().trimmed());
    // Locate stands last because it moves the cursor: it runs once the other tests have passed.
    // When it succeeds, the installment found is the current record, and the code below reads or
    // deletes that one.
    if (texto.isEmpty() || texto == m_parcelaAoEntrar.trimmed() || !QueryCPR.IsEditing() ||
        !QueryCPRPg.Locate(QStringLiteral("cprpgcod"), texto.toInt()))
        return;
    // Stored before asking, so leaving the field again with the same number does not repeat the
    // question.
    m_parcelaAoEntrar = texto;
    const QString escolha = PerguntarRegistroExistente();
    // Status "B" is a settled installment: it can be neither loaded for change nor deleted.
    const bool baixada = QueryCPRPg[u"cprpgsta"].AsString() == QLatin1String("B");
    if (escolha == QLatin1String("mrAlterar")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."), tmAdvertencia);
            return;
        }
        // This fills the panel alone; the record changes later, when EscreverParcela finds the
        // same number again.
        m_painel.Valor->setText(Dinheiro(QueryCPRPg[u"cprpgv"].AsFloat()));
        m_painel.Vencimento->setText(QueryCPRPg[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        m_painel.Competencia->setText(
            QueryCPRPg[u"cprpg_d_competencia"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        m_painel.Cobranca->setText(QString::number(QueryCPRPg[u"cprpgtccod"].AsInteger()));
        if (m_painel.DescricaoCobranca)
            m_painel.DescricaoCobranca->setText(QueryCPRPg[u"TCDes"].AsString());
    } else if (escolha == QLatin1String("mrExcluir")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser excluída."), tmAdvertencia);
            return;
        }
        if (m_painel.ConfirmarExclusao &&
            MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) != mrYes)
            return;
        // On a new account the rest is renumbered: without 2, the installments 1 and 3 must become
        // 1 and 2. On a saved account the numbers stay, and a gap left in the middle is refused by
        // VerificarParcelasConta.
        QueryCPRPg.Delete();
        if (QueryCPR.State() == TDataSetState::dsInsert)
            RenumerarParcelas();
        LimparPainel();
    } else {
        LimparPainel();
    }
}

bool TFormContaEntrada::ValidarPainelParcela()
{
    // Shows the message, puts the focus on the field at fault and returns false, so each check can
    // return its result directly. The first failure ends the checks.
    const auto recusar = [](QLineEdit* e, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        e->setFocus();
        return false;
    };
    if (m_painel.Parcela->text().trimmed().isEmpty())
        return recusar(m_painel.Parcela, "Informe o número da parcela.");
    if (ConverterTextoNumero(m_painel.Valor->text()) <= 0)
        return recusar(m_painel.Valor, "O valor da parcela deve ser maior que zero.");
    // Empty text converts to 0 and is refused here as well.
    if (m_painel.Cobranca->text().trimmed().toInt() <= 0)
        return recusar(m_painel.Cobranca, "Informe o tipo de cobrança da parcela.");
    return true;
}

bool TFormContaEntrada::VencimentoConfirmado(QDate Vencimento, QLineEdit* Foco)
{
    // A due date of today or later passes without a question. An earlier one needs a yes;
    // otherwise the focus returns to the given field and the caller gets false.
    if (Vencimento >= QDate::currentDate() ||
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?"),
                        tmConfirmacao) == mrYes)
        return true;
    Foco->setFocus();
    return false;
}

void TFormContaEntrada::EscreverParcela(QDate Vencimento, QDate Competencia)
{
    const int numero = RemoverZerosEsquerda(m_painel.Parcela->text().trimmed()).toInt();
    try {
        // The number decides: an existing installment is overwritten, an unknown number adds one,
        // so typing 2 twice does not give two installments 2.
        if (QueryCPRPg.Locate(QStringLiteral("cprpgcod"), numero))
            QueryCPRPg.Edit();
        else
            QueryCPRPg.Append();
        QueryCPRPg[u"cprpgcod"].SetAsInteger(numero);
        QueryCPRPg[u"cprpgv"].SetAsFloat(ConverterTextoNumero(m_painel.Valor->text()));
        QueryCPRPg[u"cprpgdvenc"].SetAsDate(Vencimento);
        QueryCPRPg[u"cprpgdvenco"].SetAsDate(Vencimento);
        QueryCPRPg[u"cprpgtccod"].SetAsInteger(m_painel.Cobranca->text().trimmed().toInt());
        QueryCPRPg[u"cprpg_d_competencia"].SetAsDate(Competencia);
        // Called while the record is still being edited, so fields it sets go in with the Post
        // that follows.
        AoEscreverParcela(QueryCPRPg);
        QueryCPRPg.Post();
    } catch (...) {
        // A record left in edit after a failure would get in the way of the next one, so it is
        // cancelled before the error goes on.
        if (QueryCPRPg.IsEditing())
            QueryCPRPg.Cancel();
        throw;
    }
    LimparPainel();
    if (QueryCPR.State() == TDataSetState::dsInsert)
        RenumerarParcelas();
}

void TFormContaEntrada::AcrescentarParcelas(const QList<TParcelaGerada>& Parcelas, int Cobranca)
{
    // A split replaces the installments already there instead of adding to them.
    ExcluirTodosRegistros(&DsCPRPg);
    // Holds the controls off the query until the function ends, so the grid does not follow each
    // row added.
    TControlesDesligados guarda(QueryCPRPg);
    // Generated installments share the account's issue date as their competence, whatever their
    // due dates.
    const QDate competencia = QueryCPR[u"cprdemi"].AsDate();
    for (const TParcelaGerada& p : Parcelas) {
        QueryCPRPg.Append();
        QueryCPRPg[u"cprpgcod"].SetAsInteger(p.Numero);
        // Written as a decimal, without passing through a double, since the installments must add
        // up to the total.
        QueryCPRPg[u"cprpgv"].SetAsDecimal(p.Valor);
        QueryCPRPg[u"cprpgdvenc"].SetAsDate(p.Vencimento);
        QueryCPRPg[u"cprpgdvenco"].SetAsDate(p.Vencimento);
        QueryCPRPg[u"cprpg_d_competencia"].SetAsDate(competencia);
        QueryCPRPg[u"cprpgtccod"].SetAsInteger(Cobranca);
        AoEscreverParcela(QueryCPRPg);
        QueryCPRPg.Post();
    }
    QueryCPRPg.First();
}

void TFormContaEntrada::RenumerarParcelas()
{
    RenumerarItensDataSet(&DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    // Follows the rows really present, so the box stays right after an installment is typed or
    // deleted.
    m_painel.Quantidade->setText(QString::number(QueryCPRPg.RecordCount()));
}

// ---- saving ----------------------------------------------------------------------------------------------------------

void TFormContaEntrada::VerificarParcelasConta()
{
    // Checks the installments by raising exceptions: at least one, a sum equal to the account's
    // total, and numbers running from 1.
    if (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty())
        throw std::runtime_error("Uma conta deve ter ao menos uma parcela.");
    // Summed in decimals, so ten installments of 0.10 make exactly 1.00. Decimilesimos is divided
    // by 10000 for the comparison: 1505000 stands for 150.50.
    TDecimal soma;
    QList<int> numeros;
    QueryCPRPg.VisitarRegistros([&](bool) {
        soma = soma + QueryCPRPg[u"cprpgv"].AsDecimal();
        numeros << QueryCPRPg[u"cprpgcod"].AsInteger();
    });
    // Compared as the screen shows them: to the cent.
    if (Dinheiro(double(soma.Decimilesimos()) / 10000.0) != Dinheiro(QueryCPR[u"cprvt"].AsFloat()))
        throw TExcecaoDataSet(QStringLiteral("Valor total da conta não confere com o valor total das parcelas."),
                              &QueryCPR[u"cprvt"], true);
    // With n installments, each number from 1 to n must be present, which rules out gaps and
    // repeats: 1, 3 lacks 2, and 1, 2, 2 lacks 3. The order of the rows does not matter.
    for (int k = 1; k <= numeros.size(); ++k)
        if (!numeros.contains(k))
            throw std::runtime_error("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de "
                                     "parcelas.\r\nElas devem começar com 1 e ir aumentando de uma em uma.");
}

bool TFormContaEntrada::ContaDuplicadaConfirmada()
{
    TDataSet& d = QueryCPR;
    // A duplicate has the same company, document number, series, partner and total, and at least
    // one installment whose status is not 'X'. The total travels as text and is cast to numeric,
    // so it is compared as an exact decimal. True means go on: nothing was found, or the user
    // accepts the repeat.
    if (!ExisteRegistro(QStringLiteral("select cprcod from cpr join cprpg on cprpgcprempparcod = cprempparcod and "
                                       "cprpgcprcod = cprcod where cprempparcod = :0 and cprdocnum = :1 and "
                                       "cprdocserie = :2 and cprparcod = :3 and cprvt = cast(:4 as numeric) and "
                                       "coalesce(cprpgsta, '') <> 'X' limit 1"),
                        QVariantList{d[u"cprempparcod"].AsInteger(), d[u"cprdocnum"].AsInteger(),
                                     d[u"cprdocserie"].AsString(), d[u"cprparcod"].AsInteger(),
                                     d[u"cprvt"].AsDecimal().Texto()}))
        return true;
    return MostrarMensagem(QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ") +
                               d[u"cprparcod"].AsString() + QStringLiteral("\r\nNum Nota: ") +
                               d[u"cprdocnum"].AsString() + QStringLiteral("\r\nSérie Nota: ") +
                               d[u"cprdocserie"].AsString() + QStringLiteral("\r\nValor: ") +
                               Dinheiro(d[u"cprvt"].AsFloat()) + QStringLiteral("\r\nGostaria de lançar mesmo assim?"),
                           tmConfirmacao) == mrYes;
}

void TFormContaEntrada::gravarParcelasNovas(bool Pendentes)
{
    if (!QueryCPRPg.UpdatesPending())
        return;
    // Counted before the loop because every label needs the total: the second of three is labelled
    // from 2 and 3.
    const int quantidade = QueryCPRPg.RecordCount();
    TControlesDesligados guarda(QueryCPRPg);
    for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next()) {
        // A row that already has an account code was saved before and keeps its label and status.
        if (QueryCPRPg[u"cprpgcprcod"].AsInteger() != 0)
            continue;
        QueryCPRPg.Edit();
        QueryCPRPg[u"cprpgparc"].SetAsString(RotuloParcela(QueryCPRPg[u"cprpgcod"].AsInteger(), quantidade));
        QueryCPRPg[u"cprpgcprcod"].SetValue(QueryCPR[u"cprcod"].Value());
        QueryCPRPg[u"cprpgcprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
        // Replaces the status "E" or "A" the installment was given when it was created.
        if (Pendentes)
            QueryCPRPg[u"cprpgsta"].SetAsString(QStringLiteral("P"));
        QueryCPRPg.Post();
    }
    // Sends the whole cache, so changes to older installments and deletions go too, not just the
    // new rows.
    QueryCPRPg.ApplyUpdates();
}

void TFormContaEntrada::gravarRateio()
{
    if (!QueryRateio.UpdatesPending())
        return;
    // Set before the first Post, as each one would otherwise set off the totals.
    m_gravandoRateio = true;
    try {
        TControlesDesligados guarda(QueryRateio);
        for (QueryRateio.First(); !QueryRateio.Eof(); QueryRateio.Next()) {
            QueryRateio.Edit();
            if (QueryRateio[u"rc_cprcod"].AsInteger() == 0)
                QueryRateio[u"rc_cprcod"].SetValue(QueryCPR[u"cprcod"].Value());
            QueryRateio[u"rc_cprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
            // One number is drawn from the sequence for each row still without an id; rows already
            // numbered keep theirs.
            if (QueryRateio[u"rc_id"].AsInteger() == 0)
                QueryRateio[u"rc_id"].SetValue(AbrirConsultaValor(QStringLiteral("select nextval('seq_rateio_conta');")));
            QueryRateio.Post();
        }
        QueryRateio.ApplyUpdates();
    } catch (...) {
        // Reset on failure too; left on, the totals would stop following the user's later changes.
        m_gravandoRateio = false;
        throw;
    }
    m_gravandoRateio = false;
}

void TFormContaEntrada::GravarContaNaTransacao(bool ParcelasPendentes, bool Titulos)
{
    // Started outside the try, so a failure to start does not lead to cancelling a transaction
    // that never began.
    TControleTransacao::Iniciar(this);
    try {
        // The account goes first, because the installments and apportionment rows copy its code
        // and company afterwards.
        QueryCPR.ApplyUpdates();
        gravarParcelasNovas(ParcelasPendentes);
        // The apportionment before the titles: a payable title points its apportionment rows at itself.
        gravarRateio();
        if (Titulos)
            GerarTitulos();
        TControleTransacao::Confirmar(this);
    } catch (...) {
        // Undoes the database work and passes the error on. The CommitUpdates calls below are
        // skipped, so the caches are not marked as saved.
        TControleTransacao::Cancelar(this);
        throw;
    }
    // The caches are settled once the transaction is confirmed; earlier, a failure would leave
    // edits taken as saved that the database had rolled back.
    QueryCPR.CommitUpdates();
    QueryCPRPg.CommitUpdates();
    QueryRateio.CommitUpdates();
}

// ---- the linked titles and where an account saved may go ----------------------------------------------------------

QMap<QString, int> TFormContaEntrada::StatusTitulos()
{
    QMap<QString, int> r;
    if (!QueryCPR.Active() || QueryCPR.IsEmpty() || QueryCPR[u"cprcod"].IsNull())
        return r;
    // Counts the titles linked to the account by status: two in "P" and one in "B" give P = 2 and
    // B = 1. The trim keeps padding out of the keys, so callers can look up the bare letter. A
    // status without titles has no entry.
    TQuery q(QStringLiteral("select trim(d.docsta), count(*) from cde c join doc d on d.doccod = c.cdedoccod and "
                            "d.docempparcod = c.cdecprpgcprempparcod where c.cdecprpgcprcod = :0 and "
                            "c.cdecprpgcprempparcod = :1 group by 1"));
    q.SetParams(QVariantList{QueryCPR[u"cprcod"].AsInteger(), QueryCPR[u"cprempparcod"].AsInteger()});
    AbrirDataSet(q);
    for (q.First(); !q.Eof(); q.Next())
        r[q.Fields(0).AsString()] = q.Fields(1).AsInteger();
    return r;
}

void TFormContaEntrada::AbrirBaixaConta(bool QualquerData, QDate Dia)
{
    if (MostrarMensagem(m_direcao.PerguntaBaixa, tmConfirmacao) != mrYes)
        return;
    // The cast gives null when no screen or one of another class comes back, and then no filter is
    // touched.
    auto* b = qobject_cast<TFormBaiRC*>(
        AbrirTelaModo(QStringLiteral("TFormBaiRC"), {{QStringLiteral("Tipo"), m_direcao.Baixa}}));
    if (!b)
        return;
    b->cbTipoData->setCurrentIndex(0);
    b->CheckQData->setChecked(QualquerData);
    b->EditDev->setText(QString::number(QueryCPR[u"cprparcod"].AsInteger()));
    b->EditNF->setText(QueryCPR[u"cprdocnum"].AsString());
    // Both ends take the same day, so the period is that single day.
    b->DTPInicio->setDate(Dia);
    b->DTPFim->setDate(Dia);
    // Runs the search, so it must come after the filters are filled.
    b->tbSelecionarClick();
}

void TFormContaEntrada::AbrirRenegociacaoConta()
{
    if (MostrarMensagem(m_direcao.PerguntaRenegociacao, tmConfirmacao) != mrYes)
        return;
    // The name comes from the direction, and the cast is to the common base TFormRenDoc, so the
    // same filters are filled for payable and receivable.
    auto* r = qobject_cast<TFormRenDoc*>(AbrirTela(m_direcao.TelaRenegociacao));
    if (!r)
        return;
    // The account's titles by its launch day.
    r->ComboData->setCurrentIndex(0);
    r->CheckQData->setChecked(false);
    r->EditDev->setText(QString::number(QueryCPR[u"cprparcod"].AsInteger()));
    r->EditNF->setText(QueryCPR[u"cprdocnum"].AsString());
    r->DTPVenc1->setDate(QueryCPR[u"cprdlan"].AsDate());
    r->DTPVenc2->setDate(QueryCPR[u"cprdlan"].AsDate());
    // Searches with the partner, document number and launch day just set, so it has to stay last.
    r->tbSelecionarClick();
}

} // namespace tavoren
