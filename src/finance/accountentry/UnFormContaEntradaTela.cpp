// The declaration parts the account entry screens show alike (TDeclaracaoTela::Juntar); how to read this:
// docs/screens.md.

#include "UnFormContaEntrada.h"
#include "framework/search/CatalogoLookups.h"

#include <utility>

namespace tavoren {

// Lays out the toolbar the account entry screens share. The handlers are members of
// TFormContaEntrada, so the list suits screens built on that class. Buscar is the component name
// each screen gives its search button; whatever the name, the click goes to ToolButton3Click.
// Codigo becomes the label at the right end.
std::vector<TItem> BarraContaEntrada(int Largura, const char* Buscar, std::initializer_list<TItem> Proprios,
                                     const char* Codigo)
{
    using B = TFormContaEntrada;
    // Gives the standard buttons one minimum width; those in Proprios come ready made and keep
    // their own.
    const auto botao = [Largura](const char* nome, const char* texto) {
        return Botao(nome, texto).LarguraMinima(Largura);
    };
    std::vector<TItem> t{Painel("PanelBarra"),
                         botao("tbNovo", "&Novo").AoClicar(&B::tbNovoClick),
                         botao("tbAlterar", "&Alterar").AoClicar(&B::tbAlterarClick),
                         botao("tbGravar", "&Gravar").AoClicar(&B::tbGravarClick),
                         botao("tbExcluir", "&Excluir").AoClicar(&B::tbExcluirClick),
                         botao("tbBaixar", "Baixar").AoClicar(&B::tbBaixarClick),
                         botao(Buscar, "&Buscar").AoClicar(&B::ToolButton3Click),
                         botao("tbImprimir", "&Imprimir").AoClicar(&B::tbImprimirClick),
                         botao("tbAjuda", "A&juda")};
    // The screen's own buttons go in while PanelBarra is still open, after Ajuda and before Sair.
    // A Fim among them would close the panel too early.
    t.insert(t.end(), Proprios.begin(), Proprios.end());
    // The elements of an initializer list are const, so each is copied into i and the copy is
    // moved. Fim closes the panel opened at the top of the list, and Linha starts the next row
    // below it.
    for (TItem i : {botao("tbSair", "&Sair").AoClicar(&B::tbSairClick), Espaco(), Rotulo("PanelCodigo", Codigo), Fim(),
                    Linha()})
        t.push_back(std::move(i));
    return t;
}

// The head fields of a receivable, one to a row, each with its lookup button and the boxes that
// show the description found.
std::vector<TItem> CodigosContaReceber()
{
    using namespace Lookups;
    // Company and partner carry the mark "chave" on field and button alike; account and cost
    // centre mark just their buttons, with "edicao". A field moved between the two pairs needs its
    // marks changed too.
    return {Campo("DBEditEmpCod", "cprempparcod", "Empresa").LarguraMaxima(80).Marca("chave").MarcaBotoes("chave")
                .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 5}}),
            Linha(),
            Campo("DBEditParCod", "cprparcod", "Parceiro").LarguraMaxima(80).Marca("chave").MarcaBotoes("chave")
                .Lookup(ParceiroFantasia, "bbPar", {{"EditParDes", 3}, {"EditParFan", 2}}),
            Linha(),
            Campo("DBEditContaCod", "cpr_conta_id", "Conta").LarguraMaxima(80).MarcaBotoes("edicao")
                .Lookup(ContaTituloEntrada, "bbConta", {{"EditContaDes", 5}}),
            Linha(),
            Campo("DBEditCCCod", "cpr_cc_id", "Centro de Custo").LarguraMaxima(80).MarcaBotoes("edicao")
                .Lookup(CentroCustoNivelMaximo, "bbCC", {{"EditCCDes", 5}}),
            Linha()};
}

// The instalment grid over the source "cprpg", read-only, so instalments are not typed into it.
// The caller picks the component name; each column gives its field, title and width.
TItem GradeParcelasConta(const char* Nome)
{
    return Grade(Nome, "cprpg",
                 {{"cprpgsta", "Status", 50}, {"cprpgcod", "Parc", 40}, {"cprpgv", "Valor", 100},
                  {"cprpgtccod", "ID.Cobrança", 80}, {"TCDes", "Cobrança", 200}, {"cprpgdvenc", "Dt.Venc", 90},
                  {"cprpg_d_competencia", "Dt.Competência", 100}})
        .SomenteLeitura()
        .Esticada();
}

} // namespace tavoren
