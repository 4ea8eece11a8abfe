#pragma once
// "Valida Query": runs the SQL text typed by the user, as typed and as one statement, on a connection of the
// read-only reporting role inside a read-only transaction, and shows or exports the result. Opened by the
// dispatcher key "formvalidaquery".

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPlainTextEdit;

namespace tavoren {

class TFormValidaQuery : public TFormBase {
    Q_OBJECT
public:
    explicit TFormValidaQuery(QWidget* parent = nullptr);
    TDatabase BancoConsulta; // opened at the first run, as the reporting role
    TQuery QExecutaQuery;
    TDataSource DsExecutaQuery;
    TConstrutorTela Componentes{this};
    QPlainTextEdit* Memo1 = nullptr;

    void bbSelecionarClick();
    void BitBtn1Click();

protected:
    // The screen previews no key (the SQL text keeps its own), so Esc that no control takes closes it here.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavoren
