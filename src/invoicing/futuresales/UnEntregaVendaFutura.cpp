/*
 * Records a delivery against a future sale as a new invoice and takes the goods out of stock, all
 * in one transaction. GravarEntregaVendaFutura validates the request, draws the number, locks the
 * sale and reads what remains of it. It then derives each item's values from the sale's matching
 * item in proportion to the quantity and sums them into the header. The invoice rows, the client's
 * kept stock, the goods and the lots follow in that order, and a refusal at any of these steps
 * leaves before Confirmar.
 */
#include "UnEntregaVendaFutura.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

namespace tavoren {

namespace {

// Goes on the movements of goods and of lots alike, whereas kTipoOrigem is set on the goods
// movements only.
const char* const kHistorico = "LANCAMENTO DE VENDA FUTURA";
const char* const kTipoOrigem = "ENTREGA FUTURA";

// The columns a delivery writes of each table (nfobs has its own statement).
const char* const kColunasCabecalho =
    "nfcadusuparcod,nfcadhorario,nfaltusuparcod,nfalthorario,nfcod,nfempparcod,nfparcod,nfnum,nfserie,nfsta,nfdtemi,"
    "nfdtsai,nfhrsai,nfopnfcod,nfespecie,nftipoemissao,nfmodelo,nfvl,nfvlpro,nfbcicms,nfvlicms,nfbcicmsst,"
    "nfvlicmsst,nfvlfrete,nfvlseguro,nfvldesc,nfvloutrasdesp,nfvlipi,nfvlisento,nfvloutros,nftipofrete,"
    "nfpesobruto,nfpesoliq,nfvol,nfnumvol,nfpvcod,nfplpgcod,nftccod,nfrcaparcod,nfsupparcod,nfrcaauxparcod,"
    "nfcarcod,nfcarcodorig,nfordcar,nftranspcod,nfveicod,nfmotparcod,nfconhecfretecod,nfpccod,nfdevolnum,"
    "nfdevolserie,nfmotivdevolnfcod,nfdevolnfcod,nfvendfutnum,nfvendfutserie,nfvendfutnfcod";
// inserirLinhas splits this list at the commas and looks each name up in the row, so it must hold
// no spaces and each piece must keep its closing comma. A value set on an item but not named here
// is silently left out of the insert.
const char* const kColunasItem =
    "nficadusuparcod,nficadhorario,nfialtusuparcod,nfialthorario,nfinfempparcod,nfinfparcod,nfinfnum,nfinfserie,"
    "nfinfcod,nfiprocod,nfiuvecod,nfiuvedes,nfiuveun,nfiuvemult,nfiqtde,nfivltabunit,nfivlunit,nfivl,nfivlfrete,"
    "nfivldesc,nfivldesprat,nfivldespnrat,nficustocompra,nficustoreal,nfiforparcod,nficfopcod,nficstcod,"
    "nficsosncod,nfialiqcredsn,nfivlcredicmssn,nfibcicms,nfivlpautaicms,nfipercredbcicms,nfialiqicms,nfivlicms,"
    "nfibcicmsst,nfivlpautaicmsst,nfipercredbcicmsst,nfialiqicmsst,nfivlicmsst,nficstipicod,nfialiqipi,nfivlipi,"
    "nfivlpautaipi,nficstpiscofinscod,nfialiqpis,nfivlpautapis,nfivlpis,nfialiqcofins,nfivlpautacofins,"
    "nfivlcofins,nfivloutrasdesp,nfivlisento,nfivloutros,nfivlseguro,nfivlfreteconhecfrete,nfiaprovcredicms,"
    "nfibcpis,nfibccofins,nfibcqtpis,nfibcqtcofins,nfipuvecod,nfipuvedes,nfipuveun,nfipuvemult,nfipqtde,"
    "nfipvltabunit,nfipvlunit,nfiuvenf,nfiseq,nfivloutrasdespforn,nfialiqiva,nfiqtdedevolpend,"
    "nfiqtdedevolreprocesso";
const char* const kColunasLote =
    "nfilotecadusuparcod,nfilotecadhorario,nfilotealtusuparcod,nfilotealthorario,nfilotenfempparcod,"
    "nfilotenfparcod,nfilotenfnum,nfilotenfserie,nfilotenfcod,nfiloteprocod,nfiloteuvecod,nfiloteuvedes,"
    "nfiloteuveun,nfiloteuvemult,nfilotelotecod,nfiloteqtde,nfilotepuvecod,nfilotepuvedes,nfilotepuveun,"
    "nfilotepuvemult,nfilotepqtde,nfiloteuvenf";
const char* const kColunasNFe = "nfenfcod,nfenfempparcod,nfenfnum,nfenfserie,nfenfparcod,nfecadhorario,nfecadusuparcod";

QString s(const char* c)
{
    return QString::fromLatin1(c);
}

double num(const QVariantMap& r, const char* c)
{
    return NumeroDevolucao(r.value(s(c)));
}

QString texto(const QVariantMap& r, const char* c)
{
    return TextoDevolucao(r.value(s(c)));
}

QString quantidade(double q)
{
    return FormatFloat(QStringLiteral("#,##0.####"), q);
}

// A product and packaging (and lot) as a key of the save's readings.
using Chave = std::tuple<int, int, int>;

// What remains of each item (lot 0) or lot of the sale, read once per save: its quantity on the sale less what the
// deliveries not cancelled took of it.
QMap<Chave, double> restantes(TDatabase& db, int venda, int empresa)
{
    // Both readings fill one map, items under lot 0 and lots under their own code. Each side is
    // summed before the join, so a product and packaging on two sale rows is not counted twice: 10
    // sold and deliveries of 4 and 3 leave 3.
    QMap<Chave, double> r;
    // The two statements take the same three parameters in the same order, which lets one list of
    // values serve both.
    const auto ler = [&](const QString& sql) {
        TQuery q(sql);
        q.SetDatabase(&db);
        q.Open(QVariantList{venda, venda, empresa});
        for (q.First(); !q.Eof(); q.Next())
            r.insert(Chave{q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger()},
                     q.Fields(3).AsFloat());
    };
    // The left join with coalesce keeps items that no delivery has touched yet, with their full
    // quantity. Leaving out "EX" deliveries gives a cancelled delivery's quantity back to the
    // sale.
    ler(QStringLiteral("select v.p, v.u, 0, v.q - coalesce(e.q, 0) from (select nfiprocod as p, nfiuvecod as u, "
                       "sum(nfiqtde) as q from nfi where nfinfcod = :0 group by 1, 2) v left join (select d.nfiprocod as p, "
                       "d.nfiuvecod as u, sum(d.nfiqtde) as q from nf e join nfi d on d.nfinfcod = e.nfcod where "
                       "e.nfvendfutnfcod = :1 and e.nfempparcod = :2 and e.nfsta <> 'EX' group by 1, 2) e on e.p = v.p and "
                       "e.u = v.u"));
    // The filter on null lots keeps rows without a lot out of the map, where lot 0 stands for the
    // item's total.
    ler(QStringLiteral("select v.p, v.u, v.l, v.q - coalesce(e.q, 0) from (select nfiloteprocod as p, nfiloteuvecod as "
                       "u, nfilotelotecod as l, sum(nfiloteqtde) as q from nfilote where nfilotenfcod = :0 group by 1, 2, 3) "
                       "v left join (select d.nfiloteprocod as p, d.nfiloteuvecod as u, d.nfilotelotecod as l, "
                       "sum(d.nfiloteqtde) as q from nf e join nfilote d on d.nfilotenfcod = e.nfcod where "
                       "e.nfvendfutnfcod = :1 and e.nfempparcod = :2 and e.nfsta <> 'EX' group by 1, 2, 3) e on e.p = v.p "
                       "and e.u = v.u and e.l = v.l where v.l is not null"));
    return r;
}

// The rows into `tabela`, a statement per set of columns they fill (usually one for all): each row's values that are
// not null, bound as one JSON array read back into the table's row type, so that a column a row leaves out keeps its
// default as an insert naming the row's own columns would.
void inserirLinhas(TDatabase& db, const char* tabela, const char* colunas, const QList<QVariantMap>& linhas)
{
    const QStringList todas = QString::fromLatin1(colunas).split(u',');
    QMap<QString, QJsonArray> grupos;
    // Rows are grouped by the exact columns they fill. Of three rows where two fill the same
    // columns and the third one more, two go in one statement and the third in another. Order is
    // kept within a group, but the groups themselves run in the order of their column lists.
    for (const QVariantMap& r : linhas) {
        QStringList presentes;
        QJsonObject o;
        for (const QString& c : todas) {
            const QVariant v = r.value(c);
            // A null must not be listed, because naming the column would store an explicit null in
            // place of the column's default.
            if (!v.isValid() || v.isNull())
                continue;
            presentes << c;
            o.insert(c, QJsonValue::fromVariant(v));
        }
        grupos[presentes.join(u',')].append(o);
    }
    // Only table and column names, which come from this code's constants, are put into the text of
    // the statement. The values travel as one bound parameter, and the table's row type turns the
    // JSON back into the column types.
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g)
        ExecutarComando(db,
                        QStringLiteral("insert into %1 (%2) select %2 from jsonb_populate_recordset(null::%1, "
                                       "cast(:0 as jsonb))")
                            .arg(QLatin1String(tabela), g.key()),
                        QString::fromUtf8(QJsonDocument(g.value()).toJson(QJsonDocument::Compact)));
}

// A value read once per save and kept by its key (a party's state, a situation code's return code).
template <class K> QString lembrar(QHash<K, QString>& memoria, const K& chave, const std::function<QString()>& ler)
{
    // An empty answer is stored like any other, so a key that finds nothing is still queried only
    // once per save.
    auto i = memoria.find(chave);
    if (i == memoria.end())
        i = memoria.insert(chave, ler());
    return *i;
}

} // namespace

QString MensagemSomaLotesEntrega(int Produto, double SomaLotes, double Quantidade)
{
    return QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos "
                          "lotes. \r\n Produto : ")
           + QString::number(Produto) + QStringLiteral("\r\n") + QStringLiteral(" Quantidade devolvida calculada nos lotes  : ")
           + FormatFloat(QStringLiteral("0.####"), SomaLotes) + QStringLiteral("\r\n")
           + QStringLiteral(" Quantidade devolvida no item : ") + FormatFloat(QStringLiteral("0.####"), Quantidade);
}

// Parameters are bound by number here, so :0 appears twice but is passed once. With 10 sold, one
// delivery of 4 and a cancelled one of 3, the answer is 6. Each sum falls back to 0, so the
// subtraction never yields null.
double QuantidadeRestanteEntrega(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem)
{
    return AbrirConsultaValorPorNumero(
               Banco,
               QStringLiteral("select coalesce((select sum(nfiqtde) from nfi where nfinfcod = :0 and nfiprocod = :2 "
                              "and nfiuvecod = :3), 0) - coalesce((select sum(i.nfiqtde) as devqtde from nf e join nfi i "
                              "on i.nfinfcod = e.nfcod where e.nfvendfutnfcod = :0 and e.nfempparcod = :1 and "
                              "i.nfiprocod = :2 and i.nfiuvecod = :3 and e.nfsta <> 'EX'), 0)"),
               QVariantList{Venda, Empresa, Produto, Embalagem})
        .toDouble();
}

double QuantidadeRestanteLoteEntrega(TDatabase& Banco, int Venda, int Produto, int Embalagem, int Lote)
{
    return AbrirConsultaValorPorNumero(
               Banco,
               QStringLiteral("select coalesce((select sum(nfiloteqtde) from nfilote where nfilotenfcod = :0 and "
                              "nfiloteprocod = :1 and nfiloteuvecod = :2 and nfilotelotecod = :3), 0) - "
                              "coalesce((select sum(l.nfiloteqtde) from nf e join nfilote l on l.nfilotenfcod = e.nfcod "
                              "where e.nfvendfutnfcod = :0 and e.nfsta <> 'EX' and l.nfiloteprocod = :1 and "
                              "l.nfiloteuvecod = :2 and l.nfilotelotecod = :3), 0)"),
               QVariantList{Venda, Produto, Embalagem, Lote})
        .toDouble();
}

// Holds the checks that need only the request and the two operations. The quantities still to be
// delivered are not compared here, because they can be relied on only once the sale is locked.
void ValidarEntregaVendaFutura(TDatabase& Banco, const TEntregaVendaFutura& Entrega)
{
    const QVariantMap& nf = Entrega.Cabecalho;
    const int operacao = nf.value(QStringLiteral("nfopnfcod")).toInt();
    if (operacao <= 0)
        RecusarDevolucao(QStringLiteral("Informe a operação da nota fiscal de venda futura."));
    // Lines with quantity zero are allowed and skipped later, but at least one line must deliver
    // something.
    if (std::none_of(Entrega.Itens.cbegin(), Entrega.Itens.cend(),
                     [](const QVariantMap& r) { return num(r, "nfiqtde") > 0; }))
        RecusarDevolucao(QStringLiteral("Informe a qtde do(s) produto(s)."));
    const QString statusVenda = TextoDevolucao(
        AbrirConsultaValor(Banco,
                           QStringLiteral("select opnfsta from opnf join nf on nfopnfcod = opnfcod where nfcod = :0"),
                           nf.value(QStringLiteral("nfvendfutnfcod"))))
                                    .left(2);
    const QString statusEntrega = StatusOperacaoNota(Banco, operacao).left(2);
    // The rule works one way: a sale in status "G" demands a delivery operation in "G", while a
    // "G" delivery for a sale in another status passes this test.
    if (statusVenda == QLatin1String("G") && statusEntrega != QLatin1String("G"))
        RecusarDevolucao(QStringLiteral("Esta operação não é compatível com a venda futura parcial."));
    for (const QVariantMap& r : Entrega.Itens) {
        const double qtde = num(r, "nfiqtde");
        if (qtde <= 0)
            continue;
        const int produto = r.value(QStringLiteral("nfiprocod")).toInt(), embalagem = r.value(QStringLiteral("nfiuvecod")).toInt();
        double soma = 0;
        int lotes = 0;
        for (const QVariantMap& l : Entrega.Lotes)
            if (l.value(QStringLiteral("nfiloteprocod")).toInt() == produto
                && l.value(QStringLiteral("nfiloteuvecod")).toInt() == embalagem) {
                ++lotes;
                soma += num(l, "nfiloteqtde");
            }
        // Lots are compared only when the request has some for the product and packaging, so an
        // item without lots passes. Shortfall and excess both refuse: lots of 4 and 5 against an
        // item of 10 give 9 and stop the save. The tolerance absorbs binary fractions, such as 0.1
        // + 0.2 not being exactly 0.3.
        if (lotes > 0 && std::abs(soma - qtde) > 1e-9)
            RecusarDevolucao(MensagemSomaLotesEntrega(produto, soma, qtde));
    }
}

// Returns the new invoice's code. The header is changed in place, so after a failure
// Entrega.Cabecalho may already hold a number, a code and totals that were never stored; items and
// lots are worked on as copies and stay as the caller gave them.
int GravarEntregaVendaFutura(TEntregaVendaFutura& Entrega, TDatabase* Banco)
{
    int dono = 0;
    TTransacaoDevolucao t(Banco, &dono);
    // All reads and writes below go through this connection, which keeps them inside the
    // transaction and under its locks.
    TDatabase& db = t.Banco();
    // Runs before the number is drawn, so a request that fails these checks never holds the
    // numbering row.
    ValidarEntregaVendaFutura(db, Entrega);
    QVariantMap& nf = Entrega.Cabecalho;
    const int empresa = nf.value(QStringLiteral("nfempparcod")).toInt();
    const int operacao = nf.value(QStringLiteral("nfopnfcod")).toInt();
    const int venda = nf.value(QStringLiteral("nfvendfutnfcod")).toInt();

    // The number first (the numbering row is the first lock of every invoicing path); a failure below gives it back.
    const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(db, empresa, operacao);
    // A company of zero or less in the result means that no numbering layout was found for the
    // operation.
    if (seq.Empresa <= 0)
        RecusarDevolucao(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(operacao)
                         + QStringLiteral(" - ") + DescricaoOperacaoNota(db, operacao)
                         + QStringLiteral(" que esteja associado à empresa.") + QStringLiteral("\r\n")
                         + QStringLiteral("Contate o suporte técnico."));
    nf[QStringLiteral("nfnum")] = seq.Numero;
    nf[QStringLiteral("nfserie")] = seq.Serie;
    // A sequence is not rolled back, so a failed save leaves a gap in nfcod, unlike the invoice
    // number, which is given back.
    const int nfcod = AbrirConsultaValor(db, QStringLiteral("select nextval ('nf_nfcod_seq')")).toInt();
    nf[QStringLiteral("nfcod")] = nfcod;
    nf[QStringLiteral("nftipoemissao")] = QStringLiteral("P");
    nf[QStringLiteral("nfmodelo")] = QStringLiteral("55");
    const QVariantList op =
        AbrirConsultaValor(db, QStringLiteral("Select opnfsta,opnfesp from opnf where opnfcod = :0"), operacao).toList();
    const QString statusOperacao = TextoDevolucao(op.value(0)).left(2);
    nf[QStringLiteral("nfespecie")] = op.value(1);
    // The item loop adds onto these fields, so they must start from zero; totals already in the
    // caller's header would otherwise be counted a second time.
    for (const char* c : {"nfvl", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlpro", "nfvlfrete",
                          "nfvlseguro", "nfvloutrasdesp", "nfvldesc", "nfvlipi", "nfvlisento", "nfvloutros",
                          "nfpesobruto", "nfpesoliq", "nfvol"})
        nf[s(c)] = 0.0;

    // The sale held until the commit: what other deliveries took of it is read under this lock.
    const QString statusVenda = TravarStatusNota(db, venda);
    if (statusVenda.isEmpty() || statusVenda == QLatin1String("EX"))
        RecusarDevolucao(QStringLiteral("A nota fiscal de venda não existe ou está cancelada."));
    const QList<QVariantMap> itensVenda =
        LerLinhasDevolucao(db, QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiprocod"), venda);

    // Must come after the lock on the sale. Read earlier, two deliveries saved at once could both
    // see 10 remaining and each take 8.
    const QMap<Chave, double> restante = restantes(db, venda, empresa);
    QHash<int, QString> estados;
    QHash<QString, QString> cstsIpi, cstsPis;
    // The weights of the sale's packagings.
    QMap<std::pair<int, int>, QVariantMap> pesos;
    // The rows are selected by packaging code alone, so the map is keyed by product as well to
    // pick the right one.
    for (const QVariantMap& u : LerLinhasDevolucao(db,
                                                   QStringLiteral("select uveprocod, uvecod, uvepesobruto, uvepesoliq, "
                                                                  "uvevolume from uve where uvecod in (select nfiuvecod "
                                                                  "from nfi where nfinfcod = :0)"),
                                                   venda))
        pesos.insert({u.value(QStringLiteral("uveprocod")).toInt(), u.value(QStringLiteral("uvecod")).toInt()}, u);

    QList<QVariantMap> itens;
    int seqItem = 0;
    // Each row is a copy, completed here and kept in `itens`, which then feeds both the inserts
    // and the stock movements.
    for (QVariantMap r : Entrega.Itens) {
        const double qtde = num(r, "nfiqtde");
        if (qtde <= 0)
            continue;
        const int produto = r.value(QStringLiteral("nfiprocod")).toInt();
        const int embalagem = r.value(QStringLiteral("nfiuvecod")).toInt();
        const double resta = restante.value(Chave{produto, embalagem, 0}, 0.0);
        // A product and packaging that the sale does not have reads as 0 remaining and is refused
        // too. The message shows a negative remainder as 0.
        if (qtde > resta + 1e-9)
            RecusarDevolucao(QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.\r\n"
                                            "Produto : ")
                             + QString::number(produto) + QStringLiteral("\r\nQt.Disp.p/Entrega : ")
                             + quantidade(std::max(resta, 0.0)));
        const auto achado = std::find_if(itensVenda.cbegin(), itensVenda.cend(), [&](const QVariantMap& v) {
            return v.value(QStringLiteral("nfiprocod")).toInt() == produto
                   && v.value(QStringLiteral("nfiuvecod")).toInt() == embalagem;
        });
        r[QStringLiteral("nfinfcod")] = nfcod;
        // Counts only the lines really delivered, so skipped ones leave no gap in the sequence.
        r[QStringLiteral("nfiseq")] = ++seqItem;
        r[QStringLiteral("nfinfnum")] = seq.Numero;
        r[QStringLiteral("nfinfserie")] = seq.Serie;
        r[QStringLiteral("nfinfempparcod")] = empresa;
        r[QStringLiteral("nficadusuparcod")] = nf.value(QStringLiteral("nfcadusuparcod"));
        r[QStringLiteral("nficadhorario")] = nf.value(QStringLiteral("nfcadhorario"));
        r[QStringLiteral("nfiqtdedevolpend")] = 0.0;
        r[QStringLiteral("nfiqtdedevolreprocesso")] = 0.0;
        // The quantity times the packaging's multiplier: 3 packages with multiplier 12 give 36.
        r[QStringLiteral("nfipqtde")] = qtde * num(r, "nfiuvemult");
        if (achado != itensVenda.cend()) {
            const QVariantMap& v = *achado;
            const double qtdeVenda = num(v, "nfiqtde");
            // The sale's value of a column for the quantity delivered, rounded once to the cent (a half to even).
            const auto P = [&](const char* c) {
                // Multiplies before dividing and rounds only the result: 100.00 on a sale of 8,
                // delivering 3, gives 37.50. A sale quantity of zero gives 0 instead of a division
                // by zero.
                return qtdeVenda == 0 ? 0.0 : ArredondarValor(num(v, c) * qtde / qtdeVenda, 2);
            };
            // Freight and discount are shared out like every other value: a delivery carrying the whole of them
            // would count them again on each delivery of the sale.
            for (const char* c : {"nfivl", "nfibcicms", "nfivlicms", "nfibcpis", "nfivlpis", "nfibccofins",
                                  "nfivlcofins", "nficustocompra", "nficustoreal", "nfivlisento", "nfivldesprat",
                                  "nfivldespnrat", "nfivlseguro", "nfivlipi", "nfivlfrete", "nfivldesc"})
                r[s(c)] = P(c);
            const int parceiro = v.value(QStringLiteral("nfinfparcod")).toInt();
            // The state comes from the municipality of the partner on the sale's item, and is kept
            // by partner so that items sharing one cost a single query.
            const QString uf = lembrar<int>(estados, parceiro, [&] {
                return TextoDevolucao(AbrirConsultaValor(
                    db, QStringLiteral("select munufsigla from mun where muncod = (select parmuncod from par where parcod = :0)"),
                    parceiro));
            });
            if (uf != QLatin1String("DF")) {
                // A rate does not depend on the quantity and is copied as it is; only amounts go
                // through P.
                r[QStringLiteral("nfialiqicmsst")] = v.value(QStringLiteral("nfialiqicmsst"));
                for (const char* c : {"nfibcicmsst", "nfivlicmsst", "nfivloutros", "nfivloutrasdesp"})
                    r[s(c)] = P(c);
            } else {
                // The Federal District takes no substituted ICMS here: the sale's share of it goes as other expenses.
                for (const char* c : {"nfialiqicmsst", "nfibcicmsst", "nfivlicmsst"})
                    r[s(c)] = 0.0;
                r[QStringLiteral("nfivloutros")] = P("nfivloutros");
                // The invoice total adds substituted ICMS and other expenses alike, so moving the
                // share keeps it in nfvl: 12.00 on a sale of 10, delivering 5, puts 6.00 here.
                r[QStringLiteral("nfivloutrasdesp")] = P("nfivlicmsst");
            }
            const QString cstIpi = texto(v, "nficstipicod");
            // The sale's code is replaced by its return code, with '99' both when the code is not
            // registered and when its return code is null. An empty code stays null, and
            // inserirLinhas then leaves the column out.
            r[QStringLiteral("nficstipicod")] =
                cstIpi.isEmpty() ? QVariant() : QVariant(lembrar<QString>(cstsIpi, cstIpi, [&] {
                    return TextoDevolucao(AbrirConsultaValor(db,
                                                             QStringLiteral("select coalesce((select coalesce(cst_ipi_devol,"
                                                                            "'99') from cst_ipi where cst_ipicod = :0), '99')"),
                                                             cstIpi));
                }));
            const QString cstPis = texto(v, "nficstpiscofinscod");
            if (cstPis.isEmpty()) {
                r[QStringLiteral("nficstpiscofinscod")] = QVariant();
            } else {
                // The return code depends on the tax regime of the company, hence the join through
                // emp. The company is fixed for the whole save, so the CST alone is enough as the
                // key of the memory.
                const QString devolucao = lembrar<QString>(cstsPis, cstPis, [&] {
                    return TextoDevolucao(AbrirConsultaValor(
                        db,
                        QStringLiteral("select cstpiscofins_cstdevol from cstpiscofins join regtrib on regtribcod = "
                                       "cstpiscofins_regtribcod join emp on empregtribcod = regtribcod and empparcod = :0 "
                                       "where cstpiscofins_cod = :1"),
                        QVariantList{empresa, cstPis}));
                });
                // Unlike the IPI code there is no fallback value: a CST without a return code
                // stops the whole delivery.
                if (devolucao.isEmpty())
                    RecusarDevolucao(QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:")
                                     + cstPis);
                r[QStringLiteral("nficstpiscofinscod")] = devolucao;
            }
        }
        const auto somar = [&](const char* cabecalho, double valor) { nf[s(cabecalho)] = num(nf, cabecalho) + valor; };
        const auto x = [&](const char* c) { return num(r, c); };
        // Goods, freight, insurance, substituted ICMS, IPI and other expenses, less the discount:
        // 100 + 10 + 0 + 6 + 5 + 4 - 20 = 105. The ordinary ICMS, nfivlicms, is not added.
        somar("nfvl", x("nfivl") + x("nfivlfrete") + x("nfivlseguro") + x("nfivlicmsst") + x("nfivlipi")
                          + x("nfivloutrasdesp") - x("nfivldesc"));
        // The goods value nfivl goes alone into nfvlpro, while nfvl above carries the full amount.
        // A pair added here also needs its header field zeroed before the loop.
        static constexpr std::pair<const char*, const char*> kSomas[] = {
            {"nfbcicms", "nfibcicms"},     {"nfvlicms", "nfivlicms"},     {"nfbcicmsst", "nfibcicmsst"},
            {"nfvlicmsst", "nfivlicmsst"}, {"nfvlpro", "nfivl"},          {"nfvlipi", "nfivlipi"},
            {"nfvlisento", "nfivlisento"}, {"nfvloutros", "nfivloutros"}, {"nfvloutrasdesp", "nfivloutrasdesp"}};
        for (const auto& [cabecalho, item] : kSomas)
            somar(cabecalho, x(item));
        const QVariantMap peso = pesos.value({produto, embalagem});
        // Weights and volume are per packaging, so they are multiplied by the quantity in
        // packagings and not by nfipqtde: 3 at 2.5 each make 7.5.
        somar("nfpesobruto", num(peso, "uvepesobruto") * qtde);
        somar("nfpesoliq", num(peso, "uvepesoliq") * qtde);
        somar("nfvol", num(peso, "uvevolume") * qtde);
        itens << r;
    }
    // Adding cents as doubles leaves tiny binary residues, which one rounding after the last item
    // removes. Weights and volume are left unrounded.
    for (const char* c : {"nfvl", "nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvloutrasdesp",
                          "nfvlipi", "nfvlisento", "nfvloutros"})
        nf[s(c)] = ArredondarValor(num(nf, c), 2);

    // The header can be written only now, because its totals are complete only after the last
    // item.
    InserirLinhaDevolucao(db, "nf", kColunasCabecalho, nf);
    inserirLinhas(db, "nfi", kColunasItem, itens);
    InserirLinhaDevolucao(db, "nfe", kColunasNFe,
                          {{QStringLiteral("nfenfcod"), nfcod},
                           {QStringLiteral("nfenfempparcod"), empresa},
                           {QStringLiteral("nfenfnum"), seq.Numero},
                           {QStringLiteral("nfenfserie"), seq.Serie},
                           {QStringLiteral("nfenfparcod"), nf.value(QStringLiteral("nfparcod"))},
                           {QStringLiteral("nfecadhorario"), nf.value(QStringLiteral("nfcadhorario"))},
                           {QStringLiteral("nfecadusuparcod"), nf.value(QStringLiteral("nfcadusuparcod"))}});

    // The lots, each read again under the sale's lock.
    QList<QVariantMap> lotes;
    // Works on copies again, and lots with quantity zero or less are skipped. The rows are stamped
    // with the new invoice's code, number and series, so they can be built only once those are
    // drawn.
    for (QVariantMap l : Entrega.Lotes) {
        const double qtde = num(l, "nfiloteqtde");
        if (qtde <= 0)
            continue;
        const int produto = l.value(QStringLiteral("nfiloteprocod")).toInt();
        const int embalagem = l.value(QStringLiteral("nfiloteuvecod")).toInt();
        const int lote = l.value(QStringLiteral("nfilotelotecod")).toInt();
        const double resta = restante.value(Chave{produto, embalagem, lote}, 0.0);
        // A lot that the sale does not have reads as 0 remaining, so goods cannot be delivered
        // from a lot that was not sold.
        if (qtde > resta + 1e-9)
            RecusarDevolucao(QStringLiteral("Não se pode devolver mais do que a quantidade restante.\r\nProduto : ")
                             + QString::number(produto) + QStringLiteral("\r\nLote : ") + QString::number(lote)
                             + QStringLiteral("\r\nQt.Disp.p/Entrega : ") + quantidade(std::max(resta, 0.0)));
        l[QStringLiteral("nfilotenfcod")] = nfcod;
        l[QStringLiteral("nfilotenfempparcod")] = empresa;
        l[QStringLiteral("nfilotenfnum")] = seq.Numero;
        l[QStringLiteral("nfilotenfserie")] = seq.Serie;
        l[QStringLiteral("nfilotenfparcod")] = nf.value(QStringLiteral("nfparcod"));
        l[QStringLiteral("nfilotecadhorario")] = nf.value(QStringLiteral("nfcadhorario"));
        l[QStringLiteral("nfilotecadusuparcod")] = nf.value(QStringLiteral("nfcadusuparcod"));
        l[QStringLiteral("nfilotepqtde")] = qtde * num(l, "nfiloteuvemult");
        lotes << l;
    }

    inserirLinhas(db, "nfilote", kColunasLote, lotes);

    // The client's kept stock, then the goods and their lots out of stock in product order.
    const int cliente = nf.value(QStringLiteral("nfparcod")).toInt();
    // One statement for the whole delivery; the client register keeps the rows by the packaging's sub-segment.
    QStringList produtos, embalagens, quantidades;
    // The three lists run in parallel: the same position in each belongs to one item, and unnest
    // turns them back into rows.
    for (const QVariantMap& r : itens) {
        produtos << QString::number(r.value(QStringLiteral("nfiprocod")).toInt());
        embalagens << QString::number(r.value(QStringLiteral("nfiuvecod")).toInt());
        // Fixed notation with a point whatever the locale: 2.5 becomes 2.5000. A decimal comma
        // would be read as a separator between array elements.
        quantidades << QString::number(num(r, "nfiqtde"), 'f', 4);
    }
    // Quantities are summed by product and segment first, because an update joined to several rows
    // applies just one of them to each target row: 5 and 3 in two packagings of one segment must
    // arrive as 8. Where the client has no matching estcli row nothing is updated, and no error is
    // raised.
    ExecutarComando(db,
                    QStringLiteral("update estcli set estcliest = estcliest - x.q from (select i.p, "
                                   "coalesce(u.uvessegcod, 0) as s, sum(i.q) as q from unnest(cast(:0 as integer[]), "
                                   "cast(:1 as integer[]), cast(:2 as numeric[])) as i(p, e, q) left join uve u on "
                                   "u.uvecod = i.e and u.uveprocod = i.p group by 1, 2) x where estcliparcod = :3 and "
                                   "estcliprocod = x.p and estcliuvessegcod = x.s"),
                    QVariantList{u'{' + produtos.join(u',') + u'}', u'{' + embalagens.join(u',') + u'}',
                                 u'{' + quantidades.join(u',') + u'}', cliente});
    QList<TEntradaEstoqueNota> saidas;
    for (const QVariantMap& r : itens) {
        // "S" marks a movement out of stock. The fields set after this call name the delivery as
        // the source, with the new invoice's number as the document.
        TEntradaEstoqueNota e = MovimentoLinhaDevolucao(r, empresa, QStringLiteral("S"), statusOperacao);
        e.Rotina = s(kTituloEntregaVendaFutura);
        e.Historico = s(kHistorico);
        e.TipoOrigem = s(kTipoOrigem);
        e.Documento = seq.Numero;
        e.Usuario = Entrega.Usuario;
        e.Parceiro = cliente;
        e.Operacao = operacao;
        saidas << e;
    }
    // The stable sort keeps items of the same product in the order of the invoice.
    std::stable_sort(saidas.begin(), saidas.end(),
                     [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) { return a.Produto < b.Produto; });
    EntrarEstoqueNotas(db, saidas);
    QList<TLoteEstoqueNota> saidasLote;
    for (const QVariantMap& l : lotes) {
        TLoteEstoqueNota m;
        m.Empresa = empresa;
        m.Produto = l.value(QStringLiteral("nfiloteprocod")).toInt();
        m.Embalagem = l.value(QStringLiteral("nfiloteuvecod")).toInt();
        m.Lote = l.value(QStringLiteral("nfilotelotecod")).toInt();
        m.DescricaoEmbalagem = texto(l, "nfiloteuvedes");
        m.Unidade = texto(l, "nfiloteuveun");
        m.Multiplicador = num(l, "nfiloteuvemult");
        m.Quantidade = num(l, "nfiloteqtde");
        m.Direcao = QStringLiteral("S");
        m.StatusOperacao = statusOperacao;
        m.Rotina = s(kTituloEntregaVendaFutura);
        m.Historico = s(kHistorico);
        m.Documento = seq.Numero;
        m.Usuario = Entrega.Usuario;
        saidasLote << m;
    }
    // Ordered by product and then by lot; equal pairs keep the order in which the request gave
    // them.
    std::stable_sort(saidasLote.begin(), saidasLote.end(), [](const TLoteEstoqueNota& a, const TLoteEstoqueNota& b) {
        return std::pair(a.Produto, a.Lote) < std::pair(b.Produto, b.Lote);
    });
    MoverLotesNota(db, saidasLote);

    // Written after the header exists, by its own statement, and still inside the transaction, so
    // a refused delivery leaves no note behind.
    if (!Entrega.Observacao.isEmpty())
        GravarObservacaoNota(db, nfcod, Entrega.Observacao);
    t.Confirmar();
    // Called only once Confirmar has returned, so a delivery that was refused never reaches it.
    AbrirConsultaValor(db, QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
    return nfcod;
}

} // namespace tavoren
