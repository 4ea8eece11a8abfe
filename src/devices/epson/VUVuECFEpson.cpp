/*
 * Drives an Epson fiscal printer by numbered commands, over a serial port or through the maker's
 * library. A method prepares a command with comando(), sends it with Envia() and reads the
 * answer's fields by position. EnviaComando_ECF picks the channel; both channels fill the same
 * answer object, and verificarRetorno then turns known return codes into errors. The driver has
 * one command object and one answer object, so fields must be read or copied before the next
 * command goes out. Some answers are cached until LimpaCache or a new activation clears them.
 */
#include "VUVuECFEpson.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "platform/BibliotecaEpson.h"

#include <cmath>
#include <map>

namespace tavoren {

namespace {

const QChar STX(2), ETX(3), ESC(27), FS(28);
const QString kArquivoDLL = QStringLiteral("InterfaceEpson.dll");

// The bytes that must not appear bare inside a field: STX, ETX and 0x1A to 0x1F, a range that
// holds ESC and FS themselves. Unescaped, a data byte 0x03 would look like the end of the frame
// and a 0x1C like a new field.
bool escapavel(ushort c) { return c == 0x02 || c == 0x03 || (c >= 0x1A && c <= 0x1F); }

// Always four upper-case digits, so 0x304 becomes "0304", the form verificarRetorno compares with.
QString hex4(int v) { return QStringLiteral("%1").arg(v & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper(); }

// Text that is empty or not a whole number gives the default, so callers cannot tell a missing
// field from a real value equal to that default.
int inteiro(const QString& s, int padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// Return codes by group: the texts the program relies on as the printer gives them, the others short
// descriptions of the same kind.
const std::map<int, const char*>& tabelaErros()
{
    // The key is the group in the high byte and the code in the low byte: 0x0304 is group 3, code
    // 4. Success, 0x0000, has no row, and verificarRetorno takes a missing description to mean
    // that there is nothing to report. A row here is therefore what makes a code raise an error.
    static const std::map<int, const char*> t = {
        {0x0001, "Erro interno."}, {0x0002, "Erro de iniciação do equipamento."}, {0x0003, "Erro de processo interno."},
        {0x0101, "Comando inválido para estado atual."}, {0x0102, "Comando inválido para documento atual."},
        {0x0106, "Comando aceito apenas fora de intervenção."}, {0x0107, "Comando aceito apenas dentro de intervenção."},
        {0x0108, "Comando inválido durante processo de scan."}, {0x0109, "Excesso de intervenções."},
        {0x0201, "Comando com frame inválido."}, {0x0202, "Comando inválido."}, {0x0203, "Campos em excesso."},
        {0x0204, "Campos em falta."}, {0x0205, "Campo não opcional."}, {0x0206, "Campo alfanumérico inválido."},
        {0x0207, "Campo alfabético inválido."}, {0x0208, "Campo numérico inválido."}, {0x0209, "Campo binário inválido."},
        {0x020A, "Campo imprimível inválido."}, {0x020B, "Campo hexadecimal inválido."}, {0x020C, "Campo data inválido."},
        {0x020D, "Campo hora inválido."}, {0x020E, "Caracteres de formatação de impressão inválidos."},
        {0x020F, "Campo booleano inválido."}, {0x0210, "Campo com tamanho inválido."},
        {0x0211, "Extensão de comando inválida."}, {0x0212, "Código de barra não permitido."},
        {0x0213, "Atributos de impressão não permitidos."}, {0x0214, "Atributos de impressão inválidos."},
        {0x0215, "Código de barras incorretamente definido."}, {0x0216, "Comando inválido para a porta selecionada."},
        {0x0301, "Erro de hardware."}, {0x0302, "Impressora não está pronta."}, {0x0303, "Erro de impressão."},
        {0x0304, "Falta de papel."}, {0x0305, "Pouco papel disponível."}, {0x0306, "Erro em carga ou expulsão do papel."},
        {0x0307, "Característica não suportada pela impressora."}, {0x0308, "Erro de display."},
        {0x0309, "Seqüência de scan inválida."}, {0x030A, "Número de área de recorte inválido."},
        {0x030B, "Scanner não preparado."}, {0x030C, "Qualidade de logotipo não suportada pela impressora."},
        {0x030E, "Erro de leitura do micr."}, {0x0401, "Número de série inválido."},
        {0x0402, "Requer dados de fiscalização já configurados."}, {0x0501, "Data / Hora não configurada."},
        {0x0502, "Data inválida."}, {0x0503, "Data em intervalo inválido."}, {0x0504, "Nome operador inválido."},
        {0x0505, "Número de caixa inválido."}, {0x0508, "Dados de Cabeçalho ou rodapé inválidos."},
        {0x0509, "Excesso de fiscalização."}, {0x050C, "Número máximo de meios de pagamento já definidos."},
        {0x050D, "Meio de pagamento já definido."}, {0x050E, "Meio de pagamento inválido."},
        {0x050F, "Descrição do meio de pagamento inválido."}, {0x0510, "Valor máximo de desconto inválido."},
        {0x0513, "Logotipo do usuário inválido."}, {0x0514, "Seqüência de logotipo inválido."},
        {0x0515, "Configuração de display inválida."}, {0x0516, "Dados do MICR inválidos."},
        {0x0517, "Campo de endereço inválido."}, {0x0518, "Nome da loja não definido."},
        {0x0519, "Dados fiscais não definidos."}, {0x051A, "Número seqüencial do ECF inválido."},
        {0x051B, "Simbologia do GT inválida, devem ser todos diferentes."}, {0x051C, "Número de CNPJ inválido."},
        {0x051D, "Senha de fiscalização inválida."}, {0x051E, "Última redução Z não encontrada."},
        {0x051F, "Número de loja inválido."}, {0x0520, "Número de relatório gerencial inválido."},
        {0x0521, "Descrição de relatório gerencial inválida."}, {0x0601, "Memória de fiscal sem espaço."},
        {0x0605, "Erro ao gravar a memória fiscal."}, {0x0606, "Memória fiscal esgotada."},
        {0x0607, "Memória fiscal desconectada."}, {0x0608, "Erro de memória fiscal."},
        {0x0609, "Memória fiscal inválida."}, {0x0701, "Valor inválido para o número do registro."},
        {0x0702, "Valor inválido para índice de registro."}, {0x0703, "Registro inexistente."},
        {0x0704, "Registro sem dados."}, {0x0801, "Comando não permitido com a jornada fiscal aberta."},
        {0x0802, "Jornada fiscal fechada."}, {0x0803, "Jornada fiscal aberta."},
        {0x0804, "Redução Z não emitida no dia anterior."}, {0x0805, "Redução Z já emitida."},
        {0x0806, "Leitura X inicial necessária."}, {0x0807, "Jornada fiscal sem movimento."},
        {0x0808, "Erro na abertura da jornada fiscal."}, {0x0809, "Jornada fiscal expirada."},
        {0x080A, "Limite de reduções Z atingido."}, {0x080B, "Data anterior à da última redução Z."},
        {0x080C, "Relógio inconsistente com a jornada."}, {0x080D, "Impressão de leitura X interrompida."},
        {0x080E, "Impressão de redução Z interrompida."}, {0x080F, "Jornada fiscal inválida."},
        {0x0901, "Excesso de meios de pagamento."}, {0x0902, "Meio de pagamento não definido."},
        {0x0903, "Erro no valor do pagamento."}, {0x0904, "Pagamento já efetuado."},
        {0x0905, "Pagamento incompleto."}, {0x0906, "Troco não permitido."}, {0x0907, "Estorno de pagamento inválido."},
        {0x0908, "Excesso de estornos de pagamento."}, {0x0909, "Valor de estorno inválido."},
        {0x090C, "Tipo de pagamento não definido."}, {0x090F, "Meio de pagamento não permite vinculado."},
        {0x0910, "Valor de pagamento zerado."}, {0x0911, "Pagamento não permitido neste documento."},
        {0x0912, "Excesso de pagamentos no documento."}, {0x0913, "Meio de pagamento inválido para estorno."},
        {0x0914, "Pagamento não encontrado."}, {0x0915, "Total a pagar excedido."},
        {0x0A01, "Operação fiscal não iniciada."}, {0x0A02, "Operação fiscal já iniciada."},
        {0x0A03, "Excesso de itens."}, {0x0A04, "Item não encontrado."}, {0x0A05, "Item já cancelado."},
        {0x0A06, "Quantidade inválida."}, {0x0A07, "Preço unitário inválido."}, {0x0A08, "Alíquota não definida."},
        {0x0A09, "Alíquota inválida."}, {0x0A0A, "Descrição do item inválida."}, {0x0A0B, "Código do item inválido."},
        {0x0A0C, "Unidade inválida."}, {0x0A0E, "Valor do item excede o limite."},
        {0x0A0F, "Desconto maior que o valor do item."}, {0x0A11, "Acréscimo inválido."},
        {0x0A12, "Desconto inválido."}, {0x0A13, "Último Cupom Fiscal não encontrado."},
        {0x0A14, "Cupom fiscal já cancelado."}, {0x0A15, "Cancelamento de CDC necessária."},
        {0x0A16, "Cancelamento fora do prazo."}, {0x0A17, "Subtotal já efetuado."}, {0x0A18, "Subtotal não efetuado."},
        {0x0A19, "Desconto em subtotal já efetuado."}, {0x0A1A, "Acréscimo em subtotal já efetuado."},
        {0x0A1B, "Valor total do cupom zerado."}, {0x0A1C, "Dados do consumidor já informados."},
        {0x0A1D, "Dados do consumidor inválidos."}, {0x0A1E, "Excesso de linhas de mensagem."},
        {0x0A1F, "Mensagem inválida."}, {0x0A20, "Cupom em fase de pagamento."},
        {0x0A21, "Cupom em fase de venda."}, {0x0A22, "Cupom em fase de finalização."},
        {0x0A23, "Identificação do PAF inválida."}, {0x0A24, "Item com acréscimo ou desconto já aplicado."},
        {0x0A25, "Cancelamento de acréscimo ou desconto inválido."}, {0x0A26, "Arredondamento não permitido."},
        {0x0A27, "Mensagem promocional não pode ser impressa."}, {0x0A28, "Cupom fiscal sem itens."},
        {0x0A29, "Total do cupom excede o limite."}, {0x0A2A, "Código de barras da mensagem inválido."},
        {0x0A2B, "Departamento inválido."}, {0x0E01, "Número de linhas em documento excedido."},
        {0x0E02, "Documento não fiscal não iniciado."}, {0x0E03, "Documento não fiscal já iniciado."},
        {0x0E04, "Relatório gerencial não definido."}, {0x0E05, "Relatório gerencial inválido."},
        {0x0E06, "Excesso de relatórios gerenciais."}, {0x0E07, "Comprovante de crédito ou débito não permitido."},
        {0x0E08, "Comprovante de crédito ou débito não encontrado."}, {0x0E09, "Excesso de vias do comprovante."},
        {0x0E0A, "Segunda via não permitida."}, {0x0E0B, "Reimpressão não permitida."},
        {0x0E0C, "Estorno de comprovante não permitido."}, {0x0E0D, "Comprovante já estornado."},
        {0x0E0E, "Linha de texto inválida."}, {0x0E0F, "Excesso de operações não fiscais."},
        {0x0E10, "Operação não fiscal inválida."}, {0x0E11, "Operação não fiscal já cadastrada."},
        {0x0E12, "Descrição de operação não fiscal inválida."}, {0x0E13, "Valor da operação não fiscal inválido."},
        {0x0E14, "Operação não fiscal cancelada."}, {0x0E15, "Operação Não-Fiscal não cadastrada."},
        {0x0E16, "Excesso de itens não fiscais."}, {0x0E17, "Item não fiscal não encontrado."},
        {0x0E18, "Item não fiscal já cancelado."}, {0x0E19, "Subtotal não fiscal já efetuado."},
        {0x0E1A, "Pagamento não fiscal inválido."}, {0x0E1B, "Comprovante não fiscal sem itens."},
        {0x0E1C, "Último comprovante não fiscal não encontrado."}, {0x0E1D, "Comprovante não fiscal já cancelado."},
        {0x0E1E, "Cancelamento de comprovante não fiscal fora do prazo."},
        {0x1201, "Configuração de cheque não registrada."}, {0x1202, "Cheque não posicionado."},
        {0x1203, "Erro na impressão do cheque."}, {0x1204, "Valor do cheque inválido."},
        {0x1205, "Data do cheque inválida."}, {0x1206, "Favorecido inválido."}, {0x1207, "Cheque não disponível."},
        {0xFFFF, "Erro desconhecido."},
    };
    return t;
}

} // namespace

// ---- module routines -------------------------------------------------------------------------------------------

QString EpsonDescricaoErro(int Grupo, int Codigo)
{
    const auto it = tabelaErros().find(((Grupo & 0xFF) << 8) | (Codigo & 0xFF));
    return it != tabelaErros().end() ? QString::fromUtf8(it->second) : QString();
}

// One set of flags for the whole process, made on first use. It remembers which print attributes
// are on between one tag and the next, and every caller shares it.
TEpsonFlagsTags& EpsonFlagsTags()
{
    static TEpsonFlagsTags f;
    return f;
}

// The printer gets the full set of attributes each time, not just the change, so the flags must be
// updated before the sum is made. After <e> the value is 4, a following <n> makes it 5, and </e>
// then leaves 1. An unknown tag returns empty text and leaves the flags alone. Upper and lower
// case are the same.
QString EpsonTraduzirTag(const QString& Tag, bool Hook)
{
    TEpsonFlagsTags& f = EpsonFlagsTags();
    const QString t = Tag.toLower();
    if (t == u"<e>" || t == u"</e>")
        f.Expandido = t == u"<e>";
    else if (t == u"<n>" || t == u"</n>")
        f.Negrito = t == u"<n>";
    else if (t == u"<s>" || t == u"</s>")
        f.Sublinhado = t == u"<s>";
    else
        return {};
    const int soma = (f.Expandido ? 4 : 0) + (f.Negrito ? 1 : 0) + (f.Sublinhado ? 2 : 0);
    // With all attributes off the sum is 0, and with Hook a 0x20 is sent in place of that zero
    // byte.
    return QString(ESC) + QChar(soma == 0 && Hook ? 0x20 : soma);
}

// Builds the printer sequence for a barcode or QR code around the content. A tag that is neither
// gives its content back unchanged, so plain text inside unknown blocks still prints.
QString EpsonTraduzirTagBloco(const QString& Tag, const QString& Conteudo, const TVUVuECFConfigBarras& Barras,
                              bool EscECF)
{
    static const std::map<QString, char> tipos = {
        {QStringLiteral("<ean8>"), 'D'},   {QStringLiteral("<ean13>"), 'C'}, {QStringLiteral("<inter>"), 'F'},
        {QStringLiteral("<code39>"), 'E'}, {QStringLiteral("<code93>"), 'H'}, {QStringLiteral("<code128>"), 'I'},
        {QStringLiteral("<upca>"), 'A'},   {QStringLiteral("<codabar>"), 'G'},
    };
    const QString t = Tag.toLower();
    if (t == u"<qrcode>") {
        // The length goes as two bytes, low byte first: 300 characters give 0x2C and then 0x01.
        const int n = int(Conteudo.size());
        return QString(ESC) + QChar(0x40) + QChar(0xB1) + QChar(n & 0xFF) + QChar((n >> 8) & 0xFF) + u'2' +
               QChar(0x03) + u'0' + Conteudo;
    }
    const auto it = tipos.find(t);
    if (it == tipos.end())
        return Conteudo;
    // Height 0 means the default of 32; other values are held between 1 and 255 so that they fit
    // one byte. The width has no such default: 0 is simply raised to the minimum of 2.
    const int altura = Barras.Altura == 0 ? 32 : std::clamp(Barras.Altura, 1, 255);
    const int largura = std::clamp(Barras.LarguraLinha, 2, 6);
    QString c = Conteudo;
    // For Code 128, "{B" selects code set B. It is added in EscECF mode alone, as is the zero byte
    // that ends the data below.
    if (EscECF && it->second == 'I')
        c = QStringLiteral("{B") + c;
    QString r = QString(ESC) + QChar(0x80) + QLatin1Char(it->second) + QChar(altura) + QChar(largura) +
                QLatin1Char(Barras.MostrarCodigo ? '2' : '0') + u'0' + c;
    if (EscECF)
        r += QChar(0);
    return r;
}

// ---- command ---------------------------------------------------------------------------------------------------

QString TVUVuECFEpsonComando::Escapar(const QString& Bytes)
{
    QString r;
    r.reserve(Bytes.size());
    for (const QChar c : Bytes) {
        if (escapavel(c.unicode()))
            r += ESC;
        r += c;
    }
    return r;
}

// Drops an ESC only when the next byte is one that Escapar would have marked. An ESC before an
// ordinary byte, or at the very end, is kept as data.
QString TVUVuECFEpsonComando::DesEscapar(const QString& Bytes)
{
    QString r;
    r.reserve(Bytes.size());
    for (qsizetype i = 0; i < Bytes.size(); ++i) {
        if (Bytes[i] == ESC && i + 1 < Bytes.size() && escapavel(Bytes[i + 1].unicode()))
            ++i;
        r += Bytes[i];
    }
    return r;
}

// Adds up the low byte of each character and writes the sum in hexadecimal, with at least four
// digits. For STX, 0x80 and ETX the sum is 2 + 128 + 3 = 133, which gives "0085".
QString TVUVuECFEpsonComando::CheckSum(const QString& Bytes)
{
    qint64 soma = 0;
    for (const QChar c : Bytes)
        soma += c.unicode() & 0xFF;
    return QStringLiteral("%1").arg(soma, 4, 16, QLatin1Char('0')).toUpper();
}

// Turns four hexadecimal digits into two bytes and escapes them: "0802" becomes 0x08, 0x1B, 0x02,
// because 0x02 is also STX. Two characters are taken as the bytes themselves and pass as they are.
// Other lengths, or digits that are not hexadecimal, raise the caller's message.
QString TVUVuECFEpsonComando::hexParaBytes(const QString& Hex, const QString& Mensagem)
{
    const QString h = Hex.trimmed();
    if (h.size() == 2)
        return h;
    bool ok1 = false, ok2 = false;
    const int a = h.mid(0, 2).toInt(&ok1, 16), b = h.mid(2, 2).toInt(&ok2, 16);
    if (h.size() != 4 || !ok1 || !ok2)
        throw EVUVuECFErro(Mensagem);
    return Escapar(QString(QChar(a)) + QChar(b));
}

// Starts a new command and wipes what the last one left: parameters, extension and time limit. The
// extension, the parameters and TimeOut must therefore be set after this call, never before it.
void TVUVuECFEpsonComando::SetComando(const QString& Hex)
{
    // The sequence goes from 0xFF back to 0x81 and so leaves out 0x80, the number
    // VerificaFimLeitura finds in the printer's "still working" block. A new number for each
    // command is what lets an answer be matched to its question.
    Sequencia = Sequencia >= 0xFF ? 0x81 : Sequencia + 1;
    Comando = hexParaBytes(Hex, QStringLiteral("Comando Epson deve ter 4 Caracteres em Hexadecimal"));
    Params.clear();
    Extensao = QString(QChar(0)) + QChar(0);
    TimeOut = 0;
}

void TVUVuECFEpsonComando::SetExtensao(const QString& Hex)
{
    Extensao = hexParaBytes(Hex, QStringLiteral("Extensao de Comando Epson deve ter 4 Caracteres em Hexadecimal"));
}

// The one parameter type that needs escaping; the others are written as digits, a sign or a plain
// letter.
void TVUVuECFEpsonComando::AddParamString(const QString& Texto) { Params << Escapar(Texto); }
void TVUVuECFEpsonComando::AddParamInteger(int Valor) { Params << QString::number(Valor); }
// Amounts travel as whole numbers without a decimal point: 12.34 with two decimals is sent as
// "1234". Rounding, rather than cutting, keeps a product such as 1233.9999 from losing a unit.
void TVUVuECFEpsonComando::AddParamDouble(int Decimais, double Valor)
{
    Params << QString::number(std::llround(Valor * std::pow(10.0, Decimais)));
}
void TVUVuECFEpsonComando::AddParamBool(bool Valor) { Params << QString(Valor ? u'S' : u'N'); }
// H or T in either case sends the time as hhmmss; any other letter sends the date as ddMMyyyy.
void TVUVuECFEpsonComando::AddParamDateTime(QChar Tipo, const QDateTime& Valor)
{
    const QChar t = Tipo.toUpper();
    Params << Valor.toString(t == u'H' || t == u'T' ? QStringLiteral("hhmmss") : QStringLiteral("ddMMyyyy"));
}

// The order is STX, sequence, command, FS, extension, then FS before each parameter, then ETX. The
// checksum covers all of that, both STX and ETX included, and is added last. Building the frame
// does not advance the sequence.
QString TVUVuECFEpsonComando::Pacote() const
{
    QString q = QString(STX) + QChar(Sequencia) + Comando + FS + Extensao;
    for (const QString& p : Params)
        q += FS + p;
    q += ETX;
    return q + CheckSum(q);
}

// The library takes text, not a frame, so the escapes are removed and command and extension are
// written as hexadecimal: command 04 02 with no extension gives "0402|0000". A bar inside a
// parameter is changed to a slash, since it would otherwise split the field in two.
QString TVUVuECFEpsonComando::PacoteDLL() const
{
    auto hex = [](const QString& s) {
        const QString b = DesEscapar(s);
        QString r;
        for (const QChar c : b)
            r += QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        return r;
    };
    QString r = hex(Comando) + u'|' + hex(Extensao);
    for (const QString& p : Params)
        r += u'|' + QString(DesEscapar(p)).replace(u'|', u'/');
    return r;
}

// ---- answer ----------------------------------------------------------------------------------------------------

QString TVUVuECFEpsonResposta::DescricaoErro() const
{
    bool ok = false;
    const int c = CodRetorno.toInt(&ok, 16);
    return ok ? EpsonDescricaoErro(c >> 8, c & 0xFF) : QString();
}

// Reads either of two forms, the library's text or the serial frame, into the same members. All
// are cleared first, so a text that fails halfway leaves no fields of the previous answer behind.
// Empty text just clears. The raw text is kept in Resposta, which lets lerCache store an answer
// and read it again.
void TVUVuECFEpsonResposta::SetResposta(const QString& Texto)
{
    Resposta = Texto;
    Sequencia = StatusImpressora = StatusFiscal = 0;
    CodRetorno.clear();
    Campos.clear();
    CheckSum.clear();
    if (Texto.isEmpty())
        return;
    auto erro = [](const QString& m) { throw EVUVuECFErro(m); };
    // The marker at index 20 tells the library's form, which enviarDLL puts together, from a
    // serial frame.
    if (Texto.mid(20, 3) == u"|:|") {
        // The positions given here count from 1, hence the minus one: 13 reads from index 12.
        auto hexa = [&](int de, int n, const char* m) {
            bool ok = false;
            const int v = Texto.mid(de - 1, n).trimmed().toInt(&ok, 16);
            if (!ok)
                erro(QString::fromUtf8(m));
            return v;
        };
        StatusImpressora = hexa(9, 3, "Resposta Inválida. Erro ao calcular Status da Impressora");
        StatusFiscal = hexa(13, 4, "Resposta Inválida. Erro ao calcular Status Fiscal");
        CodRetorno = Texto.mid(16, 4).toUpper();
        bool codigo = false;
        CodRetorno.toInt(&codigo, 16);
        if (!codigo || CodRetorno.size() != 4)
            erro(QStringLiteral("Resposta Inválida. Erro ao calcular Cod.Retorno"));
        // The data starts right after the three-character marker. Without data the list stays
        // empty, where a split would have made one empty field.
        const QString dados = Texto.mid(23);
        if (!dados.isEmpty())
            Campos = dados.split(u'|');
        return;
    }
    const qsizetype n = Texto.size();
    if (Texto[0] != STX)
        erro(QStringLiteral("Resposta inválida. Não inicia com STX (02)"));
    // The last four characters are the checksum, so ETX must stand fifth from the end. The length
    // is tested first to keep that index inside the text.
    if (n < 6 || Texto[n - 5] != ETX)
        erro(QStringLiteral("Resposta inválida. Não finaliza com ETX (03)"));
    // Checked unless a driver is attached that has the check turned off. The sum runs over
    // everything before the four checksum digits and is cut to its last four digits, as the frame
    // has room for no more.
    if (!m_driver || m_driver->ChecaCheckSum) {
        CheckSum = Texto.right(4);
        const QString soma = TVUVuECFEpsonComando::CheckSum(Texto.left(n - 4)).right(4);
        if (CheckSum.toUpper() != soma)
            erro(QStringLiteral("Resposta inválida. CheckSum da Resposta não está correto."));
    }
    Sequencia = Texto[1].unicode() & 0xFF;
    // Fields at each FS that is not escaped (an ESC takes the byte after it, whatever it is).
    QStringList campos;
    QString atual;
    // Leaves out STX and the sequence in front and ETX with its four digits behind, seven
    // characters in all: a frame of 20 gives a body of 13.
    const QString corpo = Texto.mid(2, n - 7);
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        // The ESC stays in the field for now, and DesEscapar removes it after the split. Removing
        // escapes first would turn an escaped FS into a separator.
        if (c == ESC && i + 1 < corpo.size()) {
            atual += c;
            atual += corpo[++i];
        } else if (c == FS) {
            campos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last field has no FS after it, so it is added here.
    campos << atual;
    for (QString& c : campos)
        c = TVUVuECFEpsonComando::DesEscapar(c);
    if (campos.size() < 4)
        erro(QStringLiteral("Resposta Incompleta"));
    // Joins the first two bytes of a field, high byte first: 0x03 and 0x04 make 0x0304. A shorter
    // field is an error that also reports its size.
    auto palavra = [&](const QString& c, const QString& m) {
        if (c.size() < 2)
            erro(m + QStringLiteral("\r\n") + QStringLiteral("Campo com %1 byte(s)").arg(c.size()));
        return ((c[0].unicode() & 0xFF) << 8) | (c[1].unicode() & 0xFF);
    };
    StatusImpressora = palavra(campos[0], QStringLiteral("Resposta Inválida. Erro ao calcular Status da Impressora"));
    StatusFiscal = palavra(campos[1], QStringLiteral("Resposta Inválida. Erro ao calcular Status Fiscal"));
    CodRetorno = hex4(palavra(campos[3], QStringLiteral("Resposta Inválida. Erro ao calcular Cod.Retorno")));
    // The four leading fields are the header, of which the third is not used. Once they are gone,
    // field 0 is the first data field, and the positions used throughout the driver count from
    // there.
    campos.erase(campos.begin(), campos.begin() + 4);
    // One empty field after the header is dropped, so the data positions do not shift. Any further
    // empty field keeps its place.
    if (!campos.isEmpty() && campos.first().isEmpty())
        campos.removeFirst();
    Campos = campos;
}

// ---- driver ----------------------------------------------------------------------------------------------------

TVUVuECFEpson::TVUVuECFEpson(TVUVuECF* Owner) : TVUVuECFClass(Owner)
{
    TVUVuDevice& d = *Device();
    d.Baud = 38400;
    d.Data = 8;
    d.Parity = pNone;
    d.Stop = s1;
    d.HandShake = hsDTR_DSR;
    // A negative width marks that the printer's settings have not been read yet; Inicializa tests
    // it to decide whether to ask for them.
    Colunas = -1;
    MFD = Termica = IdentificaConsumidorRodape = true;
    ModeloStr = QStringLiteral("Epson");
    PrefixoArquivoCAT52 = QStringLiteral("EP");
    PaginaDeCodigo = 850;
    m_comando = std::make_unique<TVUVuECFEpsonComando>();
    // The answer gets the driver itself so that it can look up ChecaCheckSum while checking a
    // frame.
    m_resposta = std::make_unique<TVUVuECFEpsonResposta>(this);
}

// A port opened by the library has to be closed by the library too. Errors are swallowed because
// an exception must not leave a destructor, and the port is not reopened.
TVUVuECFEpson::~TVUVuECFEpson()
{
    try {
        if (UsandoDLL && Ativo())
            FechaPortaDLL(false);
    } catch (...) {
    }
    m_comando.reset();
    m_resposta.reset();
}

// Prepares the shared command and returns it, so that parameters can be added before Envia(). Each
// call discards the command before it, even one that was not sent. Without an extension the
// command goes with 0000.
TVUVuECFEpsonComando& TVUVuECFEpson::comando(const QString& Codigo, const QString& Extensao)
{
    m_comando->SetComando(Codigo);
    if (!Extensao.isEmpty())
        m_comando->SetExtensao(Extensao);
    return *m_comando;
}

// The empty text tells EnviaComando_ECF to send the command already prepared instead of reading
// one from the text.
void TVUVuECFEpson::Envia() { EnviaComando(QString()); }

void TVUVuECFEpson::enviarMemoria(const QString& Nome, const std::function<void()>& Preparar,
                                  const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    // Prepared again for each sending: the reads that confer it use the same command object.
    ExecutarComandoMemoria(
        Nome,
        [&] {
            Preparar();
            Envia();
            return QString();
        },
        Conferir, Verificar);
}

// Returns the low four bits of the fiscal status as text, such as "0001". "0000" means that no
// document is open, which is what conferirFechamento waits for.
QString TVUVuECFEpson::documentoAberto()
{
    comando(QStringLiteral("0810"));
    Envia();
    return QStringLiteral("%1").arg(m_resposta->StatusFiscal & 0xFFFF, 16, 2, QLatin1Char('0')).right(4);
}

// Asks the printer each time and goes past CacheContadores, because it is used to find out whether
// a command took effect, and a cached number would show no change. An unreadable field is an
// error, since a false 0 would look like a changed counter.
int TVUVuECFEpson::contadorLido(int Campo)
{
    comando(QStringLiteral("0907"));
    Envia();
    bool ok = false;
    const int n = m_resposta->Campo(Campo).trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Contador da impressora ") + ModeloStr + QStringLiteral(" não lido"));
    return n;
}

// Like contadorLido, it reads fresh and raises an error rather than give 0. The field is in cents:
// "1234" gives 12.34.
double TVUVuECFEpson::valorLido(const QString& Codigo, int Campo)
{
    comando(Codigo);
    Envia();
    bool ok = false;
    const double v = m_resposta->Campo(Campo).trimmed().toDouble(&ok);
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Valor da impressora ") + ModeloStr + QStringLiteral(" não lido"));
    return ArredondaMeio(v / 100.0, 2);
}

// Follows field 0 of command 0907, the same counter that GetNumCupom returns from the cache.
std::function<TVUVuECFConferencia()> TVUVuECFEpson::conferirCOO()
{
    return ConferirPeloContador([this] { return contadorLido(0); });
}

std::function<TVUVuECFConferencia()> TVUVuECFEpson::conferirFechamento()
{
    return ConferirPeloFechamento([this] { return documentoAberto() != u"0000"; });
}

// Codigo and Campo are copied into the function, which may run after this call has returned and
// its arguments are gone.
std::function<TVUVuECFConferencia()> TVUVuECFEpson::conferirValorLido(const QString& Codigo, int Campo)
{
    return ConferirPelaMudanca([this, Codigo, Campo] { return valorLido(Codigo, Campo); });
}

// Judges whether an amount was added by comparing the value before and after. With 100.00 before
// and a step of 5.00, a reading of 105.00 means done, 100.00 not done, and 103.00 unknown. A step
// under half a cent can prove nothing and is unknown at once. The half-cent margin absorbs binary
// rounding.
TVUVuECFConferencia TVUVuECFEpson::conferirValor(double Antes, double Agora, double Passo)
{
    if (std::abs(Passo) < 0.005)
        return TVUVuECFConferencia::Desconhecido;
    if (std::abs(Agora - (Antes + Passo)) < 0.005)
        return TVUVuECFConferencia::Feito;
    return std::abs(Agora - Antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
}

// An empty cache makes the next getter ask the printer again. The stored information, among it the
// SubTotal that GetSubTotal returns first, goes only when it is asked for.
void TVUVuECFEpson::LimpaCache(bool LimparInformacoes)
{
    CacheTotais.clear();
    CacheContadores.clear();
    CacheDadosJornada.clear();
    if (LimparInformacoes)
        Informacoes().Clear();
}

// ---- the library -----------------------------------------------------------------------------------------------

IBibliotecaEpson& TVUVuECFEpson::Biblioteca(const char* Rotina)
{
    if (!m_biblioteca)
        m_biblioteca = CarregarBibliotecaEpson(PastaDLL() + kArquivoDLL);
    if (!m_biblioteca || !m_biblioteca->Possui(QLatin1String(Rotina))) {
        m_biblioteca.reset();
        throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(Rotina) +
                           QStringLiteral(" de: ") + kArquivoDLL);
    }
    return *m_biblioteca;
}

// Asks for each routine in the list before the port is opened, so an unsuitable library fails on
// activation and not in the middle of a document.
void TVUVuECFEpson::CarregaFuncoesDLL()
{
    for (const char* r : kRotinasBibliotecaEpson)
        Biblioteca(r);
}

// Hands the port over to the library. The port number is made of the digits in the port name:
// "COM3" gives 3, and a name without digits gives 0. If the library already holds an active port,
// nothing is done.
void TVUVuECFEpson::AbrePortaDLL()
{
    if (UsandoDLL && Ativo())
        return;
    QString digitos;
    for (const QChar c : Device()->Porta())
        if (c.isDigit())
            digitos += c;
    const int porta = inteiro(digitos);
    const int baud = Device()->Baud;
    GravaLog(QStringLiteral("   Desativando VUVuECF"));
    // The driver's own connection is closed first, because the library opens the same port itself.
    if (!UsandoDLL)
        SetAtivo(false);
    GravaLog(QStringLiteral("   xEPSON_Serial_Abrir_Porta"));
    int r = Biblioteca("EPSON_Serial_Abrir_Porta").SerialAbrirPorta(baud, porta);
    if (r != 0)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao abrir a Porta com:") +
                           QStringLiteral("\r\n") + QStringLiteral("EPSON_Serial_Abrir_Porta(") +
                           QString::number(baud) + QStringLiteral(", ") + QString::number(porta) + u')');
    // Set after the port is open. A failure here raises an error, as one in opening the port does.
    r = Biblioteca("EPSON_Config_Habilita_EAD").ConfigHabilitaEAD(0);
    if (r != 0)
        throw EVUVuECFErro(QStringLiteral("Erro ao executar xEPSON_Config_Habilita_EAD.\r\nCod.: ") +
                           QString::number(r));
}

// Closes the library's port and, if asked, brings the driver's own connection back. While the
// library is the driver's normal channel, a request to reactivate returns at once and leaves the
// port open, since there is no other connection to go back to.
void TVUVuECFEpson::FechaPortaDLL(bool Reativar)
{
    if (Reativar && UsandoDLL)
        return;
    GravaLog(QStringLiteral("   xEPSON_Serial_Fechar_Porta"));
    const int r = Biblioteca("EPSON_Serial_Fechar_Porta").SerialFecharPorta();
    if (r != 0)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao Fechar a Porta com:") +
                           QStringLiteral("\r\n") + QStringLiteral("EPSON_Serial_Fechar_Porta"));
    GravaLog(QStringLiteral("   Reativando VUVuECF: ") + (Reativar ? QStringLiteral("SIM") : QStringLiteral("NAO")));
    if (!Reativar)
        return;
    RelogioDispositivo().Pausar(1000);
    // Up to five tries, with a wait after each failure that grows from one to five seconds, 15
    // seconds in all, on top of the first pause.
    for (int n = 1; n <= 5 && !Ativo(); ++n) {
        GravaLog(QStringLiteral("   - Tentativa: ") + QString::number(n));
        try {
            SetAtivo(true);
        } catch (const std::exception&) {
            GravaLog(QStringLiteral("     Falha... Aguardando ") + QString::number(n) + QStringLiteral(" segundo(s)"));
            RelogioDispositivo().Pausar(n * 1000);
        }
    }
    // The final try is outside any handler, so its error reaches the caller instead of only the
    // log.
    if (!Ativo())
        SetAtivo(true);
}

// Doubles the backslashes of a path: C:\tmp\a.txt becomes C:\\tmp\\a.txt. A path that already
// holds a doubled one is returned as it is, so calling this twice does no harm.
QString TVUVuECFEpson::DobraBarras(const QString& Caminho)
{
    if (!Caminho.contains(u'\\') || Caminho.contains(QLatin1String("\\\\")))
        return Caminho;
    return QString(Caminho).replace(u'\\', QLatin1String("\\\\"));
}

// Adds one bit for each document type: docCF and docRZ together give 1 + 2 = 3. An empty set, or
// docTodos alone, gives 0xFFFF. Next to other types docTodos adds nothing, and neither does a type
// outside the map.
int TVUVuECFEpson::DocumentosParaEpson(const TVUVuECFTipoDocumentoSet& Documentos)
{
    if (Documentos.empty() || (Documentos.size() == 1 && Documentos.count(docTodos)))
        return 0xFFFF;
    static const std::pair<TVUVuECFTipoDocumento, int> mapa[] = {
        {docCF, 1}, {docRZ, 2}, {docLMF, 4}, {docLX, 8}, {docRG, 16}, {docCCD, 32}, {docCNF, 64},
        {docCNFCancelamento, 128}};
    int r = 0;
    for (const auto& [d, v] : mapa)
        if (Documentos.count(d))
            r += v;
    return r;
}

// ---- the exchange ----------------------------------------------------------------------------------------------

QString TVUVuECFEpson::EnviaComando_ECF(const QString& cmd)
{
    if (!cmd.isEmpty()) {
        // The text holds command, extension and parameters, separated by FS. A missing or blank
        // extension becomes 0000, and the rest are escaped as they are added.
        const QStringList f = cmd.split(FS);
        if (f.isEmpty() || f[0].trimmed().isEmpty())
            throw EVUVuECFErro(QStringLiteral(
                "Erro ao informar comando.  Use:\r\nComando(4 Hex) #28 Extensao(4 Hex) [ #28 PARAM1 [ #28 PARAM2 ... ]] "
                "\r\n\r\nExemplo, Para emitir Leitura X use: \r\nEnviaComando(\"0802\" + #28 + \"0000\" ) "));
        m_comando->SetComando(f[0]);
        m_comando->SetExtensao(f.size() > 1 && !f[1].trimmed().isEmpty() ? f[1] : QStringLiteral("0000"));
        for (int i = 2; i < f.size(); ++i)
            m_comando->AddParamString(f[i]);
    }
    // Cleared before sending, so that after a failed exchange nobody reads the previous command's
    // fields as if they were new.
    m_resposta->SetResposta({});
    ComandoEnviado.clear();
    RespostaComando.clear();
    if (UsandoDLL)
        enviarDLL();
    else
        enviarSerial();
    return {};
}

// Sends the frame, waits for the acknowledgement in the inner loop, then reads the answer. There
// are two ways to try again: a command marked ComandoMemoria repeats by itself in the outer loop,
// while others ask the user and repeat in the inner one.
void TVUVuECFEpson::enviarSerial()
{
    // Built once, before the loops, so each repetition carries the same bytes and the same
    // sequence number.
    const QString quadro = m_comando->Pacote();
    TamRespostaAnterior = 0;
    ByteACK = 0;
    const int antigo = TimeOut();
    TVUVuDevice& porta = *Device();
    // Restores the time limit and makes the pause after the command on every way out, exceptions
    // included.
    struct Volta {
        TVUVuECFEpson& d;
        int antigo;
        ~Volta()
        {
            d.SetTimeOut(antigo);
            RelogioDispositivo().Pausar(d.IntervaloAposComando);
        }
    } volta{*this, antigo};
    // A command can lengthen the wait for its answer but not shorten the configured one.
    SetTimeOut(std::max(m_comando->TimeOut, antigo));
    porta.DeadLockTimeOut = 2000;
    // A frame sent again with its sequence is answered again by the printer without being done twice: a command
    // that changes the memory (or a read made the same way) whose acknowledgement or answer was lost, cut or garbled
    // goes again as it was, at most three times in all, before its answer is called unclear; no question is asked.
    constexpr int kEnvios = 3;
    for (int envio = 1;; ++envio) {
        bool claro = true;
        ByteACK = 0;
        TamRespostaAnterior = 0;
        // 0x06 is the acknowledgement. 0x02 is accepted as well: it is the STX of an answer that
        // came without one, and VerificaFimLeitura puts that byte back in front of the text.
        while (ByteACK != 0x06 && ByteACK != 0x02) {
            ByteACK = 0;
            porta.Limpar();
            // A frame that could not be written was already offered for retry by the base.
            if (!TransmitirComando(quadro))
                continue;
            ComandoEnviado = quadro;
            try {
                if (porta.HandShake == hsDTR_DSR) {
                    porta.SetDTR(true);
                    if (!porta.CTS())
                        porta.SetRTS(false);
                }
                try {
                    // A read that fails is treated as the byte 0, so silence and a port error end
                    // in the same "ACK = 0" message. Ativar searches for that text when it decides
                    // whether to change the speed.
                    ByteACK = porta.LeByte(TimeOut() * 1000);
                } catch (const std::exception&) {
                    ByteACK = 0;
                }
                GravaLog(QStringLiteral("    RX <- ACK = ") + QString::number(ByteACK));
                if (ByteACK == 0)
                    throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr +
                                              QStringLiteral(" não responde (ACK = 0)"));
                if (ByteACK == 0x15)
                    throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr +
                                              QStringLiteral(" não reconheceu o Comando") + QStringLiteral("\r\n") +
                                              QStringLiteral(" (NACK)"));
                if (ByteACK != 0x02 && ByteACK != 0x06)
                    throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr +
                                              QStringLiteral(" inválida") + QStringLiteral("\r\n") +
                                              QStringLiteral(" (ACK = ") + QString::number(ByteACK) + u')');
            } catch (const EVUVuECFSemResposta& e) {
                // Leftover bytes are thrown away so that they are not taken for the next
                // acknowledgement. A failure to clear is ignored, to keep the original error.
                try {
                    porta.Limpar();
                } catch (const std::exception&) {
                }
                if (ComandoMemoria) {
                    if (envio >= kEnvios) {
                        // A NACK (0x15) says that the frame was refused, so the result is not
                        // marked as uncertain. After silence or any other byte the printer may
                        // have done the command.
                        RespostaIncerta = ByteACK != 0x15;
                        throw;
                    }
                    claro = false;
                    break;
                }
                // If the user agrees, the inner loop runs again, since ByteACK holds neither
                // accepted value. If not, the original error goes on to the caller.
                if (!DoOnMsgRetentar(e.Mensagem() + QStringLiteral("\r\n\r\n") +
                                         QStringLiteral("Se o problema persistir, verifique os cabos, ou") +
                                         QStringLiteral("\r\n") +
                                         QStringLiteral("experimente desligar a impressora durante 5 seg,") +
                                         QStringLiteral("\r\n") +
                                         QStringLiteral("liga-la novamente, e repetir a operação..."),
                                     QStringLiteral("LerACK")))
                    throw;
            }
        }
        // Skipped when the acknowledgement failed for a memory command; control then falls to the
        // log line and the frame is sent again.
        if (claro) {
            try {
                LerResposta();
                break;
            } catch (const std::exception&) {
                // The answer cut or lost after its acknowledgement.
                if (!ComandoMemoria)
                    throw;
                // After the third sending, an acknowledged command without a readable answer may
                // well have been carried out, so the result is marked uncertain.
                if (envio >= kEnvios) {
                    RespostaIncerta = true;
                    throw;
                }
            }
        }
        GravaLog(QStringLiteral("   resposta perdida, cortada ou ilegível: o mesmo quadro outra vez (") +
                 QString::number(envio + 1) + u')');
    }
    // Outside the loop, so an error code in a well-formed answer is reported and does not cause
    // another sending.
    verificarRetorno();
}

// The counterpart of enviarSerial for the library: one call, with no acknowledgement or repetition
// handled here. Its two results are joined into one text so that the same parser serves both
// channels.
void TVUVuECFEpson::enviarDLL()
{
    const QString texto = m_comando->PacoteDLL();
    GravaLog(QStringLiteral("   xEPSON_Send_From_FileEXX -> ") + texto);
    QByteArray status, resposta;
    const int r = Biblioteca("EPSON_Send_From_FileEXX").SendFromFileEXX(texto.toLatin1(), status, resposta);
    GravaLog(QStringLiteral("      Ret = ") + QString::number(r));
    // Cuts trailing spaces, zero bytes and other control characters from the returned buffers.
    // Spaces in front are kept, because SetResposta reads the status by position.
    auto limpo = [](const QByteArray& b) {
        QString s = QString::fromLatin1(b);
        while (!s.isEmpty() && s.back().unicode() <= 32)
            s.chop(1);
        return s;
    };
    ComandoEnviado = texto;
    RespostaComando = limpo(status) + QStringLiteral("|:|") + limpo(resposta);
    bool ok = false;
    // The library's failure, or an answer whose status and return code are not its hexadecimal fields: the printer
    // may have done the command.
    if (r != 0 && RespostaComando.mid(4, 4).toInt(&ok, 16) != 0) {
        RespostaIncerta = ComandoMemoria;
        throw EVUVuECFSemResposta(QStringLiteral("Erro ao enviar comandos para a Impressora %1 ").arg(ModeloStr));
    }
    try {
        m_resposta->SetResposta(RespostaComando);
    } catch (const EVUVuECFErro&) {
        // The command was handed over but its answer cannot be read. For a command that changes
        // memory, the outcome is therefore marked unknown.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    verificarRetorno();
}

// Raises an error when the return code has a description. The code is written into the message,
// and GetEstado, GetSubTotal, GetTotalPago and GetNumUltimoItem look for it there, so the message
// must go on containing it.
void TVUVuECFEpson::verificarRetorno()
{
    const QString descricao = m_resposta->DescricaoErro();
    if (descricao.isEmpty())
        return;
    const QString msg = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("Erro: ") + m_resposta->CodRetorno + QStringLiteral(" - ") + descricao;
    // Out of paper has its own handling in SemPapelNaResposta; the other codes raise an error
    // directly.
    if (m_resposta->CodRetorno == u"0304")
        SemPapelNaResposta(msg);
    else
        throw EVUVuECFSemResposta(msg);
}

// Decides whether the text received so far is a full answer to the current command. It can change
// both arguments: Retorno loses blocks that are not the answer, and TempoLimite moves on while
// data arrives. A true result means that m_resposta is already filled in.
bool TVUVuECFEpson::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    if (UsandoDLL)
        return true;
    // The STX was read as the acknowledgement, so it is put back in front of the text. ByteACK is
    // then cleared, or each further call would add another one.
    if (ByteACK == 0x02) {
        Retorno = QString(STX) + Retorno;
        ByteACK = 0;
    }
    // Complete means that it starts with STX and its last ETX is followed by exactly four
    // characters. For a seven-character block the ETX is at index 2, and 2 + 5 = 7.
    auto completo = [](const QString& r) {
        return !r.isEmpty() && r[0] == STX && r.size() > 6 && r.size() == r.lastIndexOf(ETX) + 5;
    };
    bool pronto = completo(Retorno);
    // Each change in length gives the printer the full time limit again, so a long answer is cut
    // off only when the data stops coming.
    if (Retorno.size() != TamRespostaAnterior) {
        TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
        TamRespostaAnterior = int(Retorno.size());
    }
    if (!pronto)
        return false;
    // The block a printer sends while still working: sequence 0x80, no fields, checksum 2 + 128 +
    // 3 = 0x85. Its seven characters are removed, and what follows, if anything, is tested as the
    // answer.
    const QString trabalhando = QString(STX) + QChar(0x80) + ETX + QStringLiteral("0085");
    if (Retorno.startsWith(trabalhando)) {
        Retorno.remove(0, 7);
        pronto = completo(Retorno);
        GravaLog(QString(16, u' ') + QStringLiteral("RI") + (pronto ? u'+' : u'-'));
        if (!pronto)
            return false;
    }
    TVUVuDevice& porta = *Device();
    // A block that cannot be read is refused with a NACK and dropped, and reading goes on with an
    // empty text so that a new copy is not added to the bad one.
    try {
        m_resposta->SetResposta(Retorno);
    } catch (const EVUVuECFErro& e) {
        GravaLog(QStringLiteral("   ") + e.Mensagem());
        GravaLog(QStringLiteral("   Pacote Inválido, NACK enviado: ") + Retorno, true);
        try {
            porta.Limpar();
            porta.EnviaByte(0x15);
        } catch (const std::exception&) {
        }
        m_resposta->SetResposta({});
        Retorno.clear();
        TamRespostaAnterior = 0;
        return false;
    }
    try {
        // Sent before the sequence is compared, so a readable block is acknowledged even if it
        // belongs to another command.
        porta.EnviaByte(0x06);
    } catch (const std::exception&) {
    }
    // A late answer to an earlier command is well formed but has another sequence. It is dropped
    // and reading goes on; otherwise its fields would be taken as the answer to this command.
    if (m_resposta->Sequencia != m_comando->Sequencia) {
        GravaLog(QStringLiteral("   Sequencia de Resposta (") + QString::number(m_resposta->Sequencia) +
                     QStringLiteral(")") + QStringLiteral("diferente da enviada (") +
                     QString::number(m_comando->Sequencia) + QStringLiteral("). Bloco Desprezado: ") + Retorno,
                 true);
        m_resposta->SetResposta({});
        Retorno.clear();
        TamRespostaAnterior = 0;
        return false;
    }
    return true;
}

// ---- activation and state --------------------------------------------------------------------------------------

void TVUVuECFEpson::Ativar()
{
    if (Ativo())
        return;
    GravaLog(QStringLiteral("VUVuDevice.Ativar"));
    UsandoDLL = false;
    if (Device()->DeviceType() == dtHook) {
        CarregaFuncoesDLL();
        PaginaDeCodigo = 852;
        AbrePortaDLL();
        // Set only after the port has opened, because AbrePortaDLL uses the flag to decide whether
        // the driver's own connection must be closed first.
        UsandoDLL = true;
    } else if (!Device()->IsSerialPort()) {
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr + QStringLiteral(" requer") +
                           QStringLiteral("\r\n") + QStringLiteral("Porta Serial:  (COM1, COM2, COM3, ...)"));
    }
    try {
        TVUVuECFClass::Ativar();
        // The caches go before Inicializa, since another printer may now be connected and
        // GetSubModeloECF would return the old model.
        LimpaCache(true);
        CacheNumVersao.clear();
        CacheSubModelo.clear();
        CacheNumECF.clear();
        CacheNumLoja.clear();
        CacheCNPJ.clear();
        CacheIE.clear();
        CacheIM.clear();
        CacheCliche.clear();
        CacheUsuarioAtual.clear();
        try {
            Inicializa();
        } catch (const EVUVuECFErro& e) {
            const int baud = Device()->Baud;
            // The other speed is tried once, and only if no answer has ever come, the error is
            // silence and the speed is 38400 or 115200. Inicializa puts the original message
            // inside its own, so the text can still be found.
            if (!(PrimeiraConexao && e.Mensagem().contains(QLatin1String("(ACK = 0)")) &&
                  (baud == 38400 || baud == 115200)))
                throw;
            // Kept across closing and opening the device, so that the change of speed leaves the
            // retry setting as it was.
            const bool retentar = ReTentar;
            Device()->Desativar();
            Device()->Baud = baud == 38400 ? 115200 : 38400;
            GravaLog(QStringLiteral("   Mudando a velocidade para: ") + QString::number(Device()->Baud));
            Device()->Ativar();
            ReTentar = retentar;
            Inicializa();
        }
    } catch (...) {
        // A failed activation does not stay half open. Errors while closing are ignored, so the
        // caller gets the error that caused it.
        try {
            Desativar();
        } catch (...) {
        }
        throw;
    }
}

// Reads line width, decimals and cheque support once in the driver's life: later activations find
// Colunas set and only look up the model. Errors are raised again as "not initialised" with the
// original text inside.
void TVUVuECFEpson::Inicializa()
{
    try {
        if (Colunas < 0) {
            comando(QStringLiteral("0905"));
            Envia();
            // An answer has arrived, so the speed is right, and Ativar no longer switches it after
            // a later silence.
            PrimeiraConexao = false;
            // At least 48 columns, which also covers a missing or unreadable field: that counts as
            // 0 and gives 48.
            Colunas = std::max(inteiro(m_resposta->Campo(0)), 48);
            comando(QStringLiteral("0585"));
            Envia();
            // The decimals keep their earlier values when the printer's field is not a number.
            bool ok = false;
            int v = m_resposta->Campo(0).trimmed().toInt(&ok);
            if (ok)
                DecimaisQtd = v;
            v = m_resposta->Campo(1).trimmed().toInt(&ok);
            if (ok)
                DecimaisPreco = v;
            comando(QStringLiteral("090A"));
            Envia();
            SuportaCheque = m_resposta->Campo(4) == u"S";
            SuportaCMC7 = m_resposta->Campo(14) == u"S";
        }
        ModeloFBIII = GetSubModeloECF().contains(QLatin1String("FBIII"));
    } catch (const EVUVuECFErro& e) {
        throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr +
                                      QStringLiteral("\r\n") + e.Mensagem());
    }
}

// The library's port is closed while the driver still counts as active. An error there is ignored
// so that the base class is closed as well.
void TVUVuECFEpson::Desativar()
{
    if (UsandoDLL && Ativo()) {
        try {
            FechaPortaDLL(false);
        } catch (const std::exception&) {
        }
    }
    TVUVuECFClass::Desativar();
}

// Works the state out from the printer on each call and keeps it in Estado. An open document is
// tested before the state of the day, so the blocked and "required" states are reported only when
// no known document is open.
TVUVuECFEstado TVUVuECFEpson::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    Estado = estDesconhecido;
    try {
        comando(QStringLiteral("0810"));
        Envia();
    } catch (const EVUVuECFErro& e) {
        // Code 0106 leaves the state unknown without an error. Other failures go to the caller.
        if (e.Mensagem().contains(QLatin1String("0106")))
            return Estado;
        throw;
    }
    // The status as 16 binary digits, of which the first two must be 11 for the rest to be used.
    // 0xC001 passes and ends in 0001, a coupon; 0xC000 passes with no document open.
    const QString bits = QStringLiteral("%1").arg(m_resposta->StatusFiscal & 0xFFFF, 16, 2, QLatin1Char('0'));
    if (!bits.startsWith(QLatin1String("11")))
        return Estado;
    const QString documento = bits.right(4);
    // Copied now, because the coupon branch below sends another command that replaces the answer.
    const QString jornada = m_resposta->Campo(0);
    if (documento == u"0001") {
        comando(QStringLiteral("0A0A"));
        Envia();
        // The phase is compared as text, so an empty field counts as less than "2" and gives
        // estVenda.
        Estado = Subtotalizado || m_resposta->Campo(10) >= QLatin1String("2") ? estPagamento : estVenda;
    } else if (documento == u"1000") {
        Estado = estNaoFiscal;
    } else if (documento == u"0010" || documento == u"0011" || documento == u"0100") {
        Estado = estRelatorio;
    } else if (jornada == u"2") {
        Estado = estBloqueada;
    } else if (jornada == u"4") {
        Estado = estRequerZ;
    } else if (jornada == u"3") {
        Estado = estRequerX;
    } else {
        Estado = documento == u"0000" ? estLivre : estDesconhecido;
    }
    return Estado;
}

QString TVUVuECFEpson::TraduzirTag(const QString& Tag) { return EpsonTraduzirTag(Tag, UsandoDLL); }

// The false leaves out the "{B" prefix and the closing zero byte, which belong to the other mode.
QString TVUVuECFEpson::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    return EpsonTraduzirTagBloco(Tag, Conteudo, GetConfigBarras(), false);
}

// ---- registers -------------------------------------------------------------------------------------------------

double TVUVuECFEpson::valorCampo(int Indice) const
{
    bool ok = false;
    const double v = m_resposta->Campo(Indice).trimmed().toDouble(&ok);
    return ok ? ArredondaMeio(v / 100.0, 2) : 0;
}

// A negative Hora means that the answer has no time field. A missing or bad time becomes midnight,
// while a bad date gives an invalid result whatever the time.
QDateTime TVUVuECFEpson::dataHoraCampos(int Data, int Hora) const
{
    const QDate d = QDate::fromString(m_resposta->Campo(Data).trimmed(), QStringLiteral("ddMMyyyy"));
    QTime h = Hora < 0 ? QTime(0, 0) : QTime::fromString(m_resposta->Campo(Hora).trimmed(), QStringLiteral("hhmmss"));
    if (!h.isValid())
        h = QTime(0, 0);
    return d.isValid() ? QDateTime(d, h) : QDateTime();
}

// Keeps the whole raw answer, not single values. On a later call it is parsed again into
// m_resposta, so callers read fields the same way whether or not the printer was asked. Either way
// the previous answer is replaced.
void TVUVuECFEpson::lerCache(QString& Cache, const QString& Codigo)
{
    if (Cache.isEmpty()) {
        comando(Codigo);
        Envia();
        Cache = m_resposta->Resposta;
    } else {
        m_resposta->SetResposta(Cache);
    }
}

// Stores the field as the printer wrote it, so amounts remain in cents. A field absent from the
// answer is not stored, or an empty text would later pass for a value that was read.
void TVUVuECFEpson::armazenar(const QString& Nome, int Campo)
{
    if (Campo < m_resposta->Campos.size())
        Informacoes().Definir(Nome).AsString = m_resposta->Campo(Campo);
}

QDateTime TVUVuECFEpson::GetDataHora()
{
    comando(QStringLiteral("0502"));
    Envia();
    return dataHoraCampos(0, 1);
}

// One command serves the version, the submodel and the serial numbers. The answer is left in
// m_resposta, and GetNumSerie and GetNumSerieMFD take their fields from it right after the call.
void TVUVuECFEpson::lerVersao()
{
    comando(QStringLiteral("0402"));
    Envia();
    CacheSubModelo = m_resposta->Campo(3).trimmed();
    CacheNumVersao = m_resposta->Campo(5).trimmed();
}

QString TVUVuECFEpson::GetNumSerie()
{
    lerVersao();
    return m_resposta->Campos.isEmpty() ? QString() : m_resposta->Campos.first().trimmed();
}

QString TVUVuECFEpson::GetNumSerieMFD()
{
    lerVersao();
    const QStringList& c = m_resposta->Campos;
    // Takes the second field, or the first when it is the only one: with one field the index is
    // min(1, 0) = 0.
    return c.isEmpty() ? QString() : c.value(std::min(1, int(c.size()) - 1)).trimmed();
}

QString TVUVuECFEpson::GetNumVersao()
{
    if (CacheNumVersao.isEmpty())
        lerVersao();
    return CacheNumVersao;
}

QString TVUVuECFEpson::GetSubModeloECF()
{
    if (CacheSubModelo.isEmpty())
        lerVersao();
    return CacheSubModelo;
}

// Prefers the base class's date. If that fails or is invalid, the date in field 8 of the version
// answer is used, with midnight as its time.
QDateTime TVUVuECFEpson::GetDataHoraSB()
{
    try {
        const QDateTime d = TVUVuECFClass::GetDataHoraSB();
        if (d.isValid())
            return d;
    } catch (const std::exception&) {
    }
    comando(QStringLiteral("0402"));
    Envia();
    return dataHoraCampos(8, -1);
}

// One answer fills all the owner data, so the first getter that needs a value spares the others a
// command. Only the digits of the store number are kept.
void TVUVuECFEpson::lerProprietario()
{
    comando(QStringLiteral("0507"));
    Envia();
    CacheCliche = m_resposta->Campo(0).trimmed();
    CacheCNPJ = m_resposta->Campo(5).trimmed();
    CacheIE = m_resposta->Campo(6).trimmed();
    CacheIM = m_resposta->Campo(7).trimmed();
    CacheNumECF = m_resposta->Campo(8);
    CacheNumLoja.clear();
    for (const QChar c : m_resposta->Campo(9))
        if (c.isDigit())
            CacheNumLoja += c;
    CacheUsuarioAtual = m_resposta->Campo(11).trimmed();
}

QString TVUVuECFEpson::GetNumLoja()
{
    if (CacheNumLoja.isEmpty())
        lerProprietario();
    return CacheNumLoja;
}

// An empty cache means "not read yet". A value that the printer really leaves blank is therefore
// asked for again on each call.
#define TAVOREN_EPSON_PROPRIETARIO(Metodo, Cache)                                                                    \
    QString TVUVuECFEpson::Metodo()                                                                                 \
    {                                                                                                               \
        if (Cache.isEmpty())                                                                                        \
            lerProprietario();                                                                                      \
        return Cache;                                                                                               \
    }
TAVOREN_EPSON_PROPRIETARIO(GetNumECF, CacheNumECF)
TAVOREN_EPSON_PROPRIETARIO(GetCNPJ, CacheCNPJ)
TAVOREN_EPSON_PROPRIETARIO(GetIE, CacheIE)
TAVOREN_EPSON_PROPRIETARIO(GetIM, CacheIM)
TAVOREN_EPSON_PROPRIETARIO(GetCliche, CacheCliche)
TAVOREN_EPSON_PROPRIETARIO(GetUsuarioAtual, CacheUsuarioAtual)
#undef TAVOREN_EPSON_PROPRIETARIO

double TVUVuECFEpson::totais(int Indice)
{
    lerCache(CacheTotais, QStringLiteral("0906"));
    return valorCampo(Indice);
}

// The same scheme for the counters of command 0907. They are returned as text, just as the printer
// wrote them.
QString TVUVuECFEpson::contadores(int Indice)
{
    lerCache(CacheContadores, QStringLiteral("0907"));
    return m_resposta->Campo(Indice);
}

double TVUVuECFEpson::GetGrandeTotal() { return totais(0); }
double TVUVuECFEpson::GetVendaBruta() { return totais(1); }
double TVUVuECFEpson::GetTotalCancelamentos() { return totais(2); }
double TVUVuECFEpson::GetTotalDescontos() { return totais(3); }
double TVUVuECFEpson::GetTotalCancelamentosISSQN() { return totais(5); }
double TVUVuECFEpson::GetTotalDescontosISSQN() { return totais(6); }
double TVUVuECFEpson::GetTotalAcrescimos() { return totais(8); }
double TVUVuECFEpson::GetTotalAcrescimosISSQN() { return totais(9); }
double TVUVuECFEpson::GetTotalCancelamentosOPNF() { return totais(11); }
double TVUVuECFEpson::GetTotalDescontosOPNF() { return totais(12); }
double TVUVuECFEpson::GetTotalAcrescimosOPNF() { return totais(13); }
double TVUVuECFEpson::GetTotalTroco() { return totais(14); }
double TVUVuECFEpson::GetTotalSubstituicaoTributaria() { return totais(15); }
double TVUVuECFEpson::GetTotalIsencao() { return totais(16); }
double TVUVuECFEpson::GetTotalNaoTributado() { return totais(17); }
double TVUVuECFEpson::GetTotalSubstituicaoTributariaISSQN() { return totais(18); }
double TVUVuECFEpson::GetTotalIsencaoISSQN() { return totais(19); }
double TVUVuECFEpson::GetTotalNaoTributadoISSQN() { return totais(20); }

QString TVUVuECFEpson::GetNumCupom() { return contadores(0); }
QString TVUVuECFEpson::GetNumCRZ() { return contadores(1); }
QString TVUVuECFEpson::GetNumCRO() { return contadores(2); }
QString TVUVuECFEpson::GetNumGNF() { return contadores(3); }
QString TVUVuECFEpson::GetNumCDC() { return contadores(4); }
QString TVUVuECFEpson::GetNumGNFC() { return contadores(5); }
QString TVUVuECFEpson::GetNumGRG() { return contadores(6); }
QString TVUVuECFEpson::GetNumCCF() { return contadores(7); }
QString TVUVuECFEpson::GetNumCFC() { return contadores(8); }
QString TVUVuECFEpson::GetNumCFD() { return contadores(9); }
QString TVUVuECFEpson::GetNumNCN() { return contadores(11); }

// The day's data share one cached answer: fields 0 and 1 are this date and time, 2 and 3 those of
// the last Redução Z, 4 the first COO and 7 the reductions left.
QDateTime TVUVuECFEpson::GetDataMovimento()
{
    lerCache(CacheDadosJornada, QStringLiteral("080A"));
    return dataHoraCampos(0, 1);
}

QDateTime TVUVuECFEpson::GetDataHoraUltimaReducaoZ()
{
    lerCache(CacheDadosJornada, QStringLiteral("080A"));
    return dataHoraCampos(2, 3);
}

QString TVUVuECFEpson::GetNumCOOInicial()
{
    lerCache(CacheDadosJornada, QStringLiteral("080A"));
    return m_resposta->Campo(4);
}

QString TVUVuECFEpson::GetNumReducoesZRestantes()
{
    lerCache(CacheDadosJornada, QStringLiteral("080A"));
    return m_resposta->Campo(7);
}

// A stored SubTotal wins over asking the printer and stays until the stored information is
// cleared, so a change to the coupon shows only after LimpaCache(true). It is kept in cents, hence
// the division.
double TVUVuECFEpson::GetSubTotal()
{
    const int i = Informacoes().AchaIndice(QStringLiteral("SubTotal"));
    if (i >= 0)
        return ArredondaMeio(Informacoes().Campo(QStringLiteral("SubTotal")).AsString.toDouble() / 100.0, 2);
    try {
        // The command depends on the Estado last worked out; this method does not refresh it.
        comando(Estado == estNaoFiscal ? QStringLiteral("0E03") : QStringLiteral("0A03"));
        Envia();
    } catch (const EVUVuECFErro& e) {
        // These codes, found in the text from verificarRetorno, mean that there is no document to
        // total, so the answer is zero and not an error.
        if (e.Mensagem().contains(QLatin1String("0102")) || e.Mensagem().contains(QLatin1String("0A13")))
            return 0;
        throw;
    }
    armazenar(QStringLiteral("SubTotal"), 0);
    return valorCampo(0);
}

double TVUVuECFEpson::GetTotalPago()
{
    try {
        comando(Estado == estNaoFiscal ? QStringLiteral("0E0B") : QStringLiteral("0A0A"));
        Envia();
    } catch (const EVUVuECFErro& e) {
        // When the printer rejects the question with one of these codes, the amount the driver has
        // kept itself is returned.
        if (e.Mensagem().contains(QLatin1String("0102")) || e.Mensagem().contains(QLatin1String("0202")))
            return TotalPagoLocal;
        throw;
    }
    return valorCampo(2);
}

// Always asks the printer. Code 0102 means that the current document has no items to count, which
// gives 0. The number is also stored as NumUltItem.
int TVUVuECFEpson::GetNumUltimoItem()
{
    try {
        comando(QStringLiteral("0903"));
        Envia();
    } catch (const EVUVuECFErro& e) {
        if (e.Mensagem().contains(QLatin1String("0102")))
            return 0;
        throw;
    }
    armazenar(QStringLiteral("NumUltItem"), 0);
    return inteiro(m_resposta->Campo(0));
}

bool TVUVuECFEpson::GetGavetaAberta()
{
    comando(QStringLiteral("0708"));
    Envia();
    // Anything but "S", a missing field included, counts as closed.
    return m_resposta->Campo(0) == u"S";
}

bool TVUVuECFEpson::GetHorarioVerao()
{
    comando(QStringLiteral("0511"));
    Envia();
    return m_resposta->Campo(0) == u"S";
}

bool TVUVuECFEpson::GetPermiteISS()
{
    comando(QStringLiteral("0513"));
    Envia();
    return m_resposta->Campo(0) == u"S";
}

bool TVUVuECFEpson::GetPoucoPapel()
{
    comando(QStringLiteral("0001"));
    Envia();
    // Either of bits 0 and 2 is enough: 0x4 gives true and 0x2 gives false.
    return (m_resposta->StatusImpressora & 0x5) != 0;
}

bool TVUVuECFEpson::GetChequePronto()
{
    comando(QStringLiteral("0001"));
    Envia();
    // Both bits of 0x60 must be set, so 0x20 alone is not ready.
    return (m_resposta->StatusImpressora & 0x60) == 0x60;
}

TVUVuECFTipoDocumento TVUVuECFEpson::GetTipoUltimoDocumento()
{
    comando(QStringLiteral("0908"));
    Envia();
    // A missing or unreadable field becomes -1, which no case lists, so it ends as
    // docNaoReconhecido like any unknown number.
    switch (inteiro(m_resposta->Campo(0), -1)) {
    case 2: return docRZ;
    case 3: return docLX;
    case 1: return docCF;
    case 22: return docCupomAdicional;
    case 23: return docCFCancelamento;
    case 27: return docCCD;
    case 28: return docEstornoCCD;
    case 24: return docCNF;
    case 25: return docCNFCancelamento;
    case 26: return docEstornoPagto;
    case 14:
    case 29: return docRG;
    case 5: return docLMF;
    default: return docNaoReconhecido;
    }
}

} // namespace tavoren
