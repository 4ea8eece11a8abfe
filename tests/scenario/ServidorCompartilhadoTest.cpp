// The day at the distributor on a shared server, as an installation grows into one: a PostgreSQL server of the
// test's own on TCP loopback with password authentication (scram-sha-256), the workstations finding it only by the
// data source "Tavoren" of their odbc.ini; two workstations invoice the loads while the others type. Then the same
// day with the server restarted (fast shutdown, start) at different moments while they type and invoice: nothing
// saved lost, nothing half saved, no number twice or missing, every workstation that worked on told what became of
// its work, and all of them carry on without being started again.
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "tests/scenario/dia/DiaDistribuidora.h"
#include "tests/scenario/dia/ServidorCompartilhado.h"
#include "tests/support/ScriptedAnswers.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

using namespace tavoren;
using namespace tavoren::cenario;

namespace {

class ServidorCompartilhadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor = std::make_unique<TServidorCompartilhado>();
        dbkuo().Open(servidor->Parametros());
        // The supervisor's and the back office's own program meets the restart as the workstations do.
        AtivarRecuperacaoConexao(dbkuo());
        respostas.AceitarAvisos();
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        Sessao().Numero = 0;
    }
    void TearDown() override
    {
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().DefinirRecuperacao(nullptr);
        dbkuo().Close();
        servidor.reset();
    }
    TOpcoesDia opcoes(int estacoes) const
    {
        TOpcoesDia o;
        o.estacoes = estacoes;
        o.home = servidor->Home();
        o.segundaRodada = TOpcoesDia::TSegundaRodada::DuranteFaturamento;
        return o;
    }

    std::unique_ptr<TServidorCompartilhado> servidor;
    test::ScriptedAnswers respostas;
};

TEST_F(ServidorCompartilhadoTest, TheDayReconcilesWithWorkstationsReachingTheServerByItsDataSourceAndPassword)
{
    // The server takes the program's role over TCP by its password only.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select host(client_addr) from pg_stat_activity where pid = "
                                                "pg_backend_pid()"))
                  .toString(),
              QStringLiteral("127.0.0.1"));
    pg::ConnectionParams errada = servidor->Parametros();
    errada.password = QStringLiteral("outra");
    pg::Connection c;
    try {
        c.open(errada);
        ADD_FAILURE() << "a wrong password was taken";
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("password authentication failed"))) << qPrintable(e.message());
    }
    c.open(servidor->Administrador());
    EXPECT_EQ(c.exec("select rolpassword like 'SCRAM-SHA-256$%' from pg_authid where rolname = 'tavoren'").text(0, 0),
              QStringLiteral("t"));

    TDiaDistribuidora dia(servidor->Parametros(), 6, opcoes(3));
    dia.Executar();
    std::cout << dia.Relatorio().toStdString() << std::endl;
    EXPECT_TRUE(dia.Falhas().isEmpty()) << dia.Falhas().join(u'\n').toStdString();
}

// When the server is restarted: after the n-th order saved in the first round, as the first invoicing starts, or
// after the n-th order saved while the loads are invoiced.
struct TMomentoReinicio {
    const char* nome;
    bool durantefaturamento;
    int pedidos; // orders saved (in the round) before the restart; 0: at "FATURANDO"
};

void PrintTo(const TMomentoReinicio& m, std::ostream* os) { *os << m.nome; }

class ReinicioServidorTest : public ServidorCompartilhadoTest,
                             public ::testing::WithParamInterface<TMomentoReinicio> {};

TEST_P(ReinicioServidorTest, NothingSavedIsLostNothingHalfSavedAndEveryWorkstationCarriesOn)
{
    const TMomentoReinicio momento = GetParam();
    TOpcoesDia o = opcoes(4);
    bool faturando = false, reiniciado = false;
    int pedidos = 0;
    // The workstations that worked through the restart: running before it (a line read), and then the invoicing
    // whose start set the restart off ended, or a line of work read after it that is not the first (the first may
    // have waited in the pipe from before, like an invoicing that ended just before the restart).
    QSet<int> antes;
    int disparou = 0;
    QHash<int, int> linhasDepois;
    QSet<int> trabalharamDepois;
    QHash<int, QStringList> saidasDepois;
    o.acompanhar = [&](int estacao, const QString& linha) {
        if (reiniciado) {
            if (antes.contains(estacao) && linha != QStringLiteral("FIM")
                && ((estacao == disparou && linha.startsWith(QStringLiteral("FATURADO ")))
                    || ++linhasDepois[estacao] > 1))
                trabalharamDepois << estacao;
            saidasDepois[estacao] << linha;
            return;
        }
        antes << estacao;
        if (linha.startsWith(QStringLiteral("FATURANDO ")) && !faturando) {
            faturando = true;
            pedidos = 0;
        } else if (linha.startsWith(QStringLiteral("PEDIDO ")) && linha.contains(QStringLiteral(" GRAVADO"))) {
            ++pedidos;
        }
        const bool agora = momento.durantefaturamento == faturando
                           && (momento.pedidos == 0 ? linha.startsWith(QStringLiteral("FATURANDO "))
                                                    : pedidos == momento.pedidos);
        if (agora) {
            // Set first: a restart that fails is reported as its own failure, not as a moment that never came.
            reiniciado = true;
            servidor->Reiniciar();
            if (momento.pedidos == 0)
                disparou = estacao;
        }
    };
    TDiaDistribuidora dia(servidor->Parametros(), 6, o);
    dia.Executar();
    std::cout << dia.Relatorio().toStdString() << std::endl;
    ASSERT_TRUE(reiniciado) << "the moment never came";
    EXPECT_TRUE(dia.Falhas().isEmpty()) << dia.Falhas().join(u'\n').toStdString() << "\n"
                                        << servidor->Log(QStringLiteral("deadlock")).toStdString();
    // Every workstation that worked on after the restart told its user what had happened, in so many words.
    EXPECT_FALSE(trabalharamDepois.isEmpty());
    for (const int estacao : trabalharamDepois) {
        const QStringList avisos = dia.AvisosConexao().value(estacao);
        EXPECT_FALSE(avisos.isEmpty()) << "workstation " << estacao << " was not told: "
                                       << saidasDepois.value(estacao).join(u'\n').toStdString();
        for (const QString& a : avisos)
            EXPECT_TRUE(a.contains(QStringLiteral("A conexão com o servidor foi perdida e já foi restabelecida.")))
                << qPrintable(a);
    }
}

INSTANTIATE_TEST_SUITE_P(Momentos, ReinicioServidorTest,
                         ::testing::Values(TMomentoReinicio{"WhileTheFirstRoundIsTyped", false, 3},
                                           TMomentoReinicio{"AsTheLoadsAreInvoiced", true, 0},
                                           TMomentoReinicio{"WhileOrdersAreTypedDuringTheInvoicing", true, 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
