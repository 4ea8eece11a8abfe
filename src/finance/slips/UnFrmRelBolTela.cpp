// The bank-slip listing screen: every component, its caption and place. The behaviour is in UnFrmRelBol.cpp.

#include "UnFrmRelBol.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds the declaration at the first call and hands out the same object afterwards, so it
// describes the screen and holds no control of any one window. The Em entries name members of
// TFrmRelBol; the form's constructor uses those pointers right after Construir, so a control it
// relies on must keep its Em here.
const TDeclaracaoTela& DeclaracaoFrmRelBol()
{
    using F = TFrmRelBol;
    using namespace Lookups;
    // The form relies on several names and positions: "bol" is the key it gives DsBolDoc, bbCar
    // and bbDev are looked up by name, "Impressos" must stay the first item of ComboImpresso
    // because Filtros tests index 0, and "check" is column 4 counted from 0, the number passed to
    // MarcasDocumentos.
    static const TDeclaracaoTela t{
        Tela("FrmRelBol", "Imprimir Listagem de boletos").Dimensoes(1100, 640).Margens(4).Fonte("bol"),
        Faixa("PanelTitulo", "LISTAGEM DE BOLETOS"), Linha(),
        Grupo("GroupBoxParametros", "Parâmetros"),
          Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar)
              .Lookup(CarregamentoFaturadoBoleto, "bbCar", {}),
          Edit("EditDev", "Devedor").LarguraMaxima(90).Em(&F::EditDev)
              .Lookup(ParceiroRazaoFantasia, "bbDev", {{"EditDevDes", 3}}),
          Espaco(), Linha(),
          Rotulo("LabelVencimento", "Vencimento"),
          SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"), SeletorData("Dtf").Em(&F::Dtf),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData).AoClicar(&F::Selecionar),
          Combo("ComboImpresso", "").Itens({QStringLiteral("Impressos"), QStringLiteral("Não Impressos")}).Em(&F::ComboImpresso),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridBol", "bol",
              {{"docdvenc", "Vencimento", 75}, {"docnum", "Documento", 100}, {"docv", "Valor", 85, ColunaDinheiro},
               {"parcod", "Devedor", 60}, {"check", "X", 22}, {"pardes", "Razão", 200}, {"parcnpjcpf", "CNPJ/CPF", 120},
               {"cliruacob", "Rua", 160}, {"clibaicob", "Bairro", 100}, {"clicepcob", "CEP", 75},
               {"mundes", "Município", 110}, {"munufsigla", "UF", 30}, {"tcdes", "Boleto", 120},
               {"parierg", "Inscr. Est.", 100}, {"docdlan", "Data de Lançamento", 90}})
            .Esticada().Em(&F::DBGridBol),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("btnImprimir", "&Imprimir").Em(&F::btnImprimir).AoClicar(&F::Imprimir),
          Comando("btnAjuda", "A&juda"),
          Comando("btnSair", "&Sair").AoClicar(&F::Sair),
        Fim(),
    };
    return t;
}

} // namespace tavoren
