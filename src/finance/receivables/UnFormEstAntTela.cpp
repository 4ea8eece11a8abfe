// The reversal of anticipations: every component, its caption and place. The behaviour is in UnFormEstAnt.cpp; how
// to read this: docs/screens.md.

#include "UnFormEstAnt.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The names given here are used by the behaviour code. The constructor looks up "DBGridDoc" by
// name, and the members bound with Em() are used right after the build, so removing one of those
// bindings leaves a null pointer there. "doc" is the key under which the constructor passes DsDoc.
const TDeclaracaoTela& DeclaracaoFormEstAnt()
{
    using F = TFormEstAnt;
    using namespace Lookups;
    // Three orders matter. The items of cbTipoData follow kColunasData position by position: "Dt.
    // Pagamento", index 2, filters on docdpag. "check" must stay the first grid column, because
    // the marking is attached to column 0. Each container runs up to its own Fim(). Every grid
    // field is a column or alias of the query kTitulos, so renaming one there means renaming it
    // here. GroupBoxEstorno is bound as a whole because FormShow hides the date and its check box
    // together with it.
    static const TDeclaracaoTela t{
        Tela("FormEstAnt", "Estorno de Custódia de Títulos a Receber").Dimensoes(1100, 640).Margens(4).Fonte("doc"),
        Faixa("PanelTitulo", "ESTORNO DE ANTECIPAÇÃO"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Estornar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::Selecionar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("cbTipoData", "", "Período")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento"),
                      QStringLiteral("Dt. Pagamento"), QStringLiteral("Dt. Baixa")})
              .Em(&F::cbTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData),
          Edit("EditDoc", "Documento").LarguraMaxima(120).Em(&F::EditDoc),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Tipo de cobrança").Tamanho(3).LarguraMaxima(80).Em(&F::EditTCCod)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 3}}),
          Edit("EditDev", "Cliente").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroFantasia, "sbDev", {{"EditDevDes", 3}, {"EditDevFan", 2}}),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxEstorno", "Dados do Estorno").Em(&F::GroupBoxEstorno),
          SeletorData("DTPcompetencia").Em(&F::DTPcompetencia), Rotulo("LabelCompetencia", "Data de Conciliação"),
          Check("CBCompetencia", "", "Mesma da Antecipação").Colunas(2).Em(&F::CBCompetencia)
              .AoClicar(&F::CBCompetenciaClick),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridDoc", "doc",
              {{"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Lanc", 80}, {"docdvenc", "Dt.Venc", 80},
               {"pardes", "Cliente", 200}, {"tctdoc", "Cob", 40}, {"doc_notafiscal", "N.Fiscal", 90},
               {"docnum", "Documento", 90}, {"docv", "Valor", 85, ColunaDinheiro},
               {"valor_pag", "Valor.Pag", 85, ColunaDinheiro}, {"dias_atraso", "Atraso", 50},
               {"docdpag", "Dt.Pag", 80}, {"docbancod", "Banco", 50}, {"bandes", "Nome do Banco", 120},
               {"docag", "Agência", 60}, {"doccc", "Conta", 70}, {"conta_descricao", "Conta Ger.", 140},
               {"tcdes", "Cobrança", 120}, {"docsta", "Sta", 30}, {"docempparcod", "Empresa", 55},
               {"doccod", "Cod.Doc", 70}, {"docobs", "Obs.", 200}})
            .Esticada(),
        Linha(),
    };
    return t;
}

} // namespace tavoren
