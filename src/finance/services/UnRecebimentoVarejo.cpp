/*
 * Receives retail installments against a list of prepared titles, in one transaction. The
 * installments are locked and totalled first, and the titles plus the discount must match that
 * total before anything is written. Each title is then laid down with a status taken from its
 * collection type, linked to the installments, and posted to the desk when it is settled and its
 * type asks for it. The installments are marked received last; a refusal at any point undoes the
 * whole receipt.
 */
#include "UnRecebimentoVarejo.h"

#include "EventosCaixa.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnServicoEfetivacaoComContas.h"
#include "framework/data/UnControleTransacao.h"

#include <QDateTime>

#include <algorithm>
#include <tuple>

namespace tavoren {

namespace {

// Null or unreadable text counts as zero, so a title without a usable docv adds nothing and shows
// up as a mismatch in the totals check.
TDecimal Decimal(const QVariant& v)
{
    return v.isNull() ? TDecimal() : TDecimal::DeTexto(v.toString()).value_or(TDecimal());
}

QString Reais(TDecimal v)
{
    return FormatarDecimal(v);
}

} // namespace

QList<int> ReceberParcelasVarejo(TDatabase& Banco, const TRecebimentoVarejo& R)
{
    // Later steps rely on both lists having items: chaves.last() and the last title, which carries
    // the discount.
    if (R.Parcelas.isEmpty() || R.Titulos.isEmpty())
        throw TRecusaRecebimento("Nenhuma parcela a receber.");
    // Both ends are allowed, zero and kDescontoMaximoVarejo; a negative discount gets the same
    // message.
    if (R.Desconto < TDecimal() || R.Desconto > kDescontoMaximoVarejo)
        throw TRecusaRecebimento("O Desconto não pode ser maior que R$ 0,99");
    return TControleTransacao::Executar(Banco, [&] {
        // Installments last in the house's lock order, in key order whatever the list's.
        QList<std::tuple<int, int, int>> chaves;
        for (const TParcelaTitulo& p : R.Parcelas)
            chaves.append({p.Empresa, p.Conta, p.Parcela});
        // A fixed order keeps two desks receiving the same installments from blocking each other.
        // Removing repeats keeps one from being counted twice: (1,20,2), (1,10,1), (1,20,2)
        // becomes (1,10,1), (1,20,2).
        std::sort(chaves.begin(), chaves.end());
        chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
        TDecimal parcelas;
        // "For update" holds each installment until the transaction ends, so another desk
        // receiving the same one waits here and cannot go on from a stale 'A'.
        for (const auto& [empresa, conta, parcela] : chaves) {
            const pg::Result r = ExecutarSQL(Banco,
                                             QStringLiteral("select cprpgsta, cprpgv from cprpg where "
                                                            "cprpgcprempparcod = :0 and cprpgcprcod = :1 and "
                                                            "cprpgcod = :2 for update"),
                                             {empresa, conta, parcela});
            if (r.rows() == 0 || r.text(0, 0).trimmed() != QLatin1String("A"))
                throw TRecusaRecebimento(QStringLiteral("A parcela %1 da conta %2 não está mais em aberto: foi "
                                                        "recebida em outro caixa.\r\nSelecione as notas novamente.")
                                             .arg(parcela)
                                             .arg(conta)
                                             .toStdString());
            parcelas = parcelas + TDecimal::DeTexto(r.text(0, 1)).value_or(TDecimal());
        }
        TDecimal titulos;
        for (const QVariantHash& t : R.Titulos)
            titulos = titulos + Decimal(t.value(QStringLiteral("docv")));
        // What the installments are worth now, under their locks, against what the cashier prepared.
        // To the cent, as the cashier sees them.
        if (ArredondarCentavos(parcelas - titulos) != ArredondarCentavos(R.Desconto))
            throw TRecusaRecebimento(QStringLiteral("O valor lançado (%1) mais o desconto (%2) não confere com o das "
                                                    "parcelas (%3).")
                                         .arg(Reais(titulos), Reais(R.Desconto), Reais(parcelas))
                                         .toStdString());

        // One server time is read once and shared by the desk check, the titles and the movements,
        // so they agree to the millisecond.
        const QDateTime agora = QDateTime::fromString(
            ExecutarSQL(Banco, QStringLiteral("select to_char(localtimestamp, 'YYYY-MM-DD\"T\"HH24:MI:SS.MS')"))
                .text(0, 0),
            Qt::ISODateWithMs);
        // The desk must be open even when no title ends up posting to it.
        ValidarCaixaAberto(Banco, R.Caixa, agora);
        // When several accounts are received together, the movements carry the cpr_conta_id of the
        // highest key alone; 0 stands for none.
        const auto& [empresaUltima, contaUltima, _] = chaves.last();
        const pg::Result rc = ExecutarSQL(Banco,
                                          QStringLiteral("select cpr_conta_id from cpr where cprempparcod = :0 and "
                                                         "cprcod = :1 limit 1"),
                                          {empresaUltima, contaUltima});
        const int conta = rc.rows() && !rc.isNull(0, 0) ? rc.text(0, 0).toInt() : 0;
        // Each title is linked to the full set of installments, not to a share of them.
        QList<TParcelaTitulo> pagas;
        for (const auto& [empresa, c, parcela] : chaves)
            pagas.append({empresa, c, parcela});

        QList<int> codigos;
        // Zero means not looked up yet; the lookup waits for the first title that posts to the
        // desk and is then reused.
        int tipoMovimento = 0;
        for (qsizetype i = 0; i < R.Titulos.size(); ++i) {
            const QVariantHash& preparado = R.Titulos[i];
            const pg::Result tc = ExecutarSQL(Banco,
                                              QStringLiteral("select coalesce(tcbaidoc, 'N'), coalesce(tccancdoc, 'N'), "
                                                             "coalesce(tclancx, 'N') from tc where tccod = :0"),
                                              {preparado.value(QStringLiteral("doctccod"))});
            // A type with both tccancdoc and tcbaidoc at 'S' gives 'EX', since cancelling is
            // tested first; a type not found gives 'LA'.
            const bool baixa = tc.rows() && tc.text(0, 0).trimmed() == QLatin1String("S");
            const bool cancela = tc.rows() && tc.text(0, 1).trimmed() == QLatin1String("S");
            const bool caixa = tc.rows() && tc.text(0, 2).trimmed() == QLatin1String("S");
            TNovoTitulo t;
            t.Empresa = R.Empresa;
            t.Status = cancela ? QStringLiteral("EX") : baixa ? QStringLiteral("BA") : QStringLiteral("LA");
            t.Data = agora;
            t.Usuario = R.Usuario;
            t.Parcelas = pagas;
            t.Colunas = preparado;
            TDecimal valor = Decimal(preparado.value(QStringLiteral("docv")));
            const bool ultimo = i == R.Titulos.size() - 1;
            // The last title alone carries the discount, as gross value and deduction: prepared at
            // 40,00 with 0,50 off, it is stored with docv 40,50 and docdescb 0,50. The docv of all
            // titles then adds up to the installments.
            if (ultimo && R.Desconto > TDecimal()) {
                valor = valor + R.Desconto;
                t.Colunas[QStringLiteral("docv")] = valor.Texto();
                t.Colunas[QStringLiteral("docdescb")] = R.Desconto.Texto();
            }
            // Set after the prepared columns were copied, so these values replace any the caller
            // sent under the same names.
            t.Colunas[QStringLiteral("docdvenco")] = preparado.value(QStringLiteral("docdvenc"));
            t.Colunas[QStringLiteral("docdsta")] = agora;
            t.Colunas[QStringLiteral("doc_cx_ef")] = R.Caixa;
            t.Colunas[QStringLiteral("docfunparcod")] = R.Usuario;
            if (t.Status == QLatin1String("BA")) {
                t.Colunas[QStringLiteral("docdpag")] = agora;
                t.Colunas[QStringLiteral("docdbai")] = agora;
            }
            const int codigo = LancarTitulo(Banco, t);
            codigos << codigo;
            // Titles in 'LA' or 'EX', and settled ones whose type has no tclancx, end here without
            // a movement.
            if (t.Status != QLatin1String("BA") || !caixa)
                continue;
            if (tipoMovimento == 0)
                tipoMovimento = TipoMovimentoCaixa(Banco, QStringLiteral("EF"));
            TMovimentoCaixa m;
            m.Empresa = R.Empresa;
            m.Caixa = R.Caixa;
            m.Tipo = tipoMovimento;
            m.Usuario = R.Usuario;
            m.NumeroDocumento = preparado.value(QStringLiteral("docnum")).toString();
            m.Direcao = u'C';
            // The money handed over: the discount is not in the drawer.
            m.Valor = ultimo ? valor - R.Desconto : valor;
            m.Conta = conta;
            m.Titulo = codigo;
            m.Conciliacao = agora.date();
            m.Data = agora;
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a Efetivacao de Titulo.");
            m.HistoricoFechado = true;
            const int movimento = LancarMovimentoCaixa(Banco, m);
            // The link back needs a second write: the movement takes the title's code, so the
            // title must exist before the movement number is known.
            ExecutarSQL(Banco, QStringLiteral("update doc set doccxmvcod = :0 where docempparcod = :1 and doccod = :2"),
                        {movimento, R.Empresa, codigo});
        }
        // Leaving 'A' for 'E' is what makes a later receipt of the same installment fail the
        // status test above.
        for (const auto& [empresa, c, parcela] : chaves)
            ExecutarSQL(Banco, QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprempparcod = :0 and "
                                              "cprpgcprcod = :1 and cprpgcod = :2"),
                        {empresa, c, parcela});
        return codigos;
    });
}

} // namespace tavoren
