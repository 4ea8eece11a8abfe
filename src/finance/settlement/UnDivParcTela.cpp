// The split dialog: every component, its caption and place. The behaviour is in UnDivParc.cpp; how to read this:
// docs/screens.md.

#include "CatalogoLookups.h"
#include "UnDivParc.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormDivParc()
{
    using F = TFormDivParc;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormDivParc", "Dividir Parcelas").Dimensoes(460, 190).Margens(6),
        Painel("Panel1").Formulario(),
          Edit("EditTCCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(70).Em(&F::EditTCCod)
              .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 2}}),
          SeletorData("DtVenc").Em(&F::DtVenc),
          Edit("EditDias", "Intervalo de dias").Tamanho(2).LarguraMaxima(70).Em(&F::EditDias),
          Check("CheckMesmodia", "", "Mesmo dia do Mês").Em(&F::CheckMesmodia),
          Comando("bbOk", "&OK").AoClicar(&F::bbOkClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
