#pragma once
// The line writer of the fiscal text files of one register a line ("|0000|LFPD|...|", CR LF, Windows-1252): the
// field formats, the counter of every register written (in the order each code first appeared), the blocks' x990
// closings and block 9; and the run every book of this layout shares (GravarLivroFiscal). Each book - the
// electronic fiscal book (UnLivroEletronico.h), the accounting system's adapted one (accounting/LivroDexion.h) -
// keeps its own registers and hands them to it.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QIODevice;

namespace tavoren {

// One register code and how many of its lines were written.
struct TContadorRegistro {
    QChar Bloco;
    QString Registro;
    int Quantidade = 0;
};

// A text field: as stored, but a "|" or a line break (which would split the line for the reader) becomes a blank.
QString CampoTexto(const QVariant& Valor);
// Money, bases and rates: two decimals, decimal comma, no thousands separator ("1234,50", "-3,00").
QString CampoValor(double Valor);
// Quantities and unit values: three decimals ("12,000").
QString CampoQuantidade(double Valor);
// A numeric column as the server sends it ("12.3450", "-0.5") with `Casas` decimals, rounded half away from zero
// on its own digits (no binary rounding on the way): "12,35" for two. Empty text reads as zero.
QString CampoNumerico(const char* Texto, int Casas);
// "ddmmyyyy"; an invalid date gives an empty field.
QString CampoData(const QDate& Data);
// A code in `Digitos` digits with leading zeros ("0000004711"); more digits than that are all written.
QString CampoCodigo(qint64 Codigo, int Digitos);

class TEscritorLivroFiscal {
public:
    explicit TEscritorLivroFiscal(QIODevice& Saida);

    // Counts the line under its block and writes it: the register code first, every field followed by "|".
    void Escrever(QChar Bloco, const QStringList& Campos);
    // The block's closing register ("C990"): counted first, then written with the block's line count.
    void Encerrar(QChar Bloco);
    // Block 9: 9001, a 9900 line per register written (and for 9990 and 9999), 9990 and 9999.
    void EscreverBloco9();

    int TotalBloco(QChar Bloco) const;
    int TotalRegistros() const;
    const std::vector<TContadorRegistro>& Contadores() const { return m_contadores; }

private:
    void Contar(QChar Bloco, const QString& Registro);
    void Gravar(const QStringList& Campos);
    QIODevice& m_saida;
    std::vector<TContadorRegistro> m_contadores;
    QHash<QString, size_t> m_indice; // register code -> its counter
    QByteArray m_linha;
};

// The question asked before a book is written when the period's items carry CFOPs the book leaves out: each
// code and description ("5949 :: OUTRA SAIDA"), between two dashed lines, under "CFOPs não cadastrados para
// <Livro>:".
QString PerguntaCfopsForaDoLivro(const QString& Livro, const QList<QPair<QString, QString>>& Cfops);

// A whole book written at `Caminho`: under a temporary name that takes the file's own when whole, so a failed run
// keeps the previous file. `Blocos` writes the book's own registers; the blocks every book of this layout closes
// with follow (H with an empty inventory at `Fim`, 8 of the Federal District, 9), each announced through `Aviso`,
// then "ok!" and "Arquivo gerado com sucesso.". An error is told ("Arquivo não gerado: ...") and passes on.
void GravarLivroFiscal(const QString& Caminho, const QDate& Fim, const std::function<void(const QString&)>& Aviso,
                       const std::function<void(TEscritorLivroFiscal&)>& Blocos);

} // namespace tavoren
