/*
 * Keeps product compositions, production orders and the entries that turn raw materials into
 * finished stock. An order is saved with its items and raw materials, whose remaining need is
 * reserved; entries then add produced and lost quantities, move stock and close the order as 'PD'
 * once its items are complete; a reversal plays the recorded entries backwards and reopens it as
 * 'AA'. Saving, entry and reversal each run in one transaction that locks an existing order's row
 * before the products' stock and recomputes the reservations after writing. Business refusals are
 * thrown as TRecusaProducao from inside that work.
 */
#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/release/UnPoliticaCustoMedio.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVariant>

#include <cmath>

namespace tavoren {

namespace {

// Quantities compared to four places, as the tables hold them.
long long Q4(double v) { return std::llround(v * 10000); }

// An absent value becomes an invalid QVariant, bound as null, so the column keeps "not given"
// apart from a stored zero.
QVariant opcional(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// The package data copied into stock movements and lots. EmbalagemPrincipal never returns a zero
// Multiplicador.
struct TEmbalagem {
    int Codigo = 0;
    QString Descricao, Unidade;
    double Multiplicador = 1;
};

// Picks the package of type 'P' with the lowest code, so a product that has several gets the same
// one on entry, on reversal and in the need computed by NecessidadeOrdem.
TEmbalagem EmbalagemPrincipal(TDatabase& Banco, int Produto)
{
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select uvecod, uvedes, uveun, coalesce(nullif(uvemult, 0), 1) from uve "
                                              "where uveprocod = :0 and uvetipo = 'P' order by uvecod limit 1"),
                               Produto)
                               .toList();
    // When the result has no values, value() yields invalid variants that convert to zero and
    // empty text. The multiplier is then 0 and the test below lifts it to 1, while the package
    // code stays 0.
    TEmbalagem e{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble()};
    if (e.Multiplicador == 0)
        e.Multiplicador = 1;
    return e;
}

// Called while a refusal text is being built, so a normal save does not pay for the extra query.
QString Descricao(TDatabase& Banco, int Produto)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select prodes from pro where procod = :0"), Produto).toString();
}

// Written on the raw materials that leave stock, for produced and lost quantities alike; the
// finished product's entry has its own text below.
const QString kHistoricoSaida =
    QStringLiteral("LANCAMENTO ENTRADA DE PRODUCAO DE CESTA BASICA - Saida de Item de Cesta Basica");
const QString kHistoricoEntrada = QStringLiteral("LANCAMENTO DE ENTRADA DE PRODUCAO");
const QString kHistoricoLote = QStringLiteral("ALIMENTANDO LOTE - ENTRADA DE PRODUÇÃO");
// Used for both directions of a reversal: the finished product and its lots going out, and the raw
// materials coming back.
const QString kHistoricoEstorno = QStringLiteral("ESTORNO DE ENTRADA DE PRODUCAO");
const QString kOrigem = QStringLiteral("ENTRADA PRODUCAO");

// Fills one stock movement without touching the database. Quantidade is handed over as given, with
// the package multiplier beside it and not applied to it, whereas NecessidadeOrdem multiplies by
// the package to reach base units. Direcao is 'E' for stock in and 'S' for stock out.
TMovimentoEstoque Movimento(int Empresa, int Produto, const TEmbalagem& e, const QString& Direcao, double Quantidade,
                            const QString& Historico, int Ordem, int Usuario)
{
    TMovimentoEstoque m;
    m.Empresa = Empresa;
    m.Produto = Produto;
    m.Embalagem = e.Codigo;
    m.DescricaoEmbalagem = e.Descricao;
    m.Unidade = e.Unidade;
    m.Multiplicador = e.Multiplicador;
    m.Quantidade = Quantidade;
    m.Direcao = Direcao;
    m.Especie = QStringLiteral("G");
    m.Historico = Historico;
    m.Documento = Ordem;
    m.Usuario = Usuario;
    // Production has no outside partner, so the company itself is recorded as one.
    m.Parceiro = Empresa;
    m.Operacao = 0;
    m.TipoOrigem = kOrigem;
    return m;
}

// The order's row locked: its company and status; refused when there is none of that company.
QString TravarOrdem(TDatabase& Banco, int Ordem, int Empresa)
{
    // The "for update" lock lasts until the transaction ends, so the caller must already be inside
    // one. A second save, entry or reversal of the same order waits here and then reads the status
    // the first one left.
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select opsta, opempparcod from op where opcod = :0 for update"), Ordem)
                               .toList();
    // An order of another company gets the same refusal as a missing one, and a blank status
    // counts as missing too.
    if (r.value(0).toString().trimmed().isEmpty() || r.value(1).toInt() != Empresa)
        throw TRecusaProducao(QStringLiteral("Ordem de Produção %1 não encontrada.").arg(Ordem));
    return r.value(0).toString().trimmed();
}

// The raw materials of an order and what its items still need of each (base units), as the reservation counts them.
QMap<int, double> NecessidadeOrdem(TDatabase& Banco, int Ordem)
{
    // With 10 ordered, 4 produced and 1 lost, 5 remain; a raw material at 2 per unit in a package
    // of 12 then needs 5 * 2 * 12 = 120. A raw material shared by several items comes out as one
    // sum. Rows whose opimpreprocesso is 'N', which the save writes when Composicao is false, are
    // left out, and greatest() keeps an item from counting below zero.
    QMap<int, double> n;
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral(
        "select m.opimpprocod, sum(greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0) * m.opimpqtde * "
        "coalesce(nullif((select u.uvemult from uve u where u.uveprocod = m.opimpprocod and u.uvetipo = 'P' order by "
        "u.uvecod limit 1), 0), 1)) from opi i join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = "
        "i.opiprocod and m.opimpreprocesso <> 'N' where i.opiopcod = :0 group by m.opimpprocod"));
    q.Open(Ordem);
    for (q.First(); !q.Eof(); q.Next())
        n.insert(q.Fields(0).AsInteger(), q.Fields(1).AsFloat());
    return n;
}

} // namespace

// The message is passed to the base as UTF-8 and is what what() returns. Campo, when given,
// carries a field name such as proacabqtde or opiqtdeperda, so the caller can tell which input was
// refused.
TRecusaProducao::TRecusaProducao(const QString& Mensagem, const QString& Campo)
    : std::runtime_error(Mensagem.toStdString()), Campo(Campo)
{
}

// ---- compositions -------------------------------------------------------------------------------------------

TTotaisComposicao CalcularTotaisComposicao(const TComposicao& c)
{
    // Plain arithmetic over the composition in memory: nothing is read, rounded or divided by the
    // finished quantity. Raw materials of 2 at 3.00 and 1 at 4.00 with a cost item of 1.50 give
    // 10.00 for raw materials and 11.50 for production.
    TTotaisComposicao t;
    for (const TMateriaPrimaComposicao& m : c.MateriasPrimas) {
        t.CustoMateriasPrimas += m.Custo * m.Quantidade;
        t.Peso += m.Peso * m.Quantidade;
        ++t.Itens;
    }
    // Cost items add to the production cost alone; weight and the item count come from the raw
    // materials.
    t.CustoProducao = t.CustoMateriasPrimas;
    for (const TItemCustoComposicao& i : c.ItensCusto)
        t.CustoProducao += i.Valor;
    return t;
}

// Refuses by throwing and otherwise returns nothing. GravarComposicao does not call it, so a
// caller that wants this rule has to run it before saving.
void ConferirComposicaoAlteravel(TDatabase& Banco, int Empresa, int Produto)
{
    if (AbrirConsultaValor(Banco,
                           QStringLiteral("select count(opcod) from op join opi on opcod = opiopcod and opiprocod = :0 "
                                          "where opsta = 'AA' and opempparcod = :1"),
                           QVariantList{Produto, Empresa})
            .toInt()
        > 0)
        throw TRecusaProducao(QStringLiteral("Essa composição não pode ser alterada pois existe estoque da mesma a ser "
                                             "produzido."));
}

void GravarComposicao(TDatabase& Banco, const TComposicao& c, int Usuario)
{
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(c.QuantidadeAcabada > 0))
        throw TRecusaProducao(QStringLiteral("O campo: Quantidade deve ser maior que zero"),
                              QStringLiteral("proacabqtde"));
    TControleTransacao::Executar(Banco, [&] {
        // Markers are bound by number here, so the single value of :1 serves both the insert and
        // the update.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("insert into proacabado (proacabprocod, proacabqtde) values (:0, :1) "
                                                "on conflict (proacabprocod) do update set proacabqtde = :1"),
                                 QVariantList{c.Produto, c.QuantidadeAcabada});
        // Parallel lists: position k of mps and qtdes describes one raw material, and unnest pairs
        // them again as rows. A code may appear once per list, because PostgreSQL rejects an "on
        // conflict do update" that reaches the same row twice in one statement.
        QList<int> mps, icps;
        QList<double> qtdes, valores;
        for (const TMateriaPrimaComposicao& m : c.MateriasPrimas) {
            mps << m.Produto;
            qtdes << m.Quantidade;
        }
        for (const TItemCustoComposicao& i : c.ItensCusto) {
            icps << i.Item;
            valores << i.Valor;
        }
        // Raw materials dropped from the composition are deleted, and the others are then updated
        // in place or inserted. An empty array matches nothing, so a composition without raw
        // materials has all its rows deleted.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("delete from promp where prompprocod = :0 and not (prompmpcod = "
                                                "any(cast(:1 as integer[])))"),
                                 QVariantList{c.Produto, ListaInteiros(mps)});
        ExecutarComandoPorNumero(
            Banco,
            QStringLiteral("insert into promp (prompprocod, prompmpcod, prompmpqtde) select :0, m, q from "
                           "unnest(cast(:1 as integer[]), cast(:2 as numeric[])) as x(m, q) on conflict (prompprocod, "
                           "prompmpcod) do update set prompmpqtde = excluded.prompmpqtde"),
            QVariantList{c.Produto, ListaInteiros(mps), ListaNumeros(qtdes)});
        // The cost items follow the same two steps, with icps as the list of those to keep.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("delete from proicp where proicpprocod = :0 and not (proicpicpcod = "
                                                "any(cast(:1 as integer[])))"),
                                 QVariantList{c.Produto, ListaInteiros(icps)});
        ExecutarComandoPorNumero(
            Banco,
            QStringLiteral("insert into proicp (proicpprocod, proicpicpcod, proicpv) select :0, i, v from "
                           "unnest(cast(:1 as integer[]), cast(:2 as numeric[])) as x(i, v) on conflict (proicpprocod, "
                           "proicpicpcod) do update set proicpv = excluded.proicpv"),
            QVariantList{c.Produto, ListaInteiros(icps), ListaNumeros(valores)});
        // Has to follow the writes to promp, because the kit's prices are summed from the stored
        // raw materials. Inside the same transaction it sees the rows just written, and a failure
        // in it undoes the composition as well.
        GerarPrecosKit(Banco, c.Produto, Usuario);
    });
}

// Creates the product's price in the books that have none and returns how many were created. Books
// that already price the product are skipped, so changing a composition does not alter a price
// that exists. Product types other than 'CB' and 'KT' return 0.
int GerarPrecosKit(TDatabase& Banco, int Produto, int Usuario)
{
    const QString tipo =
        AbrirConsultaValor(Banco, QStringLiteral("select protipo from pro where procod = :0"), Produto).toString().trimmed();
    if (tipo != QLatin1String("CB") && tipo != QLatin1String("KT"))
        return 0;
    // The book codes are read into a list and the query is left behind before the loop inserts
    // into preco, the table the query itself looks at.
    QList<int> livros;
    {
        TQuery q;
        q.SetDatabase(&Banco);
        q.SetSQL(QStringLiteral("select lpcod from lp where lpcod not in (select precolpcod from preco where "
                                "precoprocod = :0) order by lpcod"));
        q.Open(Produto);
        for (q.First(); !q.Eof(); q.Next())
            livros << q.Fields(0).AsInteger();
    }
    for (int livro : livros) {
        // These starting values are what gets stored when no raw material has a price in the book:
        // the row is still inserted, with zero prices and marked 'N'.
        double futuro = 0, atual = 0, comissao = 0, margem = 0, desconto = 0, aumento = 0;
        QString disponivel = QStringLiteral("N");
        TQuery q;
        q.SetDatabase(&Banco);
        // The raw materials in the composition's order, each with its price in the book when it has one.
        q.SetSQL(QStringLiteral("select m.prompmpqtde, p.precoprocod, p.precodisp, p.precoperccom, p.precomargideal, "
                                "p.precovlvendafuturo, p.precovlvendaatual, p.precodesc, p.precoaum from promp m join "
                                "preco p on p.precolpcod = :0 and p.precoprocod = m.prompmpcod where m.prompprocod = :1 "
                                "order by m.prompmpcod"));
        q.Open(QVariantList{livro, Produto});
        for (q.First(); !q.Eof(); q.Next()) {
            // The two sale prices add up by quantity, while the other fields are overwritten on
            // each row, so the priced raw material with the highest code decides them. Raw
            // materials of 2 at 3.00 and then 1 at 5.00 give a price of 11.00 with the commission,
            // margin, discount, increase and availability of the second.
            const double qtde = q.Fields(0).AsFloat();
            futuro += q.Fields(5).AsFloat() * qtde;
            atual += q.Fields(6).AsFloat() * qtde;
            disponivel = q.Fields(2).AsString();
            comissao = q.Fields(3).AsFloat();
            margem = q.Fields(4).AsFloat();
            desconto = q.Fields(7).AsFloat();
            aumento = q.Fields(8).AsFloat();
        }
        ExecutarComandoPorNumero(
            Banco,
            QStringLiteral("insert into preco (precocadusuparcod, precocadhorario, acao, precolpcod, precoprocod, "
                           "precodisp, precoperccom, precomargideal, precovlvendafuturo, precovlvendaatual, precodesc, "
                           "precoaum) values (:0, now(), 'INSERÇÃO', :1, :2, :3, :4, :5, :6, :7, :8, :9)"),
            QVariantList{Usuario, livro, Produto, disponivel, comissao, margem, futuro, atual, desconto, aumento});
    }
    return int(livros.size());
}

// ---- production orders --------------------------------------------------------------------------------------

QString AcaoInsercaoOrdem() { return QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM"); }
// Default for opacao when an altered order arrives without a text of its own; insertion has its
// own default.
QString AcaoAlteracaoOrdem() { return QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - ALTERAÇÃO DE ORDEM"); }

// Builds a text that changes when the order does, for example time|action|4/1 with 4 produced and
// 1 lost. A partial production entry leaves opalthorario and opacao as they are, so it is the sums
// that reveal it. Marking an order as printed touches opsta alone and keeps the version valid.
// Each part is coalesced because a single null would turn the whole text null.
QString VersaoOrdemProducao(TDatabase& Banco, int Ordem)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select coalesce(cast(opalthorario as text), '') || '|' || "
                                             "coalesce(opacao, '') || '|' || coalesce((select cast(sum(opiqtdeate) as "
                                             "text) || '/' || cast(sum(opiqtdeperda) as text) from opi where opiopcod = "
                                             "opcod), '') from op where opcod = :0"),
                              Ordem)
        .toString();
}

// Read without a lock, so the answer may already be old when it is used; the writing methods take
// the status from TravarOrdem instead.
QString StatusOrdemProducao(TDatabase& Banco, int Ordem)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select opsta from op where opcod = :0"), Ordem).toString().trimmed();
}

// Saves a new order (Codigo 0) or replaces the content of a stored one, and returns its code. The
// sequence is: lock and compare, check against what was produced, lock the raw materials, write,
// recompute the reservations, then test the free stock. That last test can still refuse, and its
// throw undoes the writes before it.
int GravarOrdemProducao(TDatabase& Banco, const TOrdemProducao& o)
{
    // These two checks need no database, so they run before a transaction is opened.
    if (o.Itens.isEmpty())
        throw TRecusaProducao(QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."));
    for (const TItemOrdem& i : o.Itens)
        if (!(i.Quantidade > 0))
            throw TRecusaProducao(QStringLiteral("A quantidade deve ser maior que zero!"));
    return TControleTransacao::Executar(Banco, [&] {
        int codigo = o.Codigo;
        QMap<int, double> antes;        // what the stored order needed of each raw material
        QHash<int, double> produzidos;  // produced + lost of the stored items
        QSet<int> guardados;            // the stored items
        QList<int> travar;
        if (codigo > 0) {
            // The lock comes before the version is compared; otherwise another station could save
            // between the comparison and the writes below, and its change would be overwritten.
            const QString sta = TravarOrdem(Banco, codigo, o.Empresa);
            if (sta == QLatin1String("PD"))
                throw TRecusaProducao(QStringLiteral("Esta Ordem de Produção já não está mais diponivel para alteração."));
            if (sta == QLatin1String("EX"))
                throw TRecusaProducao(QStringLiteral("Esta Ordem de Produção foi excluída e não pode mais ser alterada."));
            if (VersaoOrdemProducao(Banco, codigo) != o.Versao)
                throw TRecusaProducao(QStringLiteral("Esta Ordem de Produção foi alterada em outra estação depois de "
                                                     "carregada. Busque-a novamente antes de alterá-la."));
            // Read before anything is written, since the check at the end measures how much this
            // save adds to each need.
            antes = NecessidadeOrdem(Banco, codigo);
            TQuery q;
            q.SetDatabase(&Banco);
            q.SetSQL(QStringLiteral("select opiprocod, opiqtdeate, opiqtdeperda from opi where opiopcod = :0"));
            q.Open(codigo);
            for (q.First(); !q.Eof(); q.Next()) {
                guardados << q.Fields(0).AsInteger();
                produzidos.insert(q.Fields(0).AsInteger(), q.Fields(1).AsFloat() + q.Fields(2).AsFloat());
            }
        } else {
            // A sequence does not go back on rollback, so a new order refused further down leaves
            // a gap in the codes.
            codigo = int(ObterProximoValorSequencia(Banco, QStringLiteral("op_opcod_seq")));
        }
        QSet<int> itens;
        for (const TItemOrdem& i : o.Itens) {
            itens << i.Produto;
            // An item with 4 produced and 1 lost cannot be set below 5. A product new to the order
            // has no entry in the hash, reads as 0 and passes.
            if (Q4(i.Quantidade) < Q4(produzidos.value(i.Produto)))
                throw TRecusaProducao(QStringLiteral("A quantidade informada deve ser maior/igual à quantidade já "
                                                     "atendida na entrada de produção!\r\nProduto: %1")
                                          .arg(Descricao(Banco, i.Produto)));
            for (const TMateriaPrimaOrdem& m : i.MateriasPrimas)
                travar << m.Produto;
        }
        // Looks at stored items that are missing from the new list. One with nothing produced or
        // lost may go; one with either must stay, because its entries have already moved stock.
        for (int p : guardados)
            if (!itens.contains(p) && produzidos.value(p) > 0)
                throw TRecusaProducao(QStringLiteral("Não é possível excluir esse item pois já teve quantidade "
                                                     "produzida.\r\nQtde. Atendida: %1")
                                          .arg(FormatFloat(QStringLiteral("#,##0.00"), produzidos.value(p))));
        // Raw materials the stored order needed are locked together with the new ones, since one
        // dropped by this save has its reservation changed too. The finished products are not
        // added as such, because saving an order moves no stock.
        travar << antes.keys();
        TravarEstoqueProdutos(Banco, o.Empresa, travar);

        if (o.Codigo > 0) {
            // clock_timestamp() is the moment of the statement, while now() stays at the start of
            // the transaction. The time is part of the version text, so a save that waited for the
            // lock records when it really wrote.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update op set opaltusuparcod = :1, opalthorario = "
                                                    "clock_timestamp(), opacao = :2, opobs = :3 where opcod = :0"),
                                     QVariantList{codigo, o.Usuario, o.Acao.isEmpty() ? AcaoAlteracaoOrdem() : o.Acao,
                                                  o.Observacao});
            // Items gone: their raw materials and cost items with them.
            const QVariantList chave{codigo, ListaInteiros(QList<int>(itens.begin(), itens.end()))};
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("delete from opiicp where opiicpopiopcod = :0 and not "
                                                    "(opiicpopiprocod = any(cast(:1 as integer[])))"),
                                     chave);
            // The items that stay are not deleted, because their opi rows carry the produced and
            // lost quantities.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("delete from opi where opiopcod = :0 and not (opiprocod = "
                                                    "any(cast(:1 as integer[])))"),
                                     chave);
            // Raw materials are cleared for the whole order and inserted again below from the
            // lists received, so none of the old rows survives a change.
            ExecutarComandoPorNumero(Banco, QStringLiteral("delete from opimp where opimpopiopcod = :0"), codigo);
        } else {
            // A new order starts in status 'AA'. The proposal code is stored as null when it is
            // not above zero.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("insert into op (opcod, opempparcod, opsta, opcadusuparcod, "
                                                    "opcadhorario, opacao, opobs, opcbpropcod) values (:0, :1, 'AA', "
                                                    ":2, now(), :3, :4, :5)"),
                                     QVariantList{codigo, o.Empresa, o.Usuario,
                                                  o.Acao.isEmpty() ? AcaoInsercaoOrdem() : o.Acao, o.Observacao,
                                                  o.Proposta > 0 ? QVariant(o.Proposta) : QVariant()});
        }
        for (const TItemOrdem& i : o.Itens) {
            // One run's costs: its raw materials plus its product's cost items.
            const double itensCusto =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("select coalesce(sum(proicpv), 0) from proicp where proicpprocod = :0"),
                                   i.Produto)
                    .toDouble();
            // All four totals start from the cost items. The raw materials' costs are added
            // without their quantity, so they must arrive as the cost of the whole amount one run
            // uses, unlike Custo in CalcularTotaisComposicao, which is per unit. Cost items of
            // 2.00 with raw materials of 5.00 and 3.00 give 10.00.
            double cc = itensCusto, cr = itensCusto, cmc = itensCusto, cmr = itensCusto;
            for (const TMateriaPrimaOrdem& m : i.MateriasPrimas) {
                cc += m.CustoCompra;
                cr += m.CustoReal;
                cmc += m.CustoMedioCompra;
                cmr += m.CustoMedioReal;
            }
            // On conflict the ordered quantity, yield and costs are replaced, while opiqtdeate and
            // opiqtdeperda are not named and keep what was already produced and lost. A yield that
            // is not above zero is stored as 1, so later multiplications and divisions by it hold.
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiproacabqtde, opicustocompra, "
                               "opicustoreal, opicustomediocompra, opicustomedioreal) values (:0, :1, :2, :3, :4, :5, "
                               ":6, :7) on conflict (opiopcod, opiprocod) do update set opiqtde = excluded.opiqtde, "
                               "opiproacabqtde = excluded.opiproacabqtde, opicustocompra = excluded.opicustocompra, "
                               "opicustoreal = excluded.opicustoreal, opicustomediocompra = "
                               "excluded.opicustomediocompra, opicustomedioreal = excluded.opicustomedioreal"),
                QVariantList{codigo, i.Produto, i.Quantidade, i.QuantidadeAcabada > 0 ? i.QuantidadeAcabada : 1.0, cc,
                             cr, cmc, cmr});
            // Composicao decides whether the row counts as a need: 'S' rows are summed by
            // NecessidadeOrdem, 'N' rows are stored without being counted there.
            for (const TMateriaPrimaOrdem& m : i.MateriasPrimas)
                ExecutarComandoPorNumero(
                    Banco,
                    QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, "
                                   "opimpreprocesso, opimpcustocompra, opimpcustoreal, opimpcustomediocompra, "
                                   "opimpcustomedioreal, opimpvl, opimppercdesc, opimpvlven) values (:0, :1, :2, :3, :4, "
                                   ":5, :6, :7, :8, :9, :10, :11)"),
                    QVariantList{codigo, i.Produto, m.Produto, m.Quantidade,
                                 m.Composicao ? QStringLiteral("S") : QStringLiteral("N"), m.CustoCompra, m.CustoReal,
                                 m.CustoMedioCompra, m.CustoMedioReal, opcional(m.Valor),
                                 opcional(m.PercentualDesconto), opcional(m.ValorVenda)});
            // Cost items copied once, when the item enters the order.
            if (!guardados.contains(i.Produto))
                ExecutarComandoPorNumero(Banco,
                                         QStringLiteral("insert into opiicp (opiicpopiopcod, opiicpopiprocod, "
                                                        "opiicpicpcod, opiicpicpv) select :0, proicpprocod, "
                                                        "proicpicpcod, proicpv from proicp where proicpprocod = :1"),
                                         QVariantList{codigo, i.Produto});
        }
        // Comes after the items and raw materials are written and before the free stock is read,
        // so that the check below already sees this order's new reservation.
        RecalcularReservas(Banco, o.Empresa);
        // Under the raw materials' locks: a raw material this save needs more of may not be left below zero free.
        const QMap<int, double> depois = NecessidadeOrdem(Banco, codigo);
        // Goes over the needs after the save; a raw material that left the order is not among them
        // and is not tested.
        for (auto n = depois.begin(); n != depois.end(); ++n) {
            // A need that stays equal or falls is accepted even if the free stock is already
            // negative, so an order can still be corrected or reduced during a shortage.
            if (Q4(n.value()) <= Q4(antes.value(n.key())))
                continue;
            const QVariantList e = AbrirConsultaValorPorNumero(
                                       Banco,
                                       QStringLiteral("select coalesce(%1, 0), prodes from pro left join est on "
                                                      "estprocod = procod and estempparcod = :1 where procod = :0")
                                           .arg(SQLEstoqueDisponivel()),
                                       QVariantList{n.key(), o.Empresa})
                                       .toList();
            // Already net of the new reservation, so the limit is zero and not the quantity
            // needed.
            const double livre = e.value(0).toDouble();
            // With 30 free and the need rising from 100 to 140, the free stock ends at -10 and the
            // save is refused. The message adds the increase back, showing -10 + 40 = 30 as
            // available and 40 as wanted.
            if (Q4(livre) < 0)
                throw TRecusaProducao(
                    QStringLiteral("Não existe Matéria-Prima sufuciente para produzir essa quantidade de produto\r\n"
                                   "Matéria-Prima: %1\r\n Qtde Disp: %2\r\n Qtde Final:%3")
                        .arg(e.value(1).toString(),
                             FormatFloat(QStringLiteral("#,##0.000"), livre + n.value() - antes.value(n.key())),
                             FormatFloat(QStringLiteral("#,##0.000"), n.value() - antes.value(n.key()))));
        }
        return codigo;
    });
}

// Marks the order 'EX' and deletes no row, so its items stay readable. The reservations are
// recomputed in the same transaction, after the status has changed.
void ExcluirOrdemProducao(TDatabase& Banco, int Ordem, int Empresa)
{
    TControleTransacao::Executar(Banco, [&] {
        const QString sta = TravarOrdem(Banco, Ordem, Empresa);
        if (sta == QLatin1String("PD"))
            throw TRecusaProducao(
                QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já foi produzida."));
        if (sta == QLatin1String("EX"))
            throw TRecusaProducao(
                QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída."));
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("update op set opsta='EX',opacao = 'TELA DE ORDEM DE PRODUÇÃO - "
                                                "EXCLUIR ORDEM' where opcod=:0 and opempparcod=:1"),
                                 QVariantList{Ordem, Empresa});
        RecalcularReservas(Banco, Empresa);
    });
}

// The status test sits in the update itself, so no earlier read or lock is needed. Printing again
// leaves 'SP' as it is, and an order in another status is left untouched without an error.
void MarcarOrdemImpressa(TDatabase& Banco, int Ordem, int Empresa)
{
    ExecutarComandoPorNumero(Banco,
                             QStringLiteral("update op set opsta ='SP' where opcod =:0 and opempparcod =:1 and opsta in "
                                            "('AA', 'SP')"),
                             QVariantList{Ordem, Empresa});
}

// ---- production entry ---------------------------------------------------------------------------------------

namespace {

// One stored item as the entry and the reversal see it. Ordenada, Produzida and Perdida share the
// order's unit, and multiplying by Acabada gives the finished quantity that moves in stock.
// CustoCompra and CustoReal were fixed when the order was saved, while Custo is computed from the
// raw materials' present costs.
struct TItemGuardado {
    int Produto = 0;
    QString Descricao, Embalagem;
    double Ordenada = 0, Produzida = 0, Perdida = 0, Acabada = 1, Custo = 0, CustoCompra = 0, CustoReal = 0;
    bool ControlaLote = false;
};

// Cost items of 3.00 and a raw material of 2 at 4.50 make a run of 12.00; with a yield of 5 that
// is a Custo of 2.40. A raw material without a stock row in the company counts as cost 0.
QList<TItemGuardado> ItensGuardados(TDatabase& Banco, int Ordem, int Empresa)
{
    QList<TItemGuardado> itens;
    TQuery q;
    q.SetDatabase(&Banco);
    // The unit cost of one produced unit: the run's cost items and raw materials at their accounting cost, over
    // the run's yield, to the cent.
    q.SetSQL(QStringLiteral(
        "select i.opiprocod, p.prodes, coalesce((select uvedes from uve where uveprocod = i.opiprocod and uvetipo = "
        "'P' order by uvecod limit 1), ''), i.opiqtde, i.opiqtdeate, i.opiqtdeperda, i.opiproacabqtde, "
        "round(cast(((select coalesce(sum(opiicpicpv), 0) from opiicp where opiicpopiopcod = i.opiopcod and "
        "opiicpopiprocod = i.opiprocod) + (select coalesce(sum(coalesce(e.estcustoreal, 0) * m.opimpqtde), 0) from "
        "opimp m left join est e on e.estprocod = m.opimpprocod and e.estempparcod = :0 where m.opimpopiopcod = "
        "i.opiopcod and m.opimpopiprocod = i.opiprocod)) / coalesce(nullif(i.opiproacabqtde, 0), 1) as "
        "numeric(14, 4)), 2), i.opicustocompra, i.opicustoreal, coalesce((select estusacontrolelote from est where "
        "estprocod = i.opiprocod and estempparcod = :0), 'N') from opi i join pro p on p.procod = i.opiprocod where "
        "i.opiopcod = :1 order by i.opiprocod"));
    q.Open(QVariantList{Empresa, Empresa, Ordem}); // one value a marker
    for (q.First(); !q.Eof(); q.Next()) {
        TItemGuardado g;
        g.Produto = q.Fields(0).AsInteger();
        g.Descricao = q.Fields(1).AsString();
        g.Embalagem = q.Fields(2).AsString();
        g.Ordenada = q.Fields(3).AsFloat();
        g.Produzida = q.Fields(4).AsFloat();
        g.Perdida = q.Fields(5).AsFloat();
        // A yield that is not above zero reads as 1, so multiplying by it leaves the quantity
        // unchanged.
        g.Acabada = q.Fields(6).AsFloat() > 0 ? q.Fields(6).AsFloat() : 1;
        g.Custo = q.Fields(7).AsFloat();
        g.CustoCompra = q.Fields(8).AsFloat();
        g.CustoReal = q.Fields(9).AsFloat();
        // A product without a stock row in the company reads as 'N', so no lots are demanded for
        // it.
        g.ControlaLote = q.Fields(10).AsString().trimmed() == QLatin1String("S");
        itens << g;
    }
    return itens;
}

// Quantidade is what one unit of the item's ordered quantity uses, not the order's total; the
// callers multiply it by what was produced or lost.
struct TMateriaPrimaGuardada {
    int Produto = 0;
    double Quantidade = 0;
};
QList<TMateriaPrimaGuardada> MateriasPrimas(TDatabase& Banco, int Ordem, int Produto)
{
    QList<TMateriaPrimaGuardada> l;
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select opimpprocod, opimpqtde from opimp where opimpopiopcod = :0 and opimpopiprocod = :1 "
                            "order by opimpprocod"));
    q.Open(QVariantList{Ordem, Produto});
    for (q.First(); !q.Eof(); q.Next())
        l << TMateriaPrimaGuardada{q.Fields(0).AsInteger(), q.Fields(1).AsFloat()};
    return l;
}

// Gives the list to lock before moving stock: finished products and raw materials together. The
// union drops duplicates, so a product that is both an item and a raw material comes once.
QList<int> ProdutosOrdem(TDatabase& Banco, int Ordem)
{
    QList<int> p;
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select opiprocod from opi where opiopcod = :0 union select opimpprocod from opimp where "
                            "opimpopiopcod = :1"));
    q.Open(QVariantList{Ordem, Ordem});
    for (q.First(); !q.Eof(); q.Next())
        p << q.Fields(0).AsInteger();
    return p;
}

} // namespace

// Records one entry, partial or final, and returns true when it completes the order. All items are
// checked before the first write; then costs and quantities are written item by item, while the
// stock movements are gathered and applied together after the loop.
bool LancarEntradaProducao(TDatabase& Banco, const TEntradaProducao& en)
{
    return TControleTransacao::Executar(Banco, [&] {
        const QString sta = TravarOrdem(Banco, en.Ordem, en.Empresa);
        // Entries are accepted for open orders and for those marked as printed; 'PD' and 'EX' are
        // refused here under the row lock.
        if (sta != QLatin1String("AA") && sta != QLatin1String("SP"))
            throw TRecusaProducao(QStringLiteral("Esta Ordem de Produção não está mais aberta para entrada de produção "
                                                 "(status %1).")
                                      .arg(sta));
        // Loaded for all items before the loop changes any cost, so one item's new cost does not
        // alter the cost computed for another in the same entry.
        QList<TItemGuardado> itens = ItensGuardados(Banco, en.Ordem, en.Empresa);
        // Holds pointers into en.Itens, which outlives the work because en is the caller's object
        // and is not changed here. When a product is typed twice the last one stays, and products
        // that are not items of the order are not looked at.
        QHash<int, const TItemEntradaProducao*> digitados;
        for (const TItemEntradaProducao& d : en.Itens)
            digitados.insert(d.Produto, &d);
        const QString f2 = QStringLiteral("#,##0.00");
        // The checks first, over every item, against the quantities stored now.
        for (const TItemGuardado& g : itens) {
            const TItemEntradaProducao* d = digitados.value(g.Produto);
            if (!d)
                continue;
            // Perda is a running total and PerdaCarregada is that total when the screen was
            // loaded; this entry's own loss is the difference. Loaded 3 and typed 5 means 2 more
            // lost, and a lower total would mean a negative loss.
            if (Q4(d->Perda) < Q4(d->PerdaCarregada))
                throw TRecusaProducao(QStringLiteral("Não é permitido diminuir a quantidade perda.\r\nProduto: %1\r\n"
                                                     "Qtde. Perda Anterior : %2\r\nQtde. Perda Informada: %3\r\n")
                                          .arg(g.Descricao, FormatFloat(f2, d->PerdaCarregada),
                                               FormatFloat(f2, d->Perda)),
                                      QStringLiteral("opiqtdeperda"));
            // With 100 ordered, 60 produced and 5 lost, typing 30 and raising the loss from 5 to 8
            // gives 60 + 30 + 5 + 3 = 98, which fits. The difference is added to the stored loss,
            // so a loss recorded elsewhere after the screen was loaded is counted too.
            if (Q4(d->Quantidade) < 0
                || Q4(g.Produzida + d->Quantidade + g.Perdida + d->Perda - d->PerdaCarregada) > Q4(g.Ordenada))
                throw TRecusaProducao(QStringLiteral("A Quantidade Produzida deve ser menor ou igual a Quantidade "
                                                     "Disponível: %1 - %2!")
                                          .arg(g.Descricao, g.Embalagem),
                                      QStringLiteral("qtde"));
            // Lots must cover the produced quantity exactly, to four places. Losses carry no lot,
            // so an entry of losses alone skips the test.
            if (g.ControlaLote && d->Quantidade > 0) {
                double lotes = 0;
                for (const TLoteEntradaProducao& l : d->Lotes)
                    lotes += l.Quantidade;
                if (Q4(lotes) != Q4(d->Quantidade))
                    throw TRecusaProducao(
                        QStringLiteral("A quantidade atendida informada no produto \r\né diferente da quantidade "
                                       "atendida informada nos lotes.\r\nProduto     : %1\r\nQtde Produto: %2\r\nQtde "
                                       "Lote   : %3")
                            .arg(g.Descricao, FormatFloat(f2, d->Quantidade), FormatFloat(f2, lotes)));
            }
        }
        // The checks above rest on the order's row lock; from here on stock rows are read and
        // changed, so all the order's products are locked first.
        TravarEstoqueProdutos(Banco, en.Empresa, ProdutosOrdem(Banco, en.Ordem));
        if (en.GravarObservacao)
            ExecutarComandoPorNumero(Banco, QStringLiteral("update op set opobsentrada = :0 where opcod = :1 "),
                                     QVariantList{en.Observacao, en.Ordem});
        // Starts true and is cleared by the first item still short, including items that were not
        // typed in this entry.
        bool completa = true;
        QList<TMovimentoEstoque> movimentos;
        QList<TLoteEstoqueNota> lotes;
        for (TItemGuardado& g : itens) {
            const TItemEntradaProducao* d = digitados.value(g.Produto);
            const double qtde = d ? d->Quantidade : 0;
            const double perda = d ? d->Perda - d->PerdaCarregada : 0;
            // Losses complete an item just as production does: 100 ordered is complete at 95
            // produced and 5 lost.
            const bool itemCompleto = Q4(g.Ordenada) == Q4(g.Produzida + qtde + g.Perdida + perda);
            completa = completa && itemCompleto;
            // Stands after the completeness test on purpose: an item without movement is skipped
            // but has already counted towards completa.
            if (qtde <= 0 && perda <= 0)
                continue;
            const TEmbalagem emb = EmbalagemPrincipal(Banco, g.Produto);
            if (itemCompleto && d) {
                // Everything the order's runs cost spread over what was produced; nothing produced keeps the costs.
                const double p = g.Produzida + qtde;
                // Guards the divisions below: when the whole quantity was lost there is nothing to
                // spread the cost over.
                if (p > 0) {
                    // With 100 ordered, 95 produced and a Custo of 1.90, each produced unit takes
                    // 1.90 * 100 / 95 = 2.00, so the lost units are paid for by the good ones.
                    const double u = g.Custo * g.Ordenada / p, c = g.CustoCompra * g.Ordenada / p,
                                 r = g.CustoReal * g.Ordenada / p;
                    const QVariantList e = AbrirConsultaValorPorNumero(
                                               Banco,
                                               QStringLiteral("select coalesce(estqtde, 0), coalesce(estcustocompra, 0), "
                                                              "coalesce(estcustoreal, 0) from est where estprocod = :0 "
                                                              "and estempparcod = :1"),
                                               QVariantList{g.Produto, en.Empresa})
                                               .toList();
                    // Still the quantity without this entry, because MoverEstoque runs after the
                    // loop. A missing stock row reads as 0.
                    const double q0 = e.value(0).toDouble();
                    const double mediaCompra = TPoliticaCustoMedio(q0, e.value(1).toDouble()).Calcular(g.Ordenada, u);
                    const double mediaReal = TPoliticaCustoMedio(q0, e.value(2).toDouble()).Calcular(g.Ordenada, u);
                    // The last-entry fields present the order as if it were an invoice: its code
                    // as number, 'OP' as series and the company as supplier. Freight and tax
                    // values are set to zero so that those of an earlier purchase do not remain
                    // beside this entry.
                    ExecutarComandoPorNumero(
                        Banco,
                        QStringLiteral("update est set estcustocompra = :0, estcustoreal = :1, estdtultentr = now(), "
                                       "estqtdeultentr = :2, estnfultentr = :3, estserieultentr = 'OP', "
                                       "estvlnfultentr = :4, estforparcodultentr = :5, estcustocompramedio = :6, "
                                       "estcustorealmedio = :7, estvlfreteultentr = 0, estvlipiultentr = 0, "
                                       "estvloutrosultentr = 0, estvlstultentr = 0, estvlcredicmsultentr = 0, "
                                       "estperccredicmsultentr = 0 where estprocod = :8 and estempparcod = :9"),
                        QVariantList{c, r, qtde, en.Ordem, u, en.Empresa, mediaCompra, mediaReal, g.Produto,
                                     en.Empresa});
                }
            }
            // The finished product enters multiplied by its yield: 10 produced at a yield of 5
            // puts 50 in stock. A loss brings nothing in.
            if (qtde > 0)
                movimentos << Movimento(en.Empresa, g.Produto, emb, QStringLiteral("E"), qtde * g.Acabada,
                                        kHistoricoEntrada, en.Ordem, en.Usuario);
            for (const TMateriaPrimaGuardada& m : MateriasPrimas(Banco, en.Ordem, g.Produto)) {
                const TEmbalagem e = EmbalagemPrincipal(Banco, m.Produto);
                // Produced and lost quantities both use raw material and go out as separate
                // movements: 10 produced and 2 lost at 3 each give exits of 30 and 6.
                for (double gasto : {qtde, perda})
                    if (gasto > 0)
                        movimentos << Movimento(en.Empresa, m.Produto, e, QStringLiteral("S"), gasto * m.Quantidade,
                                                kHistoricoSaida, en.Ordem, en.Usuario);
            }
            // Adds to the stored totals instead of replacing them, so partial entries accumulate.
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update opi set opiqtdeate = opiqtdeate + :0, opiqtdeperda = "
                                                    "opiqtdeperda + :1 where opiopcod = :2 and opiprocod = :3"),
                                     QVariantList{qtde, perda, en.Ordem, g.Produto});
            // This row is what a reversal works from. opmvqtdeperda holds the accumulated loss
            // after the entry, while opmvperdaentrada holds this entry's own loss, the figure the
            // reversal uses. The returned code ties the entry's lots to it.
            const int mv = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("insert into opmv (opmvcadusuparcod, opmvcadhorario, opmvopcod, "
                                              "opmvprocod, opmvqtde, opmvqtdeperda, opmvperdaentrada) values (:0, "
                                              "now(), :1, :2, :3, :4, :5) returning opmvcod"),
                               QVariantList{en.Usuario, en.Ordem, g.Produto, qtde, g.Perdida + perda, perda})
                               .toInt();
            for (const TLoteEntradaProducao& l : d ? d->Lotes : QList<TLoteEntradaProducao>()) {
                // Lots without a quantity leave no row and no lot movement.
                if (!(l.Quantidade > 0))
                    continue;
                // opilote holds the order's total per lot: a second entry of 20 on a lot that has
                // 30 makes it 50.
                ExecutarComandoPorNumero(
                    Banco,
                    QStringLiteral("insert into opilote (opilotecadusuparcod, opilotecadhorario, opiloteopempparcod, "
                                   "opiloteopcod, opiloteprocod, opiloteuvecod, opiloteuvedes, opiloteuveun, "
                                   "opiloteuvemult, opilotelotecod, opiloteqtde) values (:0, now(), :1, :2, :3, :4, "
                                   ":5, :6, :7, :8, :9) on conflict (opiloteopcod, opiloteprocod, opiloteuvecod, "
                                   "opilotelotecod) do update set opiloteqtde = opilote.opiloteqtde + "
                                   "excluded.opiloteqtde, opilotealtusuparcod = :0, opilotealthorario = now()"),
                    QVariantList{en.Usuario, en.Empresa, en.Ordem, g.Produto, emb.Codigo, emb.Descricao, emb.Unidade,
                                 emb.Multiplicador, l.Lote, l.Quantidade});
                // opmvlote holds this entry's share alone, so the reversal can undo the lots entry
                // by entry.
                ExecutarComandoPorNumero(Banco,
                                         QStringLiteral("insert into opmvlote (opmvlotemvcod, opmvlotelotecod, "
                                                        "opmvloteuvecod, opmvloteqtde) values (:0, :1, :2, :3)"),
                                         QVariantList{mv, l.Lote, emb.Codigo, l.Quantidade});
                TLoteEstoqueNota n;
                n.Empresa = en.Empresa;
                n.Produto = g.Produto;
                n.Embalagem = emb.Codigo;
                n.Lote = l.Lote;
                n.DescricaoEmbalagem = emb.Descricao;
                n.Unidade = emb.Unidade;
                n.Multiplicador = emb.Multiplicador;
                // Multiplied by the yield like the finished product's movement, so lots that add
                // up to the produced quantity also add up to the stock received.
                n.Quantidade = l.Quantidade * g.Acabada;
                n.Direcao = QStringLiteral("E");
                n.StatusOperacao = QStringLiteral("G");
                n.Rotina = en.Rotina;
                n.Historico = kHistoricoLote;
                n.Documento = en.Ordem;
                n.Usuario = en.Usuario;
                lotes << n;
            }
        }
        // Applied after the loop, since the loop reads stock quantities and costs as they were
        // before this entry.
        MoverEstoque(Banco, movimentos, en.Rotina);
        if (!lotes.isEmpty())
            MoverLotesNota(Banco, lotes);
        // Only a complete order goes to 'PD', the status the reversal requires; a partial entry
        // leaves the status as it was and the order stays open for the next one.
        if (completa)
            ExecutarComandoPorNumero(Banco,
                                     QStringLiteral("update op set opsta='PD',opacao = 'TELA DE ENTRADA DE PRODUÇÃO - "
                                                    "UPDATE ENTRADA DE PRODUÇÃO ' where opcod =:0"),
                                     en.Ordem);
        // The remaining need fell with opiqtdeate and opiqtdeperda, so the reservations are
        // recomputed once those and the status are written.
        RecalcularReservas(Banco, en.Empresa);
        return completa;
    });
}

// Undoes all the order's entries at once, not a chosen one: each recorded entry gives opposite
// movements, then the records are marked, the totals cleared and the order reopened. It depends on
// the opmv and opmvlote rows that LancarEntradaProducao leaves.
void EstornarEntradaProducao(TDatabase& Banco, int Ordem, int Empresa, int Usuario, const QString& Rotina)
{
    TControleTransacao::Executar(Banco, [&] {
        // Of two stations reversing the same order, the second waits for the lock, finds 'AA'
        // instead of 'PD' and is refused, so the stock is not returned twice.
        if (TravarOrdem(Banco, Ordem, Empresa) != QLatin1String("PD"))
            throw TRecusaProducao(QStringLiteral("Ordem de Produção já estornada"));
        TravarEstoqueProdutos(Banco, Empresa, ProdutosOrdem(Banco, Ordem));
        // The yield of each item, needed to turn the recorded quantities back into the finished
        // quantity that entered stock.
        QHash<int, double> acabada;
        for (const TItemGuardado& g : ItensGuardados(Banco, Ordem, Empresa))
            acabada.insert(g.Produto, g.Acabada);
        QList<TMovimentoEstoque> movimentos;
        QList<TLoteEstoqueNota> lotes;
        TQuery q;
        q.SetDatabase(&Banco);
        // Reversed entries keep their rows marked 'S'. If the order is produced again and reversed
        // again, the filter leaves out those of the first round.
        q.SetSQL(QStringLiteral("select opmvcod, opmvprocod, opmvqtde, opmvperdaentrada from opmv where opmvopcod = :0 "
                                "and opmvestornado = 'N' order by opmvcod"));
        q.Open(Ordem);
        for (q.First(); !q.Eof(); q.Next()) {
            const int mv = q.Fields(0).AsInteger(), produto = q.Fields(1).AsInteger();
            const double qtde = q.Fields(2).AsFloat(), perda = q.Fields(3).AsFloat();
            const double rende = acabada.value(produto, 1);
            const TEmbalagem emb = EmbalagemPrincipal(Banco, produto);
            // Takes out the same quantity the entry put in, so 10 at a yield of 5 removes 50.
            if (qtde > 0)
                movimentos << Movimento(Empresa, produto, emb, QStringLiteral("S"), qtde * rende, kHistoricoEstorno,
                                        Ordem, Usuario);
            for (const TMateriaPrimaGuardada& m : MateriasPrimas(Banco, Ordem, produto)) {
                const TEmbalagem e = EmbalagemPrincipal(Banco, m.Produto);
                // The raw material used by the loss returns as well, since the reversal clears the
                // lost quantity along with the produced one.
                for (double gasto : {qtde, perda})
                    if (gasto > 0)
                        movimentos << Movimento(Empresa, m.Produto, e, QStringLiteral("E"), gasto * m.Quantidade,
                                                kHistoricoEstorno, Ordem, Usuario);
            }
            // One query per entry, opened while the outer one is still being read, hence an object
            // of its own.
            TQuery l;
            l.SetDatabase(&Banco);
            l.SetSQL(QStringLiteral("select opmvlotelotecod, opmvloteuvecod, opmvloteqtde from opmvlote where "
                                    "opmvlotemvcod = :0 order by opmvlotelotecod"));
            l.Open(mv);
            for (l.First(); !l.Eof(); l.Next()) {
                TLoteEstoqueNota n;
                n.Empresa = Empresa;
                n.Produto = produto;
                n.Embalagem = emb.Codigo;
                n.Lote = l.Fields(0).AsInteger();
                n.DescricaoEmbalagem = emb.Descricao;
                n.Unidade = emb.Unidade;
                n.Multiplicador = emb.Multiplicador;
                // The recorded lot quantity is in the order's unit; the yield turns it into the
                // finished quantity the entry gave the lot.
                n.Quantidade = l.Fields(2).AsFloat() * rende;
                n.Direcao = QStringLiteral("S");
                n.StatusOperacao = QStringLiteral("G");
                n.Rotina = Rotina;
                n.Historico = kHistoricoEstorno;
                n.Documento = Ordem;
                n.Usuario = Usuario;
                lotes << n;
            }
        }
        MoverEstoque(Banco, movimentos, Rotina);
        if (!lotes.isEmpty())
            MoverLotesNota(Banco, lotes);
        // Marked in the same transaction as the opposite movements, so an entry cannot be undone
        // without being marked, or marked without being undone.
        ExecutarComandoPorNumero(Banco, QStringLiteral("update opmv set opmvestornado = 'S' where opmvopcod = :0"), Ordem);
        // The rows stay with zero, so a later entry on the same lot adds to them through its
        // upsert and starts again from nothing.
        ExecutarComandoPorNumero(Banco, QStringLiteral("update opilote set opiloteqtde = 0 where opiloteopcod = :0"),
                                 Ordem);
        // Reopens as 'AA' even if the order had been 'SP' before it was completed.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("Update op set opsta = 'AA',opacao = 'TELA DE ENTRADA DE PRODUÇÃO - "
                                                "Ordem de Produção Estornada' where opempparcod=:0 and opcod=:1"),
                                 QVariantList{Empresa, Ordem});
        // With both totals at zero the full ordered quantity is open again, for new entries and
        // for the need of raw materials.
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("Update opi set opiqtdeate = 0,opiqtdeperda = 0 where opiopcod=:0"),
                                 Ordem);
        // Comes last because the reservation depends on the totals just cleared and the reopened
        // status.
        RecalcularReservas(Banco, Empresa);
    });
}

} // namespace tavoren
