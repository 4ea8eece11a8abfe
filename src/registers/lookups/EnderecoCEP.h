#pragma once
// The address of a CEP typed on a register: what leaving a data-aware CEP edit does on every register with
// addresses.

#include "framework/widgets/DeclaracaoTela.h"

#include <QList>

class QLineEdit;

namespace tavoren {

class TDBEdit;

// The columns of one address of a row.
struct TCamposEndereco {
    const char* cep;
    const char* rua;
    const char* bairro;
    const char* municipio;
};

// While the CEP edit's row is edited, its CEP changed and no street is typed: the service's street and district
// go into the row (upper case when `maiusculas`) and its municipality code too, whose lookup edit is then left so
// that its descriptions are filled (they are blanked first). Waits under the wait window; failures are shown as
// the program shows errors.
void PreencherEnderecoCEP(TDBEdit* cep, const TCamposEndereco& campos, TDBEdit* municipio,
                          const QList<QLineEdit*>& descricoes, bool maiusculas);

// The same as the exit of a declared CEP edit (TItem::AoSair): the municipality's edit and descriptions are the
// screen builder's lookup bound to `campos.municipio` of the CEP edit's data source.
//
//     Campo("DBEdit18", "clicepent", "CEP").AoSair(AcaoEnderecoCEP({"clicepent", "cliruaent", "clibaient",
//                                                                   "climuncodent"}, false)),
TAcaoItem AcaoEnderecoCEP(TCamposEndereco campos, bool maiusculas);

} // namespace tavoren
