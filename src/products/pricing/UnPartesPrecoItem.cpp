/*
 * Builds the TItem lists from which the item price dialogs declare their rows. Tables of
 * TFiguraPreco give captions and edit names, and LinhasFiguras turns each entry into a run of
 * cells closed by Linha(). The entry group depends on that closing item, which it takes off and
 * puts back to fit a button or switch into the row. The lists are positional: a Grupo holds what
 * follows it up to its Fim(), so items can't be reordered freely.
 */
#include "UnPartesPrecoItem.h"

#include "UnFormPrecoItemBase.h"
#include "framework/widgets/TaxaEdit.h"

#include <QAbstractButton>

namespace tavoren {

// Calls with a braced list land here. The std::vector is built explicitly so that the other
// overload is chosen; passing `figuras` on as it is would match this function again and recurse
// without end.
void LinhasFiguras(std::vector<TItem>& t, std::initializer_list<TFiguraPreco> figuras, bool percentualPrimeiro)
{
    LinhasFiguras(t, std::vector<TFiguraPreco>(figuras), percentualPrimeiro);
}

const std::vector<TFiguraPreco>& FigurasImpostosVenda()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // STP is the one read-only figure here; both edits of the three taxes can be typed.
    static const std::vector<TFiguraPreco> f{{"STP", "EditVlSTP", "EditPercSTP", false},
                                             {"+ ICMS", "EditVlICMS", "EditPercICMS", true},
                                             {"+ PIS", "EditVlPis", "EditPercPis", true},
                                             {"+ COFINS", "EditVlCofins", "EditPercCofins", true}};
    return f;
}

const std::vector<TFiguraPreco>& FigurasDespesasVenda()
{
    static const std::vector<TFiguraPreco> f{
        {"+ Comissão", "EditVlComissao", "EditPercComissao", true},
        {"+ Frete (Livro)", "EditVlFreteSaida", "EditPercFreteSaida", true},
        {"+ Comercial", "EditVlComercial", "EditPercComercial", true},
        {"+ Outras Desp. Venda", "EditVlOutrasDespVenda", "EditPercOutrasDespVenda", true}};
    return f;
}

// Appends to `t`, leaving what it holds. With the percentage first, the STP entry becomes caption,
// EditPercSTP, EditVlSTP, Linha(); a figure without a percentage gives caption, value, Linha(),
// one cell fewer.
void LinhasFiguras(std::vector<TItem>& t, const std::vector<TFiguraPreco>& figuras, bool percentualPrimeiro)
{
    for (const TFiguraPreco& f : figuras) {
        t.push_back(Rotulo("", f.legenda));
        // `dinheiro` is both the number of decimals and the choice of format: 4 makes a money
        // edit, 0 a rate. `digitavel` is applied to both edits of a figure, so a computed one
        // can't be typed over in either column.
        auto edit = [&](const char* nome, int dinheiro) {
            TItem e = Edit(nome).LarguraMinima(90).Alinhamento(Qt::AlignRight);
            if (!f.digitavel)
                e.SomenteLeitura();
            if (dinheiro)
                e.Dinheiro(dinheiro);
            else
                e.Ajuste(&MostrarComoTaxa); // the "%" column
            t.push_back(e);
        };
        // Tests the first character of the name, so `percentual` must point to a string, empty for
        // none, and can't be null.
        if (percentualPrimeiro && *f.percentual)
            edit(f.percentual, 0);
        edit(f.valor, 4); // the "R$" column, its values to four places
        if (!percentualPrimeiro && *f.percentual)
            edit(f.percentual, 0);
        t.push_back(Linha());
    }
}

void EditsOcultos(std::vector<TItem>& t, std::initializer_list<const char*> nomes)
{
    // No Linha() is added, so these can be appended inside a group without ending the row being
    // built.
    for (const char* n : nomes)
        t.push_back(Edit(n).Oculto());
}

std::vector<TItem> LinhasCabecalhoPrecoItem()
{
    // Every visible edit of the three groups is read-only: they show what the price is being
    // formed for, and nothing is typed in them. Each group is closed by its own Fim() before the
    // Linha() that ends its row.
    return {
        Grupo("GroupBoxProduto", "Produto"),
        Edit("EditProcod", "Código").SomenteLeitura(), Edit("EditUveDes", "Embalagem").SomenteLeitura(),
        Edit("EditProDes", "Descrição").SomenteLeitura().Colunas(3), Edit("EditEmb").Oculto(), Fim(), Linha(),
        Grupo("GroupBoxLivro", "Livro").Dica("Preço Ideal: é o preço sugerido pelo sistema."),
        Edit("EditLPCod", "Código").SomenteLeitura(), Edit("EditLPDes", "Descrição").SomenteLeitura().Colunas(3),
        Edit("EditLPUF", "UF").SomenteLeitura(), Fim(), Linha(),
        Grupo("GroupBoxUltEntr", "Dados Última Entrada"),
        Edit("EditUltEntrData", "Dt. Nota").SomenteLeitura(), Edit("EditUltEntrNFNum", "Número").SomenteLeitura(),
        Edit("EditUltEntrNFSerie", "Série").SomenteLeitura(),
        Edit("EditUltEntrNFParCod", "Fornecedor").SomenteLeitura(), Edit("EditUltEntrPardes").SomenteLeitura().Colunas(2),
        Fim(), Linha(),
    };
}

std::vector<TFiguraPreco> FigurasPrecosApresentacao(bool markupDigitavel)
{
    // The current, future and ideal prices and PMZ have no percentage edit. The ideal margin, the
    // discount and the increase are typed in whatever the parameter says; it decides the ideal
    // markup alone.
    return {{"Preço Atual", "EditVlPrecoAtual", "", true},
            {"Markup Atual", "EditVlMarkupAtual", "EditPercMarkupAtual", false},
            {"Margem Atual", "EditVlMargemAtual", "EditPercMargemAtual", false},
            {"Preço Futuro", "EditVlPrecoFuturo", "", true},
            {"Mark. Futuro", "EditVlMarkupFuturo", "EditPercMarkupFuturo", false},
            {"Marg. Futuro", "EditVlMargemFuturo", "EditPercMargemFuturo", false},
            {"PMZ", "EditVlPMZ", "", false},
            {"Preço Ideal", "EditVlPrecoIdealMG", "", false},
            {"+ Marg. Ideal", "EditVlMargemIdeal", "EditPercMargemIdeal", true},
            {"+ Mark. Ideal", "EditVlMarkupIdeal", "EditPercMarkupIdeal", markupDigitavel},
            {"Desconto", "EditVlDesc", "EditPercDesc", true},
            {"Aumento", "EditVlAum", "EditPercAum", true}};
}

std::vector<TItem> LinhasEntradaPrecoItem(bool antigo, bool creditoIPI)
{
    using B = TFormPrecoItemBase;
    // The heading row is blank, "R$", "%", so the rows below pass `percentualPrimeiro` false; with
    // true the values would stand under "%". A companion control takes a fourth cell, which has no
    // heading.
    std::vector<TItem> t{
        Grupo("GroupBoxEntrada", "Custos/Créditos ( Entrada )").Colunas(1),
        Rotulo("", ""), Rotulo("", "R$"), Rotulo("", "%"), Linha(),
    };
    LinhasFiguras(t, {{"Valor Compra", "EditVlCompra", "", true}}, false);
    // A figure row ending in a companion control instead of the row's end.
    auto comControle = [&t](const TFiguraPreco& f, TItem controle) {
        LinhasFiguras(t, {f}, false);
        // Removes the Linha() that LinhasFiguras pushed last, so that the control joins the same
        // row, and closes the row again afterwards. If LinhasFiguras came to end with another
        // item, this would drop that item instead.
        t.pop_back();
        t.push_back(std::move(controle));
        t.push_back(Linha());
    };
    const TFiguraPreco custos[] = {
        {"+Frete NF", "EditVlFreteNFEntrada", "EditPercFreteNFEntrada", true},
        {"+IPI", "EditVlIPIEntrada", "EditPercIPIEntrada", true},
        {"+Substituição", "EditVlST", "EditPercST", true},
        {"+Outras Desp.", "EditVlOutrasDespEntrada", "EditPercOutrasDespEntrada", true},
        {"+Outras Desp. Compra", "EditVlOutrasDespCompra", "EditPercOutrasDespCompra", true}};
    const char* botoes[] = {"bbValorFPEFrete", "bbValorFPEIPI", "bbValorFPEST", "bbValorFPEOutrasDesp",
                            "bbValorFPEOutrasDespCompra"};
    // `custos` and `botoes` are paired by position (index 1 puts bbValorFPEIPI beside the "+IPI"
    // edits), so a cost added to one needs its button at the same place in the other and a new
    // loop bound.
    for (int i = 0; i < 5; ++i)
        comControle(custos[i], Botao(botoes[i], "%").AoClicar([](QObject* tela, QWidget* b) {
            // The cast is unchecked: a screen that uses these rows has to derive from
            // TFormPrecoItemBase.
            static_cast<B*>(tela)->AlternarRegistroPercentual(static_cast<QAbstractButton*>(b));
        }));
    LinhasFiguras(t, {{"- Desconto", "EditVlNFDesc", "EditPercNFDesc", true}}, false);
    comControle({"- Créd ICMS", "EditFinalVlCredICMS", "EditFinalPercCredICMS", false},
                Check("cbAproveitaCred", "", antigo ? "Aproveita Crédito ICMS" : "").Em(&B::cbAproveitaCred));
    if (!antigo)
        comControle({"Créd ICMS Efet.", "EditFinalVlCredICMSEfet", "EditFinalPercCredICMSEfet", false},
                    Botao("SpeedButton3", "?"));
    comControle({"- Créd Pis/Cofins", "EditVlCredPisCofins", "EditPercCredPisCofins", true},
                Check("cbAproveitaCredPisCofins", "", antigo ? "Aproveita Crédito Pis/Cofins" : "")
                    .Em(&B::cbAproveitaCredPisCofins));
    if (creditoIPI)
        comControle({"- Créd IPI", "EditVlCredIPI", "EditPercCredIPI", false},
                    Check("cbAproveitaCredIPI", "", antigo ? "Aproveita Crédito IPI" : "").Em(&B::cbAproveitaCredIPI));
    LinhasFiguras(t,
                  {{antigo ? "Custo Compra" : "Custo Compra (CMV)", "EditCustoCompra", "", false},
                   {"Custo Contábil", "EditCustoContabil", "", false}},
                  false);
    // Added before Fim(), so they belong to the entry group. They are edits apart from the visible
    // EditFinalVlCredICMS and EditFinalPercCredICMS, and are declared for both forms of the
    // dialog.
    EditsOcultos(t, {"EditVlCredICMS", "EditPercCredICMS", "EditVlBenefICMS", "EditPercBenefICMS"});
    t.push_back(Fim());
    return t;
}

} // namespace tavoren
