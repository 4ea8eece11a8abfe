/*
 * Defines two sales registers purely as data: each has a TDefinicaoTelaVen, with its data set,
 * search and listing, and a TDeclaracaoTela with its controls. The two halves meet in the column
 * names, so a field renamed in the data set has to change in the SQL and in the Campo entries
 * alike.
 */
#include "UnFormCamp.h"

#include "sales/datamodule/UnDMVen.h"

namespace tavoren {

// A const at namespace scope is private to its file unless declared extern first, so the header
// include is what lets other files link to it. The search stops at 200 rows; the listing has no
// limit.
const TDefinicaoTelaVen kTelaCamp{
    .Classe = "TFormCamp", .Conjunto = &TDMVen::Camp, .Descricao = "campdes", .Substantivo = "a Campanha",
    .Busca = "select campcod,campdes,campsigla from camp where campdes like :0 order by campdes limit 200",
    .FocoBusca = "campdes", .TituloListagem = "Campanhas",
    .Listagem = "select campcod,campdes,campsigla from camp order by campdes", .Ajuda = 63, .Exclui = false};

// Exclui is left at its default here, unlike in kTelaCamp, which turns it off.
const TDefinicaoTelaVen kTelaCanal_Atendimento{
    .Classe = "TFormCanal_Atendimento", .Conjunto = &TDMVen::Canal_Atendimento, .Descricao = "ca_des",
    .Substantivo = "o Canal",
    .Busca = "select ca_cod,ca_des from canal_atendimento where ca_des like :0 order by ca_des limit 200",
    .FocoBusca = "ca_des", .TituloListagem = "Canal de Atendimento",
    .Listagem = "select ca_cod,ca_des from canal_atendimento order by ca_des", .Ajuda = 38};

const TDeclaracaoTela& DeclaracaoFormCamp()
{
    static const TDeclaracaoTela t{
        Tela("FormCamp", "Manutenção de Campanhas").Dimensoes(560, 240).Margens(6),
        Faixa("PanelTitulo", "Campanhas").Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        Campo("DBEdit1", "campdes", "Descrição").Colunas(3),
        Campo("DBEdit4", "campsigla", "Sigla").LarguraMaxima(40),
        Linha(),
        Campo("DBEdit2", "campdini", "Data Início").Mascara("!99/99/0000;1;_").LarguraMaxima(100),
        Campo("DBEdit3", "campdfim", "Data Fim").Mascara("!99/99/0000;1;_").LarguraMaxima(100),
        Esticar(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormCanal_Atendimento()
{
    // Built once, on the first call, and shared by later ones.
    static const TDeclaracaoTela t{
        Tela("FormCanal_Atendimento", "Manutenção de Aplicações de Produtos").Dimensoes(560, 260).Margens(6),
        Faixa("PanelTitulo", "CANAL DE ATENDIMENTO").Colunas(5),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(5),
        Linha(),
        Campo("DBEdit1", "ca_des", "Descrição").Colunas(4),
        Linha(),
        Grupo("GroupBoxVinculacao", "Data de Vinculação").Colunas(4),
          Campo("DBEdit2", "ca_dt_vinc_inicio", "Início").Mascara("!99/99/9999;1;_").LarguraMaxima(100),
          Campo("DBEdit3", "ca_dt_vinc_final", "Fim").Mascara("!99/99/9999;1;_").LarguraMaxima(100),
        Fim(),
        Linha(),
        Check("DBCheckBox1", "ca_ativo", "Ativo"),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
