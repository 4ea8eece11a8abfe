#pragma once
// The writer of a text layout for a matrix printer: lines in Windows-1252 ended by CR LF, to the port the printer
// dialog gave (a listed printer port or queue) or, for "<Arquivo>", to the layout's file on the desktop, opened in
// the text editor when the run ends (the framework's text print, ImpressaoTexto.h). It keeps the page and the line
// of one layout; pages of 62 lines unless the layout says otherwise.
//
//     TImpressaoMatricial m(porta, QStringLiteral("MapPedido.txt"));
//     m.Iniciar();                         // the printer's set-up codes (never into the file)
//     if (!m.VerificarEspaco(5)) cabecalho(m);
//     m.ImprimirLinha(m.Expandir(QStringLiteral("TITULO")));
//     m.Finalizar();
//
// The port is checked when the run starts (nothing written to a port no list names); an unreachable printer throws
// when the run ends. User-interface thread.

#include <QByteArray>
#include <QString>

#include <memory>

namespace tavoren {

class TImpressaoTexto;

// The port the printer choice dialog gave; empty when the user cancelled.
QString EscolherPortaImpressao();

class TImpressaoMatricial {
public:
    // Draft quality, 12 cpi, condensed, 1/6" then 66/360" line spacing, no skip over the perforation.
    static const QByteArray& SequenciaInicial();

    TImpressaoMatricial(const QString& Porta, const QString& Arquivo);
    ~TImpressaoMatricial();
    TImpressaoMatricial(const TImpressaoMatricial&) = delete;
    TImpressaoMatricial& operator=(const TImpressaoMatricial&) = delete;

    QString Porta;
    QString Arquivo; // the file's name on the desktop, for "<Arquivo>"
    int Pagina = 1;
    int Linha = 1; // the next line of the page
    int LinhasPorPagina = 62;

    bool EmArquivo() const;
    // Opens the run and, to a port, writes the set-up codes; page 1.
    void Iniciar(const QByteArray& Sequencia = SequenciaInicial());
    // The text and CR LF; the next line. The writer never breaks a page by itself.
    void ImprimirLinha(const QString& Texto);
    // Bytes as they are (a layout's own codes), no line counted.
    void Escrever(const QByteArray& Bytes);
    // Double width on a printer (SO ... DC4); the text as it is in the file.
    QString Expandir(const QString& Texto) const;
    // To a port a form feed (nothing into the file); the next page, line 1.
    void NovaPagina();
    // True when `n` more lines fit the page; otherwise a new page begins and the caller prints its header again.
    bool VerificarEspaco(int n);
    // Sends the run; the file opens in the text editor. Throws what the text print throws (an unreachable printer).
    void Finalizar();

private:
    std::unique_ptr<TImpressaoTexto> m_saida;
};

} // namespace tavoren
