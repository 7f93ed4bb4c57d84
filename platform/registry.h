// The per-user settings store: a key of sections holding values as text,
// kept as an INI file in the user's configuration folder.
#pragma once

#include "platform/sysutils.h"

#include <QString>
#include <memory>

class QSettings;

// The key under which the program's windows keep their settings.
inline const QString kSettingsKey = QStringLiteral("UnObjectInspectorIni");

// Opens the store of one key (file <key>.ini under $XDG_CONFIG_HOME, else
// ~/.config). The file is written and closed when the object goes, also when
// an exception leaves the scope that holds it.
class TRegIniFile {
public:
    explicit TRegIniFile(const QString& key);
    ~TRegIniFile();
    TRegIniFile(const TRegIniFile&) = delete;
    TRegIniFile& operator=(const TRegIniFile&) = delete;

    QString FileName() const { return FFileName; }
    // A missing value, a value that is not a decimal integer, or a store
    // that cannot be opened yields the default.
    int ReadInteger(const QString& section, const QString& name, int def) const;
    bool ReadBool(const QString& section, const QString& name, bool def) const;
    QString ReadString(const QString& section, const QString& name, const QString& def) const;
    // Raises ERegistryException "Failed to create key %s" when the section
    // cannot be written.
    void WriteInteger(const QString& section, const QString& name, int value);
    void WriteBool(const QString& section, const QString& name, bool value);
    void WriteString(const QString& section, const QString& name, const QString& value);

    static QString ConfigDir();

private:
    void CheckWritable(const QString& section);
    QString FFileName;
    std::unique_ptr<QSettings> FSettings;
    bool FReadable = false;
};
