#pragma once
// What the draft layouts share to read their selection's row and lay out their fields (EventosRascunho.h).

#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

#include <QDate>
#include <QString>

#include <initializer_list>

namespace tavoren::rascunho {

// A value of the selection's row under the first of its names the selection has: the dispatcher's selection and
// the callers' ones name the invoice's values by the two families of nf's columns.
inline const TField* Coluna(const TDataSet& Linha, std::initializer_list<const char*> Nomes)
{
    for (const char* nome : Nomes)
        if (const TField* f = Linha.FindField(QString::fromLatin1(nome)))
            return f;
    return nullptr;
}
inline int Inteiro(const TDataSet& d, std::initializer_list<const char*> n)
{
    const TField* f = Coluna(d, n);
    return f ? f->AsInteger() : 0;
}
inline double Numero(const TDataSet& d, std::initializer_list<const char*> n)
{
    const TField* f = Coluna(d, n);
    return f ? f->AsFloat() : 0;
}
inline QString Textual(const TDataSet& d, std::initializer_list<const char*> n)
{
    const TField* f = Coluna(d, n);
    return f ? f->AsString() : QString();
}
inline QDate Data(const TDataSet& d, std::initializer_list<const char*> n)
{
    const TField* f = Coluna(d, n);
    return f ? f->AsDate() : QDate();
}

inline QString Zeros(int digitos, int v)
{
    return FormatFloat(QString(digitos, u'0'), v);
}
inline QString E(const QString& t, int w, bool cortar = false)
{
    return AlinharTexto(t, w, u'e', cortar);
}
inline QString D(const QString& t, int w, bool cortar = false)
{
    return AlinharTexto(t, w, u'd', cortar);
}

} // namespace tavoren::rascunho
