/*
 * Checks the INI reader and writer on real files in temporary directories, then the two lookups
 * that decide which database is used. Files are prepared and compared as raw bytes, so line ends
 * and untouched lines count too. Writes go to disk at once unless automatic saving is switched
 * off, which is why most tests never call save. The data source tests search a list of INI files
 * in order and turn the section found into connection parameters.
 */
#include "platform/DatabaseLocation.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tavoren::IniFile;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Opened without text mode, so CR and LF land as given. The file is closed on return, before an
// IniFile reads it.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}
} // namespace

TEST(IniFile, ReadsWithWindowsRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeAll(path, "; comment\r\n[Banco]\r\n Porta = 5433 \r\nporta=1\r\nNome=\"quoted value\"\r\n\r\n[Outro]\nx=1\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("BANCO", "PORTA", 0), 5433); // case-insensitive, trimmed, first wins
    EXPECT_EQ(ini.readString("banco", "nome"), "quoted value");
    EXPECT_EQ(ini.readString("banco", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readInteger("outro", "x", 0), 1); // LF-only line ends read too
    EXPECT_TRUE(ini.sectionExists("OUTRO"));
    EXPECT_FALSE(ini.sectionExists("nenhum"));
    // Lookups ignore letter case, but the list keeps the spelling and order of the file.
    EXPECT_EQ(ini.sections(), (QStringList{"Banco", "Outro"}));
}

TEST(IniFile, EveryLineEndReads)
{
    // CR LF, LF, a CR alone (old Mac editors) and a mix: the same keys every time.
    for (const QByteArray fim : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("c.ini");
        // The tail mixes a lone CR with CR LF in every pass and ends without a line end, so the
        // last key must be read without one.
        writeAll(path, "[Instalacao]" + fim + "SenhaBanco=a1" + fim + fim + "SenhaConsulta=b2" + fim + "[X]\ry=3\r\nz=4");
        IniFile ini(path);
        // A failure prints the line end in hexadecimal, such as 0d0a, since the characters
        // themselves would be invisible.
        EXPECT_EQ(ini.readString("Instalacao", "SenhaBanco"), "a1") << fim.toHex().constData();
        EXPECT_EQ(ini.readString("Instalacao", "SenhaConsulta"), "b2") << fim.toHex().constData();
        EXPECT_EQ(ini.readString("X", "y"), "3");
        EXPECT_EQ(ini.readString("X", "z"), "4");
    }
}

TEST(IniFile, WritingKeepsTheRestOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.ini");
    writeAll(path, "[A]\r\nk1=v1\r\n\r\n[B]\r\nk=1\r\n");
    IniFile ini(path);
    ini.writeString("a", "K1", "novo");  // existing key keeps its spelling
    ini.writeString("A", "k2", "v2");    // new key goes to the end of its section, before the blank line
    ini.writeString("C", "x", "é");      // new section at the end
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nk1=novo\r\nk2=v2\r\n\r\n[B]\r\nk=1\r\n[C]\r\nx=\xc3\xa9\r\n"));
    // Takes the header and the keys under it; the blank line before [B] belongs to [A] and stays.
    ini.eraseSection("b");
    ini.deleteKey("A", "k1");
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nk2=v2\r\n\r\n[C]\r\nx=\xc3\xa9\r\n"));
}

TEST(IniFile, OwnerOnlyFilesAreNotReadableByOthers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.ini");
    IniFile ini(path);
    // Set before the first write, which is what creates the file.
    ini.setOwnerOnly(true);
    ini.writeString("S", "senha", "x");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(IniFile, UnwritableFileReportsFailure)
{
    // Directories cannot be created under /proc, even by root, so saving fails whoever runs the
    // test.
    IniFile ini("/proc/definitely/not/here.ini");
    // Keeps the write in memory, so the only attempt to save is the one whose result is checked.
    ini.setAutoSave(false);
    ini.writeString("A", "b", "c");
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorString().isEmpty());
}

TEST(OdbcIni, FirstFileWithTheSectionWins)
{
    QTemporaryDir dir;
    const QString user = dir.filePath("user.ini"), system = dir.filePath("system.ini");
    writeAll(user, "[Outro]\nServername=x\n");
    writeAll(system, "[Tavoren]\nServername=db.local\nDatabase=kuo\nUsername=tavoren\nPassword=s3.cret\n"
                     "[Tavoren_Ext]\nServername=ext\nPort=6543\n");
    // The absent file and the one without the section are passed over, and the name matches
    // [Tavoren] despite its letter case.
    const auto ds = tavoren::findDataSource("tavoren", {dir.filePath("absent.ini"), user, system});
    // An ASSERT, because the result is dereferenced next.
    ASSERT_TRUE(ds);
    EXPECT_EQ(ds->file, system);
    const auto p = ds->connectionParams();
    EXPECT_EQ(p.host, "db.local");
    // PostgreSQL's standard port fills in for the missing key.
    EXPECT_EQ(p.port, 5432); // no Port key
    EXPECT_EQ(p.database, "kuo");
    EXPECT_EQ(p.password, "s3.cret");
    EXPECT_EQ(tavoren::findDataSource("Tavoren_Ext", {system})->connectionParams().port, 6543);
    EXPECT_FALSE(tavoren::findDataSource("Nada", {user, system}));
}

TEST(DatabaseAlias, AnyFirstParameterSelectsTheExternalAlias)
{
    // The list starts with the program's own name, so the parameter that selects the alias is the
    // second entry.
    EXPECT_EQ(tavoren::databaseAlias({"tavoren"}), "Tavoren");
    EXPECT_EQ(tavoren::databaseAlias({"tavoren", "x"}), "Tavoren_Ext");
    EXPECT_EQ(tavoren::databaseAlias({"tavoren", ""}), "Tavoren");
}
