/*
 * Runs the serial exchange with the printer and reads its state, registers and totals. Enviar
 * notes the expected answer length in TamanhoResposta; EnviaComando_ECF frames the command with
 * MontaComando, checks the answer by checksum or code and sets the length back to 1, and the
 * getters cut fixed positions out of the text. Slow or rarely changing answers stay in cache
 * strings, which Ativar empties; the reading data must also be dropped after whatever changes a
 * total. The strict reads such as cooLido throw on unreadable data, so they can compare a value
 * before and after a command.
 */
#include "VUVuECFSchalter.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

constexpr int ESC = 27, EOT = 4;

} // namespace

// A dot is taken for a thousands mark: "1.234,56" gives 1234.56, while "2.04" would give 204.
// Unreadable or empty text gives 0, which a caller cannot tell from a real zero; numeroLido parses
// the same way but throws.
double TVUVuECFSchalter::Numero(const QString& Campo)
{
    QString t = Campo.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

namespace {

// The table built of these feeds both DescricaoErro and CodigoConhecido, so a code added to it
// also becomes an answer that EnviaComando_ECF takes as definite and no longer as noise.
struct Erro {
    int codigo;
    const char* texto;
};
// "%1" stands for the code.
const Erro kErros[] = {
    {2, "Impressora não responde."},
    {65, "Comando não permitido com a Impressora EM VENDA."},
    {68, "Cabeçalho de Venda já impresso"},
    {69, "Cabeçalho de Venda ainda não foi impresso"},
    {70, "Valor da venda do Item é inválido"},
    {73, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(%1)"},
    {118, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(%1)"},
    {79, "Checksum errado. Comando inválido"},
    {80, "A palavra \"TOTAL\" não pode ser enviada para a Impressora"},
    {81, "Papel próximo do fim."},
    {86, "Nao houve nenhum pagamento. Impossível fechar o cupom."},
    {87, "Cupom já totalizado"},
    {88, "Não é possível cancelar VENDA, pois ainda não foi iniciada."},
    {89, "Comando incompleto"},
    {90, "Cupom ainda está aberto. Termine a venda primeiro, ou cancele-a."},
    {91, "Impossivel cancelar. Ultimo documento não é um Cupom Fiscal."},
    {92, "Aliquota nao programada  Erro:(%1)"},
    {94, "Aliquota nao programada  Erro:(%1)"},
    {112, "Aliquota nao programada  Erro:(%1)"},
    {99, "Impressora em Intervenção Técnica"},
    {100, "Impressora em periodo de Venda. É necessário a impressão de uma REDUÇAO Z"},
    {101, "Comando permitido somente sob Intervenção Técnica"},
    {102, "Desconto Inválido, Item já possui desconto"},
    {103, "Número de linhas comerciais excedido (8)"},
    {107, "Comando inexistente"},
    {108, "Não houve fechamento do dia Efetue uma Redução Z"},
    {110, "Data/Hora Inválida (%1)"},
    {133, "Data/Hora Inválida (%1)"},
    {111, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
          "(Horario de verão) Erro: (%1)"},
    {116, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
          "(Horario de verão) Erro: (%1)"},
    {147, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
          "(Horario de verão) Erro: (%1)"},
    {113, "Fechamento do dia anterior não foi realizado. Efetue uma REDUÇÃO Z para imprimir as Vendas de HOJE."},
    {114, "Dia já foi fechado (REDUÇÃO Z). Impossível vender hoje Impressora bloqueada até amanha"},
    {115, "Dia já foi fechado REDUÇÃO Z já foi efetuada"},
    {126, "Comando fora da sequencia"},
    {132, "Houve uma queda de energia"},
    {136, "Parâmetros de Venda de Produtos errados (%1)"},
    {141, "Parâmetros de Venda de Produtos errados (%1)"},
    {137, "Valor da Venda muito alto"},
    {138, "Relógio fora de operação (%1). Será necessária uma Intervenção Técnica."},
    {148, "Relógio fora de operação (%1). Será necessária uma Intervenção Técnica."},
    {144, "Cupom Vinculado Pendente. Utilize a rotina CorrigeEstadoErro"},
    {146, "Não há Cupom Vinculado pendente"},
    {149, "Nenhuma forma de pagamento foi programada"},
};

const QString kSP(u' ');

} // namespace

TVUVuECFSchalter::TVUVuECFSchalter(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->Parity = pEven;
    Device()->HandShake = hsRTS_CTS;
    Colunas = 48;
    ModeloStr = QStringLiteral("Schalter");
    PrefixoArquivoCAT52 = QStringLiteral("SC");
}

// The status request, DF and two spaces, sums with ESC and "f" to 27 + 102 + 223 + 32 + 32 = 416;
// less 256 that is 160, so the checksum byte is 96 and the frame sums 512. EnviaComando_ECF also
// checks answers with this, by rebuilding the frame.
QString TVUVuECFSchalter::MontaComando(const QString& Comando)
{
    if (Comando.isEmpty())
        return {};
    if (Comando.startsWith(u'n'))
        return b(ESC) + Comando + b(13);
    const QString q = b(ESC) + u'f' + Comando;
    int soma = 0;
    for (QChar c : q)
        soma += c.unicode() & 0xFF;
    // The test is > and not >=, so a sum that is a multiple of 256 stops at 256 and the checksum
    // becomes 0; stopping at 0 would ask for 256, which does not fit a byte.
    while (soma > 256)
        soma -= 256;
    return q + b(256 - soma);
}

QString TVUVuECFSchalter::DescricaoErro(int Codigo, const QString& Modelo)
{
    if (Codigo == 0)
        return {};
    for (const Erro& e : kErros)
        if (e.codigo == Codigo)
            return QString::fromUtf8(e.texto).replace(QLatin1String("%1"), QString::number(Codigo));
    return QStringLiteral("Erro na impressora ") + Modelo + QStringLiteral(" (") + QString::number(Codigo) + u')';
}

bool TVUVuECFSchalter::CodigoConhecido(int Codigo)
{
    for (const Erro& e : kErros)
        if (e.codigo == Codigo)
            return true;
    return false;
}

double TVUVuECFSchalter::Versao() { return Numero(GetNumVersao()); }

QString TVUVuECFSchalter::Enviar(const QString& Comando, int Tamanho, int TimeOut, bool Aguarda)
{
    TamanhoResposta = Tamanho;
    if (Aguarda)
        AguardaImpressao = true;
    return TimeOut > 0 ? EnviaComandoComTimeOut(Comando, TimeOut) : EnviaComando(Comando);
}

// Returns the raw answer, frame bytes included. An error code or a broken answer throws
// EVUVuECFSemResposta. RespostaIncerta takes the value of ComandoMemoria when the outcome is
// unclear, but is left alone when the printer names its refusal.
QString TVUVuECFSchalter::EnviaComando_ECF(const QString& cmd)
{
    struct Volta {
        int& t;
        // Runs on every way out, exceptions included, so a command sent later without a length of
        // its own expects the one-byte answer and not the length of this one.
        ~Volta() { t = 1; }
    } volta{TamanhoResposta};
    RespostaComando.clear();
    ComandoEnviado.clear();
    const QString quadro = MontaComando(cmd);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    TransmitirAteEnviar(*this, quadro);
    RelogioDispositivo().Pausar(20);
    // A command that changes the memory is never framed again here: an answer lost or cut may follow a command the
    // printer did, and so may one garbled - a data answer failing its checksum, a code the printer has no name for.
    try {
        LerResposta();
    } catch (...) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    QString r = RespostaComando;
    // An answer holds only whole and alone: a code is one byte (0 or one the printer names), a data answer the
    // length its command expects with its checksum - never judged by its first byte with more behind it.
    const bool sobra = porta.BytesEsperando() > 0;
    if (r.isEmpty())
        r = b(0);
    int codigo = r[0].unicode() & 0xFF;
    // A free-length text has no frame, so its first character is not a code. A lone byte still is
    // one, which is how an error reaches a caller that asked for free text.
    if (TamanhoResposta == -1 && r.size() != 1)
        codigo = 0;
    QString texto;
    bool invalida = false;
    if (codigo == ESC) {
        // A command answered by a code (a length of 1) takes no data frame either.
        invalida = MontaComando(r.mid(2, r.size() - 3)) != r || (TamanhoResposta > 0 && r.size() != TamanhoResposta) || sobra;
        if (invalida)
            texto = QStringLiteral("CheckSum do Retorno não é válido.");
    } else {
        texto = DescricaoErro(codigo, ModeloStr);
        const bool sozinho = TamanhoResposta == -1 || (r.size() == 1 && !sobra);
        // A byte outside the table gets a text from DescricaoErro as well, so invalida is what
        // separates line noise from a refusal the printer named.
        invalida = !sozinho || (codigo != 0 && !CodigoConhecido(codigo));
        if (!sozinho)
            texto = QStringLiteral("Resposta inválida");
    }
    if (invalida)
        RespostaIncerta = ComandoMemoria;
    if (!texto.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n") + texto;
        // 81, paper near its end, is a warning: it goes to SemPapelNaResposta instead of this
        // exception. With bytes left over even 81 cannot be believed, and it throws as the others
        // do.
        if (codigo != 81 || invalida)
            throw EVUVuECFSemResposta(msg);
        SemPapelNaResposta(msg);
    } else {
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return r;
}

// For 73 expected bytes the answer ends at the 73rd, or at once when the first byte is not ESC:
// the single byte 65 must not wait for 72 more that never come.
bool TVUVuECFSchalter::VerificaFimLeitura(QString& Retorno, qint64&)
{
    if (TamanhoResposta == -1) {
        // Up to two bytes may follow the EOT, and nothing may be waiting on the port, so an EOT
        // with more text behind it does not cut the answer short.
        if (!Retorno.isEmpty() && Retorno.right(3).contains(QChar(EOT)) && Device()->BytesEsperando() == 0)
            return true;
        RelogioDispositivo().Pausar(100);
        return false;
    }
    if (Retorno.size() >= TamanhoResposta)
        return true;
    // An error code where the data should be (and anything else not starting as a data answer does).
    if (TamanhoResposta != 1 && !Retorno.isEmpty() && Retorno[0].unicode() != ESC) {
        AguardaImpressao = false;
        return true;
    }
    return false;
}

// Takes a complete answer to a status request as the sign that printing ended. It writes to the
// port directly, because going through EnviaComando_ECF would clear RespostaComando and
// ComandoEnviado, which belong to the command still awaited.
bool TVUVuECFSchalter::VerificaFimImpressao(qint64& TempoLimite)
{
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    if (!EmLinha(1)) {
        relogio.Pausar(100);
        return false;
    }
    // The status asked here is 8 bytes; the command whose printing is awaited keeps the length of its own answer.
    struct Volta {
        int& t;
        int v;
        ~Volta() { t = v; }
    } volta{TamanhoResposta, TamanhoResposta};
    TamanhoResposta = 8;
    TVUVuDevice& porta = *Device();
    try {
        porta.Limpar();
        porta.EnviaString(MontaComando(QStringLiteral("\xDF  ")));
        relogio.Pausar(100);
    } catch (const std::exception&) {
    }
    QString r;
    // At most ten reads; one that fails adds nothing and the loop goes on. If the status is still
    // incomplete after them, the result is false.
    for (int i = 0; i < 10 && !VerificaFimLeitura(r, TempoLimite); ++i) {
        try {
            r += porta.LeString(100);
        } catch (const std::exception&) {
        }
    }
    return VerificaFimLeitura(r, TempoLimite);
}

void TVUVuECFSchalter::Ativar()
{
    Device()->HandShake = hsRTS_CTS;
    // The caches go first, so no value from an earlier activation survives, above all the version,
    // which selects the command layouts. The serial number then proves that the printer answers.
    AtivarSerial(*this, MensagemRequerSerial(ModeloStr), [this] {
        CacheNumVersao.clear();
        CacheNumECF.clear();
        CacheDadosUsuario.clear();
        CacheDadosLeituraX.clear();
        TamanhoResposta = 1;
        if (GetNumSerie().trimmed().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    });
}

QString TVUVuECFSchalter::Status() { return Enviar(QStringLiteral("\xDF  "), 8); }

TVUVuECFEstado TVUVuECFSchalter::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    // The local flag wins over the printer's letter. SubtotalizaCupom and EfetuaPagamento set it,
    // so whatever ends or reopens the sale must clear it, or the state stays at payment.
    if (EmPagamento) {
        Estado = estPagamento;
        return Estado;
    }
    switch (car(Status(), 6).unicode()) {
    case 'A': case 'Z': Estado = estVenda; break;
    case 'c': Estado = estDesconhecido; break;
    case 'q': Estado = estRequerZ; break;
    case 's': Estado = estBloqueada; break;
    case 'z': Estado = estRelatorio; break;
    case '{': case '|': Estado = estPagamento; break;
    default: Estado = estLivre; break;
    }
    if (Estado == estVenda && car(Enviar(QStringLiteral("\xE0  "), 73), 8) == u'0')
        Estado = estNaoFiscal;
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

QDateTime TVUVuECFSchalter::GetDataHora()
{
    const QString r = Enviar(QStringLiteral("\xE0  "), 73);
    const QDate d(2000 + pos(r, 29, 2).toInt(), pos(r, 26, 2).toInt(), pos(r, 23, 2).toInt());
    return QDateTime(d, QTime(pos(r, 17, 2).toInt(), pos(r, 19, 2).toInt(), pos(r, 21, 2).toInt()));
}

QString TVUVuECFSchalter::GetNumCupom()
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            const QString r = Enviar(QStringLiteral("\xE0  "), 73);
            qint64 coo = inteiro(pos(r, 9, 6));
            // Outside a sale the printer's counter already names the next coupon.
            if (car(r, 8) == u'2' && GetEstado() != estVenda)
                --coo;
            return num(coo, 6);
        } catch (const std::exception&) {
            if (tentativa >= 3)
                throw;
        }
    }
}

QString TVUVuECFSchalter::GetNumECF()
{
    if (CacheNumECF.isEmpty())
        CacheNumECF = pos(Enviar(QStringLiteral("\xE0  "), 73), 4, 4);
    return CacheNumECF;
}

double TVUVuECFSchalter::GetSubTotal() { return Numero(pos(Enviar(QStringLiteral("\xE0  "), 73), 31, 21)); }
double TVUVuECFSchalter::GetGrandeTotal() { return Numero(pos(Enviar(QStringLiteral("\xE0  "), 73), 55, 18)); }

QString TVUVuECFSchalter::GetNumSerie() { return pos(Enviar(QStringLiteral("\xE4  "), 53), 36, 10).trimmed(); }

QString TVUVuECFSchalter::GetNumVersao()
{
    if (CacheNumVersao.isEmpty()) {
        QString v = QStringLiteral("2.04");
        try {
            const QString r = Enviar(QStringLiteral("\xE4  "), 53);
            // The answer must repeat the command byte before the version is cut out of it;
            // otherwise 2.04 stays, and is cached like a version that was read, until the next
            // Ativar.
            if (r.startsWith(b(ESC) + QStringLiteral("f\xE4")))
                v = pos(r, 31, 4);
        } catch (const std::exception&) {
        }
        CacheNumVersao = v.replace(u'.', u',');
    }
    return CacheNumVersao;
}

int TVUVuECFSchalter::GetNumUltimoItem()
{
    if (GetEstado() != estVenda)
        return 0;
    return itensLidos();
}

// Parses as Numero does, but refuses empty or unreadable text: a 0 taken for a counter or subtotal
// would look like a change when compared with the value read before.
double TVUVuECFSchalter::numeroLido(const QString& Campo, const QString& Nome)
{
    QString t = Campo.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty()) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não informou o ") + Nome);
    }
    return v;
}

int TVUVuECFSchalter::itensLidos()
{
    return int(numeroLido(pos(Enviar(QStringLiteral("\xE8  "), 10), 6, 3), QStringLiteral("contador de itens")));
}

QChar TVUVuECFSchalter::letraEstado() { return car(Status(), 6); }

int TVUVuECFSchalter::cooLido()
{
    return int(numeroLido(pos(Enviar(QStringLiteral("\xE0  "), 73), 9, 6), QStringLiteral("COO")));
}

double TVUVuECFSchalter::subtotalLido()
{
    return numeroLido(pos(Enviar(QStringLiteral("\xE0  "), 73), 31, 21), QStringLiteral("subtotal"));
}

int TVUVuECFSchalter::crzLido()
{
    // Without this the figures cached before the closing would come back, and the comparison in
    // ReducaoZ would find the counter unmoved.
    CacheDadosLeituraX.clear();
    bool ok = false;
    const int n = pos(DadosLeituraX(), 4, 4).toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("Contador de reduções ilegível"));
    return n;
}

QString TVUVuECFSchalter::DadosUsuario()
{
    if (CacheDadosUsuario.isEmpty()) {
        const int usuario = car(Status(), 4).unicode() & 0xFF;
        CacheDadosUsuario = Enviar(QStringLiteral("\xE5") + num(usuario, 2), 268, 60);
    }
    return CacheDadosUsuario;
}

QString TVUVuECFSchalter::GetCNPJ() { return pos(DadosUsuario(), 161, 18); }
QString TVUVuECFSchalter::GetIE() { return pos(DadosUsuario(), 180, 15); }
QString TVUVuECFSchalter::GetNumLoja() { return pos(DadosUsuario(), 151, 4); }

QString TVUVuECFSchalter::DadosLeituraX()
{
    if (CacheDadosLeituraX.isEmpty())
        CacheDadosLeituraX = Enviar(QStringLiteral("\x12 "), 748, 5);
    return CacheDadosLeituraX;
}

QString TVUVuECFSchalter::GetNumCRO() { return pos(DadosLeituraX(), 16, 4); }

QString TVUVuECFSchalter::GetNumCRZ()
{
    try {
        bool ok = false;
        const int n = pos(DadosLeituraX(), 4, 4).toInt(&ok);
        // The field runs one ahead of the number given out: 0012 gives 0011. crzLido keeps the raw
        // value, since only the step matters there.
        return ok ? num(n - 1, 4) : QStringLiteral("0000");
    } catch (const std::exception&) {
        return QStringLiteral("0000");
    }
}

QString TVUVuECFSchalter::GetNumCOOInicial() { return pos(DadosLeituraX(), 20, 6); }

QDateTime TVUVuECFSchalter::GetDataMovimento()
{
    try {
        const QString d = pos(DadosLeituraX(), 8, 8);
        // Takes day, month and year at 0, 3 and 6: 05/03/24 is 5 March 2024. An invalid date or a
        // failed read falls back to the printer's clock, whose own failure is not caught.
        const QDate dia(2000 + d.mid(6, 2).toInt(), d.mid(3, 2).toInt(), d.left(2).toInt());
        if (dia.isValid())
            return QDateTime(dia, QTime(0, 0));
    } catch (const std::exception&) {
    }
    return QDateTime(GetDataHora().date(), QTime(0, 0));
}

// These fields lie side by side: four of 21 characters (38, 59, 80, 101), then three of 18 (122,
// 140, 158). Changing one width moves the start of all that follow.
double TVUVuECFSchalter::GetVendaBruta() { return Numero(pos(DadosLeituraX(), 101, 21)); }
double TVUVuECFSchalter::GetTotalAcrescimos() { return Numero(pos(DadosLeituraX(), 80, 21)); }
double TVUVuECFSchalter::GetTotalCancelamentos() { return Numero(pos(DadosLeituraX(), 38, 21)); }
double TVUVuECFSchalter::GetTotalDescontos() { return Numero(pos(DadosLeituraX(), 59, 21)); }
double TVUVuECFSchalter::GetTotalSubstituicaoTributaria() { return Numero(pos(DadosLeituraX(), 122, 18)); }
double TVUVuECFSchalter::GetTotalIsencao() { return Numero(pos(DadosLeituraX(), 140, 18)); }
double TVUVuECFSchalter::GetTotalNaoTributado() { return Numero(pos(DadosLeituraX(), 158, 18)); }

// The flags are bits of one status character: 0x0A, for example, has both 0x08 (drawer open) and
// 0x02 (little paper) set.
bool TVUVuECFSchalter::GetGavetaAberta() { return (car(Status(), 7).unicode() & 0x08) != 0; }
bool TVUVuECFSchalter::GetPoucoPapel() { return (car(Status(), 7).unicode() & 0x02) != 0; }

void TVUVuECFSchalter::LeituraXSerial(QStringList& Linhas)
{
    Linhas.clear();
    Linhas << DadosLeituraX();
}

// The printed reading is a document of its own: told by the COO, which it moves by one, as the X.
void TVUVuECFSchalter::leituraMemoriaFiscal(const QString& Comando, int TimeOut)
{
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    ExecutarComandoMemoria(
        QStringLiteral("leitura da memória fiscal"), [&] { return Enviar(Comando, 1, TimeOut, true); },
        [=, this] { return conferirValor(coo, cooLido(), 1); }, QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFSchalter::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    // The second byte selects the reading by date (1) or by reduction (2); the range not used is
    // filled with zeros, here 8 for the two reductions, in the other 12 for the two dates. The
    // wait grows with the period: 30 days give 70 seconds.
    leituraMemoriaFiscal(QStringLiteral("\x15\x01") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date())
                             + QStringLiteral("00000000"),
                         dias + 40);
}

void TVUVuECFSchalter::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    leituraMemoriaFiscal(QStringLiteral("\x15\x02") + QString(12, u'0') + num(ReducaoInicial, 4) + num(ReducaoFinal, 4),
                         ReducaoFinal - ReducaoInicial + 40);
}

namespace {
QStringList comoLinhas(QString Texto)
{
    Texto.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return {Texto};
}
} // namespace

void TVUVuECFSchalter::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                         QStringList& Linhas, bool)
{
    Linhas.clear();
    const int dias = int(DataInicial.date().daysTo(DataFinal.date()));
    // -1 asks for text ended by EOT, so this answer carries no checksum to verify. The serial
    // transfer gets 60 seconds on top of the day count, 90 for 30 days.
    Linhas = comoLinhas(Enviar(QStringLiteral("\x15\x03") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date())
                                   + QStringLiteral("00000000"),
                               -1, dias + 60));
}

void TVUVuECFSchalter::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                            bool)
{
    Linhas.clear();
    Linhas = comoLinhas(Enviar(QStringLiteral("\x15\x04") + QString(12, u'0') + num(ReducaoInicial, 4)
                                   + num(ReducaoFinal, 4),
                               -1, ReducaoFinal - ReducaoInicial + 60));
}

} // namespace tavoren
