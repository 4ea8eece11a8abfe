/*
 * Talks to a fiscal receipt printer over a serial port by exchanging text frames in braces. A
 * register reader starts a command in m_comando, adds its parameters and calls Envia;
 * EnviaComando_ECF frames and transmits it, waits for the answer and has m_resposta split it into
 * name=value items, from which the reader picks its value by name. Both objects are shared by all
 * readers, so a value must be taken before the next command is sent. Ativar has to run first: it
 * opens the port, empties the caches and reads the software version that several getters later
 * consult. The getters are thin layers that pad, convert, cache or translate what the readers
 * return.
 */
#include "VUVuECFFiscNET.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "platform/BibliotecaATO17.h"
#include "platform/BibliotecaDLLG2.h"
#include "platform/BibliotecaElgin.h"
#include "platform/BibliotecaLeitura.h"

#include <cmath>

namespace tavoren {

namespace {

// Takes upper and lower case alike. The -1 lets desescapa tell a character that is no hex digit
// from the digit 0.
int hex(QChar c)
{
    const ushort u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Every "\xHH" back to its byte; one that cannot be read becomes a blank.
QString desescapa(const QString& t)
{
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'\\' && i + 1 < t.size() && t[i + 1] == u'x') {
            // Both digits are checked against the end of the text, so an escape cut short, such as
            // "\x4", gives -1 for the missing digit instead of reading past the end.
            const int a = i + 2 < t.size() ? hex(t[i + 2]) : -1, b = i + 3 < t.size() ? hex(t[i + 3]) : -1;
            // For "\x41" a is 4 and b is 1, which gives 4 * 16 + 1 = 65, the letter A.
            r += a >= 0 && b >= 0 ? QChar(a * 16 + b) : QChar(u' ');
            // Together with the loop's own ++i this passes over all four characters of the escape.
            i += 3;
            continue;
        }
        r += t[i];
    }
    return r;
}

// Pads on the left: 42 with a width of 6 becomes "000042".
QString zeros(qint64 n, int Largura) { return QString::number(n).rightJustified(Largura, u'0').left(Largura); }

} // namespace

// ---- the command -------------------------------------------------------------------------------------------------

void TVUVuECFFiscNETComando::IniciaComando(const QString& Nome)
{
    // The sequence runs from 1 to 250 and then starts again at 1. It moves on only here, so a
    // frame sent without a new IniciaComando would carry the number of the one before, and
    // EnviaComando_ECF could not tell their answers apart.
    Sequencia = Sequencia >= 250 ? 1 : Sequencia + 1;
    NomeComando = Nome.trimmed();
    // The waiting time and the parameters belong to one command. They are reset here, so callers
    // must set them after IniciaComando, as LeIndicador does.
    TempoEspera = 0;
    Parametros.clear();
}

// Makes a text fit between the quotes of a parameter. The order of the steps matters: backslashes
// are doubled before the quotes get theirs, otherwise the backslash added to a quote would be
// doubled as well.
QString TVUVuECFFiscNETComando::EscapaTexto(const QString& Texto)
{
    QString t = Texto;
    t.replace(u'\\', QStringLiteral("\\\\"));
    t.replace(u'"', QStringLiteral("\\\""));
    // Undoes the doubling in front of an x, so that a "\xHH" the caller wrote himself still
    // reaches the printer as an escape.
    t.replace(QStringLiteral("\\\\x"), QStringLiteral("\\x"));
    QString r;
    for (const QChar c : t) {
        // Control characters and everything from 0x80 up travel as two hex digits of their low
        // byte: a line feed becomes "\x0A".
        if (c.unicode() < 0x20 || c.unicode() >= 0x80)
            r += QStringLiteral("\\x") + QString::number(c.unicode() & 0xFF, 16).toUpper().rightJustified(2, u'0');
        else
            r += c;
    }
    // Trailing blanks are cut after escaping; those inside or in front of the text stay.
    while (r.endsWith(u' '))
        r.chop(1);
    return r;
}

void TVUVuECFFiscNETComando::AdicionaParamTexto(const QString& Nome, const QString& Texto)
{
    // An empty text leaves the parameter out of the command altogether. A text of blanks only is
    // still sent, as an empty pair of quotes, because EscapaTexto strips it later.
    if (Texto.isEmpty())
        return;
    Parametros << Nome + QStringLiteral("=\"") + EscapaTexto(Texto) + u'"';
}

// Writes a number with a decimal comma and at most four decimals, without idle zeros: 12.5 goes
// from "12.5000" through "12.5" to "12,5".
QString TVUVuECFFiscNETComando::FormataValor(double Valor)
{
    const double v = std::round(Valor * 10000.0) / 10000.0;
    QString t = QString::number(v, 'f', 4);
    // The test for the point stops the trimming at the whole part: "100.0000" ends as "100" and
    // does not lose its own zeros.
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    // A tiny negative such as -0.00001 rounds to minus zero, whose sign must not go out.
    if (t == u"-0")
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

void TVUVuECFFiscNETComando::AdicionaParamValor(const QString& Nome, double Valor)
{
    Parametros << Nome + u'=' + FormataValor(Valor);
}

void TVUVuECFFiscNETComando::AdicionaParamInteiro(const QString& Nome, qint64 Valor)
{
    Parametros << Nome + u'=' + QString::number(Valor);
}

void TVUVuECFFiscNETComando::AdicionaParamLogico(const QString& Nome, bool Valor)
{
    Parametros << Nome + u'=' + (Valor ? u't' : u'f');
}

// Tipo H or T sends the time, any other letter the date. The # on both sides is the delimiter
// InterpretaResposta also recognises in answers.
void TVUVuECFFiscNETComando::AdicionaParamDataHora(const QString& Nome, QChar Tipo, const QDateTime& Valor)
{
    const QString v = Tipo == u'H' || Tipo == u'T' ? Valor.toString(QStringLiteral("hh:mm:ss"))
                                                   : Valor.toString(QStringLiteral("dd/MM/yyyy"));
    Parametros << Nome + QStringLiteral("=#") + v + u'#';
}

// Builds the frame {sequence;name;parameters;length}. For sequence 1, LeInteiro and
// NomeInteiro="COO" the part before the last semicolon has 30 characters, brace included, so the
// frame ends in ";30}".
QString TVUVuECFFiscNETComando::TextoComando() const
{
    QString t = u'{' + QString::number(Sequencia) + u';' + NomeComando + u';';
    for (const QString& p : Parametros)
        t += p.trimmed() + u' ';
    // The blank behind the last parameter has to go before the length is taken, since the length
    // counts what is really sent.
    t = t.trimmed();
    return t + u';' + QString::number(t.size()) + u'}';
}

// ---- the answer --------------------------------------------------------------------------------------------------

void TVUVuECFFiscNETResposta::InterpretaResposta(const QString& Texto)
{
    // The old answer is wiped before anything can fail or return early, so an empty text serves as
    // a plain reset, which EnviaComando_ECF uses before each transmission.
    Parametros.clear();
    NumIdentificacao = 0;
    CodRetorno = 0;
    Tamanho = 0;
    TextoResposta.clear();
    if (Texto.isEmpty())
        return;
    TextoResposta = Texto;
    // Drops the first and the last character without looking at them; EnviaComando_ECF checks the
    // opening brace and VerificaFimLeitura the closing one.
    QString r = Texto.mid(1, std::max<qsizetype>(0, Texto.size() - 2));
    // The length is taken from the back because the parameters may contain semicolons themselves.
    // In {1;0;ValorInteiro=123;21} the last one stands at index 21, which is the length the frame
    // states.
    const int ultimo = int(r.lastIndexOf(u';'));
    bool ok = false;
    Tamanho = r.mid(ultimo + 1).toInt(&ok);
    // An unreadable length becomes 0 rather than an error here; the comparison in EnviaComando_ECF
    // then rejects the frame.
    if (!ok)
        Tamanho = 0;
    r = ultimo >= 0 ? r.left(ultimo) : QString();
    int p = int(r.indexOf(u';'));
    NumIdentificacao = (p < 0 ? r : r.left(p)).toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("Num.Identificação inválido"));
    r = p < 0 ? QString() : r.mid(p + 1);
    p = int(r.indexOf(u';'));
    CodRetorno = (p < 0 ? r : r.left(p)).toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("Cod.Retorno inválido"));
    r = p < 0 ? QString() : r.mid(p + 1);
    r = r.trimmed();
    if (r.isEmpty())
        return;
    // An escaped quote is turned into its hex form first, so that the search for the closing quote
    // does not stop at it. desescapa brings it back afterwards.
    r.replace(QStringLiteral("\\\""), QStringLiteral("\\x22"));
    // Each round cuts one name=value item off the front. At least the equals sign is consumed
    // every time, so the loop ends even when a value is empty.
    while (r.contains(u'=')) {
        const int igual = int(r.indexOf(u'='));
        const QChar d = igual + 1 < r.size() ? r[igual + 1] : QChar();
        int fim = -1;
        const bool delimitado = d == u'"' || d == u'#';
        if (delimitado) {
            // A delimited value ends at the next delimiter of the same kind, so blanks and equals
            // signs inside it do not split it.
            fim = int(r.indexOf(d, igual + 2));
        } else {
            // A bare value ends just before the next blank; stepping back by one gives fim the
            // same meaning in both branches, the last character of the item.
            fim = int(r.indexOf(u' ', igual + 1));
            if (fim >= 0)
                --fim;
        }
        const QString item = (fim < 0 ? r : r.left(fim + 1)).trimmed();
        r = (fim < 0 ? QString() : r.mid(fim + 1)).trimmed();
        if (delimitado) {
            const int e = int(item.indexOf(u'='));
            const QString v = item.mid(e + 1);
            // Stored without its delimiters and with the escapes resolved, so NomeTexto="A B" is
            // kept as NomeTexto=A B. Bare values are kept as they came.
            Parametros << item.left(e + 1) + desescapa(v.mid(1, std::max<qsizetype>(0, v.size() - 2)));
        } else {
            Parametros << item;
        }
    }
}

// Names are compared without regard to case and the first match wins. A missing name gives an
// empty string, the same as an empty value, so numeric readers detect it through the failed
// conversion.
QString TVUVuECFFiscNETResposta::Valor(const QString& Nome) const
{
    for (const QString& p : Parametros) {
        const int e = int(p.indexOf(u'='));
        if (e >= 0 && p.left(e).trimmed().compare(Nome, Qt::CaseInsensitive) == 0)
            return p.mid(e + 1);
    }
    return {};
}

// ---- the driver --------------------------------------------------------------------------------------------------

TVUVuECFFiscNET::TVUVuECFFiscNET(TVUVuECF* o)
    : TVUVuECFClass(o), m_comando(std::make_unique<TVUVuECFFiscNETComando>()),
      m_resposta(std::make_unique<TVUVuECFFiscNETResposta>())
{
    Device()->HandShake = hsRTS_CTS;
    Device()->Baud = 115200;
    Device()->Parity = pEven;
    ModeloStr = QStringLiteral("FiscNET");
    PaginaDeCodigo = 850;
    // The starting width; Ativar lowers it for the models it recognises.
    Colunas = 57;
    MFD = true;
    Termica = true;
    IdentificaConsumidorRodape = true;
}

TVUVuECFFiscNET::~TVUVuECFFiscNET() = default;

// The list is built once, on the first call. ESC E1 and ESC E0 stand ahead of the plain ESC E that
// begins them: a search in list order would otherwise match the short one and leave the digit
// behind.
const QStringList& TVUVuECFFiscNET::SequenciasFormatacao()
{
    const QChar ESC(27);
    static const QStringList s = {QString(ESC) + QStringLiteral("E1"), QString(ESC) + QStringLiteral("E0"),
                                  QString(ESC) + u'E',                 QString(ESC) + u'F',
                                  QString(ESC) + u'!' + QChar(0x28),   QString(ESC) + u'!' + QChar(0x01),
                                  QString(ESC) + u'!' + QChar(0x02),   QString(ESC) + QStringLiteral("W1"),
                                  QString(ESC) + QStringLiteral("W0"), QString(QChar(0x1E)),
                                  QString(QChar(0x0C))};
    return s;
}

// The empty text tells EnviaComando_ECF to send what is already built in m_comando instead of
// parsing a command line.
void TVUVuECFFiscNET::Envia() { EnviaComando(QString()); }

// Takes a command as text: the name up to the first semicolon, then one parameter per line. Later
// semicolons stay in the parameters, which are added as written, so the caller must do the quoting
// and escaping that the AdicionaParam methods do.
void TVUVuECFFiscNET::InterpretaTextoComando(const QString& Texto)
{
    const int p = int(Texto.indexOf(u';'));
    m_comando->IniciaComando(p < 0 ? Texto : Texto.left(p));
    if (p >= 0)
        for (const QString& l : Texto.mid(p + 1).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            m_comando->Parametros << l;
}

// Sends one command and checks its answer. The returned string is empty on success too; the result
// is read from m_resposta. Refused commands and answers that fail the checks end in an exception
// whose message carries the printer's code and error name, which some getters search.
QString TVUVuECFFiscNET::EnviaComando_ECF(const QString& cmd)
{
    if (!cmd.isEmpty())
        InterpretaTextoComando(cmd);
    const QString quadro = m_comando->TextoComando();
    ComandoEnviado.clear();
    RespostaComando.clear();
    // Clears the former answer, so a failed exchange cannot leave old values for Valor to find.
    m_resposta->InterpretaResposta();
    TVUVuDevice& porta = *Device();
    const int anterior = TimeOut();
    // Puts the former time-out back on every way out, exceptions included, so a long wait applies
    // to this command alone.
    struct Volta {
        TVUVuECFFiscNET& d;
        int t;
        ~Volta() { d.SetTimeOut(t); }
    } volta{*this, anterior};
    // A command may lengthen the wait but not shorten it: with TempoEspera 15 a time-out of 10
    // becomes 15, while 20 stays 20.
    SetTimeOut(std::max(m_comando->TempoEspera, anterior));
    porta.DeadLockTimeOut = 2000;
    porta.Limpar();
    for (;;) {
        porta.Limpar();
        // ComandoEnviado is filled only once the transmission has succeeded. A false result clears
        // the port and tries again, so the loop is left by success or by an exception.
        if (TransmitirComando(quadro)) {
            ComandoEnviado = quadro;
            break;
        }
    }
    try {
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        // Without an answer it is unknown whether the printer carried the command out, so the
        // uncertainty is recorded before the time-out goes on to the caller.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    QString erro;
    // Turns true only after the sequence and length checks, because CodRetorno may already hold a
    // number taken from a damaged frame.
    bool inteira = false;
    try {
        m_resposta->InterpretaResposta(RespostaComando);
        // The answer is its frame whole: "{" to "}", this command's sequence, its length up to the last ";".
        if (!RespostaComando.startsWith(u'{') || m_resposta->NumIdentificacao != m_comando->Sequencia ||
            m_resposta->Tamanho != RespostaComando.lastIndexOf(u';'))
            throw EVUVuECFErro(QStringLiteral("Resposta de outro comando ou incompleta"));
        inteira = true;
        // Code 0 is success. NomeErro goes into the message on purpose of its readers:
        // GetArredonda and GetPermiteISS look for an error name there, GetDataHoraUltimaReducaoZ
        // for a code.
        if (m_resposta->CodRetorno > 0)
            erro = QStringLiteral("Erro: ") + QString::number(m_resposta->CodRetorno) + QStringLiteral(" - ") +
                   m_resposta->Valor(QStringLiteral("NomeErro")) + u'\n' +
                   m_resposta->Valor(QStringLiteral("Circunstancia"));
    } catch (const EVUVuECFErro& e) {
        RespostaIncerta = ComandoMemoria;
        erro = QStringLiteral("Resposta do ECF inválida") + QStringLiteral("\r\n") + e.Mensagem();
    }
    if (erro.isEmpty()) {
        RelogioDispositivo().Pausar(IntervaloAposComando);
        return {};
    }
    const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") + erro;
    // The paper's end only from an answer whose frame held.
    const int c = m_resposta->CodRetorno;
    if (inteira && (c == 7003 || c == 7004 || c == 15011)) {
        // If this returns, the command ends without an exception although m_resposta still holds
        // the error answer; a numeric reader that finds no value in it then throws on its own.
        SemPapelNaResposta(msg);
        return {};
    }
    throw EVUVuECFSemResposta(msg);
}

// A quick test for the end of reading: a full answer has at least three semicolons, as in
// {1;0;ValorInteiro=123;21}. Whether the frame is really whole is settled later by its length.
bool TVUVuECFFiscNET::VerificaFimLeitura(QString& Retorno, qint64&)
{
    return Retorno.endsWith(u'}') && Retorno.count(u';') > 2;
}

// ---- registers ---------------------------------------------------------------------------------------------------

int TVUVuECFFiscNET::LeValorInteiro(const QString& Registrador)
{
    m_comando->IniciaComando(QStringLiteral("LeInteiro"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeInteiro"), Registrador);
    Envia();
    bool ok = false;
    const int v = m_resposta->Valor(QStringLiteral("ValorInteiro")).trimmed().toInt(&ok);
    // A register the answer does not hold is not read, never 0.
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Registrador ") + Registrador + QStringLiteral(" não lido"));
    return v;
}

double TVUVuECFFiscNET::LeValorMoeda(const QString& Registrador)
{
    m_comando->IniciaComando(QStringLiteral("LeMoeda"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeDadoMonetario"), Registrador);
    Envia();
    QString v = m_resposta->Valor(QStringLiteral("ValorMoeda")).trimmed();
    // Thousands points go before the comma becomes a point: "1.234,56" turns into "1234,56" and
    // then "1234.56". In the other order the decimal point would be removed too.
    v.remove(u'.');
    v.replace(u',', u'.');
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Registrador ") + Registrador + QStringLiteral(" não lido"));
    return d;
}

// Unlike the numeric readers it does not throw when the value is missing but returns an empty
// text. Blanks are left in place, so callers trim where it matters.
QString TVUVuECFFiscNET::LeValorTexto(const QString& Registrador)
{
    m_comando->IniciaComando(QStringLiteral("LeTexto"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeTexto"), Registrador);
    Envia();
    return m_resposta->Valor(QStringLiteral("ValorTexto"));
}

QString TVUVuECFFiscNET::LeIndicador(const QString& Nome, const QString& Campo, int TempoEspera)
{
    m_comando->IniciaComando(QStringLiteral("LeIndicador"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeIndicador"), Nome);
    // Has to follow IniciaComando, which sets the waiting time back to 0.
    m_comando->TempoEspera = TempoEspera;
    Envia();
    return m_resposta->Valor(Campo);
}

// A missing or malformed value gives an invalid QDate, not an exception, so callers should test
// isValid.
QDate TVUVuECFFiscNET::LeData(const QString& Nome)
{
    m_comando->IniciaComando(QStringLiteral("LeData"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeData"), Nome);
    Envia();
    return QDate::fromString(m_resposta->Valor(QStringLiteral("ValorData")).trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QTime TVUVuECFFiscNET::LeHora(const QString& Nome)
{
    m_comando->IniciaComando(QStringLiteral("LeHora"));
    m_comando->AdicionaParamTexto(QStringLiteral("NomeHora"), Nome);
    Envia();
    const QString h = m_resposta->Valor(QStringLiteral("ValorHora"));
    // Cuts by fixed positions, so the value must begin with two-digit fields: "14:05:09" gives 14,
    // 5 and 9.
    return QTime(h.mid(0, 2).toInt(), h.mid(3, 2).toInt(), h.mid(6, 2).toInt());
}

QString TVUVuECFFiscNET::inteiroComZeros(const QString& Registrador, int Largura)
{
    return zeros(LeValorInteiro(Registrador), Largura);
}

void TVUVuECFFiscNET::Ativar()
{
    if (Ativo())
        return;
    if (!Device()->IsSerialPort())
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr + QStringLiteral(" requer") +
                           QStringLiteral("\r\n") + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)"));
    TVUVuECFClass::Ativar();
    // Everything remembered from an earlier session is dropped, since another printer may now be
    // on the port. The -1 marks the rounding mode as not read yet.
    CacheVersaoSW.clear();
    CacheNumECF.clear();
    CacheNumLoja.clear();
    ComandoVenda.clear();
    Marca.clear();
    Modelo.clear();
    CacheArredondamento = -1;
    BaseTotalDiaMeioPagamento = BaseTotalDiaNaoFiscal = 99;
    DecimaisQtd = 3;
    DecimaisPreco = 3;
    try {
        // The first exchange with the printer doubles as the test that it answers, and it fills
        // CacheVersaoSW, on which later fallbacks depend.
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        GetPAF();
        const QString marca = LeValorTexto(QStringLiteral("Marca"));
        ModeloStr = QStringLiteral("FiscNET: ") + marca;
        Marca = marca.trimmed().toLower();
        Modelo = LeValorTexto(QStringLiteral("Modelo"));
        ModeloStr += QStringLiteral(" - ") + Modelo;
        if (Modelo == u"TPF2001")
            Colunas = 40;
        else if ((!Modelo.isEmpty() &&
                  QStringLiteral("X5|3202DT|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER").contains(Modelo)) ||
                 Modelo.toLower().contains(QLatin1String("simulador")))
            Colunas = 48;
    } catch (...) {
        // A failure in any of the first reads closes the printer again, so the driver is not left
        // half started; the error itself still reaches the caller.
        Desativar();
        throw;
    }
}

TVUVuECFEstado TVUVuECFFiscNET::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    // Set before the register is read, so if the reading throws, Estado does not keep a state from
    // an earlier call.
    Estado = estDesconhecido;
    switch (LeValorInteiro(QStringLiteral("EstadoFiscal"))) {
    case 1: Estado = estLivre; break;
    case 2: Estado = estVenda; break;
    case 4: case 8: case 16: Estado = estPagamento; break;
    case 32: case 64: Estado = estRelatorio; break;
    case 128: Estado = estNaoFiscal; break;
    default: break;
    }
    // A sale that has already been subtotalled counts as being in payment, which the register
    // alone does not show.
    if (CupomSubtotalizado && Estado == estVenda)
        Estado = estPagamento;
    // The indicators are consulted only when no open document was recognised. Bit 32 is tested
    // first, so a value of 160, with both bits set, gives estBloqueada and not estRequerZ.
    if (Estado == estDesconhecido || Estado == estLivre) {
        const int i = LeValorInteiro(QStringLiteral("Indicadores"));
        if (i & 32)
            Estado = estBloqueada;
        else if (i & 128)
            Estado = estRequerZ;
    }
    return Estado;
}

QDateTime TVUVuECFFiscNET::GetDataHora()
{
    const QDate d = LeData(QStringLiteral("Data"));
    QTime t;
    try {
        t = LeHora(QStringLiteral("Hora"));
    } catch (const EVUVuECFErro&) {
        // For this one software version a failed time reading is replaced by the computer's clock;
        // any other version passes the error on. The version comes from the cache, so no further
        // command is needed.
        if (CacheVersaoSW != u"01.00.01")
            throw;
        t = QTime::currentTime();
    }
    // Rebuilt from hour, minute and second to drop the milliseconds the computer's clock would
    // bring in.
    return QDateTime(d, QTime(t.hour(), t.minute(), t.second()));
}

QDateTime TVUVuECFFiscNET::GetDataMovimento()
{
    const QString aberto = LeIndicador(QStringLiteral("DiaAberto"), QStringLiteral("ValorTextoIndicador"), 15);
    const QString fechado = LeIndicador(QStringLiteral("DiaFechado"), QStringLiteral("ValorTextoIndicador"));
    // With neither indicator at 1 the printer's current date is used, otherwise the date the day
    // was opened. Given an invalid QTime, QDateTime takes midnight.
    const QDate d = LeData(aberto != u"1" && fechado != u"1" ? QStringLiteral("Data") : QStringLiteral("DataAbertura"));
    return d.isValid() ? QDateTime(d, QTime()) : QDateTime();
}

QDateTime TVUVuECFFiscNET::GetDataHoraUltimaReducaoZ()
{
    bool ok = false;
    // The reduction counter becomes the index in the register name: "000123" is read as 123 and
    // asks for DataReducao[123]. A text that is no number falls back to 0.
    int n = Dono().NumCRZ().trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    const QDate d = LeData(QStringLiteral("DataReducao[%1]").arg(n));
    QTime t(0, 0);
    try {
        t = LeHora(QStringLiteral("HoraReducao[%1]").arg(n));
    } catch (const EVUVuECFErro& e) {
        // Code 11000, found in the message built by EnviaComando_ECF, is accepted and leaves the
        // time at 00:00; other errors go on.
        if (!e.Mensagem().contains(QLatin1String("11000")))
            throw;
    }
    return d.isValid() ? QDateTime(d, t) : QDateTime();
}

QString TVUVuECFFiscNET::GetNumCupom() { return inteiroComZeros(QStringLiteral("COO"), 6); }
QString TVUVuECFFiscNET::GetNumCCF() { return inteiroComZeros(QStringLiteral("CCF"), 6); }
QString TVUVuECFFiscNET::GetNumReducoesZRestantes() { return inteiroComZeros(QStringLiteral("CRZRestantes"), 6); }
QString TVUVuECFFiscNET::GetNumCRO() { return inteiroComZeros(QStringLiteral("CRO"), 6); }
QString TVUVuECFFiscNET::GetNumGNF() { return inteiroComZeros(QStringLiteral("GNF"), 6); }
QString TVUVuECFFiscNET::GetNumGRG() { return inteiroComZeros(QStringLiteral("GRG"), 6); }
QString TVUVuECFFiscNET::GetNumCDC() { return inteiroComZeros(QStringLiteral("CDC"), 6); }
QString TVUVuECFFiscNET::GetNumCFC() { return inteiroComZeros(QStringLiteral("CFC"), 6); }
QString TVUVuECFFiscNET::GetNumCRZ() { return inteiroComZeros(QStringLiteral("CRZ"), 6); }
QString TVUVuECFFiscNET::GetNumCOOInicial() { return inteiroComZeros(QStringLiteral("COOInicioDia"), 6); }

QString TVUVuECFFiscNET::GetNumECF()
{
    // Read once per activation; Ativar empties the cache. The store number below works the same
    // way.
    if (CacheNumECF.isEmpty())
        CacheNumECF = inteiroComZeros(QStringLiteral("ECF"), 5);
    return CacheNumECF;
}

QString TVUVuECFFiscNET::GetNumLoja()
{
    if (CacheNumLoja.isEmpty())
        CacheNumLoja = inteiroComZeros(QStringLiteral("Loja"), 3);
    return CacheNumLoja;
}

QString TVUVuECFFiscNET::GetUsuarioAtual() { return inteiroComZeros(QStringLiteral("ContadorProprietarios"), 3); }
int TVUVuECFFiscNET::GetNumUltimoItem() { return LeValorInteiro(QStringLiteral("ContadorDocUltimoItemVendido")); }
QString TVUVuECFFiscNET::GetNumSerie() { return LeValorTexto(QStringLiteral("NumeroSerieECF")).trimmed(); }
QString TVUVuECFFiscNET::GetNumSerieMFD() { return LeValorTexto(QStringLiteral("NumeroSerieMFD")); }

QString TVUVuECFFiscNET::GetNumVersao()
{
    // An empty answer is not remembered, so the next call asks the printer again.
    if (CacheVersaoSW.isEmpty())
        CacheVersaoSW = LeValorTexto(QStringLiteral("VersaoSW"));
    return CacheVersaoSW;
}

QString TVUVuECFFiscNET::GetCNPJ() { return LeValorTexto(QStringLiteral("CNPJ")); }
QString TVUVuECFFiscNET::GetIE() { return LeValorTexto(QStringLiteral("IE")); }
QString TVUVuECFFiscNET::GetIM() { return LeValorTexto(QStringLiteral("IM")); }
QString TVUVuECFFiscNET::GetCliche() { return LeValorTexto(QStringLiteral("Cliche")); }

QString TVUVuECFFiscNET::GetPAF()
{
    TextoPAF = LeValorTexto(QStringLiteral("TextoLivre"));
    return TextoPAF;
}

// The money getters keep no copy: each call is an exchange with the printer, and an unreadable
// value throws instead of passing for 0.
double TVUVuECFFiscNET::GetSubTotal() { return LeValorMoeda(QStringLiteral("TotalDocLiquido")); }
double TVUVuECFFiscNET::GetTotalPago() { return LeValorMoeda(QStringLiteral("TotalDocValorPago")); }
double TVUVuECFFiscNET::GetGrandeTotal() { return LeValorMoeda(QStringLiteral("GT")); }
double TVUVuECFFiscNET::GetVendaBruta() { return LeValorMoeda(QStringLiteral("TotalDiaVendaBruta")); }
double TVUVuECFFiscNET::GetTotalTroco() { return LeValorMoeda(QStringLiteral("TotalDiaTroco")); }
double TVUVuECFFiscNET::GetTotalAcrescimos() { return LeValorMoeda(QStringLiteral("TotalDiaAcrescimos")); }
// Covers the ICMS cancellations alone; those of ISSQN and of non-fiscal operations have getters of
// their own.
double TVUVuECFFiscNET::GetTotalCancelamentos() { return LeValorMoeda(QStringLiteral("TotalDiaCancelamentosIcms")); }
double TVUVuECFFiscNET::GetTotalDescontos() { return LeValorMoeda(QStringLiteral("TotalDiaDescontos")); }
double TVUVuECFFiscNET::GetTotalSubstituicaoTributaria()
{
    return LeValorMoeda(QStringLiteral("TotalDiaSubstituicaoTributariaICMS"));
}
double TVUVuECFFiscNET::GetTotalNaoTributado() { return LeValorMoeda(QStringLiteral("TotalDiaNaoTributadoICMS")); }
double TVUVuECFFiscNET::GetTotalIsencao() { return LeValorMoeda(QStringLiteral("TotalDiaIsencaoICMS")); }
double TVUVuECFFiscNET::GetTotalAcrescimosISSQN() { return LeValorMoeda(QStringLiteral("TotalDiaAcrescimosISSQN")); }
double TVUVuECFFiscNET::GetTotalCancelamentosISSQN()
{
    return LeValorMoeda(QStringLiteral("TotalDiaCancelamentosISSQN"));
}
double TVUVuECFFiscNET::GetTotalDescontosISSQN() { return LeValorMoeda(QStringLiteral("TotalDiaDescontosISSQN")); }
double TVUVuECFFiscNET::GetTotalIsencaoISSQN() { return LeValorMoeda(QStringLiteral("TotalDiaIsencaoISSQN")); }
double TVUVuECFFiscNET::GetTotalNaoTributadoISSQN()
{
    return LeValorMoeda(QStringLiteral("TotalDiaNaoTributadoISSQN"));
}
double TVUVuECFFiscNET::GetTotalSubstituicaoTributariaISSQN()
{
    return LeValorMoeda(QStringLiteral("TotalDiaSubstituicaoTributariaISSQN"));
}
double TVUVuECFFiscNET::GetTotalAcrescimosOPNF() { return LeValorMoeda(QStringLiteral("TotalDiaAcrescimosNaoFiscais")); }
double TVUVuECFFiscNET::GetTotalCancelamentosOPNF()
{
    return LeValorMoeda(QStringLiteral("TotalDiaCancelamentosNaoFiscais"));
}
double TVUVuECFFiscNET::GetTotalDescontosOPNF() { return LeValorMoeda(QStringLiteral("TotalDiaDescontosNaoFiscais")); }

// Any value other than 1, a missing one included, counts as closed.
bool TVUVuECFFiscNET::GetGavetaAberta() { return LeIndicador(QStringLiteral("SensorGaveta")) == u"1"; }
bool TVUVuECFFiscNET::GetChequePronto() { return LeIndicador(QStringLiteral("SensorCheque")) == u"1"; }

bool TVUVuECFFiscNET::GetPoucoPapel()
{
    try {
        return LeIndicador(QStringLiteral("SensorPoucoPapel")) == u"1";
    } catch (const EVUVuECFErro&) {
        // Version 01.00.01 is allowed to fail on this indicator and then reports no low paper;
        // elsewhere the error must stay visible.
        if (CacheVersaoSW != u"01.00.01")
            throw;
        return false;
    }
}

bool TVUVuECFFiscNET::GetHorarioVerao()
{
    try {
        return LeIndicador(QStringLiteral("HorarioVerao")) == u"1";
    } catch (const EVUVuECFErro&) {
        if (CacheVersaoSW != u"01.00.01")
            throw;
        return false;
    }
}

bool TVUVuECFFiscNET::GetArredonda()
{
    // Asked once per activation. A printer that does not know the register gets 1, which is
    // remembered too, so the failing command is not repeated and the result is false. Modes 0 and
    // 2 give true.
    if (CacheArredondamento < 0) {
        try {
            CacheArredondamento = LeValorInteiro(QStringLiteral("Arredondamento"));
        } catch (const EVUVuECFErro& e) {
            if (!e.Mensagem().contains(QLatin1String("ErroProtNomeRegistrador")))
                throw;
            CacheArredondamento = 1;
        }
    }
    return CacheArredondamento == 0 || CacheArredondamento == 2;
}

bool TVUVuECFFiscNET::GetPermiteISS()
{
    try {
        // Only the exact value 15 means yes. An unknown register name means no, while other
        // errors, such as a broken answer, are passed on.
        return LeValorInteiro(QStringLiteral("PermiteISS")) == 15;
    } catch (const EVUVuECFErro& e) {
        if (!e.Mensagem().contains(QLatin1String("ErroProtNomeRegistrador")))
            throw;
        return false;
    }
}

// Several printer codes share one document type, such as 4, 5 and 6 for docCNF. A code outside the
// table gives docNaoReconhecido, whereas a register that cannot be read throws in LeValorInteiro.
TVUVuECFTipoDocumento TVUVuECFFiscNET::GetTipoUltimoDocumento()
{
    const int t = LeValorInteiro(QStringLiteral("TipoUltimoDocEmitido"));
    switch (t) {
    case 1: return docLX;
    case 2: return docRZ;
    case 3: return docCF;
    case 4: case 5: case 6: return docCNF;
    case 7: case 8: return docCFCancelamento;
    case 9: return docCNFCancelamento;
    case 10: return docCupomAdicional;
    case 11: return docLMF;
    case 12: case 13: case 14: return docCCD;
    case 15: return docRG;
    case 16: return docEstornoPagto;
    case 17: return docEstornoCCD;
    default: return docNaoReconhecido;
    }
}

} // namespace tavoren
