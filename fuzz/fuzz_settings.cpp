// The settings file: a fuzzed INI file in the user's configuration folder
// is read through the platform's settings store, value by value as the
// windows read it; with the lowest bit of byte 0 set, the program's three
// windows are started on it and closed again (which writes it back). A
// broken file must give the defaults, never a crash.
#include "fuzz_common.h"

#include "app/UnProgectManager.h"
#include "platform/forms.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString path = QDir(QString::fromLocal8Bit(FuzzConfigDir())).filePath(QStringLiteral("UnObjectInspectorIni.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    {
        TRegIniFile ini(QStringLiteral("UnObjectInspectorIni"));
        const char* const values[][2] = {
            {"Main", "Left"},         {"Main", "Top"},          {"Main", "Width"},        {"Main", "Height"},
            {"Designer", "ShowGrid"}, {"Designer", "GridHeight"}, {"Designer", "GridWidth"},
            {"Propertys", "Left"},    {"Propertys", "Top"},     {"Propertys", "Width"},   {"Propertys", "Height"},
            {"Propertys", "StayOnTop"}, {"Propertys", "SortByName"}};
        for (const auto& v : values) {
            (void)ini.ReadInteger(QLatin1String(v[0]), QLatin1String(v[1]), 7);
            (void)ini.ReadBool(QLatin1String(v[0]), QLatin1String(v[1]), true);
            (void)ini.ReadString(QLatin1String(v[0]), QLatin1String(v[1]), QString());
        }
    }
    if (data[0] & 1) {
        auto* pm = new TfUnProjectManager;
        pm->show();
        Application->ProcessMessages();
        delete pm;
    }
    QFile::remove(path);
    return 0;
}
