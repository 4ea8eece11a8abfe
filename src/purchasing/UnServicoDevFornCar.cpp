/*
 * Turns a supplier's load map, an XML text listing products and quantities, into return invoices
 * against the entry invoices that brought those goods in. The map is read first, its codes can be
 * matched to products through the supplier's own code, the allocation spreads each quantity over
 * entry lines from the oldest issue on, and the save writes the invoices and posts the goods out.
 * The allocation only proposes, without locks, so the save counts again what is returnable once it
 * holds them. Lines travel as maps keyed by lowercase column names plus working keys such as
 * qtde_devol. Quantities from different packagings are compared in base units, packages times
 * multiplier.
 */
#include "UnServicoDevFornCar.h"

#include "dfe/DFeException.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeXml.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// Marked noreturn so that callers can use a checked value right after the test. RecusarDevolucao
// must therefore leave by an exception: coming back from it would be undefined behaviour.
[[noreturn]] void recusar(const QString& mensagem)
{
    RecusarDevolucao(mensagem);
}
// Function pointers under short names: num and texto turn the QVariant values of the row maps into
// numbers and strings throughout this code.
constexpr auto num = NumeroDevolucao;
constexpr auto texto = TextoDevolucao;

// A base quantity compared with another: the quantities carry four places.
constexpr double kFolga = 1e-6;

// Gives the state of a company or of a supplier alike. Two results are compared to choose between
// the operation's two CFOP and tax group columns.
constexpr auto estado = EstadoParceiroDevolucao;

// What the returns not excluded took of each product of these source invoices, in base units, by invoice and product.
QHash<QPair<int, int>, double> devolvidoBase(TDatabase& db, const QList<int>& notas, int produto)
{
    // An invoice and product pair with nothing returned has no entry, so readers take the missing
    // key as 0.
    QHash<QPair<int, int>, double> r;
    if (notas.isEmpty())
        return r;
    // The codes go as one PostgreSQL array literal, for example {101,205}, so a single bound
    // parameter serves a list of any length.
    QStringList codigos;
    for (int n : notas)
        codigos << QString::number(n);
    // A return line counts against its own source invoice when it names one, else against the one
    // in its header; consolidated returns depend on this, since their header names just the first
    // source. A multiplier of null or 0 counts as 1: two boxes of 12 and five loose units give 29.
    // Product 0 stands for all products, and its value is bound twice because the statement uses
    // it in two places.
    const QList<QVariantMap> linhas = LerLinhasDevolucao(
        db,
        QStringLiteral("select coalesce(i.nfidevolnfcod, d.nfdevolnfcod) as nota, i.nfiprocod as produto, sum(i.nfiqtde*coalesce(nullif(i.nfiuvemult,0),1)) "
                       "as base from nf d join nfi i on i.nfinfcod = d.nfcod where d.nfsta <> 'EX' and coalesce(i.nfidevolnfcod, "
                       "d.nfdevolnfcod) = any(cast(:0 as integer[])) and (cast(:1 as integer) = 0 or i.nfiprocod = :2) "
                       "group by 1, 2"),
        QVariantList{QStringLiteral("{") + codigos.join(u',') + u'}', produto, produto});
    for (const QVariantMap& l : linhas)
        r.insert({l.value(QStringLiteral("nota")).toInt(), l.value(QStringLiteral("produto")).toInt()},
                 num(l.value(QStringLiteral("base"))));
    return r;
}

// The entry line's columns a return line copies (values whole: the save scales them to what is returned).
const char* const kColunasCopiadas[] = {
    "nfiprocod", "proref", "fpecodproforn", "prodes", "nfiqtde", "nfivl", "nficsosncod", "nfialiqcredsn",
    "nfivlcredicmssn", "nfivlisento", "nfivloutros", "nfivldesprat", "nfivldespnrat", "nfivlvensug", "nfivldesc",
    "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nficustoreal", "nfivloutrasdesp", "nfivltabunit",
    "nfivlunit", "nfivlfrete", "nfivlseguro", "nfibcicmsst", "nfipercredbcicms", "nfialiqicms", "nfivlicms",
    "nfivlpautaicms", "nfibcicms", "nfialiqicmsst", "nfivlicmsst", "nfivlpautaicmsst", "nfivlipi", "nfialiqipi",
    "nficstipicod", "nficstpiscofinscod", "nfialiqpis", "nfialiqcofins", "nfivlpis", "nfivlcofins", "nfivlpautapis",
    "nfivlpautacofins", "nficstcod", "nficfopcod"};

// The supplier's entry lines of these products in the company, by product, oldest issue first: one statement for
// all of them, with what returns not excluded took of each product on each invoice (summed once, not once per row),
// the product's main packaging and fixed ICMS base. Each line's returnable base quantity: what returns took of a
// product on an invoice is counted against its lines in order. With `pedidos` (by product, in the main packaging)
// only the lines the load reaches are copied whole; the others keep what is available on them.
QHash<int, QList<QVariantMap>> linhasOrigem(TDatabase& db, int empresa, int fornecedor, const QList<int>& produtos,
                                            const QHash<int, double>& pedidos = {})
{
    // Only the columns a return line copies: a line read whole would cost its hundreds of columns per row.
    static const QString colunas = [] {
        // Only names beginning with nfi belong to the entry line's table. The others in
        // kColunasCopiadas (proref, prodes, fpecodproforn) come from joined tables and are
        // selected by name in the statement, so a new copied column without that prefix must be
        // added there too. The list is built once and kept.
        QStringList c{QStringLiteral("nfi.nfinfcod"), QStringLiteral("nfi.nfiseq")};
        for (const char* coluna : kColunasCopiadas)
            if (QByteArrayView(coluna).startsWith("nfi"))
                c << QStringLiteral("nfi.") + QLatin1String(coluna);
        return c.join(u',');
    }();
    QHash<int, QList<QVariantMap>> porProduto;
    if (produtos.isEmpty())
        return porProduto;
    QStringList codigos;
    for (int p : produtos)
        codigos << QString::number(p);
    // Bound twice in the statement: once to limit the sum of earlier returns to these products,
    // once to choose the entry lines themselves.
    const QString lista = u'{' + codigos.join(u',') + u'}';
    // Joins are shaped so that an entry line is not multiplied by its packagings or its returns:
    // the lateral select stops at one main packaging and the returns are grouped before the join.
    // Left joins keep lines whose product has no main packaging, stock row or supplier code. The
    // final order matters beyond display, because the loop below uses up both the returned
    // quantity and the request in row order.
    TQuery q(QStringLiteral("select %1, nf.nfnum as origem_num, nf.nfserie as origem_serie, nf.nfdtemi as origem_dtemi, "
                            "pro.proref, pro.prodes, pro.prouvenf, fpe.fpecodproforn, e.estvlpautaicms, "
                            "up.uvecod as principal_uvecod, up.uvedes as principal_uvedes, up.uveun as principal_uveun, "
                            "coalesce(nullif(up.uvemult,0),1) as principal_uvemult, "
                            "coalesce(dv.base, 0) as devolvido_base "
                            "from nf join nfi on nfi.nfinfcod = nf.nfcod "
                            "join opnf on opnfcod = nf.nfopnfcod and opnfnat = 'E' and opnftopnfcod in ('AR','CO','SR') "
                            "join pro on procod = nfi.nfiprocod "
                            "left join fpe on fpeprocod = nfi.nfiprocod and fpeforparcod = nfi.nfinfparcod and "
                            "fpeempparcod = nfi.nfinfempparcod "
                            "left join est e on e.estempparcod = nfi.nfinfempparcod and e.estprocod = nfi.nfiprocod "
                            "left join lateral (select uvecod, uvedes, uveun, uvemult from uve where uveprocod = "
                            "nfi.nfiprocod and uvetipo = 'P' order by uvecod limit 1) up on true "
                            "left join (select coalesce(i.nfidevolnfcod, d.nfdevolnfcod) as nfdevolnfcod, i.nfiprocod, "
                            "sum(i.nfiqtde*coalesce(nullif(i.nfiuvemult,0),1)) as base from nfi i join nf d on d.nfcod = "
                            "i.nfinfcod and d.nfsta <> 'EX' where coalesce(i.nfidevolnfcod, d.nfdevolnfcod) is not null "
                            "and i.nfiprocod = any(cast(:0 as integer[])) group by 1, 2) dv "
                            "on dv.nfdevolnfcod = nf.nfcod and dv.nfiprocod = nfi.nfiprocod "
                            "where nf.nfsta <> 'EX' and nfi.nfinfempparcod = :1 and nfi.nfinfparcod = :2 and "
                            "nfi.nfiprocod = any(cast(:3 as integer[])) order by nfi.nfiprocod, nf.nfdtemi, nf.nfcod, "
                            "nfi.nfiseq")
                 .arg(colunas));
    q.SetDatabase(&db);
    q.Open(QVariantList{lista, empresa, fornecedor, lista});
    // Lowercase names become the keys of the row maps, and a name's position here is its field
    // index in the query.
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields(i).FieldName().toLower();
    // Meant for names the statement selects: an unknown one would give index -1.
    const auto campo = [&q, &nomes](const char* nome) -> TField& {
        return q.Fields(int(nomes.indexOf(QLatin1String(nome))));
    };
    // Looked up once before the loop, which then reads the current row through the same fields
    // instead of searching by name on each row.
    TField &fNota = campo("nfinfcod"), &fProduto = campo("nfiprocod"), &fMult = campo("nfiuvemult"),
           &fQtde = campo("nfiqtde"), &fDevolvido = campo("devolvido_base"), &fPrincipal = campo("principal_uvemult");
    QHash<QPair<int, int>, double> devolvido; // by invoice and product: what is still to be counted against lines
    QHash<int, double> falta;                 // by product: the base units asked still to be placed
    for (q.First(); !q.Eof(); q.Next()) {
        const int nota = fNota.Value().toInt();
        const int produto = fProduto.Value().toInt();
        const QPair<int, int> chave{nota, produto};
        // The returned total repeats on every line of the same invoice and product, so it is
        // loaded at the first one only. Loading it again would wipe out what earlier lines already
        // absorbed and count the same return twice.
        if (!devolvido.contains(chave))
            devolvido.insert(chave, num(fDevolvido.Value()));
        // The request arrives in the main packaging and is turned into base units here: 3 boxes of
        // 12 become 36. A product without a request starts at 0.
        if (!falta.contains(produto))
            falta.insert(produto, pedidos.value(produto) * num(fPrincipal.Value()));
        const double mult = num(fMult.Value()) > 0 ? num(fMult.Value()) : 1;
        const double base = num(fQtde.Value()) * mult;
        // Worked case: an invoice has two lines of a product, 10 and 5 base units, and 12 were
        // returned. The first line absorbs 10 and has 0 free; the second absorbs the remaining 2
        // and has 3 free.
        double& resto = devolvido[chave];
        const double usado = std::min(resto, base);
        resto -= usado;
        const double livre = base - usado;
        double& aTomar = falta[produto];
        QVariantMap l;
        // Must stay in step with the tests in AlocarDevolucaoCarga, which takes from a line under
        // the same two conditions and tolerance. Were this one stricter, the allocation would take
        // from a line that carries no prices or taxes. Without requests every line is copied
        // whole.
        if (pedidos.isEmpty() || (aTomar > kFolga && livre > kFolga)) {
            for (int i = 0; i < nomes.size(); ++i)
                l.insert(nomes.at(i), q.Fields(i).Value());
            aTomar -= std::min(aTomar, livre);
        } else {
            // A line that is not reached still needs these two: the allocation reads the main
            // packaging's multiplier from the product's first line, which may be one already
            // returned in full, and the invoice code identifies the line.
            l.insert(QStringLiteral("nfinfcod"), nota);
            l.insert(QStringLiteral("principal_uvemult"), fPrincipal.Value());
        }
        // Set on full and short lines alike: the free quantity in base units, and the line's own
        // multiplier to turn base units back into the packaging it was bought in.
        l.insert(QStringLiteral("base_disp_devol"), livre);
        l.insert(QStringLiteral("mult_linha"), mult);
        porProduto[produto] << l;
    }
    return porProduto;
}

// Amounts of a return line scaled to its returned quantity (each rounded once, to the cent).
const char* const kColunasProporcionais[] = {
    "nfibcicms", "nfivlicms", "nfibcicmsst", "nfivlicmsst", "nfivlisento", "nfivloutros", "nfivlipi", "nfivlpis",
    "nfivlcofins", "nfivlcredicmssn", "nficustoreal", "nfivldesprat", "nfivldespnrat", "nfivldesc", "nfivlfrete",
    "nfivlseguro", "nfivloutrasdesp"};

// Covers both the fields set when a return's header is built and the totals summed from its lines;
// every total key in GravarDevolucaoCarga is named here.
const char* const kColunasCabecalho =
    "nfcod,nfempparcod,nfparcod,nfnum,nfserie,nfopnfcod,nftranspcod,nfveicod,nfobs,nfsta,nfcadusuparcod,nfcadhorario,"
    "nfdtemi,nfdtsai,nfhrsai,nftipofrete,nfmodelo,nftipoemissao,nfespecie,nfdevolnfcod,nfpvcod,nfdevolnum,"
    "nfdevolserie,nfmotivdevolnfcod,nfvl,nfvlpro,nfbcicms,nfvlicms,nfbcicmsst,nfvlicmsst,nfvlipi,nfvlisento,"
    "nfvloutros,nfvldesc,nfvlfrete,nfvlseguro,nfvloutrasdesp,nfpesobruto,nfpesoliq,nfvol";
// The item map also holds working keys that are not columns of this list, such as qtde_devol, seq
// and origem_num.
const char* const kColunasItem =
    "nfinfcod,nfiseq,nfinfnum,nfinfserie,nfinfparcod,nfinfempparcod,nfiprocod,nfiuvecod,nfiuvedes,nfiuveun,nfiuvemult,"
    "nfipuvecod,nfipuvedes,nfipuveun,nfipuvemult,nfiuvenf,nfipqtde,nfipvltabunit,nfipvlunit,nfivltabunit,nfiqtde,"
    "nfivlunit,nfivl,nfibcicms,nfivlicms,nfialiqicms,nfipercredbcicms,nfivlpautaicms,nfibcicmsst,nfivlicmsst,"
    "nfialiqicmsst,nfivlpautaicmsst,nfivlisento,nfivloutros,nfivlipi,nfialiqipi,nfivlpis,nfivlcofins,nfialiqpis,"
    "nfialiqcofins,nfivlpautapis,nfivlpautacofins,nfivlcredicmssn,nfialiqcredsn,nficsosncod,nficustoreal,"
    "nfivldesprat,nfivldespnrat,nfivldesc,nfivlfrete,nfivlseguro,nfivloutrasdesp,nfivlvensug,nficstcod,"
    "nficstipicod,nficstpiscofinscod,nficfopcod,nficadusuparcod,nficadhorario,nfidevolnfcod";
const char* const kColunasNFe = "nfecadusuparcod,nfecadhorario,nfenfempparcod,nfenfparcod,nfenfnum,nfenfserie,nfenfcod";

// Translates an entry's PIS/COFINS code into the one used to return it, looked up under the
// company's tax regime, so the same code may translate differently for another company. An empty
// result means there is no return code.
QString codigoPisCofinsDevolucao(TDatabase& db, int empresa, const QString& codigo)
{
    return texto(AbrirConsultaValor(db,
                                    QStringLiteral("select cstpiscofins_cstdevol from cstpiscofins join regtrib on "
                                                   "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = "
                                                   "regtribcod and empparcod = :0 where cstpiscofins_cod = :1"),
                                    QVariantList{empresa, codigo}));
}

} // namespace

// ---- the load map -------------------------------------------------------------------------------------------------

TMapaCarga LerMapaCarga(const QByteArray& Texto, const QString& Origem)
{
    using dfe::TDocumentoXML;
    using dfe::TNoXML;
    // Declared outside the try because the document is built inside it and read after it. Keeping
    // the try short means the refusals further down are not caught here and wrapped a second time.
    std::unique_ptr<TDocumentoXML> lido;
    try {
        // The order matters: both checks work on the raw text and run before the parser builds a
        // document from it.
        dfe::VerificarXMLRecebido(Texto, dfe::TTipoXML::MapaCarga, Origem);
        dfe::VerificarAtributosXML(Texto);
        lido = std::make_unique<TDocumentoXML>(Texto);
    } catch (const dfe::EVUVuDFeException& e) {
        recusar(QStringLiteral("O mapa de carregamento não pôde ser lido")
                + (Origem.isEmpty() ? QString() : QStringLiteral(" (") + Origem + u')') + QStringLiteral(": ")
                + QString::fromUtf8(e.what()));
    }
    const TDocumentoXML& doc = *lido;
    // The test for an empty document comes first, since element 0 may be asked for its name only
    // when there is one.
    if (doc.Elementos().empty() || doc.Local(0) != QByteArrayView("MAPA"))
        recusar(QStringLiteral("O arquivo não é um mapa de carregamento: falta o nó \"MAPA\"."));
    // Finds the first direct child with this local name and returns its text without surrounding
    // blanks. A missing child and an empty one both give an empty string, so the load number and
    // dates are kept as plain text and may be empty.
    const auto filho = [&doc](int pai, const char* nome) -> QString {
        for (TNoXML n = doc.No(pai).PrimeiroFilho(); n; n = n.Proximo())
            if (doc.Local(n.Indice()) == QByteArrayView(nome))
                return doc.Conteudo(n.Indice()).trimmed();
        return QString();
    };
    TMapaCarga m;
    m.Carregamento = filho(0, "NUMCAR");
    m.DataSaida = filho(0, "DTSAIDA");
    m.DataEmissao = filho(0, "DTEMISS");
    for (TNoXML n = doc.No(0).PrimeiroFilho(); n; n = n.Proximo()) {
        if (doc.Local(n.Indice()) != QByteArrayView("PRODUTO"))
            continue;
        // Tested before the product is added, so a map with exactly the maximum number of products
        // is accepted and the next one refuses the whole map.
        if (m.Produtos.size() >= kMaximoProdutosMapaCarga)
            recusar(QStringLiteral("O mapa de carregamento tem mais de %1 produtos: não foi lido.")
                        .arg(kMaximoProdutosMapaCarga));
        TProdutoMapaCarga p;
        p.Codigo = filho(n.Indice(), "CODPROD");
        p.Nome = filho(n.Indice(), "NOMEPROD");
        const QString q = filho(n.Indice(), "QUANT");
        bool ok = false;
        // Expects Brazilian notation: points separate thousands and are dropped, then the comma
        // becomes the decimal point, so "1.234,50" reads as 1234.5. The points must go first, or
        // the new decimal point would be dropped as well. An empty quantity fails the conversion
        // and is refused.
        p.Quantidade = QString(q).remove(u'.').replace(u',', u'.').toDouble(&ok);
        if (!ok)
            recusar(QStringLiteral("Quantidade inválida no mapa de carregamento: \"%1\" (produto %2).").arg(q, p.Codigo));
        m.Produtos << p;
    }
    return m;
}

// Puts file checks in front of LerMapaCarga, which does the parsing and can also be given a text
// already in memory. A folder or a missing path is refused as not found, and the path goes along
// to be named in messages.
TMapaCarga CarregarMapaCarga(const QString& Arquivo)
{
    const QFileInfo info(Arquivo);
    if (!info.isFile())
        recusar(QStringLiteral("Arquivo não encontrado: ") + Arquivo);
    try {
        // The size is known before a byte is read: a file beyond what a map can be is not read at all.
        dfe::VerificarTamanhoXML(info.size(), dfe::TTipoXML::MapaCarga, Arquivo);
    } catch (const dfe::EVUVuDFeException& e) {
        recusar(QString::fromUtf8(e.what()));
    }
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        recusar(QStringLiteral("Não foi possível abrir o arquivo ") + Arquivo + QStringLiteral(": ") + f.errorString());
    // The read is capped whatever the file has become since its size was taken. The one byte above
    // the limit keeps a text that is too long distinguishable from one exactly at the limit.
    return LerMapaCarga(f.read(dfe::LimiteXML(dfe::TTipoXML::MapaCarga) + 1), Arquivo);
}

// Finds a product by the code the supplier uses for it with this company. The inner joins require
// a main packaging as well as the supplier's code, so a product lacking either is not found. When
// several products share the code, the lowest product code wins.
std::optional<TProdutoFornecedor> ProdutoPorCodigoFornecedor(TDatabase& Banco, int Empresa, int Fornecedor,
                                                             const QString& Codigo)
{
    const QList<QVariantMap> l = LerLinhasDevolucao(
        Banco,
        QStringLiteral("select procod,prodes,uvecod,proref,fpecodproforn from pro join uve on uveprocod=procod and "
                       "uvetipo = 'P' join fpe on procod=fpeprocod and fpeempparcod=:0 and fpeforparcod=:1 where "
                       "fpecodproforn=:2 order by procod limit 1"),
        QVariantList{Empresa, Fornecedor, Codigo.trimmed()});
    if (l.isEmpty())
        return std::nullopt;
    const QVariantMap& r = l.first();
    return TProdutoFornecedor{r.value(QStringLiteral("procod")).toInt(), r.value(QStringLiteral("uvecod")).toInt(),
                              texto(r.value(QStringLiteral("prodes"))), texto(r.value(QStringLiteral("proref"))),
                              texto(r.value(QStringLiteral("fpecodproforn")))};
}

// Adds up what is free on each of the supplier's entry lines, in base units. No request is passed
// to linhasOrigem, so no line is cut short; a product never bought from this supplier gives 0.
double QuantidadeDevolvivelFornecedor(TDatabase& Banco, int Empresa, int Fornecedor, int Produto)
{
    double total = 0;
    for (const QVariantMap& l : linhasOrigem(Banco, Empresa, Fornecedor, {Produto}).value(Produto))
        total += num(l.value(QStringLiteral("base_disp_devol")));
    return total;
}

// Reads the stock available in the company by the shared SQL expression. A product without a stock
// row counts as 0 through the outer coalesce.
double EstoqueLivreProduto(TDatabase& Banco, int Empresa, int Produto)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select coalesce((select %1 from est where estempparcod = :0 and estprocod = :1), 0)")
                                  .arg(SQLEstoqueDisponivel()),
                              QVariantList{Empresa, Produto})
        .toDouble();
}

// ---- allocation ---------------------------------------------------------------------------------------------------

TAlocacaoCarga AlocarDevolucaoCarga(TDatabase& Banco, int Empresa, int Fornecedor, int Operacao, QList<TItemCarga>& Itens)
{
    // Builds proposed lines and warnings without writing anything. Amounts on each line stay those
    // of the whole entry line, while qtde_devol tells how much of it goes back;
    // GravarDevolucaoCarga does the scaling, so scaling here as well would reduce them twice.
    TAlocacaoCarga r;
    // Chooses between the operation's two sets of CFOP and tax group: one for a supplier in the
    // company's own state, the other for one outside it.
    const bool mesmoEstado = estado(Banco, Empresa) == estado(Banco, Fornecedor);
    // The return operation's CFOP and tax group as company and supplier share a state, read once.
    const QVariantMap fiscal =
        LerLinhasDevolucao(
            Banco,
            QStringLiteral("select case when cast(:0 as boolean) then o.opnfcfopcode else o.opnfcfopcodi end as "
                           "cfopcod, g.gtcod, g.gtisento, g.gtcstcod, g.gtaliqicms, g.gtpercredbc from opnf o left join "
                           "gt g on g.gtcod = case when cast(:1 as boolean) then o.opnfgtcode else o.opnfgtcodi end "
                           "where o.opnfcod = :2"),
            QVariantList{mesmoEstado, mesmoEstado, Operacao})
            .value(0);
    // Both maps also remember lookups that found nothing, so a code with no translation is queried
    // once rather than for every line.
    QHash<int, int> reversos;          // by the entry's CFOP
    QHash<QString, QString> devolucao; // the return PIS/COFINS code by the entry's
    QList<int> produtos;
    QHash<int, double> pedidos;
    for (const TItemCarga& item : Itens) {
        produtos << item.Produto;
        pedidos[item.Produto] += item.Quantidade;
    }
    // One query serves the whole load. The requests are passed along so that just the lines needed
    // to meet them are read in full.
    const QHash<int, QList<QVariantMap>> origens = linhasOrigem(Banco, Empresa, Fornecedor, produtos, pedidos);
    int seq = 0;
    for (TItemCarga& item : Itens) {
        const QList<QVariantMap> origem = origens.value(item.Produto);
        // The load asks in the main packaging.
        const double multPrincipal =
            origem.isEmpty() ? 1 : num(origem.first().value(QStringLiteral("principal_uvemult")));
        // From here the request is counted down in base units, the unit in which the entry lines'
        // free quantities are given.
        double pedido = item.Quantidade * multPrincipal;
        double disponivel = 0;
        QSet<int> notas;
        bool remover = false;
        for (const QVariantMap& o : origem) {
            const double livre = num(o.value(QStringLiteral("base_disp_devol")));
            if (livre <= kFolga)
                continue;
            // Counted before the request is tested, so the available total covers every free line
            // of the product, including those the request does not reach.
            disponivel += livre;
            if (pedido <= kFolga || remover)
                continue;
            // Oldest lines are used up first. A request of 50 base units over lines with 36 and 24
            // free takes 36 from the first and 14 from the second, leaving 10 there.
            const double tomado = std::min(pedido, livre);
            pedido -= tomado;
            notas.insert(o.value(QStringLiteral("nfinfcod")).toInt());

            QVariantMap l;
            for (const char* c : kColunasCopiadas)
                l.insert(QLatin1String(c), o.value(QLatin1String(c)));
            const double mult = num(o.value(QStringLiteral("mult_linha")));
            // Back in the packaging of the entry line, because its prices and quantity are per
            // that packaging: 36 base units of a line bought in boxes of 12 give 3.
            l[QStringLiteral("qtde_devol")] = tomado / mult;
            l[QStringLiteral("seq")] = ++seq;
            l[QStringLiteral("nfdevolnfcod")] = o.value(QStringLiteral("nfinfcod"));
            l[QStringLiteral("origem_num")] = o.value(QStringLiteral("origem_num"));
            l[QStringLiteral("origem_serie")] = o.value(QStringLiteral("origem_serie"));
            l[QStringLiteral("origem_dtemi")] = o.value(QStringLiteral("origem_dtemi"));
            l[QStringLiteral("origem_pvcod")] = o.value(QStringLiteral("origem_pvcod"));
            l[QStringLiteral("nfipuvecod")] = o.value(QStringLiteral("principal_uvecod"));
            l[QStringLiteral("nfipuvedes")] = o.value(QStringLiteral("principal_uvedes"));
            l[QStringLiteral("nfipuveun")] = o.value(QStringLiteral("principal_uveun"));
            l[QStringLiteral("nfipuvemult")] = multPrincipal;
            l[QStringLiteral("nfiuvenf")] = o.value(QStringLiteral("prouvenf"));
            l[QStringLiteral("nfipvltabunit")] = o.value(QStringLiteral("nfivltabunit"));
            l[QStringLiteral("nfipvlunit")] = o.value(QStringLiteral("nfivlunit"));
            // The returned packages in the main packaging: base units over its multiplier.
            l[QStringLiteral("nfipqtde")] = tomado / multPrincipal;

            // ICMS by the return operation's tax group; without one the entry's stays.
            const double valor = num(o.value(QStringLiteral("nfivl")));
            // Without a tax group, or with an operation that was not found, the row map is empty
            // here and the ICMS copied from the entry stands.
            if (!texto(fiscal.value(QStringLiteral("gtcod"))).isEmpty()) {
                const double reducao = num(fiscal.value(QStringLiteral("gtpercredbc")));
                const double aliquota = num(fiscal.value(QStringLiteral("gtaliqicms")));
                l[QStringLiteral("nfipercredbcicms")] = reducao;
                l[QStringLiteral("nfialiqicms")] = aliquota;
                if (texto(fiscal.value(QStringLiteral("gtisento"))) != QLatin1String("S")) {
                    const double pauta = num(o.value(QStringLiteral("estvlpautaicms")));
                    // A fixed base per unit takes precedence over the percentage, and the
                    // percentage over the full value. The percentage is the part of the value that
                    // becomes the base: a value of 200 with 40 gives a base of 80, a tax of 14.40
                    // at a rate of 18, and 120 in nfivloutros.
                    double base = pauta > 0 ? pauta * num(o.value(QStringLiteral("nfiqtde")))
                                  : reducao > 0 ? ArredondarValor(valor * reducao / 100, 4)
                                                : valor;
                    // A zero rate leaves no base, so the full value goes to nfivloutros below.
                    if (aliquota == 0)
                        base = 0;
                    l[QStringLiteral("nfibcicms")] = base;
                    l[QStringLiteral("nfivlicms")] = ArredondarValor(aliquota * base / 100, 4);
                    l[QStringLiteral("nfivloutros")] = valor - base;
                } else {
                    l[QStringLiteral("nfivlisento")] = valor;
                }
            }
            if (const QString cst = texto(fiscal.value(QStringLiteral("gtcstcod"))); !cst.isEmpty())
                l[QStringLiteral("nficstcod")] = cst;

            // CFOP: the operation's, else the supplier's reverse of the entry's.
            const int cfopEntrada = o.value(QStringLiteral("nficfopcod")).toInt();
            int cfop = fiscal.value(QStringLiteral("cfopcod")).toInt();
            if (cfop <= 0) {
                // Asked per supplier and entry CFOP, and only when the operation brings no CFOP of
                // its own.
                if (!reversos.contains(cfopEntrada))
                    reversos.insert(cfopEntrada,
                                    AbrirConsultaValor(Banco,
                                                       QStringLiteral("select cfoprevcfopcod from cfop_reverso where "
                                                                      "cfoprevempparcod=:0 and cfoprevforparcod=:1 and "
                                                                      "cfoprevcfopcodreverso=:2"),
                                                       QVariantList{Empresa, Fornecedor, cfopEntrada})
                                        .toInt());
                cfop = reversos.value(cfopEntrada);
            }
            if (cfop <= 0) {
                r.Avisos << QStringLiteral("Não foi possível encontrar um CFOP reverso referente ao cfop: ")
                                + QString::number(cfopEntrada);
                // One entry line without a usable CFOP takes out the whole product, not just that
                // line. The flag also stops further taking, and so a repeated warning, while the
                // loop goes on adding up what is available.
                remover = true;
                continue;
            }
            l[QStringLiteral("nficfopcod")] = cfop;
            const QString pis = texto(o.value(QStringLiteral("nficstpiscofinscod")));
            if (!devolucao.contains(pis))
                devolucao.insert(pis, codigoPisCofinsDevolucao(Banco, Empresa, pis));
            // Narrower than the missing CFOP: just this line is left out with a warning, and the
            // product stays. The line keeps the entry's code, as the save does the translation
            // itself.
            if (devolucao.value(pis).isEmpty()) {
                r.Avisos << QStringLiteral("O produto: ") + texto(o.value(QStringLiteral("prodes")))
                                + QStringLiteral(" não possui uma CST Pis/Cofins de devolução referente ao CST: ") + pis;
                continue;
            }
            r.Linhas << l;
        }
        // Disponivel is in base units, unlike the item's requested quantity, which is in the main
        // packaging. Notas counts distinct invoices, so two lines of the same one count once.
        item.Disponivel = disponivel;
        item.Notas = int(notas.size());
        if (remover) {
            r.Removidos << item.Produto;
            // Lines accepted before the flag was set are withdrawn too, so a removed product
            // leaves nothing in the result.
            r.Linhas.erase(std::remove_if(r.Linhas.begin(), r.Linhas.end(),
                                          [&](const QVariantMap& l) {
                                              return l.value(QStringLiteral("nfiprocod")).toInt() == item.Produto;
                                          }),
                           r.Linhas.end());
        }
    }
    // Done after the loop, because erasing from Itens while iterating over it would invalidate the
    // loop's reference and iterators.
    Itens.erase(std::remove_if(Itens.begin(), Itens.end(),
                               [&](const TItemCarga& i) { return r.Removidos.contains(i.Produto); }),
                Itens.end());
    return r;
}

// ---- saving -------------------------------------------------------------------------------------------------------

QList<int> GravarDevolucaoCarga(const TDevolucaoCarga& Devolucao, TDatabase* Banco)
{
    // These tests need no database and run before the transaction is opened.
    if (Devolucao.Linhas.isEmpty())
        recusar(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."));
    if (Devolucao.Operacao <= 0)
        recusar(QStringLiteral("Informe a operação."));
    if (Devolucao.Fornecedor <= 0)
        recusar(QStringLiteral("Informe o Fornecedor."));
    if (Devolucao.Motivo <= 0)
        recusar(QStringLiteral("Informe o Motivo da Devolução."));

    // The lines of each source invoice, the invoices in code order (the order of their locks).
    QMap<int, QList<QVariantMap>> porNota;
    // Lines with nothing to return are dropped here, which may leave no invoice at all; the test
    // after the loop repeats the refusal for that case.
    for (const QVariantMap& l : Devolucao.Linhas)
        if (num(l.value(QStringLiteral("qtde_devol"))) > kFolga)
            porNota[l.value(QStringLiteral("nfdevolnfcod")).toInt()] << l;
    if (porNota.isEmpty())
        recusar(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."));

    QList<int> gravadas;
    // A caller may pass its own connection; with a null pointer the one from TControleTransacao is
    // used.
    TDatabase& db = Banco ? *Banco : TControleTransacao::ObterDatabase();
    // All the return invoices of a load go through this one call, from numbering to stock, rather
    // than one call per invoice.
    TControleTransacao::Executar(db, &Devolucao, [&] {
        const int empresa = Devolucao.Empresa, fornecedor = Devolucao.Fornecedor, operacao = Devolucao.Operacao;
        const QVariantMap op =
            LerLinhasDevolucao(db,
                               QStringLiteral("select opnfdes, opnfsta, opnfesp, opnfcfopcode, opnfcfopcodi from opnf "
                                              "where opnfcod = :0"),
                               operacao)
                .value(0);
        // The operation's status decides three things below: whether free stock is checked, the
        // type of emission in the header, and how each line's stock movement is built.
        const QString status = texto(op.value(QStringLiteral("opnfsta")));
        // The returns' NF-e would be refused for a CFOP whose first digit does not suit the supplier's state.
        for (const QList<QVariantMap>& linhas : std::as_const(porNota))
            for (const QVariantMap& l : linhas)
                if (const QString cfop = ConferirCFOPEstadoParceiro(db, l.value(QStringLiteral("nficfopcod")).toInt(),
                                                                    false, empresa, fornecedor);
                    !cfop.isEmpty())
                    recusar(QStringLiteral("Produto %1: ").arg(l.value(QStringLiteral("nfiprocod")).toInt()) + cfop);

        // The invoices to write: one per source, or one holding every source's lines (consolidated).
        QList<QList<QVariantMap>> grupos;
        // Sources 101 and 205 give two groups, or a single one holding both when consolidated.
        // Later steps find a group's number by its position, so the groups must not be reordered
        // after this.
        for (auto it = porNota.cbegin(); it != porNota.cend(); ++it) {
            if (grupos.isEmpty() || !Devolucao.Consolidado)
                grupos << QList<QVariantMap>();
            grupos.last() << it.value();
        }

        // 1. The numbers: the numbering row is the first lock of every invoicing path.
        QList<NumeracaoLayoutNota> numeros;
        // One number per group, in the same order. A layout without a company means that none is
        // set for this operation.
        for (int i = 0; i < grupos.size(); ++i) {
            const NumeracaoLayoutNota n = ProximoNumeroLayoutNota(db, empresa, operacao);
            if (n.Empresa <= 0)
                recusar(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(operacao)
                        + QStringLiteral(" - ") + texto(op.value(QStringLiteral("opnfdes")))
                        + QStringLiteral(" que esteja associado à empresa.") + QStringLiteral("\r\n")
                        + QStringLiteral("Contate o suporte técnico."));
            numeros << n;
        }

        // 2. The source invoices by code, and what each still has returnable read under its lock.
        QHash<QPair<int, int>, double> pedido; // base units by invoice and product
        // The map iterates in ascending invoice code, so two saves that share sources lock them in
        // the same order and do not wait on each other in a circle. A blank status is treated as
        // an invoice that does not exist.
        for (auto it = porNota.cbegin(); it != porNota.cend(); ++it) {
            const QString sta = TravarStatusNota(db, it.key());
            if (sta.isEmpty() || sta == QLatin1String("EX"))
                recusar(QStringLiteral("A nota fiscal de entrada %1 não existe ou está cancelada.").arg(it.key()));
            // Several lines of one product on the same source are added together, since the check
            // below is made per invoice and product, not per line.
            for (const QVariantMap& l : it.value())
                pedido[{it.key(), l.value(QStringLiteral("nfiprocod")).toInt()}] +=
                    num(l.value(QStringLiteral("qtde_devol"))) * num(l.value(QStringLiteral("nfiuvemult")));
        }
        // Read after every source is locked: an earlier reading could miss a return saved while
        // this one waited for its locks.
        const QHash<QPair<int, int>, double> devolvido = devolvidoBase(db, porNota.keys(), 0);
        QHash<int, double> porProduto;
        for (auto it = pedido.cbegin(); it != pedido.cend(); ++it) {
            const double entrada =
                AbrirConsultaValor(db,
                                   QStringLiteral("select coalesce(sum(nfiqtde*coalesce(nullif(nfiuvemult,0),1)),0) from "
                                                  "nfi where nfinfcod = :0 and nfiprocod = :1"),
                                   QVariantList{it.key().first, it.key().second})
                    .toDouble();
            const double livre = entrada - devolvido.value(it.key());
            // If 48 base units came in and 12 went back, 36 are free, and asking for 40 is refused
            // with 36 in the message. The tolerance absorbs the binary error of fractional
            // quantities, and the message never shows less than 0.
            if (it.value() > livre + kFolga)
                recusar(QStringLiteral("A quantidade a devolver do produto %1 é maior que a disponível para devolução "
                                       "na nota fiscal de entrada %2.\r\nQt.Disp.Devolv : %3")
                            .arg(it.key().second)
                            .arg(it.key().first)
                            .arg(FormatFloat(QStringLiteral("#,##0.####"), std::max(livre, 0.0))));
            // Summed across all source invoices, as stock is held per product and not per invoice.
            porProduto[it.key().second] += it.value();
        }

        // 3. The stock rows in product order, then the free stock of what leaves it.
        QList<int> produtos = porProduto.keys();
        // Hash keys come in no fixed order, so they are sorted to keep the locking order the same
        // in every save.
        std::sort(produtos.begin(), produtos.end());
        // Locking comes before the free stock is checked, so the figure checked is read while the
        // rows are held.
        TravarEstoqueProdutos(db, empresa, produtos);
        // An operation that does not move stock skips this check, while its rows are locked all
        // the same.
        if (MovimentaEstoqueVenda(status)) {
            QList<TItemEstoqueLivre> livres;
            for (int p : produtos) {
                QString descricao;
                for (const QVariantMap& l : Devolucao.Linhas)
                    if (l.value(QStringLiteral("nfiprocod")).toInt() == p)
                        descricao = texto(l.value(QStringLiteral("prodes")));
                livres << TItemEstoqueLivre{p, descricao, porProduto.value(p)};
            }
            ConferirEstoqueLivreExclusao(db, empresa, livres);
        }

        const QString estadoEmpresa = estado(db, empresa), estadoFornecedor = estado(db, fornecedor);
        // Taken once from the server, so every invoice and line of this save carries the same
        // moment whatever the workstation's clock says.
        const QDateTime agora = ObterDataHoraServidor(db);
        QList<TEntradaEstoqueNota> saidas;
        for (int indice = 0; indice < grupos.size(); ++indice) {
            const QList<QVariantMap>& linhasNota = grupos.at(indice);
            const NumeracaoLayoutNota& n = numeros.at(indice);
            const QVariantMap& primeira = linhasNota.first();
            // A sequence does not go back with a rollback in PostgreSQL, so gaps in these codes
            // are normal after a failed save.
            const int nfcod = AbrirConsultaValor(db, QStringLiteral("select nextval ('nf_nfcod_seq')")).toInt();
            // The status is written as FT from the start. A chosen departure date gets the
            // server's time of day, and without a valid one the departure is the moment of issue.
            // The totals are added to this map after the lines are worked out.
            QVariantMap nf{{QStringLiteral("nfcod"), nfcod},
                           {QStringLiteral("nfempparcod"), empresa},
                           {QStringLiteral("nfparcod"), fornecedor},
                           {QStringLiteral("nfnum"), n.Numero},
                           {QStringLiteral("nfserie"), n.Serie},
                           {QStringLiteral("nfopnfcod"), operacao},
                           {QStringLiteral("nftranspcod"), Devolucao.Transportadora},
                           {QStringLiteral("nfveicod"), Devolucao.Veiculo},
                           {QStringLiteral("nfobs"), Devolucao.Observacao},
                           {QStringLiteral("nfsta"), QStringLiteral("FT")},
                           {QStringLiteral("nfcadusuparcod"), Devolucao.Usuario},
                           {QStringLiteral("nfcadhorario"), agora},
                           {QStringLiteral("nfdtemi"), agora},
                           {QStringLiteral("nfdtsai"),
                            Devolucao.DataSaida.isValid() ? QDateTime(Devolucao.DataSaida, agora.time()) : agora},
                           {QStringLiteral("nfhrsai"), agora.time()},
                           {QStringLiteral("nftipofrete"), Devolucao.TipoFrete},
                           {QStringLiteral("nfmodelo"), Devolucao.Modelo.left(2)},
                           {QStringLiteral("nftipoemissao"),
                            status == QLatin1String("GC") || status == QLatin1String("C") ? QStringLiteral("P")
                                                                                          : QStringLiteral("T")},
                           {QStringLiteral("nfespecie"), texto(op.value(QStringLiteral("opnfesp"))).left(2)},
                           // Consolidated, the header names the first source; each line names its own.
                           {QStringLiteral("nfdevolnfcod"), primeira.value(QStringLiteral("nfdevolnfcod"))},
                           // No sales order: the source is nfdevolnfcod (the entry's code here would tie the
                           // return to whichever order has that code).
                           {QStringLiteral("nfpvcod"), QVariant()},
                           {QStringLiteral("nfdevolnum"), primeira.value(QStringLiteral("origem_num"))},
                           {QStringLiteral("nfdevolserie"), primeira.value(QStringLiteral("origem_serie"))},
                           // The reason asked for is kept with the return.
                           {QStringLiteral("nfmotivdevolnfcod"), Devolucao.Motivo}};
            QMap<QString, double> total;
            QList<QVariantMap> itens;
            int seq = 0;
            for (const QVariantMap& l : linhasNota) {
                // Changes go to the copy while l keeps the entry's figures, which the scaling
                // below still reads after quantity and value have been replaced in i.
                QVariantMap i = l;
                const double qtde = num(l.value(QStringLiteral("nfiqtde")));
                const double devol = num(l.value(QStringLiteral("qtde_devol")));
                // Example: an entry line of 10 units worth 250.00 with 25.00 of IPI, 4 returned.
                // The factor is 0.4, the unit price 25.0000, the line value 100.00 and the IPI
                // 10.00. An entry quantity of 0 gives 0 instead of a division by zero.
                const double fator = qtde > 0 ? devol / qtde : 0;
                const double unit = qtde > 0 ? ArredondarValor(num(l.value(QStringLiteral("nfivl"))) / qtde, 4) : 0;
                i[QStringLiteral("nfinfcod")] = nfcod;
                // Ties the line to its own source. devolvidoBase and linhasOrigem look here first
                // when they count what was already returned.
                i[QStringLiteral("nfidevolnfcod")] = l.value(QStringLiteral("nfdevolnfcod"));
                i[QStringLiteral("nfiseq")] = ++seq; // 1 to n on each return invoice
                i[QStringLiteral("nfinfnum")] = n.Numero;
                i[QStringLiteral("nfinfserie")] = n.Serie;
                i[QStringLiteral("nfinfparcod")] = fornecedor;
                i[QStringLiteral("nfinfempparcod")] = empresa;
                i[QStringLiteral("nfiqtde")] = devol;
                i[QStringLiteral("nfivlunit")] = unit;
                // Worked from the rounded unit price so that quantity times price agrees with the
                // line: 100.00 over 3 units gives 33.3333, and 2 returned give 66.67.
                i[QStringLiteral("nfivl")] = ArredondarValor(unit * devol, 2);
                for (const char* c : kColunasProporcionais)
                    i[QLatin1String(c)] = ArredondarValor(num(l.value(QLatin1String(c))) * fator, 2);
                // The line arrives with the entry's code, so the translation happens exactly once,
                // here.
                i[QStringLiteral("nficstpiscofinscod")] =
                    codigoPisCofinsDevolucao(db, empresa, texto(l.value(QStringLiteral("nficstpiscofinscod"))));
                // No IPI code on the entry stays null on the return. A code listed without a
                // return counterpart becomes 99.
                const QString cstIpi = texto(l.value(QStringLiteral("nficstipicod")));
                i[QStringLiteral("nficstipicod")] =
                    cstIpi.isEmpty() ? QVariant()
                                     : QVariant(texto(AbrirConsultaValor(db,
                                                                         QStringLiteral("select coalesce(cst_ipi_devol,'99') "
                                                                                        "from cst_ipi where cst_ipicod = :0"),
                                                                         cstIpi)));
                // Three sources in order: the return CFOP registered for the line's CFOP, the
                // operation's one for the supplier's state, and last the line's own CFOP as it
                // came.
                int cfop = AbrirConsultaValor(db, QStringLiteral("select cfop_devolucao from cfop where cfopcod = :0 "),
                                              l.value(QStringLiteral("nficfopcod")))
                               .toInt();
                if (cfop <= 0)
                    cfop = (estadoEmpresa == estadoFornecedor ? op.value(QStringLiteral("opnfcfopcode"))
                                                              : op.value(QStringLiteral("opnfcfopcodi")))
                               .toInt();
                if (cfop <= 0)
                    cfop = l.value(QStringLiteral("nficfopcod")).toInt();
                i[QStringLiteral("nficfopcod")] = cfop;
                i[QStringLiteral("nficadusuparcod")] = Devolucao.Usuario;
                i[QStringLiteral("nficadhorario")] = agora;
                // Reads from the scaled copy, so the header sums amounts already rounded to the
                // cent and matches the lines as they are stored.
                const auto v = [&i](const char* c) { return num(i.value(QLatin1String(c))); };
                total[QStringLiteral("nfvl")] += v("nfivl") + v("nfivlipi") + v("nfivlicmsst");
                for (const auto& [cab, lin] :
                     {std::pair{"nfbcicms", "nfibcicms"}, {"nfvlicms", "nfivlicms"}, {"nfbcicmsst", "nfibcicmsst"},
                      {"nfvlicmsst", "nfivlicmsst"}, {"nfvlipi", "nfivlipi"}, {"nfvlisento", "nfivlisento"},
                      {"nfvloutros", "nfivloutros"}, {"nfvldesc", "nfivldesc"}, {"nfvlfrete", "nfivlfrete"},
                      {"nfvlseguro", "nfivlseguro"}, {"nfvlpro", "nfivl"}, {"nfvloutrasdesp", "nfivldesprat"}})
                    total[QLatin1String(cab)] += v(lin);
                const QVariantMap peso =
                    LerLinhasDevolucao(db,
                                       QStringLiteral("select uvepesobruto, uvepesoliq, uvevolume from uve where "
                                                      "uveprocod = :0 and uvecod = :1"),
                                       QVariantList{i.value(QStringLiteral("nfiprocod")), i.value(QStringLiteral("nfiuvecod"))})
                        .value(0);
                // Weights and volume are registered per packaging, and the row is that of the
                // line's own packaging, so the returned quantity multiplies them without
                // conversion to base units. A packaging that is not found adds 0.
                total[QStringLiteral("nfpesobruto")] += num(peso.value(QStringLiteral("uvepesobruto"))) * devol;
                total[QStringLiteral("nfpesoliq")] += num(peso.value(QStringLiteral("uvepesoliq"))) * devol;
                total[QStringLiteral("nfvol")] += num(peso.value(QStringLiteral("uvevolume"))) * devol;
                itens << i;
            }
            // The header can be inserted only now, as its totals depend on every line. Rounding to
            // four places clears the binary residue of the sums.
            for (auto t = total.cbegin(); t != total.cend(); ++t)
                nf[t.key()] = ArredondarValor(t.value(), 4);
            InserirLinhaDevolucao(db, "nf", kColunasCabecalho, nf);
            for (const QVariantMap& i : itens) {
                InserirLinhaDevolucao(db, "nfi", kColunasItem, i);
                // Built from the finished return line, so the movement uses the returned quantity,
                // with S as its direction. Movements of all invoices are collected and posted
                // together after the loop.
                TEntradaEstoqueNota s = MovimentoLinhaDevolucao(i, empresa, QStringLiteral("S"), status);
                s.Rotina = QString::fromUtf8(kTituloDevFornCar);
                s.Historico = QString::fromUtf8(kHistoricoDevFornCar);
                s.TipoOrigem = QStringLiteral("DEVOLUCAO FORNECEDOR");
                s.Documento = nfcod;
                s.Usuario = Devolucao.Usuario;
                s.Parceiro = fornecedor;
                s.Operacao = operacao;
                saidas << s;
            }
            InserirLinhaDevolucao(db, "nfe", kColunasNFe,
                                  {{QStringLiteral("nfecadusuparcod"), Devolucao.Usuario},
                                   {QStringLiteral("nfecadhorario"), agora},
                                   {QStringLiteral("nfenfempparcod"), empresa},
                                   {QStringLiteral("nfenfparcod"), fornecedor},
                                   {QStringLiteral("nfenfnum"), n.Numero},
                                   {QStringLiteral("nfenfserie"), n.Serie},
                                   {QStringLiteral("nfenfcod"), nfcod}});
            // Every source the invoice returns, once each.
            QString observacao = Devolucao.Observacao;
            QSet<int> referidas;
            for (const QVariantMap& l : linhasNota) {
                // Lines of the same source may be many, but its number, series and issue date are
                // written once, from the first of its lines.
                if (referidas.contains(l.value(QStringLiteral("nfdevolnfcod")).toInt()))
                    continue;
                referidas.insert(l.value(QStringLiteral("nfdevolnfcod")).toInt());
                observacao += QStringLiteral("\r\n") + QStringLiteral("Retorno referente à ") + QStringLiteral("Nota: ")
                              + texto(l.value(QStringLiteral("origem_num"))) + QStringLiteral("  ")
                              + QStringLiteral("Serie:") + texto(l.value(QStringLiteral("origem_serie")))
                              + QStringLiteral("  ") + QStringLiteral("De : ")
                              + l.value(QStringLiteral("origem_dtemi")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
            }
            GravarObservacaoNota(db, nfcod, observacao);
            gravadas << nfcod;
        }
        // The goods out in product order (their rows are locked already).
        std::stable_sort(saidas.begin(), saidas.end(),
                         [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) { return a.Produto < b.Produto; });
        // Posted in one call for all the returns, after every header, line and note text has been
        // written.
        EntrarEstoqueNotas(db, saidas);
    });
    // Codes of the return invoices in the order of their groups, ascending by source invoice; a
    // consolidated save gives a single code.
    return gravadas;
}

} // namespace tavoren
