/*
 * Keeps one key's settings in an INI file through QSettings. The constructor fixes the file path
 * from ConfigDir and checks once whether the file can be read. Every typed read goes through
 * ReadString. Every typed write goes through WriteString, which first checks that the folder and
 * the file can be written. Values are stored as text, with integers in decimal and booleans as "1"
 * or "0".
 */
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString TRegIniFile::ConfigDir()
{
    // A variable that is set but empty counts as unset, so the home folder is used.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

TRegIniFile::TRegIniFile(const QString& key)
    : FFileName(QDir(ConfigDir()).filePath(key + QStringLiteral(".ini"))),
      FSettings(std::make_unique<QSettings>(FFileName, QSettings::IniFormat))
{
    const QFileInfo info(FFileName);
    // The store is readable when QSettings opened without error and the path is either absent or a
    // regular readable file. A folder of that name or an unreadable file makes every read return
    // its default.
    FReadable = FSettings->status() == QSettings::NoError && (!info.exists() || (info.isFile() && info.isReadable()));
}

TRegIniFile::~TRegIniFile()
{
    // Written here at the latest; a failure was already reported by the
    // write that could not be done.
    FSettings->sync();
}

QString TRegIniFile::ReadString(const QString& section, const QString& name, const QString& def) const
{
    if (!FReadable)
        return def;
    const QVariant v = FSettings->value(section + u'/' + name);
    return v.isValid() ? v.toString() : def;
}

int TRegIniFile::ReadInteger(const QString& section, const QString& name, int def) const
{
    int v = 0;
    // The text is read with an empty default, so the int default applies whenever the stored text
    // does not parse as a decimal int.
    return TryDecimalToInt(ReadString(section, name, QString()), v) ? v : def;
}

bool TRegIniFile::ReadBool(const QString& section, const QString& name, bool def) const
{
    // Any nonzero integer is true. The default goes in as 1 or 0, so a missing or unparsable value
    // gives back def.
    return ReadInteger(section, name, def ? 1 : 0) != 0;
}

void TRegIniFile::CheckWritable(const QString& section)
{
    const QFileInfo info(FFileName);
    const QFileInfo dir(info.absolutePath());
    // A missing folder is created here, with its parents, as a side effect of the check. An
    // existing path must be a writable folder.
    const bool dirOk = dir.exists() ? dir.isDir() && dir.isWritable() : QDir().mkpath(info.absolutePath());
    const bool fileOk = !info.exists() || (info.isFile() && info.isWritable());
    // The section only names the key in the message; the check is the same for every section.
    if (!dirOk || !fileOk || !FSettings->isWritable())
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(section));
}

void TRegIniFile::WriteString(const QString& section, const QString& name, const QString& value)
{
    CheckWritable(section);
    // Keys take the form section/name. The value reaches the file when QSettings syncs, at the
    // latest in the destructor.
    FSettings->setValue(section + u'/' + name, value);
}

void TRegIniFile::WriteInteger(const QString& section, const QString& name, int value)
{
    WriteString(section, name, QString::number(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}
