#pragma once
// "Aplicativo de Backup": asks the backup service on the database server for a backup (connecting is the request)
// and shows the log it sends back. Opened by the dispatcher key "formbckup".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPlainTextEdit;

namespace tavoren {

struct TTrocaLinhas;

// The backup and import exchange: the log cleared on connecting, every non-empty line appended, and the wait for
// the next line from the setting "Rede/EsperaLinhas" (ms).
void TrocarLinhasLog(TTrocaLinhas& Troca, QPlainTextEdit* Log);

class TFormBckUp : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBckUp(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QPlainTextEdit* Memo1 = nullptr;

    void tbExecutarClick();
    void tbSairClick() { close(); }
};

} // namespace tavoren
