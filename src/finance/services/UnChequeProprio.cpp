/*
 * Issues the company's cheques, pays titles with them and undoes such payments. No table links a
 * cheque to its titles: the payment copies the cheque's number, bank, agency and current account
 * onto each title, and the cancellation finds the titles again by those values through
 * SQLTitulosCheque. Before overwriting a title the payment stores its whole row in
 * doc_baixa_anterior, from which the cancellation restores it. Locks are taken on the desk first
 * and the titles after; a refusal is thrown as TRecusaCheque, which abandons the running
 * transaction's work.
 */
#include "UnChequeProprio.h"

#include "UnBaixaDocumentos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QHash>
#include <QVariant>

namespace tavoren {

namespace {

[[noreturn]] void Recusar(const QString& Mensagem) { throw TRecusaCheque(Mensagem); }

// Ten-thousandths to cents, halves to the even cent.
qint64 Centavos(TDecimal v)
{
    // 1.2350 is 12350 here: 123 cents and a rest of 50, and as 123 is odd it becomes 124. 1.2450
    // gives 124 and 50, and stays at 124.
    const qint64 d = v.Decimilesimos();
    qint64 c = d / 100, resto = d % 100;
    // C++ division truncates towards zero, so a negative value is first brought to the cent below
    // with a positive rest: -12350 gives -123 and -50, then -124 and 50. The rounding below then
    // works for both signs.
    if (resto < 0) {
        resto += 100;
        --c;
    }
    if (resto > 50 || (resto == 50 && (c % 2 != 0)))
        ++c;
    return c;
}

// The number is compared as text without leading zeros, the form in which EmitirCheque stores it;
// a padded number would look free when it is not.
bool Livre(TDatabase& Banco, int Numero, int BancoConta, const QString& Agencia, const QString& Conta)
{
    return ExecutarSQL(Banco, QStringLiteral("select 1 from cheque where cheq_ban_id = :0 and cheq_agencia = :1 "
                                             "and cheq_ccorr = :2 and cheq_numero = :3"),
                       {BancoConta, Agencia, Conta, QString::number(Numero)})
               .rows() == 0;
}

// Pads with zeros for messages only: 42 becomes 000042.
QString Numero6(int Numero) { return QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0')); }

} // namespace

TChequeEmitido EmitirCheque(TDatabase& Banco, const TNovoCheque& C)
{
    return TControleTransacao::Executar(Banco, [&] {
        if (C.Valor <= TDecimal())
            Recusar(QStringLiteral("Informe o valor do cheque"));
        // Null and blank bank data come back as 0 or an empty text, so the tests below catch both.
        // The row lock makes a second issue on this desk wait and then read the cxcheque left by
        // the first.
        const pg::Result cx = ExecutarSQL(Banco, QStringLiteral("select coalesce(cxbancod, 0), trim(coalesce(cxag, '')), "
                                                                "trim(coalesce(cxcc, '')), coalesce(cxcheque, 0) "
                                                                "from cx where cxcod = :0 for update"),
                                          {C.Caixa});
        if (cx.rows() == 0)
            Recusar(C.Caixa > 0 ? QStringLiteral("Código do banco incorreto") : QStringLiteral("Informe o código do banco"));
        TChequeEmitido e;
        e.Banco = cx.text(0, 0).toInt();
        e.Agencia = cx.text(0, 1);
        e.ContaCorrente = cx.text(0, 2);
        const int ultimo = cx.text(0, 3).toInt();
        if (e.Banco <= 0)
            Recusar(QStringLiteral("Informe o código do banco"));
        if (e.Agencia.isEmpty())
            Recusar(QStringLiteral("Informe a agência"));
        if (e.ContaCorrente.isEmpty())
            Recusar(QStringLiteral("Informe a conta corrente"));

        // Under the desk's lock no other workstation takes a number of this account.
        e.Numero = C.Numero > 0 ? C.Numero : ultimo + 1;
        // A taken number is refused only when the clerk typed it. A proposed or automatic one
        // moves on past both itself and the desk's last number: 101 proposed while the last is now
        // 103 gives 104, and the loop then skips numbers already issued out of sequence.
        if (!Livre(Banco, e.Numero, e.Banco, e.Agencia, e.ContaCorrente)) {
            if (C.Numero > 0 && !C.Proposto)
                Recusar(QStringLiteral("O cheque número %1 já foi emitido na conta %2 da agência %3 do banco %4.")
                            .arg(Numero6(e.Numero), e.ContaCorrente, e.Agencia)
                            .arg(e.Banco));
            e.Numero = qMax(e.Numero, ultimo) + 1;
            while (!Livre(Banco, e.Numero, e.Banco, e.Agencia, e.ContaCorrente))
                ++e.Numero;
        }
        e.Id = int(ObterProximoValorSequencia(Banco, QStringLiteral("seq_cheque")));
        // The insert names no columns, so the values must stay in the order of the table's own; a
        // column added or moved there has to be matched here.
        ExecutarSQL(Banco,
                    QStringLiteral("insert into cheque values (:0, localtimestamp, :1, :2, :3, :4, :5, :6, :7, :8, :9)"),
                    {e.Id, C.Usuario > 0 ? QVariant(C.Usuario) : QVariant(), QString::number(e.Numero),
                     C.Valor.Texto(), e.Banco, e.Agencia, e.ContaCorrente, C.Emitente.left(40),
                     C.Nominal.isEmpty() ? QVariant() : QVariant(C.Nominal.left(254)),
                     C.SemJuros ? QVariant() : QVariant(C.Juros.Texto())});
        // Typing number 50 while the last is 120 leaves 120, so the automatic numbering does not
        // fall back into a range already used.
        ExecutarSQL(Banco, QStringLiteral("update cx set cxcheque = greatest(coalesce(cxcheque, 0), :0) where cxcod = :1"),
                    {e.Numero, C.Caixa});
        return e;
    });
}

bool ConfereValorCheque(TDecimal Valor, TDecimal Juros, TDecimal Total)
{
    // Each side is rounded by itself before comparing, so differences below the cent do not refuse
    // a payment: 105.0050 less 5.00 rounds to 100.00 and matches titles of 100.00.
    return Centavos(Valor - Juros) == Centavos(Total);
}

// The parts come back in the order of the values and add up exactly to the interest. Interest of
// 10.00 over three values of 100.00 gives 3.33, 3.33 and 3.34.
QList<TDecimal> RatearJurosCheque(const QList<TDecimal>& Valores, TDecimal Juros)
{
    QList<TDecimal> partes;
    TDecimal total;
    for (TDecimal v : Valores)
        total = total + v;
    // Without this an empty list would still get one part, the whole interest, belonging to no
    // title.
    if (Valores.isEmpty())
        return partes;
    TDecimal repartido;
    // Stops before the last value, whose part is what remains. A single value therefore takes all
    // the interest, and so does the last one when the total is zero and the other parts are 0.
    for (qsizetype i = 0; i + 1 < Valores.size(); ++i) {
        // The value's part of the interest, cut to the cent.
        const qint64 parte = total.Decimilesimos() == 0
                                 ? 0
                                 : (Valores[i].Decimilesimos() * Juros.Decimilesimos() / total.Decimilesimos()) / 100 *
                                       100;
        partes << TDecimal::DeDecimilesimos(parte);
        repartido = repartido + partes.last();
    }
    partes << Juros - repartido;
    return partes;
}

TChequeEmitido PagarComChequeProprio(TDatabase& Banco, const TNovoCheque& Cheque,
                                     const QList<std::pair<int, int>>& Titulos)
{
    return TControleTransacao::Executar(Banco, [&] {
        if (Titulos.isEmpty())
            Recusar(QStringLiteral("Selecione ao menos um documento."));
        // The type must be one with tctdoc 'CH', because SQLTitulosCheque joins on it: titles paid
        // under another type would not be found when cancelling. With several, the lowest code is
        // used.
        const pg::Result tc =
            ExecutarSQL(Banco, QStringLiteral("select tccod from tc where tctdoc = 'CH' order by tccod limit 1"));
        if (tc.rows() == 0)
            Recusar(QStringLiteral("Não há tipo de cobrança de cheque (CH) cadastrado."));
        const int cobranca = tc.text(0, 0).toInt();

        // The numbering lock first, then the titles.
        const TChequeEmitido e = EmitirCheque(Banco, Cheque);
        const TCondicaoTitulos condicao = CondicaoTitulosPagamento(QStringLiteral("AC"));
        // DirecaoDocumento also answers "PAGAR" for 'CPC', so that kind is excluded by name. What
        // passes is 'CPF' and 'CPO', the two kinds SQLTitulosCheque looks for.
        for (const TTituloTravado& t : TravarTitulos(Banco, Titulos, condicao))
            if (DirecaoDocumento(t.Tipo) != QLatin1String("PAGAR") || t.Tipo == QLatin1String("CPC"))
                Recusar(QStringLiteral("O Documento: %1 (Cod.Lanc %2) não é um título a pagar.").arg(t.Numero).arg(t.Codigo));

        // The values as locked, in list order: a title changed meanwhile no longer adds up.
        QList<TDecimal> valores;
        TDecimal soma;
        // Walks Titulos and not the locked list, whose order is by code: valores[i], and later
        // partes[i], must belong to Titulos[i].
        for (const auto& [empresa, codigo] : Titulos) {
            const pg::Result r =
                ExecutarSQL(Banco, QStringLiteral("select docv from doc where docempparcod = :0 and doccod = :1"),
                            {empresa, codigo});
            valores << TDecimal::DeTexto(r.text(0, 0)).value_or(TDecimal());
            soma = soma + valores.last();
        }
        if (!ConfereValorCheque(Cheque.Valor, Cheque.Juros, soma))
            Recusar(QStringLiteral("Soma total das parcelas não confere com o valor do cheque."));

        // Shared only after the sum has matched, from the titles' values before any interest is
        // added to them.
        const QList<TDecimal> partes = RatearJurosCheque(valores, Cheque.Juros);
        for (qsizetype i = 0; i < Titulos.size(); ++i) {
            const auto [empresa, codigo] = Titulos[i];
            // Must come before the update below, as it copies the row as it stands; afterwards the
            // old number, account, collection type and interest would be gone.
            ExecutarSQL(Banco, QStringLiteral("insert into doc_baixa_anterior (dbaempparcod, dbadoccod, dbadados) "
                                              "select docempparcod, doccod, to_jsonb(doc) from doc "
                                              "where docempparcod = :0 and doccod = :1"),
                        {empresa, codigo});
            // The same share is added to docv and written over docjuros, which lets the
            // cancellation take it off again: a title of 60.00 with a share of 3.00 becomes 63.00
            // with docjuros 3.00.
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set docsta = 'AC', docdsta = localtimestamp, docnum = :0, "
                                       "doctccod = :1, docbancod = :2, docag = :3, doccc = :4, docv = docv + :5, "
                                       "docjuros = :6, docfunparcod = :7 where docempparcod = :8 and doccod = :9"),
                        {QString::number(e.Numero), cobranca, e.Banco, e.Agencia, e.ContaCorrente, partes[i].Texto(),
                         partes[i].Texto(), Cheque.Usuario, empresa, codigo});
            GravarHistoricoTitulo(Banco, empresa, codigo, Cheque.Usuario);
        }
        return e;
    });
}

int CancelarPagamentoCheque(TDatabase& Banco, int Cheque, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Locks the cheque so that of two cancellations the second waits, finds the row deleted
        // and is refused, instead of taking the interest off the titles twice.
        const pg::Result c = ExecutarSQL(Banco, QStringLiteral("select cheq_numero, cheq_ban_id, cheq_agencia, "
                                                               "cheq_ccorr from cheque where cheq_id = :0 for update"),
                                         {Cheque});
        if (c.rows() == 0)
            Recusar(QStringLiteral("Este cheque já foi cancelado."));
        const TTrechoSQL titulos = SQLTitulosCheque(c.text(0, 0), c.text(0, 1).toInt(), c.text(0, 2), c.text(0, 3),
                                                    QString());
        const pg::Result r = ExecutarSQL(Banco, titulos.Texto, titulos.Valores);
        QList<std::pair<int, int>> chaves;
        const int empresa = r.columnIndex("docempparcod"), codigo = r.columnIndex("doccod");
        for (int i = 0; i < r.rows(); ++i)
            chaves.append({r.text(i, empresa).toInt(), r.text(i, codigo).toInt()});
        // A cheque that pays no title (a transfer's) is no payment to undo.
        if (chaves.isEmpty())
            Recusar(QStringLiteral("Este cheque não pagou títulos: não há pagamento a cancelar."));
        // The search also returns titles that have moved on, such as 'BA', since it leaves out
        // only 'RN' and 'EX'. One such title refuses the whole cancellation, so a cheque is never
        // undone for part of its titles.
        TCondicaoTitulos condicao;
        condicao.Status = {QStringLiteral("AC")};
        condicao.SemBaixa = true;
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais aguardando compensação (situação %3): "
                                  "o cheque não pode ser cancelado.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        TravarTitulos(Banco, chaves, condicao);

        // The one-row `u` with left joins keeps the update running for a title without earlier
        // history, which gets 'LA' and docdlan. Copies whose status was already 'AC' are passed
        // over, as they hold the cheque's data and not what preceded it. The right-hand sides read
        // the row before the update, so docv still loses the share: 63.00 less 3.00 gives 60.00.
        for (const auto& [empresa, codigo] : chaves) {
            // The status before the payment and its moment; a title with none was launched and never moved.
            ExecutarSQL(
                Banco,
                QStringLiteral(
                    "update doc d set docsta = coalesce(h.docsdocsta, 'LA'), docdsta = coalesce(h.docsd, d.docdlan), "
                    "docnum = a.docnum, docbancod = a.docbancod, docag = a.docag, doccc = a.doccc, "
                    "doctccod = coalesce(a.doctccod, d.doctccod), docv = d.docv - d.docjuros, "
                    "docjuros = coalesce(a.docjuros, 0), docfunparcod = :0 "
                    "from (select 1) u "
                    "left join lateral (select docsdocsta, docsd from docs where docsdoccod = :1 and "
                    "docsdocempparcod = :2 and docsdocsta <> 'AC' order by docsd desc limit 1) h on true "
                    "left join lateral (select p.docnum, p.docbancod, p.docag, p.doccc, p.doctccod, p.docjuros "
                    "from doc_baixa_anterior b, jsonb_populate_record(null::doc, b.dbadados) p "
                    "where b.dbaempparcod = :3 and b.dbadoccod = :4 and b.dbadados->>'docsta' <> 'AC' "
                    "order by b.dbad desc limit 1) a on true "
                    "where d.docempparcod = :5 and d.doccod = :6"),
                {Usuario, codigo, empresa, empresa, codigo, empresa, codigo});
            // Removes the payment from the title's history, so that its latest row no longer says
            // 'AC' while the title itself is back in its earlier status.
            ExecutarSQL(Banco, QStringLiteral("delete from docs where docsdocsta in ('AC') and docsdoccod = :0 "
                                              "and docsdocempparcod = :1"),
                        {codigo, empresa});
        }
        // With the row gone Livre reports the number as free, so it can be typed again; cxcheque
        // is untouched, so the automatic numbering does not return to it.
        ExecutarSQL(Banco, QStringLiteral("delete from cheque where cheq_id = :0"), {Cheque});
        return int(chaves.size());
    });
}

TTrechoSQL SQLTitulosCheque(const QString& Numero, int Banco, const QString& Agencia, const QString& ContaCorrente,
                            const QString& Marca)
{
    // Blank and null agency or account count as equal, both sides being trimmed and null read as
    // empty. The values follow the order :0 to :4. CancelarPagamentoCheque reads docempparcod and
    // doccod by name, so those columns must stay in the list.
    return TTrechoSQL(
        QStringLiteral(
            "select doccod, cast(:0 as varchar(1)) as check, docempparcod, doctipo, docsta, docdvenc, doctccod, tcdes, "
            "docv, docdesc, docjuros, docnum, docbancod, docag, doccc, docdevparcod, cast(docdlan as date) as docdlan, "
            "docdsta, docfunparcod, docrcaparcod, docdescb, docjurosb, doc_cart_codigo, doc_d_competencia, pardes, "
            "doc_notafiscal, cast(docobs as varchar(254)) as docobs "
            "from doc join par on docdevparcod = parcod join tc on doctccod = tccod and tctdoc = 'CH' "
            "where docnum = :1 and docbancod = :2 and coalesce(trim(docag), '') = :3 "
            "and coalesce(trim(doccc), '') = :4 and doctipo in ('CPF','CPO') and docsta not in ('RN','EX') "
            "order by doccod"),
        {Marca, Numero.trimmed(), Banco, Agencia.trimmed(), ContaCorrente.trimmed()});
}

} // namespace tavoren
