// The returned cheques screen: every component, its caption and place, in screen order. The behaviour is in
// UnFormDevDoc.cpp; how to read this: docs/screens.md.

#include "UnFormDevDoc.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds the description of the cheque return screen as one table: toolbar, return data, filters,
// grid and status bar. Its entries run in screen order, and a Painel or Grupo holds whatever
// follows it up to its Fim. AoClicar ties a button to a method of TFormDevDoc, while Em names the
// pointer member that stands for the control in the form's own code. Controls without Em, such as
// the labels, are known by their quoted name alone. Nothing is queried or saved here; the function
// only hands the finished table to its caller.
const TDeclaracaoTela& DeclaracaoFormDevDoc()
{
    using F = TFormDevDoc;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormDevDoc", "Devolução de Cheques").Dimensoes(1100, 700).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbGravar", "&Gravar").LarguraMinima(80).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSair", "&Sair").LarguraMinima(80).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "DEVOLUCÃO DE CHEQUE [v19.07.05.1]"),
        Linha(),
        Grupo("GroupBoxDevolucao", "Dados da Devolução"),
          Edit("EditCxCod", "Caixa").Tamanho(3).LarguraMaxima(70).Em(&F::EditCxCod)
              .Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}),
          Rotulo("LabelDtDev", "Dt.Devolução"), SeletorData("DTPConc").Em(&F::DTPConc),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          Rotulo("LabelVenc", "Vencimento"), SeletorData("DTPVencDe").Em(&F::DTPVencDe), Rotulo("LabelVencA", "a"),
          SeletorData("DTPVencAte").Em(&F::DTPVencAte),
          Check("cbQualquerdataDtVenc", "", "Qualquer data").Colunas(2).Em(&F::cbQualquerdataDtVenc),
          Combo("cbSituacao", "", "Situação")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Depositado"), QStringLiteral("Custodiado"),
                      QStringLiteral("Antecipado")})
              .Em(&F::cbSituacao),
          Rotulo("LabelSitDe", "De"), SeletorData("DtiSit").Em(&F::DtiSit), Rotulo("LabelSitAte", "Até"),
          SeletorData("DtfSit").Em(&F::DtfSit),
          Check("cbQualquerDataSit", "", "Qualquer data").Colunas(2).Em(&F::cbQualquerDataSit),
          Espaco(),
          Linha(),
          Edit("EditCli", "Cliente").LarguraMaxima(90).Em(&F::EditCli).Lookup(Cliente, "bbCli", {{"EditCliDes", 5}}),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(110).Em(&F::EditNF),
          Edit("EditNumCheque", "Nº Cheque").Tamanho(18).LarguraMaxima(130).Em(&F::EditNumCheque),
          Espaco(),
          Linha(),
          Edit("EditBanCod", "Cód.Banco").Tamanho(4).LarguraMaxima(70).Em(&F::EditBanCod),
          Edit("EditAgencia", "Agência").Tamanho(10).LarguraMaxima(90).Em(&F::EditAgencia),
          Edit("EditContaCorrente", "Conta Corrente").Tamanho(10).LarguraMinima(100).LarguraMaxima(110).Em(&F::EditContaCorrente),
          Combo("cbOrdem", "", "Ordenação")
              .Itens({QStringLiteral("Nº Cheque"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"),
                      QStringLiteral("Cliente")})
              .Em(&F::cbOrdem),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCheques", "Cheques a Devolver").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                         {{"check", " ", 20}, {"docdemi", "Dt.Emissão", 85}, {"doc_notafiscal", "Nota Fiscal", 90},
                          {"docsta", "Status", 45}, {"docdvenc", "Dt.Venc", 85}, {"docv", "Valor", 85, ColunaDinheiro},
                          {"docnum", "Núm.Cheque", 90}, {"docag", "Agência", 60}, {"doccc", "Conta.Corr", 80},
                          {"docbancod", "Cód.Ban", 55}, {"docdevparcod", "Cód.Cli", 60}, {"clides", "Cliente", 200},
                          {"doccheqdevdt", "Dt.Devolução", 90}, {"doctdvchcod", "Cód", 45}, {"linha", "Alínea", 160},
                          {"doctccod", "Cód.Cob", 55}, {"tcdes", "Cobrança", 110},
                          {"docdesc", "Desconto", 75, ColunaDinheiro}, {"docjuros", "Juros", 75, ColunaDinheiro},
                          {"docdpag", "Dt.Pag", 85}, {"docdbai", "Dt.Baixa", 85}, {"docdonocxcod", "Caixa", 50},
                          {"docfunparcod", "Cód.Func", 60}, {"docdepositdt", "Dt.Depósito", 85},
                          {"docdepositusuparcod", "Func.Depósito", 80}, {"doccustoddt", "Dt.Custódia", 85},
                          {"doccustodusuparcod", "Func.Custódia", 80}, {"docantecipdt", "Dt.Antecipação", 95},
                          {"docantecipusuparcod", "Func.Antecipação", 95}, {"docobs", "Observação", 200},
                          {"doccod", "Cód.Mov", 70}})
              .Esticada().Em(&F::DBGrid1),
        Fim(),
        Linha(),
        Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {220, 150}); }).Em(&F::StatusBar2),
    };
    // The table is a static local, filled on the first call and kept until the program ends, so
    // the reference stays valid and later calls get the same object.
    return t;
}

} // namespace tavoren
