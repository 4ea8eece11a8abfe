/*
 * Builds EPL2 command strings from the label settings and drawing requests, and returns them
 * without sending anything. The drawing methods take their position from coordenadas, which
 * converts to dots and writes horizontal before vertical, and quote their texts through
 * TextoEntreAspas. Image names go through the same eight-character LetrasDigitos call for loading,
 * printing and deleting, so one name leads to the same stored image each time. Only the image load
 * and delete commands contain their own LF; the other strings come back without a line end.
 */
#include "VUVuETQEpl2.h"

#include "ImagemMonocromatica.h"

namespace tavoren {

namespace {

QString rotacao(TVUVuETQOrientacao Orientacao)
{
    // Indexed by the enum's value, so that must stay within 0 to 3. The digits run the other way
    // round from the enum: value 1 gives '3' and value 3 gives '1', while 0 and 2 keep their own
    // digit.
    static const char letras[] = {'0', '3', '2', '1'};
    return QString(QLatin1Char(letras[int(Orientacao)]));
}

QString multiplicador(int Valor)
{
    if (Valor < 1 || Valor > 24)
        throw EVUVuETQErro(QStringLiteral("Multiplicador deve ser de 1 a 24"));
    return QString::number(Valor);
}

QString aspas(const QString& Nome)
{
    return QLatin1Char('"') + Nome + QLatin1Char('"');
}

} // namespace

TVUVuETQEpl2::TVUVuETQEpl2(TVUVuETQ* Owner) : TVUVuETQClass(Owner)
{
    // Starting values for inherited fields, set after the base constructor has run so that they
    // replace whatever it put there.
    Unidade = etqDots;
    ModeloStr = QStringLiteral("EPL2");
    MaxCopias = 65535;
}

QString TVUVuETQEpl2::coordenadas(int Vertical, int Horizontal) const
{
    // The parameters come vertical first but the field is written horizontal first: 10 dots down
    // and 20 dots across give 20,10.
    return QString::number(dots(Horizontal)) + QLatin1Char(',') + QString::number(dots(Vertical));
}

QString TVUVuETQEpl2::TextoEntreAspas(const QString& Texto)
{
    if (Texto.startsWith(QLatin1Char('"')))
        return Texto;
    QString r = Texto;
    // Backslashes must be doubled before the quotation marks are escaped. In the other order the
    // backslash added in front of each mark would be doubled too, and the mark would end the text
    // early.
    r.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    r.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return aspas(r);
}

// ---- settings --------------------------------------------------------------------------------------------------

QString TVUVuETQEpl2::ComandoAbertura() { return QStringLiteral("R0,0"); }

QString TVUVuETQEpl2::ComandoBackFeed()
{
    switch (BackFeed) {
    case bfOn: return QStringLiteral("JF");
    case bfOff: return QStringLiteral("JB");
    // bfNone leaves the switch and returns an empty string, meaning no command, unlike bfOff,
    // which sends JB.
    case bfNone: break;
    }
    return {};
}

QString TVUVuETQEpl2::ComandoGuilhotina()
{
    return Guilhotina ? QStringLiteral("OC") : QStringLiteral("O");
}

QString TVUVuETQEpl2::ComandoTemperatura()
{
    ValidarFaixa(Temperatura, 0, 15, QStringLiteral("Temperatura deve ser de 0 a 15"));
    return QLatin1Char('D') + QString::number(Temperatura);
}

QString TVUVuETQEpl2::ComandoPaginaDeCodigo()
{
    // The enum's value is the index, so the entries must keep the enum's order. The first entry is
    // empty and yields a bare I.
    static const char* paginas[] = {"", "8,0,001", "8,1,001", "8,2,001", "8,3,001", "8,B,001", "8,A,001"};
    return QLatin1Char('I') + QLatin1String(paginas[int(PaginaDeCodigo)]);
}

QString TVUVuETQEpl2::ComandoOrigem()
{
    return Origem == ogTop ? QStringLiteral("ZT") : QStringLiteral("ZB");
}

QString TVUVuETQEpl2::ComandoVelocidade()
{
    // A negative speed means none was chosen and yields no command; 0 is a real speed here and
    // gives S0.
    if (Velocidade < 0)
        return {};
    if (Velocidade > 6)
        throw EVUVuETQErro(QStringLiteral("Velocidade deve ser de 0 a 6"));
    return QLatin1Char('S') + QString::number(Velocidade);
}

QString TVUVuETQEpl2::ComandoLimparMemoria() { return QStringLiteral("N"); }

QString TVUVuETQEpl2::ComandoCopias(int Copias)
{
    // The base result is dropped. The call comes first so that an exception from it stops the
    // command before it is built.
    TVUVuETQClass::ComandoCopias(Copias);
    return QLatin1Char('P') + QString::number(Copias);
}

QString TVUVuETQEpl2::ConverterTipoBarras(int Tipo)
{
    static const char* tipos[] = {"E30", "E80", "", "2", "1", "3", "9", "UA0", "K", "L", ""};
    // Kinds 2 and 10 have an empty entry, and a number outside 0 to 10 gives an empty string too,
    // so the caller sees the same result for both.
    return Tipo >= 0 && Tipo <= 10 ? QLatin1String(tipos[Tipo]) : QString();
}

// ---- drawing ---------------------------------------------------------------------------------------------------

QString TVUVuETQEpl2::ComandoImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                                           int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto,
                                           int, bool ImprimirReverso)
{
    // Only the first character of the font counts, and an empty font means '3'. The range check
    // runs before '0' is turned into '3', so "0" is accepted as another way to ask for the
    // default.
    QChar fonte = Fonte.isEmpty() ? QLatin1Char('3') : Fonte.at(0);
    if (fonte < QLatin1Char('0') || fonte > QLatin1Char('5'))
        throw EVUVuETQErro(QStringLiteral("Fonte deve ser de \"0\" a \"5\""));
    if (fonte == QLatin1Char('0'))
        fonte = QLatin1Char('3');
    // Font 5 has upper-case letters only.
    const QString texto = fonte == QLatin1Char('5') ? Texto.toUpper() : Texto;
    // With 10 dots down, 20 across, orientation value 0, no font, both multipliers 1 and no
    // reverse, the text Abc gives A20,10,0,3,1,1,N,"Abc".
    return QLatin1Char('A') + coordenadas(Vertical, Horizontal) + QLatin1Char(',') + rotacao(Orientacao)
           + QLatin1Char(',') + fonte + QLatin1Char(',') + multiplicador(MultiplicadorH) + QLatin1Char(',')
           + multiplicador(MultiplicadorV) + QLatin1Char(',') + QLatin1Char(ImprimirReverso ? 'R' : 'N')
           + QLatin1Char(',') + TextoEntreAspas(texto);
}

QString TVUVuETQEpl2::ComandoImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras,
                                            int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal,
                                            const QString& Texto, int AlturaCodBarras,
                                            TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    // The narrow bar's limit of the kind first: EAN, UPC and German Post codes take 2 to 4 dots, the last 3 to 4.
    static const QStringList estreitos = QStringLiteral("E80;E82;E85;E30;E32;E35;UA0;UA2;UA5;UE0;UE2;UE5;2G")
                                             .split(QLatin1Char(';'));
    // Kinds not in the list take 1 to 10 dots. The match is exact, including case: E30 with a
    // narrow bar of 5 is refused, while kind 3 accepts it.
    int minimo = 1, maximo = 10;
    if (estreitos.contains(TipoBarras)) {
        minimo = TipoBarras == QLatin1String("2G") ? 3 : 2;
        maximo = 4;
    }
    if (LarguraBarraFina < minimo || LarguraBarraFina > maximo)
        throw EVUVuETQErro(QStringLiteral("Barra Fina para o Cod.Barras %1 deve ser de %2 a %3")
                               .arg(TipoBarras)
                               .arg(minimo)
                               .arg(maximo));
    ValidarFaixa(LarguraBarraFina, 1, 10, QStringLiteral("Barra Fina deve ser de 1 a 10"));
    ValidarFaixa(LarguraBarraLarga, 2, 30, QStringLiteral("Barra Larga deve ser de 2 a 30"));
    if (LarguraBarraLarga < LarguraBarraFina)
        throw EVUVuETQErro(QStringLiteral("Barra Fina deve ser inferior ou Igual a Barra Larga"));
    // The narrow width is written before the wide one, the reverse of the parameter order. The
    // height is converted to dots, but the two bar widths are written as given.
    return QLatin1Char('B') + coordenadas(Vertical, Horizontal) + QLatin1Char(',') + rotacao(Orientacao)
           + QLatin1Char(',') + TipoBarras + QLatin1Char(',') + QString::number(LarguraBarraFina) + QLatin1Char(',')
           + QString::number(LarguraBarraLarga) + QLatin1Char(',') + QString::number(dots(AlturaCodBarras))
           + QLatin1Char(',') + QLatin1Char(ExibeCodigo == becSIM ? 'B' : 'N') + QLatin1Char(',')
           + TextoEntreAspas(Texto);
}

QString TVUVuETQEpl2::ComandoImprimirQRCode(int Vertical, int Horizontal, const QString& Texto, int TamanhoModulo,
                                            int NivelCorrecao, int ModeloQR)
{
    // TamanhoModulo does not pass through dots(), so it does not follow the unit of the positions:
    // size 4 with model 2 gives ,Q,m2,s4.
    return QLatin1Char('b') + coordenadas(Vertical, Horizontal) + QStringLiteral(",Q,m") + QString::number(ModeloQR)
           + QStringLiteral(",s") + QString::number(TamanhoModulo) + QStringLiteral(",e")
           + ConverterNivelCorrecao(NivelCorrecao) + QStringLiteral(",iA,") + TextoEntreAspas(Texto);
}

QString TVUVuETQEpl2::ComandoImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura)
{
    return QStringLiteral("LO") + coordenadas(Vertical, Horizontal) + QLatin1Char(',') + QString::number(dots(Largura))
           + QLatin1Char(',') + QString::number(dots(Altura));
}

QString TVUVuETQEpl2::ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura,
                                           int EspessuraVertical, int EspessuraHorizontal, int)
{
    // The command has one thickness for all four sides, so the larger of the two is used, raised
    // to 1 dot when the conversion gives 0.
    const int espessura = std::max(dots(std::max(EspessuraVertical, EspessuraHorizontal)), 1);
    // The box is written by its two opposite corners, not by its size as a line is. In dots, 10
    // down, 20 across, width 100, height 50 and thickness 0 give X20,10,1,120,60.
    return QLatin1Char('X') + coordenadas(Vertical, Horizontal) + QLatin1Char(',') + QString::number(espessura)
           + QLatin1Char(',') + QString::number(dots(Horizontal + Largura)) + QLatin1Char(',')
           + QString::number(dots(Vertical + Altura));
}

QString TVUVuETQEpl2::ComandoImprimirImagem(int, int Vertical, int Horizontal, const QString& NomeImagem)
{
    return QStringLiteral("GG") + coordenadas(Vertical, Horizontal) + QLatin1Char(',') + aspas(LetrasDigitos(NomeImagem, 8));
}

QString TVUVuETQEpl2::ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool,
                                            const QString& Formato)
{
    // The last three letters decide, so both "pcx" and "image/pcx" are read as PCX, and an empty
    // format counts as PCX too.
    const QString formato = Formato.isEmpty() ? QStringLiteral("PCX") : Formato.right(3).toUpper();
    if (formato != QLatin1String("PCX") || !EhPCXMonocromatico(Imagem))
        throw EVUVuETQErro(QStringLiteral("Imagem não é PCX Monocromática"));
    // Hands the stored name back to the caller through the reference; a refused image throws
    // before this point.
    NomeImagem = LetrasDigitos(NomeImagem, 8);
    const QString apagar = QStringLiteral("GK") + aspas(NomeImagem) + QLatin1Char('\n');
    // The erase goes out twice ahead of GM, so the new data follows the removal of an image with
    // the same name. The size counts bytes, and fromLatin1 makes one character of each byte, so
    // the two agree only if the string is later written as Latin-1.
    return apagar + apagar + QStringLiteral("GM") + aspas(NomeImagem) + QString::number(Imagem.size())
           + QLatin1Char('\n') + QString::fromLatin1(Imagem);
}

QString TVUVuETQEpl2::ComandoApagarImagem(const QString& NomeImagem)
{
    // The asterisk stands for all images and bypasses LetrasDigitos, which handles ordinary names;
    // this form is sent once, not twice.
    if (NomeImagem == QLatin1String("*"))
        return QStringLiteral("GK") + aspas(QStringLiteral("*")) + QLatin1Char('\n');
    const QString apagar = QStringLiteral("GK") + aspas(LetrasDigitos(NomeImagem, 8)) + QLatin1Char('\n');
    return apagar + apagar;
}

} // namespace tavoren
