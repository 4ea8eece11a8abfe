// The makes that tell a sale or an item's discount by the subtotal moved, one table each: a sale worth less than the
// cent the subtotal shows (0,5 × 0,015, which these printers cut to 0,00), and an item's discount of less than a
// cent, whose answer is lost, cut or garbled, are said unknown - never read back as not done and sold or discounted
// again - and the next item's discount lands on that next item.

#include "tests/devices/CupomLinhaRuim.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/DarumaSimulada.h"
#include "tests/support/DataRegisSimulada.h"
#include "tests/support/EpsonSimulada.h"
#include "tests/support/FiscNETSimulada.h"
#include "tests/support/ICashSimulada.h"
#include "tests/support/MecafSimulada.h"
#include "tests/support/NCRSimulada.h"
#include "tests/support/QuattroSimulada.h"
#include "tests/support/SwedaSTXSimulada.h"
#include "tests/support/SwedaSimulada.h"
#include "tests/support/UranoSimulada.h"
#include "tests/support/YancoSimulada.h"

#include <gtest/gtest.h>
#include <QSet>

namespace tavoren::test {
namespace {

using R = TImpressoraSimulada::Resposta;

// `DescontoAParte`: the printer keeps an item's discount apart from its value (else only the value after it).
template <typename Protocolo>
void VendaAbaixoDoCentavo(int Modelo, const QByteArray& Venda, const QString& Aliquota, bool DescontoAParte = true)
{
    for (const auto& f : linharuim::kFalhas) {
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
        b.impressora.FalharResposta(f.tipo, Venda);
        try {
            vender("ARROZ", 0.5, 0.015, 0);
            ADD_FAILURE() << "a sale no read tells reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique se o item \"ARROZ\" foi registrado")))
                << qPrintable(e.Mensagem());
        }
        EXPECT_EQ(b.comandos(QString::fromLatin1(Venda)).size(), 1) << "the sale sent again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), f.tipo == R::Silencio ? 1u : 2u);
        // The operator, told to check, finds it not sold and sells it again.
        if (f.tipo == R::Silencio)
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

// A discount of 0,004 on an item of 8,50: given with its sale, or after it (`Depois`, where the make's sale carries a
// discount of its own or the make gives it as a command apart).
void descontar(TVUVuECF& ecf, bool Depois, const QString& Aliquota)
{
    ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), Aliquota, 1, 8.50, Depois ? 0 : 0.004,
                  QStringLiteral("UN"), QStringLiteral("$"));
    if (Depois)
        ecf.ECF().DescontoAcrescimoItemAnterior(0.004, QStringLiteral("D"), QStringLiteral("$"), 1);
}

// An item's discount worth less than the cent the subtotal shows, its command (`Desconto`'s first bytes) answered
// lost, cut or garbled: said unknown, naming `Verificar`, never read back as not done and given again; the item sold
// once. `Envios`: the times a make's transport sends the same frame again by itself (its sequence tells the printer
// it is the one already done) before its answer is called unclear - each answer fails, and one frame is the discount.
template <typename Protocolo>
void DescontoAbaixoDoCentavo(int Modelo, const QByteArray& Desconto, const QString& Verificar, bool Depois,
                             const std::function<void(TImpressoraSimulada&)>& Preparar = {},
                             const QString& Aliquota = QStringLiteral("T01"), int TimeOut = 0, int Envios = 1)
{
    for (const auto& f : linharuim::kFalhas) {
        SCOPED_TRACE(f.nome);
        TBancadaECF<Protocolo> b(Modelo, false, Preparar);
        b.ecf.SetIntervaloAposComando(0);
        if (TimeOut > 0)
            b.ecf.SetTimeOut(TimeOut);
        b.ecf.Ativar();
        b.ecf.AbreCupom();
        b.impressora.LimparComandos();
        for (int i = 0; i < Envios; ++i)
            b.impressora.FalharResposta(f.tipo, Desconto);
        try {
            descontar(b.ecf, Depois, Aliquota);
            ADD_FAILURE() << "a discount no read tells reported done";
        } catch (const EVUVuECFEstadoIncerto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique ") + Verificar)) << qPrintable(e.Mensagem());
        }
        QSet<QByteArray> quadros;
        const QStringList comandos = b.impressora.Comandos();
        const QList<QByteArray> enviados = b.impressora.Quadros();
        for (qsizetype i = 0; i < comandos.size() && i < enviados.size(); ++i)
            if (comandos[i].startsWith(QString::fromLatin1(Desconto)))
                quadros.insert(enviados[i]);
        EXPECT_EQ(b.comandos(QString::fromLatin1(Desconto)).size(), Envios) << "the discount given again";
        EXPECT_EQ(quadros.size(), 1) << "the discount given again";
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), 1u) << "the item sold once";
    }
}

TEST(VUVuECFVendaAbaixoDoCentavo, DescontoDesconhecidoNuncaDadoDuasVezes)
{
    const QString doItem = QStringLiteral("se o desconto ou acréscimo do item 1 foi registrado");
    const QString itens = QStringLiteral("os itens do cupom");
    const struct {
        const char* nome;
        std::function<void()> correr;
    } casos[] = {
        {"ICash", [&] { DescontoAbaixoDoCentavo<TProtocoloICashSimulado>(ecfICash, "26", doItem, false); }},
        {"NCR",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloNCRSimulado>(
                 ecfNCR, "31:", QStringLiteral("se o desconto ou acréscimo foi lançado no último item"), false);
         }},
        {"Sweda STX",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloSwedaSTXSimulado>(ecfSwedaSTX, "04|", itens, false, [](TImpressoraSimulada& i) {
                 i.AlterarProtocolo<TProtocoloSwedaSTXSimulado>([](auto& p) { p.Registros["H2"] = "000010001SNNS"; });
             });
         }},
        // The Bematech sale carries its own discount, told with the sale by the item counter; the one given after it
        // is the command "]".
        {"Bematech",
         [&] { DescontoAbaixoDoCentavo<TProtocoloBematechSimulado>(ecfBematech, QByteArray(1, 28) + ']', doItem, true); }},
        {"Sweda", [&] { DescontoAbaixoDoCentavo<TProtocoloSwedaSimulado>(ecfSweda, "02", {}, false); }},
        {"Quattro", [&] { DescontoAbaixoDoCentavo<TProtocoloQuattroSimulado>(ecfQuattro, "02", {}, false); }},
        {"Yanco", [&] { DescontoAbaixoDoCentavo<TProtocoloYancoSimulado>(ecfYanco, "18", {}, false); }},
        {"Urano", [&] { DescontoAbaixoDoCentavo<TProtocoloUranoSimulado>(ecfUrano, "030", {}, false); }},
        // The detail-memory printer (the time-out lets the identification's probe find it).
        {"Daruma",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloDarumaSimulado>(ecfDaruma, "\x1c" "F\xca", doItem, true, {},
                                                               QStringLiteral("18"), 8);
         }},
        {"Epson",
         [&] {
             DescontoAbaixoDoCentavo<TProtocoloEpsonSimulado>(
                 ecfEpson, "0A04|0004", QStringLiteral("se o desconto ou acréscimo foi lançado no item"), true, {},
                 QStringLiteral("T01"), 0, 3);
         }},
        {"FiscNET",
         [&] { DescontoAbaixoDoCentavo<TProtocoloFiscNETSimulado>(ecfFiscNET, "AcresceItemFiscal;Cancelar=f", itens, true); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.correr();
    }
}

} // namespace
} // namespace tavoren::test
