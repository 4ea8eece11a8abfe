/*
 * Takes returned cheques back from the desks that hold them and reopens their titles, all in one
 * transaction. The desk, the 'CHDV' registrations and the reasons are checked first, then clients
 * and titles are locked, and each cheque is read again under its lock. From that reading come the
 * debit at the old desk, the client's block and the update of the title, followed by the history
 * row. A refusal is thrown as an exception, which leaves the transaction without completing it.
 */
#include "UnDevolucaoCheques.h"

#include "UnBaixaDocumentos.h"
#include "UnTravaTitulos.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// Shared by the check of the typed desk and that of each holding desk, so both refuse with the
// same text. It is a plain UTF-8 literal, hence fromUtf8 where it is used.
const char* const kCaixaFechado = "Data de Lançamento não permitida. Caixa fechado.";

// A snapshot of the title's row. Caixa is the desk holding the cheque when it was read, not the
// one typed on the screen, and Valor stays text so the amount reaches TDecimal without passing
// through a double.
struct TCheque {
    QString Numero;
    int Cliente = 0, Caixa = 0, Conta = 0, CentroCusto = 0;
    QString Valor;
};

// Null codes come back as 0 and a null number as empty text, so the caller can test the desk with
// a plain comparison.
TCheque LerCheque(TDatabase& Banco, int Empresa, int Codigo)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select coalesce(docnum, ''), coalesce(docdevparcod, 0), "
                                                           "coalesce(docdonocxcod, 0), coalesce(doc_conta_id, 0), "
                                                           "coalesce(doc_cc_id, 0), docv from doc where "
                                                           "docempparcod = :0 and doccod = :1"),
                                     {Empresa, Codigo});
    return {r.text(0, 0), r.text(0, 1).toInt(), r.text(0, 2).toInt(), r.text(0, 3).toInt(), r.text(0, 4).toInt(),
            r.text(0, 5)};
}

} // namespace

// Where several collection types have kind 'CHDV', the lowest code wins, so the choice is stable:
// of 7 and 12 it is 7.
int CobrancaChequeDevolvido(TDatabase& Banco)
{
    const pg::Result r =
        ExecutarSQL(Banco, QStringLiteral("select tccod from tc where tctdoc = 'CHDV' order by tccod limit 1"));
    return r.rows() > 0 ? r.text(0, 0).toInt() : 0;
}

int TipoMovimentoChequeDevolvido(TDatabase& Banco)
{
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'CHDV' order by tcxmvcod limit 1"));
    return r.rows() > 0 ? r.text(0, 0).toInt() : 0;
}

QList<QString> DevolverCheques(TDatabase& Banco, const QList<TChequeDevolvido>& Cheques, const TOpcoesDevolucao& O)
{
    // Needs nothing from the database, so it refuses before a transaction is started.
    if (O.Caixa <= 0)
        Recusar(QStringLiteral("Informe o Caixa."));
    return TControleTransacao::Executar(Banco, [&] {
        // This looks at the typed desk on the screen's date. The desk that holds a cheque is
        // judged in the loop on that cheque's own return date, as the two can differ in both desk
        // and day.
        if (!DataAposFechamento(Banco, O.Caixa, O.Data))
            Recusar(QString::fromUtf8(kCaixaFechado));
        const int cobranca = CobrancaChequeDevolvido(Banco);
        if (cobranca < 1)
            Recusar(QStringLiteral("Para essa operação é necessário cadastrar cobrança \"CHDV\" para cheque devolvido."));
        const int tipo = TipoMovimentoChequeDevolvido(Banco);
        if (tipo < 1)
            Recusar(QStringLiteral("Para essa operação é necessário cadastrar um tipo de movimentação de caixa com "
                                   "sigla \"CHDV\" para estorno de cheque por motivo de devolução."));
        QList<std::pair<int, int>> chaves;
        for (const TChequeDevolvido& c : Cheques) {
            // The cheque is read here just to name its number in the message.
            if (c.Motivo <= 0)
                Recusar(QStringLiteral("Informe o motivo de devolução do documento %1.")
                            .arg(LerCheque(Banco, c.Empresa, c.Codigo).Numero));
            chaves.append({c.Empresa, c.Codigo});
        }

        // The clients before the titles, as every path takes them.
        QList<int> clientes;
        for (const TChequeDevolvido& c : Cheques)
            clientes << LerCheque(Banco, c.Empresa, c.Codigo).Cliente;
        // Sorted and without repeats, so two calls sharing clients lock them in the same order and
        // cannot wait on each other in a circle: clients 9, 4, 9 are locked as 4, 9.
        std::sort(clientes.begin(), clientes.end());
        clientes.erase(std::unique(clientes.begin(), clientes.end()), clientes.end());
        for (int cliente : clientes)
            ExecutarSQL(Banco, QStringLiteral("select 1 from cli where cliparcod = :0 for update"), {cliente});
        // From here on the titles are held, so the status judged here still stands when the loop
        // updates them.
        TravarTitulos(Banco, chaves, {.Status = {QStringLiteral("BA"), QStringLiteral("AN"), QStringLiteral("CS")}});

        QList<QString> devolvidos;
        for (const TChequeDevolvido& c : Cheques) {
            // Read again because the desk, the value or the client may have changed between the
            // earlier reading and the lock.
            const TCheque cheque = LerCheque(Banco, c.Empresa, c.Codigo);
            if (cheque.Caixa <= 0)
                Recusar(QStringLiteral("O cheque %1 não está em nenhum caixa.").arg(cheque.Numero));
            // A refusal at a later cheque comes after earlier ones were written; it is the shared
            // transaction that keeps them from remaining half done.
            if (!DataAposFechamento(Banco, cheque.Caixa, c.Devolucao))
                Recusar(QString::fromUtf8(kCaixaFechado));

            TMovimentoCaixa m;
            m.Empresa = c.Empresa;
            // The debit goes to the desk giving the cheque up. With desk 3 holding a cheque of
            // 500.00 and desk 5 typed, desk 3 is debited 500.00 and the title then moves to desk
            // 5.
            m.Caixa = cheque.Caixa;
            m.Tipo = tipo;
            m.Usuario = O.Usuario;
            m.NumeroDocumento = cheque.Numero;
            m.Direcao = QLatin1Char('D');
            m.Valor = TDecimal::DeTexto(cheque.Valor).value_or(TDecimal());
            m.Conta = cheque.Conta;
            m.CentroCusto = cheque.CentroCusto;
            m.Titulo = c.Codigo;
            m.Conciliacao = c.Devolucao;
            m.Observacao = QStringLiteral("Movimento referente a estorno por cheque devolvido.");
            m.HistoricoFechado = true;
            LancarMovimentoCaixa(Banco, m);

            // Replaces any earlier remark, so a client with two cheques in the list ends up with
            // the number of the later one.
            ExecutarSQL(Banco, QStringLiteral("update cli set clibloq = 'S', clibloqd = localtimestamp, clibloqobs = "
                                              ":0 where cliparcod = :1"),
                        {QStringLiteral("CHEQ DEVOLVIDO: ") + cheque.Numero, cheque.Cliente});
            // Only what the return changes: the columns another writer owns stay as they stand.
            ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'LA', docdsta = localtimestamp, docfunparcod = "
                                              ":0, doccheqdevusuparcod = :1, doctccod = :2, doccheqdevdt = :3, "
                                              "doctdvchcod = :4, docdpag = null, docdbai = null, docdonocxcod = :5, "
                                              "docdonousuparcod = :6, docdonodt = localtimestamp where docempparcod = "
                                              ":7 and doccod = :8"),
                        {O.Usuario, O.Usuario, cobranca, c.Devolucao, c.Motivo, O.Caixa, O.Usuario, c.Empresa,
                         c.Codigo});
            // Gets only the title's key and the user, so it has to come after the update, when the
            // row already stands as returned.
            GravarHistoricoTitulo(Banco, c.Empresa, c.Codigo, O.Usuario);
            devolvidos << cheque.Numero;
        }
        return devolvidos;
    });
}

} // namespace tavoren
