#pragma once
// Stateless helpers shared by the XML generator, the tag reader and the distribution messages: text prepared for
// XML content and restored from it, the access-key check digit and a full check of a key with the pieces read
// out of it. Positions of a key are 1-based: state 1-2, year-month 3-6, issuer 7-20 (a CPF in 10-20), model
// 21-22, series 23-25, number 26-34, emission type 35, numeric code 36-43, check digit 44.

#include <QString>
#include <QStringView>

#include <array>

namespace tavoren::dfe {

// Prepares text for XML content: accent folding (Latin-1 letters to plain ones, other non-printable characters
// to blanks), escaping of & < > " ', collapsing of blank runs, line breaks replaced by `quebraLinha`, trimmed.
// Characters that XML 1.0 cannot carry become blanks even without accent folding.
QString TratarTextoXML(bool retirarEspacos, const QString& texto, bool retirarAcentos = true,
                       bool substituirQuebrasLinha = true, const QString& quebraLinha = QStringLiteral("|"));
// The most characters TratarTextoXML makes of a text of `tamanho` characters (`quebraLinha`: the length of the
// line-break text).
inline qsizetype TamanhoMaximoTextoXML(qsizetype tamanho, qsizetype quebraLinha)
{
    // Each character becomes at most an escape of six characters, or the line-break text.
    return qMax<qsizetype>(6, quebraLinha) * tamanho;
}
namespace detalhe {
// Printable ASCII but the blank and the five characters XML escapes: written as they are.
inline constexpr std::array<bool, 128> kPronto = [] {
    std::array<bool, 128> t{};
    for (int c = 33; c < 127; ++c)
        t[c] = c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    return t;
}();
constexpr bool Pronto(char16_t c)
{
    return c < 128 && kPronto[c];
}
} // namespace detalhe
// PrepararTextoXML from position `inicio` of `texto` on, the characters before it written as they are at `destino`
// up to `p` (all of them printable, none a blank nor one that XML escapes).
char16_t* PrepararTextoXMLDesde(char16_t* destino, char16_t* p, QStringView texto, qsizetype inicio,
                                bool retirarEspacos, bool retirarAcentos, bool substituirQuebrasLinha,
                                QStringView quebraLinha);
// TratarTextoXML written at `destino`, which has room for TamanhoMaximoTextoXML characters; gives the end. The text
// is scanned once, copied as it goes: its first characters written as they are, most texts all of them.
inline char16_t* PrepararTextoXML(char16_t* destino, QStringView texto, bool retirarEspacos, bool retirarAcentos,
                                  bool substituirQuebrasLinha, QStringView quebraLinha)
{
    const char16_t* const s = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    for (; i < n && detalhe::Pronto(s[i]); ++i)
        destino[i] = s[i];
    if (i == n)
        return destino + n;
    return PrepararTextoXMLDesde(destino, destino + i, texto, i, retirarEspacos, retirarAcentos,
                                 substituirQuebrasLinha, quebraLinha);
}

// Escapes only the five XML special characters; for values written as they are (Base64, codes).
QString EscaparTextoXML(const QString& texto);
// EscaparTextoXML appended to `destino`.
void AnexarTextoEscapado(QString& destino, QStringView texto);

// Undoes the escapes of XML content in one pass (a CDATA section only loses its markers), trimmed.
QString RestaurarTextoXML(const QString& texto);

// Decimal digits of `numero` in exactly `largura` characters (zero-filled, leading digits cut).
QString FormatarComZeros(qint64 numero, int largura);

// Check digit of the first 43 digits of a key (modulo 11, weights 2..9 from the right, 0 for remainders 0 and 1).
// False when fewer than 43 digits are present; true only for exactly 43.
bool CalcularDigitoChave(const QString& texto, int& digito);

bool ValidarChaveAcesso(const QString& texto);
bool ValidarAnoMesChave(const QString& texto);
bool CodigoUFValido(int codigo);
bool CNPJValido(const QString& texto);
bool CPFValido(const QString& texto);
// Not empty and only the digits 0-9.
bool TextoNumerico(const QString& texto);
// 1-based position of `procurado` in `texto` at or after `inicio`, 0 when absent.
int PosicaoDesde(const QString& procurado, const QString& texto, int inicio = 1);

QString ModeloDaChave(const QString& chave);
int SerieDaChave(const QString& chave);
int TipoEmissaoDaChave(const QString& chave);
// The issuer's CNPJ (14 digits) or CPF (11 digits), by the model's rules for CPF issuers.
QString DocumentoEmitenteDaChave(const QString& chave);

// Digits 0-9 of a text, in order.
QString SomenteDigitos(const QString& texto);
// The text as one CDATA section, its own terminator split so that no text can close it early.
QString SecaoCDATA(const QString& texto);

} // namespace tavoren::dfe
