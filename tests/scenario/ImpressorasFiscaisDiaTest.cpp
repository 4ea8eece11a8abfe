// One desk day on every make of fiscal printer, each on the simulated printer of its protocol on a pseudo-terminal,
// driven through the fiscal printer component as the desks drive it: two coupons sold and paid, a third sold and then
// cancelled, an X reading and a Z. Then the printer's books: its grand total is the day's coupons (a cancelled coupon
// stays in it, as the fiscal memory keeps every value registered and counts the cancellation apart), the Z's gross
// sales are the same, its sales per rate those of the coupons still standing, the component reads back the grand
// total the printer holds, and the month's records 60 made from its memory carry that day and are read into the
// fiscal books' tables by the program's Sintegra import. Each make's paper roll and records 60 are kept in the run's
// artefacts folder.

#include "devices/VUVuECF.h"
#include "fiscalbooks/printerimports/UnImportacaoSintegraECF.h"
#include "framework/data/EventosConsulta.h"
#include "tests/devices/BancadaECF.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/DarumaSimulada.h"
#include "tests/support/DataRegisSimulada.h"
#include "tests/support/EpsonSimulada.h"
#include "tests/support/EscECFSimulada.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/FiscNETSimulada.h"
#include "tests/support/ICashSimulada.h"
#include "tests/support/MecafSimulada.h"
#include "tests/support/NCRSimulada.h"
#include "tests/support/QuattroSimulada.h"
#include "tests/support/SchalterSimulada.h"
#include "tests/support/SwedaSTXSimulada.h"
#include "tests/support/SwedaSimulada.h"
#include "tests/support/UranoSimulada.h"
#include "tests/support/YancoSimulada.h"
#include "tests/scenario/dia/MesDistribuidora.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace tavoren::test {
namespace {

// A make as its desks use it: the rate index of its items and its cash payment code.
struct TMarca {
    const char* nome;
    int modelo;
    const char* aliquota;
    const char* forma;
};

// What the day left in the printer, and what went wrong on the way ("(nada)" for each step that raised nothing).
struct TDia {
    QStringList falhas;
    TEstadoImpressoraSimulada antes, depois;
    double grandeTotalLido = 0;
    QByteArray sintegra;
};

struct TCupomDia {
    double quantidade, preco;
};
// The coupons of the day: 2 × 10,50 + 1 × 7,30 (28,30), 1 × 5,00, and 3 × 2,50 (7,50), the last one cancelled.
constexpr double kVendidos = 28.30 + 5.00 + 7.50;
constexpr double kCancelado = 7.50;

template <typename Protocolo>
TDia DiaDeCaixa(const TMarca& m, const std::function<void(TImpressoraSimulada&)>& preparar = {})
{
    TDia d;
    TBancadaECF<Protocolo> b(m.modelo, true, preparar);
    d.antes = b.impressora.Estado();
    auto passo = [&](const char* nome, const std::function<void()>& f) {
        const QString r = MensagemFalha(f);
        if (r != u"(nada)")
            d.falhas << QString::fromUtf8(nome) + QStringLiteral(": ") + r;
    };
    const QString aliquota = QString::fromLatin1(m.aliquota), forma = QString::fromLatin1(m.forma);
    const QList<QList<TCupomDia>> cupons = {{{2, 10.5}, {1, 7.3}}, {{1, 5}}, {{3, 2.5}}};
    int n = 0;
    for (const auto& itens : cupons) {
        ++n;
        passo("cupom", [&] {
            b.ecf.AbreCupom();
            int codigo = 7890;
            double total = 0;
            for (const TCupomDia& i : itens) {
                ++codigo;
                b.ecf.VendeItem(QString::number(codigo), QStringLiteral("PRODUTO %1").arg(codigo), aliquota,
                                i.quantidade, i.preco);
                total += std::round(i.quantidade * i.preco * 100) / 100;
            }
            b.ecf.SubtotalizaCupom(0);
            b.ecf.EfetuaPagamento(forma, total);
            b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
        });
    }
    passo("cancelamento do último cupom", [&] { b.ecf.CancelaCupom(); });
    passo("leitura X", [&] { b.ecf.LeituraX(); });
    passo("redução Z", [&] { b.ecf.ReducaoZ(); });
    passo("grande total lido", [&] { d.grandeTotalLido = b.ecf.GrandeTotal(); });
    d.depois = b.impressora.Estado();
    const QDate dia = d.depois.ReducoesMemoria.empty() ? QDate() : d.depois.ReducoesMemoria.back().Dia;
    if (dia.isValid())
        d.sintegra = SintegraImpressora(d.depois, dia.month(), dia.year());
    return d;
}

QString Reais(double v) { return QString::number(v, 'f', 2); }

// The sum of the values of one kind of record 60 ("60A" of a rate, or the 60M's gross sales).
double Soma60(const QByteArray& arquivo, const QString& tipo, const std::function<bool(const QString&)>& filtro,
              int inicio, int largura)
{
    double s = 0;
    for (const QByteArray& l : arquivo.split('\n')) {
        const QString linha = QString::fromLatin1(l).trimmed();
        if (linha.startsWith(tipo) && filtro(linha))
            s += linha.mid(inicio, largura).toLongLong() / 100.0;
    }
    return s;
}

class ImpressorasFiscaisDia : public CadastroTest {
protected:
    // The records read by the program's import of the printer's monthly file, in its transaction (rolled back):
    // "gross sales/grand total" of the 60M, the 60A's sum, and the 60I lines.
    QString importado(const QByteArray& sintegra)
    {
        QTemporaryDir pasta;
        QFile f(pasta.filePath(QStringLiteral("sintegra.txt")));
        if (!f.open(QIODevice::WriteOnly))
            return QStringLiteral("(arquivo)");
        f.write(sintegra);
        f.close();
        dbkuo().StartTransaction();
        QString r;
        try {
            LerArquivoSintegra(dbkuo(), f.fileName(), TVarianteSintegra::Impressora);
            r = AbrirConsultaValor(
                    QStringLiteral("select (select string_agg(sint60m_valorvendabruta || '/' || sint60m_totalgeral, ',') "
                                   "from sint60m) || ' ' || (select sum(sint60a_totalparcial) from sint60a) || ' ' || "
                                   "(select count(*) from sint60i)"))
                    .toString();
        } catch (const std::exception& e) {
            r = QString::fromUtf8(e.what());
        }
        dbkuo().Rollback();
        return r;
    }
};

TEST_F(ImpressorasFiscaisDia, UmDiaDeCaixaEmCadaMarca)
{
    using SX = TProtocoloSwedaSTXSimulado;
    const auto stx = [](TImpressoraSimulada& i) {
        i.AlterarProtocolo<SX>([](SX& p) { p.Registros["H2"] = "000010001SNNS"; });
    };
    struct Caso {
        TMarca marca;
        std::function<TDia(const TMarca&)> dia;
    };
    const Caso casos[] = {
        {{"Bematech", ecfBematech, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloBematechSimulado>(m); }},
        {{"Daruma", ecfDaruma, "18", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloDarumaSimulado>(m); }},
        {{"Epson", ecfEpson, "18", "1"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloEpsonSimulado>(m); }},
        {{"ESC/ECF", ecfEscECF, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloEscECFSimulado>(m); }},
        {{"Sweda", ecfSweda, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloSwedaSimulado>(m); }},
        {{"Sweda STX", ecfSwedaSTX, "T01", "01"},
         [stx](const TMarca& m) { return DiaDeCaixa<TProtocoloSwedaSTXSimulado>(m, stx); }},
        {{"FiscNET", ecfFiscNET, "T01", "-2"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloFiscNETSimulado>(m); }},
        {{"NCR", ecfNCR, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloNCRSimulado>(m); }},
        {{"DataRegis", ecfDataRegis, "T01", "00"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloDataRegisSimulado>(m); }},
        {{"Quattro", ecfQuattro, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloQuattroSimulado>(m); }},
        {{"Schalter", ecfSchalter, "T01", "00"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloSchalterSimulado>(m); }},
        {{"Mecaf", ecfMecaf, "T01", "00"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloMecafSimulado>(m); }},
        {{"ICash", ecfICash, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloICashSimulado>(m); }},
        {{"Urano", ecfUrano, "T01", "00"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloUranoSimulado>(m); }},
        {{"Yanco", ecfYanco, "T01", "01"}, [](const TMarca& m) { return DiaDeCaixa<TProtocoloYancoSimulado>(m); }},
    };
    const QDir artefatos(cenario::PastaArtefatosExecucao(QStringLiteral("artefatos-impressoras")));
    std::printf("Artefatos em %s:\n", qPrintable(artefatos.path()));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marca.nome);
        const TDia d = c.dia(c.marca);
        EXPECT_EQ(d.falhas, QStringList());
        const TEstadoImpressoraSimulada& e = d.depois;
        const QString marca = QString::fromLatin1(c.marca.nome).toLower().replace(
            QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        const std::pair<QString, QByteArray> guardados[] = {
            {QStringLiteral("bobina-%1.txt").arg(marca), (BobinaImpressora(e).join(u'\n') + u'\n').toUtf8()},
            {QStringLiteral("sintegra-60-%1.txt").arg(marca), d.sintegra}};
        for (const auto& [nome, conteudo] : guardados) {
            QFile f(artefatos.filePath(nome));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size())
                << qPrintable(f.fileName());
        }
        std::printf("%s\n", qPrintable(QStringLiteral("bobina-%1.txt: a bobina do dia pela memória (cupons, cancelamento, "
                                                      "redução Z) e o que o protocolo imprimiu; sintegra-60-%1.txt: os "
                                                      "registros 60 da memória")
                                           .arg(marca)));
        // Three coupons closed, one cancelled afterwards; the grand total holds all three.
        EXPECT_EQ(e.CuponsFechados - d.antes.CuponsFechados, 3);
        EXPECT_EQ(Reais(e.GrandeTotal - d.antes.GrandeTotal), Reais(kVendidos));
        EXPECT_EQ(Reais(d.grandeTotalLido), Reais(e.GrandeTotal));
        int cancelados = 0;
        double cupons = 0;
        for (const auto& cupom : e.CuponsMemoria) {
            cupons += cupom.Total;
            cancelados += cupom.Cancelado;
        }
        EXPECT_EQ(Reais(cupons), Reais(kVendidos));
        EXPECT_EQ(cancelados, 1);
        if (e.ReducoesMemoria.size() != 1) {
            ADD_FAILURE() << e.ReducoesMemoria.size() << " reduções Z na memória";
            continue;
        }
        const auto& z = e.ReducoesMemoria.back();
        EXPECT_EQ(Reais(z.VendaBruta), Reais(kVendidos));
        EXPECT_EQ(Reais(z.GrandeTotal), Reais(e.GrandeTotal));
        double porAliquota = 0;
        for (const auto& [aliquota, v] : z.Aliquotas)
            porAliquota += v;
        EXPECT_EQ(Reais(porAliquota), Reais(kVendidos - kCancelado));
        EXPECT_EQ(e.CRZ - d.antes.CRZ, 1);
        // The month's records 60 from the printer's memory: the Z's gross sales and grand total in the 60M, the
        // rates' totals and the cancelled coupon in its 60A.
        const auto todas = [](const QString&) { return true; };
        EXPECT_EQ(Reais(Soma60(d.sintegra, QStringLiteral("60M"), todas, 57, 16)), Reais(kVendidos));
        EXPECT_EQ(Reais(Soma60(d.sintegra, QStringLiteral("60M"), todas, 73, 16)), Reais(e.GrandeTotal));
        const auto canc = [](const QString& l) { return l.mid(31, 4) == u"CANC"; };
        EXPECT_EQ(Reais(Soma60(d.sintegra, QStringLiteral("60A"), canc, 35, 12)), Reais(kCancelado));
        EXPECT_EQ(Reais(Soma60(d.sintegra, QStringLiteral("60A"), [&](const QString& l) { return !canc(l); }, 35, 12)),
                  Reais(kVendidos - kCancelado));
        // The same file read by the program: the Z's day, all its coupons' 60A, the four items sold.
        EXPECT_EQ(importado(d.sintegra),
                  QStringLiteral("%1/%2 %1 4").arg(Reais(kVendidos), Reais(e.GrandeTotal)));
        std::printf("%-10s COO %d, CRZ %d, grande total %s, venda bruta do Z %s, %d registros 60\n", c.marca.nome,
                    e.COO, e.CRZ, qPrintable(Reais(e.GrandeTotal)), qPrintable(Reais(z.VendaBruta)),
                    int(d.sintegra.count('\n')));
    }
}

} // namespace
} // namespace tavoren::test
