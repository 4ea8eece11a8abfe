#pragma once
// The data module of the rates per product category: `comissao` rows of one representative category, edited in
// the cache and written in one transaction by the screen. The database derives `crce` (read by the order saves)
// from these rows in the same statements.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMComissao : public QObject {
    Q_OBJECT
public:
    explicit TDMComissao(QObject* parent = nullptr);

    TUpdateSQL USComissao;
    TQuery QComissao;
    TDataSource DsComissao;
};

} // namespace tavoren
