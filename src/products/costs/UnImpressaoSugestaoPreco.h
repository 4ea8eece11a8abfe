#pragma once
// The price suggestion printouts: for every invoice the clerk marked, the invoice, its installments, its other
// documents and each item's suggestion with a blank for the price the buyer decides. Two layouts over the same
// rows: condensed text of 137 columns for a dot-matrix printer or a text file, and a landscape report drawn as a
// PDF (highlighted items bold). Nothing is written to the database.

#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPdfWriter;

namespace tavoren {

class TImpressaoTexto;

// The heading of every page: company, price book, period, user, and the server's date and time of the run.
struct TCabecalhoSugestaoImpressao {
    QString Empresa, Livro, Inicio, Fim, Usuario, Data, Hora;
};

struct TItemSugestaoImpressao {
    // proref, nfiprocod, prodes, nfiuvedes, proembmaster, nfiuvemult, nfiqtde, estcustoreal, nficustoreal,
    // precomargideal, precovlvendaatual, vlvendaideal: as printed.
    QStringList Colunas;
    bool Destacar = false;
};

struct TNotaSugestaoImpressao {
    QString Numero;       // nfnum-nfserie
    QString Lancamento;   // nfcadhorario as its field shows it
    QString Fornecedor;   // nfparcod
    QString NomeFornecedor, Operacao, DescricaoOperacao, Valor;
    QList<QStringList> Parcelas;   // number, "collection type - description", value, due date
    QList<QStringList> Documentos; // carrier, "operation - description", value, due date
    QList<TItemSugestaoImpressao> Itens;
};

// The text printout written into the run, the one place its lines are built: a printer gets the set-up codes and a
// form feed after each invoice, the desktop file neither. A page holds 62 counted lines; each run starts at page
// 0001.
void ImprimirSugestaoPreco(TImpressaoTexto& Impressao, const TCabecalhoSugestaoImpressao& Cabecalho,
                           const QList<TNotaSugestaoImpressao>& Notas);

// The landscape report on the PDF's pages, positions in inches from the page's top-left corner; the pages drawn.
int DesenharSugestaoPreco(QPdfWriter& Pdf, QPainter& Pintor, const TCabecalhoSugestaoImpressao& Cabecalho,
                          const QList<TNotaSugestaoImpressao>& Notas);

} // namespace tavoren
