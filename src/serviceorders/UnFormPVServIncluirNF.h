#pragma once
// "Incluir Notas": the client's authorised outgoing product invoices (operations "GC" and "C", issued by the company,
// neither disabled nor denied nor cancelled) that no other service order holds, chosen by a mark for the service
// order to carry (TFormIncluirNotas). The components are declared in UnFormPVServIncluirNFTela.cpp.

#include "framework/search/FormIncluirNotas.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPVServIncluirNF();

class TFormPVServIncluirNF : public TFormIncluirNotas {
    Q_OBJECT
public:
    // The order's client, the order (0 while new), the codes of the invoices listed on its screen.
    TFormPVServIncluirNF(int Cliente, int Servico, const QStringList& NotasListadas, QWidget* parent = nullptr);
};

} // namespace tavoren
