// The representative screen's activity tabs: every component, caption and place. Behaviour: RCAAtividades.cpp.

#include "RCAAtividades.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QDateEdit>

#include <string>
#include <vector>

namespace tavoren {

namespace {

// A tab's period: "Qualquer Data" (checked) and its two dates; its order and "Crescente".
void Periodo(std::vector<TItem>& t, const std::string& s)
{
    // The suffix completes the component names: "Tit" gives CBQualquerDataTit, DateIniTit and
    // DateFimTit. The handlers find these controls by name, so a suffix changed here but not there
    // still compiles. The box starts checked, which leaves the first selection without a date
    // limit until the user clears it.
    t.push_back(Check(("CBQualquerData" + s).c_str(), "", "Qualquer Data")
                    .Ajuste([](QWidget* w) { w->setProperty("checked", true); }));
    t.push_back(Controle<QDateEdit>(("DateIni" + s).c_str()));
    t.push_back(Controle<QDateEdit>(("DateFim" + s).c_str()));
}
// Adds the sort choice of one tab, for example RGOrdemCli and CBCrescenteCli for "Cli". The choice
// is read back as a position, so the captions in `itens` must stay in the same order as the
// columns the tab's selection passes to ordem().
void Ordem(std::vector<TItem>& t, const std::string& s, const QStringList& itens)
{
    t.push_back(Opcoes(("RGOrdem" + s).c_str(), "", "Ordem").Itens(itens));
    t.push_back(Check(("CBCrescente" + s).c_str(), "", "Crescente")
                    .Ajuste([](QWidget* w) { w->setProperty("checked", true); }));
}
} // namespace

// Builds the declaration on the first call and returns the same object afterwards. The items form
// one flat sequence: Abas opens the tab control, each Pagina opens a tab, and a Fim closes
// whatever is open. Position in the vector therefore decides which tab a control belongs to, and
// the calls to Periodo and Ordem have to stay between the right pieces.
const TDeclaracaoTela& DeclaracaoAtividadesRCA()
{
    using F = TRCAAtividades;
    using namespace Lookups;
    static const TDeclaracaoTela t = [] {
        // This vector hides the static `t` that the lambda is initialising. It starts with the tab
        // control and leaves TabClientes open, so that the Ordem call below still adds to that
        // tab.
        std::vector<TItem> t{Abas("PageControlAtividades"),
                             Pagina("TabClientes", "Carteira de Clientes"),
                             Opcoes("RGSitCli", "", "Situação").Itens({"Ativo", "Inativo"}),
                             Check("CBBloqueados", "", "Somente os Clientes bloqueados"),
                             Edit("EditLocCod", "Localidade").Ajuste(SoDigitos).Lookup(Localidade, "bbLoc", {{"EditLocDes", 2}})};
        Ordem(t, "Cli", {"Parceiro", "Localidade"});
        // The list is cut wherever a helper has to append its own items, so one loop can finish a
        // tab and begin the next. This one closes TabClientes at its Fim and then opens
        // TabTitulos, which stays open for Periodo.
        for (TItem i : {Linha(), Botao("bbSelCli", "&Selecionar").AoClicar(&F::bbSelCliClick),
                        Botao("bbImprCli", "&Imprimir").AoClicar(&F::bbImprCliClick),
                        Botao("BitBtn7", "Exportar").AoClicar(&F::BitBtn7Click), Linha(),
                        tavoren::Grade("DBGridCli", "cli",
                                       {{"parcod", "Código", 60}, {"pardes", "Cliente", 220}, {"parfan", "Fantasia", 150},
                                        {"clibloq", "Bloq", 30}, {"cliducomp", "Ult.Compra", 80},
                                        {"dia_ult_comp", "Dias", 50}, {"locdes", "Localidade", 150}})
                            .Colunas(10).Esticada(),
                        Linha(), Rotulo("PanelCli", "").Colunas(4), Fim(),

                        Pagina("TabTitulos", "Títulos em Aberto"),
                        Combo("ComboStatusTit", "", "Status")
                            .Itens({"Todos os Títulos", "Não Baixados", "Em Aberto", "Baixados", "Aguardando Compensação",
                                    "Antecipados", "Devolvidos Reapresentáveis", "Custódia de Cheque",
                                    "Devolvidos Definitivos"}),
                        Opcoes("RGDataTit", "", "Data").Itens({"D.Lanc", "D.Venc"})})
            t.push_back(i);
        // Has to run after TabTitulos is opened above and before its Fim below; called any
        // earlier, the date controls would land in the clients tab.
        Periodo(t, "Tit");
        for (TItem i : {Linha(),
                        Edit("EditParCod", "Cliente").Ajuste(SoDigitos).Lookup(Parceiro, "bbPar", {{"EditParDes", 2}}),
                        Edit("EditTCCod", "Cobrança").Ajuste(SoDigitos).Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 2}})})
            t.push_back(i);
        Ordem(t, "Tit", {"D.Venc", "Parceiro", "Valor"});
        // One selection button serves two grids here: "tit" lists the single titles and "titcob"
        // their values by collection type. The buttons follow the same split: BitBtn8 exports
        // QueryTit and BitBtn9 exports QueryTitCob, while bbImprTit and BitBtn1 share
        // imprimirTitulos and differ only in the report project. The end of the list opens
        // TabDevolucoes.
        for (TItem i :
             {Linha(), Botao("bbSelTit", "&Selecionar").AoClicar(&F::bbSelTitClick),
              Botao("bbImprTit", "Imprimir").AoClicar(&F::bbImprTitClick),
              Botao("BitBtn1", "Imprimir Resumo").AoClicar(&F::BitBtn1Click),
              Botao("bbImprTitCob", "Imprimir por Cobrança").AoClicar(&F::bbImprTitCobClick),
              Botao("BitBtn8", "Exportar").AoClicar(&F::BitBtn8Click),
              Botao("BitBtn9", "Exportar por Cobrança").AoClicar(&F::BitBtn9Click), Linha(),
              tavoren::Grade("DBGridTit", "tit",
                             {{"docdvenc", "Vencimento", 80}, {"parcod", "Código", 60}, {"pardes", "Cliente", 180},
                              {"parfone", "Telefone", 90}, {"docv", "Valor", 80}, {"tctdoc", "Cob", 40},
                              {"doc_notafiscal", "Nota", 70}, {"docnum", "Documento", 80}, {"docbancod", "Banco", 50},
                              {"docag", "Agência", 60}, {"doccc", "Conta", 70}, {"docsta", "Sit", 30},
                              {"atraso", "Atraso", 50}, {"juros", "Juros", 70}, {"docdlan", "Lançamento", 120}})
                  .Colunas(12).Esticada(),
              Linha(),
              tavoren::Grade("DBGridTitCob", "titcob",
                             {{"tccod", "Código", 50}, {"tcdes", "Descrição", 200}, {"tctdoc", "Tipo", 40},
                              {"valor", "Valor", 90}, {"juros", "Juros", 80}})
                  .Colunas(12),
              Linha(), Rotulo("PanelTit", "").Colunas(6), Fim(),

              Pagina("TabDevolucoes", "Devoluções"), Opcoes("RGDataDev", "", "Data").Itens({"Dt.Emissão"})})
            t.push_back(i);
        // Continues TabDevolucoes, opened at the end of the previous list. Its date group has a
        // single option, so the period can only refer to the issue date.
        Periodo(t, "Dev");
        Ordem(t, "Dev", {"Dt.Emissão", "Parceiro", "Valor"});
        // The tab shows only the returned invoices. The rows by reason, in QueryDevMot, have no
        // grid in this declaration and are reached through BitBtn11, which exports them.
        for (TItem i : {Linha(), Botao("bbSelDev", "&Selecionar").AoClicar(&F::bbSelDevClick),
                        Botao("bbImprDev", "Imprimir").AoClicar(&F::bbImprDevClick),
                        Botao("BitBtn10", "Exportar").AoClicar(&F::BitBtn10Click),
                        Botao("BitBtn11", "Exportar por Motivo").AoClicar(&F::BitBtn11Click), Linha(),
                        tavoren::Grade("DBGridNFDev", "nfdev",
                                       {{"nfnum", "Nota", 70}, {"nfserie", "Série", 40}, {"nfdtemi", "Emissão", 90},
                                        {"parcod", "Código", 60}, {"pardes", "Cliente", 220}, {"valor", "Valor", 90}})
                            .Colunas(10).Esticada(),
                        Linha(), Rotulo("PanelDev", "").Colunas(6), Fim()})
            t.push_back(i);
        // Exchanges and bonuses are twins.
        for (const auto& [sufixo, pagina, legenda, botao, grade, fonte] :
             {std::tuple{"Troca", "TabTrocas", "Trocas", "bbSelTroca", "DBGridTroca", "troca"},
              std::tuple{"Bon", "TabBonificacoes", "Bonificações", "bbSelBon", "DBGridBon", "bon"}}) {
            // The tuple holds plain character pointers. Copying the suffix into a string makes the
            // == tests below compare text instead of addresses, and lets + build the names, such
            // as RGDataTroca and RGDataBon.
            const std::string s = sufixo;
            t.push_back(Pagina(pagina, legenda));
            t.push_back(Opcoes(("RGData" + s).c_str(), "", "Data").Itens({"Dt.Emissão", "Dt.Lançamento", "Dt.Saída"}));
            Periodo(t, s);
            // The typed discount is specific to these two tabs; it is the percentage that TResumo
            // keeps for their panel and print.
            t.push_back(Edit(("EditPercDesc" + s).c_str(), "% Desconto")
                            .Ajuste(SoDecimal));
            Ordem(t, s, {"Dt.Emissão", "Parceiro", "Valor"});
            t.push_back(Linha());
            // Both tabs end in selecionarFaturado, with false for exchanges and true for bonuses.
            // The handler is picked by suffix, so a third tuple would silently get the bonus
            // handlers here and in the print button below.
            t.push_back(s == "Troca" ? Botao(botao, "&Selecionar").AoClicar(&F::bbSelTrocaClick)
                                     : Botao(botao, "&Selecionar").AoClicar(&F::bbSelBonClick));
            // The bonus print button is named "dmc", outside the pattern of its twin, so its name
            // cannot be derived from the suffix.
            t.push_back(s == "Troca" ? Botao("bbImprTroca", "Imprimir").AoClicar(&F::bbImprTrocaClick)
                                     : Botao("dmc", "Imprimir").AoClicar(&F::dmcClick));
            t.push_back(Linha());
            t.push_back(tavoren::Grade(grade, fonte,
                                       {{"fat_emp_cod", "Filial", 40}, {"fat_rca_cod", "RCA", 50},
                                        {"fat_nf_num", "Nota", 70}, {"fat_nf_serie", "Série", 40},
                                        {"fat_nf_dtemi", "Emissão", 90}, {"fat_nf_dtlan", "Lançamento", 90},
                                        {"fat_nf_dtsai", "Saída", 90}, {"fat_vl", "Valor", 80},
                                        {"fat_opnf_tipo", "Tipo", 40}, {"fat_par_cod", "Código", 60},
                                        {"fat_par_des", "Cliente", 200}, {"pardddfone", "DDD", 40},
                                        {"parfone", "Telefone", 90}})
                            .Colunas(12).Esticada());
            t.push_back(Linha());
            t.push_back(Rotulo(("Panel" + s).c_str(), "").Colunas(8));
            // Closes the tab within the same pass, so that the next Pagina starts beside it and
            // not inside it.
            t.push_back(Fim());
        }
        // Opens the last tab and leaves it open for Periodo. The situation and date groups are
        // read by position too, so a new option belongs at the end unless the selection code
        // changes with it.
        for (TItem i : {Pagina("TabCarteira", "Cobrança Em Carteira"),
                        Opcoes("RGSitCart", "", "Situação").Itens({"Em Aberto", "Quitadas", "Todos"}),
                        Opcoes("RGDataCart", "", "Data").Itens({"D.Lanc.", "D.Venc.", "D.Emi."})})
            t.push_back(i);
        Periodo(t, "Cart");
        // These fields filter as EditParCod and EditTCCod do in the titles tab, but need names of
        // their own: all tabs share one component builder, and a control is looked up by its name
        // alone.
        for (TItem i : {Linha(),
                        Edit("EditPar2", "Cliente").Ajuste(SoDigitos).Lookup(Parceiro, "bbPar2", {{"EditPardes2", 2}}),
                        Edit("EditTC2", "Cobrança").Ajuste(SoDigitos).Lookup(TipoCobranca, "bbTC2", {{"EditTCDes2", 2}})})
            t.push_back(i);
        Ordem(t, "Cart", {"D.Venc", "Parceiro", "Valor"});
        // The two Fim at the end are not a repetition: the first closes TabCarteira, the second
        // closes PageControlAtividades, opened by the very first item.
        for (TItem i : {Linha(), Botao("bbSelect", "&Selecionar").AoClicar(&F::bbSelectClick),
                        Botao("BitBtn4", "Imprimir").AoClicar(&F::BitBtn4Click), Linha(),
                        Rotulo("", "Títulos sob responsabilidade do vendedor").Colunas(4), Linha(),
                        tavoren::Grade("DBGridCart", "cart",
                                       {{"creceb_emp_cod", "Filial", 40}, {"creceb_sta", "Sit", 30},
                                        {"creceb_dtemi", "Emissão", 80}, {"creceb_dtlan", "Lançamento", 120},
                                        {"creceb_dtvenc", "Vencimento", 80}, {"creceb_docnum", "Documento", 80},
                                        {"parcod", "Cli.Cód", 60}, {"pardes", "Cliente", 180},
                                        {"parfone", "Telefone", 90}, {"creceb_tc_tdoc", "Cob", 40},
                                        {"creceb_vl", "Valor", 80}, {"juros", "Juros", 70},
                                        {"creceb_vlatual", "Valor Atual", 80}, {"atraso", "Atraso", 50}})
                            .Colunas(12).Esticada(),
                        Linha(), Rotulo("PanelCart", "").Colunas(6), Fim(), Fim()})
            t.push_back(i);
        // Moves the finished vector into the declaration, since the local list is not needed
        // again.
        return TDeclaracaoTela(std::move(t));
    }();
    return t;
}

} // namespace tavoren
