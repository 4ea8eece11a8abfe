// Two more workstations killed on Friday, each while its save waits inside its transaction for a lock the week
// holds: one expediting a load on "Expedição de Carregamentos", one saving a transfer to the branch on
// "Transferência de Estoque entre Filiais". Nothing of either is left half-written, nothing it held is left, and the
// next user does the same work.
#include "SemanaDistribuidora.h"

#include "framework/data/Sessao.h"

#include <QProcess>

namespace tavoren::cenario {

namespace {

// The transfer typed again and again: a product of free stock not yet sent to the branch, a box of it.
constexpr int kProdutoQueda = 2;
constexpr int kQtdeQueda = 12;

} // namespace

QString TSemanaDistribuidora::matarNaTrava(const TEstacaoDia& quem, const QStringList& args, const QString& pronto,
                                           const QByteArray& trava, const QString& onde)
{
    std::unique_ptr<QProcess> p = iniciarEstacao(quem, args);
    QString saida = primeiraLinha(*p);
    if (!saida.startsWith(pronto)) {
        p->kill();
        p->waitForFinished();
        falha(QStringLiteral("%1: %2 %3").arg(onde, saida, QString::fromUtf8(p->readAllStandardError())));
        return {};
    }
    // The lock held on a connection of the week's own, then the step let go; it stops at the lock, in its transaction.
    pg::Connection travando;
    travando.open(m_banco);
    const QString pidTrava = travando.exec("select pg_backend_pid()").text(0, 0);
    travando.exec("begin");
    travando.exec(trava);
    const QString parado = soltarAteTrava(*p, pidTrava);
    saida += QString::fromUtf8(p->readAllStandardOutput());
    travando.exec("rollback");
    travando.close();
    if (parado.isEmpty()) {
        falha(QStringLiteral("%1: não parou na trava (%2)").arg(onde, saida.simplified()));
        return {};
    }
    return saida.section(u'\n', 0, 0).trimmed();
}

// A workstation's whole output (its errors after it), let go at once at its first line.
QString TSemanaDistribuidora::estacaoAteFim(const TEstacaoDia& quem, const QStringList& args)
{
    std::unique_ptr<QProcess> p = iniciarEstacao(quem, args);
    QString saida;
    bool solto = false;
    while (!saida.contains(QStringLiteral("FIM")) && p->waitForReadyRead(120000)) {
        saida += QString::fromUtf8(p->readAllStandardOutput());
        if (!solto && saida.contains(u'\n')) {
            p->write("\n");
            solto = true;
        }
    }
    p->waitForFinished(120000);
    return saida + QString::fromUtf8(p->readAllStandardError());
}

void TSemanaDistribuidora::quedas()
{
    expedicaoInterrompida();
    transferenciaInterrompida();
}

// Friday's first load killed while its expedition waits for the load's open history row (the load's own row already
// locked, the tests for an earlier expedition passed): no "AT", the load's status and history as they were; the
// week's expedition then expedites it with the others.
void TSemanaDistribuidora::expedicaoInterrompida()
{
    if (m_cargas.isEmpty())
        return;
    const int carga = m_cargas.first();
    const QString historico = QStringLiteral(
        "select (select carsta from car where carcod = %1 and carempparcod = 1) || ' ' || (select string_agg(carscarsta "
        "|| case when carsdhf is null then '*' else '' end, ',' order by carscarsta) from cars where carscarcod = %1 and "
        "carscarempparcod = 1)")
                                  .arg(carga);
    const QString antes = valor(historico);
    const QString linha = matarNaTrava(
        TEstacaoDia{"tavoren", 2, -1}, {QStringLiteral("expedir"), QString::number(carga)},
        QStringLiteral("EXPEDINDO"),
        QStringLiteral("select 1 from cars where carscarempparcod = 1 and carscarcod = %1 and carsdhf is null for update")
            .arg(carga)
            .toUtf8(),
        QStringLiteral("estação morta expedindo"));
    semRestos(QStringLiteral("expedição interrompida"));
    conferir(QStringLiteral("expedição interrompida: situação e histórico da carga"), valor(historico), antes);
    m_cargaQueda = carga;
    m_expedicaoQueda = antes;
    if (!linha.isEmpty())
        m_interrompidas << QStringLiteral("expedição da carga %1 (%2)").arg(carga).arg(linha);
}

// A transfer to the branch killed while its save waits for the origin's stock row of its product (its number taken
// in the transaction): no invoice, item line or NF-e record, no movement, the numbering as it was; then another
// workstation saves the same transfer under that number, and a third, at the branch, releases its entry.
void TSemanaDistribuidora::transferenciaInterrompida()
{
    if (!m_filial)
        return;
    const int prod = produto(kProdutoQueda);
    const QString estado = QStringLiteral(
        "select (select count(*) from nf where nfopnfcod in (950, 951)) || ' ' || (select elnfnum from el where "
        "elempparcod = 1 and ellaycod = 61) || ' ' || (select count(*) from estmv where estmvprocod = %1) || ' ' || "
        "(select coalesce(string_agg(estempparcod || ':' || trim_scale(estqtde), ',' order by estempparcod), '') from "
        "est where estprocod = %1) || ' ' || (select count(*) from nfi where nfiprocod = %1) || ' ' || (select count(*) "
        "from nfe)")
                               .arg(prod);
    const QString antes = valor(estado);
    const int numero = valor(QStringLiteral("select elnfnum from el where elempparcod = 1 and ellaycod = 61")).toInt();
    const QStringList args{QStringLiteral("transferir"), QString::number(m_filial), QStringLiteral("950"),
                           QString::number(prod), QString::number(kQtdeQueda)};
    const TEstacaoDia quem{"tavoren", 2, -1};
    const QString linha = matarNaTrava(
        quem, args, QStringLiteral("GRAVANDO TRANSFERENCIA 1"),
        QStringLiteral("select 1 from est where estempparcod = 1 and estprocod = %1 for update").arg(prod).toUtf8(),
        QStringLiteral("estação morta transferindo"));
    semRestos(QStringLiteral("transferência interrompida"));
    conferir(QStringLiteral("transferência interrompida: notas, numeração, movimentos e estoque"), valor(estado), antes);
    if (!linha.isEmpty())
        m_interrompidas << QStringLiteral("transferência para a filial (%1)").arg(linha);

    // The next user: the same transfer on another workstation, then its entry released at the branch.
    const QString saida = estacaoAteFim(quem, args);
    m_transferenciaQueda = saida.section(QStringLiteral("TRANSFERIDA "), 1, 1).section(u'\n', 0, 0).toInt();
    if (m_transferenciaQueda <= 0) {
        falha(QStringLiteral("transferência refeita: ") + saida.simplified());
        return;
    }
    const int entrada = valor(QStringLiteral("select e.nfcod from nf e join nf s on s.nfnum = e.nfnum and s.nfserie = "
                                             "e.nfserie where s.nfcod = :0 and e.nfopnfcod = 951"),
                              m_transferenciaQueda)
                            .toInt();
    qputenv("TAVOREN_DIA_EMPRESA", QByteArray::number(m_filial));
    const QString liberacao = estacaoAteFim(quem, {QStringLiteral("liberar"), QString::number(entrada)});
    qunsetenv("TAVOREN_DIA_EMPRESA");
    if (!liberacao.contains(QStringLiteral("Estoque liberado!")))
        falha(QStringLiteral("entrada da transferência refeita não liberada na filial: ") + liberacao.simplified());
    conferir(QStringLiteral("transferência refeita: número após a morte, notas e estoque na filial"),
             valor(QStringLiteral(
                       "select o.nfnum - %3 || ' ' || (select string_agg(nfsta || ' ' || nfempparcod || '>' || nfparcod, "
                       "', ' order by nfcod) from nf where nfnum = o.nfnum and nfserie = o.nfserie and nfopnfcod in "
                       "(950, 951)) || ' | ' || (select trim_scale(estqtde) || '/' || trim_scale(estqtdebloq) || '/' || "
                       "(select trim_scale(sum(case estmvnatcod when 'E' then 1 else -1 end * estmvqtde * estmvuvemult)) "
                       "from estmv where estmvempparcod = e.estempparcod and estmvprocod = e.estprocod) from est e where "
                       "e.estempparcod = %1 and e.estprocod = %2) from nf o where o.nfcod = :0")
                       .arg(m_filial)
                       .arg(prod)
                       .arg(numero),
                   m_transferenciaQueda),
             QStringLiteral("1 FT 1>%1, SA %1>1 | %2/0/%2").arg(m_filial).arg(kQtdeQueda));
}

QStringList TSemanaDistribuidora::relatorioQuedas() const
{
    QStringList r;
    if (m_cargaQueda)
        r << QStringLiteral("Expedição interrompida (sexta): carga %1 morta esperando o histórico, ficou como estava "
                            "(%2), sem trava nem sessão; expedida depois com as outras (%3)")
                 .arg(m_cargaQueda)
                 .arg(m_expedicaoQueda,
                      valor(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'AT'"),
                            m_cargaQueda));
    if (m_transferenciaQueda)
        r << QStringLiteral("Transferência interrompida (sexta): nada gravado, sem trava nem sessão; refeita noutra "
                            "estação como nota %1, liberada na filial")
                 .arg(valor(QStringLiteral("select nfnum || '/' || nfserie from nf where nfcod = :0"),
                            m_transferenciaQueda));
    return r;
}

} // namespace tavoren::cenario
