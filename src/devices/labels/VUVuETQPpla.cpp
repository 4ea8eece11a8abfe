/*
 * Builds PPLA commands, whose drawing records are runs of fixed-width fields without separators,
 * so a value that outgrows its field would shift everything after it. For that reason the helpers
 * check ranges before they write digits. Positions are converted by ConverterPosicao to tenths of
 * a millimetre or hundredths of an inch, in step with the unit sent by ComandoUnidade.
 * ReversoAtual remembers the reverse mode between texts, so the text commands must reach the
 * printer in the order they were built.
 */
#include "VUVuETQPpla.h"

#include "ImagemMonocromatica.h"

namespace tavoren {

namespace {
// STX opens the commands sent outside the drawing records; CR ends image names and image records.
const QString STX = QStringLiteral("\x02");
const QString CR = QStringLiteral("\r");
} // namespace

TVUVuETQPpla::TVUVuETQPpla(TVUVuETQ* Owner) : TVUVuETQClass(Owner)
{
    Unidade = etqMilimetros;
    ModeloStr = QStringLiteral("PPLA");
    MaxCopias = 9999;
}

// ---- fields ----------------------------------------------------------------------------------------------------

int TVUVuETQPpla::ConverterPosicao(int Valor) const
{
    // Yields hundredths of an inch for inches and tenths of a millimetre for every other unit: 25
    // mm gives 250 and 2 inches give 200. Dots go through millimetres first.
    switch (Unidade) {
    case etqDecimoDeMilimetros: return Valor;
    case etqMilimetros: return Valor * 10;
    case etqPolegadas: return Valor * 100;
    case etqDots: return ConverterUnidade(etqMilimetros, Valor) * 10;
    }
    return Valor;
}

QString TVUVuETQPpla::coordenadas(int Vertical, int Horizontal) const
{
    // The range applies to the converted values, because those fill the four digits: 999 mm
    // becomes 9990 and passes, while 1000 mm becomes 10000 and is refused. Vertical is written
    // first, unlike in EPL2.
    const int v = ConverterPosicao(Vertical), h = ConverterPosicao(Horizontal);
    ValidarFaixa(v, 0, 9999, QStringLiteral("Vertical deve ser de 0 a 9999"));
    ValidarFaixa(h, 0, 9999, QStringLiteral("Horizontal deve ser de 0 a 9999"));
    return Digitos(v, 4) + Digitos(h, 4);
}

QString TVUVuETQPpla::rotacao(TVUVuETQOrientacao Orientacao)
{
    // The printer counts orientations from 1, so enum value 0 gives "1".
    return QString::number(int(Orientacao) + 1);
}

QString TVUVuETQPpla::multiplicador(int Valor)
{
    // A negative value would break the one-character field: refused as the printer's limit is.
    if (Valor < 0 || Valor >= 24)
        throw EVUVuETQErro(QStringLiteral("Informe um valor entre 0 e 24"));
    // One character holds the whole range: 0 to 9 stay digits, 10 becomes A and 23, the largest
    // accepted, becomes N.
    if (Valor < 10)
        return QString::number(Valor);
    return QString(QChar(char16_t(u'A' + Valor - 10)));
}

QString TVUVuETQPpla::tamanho(int Largura, int Altura)
{
    ValidarFaixa(Largura, 0, 999, QStringLiteral("Largura deve ser de 0 a 999"));
    ValidarFaixa(Altura, 0, 999, QStringLiteral("Altura deve ser de 0 a 999"));
    return Digitos(Largura, 3) + Digitos(Altura, 3);
}

QString TVUVuETQPpla::nomeImagem(const QString& Nome)
{
    // Loading, printing and deleting all shorten the name here, so that they agree on the stored
    // image.
    return LetrasDigitos(Nome, 16);
}

// ---- settings --------------------------------------------------------------------------------------------------

QString TVUVuETQPpla::ComandoAbertura() { return STX + QLatin1Char('L'); }

QString TVUVuETQPpla::ComandoGuilhotina()
{
    return STX + QLatin1Char('V') + QLatin1Char(Guilhotina ? '1' : '0');
}

QString TVUVuETQPpla::ComandoUnidade()
{
    // Must match ConverterPosicao: only inches are sent as 'n', and dots count as metric because
    // they are converted through millimetres.
    return STX + QLatin1Char(Unidade == etqPolegadas ? 'n' : 'm');
}

QString TVUVuETQPpla::ComandoTemperatura()
{
    ValidarFaixa(Temperatura, 0, 20, QStringLiteral("Temperatura deve ser de 0 a 20"));
    // Zero is within the range but sends no heat command.
    if (Temperatura == 0)
        return {};
    return QLatin1Char('H') + Digitos(Temperatura, 2);
}

QString TVUVuETQPpla::ComandoPaginaDeCodigo()
{
    // Every code page other than pce437 is sent as '2'.
    return STX + QStringLiteral("KI<") + QLatin1Char(PaginaDeCodigo == pce437 ? '0' : '2');
}

QString TVUVuETQPpla::ComandoResolucao() { return QStringLiteral("D11"); }

QString TVUVuETQPpla::ComandoVelocidade()
{
    if (Velocidade < 1)
        return {};
    if (Velocidade > 4)
        throw EVUVuETQErro(QStringLiteral("Velocidade deve ser de 1 a 4 "));
    // Speeds 1 to 4 become the letters A to D, so speed 3 gives PC.
    return QLatin1Char('P') + QChar(char16_t(u'A' + Velocidade - 1));
}

QString TVUVuETQPpla::ComandoLimparMemoria() { return STX + QLatin1Char('Q'); }

QString TVUVuETQPpla::ComandoCopias(int Copias)
{
    // Called for its effects only, before the field is built; its result is dropped.
    TVUVuETQClass::ComandoCopias(Copias);
    return QLatin1Char('Q') + Digitos(Copias, 4);
}

QString TVUVuETQPpla::ComandoImprimir() { return QStringLiteral("E"); }

QString TVUVuETQPpla::ComandoAvancarEtiqueta(int Avanco)
{
    if (Avanco <= 0)
        return {};
    return STX + QLatin1Char('f') + Digitos(Avanco, 3);
}

QString TVUVuETQPpla::ComandosFinalizarEtiqueta(int Copias, int Avanco)
{
    // The printer's stop position is always sent: 220 plus the feed asked for.
    ValidarFaixa(Avanco, 0, 779, QStringLiteral("Avanço de Etiquetas deve ser de 0 a 779"));
    // The upper limit of 779 keeps the sum at 999 or less, the most that the three digits of
    // ComandoAvancarEtiqueta can hold.
    return TVUVuETQClass::ComandosFinalizarEtiqueta(Copias, Avanco + 220);
}

QString TVUVuETQPpla::AjustarQuebrasDeLinha(const QString& Texto)
{
    return QuebrasDeLinha(Texto, CR);
}

QString TVUVuETQPpla::ConverterTipoBarras(int Tipo)
{
    // Upper-case letters only: ComandoImprimirBarras later picks the case itself. Kinds 2 and 10
    // have an empty entry.
    static const char* tipos[] = {"F", "G", "", "D", "E", "A", "O", "B", "I", "K", ""};
    return Tipo >= 0 && Tipo <= 10 ? QLatin1String(tipos[Tipo]) : QString();
}

// ---- drawing ---------------------------------------------------------------------------------------------------

QString TVUVuETQPpla::ComandoImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                                           int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto,
                                           int SubFonte, bool ImprimirReverso)
{
    if (Texto.size() > 255)
        throw EVUVuETQErro(QStringLiteral("Tamanho máximo para o texto 255 caracteres"));
    const QChar fonte = Fonte.isEmpty() ? QLatin1Char('0') : Fonte.at(0);
    if (fonte < QLatin1Char('0') || fonte > QLatin1Char('9'))
        throw EVUVuETQErro(QStringLiteral("Fonte deve ser de 0 a 9"));
    // Only font 9 has subfonts. For the others SubFonte is neither checked nor used, and the field
    // is filled with zeros to keep its width.
    QString subFonte = QStringLiteral("000");
    if (fonte == QLatin1Char('9')) {
        ValidarFaixa(SubFonte, 0, 999, QStringLiteral("Subfonte deve ser de 0 a 999"));
        subFonte = Digitos(SubFonte, 3);
    }
    const QString corpo = rotacao(Orientacao) + fonte + multiplicador(MultiplicadorH) + multiplicador(MultiplicadorV)
                          + subFonte + coordenadas(Vertical, Horizontal) + Texto.left(255);
    // Every check passed: only now may the mode change be remembered.
    QString modo;
    // The mode command goes out only on a change: two reverse texts in a row give A5 before the
    // first and nothing before the second, and the next normal text starts with A1. Dropping a
    // returned string would leave ReversoAtual out of step with the printer.
    if (ImprimirReverso != ReversoAtual) {
        ReversoAtual = ImprimirReverso;
        modo = (ImprimirReverso ? QStringLiteral("A5") : QStringLiteral("A1")) + QStringLiteral("\r\n");
    }
    return modo + corpo;
}

QString TVUVuETQPpla::ComandoImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras,
                                            int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal,
                                            const QString& Texto, int AlturaCodBarras,
                                            TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    const QChar t = TipoBarras.isEmpty() ? QLatin1Char('a') : TipoBarras.at(0);
    const bool letra = (t >= QLatin1Char('A') && t <= QLatin1Char('T')) || (t >= QLatin1Char('a') && t <= QLatin1Char('t'));
    if (!letra)
        throw EVUVuETQErro(QStringLiteral("Tipo Cod.Barras deve ser de \"A\" a \"T\""));
    // The case of the letter tells the printer whether to print the readable text: lower case for
    // becNAO, upper case for any other value. The case given by the caller is therefore lost.
    const QChar tipo = ExibeCodigo == becNAO ? t.toLower() : t.toUpper();
    // Converted before the check, so the limit of 999 is in printer units: 99 mm gives 990 and
    // passes, 100 mm gives 1000 and is refused.
    const int altura = ConverterPosicao(AlturaCodBarras);
    ValidarFaixa(altura, 0, 999, QStringLiteral("Altura Barras deve ser de 0 a 999"));
    return rotacao(Orientacao) + tipo + multiplicador(LarguraBarraLarga) + multiplicador(LarguraBarraFina)
           + Digitos(altura, 3) + coordenadas(Vertical, Horizontal) + Texto.left(255);
}

QString TVUVuETQPpla::ComandoImprimirQRCode(int Vertical, int Horizontal, const QString& Texto, int TamanhoModulo,
                                            int NivelCorrecao, int ModeloQR)
{
    // The same size character is used twice in the record; a module size of 12 gives CC.
    const QString tamanho = multiplicador(TamanhoModulo);
    return QStringLiteral("1W1D") + tamanho + tamanho + QStringLiteral("000") + coordenadas(Vertical, Horizontal)
           + QString::number(ModeloQR) + QLatin1Char(',') + ConverterNivelCorrecao(NivelCorrecao)
           + QStringLiteral("A,") + Texto;
}

QString TVUVuETQPpla::ComandoImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura)
{
    return rotacao(orNormal) + QStringLiteral("X11000") + coordenadas(Vertical, Horizontal) + QLatin1Char('L')
           + tamanho(Largura, Altura);
}

QString TVUVuETQPpla::ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura,
                                           int EspessuraVertical, int EspessuraHorizontal, int)
{
    ValidarFaixa(EspessuraHorizontal, 0, 999, QStringLiteral("Espessura Horizontal deve ser de 0 a 999"));
    ValidarFaixa(EspessuraVertical, 0, 999, QStringLiteral("Espessura Vertical deve ser de 0 a 999"));
    // The horizontal thickness is written before the vertical one, the reverse of the parameter
    // order.
    return rotacao(orNormal) + QStringLiteral("X11000") + coordenadas(Vertical, Horizontal) + QLatin1Char('B')
           + tamanho(Largura, Altura) + Digitos(EspessuraHorizontal, 3) + Digitos(EspessuraVertical, 3);
}

QString TVUVuETQPpla::ComandoImprimirImagem(int MultiplicadorImagem, int Vertical, int Horizontal,
                                            const QString& NomeImagem)
{
    if (MultiplicadorImagem > 99)
        throw EVUVuETQErro(QStringLiteral("Multiplicador Imagem deve ser de 0 a 99"));
    // Zero and negative multipliers are raised to 1; 99 is the most that two digits can hold.
    return QStringLiteral("1Y") + Digitos(std::max(MultiplicadorImagem, 1), 2) + QStringLiteral("000")
           + coordenadas(Vertical, Horizontal) + nomeImagem(NomeImagem);
}

QString TVUVuETQPpla::ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool FormatoAlternativo,
                                            const QString& Formato)
{
    // Takes the last three letters in upper case, so "image/bmp" is read as BMP; an empty format
    // also means BMP.
    const QString formato = Formato.isEmpty() ? QStringLiteral("BMP") : Formato.right(3).toUpper();
    QChar letra;
    QByteArray dados;
    if (formato == QLatin1String("PCX")) {
        VerificarImagem(Imagem, formato);
        letra = QLatin1Char('p');
    } else if (formato == QLatin1String("BMP")) {
        VerificarImagem(Imagem, formato);
        letra = QLatin1Char('F');
        TRasterMonocromatico raster;
        if (!RasterBMPMonocromatico(Imagem, raster))
            throw EVUVuETQErro(QStringLiteral("Imagem não é BMP Monocromática"));
        // Records bottom row first: "80", the row's length and its bytes in hexadecimal; then the end record.
        const QByteArray tamanhoLinha = QByteArray::number(raster.BytesPorLinha, 16).rightJustified(2, '0').toUpper();
        // The length is in hexadecimal, so 16 bytes are written as 10. A two-byte row FF 00 is
        // inverted to 00 FF in the normal format and gives 800200FF; with FormatoAlternativo it
        // stays as read and gives 8002FF00.
        for (int y = raster.Altura - 1; y >= 0; --y) {
            QByteArray linha = raster.Linha(y);
            if (!FormatoAlternativo)
                for (char& b : linha)
                    b = char(~uchar(b));
            dados += "80" + tamanhoLinha + linha.toHex().toUpper() + '\r';
        }
        dados += "FFFF\r";
    } else if (formato == QLatin1String("IMG")) {
        letra = QLatin1Char('i');
    } else if (formato == QLatin1String("HEX")) {
        letra = QLatin1Char('F');
    } else {
        throw EVUVuETQErro(QStringLiteral("Formato de Imagem deve ser: BMP, PCX, IMG ou HEX, e Monocromática"));
    }
    // Turns 'p' and 'i' into capitals; 'F' is one already, so for BMP the alternative format shows
    // only in the uninverted rows.
    if (FormatoAlternativo)
        letra = letra.toUpper();
    // Only BMP fills dados. The other formats leave it empty, and their bytes go out unchanged.
    if (dados.isEmpty())
        dados = Imagem;
    // The caller gets the stored name back, and must use one that shortens to the same result when
    // printing or deleting.
    NomeImagem = nomeImagem(NomeImagem);
    return STX + QStringLiteral("IA") + letra + NomeImagem + CR + QString::fromLatin1(dados);
}

QString TVUVuETQPpla::ComandoApagarImagem(const QString& NomeImagem)
{
    // The asterisk selects the command that clears all images; it carries no name and so no
    // closing CR.
    if (NomeImagem == QLatin1String("*"))
        return STX + QStringLiteral("qA");
    return STX + QStringLiteral("xAG") + nomeImagem(NomeImagem) + CR;
}

} // namespace tavoren
