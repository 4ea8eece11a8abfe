#pragma once
// Checks one code table both ways: every value writes its code, every code (also in other letter case) reads
// back as its value with a true flag, and each unknown code gives the table's default with a false flag.

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

namespace tavoren::teste {

template <typename E>
struct ParCodigo {
    E valor;
    const char16_t* codigo;
};

template <typename E>
void ConferirTabela(QString (*paraTexto)(E), E (*deTexto)(bool&, const QString&),
                    std::initializer_list<ParCodigo<E>> pares, E padrao,
                    std::initializer_list<const char16_t*> desconhecidos)
{
    for (const auto& par : pares) {
        const QString codigo = QString::fromUtf16(par.codigo);
        SCOPED_TRACE(codigo.toStdString());
        if (paraTexto) {
            EXPECT_EQ(paraTexto(par.valor), codigo);
        }
        if (!deTexto)
            continue;
        bool ok = false;
        EXPECT_EQ(deTexto(ok, codigo), par.valor);
        EXPECT_TRUE(ok);
        ok = false;
        EXPECT_EQ(deTexto(ok, codigo.toLower()), par.valor);
        EXPECT_TRUE(ok);
    }
    for (const char16_t* texto : desconhecidos) {
        const QString codigo = QString::fromUtf16(texto);
        SCOPED_TRACE("desconhecido " + codigo.toStdString());
        bool ok = true;
        EXPECT_EQ(deTexto(ok, codigo), padrao);
        EXPECT_FALSE(ok);
    }
}

} // namespace tavoren::teste
