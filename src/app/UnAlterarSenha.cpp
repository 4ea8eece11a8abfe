#include "UnAlterarSenha.h"

#include "EventosConsulta.h"
#include "EventosMensagem.h"
#include "EventosTela.h"
#include "Sessao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavoren {

TFrmAlterarSenha::TFrmAlterarSenha(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FrmAlterarSenha"));
    setWindowTitle(QStringLiteral("Alterar Senha"));
    auto* layout = new QVBoxLayout(AreaCliente());
    auto* campos = new QFormLayout;
    auto senha = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setEchoMode(QLineEdit::Password);
        campos->addRow(rotulo, e);
        return e;
    };
    EditSenhaAnt = senha("EditSenhaAnt", QStringLiteral("Senha Atual"));
    EditSenhaNova = senha("EditSenhaNova", QStringLiteral("Nova Senha"));
    EditSenhaConfNova = senha("EditSenhaConfNova", QStringLiteral("Confirmar Nova Senha"));
    layout->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    bbSelAb = new QPushButton(QStringLiteral("Alterar Senha"));
    bbSelAb->setObjectName(QStringLiteral("bbSelAb"));
    BitBtn1 = new QPushButton(QStringLiteral("Sair"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addWidget(bbSelAb);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);
    connect(bbSelAb, &QPushButton::clicked, this, &TFrmAlterarSenha::bbSelAbClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmAlterarSenha::BitBtn1Click);
    // Centred on the main window.
    if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
        move(principal->geometry().center() - rect().center());
}

void TFrmAlterarSenha::bbSelAbClick()
{
    const int usuid = AbrirConsultaValor(QStringLiteral("select usuid from usu where usulogin=:0 and ususenha=md5(:1)"),
                                         QVariantList{Sessao().Login, EditSenhaAnt->text()})
                          .toInt();
    if (usuid <= 0) {
        MostrarMensagem(QStringLiteral("Senha atual não confere"), tmAdvertencia);
        return;
    }
    if (EditSenhaNova->text() != EditSenhaConfNova->text()) {
        MostrarMensagem(QStringLiteral("Nova senha não confere com a confirmação"), tmAdvertencia);
        return;
    }
    ExecutarComando(QStringLiteral("update usu set ususenha=md5(:0) where usuid=:1"),
                    QVariantList{EditSenhaNova->text(), usuid});
    MostrarMensagem(QStringLiteral("Senha alterada com sucesso."), tmInformacao);
}

void TFrmAlterarSenha::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmAlterarSenha::FormKeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        focusNextChild();
        Key = QChar();
    }
}

} // namespace tavoren
