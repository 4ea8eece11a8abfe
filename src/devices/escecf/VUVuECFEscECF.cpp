/*
 * Drives fiscal printers that speak the EscECF protocol, over a serial port or through a
 * manufacturer's library. A caller fills the driver's command object, Envia passes it to the
 * current transport, and the outcome is read from the shared response object. On the serial line
 * packets carry a sequence number and a checksum, and VerificaFimLeitura decides when an answer is
 * complete, when to ask for status and when to resend. Ativar must run first: it picks the
 * transport, opens it and reads the printer's identity, which later branches depend on.
 * EnviaMemoria handles commands that change the printer's memory, pairing them with a check.
 */
#include "VUVuECFEscECF.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFFabricantes.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "platform/BibliotecaEpson.h"

#include <QRegularExpression>

#include <cctype>
#include <cmath>
#include <map>

namespace tavoren {

namespace {

const QChar SOH(0x01), ENQ(0x05), ACK(0x06), DC1(0x11), NAK(0x15), SYN(0x16);
const QString kArquivoDLL = QStringLiteral("InterfaceEpson.dll");

// A position past the end reads as 0, so callers for which a missing byte matters must test the
// size first. The mask keeps one byte per character, which is how packets are held in a QString
// here.
int byteEm(const QString& s, int i) { return i < s.size() ? (s[i].unicode() & 0xFF) : 0; }

// Both ends are inclusive, and a range running past the text stops at its end. The result is the
// sum modulo 256, so bytes 200 and 100 give 300 & 0xFF = 44.
int soma(const QString& s, int de, int ate)
{
    int r = 0;
    for (int i = de; i <= ate && i < s.size(); ++i)
        r += s[i].unicode() & 0xFF;
    return r & 0xFF;
}

qint64 agora() { return RelogioDispositivo().AgoraMs(); }
void pausar(int ms) { RelogioDispositivo().Pausar(ms); }

QString byteTexto(int b) { return QString(QChar(b & 0xFF)); }

} // namespace

// ---- RET -------------------------------------------------------------------------------------------------------

void TVUVuECFEscECFRET::Zera()
{
    RET1 = RET2 = RET3 = RET4 = 0;
    Texto.clear();
}

void TVUVuECFEscECFRET::SetTexto(const QString& Raw)
{
    // An equal text changes nothing, which also lets an empty text pass on a cleared object. Any
    // other text under four characters throws before a field is touched, so the numbers and Texto
    // stay in step.
    if (Raw == Texto)
        return;
    if (Raw.size() < 4)
        throw EVUVuECFErro(QStringLiteral("RET deve ter tamanho de 4 bytes"));
    Texto = Raw;
    RET1 = byteEm(Raw, 0);
    RET2 = byteEm(Raw, 1);
    RET3 = byteEm(Raw, 2);
    RET4 = byteEm(Raw, 3);
}

// ---- command ---------------------------------------------------------------------------------------------------

void TVUVuECFEscECFComando::Zera(int Cmd)
{
    // SEQ is left out of the reset on purpose of the protocol: numbering runs on from one command
    // to the next, and block answers are matched against it.
    CMD = Cmd & 0xFF;
    EXT = 0;
    TimeOut = 0;
    Params.clear();
}

QString TVUVuECFEscECFComando::Escapar(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto) {
        const ushort u = c.unicode();
        // Control codes and anything from 0x80 up become \xHH of their low byte: a line feed turns
        // into \x0A and é (0xE9) into \xE9. Params therefore holds printable text until
        // AreaParametros decodes it.
        if (u < 0x20 || u >= 0x80)
            r += QStringLiteral("\\x") + QString::number(u & 0xFF, 16).toUpper().rightJustified(2, u'0');
        else
            r += c;
    }
    // Trailing spaces are dropped, so a value of nothing but spaces becomes empty; it still
    // occupies its field, because the separator is added per parameter.
    while (r.endsWith(u' '))
        r.chop(1);
    return r;
}

QString TVUVuECFEscECFComando::DesEscapar(const QString& Texto)
{
    // The range test has to come first: std::isxdigit is defined for unsigned char values and EOF,
    // and toLatin1 may yield a negative char.
    auto hex = [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.toLatin1()); };
    QString r;
    for (int i = 0; i < Texto.size(); ++i) {
        // Only a backslash, a lowercase x and two hex digits count as an escape; an incomplete one
        // such as \x4 at the end of the text is copied as it stands.
        if (Texto[i] == u'\\' && i + 3 < Texto.size() && Texto[i + 1] == u'x' && hex(Texto[i + 2]) &&
            hex(Texto[i + 3])) {
            r += QChar(Texto.mid(i + 2, 2).toInt(nullptr, 16));
            // Three here plus the loop's own increment step over the four characters of the
            // escape.
            i += 3;
            continue;
        }
        r += Texto[i];
    }
    return r;
}

void TVUVuECFEscECFComando::AddParamString(const QString& Texto) { Params << Escapar(Texto); }

void TVUVuECFEscECFComando::AddParamInteger(qint64 Valor) { Params << QString::number(Valor); }

void TVUVuECFEscECFComando::AddParamDouble(int Decimais, double Valor)
{
    // Rounded to 9 places first so 1.15 x 100 is 115, not 114.999...
    const double produto = Valor * std::pow(10.0, Decimais);
    const double arredondado = std::round(produto * 1e9) / 1e9;
    // The scaled value is cut, not rounded, once the floating-point noise is gone: 2.349 with two
    // decimals gives 234.9 and is sent as 234.
    Params << QString::number(qint64(std::trunc(arredondado)));
}

void TVUVuECFEscECFComando::AddParamDateTime(QChar Tipo, const QDateTime& Valor, const QString& Sufixo)
{
    // D yields eight digits, H or T six, and any other letter the full fourteen. The suffix is
    // joined straight to the digits, so it lands in the same field.
    QString f;
    if (Tipo == u'D')
        f = Valor.toString(QStringLiteral("ddMMyyyy"));
    else if (Tipo == u'H' || Tipo == u'T')
        f = Valor.toString(QStringLiteral("hhmmss"));
    else
        f = Valor.toString(QStringLiteral("ddMMyyyyhhmmss"));
    Params << f + Sufixo;
}

QString TVUVuECFEscECFComando::AreaParametros() const
{
    // Every parameter is closed by a bar, the last one included. A parameter that itself contains
    // bars therefore counts as several fields: "1|1" goes out as "1|1|".
    QString area;
    for (const QString& p : Params)
        area += DesEscapar(p) + u'|';
    // The limit applies to the decoded, joined text, so an area that is too long loses its tail,
    // possibly in the middle of a field.
    return area.left(512);
}

QString TVUVuECFEscECFComando::MontaPacote() const
{
    // Command 255 is told apart by its extension, so it cannot be packed without one.
    if (CMD == 255 && EXT == 0)
        throw EVUVuECFErro(QStringLiteral("Para comandos 255, EXT deve ser especificado"));
    // The length must come from the area after decoding and cutting, since those are the
    // characters that are sent.
    const QString area = AreaParametros();
    const int n = int(area.size());
    // The length goes low byte first. With SEQ 5, CMD 26, EXT 0 and area "1|1|", the bytes are 5,
    // 26, 0, 4, 0, 49, 124, 49, 124.
    QString p = byteTexto(SEQ) + byteTexto(CMD) + byteTexto(EXT) + byteTexto(n & 0xFF) + byteTexto(n >> 8) + area;
    // The checksum covers everything from SEQ to the end of the area but not the leading SOH. The
    // bytes of the example above add up to 381, which leaves 125.
    return QString(SOH) + p + byteTexto(soma(p, 0, int(p.size()) - 1));
}

// ---- answer ----------------------------------------------------------------------------------------------------

void TVUVuECFEscECFResposta::Zera(bool LimparParams)
{
    // Params is emptied on request only, because an answer may come in several blocks, and Ler
    // adds the fields of each to those already gathered.
    if (LimparParams)
        Params.clear();
    RET.Zera();
    SEQ = 5;
    CMD = EXT = CAT = TBR = CHK = 0;
    BRS.clear();
    Pacote.clear();
}

void TVUVuECFEscECFResposta::Ler(const QString& Texto)
{
    // Params survives from block to block, while BRS, the return code and the other fields
    // describe just the latest block.
    Zera(false);
    if (Texto.isEmpty())
        return;
    // The short form has no length or checksum: a lead byte, the category, then four bytes of
    // return code. It is tested before the minimum size below, which such an answer would not
    // reach.
    if (Texto.size() == 6 || Texto[0] == DC1 || Texto[0] == NAK) {
        Pacote = Texto;
        CAT = byteEm(Texto, 1);
        // A truncated return code is padded with zero bytes, because SetTexto refuses fewer than
        // four.
        RET.SetTexto(Texto.mid(2, 4).leftJustified(4, QChar(0)));
        return;
    }
    // Twelve bytes is a block with an empty data area: eleven of header and one of checksum. This
    // test lets the header be read before the length is known.
    if (Texto.size() < 12)
        throw EVUVuECFSemResposta(QStringLiteral("Tamanho de Resposta muito curto: ") + QString::number(Texto.size()) +
                                  QStringLiteral(" bytes"));
    Pacote = Texto;
    SEQ = byteEm(Texto, 1);
    CMD = byteEm(Texto, 2);
    EXT = byteEm(Texto, 3);
    CAT = byteEm(Texto, 4);
    RET.SetTexto(Texto.mid(5, 4));
    // Low byte first: 44 and 1 mean 44 + 256 = 300 data bytes, so the whole block must have at
    // least 312.
    TBR = byteEm(Texto, 9) + 256 * byteEm(Texto, 10);
    if (Texto.size() < TBR + 12)
        throw EVUVuECFSemResposta(QStringLiteral("Tamanho de Resposta muito curto: ") + QString::number(Texto.size()) +
                                  QStringLiteral(" bytes"));
    BRS = Texto.mid(11, TBR);
    CHK = byteEm(Texto, 11 + TBR);
    // As in sending, SOH is left out of the sum, which runs up to the last data byte. With 4 data
    // bytes that is positions 1 to 14, with CHK at 15.
    const int calculado = soma(Texto, 1, 10 + TBR);
    if (calculado != CHK)
        throw EVUVuECFSemResposta(QStringLiteral("Erro CHK Resposta. Calculado:") + QString::number(calculado) +
                                  QStringLiteral(" Recebido:") + QString::number(CHK));
    // Splitting waits until the checksum agrees, so a damaged block adds no fields to Params.
    const QStringList partes = BRS.split(u'|');
    for (int i = 0; i + 1 < partes.size(); ++i)
        Params << partes[i];
    // A closing bar leaves an empty last piece, which is not a field: "7|9|" and "7|9" both give
    // two. Empty fields in the middle are kept, so positions do not shift.
    if (!partes.last().isEmpty())
        Params << partes.last();
}

// ---- category and reason texts ---------------------------------------------------------------------------------

namespace {

struct TCategoria {
    const char* nome;
    std::vector<const char*> motivos;  // from reason 1
};

// Reasons 1 to 5 are the same for categories 5, 6 and 7, so the lists put behind this one start at
// reason 6.
const std::vector<const char*>& motivosDocumento()
{
    static const std::vector<const char*> m = {
        "Comando enviado não pode ser executado, pois existe um Cupom Fiscal aberto.",
        "Comando enviado não pode ser executado, pois existe um Comprovante Não Fiscal aberto.",
        "Comando enviado não pode ser executado, pois existe um Comprovante de Crédito ou Débito aberto.",
        "Comando enviado não pode ser executado, pois existe um Estorno de Comprovante de Crédito ou Débito aberto.",
        "Comando enviado não pode ser executado, pois existe um Relatório Gerencial aberto.",
    };
    return m;
}

// The order of joining matters, since a text's place in the finished list is its reason number.
// The first list is taken by value, which leaves the shared one untouched.
std::vector<const char*> com(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table is built on first use and kept for the life of the program. Inserting or removing a
// text renumbers the reasons behind it in that category.
const std::map<int, TCategoria>& categorias()
{
    static const std::map<int, TCategoria> t = [] {
        const auto& doc = motivosDocumento();
        // The numbers in these names are the places the texts take in category 5. Category 6 has
        // one text fewer before them, so there the same texts become reasons 7 and 8.
        const char* m5_8 = "A quantidade de parcelas somente pode ser especificada para os pagamentos que envolvam meios "
                           "que aceitem a emissão de CCD.";
        const char* m5_9 = "Limite máximo de pagamentos por documento já foi atingido.";
        const std::vector<const char*> m5_11a14 = {
            "Comando não pode ser executado em documento não pago.",
            "Comando não pode ser executado após desconto ou acréscimo em Subtotal",
            "Comando de acréscimo/desconto já executado.", "Comando de consumidor já executado no clichê"};
        std::map<int, TCategoria> r;
        r[1] = {"Comando Inválido", {"O comando enviado para a impressora não existe no Software Básico"}};
        r[2] = {"Erro em parâmetro do comando",
                {"Conteúdo de parâmetro inválido no comando.", "Falta parâmetro no comando",
                 "Excesso de parâmetros no comando", "COO inicial maior que COO final.",
                 "CRZ inicial maior que CRZ final", "Data inicial maior que Data final"}};
        r[3] = {"Overflow de capacidade", {"Excedeu a capacidade máxima do totalizador."}};
        r[4] = {"Erro de contexto",
                {"Comando só pode ser executado em intervenção", "Comando não pode ser executado em intervenção",
                 "Comando não pode ser executado localmente", "Comando não pode ser executado remotamente"}};
        r[5] = {"Erro em Cupom Fiscal",
                com(com(doc,
                        {"Comando enviado não pode ser executado, pois o ECF está em repouso.",
                         "A quantidade máxima de itens em um Cupom Fiscal foi ultrapassada.", m5_8, m5_9,
                         "Cancelamento de um Cupom Fiscal somente será permitido após o estorno de todos os CCDs "
                         "emitidos."}),
                    m5_11a14)};
        r[6] = {"Erro em Comprovante Não Fiscal",
                com(com(doc,
                        {"A quantidade máxima de itens em um Comprovante Não Fiscal foi ultrapassada.", m5_8, m5_9,
                         "Cancelamento de um Comprovante Não Fiscal somente será permitido após o estorno de todos "
                         "os CCDs emitidos."}),
                    m5_11a14)};
        r[7] = {"Erro em Relatório Gerencial ou CCD",
                com(doc, {"Não existe CCD para o pagamento especificado.", "CCD especificado já foi impresso.",
                          "CCD especificado já foi re-impresso", "CCD especificado já foi estornado.",
                          "CDD não especificado no estorno não foi impresso",
                          "limite máximo de CCD’s por cupom foi excedido.",
                          "Comando enviado não pode ser executado dentro de CCD",
                          "Documento anterior diferente de Cupom Fiscal e Comprovante Não fiscal.",
                          "Envio de texto genérico para CCD ou Relatório Gerencial já fechado."})};
        r[8] = {"Erro em Redução Z", {"Redução Z pendente ou já realizada na data"}};
        r[9] = {"Integridade",
                {"Memória Fiscal inicializada em outro ECF", "Memória de Fita Detalhe inicializada em outro de ECF.",
                 "Marca do ECF, Tipo ou Modelo incompatível com o gravado na Memória Fiscal.",
                 "Número de série da MF diferente do gravado na MFD.", "Não foi localizado o número de série na MF.",
                 "Não foi localizado na MF o registro do BR.", "Não foi localizado na MF o Símbolo da moeda.",
                 "Não foram localizados na MF os símbolos de criptografia do GT.",
                 "Não foi localizado na MF o CNPJ/ IE ou IM do usuário", "Versão do Software básico inválida.",
                 "Memória Fiscal foi desconectada.", "MFD foi desconectada", "Erro de gravação na Memória fiscal.",
                 "Erro de gravação na MFD", "Erro na recuperação de dados da MF.",
                 "Erro na recuperação de dados da MFD", "Checksum inválido no comando recebido pelo ECF."}};
        r[10] = {"Cheque/CMC-7", {"Documento não inserido"}};
        r[11] = {"Autenticação", {"Excedida a quantidade permitida.", "Não permitida na condição"}};
        // An empty list makes EscECFMotivo return no text, so the error message then shows the
        // bare reason number. For category 16 DescreveErro turns to the manufacturer's own table
        // instead.
        r[12] = {"Sem Papel", {}};
        r[13] = {"Relógio",
                 {"Qualquer alteração do relógio não permitida.", "Entrada ou saída de verão não permitida",
                  "Relógio com data/hora anterior ao último documento gravado na MFD.",
                  "Data/hora do relógio inválida"}};
        r[14] = {"Programação",
                 {"Índice de alíquota de ICMS já existente.", "Índice de alíquota de ISSQN já existente  ",
                  "Índice de ISSQN não permitido.", "Índice de Meio de pagamento já existente",
                  "Índice de Não Fiscal já existente.", "Índice de relatório gerencial já existente",
                  "Excedida a quantidade máxima"}};
        r[15] = {"Protocolo",
                 {"Caractere de controle inválido no comando recebido pelo ECF.",
                  "Checksum inválido no comando recebido pelo ECF"}};
        r[16] = {"Erro específico do Fabricante", {}};
        return r;
    }();
    return t;
}

} // namespace

QString EscECFNomeCategoria(int Categoria)
{
    const auto it = categorias().find(Categoria);
    return it == categorias().end() ? QString() : QString::fromUtf8(it->second.nome);
}

QString EscECFMotivo(int Categoria, int Motivo)
{
    const auto it = categorias().find(Categoria);
    // Reasons count from 1 and vector places from 0, so reason 0 and numbers beyond the list are
    // refused before indexing. An unknown category or reason gives an empty string, not an error.
    if (it == categorias().end() || Motivo < 1 || Motivo > int(it->second.motivos.size()))
        return {};
    return QString::fromUtf8(it->second.motivos[Motivo - 1]);
}

// ---- the serial transport --------------------------------------------------------------------------------------

void TVUVuECFEscECFProtocolo::Sincronizar()
{
    // This returns at once when already synchronised, apart from clearing Falhas. Otherwise it
    // makes up to six tries, and if they fail it ends without an exception, with Sincronizado
    // still false.
    Falhas = 0;
    TVUVuDevice& porta = *ECF->Device();
    while (!Sincronizado && Falhas < 6) {
        ECF->GravaLog(QStringLiteral("    Sincronismo TX -> ") + SYN, true);
        QString rx;
        try {
            porta.EnviaByte(0x16);
            rx = porta.LeString(2000, 2);
        } catch (const EVUVuDeviceErro&) {
        }
        ECF->GravaLog(QStringLiteral("    Sincronismo RX <- ") + rx, true);
        if (rx.size() == 2 && rx[0] == SYN) {
            Sincronizado = true;
            // The printer replies with SYN and a sequence number, and the next command must carry
            // the one after it. The mask wraps it to a byte, so 255 is followed by 0.
            ECF->Comando().SEQ = (byteEm(rx, 1) + 1) & 0xFF;
        } else {
            ++Falhas;
            ECF->GravaLog(QStringLiteral("     Falha SYN: ") + QString::number(Falhas));
            try {
                // Late or partial bytes are thrown away so that the next try does not read them as
                // its reply.
                porta.Limpar();
            } catch (const EVUVuDeviceErro&) {
            }
            pausar(100);
        }
    }
}

void TVUVuECFEscECFProtocolo::PreparaComando(const QString& Texto)
{
    // The raw form of a command is one character for CMD, one for EXT, then the parameters
    // separated by line breaks.
    if (Texto.size() < 7)
        throw EVUVuECFErro(QStringLiteral("Comando EscECF inválido"));
    const int cmd = byteEm(Texto, 0), ext = byteEm(Texto, 1);
    if (cmd == 255 && ext == 0)
        throw EVUVuECFErro(QStringLiteral("Erro ! CMD = 255 e EXT = 0"));
    if (cmd != 255 && ext != 0)
        throw EVUVuECFErro(QStringLiteral("Erro ! EXT deve ser 0 quando comando <> 255"));
    TVUVuECFEscECFComando& c = ECF->Comando();
    // Zera also clears the command's own timeout, so a raw command runs with the driver's general
    // one. EXT has to be set afterwards, because Zera resets it.
    c.Zera(cmd);
    c.EXT = ext;
    const QString resto = Texto.mid(2);
    // The two-character break stands first in the pattern; otherwise \r\n would split twice and
    // put an empty parameter in between.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    for (const QString& linha : resto.split(quebra))
        c.Params << TVUVuECFEscECFComando::Escapar(linha);
    c.MontaPacote();
}

void TVUVuECFEscECFProtocolo::PedirStatus(QString& Retorno, qint64& TempoLimite)
{
    ECF->GravaLog(QStringLiteral("         Status TX -> ") + ENQ + byteTexto(SeqStatus), true);
    try {
        // A failed write is not reported here: LimiteStatus still gets set below, and once it has
        // passed VerificaFimLeitura acts again.
        ECF->Device()->EnviaString(QString(QChar(2)) + QChar(0) + QChar(0) + QChar(0) + ENQ + byteTexto(SeqStatus));
    } catch (const EVUVuDeviceErro&) {
    }
    // The text is emptied so that the next byte to arrive is judged as the first of a new answer.
    // Two deadlines start: one second for this status request, and the full timeout for the
    // reading as a whole.
    Retorno.clear();
    LimiteStatus = agora() + 1000;
    TempoLimite = agora() + qint64(ECF->TimeOut()) * 1000;
}

void TVUVuECFEscECFProtocolo::Ativar()
{
    TVUVuDevice& porta = *ECF->Device();
    if (!porta.IsSerialPort())
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ECF->GetModeloStr() + QStringLiteral(" requer") +
                           QStringLiteral("\r\n") + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)"));
    // The base method is named explicitly because a virtual call would enter the driver's own
    // Ativar, which is what calls this one.
    ECF->TVUVuECFClass::Ativar();
    // If the printer does not show as online, DTR/DSR is tried and then no handshake. The port is
    // closed before the setting changes and reopened after, and a mode already in use is not tried
    // again.
    if (!ECF->EmLinha(ECF->TimeOut()) && porta.HandShake != hsDTR_DSR) {
        porta.Desativar();
        porta.HandShake = hsDTR_DSR;
        porta.Ativar();
    }
    if (!ECF->EmLinha(ECF->TimeOut()) && porta.HandShake != hsNenhum) {
        porta.Desativar();
        porta.HandShake = hsNenhum;
        porta.Ativar();
    }
    // A newly opened port says nothing about the printer's sequence number, so the flag must be
    // cleared before Sincronizar, which would otherwise return at once.
    Sincronizado = false;
    Reenvios = 0;
    LimiteStatus = 0;
    ECF->Informacoes().Clear();
    Sincronizar();
}

void TVUVuECFEscECFProtocolo::Desativar() { ECF->TVUVuECFClass::Desativar(); }

QString TVUVuECFEscECFProtocolo::EnviaComando(const QString& cmd)
{
    // Each pass is one full exchange: synchronise, build, send, read, judge. Resending means going
    // round again, so the packet is rebuilt with the sequence number obtained by the new
    // synchronisation.
    for (;;) {
        ContaOcupado = 0;
        LimiteStatus = 0;
        Sincronizar();
        // An empty text means the command object is already filled, which is how Envia uses this
        // method.
        if (!cmd.isEmpty())
            PreparaComando(cmd);
        TVUVuECFEscECFResposta& resposta = ECF->Resposta();
        TVUVuECFEscECFComando& comando = ECF->Comando();
        // Fields from the previous command must go here, because Ler only adds to Params.
        resposta.Zera(true);
        const QString pacote = comando.MontaPacote();
        if (Reenvios > 0)
            ECF->GravaLog(QStringLiteral("         Status TX -> ") + pacote, true);
        // VerificaFimLeitura keeps its progress in these members across calls, so they have to be
        // reset before the packet leaves. LimiteStatus at 0 also keeps its timeout branch still
        // until a status request has been made.
        ACKRecebido = false;
        Falhas = 0;
        SeqStatus = 0;
        ECF->ComandoEnviado.clear();
        ECF->RespostaComando.clear();

        const int antigo = ECF->TimeOut();
        QString erro;
        {
            // The destructor puts the general timeout back however the block is left, including by
            // an exception from the reading.
            struct Volta {
                TVUVuECFEscECF* d;
                int antigo;
                ~Volta() { d->SetTimeOut(antigo); }
            } volta{ECF, antigo};
            // A command can lengthen the timeout but not shorten it.
            if (comando.TimeOut > antigo)
                ECF->SetTimeOut(comando.TimeOut);
            TVUVuDevice& porta = *ECF->Device();
            porta.DeadLockTimeOut = 2000;
            porta.Limpar();
            // ComandoEnviado is filled only after a successful transmission, and it is the copy
            // that VerificaFimLeitura resends.
            while (ECF->ComandoEnviado.isEmpty()) {
                porta.Limpar();
                if (ECF->TransmitirComando(pacote))
                    ECF->ComandoEnviado = pacote;
            }
            try {
                ECF->LerResposta();
            } catch (const EVUVuECFErro&) {
                // No answer, or one that cannot be read: the printer may have done the command.
                if (ECF->ComandoMemoria)
                    ECF->RespostaIncerta = true;
                throw;
            }
            ECF->GravaLog(QStringLiteral("            Resposta: SEQ:") + QString::number(resposta.SEQ) +
                              QStringLiteral(" CMD:") + QString::number(resposta.CMD) + QStringLiteral(" EXT:") +
                              QString::number(resposta.EXT) + QStringLiteral(" CAT:") + QString::number(resposta.CAT) +
                              QStringLiteral(" RET:") + resposta.RET.Texto + QStringLiteral(" TBR:") +
                              QString::number(resposta.TBR) + QStringLiteral(" BRS:\"") + resposta.BRS +
                              QStringLiteral("\" CHK:") + QString::number(resposta.CHK),
                          true);
            // The number is used up once an answer has been read, even one that refuses the
            // command. The wrap matches that in Sincronizar.
            comando.SEQ = (comando.SEQ + 1) & 0xFF;
            if (resposta.CAT != 0) {
                try {
                    erro = ECF->DescreveErro(resposta);
                } catch (const EVUVuECFErro& e) {
                    erro = QStringLiteral("Resposta do ECF inválida\r\n") + e.Mensagem();
                }
            }
        }
        if (erro.isEmpty()) {
            Reenvios = 0;
            pausar(ECF->IntervaloAposComando);
            return {};
        }
        // At most five resends follow the first attempt. Only two refusals qualify: a control
        // character the printer did not accept (category 15, reason 1), and one manufacturer's
        // code 140. Anything else goes straight to the error below.
        if (Reenvios < 5) {
            bool reenviar = false;
            if (resposta.CAT == 15 && resposta.RET.RET1 == 1) {
                ECF->GravaLog(QStringLiteral("    Falha SYN - RX <- ") + resposta.Pacote, true);
                reenviar = true;
            } else if (ECF->EhDaruma() && resposta.CAT == 16 && resposta.RET.RET1 == 140) {
                ECF->GravaLog(QStringLiteral("    Daruma Erro:140 - RX <- ") + resposta.Pacote, true);
                pausar(200);
                reenviar = true;
            }
            if (reenviar) {
                // Clearing the flag makes the next pass ask the printer for its sequence number
                // again.
                Sincronizado = false;
                ++Reenvios;
                continue;
            }
        }
        Reenvios = 0;
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ECF->GetModeloStr() +
                            QStringLiteral("\r\n\r\n") + erro;
        // Running out of paper has its own handler. If that returns normally, this method does
        // too, and the caller sees no exception.
        if (resposta.CAT == 12) {
            ECF->SemPapelNaResposta(msg);
            return {};
        }
        throw EVUVuECFSemResposta(msg);
    }
}

// Judges the bytes held in Retorno by the first of them and returns true once resposta holds the
// final answer. Emptying Retorno and moving TempoLimite forward is how it makes the reading go on
// after a status request or a resend.
bool TVUVuECFEscECFProtocolo::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    TVUVuECFEscECFResposta& resposta = ECF->Resposta();
    TVUVuECFEscECFComando& comando = ECF->Comando();
    TVUVuDevice& porta = *ECF->Device();
    bool completo = false;
    const QChar primeiro = Retorno.isEmpty() ? QChar(0) : Retorno[0];
    bool ehOcupado = false;
    if (Retorno.isEmpty()) {
        completo = false;
    } else if (primeiro == SOH) {
        // Eleven bytes are needed before the length at positions 9 and 10 can be trusted to be
        // there; the block then needs its data plus 12. The size test comes first because byteEm
        // would read missing bytes as 0.
        completo = Retorno.size() >= 11 && Retorno.size() >= byteEm(Retorno, 9) + 256 * byteEm(Retorno, 10) + 12;
    } else if (primeiro == ACK) {
        // An acknowledgement says the packet arrived but carries no result, so the answer is asked
        // for with a status request, counted from 0. ACKRecebido changes how a later busy answer
        // is treated.
        SeqStatus = 0;
        ACKRecebido = true;
        ECF->GravaLog(QStringLiteral("                RX <- ") + Retorno, true);
        PedirStatus(Retorno, TempoLimite);
    } else if (primeiro == DC1) {
        completo = Retorno.size() >= 6;
        // A busy answer is its six bytes; with more behind them it is no answer the printer gave.
        if (completo && Retorno.size() != 6)
            throw EVUVuECFSemResposta(QStringLiteral("Resposta do ECF inválida: ") + QString::number(Retorno.size()) +
                                      QStringLiteral(" bytes após DC1"));
        // Busy before its acknowledgement, the printer may or may not have taken the packet: a command that changes
        // the memory is never written again here, the routine reads the printer back.
        if (completo && !ACKRecebido && ECF->AlterandoMemoria)
            throw EVUVuECFSemResposta(QStringLiteral("Resposta do ECF inválida: ocupado antes de confirmar o pacote"));
        // Busy with no acknowledgement is taken to mean the packet was not accepted: after a short
        // wait the same bytes, with the same sequence number, are written again and the reading
        // deadline restarts.
        if (completo && !ACKRecebido) {
            ECF->GravaLog(QStringLiteral("                RX <- ") + Retorno, true);
            pausar(100);
            ECF->GravaLog(QStringLiteral("        Reenvio TX -> ") + ECF->ComandoEnviado, true);
            porta.EnviaString(ECF->ComandoEnviado);
            Retorno.clear();
            TempoLimite = agora() + qint64(ECF->TimeOut()) * 1000;
            completo = false;
        } else {
            // After the acknowledgement, busy means the command is in progress, so the branch
            // further down waits instead of resending.
            ehOcupado = completo;
        }
    } else if (primeiro == NAK) {
        completo = Retorno.size() >= 6;
        // A refusal is its six bytes with a category the protocol has: anything else is noise on the line, never
        // a refusal (nor, with category 0, a success) of a command the printer may have done.
        if (completo && (Retorno.size() != 6 || byteEm(Retorno, 1) < 1 || byteEm(Retorno, 1) > 16))
            throw EVUVuECFSemResposta(QStringLiteral("Resposta do ECF inválida: NAK de ") +
                                      QString::number(Retorno.size()) + QStringLiteral(" bytes, categoria ") +
                                      QString::number(byteEm(Retorno, 1)));
    }

    if (completo) {
        bool lido = false;
        try {
            const QStringList anteriores = resposta.Params;
            resposta.Ler(Retorno);
            // A block with another number belongs to a different exchange. The exception is caught
            // just below, so the block is dropped and the reading carries on.
            if (primeiro == SOH && resposta.SEQ != comando.SEQ)
                throw EVUVuECFCMDInvalido(QStringLiteral("Sequencia de Resposta (") + QString::number(resposta.SEQ) +
                                          QStringLiteral(")") + QStringLiteral("diferente da enviada (") +
                                          QString::number(comando.SEQ) + QStringLiteral("). Bloco Desprezado"));
            // A block of this command is its length and its sum, echoing the command it answers.
            if (primeiro == SOH && (Retorno.size() != resposta.TBR + 12 || resposta.CMD != comando.CMD))
                throw EVUVuECFSemResposta(QStringLiteral("Resposta do ECF inválida: bloco de ") +
                                          QString::number(Retorno.size()) + QStringLiteral(" bytes do comando ") +
                                          QString::number(resposta.CMD));
            lido = true;
        } catch (const EVUVuECFCMDInvalido& e) {
            ECF->GravaLog(QStringLiteral("              Erro <- ") + e.Mensagem() + QStringLiteral(" - ") + Retorno,
                          true);
            Retorno.clear();
            ++Falhas;
            ECF->GravaLog(QStringLiteral("         Falha: ") + QString::number(Falhas));
            // Up to the fifth failure the answer is asked for again. After that nothing more is
            // sent from here, and the reading is left to its deadline.
            if (Falhas <= 5) {
                porta.Limpar();
                PedirStatus(Retorno, TempoLimite);
            }
            completo = false;
        }
        if (lido) {
            if (ehOcupado) {
                const bool repete = comando.CMD == 20 || comando.CMD == 22 || comando.CMD == 26;
                // A command that changes the memory is never written again: the printer took it (it answered busy).
                if (ContaOcupado > 0 && repete && !ECF->AlterandoMemoria && (ECF->EhBematech() || ECF->EhDaruma()) &&
                    qint64(ContaOcupado) * 50 >= qint64(ECF->TimeOut()) * 1000) {
                    ECF->GravaLog(QStringLiteral("*** ECF em possível loop infinito: ") +
                                  QString::number(ContaOcupado) +
                                  QStringLiteral(" respostas de ocupado. Reenviando o último comando"));
                    ECF->GravaLog(QStringLiteral("        Reenvio TX -> ") + ECF->ComandoEnviado, true);
                    porta.EnviaString(ECF->ComandoEnviado);
                    Retorno.clear();
                    // Counting starts over, so the resent command gets a whole timeout of busy
                    // answers before it could be repeated.
                    ContaOcupado = 0;
                    TempoLimite = agora() + qint64(ECF->TimeOut()) * 1000;
                } else {
                    ++ContaOcupado;
                    ECF->GravaLog(QStringLiteral("                RX <- ") + Retorno + QStringLiteral(" (") +
                                      QString::number(ContaOcupado) + u')',
                                  true);
                    pausar(50);
                    PedirStatus(Retorno, TempoLimite);
                }
                completo = false;
            } else {
                ContaOcupado = 0;
                // A good block whose first return byte is even is not the last. The next is
                // requested under a higher status number, and its fields join those already in
                // Params; an odd value such as 1 ends the answer.
                if (primeiro == SOH && resposta.CAT == 0 && (resposta.RET.RET1 & 1) == 0) {
                    ECF->GravaLog(QStringLiteral("     ") + QString::number(resposta.TBR).rightJustified(4, u'0') +
                                      QStringLiteral(" bytes RX <- ") + Retorno,
                                  true);
                    ++SeqStatus;
                    PedirStatus(Retorno, TempoLimite);
                    completo = false;
                }
            }
        }
    }

    // LimiteStatus is above 0 only once a status request has gone out, so silence straight after
    // sending the packet does not trigger this. The limit of five failures is shared with the
    // dropped blocks above.
    if (!completo && LimiteStatus > 0 && agora() > LimiteStatus && Falhas < 5) {
        ++Falhas;
        ECF->GravaLog(QStringLiteral("         Falha: ") + QString::number(Falhas));
        porta.Limpar();
        pausar(50);
        // A command that changes the printer's memory is never written again blind: its status is asked instead.
        if ((Falhas == 1 && comando.CMD == 26) || comando.CMD == 21 || ECF->ComandoMemoria) {
            PedirStatus(Retorno, TempoLimite);
        } else {
            ECF->GravaLog(QStringLiteral("        Reenvio TX -> ") + ECF->ComandoEnviado, true);
            porta.EnviaString(ECF->ComandoEnviado);
            LimiteStatus = agora() + 1000;
        }
    }
    return completo;
}

// ---- the library transport -------------------------------------------------------------------------------------

TVUVuECFEscECFProtocoloEpsonDLL::TVUVuECFEscECFProtocoloEpsonDLL(TVUVuECFEscECF* Driver)
    : TVUVuECFEscECFProtocolo(Driver)
{
    m_biblioteca = CarregarBibliotecaEpson(ECF->PastaDLL() + kArquivoDLL);
    // The routines are checked before the transport can be used, so a library lacking one fails
    // here and not in the middle of a command. The exception leaves the constructor, and the
    // driver's Ativar then puts a serial transport in place.
    for (const char* rotina : {"EPSON_Serial_Abrir_Porta", "EPSON_Serial_Fechar_Porta", kRotinaEpsonSendFromFileEX})
        if (!m_biblioteca || !m_biblioteca->Possui(QLatin1String(rotina)))
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(rotina) +
                               QStringLiteral(" de: ") + kArquivoDLL);
}

TVUVuECFEscECFProtocoloEpsonDLL::~TVUVuECFEscECFProtocoloEpsonDLL() = default;

void TVUVuECFEscECFProtocoloEpsonDLL::Ativar()
{
    ECF->PaginaDeCodigo = 852;
    ECF->GravaLog(QStringLiteral("   xEPSON_Serial_Abrir_Porta( 115200, 0 )"));
    // The library opens the port itself, and the driver becomes active only if that worked.
    const int r = m_biblioteca->SerialAbrirPorta(115200, 0);
    if (r != 0)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao abrir a Porta: ") +
                           ECF->Device()->Porta() + QStringLiteral(", usando: ") + kArquivoDLL);
    ECF->TVUVuECFClass::Ativar();
}

void TVUVuECFEscECFProtocoloEpsonDLL::Desativar()
{
    ECF->GravaLog(QStringLiteral("   xEPSON_Serial_Fechar_Porta"));
    const int r = m_biblioteca->SerialFecharPorta();
    // A failure throws before the base class is deactivated; the driver's Desativar catches this
    // and does that part itself.
    if (r != 0)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) +
                           QStringLiteral(" ao Fechar a PortaPorta: ") + ECF->Device()->Porta() +
                           QStringLiteral(", usando: ") + kArquivoDLL);
    TVUVuECFEscECFProtocolo::Desativar();
}

QString TVUVuECFEscECFProtocoloEpsonDLL::EnviaComando(const QString& cmd)
{
    if (!cmd.isEmpty())
        PreparaComando(cmd);
    TVUVuECFEscECFResposta& resposta = ECF->Resposta();
    TVUVuECFEscECFComando& comando = ECF->Comando();
    resposta.Zera(true);
    // The library takes text: the command in two hex digits, then each parameter closed by a bar.
    // Command 26 with "1|1" becomes "1A|1|1|". There is no sequence number or checksum to handle
    // on this side.
    QString texto = QString::number(comando.CMD, 16).toUpper().rightJustified(2, u'0') + u'|';
    for (const QString& p : comando.Params)
        texto += TVUVuECFEscECFComando::DesEscapar(p) + u'|';
    // A zero character would end the text early for a routine that reads C strings, so it travels
    // as a visible mark.
    texto.replace(QChar(0), QStringLiteral("[NULL]"));
    ECF->GravaLog(QStringLiteral("   xEPSON_Send_From_FileEX -> ") + texto, true);
    QByteArray bruto;
    const int r = m_biblioteca->SendFromFileEX(texto.toLatin1(), bruto);
    ECF->ComandoEnviado = texto;
    QString retorno = QString::fromLatin1(bruto);
    // Trailing spaces and control characters, line ends among them, are removed so that the test
    // for an empty answer and the last field are not misled by them.
    while (!retorno.isEmpty() && retorno.back().unicode() <= 32)
        retorno.chop(1);
    ECF->RespostaComando = retorno;
    ECF->GravaLog(QStringLiteral("      Resp: ") + QString::number(r) + QStringLiteral("  Retorno:") + retorno, true);
    // No answer, or one whose return code is not five numbers: the printer may have done the command.
    if (r != 0 && retorno.isEmpty()) {
        ECF->RespostaIncerta = ECF->ComandoMemoria;
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) +
                           QStringLiteral(" ao executar EPSON_Send_From_FileEX"));
    }
    const QStringList f = retorno.split(u'|');
    // The answer starts with the category and the four return bytes. The loop stops at the first
    // one that is not a number, and a short list is rejected before it is indexed.
    bool numeros = f.size() >= 5;
    for (int i = 0; i < 5 && numeros; ++i)
        f[i].trimmed().toInt(&numeros);
    if (!numeros) {
        ECF->RespostaIncerta = ECF->ComandoMemoria;
        throw EVUVuECFCMDInvalido(QStringLiteral("Resposta Inválida de EPSON_Send_From_FileEX"));
    }
    resposta.Pacote = retorno;
    resposta.CAT = f[0].trimmed().toInt();
    resposta.RET.SetTexto(QString(QChar(f[1].trimmed().toInt() & 0xFF)) + QChar(f[2].trimmed().toInt() & 0xFF) +
                          QChar(f[3].trimmed().toInt() & 0xFF) + QChar(f[4].trimmed().toInt() & 0xFF));
    // Finds the position just after the fifth bar, where the data begins. In "0|1|0|0|0|16|5|"
    // that is position 10, so BRS is "16|5|" and Params holds 16 and 5. With fewer than five bars
    // there is no data.
    int corte = 0;
    for (int i = 0; i < 5 && corte >= 0; ++i) {
        corte = int(retorno.indexOf(u'|', corte));
        if (corte >= 0)
            ++corte;
    }
    resposta.BRS = corte > 0 ? retorno.mid(corte) : QString();
    resposta.TBR = int(resposta.BRS.size());
    for (int i = 5; i < f.size(); ++i)
        resposta.Params << f[i];
    // A data area closed by "|" leaves no empty last field.
    if (f.size() > 5 && resposta.BRS.endsWith(u'|'))
        resposta.Params.removeLast();
    if (resposta.CAT == 0) {
        pausar(ECF->IntervaloAposComando);
        return retorno;
    }
    // Unlike the serial transport, this one does not resend: a non-zero category other than 12
    // becomes an exception at the first answer.
    const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ECF->GetModeloStr() +
                        QStringLiteral("\r\n\r\n") + ECF->DescreveErro(resposta);
    if (resposta.CAT == 12) {
        ECF->SemPapelNaResposta(msg);
        return retorno;
    }
    throw EVUVuECFSemResposta(msg);
}

// ---- the driver ------------------------------------------------------------------------------------------------

TVUVuECFEscECF::TVUVuECFEscECF(TVUVuECF* o)
    : TVUVuECFClass(o), m_comando(std::make_unique<TVUVuECFEscECFComando>()),
      m_resposta(std::make_unique<TVUVuECFEscECFResposta>()),
      m_protocolo(std::make_unique<TVUVuECFEscECFProtocolo>(this))
{
    // These are starting values for a serial printer. Ativar may replace the transport, and sets
    // several of the others again once it knows the printer.
    Device()->HandShake = hsDTR_DSR;
    PaginaDeCodigo = 1252;
    ModeloStr = QStringLiteral("EscECF");
    Colunas = 48;
    MFD = true;
    Termica = true;
    IdentificaConsumidorRodape = true;
    Informacoes().Clear();
}

TVUVuECFEscECF::~TVUVuECFEscECF() = default;

bool TVUVuECFEscECF::UsandoDLL() const
{
    // The transport's type is itself the state, so no separate flag can fall out of step. With no
    // transport the cast gives null and the answer is false.
    return dynamic_cast<const TVUVuECFEscECFProtocoloEpsonDLL*>(m_protocolo.get()) != nullptr;
}

// These three tests follow Marca, which Ativar empties and refills from the printer's first
// answer. They describe the connected printer only after that.
bool TVUVuECFEscECF::EhBematech() const { return FabricantePorMarca(Marca) == TVUVuECFFabricante::Bematech; }
bool TVUVuECFEscECF::EhDaruma() const { return FabricantePorMarca(Marca) == TVUVuECFFabricante::Daruma; }
bool TVUVuECFEscECF::EhEpson() const { return FabricantePorMarca(Marca) == TVUVuECFFabricante::Epson; }

QString TVUVuECFEscECF::GetModeloStr() { return Marca.trimmed().isEmpty() ? ModeloStr : Marca; }

QString TVUVuECFEscECF::DescreveErro(const TVUVuECFEscECFResposta& R)
{
    QString texto = QStringLiteral("Categoria: ") + QString::number(R.CAT) + u'-' + EscECFNomeCategoria(R.CAT) +
                    QStringLiteral("\r\n") + QStringLiteral("Motivo: ") + QString::number(R.RET.RET1);
    // Category 16 reasons are the manufacturer's own, looked up by the third and first return
    // bytes; other categories use the common table. Category 12 with reason 1 has no text there,
    // so its line ends in "Motivo: 1".
    const QString motivo = R.CAT == 16 ? DescricaoErroFabricante(FabricantePorMarca(Marca), R.RET.RET3, R.RET.RET1)
                                       : EscECFMotivo(R.CAT, R.RET.RET1);
    if (!motivo.isEmpty())
        texto += u'-' + motivo;
    return texto;
}

QString TVUVuECFEscECF::EnviaComando_ECF(const QString& cmd) { return m_protocolo->EnviaComando(cmd); }

bool TVUVuECFEscECF::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    return m_protocolo->VerificaFimLeitura(Retorno, TempoLimite);
}

// The empty text tells the transport to send the command object as it stands, without parsing a
// raw command into it.
void TVUVuECFEscECF::Envia() { EnviaComando(QString()); }

// Returns true only if a send came back without an exception. False with no exception therefore
// means that the routine ended without an answered send, and the response object must not be read
// as this command's result.
bool TVUVuECFEscECF::EnviaMemoria(const QString& Nome, const QString& Verificar,
                                  const std::function<TVUVuECFConferencia()>& Conferir)
{
    // The reads of the check use the command object: the command goes back into it before each send.
    const TVUVuECFEscECFComando salvo = *m_comando;
    bool respondido = false;
    ExecutarComandoMemoria(
        Nome,
        [&] {
            // The present number is kept because reads made by the check have advanced it;
            // restoring the old one with the rest of the copy would make the answer's number
            // disagree with the printer's.
            const int seq = m_comando->SEQ;
            *m_comando = salvo;
            m_comando->SEQ = seq;
            Envia();
            respondido = true;
            return QString();
        },
        Conferir ? Conferir : [] { return TVUVuECFConferencia::Desconhecido; }, Verificar);
    return respondido;
}

int TVUVuECFEscECF::Situacao()
{
    bool ok = false;
    const int v = RetornaInfoECF(QStringLiteral("16|5")).trimmed().toInt(&ok);
    // An answer that is not a single whole number gives -1, which conferirSaida reports as unknown
    // for ranges that do not include it.
    return ok ? v : -1;
}

int TVUVuECFEscECF::Contador(const QString& Registrador)
{
    RetornaInfoECF(Registrador);
    bool ok = false;
    // The printer repeats the register's index before its value, and both are needed. For "1|1" an
    // answer of "1|000123|" gives 123; an answer for another index, or one that is not a number,
    // throws, so an old or foreign value is not taken for the counter.
    const int v = m_resposta->Params.value(1).trimmed().toInt(&ok);
    if (!ok || m_resposta->Params.value(0).trimmed() != Registrador.section(u'|', 1, 1))
        throw EVUVuECFSemResposta(QStringLiteral("Contador ") + Registrador + QStringLiteral(" da impressora ") +
                                  GetModeloStr() + QStringLiteral(" não lido"));
    return v;
}

std::function<TVUVuECFConferencia()> TVUVuECFEscECF::conferirCOO()
{
    // The returned function keeps a pointer to this driver, so it must not outlive it. Running it
    // sends a read and overwrites the command and response objects.
    return ConferirPeloContador([this] { return Contador(QStringLiteral("1|1")); });
}

std::function<TVUVuECFConferencia()> TVUVuECFEscECF::conferirSaida(int De, int Ate)
{
    // State 0 means the document was closed, and a state within De to Ate that the command had no
    // effect. With a range of 1 to 3, state 2 gives NaoFeito and state 4 gives Desconhecido. Zero
    // is tested first, so it wins even if the range includes it.
    return [this, De, Ate] {
        const int s = Situacao();
        return s == 0 ? TVUVuECFConferencia::Feito
               : s >= De && s <= Ate ? TVUVuECFConferencia::NaoFeito
                                     : TVUVuECFConferencia::Desconhecido;
    };
}

QString TVUVuECFEscECF::RetornaInfoECF(const QString& Registrador)
{
    QString r = Registrador;
    // A register given without an index gets index 0: "15" is sent as "15|0".
    if (!r.contains(u'|'))
        r += QStringLiteral("|0");
    // The shared command object is overwritten, so a command being prepared there is lost by any
    // read made before it is sent.
    m_comando->Zera(26);
    m_comando->AddParamString(r);
    Envia();
    // The closing bars are cut from the returned text only. Callers that need fields by position
    // take them from Params, where empty ones keep their place.
    QString brs = m_resposta->BRS;
    while (brs.endsWith(u'|'))
        brs.chop(1);
    return brs;
}

void TVUVuECFEscECF::Ativar()
{
    // Calling again while active does nothing, which keeps the identity already read.
    if (Ativo())
        return;
    // Values from an earlier printer are removed before the port opens, so a failed activation
    // does not leave them behind as if they were current.
    PAF.clear();
    NumVersao.clear();
    NumECF.clear();
    NumCRO.clear();
    NumLoja.clear();
    Marca.clear();
    SubModelo.clear();
    PortaSalva.clear();
    DataHoraSB = QDateTime();
    MFD = true;
    Termica = true;
    Colunas = 48;
    NumMaxLinhasRodape = 8;
    if (Device()->DeviceType() == dtHook) {
        if (!UsandoDLL()) {
            // The old transport is freed before the new one exists; a library that cannot be had leaves a fresh
            // serial transport, never the freed one.
            m_protocolo.reset();
            try {
                m_protocolo = std::make_unique<TVUVuECFEscECFProtocoloEpsonDLL>(this);
            } catch (...) {
                m_protocolo = std::make_unique<TVUVuECFEscECFProtocolo>(this);
                throw;
            }
        }
    } else if (UsandoDLL()) {
        // A library transport left from an earlier activation is exchanged when the device is no
        // longer of the hook type.
        m_protocolo = std::make_unique<TVUVuECFEscECFProtocolo>(this);
    }
    m_protocolo->Ativar();
    try {
        const QString r = RetornaInfoECF(QStringLiteral("15|0"));
        if (r.trimmed().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + GetModeloStr());
        // The fields are copied because later reads refill Params. They are taken by position, and
        // value() gives an empty text where the answer is shorter.
        const QStringList f = m_resposta->Params;
        Marca = f.value(0).trimmed();
        SubModelo = f.value(1).trimmed();
        NumECF = f.value(4).trimmed();
        bool ok = false;
        const int dp = f.value(11).trimmed().toInt(&ok);
        // Both numbers of decimals are capped at 3, and an unreadable one falls back to 2 for
        // prices and 3 for quantities: "5" becomes 3, and an empty price field becomes 2.
        DecimaisPreco = std::min(ok ? dp : 2, 3);
        const int dq = f.value(12).trimmed().toInt(&ok);
        DecimaisQtd = std::min(ok ? dq : 3, 3);
        NumVersao = f.value(13).trimmed();
        ArqInfo = NomeArqInfo();
        if (EhBematech()) {
            // A buffer size already set by the caller is kept; 0 stands for not set.
            if (MaxLinhasBuffer == 0)
                MaxLinhasBuffer = 5;
            const QStringList v = NumVersao.split(u'.');
            // The version is compared with 1.0.2 part by part as numbers, stopping at the first
            // difference. "1.0.10" counts as newer because 10 > 2, "1.0.1" as older, and a missing
            // part counts as 0. From 1.0.2 on the footer may have 20 lines instead of 8.
            const int ref[3] = {1, 0, 2};
            int cmp = 0;
            for (int i = 0; i < 3 && cmp == 0; ++i)
                cmp = (v.value(i).toInt() > ref[i]) - (v.value(i).toInt() < ref[i]);
            if (cmp >= 0)
                NumMaxLinhasRodape = 20;
        } else if (EhEpson()) {
            PaginaDeCodigo = 850;
            Colunas = 57;
        } else if (EhDaruma()) {
            ControlePorta = false;
        }
        m_arquivoInfo.SetCaminho(ArqInfo);
        // The lock on the information file is taken before LeInfo reads it, and Desativar gives it
        // back.
        m_arquivoInfo.Travar(GetModeloStr());
        LeInfo();
    } catch (...) {
        try {
            // The port and the file lock must not stay held after a failed start. An error while
            // closing is swallowed so that the caller receives the one that caused the failure.
            Desativar();
        } catch (...) {
        }
        throw;
    }
}

void TVUVuECFEscECF::Desativar()
{
    // The lock is released first, so it is given back even when closing the port throws.
    m_arquivoInfo.Liberar();
    // The library holds its port until told: left open, the next activation could not open it again.
    if (UsandoDLL() && Ativo()) {
        try {
            m_protocolo->Desativar();
        } catch (...) {
            // If the library cannot close its port, the base class is still deactivated, so the
            // driver does not remain marked as active; the error then goes on to the caller.
            TVUVuECFClass::Desativar();
            throw;
        }
        return;
    }
    TVUVuECFClass::Desativar();
}

} // namespace tavoren
