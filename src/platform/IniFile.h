#pragma once
// INI files with Windows semantics: section and key names compare case-insensitively, values are trimmed, the
// first occurrence of a key wins, and writing keeps every other line of the file as it was. Lines are read with
// any of the three line ends (CR LF, LF, CR) and written "key=value" with CRLF endings, in the original order, new
// keys at the end of their section.

#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavoren {

// The path of the file `nome` in `pasta` whatever the case of its name on disk (a Windows program's INI files,
// "BemaFI32.INI" or "bemafi32.ini"); pasta + nome when none is there. An exact match wins over another case.
QString AcharArquivoSemCaixa(const QString& pasta, const QString& nome);

class IniFile {
public:
    explicit IniFile(const QString& path);
    // An INI held in memory (a resource, a text already read); it has no file, so it is not saved.
    static IniFile fromText(const QString& text);

    const QString& fileName() const { return m_path; }
    // Why a file that exists could not be read ('' when it was read or does not exist).
    const QString& readError() const { return m_readError; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue = 0) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue = false) const;
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Each write is saved at once (as Windows does); call setAutoSave(false) to batch and then save().
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    void setAutoSave(bool on) { m_autoSave = on; }
    // Files that hold secrets are created readable by their owner only.
    void setOwnerOnly(bool on) { m_ownerOnly = on; }
    bool save(); // false (and errorString()) when the file cannot be written
    // The lines as save() writes them, each ended by CR LF.
    QString text() const;
    QString errorString() const { return m_error; }

private:
    struct Line {
        QString text;    // the line as read or written, without line end
        QString section; // section it belongs to ("" before the first header)
        QString key;     // key when the line is key=value, else empty
        QString value;
        bool header = false;
    };
    IniFile() = default;
    void parse(QString text);
    int findKey(const QString& section, const QString& key) const;
    int sectionHeader(const QString& section) const;
    void changed();

    QString m_path;
    std::vector<Line> m_lines;
    bool m_autoSave = true;
    bool m_ownerOnly = false;
    QString m_error;
    QString m_readError;
};

} // namespace tavoren
