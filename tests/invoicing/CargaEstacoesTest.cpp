// Loads invoiced while other workstations die, freeze or leave orders behind: an order left on a load that cannot
// be invoiced with it never lets the load be recorded as invoiced; a workstation frozen in the middle of an
// invoicing loses the invoice numbering to the server's idle limit, and one waiting for it is asked, not left silent.
#include "CargaTeste.h"

#include "framework/data/EsperaBloqueio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/ValoresRegistro.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "invoicing/billing/UnFaturarCarga.h"

#include <QElapsedTimer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class CargaEstacoesTest : public CargaTeste {
protected:
    // Loads recorded as invoiced while an order on them has no invoice.
    QString cargasFaturadasComPedidoSemNota()
    {
        return linhas("select count(*) from car where carsta = 'FT' and exists (select 1 from pv where pvcarcod = "
                      "carcod and pvsta not in ('FT','EX'))");
    }
};

// Each case assembles load L with orders P and P+1 of the fixture's kind, puts order P+2 (or changes P+1) in a
// state a workstation can leave it in, and invoices the load by one path. In the texts %1 is L, %2 P, %3 P+1 and
// %4 P+2.
TEST_F(CargaEstacoesTest, ALoadIsNeverInvoicedWithAnOrderLeftWithoutItsInvoice)
{
    struct Caso {
        const char* nome;
        const char* preparo;  // how the odd order stands on the load
        bool porPedido;       // invoiced order by order (f_realizar_faturamento) instead of as a load
        const char* carga;    // carsta afterwards
        const char* pedidos;  // "pvcod,pvsta,pvcarcod,pvcarcodorig" of the load's orders
        const char* mensagem; // what the user is told
    };
    const char* cabecalho = "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, "
                            "pvcarcod, pvvltotal, pvvltotalate, pvvltotalatecar, pvvtatecar) values (%4, 1, 'AA', "
                            "'DIGITANDO', 'N', 1, 50, %1, 0, 0, 0, 0);";
    const Caso casos[] = {
        {"killed while typing, load invoicing",
         "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviqtde, "
         "pviqtdeate, pviqtdeatecar) values (%4, 1, 100, 1, 5002, 1, 3, 0, 0)",
         false, "FT", "%2,FT,%1,;%3,FT,%1,;%4,AA,,%1",
         "O pedido %4 não tem itens carregados e foi retirado do carregamento."},
        {"killed while typing, order by order", "", true, "MT", "%2,FT,%1,;%3,FT,%1,;%4,AA,%1,", ""},
        {"blocked on the load, load invoicing", "update pv set pvsta = 'AB' where pvcod = %3; delete from pv where "
         "pvcod = %4", false, "MT", "%2,AA,%1,;%3,AB,%1,",
         "Problema no faturamento! Contate o suporte técnico.\r\nO carregamento não foi faturado: pedidos sem nota "
         "fiscal: %3."},
    };
    int carga = 11, base = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto texto = [&](const char* t) {
            return QString::fromUtf8(t)
                .replace(QLatin1String("%1"), QString::number(carga))
                .replace(QLatin1String("%2"), QString::number(base))
                .replace(QLatin1String("%3"), QString::number(base + 1))
                .replace(QLatin1String("%4"), QString::number(base + 2));
        };
        sql(texto("insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) "
                  "values (%1, 1, %1, 'MT', 1, 60, now())")
                .toUtf8()
                .constData());
        pedido(base, carga, {{100, 1, 2, 5.25}});
        pedido(base + 1, carga, {{101, 1, 1, 7.10}});
        sql((texto(cabecalho) + texto(c.preparo)).toUtf8().constData());
        respostas.Limpar();
        respostas.AceitarAvisos();
        if (c.porPedido) {
            for (int p : {base, base + 1})
                AbrirConsultaValor(QStringLiteral("select nfcod from f_realizar_faturamento(2, 1, :0, 0, "
                                                  "now()::timestamp, now()::timestamp, 0, 0, 0)"),
                                   p);
        } else {
            FaturarCarga(carga, 1, {}, dados(), QString(), false);
        }
        EXPECT_EQ(linhas(texto("select carsta from car where carcod = %1")), texto(c.carga));
        EXPECT_EQ(linhas(texto("select pvcod, pvsta, pvcarcod, pvcarcodorig from pv where %1 in (pvcarcod, "
                               "pvcarcodorig) order by pvcod")),
                  texto(c.pedidos));
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'), texto(c.mensagem));
        EXPECT_EQ(cargasFaturadasComPedidoSemNota(), QStringLiteral("0"));
        ++carga;
        base += 10;
    }
}

// A workstation frozen with the invoice numbering taken: the server ends its session once its transaction stayed
// idle past the connection's limit (2 s here); meanwhile a second workstation waiting for the numbering is asked,
// each second, whether to keep waiting, and takes it then.
TEST_F(CargaEstacoesTest, AFrozenWorkstationLosesTheNumberingAndTheWaitingOneIsAskedMeanwhile)
{
    TDatabase congelada;
    congelada.LimiteTransacaoOciosa = 2;
    congelada.Open(params());
    congelada.StartTransaction();
    ExecutarComando(congelada, QStringLiteral("lock table el in exclusive mode"));

    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    int perguntas = 0;
    QElapsedTimer relogio;
    relogio.start();
    TravarComEspera(outra, QStringLiteral("lock table el in exclusive mode"), 1000, [&] {
        ++perguntas;
        return relogio.elapsed() < 60000;
    });
    EXPECT_GE(perguntas, 1);
    EXPECT_TRUE(outra.InTransaction());
    EXPECT_EQ(AbrirConsultaValor(outra, QStringLiteral("select current_setting('lock_timeout')")).toString(),
              QStringLiteral("0")) << "the wait limit is put back";
    outra.Commit();
    EXPECT_ANY_THROW(ExecutarComando(congelada, QStringLiteral("select 1")));
    EXPECT_FALSE(congelada.InTransaction());

    // The load is invoiced once the numbering is free.
    EXPECT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    EXPECT_EQ(linhas("select carsta from car where carcod = 10"), QStringLiteral("FT"));
}

// Giving up the wait for the numbering that another workstation holds: nothing is written.
TEST_F(CargaEstacoesTest, GivingUpTheWaitForTheNumberingWritesNothing)
{
    GravarValorRegistro(QStringLiteral("Conexao/EsperaNumeracao"), QStringLiteral("1"));
    TDatabase faturando;
    faturando.Open(params());
    faturando.StartTransaction();
    ExecutarComando(faturando, QStringLiteral("lock table el in exclusive mode"));
    respostas.Responder(mrNo);
    EXPECT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), true));
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Outra estação de trabalho está faturando: a numeração das notas fiscais está "
                                         "em uso.\r\nDeseja continuar aguardando?")});
    faturando.Rollback();
    EXPECT_EQ(linhas("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select carsta from car where carcod = 10"), QStringLiteral("MT"));
    EXPECT_EQ(linhas("select pvsta from pv order by pvcod"), QStringLiteral("AA;AA"));
    GravarValorRegistro(QStringLiteral("Conexao/EsperaNumeracao"), QString());
}

} // namespace
