#pragma once
// "Visualizador de Relatórios Jasper": a report server's page in a window of its own ("Atualizar" fetches it again),
// through the same fetch as the report screens' result page (TVisorRelatorio). Closing it mid-load cancels the fetch.

#include "UnVisorRelatorio.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormNavegador : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNavegador(QWidget* parent = nullptr);

    TVisorRelatorio* Visor = nullptr;

    // Starts loading the address and comes to the front; the program goes on while it loads.
    void AbrirEndereco(const QString& Endereco);
    void tbAtualizarClick() { Visor->Recarregar(); }
    void tbSairClick() { close(); }
};

// Opens a report server's address in a new TFormNavegador and returns it.
TFormNavegador* AbrirNavegadorRelatorio(const QString& Endereco);

} // namespace tavoren
