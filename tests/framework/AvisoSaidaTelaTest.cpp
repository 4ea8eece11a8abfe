// The notice of a print shown to the clerk covers none of the window's fields: below a window the display has room
// under, over the status line of a maximised one.

#include "framework/data/AvisosSaida.h"
#include "framework/widgets/AvisoSaidaTela.h"
#include "framework/widgets/UnBase.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

class AvisoSaidaTelaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anterior = DefinirExibidorAvisos({});
        InstalarAvisosSaidaTela();
    }
    void TearDown() override
    {
        if (QWidget* faixa = AvisoSaidaVisivel())
            delete faixa;
        DefinirExibidorAvisos(m_anterior);
    }

private:
    TExibidorAvisos m_anterior;
};

// What of the window's fields the strip covers: each field it overlaps, by name.
QStringList Cobertos(QWidget* janela)
{
    QStringList cobertos;
    const QWidget* faixa = AvisoSaidaVisivel();
    if (!faixa)
        return {QStringLiteral("sem aviso")};
    const QRect ocupa(faixa->pos(), faixa->size());
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (e->isVisible() && ocupa.intersects(QRect(e->mapToGlobal(QPoint(0, 0)), e->size())))
            cobertos << e->objectName();
    return cobertos;
}

TEST_F(AvisoSaidaTelaTest, TheNoticeOfAPrintCoversNoneOfTheWindowsFields)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool maximizada : {true, false}) {
        SCOPED_TRACE(maximizada ? "maximised" : "a window with room below it");
        TFormBase tela;
        // A field at the top and one at the foot of the window, just above its status line.
        auto* campos = new QVBoxLayout(tela.AreaCliente());
        for (const char* nome : {"EditPrimeiro", "EditUltimo"}) {
            auto* e = new QLineEdit(tela.AreaCliente());
            e->setObjectName(QString::fromLatin1(nome));
            campos->addWidget(e);
            campos->addStretch();
        }
        delete campos->takeAt(campos->count() - 1);
        if (maximizada) {
            tela.setGeometry(area);
        } else {
            tela.resize(400, 200);
            tela.move(area.left() + 20, area.top() + 20);
        }
        tela.show();
        QApplication::setActiveWindow(&tela);
        QApplication::processEvents();
        AvisarSaida(AvisoArquivoGravado(QStringLiteral("/tmp/um/caminho/bem/comprido/para/o/arquivo/mapa.txt")));
        QApplication::processEvents();
        EXPECT_EQ(Cobertos(&tela), QStringList());
        const QWidget* faixa = AvisoSaidaVisivel();
        ASSERT_NE(faixa, nullptr);
        EXPECT_TRUE(area.contains(QRect(faixa->pos(), faixa->size())));
    }
}

} // namespace
