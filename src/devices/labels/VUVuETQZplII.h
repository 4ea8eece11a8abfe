#pragma once
// The ZPL II language: every position and size in dots, field data with its hexadecimal escapes, images in the
// printer's memory, lines ended by CR LF. Its own operations build the parts its drawing commands share, so that a
// dialect (ESC/Label) changes one part for all of them.

#include "VUVuETQClass.h"

namespace tavoren {

class TVUVuETQZplII : public TVUVuETQClass {
public:
    explicit TVUVuETQZplII(TVUVuETQ* Owner);

    QString ComandoAbertura() override;
    QString ComandoBackFeed() override;
    QString ComandoGuilhotina() override;
    QString ComandoTemperatura() override;
    QString ComandoPaginaDeCodigo() override;
    QString ComandoOrigem() override;
    QString ComandoVelocidade() override;
    QString ComandoLimparMemoria() override;
    QString ComandoCopias(int Copias) override;
    QString ComandoImprimir() override;
    QString ComandoAvancarEtiqueta(int Avanco) override;
    QString AjustarQuebrasDeLinha(const QString& Texto) override;
    QString ConverterTipoBarras(int Tipo) override;
    QString ComandoImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                                 int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto, int SubFonte,
                                 bool ImprimirReverso) override;
    QString ComandoImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras, int LarguraBarraLarga,
                                  int LarguraBarraFina, int Vertical, int Horizontal, const QString& Texto,
                                  int AlturaCodBarras, TVUVuETQBarraExibeCodigo ExibeCodigo) override;
    QString ComandoImprimirQRCode(int Vertical, int Horizontal, const QString& Texto, int TamanhoModulo,
                                  int NivelCorrecao, int ModeloQR) override;
    QString ComandoImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura) override;
    QString ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura, int EspessuraVertical,
                                 int EspessuraHorizontal, int Canto) override;
    QString ComandoImprimirImagem(int MultiplicadorImagem, int Vertical, int Horizontal,
                                  const QString& NomeImagem) override;
    QString ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool FormatoAlternativo,
                                  const QString& Formato) override;
    QString ComandoApagarImagem(const QString& NomeImagem) override;
    QString ComandoGravaRFIDHexaDecimal(const QString& Dados) override;
    QString ComandoGravaRFIDASCII(const QString& Dados) override;

    virtual QString ConverterPaginaDeCodigo(TVUVuETQPaginaCodigo Pagina);
    virtual QString ComandoLarguraBarras(int LarguraBarraFina, int LarguraBarraLarga, int Altura);
    virtual QString ComandoCoordenadas(int Vertical, int Horizontal);
    virtual QString ComandoReverso(bool Reverso);
    virtual QString ComandoFonte(const QString& Fonte, int MultiplicadorV, int MultiplicadorH,
                                 TVUVuETQOrientacao Orientacao);
    virtual QString ComandoCor();
    virtual QString ComandoTipoBarras(const QString& TipoBarras, TVUVuETQOrientacao Orientacao, int Altura,
                                      TVUVuETQBarraExibeCodigo ExibeCodigo);
    virtual QString ComandoGrafico(int Altura, int Largura, int Espessura, int Arredondamento);
    // CRC-16/XMODEM of the text's bytes as four upper-case hexadecimal digits.
    virtual QString CalcularCRC(const QString& Texto);

    // "^FD" + the data + "^FS", with "^FH\" in front when a character had to travel as a hexadecimal escape.
    static QString CampoDados(const QString& Dados);
    // The printer memory of images: "R:" while the memory is cleared at each run, "E:" otherwise.
    QString DispositivoImagem() const;
    // The name an image is kept under: eight letters or digits, "." and its extension (a BMP is kept as GRF).
    static QString NomeArquivoImagem(const QString& Nome, QString& Extensao);

protected:
    int Dots(int Valor) const { return ConverterUnidade(etqDots, Valor); }
    static QString LetraOrientacao(TVUVuETQOrientacao Orientacao);
};

} // namespace tavoren
