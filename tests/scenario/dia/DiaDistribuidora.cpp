#include "DiaDistribuidora.h"
#include "DadosDia.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "countercash/UnFormCaixaBalcao.h"
#include "countercash/settlement/UnPainelDesdobramento.h"
#include "retail/UnPVvarejo.h"
#include "finance/cash/UnFormFechCX.h"
#include "finance/cash/UnFrmExtrMovCx.h"
#include "finance/TelasFinanceiro.h"
#include "finance/slips/UnFormBoleto.h"
#include "finance/slips/UnFormImprBol.h"
#include "finance/settlement/UnFormBaiEst.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/cancellation/UnGerenteCancelamentoNotaFiscalEletronica.h"
#include "sales/admin/UnFormCarPV.h"
#include "sales/approval/UnPVAprov.h"
#include "sales/counter/UnPVBalcao.h"
#include "sales/finalisation/UnEf.h"
#include "sales/orders/UnPV.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "tests/support/AmbienteNFeTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"

#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/NFeEvento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <memory>

namespace tavoren::cenario {


TDiaDistribuidora::TDiaDistribuidora(const pg::ConnectionParams& banco, int pedidosPorEstacao, TOpcoesDia opcoes)
    : m_banco(banco)
    , m_pedidosPorEstacao(pedidosPorEstacao)
    , m_opcoes(std::move(opcoes))
{
    m_opcoes.estacoes = qMax(m_opcoes.estacoes, 3);
}

QString TDiaDistribuidora::valor(const QString& sql, const QVariant& parametros) const
{
    TQuery q{sql};
    q.SetParams(parametros);
    try {
        q.Open();
    } catch (const std::exception& e) {
        // The check's statement named with the database's refusal: the evening says which check it was.
        throw std::runtime_error(std::string(e.what()) + " em: " + sql.simplified().left(200).toStdString());
    }
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

void TDiaDistribuidora::conferir(const QString& verificacao, const QString& obtido, const QString& esperado)
{
    if (obtido != esperado)
        falha(QStringLiteral("%1: %2, esperado %3").arg(verificacao, obtido, esperado));
}

void TDiaDistribuidora::Executar()
{
    const std::pair<const char*, void (TDiaDistribuidora::*)()> etapas[] = {
        {"manhã", &TDiaDistribuidora::Manha},
        {"vendas", &TDiaDistribuidora::Vendas},
        {"autorização", &TDiaDistribuidora::Autorizacao},
        {"aprovação", &TDiaDistribuidora::Aprovacao},
        {"cargas", &TDiaDistribuidora::Cargas},
        {"balcão", &TDiaDistribuidora::Balcao},
        {"varejo", &TDiaDistribuidora::Varejo},
        {"faturamento", &TDiaDistribuidora::Faturamento},
        {"NF-e", &TDiaDistribuidora::NotasEletronicas},
        {"boletos", &TDiaDistribuidora::Boletos},
        {"impressão", &TDiaDistribuidora::Impressao},
        {"financeiro", &TDiaDistribuidora::Financeiro},
        {"conciliação", &TDiaDistribuidora::Conciliar},
    };
    // A step that throws is told with its name; the day goes on, so the evening tells what it left behind.
    for (const auto& [nome, etapa] : etapas) {
        QElapsedTimer tempo;
        tempo.start();
        try {
            (this->*etapa)();
        } catch (const std::exception& e) {
            falha(QStringLiteral("%1: %2").arg(QString::fromUtf8(nome), QString::fromUtf8(e.what())));
        }
        m_duracoes.insert(QString::fromUtf8(nome), tempo.elapsed());
    }
}

// ---- Morning: the company and what the installation brings, the day's products (with the price books) and clients
// typed on their registers, the counter's defaults, and the stock received through the stock movement service.
void TDiaDistribuidora::Manha()
{
    empresa();
    cadastrarProdutos();
    cadastrarClientes();
    configurarBalcao();
    estoqueInicial();
}

// ---- Sales: three workstations at once, each typing its orders on the order screen.
QString TDiaDistribuidora::planoEstacao(int estacao) const
{
    QStringList linhas;
    for (int k = 0; k < m_pedidosPorEstacao; ++k) {
        const int n = m_diaSemana * 97 + estacao * m_pedidosPorEstacao + k;
        QStringList itens;
        int cliente = this->cliente(1 + (n * 7) % (Clientes - 1)); // never the client of little credit
        QString status = QStringLiteral("AA");
        if (k == 0) {
            // The last units: every workstation's first order wants 4 of the 5 units of the last product.
            itens << QStringLiteral("%1:4").arg(produto(Produtos));
        } else if (k == 1) {
            cliente = this->cliente(Clientes); // beyond its credit
        } else if (k == 2) {
            // Below the allowed discount: the line goes with a request the supervisor authorises.
            itens << QStringLiteral("%1:3:%2").arg(produto(1 + n % 40)).arg(PrecoProduto(1 + n % 40) * 0.85, 0, 'f', 2);
        } else if (k % 5 == 3) {
            status = QStringLiteral("AP"); // a quote, approved later
        }
        const int quantas = 2 + n % 4;
        for (int j = 0; j < quantas; ++j) {
            const int p = 1 + (n * 3 + j * 11) % (Produtos - 3);
            itens << QStringLiteral("%1:%2").arg(produto(p)).arg(1 + (n + j) % 6);
        }
        if (m_observacoesMapa)
            itens << QStringLiteral("MAPA=ENTREGAR_PELA_DOCA_%1").arg(n);
        linhas << QStringLiteral("%1 %2 %3").arg(cliente).arg(status, itens.join(u' '));
    }
    return linhas.join(u'\n') + u'\n';
}

// The second round, typed while the loads are invoiced: plain orders over the same clients and products.
QString TDiaDistribuidora::planoSegundaRodada(int estacao) const
{
    QStringList linhas;
    for (int k = 0; k < m_pedidosPorEstacao; ++k) {
        const int n = 1000 + estacao * m_pedidosPorEstacao + k;
        QStringList itens;
        for (int j = 0, quantas = 2 + n % 3; j < quantas; ++j)
            itens << QStringLiteral("%1:%2").arg(produto(1 + (n * 5 + j * 13) % (Produtos - 3))).arg(1 + (n + j) % 3);
        linhas << QStringLiteral("%1 AA %2").arg(cliente(1 + (n * 7) % (Clientes - 1))).arg(itens.join(u' '));
    }
    return linhas.join(u'\n') + u'\n';
}

std::unique_ptr<QProcess> TDiaDistribuidora::iniciarEstacao(const TEstacaoDia& estacao, const QStringList& argumentos)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    if (m_opcoes.home.isEmpty()) {
        amb.insert(QStringLiteral("TAVOREN_DIA_HOST"), m_banco.host);
        amb.insert(QStringLiteral("TAVOREN_DIA_PORT"), QString::number(m_banco.port));
        amb.insert(QStringLiteral("TAVOREN_DIA_BANCO"), m_banco.database);
        amb.insert(QStringLiteral("TAVOREN_DIA_USUARIO"), m_banco.user);
        amb.insert(QStringLiteral("TAVOREN_DIA_SENHA"), m_banco.password);
    } else {
        // Only the data source of the workstation's own odbc.ini says where the server is.
        for (const char* v : {"TAVOREN_DIA_HOST", "ODBCINI", "PGHOST", "PGPORT", "PGPASSWORD", "PGUSER", "PGDATABASE"})
            amb.remove(QString::fromLatin1(v));
        amb.insert(QStringLiteral("HOME"), m_opcoes.home);
    }
    amb.insert(QStringLiteral("TAVOREN_DIA_LOGIN"), QString::fromLatin1(estacao.login));
    amb.insert(QStringLiteral("TAVOREN_DIA_FUNCIONARIO"), QString::number(estacao.funcionario));
    amb.insert(QStringLiteral("TAVOREN_DIA_SESSAO"),
               estacao.sessao < 0 ? QStringLiteral("nova") : QString::number(estacao.sessao));
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(amb);
    p->start(tavoren::test::CaminhoCompilacao(TAVOREN_ESTACAO_DIA), argumentos);
    return p;
}

QString TDiaDistribuidora::primeiraLinha(QProcess& p)
{
    QString saida;
    const QDeadlineTimer prazo(std::chrono::minutes(10));
    while (!saida.contains(u'\n') && !prazo.hasExpired() && p.waitForReadyRead(int(prazo.remainingTime())))
        saida += QString::fromUtf8(p.readAllStandardOutput());
    return saida;
}

QStringList TDiaDistribuidora::aguardarEstacoes(std::vector<std::unique_ptr<QProcess>>& processos,
                                                const QList<TEstacaoDia>& estacoes)
{
    QStringList saidas(int(processos.size()));
    QStringList pendentes(int(processos.size()));
    QElapsedTimer limite;
    limite.start();
    for (bool rodando = true; rodando && limite.elapsed() < 1800000;) {
        rodando = false;
        for (size_t i = 0; i < processos.size(); ++i) {
            QProcess& p = *processos[i];
            if (p.state() != QProcess::NotRunning) {
                rodando = true;
                p.waitForReadyRead(20);
            }
            pendentes[int(i)] += QString::fromUtf8(p.readAllStandardOutput());
            for (qsizetype fim; (fim = pendentes[int(i)].indexOf(u'\n')) >= 0;) {
                const QString linha = pendentes[int(i)].left(fim);
                pendentes[int(i)].remove(0, fim + 1);
                saidas[int(i)] += linha + u'\n';
                if (m_opcoes.acompanhar)
                    m_opcoes.acompanhar(int(m_avisosConexao.size() + i), linha);
            }
        }
    }
    for (size_t i = 0; i < processos.size(); ++i) {
        QProcess& p = *processos[i];
        const QString login = QString::fromLatin1(estacoes.value(int(i)).login);
        if (p.state() != QProcess::NotRunning)
            p.waitForFinished(5000);
        if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            falha(QStringLiteral("estação de %1 terminou com %2: %3")
                      .arg(login)
                      .arg(p.exitCode())
                      .arg(QString::fromUtf8(p.readAllStandardError())));
        saidas[int(i)] += pendentes[int(i)] + QString::fromUtf8(p.readAllStandardOutput());
        if (!saidas[int(i)].contains(QStringLiteral("FIM")))
            falha(QStringLiteral("estação de %1 não chegou ao fim").arg(login));
        QStringList avisos;
        for (const QString& l : saidas[int(i)].split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith(QStringLiteral("CONEXAO ")))
                avisos << l;
        m_avisosConexao << avisos;
    }
    return saidas;
}

std::vector<std::unique_ptr<QProcess>> TDiaDistribuidora::iniciarVendas(
    int primeira, int ultima, bool segundaRodada, std::vector<std::unique_ptr<QTemporaryFile>>& planos,
    QList<TEstacaoDia>& estacoes)
{
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int e = primeira; e < ultima; ++e) {
        auto plano = std::make_unique<QTemporaryFile>();
        plano->open();
        plano->write((segundaRodada ? planoSegundaRodada(e) : planoEstacao(e)).toUtf8());
        plano->close();
        processos.push_back(iniciarEstacao(operadora(e), {QStringLiteral("vendas"), plano->fileName()}));
        estacoes << operadora(e);
        planos.push_back(std::move(plano));
    }
    return processos;
}

void TDiaDistribuidora::Vendas()
{
    std::vector<std::unique_ptr<QTemporaryFile>> planos;
    QList<TEstacaoDia> estacoes;
    std::vector<std::unique_ptr<QProcess>> processos = iniciarVendas(0, Estacoes(), false, planos, estacoes);
    m_saidasEstacoes << aguardarEstacoes(processos, estacoes);
    // Then three workstations, each logged in on its own connection, are killed while they save an order, the
    // kill made to land on one side of the commit or the other by a lock the day holds: the first operator's order
    // and the second's quote before it (the save waits for the client's row, inside its transaction), the third's
    // order after it (the save committed, the reservations' correction that follows waits for the stock row it has
    // to correct: a product it does not hold, whose reservation was moved off its orders first, by a movement of
    // its own, as a fault would leave it). Which side each landed on is read from the database afterwards. An order killed
    // before its commit stays in typing with nothing served, which neither the approval nor a load may take (the
    // first two operators type no second round today, where they would be offered to take it up); one killed after
    // it is saved whole and is loaded like any other.
    m_pedidosMortos.clear();
    matarGravando(0, QStringLiteral("%1 AA %2:2 %3:1").arg(cliente(3)).arg(produto(5)).arg(produto(6)),
                  QStringLiteral("AA"), true, "select 1 from cli where cliparcod = $1 for update", cliente(3));
    matarGravando(1, QStringLiteral("%1 AP %2:1 %3:1").arg(cliente(5)).arg(produto(10)).arg(produto(11)),
                  QStringLiteral("AP"), true, "select 1 from cli where cliparcod = $1 for update", cliente(5));
    matarGravando(2, QStringLiteral("%1 AA %2:1 %3:2").arg(cliente(4)).arg(produto(7)).arg(produto(8)),
                  QStringLiteral("AA"), false,
                  "select 1 from est where estempparcod = 1 and estprocod = $1 for update", produto(9),
                  "select f_insert_estresmv(1, $1, null, 'UNIDADE', 'UN', 1, 'E', 'G', 1, 'DIA', "
                  "'RESERVA FORA DOS PEDIDOS', 0, 0)");
}

QString TDiaDistribuidora::soltarAteTrava(QProcess& p, const QString& pidTrava)
{
    p.write("\n");
    p.waitForBytesWritten(5000);
    QString parado;
    for (QElapsedTimer espera; parado.isEmpty();) {
        if (!espera.isValid())
            espera.start();
        parado = valor(QStringLiteral("select min(pid) from pg_stat_activity where cast(:0 as integer) = "
                                      "any(pg_blocking_pids(pid))"),
                       pidTrava);
        if (!parado.isEmpty() || espera.elapsed() > 120000 || p.state() == QProcess::NotRunning)
            break;
        QThread::msleep(20);
    }
    p.kill();
    p.waitForFinished();
    return parado;
}

void TDiaDistribuidora::matarGravando(int estacao, const QString& linha, const QString& status, bool antesDoCommit,
                                      const QByteArray& trava, const QVariant& valorTrava, const QByteArray& preparo)
{
    TPedidoMorto morto;
    morto.operadora = QString::fromLatin1(operadora(estacao).login);
    morto.status = status;
    morto.antesDoCommit = antesDoCommit;
    const QString onde = QStringLiteral("estação de %1 morta gravando").arg(morto.operadora);
    QTemporaryFile plano;
    plano.open();
    plano.write((QStringLiteral("MORRE-GRAVANDO ") + linha + u'\n').toUtf8());
    plano.close();
    TEstacaoDia quem = operadora(estacao);
    quem.sessao = -1;
    std::unique_ptr<QProcess> p = iniciarEstacao(quem, {QStringLiteral("vendas"), plano.fileName()});
    const QString saida = primeiraLinha(*p);
    morto.pedido = saida.section(u' ', 1, 1).trimmed().toInt();
    if (!saida.startsWith(QStringLiteral("GRAVANDO ")) || morto.pedido <= 0) {
        p->kill();
        p->waitForFinished();
        falha(QStringLiteral("%1: %2 %3").arg(onde, saida, QString::fromUtf8(p->readAllStandardError())));
        return;
    }
    // The lock held on a connection of the day's own, then the save let go; it stops at the lock.
    pg::Connection travando;
    travando.open(m_banco);
    const QString pidTrava = travando.exec("select pg_backend_pid()").text(0, 0);
    if (!preparo.isEmpty())
        travando.execParams(preparo, {pg::Param(valorTrava.toString().toUtf8())});
    travando.exec("begin");
    travando.execParams(trava, {pg::Param(valorTrava.toString().toUtf8())});
    const QString parado = soltarAteTrava(*p, pidTrava);
    travando.exec("rollback");
    travando.close();
    if (parado.isEmpty())
        falha(QStringLiteral("%1: a gravação do pedido %2 não parou na trava").arg(onde).arg(morto.pedido));
    // The dead workstation's backend ends once it has its lock and finds no one at the other end.
    for (int i = 0; i < 600 && !parado.isEmpty()
                    && valor(QStringLiteral("select count(*) from pg_stat_activity where pid = cast(:0 as integer)"), parado)
                           != QLatin1String("0");
         ++i)
        QThread::msleep(50);
    // Which side of the commit it landed on, as the database tells: a committed save takes the order out of typing.
    morto.lado = valor(QStringLiteral("select pvsit from pv where pvcod = :0"), morto.pedido) == QLatin1String("DIGITANDO")
                     ? QStringLiteral("antes")
                     : QStringLiteral("depois");
    if ((morto.lado == QLatin1String("antes")) != antesDoCommit)
        falha(QStringLiteral("%1: a morte devia cair %2 do commit e caiu %3 (pedido %4)")
                  .arg(onde, antesDoCommit ? QStringLiteral("antes") : QStringLiteral("depois"), morto.lado)
                  .arg(morto.pedido));
    m_pedidosMortos << morto;
}

QList<int> TDiaDistribuidora::pedidosMortosAntesDoCommit() const
{
    QList<int> r;
    for (const TPedidoMorto& m : m_pedidosMortos)
        if (m.lado == QLatin1String("antes"))
            r << m.pedido;
    return r;
}

// ---- Both loads invoiced at once, each from its own workstation.
void TDiaDistribuidora::Faturamento()
{
    // Beyond two loads, the first ones invoiced two at a time before the last two.
    for (int c = 0; c + 2 < m_cargas.size(); c += 2) {
        std::vector<std::unique_ptr<QProcess>> antes;
        QList<TEstacaoDia> quem;
        for (int k = c; k < c + 2; ++k) {
            antes.push_back(iniciarEstacao(operadora(k % 2), {QStringLiteral("faturar"), QString::number(m_cargas[k]),
                                                              QString::number(veiculo(k % 2)),
                                                              QString::number(motorista(k % 2))}));
            quem << operadora(k % 2);
        }
        const QStringList saidas = aguardarEstacoes(antes, quem);
        for (int k = c; k < c + 2; ++k)
            if (!saidas.value(k - c).contains(QStringLiteral("FATURADO")))
                falha(QStringLiteral("faturamento da carga %1: %2").arg(m_cargas[k]).arg(saidas.value(k - c).trimmed()));
    }
    std::vector<std::unique_ptr<QProcess>> processos;
    QList<TEstacaoDia> estacoes;
    const QList<int> ultimas = m_cargas.mid(qMax(qsizetype(0), m_cargas.size() - 2));
    const int cargas = int(ultimas.size());
    for (int c = 0; c < cargas; ++c) {
        processos.push_back(iniciarEstacao(operadora(c), {QStringLiteral("faturar"), QString::number(ultimas[c]),
                                                          QString::number(veiculo(c)), QString::number(motorista(c))}));
        estacoes << operadora(c);
    }
    // Meanwhile, or afterwards, the other workstations type their second round.
    using TSegunda = TOpcoesDia::TSegundaRodada;
    std::vector<std::unique_ptr<QTemporaryFile>> planos;
    if (m_opcoes.segundaRodada == TSegunda::DuranteFaturamento) {
        std::vector<std::unique_ptr<QProcess>> vendas = iniciarVendas(2, Estacoes(), true, planos, estacoes);
        for (auto& v : vendas)
            processos.push_back(std::move(v));
    }
    const QStringList saidas = aguardarEstacoes(processos, estacoes);
    for (int c = 0; c < cargas; ++c)
        if (!saidas.value(c).contains(QStringLiteral("FATURADO")))
            falha(QStringLiteral("faturamento da carga %1: %2").arg(ultimas[c]).arg(saidas.value(c).trimmed()));
    m_saidasSegundaRodada = saidas.mid(cargas);
    if (m_opcoes.segundaRodada == TSegunda::DepoisFaturamento) {
        QList<TEstacaoDia> depois;
        std::vector<std::unique_ptr<QProcess>> vendas = iniciarVendas(2, Estacoes(), true, planos, depois);
        m_saidasSegundaRodada = aguardarEstacoes(vendas, depois);
    }
}

double TDiaDistribuidora::MsPorPedido(bool segundaRodada) const
{
    // Each sales workstation prints "TEMPO <ms> <orders>" at its end.
    double soma = 0;
    int estacoes = 0;
    for (const QString& saida : segundaRodada ? m_saidasSegundaRodada : m_saidasEstacoes)
        for (const QString& l : saida.split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith(QStringLiteral("TEMPO ")) && l.section(u' ', 2, 2).toInt() > 0) {
                soma += l.section(u' ', 1, 1).toDouble() / l.section(u' ', 2, 2).toInt();
                ++estacoes;
            }
    return estacoes ? soma / estacoes : 0;
}

int TDiaDistribuidora::PedidosGravados() const
{
    return (m_saidasEstacoes + m_saidasSegundaRodada).join(u'\n').count(QStringLiteral(" GRAVADO"));
}

namespace {

void EntrarComo(const char* login, int funcionario, qint64 sessao)
{
    Sessao().Login = QString::fromLatin1(login);
    Sessao().Usuario = funcionario;
    Sessao().Numero = sessao;
}

void EntrarComo(const TDiaDistribuidora::TEstacaoDia& pessoa)
{
    EntrarComo(pessoa.login.constData(), pessoa.funcionario, pessoa.sessao);
}

} // namespace

bool TDiaDistribuidora::eventoVerificado(const QString& processado, const QString& elemento, QString& erro) const
{
    const QString abre = u'<' + elemento, fecha = QStringLiteral("</") + elemento + u'>';
    const qsizetype inicio = processado.indexOf(abre), fim = processado.indexOf(fecha);
    if (inicio < 0 || fim < 0) {
        erro = elemento + QStringLiteral(" ausente");
        return false;
    }
    return nfe::teste::AssinaturaTeste::Instancia().Verificar(processado.mid(inicio, fim + fecha.size() - inicio), erro,
                                                             QStringLiteral("infEvento"));
}

QList<int> TDiaDistribuidora::codigos(const QString& sql) const
{
    QList<int> r;
    TQuery q{sql};
    for (q.Open(); !q.Eof(); q.Next())
        r << q.Fields(0).AsInteger();
    return r;
}

// ---- The supervisor authorises the discounts asked for: at the order screen, signing in with F12, then "Gravar".
void TDiaDistribuidora::Autorizacao()
{
    EntrarComo(supervisora());
    TOperadorDia operador;
    DefinirPedidoCredenciais([this](QString& login, QString& senha) {
        login = QString::fromLatin1(supervisora().login);
        senha = QStringLiteral("diana-supervisora");
        return true;
    });
    const QList<int> bloqueados = codigos(QStringLiteral("select pvcod from pv where pvbloq = 'S' and pvsta <> 'EX' order by pvcod"));
    QPointer<TFormPV> f = Abrir<TFormPV>("venpvpvoa");
    for (int pedido : bloqueados) {
        f->QueryPV.Open(QVariantList{pedido, 1});
        Clicar(f, "tbAlterar");
        QTest::keyClick(f, Qt::Key_F12);
        Clicar(f, "tbGravar");
        if (f->QueryPV.IsEditing()) {
            falha(QStringLiteral("autorização do pedido %1: %2").arg(pedido).arg(operador.mensagens.join(QStringLiteral(" / "))));
            f->QueryPV.Cancel();
        }
    }
    delete f.data();
    DefinirPedidoCredenciais(nullptr);
    m_autorizados = bloqueados.size();
}

// ---- The quotes approved on the approval screen.
void TDiaDistribuidora::Aprovacao()
{
    const QList<int> pendentes = codigos(QStringLiteral("select pvcod from pv where pvsta = 'AP' order by pvcod"));
    aprovar(pendentes);
    m_aprovados = pendentes.size();
}

void TDiaDistribuidora::aprovar(const QList<int>& pendentes)
{
    EntrarComo(supervisora());
    TOperadorDia operador;
    QPointer<TFormPVAprov> f = Abrir<TFormPVAprov>("venaprov");
    for (int pedido : pendentes) {
        operador.mensagens.clear();
        f->QueryPV.Open(QVariantList{pedido, 1});
        Clicar(f, "tbAlterar");
        f->DefinirDecisao(TDecisaoAprovacao::Aprovado);
        Clicar(f, "tbGravar");
        if (f->QueryPV.IsEditing()) {
            falha(QStringLiteral("aprovação do pedido %1: %2").arg(pedido).arg(operador.mensagens.join(QStringLiteral(" / "))));
            f->QueryPV.Cancel();
        }
    }
    delete f.data();
}

// ---- Two loads assembled on the load by order screen: the approved orders split between two trucks.
void TDiaDistribuidora::Cargas()
{
    EntrarComo(supervisora());
    TOperadorDia operador;
    const int cargas = qMax(m_cargasPorDia, 1);
    for (int carga = 0; carga < cargas; ++carga) {
        QPointer<TFormCarPV> f = Abrir<TFormCarPV>("vencarpv");
        Clicar(f, "tbNovo");
        f->DM.QCar[u"carveicod"].SetAsInteger(veiculo(carga % 2));
        f->DM.QCar[u"carmotparcod"].SetAsInteger(motorista(carga % 2));
        // Of two trucks the first takes every other order, the second the rest (of more, each its share).
        QList<int> marcar;
        int i = 0;
        for (f->QueryPV.First(); !f->QueryPV.Eof(); f->QueryPV.Next(), ++i)
            if (carga == cargas - 1 || i % (cargas - carga) == 0)
                marcar << f->QueryPV[u"pvcod"].AsInteger();
        for (int pedido : marcar) {
            f->QueryPV.Locate(QStringLiteral("pvcod"), pedido);
            f->DBGridNF->setFocus();
            QTest::keyClick(f->DBGridNF, Qt::Key_Space);
        }
        Clicar(f, "tbGravar");
        delete f.data();
    }
    m_cargas = codigos(QStringLiteral("select carcod from car where carsta = 'MT' order by carcod"));
    if (m_cargas.size() != cargas)
        falha(QStringLiteral("cargas montadas: %1 (%2)").arg(m_cargas.size()).arg(operador.mensagens.join(QStringLiteral(" / "))));
}

// ---- A counter sale: typed on the counter order screen and saved (handed to the cash desk, "MP"), invoiced at the
// counter cash desk and its installments paid there in cash, on the day's cash desk. Its NF-e goes with the day's:
// the issuer the cash desk starts is a stand-in that only records that it was started.
int TDiaDistribuidora::digitarPedidoBalcao(const QList<std::pair<int, int>>& itens)
{
    EntrarComo(operadora(0));
    TOperadorDia operador;
    DefinirFabricaGerenciadorImpressao([](const QString&, const QString&) { return std::make_unique<QWidget>(); });
    QPointer<TFormPVBalcao> v = Abrir<TFormPVBalcao>("venpvbalcao");
    Clicar(v, "tbNovo");
    for (const auto& [produto, quantidade] : itens) {
        while (v->ModoBuscaProduto() != QLatin1String("Pro."))
            Clicar(v, "bbseta");
        test::Achar(v, "EditProCod")->setText(QString::number(produto));
        v->EditProCodExit();
        test::Achar(v, "EditQtde")->setText(QString::number(quantidade));
        test::Achar(v, "EditQtde")->setFocus();
        QTest::keyClick(test::Achar(v, "EditQtde"), Qt::Key_Return);
    }
    const int pedido = v->CodigoPedido();
    Clicar(v, "tbGravar");
    delete v.data();
    DefinirFabricaGerenciadorImpressao(nullptr);
    if (valor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido) != QStringLiteral("MP")) {
        falha(QStringLiteral("pedido de balcão %1 não foi ao caixa: ").arg(pedido) +
              operador.mensagens.join(QStringLiteral(" / ")));
        return 0;
    }
    return pedido;
}

void TDiaDistribuidora::Balcao()
{
    const int pedido = digitarPedidoBalcao({{produto(10), 3}, {produto(21), 2}});
    if (pedido == 0)
        return;
    TOperadorDia operador;

    // The cash desk, its NF-e issuer a script that records its start; the workstation's data source, which the
    // issuer is started with, names the day's database.
    EntrarComo("tavoren", 2, 0);
    operador.mensagens.clear();
    const QByteArray home = qgetenv("TAVOREN_HOME"), odbc = qgetenv("ODBCINI");
    const QString alias = dbkuo().AliasName;
    QTemporaryDir pasta;
    {
        QFile ini(pasta.filePath(QStringLiteral("odbc.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[TavorenDia]\nServername=%1\nPort=%2\nDatabase=%3\nUsername=%4\nPassword=%5\n")
                      .arg(m_banco.host)
                      .arg(m_banco.port)
                      .arg(m_banco.database, m_banco.user, m_banco.password)
                      .toUtf8());
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
        dbkuo().AliasName = QStringLiteral("TavorenDia");
        QFile programas(pasta.filePath(QStringLiteral("programas.ini")));
        programas.open(QIODevice::WriteOnly);
        programas.write(QStringLiteral("[Programas]\nNFe.exe=NFe-dia-%1.exe\n").arg(QCoreApplication::applicationPid()).toUtf8());
        QFile emissor(pasta.filePath(QStringLiteral("NFe-dia-%1.exe").arg(QCoreApplication::applicationPid())));
        emissor.open(QIODevice::WriteOnly);
        emissor.write("#!/bin/bash\necho \"$*\" >> \"$0.args\"\n");
        emissor.close();
        emissor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    QPointer<TFormCaixaBalcao> c = Abrir<TFormCaixaBalcao>("finreccaixabalcao");
    if (!c->QueryPV.Locate(QStringLiteral("pvcod"), pedido)) {
        falha(QStringLiteral("pedido de balcão %1 fora do caixa").arg(pedido));
    } else {
        c->DBGridBDblClick();
        m_notaBalcao = valor(QStringLiteral("select nfcod from nf where nfpvcod = :0"), pedido).toInt();
        if (m_notaBalcao == 0)
            falha(QStringLiteral("pedido de balcão %1 não faturado: ").arg(pedido) + operador.mensagens.join(QStringLiteral(" / ")));
        const QString partida = pasta.filePath(QStringLiteral("NFe-dia-%1.exe.args").arg(QCoreApplication::applicationPid()));
        for (int i = 0; i < 250 && !QFile::exists(partida); ++i)
            QTest::qWait(20);
        if (!QFile::exists(partida))
            falha(QStringLiteral("emissor da NF-e do balcão não iniciado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        // Page 1: the client's installments, all checked and paid by one document in cash.
        auto* p = dynamic_cast<TPainelDesdobramento*>(c->PainelDesdobramento());
        if (m_notaBalcao != 0 && p && c->PageControl1->currentIndex() == 1) {
            p->DBGridCPRPGTitleClick(0);
            p->DBGridCPRPG->setFocus();
            QTest::keyClick(p->DBGridCPRPG, Qt::Key_Insert);
            p->QueryDoc.Edit();
            p->QueryDoc[u"doctccod"].SetAsInteger(cobranca(1));
            try {
                p->QueryDoc.Post();
            } catch (const EAbort&) {
                falha(QStringLiteral("dinheiro recusado no balcão: ") + operador.mensagens.join(QStringLiteral(" / ")));
                p->QueryDoc.Cancel();
            }
            p->Gravar();
        } else if (m_notaBalcao != 0) {
            falha(QStringLiteral("caixa balcão sem a página do desdobramento"));
        }
    }
    delete c.data();
    qputenv("TAVOREN_HOME", home);
    qputenv("ODBCINI", odbc);
    dbkuo().AliasName = alias;
}

void TDiaDistribuidora::Varejo()
{
    // The representative's commission rate for the products' categories on the commissions' register; then what
    // the retail order asks of registers the program has no screen for yet: the price plan at sight (the counter's
    // plan is a payment plan) in the column of the books that plan prices in.
    {
        const int categoria = valor(QStringLiteral("select rcacrcod from rca where rcaparcod = :0"), representante()).toInt();
        QList<int> categorias;
        for (const QString& ce : valor(QStringLiteral("select string_agg(distinct estcecod::text, ',') from est where "
                                                      "estempparcod = 1 and estcecod is not null and not exists (select "
                                                      "1 from crce where crceempparcod = 1 and crcecrcod = :0 and "
                                                      "crcececod = estcecod)"),
                                       categoria)
                                     .split(u',', Qt::SkipEmptyParts))
            categorias << ce.toInt();
        if (!categorias.isEmpty())
            comissoesProdutos(categoria, categorias, 1);
    }
    TQuery{QStringLiteral("insert into pp (ppcod, ppdes, pptipo, ppparc, ppclpcod, ppcom, pp_pz_medio) select plpgcod, "
                          "plpgdes, 1, '0', coalesce(nullif(plpgcol, 0), 1), 'S', 0 from plpg where plpgcod = %2 on "
                          "conflict (ppcod) do nothing;"
                          "insert into clp (clpcod, clpdes, clpqtdedias) select ppclpcod, 'COLUNA ' || ppclpcod, 0 from "
                          "pp where ppcod = %2 and not exists (select 1 from clp where clpcod = ppclpcod);"
                          "select setval('seq_clp', greatest((select max(clpcod) from clp), 1));" // the register's next
                          "insert into lpclp (lpclplpcod, lpclpclpcod) select lpcod, ppclpcod from lp, pp where ppcod = %2 "
                          "and not exists (select 1 from lpclp where lpclplpcod = lpcod and lpclpclpcod = ppclpcod)")
               .arg(plano(1))}
        .ExecSQL();
    EntrarComo(operadora(0));
    TOperadorDia operador;
    QPointer<TFormPVvarejo> v = Abrir<TFormPVvarejo>("venpedvarejo");
    Clicar(v, "tbNovo");
    for (const auto& [p, quantidade] : {std::pair{produto(12), 2}, std::pair{produto(23), 1}}) {
        test::Achar(v, "EditProCod")->setText(QString::number(p));
        v->EditProCodExit();
        test::Achar(v, "EditQtde")->setText(QString::number(quantidade));
        v->InserirItem();
    }
    const int pedido = v->CodigoPedido();
    Clicar(v, "tbGravar");
    m_notaVarejo = valor(QStringLiteral("select max(nfcod) from nf join nfi on nfinfcod = nfcod where nfippcod = :0"),
                         v->PedidoEfetivacao())
                       .toInt();
    if (m_notaVarejo == 0 || v->QueryCPRPG.IsEmpty()) {
        falha(QStringLiteral("pedido de varejo %1 não faturado: ").arg(pedido) + operador.mensagens.join(QStringLiteral(" / ")));
        delete v.data();
        return;
    }
    // Every installment marked and paid by one document in cash.
    v->EditCxCod->setText(QString::number(caixa()));
    v->DBGridCPRPGTitleClick(0);
    v->DBGridCPRPG->setFocus();
    QTest::keyClick(v->DBGridCPRPG, Qt::Key_Insert);
    v->QueryDoc.Edit();
    v->QueryDoc[u"doctccod"].SetAsInteger(cobranca(1));
    try {
        v->QueryDoc.Post();
    } catch (const EAbort&) {
        falha(QStringLiteral("dinheiro recusado no varejo: ") + operador.mensagens.join(QStringLiteral(" / ")));
        v->QueryDoc.Cancel();
    }
    Clicar(v, "tbGravarEf");
    if (!v->QueryCPRPG.IsEmpty())
        falha(QStringLiteral("pedido de varejo %1 não quitado: ").arg(pedido) + operador.mensagens.join(QStringLiteral(" / ")));
    delete v.data();
}

// A signed NF-e: valid against the schemas, verified by xmlsec1, holding its invoice's totals.
void TDiaDistribuidora::conferirNFe(nfe::NotaFiscal& n)
{
    const QString xml = n.XMLAssinado();
    const QString erros = nfe::teste::ErrosSchema(xml);
    if (!erros.isEmpty())
        falha(QStringLiteral("NF-e %1 fora do schema: %2").arg(n.NFe.Ide.nNF).arg(erros.left(300)));
    QString erro;
    if (!nfe::teste::AssinaturaTeste::Instancia().Verificar(xml, erro))
        falha(QStringLiteral("NF-e %1 não verificada pelo xmlsec1: %2").arg(n.NFe.Ide.nNF).arg(erro.left(300)));
    const QString nota = valor(QStringLiteral("select concat_ws('/', nfvl, nfvlpro, coalesce(nfvlicms, 0)::numeric(15, 4), "
                                              "coalesce(nfbcicms, 0)::numeric(15, 4)) "
                                              "from nf "
                                              "where nfnum = %1 and nfempparcod = 1 and nfserie ~ '^[0-9]+$' and "
                                              "nfserie::int = %2")
                                   .arg(n.NFe.Ide.nNF)
                                   .arg(n.NFe.Ide.serie));
    const nfe::TICMSTot& t = n.NFe.Total.ICMSTot;
    const QString documento = QStringLiteral("%1/%2/%3/%4")
                                  .arg(double(t.vNF), 0, 'f', 4)
                                  .arg(double(t.vProd), 0, 'f', 4)
                                  .arg(double(t.vICMS), 0, 'f', 4)
                                  .arg(double(t.vBC), 0, 'f', 4);
    conferir(QStringLiteral("totais da NF-e %1 (total/produtos/ICMS/base)").arg(n.NFe.Ide.nNF), documento, nota);
}

// The NF-e manager's list of the invoices `quais` (a party's state and registration from its client row, else from
// its party row).
QString TDiaDistribuidora::SelecaoNFe(const QString& quais)
{
    return QStringLiteral(
        "select cast('X' as varchar(1)) as check, cast(cast(nfempparcod as varchar) || cast(nfparcod as varchar) || "
        "cast(nfnum as varchar) || nfserie as varchar(20)) as nfchave, nfnum || '-' || nfserie as nfnum, "
        "munufsigla as ufsigla, coalesce(nullif(cli_ie_ent, ''), nullif(parierg, ''), 'ISENTO') as inscricao, nfcod, "
        "nfechave, nfe_xml_id, nfe_infprot_dhrecbto, nfe_infprot_nprot, nfe_infprot_msg, nfe_infcanc_nprot, "
        "nfe_infcanc_dhrecbto, nfe_infcanc_msg, nfe_infdeneg_nprot, nfe_infdeneg_dhrecbto, nfe_infdeneg_msg from nf "
        "left join nfe on nfenfcod = nfcod join par on parcod = nfparcod left join cli on cliparcod = nfparcod join opnf "
        "on opnfcod = nfopnfcod join mun on muncod = coalesce(climuncodent, parmuncod) where nfsta <> 'EX' and ") +
           quais + u' ';
}

// The listed invoices' NF-e generated, each checked (conferirNFe), then sent: how many the stand-in authorised; -1,
// the failure said, when a batch stopped. `Geradas` gets how many were generated.
int TDiaDistribuidora::GerarEnviarNFes(test::AmbienteNFeTeste& ambiente, TQuery& notas, int& Geradas)
{
    notas.Open();
    if (!ambiente.dm->GerarNFes(notas, 0, false, {}, {})) {
        falha(QStringLiteral("NF-e não geradas: ") + ambiente.observador->chamadas.join(QStringLiteral(" / ")));
        return -1;
    }
    auto& geradas = ambiente.dm->VUVuNFe1.NotasFiscais();
    Geradas = geradas.Count();
    for (int i = 0; i < geradas.Count(); ++i)
        conferirNFe(geradas[i]);
    notas.Close();
    notas.Open();
    ambiente.observador->chamadas.clear();
    if (!ambiente.dm->EnviarNFes(notas, 0, false, {}, {})) {
        falha(QStringLiteral("NF-e não enviadas: ") + ambiente.observador->chamadas.join(QStringLiteral(" / ")));
        return -1;
    }
    int autorizadas = 0;
    for (const QString& r : ambiente.observador->De(QStringLiteral("ResultadoNota")))
        if (r.contains(QStringLiteral("|100|confirmada|")))
            ++autorizadas;
    if (autorizadas != Geradas)
        falha(QStringLiteral("NF-e não autorizadas: ") + ambiente.observador->chamadas.join(QStringLiteral(" / ")).left(600));
    return autorizadas;
}

// ---- NF-e: every invoice's NF-e generated and signed by the project's signer, each document valid against the
// schemas, verified by xmlsec1 and holding its invoice's totals; sent to the tax authority stand-in and authorised,
// its DANFE written as PDF. Then one invoice cancelled: the cancellation event sent and recorded, the invoice
// cancelled by its manager.
void TDiaDistribuidora::NotasEletronicas()
{
    EntrarComo("tavoren", 2, 0);
    TOperadorDia operador;
    test::AmbienteNFeTeste ambiente;
    if (!ambiente.Erro().isEmpty()) {
        falha(QStringLiteral("ambiente da NF-e: ") + ambiente.Erro());
        return;
    }
    const QString selecao = SelecaoNFe();
    // The whole day at once (a week's day: what is not authorised yet, the coupons' invoices aside): the sending
    // goes to the authority in lots it takes.
    TQuery notas{selecao + QStringLiteral("and nfserie <> 'ECF' and coalesce(nfe_infprot_nprot, '') = '' order by nfnum")};
    int geradasHoje = 0;
    const int autorizadasHoje = GerarEnviarNFes(ambiente, notas, geradasHoje);
    // A warning of the module (a tax code it could not read) means a document that says what the invoice does not,
    // on a day as in a week; a server restarted meanwhile is told by the connection, not by the module.
    QStringList avisosNFe;
    for (const QString& m : std::as_const(operador.mensagens))
        if (!m.startsWith(QStringLiteral("A conexão com o servidor foi perdida")))
            avisosNFe << m;
    if (!avisosNFe.isEmpty())
        falha(QStringLiteral("NF-e do dia: ") + avisosNFe.join(QStringLiteral(" / ")));
    operador.mensagens.clear();
    if (autorizadasHoje < 0)
        return;
    m_nfeGeradas += geradasHoje;
    m_nfeAutorizadas += autorizadasHoje;
    m_danfes += QDir(ambiente.home.filePath(QStringLiteral("pdf"))).entryList({QStringLiteral("*-nfe.pdf")}, QDir::Files).size();

    // The day's last invoice, still on the issuer's list, is cancelled: the event at the authority, then the invoice.
    const QVariantList cancelar = AbrirConsultaValor(
        QStringLiteral("select nfcod, substr(nfechave, 4), nfe_infprot_nprot from nf join nfe on nfenfcod = nfcod "
                       "join opnf on opnfcod = nfopnfcod where opnfnat = 'S' and opnftopnfcod <> 'DF' order by nfnum desc "
                       "limit 1")).toList();
    m_notaCancelada = cancelar.value(0).toInt();
    m_notasCanceladas << m_notaCancelada;
    TQuery cancelada{selecao + QStringLiteral("and nfcod = :0")};
    cancelada.SetParams(m_notaCancelada);
    cancelada.Open();
    nfe::TEventoNFe& eventos = ambiente.dm->VUVuNFe1.EventoNFe();
    eventos.Evento.Clear();
    nfe::TInfEvento& e = eventos.Evento.New()->InfEvento;
    e.chNFe = cancelar.value(1).toString();
    e.CNPJ = QStringLiteral("11222333000181");
    e.tpEvento = dfe::teCancelamento;
    e.detEvento.nProt = cancelar.value(2).toString();
    e.detEvento.xJust = QStringLiteral("CLIENTE DESISTIU DA COMPRA NA ENTREGA");
    if (!ambiente.dm->VUVuNFe1.EnviarEvento(1)) {
        falha(QStringLiteral("evento de cancelamento não enviado"));
        return;
    }
    // The processed event the authority registered: valid against its schema, the company's signature of the event
    // verified by xmlsec1.
    {
        const QString proc = eventos.Evento[0].RetInfEvento.XML;
        const QString erros = nfe::teste::ErrosSchema(proc, QStringLiteral("procEventoCancNFe_v1.00.xsd"));
        if (proc.isEmpty() || !erros.isEmpty())
            falha(QStringLiteral("evento de cancelamento fora do schema: %1").arg(proc.isEmpty() ? QStringLiteral("vazio") : erros.left(300)));
        QString erro;
        if (!eventoVerificado(proc, QStringLiteral("evento"), erro))
            falha(QStringLiteral("evento de cancelamento não verificado pelo xmlsec1: %1").arg(erro.left(300)));
        else
            ++m_eventosVerificados;
    }
    ambiente.dm->ConsultarNFes(cancelada);
    try {
        auto g = TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoNotaFiscalEletronica>(
            m_notaCancelada, QStringLiteral("CLIENTE DESISTIU DA COMPRA NA ENTREGA"));
        g->Validar();
        if (!g->Cancelar())
            falha(QStringLiteral("nota %1 não cancelada").arg(m_notaCancelada));
    } catch (const std::exception& x) {
        falha(QStringLiteral("cancelamento da nota %1: %2").arg(m_notaCancelada).arg(QString::fromUtf8(x.what())));
    }
}

// ---- Money: the installments of each load's invoices finalised into titles on the load finalisation screen, one
// invoice paid at once by a cheque above its value with the change given in cash; titles settled on the settlement
// screen; the cash desk closed for the day.
// ---- The bank slips: the finance clerk sets Bradesco up on the settings screen with an occurrence that settles,
// then prints the first invoiced load's slips to a file on the printing screen; the file holds one slip per open
// bank-slip installment of the load.
void TDiaDistribuidora::Boletos()
{
    EntrarComo("tavoren", 2, 0);
    TOperadorDia operador;
    InstalarTelasFinanceiro();
    RegistrarDialogoImpressoras();
    {
        auto f = TelaDoMenu<TFormBoleto>("frmboleto");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "bolcodban", QStringLiteral("237"));
        Digitar(f.get(), "boldesban", QStringLiteral("BRADESCO"));
        Digitar(f.get(), "boldes", QStringLiteral("BRADESCO AG 1234 CC 56789"));
        Digitar(f.get(), "bolagced", QStringLiteral("1234"));
        Digitar(f.get(), "bolccced", QStringLiteral("56789"));
        Digitar(f.get(), "EditOcorrencia", QStringLiteral("06"));
        Digitar(f.get(), "EditCarteira", QStringLiteral("09"));
        Digitar(f.get(), "EditDescricao", QStringLiteral("LIQUIDACAO"));
        Digitar(f.get(), "EditCarteiraBanco", QStringLiteral("1"));
        Digitar(f.get(), "EditBaixaDoc", QStringLiteral("S"));
        Digitar(f.get(), "EditLancaCaixa", QStringLiteral("S"));
        Tecla(f.get(), "EditLancaCaixa", Qt::Key_Return);
        Clicar(f.get(), "tbGravar");
    }
    conferir(QStringLiteral("boleto configurado"),
             valor(QStringLiteral("select bolcodban || ':' || (select string_agg(bo_ocorrencia || bo_sta, ',') from "
                                  "boleto_ocorrencia where bo_ban_codigo = bolcodban) from boleto")),
             QStringLiteral("237:06BA"));
    if (!operador.mensagens.isEmpty())
        falha(QStringLiteral("configuração de boletos: ") + operador.mensagens.join(QStringLiteral(" / ")));

    const int carga = m_cargas.value(0);
    const QString esperados = valor(QStringLiteral(
        "select count(*) from nf join cpr on cprempparcod = nfempparcod and cprdocnum = nfnum and cprdocserie = nfserie "
        "and cprparcod = nfparcod join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and "
        "cprpgsta not in ('D','X') join tc on tccod = cprpgtccod and tctdoc = 'BO' where nfpvcarcod = :0 and "
        "nfempparcod = 1"), carga);
    operador.janelas.insert(QStringLiteral("FormImpressoras"), [](QWidget& janela) {
        auto& d = dynamic_cast<TFormImpressoras&>(janela);
        d.CheckArquivo->setChecked(true);
        d.bbOk->click();
        return d.ModalResult();
    });
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Boleto.txt"));
    {
        auto f = TelaDoMenu<TFormImprBol>("formimprbol");
        Digitar(f.get(), "EditCar", QString::number(carga));
        Clicar(f.get(), "btnSelecionar");
        Clicar(f.get(), "btnImprimir");
    }
    QFile boletos(ObterPastaDesktop() + QStringLiteral("/Boleto.txt"));
    m_boletos = boletos.open(QIODevice::ReadOnly) ? int(boletos.readAll().count('\x0c')) : -1;
    conferir(QStringLiteral("boletos da carga no arquivo"), QString::number(m_boletos), esperados);
    if (esperados.toInt() == 0)
        falha(QStringLiteral("a carga %1 sem parcelas em boleto").arg(carga));
}

void TDiaDistribuidora::Financeiro()
{
    EntrarComo("tavoren", 2, 0);
    TOperadorDia operador;
    m_notaCheque = valor(QStringLiteral("select nfcod from nf where nfcarcod = %1 and nfsta <> 'EX' order by nfnum "
                                        "limit 1").arg(m_cargas.value(0))).toInt();
    for (int carga : m_cargas) {
        // The cheque's invoice first, alone; then the rest of the load.
        for (int passo = carga == m_cargas.value(0) ? 0 : 1; passo < 2; ++passo) {
            operador.mensagens.clear();
            QPointer<TFormEf> f = Abrir<TFormEf>("");
            if (!f->QueryCar.Locate(QStringLiteral("carcod"), carga)) {
                falha(QStringLiteral("carga %1 fora da efetivação").arg(carga));
                delete f.data();
                break;
            }
            f->DBGridCarDblClick();
            QList<int> marcar;
            // The load's invoices (a CT-e of its freight is listed with them, by its own code).
            for (f->QueryNF.First(); !f->QueryNF.Eof(); f->QueryNF.Next())
                if (f->QueryNF[u"tipo"].AsString() == QLatin1String("NF")
                    && (passo == 0) == (f->QueryNF[u"codigo"].AsInteger() == m_notaCheque))
                    marcar << f->QueryNF[u"codigo"].AsInteger();
            for (int nota : marcar) {
                f->QueryNF.Locate(QStringLiteral("tipo;codigo"), QVariantList{QStringLiteral("NF"), nota});
                f->QueryNF.Edit();
                f->QueryNF[u"chk"].SetAsString(QStringLiteral("X"));
                f->QueryNF.Post();
            }
            Clicar(f, "tbGravar"); // every installment of the marked invoices on "Desdobramento"
            if (passo == 0) {
                // A cheque rounded up to the next ten reais above the invoice, the change in cash.
                Clicar(f, "bbImprExtPro");
                const qint64 aberto = ParaCentavos(f->QueryDoc[u"docv"].AsString());
                const qint64 cheque = (aberto / 1000 + 1) * 1000;
                f->QueryDoc[u"doctccod"].SetAsInteger(cobranca(3));
                f->QueryDoc[u"docnum"].SetAsString(QStringLiteral("000123"));
                f->QueryDoc[u"docbancod"].SetAsInteger(237);
                f->QueryDoc[u"docag"].SetAsString(QStringLiteral("1234"));
                f->QueryDoc[u"doccc"].SetAsString(QStringLiteral("234567-8"));
                // Typed as the clerk types, with a decimal comma.
                f->QueryDoc[u"docv"].SetAsString(DeCentavos(cheque).replace(u'.', u','));
                f->QueryDoc[u"doctroco"].SetAsString(DeCentavos(cheque - aberto).replace(u'.', u','));
                try {
                    f->QueryDoc.Post();
                } catch (const EAbort&) {
                    falha(QStringLiteral("cheque recusado: ") + operador.mensagens.join(QStringLiteral(" / ")));
                    f->QueryDoc.Cancel();
                }
                m_troco = DeCentavos(cheque - aberto).replace(u'.', u',');
            } else if (m_chequePreDatado && carga == m_cargas.value(0) && f->QueryCPRPG.Active()
                       && !f->QueryCPRPG.IsEmpty()) {
                // The load's first installment paid with a client's post-dated cheque: its title stays open until
                // the cheque is deposited.
                f->QueryCPRPG.First();
                f->QueryCPRPG.Edit();
                f->QueryCPRPG[u"cprpgtccod"].SetAsInteger(m_chequePreDatado);
                f->QueryCPRPG[u"cprpgbancod"].SetAsInteger(237);
                f->QueryCPRPG[u"cprpgag"].SetAsString(QStringLiteral("1234"));
                f->QueryCPRPG[u"cprpgcc"].SetAsString(QStringLiteral("345678-9"));
                f->QueryCPRPG[u"cprpgnumdoc"].SetAsString(QStringLiteral("000456"));
                try {
                    f->QueryCPRPG.Post();
                } catch (const EAbort&) {
                    falha(QStringLiteral("cheque pré-datado recusado: ") + operador.mensagens.join(QStringLiteral(" / ")));
                    f->QueryCPRPG.Cancel();
                }
            }
            Clicar(f, "tbGravar");
            if (!marcar.isEmpty() && AbrirConsultaValor(QStringLiteral("select count(*) from cde join cprpg on "
                                                                       "cprpgcprempparcod = cdecprpgcprempparcod and "
                                                                       "cprpgcprcod = cdecprpgcprcod and cprpgcod = "
                                                                       "cdecprpgcod join cpr on cprcod = cprpgcprcod "
                                                                       "where cprnfcod = :0"),
                                                        marcar.first()).toInt() == 0)
                falha(QStringLiteral("efetivação da carga %1: %2").arg(carga).arg(operador.mensagens.join(QStringLiteral(" / "))));
            delete f.data();
        }
    }

    // The settlement screen: the open titles of the first five invoices received in cash, in full (a client's
    // post-dated cheque waits for its deposit, a card's document for the card company).
    const QList<int> receber = codigos(QStringLiteral(
        "select doccod from doc where doctipo = 'CRC' and docsta = 'LA' and doctccod not in (select tccod from tc where "
        "tctdoc in ('CH', 'CCR')) order by doccod limit 5"));
    baixarNaTela(QStringLiteral("RECEBER"), receber, [](TDataSet& d) {
        d[u"valor_pag"].SetAsString(d[u"docv"].AsString());
    });
    m_baixados = receber.size();

    // One of them was settled by mistake: reversed on the settlement reversal screen, the title open again and the
    // money out of the desk on the same day.
    if (!receber.isEmpty()) {
        QPointer<TFormBaiEst> e = new TFormBaiEst;
        e->setProperty("Tipo", QStringLiteral("RECEBER"));
        e->show();
        e->CheckQData->setChecked(true);
        e->Selecionar();
        if (e->QueryDoc.Locate(QStringLiteral("doccod"), receber.last())) {
            m_estornado = e->QueryDoc[u"docv"].AsDecimal().Texto();
            e->DBGridDoc->OnDblClick(*e->DBGridDoc);
            operador.mensagens.clear();
            Clicar(e, "tbGravar");
            if (!operador.mensagens.contains(QStringLiteral("Contas estornadas com sucesso.")))
                falha(QStringLiteral("estorno da baixa: ") + operador.mensagens.join(QStringLiteral(" / ")));
        } else {
            falha(QStringLiteral("título %1 fora do estorno").arg(receber.last()));
        }
        delete e.data();
    }

    conciliarExtrato();
    if (m_fecharCaixa)
        fecharCaixa();
}

QStringList TDiaDistribuidora::baixarNaTela(const QString& tipo, const QList<int>& titulos,
                                            const std::function<void(TDataSet&)>& corrigir)
{
    TOperadorDia operador;
    QPointer<TFormBaiRC> b = new TFormBaiRC;
    b->setProperty("Tipo", tipo);
    Mostrar(b);
    b->CheckQData->setChecked(true);
    b->tbSelecionarClick();
    for (int titulo : titulos) {
        if (!b->QueryDoc.Locate(QStringLiteral("doccod"), titulo)) {
            falha(QStringLiteral("título %1 fora da baixa (%2)").arg(titulo).arg(tipo));
            continue;
        }
        b->DBGridDoc->OnDblClick(*b->DBGridDoc);
        b->QueryDoc.Edit();
        corrigir(b->QueryDoc);
        b->QueryDoc.Post();
    }
    Digitar(b, "EditCxCod", QString::number(caixa()));
    operador.mensagens.clear();
    Clicar(b, "tbGravar");
    delete b.data();
    return operador.mensagens;
}

// The desk's movements not yet reconciled listed on its statement and reconciled.
void TDiaDistribuidora::conciliarExtrato()
{
    // The desk's movements reconciled with the money found, as the cashier does it: the day's statement of the desk
    // with the movements not yet reconciled, all marked by the mark column's title, "&Conciliar". The day's desk is a
    // cash drawer, so each is reconciled at once (no bank statement window).
    TOperadorDia operador;
    {
        QPointer<TFrmExtrMovCx> x = Abrir<TFrmExtrMovCx>("");
        const QDate hoje = QDate::fromString(valor(QStringLiteral("select to_char(current_date, 'YYYY-MM-DD')")), Qt::ISODate);
        Digitar(x, "EditCxCod", QString::number(caixa()));
        x->DTPDe->setDate(hoje.addDays(-1));
        x->DTPAte->setDate(hoje);
        Clicar(x, "rgVerificados_2");
        Clicar(x, "bbSelecionar");
        if (x->QueryMov.IsEmpty())
            falha(QStringLiteral("extrato do caixa sem movimentos a conciliar"));
        Componente<TDBGrid>(x, "DBGridMov")->ClicarTitulo(0);
        operador.mensagens.clear();
        Clicar(x, "bbConciliar");
        if (operador.mensagens.filter(QStringLiteral("movimento(s) marcado(s) conciliado(s)")).size() != 1
            || operador.mensagens.size() != 1 || !x->QueryMov.IsEmpty())
            falha(QStringLiteral("conciliação do caixa: %1 movimentos ficaram; %2")
                      .arg(x->QueryMov.RecordCount())
                      .arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete x.data();
    }
}

// The desk closed for the day on the closing screen.
void TDiaDistribuidora::fecharCaixa()
{
    TOperadorDia operador;
    QPointer<TFormFechCX> c = new TFormFechCX;
    c->show();
    c->EditCxCod->setText(QStringLiteral("1"));
    c->DTPDataFech->setDate(QDate::fromString(valor(QStringLiteral("select current_date")), Qt::ISODate));
    operador.mensagens.clear();
    if (auto* fechar = c->findChild<QAbstractButton*>(QStringLiteral("bbFechar")))
        fechar->click();
    if (!operador.mensagens.contains(QStringLiteral("Fechamento Concluído!")))
        falha(QStringLiteral("fechamento do caixa: ") + operador.mensagens.join(QStringLiteral(" / ")));
    delete c.data();
}

// ---- Evening: the books reconciled.
void TDiaDistribuidora::Conciliar()
{
    conciliarDocumentos();
    conciliarCaixa();
}

void TDiaDistribuidora::conciliarDocumentos()
{
    // The invoices of the sales (a week's goods entries are invoices of the suppliers, in nf too; a transfer to the
    // branch, a return to a supplier, goods sent out and a future sale's delivery - outgoing too, but no sale: no
    // order, no receivable, its NF-e its own - are reconciled apart, as an ICMS complement; the goods they took out
    // count below).
    TQuery{QStringLiteral("create or replace temp view nf_saida as select nf.* from nf join opnf on opnfcod = "
                          "nfopnfcod where opnfnat = 'S' and opnftopnfcod not in ('TF', 'DF', 'OU', 'IC', 'SR')")}.ExecSQL();
    // No number used twice: orders, invoices (by series), loads, titles.
    conferir(QStringLiteral("números de pedido repetidos"),
             valor(QStringLiteral("select count(pvnumped) - count(distinct pvnumped) from pv")), QStringLiteral("0"));
    conferir(QStringLiteral("números de nota repetidos"),
             valor(QStringLiteral("select count(*) - count(distinct (nfempparcod, nfserie, nfnum)) from nf_saida")),
             QStringLiteral("0"));
    conferir(QStringLiteral("números de carga repetidos"),
             valor(QStringLiteral("select count(*) - count(distinct (carempparcod, carnum)) from car")), QStringLiteral("0"));
    conferir(QStringLiteral("números de título repetidos"),
             valor(QStringLiteral("select count(*) - count(distinct (docempparcod, doccod)) from doc")), QStringLiteral("0"));
    // The orders of the workstations killed while they were saved, each by the side of the commit the database says
    // it landed on: before it nothing of it saved (in typing as typed, nothing served, on no load, not invoiced),
    // after it saved whole (every line served, its served total its total) and then loaded like any other order.
    for (const TPedidoMorto& m : m_pedidosMortos) {
        const QString nome = QStringLiteral("pedido %1 da estação morta %2 do commit").arg(m.pedido).arg(m.lado);
        if (m.lado == QLatin1String("antes"))
            conferir(nome,
                     valor(QStringLiteral("select pvsit || ' ' || pvsta || ' ' || coalesce(pvvltotalate, 0)::numeric(15,2) "
                                          "|| ' ' || coalesce(pvcarcod, 0) || ' ' || (select count(*) from pvi where "
                                          "pvipvcod = pvcod and pviqtdeate > 0) || ' ' || (select count(*) from nf where "
                                          "nfpvcod = pvcod) from pv where pvcod = :0"),
                           m.pedido),
                     QStringLiteral("DIGITANDO %1 0.00 0 0 0").arg(m.status));
        else
            conferir(nome,
                     valor(QStringLiteral("select case when pvsit <> 'DIGITANDO' and pvvltotal > 0 and pvvltotalate = "
                                          "pvvltotal and not exists (select 1 from pvi where pvipvcod = pvcod and "
                                          "pviqtdeate <> pviqtde) and (pvcarcod is null or (select count(*) from nf where "
                                          "nfpvcod = pvcod) = 1) then 'inteiro' else pvsit || ' ' || pvsta || ' ' || "
                                          "coalesce(pvvltotalate, 0)::numeric(15,2) || '/' || coalesce(pvvltotal, "
                                          "0)::numeric(15,2) end from pv where pvcod = :0"),
                           m.pedido),
                     QStringLiteral("inteiro"));
    }
    conferir(QStringLiteral("cargas faturadas com pedido sem nota"),
             valor(QStringLiteral("select count(*) from car where carsta = 'FT' and exists (select 1 from pv where "
                                  "pvcarcod = carcod and pvsta not in ('FT','EX'))")),
             QStringLiteral("0"));
    // Every order of the loads invoiced, once.
    conferir(QStringLiteral("pedidos carregados sem nota ou com mais de uma"),
             valor(QStringLiteral("select count(*) from pv where pvcarcod is not null and (select count(*) from "
                                  "nf_saida where nfpvcod = pvcod) <> 1")),
             QStringLiteral("0"));
    // Stock: what is left of each product is the morning's entry plus the goods entries less what the sales invoices
    // took plus what their cancellations gave back (a sale of an operation that moves no stock, as a future sale,
    // takes nothing: its deliveries do), less the transfers and returns out, plus or minus the stock adjustments and
    // the applied counts' differences, plus the baskets produced less their components by the baskets planned, and
    // the movements say the same.
    conferir(QStringLiteral("produtos cujo estoque não fecha com as notas"),
             valor(QStringLiteral(
                 "select count(*) from est e where e.estempparcod = 1 and e.estqtde <> "
                 " (select coalesce(sum(case when estmvnatcod = 'E' then 1 else -1 end * estmvqtde * estmvuvemult), 0) "
                 "  from estmv where estmvempparcod = 1 and estmvprocod = e.estprocod and estmvhistorico = 'ESTOQUE INICIAL') "
                 " + (select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0) from nfi join nf on nfcod = "
                 "    nfinfcod join opnf on opnfcod = nfopnfcod where nfiprocod = e.estprocod and opnfnat = 'E' and "
                 "    nfsta <> 'EX' and nfempparcod = 1) "
                 " - (select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0) from nfi join nf on nfcod = "
                 "    nfinfcod join opnf on opnfcod = nfopnfcod where nfiprocod = e.estprocod and opnfnat = 'S' and "
                 "    opnftopnfcod = 'TF' and nfempparcod = 1 and nfsta <> 'EX') "
                 " - (select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0) from nfi join nf on nfcod = "
                 "    nfinfcod join opnf on opnfcod = nfopnfcod where nfiprocod = e.estprocod and opnfnat = 'S' and "
                 "    opnftopnfcod in ('DF', 'OU', 'SR') and nfempparcod = 1 and nfsta <> 'EX') "
                 " - (select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0) from nfi join nf_saida nf on "
                 "    nfcod = nfinfcod join opnf on opnfcod = nf.nfopnfcod where nfiprocod = e.estprocod and "
                 "    coalesce(opnf_nao_mov_est, 'N') <> 'S') "
                 " + (select coalesce(sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), 0) from nfi join nf_saida nf on "
                 "    nfcod = nfinfcod join opnf on opnfcod = nf.nfopnfcod where nfiprocod = e.estprocod and nfsta = 'EX' "
                 "    and coalesce(opnf_nao_mov_est, 'N') <> 'S') "
                 " + (select coalesce(sum(opiqtdeate * coalesce(nullif(u.uvemult, 0), 1)), 0) from opi join op on opcod = "
                 "    opiopcod left join uve u on u.uveprocod = opiprocod and u.uvetipo = 'P' where opsta = 'PD' and "
                 "    opempparcod = 1 and opiprocod = e.estprocod) "
                 " - (select coalesce(sum(opimpqtde * opiqtde * coalesce(nullif(u.uvemult, 0), 1)), 0) from opimp join opi "
                 "    on opiopcod = opimpopiopcod and opiprocod = opimpopiprocod join op on opcod = opiopcod left join uve u "
                 "    on u.uveprocod = opimpprocod and u.uvetipo = 'P' where opsta = 'PD' and opempparcod = 1 and "
                 "    opimpprocod = e.estprocod) "
                 " + (select coalesce(sum(case ajusteestinatureza when 'E' then 1 else -1 end * ajusteestiqtde * "
                 "    coalesce(nullif(ajusteestiuvemult, 0), 1)), 0) from ajusteesti join ajusteest on ajusteestcod = "
                 "    ajusteestiajusteestcod where ajusteestiprocod = e.estprocod and ajusteestempparcod = 1) "
                 " + (select coalesce(sum(i_dif_estoque), 0) from itens_inventario join inventario on inv_id = i_inv_id "
                 "    where inv_sta = 'FA' and inv_empparcod = 1 and i_proid = e.estprocod)")),
             QStringLiteral("0"));
    conferir(QStringLiteral("produtos cujos movimentos não fecham com o estoque"),
             valor(QStringLiteral(
                 "select count(*) from est e where e.estempparcod = 1 and e.estqtde <> "
                 " (select coalesce(sum(case when estmvnatcod = 'E' then 1 else -1 end * estmvqtde * estmvuvemult), 0) "
                 "  from estmv where estmvempparcod = 1 and estmvprocod = e.estprocod)")),
             QStringLiteral("0"));
    // Every reservation the day's saves, approvals, loads and invoicings made or freed left its movement: the
    // reserved stock of each product is what its movements say (the day began with none).
    conferir(QStringLiteral("produtos cuja reserva não fecha com os movimentos"),
             valor(QStringLiteral(
                 "select count(*) from est e where e.estempparcod = 1 and e.estqtderes <> "
                 " (select coalesce(sum(case when estmvnatcod = 'E' then 1 else -1 end * estmvqtde * estmvuvemult), 0) "
                 "  from estresmv where estmvempparcod = 1 and estmvprocod = e.estprocod)")),
             QStringLiteral("0"));
    // The last units were sold once: no stock below zero.
    conferir(QStringLiteral("produtos com estoque negativo"),
             valor(QStringLiteral("select count(*) from est where estqtde < 0 or estqtdecont < 0")), QStringLiteral("0"));
    if (m_saidasSegundaRodada.isEmpty())
        conferir(QStringLiteral("estoque reservado que ficou"),
                 valor(QStringLiteral("select count(*) from est where estqtderes <> 0")), QStringLiteral("0"));
    // What is reserved is what the orders still open hold: the correction finds nothing to correct (undone).
    dbkuo().StartTransaction();
    conferir(QStringLiteral("estoque reservado que não é o dos pedidos abertos"),
             valor(QStringLiteral("select f_tratar_reserva(1)")), QStringLiteral("0"));
    dbkuo().Rollback();
    // Nothing saved lost, nothing half saved: every order a workstation saved is there with its lines, every
    // invoice has its items, and the invoice and load numbers run without a gap.
    QStringList gravados;
    for (const QString& saida : m_saidasEstacoes + m_saidasSegundaRodada)
        for (const QString& l : saida.split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith(QStringLiteral("PEDIDO ")) && l.section(u' ', 2, 2) == QLatin1String("GRAVADO"))
                gravados << l.section(u' ', 1, 1);
    conferir(QStringLiteral("pedidos gravados que faltam ou estão sem itens"),
             valor(QStringLiteral("select count(*) from unnest(string_to_array(:0, ',')::int[]) c where not exists "
                                  "(select 1 from pvi where pvipvcod = c)"),
                   gravados.join(u',')),
             QStringLiteral("0"));
    conferir(QStringLiteral("notas sem itens"),
             valor(QStringLiteral("select count(*) from nf where not exists (select 1 from nfi where nfinfcod = nfcod)")),
             QStringLiteral("0"));
    // An ICMS complement takes its number in its sales' series.
    conferir(QStringLiteral("séries de nota com números que faltam"),
             valor(QStringLiteral("select count(*) from (select 1 from nf join opnf on opnfcod = nfopnfcod where "
                                  "opnfnat = 'S' and opnftopnfcod not in ('TF', 'DF', 'OU') group by nfempparcod, "
                                  "nfserie having max(nfnum::bigint) - min(nfnum::bigint) + 1 <> count(*)) s")),
             QStringLiteral("0"));
    conferir(QStringLiteral("empresas com números de carga que faltam"),
             valor(QStringLiteral("select count(*) from (select 1 from car group by carempparcod having "
                                  "max(carnum::bigint) - min(carnum::bigint) + 1 <> count(*)) s")),
             QStringLiteral("0"));
    conferir(QStringLiteral("deadlocks"),
             valor(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")),
             QStringLiteral("0"));
    // Each invoice's total is the sum of its items, taxes and charges.
    conferir(QStringLiteral("notas cujo total não é a soma dos itens"),
             valor(QStringLiteral(
                 "select count(*) from nf_saida n where nfvl <> (select sum(nfivl) + sum(coalesce(nfivlipi, 0)) "
                 " + sum(coalesce(nfivlicmsst, 0)) - sum(coalesce(nfivldesc, 0)) from nfi where nfinfcod = n.nfcod) "
                 " + coalesce(nfvlfrete, 0) + coalesce(nfvlseguro, 0) + coalesce(nfvloutrasdesp, 0)")),
             QStringLiteral("0"));
    conferir(QStringLiteral("notas cujo total não é o dos pedidos"),
             valor(QStringLiteral("select count(*) from nf join pv on pvcod = nfpvcod where nfvl <> pvvltotalatecar")),
             QStringLiteral("0"));
    // Each invoice's gross weight is its items' quantities times their packagings' gross weight, as typed on the
    // product registers (none of the day's products weighs nothing).
    conferir(QStringLiteral("notas cujo peso bruto não é o das embalagens dos itens"),
             valor(QStringLiteral("select count(*) from nf_saida n where coalesce(nfpesobruto, 0) = 0 or nfpesobruto <> "
                                  "(select sum(nfiqtde * uvepesobruto) from nfi join uve on uvecod = nfiuvecod "
                                  "where nfinfcod = n.nfcod)")),
             QStringLiteral("0"));
    // Every invoice's NF-e generated, authorised and printed; the one cancelled, cancelled at the authority too.
    const QString notas = valor(QStringLiteral("select count(*) from nf_saida where nfserie <> 'ECF'"));
    conferir(QStringLiteral("NF-e geradas"), QString::number(m_nfeGeradas), notas);
    conferir(QStringLiteral("NF-e autorizadas"), QString::number(m_nfeAutorizadas), notas);
    conferir(QStringLiteral("DANFE em PDF"), QString::number(m_danfes), notas);
    conferir(QStringLiteral("notas canceladas com o protocolo do evento"),
             valor(QStringLiteral("select string_agg(nfcod::text, ',' order by nfcod) from nf join nfe on nfenfcod = nfcod where "
                                  "nfsta = 'EX' and coalesce(nfe_infcanc_nprot, '') <> ''")),
             [this] {
                 QStringList l;
                 for (int n : m_notasCanceladas)
                     l << QString::number(n);
                 return l.join(u',');
             }());
    // The receivable of each invoice is its total, in installments.
    conferir(QStringLiteral("notas cujas parcelas não somam o total"),
             valor(QStringLiteral("select count(*) from nf_saida n where nfvl <> (select coalesce(sum(cprpgv), 0) from cpr "
                                  "join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
                                  "where cprnfcod = n.nfcod)")),
             QStringLiteral("0"));
    // The titles of each invoice are its installments: every installment of an invoice not cancelled finalised,
    // and what its titles hold (less the change given) is what its installments held.
    conferir(QStringLiteral("parcelas de notas válidas não efetivadas"),
             valor(QStringLiteral("select count(*) from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = "
                                  "cprpgcprcod join nf_saida nf on nfcod = cprnfcod where nfsta <> 'EX' and cprpgsta <> 'E'")),
             QStringLiteral("0"));
    conferir(QStringLiteral("notas cujos títulos não são as parcelas"),
             valor(QStringLiteral(
                 "select count(*) from nf_saida n where nfsta <> 'EX' and (select coalesce(sum(cprpgv), 0) from cpr join "
                 "cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod where cprnfcod = n.nfcod) <> "
                 "(select coalesce(sum(docv - coalesce(doctroco, 0)), 0) from doc where (docempparcod, doccod) in "
                 "(select cdecprpgcprempparcod, cdedoccod from cde join cpr on cprempparcod = cdecprpgcprempparcod and "
                 "cprcod = cdecprpgcprcod where cprnfcod = n.nfcod))")),
             QStringLiteral("0"));
    // The retail sale: its order invoiced once, and every installment settled into the day's cash desk.
    if (m_notaVarejo > 0)
        conferir(QStringLiteral("venda de varejo faturada e quitada no caixa (nota/parcelas/no caixa)"),
             valor(QStringLiteral(
                 "select concat_ws('/', (select count(*) from nf join pv on pvcod = nfpvcod where pvca = 'BL' and "
                 "nfcod = %1), count(*), count(*) filter (where cprpgsta = 'E' and exists (select 1 from cde join cxmv "
                 "on cxmvempparcod = cdecprpgcprempparcod and cxmvdoccod = cdedoccod where cdecprpgcprempparcod = "
                 "cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and cdecprpgcod = cprpgcod and cxmvcxcod = %2))) "
                 "from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod where cprnfcod = %1")
                       .arg(m_notaVarejo)
                       .arg(caixa())),
             valor(QStringLiteral("select concat_ws('/', 1, count(*), count(*)) from cprpg join cpr on cprempparcod = "
                                  "cprpgcprempparcod and cprcod = cprpgcprcod where cprnfcod = %1 having count(*) > 0")
                       .arg(m_notaVarejo)));
    // The counter sale: its order invoiced once, and every installment settled into the day's cash desk.
    if (m_notaBalcao > 0)
        conferir(QStringLiteral("venda de balcão faturada e quitada no caixa (nota/parcelas/no caixa)"),
             valor(QStringLiteral(
                 "select concat_ws('/', (select count(*) from nf join pv on pvcod = nfpvcod where pvcanal = 'BL' and "
                 "nfcod = %1), count(*), count(*) filter (where cprpgsta = 'E' and exists (select 1 from cde join cxmv "
                 "on cxmvempparcod = cdecprpgcprempparcod and cxmvdoccod = cdedoccod where cdecprpgcprempparcod = "
                 "cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and cdecprpgcod = cprpgcod and cxmvcxcod = %2))) "
                 "from cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = cprpgcprcod where cprnfcod = %1")
                       .arg(m_notaBalcao)
                       .arg(caixa())),
             valor(QStringLiteral("select concat_ws('/', 1, count(*), count(*)) from cprpg join cpr on cprempparcod = "
                                  "cprpgcprempparcod and cprcod = cprpgcprcod where cprnfcod = %1 having count(*) > 0")
                       .arg(m_notaBalcao)));
}

void TDiaDistribuidora::conciliarCaixa()
{
    // The desk: today's closing is yesterday's (the closing its register wrote, without a balance) plus the opening
    // float entered this morning, plus what was settled into it, less the change given and the reversals; and the
    // movements (the float among them) say the same.
    // Settled: the titles settled now and the one reversed; reversed: that one.
    const QString fechamento = QStringLiteral("select cxfsaldo::numeric(15,2) from cxf where cxfcxempparcod = 1 and "
                                              "cxfcxcod = :0 and cxfdfech = current_date");
    const QString abertura = QStringLiteral("coalesce((select cxfsaldo from cxf where cxfcxempparcod = 1 and cxfcxcod = "
                                            ":0 and cxfdfech = current_date - 1), 0)");
    const QString estornado = m_estornado.isEmpty() ? QStringLiteral("0") : m_estornado;
    conferir(QStringLiteral("saldo do fechamento do caixa"), valor(fechamento, caixa()),
             valor(QStringLiteral("select (%1 + cast(:1 as numeric) + coalesce(sum(docv - coalesce(doctroco, 0)), 0) + "
                                  "cast(:2 as numeric) - cast(:3 as numeric))::numeric(15,2) from doc where docsta = 'BA' "
                                  "and doctipo = 'CRC'").arg(abertura),
                   QVariantList{caixa(), m_suprimento.isEmpty() ? QStringLiteral("0") : m_suprimento, estornado,
                                estornado}));
    conferir(QStringLiteral("saldo do fechamento e movimentos do caixa"), valor(fechamento, caixa()),
             valor(QStringLiteral("select (%1 + coalesce(sum(case when cxmvtipo = 'D' then -cxmvv else cxmvv end), 0))"
                                  "::numeric(15,2) from cxmv where cxmvcxcod = :1 and cxmvsta not in ('X', 'E')")
                       .arg(abertura),
                   QVariantList{caixa(), caixa()}));
}

QString TDiaDistribuidora::Relatorio() const
{
    QStringList r;
    // Money with its cents, as the books are read ("74,00", not "74").
    const auto reais = [this](const QString& sql) {
        return valor(QStringLiteral("select replace(((%1))::numeric(15,2)::text, '.', ',')").arg(sql));
    };
    r << QStringLiteral("Dia na distribuidora: %1 estações, %2 pedidos por estação%3")
             .arg(Estacoes())
             .arg(m_pedidosPorEstacao)
             .arg(m_opcoes.home.isEmpty() ? QString() : QStringLiteral(", servidor compartilhado (fonte de dados Tavoren)"));
    r << QStringLiteral("Manhã: %1 clientes, %2 produtos, %3 embalagens, %4 preços")
             .arg(valor(QStringLiteral("select count(*) from cli")), valor(QStringLiteral("select count(*) from pro")),
                  valor(QStringLiteral("select count(*) from uve")), valor(QStringLiteral("select count(*) from preco")));
    const QString saidas = m_saidasEstacoes.join(u'\n');
    r << QStringLiteral("Vendas: %1 pedidos gravados, %2 desistidos (crédito), %3 com solicitação de desconto; "
                        "atendido %4 de %5 pedido")
             .arg(saidas.count(QStringLiteral(" GRAVADO")))
             .arg(saidas.count(QStringLiteral(" DESISTIU")))
             .arg(saidas.count(QStringLiteral("Foi envidada uma solicitação")))
             .arg(reais(QStringLiteral("select coalesce(sum(pvvltotalate), 0)::numeric(15,2) from pv where pvsta <> 'EX' "
                                       "or pvcarcod is not null")),
                  reais(QStringLiteral("select coalesce(sum(pvvltotal), 0)::numeric(15,2) from pv where pvsta <> 'EX' "
                                       "or pvcarcod is not null")));
    if (!m_saidasSegundaRodada.isEmpty())
        r << QStringLiteral("Segunda rodada durante o faturamento: %1 pedidos gravados por %2 estações")
                 .arg(m_saidasSegundaRodada.join(u'\n').count(QStringLiteral(" GRAVADO")))
                 .arg(m_saidasSegundaRodada.size());
    for (const TPedidoMorto& m : m_pedidosMortos)
        r << QStringLiteral("Estação de %1 morta gravando o pedido %2: caiu %3 do commit (%4), deixado em %5")
                 .arg(m.operadora)
                 .arg(m.pedido)
                 .arg(m.lado, valor(QStringLiteral("select pvsit from pv where pvcod = :0"), m.pedido),
                      valor(QStringLiteral("select pvsta || coalesce(', carga ' || pvcarcod, ', fora das cargas') from pv "
                                           "where pvcod = :0"),
                            m.pedido));
    r << QStringLiteral("Aprovação: %1 descontos autorizados, %2 orçamentos aprovados; cargas %3")
             .arg(m_autorizados)
             .arg(m_aprovados)
             .arg(valor(QStringLiteral("select string_agg(carnum || ' (' || (select count(*) from pv where pvcarcod = carcod) "
                                       "|| ' pedidos)', ', ' order by carnum) from car")));
    r << QStringLiteral("Faturamento: %1 notas, %2 itens, total %3, ICMS %4; %5 parcelas a receber, total %6")
             .arg(valor(QStringLiteral("select count(*) from nf")), valor(QStringLiteral("select count(*) from nfi")),
                  reais(QStringLiteral("select coalesce(sum(nfvl), 0)::numeric(15,2) from nf")),
                  reais(QStringLiteral("select coalesce(sum(nfvlicms), 0)::numeric(15,2) from nf")),
                  valor(QStringLiteral("select count(*) from cprpg")),
                  reais(QStringLiteral("select coalesce(sum(cprpgv), 0)::numeric(15,2) from cprpg")));
    r << QStringLiteral("NF-e: %1 geradas, assinadas e válidas, %2 autorizadas, %3 DANFE em PDF; nota %4 cancelada por evento")
             .arg(m_nfeGeradas)
             .arg(m_nfeAutorizadas)
             .arg(m_danfes)
             .arg(valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(m_notaCancelada)));
    r << QStringLiteral("Boletos: %1 da primeira carga impressos em arquivo no layout 237").arg(m_boletos);
    r << QStringLiteral("Dinheiro: %1 títulos (total %2), %3 baixados, cheque da nota %4 com troco %5, baixa de %7 "
                        "estornada; caixa de 500,00 fechado com %6")
             .arg(valor(QStringLiteral("select count(*) from doc where doctipo = 'CRC'")),
                  reais(QStringLiteral("select coalesce(sum(docv), 0)::numeric(15,2) from doc where doctipo = 'CRC'")),
                  valor(QStringLiteral("select count(*) from doc where doctipo = 'CRC' and docsta = 'BA'")),
                  valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(m_notaCheque)), m_troco,
                  reais(QStringLiteral("select cxfsaldo from cxf where cxfcxcod = %1 and cxfdfech = "
                                       "current_date").arg(caixa())),
                  QString::number(m_estornado.toDouble(), 'f', 2).replace(u'.', u','));
    r << QStringLiteral("Balcão: nota %1 de %2, paga em dinheiro no caixa")
             .arg(valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(m_notaBalcao)),
                  reais(QStringLiteral("select nfvl from nf where nfcod = %1").arg(m_notaBalcao)));
    r << QStringLiteral("Varejo: nota %1 de %2, paga na hora em dinheiro no caixa")
             .arg(valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(m_notaVarejo)),
                  reais(QStringLiteral("select coalesce(nfvl, 0) from nf where nfcod = %1").arg(m_notaVarejo)));
    for (const QString& saida : m_saidasEstacoes)
        for (const QString& l : saida.split(u'\n', Qt::SkipEmptyParts))
            if (l.contains(QStringLiteral(" DESISTIU")))
                r << QStringLiteral("  ") + l;
    return r.join(u'\n');
}

} // namespace tavoren::cenario

