// The price table report offscreen: "&Gerar" asks the company's report server (a stand-in on loopback that records
// the request) for "qv_tabpreco_paisagem" with the screen's pairs, for a table of filter cases; no book, a list that
// is no list of codes and no server set are refused with nothing requested.
#include "products/pricing/UnFormTabPreco.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QUrl>
#include <QUrlQuery>

namespace tavoren::test {
namespace {

class FormTabPrecoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        sql("update par set parfan = 'MARIA ADM' where parcod = 30");
        Sessao().Usuario = 30;
        sql(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                           "'/jasper/', conf_jasper_banco = 'tavoren' where confempparcod = 1")
                .arg(servidor.Base())
                .toUtf8()
                .constData());
    }
    void TearDown() override
    {
        Fechar();
        PrecoTeste::TearDown();
    }
    TFormTabPreco* abrir()
    {
        auto* f = new TFormTabPreco;
        Mostrar(f);
        return f;
    }
    // The last request's path and its pairs decoded, "NAME=value" in order.
    QStringList pedido(QString* caminho = nullptr)
    {
        const QList<QByteArray> pedidos = servidor.Pedidos();
        if (pedidos.isEmpty())
            return {};
        const QUrl u(QString::fromLatin1(pedidos.last()));
        if (caminho)
            *caminho = u.path();
        QStringList pares;
        for (const auto& [nome, valor] : QUrlQuery(u).queryItems(QUrl::FullyDecoded))
            pares << nome + u'=' + valor;
        return pares;
    }
    ServidorHTTPTeste servidor;
};

TEST_F(FormTabPrecoTest, TheRequestCarriesTheChosenFilters)
{
    const QString estoque =
        QStringLiteral("P_PROD_SEM_ESTOQUE= and ((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)>0) ");
    struct Caso {
        const char* fornecedor;   // typed code, or "VÁRIOS" with the list below
        const char* lista;
        const char* departamento;
        int agrupamento, canal, formato;
        bool contribuinte, semEstoque;
        QStringList esperado;      // after formato and P_USU
    };
    const Caso casos[] = {
        {"", "", "", 0, 0, 1, true, false,
         {"P_EMPCOD=1", "P_GRUPO=1", "P_LP_COD=1", "P_CANAL=TL", estoque}},
        {"VÁRIOS", "20,21", "1", 1, 1, 0, false, false,
         {"P_FORNCOD=20,21", "P_DEPPCOD=1", "P_EMPCOD=1", "P_GRUPO=2", "P_LP_COD=1", "P_NCONTR=S", "P_CANAL=BL",
          estoque}},
        {"20", "", "", 2, 2, 2, true, true, {"P_FORNCOD=20", "P_EMPCOD=1", "P_GRUPO=3", "P_LP_COD=1", "P_CANAL=AV"}},
    };
    static const char* const formatos[] = {"html", "pdf", "xls"};
    auto* f = abrir();
    EXPECT_EQ(f->Formato(), 1) << "PDF at start";
    EXPECT_TRUE(f->checkContribuinte->isChecked());
    EXPECT_FALSE(f->CheckSemEstoque->isChecked());
    for (const Caso& c : casos) {
        f->EditLP->setText(QStringLiteral("1"));
        f->EditForn->setText(QString::fromUtf8(c.fornecedor));
        f->EditForDes->setText(QString::fromLatin1(c.lista));
        f->EditDeppCod->setText(QString::fromLatin1(c.departamento));
        f->cbAgrupamento->setCurrentIndex(c.agrupamento);
        achar<QRadioButton>(QStringLiteral("RgCanal_%1").arg(c.canal).toLatin1().constData())->setChecked(true);
        f->EscolherFormato(c.formato);
        f->checkContribuinte->setChecked(c.contribuinte);
        f->CheckSemEstoque->setChecked(c.semEstoque);
        const qsizetype antes = servidor.Pedidos().size();
        respostas.AceitarAvisos(); // the stand-in's 404 shown by the report window
        clicar("tbImprimir");
        // The report window fetches the page while the program goes on.
        TProgramaExternoDuplo::Aguardar([&] { return servidor.Pedidos().size() > antes; });
        ASSERT_EQ(servidor.Pedidos().size(), antes + 1) << c.fornecedor;
        QString caminho;
        EXPECT_EQ(pedido(&caminho), QStringList({QStringLiteral("db=tavoren"), QStringLiteral("relatorio=qv_tabpreco_paisagem"),
                                                 QStringLiteral("formato=") + QLatin1String(formatos[c.formato]),
                                                 QStringLiteral("P_USU=MARIA ADM")}) +
                                        c.esperado)
            << c.fornecedor;
        EXPECT_EQ(caminho, QStringLiteral("/jasper"));
    }
    // The condition's blanks and parentheses travel encoded: the address is one request target.
    EXPECT_TRUE(servidor.Pedidos().first().contains("P_PROD_SEM_ESTOQUE=%20and%20%28%28estqtde"));
}

TEST_F(FormTabPrecoTest, RefusalsRequestNothing)
{
    auto* f = abrir();
    // No book.
    respostas.Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o livro de preço"));
    EXPECT_EQ(respostas.Ultima().tipo, quint8(tmAdvertencia));
    // A list of codes that is not one.
    f->EditLP->setText(QStringLiteral("1"));
    f->EditForn->setText(QStringLiteral("VÁRIOS"));
    f->EditForDes->setText(QStringLiteral("20,21) or (1=1"));
    respostas.Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe códigos válidos em \"Fornecedor\"."));
    // No server set.
    f->EditForn->clear();
    sql("update conf set conf_jasper_ip = ' ' where confempparcod = 1");
    respostas.Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Os relatórios Jasper não estão configurados no sistema.")));
    // An address the server's fields make no address of.
    sql("update conf set conf_jasper_ip = 'servidor de relatorios' where confempparcod = 1");
    respostas.Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O relatório não foi aberto: o endereço do "
                                                                      "servidor de relatórios")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(servidor.Pedidos().isEmpty());
}

} // namespace
} // namespace tavoren::test
