/*
 * Moves money between two cash desks as a pair of movements that name each other.
 * TransferirEntreCaixas does it all inside one TControleTransacao: it locks the desks, runs the
 * checks, issues the cheque if there is one, posts the debit and then the credit, and has
 * LigarPernasTransferencia link them. A refusal is an exception thrown out of that block, so the
 * checks need no cleanup of their own.
 */
#include "UnTransferenciaCaixa.h"

#include "UnBaixaDocumentos.h"
#include "UnChequeProprio.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// Being noreturn, it lets each check stand as a plain if with nothing after it; the literals are
// UTF-8 and are decoded here.
[[noreturn]] void Recusar(TRecusaTransferenciaCaixa::TCampo Campo, const char* Mensagem)
{
    throw TRecusaTransferenciaCaixa(Campo, QString::fromUtf8(Mensagem));
}

} // namespace

bool CobrancaCheque(TDatabase& Banco, int TipoCobranca)
{
    return ExecutarSQL(Banco, QStringLiteral("select tctdoc from tc where tctdoc = 'CH' and tccod = :0 limit 1"),
                       {TipoCobranca})
               .rows() > 0;
}

// One statement crosses the codes: with debit 10 and credit 11, row 10 receives 11 and row 11
// receives 10. Both rows receive the same cheque, so either leg leads to it.
void LigarPernasTransferencia(TDatabase& Banco, int Empresa, int Debito, int Credito, int Cheque)
{
    ExecutarSQL(Banco, QStringLiteral("update cxmv set cxmvcxmvcodtransf = case cxmvcod when :0 then :1 else :2 end, "
                                      "cxmv_cheq_id_transf = :3 where cxmvempparcod = :4 and cxmvcod in (:5, :6)"),
                {Debito, Credito, Debito, Cheque, Empresa, Debito, Credito});
}

TTransferenciaFeita TransferirEntreCaixas(TDatabase& Banco, const TTransferenciaCaixa& T)
{
    return TControleTransacao::Executar(Banco, [&] {
        // Both rows in code order, whatever the direction: two opposite transfers never wait on each other, and a
        // closing of either desk waits for this one (or this one for it) before the days are tested.
        const int menor = qMin(T.CaixaOrigem, T.CaixaDestino), maior = qMax(T.CaixaOrigem, T.CaixaDestino);
        // A transfer from 7 to 3 and one from 3 to 7 both lock 3 first. A desk not informed (0)
        // has no row to lock and is left for the checks below to refuse.
        for (int caixa : {menor, maior})
            if (caixa > 0)
                ExecutarSQL(Banco, QStringLiteral("select cxcod from cx where cxcod = :0 for update"), {caixa});

        using R = TRecusaTransferenciaCaixa;
        // Each desk is tested for being informed before its closed day is looked up, so the day
        // test runs with a desk code above 0.
        if (T.CaixaOrigem <= 0)
            Recusar(R::CaixaOrigem, "Informe de qual caixa saíra a transferência.");
        if (!DataAposFechamento(Banco, T.CaixaOrigem, T.ConciliacaoDebito))
            Recusar(R::DataOrigem, "Data de Lançamento não permitida. Caixa de envio fechado.");
        if (T.CaixaDestino <= 0)
            Recusar(R::CaixaDestino, "Informe para qual caixa irá a transferência.");
        if (!DataAposFechamento(Banco, T.CaixaDestino, T.ConciliacaoCredito))
            Recusar(R::DataDestino, "Data de Lançamento não permitida. Caixa de destino fechado.");
        if (T.CaixaOrigem == T.CaixaDestino)
            Recusar(R::CaixaDestino, "A transferência deve ser feita entre caixas distintos.");
        if (T.ContaCredito <= 0)
            Recusar(R::ContaCredito, "Informe a Conta Crédito de Transferência.");
        if (T.ContaDebito <= 0)
            Recusar(R::ContaDebito, "Informe a Conta Débito de Transferência.");
        // Zero and negative amounts are both refused; the direction comes from the legs, not from
        // the sign.
        if (T.Valor <= TDecimal())
            Recusar(R::Valor, "Informe o valor.");
        // Looked up before the cheque is issued, so a missing type stops the transfer before a
        // cheque number is taken.
        const int tipo = TipoMovimentoCaixa(Banco, QStringLiteral("TR"));

        TTransferenciaFeita feita;
        if (T.PorCheque) {
            TNovoCheque c;
            c.Caixa = T.CaixaOrigem;
            c.Numero = T.NumeroCheque;
            c.Proposto = T.NumeroProposto;
            c.Valor = T.Valor;
            c.SemJuros = true;
            c.Emitente = T.Emitente;
            c.Usuario = T.Usuario;
            // A cheque refusal is rethrown as the transfer's own type with the field Cheque, so
            // the caller handles one kind of refusal for the whole transfer.
            try {
                const TChequeEmitido e = EmitirCheque(Banco, c);
                feita.Cheque = e.Id;
                feita.NumeroCheque = e.Numero;
            } catch (const TRecusaCheque& r) {
                throw R(R::Cheque, QString::fromUtf8(r.what()));
            }
        }

        // Builds one leg. Each carries the other desk as its document number and at the end of its
        // history: from 3 to 7, the debit on desk 3 reads "Deb.Transf-Cx.Dest:7" and the credit on
        // desk 7 "Cred.Transf-Cx.Orig:3".
        const auto perna = [&](int Caixa, int Outro, QChar Direcao, int Conta, QDate Conciliacao,
                               const QString& Observacao, const QString& Historico) {
            TMovimentoCaixa m;
            m.Empresa = T.Empresa;
            m.Caixa = Caixa;
            m.Tipo = tipo;
            m.Usuario = T.Usuario;
            m.NumeroDocumento = QString::number(Outro);
            m.Direcao = Direcao;
            m.Valor = T.Valor;
            m.Conta = Conta;
            m.Conciliacao = Conciliacao;
            m.Observacao = Observacao;
            m.ObservacaoHistorico = Historico + QString::number(Outro);
            return LancarMovimentoCaixa(Banco, m);
        };
        feita.Debito = perna(T.CaixaOrigem, T.CaixaDestino, u'D', T.ContaDebito, T.ConciliacaoDebito,
                             T.ObservacaoDebito, QStringLiteral("Deb.Transf-Cx.Dest:"));
        feita.Credito = perna(T.CaixaDestino, T.CaixaOrigem, u'C', T.ContaCredito, T.ConciliacaoCredito,
                              T.ObservacaoCredito, QStringLiteral("Cred.Transf-Cx.Orig:"));
        // Only possible once both movements exist, since each needs the other's code.
        LigarPernasTransferencia(Banco, T.Empresa, feita.Debito, feita.Credito, feita.Cheque);
        return feita;
    });
}

} // namespace tavoren
