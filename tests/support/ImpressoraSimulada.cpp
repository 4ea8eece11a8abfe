/*
 * Runs a printer behind a pseudo-terminal, so that a program can open it like a serial port. A
 * worker thread reads the line, lets the protocol cut out commands, and answers each from the
 * printer's state or from the front of the test's script. State, script and logs are shared with
 * the test under one mutex, which is released while bytes are written. Coupons, documents and
 * daily reductions pile up in the state as commands run. The functions at the end turn that memory
 * into a readable paper roll and into fixed-width Sintegra records.
 */
#include "ImpressoraSimulada.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace tavoren::test {

namespace {
constexpr char STX = 2, ETX = 3, kNAK = 21;

QByteArray numero(double v)
{
    // A dot and two decimals whatever the locale: 22.5 becomes "22.50".
    return QByteArray::number(v, 'f', 2);
}

} // namespace

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloTesteSimulado::Extrair(QByteArray& recebido)
{
    const qsizetype inicio = recebido.indexOf(STX);
    // Without an STX nothing in the buffer can begin a command, so all of it goes.
    if (inicio < 0) {
        recebido.clear();
        return std::nullopt;
    }
    const qsizetype fim = recebido.indexOf(ETX, inicio + 1);
    // Half a command stays in the buffer until a later read brings its ETX.
    if (fim < 0)
        return std::nullopt;
    Comando c;
    c.comando = recebido.mid(inicio + 1, fim - inicio - 1);
    c.quadro = recebido.mid(inicio, fim - inicio + 1);
    // Also takes away whatever stood before the STX; commands behind this one stay for the next
    // call.
    recebido.remove(0, fim + 1);
    return c;
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloTesteSimulado::Responder(const QByteArray& comando,
                                                                                    TEstadoImpressoraSimulada& e)
{
    // One chunk without a pause. A command without data is still answered, by an empty frame.
    return {{Enquadrar(responderPadrao(comando, e)), 0}};
}

QByteArray TProtocoloTesteSimulado::Enquadrar(const QByteArray& dados) { return STX + dados + ETX; }
QByteArray TProtocoloTesteSimulado::Recusar() { return QByteArray(1, kNAK); }

// Shapes a garbage answer from Base. An empty optional means that this protocol or this Base
// cannot give the shape, and the caller then sends the script's own bytes.
std::optional<QByteArray> IProtocoloImpressoraSimulada::Moldar(TFormaLixo Forma, const QByteArray&, const QByteArray& Base,
                                                               bool, std::mt19937& g)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const auto aleatorios = [&](int de, int ate) {
        // Both bounds are included. Length and bytes come from the caller's generator, so one seed
        // gives the same garbage again.
        QByteArray r(std::uniform_int_distribution<int>(de, ate)(g), '\0');
        for (char& b : r)
            b = char(byte(g));
        return r;
    };
    switch (Forma) {
    case TFormaLixo::ConfirmacaoInteira: {
        const int n = Confirmacao();
        if (n <= 0 || Base.size() <= n)
            return std::nullopt;
        QByteArray r = Base;
        // The acknowledgement stays whole and every byte after it changes, since the mask is not
        // zero: 0x31 becomes 0x94. An answer that is no longer than the acknowledgement has
        // nothing to spoil and was turned away above.
        for (qsizetype i = n; i < r.size(); ++i)
            r[i] = char(quint8(r[i]) ^ 0xA5);
        return r;
    }
    case TFormaLixo::RecusaNoMeio: {
        const QByteArray recusa = Recusar();
        if (recusa.isEmpty())
            return std::nullopt;
        // At least one random byte follows the refusal, so it never stands at the end of what was
        // sent.
        return aleatorios(0, 3) + recusa + aleatorios(1, 6);
    }
    case TFormaLixo::CodigoSozinho:
        // The first byte of a one-byte answer would be the whole answer, not a cut one.
        if (Base.size() <= 1)
            return std::nullopt;
        return Base.left(1);
    case TFormaLixo::Aleatorio:
    // A wrong sum needs a protocol that has sums; such a protocol overrides this method, as
    // TProtocoloICashSimulado does.
    case TFormaLixo::QuadroErrado:
        break;
    }
    return std::nullopt;
}

const char* NomeFormaLixo(IProtocoloImpressoraSimulada::TFormaLixo Forma)
{
    using F = IProtocoloImpressoraSimulada::TFormaLixo;
    switch (Forma) {
    case F::Aleatorio: return "aleatorio";
    case F::ConfirmacaoInteira: return "confirmacao inteira";
    case F::QuadroErrado: return "quadro errado";
    case F::RecusaNoMeio: return "recusa no meio";
    case F::CodigoSozinho: return "codigo sozinho";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

TImpressoraSimulada::TImpressoraSimulada(int FatorRelogio)
    : TImpressoraSimulada(std::make_unique<TProtocoloTesteSimulado>(), FatorRelogio)
{
}

TImpressoraSimulada::TImpressoraSimulada(std::unique_ptr<IProtocoloImpressoraSimulada> Protocolo, int FatorRelogio)
    : m_protocolo(std::move(Protocolo)), m_fator(std::max(FatorRelogio, 1))
{
    // m_fator is at least 1, as escreverTrechos divides by it. The state is prepared before the
    // thread exists, so no lock is needed yet.
    m_protocolo->FatorRelogio = m_fator;
    m_protocolo->Iniciar(m_estado);
    int escravo = -1;
    char nome[256] = {};
    termios modo {};
    // Raw mode passes the bytes as they are. A cooked terminal would echo them, translate line
    // ends and take 0x03, which is ETX here, as the interrupt key.
    cfmakeraw(&modo);
    if (::openpty(&m_mestre, &escravo, nome, &modo, nullptr) != 0)
        throw std::runtime_error("openpty falhou");
    m_porta = QString::fromLocal8Bit(nome);
    // The slave end stays open here for the object's whole life. With no slave open the master
    // reports a hang-up, so the program under test could not freely close and reopen the port.
    m_escravoAberto = escravo;
    // Gives the destructor a way to end the thread's poll at once.
    if (::pipe(m_acordar) != 0)
        throw std::runtime_error("pipe falhou");
    // Started last, because executar uses the descriptors, the protocol and the state from its
    // first turn.
    m_thread = std::thread([this] { executar(); });
}

TImpressoraSimulada::~TImpressoraSimulada()
{
    // The flag is set before the byte is written: should the write fail, the thread still sees the
    // flag when its 50 ms wait runs out. The descriptors are closed only after the join, since the
    // thread may be using them until then.
    m_parar = true;
    [[maybe_unused]] const ssize_t n = ::write(m_acordar[1], "x", 1);
    m_thread.join();
    ::close(m_acordar[0]);
    ::close(m_acordar[1]);
    ::close(m_escravoAberto);
    ::close(m_mestre);
}

void TImpressoraSimulada::Roteiro(const Resposta& r)
{
    std::lock_guard l(m_mutex);
    // Entries are used in the order they were added, and only the front one is ever compared with
    // a command.
    m_roteiro.push_back(r);
}

// Turns true when the last entry is taken, which is before its answer has been written to the
// line.
bool TImpressoraSimulada::RoteiroVazio() const
{
    std::lock_guard l(m_mutex);
    return m_roteiro.empty();
}

// Returns a copy made under the lock, as the other log readers do, so the test can go through it
// while the thread adds more.
QStringList TImpressoraSimulada::Comandos() const
{
    std::lock_guard l(m_mutex);
    return m_comandos;
}

QList<QByteArray> TImpressoraSimulada::Quadros() const
{
    std::lock_guard l(m_mutex);
    return m_quadros;
}

QList<QByteArray> TImpressoraSimulada::Respostas() const
{
    std::lock_guard l(m_mutex);
    return m_respostas;
}

QStringList TImpressoraSimulada::Lixos() const
{
    std::lock_guard l(m_mutex);
    return m_lixos;
}

// Empties the four logs only; the printer's state and any script still waiting stay.
void TImpressoraSimulada::LimparComandos()
{
    std::lock_guard l(m_mutex);
    m_lixos.clear();
    m_comandos.clear();
    m_quadros.clear();
    m_respostas.clear();
}

// f runs with the lock held, so the thread cannot answer a command between two of its changes.
void TImpressoraSimulada::Alterar(const std::function<void(TEstadoImpressoraSimulada&)>& f)
{
    std::lock_guard l(m_mutex);
    f(m_estado);
}

// A snapshot: later commands do not show in it, and changing it does not touch the printer.
TEstadoImpressoraSimulada TImpressoraSimulada::Estado() const
{
    std::lock_guard l(m_mutex);
    return m_estado;
}

// A write may take only part of the bytes, so it goes on from where it stopped. An interrupted or
// busy line is tried again; any other error drops the rest.
void TImpressoraSimulada::escrever(const QByteArray& bytes)
{
    qsizetype feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(m_mestre, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n > 0)
            feito += n;
        else if (errno != EINTR && errno != EAGAIN)
            return;
    }
}

void TImpressoraSimulada::escreverTrechos(const std::vector<IProtocoloImpressoraSimulada::Trecho>& trechos)
{
    for (const auto& t : trechos) {
        if (m_parar)
            return;
        // Pauses shrink by the clock factor but never vanish: with factor 10, 200 ms becomes 20
        // and 5 ms becomes 1 instead of 0.
        if (t.pausaMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(1, t.pausaMs / m_fator)));
        escrever(t.bytes);
    }
}

void TImpressoraSimulada::executar()
{
    QByteArray recebido;
    while (!m_parar) {
        pollfd fds[2] = {{m_mestre, POLLIN, 0}, {m_acordar[0], POLLIN, 0}};
        // The timeout brings the loop back to m_parar even if nothing arrives.
        if (::poll(fds, 2, 50) <= 0)
            continue;
        if (fds[1].revents & POLLIN)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        char bloco[4096];
        const ssize_t n = ::read(m_mestre, bloco, sizeof bloco);
        if (n <= 0)
            continue;
        // Appended, not replaced: a command can arrive over several reads.
        recebido.append(bloco, n);
        // One read can also hold several commands; each is answered before the next is cut out.
        for (;;) {
            std::optional<IProtocoloImpressoraSimulada::Comando> c;
            {
                std::lock_guard l(m_mutex);
                c = m_protocolo->Extrair(recebido);
            }
            if (!c)
                break;
            Resposta r;
            r.tipo = Resposta::Padrao;
            std::vector<IProtocoloImpressoraSimulada::Trecho> trechos;
            {
                // Log, script, effect and answer share this one lock, so a call to Estado sees a
                // command either not begun or fully done.
                std::lock_guard l(m_mutex);
                m_comandos << QString::fromLatin1(c->comando);
                m_quadros << c->quadro;
                // A frame with a wrong sum is refused without running the command and without
                // using up a script entry.
                if (!c->valido) {
                    trechos.push_back({m_protocolo->Recusar(), 0});
                    r.tipo = Resposta::Partes;
                } else {
                    // An entry with an empty paraComando fits any command, otherwise it is
                    // compared as a prefix. An entry that does not fit stays at the front and
                    // holds back those behind it, while the command gets the normal answer.
                    if (!m_roteiro.empty()
                        && (m_roteiro.front().paraComando.isEmpty() || c->comando.startsWith(m_roteiro.front().paraComando))) {
                        r = m_roteiro.front();
                        m_roteiro.pop_front();
                        // Applied before the answer is made, so that answer already shows the
                        // changed state.
                        if (r.efeito)
                            r.efeito(m_estado);
                    }
                    switch (r.tipo) {
                    case Resposta::Padrao:
                        trechos = m_protocolo->Responder(c->comando, m_estado);
                        break;
                    case Resposta::Perdida:
                    case Resposta::Cortada:
                    case Resposta::Ilegivel: {
                        // Done by the printer; what reaches the line is lost, half or noise.
                        QByteArray resposta;
                        int pausa = 0;
                        // The protocol runs the command in full, so the state moves on although
                        // the program gets no usable answer. The chunks are joined into one, with
                        // their pauses added up.
                        for (const auto& t : m_protocolo->Responder(c->comando, m_estado)) {
                            resposta += t.bytes;
                            pausa += t.pausaMs;
                        }
                        if (r.tipo == Resposta::Cortada)
                            resposta.truncate(resposta.size() / 2);
                        else if (r.tipo == Resposta::Ilegivel)
                            for (char& b : resposta)
                                b = char(quint8(b) ^ 0xA5);
                        else
                            resposta.clear();
                        // Nothing goes out for an empty result, which is also what half of a
                        // one-byte answer leaves.
                        if (!resposta.isEmpty())
                            trechos.push_back({resposta, pausa});
                        break;
                    }
                    case Resposta::Lixo: {
                        // The printer's own answer, when it did the command, never reaches the line; a shape the
                        // protocol has takes it (or the refusal) as its base. A shape that comes out as that very
                        // answer, or as a refusal of a command done, is no garbage: random bytes go instead.
                        QByteArray base;
                        // With feito the command is carried out and its true answer becomes the
                        // base; without it the state is untouched.
                        if (r.feito)
                            for (const auto& t : m_protocolo->Responder(c->comando, m_estado))
                                base += t.bytes;
                        else
                            base = m_protocolo->Recusar();
                        QByteArray lixo = r.dados;
                        auto forma = IProtocoloImpressoraSimulada::TFormaLixo::Aleatorio;
                        if (r.forma != forma) {
                            // Seeded from the script entry, so a failing case can be repeated byte
                            // for byte.
                            std::mt19937 g(r.semente);
                            const auto moldado = m_protocolo->Moldar(r.forma, c->comando, base, r.feito, g);
                            if (moldado && !moldado->isEmpty() && *moldado != base
                                && !(r.feito && *moldado == m_protocolo->Recusar())) {
                                lixo = *moldado;
                                forma = r.forma;
                            }
                        }
                        // Logs the shape that was really sent: when the wanted one could not be
                        // made, the name falls back to "aleatorio", followed by the bytes in
                        // hexadecimal.
                        m_lixos << QString::fromLatin1(NomeFormaLixo(forma)) + u' '
                                       + QString::fromLatin1(lixo.toHex(' '));
                        if (!lixo.isEmpty())
                            trechos.push_back({lixo, 0});
                        break;
                    }
                    case Resposta::Responder:
                        // Frames the script's data only; the command itself is not carried out, so
                        // the state stays as it was.
                        trechos.push_back({m_protocolo->Enquadrar(r.dados), 0});
                        break;
                    case Resposta::NAK:
                        trechos.push_back({m_protocolo->Recusar(), 0});
                        break;
                    case Resposta::ByteAByte:
                        // Each byte is a chunk of its own, so the pause comes before every byte,
                        // the first included, and is also divided by the clock factor.
                        for (char b : m_protocolo->Enquadrar(r.dados))
                            trechos.push_back({QByteArray(1, b), r.intervaloMs});
                        break;
                    case Resposta::Partes:
                        // Sent exactly as scripted, without a frame.
                        trechos = r.partes;
                        break;
                    case Resposta::Silencio:
                        break;
                    }
                }
                QByteArray escrito;
                for (const auto& t : trechos)
                    escrito += t.bytes;
                // Added for every command, even when nothing is sent, so the same index names one
                // exchange in m_comandos, m_quadros and m_respostas. It is logged before the first
                // byte leaves, so a test that has read an answer also finds it here.
                m_respostas << escrito;
            }
            // Outside the lock: the pauses between chunks must not hold up the test's own calls.
            escreverTrechos(trechos);
        }
    }
}

// The printer's own answers to the scripted driver's commands: two letters, then fields separated by '|'.
QByteArray TProtocoloTesteSimulado::responderPadrao(const QByteArray& comando, TEstadoImpressoraSimulada& e)
{
    // Fields are read with value(), so a missing one is empty text, or zero once converted to a
    // number.
    const QList<QByteArray> f = comando.split('|');
    const QByteArray c = f.value(0);
    auto erro = [](const char* texto) { return QByteArray("ERRO:") + texto; };
    auto arg = [&f](int i) { return f.value(i); };
    if (c == "VE")
        return "1.00";
    if (c == "ES")
        return QByteArray(1, e.Estado);
    if (c == "NS")
        return e.NumSerie.toLatin1();
    if (c == "CO")
        return QByteArray::number(e.COO).rightJustified(6, '0');
    if (c == "ST")
        return numero(e.Subtotal);
    if (c == "TP")
        return numero(e.TotalPago);
    if (c == "UI")
        return QByteArray::number(e.Itens);
    if (c == "AL")
        return e.Aliquotas.toLatin1();
    // Without a valid movement date the printer's current date is answered.
    if (c == "DM")
        return (e.DataMovimento.isValid() ? e.DataMovimento : e.Agora().date()).toString(u"ddMMyyyy").toLatin1();
    if (c == "CF")
        return QByteArray::number(e.CCF).rightJustified(6, '0');
    if (c == "CZ")
        return QByteArray::number(e.CRZ).rightJustified(4, '0');
    if (c == "CR")
        return QByteArray::number(e.CRO).rightJustified(4, '0');
    if (c == "CJ")
        return e.CNPJ.toLatin1();
    if (c == "IE")
        return e.IE.toLatin1();
    if (c == "GT")
        return numero(e.GrandeTotal);
    if (c == "VB")
        return numero(e.VendaBruta);
    if (c == "FP" || c == "CN") {
        const QStringList& lista = c == "FP" ? e.Formas : e.CNFs;
        QByteArray out;
        // Entries are numbered from one and joined by semicolons, as in "01Dinheiro;02Cartao".
        for (int i = 0; i < lista.size(); ++i)
            out += (i ? ";" : "") + QByteArray::number(i + 1).rightJustified(2, '0') + lista[i].toLatin1();
        return out;
    }
    if (c == "PF") {
        e.Formas << QString::fromLatin1(arg(1));
        // The new list size is the index of the form just added.
        return QByteArray::number(e.Formas.size()).rightJustified(2, '0');
    }
    if (c == "AC") {
        if (e.Estado != 'L')
            return erro("Cupom aberto");
        e.Estado = 'V';
        ++e.COO;
        ++e.CCF;
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        e.DescartarCupom();
        return {};
    }
    if (c == "VI") {
        if (e.Estado != 'V')
            return erro("Cupom nao aberto");
        const double qtd = arg(4).toDouble(), unitario = arg(5).toDouble(), desconto = arg(6).toDouble();
        double total = std::round(qtd * unitario * 100) / 100;
        // A percentage applies to the total already rounded: 2 at 11.00 is 22.00, and 10% of it is
        // 2.20. That leaves 19.80, or 24.20 when field 9 is "A" and the amount is added.
        const double valor = arg(8) == "%" ? std::round(total * desconto) / 100 : desconto;
        total += arg(9) == "A" ? valor : -valor;
        e.Subtotal += total;
        ++e.Itens;
        e.MemorizarItem(QString::fromLatin1(arg(3)), qtd, total, QString::fromLatin1(arg(1)));
        return {};
    }
    if (c == "SC") {
        if (e.Estado != 'V')
            return erro("Cupom nao aberto");
        // The adjustment carries its own sign, so a discount on the whole coupon comes as a
        // negative number. The move to 'P' is what lets "PG" through for a coupon.
        e.Subtotal += arg(1).toDouble();
        e.Estado = 'P';
        return {};
    }
    if (c == "SN")
        return e.Estado == 'N' ? QByteArray() : erro("Comprovante nao aberto");
    if (c == "PG") {
        // A receipt takes payments while it is open, with no subtotal step, and its document keeps
        // its own sum of them.
        if (e.Estado == 'N') {
            e.TotalPago += arg(2).toDouble();
            if (auto* d = e.DocumentoAbertoMemoria())
                d->Pago += arg(2).toDouble();
            return {};
        }
        if (e.Estado != 'P')
            return erro("Cupom nao subtotalizado");
        e.TotalPago += arg(2).toDouble();
        return {};
    }
    if (c == "FC") {
        if (e.Estado != 'P' || e.TotalPago + 0.001 < e.Subtotal)
            return erro("Pagamento incompleto");
        e.Estado = 'L';
        ++e.CuponsFechados;
        // Both totals grow only at closing here, so a coupon given up before that never enters
        // them.
        e.GrandeTotal += e.Subtotal;
        e.VendaBruta += e.Subtotal;
        e.MemorizarCupom(e.Subtotal);
        return {};
    }
    if (c == "CC") {
        // The open coupon given up; with none open, the last one closed cancelled by a document of its own.
        if (e.Estado == 'V' || e.Estado == 'P') {
            e.Estado = 'L';
            e.DescartarCupom();
        } else if (e.Estado == 'L' && !e.CuponsMemoria.empty() && !e.CuponsMemoria.back().Cancelado) {
            // The number rises for the cancelling document, while the cancelled coupon keeps its
            // own. With nothing to cancel the command changes nothing and still answers without an
            // error.
            ++e.COO;
            e.CancelarUltimoCupom();
        }
        return {};
    }
    if (c == "RG" || c == "AV") {
        e.Estado = 'R';
        ++e.COO;
        e.AbrirDocumentoMemoria(c == "RG" ? 'G' : 'V');
        return {};
    }
    if (c == "LR" || c == "LV") {
        // The rest of the command is taken whole, not as a field, so a printed line may contain
        // '|'. A line sent with no document open is not kept.
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Linhas << QString::fromLatin1(comando.mid(3));
        return {};
    }
    if (c == "FR") {
        if (e.Estado != 'R')
            return erro("Relatorio nao aberto");
        e.Estado = 'L';
        e.FecharDocumentoMemoria();
        return {};
    }
    if (c == "AN") {
        e.Estado = 'N';
        ++e.COO;
        e.Subtotal = e.TotalPago = 0;
        e.AbrirDocumentoMemoria('N');
        return {};
    }
    if (c == "RN") {
        if (e.Estado != 'N')
            return erro("Comprovante nao aberto");
        e.Subtotal += arg(2).toDouble();
        // The withdrawal's and the supply's items by their names, any other by the receipt kind's index.
        const int i = arg(1).toInt();
        // The index counts from one. If the second kind is "SANGRIA", "2" is stored under that
        // name; an ordinary third kind stays as it was sent.
        const QString nome = i >= 1 && i <= e.CNFs.size() && (e.CNFs[i - 1] == QLatin1String("SANGRIA")
                                                              || e.CNFs[i - 1] == QLatin1String("SUPRIMENTO"))
                                 ? e.CNFs[i - 1]
                                 : QString::fromLatin1(arg(1));
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({nome, arg(2).toDouble()});
        return {};
    }
    if (c == "FN" || c == "XN") {
        if (e.Estado != 'N')
            return erro("Comprovante nao aberto");
        // Only a normal close asks for full payment; "XN" drops the receipt at any stage.
        if (c == "FN" && e.TotalPago + 0.001 < e.Subtotal)
            return erro("Pagamento incompleto");
        e.Estado = 'L';
        e.FecharDocumentoMemoria(c == "XN");
        return {};
    }
    if (c == "RZ") {
        // A day's closing: the day it closes is over (a Z owed from a day before frees the printer for today).
        if (e.Estado != 'L' && e.Estado != 'Z')
            return erro("Documento aberto");
        // Closing the current day leaves 'B', in which "AC" is refused, while a closing owed from
        // before leads to 'L' and sales can start. The counters rise before the reduction is
        // stored because it copies them.
        e.Estado = e.Estado == 'Z' ? 'L' : 'B';
        ++e.COO;
        ++e.CRZ;
        e.MemorizarReducaoZ();
        return {};
    }
    if (c == "LX") {
        ++e.COO;
        if (e.Estado == 'X')
            e.Estado = 'L';
        return {};
    }
    // A command not known here is accepted with empty data and changes nothing.
    return {};
}

// ---- The fiscal memory and its Sintegra records.

void TEstadoImpressoraSimulada::MemorizarItem(const QString& Aliquota, double Quantidade, double Valor,
                                             const QString& Codigo)
{
    // The value is kept in whole cents, the quantity as given. The item's position in the list is
    // the number later used to cancel or discount it, counted from one.
    ItensCupom.push_back({Codigo.trimmed(), Aliquota, Quantidade, std::round(Valor * 100) / 100});
}

void TEstadoImpressoraSimulada::MemorizarCupom(double Total)
{
    // COO and TotalPago are read as they stand, so this has to run before another document changes
    // them. The items move into the stored coupon, and the clear below leaves the list surely
    // empty for the next one.
    CuponsMemoria.push_back({Dia(), COO, std::round(Total * 100) / 100, false, std::move(ItensCupom),
                             std::round(TotalPago * 100) / 100});
    ItensCupom.clear();
}

std::optional<double> TEstadoImpressoraSimulada::CancelarItemMemoria(int Numero)
{
    // Refuses a number outside the list and an item already cancelled, so no value is taken off
    // twice.
    if (Numero < 1 || Numero > int(ItensCupom.size()) || ItensCupom[Numero - 1].Cancelado)
        return std::nullopt;
    // The item is marked, not removed, so the numbers of the items after it do not shift.
    ItensCupom[Numero - 1].Cancelado = true;
    return ItensCupom[Numero - 1].Valor;
}

bool TEstadoImpressoraSimulada::DescontarItemMemoria(int Numero, double Valor)
{
    if (Numero < 1 || Numero > int(ItensCupom.size()) || ItensCupom[Numero - 1].Cancelado)
        return false;
    TItemMemoria& i = ItensCupom[Numero - 1];
    // Adjustments add up, and a surcharge is a negative discount. An item of 22.00 with 2.20 off
    // stands at 19.80; a surcharge of 1.00 then leaves Desconto 1.20 and Valor 20.80.
    i.Desconto = std::round((i.Desconto + Valor) * 100) / 100;
    i.Valor = std::round((i.Valor - Valor) * 100) / 100;
    return true;
}

std::optional<double> TEstadoImpressoraSimulada::CancelarDescontoItemMemoria(int Numero)
{
    // An adjustment under half a cent counts as none.
    if (Numero < 1 || Numero > int(ItensCupom.size()) || ItensCupom[Numero - 1].Cancelado
        || std::abs(ItensCupom[Numero - 1].Desconto) < 0.005)
        return std::nullopt;
    TItemMemoria& i = ItensCupom[Numero - 1];
    const double d = i.Desconto;
    // Undoes the sum of all adjustments at once: 20.80 plus 1.20 is 22.00 again. The amount is
    // returned so that the caller can correct its subtotal.
    i.Valor = std::round((i.Valor + d) * 100) / 100;
    i.Desconto = 0;
    return d;
}

void TEstadoImpressoraSimulada::AbrirDocumentoMemoria(char Tipo)
{
    TDocumentoMemoria d;
    d.Tipo = Tipo;
    // Callers raise COO before opening, so the document carries its own number.
    d.COO = COO;
    DocumentosMemoria.push_back(d);
}

TEstadoImpressoraSimulada::TDocumentoMemoria* TEstadoImpressoraSimulada::DocumentoAbertoMemoria()
{
    // Only the newest document can be the open one; once it is closed the result is null, and
    // callers check for that.
    return !DocumentosMemoria.empty() && DocumentosMemoria.back().Aberto ? &DocumentosMemoria.back() : nullptr;
}

void TEstadoImpressoraSimulada::FecharDocumentoMemoria(bool Cancelado)
{
    // Does nothing when no document is open.
    if (TDocumentoMemoria* d = DocumentoAbertoMemoria()) {
        d->Aberto = false;
        d->Cancelado = Cancelado;
    }
}

void TEstadoImpressoraSimulada::CancelarUltimoCupom()
{
    // Only the flag changes. Items and total stay, because the reductions and the Sintegra records
    // still count a cancelled coupon.
    if (!CuponsMemoria.empty())
        CuponsMemoria.back().Cancelado = true;
}

// Sums up the coupons numbered after the previous reduction and up to the current COO.
void TEstadoImpressoraSimulada::MemorizarReducaoZ()
{
    TReducaoMemoria z;
    z.COOFinal = COO;
    z.CRZ = CRZ;
    z.CRO = CRO;
    z.GrandeTotal = std::round(GrandeTotal * 100) / 100;
    const int anterior = ReducoesMemoria.empty() ? 0 : ReducoesMemoria.back().COOFinal;
    // With an earlier reduction ending at 118 this one starts at 119. Zero means there is none,
    // and the first coupon found sets the start instead.
    z.COOInicial = anterior > 0 ? anterior + 1 : 0;
    z.Dia = Agora().date();
    for (const TCupomMemoria& c : CuponsMemoria) {
        if (c.COO <= anterior || c.COO > z.COOFinal)
            continue;
        if (z.COOInicial == 0)
            z.COOInicial = c.COO;
        // The gross sale includes cancelled coupons, the totals by rate do not: 50.00 sold and
        // 10.00 cancelled give 60.00 gross and 50.00 by rate.
        z.VendaBruta += c.Total;
        if (c.Cancelado)
            continue;
        for (const TItemMemoria& i : c.Itens)
            if (!i.Cancelado)
                z.Aliquotas[i.Aliquota] += i.Valor;
    }
    // Neither an earlier reduction nor a coupon: the range is the closing document alone.
    if (z.COOInicial == 0)
        z.COOInicial = z.COOFinal;
    ReducoesMemoria.push_back(std::move(z));
}

QString AliquotaSintegra(const TEstadoImpressoraSimulada& e, const QString& Indice)
{
    // A doubled letter stands for a rate without a number: "FF" becomes "F".
    if (Indice.size() == 2 && Indice[0] == Indice[1] && Indice[0].isLetter())
        return Indice.left(1);
    // With the entry "01T17.00", index "01" gives "1700"; an entry whose third character is 'S'
    // gives "ISS". An index found nowhere gives "N".
    for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
        if (a.left(2) == Indice)
            return a[2] == u'S' ? QStringLiteral("ISS")
                                : QString::number(qRound(a.mid(3).toDouble() * 100)).rightJustified(4, u'0');
    return QStringLiteral("N");
}

namespace {

QString Digitos(double v, int casas, int largura)
{
    // Scales the number and pads it with zeros: 17.5 with two decimals in 12 columns is
    // "000000001750". The last argument cuts a longer number to the width, from the right, so the
    // columns behind it stay in place.
    return QString::number(qRound64(v * std::pow(10, casas))).rightJustified(largura, u'0', true);
}

QString Texto(const QString& t, int largura)
{
    // Pads or cuts to exactly the width, as the fixed columns require.
    return t.leftJustified(largura, u' ', true);
}

// Base and ICMS of a value at a rate written as the records write it (only a number is taxed).
std::pair<double, double> BaseICMS(const QString& aliquota, double valor)
{
    bool ok = false;
    const int centesimos = aliquota.toInt(&ok);
    if (!ok)
        return {0, 0};
    // The rate is in hundredths of a percent and the tax is cut to the cent: 10.05 at "1700" gives
    // 170.85 cents, so 1.70. Marks such as "F", "N", "ISS" or "CANC" are not numbers and gave
    // zeros above.
    return {valor, std::floor(valor * centesimos / 100 + 1e-6) / 100};
}

} // namespace

QStringList BobinaImpressora(const TEstadoImpressoraSimulada& e)
{
    const auto reais = [](double v) { return QString::number(v, 'f', 2).replace(u'.', u','); };
    const auto quantidade = [](double v) { return QString::number(v, 'f', 3).replace(u'.', u','); };
    std::vector<const TEstadoImpressoraSimulada::TCupomMemoria*> cupons;
    for (const auto& c : e.CuponsMemoria)
        cupons.push_back(&c);
    // Sorts pointers, so the coupons in the state stay as they are; those with equal numbers keep
    // the order in which they were stored.
    std::stable_sort(cupons.begin(), cupons.end(), [](auto* a, auto* b) { return a->COO < b->COO; });
    QStringList r{QStringLiteral("ECF %1  CNPJ %2  IE %3").arg(e.NumSerie, e.CNPJ, e.IE)};
    const auto reducao = [&](const TEstadoImpressoraSimulada::TReducaoMemoria& z) {
        r << QString() << QStringLiteral("REDUCAO Z  %1  CRZ %2  CRO %3  COO %4 A %5")
                              .arg(z.Dia.toString(QStringLiteral("dd/MM/yyyy")))
                              .arg(z.CRZ, 4, 10, QChar(u'0'))
                              .arg(z.CRO, 3, 10, QChar(u'0'))
                              .arg(z.COOInicial, 6, 10, QChar(u'0'))
                              .arg(z.COOFinal, 6, 10, QChar(u'0'))
          << QStringLiteral("  VENDA BRUTA %1  GRANDE TOTAL %2").arg(reais(z.VendaBruta), reais(z.GrandeTotal));
        for (const auto& [aliquota, v] : z.Aliquotas)
            r << QStringLiteral("  ALIQUOTA %1  %2").arg(aliquota, reais(v));
    };
    std::size_t proxima = 0;
    for (const auto* c : cupons) {
        // A reduction is printed before the first coupon numbered above its end: one ending at 118
        // comes ahead of coupon 119.
        while (proxima < e.ReducoesMemoria.size() && e.ReducoesMemoria[proxima].COOFinal < c->COO)
            reducao(e.ReducoesMemoria[proxima++]);
        r << QString() << QStringLiteral("CUPOM FISCAL  COO %1  %2").arg(c->COO, 6, 10, QChar(u'0')).arg(
                              c->Dia.toString(QStringLiteral("dd/MM/yyyy")));
        // Counts cancelled items too, so the numbers match those used by the cancelling commands.
        int n = 0;
        for (const auto& i : c->Itens)
            r << QStringLiteral("  %1  %2  %3  QTD %4  %5%6")
                     .arg(++n, 3, 10, QChar(u'0'))
                     .arg(i.Codigo, i.Aliquota, quantidade(i.Quantidade), reais(i.Valor),
                          i.Cancelado ? QStringLiteral("  ITEM CANCELADO") : QString());
        r << QStringLiteral("  TOTAL %1").arg(reais(c->Total));
        if (c->Cancelado)
            r << QStringLiteral("  CUPOM CANCELADO  COO %1").arg(c->COO, 6, 10, QChar(u'0'));
    }
    // Reductions that no later coupon pushed out, such as the one that closed the last day.
    while (proxima < e.ReducoesMemoria.size())
        reducao(e.ReducoesMemoria[proxima++]);
    // These lines carry no document number to sort by, so they go last.
    if (!e.Impresso.isEmpty())
        r << QString() << QStringLiteral("-- impresso pelo protocolo --") << e.Impresso;
    return r;
}

// Writes, for each reduction of the month, its 60M and 60A records and the 60I items of its
// coupons, then one 60R for each product and rate over the whole month.
QByteArray SintegraImpressora(const TEstadoImpressoraSimulada& e, int Mes, int Ano)
{
    QStringList linhas;
    const QString serie = Texto(e.NumSerie, 20);
    struct TResumo {
        double quantidade = 0, valor = 0, base = 0;
    };
    // The map keeps its keys sorted, so the 60R records come out by product and then by rate.
    std::map<std::pair<QString, QString>, TResumo> mes; // product, rate
    int anterior = 0;
    for (const auto& z : e.ReducoesMemoria) {
        const int inicio = anterior;
        // Moved on before the month is checked: the month's first reduction must start after the
        // last one of the month before, or it would take in that month's coupons as well.
        anterior = z.COOFinal;
        if (z.Dia.month() != Mes || z.Dia.year() != Ano)
            continue;
        const QString dia = z.Dia.toString(u"yyyyMMdd");
        linhas << QStringLiteral("60M") + dia + serie + Digitos(e.NumeroOrdem, 0, 3) + QStringLiteral("2D") +
                      Digitos(z.COOInicial, 0, 6) + Digitos(z.COOFinal, 0, 6) + Digitos(z.CRZ, 0, 6) +
                      Digitos(z.CRO, 0, 3) + Digitos(z.VendaBruta, 2, 16) + Digitos(z.GrandeTotal, 2, 16) +
                      QString(37, u' ');
        double cancelado = 0;
        for (const auto& [indice, v] : z.Aliquotas)
            linhas << QStringLiteral("60A") + dia + serie + Texto(AliquotaSintegra(e, indice), 4) +
                          Digitos(v, 2, 12) + QString(79, u' ');
        for (const auto& c : e.CuponsMemoria) {
            if (c.COO <= inicio || c.COO > z.COOFinal)
                continue;
            // The whole total of a cancelled coupon goes to the day's single "CANC" record,
            // written after its items.
            if (c.Cancelado)
                cancelado += c.Total;
            int item = 0;
            for (const auto& i : c.Itens) {
                // Skipped items take no number, so the records of a coupon are numbered without
                // gaps.
                if (i.Aliquota.isEmpty() || i.Cancelado) // cancelled on the coupon
                    continue;
                // Items of a cancelled coupon are still listed, but "CANC" is not a number, so
                // their base and tax are zero, and they stay out of the monthly sums.
                const QString aliquota = c.Cancelado ? QStringLiteral("CANC") : AliquotaSintegra(e, i.Aliquota);
                const auto [base, icms] = BaseICMS(aliquota, i.Valor);
                linhas << QStringLiteral("60I") + dia + serie + QStringLiteral("2D") + Digitos(c.COO, 0, 6) +
                              Digitos(++item, 0, 3) + Texto(i.Codigo, 14) + Digitos(i.Quantidade, 3, 13) +
                              Digitos(i.Valor, 2, 13) + Digitos(base, 2, 12) + Texto(aliquota, 4) +
                              Digitos(icms, 2, 12) + QString(16, u' ');
                if (!c.Cancelado) {
                    auto& r = mes[{i.Codigo, aliquota}];
                    r.quantidade += i.Quantidade;
                    r.valor += i.Valor;
                    r.base += base;
                }
            }
        }
        if (cancelado > 0)
            linhas << QStringLiteral("60A") + dia + serie + QStringLiteral("CANC") + Digitos(cancelado, 2, 12) +
                          QString(79, u' ');
    }
    // Month and year without a separator: March 2020 is "032020".
    const QString periodo = Digitos(Mes, 0, 2) + Digitos(Ano, 0, 4);
    for (const auto& [chave, r] : mes)
        linhas << QStringLiteral("60R") + periodo + Texto(chave.first, 14) + Digitos(r.quantidade, 3, 13) +
                      Digitos(r.valor, 2, 16) + Digitos(r.base, 2, 16) + Texto(chave.second, 4) + QString(54, u' ');
    QByteArray arquivo;
    for (const QString& l : linhas)
        arquivo += l.toLatin1() + "\r\n";
    return arquivo;
}

bool GravarSintegraImpressora(const TEstadoImpressoraSimulada& e, int Mes, int Ano, const QString& Arquivo)
{
    // The target is replaced only by commit, so a failed write leaves an existing file as it was.
    // The result is true only if opening, writing and committing all succeed.
    QSaveFile f(Arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(SintegraImpressora(e, Mes, Ano)) >= 0 && f.commit();
}

} // namespace tavoren::test
