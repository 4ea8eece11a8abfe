#pragma once
// A fiscal printer on a pseudo-terminal: the program opens the slave side as its port (Porta()); a thread on the
// master side takes each command in the frame of the printer's protocol and answers it - from the script when an
// answer is queued (a reply, silence, a reply one byte at a time or in pieces, a refusal), otherwise from the
// printer's own answer to it, kept in the printer's state (day, coupon, counters, totals, tables). One protocol per
// model: by default the scripted driver's of DriverECFTeste.h (STX, command, ETX); BematechSimulada.h gives the
// Bematech printers'.
//
//   tavoren::test::TImpressoraSimulada impressora;
//   impressora.Silenciar();                    // the next command gets no answer
//   ecf.SetPorta(impressora.Porta());

#include "devices/devicelayer/VUVuDevice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QDateTime>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace tavoren::test {

// What the simulated printer keeps; the thread and the test share it under the printer's lock.
struct TEstadoImpressoraSimulada {
    char Estado = 'L';  // L free, V sale, P payment, R report, N non-fiscal, B blocked, Z needs a Z, X needs an X
    int COO = 100;
    int Itens = 0;
    double Subtotal = 0;
    double TotalPago = 0;
    // The printer's own books: every coupon closed and the sum of their subtotals (its grand total).
    int CuponsFechados = 0;
    double GrandeTotal = 0;
    // The coupons opened (CCF) and the day's gross sales; the taxpayer the printer was registered to.
    int CCF = 0;
    double VendaBruta = 0;
    QString CNPJ = QStringLiteral("11222333000181");
    QString IE = QStringLiteral("0734567890012");
    QString NumSerie = QStringLiteral("SIM0012345");
    QString Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00");
    QStringList Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO")};
    QStringList CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("SUPRIMENTO")};
    QStringList Relatorios;
    // The printer's clock (null: the machine's) and the day its movement belongs to (null: the clock's day).
    QDateTime DataHora;
    QDate DataMovimento;
    QDateTime DataUltimaZ;
    int CRZ = 0;
    int CRO = 1;
    bool PoucoPapel = false;
    bool SemPapel = false;
    // How long a command that prints keeps the printer busy, in milliseconds of the devices' clock.
    int ImpressaoMs = 0;
    // Totals and counters of the day by name (a tax rate's index, "DESCONTOS", a payment form "FP01" ...), and
    // those of the last daily closing.
    std::map<QString, double> Totais, TotaisUltimaZ;
    std::map<QString, int> Contadores, ContadoresUltimaZ;
    // What the printer printed of the documents: the closing texts, report and linked-receipt lines, cheques.
    QStringList Impresso;
    // The fiscal memory its month's Sintegra records are read from: the open coupon's items, every coupon closed
    // and every daily closing. A rate is the printer's index ("01", "FF", "II", "NN").
    struct TItemMemoria {
        QString Codigo, Aliquota;
        double Quantidade = 0, Valor = 0;
        bool Cancelado = false; // cancelled in its coupon: of no value
        double Desconto = 0;    // taken off `Valor` after the sale (below 0 an increase)
    };
    struct TCupomMemoria {
        QDate Dia;
        int COO = 0;
        double Total = 0;
        bool Cancelado = false;
        std::vector<TItemMemoria> Itens;
        double Pago = 0; // what its payments summed (`TotalPago` when it closed)
    };
    struct TReducaoMemoria {
        QDate Dia;
        int COOInicial = 0, COOFinal = 0, CRZ = 0, CRO = 0;
        double VendaBruta = 0, GrandeTotal = 0;
        std::map<QString, double> Aliquotas; // the day's sales per rate
    };
    // A document outside the coupons: a non-fiscal receipt (the withdrawal and the supply are ones, their items
    // "SANGRIA" and "SUPRIMENTO", any other item the receipt kind's index), a linked receipt or a management
    // report, with what was paid in it and the lines printed in it.
    struct TDocumentoMemoria {
        char Tipo = 'N'; // N non-fiscal receipt, V linked receipt, G management report
        int COO = 0;
        std::vector<std::pair<QString, double>> Itens;
        double Pago = 0;
        QStringList Linhas;
        bool Aberto = true;
        bool Cancelado = false;
    };
    std::vector<TItemMemoria> ItensCupom;
    std::vector<TCupomMemoria> CuponsMemoria;
    std::vector<TReducaoMemoria> ReducoesMemoria;
    std::vector<TDocumentoMemoria> DocumentosMemoria;
    int NumeroOrdem = 1; // the printer's order number in the establishment

    QDate Dia() const { return DataMovimento.isValid() ? DataMovimento : Agora().date(); }
    // What the protocols tell the memory: an item sold (its value after discount), the open coupon closed or
    // given up, the last coupon cancelled, a daily closing (after its counters moved on).
    void MemorizarItem(const QString& Aliquota, double Quantidade, double Valor, const QString& Codigo = {});
    void MemorizarCupom(double Total);
    void DescartarCupom() { ItensCupom.clear(); }
    // The open coupon's item `Numero` (from 1) marked cancelled: its value, or nothing when there is no such item
    // or it was cancelled already.
    std::optional<double> CancelarItemMemoria(int Numero);
    void CancelarUltimoCupom();
    void MemorizarReducaoZ();
    // A discount (below 0 an increase) on the open coupon's item `Numero`, and its cancellation (the discount given
    // back); false when there is no such item or nothing to cancel.
    bool DescontarItemMemoria(int Numero, double Valor);
    std::optional<double> CancelarDescontoItemMemoria(int Numero);
    // A document opened at the COO the protocol moved to, the one still open (none: nullptr), and its end.
    void AbrirDocumentoMemoria(char Tipo);
    TDocumentoMemoria* DocumentoAbertoMemoria();
    void FecharDocumentoMemoria(bool Cancelado = false);
    // The fiscal memory's reading printed: a document of its own, counted in "LEITURAS MF".
    void MemorizarLeituraMemoriaFiscal()
    {
        ++COO;
        ++Contadores[QStringLiteral("LEITURAS MF")];
    }
    // A counter of the day by name, 0 while none was counted.
    int Contador(const QString& Nome) const
    {
        const auto i = Contadores.find(Nome);
        return i == Contadores.end() ? 0 : i->second;
    }

    QDateTime Agora() const { return DataHora.isValid() ? DataHora : QDateTime::currentDateTime(); }
};

// The frame and the answers of one printer family.
class IProtocoloImpressoraSimulada {
public:
    struct Trecho {
        QByteArray bytes;
        int pausaMs = 0;  // before the bytes, in milliseconds of the devices' clock
    };
    struct Comando {
        QByteArray comando;  // without its framing
        QByteArray quadro;   // as it came on the line
        bool valido = true;  // a frame that fails its check is refused
    };
    virtual ~IProtocoloImpressoraSimulada() = default;
    // How much faster the devices' clock of the test runs (set by the printer).
    int FatorRelogio = 1;
    // The printer's state when it is switched on.
    virtual void Iniciar(TEstadoImpressoraSimulada&) {}
    // The next whole command at the start of `recebido`, taken out of it (bytes that start none are dropped);
    // nothing while none is whole.
    virtual std::optional<Comando> Extrair(QByteArray& recebido) = 0;
    // The printer's own answer to a command.
    virtual std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) = 0;
    // A scripted answer's data as they go on the line, and the refusal of a frame.
    virtual QByteArray Enquadrar(const QByteArray& dados) = 0;
    virtual QByteArray Recusar() = 0;

    // ---- garbage shaped like the protocol's answers (the garbage runs, CupomLinhaRuim.h) ----
    // The shapes: a good acknowledgement with the rest garbled, a frame of the right length whose check or
    // sequence is wrong, a refusal inside a longer answer, a lone code byte where more must follow.
    enum class TFormaLixo { Aleatorio, ConfirmacaoInteira, QuadroErrado, RecusaNoMeio, CodigoSozinho };
    // Garbage of `Forma` in place of `Base`: the printer's own answer to `comando` when it did the command
    // (`Feito`), else its refusal (Recusar). What comes back must be an answer no printer of the protocol sends whole
    // - one a driver believes is garbage believed; none when the protocol has no such shape (random bytes go
    // instead). The defaults: the acknowledgement (`Confirmacao` bytes) kept and every later byte XOR 0xA5; the
    // refusal with random bytes around it; the first byte of an answer of more; no wrong frame (a protocol with a
    // check or a sequence gives its own).
    virtual std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base,
                                             bool Feito, std::mt19937& g);
    // The bytes an answer starts with that acknowledge the frame (0: none).
    virtual int Confirmacao() const { return 1; }
};

const char* NomeFormaLixo(IProtocoloImpressoraSimulada::TFormaLixo Forma);

// The scripted driver's protocol (DriverECFTeste.h): STX, two letters and fields separated by '|', ETX; the answer
// STX, its data, ETX, a refusal STX "ERRO:" text ETX, a frame not taken NAK.
class TProtocoloTesteSimulado : public IProtocoloImpressoraSimulada {
public:
    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override;
    QByteArray Recusar() override;

private:
    static QByteArray responderPadrao(const QByteArray& comando, TEstadoImpressoraSimulada& e);
};

class TImpressoraSimulada {
public:
    struct Resposta {
        // Padrao: the printer's own answer, after `efeito`; Partes: `partes` written in turn after their pauses.
        // Perdida, Cortada, Ilegivel: the printer does the command (its own answer computed, its state changed),
        // then its answer is lost on the line, cut after its first half, or arrives garbled (every byte changed).
        // Lixo: `dados` go on the line as they are in place of the answer, the command done or not (`feito`).
        enum Tipo { Responder, Silencio, ByteAByte, NAK, Padrao, Partes, Perdida, Cortada, Ilegivel, Lixo } tipo = Responder;
        QByteArray dados;          // the answer's data, framed by the protocol (Responder, ByteAByte)
        int intervaloMs = 0;       // ByteAByte: the pause between bytes, in milliseconds of the devices' clock
        // Run on the printer's state before answering (the printer did the work and then answers this).
        std::function<void(TEstadoImpressoraSimulada&)> efeito;
        // The answer waits for the next command that starts with this (empty: the next command); the commands
        // before it get the printer's own answers.
        QByteArray paraComando;
        std::vector<IProtocoloImpressoraSimulada::Trecho> partes;
        bool feito = true;         // Lixo: the printer did the command
        // Lixo: garbage shaped by the protocol (Moldar, from `semente`) in place of `dados`, when it has the shape.
        IProtocoloImpressoraSimulada::TFormaLixo forma = IProtocoloImpressoraSimulada::TFormaLixo::Aleatorio;
        unsigned semente = 0;
    };

    // `FatorRelogio`: how much faster the devices' clock of the test runs, for the printer's pauses.
    explicit TImpressoraSimulada(int FatorRelogio = 1);
    explicit TImpressoraSimulada(std::unique_ptr<IProtocoloImpressoraSimulada> Protocolo, int FatorRelogio = 1);
    ~TImpressoraSimulada();
    TImpressoraSimulada(const TImpressoraSimulada&) = delete;
    TImpressoraSimulada& operator=(const TImpressoraSimulada&) = delete;

    // The slave side's path: the port the program opens.
    QString Porta() const { return m_porta; }

    void Roteiro(const Resposta& r);
    void Responder(const QByteArray& dados) { Roteiro({Resposta::Responder, dados, 0, {}}); }
    void Silenciar() { Roteiro({Resposta::Silencio, {}, 0, {}}); }
    void ByteAByte(const QByteArray& dados, int intervaloMs) { Roteiro({Resposta::ByteAByte, dados, intervaloMs, {}}); }
    void NAK() { Roteiro({Resposta::NAK, {}, 0, {}}); }
    // The next command starting with `comando` is done, and its answer lost, cut or garbled.
    void FalharResposta(Resposta::Tipo falha, const QByteArray& comando)
    {
        Resposta r;
        r.tipo = falha;
        r.paraComando = comando;
        Roteiro(r);
    }
    bool RoteiroVazio() const;

    // The commands received, in order, without their framing (bytes one character each), and as they came.
    QStringList Comandos() const;
    QList<QByteArray> Quadros() const;
    // What the printer wrote back to each of them, in the same order.
    QList<QByteArray> Respostas() const;
    // The garbage written in place of answers (Resposta::Lixo), each as its shape and bytes: "recusa no meio 15 7f".
    QStringList Lixos() const;
    void LimparComandos();
    // The state under the printer's lock.
    void Alterar(const std::function<void(TEstadoImpressoraSimulada&)>& f);
    TEstadoImpressoraSimulada Estado() const;
    // The protocol's own settings under the printer's lock.
    template <typename P>
    void AlterarProtocolo(const std::function<void(P&)>& f)
    {
        std::lock_guard l(m_mutex);
        f(static_cast<P&>(*m_protocolo));
    }

private:
    void executar();
    void escrever(const QByteArray& bytes);
    void escreverTrechos(const std::vector<IProtocoloImpressoraSimulada::Trecho>& trechos);

    std::unique_ptr<IProtocoloImpressoraSimulada> m_protocolo;
    int m_fator;
    int m_mestre = -1;
    int m_escravoAberto = -1;  // kept open so the line never hangs up between the program's openings
    int m_acordar[2] = {-1, -1};
    QString m_porta;
    mutable std::mutex m_mutex;
    std::deque<Resposta> m_roteiro;
    QStringList m_comandos;
    QList<QByteArray> m_quadros;
    QList<QByteArray> m_respostas;
    QStringList m_lixos;
    TEstadoImpressoraSimulada m_estado;
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
};

// The printer's Sintegra records of one month as its memory gives them (60M and 60A of each daily closing, 60I of
// each item of its coupons, 60R per product and rate of the month), fixed width, CR LF; written to `Arquivo`.
QByteArray SintegraImpressora(const TEstadoImpressoraSimulada& e, int Mes, int Ano);
bool GravarSintegraImpressora(const TEstadoImpressoraSimulada& e, int Mes, int Ano, const QString& Arquivo);
// A rate index of the printer as the records write it: "1800", "F", "I", "N".
QString AliquotaSintegra(const TEstadoImpressoraSimulada& e, const QString& Indice);
// The printer's paper roll as its memory tells it, in the order of its COO: each coupon with its day, its items (code,
// rate index, quantity, the item's value; an item cancelled in it so marked), its total and, cancelled afterwards, its
// cancellation; each daily closing with its CRZ, CRO, COO range, gross sales, grand total and sales per rate. Then
// what the protocol printed besides (closing texts, report and receipt lines), as it came. Money as "25,90".
QStringList BobinaImpressora(const TEstadoImpressoraSimulada& e);

} // namespace tavoren::test

namespace tavoren::test {

// The modem lines a pseudo-terminal lacks: the test says whether the printer holds CTS and DSR, and reads what the
// program set on DTR and RTS.
class TLinhasModemSimuladas : public IVUVuLinhasModem {
public:
    std::atomic<bool> Cts{true}, Dsr{true}, Dtr{false}, Rts{false};
    void SetDTR(bool Valor) override { Dtr = Valor; }
    void SetRTS(bool Valor) override { Rts = Valor; }
    bool CTS() const override { return Cts; }
    bool DSR() const override { return Dsr; }
};

} // namespace tavoren::test
