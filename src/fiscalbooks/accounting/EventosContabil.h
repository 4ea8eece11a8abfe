#pragma once
// The CFOP lists of the accounting system's files: which items count as entries or exits within the state, to
// other states or abroad, and the two tax-substitution codes, which are in no list but their own. Each list is in
// ascending order; a file binds it as one integer[] value.

#include <QList>

namespace tavoren {

QList<int> CfopsEntradasInternas();
QList<int> CfopsEntradasInterestaduais();
QList<int> CfopsEntradasExterior();
QList<int> CfopsEntradas(); // the three above
QList<int> CfopsSaidasInternas();
QList<int> CfopsSaidasInterestaduais();
QList<int> CfopsSaidas(); // the two above
QList<int> CfopSTInterna();      // 5403
QList<int> CfopSTInterestadual(); // 6403
QList<int> CfopsST();            // 6403, 5403
QList<int> CfopsAtoCotepe();     // every code the file handles

} // namespace tavoren
