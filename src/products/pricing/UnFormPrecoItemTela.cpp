// The item price formation dialog's components. The behaviour is in UnFormPrecoItem.cpp.

#include "UnFormPrecoItem.h"

#include <vector>

namespace tavoren {

namespace {

// A figure's row: caption, then its edits (value first where the group's columns read "R$", "%").
struct Figura {
    const char* legenda;
    const char* valor;
    const char* percentual; // "" none
    bool digitavel;         // the user types it (else read-only, computed)
};

void Linhas(std::vector<TItem>& t, std::initializer_list<Figura> figuras, bool percentualPrimeiro)
{
    for (const Figura& f : figuras) {
        t.push_back(Rotulo("", f.legenda));
        auto edit = [&](const char* nome) {
            TItem e = Edit(nome).LarguraMinima(90).Alinhamento(Qt::AlignRight);
            if (!f.digitavel)
                e.SomenteLeitura();
            t.push_back(e);
        };
        if (percentualPrimeiro && *f.percentual)
            edit(f.percentual);
        edit(f.valor);
        if (!percentualPrimeiro && *f.percentual)
            edit(f.percentual);
        t.push_back(Linha());
    }
}

void Ocultos(std::vector<TItem>& t, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        t.push_back(Edit(n).Oculto());
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormPrecoItem()
{
    static const TDeclaracaoTela d = [] {
        using F = TFormPrecoItem;
        std::vector<TItem> t{
            Tela("FormPrecoItem", "Preficificar Item [v24.08.20.01]"),
            Grupo("GroupBoxProduto", "Produto"),
            Edit("EditProcod", "Código").SomenteLeitura(), Edit("EditUveDes", "Embalagem").SomenteLeitura(),
            Edit("EditProDes", "Descrição").SomenteLeitura().Colunas(3), Edit("EditEmb").Oculto(), Fim(), Linha(),
            Grupo("GroupBoxLivro", "Livro").Dica("Preço Ideal: é o preço sugerido pelo sistema."),
            Edit("EditLPCod", "Código").SomenteLeitura(), Edit("EditLPDes", "Descrição").SomenteLeitura().Colunas(3),
            Edit("EditLPUF", "UF").SomenteLeitura(), Fim(), Linha(),
            Grupo("GroupBoxUltEntr", "Dados Última Entrada"),
            Edit("EditUltEntrData", "Dt. Nota").SomenteLeitura(), Edit("EditUltEntrNFNum", "Número").SomenteLeitura(),
            Edit("EditUltEntrNFSerie", "Série").SomenteLeitura(), Edit("EditUltEntrNFParCod", "Fornecedor").SomenteLeitura(),
            Edit("EditUltEntrPardes").SomenteLeitura().Colunas(2), Fim(), Linha(),
            Grupo("GroupBoxEntrada", "Custos/Créditos ( Entrada )").Colunas(1),
            Rotulo("", ""), Rotulo("", "R$"), Rotulo("", "%"), Linha(),
        };
        Linhas(t, {{"Valor Compra", "EditVlCompra", "", true}}, false);
        const struct {
            const char* legenda;
            const char* valor;
            const char* perc;
            const char* botao;
        } custos[] = {{"+Frete NF", "EditVlFreteNFEntrada", "EditPercFreteNFEntrada", "bbValorFPEFrete"},
                      {"+IPI", "EditVlIPIEntrada", "EditPercIPIEntrada", "bbValorFPEIPI"},
                      {"+Substituição", "EditVlST", "EditPercST", "bbValorFPEST"},
                      {"+Outras Desp.", "EditVlOutrasDespEntrada", "EditPercOutrasDespEntrada", "bbValorFPEOutrasDesp"},
                      {"+Outras Desp. Compra", "EditVlOutrasDespCompra", "EditPercOutrasDespCompra",
                       "bbValorFPEOutrasDespCompra"}};
        for (const auto& c : custos) {
            Linhas(t, {{c.legenda, c.valor, c.perc, true}}, false);
            t.pop_back();
            t.push_back(Botao(c.botao, "%").AoClicar([](QObject* tela, QWidget* b) {
                auto* botao = static_cast<QAbstractButton*>(b);
                botao->setText(botao->text() == QLatin1String("%") ? "$" : "%");
                static_cast<F*>(tela)->Calcular();
            }));
            t.push_back(Linha());
        }
        Linhas(t, {{"- Desconto", "EditVlNFDesc", "EditPercNFDesc", true},
                   {"- Créd ICMS", "EditFinalVlCredICMS", "EditFinalPercCredICMS", false}}, false);
        t.pop_back();
        t.push_back(Check("cbAproveitaCred", "", "").Em(&F::cbAproveitaCred));
        t.push_back(Linha());
        Linhas(t, {{"Créd ICMS Efet.", "EditFinalVlCredICMSEfet", "EditFinalPercCredICMSEfet", false}}, false);
        t.pop_back();
        t.push_back(Botao("SpeedButton3", "?"));
        t.push_back(Linha());
        Linhas(t, {{"- Créd Pis/Cofins", "EditVlCredPisCofins", "EditPercCredPisCofins", true}}, false);
        t.pop_back();
        t.push_back(Check("cbAproveitaCredPisCofins", "", "").Em(&F::cbAproveitaCredPisCofins));
        t.push_back(Linha());
        Linhas(t, {{"- Créd IPI", "EditVlCredIPI", "EditPercCredIPI", false}}, false);
        t.pop_back();
        t.push_back(Check("cbAproveitaCredIPI", "", "").Em(&F::cbAproveitaCredIPI));
        t.push_back(Linha());
        Linhas(t, {{"Custo Compra (CMV)", "EditCustoCompra", "", false}, {"Custo Contábil", "EditCustoContabil", "", false}},
               false);
        Ocultos(t, {"EditVlCredICMS", "EditPercCredICMS", "EditVlBenefICMS", "EditPercBenefICMS"});
        t.push_back(Fim());

        t.push_back(Grupo("GroupBoxComercializacao", "Custo de Comercialização").Colunas(1));
        t.insert(t.end(), {Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$"), Linha()});
        Linhas(t,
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
        Ocultos(t, {"EditPercICMSOrig", "EditVlICMSOrig"});
        t.push_back(Fim());
        t.push_back(Linha());

        t.push_back(Grupo("GroupBoxPreco", "Preço").Colunas(1));
        t.push_back(Rotulo("", "Informações sobre o Preço Ideal"));
        t.push_back(Linha());
        Linhas(t,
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
        Linhas(t,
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
        Linhas(t,
               {{"Custo Contábil", "EditPICustoContabil", "EditPIPercCustoContabil", false},
                {"+ Custo Com.", "EditPIVlCCom", "EditPIPercCCom", false},
                {"Valor Com.", "EditPICMV", "", false},
                {"+ Provisões", "EditPIVlProv", "EditPIPercProv", false},
                {"PMZ", "EditPIPMZ", "", false}},
               true);
        t.push_back(Grupo("GroupBoxFlexivel", "Flexível"));
        Linhas(t, {{"Desconto", "EditVlDesc", "EditPercDesc", true}, {"Aumento", "EditVlAum", "EditPercAum", true}},
               true);
        t.push_back(Fim());
        t.push_back(Fim());
        t.push_back(Linha());
        t.push_back(Opcoes("rgAprValores", "", "Apresentar valores para STP em relação:")
                        .Itens({"Preço Ideal", "Preço Atual"})
                        .AoMudar(&F::Calcular));
        t.push_back(Grupo("GroupBoxPrecos", "Preços").Oculto());
        Ocultos(t, {"EditVlPrecoIdealMG", "EditVlPrecoFuturo", "EditPercMargemFuturo", "EditVlMargemFuturo",
                    "EditPercMarkupFuturo", "EditVlMarkupFuturo", "EditPercMargemAtual", "EditVlMargemAtual",
                    "EditPercMarkupAtual", "EditVlMarkupAtual", "edit1"});
        t.push_back(Fim());
        return TDeclaracaoTela(std::move(t));
    }();
    return d;
}

} // namespace tavoren
