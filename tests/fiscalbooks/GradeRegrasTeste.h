#pragma once
// The rules grid of the tax-rule screens (TGradeRegras) as their tests read and type it.

#include "framework/data/DataSet.h"
#include "framework/widgets/DBGrid.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

namespace tavoren::test {

// The rows as "origin>destination:group:present:changed".
inline QString LinhasRegras(TDataSet& q)
{
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << QStringLiteral("%1>%2:%3:%4:%5")
                 .arg(q[u"uforig"].AsString(), q[u"ufdest"].AsString(), q[u"gtcod"].AsString(),
                      q[u"presente"].AsString(), q[u"alterado"].AsString());
    return r.join(QLatin1Char(' '));
}

// The group of the row to `destino` typed.
inline void DigitarGrupoRegra(TDataSet& q, const char* destino, int valor)
{
    ASSERT_TRUE(q.Locate(QStringLiteral("ufdest"), QString::fromLatin1(destino)));
    q.Edit();
    q[u"gtcod"].SetAsInteger(valor);
    q.Post();
}

inline void TeclaRegras(TDBGrid* g, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    g->setFocus();
    QTest::keyClick(g, Qt::Key(k), m);
}

} // namespace tavoren::test
