#pragma once
// The accounting postings file for the Dexion accounting system, "Exportacao_ddmmyyyy_ddmmyyyy.txt": for each open
// payable or receivable entry issued in the period (cpr, status 'A'), its posting, then for each of its titles the
// posting of the title settled ('BA') and of the cash movement that settled it (a desk with an accounting account).
// Fifteen fields a line, each followed by "|", CR LF, Windows-1252; the lines numbered from 1.
//
// Read in one read-only repeatable-read snapshot, in three statements whatever the number of entries; titles and
// movements through each entry's own company (also with no company chosen). Written under a temporary name and
// renamed when whole. Nothing is written to the database.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TDatabase;

struct TParametrosLancamentosDexion {
    QDate Inicio, Fim;
    int Empresa = 0; // 0: every company
    QString Pasta;
};

struct TResultadoLancamentosDexion {
    QString Arquivo;          // '' when the period had no entry (no file written)
    QStringList Validacao;    // the parties without accounting codes, as the memo lists them
    int Lancamentos = 0;      // entries
    int Linhas = 0;
};

QString NomeArquivoLancamentosDexion(const QDate& Inicio, const QDate& Fim);
// `Progresso(feitos, total)` after each entry.
TResultadoLancamentosDexion GerarLancamentosDexion(TDatabase& Banco, const TParametrosLancamentosDexion& Parametros,
                                                   const std::function<void(int, int)>& Progresso = {});

} // namespace tavoren
