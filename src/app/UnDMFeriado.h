#pragma once
// The holidays entered on the calendar (QFeriado, cached, without the second-Sunday rows) and their rules: a movable
// feast is the program's and cannot be altered or removed. Created at start-up, when it refreshes the movable
// feasts of the years around the current one, or by the calendar screen when missing.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMFeriado : public QObject {
    Q_OBJECT
public:
    explicit TDMFeriado(QObject* parent = nullptr);
    ~TDMFeriado() override;

    TUpdateSQL UsFeriado;
    TQuery QFeriado;
    TDataSource DsFeriado;

    void QFeriadoNewRecord(TDataSet& DataSet);
    void QFeriadoBeforePost(TDataSet& DataSet);
    void QFeriadoBeforeEdit(TDataSet& DataSet);
    void QFeriadoBeforeDelete(TDataSet& DataSet);

    // The one that exists (nullptr when none).
    static TDMFeriado* Instancia();
};

} // namespace tavoren
