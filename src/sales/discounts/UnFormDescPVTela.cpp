// The special discount register's screen: every component, its field, caption and lookup. The behaviour is in
// UnFormDescPV.cpp.

#include "UnFormDescPV.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormDescPV()
{
    using namespace Lookups;
    // Code and status are read-only because the sequence and AoNovoRegistro provide them. Only the
    // percentage is marked mandatory here. Its decimal filter concerns typing alone; the rule that
    // it must exceed zero is tested in TDMDescPV::AntesGravar, when the row is saved. The
    // declaration is built once and returned by reference, with fields bound by column name.
    static const TDeclaracaoTela t{
        Tela("FormDescPV", "Desconto de Pedido de Venda").Dimensoes(620, 320),
        Campo("DBEditCod", "descpvcod", "Código").Exibicao("00000").SomenteLeitura(), Espaco(), Linha(),
        Campo("DBEditRca", "descpvrcaparcod", "RCA").LarguraMaxima(80).Lookup(Vendedor, "bbRCA", {{"EditRcaDes", 3}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditCli", "descpvcliparcod", "Cliente").LarguraMaxima(80)
            .Lookup(ClienteAtivo, "bbCli", {{"EditCliDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditPlpg", "descpvplpgcod", "Plano").LarguraMaxima(80)
            .Lookup(PlanoPagamento, "bbPlpg", {{"EditPlPgDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditPerc", "descpvperc", "% Desconto").Exibicao("#,##0.00").Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
        Campo("DBEditSta", "descpvsta", "Situação").Tamanho(1).SomenteLeitura(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
