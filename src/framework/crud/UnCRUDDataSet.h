#pragma once
// The CRUD screen bound to one main data source: the screen state follows the dataset's state (insert: inserting,
// edit: altering, browse: consulting) and every scroll reaches TEstadoCRUD::aoMudarDeRegistro and the code panel.
// The dataset's own AfterScroll and the data source's own OnStateChange (the data module's) are kept and run
// first; they are given back when the screen goes away.

#include "UnBaseCRUD.h"

namespace tavoren {

class TFormCRUDDataSet : public TFormBaseCRUD {
    Q_OBJECT
public:
    explicit TFormCRUDDataSet(QWidget* parent = nullptr);
    ~TFormCRUDDataSet() override;

    // The main data source (the screen's or its data module's; not owned).
    virtual TDataSource* GetDataSourcePrincipal() = 0;

    void FormShow() override;

protected:
    std::unique_ptr<TControleCRUD> CriarControleCRUD() override;
    void AoInicializar() override;

private:
    void AposRolar(TDataSet& ds);
    void EstadoMudou(TDataSource& fonte);
    void Desligar();

    QPointer<TDataSource> m_fonte;
    TDataSet* m_dataSet = nullptr;
    TDataSetNotifyEvent m_aposRolarAnterior;
    std::function<void(TDataSource&)> m_estadoAnterior;
    bool m_ligado = false;
};

} // namespace tavoren
