// The fiscal book screens' components in screen order, on the frame they share; the behaviour is in
// UnLivrosFiscais.cpp (docs/screens.md).

#include "UnLivrosFiscais.h"

#include "framework/search/CatalogoLookups.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

#include <map>
#include <memory>
#include <string>

namespace tavoren {

namespace {

using F = TFormLivroFiscal;

// Title band and toolbar: the action button with its caption, help and exit.
std::vector<TItem> barra(const char* nome, const char* titulo, const char* faixa, const char* acao,
                         const char* dica = "")
{
    // The click handlers are pointers to members of TFormLivroFiscal. tbGerarClick is virtual
    // there, so the same button runs the override of whichever screen is open, and one item list
    // serves them all. Painel opens a container that Fim closes, so the two have to stay paired
    // when buttons are added.
    return {
        Tela(nome, titulo).Margens(4),
        Faixa("PanelTitulo", faixa).Colunas(4),
        Linha(),
        Painel("ToolBar1").Colunas(4),
          Botao("tbGerar", acao).LarguraMinima(70).Dica(dica).AoClicar(&F::tbGerarClick).Em(&F::tbGerar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
    };
}

// The default captions serve the toolbar screens; the ICMS exit relation passes "De" and "Até"
// instead. This is the one block that binds Dtf, so a screen declared without it keeps that
// pointer at nullptr.
std::vector<TItem> periodo(const char* inicio = "Início", const char* fim = "Fim")
{
    return {
        Grupo("GroupBoxPeriodo", "Período").Colunas(4),
          Rotulo("LabelDti", inicio), SeletorData("Dti").LarguraMaxima(120).Em(&F::Dti),
          Rotulo("LabelDtf", fim), SeletorData("Dtf").LarguraMaxima(120).Em(&F::Dtf),
        Fim(),
        Linha(),
    };
}

// Binds Dti alone. Dtf stays nullptr on a screen with this block, so code shared with the two-date
// screens must not read the end date there. The control has the same name as in periodo(), so a
// declaration takes one block or the other, not both.
std::vector<TItem> umaData()
{
    return {
        Rotulo("LabelDti", "Estoque de:"), SeletorData("Dti").LarguraMaxima(120).Em(&F::Dti),
        Espaco(),
        Linha(),
    };
}

// The group has no bound field: it is reached by its name through TFormLivroFiscal::Opcao, which
// answers with a number. Renaming "RadioGroup1" or reordering its items therefore changes what the
// screens read.
std::vector<TItem> saida(const char* dica = "")
{
    return {
        Opcoes("RadioGroup1", "", "Saída").Itens({"Impressora", "Arquivo"}).ColunasItens(2).Colunas(2).Dica(dica),
        Linha(),
    };
}

// EditPagina is bound here only; the launchers and the reimbursement listing leave the block out
// and keep it at nullptr.
std::vector<TItem> pagina()
{
    return {
        Edit("EditPagina", "Página Inicial").Tamanho(6).LarguraMaxima(80).Em(&F::EditPagina),
        Espaco(),
        Linha(),
    };
}

std::vector<TItem> especie()
{
    return {
        Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
        Espaco(),
        Linha(),
    };
}

// Juntar joins lists of items, so even this single closing item is wrapped in a list.
std::vector<TItem> fim() { return {Esticar()}; }

// One row for each launcher whose screen is just the toolbar, a date block and the closing
// stretch. A launcher with further controls needs a declaration of its own, as FormLFApICMS has
// for its date type.
struct TLancador {
    const char* nome;
    const char* titulo;
    const char* faixa;
    const char* acao;
    // Chooses umaData() over periodo(). It has to agree with the UmaData flag the launcher's class
    // hands to its constructor, because with true here the screen has no end date to send.
    bool umaData;
};
const TLancador kLancadores[] = {
    {"FrmLFApVenCPF", "Apuração de Venda para CPF", "APURAÇÃO DE VENDA PARA CPF", "Imprimir", false},
    {"FormLFCredOut", "Registro de Crédito Outorgado", "REGISTRO DE CRÉDITO OUTORGADO", "&Imprimir", false},
    {"FormLFRegEnt", "Registro de Entradas", "REGISTRO DE ENTRADAS", "Gerar", false},
    {"FormLFRegInv", "Registro de Inventário", "REGISTRO DE INVENTÁRIO", "&Imprimir", true},
    {"FormLFRegSaiCPF", "Registro de Saídas", "REGISTRO DE SAÍDAS", "Gerar", false},
};

} // namespace

// Nome has to be one of the names in kLancadores. The reference returned stays good for the whole
// run, since entries are neither replaced nor removed.
const TDeclaracaoTela& DeclaracaoLancadorLivro(const char* Nome)
{
    static std::map<std::string, std::unique_ptr<TDeclaracaoTela>> declaracoes;
    auto& d = declaracoes[Nome];
    // The first request for a name builds its declaration and later ones reuse it. For example,
    // "FormLFRegInv" finds the row with umaData true and gets the single "Estoque de:" date, while
    // "FormLFRegEnt" gets the period group.
    if (!d)
        for (const TLancador& l : kLancadores)
            if (std::string(l.nome) == Nome)
                d = std::make_unique<TDeclaracaoTela>(TDeclaracaoTela::Juntar(
                    {barra(l.nome, l.titulo, l.faixa, l.acao), l.umaData ? umaData() : periodo(), fim()}));
    return *d;
}

const TDeclaracaoTela& DeclaracaoFormLFApICMS()
{
    // Built on the first call and kept, so every window of this screen shares one declaration; the
    // other single-screen functions below work the same way.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormLFApICMS", "Registro de Apuração do ICMS", "REGISTRO DE APURAÇÃO DO ICMS", "&Gerar"),
         {Opcoes("RGTipoData", "", "Tipo de Data")
              .Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"})
              .ColunasItens(3)
              .Colunas(4),
          Linha()},
         periodo(), fim()});
    return t;
}

// This screen does not use barra(): its buttons sit in the last row, after the stretch. bbImprimir
// takes the action button's place and calls the same virtual tbGerarClick, so tbGerar stays
// nullptr here and shared code cannot count on it.
const TDeclaracaoTela& DeclaracaoFormRelFiscalIcmsRegSaida()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormRelFiscalIcmsRegSaida", "Fiscal - Relação de Registros de Saída ICMS").Margens(4),
          Faixa("PanelTitulo", "FISCAL - RELAÇÃO DE REGISTROS DE SAÍDA ICMS").Colunas(4),
          Linha(),
          Edit("EditEmp", "Empresa").LarguraMaxima(80).Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 3}})
              .Em(&F::EditEmp),
          Linha(),
          Opcoes("RGTipoData", "", "Tipo de Data").Itens({"Dt.Entrada", "Dt.Saída"}).ColunasItens(2).Colunas(4),
          Linha()},
         periodo("De", "Até"),
         {Opcoes("RGOrigem", "", "Origem").Itens({"Todos", "Estadual", "Interestadual", "Exterior"}).ColunasItens(4)
              .Colunas(4),
          Linha(),
          Opcoes("RGOrdem", "", "Ordenar por:").Itens({"Natureza", "Dt.Entrada", "Nota Fiscal", "Alíq.ICMS"})
              .ColunasItens(4).Colunas(4),
          Linha(),
          Opcoes("RGFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).ColunasItens(3).Colunas(4),
          Linha(),
          Esticar(),
          Linha(),
          Espaco(),
          Comando("bbImprimir", "&Imprimir").AoClicar(&F::tbGerarClick).Em(&F::bbImprimir),
          Comando("tbSair", "&Sair").AoClicar(&F::tbSairClick).Em(&F::tbSair)}});
    return t;
}

// RGNatureza exists on this screen alone, so only its own code may ask for that group by name.
const TDeclaracaoTela& DeclaracaoFormLFListaCFOP()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormLFListaCFOP", "Registro de Entradas/Saídas por CFOP", "ENTRADAS / SAÍDAS POR CFOP", "&Gerar"),
         periodo(), especie(), pagina(), saida(),
         {Opcoes("RGNatureza", "", "Natureza").Itens({"Entrada", "Saída"}).ColunasItens(2).Colunas(2), Linha()},
         fim()});
    return t;
}

// The plainest of the text books: period, species, first page and output, with neither check box
// bound.
const TDeclaracaoTela& DeclaracaoFormLFRegItem()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormLFRegItem", "Registro de Saídas por Item da Portaria e por CFOP",
               "REGISTRO DE SAÍDAS - POR ITEM E CFOP", "&Gerar"),
         periodo(), especie(), pagina(), saida(), fim()});
    return t;
}

const TDeclaracaoTela& DeclaracaoFormLFREA()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormLFREA", "REA - POR ITEM E CFOP", "REA - POR ITEM E CFOP", "&Gerar",
               "Registro de Saídas - REA POR ITEM E CFOP"),
         periodo(), especie(), pagina(),
         {Check("CheckTotal", "", "Listar somente o total").Colunas(2).Em(&F::CheckTotal), Linha()},
         saida("Imprime ou gera um arquivo no C:\\"), fim()});
    return t;
}

// An inventory has one stock date and no species, so both Dtf and EditEspecie are nullptr on this
// screen.
const TDeclaracaoTela& DeclaracaoFormLFRegInvCredito()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormLFRegInvCredito", "Registro de Inventário  - credito", "REGISTRO DE INVENTÁRIO - CRÉDITO",
               "&Imprimir"),
         umaData(), pagina(),
         {Check("CheckTotal", "", "Listar somente o total").Colunas(2).Em(&F::CheckTotal), Linha()},
         saida(), fim()});
    return t;
}

// No date block at all: Dti and Dtf are both nullptr, and what the listing covers is narrowed or
// widened by CheckTodos only.
const TDeclaracaoTela& DeclaracaoFormListaValorRessarc()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {barra("FormListaValorRessarc", "Listagem do valor de ressarcimento de ICMS", "RESSARCIMENTO DE ICMS",
               "&Gerar"),
         saida(),
         {Check("CheckTodos", "", "Incluindo os que não possuem ressarcimento").Colunas(2)
              .Em(&F::CheckTodos),
          Linha()},
         fim()});
    return t;
}

} // namespace tavoren
