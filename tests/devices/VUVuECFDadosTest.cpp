// The fiscal printer's tables, consumer, daily closing data and footer data.

#include "devices/VUVuECFDados.h"

#include "framework/data/ConversionError.h"

#include <gtest/gtest.h>

using namespace tavoren;

TEST(VUVuECFDadosTest, KindSettersFoldBlankAndCaseOrRefuseKeepingTheOldValue)
{
    struct Caso {
        QChar valor;
        bool aceita;
        QChar esperado;
    };
    // A small 's' is folded to 'S', a blank becomes 'T', and 'X' is refused. Starting from 'S'
    // shows both the blank's change to 'T' and the old value surviving the refusal.
    for (const Caso& c : {Caso{u's', true, u'S'}, Caso{u' ', true, u'T'}, Caso{u'X', false, u'S'}}) {
        TVUVuECFAliquota a;
        a.SetTipo(u'S');
        if (c.aceita)
            a.SetTipo(c.valor);
        else
            EXPECT_THROW(a.SetTipo(c.valor), EVUVuECFErro) << int(c.valor.unicode());
        EXPECT_EQ(a.Tipo(), c.esperado) << int(c.valor.unicode());
    }
    TVUVuECFTotalizadorNaoTributado t;
    // This setter is stricter than the rate's: a small 's' is refused, not folded.
    EXPECT_THROW(t.SetTipo(u's'), EVUVuECFErro);
    t.SetTipo(u'S');
    EXPECT_EQ(t.Tipo(), u'S');
}

TEST(VUVuECFDadosTest, TaxRateTextFormAndPositionsInTheListsAndTheClosingViews)
{
    TVUVuECFAliquotas lista;
    for (const char* i : {"01", "02", "03"}) {
        // Add gives back the object it was handed, so the fields can be filled in after it has
        // joined the list.
        auto* a = lista.Add(new TVUVuECFAliquota);
        a->Indice = QLatin1String(i);
        a->Aliquota = 18;
    }
    EXPECT_EQ(lista[2]->Sequencia, 3);
    // The fields are position, index, rate, kind and total. The position counts from 1, and the
    // kind is 'T' when none was set.
    EXPECT_EQ(lista[0]->AsString(), QStringLiteral("1|01|18|T|0|"));

    TVUVuECFAliquota b;
    b.SetAsString(QStringLiteral("4|02|7|"));  // three fields: nothing changes
    EXPECT_EQ(b.Indice, QString());
    // Numbers are read with a decimal comma, and the kind goes through the same folding as
    // SetTipo.
    b.SetAsString(QStringLiteral("2|05|18,5|s|12,345|"));
    EXPECT_EQ(b.Indice, QStringLiteral("05"));
    EXPECT_DOUBLE_EQ(b.Aliquota, 18.5);
    EXPECT_EQ(b.Tipo(), u'S');
    EXPECT_THROW(b.SetAsString(QStringLiteral("3|06|x|T|0|")), ConversionError);
    EXPECT_EQ(b.Indice, QStringLiteral("06"));  // the fields before the bad one were stored

    TVUVuECFDadosRZ rz;
    for (QChar tipo : {u'T', u'S', u'T'}) {
        auto* a = new TVUVuECFAliquota;
        // The kind must be set before the rate is added, because it decides which closing list the
        // rate joins and where its numbering continues.
        a->SetTipo(tipo);
        rz.AdicionaAliquota(a);
    }
    EXPECT_EQ(rz.TodasAliquotas[2]->Sequencia, 2);  // second among the ICMS rates
    EXPECT_EQ(rz.AliquotasISSQN.Count(), 1);
}

TEST(VUVuECFDadosTest, ConsumerAttribution)
{
    TVUVuECFConsumidor c;
    EXPECT_TRUE(c.Enviado());
    try {
        // A document of blanks counts as none, even with a name given.
        c.AtribuiConsumidor(QStringLiteral("   "), QStringLiteral("JOSE"), {});
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("CPF/CNPJ Não informado"));
    }
    try {
        c.AtribuiConsumidor(QStringLiteral("12345678909"), {}, QStringLiteral("RUA A"));
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Para informar o Endereço é necessário informar o Nome"));
    }
    // Neither refused call left anything behind.
    EXPECT_FALSE(c.Atribuido());
    c.AtribuiConsumidor(QStringLiteral(" 12345678909 "), QStringLiteral(" JOSE "), {});
    EXPECT_EQ(c.Documento(), QStringLiteral("12345678909"));
    EXPECT_EQ(c.Nome(), QStringLiteral("JOSE"));
    // An assigned consumer is pending until sent. With none assigned, as at the start and after
    // Zera, there is nothing to send and Enviado is true.
    EXPECT_FALSE(c.Enviado());
    c.Zera();
    EXPECT_TRUE(c.Enviado());
}

TEST(VUVuECFDadosTest, ClosingDataTextAndVirtualValues)
{
    TVUVuECFDadosRZ vazio;
    // With no data three section headings are still written, but there is no [Aliquotas] section.
    EXPECT_EQ(vazio.MontaDadosReducaoZ(),
              QStringLiteral("[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n"));

    TVUVuECFDadosRZ rz;
    rz.TotalCancelamentos = 10;
    auto* a = new TVUVuECFAliquota;
    a->Indice = QStringLiteral("01");
    a->Aliquota = 18;
    a->Total = 90;
    rz.AdicionaAliquota(a);
    rz.COO = 42;
    // Works from the rates and the cancellations, so both are filled in first: gross is 90 + 10 =
    // 100, and net is 100 - 10 = 90.
    rz.CalculaValoresVirtuais();
    EXPECT_DOUBLE_EQ(rz.VendaBruta, 100);
    EXPECT_DOUBLE_EQ(rz.TotalICMS, 90);
    EXPECT_DOUBLE_EQ(rz.VendaLiquida, 90);
    const QString texto = rz.MontaDadosReducaoZ();
    EXPECT_TRUE(texto.contains(QStringLiteral("NumCOO = 000042\r\n")));
    // The key joins the index, the kind and the rate in hundredths with four digits: 01, T and 18
    // % give 01T1800.
    EXPECT_TRUE(texto.contains(QStringLiteral("[Aliquotas]\r\n01T1800 = 90,00\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VendaBruta = 100,00\r\n")));
}

TEST(VUVuECFDadosTest, FooterMD5PrefixesDropped)
{
    struct Caso {
        const char* valor;
        const char* guardado;
    };
    // The prefix goes in any case, with or without hyphen and colon. Only the prefix is cut, so
    // the blank after "md5:" stays.
    for (const Caso& c : {Caso{"md5: abc", " abc"}, Caso{"MD-5:XYZ", "XYZ"}, Caso{"Md5Q", "Q"}, Caso{"abc", "abc"}}) {
        TVUVuECFRodape r;
        r.SetMD5(QString::fromUtf8(c.valor));
        EXPECT_EQ(r.MD5(), QString::fromUtf8(c.guardado)) << c.valor;
    }
    TVUVuECFRodape r;
    r.SetMD5(QStringLiteral("ABC"));
    r.PreVenda = QStringLiteral("1");
    r.Placa = QStringLiteral("XYZ1234");
    // Clear empties the pre-sale but keeps the MD-5 and the plate, so code that reuses a footer
    // must reset those itself.
    r.Clear();
    EXPECT_EQ(r.PreVenda, QString());
    EXPECT_EQ(r.MD5(), QStringLiteral("ABC"));
    EXPECT_EQ(r.Placa, QStringLiteral("XYZ1234"));
}
