#pragma once
// The help the screens open ("Ajuda", F1): its pages are not part of the program, they live at an address the
// installation names, the key "EnderecoAjuda" of the section [Instalacao] of instalacao.ini (beside the secrets,
// platform/InstallSettings.h). A help context opens <address>/contexto/<number>, a page ("/help/FormProSoft.php")
// <address><page>, a keyword (a screen's name, "FormForn") <address>/palavra-chave/<keyword>, in the desktop's
// browser. Without an address, or with one that is no http, https or file
// address, the clerk is told once a run which setting to fill, and nothing opens.

#include <QString>
#include <QUrl>

namespace tavoren {

inline constexpr const char* kChaveEnderecoAjuda = "EnderecoAjuda";

class TAjudaAplicacao {
public:
    // `Arquivo`: the installation's settings (instalacao.ini), read at each opening.
    explicit TAjudaAplicacao(QString Arquivo);

    // The addresses; an empty URL when the setting is missing or is no address the browser may be given.
    QUrl EnderecoContexto(int Contexto) const;
    QUrl EnderecoPagina(const QString& Pagina) const;
    QUrl EnderecoPalavraChave(const QString& Palavra) const;

    void AbrirContexto(int Contexto);
    void AbrirPagina(const QString& Pagina);
    void AbrirPalavraChave(const QString& Palavra);

    // The clerk's words when no address is set (naming the setting and its file).
    QString MensagemSemAjuda() const;

private:
    QUrl base() const;
    void abrir(const QUrl& Endereco);

    QString m_arquivo;
    bool m_avisado = false;
};

// The program's help: every screen's "Ajuda" and F1 go to one TAjudaAplicacao over `Arquivo` from now on.
void InstalarAjudaAplicacao(const QString& Arquivo);

} // namespace tavoren
