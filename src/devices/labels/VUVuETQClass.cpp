/*
 * Supplies what the language drivers share: value checks, text and unit conversion, and the
 * assembly of a label's opening and closing blocks from small virtual commands. A driver overrides
 * the commands its language has; the others stay empty and drop out of the blocks, whereas a
 * drawing command without an override throws. The opening and closing assemblers read the driver's
 * settings at the time of the call, so a setting changed after a label was opened shows only in
 * blocks built later.
 */
#include "VUVuETQClass.h"

#include "ImagemMonocromatica.h"

#include <cmath>

namespace tavoren {

QString NomeModelo(TVUVuETQModelo Valor)
{
    // Indexed by ordinal without a bounds check: the names must follow the enumeration's order,
    // and a value added there needs its name here.
    static const char* nomes[] = {"etqNenhum", "etqPpla", "etqPplb", "etqZPLII", "etqEpl2", "etqEscLabel"};
    return QLatin1String(nomes[int(Valor)]);
}

QString NomeOrientacao(TVUVuETQOrientacao Valor)
{
    // The ordinals do not follow the angle: 1 is or270 and 3 is or90.
    static const char* nomes[] = {"orNormal", "or270", "or180", "or90"};
    return QLatin1String(nomes[int(Valor)]);
}

QString NomeExibeCodigo(TVUVuETQBarraExibeCodigo Valor)
{
    static const char* nomes[] = {"becPadrao", "becSIM", "becNAO"};
    return QLatin1String(nomes[int(Valor)]);
}

// Splits the value into its channels: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF. Opacidade
// is left alone, and writing a channel directly does not change what Cor() answers.
void TVUVuETQCor::SetCor(int Valor)
{
    m_cor = Valor;
    Vermelho = quint8(Valor & 0xFF);
    Verde = quint8((Valor >> 8) & 0xFF);
    Azul = quint8((Valor >> 16) & 0xFF);
}

int TVUVuETQCmdList::Add(const QString& Bloco)
{
    // Callers add whatever the driver answers, so dropping empty blocks here keeps blank lines out
    // of the joined text.
    if (Bloco.isEmpty())
        return -1;
    m_blocos.append(Bloco);
    return int(m_blocos.size()) - 1;
}

void TVUVuETQCmdList::Insert(int Posicao, const QString& Bloco)
{
    if (!Bloco.isEmpty())
        m_blocos.insert(std::clamp<qsizetype>(Posicao, 0, m_blocos.size()), Bloco);
}

TVUVuETQClass::TVUVuETQClass(TVUVuETQ* Owner) : m_owner(Owner)
{
    if (!Owner)
        throw EVUVuETQErro(QStringLiteral("Essa Classe deve ser instanciada por TVUVuETQ"));
    // Drawing starts with opaque black in front and fully transparent white behind; SetCor leaves
    // the opacity alone, so each is set separately.
    CorFrente.SetCor(0);
    CorFrente.Opacidade = 255;
    CorFundo.SetCor(0xFFFFFF);
    CorFundo.Opacidade = 0;
}

// ---- helpers ---------------------------------------------------------------------------------------------------

void TVUVuETQClass::NaoImplementado(const QString& Metodo) const
{
    // Always throws, which is why the drawing methods below need no return statement.
    throw EVUVuETQErro(QStringLiteral("Metodo: ") + Metodo + QStringLiteral(" não implementada em: ") + ModeloStr);
}

void TVUVuETQClass::ValidarFaixa(int Valor, int Minimo, int Maximo, const QString& Mensagem)
{
    if (Valor < Minimo || Valor > Maximo)
        throw EVUVuETQErro(Mensagem);
}

void TVUVuETQClass::VerificarImagem(const QByteArray& Imagem, const QString& Formato)
{
    // The format's name is compared in upper case, so "bmp" is examined like "BMP".
    const QString f = Formato.toUpper();
    if (f == QLatin1String("PCX") && !EhPCXMonocromatico(Imagem))
        throw EVUVuETQErro(QStringLiteral("Imagem não é PCX Monocromática"));
    if (f == QLatin1String("PNG") && !EhPNGMonocromatico(Imagem))
        throw EVUVuETQErro(QStringLiteral("Imagem não é PNG Monocromático"));
    if (f == QLatin1String("BMP") && !EhBMPMonocromatico(Imagem))
        throw EVUVuETQErro(QStringLiteral("Imagem não é BMP Monocromática"));
}

QString TVUVuETQClass::QuebrasDeLinha(const QString& Texto, const QString& Terminador)
{
    // A text of nothing but white space, line breaks included, comes back unchanged, whatever the
    // terminator.
    if (Texto.trimmed().isEmpty())
        return Texto;
    QString r = Texto;
    // CR LF must be reduced before the lone CR, or each pair would become two breaks. Going
    // through LF also keeps an existing CR LF from being doubled when that is the terminator:
    // "a\r\nb\rc" becomes "a\r\nb\r\nc".
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Terminador != QLatin1String("\n"))
        r.replace(QLatin1Char('\n'), Terminador);
    return r;
}

QString TVUVuETQClass::LetrasDigitos(const QString& Nome, int Maximo)
{
    QString r;
    for (QChar c : Nome) {
        // The limit counts characters kept, not characters read: "Logo-1.bmp" with 6 gives
        // "LOGO1B". Accented letters are skipped, as only ASCII passes the test below.
        if (r.size() >= Maximo)
            break;
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            r += c;
    }
    return r.toUpper();
}

QString TVUVuETQClass::Digitos(int Valor, int Digitos)
{
    // The width is a minimum, so nothing is cut: 7 in 3 digits gives "007", and 1234 gives "1234".
    return QStringLiteral("%1").arg(Valor, Digitos, 10, QLatin1Char('0'));
}

int TVUVuETQClass::PontosPorPolegada() const
{
    switch (DPI) {
    case dpi300: return 300;
    case dpi600: return 600;
    case dpi203: break;
    }
    return 203;
}

// ---- settings and blocks ---------------------------------------------------------------------------------------

int TVUVuETQClass::ConverterUnidade(TVUVuETQUnidade Alvo, int Valor) const
{
    // Equal units skip the floating-point path, so the value comes back exact.
    if (Alvo == Unidade)
        return Valor;
    const double dpi = PontosPorPolegada(), porMm = dpi / 25.4;
    double r = 0;
    // Example at 203 dpi, about 7.992 dots per millimetre: 500 tenths are 50 mm, or 399.6 dots,
    // which rounds to 400.
    if (Alvo == etqDots) {
        switch (Unidade) {
        case etqMilimetros: r = Valor * porMm; break;
        case etqPolegadas: r = double(Valor) * dpi; break;
        case etqDecimoDeMilimetros: r = Valor / 10.0 * porMm; break;
        case etqDots: r = Valor; break;
        }
    } else {
        // The other targets go through millimetres: 203 dots at 203 dpi are 25.4 mm, hence 254
        // tenths. Rounding happens only once, at the end.
        double mm = 0;
        switch (Unidade) {
        case etqMilimetros: mm = Valor; break;
        case etqPolegadas: mm = Valor * 25.4; break;
        case etqDecimoDeMilimetros: mm = Valor / 10.0; break;
        case etqDots: mm = Valor / porMm; break;
        }
        switch (Alvo) {
        case etqMilimetros: r = mm; break;
        case etqPolegadas: r = mm / 25.4; break;
        case etqDecimoDeMilimetros: r = mm * 10.0; break;
        case etqDots: break;
        }
    }
    // The default rounding mode: to the nearest, a half to the even neighbour.
    return int(std::nearbyint(r));
}

// An empty answer means the language has no such command, and the block assemblers leave it out.
QString TVUVuETQClass::ComandoAbertura() { return {}; }
QString TVUVuETQClass::ComandoBackFeed() { return {}; }
QString TVUVuETQClass::ComandoDeteccaoEtiqueta() { return {}; }
QString TVUVuETQClass::ComandoGuilhotina() { return {}; }
QString TVUVuETQClass::ComandoDimensoes() { return {}; }
QString TVUVuETQClass::ComandoUnidade() { return {}; }
QString TVUVuETQClass::ComandoTemperatura() { return {}; }
QString TVUVuETQClass::ComandoPaginaDeCodigo() { return {}; }
QString TVUVuETQClass::ComandoResolucao() { return {}; }
QString TVUVuETQClass::ComandoOrigem() { return {}; }
QString TVUVuETQClass::ComandoVelocidade() { return {}; }
QString TVUVuETQClass::ComandoLimparMemoria() { return {}; }
QString TVUVuETQClass::ComandoImprimir() { return {}; }
QString TVUVuETQClass::ComandoAvancarEtiqueta(int) { return {}; }

QString TVUVuETQClass::ConverterNivelCorrecao(int Nivel)
{
    switch (Nivel) {
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("Q");
    case 3: return QStringLiteral("H");
    // Level 0 and any number outside 1 to 3 fall back to "L" instead of being refused.
    default: return QStringLiteral("L");
    }
}

QString TVUVuETQClass::AjustarQuebrasDeLinha(const QString& Texto)
{
    return QuebrasDeLinha(Texto, QStringLiteral("\n"));
}

QString TVUVuETQClass::ComandoCopias(int Copias)
{
    // The base checks the range although it emits nothing: with the default MaxCopias, 1000 copies
    // throw.
    ValidarFaixa(Copias, 1, MaxCopias, QStringLiteral("NumCopias deve ser de 1 a ") + QString::number(MaxCopias));
    return {};
}

QString TVUVuETQClass::ComandosAbrirEtiqueta()
{
    QStringList c;
    auto somar = [&c](const QString& cmd) {
        if (!cmd.isEmpty())
            c << cmd;
    };
    // The order of these calls is the order in which the printer receives the commands; memory is
    // cleared before temperature, resolution, origin, speed and code page are sent.
    somar(ComandoBackFeed());
    somar(ComandoAbertura());
    somar(ComandoDeteccaoEtiqueta());
    somar(ComandoGuilhotina());
    somar(ComandoDimensoes());
    somar(ComandoUnidade());
    if (LimparMemoria)
        somar(ComandoLimparMemoria());
    somar(ComandoTemperatura());
    somar(ComandoResolucao());
    somar(ComandoOrigem());
    somar(ComandoVelocidade());
    if (PaginaDeCodigo != pceNone)
        somar(ComandoPaginaDeCodigo());
    // No break follows the last command, because Imprimir adds one after each block.
    return c.join(QStringLiteral("\r\n"));
}

QString TVUVuETQClass::ComandosFinalizarEtiqueta(int Copias, int Avanco)
{
    // Values below the minimum are replaced, not refused: Copias 0 becomes 1, and a feed of 0 or
    // less takes the driver's own Avanco. Only too many copies can fail the range check in the
    // base ComandoCopias.
    if (Copias < 1)
        Copias = 1;
    if (Avanco <= 0)
        Avanco = this->Avanco;
    QStringList c;
    // A braced list is evaluated left to right, so the copies are checked before the other two
    // commands are built.
    for (const QString& cmd : {ComandoCopias(Copias), ComandoImprimir(), ComandoAvancarEtiqueta(Avanco)})
        if (!cmd.isEmpty())
            c << cmd;
    return c.join(QStringLiteral("\r\n"));
}

// ---- drawing: not implemented in the base ----------------------------------------------------------------------

QString TVUVuETQClass::ComandoImprimirTexto(TVUVuETQOrientacao, const QString&, int, int, int, int, const QString&,
                                            int, bool)
{
    NaoImplementado(QStringLiteral("ComandoImprimirTexto"));
}

QString TVUVuETQClass::ConverterTipoBarras(int Tipo)
{
    // By default the type's number is its code, in plain decimal without padding.
    return QString::number(Tipo);
}

QString TVUVuETQClass::ComandoImprimirBarras(TVUVuETQOrientacao, const QString&, int, int, int, int, const QString&,
                                             int, TVUVuETQBarraExibeCodigo)
{
    NaoImplementado(QStringLiteral("ComandoImprimirBarras"));
}

QString TVUVuETQClass::ComandoImprimirQRCode(int, int, const QString&, int, int, int)
{
    NaoImplementado(QStringLiteral("ComandoImprimirQRCode"));
}

QString TVUVuETQClass::ComandoImprimirLinha(int, int, int, int)
{
    NaoImplementado(QStringLiteral("ComandoImprimirLinha"));
}

QString TVUVuETQClass::ComandoImprimirCaixa(int, int, int, int, int, int, int)
{
    NaoImplementado(QStringLiteral("ComandoImprimirCaixa"));
}

QString TVUVuETQClass::ComandoImprimirImagem(int, int, int, const QString&)
{
    NaoImplementado(QStringLiteral("ComandoImprimirImagem"));
}

QString TVUVuETQClass::ComandoCarregarImagem(const QByteArray&, QString&, bool, const QString&)
{
    // Throws before NomeImagem is assigned, so the caller's name stays as it was.
    NaoImplementado(QStringLiteral("ComandoCarregarImagem"));
}

QString TVUVuETQClass::ComandoApagarImagem(const QString&)
{
    NaoImplementado(QStringLiteral("ComandoApagarImagem"));
}

QString TVUVuETQClass::ComandoGravaRFIDHexaDecimal(const QString&)
{
    NaoImplementado(QStringLiteral("ComandoGravaRFIDHexaDecimal"));
}

QString TVUVuETQClass::ComandoGravaRFIDASCII(const QString&)
{
    NaoImplementado(QStringLiteral("ComandoGravaRFIDASCII"));
}

} // namespace tavoren
