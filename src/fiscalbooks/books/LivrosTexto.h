#pragma once
// The fiscal books the program writes itself as fixed-width text (docs/fiscalbooks.md): the entries or exits
// register by CFOP and ICMS rate, the exits register by month, CFOP and ordinance item, the REA by month, CFOP and
// REA item (debits and credits), the inventory book valued net of the entry ICMS, and the listing of the products'
// ICMS reimbursement values. Each writes one run of a text print (TImpressaoTexto): on a printer port the ESC/P
// set-up first and a form feed at each page break and at the end; on the desktop file ("<Arquivo>") neither. Pages
// count 80 lines (the REA 81); a full page ends with a line of dashes (not counted), the next one starts with the
// header again, and a closing block never breaks across pages. They
// only read the database (dbkuo); a query error passes on as the server's error, leaving what was written in the
// run. User-interface thread.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TImpressaoTexto;

// The header's company: name, state registration and CNPJ (as stored; the header masks it).
struct TEmpresaLivro {
    QString Nome, Inscricao, CNPJ;
};
// "Erro na abertura da tabela" when the row cannot be read; an unknown company gives empty texts.
TEmpresaLivro LerEmpresaLivro(int Empresa);

// ESC x 0, ESC P, ESC SI, ESC 0: draft, 10 cpi, condensed, 1/8 inch.
QByteArray PreparacaoLivroTexto();

// The page rules of the books over a run.
class TPaginasLivro {
public:
    // `Cabecalho` writes a page's header lines through CabecalhoLinha; `FimPagina` is the dash line a full page ends
    // with.
    TPaginasLivro(TImpressaoTexto& Saida, int PrimeiraPagina, QString FimPagina,
                  std::function<void(TPaginasLivro&)> Cabecalho);
    // The set-up (printer only) and the first page's header.
    void Iniciar();
    // A line of the book, after a page break when the page holds its lines (80 unless DefinirLimite).
    void Linha(const QString& Texto);
    // The lines a page holds before Linha breaks it.
    void DefinirLimite(int Linhas) { m_limite = Linhas; }
    // A page break now when `Linhas` or more lines are on the page (what follows must start a page then).
    void QuebrarSe(int Linhas);
    // Lines that stay together: a page break first when they do not fit.
    void Bloco(const QStringList& Linhas);
    // For the header: a line counted without the page check.
    void CabecalhoLinha(const QString& Texto);
    // The final form feed (printer only).
    void Terminar();
    int Pagina() const { return m_pagina; }
    int LinhasNaPagina() const { return m_linhas; }

    static constexpr int kLinhasPagina = 80;

private:
    void Quebrar();
    TImpressaoTexto& m_saida;
    int m_pagina;
    int m_linhas = 0;
    int m_limite = kLinhasPagina;
    QString m_fimPagina;
    std::function<void(TPaginasLivro&)> m_cabecalho;
};

// The number of the first page typed ("Página Inicial"): 1 when empty or not a number.
int PaginaInicialLivro(const QString& Texto);

struct TParametrosLivro {
    int Empresa = 0;
    QDate Inicio, Fim;   // the period (the inventory book: Inicio is the stock date)
    QString Especie;     // opnfesp as typed
    bool Saida = false;  // the CFOP book: exits ("S") instead of entries ("E")
    int PaginaInicial = 1;
    bool SomenteTotal = false; // the inventory book and the REA: headers and totals only
    bool Todos = false;        // the reimbursement listing: products without a value too
};

// The desktop files: "LFListaCFOP<dd-mm-yyyy>ate<dd-mm-yyyy>.txt", "LFRegItem<...>ate<...>.txt",
// "LF_REA_<dd-mm-yyyy>ate<dd-mm-yyyy>.txt", "LFInventario<dd-mm-yyyy>.txt", "ValoresDeRessarcimento.txt".
QString ArquivoLivroCFOP(const QDate& Inicio, const QDate& Fim);
QString ArquivoLivroItem(const QDate& Inicio, const QDate& Fim);
QString ArquivoREA(const QDate& Inicio, const QDate& Fim);
QString ArquivoInventarioCredito(const QDate& Data);
QString ArquivoListagemRessarcimento();

// The books, each one run into `Saida`.
void EscreverLivroCFOP(TImpressaoTexto& Saida, const TParametrosLivro& P);
void EscreverLivroItem(TImpressaoTexto& Saida, const TParametrosLivro& P);
// The REA: the company's outgoing notes of the species entered in the period (adjustments and "DF" left out) as
// debits, its customers' returns ("DC") as credits, each only when its party has a municipality; their items with a
// stock row in the company, CFOP 5201, 5202, 6201 and 6202 left out, summed by the year and month, CFOP and
// REA item, the ICMS at the item's REA rate. Both read in one statement. Pages of 81 lines; the credits start a page
// of their own when 76 lines are on the current one, a summary line when 78 are.
void EscreverREA(TImpressaoTexto& Saida, const TParametrosLivro& P);
void EscreverInventarioCredito(TImpressaoTexto& Saida, const TParametrosLivro& P);
void EscreverListagemRessarcimento(TImpressaoTexto& Saida, const TParametrosLivro& P);

} // namespace tavoren
