#pragma once
// Page 1 ("Desdobramento") of the counter cash desk: the settlement of the invoiced orders' installments, a panel of
// its own that the screen hosts. The screen hands it a context (what it keeps and what the panel may ask of it) and
// drives it through this interface.

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

namespace tavoren {

class IDadosTela;

struct TContextoCaixaBalcao {
    // Hands an invoice to its issuer (species "NF", "CF", "G"): after a settlement when the company uses the split.
    std::function<void(const QString& especie, int nfcod)> AbrirEmissor;
    // The toolbar's "&Gravar".
    std::function<void(bool)> HabilitarGravar;
    bool UsaDesdobramento = false;  // confusadesdobramentocxbalcao = 'S'
    QDateTime Servidor;             // the server's clock, read when the screen is shown
};

class IPainelDesdobramento {
public:
    virtual ~IPainelDesdobramento() = default;
    virtual QWidget* Widget() = 0;                       // laid into the page
    virtual void AoMostrar(const QDateTime& servidor) = 0; // totals zeroed, first tab, period today-7 .. today
    // The settlement's client filter (EditDev, EditDevDes, EditDevFan), set after an invoicing.
    virtual void FiltrarCliente(int cliente, const QString& nome, const QString& fantasia) = 0;
    virtual void Selecionar() = 0;                       // "&Selecionar" on this page
    virtual bool HaParcelasListadas() const = 0;         // the page-change rule
    virtual void Gravar() = 0;                           // "&Gravar"
    virtual bool PodeFechar() = 0;                       // the close question of the load's open installments
    virtual bool FecharDados() = 0;                      // the shared close of its datasets; false keeps the screen
    virtual IDadosTela* DadosDocumentos() = 0;           // the payment documents, for the screen's keys
};

} // namespace tavoren
