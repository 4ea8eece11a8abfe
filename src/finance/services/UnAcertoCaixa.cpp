/*
 * Hands what one cash desk holds over to another, in the steps a screen needs: read a summary,
 * check the request, show the voucher notices, then settle. The settlement does not rely on the
 * figures it was given: inside the transaction it locks both desks, reads the summary again and
 * compares each requested row before writing. Each row then takes its own path: titles may become
 * vouchers, may change custody, or the row's value moves as a linked debit and credit. The same
 * statement feeds the screen and the recheck, so both must keep the same columns and rounding for
 * the comparison to hold.
 */
#include "UnAcertoCaixa.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTransferenciaCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"

#include <algorithm>

namespace tavoren {

namespace {

// The titles a "DOC" row counts: open, held by the desk, of the type, launched by the adjustment date.
const char* const kTitulosLinha = "select docempparcod, doccod from doc where docsta = 'LA' and docdonocxcod = :0 and "
                                  "doctccod = :1 and cast(docdlan as date) <= :2";

// Text that does not parse as a decimal counts as zero instead of failing.
TDecimal Decimal(const QString& Texto)
{
    return TDecimal::DeTexto(Texto).value_or(TDecimal());
}

// First column of the first row as a number, or 0 when the statement finds no row. Callers test
// for a value above 0, so a missing configuration row and one holding 0 are treated alike.
int Inteiro(TDatabase& Banco, const QString& SQL, const QVariantList& Valores)
{
    const pg::Result r = ExecutarSQL(Banco, SQL, Valores);
    return r.rows() > 0 ? r.text(0, 0).toInt() : 0;
}

// The detour through double serves only the text of messages; amounts are compared and posted as
// TDecimal.
QString Dinheiro(TDecimal Valor)
{
    return FormatFloat(QStringLiteral("#,##0.00"), Valor.Texto().toDouble());
}

} // namespace

// Two halves joined: one row per collection type with open titles, and one row for the money. The
// money row carries type 0, a 'S' in tclancx and a count of 1, so later code can treat it like a
// type that posts to cash. A zero balance gives no money row, and ordering by tipo puts 'CX' ahead
// of 'DOC'.
QString SQLResumoAcerto()
{
    return QStringLiteral(
        "select cast('X' as varchar(1)) as marca, tipo, tccod, tcdes, tctdoc, tcbaidoc, tclancx, docv, qtdoc, "
        "       cast(0 as numeric(15, 2)) as vlgaveta, docv as vlliq "
        "  from (select cast('DOC' as varchar(3)) as tipo, t.tcbaidoc, t.tclancx, t.tccod, t.tcdes, "
        "               cast(t.tctdoc as varchar(4)) as tctdoc, round(sum(d.docv), 2) as docv, "
        "               cast(count(distinct d.doccod) as integer) as qtdoc "
        "          from doc d join tc t on t.tccod = d.doctccod "
        "         where d.docsta = 'LA' and cast(d.docdlan as date) <= :0 and d.docdonocxcod = :1 "
        "         group by t.tcbaidoc, t.tclancx, t.tccod, t.tcdes, t.tctdoc "
        "        union all "
        "        select cast('CX' as varchar(3)), 'S', 'S', 0, 'DINHEIRO (SALDO EM CAIXA)', 'CX', "
        "               round(s.fretsaldovlsaldo, 2), 1 "
        "          from f_retornar_saldo_anterior(:2) s "
        "         where s.fretsaldovlsaldo <> 0 and s.fretsaldocxcod = :3) r "
        " order by tipo, tcdes");
}

// Columns are read by position, so a change to the select list of SQLResumoAcerto must be followed
// here. Reserva is not read and keeps its default, since the drawer amount comes from the request.
QList<TLinhaAcerto> LerResumoAcerto(TDatabase& Banco, int Caixa, QDate DataAcerto)
{
    // The balance function is given the following day: for an adjustment on 10 March the titles
    // are filtered up to the 10th, while the function receives the 11th.
    const pg::Result r = ExecutarSQL(Banco, SQLResumoAcerto(), {DataAcerto, Caixa, DataAcerto.addDays(1), Caixa});
    QList<TLinhaAcerto> linhas;
    for (int i = 0; i < r.rows(); ++i) {
        TLinhaAcerto l;
        l.Tipo = r.text(i, 1).trimmed();
        l.TipoCobranca = r.text(i, 2).toInt();
        l.Descricao = r.text(i, 3);
        l.LancaCaixa = r.text(i, 6).trimmed() == QLatin1String("S");
        l.Valor = Decimal(r.text(i, 7));
        l.Quantidade = r.text(i, 8).toInt();
        linhas << l;
    }
    return linhas;
}

// Only reads, and stops at the first refusal, so the order of the tests decides which message the
// user sees.
void VerificarAcerto(TDatabase& Banco, const TAcertoCaixa& A)
{
    if (A.CaixaDestino <= 0)
        throw TRecusaAcerto("Selecione o caixa para transferência.");
    if (A.CaixaDestino == A.Caixa)
        throw TRecusaAcerto("Os caixas devem ser diferentes.");
    if (Inteiro(Banco, QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'TR'"), {}) <= 0)
        throw TRecusaAcerto("Não foi possível encontrar um Tipo de Movimentação de Crédito para transferência.");
    if (Inteiro(Banco, QStringLiteral("select confcontacredtransfcx from conf where confempparcod=:0"), {A.Empresa}) <= 0)
        throw TRecusaAcerto("Não foi possível encontrar um Conta de Crédito para transferência. Informar no conf.");
    if (Inteiro(Banco, QStringLiteral("select confcontadebtransfcx from conf where confempparcod=:0"), {A.Empresa}) <= 0)
        throw TRecusaAcerto("Não foi possível encontrar um Conta de Débito para transferência. Informar no conf.");
    // A reserve equal to the value passes and leads to movements of zero. A negative value cannot
    // pass: with a balance of -50.00 even a reserve of 0 is greater than the value.
    for (const TLinhaAcerto& l : A.Linhas) {
        if (l.Reserva < TDecimal())
            throw TRecusaAcerto("O valor deixado na gaveta deve ser maior ou igual a zero.");
        if (l.Reserva > l.Valor)
            throw TRecusaAcerto("O valor deixado na gaveta deve ser menor ou igual que o valor que está na gaveta.");
    }
}

// Builds texts only and changes nothing; the conversion to vouchers happens in AcertarCaixa. The
// guard on falta matters because the money row has type 0 and would otherwise match an
// unconfigured shortage type.
QStringList AvisosValeAcerto(TDatabase& Banco, const TAcertoCaixa& A)
{
    const int falta = Inteiro(Banco, QStringLiteral("select confconta_tc_falta from confconta limit 1"), {});
    QStringList avisos;
    for (const TLinhaAcerto& l : A.Linhas) {
        if (falta <= 0 || l.TipoCobranca != falta)
            continue;
        const int funcionario = Inteiro(
            Banco, QStringLiteral("select docfunparcod from doc where doctccod = :0 and docdonocxcod = :1 limit 1"),
            {l.TipoCobranca, A.Caixa});
        const pg::Result nome = ExecutarSQL(Banco, QStringLiteral("select parfan from par where parcod =:0"),
                                            {funcionario});
        // Both values go in with one arg call, so a percent sign inside the name is not taken for
        // a marker. If no name is found the notice is still given, with a blank in its place.
        avisos << QStringLiteral("Sera lançado um vale para o funcionário \r\n%1 no valor de R$%2")
                      .arg(nome.rows() ? nome.text(0, 0) : QString(), Dinheiro(l.Valor));
    }
    return avisos;
}

TAcertoFeito AcertarCaixa(TDatabase& Banco, const TAcertoCaixa& A)
{
    // Runs ahead of the transaction, so a bad request is refused before any desk is locked.
    VerificarAcerto(Banco, A);
    return TControleTransacao::Executar(Banco, [&] {
        // Both desks in code order, as the transfers take them: a second station settling the same desk waits here
        // and then finds the summary changed.
        for (int caixa : {qMin(A.Caixa, A.CaixaDestino), qMax(A.Caixa, A.CaixaDestino)})
            TravarCaixa(Banco, caixa);

        // Must come after the desk locks; read earlier, the figures could change while this
        // station was waiting.
        const QList<TLinhaAcerto> agora = LerResumoAcerto(Banco, A.Caixa, A.DataAcerto);
        // Builds the refusal without throwing it, because it is needed both for the summary
        // comparison and for the title count below.
        const auto mudou = [](const TLinhaAcerto& l) {
            return TRecusaAcerto(QStringLiteral("O resumo do caixa mudou desde que foi aberto: \"%1\" não tem mais "
                                                "%2 documento(s) no valor de %3. Clique em Novo e confira o acerto.")
                                     .arg(l.Descricao)
                                     .arg(l.Quantidade)
                                     .arg(Dinheiro(l.Valor))
                                     .toStdString());
        };
        // Rows are matched by kind and collection type, then value and count must both be equal.
        // If the screen showed 3 titles worth 150.00 and a fourth of 20.00 was launched, the new
        // row reads 4 and 170.00 and the settlement is refused. Summary rows that were not
        // requested are ignored.
        for (const TLinhaAcerto& l : A.Linhas) {
            const auto igual = std::find_if(agora.begin(), agora.end(), [&l](const TLinhaAcerto& a) {
                return a.Tipo == l.Tipo && a.TipoCobranca == l.TipoCobranca;
            });
            if (igual == agora.end() || igual->Valor != l.Valor || igual->Quantidade != l.Quantidade)
                throw mudou(l);
        }

        const int falta = Inteiro(Banco, QStringLiteral("select confconta_tc_falta from confconta limit 1"), {});
        const int tipoTR = TipoMovimentoCaixa(Banco, QStringLiteral("TR"));
        const int contaCredito = Inteiro(
            Banco, QStringLiteral("select confcontacredtransfcx from conf where confempparcod=:0"), {A.Empresa});
        const int contaDebito = Inteiro(
            Banco, QStringLiteral("select confcontadebtransfcx from conf where confempparcod=:0"), {A.Empresa});
        TAcertoFeito feito;
        for (const TLinhaAcerto& l : A.Linhas) {
            // The titles this row counted, locked; the row's figures checked again as the lock read them.
            QList<std::pair<int, int>> chaves;
            // The money row has no titles, so its key list stays empty and the title steps below
            // do nothing for it.
            if (l.Tipo == QLatin1String("DOC")) {
                const pg::Result r =
                    ExecutarSQL(Banco, QString::fromLatin1(kTitulosLinha), {A.Caixa, l.TipoCobranca, A.DataAcerto});
                for (int i = 0; i < r.rows(); ++i)
                    chaves.append({r.text(i, 0).toInt(), r.text(i, 1).toInt()});
                TCondicaoTitulos condicao;
                condicao.Status = {QStringLiteral("LA")};
                TravarTitulos(Banco, chaves, condicao);
                // The keys come from a later query than the summary, so a title launched between
                // the two shows up here as a different count.
                if (int(chaves.size()) != l.Quantidade)
                    throw mudou(l);
            }
            // Appends company and code after the given values, so the key markers must be the last
            // two of the statement: :0 and :1 when no values are passed, :3 and :4 after three.
            const auto cadaTitulo = [&](const QString& SQL, const QVariantList& Valores) {
                for (const auto& [empresa, codigo] : chaves) {
                    QVariantList v = Valores;
                    v << empresa << codigo;
                    ExecutarSQL(Banco, SQL, v);
                }
            };
            // Independent of LancaCaixa: a shortage row may become vouchers and also change
            // custody, and its titles then count in both totals.
            const bool vale = falta > 0 && l.TipoCobranca == falta;
            if (vale) {
                cadaTitulo(QStringLiteral("update doc set doctipo = 'CRV' where docempparcod = :0 and doccod = :1"), {});
                feito.TitulosVale += int(chaves.size());
            }
            if (!l.LancaCaixa) {
                cadaTitulo(QStringLiteral("update doc set docdonocxcod = :0, docdonousuparcod = :1, docdonodt = :2 "
                                          "where docempparcod = :3 and doccod = :4"),
                           {A.CaixaDestino, A.Usuario, A.Momento});
                feito.TitulosCustodia += int(chaves.size());
            }
            // One history row a title, after all this row changed on it.
            if (vale || !l.LancaCaixa)
                for (const auto& [empresa, codigo] : chaves)
                    GravarHistoricoTituloAgora(Banco, empresa, codigo, A.Usuario);
            if (!l.LancaCaixa)
                continue;
            // Both legs take the value from the same row, so debit and credit are always equal:
            // 500.00 with a reserve of 100.00 moves 400.00 out of one desk and 400.00 into the
            // other.
            const auto perna = [&](int Caixa, QChar Direcao, int Conta, const QString& Observacao) {
                TMovimentoCaixa m;
                m.Empresa = A.Empresa;
                m.Caixa = Caixa;
                m.Tipo = tipoTR;
                m.Usuario = A.Usuario;
                m.Direcao = Direcao;
                m.Valor = l.Valor - l.Reserva;
                m.Conta = Conta;
                m.TipoCobranca = l.TipoCobranca;
                m.Conciliacao = A.Conciliacao;
                m.Data = A.Momento;
                m.Observacao = Observacao;
                return LancarMovimentoCaixa(Banco, m);
            };
            const int debito = perna(A.Caixa, u'D', contaDebito,
                                     QStringLiteral("ACERTO-Deb.Transf-Cx.Dest:%1").arg(A.CaixaDestino));
            const int credito = perna(A.CaixaDestino, u'C', contaCredito,
                                      QStringLiteral("ACERTO-Cred.Transf-Cx.Orig:%1").arg(A.Caixa));
            // Needs both codes, so it can run only after the two legs are posted.
            LigarPernasTransferencia(Banco, A.Empresa, debito, credito);
            feito.Movimentos << debito << credito;
        }
        return feito;
    });
}

} // namespace tavoren
