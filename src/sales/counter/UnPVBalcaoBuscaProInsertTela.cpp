// The counter item dialog: its components in screen order. The behaviour is in UnPVBalcaoBuscaProInsert.cpp; how to
// read this: docs/screens.md.

#include "UnPVBalcaoBuscaProInsert.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

// Control names are a contract here. The dialog's code finds its edits by these strings, and
// CarregarDadosDoItem and Button1Click use the same names on the counter screen, so a rename has
// to be made on both sides. The seller types in EditPercDescAplicado, EditVlVenda and EditQtde;
// the other visible edits are read-only. Button1 is hidden, and its handler is reached through
// Enter in the quantity, which the constructor wires up.
const TDeclaracaoTela& DeclaracaoFormPVBalcaoBuscaProInsert()
{
    using F = TFormPVBalcaoBuscaProInsert;
    // The counter's values carry four places.
    static const TDeclaracaoTela t{
        Tela("FormPVBalcaoBuscaProInsert", "FormPVBalcaoBuscaProInsert").Dimensoes(760, 360).Margens(6),
        Edit("EditProCod", "Produto").SomenteLeitura().LarguraMaxima(90),
        Edit("EditProDes").Colunas(4).SomenteLeitura(),
        Linha(),
        Edit("EditEmbDes", "Embalagem").Colunas(2).SomenteLeitura(),
        Edit("EditUn", "Un").SomenteLeitura(),
        Edit("EditMaster", "Master").SomenteLeitura(),
        Linha(),
        Edit("EditEstoqueGerencial", "Est. Loja 1").SomenteLeitura(),
        Edit("EditEstoqueContabil", "Est. Loja 2").SomenteLeitura(),
        Edit("EditPromocao", "Promoção").SomenteLeitura(),
        Edit("EditDescQtdeCod", "Desc Qtde").SomenteLeitura(),
        Botao("bbDescQtde", "...").AoClicar(&F::bbDescQtdeClick),
        Linha(),
        Edit("EditPercDesc", "%Desc").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
        Edit("EditPercAum", "%Aum").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
        Edit("EditVlUnit", "Vl.Unit").SomenteLeitura().Dinheiro(4),
        Edit("EditVlProduto", "Vl.Produto").SomenteLeitura().Dinheiro(4),
        Botao("bbOrigemPreco", "Origem").AoClicar(&F::bbOrigemPrecoClick),
        Linha(),
        Edit("EditPercDescAplicado", "%Desc.Apl").AoSair(&F::EditPercDescAplicadoExit),
        Edit("EditVlVenda", "Vl.Venda").Dinheiro(4).AoSair(&F::EditVlVendaExit),
        Edit("EditQtde", "Quantidade"),
        Edit("EditPviVlFinal", "Vl.Final").SomenteLeitura().Dinheiro(4),
        Edit("EditEstoqueReservado").Oculto(),
        Comando("Button1", "Incluir").Oculto().AoClicar(&F::Button1Click),
        Linha(),
        Controle<QLabel>("ImgFotoProduto").Colunas(8).Esticada().Em(&F::ImgFotoProduto),
    };
    // The declaration is built once and holds member pointers, not widgets, so the returned
    // reference stays valid and serves any number of dialogs.
    return t;
}

} // namespace tavoren
