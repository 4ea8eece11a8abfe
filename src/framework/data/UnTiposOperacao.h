#pragma once
// The types of an invoice operation (column opnftopnfcod), by their position in the register's list: 0 "BO" to
// 25 "IC" (complement of ICMS), each enumerator named by its code.

#include <QString>

namespace tavoren {

enum TTipoOperacao {
    topBO, topMP, topSE, topSR, topAJ, topCI, topDC, topDF, topDO, topAI, topCF, topVE, topCO,
    topVI, topBE, topTR, topVV, topEP, topDB, topCT, topTF, topST, topAV, topEF, topIM, topIC
};

// The code of a type ("BO" ... "IC"); '' for a number outside the list.
QString ConverterTipoOperacaoTexto(int Tipo);

} // namespace tavoren
