// The picture dialogs: every component, its caption and place. The behaviour is in UnImagemProduto.cpp; how to read
// this: docs/screens.md.

#include "UnImagemProduto.h"
#include "framework/widgets/ConstrutorTela.h"

namespace tavoren {

// Built once, on the first call, and handed out by reference; as a local static it lives until the
// program ends.
const TDeclaracaoTela& DeclaracaoFormSelecionarImagem()
{
    using F = TFormSelecionarImagem;
    // The frame spans three columns, one for each button on the row under it. Those three name
    // their click handlers here; btnOk and btnCancelar do not, because the form's constructor
    // connects them.
    static const TDeclaracaoTela t{
        Tela("FormSelecionarImagem", "Selecionar Imagem").Margens(10),
        Grupo("GroupBox1", ""),
          Controle<TFrameImgPro>("FrameImgPro1").Colunas(3).Esticada().Em(&F::FrameImgPro1), Linha(),
          Comando("btnBuscar", "&Buscar").AoClicar(&F::btnBuscarClick).Em(&F::btnBuscar),
          Comando("btnLimpar", "&Limpar").AoClicar(&F::btnLimparClick).Em(&F::btnLimpar),
          Comando("btnSalvar", "&Salvar").AoClicar(&F::btnSalvarClick).Em(&F::btnSalvar),
        Fim(),
        Painel("PanelBotoes"),
          Comando("btnOk", "&OK").Em(&F::btnOk), Linha(),
          Comando("btnCancelar", "&Cancelar").Em(&F::btnCancelar), Linha(),
          Esticar(),
        Fim(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormExibirImagem()
{
    using F = TFormExibirImagem;
    // With no buttons declared, the frame is the only control, stretched over the screen.
    static const TDeclaracaoTela t{
        Tela("FormExibirImagem", "Exibir Imagem").Margens(10),
        Controle<TFrameImgPro>("FrameImgPro1").Esticada().Em(&F::FrameImgPro1),
    };
    return t;
}

} // namespace tavoren
