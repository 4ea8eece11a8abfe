// The product listing by address and supplier to the desktop file: golden bytes with A01 and A02 on one page, A09
// then B01 apart, a change of supplier apart, the empty address under an empty aisle, and 54 rows a page.
#include "framework/routines/EventosExportacao.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/stock/UnListPro.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>

namespace tavoren::test {
namespace {

class ListagemProdutosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(30, QStringLiteral("tavoren"));
        EscolherImpressoraArquivo();
        db().exec("insert into par (parcod, pardes) values (70, 'FORNECEDOR RACOES'), (71, 'FORNECEDOR SAL');"
                  "insert into forn (forparcod) values (70), (71);"
                  "insert into marcas (marcascod, marcasdes) values (1, 'BOA') on conflict do nothing;"
                  "insert into depp (deppcod, deppdes) values (1, 'DEP') on conflict do nothing;"
                  "insert into sseg (ssegcod, ssegdes) values (1, 'SACO') on conflict do nothing;"
                  "insert into seg (segcod, segdes) values (1, 'RACAO') on conflict do nothing;");
    }
    void TearDown() override
    {
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // Products `de` to `ate` at the address, of the supplier.
    void produtos(int de, int ate, const char* endereco, int fornecedor)
    {
        db().exec(QStringLiteral("insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem,"
                                 " proncm) select g, 'P' || g, 1, 1, 1, 1, 'UN', '10063021' from generate_series(%1, %2) g;"
                                 "insert into est (estempparcod, estprocod, estend) select 1, g, %3 from generate_series(%1, %2) g;"
                                 "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) select 1, g, %4, 'P'"
                                 " from generate_series(%1, %2) g")
                      .arg(de).arg(ate).arg(endereco ? QStringLiteral("'%1'").arg(QLatin1String(endereco)) : QStringLiteral("null"))
                      .arg(fornecedor)
                      .toUtf8()
                      .constData());
    }
    QByteArray imprimir()
    {
        QPointer<TFormListPro> f = new TFormListPro;
        MostrarAtiva(f);
        respostas.ResponderDialogo(mrOk);
        Achar<QAbstractButton>(f, "tbGerar")->click();
        delete f;
        QFile a(QDir(ObterPastaDesktop()).filePath(QStringLiteral("Listagem de produtos.txt")));
        EXPECT_TRUE(a.open(QIODevice::ReadOnly));
        const QByteArray b = a.readAll();
        a.close();
        a.remove();
        return b;
    }
    ScriptedAnswers respostas;
    AbridorArquivos abridor;
};

TEST_F(ListagemProdutosTest, GroupsByAisleAndSupplierOnPagesOfTheirOwn)
{
    produtos(1, 1, "A01", 70);
    produtos(2, 2, "A02", 70);
    produtos(3, 3, "A09", 70);
    produtos(4, 4, "B01", 70);
    produtos(5, 5, "B02", 71);
    produtos(6, 6, nullptr, 71);
    QByteArray texto = imprimir();
    // The header's time and date are the server's: made fixed for the golden file.
    QString t = QString::fromLatin1(texto);
    t.replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}")), QStringLiteral("dd/mm/aaaa"));
    t.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss"));
    ConferirGolden(t.toLatin1(), CaminhoFonte(TAVOREN_GOLDEN) + QStringLiteral("/ListagemProdutos.txt"));
    // Pages: A01, A02 and A09 together (aisle A, one supplier), B01 apart, B02 of the other supplier apart, the empty
    // address last under an empty aisle.
    const QList<QByteArray> paginas = texto.split('\x0c');
    ASSERT_EQ(paginas.size(), 4);
    EXPECT_TRUE(paginas[0].contains("A01") && paginas[0].contains("A02") && paginas[0].contains("A09"));
    EXPECT_TRUE(paginas[1].contains("B01") && !paginas[1].contains("B02"));
    EXPECT_TRUE(paginas[2].contains("Fornecedor : 71 FORNECEDOR SAL") && paginas[2].contains("B02"));
    EXPECT_TRUE(paginas[3].contains("Rua : \r\n"));
    EXPECT_TRUE(texto.endsWith(QByteArray(143, '=') + "\r\n"));
}

TEST_F(ListagemProdutosTest, APageHolds54Rows)
{
    produtos(1, 60, "C01", 70);
    const QList<QByteArray> paginas = imprimir().split('\x0c');
    ASSERT_EQ(paginas.size(), 2);
    const auto linhasProduto = [](const QByteArray& p) { return int(p.count("_______")); };
    EXPECT_EQ(linhasProduto(paginas[0]), 54);
    EXPECT_EQ(linhasProduto(paginas[1]), 6);
    EXPECT_TRUE(paginas[1].contains("Pagina: 0002"));
}

TEST_F(ListagemProdutosTest, TheRoutineOpensTheScreen)
{
    InstalarTelasFiltrosRelatorio();
    TMenuTeste menu;
    EXPECT_NE(menu.Rotina<TFormListPro>("Listagem de Produtos", "26", "TFormListPro"), nullptr);
}

} // namespace
} // namespace tavoren::test
