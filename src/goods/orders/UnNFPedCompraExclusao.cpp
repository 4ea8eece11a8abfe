// The deletion of an entry note saved against its purchase order (TFormNFPedCompra::tbExcluirClick / ExcluirNota):
// what its save wrote undone in one transaction, its locks taken in the save's order - the order's row, the note's
// (its status read again under it), the lots, then the stock rows in product order. A released note's goods must
// still be free, read under those stock locks; the stock goes back through the stock functions, the lots with their
// movements, the payables and titles through the finance services (refused while a title is settled), the cost
// and last entry back to the entry before this one through the stock functions, and the order is open ("AA") again.

#include "UnNFPedCompra.h"

#include "finance/services/UnTitulosContaPagar.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/PgConnection.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <stdexcept>

namespace tavoren {

namespace {

const char* const kRotina = "ENTRADA DE MERCADORIA";

struct TItemExclusao {
    int Produto = 0, Embalagem = 0;
    QString Unidade, Descricao;
    double Quantidade = 0, Multiplicador = 1;
};

// The note's items from the database, in product order.
QList<TItemExclusao> ItensNota(TDatabase& Banco, const QVariantList& Chaves)
{
    QList<TItemExclusao> itens;
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select nfipprocod, coalesce(nfiuvecod, 0), coalesce(nfipuveun, ''), "
                            "coalesce(prodes, ''), coalesce(nfiqtde, 0), coalesce(nullif(nfipuvemult, 0), 1) from nfi "
                            "left join pro on procod = nfipprocod where nfinfnum = :0 and nfinfserie = :1 and "
                            "nfinfparcod = :2 and nfinfempparcod = :3 order by nfipprocod"));
    q.Open(Chaves);
    for (q.First(); !q.Eof(); q.Next())
        itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                      q.Fields(4).AsFloat(), q.Fields(5).AsFloat()});
    return itens;
}

// The note's lots: each lot loses the units the note brought (its stock with a movement, and its entered count);
// the lots themselves stay, even at 0.
void EstornarLotes(TDatabase& Banco, const QVariantList& Chaves, int Nota, const QString& Status, const QString& Historico)
{
    TQuery q;
    q.SetDatabase(&Banco);
    // With the packaging of the product's item, which the lot movements name.
    q.SetSQL(QStringLiteral("select nfiltprocod, nfiltid, coalesce(nullif(nfiltuvemult, 0), 1), coalesce(nfiltqtde, 0), "
                            "i.nfiuvecod, i.uvedes, i.nfipuveun from nfilote left join lateral (select nfiuvecod, "
                            "uvedes, nfipuveun from nfi left join uve on uvecod = nfiuvecod where nfinfnum = nfiltnfnum "
                            "and nfinfserie = nfiltnfserie and nfinfparcod = nfiltnfparcod and nfinfempparcod = "
                            "nfiltnfempparcod and nfipprocod = nfiltprocod limit 1) i on true where nfiltnfnum = :0 and "
                            "nfiltnfserie = :1 and nfiltnfparcod = :2 and nfiltnfempparcod = :3 order by nfiltid, "
                            "nfiltprocod"));
    q.Open(Chaves);
    const int empresa = Chaves.value(3).toInt();
    for (q.First(); !q.Eof(); q.Next()) {
        const int produto = q.Fields(0).AsInteger(), lote = q.Fields(1).AsInteger();
        const double mult = q.Fields(2).AsFloat(), qtde = q.Fields(3).AsFloat();
        ExecutarComando(Banco,
                        QStringLiteral("select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), "
                                       "cast(:5 as numeric), :6, 'S', :7, cast(:8 as numeric), :9, :10, :11, :12)"),
                        QVariantList{empresa, produto, q.Fields(4).Value(), q.Fields(5).AsString(),
                                     q.Fields(6).AsString(), mult, lote, Status, qtde, QString::fromUtf8(kRotina),
                                     Historico, Nota, Sessao().Usuario});
        ExecutarComando(Banco,
                        QStringLiteral("update lote set ltqtdeentrada = coalesce(ltqtdeentrada, 0) - cast(:0 as numeric) "
                                       "where lotecod = :1"),
                        QVariantList{qtde * mult, lote});
    }
    ExecutarComando(Banco,
                    QStringLiteral("delete from nfilote Where nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 "
                                   "and nfiltnfempparcod = :3"),
                    Chaves);
}

} // namespace

void TFormNFPedCompra::tbExcluirClick()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty() || QueryNF.IsEditing() || NotaNova())
        return;
    const QString status = AbrirConsultaValor(QStringLiteral("select trim(nfsta) from nf where nfnum = :0 and nfserie = "
                                                             ":1 and nfparcod = :2 and nfempparcod = :3"),
                                              ChavesNota())
                               .toString();
    if (!ConfirmarExclusaoNotaEntrada(status))
        return;
    ExcluirNota(status);
}

bool TFormNFPedCompra::ExcluirNota(const QString& StatusLido)
{
    const QVariantList chaves = ChavesNota();
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), op);
    QString recusa;
    try {
        TControleTransacao::Executar(this, [&] {
            TDatabase& db = TControleTransacao::ObterDatabase();
            // The order first, as the save takes it.
            const int pedido = AbrirConsultaValor(db,
                                                  QStringLiteral("select max(nfippcod) from nfi where nfinfnum = :0 and "
                                                                 "nfinfserie = :1 and nfinfparcod = :2 and "
                                                                 "nfinfempparcod = :3"),
                                                  chaves)
                                   .toInt();
            if (pedido > 0)
                AbrirConsultaValor(db, QStringLiteral("select pcsta from pc where pccod = :0 and pcempparcod = :1 for update"),
                                   QVariantList{pedido, empresa});
            const QVariantList nf = AbrirConsultaValor(db,
                                                       QStringLiteral("select nfcod, trim(nfsta), trim(nf_p_form) from nf "
                                                                      "where nfnum = :0 and nfserie = :1 and nfparcod = "
                                                                      ":2 and nfempparcod = :3 for update"),
                                                       chaves)
                                        .toList();
            const int nota = nf.value(0).toInt();
            const QString status = nf.value(1).toString();
            if (nota <= 0)
                throw std::runtime_error("Esta nota fiscal já foi excluída em outra estação.");
            if (nf.value(2).toString() != QLatin1String("N"))
                throw std::runtime_error("Não é possível excluir uma nota impressa em próprio formulário nessa rotina.");
            if (status != StatusLido)
                throw std::runtime_error("A situação desta nota fiscal mudou enquanto era excluída (outra estação a "
                                         "atualizou). Consulte-a novamente.");
            const QList<TItemExclusao> itens = ItensNota(db, chaves);
            QList<int> produtos;
            for (const TItemExclusao& i : itens)
                produtos << i.Produto;
            const QString historico = QStringLiteral("EXCLUSÃO DE ENTRADA DE MERCADORIA NF %1/%2")
                                          .arg(chaves.value(0).toInt())
                                          .arg(chaves.value(1).toString().trimmed());
            // The lots, then the stock rows in product order.
            EstornarLotes(db, chaves, nota, op.Status, historico);
            TravarEstoqueProdutos(db, empresa, produtos);
            // A released note's goods must still be free: the blocked stock brought to what the entries hold,
            // then read under the locks (a pending note's goods leave with the blocked stock instead).
            if (status != QLatin1String("NA") && MovimentaEstoqueVenda(op.Status)) {
                CorrigirEstoqueBloqueado(db, empresa, produtos);
                QList<TItemEstoqueLivre> livres;
                for (const TItemExclusao& i : itens)
                    livres.append({i.Produto, i.Descricao, i.Quantidade * i.Multiplicador});
                ConferirEstoqueLivreExclusao(db, empresa, livres);
            }
            const bool bloqueada = status == QLatin1String("NA") && BloqueiaEntradaAteLiberacao(op.Status, op.Tipo);
            QList<TEntradaEstoqueNota> movimentos;
            for (const TItemExclusao& i : itens) {
                TEntradaEstoqueNota e;
                e.Empresa = empresa;
                e.Produto = i.Produto;
                e.Embalagem = i.Embalagem;
                e.Unidade = i.Unidade;
                e.Multiplicador = i.Multiplicador;
                e.Quantidade = i.Quantidade;
                e.Direcao = QStringLiteral("S");
                e.DirecaoBloqueio = QStringLiteral("S");
                e.StatusOperacao = op.Status;
                e.QuantidadeBloqueada = bloqueada ? i.Quantidade : 0;
                e.Rotina = QString::fromUtf8(kRotina);
                e.Historico = historico;
                e.Documento = nota;
                e.Usuario = Sessao().Usuario;
                e.Parceiro = chaves.value(2).toInt();
                e.Operacao = op.Codigo;
                movimentos << e;
            }
            EntrarEstoqueNotas(db, movimentos);
            // The last entry and the cost back to the entry before this one, read while it is still among them.
            if (op.CV)
                EstornarUltimaEntradaEstoque(db, empresa, produtos, nota, true);
            // The payables of the note and of its other documents with their titles (a settled one refuses).
            ExcluirContasPagarNota(db, empresa, nota);
            for (const char* tabela : {"nfod", "nfpg", "nfi", "nfs"})
                ExecutarComando(db,
                                QStringLiteral("delete from %1 where %1nfnum = :0 and %1nfserie = :1 and %1nfparcod = :2 "
                                               "and %1nfempparcod = :3")
                                    .arg(QLatin1String(tabela)),
                                chaves);
            ExecutarComando(db,
                            QStringLiteral("delete from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and "
                                           "nfempparcod = :3"),
                            chaves);
            // The order open again; its items keep the entry quantities of the save.
            if (pedido > 0) {
                ExecutarComando(db,
                                QStringLiteral("update pc set pcsta = :0, pc_pcsobs = :1, pcfunparcod = :2, "
                                               "pcqtdetitensent = :3, pcvtent = :4 where pccod = :5 and pcempparcod = :6"),
                                QVariantList{QStringLiteral("AA"),
                                             QStringLiteral("Pedido Estornado na Exclusão de nota de compra."),
                                             Sessao().Usuario, 0, 0, pedido, empresa});
                RecalcularEstoqueCompra(db, empresa);
            }
            // What a released note of an operation that keeps its goods blocked held goes with it.
            CorrigirEstoqueBloqueado(db, empresa, produtos);
        });
    } catch (const EAbort&) {
        return false;
    } catch (const pg::PgError& e) {
        recusa = QStringLiteral("Ocorreu erro ao tentar excluir nota.\r\n") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        // A refusal found under the locks (status changed, goods no longer free, a title settled) says why.
        recusa = QString::fromUtf8(e.what());
    }
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Nota Excluída."), tmInformacao);
    // The screen cleared: no order, no note, the note's lists empty.
    QueryPC.Close();
    QueryPCI.Close();
    EditPedido->clear();
    QueryNF.Close();
    QueryNF.Open(QVariantList{0, QString(), 0, 0});
    return true;
}

} // namespace tavoren
