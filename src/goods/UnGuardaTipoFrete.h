#pragma once
// What both goods entry screens (TFormNF, TFormNFPedCompra) do with the note's freight type: while a freight expense
// is lodged among its other documents (an operation of type "CF"), a company that checks the freight type
// (conf_critica_tfrete 'S') keeps it, since the expense would then be paid twice or not at all. A change of the field
// while the note is edited and its expense list holds one is refused with "O Tipo de Frete não pode ser alterado
// quando existe uma despesa do tipo frete em \"Outras Despesas.\"" (information) and the value accepted last is put
// back. The screens name their fields.

#include "framework/data/DataSet.h"

#include <QString>

namespace tavoren {

class TGuardaTipoFrete {
public:
    // Watches `CampoTipoFrete` of `Nota` (its OnChange); `Despesas` are the note's other documents, `CampoOperacao`
    // their operation.
    void Ligar(TDataSet& Nota, const QString& CampoTipoFrete, TDataSet& Despesas, const QString& CampoOperacao);
    // The value the field holds now is the one put back (a note loaded or started); '' for none.
    void Lembrar();
    // Whether one of the other documents has an operation of type "CF".
    bool ExisteDespesaFreteCF() const;

private:
    TDataSet* m_nota = nullptr;
    TDataSet* m_despesas = nullptr;
    QString m_campo, m_operacao;
    QString m_lembrado;
    bool m_restaurando = false;
};

} // namespace tavoren
