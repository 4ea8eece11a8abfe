#pragma once
// The Federal District's electronic fiscal book ("LE_ddmmyyyy_ddmmyyyy.txt", layout "LFPD" 002) of a company and
// period, written in one pass from the invoices: block 0 (identification, participants, items, operations,
// complementary codes), the document blocks A to D (C020 and its C300 items), the ICMS entries and assessment
// (E020/E025, E300 to E360), blocks H and 8, and block 9. Two variants: the normal book and the TARE book (the
// benefit's own CFOP lists, C005, the adjustment codes 102, 299 and 599), the TARE one overriding the normal one's
// hooks. Nothing is written to the database. The file is written under a temporary name and takes its own when
// whole, so a failed run keeps the previous file. See docs/fiscalbooks.md.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TDatabase;

// The software house of register 0125 (installation settings).
struct TSoftwareHouseLivro {
    QString Nome, Cnpj, CpfTecnico, Fone, Email;
};
// Its register's fields.
QStringList Registro0125(const TSoftwareHouseLivro& SoftwareHouse);

struct TParametrosLivroEletronico {
    int Empresa = 0;
    QDate Inicio, Fim;
    QString Finalidade;      // "00", "01" or '' (no choice)
    QChar Natureza;          // 'E' entries, 'S' exits, null both
    QString Pasta;
    bool Tare = false;
    double OutrosCreditos = 0;      // "Outros créditos" (E340 code 499, E360 value 06)
    double SaldoCredorAnterior = 0; // "Saldo credor do período anterior" (E360 value 09)
    TSoftwareHouseLivro SoftwareHouse;
};

struct TEventosLivroEletronico {
    // A progress line for the memo.
    std::function<void(const QString&)> Aviso;
    // The memo emptied as the run starts writing.
    std::function<void()> Limpar;
    // The CFOPs of the period the book leaves out, asked before anything is written; false ends the run.
    std::function<bool(const QString& Pergunta)> Confirmar;
};

// The CFOPs of the normal book.
struct TListasCfopLivro {
    static const QList<int>& EntradaInterna();
    static const QList<int>& EntradaInterestadual();
    static const QList<int>& SaidaInterna();
    static const QList<int>& SaidaInterestadual();
    static const QList<int>& STInterna();
    static const QList<int>& STInterestadual();
    static QList<int> Entrada();
    static QList<int> Saida();
    static QList<int> ST();
    static QList<int> Livro(); // every CFOP the normal book handles
    // The TARE book's documents.
    static const QList<int>& DocumentosTare();
};

// "LE_" + start + "_" + end + ".txt".
QString NomeArquivoLivroEletronico(const QDate& Inicio, const QDate& Fim);

// Runs a generation: the path of the file written, or '' when the CFOP question was declined. A database or file
// error passes on after the memo was told; the previous file of that name stays as it was.
QString GerarLivroEletronico(TDatabase& Banco, const TParametrosLivroEletronico& Parametros,
                             const TEventosLivroEletronico& Eventos);

} // namespace tavoren
