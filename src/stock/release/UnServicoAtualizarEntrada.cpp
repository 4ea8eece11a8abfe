/*
 * Releases queued entry invoices. AdicionarNota fills the queue and Atualizar works through it:
 * the lot check and, if asked for, the transfer check throw before anything is written, then one
 * transaction copies the transfer data, turns each invoice from "NA" to "SA" and updates its
 * products' stock rows, and lastly the future prices. An invoice that is no longer "NA" is skipped
 * and sorted into one of two lists instead of stopping the rest. The column values are gathered
 * per product first, so each invoice needs at most two updates of est. The SQL for incomplete lots
 * is shared by the check and the screen's list.
 */
#include "UnServicoAtualizarEntrada.h"

#include "UnPoliticaCustoMedio.h"
#include "config/UnModeloConfig.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnPoliticaPreco.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <stdexcept>

namespace tavoren {

namespace {

const QString kHistorico = QStringLiteral("LIBERACAO DE NOTA DE ENTRADA");

// The est columns an invoice's lines assign, per product: a later line's value replaces an earlier one's, as when
// each line wrote its own UPDATE.
struct TAtribuicoes {
    // Keyed and sorted by product. A column missing from a product's map means "not assigned",
    // which Executar tells apart from an assigned value.
    QMap<int, QVariantMap> Produtos;
    QStringList Colunas; // every column some product is given
    void operator()(int produto, const char16_t* coluna, const QVariant& valor)
    {
        const QString c = QString::fromUtf16(coluna);
        // The list is the union over all products, each column once: naming a column twice in one
        // SET clause is an SQL error.
        if (!Colunas.contains(c))
            Colunas << c;
        Produtos[produto].insert(c, valor);
    }
    // One statement for the products' rows of that company (0: of every company); a column a product was not given
    // keeps its value. Nothing when no assignment was made.
    void Executar(int empresa) const
    {
        // Without this an empty set would build an update with nothing after "set", which the
        // database rejects.
        if (Produtos.isEmpty())
            return;
        QList<QVariantMap> linhas;
        for (auto p = Produtos.cbegin(); p != Produtos.cend(); ++p) {
            QVariantMap l = p.value();
            // The product code travels inside the record as well, since the update joins on
            // (v.r).estprocod.
            l.insert(QStringLiteral("estprocod"), p.key());
            linhas << l;
        }
        QStringList atribuicoes;
        // The test is on the JSON key, not on the record's value, because a missing key and a null
        // both come out of the record as null. If product 7 is given estcustocompra and product 9
        // is not, the column is in the statement for both, yet 9 falls to the else branch and
        // keeps its cost. Column names cannot be bound as parameters, so they pass through
        // ExigirIdentificadorSQL before they enter the text.
        for (const QString& c : Colunas)
            atribuicoes << QStringLiteral("%1 = case when v.j -> '%1' is not null then (v.r).%1 else est.%1 end")
                               .arg(ExigirIdentificadorSQL(c));
        // Each row's record made once (offset 0), the est rows found by their products' index.
        QString sql = QStringLiteral("update est set ") + atribuicoes.join(QStringLiteral(", ")) +
                      QStringLiteral(" from (select j, jsonb_populate_record(null::est, j) as r from "
                                     "jsonb_array_elements(cast(:0 as jsonb)) as a(j) offset 0) v where est.estprocod = "
                                     "any(cast(:1 as integer[])) and est.estprocod = (v.r).estprocod");
        // The values are positional: records for :0, product codes for :1, and the company for :2
        // only when the condition below adds it.
        QVariantList valores{ListaRegistros(linhas), ListaInteiros(Produtos.keys())};
        if (empresa > 0) {
            sql += QStringLiteral(" and est.estempparcod = :2");
            valores << empresa;
        }
        ExecutarComando(sql, valores);
    }
};

} // namespace

TServicoAtualizacaoEntrada::TServicoAtualizacaoEntrada(QString Rotina) : m_rotina(std::move(Rotina)) {}

// Queues an invoice without touching the database. Duplicates are not filtered: a Codigo queued
// twice is released at its first turn, and at the second it no longer has "NA", so it is not
// counted again.
void TServicoAtualizacaoEntrada::AdicionarNota(int Codigo, int Numero, const QString& TipoOperacao, int Operacao,
                                               int Parceiro, const QString& Serie)
{
    TNota n;
    n.Codigo = Codigo;
    n.Numero = Numero;
    // The type is later compared exactly with "TF" and "BO"; padding blanks left on it would make
    // both comparisons fail.
    n.TipoOperacao = TipoOperacao.trimmed();
    n.Operacao = Operacao;
    n.Parceiro = Parceiro;
    n.Serie = Serie;
    m_notas.append(n);
}

// Returns how many invoices this call itself released, 0 for an empty queue. Of three queued
// invoices, one already "SA" and one deleted meanwhile, it returns 1 and each of the two lists
// receives one. The checks throw std::runtime_error with a message naming all the invoices that
// fail, not just the first.
int TServicoAtualizacaoEntrada::Atualizar(bool AtualizarCustos, bool ExigirNFeTransferencia)
{
    if (m_notas.isEmpty())
        return 0;
    ValidarLotes();
    // Has to come before the check below, which reads the NFe filled in here. It runs even when
    // the check is not asked for, because GravarDadosNFeTransferencia writes the same data.
    CarregarDadosNFeTransferencia();
    if (ExigirNFeTransferencia)
        ValidarEnvioNFeTransferencia();
    int liberadas = 0;
    m_liberadasPorOutra.clear();
    m_excluidasPorOutra.clear();
    TControleTransacao::Executar(this, [&] {
        GravarDadosNFeTransferencia();
        for (int i = 0; i < m_notas.size(); ++i) {
            // The callback is optional and gets a position counted from 1. It is called before the
            // attempt, so also for an invoice that turns out to be taken.
            if (AoAtualizarNota)
                AoAtualizarNota(m_notas[i], i + 1, m_notas.size());
            // False means that the invoice was not "NA" when its turn came. Its present status
            // then decides the list: "SA" is a release made elsewhere, anything else goes to the
            // excluded ones.
            if (AtualizarEstoque(m_notas[i], AtualizarCustos))
                ++liberadas;
            else if (StatusNota(m_notas[i].Codigo).trimmed() == QLatin1String("SA"))
                m_liberadasPorOutra << m_notas[i];
            else
                m_excluidasPorOutra << m_notas[i];
        }
        // A second loop after all the releases, because the price is formed on estcustoreal: when
        // two queued invoices share a product, the price must see the cost left by the later one.
        if (ModeloConfig::UsarAtualizacaoPrecoFuturo())
            for (const TNota& n : m_notas)
                AtualizarPrecoFuturo(n);
    });
    return liberadas;
}

// Every listed invoice in one statement: a lot-controlled line (in the invoice's company) whose quantity differs
// from the sum of its lots, lines of one product and packaging counted together.
void TServicoAtualizacaoEntrada::ValidarLotes() const
{
    QList<int> codigos;
    for (const TNota& n : m_notas)
        codigos << n.Codigo;
    TQuery q;
    // The subquery names the invoice table x, so the condition handed to it has to use that alias.
    // It repeats the condition in three places, but :notas is one named parameter and gets one
    // value.
    q.SetSQL(QStringLiteral("select n.nfnum from nf n where n.nfcod in (")
             + SQLNotasLotesFaltando(QStringLiteral("x.nfcod = any(cast(:notas as integer[]))"))
             + QStringLiteral(") order by n.nfnum"));
    q.Open(ListaInteiros(codigos));
    QString lista;
    // All the numbers are collected before throwing, so the user can complete the lots of every
    // listed invoice in one go.
    for (q.First(); !q.Eof(); q.Next())
        lista += QStringLiteral("\r\n") + q[u"nfnum"].AsString();
    if (!lista.isEmpty())
        throw std::runtime_error(
            (QStringLiteral("As notas abaixo têm produtos com Lotes a serem lançados.\r\nÉ necessário fazer a entrada "
                            "dos lotes antes de liberar as notas.\r\n") +
             lista)
                .toStdString());
}

// True for a transfer ("TF") whose operation issues an NFe for the logged company. The type is
// tested first, which spares other invoices the loading of the operation; the callers repeat this
// question for each invoice.
bool TServicoAtualizacaoEntrada::EmiteNFe(const TNota& nota) const
{
    if (nota.TipoOperacao != QLatin1String("TF"))
        return false;
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(nota.Operacao, op);
    return OperacaoEmiteNFe(op, Sessao().Empresa);
}

// The sending company's invoice of a transfer: same number and series, issued by the invoice's party to the
// invoice's company.
void TServicoAtualizacaoEntrada::CarregarDadosNFeTransferencia()
{
    // Taken by reference, since the data found is stored in the queued invoice itself for the
    // later check and update.
    for (TNota& n : m_notas) {
        if (!EmiteNFe(n) || n.NFe.Autorizada())
            continue;
        // The two sides mirror each other. For invoice 120, series 1, of party 3 in company 1, the
        // search is for number 120, series 1, held by company 3 with party 1; the subselect
        // supplies that 1 from the entry's own row.
        const QVariantList r =
            AbrirConsultaValor(
                QStringLiteral("select o.nfcod, nfechave, nfe_infprot_nprot, nfe_infprot_dhrecbto, nfe_infprot_msg, "
                               "nfe_infprot_tpamb, nfe_infprot_veraplic, nfe_infprot_digval, nfe_infprot_cstat "
                               "from nf o join nfe on nfenfcod = o.nfcod "
                               "where o.nfnum = :0 and o.nfserie = :1 and o.nfempparcod = :2 "
                               "and o.nfparcod = (select d.nfempparcod from nf d where d.nfcod = :3)"),
                QVariantList{n.Numero, n.Serie, n.Parceiro, n.Codigo})
                .toList();
        // No usable row from the sender: NFe stays as it was, and the check, when asked for,
        // reports the invoice.
        if (r.size() < 9 || r[0].toInt() <= 0)
            continue;
        // Filled by position, from r[1] because r[0] is the invoice code. The order of the select,
        // of this list and of the structure's fields must change together.
        n.NFe = {r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                 r[5].toString(), r[6].toString(), r[7].toString(), r[8].toString()};
    }
}

// Relies on CarregarDadosNFeTransferencia having run. Invoices that need no NFe pass unseen; the
// others are listed together in one exception.
void TServicoAtualizacaoEntrada::ValidarEnvioNFeTransferencia() const
{
    QString lista;
    for (const TNota& n : m_notas)
        if (EmiteNFe(n) && !n.NFe.Autorizada())
            lista += QStringLiteral("\r\n") + QString::number(n.Numero);
    if (!lista.isEmpty())
        throw std::runtime_error((QStringLiteral("As notas abaixo não tiveram sua saida enviada para Receita Federal. "
                                                 "\r\nÉ necessário enviá-las antes de dar entrada nestas notas.\r\n") +
                                  lista)
                                     .toStdString());
}

// Copies the sender's key and protocol to the entry's own nfe row, so both sides of the transfer
// carry the same document. It is a plain update: an invoice without an nfe row gets none.
void TServicoAtualizacaoEntrada::GravarDadosNFeTransferencia() const
{
    for (const TNota& n : m_notas) {
        if (!EmiteNFe(n))
            continue;
        const TNFEInfo& i = n.NFe;
        // An empty receipt date is turned into null by nullif, as an empty text is no date.
        ExecutarComando(QStringLiteral("update nfe set nfechave = :0, nfe_infprot_nprot = :1, nfe_infprot_dhrecbto = "
                                       "nullif(:2, ''), nfe_infprot_msg = :3, nfe_infprot_tpamb = :4, "
                                       "nfe_infprot_veraplic = :5, nfe_infprot_digval = :6, nfe_infprot_cstat = :7 "
                                       "where nfenfcod = :8"),
                        QVariantList{i.Chave, i.Protocolo, i.DataRecebimento, i.Mensagem, i.Ambiente,
                                     i.VersaoAplicativo, i.Digest, i.Status, n.Codigo});
    }
}

// One invoice: taken from "NA" first (another release that took it meanwhile leaves it to that one), its products'
// stock rows locked in product order, then line by line.
bool TServicoAtualizacaoEntrada::AtualizarEstoque(const TNota& nota, bool atualizarCustos) const
{
    // Test and change are one statement, so two releases cannot both take the invoice: the one
    // that comes second finds no "NA" row. Reading the status first and updating afterwards would
    // leave a gap between them. The company comes back from the same statement.
    const QVariant empresaNota = AbrirConsultaValor(
        QStringLiteral("update nf set nfsta = 'SA' where nfsta = 'NA' and nfcod = :0 returning nfempparcod"),
        nota.Codigo);
    // No row was changed, so there is no company code; nothing has been written for this invoice
    // and the caller sorts it.
    if (empresaNota.toInt() <= 0)
        return false;
    const int empresa = empresaNota.toInt();
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(nota.Operacao, op);
    // The two halves are independent: the operation's status decides on the stock part, its CV
    // flag together with the user's option on the costs. With neither, the invoice is still
    // released and counted, just without touching est.
    const bool estoque = MovimentaEstoqueVenda(op.Status);
    const bool custos = op.CV && atualizarCustos;
    if (!estoque && !custos)
        return true;
    // A null setting counts as "N", which keeps the costs in the invoice's own company.
    const bool todasEmpresas =
        AbrirConsultaValor(QStringLiteral("select coalesce(conf_atualiza_custo_empresas, 'N') from conf "
                                          "where confempparcod = :0"),
                           empresa)
            .toString() != QLatin1String("N");
    // Lock order: stock rows by product (then company), as every stock function takes them. The invoice company's
    // costs and quantities are read under that lock: a cost written by another release meanwhile is the one averaged.
    TQuery travadas;
    travadas.SetSQL(QStringLiteral("select estempparcod, estprocod, coalesce(estcustocompra, 0) as estcustocompra, "
                                   "coalesce(estcustoreal, 0) as estcustoreal, coalesce(estqtde, 0) as estqtde from est "
                                   "where estprocod in (select nfiprocod from nfi where nfinfcod = :0) and "
                                   "(estempparcod = :1 or :2) order by estprocod, estempparcod for update"));
    // The third value widens the lock to all companies only when costs will be written to them;
    // otherwise other companies' rows stay free.
    travadas.Open(QVariantList{nota.Codigo, empresa, custos && todasEmpresas});
    struct TEstoque {
        double CustoCompra, CustoReal, Quantidade;
    };
    // Only the invoice's company is kept, even if more rows were locked: the averages start from
    // its figures, also when the result goes to all companies.
    QHash<int, TEstoque> estoques;
    for (travadas.First(); !travadas.Eof(); travadas.Next())
        if (travadas[u"estempparcod"].AsInteger() == empresa)
            estoques.insert(travadas[u"estprocod"].AsInteger(),
                            {travadas[u"estcustocompra"].AsFloat(), travadas[u"estcustoreal"].AsFloat(),
                             travadas[u"estqtde"].AsFloat()});

    TQuery linhas;
    // A packaging factor of null or 0 is read as 1, which keeps the division by mult further down
    // valid. The order by product and nfiseq fixes which line is the last one and so whose values
    // remain. The left join keeps lines whose packaging is not found.
    linhas.SetSQL(QStringLiteral(
        "select nfiprocod, nfiuvecod, uvedes, uveun, coalesce(nfiqtde, 0) as nfiqtde, "
        "coalesce(nullif(nfiuvemult, 0), 1) as nfiuvemult, coalesce(nficustoreal, 0) as nficustoreal, "
        "coalesce(nficustocompra, 0) as nficustocompra, coalesce(nfivlunit, 0) as nfivlunit, "
        "coalesce(nfivloutrasdespforn, 0) as nfivloutrasdespforn, coalesce(nfivlipi, 0) as nfivlipi, nfdtemi, "
        "nficadhorario from nfi join nf on nfinfcod = nfcod left join uve on uvecod = nfiuvecod "
        "where nfinfcod = :0 order by nfiprocod, nfiseq"));
    linhas.Open(nota.Codigo);
    // The unblocking movements in line order, then each row's columns as the last line that assigns them left them:
    // neither reads what the other writes.
    QList<TEntradaEstoqueNota> desbloqueios;
    // Two sets because their targets differ: last-entry data belongs to the invoice's company,
    // while costs may go to every company. A column goes to one set or the other, so the two
    // updates never write the same column of a row.
    TAtribuicoes daEmpresa, deTodas;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int produto = linhas[u"nfiprocod"].AsInteger();
        const double mult = linhas[u"nfiuvemult"].AsFloat();
        // Quantity in base units: 3 boxes of 12 give 36. The costs below are divided by this
        // figure.
        const double q = linhas[u"nfiqtde"].AsFloat() * mult;
        if (!estoques.contains(produto))
            continue; // no stock record in the company: nothing changes
        // Each line of the product averages over the cost and quantity the previous line left.
        TEstoque& est = estoques[produto];
        const auto linha = [&](const char16_t* coluna, const QVariant& valor) { daEmpresa(produto, coluna, valor); };
        if (estoque) {
            // Three cases follow. An operation that does not block stock unblocks the line and
            // sets both last entry and last purchase. A blocking one of type "BO" unblocks and
            // sets the last entry, but no purchase. Any other blocking one only sets the last
            // entry, without its series.
            const bool desbloqueia = op.BloqueiaEstoque != QLatin1String("S") || nota.TipoOperacao == QLatin1String("BO");
            if (desbloqueia) {
                TEntradaEstoqueNota e;
                e.Empresa = empresa;
                e.Produto = produto;
                e.Embalagem = linhas[u"nfiuvecod"].AsInteger();
                e.DescricaoEmbalagem = linhas[u"uvedes"].AsString();
                e.Unidade = linhas[u"uveun"].AsString();
                e.Multiplicador = mult;
                e.MoverEstoque = false;
                e.StatusOperacao = op.Status;
                // The line's own quantity, not q: for 3 boxes of 12 it is 3, and Multiplicador
                // carries the 12. Passing 36 here would apply the factor twice.
                e.QuantidadeBloqueada = linhas[u"nfiqtde"].AsFloat();
                e.DirecaoBloqueio = QStringLiteral("S");
                e.Rotina = m_rotina;
                e.Historico = kHistorico;
                e.Documento = nota.Codigo;
                e.Usuario = Sessao().Usuario;
                desbloqueios << e;
            }
            // The last entry (and, for an entry without blocked stock, the last purchase) of the invoice's company.
            linha(u"estforparcodultentr", nota.Parceiro);
            // The entry is dated by when the invoice was registered, the purchase further down by
            // when it was issued, so the two can differ.
            linha(u"estdtultentr", linhas[u"nficadhorario"].AsDateTime());
            linha(u"estqtdeultentr", q);
            linha(u"estnfultentr", nota.Numero);
            if (desbloqueia)
                linha(u"estserieultentr", nota.Serie);
            if (op.BloqueiaEstoque != QLatin1String("S")) {
                linha(u"estdtultcompra", linhas[u"nfdtemi"].AsDate());
                linha(u"estforparcodultcompra", nota.Parceiro);
                linha(u"estqtdeultcompra", q);
            }
        }
        // A line without quantity has no unit cost; skipping it avoids a division by zero.
        if (custos && q != 0) {
            // The line holds totals: 180.00 over 36 units is 5.00 each.
            const double custoCompra = linhas[u"nficustocompra"].AsFloat() / q;
            const double custoReal = linhas[u"nficustoreal"].AsFloat() / q;
            const double qtdeEstoque = est.Quantidade;
            // With conf_atualiza_custo_empresas the costs reach the product's row in every company.
            TAtribuicoes& c = todasEmpresas ? deTodas : daEmpresa;
            // Must run before est receives the new cost below, or the entry would be averaged with
            // itself. With 36 in stock at 4.00 and 36 entering at 5.00 the average is 4.50. The
            // unit cost goes in unrounded; only the result is rounded.
            c(produto, u"estcustocompramedio", TPoliticaCustoMedio(qtdeEstoque, est.CustoCompra).Calcular(q, custoCompra));
            c(produto, u"estcustorealmedio", TPoliticaCustoMedio(qtdeEstoque, est.CustoReal).Calcular(q, custoReal));
            // A line with no purchase cost still enters the averages but does not replace the
            // current cost, which would otherwise drop to zero.
            if (estoque && linhas[u"nficustocompra"].AsFloat() > 0) {
                c(produto, u"estcustocompra", ArredondarValor(custoCompra, 4));
                c(produto, u"estcustoreal", ArredondarValor(custoReal, 4));
                // The unit value is per packaging and is divided by the factor alone: 60.00 a box
                // of 12 is 5.00. The other expenses and the IPI are line totals and are divided by
                // q.
                c(produto, u"estvlnfultentr", ArredondarValor(linhas[u"nfivlunit"].AsFloat() / mult, 4));
                c(produto, u"estvloutrosdespfornultentr",
                  ArredondarValor(linhas[u"nfivloutrasdespforn"].AsFloat() / q, 4));
                c(produto, u"estvlipiultentr", ArredondarValor(linhas[u"nfivlipi"].AsFloat() / q, 4));
                // Kept in memory, rounded as it will be stored, because est is not written until
                // after the loop and a further line of this product needs the new cost.
                est.CustoCompra = ArredondarValor(custoCompra, 4);
                est.CustoReal = ArredondarValor(custoReal, 4);
            }
        }
    }
    // One call for all lines; the list is empty when only costs are being updated.
    EntrarEstoqueNotas(dbkuo(), desbloqueios);
    // One statement for the invoice's company's rows, one for every company's when the costs go to all.
    daEmpresa.Executar(empresa);
    // Stays empty unless the costs go to all companies, and then returns at once without a
    // statement.
    deTodas.Executar(0);
    return true;
}

// The future price of every book (not derived from another) of every company holding the invoice's products,
// formed on the real cost just written.
void TServicoAtualizacaoEntrada::AtualizarPrecoFuturo(const TNota& nota) const
{
    TQuery q;
    // A product on several lines appears once per book thanks to distinct. The tax joins are left
    // joins, so a missing rule gives a rate of 0 instead of losing the row. For ICMS, the
    // product's own rule (tribpro) wins over the one for its NCM (trib), both looked up from the
    // company's state to the book's state.
    q.SetSQL(QStringLiteral(
        "select distinct pro.procod, lp.lpcod, coalesce(c.cstpiscofins_aliq_pis, 0) as pis, "
        "coalesce(c.cstpiscofins_aliq_cofins, 0) as cofins, coalesce(emp.emppercdespfixa, 0) as despfixa, "
        "coalesce(emp.emppercirpj, 0) as irpj, coalesce(emp.empperccsll, 0) as csll, "
        "coalesce(est.estcustoreal, 0) as custo, coalesce(preco.precoperccom, 0) as comissao, "
        "coalesce(preco.precoperccomercial, 0) as comercial, coalesce(preco.precomargideal, 0) as margem, "
        "coalesce(preco.precovlvendafuturo, 0) as futuro, coalesce(preco.precovlvendaatual, 0) as atual, "
        "coalesce(lp.lppercfrete, 0) as frete, coalesce(gt.gtaliqefet, 0) as icms "
        "from nfi join pro on pro.procod = nfi.nfiprocod join est on est.estprocod = pro.procod "
        "join emp on emp.empparcod = est.estempparcod join par pe on pe.parcod = emp.empparcod "
        "left join mun origem on origem.muncod = pe.parmuncod "
        "join lp on lp.lpempparcod = emp.empparcod and not (coalesce(lp.lplpcod, 0) > 0) "
        "join preco on preco.precolpcod = lp.lpcod and preco.precoprocod = pro.procod "
        "left join cstpiscofins c on c.cstpiscofins_cod = est.estcstpiscofinscod "
        "and c.cstpiscofins_regtribcod = coalesce(emp.empregtribcod, 1) "
        "left join tribpro on tribproprocod = pro.procod and tribproregtribcod = coalesce(emp.empregtribcod, 1) "
        "and tribprouforig = origem.munufsigla and tribproufdest = lp.lpuf "
        "left join trib on tribncm = pro.proncm and tribregtribcod = coalesce(emp.empregtribcod, 1) "
        "and tribuforig = origem.munufsigla and tribufdest = lp.lpuf "
        "left join gt on gt.gtcod = coalesce(tribprogtcod, tribgtcod) "
        "where nfi.nfinfcod = :0 order by pro.procod, lp.lpcod"));
    q.Open(nota.Codigo);
    for (q.First(); !q.Eof(); q.Next()) {
        // CalcularPrecificacao fills all five, but only ideal is used here; the other four are
        // there because the call requires them.
        double federal = 0, custoTotal = 0, ideal = 0, margemFutura = 0, margemAtual = 0;
        try {
            CalcularPrecificacao(federal, custoTotal, ideal, margemFutura, margemAtual, q[u"pis"].AsFloat(),
                                 q[u"cofins"].AsFloat(), q[u"custo"].AsFloat(), q[u"comissao"].AsFloat(),
                                 q[u"comercial"].AsFloat(), q[u"frete"].AsFloat(), q[u"icms"].AsFloat(),
                                 q[u"despfixa"].AsFloat(), q[u"margem"].AsFloat(), q[u"futuro"].AsFloat(),
                                 q[u"atual"].AsFloat(), q[u"irpj"].AsFloat(), q[u"csll"].AsFloat());
        } catch (const EPoliticaPreco&) {
            continue; // expenses and margin of 100 % or more form no price: the book keeps its own
        }
        // Only the future price is written, rounded to four decimals; precovlvendaatual is left
        // alone.
        ExecutarComando(QStringLiteral("update preco set precovlvendafuturo = :0 where precoprocod = :1 and "
                                       "precolpcod = :2"),
                        QVariantList{ArredondarValor(ideal, 4), q[u"procod"].AsInteger(), q[u"lpcod"].AsInteger()});
    }
}

// Notas is put into the SQL text as it stands, three times, so it must be a condition on alias x
// with its values left as parameters. For a line of 10 boxes, lots of 6 with that packaging and 4
// without any add up to 10 and the invoice is not returned; with the 6 alone it is. Lots above the
// line's quantity count as a difference too, and a line without lots compares with 0.
QString SQLNotasLotesFaltando(const QString& Notas)
{
    // The lines and the lots of the invoices summed once each (a hash join, not a sum per line); lots without a
    // packaging count for every packaging of their product.
    return QStringLiteral(
               "select distinct g.nfinfcod as nfcod"
               " from (select i.nfinfcod, i.nfiprocod, i.nfiuvecod, sum(i.nfiqtde) as q"
               "         from nf x join nfi i on i.nfinfcod = x.nfcod"
               "         join est e on e.estprocod = i.nfiprocod and e.estempparcod = x.nfempparcod"
               "        where e.estusacontrolelote = 'S' and (%1) group by 1, 2, 3) g"
               " left join (select l.nfilotenfcod, l.nfiloteprocod, l.nfiloteuvecod, sum(l.nfiloteqtde) as q"
               "              from nf x join nfilote l on l.nfilotenfcod = x.nfcod"
               "             where l.nfiloteuvecod is not null and (%1) group by 1, 2, 3) t"
               "        on t.nfilotenfcod = g.nfinfcod and t.nfiloteprocod = g.nfiprocod and t.nfiloteuvecod = g.nfiuvecod"
               " left join (select l.nfilotenfcod, l.nfiloteprocod, sum(l.nfiloteqtde) as q"
               "              from nf x join nfilote l on l.nfilotenfcod = x.nfcod"
               "             where l.nfiloteuvecod is null and (%1) group by 1, 2) tn"
               "        on tn.nfilotenfcod = g.nfinfcod and tn.nfiloteprocod = g.nfiprocod"
               " where g.q <> coalesce(t.q, 0) + coalesce(tn.q, 0)")
        .arg(Notas);
}

// The caller must supply :empresa and :situacao in every case, and :fornecedor, :inicio and :fim
// only when the matching flag is set, since otherwise they are not in the text.
QString SQLListaEntradas(bool PorFornecedor, bool PorPeriodo)
{
    // The lot subquery is limited by the same company and status as the list, so it does not add
    // up lots of invoices that cannot appear. Joined once, it becomes the "S" or "N" of
    // tempendencialote.
    QString sql = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, nf.nfcod, nf.nfempparcod, nf.nfnum, nf.nfserie, nf.nfopnfcod, "
        "nf.nfparcod, opnf.opnfdes, nf.nfdtemi, nf.nfvl, p.pardes, opnf.opnftopnfcod, nfe.nfechave, "
        "nfe.nfe_infprot_nprot, p.parpaiscod, emp.empaprovcredpiscofins, 0 as sitdestaque, "
        "to_char(nf.nfcadhorario, 'dd/mm/yyyy HH24:MI') as dtentrada, u.pardes as usuario, "
        "case when pend.nfcod is not null then 'S' else 'N' end as tempendencialote "
        "from nf join emp on emp.empparcod = nf.nfempparcod join par p on p.parcod = nf.nfparcod "
        "left join par u on u.parcod = nf.nfcadusuparcod "
        "join opnf on opnf.opnfcod = nf.nfopnfcod and opnf.opnfnat = 'E' and opnf.opnftopnfcod <> 'AJ' "
        "left join nfe on nfe.nfenfcod = nf.nfcod "
        "left join (") + SQLNotasLotesFaltando(QStringLiteral("x.nfempparcod = :empresa and x.nfsta = :situacao"))
        + QStringLiteral(") pend on pend.nfcod = nf.nfcod "
                         "where nf.nfempparcod = :empresa and nf.nfnum > 0 and nf.nfsta = :situacao ");
    if (PorFornecedor)
        sql += QStringLiteral("and nf.nfparcod = :fornecedor ");
    // The time is cut off before comparing, so an invoice registered at 17:40 on the last day is
    // still within the period.
    if (PorPeriodo)
        sql += QStringLiteral("and cast(nf.nfcadhorario as date) between :inicio and :fim ");
    return sql + QStringLiteral("order by nf.nfparcod, nf.nfcod desc");
}

// Creating the object already changes data: the invoice's earlier suggestion rows are deleted, so
// a new suggestion does not mix with old ones.
TServicoLancarSugestaoPreco::TServicoLancarSugestaoPreco(int NfCod)
{
    ExecutarComando(QStringLiteral("delete from nfisugpr where nfisugprnfcod = :0"), NfCod);
}

} // namespace tavoren
