#pragma once
// What the sources of the CT-e writer share: the texts of its own alerts, the descriptions several groups carry,
// and the emptiness tests of the layout's conventions.

#include "dfe/Currency.h"
#include "dfe/Gerador.h"

#include <QString>

namespace tavoren::cte::escrita {

using dfe::literais::operator""_v;

inline const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
inline const QString kIsento = QStringLiteral("ISENTO");

inline constexpr QStringView dCodUF = u"Código IBGE da UF"_v;
inline constexpr QStringView dUF = u"Sigla da UF"_v;
inline constexpr QStringView dCodMun = u"Código IBGE do município"_v;
inline constexpr QStringView dNome = u"Razão social ou Nome"_v;
inline constexpr QStringView dFantasia = u"Nome fantasia"_v;
inline constexpr QStringView dFone = u"Telefone"_v;
inline constexpr QStringView dEmail = u"Endereço de email"_v;
inline constexpr QStringView dIE = u"Inscrição Estadual"_v;
inline constexpr QStringView dLacre = u"Número do lacre"_v;
inline constexpr QStringView dChaveNFe = u"Chave de acesso das NF-e referenciadas"_v;

// Blank text: nothing but blanks.
inline bool Vazio(const QString& texto)
{
    return QStringView(texto).trimmed().isEmpty();
}

inline bool Positivo(const dfe::Currency& c)
{
    return c.bruto() > 0;
}

} // namespace tavoren::cte::escrita
