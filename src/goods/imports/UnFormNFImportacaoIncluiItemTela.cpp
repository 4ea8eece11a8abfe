// The import item dialog: every component in screen order; the behaviour is in UnFormNFImportacaoIncluiItem.cpp.

#include "UnFormNFImportacao.h"
#include "UnFormNFImportacaoIncluiItem.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The table is built once, on the first call, and later calls get that same object. The handlers
// are given as member pointers, so the compiler catches a wrong one, but the component names are
// plain strings that it does not check. A renamed edit has to be changed by hand wherever its name
// is written.
const TDeclaracaoTela& DeclaracaoFormNFImportacaoIncluiItem()
{
    using F = TFormNFImportacaoIncluiItem;
    using namespace Lookups;
    // The UF list comes from the invoice screen's own UFs(), so an answer picked here is also an
    // entry of that screen's combo. Each Grupo runs up to its Fim(), and a moved group must take
    // it along.
    static const TDeclaracaoTela t{
        Tela("FormNFImportacaoIncluiItem", "Incluir Item Importado").Dimensoes(760, 330).Margens(4),
        Faixa("PanelTitulo", "INCLUIR ITEM IMPORTADO [v17.06.06.01]"),
        Linha(),
        Edit("EditProCod", "Produto").Largura(80).AoEntrar(&F::EditProCodEnter).AoSair(&F::EditProCodExit),
        Botao("bbPro", "Pro.").AoClicar(&F::bbProClick), Botao("bbseta", ">"),
        Edit("EditProDes", "Descrição").SomenteLeitura().Largura(300),
        Edit("EditUveCod").Oculto(), Edit("EditProRef").Oculto(),
        Linha(),
        Edit("EditUveDes", "Embalagem").SomenteLeitura().Largura(160),
        Edit("EditUN", "Un.").SomenteLeitura().Largura(50),
        Edit("EditMult", "Mult.").Largura(70),
        Linha(),
        Edit("EditCST", "CST ICMS").Tamanho(3).Largura(60).Lookup(CSTICMS, "bbCST", {}),
        Edit("EditCFOP", "CFOP").Tamanho(4).Largura(70).Fonte("nf").Lookup(CFOPEntradaFornecedor, "bbCFOP", {}),
        Linha(),
        Edit("EditCSTIPI", "CST IPI").Tamanho(3).Largura(60).Lookup(CSTIPIEntrada, "bbCSTIPI", {}),
        Edit("EditCSTPisCofins", "CST Pis/Cofins").Tamanho(3).Largura(60)
            .Lookup(CSTPisCofinsEntrada, "bbCSTPisCofins", {}),
        Linha(),
        Grupo("GroupDI", "Declaração de Importação").Colunas(2),
          Edit("EditDICodExport", "Cod. Export.").Largura(120),
        Fim(),
        Grupo("GroupDesembaraco", "Desembaraço Aduaneiro").Colunas(6),
          Combo("cbDIUF", "", "UF").Em(&F::cbDIUF).Itens(TFormNFImportacao::UFs()),
          Edit("EditDILocal", "Local").Largura(160),
          Edit("EditDIDtDesemb", "Data").Mascara("!99/99/9999;1;_").Largura(100),
        Fim(),
        Linha(),
        Esticar(),
        Linha(),
        Espaco(),
        Botao("btnOK", "&OK").AoClicar(&F::btnOKClick),
        Botao("btnCancelar", "&Cancelar").AoClicar(&F::btnCancelarClick),
    };
    // Being static, t outlives the call, so the returned reference stays valid; a plain local
    // would leave it dangling.
    return t;
}

} // namespace tavoren
