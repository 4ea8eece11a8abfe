#include "DatabaseLocation.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    QApplication::setOrganizationName(QStringLiteral("Tavoren"));

    tavoren::DatabaseLocation location;
    try {
        location = tavoren::locateDatabase(tavoren::databaseAlias(QApplication::arguments()), [](const QString& step) {
            std::fprintf(stderr, "Tavoren: %s\n", qPrintable(step));
        });
        tavoren::pg::Connection db;
        db.open(location.params);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tavoren: %s\n", e.what());
        QMessageBox::critical(nullptr, QStringLiteral("Tavoren"), QString::fromUtf8(e.what()));
        return 1;
    }
    if (location.embedded)
        std::fprintf(stderr, "Tavoren: embedded database at %s (%lld migrations applied now)\n",
                     qPrintable(location.params.host), static_cast<long long>(location.migrations.applied.size()));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tavoren - Sistema Integrado de Gestão - Orvane"));
    window.show();
    return app.exec();
}
