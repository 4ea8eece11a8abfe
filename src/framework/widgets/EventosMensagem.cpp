#include "EventosMensagem.h"

#include "EventosTela.h"
#include "FormMens.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <QtDebug>

#include <stdexcept>

namespace tavoren {

namespace {

struct Fabricas {
    TFabricaEscolhaImpressora escolhaImpressora;
    TFabricaGerenciadorImpressao gerenciadorImpressao;
};

Fabricas& F()
{
    static Fabricas f;
    return f;
}

void EscreverTexto(QWidget* w, const QString& texto)
{
    if (auto* rotulo = qobject_cast<QLabel*>(w))
        rotulo->setText(texto);
    else if (w)
        w->setProperty("text", texto);
}

} // namespace

int MostrarMensagem(const QString& Mensagem, quint8 Tipo)
{
    // A screen's own catch showing a lost connection's exception: the recovery told the user already.
    if (RepeteAvisoConexao(Mensagem))
        return mrOk;
    try {
        TFormMens janela;
        const QString texto = Sessao().Login.toUpper() + QLatin1String("\r\n") + Mensagem;
        janela.PrepararMensagem(texto, Tipo);

        TMensagemExibida exibida;
        exibida.tipo = Tipo;
        exibida.mensagem = Mensagem;
        exibida.texto = texto;
        exibida.titulo = janela.windowTitle();
        exibida.botoes = janela.BotoesVisiveis();
        if (janela.BotaoFoco)
            exibida.botaoFoco = janela.BotaoFoco->text();
        return ProvedorRespostas().ExibirMensagem(janela, exibida);
    } catch (const std::exception& e) {
        qWarning("Message box failed: %s", e.what());
        return mrCancel;
    }
}

QString PerguntarRegistroExistente()
{
    const int resposta =
        MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluir);
    if (resposta == mrYes)
        return QStringLiteral("mrAlterar");
    if (resposta == mrNo)
        return MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) == mrYes
            ? QStringLiteral("mrExcluir")
            : QStringLiteral("mrCancelar");
    return QStringLiteral("mrCancelar");
}

void AvisarInformeUm(const QString& Texto)
{
    MostrarMensagem(QStringLiteral("Informe um ") + Texto, tmAdvertencia);
}

bool PerguntarTexto(const QString& Titulo, const QString& Rotulo, QString& Valor)
{
    QString resposta = Valor;
    if (!ProvedorRespostas().ObterTexto(Titulo, Rotulo, resposta))
        return false;
    Valor = resposta;
    return true;
}

QVariant MostrarEscolhaImpressora(const QString& Mensagem)
{
    return MostrarEscolhaImpressora(Mensagem, QString());
}

QVariant MostrarEscolhaImpressora(const QString& Mensagem, const QString& PortaSugerida)
{
    if (!F().escolhaImpressora)
        throw std::logic_error("no printer dialog registered (DefinirFabricaEscolhaImpressora)");
    std::unique_ptr<QWidget> dialogo = F().escolhaImpressora();
    dialogo->setProperty("PortaSugerida", PortaSugerida);
    RegistrarDialogoAberto(TDialogoFrente::EscolhaImpressora, dialogo.get());
    EscreverTexto(dialogo->findChild<QWidget*>(QStringLiteral("PanelMensagem")), Mensagem);
    if (ProvedorRespostas().ExecutarModal(*dialogo) == mrCancel)
        return {};
    const auto* porta = dialogo->findChild<QLabel*>(QStringLiteral("LabelPorta"));
    const auto* copias = dialogo->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
    return QVariantList{porta ? porta->text() : QString(), 0, 0, copias ? copias->value() : 1};
}

QString ObterPortaImpressora()
{
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid())
        return {};
    return escolha.toList().value(0).toString();
}

void MostrarGerenciadorImpressao(const QString& Operacao, const QString& Parametros)
{
    if (!F().gerenciadorImpressao)
        throw std::logic_error("no print manager registered (DefinirFabricaGerenciadorImpressao)");
    std::unique_ptr<QWidget> dialogo = F().gerenciadorImpressao(Operacao, Parametros);
    ProvedorRespostas().ExecutarModal(*dialogo);
}

void DefinirFabricaEscolhaImpressora(TFabricaEscolhaImpressora fabrica)
{
    F().escolhaImpressora = std::move(fabrica);
}

void DefinirFabricaGerenciadorImpressao(TFabricaGerenciadorImpressao fabrica)
{
    F().gerenciadorImpressao = std::move(fabrica);
}

} // namespace tavoren
