#include "UnInicio.h"
#include "UnPrincipal.h"
#include "framework/widgets/AplicacaoTela.h"

int main(int argc, char* argv[])
{
    tavoren::TAplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    QApplication::setOrganizationName(QStringLiteral("Tavoren"));

    tavoren::InstalarJanelaPrincipal();
    tavoren::TOpcoesInicio opcoes;
    opcoes.argumentos = QApplication::arguments();
    return tavoren::ExecutarPrograma(opcoes);
}
