// The employee register's screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnFormFun.cpp; how to read this: docs/screens.md.

#include "UnFormFun.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <vector>

namespace tavoren {

namespace {


// An amount or a percentage of the contract or the payroll.
TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    // The same format serves amounts and percentages: two decimals, thousands grouped and no
    // percent sign, which is why the captions of percentages carry it themselves.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Ajuste(SoDecimal).LarguraMaxima(110);
}

// The payroll page's groups, two amounts a row.
void GruposFolha(std::vector<TItem>& t)
{
    // One group box: its component name, its caption, and its amounts as pairs of column and
    // caption in the order they appear.
    struct TGrupo {
        const char* nome;
        const char* titulo;
        std::vector<std::pair<const char*, const char*>> campos;
    };
    // A payroll amount is added as one more pair in its group; its component name and its place in
    // the row follow from the loop below. The columns belong to the employee row, which is the
    // screen's default source.
    static const TGrupo grupos[] = {
        {"GroupBoxSalario", "Salário",
         {{"funfolhavlsalario", "Salário"}, {"funfolhavlsalariofam", "Salário Família"},
          {"funfolhavlgratificacao", "Gratificação"}, {"funfolhavlquinquenio", "Quinquênio"},
          {"funfolhavlcomissao", "Comissão"}, {"funfolhavldescansosemanal", "Descanso Semanal"},
          {"funfolhapercinsalubridade", "% Insalubridade"}, {"funfolhaajudacusto", "Ajuda de Custo"}}},
        {"GroupBoxFGTS", "FGTS", {{"funfolhapercfgts", "% FGTS"}}},
        {"GroupBoxVales", "Lançamentos de Vales",
         {{"funvladiantamento", "Adiantamento"}, {"funvlvaletransporte", "Vale Transporte"},
          {"funvlvalerefeicao", "Vale Refeição"}, {"funvlvalealimentacao", "Vale Alimentação"},
          {"funvlvaleoutros", "Outros Vales"}}},
        {"GroupBoxDescontos", "Descontos",
         {{"funfolhapercinss", "% INSS"}, {"funfolhapercvaletransp", "% Vale Transporte"},
          {"funfolhapercvaleref", "% Vale Refeição"}, {"funfolhapercvalealim", "% Vale Alimentação"},
          {"funfolhavlmensalidsind", "Mensalidade Sindical"}, {"funfolhapercirrf", "% IRRF"},
          {"funfolhavldescirrf", "Dedução IRRF"}, {"funfolhavldependirrf", "Dependentes IRRF"},
          {"funfolhaivlpensaoalimenticia", "Pensão Alimentícia"}}},
    };
    // Each group closes itself and ends its row, so the items can be placed inside any open page
    // and the next group starts on a new line.
    for (const TGrupo& g : grupos) {
        t.push_back(Grupo(g.nome, g.titulo).Colunas(4));
        int i = 0;
        for (const auto& [campo, legenda] : g.campos) {
            // Starts a new row before the third, fifth, seventh and ninth amount. The test works
            // on the old value of i and the second condition sees the increased one: for the first
            // amount 0 is even but i is now 1, so no break; for the third, 2 is even and i is 3,
            // so there is one. FGTS, with one amount, gets no break, and Descontos, with nine,
            // gets four and ends with a single amount in its last row.
            if (i++ % 2 == 0 && i > 1)
                t.push_back(Linha());
            // Column "funfolhapercfgts" gives the component "DBEditFolha_funfolhapercfgts". The
            // joined string is a temporary that ends with this statement, so the item must hold
            // its own copy of the name and not the pointer.
            t.push_back(Valor((std::string("DBEditFolha_") + campo).c_str(), campo, legenda));
        }
        t.push_back(Fim());
        t.push_back(Linha());
    }
}

} // namespace

// Puts the screen together from three runs of items: the fixed ones up to the payroll page's
// combos, the payroll groups made by GruposFolha, and the end of that page with the list of
// employees. Containers stay open from one run to the next, so the three only make sense in this
// order.
const TDeclaracaoTela& DeclaracaoFormFun()
{
    using F = TFormFun;
    using namespace Lookups;
    // The lambda lets a static be filled by several statements; it runs on the first call and its
    // result is kept. The t inside it is a local vector that hides the static of the same name.
    static const TDeclaracaoTela t = [] {
        // Captions and stored values pair by position: "Sim" stores "S" and "Não" stores "N". A
        // change to one list needs the same change in the other.
        static const QStringList simNao{"Sim", "Não"}, valoresSimNao{"S", "N"};
        // The screen's default source is the employee row, "papel". The first page switches to the
        // party with Fonte("par"), so the bank, account and filiation fields there name "papel"
        // again one by one. The columns funusucad and funusualt are declared without a control
        // because the form shows the users' names and not their codes, in EditUsuCad and
        // EditUsuAlt. The page order matters too: kPaginaFolha in UnFormFun.cpp counts on
        // "TabFolha" being the third page.
        std::vector<TItem> t = TDeclaracaoTela::Juntar({{
            Tela("FormFun", "Manutenção de Funcionários").Dimensoes(960, 680).Margens(4).Fonte("papel"),
            Dado("funparcod").TituloCampo("Código").Exibicao("00000000").Obrigatorio(),
            Dado("funusucad"), Dado("funusualt")},
            BarraCadastroParceiro(BotaoCadastro("tbBuscar").AoClicar(&F::tbBuscarClick),
                                  {Botao("tbCriarUsuario", "Criar Usuário").LarguraMinima(90)
                                       .AoClicar(&F::tbCriarUsuarioClick)}),
            {Faixa("PanelTitulo", "FUNCIONÁRIO"),
            Linha(),
            Abas("PageControl1"),

            Pagina("TabDadosBasicos", "Dados Básicos").Fonte("par"),
              Campo("DBEditParDes", "pardes", "Descrição").Colunas(5).Obrigatorio(),
              Dado("parfan").Obrigatorio(), // an employee's trade name is its name, still required of the party
              Linha(),
              Campo("DBEditParCNPJCPF", "parcnpjcpf", "C.P.F.").Colunas(2).Obrigatorio(),
              Opcoes("DBRGSituacao", "parsit", "Situação").Colunas(2).Itens({"Ativo", "Inativo"}, {"A", "I"}),
              Linha(),
              Campo("DBEditParRua", "parrua", "Endereço").Colunas(3),
              Campo("DBEditParBai", "parbai", "Bairro"),
              Linha(),
              Campo("DBEditMunCod", "parmuncod", "Município").LarguraMaxima(90).Obrigatorio()
                  .Lookup(Municipio, "bbMun", {{"EditMunDes", 2}, {"EditMunUf"}}).MarcaBotoes("edicao"),
              Campo("DBEditParCEP", "parcep", "CEP").LarguraMinima(100),
              Linha()},
            TelefonesParceiro(),
            InternetParceiro(3),
            Exigindo(GrupoRGParceiro(6), {{"parrg", ""}}),
            {Campo("DBEditBanCod", "funbancod", "Banco").Fonte("papel").LarguraMaxima(90)
                  .Lookup(Banco, "bbBan", {{"EditBanDes", 2}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditAg", "funag", "Agência").Fonte("papel").Tamanho(10),
              Campo("DBEditAgDV", "funagdv", "DV").Fonte("papel").Tamanho(10).LarguraMaxima(50),
              Campo("DBEditCC", "funcc", "Conta").Fonte("papel").Tamanho(10),
              Campo("DBEditCCDV", "funccdv", "DV").Fonte("papel").Tamanho(10).LarguraMaxima(50),
              Linha(),
              Campo("DBEditFili", "funfili", "Filiação").Fonte("papel").Colunas(5).Tamanho(254),
              Esticar(),
            Fim(),

            Pagina("TabDadosGerenciais", "Dados Gerenciais"),
              Grupo("GroupBoxLocalizacao", "Localização").Colunas(6),
                Campo("DBEditDepCod", "funsecedepecod", "Departamento").Obrigatorio().Exibicao("0000").LarguraMaxima(90)
                    .Lookup(Departamento, "bbDep", {{"EditDepDes", 3}}).MarcaBotoes("edicao"),
                Linha(),
                Campo("DBEditSecCod", "funsececod", "Seção").Obrigatorio().Exibicao("0000").LarguraMaxima(90)
                    .Lookup(Secao, "bbSec", {{"EditSecDes", 3}}).MarcaBotoes("edicao"),
                Linha(),
                Campo("DBEditCxCod", "funcxcod", "Caixa").Obrigatorio().LarguraMaxima(90)
                    .Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}).MarcaBotoes("edicao"),
              Fim(),
              Linha(),
              Campo("DBEditEmpCod", "funempparcod", "Empresa").Obrigatorio().LarguraMaxima(90)
                  .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditFuncCod", "funfunccod", "Função").Obrigatorio().Exibicao("0000").LarguraMaxima(90)
                  .Lookup(Funcao, "bbFunc", {{"EditFuncDes", 3}}).MarcaBotoes("edicao"),
              Linha(),
              Grupo("GroupBoxContrato", "Dados Contrato de Trabalho").Colunas(6),
                Campo("DBEditAdmissao", "funadmissao", "Dt.Admissão"),
                Campo("DBEditDemissao", "fundemissao", "Dt.Demissão"),
                Campo("DBEditEntDoc", "fundentdoc", "Dt.Entrega Doc."),
                Linha(),
                Campo("DBEditDtNasc", "fundtnasc", "Dt.Nascimento"),
                Campo("DBEditMatricula", "funmatricula", "Matrícula").Tamanho(20),
                Campo("DBEditPIS", "funpis", "PIS").Tamanho(20),
                Linha(),
                Campo("DBEditCTPS", "functps", "CTPS").Tamanho(20),
                Campo("DBEditSindicato", "funsindicato", "Sindicato").Colunas(3).Tamanho(80),
                Linha(),
                Valor("DBEditSalarioBase", "funfolhasalario", "Salário Base"),
                Valor("DBEditAdicionalFixo", "funfolhaadicional", "Adicional Fixo"),
                Valor("DBEditAdicionalVariavel", "funfolhaajudacusto", "Adicional Variável"),
                Linha(),
                Valor("DBEditDescontoContrato", "funfolhadesconto", "Desconto"),
                Linha(),
                Campo("DBEditCCCod", "funcentrocustocod", "Centro de Custo").Obrigatorio().LarguraMaxima(90)
                    .Lookup(CentroCustoNivelMaximo, "bbCC", {{"EditCCDes", 3}}).MarcaBotoes("edicao"),
              Fim(),
              Linha(),
              Grupo("GroupBoxManutencao", "Informações de Manutenção").Colunas(6),
                Campo("DBEditDtCad", "fundcad", "Cadastro").SomenteLeitura().LarguraMaxima(160),
                Descricao("EditUsuCad").Colunas(4),
                Linha(),
                Campo("DBEditDtAlt", "fundalt", "Alteração").SomenteLeitura().LarguraMaxima(160),
                Descricao("EditUsuAlt").Colunas(4),
              Fim(),
              Esticar(),
            Fim(),

            Pagina("TabFolha", "Folha de Pagamento"),
              Combo("DBComboGerarFolha", "fungerarfolha", "Gerar Folha").Itens(simNao, valoresSimNao).Tamanho(1).Fixo(),
              Combo("DBComboGerarVale", "fungerarvale", "Gerar Vale").Itens(simNao, valoresSimNao).Tamanho(1).Fixo(),
              Espaco(),
              Linha()}}).Itens();
        // Must run while "TabFolha" is still open, that is after its combos and before the Fim()
        // that begins the next run.
        GruposFolha(t);
        // The leading Esticar() and Fim() finish the payroll page, and the last Fim() closes
        // PageControl1. The filter, combo and label names are looked up as text in UnFormFun.cpp,
        // so renaming one here breaks the list at run time. Combo positions count there as well:
        // in ComboSituacao 1 filters 'A' and 2 filters 'I', and ComboOrdem picks the order by
        // name, login or admission date. The grid's columns must all be returned by the select in
        // bbSelecionarClick, down to the computed "situacao".
        const std::vector<TItem> relacao{
              Esticar(),
            Fim(),

            Pagina("TabRelacao", "Relação de Funcionários"),
              Edit("EditDepFiltro", "Departamento").LarguraMaxima(90)
                  .Lookup(Departamento, "bbDepFiltro", {{"EditDepFiltroDes", 3}}),
              Linha(),
              Edit("EditFunFiltro", "Funcionário").LarguraMaxima(90)
                  .Lookup(Funcionario, "bbFunFiltro", {{"EditFunFiltroDes", 3}}),
              Linha(),
              Combo("ComboSituacao", "", "Situação").Itens({"Todos", "Ativos", "Inativos"}),
              Combo("ComboOrdem", "", "Ordem").Itens({"Funcionário", "Login", "Dt.Admissão"}),
              Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
              Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick),
              Linha(),
              Grade("DBGridRel", "rel",
                    {{"parcod", "Código", 70}, {"pardes", "Funcionário", 220}, {"parfan", "Apelido", 120},
                     {"paremail", "E-mail", 150}, {"parwww", "Facebook/Twitter", 120}, {"usulogin", "Login", 90},
                     {"depedes", "Departamento", 120}, {"funcxcod", "Código Caixa", 80},
                     {"cxdes", "Caixa Amarrado", 120}, {"funadmissao", "Dt. Admissão", 90},
                     {"situacao", "Situação", 80}})
                  .Colunas(8).Esticada(),
              Linha(),
              Rotulo("LabelQtde", "Qtde registros:0").Colunas(8),
            Fim(),
          Fim(),
        };
        t.insert(t.end(), relacao.begin(), relacao.end());
        // The vector is given up to the declaration here, so nothing may be added to it after this
        // line.
        return TDeclaracaoTela(std::move(t));
    }();
    // The static outlives the forms built from it, which matters because TFormFun passes its
    // address to the base as the register's declaration.
    return t;
}

} // namespace tavoren
