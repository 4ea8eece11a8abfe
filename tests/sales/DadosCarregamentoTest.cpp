// The load record and the driver block on the real server: the load data module's numbering, required vehicle and
// driver and its totals, two workstations inserting loads of one company at once, and the unsettled-load test of a
// driver with its block.
#include "framework/data/UnExcecaoDataSet.h"
#include "sales/admin/UnDMCarregamento.h"
#include "sales/admin/UnModeloMotorista.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DadosCarregamentoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Empresa = 1;
        // Drivers 60 and 61, vehicle 1, client 50; operation 1 a sale ("VE", outgoing), 2 a transfer; product 100
        // weighing 2 and taking 0.4 a unit, 101 taking 0.6.
        sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', 'A'),"
            "  (61, 'PEDRO MOTORISTA', 'PEDRO', 'A'), (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', 'A');"
            "insert into mot (motparcod) values (60), (61);"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234');"
            "insert into cli (cliparcod) values (50);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'G', 'VE', 'S'),"
            "  (2, 'TRANSFERENCIA', 'G', 'TR', 'S');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            "  (101, 'FEIJAO', 1, 1, '07133399');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto, uvevolume) values"
            "  (5002, 100, 'P', 'UN', 1, 1, 2, 0.4), (5003, 101, 'P', 'UN', 1, 1, 1, 0.6)");
    }
    // An order of client 50 on load `carga` by operation `operacao`, worth `valor` on the load, with `qtde` of
    // `produto` loaded.
    void pedido(int codigo, int carga, int operacao, double valor, int produto, double qtde)
    {
        sql(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcarcod, "
                           "pvvltotalatecar) values (%1, 1, 'MT', %2, 50, 'N', %3, %4);"
                           "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, "
                           "pviqtde, pviqtdeate, pviqtdeatecar) values (%1, 1, %5, 1, %6, 1, %7, %7, %7)")
                .arg(codigo)
                .arg(operacao)
                .arg(carga)
                .arg(valor)
                .arg(produto)
                .arg(produto == 100 ? 5002 : 5003)
                .arg(qtde)
                .toUtf8()
                .constData());
    }
    // A new load of `empresa` through the data module on `banco`, saved; its carcod.
    static int inserir(TDMCarregamento& dm, int empresa, int veiculo = 1, int motorista = 60)
    {
        dm.QCar.Open(QVariantList{0, empresa});
        dm.QCar.Insert();
        dm.QCar[u"carempparcod"].SetAsInteger(empresa);
        dm.QCar[u"carsta"].SetAsString(QStringLiteral("MT"));
        if (veiculo > 0)
            dm.QCar[u"carveicod"].SetAsInteger(veiculo);
        if (motorista > 0)
            dm.QCar[u"carmotparcod"].SetAsInteger(motorista);
        dm.QCar.Post();
        const int carga = dm.QCar[u"carcod"].AsInteger();
        dm.QCar.Database().ApplyUpdates({&dm.QCar});
        return carga;
    }
    // The totals the data module shows for a load: "Qtde Valor Peso Volume Entregas".
    static QString totais(int carga)
    {
        TDMCarregamento dm;
        dm.QCar.Open(QVariantList{carga, 1});
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(dm.QCar[u"Qtde"].AsInteger())
            .arg(dm.QCar[u"Valor"].AsFloat())
            .arg(dm.QCar[u"Peso"].AsFloat())
            .arg(dm.QCar[u"Volume"].AsFloat())
            .arg(dm.QCar[u"Entregas"].AsInteger());
    }
};

TEST_F(DadosCarregamentoTest, TheLoadRecordNumbersRequiresAndTotals)
{
    sql("insert into par (parcod, pardes, parsit) values (3, 'FILIAL', 'A'); insert into emp (empparcod) values (3);"
        "insert into car (carcod, carempparcod, carnum, carsta) values (900, 3, 5, 'MT')");
    struct Caso {
        const char* nome;
        std::function<QString()> fazer;
        const char* esperado;
    };
    const auto numero = [this](int carga) { return linhas(QStringLiteral("select carnum from car where carcod = %1").arg(carga)); };
    const auto recusa = [](int veiculo, int motorista) {
        TDMCarregamento dm;
        try {
            inserir(dm, 1, veiculo, motorista);
        } catch (const TExcecaoDataSet& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("gravado");
    };
    const Caso casos[] = {
        {"the company's first load", [&] { TDMCarregamento dm; return numero(inserir(dm, 1)); }, "1"},
        {"its second, whatever other companies hold", [&] { TDMCarregamento dm; return numero(inserir(dm, 1)); }, "2"},
        {"another company's next", [&] { TDMCarregamento dm; return numero(inserir(dm, 3)); }, "6"},
        {"no vehicle", [&] { return recusa(0, 60); }, "É obrigatório o preenchimento do campo \"Veículo\""},
        {"no driver", [&] { return recusa(1, 0); }, "É obrigatório o preenchimento do campo \"Motorista\""},
        {"orders at value 0 still weigh",
         [&] {
             sql("insert into car (carcod, carempparcod, carnum, carsta) values (901, 1, 90, 'MT')");
             pedido(20, 901, 1, 0, 100, 3);
             pedido(21, 901, 1, 0, 101, 2);
             return totais(901);
         },
         "0 0 8 2 0"},
        {"volume 12.4 shows 12",
         [&] {
             sql("insert into car (carcod, carempparcod, carnum, carsta) values (902, 1, 91, 'MT')");
             pedido(22, 902, 1, 50, 100, 31);
             return totais(902);
         },
         "1 50 62 12 1"},
        {"volume 12.6 shows 13",
         [&] {
             sql("insert into car (carcod, carempparcod, carnum, carsta) values (903, 1, 92, 'MT')");
             pedido(24, 903, 2, 10, 101, 21);
             return totais(903);
         },
         "1 10 21 13 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.fazer(), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(linhas("select count(*) from car where carcadusuparcod = 2 and carcadhorario is not null and "
                     "car_conf_cega_liberado = 'N'"),
              QStringLiteral("3"));
}

// Two workstations insert a load of one company at once: the second waits for the first's numbering and takes the
// next number.
TEST_F(DadosCarregamentoTest, TwoConnectionsInsertingLoadsOfOneCompanyGetDistinctNumbers)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    TDMCarregamento primeira(nullptr, a), segunda(nullptr, b);
    primeira.QCar.Open(QVariantList{0, 1});
    primeira.QCar.Insert();
    primeira.QCar[u"carveicod"].SetAsInteger(1);
    primeira.QCar[u"carmotparcod"].SetAsInteger(60);
    primeira.QCar[u"carsta"].SetAsString(QStringLiteral("MT"));
    primeira.QCar.Post();
    a.StartTransaction();
    primeira.QCar.ApplyUpdates();
    QString erro;
    std::thread outra([&] {
        try {
            inserir(segunda, 1);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    a.Commit();
    outra.join();
    EXPECT_EQ(erro, QString());
    EXPECT_EQ(linhas("select carnum from car order by carnum"), QStringLiteral("1;2"));
}

// Each case: driver 60 with one load of `dias atras` days ago and its invoices and installments as given; the
// company's days; whether he is pending, and whether the load screen refuses him (blocked and pending).
TEST_F(DadosCarregamentoTest, TheDriverBlockForUnsettledLoads)
{
    const char* nota = "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcarcod, nfvl, "
                       "nfefetusuparcod) values ";
    const QString semReceber = QString::fromUtf8(nota) + QStringLiteral("(1, 1, 50, 1, '1', 'FT', 1, 700, 100, null);");
    const QString comReceber =
        QString::fromUtf8(nota)
        + QStringLiteral("(1, 1, 50, 1, '1', 'FT', 1, 700, 100, null); insert into cpr (cprcod, cprempparcod, cprnfcod) "
                         "values (1, 1, 1); insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, "
                         "cprpgsta) values (1, 1, 1, 50, 'E'), (1, 1, 2, 50, '%1');");
    const std::vector<std::tuple<const char*, QString, int, int, bool>> casos = {
        {"days 0 test nothing", semReceber, 30, 0, false},
        {"exactly the days", semReceber, 10, 10, false},
        {"one day more", semReceber, 11, 10, true},
        {"a deleted load", semReceber + QStringLiteral("update car set carsta = 'EX';"), 30, 10, false},
        {"deleted invoices", semReceber + QStringLiteral("update nf set nfsta = 'EX';"), 30, 10, false},
        {"invoices all finalised", semReceber + QStringLiteral("update nf set nfefetusuparcod = 2;"), 30, 10, false},
        {"an installment open", QString(comReceber).arg(QStringLiteral("A")), 30, 10, true},
        {"installments all settled", QString(comReceber).arg(QStringLiteral("E")), 30, 10, false},
    };
    for (const auto& [nome, dados, diasAtras, diasConf, pendente] : casos) {
        SCOPED_TRACE(nome);
        sql("delete from cprpg; delete from cpr; delete from nf; delete from car");
        sql(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario) values "
                           "(700, 1, 1, 'FT', 60, now() - interval '%1 days');")
                .arg(diasAtras)
                .toUtf8()
                .constData());
        sql(dados.toUtf8().constData());
        EXPECT_EQ(ModeloMotorista(60).PossuiPendenciaAcerto(diasConf), pendente);
        EXPECT_FALSE(ModeloMotorista(61).PossuiPendenciaAcerto(diasConf)) << "another driver";
    }

    // A blocked driver is known by his column and blocked by the model; settled again he is not pending, though the
    // block stays until lifted by hand.
    EXPECT_FALSE(ModeloMotorista(60).EstaBloqueado());
    ModeloMotorista(60).Bloquear();
    EXPECT_TRUE(ModeloMotorista(60).EstaBloqueado());
    EXPECT_FALSE(ModeloMotorista(60).PossuiPendenciaAcerto(10));
    EXPECT_EQ(ModeloMotorista::MensagemPendencia(10),
              QStringLiteral("Este motorista possui pendências de acerto (efetivação) de 10 dias."));
}

} // namespace
