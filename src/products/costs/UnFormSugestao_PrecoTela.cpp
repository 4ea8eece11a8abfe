/*
 * Describes the price suggestion screen as data: a button bar, then one tab page with the filters,
 * the suggestion's parameters, the invoice grid and the item grid. The entries reach the form
 * through pointers to members: Em names the field that stands for a control and AoClicar the
 * method a button runs. Each grid names its source, "nf" or "nfi", and lists its columns by field
 * name. No value is read or computed here; the form's own methods do that.
 */
#include "UnFormSugestao_Preco.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

// Returns the one declaration that all instances of the form share. Sharing works because the
// entries hold pointers to members of TFormSugestao_Preco, not to the controls of one open window.
// The reference stays valid until the program ends, so a caller may keep it.
const TDeclaracaoTela& DeclaracaoFormSugestao_Preco()
{
    using F = TFormSugestao_Preco;
    using namespace Lookups;
    // Built on the first call only; later calls reuse it. The list is flat and its nesting comes
    // from order alone: a Painel, Abas, Pagina or Grupo stays open until its Fim. After the item
    // grid one Fim closes the group and the last two close the page and the tabs, so a container
    // added without its Fim would swallow the entries after it. A column gives field, heading and
    // width, then ColunaDinheiro where it shows money.
    static const TDeclaracaoTela d{
        Tela("FormSugestao_Preco", "Sugestão de Preço").Dimensoes(1200, 720).Margens(4),
        Painel("PanelBarra"),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbSelecionar", "Se&lecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Esticada(),
        Pagina("TabSugestao", "Sugestão de Preço"),
          Grupo("GroupBoxFiltros", "Filtros").Colunas(3),
            Check("CheckSomente", "", "Selecionar somente Entradas não atualizadas").Em(&F::CheckSomente).Colunas(4),
            Linha(),
            Rotulo("LabelPeriodo", "Período"), Controle<QDateEdit>("Dinicio").Em(&F::Dinicio), Rotulo("LabelA", "a"),
            Controle<QDateEdit>("Dfim").Em(&F::Dfim), Linha(),
            Edit("EditForCod", "Fornecedor").Em(&F::EditForCod).Lookup(Fornecedor, "bbFor", {{"EditForDes", 3}}),
          Fim(),
          Grupo("GroupBoxDados", "Dados da Sugestão").Colunas(3),
            Edit("EditLPCod", "Livro de Preço").Em(&F::EditLPCod).Tamanho(3)
                .Lookup(LivroPreco, "bbLP", {{"EditLPDes", 3}}),
            Linha(),
            Edit("EditPerc", "Destacar diferença de custo maior que (%)").Em(&F::EditPerc).Tamanho(6),
          Fim(), Linha(),
          Grupo("GroupBoxNotas", "Notas Fiscais").Colunas(6),
            Grade("DBGridNF", "nf",
                  {{"check", " ", 24}, {"nfnum", "N.Fiscal", 70}, {"nfserie", "Série", 40},
                   {"nfcadhorario", "Dt.Lanc", 130}, {"nfparcod", "Cód.Forn", 60}, {"fornecedor", "Fornecedor", 220},
                   {"opnftopnfcod", "Opnf", 40}, {"opnfcod", "Cód.Op", 50}, {"opnfdes", "Operação", 160},
                   {"nfvl", "Valor", 90, ColunaDinheiro}, {"nfvlfrete", "Frete", 80, ColunaDinheiro},
                   {"nfvlseguro", "Seguro", 80, ColunaDinheiro},
                   {"nfvloutrasdesp", "Outras Desp.", 90, ColunaDinheiro},
                   {"nfvlisento", "Isento", 80, ColunaDinheiro}, {"nfvloutros", "Outros", 80, ColunaDinheiro}})
                .Em(&F::DBGridNF).Esticada(),
          Fim(), Linha(),
          Grupo("GroupBoxItens", "Itens").Colunas(6).Esticada(),
            Grade("DBGridNFI", "nfi",
                  {{"nfiprocod", "Cód.Produto", 70}, {"proref", "Ref", 70}, {"prodes", "Produto", 220},
                   {"nfiuvedes", "Embalagem", 90}, {"proembmaster", "Emb.Master", 70}, {"nfiuvemult", "Mult", 50},
                   {"nfiqtde", "Qtde", 60}, {"nfivl", "Valor", 80, ColunaDinheiro},
                   {"nfivlunit", "Vl Unit.", 80, ColunaDinheiro}, {"estcustoreal", "Custo Atual", 80, ColunaDinheiro},
                   {"nficustoreal", "Custo.Ent", 80, ColunaDinheiro}, {"lppercfrete", "%Frete", 60},
                   {"precoperccom", "%Com", 60}, {"gtaliqefet", "% ICMS", 60}, {"estaliqipi", "% IPI", 60},
                   {"cstpiscofins_aliq_pis", "% Pis", 60}, {"cstpiscofins_aliq_cofins", "% Cofins", 60},
                   {"percfederal", "% Outros Impostos", 90}, {"emppercdespfixa", "% Custo", 60},
                   {"pmz", "%PMZ", 80, ColunaDinheiro}, {"precomargideal", "% Marg. Ideal", 80},
                   {"vlvendaideal", "Preço Ideal", 80, ColunaDinheiro},
                   {"precovlvendafuturo", "Preço Futuro", 80, ColunaDinheiro}, {"margfuturo", "% Marg. Futuro", 80},
                   {"precovlvendaatual", "Preço Atual", 80, ColunaDinheiro}, {"margatual", "% Marg. Atual", 80}})
                .Em(&F::DBGridNFI).Esticada(),
          Fim(),
        Fim(),
        Fim(),
    };
    return d;
}

} // namespace tavoren
