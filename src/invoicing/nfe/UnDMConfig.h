#pragma once
// The company's fiscal-document settings (its conf row's NF-e folders, certificate, state, logo, XML storage and
// install folder), read for the NF-e components the program drives itself and for the transport documents.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMConfig : public QObject {
    Q_OBJECT
public:
    explicit TDMConfig(QObject* parent = nullptr);

    TQuery QConf;
    TUpdateSQL UsConf;
    TDataSource DsConf;

    // Opens the company's row (closed first); it stays open for reading until the next call.
    void Abrir(int Empresa);

    // For an editing caller: a new row is the logged-in company's; a row is posted only with its required fields.
    void QConfNewRecord(TDataSet& DataSet);
    void QConfBeforePost(TDataSet& DataSet);
};

} // namespace tavoren
