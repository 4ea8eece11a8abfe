#pragma once
// The data module of the payable and receivable reports, one for the run (DMCPRRel). Its free query QRes (data
// source DsRes) takes the statement its caller sets each time: the title summary tabs of the receivables and payables
// screens put theirs there and close it when their screen closes.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMCPRRel : public QObject {
    Q_OBJECT
public:
    explicit TDMCPRRel(QObject* Dono = nullptr);

    TQuery QRes;
    TDataSource DsRes;
};

TDMCPRRel& DMCPRRel();

} // namespace tavoren
