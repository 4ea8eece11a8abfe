// The sales quotas: components in screen order; the behaviour is in UnFrmCota_Venda.cpp.

#include "UnFrmCota_Venda.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tavoren {

// Returns one declaration, built on the first call and shared by later calls. It binds widgets
// through member pointers instead of a form instance, so it can serve more than one form.
const TDeclaracaoTela& DeclaracaoFrmCota_Venda()
{
    using F = TFrmCota_Venda;
    // Leaving EditVendedor runs Carregar, so the grid follows the typed representative. The cast
    // in that handler requires the target object to be a TFrmCota_Venda.
    static const TDeclaracaoTela t{
        Tela("FrmCota_Venda", "Cotas de Venda").Dimensoes(820, 520).Margens(4),
        Grupo("GroupBoxFiltro", "Filtro").Colunas(6).Em(&F::GroupBoxFiltro),
          Edit("EditVendedor", "Vendedor").LarguraMaxima(80).Em(&F::EditVendedor)
              .Lookup(Lookups::VendedorQualquer, "sbVendedor", {{"EditVendedorDes", 3}})
              .AoSair([](QObject* t, QWidget*) { static_cast<F*>(t)->Carregar(); }),
        Fim(),
        Linha(),
        Grade("DBGrid1", "cota",
              {{"cv_ven_id", "Vendedor", 70}, {"vendedor", "Nome", 220}, {"cv_pro_id", "Produto", 70},
               {"Produto", "Descrição", 300}, {"cv_qtde", "Qtde", 70}})
            .Colunas(6).Esticada().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
