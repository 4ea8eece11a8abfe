#pragma once
// "Exportar" of the product administration: the folder the list goes to (the user's desktop at first), then the
// whole list - marked or not - into the framework's export dialog, named "Adm_Produtos_" and the server's date and
// time.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;

namespace tavoren {

class TFormAdmProdutoExporta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmProdutoExporta(TDataSet& Lista, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit* EditLocal = nullptr;

    void bbLocalClick();
    void bbExportarClick();

private:
    TDataSet& m_lista;
};

} // namespace tavoren
