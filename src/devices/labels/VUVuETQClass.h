#pragma once
// The label printers' driver base: the settings a language reads, the enumerations whose ordinals the drivers map
// to their command letters, the unit conversion, the opening and closing blocks of a label, and the default of each
// drawing command (refused as not implemented until a language's driver builds it). Commands are byte strings held
// one character per byte; an empty command is no command.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tavoren {

class TVUVuETQ;

enum TVUVuETQModelo { etqNenhum, etqPpla, etqPplb, etqZPLII, etqEpl2, etqEscLabel };
enum TVUVuETQUnidade { etqMilimetros, etqPolegadas, etqDots, etqDecimoDeMilimetros };
enum TVUVuETQDPI { dpi203, dpi300, dpi600 };
enum TVUVuETQOrientacao { orNormal, or270, or180, or90 };
enum TVUVuETQBarraExibeCodigo { becPadrao, becSIM, becNAO };
enum TVUVuETQBackFeed { bfNone, bfOn, bfOff };
enum TVUVuETQOrigem { ogNone, ogTop, ogBottom };
enum TVUVuETQPaginaCodigo { pceNone, pce437, pce850, pce852, pce860, pce1250, pce1252 };
enum TVUVuETQDeteccaoEtiqueta { mdeNone, mdeGap, mdeBlackMark };

// The values' names as the log writes them ("etqPpla", "orNormal", "becSIM").
QString NomeModelo(TVUVuETQModelo Valor);
QString NomeOrientacao(TVUVuETQOrientacao Valor);
QString NomeExibeCodigo(TVUVuETQBarraExibeCodigo Valor);

// Every failure of the label layer: a refused value, a command a language lacks, a printer of another kind.
class EVUVuETQErro : public std::runtime_error {
public:
    explicit EVUVuETQErro(const QString& Mensagem)
        : std::runtime_error(Mensagem.toStdString()), m_mensagem(Mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A colour with its opacity; `Cor` holds red in the low byte, green in the second, blue in the third.
class TVUVuETQCor {
public:
    quint8 Azul = 0;
    quint8 Verde = 0;
    quint8 Opacidade = 0;
    quint8 Vermelho = 0;
    int Cor() const { return m_cor; }
    void SetCor(int Valor);

private:
    int m_cor = 0;
};

// The label's lengths in the component's unit; 0 or less is not set.
struct TVUVuETQDimensoes {
    int DimensaoL = -1;
    int DimensaoG = -1;
    int DimensaoC = -1;
    int DimensaoP = -1;
};

// The command blocks of a print run; an empty block is never kept (Add answers -1).
class TVUVuETQCmdList {
public:
    int Add(const QString& Bloco);
    void Insert(int Posicao, const QString& Bloco);
    void Clear() { m_blocos.clear(); }
    int Count() const { return int(m_blocos.size()); }
    const QStringList& Blocos() const { return m_blocos; }

private:
    QStringList m_blocos;
};

class TVUVuETQClass {
public:
    // Only the component makes drivers: any other owner is refused.
    explicit TVUVuETQClass(TVUVuETQ* Owner);
    virtual ~TVUVuETQClass() = default;
    TVUVuETQClass(const TVUVuETQClass&) = delete;
    TVUVuETQClass& operator=(const TVUVuETQClass&) = delete;

    bool LimparMemoria = true;
    TVUVuETQOrigem Origem = ogNone;
    TVUVuETQDeteccaoEtiqueta DeteccaoEtiqueta = mdeGap;
    TVUVuETQBackFeed BackFeed = bfNone;
    bool Guilhotina = false;
    TVUVuETQPaginaCodigo PaginaDeCodigo = pceNone;
    TVUVuETQUnidade Unidade = etqDecimoDeMilimetros;
    int Temperatura = 10;
    int Velocidade = -1;  // below 1: no speed command
    TVUVuETQDPI DPI = dpi203;
    int Avanco = 0;
    TVUVuETQCor CorFrente;
    TVUVuETQCor CorFundo;
    TVUVuETQDimensoes Dimensoes;
    QString ModeloStr = QStringLiteral("Não Definida");
    int MaxCopias = 999;

    TVUVuETQ& Owner() const { return *m_owner; }

    // `Valor` in `Unidade` converted to `Alvo`, rounded to the nearest integer with halves to the even neighbour.
    virtual int ConverterUnidade(TVUVuETQUnidade Alvo, int Valor) const;
    virtual QString ComandoAbertura();
    virtual QString ComandoBackFeed();
    virtual QString ComandoDeteccaoEtiqueta();
    virtual QString ComandoGuilhotina();
    virtual QString ComandoDimensoes();
    virtual QString ComandoUnidade();
    virtual QString ComandoTemperatura();
    virtual QString ComandoPaginaDeCodigo();
    virtual QString ComandoResolucao();
    virtual QString ComandoOrigem();
    virtual QString ComandoVelocidade();
    virtual QString ConverterNivelCorrecao(int Nivel);
    // CR LF and CR become LF, and LF the language's terminator; a blank text stays as it is.
    virtual QString AjustarQuebrasDeLinha(const QString& Texto);
    virtual QString ComandoLimparMemoria();
    virtual QString ComandoCopias(int Copias);
    virtual QString ComandoImprimir();
    virtual QString ComandoAvancarEtiqueta(int Avanco);
    virtual QString ComandosAbrirEtiqueta();
    virtual QString ComandosFinalizarEtiqueta(int Copias, int Avanco);
    virtual QString ComandoImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                                         int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto,
                                         int SubFonte, bool ImprimirReverso);
    virtual QString ConverterTipoBarras(int Tipo);
    virtual QString ComandoImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras,
                                          int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal,
                                          const QString& Texto, int AlturaCodBarras,
                                          TVUVuETQBarraExibeCodigo ExibeCodigo);
    virtual QString ComandoImprimirQRCode(int Vertical, int Horizontal, const QString& Texto, int TamanhoModulo,
                                          int NivelCorrecao, int ModeloQR);
    virtual QString ComandoImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura);
    virtual QString ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura,
                                         int EspessuraVertical, int EspessuraHorizontal, int Canto);
    virtual QString ComandoImprimirImagem(int MultiplicadorImagem, int Vertical, int Horizontal,
                                          const QString& NomeImagem);
    // `Imagem` is the file's bytes; `NomeImagem` comes back as the printer stores it.
    virtual QString ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool FormatoAlternativo,
                                          const QString& Formato);
    virtual QString ComandoApagarImagem(const QString& NomeImagem);
    virtual QString ComandoGravaRFIDHexaDecimal(const QString& Dados);
    virtual QString ComandoGravaRFIDASCII(const QString& Dados);

protected:
    [[noreturn]] void NaoImplementado(const QString& Metodo) const;
    // Throws the message when `Valor` lies outside `Minimo`..`Maximo`.
    static void ValidarFaixa(int Valor, int Minimo, int Maximo, const QString& Mensagem);
    // A monochrome image of the format ("PCX", "PNG", "BMP"); any other format passes unexamined.
    static void VerificarImagem(const QByteArray& Imagem, const QString& Formato);
    // The line breaks of `Texto` with `Terminador` as the language's.
    static QString QuebrasDeLinha(const QString& Texto, const QString& Terminador);
    // The letters and digits of `Nome`, the first `Maximo`, in upper case.
    static QString LetrasDigitos(const QString& Nome, int Maximo);
    // `Valor` in decimal with at least `Digitos` digits (leading zeros).
    static QString Digitos(int Valor, int Digitos);
    // Dots per inch of `DPI`.
    int PontosPorPolegada() const;

private:
    TVUVuETQ* m_owner;
};

} // namespace tavoren
