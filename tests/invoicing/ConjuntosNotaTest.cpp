// Invoicing through the sales data module's invoice data sets: a table of cases each invoiced both ways - one order
// through the data sets, its twin by the database's f_realizar_faturamento - comparing every column of the invoices,
// items, batches, status, NF-e records, receivable, titles and divergent stock; the accompanying simple shipment and
// its rollback with the sale; a posting for an order already invoiced; two stations at once; the road from the
// order screen's "Mapear" through a load to the invoice.
#include "CargaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/Digitacao.h"
#include "invoicing/billing/UnFaturamentoConjuntos.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/orders/UnPV.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ConjuntosNotaTest : public CargaTeste {
protected:
    void SetUp() override
    {
        CargaTeste::SetUp();
        // A bank slip, a 30/60/90 term and one of another type; the installation's coupon sale 214 and its
        // shipments 216 and 270 numbered as operation 1.
        sql("insert into tc (tccod, tcdes, tctdoc) values (2, 'BOLETO', 'BO');"
            "insert into pp (ppcod, ppdes, pptipo, ppparc) values (7, '30/60/90', 1, '30;60;90;'),"
            "  (8, 'CHEQUE PRE', 2, '30;60;');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 214, 1);"
            "update eol set eollaycod = 1 where eolopnfcod in (216, 270)");
        m_dm = std::make_unique<TDMVen>();
    }
    void TearDown() override
    {
        m_dm.reset();
        CargaTeste::TearDown();
    }
    // Every column of an invoice (nfcod) and what it posted but keys, numbers and clocks.
    QString nota(const QString& nfcod)
    {
        const auto json = [&](const QString& tabela, const QString& onde, const QString& ordem, const char* fora) {
            return valor(QStringLiteral("select coalesce(string_agg((to_jsonb(t) - string_to_array('%1', ','))::text, "
                                        "E'\\n' order by %2), '-') from %3 t where %4")
                             .arg(QLatin1String(fora), ordem, tabela, onde));
        };
        const QString n = nfcod;
        const QString conta = QStringLiteral("(select cprcod from cpr where cprnfcod = ") + n + u')';
        const QString titulos = QStringLiteral("(select cdedoccod from cde where cdecprpgcprcod = ") + conta + u')';
        return QStringList{
            json(QStringLiteral("nf"), QStringLiteral("nfcod = ") + n, QStringLiteral("nfcod"),
                 "nfcod,nfnum,nfpvcod,nfdtlan,nfdlan,nfhlan,nfcadhorario,nfalthorario,nfobs"),
            json(QStringLiteral("nfi"), QStringLiteral("nfinfcod = ") + n, QStringLiteral("nfiseq"),
                 "nfinfcod,nfinfnum,nfippcod,nficadhorario,nfigtmens"),
            json(QStringLiteral("nfilote"), QStringLiteral("nfilotenfcod = ") + n,
                 QStringLiteral("nfiloteprocod, nfilotelotecod"),
                 "nfilotenfcod,nfilotenfnum,nfiltnfnum,nfilotecadhorario"),
            json(QStringLiteral("nfs"), QStringLiteral("(nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie) = "
                                                       "(select nfempparcod, nfparcod, nfnum, nfserie from nf where "
                                                       "nfcod = ") + n + u')',
                 QStringLiteral("nfsnfsta"), "nfsnfnum,nfsdhi,nfsdhf"),
            json(QStringLiteral("nfe"), QStringLiteral("nfe_nfcod = ") + n, QStringLiteral("nfe_nfcod"),
                 "nfe_nfcod,nfenfcod,nfenfnum,nfecadhorario"),
            json(QStringLiteral("cpr"), QStringLiteral("cprnfcod = ") + n, QStringLiteral("cprcod"),
                 "cprcod,cprnfcod,cprdocnum,cprobs,cprdlan,cpr_notafiscal"),
            json(QStringLiteral("cprpg"), QStringLiteral("cprpgcprcod = ") + conta, QStringLiteral("cprpgcod"),
                 "cprpgcprcod,cprpgnumdoc,cprpg_d_lanc"),
            json(QStringLiteral("doc"), QStringLiteral("doccod in ") + titulos, QStringLiteral("docdvenc"),
                 "doccod,docnum,doc_notafiscal,docdsta,docdlan,doc_d_competencia"),
            json(QStringLiteral("docs"), QStringLiteral("docsdoccod in ") + titulos,
                 QStringLiteral("docsdoccod, docsdocsta"), "docsdoccod,docsd"),
            json(QStringLiteral("cde"), QStringLiteral("cdecprpgcprcod = ") + conta, QStringLiteral("cdecprpgcod"),
                 "cdecprpgcprcod,cdedoccod"),
            json(QStringLiteral("estdivergmv"), QStringLiteral("estmvdoccod = (select nfpvcod from nf where nfcod = ")
                                                     + n + u')',
                 QStringLiteral("estmvprocod"), "estmvcod,estmvdoccod,estmvcadhorario,estmvestqtde,estmvhistorico")}
            .join(u'\n');
    }
    static TArgumentosFaturamento argumentos()
    {
        TArgumentosFaturamento a;
        a.Usuario = 2;
        a.Emissao = QDateTime(QDate(2025, 3, 7), QTime(9, 0)); // a Friday
        a.Saida = QDateTime(QDate(2025, 3, 10), QTime(8, 0));
        a.Transportadora = 70;
        a.Veiculo = 1;
        a.Motorista = 60;
        return a;
    }
    // Order `a` invoiced through the data sets and order `b` by the database, each committed.
    static std::pair<TNotaFaturada, TNotaFaturada> faturarAmbos(int a, int b)
    {
        dbkuo().StartTransaction();
        const TNotaFaturada x = FaturarPedidoConjuntos(1, a, argumentos());
        dbkuo().Commit();
        dbkuo().StartTransaction();
        const TNotaFaturada y = RealizarFaturamento(dbkuo(), 1, b, argumentos());
        dbkuo().Commit();
        return {x, y};
    }
    // The columns that differ between two texts of nota(), row by row.
    static QStringList diferencas(const QString& a, const QString& b)
    {
        const QStringList x = a.split(u'\n'), y = b.split(u'\n');
        QStringList d;
        if (x.size() != y.size())
            return {QStringLiteral("rows")};
        for (int i = 0; i < x.size(); ++i) {
            if (x[i] == y[i])
                continue;
            const QJsonObject ox = QJsonDocument::fromJson(x[i].toUtf8()).object();
            const QJsonObject oy = QJsonDocument::fromJson(y[i].toUtf8()).object();
            if (ox.isEmpty() || oy.isEmpty())
                d << x[i] + QStringLiteral(" / ") + y[i];
            for (auto k = ox.begin(); k != ox.end(); ++k)
                if (oy.value(k.key()) != k.value())
                    d << k.key() + u'=' + k.value().toVariant().toString() + u'/'
                             + oy.value(k.key()).toVariant().toString();
        }
        return d;
    }
    std::unique_ptr<TDMVen> m_dm;
};

// Each case: the same order twice, one invoiced through the data sets, the other by the database; every column of
// what they wrote agrees, and each case's own outcome holds.
TEST_F(ConjuntosNotaTest, DataSetsAndDatabasePostTheSame)
{
    struct Caso {
        const char* nome;
        const char* preparo;  // %1 and %2 the two orders
        const char* consulta; // of the data sets' invoice (%n its nfcod)
        const char* esperado;
    };
    const Caso casos[] = {
        {"100,00 over 30/60/90 days on working days",
         "update pv set pvppcod = 7 where pvcod in (%1, %2); update conf set conf_parcdiasemana = 'S'",
         "select string_agg(cprpgv || ' ' || cprpgdvenc || ' ' || cprpgsta, ', ' order by cprpgcod) from cprpg "
         "where cprpgcprcod = (select cprcod from cpr where cprnfcod = %n)",
         "33.3400 2025-04-07 A, 33.3300 2025-05-06 A, 33.3300 2025-06-05 A"},
        {"due dates from the exit date",
         "update pv set pvppcod = 7 where pvcod in (%1, %2); update conf set conffatdsaid = 'S'",
         "select string_agg(cast(cprpgdvenc as text), ', ' order by cprpgcod) from cprpg "
         "where cprpgcprcod = (select cprcod from cpr where cprnfcod = %n)",
         "2025-04-09, 2025-05-09, 2025-06-08"},
        {"the client's own plan",
         "update pv set pvppcod = 7 where pvcod in (%1, %2); insert into clipp (clippcliparcod, clippppcod, "
         "clipptipo, clippparc) values (50, 7, 1, '15;')",
         "select string_agg(cprpgv || ' ' || cprpgdvenc, ', ') from cprpg "
         "where cprpgcprcod = (select cprcod from cpr where cprnfcod = %n)",
         "100.0000 2025-03-22"},
        {"a bank-slip expense of 2,50 by three installments",
         "update pv set pvppcod = 7, pvtccod = 2 where pvcod in (%1, %2); update cli set clidespbol = 2.5",
         "select nfvloutrasdesp || ' ' || nfvodesp || ' ' || nfvl from nf where nfcod = %n", "7.5000 7.5000 107.5000"},
        {"a term of another type: no receivable",
         "update pv set pvppcod = 8 where pvcod in (%1, %2)",
         "select count(*) from cpr where cprnfcod = %n", "0"},
        {"titles at once",
         "update pv set pvppcod = 7 where pvcod in (%1, %2); update conf set confefetivarauto = 'S'",
         "select string_agg(docv || ' ' || docdvenc || ' ' || docsta || ' ' || cprpgsta, ', ' order by docdvenc) "
         "from cprpg join cde on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and "
         "cdecprpgcod = cprpgcod join doc on doccod = cdedoccod where cprpgcprcod = (select cprcod from cpr where "
         "cprnfcod = %n)",
         "33.3400 2025-04-06 LA E, 33.3300 2025-05-06 LA E, 33.3300 2025-06-05 LA E"},
        {"the order's guarantor owes the receivable and its titles",
         "insert into par (parcod, pardes, parsit) values (95, 'AVALISTA', 'A') on conflict do nothing;"
         "update pv set pvppcod = 7, pvavalparcod = 95 where pvcod in (%1, %2); update conf set confefetivarauto = 'S'",
         "select string_agg(distinct cprparcod || '/' || cprdevparcod || '/' || docdevparcod, ',') from cpr join cde on "
         "cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on doccod = cdedoccod where "
         "cprnfcod = %n",
         "50/95/95"},
        {"a desk order's line, by its sub-segment alone, is invoiced in that packaging",
         "update pvi set pviuvecod = null where pvipvcod in (%1, %2)",
         "select string_agg(nfiprocod || ':' || nfiuvecod, ',') from nfi where nfinfcod = %n", "100:5002"},
        {"a line served beyond what went on the load becomes divergent stock",
         "update pvi set pviqtdeate = 12 where pvipvcod in (%1, %2) and pviprocod = 100",
         "select string_agg(estmvqtde || estmvnatcod, ',') from estdivergmv where estmvdoccod = "
         "(select nfpvcod from nf where nfcod = %n)",
         "2.0000E"},
    };
    int codigo = 300;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("update conf set conf_parcdiasemana = 'N', conffatdsaid = 'N', confefetivarauto = 'N';"
            "update cli set clidespbol = 0; delete from clipp");
        const int a = ++codigo, b = ++codigo;
        pedido(a, 0, {{100, 1, 10, 10}});
        pedido(b, 0, {{100, 1, 10, 10}});
        sql(QString::fromUtf8(c.preparo).arg(a).arg(b).toUtf8().constData());
        const auto [x, y] = faturarAmbos(a, b);
        ASSERT_GT(x.Codigo, 0) << x.Texto.toStdString();
        ASSERT_GT(y.Codigo, 0) << y.Texto.toStdString();
        EXPECT_EQ(diferencas(nota(QString::number(x.Codigo)), nota(QString::number(y.Codigo))), QStringList());
        EXPECT_EQ(valor(QString::fromUtf8(c.consulta).replace(QStringLiteral("%n"), QString::number(x.Codigo))),
                  QString::fromUtf8(c.esperado));
        EXPECT_EQ(valor(QStringLiteral("select pvsta || (select count(*) from pvs where pvspvcod = pvcod and "
                                       "pvspvsta = 'FT') from pv where pvcod = %1").arg(a)),
                  QStringLiteral("FT1"));
    }
}

// An order that ships with an accompanying invoice: 216 after the coupon sale 214, 270 after any other; both paths
// write the same shipment (the sale's header and items without ICMS, the shipment's group and CFOP, no receivable).
TEST_F(ConjuntosNotaTest, TheSimpleShipmentFollowsItsSale)
{
    int codigo = 400;
    for (const int operacao : {214, 1}) {
        SCOPED_TRACE(operacao);
        const int a = ++codigo, b = ++codigo;
        pedido(a, 0, {{100, 1, 10, 10}, {101, 2, 2, 5}});
        pedido(b, 0, {{100, 1, 10, 10}, {101, 2, 2, 5}});
        sql(QStringLiteral("update pv set pvacompanhamento = 'S', pvopnfcod = %1 where pvcod in (%2, %3)")
                .arg(operacao).arg(a).arg(b).toUtf8().constData());
        const auto [x, y] = faturarAmbos(a, b);
        ASSERT_GT(x.Codigo, 0) << x.Texto.toStdString();
        const QString remessa = QStringLiteral("(select nfcod from nf where nfcod > %1 and nfopnfcod in (216, 270) "
                                               "order by nfcod limit 1)");
        EXPECT_EQ(diferencas(nota(remessa.arg(x.Codigo)), nota(remessa.arg(y.Codigo))), QStringList());
        EXPECT_EQ(valor(QStringLiteral("select nfopnfcod || ' ' || nfvl || ' ' || nfvlicms || ' ' || nfnum || ' ' || "
                                       "(select count(*) from cpr where cprnfcod = nfcod) || ' ' || (select "
                                       "string_agg(nficstcod || '/' || nficfopcod || '/' || nfivloutros || '/' || "
                                       "nfibcicms, ' ' order by nfiseq) from nfi where nfinfcod = nfcod) from nf "
                                       "where nfcod = %1").arg(remessa.arg(x.Codigo))),
                  QStringLiteral("%1 110.0000 0.0000 %2 0 041/5949/100.0000/0.0000 041/5949/10.0000/0.0000")
                      .arg(operacao == 214 ? 216 : 270)
                      .arg(x.Numero + 1));
        EXPECT_TRUE(valor(QStringLiteral("select nfobs from nf where nfcod = %1").arg(remessa.arg(x.Codigo)))
                        .startsWith(QStringLiteral("Nota Fiscal de Simples Remessa Referente a Nota Fiscal Tributada "
                                                   "de Venda \r\nNo.: %1 Data: 07/03/2025")
                                        .arg(x.Numero)));
    }
}

// Without its shipment's operation the sale is not invoiced either: the run is rolled back whole and says why.
TEST_F(ConjuntosNotaTest, SaleAndShipmentRollBackTogether)
{
    sql("update pv set pvacompanhamento = 'S' where pvcod = 20; delete from opnf where opnfcod = 270");
    respostas.AceitarAvisos();
    EXPECT_FALSE(FaturarConjuntos(0, 1, {20}, dados(), false));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Operação 270 de simples remessa (tipo AC) não "
                                                                    "cadastrada")));
    EXPECT_EQ(valor("select count(*) || (select pvsta from pv where pvcod = 20) || (select elnfnum from el where ellaycod = 1) || "
                    "(select estqtde from est where estprocod = 100) from nf"),
              QStringLiteral("0AA99500.0000"));
}

// An invoice posted through the data sets for an order already invoiced: the order keeps its one "FT" row; and an
// order already "FT" is not invoiced again by the run.
TEST_F(ConjuntosNotaTest, AnOrderAlreadyInvoicedGetsNoNewHistoryRow)
{
    dbkuo().StartTransaction();
    ASSERT_GT(FaturarPedidoConjuntos(1, 20, argumentos()).Codigo, 0);
    dbkuo().Commit();
    // A second invoice of the order's lines, posted through the data sets as a counter screen would.
    dbkuo().StartTransaction();
    TQuery cab(QStringLiteral("select * from jsonb_populate_record(null::nf, f_nota_pedido_cabecalho(2, 1, 20, 0, "
                              "localtimestamp, localtimestamp, 0, 0, 0, f_elseqserie(1, 1), false, false))"));
    cab.Open();
    TQuery& nf = m_dm->QueryNF;
    nf.Open(QVariantList{0, QString(), 0, 0});
    m_dm->QueryNFI.Open(QVariantList{0, QString(), 0, 0});
    nf.Append();
    for (int i = 0; i < nf.FieldCount(); ++i)
        if (!cab.Fields(i).IsNull())
            nf.Fields(i).SetValue(cab[nf.Fields(i).FieldName()].Value());
    nf.Post();
    dbkuo().Commit();
    EXPECT_EQ(valor("select count(*) || '/' || (select count(*) from nf where nfpvcod = 20) from pvs where pvspvcod = "
                    "20 and pvspvsta = 'FT'"),
              QStringLiteral("1/2"));
    dbkuo().StartTransaction();
    EXPECT_EQ(FaturarPedidoConjuntos(1, 20, argumentos()).Texto,
              QStringLiteral("Pedido 20 já faturado: Nota Fiscal 100."));
    dbkuo().Rollback();
}

// Two stations at once: the database's invoicing of order 21 holds the numbering; the data sets' run of order 20
// waits for it and goes on. No deadlock; consecutive numbers.
TEST_F(ConjuntosNotaTest, TwoStationsAtOnce)
{
    sql("update pv set pvcarcod = null");
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    AbrirConsultaValor(outra, QStringLiteral("select nfcod from f_realizar_faturamento(2, 1, 21, 0, "
                                             "localtimestamp, localtimestamp, 0, 0, 0)"));
    std::thread confirmar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    EXPECT_TRUE(FaturarConjuntos(0, 1, {20}, dados(), false));
    confirmar.join();
    EXPECT_EQ(linhas("select nfpvcod, nfnum from nf order by nfnum"), QStringLiteral("21,100;20,101"));
    EXPECT_EQ(valor("select estqtde || '/' || estqtderes from est where estprocod = 100"),
              QStringLiteral("487.0000/0.0000"));
}

// The road: an approved order mapped on the order screen, put on a load and the load invoiced through the data sets.
TEST_F(ConjuntosNotaTest, AnOrderMappedLoadedAndInvoicedThroughTheDataSets)
{
    DefinirFabricaGerenciadorImpressao([](const QString&, const QString&) { return std::make_unique<QWidget>(); });
    sql("update conf set confefetivarauto = 'S'");
    pedido(30, 0, {{100, 1, 6, 10}, {101, 2, 4, 2.5}});
    respostas.AceitarAvisos();
    QPointer<TFormPV> f = new TFormPV;
    MostrarAtiva(f);
    f->QueryPV.Open(QVariantList{30, 1});
    respostas.ResponderDialogo(mrOk);
    f->tbMapearClick();
    ASSERT_EQ(valor("select pvsta from pv where pvcod = 30"), QStringLiteral("MP"));
    delete f.data();
    const int carga = CriarCargaPedido(1, 30, QStringLiteral("MERCADO BOA VISTA LTDA"));
    EXPECT_TRUE(FaturarConjuntos(carga, 1, {}, dados(), false));
    EXPECT_EQ(valor(QStringLiteral("select pvsta || ' ' || (select carsta from car where carcod = %1) || ' ' || "
                                   "(select nfvl || ' ' || nfcarcod from nf where nfpvcod = 30) || ' ' || (select "
                                   "count(*) from doc where docobs = 'Referente a saida de Mercadoria') from pv "
                                   "where pvcod = 30")
                        .arg(carga)),
              QStringLiteral("FT FT 70.0000 %1 1").arg(carga));
    EXPECT_EQ(valor("select string_agg(estqtde || '/' || estqtderes, ' ' order by estprocod) from est"),
              QStringLiteral("494.0000/13.0000 496.0000/5.0000"));
    DefinirFabricaGerenciadorImpressao(nullptr);
}

} // namespace
