#include "InstallSettings.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace tavoren {

namespace {
QString randomText(int length, QStringView alphabet)
{
    QString s;
    s.reserve(length);
    auto* rng = QRandomGenerator::system();
    for (int i = 0; i < length; ++i)
        s += alphabet[rng->bounded(int(alphabet.size()))];
    return s;
}
const QString kSection = QStringLiteral("Instalacao");
} // namespace

QString installSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tavoren/instalacao.ini");
}

InstallSecrets randomInstallSecrets()
{
    // The forms follow the roles' customary passwords: seven lower-case letters for the report role, eight
    // letters, digits and points for the program's role.
    InstallSecrets s;
    s.supportPassword = randomText(12, u"abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    s.appPassword = randomText(8, u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.");
    s.reportPassword = randomText(7, u"abcdefghijklmnopqrstuvwxyz");
    return s;
}

InstallSecrets loadInstallSecrets(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile ini(path);
    // Secrets drawn anew over a file that holds the old ones would lock the installation out of its own cluster:
    // a file that exists and cannot be read, or holds text but none of the secrets, stops here.
    QString unreadable = ini.readError();
    if (unreadable.isEmpty() && QFileInfo(path).size() > 0 && ini.keys(kSection).isEmpty())
        unreadable = QStringLiteral("it holds text but no key of its section [%1]").arg(kSection);
    if (!unreadable.isEmpty())
        throw std::runtime_error(QStringLiteral("Cannot read the installation settings %1 (%2): no new secrets are "
                                                "written over it; mend or remove the file.")
                                     .arg(path, unreadable)
                                     .toStdString());
    ini.setAutoSave(false);
    ini.setOwnerOnly(true);
    const InstallSecrets fresh = randomInstallSecrets();
    InstallSecrets s;
    bool changed = false;
    auto take = [&](const char* key, const QString& generated) {
        QString v = ini.readString(kSection, QLatin1String(key));
        if (v.isEmpty()) {
            v = generated;
            ini.writeString(kSection, QLatin1String(key), v);
            changed = true;
        }
        return v;
    };
    s.supportPassword = take("SenhaSuporte", fresh.supportPassword);
    s.appPassword = take("SenhaBanco", fresh.appPassword);
    s.reportPassword = take("SenhaConsulta", fresh.reportPassword);
    if (changed && !ini.save())
        throw std::runtime_error(QStringLiteral("Cannot write the installation settings %1: %2")
                                     .arg(path, ini.errorString())
                                     .toStdString());
    return s;
}

} // namespace tavoren
