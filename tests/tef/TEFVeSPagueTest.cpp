// The V&SPague client against a loopback stand-in that answers each block the driver sends from a script, with a
// recording fiscal printer.

#include "DuplosTEF.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <future>
#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ImpressoraTEF;

namespace {

// Ends every block in both directions. TCP keeps no message boundaries, so this sequence is the
// only sign that a block is complete.
const QString kTerminador = QStringLiteral("\r\n\t\t\r\n\t\t\t\r\n\t\t\r\n\t");

// One block as the stand-in read it: its fields (values unquoted) and its text.
struct Bloco {
    QMap<QString, QString> Campos;
    // Kept beside the parsed fields because some checks depend on the exact spelling, such as
    // blanks around the equals sign, which the map does not match under the plain name.
    QString Texto;
    // A missing field reads as an empty string and is not added to the map.
    QString operator[](const QString& nome) const { return Campos.value(nome); }
};

// The V&SPague client: accepts one connection and answers every block with what the script returns (the reply's
// lines, without the terminator); an empty reply closes the connection.
class ServidorVeSPague {
public:
    std::function<QString(const Bloco&)> Responder;

    // Returns only when the port is known. The thread is started in the body, not in an
    // initializer, because m_thread is declared ahead of the flag, mutex and list that laco uses,
    // and those must exist first. The promise is passed by reference and the wait on the future
    // keeps it alive until the port is set.
    ServidorVeSPague()
    {
        std::promise<quint16> porta;
        auto futuro = porta.get_future();
        m_thread = std::thread([this, &porta] { laco(porta); });
        Porta = futuro.get();
    }
    ~ServidorVeSPague()
    {
        m_parar = true;
        m_thread.join();
    }
    // Hands out a copy taken under the lock, so the caller can walk it while the thread goes on
    // appending.
    QList<Bloco> Recebidos() const
    {
        QMutexLocker l(&m_mutex);
        return m_recebidos;
    }
    // Gives one entry per block, in order of arrival, so a position found here is also the
    // position in Recebidos. Blocks without a servico field, such as the driver's replies to a
    // data request, appear as "coleta".
    QStringList Servicos() const
    {
        QStringList r;
        for (const Bloco& b : Recebidos())
            r << (b.Campos.contains(QStringLiteral("servico")) ? b[QStringLiteral("servico")] : QStringLiteral("coleta"));
        return r;
    }

    quint16 Porta = 0;

private:
    // The server and its socket are created, used and destroyed in this thread, as Qt ties sockets
    // to their thread. There is no event loop, so progress comes from the waitFor calls. Another
    // connection is taken only after an empty reply has closed the current one.
    void laco(std::promise<quint16>& porta)
    {
        QTcpServer servidor;
        servidor.listen(QHostAddress::LocalHost, 0);
        porta.set_value(servidor.serverPort());
        QTcpSocket* conexao = nullptr;
        QString pendente;
        while (!m_parar) {
            if (!conexao) {
                if (servidor.waitForNewConnection(20))
                    conexao = servidor.nextPendingConnection();
                continue;
            }
            if (conexao->waitForReadyRead(20))
                pendente += QString::fromLatin1(conexao->readAll());
            int fim;
            // One read may bring half a block or several. Each complete one is cut off the front,
            // and the rest stays in pendente for the next read.
            while ((fim = int(pendente.indexOf(kTerminador))) >= 0) {
                Bloco b;
                b.Texto = pendente.left(fim);
                pendente.remove(0, fim + kTerminador.size());
                for (const QString& l : b.Texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                    // Splits at the first equals sign only, so a value may contain others. The
                    // name is not trimmed: a line written as transacao_nsu = "321" is stored under
                    // the name with a trailing blank, and its value keeps the leading blank and
                    // the quotes. If a name repeats, the last line wins.
                    QString v = l.section(u'=', 1);
                    // The size test keeps a lone quote, which both starts and ends with one, from
                    // being cut as if it were a pair.
                    if (v.startsWith(u'"') && v.endsWith(u'"') && v.size() >= 2)
                        v = v.mid(1, v.size() - 2);
                    b.Campos.insert(l.section(u'=', 0, 0), v);
                }
                {
                    QMutexLocker l(&m_mutex);
                    // Recorded before the answer is written, so once the driver has its reply the
                    // test is sure to find the block.
                    m_recebidos << b;
                }
                const QString resposta = Responder ? Responder(b) : QString();
                if (resposta.isEmpty()) {
                    conexao->disconnectFromHost();
                    delete conexao;
                    conexao = nullptr;
                    // Drops any partial text so that it is not glued to the first block of a later
                    // connection. The break is needed too, as conexao is now null and the inner
                    // loop would go on to write to it.
                    pendente.clear();
                    break;
                }
                conexao->write((resposta + QStringLiteral("\r\n") + kTerminador).toLatin1());
                // With no event loop, this wait is what pushes the reply out to the socket.
                conexao->waitForBytesWritten(1000);
            }
        }
        delete conexao;
    }

    std::thread m_thread;
    std::atomic<bool> m_parar{false};
    mutable QMutex m_mutex;
    QList<Bloco> m_recebidos;
};

// Adds no line break at the end, since laco appends one before the terminator. An empty list gives
// an empty text, which closes the connection.
QString resposta(const QStringList& linhas) { return linhas.join(QStringLiteral("\r\n")); }

// "iniciar" and "finalizar" answered as done, echoing the sequence.
QString sessao(const Bloco& b)
{
    return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]), QStringLiteral("retorno=\"1\""),
                   QStringLiteral("servico=\"%1\"").arg(b[QStringLiteral("servico")])});
}

class TEFVeSPagueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.OnGravarLog = [this](TVUVuTEFDTipo, const QString& linha, bool&) { eventosLog << linha; };
        TVUVuTEFDVeSPague& v = tef.TEFVeSPague;
        v.EnderecoIP = QStringLiteral("127.0.0.1");
        v.Porta = QString::number(servidor.Porta);
        v.Aplicacao = QStringLiteral("Tavoren");
        // Takes one choice per menu from the queue. An empty queue gives -1, the same as a menu
        // left without choosing, so an unexpected menu does not pick a transaction.
        v.OnExibeMenu = [this](const QString& titulo, const QStringList& opcoes, const QStringList&, int& item) {
            menus << titulo + u'|' + opcoes.join(u';');
            item = escolhas.isEmpty() ? -1 : escolhas.takeFirst();
        };
        // Reports the field as typed even when the queue is empty, so the driver then receives an
        // empty value and not a cancellation. The parameter resposta hides the function of that
        // name inside this lambda.
        v.OnObtemCampo = [this](const QString& titulo, const QString&, QChar, QString& resposta, bool& digitado) {
            titulosCampos << titulo;
            resposta = digitados.isEmpty() ? QString() : digitados.takeFirst();
            digitado = true;
        };
        // Looks at roteiro on each block, so a test can assign it after SetUp. Without a script
        // the reply is empty and the connection closes.
        servidor.Responder = [this](const Bloco& b) {
            const QString servico = b[QStringLiteral("servico")];
            if (servico == QLatin1String("iniciar") || servico == QLatin1String("finalizar"))
                return sessao(b);
            return roteiro ? roteiro(b) : QString();
        };
    }
    // Done here and not left to the destructors: members are destroyed in reverse order, so the
    // printer, the script and the recording lists would be gone before tef.
    void TearDown() override { tef.DesInicializar(gpVeSPague); }

    QString log() const
    {
        // A log that cannot be opened reads as empty text, so a check for a missing string passes
        // by itself; pair it with one for a string that must be there.
        QFile f(pasta.filePath(QStringLiteral("logtef.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir pasta;
    // Declared before tef so that it is listening when SetUp reads its port and is still there
    // when tef is destroyed.
    ServidorVeSPague servidor;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    std::function<QString(const Bloco&)> roteiro;
    QStringList menus, titulosCampos, eventosLog;
    QList<int> escolhas;
    QStringList digitados;
};

// A transaction's final answer: done, with the transaction's fields.
QString concluida(const Bloco& b, const QStringList& extras)
{
    return resposta(QStringList{QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]),
                              QStringLiteral("retorno=\"1\""), QStringLiteral("servico=\"executar\"")}
                  + extras);
}

TEST(VeSPagueFormatos, DatasDosDoisFormatos)
{
    // Covers year-first and day-first dates with optional milliseconds and time. The digits .007
    // mean 7 ms, and a date alone means midnight. Month 13, a month that is not a number and empty
    // text all give an invalid date instead of a partly filled one.
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"2024-05-01 10:20:30.500", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 500))},
        {"01/05/2024 10:20:30", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30))},
        {"01/05/2024 10:20:30.007", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 7))},
        {"2024-05-01", QDateTime(QDate(2024, 5, 1), QTime(0, 0))},
        {"01/xx/2024 10:20:30", QDateTime()},
        {"2024-13-01 10:20:30", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DataHoraVeSPague(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
}

TEST(VeSPagueFormatos, TimeOutAbaixoDeCemRecusado)
{
    TVUVuTEFD tef;
    TVUVuTEFDVeSPague& v = tef.TEFVeSPague;
    // 99 is the last value below the limit. After each refusal the earlier 1000 must still be in
    // force, so a rejected value is not stored; 100 itself is then accepted.
    for (int valor : {50, 99}) {
        try {
            v.SetTimeOut(valor);
            ADD_FAILURE() << valor;
        } catch (const EVUVuTEFDErro& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Valor mínimo deve ser 100"));
        }
        EXPECT_EQ(v.TimeOut(), 1000);
    }
    v.SetTimeOut(100);
    EXPECT_EQ(v.TimeOut(), 100);
    // Always two vias, whatever the component asks.
    tef.NumVias = 1;
    EXPECT_EQ(v.NumVias(), 2);
}

TEST(VeSPagueFormatos, CampoDeDuasLinhasEListas)
{
    TVUVuTEFDVeSPagueCmd c;
    // A quoted value may run over several lines, and its CR LF breaks come out as a single LF. The
    // field mensagem is the hard case: its first line holds only the opening quote, which must not
    // be taken for a closed, empty value. The last field holds a list, with each item quoted and
    // semicolons between them.
    c.Analisar(QStringLiteral("sequencial=\"4\"\r\nretorno=\"1\"\r\ntransacao_comprovante_1via=\"LINHA 1\r\nLINHA 2\"\r\n"
                              "mensagem=\"\r\nABERTA\"\r\ntransacao=\"Cartao Vender\";\"Administracao Reimprimir\""));
    EXPECT_EQ(c.ValorTexto(QStringLiteral("transacao_comprovante_1via")), QStringLiteral("LINHA 1\nLINHA 2"));
    EXPECT_EQ(c.ValorTexto(QStringLiteral("mensagem")), QStringLiteral("\nABERTA"));
    EXPECT_EQ(c.ValorLista(QStringLiteral("transacao")),
              (QStringList{QStringLiteral("Cartao Vender"), QStringLiteral("Administracao Reimprimir")}));
    EXPECT_EQ(c.Sequencial(), 4);
    EXPECT_EQ(c.Retorno(), 1);
    EXPECT_FALSE(c.Coletando);
    // The next service numbers after the last one and opens with sequence, code and service.
    c.NovoServico(QStringLiteral("executar"));
    EXPECT_EQ(c.Linhas, (QStringList{QStringLiteral("sequencial=\"5\""), QStringLiteral("retorno=\"1\""),
                                     QStringLiteral("servico=\"executar\"")}));
    // Written with a decimal point and no padding: 12.5 stays "12.5", not "12.50".
    c.GravaValor(QStringLiteral("transacao_valor"), 12.5);
    EXPECT_EQ(c.ValorTexto(QStringLiteral("transacao_valor")), QStringLiteral("12.5"));
}

TEST_F(TEFVeSPagueTest, ConsultaOfereceSoAReimpressaoEOComprovanteDeDuasLinhasSaiInteiro)
{
    // The query offers three transactions, of which the menu must keep only the reprint. Any
    // service other than the query gets a finished transaction whose receipt has a line break
    // inside the quotes.
    roteiro = [](const Bloco& b) {
        if (b[QStringLiteral("servico")] == QLatin1String("consultar"))
            return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]), QStringLiteral("retorno=\"1\""),
                           QStringLiteral("servico=\"consultar\""),
                           QStringLiteral("transacao=\"Cartao Vender\";\"Administracao Reimprimir\";\"Cheque Consultar\"")});
        return concluida(b, {QStringLiteral("transacao_comprovante_1via=\"REIMPRESSAO\r\nSEGUNDA LINHA\""),
                             QStringLiteral("transacao_nsu=\"777\"")});
    };
    tef.Inicializar(gpVeSPague);
    // Leaves the menu without choosing. ADM still returns true, but no executar may be sent.
    escolhas = {-1};
    EXPECT_TRUE(tef.TEFVeSPague.ADM());
    EXPECT_EQ(menus, QStringList{QStringLiteral("Escolha a Transação|Administracao Reimprimir")});
    EXPECT_FALSE(servidor.Servicos().contains(QStringLiteral("executar")));

    // Index 0 is the single option that was left after filtering. It is an index into the shown
    // menu, not into the client's list, where the reprint comes second.
    escolhas = {0};
    EXPECT_TRUE(tef.TEFVeSPague.ADM());
    // Takes the last executar block, whose position in Servicos is the same as in Recebidos.
    const Bloco executar = servidor.Recebidos().at(servidor.Servicos().lastIndexOf(QStringLiteral("executar")));
    EXPECT_EQ(executar[QStringLiteral("transacao")], QStringLiteral("Administracao Reimprimir"));
    // The printer recorder joins receipt lines with a slash, so both lines must appear in one
    // event.
    EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("Via:trGerencial:1:REIMPRESSAO/SEGUNDA LINHA")))
        << impressora.eventos.join(u'\n').toStdString();
    EXPECT_EQ(servidor.Servicos().last(), QStringLiteral("finalizar"));
}

// A cancellation (CNC) runs the cancelling transaction with the sale's NSU and date in the answer-file form
// ("name = value"), and its receipt comes out.
TEST_F(TEFVeSPagueTest, CancelamentoLevaONSUEADataDaVenda)
{
    roteiro = [](const Bloco& b) {
        return concluida(b, {QStringLiteral("transacao_nsu=\"321\""),
                             QStringLiteral("transacao_comprovante_1via=\"CANCELAMENTO\"")});
    };
    tef.Inicializar(gpVeSPague);
    // The blanks around the NSU must be trimmed before sending, and the time of day is dropped:
    // only 01/05/2024 goes out.
    EXPECT_TRUE(tef.TEFVeSPague.CNC(QString(), QStringLiteral(" 321 "), QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)),
                                    25.90, QString()));
    ASSERT_TRUE(servidor.Servicos().contains(QStringLiteral("executar")));
    const Bloco executar = servidor.Recebidos().at(servidor.Servicos().indexOf(QStringLiteral("executar")));
    EXPECT_EQ(executar[QStringLiteral("transacao")], QStringLiteral("Administracao Cancelar"));
    EXPECT_EQ(executar[QStringLiteral("transacao_valor")], QStringLiteral("25.9"));
    // Searched in the raw text because the blanks around the equals sign put this line in the map
    // under a name with a trailing blank.
    EXPECT_TRUE(executar.Texto.contains(QStringLiteral("transacao_nsu = \"321\""))) << executar.Texto.toStdString();
    EXPECT_TRUE(executar.Texto.contains(QStringLiteral("transacao_data = \"01/05/2024\""))) << executar.Texto.toStdString();
    EXPECT_TRUE(impressora.eventos.join(u'\n').contains(QStringLiteral("CANCELAMENTO")))
        << impressora.eventos.join(u'\n').toStdString();
}

TEST_F(TEFVeSPagueTest, CodigoDoisReenviaComOSequencialDoCliente)
{
    int tentativas = 0;
    roteiro = [&](const Bloco& b) {
        // The first attempt is answered with code 2 and sequence 57; the next one is accepted.
        if (tentativas++ == 0)
            return resposta({QStringLiteral("sequencial=\"57\""), QStringLiteral("retorno=\"2\""), QStringLiteral("servico=\"executar\"")});
        return concluida(b, {});
    };
    // Naming the transaction beforehand avoids the menu, which would get -1 from the empty queue
    // and end without an executar.
    tef.TEFVeSPague.TransacaoADM = QStringLiteral("Administracao Reimprimir");
    tef.Inicializar(gpVeSPague);
    EXPECT_TRUE(tef.TEFVeSPague.ADM());
    QList<Bloco> executados;
    for (const Bloco& b : servidor.Recebidos())
        if (b[QStringLiteral("servico")] == QLatin1String("executar"))
            executados << b;
    ASSERT_EQ(executados.size(), 2);
    // If the first attempt already carried 57, the next check would prove nothing.
    EXPECT_NE(executados[0][QStringLiteral("sequencial")], QStringLiteral("57"));
    EXPECT_EQ(executados[1][QStringLiteral("sequencial")], QStringLiteral("57"));
    // Drops the first line, which holds the sequence, and requires the rest of the resent block to
    // be identical.
    EXPECT_EQ(executados[1].Texto.section(u'\n', 1), executados[0].Texto.section(u'\n', 1));
}

TEST_F(TEFVeSPagueTest, PagamentoLeADataSemMilissegundosEConfirmaSemMensagem)
{
    // The reply has the date without milliseconds and the amount as "25.90". The checks below
    // follow each field into Resp, where the amount is the number 25.90 and the card type "Debito"
    // sets the Debito flag.
    roteiro = [](const Bloco& b) {
        return concluida(b, {QStringLiteral("transacao_data=\"01/05/2024 10:20:30\""), QStringLiteral("transacao_nsu=\"321\""),
                             QStringLiteral("transacao_valor=\"25.90\""), QStringLiteral("transacao_administradora=\"REDE X\""),
                             QStringLiteral("transacao_tipo_cartao=\"Debito\""),
                             QStringLiteral("transacao_comprovante_1via=\"VIA CLIENTE\"")});
    };
    tef.Inicializar(gpVeSPague);
    impressora.AbrirCupom(25.90);
    ASSERT_TRUE(tef.TEFVeSPague.CRT(25.90, QStringLiteral("01"), QStringLiteral("123")));
    const Bloco executar = servidor.Recebidos().at(servidor.Servicos().indexOf(QStringLiteral("executar")));
    EXPECT_EQ(executar[QStringLiteral("transacao")], QStringLiteral("Cartao Vender"));
    EXPECT_EQ(executar[QStringLiteral("transacao_valor")], QStringLiteral("25.9"));
    EXPECT_EQ(executar[QStringLiteral("transacao_valor_ajuste")], QStringLiteral("0"));
    const TVUVuTEFDResp& r = tef.TEFVeSPague.Resp();
    EXPECT_EQ(r.DataHoraTransacaoComprovante, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));
    EXPECT_EQ(r.NSU, QStringLiteral("321"));
    EXPECT_DOUBLE_EQ(r.ValorTotal, 25.90);
    EXPECT_EQ(r.Rede, QStringLiteral("REDE X"));
    EXPECT_TRUE(r.Debito);
    EXPECT_EQ(r.TipoTransacao, 20);
    // Receipts with code 1: no later confirmation; the conversation is only closed.
    EXPECT_TRUE(r.Finalizacao.isEmpty());
    // A confirmation sent as a second executar would raise this count to two.
    EXPECT_EQ(servidor.Servicos().count(QStringLiteral("executar")), 1);
    EXPECT_EQ(servidor.Servicos().last(), QStringLiteral("finalizar"));
}

TEST_F(TEFVeSPagueTest, FinalizarRespondidoErradoTentaUmaVezMaisEMostraAMensagem)
{
    roteiro = [](const Bloco& b) {
        // Code 3 with a message refuses the sale. The text must reach the operator once, even
        // though closing the conversation then fails as well.
        return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]), QStringLiteral("retorno=\"3\""),
                       QStringLiteral("servico=\"executar\""), QStringLiteral("mensagem=\"Transacao negada\"")});
    };
    tef.Inicializar(gpVeSPague);
    const ServidorVeSPague* s = &servidor;
    // Replaces the fixture's answers so that finalizar gets code 0 where sessao would give 1. The
    // driver must send it one more time and then give up, which makes two in all.
    servidor.Responder = [s, this](const Bloco& b) {
        const QString servico = b[QStringLiteral("servico")];
        if (servico == QLatin1String("finalizar")) {
            // Up to a bound, so a driver that never stops fails instead of hanging.
            if (s->Servicos().count(QStringLiteral("finalizar")) > 5)
                return QString();
            return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]),
                           QStringLiteral("retorno=\"0\""), QStringLiteral("servico=\"finalizar\"")});
        }
        return servico == QLatin1String("iniciar") ? sessao(b) : roteiro(b);
    };
    impressora.AbrirCupom(10);
    EXPECT_FALSE(tef.TEFVeSPague.CRT(10, QStringLiteral("01"), QStringLiteral("123")));
    EXPECT_EQ(servidor.Servicos().count(QStringLiteral("finalizar")), 2) << servidor.Servicos().join(u',').toStdString();
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")), QStringList{QStringLiteral("Transacao negada")});
}

TEST_F(TEFVeSPagueTest, NumeroDeCartaoDigitadoFicaNoLogSoComOsQuatroUltimos)
{
    const QString cartao = QStringLiteral("4111111111111111");
    // Plays the sale in three steps: executar is answered with a request for the card number, the
    // reply to collection 1 with a request for the expiry date, and anything after that with the
    // finished transaction. That last answer repeats the card data, so the log is tested on both
    // what is sent and what is received.
    roteiro = [cartao](const Bloco& b) {
        if (b[QStringLiteral("servico")] == QLatin1String("executar"))
            return resposta({QStringLiteral("automacao_coleta_sequencial=\"1\""), QStringLiteral("automacao_coleta_retorno=\"0\""),
                           QStringLiteral("automacao_coleta_mensagem=\"Digite o numero do cartao\""),
                           QStringLiteral("automacao_coleta_tipo=\"X\"")});
        if (b[QStringLiteral("automacao_coleta_sequencial")] == QLatin1String("1"))
            return resposta({QStringLiteral("automacao_coleta_sequencial=\"2\""), QStringLiteral("automacao_coleta_retorno=\"0\""),
                           QStringLiteral("automacao_coleta_mensagem=\"Validade\""), QStringLiteral("automacao_coleta_tipo=\"D\"")});
        return resposta({QStringLiteral("sequencial=\"9\""), QStringLiteral("retorno=\"1\""), QStringLiteral("servico=\"executar\""),
                       QStringLiteral("transacao_cartao_numero=\"%1\"").arg(cartao),
                       QStringLiteral("transacao_cartao_validade=\"1230\""),
                       QStringLiteral("transacao_cartao_titular=\"FULANO DE TAL\""),
                       QStringLiteral("transacao_nsu=\"55\""), QStringLiteral("transacao_comprovante_1via=\"VIA\"")});
    };
    tef.Inicializar(gpVeSPague);
    impressora.AbrirCupom(30);
    digitados = {cartao, QStringLiteral("1230")};
    ASSERT_TRUE(tef.TEFVeSPague.CRT(30, QStringLiteral("01"), QStringLiteral("123")));
    EXPECT_EQ(titulosCampos, (QStringList{QStringLiteral("Digite o numero do cartao"), QStringLiteral("Validade")}));
    // The client got what was typed.
    bool enviado = false;
    for (const Bloco& b : servidor.Recebidos())
        enviado = enviado || b[QStringLiteral("automacao_coleta_informacao")] == cartao;
    EXPECT_TRUE(enviado);
    EXPECT_EQ(tef.TEFVeSPague.Resp().NFCeSAT.UltimosQuatroDigitos, QStringLiteral("1111"));
    const QString arquivo = log();
    const QString eventos = eventosLog.join(u'\n');
    // The log file and the OnGravarLog event are checked separately. The masked form, twelve
    // asterisks for a 16-digit number and then 1111, must be present, which also shows that the
    // line was logged at all. The number, the expiry date and the holder's name must not appear.
    for (const QString& texto : {arquivo, eventos}) {
        EXPECT_TRUE(texto.contains(QStringLiteral("transacao_cartao_numero=\"************1111\""))) << texto.toStdString();
        for (const QString& proibido : {cartao, QStringLiteral("1230"), QStringLiteral("FULANO")})
            EXPECT_FALSE(texto.contains(proibido)) << proibido.toStdString();
    }
}

// A card paid in a coupon that the program never closed (it died before the confirmation): at the next start, with
// the coupon still open, the stand-in is told to undo the transaction (its sequence with code 9) and the backup goes;
// when the client answers that it no longer knows that sequence (5), the pending transaction is undone by its NSU.
TEST_F(TEFVeSPagueTest, TransacaoPendenteDesfeitaAoIniciar)
{
    struct Caso {
        const char* nome;
        int retornoDesfazer;   // the answer to the undo
        bool porNSU;           // "Administracao Pendente" sent with the NSU
    } casos[] = {
        {"desfeita pela sequencia", 1, false},
        {"sequencia esquecida: desfeita pelo NSU", 5, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Created outside the sale's block so that the backup outlives the component that wrote
        // it, and anew for each case so that neither sees the other's files.
        QTemporaryDir backup;
        // The sale: a card of 25,90 that waits for its confirmation (code 0).
        {
            ServidorVeSPague venda;
            venda.Responder = [](const Bloco& b) {
                const QString servico = b[QStringLiteral("servico")];
                if (servico == QLatin1String("iniciar") || servico == QLatin1String("finalizar"))
                    return sessao(b);
                return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]),
                                 QStringLiteral("retorno=\"0\""), QStringLiteral("servico=\"executar\""),
                                 QStringLiteral("transacao_nsu=\"4321\""), QStringLiteral("transacao_valor=\"25.90\""),
                                 QStringLiteral("transacao_comprovante_1via=\"VIA CLIENTE\"")});
            };
            // Declared before morto, so the printer is still there when the component is destroyed
            // at the end of the block.
            ImpressoraTEF caixa;
            TVUVuTEFD morto;
            caixa.Ligar(morto);
            morto.SetPathBackup(backup.path());
            // The coupon is closed by the sale's own step, which the program never reached.
            morto.AutoFinalizarCupom = false;
            morto.SetArqLOG(pasta.filePath(QStringLiteral("logmorto.txt")));
            morto.TEFVeSPague.EnderecoIP = QStringLiteral("127.0.0.1");
            morto.TEFVeSPague.Porta = QString::number(venda.Porta);
            // Neither callback supplies anything: no menu choice and no typed field, as this sale
            // should need none.
            morto.TEFVeSPague.OnExibeMenu = [](const QString&, const QStringList&, const QStringList&, int& i) { i = -1; };
            morto.TEFVeSPague.OnObtemCampo = [](const QString&, const QString&, QChar, QString&, bool& d) { d = false; };
            morto.Inicializar(gpVeSPague);
            caixa.AbrirCupom(25.90);
            ASSERT_TRUE(morto.TEFVeSPague.CRT(25.90, QStringLiteral("01"), QStringLiteral("123")));
            // This one file is all that the next start has to find the pending transaction by.
            ASSERT_EQ(QDir(backup.path()).entryList({QStringLiteral("*.tef")}, QDir::Files).size(), 1);
            // Died here: no confirmation, nothing else said to the client.
        }
        // The next start, on the same station, the coupon still open on the printer; a client of its own (the
        // stand-in serves one connection).
        ServidorVeSPague reinicio;
        tef.TEFVeSPague.Porta = QString::number(reinicio.Porta);
        int desfazimentos = 0;
        reinicio.Responder = [&](const Bloco& b) {
            const QString servico = b[QStringLiteral("servico")];
            if (servico == QLatin1String("iniciar") || servico == QLatin1String("finalizar"))
                return sessao(b);
            if (b[QStringLiteral("transacao")] == QLatin1String("Administracao Pendente"))
                return concluida(b, {});
            // Only the first undo gets the code under test, 1 or 5. Later ones get 1, so the case
            // cannot repeat the same refusal forever.
            const int retorno = desfazimentos++ == 0 ? c.retornoDesfazer : 1;
            return resposta({QStringLiteral("sequencial=\"%1\"").arg(b[QStringLiteral("sequencial")]),
                             QStringLiteral("retorno=\"%1\"").arg(retorno), QStringLiteral("servico=\"executar\"")});
        };
        impressora.AbrirCupom(25.90);
        // Both cases share the fixture's printer, so messages from the earlier case must not
        // satisfy the check for PENDENTE.
        impressora.mensagens.clear();
        // Has to come before Inicializar, which is the call that finds the backup and undoes the
        // transaction.
        tef.SetPathBackup(backup.path());
        tef.Inicializar(gpVeSPague);
        const QList<Bloco> recebidos = reinicio.Recebidos();
        QStringList executados;
        // Condenses each executar into transaction:code, with :nsu added if the sale's NSU was
        // sent. Undoing by sequence gives "Cartao Vender:9"; when the answer is 5, "Administracao
        // Pendente:1:nsu" must follow it.
        for (const Bloco& b : recebidos)
            if (b[QStringLiteral("servico")] == QLatin1String("executar"))
                executados << b[QStringLiteral("transacao")] + u':' + b[QStringLiteral("retorno")] +
                                  (b.Texto.contains(QStringLiteral("transacao_nsu=\"4321\"")) ? QStringLiteral(":nsu")
                                                                                              : QString());
        QStringList esperados{QStringLiteral("Cartao Vender:9")};
        if (c.porNSU)
            esperados << QStringLiteral("Administracao Pendente:1:nsu");
        EXPECT_EQ(executados, esperados) << executados.join(u',').toStdString();
        EXPECT_TRUE(impressora.Mensagens(QStringLiteral("opmOK")).join(u'\n').contains(QStringLiteral("PENDENTE")))
            << impressora.mensagens.join(u'\n').toStdString();
        // Whichever way the undo succeeds, no backup may remain, or the next start would try it
        // again.
        EXPECT_TRUE(QDir(backup.path()).entryList({QStringLiteral("*.tef")}, QDir::Files).isEmpty());
        tef.DesInicializar(gpVeSPague);
    }
}

} // namespace
