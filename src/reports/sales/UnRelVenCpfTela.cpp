// The sales to individuals screen: every component, its caption and place. The behaviour is in UnRelVenCpf.cpp.

#include "UnRelVenCpf.h"
#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

// Describes the screen that feeds BitBtn2Click. Em binds each editor to the member the click
// handler reads, so a component without its binding would leave that pointer null.
const TDeclaracaoTela& DeclaracaoFrmRelVenCPF()
{
    using F = TFrmRelVenCPF;
    // Built once and reused. The order of RadioGroup1's items is part of the behaviour: the
    // handler takes index 0 as the analytic layout and index 1 as the synthetic one.
    static const TDeclaracaoTela t{
        Tela("FrmRelVenCPF", "Vendas X CNPJ/CPF").Dimensoes(620, 260).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBox1", "").Colunas(4),
          Edit("EditCPF", "CPF").LarguraMaxima(130).Em(&F::EditCPF).Lookup(Lookups::ClienteDocumento, "bbCPF", {{"EditCPRDes", 2}}),
        Fim(), Linha(),
        Grupo("GroupBoxPeriodo", "Período"),
          SeletorData("DtmI").Em(&F::DtmI), Rotulo("Label1", "a"), SeletorData("DtmF").Em(&F::DtmF),
          Check("CheckQqData", "", "Qualquer Data").Em(&F::CheckQqData), Espaco(),
        Fim(), Linha(),
        Opcoes("RadioGroup1", "", "Impressão").Itens({QStringLiteral("Analítico"), QStringLiteral("Sintético")})
            .ColunasItens(2).Em(&F::RadioGroup1),
        Linha(),
        Comando("BitBtn2", "Imprimir").AoClicar(&F::BitBtn2Click), Espaco(),
    };
    return t;
}

} // namespace tavoren
