// The duplicata printing screen: every component, its caption and place. The behaviour is in UnFormImprDP.cpp.

#include "UnFormImprDP.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the screen for the form's constructor. Em ties a control to its member pointer and
// AoClicar ties it to a method. Selecionar has two triggers: its own button and the "Apenas Tipo
// Duplicata" check box, so clicking that box runs the query again.
const TDeclaracaoTela& DeclaracaoFormImprDP()
{
    using F = TFormImprDP;
    using namespace Lookups;
    // Built on the first call and reused afterwards. The form reads its combos by index, so the
    // order of the items is a contract: "Não Efetivados" must stay at 1 in cbEf, and the positions
    // in ComboData and CBOrd travel as plain numbers into the filters. The layout list is stricter
    // still, because its index is also saved in the configuration; reordering it would give saved
    // numbers another meaning. "chk" stays the first column, since the marks are attached to
    // column 0, and "dp" must equal the source key in the constructor.
    static const TDeclaracaoTela t{
        Tela("FormImprDP", "Imprimir Duplicatas").Dimensoes(1200, 680).Margens(4).Fonte("dp"),
        Faixa("PanelTitulo", "IMPRIMIR DUPLICATAS"), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar).Lookup(CarregamentoComNota, "bbCar", {}),
          Combo("ComboLay", "", "Layout").Itens(LayoutsDuplicata()).Em(&F::ComboLay),
          Edit("Editnfnum", "Número").Tamanho(20).LarguraMaxima(100).Em(&F::Editnfnum),
          Edit("EditSerie", "Série").Tamanho(3).LarguraMaxima(50).Em(&F::EditSerie),
          Espaco(), Linha(),
          Edit("Editpar", "Cliente").LarguraMaxima(90).Em(&F::Editpar).Lookup(ClienteNaoInativo, "bbpar", {{"EditparDes", 3}}),
          Edit("EditOpnfCod", "Operação de NF").LarguraMaxima(60).Em(&F::EditOpnfCod)
              .Lookup(OperacaoFiscalAtiva, "bbOPNF", {{"EditOPNFDes", 3}}),
          Check("ChkCob", "", "Apenas Tipo Duplicata").Em(&F::ChkCob).AoClicar(&F::Selecionar),
          Espaco(), Linha(),
          Combo("ComboData", "", "Data").Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"),
                                                QStringLiteral("Dt. Saída")}).Em(&F::ComboData),
          SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"), SeletorData("Dtf").Em(&F::Dtf),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Espaco(), Linha(),
          Combo("cbEf", "").Itens({QStringLiteral("Efetivados"), QStringLiteral("Não Efetivados")}).Em(&F::cbEf),
          Combo("CBOrd", "", "Ordenar por").Itens({QStringLiteral("Dt.Lanc."), QStringLiteral("Dt.Venc."),
                                                   QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                                                   QStringLiteral("Número Dupl.")}).Em(&F::CBOrd),
          Check("CBCresc", "", "Crescente").Em(&F::CBCresc),
          Comando("btnSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridDP", "dp",
              {{"chk", "X", 22}, {"dvenc", "Vencimento", 75}, {"documento", "Documento", 110},
               {"valor", "Valor", 85, ColunaDinheiro}, {"pardes", "Cliente", 200}, {"parcnpjcpf", "CNPJ/CPF", 120},
               {"mundes", "Munícipio", 110}, {"munufsigla", "UF", 30}, {"parcod", "Código", 60},
               {"cliruacob", "Rua", 160}, {"clibaicob", "Bairro", 100}, {"clicepcob", "CEP", 75},
               {"tcban", "Layout", 50}, {"dlan", "Lançamento", 75}, {"cod_parcela", "Parcela", 50}})
            .Esticada().Em(&F::DBGridDP),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("btnImprimir", "&Imprimir").Em(&F::btnImprimir).AoClicar(&F::Imprimir),
          Comando("btnAjuda", "A&juda"),
          Comando("btnSair", "&Sair").AoClicar(&F::Sair),
        Fim(),
    };
    // Callers get a reference to the one static object, not a copy of their own.
    return t;
}

} // namespace tavoren
