// The new installation's menu panel offers every screen key: each key of the screen catalogue and each key that runs a
// menu handler is a routine of the seed menu, so that a screen built and registered later is reachable the day it
// lands; and no routine names a key the dispatcher does not know.

#include "AppTest.h"
#include "app/UnMenuPrincipal.h"
#include "app/UnPrincipal.h"
#include "framework/dispatch/CatalogoTelas.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"

#include <QSet>

#include <vector>

namespace tavoren::test {
namespace {

struct TChaveSemRotina {
    QString chave;
    QString classe;    // the screen it opens ('' for a handler without one)
    bool construida;   // that screen is registered
};

// The keys of the catalogue and of the menu handlers that no routine names, each with the screen it would open.
QList<TChaveSemRotina> ChavesSemRotina(const std::vector<TTelaCatalogo>& catalogo, const QSet<QString>& registradas,
                                       const QSet<QString>& rotinas)
{
    QList<TChaveSemRotina> faltam;
    auto conferir = [&](const QString& chave, const QString& classe) {
        if (!rotinas.contains(chave))
            faltam.append({chave, classe, registradas.contains(classe)});
    };
    for (const TTelaCatalogo& t : catalogo)
        if (*t.chave)
            conferir(QString::fromUtf8(t.chave), QString::fromUtf8(t.classe));
    const QHash<QString, QString> itens = ChavesItensMenu();
    for (auto it = itens.cbegin(); it != itens.cend(); ++it) {
        const TItemMenuPrincipal* item = ItemMenuPrincipal(it.value());
        conferir(it.key(), item ? QString::fromLatin1(item->classe) : QString());
    }
    return faltam;
}

QString Listar(const QList<TChaveSemRotina>& faltam)
{
    QStringList linhas;
    for (const TChaveSemRotina& f : faltam)
        linhas << f.chave + u' ' + f.classe + (f.construida ? QStringLiteral(" (construída)") : QString());
    return linhas.join(u'\n');
}

class CatalogoMenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        InstalarJanelaPrincipal(); // every screen the program registers
        const pg::Result r = db().exec("select menuform, menuatalho from menu where menucod <> menugrupo");
        for (int i = 0; i < r.rows(); ++i) {
            rotinas << r.text(i, 0);
            atalhos << r.text(i, 1);
        }
        for (const QString& c : ClassesTelaRegistradas())
            registradas << c;
    }

    static std::vector<TTelaCatalogo> catalogo() { return {kCatalogoTelas, kCatalogoTelas + kQuantidadeCatalogoTelas}; }

    QStringList rotinas, atalhos;
    QSet<QString> registradas;
};

TEST_F(CatalogoMenuTest, EveryScreenKeyIsARoutineOfTheSeedMenuAndEveryRoutineAKnownKey)
{
    const QSet<QString> chaves(rotinas.cbegin(), rotinas.cend());
    const QList<TChaveSemRotina> faltam = ChavesSemRotina(catalogo(), registradas, chaves);
    EXPECT_TRUE(faltam.isEmpty()) << "sem rotina no menu da instalação:\n" << qPrintable(Listar(faltam));

    // Each key once, each shortcut once (the shortcut box opens the first routine it finds), and nothing the
    // dispatcher would answer with "Tela não encontrada".
    EXPECT_EQ(chaves.size(), rotinas.size());
    EXPECT_EQ(QSet<QString>(atalhos.cbegin(), atalhos.cend()).size(), atalhos.size());
    QSet<QString> conhecidas;
    for (const TTelaCatalogo& t : catalogo())
        conhecidas << QString::fromUtf8(t.chave);
    const QHash<QString, QString> itens = ChavesItensMenu();
    for (auto it = itens.cbegin(); it != itens.cend(); ++it)
        conhecidas << it.key();
    for (const QString& chave : rotinas)
        EXPECT_TRUE(conhecidas.contains(chave)) << qPrintable(chave);
}

TEST_F(CatalogoMenuTest, AScreenBuiltUnderANewKeyWithoutItsRoutineIsFound)
{
    std::vector<TTelaCatalogo> plantado = catalogo();
    plantado.push_back({"formplantada", "TFormPlantada", "Tela Plantada", TListaChave::Principal});
    RegistrarClasseTela(QStringLiteral("TFormPlantada"), [] { return new QWidget; });
    const QStringList agora = ClassesTelaRegistradas();
    const QList<TChaveSemRotina> faltam = ChavesSemRotina(plantado, QSet<QString>(agora.cbegin(), agora.cend()),
                                                          QSet<QString>(rotinas.cbegin(), rotinas.cend()));
    ASSERT_EQ(faltam.size(), 1) << qPrintable(Listar(faltam));
    EXPECT_EQ(faltam[0].chave, "formplantada");
    EXPECT_EQ(faltam[0].classe, "TFormPlantada");
    EXPECT_TRUE(faltam[0].construida);
}

} // namespace
} // namespace tavoren::test
