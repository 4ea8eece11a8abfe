#pragma once
// The fiscal confrontation's comparison of the book file with the database and its critique report, and a whole run
// as the screen starts it: the file read (which sets the period), the database side of the logged-in company for
// that period, the comparison, the report written anew on the user's desktop and opened in the text editor.
// Nothing is written to the database.
//
// A run is refused, before anything is read from the database and without a report, when there is no file path
// or the file has no period line (EConfrontoFiscal); a file that cannot be read, or a report that cannot be
// written, throws EInOutError and leaves the previous report as it was.

#include "LancamentoLivro.h"
#include "LeitoresLivro.h"

#include <QString>
#include <QStringList>

namespace tavoren {

// The database side's label on the report's lines: one label for every confrontation, as wide as its six columns.
inline constexpr const char* kRotuloBanco = "Vardel";

// The report's sections, each in the order its entries were walked (newest first); the records of the file that
// were not read stand in a section of their own.
struct TCriticasConfronto {
    QStringList Divergencias;
    QStringList FaltaSistema;
    QStringList FaltaArquivo;
    QStringList NaoReconhecidos;
    bool Vazia() const
    {
        return Divergencias.isEmpty() && FaltaSistema.isEmpty() && FaltaArquivo.isEmpty() && NaoReconhecidos.isEmpty();
    }
};

enum class TTipoCritica { Entradas, Saidas, SaidasRTF };

// The report's lines of one entry: the full line, the full line of the RTF exits, the short line.
QString LinhaCompleta(const QString& rotulo, const TLancamentoLivro& l);
QString LinhaCompletaRTF(const QString& rotulo, const TLancamentoLivro& l);
QString LinhaCurta(const TLancamentoLivro& l);

// Entries and exits "PRN": every file entry against the database's entry of its key (amounts to the cent, the
// exempt and other amounts only when the file has them, the rate exactly), then the database's entries the file
// lacks.
void CompararLancamentos(const TListaLancamentos& arquivo, const TListaLancamentos& banco, TChaveLancamento chave,
                         TCriticasConfronto& criticas);
// Exits "RTF": the same through the approximate lookup, the day, state, situation, party and company compared too; a
// cancelled document only by its series, company and situation (and party, under the exits key). A range record is
// compared once against the sum of its numbers' database entries.
void CompararLancamentosRTF(const TContextoConfronto& contexto, const TListaLancamentos& arquivo,
                            const TListaLancamentos& banco, TChaveLancamento chave, TCriticasConfronto& criticas);

// The report's text (lines ended by CR LF).
QString TextoCriticas(TTipoCritica tipo, const TPeriodoConfronto& periodo, const TCriticasConfronto& criticas);
// Writes the report ("Critica - Notas de Entrada.txt" or "Critica - Notas de Saida.txt" in the desktop folder,
// Windows-1252) and opens it; its path.
QString GravarCriticas(const TContextoConfronto& contexto, TTipoCritica tipo, const TPeriodoConfronto& periodo,
                       const TCriticasConfronto& criticas);

// The screen's buttons and the items of its layout list.
enum class TLadoConfronto { Entradas, Saidas };
enum class TLayoutConfronto { Prn = 0, RtfCabecalho = 1, RtfItens = 2 };

struct TResultadoConfronto {
    QString Relatorio; // the report's path
    TPeriodoConfronto Periodo;
    TCriticasConfronto Criticas;
};

TResultadoConfronto ExecutarConfrontoFiscal(const TContextoConfronto& contexto, TLadoConfronto lado,
                                            TLayoutConfronto layout, const QString& caminho);

} // namespace tavoren
