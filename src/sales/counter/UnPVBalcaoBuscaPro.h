#pragma once
// The counter product search "TFormPVBalcaoBuscaPro", opened modally by the counter sale order's item entry: the
// order entry's product search (the packagings priced for the order's client, rep, plan and payment type, every
// value bound), whose choice the counter screen takes into its item entry. See docs/counter.md.

#include "UnPVBuscaPro.h"

namespace tavoren {

class TFormPVBalcao;

class TFormPVBalcaoBuscaPro : public TFormPVBuscaPro {
    Q_OBJECT
public:
    TFormPVBalcaoBuscaPro(TFormPVBalcao& Tela, const TContextoBuscaPro& Contexto, const QString& ValorFiltro = {},
                          const QString& ColunaFiltro = {});

    TFormPVBalcao& Tela;
};

} // namespace tavoren
