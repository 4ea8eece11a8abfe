/*
 * Puts cheques (doc rows) into custody and takes them out again, posting a cash movement in each
 * direction. ValidarCustodia is the interactive check made beforehand: it asks through the
 * dialog's callbacks and makes no change of its own. CustodiarCheques then repeats the date and
 * closed-desk checks, locks the titles, marks them 'CS' and posts one movement per cheque or one
 * for the group through LancarMovimentoCustodia. That function stores the movement's code in
 * doccxmvcod, which EstornarCustodiaCheque later follows to find the desk and decide whether an
 * opposite movement is due.
 */
#include "UnCustodiaCheques.h"

#include "UnBaixaDocumentos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

const QString kSemTipoCustodia = QStringLiteral("É necessário configurar um tipo de movimentação de caixa com a sigla "
                                                "CR (Custódia de titulos a receber) ");
const QString kCaixaFechado = QStringLiteral("Data de Lançamento não permitida. Caixa fechado.");

// The message is carried as UTF-8, which is why ValidarCustodia decodes e.what() with fromUtf8
// before showing it.
[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// Text that DeTexto cannot read gives a default TDecimal instead of an error.
TDecimal Decimal(const pg::Result& r, int linha, int coluna)
{
    return TDecimal::DeTexto(r.text(linha, coluna)).value_or(TDecimal());
}

// Only 'S' posts to the cash desk. A collection type that is not found counts as not posting, so
// its cheque enters custody without a movement.
bool LancaNoCaixa(TDatabase& Banco, int TipoCobranca)
{
    const pg::Result r =
        ExecutarSQL(Banco, QStringLiteral("select tclancx from tc where tccod = :0"), {TipoCobranca});
    return r.rows() > 0 && r.text(0, 0).trimmed() == QLatin1String("S");
}

// The lowest code wins when several types carry the 'CR' mark, which keeps the choice stable. 0
// means none is configured, and LancarMovimentoCustodia refuses on it.
int TipoCustodia(TDatabase& Banco)
{
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'CR' order by tcxmvcod limit 1"));
    return r.rows() ? r.text(0, 0).toInt() : 0;
}

// Above 10 % of the face value: exactly 10 % passes.
bool AcimaDezPorCento(TDecimal Parte, TDecimal Valor)
{
    // Multiplying the part avoids a division and its rounding. On a cheque of 100,00 (1000000
    // ten-thousandths) a part of 10,00 gives 1000000, which is not greater; 10,01 gives 1001000
    // and is. With a value of zero any positive part is above the limit.
    return Parte.Decimilesimos() * 10 > Valor.Decimilesimos();
}

// The desk open today and on each payment date (the days its movements fall on).
void ExigirCaixaAberto(TDatabase& Banco, int Caixa, const QList<QDate>& Datas)
{
    // A missing desk is refused before the dates are looked at; after that the first closed date
    // ends the check.
    if (Caixa <= 0)
        Recusar(QStringLiteral("Informe o Caixa."));
    for (const QDate& d : Datas)
        if (!DataAposFechamento(Banco, Caixa, d))
            Recusar(kCaixaFechado);
}

QList<QDate> DatasCustodia(TDatabase& Banco, const QList<TChequeCustodia>& Cheques)
{
    // Today comes from the database server, not from the workstation's clock. Repeated dates are
    // dropped so each is checked once: with today 10/05 and payments on 10/05, 20/05 and 20/05 the
    // list is 10/05, 20/05. Both callers have already turned away cheques without a valid payment
    // date.
    QList<QDate> datas{
        QDate::fromString(ExecutarSQL(Banco, QStringLiteral("select current_date::text")).text(0, 0), Qt::ISODate)};
    for (const TChequeCustodia& c : Cheques)
        if (!datas.contains(c.Pagamento))
            datas << c.Pagamento;
    return datas;
}

// The columns a cheque's `Alterados` may name. Status, amounts and payment date are absent because
// the custody writes those itself. The list is built on the first call and shared by reference
// after that.
const QStringList& ColunasEditaveis()
{
    static const QStringList c{QStringLiteral("docnum"),  QStringLiteral("doctccod"), QStringLiteral("docbancod"),
                               QStringLiteral("docag"),   QStringLiteral("doccc"),    QStringLiteral("doc_conta_id"),
                               QStringLiteral("doc_notafiscal")};
    return c;
}

} // namespace

// Returns 0, with nothing written, when the collection type does not post; CustodiarCheques relies
// on that to leave the movement out of its result. It must run inside the caller's transaction, so
// that the movement and the link stored on the titles stand or fall together.
int LancarMovimentoCustodia(TDatabase& Banco, const TMovimentoCustodia& M)
{
    if (!LancaNoCaixa(Banco, M.TipoCobranca))
        return 0;
    const int tipo = TipoCustodia(Banco);
    if (tipo == 0)
        Recusar(kSemTipoCustodia);
    TMovimentoCaixa m;
    m.Empresa = M.Empresa;
    m.Caixa = M.Caixa;
    m.Tipo = tipo;
    m.Usuario = M.Usuario;
    m.NumeroDocumento = M.Numero;
    m.Direcao = QLatin1Char('C');
    // The net amount: a cheque of 1000,00 with 5,00 interest and 20,00 discount enters the desk as
    // 985,00. EstornarCustodiaCheque rebuilds the same sum, so the two have to change together.
    m.Valor = M.Valor + M.Juros - M.Desconto;
    m.Conta = M.Conta;
    m.CentroCusto = M.CentroCusto;
    // A grouped movement stands for several cheques and so names no single title; the invoice
    // numbers in its remark and the doccxmvcod of each title identify them instead.
    m.Titulo = M.Agrupado ? 0 : M.Titulo;
    m.TipoCobranca = M.TipoCobranca;
    m.Conciliacao = M.Pagamento;
    m.Data = M.Data;
    if (M.Agrupado)
        m.Observacao = M.NotasFiscais.join(u',');
    m.ObservacaoHistorico = QStringLiteral("Movimento referente a Baixa de Títulos.");
    m.HistoricoFechado = true;
    const int codigo = LancarMovimentoCaixa(Banco, m);
    // This link is what the reversal looks for; a title without it is taken out of custody with no
    // opposite movement. An empty `Titulos` means a single cheque, in which case `Titulo` is used.
    ExecutarSQL(Banco,
                QStringLiteral("update doc set doccxmvcod = :0 where docempparcod = :1 "
                               "and doccod = any(cast(:2 as int[]))"),
                {codigo, M.Empresa, ListaInteiros(M.Titulos.isEmpty() ? QList<int>{M.Titulo} : M.Titulos)});
    return codigo;
}

// Stops at the first cheque that fails or that the user declines, so later ones are not asked
// about. True means every question was accepted and the desk was open at that moment, which is why
// CustodiarCheques checks the desk again.
bool ValidarCustodia(TDatabase& Banco, const QList<TChequeCustodia>& Cheques, const TOpcoesCustodia& Opcoes,
                     const TDialogoCustodia& Dialogo)
{
    for (const TChequeCustodia& c : Cheques) {
        const QString nome = QString::number(c.Codigo) + QStringLiteral(" - ") + c.Parceiro;
        if (AcimaDezPorCento(c.DescontoB, c.Valor) &&
            !Dialogo.Confirmar(QStringLiteral("Valor de descontos informado no documento ") + nome +
                               QStringLiteral(" excede a 10%. Deseja continuar?")))
            return false;
        // Comparing each cheque with the first is enough to know that all agree. Mixed types are
        // let through only when `CobrancasDistintas` is on.
        if (Opcoes.Agrupar && !Opcoes.CobrancasDistintas && c.TipoCobranca != Cheques.first().TipoCobranca) {
            Dialogo.Avisar(QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo "
                                          "Tipo de Cobrança.\r\n") +
                           Cheques.first().Cobranca + QStringLiteral("\r\n") + c.Cobranca);
            return false;
        }
        if (AcimaDezPorCento(c.JurosB, c.Valor) &&
            !Dialogo.Confirmar(QStringLiteral("Valor de juros informado no documento ") + nome +
                               QStringLiteral(" excede a 10%. Deseja continuar?")))
            return false;
        if (!c.Pagamento.isValid()) {
            Dialogo.Informar(QStringLiteral("Informe a data de pagamento do documento ") + c.Numero +
                             QLatin1Char('.'));
            return false;
        }
    }
    // The refusal that CustodiarCheques would throw is turned into a notice and a false result
    // here. Other kinds of exception still reach the caller.
    try {
        ExigirCaixaAberto(Banco, Opcoes.Caixa, DatasCustodia(Banco, Cheques));
    } catch (const std::runtime_error& e) {
        Dialogo.Avisar(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Returns the codes of the movements posted: one for each cheque whose type posts or, when
// grouping, at most one. The list can be empty although every cheque went into custody.
QList<int> CustodiarCheques(TDatabase& Banco, const QList<TChequeCustodia>& Cheques, const TOpcoesCustodia& Opcoes)
{
    if (Cheques.isEmpty())
        Recusar(QStringLiteral("Selecione ao menos um documento."));
    // These checks need no database, so a bad batch is refused before a transaction is opened.
    for (const TChequeCustodia& c : Cheques) {
        if (!c.Pagamento.isValid())
            Recusar(QStringLiteral("Informe a data de pagamento do documento ") + c.Numero + QLatin1Char('.'));
        ExigirColunasPermitidas(c.Alterados, ColunasEditaveis());
    }
    return TControleTransacao::Executar(Banco, [&] {
        // Repeated inside the transaction because the desk may have been closed after
        // ValidarCustodia ran.
        ExigirCaixaAberto(Banco, Opcoes.Caixa, DatasCustodia(Banco, Cheques));
        QList<std::pair<int, int>> chaves;
        for (const TChequeCustodia& c : Cheques)
            chaves.append({c.Empresa, c.Codigo});
        TCondicaoTitulos condicao;
        // Only a title still open ('LA') may enter custody.
        condicao.Status = {QStringLiteral("LA")};
        condicao.SemBaixa = true;
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em aberto (situação %3): foi alterado "
                                  "em outra estação. Custódia cancelada.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        // The whole batch goes to the lock in one call before the first cheque is changed, so one
        // altered at another workstation stops the custody before any update.
        TravarTitulos(Banco, chaves, condicao);

        QList<int> movimentos;
        TMovimentoCustodia grupo;
        grupo.Agrupado = true;
        grupo.Caixa = Opcoes.Caixa;
        grupo.Usuario = Opcoes.Usuario;
        for (const TChequeCustodia& c : Cheques) {
            // The custody's own columns, the amounts and only the columns the clerk edited.
            AlterarColunasTitulo(Banco, c.Empresa, c.Codigo,
                                 QStringLiteral("docsta = 'CS', docdsta = localtimestamp, docfunparcod = :0, "
                                                "doccustoddt = localtimestamp, docdescb = :1, docjurosb = :2, "
                                                "docdpag = :3"),
                                 {Opcoes.Usuario, c.DescontoB.Texto(), c.JurosB.Texto(), c.Pagamento}, c.Alterados,
                                 ColunasEditaveis());
            // Follows each cheque's change to 'CS'; the 'CS' history rows are what
            // EstornarCustodiaCheque deletes later.
            GravarHistoricoTitulo(Banco, c.Empresa, c.Codigo, Opcoes.Usuario);

            // Read back after the update because the clerk's edits may just have changed the
            // number, collection type, account or invoice number. The face value also comes from
            // the stored row, not from the list passed in.
            const pg::Result r = ExecutarSQL(
                Banco,
                QStringLiteral("select docv, coalesce(docnum, ''), coalesce(doc_conta_id, 0), coalesce(doc_cc_id, 0), "
                               "coalesce(doctccod, 0), coalesce(doc_notafiscal, '') "
                               "from doc where docempparcod = :0 and doccod = :1"),
                {c.Empresa, c.Codigo});
            TMovimentoCustodia m;
            m.Empresa = c.Empresa;
            m.Caixa = Opcoes.Caixa;
            m.Usuario = Opcoes.Usuario;
            m.Valor = Decimal(r, 0, 0);
            m.Desconto = c.DescontoB;
            m.Juros = c.JurosB;
            m.Numero = r.text(0, 1);
            m.Titulo = c.Codigo;
            m.Conta = r.text(0, 2).toInt();
            m.CentroCusto = r.text(0, 3).toInt();
            m.TipoCobranca = r.text(0, 4).toInt();
            m.Pagamento = c.Pagamento;
            // Without grouping each cheque posts at once, and a result of 0 is left out of the
            // list.
            if (!Opcoes.Agrupar) {
                if (const int codigo = LancarMovimentoCustodia(Banco, m))
                    movimentos << codigo;
                continue;
            }
            // Of mixed collection types only those that post join, the first giving the group its data; of one
            // type every cheque joins and the last gives it.
            if (Opcoes.CobrancasDistintas && !LancaNoCaixa(Banco, m.TipoCobranca))
                continue;
            // With mixed types the group's collection type is therefore one that posts, so the
            // test in LancarMovimentoCustodia passes. With one type that test decides for the
            // whole group. If cheques A and C post and B does not, the group holds A and C with
            // A's data; if all share one type it holds the three with C's.
            if (!Opcoes.CobrancasDistintas || grupo.Titulos.isEmpty()) {
                grupo.Empresa = m.Empresa;
                grupo.Numero = m.Numero;
                grupo.Titulo = m.Titulo;
                grupo.Conta = m.Conta;
                grupo.CentroCusto = m.CentroCusto;
                grupo.TipoCobranca = m.TipoCobranca;
                grupo.Pagamento = m.Pagamento;
            }
            // The parts are summed separately and netted only on posting: 500,00 less 10,00
            // discount and 300,00 plus 2,00 interest make one movement of 792,00.
            grupo.Valor = grupo.Valor + m.Valor;
            grupo.Desconto = grupo.Desconto + m.Desconto;
            grupo.Juros = grupo.Juros + m.Juros;
            grupo.NotasFiscais << r.text(0, 5);
            grupo.Titulos << c.Codigo;
        }
        // When no cheque of a mixed batch posts, the group is empty and there is no movement, but
        // the cheques remain in custody.
        if (Opcoes.Agrupar && !grupo.Titulos.isEmpty())
            if (const int codigo = LancarMovimentoCustodia(Banco, grupo))
                movimentos << codigo;
        return movimentos;
    });
}

// Returns the code of the opposite movement, or 0 when the cheque had none linked. A refusal
// throws and undoes everything done so far, the restored status included.
int EstornarCustodiaCheque(TDatabase& Banco, const TEstornoCustodia& E)
{
    return TControleTransacao::Executar(Banco, [&] {
        TCondicaoTitulos condicao;
        // Only a title still in custody can be reversed, so a repeated request for the same cheque
        // does not post a second debit.
        condicao.Status = {QStringLiteral("CS")};
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em custódia (situação %3): foi alterado "
                                  "em outra estação.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        TravarTitulos(Banco, {{E.Empresa, E.Codigo}}, condicao);
        // Everything is read before the last update, which clears the discount and interest the
        // amount depends on. The left joins still return the cheque when it has no movement, with
        // 0 in the first two columns.
        const pg::Result r = ExecutarSQL(
            Banco,
            QStringLiteral("select coalesce(m.cxmvcod, 0), coalesce(m.cxmvcxcod, 0), m.cxmv_d_conc::text, d.docv, "
                           "coalesce(d.docdescb, 0), coalesce(d.docjurosb, 0), coalesce(d.docnum, ''), "
                           "cast(d.docdpag as date)::text, coalesce(x.cxdes, '') "
                           "from doc d left join cxmv m on m.cxmvempparcod = d.docempparcod and m.cxmvcod = d.doccxmvcod "
                           "left join cx x on x.cxcod = m.cxmvcxcod "
                           "where d.docempparcod = :0 and d.doccod = :1"),
            {E.Empresa, E.Codigo});
        const int movimento = r.text(0, 0).toInt();
        const int caixa = r.text(0, 1).toInt();
        const QDate conciliacao = QDate::fromString(r.text(0, 2), Qt::ISODate);
        // Mirrors the net amount of the custody. A cheque posted in a group gives back only its
        // own share: 490,00 for the one of 500,00 less 10,00, not the group's total.
        const TDecimal valor = Decimal(r, 0, 3) - Decimal(r, 0, 4) + Decimal(r, 0, 5);
        // The status to return to is the latest in the history that is neither settled nor in
        // custody; with no such row it falls back to 'LA'.
        const pg::Result anterior = ExecutarSQL(
            Banco,
            QStringLiteral("select trim(docsdocsta) from docs where docsdoccod = :0 and docsdocempparcod = :1 "
                           "and docsdocsta not in ('BA','CS') order by docsd desc limit 1"),
            {E.Codigo, E.Empresa});
        const QString status = anterior.rows() ? anterior.text(0, 0) : QStringLiteral("LA");

        int estorno = 0;
        if (movimento > 0) {
            const QDate competencia =
                E.MesmaData ? QDate::fromString(r.text(0, 7), Qt::ISODate) : E.Competencia;
            // A closing on the same day already blocks: with the desk last closed on 10/05, a
            // reversal dated 10/05 is refused and one dated 11/05 goes on. An invalid date is
            // refused as soon as the desk has any closing; a desk never closed accepts whatever
            // date comes.
            if (const std::optional<QDate> fechado = UltimoFechamentoCaixa(Banco, caixa);
                fechado && (!competencia.isValid() || *fechado >= competencia))
                Recusar(QStringLiteral("A Antecipação de custódia de cheque: %1  não pode ser estornada, o caixa %2 - "
                                       "%3 deste movimento já está fechado.\r\nDt. de competencia : %4\r\n"
                                       "Dt. Útltimo Fechamento : %5")
                            .arg(E.Codigo)
                            .arg(caixa)
                            .arg(r.text(0, 8), competencia.toString(QStringLiteral("dd/MM/yyyy")),
                                 fechado->toString(QStringLiteral("dd/MM/yyyy"))));
            // The account is found by its exact description, so renaming it makes reversals fail.
            // It is looked up only when there is a movement to undo.
            const pg::Result conta = ExecutarSQL(
                Banco, QStringLiteral("select conta_id from conta where conta_descricao = 'ESTORNO DE CUSTODIA DE "
                                      "CHEQUE' and conta_tipo = 'S' order by conta_id limit 1"));
            if (conta.rows() == 0)
                Recusar(QStringLiteral("É necessário configurar uma conta 'ESTORNO DE CUSTODIA DE CHEQUE' "));
            // A debit for the credit posted on entering custody, on the same desk as that
            // movement. With `MesmaData` it takes over that movement's reconciliation date,
            // otherwise the date given by the caller.
            TMovimentoCaixa m;
            m.Empresa = E.Empresa;
            m.Caixa = caixa;
            m.Tipo = TipoMovimentoCaixa(Banco, QStringLiteral("EL"));
            m.Usuario = E.Usuario;
            m.NumeroDocumento = r.text(0, 6);
            m.Direcao = QLatin1Char('D');
            m.Valor = valor;
            m.Conta = conta.text(0, 0).toInt();
            m.Titulo = E.Codigo;
            m.Conciliacao = E.MesmaData ? conciliacao : E.Competencia;
            m.Observacao = QStringLiteral("Lançamento de Estorno referente ao movimento %1").arg(movimento);
            m.ObservacaoHistorico = QStringLiteral("Movimento referente a Estorno no Caixa.");
            m.HistoricoFechado = true;
            estorno = LancarMovimentoCaixa(Banco, m);
        }
        // All 'CS' history rows of the title go, those of earlier custodies included.
        ExecutarSQL(Banco,
                    QStringLiteral("delete from docs where docsdocsta = 'CS' and docsdoccod = :0 "
                                   "and docsdocempparcod = :1"),
                    {E.Codigo, E.Empresa});
        // After a reversal the title points to the opposite movement; without one the null
        // parameter makes coalesce keep the link as it was. The custody's discount and interest
        // return to zero so that they do not carry over into a later operation.
        ExecutarSQL(Banco,
                    QStringLiteral("update doc set docsta = :0, docdbai = null, docjurosb = 0, docdescb = 0, "
                                   "doccxmvcod = coalesce(:1, doccxmvcod) where docempparcod = :2 and doccod = :3"),
                    {status, estorno > 0 ? QVariant(estorno) : QVariant(), E.Empresa, E.Codigo});
        return estorno;
    });
}

} // namespace tavoren
