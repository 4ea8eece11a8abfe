// The tag reader: groups by name and occurrence, fields by kind, attributes, and outside XML read safely.
#include "dfe/DFeException.h"
#include "dfe/Leitor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tavoren::dfe;

namespace {

// Puts the raw content between the tags unescaped, so references and CDATA sections in a table row
// reach the reader as markup. "&amp;lt;" therefore has to come back as the text "&lt;".
QVariant Ler(TdfeFormatoCampo tipo, const QString& conteudo, bool floatIsIntString = false)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<g><campo>") + conteudo + QStringLiteral("</campo></g>");
    // LerCampo reads from Grupo, so filling it directly makes a call to ExtrairGrupo unnecessary
    // here.
    l.Grupo = l.Arquivo;
    // With this flag the digits carry an implied decimal point: "12345" read as fcDec2 gives
    // 123.45, and "5" read as fcDec4 gives 0.0005.
    l.FloatIsIntString = floatIsIntString;
    return l.LerCampo(tipo, QStringLiteral("campo"));
}

// Builds a local time without an offset. The row ending in "-03:00" expects plain 10:20:30, so the
// offset is dropped rather than converted. Time-only kinds are expected on the date 1899-12-30.
QDateTime Dh(int a, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return QDateTime(QDate(a, m, d), QTime(h, n, s));
}

} // namespace

TEST(Leitor, FieldKinds)
{
    // Rows leave out the last member unless they test implied decimals. Content that is no number,
    // or too large for fcInteiro, gives zero instead of raising, and an empty date gives the
    // integer 0, not an invalid QDateTime.
    const struct {
        TdfeFormatoCampo tipo;
        const char* conteudo;
        QVariant esperado;
        bool inteiroString = false;
    } casos[] = {
        {fcTexto, "  Caf&#233; &amp; p&#xE3;o  ", QStringLiteral("Café & pão")},
        {fcTexto, "&amp;lt;", QStringLiteral("&lt;")}, // decoded once
        {fcTexto, "<![CDATA[a<b & c]]>", QStringLiteral("a<b & c")},
        {fcDigitos, "00123", QStringLiteral("00123")},
        {fcInteiro, "-5", -5},
        {fcInteiro, "1.500", 1500},
        {fcInteiro, "abc", 0},
        {fcInteiro, "99999999999", 0}, // does not fit
        {fcInteiro64, "-99999999999", qint64(-99999999999)},
        {fcDec2, "1.234,56", 1234.56},
        {fcDec2, "1,234.56", 1234.56},
        {fcDec4, "-0.0150", -0.015},
        {fcDec2, "x", 0.0},
        {fcDec2, "12345", 123.45, true},
        {fcDec4, "5", 0.0005, true},
        {fcData, "2024-03-05", Dh(2024, 3, 5)},
        {fcDataHora, "2024-03-05T10:20:30-03:00", Dh(2024, 3, 5, 10, 20, 30)},
        {fcDataHora, "05/03/2024 10:20:30", Dh(2024, 3, 5, 10, 20, 30)},
        {fcDataHora, "05/03/202410:20:30", Dh(2024, 3, 5, 10, 20, 30)},
        {fcDataHora, "2024-03-05T10:20", Dh(2024, 3, 5, 10, 20, 0)},
        {fcHora, "10:20:30", Dh(1899, 12, 30, 10, 20, 30)},
        {fcDataCompacta, "20240305", Dh(2024, 3, 5)},
        {fcHoraCompacta, "102030", Dh(1899, 12, 30, 10, 20, 30)},
        {fcDataBarras, "05/03/2024", Dh(2024, 3, 5)},
        {fcDataHoraCompacta, "20240305102030", Dh(2024, 3, 5, 10, 20, 30)},
        {fcDataDMA, "05032024", Dh(2024, 3, 5)},
        {fcData, "", 0},
        {fcInteiro, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conteudo);
        const QVariant v = Ler(c.tipo, QString::fromUtf8(c.conteudo), c.inteiroString);
        // The expected value's type picks the comparison. Decimals get a tolerance because scaling
        // digits by a power of ten may differ from the literal in the last bits.
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), c.esperado.toDouble(), 1e-9);
        else
            EXPECT_EQ(v, c.esperado) << qPrintable(v.toString());
    }

    // Kinds that cannot be read, and dates whose parts are not numbers or out of range, raise.
    for (const auto& [tipo, conteudo] : {std::pair{fcLogico, ""}, std::pair{fcDec1, "1.5"}, std::pair{fcData, "2024-13-05"},
                                         std::pair{fcData, "ontem"}, std::pair{fcDec2, "1.5"}}) {
        SCOPED_TRACE(conteudo);
        try {
            // Only the fcDec2 row turns the implied-decimal flag on: there "1.5" is refused for
            // its separator, while "12345" would be read. fcLogico raises even on empty content,
            // which fcData reads as 0.
            Ler(tipo, QString::fromLatin1(conteudo), tipo == fcDec2);
            ADD_FAILURE() << "read";
        } catch (const EVUVuDFeException& e) {
            // The tag is named in upper case although it was asked for as "campo". Only the start
            // of the message is fixed, so details may follow it.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Tag <CAMPO> com conteúdo inválido."))) << qPrintable(e.message());
        }
    }
}

// A decimal reads the same from a string and from the UTF-8 bytes the reader keeps (a text beyond ASCII, such as
// one with no-break spaces around it, as the characters it spells).
TEST(Leitor, DecimalFromTextOrBytes)
{
    // An empty optional means "not a number", which keeps it apart from a real zero; LerCampo
    // turns the same failure into 0.0. The last separator is the decimal one and earlier ones are
    // dropped: "1.234,56" gives 1234.56 and "1.2.3" gives 12.3.
    const struct {
        const char* texto;
        std::optional<double> esperado;
    } casos[] = {
        {"1.234,56", 1234.56}, {" +12.5 ", 12.5}, {"-0,015", -0.015}, {"\u00A012,5\u00A0", 12.5},
        {"1é", std::nullopt},  {"abc", std::nullopt}, {"", std::nullopt},
        // The plain forms most values take, and the ones that only look plain.
        {"18.0000", 18.0}, {"-7", -7.0}, {".5", 0.5}, {"1.2.3", 12.3}, {"1-2", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"1e400", std::nullopt}, {"9", 9.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The comparison is exact, with no tolerance, so both functions must produce the very
        // double the literal denotes.
        EXPECT_EQ(NumeroDecimal(QString::fromUtf8(c.texto)), c.esperado);
        EXPECT_EQ(NumeroDecimalUtf8(QByteArrayView(c.texto)), c.esperado);
    }
}

TEST(Leitor, GroupsOccurrencesAndNames)
{
    TLeitor l;
    l.Arquivo = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat>"
        "<protNFe versao=\"4.00\"><infProt Id='ID1'><chNFe>111</chNFe><nProt>P1</nProt></infProt></protNFe>"
        "<protNFe versao=\"4.00\"><infProt Id=\"\"><chNFe>222</chNFe><nProt>P2</nProt></infProt></protNFe>"
        "<det nItem=\"1\"><prod><cProd>A</cProd></prod></det><det nItem=\"2\"><prod><cProd>B</cProd></prod></det>"
        "</retConsReciNFe>");
    // Extraction fills Grupo, which the reads below depend on; the ASSERT stops the test rather
    // than let them run on an empty group.
    ASSERT_FALSE(l.ExtrairGrupo(1, QStringLiteral("retConsReciNFe")).isEmpty());
    EXPECT_EQ(l.LerCampo(fcInteiro, QStringLiteral("CSTAT")).toInt(), 104); // any letter case
    EXPECT_EQ(l.LerAtributo(QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(l.LerAtributo(QStringLiteral("xmlns")), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    EXPECT_TRUE(l.ExtrairGrupo(1, QStringLiteral("RETCONSRECINFE")).isEmpty()); // groups by exact name

    QStringList protocolos;
    // Level 1 is searched in the whole of Arquivo each time, not in the group found before, so
    // raising n walks the siblings. Here n=1 and n=2 find the two protNFe, and n=3 returns empty
    // and ends the loop.
    for (int n = 1; !l.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, n).isEmpty(); ++n) {
        EXPECT_TRUE(l.Grupo.startsWith(QStringLiteral("<protNFe versao=\"4.00\">")));
        EXPECT_TRUE(l.Grupo.endsWith(QStringLiteral("</protNFe>")));
        // Level 2 is searched inside the current level 1 group and replaces Grupo, so the checks
        // on the protNFe text have to come before it.
        ASSERT_FALSE(l.ExtrairGrupo(2, QStringLiteral("infProt")).isEmpty());
        // The attribute name may carry its '='. The first Id is in single quotes and the second is
        // empty, hence "P1/ID1" and "P2/".
        protocolos << l.LerCampo(fcTexto, QStringLiteral("nProt")).toString() + u'/'
                          + l.LerAtributo(QStringLiteral("Id="), QStringLiteral("infProt"));
    }
    EXPECT_EQ(protocolos, (QStringList{QStringLiteral("P1/ID1"), QStringLiteral("P2/")}));

    // The first name carries an attribute to pick the second det, so the bare element name is
    // passed separately.
    ASSERT_FALSE(l.ExtrairGrupo(1, QStringLiteral("det nItem=\"2\""), QStringLiteral("det")).isEmpty());
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("cProd")).toString(), QStringLiteral("B"));
    EXPECT_EQ(l.Nivel(1), l.Grupo);

    // A missing group leaves Grupo empty and keeps what the level held.
    EXPECT_TRUE(l.ExtrairGrupo(1, QStringLiteral("det nItem=\"3\"")).isEmpty());
    EXPECT_TRUE(l.Grupo.isEmpty());
    EXPECT_TRUE(l.Nivel(1).contains(QStringLiteral("<cProd>B</cProd>")));
    // Fields come from Grupo, not from the level, so a failed extraction yields an empty string
    // instead of the "B" that level 1 still holds.
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("cProd")).toString(), QString());
}

TEST(Leitor, NestedGroupsStopTagsAndPartiesAsTheTextHasThem)
{
    TLeitor l;
    // A group holding a group of the same name is kept whole.
    l.Arquivo = QStringLiteral("<a><g n=\"1\"><x>1</x><g n=\"2\"><x>2</x></g><y>fim</y></g></a>");
    EXPECT_EQ(l.ExtrairGrupo(1, QStringLiteral("g")),
              QStringLiteral("<g n=\"1\"><x>1</x><g n=\"2\"><x>2</x></g><y>fim</y></g>"));
    // y stands after the inner </g>, so it would be lost if the group ended at the first closing
    // tag of that name.
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("y")).toString(), QStringLiteral("fim"));
    // Occurrences count in document order inside the parent group, the group itself included.
    EXPECT_EQ(l.ExtrairGrupo(2, QStringLiteral("g"), {}, 2), QStringLiteral("<g n=\"2\"><x>2</x></g>"));
    // Counting from Arquivo also reaches nested groups: occurrence 1 is the outer g and occurrence
    // 2 the one inside it.
    EXPECT_EQ(l.ExtrairGrupo(1, QStringLiteral("g"), {}, 2), QStringLiteral("<g n=\"2\"><x>2</x></g>"));

    // An element after the stop tag belongs to a later group; the first of two elements is read.
    l.Grupo = QStringLiteral("<emit><xNome>A</xNome><CPF>52998224725</CPF><enderEmit><fone>1</fone></enderEmit>"
                             "<dest><CNPJ>11444777000161</CNPJ></dest><xNome>B</xNome></emit>");
    // The CNPJ lies beyond the <dest> stop tag, so the CPF is what remains. Without a stop tag, as
    // in the next call, the CNPJ wins even though the CPF comes first in the text.
    EXPECT_EQ(l.LerCNPJCPF(QStringLiteral("dest")), QStringLiteral("52998224725"));
    EXPECT_EQ(l.LerCNPJCPF(), QStringLiteral("11444777000161"));
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("fone"), QStringLiteral("dest")).toString(), QStringLiteral("1"));
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("CNPJ"), QStringLiteral("enderEmit")).toString(), QString());
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("xNome")).toString(), QStringLiteral("A"));
    // A group read as a field gives its inner XML as written.
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("enderEmit")).toString(), QStringLiteral("<fone>1</fone>"));

    l.Grupo = QStringLiteral("<Signature><SignedInfo><Reference URI=\"#NFe1\"/></SignedInfo><vazio/></Signature>");
    // Element and attribute can be given in one string or as two arguments, with the same result.
    EXPECT_EQ(l.LerAtributo(QStringLiteral("Reference URI=")), QStringLiteral("#NFe1"));
    EXPECT_EQ(l.LerAtributo(QStringLiteral("URI"), QStringLiteral("Reference")), QStringLiteral("#NFe1"));
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("vazio")).toString(), QString());
    // A missing tag reads like an empty one: 0 for a date kind.
    EXPECT_EQ(l.LerCampo(fcDataHora, QStringLiteral("naoexiste")), QVariant(0));
}

TEST(Leitor, OutsideXmlReadSafely)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<a><b>sem fim</a>");
    // Assigning Arquivo raises nothing; malformed text is refused when a group is extracted.
    EXPECT_THROW(l.ExtrairGrupo(1, QStringLiteral("a")), EVUVuDFeException);
    l.Arquivo = QStringLiteral("<a>&naoDeclarada;</a>");
    EXPECT_THROW(l.ExtrairGrupo(1, QStringLiteral("a")), EVUVuDFeException);

    // An entity that names a local file: the document is refused and the file never opened. A FIFO stands for
    // the file: a reader opening it is seen by a writer that polls it (and then lets the reader go).
    QTemporaryDir pasta;
    const QByteArray fifo = QFile::encodeName(pasta.filePath(QStringLiteral("segredo")));
    // A fatal assertion returns from the test, which is fine only while the thread does not exist:
    // destroying a joinable std::thread terminates the process. From its start to the join, only
    // non-fatal checks are used.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> parar{false};
    std::atomic<bool> aberto{false};
    std::thread vigia([&] {
        while (!parar) {
            // A non-blocking open for writing fails on a FIFO that nobody has open for reading, so
            // a valid descriptor proves that a reader opened it.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                aberto = true;
                // A reader blocked on the FIFO receives these bytes and then end of file, so the
                // test can fail instead of hanging.
                [[maybe_unused]] const auto n = ::write(fd, "segredo", 7);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Three ways for a document to pull in an outside file: a general entity used in the content,
    // an external DTD subset, and a parameter entity expanded inside the DTD.
    for (const QString& xml :
         {QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://") + QString::fromUtf8(fifo) +
              QStringLiteral("\">]><r>&x;</r>"),
          QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"file://") + QString::fromUtf8(fifo) +
              QStringLiteral("\"><r/>"),
          QStringLiteral("<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://") + QString::fromUtf8(fifo) +
              QStringLiteral("\"> %p;]><r/>")}) {
        l.Arquivo = xml;
        try {
            l.ExtrairGrupo(1, QStringLiteral("r"));
            ADD_FAILURE() << "read: " << qPrintable(xml);
        } catch (const EVUVuDFeException& e) {
            // The exact message shows that the DOCTYPE itself was refused, not that loading the
            // file failed.
            EXPECT_EQ(e.message(), QStringLiteral("XML com declaração DOCTYPE não é aceito."));
        }
    }
    // Leaves time for several 2 ms polls, so an open near the end is still noticed before the
    // thread is told to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    parar = true;
    // The thread uses the flags and the path by reference, so it must finish before they go out of
    // scope and before the final verdict is read.
    vigia.join();
    EXPECT_FALSE(aberto);
}

TEST(Leitor, FileInItsOwnEncoding)
{
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("nota.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accented letters are single ISO-8859-1 bytes, which are not valid UTF-8 here, so the
    // name comes out right only if the declared encoding is followed. A hex escape takes in any
    // hex digits after it, so mind the letter that follows one when editing.
    f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a><xNome>Jos\xe9 da Concei\xe7\xe3o</xNome></a>\n");
    // Closing flushes the buffered bytes to disk before the reader opens the file by its path.
    f.close();
    TLeitor l;
    EXPECT_TRUE(l.CarregarArquivo(f.fileName(), TTipoXML::NFe));
    // The file was written with bare LF, so this shows that loading turns line ends into CR LF.
    EXPECT_TRUE(l.Arquivo.endsWith(QStringLiteral("</a>\r\n")));
    ASSERT_FALSE(l.ExtrairGrupo(1, QStringLiteral("a")).isEmpty());
    EXPECT_EQ(l.LerCampo(fcTexto, QStringLiteral("xNome")).toString(), QStringLiteral("José da Conceição"));
    // A file that does not exist raises; it is not reported through the bool result.
    EXPECT_THROW(l.CarregarArquivo(pasta.filePath(QStringLiteral("nao.xml")), TTipoXML::NFe), EVUVuDFeException);
}
