/*
 * Drives a fiscal printer over a serial port. EnviaComando_ECF frames a command, waits for the
 * acknowledgement, reads the answer that VerificaFimLeitura finds complete, and leaves the two
 * result bytes in StatusECF and ErroECF for the code that asked. Plain readings take numbered
 * registers through registro and cut fields out by position. Operations that print or change
 * totals mostly go through memoria, which pairs the command with a check (status, subtotal, total
 * paid or a counter) able to tell whether it took effect when the answer is in doubt. Tables of
 * rates, payment forms and non-fiscal receipts are loaded from register ranges, and m_ultimoItem
 * follows the item numbering of the open coupon.
 */
#include "VUVuECFICash.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace tavoren {

using namespace campos;

namespace {

// STX and ETX wrap commands and data answers, ACK and NAK travel as single bytes in both
// directions, and FF ends the text of a long reading.
constexpr int STX = 2, ETX = 3, ACK = 6, NAK = 21, FF = 12;

// The status bytes by what they tell of the coupon.
const char* const kLivre = "0H";
// These strings are sets of characters searched with strchr in pelaSituacao, not texts to compare:
// "12" means status '1' or status '2'.
const char* const kVenda = "12";
const char* const kPagamento = "345";
// The statuses of kVenda and kPagamento together, which CancelaCupom takes as proof that the
// coupon is still open.
const char* const kCupom = "12345";
const char* const kNaoFiscal = "6789A";
const char* const kRelatorio = "B";
// Kept apart from kRelatorio although both statuses map to estRelatorio, because the two documents
// are closed by different commands.
const char* const kVinculado = "F";

// One row per status byte. The table gives the message text and the driver state, and it also
// decides which answers are accepted: RespostaLegivel rejects a status that has no row here.
struct Status {
    char byte;
    const char* texto;
    TVUVuECFEstado estado;
};
const Status kStatus[] = {
    {'0', "Em período de vendas", estLivre},
    {'1', "Cupom Fiscal Aberto (Cabeçalho Impresso)", estVenda},
    {'2', "Cupom Fiscal em Posição de Efetuar Venda", estVenda},
    {'3', "Cupom Fiscal Totalizando Venda", estPagamento},
    {'4', "Cupom Fiscal Finalizando a Totalização (Formas de Pagamento)", estPagamento},
    {'5', "Cupom Fiscal com Totalização Finalizada", estPagamento},
    {'6', "Cupom Não Fiscal Aberto", estNaoFiscal},
    {'7', "Cupom Não Fiscal em Posição de Efetuar Venda", estNaoFiscal},
    {'8', "Cupom Não Fiscal Totalizando Venda", estNaoFiscal},
    {'9', "Cupom Não Fiscal Finalizando a Totalização", estNaoFiscal},
    {'A', "Cupom Não Fiscal com Totalização Finalizada", estNaoFiscal},
    {'B', "Emitindo Relatório Gerencial", estRelatorio},
    {'C', "Em Intervenção Técnica", estDesconhecido},
    {'D', "Dia já Encerrado", estBloqueada},
    {'E', "Obrigatório Fechar Dia", estRequerZ},
    {'F', "Comprovante de Crédito/Débito Aberto", estRelatorio},
    {'G', "Comprovante de Estorno Crédito/Débito Aberto", estDesconhecido},
    {'H', "Fora de Período de Vendas", estLivre},
};

// Error byte and its text. The space (0x20) means no error and has no row; a byte missing here
// makes RespostaLegivel treat the whole answer as garbled, so a new error code must be added to be
// reported as a refusal.
const char* const kErros[][2] = {
    {"#", "Tamanho do Comando Inválido"},
    {"$", "Comando Inválido"},
    {"%", "O Comando deve ser executado após zerar toda a memória"},
    {"&", "Não é após Redução Z"},
    {"'", "Erro de Cupom Aberto"},
    {"(", "Dados Numéricos Inválidos"},
    {")", "Data e Hora Inválida"},
    {"*", "Comando já executado ou proibido"},
    {"+", "Erro de Texto Inválido"},
    {",", "Erro de Sequencia de Operação"},
    {"-", "Erro de Parametro Inválido"},
    {"/", "Necessário Programação Prévia"},
    {"@", "Jumper de Intervenção na Posição Errada"},
    {"C", "Redução Z do Dia já Realizada"},
    {"D", "Efetuar Redução Z"},
    {"O", "Erro não Definido!"},
};

// Reads day, month and year from eight digits: "08031999" gives 8 March 1999. A text that is too
// short yields zeros and so an invalid QDate, not an exception.
QDate dataLonga(const QString& ddmmyyyy)
{
    return QDate(ddmmyyyy.mid(4, 4).toInt(), ddmmyyyy.mid(2, 2).toInt(), ddmmyyyy.left(2).toInt());
}

} // namespace

TVUVuECFICash::TVUVuECFICash(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->HandShake = hsNenhum;
    ModeloStr = QStringLiteral("ICash");
    PrefixoArquivoCAT52 = QStringLiteral("IC");
    IdentificaConsumidorRodape = true;
}

// Adds the low byte of every character, STX and ETX included, and appends the sum as high byte and
// low byte. For "10" the sum is 2 + 49 + 48 + 3 = 102, so the bytes 0 and 102 follow the ETX.
// VerificaFimLeitura rebuilds answers with the same method to check their sum.
QString TVUVuECFICash::MontaQuadro(const QString& Comando)
{
    if (Comando.isEmpty())
        return {};
    const QString q = b(STX) + Comando + b(ETX);
    int soma = 0;
    for (QChar c : q)
        soma += c.unicode() & 0xFF;
    return q + b(soma / 256) + b(soma % 256);
}

QString TVUVuECFICash::TextoStatus(int Byte) const
{
    // Zero is the value EnviaComando_ECF stores before an answer is read, so there is no status to
    // describe.
    if (Byte == 0)
        return {};
    for (const Status& s : kStatus)
        if (s.byte == Byte)
            return QString::fromUtf8(s.texto);
    return QStringLiteral("Status retornado pelo ECF ") + ModeloStr + QStringLiteral(": ") + QString::number(Byte);
}

// An empty text means success to EnviaComando_ECF, so an unknown byte must still produce a message
// with its number.
QString TVUVuECFICash::TextoErro(int Byte) const
{
    if (Byte == 0x20 || Byte == 0)
        return {};
    for (const auto& e : kErros)
        if (Byte == e[0][0])
            return QString::fromUtf8(e[1]);
    return QStringLiteral("Erro retornado pelo ECF ") + ModeloStr + QStringLiteral(": ") + QString::number(Byte);
}

// Tells which commands are answered with a data frame: register readings, the subtotal and the
// item sale. VerificaFimLeitura relies on it to keep reading past the first two bytes; a command
// with data that is not listed here would have its answer cut off there.
bool TVUVuECFICash::RespondeDados(const QString& Comando)
{
    return Comando.startsWith(QLatin1String("67")) || Comando == QLatin1String("2E") || Comando.startsWith(QLatin1String("21"));
}

// Both bytes must be known for the answer to count. A missing byte arrives here as 0, which no
// status row holds, so a truncated answer fails as well.
bool TVUVuECFICash::RespostaLegivel(int ByteStatus, int ByteErro)
{
    bool status = false;
    for (const Status& s : kStatus)
        status = status || s.byte == ByteStatus;
    bool erro = ByteErro == 0x20;
    for (const auto& e : kErros)
        erro = erro || ByteErro == e[0][0];
    return status && erro;
}

// Runs one exchange: send until acknowledged, read the answer, judge the status and error bytes,
// return the data. It throws on a refusal or an unreadable answer, and sets RespostaIncerta where
// a memory command may have been carried out all the same.
QString TVUVuECFICash::EnviaComando_ECF(const QString& cmd)
{
    // Clears LeituraLonga however the method ends, exceptions included. The flag holds for a
    // single command; left on, the next ordinary answer would be awaited with a form feed that
    // does not come.
    struct Volta {
        bool& l;
        ~Volta() { l = false; }
    } volta{LeituraLonga};
    // Cleared first so that a failed exchange does not leave the bytes of the previous command to
    // be read as its own.
    ByteACK = StatusECF = ErroECF = 0;
    ComandoEnviado.clear();
    RespostaComando.clear();
    // Set before the answer is read, because VerificaFimLeitura consults it to decide whether two
    // bytes are the whole answer.
    m_comDados = RespondeDados(cmd);
    const QString quadro = MontaQuadro(cmd);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    int falhas = 0;
    while (ByteACK != ACK) {
        ByteACK = 0;
        porta.Limpar();
        if (!TransmitirComando(quadro))
            continue;
        try {
            // A timeout surfaces as an exception and is turned into 0, which below stands for no
            // acknowledgement at all.
            ByteACK = porta.LeByte(1500);
        } catch (const EVUVuDeviceErro&) {
            ByteACK = 0;
        }
        if (ByteACK == ACK)
            break;
        // Nothing or another byte where the acknowledgement goes: the printer may have done a memory command and
        // its answer was lost or garbled, so the frame is not sent again; only a NAK says it was not taken - one
        // byte alone: with more behind it, it was noise on the line.
        const bool ruido = RecusaComRuido(ByteACK == NAK);
        // A reading may be repeated after any bad acknowledgement, since asking twice changes
        // nothing. A memory command is repeated only after a NAK without noise; otherwise a second
        // frame could, for example, sell the item twice.
        const bool incerto = ComandoMemoria && (ByteACK != NAK || ruido);
        QString msg;
        if (ByteACK == 0)
            msg = QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde (ACK = 0)");
        else if (ByteACK == NAK)
            msg = QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não reconheceu o Comando\r\n (ACK = 21)");
        else
            msg = QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                  + QStringLiteral(" inválida\r\n (ACK = %1)").arg(ByteACK);
        porta.Limpar();
        // The doubt is recorded before the throw and no retry is offered to the operator, because
        // a retry is what must not happen here.
        if (incerto) {
            RespostaIncerta = true;
            throw EVUVuECFSemResposta(msg);
        }
        // The first two failures are retried after 100 ms without asking. From the third on,
        // DoOnMsgRetentar decides; falhas is not reset, so every later failure asks again.
        if (++falhas < 3) {
            RelogioDispositivo().Pausar(100);
            continue;
        }
        if (!DoOnMsgRetentar(msg + DicaProblemaComunicacao(), QStringLiteral("LerACK")))
            throw EVUVuECFSemResposta(msg);
    }
    // Filled in only after the acknowledgement, so an empty ComandoEnviado means the printer did
    // not take the frame.
    ComandoEnviado = quadro;
    try {
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        // The frame was acknowledged before the timeout, so a memory command may be done although
        // its answer is missing.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    const QString& r = RespostaComando;
    // Yields 0 for a position outside the answer, so a short answer ends in RespostaLegivel
    // instead of an index out of range.
    auto em = [&](int i) { return i >= 0 && i < r.size() ? (r[i].unicode() & 0xFF) : 0; };
    // A long reading carries its status and error bytes behind the text, after the form feed; the
    // other answers carry them in front.
    if (LeituraLonga) {
        StatusECF = em(int(r.size()) - 2);
        ErroECF = em(int(r.size()) - 1);
    } else {
        StatusECF = em(0);
        ErroECF = em(1);
    }
    // An ordinary data answer is status, error, STX, two characters, data, ETX and two sum bytes:
    // five characters before the data and three after. An answer of 22 characters therefore yields
    // 14 of data. In a long reading the last three are the form feed, status and error. A two-byte
    // answer yields an empty text.
    const QString resultado = r.mid(5, r.size() - 3 - 5);
    // The status and error bytes lie outside the sum: bytes no printer sends are a garbled answer, not a refusal.
    if (!RespostaLegivel(StatusECF, ErroECF)) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                  + QStringLiteral(" inválida\r\n (Status = %1, Erro = %2)").arg(StatusECF).arg(ErroECF));
    }
    const QString erro = TextoErro(ErroECF);
    if (!erro.isEmpty()) {
        // A refusal is the status and error bytes alone: with more before or behind them they were noise.
        if (ComandoMemoria && !LeituraLonga && (r.size() != 2 || RecusaComRuido(true)))
            RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr
                                  + QStringLiteral("\r\n\r\nErro..: ") + erro + QStringLiteral("\r\nStatus: ")
                                  + TextoStatus(StatusECF));
    }
    // Reached only on success; the error paths leave before this pause.
    RelogioDispositivo().Pausar(IntervaloAposComando);
    return resultado;
}

// Judges whether the text read so far is a complete answer, and also takes part in the protocol:
// it acknowledges a sound data frame and asks for a damaged one again.
bool TVUVuECFICash::VerificaFimLeitura(QString& Retorno, qint64&)
{
    const int n = int(Retorno.size());
    // The status and error bytes alone answer a command without data, or refuse one; a data answer read so far
    // only to them is still coming.
    if (n == 2 && (!m_comDados || (Retorno[1].unicode() & 0xFF) != 0x20))
        return true;
    // The form feed is followed by status and error, so it must stand third from the end. No sum
    // is checked and no ACK is sent for a long reading.
    if (LeituraLonga)
        return n > 3 && (Retorno[n - 3].unicode() & 0xFF) == FF;
    // Framing alone takes eight characters, so a data answer has at least nine, with the ETX just
    // before the two sum bytes.
    if (n <= 8 || (Retorno[n - 3].unicode() & 0xFF) != ETX)
        return false;
    TVUVuDevice& porta = *Device();
    // The frame begins at index 2, behind status and error. Its body is the n - 6 characters
    // between STX and ETX; rebuilding the frame from them and comparing checks STX, ETX and sum at
    // once.
    if (MontaQuadro(Retorno.mid(3, n - 6)) == Retorno.mid(2)) {
        porta.EnviaByte(ACK);
        return true;
    }
    // A garbled answer: the printer sends it again after the NAK.
    Retorno.clear();
    // The port is cleared before the NAK goes out: leftovers would otherwise mix with the repeated
    // answer, and clearing afterwards could drop its first bytes.
    porta.Limpar();
    porta.EnviaByte(NAK);
    return false;
}

void TVUVuECFICash::Ativar()
{
    // Reading the version serves as proof that a printer answers at the other end; an empty
    // version is raised as a printer not initialised.
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr), [this] {
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    });
}

// Command "10" brings no data: the state comes from the StatusECF the exchange leaves behind. That
// byte stays available to the caller, and FechaRelatorio uses it to tell apart two statuses that
// share one state.
TVUVuECFEstado TVUVuECFICash::GetEstado()
{
    // Without an active port nothing is sent, so asking for the state before activation does not
    // fail.
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    EnviaComando(QStringLiteral("10"));
    Estado = estDesconhecido;
    for (const Status& s : kStatus)
        if (s.byte == StatusECF)
            Estado = s.estado;
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QString TVUVuECFICash::registro(const QString& Numero) { return EnviaComando(QStringLiteral("67") + Numero); }

// Register 081 holds date and time as one run of digits: "08031999143005" gives 8 March 1999,
// 14:30:05.
QDateTime TVUVuECFICash::GetDataHora()
{
    const QString r = registro(QStringLiteral("081"));
    return QDateTime(dataLonga(r.left(8)), QTime(r.mid(8, 2).toInt(), r.mid(10, 2).toInt(), r.mid(12, 2).toInt()));
}

// Register 002 holds two six-character counters side by side: this one starts at 7, the one of
// GetNumCOOInicial at 1.
QString TVUVuECFICash::GetNumCupom() { return pos(registro(QStringLiteral("002")), 7, 6); }
QString TVUVuECFICash::GetNumCOOInicial() { return pos(registro(QStringLiteral("002")), 1, 6); }

// Asks the printer only while the cache is blank; a later change in the printer stays unseen until
// CacheNumCRO is emptied. GetNumECF, GetNumLoja and GetNumVersao work the same way.
QString TVUVuECFICash::GetNumCRO()
{
    if (CacheNumCRO.trimmed().isEmpty())
        CacheNumCRO = registro(QStringLiteral("000"));
    return CacheNumCRO;
}

QString TVUVuECFICash::GetNumECF()
{
    if (CacheNumECF.trimmed().isEmpty())
        CacheNumECF = registro(QStringLiteral("086"));
    return CacheNumECF;
}

QString TVUVuECFICash::GetNumLoja()
{
    if (CacheNumLoja.trimmed().isEmpty())
        CacheNumLoja = registro(QStringLiteral("085"));
    return CacheNumLoja;
}

QString TVUVuECFICash::GetNumVersao()
{
    if (CacheNumVersao.isEmpty())
        CacheNumVersao = registro(QStringLiteral("089"));
    return CacheNumVersao;
}

QString TVUVuECFICash::GetNumSerie() { return registro(QStringLiteral("091")); }
QString TVUVuECFICash::GetCNPJ() { return registro(QStringLiteral("094")); }
QString TVUVuECFICash::GetIE() { return registro(QStringLiteral("095")); }
QString TVUVuECFICash::GetNumCRZ() { return registro(QStringLiteral("001")); }
QString TVUVuECFICash::GetNumGNF() { return registro(QStringLiteral("003")); }
QString TVUVuECFICash::GetNumCCF() { return registro(QStringLiteral("004")); }
QString TVUVuECFICash::GetNumGRG() { return registro(QStringLiteral("005")); }
QString TVUVuECFICash::GetNumCDC() { return registro(QStringLiteral("008")); }

// The answer gives cents: "00000000012345" becomes 123.45. numeroLido throws on a damaged field,
// which matters because peloSubtotal compares this value and a false 0 would look like a change.
double TVUVuECFICash::GetSubTotal() { return double(numeroLido(pos(EnviaComando(QStringLiteral("2E")), 1, 14))) / 100; }
// Taken from the same answer as the subtotal, 28 characters further on.
double TVUVuECFICash::GetTotalPago() { return double(numeroLido(pos(EnviaComando(QStringLiteral("2E")), 29, 14))) / 100; }
double TVUVuECFICash::GetGrandeTotal() { return valor(registro(QStringLiteral("009"))); }
double TVUVuECFICash::GetVendaBruta() { return valor(registro(QStringLiteral("010"))); }
double TVUVuECFICash::GetTotalCancelamentos() { return valor(registro(QStringLiteral("011"))); }
double TVUVuECFICash::GetTotalDescontos() { return valor(registro(QStringLiteral("012"))); }
double TVUVuECFICash::GetTotalAcrescimos() { return valor(registro(QStringLiteral("013"))); }

// Adds the amounts of two registers and rounds to the cent, so that binary fractions do not show:
// 0.1 + 0.2 comes out as 0.3, not 0.30000000000000004.
double TVUVuECFICash::soma2(const char* a, const char* b)
{
    return std::round((valor(pos(registro(QLatin1String(a)), 8, 13)) + valor(pos(registro(QLatin1String(b)), 8, 13))) * 100)
           / 100;
}

double TVUVuECFICash::GetTotalSubstituicaoTributaria() { return soma2("036", "037"); }
double TVUVuECFICash::GetTotalIsencao() { return soma2("038", "039"); }
double TVUVuECFICash::GetTotalNaoTributado() { return soma2("040", "041"); }

QDateTime TVUVuECFICash::GetDataMovimento() { return QDateTime(dataLonga(registro(QStringLiteral("083")).left(8)), QTime(0, 0)); }

// Register 082 is a row of flags. The drawer and daylight saving flags are true on '1', the low
// paper flag on '0'.
bool TVUVuECFICash::GetGavetaAberta() { return car(registro(QStringLiteral("082")), 1) == u'1'; }
bool TVUVuECFICash::GetPoucoPapel() { return car(registro(QStringLiteral("082")), 2) == u'0'; }
bool TVUVuECFICash::GetHorarioVerao() { return car(registro(QStringLiteral("082")), 3) == u'1'; }

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFICash::identificaConsumidor()
{
    TVUVuECFConsumidor& c = Consumidor();
    // Called both on opening and on closing a document. What went out on opening is not sent
    // again, while a consumer filled in during the sale still goes out before the closing.
    if (c.Enviado() || c.Documento().trimmed().isEmpty())
        return;
    QString d;
    for (QChar x : c.Documento().trimmed())
        if (x.isDigit())
            d += x;
    // Both layouts fill 32 characters: up to 11 digits become 000.000.000-00 behind 18 blanks,
    // more digits become 00.000.000/0000-00 followed by 14 blanks.
    const QString doc = d.size() < 12
                            ? QString(18, u' ') + d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2)
                            : d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2)
                                  + QString(14, u' ');
    const QString cmd = QStringLiteral("2C") + preenche(c.Nome(), 30) + preenche(c.Endereco(), 79) + doc;
    LinhaAntesDoFechamento(QStringLiteral("se o consumidor foi impresso no documento"),
                           [&] { return EnviaComandoComTimeOut(cmd, 5); });
    // Marked only after the line went through; if sending throws, the consumer stays pending and
    // the next call tries again.
    c.SetEnviado(true);
}

// ---- commands that change the printer's memory ----------------------------------------------------------------

QString TVUVuECFICash::memoria(const QString& Nome, const QString& Comando, int Segundos,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    // The sending step and the check are handed over separately. Segundos 0 means the normal
    // timeout; Verificar is the text that says what is to be looked up on the printer when the
    // result stays open.
    return ExecutarComandoMemoria(
        Nome, [&] { return Segundos > 0 ? EnviaComandoComTimeOut(Comando, Segundos) : EnviaComando(Comando); },
        Conferir, Verificar);
}

// Builds a check that asks for the status and looks it up in two sets, Feito first. The lambda
// keeps the bare pointers, so the sets must outlive it, as the constants above do.
std::function<TVUVuECFConferencia()> TVUVuECFICash::pelaSituacao(const char* Feito, const char* NaoFeito)
{
    return [this, Feito, NaoFeito] {
        EnviaComando(QStringLiteral("10"));
        const char s = char(StatusECF);
        // strchr also finds the terminating zero of a string, so without the test for 0 a missing
        // status would match any set and count as done.
        if (s != 0 && std::strchr(Feito, s))
            return TVUVuECFConferencia::Feito;
        if (s != 0 && std::strchr(NaoFeito, s))
            return TVUVuECFConferencia::NaoFeito;
        return TVUVuECFConferencia::Desconhecido;
    };
}

// Fits commands that move the subtotal. An amount too small to show there needs another answer,
// which is why VendeItem tests AbaixoDoCentavo first.
std::function<TVUVuECFConferencia()> TVUVuECFICash::peloSubtotal()
{
    return ConferirPelaMudanca([this] { return GetSubTotal(); });
}

// Turns a field into a number or throws: "000123" gives 123, while "12A" or an empty field is an
// invalid answer. If that happens within a memory command, the result is marked as uncertain.
qint64 TVUVuECFICash::numeroLido(const QString& Campo)
{
    // A number the answer does not hold is no number: never 0.
    bool ok = false;
    const qint64 n = Campo.trimmed().toLongLong(&ok);
    if (!ok) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                  + QStringLiteral(" inválida\r\n (\"") + Campo + QStringLiteral("\" não é número)"));
    }
    return n;
}

// Fits commands that print a document of their own: the document counter moves when they are done,
// even where the status before and after is the same.
std::function<TVUVuECFConferencia()> TVUVuECFICash::peloCOO()
{
    return ConferirPeloContador([this] { return int(numeroLido(GetNumCupom())); });
}

void TVUVuECFICash::AbreCupom()
{
    UltimoAvisoPoucoPapel = 0;
    // Status '1' or '2' proves the coupon open, '0' or 'H' proves it was not opened; any other
    // status leaves the question undecided.
    memoria(QStringLiteral("abertura do cupom"), QStringLiteral("200"), 10, pelaSituacao(kVenda, kLivre),
            QStringLiteral("se há um cupom aberto na impressora"));
    // Zero stands for an open coupon without items, so the first sale confirmed through the
    // subtotal becomes item 1. It is set only once the opening has succeeded.
    m_ultimoItem = 0;
    identificaConsumidor();
}

void TVUVuECFICash::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // The quantity travels as thousandths in seven digits: 9999 becomes 9999000 and still fits,
    // 10000 would need eight.
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    // Chooses how many decimals the price is sent with: 2.50 gives 2 and 1.999 gives 3. The
    // tolerance keeps the rounding error of a double from being taken for a third decimal.
    const int d = std::abs(ValorUnitario - std::round(ValorUnitario * 100) / 100) > 1e-9 ? 3 : 2;
    const QString item = QStringLiteral("se o item \"") + Descricao.trimmed().left(28) + QStringLiteral("\" foi registrado");
    // The printer keeps no item counter: a sale shows in the subtotal, unless the item is worth less than the cent
    // the subtotal can show (the printer may well keep it at 0,00). Until the printer names this item, or the
    // subtotal tells it, the item's number is not known.
    auto conferir = AbaixoDoCentavo(Qtd * ValorUnitario) ? [] { return TVUVuECFConferencia::Desconhecido; } : peloSubtotal();
    const int anterior = m_ultimoItem;
    // -1 means the number of the last item is unknown. It is set before sending, so it remains if
    // the result stays uncertain; the other exceptions restore the previous number.
    m_ultimoItem = -1;
    QString r;
    try {
        // The fields have fixed widths, with the number of decimals sent right after the price. A
        // quantity of 1.5 goes as "0001500".
        r = memoria(QStringLiteral("venda do item"),
                    QStringLiteral("21") + preenche(Codigo, 14) + preenche(Descricao, 28) + num(std::llround(Qtd * 1000), 7)
                        + preenche(Unidade, 3) + num(escala(ValorUnitario, d), 8) + QString::number(d) + AliquotaECF,
                    7, conferir, item);
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (...) {
        // Refused: no item was sold, the last one stands.
        m_ultimoItem = anterior;
        throw;
    }
    // The answer names the item; a sale told done by the subtotal is the one after the last this driver saw.
    const int numero = r.isEmpty() ? (anterior >= 0 ? anterior + 1 : -1) : int(inteiro(r.left(3)));
    // An answer starting with "007" gives 7; an empty one after item 6 also gives 7; an empty one
    // while the last number was unknown gives -1. It is stored before the discount, so a failing
    // discount does not lose it.
    m_ultimoItem = numero;
    if (ValorDescontoAcrescimo > 0) {
        // The item is already sold here, but the discount command must name it. Rather than apply
        // a discount to a guessed item, the method stops and reports the state as uncertain.
        if (numero <= 0)
            throw EVUVuECFEstadoIncerto(QStringLiteral("A impressora ") + ModeloStr
                                        + QStringLiteral(" não informou o número do item \"") + Descricao.trimmed()
                                        + QStringLiteral("\": o desconto ou acréscimo não foi enviado."));
        const bool desconto = DescontoAcrescimo == u"D", percentual = TipoDescontoAcrescimo == u"%";
        // Codes by kind: '1' percentage discount, '2' discount in money, '3' percentage surcharge,
        // '4' surcharge in money.
        const QChar tipo = percentual ? (desconto ? u'1' : u'3') : (desconto ? u'2' : u'4');
        // The field is 16 digits wide in both cases, four for the percentage and twelve for the
        // amount, with the part not in use filled with zeros.
        const QString v = percentual ? num(escala(ValorDescontoAcrescimo), 4) + QString(12, u'0')
                                     : QStringLiteral("0000") + num(escala(ValorDescontoAcrescimo), 12);
        // Like the sale, a discount worth less than the cent may leave the subtotal as it was.
        const double valor = percentual ? Qtd * ValorUnitario * ValorDescontoAcrescimo / 100 : ValorDescontoAcrescimo;
        auto conferirDesconto = AbaixoDoCentavo(valor) ? [] { return TVUVuECFConferencia::Desconhecido; } : peloSubtotal();
        memoria(QStringLiteral("desconto/acréscimo do item"), QStringLiteral("26") + tipo + v + num(numero, 3), 4,
                conferirDesconto, QStringLiteral("se o desconto ou acréscimo do item %1 foi registrado").arg(numero));
    }
}

void TVUVuECFICash::CancelaItemVendido(int NumItem)
{
    memoria(QStringLiteral("cancelamento do item"), QStringLiteral("25") + num(NumItem, 3), 10, peloSubtotal(),
            QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFICash::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // The sign picks the direction: a positive value sends code '4' as a surcharge, a negative one
    // code '2' as a discount, and the amount goes without sign. For zero nothing is sent.
    if (DescontoAcrescimo != 0)
        memoria(QStringLiteral("totalização do cupom"),
                QStringLiteral("27") + (DescontoAcrescimo > 0 ? u'4' : u'2') + QStringLiteral("0000")
                    + centavos(std::abs(DescontoAcrescimo), 12),
                0, peloSubtotal(), QStringLiteral("se o desconto ou acréscimo do subtotal foi registrado"));
}

void TVUVuECFICash::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString&, bool, int)
{
    // Checked by the total paid, which a payment raises, and not by the subtotal that the item
    // commands use.
    memoria(QStringLiteral("pagamento"), QStringLiteral("22") + CodFormaPagto + centavos(Valor, 13), 0,
            ConferirPelaMudanca([this] { return GetTotalPago(); }),
            QStringLiteral("o total pago do cupom (pagamento de %1)").arg(FormatFloat(QLatin1String(kFormatoDinheiro), Valor)));
}

void TVUVuECFICash::linhasFechamento(const QString& Comando, const QString& Observacao)
{
    // Each block is sent on its own. The text named to the operator is the first line of the
    // block, without the '0' that precedes it.
    for (const QString& b : BlocosFechamento(Observacao))
        LinhaAntesDoFechamento(VerificarLinha(b.mid(1, 48)), [&] { return EnviaComandoComTimeOut(Comando + b, 6); });
}

// Wraps the text to at most eight lines and packs them in blocks of four, each line being a '0'
// and 48 characters, 196 per block. Five lines make two blocks, the second filled up with blank
// lines.
QStringList TVUVuECFICash::BlocosFechamento(const QString& Observacao) const
{
    QStringList l = AjustaLinhas(Observacao, Colunas, 8).split(u'\n');
    // Splitting an empty text or one with a final line break leaves an empty last entry, which
    // would otherwise print as a blank line.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    QStringList blocos;
    for (int de = 0; de < l.size(); de += 4) {
        QString b;
        // value(i) gives an empty text past the end of the list, so the last block gets its full
        // four lines.
        for (int i = de; i < de + 4; ++i)
            b += u'0' + preenche(l.value(i), 48);
        blocos << b;
    }
    return blocos;
}

void TVUVuECFICash::FechaCupom(const QString& Observacao, int)
{
    // The order matters: message lines and consumer belong to the coupon and must go out before
    // command "17" closes it.
    linhasFechamento(QStringLiteral("23"), Observacao);
    identificaConsumidor();
    // Free again means closed; a payment status means the closing did not happen.
    memoria(QStringLiteral("fechamento do cupom"), QStringLiteral("17"), 5, pelaSituacao(kLivre, kPagamento),
            QStringLiteral("se o cupom foi fechado"));
    m_ultimoItem = -1;
}

void TVUVuECFICash::CancelaCupom(int)
{
    // A report or linked receipt printed after the last coupon is closed first, through its own conference: the
    // printer cancels no coupon inside it. A closing left unknown stops here, so nothing is cancelled blind.
    TVUVuECFEstado estado = ExecutarLeitura([this] { return GetEstado(); });
    if (estado == estRelatorio) {
        FechaRelatorio();
        // FechaRelatorio returned without an exception, so the report is closed and the coupon to
        // cancel is the last one issued.
        estado = estLivre;
    }
    // With no coupon open the printer is free before and after the cancellation, so the status
    // cannot tell it done; the document counter can. An open coupon is the opposite case and is
    // checked by the status.
    if (estado == estLivre)
        memoria(QStringLiteral("cancelamento do último cupom"), QStringLiteral("2A"), 20, peloCOO(),
                QStringLiteral("se o último cupom foi cancelado"));
    else
        memoria(QStringLiteral("cancelamento do cupom"), QStringLiteral("29"), 8, pelaSituacao(kLivre, kCupom),
                QStringLiteral("se o cupom foi cancelado"));
    m_ultimoItem = -1;
}

void TVUVuECFICash::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    memoria(QStringLiteral("abertura do comprovante não fiscal"), QStringLiteral("30"), 10,
            pelaSituacao(kNaoFiscal, kLivre), QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
    // A document number passed in replaces the one on record and keeps name and address; a blank
    // one leaves the consumer as it was set. It must come before identificaConsumidor, which sends
    // it.
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor().AtribuiConsumidor(CPF_CNPJ, Consumidor().Nome(), Consumidor().Endereco());
    identificaConsumidor();
}

void TVUVuECFICash::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    memoria(QStringLiteral("item não fiscal"), QStringLiteral("31") + centavos(Valor, 12) + CodCNF, 0, peloSubtotal(),
            QStringLiteral("se o item não fiscal foi registrado"));
}

void TVUVuECFICash::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo != 0)
        memoria(QStringLiteral("totalização do comprovante não fiscal"),
                QStringLiteral("37") + (DescontoAcrescimo > 0 ? u'4' : u'2') + QStringLiteral("0000")
                    + centavos(std::abs(DescontoAcrescimo), 12),
                0, peloSubtotal(), QStringLiteral("se o comprovante não fiscal foi totalizado"));
}

void TVUVuECFICash::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString&, bool)
{
    memoria(QStringLiteral("pagamento não fiscal"), QStringLiteral("32") + CodFormaPagto + centavos(Valor, 13), 0,
            ConferirPelaMudanca([this] { return GetTotalPago(); }),
            QStringLiteral("o total pago do comprovante não fiscal"));
}

void TVUVuECFICash::FechaNaoFiscal(const QString& Observacao, int)
{
    // Same order as in FechaCupom: lines and consumer first, then the closing command.
    linhasFechamento(QStringLiteral("33"), Observacao);
    identificaConsumidor();
    memoria(QStringLiteral("fechamento do comprovante não fiscal"), QStringLiteral("18"), 5,
            pelaSituacao(kLivre, kNaoFiscal), QStringLiteral("se o comprovante não fiscal foi fechado"));
}

void TVUVuECFICash::CancelaNaoFiscal()
{
    // An open receipt is cancelled and checked by status. Otherwise the last one issued is
    // cancelled, and since the printer may then be free before and after, the counter decides.
    if (GetEstado() == estNaoFiscal)
        memoria(QStringLiteral("cancelamento do comprovante não fiscal"), QStringLiteral("38"), 16,
                pelaSituacao(kLivre, kNaoFiscal), QStringLiteral("se o comprovante não fiscal foi cancelado"));
    else
        memoria(QStringLiteral("cancelamento do último comprovante não fiscal"), QStringLiteral("39"), 16, peloCOO(),
                QStringLiteral("se o último comprovante não fiscal foi cancelado"));
}

void TVUVuECFICash::movimento(const QString&, double Valor, const QString& Obs, const QString& DescricaoCNF,
                              const QString& DescricaoFPG)
{
    // Receipt and payment form are both looked up before anything is sent, so an unknown name
    // fails without touching the printer.
    TVUVuECFComprovanteNaoFiscal* c = AchaCNFDescricao(DescricaoCNF, true, true);
    if (!c)
        throw EVUVuECFErro(QStringLiteral("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"") + DescricaoCNF
                           + u'"');
    TVUVuECFFormaPagamento* f = AchaFPGDescricao(DescricaoFPG);
    if (!f)
        throw EVUVuECFErro(QStringLiteral("Não existe nenhuma Forma de Pagamento cadastrada como: \"") + DescricaoFPG
                           + u'"');
    // A single command prints the whole receipt, so the counter tells it done. It has room for one
    // block: the first four lines of Obs go out, or none when the text is empty.
    memoria(QStringLiteral("sangria/suprimento"),
            QStringLiteral("41") + c->Indice + f->Indice + centavos(Valor, 13) + BlocosFechamento(Obs).value(0), 15,
            peloCOO(), QStringLiteral("se o comprovante de ") + c->Descricao + QStringLiteral(" foi impresso"));
}

void TVUVuECFICash::Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                            int)
{
    movimento(QStringLiteral("41"), Valor, Obs, DescricaoCNF, DescricaoFPG);
}

void TVUVuECFICash::Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF,
                               const QString& DescricaoFPG, int)
{
    // The usual name is swapped for the receipt name looked up in the printer's table, whatever
    // its case. Withdrawal and supply use the same command; the index of the receipt found is what
    // sets them apart.
    const QString cnf = DescricaoCNF.trimmed().toUpper() == u"SUPRIMENTO" ? QStringLiteral("FUNDO DE CAIXA") : DescricaoCNF;
    movimento(QStringLiteral("41"), Valor, Obs, cnf, DescricaoFPG);
}

void TVUVuECFICash::AbreGaveta() { EnviaComando(QStringLiteral("45")); }
void TVUVuECFICash::LeituraX()
{
    memoria(QStringLiteral("leitura X"), QStringLiteral("510"), 50, peloCOO(), QStringLiteral("se a leitura X foi impressa"));
}

QStringList TVUVuECFICash::leituraLonga(const QString& Comando, int TimeOut)
{
    // Must be set right before each long reading, because EnviaComando_ECF clears it on its way
    // out.
    LeituraLonga = true;
    QString r = EnviaComandoComTimeOut(Comando, TimeOut);
    // Zero bytes become blanks, not nothing, so the columns of the printed text keep their places.
    r.replace(QChar(0), u' ');
    // The pair \r\n comes first in the expression so that it counts as one line break; otherwise
    // each would add an empty line.
    return r.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFICash::LeituraXSerial(QStringList& Linhas)
{
    // Emptied beforehand, so a reading that fails does not leave old lines behind.
    Linhas.clear();
    Linhas = leituraLonga(QStringLiteral("650"), 20);
}

void TVUVuECFICash::ReducaoZ(const QDateTime& DataHora)
{
    // Two characters for the clock adjustment: direction and seconds. "00" asks for none and is
    // also what goes out when DataHora is invalid, in which case the clock is not even read.
    QString ajuste = QStringLiteral("00");
    if (DataHora.isValid()) {
        const QDateTime relogio = GetDataHora();
        // The adjustment is capped at 5 seconds. With DataHora 14:30:00 and the printer at
        // 14:30:12 the difference of 12 becomes 5 and ajuste is "15"; with the printer 3 seconds
        // behind it is "03".
        const qint64 s = std::min<qint64>(std::abs(DataHora.secsTo(relogio)), 5);
        if (s != 0)
            ajuste = (DataHora <= relogio ? u'1' : u'0') + QString::number(s);
    }
    // The reduction counter is compared here, the one number that speaks of this operation itself.
    memoria(QStringLiteral("redução Z"), QStringLiteral("72") + ajuste, 50,
            ConferirPeloContador([this] { return int(numeroLido(GetNumCRZ())); }), QStringLiteral("se a redução Z foi impressa"));
}

void TVUVuECFICash::MudaHorarioVerao() { EnviaComandoComTimeOut(QStringLiteral("71"), 3); }

void TVUVuECFICash::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    // Command "71" carries no target value and just switches, so the present setting must be read
    // first; sending it blindly could turn the setting the wrong way.
    if (GetHorarioVerao() != EHorarioVerao)
        MudaHorarioVerao();
}

// A report or linked receipt opened puts the printer in it (status "B" or "F"); still free, it was not opened.
void TVUVuECFICash::AbreRelatorioGerencial(int)
{
    memoria(QStringLiteral("abertura do relatório gerencial"), QStringLiteral("5601"), 50, pelaSituacao(kRelatorio, kLivre),
            QStringLiteral("se há um relatório gerencial aberto na impressora"));
}
void TVUVuECFICash::LinhaRelatorioGerencial(const QString& Linha, int) { ImprimirLinhaALinha(Linha, QStringLiteral("570")); }

void TVUVuECFICash::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double Valor)
{
    memoria(QStringLiteral("abertura do cupom vinculado"),
            QStringLiteral("47") + CodFormaPagto + QStringLiteral("01") + centavos(Valor, 13) + COO, 0,
            pelaSituacao(kVinculado, kLivre), QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

void TVUVuECFICash::LinhaCupomVinculado(const QString& Linha) { ImprimirLinhaALinha(Linha, QStringLiteral("420")); }

void TVUVuECFICash::FechaRelatorio()
{
    // Returns quietly when no report is open, so callers may use it without asking first.
    if (ExecutarLeitura([this] { return GetEstado(); }) != estRelatorio)
        return;
    // Uses the status byte left by the GetEstado just made. It must be read before memoria sends
    // the next command, which overwrites StatusECF.
    const bool vinculado = StatusECF != 'B';
    memoria(QStringLiteral("fechamento do relatório"), vinculado ? QStringLiteral("43") : QStringLiteral("58"), 0,
            pelaSituacao(kLivre, vinculado ? kVinculado : kRelatorio), QStringLiteral("se o relatório foi fechado"));
}

void TVUVuECFICash::PulaLinhas(int NumLinhas)
{
    // Zero stands for the configured LinhasEntreCupons. The field has two digits, hence the cap:
    // 150 lines are sent as "4499".
    EnviaComando(QStringLiteral("44") + num(std::min(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas, 99), 2));
}

// The printed reading is a document of its own: its COO read before tells it done.
void TVUVuECFICash::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    // The waiting time grows with the range, one second per reduction on top of 60: reductions 1
    // to 100 allow 159 seconds.
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("54") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4) + (Simplificada ? u'1' : u'0'),
            ReducaoFinal - ReducaoInicial + 60, peloCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFICash::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                bool Simplificada)
{
    // Here the extra seconds are the days between the two dates, so a span of 30 days allows 90
    // seconds.
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("55") + DataInicial.toString(QStringLiteral("ddMMyyyy"))
                + DataFinal.toString(QStringLiteral("ddMMyyyy")) + (Simplificada ? u'1' : u'0'),
            int(DataInicial.date().daysTo(DataFinal.date())) + 60, peloCOO(),
            QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFICash::LeituraMemoriaFiscalSerialPorData(const QDateTime&, const QDateTime&, QStringList& Linhas, bool)
{
    // Linhas is assigned only after the reading has succeeded; on an exception it keeps its
    // earlier content, unlike in LeituraXSerial.
    Linhas = leituraLonga(QStringLiteral("660"), 20);
}

void TVUVuECFICash::LeituraMemoriaFiscalSerialPorReducao(int, int, QStringList& Linhas, bool)
{
    Linhas = leituraLonga(QStringLiteral("660"), 20);
}

void TVUVuECFICash::IdentificaOperador(const QString& Nome)
{
    // Reads the current operator first to spare a needless command. The name is trimmed and put in
    // capitals only for the comparison.
    const QString atual = registro(QStringLiteral("090"));
    if (Nome.trimmed().toUpper() != atual.trimmed())
        EnviaComando(QStringLiteral("70") + preenche(Nome, 10));
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFICash::CarregaAliquotas()
{
    // The base method runs first, then the entries are added to ListaAliquotas.
    TVUVuECFClass::CarregaAliquotas();
    try {
        // Registers 019 to 035 are the rate positions; one whose first character is neither 'T'
        // nor 'S' is passed over.
        for (int i = 19; i <= 35; ++i) {
            const QString r = registro(num(i, 3));
            const QChar tipo = car(r, 1);
            if (tipo != u'T' && tipo != u'S')
                continue;
            auto* a = new TVUVuECFAliquota;
            // The index follows from the register number: 019 with type 'T' gives "T01", 035 gives
            // "T17".
            a->Indice = tipo + num(i - 18, 2);
            a->SetTipo(tipo);
            a->Aliquota = pos(r, 2, 5).trimmed().replace(u',', u'.').toDouble();
            a->Total = valor(pos(r, 8, 13));
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        // A table read halfway is dropped, so that it is not taken for a complete one later.
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFICash::ProgramaAliquota(double, QChar, const QString&)
{
    throw EVUVuECFErro(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" só permite programação de Aliquotas")
                       + QStringLiteral(" em Estado de Intervenção técnica."));
}

// Rewrites AliquotaICMS into the form for the printer and returns the matching table entry. The
// caller must use the changed text, not just the result.
TVUVuECFAliquota* TVUVuECFICash::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    QString t = AliquotaICMS.trimmed().toUpper();
    // Drops the doubled T so that "TT01" and "T01" follow the same path.
    if (t.startsWith(QLatin1String("TT")))
        t = t.mid(1);
    const QChar c = t.isEmpty() ? QChar() : t[0];
    // These three kinds have no table entry: the text becomes for example "F1" filled to seven
    // characters, and nullptr here does not mean an error.
    if (c == u'F' || c == u'I' || c == u'N') {
        AliquotaICMS = preenche(QString(c) + u'1', 7);
        return nullptr;
    }
    // A type with a position is brought to the index form for the base search: "T1" becomes "TT01"
    // and "S3" becomes "TS03".
    if (c == u'S' || c == u'T')
        t = (c == u'S' ? QStringLiteral("TS") : QStringLiteral("TT")) + t.mid(1, 2).rightJustified(2, u'0');
    AliquotaICMS = t;
    TVUVuECFAliquota* a = TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    // Once found, the text is built from the rate itself: type T at 7 percent gives "T07,00%",
    // seven characters as in the branch above.
    if (a)
        AliquotaICMS = QString(a->Tipo()) + QStringLiteral("%1").arg(a->Aliquota, 5, 'f', 2, QChar(u'0')).replace(u'.', u',')
                       + u'%';
    return a;
}

void TVUVuECFICash::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        // Registers 065 to 074 become indexes "01" to "10". A blank description is an unused
        // position and is skipped, so the place in the list may differ from Indice; commands must
        // send Indice.
        for (int i = 65; i <= 74; ++i) {
            const QString r = registro(num(i, 3));
            const QString d = pos(r, 16, 15).trimmed();
            if (d.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(i - 64, 2);
            f->Descricao = d;
            f->Total = valor(pos(r, 1, 14));
            f->PermiteVinculado = car(r, 31) == u'1';
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFICash::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    // Reloaded before counting, so that the next position is worked out from what the printer
    // holds now: with three forms loaded a blank Posicao becomes "04". The reload after the
    // command makes the new form visible.
    RecarregarTabela(TTabelaECF::FormasPagamento);
    const QString p = Posicao.trimmed().isEmpty() ? num(FormasPagamento()->Count() + 1, 2) : Posicao.trimmed().rightJustified(2, u'0');
    EnviaComando(QStringLiteral("0A") + p + preenche(Descricao, 15) + (PermiteVinculado ? u'1' : u'0'));
    RecarregarTabela(TTabelaECF::FormasPagamento);
}

void TVUVuECFICash::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        // Registers 045 to 064 become indexes "01" to "20", again passing over blank descriptions.
        // Here the total comes first, then a four-digit counter, then the description.
        for (int i = 45; i <= 64; ++i) {
            const QString r = registro(num(i, 3));
            const QString d = pos(r, 19, 15).trimmed();
            if (d.isEmpty())
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i - 44, 2);
            c->Descricao = d;
            c->Total = valor(pos(r, 1, 13));
            c->Contador = int(inteiro(pos(r, 15, 4)));
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFICash::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    const QString p = Posicao.trimmed().isEmpty() ? num(ComprovantesNaoFiscais()->Count() + 1, 2)
                                                  : Posicao.trimmed().rightJustified(2, u'0');
    const QString t = Tipo.trimmed();
    // A blank type or "+" is sent as '1', anything else as '2'.
    EnviaComando(QStringLiteral("09") + p + (t.isEmpty() || t == u"+" ? u'1' : u'2') + preenche(Descricao, 15));
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

} // namespace tavoren
