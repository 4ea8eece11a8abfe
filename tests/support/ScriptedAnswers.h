#pragma once
// Scripted answers for the program's modal questions. While an instance lives it is the answer provider: each
// message box, input box or modal window takes the next answer queued for its sort and is recorded. A question
// with no answer queued fails the running test (and is answered Cancel so the code under test goes on); answers
// still queued when the instance is destroyed fail the test too.
//
//   tavoren::test::ScriptedAnswers respostas;
//   respostas.Responder(tavoren::mrYes);                      // next message box: "&Sim"
//   ... drive the screen ...
//   EXPECT_EQ(respostas.Ultima().mensagem, "Deseja salvar alterações antes de sair?");

#include "framework/widgets/ProvedorRespostas.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace tavoren::test {

class ScriptedAnswers : public TProvedorRespostas {
public:
    ScriptedAnswers();
    ~ScriptedAnswers() override;
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // Next message box answer (a TModalResult). Several answers are used in order.
    ScriptedAnswers& Responder(int resultado);
    // Next input box: OK with this text / cancelled.
    ScriptedAnswers& ResponderTexto(const QString& texto);
    ScriptedAnswers& CancelarTexto();
    // Next modal window: the action may set controls of the window (it is alive and set up, not shown) and
    // returns the modal result the window closes with.
    ScriptedAnswers& ResponderDialogo(std::function<int(QWidget& janela)> acao);
    ScriptedAnswers& ResponderDialogo(int resultado);
    // Next modal window is a file dialog: this file chosen and accepted.
    ScriptedAnswers& EscolherArquivo(const QString& caminho);

    // Answer warnings and information boxes (kinds 4 and 8) with OK when no answer is queued for them.
    ScriptedAnswers& AceitarAvisos(bool aceitar = true);

    // What was shown, in order.
    const QList<TMensagemExibida>& Mensagens() const { return m_mensagens; }
    const TMensagemExibida& Ultima() const;
    QStringList TextosMensagens() const; // the callers' messages only
    const QList<TDialogoExibido>& Dialogos() const { return m_dialogos; }
    const QList<TDialogoExibido>& Entradas() const { return m_entradas; } // input boxes: titulo and rotulo (nome)
    void Limpar();
    bool Pendentes() const; // answers still queued

    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) override;
    bool ObterTexto(const QString& titulo, const QString& rotulo, QString& valor) override;
    int ExecutarModal(QWidget& janela) override;

private:
    TProvedorRespostas* m_anterior;
    std::deque<int> m_respostas;
    std::deque<std::optional<QString>> m_textos;
    std::deque<std::function<int(QWidget&)>> m_dialogosRespostas;
    bool m_aceitarAvisos = false;
    QList<TMensagemExibida> m_mensagens;
    QList<TDialogoExibido> m_dialogos;
    QList<TDialogoExibido> m_entradas;
};

} // namespace tavoren::test
