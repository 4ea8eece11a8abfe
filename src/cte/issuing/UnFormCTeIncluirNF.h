#pragma once
// "Incluir Notas no Conhecimento de Frete": the client's outgoing invoices a CT-e may carry, chosen by a mark
// (TFormIncluirNotas: an operation of status "G" is offered the client's "G" invoices, any other the authorised "GC"
// and "C" ones; never a cancelled one). The components are declared in UnFormCTeIncluirNFTela.cpp.

#include "framework/search/FormIncluirNotas.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCTeIncluirNF();

class TFormCTeIncluirNF : public TFormIncluirNotas {
    Q_OBJECT
public:
    // The CT-e's operation status, the codes of the invoices on it, its client.
    TFormCTeIncluirNF(const QString& StatusOperacao, const QStringList& NotasCTe, int Cliente,
                      QWidget* parent = nullptr);
};

} // namespace tavoren
