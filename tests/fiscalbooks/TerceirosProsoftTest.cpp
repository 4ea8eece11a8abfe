// The Prosoft third-parties file against a month checked by hand: a client of two invoices once, with its delivery
// address and billing town, a CPF (its RG in field 26) and a CNPJ (none), a name cut to 60, postal codes with
// punctuation and none, a birth date; parties of invoices outside the period or of other species left out.

#include "fiscalbooks/accounting/TerceirosProsoft.h"
#include "fiscalbooks/accounting/UnFormProSoft.h"
#include "framework/routines/EventosExportacao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

class TerceirosProsoftTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (950, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (951, 'COMPRA', 'E', 'A', 'CO', 'C', 'NF'),"
            " (952, 'VENDA CUPOM', 'S', 'A', 'VE', 'GC', 'CF'), (953, 'TRANSFERENCIA', 'S', 'A', 'TF', 'GC', 'NF');"
            // 70: a person and a client (two sales in the month); 71: a supplier company; 72: an invoice of another
            // month; 73: a receipt and a transfer only.
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod, parfone,"
            " paremail, parwww, paranonasc, parmesnasc, pardianasc) values"
            " (70, 'MARIA DAS GRACAS DO NASCIMENTO FERREIRA DE ALBUQUERQUE E SILVA JUNIOR', 'MARIA', '12345678901',"
            " '1234567 SSP/DF', 'RUA DO CADASTRO 1', 'ASA SUL', '70000-000', 3550308, '6133330000',"
            " 'maria@exemplo.com.br', '', 1985, 3, 5),"
            " (71, 'DISTRIBUIDORA ALFA LTDA', 'ALFA', '11222333000181', '110042490114', 'AV PAULISTA 1000',"
            " 'BELA VISTA', '', 3550308, '1130000000', 'fiscal@alfa.com.br', 'www.alfa.com.br', null, null, null),"
            " (72, 'FORA DO PERIODO', '', '99888777000166', '', '', '', '', 3550308, '', '', '', null, null, null),"
            " (73, 'SO CUPOM', '', '99888777000247', '', '', '', '', 3550308, '', '', '', null, null, null);"
            "insert into cli (cliparcod, cliruaent, clibaient, clicepent, clifoneent, clifaxent, cli_ie_ent, climuncodcob)"
            " values (70, 'SQN 102 BLOCO A', 'ASA NORTE', '70.722-010', '6132221111', '6132221112', 'ISENTO', 5300108);"
            "insert into forn (forparcod) values (71) on conflict do nothing;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdemi) values"
            " (1, 1, 70, 1, '1', 950, 'FT', 'NF', '2026-11-03'), (2, 1, 70, 2, '1', 950, 'FT', 'NF', '2026-11-30'),"
            " (3, 1, 71, 3, '1', 951, 'FT', 'NF', '2026-11-01'), (4, 1, 72, 4, '1', 950, 'FT', 'NF', '2026-12-01'),"
            " (5, 1, 73, 5, '1', 952, 'FT', 'NF', '2026-11-10'), (6, 1, 73, 6, '1', 953, 'FT', 'NF', '2026-11-10')");
    }

    ScriptedAnswers respostas;
};

TEST_F(TerceirosProsoftTest, AMonthAgainstItsGoldenFile)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Terceiros.txt"));
    EXPECT_EQ(GerarTerceirosProsoft(QDate(2026, 11, 1), QDate(2026, 11, 30), caminho), 2);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    ConferirGoldenEscrito(arquivo, CaminhoFonte(TAVOREN_GOLDEN "/Terceiros_novembro.txt"));

    const QList<QByteArray> linhas = arquivo.split('\n');
    ASSERT_EQ(linhas.size(), 3);
    // Positions as the layout counts them, from 1.
    const auto campo = [&](int linha, int de, int ate) {
        return QString::fromLatin1(linhas[linha].mid(de - 1, ate - de + 1));
    };
    for (int l : {0, 1}) {
        EXPECT_EQ(linhas[l].size(), 614) << l; // 613 and the CR
        EXPECT_EQ(campo(l, 1, 3), "TRC");
        EXPECT_EQ(campo(l, 508, 508), "0");
    }
    // The person, a client: delivery address, billing town, birth, RG.
    EXPECT_EQ(campo(0, 11, 11), "1");
    EXPECT_EQ(campo(0, 12, 25).trimmed(), "12345678901");
    EXPECT_EQ(campo(0, 26, 85), "MARIA DAS GRACAS DO NASCIMENTO FERREIRA DE ALBUQUERQUE E SIL");
    EXPECT_EQ(campo(0, 116, 175).trimmed(), "SQN 102 BLOCO A");
    EXPECT_EQ(campo(0, 206, 214), "70722-010");
    EXPECT_EQ(campo(0, 245, 274).trimmed(), QStringLiteral("Brasília"));
    EXPECT_EQ(campo(0, 275, 276), "DF");
    EXPECT_EQ(campo(0, 277, 284), "198535  ");
    EXPECT_EQ(campo(0, 425, 444).trimmed(), "ISENTO");
    EXPECT_EQ(campo(0, 475, 492).trimmed(), "1234567 SSP/DF");
    EXPECT_EQ(campo(0, 604, 613).trimmed(), "5300108");
    // The company: its own address, no postal code, no birth, no RG.
    EXPECT_EQ(campo(1, 11, 11), "0");
    EXPECT_EQ(campo(1, 116, 175).trimmed(), "AV PAULISTA 1000");
    EXPECT_EQ(campo(1, 206, 214), "00000-000");
    EXPECT_EQ(campo(1, 245, 276).simplified(), QStringLiteral("São Paulo SP"));
    EXPECT_EQ(campo(1, 277, 284).trimmed(), "");
    EXPECT_EQ(campo(1, 475, 492).trimmed(), "");
}

TEST_F(TerceirosProsoftTest, TheScreenWritesToTheDesktop)
{
    QPointer<TFormProSoft> f = new TFormProSoft;
    MostrarAtiva(f);
    EXPECT_EQ(f->dtpi->date(), f->dtpf->date());
    f->dtpi->setDate(QDate(2026, 11, 30));
    f->dtpf->setDate(QDate(2026, 11, 1));
    EXPECT_EQ(f->bbSelQuiClick(), QString());
    f->dtpi->setDate(QDate(2026, 11, 1));
    f->dtpf->setDate(QDate(2026, 11, 30));
    const QString caminho = f->bbSelQuiClick();
    ASSERT_FALSE(caminho.isEmpty()) << respostas.TextosMensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(caminho, ObterPastaDesktop() + QStringLiteral("/Terceiros.txt"));
    EXPECT_EQ(QFile(caminho).size(), 2 * 615);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo gerado com sucesso em ") + caminho);
    delete f.data();
}

} // namespace
} // namespace tavoren::test
