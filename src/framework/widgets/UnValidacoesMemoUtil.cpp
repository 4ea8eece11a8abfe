#include "UnValidacoesMemoUtil.h"

namespace tavoren {

void Validar::MemoPreenchido(QWidget* Memo, const QString& Mensagem, bool Focar)
{
    if (TextoControle(Memo).isEmpty())
        throw TExcecaoMemo(Mensagem.isEmpty() ? QStringLiteral("Preencha o campo: ") + (Memo ? Memo->toolTip() : QString())
                                              : Mensagem,
                           Memo, Focar);
}

} // namespace tavoren
