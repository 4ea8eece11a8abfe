#pragma once
// The accented letters that Portuguese text brings and the plain letter each one folds to; shared by the text
// clean-ups (RemoverAcentos, ExtrairLetrasDigitos) so that both fold the same set.

namespace tavoren::detail {

// The plain letter of an accented Portuguese letter, or 0 when `c` is not one of them. Letters with diaeresis
// and other Latin-1 letters are deliberately not folded.
constexpr char16_t LetraSemAcento(char16_t c)
{
    switch (c) {
    case u'À': case u'Á': case u'Â': case u'Ã': return u'A';
    case u'Ç': return u'C';
    case u'È': case u'É': case u'Ê': return u'E';
    case u'Ì': case u'Í': case u'Î': return u'I';
    case u'Ñ': return u'N';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': return u'O';
    case u'Ù': case u'Ú': case u'Û': return u'U';
    case u'à': case u'á': case u'â': case u'ã': return u'a';
    case u'ç': return u'c';
    case u'è': case u'é': case u'ê': return u'e';
    case u'ì': case u'í': case u'î': return u'i';
    case u'ñ': return u'n';
    case u'ò': case u'ó': case u'ô': case u'õ': return u'o';
    case u'ù': case u'ú': case u'û': return u'u';
    default: return 0;
    }
}

} // namespace tavoren::detail
