// The producer invoice entry: every component, its caption and place. The behaviour is in UnFormNFProd.cpp.

#include "UnFormNFProd.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/TaxaEdit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

using F = TFormNFProd;

// Builds a money box bound to a column of the invoice. It hands back the item itself, so each
// caller chains its own rule after it: SomenteLeitura for amounts the clerk may not type, such as
// nfvp, or Marca("novo") for typed ones such as the freight in nfvf.
TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    // Two formats on purpose: the display one groups thousands, the edit one doesn't, so the clerk
    // types over plain digits without separators. An amount of 1234.5 is shown grouped with two
    // decimals and edited as 1234 and 50 cents; zero is edited with its leading 0 and two
    // decimals.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110);
}

// Builds a date box bound to a column. The mark is a parameter here, unlike in Valor, because the
// three dates of the header don't share one: emission and launch go under "contabil" together with
// the launch hour, while the departure date goes under "novo".
TItem Data(const char* nome, const char* campo, const char* legenda, const char* marca)
{
    // The display format and the typing mask must describe the same shape, two digits, two digits
    // and four digits with slashes, otherwise the text shown could not be typed back.
    return Campo(nome, campo, legenda).Exibicao("dd/mm/yyyy").Mascara("99/99/9999").LarguraMaxima(100).Marca(marca);
}

// A field of the item panel, open while a new invoice is typed.
TItem EditItem(const char* nome, const char* legenda, QLineEdit* F::*membro, int largura = 90)
{
    // Made with Edit and not Campo, so no column is named: these boxes hold loose text until the
    // form's code moves it to an item row. That code reaches the box through the form member given
    // to Em, which is why each call passes a pointer to member. The shared mark "item" lets the
    // whole panel be treated as one group; a box added without this helper needs the mark too.
    return Edit(nome, legenda).Em(membro).LarguraMaxima(largura).Marca("item");
}

} // namespace

// The order of the list is the layout. Painel, Grupo, Abas and Pagina open a container that takes
// in the items after them until its own Fim(), and Linha() starts a new row. The two Fim() at the
// end close the last page and then PageControl1; dropping one would nest later items in the wrong
// container. The handlers and Em targets are pointers to members of the form class, not to one
// form, which is what lets a single declaration serve each instance.
const TDeclaracaoTela& DeclaracaoFormNFProd()
{
    using namespace Lookups;
    // Names given as text tie the parts together and the compiler doesn't check them, so a renamed
    // column, control or mark must be changed wherever it is used. A Lookup names its own button,
    // and MarcaBotoes gives that button the mark of its field so both belong to the same group;
    // {"EditOperacaoDes", 4} pairs a description box with a number of the lookup's result. In
    // Opcoes the captions and stored values pair by position: CIF stores "C" and FOB stores "F",
    // so both lists must keep the same order and length.
    static const TDeclaracaoTela t{
        Tela("FormNFProd", "Entrada de Nota Fiscal de Produtor").Dimensoes(1100, 700).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE NOTA FISCAL DE PRODUTOR"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(64),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(64).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        // Columns the header keeps without a control of its own.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nffunparcod"), Dado("nf_p_form"), Dado("nfdevpar"),
        Dado("nfcadhorario").TituloCampo("Dt. Lançamento"), Dado("nfcadusuparcod").TituloCampo("Usuário"), Dado("nftipoemissao"), Dado("nfobs"),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabNota", "Nota Fiscal"),
          Campo("DBEditOperacao", "nfopnfcod", "Operação").LarguraMaxima(70).Obrigatorio().TituloCampo("Operação")
              .Lookup(OperacaoProdutor, "bbOperacao", {{"EditOperacaoDes", 4}}).MarcaBotoes("novo").Marca("novo")
              .AoSair(&F::DBEditOperacaoExit),
          Linha(),
          Campo("DBEditForn", "nfparcod", "Fornecedor").LarguraMaxima(80).Obrigatorio().TituloCampo("Parceiro")
              .Lookup(Fornecedor, "bbForn", {{"EditForDes", 4}}).MarcaBotoes("novo").Marca("novo")
              .AoSair(&F::DBEditFornExit),
          Linha(),
          Campo("DBEditNumero", "nfnum", "Número").LarguraMaxima(90).SomenteLeitura().TituloCampo("Número"),
          Campo("DBEditSerie", "nfserie", "Série").Tamanho(4).LarguraMaxima(50).SomenteLeitura().TituloCampo("Série"),
          Linha(),
          Data("DBEditDemi", "nfdemi", "Emissão", "contabil").Obrigatorio().TituloCampo("Emissão"),
          Data("DBEditDsai", "nfdsai", "Saída", "novo").Obrigatorio().TituloCampo("Saída"),
          Data("DBEditDlan", "nfdlan", "Lançamento", "contabil").Obrigatorio().TituloCampo("Lançamento"),
          Campo("DBEditHlan", "nfhlan", "Hora Lanç.").LarguraMaxima(80).Marca("contabil"),
          Linha(),
          Opcoes("DBRadioGroupTf", "nftf", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}).Colunas(2),
          Linha(),
          Grupo("GroupBoxImposto", "Cálculo do Imposto").Colunas(10),
            Valor("DBEditBCICMS", "nfbcicms", "Base ICMS").SomenteLeitura(),
            Valor("DBEditVICMS", "nfvicms", "Valor ICMS").SomenteLeitura(),
            Valor("DBEditBCICMSSub", "nfbcicmssub", "Base ICMS Subst.").SomenteLeitura(),
            Valor("DBEditVICMSSub", "nfvicmssub", "Valor ICMS Subst.").SomenteLeitura(),
            Valor("DBEditVP", "nfvp", "Valor Produtos").SomenteLeitura(),
            Linha(),
            Valor("DBEditVF", "nfvf", "Valor do Frete").Marca("novo"),
            Valor("DBEditVS", "nfvs", "Valor do Seguro").Marca("novo"),
            Valor("DBEditVODesp", "nfvodesp", "Outras Despesas").SomenteLeitura(),
            Valor("DBEditVIPI", "nfvipi", "Valor IPI").SomenteLeitura(),
            Valor("DBEditVODesc", "nfvodesc", "Desconto").Marca("novo"),
            Linha(),
            Valor("DBEditVIsento", "nfvisento", "Isento").Marca("novo"),
            Valor("DBEditVOutros", "nfvoutros", "Outros").Marca("novo"),
            Valor("DBEditVC", "nfvc", "Valor Total").SomenteLeitura(),
          Fim(),
          Linha(),
          Memo("MemoObs", "", "Observação").Em(&F::MemoObs).Colunas(6).AlturaMaxima(70),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens"),
          Grupo("PanelItem", "Item").Colunas(10),
            EditItem("EditProCod", "Produto", &F::EditProCod, 80).AoSair(&F::EditProCodExit),
            Comando("bbPro", "Pro.").LarguraMaxima(50).AoClicar(&F::bbProClick).Em(&F::bbPro).Marca("item"),
            Comando("bbModo", ">").LarguraMaxima(30).AoClicar(&F::bbModoClick).Marca("item"),
            EditItem("EditEmbalagem", "Emb.", &F::EditEmbalagem, 50).SomenteLeitura(),
            EditItem("EditProDes", "Descrição", &F::EditProDes, 320).Colunas(3).SomenteLeitura(),
            EditItem("EditUN", "UN", &F::EditUN, 40).SomenteLeitura(),
            EditItem("EditMult", "Mult.", &F::EditMult, 50).SomenteLeitura(),
            Linha(),
            EditItem("EditQtde", "Qtde.", &F::EditQtde, 70),
            EditItem("EditVlTotal", "Vl. Total", &F::EditVlTotal).Dinheiro(),
            EditItem("EditDesconto", "Desconto", &F::EditDesconto).Dinheiro(),
            EditItem("EditAliqICMS", "Aliq. ICMS", &F::EditAliqICMS, 70).Ajuste(&MostrarComoTaxa),
            EditItem("EditBCICMS", "Base de Cálc. ICMS", &F::EditBCICMS).Dinheiro(),
            EditItem("EditIsento", "Vl. Isento", &F::EditIsento).Dinheiro(),
            EditItem("EditOutros", "Vl. Outros", &F::EditOutros).Dinheiro(),
            Linha(),
            EditItem("EditBCSub", "Base de Cálc. de Sub.", &F::EditBCSub).Dinheiro(),
            EditItem("EditVlSub", "Vl. ICMS Sub", &F::EditVlSub).Dinheiro(),
            EditItem("EditODesp", "Outras Despesas", &F::EditODesp).Dinheiro(),
            EditItem("EditIPI", "Vl. IPI", &F::EditIPI).Dinheiro(),
            EditItem("EditCFOP", "CFOP", &F::EditCFOP, 60).Tamanho(4).Fonte("nf")
                .Lookup(CFOPEntradaFornecedor, "bbCFOP", {}).MarcaBotoes("item"),
            EditItem("EditCST", "C.S.T.", &F::EditCST, 50).Tamanho(3),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"nfipprocod", "Código", 60}, {"ProDes", "Descrição", 260}, {"nfipuveun", "UN", 40},
                          {"nfipuvemult", "Mult", 50}, {"nfiqtde", "Qtde", 60}, {"nfivt", "Total", 90},
                          {"nfivdesc", "Desconto", 80}, {"nfialiqicms", "Aliq ICMS", 60}, {"nfivbcicms", "BC ICMS", 80},
                          {"nfivisento", "Isento", 70}, {"nfivoutros", "Outros", 70},
                          {"nfivbcicmsret", "BC Subst", 80}, {"nfivret", "ICMS Subst", 80},
                          {"nfivodesp", "Outras Desp.", 80}, {"nfivipi", "IPI", 70}, {"nfigtcfopcod", "CFOP", 50},
                          {"nfigtcst", "CST", 40}})
              .Esticada().Em(&F::DBGridNFI),
        Fim(),
        Pagina("TabParcelas", "Condições de Pagamento"),
          Edit("EditParcela", "Parcela").Em(&F::EditParcela).LarguraMaxima(50).AoSair(&F::EditParcelaExit)
              .Marca("parcela"),
          Edit("EditTipoCobranca", "Tipo de Cobrança").Em(&F::EditTipoCobranca).LarguraMaxima(60)
              .Lookup(TipoCobranca, "bbTipoCobranca", {{"EditTipoCobrancaDes", 2}}).Marca("parcela")
              .MarcaBotoes("parcela"),
          Edit("EditValorParcela", "Valor").Dinheiro().Em(&F::EditValorParcela).LarguraMaxima(100).Marca("parcela"),
          Edit("EditVencimento", "Vencimento").Mascara("!99/99/9999;1;_").Em(&F::EditVencimento).LarguraMaxima(100).Marca("parcela"),
          Espaco(),
          Linha(),
          tavoren::Grade("DBGridNFPg", "nfpg",
                         {{"nfpgcod", "Parc.", 50}, {"nfpgtccod", "Cobr.", 60}, {"TCDes", "Descrição", 200},
                          {"nfpgv", "Valor", 100}, {"nfpgdvenc", "Vencimento", 100}})
              .Colunas(8).Esticada().Em(&F::DBGridNFPg),
        Fim(),
        Fim(),
    };
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid for callers that keep it. Being const and shared, it must hold nothing that depends on
    // one invoice or one open form.
    return t;
}

} // namespace tavoren
