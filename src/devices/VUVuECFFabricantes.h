#pragma once
// What the ESC/ECF driver takes of the makers' own drivers once it knows who made the printer: their error texts
// for a maker's own error code. The makers' folders never include one another, so this lives at the top.

#include <QString>

#include <memory>

namespace tavoren {

class TVUVuECF;
class TVUVuECFClass;

enum class TVUVuECFFabricante { Outro, Bematech, Daruma, Epson };

// The maker of a brand as the printer reports it (any case).
TVUVuECFFabricante FabricantePorMarca(const QString& Marca);
// The maker's text for its own error code (category 16 of ESC/ECF); empty for another maker.
QString DescricaoErroFabricante(TVUVuECFFabricante Fabricante, int Codigo1, int Codigo2);

// The bytes of a formatting tag in the maker's own table (Daruma, Epson; `Hook`: Epson's library port); `Tratado`
// false for a maker whose table this does not hold.
QString TraduzirTagFabricante(TVUVuECFFabricante Fabricante, const QString& Tag, bool Hook, bool& Tratado);
QString TraduzirTagBlocoFabricante(TVUVuECFFabricante Fabricante, const QString& Tag, const QString& Conteudo,
                                   TVUVuECFClass* Driver, bool& Tratado);

// The maker's own driver on the same component (its port), for the files its library makes; none for another maker.
std::unique_ptr<TVUVuECFClass> CriaECFFabricante(TVUVuECFFabricante Fabricante, TVUVuECF* Owner);

} // namespace tavoren
