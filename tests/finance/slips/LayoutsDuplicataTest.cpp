// The duplicata, promissory-note and letter layouts against golden files of accented names: duplicata layouts 0
// to 3 to a printer, a note to a printer and to "<Arquivo>", a letter longer than a page. Then the cases each
// layout must get right, as tables: the amount in words wrapped and cut where the forms say, the set-up once a
// run and never in the desktop file, the form feeds, the tax numbers as stored or formatted, the pages of a letter.

#include "finance/slips/UnCartaProrrogacao.h"
#include "finance/slips/UnImpressaoDuplicata.h"
#include "finance/slips/UnImpressaoPromissoria.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "tests/finance/slips/DadosDuplicatas.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Duplicata rows of client 60: 1.234,56 marked, 99,00 unmarked, 1.777.777,77 marked (its words take three lines).
const char* const kDuplicatas =
    "select date '2024-04-03' + (n - 1) * 30 as dvenc, timestamp '2024-03-04 09:30' as dlan, '5001-1/' || n as "
    "documento, v as valor, 11 as cprcod, n as cod_parcela, 60 as parcod, 'JOSÉ CONCEIÇÃO & FILHOS LTDA' as pardes, "
    "'11222333000181' as parcnpjcpf, '123456789' as parierg, 'RUA DA CONSOLAÇÃO 5' as cliruacob, 'CONSOLAÇÃO' as "
    "clibaicob, '(11) 3333-4444' as clifonecob, '01302-000' as clicepcob, 'São Paulo' as mundes, 'SP' as munufsigla, "
    "'ZONA SÃO LUÍS' as locdes, 5001 as nfnum, cast(1779111.33 as numeric(15,4)) as nfvl, m as chk "
    "from (values (1, cast(1234.56 as numeric(15,4)), 'X'), (2, 99, ' '), (3, 1777777.77, 'X')) t(n, v, m) order by n";

// Note rows of company 1 on client 60: the same amounts.
const char* const kNotas =
    "select 1 as empcod, 60 as clicod, 10 + n as codigo, '5001-' || n as nfnum, date '2024-04-03' + (n - 1) * 30 as "
    "dtvenc, v as valor, 70 as rcacod, 'CARLÃO' as rcafan, m as chk from (values (1, cast(1234.56 as numeric(15,4)), "
    "'X'), (2, 99, ' '), (3, 1777777.77, 'X')) t(n, v, m) order by n";

// duplicatas and notas open a fresh query on each call, so the printer and the desktop file get
// the same three rows from the first one on. They return Windows-1252 bytes, decoded with
// TextoDeWindows1252 before they are compared with accented literals.
class LayoutsDuplicataTest : public DuplicatasTest {
protected:
    static QString golden(const char* nome) { return CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(nome); }
    // The server's date as the notes and letters print it, put in place of a fixed text so a golden keeps.
    static QByteArray semData(QByteArray texto)
    {
        // Taken from the server because the text being masked was dated by the server; a test
        // machine with another date would leave the real day in the bytes and the golden would
        // differ.
        const QDate hoje = ObterDataHoraServidor().date();
        // The long date changes length with the month's name, so it needs the replacement that
        // minds the width. The short date can be replaced plainly: dd/MM/yyyy and DD/MM/AAAA both
        // have ten characters, and the columns after it stay put.
        texto = TrocarMantendoLargura(texto, DataPorExtenso(hoje), "DD de MES de AAAA");
        return texto.replace(hoje.toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), "DD/MM/AAAA");
    }
    static QByteArray desktop(const QString& nome)
    {
        QFile f(ObterPastaDesktop() + u'/' + nome);
        // A file that was not written comes back as a readable marker, so the comparison that
        // follows fails showing it instead of an empty text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    static QByteArray duplicatas(int layout, const QString& porta)
    {
        // The statement holds accented literals in UTF-8, hence fromUtf8. Rows 1 and 3 carry 'X'
        // in "chk", the column named to ImprimirDuplicatas, so two documents are expected from
        // three rows.
        TQuery q(QString::fromUtf8(kDuplicatas));
        q.Open();
        return TextoImpressao(porta, QStringLiteral("Duplicata.txt"),
                              [&](TImpressaoTexto& r) { ImprimirDuplicatas(r, q, layout, QStringLiteral("chk")); });
    }
    static QByteArray notas(const QString& porta)
    {
        TQuery q(QString::fromUtf8(kNotas));
        q.Open();
        // The query stays open in this function while the lambda reads it; both are used up before
        // the bytes are returned. As with the duplicatas, "chk" picks rows 1 and 3.
        return TextoImpressao(porta, QStringLiteral("Promissoria.txt"),
                              [&](TImpressaoTexto& r) { ImprimirPromissorias(r, q, 0, QStringLiteral("chk")); });
    }
    static QStringList linhas(const QByteArray& texto) { return TextoDeWindows1252(texto).split(QStringLiteral("\r\n")); }
    TFilaImpressaoDuplo fila{QStringLiteral("DUPLICATAS")};
    AbridorArquivos abridor;
};

TEST_F(LayoutsDuplicataTest, GoldenBytesOfTheLayoutsTheNotesAndALongLetter)
{
    // The extended installments must exist before the letter's selection runs. Fifty of them are
    // more than the 44 that fit under the heading, which is what makes this letter run on to a
    // second page.
    notasProrrogadas(50);
    const auto carta = [&] {
        // The selection comes as a text with its parameters; both must go to the same query, since
        // the values are not in the text.
        const TTrechoSQL s = SQLSelecaoCartas(1, QDate(2024, 3, 10), QDate(2024, 3, 10), {QStringLiteral("6")});
        TQuery q(s.Texto);
        q.Open(s.Parametros());
        // ImprimirCartas hands back no text, so the letter is cut out of what the queue received.
        // The queue double keeps the bytes of the cases before this one, and mid(antes) leaves
        // just those added by this call.
        const qsizetype antes = fila.Recebido().size();
        ImprimirCartas(fila.Fila(), 1, q, ObterDataHoraServidor());
        return fila.Recebido().mid(antes);
    };
    const struct {
        const char* golden;
        std::function<QByteArray()> imprimir;
        // Empty for the desktop file, and that emptiness also chooses which checks the loop below
        // makes.
        QByteArray preparacao; // the set-up the text starts with, once
    } casos[] = {
        {"duplicata-layout-0.prn", [&] { return duplicatas(0, fila.Fila()); }, SequenciaDuplicata(0)},
        {"duplicata-layout-1.prn", [&] { return duplicatas(1, fila.Fila()); }, SequenciaDuplicata(1)},
        {"duplicata-layout-2.prn", [&] { return duplicatas(2, fila.Fila()); }, SequenciaDuplicata(2)},
        {"duplicata-layout-3.prn", [&] { return duplicatas(3, fila.Fila()); }, SequenciaDuplicata(3)},
        {"promissoria-porta.prn", [&] { return notas(fila.Fila()); }, SequenciaPromissoria()},
        {"promissoria-arquivo.prn", [&] { notas(QString::fromLatin1(kPortaArquivo)); return desktop(QStringLiteral("Promissoria.txt")); },
         QByteArray()},
        {"carta-longa.prn", carta, SequenciaCarta()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        // Dates are masked before the comparison, so the stored golden and a print made on another
        // day agree. The result is kept because the set-up is checked on the same bytes.
        const QByteArray obtido = semData(c.imprimir());
        ConferirGolden(obtido, golden(c.golden));
        // An empty set-up would match the start of any text, so the desktop case looks for the
        // escape byte instead. This suits the notes; a layout 0 duplicata has ESC G in its body
        // even in the desktop file.
        if (c.preparacao.isEmpty())
            EXPECT_FALSE(obtido.contains('\x1b')) << "no set-up in the desktop file";
        else {
            // Starting with the set-up and holding it once are both needed: two documents are
            // printed in one run, and a set-up repeated before the second would still pass the
            // first check.
            EXPECT_TRUE(obtido.startsWith(c.preparacao));
            EXPECT_EQ(obtido.count(c.preparacao), 1);
        }
    }
    // An exact list: the one run to the desktop file opened its file once, and the printer runs
    // opened nothing.
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + QStringLiteral("/Promissoria.txt")});
}

TEST_F(LayoutsDuplicataTest, EveryDuplicataLayoutPrintsTheMarkedRowsAsItsFormWantsThem)
{
    // All four layouts go to the desktop file, so no set-up comes before the first document and
    // the splits and line counts below measure the form alone.
    const QString arquivo = QString::fromLatin1(kPortaArquivo);
    const QString l0 = TextoDeWindows1252(duplicatas(0, arquivo)), l1 = TextoDeWindows1252(duplicatas(1, arquivo));
    const QString l2 = TextoDeWindows1252(duplicatas(2, arquivo)), l3 = TextoDeWindows1252(duplicatas(3, arquivo));
    // The table keeps references to the four texts, which must outlive it. A case with `esperado`
    // false asks that the text be absent: the unmarked row, or words beyond the lines the form
    // has.
    const struct {
        const char* caso;
        const QString& texto;
        const char16_t* contem;
        bool esperado;
    } casos[] = {
        {"layout 0: the company's name emphasised", l0, u"| \x1bGDISTRIBUIDORA SÃO JOÃO LTDA", true},
        {"layout 0: the company's tax number formatted", l0, u"CNPJ: 11.444.777/0001-61", true},
        {"layout 0: the buyer's as stored", l0, u"| CNPJ(MF) CPF: 11222333000181 ", true},
        {"layout 0: the words", l0, u"| um mil duzentos e trinta e quatro reais e cinquenta e seis centavos ", true},
        {"layout 0: the words without accents", l0, u"| um milhao setecentos e setenta e sete mil", true},
        {"layout 0: the company the buyer pays", l0, u"| DISTRIBUIDORA SÃO JOÃO LTDA, ou a sua ordem", true},
        {"an unmarked row prints nothing", l0, u"5001-1/2", false},
        {"layout 1: street and district joined", l1, u"RUA DA CONSOLAÇÃO 5CONSOLAÇÃO", true},
        {"layout 1: the words in upper case", l1, u"UM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS", true},
        {"layout 1: the buyer's tax number formatted", l1, u"11.222.333/0001-81", true},
        {"layout 2: the first line of the words", l2, u"\x0e                     um milhão setecentos e setenta e sete mil", true},
        {"layout 2: the third line is dropped", l2, u"setenta e sete centavos", false},
        {"layout 3: three lines of 30, no accents", l3, u"\x15                                             setenta e sete reais e        \r\n", true},
        {"layout 3: the rest is dropped", l3, u"e sete centavos", false},
        {"layout 3: the date in four digits", l3, u"04/03/2024", true},
    };
    // Row 3 shows the cuts. On layout 2 its words begin with "um milhão setecentos e setenta e
    // sete mil" and would end in "setenta e sete centavos" on a third line; the first part must be
    // found and the last must not.
    for (const auto& c : casos)
        EXPECT_EQ(c.texto.contains(QString::fromUtf16(c.contem)), c.esperado) << c.caso;
    // Form feeds: one a document on layouts 0 and 1; layouts 2 and 3 put the next right after the last line.
    const std::pair<const QString*, int> folhas[] = {{&l0, 2}, {&l1, 2}, {&l2, 0}, {&l3, 0}};
    // Two marked rows give two form feeds where each document ends its own sheet, and none where
    // the documents follow each other on the form.
    for (const auto& [texto, ff] : folhas)
        EXPECT_EQ(texto->count(u'\f'), ff);
    // Line counts of one document: 32, 39, 47 and 45.
    EXPECT_EQ(l0.split(u'\f')[0].count(QStringLiteral("\r\n")), 32);
    EXPECT_EQ(l1.split(u'\f')[0].count(QStringLiteral("\r\n")), 39);
    // With no form feed to split on, layouts 2 and 3 are counted over both documents: 2 x 47 = 94
    // line ends here and 2 x 45 = 90 on the next line.
    EXPECT_EQ(l2.count(QStringLiteral("\r\n")), 2 * 47);
    EXPECT_EQ(l3.count(QStringLiteral("\r\n")), 2 * 45);
    // Layout 0 lines are 136 characters wide, control bytes apart.
    for (const QString& l : l0.split(u'\f')[0].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // ESC G and ESC H turn double-strike on and off and take no column. A line holding one
        // pair has 140 characters in the text but must still fill 136 on paper.
        QString sem = l;
        sem.remove(QStringLiteral("\x1bG")).remove(QStringLiteral("\x1bH"));
        EXPECT_EQ(sem.size(), 136) << qPrintable(l);
    }
    // A layout number of no text layout prints nothing.
    EXPECT_EQ(duplicatas(4, arquivo), QByteArray());
}

TEST_F(LayoutsDuplicataTest, ANoteGrowsWithItsWordsAndEndsInAFormFeedOnlyOnAPrinter)
{
    // The same rows on both ports, so a difference between the two texts comes from the port.
    const QByteArray porta = notas(fila.Fila());
    const QByteArray arquivo = notas(QString::fromLatin1(kPortaArquivo));
    // The set-up is cut by its length while the text is still bytes; left in, it would widen the
    // first line of the first note and spoil the measurements below.
    const QStringList notasPorta = TextoDeWindows1252(porta.mid(SequenciaPromissoria().size())).split(u'\f');
    // Two closing form feeds split into three parts, the last one empty. The assertion stops the
    // test here because the next lines index the parts.
    ASSERT_EQ(notasPorta.size(), 3); // two notes, each ended by a form feed
    const QStringList primeira = notasPorta[0].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList terceira = notasPorta[1].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The note has no fixed height: 1.234,56 needs two lines of words and 1.777.777,77 needs
    // three, so the second printed note, which is row 3, is one line taller.
    EXPECT_EQ(primeira.size(), 23) << "two lines of words";
    EXPECT_EQ(terceira.size(), 24) << "three lines of words";
    EXPECT_EQ(arquivo.count('\f'), 0);
    const QString texto = TextoDeWindows1252(porta);
    const struct {
        const char16_t* contem;
        bool esperado;
    } casos[] = {
        {u"| Ao(s) três de abril de dois mil vinte e quatro", true},
        {u"| CNPJ/CPF: 11444777000161 ou a sua ordem a quantia de: um mil duzentos e trinta e quatro   |", true},
        {u"| CPF/CNPJ:   11.222.333/0001-81", true},
        {u"| Emitente:   JOSÉ CONCEIÇÃO & FILHOS LTDA", true},
        {u"| Endereco:   RUA DA CONSOLAÇÃO 5 CONSOLAÇÃO São Paulo SP", true},
        {u"Vendedor: 70-CARLÃO", true},
        {u"5001-2", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(texto.contains(QString::fromUtf16(c.contem)), c.esperado) << QString::fromUtf16(c.contem).toStdString();
    // The second line, just under the top rule. Its parts add up to the full width: 18 characters
    // to the end of the number, 41 spaces and 36 for the due date, 95 in all.
    EXPECT_EQ(primeira[1], QStringLiteral("  | Numero: 5001-1") + QString(41, u' ') + QStringLiteral("| Vencimento:  03 de abril de 2024 |"));
    // 93 columns inside a margin of 2; the top and bottom rules one shorter.
    for (qsizetype i = 0; i < primeira.size(); ++i)
        EXPECT_EQ(primeira[i].size(), i == 0 || i == primeira.size() - 1 ? 94 : 95) << qPrintable(primeira[i]);
}

TEST_F(LayoutsDuplicataTest, ALetterPastItsPageGoesOnAfterAFormFeedAndAnEmptyOneKeepsItsHeading)
{
    notasProrrogadas(50);
    // Here the letter is dated by the caller, 11/03/2024 at midnight since the time is left empty,
    // so nothing depends on the server's day and no masking is needed.
    const auto imprimir = [](const QStringList& itens) {
        const TTrechoSQL s = SQLSelecaoCartas(1, QDate(2024, 3, 10), QDate(2024, 3, 10), itens);
        TQuery q(s.Texto);
        q.Open(s.Parametros());
        return TextoDeWindows1252(TextoImpressao(QString::fromLatin1(kPortaArquivo), QStringLiteral("Carta.txt"),
                                                 [&](TImpressaoTexto& r) { EscreverCartas(r, q, QDateTime(QDate(2024, 3, 11), {})); }));
    };
    const QString longa = imprimir({QStringLiteral("6")});
    const QStringList paginas = longa.split(u'\f');
    ASSERT_EQ(paginas.size(), 3) << "a page and the rest, each ended by a form feed";
    // Of the 50 installments 44 fit on the first page, so six go on to the second.
    EXPECT_EQ(paginas[0].count(QStringLiteral("\r\n")), 62);
    // 18 lines of heading, then 44 of the 50 installments fill the page.
    EXPECT_EQ(paginas[0].count(QStringLiteral("\r\n6        1      01/03/2024  02/03/2024  10/03/2024  ")), 44);
    // The second page opens directly with an installment: the heading is not repeated.
    EXPECT_TRUE(paginas[1].startsWith(QStringLiteral("6        1      01/03/2024  02/03/2024  10/03/2024  ")));
    EXPECT_TRUE(longa.contains(QStringLiteral("6        1      01/03/2024  02/03/2024  10/03/2024  02/04/2024  12/04/2024      101,00")));
    // Invoice 14 has no extended installment: its letter has the heading and no line under it.
    const QString vazia = imprimir({QStringLiteral("14")});
    // The three line ends in a row close the column titles and leave two blank lines before the
    // closing text, so an installment printed between them would break the match.
    EXPECT_TRUE(vazia.contains(QStringLiteral("NR.NF.   Serie  DT.EMISSAO  DT.SAIDA    DT.ENT.     DT.VENC.    DT.VENC.PRORR.  VALOR          \r\n\r\n\r\nQualquer duvida")));
    EXPECT_TRUE(vazia.startsWith(QStringLiteral("Carta de prorrogacao de vencimento")));
    EXPECT_TRUE(vazia.contains(QStringLiteral("\r\nFORNECEDORA AÇÚCAR DO CAMPO S.A.\r\nCNPJ: 33.444.555/0001-72\r\n")));
    // Even a letter with no installment ends its page, or the next print would start on the same
    // sheet.
    EXPECT_EQ(vazia.count(u'\f'), 1);
}

} // namespace
} // namespace tavoren::test
