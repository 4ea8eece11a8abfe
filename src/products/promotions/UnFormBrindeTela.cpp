// The gift campaigns screen: every component, its field, caption and place, in screen order. The behaviour is in
// UnFormBrinde.cpp; how to read this: docs/screens.md.

#include "UnFormBrinde.h"

namespace tavoren {

// The component names are a contract with the form's code, which looks up tbNovo, DBEdit1,
// bbProreq and others by text: a renamed one still compiles but is no longer found at run time.
// Those bound with Em(&F::...) are reached through a member of the form, which the compiler does
// check.
const TDeclaracaoTela& DeclaracaoFormBrinde()
{
    using F = TFormBrinde;
    // Built on the first call and shared by later forms, which works because it holds pointers to
    // members of the class and not to one form. Descri and Des in the grids have to match the
    // calculated fields defined in the form's constructor. Edit3 and Edit6 are hidden but needed:
    // the packaging they hold tells AdicionarProduto whether the code was already checked.
    static const TDeclaracaoTela t{
        Tela("FormBrinde", "Manutenção de Campanhas").Dimensoes(860, 640).Margens(6).Fonte("promo"),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbListagem", "&Listar").LarguraMinima(70).AoClicar(&F::tbListagemClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "Brindes").Colunas(6), Linha(),
        Grupo("GroupBoxCampanha", "Campanha").Colunas(6),
          Rotulo("PanelCodigo", "").Colunas(4).Em(&F::PanelCodigo), Linha(),
          Campo("DBEdit1", "promo_des", "Descrição").Tamanho(254).Colunas(5), Linha(),
          Rotulo("LabelDti", "Data Início"), SeletorData("Dti").Em(&F::Dti),
          Rotulo("LabelDtf", "Data Fim"), SeletorData("Dtf").Em(&F::Dtf), Linha(),
          Campo("DBEdit2", "promo_qtdev", "Qtde Devida").Exibicao("#,##0.00").LarguraMaxima(110),
          Campo("DBEdit3", "promo_qtdeb", "Qtde Bonificada").Exibicao("#,##0.00").LarguraMaxima(110),
        Fim(), Linha(),
        Grupo("GroupBoxDevidos", "Produtos Devidos").Colunas(6).Esticada(),
          Edit("EditProReqCod", "Produto").Em(&F::EditProReqCod).LarguraMaxima(130),
          Botao("bbProreq", "..."),
          Descricao("EditProReqDes").Em(&F::EditProReqDes).Colunas(3),
          Edit("Edit3").Em(&F::Edit3).Oculto(), Linha(),
          Grade("DBGridProReq", "promoi",
                {{"promoi_procod", "Cod.", 70}, {"Descri", "Descrição", 420}, {"promoi_promo_id", "Promoção", 80}})
              .Em(&F::DBGridProReq).Colunas(6).Esticada(),
        Fim(), Linha(),
        Grupo("GroupBoxBonificados", "Produtos Bonificados").Colunas(6).Esticada(),
          Edit("EditProOfeCod", "Produto").Em(&F::EditProOfeCod).LarguraMaxima(130),
          Botao("bbProOfe", "..."),
          Descricao("EditProOfeDes").Em(&F::EditProOfeDes).Colunas(3),
          Edit("Edit6").Em(&F::Edit6).Oculto(), Linha(),
          Grade("DBGridProOfe", "promob",
                {{"promob_procod", "Cod.", 70}, {"Des", "Descrição", 420}, {"promob_promo_id", "Promoção", 80}})
              .Em(&F::DBGridProOfe).Colunas(6).Esticada(),
        Fim(),
    };
    // The reference remains valid after the return because t has static storage.
    return t;
}

} // namespace tavoren
