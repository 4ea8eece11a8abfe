/*
 * Works out card fees from whichever figure was typed, and settles a list of titles into one bank
 * desk. The three fee functions are plain arithmetic on ten-thousandths and touch no database. The
 * settlement checks the desk and locks the titles, then reads each one again, judges it, posts one
 * or two movements and marks it settled. Titles are written one after another, so a refusal on a
 * late one relies on the transaction to take back the earlier ones.
 */
#include "UnConciliacaoCartao.h"

#include "UnBaixaDocumentos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// a / b in ten-thousandths, half away from zero; b > 0.
qint64 Dividir(__int128 a, __int128 b)
{
    // Integer division truncates, so half the divisor is first added on the side of the sign: 15 /
    // 10 becomes 20 / 10 = 2, and -15 / 10 becomes -20 / 10 = -2.
    const __int128 q = (a < 0 ? a - b / 2 : a + b / 2) / b;
    return qint64(q);
}

// Value x percent / 100, in ten-thousandths.
TDecimal TaxaDe(TDecimal Valor, TDecimal Percentual)
{
    // Both factors are scaled by 10000, so one scale is divided out together with the percent's
    // 100: 100.00 at 2.5% is 1000000 x 25000 / 1000000 = 25000, or 2.50. The product is taken in
    // 128 bits because it could outgrow 64.
    return TDecimal::DeDecimilesimos(
        Dividir(__int128(Valor.Decimilesimos()) * Percentual.Decimilesimos(), __int128(100) * 10000));
}

// Fee / value x 100, in ten-thousandths of a percent.
TDecimal PercentualDe(TDecimal Valor, TDecimal Taxa)
{
    // The value is the divisor, so callers must turn away a value of 0 first. A fee of 1.00 on
    // 30.00 gives 10000 x 1000000 / 300000 = 33333, or 3.3333%.
    return TDecimal::DeDecimilesimos(Dividir(__int128(Taxa.Decimilesimos()) * 100 * 10000, Valor.Decimilesimos()));
}

TDecimal Decimal(const pg::Result& r, int linha, int coluna)
{
    return TDecimal::DeTexto(r.text(linha, coluna)).value_or(TDecimal());
}

} // namespace

TTaxaCartao TaxaPorPercentual(TDecimal Valor, TDecimal Percentual)
{
    if (Valor == TDecimal())
        return {Percentual, TDecimal(), TDecimal()};
    const TDecimal taxa = TaxaDe(Valor, Percentual);
    // The net is a subtraction, not a second rounding, so fee and net add up to the value to the
    // last digit.
    return {Percentual, taxa, Valor - taxa};
}

TTaxaCartao TaxaPorValor(TDecimal Valor, TDecimal Percentual, TDecimal Taxa)
{
    if (Valor == TDecimal())
        return {Percentual, TDecimal(), TDecimal()};
    // `Percentual` serves only the zero case above. A fee larger than the value passes here with a
    // negative net; ConciliarCartoes does the range check.
    return {PercentualDe(Valor, Taxa), Taxa, Valor - Taxa};
}

TTaxaCartao TaxaPorLiquido(TDecimal Valor, TDecimal Percentual, TDecimal Liquido)
{
    if (Valor == TDecimal())
        return {Percentual, TDecimal(), TDecimal()};
    const TDecimal taxa = Valor - Liquido;
    return {PercentualDe(Valor, taxa), taxa, Liquido};
}

QList<int> ConciliarCartoes(TDatabase& Banco, const TConciliacaoCartao& C, const QList<TTituloConciliacao>& Titulos)
{
    if (C.Caixa <= 0)
        throw TRecusaConciliacao(QStringLiteral("Informe o Caixa."), true);
    if (Titulos.isEmpty())
        throw TRecusaConciliacao(QStringLiteral("Selecione ao menos um Título."));
    return TControleTransacao::Executar(Banco, [&] {
        if (ExecutarSQL(Banco, QStringLiteral("select 1 from cx where cxcod = :0 and upper(cxtipo) = 'BANCO'"),
                        {C.Caixa})
                .rows() == 0)
            throw TRecusaConciliacao(QStringLiteral("O Caixa %1 não é um banco cadastrado.").arg(C.Caixa), true);
        // The server's date, so a workstation's wrong clock has no say in whether the desk is
        // closed.
        const QDate hoje =
            QDate::fromString(ExecutarSQL(Banco, QStringLiteral("select current_date")).text(0, 0), Qt::ISODate);
        // The movements are posted today: a desk closed for today takes none.
        if (!DataAposFechamento(Banco, C.Caixa, hoje))
            throw TRecusaConciliacao(MensagemCaixaFechado(hoje), true);

        QList<std::pair<int, int>> chaves;
        for (const TTituloConciliacao& t : Titulos)
            chaves.append({t.Empresa, t.Codigo});
        TCondicaoTitulos condicao;
        condicao.Status = StatusTitulosBaixaveis();
        condicao.SemBaixa = true;
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em aberto (situação %3): foi alterado "
                                  "em outra estação. Conciliação cancelada.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        // Locked before any value is read, so the loop below works on titles another session
        // cannot change until the transaction ends.
        TravarTitulos(Banco, chaves, condicao);

        const int tipoMovimento = TipoMovimentoCaixa(Banco, QStringLiteral("BR"));
        // Account 0 stands for none set up. It matters only once a title needs its fee posted
        // apart, so a run without such fees passes.
        const pg::Result conf = ExecutarSQL(
            Banco,
            QStringLiteral("select coalesce(confcontataxacartao, 0) from confconta order by confcontacod limit 1"));
        const int contaTaxa = conf.rows() ? conf.text(0, 0).toInt() : 0;

        QList<int> movimentos;
        for (const TTituloConciliacao& t : Titulos) {
            // The title as locked; the fee rounded once, to the cent.
            const pg::Result r = ExecutarSQL(
                Banco,
                QStringLiteral("select docv, coalesce(docnum, ''), coalesce(doc_conta_id, 0), coalesce(doc_cc_id, 0), "
                               "coalesce(doctccod, 0), coalesce(tclancvlliquido, 'N') = 'S', "
                               "round(cast(:0 as numeric), 2) from doc left join tc on tccod = doctccod "
                               "where docempparcod = :1 and doccod = :2"),
                {t.Taxa.Texto(), t.Empresa, t.Codigo});
            const TDecimal valor = Decimal(r, 0, 0);
            const QString numero = r.text(0, 1);
            const bool liquido = r.text(0, 5) == QLatin1String("t");
            const TDecimal taxa = valor == TDecimal() ? TDecimal() : Decimal(r, 0, 6);
            if (taxa < TDecimal() || taxa > valor)
                throw TRecusaConciliacao(QStringLiteral("A taxa do Documento: %1 (Cod.Lanc %2) deve estar entre zero "
                                                        "e o valor do documento.")
                                             .arg(numero)
                                             .arg(t.Codigo));
            // For 100.00 with a fee of 2.50, a net-posting type gets one credit of 97.50; the
            // others get a credit of 100.00 and a debit of 2.50. The desk gains 97.50 either way.
            const bool taxaSeparada = taxa > TDecimal() && !liquido;
            if (taxaSeparada && contaTaxa < 1)
                throw TRecusaConciliacao(QStringLiteral("Para conciliar o Documento: %1 (Cod.Lanc %2) com taxa é "
                                                        "necessário cadastrar a conta de taxa de cartão nas "
                                                        "configurações de contas.")
                                             .arg(numero)
                                             .arg(t.Codigo));
            TMovimentoCaixa m;
            m.Empresa = t.Empresa;
            m.Caixa = C.Caixa;
            m.Tipo = tipoMovimento;
            m.Usuario = C.Usuario;
            m.NumeroDocumento = numero;
            m.CentroCusto = r.text(0, 3).toInt();
            m.Titulo = t.Codigo;
            m.TipoCobranca = r.text(0, 4).toInt();
            m.Conciliacao = t.Pagamento;
            m.HistoricoFechado = true;
            m.Direcao = QLatin1Char('C');
            m.Valor = liquido ? valor - taxa : valor;
            m.Conta = r.text(0, 2).toInt();
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a Conciliação de Cartão.");
            movimentos.append(LancarMovimentoCaixa(Banco, m));
            if (taxaSeparada) {
                // The credit's record is used again: company, desk, document, cost centre and
                // reconciliation date carry over, so a field meant for the credit alone must be
                // reset here.
                m.Direcao = QLatin1Char('D');
                m.Valor = taxa;
                m.Conta = contaTaxa;
                m.ObservacaoHistorico = QStringLiteral("Movimento referente a Conciliação de Títulos.");
                movimentos.append(LancarMovimentoCaixa(Banco, m));
            }
            // Comes after the movements because it stores the code of the last one: the debit's
            // when the fee went apart, otherwise the credit's. The percent is stored as the list
            // gave it, not worked out again from the rounded fee.
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set docsta = 'BA', docdsta = localtimestamp, docfunparcod = :0, "
                                       "docdonocxcod = :1, docdonousuparcod = :2, docdonodt = localtimestamp, "
                                       "docdbai = coalesce(:3, current_date), docdpag = :4, doctaxacartao = :5, "
                                       "doccxmvcod = :6 where docempparcod = :7 and doccod = :8"),
                        {C.Usuario, C.Caixa, C.Usuario, t.Baixa.isValid() ? QVariant(t.Baixa) : QVariant(),
                         t.Pagamento.isValid() ? QVariant(t.Pagamento) : QVariant(), t.Percentual.Texto(),
                         movimentos.last(), t.Empresa, t.Codigo});
            GravarHistoricoTitulo(Banco, t.Empresa, t.Codigo, C.Usuario);
        }
        return movimentos;
    });
}

} // namespace tavoren
