#pragma once
// Support for the print tests: sample notes with their protocol for the NF-e component's list, and the PDF read back by the outside programs a
// user's reader would be: pdftotext, pdfinfo, pdftoppm and zbarimg (scripts/install-deps installs them).

#include "nfe/danfe/DANFeReport.h"
#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/VUVuNFe.h"
#include "tests/nfe/NFeTeste.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tavoren::nfe::teste {

// Adds the notes to the NF-e component's document list.
void Adicionar(TVUVuNFe& componente, std::initializer_list<TNFe> notas);

// NFeCompleta(55) in production, with its key, an authorisation protocol (cStat 100) and the number `numero`.
TNFe NotaAutorizada(int numero = 4321);
// Adds items "ITEM 001" .. up to `quantidade` items in all.
void ComItens(TNFe& nfe, int quantidade);

// The standard output of a program run with its arguments; a missing program or a failure fails the test.
QString Executar(const QString& programa, const QStringList& argumentos);
// The text of a PDF (one page, or all with 0), as pdftotext reads it.
QString TextoPDF(const QString& arquivo, int pagina = 0);
int PaginasPDF(const QString& arquivo);
// A field of pdfinfo ("Title", "Author", "Creator", "Keywords", "Page size").
QString InfoPDF(const QString& arquivo, const QString& campo);
// Where a word first stands on a page (pdftotext -bbox), in points from the page's top-left corner; (-1, -1)
// when it is not there.
QPointF PosicaoPalavra(const QString& arquivo, const QString& palavra, int pagina = 1);
// The barcodes zbarimg reads on a page rendered at 300 dpi, or on the part `recorte` (in points) of it. zbar
// reports a symbol whose data it already read once.
QStringList CodigosDeBarras(const QString& arquivo, int pagina = 1, const QRectF& recorte = {});
// Renders page 1 for the project's docs when TAVOREN_CAPTURA names a folder: <folder>/<nome>.
void CapturarPagina(const QString& arquivo, const QString& nome);

} // namespace tavoren::nfe::teste
