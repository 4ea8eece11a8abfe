#pragma once
// The record controller of the CRUD screens: new, alter, save, cancel, open and close on the main dataset.

#include "framework/data/DataSet.h"

#include <QPointer>

namespace tavoren {

class TControleCRUD {
public:
    explicit TControleCRUD(TDataSource* fonte) : m_fonte(fonte) {}
    virtual ~TControleCRUD() = default;

    TDataSource* DataSource() const { return m_fonte; }
    TDataSet* DataSet() const { return m_fonte ? m_fonte->DataSet() : nullptr; }

    void Novo();     // Insert
    void Alterar();  // Edit
    // Post; pending cached updates are applied (and forgotten unless a transaction of the caller is running);
    // then the dataset's AfterScroll redraws the saved record. Starts no transaction.
    void Gravar();
    // Cancel; then, when the dataset is not empty, its AfterScroll.
    void Cancelar();
    void Fechar();   // Cancel, then Close
    // Closes the dataset when open, sets every parameter to 0 and opens it: an empty first view.
    void Abrir();
    // The dataset is open and its first field is neither null nor an empty text.
    bool TemRegistro() const;

private:
    QPointer<TDataSource> m_fonte;
};

} // namespace tavoren
