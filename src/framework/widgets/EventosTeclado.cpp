#include "EventosTeclado.h"

namespace tavoren {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kTab = 9;
constexpr char16_t kEnter = 13;

constexpr bool Digito(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

void FiltrarTeclaNumerica(QChar& Key)
{
    const char16_t c = Key.unicode();
    if (!(Digito(c) || c == u',' || c == kBackspace || c == kEnter))
        Key = QChar();
}

void FiltrarTeclaLetra(QChar& Key)
{
    const char16_t c = Key.unicode();
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == kBackspace || c == kEnter))
        Key = QChar();
}

void FiltrarTeclaSimNao(QChar& Key, bool Maiuscula)
{
    switch (Key.unicode()) {
    case u's':
    case u'n':
        if (Maiuscula)
            Key = QChar(Key.unicode() - u'a' + u'A');
        return;
    case u'S':
    case u'N':
    case kBackspace:
    case kEnter:
        return;
    default:
        Key = QChar();
    }
}

void FiltrarTeclaDecimal(QChar& Key, const QString& Texto, bool PermiteNegativo, bool VariasVirgulas)
{
    const char16_t c = Key.unicode();
    if (Digito(c) || c == kBackspace || c == kEnter || (c == u'-' && PermiteNegativo))
        return;
    if (c == u',' || c == u'.') {
        Key = !VariasVirgulas && Texto.contains(u',') ? QChar() : QChar(u',');
        return;
    }
    Key = QChar();
}

void FiltrarTeclaFaixas(QChar& Key)
{
    switch (Key.unicode()) {
    case u'-': case u';': case u'?': case u' ':
    case kBackspace: case kTab: case kEnter:
    case 3: case 22: case 26: // Ctrl+C, Ctrl+V, Ctrl+Z
        return;
    default:
        if (!Digito(Key.unicode()))
            Key = QChar();
    }
}

} // namespace tavoren
