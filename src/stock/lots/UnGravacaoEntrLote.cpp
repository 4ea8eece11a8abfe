/*
 * Replaces the lot rows of one invoice and brings the lot stock along, all inside the lambda of
 * one transaction. TravarNota takes the invoice's row first, ConferirLotesProdutos then refuses
 * bad input, and LotesGravados reads what is stored. Stored and handed-in rows end up in two maps
 * under the same key, TChave: the union of their keys drives the stock movements, and their
 * difference decides between delete, update, insert and leaving a row alone. Refusals are thrown
 * before the first movement.
 */
#include "UnGravacaoEntrLote.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace tavoren {

namespace {

const QString kBaixa = QStringLiteral("BAIXANDO LOTE - LANCAMENTO DE ENTRADA DE LOTE");
const QString kEntrada = QStringLiteral("ALIMENTANDO LOTE - LANCAMENTO DE ENTRADA DE LOTE");

// Product, lot, packaging: the order the movements take their rows in, and a row's key within the invoice.
using TChave = std::tuple<int, int, int>;

// A row without packaging has 0 in the third place: product 10, lot 5 gives (10, 5, 0), another
// row than (10, 5, 3).
TChave Chave(const TNFILote& l) { return {l.Produto, l.Lote, l.Embalagem}; }

// Quantities are doubles, where an exact comparison would see changes that are only rounding. With
// this margin 2.5 and 2.50004 are equal, 2.5 and 2.5001 are not.
bool Iguais(double a, double b) { return std::abs(a - b) < 0.00005; }

// A statement whose markers name their values by number, wherever and however often they stand.
void Executar(TDatabase& Banco, const QString& SQL, const QVariantList& PorNumero)
{
    // The value at index n of PorNumero belongs to marker :n. The update below needs this: its
    // text starts at :4, uses :6 twice and ends with :0 to :3.
    ExecutarComando(Banco, SQL, ValoresPorNumeroMarcador(SQL, PorNumero));
}

// What is read of the invoice under its lock; the movements take company, number and operation
// status from here, not from the caller.
struct TNotaTravada {
    int Empresa = 0, Parceiro = 0, Numero = 0;
    QString Serie, Status, StatusOperacao;
};

TNotaTravada TravarNota(TDatabase& Banco, int Nota)
{
    // The operation's status comes from a subselect and not a join, so `for update` locks the
    // invoice's row alone and not the operation's, which other invoices share.
    const QVariantList r =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select nfcod, nfempparcod, nfparcod, nfnum, nfserie, trim(nfsta), "
                                          "trim(coalesce((select opnfsta from opnf where opnfcod = nfopnfcod), '')) "
                                          "from nf where nfcod = :0 for update"),
                           Nota)
            .toList();
    // No row found gives an empty list, whose value(0) reads as 0.
    if (r.value(0).toInt() <= 0)
        throw TRecusaLotesEntrada(QStringLiteral("A nota fiscal não existe mais (foi excluída em outra estação). Os "
                                                 "lotes não foram gravados.")
                                      .toStdString());
    // Filled by position: the order of the select's columns and that of the struct's fields must
    // change together.
    TNotaTravada n{r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toString(),
                   r.value(5).toString(), r.value(6).toString()};
    // A null status arrives as an empty text and is refused too.
    if (n.Status != QLatin1String("NA"))
        throw TRecusaLotesEntrada(QStringLiteral("A nota fiscal %1 não está mais pendente de atualização (situação %2): "
                                                 "ela foi liberada em outra estação e seus lotes não podem mais ser "
                                                 "alterados.")
                                      .arg(n.Numero)
                                      .arg(n.Status)
                                      .toStdString());
    return n;
}

// The invoice's lot rows as they stand (read under the invoice's lock), each with the packaging it moves in: its own,
// else that of its product's first line.
QMap<TChave, TNFILote> LotesGravados(TDatabase& Banco, int Nota)
{
    TQuery q;
    q.SetDatabase(&Banco);
    // Packaging is read twice: column 4 is the row's own (0 when null) and makes the key, column 5
    // falls back to the line's and is what the stock moves in. The lateral query takes the
    // product's first line by nfiseq, of the same packaging when the row has one; `on true` keeps
    // lot rows that find no line. A multiplier of 0 counts as absent, so the next source is tried,
    // down to 1.
    q.SetSQL(QStringLiteral(
        "select l.nfiloteprocod, l.nfilotelotecod, coalesce(l.nfiloteqtde, 0), coalesce(l.nfiloteqtdedevolpend, 0), "
        "coalesce(l.nfiloteuvecod, 0), coalesce(l.nfiloteuvecod, i.nfiuvecod, 0), "
        "coalesce(nullif(l.nfiloteuvedes, ''), i.uvedes, ''), coalesce(nullif(l.nfiloteuveun, ''), i.uveun, ''), "
        "coalesce(nullif(l.nfiloteuvemult, 0), nullif(l.nfiltuvemult, 0), i.mult, 1) "
        "from nfilote l left join lateral (select nfiuvecod, coalesce(nfiuvedes, uvedes) as uvedes, "
        "coalesce(nfiuveun, nfipuveun, uveun) as uveun, coalesce(nullif(nfiuvemult, 0), nullif(nfipuvemult, 0)) as mult "
        "from nfi left join uve on uvecod = nfiuvecod where nfinfcod = l.nfilotenfcod and nfiprocod = l.nfiloteprocod "
        "and (l.nfiloteuvecod is null or nfiuvecod = l.nfiloteuvecod) order by nfiseq limit 1) i on true "
        "where l.nfilotenfcod = :0 and l.nfilotelotecod is not null"));
    q.Open(Nota);
    QMap<TChave, TNFILote> lotes;
    for (q.First(); !q.Eof(); q.Next()) {
        TNFILote l;
        l.Produto = q.Fields(0).AsInteger();
        l.Lote = q.Fields(1).AsInteger();
        l.Quantidade = q.Fields(2).AsFloat();
        l.QuantidadePendente = q.Fields(3).AsFloat();
        l.Embalagem = q.Fields(4).AsInteger();
        // operator[] creates an empty entry for a key not seen yet, so a Produto of 0 below means
        // the first row of that key.
        TNFILote& g = lotes[Chave(l)];
        // Two rows of one key (none of this screen's) move, and go, together.
        if (g.Produto != 0) {
            // Rows of 3 and 2 become one entry of 5, with the packaging data of the first one
            // read.
            g.Quantidade += l.Quantidade;
            g.QuantidadePendente += l.QuantidadePendente;
            continue;
        }
        g = l;
        // Only the value changes, after the key was taken: a row without packaging whose line has
        // 12 stays under (product, lot, 0) and moves in 12.
        g.Embalagem = q.Fields(5).AsInteger(); // the movement's packaging
        g.DescricaoEmbalagem = q.Fields(6).AsString();
        g.Unidade = q.Fields(7).AsString();
        g.Multiplicador = q.Fields(8).AsFloat();
    }
    return lotes;
}

void ConferirLotesProdutos(TDatabase& Banco, const QList<TNFILote>& Lotes)
{
    std::set<TChave> vistos;
    QList<int> lotes, produtos;
    for (const TNFILote& l : Lotes) {
        // The same lot in two packagings passes, as the packaging is in the key. A true repetition
        // has to stop here, since the map built in GravarEntrLote would keep just the last of the
        // two and lose the other's quantity.
        if (!vistos.insert(Chave(l)).second)
            throw TRecusaLotesEntrada(QStringLiteral("O lote %1 do produto %2 foi lançado duas vezes no mesmo item.")
                                          .arg(l.Lote)
                                          .arg(l.Produto)
                                          .toStdString());
        // The pending quantity is a part of the quantity, with the margin of Iguais: 10.00004
        // pending of 10 passes, 10.001 does not. Zero is accepted in both.
        if (l.Quantidade < 0 || l.QuantidadePendente < 0 || l.QuantidadePendente > l.Quantidade + 0.00005)
            throw TRecusaLotesEntrada(QStringLiteral("Quantidades inválidas no lote %1 do produto %2.")
                                          .arg(l.Lote)
                                          .arg(l.Produto)
                                          .toStdString());
        lotes << l.Lote;
        produtos << l.Produto;
    }
    // An empty list is a valid save: it takes all the invoice's lots out.
    if (lotes.isEmpty())
        return;
    // unnest pairs the two arrays by position, so one query checks the whole list; both must be
    // filled in step, as the loop above does. A lot that doesn't exist and one of another product
    // are caught alike.
    const QVariantList errado =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select p.lote, p.produto from unnest(cast(:0 as integer[]), cast(:1 as "
                                          "integer[])) as p(lote, produto) where not exists (select 1 from lote where "
                                          "lotecod = p.lote and loteprocod = p.produto) limit 1"),
                           QVariantList{ListaInteiros(lotes), ListaInteiros(produtos)})
            .toList();
    if (errado.value(0).toInt() > 0)
        throw TRecusaLotesEntrada(QStringLiteral("O lote %1 não é um lote do produto %2.")
                                      .arg(errado.value(0).toInt())
                                      .arg(errado.value(1).toInt())
                                      .toStdString());
}

} // namespace

// With lot 5 stored at 10 and the list holding lot 5 at 6 and lot 7 at 4, the stock gets 10 out
// and 6 in for lot 5 and 4 in for lot 7; then the row of lot 5 is updated and that of lot 7
// inserted.
void GravarEntrLote(TDatabase& Banco, const TGravacaoEntrLote& Gravacao)
{
    TControleTransacao::Executar(Banco, [&] {
        // Must come before LotesGravados: rows read without the lock could be changed by another
        // save before the movements undo them.
        const TNotaTravada nota = TravarNota(Banco, Gravacao.Nota);
        ConferirLotesProdutos(Banco, Gravacao.Lotes);
        const QMap<TChave, TNFILote> gravados = LotesGravados(Banco, Gravacao.Nota);
        QMap<TChave, TNFILote> novos;
        for (TNFILote l : Gravacao.Lotes) {
            // A row handed in without its packaging's data keeps the stored row's.
            const auto g = gravados.constFind(Chave(l));
            // The multiplier alone tells whether the packaging data came along; when it is above
            // 0, description and unit are kept as handed in, even if empty.
            if (g != gravados.constEnd() && l.Multiplicador <= 0) {
                l.DescricaoEmbalagem = g->DescricaoEmbalagem;
                l.Unidade = g->Unidade;
                l.Multiplicador = g->Multiplicador;
            }
            novos.insert(Chave(l), l);
        }

        // Every stored row out of the lot stock and every new one in, lot by lot in key order.
        QList<TChave> chaves = gravados.keys() + novos.keys();
        // A key present on both sides stands twice in the list, and std::unique drops only
        // neighbours, hence the sort first. Left twice, its lot would go out and in twice.
        std::sort(chaves.begin(), chaves.end());
        chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
        const auto movimento = [&](const TNFILote& l, int embalagem, const char* direcao, const QString& historico) {
            TLoteEstoqueNota m;
            m.Empresa = nota.Empresa;
            m.Produto = l.Produto;
            m.Embalagem = embalagem;
            m.Lote = l.Lote;
            m.DescricaoEmbalagem = l.DescricaoEmbalagem;
            m.Unidade = l.Unidade;
            // A new row may come without a multiplier and have no stored row to take it from; it
            // then counts as 1.
            m.Multiplicador = l.Multiplicador > 0 ? l.Multiplicador : 1;
            m.Quantidade = l.Quantidade;
            m.QuantidadePendente = l.QuantidadePendente;
            m.Direcao = QString::fromLatin1(direcao);
            m.StatusOperacao = nota.StatusOperacao;
            m.Rotina = Gravacao.Rotina;
            m.Historico = historico;
            m.Documento = nota.Numero;
            m.Usuario = Gravacao.Usuario;
            return m;
        };
        QList<TLoteEstoqueNota> movimentos;
        // A row that didn't change also goes out and in, with a net of zero. Within a key the exit
        // comes before the entry.
        for (const TChave& c : chaves) {
            const auto g = gravados.constFind(c);
            if (g != gravados.constEnd())
                movimentos << movimento(*g, g->Embalagem, "S", kBaixa);
            const auto n = novos.constFind(c);
            if (n != novos.constEnd()) {
                // A row without packaging moves in the one its stored row moved in.
                const int embalagem = n->Embalagem > 0 ? n->Embalagem : (g != gravados.constEnd() ? g->Embalagem : 0);
                movimentos << movimento(*n, embalagem, "E", kEntrada);
            }
        }
        MoverLotesNota(Banco, movimentos);

        // The rows brought to the ones handed in.
        const auto parametrosChave = [&](const TChave& c) {
            // Gives the values of :0 to :3; statements with more markers append theirs from :4 on,
            // in number order. Packaging 0 goes back to null here, the way such rows are stored.
            const int embalagem = std::get<2>(c);
            return QVariantList{Gravacao.Nota, std::get<0>(c), std::get<1>(c),
                                embalagem > 0 ? QVariant(embalagem) : QVariant()};
        };
        // With a plain `=` a null packaging would match no row, and the delete or update would
        // silently do nothing.
        const QString onde = QStringLiteral("nfilotenfcod = :0 and nfiloteprocod = :1 and nfilotelotecod = :2 and "
                                            "nfiloteuvecod is not distinct from cast(:3 as integer)");
        for (auto g = gravados.constBegin(); g != gravados.constEnd(); ++g)
            if (!novos.contains(g.key()))
                Executar(Banco, QStringLiteral("delete from nfilote where ") + onde, parametrosChave(g.key()));
        for (auto n = novos.constBegin(); n != novos.constEnd(); ++n) {
            const TNFILote& l = n.value();
            const auto g = gravados.constFind(n.key());
            if (g != gravados.constEnd()) {
                // An unchanged row is left untouched, so it keeps its user and time.
                if (Iguais(g->Quantidade, l.Quantidade) && Iguais(g->QuantidadePendente, l.QuantidadePendente))
                    continue;
                Executar(Banco,
                                QStringLiteral("update nfilote set nfiloteqtde = cast(:4 as numeric), "
                                               "nfiloteqtdedevolpend = cast(:5 as numeric), nfilotecadusuparcod = :6, "
                                               "nfilotecadhorario = now(), nfilotealtusuparcod = :6, "
                                               "nfilotealthorario = now() where ") +
                                    onde,
                                parametrosChave(n.key()) << l.Quantidade << l.QuantidadePendente << Gravacao.Usuario);
                continue;
            }
            // The multiplier under both names: the entry against orders reads nfiltuvemult.
            const double mult = l.Multiplicador > 0 ? l.Multiplicador : 1;
            // The select joins one invoice and one lot by their codes, so it yields a single row;
            // ConferirLotesProdutos has already made sure the lot exists for the product. Texts
            // are cut to 60 and 10 characters. nfiltuvemult gets the multiplier rounded to an
            // integer: 2.5 is stored there as 3, while nfiloteuvemult keeps 2.5.
            Executar(
                Banco,
                QStringLiteral(
                    "insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, "
                    "nfilotenfserie, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                    "nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend, nfilotecadusuparcod, nfilotecadhorario, "
                    "nfiltuvemult, nfiltnumero, nfiltvalidade, nfiltclassificacao) "
                    "select nfcod, nfempparcod, nfparcod, nfnum, nfserie, :1, cast(:3 as integer), :4, :5, "
                    "cast(:6 as numeric), lotecod, cast(:7 as numeric), cast(:8 as numeric), :9, now(), :10, ltnumero, "
                    "ltvalidade, ltclassificacao from nf, lote where nfcod = :0 and lotecod = :2"),
                parametrosChave(n.key()) << l.DescricaoEmbalagem.left(60) << l.Unidade.left(10) << mult
                                         << l.Quantidade << l.QuantidadePendente << Gravacao.Usuario
                                         << int(std::lround(mult)));
        }
    });
}

} // namespace tavoren
