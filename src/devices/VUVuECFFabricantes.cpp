/*
 * Maps a brand text to a maker, then uses that maker to pick the free function or driver class
 * that answers for it. Callers normally resolve the brand once with FabricantePorMarca and pass
 * the enum to the other functions. No state is kept between calls.
 */
#include "VUVuECFFabricantes.h"

#include "devices/bematech/VUVuECFBematech.h"
#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/epson/VUVuECFEpson.h"

namespace tavoren {

TVUVuECFFabricante FabricantePorMarca(const QString& Marca)
{
    const QString m = Marca.toUpper();
    // The first match wins, and the brand only has to contain the name: "Epson S.A." is
    // upper-cased and gives Epson.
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
    // Bematech also lands here, so its codes give an empty text.
    default:
        return {};
    }
}

QString TraduzirTagFabricante(TVUVuECFFabricante Fabricante, const QString& Tag, bool Hook, bool& Tratado)
{
    // Tratado tells an empty translation from a maker without a table, which the returned string
    // alone cannot do.
    Tratado = true;
    if (Fabricante == TVUVuECFFabricante::Epson)
        return EpsonTraduzirTag(Tag, Hook);
    if (Fabricante == TVUVuECFFabricante::Daruma)
        return DarumaTraduzirTag(Tag);
    Tratado = false;
    return {};
}

QString TraduzirTagBlocoFabricante(TVUVuECFFabricante Fabricante, const QString& Tag, const QString& Conteudo,
                                   TVUVuECFClass* Driver, bool& Tratado)
{
    Tratado = true;
    // Driver must not be null for Epson, since its bar code settings are read from it.
    if (Fabricante == TVUVuECFFabricante::Epson)
        return EpsonTraduzirTagBloco(Tag, Conteudo, Driver->GetConfigBarras(), true);
    if (Fabricante == TVUVuECFFabricante::Daruma)
        return DarumaTraduzirTagBloco(Tag, Conteudo, Driver);
    Tratado = false;
    return {};
}

std::unique_ptr<TVUVuECFClass> CriaECFFabricante(TVUVuECFFabricante Fabricante, TVUVuECF* Owner)
{
    switch (Fabricante) {
    case TVUVuECFFabricante::Bematech:
        return std::make_unique<TVUVuECFBematech>(Owner);
    case TVUVuECFFabricante::Daruma:
        return std::make_unique<TVUVuECFDaruma>(Owner);
    case TVUVuECFFabricante::Epson:
        return std::make_unique<TVUVuECFEpson>(Owner);
    default:
        return nullptr;
    }
}

} // namespace tavoren
