#pragma once
// "Importar Conhecimento de Frete": a carrier's freight bills imported from its workbook (.xlsx or .xls), one per
// line (UnImportacaoCFrete.h), the carrier a supplier of type "SE", the launch date's month giving the earliest date
// of use; progress per line; a failure names the line and its reason and leaves nothing imported.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QProgressBar;

namespace tavoren {

class TFrmCFreteXml : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCFreteXml(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QLineEdit *EditForn = nullptr, *EditLancamento = nullptr, *EditArquivo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void bbArquivoClick();
    // Imports after the checks and the confirmation; true when the bills were imported.
    bool Importar();
    void tbImportarClick() { Importar(); }
    void tbSairClick() { close(); }
};

} // namespace tavoren
