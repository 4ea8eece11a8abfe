#pragma once
// The program's application object: an error that a screen's event handler lets out (a lost connection, a refusal
// of the server) goes to the program's error handler (TratarExcecaoAplicacao) and the event loop goes on, as
// every screen expects; thrown on into Qt's event loop it would end the program.

#include <QApplication>

namespace tavoren {

class TAplicacao : public QApplication {
public:
    TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receptor, QEvent* evento) override;
};

} // namespace tavoren
