/*
 * Runs a month of the distributor scenario as four named steps, checking the books after each one,
 * and gathers the files and timings the run leaves behind. ExecutarMes drives the steps, and
 * ConciliarMes repeats the base week's checks and adds those of the later parts. Artefato and
 * GravarArtefato fill the list that Relatorio prints under the run's folder, while the step names
 * link the stored times to the report.
 */
#include "MesDistribuidora.h"

#include "tests/support/ImpressoraSimulada.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <functional>

namespace tavoren::cenario {

QString PastaArtefatosExecucao(const QString& padrao)
{
    // The variable wins whenever it is set, even to an empty text; a relative value resolves
    // against the working folder.
    const QString raiz = qEnvironmentVariableIsSet("TAVOREN_ARTEFATOS") ? qEnvironmentVariable("TAVOREN_ARTEFATOS")
                                                                         : QDir::current().absoluteFilePath(padrao);
    // Milliseconds keep two runs started within the same second in separate folders.
    const QString pasta =
        QDir(raiz).absoluteFilePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    QDir().mkpath(pasta);
    return pasta;
}

TMesDistribuidora::TMesDistribuidora(const pg::ConnectionParams& banco, int volume)
    : TSemanaDistribuidora(banco, volume), m_pastaArtefatos(PastaArtefatosExecucao(QStringLiteral("artefatos-mes")))
{
}

TMesDistribuidora::~TMesDistribuidora() = default;

QString TMesDistribuidora::Artefato(const QString& nome, const QString& mostra)
{
    // The name is listed before the file exists, so a later failure to write still leaves it in
    // the report. The two-argument arg replaces both marks in one pass, so a percent mark inside
    // the name is left alone.
    m_artefatos << QStringLiteral("%1: %2").arg(nome, mostra);
    return QDir(m_pastaArtefatos).absoluteFilePath(nome);
}

void TMesDistribuidora::GravarArtefato(const QString& nome, const QString& mostra, const QStringList& linhas)
{
    QFile arquivo(Artefato(nome, mostra));
    // An empty list still writes a single line break.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write((linhas.join(u'\n') + u'\n').toUtf8()) < 0)
        falha(QStringLiteral("%1 não gravado em %2").arg(nome, arquivo.fileName()));
}

void TMesDistribuidora::ExecutarMes()
{
    // A week or an evening's check that throws is told with its name, and the month goes on.
    QHash<QString, qint64> noites;
    // The evening times go to a local map that is dropped at the end; m_semanasMs receives the
    // weeks' own.
    const auto semana = [&](const QString& nome, const std::function<void()>& f) {
        executarPasso(nome, f, m_semanasMs);
        executarPasso(QStringLiteral("noite de ") + nome, [&] { ConciliarMes(nome); }, noites);
    };
    semana(QStringLiteral("semana 1"), [this] { ExecutarSemana(); });
    semana(QStringLiteral("semana 2"), [this] { SemanaAtendimento(); });
    semana(QStringLiteral("semana 3"), [this] { SemanaImpressao(); });
    semana(QStringLiteral("fim do mês"), [this] { FimDoMes(); });
    guardarBobinas();
}

// Both desks' paper rolls over the month: the coupons and closings as each printer's memory keeps them, and what it
// printed besides (closing texts, readings, linked receipts).
void TMesDistribuidora::guardarBobinas()
{
    for (const test::TImpressoraSimulada* impressora : {m_impressora.get(), m_impressoraDaruma.get()}) {
        if (!impressora)
            continue;
        const test::TEstadoImpressoraSimulada e = impressora->Estado();
        GravarArtefato(QStringLiteral("bobina-%1.txt").arg(e.NumSerie),
                       QStringLiteral("a bobina do ECF %1: os %2 cupons e as reduções Z do mês pela sua memória, e o "
                                      "que imprimiu (fechamentos, leituras, comprovantes)")
                           .arg(e.NumSerie)
                           .arg(e.CuponsMemoria.size()),
                       test::BobinaImpressora(e));
    }
}

// Runs after the first week too, so each check here must also hold while its own part has not
// happened yet.
void TMesDistribuidora::ConciliarMes(const QString& quando)
{
    ConciliarSemana(quando);
    conciliarAtendimento();
    conciliarCestas();
    conciliarImpressao();
    conciliarFechamento();
}

int TMesDistribuidora::DocumentosMes() const
{
    // The inner join and the filter leave out entry notes and notes without an operation.
    return Documentos() + valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where "
                                               "opnfnat <> 'E'"))
                              .toInt();
}

QString TMesDistribuidora::Relatorio() const
{
    QStringList r;
    r << TSemanaDistribuidora::Relatorio();
    r << relatorioAtendimento() << relatorioCestas() << relatorioImpressao() << relatorioFechamento();
    QStringList tempos;
    // These names must match those in ExecutarMes letter for letter: an unknown key reads as 0.0
    // s, while 2500 ms shows as 2.5 s.
    for (const char* s : {"semana 1", "semana 2", "semana 3", "fim do mês"})
        tempos << QStringLiteral("%1 %2 s").arg(QString::fromUtf8(s)).arg(m_semanasMs.value(QString::fromUtf8(s)) / 1000.0, 0, 'f', 1);
    r << QStringLiteral("Mês: ") + tempos.join(QStringLiteral(", "));
    if (!m_artefatos.isEmpty())
        r << QStringLiteral("Artefatos em %1:").arg(m_pastaArtefatos) << m_artefatos;
    return r.join(u'\n');
}

} // namespace tavoren::cenario
