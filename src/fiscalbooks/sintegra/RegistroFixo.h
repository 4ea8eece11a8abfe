#pragma once
// The fixed-width records of the state fiscal files (the Sintegra file, the ROI file): each field formatted to its
// width as the layout's notation says (N zero-filled numbers, X left-aligned texts, R right-aligned note numbers,
// D dates), Windows-1252, CR LF. A value that cannot be written in its width (too many digits, a negative amount,
// a text that must be written whole) is refused with the record's origin, the record and the field named, and every
// line is checked at the file's width before it is written, so a file never holds a line longer than its layout.

#include <QDate>
#include <QString>

#include <map>
#include <stdexcept>

class QIODevice;

namespace tavoren {

// A value that does not fit its field, or a line of the wrong width: the message names origin, record and field.
class TErroRegistroFixo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TRegistroFixo {
public:
    // `Tipo`: the record's type as written first ("50", "60" for every 60 subtype); `Origem`: what the line is
    // about in a message ("Nota 2001 série 1"), empty for the file's own records.
    TRegistroFixo(const QString& Tipo, const QString& Origem = {});

    // N(w): `Valor` × `Escala`, rounded to a whole number (halves away from zero), zero-filled to `Largura`.
    TRegistroFixo& Numero(const char* Campo, double Valor, int Largura, double Escala = 1);
    // N(w) of a text's digits taken as a number (none gives zeros).
    TRegistroFixo& Digitos(const char* Campo, const QString& Texto, int Largura);
    // X(w) cut: left-aligned, blank-filled, a longer text cut to its first `Largura` characters.
    TRegistroFixo& Texto(const char* Campo, const QString& Valor, int Largura);
    // X(w) whole: as Texto, but a longer text is refused.
    TRegistroFixo& TextoInteiro(const char* Campo, const QString& Valor, int Largura);
    // R(w) of a number: zero-filled, a longer one keeps its last `Largura` digits.
    TRegistroFixo& Final(const char* Campo, qint64 Valor, int Largura);
    // D: "yyyymmdd" (no date: zeros).
    TRegistroFixo& Data(const char* Campo, const QDate& Valor);
    TRegistroFixo& Brancos(int Largura);
    // A constant of the layout, as it stands.
    TRegistroFixo& Constante(const QString& Texto);

    const QString& Tipo() const { return m_tipo; }
    const QString& Origem() const { return m_origem; }
    const QString& Linha() const { return m_linha; }

private:
    [[noreturn]] void Recusar(const char* Campo, const QString& Motivo) const;
    QString m_tipo, m_origem, m_linha;
};

class TEscritorRegistrosFixos {
public:
    explicit TEscritorRegistrosFixos(QIODevice& Saida, int Largura = 126);

    // Checks the line's width, writes it with CR LF and counts it under its type.
    void Escrever(const TRegistroFixo& Registro);
    int Contagem(const QString& Tipo) const;
    int Largura() const { return m_largura; }

private:
    QIODevice& m_saida;
    int m_largura;
    std::map<QString, int> m_contagem;
};

} // namespace tavoren
