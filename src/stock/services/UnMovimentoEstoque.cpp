/*
 * Sends stock changes to the database's stock functions on the connection the caller hands in; no
 * transaction is opened or ended here, so the caller's commit or rollback decides whether they
 * last. Most list routines flatten their structs into parallel arrays or one JSON document, so the
 * server works through them in a single statement. A caller touching several products locks their
 * rows first, checks free stock under those locks, then moves quantities in the same transaction.
 * The column lists also shape the product register's update and both deletion checks, which keeps
 * quantities out of ordinary edits and a row with stock from being deleted.
 */
#include "UnMovimentoEstoque.h"

#include "framework/data/EventosConsulta.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

// Any quantity column of est other than zero, as an SQL condition.
QString AlgumaQuantidade()
{
    // The coalesce lets a null quantity count as zero; a bare null would make the condition null
    // and upset the "not (...)" built on it. The terms are joined with "or" and no outer
    // parentheses, so a caller adding "and" must wrap the text.
    QStringList c;
    for (const QString& coluna : ColunasQuantidadeEstoque())
        c << QStringLiteral("coalesce(%1, 0) <> 0").arg(coluna);
    return c.join(QStringLiteral(" or "));
}

} // namespace

// Both the register's excluded columns and the deletion checks are built from this list, so a
// quantity column added here is covered by both. The free stock expressions and the insert in
// TravarEstoqueProdutos name their columns themselves and have to be changed separately.
const QStringList& ColunasQuantidadeEstoque()
{
    static const QStringList colunas{QStringLiteral("estqtde"),       QStringLiteral("estqtdecont"),
                                     QStringLiteral("estqtderes"),    QStringLiteral("estqtdebloq"),
                                     QStringLiteral("estqtdepend"),   QStringLiteral("estqtdediverg"),
                                     QStringLiteral("estqtdereprocesso")};
    return colunas;
}

// Kept apart from the quantities because these columns are barred from the register's update but
// do not hold back a deletion: a product with a last entry and no stock can still be deleted.
const QStringList& ColunasUltimaEntradaEstoque()
{
    static const QStringList colunas{QStringLiteral("est_uenfnum"), QStringLiteral("est_uenfserie"),
                                     QStringLiteral("estqtdeue"), QStringLiteral("estdue")};
    return colunas;
}

// With 100 in stock, 20 reserved, 10 blocked, 5 pending and 0 divergent this gives 65. Accounting
// and reprocessing stock play no part. The column names carry no alias, so the query using the
// text must not join another table with the same names.
QString SQLEstoqueDisponivel()
{
    return QStringLiteral("((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)) ");
}

// Leaves pending stock unsubtracted: the same row with 100, 20, 10, 5 and 0 gives 70 instead of
// 65.
QString SQLEstoqueDisponivelComPendentes()
{
    return QStringLiteral("((estqtde - estqtderes - estqtdebloq - estqtdediverg)) ");
}

int MoverReserva(TDatabase& Banco, int Empresa, int Produto, double QuantidadeBase, const QString& Rotina,
                 const QString& Historico, int Documento, int Usuario)
{
    // To the column's four decimals: a double's noise is no movement.
    const double quantidade = std::round(std::abs(QuantidadeBase) * 10000.0) / 10000.0;
    // An exact comparison is enough because the value is already rounded: 0.00004 becomes 0 and
    // ends here, while 0.0001 goes on. The 0 returned means that no movement was made.
    if (quantidade == 0)
        return 0;
    // The function takes a positive quantity and a direction, so the sign is turned into a letter:
    // -12.5 goes as 'S' with 12.5, and 12.5 as 'E'. A document of zero or less is recorded as
    // null.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select f_insert_estresmv(:0, :1, null, null, null, 1, :2, null, "
                                             "cast(:3 as numeric), :4, :5, :6, :7)"),
                              QVariantList{Empresa, Produto,
                                           QuantidadeBase > 0 ? QStringLiteral("E") : QStringLiteral("S"), quantidade,
                                           Rotina, Historico, Documento > 0 ? QVariant(Documento) : QVariant(),
                                           Usuario})
        .toInt();
}

int MoverReservas(TDatabase& Banco, const QList<TMovimentoReserva>& Movimentos, const QString& Rotina, int Documento,
                  int Usuario)
{
    // These lists are columns of one table, matched by position in the unnest below. Each movement
    // must append to all five or to none, since a shorter array would be padded with nulls and
    // shift values onto the wrong product.
    QList<int> empresas, produtos;
    QList<double> quantidades;
    QStringList direcoes, historicos;
    for (const TMovimentoReserva& m : Movimentos) {
        const double quantidade = std::round(std::abs(m.QuantidadeBase) * 10000.0) / 10000.0;
        // Skipped before anything is appended, which keeps the arrays aligned.
        if (quantidade == 0)
            continue;
        empresas << m.Empresa;
        produtos << m.Produto;
        quantidades << quantidade;
        direcoes << (m.QuantidadeBase > 0 ? QStringLiteral("E") : QStringLiteral("S"));
        historicos << m.Historico;
    }
    // Tested after the loop, because a list holding only zero quantities also ends up with nothing
    // to send. Further on, count() counts the non-null results of the function, which gives the
    // number of movements.
    if (produtos.isEmpty())
        return 0;
    // The one statement calls the stock function once a row, in the arrays' order.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select count(f_insert_estresmv(m.empresa, m.produto, null, null, null, 1, "
                                             "m.direcao, null, m.quantidade, :0, m.historico, :1, :2)) from "
                                             "unnest(cast(:3 as integer[]), cast(:4 as integer[]), cast(:5 as text[]), "
                                             "cast(:6 as numeric[]), cast(:7 as text[])) as m(empresa, produto, "
                                             "direcao, quantidade, historico)"),
                              QVariantList{Rotina, Documento > 0 ? QVariant(Documento) : QVariant(), Usuario,
                                           ListaInteiros(empresas), ListaInteiros(produtos), ListaTextos(direcoes),
                                           ListaNumeros(quantidades), ListaTextos(historicos)})
        .toInt();
}

// The comparison is exact, with no trimming or change of case. "C", which moves accounting stock
// alone, and an empty status both give false.
bool MovimentaEstoqueVenda(const QString& StatusOperacao)
{
    return StatusOperacao == QLatin1String("G") || StatusOperacao == QLatin1String("GC");
}

// Both conditions must hold: "GC" with "TF" blocks the goods, "G" with "AJ" does not, and "C"
// never does, whatever the type.
bool BloqueiaEntradaAteLiberacao(const QString& StatusOperacao, const QString& TipoOperacao)
{
    return MovimentaEstoqueVenda(StatusOperacao) && TipoOperacao != QLatin1String("AJ")
           && TipoOperacao != QLatin1String("PA");
}

void EntrarEstoqueNotas(TDatabase& Banco, const QList<TEntradaEstoqueNota>& Linhas)
{
    if (Linhas.isEmpty())
        return;
    QList<QVariantMap> linhas;
    // Each line becomes a record whose keys are the names the database function reads, so a key
    // renamed here must be renamed there too. The records keep the list's order, which is also the
    // order the stock rows are locked in.
    linhas.reserve(Linhas.size());
    for (const TEntradaEstoqueNota& e : Linhas) {
        // Packaging, partner and operation codes of zero or less go as null, meaning none.
        // Document and user are sent as they stand.
        QVariantMap l{{QStringLiteral("empresa"), e.Empresa},
                      {QStringLiteral("produto"), e.Produto},
                      {QStringLiteral("embalagem"), e.Embalagem > 0 ? QVariant(e.Embalagem) : QVariant()},
                      {QStringLiteral("descricao"), e.DescricaoEmbalagem},
                      {QStringLiteral("unidade"), e.Unidade},
                      {QStringLiteral("multiplicador"), e.Multiplicador},
                      {QStringLiteral("direcao"), e.Direcao},
                      {QStringLiteral("status"), e.StatusOperacao},
                      {QStringLiteral("quantidade"), e.Quantidade},
                      {QStringLiteral("estoque"), e.MoverEstoque},
                      {QStringLiteral("rotina"), e.Rotina},
                      {QStringLiteral("historico"), e.Historico},
                      {QStringLiteral("documento"), e.Documento},
                      {QStringLiteral("usuario"), e.Usuario},
                      {QStringLiteral("parceiro"), e.Parceiro > 0 ? QVariant(e.Parceiro) : QVariant()},
                      {QStringLiteral("operacao"), e.Operacao > 0 ? QVariant(e.Operacao) : QVariant()},
                      {QStringLiteral("tipo_origem"), e.TipoOrigem}};
        // The optional groups are added only when they apply, so the function finds the key
        // missing rather than a zero. A pending history without a pending quantity is therefore
        // not sent.
        if (e.QuantidadePendente > 0) {
            l.insert(QStringLiteral("pendente"), e.QuantidadePendente);
            if (!e.HistoricoPendente.isEmpty())
                l.insert(QStringLiteral("historico_pendente"), e.HistoricoPendente);
        }
        // The block has its own direction because it can run against the line's: a release sets
        // MoverEstoque to false and DirecaoBloqueio to 'S', so 5 packages of 12 take 60 base units
        // off the blocked stock and leave the sale stock alone.
        if (e.QuantidadeBloqueada > 0) {
            l.insert(QStringLiteral("bloqueada"), e.QuantidadeBloqueada);
            l.insert(QStringLiteral("direcao_bloqueio"), e.DirecaoBloqueio);
        }
        // The invoice number switches the whole group on, so series and date must be filled with
        // it. JSON has no date type, so the date travels as ISO text; an invalid QDate would go as
        // an empty string.
        if (e.UltimaEntradaNumero > 0) {
            l.insert(QStringLiteral("ultima_numero"), e.UltimaEntradaNumero);
            l.insert(QStringLiteral("ultima_serie"), e.UltimaEntradaSerie);
            l.insert(QStringLiteral("ultima_data"), e.UltimaEntradaData.toString(Qt::ISODate));
        }
        if (e.CustoEntrada > 0)
            l.insert(QStringLiteral("custo"), e.CustoEntrada);
        linhas.append(l);
    }
    AbrirConsultaValor(Banco, QStringLiteral("select f_entrar_estoque_notas(cast(:0 as jsonb))"),
                       QVariantList{ListaRegistros(linhas)});
}

int MoverEstoque(TDatabase& Banco, const QList<TMovimentoEstoque>& Movimentos, const QString& Rotina)
{
    // Fifteen parallel lists, one per field, matched by position in the database function. A new
    // field needs its list, its append in the loop, its marker in the SQL and its place among the
    // bound values.
    QList<int> empresas, produtos, embalagens, documentos, usuarios, parceiros, operacoes;
    QList<double> multiplicadores, quantidades;
    QStringList descricoes, unidades, direcoes, especies, historicos, origens;
    for (const TMovimentoEstoque& m : Movimentos) {
        // The test is on packages, before the multiplier, and comes before the first append so
        // that no list gets out of step.
        if (std::round(std::abs(m.Quantidade) * 10000.0) == 0)
            continue;
        empresas << m.Empresa;
        produtos << m.Produto;
        embalagens << m.Embalagem;
        descricoes << m.DescricaoEmbalagem;
        unidades << m.Unidade;
        multiplicadores << m.Multiplicador;
        direcoes << m.Direcao;
        especies << m.Especie;
        // The sign is dropped and Direcao alone decides the way, unlike the reservations: -3 with
        // 'S' takes 3 packages.
        quantidades << std::abs(m.Quantidade);
        historicos << m.Historico;
        documentos << m.Documento;
        usuarios << m.Usuario;
        parceiros << m.Parceiro;
        operacoes << m.Operacao;
        origens << m.TipoOrigem;
    }
    if (produtos.isEmpty())
        return 0;
    // One call for the list: empty codes, documents and partners and no operation (-1) go as NULL.
    const auto nulo = [](int marcador, const char* vazio) {
        // Rebuilds a bound array with its "none" marker turned into null; ordering by the
        // ordinality keeps each value at its movement's position, so partners 7, 0, 9 become 7,
        // null, 9. The marker's first character picks the cast: a quote means text, anything else
        // integer. Operations use -1 as their marker, so an operation of 0 passes through as a
        // code.
        return QStringLiteral("(select array_agg(nullif(v, %2) order by o) from unnest(cast(:%1 as %3[])) with "
                              "ordinality as u(v, o))")
            .arg(marcador)
            .arg(QLatin1String(vazio), QLatin1String(*vazio == '\'' ? "text" : "integer"));
    };
    // Values are bound by number because the markers do not appear in numeric order: the routine
    // is :0 but stands after :9. The five %n places take the arrays that need nulls, and their
    // markers (3, 11, 13, 14, 15) must match positions in the value list.
    return AbrirConsultaValorPorNumero(
               Banco,
               QStringLiteral("select count(*) from f_insert_estmv_lista(cast(:1 as integer[]), cast(:2 as integer[]), "
                              "%1, cast(:4 as text[]), cast(:5 as text[]), cast(:6 as numeric[]), cast(:7 as text[]), "
                              "cast(:8 as text[]), cast(:9 as numeric[]), :0, cast(:10 as text[]), %2, "
                              "cast(:12 as integer[]), %3, %4, %5)")
                   .arg(nulo(3, "0"), nulo(11, "0"), nulo(13, "0"), nulo(14, "-1"), nulo(15, "''")),
               QVariantList{Rotina, ListaInteiros(empresas), ListaInteiros(produtos), ListaInteiros(embalagens),
                            ListaTextos(descricoes), ListaTextos(unidades), ListaNumeros(multiplicadores),
                            ListaTextos(direcoes), ListaTextos(especies), ListaNumeros(quantidades),
                            ListaTextos(historicos), ListaInteiros(documentos), ListaInteiros(usuarios),
                            ListaInteiros(parceiros), ListaInteiros(operacoes), ListaTextos(origens)})
        .toInt();
}

void MoverLotesNota(TDatabase& Banco, const QList<TLoteEstoqueNota>& Lotes)
{
    // Both batch functions take the same fourteen arguments, so one text and one value list serve
    // the two calls.
    const QString argumentos = QStringLiteral("(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), :6, "
                                              "cast(:7 as text), cast(:8 as text), cast(:9 as numeric), cast(:10 as text), "
                                              "cast(:11 as text), :12, :13)");
    // Batches go one statement at a time in the list's order, the stock quantity before the
    // pending one. A failure midway leaves the earlier calls for the caller's transaction to undo.
    for (const TLoteEstoqueNota& l : Lotes) {
        QVariantList p{l.Empresa, l.Produto, l.Embalagem, l.DescricaoEmbalagem, l.Unidade, l.Multiplicador, l.Lote,
                       l.Direcao, l.StatusOperacao, l.Quantidade, l.Rotina, l.Historico, l.Documento, l.Usuario};
        // Quantities of zero or less are passed over, so the way goods move has to be given in
        // Direcao and not by a negative number.
        if (l.Quantidade > 0)
            AbrirConsultaValor(Banco, QStringLiteral("select f_insert_estlotemv") + argumentos, p);
        if (l.QuantidadePendente > 0) {
            // Index 9 is the quantity, bound to :9; everything else, direction included, stays as
            // in the first call. Reordering the value list means changing this index.
            p[9] = l.QuantidadePendente;
            AbrirConsultaValor(Banco, QStringLiteral("select f_insert_estlotependmv") + argumentos, p);
        }
    }
}

bool UsaControleLote(TDatabase& Banco, int Empresa, int Produto)
{
    // Only an 'S' counts, trimmed in case the column is padded. A null flag reads as empty text
    // and so means no batch control.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select estusacontrolelote from est where estprocod = :0 and "
                                             "estempparcod = :1"),
                              QVariantList{Produto, Empresa})
               .toString()
               .trimmed()
           == QLatin1String("S");
}

QList<TLoteApontado> ApontarLotes(TDatabase& Banco, int Empresa, int Produto, double QuantidadeBase)
{
    // The request is brought to four decimals, and batches that give nothing are filtered out. The
    // quantities may add up to less than was asked: for 100 units with batches holding 60 and 25,
    // the list totals 85, so the caller has to compare the sum.
    TQuery q(QStringLiteral("select faplotecod, faploteqtdeate from f_apontar_lote(:0, :1, cast(:2 as numeric(14,4))) "
                            "where faploteqtdeate > 0"));
    // Has to run on the caller's connection: the batch locks belong to that transaction, and on
    // another one they would not protect the caller's later movements.
    q.SetDatabase(&Banco);
    q.Open(QVariantList{Empresa, Produto, QuantidadeBase});
    QList<TLoteApontado> lotes;
    for (q.First(); !q.Eof(); q.Next())
        lotes << TLoteApontado{q.Fields(0).AsInteger(), q.Fields(1).AsFloat()};
    return lotes;
}

namespace {

// Sorts first because std::unique removes only neighbouring duplicates: 7, 3, 7 becomes 3, 7. The
// ascending order is the lock order shared by the stock routines, and each product is then handled
// once. The list is taken by value, so the caller's own stays as it was.
QList<int> EmOrdem(QList<int> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

} // namespace

void ConferirEstoqueLivreExclusao(TDatabase& Banco, int Empresa, const QList<TItemEstoqueLivre>& Itens,
                                  bool ContaPendentes)
{
    if (Itens.isEmpty())
        return;
    QList<int> produtos;
    for (const TItemEstoqueLivre& i : Itens)
        produtos << i.Produto;
    // Free stock is read once for all the products and looked up per line; a product repeated in
    // the list does no harm to the any() condition.
    QHash<int, double> livres;
    {
        TQuery q;
        q.SetDatabase(&Banco);
        q.SetSQL(QStringLiteral("select estprocod, ") +
                 (ContaPendentes ? SQLEstoqueDisponivelComPendentes() : SQLEstoqueDisponivel()) +
                 QStringLiteral(" as qtde from est where estempparcod = :0 and estprocod = any(cast(:1 as integer[]))"));
        q.Open(QVariantList{Empresa, ListaInteiros(produtos)});
        for (q.First(); !q.Eof(); q.Next())
            livres.insert(q.Fields(0).AsInteger(), q.Fields(1).AsFloat());
    }
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 is shown as 0,3, with the decimal
    // comma the user expects.
    const auto curto = [](double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (const TItemEstoqueLivre& i : Itens) {
        // A product with no stock row is missing from the hash and counts as zero free, so any
        // real quantity of it is refused.
        const double livre = livres.value(i.Produto, 0);
        // The small allowance absorbs floating-point noise: 0.30000000000000004 against 0.3
        // passes, while 0.3001, a true difference at four decimals, is refused.
        if (i.Quantidade <= livre + 1e-9)
            continue;
        // Stops at the first line that does not fit, so the order of Itens decides which product
        // the user reads about. This routine has only read by then.
        throw std::runtime_error((QStringLiteral(" O produto: ") + QString::number(i.Produto) + QStringLiteral(" - ") +
                                  i.Descricao +
                                  QStringLiteral(" não possui quantidade disponível compatível com a quantidade do item "
                                                 "na nota fiscal.\r\n Qtde. a ser excluída: ") +
                                  curto(i.Quantidade) + QStringLiteral("\r\n Qtde. disponível em estoque: ") + curto(livre) +
                                  QStringLiteral("\r\n Isso ocorreu provavelmente porque a quantidade de estoque liberada "
                                                 "nessa nota está sendo utilizada em algum pedido de venda ou ordem de "
                                                 "produção.\r\n Verifique quais desses estão reservando a mercadoria e "
                                                 "tente novamente."))
                                     .toStdString());
    }
}

void EstornarUltimaEntradaEstoque(TDatabase& Banco, int Empresa, QList<int> Produtos, int Nota, bool RestaurarCusto)
{
    if (Produtos.isEmpty())
        return;
    // The lateral join calls the function once per product, and EmOrdem keeps a product listed on
    // two invoice lines from being reversed twice. The count merely gives the statement a single
    // value to return.
    AbrirConsultaValor(Banco,
                       QStringLiteral("select count(*) from unnest(cast(:0 as integer[])) as p(produto) "
                                      "cross join lateral f_est_estornar_ultima_entrada(:1, p.produto, :2, :3) t"),
                       QVariantList{ListaInteiros(EmOrdem(Produtos)), Empresa, Nota, RestaurarCusto});
}

void TravarEstoqueProdutos(TDatabase& Banco, int Empresa, QList<int> Produtos)
{
    if (Produtos.isEmpty())
        return;
    // The rows missing made first, then every row locked in one statement, in product order, as f_est_travar takes
    // them one by one.
    const QVariantList valores{ListaInteiros(EmOrdem(Produtos)), Empresa};
    // A lock needs an existing row, hence the insert with zero quantities. "on conflict do
    // nothing" covers another transaction creating the same row between the "not exists" test and
    // the insert. Values are bound by number because :1 is used more than once.
    ExecutarComandoPorNumero(Banco,
                             QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, "
                                            "estqtdebloq, estqtdepend, estqtdediverg) select :1, p.produto, 0, 0, 0, 0, "
                                            "0, 0 from unnest(cast(:0 as integer[])) as p(produto) where not exists "
                                            "(select 1 from est where estempparcod = :1 and estprocod = p.produto) on "
                                            "conflict do nothing"),
                             valores);
    // The lock sits in a subquery because PostgreSQL does not allow "for update" together with an
    // aggregate. The "order by" inside matters: callers with products 7, 3 and 3, 7 both take 3
    // first, so the second waits there.
    AbrirConsultaValor(Banco,
                       QStringLiteral("select count(*) from (select 1 from est where estprocod = any(cast(:0 as "
                                      "integer[])) and estempparcod = :1 order by estprocod for update) l"),
                       valores);
}

void CorrigirEstoqueBloqueado(TDatabase& Banco, int Empresa, QList<int> Produtos)
{
    if (Produtos.isEmpty())
        return;
    // The product list goes in sorted and without repeats, so a caller can pass the products
    // straight from an invoice's lines.
    AbrirConsultaValor(Banco, QStringLiteral("select f_tratar_bloqueada(:0, cast(:1 as integer[]))"),
                       QVariantList{Empresa, ListaInteiros(EmOrdem(Produtos))});
}

void RecalcularReservas(TDatabase& Banco, int Empresa)
{
    // Run for its effect, with the result dropped. It covers the whole company, where
    // CorrigirEstoqueBloqueado is limited to the products given.
    ExecutarComando(Banco, QStringLiteral("select f_tratar_reserva(:0)"), Empresa);
}

void RecalcularEstoqueCompra(TDatabase& Banco, int Empresa)
{
    ExecutarComando(Banco, QStringLiteral("select f_tratar_estoquecompra(:0)"), Empresa);
}

int LiberarReservaPedidos(TDatabase& Banco, int Empresa, const QList<int>& Pedidos, bool SoForaDaCarga,
                          bool ParaDivergencia, const QString& Rotina, const QString& Historico, int Usuario)
{
    if (Pedidos.isEmpty())
        return 0;
    // The order codes go as the caller listed them, not through EmOrdem; the product-order locking
    // happens inside the database function.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select f_liberar_reserva_pedidos(:0, cast(:1 as integer[]), :2, :3, :4, "
                                             ":5, :6)"),
                              QVariantList{Empresa, ListaInteiros(Pedidos),
                                           SoForaDaCarga, ParaDivergencia, Rotina, Historico, Usuario})
        .toInt();
}

TUpdateSQL AtualizacaoCadastroEstoque()
{
    TUpdateSQL u = TUpdateSQL::Table(QStringLiteral("est"), {QStringLiteral("estprocod"), QStringLiteral("estempparcod")},
                                     /*onlyChangedFields*/ true);
    // Even if a screen changes one of these fields in its dataset, the generated update leaves the
    // column out, so a value loaded minutes ago cannot overwrite stock moved since.
    u.ExcludedFields = ColunasQuantidadeEstoque() + ColunasUltimaEntradaEstoque();
    // The quantity test is part of the delete itself, so it judges the row as it is at that moment
    // and not as the screen loaded it. The :OLD_ markers carry the key as it was read. The
    // parentheses make "not" cover the whole "or" chain.
    u.DeleteSQL = QStringLiteral("delete from est where estprocod = :OLD_estprocod and estempparcod = "
                                 ":OLD_estempparcod and not (")
                  + AlgumaQuantidade() + u')';
    return u;
}

// Covers the product's rows in every company. The lock, the check and the delete must share one
// transaction of the caller's; if the lock ended after the first statement, a movement could slip
// in before the delete.
void ExcluirEstoqueProduto(TDatabase& Banco, int Produto)
{
    // The rows locked first: a movement committing meanwhile is seen.
    ExecutarComando(Banco, QStringLiteral("select 1 from est where estprocod = :0 order by estempparcod for update"),
                    Produto);
    // One non-zero quantity in any company is enough to refuse, even a negative one or one that is
    // only reserved or pending.
    if (ExisteRegistro(Banco, QStringLiteral("select 1 from est where estprocod = :0 and (") + AlgumaQuantidade()
                                  + QStringLiteral(") limit 1"),
                       Produto))
        throw std::runtime_error("Exclusão Rejeitada. Produto possui estoque!");
    // Reached only when every quantity is zero or null, with the rows still locked since the first
    // statement.
    ExecutarComando(Banco, QStringLiteral("delete from est where estprocod = :0"), Produto);
}

} // namespace tavoren
