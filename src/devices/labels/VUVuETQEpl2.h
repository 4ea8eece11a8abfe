/*
 * Declares the EPL2 variant of the label command builder, whose overrides return command text for
 * the base class's settings and drawing calls. The two private helpers give the drawing overrides
 * one common way to turn the caller's units into the printer's dots.
 */
#pragma once
// The EPL2 language (also PPLB printers): positions and sizes in dots, comma-separated fields, texts in double
// quotation marks, lines ended by LF; the feed is the printer's own.

#include "VUVuETQClass.h"

namespace tavoren {

// An empty string from a setting override means that there is nothing to send for that setting.
class TVUVuETQEpl2 : public TVUVuETQClass {
public:
    explicit TVUVuETQEpl2(TVUVuETQ* Owner);

    QString ComandoAbertura() override;
    QString ComandoBackFeed() override;
    QString ComandoGuilhotina() override;
    QString ComandoTemperatura() override;
    QString ComandoPaginaDeCodigo() override;
    QString ComandoOrigem() override;
    QString ComandoVelocidade() override;
    QString ComandoLimparMemoria() override;
    QString ComandoCopias(int Copias) override;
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
    // Canto is accepted for the common signature and ignored; the two thicknesses are merged into
    // one.
    QString ComandoImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura, int EspessuraVertical,
                                 int EspessuraHorizontal, int Canto) override;
    // MultiplicadorImagem has no effect here: the command carries only the position and the name.
    QString ComandoImprimirImagem(int MultiplicadorImagem, int Vertical, int Horizontal,
                                  const QString& NomeImagem) override;
    // NomeImagem is both input and output: after a successful call it holds the shortened name
    // used in the command. FormatoAlternativo is ignored.
    QString ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool FormatoAlternativo,
                                  const QString& Formato) override;
    QString ComandoApagarImagem(const QString& NomeImagem) override;

    // A text in the language's quotation: one that already starts with '"' goes as it is.
    static QString TextoEntreAspas(const QString& Texto);

private:
    // Every position and length that must follow the caller's unit goes through here; multipliers,
    // bar widths and the QR module size do not.
    int dots(int Valor) const { return ConverterUnidade(etqDots, Valor); }
    QString coordenadas(int Vertical, int Horizontal) const;
};

} // namespace tavoren
