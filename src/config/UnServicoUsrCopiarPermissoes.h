#pragma once
// Copies the screen rights (priv) of one login to another, in one transaction: "add" keeps the destination's own
// rights and adds the screens it lacks with the origin's letters; "replace" leaves exactly the origin's rights.

#include <QString>

namespace tavoren {

class TServicoUsrCopiarPermissoes {
public:
    TServicoUsrCopiarPermissoes(QString LoginOrigem, QString LoginDestino);

    // Throws std::runtime_error "Informe o usuário de Origem" / "Informe o usuário de Destino" for an empty login,
    // and the database's error (nothing written). Copying a login onto itself changes nothing.
    void Copiar(bool Adicionar);

private:
    QString FLoginOrigem;
    QString FLoginDestino;
};

} // namespace tavoren
