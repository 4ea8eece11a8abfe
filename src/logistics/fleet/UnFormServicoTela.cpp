// The fleet services' screens: every component, its field, caption and lookup, in screen order. The behaviour is in
// UnFormServico.cpp.

#include "UnFormServico.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// The function itself is given to Ajuste, which needs a widget to run it on.
void decimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

} // namespace

// The description becomes tservdes, the text by which both the types and the services are listed
// and searched.
const TDeclaracaoTela& DeclaracaoFormTipoServico()
{
    static const TDeclaracaoTela t{
        Tela("FormTipoServico", "Manutenção de Tipos de Serviços").Dimensoes(560, 220),
        Campo("DBEditCodigo", "tservcod", "Código").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "tservdes", "Descrição").Colunas(3).Tamanho(254),
    };
    return t;
}

// The status is read-only and two characters long, enough for the "LA" that ModeloServico writes.
const TDeclaracaoTela& DeclaracaoFormServico()
{
    using namespace Lookups;
    // The function given to Cadastro runs at the click, not while the declaration is built, and
    // opens the types' form so that a missing type can be added. The Dado fields have no
    // component, yet ModeloServico writes servempparcod, servfunparcod and serv_sta_obs, and the
    // copy reads servempparcod as part of the key: they must stay listed even though the user does
    // not see them.
    static const TDeclaracaoTela t{
        Tela("FormServico", "Lançamento de Serviços").Dimensoes(620, 300),
        Campo("DBEditCodigo", "servcod", "Código").Exibicao("00000000").SomenteLeitura(),
        Campo("DBEditStatus", "servsta", "Status").Tamanho(2).SomenteLeitura(),
        Linha(),
        Campo("DBEditTipo", "servtservcod", "Tipo de Serviço").Obrigatorio()
            .Lookup(TipoServico, "sbTipo", {{"EditTipoDes", 2}}).MarcaBotoes("edicao")
            .Cadastro("bbCadTipo", [] { AbrirTela(QStringLiteral("TFormTipoServico")); }),
        Linha(),
        Campo("DBEditData", "servdtlanc", "Data Lançamento").Obrigatorio().Exibicao("dd/mm/yyyy hh:nn"),
        Campo("DBEditKm", "servkmlanc", "Km do Veículo (Lanc)").Obrigatorio().Exibicao("#,##0.00").Ajuste(decimal),
        Dado("servempparcod").TituloCampo("Empresa"), Dado("servforparcod"), Dado("servdtreal"), Dado("servkmreal"), Dado("servfunparcod"),
        Dado("serv_sta_obs"),
    };
    return t;
}

} // namespace tavoren
