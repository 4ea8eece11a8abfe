#pragma once
// The rounding of prices, costs and the other amounts kept in numeric columns: on the value's decimal text, a tie
// going to the even digit. Working on the decimal digits keeps a value that reads as a tie a tie (100.00035 is
// 100.0004, where dividing the double by 0.0001 gives 1000003.4999... and 100.0003).

namespace tavoren {

class TDataSet;

// `valor` rounded to `casas` decimals, a tie to the even digit: 100.00035 -> 100.0004, 100.00025 -> 100.0002,
// -2.5 with 0 places -> -2. NaN and infinities pass unchanged.
double ArredondarValor(double valor, int casas = 4);

// Rounds every non-NULL field of the active record that reads a numeric column of fixed scale (TField::Casas) to
// that scale with ArredondarValor, so what is written is what the dataset holds. The dataset must be in edit or
// insert state; fields already at their scale are left alone.
void ArredondarCamposDecimais(TDataSet& DataSet);

} // namespace tavoren
