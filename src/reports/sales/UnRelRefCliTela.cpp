// The client references listing: every component, its caption and place. The behaviour is in UnRelRefCli.cpp.

#include "UnRelRefCli.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Holds only the description; the constructor of TFrmRelRefCli hands it to Componentes, which
// creates the widgets. The fields that LerFiltros reads are bound with Em, so one that loses its
// binding would leave a null pointer there. The descriptions beside the codes aren't bound, as the
// selection uses the codes alone.
const TDeclaracaoTela& DeclaracaoFrmRelRefCli()
{
    using F = TFrmRelRefCli;
    using namespace Lookups;
    // Built once and shared by every window of this form. Three things here must agree with
    // UnRelRefCli.cpp. The grid sources "cli", "ref" and "refbanc" are the keys passed by the
    // constructor. Each grid column is a field selected by the matching statement, so a new column
    // has to be added there first. And LerFiltros takes position 1 of ComboEnd as the delivery
    // address, so its two items can't change places: position 0, "Endereço de Cadastro", compares
    // the registered municipality.
    static const TDeclaracaoTela t{
        Tela("FrmRelRefCli", "Imprimir Listagem de boletos").Dimensoes(1100, 720).Margens(4),
        Painel("ToolBar1"),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&F::tbImprimirClick),
          Botao("ToolButton1", "Exportar").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(8),
          Edit("EditVen2", "Vendedor").LarguraMaxima(80).Em(&F::EditVen2).Lookup(Vendedor, "bbAv2", {{"EditAVDes2", 2}}),
          Edit("EditLocCod", "Localidade").LarguraMaxima(80).Em(&F::EditLocCod)
              .Lookup(Localidade, "bbLoc2", {{"EditLocDes2", 2}}),
          Linha(),
          Edit("EditRotaCod", "Rota").LarguraMaxima(80).Em(&F::EditRotaCod).Lookup(Rota, "bbRota", {{"EditRotaDes", 2}}),
          Edit("EditTcCod", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTcCod)
              .Lookup(TipoCobrancaPagarAberto, "bbTc", {{"EditTcDes", 2}}),
          Linha(),
          Edit("EditRaCod", "Ramo Atividade").LarguraMaxima(80).Em(&F::EditRaCod)
              .Lookup(RamoAtividade, "bbRa2", {{"EditRaDes2", 2}}),
          Edit("EditRelAv", "Area de Venda").LarguraMaxima(80).Em(&F::EditRelAv)
              .Lookup(AreaVenda, "bbRelAv", {{"EditRelAvDes", 2}}),
          Linha(),
          Edit("EditFUF", "UF").LarguraMaxima(40).Em(&F::EditFUF),
          Edit("EditFMunCod", "Município").LarguraMaxima(80).Em(&F::EditFMunCod)
              .Lookup(Municipio, "bbFMun", {{"EditFMunDes", 2}}),
          Combo("ComboEnd", "", "").Itens({QStringLiteral("Endereço de Cadastro"), QStringLiteral("Endereço de Entrega")})
              .Em(&F::ComboEnd),
          Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
        Fim(), Linha(),
        Grupo("GroupBoxClientes", "Clientes").Esticada(),
          tavoren::Grade("DBGrid1", "cli",
                {{"cliparcod", "Cliente", 60}, {"pardes", "Descrição", 300}, {"parfan", "Fantasia", 300},
                 {"parcnpjcpf", "CNPJ/CPF", 120}, {"parierg", "IERG", 100}, {"parfone", "Fone", 100},
                 {"cliducomp", "Dt.Ult Compra", 90}, {"cliruaent", "Rua", 200}, {"clibaient", "Bairro", 300},
                 {"clicepent", "CEP", 80}, {"mundes", "Município", 140}, {"munufsigla", "UF", 20},
                 {"locdes", "Localidade", 140}, {"rades", "Ramo de Atividade", 300}, {"clipz", "Prazo", 50}})
              .Esticada(),
        Fim(), Linha(),
        Grupo("GroupBoxRef", "Referências Comerciais/Pessoais"),
          tavoren::Grade("DBGrid3", "ref",
                {{"clircontato", "Contato", 200}, {"clirfone", "Fone ", 100}, {"clircel", "Cel", 100}, {"clirtipo", "Tipo", 40}}),
        Fim(),
        Grupo("GroupBoxRefBanc", "Referências Bancárias"),
          tavoren::Grade("DBGrid2", "refbanc",
                {{"clibancontato", "Contato", 160}, {"clibanfone", "Fone", 100}, {"clibanbancod", "Cod Banco", 70},
                 {"bandes", "Banco", 140}, {"clibanag", "Agencia", 70}, {"clibancc", "C.Corr", 80}}),
        Fim(),
    };
    // A reference to the static object, valid until the program ends, so the caller neither copies
    // nor frees it.
    return t;
}

} // namespace tavoren
