// The makes that tell a sale by the subtotal risen (ICash, Yanco, Urano), one table: a sale worth less than the
// cent the subtotal shows (0,5 × 0,015, which these printers cut to 0,00) whose answer is lost, cut or garbled is
// said unknown - never read back as not done and sold again - and the next item's discount lands on that next item.

#include "tests/devices/BancadaECF.h"
#include "tests/support/ICashSimulada.h"
#include "tests/support/UranoSimulada.h"
#include "tests/support/YancoSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using R = TImpressoraSimulada::Resposta;

template <typename Protocolo>
void VendaAbaixoDoCentavo(int Modelo, const QByteArray& Venda, const QString& Aliquota)
{
    const struct {
        R::Tipo falha;
        const char* nome;
    } falhas[] = {{R::Perdida, "perdida depois"}, {R::Cortada, "cortada"}, {R::Ilegivel, "ilegivel"}, {R::Silencio, "perdida antes"}};
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.nome);
        TBancadaECF<Protocolo> b(Modelo);
        b.ecf.SetIntervaloAposComando(0);
        b.protocolo([](Protocolo& p) { p.Trunca = true; });
        b.ecf.AbreCupom();
        const auto vender = [&](const char* Descricao, double Qtd, double Preco, double Desconto) {
            b.ecf.VendeItem(QStringLiteral("7891"), QLatin1String(Descricao), Aliquota, Qtd, Preco, Desconto,
                            QStringLiteral("UN"), QStringLiteral("$"));
        };
        b.impressora.LimparComandos();
        b.impressora.FalharResposta(f.falha, Venda);
        try {
            vender("ARROZ", 0.5, 0.015, 0);
            ADD_FAILURE() << "a sale no read tells reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique se o item \"ARROZ\" foi registrado")))
                << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.comandos(QString::fromLatin1(Venda)).size(), 1) << "the sale sent again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), f.falha == R::Silencio ? 0u : 1u);
        // The operator, told to check, finds it not sold and sells it again.
        if (f.falha == R::Silencio)
            vender("ARROZ", 0.5, 0.015, 0);
        vender("FEIJAO", 1, 8.50, 1.00);
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.ItensCupom.size(), 2u) << "each item sold once";
        EXPECT_NEAR(e.ItensCupom[0].Desconto, 0, 0.001);
        EXPECT_NEAR(e.ItensCupom[1].Desconto, 1.00, 0.001) << "the discount on the item it was given with";
        EXPECT_NEAR(e.ItensCupom[1].Valor, 7.50, 0.001);
    }
}

TEST(VUVuECFVendaAbaixoDoCentavo, DesconhecidaNuncaVendidaDuasVezes)
{
    const struct {
        const char* nome;
        std::function<void()> correr;
    } casos[] = {
        {"ICash", [] { VendaAbaixoDoCentavo<TProtocoloICashSimulado>(ecfICash, "21", QStringLiteral("T01")); }},
        {"Yanco", [] { VendaAbaixoDoCentavo<TProtocoloYancoSimulado>(ecfYanco, "14", QStringLiteral("T01")); }},
        {"Urano", [] { VendaAbaixoDoCentavo<TProtocoloUranoSimulado>(ecfUrano, "01", QStringLiteral("T01")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.correr();
    }
}

} // namespace
} // namespace tavoren::test
