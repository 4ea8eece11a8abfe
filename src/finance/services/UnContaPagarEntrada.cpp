/*
 * Writes an account payable from the top down: the account row with its total, then for each
 * installment one or two installment rows and the title tied to the one actually due. One running
 * number joins these levels: it keys the installment rows, links a due row to its invoiced one and
 * ends the title's note number. No transaction is opened here, so undoing a half-written account
 * is up to the caller.
 */
#include "UnContaPagarEntrada.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"

#include <QVariantHash>
#include <QVariantList>

namespace tavoren {

namespace {

// Codes of 0 or less mean none and are written as null.
QVariant OuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(); }

} // namespace

int LancarContaPagarEntrada(TDatabase& Banco, const TContaPagarEntrada& C)
{
    // The company's sequence of entries (a company registered before the company register may lack it); its name is
    // made of the company's number only.
    const QString sequencia = QStringLiteral("seq_cpr%1").arg(C.Empresa);
    // A sequence name cannot be a bound parameter in this statement, so it is put into the text.
    ExecutarSQL(Banco, QStringLiteral("create sequence if not exists %1").arg(sequencia));
    // A number drawn is not given back on rollback, so account codes may have gaps.
    const int conta = ExecutarSQL(Banco, QStringLiteral("select nextval(:0::regclass)"), {sequencia}).text(0, 0).toInt();
    const QList<TDecimal> vendor = RatearValor(int(C.Parcelas.size()), C.Vendor);
    // Starts from the charges so that the account's total matches its installments, each of which
    // takes its share below: three of 100.00 with charges of 10.00 come to 103.34, 103.33 and
    // 103.33, and the total to 310.00.
    TDecimal total = C.Vendor;
    for (const TParcelaContaEntrada& p : C.Parcelas)
        total = total + p.Valor;
    ExecutarSQL(Banco,
                QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cpr_conta_id, cpr_cc_id, cprmodg, "
                               "cprparcod, cprdocnum, cprdocserie, cprprev, cprdemi, cprdlan, cprvt, cprobs, "
                               "cprfunparcod, cprdevparcod, cpr_cart_codigo, cpr_notafiscal, cprnfcod) values (:0, :1, 'CPF', "
                               ":2, :3, :4, :5, :6, :7, 'N', :8, :9, :10::numeric, :11, :12, :13, 1, :14, :15)"),
                {C.Empresa, conta, OuNulo(C.ContaFinanceira), OuNulo(C.CentroCusto), C.Modelo, C.Parceiro, C.Numero,
                 C.Serie, C.Emissao, QDateTime(C.Lancamento, QTime(0, 0)), total.Texto(), C.Observacao, C.Usuario,
                 C.Parceiro, C.NotaFiscal, OuNulo(C.Nota)});
    const QString parcela = QStringLiteral(
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgcodo, "
        "cprpgtccod, cprpg_d_lanc, cprpg_d_competencia, cprpgdvenco) values (:0, :1, :2, :3, :4::numeric, :5, :6, :7, "
        ":8, :9, :10)");
    // Counts rows, not installments: two late installments take 1 and 2, then 3 and 4, and their
    // titles belong to 2 and 4.
    int n = 1;
    for (int i = 0; i < C.Parcelas.size(); ++i) {
        const TParcelaContaEntrada& p = C.Parcelas[i];
        const TDecimal v = p.Valor + vendor.value(i);
        const QDate vencimento = C.DiasAtraso > 0 ? p.Vencimento.addDays(C.DiasAtraso) : p.Vencimento;
        const QVariant tc = OuNulo(p.TipoCobranca);
        if (C.DiasAtraso > 0) {
            // The installment as invoiced, then the one actually due.
            ExecutarSQL(Banco, parcela,
                        {C.Empresa, conta, n, p.Vencimento, v.Texto(), QStringLiteral("D"), QVariant(), tc, C.Agora,
                         C.Agora.date(), p.Vencimento});
            ++n;
        }
        // For a late note n - 1 is the invoiced row just written. The last column keeps the
        // invoiced date even when the due date has moved.
        ExecutarSQL(Banco, parcela,
                    {C.Empresa, conta, n, vencimento, v.Texto(), QStringLiteral("E"),
                     C.DiasAtraso > 0 ? QVariant(n - 1) : QVariant(), tc, C.Agora, C.Agora.date(), p.Vencimento});
        TNovoTitulo t;
        t.Empresa = C.Empresa;
        t.Data = C.Agora;
        t.Usuario = C.Usuario;
        t.Colunas = {{QStringLiteral("doctipo"), QStringLiteral("CPF")},
                     {QStringLiteral("docdsta"), C.Agora},
                     {QStringLiteral("docdlan"), C.Agora},
                     {QStringLiteral("docfunparcod"), C.Usuario},
                     {QStringLiteral("docdemi"), C.Emissao},
                     {QStringLiteral("docdvenc"), p.Vencimento},
                     {QStringLiteral("docdvenco"), p.Vencimento},
                     {QStringLiteral("docv"), v.Texto()},
                     {QStringLiteral("doctccod"), tc},
                     {QStringLiteral("docdesc"), QStringLiteral("0")},
                     {QStringLiteral("docjuros"), QStringLiteral("0")},
                     {QStringLiteral("docdevparcod"), C.Parceiro},
                     {QStringLiteral("docobs"), C.ObservacaoTitulo},
                     {QStringLiteral("doc_d_competencia"), C.Agora},
                     {QStringLiteral("doc_cart_codigo"), 1},
                     {QStringLiteral("doc_conta_id"), OuNulo(C.ContaFinanceira)},
                     {QStringLiteral("doc_cc_id"), OuNulo(C.CentroCusto)},
                     {QStringLiteral("doc_notafiscal"), C.NotaFiscal + QStringLiteral("-%1").arg(n)}};
        // Tied to the row actually due, since n has already moved past the invoiced one.
        t.Parcelas = {{C.Empresa, conta, n}};
        LancarTitulo(Banco, t);
        ++n;
    }
    return conta;
}

} // namespace tavoren
