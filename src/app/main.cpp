#include "UnInicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    QApplication::setOrganizationName(QStringLiteral("Tavoren"));

    tavoren::TOpcoesInicio opcoes;
    opcoes.argumentos = QApplication::arguments();
    return tavoren::ExecutarPrograma(opcoes);
}
