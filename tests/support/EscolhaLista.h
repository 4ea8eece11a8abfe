#pragma once
// The scripted answer of a product or packaging search list (TFormL): the row whose fields (separated by ';') hold
// the values is taken, as a double click would.

#include "framework/search/FormL.h"

#include <QVariant>

#include <functional>

#include <gtest/gtest.h>

namespace tavoren::test {

inline std::function<int(QWidget&)> EscolherNaLista(const char* campos, const QVariantList& valores)
{
    return [campos, valores](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QString::fromUtf8(campos), valores)) << campos;
        l.DBGridBDblClick();
        return l.ModalResult();
    };
}

} // namespace tavoren::test
