/*
 * Turns the marked employees of one payroll into payables inside a single transaction. Gerar locks
 * and rereads the payroll, filters its list to the marked rows, has Validar check them, sets the
 * status 'G' and then walks the list. For the current row the variant's
 * GerarLancamentosFuncionario ties the advances and writes entries through GerarContaPagar, with
 * titles through GerarTitulo where they are due. The list's cursor is shared state: the variants
 * read the employee from the current row. GerarTitulo copies the rows GerarContaPagar has just
 * left current, so it must follow that call directly.
 */
#include "UnServicoGerarFolhaPagamento.h"

#include "framework/data/CaminhoMenu.h"
#include "EventosFolha.h"
#include "UnDMFolhaPagamento.h"
#include "UnDMFolhaPagamentoCompleta.h"
#include "UnPoliticaFolhaPagamento.h"
#include "finance/services/UnAdiantamentosFolha.h"
#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnDMDocCDE.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The seven items of the complete payroll in generation order: the list's field and the name in messages.
const struct {
    // The table's order is also the index into m_contasItens, which CarregarContasFolha fills in
    // the order of its select. Moving an item here without moving its column there would charge it
    // to another item's account.
    const char16_t* Campo;
    const char* Nome;
} kItens[7] = {
    {u"salarioLiq", "Salário"},
    {u"vlInss", "INSS do Funcionário"},
    {u"vlInssEmpregador", "INSS Empregador"},
    {u"folhaivlvaletranspempregador", "VT Empregador"},
    {u"folhaivlvalerefempregador", "VR Empregador"},
    {u"folhaivlvalealimempregador", "VA Empregador"},
    {u"vlFGTS", "FGTS"},
};

// The text leaves as UTF-8, so a handler has to read what() with QString::fromUtf8 to keep the
// accents. Thrown inside Gerar's transaction, it is also what ends the generation.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

} // namespace

// Leaves m_folha null: the derived constructor has to set it before Gerar is called. Both modules
// are opened here with code 0 so that their data sets are ready for the first Append.
TServicoGerarFolhaPagamentoBase::TServicoGerarFolhaPagamentoBase()
    : m_contas(std::make_unique<TDMCprCprpg>()), m_titulos(std::make_unique<TDMDocCDE>())
{
    m_contas->Abrir(0);
    m_titulos->Abrir(0);
}

// Defined here because the header only forward-declares the two modules, and unique_ptr needs
// their complete types to delete them.
TServicoGerarFolhaPagamentoBase::~TServicoGerarFolhaPagamentoBase() = default;

// A service without a listener is valid, so the callback is tested first. Nearly all lines are
// sent from inside the transaction: a slow listener keeps the payroll's row locked longer, and one
// that throws makes the generation fail.
void TServicoGerarFolhaPagamentoBase::Informar(const QString& Texto)
{
    if (AoInformar)
        AoInformar(Texto, 0);
}

// Every write happens in the lambda given to Executar. After a failure the list's filter and the
// payroll row's cached change are undone here as well, since the rollback covers the database and
// not the data sets in memory.
void TServicoGerarFolhaPagamentoBase::Gerar()
{
    TDataSet& itens = m_folha->QIFolha;
    const int folha = m_folha->Codigo();
    // Used on both ways out. In the complete variant the list belongs to the caller's data module,
    // where a filter left on would keep hiding the unmarked employees.
    const auto desligarFiltro = [&itens] {
        itens.SetFiltered(false);
        itens.SetFilter(QString());
    };
    try {
        TControleTransacao::Executar(this, [&] {
            // Under the lock, the payroll as saved: another workstation may have generated, changed or deleted it
            // since it was shown here.
            TDMFolhaPagamentoBase::TravarFolhaAberta(folha);
            // Read after the lock and not before it, so that the values used below cannot be
            // changed by another generation in between.
            m_folha->Abrir(folha);
            // Month and year come from the row just reread, so this has to follow Abrir.
            m_folha->AbrirItens(m_folha->QFolha[u"folhames"].AsInteger(), m_folha->QFolha[u"folhaano"].AsInteger());
            // One server time for the whole run: each entry, installment and title carries the
            // same launch moment, however long the loop takes.
            m_agora = ObterDataHoraServidor();
            const int carteira =
                AbrirConsultaValor(QStringLiteral("select cart_codigo from carteiras order by cart_codigo limit 1"))
                    .toInt();
            // Without any portfolio the value is a null QVariant, so the entries get a null
            // cpr_cart_codigo and not a code 0.
            m_carteira = carteira > 0 ? QVariant(carteira) : QVariant();
            // The guard lives to the end of the lambda and so covers both walks over the list, the
            // one in Validar and the one that writes.
            TControlesDesligados congelada(itens);
            // From here on the emptiness test, Validar and the generating loop see the marked rows
            // alone; none of them tests chk again.
            itens.SetFilter(QStringLiteral("chk = 'X'"));
            itens.SetFiltered(true);
            if (itens.IsEmpty())
                Recusar(QStringLiteral("Marque pelo menos um Funcionário para geração desta folha"));
            Informar(QStringLiteral("Validando Folha de Pagamento"));
            // Comes before the first write, so a refusal costs no more than the reading.
            Validar();
            TDataSet& f = m_folha->QFolha;
            f.Edit();
            f[u"folhasta"].SetAsString(QStringLiteral("G"));
            f.Post();
            // Sent to the database inside the transaction but not yet confirmed in the cache:
            // CommitUpdates waits until Executar has returned, so the handler below can still take
            // the 'G' back.
            f.ApplyUpdates();
            Informar(QStringLiteral("Gerando Folha de Pagamento"));
            int escritos = 0;
            for (itens.First(); !itens.Eof(); itens.Next()) {
                Informar(QStringLiteral("------------------------"));
                Informar(itens[u"pardes"].AsString());
                // Every so many employees the modules start afresh, so that the rows written before are not kept
                // and walked again at each entry.
                if (++escritos % 10 == 0) {
                    // The counter is raised before the test, so employee 10 already starts with
                    // fresh modules, then 20, 30 and so on. No row is lost, because Gravar and
                    // GravarTitulos have written the earlier employees' rows by then.
                    m_contas->Abrir(0);
                    m_titulos->Abrir(0);
                }
                GerarLancamentosFuncionario();
                GravarTitulos();
            }
        });
    } catch (...) {
        // An edit still open is cancelled first, then the posted but unconfirmed change is
        // dropped. Otherwise the data set would go on showing 'G' for a payroll that was rolled
        // back.
        desligarFiltro();
        if (m_folha->QFolha.IsEditing())
            m_folha->QFolha.Cancel();
        m_folha->QFolha.CancelUpdates();
        throw;
    }
    desligarFiltro();
    // Reached only when Executar has returned without an exception, so the cache is confirmed
    // after the database.
    m_folha->QFolha.CommitUpdates();
    Informar(QStringLiteral("Folha de Pagamento gerada com sucesso"));
}

// Works on the filtered list and throws if anything is lacking; returning normally means that
// every marked row may be paid.
void TServicoGerarFolhaPagamentoBase::Validar()
{
    // The payroll's own checks throw by themselves, so an account missing there is reported before
    // any employee is looked at. In the complete variant this call also loads the accounts the
    // loop will use.
    ValidarFolha();
    // Every marked employee that cannot be paid, each with all it lacks, in one refusal: the clerk mends them all
    // on the employee register before generating again. Each line is the employee's own refusal.
    TDataSet& itens = m_folha->QIFolha;
    const TDecimal zero;
    QStringList faltas;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString nome = QLatin1Char('"') + itens[u"pardes"].AsString() + QStringLiteral("\":");
        // A missing base salary hides the net salary's line, since the second usually follows from
        // the first. The cost centre is tested apart, so one employee gives at most two lines:
        // base salary 0 and cost centre 0 give both.
        if (!(itens[CampoSalarioBase()].AsDecimal() > zero))
            faltas << nome + QStringLiteral("O Salário Base deve ser maior que zero. (") + LocalSalarioBase()
                          + QLatin1Char(')');
        else if (!(itens[u"salarioLiq"].AsDecimal() > zero))
            faltas << nome + QStringLiteral("O Salário Líquido deve ser maior que zero. (o salário menos os descontos "
                                            "e os adiantamentos)");
        if (itens[u"funcentrocustocod"].AsInteger() <= 0)
            faltas << nome + QStringLiteral("Informe o Centro de custo no Cadastro do Funcionário (aba \"Dados "
                                            "Gerenciais\")");
    }
    if (faltas.isEmpty())
        return;
    // The arg call belongs to the literal alone, not to the joined lines, so a percent sign in an
    // employee's name is never taken for a place marker.
    Recusar(faltas.join(u'\n')
            + QStringLiteral("\nA folha não foi gerada: corrija cada funcionário no seu cadastro (%1), que pede um "
                             "departamento (%2), uma seção do departamento (%3), um caixa (%4) e uma função (%5).")
                  .arg(OndeInformar(QStringLiteral("formfun")), OndeInformar(QStringLiteral("formdepe")),
                       OndeInformar(QStringLiteral("formsece")), OndeInformar(QStringLiteral("formcx")),
                       OndeInformar(QStringLiteral("formfunc"))));
}

// Both variants call this before their payables. It works on the transaction's own database, so
// the ties go away with a rollback, and it covers the first to the last day of the payroll's
// month.
void TServicoGerarFolhaPagamentoBase::AssociarAdiantamentos(int Funcionario)
{
    Informar(QStringLiteral("Associando Folha de Pagamento aos adiantamentos"));
    const TDataSet& f = m_folha->QFolha;
    const int ano = f[u"folhaano"].AsInteger(), mes = f[u"folhames"].AsInteger();
    AssociarAdiantamentosFolha(TControleTransacao::ObterDatabase(), m_folha->Codigo(), Sessao().Empresa, Funcionario,
                               PrimeiroDiaMesFolha(ano, mes), UltimoDiaMesFolha(ano, mes));
}

// Must run inside the transaction. It leaves QCPR and QCPRPg on the new rows, from which
// GerarTitulo then reads.
void TServicoGerarFolhaPagamentoBase::GerarContaPagar(int Funcionario, int CentroCusto, TDecimal Valor, int Cobranca,
                                                      int Conta, const QString& StatusConta,
                                                      const QString& StatusParcela)
{
    TDataSet& c = m_contas->QCPR;
    TDataSet& p = m_contas->QCPRPg;
    const int empresa = Sessao().Empresa, usuario = Sessao().Usuario;
    // The payroll's one due date serves the installment's two due dates and its competence date
    // alike.
    const QDate vencimento = m_folha->QFolha[u"folhadtvenc"].AsDate();
    c.Append();
    c[u"cprfolhacod"].SetAsInteger(m_folha->Codigo());
    c[u"cprempparcod"].SetAsInteger(empresa);
    c[u"cprtipo"].SetAsString(QStringLiteral("CPO"));
    c[u"cprparcod"].SetAsInteger(Funcionario);
    c[u"cprdemi"].SetAsDateTime(m_agora);
    c[u"cprdlan"].SetAsDateTime(m_agora);
    c[u"cprvt"].SetAsDecimal(Valor);
    c[u"cprfunparcod"].SetAsInteger(usuario);
    c[u"cprobs"].SetAsString(QStringLiteral("Lançamento por Folha de Pagamento"));
    c[u"cpr_cart_codigo"].SetValue(m_carteira);
    c[u"cpr_conta_id"].SetAsInteger(Conta);
    c[u"cpr_cc_id"].SetAsInteger(CentroCusto);
    if (!StatusConta.isEmpty())
        c[u"cprsta"].SetAsString(StatusConta);
    p.Append();
    p[u"cprpgcprempparcod"].SetAsInteger(empresa);
    p[u"cprpgcod"].SetAsInteger(1);
    p[u"cprpgdvenc"].SetAsDate(vencimento);
    p[u"cprpgdvenco"].SetAsDate(vencimento);
    p[u"cprpg_d_competencia"].SetAsDate(vencimento);
    // The same value as the entry's cprvt: with a single installment, the installments add up to
    // the entry.
    p[u"cprpgv"].SetAsDecimal(Valor);
    p[u"cprpgtccod"].SetAsInteger(Cobranca);
    p[u"cprpgsta"].SetAsString(StatusParcela);
    p[u"cprpgfunparcod"].SetAsInteger(usuario);
    p[u"cprpg_d_lanc"].SetAsDateTime(m_agora);
    p[u"cprpgparc"].SetAsString(QStringLiteral("1/1"));
    // The installment is posted before its entry and both are then written together by Gravar. The
    // entry's code is set on neither row here; GerarTitulo reads it from cprpgcprcod after this
    // method has ended.
    p.Post();
    c.Post();
    m_contas->Gravar();
    // Written into the running transaction, whose rollback undoes it along with the service: the next entry must
    // not write this one again.
    c.CommitUpdates();
    p.CommitUpdates();
}

// Only lays the rows down in the module's data sets; they reach the database when Gerar calls
// GravarTitulos at the end of the employee.
void TServicoGerarFolhaPagamentoBase::GerarTitulo()
{
    const TDataSet& c = m_contas->QCPR;
    const TDataSet& p = m_contas->QCPRPg;
    TDataSet& d = m_titulos->QDoc;
    d.Append();
    d[u"docempparcod"].SetAsInteger(c[u"cprempparcod"].AsInteger());
    d[u"doctipo"].SetAsString(QStringLiteral("CPO"));
    d[u"docdsta"].SetAsDateTime(m_agora);
    d[u"docsta"].SetAsString(QStringLiteral("LA"));
    d[u"docfunparcod"].SetAsInteger(Sessao().Usuario);
    // Copying Value and not a typed reading keeps a column that is null in the installment or
    // entry null in the title too.
    d[u"docdvenc"].SetValue(p[u"cprpgdvenc"].Value());
    d[u"docdvenco"].SetValue(p[u"cprpgdvenco"].Value());
    d[u"docdevparcod"].SetValue(c[u"cprdevparcod"].Value());
    d[u"docdlan"].SetValue(c[u"cprdlan"].Value());
    d[u"docv"].SetAsDecimal(p[u"cprpgv"].AsDecimal());
    d[u"doctccod"].SetValue(p[u"cprpgtccod"].Value());
    d[u"docdesc"].SetAsDecimal(p[u"cprpgdescv"].AsDecimal());
    d[u"docjuros"].SetAsDecimal(TDecimal());
    if (const TField* obs = p.FindField(u"cprpgobs")) // the installment module keeps no remark
        d[u"docobs"].SetValue(obs->Value());
    d[u"doc_d_competencia"].SetValue(p[u"cprpg_d_competencia"].Value());
    d[u"doc_cart_codigo"].SetValue(c[u"cpr_cart_codigo"].Value());
    d[u"doc_notafiscal"].SetAsString(c[u"cprdocnum"].AsString());
    d[u"docnum"].SetAsString(c[u"cprdocnum"].AsString());
    d[u"doc_conta_id"].SetValue(c[u"cpr_conta_id"].Value());
    d[u"docdemi"].SetValue(c[u"cprdemi"].Value());
    d[u"doc_cc_id"].SetValue(c[u"cpr_cc_id"].Value());
    d[u"docrcaparcod"].SetValue(c[u"cprrcaparcod"].Value());
    d[u"docparc"].SetValue(p[u"cprpgparc"].Value());
    d.Post();
    TDataSet& l = m_titulos->QCDE;
    l.Append();
    l[u"cdecprpgcprempparcod"].SetValue(p[u"cprpgcprempparcod"].Value());
    l[u"cdecprpgcprcod"].SetValue(p[u"cprpgcprcod"].Value());
    l[u"cdecprpgcod"].SetValue(p[u"cprpgcod"].Value());
    // Read from the title posted just above, so the link has to be laid after it and before
    // another title is appended.
    l[u"cdedoccod"].SetValue(d[u"doccod"].Value());
    l.Post();
}

// Called once per employee, for one title in the simple payroll and up to seven in the complete
// one. With approval in use it runs with no title laid.
void TServicoGerarFolhaPagamentoBase::GravarTitulos()
{
    // Laid down with their links; each one's first status row ('LA') is dated with its entry's launch (docdlan) and
    // made by the user.
    m_titulos->AplicarAtualizacoes();
    m_titulos->ConfirmarAtualizacoes(); // as the entries', so the next employee's do not write these again
}

// ---- simple ----------------------------------------------------------------------------------------------------

TServicoGerarFolhaPagamento::TServicoGerarFolhaPagamento(int Folha) : m_dm(std::make_unique<TDMFolhaPagamento>())
{
    // A plain pointer into the module this class owns; the base never deletes it.
    m_folha = m_dm.get();
    m_dm->Abrir(Folha);
    // Opened already here so that Folha() has data before generation. Gerar opens both again under
    // the lock and does not rely on these rows.
    m_dm->AbrirItens(m_dm->QFolha[u"folhames"].AsInteger(), m_dm->QFolha[u"folhaano"].AsInteger());
}

// Defined here for the same reason as the base's: TDMFolhaPagamento is incomplete in the header.
TServicoGerarFolhaPagamento::~TServicoGerarFolhaPagamento() = default;

// The one account of the payroll receives every employee's entry, so without it none can be made.
// The exception carries the field, so the caller can tell which one is at fault.
void TServicoGerarFolhaPagamento::ValidarFolha()
{
    TField& conta = m_dm->QFolha[u"folhacontacod"];
    if (conta.AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a conta"), &conta, false);
}

// The empty entry status leaves cprsta alone, while the installment starts as 'E'. One entry is
// made, so one GerarTitulo follows it.
void TServicoGerarFolhaPagamento::GerarLancamentosFuncionario()
{
    const TDataSet& i = m_dm->QIFolha;
    const TDataSet& f = m_dm->QFolha;
    const int funcionario = i[u"funparcod"].AsInteger();
    AssociarAdiantamentos(funcionario);
    GerarContaPagar(funcionario, i[u"funcentrocustocod"].AsInteger(), i[u"salarioLiq"].AsDecimal(),
                    f[u"folhatccod"].AsInteger(), f[u"folhacontacod"].AsInteger(), QString(), QStringLiteral("E"));
    GerarTitulo();
}

// ---- complete --------------------------------------------------------------------------------------------------

TServicoGerarFolhaPagamentoCompleta::TServicoGerarFolhaPagamentoCompleta(TDMFolhaPagamentoCompleta& Folha)
{
    // The module is borrowed and must outlive the service. Gerar reopens its data sets, filters
    // its list and moves its cursor.
    m_folha = &Folha;
}

// Columns 0 to 6 are the accounts in the order of kItens and column 7 is the payment type.
// QVariantList::value gives an invalid value past the end, which toInt turns into 0, so an empty
// result reads as nothing configured and ValidarFolha refuses it.
void TServicoGerarFolhaPagamentoCompleta::CarregarContasFolha()
{
    const QVariantList linha =
        AbrirConsultaValor(QStringLiteral("select cfcfolhasalariocontacod, cfcfolhainssfuncionariocontacod, "
                                          "cfcfolhainssempregadorcontacod, cfcfolhavtempregadorcontacod, "
                                          "cfcfolhavrempregadorcontacod, cfcfolhavaempregadorcontacod, "
                                          "cfcfolhafgtscontacod, cfcfolhatccod from confconta limit 1"))
            .toList();
    for (int i = 0; i < 7; ++i)
        m_contasItens[i] = linha.value(i).toInt();
    m_cobranca = linha.value(7).toInt();
}

// Loads the accounts on each generation and checks them before any entry. The approval flag is
// read last, once nothing is lacking; anything but 'S' means that no approval is needed.
void TServicoGerarFolhaPagamentoCompleta::ValidarFolha()
{
    CarregarContasFolha();
    // Every item without its account, and the payment type, in one refusal.
    QStringList faltas;
    for (int i = 0; i < 7; ++i)
        if (m_contasItens[i] <= 0)
            faltas << QStringLiteral("É necessário configurar a conta ") + QString::fromUtf8(kItens[i].Nome);
    if (m_cobranca <= 0)
        faltas << QStringLiteral("É necessário configurar a uma cobrança para conta ") + QString::fromUtf8(kItens[0].Nome);
    if (!faltas.isEmpty())
        Recusar(faltas.join(u'\n'));
    // Read once: every payable of one payroll waits for approval, or none does.
    m_aprovacao = AbrirConsultaValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"),
                                     Sessao().Empresa)
                      .toString()
                      .trimmed() == u"S";
}

void TServicoGerarFolhaPagamentoCompleta::GerarLancamentosFuncionario()
{
    const TDataSet& i = m_folha->QIFolha;
    AssociarAdiantamentos(i[u"funparcod"].AsInteger());
    // Each item is taken to the cent before its value is tested: 10.005 becomes 10.01, while 0.004
    // becomes 0.00 and makes no entry.
    for (int k = 0; k < 7; ++k)
        GerarLancamento(m_contasItens[k], m_cobranca, CentavosFolha(i[kItens[k].Campo].AsDecimal()));
}

// Drops zero and negative values. With approval the entry and the installment both wait in 'P' and
// the title is left out; without it the title must come straight after GerarContaPagar, before the
// next item replaces the current rows.
void TServicoGerarFolhaPagamentoCompleta::GerarLancamento(int Conta, int Cobranca, TDecimal Valor)
{
    if (!(Valor > TDecimal()))
        return;
    const TDataSet& i = m_folha->QIFolha;
    GerarContaPagar(i[u"funparcod"].AsInteger(), i[u"funcentrocustocod"].AsInteger(), Valor, Cobranca, Conta,
                    m_aprovacao ? QStringLiteral("P") : QStringLiteral("A"),
                    m_aprovacao ? QStringLiteral("P") : QStringLiteral("E"));
    if (!m_aprovacao)
        GerarTitulo();
}

} // namespace tavoren
