// The password confirmation's components. The behaviour is in UnMensSenha.cpp.

#include "UnMensSenha.h"

#include <QStyle>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoMensSenha()
{
    using F = TFormMensSenha;
    static const TDeclaracaoTela t{
        Tela("FormMensSenha", "Confirmar Ação").Dimensoes(440, 230).Margens(8),
        Rotulo("ImgAdv", "").Alinhamento(Qt::AlignTop).Em(&F::ImgAdv).Ajuste([](QWidget* w) {
            static_cast<QLabel*>(w)->setPixmap(w->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
        }),
        Memo("Memo1", "").Colunas(3).SomenteLeitura().Em(&F::Memo1).Ajuste([](QWidget* w) {
            static_cast<QPlainTextEdit*>(w)->setFrameShape(QFrame::NoFrame);
        }),
        Linha(),
        Rotulo("labelSenha", "Senha:"),
        Edit("EditSenha").Colunas(3).Senha().Em(&F::EditSenha).AoEntrar(&F::EditSenhaEnter)
            .AoSair(&F::EditSenhaExit),
        Linha(),
        Espaco().Colunas(2),
        Comando("bbOk", "&OK").LarguraMinima(80).Em(&F::bbOk).AoClicar(&F::bbOkClick),
        Comando("bbCancel", "&Cancelar").LarguraMinima(80).Em(&F::bbCancel).AoClicar(&F::bbCancelClick),
    };
    return t;
}

} // namespace tavoren
