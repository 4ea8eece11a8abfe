#pragma once
// Text routines of the fiscal printer layer: the log's names of control bytes, accents removed for a printer
// without a code page, code page conversion, line wrapping that never splits a formatting tag, the mirror's mask
// filling, the daily file names and the roundings the printers use.

#include <QDate>
#include <QString>

namespace tavoren {

// Each byte of a command or answer as the log writes it: control bytes by name in brackets ("[STX]", "[NAK]"),
// 32 to 126 as themselves, any other as its decimal value in brackets ("[200]").
QString TraduzirBytesLog(const QString& Bytes);

// Appends "-- dd/mm hh:nn:ss:zzz " + `Texto` + CR LF to the printers' log `Arquivo` (nothing when it is empty). The
// log holds consumers' documents and names, so the file is its owner's only; a failed write is ignored.
void GravarLinhaLog(const QString& Arquivo, const QString& Texto);

// Accented letters become plain letters; other characters outside the printable range, except backspace, line feed
// and carriage return, become blanks.
QString TiraAcentos(const QString& Texto);
// The same with every accented letter of Latin-1 folded (À to Æ as A, È to Ë as E, Ý as Y, and in lower case), as
// the label printers without a code page take their texts.
QString TiraAcentosLatin1(const QString& Texto);

// Program text to the printer's code page (850, 1252, 28591 or any other the system converts), as bytes held one
// character per byte; characters the page lacks are approximated. Page 0: accents removed. An unknown page throws
// std::runtime_error.
QString CodificarPagina(const QString& Texto, int Pagina);
// The printer's bytes back to program text. Page 0: unchanged.
QString DecodificarPagina(const QString& Bytes, int Pagina);

// The text wrapped to `Colunas` visible characters (formatting tags such as "<n>" or "</ad>" take no room and are
// never split; a word moves to the next line when it does not fit, a longer one is cut), breaking at every line
// feed (CR LF and CR count as one). Each line ends in a line feed; with `MaxLinhas` above 0 the lines beyond it are
// dropped. An empty text gives an empty text.
QString AjustaLinhas(const QString& Texto, int Colunas, int MaxLinhas = 0);

// A new line as long as `Mascara`: each position holding `Letra` takes the next character of `Valor` (from its
// start forward, or with `Direita` from its end backward), a letter position left over becomes a blank, every other
// position keeps the character of `Linha` there (a blank where `Linha` is shorter).
QString PreencherMascara(const QString& Linha, const QString& Mascara, QChar Letra, bool Direita, const QString& Valor);

// The daily file name: maker code cut or padded with '1' to three, the serial number's last five characters
// (left-padded with zeros), '.', then day, month and two-digit year each as one base-36 digit: SW112345.PCD.
QString NomeArqCAT52(const QString& Prefixo, const QString& NumSerie, const QDate& Data);

// CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final XOR) of the bytes: the seal of the PAF files,
// of their check section and of each journal line. "123456789" gives 0xBB3D.
quint16 CRC16ARC(const QByteArray& Bytes);

// `Valor` rounded to `Casas` decimals, halves away from zero.
double ArredondaMeio(double Valor, int Casas);
// `Valor` rounded to `Casas` decimals by the ABNT NBR 5891 rule (a tie to the even digit).
double ArredondaABNT(double Valor, int Casas);
// `Valor` cut to `Casas` decimals after rounding at the ninth (so 0.999999999999 is 1, not 0.99).
double TruncaCasas(double Valor, int Casas);

} // namespace tavoren
