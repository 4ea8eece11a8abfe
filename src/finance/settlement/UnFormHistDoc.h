#pragma once
// The history of one title: the entries it belongs to, the moments at which the titles of an entry changed status,
// and for each moment the titles as they were before and after it. A renegotiation shows as one moment with the
// replaced titles before and the new ones after.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormHistDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormHistDoc(int Documento, QWidget* parent = nullptr);

    TQuery QueryNotas, QueryEtapas, QueryAntes, QueryDepois;
    TDataSource DsNotas, DsEtapas, DsAntes, DsDepois;
    TConstrutorTela Componentes{this};

    int Documento() const { return m_documento; }
    void FormShow() override;
    void bbSairClick();

private:
    void abrirEtapas();
    void abrirMomento();
    int m_documento = 0;
};

const TDeclaracaoTela& DeclaracaoFormHistDoc();

} // namespace tavoren
