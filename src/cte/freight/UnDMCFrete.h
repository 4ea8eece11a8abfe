#pragma once
// The freight bill records, cached until the bill's save writes them: the bill (cfrete), the working list of the
// invoices it carried (never applied: the save links them through nf.nfconhecfretecod) and its installments
// (cfpg, applied by the save). A new bill takes the company and id 0; its id comes from seq_cfrete on its first
// save. Any number of instances may live at once, on the session's connection. See docs/freight.md.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMCFrete : public QObject {
    Q_OBJECT
public:
    explicit TDMCFrete(QObject* Dono = nullptr);

    TUpdateSQL UsCFrete, UsCfpg;
    TQuery QCFrete; // "select * from cfrete where cfrete_id =:0"
    TQuery QNotas;  // the invoices linked to the bill: nfcod, nfnum, nfserie, nfparcod, pardes, nfempparcod
    TQuery QCfpg;   // its installments with the charge type's name (tcdes)
    TDataSource DsCFrete, DsNotas, DsCfpg;

    // The bill of that id (0: none), its invoices and installments following.
    void Abrir(int Id);
    // The shown bill's id, 0 when none.
    int Id() const;
    // The invoice codes of the working list, in list order.
    QList<int> Notas() const;

private:
    void AbrirListas();
};

} // namespace tavoren
