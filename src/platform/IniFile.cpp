/*
 * Keeps an INI file as a list of lines, each holding its original text beside the section, key and
 * value parsed from it. Reads search the parsed fields; writes change or insert single lines, and
 * saving joins the texts again, so comments and unknown lines survive. Every modification ends in
 * changed(), which rewrites the whole file unless automatic saving is off. Lookups are linear and
 * return the first match.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "FileUtil.h"
#include <QStringDecoder>

namespace tavoren {

namespace {
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString decode(const QByteArray& bytes)
{
    // Files written on Windows are in the ANSI code page; files written here are UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place in this conversion to QString, so hasError() has to be asked after
    // it.
    QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    // Latin-1 maps every byte to a character, so this fallback cannot fail.
    return QString::fromLatin1(bytes);
}

// Removes one pair of matching quotes: "abc" gives abc, while a lone quote or a mixed pair stays.
// The line's text keeps its quotes.
QString unquote(const QString& v)
{
    if (v.size() >= 2 && ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'')))
        return v.mid(1, v.size() - 2);
    return v;
}
} // namespace

QString AcharArquivoSemCaixa(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    if (QFileInfo::exists(dir.filePath(nome)))
        return dir.filePath(nome);
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        if (same(f, nome))
            return dir.filePath(f);
    return dir.filePath(nome);
}

// A missing file gives an empty object without an error; a later write can create it.
IniFile::IniFile(const QString& path) : m_path(path)
{
    QFile f(path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        m_readError = f.errorString();
        return;
    }
    const QByteArray bytes = f.readAll();
    // Whatever was read before the error is still parsed, so readError() is the sign that lines
    // may be missing.
    if (f.error() != QFileDevice::NoError)
        m_readError = f.errorString();
    parse(decode(bytes));
}

IniFile IniFile::fromText(const QString& text)
{
    IniFile ini;
    // There is no path to save to, so writes must stay in memory.
    ini.m_autoSave = false;
    ini.parse(text);
    return ini;
}

void IniFile::parse(QString text)
{
    // trimmed() does not remove a byte order mark, so a header on the first line would go
    // unrecognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    // Lines end in CR LF, LF or a CR alone (files from old Mac editors): each counts as one line end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Has to follow the CR LF replacement; the other way round, each CR LF would become two line
    // ends.
    text.replace(u'\r', u'\n');
    const auto lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& raw = lines[i];
        // Text ending in a line end splits into one empty piece too many: "a=1\n" gives "a=1" and
        // "". Keeping it would add a blank line at each load and save.
        if (i == lines.size() - 1 && raw.isEmpty())
            break;
        Line l;
        l.text = raw;
        const QString t = raw.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype close = t.indexOf(u']');
            // Text after the bracket is ignored, and a header without a closing bracket takes the
            // rest of the line as its name.
            section = (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed();
            l.header = true;
        } else if (!t.isEmpty() && !t.startsWith(u';')) {
            const qsizetype eq = t.indexOf(u'=');
            // Splits at the first equals sign, so "a=b=c" has the value "b=c". Lines with no sign,
            // or nothing before it, keep an empty key and survive only as text.
            if (eq > 0) {
                l.key = t.left(eq).trimmed();
                l.value = unquote(t.mid(eq + 1).trimmed());
            }
        }
        // Blank and comment lines get the section as well, which lets eraseSection remove them
        // with it.
        l.section = section;
        m_lines.push_back(std::move(l));
    }
}

// Returns the index of the first match or -1. The whole list is searched, so a section whose
// header appears twice acts as one.
int IniFile::findKey(const QString& section, const QString& key) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (!l.header && !l.key.isEmpty() && same(l.section, section) && same(l.key, key))
            return int(i);
    }
    return -1;
}

int IniFile::sectionHeader(const QString& section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].header && same(m_lines[i].section, section))
            return int(i);
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const int i = findKey(section, key);
    return i < 0 ? defaultValue : m_lines[size_t(i)].value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString v = readString(section, key);
    bool ok = false;
    int n = v.toInt(&ok);
    // Hexadecimal is tried only after decimal fails: "0x1F" gives 31. Empty, malformed or
    // out-of-range text gives the default.
    if (!ok && v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = v.mid(2).toInt(&ok, 16);
    return ok ? n : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Only numbers count: "2" is true, but "true" or "yes" yields the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString& section) const
{
    if (sectionHeader(section) >= 0)
        return true;
    return false;
}

bool IniFile::valueExists(const QString& section, const QString& key) const { return findKey(section, key) >= 0; }

QStringList IniFile::sections() const
{
    QStringList out;
    // Repeated headers are listed once, in the spelling met first; keys before the first header
    // belong to no listed section.
    for (const Line& l : m_lines)
        if (l.header && !out.contains(l.section, Qt::CaseInsensitive))
            out << l.section;
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    for (const Line& l : m_lines)
        if (!l.header && !l.key.isEmpty() && same(l.section, section) && !out.contains(l.key, Qt::CaseInsensitive))
            out << l.key;
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const int i = findKey(section, key);
    if (i >= 0) {
        Line& l = m_lines[size_t(i)];
        l.value = value;
        // The key keeps its spelling from the file, but spacing and quotes of the old line are
        // dropped.
        l.text = l.key + u'=' + value;
    } else {
        int h = sectionHeader(section);
        if (h < 0) {
            Line hl;
            hl.header = true;
            hl.section = section;
            hl.text = u'[' + section + u']';
            m_lines.push_back(hl);
            // An index, not a reference, because adding lines may move the vector's storage.
            h = int(m_lines.size()) - 1;
        }
        // after the last key of the section, before blank lines that separate it from the next one
        size_t pos = size_t(h) + 1;
        // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, pos ends
        // at 2, so the new key goes before the blank line. Comments count as content.
        for (size_t j = pos; j < m_lines.size() && !m_lines[j].header; ++j)
            if (!m_lines[j].text.trimmed().isEmpty())
                pos = j + 1;
        Line l;
        l.section = m_lines[size_t(h)].section;
        l.key = key;
        l.value = value;
        l.text = key + u'=' + value;
        m_lines.insert(m_lines.begin() + qsizetype(pos), l);
    }
    changed();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section)
{
    // Takes the header, comments and blank lines too, in every block of that name.
    std::erase_if(m_lines, [&](const Line& l) { return same(l.section, section); });
    changed();
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    const int i = findKey(section, key);
    if (i >= 0) {
        // Removes only the first occurrence; a later duplicate then becomes the one that reads
        // find.
        m_lines.erase(m_lines.begin() + i);
        changed();
    }
}

// The result of save() is not passed on, and the write methods return nothing, so errorString() is
// where a failed automatic save shows.
void IniFile::changed()
{
    if (m_autoSave)
        save();
}

QString IniFile::text() const
{
    QString out;
    for (const Line& l : m_lines)
        out += l.text + QStringLiteral("\r\n");
    return out;
}

bool IniFile::save()
{
    // Always UTF-8, so a file read through the Latin-1 fallback changes encoding at its first
    // save.
    const QByteArray out = text().toUtf8();
    QString error;
    if (!writeFileAtomically(m_path, out, m_ownerOnly, &error)) {
        m_error = error;
        return false;
    }
    m_error.clear();
    return true;
}

} // namespace tavoren
