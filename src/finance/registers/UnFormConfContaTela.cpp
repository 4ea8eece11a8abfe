// The account configuration screen: every component, its field, caption, page and lookup, in screen order. The
// behaviour is in UnFormConfConta.cpp; how to read this: docs/screens.md.

#include "UnFormConfConta.h"

#include "framework/search/CatalogoLookups.h"

#include <string>

namespace tavoren {

namespace {

// One code edit with its search button and description: an account, or (`Cobranca`) a collection type. The edit
// is named after its column; its companions are "sb_" followed by the column and the column followed by "_des".
std::vector<TItem> CodigoConta(const char* Coluna, const char* Legenda, const char* Fonte = "cc", bool Cobranca = false)
{
    // For "confcontaboliof" these are "sb_confcontaboliof" and "confcontaboliof_des". They are
    // named variables because the pointers from c_str() below are valid only while the strings
    // exist.
    const std::string botao = std::string("sb_") + Coluna, descricao = std::string(Coluna) + "_des";
    // The edit takes its column's name as both component and field. The "edicao" tag lets
    // AtualizarEstado enable the search button in edit and disable it in browse, and the closing
    // Linha() gives each code a row of its own.
    return {Campo(Coluna, Coluna, Legenda).Fonte(Fonte).Tamanho(6).LarguraMaxima(80)
                .Lookup(Cobranca ? Lookups::TipoCobranca : Lookups::ContaAtiva, botao.c_str(), {{descricao.c_str(), 3}})
                .MarcaBotoes("edicao"),
            Linha()};
}

} // namespace

// This is also the source of the field definitions: the form's constructor asks it for the fields
// of "cc" and of "conf" and gives them to its two queries. A new code under "cc" needs its column
// in confconta but no change to the query, which selects every column. One under "conf" must also
// be added to the select list of QConf.
const TDeclaracaoTela& DeclaracaoFormConfConta()
{
    using F = TFormConfConta;
    // Juntar joins the lists in order, so a page opened at the end of one list is closed at the
    // start of a later one: each Esticar(), Fim() pair ends the page before it. A new account goes
    // between the Pagina of its tab and that pair. The first page, the anticipation, is the one
    // FormShow selects by index 0. The key confcontacod is declared with Dado, without a caption,
    // so that it is among the fields of "cc". The two "TC" codes pass `true` to search collection
    // types instead of accounts.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormConfConta", "Configurações de Contas").Dimensoes(760, 520).Margens(4).Fonte("cc"),
         Dado("confcontacod"),
         Faixa("PanelTitulo", "CONFIGURAÇÕES DE CONTAS [v24.09.27.01]"), Linha(),
         Abas("PageControl1").Em(&F::PageControl1).Esticada(),
         Pagina("TabAntecipacao", "Antecipação de Títulos")},
        CodigoConta("confcontaanteciptittaxa", "Informe a Conta para Antecipação de Títulos:"),
        CodigoConta("confcontataxacartao", "Informe a Conta para Taxas de Cartão:"),
        {Esticar(), Fim(),
         Pagina("TabFolha", "Folha de Pagamento")},
        CodigoConta("cfcfolhasalariocontacod", "Salário:"),
        CodigoConta("cfcfolhasalariofamcontacod", "Salárrio Família"),
        CodigoConta("cfcfolhagratificacaocontacod", "Gratificação"),
        CodigoConta("cfcfolhainsalubridadecontacod", "Adicional de Insalubridade"),
        CodigoConta("cfcfolhainssempregadorcontacod", "INSS"),
        CodigoConta("cfcfolhafgtscontacod", "FGTS"),
        CodigoConta("cfcfolhavtempregadorcontacod", "Vale Transporte"),
        CodigoConta("cfcfolhavrempregadorcontacod", "Vale Refeição"),
        CodigoConta("cfcfolhavaempregadorcontacod", "Vale Alimentação"),
        CodigoConta("cfcfolhaquinqueniocontacod", "Quinquênio"),
        CodigoConta("confcontavalecontacod", "Vales:"),
        {Esticar(), Fim(),
         Pagina("TabAcertoCaixa", "Acerto de Caixa")},
        CodigoConta("confcontadifcxcontrcontacod", "Informe a Conta para Acerto de Caixa:"),
        CodigoConta("confcontadebtransfcx", "Conta Debito", "conf"),
        CodigoConta("confcontacredtransfcx", "Conta Crédito", "conf"),
        {Esticar(), Fim(),
         Pagina("TabTransferencias", "Transferências")},
        CodigoConta("confcontatransfcxcontacod", "Informe a Conta para Transferências:"),
        {Esticar(), Fim(),
         Pagina("TabBoleto", "Boleto")},
        CodigoConta("confcontaboliof", "IOF"),
        CodigoConta("confcontaboljuros", "Juros / Multa / Encargos"),
        CodigoConta("confcontaboltaxa", "Taxa"),
        {Esticar(), Fim(),
         Pagina("TabCobrancaAcerto", "Acerto de caixa")},
        CodigoConta("confconta_tc_sobra", "TC Sobra", "cc", true),
        CodigoConta("confconta_tc_falta", "TC Falta", "cc", true),
        {Esticar(), Fim(),
         Fim(),
         Linha(),
         Painel("PanelBotoes"),
           Espaco(),
           Comando("bbAlterar", "&Alterar").LarguraMinima(90).AoClicar(&F::bbAlterarClick).Em(&F::bbAlterar),
           Comando("bbGravar", "&Gravar").LarguraMinima(90).AoClicar(&F::bbGravarClick).Em(&F::bbGravar),
         Fim()}});
    return t;
}

} // namespace tavoren
