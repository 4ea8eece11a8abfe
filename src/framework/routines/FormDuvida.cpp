#include "FormDuvida.h"

#include "ConstrutorTela.h"
#include "EventosTela.h"
#include "ProvedorRespostas.h"


namespace tavoren {

TFormDuvida::TFormDuvida()
{
    using F = TFormDuvida;
    static const TDeclaracaoTela tela{
        Tela("FormDuvida", "Informações sobre o Preço do Produto."),
        Grupo("", "Livro de Preços"), Memo("MemoLivro", "").SomenteLeitura().Em(&F::MemoLivro), Fim(),
        Linha(),
        Grupo("", "Promoção"), Memo("MemoPromo", "").SomenteLeitura().Em(&F::MemoPromo), Fim(),
        Linha(),
        Grupo("", "Coluna"),
          Memo("MemoCol", "").SomenteLeitura().Em(&F::MemoCol),
          Linha(),
          Memo("MemoINFO", "").SomenteLeitura().Em(&F::MemoINFO),
        Fim(),
        Linha(),
        Grupo("", "Preço Final"), Memo("MemoPreco", "").SomenteLeitura().Em(&F::MemoPreco), Fim(),
        Linha(),
        Comando("bbOk", "&OK").Em(&F::bbOk),
    };
    TConstrutorTela(this).Construir(AreaCliente(), tela);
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
    for (QPlainTextEdit* m : {MemoLivro, MemoCol, MemoPreco})
        m->setVerticalScrollBarPolicy(m->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace tavoren
