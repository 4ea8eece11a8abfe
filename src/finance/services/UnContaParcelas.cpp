/*
 * Keeps an account's titles (doc rows) in step with its installments (cprpg rows), cde being the
 * link between the two. A title's data is gathered in a TTituloParcela, read either from a
 * screen's datasets or from the stored rows, and GerarTituloParcela turns it into the columns
 * handed to LancarTitulo. Saving follows a fixed order in one transaction: lock, retire the titles
 * of dropped installments, apply the caches, then compare what is stored with the live titles. The
 * helpers for that rely on the transaction and locks of GravarContaComTitulos. Cancelling refuses
 * a settled title, where saving reverses its settlement.
 */
#include "UnContaParcelas.h"

#include "UnBaixaDocumentos.h"
#include "UnDMCprCprpg.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {
// An invalid date becomes a null QVariant, so a missing date reaches its column as NULL.
QVariant OuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Looks at row 0 only. NULL stays a null QVariant instead of turning into 0, which would read as a
// code.
QVariant InteiroOuNulo(const pg::Result& r, int coluna)
{
    return r.isNull(0, coluna) ? QVariant() : QVariant(r.text(0, coluna).toInt());
}

// Keeps the first ten characters, so 2024-03-15 10:20:00 gives 2024-03-15. NULL gives an invalid
// QDate, which OuNulo turns back into NULL when the title is written.
QDate Data(const pg::Result& r, int linha, int coluna)
{
    return r.isNull(linha, coluna) ? QDate() : QDate::fromString(r.text(linha, coluna).left(10), Qt::ISODate);
}

// The title of an installment as both are stored, for GerarTituloParcela.
TTituloParcela TituloParcelaGravada(TDatabase& Banco, int Empresa, int Conta, int Parcela, int Usuario)
{
    // The key must name a stored installment, because row 0 is read directly;
    // AtualizarTitulosParcelas takes it from a cprpg row of the same transaction. The fields below
    // go by column position, so a change to the select list has to shift their indexes too.
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select cprtipo, cprdlan, cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprdemi, cprpgv, "
                              "coalesce(cprpgdescv, 0), coalesce(cprpgmoradiav, 0), cprpgtccod, cprparcod, "
                              "cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cprrcaparcod, coalesce(cprobs, ''), "
                              "coalesce(cast(cprdocnum as text), ''), coalesce(cprpgparc, '') "
                              "from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
                              "where cprempparcod = :0 and cprcod = :1 and cprpgcod = :2"),
        {Empresa, Conta, Parcela});
    TTituloParcela t;
    t.Empresa = Empresa;
    t.Conta = Conta;
    t.Parcela = Parcela;
    t.Usuario = Usuario;
    t.Tipo = r.text(0, 0).trimmed();
    // Nineteen characters reach the seconds and leave out any fraction: 2024-03-15 10:20:30.123456
    // is read as 2024-03-15 10:20:30.
    t.Lancamento = QDateTime::fromString(r.text(0, 1).left(19), Qt::ISODate);
    t.Vencimento = Data(r, 0, 2);
    t.VencimentoOriginal = Data(r, 0, 3);
    t.Competencia = Data(r, 0, 4);
    t.Emissao = Data(r, 0, 5);
    t.Valor = TDecimal::DeTexto(r.text(0, 6)).value_or(TDecimal());
    t.Desconto = TDecimal::DeTexto(r.text(0, 7)).value_or(TDecimal());
    t.Juros = TDecimal::DeTexto(r.text(0, 8)).value_or(TDecimal());
    t.TipoCobranca = r.text(0, 9).toInt();
    t.Parceiro = r.text(0, 10).toInt();
    t.Carteira = r.text(0, 11).toInt();
    t.ContaFinanceira = r.text(0, 12).toInt();
    t.CentroCusto = InteiroOuNulo(r, 13);
    t.Vendedor = InteiroOuNulo(r, 14);
    t.Observacao = r.text(0, 15);
    t.Documento = r.text(0, 16);
    t.Rotulo = r.text(0, 17);
    return t;
}

// A title that moved money before it is retired or renegotiated: a settlement is reversed through the title
// service; an advance or custody is another screen's to undo.
void LiberarTituloMovimentado(TDatabase& Banco, int Empresa, int Titulo, const QString& Status, int Parcela,
                              int Usuario)
{
    // Runs before the caller overwrites docsta, so a throw here ends the save with the title still
    // as it was. Any status other than these three, such as 'LA', passes through with nothing
    // done.
    if (Status == QLatin1String("BA"))
        EstornarBaixaDocumentos(Banco, QList<std::pair<int, int>>{{Empresa, Titulo}}, QDate(), Usuario);
    else if (Status == QLatin1String("AN") || Status == QLatin1String("CS"))
        throw std::runtime_error(QStringLiteral("A parcela %1 não pode ser alterada nem excluída: seu documento %2 "
                                                "está antecipado ou em custódia; primeiro, deve-se estornar a "
                                                "antecipação ou a custódia.")
                                     .arg(Parcela)
                                     .arg(Titulo)
                                     .toStdString());
}

// The live titles of the installments stored but no longer held retired, their links deleted.
void RetirarTitulosParcelasRemovidas(TDatabase& Banco, int Empresa, int Conta, const QList<int>& Mantidas,
                                     int Usuario)
{
    // Compares the stored rows with the codes the screen still holds, so it has to run before the
    // caches are applied. With 1, 2 and 3 stored and 1 and 3 held, only 2 comes back; with an
    // empty array the condition is true for every live installment.
    const pg::Result removidas = ExecutarSQL(
        Banco, QStringLiteral("select cprpgcod from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and "
                              "coalesce(cprpgsta, '') not in ('D','X') and not (cprpgcod = any(cast(:2 as int[]))) "
                              "order by cprpgcod"),
        {Empresa, Conta, ListaInteiros(Mantidas)});
    for (int i = 0; i < removidas.rows(); ++i) {
        const int parcela = removidas.text(i, 0).toInt();
        // All live titles of the installment are taken, not just the newest as in
        // AtualizarTitulosParcelas. Those already 'RN' or 'EX' keep their status, remark and
        // history.
        const pg::Result titulos = ExecutarSQL(
            Banco, QStringLiteral("select doccod, trim(docsta) from cde join doc on docempparcod = cdecprpgcprempparcod "
                                  "and doccod = cdedoccod where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and "
                                  "cdecprpgcod = :2 and trim(docsta) not in ('RN','EX') order by doccod"),
            {Empresa, Conta, parcela});
        for (int t = 0; t < titulos.rows(); ++t) {
            const int titulo = titulos.text(t, 0).toInt();
            LiberarTituloMovimentado(Banco, Empresa, titulo, titulos.text(t, 1), parcela, Usuario);
            // The note goes after the existing remark and the whole is cut at 254 characters, so
            // with a remark of 250 only the first 4 characters of the note remain.
            ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp, docobs = "
                                              "left(coalesce(docobs, '') || ' - A Parcela deste documento foi excluída "
                                              "na tela de Conta', 254) where doccod = :0 and docempparcod = :1"),
                        {titulo, Empresa});
            GravarHistoricoTitulo(Banco, Empresa, titulo, Usuario);
        }
        // Removes the links of every title of the installment, 'RN' ones included, and also when
        // no live title was found. Once unlinked, the retired titles are out of reach of the later
        // update in GravarContaComTitulos that copies the account's remark, which would otherwise
        // overwrite the note just added.
        ExecutarSQL(Banco, QStringLiteral("delete from cde where cdecprpgcprcod = :0 and cdecprpgcod = :1 and "
                                          "cdecprpgcprempparcod = :2"),
                    {Conta, parcela, Empresa});
    }
}

// Each installment as stored against its live title: kept when the six values agree, renegotiated otherwise; one
// without a live title gets one only in a new entry.
void AtualizarTitulosParcelas(TDatabase& Banco, int Empresa, int Conta, bool Nova, int Usuario)
{
    // The comparison is made in SQL on values rounded to cents, so 100.004 and 100.00 agree. NULL
    // interest or discount counts as 0, and two NULL dates are equal through "is not distinct
    // from"; a NULL face value makes the test unknown, which the outer coalesce turns into
    // "changed". The left lateral join picks the live title with the highest code and still
    // returns an installment that has none, with a null doccod.
    const pg::Result r = ExecutarSQL(
        Banco,
        QStringLiteral(
            "select p.cprpgcod, d.doccod, trim(d.docsta), "
            "coalesce(round(d.docv, 2) = round(p.cprpgv, 2) "
            " and cast(d.docdvenc as date) is not distinct from cast(p.cprpgdvenc as date) "
            " and d.doctccod is not distinct from p.cprpgtccod "
            " and round(coalesce(d.docjuros, 0), 2) = round(coalesce(p.cprpgmoradiav, 0), 2) "
            " and round(coalesce(d.docdesc, 0), 2) = round(coalesce(p.cprpgdescv, 0), 2) "
            " and cast(d.doc_d_competencia as date) is not distinct from cast(p.cprpg_d_competencia as date), false) "
            "from cprpg p left join lateral (select doc.* from cde join doc on docempparcod = cdecprpgcprempparcod "
            "  and doccod = cdedoccod where cdecprpgcprempparcod = p.cprpgcprempparcod and cdecprpgcprcod = "
            "  p.cprpgcprcod and cdecprpgcod = p.cprpgcod and trim(docsta) not in ('RN','EX') "
            "  order by doccod desc limit 1) d on true "
            "where p.cprpgcprempparcod = :0 and p.cprpgcprcod = :1 and coalesce(p.cprpgsta, '') not in ('D','X') "
            "order by p.cprpgcod"),
        {Empresa, Conta});
    for (int i = 0; i < r.rows(); ++i) {
        const int parcela = r.text(i, 0).toInt();
        if (r.isNull(i, 1)) {
            if (Nova)
                GerarTituloParcela(Banco, TituloParcelaGravada(Banco, Empresa, Conta, parcela, Usuario));
            continue;
        }
        // The boolean arrives as the text 't'. An agreeing title is left alone whatever its
        // status, so saving an account with unchanged installments does not reverse their
        // settlements.
        if (r.text(i, 3) == QLatin1String("t"))
            continue;
        const int titulo = r.text(i, 1).toInt();
        LiberarTituloMovimentado(Banco, Empresa, titulo, r.text(i, 2), parcela, Usuario);
        // The old title leaves the live set before its successor is created. If installment 2 goes
        // from 100,00 to 120,00, its title becomes 'RN' and a new one is made for 120,00; the next
        // save then compares against the new one only.
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'RN', docdsta = localtimestamp where doccod = :0 and "
                                          "docempparcod = :1"),
                    {titulo, Empresa});
        GravarHistoricoTitulo(Banco, Empresa, titulo, Usuario);
        // The data is read from the tables rather than the datasets, which works because the
        // caches were applied earlier in the same transaction.
        GerarTituloParcela(Banco, TituloParcelaGravada(Banco, Empresa, Conta, parcela, Usuario));
    }
}

} // namespace

// The list RatearValor returns sets how many installments there are; numbering starts at 1 while
// the date offset starts at 0, so the first one falls on `Primeiro` itself.
QList<TParcelaGerada> GerarParcelas(int Quantidade, TDecimal Total, QDate Primeiro, int Intervalo, bool MesmoDia)
{
    QList<TParcelaGerada> parcelas;
    const QList<TDecimal> valores = RatearValor(Quantidade, Total);
    // Each date is counted from `Primeiro`, not from the date before it, so a short month does not
    // pull the later ones back to its last day. With 10/01 and an interval of 30 the dates are
    // 10/01, 09/02 and, in a common year, 11/03. The product is computed in 64 bits so that a
    // large interval cannot overflow an int.
    for (int i = 0; i < valores.size(); ++i)
        parcelas.append({i + 1, valores[i], MesmoDia ? Primeiro.addMonths(i) : Primeiro.addDays(qint64(Intervalo) * i)});
    return parcelas;
}

// Shared by the screens, which pass TituloParcelaDados, and by the save, which passes
// TituloParcelaGravada. It checks nothing itself and returns the code LancarTitulo gives.
int GerarTituloParcela(TDatabase& Banco, const TTituloParcela& T)
{
    TNovoTitulo t;
    t.Empresa = T.Empresa;
    t.Usuario = T.Usuario;
    t.Parcelas = {{T.Empresa, T.Conta, T.Parcela}};
    // Amounts travel as decimal text, so they never pass through floating point here. `Lancamento`
    // fills both the launch and the status date, and `Documento` fills both docnum and
    // doc_notafiscal. A portfolio code of 0 or less, as when the account has none, becomes 1.
    t.Colunas = {{QStringLiteral("doctipo"), T.Tipo},
                 {QStringLiteral("docdsta"), T.Lancamento},
                 {QStringLiteral("docfunparcod"), T.Usuario},
                 {QStringLiteral("docdlan"), T.Lancamento},
                 {QStringLiteral("docdvenc"), OuNulo(T.Vencimento)},
                 {QStringLiteral("docv"), T.Valor.Texto()},
                 {QStringLiteral("doctccod"), T.TipoCobranca},
                 {QStringLiteral("docdesc"), T.Desconto.Texto()},
                 {QStringLiteral("docjuros"), T.Juros.Texto()},
                 {QStringLiteral("docdevparcod"), T.Parceiro},
                 {QStringLiteral("docobs"), T.Observacao},
                 {QStringLiteral("docdvenco"), OuNulo(T.VencimentoOriginal)},
                 {QStringLiteral("doc_d_competencia"), OuNulo(T.Competencia)},
                 {QStringLiteral("doc_cart_codigo"), T.Carteira > 0 ? T.Carteira : 1},
                 {QStringLiteral("doc_notafiscal"), T.Documento},
                 {QStringLiteral("docnum"), T.Documento},
                 {QStringLiteral("doc_conta_id"), T.ContaFinanceira},
                 {QStringLiteral("docdemi"), OuNulo(T.Emissao)},
                 {QStringLiteral("doc_cc_id"), T.CentroCusto},
                 {QStringLiteral("docrcaparcod"), T.Vendedor},
                 {QStringLiteral("docparc"), T.Rotulo}};
    // The column is named only when there is a value. The two functions here that fill a
    // TTituloParcela leave `Vale` empty, so a caller that needs it sets it afterwards.
    if (!T.Vale.isEmpty())
        t.Colunas.insert(QStringLiteral("doc_vale"), T.Vale);
    return LancarTitulo(Banco, t);
}

// Counterpart of TituloParcelaGravada for values that may not be stored yet; a field added to one
// belongs in the other as well. It reads the current record of both datasets, so the caller must
// first stand on the wanted installment.
TTituloParcela TituloParcelaDados(const TDataSet& Conta, const TDataSet& Parcela, int Usuario)
{
    // These two keep NULL apart from a real value: a date becomes an invalid QDate and a code a
    // null QVariant, the same forms the stored-row reader produces.
    const auto dia = [](const TField& f) { return f.IsNull() ? QDate() : f.AsDate(); };
    const auto codigo = [](const TField& f) { return f.IsNull() ? QVariant() : QVariant(f.AsInteger()); };
    TTituloParcela t;
    t.Empresa = Conta[u"cprempparcod"].AsInteger();
    t.Conta = Conta[u"cprcod"].AsInteger();
    t.Parcela = Parcela[u"cprpgcod"].AsInteger();
    t.Usuario = Usuario;
    t.Tipo = Conta[u"cprtipo"].AsString().trimmed();
    t.Lancamento = Conta[u"cprdlan"].AsDateTime();
    t.Vencimento = dia(Parcela[u"cprpgdvenc"]);
    t.VencimentoOriginal = dia(Parcela[u"cprpgdvenco"]);
    t.Competencia = dia(Parcela[u"cprpg_d_competencia"]);
    t.Emissao = dia(Conta[u"cprdemi"]);
    t.Valor = Parcela[u"cprpgv"].AsDecimal();
    t.Desconto = Parcela[u"cprpgdescv"].AsDecimal();
    t.Juros = Parcela[u"cprpgmoradiav"].AsDecimal();
    t.TipoCobranca = Parcela[u"cprpgtccod"].AsInteger();
    t.Parceiro = Conta[u"cprparcod"].AsInteger();
    t.Carteira = Conta[u"cpr_cart_codigo"].AsInteger();
    t.ContaFinanceira = Conta[u"cpr_conta_id"].AsInteger();
    t.CentroCusto = codigo(Conta[u"cpr_cc_id"]);
    t.Vendedor = codigo(Conta[u"cprrcaparcod"]);
    t.Observacao = Conta[u"cprobs"].AsString();
    t.Documento = Conta[u"cprdocnum"].AsString();
    t.Rotulo = Parcela[u"cprpgparc"].AsString();
    return t;
}

void CancelarConta(TDatabase& Banco, int Empresa, int Conta, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        // The row locks last until the transaction ends, so no other session can settle a title
        // between this check and the update below. Locking in code order, as GravarContaComTitulos
        // also does, keeps two sessions from waiting on each other over the same titles.
        const pg::Result r = ExecutarSQL(
            Banco, QStringLiteral("select trim(docsta) from doc where docempparcod = :0 and doccod in "
                                  "(select cdedoccod from cde where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2) "
                                  "order by doccod for update"),
            {Empresa, Conta, Empresa});
        // Every title is examined before anything is written, so a single settled one among twelve
        // refuses the whole account. 'RN' and 'EX' titles do not stand in the way.
        for (int i = 0; i < r.rows(); ++i) {
            const QString status = r.text(i, 0);
            if (status == QLatin1String("BA"))
                throw std::runtime_error("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                         "primeiro, deve-se estornar a baixa destas parcelas !");
            if (status == QLatin1String("AN") || status == QLatin1String("CS"))
                throw std::runtime_error("Exclusão cancelada!\r\nEsta conta possui parcelas antecipadas ou em "
                                         "custódia; primeiro, deve-se estornar a antecipação ou a custódia destas "
                                         "parcelas !");
        }
        // Unlike the removal of a single installment, this reaches every linked title, including
        // those already 'RN' or 'EX', and leaves the cde links in place for the next statement to
        // use.
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp, "
                                          "docobs = left(coalesce(docobs, '') || ' * Documento excluído pela tela "
                                          "Manutenção de contas', 254) where docempparcod = :0 and doccod in (select cdedoccod from cde "
                                          "where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2)"),
                    {Empresa, Conta, Empresa});
        // In PostgreSQL localtimestamp is fixed at the start of the transaction, so the history
        // rows carry the same moment as docdsta. The distinct gives one row per title even when it
        // is linked to several installments.
        ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, "
                                          "docsfunparcod) select distinct docempparcod, doccod, 'EX', localtimestamp, :0 "
                                          "from doc where docempparcod = :1 and doccod in (select cdedoccod from cde "
                                          "where cdecprpgcprcod = :2 and cdecprpgcprempparcod = :3)"),
                    {Usuario, Empresa, Conta, Empresa});
        // Shares the transaction, so a failure here also takes back the 'EX' on the titles.
        CancelarParcelasConta(Banco, Empresa, Conta);
    });
}

void GravarContaComTitulos(TDatabase& Banco, TDMCprCprpg& Conta, const QList<TDataSet*>& Outros, bool Nova,
                           int Usuario)
{
    const int empresa = Conta.QCPR[u"cprempparcod"].AsInteger(), codigo = Conta.QCPR[u"cprcod"].AsInteger();
    QList<int> mantidas;
    // Collects the codes of the installments still held; a stored one missing from this list
    // counts as removed.
    Conta.QCPRPg.VisitarRegistros([&](bool) { mantidas << Conta.QCPRPg[u"cprpgcod"].AsInteger(); });
    // The order is that of the ApplyUpdates calls: the account, then its installments, then
    // whatever the caller adds.
    QList<TDataSet*> caches{&Conta.QCPR, &Conta.QCPRPg};
    caches += Outros;
    // Must be read before Executar, because inside the block a transaction is always open and the
    // answer would be true for every caller.
    const bool propria = !Banco.InTransaction();
    TControleTransacao::Executar(Banco, [&] {
        if (!Nova) {
            // The account row is the gate: a second session saving the same account waits here and
            // goes on only after the first has finished, then reading the titles that one left. A
            // new entry has no stored rows to lock or retire.
            ExecutarSQL(Banco, QStringLiteral("select 1 from cpr where cprempparcod = :0 and cprcod = :1 for update"),
                        {empresa, codigo});
            ExecutarSQL(Banco, QStringLiteral("select doccod from doc where docempparcod = :0 and doccod in (select "
                                              "cdedoccod from cde where cdecprpgcprempparcod = :1 and cdecprpgcprcod = "
                                              ":2) order by doccod for update"),
                        {empresa, empresa, codigo});
            RetirarTitulosParcelasRemovidas(Banco, empresa, codigo, mantidas, Usuario);
        }
        for (TDataSet* d : caches)
            d->ApplyUpdates();
        // Comes after the caches are applied because it copies from the stored cpr row. "Is
        // distinct from" handles NULL on either side and leaves titles that already agree
        // unwritten.
        if (!Nova)
            ExecutarSQL(Banco, QStringLiteral("update doc set docdevparcod = c.cprparcod, docobs = c.cprobs from cpr c "
                                              "where c.cprempparcod = :0 and c.cprcod = :1 and docempparcod = "
                                              "c.cprempparcod and doccod in (select cdedoccod from cde where "
                                              "cdecprpgcprempparcod = c.cprempparcod and cdecprpgcprcod = c.cprcod) "
                                              "and (docdevparcod is distinct from c.cprparcod or docobs is distinct "
                                              "from c.cprobs)"),
                        {empresa, codigo});
        // Last, since it compares the installments as just stored; the titles it creates read
        // party and remark from the same stored account.
        AtualizarTitulosParcelas(Banco, empresa, codigo, Nova, Usuario);
    });
    // In a caller's transaction the caches stay pending, since that caller may still roll back and
    // has to confirm them itself after its commit. An exception from the block skips this too.
    if (propria)
        for (TDataSet* d : caches)
            d->CommitUpdates();
}

} // namespace tavoren
