#pragma once
// "Relação de Nota Fiscal de Serviço": the service invoices through the print manager (operation "REL_NF_SERV",
// which chooses the layout and the output). "Tipo de Frete" is a list only. Key "formrelnfserv".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelNFServ : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelNFServ(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelNFServ();

} // namespace tavoren
