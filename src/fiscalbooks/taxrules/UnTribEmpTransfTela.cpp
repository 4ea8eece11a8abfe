// The transfer taxation register's components in screen order; the behaviour is in UnTribEmpTransf.cpp.

#include "UnTribEmpTransf.h"

#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>

namespace tavoren {

// The keys "emp" and "tribtransf" tie the grids to the data sources the form passes to Construir,
// and each column names a field of that form's two queries. Renaming an alias in the SQL needs the
// same change here; the code columns are also found by field name when the lookups are linked.
const TDeclaracaoTela& DeclaracaoFormTribEmpTransf()
{
    using F = TFormTribEmpTransf;
    // Built once, on the first call, and shared by the forms opened later. Only the origin grid is
    // declared read-only; the lower grid gets its column locks each time its query opens.
    static const TDeclaracaoTela t{
        Tela("FormTribEmpTransf", "Tributação de Transferência entre Filiais").Dimensoes(1100, 640).Margens(4),
        Faixa("PanelTitulo", "TRIBUTAÇÃO DE TRANSFERÊNCIA ENTRE FILIAIS [v15.08.27.01]"),
        Linha(),
        Painel("ToolBar1"),
          Botao("tbBuscar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(80).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxEmp", "Empresa de Origem"),
          tavoren::Grade("DBGridEmp", "emp", {{"parcod", "Código", 70}, {"parfan", "Fantasia", 220},
                                              {"pardes", "Razão", 360}})
              .SomenteLeitura().AlturaMaxima(200).Em(&F::DBGridEmp),
        Fim(),
        Linha(),
        Grupo("GroupBoxEmpTransf", "Destino - Transferência entre Empresas").Esticada(),
          tavoren::Grade("DBGridEmpTransf", "tribtransf",
                         {{"dest_parcod", "Destino", 60}, {"dest_parfan", "Fantasia", 160},
                          {"princ_opnfcod", "Op. Princ. Cod", 90}, {"princ_opnfdes", "Op. Princ. Des.", 200},
                          {"alt_opnfcod", "Op. Alt. Cod", 90}, {"alt_opnfdes", "Op. Alt. Des", 200},
                          {"alt2_opnfcod", "2 Op. Alt. Cod", 90}, {"alt2_opnfdes", "2 Op. Alt. Des", 200},
                          {"tipo", "Tipo", 70}})
              .Esticada().Em(&F::DBGridEmpTransf),
        Fim(),
    };
    return t;
}

} // namespace tavoren
