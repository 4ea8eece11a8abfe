// A workstation generating a simple payroll: its own process, connection (TAVOREN_FOLHA_HOST/PORT/BANCO/USUARIO/
// SENHA) and login (company 1, the support user), running the generation service on the payroll given. Prints
// "GERADA", or "RECUSADA <message>" when the service refused or failed.
//
//   tavoren_folha_estacao <payroll>
#include "finance/payroll/UnServicoGerarFolhaPagamento.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tavoren;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const auto ambiente = [](const char* nome) { return qEnvironmentVariable(nome); };
    pg::ConnectionParams p;
    p.host = ambiente("TAVOREN_FOLHA_HOST");
    p.port = ambiente("TAVOREN_FOLHA_PORT").toInt();
    p.database = ambiente("TAVOREN_FOLHA_BANCO");
    p.user = ambiente("TAVOREN_FOLHA_USUARIO");
    p.password = ambiente("TAVOREN_FOLHA_SENHA");
    p.applicationName = QStringLiteral("Tavoren folha");
    dbkuo().Open(p);
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    try {
        TServicoGerarFolhaPagamento servico(app.arguments().value(1).toInt());
        servico.Gerar();
        std::puts("GERADA");
    } catch (const std::exception& e) {
        std::printf("RECUSADA %s\n", e.what());
    }
    dbkuo().Close();
    return 0;
}
