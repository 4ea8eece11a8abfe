#pragma once
// The configuration data module: the company's configuration row and the side tables kept with it, the menu
// query that carries the user's screen rights, and the steps the configuration screen runs on them. Created at
// start-up and alive until the program ends; its queries are opened by the configuration screen (the menu query
// by the main window). See docs/config.md.

#include "framework/data/DataSet.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace tavoren {

class TDMConf : public QObject {
    Q_OBJECT
public:
    explicit TDMConf(QObject* parent = nullptr);
    ~TDMConf() override;

    TUpdateSQL UsConf;
    TQuery QueryConf;
    TDataSource DsConf;
    TUpdateSQL UsImpressora;
    TQuery QImpressora;
    TDataSource DsImpressora;
    TUpdateSQL UsEsi;
    TQuery QEsi;
    TDataSource DsEsi;
    // The menu rows with the user's rights (priva, privi, prive): the menu tree builder replaces its text.
    TQuery QMenu;
    TDataSource DsMenu;
    TUpdateSQL UsConfCliPadrao;
    TQuery QConfCliPadrao;
    TDataSource DsConfCliPadrao;
    TUpdateSQL UsConfCliPadraoLP;
    TQuery QConfCliPadraoLP;
    TDataSource DsConfCliPadraoLP;
    TUpdateSQL UsConfCliPadraoTC;
    TQuery QConfCliPadraoTC;
    TDataSource DsConfCliPadraoTC;
    TUpdateSQL UsConfReguaCob;
    TQuery QueryConfReguaCob;
    TDataSource DsConfReguaCob;
    TUpdateSQL UsPDV;
    TQuery QueryPDV;
    TDataSource DsPDV;
    TUpdateSQL UsPDVi;
    TQuery QueryPDVi;
    TDataSource DsPDVi;
    // The company's defaults of a new basket product (one row, confcb).
    TUpdateSQL UsConfCB;
    TQuery QueryConfCB;
    TDataSource DsConfCB;

    // The side datasets in the order they are posted and saved.
    QList<TDataSet*> DataSetsLaterais();

    // What the open configuration screen does on these events; cleared while no screen is open.
    std::function<void()> TelaAposRolar;      // the screen's part of QueryConfAfterScroll
    std::function<void()> TelaNovoRegistro;   // focus the installation folder
    std::function<void()> TelaEstadoMudou;    // DsConfStateChange
    std::function<void()> TelaAntesGravar;    // QueryConfBeforePost: the save builder's part

    // ---- handlers
    void QueryConfNewRecord(TDataSet& DataSet);
    void QueryConfBeforePost(TDataSet& DataSet);
    void QueryConfAfterEdit(TDataSet& DataSet);
    void QueryConfAfterScroll(TDataSet& DataSet);
    void QueryConfAfterCancel(TDataSet& DataSet);
    void QImpressoraBeforeDelete(TDataSet& DataSet);
    void QEsiBeforeDelete(TDataSet& DataSet);
    void QConfCliPadraoNewRecord(TDataSet& DataSet);
    void QConfCliPadraoBeforePost(TDataSet& DataSet);
    void QConfCliPadraoLPNewRecord(TDataSet& DataSet);
    void QConfCliPadraoLPBeforePost(TDataSet& DataSet);
    void QueryConfReguaCobNewRecord(TDataSet& DataSet);
    void QueryPDVNewRecord(TDataSet& DataSet);
    void QueryPDVBeforePost(TDataSet& DataSet);
    void QueryPDViBeforePost(TDataSet& DataSet);
    void QueryConfCBNewRecord(TDataSet& DataSet);

    // Reopens the side datasets for the logged-in company (first step of QueryConfAfterScroll).
    void ReabrirLaterais();
    // Saves the row and every side dataset in one transaction owned by `dono` (the screen); see docs/config.md.
    // On failure everything is rolled back, stays pending, and the error is passed on.
    void Gravar(const void* dono, const std::function<void()>& gravarMemos);

private:
    void ProtegerSegredos(TDataSet& ds);
};

// The program's configuration data module while it exists, else nullptr.
TDMConf* DMConf();


} // namespace tavoren
