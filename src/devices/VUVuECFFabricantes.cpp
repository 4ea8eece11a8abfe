#include "VUVuECFFabricantes.h"

#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/epson/VUVuECFEpson.h"

namespace tavoren {

TVUVuECFFabricante FabricantePorMarca(const QString& Marca)
{
    const QString m = Marca.toUpper();
    if (m.contains(QLatin1String("BEMATECH")))
        return TVUVuECFFabricante::Bematech;
    if (m.contains(QLatin1String("DARUMA")))
        return TVUVuECFFabricante::Daruma;
    if (m.contains(QLatin1String("EPSON")))
        return TVUVuECFFabricante::Epson;
    return TVUVuECFFabricante::Outro;
}

QString DescricaoErroFabricante(TVUVuECFFabricante Fabricante, int Codigo1, int Codigo2)
{
    switch (Fabricante) {
    case TVUVuECFFabricante::Epson:
        return EpsonDescricaoErro(Codigo1, Codigo2);
    case TVUVuECFFabricante::Daruma:
        return DarumaDescricaoErroEscECF(Codigo1, Codigo2);
    default:
        return {};
    }
}

} // namespace tavoren
