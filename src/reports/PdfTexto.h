#pragma once
// A PDF of texts and horizontal rules, written as it is drawn: for a report of thousands of cells (the load closing
// report). Qt's PDF engine writes every glyph with an operator and a position of its own and compresses the result,
// a cost per glyph that was most of such a report's time; here a text is one string of glyph codes placed once and
// laid out by the viewer in the font's own advances. Positions in points from the page's top-left corner. Each font
// is embedded with the glyphs used and a map back to their characters, so the text can be searched and extracted.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRawFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace tavoren {

class TPdfTexto {
public:
    // Pages of `Pagina` points (width, height); the first page is open.
    TPdfTexto(const QSizeF& Pagina, const QString& Titulo);
    ~TPdfTexto();
    TPdfTexto(const TPdfTexto&) = delete;
    TPdfTexto& operator=(const TPdfTexto&) = delete;

    // The font of `Fonte`'s family and weight at its point size; the number the texts name it by.
    int Fonte(const QFont& Fonte);
    // Its ascent and line height (ascent and descent) in points.
    double Ascendente(int Fonte) const;
    double Altura(int Fonte) const;

    // `Texto` starting at X with its baseline at Y. A character the font lacks is drawn in the first of a few common
    // families that has it (after the text before it), else as the font's missing glyph.
    void Texto(int Fonte, double X, double Y, const QString& Texto);
    // A horizontal rule from X1 to X2, centred on Y, `Espessura` points thick.
    void Linha(double X1, double X2, double Y, double Espessura);
    void NovaPagina();
    int Paginas() const { return int(m_paginas.size()); }

    // The document written to `Arquivo`; false when it could not be.
    bool Gravar(const QString& Arquivo);

private:
    struct TFace;
    struct TTamanho {
        int face;
        double pontos;
        double ascendente, altura;
    };
    struct TPagina {
        QByteArray textos, linhas;
        double x = 0, y = 0; // where the last text started, in the page's own coordinates (from its bottom)
    };
    int face(const QFont& f);
    // The face of another family, of the same weight, that has `c`; -1 when none has.
    int reserva(int Face, char32_t c);
    void trecho(int Face, double Pontos, double X, double Y, const QByteArray& Glifos);

    QSizeF m_tamanho;
    QString m_titulo;
    std::vector<std::unique_ptr<TFace>> m_faces;
    std::vector<TTamanho> m_fontes;
    std::vector<TPagina> m_paginas;
    std::vector<std::vector<int>> m_reservas; // by face: the faces of the other families tried for its characters
    int m_faceAtual = -1; // the face and size the page's text is in (-1: none set yet)
    double m_pontosAtual = 0;
};

} // namespace tavoren
