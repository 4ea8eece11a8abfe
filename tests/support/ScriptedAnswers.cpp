/*
 * Three queues hold the answers, one for message boxes, one for input boxes and one for modal
 * windows, and the setters add to the back and return the object so that calls chain. The
 * overridden provider methods record the question first and then take the front of their own
 * queue, so a question that fails for want of an answer still shows in the records. The order
 * between different sorts of question is not checked.
 */
#include "ScriptedAnswers.h"

#include <QFileDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace tavoren::test {

ScriptedAnswers::ScriptedAnswers()
    : m_anterior(InstalarProvedorRespostas(this))
{
}

ScriptedAnswers::~ScriptedAnswers()
{
    // Puts back the provider that the constructor replaced, so instances can nest as long as they
    // are destroyed in reverse order.
    InstalarProvedorRespostas(m_anterior);
    EXPECT_FALSE(Pendentes()) << "scripted answers left unused: " << m_respostas.size() << " message box, "
                              << m_textos.size() << " input box, " << m_dialogosRespostas.size() << " window";
}

ScriptedAnswers& ScriptedAnswers::Responder(int resultado)
{
    m_respostas.push_back(resultado);
    return *this;
}

ScriptedAnswers& ScriptedAnswers::ResponderTexto(const QString& texto)
{
    m_textos.emplace_back(texto);
    return *this;
}

ScriptedAnswers& ScriptedAnswers::CancelarTexto()
{
    // An empty optional means Cancel; an empty string queued by ResponderTexto is still an OK.
    m_textos.emplace_back(std::nullopt);
    return *this;
}

ScriptedAnswers& ScriptedAnswers::ResponderDialogo(std::function<int(QWidget&)> acao)
{
    m_dialogosRespostas.push_back(std::move(acao));
    return *this;
}

ScriptedAnswers& ScriptedAnswers::ResponderDialogo(int resultado)
{
    return ResponderDialogo([resultado](QWidget&) { return resultado; });
}

ScriptedAnswers& ScriptedAnswers::EscolherArquivo(const QString& caminho)
{
    return ResponderDialogo([caminho](QWidget& w) {
        // The cast is unchecked: the window that takes this answer must really be a QFileDialog.
        static_cast<QFileDialog&>(w).selectFile(caminho);
        return int(QDialog::Accepted);
    });
}

ScriptedAnswers& ScriptedAnswers::AceitarAvisos(bool aceitar)
{
    m_aceitarAvisos = aceitar;
    return *this;
}

const TMensagemExibida& ScriptedAnswers::Ultima() const
{
    static const TMensagemExibida vazia;
    if (m_mensagens.isEmpty()) {
        ADD_FAILURE() << "no message box was shown";
        return vazia;
    }
    return m_mensagens.last();
}

QStringList ScriptedAnswers::TextosMensagens() const
{
    QStringList textos;
    for (const TMensagemExibida& m : m_mensagens)
        textos.append(m.mensagem);
    return textos;
}

void ScriptedAnswers::Limpar()
{
    // Only the records go; queued answers stay and still count in the destructor's check.
    m_mensagens.clear();
    m_dialogos.clear();
    m_entradas.clear();
}

bool ScriptedAnswers::Pendentes() const
{
    return !m_respostas.empty() || !m_textos.empty() || !m_dialogosRespostas.empty();
}

int ScriptedAnswers::ExibirMensagem(TFormMens&, const TMensagemExibida& mensagem)
{
    m_mensagens.append(mensagem);
    if (m_respostas.empty()) {
        // Reached only with an empty queue, so a queued answer is used up even by a warning that
        // would have been accepted.
        if (m_aceitarAvisos && (mensagem.tipo == tmAdvertencia || mensagem.tipo == tmInformacao))
            return mrOk;
        ADD_FAILURE() << "message box without a scripted answer: [" << mensagem.titulo.toStdString() << "] "
                      << mensagem.mensagem.toStdString();
        return mrCancel;
    }
    const int resposta = m_respostas.front();
    m_respostas.pop_front();
    return resposta;
}

bool ScriptedAnswers::ObterTexto(const QString& titulo, const QString& rotulo, QString& valor)
{
    m_entradas.append({QStringLiteral("InputBox"), rotulo, titulo});
    if (m_textos.empty()) {
        ADD_FAILURE() << "input box without a scripted answer: [" << titulo.toStdString() << "] "
                      << rotulo.toStdString();
        return false;
    }
    std::optional<QString> resposta = std::move(m_textos.front());
    m_textos.pop_front();
    // On Cancel `valor` keeps what the caller put in it.
    if (!resposta)
        return false;
    valor = *resposta;
    return true;
}

int ScriptedAnswers::ExecutarModal(QWidget& janela)
{
    // Described before the action runs, so the record shows the window as the program set it up.
    const TDialogoExibido d = DescreverDialogo(janela);
    m_dialogos.append(d);
    if (m_dialogosRespostas.empty()) {
        ADD_FAILURE() << "modal window without a scripted answer: " << d.classe.toStdString() << " \""
                      << d.titulo.toStdString() << "\"";
        return mrCancel;
    }
    std::function<int(QWidget&)> acao = std::move(m_dialogosRespostas.front());
    // Removed before it is called, so an action that opens another modal window gets the next
    // answer and not itself.
    m_dialogosRespostas.pop_front();
    return acao(janela);
}

} // namespace tavoren::test
