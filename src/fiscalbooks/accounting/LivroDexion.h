#pragma once
// The adapted fiscal book file for the Dexion accounting system ("DEXION_ddmmyyyy_ddmmyyyy.txt", layout "LFPD"):
// blocks 0, A (service orders), B, C (invoices with their bills, installments and items), D (freight bills and
// CT-e), E (the ICMS per CFOP, adjustments, obligations and assessment), H, 8 and 9, written through the fiscal
// books' line writer (TEscritorLivroFiscal: counters, x990 and block 9). Nothing is written to the database.
//
// The CFOP question reads on its own; every block is then read in one read-only repeatable-read transaction, so
// an invoice saved during the run is in every block or in none. The file is written under a temporary name and
// takes its own when whole: a failed run keeps the previous file, and the memo says what failed.
// See docs/fiscalbooks.md.

#include "fiscalbooks/electronicbook/UnLivroEletronico.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

class TDatabase;

struct TParametrosLivroDexion {
    int Empresa = 0;
    QDate Inicio, Fim;
    QString Finalidade = QStringLiteral("00"); // "00" regular, "01" substitute
    QChar Natureza;                           // 'E' entries, 'S' exits, null both
    // The kinds of operation besides the sales, which always count.
    bool Compras = true, OutrasEntradas = true, OutrasSaidas = true;
    QString Pasta;
    double OutrosCreditos = 0;      // "Outros créditos" (E340 code 499, E360 field 7)
    double SaldoCredorAnterior = 0; // "Saldo credor do período anterior" (E360 field 10)
    TSoftwareHouseLivro SoftwareHouse;
};

// "DEXION_" + start + "_" + end + ".txt".
QString NomeArquivoDexion(const QDate& Inicio, const QDate& Fim);

// The kinds of operation (`opnftopnfcod`) the boxes let through.
QStringList TiposOperacaoDexion(const TParametrosLivroDexion& Parametros);

// Runs a generation: the path of the file written, or '' when the CFOP question was declined (nothing written, the
// memo untouched). A database or file error passes on after the memo was told; the previous file stays.
QString GerarArquivoDexion(TDatabase& Banco, const TParametrosLivroDexion& Parametros,
                           const TEventosLivroEletronico& Eventos);

} // namespace tavoren
