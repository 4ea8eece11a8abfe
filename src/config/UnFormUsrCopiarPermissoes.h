#pragma once
// "Copiar Permissões": the screen rights of another user copied to the user the caller gives (its usuid, login
// and name). "Adicionar" keeps the destination's own rights, "Substituir" replaces them; each asks first. A
// successful copy ends the dialog with Yes; Esc closes it. Owned by the caller: closing hides it.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormUsrCopiarPermissoes : public TFormBase {
    Q_OBJECT
public:
    TFormUsrCopiarPermissoes(int UsuarioDestino, QString LoginDestino, QString NomeDestino, QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QLineEdit *EditUsrCod = nullptr, *EditUsrDes = nullptr, *EditUsrLogin = nullptr;

    void bbEntradaClick() { copiar(true); }
    void bbSaidaClick() { copiar(false); }
    void FormClose(TCloseAction& Action) override;

private:
    void copiar(bool adicionar);

    int m_usuario;
    QString m_login, m_nome;
};

// The dialog's components (UnFormUsrCopiarPermissoesTela.cpp).
const TDeclaracaoTela& DeclaracaoFormUsrCopiarPermissoes();

} // namespace tavoren
