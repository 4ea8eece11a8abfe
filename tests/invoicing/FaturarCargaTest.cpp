// The client-side invoicing: a table of cases each invoiced both ways - one order by FaturarCarga, its twin by the
// database's f_realizar_faturamento - comparing every column of the invoice, its items, batches, status, NF-e record
// and receivable; a load invoiced whole with progress per order and the load recorded as invoiced; the batches drawn
// locked until the commit; the limits of an invoice and the grouping; a refused load and a failed run.
#include "CargaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "invoicing/billing/UnFaturarCarga.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FaturarCargaTest : public CargaTeste {
protected:
    // Every column of what an order's invoice wrote but its keys, numbers and clocks.
    QString nota(int pedido)
    {
        const QString n = QStringLiteral("(select nfcod from nf where nfpvcod = %1)").arg(pedido);
        const auto json = [&](const QString& tabela, const QString& onde, const QString& ordem, const char* fora) {
            return valor(QStringLiteral("select coalesce(string_agg((to_jsonb(t) - string_to_array('%1', ','))::text, "
                                        "E'\\n' order by %2), '') from %3 t where %4")
                             .arg(QLatin1String(fora), ordem, tabela, onde));
        };
        return json(QStringLiteral("nf"), QStringLiteral("nfcod = ") + n, QStringLiteral("nfcod"),
                    "nfcod,nfnum,nfpvcod,nfdtemi,nfdemi,nfdtsai,nfdsai,nfhrsai,nfhsai,nfdtlan,nfdlan,nfhlan,"
                    "nfcadhorario,nfalthorario")
            + u'\n'
            + json(QStringLiteral("nfi"), QStringLiteral("nfinfcod = ") + n, QStringLiteral("nfiseq"),
                   "nfinfcod,nfinfnum,nfippcod,nficadhorario")
            + u'\n'
            + json(QStringLiteral("nfilote"), QStringLiteral("nfilotenfcod = ") + n,
                   QStringLiteral("nfiloteprocod, nfilotelotecod"),
                   "nfilotenfcod,nfilotenfnum,nfiltnfnum,nfilotecadhorario,nfiltclassificacao")
            + u'\n'
            + json(QStringLiteral("nfs"), QStringLiteral("(nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie) = "
                                                         "(select nfempparcod, nfparcod, nfnum, nfserie from nf where "
                                                         "nfcod = ") + n + u')',
                   QStringLiteral("nfsnfsta"), "nfsnfnum,nfsdhi,nfsdhf")
            + u'\n'
            + json(QStringLiteral("nfe"), QStringLiteral("nfe_nfcod = ") + n, QStringLiteral("nfe_nfcod"),
                   "nfe_nfcod,nfenfcod,nfenfnum,nfecadhorario")
            + u'\n'
            + json(QStringLiteral("cpr"), QStringLiteral("cprnfcod = ") + n, QStringLiteral("cprcod"),
                   "cprcod,cprnfcod,cprdocnum,cprobs,cprdlan,cpr_notafiscal,cprdemi,cpr_d_competencia")
            + u'\n'
            + json(QStringLiteral("cprpg"), QStringLiteral("cprpgcprcod = (select cprcod from cpr where cprnfcod = ")
                                                + n + u')',
                   QStringLiteral("cprpgcod"), "cprpgcprcod,cprpgnumdoc,cprpg_d_lanc,cprpgdvenc,cprpgdvenco,"
                                               "cprpg_d_competencia");
    }
    // The database's invoicing of an order, committed.
    void faturarNoBanco(int pedido)
    {
        TQuery q(QStringLiteral("select * from f_realizar_faturamento(:0,:1,:2,:3,:4,:5,:6,:7,:8) limit 1"));
        dbkuo().StartTransaction();
        q.Open(QVariantList{ObterCodigoUsuario(), 1, pedido, 0, ObterDataHoraServidor(), ObterDataHoraServidor(),
                            70, 1, 60});
        ASSERT_GT(q.Fields(0).AsInteger(), 0) << q.Fields(3).AsString().toStdString();
        dbkuo().Commit();
    }
};

// Each case: the same order twice, one invoiced by each path; every column but keys, numbers and clocks agrees.
TEST_F(FaturarCargaTest, BothPathsWriteTheSameInvoice)
{
    sql("insert into par (parcod, pardes, parsit, parmuncod) values (51, 'CONSUMIDOR', 'A', 4314902),"
        "  (52, 'LOJA PAULISTA', 'A', 3550308);"
        "insert into mun (muncod, mundes, munufsigla) values (3550308, 'São Paulo', 'SP') on conflict do nothing;"
        "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod) values (51, 'N', 4314902, 1),"
        "  (52, 'S', 3550308, 1);"
        "insert into gt (gtcod, gtdes, gtcst, gtcfopcod, gtpercrbcicms, gtaliqicms, gtpauta, gtpautancontricms,"
        "  gtaliqicmsncontricms, gtcstncontricms, gtcfopncontricms, gtisento, gtaliqicmsret, gtaliqiva,"
        "  gt_perc_desconto_isencao, gtpercipi, gtipi_cst, gtmens) values"
        "  (2, 'BASE REDUZIDA', '020', 5102, 60, 18, 0, 0, 18, '020', 5102, 'N', 0, 0, 0, 0, null, 'BASE REDUZIDA'),"
        "  (3, 'PAUTA', '000', 5102, 0, 12, 2.5, 2.5, 12, '000', 5102, 'N', 0, 0, 0, 0, null, null),"
        "  (4, 'ST', '010', 5403, 0, 12, 0, 0, 12, '010', 5403, 'N', 18, 40, 0, 10, '50', null),"
        "  (5, 'ISENTO', '040', 5102, 0, 0, 0, 0, 0, '040', 5102, 'S', 0, 0, 7, 0, null, 'ISENTO'),"
        "  (6, 'INTERESTADUAL', '000', 6102, 0, 12, 0, 0, 12, '000', 6102, 'N', 0, 0, 0, 0, null, null);"
        "update est set estgtcodi = 6, estpis = 1.65, estcofins = 7.6, estpis_cst = '01', estcofins_cst = '01'");
    struct Caso {
        const char* nome;
        const char* preparo;
        int cliente;
        const char* devedor = nullptr; // the receivable's debtor, when the case is about it
    };
    const Caso casos[] = {
        {"plain rate, batches of two expiries", "", 50},
        {"reduced base", "update est set estgtcode = 2", 50},
        {"pauta per unit, non-contributor", "update est set estgtcode = 3", 51},
        {"ST with IPI", "update est set estgtcode = 4", 50},
        {"exempt with the exemption discount", "update est set estgtcode = 5", 50},
        {"interstate", "update est set estgtcode = 1", 52},
        {"freight, insurance and installments",
         "update gt set gtaliqicms = 17 where gtcod = 1; insert into pvplpg (pvplpgpvcod, pvplpgparc, pvplpgdtvenc, "
         "pvplpgv, pvplpgtccod) select p, n, current_date + 30 * n, 50, 1 from (values (%1), (%2)) v(p), "
         "generate_series(1, 2) n",
         50},
        // The desk writes a line's sub-segment alone: the invoice takes the packaging of that sub-segment.
        {"a desk order's lines", "update pvi set pviuvecod = null where pvipvcod in (%1, %2)", 50},
        // The order's guarantor owes its installments; the invoice stays the client's.
        {"a guarantor",
         "insert into par (parcod, pardes, parsit) values (95, 'AVALISTA', 'A') on conflict do nothing;"
         "update pv set pvavalparcod = 95 where pvcod in (%1, %2); insert into pvplpg (pvplpgpvcod, pvplpgparc, "
         "pvplpgdtvenc, pvplpgv, pvplpgtccod) select p, n, current_date + 30 * n, 50, 1 from (values (%1), (%2)) "
         "v(p), generate_series(1, 2) n",
         50, "50/95"},
    };
    int pedidoCodigo = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int a = ++pedidoCodigo, b = ++pedidoCodigo;
        for (int p : {a, b}) {
            pedido(p, 0, {{100, 1, 7, 3.33}, {101, 2, 2, 10.05}});
            db().exec(QStringLiteral("update pv set pvcliparcod = %1, pvvlfrete = 12.34, pvvlseguro = 1.5, pvobs = "
                                     "'ENTREGAR CEDO' where pvcod = %2")
                          .arg(c.cliente).arg(p).toUtf8().constData());
        }
        db().exec(QString::fromUtf8(c.preparo)
                      .replace(QStringLiteral("%1"), QString::number(a))
                      .replace(QStringLiteral("%2"), QString::number(b))
                      .toUtf8()
                      .constData());
        // Stock for both in the first batch to expire, so each draws the same.
        sql("update lote set ltestoque = 1000 where lotecod = 6");
        ASSERT_TRUE(FaturarCarga(0, 1, {a}, dados(), QString(), false));
        faturarNoBanco(b);
        const QStringList x = nota(a).split(u'\n'), y = nota(b).split(u'\n');
        ASSERT_EQ(x.size(), y.size());
        EXPECT_FALSE(x.first().isEmpty());
        // The columns that differ, row by row: none.
        QStringList diferentes;
        for (int i = 0; i < x.size(); ++i) {
            const QJsonObject ox = QJsonDocument::fromJson(x[i].toUtf8()).object();
            const QJsonObject oy = QJsonDocument::fromJson(y[i].toUtf8()).object();
            for (auto k = ox.begin(); k != ox.end(); ++k)
                if (oy.value(k.key()) != k.value())
                    diferentes << k.key() + u'=' + k.value().toVariant().toString() + u'/'
                            + oy.value(k.key()).toVariant().toString();
        }
        EXPECT_EQ(diferentes, QStringList());
        if (c.devedor)
            EXPECT_EQ(valor(QStringLiteral("select string_agg(nfparcod || '/' || cprdevparcod, ',') from cpr join nf on "
                                           "nfcod = cprnfcod where nfpvcod = %1")
                                .arg(a)),
                      QString::fromLatin1(c.devedor));
    }
    EXPECT_EQ(valor("select count(*) from nfi where nfiuvecod is null"), QStringLiteral("0"));
    // The header's totals are the sums of its items' rounded amounts.
    EXPECT_EQ(valor("select count(*) from nf where nfvl <> nfvlpro + nfvlipi + nfvlfrete + nfvlseguro + nfvloutrasdesp "
                    "+ coalesce(nf_vvinculado, 0) + nfvlicmsst - nfvldesc or nfvlicms <> (select sum(nfivlicms) from "
                    "nfi where nfinfcod = nfcod) or nfvlpro <> (select sum(nfivl) from nfi where nfinfcod = nfcod)"),
              QStringLiteral("0"));
}

// A load in one run: one invoice per order in route order, progress after each order, the batches drawn locked to
// the commit (another station cannot take them meanwhile), the load recorded as invoiced with the run's freight type
// and carrier, the attended lines left off the load out of the reservation and the invoiced ones too. An order as
// the load by order screen leaves it ("MT") is invoiced with its load.
TEST_F(FaturarCargaTest, LoadInOneRunWithProgressAndItsBatchesLocked)
{
    sql("update pv set pvsta = 'MT' where pvcod = 21;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviuvemult, pviqtde, pviqtdeate,"
        " pviqtdeatecar, pvivvate) values (21, 1, 101, 3, 1, 1, 6, 6, 0, 7.10);"
        "update est set estqtderes = 30 where estprocod = 101");
    TDatabase outra;
    outra.Open(params());
    QStringList progresso, travados;
    TDadosFaturamento d = dados();
    d.TipoFrete = QStringLiteral("F");
    const bool ok = FaturarCarga(10, 1, {}, d, QString(), false, [&](int feitos, int total, const QString& texto) {
        progresso << QStringLiteral("%1/%2 %3").arg(feitos).arg(total).arg(texto);
        // Meanwhile another station trying the batches drawn is refused at once.
        try {
            outra.StartTransaction();
            AbrirConsultaValor(outra, QStringLiteral("select lotecod from lote where lotecod = 6 for update nowait"));
            travados << QStringLiteral("livre");
        } catch (const std::exception&) {
            travados << QStringLiteral("travado");
        }
        outra.Rollback();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("1/2 Pedido 21 - Nota Fiscal: 100/1"),
                                      QStringLiteral("2/2 Pedido 20 - Nota Fiscal: 101/1")}));
    EXPECT_EQ(travados, (QStringList{QStringLiteral("travado"), QStringLiteral("travado")}));
    EXPECT_EQ(linhas("select nfpvcod, nfnum, nfcarcod, nftipofrete, nftranspcod from nf order by nfnum"),
              QStringLiteral("21,100,10,F,70;20,101,10,F,70"));
    EXPECT_EQ(linhas("select lotecod, ltestoque from lote order by lotecod"), QStringLiteral("5,100.0000;6,187.0000"));
    EXPECT_EQ(valor("select carsta || cartf || carparcod || (select string_agg(carscarsta || coalesce(carsobs, ''), ',') "
                    "from cars) from car where carcod = 10"),
              QStringLiteral("FTF70FTCarregamento Faturado."));
    // The line left off went to divergence; the invoiced orders hold nothing any more.
    EXPECT_EQ(valor("select estqtderes || '/' || estqtdediverg from est where estprocod = 101"),
              QStringLiteral("0.0000/6.0000"));
    // The load is not offered again.
    respostas.AceitarAvisos();
    EXPECT_TRUE(FaturarCarga(10, 1, {}, d, QString(), false));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Este carregamento não mais está disponível para faturamento."));
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("2"));
}

// Under blind checking the service itself refuses a load whose check is not released, whoever calls it; once
// released, the same load is invoiced.
TEST_F(FaturarCargaTest, ALoadWithoutItsBlindCheckReleasedIsRefused)
{
    sql("update conf set conf_usa_conf_cega = 'S' where confempparcod = 1;"
        "update car set car_conf_cega_liberado = 'N' where carcod = 10");
    respostas.AceitarAvisos();
    EXPECT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Este carregamento não foi liberado pela conferência cega."));
    EXPECT_EQ(valor("select count(nfcod) || carsta from nf right join car on nfcarcod = carcod where carcod = 10 "
                    "group by carsta"),
              QStringLiteral("0MT"));
    sql("update car set car_conf_cega_liberado = 'S' where carcod = 10");
    EXPECT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    EXPECT_EQ(valor("select carsta from car where carcod = 10"), QStringLiteral("FT"));
    EXPECT_EQ(valor("select count(*) from nf where nfcarcod = 10"), QStringLiteral("2"));
}

// An order with 991 lines: two invoices with their own numbers, the order's observation on the first only. Nothing
// to invoice: true, nothing written. A failing run: everything rolled back, the message shown, false.
TEST_F(FaturarCargaTest, LimitsOfAnInvoiceAndFailures)
{
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        " pviqtde, pviqtdeate, pviqtdeatecar, pvivv, pvivvate) select 20, 1, 101, g, 5003, 1, 'UN', 1, 1, 1, 1, 1, 1 "
        "from generate_series(3, 991) g;"
        "update pv set pvobs = 'PORTARIA 2', pvvtatecar = pvvtatecar + 989 where pvcod = 20");
    EXPECT_TRUE(FaturarCarga(0, 1, {}, dados(), QStringLiteral("balcao_pv"), false)) << "nothing to do";
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    ASSERT_TRUE(FaturarCarga(0, 1, {20}, dados(), QStringLiteral("balcao_pv"), false));
    EXPECT_EQ(linhas("select nfnum, (select count(*) from nfi where nfinfcod = nfcod), coalesce(nfobs, '-') from nf "
                     "order by nfnum"),
              QStringLiteral("100,990,PORTARIA 2;101,1,-"));

    // A coupon operation without the product's coupon tax group ends the run: nothing of it stays.
    sql("update opnf set opnfesp = 'CF' where opnfcod = 1");
    respostas.AceitarAvisos();
    EXPECT_FALSE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Problema no faturamento! Contate o suporte técnico.\r\n")));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(
        QStringLiteral("É necessário configurar um grupo de tributação ECF para o produto: 100")));
    EXPECT_EQ(valor("select count(*)::text || (select elnfnum from el where ellaycod = 1) || (select pvsta from pv where pvcod = 21) from nf"),
              QStringLiteral("2101AA"));
}

// An order in which a line repeats another (same product and terms) is invoiced after the client's other orders,
// alone; each of its lines draws its own batch quantity, and each batch row is posted once.
TEST_F(FaturarCargaTest, AnOrderWithARepeatedLineGoesLastAndItsBatchesAreTakenOnce)
{
    pedido(22, 0, {{100, 1, 2, 4.00}, {100, 2, 3, 4.00}});
    ASSERT_TRUE(FaturarCarga(0, 1, {20, 22}, dados(), QStringLiteral("balcao_pv"), false));
    EXPECT_EQ(linhas("select nfpvcod, nfnum, (select count(*) from nfi where nfinfcod = nfcod) from nf order by nfnum"),
              QStringLiteral("20,100,2;22,101,2"));
    EXPECT_EQ(linhas("select lotecod, ltestoque from lote order by lotecod"), QStringLiteral("5,100.0000;6,185.0000"));
    EXPECT_EQ(valor("select sum(nfiloteqtde) from nfilote join nf on nfcod = nfilotenfcod where nfpvcod = 22"),
              QStringLiteral("5.0000"));
}

// With the company's automatic packaging conversion on, a line sold by the box is invoiced in units, its box kept.
TEST_F(FaturarCargaTest, PackagingIsConvertedBeforeInvoicing)
{
    sql("update conf set conf_conversao_de_emb_auto = 'S';"
        "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestprocod, uveestempparcod,"
        "  uve_conv_ssegcod) values (5004, 101, 'P', 'CX', 'CX', 6, 2, 101, 1, 1);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        " pviqtde, pviqtdeate, pviqtdeatecar, pvivv, pvivvate) values (23, 1, 101, 1, 5004, 2, 'CX', 6, 2, 2, 2, 30, 30);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, pvtccod, pvplpgcod,"
        " pvvltotal, pvvltotalate, pvvltotalatecar, pvvtate, pvvtatecar) values (23, 1, 'AA', 'APROVADO', 'N', 1, 50,"
        " 1, 1, 60, 60, 60, 60, 60)");
    ASSERT_TRUE(FaturarCarga(0, 1, {23}, dados(), QStringLiteral("balcao_pv"), false));
    EXPECT_EQ(linhas("select nfiqtde, nfipuveun, nfipuvemult, nfivl, nfi_orig_uveun, nfi_orig_qtdeatecar, nfi_orig_vvate "
                     "from nfi"),
              QStringLiteral("12.0000,UN,1.0000,60.0000,CX,2.0000,30.0000"));
}

// A box of 12 made on the product register (no sub-segment), named by the line: invoiced as it was sold, 12 units
// moved out of stock per box and its reservation released (orders 20 and 21 keep their 5).
TEST_F(FaturarCargaTest, ARegisterMadeBoxMovesTwelveUnitsPerBox)
{
    sql("insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (5005, 101, 'P', 'CX', 'CX', 12);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuveun, pviuvemult, pviqtde,"
        " pviqtdeate, pviqtdeatecar, pvivv, pvivvate) values (24, 1, 101, 1, 5005, 'CX', 12, 2, 2, 2, 60, 60);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, pvtccod, pvplpgcod,"
        " pvvltotal, pvvltotalate, pvvltotalatecar, pvvtate, pvvtatecar) values (24, 1, 'AA', 'APROVADO', 'N', 1, 50,"
        " 1, 1, 120, 120, 120, 120, 120);"
        "update est set estqtderes = 29 where estprocod = 101");
    ASSERT_TRUE(FaturarCarga(0, 1, {24}, dados(), QStringLiteral("balcao_pv"), false));
    EXPECT_EQ(linhas("select nfiqtde, nfipuveun, nfipuvemult, nfivl from nfi"), QStringLiteral("2.0000,CX,12.0000,120.0000"));
    EXPECT_EQ(valor("select estqtde || '/' || estqtderes from est where estprocod = 101"),
              QStringLiteral("476.0000/5.0000"));
}

// Two stations on one order: the database's invoicing holds it; the workstation's run waits and then finds it
// invoiced. One invoice.
TEST_F(FaturarCargaTest, TwoStationsOnOneOrderMakeOneInvoice)
{
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    AbrirConsultaValor(outra, QStringLiteral("select nfcod from f_realizar_faturamento(2, 1, 20, 0, "
                                             "localtimestamp, localtimestamp, 0, 0, 0)"));
    std::thread confirmar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    EXPECT_TRUE(FaturarCarga(0, 1, {20}, dados(), QStringLiteral("balcao_pv"), false));
    confirmar.join();
    EXPECT_EQ(linhas("select nfpvcod, nfnum from nf"), QStringLiteral("20,100"));
}

} // namespace
