#pragma once
// Where the tests find the source tree's files and the programs the build wrote. Their paths reach the tests'
// compile lines relative to the source tree or the build folder (tavoren_test_path in cmake/Tavoren.cmake:
// TAVOREN_GOLDEN="tests/invoicing/golden", TAVOREN_AUTORIDADE="tests/support/tavoren_autoridade"); the two roots
// are compiled into CaminhosTeste.cpp alone. So every other test unit compiles alike in any build folder, and a new
// folder (a fresh clone, CI) finds it in the compiler cache.

#include <QString>

namespace tavoren::test {

QString CaminhoFonte(const char* relativo);      // a file or folder of the source tree
QString CaminhoCompilacao(const char* relativo); // a program or library of the build folder

} // namespace tavoren::test
