// The Cappta client's entry against the library's doubles (whole, and lacking one name), which count their loads.

#include "DuplosTEF.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ImpressoraTEF;

namespace {

class TEFCapptaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TAVOREN_CAPPTA_CARGAS", QFile::encodeName(cargasArquivo()));
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.TEFCappta.PathDLL = tavoren::test::CaminhoCompilacao(TAVOREN_CAPPTA_DUPLO);
    }
    void TearDown() override
    {
        tef.TEFCappta.DesInicializar();
        qunsetenv("TAVOREN_CAPPTA_CARGAS");
    }
    QString cargasArquivo() const { return pasta.filePath(QStringLiteral("cargas.txt")); }
    int cargas() const
    {
        QFile f(cargasArquivo());
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
};

TEST_F(TEFCapptaTest, ALibraryLackingOneNameCannotBeActivated)
{
    tef.TEFCappta.PathDLL = tavoren::test::CaminhoCompilacao(TAVOREN_CAPPTA_INCOMPLETO);
    try {
        tef.Inicializar(gpCappta);
        FAIL();
    } catch (const EVUVuTEFDErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Erro ao carregar a função:ReimprimirUltimoCupom de: Cappta.Gp.Api.Com.dll"));
    }
    EXPECT_FALSE(tef.TEFCappta.Inicializado());
    EXPECT_FALSE(tef.TEFCappta.Carregada());
}

TEST_F(TEFCapptaTest, ActivatingTwiceLoadsOnceAndReactivatingReloads)
{
    tef.Inicializar(gpCappta);
    tef.Inicializar(gpCappta);
    EXPECT_TRUE(tef.TEFCappta.Inicializado());
    EXPECT_EQ(cargas(), 1);
    tef.DesInicializar(gpCappta);
    EXPECT_FALSE(tef.TEFCappta.Carregada());
    tef.Inicializar(gpCappta);
    EXPECT_EQ(cargas(), 2);
}

TEST_F(TEFCapptaTest, PaymentOperationsAreRefusedWithAMessage)
{
    tef.Inicializar(gpCappta);
    const std::function<void()> operacoes[] = {
        [this] { tef.TEFCappta.CRT(10, QStringLiteral("01")); },
        [this] { tef.TEFCappta.ADM(); },
        [this] { tef.TEFCappta.CHQ(10, QStringLiteral("01"), {}, {}); },
        [this] { tef.TEFCappta.CNC(); },
    };
    for (const auto& o : operacoes) {
        try {
            o();
            ADD_FAILURE();
        } catch (const EVUVuTEFDErro& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("O cliente Cappta não oferece a operação ")));
        }
    }
    EXPECT_TRUE(tef.TEFCappta.ArqReq().isEmpty());
}

} // namespace
