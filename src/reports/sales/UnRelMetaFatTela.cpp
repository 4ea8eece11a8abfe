// The billing goal listing: every component, its caption and place. The behaviour is in UnRelMetaFat.cpp.

#include "UnRelMetaFat.h"
#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

// One declaration serves every instance of the screen. It holds member pointers rather than
// addresses of controls, so it depends on no particular form.
const TDeclaracaoTela& DeclaracaoFrmRelMetaFat()
{
    using F = TFrmRelMetaFat;
    using namespace Lookups;
    // "Em" names the form member that receives each control when the constructor builds the
    // screen; a control without it leaves that member null. The captions of ComboBox1 have to keep
    // the order of the sort list in SQLMetaFat, because only the index is passed on: moving
    // "Cliente" from place 4 would make it sort by another column. "Nenhum" at index 0 gives the
    // default order by order number. Each "Painel" or "Grupo" stays open until its "Fim".
    static const TDeclaracaoTela t{
        Tela("FrmRelMetaFat", "Relatório Meta de Faturamento.").Dimensoes(640, 300).Margens(4),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Imprimir").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxVenda", "de Venda"),
          SeletorData("DtVi").Em(&F::DtVi), Rotulo("Label1", "a"), SeletorData("DtVf").Em(&F::DtVf),
          Check("CheckQDV", "", "Qualquer Data").Em(&F::CheckQDV), Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFaturamento", " de Faturamento"),
          SeletorData("DtFi").Em(&F::DtFi), Rotulo("Label2", "a"), SeletorData("DtFf").Em(&F::DtFf),
          Check("CheckQDF", "", "Qualquer Data").Em(&F::CheckQDF), Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxVendedor", "Vendedor").Colunas(4),
          Edit("EditRca", "").LarguraMaxima(90).Em(&F::EditRca).Lookup(VendedorQualquer, "bbRca", {{"EditRcaDes", 2}}),
        Fim(), Linha(),
        Combo("ComboBox1", "", "Ordenar por:")
            .Itens({QStringLiteral("Nenhum"), QStringLiteral("Data de Confirmação"), QStringLiteral("Data de Aprovação"),
                    QStringLiteral("Data de Faturamento"), QStringLiteral("Cliente"), QStringLiteral("Valor"),
                    QStringLiteral("Nota Fiscal"), QStringLiteral("Pedido")})
            .Em(&F::ComboBox1),
        Espaco(),
    };
    return t;
}

} // namespace tavoren
