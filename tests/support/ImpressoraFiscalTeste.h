#pragma once
// The fiscal printer's vendor library as the screens' tests want it answered, installed in its place
// (InstalarBibliotecaImpressoraFiscal): the drawer's state, the serial number and how often it was asked.
#include "platform/BibliotecaImpressoraFiscal.h"

namespace tavoren::test {

class ImpressoraFiscalTeste : public IBibliotecaImpressoraFiscal {
public:
    int Gaveta = 1;  // 0: open
    QString Serie = QStringLiteral("BE0912345678901");
    int RetornoSerie = 1;
    int ChamadasSerie = 0;

    int VerificaEstadoGaveta(int& Estado) override
    {
        Estado = Gaveta;
        return 1;
    }
    int AcionaGaveta() override { return 1; }
    int RetornoImpressoraMFD(int& Ack, int&, int&, int&) override
    {
        Ack = 6;
        return 1;
    }
    int NumeroSerie(QString& Numero) override
    {
        ++ChamadasSerie;
        Numero = Serie;
        return RetornoSerie;
    }
};

} // namespace tavoren::test
