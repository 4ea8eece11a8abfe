#pragma once
// GTIN (EAN/UPC barcode number) check shared by the fiscal-document writers and the product screens.

#include <QString>
#include <QStringView>

namespace tavoren::documento {

// '' when `codigo` is a valid GTIN: only digits, 8, 12, 13 or 14 of them, the modulo-10 check digit right and a
// GS1 prefix that circulates (restricted-circulation numbers, coupons and refund receipts are refused).
// Otherwise the reason, in Portuguese, to show the user.
QString validarGtin(QStringView codigo);

} // namespace tavoren::documento
