#pragma once
// A representative's monthly goals per business line (metarcadistri) and their split into one goal per working day
// (meta_dia). Saving a (representative, month, year, kind) replaces its definitions and that kind's daily rows of
// the month, in one transaction on the caller's connection (joining the running one), under a lock on the
// representative's month, so two stations' saves never interleave: the last one wins whole. A failure leaves every
// row as it was.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QList>
#include <QString>

namespace tavoren {

// The business line of the company's goal kind (conf_tipo_meta): 0 the companies, 1 the product departments, 2 the
// distributions with a supplier. The goal list's statement for the kind (:0 representative, :1 month, :2 year,
// :3 kind); empty for a kind outside them.
QString SQLMetasRcaDistri(int TipoMeta);

struct TMetaNegocio {
    int Mestre = 0;           // the business line's master code
    TDecimal FatValor;        // the month's value goal
    QString FatTipoPremio;    // "P" percentage, "V" value, '' none
    TDecimal FatPremio;
    TDecimal MixValor;
    QString MixTipoPremio;
    TDecimal MixPremio;
};

struct TMetaDiaria {
    QDate Data;
    TDecimal FatValor, FatPremio, MixValor, MixPremio;
};

// A monthly amount over n working days, to the cent: the days add up to the amount, the remainder on the last day
// (1.000,00 over 3: 333,33, 333,33, 333,34). Nothing for n <= 0.
QList<TDecimal> DividirMetaDias(TDecimal Total, int Dias);
// The daily goals of one line over the working days given: a premium of type "P" is every day's, any other is split.
QList<TMetaDiaria> MetasDiarias(const TMetaNegocio& Meta, int Ano, int Mes, const QList<int>& DiasUteis);

// Stores the month's definitions (`DiasUteisMostrados` into mrd_qtde_diasuteis) and their daily rows over
// `DiasUteis`, the working days worked out at saving.
void GravarMetasRcaDistri(TDatabase& Banco, int Rca, int Mes, int Ano, int TipoMeta, int DiasUteisMostrados,
                          const QList<TMetaNegocio>& Metas, const QList<int>& DiasUteis);

} // namespace tavoren
