#pragma once
// "Relatório Lista de Clientes" (loan contracts): report "tv_lista_contrato_comodato" in the desktop viewer. Key
// "formrellistaclientecomodato".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelListaClienteComodato : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelListaClienteComodato(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelListaClienteComodato();

} // namespace tavoren
