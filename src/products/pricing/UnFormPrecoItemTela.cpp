// The item price formation dialog's components. The behaviour is in UnFormPrecoItem.cpp.

#include "UnFormPrecoItem.h"
#include "UnPartesPrecoItem.h"

#include <QAbstractButton>

#include <vector>

namespace tavoren {

namespace {

// The sale side: selling cost, ideal and current price, composition, flexible range, presentation price.
std::vector<TItem> LinhasVenda()
{
    // Both declarations at the end of the file use this list, so a row added or renamed here
    // changes the plain dialog and the DRE one alike.
    std::vector<TItem> t;
    t.push_back(Grupo("GroupBoxComercializacao", "Custo de Comercialização").Colunas(1));
    t.insert(t.end(), {Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$"), Linha()});
    LinhasFiguras(t, FigurasImpostosVenda(), true);
    LinhasFiguras(t,
                  {{"Custo de Com.", "EditVlCMV", "EditPercCMV", false},
                   {"ICMS Efetivo", "EditVlICMSEfet", "EditPercICMSEfet", false}},
                  true);
    LinhasFiguras(t, FigurasDespesasVenda(), true);
    LinhasFiguras(t,
                  {{"+ Desp. Fixa", "EditVlDespFixa", "EditPercDespFixa", true},
                   {"Total de provisões", "EditVlProv", "EditPercProv", false}},
                  true);
    t.insert(t.end(), {Botao("SpeedButton1", "?"), Botao("SpeedButton2", "?")});
    // Hidden edits take no room on the screen but can still be looked up by name, so they can hold
    // figures between calculations.
    EditsOcultos(t, {"EditPercICMSOrig", "EditVlICMSOrig"});
    t.push_back(Fim());
    t.push_back(Linha());

    t.push_back(Grupo("GroupBoxPreco", "Preço").Colunas(1));
    t.push_back(Rotulo("", "Informações sobre o Preço Ideal"));
    t.push_back(Linha());
    // Each row gives the label, the value edit and then the percentage edit. An empty percentage
    // name, as in "Preço Ideal", makes a row that has just a value.
    LinhasFiguras(t,
           {{"Preço Ideal", "EditPIVl", "", false},
            {"+ Lucro Bruto", "EditVlMargemIdeal", "EditPercMargemIdeal", true},
            {"Markup", "EditVlMarkupIdeal", "EditPercMarkupIdeal", false},
            {"IRPJ", "EditVlIRPJ", "EditPercIRPJ", true},
            {"CSLL", "EditVlCSLL", "EditPercCSLL", true},
            {"Lucro liquido", "EditVlMargemFinalIdeal", "EditPercMargemFinalIdeal", false},
            {"+ IPI", "EditPIVlIPIVenda", "EditPIPercIPIVenda", true},
            {"Preço Final", "EditPIVlPrecoFinal", "", false}},
           true);
    t.push_back(Rotulo("", "Informações sobre o Preço Atual"));
    t.push_back(Linha());
    LinhasFiguras(t,
           {{"Preço Atual", "EditVlPrecoAtual", "", true},
            {"IRPJ", "EditVlIRPJAtual", "EditPercIRPJAtual", true},
            {"CSLL", "EditVlCSLLAtual", "EditPercCSLLAtual", true},
            {"Lucro Bruto", "EditPAVlMargem", "EditPAPercMargem", false},
            {"Markup", "EditPAVlMark", "EditPAPercMark", false},
            {"+ IPI", "EditPAVlIPIVenda", "EditPAPercIPIVenda", true},
            {"Preço Final", "EditPAVlPrecoFinal", "", false},
            {"Lucro liquido", "EditPAVlMargemFinal", "EditPAPercMargemFinal", false}},
           true);
    t.push_back(Fim());

    t.push_back(Grupo("GroupBoxComposicao", "").Colunas(1));
    LinhasFiguras(t,
           {{"Custo Contábil", "EditPICustoContabil", "EditPIPercCustoContabil", false},
            {"+ Custo Com.", "EditPIVlCCom", "EditPIPercCCom", false},
            {"Valor Com.", "EditPICMV", "", false},
            {"+ Provisões", "EditPIVlProv", "EditPIPercProv", false},
            {"PMZ", "EditPIPMZ", "", false}},
           true);
    // Opened before the composition group is closed, so it lies inside it; that is why two Fim
    // follow in a row, the first for this group and the second for GroupBoxComposicao.
    t.push_back(Grupo("GroupBoxFlexivel", "Flexível"));
    LinhasFiguras(t, {{"Desconto", "EditVlDesc", "EditPercDesc", true}, {"Aumento", "EditVlAum", "EditPercAum", true}},
           true);
    t.push_back(Fim());
    t.push_back(Fim());
    t.push_back(Linha());
    // Two items, so index 1 is the current price here, while in TFormPrecoItemold index 1 is the
    // future price and 2 the current one. Code that reads Apresentacao() cannot be carried from
    // one dialog to the other unchanged.
    t.push_back(Opcoes("rgAprValores", "", "Apresentar valores para STP em relação:")
                    .Itens({"Preço Ideal", "Preço Atual"})
                    .AoMudar(&TFormPrecoItem::Calcular));
    // Not shown, yet its edits exist under their names. EditVlPrecoIdealMG and EditVlPrecoFuturo,
    // for instance, are prices that the shared calculations address by name, so an edit dropped
    // here would be missing for such a lookup.
    t.push_back(Grupo("GroupBoxPrecos", "Preços").Oculto());
    EditsOcultos(t, {"EditVlPrecoIdealMG", "EditVlPrecoFuturo", "EditPercMargemFuturo", "EditVlMargemFuturo",
                "EditPercMarkupFuturo", "EditVlMarkupFuturo", "EditPercMargemAtual", "EditVlMargemAtual",
                "EditPercMarkupAtual", "EditVlMarkupAtual", "edit1"});
    t.push_back(Fim());
    return t;
}

// The import side: customs value, the import charges over it and the bases of IPI and import ICMS.
std::vector<TItem> LinhasImportacao()
{
    using F = TFormPrecoItemDRE;
    const char* dica = "Outras Despesas de Fornecedor; ICMS de Importação";
    std::vector<TItem> t{Grupo("PanelImp", "Importação").Colunas(1)};
    LinhasFiguras(t, {{"Valor Aduaneiro", "EditVlAduaneiro", "", true}}, false);
    // Runs in parallel with botoes: the charge at index i gets the button at index i. The button
    // numbers do not follow the rows: index 1, "+II ", has Button3 and index 2, "+Marinha Mercante
    // ", has Button2. A new charge needs an entry in both arrays and a higher loop limit.
    const TFiguraPreco encargos[] = {{"+Siscomex ", "EditVlSiscomex", "EditPercSiscomex", true},
                                     {"+II ", "EditVlII", "EditPercII", true},
                                     {"+Marinha Mercante ", "EditVlMarMerc", "EditPercMarMerc", true},
                                     {"+PIS", "EditVlImpPis", "EditPercImpPis", true},
                                     {"+Cofins", "EditVlImpCofins", "EditPercImpCofins", true},
                                     {"+ICMS", "EditVlImpICMS", "EditPercImpICMS", true}};
    const char* botoes[] = {"Button1", "Button3", "Button2", "Button4", "Button5", "Button6"};
    for (int i = 0; i < 6; ++i) {
        LinhasFiguras(t, {encargos[i]}, false);
        // Takes off the row end that LinhasFiguras put after the figure, so that the "%" button
        // lands on the same row as its charge; the Linha pushed after the button ends the row
        // again. This relies on the row end being the last item added.
        t.pop_back();
        // The casts are unchecked: this list may be used just in a declaration whose dialog is a
        // TFormPrecoItemDRE, and the item clicked must be a QAbstractButton.
        t.push_back(Botao(botoes[i], "%").Dica(dica).AoClicar([](QObject* tela, QWidget* b) {
            static_cast<F*>(tela)->AlternarRegistroPercentual(static_cast<QAbstractButton*>(b));
        }));
        t.push_back(Linha());
    }
    t.push_back(Botao("Button7", "?").AoClicar(&F::MostrarOrigemDespesas));
    EditsOcultos(t, {"EditBCIPI", "EditBCICMS", "EditAliqICMS"});
    t.push_back(Fim());
    t.push_back(Linha());
    return t;
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormPrecoItem()
{
    // Built on the first call and kept for the whole run, so callers may hold the reference. The
    // parts are joined in screen order.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar(
        {{Tela("FormPrecoItem", "Preficificar Item [v24.08.20.01]")}, LinhasCabecalhoPrecoItem(),
         LinhasEntradaPrecoItem(false), LinhasVenda()});
    return d;
}

const TDeclaracaoTela& DeclaracaoFormPrecoItemDRE()
{
    // Differs from the plain dialog's declaration, besides name and title, by the import rows,
    // which stand between the entry and the sale side.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar(
        {{Tela("FormPrecoItemDRE", "Preficificar Item DRE [v22.12.28.01]")}, LinhasCabecalhoPrecoItem(),
         LinhasEntradaPrecoItem(false), LinhasImportacao(), LinhasVenda()});
    return d;
}

} // namespace tavoren
