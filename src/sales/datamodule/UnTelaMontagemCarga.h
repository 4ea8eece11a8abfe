#pragma once
// What the sales data module asks of the load assembly screen while it exists: the screen registers itself here and
// the data module's load record calls it, never naming the screen.

#include <QColor>
#include <QString>

namespace tavoren {

class ITelaMontagemCarga {
public:
    virtual ~ITelaMontagemCarga() = default;
    // The order list and tree rebuilt for a load (its orders marked) or, with "0", for the free orders.
    virtual void MontarArvoreCarga(const QString& Carga) = 0;
    virtual void MostrarDadosGerais(bool Mostrar) = 0;
    virtual void MostrarTotaisLivres(bool Mostrar) = 0;
    // The capacity and total-volume fields enabled or not, in that colour, cleared; the vehicle use at 0.
    virtual void HabilitarCapacidade(bool Habilitar, const QColor& Cor) = 0;
    // True when a save must stop.
    virtual bool ValidarCarregamento() = 0;
    // True while the screen inserts or alters a load of its own: the data module's record leaves it alone then.
    virtual bool Montando() const = 0;

    // The screen open now, or null.
    static ITelaMontagemCarga* Atual();
    static void Registrar(ITelaMontagemCarga* Tela);
    static void Retirar(ITelaMontagemCarga* Tela);
};

} // namespace tavoren
