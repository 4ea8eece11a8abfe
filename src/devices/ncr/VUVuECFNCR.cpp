/*
 * Drives an NCR fiscal printer by packets: numbers and builds a command, waits for its
 * acknowledgement, asks for the answer with ENQ and cuts the answer's data into fields. Ativar
 * must come first, since it lines up the sequence number with the printer through Sincronizar.
 * After that each getter calls Enviar, which goes through EnviaComando_ECF and leaves the parsed
 * answer in m_resposta. That one object is shared by all commands, so fields must be read before
 * the next Enviar, including one hidden in another getter. A printer's refusal arrives as an
 * exception whose text carries the error pair, and some getters search that text.
 */
#include "VUVuECFNCR.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

// ASCII control codes of the protocol. DC1 serves here as "busy", CAN opens a refusal, and SYN
// asks the printer for its current sequence number.
constexpr int SOH = 1, ENQ = 5, ACK = 6, DC1 = 17, NAK = 21, SYN = 22, CAN = 24;

// The byte at a position, or 0 past the end, so callers can look at fixed positions of a short
// answer without checking its size first. A real zero byte and a missing one therefore look the
// same.
int byteEm(const QString& t, int i) { return i < t.size() ? (t[i].unicode() & 0xFF) : 0; }

// The field widths of the answers, by command.
const QMap<int, QList<int>>& larguras()
{
    // Built once, on first use. The data of an answer carries no separators, so these widths are
    // the only way to find its fields: a wrong width shifts every field behind it.
    static const QMap<int, QList<int>> t = [] {
        QMap<int, QList<int>> m = {
            {1, {20, 1, 20, 7, 20, 19, 6, 6, 1}},
            {3, {3, 20, 20, 20, 18, 6, 6, 1}},
            {7, {3}},
            {12, {6, 6, 1}},
            {15, {4}},
            {60, {1, 6, 6, 6, 1, 4, 6, 3, 18, 6}},
            {63, {1}},
            {64, {2, 2, 4, 1, 1}},
            {65, {1, 6}},
            {66, {1, 1, 1}},
            {67, {1}},
            {68, {1}},
            {72, {18, 18}},
            {74, {18, 4, 4, 4, 4}},
            {76, {6, 18}},
            {160, {2}},
            {161, {4, 6, 6, 1}},
            {162, {15, 6, 6, 1}},
            {166, {1, 15, 6, 6, 1}},
            {187, {3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 4}},
            {189, {2, 2, 2, 6, 6, 1}},
            {224, {4, 4, 4}},
            {225, {2, 2, 1, 2, 18}},
            {226, QList<int>(10, 1)},
        };
        // Commands with the same single-field answer are added in loops; totalizador relies on the
        // 18-digit amount of these three.
        for (int c : {69, 70, 71})
            m[c] = {18};
        for (int c : {163, 165, 167, 169})
            m[c] = {2};
        for (int c : {220, 221})
            m[c] = {6};
        return m;
    }();
    return t;
}

// The pairs the printer names: a group's codes in runs, each run with the group's sentence; the rows with a text
// of their own come first and win.
struct Faixa {
    int grupo, de, ate;
    const char* texto;
};
// TextoErro takes the first row that matches, so a new row with its own text must stand above any
// range that covers its code. A pair in no row, such as 9/4, has no text.
const Faixa kErros[] = {
    {1, 0, 255, "Tamanho do parâmetro menor que o mínimo permitido."},
    {2, 0, 255, "Tamanho do parâmetro maior que o máximo permitido."},
    {3, 0, 255, "Parâmetro fora da faixa permitida."},
    {4, 0, 255, "Falta parâmetro."},
    {5, 0, 255, "Parâmetro com caracteres inválidos."},
    {6, 0, 255, "Parâmetro excedente no comando."},
    {7, 1, 1, "Ocorreu erro no envio do pacote de comando."},
    {7, 3, 3, "O pacote de comando recebido pelo ECF contém erro de protocolo ou checksum."},
    {7, 12, 12, "A porta serial não foi iniciada."},
    {9, 0, 0, "O comando de Início do Dia não pode ser executado sem que o último dia de movimento seja reduzido."},
    {9, 253, 253, "Já passam de 2:00 hs da manhã do dia seguinte ao dia do movimento corrente. O início de um novo "
                  "Cupom Fiscal, Comprovante Não Fiscal e Relatório Gerencial somente será permitido após a abertura "
                  "de uma nova data de movimento."},
    {9, 255, 255, "Já foi realizada uma Redução Z na data corrente."},
    {10, 0, 0, "Comando inválido recebido pelo firmware."},
    {11, 0, 0, "É mandatório realizar o acerto do relógio interno do ECF."},
    {12, 4, 4, "O comando enviado não pode ser executado pois existe um Cupom Fiscal aberto."},
    {12, 15, 15, "O comando enviado não pode ser executado pois o ECF está em repouso."},
    {13, 0, 0, "Comando não pode ser executado antes da impressão do clichê."},
    {21, 64, 64, "Fim de bobina."},
    {21, 65, 65, "Bobina acabando."},
    {23, 1, 1, "Checksum inválido no pacote recebido no ECF."},
    {23, 2, 2, "ECF encontra-se em erro fatal."},
    // The other pairs of each group, with the group's sentence.
    {7, 2, 2, "Erro de comunicação entre o aplicativo e o ECF."}, {7, 4, 7, "Erro de comunicação entre o aplicativo e o ECF."},
    {7, 9, 11, "Erro de comunicação entre o aplicativo e o ECF."},
    {8, 1, 1, "Erro na impressão do documento."},
    {9, 1, 3, "Operação não permitida na data de movimento corrente."},
    {9, 254, 254, "Operação não permitida na data de movimento corrente."},
    {10, 1, 1, "Comando não reconhecido pelo ECF."}, {10, 3, 3, "Comando não reconhecido pelo ECF."},
    {11, 1, 8, "Erro no relógio ou na configuração do ECF."}, {11, 16, 16, "Erro no relógio ou na configuração do ECF."},
    {11, 32, 32, "Erro no relógio ou na configuração do ECF."}, {11, 48, 51, "Erro no relógio ou na configuração do ECF."},
    {11, 53, 53, "Erro no relógio ou na configuração do ECF."}, {11, 64, 69, "Erro no relógio ou na configuração do ECF."},
    {11, 80, 80, "Erro no relógio ou na configuração do ECF."}, {11, 157, 159, "Erro no relógio ou na configuração do ECF."},
    {11, 179, 184, "Erro no relógio ou na configuração do ECF."}, {11, 186, 191, "Erro no relógio ou na configuração do ECF."},
    {11, 204, 207, "Erro no relógio ou na configuração do ECF."}, {11, 222, 222, "Erro no relógio ou na configuração do ECF."},
    {11, 238, 238, "Erro no relógio ou na configuração do ECF."}, {11, 246, 249, "Erro no relógio ou na configuração do ECF."},
    {11, 251, 255, "Erro no relógio ou na configuração do ECF."},
    {12, 7, 7, "O comando não pode ser executado no estado atual do ECF."},
    {12, 9, 9, "O comando não pode ser executado no estado atual do ECF."},
    {12, 13, 14, "O comando não pode ser executado no estado atual do ECF."},
    {12, 227, 231, "O comando não pode ser executado no estado atual do ECF."},
    {12, 233, 235, "O comando não pode ser executado no estado atual do ECF."},
    {12, 238, 240, "O comando não pode ser executado no estado atual do ECF."},
    {12, 243, 243, "O comando não pode ser executado no estado atual do ECF."},
    {12, 245, 255, "O comando não pode ser executado no estado atual do ECF."},
    {13, 1, 11, "Comando fora de sequência na emissão do documento."},
    {16, 0, 5, "Erro na memória fiscal."}, {16, 8, 10, "Erro na memória fiscal."},
    {17, 0, 4, "Erro na memória de fita-detalhe."}, {17, 6, 8, "Erro na memória de fita-detalhe."},
    {17, 10, 11, "Erro na memória de fita-detalhe."}, {17, 13, 21, "Erro na memória de fita-detalhe."},
    {18, 0, 3, "Erro nos totalizadores do ECF."}, {18, 5, 13, "Erro nos totalizadores do ECF."},
    {18, 17, 27, "Erro nos totalizadores do ECF."},
    {19, 1, 1, "Erro na gravação do usuário."},
    {20, 4, 4, "Operação não permitida no documento aberto."}, {20, 7, 7, "Operação não permitida no documento aberto."},
    {20, 9, 9, "Operação não permitida no documento aberto."}, {20, 13, 14, "Operação não permitida no documento aberto."},
    {20, 255, 255, "Operação não permitida no documento aberto."},
    {21, 18, 21, "Erro no mecanismo impressor."}, {21, 27, 31, "Erro no mecanismo impressor."},
    {21, 34, 37, "Erro no mecanismo impressor."}, {21, 39, 44, "Erro no mecanismo impressor."},
    {21, 47, 47, "Erro no mecanismo impressor."}, {21, 80, 82, "Erro no mecanismo impressor."},
    {21, 95, 98, "Erro no mecanismo impressor."}, {21, 111, 111, "Erro no mecanismo impressor."},
    {21, 131, 133, "Erro no mecanismo impressor."}, {21, 136, 138, "Erro no mecanismo impressor."},
    {21, 144, 146, "Erro no mecanismo impressor."}, {21, 161, 164, "Erro no mecanismo impressor."},
    {22, 0, 1, "Erro nos dados do item."}, {22, 3, 9, "Erro nos dados do item."},
    {23, 0, 0, "Erro interno do ECF."}, {23, 17, 17, "Erro interno do ECF."}, {23, 33, 33, "Erro interno do ECF."},
    {24, 1, 1, "Erro nos meios de pagamento."}, {24, 3, 3, "Erro nos meios de pagamento."},
    {24, 8, 9, "Erro nos meios de pagamento."}, {24, 17, 18, "Erro nos meios de pagamento."},
    {24, 64, 67, "Erro nos meios de pagamento."}, {24, 70, 70, "Erro nos meios de pagamento."},
    {24, 86, 88, "Erro nos meios de pagamento."}, {24, 160, 160, "Erro nos meios de pagamento."},
    {24, 181, 181, "Erro nos meios de pagamento."},
    {25, 145, 146, "Erro na impressão do cheque."}, {25, 149, 156, "Erro na impressão do cheque."},
    {26, 1, 2, "Erro na programação das tabelas do ECF."}, {26, 16, 29, "Erro na programação das tabelas do ECF."},
    {26, 31, 35, "Erro na programação das tabelas do ECF."},
    {27, 1, 1, "Erro na identificação do consumidor."},
    {29, 1, 5, "Erro no comprovante de crédito ou débito."},
    {31, 1, 18, "Erro na leitura da memória fiscal."},
    {32, 1, 1, "Erro na autenticação."},
};

} // namespace

// ---- command and answer -----------------------------------------------------------------------------------------

void TVUVuECFNCRComando::SetComando(int Numero)
{
    // The printer repeats this number in its answer, which is how EnviaComando_ECF tells the
    // answer to this packet from one to an earlier packet. After 255 comes 1, so 0 is never sent.
    // Parameters and time-out must be set after this call, because it clears those of the previous
    // command.
    Sequencia = Sequencia >= 255 ? 1 : Sequencia + 1;
    Params.clear();
    TimeOut = 0;
    Comando = QString::number(Numero);
}

// The length counts the parameters with their closing backslashes, and the checksum covers
// everything between SOH and itself. Sequence 2 and command 12 without parameters give the bytes
// 1, 2, 12, 0, 14, the last being 2 + 12 + 0.
QString TVUVuECFNCRComando::MontaPacote() const
{
    QString p;
    for (const QString& s : Params)
        p += s + u'\\';
    const QString corpo = b(Sequencia) + b(Comando.toInt()) + b(int(p.size())) + p;
    int soma = 0;
    for (QChar c : corpo)
        soma += c.unicode() & 0xFF;
    return b(SOH) + corpo + b(soma);
}

void TVUVuECFNCRResposta::Limpar()
{
    Resposta.clear();
    Sequencia = CodComando = CheckSum = 0;
    CodErro[0] = CodErro[1] = 0;
    Params.clear();
    Tamanhos.clear();
}

// A command missing from the table gets an empty list, so its answer is accepted but yields no
// fields.
QList<int> TVUVuECFNCRResposta::TamanhosDoComando(int Comando) { return larguras().value(Comando); }

// Linear search in table order: 9/253 finds its own long sentence, 9/2 falls in the range 1 to 3
// with the group's general one.
QString TVUVuECFNCRResposta::TextoErro(int Grupo, int Codigo)
{
    for (const Faixa& f : kErros)
        if (f.grupo == Grupo && Codigo >= f.de && Codigo <= f.ate)
            return QString::fromUtf8(f.texto);
    return {};
}

QString TVUVuECFNCRResposta::DescricaoErro() const { return TextoErro(CodErro[0], CodErro[1]); }

// Clears the old answer first, so a text that is empty or fails a check leaves no fields of the
// previous command behind. The sequence and command are only stored here; comparing them with what
// was sent is left to EnviaComando_ECF.
void TVUVuECFNCRResposta::SetResposta(const QString& Texto)
{
    Limpar();
    if (Texto.isEmpty())
        return;
    Resposta = Texto;
    const int primeiro = byteEm(Texto, 0);
    if (primeiro != SOH && primeiro != CAN)
        throw EVUVuECFErro(QStringLiteral("Resposta inválida. Não inicia com SOH (01) ou CAN (24) "));
    // A CAN packet has no length and no checksum, so nothing can be verified here: the caller
    // checks that it is exactly five bytes long. Params stays empty after a refusal.
    if (primeiro == CAN) {
        Sequencia = byteEm(Texto, 1);
        CodComando = byteEm(Texto, 2);
        CodErro[0] = byteEm(Texto, 3);
        CodErro[1] = byteEm(Texto, 4);
        return;
    }
    // The whole packet and nothing more: SOH, sequence, command, the length, its data and the checksum.
    if (Texto.size() < 6 || Texto.size() != byteEm(Texto, 3) + 256 * byteEm(Texto, 4) + 6)
        throw EVUVuECFErro(QStringLiteral("Resposta inválida. Tamanho do pacote não confere."));
    // The sum runs over sequence, command, both length bytes and the data, leaving out SOH and the
    // checksum itself, and is compared modulo 256 because only one byte travels.
    CheckSum = byteEm(Texto, int(Texto.size()) - 1);
    const QString meio = Texto.mid(1, Texto.size() - 2);
    int soma = 0;
    for (QChar c : meio)
        soma += c.unicode() & 0xFF;
    if (soma % 256 != CheckSum)
        throw EVUVuECFErro(meio + QStringLiteral(" | ") + Texto
                           + QStringLiteral("Resposta inválida. CheckSum da Resposta não está correto."));
    Sequencia = byteEm(Texto, 1);
    CodComando = byteEm(Texto, 2);
    // The length comes low byte first: bytes 44 and 1 mean 44 + 256 = 300 bytes of data, in a
    // packet of 306.
    const int tamanho = byteEm(Texto, 3) + 256 * byteEm(Texto, 4);
    const QString dados = Texto.mid(5, tamanho);
    Tamanhos = TamanhosDoComando(CodComando);
    int p = 0;
    // Cuts the data by position. Command 12 has widths 6, 6 and 1, so its fields start at 0, 6 and
    // 12. Data shorter than the widths gives empty fields at the end, not an error.
    for (int t : Tamanhos) {
        Params << dados.mid(p, t);
        p += t;
    }
}

// ---- driver -----------------------------------------------------------------------------------------------------

TVUVuECFNCR::TVUVuECFNCR(TVUVuECF* o)
    : TVUVuECFClass(o), m_comando(std::make_unique<TVUVuECFNCRComando>()),
      m_resposta(std::make_unique<TVUVuECFNCRResposta>())
{
    // Line settings the protocol runs on: 115200 baud, 8 data bits, no parity, one stop bit and no
    // handshake.
    TVUVuDevice& porta = *Device();
    porta.Baud = 115200;
    porta.Data = 8;
    porta.Parity = pNone;
    porta.Stop = s1;
    porta.HandShake = hsNenhum;
    DecimaisQtd = 3;
    DecimaisPreco = 2;
    ModeloStr = QStringLiteral("NCR 7167/7197");
    MFD = Termica = IdentificaConsumidorRodape = true;
}

TVUVuECFNCR::~TVUVuECFNCR() = default;

// SetComando has to come first, since it empties the parameters and the time-out filled in
// afterwards. When this returns, the answer is in m_resposta and stays there until the next
// command.
void TVUVuECFNCR::Enviar(int Numero, const QStringList& Params, int TimeOut)
{
    m_comando->SetComando(Numero);
    for (const QString& p : Params)
        m_comando->AddParam(p);
    m_comando->TimeOut = TimeOut;
    Enviar();
}

// Works in two phases: first the packet is sent until an ACK comes, then the answer is fetched
// with ENQ. The packet is built once, so a resend carries the same sequence number. The argument
// is ignored; what goes out is m_comando. RespostaIncerta is raised where a memory command may
// have been carried out although no valid answer to it was read.
QString TVUVuECFNCR::EnviaComando_ECF(const QString&)
{
    TVUVuDevice& porta = *Device();
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    const QString pacote = m_comando->MontaPacote();
    QString erro;
    bool semPapel = false;
    ComandoEnviado.clear();
    RespostaComando.clear();
    m_resposta->Limpar();

    const int timeOutAnterior = porta.TimeOut();
    // Puts the port's time-out back on every way out, the exceptions included, so one slow command
    // does not change the waiting time of those after it.
    struct Volta {
        TVUVuDevice& p;
        int ms;
        ~Volta() { p.SetTimeOut(ms); }
    } volta{porta, timeOutAnterior};
    // The command's own time-out is in seconds and the port's in milliseconds. It can only
    // lengthen the wait: 20 becomes 20000 if the port has less, and a longer port setting stays.
    if (m_comando->TimeOut * 1000 > timeOutAnterior)
        porta.SetTimeOut(m_comando->TimeOut * 1000);
    porta.SetDTR(false);
    porta.SetRTS(false);
    porta.DeadLockTimeOut = 2000;

    // A command that changes the printer's memory goes on the line once: no acknowledgement, or a byte that is
    // none, may follow a packet the printer took (a NAK is the printer refusing it). Busy where the acknowledgement
    // goes sends a read again after a second, never a memory command: one garbled byte reads as busy as well.
    int ack = 0;
    while (ack != ACK) {
        try {
            porta.Limpar();
            if (!TransmitirComando(pacote))
                continue;
            try {
                // A time-out or device error counts as 0, so silence and a zero byte take the same
                // "não responde" path below.
                ack = porta.LeByte(2000);
            } catch (const EVUVuDeviceErro&) {
                ack = 0;
            }
            if (ack == 0)
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde (ACK = 0)"));
            if (ack == NAK)
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr
                                          + QStringLiteral(" não reconheceu o Comando\r\n (NAK)"));
            if (ack == DC1 && !AlterandoMemoria) {
                relogio.Pausar(1000);
                continue;
            }
            if (ack != ACK)
                throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                          + QStringLiteral(" inválida\r\n (ACK = %1)").arg(ack));
        } catch (const EVUVuECFSemResposta& e) {
            // A NAK is one byte alone: with more behind it, it was noise on the line.
            const bool ruido = RecusaComRuido(ack == NAK);
            porta.Limpar();
            // For a memory command only a lone NAK proves that the printer did not take the
            // packet. After silence, or any other byte, sending again could do the operation
            // twice, so the doubt is flagged and the exception goes up without offering a retry.
            if (ComandoMemoria && (ack != NAK || ruido)) {
                RespostaIncerta = true;
                throw;
            }
            if (!DoOnMsgRetentar(e.Mensagem() + DicaProblemaComunicacao(), QStringLiteral("LerACK")))
                throw;
            // Forgets the old byte, so a failure in the next round before a new one is read is not
            // judged as that earlier NAK.
            ack = 0;
        }
    }
    ComandoEnviado = pacote;
    relogio.Pausar(100);

    // The answer waits in the printer until the next command: one lost, cut or garbled on the line is asked for
    // again with ENQ; only a CAN packet read whole is the printer's refusal.
    constexpr int kPedidos = 3;
    // Whatever came with the acknowledgement is no answer: the printer sends its answer only when asked.
    porta.Limpar();
    // The counter moves only on a lost or unreadable answer, at the foot of the loop: after the
    // third such failure the exchange is given up. A busy reply goes round without using up a
    // request.
    for (int pedido = 1;;) {
        QString falha;
        porta.EnviaByte(ENQ);
        try {
            LerResposta();
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        // The first byte decides: a lone DC1 waits, SOH is an answer, CAN a refusal. Whatever fits
        // none of these, or fails a check, ends up in falha and is asked for again.
        if (falha.isEmpty()) {
            const int primeiro = byteEm(RespostaComando, 0);
            try {
                if (primeiro == DC1 && RespostaComando.size() == 1) {
                    relogio.Pausar(1000);
                    continue;
                }
                if (primeiro == SOH) {
                    m_resposta->SetResposta(RespostaComando);
                    // Same sequence but another command number means garbling, so this is thrown
                    // to the catch below and the answer is requested again. A different sequence
                    // ends the loop instead. The mask is there because the command number travels
                    // as one byte.
                    if (m_resposta->Sequencia == m_comando->Sequencia
                        && m_resposta->CodComando != (m_comando->Comando.toInt() & 0xFF))
                        throw EVUVuECFErro(QStringLiteral("Resposta inválida. Comando da resposta diferente do enviado."));
                    if (m_resposta->Sequencia == m_comando->Sequencia)
                        break;
                    // Whole, but the answer to another packet: this one's fate is not known.
                    RespostaIncerta = ComandoMemoria;
                    erro = QStringLiteral("Sequencia de Resposta diferente da enviada");
                    break;
                }
                // A refusal is CAN, the sequence and the command it refuses, the error group and code, and nothing
                // more, then or behind: bytes of a garbled answer are never taken for the printer's refusal of a
                // command it did.
                if (primeiro == CAN && RespostaComando.size() == 5 && !RecusaComRuido(true)) {
                    m_resposta->SetResposta(RespostaComando);
                    if (m_resposta->Sequencia != m_comando->Sequencia) {
                        RespostaIncerta = ComandoMemoria;
                        erro = QStringLiteral("Sequencia de Resposta diferente da enviada");
                        break;
                    }
                    if (m_resposta->CodComando != (m_comando->Comando.toInt() & 0xFF))
                        throw EVUVuECFErro(QStringLiteral("Resposta inválida. Comando da resposta diferente do enviado."));
                    // The pair is written with three digits each, for example "012/015".
                    // GetSubTotal and GetTotalPago search for exactly that form, so changing it
                    // here would break them.
                    erro = QStringLiteral("Erro: ") + num(m_resposta->CodErro[0], 3) + u'/'
                           + num(m_resposta->CodErro[1], 3) + QStringLiteral(" - ") + m_resposta->DescricaoErro();
                    semPapel = m_resposta->CodErro[0] == 21 && m_resposta->CodErro[1] == 64;
                    break;
                }
                // Also reached by a CAN packet that is not five bytes long or has noise behind it,
                // which is then reported with SOH = 24.
                falha = primeiro == 0 ? QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde (SOH = 0)")
                                      : QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                            + QStringLiteral(" inválida\r\n (SOH = %1)").arg(primeiro);
            } catch (const EVUVuECFErro& e) {
                falha = e.Mensagem();
            }
        }
        GravaLog(QStringLiteral("   resposta ilegível ou perdida (") + QString::number(pedido) + QStringLiteral("): ") + falha);
        // Drops what a failed check may have left half filled, such as a matching sequence with
        // the wrong command, before the next request.
        m_resposta->Limpar();
        if (++pedido > kPedidos) {
            RespostaIncerta = ComandoMemoria;
            throw EVUVuECFSemResposta(falha);
        }
        relogio.Pausar(100);
        porta.Limpar();
    }
    // Reached with a text when the printer refused the command or answered another packet; both go
    // up as an exception. A refusal with the right sequence leaves RespostaIncerta alone, because
    // it is a definite reply.
    if (!erro.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n") + erro;
        // The roll's end may come before or after the printer did a memory command: left to its conference.
        if (semPapel)
            SemPapelNaResposta(msg);
        throw EVUVuECFSemResposta(msg);
    }
    relogio.Pausar(IntervaloAposComando);
    return {};
}

// Tells, from the bytes read so far, whether an answer is complete. Ending too early would cut a
// packet, ending too late would wait for the time-out.
bool TVUVuECFNCR::VerificaFimLeitura(QString& Retorno, qint64&)
{
    if (Retorno.isEmpty())
        return false;
    if (byteEm(Retorno, 0) == DC1)
        return true;
    // The length sits in the fourth and fifth bytes, so nothing can be decided with fewer than
    // five. Five is also the full size of a CAN packet, which is why any start other than SOH ends
    // the reading right after this.
    if (Retorno.size() <= 4)
        return false;
    if (byteEm(Retorno, 0) != SOH)
        return true;
    // Six bytes surround the data: SOH, sequence, command, two of length and the checksum. With a
    // length of 13 the reading ends at 19 bytes.
    return Retorno.size() >= byteEm(Retorno, 3) + 256 * byteEm(Retorno, 4) + 6;
}

// Sends SYN and expects SYN back, followed by the sequence number the printer is at. Busy waits a
// second and tries again; anything else asks the user, and a refusal to retry lets the exception
// out.
void TVUVuECFNCR::Sincronizar()
{
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    for (;;) {
        try {
            porta.Limpar();
            porta.EnviaByte(SYN);
            int c = 0;
            try {
                c = porta.LeByte(200);
            } catch (const EVUVuDeviceErro&) {
            }
            if (c == SYN) {
                int s = 0;
                try {
                    s = porta.LeByte(200);
                } catch (const EVUVuDeviceErro&) {
                }
                // SetComando adds one to this, so a reply of 17 makes the next packet 18. If the
                // number does not arrive it stays 0 and the next packet goes out as 1.
                m_comando->Sequencia = s;
                return;
            }
            if (c == DC1) {
                RelogioDispositivo().Pausar(1000);
                continue;
            }
            throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde "));
        } catch (const EVUVuECFSemResposta& e) {
            porta.Limpar();
            if (!DoOnMsgRetentar(e.Mensagem() + DicaProblemaComunicacao(), QStringLiteral("Sincronismo")))
                throw;
        }
    }
}

void TVUVuECFNCR::Ativar()
{
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr, QStringLiteral("\r\n")), [this] {
        // What was cached may belong to a printer connected before, so it is dropped before the
        // first command.
        CacheNumLoja.clear();
        CacheCNPJ.clear();
        CacheIE.clear();
        CacheHorarioVerao.clear();
        SuportaCheque = SuportaCMC7 = false;
        try {
            // The sequence must be agreed before any packet is sent; the commands after it then
            // check the printer's mode and read its features.
            Sincronizar();
            Enviar(63);
            if (m_resposta->Campo(1) != u"0")
                throw EVUVuECFErro(QStringLiteral("Impressora em modo de Intervenção Técnica"));
            Enviar(187);
            bool ok = false;
            // The column count comes as text; when it does not parse, 48 is used.
            const int colunas = m_resposta->Campo(12).trimmed().toInt(&ok);
            Colunas = ok ? colunas : 48;
            SuportaCheque = m_resposta->Campo(3) == u"1";
            SuportaCMC7 = m_resposta->Campo(6) == u"1";
        } catch (const std::exception& e) {
            // Callers get only the general initialisation error; the actual reason, a refusal or
            // intervention mode included, is kept in the log alone.
            GravaLog(QStringLiteral("   Ativar: ") + QString::fromStdString(e.what()), true);
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        }
    });
}

// Asks in steps and stops at the first command that settles the state: 65 for the day, 60 and the
// clock when no day is open, 64 for the document. Codes that match no case leave estDesconhecido.
TVUVuECFEstado TVUVuECFNCR::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    // Set before the first command, so that an exception on the way does not leave the state of an
    // earlier call standing.
    Estado = estDesconhecido;
    Enviar(65);
    // Both fields are copied now because the commands further down replace the answer they come
    // from.
    const QString f1 = m_resposta->Campo(1), f2 = m_resposta->Campo(2);
    if (f1 == u"9")
        Estado = estRequerZ;
    if (Estado == estDesconhecido && f1 == u"1" && f2 == u"000000") {
        Enviar(60);
        QDateTime limite;
        const QString dia = m_resposta->Campo(2);
        // The limit is 2:00 on the day after the date in field 2. With 10 March there, 01:30 on 11
        // March gives estBloqueada and 02:30 gives estRequerX. An all-zero date leaves no limit
        // and also means estRequerX. The field is read before GetDataHora, which sends a command
        // of its own.
        if (dia != u"000000")
            limite = QDateTime(data(dia).addDays(1), QTime(2, 0));
        const QDateTime agora = GetDataHora();
        Estado = !limite.isValid() || agora > limite ? estRequerX : estBloqueada;
    }
    if (Estado == estDesconhecido) {
        Enviar(64);
        // The payment field is tested before the kind of document, so a coupon "04" with payment
        // "04" or above is in payment, not in sale. Comparing as text works because the codes have
        // two digits with a leading zero.
        const QString a = m_resposta->Campo(1), c = m_resposta->Campo(2);
        if (a == u"15")
            Estado = estLivre;
        else if (c >= u"04")
            Estado = estPagamento;
        else if (a == u"04")
            Estado = estVenda;
        else if (a == u"14")
            Estado = estRelatorio;
        else if (a == u"07" || a == u"09")
            Estado = estNaoFiscal;
    }
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

double TVUVuECFNCR::quantia(int Campo) const
{
    return std::round(double(inteiro(m_resposta->Campo(Campo)))) / 100.0;
}

// Reads one register: the command picks the group, the parameter the register in it, and the
// amount is the only field of the answer.
double TVUVuECFNCR::totalizador(int Comando, const QString& Param)
{
    Enviar(Comando, {Param});
    return quantia(1);
}

// The time is cut in pairs, so "143205" is 14:32:05. The same answer carries the summer-time flag,
// which is refreshed in the cache at each call.
QDateTime TVUVuECFNCR::GetDataHora()
{
    Enviar(12);
    const QString d = m_resposta->Campo(1), h = m_resposta->Campo(2);
    CacheHorarioVerao = m_resposta->Campo(3);
    return QDateTime(data(d), QTime(h.left(2).toInt(), h.mid(2, 2).toInt(), h.mid(4, 2).toInt()));
}

bool TVUVuECFNCR::GetHorarioVerao()
{
    // Asks the printer only while nothing is cached; after that the flag is as fresh as the last
    // GetDataHora.
    if (CacheHorarioVerao.isEmpty())
        GetDataHora();
    return CacheHorarioVerao == u"1";
}

// This and the next three getters read one command, 220, and differ only in the parameter that
// picks the counter. Nothing is cached, so each call is an exchange with the printer.
QString TVUVuECFNCR::GetNumCupom()
{
    Enviar(220, {QStringLiteral("02")});
    return m_resposta->Campo(1);
}

QString TVUVuECFNCR::GetNumCRO()
{
    Enviar(220, {QStringLiteral("01")});
    return m_resposta->Campo(1);
}

QString TVUVuECFNCR::GetNumCCF()
{
    Enviar(220, {QStringLiteral("05")});
    return m_resposta->Campo(1);
}

QString TVUVuECFNCR::GetNumCRZ()
{
    Enviar(220, {QStringLiteral("03")});
    return m_resposta->Campo(1);
}

QString TVUVuECFNCR::GetNumCOOInicial()
{
    Enviar(221, {QStringLiteral("02")});
    return m_resposta->Campo(1);
}

// One answer holds the store number, CNPJ and IE, so a single exchange fills all three caches and
// GetCNPJ and GetIE come through here. Ativar empties them together.
QString TVUVuECFNCR::GetNumLoja()
{
    if (CacheNumLoja.isEmpty()) {
        Enviar(3, {QStringLiteral("0")});
        CacheNumLoja = m_resposta->Campo(1);
        CacheCNPJ = m_resposta->Campo(2);
        CacheIE = m_resposta->Campo(3);
    }
    return CacheNumLoja;
}

QString TVUVuECFNCR::GetCNPJ()
{
    if (CacheCNPJ.isEmpty())
        GetNumLoja();
    return CacheCNPJ;
}

QString TVUVuECFNCR::GetIE()
{
    if (CacheIE.isEmpty())
        GetNumLoja();
    return CacheIE;
}

QString TVUVuECFNCR::GetNumECF()
{
    Enviar(7);
    return m_resposta->Campo(1);
}

QString TVUVuECFNCR::GetNumSerie()
{
    Enviar(1);
    return m_resposta->Campo(1);
}

// Joins three two-character fields with dots: "01", "00" and "03" become "01.00.03".
QString TVUVuECFNCR::GetNumVersao()
{
    Enviar(189, {QStringLiteral("0")});
    return m_resposta->Campo(1) + u'.' + m_resposta->Campo(2) + u'.' + m_resposta->Campo(3);
}

double TVUVuECFNCR::GetSubTotal()
{
    try {
        return totalizador(70, QStringLiteral("95"));
    } catch (const EVUVuECFErro& e) {
        // 12/15 is the printer saying it is idle: with no document open the subtotal is zero, not
        // a failure. Only the message carries the pair, hence the text search; any other error
        // goes on to the caller.
        if (e.Mensagem().contains(QLatin1String("012/015")))
            return 0;
        throw;
    }
}

double TVUVuECFNCR::GetTotalPago()
{
    try {
        return totalizador(70, QStringLiteral("98"));
    } catch (const EVUVuECFErro& e) {
        // As in GetSubTotal, an idle printer has nothing paid, while the remaining errors are
        // passed on.
        if (e.Mensagem().contains(QLatin1String("012/015")))
            return 0;
        throw;
    }
}

QDateTime TVUVuECFNCR::GetDataMovimento()
{
    Enviar(65);
    const QString d = m_resposta->Campo(2);
    // Six zeros mean that no movement day is open; the caller then gets an invalid QDateTime and
    // should test it with isValid.
    if (d == u"000000")
        return {};
    return QDateTime(data(d), QTime(0, 0));
}

double TVUVuECFNCR::GetGrandeTotal() { return totalizador(69, QStringLiteral("10")); }

// The grand total less register "10" of command 71, taken as an absolute value. Both are doubles
// already, so the difference is rounded to cents again to remove binary residue. It costs two
// exchanges.
double TVUVuECFNCR::GetVendaBruta()
{
    const double gt = GetGrandeTotal();
    return std::round(std::abs(gt - totalizador(71, QStringLiteral("10"))) * 100) / 100.0;
}

// These totals come from the same command as the grand total, 69, each under its own register
// number.
double TVUVuECFNCR::GetTotalIsencao() { return totalizador(69, QStringLiteral("01")); }
double TVUVuECFNCR::GetTotalSubstituicaoTributaria() { return totalizador(69, QStringLiteral("02")); }
double TVUVuECFNCR::GetTotalNaoTributado() { return totalizador(69, QStringLiteral("03")); }
double TVUVuECFNCR::GetTotalDescontos() { return totalizador(69, QStringLiteral("07")); }
double TVUVuECFNCR::GetTotalAcrescimos() { return totalizador(69, QStringLiteral("08")); }
double TVUVuECFNCR::GetTotalCancelamentos() { return totalizador(69, QStringLiteral("09")); }

bool TVUVuECFNCR::GetGavetaAberta()
{
    Enviar(67);
    return m_resposta->Campo(1) == u"1";
}

// Shares command 66 with GetChequePronto: field 1 is the low-paper sensor and field 3 the cheque
// one, and each call reads the printer anew.
bool TVUVuECFNCR::GetPoucoPapel()
{
    Enviar(66);
    return m_resposta->Campo(1) == u"1";
}

bool TVUVuECFNCR::GetChequePronto()
{
    Enviar(66);
    return m_resposta->Campo(3) == u"1";
}

} // namespace tavoren
