// The split dialog: every component, its caption and place. The behaviour is in UnDivParc.cpp; how to read this:
// docs/screens.md.

#include "UnDivParc.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormDivParc()
{
    using F = TFormDivParc;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormDivParc", "Dividir Parcelas").Dimensoes(460, 190).Margens(6),
        Painel("Panel1"),
          Edit("EditTCCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(70).Em(&F::EditTCCod)
              .Lookup(TipoCobrancaBaixa, "bbTC", {{"EditTCDes", 2}}),
          Linha(),
          Rotulo("LabelVenc", "Vencimento 1a Parcela"), SeletorData("DtVenc").Em(&F::DtVenc),
          Linha(),
          Edit("EditDias", "Intervalo de dias").Tamanho(2).LarguraMaxima(70).Em(&F::EditDias),
          Linha(),
          Check("CheckMesmodia", "", "Mesmo dia do Mês").Colunas(2).Em(&F::CheckMesmodia),
          Linha(),
          Espaco(), Comando("bbOk", "&OK").AoClicar(&F::bbOkClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
