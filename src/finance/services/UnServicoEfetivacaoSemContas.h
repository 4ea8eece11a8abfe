#pragma once
// Stamps as finalised the source documents that have no receivable (bonus, simple remittance, exchange): the rows of
// the caller's data set whose "chk" holds 'X', each by its key in "codigo", all in one transaction.

#include "UnServicoEfetivacao.h"

namespace tavoren {

class TDataSource;

class TServicoEfetivacaoSemContas : public TServicoEfetivacao {
public:
    using TServicoEfetivacao::TServicoEfetivacao;
    void Efetivar(TDataSource& DsFontes);
};

} // namespace tavoren
