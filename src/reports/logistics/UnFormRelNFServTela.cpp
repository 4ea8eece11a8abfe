// FormRelNFServ's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelNFServ.cpp.

#include "UnFormRelNFServ.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// rgSta and cbTipoFrete must keep as many items, in the same order, as the code tables in
// Parametros(): three and five. The first four freight captions are sent as their own text, so
// rewording one changes the value; the fifth goes as 4 and is the starting choice set in the
// constructor.
const TDeclaracaoTela& DeclaracaoFormRelNFServ()
{
    using namespace Lookups;
    using F = TFormRelNFServ;
    // Printing goes through the print manager, which chooses the output, so Panel2 with its own
    // button takes the place of the FormatoRel block. bbImprimirClick isn't declared in this form
    // and comes from the base.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelNFServ", "Relação de Nota Fiscal de Serviço").Dimensoes(720, 520).Margens(4),
         Faixa("Panel5", "RELAÇÃO DE NOTA FISCAL DE SERVIÇO [v22.10.19.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento", "Dt.Lançamento"})},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditPrest", "Prestador", Fornecedor, "bbPrest", "EditPrestDes"), Linha(),
         CodigoRel("EditProServ", "Produto", ServicoItem, "bbProServ", "EditProServDes"), Linha(),
         CodigoRel("EditOpnf", "Operação de Nota Fiscal", OperacaoServicoAtiva, "bbOpnf", "EditOpnfDes"), Linha(),
         Opcoes("rgSta", "", "Situação").Itens({"Faturado", "Cancelado", "Todos"}).Colunas(3).ColunasItens(3),
         Linha(),
         Combo("cbTipoFrete", "", "Tipo de Frete")
             .Itens({"Emitente", "Destinatário", "Terceiros", "Sem Frete", "Não se aplica"}),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Cliente", "Prestator"})},
        {Esticar(), Fim(), Linha(),
         Painel("Panel2").Colunas(6),
           Espaco(),
           Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
         Fim()},
    });
    return t;
}

} // namespace tavoren
