#pragma once
// The small text, number and date routines of the shared routine library: padding and wrapping for the text
// reports and matrix layouts, clean-ups of typed text, money truncation and rounding, installment splits,
// check digits of internal codes, amounts and dates in words, and the checks of dates typed in masked edits.
// Numbers follow the program-wide separators (FormatoNumero.h): ',' decimal, '.' thousands.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>


namespace tavoren {

// One installment: due date (a QDate in the variant) and amount.
struct r {
    QVariant vencimento;
    double valor = 0;
};
using vr = QList<r>;

// ---- text ------------------------------------------------------------------------------------------------

// Pads `texto` with blanks to `largura`: 'e' left-aligned, 'd' right-aligned, 'c' centred (the odd blank on
// the right). A longer text stays whole unless `truncar`, which keeps the first characters ('e', 'c') or the
// last ones (any other letter). Any other letter leaves a shorter text unchanged.
QString AlinharTexto(const QString& texto, int largura, QChar alinhamento, bool truncar);
// `c` repeated `quantidade` times, at least once.
QString RepetirCaractere(QChar c, int quantidade);
// Word-wraps into lines of at most `largura` (a longer word stands alone on its line); each line trimmed.
// `juntarLinhas`: CR LF pairs become blanks first, so the text flows as one paragraph; otherwise a line break
// of the text ends a line. `manterLinhasVazias`: lines left empty are kept.
QStringList QuebrarTextoLinhas(const QString& texto, int largura, bool juntarLinhas, bool manterLinhasVazias);
// Accented letters to plain ones ('ª' "a.", 'º' "o."), optionally '%' and '.' to blanks; whatever a matrix
// printer or fiscal file cannot take becomes a blank (Ü and ü pass).
QString RemoverAcentos(const QString& texto, bool percentual = false, bool ponto = false);
QString RemoverEspacos(const QString& texto);
// "000120" -> "120"; "000" -> "0"; "" -> "".
QString RemoverZerosEsquerda(const QString& texto);
QString ExtrairDigitos(const QString& texto);
// The code part of "code - description" (or "code description"): "12 - CAIXA" -> "12".
QString ExtrairCodigoTexto(const QString& texto);
bool ContemVirgula(const QString& texto);
// Items of a ';'-separated list ("1;2;3" and "1;2;3;" both give 3); an empty text has none.
int ContarItensLista(const QString& texto);
// "30; 10;;20;" -> "10;20;30". Throws ConversionError on an item that is not an integer.
QString OrdenarListaNumeros(const QString& texto);

// ---- numbers ---------------------------------------------------------------------------------------------

// Keeps digits, ',' and '-' and reads the rest ("1.234,56" -> 1234.56); 0 when that is no number.
double ConverterTextoNumero(const QString& texto);
// The whole part of the value's text (sign kept); 0 when it does not fit an integer.
int ObterParteInteira(double valor);
// Cuts (never rounds) to `casas` decimals on the value's decimal text: 2.999 -> 2.99, -1.555 -> -1.55.
double TruncarDecimais(int casas, double valor);
double TruncarDuasCasas(double valor);
// Rounds to cents, halves away from zero, as FormatFloat("#0.00") writes it.
double ArredondarDuasCasas(double valor);
// Splits `total` into `partes` amounts cut to cents, the first taking the remainder: 100 / 3 -> 33.34,
// 33.33, 33.33. The variant form stores a QVariantList of doubles and leaves `valores` alone when partes <= 0.
QList<double> RatearValor(int partes, double total);
void RatearValor(int partes, QVariant& valores, double total);
// The day counts of a payment plan's condition, one per installment in order: "30;60;90" and "30;60;90;" both give
// 30, 60, 90; a blank condition gives none. Throws ConversionError on an item that is not an integer.
QList<int> LerDiasCondicao(const QString& condicao);
// Installments of a plan of day counts ("30;60;90", LerDiasCondicao), amounts as RatearValor, installment i due on
// base + days i. Only plan kind 1 exists; any other kind gives no installment. Throws ConversionError on a
// day count that is not an integer.
void GerarParcelas(const QString& plano, int tipo, vr& parcelas, const QDate& base, double total);
// Appends two modulo-11 check digits: 123 -> 12360, 1 -> 191. Throws ConversionError on a negative code or a
// result beyond 32 bits.
int AcrescentarDigitosModulo11(int codigo);

// ---- words -----------------------------------------------------------------------------------------------

// The amount in Portuguese words, optionally with "real"/"reais" and "centavo"/"centavos":
// 1.5 -> "um real e cinquenta centavos", 101 -> "cento e um", 2000000 -> "dois milhões de reais" (a whole number
// of millions takes "de" before the currency). The sign is ignored. Throws ConversionError from
// 10^15 on.
QString EscreverPorExtenso(bool moeda, double valor);
// 21/03/2024 -> "vinte e um de março de dois mil vinte e quatro"; '' for an invalid date.
QString EscreverDataPorExtenso(const QDate& data);

// ---- dates typed in masked edits -------------------------------------------------------------------------

int DiasDoMes(int mes, int ano);
// True when the mask is completely typed (no blank, no '_').
bool TextoSemLacunas(const QString& texto);
// "1/2/24" -> "01/02/2024", "5/3/9" -> "05/03/2009".
QString CompletarData(const QString& texto);
// A date typed in a masked edit is acceptable: empty texts and empty masks count as valid; otherwise the
// completed text must be an existing dd/mm/yyyy date. ValidarData (EventosEdicao.h) also warns.
bool DataTextoValida(const QString& texto);

} // namespace tavoren
