/*
 * Settles titles in `doc`, reverses settlements and advances, and cancels or reinstates titles,
 * keeping the cash movements in `cxmv` in step. Each writing entry point runs inside one
 * transaction callback, locks its titles first and reads their status afterwards. A settlement
 * copies the whole title row to `doc_baixa_anterior` before overwriting it, and the reversals of a
 * settlement draw on that copy. The status to return to comes from the rows of `docs`, with 'LA'
 * as the fallback. Validation with the clerk is a separate step that writes nothing, so the
 * settlement checks the essentials again under the lock.
 */
#include "UnBaixaDocumentos.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

// Codes of zero or less are bound as SQL null. The settlement's `coalesce(:4, docbancod)` depends
// on this: a bank of 0 keeps the stored bank instead of overwriting it with 0.
QVariant OuNulo(int Valor) { return Valor > 0 ? QVariant(Valor) : QVariant(); }

// Refusals inside the transaction callbacks leave by this exception, so no later step of the
// callback runs. The text is meant for the clerk and is carried as UTF-8.
[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// Statuses whose titles may have cash movements to put back. EstornarCancelamento stops after the
// status change for the others, such as 'LA'.
bool Movimentado(const QString& Status)
{
    return Status == QLatin1String("BA") || Status == QLatin1String("AN") || Status == QLatin1String("CS");
}

// Refusals of the reversals, by the title's number.
TCondicaoTitulos Exigindo(const char* Status, const char* Recusa)
{
    // The lambda keeps the bare pointer `Recusa`, not a copy of the text, so the text must outlive
    // the condition. The callers here pass string literals, which do. Its %1 receives the number
    // of the locked title.
    TCondicaoTitulos c;
    c.Status = {QString::fromLatin1(Status)};
    c.Mensagem = [Recusa](const TTituloTravado& t) { return QString::fromUtf8(Recusa).arg(t.Numero); };
    return c;
}

// The title as the database holds it now, as opposed to what the caller's list says. An unset
// billing type or cost centre reads as 0, an unset number or invoice as an empty string.
struct TTituloAtual {
    QString Status, Tipo, NotaFiscal, Numero;
    int TipoCobranca = 0, CentroCusto = 0;
};

// Throws when the company and code match no row, so callers can use the result without testing it.
// Status and type come trimmed because they are compared with exact literals such as "BA". The
// read takes no lock itself; the writing operations call TravarTitulos first, so that the status
// they branch on cannot change under them.
TTituloAtual LerTitulo(TDatabase& Banco, int Empresa, int Codigo)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select trim(docsta), trim(doctipo), "
                                                           "coalesce(doc_notafiscal, ''), coalesce(docnum, ''), "
                                                           "coalesce(doctccod, 0), coalesce(doc_cc_id, 0) "
                                                           "from doc where docempparcod = :0 and doccod = :1"),
                                     {Empresa, Codigo});
    if (r.rows() == 0)
        Recusar(QStringLiteral("O Documento: %1 não existe.").arg(Codigo));
    return {r.text(0, 0), r.text(0, 1), r.text(0, 2), r.text(0, 3), r.text(0, 4).toInt(), r.text(0, 5).toInt()};
}

// Every earlier movement of the title is superseded; each gets its history row.
void MarcarMovimentosLegados(TDatabase& Banco, int Empresa, int Codigo, int Usuario)
{
    // A settlement calls this before it posts its own movement. In the other order the new
    // movement would be marked too, and LancarMovimentoEstorno, which looks for `cxmv_legado is
    // null`, would find nothing to reverse.
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cxmvcod, cxmvsta from cxmv where cxmvdoccod = :0 "
                                                           "and cxmvempparcod = :1 order by cxmvcod"),
                                     {Codigo, Empresa});
    for (int i = 0; i < r.rows(); ++i) {
        ExecutarSQL(Banco, QStringLiteral("update cxmv set cxmv_legado = 'S' where cxmvempparcod = :0 "
                                          "and cxmvcod = :1"),
                    {Empresa, r.text(i, 0).toInt()});
        // The movement's current status is handed back as the new one, so the status stays as it
        // was and the call serves to record the remark.
        AlterarStatusMovimento(Banco, Empresa, r.text(i, 0).toInt(), r.text(i, 1).at(0),
                               QStringLiteral("Movimento marcado como legado na Baixa de Contas."), Usuario);
    }
}

// Whether settling under this billing type moves cash. A code without a row in `tc`, 0 included
// when there is none, counts as no, as does any flag other than 'S'.
bool LancaNoCaixa(TDatabase& Banco, int TipoCobranca)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select tclancx from tc where tccod = :0"), {TipoCobranca});
    return r.rows() > 0 && r.text(0, 0).trimmed() == QLatin1String("S");
}

// Settles one title, locked already; returns the movement's code, 0 when none is posted.
int BaixarDocumento(TDatabase& Banco, const TTituloBaixa& T, const TOpcoesBaixa& O, int Agrupamento)
{
    // Read again under the lock, because the status in `T` dates from when the list was loaded. An
    // empty `T.Status` means the caller states no expectation, and the comparison below is
    // skipped.
    const TTituloAtual atual = LerTitulo(Banco, T.Empresa, T.Codigo);
    // The list saw it in another status: another workstation moved it meanwhile (advanced it, say), and what the
    // clerk settles is not what he saw.
    if (!T.Status.isEmpty() && atual.Status != T.Status)
        Recusar(QStringLiteral("O Documento: %1 mudou de situação em outra estação (%2 para %3). Selecione-o "
                               "novamente.")
                    .arg(T.Numero, T.Status, atual.Status));
    // The same three checks as in ValidarBaixaDocumentos. BaixarDocumentos does not call that
    // function, so a caller that goes straight to the settlement is still held to them.
    if (T.ValorPago <= TDecimal())
        Recusar(QStringLiteral("Informe o valor pago do documento %1.").arg(T.Numero));
    if (T.Conta <= 0)
        Recusar(QStringLiteral("informe a conta para o documento %1.").arg(T.Numero));
    if (!T.DataPagamento.isValid())
        Recusar(QStringLiteral("Informe a data de pagamento do documento %1").arg(T.Numero));

    // The copy has to be taken before the update below; afterwards it would hold the settled
    // values and a reversal would restore those. It stores the whole row as JSON, and repeated
    // settlements of a title add further copies, of which the reversal takes the newest.
    ExecutarSQL(Banco, QStringLiteral("insert into doc_baixa_anterior (dbaempparcod, dbadoccod, dbadados) "
                                      "select docempparcod, doccod, to_jsonb(doc) from doc "
                                      "where docempparcod = :0 and doccod = :1"),
                {T.Empresa, T.Codigo});
    // An advanced title or one in custody has its money moved already and keeps its holder.
    const bool jaMovimentado = atual.Status == QLatin1String("AN") || atual.Status == QLatin1String("CS");
    // Taken from the billing type the clerk settles with, not from the one stored in the title. It
    // decides both the group number written below and whether a movement is posted.
    const bool lancaCaixa = LancaNoCaixa(Banco, T.TipoCobranca);
    // The values are positional and must keep the order of :0 to :21; a value needed in several
    // places, such as `jaMovimentado`, is listed once per placeholder. Null in :4 or :17 leaves
    // the stored bank or group number alone. So a title that does not post to the cash desk gets
    // no new group number even in a grouped settlement.
    ExecutarSQL(Banco,
                QStringLiteral("update doc set docdbai = localtimestamp, docnum = :0, docdescb = :1, docjurosb = :2, "
                               "docdpag = :3, docbancod = coalesce(:4, docbancod), docag = :5, doccc = :6, "
                               "doc_conta_id = :7, doc_cc_id = :8, doctccod = :9, docdsta = localtimestamp, "
                               "docfunparcod = :10, "
                               "docdonocxcod = case when :11 then docdonocxcod else :12 end, "
                               "docdonousuparcod = case when :13 then docdonousuparcod else :14 end, "
                               "docdonodt = case when :15 then docdonodt else localtimestamp end, "
                               "docsta = 'BA', docobs = :16, doc_cart_codigo = 1, "
                               "doc_agrup = coalesce(:17, doc_agrup), "
                               "docsit = case when :18 then 'S' else docsit end, "
                               "docdsit = case when :19 then localtimestamp else docdsit end "
                               "where docempparcod = :20 and doccod = :21"),
                {T.Numero, T.DescontoB.Texto(), T.JurosB.Texto(), T.DataPagamento, OuNulo(T.Banco), T.Agencia,
                 T.ContaCorrente, T.Conta, OuNulo(T.CentroCusto), OuNulo(T.TipoCobranca), O.Usuario, jaMovimentado,
                 O.Caixa, jaMovimentado, O.Usuario, jaMovimentado, T.Observacao,
                 lancaCaixa ? OuNulo(Agrupamento) : QVariant(), O.DescontoCheque, O.DescontoCheque, T.Empresa,
                 T.Codigo});
    // After the update, since the call receives no status and the history is to show the settled
    // title.
    GravarHistoricoTitulo(Banco, T.Empresa, T.Codigo, O.Usuario);

    // The title is settled by now in every case; what is skipped is the cash posting. Returning 0
    // keeps it out of the list BaixarDocumentos gives back.
    if (O.SemMovimento || jaMovimentado || !lancaCaixa)
        return 0;
    MarcarMovimentosLegados(Banco, T.Empresa, T.Codigo, O.Usuario);
    // The caller's direction wins over the one derived from the title's type. Anything other than
    // "PAGAR" is then treated as a receipt.
    const QString direcao = O.Direcao.isEmpty() ? DirecaoDocumento(atual.Tipo) : O.Direcao;
    const bool receber = direcao != QLatin1String("PAGAR");
    TMovimentoCaixa m;
    m.Empresa = T.Empresa;
    m.Caixa = O.Caixa;
    // Example without a direction in the options: a title of type "CPO" gives "PAGAR", hence
    // movement type "BP" and direction 'D'; any type outside the payable ones gives "BR" and 'C'.
    m.Tipo = TipoMovimentoCaixa(Banco, receber ? QStringLiteral("BR") : QStringLiteral("BP"));
    m.Usuario = O.Usuario;
    m.NumeroDocumento = T.Numero;
    m.Direcao = receber ? QLatin1Char('C') : QLatin1Char('D');
    // The amount paid goes in as entered. Discount and interest are stored in the title and are
    // neither added nor subtracted here.
    m.Valor = T.ValorPago;
    m.Conta = T.Conta;
    m.CentroCusto = T.CentroCusto;
    m.Titulo = T.Codigo;
    m.TipoCobranca = T.TipoCobranca;
    // The payment date becomes the reconciliation date. A later reversal without a date of its own
    // takes this one and is checked against the desk's closings with it.
    m.Conciliacao = T.DataPagamento;
    m.Observacao = QStringLiteral("Movimento lançado referente à baixa");
    return LancarMovimentoCaixa(Banco, m);
}

// The kind of reversal decides where the counter-movement's account is looked up, and an advance
// also fixes the direction to 'D'.
enum class TEstorno { Baixa = 2, Antecipacao = 3, Custodia = 4 };

// The counter-movement of what the title's live movement moved: its own value, on its desk, in the other
// direction, dated `Data` (invalid: the movement's own reconciliation date). Nothing when the title has none.
void LancarMovimentoEstorno(TDatabase& Banco, int Empresa, int Codigo, const TTituloAtual& Titulo, TEstorno Tipo,
                            QDate Data, int Usuario, std::optional<TDecimal> Valor = std::nullopt)
{
    // The live movement is the newest one in status 'B' not marked as legacy. The left join keeps
    // it even if its desk has no row in `cx`; the desk's name is then empty in the refusal below.
    const pg::Result mv = ExecutarSQL(Banco, QStringLiteral("select cxmvcod, cxmv_d_conc, cxmvcxcod, cxmvv, "
                                                            "coalesce(cxdes, '') from cxmv "
                                                            "left join cx on cxcod = cxmvcxcod "
                                                            "where cxmvdoccod = :0 and cxmvempparcod = :1 "
                                                            "and cxmvsta = 'B' and cxmv_legado is null "
                                                            "order by cxmvcod desc limit 1"),
                                      {Codigo, Empresa});
    // Titles settled without a cash posting end here. The caller carries on and still changes the
    // title's status.
    if (mv.rows() == 0)
        return;
    const int caixa = mv.text(0, 2).toInt();
    // Must precede the closing check, which needs a real date. Example: a movement reconciled on
    // 05/03 and reversed without a date is reversed on 05/03, and refused if its desk has been
    // closed for that day or a later one.
    if (!Data.isValid())
        Data = QDate::fromString(mv.text(0, 1), Qt::ISODate);
    // The desk checked is the one of the original movement, since the counter-movement is posted
    // there. Desk 0 is refused as well, because DataAposFechamento answers false for it.
    if (!DataAposFechamento(Banco, caixa, Data))
        Recusar(QStringLiteral("Estorno para o documento: %1 não permitido. \r\nCaixa %2 - %3 está fechado \r\n"
                               "Dt. p/ Estorno: %4")
                    .arg(Titulo.NotaFiscal, QString::number(caixa), mv.text(0, 4),
                         Data.toString(QStringLiteral("dd/MM/yyyy"))));

    // Derived from the title's type, not read from the movement. It selects both the kind of
    // account and the direction of the posting below.
    const bool receber = DirecaoDocumento(Titulo.Tipo) == QLatin1String("RECEBER");
    QString sql, falta;
    QVariantList valores;
    switch (Tipo) {
    // An advance has one account configured per company in `conf`, used for receivables and
    // payables alike.
    case TEstorno::Antecipacao:
        sql = QStringLiteral("select confcontaestornoantecip from conf where confempparcod = :0");
        valores = {Empresa};
        falta = QStringLiteral("É necessário configurar a conta de Estorno de Antecipação.");
        break;
    case TEstorno::Baixa:
    // These accounts are found by their exact description, so renaming one in `conta` makes the
    // reversal refuse. The type is opposite to the title: a receivable needs an outgoing account
    // ('S'), a payable an incoming one ('E').
    case TEstorno::Custodia: {
        const QString conta = Tipo == TEstorno::Baixa ? QStringLiteral("ESTORNO BAIXA")
                                                      : QStringLiteral("ESTORNO DE CUSTODIA DE CHEQUE");
        sql = QStringLiteral("select conta_id from conta where conta_descricao = :0 and conta_tipo = :1 limit 1");
        valores = {conta, receber ? QStringLiteral("S") : QStringLiteral("E")};
        falta = QStringLiteral("É necessário configurar uma conta de %1 '%2'.")
                    .arg(receber ? (Tipo == TEstorno::Baixa ? QStringLiteral("saída") : QStringLiteral("Saída"))
                                 : QStringLiteral("Entrada"),
                         conta);
        break;
    }
    }
    const pg::Result conta = ExecutarSQL(Banco, sql, valores);
    // Covers a missing row as well as an account left empty or 0 in the configuration. `falta` was
    // filled by the same case that chose the query, so the message names the account in question.
    if (conta.rows() == 0 || conta.text(0, 0).toInt() <= 0)
        Recusar(falta);
    // What the movement moved, unless the caller names the amount (an advance's reversal).
    const TDecimal valor = Valor ? *Valor : TDecimal::DeTexto(mv.text(0, 3)).value_or(TDecimal());
    // A stored amount that cannot be read as a decimal has become zero above and is refused here,
    // so no empty counter-movement is posted.
    if (valor <= TDecimal())
        Recusar(QStringLiteral("O valor do Estorno deve ser maior que zero."));

    TMovimentoCaixa m;
    m.Empresa = Empresa;
    m.Caixa = caixa;
    // EstornarCancelamento recognises counter-movements by this type. Posting them under another
    // one would make it restore them to 'B' instead of voiding them.
    m.Tipo = TipoMovimentoCaixa(Banco, QStringLiteral("EL"));
    m.Usuario = Usuario;
    m.NumeroDocumento = Titulo.Numero;
    // The condition groups as (advance or receivable). A receivable's settlement posted as 'C' is
    // countered by 'D', a payable's posted as 'D' by 'C', and an advance by 'D' whatever the
    // title's type.
    m.Direcao = Tipo == TEstorno::Antecipacao || receber ? QLatin1Char('D') : QLatin1Char('C');
    m.Valor = valor;
    m.Conta = conta.text(0, 0).toInt();
    m.CentroCusto = Titulo.CentroCusto;
    m.Titulo = Codigo;
    m.TipoCobranca = Titulo.TipoCobranca;
    m.Conciliacao = Data;
    m.Observacao = QStringLiteral("Movimento lançado referente a estorno");
    LancarMovimentoCaixa(Banco, m);
}

// What the settlement overwrote comes back from what it kept (payment data, portfolio, holder, remark).
void RestaurarDadosAnteriores(TDatabase& Banco, int Empresa, int Codigo)
{
    // `jsonb_populate_record` turns the newest copy back into a typed `doc` row, from which the
    // listed columns are taken. Without a copy the inner select is empty and the update touches no
    // row. Status, settlement date, discount and interest are not in the list; the callers set
    // those afterwards. A column newly overwritten by BaixarDocumento has to be added to both
    // lists here to be reversible.
    ExecutarSQL(Banco,
                QStringLiteral(
                    "update doc d set (docnum, docdpag, docbancod, docag, doccc, doc_conta_id, doc_cc_id, doctccod, "
                    "docdonocxcod, docdonousuparcod, docdonodt, docobs, doc_cart_codigo, docsit, docdsit) = "
                    "(select a.docnum, a.docdpag, a.docbancod, a.docag, a.doccc, a.doc_conta_id, a.doc_cc_id, "
                    "a.doctccod, a.docdonocxcod, a.docdonousuparcod, a.docdonodt, a.docobs, a.doc_cart_codigo, "
                    "a.docsit, a.docdsit from jsonb_populate_record(null::doc, b.dbadados) a) "
                    "from (select dbadados from doc_baixa_anterior where dbaempparcod = :0 and dbadoccod = :1 "
                    "order by dbad desc limit 1) b where d.docempparcod = :2 and d.doccod = :3"),
                {Empresa, Codigo, Empresa, Codigo});
}

// The latest status before the settlement or advance ('LA' when none), without settlement date, discount or interest.
void RestaurarStatusAnterior(TDatabase& Banco, int Empresa, int Codigo, int Usuario)
{
    // With history rows LA, AN, BA in date order the result is 'LA', because both settlement and
    // advance are skipped. With LA, CS, BA it is 'CS', so a cheque that was in custody returns to
    // custody.
    ExecutarSQL(Banco,
                QStringLiteral("update doc set docsta = coalesce((select docsdocsta from docs "
                               "where docsdoccod = :0 and docsdocempparcod = :1 "
                               "and trim(docsdocsta) not in ('BA', 'AN', 'EX', '') "
                               "order by docsd desc limit 1), 'LA'), docdbai = null, docjurosb = 0, "
                               "docdescb = 0, docdsta = localtimestamp, docfunparcod = :2 "
                               "where docempparcod = :3 and doccod = :4"),
                {Codigo, Empresa, Usuario, Empresa, Codigo});
    GravarHistoricoTitulo(Banco, Empresa, Codigo, Usuario);
}

} // namespace

// The closing time is cut off, leaving the day. `max` returns one row even without closings, with
// a null that arrives as empty text; that is why the row is read without a test and the emptiness
// checked instead.
std::optional<QDate> UltimoFechamentoCaixa(TDatabase& Banco, int Caixa)
{
    const QString fechado =
        ExecutarSQL(Banco, QStringLiteral("select max(cxfdfech)::date::text from cxf where cxfcxcod = :0"), {Caixa})
            .text(0, 0);
    if (fechado.isEmpty())
        return std::nullopt;
    return QDate::fromString(fechado, Qt::ISODate);
}

// The closing day itself is closed: with a last closing on 10/03, 10/03 is refused and 11/03
// accepted. A desk without closings accepts the date. Desk 0 stands for none chosen and is
// refused.
bool DataAposFechamento(TDatabase& Banco, int Caixa, QDate Data)
{
    if (Caixa == 0)
        return false;
    const std::optional<QDate> fechado = UltimoFechamentoCaixa(Banco, Caixa);
    return !fechado || Data > *fechado;
}

QString MensagemCaixaFechado(QDate Data)
{
    return QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : ") +
           Data.toString(QStringLiteral("dd/MM/yyyy"));
}

// Three outcomes: an exception naming the list position and the column to correct, false when the
// clerk declines or the desk is closed, true when the settlement may go ahead. It locks nothing
// and writes nothing, so a title can still change before BaixarDocumentos runs.
bool ValidarBaixaDocumentos(TDatabase& Banco, const QList<TTituloBaixa>& Titulos, int Caixa, bool Agrupar,
                            bool CobrancasDistintas, const TDialogoBaixa& Dialogo)
{
    // More than 10 % of the value; a title of no value has no percentage to pass.
    const auto excede10 = [](TDecimal parte, TDecimal valor) {
        // Multiplying instead of dividing keeps the comparison exact. On a value of 100.00, a
        // discount of 10.00 is exactly 10 % and passes without a question; 10.01 asks.
        return valor > TDecimal() && parte.Decimilesimos() * 10 > valor.Decimilesimos();
    };
    const auto caixaAberto = [&](QDate data) {
        if (DataAposFechamento(Banco, Caixa, data))
            return true;
        // The warning is optional, the refusal is not: without an `Avisar` callback the result is
        // still false.
        if (Dialogo.Avisar)
            Dialogo.Avisar(Caixa == 0 ? QStringLiteral("Informe o Caixa.") : MensagemCaixaFechado(data));
        return false;
    };
    // A dialog without a `Confirmar` callback counts as a no, so a grouped settlement or an excess
    // over 10 % cannot pass unasked.
    const auto confirmar = [&](const QString& pergunta) { return Dialogo.Confirmar && Dialogo.Confirmar(pergunta); };
    // Grouped titles are compared with the first one's billing type. An empty list gives 0, which
    // goes unused because the loop does not run.
    const int referencia = Titulos.isEmpty() ? 0 : Titulos.first().TipoCobranca;
    for (int i = 0; i < Titulos.size(); ++i) {
        const TTituloBaixa& t = Titulos.at(i);
        if (t.ValorPago <= TDecimal())
            throw TRecusaBaixa(QStringLiteral("Informe o valor pago do documento %1.").arg(t.Numero), i,
                               QStringLiteral("valor_pag"));
        if (t.Conta <= 0)
            throw TRecusaBaixa(QStringLiteral("informe a conta para o documento %1.").arg(t.Numero), i,
                               QStringLiteral("doc_conta_id"));
        if (!t.DataPagamento.isValid())
            throw TRecusaBaixa(QStringLiteral("Informe a data de pagamento do documento %1").arg(t.Numero), i,
                               QStringLiteral("docdpag"));
        // The status comes from the database, not from `t.Status`, so a title settled elsewhere
        // since the list was loaded is reported here.
        const QString status = LerTitulo(Banco, t.Empresa, t.Codigo).Status;
        if (status == QLatin1String("BA"))
            throw TRecusaBaixa(QStringLiteral("O Documento: %1 já foi baixado anteriormente").arg(t.Numero), i,
                               QStringLiteral("docsta"));
        if (excede10(t.DescontoB, t.Valor) &&
            !confirmar(QStringLiteral("Valor de descontos informado no documento %1 - %2 excede a 10%. "
                                      "Deseja continuar?")
                           .arg(t.Codigo)
                           .arg(t.Parceiro)))
            return false;
        // Titles advanced or in custody get no movement of their own when settled, so they would
        // contribute nothing to a grouped movement.
        if (Agrupar) {
            if (status == QLatin1String("AN"))
                throw TRecusaBaixa(QStringLiteral("O agrupamento não deve possuir título antecipado."), i,
                                   QStringLiteral("docsta"));
            if (status == QLatin1String("CS"))
                throw TRecusaBaixa(QStringLiteral("O agrupamento não deve possuir título em custódia."), i,
                                   QStringLiteral("docsta"));
            if (!CobrancasDistintas && t.TipoCobranca != referencia)
                throw TRecusaBaixa(QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser "
                                                  "do mesmo Tipo de Cobrança.\r\n%1\r\n%2")
                                       .arg(DescricaoTipoCobranca(Banco, referencia), DescricaoTipoCobranca(Banco, t.TipoCobranca)),
                                   i, QStringLiteral("doctccod"));
        }
        if (excede10(t.JurosB, t.Valor) &&
            !confirmar(QStringLiteral("Valor de juros informado no documento %1 - %2 excede a 10%. "
                                      "Deseja continuar?")
                           .arg(t.Codigo)
                           .arg(t.Parceiro)))
            return false;
        // Each payment date is tested because it becomes the reconciliation date of that title's
        // movement. Today is tested once more after the loop.
        if (!caixaAberto(t.DataPagamento))
            return false;
    }
    // Today according to the database server, whose clock also stamps the settlement through
    // `localtimestamp`; the workstation's date is not consulted.
    const QDate hoje = QDate::fromString(
        ExecutarSQL(Banco, QStringLiteral("select current_date::text")).text(0, 0), Qt::ISODate);
    if (!caixaAberto(hoje))
        return false;
    return !Agrupar || confirmar(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um "
                                                "mesmo Movimento de caixa?"));
}

// Compared after trimming and upper-casing, so " cpo " is payable. Any type other than the three
// listed, an empty one included, is a receivable.
QString DirecaoDocumento(const QString& Tipo)
{
    const QString t = Tipo.trimmed().toUpper();
    return t == QLatin1String("CPO") || t == QLatin1String("CPF") || t == QLatin1String("CPC")
               ? QStringLiteral("PAGAR")
               : QStringLiteral("RECEBER");
}

// All titles are locked and their statuses checked before the first one is changed. The result
// holds the codes of the movements posted and can be shorter than the list: three titles of which
// one is in custody yield at most two.
QList<int> BaixarDocumentos(TDatabase& Banco, const QList<TTituloBaixa>& Titulos, const TOpcoesBaixa& O)
{
    return TControleTransacao::Executar(Banco, [&] {
        QList<std::pair<int, int>> chaves;
        // Refusals quote the number the caller's list shows, which the clerk may have edited,
        // rather than the one in the locked row.
        QHash<std::pair<int, int>, QString> numeros;
        for (const TTituloBaixa& t : Titulos) {
            chaves.append({t.Empresa, t.Codigo});
            numeros.insert({t.Empresa, t.Codigo}, t.Numero);
        }
        TCondicaoTitulos condicao;
        condicao.Status = StatusTitulosBaixaveis();
        // Captures `numeros` by reference, so the condition must not be used after this callback
        // ends. TravarTitulos below is its one use.
        condicao.Mensagem = [&numeros](const TTituloTravado& t) {
            const QString numero = numeros.value({t.Empresa, t.Codigo});
            return t.Status == QLatin1String("BA")
                       ? QStringLiteral("O Documento: %1 já foi baixado anteriormente").arg(numero)
                       : QStringLiteral("O Documento: %1 não pode ser baixado na situação %2.").arg(numero, t.Status);
        };
        TravarTitulos(Banco, chaves, condicao);
        // One number per call, drawn even when no title of the list posts.
        const int agrupamento =
            O.Agrupar ? ExecutarSQL(Banco, QStringLiteral("select nextval('seq_agrupdoc')")).text(0, 0).toInt() : 0;
        QList<int> movimentos;
        // A movement code of 0 means nothing was posted and is left out. An exception from one
        // title ends the loop for the whole list.
        for (const TTituloBaixa& t : Titulos)
            if (const int m = BaixarDocumento(Banco, t, O, agrupamento))
                movimentos.append(m);
        return movimentos;
    });
}

// Applies one date to the whole list. An invalid date is passed along and makes each title use the
// reconciliation date of its own movement.
void EstornarBaixaDocumentos(TDatabase& Banco, const QList<std::pair<int, int>>& Titulos, QDate Conciliacao,
                             int Usuario)
{
    QList<TEstornoBaixa> lista;
    for (const auto& [empresa, codigo] : Titulos)
        lista.append({empresa, codigo, Conciliacao});
    EstornarBaixaDocumentos(Banco, lista, Usuario);
}

void EstornarBaixaDocumentos(TDatabase& Banco, const QList<TEstornoBaixa>& Titulos, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        QList<std::pair<int, int>> chaves;
        for (const TEstornoBaixa& t : Titulos)
            chaves.append({t.Empresa, t.Codigo});
        TravarTitulos(Banco, chaves, Exigindo("BA", "O Documento: %1 não está baixado."));
        for (const TEstornoBaixa& t : Titulos) {
            const int empresa = t.Empresa, codigo = t.Codigo;
            // Read before anything is restored: the counter-movement carries the number, cost
            // centre and billing type of the settlement, which RestaurarDadosAnteriores then
            // replaces with the earlier ones.
            const TTituloAtual atual = LerTitulo(Banco, empresa, codigo);
            LancarMovimentoEstorno(Banco, empresa, codigo, atual, TEstorno::Baixa, t.Conciliacao, Usuario);
            RestaurarDadosAnteriores(Banco, empresa, codigo);
            RestaurarStatusAnterior(Banco, empresa, codigo, Usuario);
        }
    });
}

// Undoes a settlement by voiding its movement with 'X', where EstornarBaixaDocumentos posts a
// counter-movement. `Tipo` selects which kind of the title's movements is looked for; if there is
// none, the title is restored without touching the cash desk.
void EstornarBaixaRestaurando(TDatabase& Banco, int Empresa, int Codigo, QChar Tipo, bool AnularOutros, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarTitulos(Banco, {{Empresa, Codigo}}, Exigindo("BA", "O Documento: %1 não está baixado."));
        const pg::Result mv = ExecutarSQL(Banco, QStringLiteral("select cxmvcod, cxmvcxcod from cxmv "
                                                                "where cxmvdoccod = :0 and cxmvempparcod = :1 "
                                                                "and cxmvtipo = :2 order by cxmvcod desc limit 1"),
                                          {Codigo, Empresa, QString(Tipo)});
        // Unlike RestaurarStatusAnterior, 'AN' is accepted here: history rows LA, AN, BA lead back
        // to 'AN', not to 'LA'.
        const pg::Result anterior = ExecutarSQL(Banco, QStringLiteral("select trim(docsdocsta) from docs "
                                                                      "where docsdoccod = :0 and docsdocempparcod = :1 "
                                                                      "and trim(docsdocsta) not in ('BA', '') "
                                                                      "order by docsd desc limit 1"),
                                                {Codigo, Empresa});
        const QString status = anterior.rows() ? anterior.text(0, 0) : QStringLiteral("LA");
        if (mv.rows()) {
            const int movimento = mv.text(0, 0).toInt();
            // Compares the desk's last closing in this company with the day of the settlement, not
            // with the payment date. Closed on 10/03, a settlement of 10/03 is refused and one of
            // 11/03 goes on. No closing gives false through `coalesce`. It has to run before the
            // update below clears `docdbai`.
            const pg::Result fechado = ExecutarSQL(Banco,
                                                   QStringLiteral("select coalesce(max(f.cxfdfech)::date >= "
                                                                  "(select docdbai::date from doc where docempparcod = "
                                                                  ":0 and doccod = :1), false) from cxf f "
                                                                  "where f.cxfcxcod = :2 and f.cxfcxempparcod = :3"),
                                                   {Empresa, Codigo, mv.text(0, 1).toInt(), Empresa});
            if (fechado.text(0, 0) == QLatin1String("t"))
                Recusar(QStringLiteral("A baixa do documento: %1  não pode ser estornada, o caixa deste movimento já "
                                       "está fechado.")
                            .arg(Codigo));
            // Settling an advanced title posts no movement, so one found here was not made by this
            // settlement and keeps its status while the title returns to 'AN'.
            if (status != QLatin1String("AN")) {
                AlterarStatusMovimento(Banco, Empresa, movimento, QLatin1Char('X'),
                                       QStringLiteral("Movimento referente a Estorno no Caixa."), Usuario);
                // Extends the voiding to the title's remaining movements of any type. Those
                // already in 'X' are filtered out and get no second remark.
                if (AnularOutros) {
                    const pg::Result outros = ExecutarSQL(Banco, QStringLiteral("select cxmvcod from cxmv "
                                                                                "where cxmvdoccod = :0 and "
                                                                                "cxmvempparcod = :1 and cxmvsta <> 'X' "
                                                                                "order by cxmvcod"),
                                                          {Codigo, Empresa});
                    for (int i = 0; i < outros.rows(); ++i)
                        AlterarStatusMovimento(Banco, Empresa, outros.text(i, 0).toInt(), QLatin1Char('X'),
                                               QStringLiteral("Movimento referente a Estorno no Caixa."), Usuario);
                }
            }
        }
        // Must come before the next update. The copy also brings back the old payment date, which
        // that update then clears; in the opposite order the date would remain in the title.
        RestaurarDadosAnteriores(Banco, Empresa, Codigo);
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = :0, docdbai = null, docdpag = null, docjurosb = 0, "
                                          "docdescb = 0, docdsta = localtimestamp, docfunparcod = :1 "
                                          "where docempparcod = :2 and doccod = :3"),
                    {status, Usuario, Empresa, Codigo});
        GravarHistoricoTitulo(Banco, Empresa, Codigo, Usuario);
    });
}

// The amount reversed is the caller's, not the movement's. With `MesmaData` the date goes on as
// invalid, which makes LancarMovimentoEstorno take the movement's own. No saved copy is restored,
// as the copies are made by settlements.
void EstornarAntecipacaoDocumentos(TDatabase& Banco, const QList<TEstornoAntecipacao>& Titulos, bool MesmaData,
                                   QDate Data, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        QList<std::pair<int, int>> chaves;
        for (const TEstornoAntecipacao& t : Titulos)
            chaves.append({t.Empresa, t.Codigo});
        TravarTitulos(Banco, chaves, Exigindo("AN", "O Documento: %1 não está antecipado."));
        for (const TEstornoAntecipacao& t : Titulos) {
            const TTituloAtual atual = LerTitulo(Banco, t.Empresa, t.Codigo);
            // Tested here as well because LancarMovimentoEstorno returns before its own test when
            // the title has no live movement.
            if (t.Valor <= TDecimal())
                Recusar(QStringLiteral("O valor do Estorno deve ser maior que zero."));
            LancarMovimentoEstorno(Banco, t.Empresa, t.Codigo, atual, TEstorno::Antecipacao,
                                   MesmaData ? QDate() : Data, Usuario, t.Valor);
            RestaurarStatusAnterior(Banco, t.Empresa, t.Codigo, Usuario);
        }
    });
}

// Locks without a condition, so a title in any status reaches the cancellation. One that is
// advanced, in custody or settled first has its live movement countered in full, on that
// movement's own reconciliation date; if that desk is closed for the date, the refusal comes
// before the title is changed.
void CancelarDocumento(TDatabase& Banco, int Empresa, int Codigo, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        TravarTitulos(Banco, {{Empresa, Codigo}});
        const TTituloAtual atual = LerTitulo(Banco, Empresa, Codigo);
        if (atual.Status == QLatin1String("AN"))
            LancarMovimentoEstorno(Banco, Empresa, Codigo, atual, TEstorno::Antecipacao, {}, Usuario);
        else if (atual.Status == QLatin1String("CS"))
            LancarMovimentoEstorno(Banco, Empresa, Codigo, atual, TEstorno::Custodia, {}, Usuario);
        else if (atual.Status == QLatin1String("BA"))
            LancarMovimentoEstorno(Banco, Empresa, Codigo, atual, TEstorno::Baixa, {}, Usuario);
        // Payment data, settlement date and discounts stay in the row. EstornarCancelamento relies
        // on that: it puts back the status and nothing else of the title.
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp, docfunparcod = :0 "
                                          "where docempparcod = :1 and doccod = :2"),
                    {Usuario, Empresa, Codigo});
        GravarHistoricoTitulo(Banco, Empresa, Codigo, Usuario);
    });
}

// Returns false, with nothing written, when the title is not cancelled; true once it stands again.
bool EstornarCancelamento(TDatabase& Banco, int Empresa, int Codigo, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        TravarTitulos(Banco, {{Empresa, Codigo}});
        if (LerTitulo(Banco, Empresa, Codigo).Status != QLatin1String("EX"))
            return false;
        // The last status before the cancellation, settled or advanced ones included: history rows
        // LA, BA, EX lead back to 'BA'.
        const pg::Result anterior = ExecutarSQL(Banco, QStringLiteral("select trim(docsdocsta) from docs "
                                                                      "where docsdoccod = :0 and docsdocempparcod = :1 "
                                                                      "and docsdocsta <> 'EX' order by docsd desc "
                                                                      "limit 1"),
                                                {Codigo, Empresa});
        const QString status = anterior.rows() ? anterior.text(0, 0) : QStringLiteral("LA");
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = :0, docdsta = localtimestamp, docfunparcod = :1 "
                                          "where docempparcod = :2 and doccod = :3"),
                    {status, Usuario, Empresa, Codigo});
        GravarHistoricoTitulo(Banco, Empresa, Codigo, Usuario);
        // A title that was merely open had no counter-movement posted by its cancellation, so
        // there is nothing to put back.
        if (!Movimentado(status))
            return true;
        // The cancellation's counter-movements are voided, the title's own live movements stand again.
        const pg::Result mv = ExecutarSQL(Banco, QStringLiteral("select m.cxmvcod, m.cxmvcxcod, "
                                                                "to_char(m.cxmv_d_conc, 'DD/MM/YYYY'), "
                                                                "coalesce(m.cxmv_d_conc <= (select max(cxfdfech)::date "
                                                                "from cxf where cxfcxcod = m.cxmvcxcod), false), "
                                                                "trim(t.tcxmvsigla) from cxmv m "
                                                                "join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod "
                                                                "where m.cxmvdoccod = :0 and m.cxmvempparcod = :1 "
                                                                "and m.cxmv_legado is null and m.cxmvsta <> 'X' "
                                                                "order by m.cxmvcod"),
                                          {Codigo, Empresa});
        // The list covers the title's movements neither voided nor marked as legacy, so ones
        // superseded by a later settlement are not revived. Original and counter-movement are both
        // in it and are told apart by their type.
        for (int i = 0; i < mv.rows(); ++i) {
            // A movement reconciled on or before its desk's last closing stops the whole
            // operation. The title's status has been written by then, so the refusal has to leave
            // as an exception and not as a return value.
            if (mv.text(i, 3) == QLatin1String("t"))
                Recusar(QStringLiteral("O Movimento: %1, não pode ser estornado pois \r\n seu caixa: %2,  está fechado "
                                       "para a data de conciliação: %3\r\nEstorno o fechamento (na data de "
                                       "conciliação informada) e tente estornar o cancelamento novamente.")
                            .arg(mv.text(i, 0), mv.text(i, 1), mv.text(i, 2)));
            // Example: a settled receivable that was cancelled has a "BR" movement and an "EL"
            // one. The first gets 'B', the second 'X', and the title's money counts once again.
            const QChar novo = mv.text(i, 4) == QLatin1String("EL") ? QLatin1Char('X') : QLatin1Char('B');
            AlterarStatusMovimento(Banco, Empresa, mv.text(i, 0).toInt(), novo,
                                   QStringLiteral("Movimento alterado para %1 no estorno de cancelamento do documento.")
                                       .arg(novo),
                                   Usuario);
        }
        return true;
    });
}

} // namespace tavoren
