// What every benchmark that builds the program's windows needs, so that its
// figure does not depend on the benchmarks that ran before it.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Settings in a directory of their own for as long as it lives: windows
// built meanwhile start from the defaults and what they write on closing
// reaches no later benchmark. Declare it before the windows, so that they
// close (and write) while it still exists.
class TFreshSettings {
public:
    TFreshSettings() : FOld(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit()); }
    ~TFreshSettings() { qputenv("XDG_CONFIG_HOME", FOld); }
    TFreshSettings(const TFreshSettings&) = delete;
    TFreshSettings& operator=(const TFreshSettings&) = delete;

private:
    QByteArray FOld;
    QTemporaryDir FDir;
};
