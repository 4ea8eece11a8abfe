/*
 * Checks and performs the return of a cancelled invoice to valid status, together with its order,
 * stock, batches and receivable. LerNota and LerItens load plain structs, ValidarNota throws on
 * the first rule that fails, and the two public functions combine them.
 * ValidarEstornoCancelamentoNF takes no locks itself; EstornarCancelamentoNF locks first, reads
 * and validates again, and then writes, all inside one transaction. A thrown exception is the way
 * out at each stage, so the checks have to stay ahead of the first update.
 */
#include "UnEstornoCancelamentoNF.h"

#include "finance/services/UnDMCPR.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

// Goes into the invoice's status row as well as into the stock and batch movements, so the three
// can be matched by this text.
const char* const kHistorico = "ESTORNO DE CANCELAMENTO DE NOTA FISCAL";
const char* const kTipoOrigem = "ESTORNO CANCELAMENTO";

// Ends the check by throwing; inside EstornarCancelamentoNF this also abandons the transaction.
// [[noreturn]] tells the compiler that nothing after a call runs.
[[noreturn]] void Recusar(const QString& Mensagem)
{
    throw std::runtime_error(Mensagem.toStdString());
}

struct TNota {
    int Numero = 0, Parceiro = 0, Empresa = 0, Pedido = 0, Operacao = 0;
    QString Serie, Status, StatusOperacao;
    bool MoveEstoque = true;
};

// Reads the invoice's header on the given connection. When there is no such invoice the struct
// comes back with its defaults, and Empresa = 0 is what the caller tests. The left join keeps an
// invoice whose operation is not found: its StatusOperacao is then empty and it counts as moving
// stock.
TNota LerNota(TDatabase& Banco, int Nota)
{
    TQuery q(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, coalesce(nfpvcod, 0) as nfpvcod, "
                            "nfopnfcod, coalesce(trim(nfsta), '') as nfsta, coalesce(trim(opnfsta), '') as opnfsta, "
                            "coalesce(opnf_nao_mov_est, 'N') as naomove from nf left join opnf on opnfcod = nfopnfcod "
                            "where nfcod = :0"));
    // Must come before Open, so that the read runs on the caller's connection and sees the rows as
    // its transaction does.
    q.SetDatabase(&Banco);
    q.Open(Nota);
    TNota n;
    if (q.IsEmpty())
        return n;
    n.Numero = q[u"nfnum"].AsInteger();
    n.Serie = q[u"nfserie"].AsString();
    n.Parceiro = q[u"nfparcod"].AsInteger();
    n.Empresa = q[u"nfempparcod"].AsInteger();
    n.Pedido = q[u"nfpvcod"].AsInteger();
    n.Operacao = q[u"nfopnfcod"].AsInteger();
    n.Status = q[u"nfsta"].AsString();
    n.StatusOperacao = q[u"opnfsta"].AsString();
    // The column says "does not move stock", so the flag is inverted: 'S' gives false, while 'N',
    // null or another value gives true.
    n.MoveEstoque = q[u"naomove"].AsString().trimmed() != QLatin1String("S");
    return n;
}

struct TItem {
    int Produto = 0, Embalagem = 0;
    QString Descricao, DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0;
};

QList<TItem> LerItens(TDatabase& Banco, int Nota)
{
    // The multiplier takes the first of nfiuvemult and nfipuvemult that is neither null nor zero,
    // and otherwise 1. With 0 and 12 it is 12; with both empty it is 1, so a quantity is not wiped
    // out by a missing factor.
    TQuery q(QStringLiteral("select nfiprocod, coalesce(nfiuvecod, 0) as nfiuvecod, coalesce(nfiuvedes, '') as uvedes, "
                            "coalesce(nfiuveun, nfipuveun, '') as uveun, coalesce(nullif(nfiuvemult, 0), "
                            "nullif(nfipuvemult, 0), 1) as mult, coalesce(nfiqtde, 0) as nfiqtde, prodes from nfi "
                            "join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq, nfiprocod"));
    q.SetDatabase(&Banco);
    q.Open(Nota);
    QList<TItem> itens;
    for (q.First(); !q.Eof(); q.Next())
        itens.append({q[u"nfiprocod"].AsInteger(), q[u"nfiuvecod"].AsInteger(), q[u"prodes"].AsString().trimmed(),
                      q[u"uvedes"].AsString().trimmed(), q[u"uveun"].AsString().trimmed(), q[u"mult"].AsFloat(),
                      q[u"nfiqtde"].AsFloat()});
    return itens;
}

// Empresa is the company whose stock is judged, passed in separately from n.Empresa, the invoice's
// own. The order of the checks decides which message the user gets when several rules fail.
void ValidarNota(TDatabase& Banco, int Nota, const TNota& n, const QList<TItem>& Itens, int Empresa)
{
    if (n.Status != QLatin1String("EX"))
        Recusar(QStringLiteral("A nota fiscal %1 não está cancelada: não há cancelamento a estornar.").arg(n.Numero));
    // A number the tax authority closed stays closed: the invoice cannot be valid again under it.
    const QVariantList p = AbrirConsultaValor(Banco,
                                              QStringLiteral("select coalesce(nfe_infcanc_nprot, ''), "
                                                             "coalesce(nfe_infinut_nprot, ''), "
                                                             "coalesce(nfe_infdeneg_nprot, '') from nfe where "
                                                             "nfe_nfcod = :0 limit 1"),
                                              Nota)
                               .toList();
    static const char* const tipos[] = {"cancelamento", "inutilização", "denegação"};
    // tipos follows the column order of the select, so the two must be changed together. Without
    // an nfe row the list has no entries, value(i) yields an empty text and the invoice passes.
    for (int i = 0; i < 3; ++i)
        if (const QString protocolo = p.value(i).toString().trimmed(); !protocolo.isEmpty())
            Recusar(QStringLiteral("A NF-e da nota fiscal %1 possui protocolo de %2 (%3): esse número não pode voltar "
                                   "a valer.")
                        .arg(n.Numero)
                        .arg(QString::fromUtf8(tipos[i]), protocolo));
    if (n.Pedido > 0) {
        // An invoice counts as a rival when it carries the same order and is not 'EX'; the invoice
        // being restored is left out by its own code. A result of 0 means there is none.
        const int outra = AbrirConsultaValor(Banco,
                                             QStringLiteral("select nfcod           from nf                where nfsta "
                                                            "<> 'EX'        and nfcod <> :0        and nfpvcod = :1 "
                                                            "limit 1"),
                                             QVariantList{Nota, n.Pedido})
                              .toInt();
        if (outra > 0)
            Recusar(QStringLiteral("O pedido: ") + QString::number(n.Pedido) + QStringLiteral(" já está faturado na nota: ")
                    + QString::number(outra));
    }
    // An operation that moves no stock needs none available; the reversal skips its locks and
    // movements on the same flag.
    if (!n.MoveEstoque)
        return;
    // Two items of one product draw on one stock: each is judged with those before it.
    QMap<int, double> pedida;
    for (const TItem& i : Itens) {
        const double livre = AbrirConsultaValor(Banco,
                                                QStringLiteral("select ") + SQLEstoqueDisponivel()
                                                    + QStringLiteral(" from  est where estprocod = :0 and "
                                                                     "estempparcod =:1 "),
                                                QVariantList{i.Produto, Empresa})
                                 .toDouble();
        const double base = i.Multiplicador * i.Quantidade;
        // Totals are in base units. With 65 free, an item of 5 boxes of 12 asks for 60 and passes;
        // a second item of the same product for 10 single units brings the total to 70 and is
        // refused, showing 70 as the quantity.
        pedida[i.Produto] += base;
        // The small margin absorbs binary rounding: 3 times 0.1 comes out slightly above 0.3 and
        // would otherwise be refused against a free stock of exactly 0.3.
        if (pedida[i.Produto] > livre + 1e-9)
            Recusar(QStringLiteral("O produto: ") + i.Descricao
                    + QStringLiteral(" não possui quantidade em estoque para estornar esse cancelamento.") + "\r\n"
                    + QStringLiteral("Qtde Disp: ") + FormatFloat(QStringLiteral("#,##0.00"), livre) + "\r\n"
                    + QStringLiteral("Qtde Item: ") + FormatFloat(QStringLiteral("#,##0.00"), pedida[i.Produto])
                    + "\r\n");
    }
}

} // namespace

QString StatusPedidoEstornoCancelamento()
{
    return QStringLiteral("FT");
}

void ValidarEstornoCancelamentoNF(TDatabase& Banco, int Nota, int Empresa)
{
    const TNota n = LerNota(Banco, Nota);
    // LerNota leaves Empresa at 0 when it finds no row, hence this test before the rules that need
    // real data.
    if (n.Empresa <= 0)
        Recusar(QStringLiteral("Nota fiscal não encontrada."));
    ValidarNota(Banco, Nota, n, LerItens(Banco, Nota), Empresa);
}

void EstornarCancelamentoNF(TDatabase& Banco, const TEstornoCancelamentoNF& e)
{
    TControleTransacao::Executar(Banco, [&] {
        // The house's lock order: the invoice, its order, the stock rows, the titles.
        if (TravarStatusNota(Banco, e.Nota).isEmpty())
            Recusar(QStringLiteral("Nota fiscal não encontrada."));
        // Read after the lock is held, so the status is the one left by a station that finished
        // just before, not the one the screen showed.
        const TNota n = LerNota(Banco, e.Nota);
        if (n.Pedido > 0)
            AbrirConsultaValor(Banco, QStringLiteral("select pvcod from pv where pvcod = :0 and pvempparcod = :1 for update"),
                               QVariantList{n.Pedido, n.Empresa});
        const QList<TItem> itens = LerItens(Banco, e.Nota);
        QList<int> produtos;
        for (const TItem& i : itens)
            produtos << i.Produto;
        // The stock rows are locked before ValidarNota reads the free quantities. Otherwise
        // another sale could take the goods between the check and the movement.
        if (n.MoveEstoque)
            TravarEstoqueProdutos(Banco, e.Empresa, produtos);
        ValidarNota(Banco, e.Nota, n, itens, e.Empresa);
        const int conta = AbrirConsultaValor(Banco,
                                             QStringLiteral("select cprcod from cpr where cprnfcod = :0 and "
                                                            "cprempparcod = :1 "),
                                             QVariantList{e.Nota, n.Empresa})
                              .toInt();
        // On another connection the receivable would be reversed outside this transaction, and a
        // later failure could leave the two sides apart. The test stands before the first update,
        // and its logic_error marks a mistake by the calling code rather than a refusal for the
        // user.
        if (conta > 0 && &Banco != &TControleTransacao::ObterDatabase())
            throw std::logic_error("EstornarCancelamentoNF: the receivable is reversed on the program's connection");

        // The first write. Refusals by the rules above have already happened by this point.
        ExecutarComando(Banco, QStringLiteral("Update nf set nfsta ='SA', nfaltusuparcod = :0, nfalthorario = now() "
                                              "where nfcod = :1 "),
                        QVariantList{e.Usuario, e.Nota});
        // The moment is asked of the database rather than of the station's clock, in line with the
        // now() stored on the invoice.
        RegistrarStatusNotaFiscal(Banco, n.Empresa, e.Usuario, n.Numero, n.Serie, n.Parceiro,
                                  AbrirConsultaValor(Banco, QStringLiteral("select localtimestamp")).toDateTime(),
                                  QString::fromUtf8(kHistorico), QStringLiteral("SA"));
        // The order is found under the invoice's company, whereas the stock below moves in the
        // company given by the caller.
        if (n.Pedido > 0)
            ExecutarComando(Banco, QStringLiteral("update pv set pvsta = :0 where pvcod=:1 and pvempparcod=:2"),
                            QVariantList{StatusPedidoEstornoCancelamento(), n.Pedido, n.Empresa});
        if (n.MoveEstoque) {
            QList<TEntradaEstoqueNota> linhas;
            for (const TItem& i : itens) {
                TEntradaEstoqueNota l;
                l.Empresa = e.Empresa;
                l.Produto = i.Produto;
                l.Embalagem = i.Embalagem;
                l.DescricaoEmbalagem = i.DescricaoEmbalagem;
                l.Unidade = i.Unidade;
                l.Multiplicador = i.Multiplicador;
                l.Quantidade = i.Quantidade;
                // "S" is what makes these lines leave the stock, despite the names of the struct
                // and of the function that takes them. Multiplier and quantity are passed
                // separately, not multiplied here.
                l.Direcao = QStringLiteral("S");
                l.StatusOperacao = n.StatusOperacao;
                l.Rotina = e.Rotina;
                l.Historico = QString::fromUtf8(kHistorico);
                l.TipoOrigem = QString::fromUtf8(kTipoOrigem);
                l.Documento = e.Nota;
                l.Usuario = e.Usuario;
                l.Parceiro = n.Parceiro;
                l.Operacao = n.Operacao;
                linhas << l;
            }
            // Puts the movements in ascending product order. Being stable, it keeps the item order
            // within one product: products 7, 3, 7 become 3, 7, 7, with the two 7s as they were on
            // the invoice.
            std::stable_sort(linhas.begin(), linhas.end(),
                             [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) { return a.Produto < b.Produto; });
            EntrarEstoqueNotas(Banco, linhas);
            // The batches the cancellation gave back leave again, as the cancellation moved them.
            TQuery lotes(QStringLiteral("select nfiloteprocod, coalesce(nfiloteuvecod, 0) as uvecod, "
                                        "coalesce(nfiloteuvedes, '') as uvedes, coalesce(nfiloteuveun, '') as uveun, "
                                        "nfilotelotecod, nfiloteqtde from nfilote where nfilotenfcod = :0 and "
                                        "nfilotelotecod is not null order by nfiloteprocod, nfilotelotecod"));
            lotes.SetDatabase(&Banco);
            lotes.Open(e.Nota);
            QList<TLoteEstoqueNota> saidas;
            for (lotes.First(); !lotes.Eof(); lotes.Next()) {
                TLoteEstoqueNota l;
                l.Empresa = e.Empresa;
                l.Produto = lotes[u"nfiloteprocod"].AsInteger();
                l.Embalagem = lotes[u"uvecod"].AsInteger();
                l.Lote = lotes[u"nfilotelotecod"].AsInteger();
                l.DescricaoEmbalagem = lotes[u"uvedes"].AsString();
                l.Unidade = lotes[u"uveun"].AsString();
                // The batch quantity is passed on as stored; unlike the items, a batch line
                // carries no multiplier.
                l.Quantidade = lotes[u"nfiloteqtde"].AsFloat();
                l.Direcao = QStringLiteral("S");
                l.StatusOperacao = n.StatusOperacao;
                l.Rotina = e.Rotina;
                l.Historico = QString::fromUtf8(kHistorico);
                l.Documento = e.Nota;
                l.Usuario = e.Usuario;
                saidas << l;
            }
            MoverLotesNota(Banco, saidas);
        }
        // Comes last because the titles are last in the lock order. An exception here also undoes
        // the invoice, order and stock changes above. With conta = 0 the invoice has no receivable
        // and the step is skipped.
        if (conta > 0) {
            TDMCPR cpr;
            cpr.Abrir(QVariantList{conta, n.Empresa});
            cpr.EstornarCancelamento();
        }
    });
}

} // namespace tavoren
