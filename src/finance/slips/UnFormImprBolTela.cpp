// The bank-slip printing screen: every component, its caption and place. The behaviour is in UnFormImprBol.cpp.

#include "UnFormImprBol.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Supplies the layout that the form's constructor passes to Construir. Each Em call names the
// member that receives the finished control, and each AoClicar names the method its button runs,
// so a control without Em can be reached only by its name.
const TDeclaracaoTela& DeclaracaoFormImprBol()
{
    using F = TFormImprBol;
    using namespace Lookups;
    // Built once, on the first call, and shared by later ones. Several entries are relied on by
    // position or name: "bol" must match the source key given to Construir, "chk" must stay the
    // first grid column for the marks, and "EditCarValor" and "bbCar" are looked up by text. Item
    // order matters too: "Sim" is index 1 and means titles, "D.Lanc" is index 0 and means the
    // launch date. Grid column names must be fields the selection returns.
    static const TDeclaracaoTela t{
        Tela("FormImprBol", "Imprimir Boletos").Dimensoes(1200, 680).Margens(4).Fonte("bol"),
        Faixa("PanelTitulo", "IMPRIMIR BOLETOS"), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditCar", "Código do Carregamento").LarguraMaxima(90).Em(&F::EditCar)
              .Lookup(CarregamentoFaturadoBoleto, "bbCar",
                      {{"EditCarData"}, {"EditCarValor"}, {"EditCarSta"}, {"EditCarQtde"}}),
          Edit("EditNf", "Nota Fiscal").Tamanho(20).LarguraMaxima(100).Em(&F::EditNf),
          Espaco(), Linha(),
          Edit("EditTCCod", "Tipo Cob").Tamanho(3).LarguraMaxima(60).Em(&F::EditTCCod)
              .Lookup(TipoCobrancaBoleto, "bbTC", {{"EditTCDes", 2}}),
          Edit("EditCli", "Cliente").LarguraMaxima(90).Em(&F::EditCli).Lookup(Cliente, "bbCli", {{"EditCliDes", 3}}),
          Edit("EditValor", "Valor").Tamanho(20).LarguraMaxima(100).Em(&F::EditValor),
          Espaco(), Linha(),
          Opcoes("RGEfet", "", "Efetivada").Itens({QStringLiteral("Não"), QStringLiteral("Sim")}).ColunasItens(2)
              .Colunas(2).Em(&F::RGEfet),
          Combo("CBDataAb", "", "Data").Itens({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")}).Em(&F::CBDataAb),
          SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"), SeletorData("Dtf").Em(&F::Dtf),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Comando("btnSelecionar", "Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridBol", "bol",
              {{"chk", "X", 22}, {"cprpgdvenc", "Dt. Venc.", 75}, {"cprdlan", "Dt. Lanc.", 75},
               {"documento", "Num. Documento", 110}, {"cprpgv", "Valor", 85, ColunaDinheiro},
               {"cprpgcprcod", "Conta", 60}, {"cprpgcod", "Parcela", 50}, {"parcod", "Cliente", 60},
               {"pardes", "Descrição", 200}, {"parcnpjcpf", "CNPJ - CPF", 120}, {"cliruacob", "RUA", 160},
               {"clibaicob", "Bairro", 100}, {"clicepcob", "CEP", 75}, {"mundes", "Município", 110},
               {"munufsigla", "UF", 30}, {"tcban", "Banco", 50}, {"parierg", "Inscrição", 100},
               {"nfpvcarcod", "Carregamento", 85}, {"nfrcaparcod", "RCA", 50}})
            .Esticada().Em(&F::DBGridBol),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("btnImprimir", "&Imprimir").Em(&F::btnImprimir).AoClicar(&F::Imprimir),
          Comando("btnListagem", "&Listagem").Em(&F::btnListagem).AoClicar(&F::Listagem),
          Comando("btnAjuda", "A&juda"),
          Comando("btnSair", "&Sair").AoClicar(&F::Sair),
        Fim(),
    };
    // The reference stays valid after the return because the object is static.
    return t;
}

} // namespace tavoren
