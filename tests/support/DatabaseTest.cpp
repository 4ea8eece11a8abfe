/*
 * Gives each test a clone of the template database: SetUp creates it and connects as the
 * application role, TearDown closes that connection and drops the clone, and both create and drop
 * go over brief superuser sessions. The lock helpers share one poll of pg_stat_activity, so two
 * competing sessions are put in order by what the server reports, not by guessed delays. Both
 * forms of linhas end in texto, which flattens the rows to one string.
 */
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
    // The process id keeps test programs running at once apart, the counter the tests within one:
    // t_4711_0, t_4711_1.
    const QString name = QStringLiteral("t_%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1));
    pg::Connection super;
    super.open(cluster.superuser());
    // PostgreSQL refuses the copy while another session is connected to the template, so no test
    // may hold one open there.
    super.exec("create database " + pg::Connection::quoteIdentifier(name) + " template "
               + pg::Connection::quoteIdentifier(QLatin1String(kTemplateDatabase)) + " strategy file_copy owner "
               + pg::Connection::quoteIdentifier(QLatin1String(kAppRole)));
    return name;
}

void dropDatabase(TestCluster& cluster, const QString& name)
{
    pg::Connection super;
    super.open(cluster.superuser());
    // Sessions a test left behind are ended by force; otherwise they would make the drop fail.
    super.exec("drop database if exists " + pg::Connection::quoteIdentifier(name) + " with (force)");
}

QString DatabaseTest::linhas(const QString& sql)
{
    return texto(m_db.exec(sql.toUtf8().constData()));
}

namespace {

bool EsperarBloqueados(const pg::ConnectionParams& parametros, int sessoes)
{
    pg::Connection observador;
    observador.open(parametros);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (observador.exec("select 1 from pg_stat_activity where datname = current_database() and wait_event_type = "
                           "'Lock'")
               .rows()
           < sessoes) {
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

std::thread DatabaseTest::QuandoBloquear(std::function<void()> depois, int sessoes)
{
    // The thread owns copies and does not touch the fixture. An exception leaving `depois` would
    // end the process.
    return std::thread([parametros = params(), depois = std::move(depois), sessoes] {
        EsperarBloqueados(parametros, sessoes);
        depois();
    });
}

bool DatabaseTest::AguardarBloqueio(int sessoes) const { return EsperarBloqueados(m_params, sessoes); }

QProcessEnvironment DatabaseTest::AmbienteEstacao(const QString& prefixo) const
{
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(prefixo + QStringLiteral("HOST"), m_params.host);
    amb.insert(prefixo + QStringLiteral("PORT"), QString::number(m_params.port));
    amb.insert(prefixo + QStringLiteral("BANCO"), m_params.database);
    amb.insert(prefixo + QStringLiteral("USUARIO"), m_params.user);
    amb.insert(prefixo + QStringLiteral("SENHA"), m_params.password);
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return amb;
}

void DatabaseTest::CorrerBloqueados(const char* trava, const std::function<void()>& primeiro,
                                    const std::function<void()>& segundo)
{
    pg::Connection porteiro;
    porteiro.open(params());
    // Without the transaction the row lock would be gone as soon as `trava` had run.
    porteiro.exec("begin");
    porteiro.exec(trava);
    std::thread a(primeiro);
    // `segundo` starts once `primeiro` is queued; started together, either could come first.
    AguardarBloqueio(1);
    std::thread b(segundo);
    AguardarBloqueio(2);
    porteiro.exec("rollback");
    a.join();
    b.join();
}

QString DatabaseTest::linhas(const TTrechoSQL& trecho)
{
    const auto t = TraduzirSQL(trecho.Texto);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, trecho.Parametros());
    // ponteiros point into these, which therefore keep their size and outlive the call.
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
    // No rows gives the same empty string as one row with one empty column.
    return l.join(u';');
}

void DatabaseTest::SetUp()
{
    // Kept before connecting, so a failed open still leaves TearDown the name to drop.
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
