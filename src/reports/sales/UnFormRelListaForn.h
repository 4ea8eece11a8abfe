#pragma once
// "Lista de Fornecedor": the suppliers, report "tv_lista_fornecedor" in the desktop viewer; the supplier kind by its
// letters. Key "formrellistaforn".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelListaForn : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelListaForn(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelListaForn();

} // namespace tavoren
