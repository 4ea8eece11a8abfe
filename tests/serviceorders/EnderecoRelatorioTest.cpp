// The report server's address of a company: from its configuration, every parameter value percent-encoded (an "&"
// inside a value stays the value's), and a company without the server's address refused with where to set it.
#include "tests/support/DatabaseTest.h"

namespace tavoren::test {
namespace {

using EnderecoRelatorioTest = DatabaseTest;

TEST_F(EnderecoRelatorioTest, TheAddressFromTheConfigurationWithItsValuesEncoded)
{
    db().exec("update conf set conf_jasper_ip = '10.0.0.5', conf_jasper_porta = '8080', conf_jasper_caminho = "
              "'/ym_jr/gerar_relatorio/', conf_jasper_banco = 'tavoren' where confempparcod = 1");
    struct Caso {
        const char* relatorio;
        const char* parametros;
        const char* endereco;
    } casos[] = {
        {"ym_cb_mapa_separacao", "P_OPCOD=15",
         "http://10.0.0.5:8080/ym_jr/gerar_relatorio?db=tavoren&relatorio=ym_cb_mapa_separacao&P_OPCOD=15"},
        // A blank and an "&" inside a value, an accent, and a second parameter after it.
        {"tv_rascunho", "P_NOME=A&B C&P_SERVCOD=7",
         "http://10.0.0.5:8080/ym_jr/gerar_relatorio?db=tavoren&relatorio=tv_rascunho&P_NOME=A%26B%20C&P_SERVCOD=7"},
        {"rel", "P_CIDADE=São Paulo", "http://10.0.0.5:8080/ym_jr/gerar_relatorio?db=tavoren&relatorio=rel&P_CIDADE=S%C3%A3o%20Paulo"},
        {"rel", "", "http://10.0.0.5:8080/ym_jr/gerar_relatorio?db=tavoren&relatorio=rel"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select f_retornar_url_jasperreader(1, :0, :1)"),
                                    {QString::fromUtf8(c.relatorio), QString::fromUtf8(c.parametros)})),
                  QString::fromUtf8(c.endereco))
            << c.parametros;

    db().exec("update conf set conf_jasper_ip = '' where confempparcod = 1");
    try {
        db().exec("select f_retornar_url_jasperreader(1, 'rel', '')");
        ADD_FAILURE() << "a company without the server's address";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Os relatórios Jasper não estão configurados no "
                                                                        "sistema.")))
            << e.what();
    }
}

} // namespace
} // namespace tavoren::test
