#pragma once
// The one line writer of the matrix prints that place their lines by line number (the invoice drafts, the invoice
// forms): a target line is a minimum - lines holding one blank are written up to the line before it, then the
// margin and the text - and a target of 0, or one already passed, writes on the next line. Every line ends CR LF.
// On a printer a line of a double-width target starts with SO; a draft's page-break target starts its text after a
// form feed (printer only), the counter going on.

#include "framework/routines/ImpressaoTexto.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavoren {

struct TRegrasEscritor {
    int Margem = 0;                 // blanks before every text
    QList<int> LinhasLarguraDupla;  // targets whose line starts with SO on a printer
    int LinhaSalto = 0;             // a target from this one on starts after a form feed (0: none)
    int Limite = 0;                 // a line that would pass it starts after a form feed and a line end, the file
                                    // too, the counter from 0 (0: none)
};

class TEscritorLinhas {
public:
    TEscritorLinhas(TImpressaoTexto& Saida, TRegrasEscritor Regras);
    // A line already in the printer's bytes (control codes in it pass as they are).
    void Linha(const QByteArray& Texto, int Alvo = 0);
    // Program text: accents folded, Windows-1252.
    void Linha(const QString& Texto, int Alvo = 0);
    // A form feed, on a printer only.
    void Saltar();
    int Contador() const { return m_contador; }
    void Reiniciar() { m_contador = 0; }
    bool Impressora() const { return m_impressora; }

private:
    TImpressaoTexto& m_saida;
    TRegrasEscritor m_regras;
    bool m_impressora;
    int m_contador = 0;
};

// Program text as a matrix printer's bytes: accents folded, one byte a character.
QByteArray TextoMatricial(const QString& Texto);

} // namespace tavoren
