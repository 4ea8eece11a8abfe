#pragma once
// The utility bills' data module, one per screen: the bill (serv, never a deleted one) by its code and its service
// lines (servi with their item's description), both with cached updates written by their keys.
//   - a new bill is "AA", code 0, of the session's company, total 0 and no order;
//   - before a post the required fields are checked, a bill needs lines, an electricity bill ("06") its connection
//     type and voltage group; a first post draws the code from serv_servcod_seq (kept on the row when the
//     save's transaction fails, so that saving again takes no new one) and the creation user and time, a later one
//     the alteration user and time.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMServ : public QObject {
    Q_OBJECT
public:
    explicit TDMServ(QObject* parent = nullptr);

    TUpdateSQL UsServ, UsServI;
    TQuery QServ, QServI;
    TDataSource DsServ, DsServI;

    void QServNewRecord(TDataSet& DataSet);
    void QServBeforePost(TDataSet& DataSet);
    // The lines of the bill shown.
    void QServAfterScroll(TDataSet& DataSet);
};

} // namespace tavoren
