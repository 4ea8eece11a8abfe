#pragma once
// The PPLA language: positions in tenths of a millimetre (or hundredths of an inch), fixed-width fields, STX
// setting commands, lines ended by CR.

#include "VUVuETQClass.h"

namespace tavoren {

class TVUVuETQPpla : public TVUVuETQClass {
public:
    explicit TVUVuETQPpla(TVUVuETQ* Owner);

    // The print mode last sent, so that the mode command goes only when it changes; lives as long as the driver.
    bool ReversoAtual = false;

    QString ComandoAbertura() override;
    QString ComandoGuilhotina() override;
    QString ComandoUnidade() override;
    QString ComandoTemperatura() override;
    QString ComandoPaginaDeCodigo() override;
    QString ComandoResolucao() override;
    QString ComandoVelocidade() override;
    QString ComandoLimparMemoria() override;
    QString ComandoCopias(int Copias) override;
    QString ComandoImprimir() override;
    QString ComandoAvancarEtiqueta(int Avanco) override;
    QString ComandosFinalizarEtiqueta(int Copias, int Avanco) override;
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

    // A position or height in the language's unit.
    int ConverterPosicao(int Valor) const;

private:
    QString coordenadas(int Vertical, int Horizontal) const;
    static QString rotacao(TVUVuETQOrientacao Orientacao);
    static QString multiplicador(int Valor);
    static QString tamanho(int Largura, int Altura);
    static QString nomeImagem(const QString& Nome);
};

} // namespace tavoren
