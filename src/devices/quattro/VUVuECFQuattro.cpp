/*
 * Talks to a Quattro fiscal printer and turns its positional answers into states, counters, dates
 * and amounts. EnviaComando_ECF frames a command, sends it, reads the answer and has TextoErro
 * sort it into done, paper low or refused. The getters then test the answer's opening characters
 * and cut out fields with pos and car, which count from 1, whereas digitos, mid and indexing count
 * from 0. Many getters fall back to a blank, zero or default on an unexpected opening; estado28,
 * contador, sinal and parteDaTabela throw through ilegivel instead, so that a doubtful read is not
 * taken for a value.
 */
#include "VUVuECFQuattro.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <algorithm>
#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

const QChar ESC(27);

const QString kListaVerificacao = QStringLiteral("\r\nVerifique:\r\n- A impressora está ligada ? \r\n"
                                                 "- A tampa está aberta ?\r\n- Os cabos estão conectados ?");

struct Erro {
    int codigo;
    const char* texto;
};
const Erro kErros[] = {
    {2, "O parâmetro de código enviado no comando não pode ser zero."},
    {9, "O código de tributação não é válido."},
    {10, "O código de tributação não foi programado."},
    {11, "No há documento para autenticar."},
    {17, "O cupom está aberto."},
    {28, "O cupom não está aberto."},
    {33, "A Tabela está completa."},
    {43, "É preciso tirar leitura X."},
    {44, "É preciso executar redução Z."},
    {45, "Não é possível executar duas reduções no mesmo dia."},
    {55, "Modalidade de pagamento não ativa."},
    {59, "Cupom já foi totalizado. Falta fechar."},
    {61, "O dia já foi encerrado."},
    {68, "Impressora sem papel."},
    {69, "Ocorreu falta de energia durante execução de comando."},
    {77, "Comando não-definido"},
    {83, "Item a cancelar não existe"},
    {92, "Valor do cheque não pode ser nulo ou valor não cabe no extenso."},
    {93, "Layout do cheque é inválido ou mecanismo de impressão do cheque não está disponível."},
    {98, "Impressora não está respondendo."},
};

// The codes the printer names without a row of their own above.
bool temMensagem(int c)
{
    auto em = [c](int a, int b) { return c >= a && c <= b; };
    return em(2, 20) || c == 23 || em(25, 29) || em(31, 40) || em(42, 45) || em(49, 73) || em(75, 81) || em(83, 98);
}

// Tests only the closing brace and a minimum length; QuadroInteiro is the check of what lies
// between.
bool completa(const QString& r) { return r.size() > 2 && r.endsWith(u'}'); }

// De counts from 0. The size is compared before the iterators are formed, so a short answer gives
// false instead of reading past its end.
bool digitos(const QString& r, int De, int N)
{
    return De >= 0 && r.size() >= De + N && std::all_of(r.begin() + De, r.begin() + De + N, [](QChar c) { return c.isDigit(); });
}

} // namespace

// The handshake chosen here is what later makes EnviaComando_ECF raise DTR after each command it
// sends.
TVUVuECFQuattro::TVUVuECFQuattro(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->HandShake = hsDTR_DSR;
    ModeloStr = QStringLiteral("Quattro");
    PrefixoArquivoCAT52 = QStringLiteral("QT");
    Colunas = 40;
}

// Looks for a specific text first, then the generic one. Code 43 has its own row; code 5 has none
// but lies in 2 to 20, so it gets the generic sentence; code 21 gives an empty string, and
// TextoErro then shows the printer's own words.
QString TVUVuECFQuattro::DescricaoErro(int Codigo)
{
    for (const Erro& e : kErros)
        if (e.codigo == Codigo)
            return QString::fromUtf8(e.texto);
    return temMensagem(Codigo) ? QStringLiteral("Comando não pode ser executado pela impressora.") : QString();
}

// Classifies an answer by its opening, and the order of the tests matters: ".-P00" before ".-P",
// and that before ".-", since each is a prefix of the one before. Codigo stays -1 unless a numeric
// refusal code is read, and an empty result means there is no error to report.
QString TVUVuECFQuattro::TextoErro(const QString& r, bool& PoucoPapel, int& Codigo)
{
    PoucoPapel = false;
    Codigo = -1;
    if (r.startsWith(QLatin1String(".-P00")) && r.size() == 7) {
        QString texto;
        const QChar c = r[5];
        if (c == u'2')
            texto = QStringLiteral("Comando não foi enviado a Impressora.");
        else if (c == u'3')
            texto = QStringLiteral("Impressora fora de linha ou sem papel.");
        else if (c == u'4' || c == u'6')
            texto = QStringLiteral("Não foi recebida a resposta da Impressora.");
        // The checklist is added even when no digit matched, so a seven-character ".-P00x}" answer
        // always yields an error text.
        return texto + kListaVerificacao;
    }
    if (r.startsWith(QLatin1String(".-P"))) {
        const QChar c = car(r, 6);
        if (c == u'1')
            return QStringLiteral("Impressora fora de linha\r\n") + kListaVerificacao;
        if (c == u'5') {
            // The sequence behind the paper notice tells whether the command was done. If the last
            // ".+" carried 0041, then ".-P005  0042}" means it was done with paper low, while
            // ".-P005  0041}" means it was not and paper has ended.
            if (pos(r, 9, 4) != UltimaSequencia) {
                PoucoPapel = true;
                return {};
            }
            return QStringLiteral("FIM DE PAPEL");
        }
        return {};
    }
    if (r.startsWith(QLatin1String(".-"))) {
        bool ok = false;
        // The code is the three characters before "}", possibly padded with spaces: in
        // ".-0001ERRO:         98}" they are " 98", which gives 98.
        Codigo = r.mid(r.size() - 4, 3).trimmed().toInt(&ok);
        if (!ok)
            throw EVUVuECFErro(QStringLiteral("'%1' is not a valid integer value").arg(r.mid(r.size() - 4, 3)));
        const QString texto = DescricaoErro(Codigo);
        // For a code without a description, drops the six leading characters and the closing
        // brace, leaving the printer's text with its code.
        return texto.isEmpty() ? r.mid(6, r.size() - 7) : texto;
    }
    // Remembered so that a later paper notice can be compared with it.
    if (r.startsWith(QLatin1String(".+")))
        UltimaSequencia = r.mid(2, 4);
    return {};
}

// Sends one command and returns its accepted answer; a refusal leaves as an exception.
// RespostaIncerta tells the caller that a memory command may have been carried out although its
// answer could not be used. A clearly worded refusal does not set it here.
QString TVUVuECFQuattro::EnviaComando_ECF(const QString& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    TVUVuDevice& porta = *Device();
    const QString quadro = QString(ESC) + u'.' + cmd + u'}';
    porta.DeadLockTimeOut = 2000;
    bool enviado = false;
    // Repeats only while the frame has not been transmitted. The purge on each pass drops leftover
    // bytes that could otherwise be read as this command's answer.
    while (!enviado) {
        // "++" asks for the next block of a reading still arriving: a purge would lose it.
        if (cmd != u"++")
            porta.Limpar();
        enviado = TransmitirComando(quadro);
    }
    ComandoEnviado = quadro;
    if (porta.HandShake == hsDTR_DSR)
        porta.SetDTR(true);
    if (!porta.CTS())
        porta.SetRTS(false);
    // A command that changes the memory is never framed again here: an answer lost, cut or garbled (a garbled one
    // never ends in "}") may follow a command the printer did. Only ".+" and ".-" are the printer's own answers.
    try {
        LerResposta();
    } catch (...) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    QString r = RespostaComando;
    // Silence is turned into a refusal with code 98, so TextoErro reports it like any other error.
    // The frame check below looks at RespostaComando and not at r, so a memory command with no
    // answer ends as uncertain, not as refused.
    if (r.isEmpty())
        r = QStringLiteral(".-0001ERRO:         98}");
    // A frame that does not hold may follow a command the printer did; so may the line's status naming nothing:
    // only ".+", or the paper's notice with a new sequence, says a memory command was done.
    const auto invalida = [this] {
        RespostaIncerta = true;
        return EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr + QStringLiteral(" inválida"));
    };
    // ComandoMemoria decides whether the frame is checked at all; AlterandoMemoria decides whether
    // a ".+" answer must be exactly seven characters long.
    if (ComandoMemoria && !QuadroInteiro(RespostaComando, AlterandoMemoria))
        throw invalida();
    bool poucoPapel = false;
    int codigo = -1;
    QString texto;
    try {
        texto = TextoErro(r, poucoPapel, codigo);
    } catch (...) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    // A status such as ".-P010}" has a valid frame but gives no text and no paper notice. For a
    // command that alters the memory it proves nothing, so it must not pass as success.
    if (AlterandoMemoria && r.startsWith(QLatin1String(".-")) && texto.isEmpty() && !poucoPapel)
        throw invalida();
    // Low paper is only announced: the command was done and its answer is still returned.
    if (poucoPapel)
        DoOnMsgPoucoPapel(QStringLiteral("Papel acabando"));
    if (!texto.isEmpty()) {
        // Running out of paper is handed to SemPapelNaResposta, apart from the other refusals,
        // which throw at once.
        if (codigo == 68 || texto == u"FIM DE PAPEL")
            SemPapelNaResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") + texto);
        else
            throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr
                                      + QStringLiteral("\r\n\r\n") + texto);
    } else {
        // The pause follows only an answer without error text, spacing it from the next command.
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return r;
}

// The lengths follow from the parts. ".+0123}" is 2 + 4 + 1 = 7 characters, ".-P005  0123}" is 13,
// and the shortest refusal is 2 + 4 + 3 + 1 = 10. A ".+" answer to a plain read may have any
// length, since data follows.
bool TVUVuECFQuattro::QuadroInteiro(const QString& r, bool Comando)
{
    if (!completa(r))
        return false;
    // Done: ".+" and its four sequence digits - a memory command's answer is that and no more.
    if (r.startsWith(QLatin1String(".+")))
        return !Comando || (r.size() == 7 && digitos(r, 2, 4));
    // The line's status: ".-P" and three digits, with the sequence behind them when paper runs out.
    if (r.startsWith(QLatin1String(".-P")))
        return digitos(r, 3, 3) && (r.size() == 7 || (r.size() == 13 && r.mid(6, 2) == u"  " && digitos(r, 8, 4)));
    // A refusal: ".-", four digits, the printer's text and its three-digit code last.
    if (!r.startsWith(QLatin1String(".-")) || r.size() < 10 || !digitos(r, 2, 4))
        return false;
    // Trimming allows a padded code such as " 98", but a blank one or one with a space inside
    // fails. The scan after it rejects control characters and an inner "}", which would mean that
    // two frames had run together.
    const QString codigo = r.mid(r.size() - 4, 3).trimmed();
    return !codigo.isEmpty() && digitos(codigo, 0, int(codigo.size()))
           && std::all_of(r.begin() + 6, r.end() - 1, [](QChar c) { return c.unicode() >= 0x20 && c != u'}'; });
}

bool TVUVuECFQuattro::VerificaFimLeitura(QString& Retorno, qint64&) { return completa(Retorno); }

// Polls the printer once and returns true only for a complete status whose sixth character is "0".
// It writes to the port directly instead of through EnviaComando, so a busy or silent printer
// gives false here and not an exception.
bool TVUVuECFQuattro::VerificaFimImpressao(qint64&)
{
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    if (!EmLinha(1)) {
        relogio.Pausar(100);
        return false;
    }
    TVUVuDevice& porta = *Device();
    QString r;
    try {
        porta.Limpar();
        porta.EnviaString(QString(ESC) + QStringLiteral(".23}"));
        relogio.Pausar(20);
    } catch (const std::exception&) {
    }
    // The answer may arrive in pieces, so up to ten reads are joined until the closing brace; a
    // read that fails uses up one attempt and keeps what has already arrived.
    for (int i = 0; i < 10 && !completa(r); ++i) {
        try {
            r += porta.LeString(100);
        } catch (const std::exception&) {
        }
    }
    return completa(r) && car(r, 6) == u'0';
}

void TVUVuECFQuattro::Ativar()
{
    // The cached version, ECF number and CRO belong to the printer last connected, so they go
    // first. Clearing CacheVersao also forces GetNumVersao to ask the printer, which makes it the
    // test that something answers.
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr), [this] {
        CacheVersao.clear();
        CacheNumECF.clear();
        CacheNumCRO.clear();
        ModeloStr = QStringLiteral("Quattro");
        Device()->Limpar();
        RelogioDispositivo().Pausar(100);
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    });
}

// Asks as little as it can: each further register is read only while the state is still unknown.
// An answer to "28" without "!" leaves the previous state in place.
TVUVuECFEstado TVUVuECFQuattro::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    const QString r = EnviaComando(QStringLiteral("28"));
    if (!r.contains(u'!'))
        return Estado;
    Estado = estDesconhecido;
    // The order sets the priority. A pending Z reduction comes first, and a pending X reading is
    // reported even when position 18 says "S", which alone would mean blocked.
    if (car(r, 18) == u'F')
        Estado = estRequerZ;
    else if (car(r, 124) == u'N')
        Estado = estRequerX;
    else if (car(r, 18) == u'S')
        Estado = estBloqueada;
    else if (CupomSubtotalizado)
        Estado = estPagamento;
    if (Estado == estDesconhecido && pos(EnviaComando(QStringLiteral("5608")), 5, 2).contains(u'S'))
        Estado = estPagamento;
    if (Estado == estDesconhecido) {
        const QString v = EnviaComando(QStringLiteral("5606"));
        // After ".+06S", position 6 marks a sale and position 7 a non-fiscal receipt. With neither
        // set the state stays unknown and the report register is asked next.
        if (v.startsWith(QLatin1String(".+06S")))
            Estado = car(v, 6) == u'S' ? estVenda : car(v, 7) == u'S' ? estNaoFiscal : estDesconhecido;
    }
    if (Estado == estDesconhecido && EnviaComando(QStringLiteral("5605")).startsWith(QLatin1String(".+05S")))
        Estado = estRelatorio;
    if (Estado == estDesconhecido)
        Estado = estLivre;
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QString TVUVuECFQuattro::registro(const QString& Cmd) { return EnviaComando(Cmd); }

// De counts from 1. An answer that does not open with ".+C" gives 0.
double TVUVuECFQuattro::valorC(const QString& Cmd, int De, int Tamanho)
{
    const QString r = EnviaComando(Cmd);
    return r.startsWith(QLatin1String(".+C")) ? valor(pos(r, De, Tamanho)) : 0;
}

QDateTime TVUVuECFQuattro::GetDataHora()
{
    const QString r = EnviaComando(QStringLiteral("28"));
    const int i = int(r.indexOf(u'!'));
    if (i < 0)
        return {};
    // Ten characters follow the "!": six of date, two of hour and two of minute, so a tail of
    // "1530" is 15:30 with zero seconds. Without "!" the result is a null date.
    const QString d = r.mid(i + 1, 10);
    return QDateTime(data(d.left(6)), QTime(d.mid(6, 2).toInt(), d.mid(8, 2).toInt()));
}

QString TVUVuECFQuattro::GetNumCupom()
{
    const QString r = EnviaComando(QStringLiteral("5609"));
    // An unread counter is six spaces here, whereas GetNumCCF and GetNumCRZ return an empty
    // string.
    return r.startsWith(QLatin1String(".+09")) ? num(inteiro(pos(r, 5, 4)), 6) : QString(6, u' ');
}

// The common exit of the strict reads. It never returns, so callers can use their checked answer
// straight after the test.
void TVUVuECFQuattro::ilegivel(const QString& OQue)
{
    RespostaIncerta = ComandoMemoria;
    throw EVUVuECFSemResposta(OQue + QStringLiteral(" da impressora ") + ModeloStr + QStringLiteral(" ilegível"));
}

int TVUVuECFQuattro::contador(const QString& Cmd, const QString& OQue)
{
    // ".+", the register's two digits, its four-digit value: nothing less, nothing more.
    const QString r = EnviaComando(Cmd);
    // For "5609" the answer ".+091234}" has 2 + 2 + 4 + 1 = 9 characters and gives 1234. The
    // echoed "09" shows that the answer belongs to the register asked for.
    if (r.size() != 9 || !r.startsWith(QStringLiteral(".+") + Cmd.mid(2, 2)) || !digitos(r, 4, 4))
        ilegivel(OQue);
    return r.mid(4, 4).toInt();
}

QString TVUVuECFQuattro::estado28()
{
    // ".+", the item counter, "!" and the fields as far as the last one read, each number whole.
    const QString r = EnviaComando(QStringLiteral("28"));
    // Offsets 18 and 99 here are positions 19 and 100 for pos. The second amount may be negative,
    // with "-" in its first place and eleven digits after it. The callers convert these fields
    // without checking them again.
    if (!r.startsWith(QLatin1String(".+")) || !digitos(r, 2, 4) || car(r, 7) != u'!' || r.size() < 126
        || !digitos(r, 18, 12) || !(digitos(r, 99, 12) || (car(r, 100) == u'-' && digitos(r, 100, 11))))
        ilegivel(QStringLiteral("Estado"));
    return r;
}

QString TVUVuECFQuattro::parteDaTabela(const QString& Cmd)
{
    const QString r = EnviaComando(Cmd);
    if (!r.startsWith(QLatin1String(".+T")))
        ilegivel(QStringLiteral("Tabela"));
    return r;
}

bool TVUVuECFQuattro::sinal(const QString& Cmd, int Posicao)
{
    const QString r = EnviaComando(Cmd);
    const QChar c = car(r, Posicao);
    // Anything but "S" or "N" is an error, so a damaged answer cannot pass for "no".
    if (!r.startsWith(QStringLiteral(".+") + Cmd.mid(2, 2)) || !r.endsWith(u'}') || (c != u'S' && c != u'N'))
        ilegivel(QStringLiteral("Estado"));
    return c == u'S';
}

QString TVUVuECFQuattro::GetNumCCF()
{
    const QString r = EnviaComando(QStringLiteral("271"));
    return r.startsWith(QLatin1String(".+C")) ? num(inteiro(pos(r, 121, 4)), 6) : QString();
}

QString TVUVuECFQuattro::GetNumCRO()
{
    // Only a recognised answer fills the cache, so after any other the next call asks again.
    if (CacheNumCRO.trimmed().isEmpty()) {
        const QString r = EnviaComando(QStringLiteral("5602"));
        if (r.startsWith(QLatin1String(".+02")))
            CacheNumCRO = num(inteiro(pos(r, 5, 4)), 4);
    }
    return CacheNumCRO;
}

QString TVUVuECFQuattro::GetNumECF()
{
    if (CacheNumECF.trimmed().isEmpty()) {
        const QString r = EnviaComando(QStringLiteral("27"));
        if (r.startsWith(QLatin1String(".+C")))
            CacheNumECF = num(inteiro(pos(r, 4, 3)), 4);
    }
    return CacheNumECF;
}

QString TVUVuECFQuattro::GetNumCRZ()
{
    const QString r = EnviaComando(QStringLiteral("5601"));
    return r.startsWith(QLatin1String(".+01")) ? num(inteiro(pos(r, 5, 4)), 4) : QString();
}

QString TVUVuECFQuattro::GetNumCOOInicial()
{
    const QString r = EnviaComando(QStringLiteral("271"));
    return r.startsWith(QLatin1String(".+C")) ? pos(r, 14, 4) : QString();
}

// In the "28" answer the item counter stands directly after ".+"; estado28 has already proved it
// to be four digits.
int TVUVuECFQuattro::GetNumUltimoItem() { return pos(estado28(), 3, 4).toInt(); }

QString TVUVuECFQuattro::GetNumSerie()
{
    const QString r = EnviaComando(QStringLiteral("5603"));
    return r.startsWith(QLatin1String(".+03")) ? pos(r, 5, 6).trimmed() : QString();
}

QString TVUVuECFQuattro::GetNumVersao()
{
    if (CacheVersao.isEmpty()) {
        const QString r = EnviaComando(QStringLiteral("5604"));
        if (r.startsWith(QLatin1String(".+04")))
            CacheVersao = pos(r, 5, 5);
    }
    return CacheVersao;
}

// Walks up to ten owner slots, two in each of five registers, and returns the last one filled. The
// widths fit the positions: a CNPJ at 8 takes 22 characters, so the IE starts at 30, and likewise
// 61 leads to 83. A register without a ".+T" answer is skipped, and dashes in the very first slot
// give an empty result.
QString TVUVuECFQuattro::dono(bool CNPJ)
{
    QString ultimo;
    const int tamanho = CNPJ ? 22 : 21;
    for (const char* reg : {"29A", "29B", "29C", "29D", "29E"}) {
        const QString r = EnviaComando(QLatin1String(reg));
        if (!r.startsWith(QLatin1String(".+T")))
            continue;
        static const int deCNPJ[] = {8, 61}, deIE[] = {30, 83};
        for (int de : CNPJ ? deCNPJ : deIE) {
            const QString e = pos(r, de, tamanho);
            // A run of dashes ends the owners registered so far: the one before it is the current one.
            if (e == QString(tamanho, u'-'))
                return ultimo.trimmed();
            ultimo = e;
        }
    }
    return ultimo.trimmed();
}

QString TVUVuECFQuattro::GetCNPJ() { return dono(true); }
QString TVUVuECFQuattro::GetIE() { return dono(false); }

QDateTime TVUVuECFQuattro::GetDataMovimento()
{
    const QString r = EnviaComando(QStringLiteral("271"));
    // Without a usable answer the movement date falls back to today at midnight.
    if (!r.startsWith(QLatin1String(".+C")))
        return QDateTime(QDate::currentDate(), QTime(0, 0));
    return QDateTime(data(pos(r, 8, 6)), QTime(0, 0));
}

double TVUVuECFQuattro::GetSubTotal() { return valor(pos(estado28(), 19, 12)); }

double TVUVuECFQuattro::GetTotalPago()
{
    // Out of payment ("5608") nothing is paid yet.
    const QString p = EnviaComando(QStringLiteral("5608"));
    // Six characters are needed because the flags occupy positions 5 and 6. An unclear answer
    // throws, so it is not taken for "nothing paid".
    if (!p.startsWith(QLatin1String(".+08")) || !p.endsWith(u'}') || p.size() < 6)
        ilegivel(QStringLiteral("Pagamento"));
    if (!pos(p, 5, 2).contains(u'S'))
        return 0;
    const QString r = estado28();
    // What is paid is the subtotal less the amount at position 100: 50.00 and 20.00 give 30.00.
    // Rounding to cents removes the binary residue of the subtraction, and a negative result is
    // returned as 0.
    const double v = std::round((valor(pos(r, 19, 12)) - valor(pos(r, 100, 12))) * 100) / 100;
    return v < 0 ? 0 : v;
}

double TVUVuECFQuattro::GetGrandeTotal() { return valorC(QStringLiteral("271"), 20, 17); }
double TVUVuECFQuattro::GetVendaBruta() { return valorC(QStringLiteral("271"), 45, 12); }

double TVUVuECFQuattro::GetTotalCancelamentos()
{
    const QString r = EnviaComando(QStringLiteral("271"));
    if (!r.startsWith(QLatin1String(".+C")))
        return 0;
    // Both parts come from one answer, so they describe the same moment; the sum is rounded to
    // whole cents.
    return std::round((valor(pos(r, 61, 12)) + valor(pos(r, 77, 12))) * 100) / 100;
}

double TVUVuECFQuattro::GetTotalDescontos() { return valorC(QStringLiteral("271"), 93, 12); }
double TVUVuECFQuattro::GetTotalIsencao() { return valorC(QStringLiteral("272"), 19, 12); }
double TVUVuECFQuattro::GetTotalNaoTributado() { return valorC(QStringLiteral("272"), 31, 12); }
double TVUVuECFQuattro::GetTotalSubstituicaoTributaria() { return valorC(QStringLiteral("272"), 43, 12); }
double TVUVuECFQuattro::GetTotalAcrescimos() { return valorC(QStringLiteral("279"), 76, 12); }

// Only ".+G000" counts as closed; any other accepted answer reports the drawer as open.
bool TVUVuECFQuattro::GetGavetaAberta() { return EnviaComando(QStringLiteral("22")).left(6) != u".+G000"; }
bool TVUVuECFQuattro::GetPoucoPapel() { return car(EnviaComando(QStringLiteral("23")), 6) == u'5'; }

bool TVUVuECFQuattro::GetHorarioVerao()
{
    const QString r = EnviaComando(QStringLiteral("28"));
    // Gives false both when the flag is not "S" and when the answer has no "!".
    return r.contains(u'!') && car(r, 54) == u'S';
}

bool TVUVuECFQuattro::GetArredonda()
{
    // A space means not read yet. An answer without ".+10" leaves it so: this call returns false
    // and the next one asks again.
    if (CacheArredonda == u' ') {
        const QString r = EnviaComandoComTimeOut(QStringLiteral("5610"), 6);
        if (r.startsWith(QLatin1String(".+10")))
            CacheArredonda = car(r, 5);
    }
    return CacheArredonda == u'S';
}

} // namespace tavoren
