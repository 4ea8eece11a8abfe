// The makes that tell a sale by the subtotal risen (ICash, Yanco, Urano), one table: a sale worth less than the
// cent the subtotal shows (0,5 × 0,015, which these printers cut to 0,00) whose answer is lost, cut or garbled is
// said unknown - never read back as not done and sold again - and the next item's discount lands on that next item.
// And the makes that tell an item's discount by the subtotal moved, one table: a discount below the cent said
// unknown, never given twice.

#include "tests/devices/CupomLinhaRuim.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/ICashSimulada.h"
#include "tests/support/NCRSimulada.h"
#include "tests/support/SwedaSTXSimulada.h"
#include "tests/support/UranoSimulada.h"
#include "tests/support/YancoSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

using R = TImpressoraSimulada::Resposta;

template <typename Protocolo>
void VendaAbaixoDoCentavo(int Modelo, const QByteArray& Venda, const QString& Aliquota)
{
    for (const auto& f : linharuim::kFalhas) {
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
        b.impressora.FalharResposta(f.tipo, Venda);
        try {
            vender("ARROZ", 0.5, 0.015, 0);
            ADD_FAILURE() << "a sale no read tells reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique se o item \"ARROZ\" foi registrado")))
                << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.comandos(QString::fromLatin1(Venda)).size(), 1) << "the sale sent again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), f.tipo == R::Silencio ? 0u : 1u);
        // The operator, told to check, finds it not sold and sells it again.
        if (f.tipo == R::Silencio)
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

// An item's discount worth less than the cent the subtotal shows (0,004 off 8,50), its answer lost, cut or garbled:
// said unknown, never read back as not done and given again; the item sold once.
template <typename Protocolo>
void DescontoAbaixoDoCentavo(int Modelo, const QByteArray& Desconto, const QString& Verificar,
                             const std::function<void(TVUVuECF&)>& Descontar,
                             const std::function<void(TImpressoraSimulada&)>& Preparar = {})
{
    for (const auto& f : linharuim::kFalhas) {
        SCOPED_TRACE(f.nome);
        TBancadaECF<Protocolo> b(Modelo, true, Preparar);
        b.ecf.SetIntervaloAposComando(0);
        b.ecf.AbreCupom();
        b.impressora.LimparComandos();
        b.impressora.FalharResposta(f.tipo, Desconto);
        try {
            Descontar(b.ecf);
            ADD_FAILURE() << "a discount no read tells reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique ") + Verificar)) << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.comandos(QString::fromLatin1(Desconto)).size(), 1) << "the discount sent again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), 1u) << "the item sold once";
    }
}

TEST(VUVuECFVendaAbaixoDoCentavo, DescontoDesconhecidoNuncaDadoDuasVezes)
{
    const auto vender = [](TVUVuECF& ecf, double Desconto) {
        ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 8.50, Desconto,
                      QStringLiteral("UN"), QStringLiteral("$"));
    };
    const auto comDesconto = [vender](TVUVuECF& ecf) { vender(ecf, 0.004); };
    const struct {
        const char* nome;
        std::function<void()> correr;
    } casos[] = {
        {"ICash",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloICashSimulado>(
                 ecfICash, "26", QStringLiteral("se o desconto ou acréscimo do item 1 foi registrado"), comDesconto);
         }},
        {"NCR",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloNCRSimulado>(
                 ecfNCR, "31:", QStringLiteral("se o desconto ou acréscimo foi lançado no último item"), comDesconto);
         }},
        {"Sweda STX",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloSwedaSTXSimulado>(
                 ecfSwedaSTX, "04|", QStringLiteral("os itens do cupom"), comDesconto, [](TImpressoraSimulada& i) {
                     i.AlterarProtocolo<TProtocoloSwedaSTXSimulado>([](auto& p) { p.Registros["H2"] = "000010001SNNS"; });
                 });
         }},
        // The Bematech sale carries its own discount, told with the sale by the item counter; the one given after it
        // is the command "]".
        {"Bematech",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloBematechSimulado>(
                 ecfBematech, QByteArray(1, 28) + ']', QStringLiteral("se o desconto ou acréscimo do item 1 foi registrado"),
                 [vender](TVUVuECF& ecf) {
                     vender(ecf, 0);
                     ecf.ECF().DescontoAcrescimoItemAnterior(0.004, QStringLiteral("D"), QStringLiteral("$"), 1);
                 });
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.correr();
    }
}

} // namespace
} // namespace tavoren::test
