#pragma once
// The program's banded report engine, on QPainter over QPdfWriter and QPrinter. A report (TRelatorio) is a list of
// bands in print order; each band holds controls (labels, memos, lines, rectangles, images, Code 128 barcodes)
// placed in layout units, pixels at 96 per inch (an A4 page is 794 x 1123). Preparing a report runs its events
// and lays the bands out on pages: page headers on every page, titles on the first, column headers on every page,
// the details (a sub-detail prints its bands once per record), the summary after the last detail, and the page
// footers at the bottom of every page. A band may hide itself, grow with its memos or ask for a new page; the
// controls are copied onto the page as they stand when their band prints, so the next record's values never
// overwrite the last. Prepared reports are then written as one PDF or one print job, each report numbering its
// own pages. Text is drawn as text, line by line as the engine wrapped it, so a PDF reader extracts it; Arial,
// Times New Roman and Courier New are drawn with their metric-compatible Liberation faces.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QPrinter;

namespace tavoren::rl {

// Millimetres to layout units.
double MmParaUnidades(double mm);

struct TFonteTexto {
    QString nome = QStringLiteral("Arial");
    int tamanho = 10; // points
    bool negrito = false;
    bool italico = false;
    QColor cor = Qt::black;

    // The face (Liberation for the three classic names) at the size's whole pixels at 96 per inch, unhinted so
    // that measuring and drawing agree on every device.
    QFont Fonte() const;
};

enum class TAlinhamento : std::uint8_t { Esquerda, Centro, Direita };
enum class TAlinhamentoVertical : std::uint8_t { Topo, Centro, Base };
// How a control follows its band when the band is narrower or wider on a page than designed.
enum class TAncora : std::uint8_t { Esquerda, Direita, Esticar, Centro };

struct TContextoDesenho {
    int pagina = 1;
    int paginas = 1;
};

class TControle {
public:
    TControle(const QString& nome, const QRectF& ret) : nome(nome), ret(ret) {}
    virtual ~TControle() = default;

    QString nome;
    QRectF ret; // within its band
    bool visivel = true;
    int tag = 0;
    TAncora ancora = TAncora::Esquerda;
    bool esticarComBanda = false; // its bottom keeps its distance to the band's bottom when the band grows
    bool naBase = false;          // moves down with the band's bottom when the band grows

    virtual std::unique_ptr<TControle> Clonar() const = 0;
    // The height its content needs; only controls that grow (Cresce) make their band taller.
    virtual double AlturaNecessaria() const { return ret.height(); }
    virtual bool Cresce() const { return false; }
    virtual void Desenhar(QPainter& p, const TContextoDesenho& c) const = 0;
    virtual void Escalar(double fator);
};

// One line of text per line break of `texto`, never wrapped. `autoTamanho` makes the width the text's, keeping the
// left edge, the right edge or the centre by the alignment. Texts with "{pagina}" and "{paginas}" show the page
// number and the report's page count.
class TRotulo : public TControle {
public:
    using TControle::TControle;
    QString texto;
    TFonteTexto fonte;
    TAlinhamento alinhamento = TAlinhamento::Esquerda;
    TAlinhamentoVertical vertical = TAlinhamentoVertical::Topo;
    bool autoTamanho = false;
    QColor fundo; // invalid: transparent
    int rotacao = 0; // 90: read from bottom to top

    double LarguraTexto() const;
    QRectF Area() const;
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TRotulo>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
    void Escalar(double fator) override;
};

// Text wrapped at blanks to its width (a word wider than the width is cut), one line per line break too.
class TMemo : public TControle {
public:
    using TControle::TControle;
    QString texto;
    TFonteTexto fonte;
    TAlinhamento alinhamento = TAlinhamento::Esquerda;
    bool crescer = false;        // the band grows with the text
    bool linhasInteiras = false; // lines that do not fit whole in the height are not drawn
    QColor fundo;

    QStringList Linhas() const;
    double AlturaLinha() const;
    double AlturaNecessaria() const override;
    bool Cresce() const override { return crescer; }
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TMemo>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
    void Escalar(double fator) override;
};

// From the rectangle's top-left corner to its top-right (height 0), bottom-left (width 0) or bottom-right corner.
class TLinha : public TControle {
public:
    using TControle::TControle;
    double espessura = 1;
    Qt::PenStyle estilo = Qt::SolidLine;
    QColor cor = Qt::black;
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TLinha>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
};

class TRetangulo : public TControle {
public:
    using TControle::TControle;
    double espessura = 1; // 0: no frame
    QColor cor = Qt::black;
    QColor preenchimento; // invalid: not filled
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TRetangulo>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
};

class TImagem : public TControle {
public:
    using TControle::TControle;
    QImage imagem;
    bool esticar = true;       // fills the rectangle
    bool proporcional = false; // scaled keeping its proportions (wins over esticar)
    bool centralizar = true;
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TImagem>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
};

// A Code 128 symbol of its digits (set C for an even count of digits), its bars as filled rectangles across the
// whole height: sharp at any scale. Nothing is drawn for data zint refuses.
class TCodigoBarras : public TControle {
public:
    using TControle::TControle;
    QString dados;
    std::unique_ptr<TControle> Clonar() const override { return std::make_unique<TCodigoBarras>(*this); }
    void Desenhar(QPainter& p, const TContextoDesenho& c) const override;
};

enum class TTipoBanda : std::uint8_t {
    CabecalhoPagina, // every page
    Titulo,          // first page, after the page headers (continuing on the next when they do not fit)
    CabecalhoColuna, // every page, after the titles, before the page's first detail
    Detalhe,
    SubDetalhe, // its child bands print once per record
    Sumario,    // after the last detail
    RodapePagina, // bottom of every page, in order
    Sobreposta    // drawn at its position on the page, taking no room
};

class TBanda {
public:
    TBanda(TTipoBanda tipo, const QString& nome, double altura) : tipo(tipo), nome(nome), altura(altura) {}

    TTipoBanda tipo;
    QString nome;
    double altura;
    double largura = 0; // 0: the page's width between the margins
    bool visivel = true;
    bool crescer = false; // taller when a growing control needs it
    QPointF posicao;      // Sobreposta: from the page's corner
    // Set by AntesDeImprimir to start a new page first (only when the page already holds a detail).
    bool novaPagina = false;
    std::function<void(bool& imprimir)> AntesDeImprimir;
    std::function<void()> DepoisDeImprimir;
    // SubDetalhe: record n (from 1) exists; its bands are printed after it was read.
    std::function<bool(int registro)> Registro;
    std::vector<std::unique_ptr<TBanda>> filhas;
    std::vector<std::unique_ptr<TControle>> controles;

    template <typename T>
    T* Adicionar(const QString& nome, const QRectF& ret)
    {
        auto c = std::make_unique<T>(nome, ret);
        T* p = c.get();
        controles.push_back(std::move(c));
        return p;
    }
    TBanda* AdicionarFilha(TTipoBanda tipo, const QString& nome, double altura);
    TControle* Controle(const QString& nome) const;

    // The designed height, or more when it grows and a visible growing control needs it.
    double AlturaFinal() const;
};

struct TPaginaPreparada {
    QSizeF tamanho;
    int numero = 0;
    int total = 0;
    std::vector<std::unique_ptr<TControle>> controles; // in page coordinates
};

struct TDocumentoPreparado {
    std::vector<TPaginaPreparada> paginas;
};

class TRelatorio {
public:
    QString titulo;
    QSizeF pagina{794, 1123};
    double margemSuperior = 0;
    double margemInferior = 0;
    double margemEsquerda = 0;
    double margemDireita = 0;
    bool alturaIlimitada = false; // one page as tall as its content
    bool mostrarProgresso = false;
    bool mostrarDialogo = false;
    std::function<void(bool& imprimir)> AntesDeImprimir;
    // Before the first band of each page: a layout hides and shows its bands, moves its overlays and narrows the page
    // (recuoEsquerda, recuoDireita) here.
    std::function<void(int pagina)> AoIniciarPagina;
    double recuoEsquerda = 0;
    double recuoDireita = 0;
    // The width the bands were laid out for (0: the page's width between the margins); controls follow the
    // difference to the width a page gives them by their anchors.
    double larguraProjeto = 0;
    std::vector<std::unique_ptr<TBanda>> bandas;

    TBanda* AdicionarBanda(TTipoBanda tipo, const QString& nome, double altura);
    TBanda* Banda(const QString& nome) const;
    // Every control of the report, child bands included.
    std::vector<TControle*> Controles() const;
    int PaginaAtual() const { return m_pagina; }
    double LarguraUtil() const { return pagina.width() - margemEsquerda - margemDireita; }

    TDocumentoPreparado Preparar();
    // Every size and font scaled (a layout form rescaled for another resolution).
    void Escalar(double fator);

private:
    void IniciarPagina();
    void FecharPagina();
    void ImprimirCabecalhosColuna();
    double AlturaCabecalhosColuna() const;
    void ImprimirBanda(TBanda& b);
    void Colocar(const TBanda& b, double y, double altura);
    double AreaAte() const;

    TDocumentoPreparado* m_doc = nullptr;
    int m_pagina = 0;
    double m_y = 0;
    bool m_temDetalhe = false;
    bool m_colunasPendentes = false;
};

// What a PDF's information dictionary says.
struct TInfoPDF {
    QString titulo;
    QString assunto;
    QString palavrasChave;
    QString autor;
    QString criador;
};

// Where a report's PDF goes and what it says of itself.
struct TFiltroPDF {
    QString nomeExibicao = QStringLiteral("Documento PDF");
    QString arquivo;
    bool mostrarProgresso = false;
    TInfoPDF info;
};

// The prepared reports as one PDF, each numbering its own pages, with `info` as its information dictionary.
QByteArray GerarPDF(const std::vector<const TDocumentoPreparado*>& documentos, const TInfoPDF& info);
// The prepared reports as one job on the printer; false when the printer could not start.
bool Imprimir(const std::vector<const TDocumentoPreparado*>& documentos, QPrinter& impressora);

// The printer prints go to (the current printer), made on first use.
QPrinter& ImpressoraAtual();
// Shows a PDF to the user: by default a file of the temporary folder opened by the desktop, the clerk told where
// (a file that cannot be written throws naming it). Returns the shower it replaces; an empty function restores
// the default.
using TVisualizador = std::function<void(const QByteArray& pdf, const QString& titulo)>;
TVisualizador DefinirVisualizador(TVisualizador v);
void Visualizar(const QByteArray& pdf, const QString& titulo);
// Asked before printing when a report shows the printer dialog: by default Qt's print dialog; false cancels. A
// machine with no printer installed is said so and prints to a PDF file of the temporary folder. Imprimir tells
// the clerk where the pages went.
using TDialogoImpressora = std::function<bool(QPrinter&)>;
TDialogoImpressora DefinirDialogoImpressora(TDialogoImpressora d);
bool MostrarDialogoImpressora(QPrinter& impressora);

// The lines `texto` takes in `largura` with `fonte`: broken at line breaks, wrapped at blanks. Each line keeps its
// place in the text (inicio, tamanho), so a caller can cut the text after any line.
struct TLinhaTexto {
    qsizetype inicio = 0;
    qsizetype tamanho = 0;
};
std::vector<TLinhaTexto> QuebrarLinhas(const QString& texto, const QFont& fonte, double largura);

} // namespace tavoren::rl
