#pragma once
// The frame the report prints are drawn on (the separation maps of TDMMapa, the invoice forms of
// printing/forms/FormulariosRelatorio.h): the line position Y, the page, text cells and rules, the page break and
// the bottom test. Positions are in the print's own unit (centimetres for the maps, inches for the invoice forms)
// from the paper's top-left corner. A print gives its page header (which sets Y) and its blocks as tables of steps.

#include "printing/maps/UnDMMapa.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>

class QPainter;
class QPdfWriter;

namespace tavoren {

// The measures of one print.
struct TMedidasQuadro {
    double PorPolegada = 2.54;  // units an inch: 2.54 centimetres, 1 inches
    double Limite = 27;         // a cell whose line has reached this Y goes to a new page
    double TracoDe = 0.3;       // a rule's default ends
    double TracoAte = 40;
    double Inicio = 0.3;        // Y of a new page, before its header
    const char* Fonte = "Verdana";
};

// One step of a block: a text cell (its text with "{name}" fields filled by the block's values) or, with no text, a
// rule.
struct TPassoMapa {
    const char* Texto;
    double X;
    int Tamanho;
    bool Negrito;
    bool Avancar;
};

using TValores = std::function<QString(QStringView Nome)>;

class TQuadroMapa {
public:
    TQuadroMapa(QPdfWriter& pdf, QPainter& pintor, QList<TTextoMapa>& textos, const TMedidasQuadro& medidas);
    // The maps' measures, with their own start of a page.
    TQuadroMapa(QPdfWriter& pdf, QPainter& pintor, QList<TTextoMapa>& textos, double inicio);

    std::function<void(TQuadroMapa&)> Cabecalho;
    int Pagina = 1;
    double Y = 0;

    // A text cell: drawn when the line is above the bottom limit, else on a new page with the same settings.
    void Celula(const QString& texto, int tamanho, bool negrito, bool avancar, double x);
    // A rule from `de` to `ate` (0: the measures' ends) at Y.
    void Traco(bool avancar = true, double de = 0, double ate = 0);
    // An empty line of the current font.
    void Linha();
    // A rule, a new page and its header.
    void NovaPagina();
    // Y at the page's start, then the header.
    void Iniciar();
    // A block's own test: one that starts at the bottom starts on a new page.
    void TestarFim();
    void Passos(std::initializer_list<TPassoMapa> passos, const TValores& valores);

private:
    static QString preencher(QString texto, const TValores& valores);
    double unidade(double v) const;
    void fonte(int tamanho, bool negrito);

    QPdfWriter& m_pdf;
    QPainter& m_p;
    QList<TTextoMapa>& m_textos;
    TMedidasQuadro m_medidas;
};

} // namespace tavoren
