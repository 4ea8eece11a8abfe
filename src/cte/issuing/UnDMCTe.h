#pragma once
// The program's CT-e records, cached until their caller saves them: the transport document (cte), its electronic
// record (ctexml: the access key and the tax authority's protocols) and its installments (cteplpg); and the
// company's CT-e settings (confcte). A new CT-e takes its defaults and, on its first save, the next number of
// cte_ctecod_seq with number 0, series "0" and status "AA"; an installment falling due before the CT-e's issue
// date is refused. Any number of instances may live at once, on the session's connection. See docs/cte.md.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMCTe : public QObject {
    Q_OBJECT
public:
    explicit TDMCTe(QObject* Dono = nullptr);

    TUpdateSQL UsCTe, UsCTeXML, UsCTePlpg;
    TQuery QCTe;     // "select * from cte where ctecod = :0"
    TQuery QCTeXML;  // its ctexml row
    TQuery QCTePlpg; // its installments with the collection type's name (tcdes)
    TDataSource DsCTe, DsCTeXML, DsCTePlpg;

    // The CT-e of that code, its electronic record and installments following.
    void Abrir(int CTe);
    // Numbered: ctenum above 0.
    bool PossuiNumero() const;
    // Sent to the tax authority: an authorisation protocol number that is not blank.
    bool PossuiProtocolo() const;
    // Proposes the installments of a CT-e that has none and a value above zero: the value split by its payment plan
    // (cteplpgcod, TParcelamentoPlano), each of its collection type (ctetccod), due on the plan's dates. A failure
    // (a plan item that is no number, a date the installments refuse) drops what was proposed and is raised.
    void GerarParcelas();
    // The three datasets posted and their caches applied in one transaction (the caller's, or its own, after which
    // the caches are confirmed); a new CT-e's code is copied into its electronic record and installments first.
    // A refusal of a post throws TExcecaoDataSet with its field and leaves the caches as they were.
    void Gravar();

private:
    void QCTeNewRecord(TDataSet& d);
    void QCTeBeforePost(TDataSet& d);
    void QCTeAfterScroll();
    void QCTeXMLNewRecord(TDataSet& d);
    void QCTeXMLBeforePost(TDataSet& d);
    void QCTePlpgBeforePost(TDataSet& d);
};

class TDMConfCTe : public QObject {
    Q_OBJECT
public:
    explicit TDMConfCTe(QObject* Dono = nullptr);

    TUpdateSQL UsConfCTe;
    TQuery QConfCTe; // "select * from confcte where confcteempparcod = :0"
    TDataSource DsConfCTe;

    // The settings of that company.
    void Abrir(int Empresa);
    // Posted and applied in one transaction (the caller's, or its own, after which the cache is confirmed).
    void Gravar();
};

} // namespace tavoren
