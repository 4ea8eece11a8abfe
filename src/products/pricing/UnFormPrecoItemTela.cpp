// The item price formation dialog's components. The behaviour is in UnFormPrecoItem.cpp.

#include "UnFormPrecoItem.h"
#include "UnPartesPrecoItem.h"

#include <vector>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPrecoItem()
{
    static const TDeclaracaoTela d = [] {
        std::vector<TItem> t{Tela("FormPrecoItem", "Preficificar Item [v24.08.20.01]")};
        for (auto parte : {LinhasCabecalhoPrecoItem(), LinhasEntradaPrecoItem(false)})
            t.insert(t.end(), parte.begin(), parte.end());

        t.push_back(Grupo("GroupBoxComercializacao", "Custo de Comercialização").Colunas(1));
        t.insert(t.end(), {Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$"), Linha()});
        LinhasFiguras(t,
               {{"STP", "EditVlSTP", "EditPercSTP", false},
                {"+ ICMS", "EditVlICMS", "EditPercICMS", true},
                {"+ PIS", "EditVlPis", "EditPercPis", true},
                {"+ COFINS", "EditVlCofins", "EditPercCofins", true},
                {"Custo de Com.", "EditVlCMV", "EditPercCMV", false},
                {"ICMS Efetivo", "EditVlICMSEfet", "EditPercICMSEfet", false},
                {"+ Comissão", "EditVlComissao", "EditPercComissao", true},
                {"+ Frete (Livro)", "EditVlFreteSaida", "EditPercFreteSaida", true},
                {"+ Comercial", "EditVlComercial", "EditPercComercial", true},
                {"+ Outras Desp. Venda", "EditVlOutrasDespVenda", "EditPercOutrasDespVenda", true},
                {"+ Desp. Fixa", "EditVlDespFixa", "EditPercDespFixa", true},
                {"Total de provisões", "EditVlProv", "EditPercProv", false}},
               true);
        t.insert(t.end(), {Botao("SpeedButton1", "?"), Botao("SpeedButton2", "?")});
        EditsOcultos(t, {"EditPercICMSOrig", "EditVlICMSOrig"});
        t.push_back(Fim());
        t.push_back(Linha());

        t.push_back(Grupo("GroupBoxPreco", "Preço").Colunas(1));
        t.push_back(Rotulo("", "Informações sobre o Preço Ideal"));
        t.push_back(Linha());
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
        t.push_back(Grupo("GroupBoxFlexivel", "Flexível"));
        LinhasFiguras(t, {{"Desconto", "EditVlDesc", "EditPercDesc", true}, {"Aumento", "EditVlAum", "EditPercAum", true}},
               true);
        t.push_back(Fim());
        t.push_back(Fim());
        t.push_back(Linha());
        t.push_back(Opcoes("rgAprValores", "", "Apresentar valores para STP em relação:")
                        .Itens({"Preço Ideal", "Preço Atual"})
                        .AoMudar(&TFormPrecoItem::Calcular));
        t.push_back(Grupo("GroupBoxPrecos", "Preços").Oculto());
        EditsOcultos(t, {"EditVlPrecoIdealMG", "EditVlPrecoFuturo", "EditPercMargemFuturo", "EditVlMargemFuturo",
                    "EditPercMarkupFuturo", "EditVlMarkupFuturo", "EditPercMargemAtual", "EditVlMargemAtual",
                    "EditPercMarkupAtual", "EditVlMarkupAtual", "edit1"});
        t.push_back(Fim());
        return TDeclaracaoTela(std::move(t));
    }();
    return d;
}

} // namespace tavoren
