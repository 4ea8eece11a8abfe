#include "framework/data/DataSet.h"

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// A field's validation may end the record it validates (a party register cancels a new party to show the existing
// one): the write then belongs to no record and must not touch the freed one.
TEST(DataSetValidacao, ValidacaoQueCancelaARegistroNovo)
{
    TDataSet ds{TFieldDef("doc").DataType(TFieldType::ftString).Size(18),
                TFieldDef("nome").DataType(TFieldType::ftString).Size(20)};
    ds.Open();
    ds.Append();
    ds[u"doc"].SetAsString(QStringLiteral("1"));
    ds[u"nome"].SetAsString(QStringLiteral("PRIMEIRO"));
    ds.Post();

    bool lancar = false;
    ds[u"doc"].OnValidate = [&](TField& f) {
        f.DataSet().Cancel();
        if (lancar)
            throw std::runtime_error("recusado");
    };
    for (bool l : {false, true}) {
        lancar = l;
        ds.Append();
        if (l)
            EXPECT_THROW(ds[u"doc"].SetAsString(QStringLiteral("2")), std::runtime_error);
        else
            ds[u"doc"].SetAsString(QStringLiteral("2"));
        EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(ds.RecordCount(), 1);
        EXPECT_EQ(ds[u"doc"].AsString(), "1");
        EXPECT_FALSE(ds.Modified());
    }
}

} // namespace
