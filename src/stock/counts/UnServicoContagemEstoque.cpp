/*
 * Runs a company's stock count from opening to finishing. AbrirContagemEstoque creates the
 * inventario row as 'AB' with its product and lot rows; GravarItemContagem, GravarLoteContagem and
 * GravarContagemDigitada then store quantities, and for count 1 also the difference from the stock
 * the caller passed. The Conferir and Divergentes functions only read, and no function here calls
 * them, so checking before finishing is up to the caller. FinalizarContagemEstoque closes the
 * count as 'FN' without touching stock, or as 'FA' with stock movements made from the stored
 * differences, not from the counted quantities.
 */
#include "UnServicoContagemEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavoren {

namespace {


const char* const kHistorico = "LANCAMENTO DE CONTAGEM DE ESTOQUE";
// Used for the product movements when the count's inv_parcial is 'S'.
const char* const kHistoricoRotativo = "LANCAMENTO DE CONTAGEM DE ESTOQUE ROTATIVO";

// The rows of a count (:0) that a screen can show and that finalising applies: those of products still in line.
// The joins a statement adds stand between the two.
const char* const kItensDe =
    "from itens_inventario join est on estprocod = i_proid and estempparcod = i_estempparcod ";
// A null estforalinha counts as in line, since coalesce turns it into 'N'. The clause is left open
// so that callers can append further " and ..." conditions.
const char* const kItensOnde = " where i_inv_id = :0 and coalesce(estforalinha, 'N') <> 'S'";

// The result begins with "from", so the caller supplies the select list and binds the count as :0.
// The added joins may use columns of itens_inventario and est, which stand before them.
QString ItensEmLinha(const char* Juncoes = "")
{
    return QString::fromLatin1(kItensDe) + QString::fromLatin1(Juncoes) + QString::fromLatin1(kItensOnde);
}

// An empty count is bound as NULL.
QVariant Opcional(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// The selection of a count's products (est e, pro p) as conditions with their values, markers from `Primeiro` on.
} // namespace

// Returns conditions that each begin with " and ", so the caller's statement must already have a
// where clause and the aliases e and p. Valores must hold exactly Primeiro values on entry,
// because markers are numbered by position. With Primeiro 1, Valores {company}, supplier 7 and
// brand 3, the text uses :1 and :2 and Valores becomes {company, 7, 3}. A code of 0 or less adds
// no condition.
QString CondicoesFiltroContagem(const TFiltroContagem& f, int Primeiro, QVariantList& Valores)
{
    QString sql;
    int marcador = Primeiro;
    // The marker number and the value list advance together here; text added to sql directly must
    // not need a value.
    const auto condicao = [&](const QString& texto, const QVariant& valor) {
        sql += QStringLiteral(" and ") + texto.arg(marcador++);
        Valores << valor;
    };
    // With Listagem a supplier link of any company and type is enough; without it the link must be
    // of type 'P' and in the stock row's company.
    if (f.Fornecedor > 0 && f.Listagem)
        condicao(QStringLiteral("exists (select 1 from fpe where fpeprocod = p.procod and fpeforparcod = :%1)"),
                 f.Fornecedor);
    else if (f.Fornecedor > 0)
        condicao(QStringLiteral("exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = "
                                "e.estempparcod and fpetipo = 'P' and fpeforparcod = :%1)"),
                 f.Fornecedor);
    // The code filters: the column each one compares.
    const std::pair<int, const char*> codigos[] = {
        {f.Aplicacao, "e.estappcod"},  {f.Departamento, "p.prodeppcod"}, {f.Secao, "p.prosecpcod"},
        {f.Categoria, "p.procatcod"},  {f.SubCategoria, "p.proscatcod"},  {f.Marca, "p.promarcascod"},
        {f.Familia, "p.profamcod"}};
    for (const auto& [codigo, coluna] : codigos)
        if (codigo > 0)
            condicao(QLatin1String(coluna) + QStringLiteral(" = :%1"), codigo);
    // The product codes travel as one array value, so the list takes a single marker however long
    // it is.
    if (!f.Produtos.isEmpty())
        condicao(QStringLiteral("p.procod = any(cast(:%1 as integer[]))"), ListaInteiros(f.Produtos));
    // With Listagem the product also needs a 'P' packaging whose uvedispven is 'S'. Neither form
    // binds a value, so the marker numbering is untouched.
    if (f.SoDisponiveis)
        sql += f.Listagem ? QStringLiteral(" and e.estdispven = 'S' and exists (select 1 from uve where uveprocod = "
                                           "p.procod and uvetipo = 'P' and uvedispven = 'S')")
                          : QStringLiteral(" and e.estdispven = 'S'");
    return sql;
}

namespace {

// The company's stock rows with a main supplier of the company (est e, pro p).
const char* const kEstoqueComFornecedor =
    "from est e join pro p on p.procod = e.estprocod where e.estempparcod = :0 and exists (select 1 from fpe where "
    "fpeprocod = p.procod and fpeempparcod = e.estempparcod and fpetipo = 'P')";

// A column name cannot be bound as a value, so callers put this result into the SQL text; a number
// other than 1 or 2 throws before the statement runs.
QString ColunaContando(int Numero)
{
    // The column comes from this fixed pair, never from the caller's text.
    if (Numero == 1)
        return QStringLiteral("inv_funparcod_contando_1");
    if (Numero == 2)
        return QStringLiteral("inv_funparcod_contando_2");
    throw std::invalid_argument("count number other than 1 or 2");
}

} // namespace

// FinalizarContagemEstoque passes this text with both the product and the lot movements, so the
// two carry the same routine name.
QString RotinaControleContagem() { return QStringLiteral("CONTROLE DA CONTAGEM DE ESTOQUE [v24.08.19.01]"); }

// The parameters hide the members of the same name here, so the base text is joined from the
// argument, before the member exists. what() gives the messages as one text, while Mensagens keeps
// them apart.
TRecusaContagem::TRecusaContagem(const QStringList& Mensagens, bool Erro)
    : std::runtime_error(Mensagens.join(QStringLiteral("\r\n")).toStdString()), Mensagens(Mensagens), Erro(Erro)
{
}

// Reads without a lock and returns 0 when no count is open. The answer stays true only while the
// company's count lock is held, as it is in AbrirContagemEstoque.
int ContagemAberta(TDatabase& Banco, int Empresa)
{
    return AbrirConsultaValorPorNumero(Banco,
                              QStringLiteral("select inv_id from inventario where inv_sta = 'AB' and inv_empparcod = :0 "
                                             "limit 1"),
                              Empresa)
        .toInt();
}

// The header, its items and its lots are written in one transaction, so a count is not left half
// filled. Refusals about an open count, orders and held stock are gathered and thrown together, so
// the user reads them at once; the filter check comes after them and throws by itself with Erro
// true. Rotativo skips the order and held-stock checks and is stored as inv_parcial 'S'.
int AbrirContagemEstoque(TDatabase& Banco, int Empresa, int Usuario, bool Rotativo, const TFiltroContagem& Filtro)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The company's count lock: the checks below and the insert see every count opened before.
        AbrirConsultaValorPorNumero(Banco, QStringLiteral("select pg_advisory_xact_lock(hashtext('inventario'), :0)"), Empresa);
        QStringList recusas;
        // There is no row to lock for a count that does not exist yet, hence the advisory lock
        // above: without it two stations opening at once could both read 0 here. It is keyed by
        // company, so other companies are not held up, and it ends with the transaction.
        if (ContagemAberta(Banco, Empresa) > 0)
            recusas << QStringLiteral("Primeiramente finalize o processo de contagem que está aberto!");
        if (!Rotativo) {
            // Orders whose pvsit is 'DIGITANDO' do not block the count. Without the coalesce a
            // null pvsit would make the comparison null and drop that order from the totals too.
            const QVariantList pedidos =
                AbrirConsultaValorPorNumero(Banco,
                                   QStringLiteral("select count(*) filter (where pvsta = 'AA'), count(*) filter (where "
                                                  "pvsta = 'SP'), count(*) filter (where pvsta = 'MP') from pv where "
                                                  "pvempparcod = :0 and pvsta in ('AA', 'SP', 'MP') and "
                                                  "coalesce(pvsit, '') <> 'DIGITANDO'"),
                                   Empresa)
                    .toList();
            if (pedidos.value(0).toInt() + pedidos.value(1).toInt() + pedidos.value(2).toInt() > 0)
                recusas << QStringLiteral("Inventário não pode ser aberto pois existem pedidos em andamento.\r\n%1: "
                                          "APROVADOS\r\n%2: EM SEPARAÇÃO\r\n%3: EM CARREGAMENTO(S)\r\nÉ necessário "
                                          "finalizar os pedidos para dar andamento ao processo de inventário.")
                               .arg(pedidos.value(0).toInt())
                               .arg(pedidos.value(1).toInt())
                               .arg(pedidos.value(2).toInt());
            // Blocked and divergent stock in one pass over the company's stock rows.
            const QVariantList retidos =
                AbrirConsultaValorPorNumero(Banco,
                                   QStringLiteral("select count(*) filter (where estqtdebloq > 0), count(*) filter (where "
                                                  "estqtdediverg > 0) from est where estempparcod = :0 and "
                                                  "(estqtdebloq > 0 or estqtdediverg > 0)"),
                                   Empresa)
                    .toList();
            // The blocked stock rows decide whether this refusal applies, but the number shown is
            // that of the company's notes with status 'NA', so the two figures need not match.
            if (retidos.value(0).toInt() > 0)
                recusas << QStringLiteral("Existem produtos com estoque aguardando atualização da entrada.\r\n%1: "
                                          "NOTAS\r\nÉ necessário primeiro realizar a liberação do estoque das notas de "
                                          "entrada.\r\nAcesse rotina \"404 - Atualização de Entrada\".")
                               .arg(AbrirConsultaValorPorNumero(Banco,
                                                       QStringLiteral("select count(*) from nf where nfempparcod = :0 "
                                                                      "and nfsta = 'NA'"),
                                                       Empresa)
                                        .toInt());
            if (retidos.value(1).toInt() > 0)
                recusas << QStringLiteral("Existem produtos com estoque 'DIVERGENTE'.\r\nÉ necessário analizar os "
                                          "produtos para dar andamento ao processo de inventário.");
        }
        if (!recusas.isEmpty())
            throw TRecusaContagem(recusas);

        // The company is value 0 and the filter values follow from 1. The same text and list serve
        // the check below and the insert of the items, so both work on one selection.
        QVariantList valores{Empresa};
        const QString selecao = QString::fromLatin1(kEstoqueComFornecedor) + CondicoesFiltroContagem(Filtro, 1, valores);
        // At least one selected product must be in line. The insert of the items does not have
        // this extra condition, so products out of line get rows as well, which ItensEmLinha later
        // leaves out.
        if (!ExisteRegistroPorNumero(Banco, QStringLiteral("select 1 ") + selecao + QStringLiteral(" and e.estforalinha = 'N' "
                                                                                           "limit 1"),
                            valores))
            throw TRecusaContagem({QStringLiteral("Não foram encontrados produtos para os filtros selecionados.\r\r"
                                                  "Verifique os filtros e selecione novamente.\r\rVerifique se os "
                                                  "produtos selecionas tem pelo menos um FORNECEDOR cadastrado.")},
                                  true);

        // A count closed as 'FN' is passed over, since it moved no stock; 0 means the company has
        // no applied count yet.
        const int ultima = AbrirConsultaValorPorNumero(Banco,
                                              QStringLiteral("select coalesce(max(inv_id), 0) from inventario where "
                                                             "inv_empparcod = :0 and inv_sta = 'FA'"),
                                              Empresa)
                               .toInt();
        const int contagem =
            AbrirConsultaValorPorNumero(Banco,
                               QStringLiteral("insert into inventario (inv_empparcod, inv_dt, inv_usrid, inv_sta, "
                                              "inv_ultcont, inv_parcial) values (:0, now(), :1, 'AB', :2, :3) "
                                              "returning inv_id"),
                               QVariantList{Empresa, Usuario, ultima,
                                            Rotativo ? QStringLiteral("S") : QStringLiteral("N")})
                .toInt();
        // The count's id is added last, so its marker is the last index: {company, 7, 3, id} has
        // four values and the id is :3. The arg call works on the literal alone, before the
        // selection is joined on.
        QVariantList itens = valores;
        itens << contagem;
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into itens_inventario (i_inv_id, i_proid, i_estempparcod) select :%1, "
                                       "e.estprocod, e.estempparcod ")
                                .arg(itens.size() - 1) +
                            selecao,
                        itens);
        // The lots of every product the company stocks, whatever the selection.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into ilotes_inventario (ilinvcod, ilprocod, illotecod, ilestempparcod) "
                                       "select :0, loteprocod, lotecod, estempparcod from est join lote on loteprocod "
                                       "= estprocod where estempparcod = :1"),
                        QVariantList{contagem, Empresa});
        return contagem;
    });
}

// The differences are taken from the stock values the caller passes, not from est: 12 counted
// against 15 stores -3. An unset count is bound as null and makes its difference null too, which
// keeps an uncounted row apart from one that matches, whose difference is 0. Nothing is inserted,
// so a product that is not in the count changes no row.
void GravarItemContagem(TDatabase& Banco, int Contagem, const TItemContado& i)
{
    ExecutarComandoPorNumero(Banco,
                    QStringLiteral("update itens_inventario set i_qtde1 = cast(:0 as numeric), i_qtdecont = cast(:1 as "
                                   "numeric), i_dif_estoque = cast(:0 as numeric) - :2, i_dif_estoque_cont = cast(:1 as "
                                   "numeric) - :3 where i_inv_id = :4 and i_proid = :5"),
                    QVariantList{Opcional(i.Contagem1), Opcional(i.Contabil), i.Estoque, i.EstoqueContabil, Contagem,
                                 i.Produto});
}

// The same arithmetic as for a product, one lot at a time, but with a difference for count 1 only.
// That difference is what finalising reads to move the lot; the accounting quantity is just
// stored.
void GravarLoteContagem(TDatabase& Banco, int Contagem, const TLoteContado& l)
{
    ExecutarComandoPorNumero(Banco,
                    QStringLiteral("update ilotes_inventario set ilqtde1 = cast(:0 as numeric), ilqtdecont = cast(:1 as "
                                   "numeric), ildifestoque = cast(:0 as numeric) - :2 where ilinvcod = :3 and ilprocod "
                                   "= :4 and illotecod = :5"),
                    QVariantList{Opcional(l.Contagem1), Opcional(l.Contabil), l.Estoque, Contagem, l.Produto, l.Lote});
}

// Throws when the quantity is below what is reserved, blocked and pending: with 3, 2 and 1 the sum
// is 6, so 5 is refused and 6 passes. A product without a stock row reads as 0, and then only a
// negative quantity is refused. It takes no lock, so the stock may change after the check.
void ConferirQuantidadeUsada(TDatabase& Banco, int Empresa, int Produto, double Quantidade)
{
    const double usada = AbrirConsultaValorPorNumero(Banco,
                                            QStringLiteral("select coalesce(estqtderes, 0) + coalesce(estqtdebloq, 0) + "
                                                           "coalesce(estqtdepend, 0) from est where estprocod = :0 and "
                                                           "estempparcod = :1"),
                                            QVariantList{Produto, Empresa})
                             .toDouble();
    if (Quantidade < usada)
        throw std::runtime_error(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das "
                                                "quantidades reservadas, bloqueadas e pendentes para esse produto.\r\n"
                                                "Soma: %1\r\nContagem: %2")
                                     .arg(FloatToStr(usada), FloatToStr(Quantidade))
                                     .toStdString());
}

void ConferirQuantidadeUsadaLote(TDatabase& Banco, int Empresa, int Produto, int Lote, double Quantidade)
{
    // A lot without an estlote row reads as 0, so only a negative quantity is refused then.
    const double pendente = AbrirConsultaValorPorNumero(Banco,
                                               QStringLiteral("select coalesce(estloteqtdepend, 0) from estlote where "
                                                              "estloteprocod = :0 and estloteempparcod = :1 and "
                                                              "estlotelotecod = :2"),
                                               QVariantList{Produto, Empresa, Lote})
                                .toDouble();
    if (Quantidade < pendente)
        throw std::runtime_error(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das "
                                                "quantidades reservadas, bloqueadas e pendentes para esse Lote.\r\n"
                                                "Soma: %1\r\nContagem: %2")
                                     .arg(FloatToStr(pendente), FloatToStr(Quantidade))
                                     .toStdString());
}

// Returns the text for the first product, by description, whose count 1 differs from the sum of
// its lots, or an empty text when they agree. A null count weighs 0: a product counted as 10 with
// lots of 4 and null has a lot total of 4 and is reported.
QString ConferirLotesContagem(TDatabase& Banco, int Contagem)
{
    // A product without lot rows has a null sum, and the join condition drops it instead of taking
    // its total as 0. Products that do not use lot control are left out as well.
    const QVariantList r =
        AbrirConsultaValorPorNumero(Banco,
                           QStringLiteral("select i_proid, prodes, coalesce(i_qtde1, 0), l.total ") +
                               ItensEmLinha("join pro on procod = i_proid join lateral (select sum(coalesce(ilqtde1, "
                                            "0)) as total from ilotes_inventario where ilinvcod = i_inv_id and "
                                            "ilprocod = i_proid) l on l.total is not null") +
                               QStringLiteral(" and estusacontrolelote = 'S' and coalesce(i_qtde1, 0) <> l.total "
                                              "order by prodes, i_proid limit 1"),
                           Contagem)
            .toList();
    if (r.value(0).toInt() <= 0)
        return {};
    return QStringLiteral("A Quatidade informada no produto é diferente das quantidades informadas no(s) lote(s).\r\n"
                          "Produto: %1 - %2\r\nQtde. Produto: %3\r\nQtde. Lote   : %4")
        .arg(r.value(0).toString(), r.value(1).toString(), FormatFloat(QStringLiteral("#,##0.00"), r.value(2).toDouble()),
             FormatFloat(QStringLiteral("#,##0.00"), r.value(3).toDouble()));
}

bool ContagemComAlgoContado(TDatabase& Banco, int Contagem)
{
    // The items are tested for null, not for zero, so a typed 0 counts as something counted.
    return ExisteRegistroPorNumero(Banco,
                          QStringLiteral("select 1 ") + ItensEmLinha() +
                              QStringLiteral(" and (i_qtde1 is not null or i_qtdecont is not null) limit 1"),
                          Contagem) ||
           ExisteRegistroPorNumero(Banco,
                          QStringLiteral("select 1 from ilotes_inventario join est on estprocod = ilprocod and "
                                         "estempparcod = ilestempparcod where ilinvcod = :0 and "
                                         "coalesce(estforalinha, 'N') <> 'S' limit 1"),
                          Contagem);
}

bool ContagensProdutosDivergentes(TDatabase& Banco, int Contagem)
{
    // Null and 0 are equal here: 5 against an empty count 2 differs, while 0 against an empty one
    // does not.
    return ExisteRegistroPorNumero(Banco,
                          QStringLiteral("select 1 ") + ItensEmLinha() +
                              QStringLiteral(" and coalesce(i_qtde1, 0) <> coalesce(i_qtde2, 0) limit 1"),
                          Contagem);
}

bool ContagensLotesDivergentes(TDatabase& Banco, int Contagem)
{
    // Lots follow the same rule as products. They are joined to est by their own company column,
    // because only the stock row tells whether the product is still in line.
    return ExisteRegistroPorNumero(Banco,
                          QStringLiteral("select 1 from ilotes_inventario join est on estprocod = ilprocod and "
                                         "estempparcod = ilestempparcod where ilinvcod = :0 and "
                                         "coalesce(estforalinha, 'N') <> 'S' and coalesce(ilqtde1, 0) <> "
                                         "coalesce(ilqtde2, 0) limit 1"),
                          Contagem);
}

// Locks the header, then the stock rows, fills the uncounted rows if asked, sets the status and
// moves first products and then lots. The order matters, since each step relies on rows locked or
// written before it. It is one transaction, so the status and the movements are committed
// together. The result is 0 when nothing is applied, otherwise the rows returned by the product
// statement plus the number of lots.
int FinalizarContagemEstoque(TDatabase& Banco, const TFinalizacaoContagem& f)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The row lock makes a second station wait; it then reads a status other than 'AB' and
        // stops, so the same count is not applied twice. A count of another company gives no row
        // and ends in the same message.
        const QVariantList cabecalho =
            AbrirConsultaValorPorNumero(Banco,
                               QStringLiteral("select trim(inv_sta), coalesce(inv_parcial, 'N') from inventario where "
                                              "inv_id = :0 and inv_empparcod = :1 for update"),
                               QVariantList{f.Contagem, f.Empresa})
                .toList();
        if (cabecalho.value(0).toString() != QLatin1String("AB"))
            throw std::runtime_error(QStringLiteral("A contagem %1 não está mais aberta: ela foi finalizada em outra "
                                                    "estação.")
                                         .arg(f.Contagem)
                                         .toStdString());
        // Closing without applying leaves the stock and the item rows as they are; only the header
        // changes.
        if (!f.Aplicar) {
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update inventario set inv_sta = 'FN', inv_usrfinid = :0 where inv_id = :1 "
                                           "and inv_empparcod = :2"),
                            QVariantList{f.Usuario, f.Contagem, f.Empresa});
            return 0;
        }
        // Taken from the stored count and not from the caller; it only chooses the history text of
        // the product movements.
        const bool rotativo = cabecalho.value(1).toString().trimmed() == QLatin1String("S");

        // The stock rows of the count's products, locked in product order before anything of them is read.
        QList<int> produtos;
        {
            // Products out of line are included here. The fixed order keeps two transactions that
            // lock the same products from waiting on each other in a circle.
            TQuery q;
            q.SetDatabase(&Banco);
            q.SetSQL(QStringLiteral("select i_proid from itens_inventario where i_inv_id = :0 order by i_proid"));
            q.Open(f.Contagem);
            produtos.reserve(q.RecordCount());
            for (q.First(); !q.Eof(); q.Next())
                produtos << q.Fields(0).AsInteger();
        }
        // Has to come before the used-stock test, the zeroing and the snapshot, which all read
        // quantities from est.
        TravarEstoqueProdutos(Banco, f.Empresa, produtos);

        if (f.ZerarEstoque) {
            // Rows without count 1 count 0 against the stock they stand at now; none may go below its used stock.
            const QVariantList usado =
                AbrirConsultaValorPorNumero(Banco,
                                   QStringLiteral("select i_proid, coalesce(estqtderes, 0) + coalesce(estqtdebloq, 0) + "
                                                  "coalesce(estqtdepend, 0) ") +
                                       ItensEmLinha() +
                                       QStringLiteral(" and i_qtde1 is null and coalesce(estqtderes, 0) + "
                                                      "coalesce(estqtdebloq, 0) + coalesce(estqtdepend, 0) > 0 "
                                                      "order by i_proid limit 1"),
                                   f.Contagem)
                    .toList();
            // One product is enough to stop the whole finish: an uncounted one with 2 reserved and
            // 1 pending has 3 in use and cannot go to 0. The lowest product code is the one
            // reported.
            if (usado.value(0).toInt() > 0)
                throw std::runtime_error(QStringLiteral("As quantidades das contagens não podem ser menores do que a "
                                                        "soma das quantidades reservadas, bloqueadas e pendentes para "
                                                        "esse produto.\r\nSoma: %1\r\nContagem: 0\r\nProduto: %2")
                                             .arg(FloatToStr(usado.value(1).toDouble()), usado.value(0).toString())
                                             .toStdString());
            // Turns an uncounted row into a full exit: with 8 in stock the difference becomes -8,
            // and the movement statement below treats it like a typed count. Rows that have a
            // count 1, even 0, keep their values. Without ZerarEstoque, rows whose differences are
            // null are not moved.
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update itens_inventario set i_qtde1 = 0, i_qtde2 = 0, i_qtdecont = 0, "
                                           "i_dif_estoque = -coalesce(estqtde, 0), i_dif_estoque_cont = "
                                           "-coalesce(estqtdecont, 0) from est where estprocod = i_proid and "
                                           "estempparcod = i_estempparcod and i_inv_id = :0 and i_qtde1 is null and "
                                           "coalesce(estforalinha, 'N') <> 'S'"),
                            f.Contagem);
        }

        // inv_dt held the opening time until now and takes the DataHora given by the caller.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update inventario set inv_sta = 'FA', inv_usrfinid = :0, inv_dt = :1 where "
                                       "inv_id = :2 and inv_empparcod = :3"),
                        QVariantList{f.Usuario, f.DataHora, f.Contagem, f.Empresa});
        // The snapshot of the rows that move, written under the locks, and their movements through the stock
        // function from the rows it wrote, in one statement: a full count's rows never travel to the program and
        // back. Each product's physical movement goes before its accounting one, in product order, the order the
        // stock rows were locked in; a difference that rounds to nothing moves nothing.
        int feitos =
            AbrirConsultaValorPorNumero(
                Banco,
                QStringLiteral(
                    "with s as (update itens_inventario i set i_estqtde = e.estqtde, i_estqtderes = e.estqtderes, "
                    "i_estqtdebloq = e.estqtdebloq, i_estqtdepend = e.estqtdepend, i_estqtdiverg = e.estqtdediverg, "
                    "i_estqtdecont = e.estqtdecont from est e left join lateral (select uvecod, uvedes, uveun from uve "
                    "where uveprocod = e.estprocod and uvetipo = 'P' order by uvecod limit 1) u on true where "
                    "e.estprocod = i.i_proid and e.estempparcod = i.i_estempparcod and i.i_inv_id = :0 and "
                    "coalesce(e.estforalinha, 'N') <> 'S' and (i.i_dif_estoque is not null or i.i_dif_estoque_cont "
                    "is not null) returning i.i_proid, u.uvecod, u.uvedes, u.uveun, coalesce(i.i_dif_estoque, 0) as "
                    "fisica, i.i_dif_estoque_cont as contabil), "
                    "m as (select s.i_proid as produto, nullif(s.uvecod, 0) as uvecod, coalesce(s.uvedes, '') as "
                    "uvedes, coalesce(s.uveun, '') as uveun, d.diferenca, d.especie, d.ordem from s cross join "
                    "lateral (values (s.fisica, 'G', 1), (s.contabil, 'C', 2)) d(diferenca, especie, ordem) where "
                    "round(abs(coalesce(d.diferenca, 0)) * 10000) <> 0), "
                    // The lists in one pass over the movements in their order (a sorted input keeps its order
                    // in each list), a single sort for them all.
                    "a as (select array_agg(produto) as produtos, array_agg(uvecod) as uvecods, array_agg(uvedes) "
                    "as uvedes, array_agg(uveun) as uveuns, array_agg(case when diferenca > 0 then 'E' else 'S' end) "
                    "as direcoes, array_agg(especie) as especies, array_agg(abs(diferenca)) as qtdes, cast(count(*) as "
                    "integer) as n "
                    "from (select * from m order by produto, ordem) o) "
                    "select count(*) from a, f_insert_estmv_lista(array_fill(cast(:1 as integer), array[a.n]), "
                    "a.produtos, a.uvecods, cast(a.uvedes as text[]), cast(a.uveuns as text[]), "
                    "array_fill(cast(1 as numeric), array[a.n]), a.direcoes, a.especies, cast(a.qtdes as "
                    "numeric[]), :2, array_fill(cast(:3 as text), array[a.n]), array_fill(cast(:0 as integer), "
                    "array[a.n]), array_fill(cast(:4 as integer), array[a.n]), array_fill(cast(:1 as integer), "
                    "array[a.n]), array_fill(0, array[a.n]), array_fill(cast('CONTAGEM ESTOQUE' as text), "
                    "array[a.n])) where a.n > 0"),
                QVariantList{f.Contagem, f.Empresa, RotinaControleContagem(),
                             QString::fromLatin1(rotativo ? kHistoricoRotativo : kHistorico), f.Usuario})
                .toInt();

        QList<TLoteEstoqueNota> lotes;
        {
            TQuery q;
            q.SetDatabase(&Banco);
            // A lot that was not counted has a null difference and one that matches has 0; both
            // are left out. The lateral join picks the main packaging with the lowest code, and a
            // product without one still moves, with code 0 and empty texts.
            q.SetSQL(QStringLiteral("select ilprocod, illotecod, coalesce(uvecod, 0), coalesce(uvedes, ''), "
                                    "coalesce(uveun, ''), ildifestoque from ilotes_inventario join est on estprocod = "
                                    "ilprocod and estempparcod = ilestempparcod left join lateral (select uvecod, "
                                    "uvedes, uveun from uve where uveprocod = ilprocod and uvetipo = 'P' order by "
                                    "uvecod limit 1) u on true where ilinvcod = :0 and coalesce(estforalinha, 'N') <> "
                                    "'S' and coalesce(ildifestoque, 0) <> 0 order by ilprocod, illotecod"));
            q.Open(f.Contagem);
            for (q.First(); !q.Eof(); q.Next()) {
                TLoteEstoqueNota l;
                l.Empresa = f.Empresa;
                l.Produto = q.Fields(0).AsInteger();
                l.Lote = q.Fields(1).AsInteger();
                l.Embalagem = q.Fields(2).AsInteger();
                l.DescricaoEmbalagem = q.Fields(3).AsString();
                l.Unidade = q.Fields(4).AsString();
                const double diferenca = q.Fields(5).AsFloat();
                // The sign becomes the direction and the quantity stays positive: -2.5 turns into
                // "S" with 2.5. Zero cannot arrive here, because the query drops it.
                l.Direcao = diferenca > 0 ? QStringLiteral("E") : QStringLiteral("S");
                l.Quantidade = std::abs(diferenca);
                l.StatusOperacao = QStringLiteral("G");
                l.Rotina = RotinaControleContagem();
                l.Historico = QString::fromLatin1(kHistorico);
                // The count's id goes along as the document, which ties the lot movement to the
                // count it came from.
                l.Documento = f.Contagem;
                l.Usuario = f.Usuario;
                lotes << l;
            }
        }
        MoverLotesNota(Banco, lotes);
        feitos += lotes.size();
        return feitos;
    });
}

// Claims count 1 or 2 of the company's open count by writing the user's code in the header column
// for that number. Returns 0 when the claim succeeds, -1 when no count is open, and the holder's
// code when another user has it. A user who already holds the number can take it again.
int TomarNumeroContagem(TDatabase& Banco, int Empresa, int Numero, int Usuario)
{
    const QString coluna = ColunaContando(Numero);
    // Free (empty, 0) or already the user's: taken in the one statement, so two users never both hold it.
    const QString tomar = QStringLiteral("update inventario set %1 = :0 where inv_sta = 'AB' and inv_empparcod = :1 and "
                                         "coalesce(%1, 0) in (0, :0) returning inv_id")
                              .arg(coluna);
    // If two users try at once, the second update waits for the first, then finds the column
    // filled and returns no row, which reads as 0.
    const int tomada = AbrirConsultaValorPorNumero(Banco, tomar, QVariantList{Usuario, Empresa}).toInt();
    if (tomada > 0)
        return 0;
    const QVariantList r = AbrirConsultaValorPorNumero(Banco,
                                              QStringLiteral("select inv_id, coalesce(%1, 0) from inventario where "
                                                             "inv_sta = 'AB' and inv_empparcod = :0 limit 1")
                                                  .arg(coluna),
                                              Empresa)
                               .toList();
    if (r.value(0).toInt() <= 0)
        return -1;
    return r.value(1).toInt();
}

// An unknown code leaves the name empty, so 15 would give "15 - ".
QString DescreverDetentorContagem(TDatabase& Banco, int Detentor)
{
    return QStringLiteral("%1 - %2").arg(Detentor).arg(
        AbrirConsultaValorPorNumero(Banco, QStringLiteral("select pardes from par where parcod = :0"), Detentor).toString());
}

// The claim is cleared only while this user holds it, so a late release cannot free a number that
// someone else has taken since. Finding nothing to clear is not an error.
void LiberarNumeroContagem(TDatabase& Banco, int Empresa, int Numero, int Usuario)
{
    ExecutarComandoPorNumero(Banco,
                    QStringLiteral("update inventario set %1 = 0 where inv_sta = 'AB' and inv_empparcod = :0 and %1 = :1")
                        .arg(ColunaContando(Numero)),
                    QVariantList{Empresa, Usuario});
}

// Saves a batch of typed quantities and gives up the claim on that number in the same transaction.
// It locks the open count's header first, as finalising does, so a batch cannot be written into a
// count that is being closed: the later of the two waits and then sees the new state. Without an
// open count it throws and writes nothing.
void GravarContagemDigitada(TDatabase& Banco, int Empresa, int Numero, int Usuario,
                            const QList<TQuantidadeContada>& Quantidades)
{
    // Resolved before the transaction starts, so a wrong number throws here and the code below can
    // take "not 1" as 2.
    const QString coluna = ColunaContando(Numero);
    TControleTransacao::Executar(Banco, [&] {
        const int contagem =
            AbrirConsultaValorPorNumero(Banco,
                               QStringLiteral("select inv_id from inventario where inv_sta = 'AB' and inv_empparcod = "
                                              ":0 limit 1 for update"),
                               Empresa)
                .toInt();
        if (contagem <= 0)
            throw std::runtime_error("Primeiramente deve se iniciar o processo de contagem na tela Controle de Estoque.");
        ExecutarComandoPorNumero(Banco, QStringLiteral("update inventario set inv_ultcont = :0 where inv_id = :1"),
                        QVariantList{Numero, contagem});
        QList<int> produtos;
        QStringList quantidades; // '' for an emptied count: null in the array
        QList<double> estoques;
        for (const TQuantidadeContada& q : Quantidades) {
            produtos << q.Produto;
            // Seventeen digits let a double survive the trip through text. An emptied count still
            // adds an entry, because the three lists are matched by position.
            quantidades << (q.Quantidade ? QString::number(*q.Quantidade, 'g', 17) : QString());
            estoques << q.Estoque;
        }
        // unnest turns the lists into rows by position: products {7, 9} with quantities {"12", ""}
        // give 12 for product 7 and an emptied count for product 9. A product that is not in the
        // count matches no row and is passed over.
        const QString linhas = QStringLiteral(
            "from unnest(cast(:2 as integer[]), cast(:3 as text[]), cast(:4 as numeric[])) as q(produto, qtde, estoque) "
            "where i_inv_id = :0 and i_proid = q.produto");
        const QVariantList valores{contagem, Usuario, ListaInteiros(produtos), ListaTextos(quantidades),
                                   ListaNumeros(estoques)};
        // Only count 1 writes a difference, here 12 against a stock of 15 gives -3, and an emptied
        // count gives null. Finalising works from that difference, so count 2 does not affect what
        // is moved and serves for comparison.
        if (Numero == 1)
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update itens_inventario set i_qtde1 = cast(nullif(q.qtde, '') as numeric), "
                                           "i_usr1 = :1, i_dif_estoque = cast(nullif(q.qtde, '') as numeric) - "
                                           "q.estoque ") +
                                linhas,
                            valores);
        else
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("update itens_inventario set i_qtde2 = cast(nullif(q.qtde, '') as numeric), "
                                           "i_usr2 = :1 ") +
                                linhas,
                            valores);
        // The claim ends with the saved batch, in the same transaction, so the number does not
        // become free before its quantities are visible to others.
        ExecutarComandoPorNumero(Banco, QStringLiteral("update inventario set %1 = 0 where inv_id = :0").arg(coluna), contagem);
    });
}

} // namespace tavoren
