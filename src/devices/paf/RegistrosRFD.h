#pragma once
// The fixed-width pieces of the RFD journal and day file: text filled on the right with blanks and cut to its
// width, numbers filled on the left with '0', money in cents (halves to even), dates yyyymmdd and date-times
// yyyymmddhhnnss; and the journal lines of a coupon, its items, another document and a payment.

#include "devices/devicelayer/VUVuUtil.h"

#include <QDateTime>
#include <QString>

namespace tavoren {
class TVUVuRFDCupom;
}

namespace tavoren::rfd {

QString Texto(const QString& Valor, int Largura);
QString Inteiro(qint64 Valor, int Largura);
// A text of digits given by the host, trimmed, filled or cut the same way.
QString Algarismos(const QString& Valor, int Largura);
qint64 Centavos(double Valor);
QString Digitos(const QString& Texto);
// A value as the writer's INI files keep it, and back (either decimal separator; 0 when not a number).
QString Numero(double Valor);
double LerNumero(const QString& Texto);
// Fixed positions: year 1-4, month 5-6, day 7-8, hour 9-10, minute 11-12, second 13-14; invalid when they form no
// date. Written as "YYYYMMDDhhnnss" while there is none.
QDateTime LerDataHora(const QString& Texto);
QString EscreverDataHora(const QDateTime& Valor);
// The digits after the separator in the value's shortest text, kept between 2 and 3.
int Decimais(double Valor);

QString LinhaE14(const TVUVuRFDCupom& Cupom);
QString LinhaE15(const TVUVuRFDCupom& Cupom, int Indice, bool Arredonda);
QString LinhaE16(int COO, int GNF, int GRG, int CDC, int CRZ, const QString& Denominacao, const QDateTime& DataHora);
QString LinhaE21(int COO, int CCF, int GNF, const QString& FormaPagamento, double Valor);

} // namespace tavoren::rfd
