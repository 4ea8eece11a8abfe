#pragma once
// The logged company's settings (the columns of `conf`) a screen reads once when it opens and consults by name.

#include <QString>
#include <QVariantMap>

#include <initializer_list>

namespace tavoren {

class TConfiguracaoEmpresa {
public:
    TConfiguracaoEmpresa() = default;
    // Reads the columns (plain identifiers) of the logged company's row in one statement.
    explicit TConfiguracaoEmpresa(std::initializer_list<const char*> Colunas);

    QVariant Valor(const char* Coluna) const { return m_valores.value(QString::fromLatin1(Coluna)); }
    // True when the column holds "S" (blanks around it ignored).
    bool Sim(const char* Coluna) const;
    int Inteiro(const char* Coluna) const { return Valor(Coluna).toInt(); }

private:
    QVariantMap m_valores;
};

} // namespace tavoren
