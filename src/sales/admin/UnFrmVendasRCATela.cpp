/*
 * Declares the layout of the sales screen as data: title, button bar, filter and grid, with the
 * handlers and member pointers of TFrmVendasRCA that the form's constructor has bound when it
 * builds the controls. Control names, the grid's source "vendas" and its column names are matched
 * as text with the form's code and its query, so a rename has to be made on both sides.
 */
#include "UnFrmVendasRCA.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmVendasRCA()
{
    using F = TFrmVendasRCA;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each form that is opened.
    static const TDeclaracaoTela d{
        Tela("FrmVendasRCA", "Manutenção de Vendas por RCA").Dimensoes(1150, 620).Margens(4),
        Faixa("PanelTitulo", "MANUTENÇÃO DE VENDAS POR RCA"), Linha(),
        Painel("PanelBarra"),
          Botao("ToolButton1", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro").Colunas(6),
          Edit("EditRCA", "RCA").LarguraMaxima(80).Lookup(Lookups::VendedorQualquer, "bbRCA", {{"EditRCADes", 2}})
              .AoMudar(&F::EditRCAChange).Em(&F::EditRCA),
          Linha(),
          Rotulo("LabelInicio", "Início"), SeletorData("DTPInicio").Em(&F::DTPInicio),
          Rotulo("LabelFim", "Fim"), SeletorData("DTPFim").Em(&F::DTPFim),
        Fim(), Linha(),
        Grade("DBGrid1", "vendas",
              {{"pvcod", "Pedido", 60}, {"pvnumped", "Num. Ped.", 70}, {"pvcadhorario", "Dt. Ped.", 120},
               {"pvvltotal", "Vl Ped.", 85, ColunaDinheiro}, {"pvcliparcod", "Cliente", 60}, {"cliente", "Nome", 200},
               {"pvrcaparcod", "RCA Venda", 70}, {"vendes", "Nome", 160}, {"nfnum", "Nota", 65},
               {"nfserie", "Série", 40}, {"nfcadhorario", "Dt. NF.", 120}, {"nfvl", "Vl. NF.", 85, ColunaDinheiro},
               {"rca_cod", "RCA Cliente", 75}, {"rca_nome", "Nome", 160}})
            .Em(&F::DBGrid1)
            .Esticada(),
    };
    return d;
}

} // namespace tavoren
