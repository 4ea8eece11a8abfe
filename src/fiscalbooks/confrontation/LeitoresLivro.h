#pragma once
// The readers of an accounting office's book files, into the file list of a confrontation run: the entries book
// (fixed columns, every layout), the exits book of the "PRN" layout (fixed columns) and the exits book the two "RTF"
// layouts save as text (one cell a line). Each reads the file once, then finds the parties of all its documents in
// one statement (the values bound) among the logged-in company's invoices of the period, and adds the lines in the
// order they were read. They write nothing.
//
// A file that cannot be opened throws EInOutError; a period line whose month or year is no number, and an entries
// line without a CNPJ or CPF, throw EConfrontoFiscal naming the line. A file without its period line sets none: the
// run then stops before the database side (ExecutarConfrontoFiscal).

#include "LancamentoLivro.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace tavoren {

class TDatabase;

// A confrontation's refusal or a fault of its file, in the words the user is shown.
class EConfrontoFiscal : public std::runtime_error {
public:
    explicit EConfrontoFiscal(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

struct TContextoConfronto {
    TDatabase* Banco = nullptr; // dbkuo when none
    int Empresa = 0;            // the logged-in company: the only one whose documents are read
    // A status panel's text (1: the step, 2: the document at hand), written as the work goes.
    std::function<void(int Painel, const QString& Texto)> Progresso;

    TDatabase& Conexao() const;
    void Informar(int painel, const QString& texto) const
    {
        if (Progresso)
            Progresso(painel, texto);
    }
};

// What a reading gives besides the entries: the period (unset without a period line) and the records it could not
// read (the line they start on and their cells), which the report lists.
struct TLeituraLivro {
    TPeriodoConfronto Periodo;
    QStringList NaoReconhecidos;
};

TLeituraLivro LerArquivoEntradas(const TContextoConfronto& contexto, const QString& caminho, TListaLancamentos& lista);
TLeituraLivro LerArquivoSaidas(const TContextoConfronto& contexto, const QString& caminho, TListaLancamentos& lista);
// `chave`: exits ("RTF por itens") or entries ("RTF por cabeçalho").
TLeituraLivro LerArquivoSaidasRTF(const TContextoConfronto& contexto, const QString& caminho, TChaveLancamento chave,
                                  TListaLancamentos& lista);

// The lines of a book file: Windows-1252, or UTF-8 when it reads as such; CR LF or LF.
QStringList LerLinhasLivro(const QString& caminho);

} // namespace tavoren
