#pragma once
// The stand-ins the card-payment tests start: a fiscal printer that records every event the component sends it
// (with states, amounts, scripted yes/no answers and injectable failures), and a file-exchange card client that
// answers request files in a temporary folder from a thread.

#include "tef/VUVuTEFD.h"

#include "framework/data/FormatoNumero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

namespace tavoren::test {

// The printer: 'L' free, 'V' selling, 'P' paying, 'C' linked coupon, 'G' managerial report.
class ImpressoraTEF {
public:
    QChar estado = QLatin1Char('L');
    double subtotal = 0, pago = 0;
    QStringList eventos;    // the printer's commands, in order
    QStringList mensagens;  // "opmOK: text", "opmYesNo: text" ...
    QList<int> sim;         // answers to the next yes/no questions (6 yes); empty answers no
    // An event for which it answers true fails (the printer returns 0).
    std::function<bool(const QString& evento)> falhar;

    void AbrirCupom(double total)
    {
        estado = QLatin1Char('V');
        subtotal = total;
        pago = 0;
    }
    QStringList Mensagens(const QString& tipo) const
    {
        QStringList r;
        for (const QString& m : mensagens)
            if (m.startsWith(tipo + QStringLiteral(": ")))
                r << m.mid(tipo.size() + 2);
        return r;
    }

    void Ligar(TVUVuTEFD& t)
    {
        t.OnComandaECF = [this](TVUVuTEFDOperacaoECF o, TVUVuTEFDResp&, int& r) {
            if (!registrar(NomeOperacaoECF(o), r))
                return;
            switch (o) {
            case opeAbreGerencial: estado = QLatin1Char('G'); break;
            case opeFechaGerencial: case opeFechaVinculado: case opeFechaCupom: case opeCancelaCupom:
                estado = QLatin1Char('L');
                break;
            case opeSubTotalizaCupom: estado = QLatin1Char('P'); break;
            default: break;
            }
        };
        t.OnComandaECFSubtotaliza = [this](double d, int& r) {
            if (registrar(QStringLiteral("Subtotaliza:") + FormatFloat(QStringLiteral("0.00"), d), r)) {
                subtotal += d;
                estado = QLatin1Char('P');
            }
        };
        t.OnComandaECFPagamento = [this](const QString& i, double v, int& r) {
            if (registrar(QStringLiteral("Pagamento:") + i + u':' + FormatFloat(QStringLiteral("0.00"), v), r))
                pago += v;
        };
        t.OnComandaECFAbreVinculado = [this](const QString& coo, const QString& i, double v, int& r) {
            if (registrar(QStringLiteral("Vinculado:") + coo + u':' + i + u':' + FormatFloat(QStringLiteral("0.00"), v), r))
                estado = QLatin1Char('C');
        };
        t.OnComandaECFImprimeVia = [this](TVUVuTEFDTipoRelatorio tipo, int via, const QStringList& img, int& r) {
            registrar(QStringLiteral("Via:") + NomeTipoRelatorio(tipo) + u':' + QString::number(via) + u':'
                          + img.join(u'/'),
                      r);
        };
        t.OnInfoECF = [this](TVUVuTEFDInfoECF o, QString& r) {
            switch (o) {
            case ineSubTotal: r = FormatFloat(QStringLiteral("0.00"), subtotal - pago); break;
            case ineEstadoECF: r = QString(estado); break;
            case ineTotalAPagar: r = QStringLiteral("0"); break;
            }
        };
        t.OnExibeMsg = [this](TVUVuTEFDOperacaoMensagem o, const QString& m, int& r) {
            if (o == opmRemoverMsgOperador || o == opmRemoverMsgCliente)
                return;
            mensagens << NomeOperacaoMensagem(o) + QStringLiteral(": ") + m;
            if (o == opmYesNo)
                r = sim.isEmpty() ? 7 : sim.takeFirst();
            else
                r = 1;
        };
        t.OnAguardaResp = [](const QString&, int, bool&) {};
        t.EsperaSleep = 10;
        t.EsperaMinimaMensagemFinal = 0;
    }

private:
    bool registrar(const QString& evento, int& retorno)
    {
        eventos << evento;
        retorno = falhar && falhar(evento) ? 0 : 1;
        return retorno == 1;
    }
};

// A file-exchange card client: request, status and answer files in one folder, answered from a thread.
class ClienteTEFArquivos {
public:
    struct Requisicao {
        QString Header;
        int ID = 0;
        QStringList Linhas;
        QString Campo(int Id, int Seq = 0) const
        {
            const QString chave = ChaveTEF(Id, Seq) + QStringLiteral(" = ");
            for (const QString& l : Linhas)
                if (l.startsWith(chave))
                    return l.mid(chave.size());
            return {};
        }
    };
    // The answer's lines ("009-000 = 0" ...) without header, identifier and closing line; none: no answer file.
    std::function<QStringList(const Requisicao&)> Responder;
    // An answer file of another request, written (and awaited gone) before the real answer.
    bool RespostaAlheia = false;
    // A status file of another request, once.
    std::atomic<bool> StatusAlheio{false};
    // ATV requests left without a status file.
    std::atomic<int> AtvIgnorados{0};

    explicit ClienteTEFArquivos(const QString& Pasta)
        : ClienteTEFArquivos(Pasta + QStringLiteral("/INTPOS.001"), Pasta + QStringLiteral("/INTPOS.STS"),
                             Pasta + QStringLiteral("/RESP.001"), Pasta + QStringLiteral("/INTPOS.tmp"))
    {
    }
    // A client on the files a driver already names (its folders made).
    ClienteTEFArquivos(const QString& Req, const QString& STS, const QString& Resp, const QString& Temp)
        : ArqReq(Req), ArqSTS(STS), ArqResp(Resp), ArqTemp(Temp)
    {
        for (const QString& f : {Req, STS, Resp, Temp})
            QDir().mkpath(QFileInfo(f).path());
        m_thread = std::thread([this] { laco(); });
    }
    ~ClienteTEFArquivos()
    {
        m_parar = true;
        m_thread.join();
    }
    void Configurar(TVUVuTEFDClass& d) const
    {
        d.SetArqReq(ArqReq);
        d.SetArqSTS(ArqSTS);
        d.SetArqResp(ArqResp);
        d.SetArqTemp(ArqTemp);
    }
    QList<Requisicao> Requisicoes() const
    {
        QMutexLocker l(&m_mutex);
        return m_requisicoes;
    }
    QStringList Headers() const
    {
        QStringList h;
        for (const Requisicao& r : Requisicoes())
            h << r.Header;
        return h;
    }

    const QString ArqReq, ArqSTS, ArqResp, ArqTemp;

private:
    static void gravar(const QString& arquivo, const QString& header, int id, const QStringList& linhas)
    {
        TVUVuTEFArquivo a;
        a.GravaInformacao(0, 0, header);
        a.GravaInformacao(1, 0, QString::number(id));
        for (const QString& l : linhas)
            a.GravaInformacaoChave(l.section(QStringLiteral(" = "), 0, 0), l.section(QStringLiteral(" = "), 1));
        a.GravaInformacao(999, 999, QStringLiteral("0"));
        a.GravarArquivo(arquivo + QStringLiteral(".escrevendo"));
        QFile::remove(arquivo);
        QFile::rename(arquivo + QStringLiteral(".escrevendo"), arquivo);
    }
    void esperarSumir(const QString& arquivo) const
    {
        for (int i = 0; i < 1000 && QFile::exists(arquivo) && !m_parar; ++i)
            QThread::msleep(5);
    }
    void laco()
    {
        while (!m_parar) {
            QThread::msleep(5);
            if (!QFile::exists(ArqReq))
                continue;
            TVUVuTEFArquivo req;
            try {
                req.LeArquivo(ArqReq);
            } catch (...) {
                continue;
            }
            QFile::remove(ArqReq);
            Requisicao r{req.LeInformacao(0, 0), req.LeInformacao(1, 0).toInt(), req.Linhas()};
            {
                QMutexLocker l(&m_mutex);
                m_requisicoes << r;
            }
            if (r.Header == QLatin1String("ATV") && AtvIgnorados > 0) {
                --AtvIgnorados;
                continue;
            }
            gravar(ArqSTS, r.Header, StatusAlheio.exchange(false) ? r.ID + 1000 : r.ID, {});
            if (r.Header == QLatin1String("ATV") || r.Header == QLatin1String("CNF") || r.Header == QLatin1String("NCN"))
                continue;
            const QStringList linhas = Responder ? Responder(r) : QStringList();
            if (linhas.isEmpty())
                continue;
            if (RespostaAlheia) {
                gravar(ArqResp, r.Header, r.ID + 1000, linhas);
                esperarSumir(ArqResp);
            }
            gravar(ArqResp, r.Header, r.ID, linhas);
        }
    }

    std::thread m_thread;
    std::atomic<bool> m_parar{false};
    mutable QMutex m_mutex;
    QList<Requisicao> m_requisicoes;
};

// A client that reads a request file of plain lines (Banese, TicketCar) and answers with files of its own, from a
// thread: each request is recorded and removed, then Responder names the files to write, in that order.
class ClienteTEFLinhas {
public:
    struct Arquivo {
        QString Nome;
        QStringList Linhas;
    };
    std::function<QList<Arquivo>(const QStringList& Requisicao)> Responder;

    explicit ClienteTEFLinhas(const QString& Req) : ArqReq(Req)
    {
        QDir().mkpath(QFileInfo(Req).path());
        m_thread = std::thread([this] { laco(); });
    }
    ~ClienteTEFLinhas()
    {
        m_parar = true;
        m_thread.join();
    }
    QList<QStringList> Requisicoes() const
    {
        QMutexLocker l(&m_mutex);
        return m_requisicoes;
    }

    const QString ArqReq;

private:
    void laco()
    {
        while (!m_parar) {
            QThread::msleep(5);
            if (!QFile::exists(ArqReq))
                continue;
            QStringList linhas;
            try {
                linhas = tavoren::LerLinhasTEF(ArqReq);
            } catch (...) {
                continue;
            }
            QFile::remove(ArqReq);
            {
                QMutexLocker l(&m_mutex);
                m_requisicoes << linhas;
            }
            for (const Arquivo& a : Responder ? Responder(linhas) : QList<Arquivo>()) {
                tavoren::GravarLinhasTEF(a.Nome + QStringLiteral(".escrevendo"), a.Linhas);
                QFile::remove(a.Nome);
                QFile::rename(a.Nome + QStringLiteral(".escrevendo"), a.Nome);
            }
        }
    }

    std::thread m_thread;
    std::atomic<bool> m_parar{false};
    mutable QMutex m_mutex;
    QList<QStringList> m_requisicoes;
};

// Lines written as a client writes them ("009-000 = 0" ...).
inline void GravarLinhasTEF(TVUVuTEFArquivo& Arquivo, const QStringList& Linhas)
{
    for (const QString& l : Linhas)
        Arquivo.GravaInformacaoChave(l.section(QStringLiteral(" = "), 0, 0), l.section(QStringLiteral(" = "), 1));
}

// An approved card answer for the request's amount: NSU from the amount, one voucher line per copy.
inline QStringList RespostaAprovada(const ClienteTEFArquivos::Requisicao& r)
{
    const QString valor = r.Campo(3);
    return {QStringLiteral("002-000 = ") + r.Campo(2), QStringLiteral("003-000 = ") + valor, QStringLiteral("009-000 = 0"),
            QStringLiteral("010-000 = REDE"),           QStringLiteral("012-000 = ") + valor,
            QStringLiteral("027-000 = FIN") + valor,    QStringLiteral("028-000 = 1"),
            QStringLiteral("029-001 = \"V1-") + valor + u'"', QStringLiteral("029-002 = \"V2-") + valor + u'"'};
}

// The card component on the file-exchange client `Cliente`, which approves every card request: the component pays
// on the printer by itself, leaves the coupon open, holds no message on screen; initialised.
inline void CartaoAprovado(TVUVuTEFD& Tef, TVUVuTEFDClass& Driver, ClienteTEFArquivos& Cliente)
{
    Cliente.Responder = [](const ClienteTEFArquivos::Requisicao& q) {
        return q.Header == QLatin1String("CRT") ? RespostaAprovada(q) : QStringList();
    };
    Cliente.Configurar(Driver);
    Tef.AutoEfetuarPagamento = true;
    Tef.AutoFinalizarCupom = false;
    Tef.EsperaSleep = 10;
    Tef.EsperaMinimaMensagemFinal = 0;
    Tef.Inicializar(gpTefDial);
}

} // namespace tavoren::test
