#include "UnInicio.h"
#include "UnPrincipal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    QApplication::setOrganizationName(QStringLiteral("Tavoren"));

    tavoren::InstalarJanelaPrincipal();
    tavoren::TOpcoesInicio opcoes;
    opcoes.argumentos = QApplication::arguments();
    return tavoren::ExecutarPrograma(opcoes);
}
