#pragma once
// The drivers register "Manutenção de Motoristas": a driver is a party with a `mot` row (commission category,
// driving licence category, number, issue and validity); the situation is chosen on the screen. The automatic block
// of unsettled loads ("Bloqueio Automático", ModeloMotorista) is lifted here, by users with the right
// DESBLOQUEAR_MOT_EFET_PENDENTE only. A driver named on an invoice cannot be deleted; deleting one leaves its party.
// The second page lists the drivers by category and situation, exports the list and prints it
// (RelMotSintetico.RAV). Opened by the dispatcher key "formmot".

#include "registers/staff/UnFormCadastroParceiroRelacao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormMot();

class TFormMot : public TFormCadastroParceiroRelacao {
    Q_OBJECT
public:
    explicit TFormMot(QWidget* parent = nullptr);

    QWidget* DBCheckBloqueio = nullptr;

protected:
    void AoCarregar(int Codigo) override;
    void AoMudarEstado(bool Editando) override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
