#pragma once
// Which ports the program writes to: a device (a serial line or another character device such as a printer's
// /dev/usb/lp0) or a print queue of the machine (CUPS, sent raw). A plain file, a folder, a path that does not
// exist or a name that cannot be a queue is refused before anything is opened, so a setting can never make the
// program overwrite a file. The fiscal and label printers' device layer and the text prints share this rule.

#include <QString>

#include <stdexcept>

namespace tavoren {

enum class TTipoPorta {
    Serial,       // a terminal line (serial port, USB serial adapter, pseudo-terminal)
    Dispositivo,  // any other character device, written as it is
    Fila          // a print queue of the machine
};

struct TPortaResolvida {
    TTipoPorta Tipo = TTipoPorta::Fila;
    QString Caminho;  // the device's path, or the queue's name
};

// A port the rule refuses; the message names it.
class EPortaRecusada : public std::runtime_error {
public:
    explicit EPortaRecusada(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// "COM1".."COM256" name the serial lines /dev/ttyS0.., "LPT1".."LPT8" the parallel ports /dev/lp0.. (any case);
// an absolute path must be an existing character device; any other name is a print queue when it is made of
// letters, digits, '_', '-', '.' and '@' and does not start with '-'. Everything else throws EPortaRecusada
// "A porta \"<porta>\" não é um dispositivo nem uma fila de impressão.".
TPortaResolvida ResolverPorta(const QString& Porta);

} // namespace tavoren
