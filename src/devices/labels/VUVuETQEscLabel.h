#pragma once
// The ESC/Label language: ZPL II with its own setting commands (label detection, dimensions, resolution, speed),
// colour in every drawing command, and PNG images of any colours.

#include "VUVuETQZplII.h"

namespace tavoren {

class TVUVuETQEscLabel : public TVUVuETQZplII {
public:
    explicit TVUVuETQEscLabel(TVUVuETQ* Owner);

    QString ComandoDeteccaoEtiqueta() override;
    QString ComandoDimensoes() override;
    QString ComandoTemperatura() override;
    QString ComandoResolucao() override;
    QString ComandoVelocidade() override;
    QString ComandoCor() override;
    QString ConverterPaginaDeCodigo(TVUVuETQPaginaCodigo Pagina) override;
    QString ComandoGravaRFIDHexaDecimal(const QString& Dados) override;
    QString ComandoGravaRFIDASCII(const QString& Dados) override;
    QString ComandoCarregarImagem(const QByteArray& Imagem, QString& NomeImagem, bool FormatoAlternativo,
                                  const QString& Formato) override;
};

} // namespace tavoren
