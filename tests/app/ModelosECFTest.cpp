// Where a clerk attaches a fiscal printer, every model the program drives is offered, the virtual printer among
// them: the fiscal printer utility's "Tipo" list (Daruma and Bematech where the stored choice always had them) and
// the printer register's model, which still takes the machine's own model name.

#include "devices/VUVuECF.h"
#include "devices/ecfutilities/UnFormECFUtil.h"
#include "devices/ecfutilities/UnFormMaqECF.h"
#include "framework/data/ValoresRegistro.h"
#include "tests/support/CadastroTest.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class ModelosECFTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
            guardados << LerValorRegistro(QLatin1String(v));
    }
    void TearDown() override
    {
        int i = 0;
        for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
            GravarValorRegistro(QLatin1String(v), guardados.value(i++));
        CadastroTest::TearDown();
    }
    QStringList guardados;
};

TEST_F(ModelosECFTest, EveryDrivenModelIsOfferedTheVirtualOneIncluded)
{
    const QList<TModeloECFOferecido> modelos = ModelosECFOferecidos();
    QStringList nomes;
    for (const TModeloECFOferecido& m : modelos)
        nomes << m.Nome;
    // Every fiscal model of the enumeration, each once and found again by its name (any case).
    for (int modelo = ecfBematech; modelo <= ecfECFVirtual; ++modelo) {
        const auto achado = std::find_if(modelos.cbegin(), modelos.cend(),
                                         [&](const TModeloECFOferecido& m) { return m.Modelo == modelo; });
        ASSERT_NE(achado, modelos.cend()) << NomeModeloECF(modelo).toStdString();
        EXPECT_EQ(ModeloECFPorNome(QStringLiteral(" ") + achado->Nome.toUpper()), modelo) << achado->Nome.toStdString();
    }
    EXPECT_EQ(nomes.removeDuplicates(), 0);
    EXPECT_EQ(ModeloECFPorNome(QStringLiteral("MP-4000 TH FI")), ecfNenhum);

    // The utility lists them all, the two of the stored choice first, and drives the one chosen.
    {
        TFormECFUtil u;
        QStringList tipos;
        for (int i = 0; i < u.cbTipo->count(); ++i)
            tipos << u.cbTipo->itemText(i);
        EXPECT_EQ(tipos.mid(0, 2), (QStringList{QStringLiteral("Daruma"), QStringLiteral("Bematech")}));
        for (const QString& n : nomes)
            EXPECT_TRUE(tipos.contains(n)) << n.toStdString();
        const struct {
            const char* tipo;
            TVUVuECFModelo modelo;
        } casos[] = {
            {"Daruma", ecfDaruma}, {"Epson", ecfEpson}, {"ECF Virtual", ecfECFVirtual}, {"Bematech", ecfBematech}};
        for (const auto& c : casos) {
            u.cbTipo->setCurrentIndex(u.cbTipo->findText(QString::fromLatin1(c.tipo)));
            EXPECT_EQ(u.ModeloEscolhido(), c.modelo) << c.tipo;
        }
        // The virtual printer needs no port: chosen, it is driven at once.
        u.cbTipo->setCurrentIndex(u.cbTipo->findText(QStringLiteral("ECF Virtual")));
        u.PrepararECF();
        EXPECT_EQ(u.VUVuECF1.Modelo(), ecfECFVirtual);
        EXPECT_TRUE(u.VUVuECF1.Ativo());
        u.VUVuECF1.Desativar();
    }

    // The register's model offers them as the clerk types.
    TFormMaqECF f;
    auto* modelo = f.findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
    ASSERT_NE(modelo, nullptr);
    ASSERT_NE(modelo->completer(), nullptr);
    QStringList oferecidos;
    QAbstractItemModel* m = modelo->completer()->model();
    for (int i = 0; i < m->rowCount(); ++i)
        oferecidos << m->index(i, 0).data().toString();
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("ECF VIRTUAL"))) << oferecidos.join(u',').toStdString();
    EXPECT_EQ(oferecidos.size(), nomes.size());
}

} // namespace
} // namespace tavoren::test
