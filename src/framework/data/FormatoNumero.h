#pragma once
// Numbers as text, the way the whole program writes and reads them: decimal separator ',' and thousands
// separator '.', whatever the system locale says. See docs/routines.md for the mask syntax.

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace tavoren {

inline constexpr QChar SeparadorDecimal = u',';
inline constexpr QChar SeparadorMilhar = u'.';

// Formats `valor` with a mask of the classic format-string kind: "#,##0.00", "00000000", "#.0000", "0;(0);-".
// '0' digit always shown, '#' digit shown when significant, first '.' the decimal point, any ',' turns thousands
// grouping on, text in '...' or "..." and any other character copied, up to three ';' sections (positive;
// negative;zero). The value is rounded to the mask's decimals, halves away from zero, on its 15-digit decimal
// text. An empty mask gives FloatToStr(valor).
QString FormatFloat(const QString& mascara, double valor);
// How money is shown, everywhere: thousands and its two cents ("1.234,50", "25,90", "0,00"). A unit value of a screen
// whose values carry four places shows them (casas 4: "1.234,5000"), or its cents and the places it carries up to
// `ate` (casas 2, ate 4: "1.234,5678", "25,90").
inline constexpr const char* kFormatoDinheiro = "#,##0.00";
inline QString FormatoDinheiro(int casas = 2, int ate = 0)
{
    return QStringLiteral("#,##0.") + QString(casas, u'0') + QString(std::max(ate - casas, 0), u'#');
}
// A value in money's form from a text in either form a program writes ("25.9", "1234.5000") or the clerk's ("25,9",
// "1.234,5"); the text as it is when it is no number (''), so nothing typed is lost. Places as FormatoDinheiro's.
QString TextoDinheiro(const QString& texto, int casas = 2, int ate = 0);
QString FormatFloat(const QString& mascara, double valor, QChar separadorDecimal, QChar separadorMilhar);

// The value in general form with up to 15 significant digits: 1234,5  0,1  -3  1E20  1,5E-7.
QString FloatToStr(double valor);

// Reads a number written with ',' as decimal separator (optional sign, digits, optional exponent; blanks around
// it allowed; no thousands separator). False, leaving `valor` alone, when the text is not such a number.
bool TryStrToFloat(QStringView texto, double& valor);
double StrToFloatDef(QStringView texto, double padrao);

} // namespace tavoren
