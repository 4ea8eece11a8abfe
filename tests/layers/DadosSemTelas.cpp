// Linked with the whole data layer and nothing of Qt but Core: a data unit that calls into widgets (even through a
// declaration of its own, which the include check cannot see) leaves this program unlinkable.
#include "framework/data/DataSet.h"

int main()
{
    tavoren::TDataSet ds{tavoren::TFieldDef("cod").DataType(tavoren::TFieldType::ftInteger)};
    ds.Open();
    return ds.Active() ? 0 : 1;
}
