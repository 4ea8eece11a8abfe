#pragma once
// What the scripted library doubles share: a script line split into its fields. Plain C++, as the doubles are.

#include <string>
#include <vector>

namespace tavoren::test {

// At most `maximo` fields: the last one keeps the rest of the line, separators included.
inline std::vector<std::string> CamposRoteiro(const std::string& linha, size_t maximo, char separador = '|')
{
    std::vector<std::string> c;
    size_t inicio = 0;
    while (c.size() + 1 < maximo) {
        const size_t p = linha.find(separador, inicio);
        if (p == std::string::npos)
            break;
        c.push_back(linha.substr(inicio, p - inicio));
        inicio = p + 1;
    }
    c.push_back(linha.substr(inicio));
    return c;
}

// The script's next line when it is of that kind (its fields, the cursor moved past it); empty otherwise: a line is
// never skipped.
inline std::vector<std::string> ProximaDoRoteiro(const std::vector<std::string>& Roteiro, size_t& Cursor,
                                                 const char* tipo, size_t maximo)
{
    if (Cursor < Roteiro.size()) {
        std::vector<std::string> c = CamposRoteiro(Roteiro[Cursor], maximo);
        if (c[0] == tipo) {
            ++Cursor;
            return c;
        }
    }
    return {};
}

} // namespace tavoren::test
