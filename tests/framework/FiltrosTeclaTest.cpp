// The shared key filters of the edits, one table of typed keys per filter.

#include "framework/widgets/EventosTeclado.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren;

namespace {

// Runs every character of `digitado` through the filter; refused keys vanish, changed ones show as changed.
QString Filtrar(const std::function<void(QChar&)>& filtro, const QString& digitado)
{
    QString aceito;
    for (QChar c : digitado) {
        filtro(c);
        // A filter works on the key in place and refuses it by making it null, so the null test is
        // what separates refused keys from changed ones.
        if (!c.isNull())
            aceito += c;
    }
    return aceito;
}

} // namespace

TEST(FiltrosTeclaTest, EachFilterLetsItsKeysThrough)
{
    // Backspace, Enter and Tab, then the codes typed by Ctrl+C, Ctrl+V, Ctrl+Z and Ctrl+X. Among
    // the rows that include them, Backspace and Enter pass everywhere, Tab, copy, paste and undo
    // pass in the range filter alone, and cut passes in none.
    const QString controles = QStringLiteral("\b\r\t") + QChar(3) + QChar(22) + QChar(26) + QChar(24);
    struct Caso {
        const char* nome;
        std::function<void(QChar&)> filtro;
        QString digitado;
        QString aceito;
    };
    // The numeric filter keeps the comma but drops the point and the minus. The letter filter
    // drops accented letters too: from "aZ1 -çÃ" only aZ is left.
    const QList<Caso> casos = {
        {"numerica", [](QChar& k) { FiltrarTeclaNumerica(k); }, QStringLiteral("1a,.-9 ç") + controles,
         QStringLiteral("1,9\b\r")},
        {"letra", [](QChar& k) { FiltrarTeclaLetra(k); }, QStringLiteral("aZ1 -çÃ") + controles,
         QStringLiteral("aZ\b\r")},
        {"sim/nao maiuscula", [](QChar& k) { FiltrarTeclaSimNao(k, true); }, QStringLiteral("snSNxy1") + controles,
         QStringLiteral("SNSN\b\r")},
        {"sim/nao como digitado", [](QChar& k) { FiltrarTeclaSimNao(k, false); }, QStringLiteral("snSNx"),
         QStringLiteral("snSN")},
        {"faixas", [](QChar& k) { FiltrarTeclaFaixas(k); }, QStringLiteral("1-5;7;?-10 a,.") + controles,
         QStringLiteral("1-5;7;?-10 \b\r\t") + QChar(3) + QChar(22) + QChar(26)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Filtrar(c.filtro, c.digitado), c.aceito) << c.nome;
}

// A typed point becomes a comma. Either one is refused once the text holds a comma, unless
// variasVirgulas is set: "1,2" plus a point gives nothing, or a comma with the flag. The minus
// passes only with negativo, while Backspace and Enter pass regardless of the text.
TEST(FiltrosTeclaTest, DecimalFilterGivesOneCommaAndTheSignOnlyWhenAllowed)
{
    struct Caso {
        const char* texto;   // what the edit holds
        QChar tecla;
        bool negativo;
        bool variasVirgulas;
        QChar resultado;     // QChar() when refused
    };
    const QList<Caso> casos = {
        {"12", u'.', false, false, u','},
        {"12", u',', false, false, u','},
        {"1,2", u'.', false, false, QChar()},
        {"1,2", u',', false, false, QChar()},
        {"1,2", u'.', false, true, u','},
        {"", u'-', false, false, QChar()},
        {"", u'-', true, false, u'-'},
        {"", u'7', false, false, u'7'},
        {"", u'a', true, true, QChar()},
        {"1,2", QChar(8), false, false, QChar(8)},
        {"", QChar(13), false, false, QChar(13)},
    };
    for (const Caso& c : casos) {
        // The filter overwrites its argument, so it gets a copy and the failure message can still
        // show the key that was typed.
        QChar tecla = c.tecla;
        FiltrarTeclaDecimal(tecla, QString::fromLatin1(c.texto), c.negativo, c.variasVirgulas);
        EXPECT_EQ(tecla, c.resultado) << c.texto << " + " << QString(c.tecla).toStdString();
    }
}
