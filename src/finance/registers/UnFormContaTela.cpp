// The account group and management account registers' screens: every component, its field and caption, in screen
// order. The behaviour is in UnFormConta.cpp; how to read this: docs/screens.md.

#include "UnFormConta.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Shared by both declarations as the Ajuste step of their text fields. On the account description
// it also matters to ContaProtegida, which compares with the capitals of kContaEstornoBaixa and
// does not fold case.
void Maiusculas(QWidget* w)
{
    TCompCtrl::Create(w)->FiltrarMaiuscula();
}

} // namespace

// Describes the group screen that TFormGrupo_Conta hands to its base constructor. The second
// argument of Campo is a column of grupo_conta, so a renamed column has to be changed here as well
// as in the model's SQL. The key is read-only because its numbers come from the model's sequence.
// Description and code are required; gc_gp_id is declared through Dado, by column and title and
// without a component name, and it is the column the main groups register checks before it
// deletes.
const TDeclaracaoTela& DeclaracaoFormGrupo_Conta()
{
    // Built on the first call and kept for the life of the program, so no other file's static
    // objects need to exist before a form asks for it.
    static const TDeclaracaoTela t{
        Tela("FormGrupo_Conta", "Manutenção de Grupo de Contas").Dimensoes(560, 280),
        Campo("DBEditId", "gc_id", "ID").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "gc_descricao", "Descrição").Colunas(3).Tamanho(60).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Campo("DBEditCodigo", "gc_codigo", "Código").Tamanho(10).Obrigatorio().Ajuste(Maiusculas),
        Espaco(),
        Dado("gc_gp_id").TituloCampo("Grupo Principal"),
        Esticar(),
    };
    // The reference stays valid after the call because the object is static. Instances of the form
    // share this one declaration, so nothing that belongs to a single window may be stored in it.
    return t;
}

// Describes the account screen and connects the two actions that need code. The alias F shortens
// the member pointer for tbImprimir, and this binding is what leads the button to tbImprimirClick,
// which overrides nothing in the base class. The button beside the group field opens the group
// register by its class name in a string, so renaming TFormGrupo_Conta would not be caught by the
// compiler.
const TDeclaracaoTela& DeclaracaoFormConta()
{
    using F = TFormConta;
    using namespace Lookups;
    // Itens takes captions and stored values as two lists matched by position, so an entry added
    // to one must be added at the same place in the other. In Finalidade the fifth caption,
    // "Movimentação de Crédito", stores 'E', one of the two letters the search shows as "Credito".
    // In Classificação the 17 captions pair with 17 values, and the seventh, "Despesa Fixa
    // Salário", stores FUNCIONARIO. Finalidade and Natureza are separate columns, conta_tipo and
    // contanatureza; the printed chart derives its Natureza from the first. Description, group,
    // code and Tipo Conta are the required fields.
    static const TDeclaracaoTela t{
        Tela("FormConta", "Manutenção de Contas Gerênciais").Dimensoes(1240, 720),
        Campo("DBEditId", "conta_id", "ID").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        BotaoCadastro("tbImprimir").AoClicar(&F::tbImprimirClick),
        Linha(),
        Campo("DBEdit1", "conta_descricao", "Descrição").Colunas(5).Tamanho(60).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Campo("DBEdit2", "conta_gc_id", "Grupo de Contas").Tamanho(4).Obrigatorio()
            .Lookup(GrupoConta, "bbGrupo_Conta", {{"EditGrupo_ContaDes", 3}}).MarcaBotoes("edicao")
            .Cadastro("SpeedButton3", [] { AbrirTela(QStringLiteral("TFormGrupo_Conta")); }),
        Linha(),
        Campo("DBEdit3", "conta_codigo", "Codigo").Tamanho(10).Obrigatorio().Ajuste(Maiusculas),
        Campo("DBEdit4", "conta_conta_contabil", "Conta Contábil").Tamanho(20),
        Campo("DBEdit5", "conta_orcado_mes", "Vl Orçado Mês").Dinheiro()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
        Linha(),
        Opcoes("DBRadioGroup1", "conta_tipo", "Finalidade")
            .Itens({QStringLiteral("Receita"), QStringLiteral("Despesa"), QStringLiteral("Custo"),
                    QStringLiteral("Investimento"), QStringLiteral("Movimentação de Crédito"),
                    QStringLiteral("Movimentação de Débito"), QStringLiteral("Patrimônio")},
                   {QStringLiteral("R"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("I"),
                    QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("P")})
            .Colunas(3).ColunasItens(4),
        Opcoes("DBRadioGroup2", "conta_tipo_conta", "Tipo Conta")
            .Itens({QStringLiteral("Fixas"), QStringLiteral("Variáveis")}, {QStringLiteral("F"), QStringLiteral("V")})
            .Obrigatorio(),
        Opcoes("DBRadioGroup3", "conta_status", "Status")
            .Itens({QStringLiteral("Ativo"), QStringLiteral("Inativo")}, {QStringLiteral("A"), QStringLiteral("I")}),
        Linha(),
        Grupo("GroupBoxTelas", "").Colunas(5),
          Check("DBChkOpnf", "conta_showtela_opnf", "Mostra na Tela OPNF"),
          Check("DBChkCPR", "conta_showtela_cpr", "Mostra na Tela Lançamento de Contas"),
          Check("DBChkCxmv", "conta_showtela_cxmv", "Mostra na Tela movimentação de Caixa"),
          Linha(),
          Check("DBChkEst", "conta_showtela_estorno", "Mostra na Tela de Estornos"),
          Check("DBChkAnt", "conta_showtela_antecipacao", "Mostra na Tela Antecipação"),
          Check("DBChkRen", "conta_showtela_renegociacao", "Mostra na Tela Renegociação"),
          Linha(),
          Check("DBFluxocaixa", "contaapresentafluxocaixa", "Mostrar fluxo de caixa"),
        Fim(),
        Linha(),
        Campo("DBEdit6", "conta_contabalgerenccod", "Conta do Balanço Gerencial").Tamanho(4)
            .Lookup(ContaBalancoGerencial, "bbContaBalGerenc", {{"EditContaBalGerencDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Opcoes("DBRGClassif", "contaclassif", "Classificação")
            .Itens({QStringLiteral("Receita (venda de produto e/ou serviço)"),
                    QStringLiteral("Receita Financeira (ex.: juros por concessão de empréstimo)"),
                    QStringLiteral("Empréstimo (ex.: receita por aquisição de empréstimo junto a instituição "
                                   "financeira)"),
                    QStringLiteral("Custo (ex.: pagamento de fornecedores por compra de produto pra revenda)"),
                    QStringLiteral("Imposto sobre Venda (ex.: ICMS, PIS e COFINS)"),
                    QStringLiteral("Despesa de Venda (ex.: comissão e acordo comercial)"),
                    QStringLiteral("Despesa Fixa Salário"), QStringLiteral("Despesa Fixa (ex.: água, fone e etc)"),
                    QStringLiteral("Despesa Eventual (ex.: despesa fixa não prevista)"),
                    QStringLiteral("Despesa Financeira (ex.: pagamento de juros referente a empréstimo)"),
                    QStringLiteral("Aquisição de Imobilizado"), QStringLiteral("Aquisição de Veículo"),
                    QStringLiteral("Amortização (ex.: pagamento de empréstimo)"), QStringLiteral("IRPJ e CSLL"),
                    QStringLiteral("IPI e ST de Venda"), QStringLiteral("Investimento"),
                    QStringLiteral("Movimento (transferência entre caixas)")},
                   {QStringLiteral("RECEITA"), QStringLiteral("RECEITA_FINANCEIRA"), QStringLiteral("EMPRESTIMO"),
                    QStringLiteral("CUSTO"), QStringLiteral("IMPOSTO_VENDA"), QStringLiteral("DESPESA_VENDA"),
                    QStringLiteral("FUNCIONARIO"), QStringLiteral("DESPESA_FIXA"), QStringLiteral("DESPESA_EVENTUAL"),
                    QStringLiteral("DESPESA_FINANCEIRA"), QStringLiteral("IMOBILIZADO"), QStringLiteral("VEICULO"),
                    QStringLiteral("AMORTIZACAO"), QStringLiteral("IRPJ_CSLL"), QStringLiteral("IPI_ST"),
                    QStringLiteral("INVESTIMENTO"), QStringLiteral("MOVIMENTO")})
            .Colunas(5).ColunasItens(2),
        Linha(),
        Opcoes("DBRGNatureza", "contanatureza", "Natureza")
            .Itens({QStringLiteral("Débito"), QStringLiteral("Crédito")},
                   {QStringLiteral("DEBITO"), QStringLiteral("CREDITO")})
            .ColunasItens(2),
        Esticar(),
    };
    // Callers hold a reference to the shared object, not a copy.
    return t;
}

} // namespace tavoren
