/*
 * Turns coupon, report and register operations into text commands for a fiscal printer and judges
 * every answer before it is believed. Commands pass through enviar, which leaves the expected
 * length in TamanhoResposta for EnviaComando_ECF to check and VerificaFimLeitura to end the
 * reading by. Printing and selling go through memoria, which pairs the send with a way to find out
 * afterwards whether the printer did it: its state character, a register that moves or a counter.
 * EnviaComando_ECF leaves its verdict in RespostaIncerta and m_recusa, and envioDeMemoria acts on
 * it, so neither may be set out of step with the answer. Ativar empties the cached identification
 * first, since the getters read the printer only while their field is empty.
 */
#include "VUVuECFUrano.h"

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

// Trailer put at the end of each command built here. EnviaComando_ECF also recognises the state
// query by comparing the whole text with "23" plus this trailer, so a state query built
// differently would be judged as an ordinary command.
const QString X = QStringLiteral("XXXXX");
// The registers the memory commands are told by.
const QString kSubtotal = QStringLiteral("00"), kCOO = QStringLiteral("18"), kCRZ = QStringLiteral("24");
// The state characters by what they tell of the coupon.
const char* const kLivre = "v";
// These sets are searched character by character with strchr, so order does not matter but
// membership does: a character in the wrong set makes pelaSituacao report a command as done or not
// done. kCupom has to stay the union of kVenda and kPagamento, since a cancellation that failed
// may leave the coupon in either.
const char* const kVenda = "w";
const char* const kPagamento = "xy";
const char* const kCupom = "wxy";
// The hex escape stands last on purpose: it takes in any hex digits that follow it, so a letter
// from a to f added behind it would change the character.
const char* const kRelatorio = "}~\x7f";
// Every character the state query answers.
const char* const kEstados = "2vwxy|}~\x7f";

// First column is the status character, read as Latin-1; second is the message, read as UTF-8. The
// table also decides what counts as a refusal: a character absent here makes a fixed-length answer
// garbled. AbreCupom looks for part of the text of "I", so rewording that entry changes how an
// already opened coupon is handled.
const char* const kStatus[][2] = {
    {"\"", "Cancelamento inválido"}, {"#", "Abertura do Dia inválida"}, {"$", "Aliquota inexistente"},
    {"%", "Erro na gravação da Memoria Fiscal"}, {"'", "Erro na gravação da Memoria Fiscal"},
    {")", "Erro na gravação da Memoria Fiscal"}, {"(", "Impressora em intervenção técnica"},
    {"*", "Indice de Aliquota inválido"}, {",", "Desconto Inválido"}, {"=", "Desconto Inválido"},
    {"/", "Violaçao da memoria RAM"}, {"0", "Comando aceito apenas durante Interveção Técnica"},
    {"2", "Fechamendo do dia (Redução Z) não realizada"}, {"3", "Fechamendo do dia (Redução Z) já realizada"},
    {"4", "Comando fora da sequência"}, {"5", "Venda não iniciada (Abra o Cupom)"}, {"6", "Não houve pagamento"},
    {"7", "Cupom já totalizado"}, {"8", "Comando inexistente"}, {"9", "TimeOut de transmissão de Comando"},
    {"?", "Cancelamento de Cupom Inválido"}, {"A", "Alteração do Horário de Verão não permitida nesse momento"},
    {"B", "Aliquota já programada"}, {"E", "Memória fiscal cheia"}, {"G", "Código de Produto inválido"},
    {"H", "Limite do Valor Total por Item ultrapassado"}, {"I", "Cabeçalho já impresso"},
    {"J", "Alteração do Horário de Verão, somente após Redução Z"},
    {"K", "Alteração do Horário de Verão, permitida apenas 1 vez ao dia"}, {"L", "Relógio Inconsistente"},
    {"R", "Falta Papel para autenticar documento"}, {"S", "Não há item a descontar"},
    {"T", "Item a cancelar inexistente"}, {"U", "Item já cancelado"}, {"W", "Falta de Papel"},
    {"X", "Acrescimo no SubTotal inválido"}, {"Y", "Desconto no SubTotal inválido"},
    {"[", "Total do Item Vendido resulta em Zero"}, {"]", "Indice de Forma de Pagamento inválido"},
    {"^", "Indice de Forma de Pagamento já programado"}, {"`", "Limite de autenticação alcançado"},
    {"a", "Indice de Forma de Pagamento não programado"}, {"b", "Valor Unitário inválido"},
    {"c", "Quantidade inválida"}, {"d", "Aliquota inválida"}, {"i", "Vinculado não encontrado"},
    {"j", "Valor da Aliquota inválido"}, {"m", "Número de Vinculados por cupom, excedido"}, {"n", "Vinculado cheio"},
    {"o", "Acrescimo financeiro não habilitado"},
};

// Lenient reading of a decimal with comma, rounded to cents: "1234,56" gives 1234.56, and blank or
// unreadable text gives 0. Where a 0 could be taken for a real reading, valorLido is used instead.
double numero(QString t)
{
    t = t.trimmed();
    bool ok = false;
    const double v = t.replace(u',', u'.').toDouble(&ok);
    return ok ? std::round(v * 100) / 100 : 0;
}

} // namespace

TVUVuECFUrano::TVUVuECFUrano(TVUVuECF* o) : TVUVuECFClass(o)
{
    // Set here and again in Ativar, so RTS/CTS is in force on activation even if the device's
    // setting was changed in between.
    Device()->HandShake = hsRTS_CTS;
    ModeloStr = QStringLiteral("Urano");
    PrefixoArquivoCAT52 = QStringLiteral("UR");
}

// An empty text means success, and EnviaComando_ECF relies on that to tell "!" from an error. A
// character outside the table is shown by its decimal code with at least two digits, so "k" gives
// 107.
QString TVUVuECFUrano::DescricaoStatus(QChar Status)
{
    if (Status == u'!')
        return {};
    if (Status.unicode() == 0)
        return QStringLiteral("Nenhuma resposta do ECF");
    for (const auto& s : kStatus)
        if (QString(Status) == QString::fromLatin1(s[0]))
            return QString::fromUtf8(s[1]);
    return QStringLiteral("Erro retornado pelo ECF: %1").arg(Status.unicode(), 2, 10, QChar(u'0'));
}

// Kept apart from DescricaoStatus because that one has a text for unknown characters too, while
// here an unknown character must be told from a real refusal.
bool TVUVuECFUrano::StatusConhecido(QChar Status)
{
    if (Status == u'!')
        return true;
    for (const auto& s : kStatus)
        if (QString(Status) == QString::fromLatin1(s[0]))
            return true;
    return false;
}

// The length is stored before sending because the reading depends on it, and EnviaComando_ECF sets
// it back to 0 afterwards. It counts data bytes without the status character. A TimeOut of 0 or
// less means the standard time-out.
QString TVUVuECFUrano::enviar(const QString& Cmd, int Tamanho, int TimeOut)
{
    TamanhoResposta = Tamanho;
    return TimeOut > 0 ? EnviaComandoComTimeOut(Cmd, TimeOut) : EnviaComando(Cmd);
}

// Sends one framed command, waits for the answer and returns its data without the status
// character; the state and paper queries return their single character as it is. It throws on a
// time-out, a garbled answer or a refusal. For a memory command RespostaIncerta is also raised
// wherever the printer may have done the work although no clear answer came back.
QString TVUVuECFUrano::EnviaComando_ECF(const QString& cmd)
{
    // Resets the expected length on every way out, exceptions included, so a length set for one
    // command never carries over to the next.
    struct Volta {
        int& t;
        ~Volta() { t = 0; }
    } volta{TamanhoResposta};
    ComandoEnviado.clear();
    RespostaComando.clear();
    // Cleared before anything is sent: a time-out or garbled answer to this command must not be
    // taken for the previous command's refusal.
    m_recusa = false;
    const bool estado = cmd == QStringLiteral("23") + X;
    const bool semStatus = estado || cmd.startsWith(QLatin1String("27"));
    const QString quadro = cmd.isEmpty() ? QString() : b(27) + u'f' + cmd;
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    TransmitirAteEnviar(*this, quadro);
    RelogioDispositivo().Pausar(300);
    // Restarts the silence count that VerificaFimLeitura keeps for free-length answers. Left over
    // from an earlier reading, the old arrival time could end this one too early.
    m_tamanhoVisto = 0;
    m_ultimaChegada = RelogioDispositivo().AgoraMs();
    try {
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        // Silence does not prove the command was not done, so a memory command is marked uncertain
        // before the time-out goes on up.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    // The answer has no check of its own: it holds only at the length the command expects, nothing behind it (a
    // refusal is its status character alone), with a status character the printer sends. Anything else is a
    // garbled or lost answer, which may follow a command the printer did.
    const QString& r = RespostaComando;
    const QChar status = r.isEmpty() ? QChar(0) : r[0];
    // A register read expects 21 data bytes, so 22 characters are accepted, or one alone if it is
    // not "!". A lone "!" there means the data were lost, and 10 characters mean a cut answer;
    // both fail.
    const bool tamanho = semStatus ? r.size() == 1 : r.size() == TamanhoResposta + 1 || (r.size() == 1 && status != u'!');
    // The state a conference reads is one of the printer's own characters, never any byte.
    const bool conhecido = semStatus ? !ComandoMemoria || !estado || (status.unicode() != 0 && std::strchr(kEstados, char(status.unicode())))
                                     : StatusConhecido(status) || status.unicode() == 0;
    // Free-length answers skip the length, status and leftover checks, having no length to compare
    // with, but their first character still goes through DescricaoStatus below. For the others,
    // bytes still waiting on the port mean that the answer is not the one expected.
    const bool inteira = TamanhoResposta < 0 || (tamanho && conhecido && porta.BytesEsperando() == 0);
    if (!inteira) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr + QStringLiteral(" inválida"));
    }
    if (semStatus)
        return RespostaComando;
    const QString texto = DescricaoStatus(status);
    // A NUL where the status goes is no answer.
    if (status.unicode() == 0)
        RespostaIncerta = ComandoMemoria;
    if (!texto.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n") + texto;
        // Only a clear status character counts as a refusal. Paper out is left out because it does
        // not tell that the command was turned down, and a NUL is left out because RespostaIncerta
        // has just been raised for a memory command.
        m_recusa = status != u'W' && !RespostaIncerta;
        if (status != u'W')
            throw EVUVuECFSemResposta(msg);
        // Paper out is handed to the base with the message instead of being thrown here. If that
        // call returns, the command ends normally with whatever data followed the status.
        SemPapelNaResposta(msg);
    } else {
        // The pause follows accepted commands only; a refusal has already left by exception.
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return RespostaComando.mid(1);
}

// Decides for the reading loop whether the answer is whole. It only says when to stop; whether the
// content is valid is judged afterwards in EnviaComando_ECF, which is why more bytes than expected
// also end the reading here.
bool TVUVuECFUrano::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    // Data follow a "!" only: any other first character (a refusal, or noise) is the whole answer.
    if (TamanhoResposta >= 0)
        return Retorno.size() >= TamanhoResposta + 1 || (!Retorno.isEmpty() && Retorno[0] != u'!');
    // A reading of free length has no end mark: it arrives in pieces, however slowly the printer prints them, and
    // is whole once the printer has been silent for the command's whole time-out. Until then the base's deadline
    // stays past that silence, so the reading ends here rather than as a printer that does not answer.
    const qint64 agora = RelogioDispositivo().AgoraMs();
    // Growth in size is the only sign of new data, so the arrival time moves only when the length
    // differs from the one seen at the last call.
    if (Retorno.size() != m_tamanhoVisto) {
        m_tamanhoVisto = int(Retorno.size());
        m_ultimaChegada = agora;
    }
    // Before the first byte the deadline is left as it was, so a printer that says nothing still
    // ends as a time-out.
    if (Retorno.isEmpty())
        return false;
    // With a time-out of 10 seconds and the last byte at 4000 ms, the reading ends at 14000 ms and
    // the deadline is pushed to at least 15000 ms. The extra second makes this test succeed before
    // the deadline strikes.
    const qint64 fim = m_ultimaChegada + qint64(TimeOut()) * 1000;
    TempoLimite = std::max(TempoLimite, fim + 1000);
    return agora >= fim;
}

void TVUVuECFUrano::Ativar()
{
    Device()->HandShake = hsRTS_CTS;
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr, QStringLiteral("\r\n")), [this] {
        // Identification kept from an earlier activation would otherwise answer for the printer
        // now connected, and GetNumVersao below would return it without asking, proving nothing
        // about the line.
        NumVersao.clear();
        NumECF.clear();
        NumCRO.clear();
        m_documentoAberto = false;
        IdentificaConsumidorRodape = true;
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    });
}

// Registers are sent with two digits, so "5" goes as "05", and the 21 data bytes come back
// trimmed. Callers therefore cannot tell a blank register from an empty one.
QString TVUVuECFUrano::RetornaInfoECF(const QString& Registrador)
{
    return enviar(QStringLiteral("24") + Registrador.rightJustified(2, u'0') + X, 21).trimmed();
}

double TVUVuECFUrano::LeValor(const QString& Registro) { return numero(RetornaInfoECF(Registro)); }

QString TVUVuECFUrano::registroDaTabela(const QString& Registro)
{
    // The answer has no check of its own, and a table is kept: a register is taken only when read the same twice.
    const QString r = RetornaInfoECF(Registro);
    if (RetornaInfoECF(Registro) != r) {
        // When this happens inside a memory command, the two differing answers also leave that
        // command's outcome uncertain.
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Registrador %1 da impressora ").arg(Registro) + ModeloStr
                                  + QStringLiteral(" ilegível"));
    }
    return r;
}

// An inactive driver answers without touching the port. A character outside the list becomes
// estDesconhecido here, but while ComandoMemoria is set EnviaComando_ECF has already thrown for
// it.
TVUVuECFEstado TVUVuECFUrano::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    const QString r = enviar(QStringLiteral("23") + X, 0);
    switch (r.isEmpty() ? 0 : r[0].unicode()) {
    case '2': Estado = estRequerZ; break;
    case 'v': Estado = estLivre; break;
    case 'w': Estado = estVenda; break;
    case 'x': case 'y': Estado = estPagamento; break;
    case '|': Estado = estBloqueada; break;
    case '}': case '~': case 0x7F: Estado = estRelatorio; break;
    default: Estado = estDesconhecido; break;
    }
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QDateTime TVUVuECFUrano::GetDataHora()
{
    // Only the digit positions are used, whatever the separators: "31/12/24" gives day 31, month
    // 12, year 2024, the century being fixed at 2000. Unreadable text turns into zeros, and a
    // month or day of 0 gives an invalid date rather than a wrong one.
    const QString d = RetornaInfoECF(QStringLiteral("27")).left(8), h = RetornaInfoECF(QStringLiteral("28"));
    return QDateTime(QDate(2000 + d.mid(6, 2).toInt(), d.mid(3, 2).toInt(), d.left(2).toInt()),
                     QTime(h.left(2).toInt(), h.mid(3, 2).toInt(), h.mid(6, 2).toInt()));
}

QString TVUVuECFUrano::GetNumCupom() { return RetornaInfoECF(QStringLiteral("18")); }

QString TVUVuECFUrano::GetNumECF()
{
    // Read once and kept until the next Ativar. An empty answer is not kept, so the next call asks
    // again.
    if (NumECF.isEmpty())
        NumECF = RetornaInfoECF(QStringLiteral("26"));
    return NumECF;
}

QString TVUVuECFUrano::GetNumCRO()
{
    if (NumCRO.isEmpty())
        NumCRO = RetornaInfoECF(QStringLiteral("23"));
    return NumCRO;
}

QString TVUVuECFUrano::GetNumVersao()
{
    if (NumVersao.isEmpty())
        NumVersao = RetornaInfoECF(QStringLiteral("97"));
    return NumVersao;
}

QString TVUVuECFUrano::GetNumSerie() { return RetornaInfoECF(QStringLiteral("25")); }
QString TVUVuECFUrano::GetCNPJ() { return RetornaInfoECF(QStringLiteral("30")); }
QString TVUVuECFUrano::GetIE() { return RetornaInfoECF(QStringLiteral("31")); }
QString TVUVuECFUrano::GetNumCRZ() { return RetornaInfoECF(QStringLiteral("24")); }
QString TVUVuECFUrano::GetNumGNF() { return RetornaInfoECF(QStringLiteral("20")); }
QString TVUVuECFUrano::GetNumCOOInicial() { return RetornaInfoECF(QStringLiteral("17")); }
double TVUVuECFUrano::GetSubTotal() { return LeValor(QStringLiteral("00")); }
double TVUVuECFUrano::GetGrandeTotal() { return LeValor(QStringLiteral("01")); }
double TVUVuECFUrano::GetTotalCancelamentos() { return LeValor(QStringLiteral("02")); }
double TVUVuECFUrano::GetTotalDescontos() { return LeValor(QStringLiteral("04")); }
double TVUVuECFUrano::GetTotalAcrescimos() { return LeValor(QStringLiteral("05")); }
double TVUVuECFUrano::GetTotalIsencao() { return LeValor(QStringLiteral("13")); }
double TVUVuECFUrano::GetTotalNaoTributado() { return LeValor(QStringLiteral("14")); }
double TVUVuECFUrano::GetTotalSubstituicaoTributaria() { return LeValor(QStringLiteral("15")); }
// Two register reads and a subtraction; rounding removes the binary residue, as in 1000.10 -
// 999.90, which is not exactly 0.20.
double TVUVuECFUrano::GetVendaBruta() { return std::round((GetGrandeTotal() - LeValor(QStringLiteral("32"))) * 100) / 100; }
// This query answers with one bare character and no status, which is why EnviaComando_ECF exempts
// commands starting with "27" from the status check.
bool TVUVuECFUrano::GetPoucoPapel() { return enviar(QStringLiteral("271") + X) == u"1"; }

// ---- coupon -----------------------------------------------------------------------------------------------------

QString TVUVuECFUrano::memoria(const QString& Nome, const QString& Cmd, int TimeOut,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, envioDeMemoria(Cmd, TimeOut), Conferir, Verificar);
}

std::function<QString()> TVUVuECFUrano::envioDeMemoria(const QString& Cmd, int TimeOut)
{
    // A refusal is one status character with no check of its own, which noise on the line can be as well: it is
    // believed only when the printer, read back, did not do the command - then raised as it came, never sent again.
    auto recusa = std::make_shared<std::exception_ptr>();
    // The refusal sits behind a shared pointer because copies of this std::function must see the
    // same one: whichever copy is called next raises it again instead of sending the command a
    // second time.
    return [this, Cmd, TimeOut, recusa] {
        if (*recusa)
            std::rethrow_exception(*recusa);
        try {
            return enviar(Cmd, 0, TimeOut);
        } catch (const EVUVuECFSemResposta&) {
            // Time-outs and garbled answers pass through unchanged, with the uncertainty already
            // set by EnviaComando_ECF; only a clear refusal is stored.
            if (!m_recusa)
                throw;
            *recusa = std::current_exception();
            // Set although the printer seemed clear, so that the refusal is checked against the
            // printer before it is believed.
            RespostaIncerta = true;
            throw;
        }
    };
}

std::function<TVUVuECFConferencia()> TVUVuECFUrano::pelaSituacao(const char* Feito, const char* NaoFeito)
{
    // The two sets are captured as pointers, so they must outlive the returned function; the
    // constants above do.
    return [this, Feito, NaoFeito] {
        const QString r = enviar(QStringLiteral("23") + X, 0);
        const char c = r.isEmpty() ? 0 : char(r[0].unicode());
        // strchr finds the terminating NUL too, so without the test for 0 an empty answer would
        // count as done. For an opening, "w" means done, "v" not done, and "x" unknown.
        if (c != 0 && std::strchr(Feito, c))
            return TVUVuECFConferencia::Feito;
        if (c != 0 && std::strchr(NaoFeito, c))
            return TVUVuECFConferencia::NaoFeito;
        return TVUVuECFConferencia::Desconhecido;
    };
}

std::function<TVUVuECFConferencia()> TVUVuECFUrano::peloRegistro(const QString& Registro)
{
    // Reads with valorLido and not LeValor: an unreadable answer turned into 0 would look like a
    // register that moved, and a command never done would pass for done.
    return ConferirPelaMudanca([this, Registro] { return valorLido(Registro); });
}

std::function<TVUVuECFConferencia()> TVUVuECFUrano::peloContador(const QString& Registro)
{
    // Counter registers hold whole numbers, so the value is cut to int before it is compared.
    return ConferirPeloContador([this, Registro] { return int(valorLido(Registro)); });
}

double TVUVuECFUrano::valorLido(const QString& Registro)
{
    QString t = RetornaInfoECF(Registro);
    bool ok = false;
    const double v = t.replace(u',', u'.').toDouble(&ok);
    if (!ok) {
        // Raised as a missing answer, so the check fails openly instead of deciding on a number
        // nobody sent.
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Registrador %1 da impressora ").arg(Registro) + ModeloStr
                                  + QStringLiteral(" ilegível"));
    }
    return std::round(v * 100) / 100;
}

void TVUVuECFUrano::AbreCupom()
{
    try {
        memoria(QStringLiteral("abertura do cupom"), QStringLiteral("00") + X, 0, pelaSituacao(kVenda, kLivre),
                QStringLiteral("se há um cupom aberto na impressora"));
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const EVUVuECFErro& e) {
        // The printer's refusal that the header is already printed means the coupon is open, which
        // is what the caller wanted, so it counts as success. Any other error goes on.
        if (!e.Mensagem().contains(QStringLiteral("já impresso")))
            throw;
    }
    TotalPago = 0;
}

void TVUVuECFUrano::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // Both limits are tested before anything is sent, so a rejected call leaves no item on the
    // coupon.
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    if (DescontoAcrescimo == u"A" && ValorDescontoAcrescimo > 0)
        throw EVUVuECFCMDInvalido(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" não permite Acréscimo por Item"));
    QString qtd, preco, marca;
    // The mark goes with the format of the two fields before it: 0 for a whole quantity, 2 for a
    // fractional one with comma and a unit price in thousandths. Changing one of the three means
    // changing the others. AliquotaECF goes into the command as given, so it must already have the
    // width the printer expects.
    if (Qtd == std::floor(Qtd)) {
        qtd = num(qint64(Qtd), 7);
        preco = num(escala(ValorUnitario), 9);
        marca = QStringLiteral("0");
    } else {
        const QString q = num(std::llround(Qtd * 1000), 7);
        qtd = q.mid(1, 3) + u',' + q.mid(4, 3);
        preco = num(escala(ValorUnitario, 3), 9);
        marca = QStringLiteral("2");
    }
    // The printer keeps no item counter: a sale shows in the subtotal, unless the item is worth less than the cent
    // the subtotal can show.
    auto conferir = AbaixoDoCentavo(Qtd * ValorUnitario) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida)
                                                         : peloRegistro(kSubtotal);
    memoria(QStringLiteral("venda do item"),
            QStringLiteral("01") + preenche(Codigo, 13) + preenche(Descricao.left(66), 66) + qtd + preco + AliquotaECF
                + preenche(Unidade, 2) + marca + X,
            20, conferir, QStringLiteral("se o item \"") + Descricao.trimmed().left(66) + QStringLiteral("\" foi registrado"));
    // The discount is a second command, sent after the sale is registered: if it fails, the item
    // stays on the coupon at full price and the exception concerns the discount alone.
    if (ValorDescontoAcrescimo > 0) {
        // Percent times price is already in cents, as the 100 of the percentage and the 100 of the
        // cents cancel out: 10% on 2 units at 5.00 gives 10 x 5 x 2 = 100, that is 1.00. The check
        // further down needs the amount in currency and so divides by 100.
        const bool percentual = TipoDescontoAcrescimo == u"%";
        const QString d = percentual ? num(std::llround(ValorDescontoAcrescimo * ValorUnitario * Qtd), 11)
                                     : num(escala(ValorDescontoAcrescimo), 9);
        // Nor does a discount below the cent move the subtotal.
        const double valor = percentual ? ValorDescontoAcrescimo * ValorUnitario * Qtd / 100 : ValorDescontoAcrescimo;
        memoria(QStringLiteral("desconto do item"), QStringLiteral("030") + preenche(QStringLiteral("Desconto Aplicado"), 26) + d + X,
                0, AbaixoDoCentavo(valor) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida) : peloRegistro(kSubtotal),
                QStringLiteral("se o desconto do item foi registrado"));
    }
    TotalPago = 0;
}

void TVUVuECFUrano::CancelaItemVendido(int NumItem)
{
    // Cancelling lowers the subtotal, and that movement is what proves it.
    memoria(QStringLiteral("cancelamento do item"),
            QStringLiteral("02") + preenche(QStringLiteral("Item Cancelado"), 22) + num(NumItem, 3) + X, 0,
            peloRegistro(kSubtotal), QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFUrano::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                    bool ImprimeVinculado, int)
{
    // The printer does not tell what the coupon was paid; each form's total of the day (registers 52 on, by the
    // form's index) moves with a payment in it.
    bool ok = false;
    // Index 3 is checked through register 55. A code that is no number, or lies outside 0 to 9,
    // has no such register, so an unclear answer stays unknown. The code itself is sent untouched,
    // so it needs the two digits that CarregaFormasPagamento puts in Indice.
    const int indice = CodFormaPagto.trimmed().toInt(&ok);
    const auto conferir = ok && indice >= 0 && indice <= 9 ? peloRegistro(num(52 + indice, 2))
                                                           : [] { return TVUVuECFConferencia::Desconhecido; };
    memoria(QStringLiteral("pagamento"),
            QStringLiteral("04") + CodFormaPagto + preenche(Observacao, 17) + centavos(Valor, 11)
                + (ImprimeVinculado ? u'1' : u'0') + X,
            0, conferir, QStringLiteral("o total pago do cupom (pagamento de %1)").arg(FormatFloat(QLatin1String(kFormatoDinheiro), Valor)));
    // Added only once the payment went through. This sum is the driver's own, and opening,
    // selling, subtotalling, closing or cancelling sets it back to zero.
    TotalPago += std::round(Valor * 100) / 100;
}

void TVUVuECFUrano::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // Zero sends nothing to the printer. The sign picks the command and the amount goes without
    // it: 2.50 uses "090" as a surcharge, -2.50 uses "100" as a discount.
    if (DescontoAcrescimo != 0)
        memoria(QStringLiteral("totalização do cupom"),
                (DescontoAcrescimo > 0 ? QStringLiteral("090") : QStringLiteral("100")) + QString(10, u' ')
                    + centavos(std::abs(DescontoAcrescimo), 10) + X,
                0, peloRegistro(kSubtotal), QStringLiteral("se o desconto ou acréscimo do subtotal foi registrado"));
    TotalPago = 0;
}

void TVUVuECFUrano::FechaCupom(const QString& Observacao, int)
{
    // The consumer and the observation are texts of the closing no read tells: never sent again, and the closing
    // follows whatever became of them.
    const QString doc = Consumidor().Documento().trimmed();
    // The kind of document is told by length alone, counted with any punctuation typed: eleven
    // characters, the length of a bare CPF, go as 0 and any other length as 1.
    if (!doc.isEmpty())
        LinhaAntesDoFechamento(QStringLiteral("se o consumidor foi impresso no cupom"),
                               envioDeMemoria(QStringLiteral("34") + preenche(QStringLiteral("IDENTIFICACAO DO CONSUMIDOR"), 42)
                                                  + (doc.size() == 11 ? u'0' : u'1') + preenche(doc, 18) + QString(42, u' ')
                                                  + QString(42, u' ') + X,
                                              0));
    if (!Observacao.trimmed().isEmpty())
        LinhaAntesDoFechamento(VerificarLinha(Observacao), envioDeMemoria(QStringLiteral("170") + preenche(Observacao, 192) + X, 10));
    // Proven by the state: free means closed, a payment state means still open. A coupon still in
    // its sale state is in neither set and stays unknown.
    memoria(QStringLiteral("fechamento do cupom"), QStringLiteral("050") + preenche(Operador, 8) + X, 10,
            pelaSituacao(kLivre, kPagamento), QStringLiteral("se o cupom foi fechado"));
    TotalPago = 0;
}

void TVUVuECFUrano::CancelaCupom(int)
{
    // The state picks between two different cancellations, so it is read afresh, and once more
    // after a report is closed, since the closing changes it.
    TVUVuECFEstado s = ExecutarLeitura([this] { return GetEstado(); });
    // A report or linked receipt open is closed first: the cancellation is the coupon's.
    if (s == estRelatorio) {
        FechaRelatorio();
        s = ExecutarLeitura([this] { return GetEstado(); });
    }
    // Anything but a coupon open goes as the last coupon's cancellation, for the printer to take or refuse.
    if (s == estVenda || s == estPagamento)
        memoria(QStringLiteral("cancelamento do cupom"), QStringLiteral("07") + preenche(Operador, 8) + X, 20,
                pelaSituacao(kLivre, kCupom), QStringLiteral("se o cupom foi cancelado"));
    else
        memoria(QStringLiteral("cancelamento do último cupom"), QStringLiteral("081") + preenche(Operador, 8) + X, 20,
                peloContador(kCOO), QStringLiteral("se o último cupom foi cancelado"));
    TotalPago = 0;
}

// Sent directly, without a check, like the paper feed in PulaLinhas: no conference is tied to it,
// and a failure goes straight to the caller.
void TVUVuECFUrano::AbreGaveta() { enviar(QStringLiteral("19") + X, 0, 5); }

void TVUVuECFUrano::LeituraX()
{
    memoria(QStringLiteral("leitura X"), QStringLiteral("110") + X, 35, peloContador(kCOO),
            QStringLiteral("se a leitura X foi impressa"));
}

void TVUVuECFUrano::ReducaoZ(const QDateTime&)
{
    // Checked by the CRZ counter, which counts these reductions, while the X reading is checked by
    // the COO. The date given by the caller is not sent.
    memoria(QStringLiteral("redução Z"), QStringLiteral("111") + X, 35, peloContador(kCRZ),
            QStringLiteral("se a redução Z foi impressa"));
}

void TVUVuECFUrano::FechaRelatorio()
{
    // A document this driver opened is closed without asking; any other only when the state says one is open.
    if (!m_documentoAberto && ExecutarLeitura([this] { return GetEstado(); }) != estRelatorio)
        return;
    // The flag is cleared only after success, so when the closing fails the next call tries again
    // without asking the state.
    memoria(QStringLiteral("fechamento do relatório"), QStringLiteral("12") + preenche(Operador, 8) + X, 5,
            pelaSituacao(kLivre, kRelatorio), QStringLiteral("se o relatório foi fechado"));
    m_documentoAberto = false;
}

void TVUVuECFUrano::abrirDocumento(const QString& Nome, const QString& Cmd, int TimeOut,
                                   const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    try {
        memoria(Nome, Cmd, TimeOut, Conferir, Verificar);
    } catch (const EVUVuECFEstadoIncerto&) {
        m_documentoAberto = true;
        throw;
    }
    m_documentoAberto = true;
}

void TVUVuECFUrano::PulaLinhas(int NumLinhas)
{
    // Zero stands for the configured distance between coupons, not for no feed at all.
    enviar(QStringLiteral("200") + num(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas, 2) + X);
}

void TVUVuECFUrano::LinhaRelatorioGerencial(const QString& Linha, int)
{
    // The empty piece that a final line break leaves would print as a blank line; just that one is
    // dropped, and blank lines before it stay.
    QStringList l = AjustaLinhas(Linha, Colunas).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    // Ten lines go per command, so 23 lines take three commands of 10, 10 and 3. An exception
    // stops the loop, and the groups behind it are not sent.
    for (int de = 0; de < l.size(); de += 10) {
        QString grupo;
        for (int i = de; i < std::min<int>(de + 10, l.size()); ++i)
            grupo += preenche(l[i], Colunas);
        // The command has a fixed field of 480 characters, ten lines of 48. Three such lines fill
        // 144 and 336 NULs complete it; anything longer is cut.
        grupo = grupo.leftJustified(480, QChar(0), true);
        // A group of lines shows in no read (the first one opens the report): unknown after an unclear answer.
        abrirDocumento(QStringLiteral("linha do relatório"), QStringLiteral("06") + grupo + X, 35, LinhaNaoConferida,
                       VerificarLinha(l[de]));
    }
}

// A linked receipt's text uses the same command as a report's, and so the same grouping.
void TVUVuECFUrano::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha); }

void TVUVuECFUrano::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double)
{
    // The form of payment is only looked up here, so that an unregistered one fails before the
    // printer is touched; it is not part of the command.
    if (!AchaFPGIndice(CodFormaPagto))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    abrirDocumento(QStringLiteral("abertura do cupom vinculado"), QStringLiteral("4400000001") + X, 0,
                   pelaSituacao(kRelatorio, kLivre), QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFUrano::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    // The time-out grows by 30 seconds a day: ten days give 300. A single day counts 0 and is
    // raised to 1, since a time-out of 0 would make enviar use the standard one.
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("160") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()) + QString(8, u' ') + X,
            30 * std::max(dias, 1), peloContador(kCOO), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFUrano::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    // Twelve blanks take the place of the two six-digit dates, as eight blanks replace the two
    // four-digit reductions in the reading by date. Both ends count for the time-out: reductions 5
    // to 7 give 90 seconds.
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("161") + QString(12, u' ') + num(ReducaoInicial, 4) + num(ReducaoFinal, 4) + X,
            30 * (ReducaoFinal - ReducaoInicial + 1), peloContador(kCOO),
            QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFUrano::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                      QStringList& Linhas, bool)
{
    // Emptied first, so a failed reading does not leave the caller with lines from an earlier one.
    Linhas.clear();
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    // Length -1 asks for a free-length answer, so the time-out is also the silence that ends it.
    // Thirty days add 6 seconds to the standard value, and that wait is spent at the end of every
    // successful reading.
    const QString r = enviar(QStringLiteral("16") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date())
                                 + QStringLiteral("00000000") + X,
                             -1, dias / 5 + TimeOut());
    // "\r\n" comes first in the pattern so that a pair counts as one line end and not two.
    Linhas = r.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFUrano::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    memoria(QStringLiteral("item não fiscal"), QStringLiteral("41") + CodCNF + QString(20, u' ') + centavos(Valor, 9) + X,
            0, peloRegistro(kSubtotal), QStringLiteral("se o item não fiscal foi registrado"));
}

void TVUVuECFUrano::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                      const QString& Obs, int)
{
    TVUVuECF& c = Dono();
    // Registered outside the try: if the item itself fails, there is nothing to pay or close and
    // no cancellation is started.
    c.RegistraItemNaoFiscal(CodCNF, Valor, {});
    try {
        c.EfetuaPagamento(CodFormaPagto, Valor, {}, false);
        c.FechaCupom(Obs);
    } catch (const EVUVuECFEstadoIncerto&) {
        // What became of the payment or the closing is the operator's to check: nothing is cancelled blind.
        throw;
    } catch (...) {
        // Reached when the payment or the closing clearly failed; the exception goes along so that
        // the original cause is not lost to the cancellation.
        CancelarNaoFiscalCompleto(std::current_exception());
    }
}

void TVUVuECFUrano::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    if (EHorarioVerao != GetHorarioVerao())
        MudaHorarioVerao();
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFUrano::CarregaAliquotas()
{
    // The base call comes first, since the list is filled below without testing that it exists.
    TVUVuECFClass::CarregaAliquotas();
    for (int i = 0; i < 7; ++i) {
        const QString r = registroDaTabela(num(34 + i, 2));
        const double v = numero(r);
        if (v <= 0)
            continue;
        auto* a = new TVUVuECFAliquota;
        // The index comes from the register's place, not from the count of rates found: with
        // register 35 blank, the rate in 36 still gets index "02".
        a->Indice = num(i, 2);
        a->Aliquota = v;
        if (car(r, 4) == u'S')
            a->SetTipo(u'S');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFUrano::LerTotaisAliquota()
{
    // The list is empty of any object until a table has been loaded, so it is loaded here on
    // demand.
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = LeValor(num(6 + i++, 2));
}

TVUVuECFAliquota* TVUVuECFUrano::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QString t = AliquotaICMS.trimmed().toUpper();
    // Exempt, non-taxed and substituted sales have fixed codes and no entry in the rate table. The
    // caller's text is replaced by the code and nullptr returned, so here nullptr does not mean
    // that the lookup failed.
    if (t.startsWith(u'F') || t.startsWith(u'I') || t.startsWith(u'N')) {
        AliquotaICMS = t.startsWith(u'F') ? QStringLiteral("16") : t.startsWith(u'I') ? QStringLiteral("17") : QStringLiteral("18");
        return nullptr;
    }
    // Brings the index to two digits before the base searches: "t5" becomes "T05", and "T05" stays
    // as it is.
    if (t.startsWith(u'T'))
        AliquotaICMS = u'T' + t.mid(1, 2).rightJustified(2, u'0');
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFUrano::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        for (int j = 0; j < 10; ++j) {
            // Ten descriptions from registers 42 to 51, each read twice by registroDaTabela. A
            // blank one is a free place and is skipped, while the others keep the index of their
            // register.
            const QString d = registroDaTabela(num(42 + j, 2)).left(22).trimmed();
            if (d.isEmpty())
                continue;
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = num(j, 2);
            f->Descricao = d;
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        // A half-read table would look complete, because callers only test whether the list
        // exists. Dropping it makes the next use load it again.
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFUrano::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    int i = 0;
    for (auto* f : *ListaFormasPagamento())
        f->Total = LeValor(num(52 + i++, 2));
}

void TVUVuECFUrano::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        for (int i = 0; i < 15; ++i) {
            // Fifteen descriptions from registers 62 to 76, with the same rule for blanks and
            // indexes as the forms of payment.
            const QString d = registroDaTabela(num(62 + i, 2)).left(22).trimmed();
            if (d.isEmpty())
                continue;
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i, 2);
            c->Descricao = d;
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        // Dropped whole on any failure, so that receipt kinds not yet read are not taken for
        // unregistered ones.
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

} // namespace tavoren
