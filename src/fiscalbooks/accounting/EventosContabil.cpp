/*
 * Holds the CFOP lists that decide which items count as entries, exits or tax substitution in the
 * accounting files. A small helper expands ranges into plain codes, and the wider lists are joined
 * from the narrower ones, so a code added to a base list reaches the joined ones by itself.
 */
#include "EventosContabil.h"

#include <initializer_list>
#include <utility>

namespace tavoren {

namespace {

// Codes and ranges ({a, b}: every code from a to b).
QList<int> Faixas(std::initializer_list<std::pair<int, int>> faixas)
{
    // A second number of 0 marks a single code: {1111, 0} gives 1111, while {1100, 1102} gives
    // 1100, 1101 and 1102.
    QList<int> r;
    for (const auto& [de, ate] : faixas)
        for (int c = de; c <= (ate ? ate : de); ++c)
            r << c;
    return r;
}

} // namespace

QList<int> CfopsEntradasInternas()
{
    return Faixas({{1000, 0}, {1100, 1102}, {1111, 0}, {1113, 0}, {1116, 1118}, {1120, 1122}, {1124, 1126},
                   {1150, 1154}, {1200, 1209}, {1250, 1257}, {1300, 1306}, {1350, 1356}, {1400, 0}, {1401, 0},
                   {1403, 0}, {1406, 1411}, {1414, 0}, {1415, 0}, {1450, 1452}, {1500, 0}, {1501, 0}, {1503, 0},
                   {1504, 0}, {1550, 1557}, {1600, 1603}, {1652, 0}, {1653, 0}, {1656, 0}, {1900, 1926}, {1933, 0},
                   {1949, 0}});
}

QList<int> CfopsEntradasInterestaduais()
{
    return Faixas({{2100, 2102}, {2111, 0}, {2113, 0}, {2116, 2118}, {2120, 2122}, {2124, 2126}, {2150, 2154},
                   {2200, 2209}, {2250, 2257}, {2300, 2306}, {2350, 2356}, {2400, 0}, {2401, 0}, {2403, 0},
                   {2406, 2411}, {2414, 0}, {2415, 0}, {2500, 0}, {2501, 0}, {2503, 0}, {2504, 0}, {2550, 2557},
                   {2600, 0}, {2603, 0}, {2652, 0}, {2653, 0}, {2900, 2925}, {2933, 0}, {2949, 0}});
}

QList<int> CfopsEntradasExterior()
{
    return Faixas({{3100, 3102}, {3126, 0}, {3127, 0}, {3200, 3202}, {3205, 0}, {3206, 0}, {3211, 0}, {3250, 0},
                   {3251, 0}, {3300, 0}, {3301, 0}, {3350, 3356}, {3500, 0}, {3503, 0}, {3550, 0}, {3551, 0},
                   {3553, 0}, {3556, 0}, {3900, 0}, {3930, 0}, {3949, 0}});
}

// The three lists lie in the 1000s, 2000s and 3000s, so joining them in this order keeps the
// result ascending and free of duplicates.
QList<int> CfopsEntradas() { return CfopsEntradasInternas() + CfopsEntradasInterestaduais() + CfopsEntradasExterior(); }

// 5403 is absent here, as 6403 is from the interstate list: those two are summed apart, for their
// ST.
QList<int> CfopsSaidasInternas()
{
    return Faixas({{5000, 0}, {5100, 5106}, {5109, 5120}, {5122, 5125}, {5150, 5153}, {5155, 0}, {5156, 0},
                   {5200, 5202}, {5205, 5210}, {5250, 5258}, {5300, 5307}, {5350, 5357}, {5405, 0}, {5411, 0},
                   {5413, 0}, {5500, 5503}, {5550, 5557}, {5600, 5603}, {5661, 0}, {5900, 5929}, {5931, 0},
                   {5932, 0}, {5949, 0}});
}

QList<int> CfopsSaidasInterestaduais()
{
    return Faixas({{6000, 0}, {6100, 6120}, {6122, 6125}, {6150, 6153}, {6155, 0}, {6156, 0}, {6200, 6202},
                   {6205, 6210}, {6250, 6258}, {6404, 0}, {6411, 0}, {6500, 6503}, {6550, 6557}, {6600, 0},
                   {6603, 0}, {6661, 0}, {6900, 6925}, {6927, 0}, {6931, 0}, {6932, 0}, {6949, 0}});
}

QList<int> CfopsSaidas() { return CfopsSaidasInternas() + CfopsSaidasInterestaduais(); }
QList<int> CfopSTInterna() { return {5403}; }
QList<int> CfopSTInterestadual() { return {6403}; }
QList<int> CfopsST() { return {6403, 5403}; }
// The Dexion book asks the user about items whose CFOP is not in this union, so extending a base
// list also silences that question for the new code.
QList<int> CfopsAtoCotepe() { return CfopsEntradas() + CfopsST() + CfopsSaidas(); }

} // namespace tavoren
