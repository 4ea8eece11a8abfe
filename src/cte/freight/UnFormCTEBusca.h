#pragma once
// The freight bill entry's search ("&Buscar"), shown modally: bills of the entry screen's own kind filtered by
// carrier, number, invoice number, value, company and period (SQLBuscaCFrete, every value bound), newest first. A
// double click or Enter on a row chooses its bill (IdEscolhido) and closes with OK; Esc in the grid closes it.
// Components in UnFormCTEBuscaTela.cpp.

#include "ConsultaCFrete.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;

class TFormCTEBusca : public TFormBase {
    Q_OBJECT
public:
    // `Tipo`: "E" incoming, "S" outgoing, the entry screen's kind.
    explicit TFormCTEBusca(const QString& Tipo, QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridLoc = nullptr;

    TFiltroBuscaCFrete Filtro() const;
    // Rebuilds and opens the list; a filter that is no number is named and the list left as it was.
    void Selecionar();
    // The current row's bill chosen, the search closed with OK; nothing on an empty list.
    void Escolher();
    // The bill chosen (0 while none).
    int IdEscolhido() const { return m_id; }

private:
    QString texto(const char* controle) const;
    QString m_tipo;
    int m_id = 0;
};

const TDeclaracaoTela& DeclaracaoFormCTEBusca();

} // namespace tavoren
