/*
 * Rounds amounts on their decimal digits by splitting the double, rounding the digits and
 * rebuilding it, for one value or for a whole record.
 */
#include "Arredondamento.h"

#include "DataSet.h"
#include "DigitosDecimais.h"

namespace tavoren {

double ArredondarValor(double valor, int casas)
{
    detail::DigitosDecimais x = detail::Decompor(valor);
    if (x.especial)
        return valor;
    detail::Arredondar(x, casas, /*paraPar*/ true);
    return detail::Recompor(x);
}

void ArredondarCamposDecimais(TDataSet& DataSet)
{
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TField& f = DataSet.Fields(i);
        // A negative Casas marks a field without a fixed scale.
        if (f.Casas() < 0 || f.Calculated() || f.IsNull() || f.ReadOnly())
            continue;
        const double v = f.AsFloat();
        const double arredondado = ArredondarValor(v, f.Casas());
        // Assigning only a changed value keeps untouched fields from being written needlessly.
        if (arredondado != v)
            f.SetAsFloat(arredondado);
    }
}

} // namespace tavoren
