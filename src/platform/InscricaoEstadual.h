#pragma once
// State registrations (inscrição estadual): the check of each of the 27 states, and the one interface through
// which the program asks for it. The program's own rules are the default; an installation may put a vendor's
// library behind the same interface. See docs/documents.md.

#include <QString>
#include <QStringView>

#include <memory>

namespace tavoren {

namespace inscricao {

// True when `texto` is a valid registration of state `uf` (two letters, any case; "DF" included). The text may
// carry the usual punctuation ('.', '-', '/', blanks), which is ignored; any other character makes it invalid,
// except the leading "P" of São Paulo's rural producers (P-01100424.3/002). "ISENTO" (exempt, exactly so after
// trimming) is valid in every state. An unknown state makes every registration invalid.
bool inscricaoEstadualValida(QStringView texto, QStringView uf);

// True when `uf` is one of the 27 state abbreviations (any case).
bool ufConhecida(QStringView uf);

} // namespace inscricao

// The state registration library: one call answering 0 when the registration is valid for the state and nonzero
// otherwise (1 invalid registration, 2 unknown state in the program's own implementation).
class IInscricaoEstadual {
public:
    virtual ~IInscricaoEstadual() = default;
    virtual int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf) = 0;
};

// The program's own rules (inscricao::inscricaoEstadualValida).
class TInscricaoEstadualPadrao final : public IInscricaoEstadual {
public:
    int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf) override;
};

// A vendor library with the classic export `int ConsisteInscricaoEstadual(const char* ie, const char* uf)`
// (Latin-1 texts; nonzero = invalid). It is loaded for each call and released afterwards, also on errors.
// Throws std::runtime_error "Dll não carregada" when the file cannot be loaded and "DLL não encontrada na Dll"
// when it lacks the export.
class TInscricaoEstadualBiblioteca final : public IInscricaoEstadual {
public:
    explicit TInscricaoEstadualBiblioteca(QString arquivo) : m_arquivo(std::move(arquivo)) {}
    int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf) override;
    const QString& Arquivo() const { return m_arquivo; }

private:
    QString m_arquivo;
};

// The library in use (the program's own rules unless another was installed).
IInscricaoEstadual& BibliotecaInscricaoEstadual();
// Installs a library (tests install doubles); nullptr goes back to the program's own rules. Returns the one that
// was installed before.
std::shared_ptr<IInscricaoEstadual> DefinirBibliotecaInscricaoEstadual(std::shared_ptr<IInscricaoEstadual> biblioteca);

} // namespace tavoren
