/*
 * Chooses between two ways to run: with the upgrade command as first argument it starts a console
 * application without widgets and returns the upgrade's result, otherwise it starts the graphical
 * application and hands over to ExecutarPrograma.
 */
#include "AtualizacaoBanco.h"
#include "UnInicio.h"
#include "UnPrincipal.h"
#include "framework/widgets/AplicacaoTela.h"
#include "platform/MemoriaProcesso.h"

#include <QCoreApplication>
#include <cstring>

int main(int argc, char* argv[])
{
    tavoren::ReterMemoriaLiberada();
    // The upgrade command runs where there is no display (a server's console): no widgets.
    if (argc > 1 && std::strcmp(argv[1], tavoren::kComandoAtualizarBanco) == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tavoren"));
        QCoreApplication::setOrganizationName(QStringLiteral("Tavoren"));
        return tavoren::ExecutarAtualizacaoBanco(QCoreApplication::arguments());
    }
    tavoren::TAplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    QApplication::setOrganizationName(QStringLiteral("Tavoren"));

    // Called before ExecutarPrograma, so that the window's steps are in place when start-up runs.
    tavoren::InstalarJanelaPrincipal();
    tavoren::TOpcoesInicio opcoes;
    opcoes.argumentos = QApplication::arguments();
    return tavoren::ExecutarPrograma(opcoes);
}
