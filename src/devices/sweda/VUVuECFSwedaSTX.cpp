/*
 * Drives a fiscal printer over a serial port with STX/ETX framed commands, and reads its registers
 * and state. A command is framed by MontaPacote and sent by EnviaComando_ECF, which waits for the
 * acknowledgement, has the answer read, and turns the answer's code into a return value or an
 * exception. VerificaFimLeitura judges incoming blocks one at a time and gathers the accepted ones
 * in RespostaCompleta, using Sequencia to tell the current answer from stale ones. The getters cut
 * fixed positions out of register texts fetched by RetornaInfoECF. Those texts stay in m_cache
 * until a command that does not start with "34" is sent. Ativar must succeed before the model
 * letter, the decimals and the column count reflect the connected printer.
 */
#include "VUVuECFSwedaSTX.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/PastaPrograma.h"
#include "platform/BibliotecaSweda.h"

#include <QMap>

#include <cmath>

namespace tavoren {

namespace {

// ASCII control codes: STX and ETX bound a frame, ACK and NAK answer it, and ESC introduces a run
// of repeated characters (see ExpandeRepeticoes).
constexpr char STX = 2, ETX = 3, ACK = 6, NAK = 21, ESC = 27;

QString hora() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")); }

// Position `p` (from 1) of `t`, NUL when past its end.
QChar em(const QString& t, int p) { return p >= 1 && p <= t.size() ? t[p - 1] : QChar(0); }

// Blanks around the number are accepted. Empty or non-numeric text gives Padrao, so a caller that
// must tell "unreadable" from a real 0 has to pass another default, as RemoveBlocosEstado does
// with -1.
int numero(const QString& s, int Padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : Padrao;
}

// Progress and state notices that are not yet the end of an answer.
bool codigoProgresso(int c)
{
    static const QList<int> progresso = {0,   40,  54,  74,  98,  99,  103, 104, 105, 109,
                                         127, 159, 172, 198, 200, 207, 217, 220, 228};
    return c <= 231 && progresso.contains(c);
}

// The printer's texts by code; the codes listed in kAssistencia share one text.
const QMap<int, QString>& textosErro()
{
    // Built once, on first use. The progress codes have texts here too, because VerificaFimLeitura
    // logs each change of state through DescricaoErro before the block is dropped.
    static const QMap<int, QString> t = {
        {2, QStringLiteral("Documento já Cancelado")},
        {3, QStringLiteral("Documento não pode ser cancelado")},
        {4, QStringLiteral("Cupom fiscal aberto")},
        {5, QStringLiteral("Cupom fiscal não está aberto")},
        {6, QStringLiteral("Comprovante não fiscal aberto")},
        {7, QStringLiteral("Relatório gerencial aberto")},
        {8, QStringLiteral("Comprovante de crédito ou débito aberto")},
        {9, QStringLiteral("Item não encontrado")},
        {10, QStringLiteral("Item já cancelado")},
        {11, QStringLiteral("Valor do item inválido")},
        {12, QStringLiteral("Quantidade inválida")},
        {13, QStringLiteral("Desconto maior que o valor do item")},
        {14, QStringLiteral("Acréscimo não permitido")},
        {15, QStringLiteral("Subtotal zerado")},
        {16, QStringLiteral("Pagamento não iniciado")},
        {17, QStringLiteral("Pagamento incompleto")},
        {18, QStringLiteral("Valor pago inválido")},
        {19, QStringLiteral("Meio de Pagamento não programado")},
        {20, QStringLiteral("Limite de meios de pagamento atingido")},
        {21, QStringLiteral("Alíquota de Imposto não programada")},
        {22, QStringLiteral("Limite de alíquotas atingido")},
        {23, QStringLiteral("Erro na Sintaxe do Comando Enviado")},
        {25, QStringLiteral("Parâmetro inválido")},
        {27, QStringLiteral("Data inválida")},
        {28, QStringLiteral("Hora inválida")},
        {29, QStringLiteral("Comando não reconhecido")},
        {30, QStringLiteral("Comando não permitido nesta fase")},
        {31, QStringLiteral("Comando não permitido em intervenção técnica")},
        {32, QStringLiteral("Memória fiscal lotada")},
        {33, QStringLiteral("Memória fiscal desconectada")},
        {34, QStringLiteral("Memória de fita-detalhe lotada")},
        {35, QStringLiteral("Memória de fita-detalhe desconectada")},
        {36, QStringLiteral("Número de série inválido")},
        {37, QStringLiteral("Contribuinte não programado")},
        {40, QStringLiteral("Mensagem: Abertura do Movimento")},
        {41, QStringLiteral("Movimento já aberto")},
        {42, QStringLiteral("Movimento não aberto")},
        {43, QStringLiteral("Redução Z já emitida no dia")},
        {44, QStringLiteral("Leitura X inicial pendente")},
        {50, QStringLiteral("Relógio não programado")},
        {54, QStringLiteral("Emitindo Leitura de Memória Fiscal, aguarde...")},
        {58, QStringLiteral("Comando ou operação inválida!")},
        {59, QStringLiteral("Operação não permitida após a Redução Z")},
        {60, QStringLiteral("É necessária a emissão do documento de Redução Z!")},
        {61, QStringLiteral("O ECF está em Modo de Intervenção Técnica!")},
        {62, QStringLiteral("Limite de Reduções Z atingido")},
        {67, QStringLiteral("Totalizador não fiscal não programado")},
        {68, QStringLiteral("Relatório gerencial não programado")},
        {74, QStringLiteral("Imprimindo, aguarde...")},
        {80, QStringLiteral("Cheque não posicionado")},
        {87, QStringLiteral("Código de barras inválido")},
        {92, QStringLiteral("Operador não programado")},
        {93, QStringLiteral("Texto inválido")},
        {94, QStringLiteral("Linhas de texto excedidas")},
        {95, QStringLiteral("Descrição inválida")},
        {96, QStringLiteral("Unidade inválida")},
        {98, QStringLiteral("Processando...")},
        {99, QStringLiteral("Aguardando impressão...")},
        {103, QStringLiteral("Imprimindo documento...")},
        {104, QStringLiteral("Imprimindo relatório...")},
        {105, QStringLiteral("Imprimindo leitura...")},
        {109, QStringLiteral("Avançando papel...")},
        {110, QStringLiteral("Resultado de leitura MICR-CMC7")},
        {111, QStringLiteral("Falha na leitura do CMC7")},
        {112, QStringLiteral("Documento não inserido")},
        {113, QStringLiteral("Documento mal posicionado")},
        {114, QStringLiteral("Retire o documento")},
        {115, QStringLiteral("Cheque não impresso")},
        {116, QStringLiteral("Banco não programado")},
        {117, QStringLiteral("Valor do cheque inválido")},
        {120, QStringLiteral("Gaveta aberta")},
        {121, QStringLiteral("Cabeça de impressão levantada")},
        {122, QStringLiteral("Temperatura da cabeça de impressão elevada")},
        {123, QStringLiteral("Guilhotina travada")},
        {124, QStringLiteral("Tampa Aberta")},
        {125, QStringLiteral("Sem Papel")},
        {126, QStringLiteral("Pouco Papel")},
        {127, QStringLiteral("Substituir Bobina")},
        {128, QStringLiteral("Mecanismo impressor com falha")},
        {130, QStringLiteral("Não emitida redução Z!")},
        {131, QStringLiteral("Dia já encerrado")},
        {132, QStringLiteral("Data anterior à do último documento")},
        {133, QStringLiteral("Cupom vinculado não permitido para o meio")},
        {134, QStringLiteral("Cupom vinculado já emitido")},
        {135, QStringLiteral("Estorno não permitido")},
        {136, QStringLiteral("Valor do estorno inválido")},
        {139, QStringLiteral("Inscrição estadual não programada")},
        {140, QStringLiteral("CNPJ inválido")},
        {141, QStringLiteral("Inscrição estadual inválida")},
        {142, QStringLiteral("Inscrição municipal inválida")},
        {148, QStringLiteral("Moeda não programada")},
        {149, QStringLiteral("Horário de verão não pode ser alterado")},
        {151, QStringLiteral("Identificação do PAF não programada")},
        {156, QStringLiteral("Desconto não permitido")},
        {157, QStringLiteral("Cancelamento de desconto não permitido")},
        {159, QStringLiteral("Gravando memória fiscal...")},
        {160, QStringLiteral("Consumidor já identificado")},
        {161, QStringLiteral("Documento do consumidor inválido")},
        {162, QStringLiteral("Nome do consumidor inválido")},
        {163, QStringLiteral("Endereço do consumidor inválido")},
        {164, QStringLiteral("Número de parcelas inválido")},
        {165, QStringLiteral("Total de parcelas diferente do pagamento")},
        {166, QStringLiteral("Parcela inválida")},
        {170, QStringLiteral("Senha inválida")},
        {171, QStringLiteral("Usuário não programado")},
        {172, QStringLiteral("Transmitindo dados...")},
        {187, QStringLiteral("Modelo não suporta a operação")},
        {193, QStringLiteral("Arredondamento não permitido")},
        {195, QStringLiteral("Índice inválido")},
        {196, QStringLiteral("Registro não encontrado")},
        {197, QStringLiteral("Tabela cheia")},
        {198, QStringLiteral("Gravando fita-detalhe...")},
        {200, QStringLiteral("Aguarde...")},
        {201, QStringLiteral("Comprovante não fiscal não programado")},
        {202, QStringLiteral("Comprovante não fiscal de saída não permitido")},
        {203, QStringLiteral("Troco não permitido")},
        {204, QStringLiteral("Valor excede o limite")},
        {205, QStringLiteral("Total do documento inválido")},
        {206, QStringLiteral("Documento sem itens")},
        {207, QStringLiteral("Autenticando...")},
        {208, QStringLiteral("Autenticação não permitida")},
        {209, QStringLiteral("Limite de autenticações atingido")},
        {215, QStringLiteral("Relógio atrasado em relação ao último documento")},
        {216, QStringLiteral("A data está avançada em mais de 30 dias em relação ao último documento emitido pelo "
                             "ECF. Envie o comando de programação do relógio para verificação.")},
        {217, QStringLiteral("Preparando a impressão da fita-detalhe...")},
        {220, QStringLiteral("Mensagem de progressão durante a emissão da Redução Z!")},
        {228, QStringLiteral("Iniciando transmissão da leitura.")},
        {243, QStringLiteral("Leitura interrompida")},
        {249, QStringLiteral("Totalizadores de ISSQN desabilitados, Inscrição Municipal não programada!")},
        {250, QStringLiteral("Totalizadores de ICMS desabilitados, CNPJ não programado!")},
    };
    return t;
}

bool chamarAssistencia(int c)
{
    // Both ends of a range are inclusive, so a single code is written as a pair of equal numbers.
    static const QList<std::pair<int, int>> faixas = {
        {24, 24},   {38, 39},   {45, 47},   {65, 66},   {69, 73},   {75, 79},   {81, 86},   {88, 91},
        {97, 97},   {100, 102}, {106, 106}, {118, 119}, {129, 129}, {137, 138}, {145, 147}, {150, 150},
        {152, 155}, {158, 158}, {173, 183}, {185, 186}, {188, 191}, {199, 199}, {210, 210}, {219, 219},
        {221, 221}, {225, 225}, {230, 230}, {235, 237}, {241, 242}, {244, 248}};
    for (const auto& [de, ate] : faixas)
        if (c >= de && c <= ate)
            return true;
    return false;
}

} // namespace

// ---- the register cache -----------------------------------------------------------------------------------------

int TVUVuECFSwedaCache::Acha(const QString& Registrador) const
{
    // Linear search for an exact name; -1 means not cached. Should a name be present twice, the
    // first entry wins.
    for (size_t i = 0; i < m_itens.size(); ++i)
        if (m_itens[i]->Registrador == Registrador)
            return int(i);
    return -1;
}

// Erases each entry with this name; an unknown name changes nothing.
void TVUVuECFSwedaCache::Remove(const QString& Registrador)
{
    std::erase_if(m_itens, [&](const auto& i) { return i->Registrador == Registrador; });
}

// Appends without looking for an existing entry. RetornaInfoECF calls Acha first, which is what
// keeps the names unique.
void TVUVuECFSwedaCache::Adiciona(const QString& Registrador, const QString& Dados)
{
    auto i = std::make_unique<TVUVuECFSwedaInfo34>();
    i->Registrador = Registrador;
    i->Dados = Dados;
    m_itens.push_back(std::move(i));
}

// ---- the driver -------------------------------------------------------------------------------------------------

TVUVuECFSwedaSTX::TVUVuECFSwedaSTX(TVUVuECF* o) : TVUVuECFClass(o), m_cache(std::make_unique<TVUVuECFSwedaCache>())
{
    Device()->HandShake = hsDTR_DSR;
    PaginaDeCodigo = 1252;
    ModeloStr = QStringLiteral("SWEDA");
    PrefixoArquivoCAT52 = QStringLiteral("SW");
    IdentificaConsumidorRodape = true;
}

TVUVuECFSwedaSTX::~TVUVuECFSwedaSTX() = default;

// An empty text is how EnviaComando_ECF recognises success, so no code other than 0 may map to
// one. The table is tried first, then the service ranges, then the general text: 23 has its own
// text, 24 falls in a range, and 26 is in neither and gets "Consulte o manual". -1 is the caller's
// mark for a code that could not be read as a number.
QString TVUVuECFSwedaSTX::DescricaoErro(int Codigo)
{
    if (Codigo == 0)
        return {};
    if (Codigo == -1)
        return QStringLiteral("Erro na Interpretação da Resposta do ECF");
    if (textosErro().contains(Codigo))
        return textosErro().value(Codigo);
    if (chamarAssistencia(Codigo))
        return QStringLiteral("Chamar Assistência Técnica");
    return QStringLiteral("Consulte o manual");
}

// Sum of the low bytes of the characters, modulo 256. It is used both for the frames sent and for
// checking the blocks received, so a change here affects both directions.
int TVUVuECFSwedaSTX::CalculaCheckSum(const QString& Texto)
{
    int s = 0;
    for (const QChar c : Texto)
        s += c.unicode() & 0xFF;
    return s & 0xFF;
}

// Frame layout: STX, sequence character, command, ETX, checksum over everything before it. With
// sequence 43 the command "34" sums 2 + 43 + 51 + 52 + 3 = 151, which becomes the last character.
// An empty command gives an empty frame and leaves the sequence untouched.
QString TVUVuECFSwedaSTX::MontaPacote(const QString& Comando)
{
    if (Comando.isEmpty())
        return {};
    // The sequence wraps from 254 to 43, so after a wrap it stays within 43 to 254 and cannot be
    // mistaken for one of the control codes above. The new value stays in Sequencia, where
    // VerificaFimLeitura compares it with the blocks that arrive.
    if (++Sequencia >= 255)
        Sequencia = 43;
    const QString corpo = QChar(STX) + QString(QChar(Sequencia)) + Comando + QChar(ETX);
    return corpo + QChar(CalculaCheckSum(corpo));
}

// Uses a decimal comma and no thousands separator: 12.5 with 2 decimals gives "12,50". A negative
// count of decimals is taken as 0.
QString TVUVuECFSwedaSTX::FormataValor(double Valor, int Decimais)
{
    return QString::number(Valor, 'f', std::max(0, Decimais)).replace(u'.', u',').trimmed();
}

// NULs become blanks rather than being removed, so the fixed positions of the fields after them do
// not shift. Text from the first ETX on is dropped.
QString TVUVuECFSwedaSTX::LimpaTexto(const QString& Texto)
{
    QString t = Texto;
    t.replace(QChar(0), u' ');
    const int etx = int(t.indexOf(QChar(ETX)));
    return etx < 0 ? t : t.left(etx);
}

// Works on whole blocks: position 1 is STX, 2 the sequence, 3-4 the task, 5 the type, 6-9 the
// code, then data, ETX and checksum. Blocks of type "!" are cut out unless their code is 110, the
// MICR reading result. Anything before the first STX is dropped, and text without an STX gives an
// empty result.
QString TVUVuECFSwedaSTX::RemoveBlocosEstado(const QString& Texto)
{
    const int stx = int(Texto.indexOf(QChar(STX)));
    if (stx < 0)
        return {};
    QString t = Texto.mid(stx);
    int i = 0;
    while (i < t.size()) {
        if (t[i] != QChar(STX)) {
            ++i;
            continue;
        }
        const int etx = int(t.indexOf(QChar(ETX), i));
        // The last block lacks its ETX or its checksum: it is left as it is, and the walk ends.
        if (etx < 0 || etx + 1 >= t.size())
            break;
        // Stepping over the checksum as part of the block matters, since its value may be 2 or 3
        // and would otherwise be read as an STX or ETX.
        const int fim = etx + 2;  // past the checksum
        const QString bloco = t.mid(i, fim - i);
        // After a removal the next block has moved to i, so i advances only when the block is
        // kept.
        if (em(bloco, 5) == u'!' && numero(bloco.mid(5, 4), -1) != 110)
            t.remove(i, fim - i);
        else
            i = fim;
    }
    return t;
}

// Undoes the run-length coding of an answer: ESC and a count byte stand for further copies of the
// character before them. The count is the byte minus 31, so "0", ESC, "$" (36) adds five zeros and
// yields "000000". This must run after the checksum test, because the checksum covers the packed
// form.
QString TVUVuECFSwedaSTX::ExpandeRepeticoes(const QString& Texto)
{
    QString t = Texto;
    int i = 0;
    while ((i = int(t.indexOf(QChar(ESC), i))) >= 0) {
        // An ESC right after ETX is that block's checksum.
        if (i == 0 || t[i - 1] == QChar(ETX) || i + 1 >= t.size()) {
            ++i;
            continue;
        }
        // Count bytes up to 31 give 0 copies, in which case the ESC and its count simply
        // disappear.
        const int n = std::max(0, int(t[i + 1].unicode() & 0xFF) - 31);
        t.replace(i, 2, QString(n, t[i - 1]));
        // Continues behind the copies just inserted, so they are not scanned again.
        i += n;
    }
    return t;
}

// Joins the contents of the ">" blocks in order of arrival and skips blocks of other types.
// Position 5 of the block holds the type; the character after it is skipped too, and the text runs
// from position 7 up to the ETX. A block cut off before its checksum ends the gathering.
QString TVUVuECFSwedaSTX::TextoBlocosRelatorio(const QString& Texto)
{
    QString r;
    int i = 0;
    while ((i = int(Texto.indexOf(QChar(STX), i))) >= 0) {
        const int etx = int(Texto.indexOf(QChar(ETX), i));
        if (etx < 0 || etx + 1 >= Texto.size())
            break;
        if (em(Texto, i + 5) == u'>')
            r += Texto.mid(i + 6, etx - i - 6);
        i = etx + 2;
    }
    // 0x97 is the long dash of code page 1252, the page set in the constructor; a plain hyphen
    // takes its place.
    r.replace(QChar(0x97), u'-');
    return r;
}

// ---- the exchange -----------------------------------------------------------------------------------------------

QString TVUVuECFSwedaSTX::EnviaComando_ECF(const QString& cmd)
{
    // Everything left from the previous command is cleared first, since VerificaFimLeitura appends
    // to RespostaCompleta and counts on in FalhasCheckSum.
    ComandoEnviado.clear();
    RespostaComando.clear();
    RespostaCompleta.clear();
    FalhasCheckSum = 0;
    PoucoPapelDetectado = false;
    // Only the bare "34" is the status query. "34|" plus a register name answers with register
    // data, whose characters must not be tested as status bits further down.
    const bool status = cmd == u"34";
    // Commands starting with "34" only read, so the cache survives them. Another command may
    // change the printer's registers, so the cached texts are dropped before it is sent, whether
    // or not it succeeds.
    if (cmd.left(2) != u"34")
        m_cache->Clear();
    // Built once, outside the loop: each retry sends the same frame with the same sequence, and an
    // answer to an earlier try still matches.
    const QString quadro = MontaPacote(cmd);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;
    int falhas = 0;
    for (;;) {
        porta.Limpar();
        if (!TransmitirComando(quadro))
            continue;
        int b = 0;
        try {
            b = porta.LeByte(TimeOut() * 1000);
        } catch (const EVUVuDeviceErro&) {
            // Silence is turned into 0 so that it takes the same path as a wrong byte: counted,
            // retried and finally reported.
            b = 0;
        }
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" RX <- ACK = ") + QString::number(b) +
                 QStringLiteral(" Falha: ") + QString::number(falhas));
        if (b == ACK)
            break;
        try {
            // Nothing, or a byte that is no acknowledgement (a garbled one): the printer may have taken the command
            // and lost only its acknowledgement. Only a NAK says the frame was not taken - a NAK alone: with more
            // behind it, it was noise on the line.
            const bool ruido = RecusaComRuido(b == NAK);
            RespostaIncerta = ComandoMemoria && (b != NAK || ruido);
            if (b == 0) {
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr +
                                          QStringLiteral(" não responde (ACK = 0)"));
            }
            if (b == NAK)
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr +
                                          QStringLiteral(" não reconheceu o Comando") + QStringLiteral("\r\n") +
                                          QStringLiteral(" (ACK = 21). Falha: ") + QString::number(falhas));
            throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr +
                                      QStringLiteral(" inválida") + QStringLiteral("\r\n") + QStringLiteral(" (ACK = ") +
                                      QString::number(b) + u')');
        } catch (const EVUVuECFSemResposta& e) {
            porta.Limpar();
            ++falhas;
            // A memory command whose acknowledgement was lost is never framed again here: its caller reads back.
            if (RespostaIncerta)
                throw;
            // The first two failures are retried after a short pause. From the third on the user
            // is asked each time, because the count is not reset when the answer is to try again.
            if (falhas < 3) {
                RelogioDispositivo().Pausar(100);
                continue;
            }
            const QString msg = e.Mensagem() + QStringLiteral("\r\n\r\n") +
                                QStringLiteral("Se o problema persistir, verifique os cabos, ou") +
                                QStringLiteral("\r\n") + QStringLiteral("experimente desligar a impressora durante 5 seg,") +
                                QStringLiteral("\r\n") + QStringLiteral("liga-la novamente, e repetir a operação...");
            if (!DoOnMsgRetentar(msg, QStringLiteral("LerACK")))
                throw;
        }
    }
    // Set only once the printer has acknowledged the frame; while no ACK has come it stays empty.
    ComandoEnviado = quadro;
    try {
        LerResposta();
    } catch (const EVUVuECFTimeOut&) {
        // The command was acknowledged but its outcome never arrived. For a memory command that
        // leaves the result open, and the flag tells the caller so.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    // Positions 6-9 hold the code. They must be read before the next statement replaces
    // RespostaComando with the whole answer, which may begin with an earlier block.
    const QString codigo = RespostaComando.mid(5, 4);
    RespostaComando = RemoveBlocosEstado(RespostaCompleta);
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // A block whose code is no number is no answer the printer gives.
    if (!ok)
        RespostaIncerta = ComandoMemoria;
    // 0 is the only code with an empty text, so each other number, and a code that is no number,
    // ends in the error branch.
    const QString texto = DescricaoErro(ok ? n : -1);
    if (!texto.isEmpty()) {
        const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") +
                            QStringLiteral("Erro (") + codigo + QStringLiteral(") ") + texto;
        // Paper running out is handed to its own handler instead of being thrown here. If that
        // handler returns, the method goes on and still returns the answer.
        if (codigo.trimmed() == u"0125")
            SemPapelNaResposta(msg);
        else
            throw EVUVuECFSemResposta(msg);
    } else {
        if (status) {
            // Position 12 of the status answer is a bit field: 0x40 is tested for no paper and
            // 0x20 for little paper. With both set (0x60) only the no-paper handler is called.
            const int b = em(RespostaComando, 12).unicode() & 0xFF;
            if (b & 0x40)
                DoOnErrorSemPapel();
            else
                PoucoPapelDetectado = (b & 0x20) != 0;
        }
        if (PoucoPapelDetectado)
            DoOnMsgPoucoPapel();
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    // Only the returned text is expanded. RespostaComando and RespostaCompleta keep the packed
    // form as received.
    return ExpandeRepeticoes(RespostaComando);
}

// Judges the first block in Retorno and returns true when that block ends the answer. Retorno is
// changed in place: noise before the STX is cut off, and a block that does not end the answer is
// removed, so that the next call sees the one behind it. False therefore means either "block
// incomplete" or "block consumed, more to come".
bool TVUVuECFSwedaSTX::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    if (Retorno.size() < 5)
        return false;
    const int stx = int(Retorno.indexOf(QChar(STX)));
    if (stx < 0)
        return false;
    if (stx > 0)
        Retorno.remove(0, stx);
    const int etx = int(Retorno.indexOf(QChar(ETX)));
    // The checksum follows the ETX and may arrive later; without it the block is left in the
    // buffer for the next call.
    if (etx < 0 || etx + 1 >= Retorno.size())
        return false;
    const QString bloco = Retorno.left(etx + 2);
    const int seq = em(bloco, 2).unicode() & 0xFF;
    const QString tarefa = bloco.mid(2, 2);
    const QChar tipo = em(bloco, 5);
    bool ok = false;
    int codigo = bloco.mid(5, 4).toInt(&ok);
    // An unreadable code counts as 0. For a "!" block that is among the progress codes, so such a
    // block cannot end the reading.
    if (!ok)
        codigo = 0;
    // Each complete block pushes the deadline forward, even one that is dropped below, so a long
    // print job that keeps reporting progress does not time out.
    TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
    GravaLog(QStringLiteral("                TimeOut estendido"));
    bool aceito = true;
    QString msg;
    // Every block of an answer, a change of state's too, carries the command's sequence: one of another is stale.
    if (seq != Sequencia) {
        aceito = false;
        msg = QStringLiteral("Sequencia diferente da enviada (") + QString::number(Sequencia) + u')';
    }
    if (aceito && tipo == u'!') {
        // A progress notice is acknowledged and logged but not added to the answer. Another code
        // in a "!" block is accepted and ends the reading; the sender then finds that code in the
        // answer.
        if (codigoProgresso(codigo))
            aceito = false;
        if (codigo == 217)
            PoucoPapelDetectado = true;
        GravaLog(QStringLiteral("                Alteração de Estado: ") + QString::number(codigo) + u'-' +
                 DescricaoErro(codigo));
    }
    int resposta = ACK;
    // Only a block that would be used has its checksum tested. Stale blocks and progress notices
    // are acknowledged without it, so they are not asked for again.
    if (aceito) {
        const int chk = bloco.back().unicode() & 0xFF;
        if (CalculaCheckSum(bloco.chopped(1)) != chk) {
            // Garbled every time it was asked again: the printer's answer is unknown, not a refusal.
            if (FalhasCheckSum > 3) {
                RespostaIncerta = ComandoMemoria;
                throw EVUVuECFSemResposta(QStringLiteral("Erro no digito Verificador da Resposta.\r\nFalha: ") +
                                   QString::number(FalhasCheckSum));
            }
            resposta = NAK;
            msg = QStringLiteral("Erro no CheckSum, NACK retornado");
            ++FalhasCheckSum;
            aceito = false;
        }
    }
    Device()->EnviaByte(resposta);
    GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" RX <- (Bloco) = ") + bloco, true);
    GravaLog(QStringLiteral("                TX -> ACK = ") + QString::number(resposta) + QStringLiteral(" Falha: ") +
             QString::number(FalhasCheckSum));
    // Adds the whole buffer, including what has already arrived behind this block. If the block
    // ends the answer, that tail stays; otherwise it is taken off again below.
    if (aceito)
        RespostaCompleta += Retorno;
    bool fim = false;
    if (resposta == ACK) {
        // Types "-", "!" and "+" can end an answer. An accepted block of another type, such as the
        // ">" blocks of a report, is only collected, and reading goes on.
        if (tipo == u'-') {
            AguardaImpressao = false;
            fim = aceito;
        } else if (tipo == u'!') {
            fim = aceito;
            if (aceito)
                msg = QStringLiteral("Bloco \"!\" considerado");
        } else if (tipo == u'+') {
            fim = aceito;
        }
    }
    if (!fim) {
        if (tipo == u'+' || tipo == u'-')
            msg += QStringLiteral(" - Bloco removido:");
        Retorno.remove(0, bloco.size());
        // What followed the block was kept in the whole answer already; it is taken again with its own block.
        if (aceito)
            RespostaCompleta.chop(Retorno.size());
    }
    if (!msg.isEmpty())
        GravaLog(QStringLiteral("         VerificaFimLeitura, ") + msg + QStringLiteral(" Seq:") +
                     QString::number(seq) + QStringLiteral(" Tipo:") + tipo + QStringLiteral(" Tarefa:") + tarefa +
                     QStringLiteral(" Erro:") + QString::number(codigo) + QStringLiteral(" - Bloco:") + bloco,
                 true);
    return fim;
}

// Asks for the status once and returns true when the printer reports a finished state or an error.
// False means "not yet" and covers an offline printer, a missing ACK, an incomplete answer and an
// exception. The query is sent directly, because EnviaComando_ECF would clear the texts kept for
// the command whose printing is awaited.
bool TVUVuECFSwedaSTX::VerificaFimImpressao(qint64& TempoLimite)
{
    TVUVuDevice& porta = *Device();
    if (!EmLinha(1)) {
        RelogioDispositivo().Pausar(100);
        GravaLog(QStringLiteral("         VerificaFimImpressao: ECF fora de linha"));
        return false;
    }
    try {
        // Building this query advances Sequencia, so from here on VerificaFimLeitura accepts only
        // blocks that answer the query.
        const QString quadro = MontaPacote(QStringLiteral("34"));
        porta.Limpar();
        porta.EnviaString(quadro);
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" TX -> (Status) ") + quadro, true);
        int b = 0;
        try {
            b = porta.LeByte(TimeOut() * 1000);
        } catch (const EVUVuDeviceErro&) {
        }
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" RX <- ACK = ") + QString::number(b));
        if (b != ACK)
            return false;
        GravaLog(QStringLiteral("                OK... Aguardando Bloco"));
        QString buffer;
        bool completo = false;
        // Gives up after about thirty reads in a row that bring nothing; data that arrives starts
        // the count again.
        for (int voltas = 0; voltas < 30 && !completo; ++voltas) {
            TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
            QString chegou;
            try {
                chegou = porta.LeString(200);
            } catch (const EVUVuDeviceErro&) {
            }
            if (!chegou.isEmpty())
                voltas = 0;
            buffer += chegou;
            completo = VerificaFimLeitura(buffer, TempoLimite);
        }
        if (!completo)
            return false;
        PoucoPapelDetectado = (em(buffer, 12).unicode() & 0x20) != 0;
        // An error also ends the wait. The block is put in RespostaComando, where its code can be
        // read at the usual positions.
        if (numero(buffer.mid(5, 4)) != 0) {
            RespostaComando = buffer;
            return true;
        }
        // Position 11 is the state letter that GetEstado reads as well. "E" is not in this list
        // although GetEstado counts it as a report, so with "E" the wait goes on. A buffer too
        // short yields NUL, which does not match either.
        return QStringLiteral("ACDGI").contains(em(buffer, 11));
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("         VerificaFimImpressao: Exception:") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Returns only the data of a register, from the cache if it is there. An empty name sends the bare
// status query. Positions in the returned text are 9 lower than in the raw answer: its position 1
// is position 10 of the frame.
QString TVUVuECFSwedaSTX::RetornaInfoECF(const QString& Registrador)
{
    const int i = m_cache->Acha(Registrador);
    if (i >= 0)
        return m_cache->Item(i).Dados;
    const QString r = EnviaComando(Registrador.isEmpty() ? QStringLiteral("34") : QStringLiteral("34|") + Registrador);
    QString dados;
    // The 9 characters in front are STX, sequence, task, type and code; the 2 at the end are ETX
    // and checksum. An answer of 30 characters thus yields 19 of data, and one of 11 or fewer
    // yields none.
    if (r.mid(2, 2) == u"34")
        dados = r.mid(9, std::max(0, int(r.size()) - 11));
    GravaLog(QStringLiteral("   Registrador: ") + Registrador + QStringLiteral(" Retorno: ") + dados, true);
    // The clock changes by itself: never kept.
    if (!Registrador.contains(QLatin1String("I8")))
        m_cache->Adiciona(Registrador, dados);
    return dados;
}

// Does nothing if already active, and refuses ports that are not serial. The base class is
// activated first, because the register reads below need the open port.
void TVUVuECFSwedaSTX::Ativar()
{
    if (Ativo())
        return;
    if (!Device()->IsSerialPort())
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr + QStringLiteral(" requer") +
                           QStringLiteral("\r\n") + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)"));
    TVUVuECFClass::Ativar();
    LetraModelo.clear();
    CacheSubModelo.clear();
    PastaAplicacao = PastaPrograma();
    if (!PastaAplicacao.endsWith(u'/'))
        PastaAplicacao += u'/';
    // Texts cached in an earlier session may come from another printer.
    m_cache->Clear();
    RespostaCompleta.clear();
    FalhasCheckSum = 0;
    PoucoPapelDetectado = false;
    Colunas = 56;
    MFD = true;
    Termica = true;
    try {
        // Character 82 of I1, right behind the field GetNumVersao reads (73-81). It also serves as
        // the proof that the printer answers: a blank there aborts the activation.
        LetraModelo = Dono().RetornaInfoECF(QStringLiteral("I1")).mid(81, 1).trimmed();
        if (LetraModelo.isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        const QString h2 = Dono().RetornaInfoECF(QStringLiteral("H2"));
        // Two flags add up: "S" at position 10 counts 2 and "S" at position 11 counts 1, giving 0
        // to 3 decimals.
        DecimaisPreco = (em(h2, 10) == u'S' ? 2 : 0) + (em(h2, 11) == u'S' ? 1 : 0);
        const QChar u2 = em(Dono().RetornaInfoECF(QStringLiteral("U2")), 1);
        // A character that is no digit leaves DecimaisQtd as it was.
        if (u2.isDigit())
            DecimaisQtd = u2.digitValue();
    } catch (...) {
        // The port was opened above, so a failed start is undone before the exception goes on; the
        // object is not left active with half of its settings read.
        Desativar();
        throw;
    }
    try {
        const QString r2 = Dono().RetornaInfoECF(QStringLiteral("R2"));
        // Position 36 selects which of two step fields applies: positions 37-38 for "A", otherwise
        // 41-42. The width is at 45-48, and the division drops the remainder: a width of 0576 and
        // a step of 12 give 48 columns.
        const int p = em(r2, 36) == u'A' ? 37 : 41;
        bool ok1 = false, ok2 = false;
        const int largura = r2.mid(44, 4).toInt(&ok1);
        const int passo = r2.mid(p - 1, 2).toInt(&ok2);
        if (ok1 && ok2 && passo > 0)
            Colunas = largura / passo;
    } catch (const std::exception&) {
    }
}

// ---- registers --------------------------------------------------------------------------------------------------

QString TVUVuECFSwedaSTX::registro(const QString& Nome, bool Aparar, bool Limpar)
{
    // Cleaning comes before trimming, so blanks that replaced NULs at the ends are trimmed as
    // well.
    QString r = RetornaInfoECF(Nome);
    if (Limpar)
        r = LimpaTexto(r);
    return Aparar ? r.trimmed() : r;
}

// Inicio counts from 1. With Aparar the register is trimmed before the cut, so leading blanks
// would shift the positions; pass false where the first field may be blank. The field itself is
// trimmed in either case.
QString TVUVuECFSwedaSTX::campo(const QString& Nome, int Inicio, int Tamanho, bool Aparar)
{
    const QString c = registro(Nome, Aparar).mid(Inicio - 1, Tamanho);
    return c.trimmed();
}

// Amounts come as digits with two implied decimals: "0000000001234" becomes 12.34. Outside a
// memory command an unreadable field gives 0.
double TVUVuECFSwedaSTX::valor(const QString& Nome, int Inicio, int Tamanho, bool Aparar)
{
    const QString c = registro(Nome, Aparar).mid(Inicio - 1, Tamanho);
    bool ok = false;
    const qint64 v = c.trimmed().toLongLong(&ok);
    // Under a memory command and its reads a field that is no number is an answer not to believe, never 0.
    if (!ok && ComandoMemoria)
        ilegivel(Nome, c);
    return ok ? double(v) / 100.0 : 0;
}

// Stricter than valor: an unreadable field throws whether or not a memory command is running, so a
// returned 0 was really read.
qint64 TVUVuECFSwedaSTX::numeroLido(const QString& Nome, int Inicio, int Tamanho)
{
    const QString c = registro(Nome).mid(Inicio - 1, Tamanho);
    bool ok = false;
    const qint64 v = c.trimmed().toLongLong(&ok);
    if (!ok)
        ilegivel(Nome, c);
    return v;
}

// Does not return, and its callers rely on that: numeroLido would otherwise hand back a value that
// was never read.
void TVUVuECFSwedaSTX::ilegivel(const QString& Nome, const QString& Campo)
{
    // Not kept: the register is read anew when asked again.
    m_cache->Remove(Nome);
    RespostaIncerta = ComandoMemoria;
    throw EVUVuECFSemResposta(QStringLiteral("Registrador ") + Nome + QStringLiteral(" da impressora ") + ModeloStr
                              + QStringLiteral(" ilegível: \"") + Campo + u'"');
}

namespace {

// The positions count from 1, and Hora 0 means the text has no time, which gives midnight.
// Separators are not looked at: with 1, 4, 7, 12, 15, 18 the text "05/03/2024 14:30:00" reads as 5
// March 2024, 14:30:00. Unreadable parts become 0, and an invalid date yields a null QDateTime.
QDateTime dataHora(const QString& t, int Dia, int Mes, int Ano, int Hora, int Minuto, int Segundo)
{
    auto n = [&](int p, int l) { return t.mid(p - 1, l).toInt(); };
    const QDate d(n(Ano, 4), n(Mes, 2), n(Dia, 2));
    if (!d.isValid())
        return {};
    return QDateTime(d, Hora > 0 ? QTime(n(Hora, 2), n(Minuto, 2), n(Segundo, 2)) : QTime(0, 0));
}

} // namespace

QDateTime TVUVuECFSwedaSTX::GetDataHora() { return dataHora(registro(QStringLiteral("I8"), true), 1, 4, 7, 12, 15, 18); }
QDateTime TVUVuECFSwedaSTX::GetDataHoraSB()
{
    return dataHora(registro(QStringLiteral("J1"), true), 10, 13, 16, 21, 24, 27);
}
// A2 holds two dates: the last reduction with its time from position 1, and the movement date,
// without a time, from position 22.
QDateTime TVUVuECFSwedaSTX::GetDataMovimento() { return dataHora(registro(QStringLiteral("A2"), true), 22, 25, 28, 0, 0, 0); }
QDateTime TVUVuECFSwedaSTX::GetDataHoraUltimaReducaoZ()
{
    return dataHora(registro(QStringLiteral("A2"), true), 1, 4, 7, 12, 15, 18);
}

// This getter and the ten after it cut adjacent fields from A4, positions 1 to 54. If A4 starts
// with "00030127", this one returns "0003" and the next "0127". Once A4 is cached, the others need
// no further exchange until the cache is cleared. Trimming is off so that blanks in front cannot
// shift the fields.
QString TVUVuECFSwedaSTX::GetNumCRO() { return campo(QStringLiteral("A4"), 1, 4, false); }
QString TVUVuECFSwedaSTX::GetNumCRZ() { return campo(QStringLiteral("A4"), 5, 4, false); }
QString TVUVuECFSwedaSTX::GetNumGNF() { return campo(QStringLiteral("A4"), 9, 6, false); }
QString TVUVuECFSwedaSTX::GetNumGRG() { return campo(QStringLiteral("A4"), 15, 6, false); }
QString TVUVuECFSwedaSTX::GetNumCCF() { return campo(QStringLiteral("A4"), 21, 6, false); }
QString TVUVuECFSwedaSTX::GetNumCFD() { return campo(QStringLiteral("A4"), 27, 6, false); }
QString TVUVuECFSwedaSTX::GetNumCupom() { return campo(QStringLiteral("A4"), 33, 6, false); }
QString TVUVuECFSwedaSTX::GetNumCDC() { return campo(QStringLiteral("A4"), 39, 4, false); }
QString TVUVuECFSwedaSTX::GetNumNCN() { return campo(QStringLiteral("A4"), 43, 4, false); }
QString TVUVuECFSwedaSTX::GetNumGNFC() { return campo(QStringLiteral("A4"), 47, 4, false); }
QString TVUVuECFSwedaSTX::GetNumCFC() { return campo(QStringLiteral("A4"), 51, 4, false); }
QString TVUVuECFSwedaSTX::GetNumLoja() { return campo(QStringLiteral("H2"), 1, 5, false); }
QString TVUVuECFSwedaSTX::GetNumECF() { return campo(QStringLiteral("H2"), 6, 4, false); }
QString TVUVuECFSwedaSTX::GetNumSerie() { return campo(QStringLiteral("I1"), 51, 22, false); }
QString TVUVuECFSwedaSTX::GetNumVersao() { return campo(QStringLiteral("I1"), 73, 9, false); }

QString TVUVuECFSwedaSTX::GetSubModeloECF()
{
    // Kept apart from the register cache, so it survives commands that clear that one; Ativar
    // empties it. A blank result is not remembered and is read again next time.
    if (CacheSubModelo.isEmpty())
        CacheSubModelo = campo(QStringLiteral("I1"), 22, 21, false);
    return CacheSubModelo;
}

// Without MFD the printer is not asked at all.
QString TVUVuECFSwedaSTX::GetNumSerieMFD() { return MFD ? campo(QStringLiteral("I32"), 3, 21, false) : QString(); }
QString TVUVuECFSwedaSTX::GetUsuarioAtual() { return registro(QStringLiteral("I32"), false, true).mid(0, 2); }
QString TVUVuECFSwedaSTX::GetCNPJ() { return registro(QStringLiteral("G64"), false, true).mid(2, 21); }
QString TVUVuECFSwedaSTX::GetIE() { return registro(QStringLiteral("G64"), false, true).mid(20, 21); }
QString TVUVuECFSwedaSTX::GetIM() { return registro(QStringLiteral("G64"), false, true).mid(41, 21); }
QString TVUVuECFSwedaSTX::GetCliche() { return registro(QStringLiteral("H4"), false, true); }
QString TVUVuECFSwedaSTX::GetPAF() { return registro(QStringLiteral("N2"), false, true); }
double TVUVuECFSwedaSTX::GetGrandeTotal() { return valor(QStringLiteral("A1"), 1, 18); }
double TVUVuECFSwedaSTX::GetVendaBruta() { return valor(QStringLiteral("A1"), 33, 14); }
double TVUVuECFSwedaSTX::GetTotalTroco() { return valor(QStringLiteral("B1"), 1, 14); }
// L1 is read untrimmed, as its fields begin well inside the text and leading blanks must keep
// their places.
double TVUVuECFSwedaSTX::GetSubTotal() { return valor(QStringLiteral("L1"), 26, 13, false); }
double TVUVuECFSwedaSTX::GetTotalPago() { return valor(QStringLiteral("L1"), 52, 13, false); }
double TVUVuECFSwedaSTX::GetTotalAcrescimos() { return valor(QStringLiteral("D1"), 1, 13); }
double TVUVuECFSwedaSTX::GetTotalDescontos() { return valor(QStringLiteral("D1"), 14, 13); }
double TVUVuECFSwedaSTX::GetTotalCancelamentos() { return valor(QStringLiteral("D1"), 27, 13); }
double TVUVuECFSwedaSTX::GetTotalAcrescimosISSQN() { return valor(QStringLiteral("E1"), 1, 13); }
double TVUVuECFSwedaSTX::GetTotalDescontosISSQN() { return valor(QStringLiteral("E1"), 14, 13); }
double TVUVuECFSwedaSTX::GetTotalCancelamentosISSQN() { return valor(QStringLiteral("E1"), 27, 13); }
double TVUVuECFSwedaSTX::GetTotalAcrescimosOPNF() { return valor(QStringLiteral("C1"), 1, 13); }
double TVUVuECFSwedaSTX::GetTotalDescontosOPNF() { return valor(QStringLiteral("C1"), 14, 13); }
double TVUVuECFSwedaSTX::GetTotalCancelamentosOPNF() { return valor(QStringLiteral("C1"), 27, 13); }
// An unreadable field gives 0, the same as no item.
int TVUVuECFSwedaSTX::GetNumUltimoItem() { return numero(registro(QStringLiteral("L2"), true).mid(0, 4)); }

QString TVUVuECFSwedaSTX::GetNumReducoesZRestantes()
{
    // Padded to four digits: a counter of 3688 gives "0005". An unreadable counter counts as 0 and
    // gives the full 3693.
    return QString::number(3693 - numero(GetNumCRZ())).rightJustified(4, u'0');
}

bool TVUVuECFSwedaSTX::GetPermiteISS() { return em(registro(QStringLiteral("H2")), 13) == u'S'; }
// Position 20 directly follows the 19 characters of date and time that GetDataHora reads from the
// same register. I8 is not cached, so each call asks the printer.
bool TVUVuECFSwedaSTX::GetHorarioVerao() { return em(registro(QStringLiteral("I8"), true), 20).toUpper() == u'V'; }

bool TVUVuECFSwedaSTX::GetGavetaAberta()
{
    // Sent as a command of its own instead of through RetornaInfoECF, which would keep the status
    // in the cache and return an old one. The positions here are therefore those of the whole
    // frame. An answer that is too short or belongs to another task counts as closed.
    const QString r = EnviaComando(QStringLiteral("34"));
    return r.mid(2, 2) == u"34" && r.size() >= 12 && (em(r, 12).unicode() & 0x04);
}

bool TVUVuECFSwedaSTX::GetPoucoPapel()
{
    const QString r = EnviaComando(QStringLiteral("34"));
    // The same bit that EnviaComando_ECF tests after a status query; an unusable answer counts as
    // enough paper.
    return r.mid(2, 2) == u"34" && r.size() >= 12 && (em(r, 12).unicode() & 0x20);
}

bool TVUVuECFSwedaSTX::emPagamento()
{
    const QString r = EnviaComando(QStringLiteral("34"));
    // Throws instead of returning false, so a caller cannot take a failed reading for "not in
    // payment". 18 characters are the 9 of the head, at least 7 of data, and the ETX and checksum.
    if (r.mid(2, 2) != u"34" || r.size() < 18)
        throw EVUVuECFSemResposta(QStringLiteral("Estado da impressora ") + ModeloStr + QStringLiteral(" não lido"));
    return (em(r, 13).unicode() & 0x20) != 0;
}

TVUVuECFEstado TVUVuECFSwedaSTX::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    // Set before the query, so that if the query throws, or its answer is unusable, Estado says
    // unknown and not the state of an earlier call.
    Estado = estDesconhecido;
    const QString r = EnviaComando(QStringLiteral("34"));
    if (r.mid(2, 2) != u"34" || r.size() < 18)
        return Estado;
    // Frame position 10 is the main letter, 11 the kind of document and 13 a bit field. A
    // combination not handled below leaves the state unknown, for instance "A" and "C" with
    // neither 0x20 nor 0x10 set.
    const QChar l = em(r, 10), s = em(r, 11);
    const int b = em(r, 13).unicode() & 0xFF;
    if (l == u'A') {
        if (s == u'A')
            Estado = estLivre;
        else if (s == u'C') {
            // Payment is tested before sale, so when both bits are set (0x30) the state is
            // payment.
            if (b & 0x20)
                Estado = estPagamento;
            else if (b & 0x10)
                Estado = estVenda;
        } else if (s == u'D')
            Estado = estNaoFiscal;
        else if (s == u'E' || s == u'G' || s == u'I')
            Estado = estRelatorio;
    } else if (l == u'B') {
        Estado = estBloqueada;
    } else if (l == u'C') {
        Estado = estRequerZ;
    }
    return Estado;
}

} // namespace tavoren
