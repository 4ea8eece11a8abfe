#pragma once
// "Importadora PC": asks the import service of the local network (host and port from the settings
// "ImportarPC/Host" and "ImportarPC/Porta") to import clients, products, prices or stock, and shows its log.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPlainTextEdit;

namespace tavoren {

class TFormImportPC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImportPC(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QPlainTextEdit* Memo1 = nullptr;

    void tbExecutarClick();
    void tbSairClick() { close(); }
};

} // namespace tavoren
