// The client group analysis: every component, its field, caption and place. Behaviour: UnFormInfoGrupoCliente.cpp.

#include "UnFormInfoGrupoCliente.h"

namespace tavoren {

// The declaration is plain data: the Em entries hand the remark memo and the block button to the
// form's memoObsBloq and bbBloquear, and the AoClicar entries tie the buttons to its methods. Both
// are pointers to members, not to one window, so a single declaration serves every instance of the
// form. Renaming a member in the class has to be followed here, and the compiler reports it if
// not.
const TDeclaracaoTela& DeclaracaoFormInfoGrupoCliente()
{
    using F = TFormInfoGrupoCliente;
    // A function-local static is built on the first call and reused afterwards, so opening the
    // screen again does not assemble the list a second time. Fim() closes the innermost open
    // block, so each Painel and Grupo needs its own.
    static const TDeclaracaoTela t{
        Tela("FormInfoGrupoCliente", "Análise do Cliente").Dimensoes(980, 600).Margens(4).Fonte("ext"),
        Painel("PanelBarra"),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxGrupo", ""),
          Campo("DBEditCgCodigo", "cg_codigo", "Código").SomenteLeitura(),
          Campo("DBEditCgDescricao", "cg_descricao", "Grupo").SomenteLeitura().Colunas(3),
          Linha(),
          Campo("DBEditPrimCompra", "clidpcomp", "Prim.Compra").SomenteLeitura().Exibicao("dd/mm/yyyy"),
          Campo("DBEditUltCompra", "cliducomp", "Ult.Compra").SomenteLeitura().Exibicao("dd/mm/yyyy"),
          Campo("DBEditMaiorCompra", "maior_compra", "Maior.Compra").SomenteLeitura().Exibicao("#,##0.00"),
          Campo("DBEditMaiorAtraso", "maior_atraso", "Maior.Atraso").SomenteLeitura(),
          Campo("DBEditVencido", "vencido", "Vencido").SomenteLeitura().Exibicao("#,##0.00"),
        Fim(),
        Linha(),
        Grupo("GroupBoxTitulos", "Títulos Abertos").Colunas(12).Esticada(),
          tavoren::Grade("DBGridRota", "ext",
                         {{"pardes", "Cliente", 180}, {"clibloqobs", "Descrição", 120}, {"docdvenc", "Vencimento", 80},
                          {"docdlan", "Lançamento", 80}, {"docsta", "Sit", 30}, {"tctdoc", "Cob", 40},
                          {"docv", "Valor", 80}, {"atraso", "Atraso", 50}, {"juros", "Juros", 70},
                          {"montante", "Montante", 80}, {"clibloq", "Bloqueado", 60}, {"clibloqobs", "Obs. Bloq.", 150},
                          {"docbancod", "Banco", 50}, {"docag", "Agência", 60}, {"doccc", "Conta", 80}})
              .Esticada(),
        Fim(),
        Linha(),
        Grupo("PanelBloqueio", ""),
          Rotulo("Label1", "É possível bloquear os cliente desse grupo"),
          Linha(),
          Rotulo("Label2", "para evitar a ocorrência de vendas indesejadas"),
          Linha(),
          Rotulo("Label3", "pelo departamento financeiro"),
          Linha(),
          Memo("memoObsBloq", "", "Observação de Bloqueio").Colunas(4).AlturaMaxima(60).Em(&F::memoObsBloq),
          Comando("bbBloquear", "&Bloquear").AoClicar(&F::bbBloquearClick).Em(&F::bbBloquear),
        Fim(),
    };
    // The reference stays valid until the program ends, so a caller may keep it without copying.
    return t;
}

} // namespace tavoren
