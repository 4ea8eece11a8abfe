// Starts and stops the test run's PostgreSQL cluster for CTest's setup and cleanup steps.
#include "TestCluster.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavoren_testcluster start|stop STATEFILE\n");
        return 2;
    }
    const QString cmd = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    try {
        if (cmd == QLatin1String("start")) {
            if (QFile::exists(state)) // left over by an interrupted run
                tavoren::test::TestCluster::attach(state)->destroy();
            auto cluster = tavoren::test::TestCluster::create();
            cluster->writeState(state);
            std::printf("test cluster at %s\n", qPrintable(cluster->root()));
            cluster.release(); // stays up for the run; the stop step removes it
            return 0;
        }
        if (cmd == QLatin1String("stop")) {
            if (QFile::exists(state)) {
                tavoren::test::TestCluster::attach(state)->destroy();
                QFile::remove(state);
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavoren_testcluster: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: tavoren_testcluster start|stop STATEFILE\n");
    return 2;
}
