/*
 * Builds the price explanation dialog from a declaration of grouped read-only memos and sizes
 * their scroll bars when it is shown. The memos come up empty; the caller fills them before
 * showing the form, since FormShow measures the text present at that moment.
 */
#include "FormDuvida.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"


namespace tavoren {

TFormDuvida::TFormDuvida()
{
    using F = TFormDuvida;
    // Built once and shared by every instance: it holds member pointers, not widgets, so each
    // construction fills the fields of its own form.
    static const TDeclaracaoTela tela{
        Tela("FormDuvida", "Informações sobre o Preço do Produto."),
        Grupo("PanelLivro", "Livro de Preços").Em(&F::PanelLivro),
          Memo("MemoLivro", "").SomenteLeitura().Em(&F::MemoLivro),
        Fim(),
        Linha(),
        Grupo("PanelPromocao", "Promoção").Em(&F::PanelPromocao),
          Memo("MemoPromo", "").SomenteLeitura().Em(&F::MemoPromo),
        Fim(),
        Linha(),
        Grupo("PanelColuna", "Coluna").Em(&F::PanelColuna),
          Memo("MemoCol", "").SomenteLeitura().Em(&F::MemoCol),
          Linha(),
          Painel("PanelInfo").Em(&F::PanelInfo),
            Memo("MemoINFO", "").SomenteLeitura().Estilo("color: red;").Em(&F::MemoINFO),
          Fim(),
        Fim(),
        Linha(),
        Grupo("PanelPrecoFinal", "Preço Final").Em(&F::PanelPrecoFinal),
          Memo("MemoPreco", "").SomenteLeitura().Em(&F::MemoPreco),
        Fim(),
        Linha(),
        Comando("bbOk", "&OK").Em(&F::bbOk),
    };
    TConstrutorTela(this).Construir(AreaCliente(), tela);
    // Connected after Construir, which is what sets bbOk.
    connect(bbOk, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        if (isVisible())
            close();
    });
    RegistrarDialogoAberto(TDialogoFrente::FormacaoPreco, this);
}

void TFormDuvida::FormShow()
{
    TFormBase::FormShow();
    // blockCount counts paragraphs, not wrapped lines: 7 give no bar, 8 give a permanent one.
    // MemoPromo and MemoINFO keep their default policy.
    for (QPlainTextEdit* m : {MemoLivro, MemoCol, MemoPreco})
        m->setVerticalScrollBarPolicy(m->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace tavoren
