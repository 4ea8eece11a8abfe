#pragma once
// The state file of a fiscal printer kept in software (the virtual printer, the emulated one): the printer's whole
// memory in an INI file of the data folder. Every save replaces the file whole through a temporary file renamed over
// it, so a failure half-way leaves the memory as last written; while the printer is active a lock file beside it
// keeps a second program from activating the same printer (both would number the same documents).

#include "platform/IniFile.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace tavoren {

class TArquivoEstadoECF {
public:
    TArquivoEstadoECF();
    ~TArquivoEstadoECF();
    TArquivoEstadoECF(const TArquivoEstadoECF&) = delete;
    TArquivoEstadoECF& operator=(const TArquivoEstadoECF&) = delete;

    const QString& Caminho() const { return m_caminho; }
    // Changing the path releases the lock of the old one.
    void SetCaminho(const QString& Caminho);
    bool Existe() const;

    // Takes the lock file (the state file's name + ".lock"); EVUVuECFErro naming `Impressora` when another
    // program holds it. A lock left by a program that ended is taken over. Nothing when already held.
    void Travar(const QString& Impressora);
    void Liberar();
    bool Travado() const { return m_trava != nullptr; }

    // The file as it is on disk (empty when missing); EVUVuECFErro when it exists and cannot be read.
    IniFile Ler() const;
    // Replaces the file whole with `Texto`; EVUVuECFErro when it cannot be written (the file then stays as it was).
    void Gravar(const QString& Texto);
    void Gravar(const IniFile& Ini) { Gravar(Ini.text()); }

    // Run once the new text is whole in its temporary file, before it replaces the state file; an exception it
    // throws leaves the state file as it was and reaches the caller of Gravar (tests make a save fail here).
    std::function<void(const QString& Temporario)> AntesDeSubstituir;

private:
    QString m_caminho;
    std::unique_ptr<QLockFile> m_trava;
};

} // namespace tavoren
