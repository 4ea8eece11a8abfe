#include "VUVuETQZplII.h"

#include "ImagemMonocromatica.h"
#include "VUVuETQ.h"

namespace tavoren {

namespace {

bool digitoOuMaiuscula(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

int multiplicadorImagem(int Valor)
{
    if (Valor > 10)
        throw EVUVuETQErro(QStringLiteral("Multiplicador Imagem deve ser de 1 a 10"));
    return std::max(Valor, 1);
}

} // namespace

TVUVuETQZplII::TVUVuETQZplII(TVUVuETQ* Owner) : TVUVuETQClass(Owner)
{
    ModeloStr = QStringLiteral("ZPLII");
    MaxCopias = 999;
}

// ---- parts of the commands -------------------------------------------------------------------------------------

QString TVUVuETQZplII::LetraOrientacao(TVUVuETQOrientacao Orientacao)
{
    static const char letras[] = {'N', 'B', 'I', 'R'};
    return QString(QLatin1Char(letras[int(Orientacao)]));
}

QString TVUVuETQZplII::ConverterPaginaDeCodigo(TVUVuETQPaginaCodigo Pagina)
{
    switch (Pagina) {
    case pce437: return QStringLiteral("0");
    case pce850:
    case pce852:
    case pce860: return QStringLiteral("13");
    case pce1250:
    case pce1252: return QStringLiteral("27");
    case pceNone: break;
    }
    return {};
}

QString TVUVuETQZplII::ComandoLarguraBarras(int LarguraBarraFina, int, int Altura)
{
    return QStringLiteral("^BY") + QString::number(LarguraBarraFina) + QStringLiteral(",,") + QString::number(Altura);
}

QString TVUVuETQZplII::ComandoCoordenadas(int Vertical, int Horizontal)
{
    // Checked before the conversion: the printer's limit is on what the layout asked for.
    ValidarFaixa(Vertical, 0, 32000, QStringLiteral("Vertical deve estar entre 0 e 32000"));
    ValidarFaixa(Horizontal, 0, 32000, QStringLiteral("Horizontal deve estar entre 0 e 32000"));
    return QStringLiteral("^FO") + QString::number(Dots(Horizontal)) + QLatin1Char(',') + QString::number(Dots(Vertical));
}

QString TVUVuETQZplII::ComandoReverso(bool Reverso)
{
    return Reverso ? QStringLiteral("^FR") : QString();
}

QString TVUVuETQZplII::ComandoFonte(const QString& Fonte, int MultiplicadorV, int MultiplicadorH,
                                    TVUVuETQOrientacao Orientacao)
{
    if (MultiplicadorV > 32000)
        throw EVUVuETQErro(QStringLiteral("Multiplicador Vertical deve estar entre 10 e 32000"));
    if (MultiplicadorH > 32000)
        throw EVUVuETQErro(QStringLiteral("Multiplicador Horizontal deve estar entre 10 e 32000"));
    const QChar fonte = Fonte.isEmpty() ? QLatin1Char('A') : Fonte.at(0);
    if (!digitoOuMaiuscula(fonte))
        throw EVUVuETQErro(QStringLiteral("Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""));
    return QStringLiteral("^A") + fonte + LetraOrientacao(Orientacao) + QLatin1Char(',')
           + QString::number(std::max(MultiplicadorV, 1)) + QLatin1Char(',')
           + QString::number(std::max(MultiplicadorH, 1));
}

QString TVUVuETQZplII::ComandoCor() { return {}; }

QString TVUVuETQZplII::ComandoTipoBarras(const QString& TipoBarras, TVUVuETQOrientacao Orientacao, int Altura,
                                         TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    const QChar t = TipoBarras.isEmpty() ? QLatin1Char(' ') : TipoBarras.at(0);
    if (!digitoOuMaiuscula(t))
        throw EVUVuETQErro(QStringLiteral("Tipo Cod.Barras deve estar \"0\" a \"9\" ou \"A\" a \"Z\""));
    return QStringLiteral("^B") + TipoBarras + LetraOrientacao(Orientacao) + QLatin1Char(',')
           + QString::number(Dots(Altura)) + QLatin1Char(',') + QLatin1Char(ExibeCodigo == becSIM ? 'Y' : 'N')
           + QStringLiteral(",N");
}

QString TVUVuETQZplII::ComandoGrafico(int Altura, int Largura, int Espessura, int Arredondamento)
{
    return QStringLiteral("^GB") + QString::number(Dots(Largura)) + QLatin1Char(',') + QString::number(Dots(Altura))
           + QLatin1Char(',') + QString::number(std::max(Dots(Espessura), 1)) + QStringLiteral(",B,")
           + QString::number(std::clamp(Arredondamento, 0, 8)) + QStringLiteral("^FS");
}

QString TVUVuETQZplII::CalcularCRC(const QString& Texto)
{
    quint16 crc = 0;
    for (const char b : Texto.toLatin1()) {
        crc ^= quint16(uchar(b)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TVUVuETQZplII::CampoDados(const QString& Dados)
{
    QString r;
    for (QChar c : Dados) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'^' || u == u'~' || u < 32 || u > 127)
            r += QLatin1Char('\\') + QStringLiteral("%1").arg(uint(u & 0xFF), 2, 16, QLatin1Char('0')).toUpper();
        else
            r += c;
    }
    return (r == Dados ? QString() : QStringLiteral("^FH\\")) + QStringLiteral("^FD") + r + QStringLiteral("^FS");
}

QString TVUVuETQZplII::DispositivoImagem() const
{
    return LimparMemoria ? QStringLiteral("R:") : QStringLiteral("E:");
}

QString TVUVuETQZplII::NomeArquivoImagem(const QString& Nome, QString& Extensao)
{
    QString base = Nome;
    const qsizetype ponto = Nome.lastIndexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        Extensao = Nome.mid(ponto + 1, 3).toUpper();
        base = Nome.left(ponto);
    } else {
        Extensao = Extensao.isEmpty() ? QStringLiteral("GRF") : LetrasDigitos(Extensao, 3);
    }
    if (Extensao == QLatin1String("BMP"))
        Extensao = QStringLiteral("GRF");
    return LetrasDigitos(base, 8) + QLatin1Char('.') + Extensao;
}

// ---- settings --------------------------------------------------------------------------------------------------

QString TVUVuETQZplII::ComandoAbertura() { return QStringLiteral("^XA"); }

QString TVUVuETQZplII::ComandoBackFeed()
{
    switch (BackFeed) {
    case bfOn: return QStringLiteral("~JSA");
    case bfOff: return QStringLiteral("~JSO");
    case bfNone: break;
    }
    return {};
}

QString TVUVuETQZplII::ComandoGuilhotina()
{
    return QStringLiteral("^MM") + QLatin1Char(Guilhotina ? 'C' : 'T');
}

QString TVUVuETQZplII::ComandoTemperatura()
{
    ValidarFaixa(Temperatura, 0, 30, QStringLiteral("Temperatura deve ser de 0 a 30"));
    return QStringLiteral("~SD") + Digitos(Temperatura, 2);
}

QString TVUVuETQZplII::ComandoPaginaDeCodigo()
{
    return QStringLiteral("^CI") + ConverterPaginaDeCodigo(PaginaDeCodigo);
}

QString TVUVuETQZplII::ComandoOrigem()
{
    return Origem == ogBottom ? QStringLiteral("^POI") : QStringLiteral("^PON");
}

QString TVUVuETQZplII::ComandoVelocidade()
{
    if (Velocidade <= 0)
        return {};
    if (Velocidade > 12)
        throw EVUVuETQErro(QStringLiteral("Velocidade deve ser de 2 a 12 "));
    return QStringLiteral("^PR") + QString::number(std::max(Velocidade, 2));
}

QString TVUVuETQZplII::ComandoLimparMemoria() { return QStringLiteral("^MCY"); }

QString TVUVuETQZplII::ComandoCopias(int Copias)
{
    TVUVuETQClass::ComandoCopias(Copias);
    return QStringLiteral("^PQ") + QString::number(Copias);
}

QString TVUVuETQZplII::ComandoImprimir() { return QStringLiteral("^XZ"); }

QString TVUVuETQZplII::ComandoAvancarEtiqueta(int Avanco)
{
    return Avanco > 0 ? QStringLiteral("^PH") : QString();
}

QString TVUVuETQZplII::AjustarQuebrasDeLinha(const QString& Texto)
{
    return QuebrasDeLinha(Texto, QStringLiteral("\r\n"));
}

QString TVUVuETQZplII::ConverterTipoBarras(int Tipo)
{
    static const char* tipos[] = {"E", "8", "J", "2", "C", "3", "A", "U", "K", "M", "1"};
    return Tipo >= 0 && Tipo <= 10 ? QLatin1String(tipos[Tipo]) : QString();
}

// ---- drawing ---------------------------------------------------------------------------------------------------

QString TVUVuETQZplII::ComandoImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                                            int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto,
                                            int, bool ImprimirReverso)
{
    if (Texto.size() > 255)
        throw EVUVuETQErro(QStringLiteral("Tamanho máximo para o texto 255 caracteres"));
    return ComandoCoordenadas(Vertical, Horizontal) + ComandoFonte(Fonte, MultiplicadorV, MultiplicadorH, Orientacao)
           + ComandoReverso(ImprimirReverso) + ComandoCor() + CampoDados(Texto);
}

QString TVUVuETQZplII::ComandoImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras,
                                             int LarguraBarraLarga, int LarguraBarraFina, int Vertical,
                                             int Horizontal, const QString& Texto, int AlturaCodBarras,
                                             TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    return ComandoCoordenadas(Vertical, Horizontal) + ComandoCor()
           + ComandoLarguraBarras(LarguraBarraFina, LarguraBarraLarga, AlturaCodBarras)
           + ComandoTipoBarras(TipoBarras, Orientacao, AlturaCodBarras, ExibeCodigo) + CampoDados(Texto);
}

QString TVUVuETQZplII::ComandoImprimirQRCode(int Vertical, int Horizontal, const QString& Texto, int TamanhoModulo,
                                             int NivelCorrecao, int ModeloQR)
{
    return ComandoCoordenadas(Vertical, Horizontal) + ComandoCor() + QStringLiteral("^BQN,") + QString::number(ModeloQR)
           + QLatin1Char(',') + QString::number(TamanhoModulo) + QLatin1Char(',')
           + CampoDados(ConverterNivelCorrecao(NivelCorrecao) + QStringLiteral("A,") + Texto);
}

QString TVUVuETQZplII::ComandoImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura)
{
    return ComandoCoordenadas(Vertical, Horizontal) + ComandoCor()
           + ComandoGrafico(Altura, Largura, std::min(Altura, Largura), 0);
}

QString TVUVuETQZplII::ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura,
                                            int EspessuraVertical, int EspessuraHorizontal, int Canto)
{
    return ComandoCoordenadas(Vertical, Horizontal) + ComandoCor()
           + ComandoGrafico(Altura, Largura, std::max(EspessuraVertical, EspessuraHorizontal), Canto)
           + QStringLiteral("^FS");
}

QString TVUVuETQZplII::ComandoImprimirImagem(int MultiplicadorImagem, int Vertical, int Horizontal,
                                             const QString& NomeImagem)
{
    QString extensao;
    const QString m = QString::number(multiplicadorImagem(MultiplicadorImagem));
    return ComandoCoordenadas(Vertical, Horizontal) + QStringLiteral("^XG") + DispositivoImagem()
           + NomeArquivoImagem(NomeImagem, extensao) + QLatin1Char(',') + m + QLatin1Char(',') + m
           + QStringLiteral("^FS");
}

QString TVUVuETQZplII::ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool,
                                             const QString& Formato)
{
    QString extensao = Formato;
    const QString nome = NomeArquivoImagem(NomeImagem, extensao);
    static const QStringList aceitas = {QStringLiteral("PCX"), QStringLiteral("BMP"), QStringLiteral("GRF"),
                                        QStringLiteral("PNG")};
    if (!aceitas.contains(extensao))
        throw EVUVuETQErro(QStringLiteral("Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"));
    VerificarImagem(Imagem, extensao);
    NomeImagem = nome;
    const QString memoria = DispositivoImagem();
    QString comando;
    if (extensao == QLatin1String("GRF")) {
        TRasterMonocromatico raster;
        if (!RasterBMPMonocromatico(Imagem, raster))
            throw EVUVuETQErro(QStringLiteral("Imagem não é BMP Monocromática"));
        QByteArray pontos = raster.Linhas;
        for (char& b : pontos)
            b = char(~uchar(b));
        comando = QStringLiteral("~DG") + memoria + nome + QLatin1Char(',') + QString::number(pontos.size())
                  + QLatin1Char(',') + QString::number(raster.BytesPorLinha) + QLatin1Char(',')
                  + QString::fromLatin1(pontos.toHex().toUpper());
    } else {
        QString dados = QString::fromLatin1(Imagem);
        qsizetype tamanho = Imagem.size();
        QString codigoFormato = QStringLiteral("B"), codigoTipo = QStringLiteral("X");
        if (extensao == QLatin1String("PNG")) {
            codigoFormato = QStringLiteral("P");
            codigoTipo = QStringLiteral("P");
            const QString base64 = QString::fromLatin1(Imagem.toBase64());
            dados = QStringLiteral(":B64:") + base64 + QLatin1Char(':') + CalcularCRC(base64);
            tamanho += 6;
        }
        comando = QStringLiteral("~DY") + memoria + nome + QLatin1Char(',') + codigoFormato + QLatin1Char(',')
                  + codigoTipo + QLatin1Char(',') + QString::number(tamanho) + QStringLiteral(",0,") + dados;
    }
    return QStringLiteral("^ID") + memoria + nome + QStringLiteral("^FS") + comando;
}

QString TVUVuETQZplII::ComandoApagarImagem(const QString& NomeImagem)
{
    QString comando;
    if (NomeImagem == QLatin1String("*")) {
        comando = QStringLiteral("^ID") + DispositivoImagem() + QStringLiteral("*.*^FS");
    } else {
        QString extensao;
        comando = QStringLiteral("^ID") + DispositivoImagem() + NomeArquivoImagem(NomeImagem, extensao)
                  + QStringLiteral("^FS");
    }
    // Outside a label the deletion is a format of its own.
    if (!Owner().EtiquetaIniciada())
        comando = ComandoAbertura() + comando + ComandoImprimir();
    return comando;
}

QString TVUVuETQZplII::ComandoGravaRFIDHexaDecimal(const QString& Dados)
{
    return QStringLiteral("^RFW,H^FD") + Dados + QStringLiteral("^FS");
}

QString TVUVuETQZplII::ComandoGravaRFIDASCII(const QString& Dados)
{
    return QStringLiteral("^RFW,A^FD") + Dados + QStringLiteral("^FS");
}

} // namespace tavoren
