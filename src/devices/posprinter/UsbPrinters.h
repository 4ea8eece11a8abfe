#pragma once
// The Elgin and Epson receipt-printer hooks over their makers' libraries (BibliotecasPosPrinter.h).

#include "BibliotecasPosPrinter.h"
#include "VUVuPosPrinterHook.h"

namespace tavoren {

class TElginUSBPrinter : public TVUVuPosPrinterHook {
public:
    TElginUSBPrinter();
    ~TElginUSBPrinter() override;
    static QString NomeFabricanteClasse() { return QStringLiteral("ELGIN"); }
    QString NomeClasse() const override { return QStringLiteral("TElginUSBPrinter"); }
    bool BibliotecaExiste() const override;
    void Inicializar() override;
    void Finalizar() override;
    void Conectar(const QString& Porta) override;
    void Desconectar() override;
    void EnviarDados(const QByteArray& Dados) override;
    QByteArray LerDados() override;

protected:
    void CarregarFuncoes() override;
    void LiberarFuncoes() override;

private:
    void* m_handle = nullptr;
    PrtPrinterCreatorW_t xPrtPrinterCreatorW = nullptr;
    PrtPortOpenW_t xPrtPortOpenW = nullptr;
    PrtPortClose_t xPrtPortClose = nullptr;
    PrtDirectIO_t xPrtDirectIO = nullptr;
};

class TEpsonUSBPrinter : public TVUVuPosPrinterHook {
public:
    TEpsonUSBPrinter();
    ~TEpsonUSBPrinter() override;
    static QString NomeFabricanteClasse() { return QStringLiteral("EPSON"); }
    QString NomeClasse() const override { return QStringLiteral("TEpsonUSBPrinter"); }
    bool BibliotecaExiste() const override;
    void Inicializar() override;
    void Conectar(const QString& Porta) override;
    void Desconectar() override;
    // Status (DLE EOT n) and information (GS I n, FS b) requests are answered by LerDados from the library's
    // readers, which the library cannot pass through; anything else goes to the printer.
    void EnviarDados(const QByteArray& Dados) override;
    QByteArray LerDados() override;

protected:
    void CarregarFuncoes() override;
    void LiberarFuncoes() override;

private:
    QString modelo();

    int m_statusPedido = 0;
    char m_infoPedido = ' ';
    QString m_modelo;
    IniciaPorta_t xIniciaPorta = nullptr;
    FechaPorta_t xFechaPorta = nullptr;
    ComandoTX_t xComandoTX = nullptr;
    Le_Status_t xLe_Status = nullptr;
    Le_Status_Slip_t xLe_Status_Slip = nullptr;
    Le_Status_Gaveta_t xLe_Status_Gaveta = nullptr;
    LeModelo_t xLeModelo = nullptr;
    LeNumeroSerie_t xLeNumeroSerie = nullptr;
    LeMICR_t xLeMICR = nullptr;
};

} // namespace tavoren
