// A workstation for the tests: the program's real start-up (the odbc.ini lookup, then the embedded database under
// $XDG_DATA_HOME, created on the first start) up to the login, where it stops. It prints "LOGIN" and exits with 0
// when the start reached the login; otherwise the messages it showed go to stderr and it exits with 1.
#include "ScriptedAnswers.h"
#include "app/UnInicio.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavoren::test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    bool login = false;
    tavoren::EtapasInicio().EfetuarLogin = [&login] {
        login = true;
        return false;
    };
    tavoren::TOpcoesInicio opcoes;
    opcoes.argumentos = QStringList{QCoreApplication::applicationFilePath()};
    const tavoren::TResultadoInicio resultado = tavoren::IniciarPrograma(opcoes);
    for (const QString& mensagem : respostas.TextosMensagens())
        std::fprintf(stderr, "%s\n", qPrintable(mensagem));
    if (!login || resultado.estado != tavoren::TResultadoInicio::LoginRecusado)
        return 1;
    std::puts("LOGIN");
    return 0;
}
