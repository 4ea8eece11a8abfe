#pragma once
// The operator of the day at any screen: Yes to every question (save, take a line with a discount request, give
// up, go on) but those it is told to refuse, OK to every notice; any other modal window is closed with Cancel unless
// a handler for its name is given. Every message is kept, its line breaks as blanks.

#include "framework/widgets/FormMens.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace tavoren::cenario {

class TOperadorDia : public TProvedorRespostas {
public:
    TOperadorDia() { m_anterior = InstalarProvedorRespostas(this); }
    ~TOperadorDia() override { InstalarProvedorRespostas(m_anterior); }
    TOperadorDia(const TOperadorDia&) = delete;
    TOperadorDia& operator=(const TOperadorDia&) = delete;

    QStringList mensagens;
    // Questions answered No: those starting with one of these.
    QStringList recusar;
    // Modal windows answered by objectName.
    QHash<QString, std::function<int(QWidget&)>> janelas;

    int ExibirMensagem(TFormMens&, const TMensagemExibida& m) override
    {
        mensagens << QString(m.mensagem).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        if (m.tipo & (tmConfirmaExclusao | tmConfirmaGravacao | tmConfirmacao)) {
            for (const QString& r : recusar)
                if (m.mensagem.startsWith(r))
                    return mrNo;
            return mrYes;
        }
        return mrOk;
    }
    bool ObterTexto(const QString&, const QString&, QString&) override { return false; }
    int ExecutarModal(QWidget& janela) override
    {
        mensagens << QStringLiteral("[") + janela.objectName() + QStringLiteral("]");
        const auto h = janelas.constFind(janela.objectName());
        return h != janelas.constEnd() ? (*h)(janela) : int(mrCancel);
    }

private:
    TProvedorRespostas* m_anterior = nullptr;
};

} // namespace tavoren::cenario
