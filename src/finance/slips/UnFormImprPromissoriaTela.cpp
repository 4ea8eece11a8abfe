// The promissory-note printing screen: every component, its caption and place. The behaviour is in
// UnFormImprPromissoria.cpp.

#include "UnFormImprPromissoria.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Gives the form's constructor the controls, their captions, the members they are bound to and the
// methods their buttons call. btnExportar is bound but habilitar leaves it alone, so it can be
// clicked with an empty list; Exportar answers that case with a message.
const TDeclaracaoTela& DeclaracaoFormImprPromissoria()
{
    using F = TFormImprPromissoria;
    using namespace Lookups;
    // Created on the first call and kept for the life of the program. ComboLay needs its inkjet
    // layout at index 1, because both FormShow and Imprimir test for that number. CBSit and
    // ComboData are likewise read by position, with 1 meaning "Não Efetivados" and "Dt.
    // Vencimento", and the ComboBoxOrdem index goes into the filters as it is. "chk" must remain
    // the first column for the marks, "doc" must match the key given to Construir, and "bbCar" is
    // the name the constructor searches for when it fetches the lookup button.
    static const TDeclaracaoTela t{
        Tela("FormImprPromissoria", "Imprimir Promissórias").Dimensoes(1200, 680).Margens(4).Fonte("doc"),
        Faixa("PanelTitulo", "IMPRIMIR PROMISSÓRIAS"), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("ComboLay", "", "Layout").Itens(LayoutsPromissoria()).Em(&F::ComboLay),
          Edit("Editnfnum", "Número NF").Tamanho(20).LarguraMaxima(100).Em(&F::Editnfnum),
          Combo("CBSit", "", "Situação").Itens({QStringLiteral("Efetivados"), QStringLiteral("Não Efetivados")}).Em(&F::CBSit),
          Espaco(), Linha(),
          Edit("Editpar", "Cliente").LarguraMaxima(90).Em(&F::Editpar).Lookup(ClienteNaoInativo, "bbpar", {{"EditparDes", 3}}),
          Edit("EditTcCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(60).Em(&F::EditTcCod)
              .Lookup(TipoCobrancaPromissoria, "bbTC", {{"EditTcDes", 2}}),
          Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar).Lookup(CarregamentoComNota, "bbCar", {}),
          Espaco(), Linha(),
          Combo("ComboData", "", "Data").Itens({QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Vencimento")}).Em(&F::ComboData),
          SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"), SeletorData("Dtf").Em(&F::Dtf),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Combo("ComboBoxOrdem", "", "Ordenar por").Itens({QStringLiteral("Nota Fiscal"), QStringLiteral("Dt. Venc."),
                                                          QStringLiteral("Cliente")}).Em(&F::ComboBoxOrdem),
          Comando("btnSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridDoc", "doc",
              {{"chk", "X", 22}, {"sta", "STA", 30}, {"empcod", "Filial", 45}, {"dtemi", "Dt.Emissão", 75},
               {"nfnum", "Nota Fiscal", 90}, {"codigo", "Cód.Doc", 60}, {"dtvenc", "Dt.Venc", 75},
               {"valor", "Valor", 85, ColunaDinheiro}, {"carcod", "Cód.Carreg", 65}, {"tctdoc", "Cód.Cob", 50},
               {"tcdes", "Cobrança", 120}, {"tcban", "Cód.Banco", 60}, {"clicod", "Cód.Cli", 55},
               {"clifan", "Cliente", 160}, {"clicnpj", "CNPJ", 120}, {"clirg", "RG", 90}, {"clirua", "Endereço", 160},
               {"cliruacob", "End.Cobrança", 160}, {"clibaicob", "Bairro.Cobrança", 110}, {"clifonecob", "Telefone", 90},
               {"clicepcob", "Cep", 75}, {"climundes", "Cidade", 110}, {"locdes", "Localidade", 110}, {"cliuf", "UF", 30},
               {"rcacod", "Cód.RCA", 55}, {"rcafan", "Vendedor", 120}})
            .Esticada().Em(&F::DBGridDoc),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("btnImprimir", "&Imprimir").Em(&F::btnImprimir).AoClicar(&F::Imprimir),
          Comando("btnExportar", "Exportar").Em(&F::btnExportar).AoClicar(&F::Exportar),
          Comando("btnSair", "&Sair").AoClicar(&F::Sair),
        Fim(),
    };
    // Returning by reference is sound because the declaration outlives the call.
    return t;
}

} // namespace tavoren
