/*
 * Drives a Sweda printer on a serial port: commands go out as framed text, answers are collected
 * up to a closing "}", and errors are told apart from data. Ativar has to run first, since the
 * generation, model letter and MFD flag it settles decide which register and which columns the
 * later reads use. Those reads cut fixed, 1-based columns out of an answer, and the state reads
 * count theirs from a "!" marker. Throughout, a memory command whose outcome can't be known is
 * flagged in RespostaIncerta, apart from one the printer plainly refused. The last sequence number
 * accepted is kept as well, because it separates a low-paper notice from a real end of paper.
 */
#include "VUVuECFSweda.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "platform/BibliotecaSweda.h"

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

const QChar ESC(27);

const QString kListaVerificacao = QStringLiteral("\r\nVerifique:\r\n- A impressora está ligada ? \r\n"
                                                 "- A tampa está aberta ?\r\n- Os cabos estão conectados ?");

// Whole when longer than two characters and ended by "}" (CR LF after it, or one byte of anything).
bool respostaCompleta(const QString& r)
{
    // The first test is needed because the last two characters of "}\r\n" are only the line end. A
    // "}" further back does not end the read.
    return r.size() > 2 && (r.endsWith(QLatin1String("}\r\n")) || r.right(2).contains(u'}'));
}

// Puts the answer's first character at index 0, so that prefix tests and fixed columns hold, and
// leaves "}" as the last one when only CR or LF followed it.
QString semBrancosIniciais(const QString& r)
{
    int i = 0;
    while (i < r.size() && r[i] == u' ')
        ++i;
    QString s = r.mid(i);
    // The line end after "}" is the frame's, not the answer's.
    while (s.endsWith(u'\r') || s.endsWith(u'\n'))
        s.chop(1);
    return s;
}

// Pads with zeros on the left, then keeps the rightmost digits: 123 in six digits gives "000123",
// while 12345 in four gives "2345".
QString digitos(qint64 n, int Digitos)
{
    return QStringLiteral("%1").arg(n, Digitos, 10, QChar(u'0')).right(Digitos);
}

} // namespace

TVUVuECFSweda::TVUVuECFSweda(TVUVuECF* o) : TVUVuECFClass(o)
{
    // baixarLinha looks at this setting to choose which control line it moves.
    Device()->HandShake = hsDTR_DSR;
    ModeloStr = QStringLiteral("Sweda");
    PrefixoArquivoCAT52 = QStringLiteral("SW");
    Colunas = 40;
}

QString TVUVuECFSweda::NomeLetra(QChar Letra)
{
    switch (Letra.unicode()) {
    case 'A': return QStringLiteral("7000-III");
    case 'B': return QStringLiteral("7000-I / 9000-I");
    case 'C': return QStringLiteral("7000-II / 9000-IIE");
    case 'D': return QStringLiteral("7000-IE / 9000-IE");
    case 'E': return QStringLiteral("7000-IEE / 9000-II");
    case 'F': return QStringLiteral("9000-IIIE");
    case 'G': return QStringLiteral("ST1000");
    case 'H': return QStringLiteral("ST100");
    case 'I': return QStringLiteral("ST200");
    case 'J': return QStringLiteral("ST120");
    default: return QStringLiteral("???");
    }
}

// ---- the exchange -----------------------------------------------------------------------------------------------

void TVUVuECFSweda::baixarLinha(bool Baixar)
{
    // True drops the line and false raises it: DTR or RTS, by the handshake in use. With any other
    // handshake the call does nothing.
    TVUVuDevice& porta = *Device();
    if (porta.HandShake == hsDTR_DSR)
        porta.SetDTR(!Baixar);
    else if (porta.HandShake == hsRTS_CTS)
        porta.SetRTS(!Baixar);
}

QString TVUVuECFSweda::EnviaComando_ECF(const QString& cmd)
{
    // Emptied first, so that an exchange that fails midway doesn't leave the previous command or
    // answer to be taken for this one.
    ComandoEnviado.clear();
    RespostaComando.clear();
    TVUVuDevice& porta = *Device();
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    // For a printing command, sets the moment before which VerificaFimImpressao won't even ask the
    // printer. A timeout of 30 at generation 3 gives 30 / 5 = 6 seconds; a timeout of 60 gives 12,
    // cut to 10.
    if (AguardaImpressao && !MFD && AguardarAte == 0 && TimeOut() > 5) {
        const int n = std::clamp(TimeOut() / (Geracao == 5 ? 10 : 5), 1, 10);
        AguardarAte = relogio.AgoraMs() + qint64(n) * 1000;
    }
    // Clears the deadline on every way out, exceptions included. A leftover value would hold back
    // the next command's end-of-print check and stop a new deadline from being set.
    struct Volta {
        TVUVuECFSweda& d;
        ~Volta() { d.AguardarAte = 0; }
    } volta{*this};
    porta.DeadLockTimeOut = 2000;
    // Command "28" travels as ESC, then ".28}".
    const QString quadro = QString(ESC) + u'.' + cmd + u'}';
    bool enviado = false;
    // Repeats until the transmission is accepted; the only other way out is an exception, and then
    // ComandoEnviado stays empty.
    while (!enviado) {
        // "++" asks for the next block of an answer still arriving: a purge would lose it.
        if (cmd != u"++")
            porta.Limpar();
        // The control line is down only while the frame goes out and must be up again before the
        // answer is read.
        baixarLinha(true);
        enviado = TransmitirComando(quadro);
        baixarLinha(false);
    }
    ComandoEnviado = quadro;
    try {
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        // With no answer, a memory command may or may not have been carried out, so its result is
        // marked uncertain. A plain read changes nothing and stays certain.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    return DecodificaResposta(RespostaComando);
}

bool TVUVuECFSweda::VerificaFimLeitura(QString& Retorno, qint64&)
{
    // A refused command prints nothing, so there is no end of printing to wait for. The prefix is
    // looked at even while the answer is still partial.
    if (AguardaImpressao && semBrancosIniciais(Retorno).startsWith(QLatin1String(".-")))
        AguardaImpressao = false;
    return respostaCompleta(Retorno);
}

// Turns an answer into an error text; an empty string means no error was found. PoucoPapel is a
// separate outcome, since a low-paper notice can come with a command that succeeded.
QString TVUVuECFSweda::TextoErro(const QString& r, bool& PoucoPapel) const
{
    PoucoPapel = false;
    // Columns count from 1, and one past the end reads as a blank, so short answers need no length
    // checks below.
    auto c = [&](int Posicao) { return Posicao <= r.size() ? r[Posicao - 1] : QChar(u' '); };
    // Seven-character status, as in ".-P006}": the sixth character picks the sentence, and with
    // any other value only the checklist is returned.
    if (r.startsWith(QLatin1String(".-P00")) && r.size() == 7) {
        QString texto;
        if (c(6) == u'2')
            texto = QStringLiteral("Comando não foi enviado a Impressora.");
        else if (c(6) == u'6')
            texto = QStringLiteral("Não foi recebida a resposta da Impressora.");
        return texto + kListaVerificacao;
    }
    if (r.startsWith(QLatin1String(".-P"))) {
        // On model letter B the fifth column is blanked so that its digit can't be taken for an
        // error.
        const QChar d4 = c(4), d5 = LetraModelo == u'B' ? QChar(u' ') : c(5), d6 = c(6);
        auto algum = [&](char x) { return d4 == QLatin1Char(x) || d5 == QLatin1Char(x) || d6 == QLatin1Char(x); };
        QString texto;
        if (algum('1'))
            texto = QStringLiteral("Impressora fora de linha\r\n") + kListaVerificacao;
        else if (algum('2'))
            texto = QStringLiteral("Time-out de Transmissao\r\n") + kListaVerificacao;
        else if (algum('6'))
            texto = QStringLiteral("Impressora não está pronta para aceitar novo comando\r\n") + kListaVerificacao;
        // In ".-P005  0013}" the sequence starts at index 8. If the last accepted one was "0012",
        // this is only a notice; if it was "0013" already, nothing new was done and the paper has
        // ended, unless an error found above takes precedence.
        if (d6 == u'5') {
            // A new sequence: the printer did the command and only warns that paper runs out.
            if (r.mid(8, 4) != UltimaSequencia)
                PoucoPapel = true;
            else if (texto.isEmpty())
                texto = QStringLiteral("FIM DE PAPEL");
        }
        return texto;
    }
    // Skips ".-" and the four-digit code and drops the closing "}": ".-0042ABC}" gives "ABC". The
    // size test keeps chopped from being asked to cut a character off an empty string, which Qt
    // leaves undefined.
    if (r.startsWith(QLatin1String(".-")))
        return r.mid(6).chopped(r.size() > 6 ? 1 : 0);
    return {};
}

// Strict check of an answer's shape, used to decide whether a memory command's outcome can be
// believed. Comando narrows the accepted ".+" form to exactly seven characters, such as ".+0012}".
bool TVUVuECFSweda::QuadroInteiro(const QString& r, bool Comando)
{
    // The size is tested first so that the iterators stay inside the string.
    const auto digitos = [&](int De, int N) {
        return r.size() >= De + N && std::all_of(r.begin() + De, r.begin() + De + N, [](QChar c) { return c.isDigit(); });
    };
    if (!r.endsWith(u'}'))
        return false;
    // Done: ".+" and its four sequence digits - a memory command's answer is that and no more.
    if (r.startsWith(QLatin1String(".+")))
        return !Comando || (r.size() == 7 && digitos(2, 4));
    // The line's status: ".-P" and three digits, with the sequence behind them when paper runs out.
    if (r.startsWith(QLatin1String(".-P")))
        return digitos(3, 3) && (r.size() == 7 || (r.size() == 13 && r.mid(6, 2) == u"  " && digitos(8, 4)));
    // A refusal: ".-", a four-digit code and the printer's text.
    if (!r.startsWith(QLatin1String(".-")) || !digitos(2, 4))
        return false;
    // A control character or a second "}" inside the text means noise or two frames run together.
    // The final "}" is left out of the scan; the checks above guarantee at least seven characters
    // here.
    return std::all_of(r.begin() + 6, r.end() - 1, [](QChar c) { return c.unicode() >= 0x20 && c != u'}'; });
}

QString TVUVuECFSweda::DecodificaResposta(const QString& Resposta)
{
    QString r = semBrancosIniciais(Resposta);
    // Silence is given the form of a refusal so that it goes down the error path instead of
    // passing as an answer. Having no "}", it also fails QuadroInteiro, which makes a memory
    // command uncertain.
    if (r.isEmpty())
        r = QStringLiteral(".-0001^TIMEOUT");
    bool poucoPapel = false;
    const QString erro = TextoErro(r, poucoPapel);
    // A frame that does not hold, or the line's "answer not received": the command may have been done. The line's
    // status naming nothing is no answer to a memory command either: only ".+", or the paper's notice with a new
    // sequence, says it was done.
    if (ComandoMemoria && (!QuadroInteiro(r, AlterandoMemoria) || r == u".-P006}"
                           || (AlterandoMemoria && r.startsWith(QLatin1String(".-")) && erro.isEmpty() && !poucoPapel))) {
        // Set before the throw so that whoever catches it can tell "maybe done" from "refused"; a
        // refusal with a text throws further down without setting it.
        RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr + QStringLiteral(" inválida"));
    }
    // Taken from ".+" answers alone, after the checks above: ".+0012}" stores "0012", which
    // TextoErro later compares with the sequence in a paper notice.
    if (r.startsWith(QLatin1String(".+")))
        UltimaSequencia = r.mid(2, 4);
    // Only a warning: by itself it doesn't stop the command, and the answer is still returned.
    if (poucoPapel)
        DoOnMsgPoucoPapel(QStringLiteral("Papel acabando"));
    // End of paper has its own handler, apart from the other errors, which throw. The pause that
    // spaces commands is made only when there was no error.
    if (erro == u"FIM DE PAPEL")
        SemPapelNaResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") + erro);
    else if (!erro.isEmpty())
        throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr +
                                  QStringLiteral("\r\n\r\n") + erro);
    else
        RelogioDispositivo().Pausar(IntervaloAposComando);
    return r;
}

// One poll for the end of printing: false means "not yet, or can't tell", never an error from the
// port, so it can be called again.
bool TVUVuECFSweda::VerificaFimImpressao(qint64&)
{
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    // Before the deadline the printer is left alone; the short pause keeps a polling caller from
    // spinning.
    if (AguardarAte != 0 && relogio.AgoraMs() < AguardarAte && !MFD) {
        relogio.Pausar(100);
        return false;
    }
    if (!EmLinha(1)) {
        relogio.Pausar(100);
        return false;
    }
    TVUVuDevice& porta = *Device();
    QString r;
    try {
        // Leftover bytes are dropped so that only the answer to the query below is judged.
        porta.Limpar();
        baixarLinha(true);
        // Written straight to the port, because EnviaComando_ECF would clear ComandoEnviado and
        // RespostaComando, which still belong to the command being waited for.
        porta.EnviaString(QString(ESC) + (Geracao == 1 ? QStringLiteral(".271}") : QStringLiteral(".23}")));
        baixarLinha(false);
        int falhas = 0;
        qint64 limite = relogio.AgoraMs() + qint64(TimeOut()) * 1000;
        // Gives up at the sixth empty read in a row, or once TimeOut seconds pass with nothing
        // received. Each piece that arrives resets both limits, so a slow but steady answer is
        // read whole.
        while (!respostaCompleta(r) && falhas <= 5 && relogio.AgoraMs() <= limite) {
            QString pedaco;
            // A read that throws leaves the piece empty and counts as one more failure.
            try {
                pedaco = porta.LeString(200);
            } catch (const std::exception&) {
            }
            if (pedaco.isEmpty()) {
                ++falhas;
            } else {
                falhas = 0;
                r += pedaco;
                limite = relogio.AgoraMs() + qint64(TimeOut()) * 1000;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    if (!respostaCompleta(r))
        return false;
    r = semBrancosIniciais(r);
    bool fim;
    // Generation 1 is judged by register "271": finished once the coupon number in columns 14 to
    // 17 is above zero. The others use the status digits, where "6" is what TextoErro reports as
    // not ready: ".-P006}" is not finished, ".-P000}" is.
    if (Geracao == 1)
        fim = r.startsWith(QLatin1String(".+C")) && r.mid(13, 4).toInt() > 0;
    else
        fim = !r.mid(3, 3).contains(u'6');
    // Late bytes are removed before the next command, whose answer they would otherwise corrupt.
    if (fim)
        DrenaPorta(QStringLiteral("VerificaFimImpressao"));
    return fim;
}

void TVUVuECFSweda::DrenaPorta(const QString& Passo)
{
    TVUVuDevice& porta = *Device();
    int contador = 0;
    QString dados;
    // Ends when the count of empty reads reaches three, with each piece of data taking one back:
    // empty, data, empty, empty, empty counts 1, 0, 1, 2, 3.
    while (contador < 3) {
        baixarLinha(false);
        RelogioDispositivo().Pausar(10);
        QString pedaco;
        try {
            pedaco = porta.LeString(200);
        } catch (const std::exception&) {
        }
        if (pedaco.isEmpty()) {
            ++contador;
        } else {
            dados += pedaco;
            contador = std::max(0, contador - 1);
        }
    }
    if (!dados.isEmpty())
        GravaLog(QStringLiteral("  Purge ") + Passo + QStringLiteral(": ") + dados, true);
    // Draining is best effort, so a port failure here must not spoil a print that has already
    // finished.
    try {
        porta.Limpar();
    } catch (const std::exception&) {
    }
}

// Returns both when a wanted state is seen and when Ms runs out, without saying which; a caller
// that depends on the state has to check it again.
void TVUVuECFSweda::AguardaEstado(const std::set<TVUVuECFEstado>& Estados, int Ms)
{
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    const qint64 limite = relogio.AgoraMs() + Ms;
    while (relogio.AgoraMs() < limite) {
        // A state that can't be read counts as "not there yet", and polling goes on until the
        // limit.
        try {
            if (Estados.count(GetEstado()))
                return;
        } catch (const std::exception&) {
        }
        GravaLog(QStringLiteral("   Esperando Estado"));
        relogio.Pausar(100);
    }
}

// ---- activation and generation --------------------------------------------------------------------------------

void TVUVuECFSweda::Ativar()
{
    if (Ativo())
        return;
    // Checked before the base class activates, so that an unsuitable port is refused up front.
    if (!Device()->IsSerialPort())
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr + QStringLiteral(" requer") +
                           QStringLiteral("\n") + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)"));
    TVUVuECFClass::Ativar();
    // A different printer may be connected this time. The blank letter and empty version make
    // GetNumVersao ask again, and generation 0 makes ReconheceGeracao run instead of returning the
    // old result.
    CacheVersao.clear();
    CacheNumECF.clear();
    CacheNumCRO.clear();
    NomeSubModelo.clear();
    LetraModelo = u' ';
    ModeloStr = QStringLiteral("Sweda");
    Geracao = 0;
    Arredondamento = false;
    AguardarAte = 0;
    try {
        Device()->Limpar();
        // The second call happens only if the first one returned 0, giving the printer one more
        // chance.
        if (ReconheceGeracao() == 0 && ReconheceGeracao() == 0)
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    } catch (...) {
        // Deactivates so that a failed start doesn't leave the device active. An error while doing
        // so is swallowed, and the caller receives the original exception.
        try {
            Desativar();
        } catch (...) {
        }
        throw;
    }
}

QString TVUVuECFSweda::GetNumVersao()
{
    // Column 7 repeats the last character of the command, which shows the answer belongs to this
    // register. The model letter is column 125, hence the size test.
    if (LetraModelo == u' ') {
        const QString r = EnviaComando(QStringLiteral("271"));
        if (r.startsWith(QLatin1String(".+C")) && r.mid(6, 1) == u"1" && r.size() >= 125)
            LetraModelo = r[124];
    }
    if (CacheVersao.isEmpty()) {
        // Without a valid "27G" answer the version becomes "0.3", which ReconheceGeracao turns
        // into 3 and, for letters up to E, generation 1.
        const QString r = EnviaComando(QStringLiteral("27G"));
        CacheVersao = r.startsWith(QLatin1String(".+C")) && r.mid(6, 1) == u"G" ? r.mid(27, 3)
                                                                                 : QStringLiteral("0.3");
    }
    return CacheVersao;
}

int TVUVuECFSweda::ReconheceGeracao()
{
    // Settled once per activation; 0 means not recognised yet, and a later call tries again.
    if (Geracao != 0)
        return Geracao;
    ModeloStr = QStringLiteral("Sweda");
    Arredondamento = MFD = Termica = false;
    QString versao = GetNumVersao().trimmed();
    if (versao.isEmpty() || LetraModelo == u' ' || LetraModelo.isNull())
        return 0;
    NomeSubModelo = NomeLetra(LetraModelo);
    ModeloStr = (QStringLiteral("Sweda ") + NomeSubModelo).trimmed();
    // "1.A" would convert to 0 and be rejected; as "1.0" it becomes 10, which is generation 2 with
    // rounding on.
    if (versao == u"1.A")
        versao = QStringLiteral("1.0");
    // Rounded at nine places before truncating, so that a product left a hair below a whole number
    // by binary fractions doesn't lose a unit.
    const int v = int(std::trunc(ArredondaMeio(versao.toDouble() * 10, 9)));
    if (v == 0)
        return 0;
    // The letter outranks the version: F is generation 4 and anything after it is 5. Only the
    // earlier letters go by version: up to 9 is generation 1, 10 and 11 are 2, and above that 3.
    if (LetraModelo == u'F') {
        Geracao = 4;
        ModeloStr += QStringLiteral(" (D)");
    } else if (LetraModelo > u'F') {
        Geracao = 5;
        ModeloStr += QStringLiteral(" (ST)");
        MFD = Termica = true;
        // For generation 5 the version shown to callers comes from "27H", replacing the one cached
        // from "27G".
        const QString r = EnviaComando(QStringLiteral("27H"));
        CacheVersao = r.startsWith(QLatin1String(".+C")) && r.mid(6, 1) == u"H" ? r.mid(27, 12).trimmed()
                                                                                 : QStringLiteral("0.3");
    } else if (v <= 9) {
        Geracao = 1;
        Arredondamento = true;
        ModeloStr += QStringLiteral(" (A)");
    } else if (v <= 11) {
        Geracao = 2;
        Arredondamento = v == 10;
        ModeloStr += QStringLiteral(" (B)");
    } else {
        Geracao = 3;
        ModeloStr += QStringLiteral(" (C)");
    }
    return Geracao;
}

QString TVUVuECFSweda::GetSubModeloECF() { return NomeSubModelo; }
bool TVUVuECFSweda::GetArredonda() { return Arredondamento; }

// ---- state -------------------------------------------------------------------------------------------------------

QString TVUVuECFSweda::resposta28()
{
    const QString r = EnviaComando(QStringLiteral("28"));
    // 1-based column of "!", or 0 when it is missing; the amounts, flags and date are all located
    // from it.
    const int p = int(r.indexOf(u'!')) + 1;
    // Accepts digits with at most one leading minus. A blank field fails, since valor would
    // quietly read it as zero.
    const auto numero = [&](int Posicao, int Tamanho) {
        QString c = campo(r, Posicao, Tamanho).trimmed();
        if (c.startsWith(u'-'))
            c.remove(0, 1);
        return c.size() > 0 && std::all_of(c.begin(), c.end(), [](QChar x) { return x.isDigit(); });
    };
    // The amounts start 24 before, 52 after and 64 after the "!", and the two flags stand at 76
    // and 77. With "!" at column 40 the first amount starts at 16, and at least 118 characters are
    // required. Column 25 is the lowest position that keeps that first amount inside the answer.
    const bool inteira = r.startsWith(QLatin1String(".+")) && r.endsWith(u'}') && p >= 25 && r.size() >= p + 78
                         && numero(p - 24, 12) && numero(p + 52, 12) && numero(p + 64, 12)
                         && (Geracao <= 1 || numero(7, 3));
    return inteira ? r : QString();
}

QString TVUVuECFSweda::estado28()
{
    // For callers that can't do without the data: an unreadable answer throws here, where
    // resposta28 returns an empty string.
    const QString r = resposta28();
    if (r.isEmpty())
        ilegivel(QStringLiteral("Estado"));
    return r;
}

// Always throws, so callers need no return after it.
void TVUVuECFSweda::ilegivel(const QString& OQue)
{
    RespostaIncerta = ComandoMemoria;
    throw EVUVuECFSemResposta(OQue + QStringLiteral(" da impressora ") + ModeloStr + QStringLiteral(" ilegível"));
}

TVUVuECFEstado TVUVuECFSweda::GetEstado()
{
    if (!Ativo())
        return estNaoInicializada;
    // An unreadable answer becomes an unknown state rather than an error, though a failure of the
    // exchange itself still throws.
    const QString r = resposta28();
    if (r.isEmpty())
        return Estado = estDesconhecido;
    return estadoDe(r);
}

TVUVuECFEstado TVUVuECFSweda::estadoDe(const QString& r)
{
    const int p = int(r.indexOf(u'!')) + 1;
    auto c = [&](int Posicao) { return Posicao >= 1 && Posicao <= r.size() ? r[Posicao - 1] : QChar(u' '); };
    const QChar s1 = c(p + 76), s2 = c(p + 77);
    const double sub = ArredondaMeio(valor(campo(r, p - 24, 12)), 2);
    const double rest = ArredondaMeio(valor(campo(r, p + 52, 12)), 2);
    const double nf = ArredondaMeio(valor(campo(r, p + 64, 12)), 2);
    // Past generation 1 the item counter fills columns 7 to 9, which moves the state letter to
    // column 10.
    const int f = Geracao <= 1 ? 7 : 10;
    const QChar letra = c(f).toUpper();
    const QString w = campo(r, f + 1, 8).trimmed().toUpper();
    // Starts as unknown so that an answer matching no case doesn't keep the previous state.
    Estado = estDesconhecido;
    // Order matters: blocked wins over a pending Z, and a pending Z over a pending X, so with "F"
    // in both flags the result is estRequerZ. Further down, payment is tested before sale, because
    // a subtotal that differs from the amount still due shows that something was already paid.
    if (letra == u'C' || letra == u'E')
        Estado = s2 == u'S' ? estBloqueada : s2 == u'F' ? estRequerZ : s1 == u'F' ? estRequerX : estLivre;
    else if (w == u"N.FISCAL")
        Estado = nf > 0 ? estNaoFiscal : estRelatorio;
    else if (w == u"LEIT. X")
        Estado = estRelatorio;
    else if (TotalPagoCupom >= 0 || (sub != 0 && sub != rest))
        Estado = estPagamento;
    else if (w == u"VENDAS")
        Estado = estVenda;
    return Estado;
}

double TVUVuECFSweda::GetTotalPago()
{
    // A total kept by the program, marked by a value of zero or more, is used without asking the
    // printer.
    if (TotalPagoCupom >= 0)
        return TotalPagoCupom;
    const QString r = estado28();
    const int f = Geracao <= 1 ? 7 : 10;
    const int p = int(r.indexOf(u'!')) + 1;
    // Out of payment nothing is paid yet.
    if (r.mid(f - 1, 1).toUpper() != u"P")
        return 0;
    // Paid is the subtotal less what remains: 50.00 with 20.00 due gives 30.00. A negative
    // difference is returned as 0.
    const double sub = ArredondaMeio(valor(campo(r, p - 24, 12)), 2);
    const double rest = ArredondaMeio(valor(campo(r, p + 52, 12)), 2);
    return std::max(0.0, ArredondaMeio(sub - rest, 2));
}

// ---- register reads ----------------------------------------------------------------------------------------------

QString TVUVuECFSweda::campo(const QString& Resposta, int Posicao, int Tamanho)
{
    // Turns a 1-based column into an index. Past the end of the answer the result is short or
    // empty, never an error.
    return Posicao < 1 ? QString() : Resposta.mid(Posicao - 1, Tamanho);
}

double TVUVuECFSweda::valor(const QString& Texto)
{
    // Amounts come in cents: "000000001234" gives 12.34. Blank or non-numeric text gives 0, so
    // callers that must notice a bad read have to check it beforehand.
    return Texto.trimmed().toLongLong() / 100.0;
}

QString TVUVuECFSweda::registro(const QString& Comando, const QString& Inicio)
{
    const QString r = EnviaComando(Comando);
    // An answer with another prefix becomes empty, which campo and valor then carry on as an empty
    // text or 0.
    return r.startsWith(Inicio) ? r : QString();
}

// Reads a number and pads it to Digitos. Returns an empty string when no attempt gives a number,
// which keeps a failed read apart from a real zero.
QString TVUVuECFSweda::contador(const QString& Comando, const QString& Inicio, int Posicao, int Tamanho,
                                int Digitos, int Tentativas)
{
    for (int i = 0; i < Tentativas; ++i) {
        const QString s = campo(registro(Comando, Inicio), Posicao, Tamanho).trimmed();
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return digitos(n, Digitos);
        // Pauses only between attempts, not after the last.
        if (i + 1 < Tentativas)
            RelogioDispositivo().Pausar(100);
    }
    return {};
}

double TVUVuECFSweda::totalRegistro(const QString& Comando, int Posicao, int Tamanho)
{
    return valor(campo(registro(Comando, QStringLiteral(".+C")), Posicao, Tamanho));
}

double TVUVuECFSweda::totalNaoNegativo(const QString& Comando, int Posicao)
{
    const double v = totalRegistro(Comando, Posicao);
    // A negative register value is reported as zero.
    return v > 0 ? v : 0;
}

// Prefixes passed to registro: the "27" registers answer with the first, the "29" ones with the
// second.
static const QString C = QStringLiteral(".+C");
static const QString T = QStringLiteral(".+T");

QString TVUVuECFSweda::GetNumCupom()
{
    // MFD models hold six digits in "27H", the others four in "271"; both come out as six, so
    // "0042" becomes "000042".
    return MFD ? contador(QStringLiteral("27H"), C, 73, 6, 6, 3) : contador(QStringLiteral("271"), C, 14, 4, 6, 3);
}
QString TVUVuECFSweda::GetNumCCF()
{
    return MFD ? contador(QStringLiteral("27H"), C, 61, 6, 6, 3) : contador(QStringLiteral("271"), C, 121, 4, 6, 3);
}
QString TVUVuECFSweda::GetNumGNF()
{
    return MFD ? contador(QStringLiteral("27H"), C, 49, 6, 6, 3) : contador(QStringLiteral("271"), C, 117, 4, 6, 3);
}
// Read only on MFD models; the others get an empty string.
QString TVUVuECFSweda::GetNumGRG() { return MFD ? contador(QStringLiteral("27H"), C, 55, 6, 6, 3) : QString(); }
QString TVUVuECFSweda::GetNumCDC() { return MFD ? contador(QStringLiteral("27H"), C, 79, 4, 4, 3) : QString(); }

QString TVUVuECFSweda::GetNumCRO()
{
    // Kept until the next activation. A failed read leaves the cache empty, so the next call asks
    // the printer again.
    if (CacheNumCRO.isEmpty())
        CacheNumCRO = Geracao >= 2 ? contador(QStringLiteral("27G"), C, 16, 4, 4, 1)
                                   : contador(QStringLiteral("279"), C, 116, 4, 4, 1);
    return CacheNumCRO;
}

QString TVUVuECFSweda::GetNumECF()
{
    if (CacheNumECF.isEmpty())
        CacheNumECF = contador(QStringLiteral("27F"), C, 4, 3, 4, 1);
    return CacheNumECF;
}

QString TVUVuECFSweda::GetNumSerie()
{
    if (Geracao == 5)
        return campo(registro(QStringLiteral("27H"), C), 8, 21).trimmed();
    if (Geracao >= 2)
        return campo(registro(QStringLiteral("273"), C), 13, 9).trimmed();
    return campo(registro(QStringLiteral("272"), C), 8, 11).trimmed();
}

QString TVUVuECFSweda::GetNumCRZ() { return campo(registro(QStringLiteral("271"), C), 41, 4); }

int TVUVuECFSweda::CRZ()
{
    const QString s = GetNumCRZ();
    bool ok = false;
    const int n = s.toInt(&ok);
    // toInt alone would accept blanks or a sign around fewer digits, so exactly four digits are
    // required; anything else throws instead of passing for a counter.
    if (!ok || s.size() != 4 || !std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
        ilegivel(QStringLiteral("CRZ"));
    return n;
}

QString TVUVuECFSweda::GetNumCOOInicial()
{
    if (Geracao == 1)
        return campo(registro(QStringLiteral("271"), C), 14, 4);
    if (Geracao >= 2 && Geracao <= 4)
        return campo(registro(QStringLiteral("27G"), C), 8, 4);
    return campo(registro(QStringLiteral("27H"), C), 49, 6);
}

int TVUVuECFSweda::GetNumUltimoItem()
{
    // The first generation's "28" holds no item counter.
    if (Geracao <= 1)
        ilegivel(QStringLiteral("Contador de itens"));
    return campo(estado28(), 7, 3).trimmed().toInt();
}

QDateTime TVUVuECFSweda::GetDataMovimento()
{
    const QString r = registro(QStringLiteral("271"), C);
    // Without the register, the movement date falls back to the device clock's current date.
    if (r.isEmpty())
        return QDateTime(AgoraDispositivo().date(), QTime(0, 0));
    // Day, month and year are two digits each from column 8: "150324" is 15 March 2024.
    const QDate d(2000 + campo(r, 12, 2).toInt(), campo(r, 10, 2).toInt(), campo(r, 8, 2).toInt());
    return QDateTime(d, QTime(0, 0));
}

QDateTime TVUVuECFSweda::GetDataHora()
{
    const QString r = resposta28();
    const int p = int(r.indexOf(u'!')) + 1;
    // No "!" means the answer was unreadable, and a null date is returned. Otherwise day, month,
    // year, hour and minute follow the marker in pairs.
    if (p == 0)
        return {};
    auto n = [&](int Posicao) { return campo(r, p + Posicao, 2).toInt(); };
    return QDateTime(QDate(2000 + n(5), n(3), n(1)), QTime(n(7), n(9)));
}

QDateTime TVUVuECFSweda::GetDataHoraSB()
{
    const QString r = EnviaComando(QStringLiteral("29H"));
    if (!r.contains(u'H'))
        return {};
    // The date starts four columns later on MFD models: day at 71, month at 73, year at 75, then
    // hour and minute.
    const int b = MFD ? 71 : 67;
    auto n = [&](int Posicao) { return campo(r, Posicao, 2).toInt(); };
    return QDateTime(QDate(2000 + n(b + 4), n(b + 2), n(b)), QTime(n(b + 6), n(b + 8)));
}

double TVUVuECFSweda::GetGrandeTotal() { return totalRegistro(QStringLiteral("271"), 20, 17); }
double TVUVuECFSweda::GetVendaBruta() { return totalRegistro(QStringLiteral("271"), 45); }
double TVUVuECFSweda::GetTotalCancelamentos()
{
    // Both amounts come from one answer, so they belong to the same moment.
    const QString r = registro(QStringLiteral("271"), C);
    return valor(campo(r, 61, 12)) + valor(campo(r, 77, 12));
}
double TVUVuECFSweda::GetTotalDescontos() { return totalRegistro(QStringLiteral("271"), 93); }
double TVUVuECFSweda::GetTotalAcrescimos() { return totalRegistro(QStringLiteral("27F"), 12); }
double TVUVuECFSweda::GetTotalAcrescimosISSQN() { return totalRegistro(QStringLiteral("27F"), 44); }
double TVUVuECFSweda::GetTotalCancelamentosISSQN() { return totalRegistro(QStringLiteral("272"), 28); }
double TVUVuECFSweda::GetTotalDescontosISSQN() { return totalRegistro(QStringLiteral("272"), 44); }
double TVUVuECFSweda::GetTotalTroco() { return totalRegistro(QStringLiteral("277"), 56); }
double TVUVuECFSweda::GetTotalIsencao() { return totalNaoNegativo(QStringLiteral("273"), 22); }
double TVUVuECFSweda::GetTotalNaoTributado() { return totalNaoNegativo(QStringLiteral("273"), 34); }
double TVUVuECFSweda::GetTotalSubstituicaoTributaria() { return totalNaoNegativo(QStringLiteral("273"), 46); }
double TVUVuECFSweda::GetTotalIsencaoISSQN() { return totalRegistro(QStringLiteral("27J"), 80); }
double TVUVuECFSweda::GetTotalNaoTributadoISSQN() { return totalRegistro(QStringLiteral("27J"), 44); }
double TVUVuECFSweda::GetTotalSubstituicaoTributariaISSQN() { return totalRegistro(QStringLiteral("27J"), 8); }

double TVUVuECFSweda::GetSubTotal()
{
    // Goes through estado28 so that an unreadable answer throws rather than showing as a zero
    // subtotal.
    const QString r = estado28();
    const int p = int(r.indexOf(u'!')) + 1;
    return ArredondaMeio(valor(campo(r, p - 24, 12)), 2);
}

bool TVUVuECFSweda::GetHorarioVerao()
{
    const QString r = resposta28();
    const int p = int(r.indexOf(u'!')) + 1;
    return p != 0 && campo(r, p + 11, 1) == u"S";
}

bool TVUVuECFSweda::GetPoucoPapel()
{
    // With no sequence remembered, the one in the answer always looks new. Otherwise an unchanged
    // sequence would be taken as end of paper and this query would fail.
    UltimaSequencia.clear();
    return campo(EnviaComando(QStringLiteral("23")), 6, 1) == u"5";
}

bool TVUVuECFSweda::GetChequePronto() { return campo(EnviaComando(QStringLiteral("23")), 5, 1) == u"0"; }

bool TVUVuECFSweda::GetGavetaAberta()
{
    return campo(EnviaComando(LetraModelo == u'B' ? QStringLiteral("22") : QStringLiteral("43")), 1, 6) ==
           u".+G000";
}

QString TVUVuECFSweda::ultimoUsuario(QChar* Letra)
{
    QString ultimo;
    for (const char u : {'H', 'I', 'J', 'K', 'L'}) {
        const QString r = registro(QStringLiteral("29") + QLatin1Char(u), T);
        if (!campo(r, 8, 22).trimmed().isEmpty()) {
            ultimo = r;
            if (Letra)
                *Letra = QLatin1Char(u);
        }
    }
    return ultimo;
}

QString TVUVuECFSweda::GetCNPJ() { return campo(ultimoUsuario(), 8, 22).trimmed(); }
QString TVUVuECFSweda::GetIE() { return campo(ultimoUsuario(), 30, 21).trimmed(); }
QString TVUVuECFSweda::GetIM() { return campo(ultimoUsuario(), 51, 16).trimmed(); }

QString TVUVuECFSweda::GetUsuarioAtual()
{
    QChar letra;
    if (ultimoUsuario(&letra).isEmpty())
        return {};
    return digitos(letra.unicode() - 'H' + 1, 4);
}

QString TVUVuECFSweda::GetCliche()
{
    // Five lines of 40 characters spread over three registers. A register that can't be read
    // leaves its lines empty, but the line breaks stay.
    const QString r1 = registro(QStringLiteral("291"), T), r2 = registro(QStringLiteral("292"), T),
                  r3 = registro(QStringLiteral("293"), T);
    const QString crlf = QStringLiteral("\r\n");
    return campo(r1, 12, 40) + crlf + campo(r1, 53, 40) + crlf + campo(r2, 9, 40) + crlf + campo(r2, 50, 40) + crlf +
           campo(r3, 9, 40);
}

QString TVUVuECFSweda::GetNumReducoesZRestantes()
{
    // A counter of "0093" leaves "3600". An unreadable counter counts as 0 here, unlike in CRZ,
    // which throws.
    return digitos(3693 - GetNumCRZ().trimmed().toInt(), 4);
}

} // namespace tavoren
