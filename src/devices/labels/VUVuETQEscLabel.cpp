/*
 * Adapts the ZPL II command builder to ESC/Label by replacing the setting commands and the image
 * load. Methods not overridden here keep their ZPL II form. PNG images get a load command of their
 * own, and any other format is handed to the ZPL II method.
 */
#include "VUVuETQEscLabel.h"

#include "ImagemMonocromatica.h"

namespace tavoren {

namespace {

QString cor(const TVUVuETQCor& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.Vermelho).arg(c.Verde).arg(c.Azul).arg(c.Opacidade);
}

} // namespace

TVUVuETQEscLabel::TVUVuETQEscLabel(TVUVuETQ* Owner) : TVUVuETQZplII(Owner)
{
    // Runs after the ZPL II constructor, so these values replace the ones set there.
    ModeloStr = QStringLiteral("EscLabel");
    MaxCopias = 99999999;
}

QString TVUVuETQEscLabel::ComandoDeteccaoEtiqueta()
{
    // The enum's value is the index, so it must stay within 0 to 2 and in this order.
    static const char letras[] = {'N', 'W', 'M'};
    return QStringLiteral("^S(CLM,D,") + QLatin1Char(letras[int(DeteccaoEtiqueta)]);
}

QString TVUVuETQEscLabel::ComandoDimensoes()
{
    QStringList c;
    const struct {
        int valor;
        char letra;
    } dimensoes[] = {{Dimensoes.DimensaoP, 'P'}, {Dimensoes.DimensaoL, 'L'}, {Dimensoes.DimensaoC, 'C'},
                     {Dimensoes.DimensaoG, 'G'}};
    // A dimension of zero or less is left out. The join puts CR LF only between commands, so a
    // single dimension has none and no dimensions give an empty string.
    for (const auto& d : dimensoes)
        if (d.valor > 0)
            c << QStringLiteral("^S(CLS,") + QLatin1Char(d.letra) + QLatin1Char(',') + QString::number(Dots(d.valor));
    return c.join(QStringLiteral("\r\n"));
}

QString TVUVuETQEscLabel::ComandoTemperatura() { return {}; }

QString TVUVuETQEscLabel::ComandoResolucao()
{
    // Any density other than 300 or 600 is sent as 200. The same number goes into all three
    // commands.
    const QString r = DPI == dpi300 ? QStringLiteral("300") : DPI == dpi600 ? QStringLiteral("600") : QStringLiteral("200");
    return QStringLiteral("^S(CLR,R,") + r + QStringLiteral("\r\n^S(CLR,P,") + r + QStringLiteral("\r\n^S(CLR,Z,") + r;
}

QString TVUVuETQEscLabel::ComandoVelocidade()
{
    // Speeds below 1 yield no command; 1 to 14 are written as they are.
    if (Velocidade < 1)
        return {};
    if (Velocidade > 14)
        throw EVUVuETQErro(QStringLiteral("Velocidade deve ser de 1 a 14"));
    return QStringLiteral("^S(CMP,S,") + QString::number(Velocidade);
}

QString TVUVuETQEscLabel::ComandoCor()
{
    return QStringLiteral("^F(C") + cor(CorFrente) + QStringLiteral(",D,") + cor(CorFundo) + QStringLiteral(",D");
}

QString TVUVuETQEscLabel::ConverterPaginaDeCodigo(TVUVuETQPaginaCodigo Pagina)
{
    return Pagina == pce1250 ? QStringLiteral("31") : TVUVuETQZplII::ConverterPaginaDeCodigo(Pagina);
}

QString TVUVuETQEscLabel::ComandoGravaRFIDHexaDecimal(const QString&) { return {}; }
QString TVUVuETQEscLabel::ComandoGravaRFIDASCII(const QString&) { return {}; }

QString TVUVuETQEscLabel::ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem,
                                                bool FormatoAlternativo, const QString& Formato)
{
    // NomeArquivoImagem works on this copy, so the ZPL II method below still receives the caller's
    // own Formato.
    QString extensao = Formato;
    const QString nome = NomeArquivoImagem(NomeImagem, extensao);
    if (extensao != QLatin1String("PNG"))
        return TVUVuETQZplII::ComandoCarregarImagem(Imagem, NomeImagem, FormatoAlternativo, Formato);
    if (!EhPNG(Imagem))
        throw EVUVuETQErro(QStringLiteral("Imagem não é PNG"));
    // Reached only once the PNG check has passed. The ^ID command removes an image of the same
    // name before ~DY stores the new one, and the size matches the data because fromLatin1 makes
    // one character of each byte.
    NomeImagem = nome;
    // Colour images always go to the printer's memory R:.
    return QStringLiteral("^IDR:") + nome + QStringLiteral("^FS~DYR:") + nome + QStringLiteral(",B,P,")
           + QString::number(Imagem.size()) + QStringLiteral(",0,") + QString::fromLatin1(Imagem);
}

} // namespace tavoren
