// The payables approval screen: every component, its caption and place. The behaviour is in UnFormCpagAprov.cpp;
// how to read this: docs/screens.md.

#include "UnFormCpagAprov.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Built once and shared by each instance of the screen, as it names members of the class and not
// live controls. UnFormCpagAprov.cpp depends on several details here: the constructor finds
// DBGridCPRPG and FormShow finds PanelTitulo by these names, and "cprpg" is the key under which
// the constructor passes DsCPRPG. Renaming one of them means changing both places.
const TDeclaracaoTela& DeclaracaoFormCpagAprov()
{
    using F = TFormCpagAprov;
    using namespace Lookups;
    // Positions carry meaning. The check column must stay first, because the constructor makes
    // column 0 the mark column, and cprpgdvenc must keep its field name to remain editable. In
    // cbTipoData, index 1 filters by due date and any other by launch date; cbOrdem's five items
    // follow kOrdens one for one, so a new item needs its column at the same place there. The grid
    // isn't declared read-only, since marks and due dates are typed into it; the constructor locks
    // the other columns.
    static const TDeclaracaoTela t{
        Tela("FormCpagAprov", "Aprovação de Contas a Pagar").Dimensoes(1000, 640).Margens(4).Fonte("cprpg"),
        Faixa("PanelTitulo", "APROVAÇÃO DE CONTAS A PAGAR"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Aprovar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::Selecionar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditDoc", "Doc/Cheque").LarguraMinima(100).LarguraMaxima(120).Em(&F::EditDoc),
          Edit("EditNN", "N.Número").LarguraMaxima(120).Em(&F::EditNN),
          Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
          Espaco(),
          Linha(),
          Edit("EditParceiro", "Parceiro").LarguraMaxima(80).Em(&F::EditParceiro)
              .Lookup(ParceiroFantasia, "sbParceiro", {{"EditParceiroDes", 2}, {"EditParceiroFan", 2}}),
          Linha(),
          Edit("EditUsuario", "Usuário de lançamento").LarguraMaxima(80).Em(&F::EditUsuario)
              .Lookup(Funcionario, "sbUsuario", {{"EditUsuarioDes", 4}}),
          Linha(),
          Edit("EditTC", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTC)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}),
          Edit("EditObs", "Obs.").Colunas(2).Em(&F::EditObs),
          Linha(),
          Combo("cbTipoData", "", "Data")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}).Em(&F::cbTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Combo("cbOrdem", "", "Ordenar por")
              .Itens({QStringLiteral("D.Vencimento"), QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                      QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque")})
              .Em(&F::cbOrdem),
          Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridCPRPG", "cprpg",
              {{"check", " ", 20}, {"cprpg_d_competencia", "D.Compet", 80}, {"cprdocnum", "N.Fiscal", 90},
               {"cprdocserie", "Serie", 50}, {"parfan", "Parceiro", 220}, {"cprpgdvenc", "D.Venc", 85},
               {"cprpgv", "Valor", 90}, {"cprpgparc", "Parc.", 60}, {"tcdes", "Cobrança", 160}})
            .Esticada(),
        Linha(),
        Painel("PanelTotais"),
          Rotulo("LabelQtdeTitulo", "Qt Doc. selecionados"), Rotulo("LabelQtde", "00").Em(&F::LabelQtde),
          Rotulo("LabelTotalTitulo", "Valor Tot. Doc selecionados:"),
          Rotulo("LabelTotal", "00,00").Em(&F::LabelTotal),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
