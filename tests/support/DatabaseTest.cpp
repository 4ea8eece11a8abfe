#include "DatabaseTest.h"

#include "framework/data/ComandoSQL.h"

#include <QAtomicInteger>
#include <QStringList>

#include <chrono>

#include <unistd.h>

namespace tavoren::test {

QString cloneTemplate(TestCluster& cluster)
{
    static QAtomicInteger<int> counter;
    const QString name = QStringLiteral("t_%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1));
    pg::Connection super;
    super.open(cluster.superuser());
    super.exec("create database " + pg::Connection::quoteIdentifier(name) + " template "
               + pg::Connection::quoteIdentifier(QLatin1String(kTemplateDatabase)) + " strategy file_copy owner "
               + pg::Connection::quoteIdentifier(QLatin1String(kAppRole)));
    return name;
}

void dropDatabase(TestCluster& cluster, const QString& name)
{
    pg::Connection super;
    super.open(cluster.superuser());
    super.exec("drop database if exists " + pg::Connection::quoteIdentifier(name) + " with (force)");
}

QString DatabaseTest::linhas(const QString& sql)
{
    return texto(m_db.exec(sql.toUtf8().constData()));
}

std::thread DatabaseTest::QuandoBloquear(std::function<void()> depois)
{
    return std::thread([parametros = params(), depois = std::move(depois)] {
        pg::Connection observador;
        observador.open(parametros);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limite
               && observador.exec("select 1 from pg_stat_activity where datname = current_database() "
                                  "and wait_event_type = 'Lock'")
                          .rows()
                      == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        depois();
    });
}

QString DatabaseTest::linhas(const TTrechoSQL& trecho)
{
    const auto t = TraduzirSQL(trecho.Texto);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, trecho.Parametros());
    std::vector<QByteArray> textos(valores.size());
    std::vector<unsigned int> tipos(valores.size());
    std::vector<const char*> ponteiros(valores.size());
    for (size_t i = 0; i < valores.size(); ++i)
        ponteiros[i] = CodificarParametro(valores[i], textos[i], tipos[i]) ? textos[i].constData() : nullptr;
    return texto(m_db.execRaw(t->texto, int(valores.size()), tipos.data(), ponteiros.data()));
}

QString DatabaseTest::texto(const pg::Result& r)
{
    QStringList l;
    for (int i = 0; i < r.rows(); ++i) {
        QStringList c;
        for (int j = 0; j < r.columns(); ++j)
            c << r.text(i, j);
        l << c.join(u',');
    }
    return l.join(u';');
}

void DatabaseTest::SetUp()
{
    m_name = cloneTemplate(cluster());
    m_params = cluster().appRole(m_name);
    m_db.open(m_params);
}

void DatabaseTest::TearDown()
{
    m_db.close();
    if (!m_name.isEmpty())
        dropDatabase(cluster(), m_name);
}

} // namespace tavoren::test
