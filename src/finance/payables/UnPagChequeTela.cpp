// The payment with an own cheque: every component, its caption and place. The behaviour is in UnPagCheque.cpp; how
// to read this: docs/screens.md.

#include "UnPagCheque.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The declaration and the form are tied by names and pointers. Em stores the created control in a
// member of the form, and AoClicar and AoSair attach its methods. The constructor also finds some
// controls by text, among them EditCxDes, sbCx and the first radio button of RGTipoImpressao, so
// renaming one here needs the same change in UnPagCheque.cpp. The grid's "doc" is the key under
// which the constructor passes DsDoc.
const TDeclaracaoTela& DeclaracaoFrmPagCheque()
{
    using F = TFrmPagCheque;
    using namespace Lookups;
    // Built once, at the first call, and shared by later forms, so nothing belonging to one form
    // instance may be put in it. The entries are read in sequence: a panel or group holds what
    // follows up to its Fim. Two orders matter to the behaviour: "check" must stay the first grid
    // column, because marking uses Columns(0), and the logo option must stay second, because
    // sbCopiaClick tests for index 1. The cheque number takes six characters, matching the six
    // digits with which saved numbers are shown.
    static const TDeclaracaoTela t{
        Tela("FrmPagCheque", "Pagamento com Cheque").Dimensoes(1100, 680).Margens(4),
        Faixa("PanelTitulo", "PAGAMENTO COM CHEQUE [v17.12.08.01]"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar).AoClicar(&F::tbGravarClick),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditDev", "Parceiro").LarguraMaxima(80).Em(&F::EditDev).Lookup(Parceiro, "sbDev", {{"EditDevDes", 3}}),
          Rotulo("LabelVencimento", "Vencimento"), SeletorData("dti").Em(&F::dti), Rotulo("LabelA", "a"),
          SeletorData("dtf").Em(&F::dtf), Check("ChkQdata", "", "Qualquer Data").Em(&F::ChkQdata),
          Rotulo("LabelLancamento", "Data de Lançamento"), SeletorData("dtLan").Em(&F::dtLan),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Pagar").Esticada(),
          tavoren::Grade("DBGridDoc", "doc",
                         {{"check", " ", 22}, {"pardes", "Parceiro", 200}, {"docdvenc", "Dt.Venc", 80},
                          {"doctccod", "Cod.Cob", 55}, {"tcdes", "Cobrança", 110}, {"doc_notafiscal", "N.Fiscal", 75},
                          {"docnum", "Doc/Cheque", 85}, {"docv", "Valor", 85, ColunaDinheiro},
                          {"docobs", "Observação", 180}, {"docbancod", "Cod.Banco", 65}, {"docag", "Agência", 60},
                          {"doccc", "C.Corr", 75}, {"docdesc", "Desconto", 75, ColunaDinheiro},
                          {"docjuros", "Juros", 75, ColunaDinheiro}, {"docdescb", "Desc.Baixa", 75, ColunaDinheiro},
                          {"docjurosb", "Juros Baixa", 75, ColunaDinheiro}, {"doccod", "Cod.Doc", 65},
                          {"docempparcod", "Empresa", 55}, {"doc_cart_codigo", "Carteira", 55},
                          {"doc_d_competencia", "Dt.Compet", 80}})
              .Em(&F::DBGridDoc).Colunas(4).Esticada(),
          Linha(),
          Espaco(), Rotulo("LabelTituloTotal", "Total Documentos a Pagar"), Rotulo("LabelTotal", "0,00").Em(&F::LabelTotal),
        Fim(), Linha(),
        Grupo("GroupBoxCheque", "Cheque"),
          Edit("EditCxCod", "Caixa/Banco").LarguraMaxima(80).Em(&F::EditCxCod)
              .Lookup(CaixaCheque, "sbCx", {{"EditCxDes", 3}}),
          Linha(),
          Edit("EditNCheque", "N.Cheque").Tamanho(6).LarguraMaxima(80).Em(&F::EditNCheque),
          Edit("EditAg", "Agência").SomenteLeitura().LarguraMaxima(80).Em(&F::EditAg),
          Edit("EditCC", "C.Corr").SomenteLeitura().LarguraMaxima(110).Em(&F::EditCC),
          Linha(),
          Edit("EditEmitente", "Emitente").Tamanho(40).Colunas(4).Em(&F::EditEmitente),
          Linha(),
          Edit("EditNominal", "Nominal a:").Tamanho(254).Colunas(4).Em(&F::EditNominal),
          Linha(),
          Edit("EditValor", "Valor").Dinheiro().LarguraMaxima(110).Em(&F::EditValor).AoSair(&F::EditValorExit),
          Edit("EditJuros", "Juros").Dinheiro().LarguraMaxima(110).SomenteLeitura().Em(&F::EditJuros),
          Opcoes("RGTipoImpressao", "", "Tipo de Impressão")
              .Itens({QStringLiteral("Sem logo marca"), QStringLiteral("Com logo marca")})
              .ColunasItens(2).Em(&F::RGTipoImpressao),
          Comando("sbImprimirCheque", "&Imprimir Cheque").Em(&F::sbImprimirCheque).AoClicar(&F::sbImprimirChequeClick),
          Comando("sbCopia", "&Imprimir Cópia de Cheque").Em(&F::sbCopia).AoClicar(&F::sbCopiaClick),
          Espaco(),
        Fim(),
    };
    // A reference to the static object, valid for the rest of the program.
    return t;
}

} // namespace tavoren
