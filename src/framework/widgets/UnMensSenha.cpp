#include "UnMensSenha.h"

#include "EventosTela.h"
#include "ProvedorRespostas.h"
#include "framework/data/EventosConsulta.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace tavoren {

TFormMensSenha::TFormMensSenha(QWidget* parent) : TFormBase(parent)
{
    setWindowFlag(Qt::Tool);
    Componentes.Construir(AreaCliente(), DeclaracaoMensSenha());
    StatusBar1->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this, 500); });
    RegistrarDialogoAberto(TDialogoFrente::Senha, this);
}

void TFormMensSenha::FormShow()
{
    TFormBase::FormShow();
    if (QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    // A long message scrolls; a short one shows no bar.
    Memo1->setVerticalScrollBarPolicy(Memo1->document()->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    Timer1->start();
    EditSenha->setFocus();
}

void TFormMensSenha::FormKeyPress(QChar& Key)
{
    // The password is kept as typed; Enter confirms while "OK" is there.
    if (Key == QChar(13) && bbOk->isVisible()) {
        Key = QChar();
        bbOkClick();
    }
}

void TFormMensSenha::FormClose(TCloseAction& Action)
{
    Timer1->stop();
    TFormBase::FormClose(Action);
    Action = TCloseAction::caHide;
}

void TFormMensSenha::bbOkClick()
{
    const bool confere = ExisteRegistro(SQL, QVariantList{EditSenha->text()} + Valores);
    SetModalResult(confere ? mrYes : mrNo);
}

void TFormMensSenha::bbCancelClick() { SetModalResult(mrNo); }

void TFormMensSenha::EditSenhaEnter() { DestacarCorCampo(EditSenha); }

void TFormMensSenha::EditSenhaExit() { RestaurarCorCampo(EditSenha); }

} // namespace tavoren
