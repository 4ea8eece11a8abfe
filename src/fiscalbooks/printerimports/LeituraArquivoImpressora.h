#pragma once
// What the SPED and Sintegra imports of a fiscal printer's files share: the file read line by line with its
// progress, the conversions that stop a file with a message naming the value, and the private work folder the
// printer's library writes into.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace tavoren {

// A value of a line that stops the file.
class ELinhaImportacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every line of `Arquivo` (Latin-1, CR LF or LF) to `Linha` with its number; `Progresso` every 1,000 lines and at
// the end. A failing line's exception comes back as "Linha N: <message>".
void LerLinhasArquivo(const QString& Arquivo, const std::function<void(const QString& Linha)>& Linha,
                      const std::function<void(qint64 Lidos, qint64 Total)>& Progresso);

// An integer; ELinhaImportacao when empty or malformed.
int InteiroImportacao(const QString& Texto);
// A date from its parts; ELinhaImportacao when it is not one.
QDate DataImportacao(int Ano, int Mes, int Dia, const QString& Texto);
// Digits with `Casas` implied decimals as a decimal text ("30050", 2 -> "300.50"); "0" when empty or malformed.
QString DecimalImplicito(const QString& Texto, int Casas);

// Asks whether to import the printer's data and, when `JaImportado` finds the period in the database, whether to
// overwrite it. False: the user declined one of them.
bool ConfirmarImportacaoPeriodo(const QDate& Inicio, const QDate& Fim, const std::function<bool()>& JaImportado);

// A work folder of this run, readable by its owner only, removed when it goes.
class TPastaTrabalho {
public:
    TPastaTrabalho();
    bool Valida() const { return m_pasta.isValid(); }
    QString Arquivo(const QString& Nome) const { return m_pasta.filePath(Nome); }

private:
    QTemporaryDir m_pasta;
};

} // namespace tavoren
