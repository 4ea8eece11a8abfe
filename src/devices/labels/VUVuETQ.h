#pragma once
// The label printer component: drawing requests (texts, bar codes, boxes) become commands of the language `Modelo`
// names, collected label after label in one list and written to the printer in one go by `Imprimir`, through the
// fiscal printers' device layer (serial line, device file, print queue). All settings but the model, the port, the
// margin and the log live in the driver, so a model change keeps only those the setter carries over.
//
//   TVUVuETQ etq;
//   etq.SetModelo(etqEpl2);
//   etq.SetPorta("/dev/usb/lp0");
//   etq.IniciarEtiqueta();
//   etq.ImprimirTexto(orNormal, 2, 1, 1, 100, 50, "Arroz 5 kg");
//   etq.FinalizarEtiqueta(3, 0);
//   etq.Imprimir(1, 0);

#include "VUVuETQClass.h"
#include "devices/devicelayer/VUVuDevice.h"

#include <functional>
#include <memory>

namespace tavoren {

class TVUVuETQ {
public:
    TVUVuETQ();
    ~TVUVuETQ();
    TVUVuETQ(const TVUVuETQ&) = delete;
    TVUVuETQ& operator=(const TVUVuETQ&) = delete;

    TVUVuETQModelo Modelo() const { return m_modelo; }
    // Refused while active; keeps Temperatura, LimparMemoria, Avanco, Unidade, DPI and Velocidade across the change.
    void SetModelo(TVUVuETQModelo Valor);
    QString Porta() const { return m_device.Porta(); }
    void SetPorta(const QString& Valor) { m_device.SetPorta(Valor); }
    bool Ativo() const { return m_ativo; }
    void SetAtivo(bool Valor) { Valor ? Ativar() : Desativar(); }
    // Added to every horizontal position.
    int MargemEsquerda = 0;
    // The log file; empty writes none.
    QString ArqLOG;
    // When set, a run's text goes here instead of the port (a print to a file), and activation opens no port.
    std::function<void(const QString& Texto)> Destino;
    // Receives every log line first; setting `Tratado` keeps it out of ArqLOG.
    std::function<void(const QString& Texto, bool& Tratado)> OnGravarLog;
    TVUVuDevice& Device() { return m_device; }
    TVUVuETQClass& Driver() { return *m_driver; }
    QString ModeloStr() const { return m_driver->ModeloStr; }

    // The driver's settings.
    TVUVuETQUnidade Unidade() const { return m_driver->Unidade; }
    void SetUnidade(TVUVuETQUnidade v) { m_driver->Unidade = v; }
    TVUVuETQDPI DPI() const { return m_driver->DPI; }
    void SetDPI(TVUVuETQDPI v) { m_driver->DPI = v; }
    int Temperatura() const { return m_driver->Temperatura; }
    void SetTemperatura(int v) { m_driver->Temperatura = v; }
    int Velocidade() const { return m_driver->Velocidade; }
    void SetVelocidade(int v) { m_driver->Velocidade = v; }
    int Avanco() const { return m_driver->Avanco; }
    void SetAvanco(int v) { m_driver->Avanco = v; }
    TVUVuETQBackFeed BackFeed() const { return m_driver->BackFeed; }
    void SetBackFeed(TVUVuETQBackFeed v) { m_driver->BackFeed = v; }
    bool LimparMemoria() const { return m_driver->LimparMemoria; }
    void SetLimparMemoria(bool v) { m_driver->LimparMemoria = v; }
    bool Guilhotina() const { return m_driver->Guilhotina; }
    void SetGuilhotina(bool v) { m_driver->Guilhotina = v; }
    TVUVuETQOrigem Origem() const { return m_driver->Origem; }
    void SetOrigem(TVUVuETQOrigem v) { m_driver->Origem = v; }
    TVUVuETQDeteccaoEtiqueta DeteccaoEtiqueta() const { return m_driver->DeteccaoEtiqueta; }
    void SetDeteccaoEtiqueta(TVUVuETQDeteccaoEtiqueta v) { m_driver->DeteccaoEtiqueta = v; }
    TVUVuETQPaginaCodigo PaginaDeCodigo() const { return m_driver->PaginaDeCodigo; }
    void SetPaginaDeCodigo(TVUVuETQPaginaCodigo v) { m_driver->PaginaDeCodigo = v; }

    // Opens the port, after asking a USB printer what it is: a printer of another kind is refused, a label language
    // it names becomes the model. A failure leaves the component inactive.
    void Ativar();
    void Desativar();

    void IniciarEtiqueta();
    // Closes the open label; its closing commands, with these copies and feed, join the list at the next label or
    // at Imprimir.
    void FinalizarEtiqueta(int Copias = 1, int AvancoEtq = 0);
    // Closes the label when needed and writes the whole list to the printer; on every path, a failure included, the
    // list is emptied and no label is left open.
    void Imprimir(int Copias = 1, int AvancoEtq = 0);

    void ImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH, int MultiplicadorV,
                       int Vertical, int Horizontal, const QString& Texto, int SubFonte = 0,
                       bool ImprimirReverso = false);
    // The font as a number: 0-9 as the digit, 10 and above as "A" onwards.
    void ImprimirTexto(TVUVuETQOrientacao Orientacao, int Fonte, int MultiplicadorH, int MultiplicadorV,
                       int Vertical, int Horizontal, const QString& Texto, int SubFonte = 0,
                       bool ImprimirReverso = false);
    void ImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras, int LarguraBarraLarga,
                        int LarguraBarraFina, int Vertical, int Horizontal, const QString& Texto,
                        int AlturaCodBarras, TVUVuETQBarraExibeCodigo ExibeCodigo = becPadrao);
    // The widths as the layouts keep them: digits give their number, a letter its code minus 55 ("A" 10, "B" 11),
    // an empty text 10.
    void ImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras, const QString& LarguraBarraLarga,
                        const QString& LarguraBarraFina, int Vertical, int Horizontal, const QString& Texto,
                        int AlturaCodBarras, TVUVuETQBarraExibeCodigo ExibeCodigo = becPadrao);
    void ImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura, int EspessuraVertical,
                       int EspessuraHorizontal, int Canto = 0);

    void GravaLog(const QString& Texto, bool Traduz = false);

    // What the print run holds so far, and the label's state (the drivers ask whether a label is open).
    const TVUVuETQCmdList& ListaCmd() const { return m_listaCmd; }
    bool EtiquetaIniciada() const { return m_etiquetaIniciada; }
    bool EtiquetaFinalizada() const { return m_etiquetaFinalizada; }

    // The text as the printer's code page holds it, one character per byte; without a page accents are dropped.
    static QString ConverterTexto(const QString& Texto, TVUVuETQPaginaCodigo Pagina);
    static int ConverterLarguraBarra(const QString& Largura);

private:
    void adicionar(const QString& Comando);
    void reiniciarEtiqueta();

    bool m_etiquetaFinalizada = false;
    bool m_etiquetaIniciada = false;
    int m_copiasPendentes = 1;
    int m_avancoPendente = 0;
    TVUVuETQModelo m_modelo = etqNenhum;
    TVUVuETQCmdList m_listaCmd;
    TVUVuDevice m_device;
    std::unique_ptr<TVUVuETQClass> m_driver;
    bool m_ativo = false;
};

} // namespace tavoren
