#pragma once
// Receipt printers attached by USB, reached through their makers' libraries instead of a port: the hook base with
// the life of a connection (load the library, create the printer, open, write, read, close, free) and the Elgin and
// Epson hooks. Each hook class registers itself in the list of hook classes when the program starts; a
// receipt-printer component chooses one there by its maker's name.

#include "platform/VUVuException.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class EVUVuPosPrinterHook : public EVUVuException {
    using EVUVuException::EVUVuException;
};

class TVUVuPosPrinterHook {
public:
    TVUVuPosPrinterHook();
    virtual ~TVUVuPosPrinterHook();
    TVUVuPosPrinterHook(const TVUVuPosPrinterHook&) = delete;
    TVUVuPosPrinterHook& operator=(const TVUVuPosPrinterHook&) = delete;

    static QString NomeFabricanteClasse() { return QStringLiteral("NONE"); }
    virtual QString NomeClasse() const { return QStringLiteral("TVUVuPosPrinterHook"); }
    QString NomeFabricante() const { return m_nomeFabricante; }
    QString NomeBiblioteca() const { return m_nomeBiblioteca; }
    // The library's full path: its file name in the program's folder.
    QString CaminhoBiblioteca() const;
    QString Porta() const { return m_porta; }
    bool Inicializada() const { return m_inicializada; }
    bool Conectada() const { return m_conectada; }

    void VerificarInicializada() const;
    void VerificarConectada() const;
    virtual void Inicializar();
    virtual void Finalizar();
    // "USB" when the port's first three letters, upper-cased, are USB or DLL; the port as given otherwise.
    virtual void Conectar(const QString& Porta);
    virtual void Desconectar();
    virtual void EnviarDados(const QByteArray& Dados);
    virtual QByteArray LerDados();
    virtual bool BibliotecaExiste() const { return true; }

protected:
    virtual void CarregarFuncoes() {}
    virtual void LiberarFuncoes();
    // Loads the library when needed and looks `Nome` up; the entry point is cleared and
    // "Erro ao carregar a função: %s na Biblioteca: %s" raised when it is not there.
    template <typename F>
    void CarregarFuncao(const char* Nome, F& Funcao)
    {
        Funcao = reinterpret_cast<F>(resolver(Nome));
    }

    QString m_nomeFabricante = QStringLiteral("NONE");
    QString m_nomeBiblioteca;
    QString m_porta;
    bool m_inicializada = false;
    bool m_conectada = false;

private:
    QFunctionPointer resolver(const char* Nome);
    QLibrary m_biblioteca;
};

// The list of hook classes: a growing list; registering a class already there does nothing.
struct TClasseHook {
    QString Nome;            // the class name
    QString NomeFabricante;  // "ELGIN", "EPSON"
    std::function<std::unique_ptr<TVUVuPosPrinterHook>()> Criar;
};
void RegistrarClasseHook(const TClasseHook& Classe);
const std::vector<TClasseHook>& ClassesHook();
// A new hook of the maker (case ignored), or none.
std::unique_ptr<TVUVuPosPrinterHook> CriarHook(const QString& NomeFabricante);

} // namespace tavoren
