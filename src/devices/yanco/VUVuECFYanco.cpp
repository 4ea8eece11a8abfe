/*
 * Drives a Yanco fiscal printer over a serial port. MontaQuadro frames each command with a
 * sequence number and a checksum, and EnviaComando_ECF sends it, waits for the acknowledgement,
 * checks the answer and turns error codes into exceptions. Operations whose repetition would do
 * harm, such as sales, payments and printed documents, go through memoria, which pairs the command
 * with a way to find out from the printer whether it was done. The printer's status does not show
 * everything, so the driver also keeps flags for the subtotal, the sale and an open report, and
 * holds the amount paid in an INI file. The flags change after a command has succeeded, so their
 * order in each method matters.
 */
#include "VUVuECFYanco.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/VUVuECFSerial.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"

#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

// The acknowledgement expected here is 20, not the ASCII ACK of 6, whereas NAK is the ASCII value.
constexpr int STX = 2, ETX = 3, NAK = 21, RECEBIDO = 20;

// Pairs of code and message, searched by DescricaoErro. EnviaComando_ECF also assigns "EE" itself,
// for an answer whose sequence or sum does not fit.
const char* const kErros[][2] = {
    {"10", "Fim de Papel"},
    {"31", "Função não permitida após totalização"},
    {"32", "Função não permitida sem totalização"},
    {"34", "Situação tributária inválida"},
    {"35", "Campo numérico inválido"},
    {"36", "Números não permitidos neste campo"},
    {"37", "Mensagem inválida"},
    {"38", "Tamanho Máximo do Valor Inválido"},
    {"39", "Campo deve conter, no mínimo, um caractere"},
    {"40", "Função inexistente"},
    {"41", "Função não permitida sem inicio de operação Fiscal"},
    {"42", "Função não permitida sem início de operação Não Fiscal"},
    {"43", "Função não permitida durante operação Fiscal ou Não Fiscal"},
    {"44", "Função não permitida sem início do Dia"},
    {"45", "Função não permitida sem status de intervenção ou durante operação Fiscal ou Não-Fiscal"},
    {"46", "Função não permitida com status de intervenção"},
    {"47", "Função não permitida após o Início do Dia"},
    {"48", "Não são permitidos mais comentários"},
    {"49", "Não é permitido o Inicio do Dia após Redução Z"},
    {"50", "Necessita Redução Z"},
    {"51", "Hora / Data inválida"},
    {"52", "Data menor que a da Memória Fiscal"},
    {"53", "Última função não permite a execução deste comando"},
    {"54", "Cupom aberto mas não finalizado"},
    {"55", "Função não permitida sem abertura de Relatório X ou Z"},
    {"56", "É permitido apenas quatro validações"},
    {"57", "Tempo esgotado para este comando"},
    {"62", "Memória Fiscal Esgotada"},
    {"63", "Memória fiscal não disponível ou erro de leitura/gravação"},
    {"64", "Equipamento necessita Intervenção Técnica"},
    {"65", "Palavra de uso exclusivo do firmware fiscal"},
    {"67", "Leitura da Memória Fiscal chegou ao fim"},
    {"68", "Memória Fiscal não está esgotada"},
    {"69", "Impressora de cheque não está pronta"},
    {"70", "Impossível cancelar item"},
    {"71", "Excedido limite de cupons não fiscais vinculados"},
    {"EE", "Retorno da Impressora inválido."},
};

// The registers come as whole cents: "12345" becomes 123.45.
double cem(const QString& v) { return std::round(double(inteiro(v))) / 100.0; }

} // namespace

TVUVuECFYanco::TVUVuECFYanco(TVUVuECF* o) : TVUVuECFClass(o)
{
    Device()->HandShake = hsRTS_CTS;
    Device()->HardFlow = true;
    ModeloStr = QStringLiteral("Yanco");
    PrefixoArquivoCAT52 = QStringLiteral("YA");
    // What a program stopped in mid-coupon had been paid: the printer does not keep it.
    ArqINI = ArquivoPastaDados(QStringLiteral("VUVuECFYanco.ini"));
    m_arquivo.SetCaminho(ArqINI);
    try {
        TotalPago = m_arquivo.Ler().readString(QStringLiteral("Variaveis"), QStringLiteral("TotalPago"), QStringLiteral("0"))
                        .replace(u',', u'.')
                        .toDouble();
    } catch (const std::exception&) {
        TotalPago = 0;
    }
}

TVUVuECFYanco::~TVUVuECFYanco() = default;

// Reads the file again before writing so that its other keys survive. Automatic saving is off,
// which leaves Gravar as the one place that writes.
void TVUVuECFYanco::gravaTotalPago()
{
    IniFile ini = m_arquivo.Ler();
    ini.setAutoSave(false);
    ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalPago"), QString::number(TotalPago, 'f', 2));
    m_arquivo.Gravar(ini);
}

QString TVUVuECFYanco::DescricaoErro(const QString& Codigo)
{
    for (const auto& e : kErros)
        if (Codigo == QLatin1String(e[0]))
            return QString::fromUtf8(e[1]);
    // A code missing from the table still reaches the user, inside the message.
    return QStringLiteral("Erro Código (") + Codigo + u')';
}

QString TVUVuECFYanco::MontaQuadro(const QString& Comando)
{
    if (Comando.isEmpty())
        return {};
    // Runs from 1 to 9999 and then returns to 1, so it always fits four digits and 0 is not used.
    Sequencia = Sequencia >= 9999 ? 1 : Sequencia + 1;
    const QString q = b(STX) + num(Sequencia, 4) + Comando + b(ETX);
    // The sum covers everything from STX to ETX and goes out as two bytes, high one first. Command
    // "26" with sequence 0001 gives 2 + 193 + 104 + 3 = 302, sent as 1 and 46.
    int soma = 0;
    for (QChar c : q)
        soma += c.unicode() & 0xFF;
    soma %= 65536;
    return q + b(soma / 256) + b(soma % 256);
}

// Sends one command and returns the data of its answer. It tells apart a command that was not
// taken, one that was refused and one whose outcome is unknown; RespostaIncerta marks the last
// case for memory commands, and the caller then reads the printer back.
QString TVUVuECFYanco::EnviaComando_ECF(const QString& cmd)
{
    RespostaComando.clear();
    // Built once, outside the loop, so a retransmission carries the same sequence number.
    const QString quadro = MontaQuadro(cmd);
    TVUVuDevice& porta = *Device();
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    porta.DeadLockTimeOut = 2000;
    // Bytes left from an earlier exchange would otherwise be read as this command's
    // acknowledgement.
    porta.Limpar();
    int ack = 0;
    while (ack != RECEBIDO) {
        if (!TransmitirComando(quadro))
            continue;
        // The wait for the acknowledgement starts again with every transmission.
        const qint64 limite = relogio.AgoraMs() + qint64(std::min(TimeOut(), 5)) * 1000;
        ack = 0;
        while (ack == 0 && relogio.AgoraMs() < limite) {
            // A read that times out is no failure yet. ack stays 0, which means nothing has come,
            // and the loop tries again until the limit.
            try {
                ack = porta.LeByte(1500);
            } catch (const EVUVuDeviceErro&) {
            }
        }
        if (ack == RECEBIDO)
            break;
        const QString msg = ack == 0     ? QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde (ACK = 0)")
                            : ack == NAK ? QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não reconheceu o Comando")
                                         : QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr + QStringLiteral(" inválida");
        // No acknowledgement, or a byte that is none: a memory command the printer may have done is not sent
        // again (its caller reads the printer back); a NAK says the frame was not taken - one byte alone: with
        // more behind it, it was noise on the line.
        const bool ruido = RecusaComRuido(ack == NAK);
        porta.Limpar();
        if (ComandoMemoria && (ack != NAK || ruido)) {
            RespostaIncerta = true;
            throw EVUVuECFSemResposta(msg);
        }
        // For the remaining cases the retry handler decides: agreeing sends the same frame again,
        // declining ends with the exception.
        if (!DoOnMsgRetentar(msg + DicaProblemaComunicacao(), QStringLiteral("LerACK")))
            throw EVUVuECFSemResposta(msg);
    }
    ComandoEnviado = quadro;
    try {
        // The printer has acknowledged the command, so silence from here on leaves a memory
        // command possibly done.
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    const QString& r = RespostaComando;
    // Seven characters come before the data (STX, four of sequence, two more) and three after it
    // (ETX and the two sum bytes), hence the 10. An answer of 12 characters carries two of data.
    const QString dados = r.mid(7, r.size() - 10);
    // Data of exactly two characters is read as a result code; data of another length means
    // success. "00" is success as well and is returned like any data.
    QString codigo = QStringLiteral("00");
    // Another command's sequence, or a sum that does not match: the answer is not this command's as the printer
    // sent it.
    if (r.left(5) != quadro.left(5) || !SomaConfere(r))
        codigo = QStringLiteral("EE");
    else if (dados.size() == 2)
        codigo = dados;
    // An answer that cannot be matched says nothing about the command, so a memory command becomes
    // uncertain. Another error code is the printer's own refusal and leaves the mark alone.
    if (codigo == u"EE")
        RespostaIncerta = ComandoMemoria;
    if (codigo == u"00") {
        relogio.Pausar(IntervaloAposComando);
        return dados;
    }
    const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\n\n")
                        + DescricaoErro(codigo);
    // The end of paper is handled apart: SemPapelNaResposta receives the message, and if it
    // returns, the data goes back to the caller.
    if (codigo != u"10")
        throw EVUVuECFSemResposta(msg);
    SemPapelNaResposta(msg);
    return dados;
}

// Repeats the sum of MontaQuadro over everything but the last two bytes and compares high and low
// byte. Fewer than three characters cannot hold a sum and are refused before the indexes are used.
bool TVUVuECFYanco::SomaConfere(const QString& Resposta)
{
    const int n = int(Resposta.size());
    if (n < 3)
        return false;
    int soma = 0;
    for (int i = 0; i < n - 2; ++i)
        soma += Resposta[i].unicode() & 0xFF;
    soma %= 65536;
    return (Resposta[n - 2].unicode() & 0xFF) == soma / 256 && (Resposta[n - 1].unicode() & 0xFF) == soma % 256;
}

bool TVUVuECFYanco::VerificaFimLeitura(QString& Retorno, qint64&)
{
    // ETX is looked for at its place, third from the end, because two sum bytes follow it. The
    // shortest complete answer has 11 characters: the ten of the envelope and one of data.
    return Retorno.size() >= 11 && (Retorno[Retorno.size() - 3].unicode() & 0xFF) == ETX;
}

void TVUVuECFYanco::Ativar()
{
    Device()->HandShake = hsRTS_CTS;
    AtivarSerial(*this, QStringLiteral("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)"), [this] {
        // Another printer may be on the port since the last activation, so values kept from the
        // earlier one are dropped.
        CacheNumVersao.clear();
        CacheNumECF.clear();
        CacheNumCRO.clear();
        CacheNumCRZ.clear();
        m_documentoAberto = false;
        // Holds the INI file for this driver while it is active; Desativar releases it.
        m_arquivo.Travar(ModeloStr);
        // The command carries a short text that the printer must send back unchanged. Any other
        // answer means that no usable printer is on the port.
        if (EnviaComando(QStringLiteral("1FVUVU")) != u"VUVU")
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    });
}

void TVUVuECFYanco::Desativar()
{
    m_arquivo.Liberar();
    TVUVuECFClass::Desativar();
}

QString TVUVuECFYanco::status() { return EnviaComando(QStringLiteral("25")); }

// Three layers, each overriding the one before: character 3 gives the state of the day, character
// 11 an open coupon, and Subtotalizado the payment phase. With '2' in both characters the state is
// estVenda; with Subtotalizado set it becomes estPagamento.
TVUVuECFEstado TVUVuECFYanco::GetEstado()
{
    if (!Ativo()) {
        Estado = estNaoInicializada;
        return Estado;
    }
    // Stays unknown when neither character has an expected value, so an odd status is not taken
    // for a free printer.
    Estado = estDesconhecido;
    const QString s = status();
    const QChar c3 = car(s, 3), c11 = car(s, 11);
    if (c3 == u'3')
        Estado = estRequerX;
    else if (c3 == u'4')
        Estado = estBloqueada;
    else if (c3 == u'2')
        Estado = estLivre;
    if (c11 == u'2')
        Estado = estVenda;
    else if (c11 == u'4')
        Estado = estPagamento;
    // A subtotal without discount or surcharge sends no command, so the printer goes on reporting
    // a sale; the flag alone knows about it.
    if (Subtotalizado)
        Estado = estPagamento;
    return Estado;
}

// ---- registers --------------------------------------------------------------------------------------------------

double TVUVuECFYanco::registro(const char* Numero) { return cem(EnviaComando(QStringLiteral("34") + QLatin1String(Numero))); }

// Date and time come from two commands. The date is located by its first slash and the hour by the
// colon, so text before them does no harm: "05/03/24" gives 5 March 2024. Seconds are left at
// zero.
QDateTime TVUVuECFYanco::GetDataHora()
{
    const QString d = EnviaComando(QStringLiteral("34071"));
    const int barra = int(d.indexOf(u'/'));
    const QString dia = d.mid(std::max(0, barra - 2), 8);
    const QString h = EnviaComando(QStringLiteral("34070"));
    const int dp = int(h.indexOf(u':'));
    const int hora = h.left(dp).trimmed().right(2).toInt();
    const int minuto = h.mid(dp + 1, 2).toInt();
    return QDateTime(QDate(2000 + dia.mid(6, 2).toInt(), dia.mid(3, 2).toInt(), dia.left(2).toInt()), QTime(hora, minuto));
}

QString TVUVuECFYanco::GetNumCupom() { return EnviaComando(QStringLiteral("34077")); }

QString TVUVuECFYanco::GetNumECF()
{
    // Asked once and then kept until the next activation clears it.
    if (CacheNumECF.isEmpty())
        CacheNumECF = EnviaComando(QStringLiteral("34076"));
    return CacheNumECF;
}

QString TVUVuECFYanco::GetNumSerie() { return pos(EnviaComando(QStringLiteral("2D0")), 8, 10); }

QString TVUVuECFYanco::GetNumVersao()
{
    if (CacheNumVersao.isEmpty())
        CacheNumVersao = pos(EnviaComando(QStringLiteral("2D0")), 18, 2);
    return CacheNumVersao;
}

double TVUVuECFYanco::GetSubTotal() { return registro("072"); }
bool TVUVuECFYanco::GetGavetaAberta() { return car(status(), 7) == u'0'; }
bool TVUVuECFYanco::GetPoucoPapel() { return car(status(), 9) == u'1'; }
// The time answer ends in V during summer time; GetDataHora reads the same answer for the clock.
bool TVUVuECFYanco::GetHorarioVerao() { return EnviaComando(QStringLiteral("34070")).endsWith(u'V'); }
// The answer carries two characters ahead of the number. They are dropped after the outer blanks,
// so the order of the trims matters.
QString TVUVuECFYanco::GetCNPJ() { return EnviaComando(QStringLiteral("34073")).trimmed().mid(2).trimmed(); }
QString TVUVuECFYanco::GetIE() { return EnviaComando(QStringLiteral("34074")).trimmed().mid(2).trimmed(); }

QDateTime TVUVuECFYanco::GetDataMovimento()
{
    const QString s = status();
    // Day, month and year stand as two digits each from character 45, counted from 1: "050324" is
    // 5 March 2024, returned as midnight.
    return QDateTime(QDate(2000 + pos(s, 49, 2).toInt(), pos(s, 47, 2).toInt(), pos(s, 45, 2).toInt()), QTime(0, 0));
}

double TVUVuECFYanco::GetGrandeTotal() { return registro("001"); }

QString TVUVuECFYanco::GetNumCRO()
{
    if (CacheNumCRO.isEmpty())
        CacheNumCRO = pos(EnviaComando(QStringLiteral("2E")), 750, 4);
    return CacheNumCRO;
}

QString TVUVuECFYanco::GetNumCRZ()
{
    // Kept after the first read, so ReducaoZ has to clear it once the count has changed.
    if (CacheNumCRZ.isEmpty())
        CacheNumCRZ = pos(EnviaComando(QStringLiteral("2E")), 755, 4);
    return CacheNumCRZ;
}

double TVUVuECFYanco::GetVendaBruta() { return registro("003"); }
// The sum of two registers is rounded to cents again, as adding doubles can leave a residue.
double TVUVuECFYanco::GetTotalAcrescimos() { return std::round((registro("004") + registro("005")) * 100) / 100; }
double TVUVuECFYanco::GetTotalDescontos() { return std::round((registro("006") + registro("007")) * 100) / 100; }
double TVUVuECFYanco::GetTotalCancelamentos() { return cem(EnviaComando(QStringLiteral("34008")).mid(3)); }
double TVUVuECFYanco::GetTotalSubstituicaoTributaria() { return registro("067"); }
double TVUVuECFYanco::GetTotalNaoTributado() { return registro("069"); }
double TVUVuECFYanco::GetTotalIsencao() { return registro("068"); }

// ---- coupon -----------------------------------------------------------------------------------------------------

QString TVUVuECFYanco::memoria(const QString& Nome, const QString& Comando, int Segundos,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    // Segundos at 0 keeps the usual wait; a positive value sets one for slow commands such as
    // printing. Conferir tells whether the printer did the command when its answer was unclear,
    // and Verificar is the text naming what a person should look at.
    return ExecutarComandoMemoria(
        Nome, [&] { return Segundos > 0 ? EnviaComandoComTimeOut(Comando, Segundos) : EnviaComando(Comando); },
        Conferir, Verificar);
}

QChar TVUVuECFYanco::situacaoCupom()
{
    // Character 11 of the status: '2' sale, '4' payment, '0' or '1' no coupon open; any other is no answer.
    const QString s = status();
    const QChar c = s.size() >= 11 ? s[10] : QChar();
    // An unreadable status must not pass for a closed coupon, or peloCupom would report a result
    // that nobody read. It is raised as an uncertain answer instead.
    if (c != u'0' && c != u'1' && c != u'2' && c != u'4') {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Estado da impressora ") + ModeloStr + QStringLiteral(" ilegível"));
    }
    return c;
}

std::function<TVUVuECFConferencia()> TVUVuECFYanco::peloCupom(bool Aberto)
{
    // The status is read when the check runs, not when it is made. Aberto is the state the command
    // should have led to: true after an opening, false after a closing or a cancellation.
    return [this, Aberto] {
        const QChar c = situacaoCupom();
        const bool aberto = c == u'2' || c == u'4';
        return aberto == Aberto ? TVUVuECFConferencia::Feito : TVUVuECFConferencia::NaoFeito;
    };
}

// Takes a changed subtotal as proof. A line that leaves the subtotal as it was would look undone,
// which is why VendeItem picks another check for values below the cent.
std::function<TVUVuECFConferencia()> TVUVuECFYanco::peloSubtotal()
{
    return ConferirPelaMudanca([this] { return GetSubTotal(); });
}

// Fits the commands that print a document of their own, since such a document takes the next COO.
std::function<TVUVuECFConferencia()> TVUVuECFYanco::peloCOO()
{
    return ConferirPeloContador([this] { return int(inteiro(GetNumCupom())); });
}

std::function<TVUVuECFConferencia()> TVUVuECFYanco::peloCRZ()
{
    // Reads the printer directly. GetNumCRZ could answer from its cache and hide the very change
    // being looked for.
    return ConferirPeloContador([this] { return int(inteiro(pos(EnviaComando(QStringLiteral("2E")), 755, 4))); });
}

void TVUVuECFYanco::AbreCupom()
{
    memoria(QStringLiteral("abertura do cupom"), QStringLiteral("130"), 40, peloCupom(true),
            QStringLiteral("se há um cupom aberto na impressora"));
    // Reached when memoria returns without an exception; a failed opening leaves the item count
    // and the flag as they were.
    ItemAtual = 1;
    VendaIniciada = true;
}

void TVUVuECFYanco::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString&,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // The quantity field has seven digits in thousandths: 9999 becomes 9999000 and just fits.
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    // The printer does not number the items. A driver that has not itself started the sale begins
    // again at 1.
    if (!VendaIniciada)
        ItemAtual = 1;
    // Three digits, a blank and 26 characters of text fill the 30 places, so a longer description
    // is cut and cannot push the fields behind it.
    const QString descricao = preenche(num(ItemAtual, 3) + u' ' + Descricao.left(26), 30);
    // The printer keeps no item counter: a sale shows in the subtotal, unless the item is worth less than the cent
    // the subtotal can show.
    auto conferir = AbaixoDoCentavo(Qtd * ValorUnitario) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida) : peloSubtotal();
    // Price, quantity and total go in thousandths with fixed widths: 2 units at 1.50 are sent as
    // 000001500, 0002000 and 000000003000.
    memoria(QStringLiteral("venda do item"),
            QStringLiteral("14") + preenche(Codigo, 13) + descricao + num(std::llround(ValorUnitario * 1000), 9)
                + num(std::llround(Qtd * 1000), 7) + num(std::llround(Qtd * ValorUnitario * 1000), 12) + AliquotaECF
                + u'0',
            12, conferir, QStringLiteral("se o item \"") + Descricao.trimmed().left(26) + QStringLiteral("\" foi registrado"));
    // Raised after the sale is confirmed, so a failed sale does not use up a number. The discount
    // message below therefore names ItemAtual - 1.
    ++ItemAtual;
    VendaIniciada = true;
    // The adjustment is a second command, sent when the item is already registered: if it fails,
    // the item stays on the coupon without it.
    if (ValorDescontoAcrescimo > 0) {
        const bool acrescimo = DescontoAcrescimo == u"A";
        // Amount and percentage have a field each and the unused one is zeros. A 5 percent
        // discount sends twelve zeros, 0500 and 1; a surcharge of 2.50 sends 000000002500, 0000
        // and 2.
        const QString campo = TipoDescontoAcrescimo == u"%"
                                  ? QString(12, u'0') + num(std::llround(ValorDescontoAcrescimo * 100), 4)
                                        + (acrescimo ? u'3' : u'1')
                                  : num(std::llround(ValorDescontoAcrescimo * 1000), 12) + QStringLiteral("0000")
                                        + (acrescimo ? u'2' : u'0');
        // Nor does one below the cent move the subtotal.
        const double valor = TipoDescontoAcrescimo == u"%" ? ValorDescontoAcrescimo * Qtd * ValorUnitario / 100 : ValorDescontoAcrescimo;
        memoria(QStringLiteral("desconto/acréscimo do item"), QStringLiteral("18") + campo, 0,
                AbaixoDoCentavo(valor) ? std::function<TVUVuECFConferencia()>(LinhaNaoConferida) : peloSubtotal(),
                QStringLiteral("se o desconto ou acréscimo do item %1 foi registrado").arg(ItemAtual - 1));
    }
}

void TVUVuECFYanco::CancelaItemVendido(int NumItem)
{
    // Cancelling lowers the subtotal, and that change is the proof. ItemAtual does not go back, so
    // the number of a cancelled item is not given out again.
    memoria(QStringLiteral("cancelamento do item"), QStringLiteral("35") + num(NumItem, 3) + QString(20, u' '), 0,
            peloSubtotal(), QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFYanco::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // A repeated call must not send the discount twice or reset what has been paid since.
    if (Subtotalizado)
        return;
    // Without an adjustment the printer is told nothing and the flag below carries the step. With
    // one, the sign goes into the last digit: -5.00 is sent as 0000000005000, 0000 and 0.
    if (DescontoAcrescimo != 0)
        memoria(QStringLiteral("totalização do cupom"),
                QStringLiteral("1B") + num(std::llround(std::abs(DescontoAcrescimo) * 1000), 13) + QStringLiteral("0000")
                    + (DescontoAcrescimo >= 0 ? u'2' : u'0'),
                0, peloSubtotal(), QStringLiteral("se o desconto ou acréscimo do subtotal foi registrado"));
    // Set after the command, so a refused discount leaves the coupon open for items and for
    // another try.
    Subtotalizado = true;
    TotalPago = 0;
    gravaTotalPago();
}

void TVUVuECFYanco::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString&, bool, int)
{
    // The printer does not tell what the coupon was paid: after an unclear answer the payment is unknown.
    memoria(QStringLiteral("pagamento"), QStringLiteral("15") + CodFormaPagto + num(std::llround(Valor * 1000), 13), 10,
            [] { return TVUVuECFConferencia::Desconhecido; },
            QStringLiteral("o total pago do cupom (pagamento de %1)").arg(FormatFloat(QLatin1String(kFormatoDinheiro), Valor)));
    // Counted when the command has succeeded and saved at once, so that a program restarted in
    // mid-coupon still finds the amount.
    TotalPago += Valor;
    gravaTotalPago();
    // A payment ends the sale phase even when SubtotalizaCupom was not called, and GetEstado must
    // then report the payment state.
    Subtotalizado = true;
}

void TVUVuECFYanco::FechaCupom(const QString& Observacao, int)
{
    QString obs = Observacao;
    // The text fills one fixed field of 168 characters, so line breaks are taken out before it is
    // padded.
    obs.remove(u'\r');
    obs.remove(u'\n');
    memoria(QStringLiteral("fechamento do cupom"), QStringLiteral("1600") + preenche(obs, 168), 40, peloCupom(false),
            QStringLiteral("se o cupom foi fechado"));
    // Cleared once the closing is confirmed. If memoria throws, the flags and the amount paid
    // stay, and the closing can be tried again.
    VendaIniciada = Subtotalizado = false;
    TotalPago = 0;
    gravaTotalPago();
    Device()->Limpar();
}

void TVUVuECFYanco::CancelaCupom(int)
{
    // A report or linked receipt this driver opened is closed first: the cancellation is the coupon's (the status
    // shows no report).
    if (m_documentoAberto)
        FechaRelatorio();
    // The answer chooses both the command and the proof. '1' sends "1E" and the other states "1D";
    // '2' or '4' is an open coupon, to be found closed afterwards, and the rest is told by the
    // COO.
    const QChar c = ExecutarLeitura([this] { return situacaoCupom(); });
    // An open coupon is told cancelled by the status, the last one closed by the COO its cancellation takes.
    memoria(QStringLiteral("cancelamento do cupom"), c == u'1' ? QStringLiteral("1E") : QStringLiteral("1D"), 40,
            c == u'2' || c == u'4' ? peloCupom(false) : peloCOO(), QStringLiteral("se o cupom foi cancelado"));
    // Cleared first because GetEstado returns the payment state while the flag is set, and the
    // next line would then miss a sale still open.
    Subtotalizado = false;
    VendaIniciada = GetEstado() == estVenda;
    // The flags are rebuilt from what the printer now reports. While it still shows a subtotal,
    // the amount paid is kept; otherwise it goes back to zero, in the file too.
    Subtotalizado = GetSubTotal() > 0;
    if (!Subtotalizado) {
        TotalPago = 0;
        gravaTotalPago();
    }
}

// ---- readings and reports ---------------------------------------------------------------------------------------

void TVUVuECFYanco::LeituraX()
{
    // A '3' in character 3 is what GetEstado reads as a reading X being due. That case has its own
    // command, which carries no operator.
    const QString c = car(status(), 3) == u'3' ? QStringLiteral("121") : QStringLiteral("241") + preenche(Operador, 13);
    memoria(QStringLiteral("leitura X"), c, 40, peloCOO(), QStringLiteral("se a leitura X foi impressa"));
}

void TVUVuECFYanco::ReducaoZ(const QDateTime&)
{
    memoria(QStringLiteral("redução Z"), QStringLiteral("221") + preenche(Operador, 13), 40, peloCRZ(),
            QStringLiteral("se a redução Z foi impressa"));
    // The reduction raises the count, so the next GetNumCRZ has to ask the printer again.
    CacheNumCRZ.clear();
}

// A report or a linked receipt takes the next COO; a line shows in no read.
void TVUVuECFYanco::AbreRelatorioGerencial(int)
{
    // The same choice as in LeituraX, with 0 in place of the final 1 and blanks in place of the
    // operator.
    const QString c = car(status(), 3) == u'3' ? QStringLiteral("120") : QStringLiteral("240") + QString(13, u' ');
    abrirDocumento(QStringLiteral("abertura do relatório gerencial"), c,
                   QStringLiteral("se há um relatório gerencial aberto na impressora"));
}

// Opens a report or linked receipt and remembers it in m_documentoAberto, which CancelaCupom
// relies on to close it first.
void TVUVuECFYanco::abrirDocumento(const QString& Nome, const QString& Cmd, const QString& Verificar)
{
    try {
        memoria(Nome, Cmd, 40, peloCOO(), Verificar);
    } catch (const EVUVuECFEstadoIncerto&) {
        // After an uncertain answer the document may well be open, so it is treated as open and
        // the error still goes on. Other failures leave the flag unchanged.
        m_documentoAberto = true;
        throw;
    }
    m_documentoAberto = true;
}

void TVUVuECFYanco::LinhaRelatorioGerencial(const QString& Linha, int)
{
    // The text is fitted to 46 columns. A report line moves neither the subtotal nor the COO, so
    // no reading of the printer could confirm it.
    memoria(QStringLiteral("linha do relatório"), QStringLiteral("2A0") + preenche(Linha, 46), 0, LinhaNaoConferida,
            VerificarLinha(Linha));
}

void TVUVuECFYanco::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double)
{
    // Requires the payment form to be in the table before anything is sent. The opening command is
    // fixed and carries none of the arguments.
    if (!AchaFPGIndice(CodFormaPagto))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    abrirDocumento(QStringLiteral("abertura do cupom vinculado"), QStringLiteral("132"),
                   QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

void TVUVuECFYanco::LinhaCupomVinculado(const QString& Linha)
{
    memoria(QStringLiteral("linha do cupom vinculado"), QStringLiteral("2B0") + preenche(Linha, 46), 0, LinhaNaoConferida,
            VerificarLinha(Linha));
}

// The linked receipt (a sale in the status) closed leaves no coupon open; a report's end shows in no read.
void TVUVuECFYanco::FechaRelatorio()
{
    // Read through ExecutarLeitura before the closing, because the two kinds end with different
    // commands. A linked receipt takes the same "1600" as FechaCupom, with 168 blanks for the
    // message; a report takes "2C".
    const bool vinculado = ExecutarLeitura([this] { return situacaoCupom(); }) == u'2';
    memoria(QStringLiteral("fechamento do relatório"),
            vinculado ? QStringLiteral("1600") + QString(168, u' ') : QStringLiteral("2C"), 40,
            vinculado ? peloCupom(false) : std::function<TVUVuECFConferencia()>([] { return TVUVuECFConferencia::Desconhecido; }),
            QStringLiteral("se o relatório foi fechado"));
    // Cleared after success, so a failed closing is tried again by the next CancelaCupom.
    m_documentoAberto = false;
}

void TVUVuECFYanco::AbreGaveta()
{
    // Sent directly and not through memoria, as opening the drawer twice alters no total. The
    // pause holds back the next command for a moment.
    EnviaComando(QStringLiteral("26"));
    RelogioDispositivo().Pausar(100);
}

void TVUVuECFYanco::MudaHorarioVerao()
{
    // A toggle based on the printer's own clock: the current setting is read first and the command
    // for the opposite one follows.
    EnviaComando(GetHorarioVerao() ? QStringLiteral("080") : QStringLiteral("081"));
}

void TVUVuECFYanco::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    // When the setting already matches, one reading is made and nothing is changed.
    if (EHorarioVerao != GetHorarioVerao())
        MudaHorarioVerao();
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFYanco::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    // The wait grows with the period, one second a day plus ten: a span of 30 days waits 40
    // seconds. The final 0 selects dates, so the two reduction fields are zeros.
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("28") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()) + QStringLiteral("00000000") + u'0',
            int(DataInicial.date().daysTo(DataFinal.date())) + 10, peloCOO(),
            QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFYanco::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    // The counterpart by number: the two date fields are zeros and the final 1 selects reductions.
    // From 10 to 20 the wait is 20 seconds.
    memoria(QStringLiteral("leitura da memória fiscal"),
            QStringLiteral("28000000000000") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4) + u'1',
            ReducaoFinal - ReducaoInicial + 10, peloCOO(), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFYanco::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas, bool)
{
    Linhas.clear();
    // The wait is the usual one plus a second for every five reductions, in whole numbers: from 1
    // to 51 it adds 10. The whole answer goes into Linhas as a single entry.
    Linhas << EnviaComandoComTimeOut(QStringLiteral("2F"), TimeOut() + (ReducaoFinal - ReducaoInicial) / 5);
}

void TVUVuECFYanco::IdentificaOperador(const QString& Nome) { EnviaComando(QStringLiteral("11") + preenche(Nome, 13)); }

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFYanco::CarregaAliquotas()
{
    const QString r = EnviaComando(QStringLiteral("2E")).left(80);
    // Called before the loop because the entries are then added to ListaAliquotas, which the base
    // class has to have ready.
    TVUVuECFClass::CarregaAliquotas();
    for (int i = 1; i <= 13; ++i) {
        // Each slot takes five characters, of which four hold the rate in hundredths: slot 1
        // starts at character 2, slot 2 at 7, and "1800" is 18.00.
        const double taxa = cem(pos(r, 5 * i - 3, 4));
        if (taxa <= 0)
            continue;
        auto* a = new TVUVuECFAliquota;
        // The index is the slot in the printer, not the place in the list: with slots 1 and 3
        // filled, the indexes are "01" and "03".
        a->Indice = num(i, 2);
        a->Aliquota = taxa;
        a->SetTipo(u'T');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFYanco::LerTotaisAliquota()
{
    // The totals need entries to go into, so the table is loaded first when there is none yet.
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = cem(EnviaComando(QStringLiteral("34") + num(i++ + 54, 3)));
}

// Turns a rate written as text into the printer's two-digit index. A null return from the first
// two branches is no failure: the index is then in AliquotaICMS, which is changed in place.
TVUVuECFAliquota* TVUVuECFYanco::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QString t = AliquotaICMS.trimmed().toUpper();
    if (t.startsWith(u'F') || t.startsWith(u'I') || t.startsWith(u'N')) {
        AliquotaICMS = t.startsWith(u'F') ? QStringLiteral("14") : t.startsWith(u'I') ? QStringLiteral("15") : QStringLiteral("16");
        return nullptr;
    }
    if (t.startsWith(u'T') && t.size() > 1 && t[1].isDigit()) {
        // A T with digits names the slot directly: "T3" becomes "03" and "T12" becomes "12".
        AliquotaICMS = t.mid(1, 2).rightJustified(2, u'0');
        return nullptr;
    }
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFYanco::CarregaFormasPagamento()
{
    // The payment names lie in the same answer as the rates, after its first 97 characters, in up
    // to 30 fields of 15.
    const QString r = EnviaComando(QStringLiteral("2E")).mid(97);
    TVUVuECFClass::CarregaFormasPagamento();
    for (int i = 0; i < 30; ++i) {
        const QString f = r.mid(15 * i, 15);
        // Blank and dashed fields are unused slots. An answer shorter than 30 fields is covered as
        // well, since mid beyond the end gives an empty string.
        if (f.trimmed().isEmpty() || f.trimmed() == u"---")
            continue;
        auto* p = new TVUVuECFFormaPagamento;
        // Counted by field, so skipped slots leave gaps and each index still names the printer's
        // own position.
        p->Indice = num(i + 1, 2);
        p->Descricao = f.trimmed();
        ListaFormasPagamento()->Add(p);
    }
}

} // namespace tavoren
