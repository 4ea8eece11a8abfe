/*
 * Replaces a set of open titles by new ones in a single transaction, with the receivable, payable
 * and voucher variants expressed as policy values rather than as separate code. RenegociarTitulos
 * locks and checks the old titles, closes them, then builds each new title from the caller's
 * columns plus the values it must decide itself. The helpers move the client's credit and post the
 * desk movement, and write on the same connection as the titles. They refuse by throwing, so they
 * have to run inside that transaction for the earlier writes to be undone.
 */
#include "UnRenegociacaoTitulos.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// A null, absent or unreadable value counts as zero, so a new title without docdesc, docjuros or a
// credit column simply adds nothing to the sums below.
TDecimal Decimal(const QVariant& v)
{
    if (v.isNull())
        return {};
    return TDecimal::DeTexto(v.toString()).value_or(TDecimal());
}

// The column name goes into the SQL text itself, so callers pass only literals such as "tcbaidoc";
// the type's code stays a parameter. A code with no row in tc reads as not marked.
bool Marcado(TDatabase& Banco, const char* Coluna, int TipoCobranca)
{
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select %1 from tc where tccod = :0").arg(QLatin1String(Coluna)), {TipoCobranca});
    return r.rows() > 0 && r.text(0, 0).trimmed() == QLatin1String("S");
}

// The client's credit raised (C) or lowered (D) by the amount, with its ledger row. Lowering never takes the
// balance below zero: the row changes only while it covers the amount, whatever another workstation spent meanwhile.
void MoverCredito(TDatabase& Banco, const TRenegociacao& R, int Cliente, TDecimal Valor, QChar Tipo, int Titulo)
{
    if (Tipo == QLatin1Char('C'))
        CreditarCliente(Banco, Cliente, Valor.Texto());
    else {
        // The debit reports false when the balance does not cover the amount; refusing here,
        // before the ledger row, keeps clicred from recording a use that never happened.
        if (!DebitarCreditoCliente(Banco, Cliente, Valor.Texto()))
            Recusar(QStringLiteral("Crédito insuficiente para esse cliente. "));
    }
    ExecutarSQL(Banco, QStringLiteral("insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, "
                                      "clicredfunparcod, clicredtipo, clicredobs, clicreddoccod) "
                                      "values (nextval('seq_clicred'), :0, :1, localtimestamp, :2, :3, :4, :5)"),
                {Cliente, Valor.Texto(), R.Usuario, QString(Tipo),
                 QStringLiteral("LANÇAMENTO EFETUADO NA RENEGOCIAÇÃO"), Titulo});
}

// The movement of a new title settled on launch, when its collection type posts to the desk.
void LancarMovimentoRenegociacao(TDatabase& Banco, const TPoliticaRenegociacao& P, const TRenegociacao& R,
                                 const QVariantHash& Novo, int Codigo, TDecimal Valor, int ContaAntigo,
                                 const QVariant& CentroCustoAntigo, const QDateTime& Agora)
{
    if (!Marcado(Banco, "tclancx", Novo.value(QStringLiteral("doctccod")).toInt()))
        return;
    // The old title's account is the fallback; a policy that names an account replaces it by the
    // lowest conta_id bearing that description. The lookup runs after the title was inserted, so
    // its refusal relies on the transaction to take the title back.
    int conta = ContaAntigo;
    if (!P.ContaMovimento.isEmpty()) {
        const pg::Result c = ExecutarSQL(
            Banco, QStringLiteral("select conta_id from conta where conta_descricao = :0 order by conta_id limit 1"),
            {P.ContaMovimento});
        conta = c.rows() > 0 ? c.text(0, 0).toInt() : 0;
        if (conta <= 0)
            Recusar(QStringLiteral("É necessário configurar uma conta '%1' ").arg(P.ContaMovimento));
    }
    TMovimentoCaixa m;
    m.Empresa = R.Empresa;
    m.Caixa = R.Caixa;
    m.Tipo = TipoMovimentoCaixa(Banco, QStringLiteral("RN"));
    m.Usuario = R.Usuario;
    m.NumeroDocumento = Novo.value(QStringLiteral("docnum")).toString();
    m.Direcao = P.TipoMovimento;
    m.Valor = Valor;
    m.Conta = conta;
    m.CentroCusto = CentroCustoAntigo.toInt();
    m.Titulo = Codigo;
    m.Conciliacao = Agora.date();
    m.Data = Agora;
    m.ObservacaoHistorico = QStringLiteral("Movimento referente a Renegociacao de Titulo.");
    m.HistoricoFechado = true;
    const int movimento = LancarMovimentoCaixa(Banco, m);
    ExecutarSQL(Banco, QStringLiteral("update doc set doccxmvcod = :0 where docempparcod = :1 and doccod = :2"),
                {movimento, R.Empresa, Codigo});
}

} // namespace

// Built once on first use and shared by reference afterwards. The designated initialisers must
// follow the order of the fields in the struct, and a field left out keeps its default there: here
// DocumentosCobranca stays empty, so a title of any collection type qualifies, and the old title's
// account and observation are used.
const TPoliticaRenegociacao& TPoliticaRenegociacao::Receber()
{
    static const TPoliticaRenegociacao p{.Direcao = QStringLiteral("RECEBER"),
                                         .Tipos = {QStringLiteral("CRC"), QStringLiteral("CRO")},
                                         .StatusFechados = {QStringLiteral("RN"), QStringLiteral("BA"),
                                                            QStringLiteral("EX"), QStringLiteral("AN")},
                                         .TipoNovo = QStringLiteral("CRC"),
                                         .ValorLiquido = true,
                                         .CreditoCliente = true,
                                         .ExigeValorConta = true,
                                         .ValidaPrazoCliente = true,
                                         .TipoMovimento = QLatin1Char('C')};
    return p;
}

// Differs from Receber in more than the direction: the value is stored as typed, client credit is
// not touched, a zero value or absent account is let through, and the desk movement is a 'D'.
const TPoliticaRenegociacao& TPoliticaRenegociacao::Pagar()
{
    static const TPoliticaRenegociacao p{.Direcao = QStringLiteral("PAGAR"),
                                         .Tipos = {QStringLiteral("CPF"), QStringLiteral("CPO")},
                                         .StatusFechados = {QStringLiteral("RN"), QStringLiteral("BA"),
                                                            QStringLiteral("EX")},
                                         .TipoNovo = QStringLiteral("CPF"),
                                         .ValorLiquido = false,
                                         .CreditoCliente = false,
                                         .ExigeValorConta = false,
                                         .ValidaPrazoCliente = false,
                                         .TipoMovimento = QLatin1Char('D')};
    return p;
}

// Narrows the candidates twice, by kind 'CRV' and by collection type 'VL', and is the one policy
// here that fixes the movement's account by name. With ObservacaoDoAntigo off, a new title without
// observation stays without one.
const TPoliticaRenegociacao& TPoliticaRenegociacao::Vale()
{
    static const TPoliticaRenegociacao p{.Direcao = QStringLiteral("RECEBER"),
                                         .Tipos = {QStringLiteral("CRV")},
                                         .StatusFechados = {QStringLiteral("RN"), QStringLiteral("BA"),
                                                            QStringLiteral("EX")},
                                         .TipoNovo = QStringLiteral("CRV"),
                                         .ValorLiquido = false,
                                         .CreditoCliente = false,
                                         .ExigeValorConta = true,
                                         .ValidaPrazoCliente = false,
                                         .TipoMovimento = QLatin1Char('C'),
                                         .DocumentosCobranca = {QStringLiteral("VL")},
                                         .ContaMovimento = QStringLiteral("RETORNO DE VALE"),
                                         .ObservacaoDoAntigo = false};
    return p;
}

QList<int> RenegociarTitulos(TDatabase& Banco, const TPoliticaRenegociacao& P, const TRenegociacao& R)
{
    // Besides giving the message, this keeps R.Antigos.last() further down from being called on an
    // empty list.
    if (R.Antigos.isEmpty())
        Recusar(QStringLiteral("Selecione ao menos um documento."));
    if (R.Novos.isEmpty())
        Recusar(QStringLiteral("Informe ao menos um documento."));
    return TControleTransacao::Executar(Banco, [&] {
        // Every date the renegotiation writes is the transaction's clock read once: its history shows one moment.
        const QDateTime agora = ObterDataHoraServidor(Banco);
        // The old titles locked in code order (no deadlock between two lists sharing titles), then checked.
        QList<int> ordem = R.Antigos;
        // Only the copy is sorted, because the order of R.Antigos still matters: its last entry
        // lends account, cost centre and observation. For {9, 4, 7} the locks are taken as 4, 7, 9
        // and the values come from 7.
        std::sort(ordem.begin(), ordem.end());
        for (int codigo : ordem) {
            // The row lock lasts until the transaction ends, so what is checked here still holds
            // when the status is changed below.
            const pg::Result r = ExecutarSQL(
                Banco, QStringLiteral("select trim(docsta), docdbai is null, coalesce(docnum, ''), trim(doctipo), "
                                      "(select trim(tctdoc) from tc where tccod = doctccod) "
                                      "from doc where docempparcod = :0 and doccod = :1 for update of doc"),
                {R.Empresa, codigo});
            if (r.rows() == 0)
                Recusar(QStringLiteral("O Documento de código %1 não existe mais. Renegociação cancelada.").arg(codigo));
            const QString status = r.text(0, 0);
            // Open means all of these together: no settlement date ('t' is PostgreSQL's text for
            // true), a status outside the closed list, a kind of this policy and, where the policy
            // names them, a matching collection type. One title failing refuses the whole list.
            if (r.text(0, 1) != QLatin1String("t") || P.StatusFechados.contains(status) ||
                !P.Tipos.contains(r.text(0, 3)) ||
                (!P.DocumentosCobranca.isEmpty() && !P.DocumentosCobranca.contains(r.text(0, 4))))
                Recusar(QStringLiteral("O Documento: %1 (Cod.Lanc %2) não está mais em aberto (situação %3): foi "
                                       "baixado ou renegociado em outra estação. Renegociação cancelada.")
                            .arg(r.text(0, 2))
                            .arg(codigo)
                            .arg(status));
        }
        // What the new titles take from the last ticked old title.
        const pg::Result ultimo = ExecutarSQL(
            Banco, QStringLiteral("select coalesce(docobs, ''), coalesce(doc_conta_id, 0), doc_cc_id from doc "
                                  "where docempparcod = :0 and doccod = :1"),
            {R.Empresa, R.Antigos.last()});
        const QString obsAntigo = ultimo.text(0, 0);
        const int contaAntigo = ultimo.text(0, 1).toInt();
        const QVariant ccAntigo = ultimo.isNull(0, 2) ? QVariant() : QVariant(ultimo.text(0, 2).toInt());

        for (int codigo : R.Antigos) {
            ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'RN', docdsta = :0 "
                                              "where docempparcod = :1 and doccod = :2"),
                        {agora, R.Empresa, codigo});
            GravarHistoricoTitulo(Banco, R.Empresa, codigo, R.Usuario);
        }

        // The installments the old titles came from.
        const pg::Result parcelas = ExecutarSQL(
            Banco, QStringLiteral("select cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod from cde "
                                  "where cdecprpgcprempparcod = :0 and cdedoccod = any(cast(:1 as int[])) "
                                  "group by cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod "
                                  "order by cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod"),
            {R.Empresa, ListaInteiros(R.Antigos)});

        QList<int> novos;
        for (const QVariantHash& original : R.Novos) {
            QVariantHash n = original;
            const TDecimal valor = Decimal(n.value(QStringLiteral("docv")));
            if (P.ExigeValorConta) {
                if (valor <= TDecimal())
                    Recusar(QStringLiteral("Não é possivel realizar um lançamento com valor R$0,00."));
                if (n.value(QStringLiteral("doc_conta_id")).toInt() <= 0)
                    Recusar(QStringLiteral("Selecione uma conta para o documento renegociado."));
            }
            // Drawn before the title exists because the credit rows, written first, already refer
            // to it.
            const int codigo = NovoCodigoTitulo(Banco);
            const int tipoCobranca = n.value(QStringLiteral("doctccod")).toInt();
            // The status is 'LA' unless the type says otherwise; settling is asked first, so a
            // type marked for both gives 'BA'.
            QString status = QStringLiteral("LA");
            const bool baixa = Marcado(Banco, "tcbaidoc", tipoCobranca);
            if (baixa)
                status = QStringLiteral("BA");
            else if (Marcado(Banco, "tccancdoc", tipoCobranca))
                status = QStringLiteral("EX");
            if (P.ObservacaoDoAntigo && n.value(QStringLiteral("docobs")).toString().isEmpty())
                n.insert(QStringLiteral("docobs"), obsAntigo);
            const int cliente = n.value(QStringLiteral("docdevparcod")).toInt();
            const TDecimal lancado = Decimal(n.value(QStringLiteral("doclanccredcli")));
            const TDecimal baixado = Decimal(n.value(QStringLiteral("docbaicredcli")));
            // Both movements can occur on one title: with 30,00 launched and 10,00 used the
            // balance ends 20,00 higher, with two ledger rows. Crediting first lets the same
            // title's credit count towards what it uses.
            if (P.CreditoCliente) {
                if (lancado > TDecimal())
                    MoverCredito(Banco, R, cliente, lancado, QLatin1Char('C'), codigo);
                if (baixado > TDecimal())
                    MoverCredito(Banco, R, cliente, baixado, QLatin1Char('D'), codigo);
            }
            // A net policy adds docdesc back and takes docjuros off: typed 100,00 with docdesc
            // 5,00 and docjuros 2,00 is stored as 103,00.
            const TDecimal armazenado =
                P.ValorLiquido ? valor + Decimal(n.value(QStringLiteral("docdesc"))) -
                                     Decimal(n.value(QStringLiteral("docjuros")))
                               : valor;
            n.insert(QStringLiteral("docv"), armazenado.Texto());
            n.insert(QStringLiteral("docdvenco"), n.value(QStringLiteral("docdvenc")));
            n.insert(QStringLiteral("docdonocxcod"), R.Caixa);
            n.insert(QStringLiteral("docdonousuparcod"), R.Usuario);
            // Values the caller may have copied along with the row are dropped, so a title that is
            // not settled now cannot carry a settlement date or another title's movement.
            for (const char* c : {"docdpag", "docdbai", "doccxmvcod"})
                n.remove(QString::fromLatin1(c));
            for (const char* c : {"docdlan", "docdsta", "docdonodt"})
                n.insert(QString::fromLatin1(c), agora);
            if (baixa) {
                n.insert(QStringLiteral("docdpag"), agora.date());
                n.insert(QStringLiteral("docdbai"), agora.date());
            }
            TNovoTitulo titulo;
            titulo.Empresa = R.Empresa;
            titulo.Codigo = codigo;
            titulo.Status = status;
            titulo.Data = agora;
            titulo.Usuario = R.Usuario;
            titulo.Colunas = n;
            // Each new title is tied to the full set of installments, not to a share of them. The
            // grouping in the query gives one row to an installment that two old titles paid, so
            // it is linked once per new title.
            for (int i = 0; i < parcelas.rows(); ++i)
                titulo.Parcelas.append(
                    {parcelas.text(i, 0).toInt(), parcelas.text(i, 1).toInt(), parcelas.text(i, 2).toInt()});
            // The title has to be in doc before the movement, whose last step updates that row
            // with its code.
            LancarTitulo(Banco, titulo);
            if (baixa)
                LancarMovimentoRenegociacao(Banco, P, R, n, codigo, armazenado, contaAntigo, ccAntigo, agora);
            novos << codigo;
        }
        return novos;
    });
}

} // namespace tavoren
