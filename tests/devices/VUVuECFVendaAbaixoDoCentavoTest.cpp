// The makes that tell a sale or an item's discount by the subtotal moved, one table each: a sale worth less than the
// cent the subtotal shows (0,5 × 0,015, which these printers cut to 0,00), and an item's discount of less than a
// cent, whose answer is lost, cut or garbled, are said unknown - never read back as not done and sold or discounted
// again - and the next item's discount lands on that next item.

#include "tests/devices/BancadaECF.h"
#include "tests/support/DataRegisSimulada.h"
#include "tests/support/ICashSimulada.h"
#include "tests/support/MecafSimulada.h"
#include "tests/support/QuattroSimulada.h"
#include "tests/support/SwedaSimulada.h"
#include "tests/support/UranoSimulada.h"
#include "tests/support/YancoSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using R = TImpressoraSimulada::Resposta;

const struct {
    R::Tipo falha;
    const char* nome;
} kFalhas[] = {{R::Perdida, "perdida depois"}, {R::Cortada, "cortada"}, {R::Ilegivel, "ilegivel"}, {R::Silencio, "perdida antes"}};

// `DescontoAParte`: the printer keeps an item's discount apart from its value (else only the value after it).
template <typename Protocolo>
void VendaAbaixoDoCentavo(int Modelo, const QByteArray& Venda, const QString& Aliquota, bool DescontoAParte = true)
{
    for (const auto& f : kFalhas) {
        SCOPED_TRACE(f.nome);
        TBancadaECF<Protocolo> b(Modelo);
        b.ecf.SetIntervaloAposComando(0);
        b.protocolo([](Protocolo& p) { p.Trunca = true; });
        const auto vender = [&](const char* Descricao, double Qtd, double Preco, double Desconto) {
            b.ecf.VendeItem(QStringLiteral("7891"), QLatin1String(Descricao), Aliquota, Qtd, Preco, Desconto,
                            QStringLiteral("UN"), QStringLiteral("$"));
        };
        // An item before, so the sale below the cent is no coupon's first (which a printer may tell by its state).
        b.ecf.AbreCupom();
        vender("CAFE", 1, 5.00, 0);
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
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), f.falha == R::Silencio ? 1u : 2u);
        // The operator, told to check, finds it not sold and sells it again.
        if (f.falha == R::Silencio)
            vender("ARROZ", 0.5, 0.015, 0);
        vender("FEIJAO", 1, 8.50, 1.00);
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.ItensCupom.size(), 3u) << "each item sold once";
        EXPECT_NEAR(e.ItensCupom[1].Desconto, 0, 0.001);
        if (DescontoAParte) {
            EXPECT_NEAR(e.ItensCupom[2].Desconto, 1.00, 0.001) << "the discount on the item it was given with";
        }
        EXPECT_NEAR(e.ItensCupom[2].Valor, 7.50, 0.001);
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
        {"Mecaf", [] { VendaAbaixoDoCentavo<TProtocoloMecafSimulado>(ecfMecaf, "11", QStringLiteral("T01")); }},
        {"DataRegis", [] { VendaAbaixoDoCentavo<TProtocoloDataRegisSimulado>(ecfDataRegis, "a", QStringLiteral("T01"), false); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.correr();
    }
}

// An item's discount of 0,004, its command (`Desconto`'s first bytes) answered badly: unknown, given once.
template <typename Protocolo>
void DescontoAbaixoDoCentavo(int Modelo, const QByteArray& Desconto)
{
    for (const auto& f : kFalhas) {
        SCOPED_TRACE(f.nome);
        TBancadaECF<Protocolo> b(Modelo);
        b.ecf.SetIntervaloAposComando(0);
        b.ecf.AbreCupom();
        b.impressora.FalharResposta(f.falha, Desconto);
        EXPECT_THROW(b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00, 0.004,
                                     QStringLiteral("UN"), QStringLiteral("$")),
                     EVUVuECFEstadoIncerto);
        EXPECT_EQ(b.comandos(QString::fromLatin1(Desconto)).size(), 1) << "the discount given again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), 1u) << "the item sold once";
    }
}

TEST(VUVuECFVendaAbaixoDoCentavo, DescontoDesconhecidoNuncaDadoDuasVezes)
{
    const struct {
        const char* nome;
        std::function<void()> correr;
    } casos[] = {
        {"Sweda", [] { DescontoAbaixoDoCentavo<TProtocoloSwedaSimulado>(ecfSweda, "02"); }},
        {"Quattro", [] { DescontoAbaixoDoCentavo<TProtocoloQuattroSimulado>(ecfQuattro, "02"); }},
        {"Yanco", [] { DescontoAbaixoDoCentavo<TProtocoloYancoSimulado>(ecfYanco, "18"); }},
        {"Urano", [] { DescontoAbaixoDoCentavo<TProtocoloUranoSimulado>(ecfUrano, "030"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.correr();
    }
}

} // namespace
} // namespace tavoren::test
